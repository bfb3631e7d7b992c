// Paths into and through the composite plate design that its own tests do not take: the hand-off
// from the automatic sizing (with fixed flanges no longer designed), and the lateral bending of
// a curved girder's flanges, where a dead-load setting is read as the dead load before
// composite action.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "composite_design_fixture.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/design/sizing_loop.hpp"

namespace kavo::section {
namespace {

using testing::CompositeDesignTest;

class CompositePathsTest : public CompositeDesignTest {
 protected:
  static constexpr int window = 77;
  void open_window() {
    areas().run_state_area.text_window_unit = window;
    runtime_->open_text_window(window, "run");
  }
  bool progress_written() const {
    for (const std::string& line : runtime_->window_lines(window))
      if (line.find(" i_GIRDER, i_SECTION, i_STEP=") != std::string::npos) return true;
    return false;
  }
};

// A plate girder of a composite bridge goes from the automatic sizing to the composite design:
// the slab stresses it alone writes are there. The flange flags reach it cleared for a fixed
// flange: the progress line of the design run (run code 1) needs both flags and so is written
// only when neither flange is fixed.
TEST_F(CompositePathsTest, SizingHandsAPlateGirderToTheCompositeDesign) {
  struct Case {
    const char* name;
    int fixed_plate;  // 0 none
    bool progress;
  } cases[] = {{"free", 0, true}, {"upper fixed", 1, false}, {"lower fixed", 2, false}, {"web fixed", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build_composite();
    open_window();
    if (c.fixed_plate > 0) m().plate_decision_text(1, 1, c.fixed_plate) = FixedText<256>("固定"_sj);
    const SectionSizingOutcome out = sec_auto_size_sections(1, true, true, 1, 1);
    ASSERT_TRUE(out.ok()) << out.reason;
    EXPECT_NE(r().PositionConcreteStressTable(1, 1, 1, 1, 1), 0.0) << "the composite stresses were formed";
    EXPECT_EQ(progress_written(), c.progress);
  }
}

// The girder curved to R = 1000 m, fixed-point distances l3 = 6 m (upper flange), l4 = 4 m
// (lower). Component 1 (case 1, 3000 kN·m) at the section start on the composite state (I =
// 0.129610 m4, steel top -0.380588 m, bottom +1.986412 m): σu = -8.8092, σl = +45.9782 N/mm2.
// Upper addition 0.106 (0.351588 x 0.012 / 3 + 0.029 x 0.44) / (1000 x 0.44² x 0.029 / 6) x 36
// = 0.0577717 times σ0 with the sign of σu: σ0 = σu for "全荷重"; σu x 2000 / 3000 (the dead load
// before composition) for "前死" and for "死荷重", which the composite design reads as "前";
// lower addition 0.106 (1.948412 x 0.004 + 0.038 x 0.46) / (1000 x 0.46² x 0.038 / 6) x 16 x σl
// = +1.4706 in every case (the section values to six digits: stresses to 1e-3). Component 3 (the steel alone under the dead load before composition)
// takes the same with both settings.
TEST_F(CompositePathsTest, CurvedFlangesOfTheCompositeDesignUseTheDeadLoadBeforeComposition) {
  const double sigma_u = 3000 * -0.380588 / 0.129610 * 0.001, sigma_l = 3000 * 1.986412 / 0.129610 * 0.001;
  const double k_u = 0.0577717, lower_extra = 1.47061;
  struct Case {
    const char* name;
    const char* setting;
    double sigma_0;
  } cases[] = {
      {"total", "全荷重", sigma_u},
      {"before composite", "前死", sigma_u * 2000 / 3000},
      {"dead load", "死荷重", sigma_u * 2000 / 3000},
  };
  std::vector<double> component3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build_composite();
    rc().automatic_section = 0;
    rc().automatic_h_stiff = 0;
    auto& M = m();
    M.curved_girder_flag(1) = 1;
    for (int n = 1; n <= 3; ++n) M.point_radius(1, n) = 1000.0;
    for (int k = 1; k <= 3; ++k)
      for (int side = 1; side <= 2; ++side) {
        M.flange_fixed_distance(1, k, side, 3) = 6.0;
        M.flange_fixed_distance(1, k, side, 4) = 4.0;
      }
    rc().type_force_for_curved_girder = FixedText<6>(utf8_to_cp932(c.setting));
    ASSERT_TRUE(run().ok());
    EXPECT_NEAR(r().PositionSteelStressTable(1, 1, 1, 1, 1), sigma_u - k_u * std::fabs(c.sigma_0), 1e-3);
    EXPECT_NEAR(r().PositionSteelStressTable(1, 1, 1, 2, 1), sigma_l + lower_extra, 1e-3);
    // The inner faces take no lateral bending.
    EXPECT_NEAR(r().PositionSteelStressTable(1, 1, 1, 3, 1), 3000 * (-0.380588 + 0.029) / 0.129610 * 0.001, 1e-4);
    EXPECT_DOUBLE_EQ(r().PositionRadiusTable(1, 1, 1), 1000.0);
    component3.push_back(r().PositionSteelStressTable(1, 1, 1, 1, 3));
    // The user's setting is what stays.
    EXPECT_EQ(rc().type_force_for_curved_girder.view(), FixedText<6>(utf8_to_cp932(c.setting)).view());
  }
  EXPECT_NEAR(component3[1], component3[0], 1e-9);
  EXPECT_NEAR(component3[2], component3[0], 1e-9);
  EXPECT_LT(component3[0], 2000 * -1.275388 / 0.0528234 * 0.001 - 1.0) << "the steel alone is curved as well";
}

}  // namespace
}  // namespace kavo::section
