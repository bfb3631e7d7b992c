// The design run's stage order and modes, with every outside service recorded.
#include <algorithm>
#include <filesystem>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include "drv_test_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/design/drv_work_arrays.hpp"
#include "kavo/section/design/recalc.hpp"

namespace kavo::section {
namespace {

using testing::DriverTest;

const char* kZoz = "TITLE: 三径間連続非合成鈑桁\r\n[SEC_CONTROL] 301.\r\n  KAVO_analysis_used  単独\r\n[END]\r\n[END_ALL]\r\n";

class RunTest : public DriverTest {};

TEST_F(RunTest, CheckRunEndsAfterTheInputStagesWithoutFinishedBlock) {
  open_run(kZoz, start_check);
  DrvServices s = recording_services(2);
  s.zoz_read_section_forces = [] {
    // One continuous grid: both girders over cross lines 1 to 4.
    auto& m = areas().main_girder_model_area;
    for (int g = 1; g <= 2; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = 3;
    }
  };
  const DesignOutcome o = drv_design_sections(s);
  EXPECT_FALSE(o.end_program) << o.reason;
  // The stages in their order.
  const std::vector<std::string> order = {
      "mat_init_bolt_length_table", "zoz_read_control_blocks", "zoz_read_sec_slab_reinforcing_bar",
      "zoz_read_splice_method_blocks", "zoz_read_limit_value_short",
      "zoz_read_sec_option_composite", "zoz_read_sec_box_web_name", "drv_read_alignment_file",
      "zoz_read_z_height", "zoz_read_sec_standard", "zoz_check_z_coordinates", "girder_spline_geometry_a",
      "zoz_read_sec_radius", "zoz_read_sec_h_girder", "zoz_read_section_blocks", "zoz_read_limit_value",
      "zoz_read_web_t_mat", "zoz_read_flange_b_t_mat", "zoz_check_summary", "zoz_read_fatigue_blocks",
      "zoz_read_sec_fixed_distance", "girder_build_splines", "girder_spline_geometry_b", "abd_read_grid_load",
      "zoz_read_draw_blocks", "sect_girder_node_tables", "mat_resolve_auto_grade_flags", "mat_parse_grade_parts",
      "zoz_read_splice_blocks", "zoz_read_sec_slab_composite"};
  int last = -1;
  for (const auto& name : order) {
    const int at = call_index(name);
    EXPECT_GT(at, last) << name << " out of order or missing";
    last = std::max(last, at);
  }
  // A single-girder run reads no analysis results and makes no section calculation.
  for (const char* absent : {"drv_read_analysis_results", "abd_read_grid_common", "result_recalculate",
                             "dchk_run_collation_check", "zoz_read_box_girder_blocks", "zoz_read_rib_counts"})
    EXPECT_FALSE(called(absent)) << absent;
  EXPECT_EQ(read_file(result("BRIDGE.TEM")), "SOLVER LINE 1\r\nSOLVER LINE 2\r\nSOLVER LINE 3\r\nOLD BLOCK\r\n");
  EXPECT_EQ(areas().design_driver_area.run_title, sj("TITLE: 三径間連続非合成鈑桁"));
  EXPECT_EQ(areas().report_page_settings_area.report_path.trimmed_str(),
            path_text(dir_ / "BRIDGE") + sj("_計算結果\\BRIDGE_断面設計計算書_ZOZ.rtf"));
  EXPECT_TRUE(areas().run_state_area.close_without_asking);
  // The work arrays stay allocated after a check run: the program ends next.
  EXPECT_TRUE(wa_allocated(464));
  EXPECT_EQ(areas().main_girder_model_area.segment_count, 1);
}

TEST_F(RunTest, RunStartDeletesTheScratchFilesOfTheResultFolderOnly) {
  open_run(kZoz, start_check);
  std::filesystem::create_directories(dir_ / "other");
  for (const char* name : {"FORT.21", "FORT.3x", "FORT.2 a;rm -rf other", "FORT.1", "KEEP.FORT.2", "fort.21"}) {
    std::ofstream(result(name)) << "x";
  }
  std::ofstream(dir_ / "FORT.22") << "x";  // beside the data file, not in the result folder
  drv_design_sections(recording_services(2));
  for (const char* gone : {"FORT.21", "FORT.3x", "FORT.2 a;rm -rf other"})
    EXPECT_FALSE(std::filesystem::exists(result(gone))) << gone;
  for (const char* kept : {"FORT.1", "KEEP.FORT.2", "fort.21"}) EXPECT_TRUE(std::filesystem::exists(result(kept))) << kept;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "FORT.22"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "other"));
}

TEST_F(RunTest, RunStopsAtTheFirstStageThatIsNotBuiltWithItsReason) {
  open_run(kZoz, start_run);
  DrvServices s = recording_services(2);
  s.result_recalculate = built_services().result_recalculate;
  const DesignOutcome o = drv_design_sections(s);
  EXPECT_TRUE(o.end_program);
  EXPECT_EQ(o.code, 5);
  // The section calculation is built; the steps after it are the first that are not.
  EXPECT_NE(o.reason.find("post_design_driver"), std::string::npos) << o.reason;
  bool said = false;
  for (const auto& l : window()) said |= l.find("(post_design_driver) はまだ組み込まれていません") != std::string::npos;
  EXPECT_TRUE(said);
  EXPECT_NE(read_file(result("BRIDGE.CHK")).find("post_design_driver"), std::string::npos) << "the listing says so too";
  EXPECT_TRUE(called("sect_girder_node_tables")) << "every built stage before it ran";
}

TEST_F(RunTest, SectionForcesOfASingleGirderRunGoOnToTheSpliceStage) {
  open_run(kZoz, start_check);
  DrvServices s = recording_services(2);
  s.zoz_read_section_forces = built_services().zoz_read_section_forces;
  const DesignOutcome o = drv_design_sections(s);
  // The real force reader (with the cross-member grid readers it calls) takes a data file
  // without [CBD_GRID] at its defaults, so the run reaches the stage after the forces.
  EXPECT_FALSE(o.end_program) << o.reason;
  EXPECT_TRUE(called("zoz_read_splice_method_blocks")) << "the run went on after the section forces";
}

TEST_F(RunTest, FullRunInABatchModeWritesTheFinishedBlockAndEndsAsIfStopped) {
  open_run(kZoz, start_run);
  const DesignOutcome o = drv_design_sections(recording_services(2));
  EXPECT_FALSE(o.end_program) << o.reason;
  EXPECT_FALSE(called("result_page_loop")) << "a batch start never waits at the result display";
  const std::string tem = read_file(result("BRIDGE.TEM"));
  EXPECT_EQ(tem.rfind("OK FINISHED WIHOUT ERROR : VORN5_W_GIRDER_SECTION.EXE 2002\r\n", 0), 0u)
      << "a single-girder run writes the block from line 1";
  EXPECT_NE(tem.find("END TEM\r\n"), std::string::npos);
  EXPECT_EQ(tem.find("OLD BLOCK"), std::string::npos);
  const std::string sec = cp932_to_utf8(read_file(result("BRIDGE.SEC")));
  for (const char* label : {"開始年月日　： ", "計算開始時間： ", "完了年月日　： ", "計算完了時間： ", "計算必要時間： "})
    EXPECT_NE(sec.find(label), std::string::npos) << label;
  EXPECT_FALSE(wa_allocated(4)) << "the work arrays are released at the end of a full run";
  EXPECT_FALSE(runtime().units().is_open(1001));
  EXPECT_EQ(areas().design_driver_area.recalc_request, 0);
}

TEST_F(RunTest, FinishedStageSetsTheDataFileTimeOnlyWhenTheRunRewroteTheFile) {
  namespace fs = std::filesystem;
  const auto old_time = std::chrono::file_clock::from_sys(
      std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::January / 15 / 2021}} + std::chrono::hours(9));
  for (const bool rewrites : {false, true}) {
    open_run(kZoz, start_run);
    const fs::path data = dir_ / "BRIDGE.ZOZ";
    fs::last_write_time(data, old_time);
    DrvServices s = recording_services(2);
    if (rewrites)
      s.zoz_read_sec_h_girder = [data] {
        // As the default blocks are added: the data file is replaced during the input stage.
        std::ofstream(data, std::ios::binary | std::ios::app) << "[END_ALL]\r\n";
        areas().run_state_area.data_file_rewritten = true;
      };
    const DesignOutcome o = drv_design_sections(s);
    ASSERT_FALSE(o.end_program) << o.reason;
    if (!rewrites) {
      EXPECT_EQ(fs::last_write_time(data), old_time) << "the user's time stays";
      EXPECT_FALSE(areas().run_state_area.data_file_time.has_value()) << "nor is it stamped at close";
      continue;
    }
    // The file carries the date and time written under the finished line, to the second.
    std::istringstream tem(read_file(result("BRIDGE.TEM")));
    std::string line;
    std::getline(tem, line);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    tem >> year >> month >> day >> hour >> minute >> second;
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(fs::last_write_time(data))));
    std::tm tm{};
    localtime_r(&t, &tm);
    EXPECT_EQ((std::array<int, 6>{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec}),
              (std::array<int, 6>{year, month, day, hour, minute, second}));
    EXPECT_TRUE(areas().run_state_area.data_file_time.has_value());
  }
}

TEST_F(RunTest, ReportRunWritesTheReportAndNoFinishedBlock) {
  open_run(kZoz, start_result);
  const DesignOutcome o = drv_design_sections(recording_services(2));
  EXPECT_FALSE(o.end_program);
  EXPECT_GT(call_index("rtf_write_calc_report"), call_index("result_recalculate"));
  EXPECT_EQ(read_file(result("BRIDGE.TEM")).find("OK FINISHED"), std::string::npos);
}

TEST_F(RunTest, GrillageRunKeepsTheSolverHeaderLines) {
  open_run(kZoz, start_run);
  const DesignOutcome o = drv_design_sections(recording_services(0));
  EXPECT_FALSE(o.end_program) << o.reason;
  EXPECT_LT(call_index("abd_read_grid_common"), call_index("drv_read_analysis_results"));
  EXPECT_TRUE(called("read_analysis_scratch_file"));
  EXPECT_FALSE(called("zoz_read_section_forces"));
  EXPECT_EQ(read_file(result("BRIDGE.TEM"))
                .rfind("SOLVER LINE 1\r\nSOLVER LINE 2\r\nSOLVER LINE 3\r\nOK FINISHED WIHOUT ERROR", 0),
            0u);
}

TEST_F(RunTest, StringerRunSkipsTheMainGirderStagesButShowsItsResults) {
  open_run(kZoz, start_check);  // a check run of a stringer run still goes to the display
  const DesignOutcome o = drv_design_sections(recording_services(-21));
  EXPECT_FALSE(o.end_program) << o.reason;
  EXPECT_TRUE(called("strg_run_design"));
  EXPECT_FALSE(called("bracket_run_from_driver"));
  for (const char* absent : {"zoz_read_splice_method_blocks", "zoz_read_sec_option_composite", "result_recalculate",
                             "zoz_read_limit_value"})
    EXPECT_FALSE(called(absent)) << absent;
  EXPECT_NE(read_file(result("BRIDGE.TEM")).find("OK FINISHED"), std::string::npos);
  const auto& page = areas().report_defaults_area;
  EXPECT_EQ(page.other_chapter_numbers[6], 12);
  // The display clears the stringer chapter again: this bridge has no stringer rows.
  EXPECT_FALSE(page.report_options[25]);
  EXPECT_NE(page.report_path.trimmed_str().find(sj("_縦桁設計計算書_ZAV.rtf")), std::string::npos);
}

TEST_F(RunTest, FloorSystemRunRunsStringersThenBrackets) {
  open_run(kZoz, start_run);
  ASSERT_FALSE(drv_design_sections(recording_services(-22)).end_program);
  EXPECT_LT(call_index("strg_run_design"), call_index("bracket_run_from_driver"));
  const auto& saved = areas().report_defaults_area;
  EXPECT_EQ(saved.other_chapter_numbers[6], 11);
  EXPECT_EQ(saved.other_chapter_numbers[7], 12);
}

TEST_F(RunTest, CollationRunStopsAfterItsCheck) {
  open_run(kZoz, start_run);
  ASSERT_FALSE(drv_design_sections(recording_services(-31)).end_program);
  EXPECT_TRUE(called("dchk_run_collation_check"));
  EXPECT_FALSE(called("zoz_read_sec_slab_reinforcing_bar"));
}

TEST_F(RunTest, APassRequestedByTheCalculationRereadsTheInputWithoutAskingAboutWarnings) {
  open_run(kZoz, start_run);
  DrvServices s = recording_services(2);
  int calculations = 0;
  s.result_recalculate = [&] {
    ++calculations;
    areas().design_driver_area.recalc_request = calculations == 1 ? 101 : 0;
  };
  ASSERT_FALSE(drv_design_sections(s).end_program);
  EXPECT_EQ(calculations, 2);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "zoz_read_control_blocks"), 1);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "zoz_read_web_t_mat"), 2);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "zoz_read_sec_slab_reinforcing_bar"), 1);
  EXPECT_FALSE(areas().design_driver_area.warning_prompt_enabled);
}

// The sizing shows its non-convergence message boxes only while the flag is up: it must be up
// for every section calculation of a design run and down for the stages around it.
TEST_F(RunTest, SectionCalculationsRunAsADesignRunAndTheFlagIsDownAroundThem) {
  open_run(kZoz, start_result);
  DrvServices s = recording_services(2);
  const auto active = [] { return areas().section_sizing_state_area.design_run_active; };
  std::vector<bool> during;
  s.result_recalculate = [&] {
    during.push_back(active());
    areas().design_driver_area.recalc_request = during.size() == 1 ? 101 : 0;  // one further pass
  };
  bool at_inputs = true, at_report = true;
  s.zoz_read_sec_standard = [&](auto&&...) { at_inputs = active(); };
  s.rtf_write_calc_report = [&] { at_report = active(); };
  ASSERT_FALSE(drv_design_sections(s).end_program);
  EXPECT_EQ(during, (std::vector<bool>{true, true}));
  EXPECT_FALSE(at_inputs) << "the second pass rereads its input outside the design run";
  EXPECT_FALSE(at_report);
  EXPECT_FALSE(active());
}

TEST_F(RunTest, SampleBridgeCheckRunReadsEveryBlockWithoutAFault) {
  const std::filesystem::path sample = std::filesystem::path(KAVO_SOURCE_DIR) / "examples/three_span/THREE_SPAN.ZOZ";
  if (!std::filesystem::exists(sample)) GTEST_SKIP() << "the sample bridge is not there";
  open_run(cp932_to_utf8(read_file(sample)), start_check);
  const DesignOutcome o = drv_design_sections();
  EXPECT_FALSE(o.end_program) << o.reason << "\n" << read_file(result("BRIDGE.CHK"));
  EXPECT_EQ(o.code, 0) << o.reason;
}

TEST_F(RunTest, SampleBridgeRunsThroughTheBuiltStagesAndStopsWithItsReason) {
  const std::filesystem::path sample = std::filesystem::path(KAVO_SOURCE_DIR) / "examples/three_span/THREE_SPAN.ZOZ";
  if (!std::filesystem::exists(sample)) GTEST_SKIP() << "the sample bridge is not there";
  open_run(cp932_to_utf8(read_file(sample)), start_run);
  const DesignOutcome o = drv_design_sections();
  EXPECT_TRUE(o.end_program);
  EXPECT_EQ(o.code, 5) << o.reason << "\n" << read_file(result("BRIDGE.CHK"));
  EXPECT_NE(o.reason.find("not built"), std::string::npos) << o.reason;
  // The section calculation ran: it stops at the steps after it.
  EXPECT_NE(o.reason.find("post_design_driver"), std::string::npos) << o.reason;
  const auto& a = areas();
  const auto& m = a.main_girder_model_area;
  const auto& r = a.section_result_area;
  // G1 SEC4 (29.375 to 40.625 m) holds the moment peak over the first inner support (point 8,
  // 35 m): decision point 2 a few mm past it, 5.638 m from the section start, M = -7969 kN m
  // (stored with the opposite sign).
  EXPECT_EQ(r.CheckPointNodeTable(1, 4, 2), 8);
  EXPECT_NEAR(r.CheckPointDistanceTable(1, 4, 2), 5.638, 0.01);
  EXPECT_NEAR(r.CheckPointForceTable(1, 4, 2, 5), 7969.0, 1.0);
  // Section 2 of G1 starts 0.625 m past stiffener 3 of panel 2: its boundary moment is the
  // panel's cubic there, between the member-end moments of that panel.
  const double start = m.section_force(1, 2, 1, 5), end = m.section_force(1, 2, 1, 11);
  EXPECT_GT(r.BoundaryForceTable(1, 2, 1, 5), std::max(start, end) - 1e-9 - std::fabs(end - start));
  EXPECT_LT(std::min(start, end), r.BoundaryForceTable(1, 2, 1, 5) + std::fabs(end - start));
  // Every section sized, with both flanges within the allowable at their governing place.
  for (int g = 1; g <= 4; ++g)
    for (int s = 1; s <= m.section_count(g); ++s)
      for (int f = 1; f <= 2; ++f) {
        const RecalcFlangeCheck c = recalc_governing_flange_stress(g, s, f);
        ASSERT_TRUE(c.found) << g << " " << s << " " << f;
        EXPECT_LE(std::fabs(c.sigma_nmm2), c.allowable_nmm2 + 1e-6) << g << " " << s << " " << f;
      }
  EXPECT_EQ(m.section_count(1), 11);
  EXPECT_NE(read_file(result("BRIDGE.CHK")).find("  G4        SEC11"), std::string::npos);
}

TEST_F(RunTest, NoGirderToDesignEndsTheRunWithAnInputError) {
  open_run(kZoz, start_run);
  DrvServices s = recording_services(2);
  s.zoz_read_limit_value_short = [] {
    for (int g = 1; g <= 2; ++g) areas().main_girder_model_area.limit_value_mark(g) = 1;
  };
  const DesignOutcome o = drv_design_sections(s);
  EXPECT_TRUE(o.end_program);
  EXPECT_EQ(o.code, 1);
  EXPECT_FALSE(called("zoz_read_sec_option_composite"));
}

}  // namespace
}  // namespace kavo::section

namespace kavo::section {
namespace {

TEST_F(RunTest, InteractiveDisplayRunsThePageLoopUntilStop) {
  open_run(kZoz, start_data_file);
  DrvServices s = recording_services(2);
  std::vector<ResultPage> pages;
  std::vector<std::string> labels;
  s.result_page_loop = [&](ResultPage page) {
    pages.push_back(page);
    const auto& d = areas().design_driver_area;
    for (int b : {2, 3, 4, 5, 9, 10, 13}) labels.push_back(cp932_to_utf8(d.button_labels[static_cast<std::size_t>(b)].trimmed_str()));
    areas().command_flag_area.stop_flag = true;  // the user chooses Stop
  };
  const DesignOutcome o = drv_design_sections(s);
  EXPECT_FALSE(o.end_program) << o.reason;
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], ResultPage::girder_section) << "the main-girder section page comes first";
  // Splices are not designed here (no splice points): button 3 stays blank.
  EXPECT_EQ(labels, (std::vector<std::string>{"主桁断面", "", "断面力図", "断面詳細", "剛度比001", " 設計条件", "↓荷重名↑"}));
  EXPECT_NE(read_file(result("BRIDGE.SEC")).find(sj("計算必要時間")), std::string::npos);
}

TEST_F(RunTest, LeavingTheDisplayWithFreshResultsRequestedRewritesAndRunsAgain) {
  open_run(kZoz, start_data_file);
  DrvServices s = recording_services(2);
  int loops = 0;
  s.result_page_loop = [&](ResultPage) {
    if (++loops == 1) areas().design_driver_area.recalc_request = 1;
    else areas().command_flag_area.stop_flag = true;
  };
  ASSERT_FALSE(drv_design_sections(s).end_program);
  EXPECT_EQ(loops, 2);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "zoz_save_design_input"), 1);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "drv_read_analysis_results"), 1);
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "result_recalculate"), 2);
}

TEST_F(RunTest, AnOverLongTrailerIsCutAtTheListCapacityWithAMessage) {
  open_run(kZoz, start_run);
  DrvServices s = recording_services(0);
  s.drv_read_analysis_results = [] {
    auto& d = areas().design_driver_area;
    for (int i = 4; i <= 500; ++i) d.analysis_trailer_lines(i) = "T" + std::to_string(i);
    d.trailer_line_count = 650;
  };
  ASSERT_FALSE(drv_design_sections(s).end_program);
  const std::string tem = read_file(result("BRIDGE.TEM"));
  EXPECT_NE(tem.find("T500\r\nEND TEM\r\n"), std::string::npos);
  bool said = false;
  for (const auto& l : transcript()) said |= l.find("650") != std::string::npos;
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace kavo::section
