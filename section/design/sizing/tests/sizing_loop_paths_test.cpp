// Paths of the plate-girder sizing loop that the straight, axial-free runs do not reach: the
// axial stress with simultaneous and independent force sets, the lateral bending of a curved
// girder's flanges, the second intermediate check point, a flange whose grade steps up at its
// maximum thickness, the hand-offs to the box and composite loops, and the rigid zones of the
// grillage (no web panel buckling check there).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "drv_test_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/materials/plates.hpp"
#include "kavo/section/design/drv_driver.hpp"
#include "kavo/section/design/sizing_checks.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/design/sizing_loop.hpp"
#include "kavo/section/design/sizing_rules.hpp"
#include "sizing_loop_fixture.hpp"

namespace kavo::section {
namespace {

using testing::SizingFixture;

// Fibre stresses of G1 SEC4 (upper 440 x 29, lower 460 x 38, web 2300 x 12) in bending alone:
// A = 0.05784 m2, I = 0.0528234 m4, y_u = -1.275388 m, y_l = +1.091612 m; set 1 M = -7969,
// set 2 M = -4000 kN·m (worked by hand).
constexpr std::array<double, 4> bending1{192.4064, -164.6817, 188.0315, -158.9490};
constexpr std::array<double, 4> bending2{96.5775, -82.6612, 94.3815, -79.7837};

class SizingPathsTest : public SizingFixture {
 protected:
  void stresses_only() {
    rc().automatic_section = 0;
    rc().automatic_h_stiff = 0;
  }
  SectionSizingOutcome size(std::int32_t run_code = 0) { return sec_auto_size_sections(run_code, true, true, 1, 1); }
  std::array<double, 4> position(int pos, int set) {
    std::array<double, 4> out{};
    for (int i = 1; i <= 4; ++i) out[i - 1] = r().PositionSteelStressTable(1, 1, pos, i, set);
    return out;
  }
  // Part 1 of panel p ends at its first intermediate stiffener (2.5 m).
  std::array<double, 4> sub_panel(int p, int set) {
    std::array<double, 4> out{};
    for (int i = 1; i <= 4; ++i) out[i - 1] = r().SubPanelSteelStressTable(1, p, 1, 1, i, set);
    return out;
  }
  std::array<double, 4> node(int n, int set) {
    std::array<double, 4> out{};
    for (int i = 1; i <= 4; ++i) out[i - 1] = r().NodeSteelStressTable(1, n, i, set);
    return out;
  }
  // The axial force of records 1 and 2 (kN, as the tables hold it: tension positive) at the
  // section boundaries, the check points and along both panels.
  void set_axial(double n1, double n2) {
    const double n[2] = {n1, n2};
    for (int c = 1; c <= 2; ++c) {
      for (int b = 1; b <= 2; ++b) r().BoundaryForceTable(1, b, c, 1) = n[c - 1];
      r().CheckPointForceTable(1, 1, c, 1) = n[c - 1];
      for (int p = 1; p <= 2; ++p) m().section_force(1, p, c, 1) = m().section_force(1, p, c, 7) = n[c - 1];
    }
  }
};

void expect_near4(const std::array<double, 4>& got, const std::array<double, 4>& want, const std::string& what) {
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 2e-3) << what << " fibre " << i + 1;
}

// N = +1000 kN in set 1 and -2000 kN in set 2: N / A x 0.001 = +17.289 and -34.578 N/mm2. The
// axial force keeps the sign it is stored with while M and S are reversed, so a stored tension
// adds tension. Simultaneous sets add their own; independent sets add the larger to a fibre in
// tension and the smaller to one in compression.
TEST_F(SizingPathsTest, AxialStressFollowsTheSetOrTheFibreSign) {
  const double a = 17.2891, b = -34.5781;
  auto plus = [](std::array<double, 4> s, double v1, double v2) {
    for (double& x : s) x += x >= 0 ? v1 : v2;
    return s;
  };
  struct Case {
    const char* name;
    std::int32_t ignored, same_time;
    std::array<double, 4> set1, set2;
  } cases[] = {
      {"ignored", -1, 1, bending1, bending2},
      {"simultaneous", 0, 1, plus(bending1, a, a), plus(bending2, b, b)},
      {"simultaneous (-1)", 0, -1, plus(bending1, a, a), plus(bending2, b, b)},
      {"independent", 0, 0, plus(bending1, a, b), plus(bending2, a, b)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    stresses_only();
    set_axial(1000, -2000);
    rc().axial_force_is_not_considered = c.ignored;
    rc().section_force_is_at_same_time = c.same_time;
    ASSERT_TRUE(size().ok());
    expect_near4(position(1, 1), c.set1, "start, set 1");
    expect_near4(position(2, 2), c.set2, "end, set 2");
    expect_near4(node(2, 1), c.set1, "node 2, set 1");
    expect_near4(node(2, 2), c.set2, "node 2, set 2");
    // Check point 1 is set 1 of position 3 and takes the axial pair of records 1 and 2.
    expect_near4(position(3, 1), c.set1, "check point 1");
    // At a stiffener the axial force is interpolated along the panel (constant here).
    expect_near4(sub_panel(1, 1), c.set1, "stiffener 1 of panel 1, set 1");
    expect_near4(sub_panel(1, 2), c.set2, "stiffener 1 of panel 1, set 2");
  }
  // The pinned case by hand: 192.406 + 17.289 at the upper flange, -164.682 - 34.578 at the lower.
  EXPECT_NEAR(r().PositionSteelStressTable(1, 1, 1, 1, 1), 209.696, 2e-3);
  EXPECT_NEAR(r().PositionSteelStressTable(1, 1, 1, 2, 1), -199.260, 2e-3);
}

// A girder curved to R = 1000 m with fixed-point distances l3 = 6 m (upper flange) and l4 = 4 m
// (lower): the lateral bending of the flanges, 0.106 (|t_u + y_u| t_w / 3 + t_u b_u) /
// (R b_u² t_u / 6) σ0 l3² on the upper flange (sign of σu) and likewise with σl on the lower
// one, is added at the section ends, the check point and the nodes. By hand for set 1:
// upper 0.106 x 0.0177456 / 0.0311911 / 1000 x 36 x 192.406 = +13.924 with "全荷重" (σ0 = σu);
// "死荷重" and "前死" scale σ0 by the dead-load moment of the record over M (one half, one
// quarter); lower 0.106 x 0.0216944 / 0.0013401 / 1000 x 16 x (-164.682) = -4.521 in every case.
TEST_F(SizingPathsTest, CurvedGirderFlangesTakeTheirLateralBendingStress) {
  const double live2 = 4000.0 / 7969;  // set 2 over set 1
  struct Case {
    const char* name;
    const char* setting;
    double upper1, upper2;  // additions of sets 1 and 2
  } cases[] = {
      {"total", "全荷重", 13.9240, 13.9240 * live2},
      // σ0 is the dead-load stress: the same for both sets.
      {"dead load", "死荷重", 6.9620, 6.9620},
      {"before composite", "前死", 3.4810, 3.4810},
  };
  const double lower1 = -4.5214, lower2 = -4.5214 * live2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    stresses_only();
    auto& M = m();
    M.curved_girder_flag(1) = 1;
    for (int n = 1; n <= 3; ++n) M.point_radius(1, n) = n == 2 ? -1000.0 : 1000.0;  // the sign is the side only
    for (int k = 1; k <= 3; ++k)
      for (int side = 1; side <= 2; ++side) {
        M.flange_fixed_distance(1, k, side, 3) = 6.0;
        M.flange_fixed_distance(1, k, side, 4) = 4.0;
      }
    rc().type_force_for_curved_girder = FixedText<6>(utf8_to_cp932(c.setting));
    // Records 3 and 4, the dead load before and after composite action (the tables hold the
    // reversed sign): a quarter and a half of the set-1 moment, everywhere.
    const double dead[2] = {7969.0 / 4, 7969.0 / 2};
    auto& coeffs = areas().girder_line_spline_area.girder_moment_coeffs;
    for (int rec = 3; rec <= 4; ++rec) {
      const double v = dead[rec - 3];
      for (int b = 1; b <= 2; ++b) r().BoundaryForceTable(1, b, rec, 5) = v;
      r().CheckPointForceTable(1, 1, rec, 5) = v;
      for (int p = 1; p <= 2; ++p) {
        M.section_force(1, p, rec, 5) = M.section_force(1, p, rec, 11) = v;
        coeffs(1, p, rec, 1, 1) = v;
      }
    }
    ASSERT_TRUE(size().ok());
    const std::array<double, 4> want1{bending1[0] + c.upper1, bending1[1] + lower1, bending1[2], bending1[3]};
    const std::array<double, 4> want2{bending2[0] + c.upper2, bending2[1] + lower2, bending2[2], bending2[3]};
    expect_near4(position(1, 1), want1, "start, set 1");
    expect_near4(position(2, 2), want2, "end, set 2");
    expect_near4(position(3, 1), want1, "check point 1");
    expect_near4(node(2, 1), want1, "node 2, set 1");
    expect_near4(node(2, 2), want2, "node 2, set 2");
    expect_near4(sub_panel(1, 1), want1, "stiffener 1 of panel 1, set 1");
    // The radius that governed each position is stored: |R| at the start, end and check point.
    for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(r().PositionRadiusTable(1, 1, k), 1000.0) << k;
  }
  // A radius on a girder that is not flagged curved adds nothing and stores no radius.
  build();
  stresses_only();
  m().point_radius(1, 1) = 1000;
  ASSERT_TRUE(size().ok());
  expect_near4(position(1, 1), bending1, "straight");
  EXPECT_EQ(r().PositionRadiusTable(1, 1, 1), 0.0);
}

// Check point 2 at 15 m of a section whose lower flange tapers from 38 mm (start) to 30 mm (end):
// its plates go to slot 4 (lower flange 38 + (30 - 38) x 15 / 20 = 32 mm, web 2367 - 29 - 32 =
// 2306 mm under the girder height that includes both flanges) and its stresses to set 2 of
// position 3, from record 2 of the check-point forces (M = -5000 kN·m). Check point 1 keeps slot
// 3 and set 1 (34 mm, web 2304 mm, M = -7969). Stresses worked by hand from the section values.
TEST_F(SizingPathsTest, SecondCheckPointHasSlotFourAndSetTwoOfThePosition) {
  struct Case {
    std::int32_t same_time;
    double tau2;  // set 2: record 2 (300 kN), or the larger of records 2 and 8 (900 kN)
  } cases[] = {{0, 32.5239}, {1, 10.8413}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.same_time);
    build();
    stresses_only();
    rc().section_force_is_at_same_time = c.same_time;
    for (int slot = 2; slot <= 2; ++slot) m().lower_flange_thickness(1, 1, slot) = 0.030;
    r().CheckPointNodeTable(1, 1, 2) = 2;
    r().CheckPointDistanceTable(1, 1, 2) = 15.0;
    r().CheckPointForceTable(1, 1, 2, 5) = 5000;
    r().CheckPointForceTable(1, 1, 2, 3) = -300;
    r().CheckPointForceTable(1, 1, 8, 3) = -900;
    ASSERT_TRUE(size().ok());
    const auto& M = m();
    EXPECT_NEAR(M.lower_flange_thickness(1, 1, 3), 0.034, 1e-12);
    EXPECT_NEAR(M.lower_flange_thickness(1, 1, 4), 0.032, 1e-12);
    EXPECT_NEAR(M.upper_flange_thickness(1, 1, 4), 0.029, 1e-12);
    EXPECT_NEAR(M.lower_flange_width(1, 1, 4), 0.46, 1e-12);
    EXPECT_NEAR(M.web_plate_thickness(1, 1, 1, 4), 0.012, 1e-12);
    EXPECT_NEAR(M.section_web_height(1, 1, 1, 3), 2.304, 1e-9);
    EXPECT_NEAR(M.section_web_height(1, 1, 1, 4), 2.306, 1e-9);
    EXPECT_NEAR(r().SectionPointResultSet.area(1, 1, 4, 1), 0.055152, 1e-9);
    EXPECT_NEAR(r().SectionPointResultSet.inertia(1, 1, 4, 1), 0.0496762, 1e-7);
    expect_near4(position(3, 1), {194.9188, -176.6653, 190.3662, -171.3278}, "check point 1");
    expect_near4(position(3, 2), {123.1868, -115.0560, 120.2679, -111.8351}, "check point 2");
    EXPECT_NEAR(r().PositionShearStressTable(1, 1, 3, 1, 2), c.tau2, 1e-3);
  }
}

// SM400 plates (flanges at most 25 mm; SM490Y ones up to 40 mm) under the sample's moment, the
// upper flange designed from 22 mm (the lower one, 38 mm, is not designed in this call, as the
// thickness-step walk may ask): the upper flange reaches 25 mm still over its allowable, steps
// up to SM490Y (which the web and the lower flange take as well), and the pass restarts with the
// new grade's maximum thickness and allowables: the flange ends thicker than 25 mm under the
// SM490Y allowable of 210 N/mm2 with every end stress within it. (When both flanges pass their
// maximum in the same step, each steps the grade once, so they go two grades up.)
TEST_F(SizingPathsTest, GradeStepAtTheMaximumThicknessRestartsWithTheNewGrade) {
  build();
  rc().stress_margin = 2.0;
  auto& R = rc();
  R.max_flg_thickness_slots_mm = {25, 40, 100, 100, 100};
  R.max_flg_thickness_grades[0] = FixedText<20>("SM490Y");
  R.t_change_type = FixedText<6>("材質変化"_sj);
  R.sm490_is_not_used_for_autoselect = -1;
  auto& M = m();
  for (int e = 1; e <= 2; ++e) M.upper_flange_thickness(1, 1, e) = 0.022;
  M.upper_flange_material(1, 1) = M.lower_flange_material(1, 1) = M.web_material(1, 1) = FixedText<20>("SM400");
  const SectionSizingOutcome out = sec_auto_size_sections(0, true, false, 1, 1);
  ASSERT_TRUE(out.ok()) << out.reason;
  EXPECT_FALSE(areas().section_sizing_state_area.DesignFailedFlag);
  for (const auto* grade : {&M.upper_flange_material, &M.lower_flange_material, &M.web_material})
    EXPECT_EQ((*grade)(1, 1).trimmed(), "SM490Y");
  const int tu = static_cast<int>(M.upper_flange_thickness(1, 1, 1) * 1000 + 0.01);
  EXPECT_GT(tu, 25) << "the new grade's maximum thickness";
  EXPECT_LE(tu, 40);
  EXPECT_EQ(cp932_to_utf8(M.plate_decision_text(1, 1, 1).trimmed()), "応力度");
  // The allowable the upper flange used at the start (tension under the hogging moment).
  double sigma_ta = 0;
  materials::mat_allowable_axial_tension("SM490Y", tu, sigma_ta);
  EXPECT_EQ(sigma_ta, 210.0);
  EXPECT_DOUBLE_EQ(r().PositionCaseAllowableTable(1, 1, 1, 1, 1), sigma_ta);
  for (int end = 1; end <= 2; ++end) {
    const double s1 = r().PositionSteelStressTable(1, 1, end, 1, 1);
    EXPECT_GT(s1, 0.0);
    EXPECT_LE(s1, 210.0 - 2.0 + 1e-9) << end;
    // The SM400 allowable (140) would not carry it: the grade step was needed.
    EXPECT_GT(s1, 140.0) << end;
  }
}

// A fixed flange ("固定", so not designed) thicker than its maximum is left as it is: the flange
// rule never widens it nor steps its grade. The upper flange (SM400, from 22 mm, at most 25 mm,
// "幅変化") is widened instead of thickened past its maximum (with "材質変化" its grade steps
// up); the fixed lower flange of 38 mm keeps its 460 mm. Before, every step of the rule widened
// the fixed flange by 10 mm as well, or stepped the grade twice.
TEST_F(SizingPathsTest, FixedFlangeOverItsMaximumIsNeverWidenedNorRegraded) {
  for (const char* change : {"幅変化", "材質変化"}) {
    SCOPED_TRACE(change);
    build();
    rc().stress_margin = 2.0;
    auto& R = rc();
    R.max_flg_thickness_slots_mm = {25, 25, 100, 100, 100};
    R.max_flg_thickness_grades[0] = FixedText<20>("SM490Y");
    R.t_change_type = FixedText<6>(utf8_to_cp932(change));
    auto& M = m();
    for (int e = 1; e <= 2; ++e) M.upper_flange_thickness(1, 1, e) = 0.022;
    M.upper_flange_material(1, 1) = M.lower_flange_material(1, 1) = M.web_material(1, 1) = FixedText<20>("SM400");
    M.plate_decision_text(1, 1, 2) = FixedText<256>("固定"_sj);
    const SectionSizingOutcome out = size();
    ASSERT_TRUE(out.ok()) << out.reason;
    for (int e = 1; e <= 2; ++e) {
      EXPECT_DOUBLE_EQ(M.lower_flange_width(1, 1, e), 0.46) << e;
      EXPECT_DOUBLE_EQ(M.lower_flange_thickness(1, 1, e), 0.038) << e;
    }
    EXPECT_EQ(cp932_to_utf8(M.plate_decision_text(1, 1, 2).trimmed()), "固定");
    // The upper flange took the way out of its maximum that the setting names.
    if (std::string(change) == "幅変化") {
      EXPECT_GT(M.upper_flange_width(1, 1, 1), 0.44 + 1e-9);
    } else {
      EXPECT_DOUBLE_EQ(M.upper_flange_width(1, 1, 1), 0.44);
      EXPECT_NE(M.upper_flange_material(1, 1).trimmed(), "SM400");
    }
    EXPECT_LE(M.upper_flange_thickness(1, 1, 1), 0.025 + 1e-12);
  }
}

// Step 0 hands box girders on: a box girder of a composite bridge is left as it is, one of a
// non-composite bridge goes to the box plate design.
TEST_F(SizingPathsTest, BoxGirdersAreHandedOnOrLeftAlone) {
  build();
  m().girder_section_code(1) = 2;
  rc().girder_type = 3;
  const auto plates = [&] {
    const auto& M = m();
    return std::array<double, 6>{M.upper_flange_width(1, 1, 1), M.upper_flange_thickness(1, 1, 1),
                                 M.lower_flange_width(1, 1, 1), M.lower_flange_thickness(1, 1, 1),
                                 M.web_plate_thickness(1, 1, 1, 1), M.web_plate_thickness(1, 1, 1, 2)};
  };
  const auto before = plates();
  const SectionSizingOutcome composite = size(1);
  EXPECT_EQ(composite.status, 0) << composite.reason;
  EXPECT_EQ(plates(), before);
  for (double v : r().PositionSteelStressTable) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(r().StiffenerCheckTextTable(1, 1, 1).trimmed(), "");

  // The box plate design answers: this girder has no box dimensions, so its box section cannot
  // be modelled (an input error naming the section); the plate girder loop would have sized or
  // checked the plates instead.
  rc().girder_type = 1;
  const SectionSizingOutcome box = size(1);
  EXPECT_EQ(box.status, 1) << box.reason;
  EXPECT_NE(box.reason.find("section 1"), std::string::npos) << box.reason;
  EXPECT_EQ(plates(), before);
}

// A panel whose grillage member has Iy above 99 (work array 44, entry 1, as the section-force
// read-back fills it) lies in a rigid zone: its web panels are not checked for buckling, neither
// at the section positions whose tested panel it is nor at its sub-panels. Under the hogging
// moment only the lower web edge is compressed; its positions 1 and 2 test the section's last
// panel (2), and check point 1 at C2 lies in panel 2 as well.
TEST_F(SizingPathsTest, RigidZonePanelsAreNotCheckedForWebBuckling) {
  struct Case {
    int rigid_panel;
    double iy;
    bool positions_checked, panel1_checked, panel2_checked;
  } cases[] = {
      {0, 0.0, true, true, true},
      {2, 150.0, false, true, false},
      {2, 99.0, true, true, true},  // not above 99
      {1, 99.01, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "panel " << c.rigid_panel << " Iy " << c.iy);
    build();
    stresses_only();
    WorkArray& iy = testing::allocate_work_array(44, WorkElement::real, {1, 2, 2});
    for (double& v : iy.reals) v = 0.05;
    if (c.rigid_panel > 0) iy.real(1, c.rigid_panel, 1) = c.iy;
    iy.real(1, 1, 2) = iy.real(1, 2, 2) = 500.0;  // entry 2 is not the mark
    ASSERT_TRUE(size().ok());
    for (int pos = 1; pos <= 3; ++pos)
      EXPECT_EQ(r().SectionPanelCheckTable(1, 1, pos, 1) > 0, c.positions_checked) << "position " << pos;
    double panel1 = 0, panel2 = 0;
    for (int k = 1; k <= 4; ++k) {
      panel1 = std::max(panel1, r().SubPanelCheckTable(1, 1, k, 1));
      panel2 = std::max(panel2, r().SubPanelCheckTable(1, 2, k, 1));
    }
    EXPECT_EQ(panel1 > 0, c.panel1_checked);
    EXPECT_EQ(panel2 > 0, c.panel2_checked);
  }
}

// The rigid zone through the design run: the section readers give girder 1 (cross lines 1..5)
// the sections 1 | 2 | 3 | 4..5 and the read-back an Iy of 150 for the member of panel 2. The
// driver flags section 2 (table 209), the web panel checks see panel 2 as rigid, and the
// thickness-step walk leaves both junctions of section 2 alone (upper flanges 20 | 21 | 20 | 19 mm
// break the smallest step of 2 mm at every junction) and mends only the junction of sections 3
// and 4, where section 4 takes 20 mm.
class RigidZoneRunTest : public testing::DriverTest {};

TEST_F(RigidZoneRunTest, FlaggedSectionIsSkippedByTheWebChecksAndTheThicknessStepWalk) {
  open_run("TITLE: x\r\n[END_ALL]\r\n", start_check);
  DrvServices s = recording_services(2);
  const auto controls = s.zoz_read_control_blocks;
  s.zoz_read_control_blocks = [=](Counter& lat, Counter& t, Counter& m, Counter& g, Counter& c, Counter& v,
                                  Counter& further) {
    controls(lat, t, m, g, c, v, further);
    g = 1;
    c = 5;
    areas().design_driver_area.section_point_capacity = 6;
  };
  s.zoz_read_section_blocks = [] {
    auto& m = areas().main_girder_model_area;
    const int ranges[4][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 5}};
    m.section_count(1) = 4;
    for (int p = 1; p <= 4; ++p) {
      m.section_cross_line(1, p, 1) = ranges[p - 1][0];
      m.section_cross_line(1, p, 2) = ranges[p - 1][1];
    }
    WorkArray& iy = areas().work_array_area(44);
    for (double& v : iy.reals) v = 0.05;
    iy.real(1, 2, 1) = 150.0;
  };
  const DesignOutcome run = drv_design_sections(s);
  ASSERT_FALSE(run.end_program) << run.reason;
  const WorkArray& flags = areas().work_array_area(209);
  ASSERT_TRUE(flags.allocated);
  for (int sec = 1; sec <= 4; ++sec) EXPECT_EQ(flags.integers.at(flags.offset(1, sec)), sec == 2 ? -1 : 0) << sec;
  // The web panel checks read the same member values.
  EXPECT_GT(sec_panel_member_value(1, 2), 99.0);
  EXPECT_LE(sec_panel_member_value(1, 3), 99.0);

  auto& a = areas();
  auto& m = a.main_girder_model_area;
  m.section_names.resize(1, 4);
  m.upper_flange_thickness.resize(1, 4, 4);
  m.lower_flange_thickness.resize(1, 4, 4);
  m.plate_decision_text.resize(1, 4, 4);
  const int upper_mm[4] = {20, 21, 20, 19};
  for (int sec = 1; sec <= 4; ++sec)
    for (int slot = 1; slot <= 2; ++slot) {
      m.upper_flange_thickness(1, sec, slot) = upper_mm[sec - 1] / 1000.0;
      m.lower_flange_thickness(1, sec, slot) = 0.020;
    }
  a.run_control_area.automatic_section = -1;
  a.run_control_area.thick_different_least_mm = 2;
  std::vector<std::int32_t> resized;
  bool changed = false;
  const SectionSizingOutcome walk = sec_check_thickness_steps(0, changed, [&](std::int32_t, bool, bool, std::int32_t,
                                                                             std::int32_t section) {
    resized.push_back(section);
    return SectionSizingOutcome{};
  });
  ASSERT_TRUE(walk.ok()) << walk.reason;
  EXPECT_TRUE(changed);
  EXPECT_EQ(resized, std::vector<std::int32_t>{4});
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(1, 4, 1), 0.020);
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(1, 1, 2), 0.020) << "junction 1 | 2 is in the rigid zone";
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(1, 3, 1), 0.020) << "junction 2 | 3 is in the rigid zone";
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(1, 2, 1), 0.021);
}

}  // namespace
}  // namespace kavo::section
