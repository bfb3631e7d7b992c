// The section summary over the design tables: rows and their forces and checks, resisting
// moments with the plate girder's allowables, the .SEC block, and the modes not built yet. The
// numbers are those of the sample's G1 SEC4 (upper 440 x 29, lower 460 x 38, web 2300 x 12,
// SM490Y) under M = -7969 kN m, S = 1171 kN, worked by hand here.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "design_test_folder.hpp"
#include "drv_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/check_positions.hpp"
#include "kavo/units.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section {
namespace {

// Hand section values of the I-section: y positive downwards from the neutral axis, m.
struct ISection {
  double A = 0, e = 0, Iy = 0, y_top = 0, y_bot = 0;
  ISection(double bu, double tu, double bl, double tl, double h, double tw) {
    const double au = bu * tu, al = bl * tl, aw = h * tw;
    const double du = -(h / 2 + tu / 2), dl = h / 2 + tl / 2;  // from mid-web
    A = au + al + aw;
    e = (au * du + al * dl) / A;
    Iy = bu * tu * tu * tu / 12 + au * (du - e) * (du - e) + bl * tl * tl * tl / 12 + al * (dl - e) * (dl - e) +
         tw * h * h * h / 12 + aw * e * e;
    y_top = -h / 2 - tu - e;
    y_bot = h / 2 + tl - e;
  }
  double sigma(double moment_knm, double y) const { return moment_knm * y / Iy * 0.001; }
};

const ISection sec4(0.44, 0.029, 0.46, 0.038, 2.3, 0.012);

// Girder G1 over C1..C3, one section SEC4 from C1 to C3 with the plates of the sample's G1 SEC4
// at both ends. Design tables sized for it; values are set by each test.
class CheckSummaryTest : public ::testing::Test {
 protected:
  testing::TestFolder folder_{"kavo_sec_summary"};
  AreasGuard guard_;
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  SectionResultArea& r = a.section_result_area;
  CheckPositionTableArea& t = a.check_position_table_area;

  CheckSummaryTest() {
    platform::HeadlessOptions o;
    o.program_name = "summary-test";
    runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
    auto& grid = a.girder_grid_area;
    grid.main_girder_count = 1;
    grid.cross_line_count = 3;
    grid.main_girder_names.resize(1);
    grid.main_girder_names(1) = "G1";
    grid.cross_line_names.resize(3);
    for (int k = 1; k <= 3; ++k) grid.cross_line_names(k) = "C" + std::to_string(k);
    m.first_cross_line.resize(1);
    m.first_cross_line(1) = 1;
    m.panel_count.resize(1);
    m.panel_count(1) = 2;
    m.limit_value_mark.resize(1);
    m.girder_section_code.resize(1);
    m.girder_section_code(1) = 1;
    m.curved_girder_flag.resize(1);
    m.section_count.resize(1);
    m.section_count(1) = 1;
    m.section_names.resize(1, 1);
    m.section_names(1, 1) = "SEC4";
    m.girder_point_station.resize(1, 3);
    for (int k = 1; k <= 3; ++k) m.girder_point_station(1, k) = 10.0 * (k - 1);
    m.section_cross_line.resize(1, 1, 2);
    m.section_cross_line(1, 1, 1) = 1;
    m.section_cross_line(1, 1, 2) = 3;
    m.section_offset.resize(1, 1, 2);
    m.section_station.resize(1, 1, 2, 2);
    m.section_station(1, 1, 1, 2) = 20.0;
    m.upper_flange_width.resize(1, 1, 4);
    m.upper_flange_thickness.resize(1, 1, 4);
    m.lower_flange_width.resize(1, 1, 4);
    m.lower_flange_thickness.resize(1, 1, 4);
    m.section_web_height.resize(1, 1, 2, 4);
    m.web_plate_thickness.resize(1, 1, 2, 4);
    for (int slot = 1; slot <= 4; ++slot) {
      m.upper_flange_width(1, 1, slot) = 0.44;
      m.upper_flange_thickness(1, 1, slot) = 0.029;
      m.lower_flange_width(1, 1, slot) = 0.46;
      m.lower_flange_thickness(1, 1, slot) = 0.038;
      m.section_web_height(1, 1, 1, slot) = 2.3;
      m.web_plate_thickness(1, 1, 1, slot) = 0.012;
    }
    for (auto* grade : {&m.upper_flange_material, &m.lower_flange_material, &m.web_material}) {
      grade->resize(1, 1);
      (*grade)(1, 1) = "SM490Y";
    }
    m.plate_decision_text.resize(1, 1, 4);
    m.plate_decision_text(1, 1, 1) = FixedText<256>("固定_応力"_sj);
    m.plate_decision_text(1, 1, 2) = FixedText<256>("応力"_sj);
    m.flange_fixed_distance.resize(1, 3, 2, 4);
    m.flange_fixed_distance.fill(5.0);
    a.run_control_area.compression_u_flg = "全強"_sj;

    r.BoundaryForceTable.resize(1, 2, 4, 6);
    r.CheckPointForceTable.resize(1, 2, 8, 6);
    r.CheckPointDistanceTable.resize(1, 1, 2);
    r.PositionSteelStressTable.resize(1, 1, 3, 6, 4);
    r.PositionCaseAllowableTable.resize(1, 1, 3, 2, 4);
    r.PositionShearStressTable.resize(1, 1, 3, 2, 4);
    r.PositionShearAllowableTable.resize(1, 1, 3, 2, 2);
    r.PositionCaseCombinedTable.resize(1, 1, 3, 4, 4);
    r.SectionPanelCheckTable.resize(1, 1, 3, 2);
    r.FlangeGoverningPlaceTable.resize(1, 1, 2);
    r.FlangeGoverningSetTable.resize(1, 1, 2);
    r.WebShearPlaceTable.resize(1, 1, 2);
    r.WebShearSetTable.resize(1, 1, 2);
    r.WebCombinedPlaceTable.resize(1, 1, 2, 2);
    r.WebCombinedSetTable.resize(1, 1, 2, 2);
    r.FlangeMinimumThicknessTable.resize(1, 1, 2, 2);
    r.RequiredWebThicknessTable.resize(1, 1, 2, 2);
    auto& set = r.SectionPointResultSet;
    set.inertia.resize(1, 1, 4, 2);
    set.steel_edges.resize(1, 1, 4, 4, 2);
    for (int slot = 1; slot <= 4; ++slot) {
      set.inertia(1, 1, slot, 1) = sec4.Iy;
      set.steel_edges(1, 1, slot, 1, 1) = sec4.y_top;
      set.steel_edges(1, 1, slot, 2, 1) = sec4.y_bot;
    }
    for (int end = 1; end <= 2; ++end) {
      r.FlangeMinimumThicknessTable(1, 1, end, 1) = 14;  // ceil((440 - 12) / 32)
      r.FlangeMinimumThicknessTable(1, 1, end, 2) = 14;
      r.RequiredWebThicknessTable(1, 1, end, 1) = 12;    // 2300 / 209, one stiffener row
    }
  }
  ~CheckSummaryTest() override { runtime_->units().close_all(); }

  int run(std::int32_t mode, std::int32_t listing = 0, std::int32_t line = 0) {
    std::int32_t joint = 0, kind = 1, g = 1, s = 1;
    return sect_check_position_summary(mode, joint, line, kind, g, s, listing);
  }

  // The panel-point tables of the girder's three points, and its two panels' sub-panel checks
  // and stiffener counts.
  void size_panel_point_tables() {
    r.NodeSteelStressTable.resize(1, 3, 6, 4);
    r.NodeCaseAllowableTable.resize(1, 3, 2, 4);
    r.NodeShearStressTable.resize(1, 3, 2, 4);
    r.NodeShearAllowableTable.resize(1, 3, 2, 2);
    r.NodeCaseCombinedTable.resize(1, 3, 4, 4);
    r.SubPanelCheckTable.resize(1, 2, 8, 2);
    m.vstiff_count.resize(1, 2, 2);
  }

  // The girder made composite: 18 stress components (15..18 the safety case), the temperature
  // difference taken, and the position stress tables sized to them.
  void make_composite(std::int32_t load_cases) {
    auto& d = a.design_driver_area;
    d.girder_type_code = d.girder_type_codes[2];
    auto& k = a.design_counts_area;
    k.temperature_case_code = 3;
    k.stress_component_count = 18;
    k.first_extra_component = 15;
    k.load_case_count = load_cases;
    r.PositionSteelStressTable.resize(1, 1, 3, 6, 18);
    r.PositionConcreteStressTable.resize(1, 1, 3, 2, 18);
    r.PositionRebarStressTable.resize(1, 1, 3, 2, 18);
    r.PositionShearStressTable.resize(1, 1, 3, 2, 18);
  }

  // Allowables of the plates by the highway bridge code tables, N/mm2: tension of the upper and
  // lower flange, the upper flange in full bending strength ("全強"), and the lower flange
  // under compression, the smaller of lateral buckling over 5 m and its outstanding half.
  struct Allowables {
    double tension_u = 0, tension_l = 0, compression_u = 0, compression_l = 0;
  };
  static Allowables code_allowables() {
    Allowables v;
    materials::mat_allowable_axial_tension("SM490Y", 29, v.tension_u);
    materials::mat_allowable_axial_tension("SM490Y", 38, v.tension_l);
    materials::mat_allowable_bending_stress("SM490Y", 29, v.compression_u);
    double lateral = 0, local = 0, lo = 0, hi = 0;
    materials::mat_allowable_bending_compression("SM490Y", 38, lateral, 2300 * 12, 460 * 38, 460, 5000);
    materials::mat_allowable_outstanding_plate("SM490Y", 38, local, (460 - 12) * 0.5, lo, hi);
    v.compression_l = std::min(lateral, local);
    return v;
  }
};

TEST_F(CheckSummaryTest, HandSectionOfTheSampleMatchesTheWorkedNumbers) {
  EXPECT_NEAR(sec4.A, 0.05784, 1e-8);
  EXPECT_NEAR(sec4.e, 0.096388, 1e-6);
  EXPECT_NEAR(sec4.Iy, 0.0528234, 1e-7);
  EXPECT_NEAR(sec4.y_top, -1.275388, 1e-6);
  EXPECT_NEAR(sec4.y_bot, 1.091612, 1e-6);
  EXPECT_NEAR(sec4.sigma(-7969, sec4.y_top), 192.41, 0.005);
  EXPECT_NEAR(sec4.sigma(-7969, sec4.y_bot), -164.68, 0.005);
}

// Both flanges, the upper edge and the web all decided at the section end under the minimum
// case: one row at the end, the forces negated from the boundary table, the stresses as the
// design stored them, resisting moments from the code's allowables.
TEST_F(CheckSummaryTest, SectionEndRowOfTheSampleAndItsResistingMoments) {
  const double M = -7969, S = 1171;
  const Allowables al = code_allowables();
  ASSERT_EQ(al.compression_u, 210.0);  // SM490Y up to 40 mm
  ASSERT_EQ(al.tension_u, 210.0);
  // Force tables hold the forces with reversed sign: column 2 (minimum) at boundary 2 is the
  // worked pair, column 1 a smaller maximum-case pair.
  r.BoundaryForceTable(1, 2, 2, 5) = -M;
  r.BoundaryForceTable(1, 2, 2, 3) = -S;
  r.BoundaryForceTable(1, 2, 1, 5) = -2000.0;
  r.BoundaryForceTable(1, 2, 1, 3) = -300.0;
  const double sigma[4] = {sec4.sigma(M, sec4.y_top), sec4.sigma(M, sec4.y_bot), sec4.sigma(M, sec4.y_top + 0.029),
                           sec4.sigma(M, sec4.y_bot - 0.038)};
  const double tau = S / (2.3 * 0.012) * 0.001;
  const double combined = std::pow(sigma[2] / 210.0, 2) + std::pow(tau / 120.0, 2);
  EXPECT_NEAR(sigma[2], 188.03, 0.005);
  EXPECT_NEAR(tau, 42.43, 0.005);
  EXPECT_NEAR(combined, 0.9267, 0.00005);
  for (int i = 1; i <= 4; ++i) r.PositionSteelStressTable(1, 1, 2, i, 2) = sigma[i - 1];
  r.PositionCaseAllowableTable(1, 1, 2, 1, 2) = al.tension_u;
  r.PositionCaseAllowableTable(1, 1, 2, 2, 2) = al.compression_l;
  r.PositionShearStressTable(1, 1, 2, 1, 1) = 10.0;
  r.PositionShearStressTable(1, 1, 2, 1, 2) = tau;
  r.PositionShearAllowableTable(1, 1, 2, 1, 1) = 120.0;
  r.PositionCaseCombinedTable(1, 1, 2, 1, 2) = combined;
  r.PositionCaseCombinedTable(1, 1, 2, 2, 2) = 0.5;
  r.SectionPanelCheckTable(1, 1, 2, 1) = 0.618;
  for (int f = 1; f <= 2; ++f) {
    r.FlangeGoverningPlaceTable(1, 1, f) = -2;
    r.FlangeGoverningSetTable(1, 1, f) = 2;
  }
  r.WebCombinedPlaceTable(1, 1, 1, 1) = -2;
  r.WebCombinedSetTable(1, 1, 1, 1) = 2;
  r.WebShearPlaceTable(1, 1, 1) = -2;
  r.WebShearSetTable(1, 1, 1) = 2;

  const std::string sec_path = path_text(folder_ / "RUN.SEC");
  ASSERT_EQ(runtime_->units().open(1002, sec_path, OpenMode::write), IoStatus::ok);
  ASSERT_EQ(run(1, 1), 0);
  runtime_->units().close(1002);

  ASSERT_EQ(t.CheckRowCount, 1);
  EXPECT_EQ(t.mode_title, "断面決定位置の断面計算"_sj);
  EXPECT_EQ(t.RowSlot[1], 2);
  EXPECT_EQ(t.RowCase[1], 2);
  EXPECT_EQ(t.RowPositionName[1], "断面右端位置"_sj);
  EXPECT_EQ(t.RowItems[1], "上下FLG応力,上縁合成応力,せん断応力"_sj);
  EXPECT_EQ(t.RowUpperCode[1], 2);
  EXPECT_EQ(t.RowLowerCode[1], 2);
  EXPECT_EQ(t.PositionRef[2][2], 1);
  EXPECT_EQ(t.PositionRef[1][2], 0);
  // Own case first for the moment, the larger shear first.
  EXPECT_DOUBLE_EQ(t.RowMy[1][1], M);
  EXPECT_DOUBLE_EQ(t.RowMy[1][2], 2000.0);
  EXPECT_DOUBLE_EQ(t.RowSz[1][1], S);
  EXPECT_DOUBLE_EQ(t.RowSz[1][2], 300.0);
  EXPECT_DOUBLE_EQ(t.RowN[1][1], 0.0) << "axial force not considered: not written";
  EXPECT_NEAR(t.RowUpperStress[1], 192.41, 0.005);
  EXPECT_NEAR(t.RowLowerStress[1], -164.68, 0.005);
  EXPECT_NEAR(t.RowUpperEdgeStress[1], 188.03, 0.005);
  EXPECT_NEAR(t.RowLowerEdgeStress[1], -158.95, 0.005);
  EXPECT_DOUBLE_EQ(t.RowUpperAllowable[1], 210.0);
  EXPECT_DOUBLE_EQ(t.RowLowerAllowable[1], al.compression_l);
  EXPECT_NEAR(t.RowWebShear[1], 42.43, 0.005);
  EXPECT_DOUBLE_EQ(t.RowWebShearAllowable[1], 120.0);
  EXPECT_NEAR(t.RowCombinedRatio[1][1], 0.9267, 0.00005);
  EXPECT_DOUBLE_EQ(t.RowCombinedRatio[1][2], 0.5);
  EXPECT_DOUBLE_EQ(t.RowStiffenerRatio[1], 0.618);

  // M = sigma Iy / y: compression is negative, y positive downwards.
  const auto& rm = a.check_position_result_area.ResistingMomentTable;
  const double up_max = -al.compression_u * sec4.Iy / sec4.y_top * 1000;
  const double low_max = al.tension_l * sec4.Iy / sec4.y_bot * 1000;
  const double up_min = al.tension_u * sec4.Iy / sec4.y_top * 1000;
  const double low_min = -al.compression_l * sec4.Iy / sec4.y_bot * 1000;
  EXPECT_NEAR(up_max, 8697.7, 0.05);  // 210 x 0.0528234 / 1.275388
  for (int item = 1; item <= 3; ++item) {
    SCOPED_TRACE(item);  // the plates were decided at the end: item 3 repeats the start
    EXPECT_NEAR(rm[item][1][1], up_max, 1e-6);
    EXPECT_NEAR(rm[item][2][1], low_max, 1e-6);
    EXPECT_NEAR(rm[item][1][2], up_min, 1e-6);
    EXPECT_NEAR(rm[item][2][2], low_min, 1e-6);
  }
  EXPECT_EQ(rm[4][1][2], 0.0);
  EXPECT_EQ(a.check_position_result_area.UpperFlangeReasonText, "応力"_sj);
  // The allowables of both ends are kept, in their order, to seed the next call.
  for (int end = 0; end < 2; ++end) {
    SCOPED_TRACE(end);
    const double* kept = a.check_position_result_area.end_allowables[end];
    EXPECT_DOUBLE_EQ(kept[0], al.tension_u);
    EXPECT_DOUBLE_EQ(kept[1], al.tension_l);
    EXPECT_DOUBLE_EQ(kept[2], al.compression_u);
    EXPECT_DOUBLE_EQ(kept[3], al.compression_l);
  }

  // The block: rule, three plate lines, header, the row.
  std::ifstream in(folder_ / "RUN.SEC", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], sec_rule_line());
  EXPECT_EQ(lines[1].substr(0, 12), "G1          ") << "no failed check";
  EXPECT_NE(lines[1].find(" 440×29"_sj), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("SEC4"), std::string::npos);
  EXPECT_EQ(lines[4], sec_header_line());
  for (const char* piece : {"  -7969.0", "   1171.0", "  192.4<210.0", " 42.4<120.0", " 0.93< 1.2", " 0.62< 1.0"})
    EXPECT_NE(lines[5].find(piece), std::string::npos) << piece << " in " << lines[5];
}

TEST_F(CheckSummaryTest, NoListingWithoutTheSwitchOrAnOpenUnit) {
  r.FlangeGoverningPlaceTable(1, 1, 1) = -1;
  r.FlangeGoverningSetTable(1, 1, 1) = 1;
  // Switch on, unit closed: the diagram drawn outside a run writes nowhere.
  ASSERT_EQ(run(1, 1), 0);
  EXPECT_EQ(t.CheckRowCount, 1);
  EXPECT_EQ(t.RowPositionName[1], "断面左端位置"_sj);
  // Only the upper flange was decided there: the lower flange has no case of its own.
  EXPECT_EQ(t.RowUpperCode[1], 1);
  EXPECT_EQ(t.RowLowerCode[1], 998);
  EXPECT_EQ(t.PositionRef[1][1], 1);
  EXPECT_EQ(t.PositionItems[1][1], "UFLG応力,"_sj);
  // Unit open, switch bit 0 off: nothing written.
  const std::string sec_path = path_text(folder_ / "RUN.SEC");
  ASSERT_EQ(runtime_->units().open(1002, sec_path, OpenMode::write), IoStatus::ok);
  ASSERT_EQ(run(1, 2), 0);
  runtime_->units().close(1002);
  std::ifstream in(folder_ / "RUN.SEC", std::ios::binary);
  EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
}

TEST_F(CheckSummaryTest, JointRowsStopTheRunAsNotBuilt) {
  try {
    run(2);
    ADD_FAILURE() << "mode 2 went on";
  } catch (const drv::DrvStop& stop) {
    EXPECT_EQ(stop.code, 5);
    EXPECT_NE(stop.reason.find("sect_check_position_summary"), std::string::npos);
  }
}

// Both flanges decided at the bending-extreme point of the minimum case: the row is ordered by
// case (the maximum case at the minimum point first), and the resisting moment at the deciding
// point takes the section values of that point, slot 2 + case, not slot 3.
TEST_F(CheckSummaryTest, BendingExtremeRowOfTheMinimumCaseAndItsResistingMoment) {
  auto& F = r.CheckPointForceTable;
  F(1, 1, 1, 5) = -3000.0;  // maximum at the maximum point
  F(1, 1, 2, 5) = 7969.0;   // minimum at the minimum point
  F(1, 1, 7, 5) = 2500.0;   // minimum case at the maximum point
  F(1, 1, 8, 5) = -1500.0;  // maximum case at the minimum point
  F(1, 1, 2, 3) = -100.0;
  F(1, 1, 8, 3) = -900.0;
  F(1, 1, 2, 4) = -11.0;  // Mx of the row's own case
  F(1, 1, 8, 4) = -22.0;
  for (int f = 1; f <= 2; ++f) {
    r.FlangeGoverningPlaceTable(1, 1, f) = -3;
    r.FlangeGoverningSetTable(1, 1, f) = 2;
  }
  r.PositionSteelStressTable(1, 1, 3, 1, 2) = 192.41;
  r.PositionCaseAllowableTable(1, 1, 3, 1, 2) = 200.0;
  r.PositionShearStressTable(1, 1, 3, 1, 2) = 20.0;
  r.PositionShearStressTable(1, 1, 3, 1, 1) = 99.0;  // the other case is not the row's
  r.CheckPointDistanceTable(1, 1, 2) = 12.5;
  auto& set = r.SectionPointResultSet;
  set.inertia(1, 1, 3, 1) = 0.04;  // the maximum case's point
  set.steel_edges(1, 1, 3, 1, 1) = -1.1;
  set.inertia(1, 1, 4, 1) = 0.06;  // the minimum case's point
  set.steel_edges(1, 1, 4, 1, 1) = -1.3;
  ASSERT_EQ(run(1), 0);
  ASSERT_EQ(t.CheckRowCount, 1);
  EXPECT_EQ(t.RowSlot[1], 3);
  EXPECT_EQ(t.RowPositionName[1], "最小CASE曲げ極点"_sj);
  EXPECT_DOUBLE_EQ(t.RowMy[1][1], 1500.0);
  EXPECT_DOUBLE_EQ(t.RowMy[1][2], -7969.0);
  EXPECT_DOUBLE_EQ(t.RowSz[1][1], 900.0) << "the larger shear first";
  EXPECT_DOUBLE_EQ(t.RowSz[1][2], 100.0);
  EXPECT_DOUBLE_EQ(t.RowMx[1][2], 11.0);  // the minimum case in its own column
  EXPECT_DOUBLE_EQ(t.RowMx[1][1], 22.0);
  EXPECT_DOUBLE_EQ(t.RowUpperStress[1], 192.41);
  EXPECT_DOUBLE_EQ(t.RowUpperAllowable[1], 200.0);
  EXPECT_DOUBLE_EQ(t.RowWebShear[1], 20.0);
  const auto& rm = a.check_position_result_area.ResistingMomentTable;
  // Upper flange, minimum case: tension, sigma = +200 at y = -1.3 with Iy = 0.06.
  EXPECT_NEAR(rm[3][1][2], 200.0 * 0.06 / -1.3 * 1000, 1e-9);
  EXPECT_DOUBLE_EQ(rm[4][1][2], 12.5);
  // The maximum case was not decided there: the start's moment, no distance.
  EXPECT_DOUBLE_EQ(rm[3][1][1], rm[1][1][1]);
  EXPECT_DOUBLE_EQ(rm[4][1][1], 0.0);
}

// A panel point: both cases in plate girders, forces from the member ends and moment curves
// around the point (the side of larger magnitude), checks from the girder-point tables, the
// stiffener ratio of the last stiffener space of the panel that ends there.
TEST_F(CheckSummaryTest, PanelPointRowsReadTheGirderPointTables) {
  m.section_force.resize(1, 3, 4, 12);
  a.girder_line_spline_area.girder_moment_coeffs.resize(1, 2, 4, 2, 4);
  auto& coeffs = a.girder_line_spline_area.girder_moment_coeffs;
  // My: the curve after C2 against the end of the panel before it.
  coeffs(1, 2, 1, 1, 1) = -5000.0;
  m.section_force(1, 1, 1, 11) = -4990.0;
  coeffs(1, 2, 2, 1, 1) = 3000.0;
  m.section_force(1, 1, 2, 11) = 2990.0;
  // Sz: after the point 400 / -350, before it -390 / 360.
  m.section_force(1, 2, 1, 3) = 400.0;
  m.section_force(1, 1, 1, 9) = -390.0;
  m.section_force(1, 2, 2, 3) = -350.0;
  m.section_force(1, 1, 2, 9) = 360.0;
  // Dead loads before (column 3) and after (column 4) composite action, shown for a curved girder.
  m.curved_girder_flag(1) = 1;
  coeffs(1, 2, 3, 1, 1) = -700.0;
  m.section_force(1, 1, 3, 11) = -690.0;
  coeffs(1, 2, 4, 1, 1) = -800.0;
  m.section_force(1, 1, 4, 11) = -790.0;
  size_panel_point_tables();
  m.vstiff_count(1, 1, 1) = 3;
  r.SubPanelCheckTable(1, 1, 4, 1) = 0.77;
  r.SubPanelCheckTable(1, 1, 3, 1) = 0.11;
  for (int c = 1; c <= 2; ++c) {
    r.NodeSteelStressTable(1, 2, 1, c) = c == 1 ? -150.0 : 120.0;
    r.NodeCaseAllowableTable(1, 2, 1, c) = c == 1 ? 180.0 : 210.0;
    r.NodeCaseCombinedTable(1, 2, 1, c) = 0.3 * c;
  }
  r.NodeShearStressTable(1, 2, 1, 1) = 30.0;
  r.NodeShearStressTable(1, 2, 1, 2) = -35.0;
  r.NodeShearAllowableTable(1, 2, 1, 1) = 120.0;
  ASSERT_EQ(run(3, 0, 2), 0);
  EXPECT_EQ(t.mode_title, "格点位置の断面計算"_sj);
  ASSERT_EQ(t.CheckRowCount, 2);
  struct Want {
    double my1, my2, sz1, sz2, upper, allowable, combined;
  };
  const Want want[2] = {{5000.0, -3000.0, -400.0, -360.0, -150.0, 180.0, 0.3},
                        {-3000.0, 5000.0, -400.0, -360.0, 120.0, 210.0, 0.6}};
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    const Want& w = want[n - 1];
    EXPECT_EQ(t.RowCase[n], n);
    EXPECT_EQ(t.RowPositionName[n], "C2格点位置"_sj);
    EXPECT_DOUBLE_EQ(t.RowMy[n][1], w.my1);
    EXPECT_DOUBLE_EQ(t.RowMy[n][2], w.my2);
    EXPECT_DOUBLE_EQ(t.RowSz[n][1], w.sz1);
    EXPECT_DOUBLE_EQ(t.RowSz[n][2], w.sz2);
    EXPECT_DOUBLE_EQ(t.RowUpperStress[n], w.upper);
    EXPECT_DOUBLE_EQ(t.RowUpperAllowable[n], w.allowable);
    EXPECT_DOUBLE_EQ(t.RowCombinedRatio[n][1], w.combined);
    EXPECT_DOUBLE_EQ(t.RowWebShear[n], -35.0);
    EXPECT_DOUBLE_EQ(t.RowWebShearAllowable[n], 120.0);
    EXPECT_DOUBLE_EQ(t.RowStiffenerRatio[n], 0.77);
    EXPECT_DOUBLE_EQ(t.RowDeadMomentBefore[n], 700.0);
    EXPECT_DOUBLE_EQ(t.RowDeadMomentAfter[n], 800.0);
  }
}

// The web line of the block shows the start's requirement of web 1 when the start is too thin,
// otherwise the end's; web 2's column belongs to box girders and is not read.
TEST_F(CheckSummaryTest, WebLineShowsTheRequirementOfTheFirstWeb) {
  r.FlangeGoverningPlaceTable(1, 1, 1) = -1;
  r.FlangeGoverningSetTable(1, 1, 1) = 1;
  const struct {
    int start, end;
    const char* shown;
    bool failed;
  } cases[] = {{13, 12, "<13", true}, {12, 13, "<13", true}, {11, 10, ">10", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    r.RequiredWebThicknessTable(1, 1, 1, 1) = c.start;
    r.RequiredWebThicknessTable(1, 1, 2, 1) = c.end;
    r.RequiredWebThicknessTable(1, 1, 1, 2) = 30;
    r.RequiredWebThicknessTable(1, 1, 2, 2) = 30;
    const std::string sec_path = path_text(folder_ / "RUN.SEC");
    ASSERT_EQ(runtime_->units().open(1002, sec_path, OpenMode::write), IoStatus::ok);
    ASSERT_EQ(run(1, 1), 0);
    runtime_->units().close(1002);
    std::ifstream in(folder_ / "RUN.SEC", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2].substr(21, 14), "   2300×12"_sj + c.shown) << lines[2];
    EXPECT_EQ(lines[1].find("*ERR=") != std::string::npos, c.failed) << lines[1];
  }
}

// The dead loads of a bending-extreme row come from the dead-load records of its own check
// point: records 3 and 4 at the maximum case's point, 5 and 6 at the minimum case's; a composite
// run keeps its dead loads before and after composite action in records 3 and 4.
TEST_F(CheckSummaryTest, DeadLoadsOfABendingExtremeRowComeFromItsPointsRecords) {
  auto& F = r.CheckPointForceTable;
  for (int record = 1; record <= 8; ++record) {
    F(1, 1, record, 5) = -100.0 * record;
    F(1, 1, record, 3) = -10.0 * record;
  }
  r.FlangeGoverningPlaceTable(1, 1, 1) = -3;
  r.FlangeGoverningSetTable(1, 1, 1) = 1;
  r.FlangeGoverningPlaceTable(1, 1, 2) = -3;
  r.FlangeGoverningSetTable(1, 1, 2) = 2;
  m.curved_girder_flag(1) = 1;
  ASSERT_EQ(run(1), 0);
  ASSERT_EQ(t.CheckRowCount, 2);
  const double before[2] = {300.0, 500.0}, after[2] = {400.0, 600.0};
  // Ordered by case: the maximum case's own point (1) or the minimum point's maximum case (8).
  const double my1[2] = {100.0, 800.0}, my2[2] = {700.0, 200.0};
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(t.RowSlot[n], 3);
    EXPECT_EQ(t.RowCase[n], n);
    EXPECT_DOUBLE_EQ(t.RowDeadMomentBefore[n], before[n - 1]);
    EXPECT_DOUBLE_EQ(t.RowDeadMomentAfter[n], after[n - 1]);
    EXPECT_DOUBLE_EQ(t.RowMy[n][1], my1[n - 1]);
    EXPECT_DOUBLE_EQ(t.RowMy[n][2], my2[n - 1]);
  }

  make_composite(4);
  ASSERT_EQ(run(1), 0);
  ASSERT_EQ(t.CheckRowCount, 1);
  EXPECT_EQ(t.RowSlot[1], 3);
  EXPECT_DOUBLE_EQ(t.RowMy[1][3], 300.0);
  EXPECT_DOUBLE_EQ(t.RowMy[1][4], 400.0);
  EXPECT_DOUBLE_EQ(t.RowSz[1][1], 10.0);  // the two cases in their own columns
  EXPECT_DOUBLE_EQ(t.RowSz[1][2], 20.0);
  EXPECT_DOUBLE_EQ(t.RowDeadMomentBefore[1], 300.0);
  EXPECT_DOUBLE_EQ(t.RowDeadMomentAfter[1], 400.0);
}

// A box girder's panel point: one row, both webs and the outer edges of the box counted.
TEST_F(CheckSummaryTest, BoxPanelPointTakesTheLargerOfItsTwoWebs) {
  m.girder_section_code(1) = 2;
  size_panel_point_tables();
  m.vstiff_count(1, 1, 1) = 1;
  m.vstiff_count(1, 1, 2) = 2;
  r.SubPanelCheckTable(1, 1, 2, 1) = 0.4;
  r.SubPanelCheckTable(1, 1, 3, 2) = -0.6;  // web 2's last space
  r.NodeCaseCombinedTable(1, 2, 1, 1) = 0.3;
  r.NodeCaseCombinedTable(1, 2, 3, 1) = 0.8;  // edge 1 of web 2
  r.NodeCaseCombinedTable(1, 2, 2, 1) = 0.5;
  r.NodeCaseCombinedTable(1, 2, 4, 1) = 0.2;
  r.NodeShearStressTable(1, 2, 1, 1) = 30.0;
  r.NodeShearStressTable(1, 2, 1, 2) = -35.0;
  r.NodeShearStressTable(1, 2, 2, 1) = 20.0;
  r.NodeShearStressTable(1, 2, 2, 2) = 41.0;
  ASSERT_EQ(run(3, 0, 2), 0);
  ASSERT_EQ(t.CheckRowCount, 1);
  EXPECT_EQ(t.RowCase[1], 1);
  EXPECT_DOUBLE_EQ(t.RowCombinedRatio[1][1], 0.8);
  EXPECT_DOUBLE_EQ(t.RowCombinedRatio[1][2], 0.5);
  EXPECT_DOUBLE_EQ(t.RowWebShear[1], 41.0);
  EXPECT_DOUBLE_EQ(t.RowStiffenerRatio[1], -0.6);
}

// A box girder's resisting moments take the allowables of its box plates at each end: the
// flanges as plates between the webs 2000 mm apart, the upper one without full strength here.
TEST_F(CheckSummaryTest, BoxGirderResistingMomentsUseTheBoxPlateAllowables) {
  m.girder_section_code(1) = 2;
  m.girder_height.resize(1, 3);
  m.girder_height.fill(2.367);
  testing::allocate_work_array(168, WorkElement::real, {1, 3, 2}, 2000.0);  // web spacing, mm
  a.run_control_area.box_compression_u_flg = "局部"_sj;
  r.FlangeGoverningPlaceTable(1, 1, 1) = -1;
  r.FlangeGoverningSetTable(1, 1, 1) = 1;
  ASSERT_EQ(run(1), 0);
  double tension_u = 0, tension_l = 0, compression_u = 0, compression_l = 0;
  materials::mat_allowable_axial_tension("SM490Y", 29, tension_u);
  materials::mat_allowable_axial_tension("SM490Y", 38, tension_l);
  materials::mat_allowable_compression_plate("SM490Y", 29, compression_u, 2000.0, 1.0);
  materials::mat_allowable_compression_plate("SM490Y", 38, compression_l, 2000.0, 1.0);
  ASSERT_GT(compression_l, 0.0);
  ASSERT_LT(compression_l, tension_l);  // a plate 2000 mm wide buckles below the tension value
  const auto& rm = a.check_position_result_area.ResistingMomentTable;
  for (int item = 1; item <= 2; ++item) {
    SCOPED_TRACE(item);
    EXPECT_NEAR(rm[item][1][1], -compression_u * sec4.Iy / sec4.y_top * 1000, 1e-6);
    EXPECT_NEAR(rm[item][2][1], tension_l * sec4.Iy / sec4.y_bot * 1000, 1e-6);
    EXPECT_NEAR(rm[item][1][2], tension_u * sec4.Iy / sec4.y_top * 1000, 1e-6);
    EXPECT_NEAR(rm[item][2][2], -compression_l * sec4.Iy / sec4.y_bot * 1000, 1e-6);
  }
}

// A composite girder at the section end: the stresses are the stored components of the position
// summed for the flange's case (case 4: live and dead after composite action, the steel alone
// under the dead load before it, creep, shrinkage and the temperature difference), the combined
// ratio the largest of the cases but the safety case, the web shear the governing signed sum
// over the cases, and the dead-load moments in their own columns.
TEST_F(CheckSummaryTest, CompositeSectionEndRowSumsTheStoredComponentsOfItsCase) {
  make_composite(10);
  a.design_counts_area.excluded_load_case = 10;
  r.PositionCaseAllowableTable.resize(1, 1, 3, 2, 10);
  r.PositionCaseCombinedTable.resize(1, 1, 3, 4, 10);

  // Dead load before composite action on the steel alone: M3 = 2000 kN m on G1 SEC4.
  const double M3 = 2000.0, M4 = 900.0;
  const double y[4] = {sec4.y_top, sec4.y_bot, sec4.y_top + 0.029, sec4.y_bot - 0.038};
  // Components per fibre (upper flange, lower flange, upper web edge, lower web edge): 1 the
  // maximum case after composite action, 2 the minimum, 5 creep, 6 shrinkage, 7 temperature,
  // 15..18 the safety case, which no case code 1..9 may take.
  const double c1[4] = {-30.0, 95.0, -25.0, 90.0}, c2[4] = {10.0, -12.0, 9.0, -11.0};
  const double c5[4] = {-2.0, 1.0, -2.0, 1.0}, c6[4] = {-3.0, 1.5, -3.0, 1.5}, c7[4] = {-4.0, 2.0, -4.0, 2.0};
  double sigma3[4];
  for (int i = 0; i < 4; ++i) sigma3[i] = sec4.sigma(M3, y[i]);
  EXPECT_NEAR(sigma3[0], -48.29, 0.005);  // 2000 x -1.275388 / 0.0528234
  EXPECT_NEAR(sigma3[1], 41.33, 0.005);
  auto& st = r.PositionSteelStressTable;
  for (int i = 1; i <= 4; ++i) {
    st(1, 1, 2, i, 1) = c1[i - 1];
    st(1, 1, 2, i, 2) = c2[i - 1];
    st(1, 1, 2, i, 3) = sigma3[i - 1];
    st(1, 1, 2, i, 5) = c5[i - 1];
    st(1, 1, 2, i, 6) = c6[i - 1];
    st(1, 1, 2, i, 7) = c7[i - 1];
    for (int c = 15; c <= 18; ++c) st(1, 1, 2, i, c) = 999.0;
    st(1, 1, 1, i, 1) = 555.0;  // the section start is not the row's position
  }
  // Case 4 of both flanges, the upper at 210, the lower at 195 N/mm2.
  r.PositionCaseAllowableTable(1, 1, 2, 1, 4) = 210.0;
  r.PositionCaseAllowableTable(1, 1, 2, 2, 4) = 195.0;
  r.PositionCaseAllowableTable(1, 1, 2, 1, 1) = 1.0;
  // Web shear components: case 1 is c3 alone (20), cases 2..5 c1 + c3 (60), cases 6..9 c2 + c3
  // (-70): the governing signed value is -70.
  auto& sh = r.PositionShearStressTable;
  sh(1, 1, 2, 1, 1) = 40.0;
  sh(1, 1, 2, 1, 2) = -90.0;
  sh(1, 1, 2, 1, 3) = 20.0;
  sh(1, 1, 2, 1, 15) = 500.0;
  r.PositionShearAllowableTable(1, 1, 2, 1, 1) = 120.0;
  // Combined ratios of the upper edge: the safety case's 5.0 is not a case of the check.
  r.PositionCaseCombinedTable(1, 1, 2, 1, 3) = 0.71;
  r.PositionCaseCombinedTable(1, 1, 2, 1, 8) = 0.64;
  r.PositionCaseCombinedTable(1, 1, 2, 1, 10) = 5.0;
  r.PositionCaseCombinedTable(1, 1, 2, 2, 6) = 0.42;
  // The dead loads before and after composite action at the section end (signs reversed).
  r.BoundaryForceTable(1, 2, 3, 5) = -M3;
  r.BoundaryForceTable(1, 2, 4, 5) = -M4;
  r.BoundaryForceTable(1, 2, 3, 3) = -310.0;
  r.BoundaryForceTable(1, 2, 4, 3) = -140.0;
  for (int f = 1; f <= 2; ++f) {
    r.FlangeGoverningPlaceTable(1, 1, f) = -2;
    r.FlangeGoverningSetTable(1, 1, f) = 4;
  }
  r.WebShearPlaceTable(1, 1, 1) = -2;
  r.WebShearSetTable(1, 1, 1) = 4;

  ASSERT_EQ(run(1), 0);
  ASSERT_EQ(t.CheckRowCount, 1);
  EXPECT_EQ(t.RowSlot[1], 2);
  EXPECT_EQ(t.RowPositionName[1], "断面右端位置"_sj);
  // Case 4: c1 + c3 + c5 + c6 + c7, by hand.
  const double upper = -30.0 - 48.29 - 2.0 - 3.0 - 4.0, lower = 95.0 + 41.33 + 1.0 + 1.5 + 2.0;
  EXPECT_NEAR(t.RowUpperStress[1], upper, 0.005);
  EXPECT_NEAR(t.RowLowerStress[1], lower, 0.005);
  EXPECT_NEAR(t.RowUpperEdgeStress[1], -25.0 + sigma3[2] - 9.0, 1e-9);
  EXPECT_NEAR(t.RowLowerEdgeStress[1], 90.0 + sigma3[3] + 4.5, 1e-9);
  EXPECT_NEAR(sigma3[2], -47.19, 0.005);
  EXPECT_DOUBLE_EQ(t.RowUpperAllowable[1], 210.0);
  EXPECT_DOUBLE_EQ(t.RowLowerAllowable[1], 195.0);
  EXPECT_DOUBLE_EQ(t.RowWebShear[1], -70.0);
  EXPECT_DOUBLE_EQ(t.RowWebShearAllowable[1], 120.0);
  EXPECT_DOUBLE_EQ(t.RowCombinedRatio[1][1], 0.71);
  EXPECT_DOUBLE_EQ(t.RowCombinedRatio[1][2], 0.42);
  EXPECT_DOUBLE_EQ(t.RowMy[1][3], M3);
  EXPECT_DOUBLE_EQ(t.RowMy[1][4], M4);
  EXPECT_DOUBLE_EQ(t.RowSz[1][3], 310.0);
  EXPECT_DOUBLE_EQ(t.RowSz[1][4], 140.0);
}

}  // namespace
}  // namespace kavo::section
