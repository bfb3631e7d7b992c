// The section calculation of a plate girder at every position kind, checked against a hand
// calculation of one section (upper flange 440 x 29, lower 460 x 38, web 2300 x 12, SM490Y,
// M = -7969 kN m, S = 1171 kN): A = 0.05784 m2, e = 0.096388 m, Iy = 0.0528234 m4, fibre
// stresses +192.41 / -164.68 (flanges) and +188.03 / -158.95 (web edges), tau = 42.43 N/mm2.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "kavo/cp932.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/design/stress_section.hpp"
#include "section_calc_internal.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section {
namespace {

struct Plates {
  double b_u, t_u, b_l, t_l, h_w, t_w;
};
constexpr Plates sec4{0.440, 0.029, 0.460, 0.038, 2.300, 0.012};
constexpr Plates thicker{0.440, 0.039, 0.460, 0.038, 2.300, 0.012};

// One plate girder of points 1..3 and one section over them (10 m), every result table sized.
class SectionCalcTest : public ::testing::Test {
 protected:
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  SectionResultArea& rt = areas().section_result_area;

  void SetUp() override {
    const int G = 1, S = 1, C = 3, V = 4, J = 2;
    m.first_cross_line.resize(G);
    m.first_cross_line(1) = 1;
    m.panel_count.resize(G);
    m.panel_count(1) = 2;
    m.girder_section_code.resize(G);
    m.section_cross_line.resize(G, S, 2);
    m.section_cross_line(1, 1, 1) = 1;
    m.section_cross_line(1, 1, 2) = 3;
    m.section_station.resize(G, S, 2, 2);
    m.section_station(1, 1, 1, 2) = 10.0;
    m.upper_flange_width.resize(G, S, 4);
    m.upper_flange_thickness.resize(G, S, 4);
    m.lower_flange_width.resize(G, S, 4);
    m.lower_flange_thickness.resize(G, S, 4);
    m.web_plate_thickness.resize(G, S, 2, 4);
    m.section_web_height.resize(G, S, 2, 4);
    m.upper_flange_material.resize(G, S);
    m.lower_flange_material.resize(G, S);
    m.web_material.resize(G, S);
    m.upper_flange_material(1, 1) = "SM490Y";
    m.lower_flange_material(1, 1) = "SM490Y";
    m.web_material(1, 1) = "SM490Y";
    section_plates(1, sec4);
    section_plates(2, sec4);
    m.vstiff_count.resize(G, C, 2);
    for (auto* a : {&m.stiffener_web_thickness, &m.stiffener_upper_flange_thickness, &m.stiffener_lower_flange_thickness,
                    &m.stiffener_web_height})
      a->resize(G, C, V, 2);
    m.stiffener_upper_flange_width.resize(G, C, V);
    m.stiffener_lower_flange_width.resize(G, C, V);
    m.hstiff_rows.resize(G, C, V, 2, 2);
    for (int p = 1; p <= C; ++p)
      for (int v = 1; v <= V; ++v) {
        stiffener_plates(p, v, sec4);
        m.hstiff_rows(1, p, v, 1, 1) = 1;
      }
    m.splice_cross_line.resize(G, J, 2);
    m.joint_sections.resize(G, J, 2, 2);
    for (auto* a : {&m.joint_web_height, &m.joint_web_thickness}) a->resize(G, J, 2, 2);
    for (auto* a : {&m.joint_upper_flange_width, &m.joint_lower_flange_width, &m.joint_upper_flange_thickness,
                    &m.joint_lower_flange_thickness})
      a->resize(G, J, 2);
    auto& r = areas().run_control_area;
    r.axial_force_is_not_considered = -1;
    r.yes_consider_bend_stress_ratio = 0;
    r.compression_u_flg = "全強"_sj;

    rt.CheckPointNodeTable.resize(G, S, 2);
    rt.CheckPointDistanceTable.resize(G, S, 2);
    auto sized = [](auto& set, auto... lead) {
      set.area.resize(lead..., 2);
      set.inertia.resize(lead..., 2);
      set.lateral_inertia.resize(lead..., 2);
      set.torsion.resize(lead..., 2);
      set.axis.resize(lead..., 2);
    };
    sized(rt.SectionPointResultSet, G, S, 4);
    rt.SectionPointResultSet.steel_edges.resize(G, S, 4, 4, 2);
    sized(rt.GirderPointResultSet, G, C);
    rt.GirderPointResultSet.steel_edges.resize(G, C, 2, 2, 2);
    sized(rt.SubPanelResultSet, G, C, 2, V);
    rt.SubPanelResultSet.steel_edges.resize(G, C, 2, V, 2, 2, 2);
    sized(rt.JointResultSet, G, J, 2);
    rt.JointResultSet.steel_edges.resize(G, J, 2, 4, 2);
    for (auto* a : {&rt.PositionSteelStressTable, &rt.PositionShearStressTable, &rt.PositionCaseCombinedTable,
                    &rt.PositionCaseAllowableTable, &rt.PositionCaseAuxTable, &rt.PositionShearAllowableTable})
      a->resize(G, S, 4, 6, 4);
    for (auto* a : {&rt.NodeSteelStressTable, &rt.NodeShearStressTable, &rt.NodeCaseCombinedTable,
                    &rt.NodeCaseAllowableTable, &rt.NodeCaseAuxTable, &rt.NodeShearAllowableTable})
      a->resize(G, C, 6, 4);
    for (auto* a : {&rt.SubPanelSteelStressTable, &rt.SubPanelShearStressTable, &rt.SubPanelCaseCombinedTable,
                    &rt.SubPanelCaseAllowableTable, &rt.SubPanelCaseAuxTable, &rt.SubPanelShearAllowableTable})
      a->resize(G, C, 2, V, 6, 4);
    rt.JointSteelStressTable.resize(G, J, 2, 11, 4);
    rt.FlangeMinimumThicknessTable.resize(G, S, 2, 2);
    rt.RequiredWebThicknessTable.resize(G, S, 2, 2);
  }

  void section_plates(int slot, const Plates& p) {
    m.upper_flange_width(1, 1, slot) = p.b_u;
    m.upper_flange_thickness(1, 1, slot) = p.t_u;
    m.lower_flange_width(1, 1, slot) = p.b_l;
    m.lower_flange_thickness(1, 1, slot) = p.t_l;
    for (int w = 1; w <= 2; ++w) {
      m.web_plate_thickness(1, 1, w, slot) = p.t_w;
      m.section_web_height(1, 1, w, slot) = p.h_w;
    }
  }
  void stiffener_plates(int point, int v, const Plates& p) {
    m.stiffener_upper_flange_width(1, point, v) = p.b_u;
    m.stiffener_lower_flange_width(1, point, v) = p.b_l;
    m.stiffener_upper_flange_thickness(1, point, v, 1) = p.t_u;
    m.stiffener_lower_flange_thickness(1, point, v, 1) = p.t_l;
    m.stiffener_web_height(1, point, v, 1) = p.h_w;
    m.stiffener_web_thickness(1, point, v, 1) = p.t_w;
  }

  static SectionCalcArgs args(std::int32_t kind) {
    SectionCalcArgs a;
    a.kind = kind;
    a.girder = 1;
    a.section = 1;
    a.running_minima = {1e100, 1e100};
    a.running_pair = {1e100, 1e100};
    // Case Max: M = -7969 kN m, S = 1171 kN; case Min: no moment, the same shear.
    a.forces[0] = {0, 0, 1171, 0, -7969, 0};
    a.forces[1] = {0, 0, 1171, 0, 0, 0};
    return a;
  }
};

// The stresses of the hand calculation, with the place tables' row layout: rows 1-2 the flange
// stresses at the smallest margin, rows 3-6 the web edges at the left and right web.
void expect_sec4_stresses(const std::function<double(int row, int column)>& stress) {
  EXPECT_NEAR(stress(1, 1), 192.41, 0.01);
  EXPECT_NEAR(stress(2, 1), -164.68, 0.01);
  EXPECT_NEAR(stress(3, 1), 188.03, 0.01);
  EXPECT_NEAR(stress(4, 1), -158.95, 0.01);
  EXPECT_NEAR(stress(5, 1), 188.03, 0.01);
  EXPECT_NEAR(stress(6, 1), -158.95, 0.01);
  for (int row = 3; row <= 6; ++row) EXPECT_DOUBLE_EQ(stress(row, 2), 0.0);
}

TEST_F(SectionCalcTest, SectionEndHoldsTheHandCalculation) {
  for (std::int32_t slot : {1, 2}) {
    SectionCalcArgs a = args(position_section_end);
    a.slot = slot;
    ASSERT_TRUE(sect_calc_section_quiet(a).ok());
    EXPECT_EQ(a.point, slot == 1 ? 1 : 3);
    const auto& set = rt.SectionPointResultSet;
    EXPECT_NEAR(set.area(1, 1, slot, 1), 0.05784, 1e-9);
    EXPECT_NEAR(set.inertia(1, 1, slot, 1), 0.0528234, 1e-7);
    EXPECT_NEAR(set.axis(1, 1, slot, 1), 0.096388, 1e-6);
    EXPECT_NEAR(set.steel_edges(1, 1, slot, 1, 1), -1.275388 + 0.029, 1e-6);  // upper web edge
    EXPECT_NEAR(set.steel_edges(1, 1, slot, 2, 1), 1.091612 - 0.038, 1e-6);   // lower web edge
    expect_sec4_stresses([&](int row, int c) { return rt.PositionSteelStressTable(1, 1, slot, row, c); });
    // Upper flange in tension at 210 N/mm2 (SM490Y up to 40 mm), lower compressed.
    EXPECT_NEAR(a.min_margins[0], 210 - 192.41, 0.01);
    EXPECT_NEAR(a.min_margins[1], 210 - 164.68, 0.01);
    EXPECT_DOUBLE_EQ(rt.PositionCaseAllowableTable(1, 1, slot, 1, 1), 210.0);
    // Web shear and the combined ratio of the upper web edge.
    EXPECT_NEAR(rt.PositionShearStressTable(1, 1, slot, 1, 1), 42.43, 0.01);
    EXPECT_DOUBLE_EQ(rt.PositionShearAllowableTable(1, 1, slot, 1, 1), 120.0);
    EXPECT_NEAR(rt.PositionCaseCombinedTable(1, 1, slot, 1, 1), 0.9267, 0.0001);
    // The largest web shear of each web, with the flange points beside it (no shear there).
    for (int c = 1; c <= 2; ++c)
      for (int w = 1; w <= 2; ++w) EXPECT_NEAR(rt.PositionCaseAuxTable(1, 1, slot, w, c), 42.43, 0.01) << w << "/" << c;
    // Least thicknesses: outstands (b - t_w) / 32 rounded up, web 2300 / 209 with one row.
    EXPECT_EQ(rt.FlangeMinimumThicknessTable(1, 1, slot, 1), 14);
    EXPECT_EQ(rt.FlangeMinimumThicknessTable(1, 1, slot, 2), 14);
    EXPECT_EQ(rt.RequiredWebThicknessTable(1, 1, slot, 1), 12);
  }
}

TEST_F(SectionCalcTest, CompressedFlangeTakesTheAllowableOfThePlateGirderSizing) {
  // The lower flange is compressed under the hogging moment; with 10 m between its fixed
  // points its lateral buckling governs, as in the sizing of plate girders.
  m.flange_fixed_distance.resize(1, 3, 2, 4);
  for (int p = 1; p <= 3; ++p) m.flange_fixed_distance(1, p, 1, 2) = 10.0;
  SectionCalcArgs a = args(position_section_end);
  ASSERT_TRUE(sect_calc_section_quiet(a).ok());
  std::array<double, 4> distances{};
  std::array<double, 2> tension{}, compression{}, web{};
  double tau_a = 0, reference = 0;
  ASSERT_EQ(sec_allowable_compression_stress(1, 1, 0, 0, 3, {0, 0}, {0, 0}, m.flange_fixed_distance, distances, tension,
                                             compression, web, tau_a, reference, 1, 3, m.first_cross_line, 0, "SM490Y",
                                             "SM490Y", "SM490Y", 0.440, 0.029, 0.460, 0.038, 2.3, 0.012),
            sizing_go_on);
  ASSERT_LT(compression[1], 210.0);
  EXPECT_DOUBLE_EQ(rt.PositionCaseAllowableTable(1, 1, 1, 2, 1), compression[1]);
  EXPECT_NEAR(a.min_margins[1], compression[1] - 164.68, 0.01);
  EXPECT_DOUBLE_EQ(rt.PositionCaseAllowableTable(1, 1, 1, 1, 1), 210.0);  // the upper flange in tension
}

TEST_F(SectionCalcTest, WebWithoutRowsNeedsTheThickerMinimum) {
  for (int v = 1; v <= 4; ++v) m.hstiff_rows(1, 1, v, 1, 1) = 0;
  SectionCalcArgs a = args(position_section_end);
  ASSERT_TRUE(sect_calc_section_quiet(a).ok());
  EXPECT_EQ(rt.RequiredWebThicknessTable(1, 1, 1, 1), 19);  // 2300 / 123
}

TEST_F(SectionCalcTest, CheckPointInterpolatesBetweenTheSectionEnds) {
  section_plates(2, thicker);  // upper flange 29 mm at the start, 39 mm at the end
  rt.CheckPointNodeTable(1, 1, 1) = 2;
  rt.CheckPointDistanceTable(1, 1, 1) = 2.0;
  SectionCalcArgs a = args(position_check_point);
  a.slot = 3;
  a.check_point = 1;
  ASSERT_TRUE(sect_calc_section_quiet(a).ok());
  EXPECT_EQ(a.point, 2);
  EXPECT_DOUBLE_EQ(a.distance_m, 2.0);
  EXPECT_NEAR(m.upper_flange_thickness(1, 1, 3), 0.031, 1e-12);  // 0.029 + 0.2 x 0.010
  EXPECT_NEAR(m.lower_flange_thickness(1, 1, 3), 0.038, 1e-12);
  EXPECT_NEAR(m.web_plate_thickness(1, 1, 1, 3), 0.012, 1e-12);
  EXPECT_NEAR(m.section_web_height(1, 1, 1, 3), 2.300, 1e-12);
  const double area = 0.440 * 0.031 + 0.460 * 0.038 + 2.3 * 0.012;
  EXPECT_NEAR(rt.SectionPointResultSet.area(1, 1, 3, 1), area, 1e-9);
  // Slot 4 (check point 2) is not touched by check point 1.
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(1, 1, 4), 0.0);

  // The section-only design modes take the start plates.
  areas().run_control_area.analysis_mode = -12;
  ASSERT_TRUE(sect_calc_section_quiet(a).ok());
  EXPECT_NEAR(m.upper_flange_thickness(1, 1, 3), 0.029, 1e-12);
  EXPECT_NEAR(rt.SectionPointResultSet.area(1, 1, 3, 1), 0.05784, 1e-9);
}

TEST_F(SectionCalcTest, CheckPointOfASectionWithoutLengthTakesTheStartPlates) {
  section_plates(2, thicker);
  m.section_station(1, 1, 1, 2) = 0.0;  // both ends at one station
  rt.CheckPointNodeTable(1, 1, 1) = 1;
  rt.CheckPointDistanceTable(1, 1, 1) = 0.0;
  SectionCalcArgs a = args(position_check_point);
  a.slot = 3;
  a.check_point = 1;
  ASSERT_TRUE(sect_calc_section_quiet(a).ok());
  EXPECT_NEAR(m.upper_flange_thickness(1, 1, 3), 0.029, 1e-12);
  for (int row = 1; row <= 6; ++row) EXPECT_TRUE(std::isfinite(rt.PositionSteelStressTable(1, 1, 3, row, 1)));
  for (double v : a.min_margins) EXPECT_TRUE(std::isfinite(v));
  EXPECT_NEAR(rt.SectionPointResultSet.inertia(1, 1, 3, 1), 0.0528234, 1e-7);
}

TEST_F(SectionCalcTest, GirderPointAndItsIyOnlyForm) {
  SectionCalcArgs a = args(position_girder_point);
  a.point = 2;
  ASSERT_TRUE(sect_calc_section_quiet(a).ok());
  EXPECT_NEAR(rt.GirderPointResultSet.inertia(1, 2, 1), 0.0528234, 1e-7);
  EXPECT_NEAR(rt.GirderPointResultSet.steel_edges(1, 2, 1, 1, 1), -1.275388, 1e-6);  // top fibre
  EXPECT_NEAR(rt.GirderPointResultSet.steel_edges(1, 2, 1, 2, 1), 1.091612, 1e-6);   // bottom fibre
  EXPECT_NEAR(rt.GirderPointResultSet.steel_edges(1, 2, 2, 1, 1), -1.275388, 1e-6);  // the same at the right side
  EXPECT_NEAR(rt.GirderPointResultSet.steel_edges(1, 2, 2, 2, 1), 1.091612, 1e-6);
  expect_sec4_stresses([&](int row, int c) { return rt.NodeSteelStressTable(1, 2, row, c); });

  // Kind 33 hands back Iy and the fibres and writes no table.
  rt.GirderPointResultSet.inertia(1, 3, 1) = -7;
  SectionCalcArgs b = args(position_girder_point_iy);
  b.point = 3;
  ASSERT_TRUE(sect_calc_section_quiet(b).ok());
  EXPECT_NEAR(b.iy_m4, 0.0528234, 1e-7);
  EXPECT_NEAR(b.fibre_m[0], -1.275388, 1e-6);
  EXPECT_NEAR(b.fibre_m[1], 1.091612, 1e-6);
  EXPECT_DOUBLE_EQ(rt.GirderPointResultSet.inertia(1, 3, 1), -7.0);
  EXPECT_DOUBLE_EQ(rt.NodeSteelStressTable(1, 3, 1, 1), 0.0);
}

TEST_F(SectionCalcTest, SubPanelPositionReturnsItsEdgeStresses) {
  SectionCalcArgs a = args(position_sub_panel);
  a.point = 1;
  a.sub_panel = 2;
  a.side = 1;
  a.distance_m = 1.5;
  ASSERT_TRUE(sect_calc_section_quiet(a).ok());
  EXPECT_NEAR(a.edge_stresses[0], 188.03, 0.01);  // column 1, left web top
  EXPECT_NEAR(a.edge_stresses[2], -158.95, 0.01);  // column 1, left web bottom
  EXPECT_NEAR(a.web_shear_maxima[0], 42.43, 0.01);  // web shear
  EXPECT_NEAR(a.iy_m4, 0.0528234, 1e-7);
  EXPECT_NEAR(a.running_minima[0], -158.95, 0.01);
  expect_sec4_stresses([&](int row, int c) { return rt.SubPanelSteelStressTable(1, 1, 1, 2, row, c); });
}

TEST_F(SectionCalcTest, JointSidesKeepTheirOwnPlates) {
  // The two sides belong to sections 1 and 2 of one grade.
  for (auto* t : {&m.upper_flange_material, &m.lower_flange_material, &m.web_material}) {
    t->resize(1, 2);
    t->fill(FixedText<20>("SM490Y"));
  }
  m.splice_cross_line(1, 1, 1) = 2;
  m.joint_sections(1, 1, 1, 1) = 1;
  m.joint_sections(1, 1, 1, 2) = 2;
  const Plates sides[2] = {sec4, thicker};
  for (int e = 1; e <= 2; ++e) {
    const Plates& p = sides[e - 1];
    m.joint_upper_flange_width(1, 1, e) = p.b_u;
    m.joint_upper_flange_thickness(1, 1, e) = p.t_u;
    m.joint_lower_flange_width(1, 1, e) = p.b_l;
    m.joint_lower_flange_thickness(1, 1, e) = p.t_l;
    m.joint_web_height(1, 1, 1, e) = p.h_w;
    m.joint_web_thickness(1, 1, 1, e) = p.t_w;
  }
  for (int e = 1; e <= 2; ++e) {
    SectionCalcArgs a = args(position_joint_side);
    a.section = 0;
    a.joint = 1;
    a.side = e;
    ASSERT_TRUE(sect_calc_section_quiet(a).ok());
    EXPECT_EQ(a.point, 2);
    EXPECT_EQ(a.section, e);
  }
  EXPECT_NEAR(rt.JointResultSet.area(1, 1, 1, 1), 0.05784, 1e-9);
  EXPECT_NEAR(rt.JointResultSet.area(1, 1, 2, 1), 0.05784 + 0.440 * 0.010, 1e-9);
  EXPECT_NEAR(rt.JointSteelStressTable(1, 1, 1, 1, 1), 192.41, 0.01);
  EXPECT_LT(rt.JointSteelStressTable(1, 1, 2, 1, 1), 192.41 - 1);  // the thicker side carries less
}

TEST_F(SectionCalcTest, JointAllowablesByGradeOrAsComputed) {
  rt.JointAllowableTable.resize(1, 2, 2, 8);
  m.splice_cross_line(1, 1, 1) = 2;
  m.joint_sections(1, 1, 1, 1) = 1;
  // A slender lower flange (460 x 10) in compression: its computed allowable lies below the
  // tension allowable of its grade.
  m.joint_upper_flange_width(1, 1, 1) = 0.440;
  m.joint_upper_flange_thickness(1, 1, 1) = 0.029;
  m.joint_lower_flange_width(1, 1, 1) = 0.460;
  m.joint_lower_flange_thickness(1, 1, 1) = 0.010;
  m.joint_web_height(1, 1, 1, 1) = 2.3;
  m.joint_web_thickness(1, 1, 1, 1) = 0.012;
  for (const char* setting : {"上限値_上限値", "上限値_計算値"}) {
    areas().splice_condition_area.type_flg_allowable_stress = utf8_to_cp932(setting);
    SectionCalcArgs a = args(position_joint_side);
    a.joint = 1;
    a.side = 1;
    ASSERT_TRUE(sect_calc_section_quiet(a).ok());
    for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(rt.JointAllowableTable(1, 1, 1, i), 210.0) << setting;
    const double lower = rt.JointAllowableTable(1, 1, 1, 5);
    if (std::string(setting) == "上限値_上限値") {
      EXPECT_DOUBLE_EQ(lower, 210.0);
    } else {
      EXPECT_LT(lower, 200.0);
      EXPECT_GT(lower, 0.0);
    }
  }
}

TEST_F(SectionCalcTest, ReportPagesOfAPlateGirderAreAnUnbuiltStage) {
  SectionCalcArgs a = args(position_section_end);
  a.report_unit = 12;
  a.report_switches[0] = true;
  const SectionSizingOutcome o = sect_calc_section_report(a);
  EXPECT_EQ(o.status, 5);
  EXPECT_NE(o.reason.find("rtf_write_girder_section_report"), std::string::npos);
  a.report_switches[0] = false;  // no page asked for: the values alone
  EXPECT_TRUE(sect_calc_section_report(a).ok());
}

TEST_F(SectionCalcTest, AllowablesOnlyAtBothEnds) {
  section_plates(2, {0.440, 0.0445, 0.460, 0.038, 2.3, 0.012});  // 44.5 mm rounds to 45 mm
  std::array<double, 6> tension{}, compression{};
  ASSERT_TRUE(sect_calc_section_pair(1, 1, tension, compression).ok());
  EXPECT_DOUBLE_EQ(tension[0], 210.0);  // SM490Y up to 40 mm
  EXPECT_LT(tension[1], 210.0);         // 45 mm lies in the next band
  EXPECT_DOUBLE_EQ(tension[3], 210.0);
  EXPECT_DOUBLE_EQ(tension[4], 210.0);
  for (double v : compression) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(SectionCalcTest, AllowablesTakeTheThicknessToTheNearestMillimetre) {
  // SM490Y: 210 N/mm2 up to 40 mm, 195 above; the end-2 thickness of both flanges is varied.
  struct Case {
    double t_m, tension;
  };
  for (const Case& c : {Case{0.0395, 210}, Case{0.04046, 210}, Case{0.0405, 195}, Case{0.0415, 195}}) {
    section_plates(2, {0.440, c.t_m, 0.460, c.t_m, 2.3, 0.012});
    std::array<double, 6> tension{}, compression{};
    ASSERT_TRUE(sect_calc_section_pair(1, 1, tension, compression).ok());
    EXPECT_DOUBLE_EQ(tension[1], c.tension) << c.t_m;  // upper flange, end 2
    EXPECT_DOUBLE_EQ(tension[4], c.tension) << c.t_m;  // lower flange, end 2
    EXPECT_DOUBLE_EQ(tension[0], 210.0) << c.t_m;      // end 1 keeps its 29 mm
  }
}

TEST_F(SectionCalcTest, WebMinimumCountsAtMostTwoRows) {
  // 2300 mm of SM490Y web: 2300 / 123, / 209, / 294 for 0, 1, 2 rows; a third row counts as
  // two. The rows are the larger of the position's two edge entries.
  struct Case {
    int upper_rows, lower_rows, t_mm;
  };
  for (const Case& c : {Case{0, 0, 19}, Case{1, 0, 12}, Case{0, 2, 8}, Case{2, 1, 8}, Case{3, 0, 8}, Case{1, 3, 8}}) {
    m.hstiff_rows(1, 1, 1, 1, 1) = c.upper_rows;
    m.hstiff_rows(1, 1, 1, 1, 2) = c.lower_rows;
    SectionCalcArgs a = args(position_section_end);
    a.slot = 1;
    ASSERT_TRUE(sect_calc_section_quiet(a).ok());
    for (int w = 1; w <= 2; ++w)
      EXPECT_EQ(rt.RequiredWebThicknessTable(1, 1, 1, w), c.t_mm) << c.upper_rows << "/" << c.lower_rows << " web " << w;
  }
}

// A box girder on the same points: flanges 2000 x 20 between the webs (fully effective, no
// outstands, no ribs), webs 12 mm, 1500 mm over the outer faces of the flanges, SM490Y. By
// hand: A = 2 x 40000 + 2 x 1460 x 12 = 115040 mm2 on the mid-depth axis;
// Iy = 2 x 40000 x 740^2 + 2 x 12 x 1460^3 / 12 + 2 x 2000 x 20^3 / 12 = 5.003504e10 mm4;
// M = -7969 kN m gives -/+ 7969e6 x 750 / Iy = 119.45 N/mm2 at the outer faces.
class BoxSectionCalcTest : public SectionCalcTest {
 protected:
  void SetUp() override {
    SectionCalcTest::SetUp();
    m.girder_section_code(1) = 2;
    m.girder_height.resize(1, 3);
    m.girder_point_station.resize(1, 3);
    for (int p = 1; p <= 3; ++p) {
      m.girder_height(1, p) = 1.5;
      m.girder_point_station(1, p) = 5.0 * (p - 1);
    }
    for (int slot = 1; slot <= 2; ++slot) section_plates(slot, {2.0, 0.020, 2.0, 0.020, 1.46, 0.012});
    for (int p = 1; p <= 3; ++p)
      for (int v = 1; v <= 4; ++v)
        for (int w = 1; w <= 2; ++w) {
          m.stiffener_upper_flange_thickness(1, p, v, w) = m.stiffener_lower_flange_thickness(1, p, v, w) = 0.020;
          m.stiffener_web_thickness(1, p, v, w) = 0.012;
        }
    using testing::allocate_work_array;
    allocate_work_array(168, WorkElement::real, {1, 3, 2}, 2000.0);   // web spacing, mm
    allocate_work_array(169, WorkElement::real, {1, 3, 2}, 1000.0);   // apex to left web, mm
    allocate_work_array(163, WorkElement::real, {1, 3, 4});           // no outstands
    allocate_work_array(164, WorkElement::real, {1, 3, 4});           // no cross fall
    allocate_work_array(170, WorkElement::real, {1, 3, 2, 2}, 1.0);   // effective from each web, m
    allocate_work_array(171, WorkElement::real, {1, 3, 2});
    areas().run_control_area.box_compression_u_flg = "局部"_sj;
  }
};

TEST_F(BoxSectionCalcTest, BoxPositionsComputeTheHandSectionAndItsStresses) {
  const double area_m2 = 115040e-6, iy_m4 = 5.003504e10 * 1e-12, sigma = 7969e6 * 750 / 5.003504e10;
  for (std::int32_t kind : {position_section_end, position_check_point, position_girder_point, position_sub_panel}) {
    SectionCalcArgs a = args(kind);
    a.slot = kind == position_check_point ? 3 : 1;
    a.check_point = 1;
    a.point = kind == position_sub_panel ? 1 : 2;
    a.sub_panel = 1;
    a.distance_m = 2.0;
    rt.CheckPointNodeTable(1, 1, 1) = 1;
    rt.CheckPointDistanceTable(1, 1, 1) = 2.0;
    const SectionSizingOutcome o = sect_calc_section_quiet(a);
    ASSERT_TRUE(o.ok()) << kind << " " << o.reason;
    const auto& set = rt.SectionPointResultSet;
    if (kind == position_girder_point) {
      const auto& node = rt.GirderPointResultSet;
      EXPECT_NEAR(node.area(1, 2, 1), area_m2, area_m2 * 1e-3) << kind;
      EXPECT_NEAR(node.inertia(1, 2, 1), iy_m4, iy_m4 * 2e-3) << kind;
      EXPECT_NEAR(node.axis(1, 2, 1), 0.0, 1e-9) << kind;
      // Outer faces of the flanges, case Max: the upper in tension (the tables' sign).
      EXPECT_NEAR(std::fabs(rt.NodeSteelStressTable(1, 2, 1, 1)), sigma, sigma * 3e-3);
      EXPECT_NEAR(std::fabs(rt.NodeSteelStressTable(1, 2, 2, 1)), sigma, sigma * 3e-3);
    } else if (kind == position_sub_panel) {
      EXPECT_NEAR(a.iy_m4, iy_m4, iy_m4 * 2e-3);
    } else {
      const std::int32_t slot = a.slot;
      EXPECT_NEAR(set.area(1, 1, slot, 1), area_m2, area_m2 * 1e-3) << kind;
      EXPECT_NEAR(set.inertia(1, 1, slot, 1), iy_m4, iy_m4 * 2e-3) << kind;
      // Case Max: one flange in tension, the other a compressed 2000 x 20 plate between the webs.
      double t = 0, plate = 0;
      materials::mat_allowable_axial_tension("SM490Y", 20, t);
      materials::mat_allowable_compression_plate("SM490Y", 20, plate, 2000.0, 1.0);
      const double u = rt.PositionCaseAllowableTable(1, 1, slot, 1, 1), l = rt.PositionCaseAllowableTable(1, 1, slot, 2, 1);
      EXPECT_NEAR(std::min(u, l), plate, 1e-9) << kind;
      EXPECT_NEAR(std::max(u, l), t, 1e-9) << kind;
    }
    EXPECT_EQ(a.point, kind == position_sub_panel ? 1 : kind == position_check_point ? 1 : kind == position_section_end ? 1 : 2);
  }
}

// A check point under hogging in case Max and a larger sagging in case Min: the governing column
// of a flange can be either, so both columns of the place tables must hold what the margins were
// formed from (a column left at 0 was listed as the governing stress of a pier section).
TEST_F(BoxSectionCalcTest, CheckPointStoresBothForceCasesAsItsMarginsUseThem) {
  const double iy = 5.003504e10;
  rt.CheckPointNodeTable(1, 1, 1) = 1;
  rt.CheckPointDistanceTable(1, 1, 1) = 2.0;
  SectionCalcArgs a = args(position_check_point);
  a.slot = 3;
  a.check_point = 1;
  a.forces[1] = {0, 0, 1171, 0, 12000, 0};
  ASSERT_TRUE(sect_calc_section_quiet(a).ok());
  const double max_case = 7969e6 * 750 / iy, min_case = 12000e6 * 750 / iy;
  for (int c = 1; c <= 2; ++c) {
    const double expected = c == 1 ? max_case : min_case;
    for (int grp = 1; grp <= 2; ++grp) {
      const double sigma = rt.PositionSteelStressTable(1, 1, 3, grp, c);
      const double allowable = rt.PositionCaseAllowableTable(1, 1, 3, grp, c);
      EXPECT_NEAR(std::fabs(sigma), expected, expected * 3e-3) << grp << "/" << c;
      EXPECT_NEAR(a.min_margins[static_cast<std::size_t>(2 * (c - 1) + grp - 1)], allowable - std::fabs(sigma), 1e-9)
          << grp << "/" << c;
    }
    // The two cases bend the box the opposite ways.
    EXPECT_LT(rt.PositionSteelStressTable(1, 1, 3, 1, 1) * rt.PositionSteelStressTable(1, 1, 3, 1, 2), 0.0);
  }
}

// A 2 % cross fall of the upper flange over the 1000 mm from the apex to each web: the cross-fall
// differences (+20 mm to the left web, -20 mm to the right) reach the section, so the left web is
// 40 mm shorter than the right one, as the listed web heights of the section tables have it.
TEST_F(BoxSectionCalcTest, CrossFallDifferencesShortenOneWebAndLengthenTheOther) {
  WorkArray& fall = areas().work_array_area(164);
  for (int p = 1; p <= 3; ++p) fall.real(1, p, 1) = 0.020, fall.real(1, p, 2) = -0.020;
  SectionCalcArgs a = args(position_girder_point);
  a.point = 2;
  ASSERT_TRUE(sect_calc_section_quiet(a).ok());
  // The fibres lie on the sloped plate (1000 mm x sin of the 2 % slope, 19.996 mm): 0.01 mm.
  const auto& e = rt.GirderPointResultSet.steel_edges;  // (g, n, web, 1 upper / 2 lower, 1), m
  EXPECT_NEAR(e(1, 2, 1, 2, 1) - e(1, 2, 1, 1, 1), 1.480, 1e-5);  // 1500 mm at the apex
  EXPECT_NEAR(e(1, 2, 2, 2, 1) - e(1, 2, 2, 1, 1), 1.520, 1e-5);
  EXPECT_NEAR(e(1, 2, 1, 2, 1), e(1, 2, 2, 2, 1), 1e-9);           // the lower flange stays level
}

TEST_F(BoxSectionCalcTest, BoxFlangeAllowablesByGradeThicknessAndWebSpacing) {
  std::array<double, 6> tension{}, compression{};
  ASSERT_TRUE(sect_calc_section_pair(1, 1, tension, compression).ok());
  double t = 0, plate = 0, full = 0;
  materials::mat_allowable_axial_tension("SM490Y", 20, t);
  materials::mat_allowable_compression_plate("SM490Y", 20, plate, 2000.0, 1.0);
  materials::mat_allowable_bending_stress("SM490Y", 20, full);
  for (std::size_t k : {0u, 1u, 3u, 4u}) {
    EXPECT_DOUBLE_EQ(tension[k], t) << k;
    EXPECT_DOUBLE_EQ(compression[k], plate) << k;
  }
  // A 2000 mm plate between the webs buckles well below the tension allowable.
  EXPECT_LT(plate, t);
  areas().run_control_area.box_compression_u_flg = "全強"_sj;
  ASSERT_TRUE(sect_calc_section_pair(1, 1, tension, compression).ok());
  EXPECT_DOUBLE_EQ(compression[0], full);
  EXPECT_DOUBLE_EQ(compression[3], plate);  // the lower flange keeps the plate rule
}

// The first check point of a box section, 2 m into the 10 m section (factor 0.2 of the plates)
// and 2 m past point 1 (factor 0.4 of the per-point dimensions towards point 2), keeps its plates
// in slot 3. By hand: H = 1500 + 0.4 x 100 = 1540 mm; cross levels upper 24 / -16 mm, lower
// 5 / 4 mm; t_u = 20 + 0.2 x 10 = 22 mm, t_l = 20 mm; left web 1540 - 24 - 5 = 1511 mm and right
// web 1540 + 16 - 4 = 1552 mm, less the flanges the height includes; upper flange
// 2040 + 120 + 120 = 2280 mm, lower 1800 + 80 + 98 = 1978 mm.
TEST_F(BoxSectionCalcTest, FirstCheckPointKeepsItsWebHeightsAndFlangeWidthsInSlotThree) {
  areas().run_control_area.yes_draw_z_dir_curve = 0;
  m.girder_height(1, 2) = 1.6;
  m.upper_flange_thickness(1, 1, 2) = 0.030;
  m.web_plate_thickness(1, 1, 2, 2) = 0.016;
  auto real = [](int n, auto... i) -> double& { return areas().work_array_area(n).real(i...); };
  const double falls[2][4] = {{0.020, -0.020, 0.005, 0.0}, {0.030, -0.010, 0.005, 0.010}};
  const double outstands[2][4] = {{100, 120, 80, 90}, {150, 120, 80, 110}};
  for (int p = 1; p <= 2; ++p)
    for (int i = 1; i <= 4; ++i) {
      real(164, 1, p, i) = falls[p - 1][i - 1];
      real(163, 1, p, i) = outstands[p - 1][i - 1];
    }
  real(168, 1, 2, 1) = 2100.0;
  real(168, 1, 1, 2) = real(168, 1, 2, 2) = 1800.0;
  rt.CheckPointNodeTable(1, 1, 1) = rt.CheckPointNodeTable(1, 1, 2) = 1;
  rt.CheckPointDistanceTable(1, 1, 1) = rt.CheckPointDistanceTable(1, 1, 2) = 2.0;
  struct Case {
    bool upper_in, lower_in;
    double left_m, right_m;
  };
  for (const Case& c : {Case{true, true, 1.469, 1.510}, Case{false, true, 1.491, 1.532}, Case{false, false, 1.511, 1.552}}) {
    m.upper_flange_in_height = c.upper_in;
    m.lower_flange_in_height = c.lower_in;
    for (int w = 1; w <= 2; ++w) m.section_web_height(1, 1, w, 3) = -1.0;
    m.upper_flange_width(1, 1, 3) = m.lower_flange_width(1, 1, 3) = -1.0;
    // Check point 2 leaves slot 3 alone; check point 1 writes it.
    for (std::int32_t j : {2, 1}) {
      SectionCalcArgs a = args(position_check_point);
      a.slot = 3;
      a.check_point = j;
      ASSERT_TRUE(sect_calc_section_quiet(a).ok()) << j;
      if (j == 2) {
        EXPECT_EQ(m.section_web_height(1, 1, 1, 3), -1.0);
        EXPECT_EQ(m.upper_flange_width(1, 1, 3), -1.0);
      }
    }
    EXPECT_NEAR(m.section_web_height(1, 1, 1, 3), c.left_m, 1e-9) << c.upper_in << c.lower_in;
    EXPECT_NEAR(m.section_web_height(1, 1, 2, 3), c.right_m, 1e-9) << c.upper_in << c.lower_in;
    EXPECT_NEAR(m.upper_flange_width(1, 1, 3), 2.280, 1e-9);
    EXPECT_NEAR(m.lower_flange_width(1, 1, 3), 1.978, 1e-9);
    EXPECT_NEAR(m.upper_flange_thickness(1, 1, 3), 0.022, 1e-12);
    EXPECT_NEAR(m.lower_flange_thickness(1, 1, 3), 0.020, 1e-12);
    EXPECT_NEAR(m.web_plate_thickness(1, 1, 1, 3), 0.012, 1e-12);
    EXPECT_NEAR(m.web_plate_thickness(1, 1, 2, 3), 0.0128, 1e-12);
  }
}

// The part of each web's thickness on its outstanding side (webs 12 and 16 mm at point 2) by the
// girder's web reference word and distance: centred half the thickness, "IN" the thickness less
// the distance, "OUT" the distance; a girder without a word has centred webs.
TEST_F(BoxSectionCalcTest, WebOffsetsByTheWebReferenceWordOfEachWeb) {
  for (int v = 1; v <= 4; ++v) m.stiffener_web_thickness(1, 2, v, 2) = 0.016;
  struct Case {
    const char *word1, *word2;
    double distance1, distance2, offset1, offset2;
  };
  const Case cases[] = {
      {nullptr, nullptr, 0, 0, 6, 8},        {"CENTER", "CENTER", 3, 3, 6, 8}, {"IN", "IN", 3, 5, 9, 11},
      {"OUT", "OUT", 3, 5, 3, 5},            {"IN", "OUT", 4, 5, 8, 5},        {"", "", 3, 3, 6, 8},
  };
  for (const Case& c : cases) {
    m.web_position_code = {};
    m.web_position_distance = {};
    if (c.word1) {
      m.web_position_code.resize(1, 2);
      m.web_position_distance.resize(1, 2);
      m.web_position_code(1, 1) = c.word1;
      m.web_position_code(1, 2) = c.word2;
      m.web_position_distance(1, 1) = c.distance1;
      m.web_position_distance(1, 2) = c.distance2;
    }
    SectionCalcArgs a = args(position_girder_point);
    a.point = 2;
    BoxSectionMakeUp mu;
    BoxSectionCheckInputs checks;
    int ribs = 0;
    ASSERT_TRUE(stress_detail::box_section_make_up(a, mu, checks, ribs).ok());
    const std::string what = c.word1 ? std::string(c.word1) + "/" + c.word2 : "none";
    EXPECT_DOUBLE_EQ(mu.left_web_thickness_mm, 12.0) << what;
    EXPECT_DOUBLE_EQ(mu.right_web_thickness_mm, 16.0) << what;
    EXPECT_DOUBLE_EQ(checks.web_offsets_mm[0], c.offset1) << what;
    EXPECT_DOUBLE_EQ(checks.web_offsets_mm[1], c.offset2) << what;
  }
}

TEST_F(SectionCalcTest, PlatesWithoutAreaAreReportedNotDividedBy) {
  section_plates(1, {0, 0, 0, 0, 0, 0});
  SectionCalcArgs a = args(position_section_end);
  const SectionSizingOutcome o = sect_calc_section_quiet(a);
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.reason.find("section 1"), std::string::npos);
}

TEST(ISectionKernel, AxialStressAddsToEveryPointUnlessIgnored) {
  // The hand-calculated section with N = +1000 kN (Max) and -500 kN (Min, no moment):
  // N / A = 1000e3 / 57840 = 17.289 N/mm2 and -8.645 N/mm2.
  const stress_detail::IPlates plates{sec4.b_u, sec4.t_u, sec4.b_l, sec4.t_l, sec4.h_w, sec4.t_w};
  const FixedText<20> grade("SM490Y");
  const std::array<SectionForces, 2> forces{SectionForces{1000, 0, 1171, 0, -7969, 0}, SectionForces{-500, 0, 1171, 0, 0, 0}};
  stress_detail::IAllowables al;
  al.tension = {210, 210};
  al.compression = {150, 140};
  al.web_tension = {200, 200};
  al.tau_a = 120;
  const double n1 = 1000e3 / 57840, n2 = -500e3 / 57840;
  for (bool ignore : {false, true}) {
    BoxSectionResults r;
    ASSERT_EQ(stress_detail::i_section_kernel(plates, grade, grade, grade, forces, ignore, al, 1, 0, r), 0);
    const double a1 = ignore ? 0 : n1, a2 = ignore ? 0 : n2;
    EXPECT_NEAR(r.sum_sigma(3, 1), 192.41 + a1, 0.01) << ignore;
    EXPECT_NEAR(r.sum_sigma(10, 1), -164.68 + a1, 0.01) << ignore;
    EXPECT_NEAR(r.sum_sigma(15, 1), 188.03 + a1, 0.01) << ignore;
    EXPECT_NEAR(r.sum_sigma(3, 2), a2, 1e-9) << ignore;
    EXPECT_NEAR(r.sum_sigma(20, 2), a2, 1e-9) << ignore;
    // Flange record per column: bending at points 3, 10, 5, 12, then the axial stress.
    const std::array<double, 10> record{192.41, -164.68, 192.41, -164.68, a1, 0, 0, 0, 0, a2};
    for (std::size_t i = 0; i < 10; ++i) EXPECT_NEAR(r.flange_stress_record[i], record[i], 0.01) << ignore << " entry " << i;
    // Allowables: the web's at all its points; a flange its compression allowable where its
    // stress is compressive (under Min only the axial -8.6 N/mm2, unless ignored).
    for (int c = 1; c <= 2; ++c)
      for (int k = 15; k <= 20; ++k) EXPECT_DOUBLE_EQ(r.sigma_a(k, c), 200.0) << k << "/" << c;
    EXPECT_DOUBLE_EQ(r.sigma_a(3, 1), 210.0);
    EXPECT_DOUBLE_EQ(r.sigma_a(10, 1), 140.0);
    EXPECT_DOUBLE_EQ(r.sigma_a(3, 2), ignore ? 210.0 : 150.0);
    EXPECT_DOUBLE_EQ(r.sigma_a(10, 2), ignore ? 210.0 : 140.0);
  }
}

TEST(SectionCalcFactor, LengthFactorOfEmptyAndOrdinaryLengths) {
  struct Case {
    double d, l, f;
  };
  for (const Case& c : {Case{2, 10, 0.2}, Case{0, 0, 0}, Case{3, 0, 0}, Case{3, -1, 0}, Case{5, 1e-12, 0},
                        Case{10, 10, 1}}) {
    EXPECT_DOUBLE_EQ(stress_detail::length_factor(c.d, c.l), c.f) << c.d << " / " << c.l;
  }
}

}  // namespace
}  // namespace kavo::section
