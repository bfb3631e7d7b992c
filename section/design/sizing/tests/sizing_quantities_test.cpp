// Web panels joined across nodes without a vertical stiffener, report shapes in millimetres,
// and the section quantities of a place: flange limit by grade, web height inside a panel,
// curved-flange lateral bending, the stiffened web panel.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/units.hpp"

namespace kavo::section {
namespace {

// Girder 1 on nodes 1..6 (panels 1..5). Panel parts and stiffener thicknesses per panel are set
// by each test; node codes 2 mark nodes without a vertical stiffener.
struct Panels {
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  Panels() {
    m.first_cross_line.resize(1);
    m.panel_count.resize(1);
    m.first_cross_line(1) = 1;
    m.panel_count(1) = 5;
    m.vstiff_count.resize(1, 5, 2);
    m.vstiff_spacing.resize(1, 5, 8, 2);
    m.vstiff_thickness.resize(1, 6, 8, 2);
    m.panel_point_kind.resize(1, 6, 2);
  }
  // Panel p with parts of the given lengths; the stiffener ending part k is k mm thick + 10 p.
  void panel(int p, std::initializer_list<double> parts) {
    m.vstiff_count(1, p, 1) = static_cast<std::int32_t>(parts.size()) - 1;
    int k = 0;
    for (double length : parts) {
      ++k;
      m.vstiff_spacing(1, p, k, 1) = length;
      m.vstiff_thickness(1, p + 1, k, 1) = 10.0 * p + k;
    }
  }
  void no_stiffener_at(int node) {
    m.panel_point_kind(1, node, 1) = 2;
    m.vstiff_thickness(1, node, m.vstiff_count(1, node - 1, 1) + 1, 1) = 0.0;
  }
  double joined(int p, int k) {
    double length = -1;
    sec_sum_joined_segments(1, p, k, 1, length);
    return length;
  }
};

TEST(JoinedWebPanels, PartsJoinAcrossNodesWithoutAStiffenerUpToTheFirstStiffener) {
  Panels f;
  // Two 5 m panels with three stiffeners each across a node without a stiffener.
  f.panel(1, {1.25, 1.25, 1.25, 1.25});
  f.panel(2, {1.25, 1.25, 1.25, 1.25});
  f.panel(3, {4.0});
  f.panel(4, {3.0});
  f.panel(5, {2.0, 2.0});
  f.no_stiffener_at(2);
  EXPECT_DOUBLE_EQ(f.joined(1, 3), 2.5);   // last part of panel 1 with the first of panel 2
  EXPECT_DOUBLE_EQ(f.joined(2, 0), 2.5);   // and the reverse
  EXPECT_DOUBLE_EQ(f.joined(1, 1), 1.25);  // inner parts stand alone
  double first = -1;
  sec_sum_joined_panel(1, 2, 1, first);
  EXPECT_DOUBLE_EQ(first, 2.5);
  // Unstiffened panels 3 and 4 between nodes 4 and 5 without stiffeners: the run reaches the
  // stiffened panels on both sides.
  f.no_stiffener_at(4);
  f.no_stiffener_at(5);
  EXPECT_DOUBLE_EQ(f.joined(3, 0), 4.0 + 3.0 + 2.0);
  EXPECT_DOUBLE_EQ(f.joined(4, 0), 3.0 + 2.0 + 4.0);
  // The backward walk stops at the girder's first node, the forward one at its last panel,
  // even when those nodes carry code 2.
  f.m.panel_point_kind(1, 1, 1) = 2;
  f.m.panel_point_kind(1, 6, 1) = 2;
  EXPECT_DOUBLE_EQ(f.joined(1, 0), 1.25);
  EXPECT_DOUBLE_EQ(f.joined(5, 1), 2.0);
}

// A line from (10, 20) to (110, 70) mm: 56.7 twips a millimetre (single precision), y turned
// down from the A4 height of 16840 twips. The corner is placed at 567 / 15705 and the size is
// the difference of the two truncated corners: 6237 - 567 across, 12870 - 15705 down.
TEST(ReportShapeInMillimetres, CornersAreTwipsFromTheTopAndTheSizeTheirDifference) {
  AreasGuard guard;
  testing::TestFolder folder("kavo_shape_mm");
  platform::HeadlessOptions o;
  o.program_name = "shape-test";
  platform::HeadlessRuntime runtime(o);
  platform::RuntimeScope scope(runtime);
  const std::string path = path_text(folder / "SHAPE.RTF");
  ASSERT_EQ(runtime.units().open(40, path, OpenMode::write), IoStatus::ok);
  rtf_write_shape_mm(40, "LINE", 10, 20, 110, 70, "", "");
  runtime.units().close_all();
  std::ifstream f(folder / "SHAPE.RTF", std::ios::binary);
  std::string first;
  ASSERT_TRUE(std::getline(f, first));
  if (!first.empty() && first.back() == '\r') first.pop_back();
  EXPECT_EQ(first, "{\\shp{\\*\\shpinst\\shpleft567\\shptop15705\\shpright6237\\shpbottom12870\\shpbyignore\\shpwr3");
}

// The grillage member values of a panel (work array 44, reals of rank 3): 0 where the array is
// missing, of another kind or rank, or does not reach the index.
TEST(PanelMemberValue, ReadsTheRealArrayAndNothingElse) {
  AreasGuard guard;
  WorkArray& w = areas().work_array_area(44);
  EXPECT_EQ(sec_panel_member_value(1, 1), 0.0) << "not allocated";
  w.element = WorkElement::real;
  w.rank = 3;
  w.lower = {1, 1, 1};
  w.extent = {1, 2, 2};
  w.allocated = true;
  w.reals = {1.5, 2.5, 150.0, 3.5};
  EXPECT_EQ(sec_panel_member_value(1, 1), 1.5);
  EXPECT_EQ(sec_panel_member_value(1, 2), 2.5);
  EXPECT_EQ(sec_panel_member_value(1, 1, 2), 150.0);
  EXPECT_EQ(sec_panel_member_value(1, 3), 0.0) << "past the panels";
  EXPECT_EQ(sec_panel_member_value(2, 1), 0.0) << "past the girders";
  w.element = WorkElement::integer;
  w.integers = {1, 2, 150, 4};
  w.reals.clear();
  EXPECT_EQ(sec_panel_member_value(1, 1, 2), 0.0) << "an integer array";
  w.element = WorkElement::real;
  w.reals = {1.5, 2.5, 150.0, 3.5};
  w.rank = 2;
  EXPECT_EQ(sec_panel_member_value(1, 1), 0.0) << "rank 2";
}

TEST(StiffenedPanel, LengthAndTheStiffenersThatBoundTheJoinedPanel) {
  Panels f;
  f.panel(1, {1.25, 1.25, 1.25, 1.25});
  f.panel(2, {1.25, 1.25, 1.25, 1.25});
  f.panel(3, {4.0});
  f.panel(4, {3.0});
  f.panel(5, {2.0, 2.0});
  f.m.vstiff_thickness(1, 1, 1, 1) = 9.0;  // at the girder's first node
  struct Case {
    int node, sub;
    double length, left, right;
  };
  f.no_stiffener_at(2);
  f.no_stiffener_at(4);
  f.no_stiffener_at(5);
  for (const Case& c : {Case{1, 0, 1.25, 9, 11}, Case{1, 1, 1.25, 11, 12}, Case{1, 3, 2.5, 13, 21},
                        Case{2, 0, 2.5, 13, 21}, Case{2, 3, 1.25, 23, 24}, Case{3, 0, 9.0, 24, 51},
                        Case{4, 0, 9.0, 24, 51}, Case{5, 0, 9.0, 24, 51}, Case{5, 1, 2.0, 51, 52}}) {
    double length = -1, left = -1, right = -1;
    sec_stiffened_panel_values(1, c.node, c.sub, 1, length, left, right);
    EXPECT_DOUBLE_EQ(length, c.length) << c.node << " " << c.sub;
    EXPECT_DOUBLE_EQ(left, c.left) << c.node << " " << c.sub;
    EXPECT_DOUBLE_EQ(right, c.right) << c.node << " " << c.sub;
  }
}

TEST(FlangeLimitByGrade, LastApplyingEntryWinsWithinEachFamily) {
  std::array<double, 2> r{};
  std::array<FixedText<20>, 4> names{FixedText<20>("SM400"), FixedText<20>("SM490Y"), FixedText<20>("SM570"),
                                     FixedText<20>("")};
  const std::array<double, 5> values{40, 50, 60, 70, 80};
  struct Case {
    const char* grade;
    double expected;
  };
  for (const Case& c : {Case{"SM570", 70}, Case{"SM490Y", 60}, Case{"SS400", 50}, Case{"SM490", 50},
                        Case{"SM570Q", 70}}) {
    steel_pick_value_by_grade(r, values, names, c.grade, "SS400");
    EXPECT_DOUBLE_EQ(r[0], c.expected) << c.grade;
    EXPECT_DOUBLE_EQ(r[1], 50) << c.grade;
  }
  // A setting of the usual form: default 40, entries SM400 40, SM490Y 50, SM570 60.
  const std::array<double, 5> plain{40, 40, 50, 60, 70};
  steel_pick_value_by_grade(r, plain, names, "SM570", "SM490Y");
  EXPECT_EQ(r, (std::array<double, 2>{60, 50}));
  steel_pick_value_by_grade(r, plain, names, "SS400", "SM490");
  EXPECT_EQ(r, (std::array<double, 2>{40, 40}));
  // A weathering entry applies to the weathering grades above it, not to SM570; a blank or an
  // unknown name never applies.
  std::array<FixedText<20>, 4> weathering{FixedText<20>("SMA490"), FixedText<20>("XYZ"), FixedText<20>(""),
                                          FixedText<20>("")};
  steel_pick_value_by_grade(r, {30, 45, 99, 99, 99}, weathering, "SMA570W", "SM570");
  EXPECT_EQ(r, (std::array<double, 2>{45, 30}));
}

// Girder 1 on nodes 1..3, one section per panel; panel 1 has parts 2 + 3 m with web heights 2.0
// (section start), 2.2 (after part 1), 2.5 (node 2).
struct Heights {
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  Heights() {
    areas().run_control_area.yes_draw_z_dir_curve = 0;
    m.first_cross_line.resize(1);
    m.panel_count.resize(1);
    m.section_count.resize(1);
    m.first_cross_line(1) = 1;
    m.panel_count(1) = 2;
    m.section_count(1) = 2;
    m.vstiff_count.resize(1, 2, 2);
    m.vstiff_spacing.resize(1, 2, 8, 2);
    m.stiffener_web_height.resize(1, 3, 8, 2);
    m.section_web_height.resize(1, 4, 2, 4);
    m.section_cross_line.resize(1, 4, 2);
    m.section_vstiff_no.resize(1, 4, 2);
    m.section_offset.resize(1, 4, 2);
    m.vstiff_count(1, 1, 1) = 1;
    m.vstiff_spacing(1, 1, 1, 1) = 2.0;
    m.vstiff_spacing(1, 1, 2, 1) = 3.0;
    m.stiffener_web_height(1, 2, 1, 1) = 2.2;
    m.stiffener_web_height(1, 2, 2, 1) = 2.5;
    m.section_cross_line(1, 1, 1) = 1, m.section_cross_line(1, 1, 2) = 2;
    m.section_cross_line(1, 2, 1) = 2, m.section_cross_line(1, 2, 2) = 3;
    m.section_web_height(1, 1, 1, 1) = 2.0;
    m.section_web_height(1, 1, 1, 2) = 2.4;
  }
  double at(int node, int section, double& distance) {
    double h = -7.0;  // the caller's preset
    sec_web_height_at_distance(1, node, section, 1, distance, 0.02, 0.03, h);
    return h;
  }
};

TEST(WebHeightAtDistance, InterpolatesInsideTheSubPanelAndLeavesThePresetOutside) {
  Heights f;
  double d = 1.0;
  EXPECT_DOUBLE_EQ(f.at(1, 1, d), 2.1);  // the section starts at node 1 (offset 0)
  EXPECT_DOUBLE_EQ(d, 1.0);
  d = 3.5;
  EXPECT_DOUBLE_EQ(f.at(1, 2, d), 2.35);  // part 2, 1.5 m past its start; node 1 ends no section 2
  EXPECT_DOUBLE_EQ(d, 1.5);
  d = -0.5;
  EXPECT_DOUBLE_EQ(f.at(1, 1, d), -7.0);
  EXPECT_DOUBLE_EQ(d, -0.5);
  // The section starting 0.5 m into part 1: heights from the section start to the part's end.
  f.m.section_offset(1, 1, 1) = 0.5;
  d = 1.25;
  EXPECT_DOUBLE_EQ(f.at(1, 1, d), 2.1);  // half way between the start (2.0) and the end of part 1 (2.2)
  EXPECT_DOUBLE_EQ(d, 0.75);
  d = 0.25;
  EXPECT_DOUBLE_EQ(f.at(1, 1, d), -7.0);  // before the section start
}

TEST(WebHeightAtDistance, ASectionEndingOnAStiffenerGivesNoNaN) {
  Heights f;
  // Section 1 ends at node 2 where section 2 starts on the stiffener after part 1 of panel 2?
  // Here node 1 is section 2's end node only if section 2 ended there: make section 1 end at
  // node 1 with the next section starting exactly at node 1 (offset 0, part 1).
  f.m.section_cross_line(1, 1, 2) = 1;
  f.m.section_cross_line(1, 1, 1) = 3;  // node 1 is not the start of section 1
  f.m.section_vstiff_no(1, 2, 1) = 0;
  f.m.section_offset(1, 2, 1) = 0.0;
  double d = 0.0;
  const double h = f.at(1, 1, d);
  EXPECT_FALSE(std::isnan(h));
  EXPECT_DOUBLE_EQ(h, -7.0);
  // With a real offset the end is interpolated up to the section end height.
  f.m.section_offset(1, 2, 1) = 1.0;
  d = 0.5;
  EXPECT_DOUBLE_EQ(f.at(1, 1, d), math_lerp(2.0, 2.4, 0.5));
  d = 1.5;
  EXPECT_DOUBLE_EQ(f.at(1, 1, d), -7.0);  // beyond the section end
}

struct Curved {
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  Curved() {
    m.first_cross_line.resize(1);
    m.panel_count.resize(1);
    m.first_cross_line(1) = 1;
    m.panel_count(1) = 3;
    m.curved_girder_flag.resize(1);
    m.curved_girder_flag(1) = 1;
    m.point_radius.resize(1, 4);
    m.point_radius(1, 1) = -300, m.point_radius(1, 2) = 250, m.point_radius(1, 3) = 400, m.point_radius(1, 4) = 500;
    m.section_count.resize(1);
    m.section_count(1) = 2;
    m.section_cross_line.resize(1, 4, 2);
    m.section_cross_line(1, 1, 1) = 1, m.section_cross_line(1, 1, 2) = 2;
    m.section_cross_line(1, 2, 1) = 2, m.section_cross_line(1, 2, 2) = 4;
    m.splice_cross_line.resize(1, 3, 2);
    m.splice_cross_line(1, 1, 1) = 3;
    auto& res = areas().section_result_area;
    res.PositionRadiusTable.resize(1, 4, 4);
    res.CurvedFlangeStressTable.resize(1, 3, 2, 2, 4);
    res.CheckPointNodeTable.resize(1, 4, 2);
    res.CheckPointNodeTable(1, 1, 1) = 1;
    res.CheckPointNodeTable(1, 1, 2) = 2;
    areas().run_control_area.type_force_for_curved_girder = "全荷重"_sj;
  }
};

TEST(CurvedFlangeStress, LateralBendingOfBothFlangesWithTheGoverningRadius) {
  Curved f;
  const std::array<double, 4> l{6000, 6000, 5000, 4000};  // mm
  const double b_u = 400, t_u = 20, b_l = 500, t_l = 30, t_w = 10, y_u = -1000, y_l = 900;
  // A field joint at node 3, side 1: radius min(400, 500) m = 400000 mm... the callers use one
  // unit; here metres for R and millimetres for the rest is not consistent, so scale R: the
  // formula takes R as given.
  double su = -100, sl = 80, s0 = -100;
  sec_curved_flange_stress(1, 1, 0, 1, 1, 2, l, su, sl, 1.0, b_u, t_u, b_l, t_l, 0, t_w, y_u, y_l, s0);
  const double R = 400;
  const double du = -std::fabs(0.106 * (std::fabs(t_u + y_u) * t_w / 3 + t_u * b_u) / (R * b_u * b_u * t_u / 6) * -100 *
                               5000 * 5000);
  const double dl = 0.106 * (std::fabs(y_l - t_l) * t_w / 3 + t_l * b_l) / (R * b_l * b_l * t_l / 6) * 80 * 4000 * 4000;
  EXPECT_NEAR(su, -100 + du, 1e-9);
  EXPECT_NEAR(sl, 80 + dl, 1e-9);
  const auto& joint = areas().section_result_area.CurvedFlangeStressTable;
  EXPECT_NEAR(joint(1, 1, 1, 1, 2), du, 1e-12);
  EXPECT_NEAR(joint(1, 1, 1, 2, 2), dl, 1e-12);
  // A zero upper stress gets a negative addition (compression side); basis 0 keeps sigma_0.
  su = 0, sl = 0, s0 = 50;
  sec_curved_flange_stress(1, 1, 0, 0, 2, 1, l, su, sl, 0.0, b_u, t_u, b_l, t_l, 0, t_w, y_u, y_l, s0);
  EXPECT_LT(su, 0.0);
  EXPECT_DOUBLE_EQ(sl, 0.0);
}

TEST(CurvedFlangeStress, StraightPlacesStoreZerosAtJointsAndNothingElse) {
  Curved f;
  const std::array<double, 4> l{6, 6, 5, 4};
  auto& joint = areas().section_result_area.CurvedFlangeStressTable;
  joint(1, 1, 2, 1, 3) = 9, joint(1, 1, 2, 2, 3) = 9;
  f.m.point_radius(1, 3) = 1e100;
  f.m.point_radius(1, 4) = 2e100;
  double su = -100, sl = 80, s0 = -100;
  sec_curved_flange_stress(1, 1, 0, 2, 1, 3, l, su, sl, 1.0, 0.4, 0.02, 0.5, 0.03, 0, 0.01, -1, 0.9, s0);
  EXPECT_EQ(joint(1, 1, 2, 1, 3), 0.0);
  EXPECT_EQ(joint(1, 1, 2, 2, 3), 0.0);
  EXPECT_EQ(su, -100);
  EXPECT_EQ(sl, 80);
  // A girder that is not curved, or a case above 4: nothing at all.
  joint(1, 1, 2, 1, 3) = 9;
  f.m.point_radius(1, 3) = 300;
  sec_curved_flange_stress(1, 1, 0, 2, 1, 5, l, su, sl, 1.0, 0.4, 0.02, 0.5, 0.03, 0, 0.01, -1, 0.9, s0);
  f.m.curved_girder_flag(1) = 0;
  sec_curved_flange_stress(1, 1, 0, 2, 1, 3, l, su, sl, 1.0, 0.4, 0.02, 0.5, 0.03, 0, 0.01, -1, 0.9, s0);
  EXPECT_EQ(joint(1, 1, 2, 1, 3), 9.0);
  EXPECT_EQ(su, -100);
}

TEST(CurvedFlangeStress, SectionPlacesStoreTheirRadius) {
  Curved f;
  const std::array<double, 4> l{6, 6, 5, 4};
  const auto& radius = areas().section_result_area.PositionRadiusTable;
  struct Case {
    int section, kind, load_case, mode, entry;
    double r;
  };
  // Start of section 1: its own node (300); start of section 2: min of nodes 2, 3 (250); end of
  // the last section: node 4 alone; check point 2 (node 2) for case 2 in mode 0 -> entry 4.
  for (const Case& c : {Case{1, 1, 1, 1, 1, 300}, Case{2, 1, 1, 1, 1, 250}, Case{2, 2, 2, 1, 2, 500},
                        Case{1, 3, 2, 0, 4, 250}, Case{1, 3, 1, 0, 3, 250}}) {
    double su = -100, sl = 80, s0 = -100;
    sec_curved_flange_stress(c.mode, 1, c.section, c.kind, 0, c.load_case, l, su, sl, 1.0, 0.4, 0.02, 0.5, 0.03, 0,
                             0.01, -1, 0.9, s0);
    EXPECT_DOUBLE_EQ(radius(1, c.section, c.entry), c.r) << c.section << " " << c.kind;
    EXPECT_LT(su, -100);
  }
  // Cases 3 and 4 store no radius.
  double su = -100, sl = 80, s0 = -100;
  f.m.point_radius(1, 4) = 123;
  sec_curved_flange_stress(1, 1, 2, 2, 0, 3, l, su, sl, 1.0, 0.4, 0.02, 0.5, 0.03, 0, 0.01, -1, 0.9, s0);
  EXPECT_DOUBLE_EQ(radius(1, 2, 2), 500);
}

TEST(CurvedFlangeStress, TheSettingScalesTheUpperBasisStress) {
  Curved f;
  const std::array<double, 4> l{6, 6, 5, 4};
  areas().section_sizing_state_area.curvedGirderForceValues[0] = 30;  // "前"
  areas().section_sizing_state_area.curvedGirderForceValues[1] = 60;  // "死"
  struct Case {
    const char* code;
    int mode, load_case;
    double s0_after;
  };
  // sigma_0 -> sigma_0 C0 / B + (sigma_u - sigma_0) with B = 120, sigma_u = -100, sigma_0 = -80.
  for (const Case& c : {Case{"死荷重", 0, 1, -80 * 60 / 120.0 - 20}, Case{"前死", 0, 1, -80 * 30 / 120.0 - 20},
                        Case{"全荷重", 0, 1, -80 - 20}, Case{"死荷重", 1, 3, -80 - 20}, Case{"死荷重", 1, 1, -20},
                        Case{"全荷重", 1, 2, -100}}) {
    areas().run_control_area.type_force_for_curved_girder = utf8_to_cp932(c.code);
    double su = -100, sl = 80, s0 = -80;
    sec_curved_flange_stress(c.mode, 1, 1, 1, 0, c.load_case, l, su, sl, 120, 0.4, 0.02, 0.5, 0.03, 0, 0.01, -1, 0.9,
                             s0);
    EXPECT_DOUBLE_EQ(s0, c.s0_after) << c.code << " " << c.mode;
  }
}

}  // namespace
}  // namespace kavo::section
