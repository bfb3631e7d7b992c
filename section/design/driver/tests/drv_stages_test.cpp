// Stages of the design run that stand on their own: text helpers, work-array sizing,
// continuous segments, design counts, default report chapters, input check gates and the
// time lines.
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "drv_internal.hpp"
#include "drv_test_support.hpp"
#include "kavo/section/input/ctrl_fatigue_blocks.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/design/drv_work_arrays.hpp"

namespace kavo::section {
namespace {

using testing::DriverTest;

std::string sj(std::string_view utf8) { return utf8_to_cp932(utf8); }

// ---- text helpers ---------------------------------------------------------------------------

TEST(DriverText, CentringInAFieldOfSevenColumns) {
  struct Case {
    std::string text;
    std::int32_t width;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"G1", 7, "  G1" + std::string(16, ' ')},
      {sj("左側"), 7, " " + sj("左側") + std::string(15, ' ')},
      {"ABCDEF", 7, "ABCDEF" + std::string(14, ' ')},
      {std::string(25, 'X'), 7, std::string(20, 'X')},
  };
  for (const Case& c : cases) {
    std::string result(20, '?');
    std::int32_t width = c.width;
    str_center_in_field(width, c.text, result);
    EXPECT_EQ(result, c.expected) << c.text;
  }
  // A shift never leaves half of a double-byte character at the field's end.
  std::string result(6, ' ');
  std::int32_t width = 9;
  str_center_in_field(width, "A" + sj("表表"), result);
  EXPECT_EQ(result, "  A" + sj("表") + " ");
}

TEST(DriverText, LeadingNumbersOfUpToFourCharacters) {
  struct Case {
    std::string text;
    std::int32_t number;
    std::string text_after, rest;
  };
  const std::vector<Case> cases = {
      {"1234", 1234, "1234", ""}, {"12AB", 12, "12", "AB"}, {"123G1", 123, "123", "G1"},
      {"AB12", -1, "A", "B12"},   {"", -1, "", ""},         {"5,G1", 5, "5,G1", ""},
      {"12 A", 12, "12 A", ""},
  };
  for (const Case& c : cases) {
    std::string text = fit(c.text, 16), rest(16, '?');
    std::int32_t number = 0;
    zoz_split_code_number(text, number, rest);
    EXPECT_EQ(number, c.number) << c.text;
    EXPECT_EQ(text, fit(c.text_after, 16)) << c.text;
    EXPECT_EQ(rest, fit(c.rest, 16)) << c.text;
  }
}

// ---- work arrays ----------------------------------------------------------------------------

class WorkArrays : public DriverTest {
 protected:
  WorkArrays() {
    open_run("TITLE: x\r\n", start_run);
    auto& a = areas();
    a.girder_grid_area.main_girder_count = 4;
    a.girder_grid_area.cross_line_count = 10;
    a.girder_grid_area.line_count = 3;
    auto& d = a.design_driver_area;
    d.v_stiffener_bound = 8;
    d.section_point_bound = 5;
    d.splice_point_bound = 4;
    d.cross_rib_bound = 3;
    d.long_rib_bound = 0;
    auto& k = a.design_counts_area;
    k.stress_component_count = 4;
    k.load_case_count = 4;
    k.section_step_count = 2;
  }
};

TEST_F(WorkArrays, TableCoversTheNumbersInOrderWithinTheRankLimit) {
  int last = 0, numbers = 0;
  for (const WorkArraySpec& s : work_array_table()) {
    EXPECT_GT(s.first, last) << "numbers ascend without overlap";
    EXPECT_LE(s.first, s.last);
    EXPECT_GE(s.rank, 1);
    EXPECT_LE(s.rank, WorkArray::max_rank);
    EXPECT_EQ(s.element == WorkElement::text, s.text_length > 0) << s.first;
    last = s.last;
    numbers += s.last - s.first + 1;
  }
  EXPECT_EQ(last, 464);
  EXPECT_EQ(numbers, 464 - 6) << "271, 272, 343, 344, 384 and 385 have no array";
}

TEST_F(WorkArrays, ExtentsComeFromTheCountsWithTheirClampsAndMargins) {
  struct Case {
    int number;
    std::vector<long> extents;
  };
  const std::vector<Case> cases = {
      {13, {3, 10}},                     // (G-1) x C
      {17, {3, 11, 4, 4}},               // M x 0:C x 4 x 4
      {59, {4, 9, 8, 2}},                // G x (C-1) x V x 2
      {178, {4, 10, 4, 2}},              // Rc + 1 sub-panels
      {275, {4, 6, 4, 6}},               // Ns + 1
      {301, {4, 4, 2, 1}},               // Rl + 1 with Rl 0
      {313, {2, 3}},                     // Rl + 3
      {359, {2, 4, 4, 4, 2, 2, 12}},     // rank 7
      {386, {4, 5, 2}},                  // Np + 1
      {409, {4, 10, 2}},                 // rib code per panel and flange
      {414, {4, 20}},                    // 2 C
      {459, {27, 2, 2}},                 // (G-1)(C-1) panels
      {440, {4, 4, 2, 8}},               // hand-hole slots
  };
  for (const Case& c : cases) EXPECT_EQ(work_array_extents(c.number), c.extents) << c.number;
  areas().girder_grid_area.main_girder_count = 1;
  EXPECT_EQ(work_array_extents(13), (std::vector<long>{0, 10})) << "one girder: no cross members";
  areas().girder_grid_area.cross_line_count = -2;
  EXPECT_EQ(work_array_extents(17), (std::vector<long>{3, 0, 4, 4})) << "a negative count gives 0";
}

TEST_F(WorkArrays, ConditionsDecideWhichArraysAreAllocated) {
  auto& d = areas().design_driver_area;
  wa_allocate(243, 250);
  EXPECT_EQ(wa_size(243), 4u * 9 * 1) << "non-composite: the four tables have one constant per panel";
  EXPECT_TRUE(wa_allocated(247));
  wa_allocate(258, 262);
  EXPECT_FALSE(wa_allocated(258));
  wa_allocate(300, 308);
  EXPECT_FALSE(wa_allocated(300)) << "no box-girder web names";
  wa_allocate(116, 121);
  EXPECT_FALSE(wa_allocated(116)) << "no fatigue results";
  areas().design_counts_area.fatigue_check_count = 3;
  areas().design_counts_area.fatigue_class_count = 19;
  wa_allocate(116, 121);
  EXPECT_TRUE(wa_allocated(119));
  EXPECT_FALSE(wa_allocated(120)) << "no user fatigue class";
  drv_release_work_arrays();
  d.girder_type_code = 3;
  wa_allocate(243, 250);
  EXPECT_EQ(wa_size(243), 4u * 9 * 7) << "composite: seven constants";
  EXPECT_FALSE(wa_allocated(247));
  d.recalc_request = 101;
  wa_allocate(326, 329);
  EXPECT_FALSE(wa_allocated(326)) << "not during the composite iteration";
}

TEST_F(WorkArrays, FatigueArraysAreTheTablesTheFatigueReadersFill) {
  auto& k = areas().design_counts_area;
  auto& f = areas().fatigue_input_area;
  k.fatigue_check_count = 1;
  k.fatigue_builtin_class_count = 19;
  k.fatigue_user_class_count = 2;
  k.fatigue_class_count = 21;
  wa_allocate(116, 127);
  // One store: the driver's allocation is the reader's table, with the extents of the table.
  EXPECT_EQ(f.PanelPointClass.size(), 4u * 10 * 2 * 21);
  EXPECT_EQ(f.CrossBeamFinishClass.size(), 4u * 10 * 2 * 21 * 4);
  EXPECT_EQ(f.CrossBeamUserDistance.size(), 4u * 10 * 2 * 2);
  EXPECT_EQ(f.LateralGussetCount.size(), 4u * 10);
  EXPECT_EQ(f.LateralGussetGap.size(), 4u * 10 * 2 * 2 * 2);
  EXPECT_EQ(f.HangerGap.size(), 4u * 10 * 2 * 2);
  wa_fill(122, 7.5);
  EXPECT_EQ(f.SwayFlangeGap(4, 10, 2, 2), 7.5);
  wa_fill(116, std::string("B"));
  EXPECT_EQ(f.PanelPointClass(1, 1, 1, 21).trimmed(), "B");
  // The reader's own set-up keeps the tables it finds with the run's extents.
  fatigue_create_tables();
  EXPECT_EQ(f.SwayFlangeGap(4, 10, 2, 2), 7.5);
  EXPECT_EQ(f.PanelPointClass(1, 1, 1, 21).trimmed(), "B");
  drv_release_work_arrays();
  EXPECT_FALSE(f.PanelPointClass.allocated());
  EXPECT_FALSE(f.HangerGap.allocated());
  EXPECT_FALSE(wa_allocated(123));
}

// The sub-panel results of the section calculation are named tables: the driver's allocation of
// each number must be that table, with the number's extents, and its release must free it.
template <class T>
std::pair<std::size_t, double> size_and_first(const T& table) {
  return {table.size(), table.size() > 0 ? static_cast<double>(*table.begin()) : -1.0};
}

TEST_F(WorkArrays, SubPanelResultNumbersAreTheNamedResultTables) {
  areas().design_driver_area.girder_type_code = 3;  // composite: the slab tables as well
  auto& r = areas().section_result_area;
  using Probe = std::function<std::pair<std::size_t, double>()>;
  const std::vector<std::pair<int, Probe>> cases = {
      {363, [&] { return size_and_first(r.SectionPanelCheckTable); }},
      {364, [&] { return size_and_first(r.SubPanelCheckTable); }},
      {365, [&] { return size_and_first(r.SubPanelResultSet.area); }},
      {366, [&] { return size_and_first(r.SubPanelResultSet.inertia); }},
      {367, [&] { return size_and_first(r.SubPanelResultSet.lateral_inertia); }},
      {368, [&] { return size_and_first(r.SubPanelResultSet.torsion); }},
      {369, [&] { return size_and_first(r.SubPanelResultSet.axis); }},
      {370, [&] { return size_and_first(r.SubPanelResultSet.steel_edges); }},
      {371, [&] { return size_and_first(r.SubPanelSteelStressTable); }},
      {372, [&] { return size_and_first(r.SubPanelConcreteStressTable); }},
      {373, [&] { return size_and_first(r.SubPanelRebarStressTable); }},
      {374, [&] { return size_and_first(r.SubPanelResultSet.slab_faces); }},
      {375, [&] { return size_and_first(r.SubPanelResultSet.reinforcement); }},
      {376, [&] { return size_and_first(r.SubPanelSecondaryForceTable); }},
      {377, [&] { return size_and_first(r.SubPanelShearStressTable); }},
      {378, [&] { return size_and_first(r.SubPanelCaseCombinedTable); }},
      {379, [&] { return size_and_first(r.SubPanelCaseAllowableTable); }},
      {380, [&] { return size_and_first(r.SubPanelCaseAuxTable); }},
      {381, [&] { return size_and_first(r.SubPanelShearAllowableTable); }},
      {383, [&] { return size_and_first(r.SubPanelGoverningSetTable); }},
  };
  wa_allocate(363, 383);
  for (const auto& [number, probe] : cases) {
    ASSERT_GT(wa_size(number), 0u) << number;
    wa_fill(number, double(number));  // a mark of its own in each table
  }
  for (const auto& [number, probe] : cases)
    EXPECT_EQ(probe(), std::make_pair(wa_size(number), double(number))) << number;
  drv_release_work_arrays();
  for (const auto& [number, probe] : cases) EXPECT_EQ(probe().first, 0u) << number << " released";
}

TEST_F(WorkArrays, AllocatedArraysAreKeptAndRenewedOnesFollowTheCounts) {
  wa_allocate(139, 144);
  wa_fill(140, 2.5);
  areas().girder_grid_area.cross_line_count = 12;
  areas().girder_grid_area.main_girder_count = 6;
  wa_allocate(139, 144);
  EXPECT_EQ(wa_size(139), 12u) << "renewed";
  EXPECT_EQ(wa_size(140), 8u) << "kept with its first extents";
  EXPECT_EQ(areas().work_array_area(140).real(4, 2), 2.5) << "and its contents";
  drv_release_work_arrays();
  EXPECT_FALSE(wa_allocated(140));
  EXPECT_FALSE(wa_allocated(139));
}

TEST_F(WorkArrays, ASizeBeyondTwoGigabytesIsRefusedWithAMessage) {
  areas().girder_grid_area.main_girder_count = 4000;
  areas().girder_grid_area.cross_line_count = 4000;
  try {
    wa_allocate(31, 31);  // 4000 x 4000 x 4 x 12 reals
    FAIL() << "no stop";
  } catch (const drv::DrvStop& stop) {
    EXPECT_EQ(stop.code, 1);
    EXPECT_NE(stop.reason.find("work array 31"), std::string::npos);
  }
  EXPECT_FALSE(wa_allocated(31));
}

TEST_F(WorkArrays, TextArraysAreBlankPaddedAndIndexedFromZeroWhereTheDimensionIs0ToC) {
  wa_allocate(57, 57);
  WorkArray& splines = areas().work_array_area(57);
  splines.real(1, 0, 1, 1) = 1.5;
  EXPECT_EQ(splines.real(1, 0, 1, 1), 1.5);
  EXPECT_THROW(splines.real(1, 11, 1, 1), std::out_of_range);
  wa_allocate(62, 62);
  wa_fill(62, std::string("SM400"));
  EXPECT_EQ(areas().work_array_area(62).text(4, 10, 8, 2), "SM400" + std::string(15, ' '));
}

// ---- continuous segments and design counts ----------------------------------------------------

TEST_F(DriverTest, ContinuousSegmentsOfTheCrossLines) {
  open_run("TITLE: x\r\n", start_run);
  struct Case {
    int cross_lines;
    std::vector<std::pair<int, int>> girders;  // first line, panels
    std::vector<std::pair<int, int>> segments;
  };
  const std::vector<Case> cases = {
      {10, {{1, 9}, {1, 9}}, {{1, 10}}},
      {10, {{1, 4}, {6, 4}}, {{1, 5}, {6, 10}}},
      {1, {{1, 0}}, {{1, 1}}},
  };
  for (const Case& c : cases) {
    auto& a = areas();
    a.girder_grid_area.cross_line_count = c.cross_lines;
    a.girder_grid_area.main_girder_count = static_cast<int>(c.girders.size());
    auto& m = a.main_girder_model_area;
    m.first_cross_line.resize(c.girders.size());
    m.panel_count.resize(c.girders.size());
    for (std::size_t g = 0; g < c.girders.size(); ++g) {
      m.first_cross_line(g + 1) = c.girders[g].first;
      m.panel_count(g + 1) = c.girders[g].second;
    }
    m.segment_first.clear();
    m.segment_last.clear();
    drv_form_continuous_segments();
    ASSERT_EQ(m.segment_count, static_cast<int>(c.segments.size())) << c.cross_lines;
    for (std::size_t j = 0; j < c.segments.size(); ++j) {
      EXPECT_EQ(m.segment_first(j + 1), c.segments[j].first);
      EXPECT_EQ(m.segment_last(j + 1), c.segments[j].second);
    }
  }
}

TEST(DriverCounts, StressCasesByGirderTypeAndTemperatureDifferences) {
  AreasGuard guard;
  struct Case {
    int girder_type;
    const char* plus;
    const char* minus;
    double t1, t2;
    int steps, components, cases, first_extra, code;
  };
  const std::vector<Case> cases = {
      {1, "全長", "全長", 10, 10, 2, 4, 4, 0, 0},
      {4, "全長", "全長", 10, 10, 2, 4, 4, 0, 0},
      {3, "全長", "全長", 10, 10, 6, 18, 10, 15, 3},
      {3, "全長", "全長", 10, 10.00005, 6, 18, 10, 15, 3},
      {3, "全長", "全長", 10, 5, 6, 20, 10, 17, 4},
      {3, "全長", "全長X", 10, 10, 6, 20, 10, 17, 4},
  };
  for (const Case& c : cases) {
    auto& k = areas().design_counts_area;
    k = DesignCountsArea{};
    areas().design_driver_area.girder_type_code = c.girder_type;
    k.positive_temperature_region = sj(c.plus);
    k.negative_temperature_region = sj(c.minus);
    k.temperature_difference_pair[0] = c.t1;
    k.temperature_difference_pair[1] = c.t2;
    drv_set_design_counts();
    EXPECT_EQ(k.section_step_count, c.steps) << c.girder_type << " " << c.t2;
    EXPECT_EQ(k.stress_component_count, c.components) << c.girder_type << " " << c.t2;
    EXPECT_EQ(k.load_case_count, c.cases);
    EXPECT_EQ(k.first_extra_component, c.first_extra);
    EXPECT_EQ(k.temperature_case_code, c.code);
    EXPECT_EQ(k.excluded_load_case, c.girder_type == 3 ? 10 : 0);
  }
}

// ---- default report chapters ------------------------------------------------------------------

TEST(DriverReport, DefaultChaptersAndTheirNumbers) {
  AreasGuard guard;
  auto& a = areas();
  a.girder_grid_area.main_girder_count = 3;
  a.main_girder_model_area.limit_value_mark.clear();
  struct Case {
    bool no_splice;
    std::vector<int> numbers;
  };
  for (const Case& c : {Case{false, {1, 2, 0, 0, 3, 4, 0, 0, 5, 6, 0, 0, 0, 0}},
                        Case{true, {1, 2, 0, 0, 0, 3, 0, 0, 4, 5, 0, 0, 0, 0}}}) {
    a.run_control_area.donot_design_splice = c.no_splice ? -1 : 0;
    drv_default_report_selection();
    const auto& page = a.report_page_settings_area;
    std::vector<int> numbers;
    for (int f = 3; f <= 16; ++f) numbers.push_back(page.section_numbers[static_cast<std::size_t>(f - 3)]);
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_TRUE(page.option(31) && page.option(33));
    EXPECT_FALSE(page.option(34) || page.option(50));
    EXPECT_EQ(page.chapter_number, 4);
    const auto& saved = a.report_defaults_area;
    EXPECT_TRUE(saved.option(6)) << "the dialog starts with flag 6 ticked";
    EXPECT_EQ(saved.option(5), !c.no_splice);
    EXPECT_FALSE(saved.option(83));
  }
}

// ---- input check gates ----------------------------------------------------------------------------

class Gates : public DriverTest {
 protected:
  std::string listing() { return cp932_to_utf8(read_file(result("BRIDGE.CHK"))); }
  int stop_code(GateCode gate) {
    try {
      drv_input_check_gate(gate);
    } catch (const drv::DrvStop& stop) {
      return stop.code;
    }
    return 0;
  }
};

TEST_F(Gates, ErrorAtN04ShowsTheListingAndEndsWithAnInputErrorStatus) {
  open_run("TITLE: x\r\n", start_data_file, "answer ok\n");
  areas().design_driver_area.input_error_count = 1;
  EXPECT_EQ(stop_code(GateCode::n04), 1);
  EXPECT_EQ(listing(), "  \r\n N04:メモ帳(NOTEPAD.EXE)を終了してください！\r\n 終了しないと継続できません！\r\n");
  bool viewer = false;
  for (const auto& l : transcript()) viewer |= l.find("viewer") != std::string::npos && l.find("BRIDGE.CHK") != std::string::npos;
  EXPECT_TRUE(viewer);
  EXPECT_FALSE(runtime().units().is_open(1003));
}

TEST_F(Gates, WarningsAnsweredNoGoOnWithTheWarningCounterCleared) {
  open_run("TITLE: x\r\n", start_data_file, "answer no\n");
  auto& d = areas().design_driver_area;
  d.input_warning_count = 3;
  EXPECT_EQ(stop_code(GateCode::n04), 0) << "N04 does not look at warnings";
  EXPECT_EQ(d.input_warning_count, 3);
  EXPECT_EQ(stop_code(GateCode::n05), 0);
  EXPECT_EQ(d.input_warning_count, 0);
  EXPECT_NE(listing().find("Warningの項目は，入力値かシステム初期値を使用されます．"), std::string::npos);
}

TEST_F(Gates, ErrorsAtAnAskGateCanBeOverriddenTwice) {
  open_run("TITLE: x\r\n", start_data_file, "answer no\nanswer yes\nanswer no\nanswer no\n");
  auto& d = areas().design_driver_area;
  d.input_error_count = 2;
  d.input_warning_count = 1;
  EXPECT_EQ(stop_code(GateCode::n06), 0);
  EXPECT_EQ(d.input_error_count, 0);
  EXPECT_EQ(d.input_warning_count, 0);
  d.input_error_count = 1;
  EXPECT_EQ(stop_code(GateCode::n07_ask), 1) << "No to the second question ends the run";
}

TEST_F(Gates, BatchRunsNeverAskAndStopOnlyOnErrors) {
  open_run("TITLE: x\r\n", start_check);  // no answers in the script
  auto& d = areas().design_driver_area;
  d.input_warning_count = 2;
  EXPECT_EQ(stop_code(GateCode::n05), 0);
  EXPECT_EQ(stop_code(GateCode::n06), 0);
  d.input_error_count = 1;
  EXPECT_EQ(stop_code(GateCode::n07_splice), 1);
  for (const auto& l : transcript()) EXPECT_EQ(l.find("message-box"), std::string::npos) << l;
}

TEST_F(Gates, RepeatedPassesLookOnlyAtErrors) {
  open_run("TITLE: x\r\n", start_data_file);
  auto& d = areas().design_driver_area;
  d.warning_prompt_enabled = false;
  d.input_warning_count = 5;
  EXPECT_EQ(stop_code(GateCode::n05), 0);
  EXPECT_EQ(stop_code(GateCode::n06), 0);
  EXPECT_EQ(d.input_warning_count, 5);
  EXPECT_EQ(listing(), "");
}

// ---- time lines and copies -----------------------------------------------------------------------

TEST(DriverTime, ElapsedTimeBorrowsFieldByField) {
  struct Case {
    TimeSample start, end;
    std::array<int, 4> elapsed;
  };
  const std::vector<Case> cases = {
      {{2026, 1, 31, 23, 59, 50}, {2026, 2, 1, 0, 0, 10}, {0, 0, 0, 20}},
      {{2026, 5, 3, 10, 30, 0}, {2026, 5, 3, 11, 0, 0}, {0, 0, 30, 0}},
      {{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 13, 0, 1}, {2, 1, 0, 1}},
      {{2026, 4, 30, 22, 0, 0}, {2026, 5, 1, 1, 0, 0}, {0, 3, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(drv_elapsed_time(c.start, c.end), c.elapsed) << c.start.day;
}

TEST_F(DriverTest, NextCopyNumberIsTheFirstNumberWithoutACopy) {
  open_run("TITLE: x\r\n", start_run);
  EXPECT_EQ(drv_next_copy_number(), "001");
  for (const char* n : {"001", "003"}) std::ofstream(result(std::string("BRIDGE_") + n + ".ABD")) << "x";
  EXPECT_EQ(drv_next_copy_number(), "002");
  std::ofstream(result("BRIDGE_002.ABD")) << "x";
  EXPECT_EQ(drv_next_copy_number(), "004");
}

}  // namespace
}  // namespace kavo::section
