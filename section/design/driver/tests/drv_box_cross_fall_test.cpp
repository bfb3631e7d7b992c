// The design run has the cross-fall differences of [SEC_BOX_OTHER] worked out from the level
// curves when the block leaves them to the program: check runs of two box girders whose readers
// plant the input, whose curve build plants the levels, and the real cross-fall routine.
#include <cmath>
#include <string>
#include <vector>

#include "drv_test_support.hpp"
#include "kavo/section/design/curve_splines.hpp"

namespace kavo::section {
namespace {

using testing::DriverTest;

const char* kZoz = "TITLE: x\r\n[END_ALL]\r\n";
constexpr int kGirders = 2, kLines = 3;
constexpr double kInput = 7.0;  // what the block's rows gave, in m

WorkArray& wa(int n) { return areas().work_array_area(n); }

struct Case {
  const char* what;
  bool boxes;                 // [SEC_BOX_WEB_NAME] names the webs of both girders
  std::int32_t automatic;     // BoxDimensionsAutomatic after the box reader
  std::int32_t kind_2;        // girder kind of girder 2 (limit block)
  double left, right;         // girder-line top less web-line top, the same at every point
  double want_1[2], want_2[2];  // columns 1, 2 of girders 1 and 2; NaN: the input kept
};

class BoxCrossFallRun : public DriverTest {
 protected:
  // The levels of the girder line and the webs as the curve build leaves them: straight along
  // each line (2 % grade), the webs' tops left and right below the girder line's top. The webs
  // cross each point's section at their own point (zero offsets).
  static void plant_levels(double left, double right) {
    auto& a = areas();
    auto& m = a.main_girder_model_area;
    curve_allocate_tables(kGirders, kLines, 0);
    if (m.girder_point_station.size() != kGirders * kLines) m.girder_point_station.resize(kGirders, kLines);
    if (m.web_point_station.size() != kGirders * kLines * 4) m.web_point_station.resize(kGirders, kLines, 4);
    auto& s = a.girder_line_spline_area;
    for (int g = 1; g <= kGirders; ++g)
      for (int e = 1; e <= kLines; ++e) {
        const double station = 10.0 * (e - 1);
        m.girder_point_station(g, e) = station;
        for (int b = 1; b <= 4; ++b) m.web_point_station(g, e, b) = station;
        s.girder_line_coeffs(g, e + 1, 3, 1) = 10.0 + 0.02 * station;
        s.girder_line_coeffs(g, e + 1, 4, 1) = 8.0 + 0.02 * station;
        s.girder_line_coeffs(g, e + 1, 3, 2) = s.girder_line_coeffs(g, e + 1, 4, 2) = 0.02;
        for (int w = 1; w <= 2; ++w) {
          s.box_line_coeffs(g, e + 1, w, 3, 1) = 10.0 + 0.02 * station - (w == 1 ? left : right);
          s.box_line_coeffs(g, e + 1, w + 2, 4, 1) = 8.0 + 0.02 * station;
          s.box_line_coeffs(g, e + 1, w, 3, 2) = s.box_line_coeffs(g, e + 1, w + 2, 4, 2) = 0.02;
        }
      }
  }

  DrvServices services(const Case& c, bool& splines_built, bool& computed_after_splines, int& computed) {
    DrvServices s = recording_services(2);
    auto recorded = s.zoz_read_control_blocks;
    s.zoz_read_control_blocks = [=](Counter& lat, Counter& t, Counter& m, Counter& g, Counter& l, Counter& v,
                                    Counter& further) {
      recorded(lat, t, m, g, l, v, further);
      g = kGirders;
      l = kLines;
    };
    s.zoz_read_section_forces = [] {
      auto& m = areas().main_girder_model_area;
      for (int g = 1; g <= kGirders; ++g) {
        m.first_cross_line(g) = 1;
        m.panel_count(g) = kLines - 1;
      }
    };
    s.zoz_read_limit_value_short = [c] { areas().main_girder_model_area.limit_value_mark(2) = c.kind_2; };
    s.zoz_read_sec_box_web_name = [c](Counter&) {
      if (!c.boxes) return;
      areas().girder_grid_area.box_girder = true;
      for (int g = 1; g <= kGirders; ++g) areas().main_girder_model_area.girder_section_code(g) = 2;
    };
    s.zoz_read_box_girder_blocks = [c](Counter&, Counter&) {
      areas().box_girder_input_area.box_dimensions_automatic = c.automatic;
      for (double& v : wa(164).reals) v = kInput;
    };
    s.girder_build_splines = [c, &splines_built](int mode) {
      if (mode != 0) return;
      plant_levels(c.left, c.right);
      splines_built = true;
    };
    s.box_auto_cross_fall = [real = built_services().box_auto_cross_fall, &splines_built, &computed_after_splines,
                             &computed] {
      ++computed;
      computed_after_splines = splines_built;
      real();
    };
    return s;
  }
};

TEST_F(BoxCrossFallRun, AutomaticBlockGetsTheDifferencesOfTheLevelCurvesAfterTheyAreBuilt) {
  const double nan = std::nan("");
  const std::vector<Case> cases = {
      // Sides falling by nearly the same amount (sum 0.3 mm) fall by their mean, 20.15 mm each.
      {"automatic", true, 1, 0, 0.0200, -0.0203, {0.02015, -0.02015}, {0.02015, -0.02015}},
      // A sum of 1 mm is a real difference and stays as the curves give it.
      {"automatic, unequal sides", true, 1, 0, 0.0200, -0.0210, {0.0200, -0.0210}, {0.0200, -0.0210}},
      // Both sides below 1 mm in opposite directions are no difference at all.
      {"automatic, small", true, 1, 0, 0.0008, -0.0007, {0.0, 0.0}, {0.0, 0.0}},
      // A virtual girder line (kind 2) is no box of the design: its values stay as read.
      {"automatic, girder 2 virtual", true, 1, 2, 0.0200, -0.0203, {0.02015, -0.02015}, {nan, nan}},
      // The rows govern: nothing is computed.
      {"rows", true, 0, 0, 0.0200, -0.0203, {nan, nan}, {nan, nan}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AreasGuard fresh;
    open_run(kZoz, start_check);
    bool built = false, after = false;
    int computed = 0;
    const DesignOutcome o = drv_design_sections(services(c, built, after, computed));
    ASSERT_FALSE(o.end_program) << o.reason;
    ASSERT_TRUE(built);
    if (c.automatic != 1) {
      EXPECT_EQ(computed, 0);
    } else {
      EXPECT_EQ(computed, 1);
      EXPECT_TRUE(after) << "the differences come from the curves of this run";
    }
    ASSERT_TRUE(wa(164).allocated);
    for (int g = 1; g <= kGirders; ++g)
      for (int p = 1; p <= kLines; ++p) {
        const double* want = g == 1 ? c.want_1 : c.want_2;
        for (int col = 1; col <= 4; ++col) {
          const double w = std::isnan(want[0]) ? kInput : col <= 2 ? want[col - 1] : 0.0;
          EXPECT_NEAR(wa(164).real(g, p, col), w, 1e-12) << "girder " << g << " point " << p << " column " << col;
        }
      }
  }
}

TEST_F(BoxCrossFallRun, PlateGirderRunComputesNoBoxDifferences) {
  // BoxDimensionsAutomatic starts at 1 in every run; without box girders it means nothing.
  const Case c{"plate girders", false, 1, 0, 0.02, -0.02, {0, 0}, {0, 0}};
  open_run(kZoz, start_check);
  bool built = false, after = false;
  int computed = 0;
  const DesignOutcome o = drv_design_sections(services(c, built, after, computed));
  ASSERT_FALSE(o.end_program) << o.reason;
  EXPECT_TRUE(built);
  EXPECT_EQ(computed, 0);
}

}  // namespace
}  // namespace kavo::section
