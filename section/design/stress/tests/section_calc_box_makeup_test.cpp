// The box make-up of the section calculation: each flange's own columns of the per-point tables,
// its own grade and thickness in the allowables, the plates of a check point over the section's
// true length, the sub-panel plates of a girder's first point, the longitudinal ribs of the layout
// with the largest-spacing option, each web's combined-stress rows, and the designed rib sizes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stress_section.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "box_girder_fixture.hpp"
#include "section_calc_internal.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section {
namespace {

namespace bt = box_table;
using testing::allocate_work_array;
using testing::integer_at;
using testing::real_at;
using testing::straight_box_girder;

// Longitudinal ribs of both flanges from one layout (change 1 at point 1, the same on both of its
// sides), spacings in mm from the left web; they scale to the web spacing.
void rib_layout(int points, const std::vector<double>& upper, const std::vector<double>& lower) {
  using E = WorkElement;
  allocate_work_array(bt::rib_change_count, E::integer, {1, 2});
  allocate_work_array(bt::panel_rib_code, E::integer, {1, points, 2});
  allocate_work_array(bt::rib_change_cross_line, E::integer, {1, 1, 2});
  allocate_work_array(bt::rib_change_cross_rib, E::integer, {1, 1, 2});
  allocate_work_array(bt::rib_layout_count, E::integer, {1, 1, 2, 2});
  allocate_work_array(bt::rib_layout_spacing, E::real, {1, 1, 6, 2, 2});
  for (int f = 1; f <= 2; ++f) {
    const std::vector<double>& v = f == 1 ? upper : lower;
    integer_at(bt::rib_change_count, 1, f) = 1;
    integer_at(bt::rib_change_cross_line, 1, 1, f) = 1;
    for (int p = 1; p <= points; ++p) integer_at(bt::panel_rib_code, 1, p, f) = 11;
    for (int side = 1; side <= 2; ++side) {
      integer_at(bt::rib_layout_count, 1, 1, f, side) = static_cast<int>(v.size()) - 1;
      for (std::size_t i = 0; i < v.size(); ++i) real_at(bt::rib_layout_spacing, 1, 1, static_cast<long>(i + 1), f, side) = v[i];
    }
  }
}

// One straight box girder over points 1..3 at 0, 5 and 10 m, web lines at y = +1 and -1 m; its
// section 1 runs from point 1 to point 3. Flanges 2000 x 20 between the webs, webs 12 mm,
// 1500 mm high, SM490Y, fully effective, no outstands, no cross fall, no ribs.
class BoxMakeUpTest : public ::testing::Test {
 protected:
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  SectionResultArea& rt = areas().section_result_area;

  void SetUp() override {
    straight_box_girder({.points = 3, .spacing_m = 5.0, .grid = false, .point_stations = true});
    m.girder_height.resize(1, 3);
    m.girder_height.fill(1.5);
    m.section_cross_line.resize(1, 1, 2);
    m.section_cross_line(1, 1, 1) = 1;
    m.section_cross_line(1, 1, 2) = 3;
    m.section_station.resize(1, 1, 2, 2);
    for (int w = 1; w <= 2; ++w) m.section_station(1, 1, w, 2) = 10.0;
    for (auto* t : {&m.upper_flange_thickness, &m.lower_flange_thickness, &m.upper_flange_width, &m.lower_flange_width}) {
      t->resize(1, 1, 4);
      t->fill(t == &m.upper_flange_width || t == &m.lower_flange_width ? 2.0 : 0.020);
    }
    m.web_plate_thickness.resize(1, 1, 2, 4);
    m.web_plate_thickness.fill(0.012);
    m.section_web_height.resize(1, 1, 2, 4);
    m.section_web_height.fill(1.46);
    for (auto* g : {&m.upper_flange_material, &m.lower_flange_material, &m.web_material}) {
      g->resize(1, 1);
      (*g)(1, 1) = "SM490Y";
    }
    m.vstiff_count.resize(1, 3, 2);
    for (auto* t : {&m.stiffener_upper_flange_thickness, &m.stiffener_lower_flange_thickness, &m.stiffener_web_thickness}) {
      t->resize(1, 3, 4, 2);
      t->fill(t == &m.stiffener_web_thickness ? 0.012 : 0.020);
    }
    allocate_work_array(bt::web_spacing, WorkElement::real, {1, 3, 2}, 2000.0);
    allocate_work_array(bt::left_web_distance, WorkElement::real, {1, 3, 2}, 1000.0);
    allocate_work_array(bt::flange_projection, WorkElement::real, {1, 3, 4});
    allocate_work_array(bt::cross_fall_diff, WorkElement::real, {1, 3, 4});
    allocate_work_array(bt::effective_width, WorkElement::real, {1, 3, 2, 2}, 1.0);
    allocate_work_array(bt::effective_change_pos, WorkElement::real, {1, 3, 2});
    rt.CheckPointNodeTable.resize(1, 1, 2);
    rt.CheckPointDistanceTable.resize(1, 1, 2);
    rt.SectionRibMinimumTable.resize(1, 1, 2);
    rt.SectionRibMinimumTable.fill(1e100);
    for (auto* t : {&rt.PositionSteelStressTable, &rt.PositionShearStressTable, &rt.PositionCaseCombinedTable,
                    &rt.PositionCaseAllowableTable, &rt.PositionCaseAuxTable, &rt.PositionShearAllowableTable})
      t->resize(1, 1, 4, 6, 4);
    auto& rc = areas().run_control_area;
    rc.axial_force_is_not_considered = -1;
    rc.yes_draw_z_dir_curve = 0;
    rc.box_compression_u_flg = "局部"_sj;
  }

  static SectionCalcArgs args(std::int32_t kind) {
    SectionCalcArgs a;
    a.kind = kind;
    a.girder = 1;
    a.section = 1;
    a.slot = 1;
    a.running_minima = {1e100, 1e100};
    a.running_pair = {1e100, 1e100};
    a.forces[0] = {0, 0, 1171, 0, -7969, 0};
    a.forces[1] = {0, 0, 1171, 0, 0, 0};
    return a;
  }

  struct MadeUp {
    BoxSectionMakeUp mu;
    BoxSectionCheckInputs checks;
    int max_ribs = 0;
  };
  static MadeUp make_up(SectionCalcArgs a, int max_ribs_before = 0) {
    MadeUp r;
    r.max_ribs = max_ribs_before;
    const SectionSizingOutcome o = stress_detail::box_section_make_up(a, r.mu, r.checks, r.max_ribs);
    EXPECT_TRUE(o.ok()) << o.reason;
    return r;
  }
};

// Each flange reads its own columns of the per-point tables: outstands and cross levels left and
// right (columns 1, 2 of the upper flange, 3, 4 of the lower), web spacing and apex distance, and
// its own grade and plate thickness.
TEST_F(BoxMakeUpTest, EachFlangeTakesItsOwnColumnsGradeAndThickness) {
  for (int p = 1; p <= 3; ++p)
    for (int i = 1; i <= 4; ++i) {
      real_at(bt::flange_projection, 1, p, i) = 10.0 * i;
      real_at(bt::cross_fall_diff, 1, p, i) = 0.001 * i;
    }
  for (int p = 1; p <= 3; ++p) {
    real_at(bt::web_spacing, 1, p, 2) = 1800.0;
    real_at(bt::left_web_distance, 1, p, 2) = 900.0;
    for (int v = 1; v <= 4; ++v)
      for (int w = 1; w <= 2; ++w) m.stiffener_lower_flange_thickness(1, p, v, w) = 0.030;
  }
  m.lower_flange_material(1, 1) = "SM400";
  SectionCalcArgs a = args(position_girder_point);
  a.point = 2;
  const BoxSectionMakeUp mu = make_up(a).mu;
  struct Expect {
    const BoxFlangeMakeUp& f;
    double left, right, level_left, level_right, spacing, apex, t;
    const char* grade;
  };
  for (const Expect& e : {Expect{mu.upper, 10, 20, 1, 2, 2000, 1000, 20, "SM490Y"},
                          Expect{mu.lower, 30, 40, 3, 4, 1800, 900, 30, "SM400"}}) {
    SCOPED_TRACE(e.grade);
    EXPECT_DOUBLE_EQ(e.f.outstand_left_mm, e.left);
    EXPECT_DOUBLE_EQ(e.f.outstand_right_mm, e.right);
    EXPECT_NEAR(e.f.level_left_mm, e.level_left, 1e-9);
    EXPECT_NEAR(e.f.level_right_mm, e.level_right, 1e-9);
    EXPECT_DOUBLE_EQ(e.f.web_spacing_mm, e.spacing);
    EXPECT_DOUBLE_EQ(e.f.apex_to_left_web_mm, e.apex);
    EXPECT_NEAR(e.f.thickness_mm, e.t, 1e-9);
    EXPECT_EQ(std::string(e.f.grade.trimmed()), e.grade);
  }
}

// The allowables of each flange come from its own grade, thickness and web spacing: an upper
// SM490Y 20 mm plate over 2000 mm, a lower SM400 30 mm plate over 1800 mm; the full-strength
// marker lifts only the upper flange to the bending allowable.
TEST_F(BoxMakeUpTest, FlangeAllowablesKeepUpperAndLowerApart) {
  m.lower_flange_material(1, 1) = "SM400";
  m.lower_flange_thickness.fill(0.030);
  for (int p = 1; p <= 3; ++p) real_at(bt::web_spacing, 1, p, 2) = 1800.0;
  double tu = 0, tl = 0, pu = 0, pl = 0, full = 0;
  materials::mat_allowable_axial_tension("SM490Y", 20, tu);
  materials::mat_allowable_axial_tension("SM400", 30, tl);
  materials::mat_allowable_compression_plate("SM490Y", 20, pu, 2000.0, 1.0);
  materials::mat_allowable_compression_plate("SM400", 30, pl, 1800.0, 1.0);
  materials::mat_allowable_bending_stress("SM490Y", 20, full);
  ASSERT_NE(tu, tl);
  ASSERT_NE(pu, pl);
  for (const bool full_strength : {false, true}) {
    SCOPED_TRACE(full_strength);
    areas().run_control_area.box_compression_u_flg = full_strength ? "全強"_sj : "局部"_sj;
    std::array<double, 6> tension{}, compression{};
    ASSERT_TRUE(sect_calc_section_pair(1, 1, tension, compression).ok());
    for (std::size_t k : {0u, 1u}) {
      EXPECT_DOUBLE_EQ(tension[k], tu) << k;
      EXPECT_DOUBLE_EQ(tension[k + 3], tl) << k;
      EXPECT_DOUBLE_EQ(compression[k], full_strength ? full : pu) << k;
      EXPECT_DOUBLE_EQ(compression[k + 3], pl) << k;
    }
  }
}

// A check point 2 m into the section takes the plates interpolated over the section's length
// (upper flange 20 mm at the start, 30 mm at the end): over the 10 m to point 3, 22 mm; over a
// section ending on the transverse line 3 m past point 2 (8 m long), 22.5 mm; in the
// section-only runs, which have no line stations, the start plates.
TEST_F(BoxMakeUpTest, CheckPointPlatesFollowTheSectionsTrueLength) {
  m.upper_flange_thickness(1, 1, 2) = 0.030;
  struct Case {
    std::int32_t end_point;
    double end_station;
    std::int32_t mode;
    double t_u;
  };
  const Case cases[] = {{3, 10.0, 0, 22.0},  {2, 8.0, 0, 22.5},   {2, 8.0, -11, 20.0},
                        {2, 8.0, -12, 20.0}, {2, 8.0, -13, 20.0}, {3, 10.0, -12, 20.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.end_point) + " / " + std::to_string(c.mode));
    m.section_cross_line(1, 1, 2) = c.end_point;
    for (int w = 1; w <= 2; ++w) m.section_station(1, 1, w, 2) = c.end_station;
    areas().run_control_area.analysis_mode = c.mode;
    rt.CheckPointNodeTable(1, 1, 1) = 1;
    rt.CheckPointDistanceTable(1, 1, 1) = 2.0;
    SectionCalcArgs a = args(position_check_point);
    a.slot = 3;
    a.check_point = 1;
    const BoxSectionMakeUp mu = make_up(a).mu;
    EXPECT_NEAR(mu.upper.thickness_mm, c.t_u, 1e-9);
    EXPECT_NEAR(mu.lower.thickness_mm, 20.0, 1e-9);
    EXPECT_NEAR(m.upper_flange_thickness(1, 1, 3), c.t_u * 0.001, 1e-12);
  }
}

// A girder that starts on cross line 2: at its first point each web takes the plates of its first
// sub-panel, whatever the stiffener count of the line before it holds; at its next point the
// sub-panel after the counted stiffeners of the panel.
TEST_F(BoxMakeUpTest, FirstPointOfAGirderTakesTheFirstSubPanelOfEachWeb) {
  m.first_cross_line(1) = 2;
  m.panel_count(1) = 1;
  for (int w = 1; w <= 2; ++w) {
    m.vstiff_count(1, 1, w) = 2;  // a stray count before the girder
    m.vstiff_count(1, 2, w) = 2;
    for (int p = 2; p <= 3; ++p) {
      m.stiffener_web_thickness(1, p, 1, w) = 0.012;
      m.stiffener_web_thickness(1, p, 3, w) = 0.016 + 0.002 * w;
    }
  }
  struct Case {
    std::int32_t point;
    double left, right;
  };
  for (const Case& c : {Case{2, 12, 12}, Case{3, 18, 20}}) {
    SCOPED_TRACE(c.point);
    SectionCalcArgs a = args(position_girder_point);
    a.point = c.point;
    const BoxSectionMakeUp mu = make_up(a).mu;
    EXPECT_NEAR(mu.left_web_thickness_mm, c.left, 1e-9);
    EXPECT_NEAR(mu.right_web_thickness_mm, c.right, 1e-9);
  }
}

// Ribs from the layout: the upper flange three ribs at 400, 400, 400 with 800 mm left to the right
// web, the lower one rib in the middle of its 1800 mm. The count of the most ribs only grows, and
// sizes the check points (20 + 4 per rib).
TEST_F(BoxMakeUpTest, RibsOfTheLayoutAndTheLargestCount) {
  for (int p = 1; p <= 3; ++p) real_at(bt::web_spacing, 1, p, 2) = 1800.0;
  rib_layout(3, {400, 400, 400, 800}, {900, 900});
  struct Case {
    int before, after;
  };
  for (const Case& c : {Case{0, 3}, Case{2, 3}, Case{5, 5}}) {
    SCOPED_TRACE(c.before);
    SectionCalcArgs a = args(position_girder_point);
    a.point = 2;
    const MadeUp r = make_up(a, c.before);
    ASSERT_EQ(r.mu.upper.rib_count, 3);
    ASSERT_EQ(r.mu.lower.rib_count, 1);
    ASSERT_EQ(r.mu.upper.rib_spacings_mm.size(), 4u);
    ASSERT_EQ(r.mu.lower.rib_spacings_mm.size(), 2u);
    const double upper[4] = {400, 400, 400, 800};
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(r.mu.upper.rib_spacings_mm(i), upper[i - 1]) << i;
    for (std::size_t i = 1; i <= 2; ++i) EXPECT_DOUBLE_EQ(r.mu.lower.rib_spacings_mm(i), 900.0) << i;
    EXPECT_EQ(r.max_ribs, c.after);
    EXPECT_EQ(r.checks.point_enabled.size(), static_cast<std::size_t>(20 + 4 * c.after));
  }
}

// With ribs the compressed plate rule takes the total width over the n = count + 1 panels: the web
// spacing, or with the largest-spacing option n times the widest panel, here the last one
// (4 x 800 = 3200 mm upper, 2 x 900 = 1800 mm lower).
TEST_F(BoxMakeUpTest, StiffenedFlangeAllowablesByTheWidestPanel) {
  for (int p = 1; p <= 3; ++p) real_at(bt::web_spacing, 1, p, 2) = 1800.0;
  rib_layout(3, {400, 400, 400, 800}, {900, 900});
  for (const bool largest : {false, true}) {
    SCOPED_TRACE(largest);
    areas().run_control_area.bi_max_instead_of_b_over_n = largest ? 1 : 0;
    double upper = 0, lower = 0;
    materials::mat_allowable_stiffened_plate("SM490Y", 20, upper, largest ? 3200.0 : 2000.0, 4, 1.0);
    materials::mat_allowable_stiffened_plate("SM490Y", 20, lower, 1800.0, 2, 1.0);
    std::array<double, 6> tension{}, compression{};
    ASSERT_TRUE(sect_calc_section_pair(1, 1, tension, compression).ok());
    for (std::size_t k : {0u, 1u}) {
      EXPECT_DOUBLE_EQ(compression[k], upper) << k;
      EXPECT_DOUBLE_EQ(compression[k + 3], lower) << k;
    }
  }
  double wide = 0, narrow = 0;
  materials::mat_allowable_stiffened_plate("SM490Y", 20, wide, 3200.0, 4, 1.0);
  materials::mat_allowable_stiffened_plate("SM490Y", 20, narrow, 1600.0, 4, 1.0);
  EXPECT_NE(wide, narrow);  // the widest panel decides
}

// The combined-stress ratios of the web edges are stored per web: rows 1-2 the left web's upper
// and lower edge, rows 3-4 the right web's. A symmetric box has equal rows on both webs; a thicker
// right web lowers its shear, so its rows fall below the left web's.
TEST_F(BoxMakeUpTest, EachWebKeepsItsCombinedStressRows) {
  for (const double right_web : {0.012, 0.016}) {
    SCOPED_TRACE(right_web);
    m.web_plate_thickness(1, 1, 2, 1) = right_web;
    rt.PositionCaseCombinedTable.fill(-7.0);
    SectionCalcArgs a = args(position_section_end);
    ASSERT_TRUE(sect_calc_section_quiet(a).ok());
    for (int c = 1; c <= 2; ++c)
      for (int row = 1; row <= 2; ++row) {
        const double left = rt.PositionCaseCombinedTable(1, 1, 1, row, c);
        const double right = rt.PositionCaseCombinedTable(1, 1, 1, row + 2, c);
        EXPECT_GT(left, 0.0) << row << "/" << c;
        EXPECT_GT(right, 0.0) << row << "/" << c;
        if (right_web == 0.012) {
          EXPECT_NEAR(right, left, 1e-9) << row << "/" << c;
        } else {
          EXPECT_LT(right, left) << row << "/" << c;
        }
      }
    // Only the two force cases' columns are written.
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(rt.PositionCaseCombinedTable(1, 1, 1, row, 3), -7.0) << row;
  }
}

// Each web's horizontal stiffener rows: the larger entry of the position's sub-panel (the first
// where none is given), at most two.
TEST_F(BoxMakeUpTest, WebStiffenerRowsOfThePositionsSubPanel) {
  m.hstiff_rows.resize(1, 3, 4, 2, 2);
  m.hstiff_rows(1, 2, 1, 1, 2) = 1;
  m.hstiff_rows(1, 2, 2, 1, 1) = 2;
  m.hstiff_rows(1, 2, 2, 1, 2) = 1;
  m.hstiff_rows(1, 2, 2, 2, 2) = 3;
  struct Case {
    std::int32_t sub_panel;
    std::array<int, 2> rows;
  };
  for (const Case& c : {Case{0, {1, 0}}, Case{1, {1, 0}}, Case{2, {2, 2}}}) {
    SCOPED_TRACE(c.sub_panel);
    SectionCalcArgs a = args(position_sub_panel);
    a.point = 2;
    a.sub_panel = c.sub_panel;
    const BoxSectionCheckInputs checks = make_up(a).checks;
    EXPECT_EQ(checks.web_stiffener_rows[0], c.rows[0]);
    EXPECT_EQ(checks.web_stiffener_rows[1], c.rows[1]);
  }
}

// The run's options pass to the checks as they are set.
TEST_F(BoxMakeUpTest, CheckOptionsFollowTheRunSettings) {
  auto& rc = areas().run_control_area;
  for (const int on : {0, -1, 1}) {
    SCOPED_TRACE(on);
    rc.yes_consider_bend_stress_ratio = on;
    rc.bi_max_instead_of_b_over_n = on;
    SectionCalcArgs a = args(position_girder_point);
    a.point = 2;
    const BoxSectionCheckInputs checks = make_up(a).checks;
    EXPECT_EQ(checks.web_ratio_option_flags, on != 0 ? 1 : 0);
    EXPECT_EQ(checks.largest_rib_spacing, on > 0);
  }
}

// At a joint each side keeps its own plates, and the joint allowables of a flange take its own
// thickness: SM490Y's tension allowable falls past 40 mm, so the lower flange's 38 mm keeps the
// allowable of the upper flange's 20 mm.
TEST_F(BoxMakeUpTest, JointAllowablesByEachFlangesThickness) {
  m.splice_cross_line.resize(1, 1, 2);
  m.splice_cross_line(1, 1, 1) = m.splice_cross_line(1, 1, 2) = 2;
  m.splice_station.resize(1, 1, 2);
  m.joint_sections.resize(1, 1, 2, 2);
  m.joint_sections.fill(1);
  for (auto* t : {&m.joint_upper_flange_thickness, &m.joint_lower_flange_thickness}) t->resize(1, 1, 2);
  m.joint_upper_flange_thickness.fill(0.020);
  m.joint_lower_flange_thickness.fill(0.038);
  m.joint_web_thickness.resize(1, 1, 2, 2);
  m.joint_web_thickness.fill(0.012);
  rt.JointAllowableTable.resize(1, 1, 2, 8);
  rt.JointSteelStressTable.resize(1, 1, 2, 11, 4);
  double thin = 0, thick = 0, past = 0;
  materials::mat_allowable_axial_tension("SM490Y", 20, thin);
  materials::mat_allowable_axial_tension("SM490Y", 38, thick);
  materials::mat_allowable_axial_tension("SM490Y", 42, past);
  ASSERT_NE(thick, past);
  SectionCalcArgs a = args(position_joint_side);
  a.joint = 1;
  a.side = 1;
  ASSERT_TRUE(sect_calc_section_quiet(a).ok());
  for (int i = 1; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(rt.JointAllowableTable(1, 1, 1, i), thin) << i;
    EXPECT_DOUBLE_EQ(rt.JointAllowableTable(1, 1, 1, 4 + i), thick) << i;
  }
}

// The rib design within the make-up: one straight girder over points 1..4, 10 m apart; panel 1
// has a transverse rib at 5 m on both flanges (300 mm high); section 1 from point 1 to 15 m.
// Both flanges 2000 x 20 SM400 with three ribs at 500 mm, automatic longitudinal and transverse
// ribs, the upper flange compressed (M = -100 kN m in both cases).
class BoxMakeUpRibTest : public ::testing::Test {
 protected:
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;

  void SetUp() override {
    testing::box_rib_design_girder();
    allocate_work_array(bt::web_spacing, WorkElement::real, {1, 4, 2}, 2000.0);
    rib_layout(4, {500, 500, 500, 500}, {500, 500, 500, 500});
    auto& c = areas().girder_line_spline_area.girder_moment_coeffs;
    for (int p = 1; p <= 3; ++p) c(1, p, 1, 1, 1) = c(1, p, 2, 1, 1) = -100;
  }
};

// 2.5 m past point 1 the compressed upper flange's 200 x 20 ribs grow to 290 x 23, as the SM400
// stiffened-plate rule asks by hand with f = 1, and the lower flange takes the same size; without
// automatic ribs each flange keeps its own. The make-up lists height, thickness, bulb, width.
TEST_F(BoxMakeUpRibTest, BothFlangesOfTheMakeUpListTheDesignedRib) {
  struct Case {
    const char* what;
    int automatic;
    std::array<double, 4> upper_before, lower_before;  // table columns: height, bulb, thickness, width
    std::array<double, 4> upper, lower;                // make-up: height, thickness, bulb, |width|
  };
  const Case cases[] = {
      {"designed and copied", -1, {200, 0, 20, 0}, {300, 0, 24, 0}, {290, 23, 0, 0}, {290, 23, 0, 0}},
      {"not automatic: each flange its own", 0, {200, 30, 20, -320}, {300, 0, 24, 0}, {200, 20, 30, 320}, {300, 24, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    areas().run_control_area.l_rib_dimensions_automatic = c.automatic;
    for (int i = 1; i <= 4; ++i) {
      real_at(bt::long_rib_size, 1, 1, 1, i) = c.upper_before[static_cast<std::size_t>(i - 1)];
      real_at(bt::long_rib_size, 1, 1, 2, i) = c.lower_before[static_cast<std::size_t>(i - 1)];
    }
    for (int f = 1; f <= 2; ++f) real_at(177, 1, 1, 1, f) = 300;
    BoxSectionMakeUp mu;
    for (BoxFlangeMakeUp* f : {&mu.upper, &mu.lower}) {
      f->grade = "SM400";
      f->web_spacing_mm = 2000;
      f->thickness_mm = 20;
    }
    SectionCalcArgs a;
    a.girder = 1;
    a.section = 1;
    stress_detail::box_section_ribs(a, 1, 2.5, mu);
    EXPECT_EQ(mu.upper.rib_dims_mm, c.upper);
    EXPECT_EQ(mu.lower.rib_dims_mm, c.lower);
  }
}

}  // namespace
}  // namespace kavo::section
