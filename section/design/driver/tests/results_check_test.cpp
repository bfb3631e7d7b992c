// Whether the solver's results are current: a table of file times and .TEM contents, each
// answered as the questions are answered, and the ends of a run that cannot go on.
#include <optional>

#include "kavo/platform/runtime.hpp"
#include "kavo/section/design/results_reading.hpp"
#include "results_run_fixture.hpp"

namespace kavo::section {
namespace {

enum class Tem { none, wrong_head, bad_date, ok };

struct Case {
  const char* name;
  Tem tem = Tem::ok;
  std::optional<int> abd = -100;  // file time relative to the .TEM date, s; nullopt: no .ABD
  const char* line_file = nullptr;  // kind in LINE_FILE of [GRID_COMMON]
  int align = -100;                 // time of the alignment file relative to the .TEM date
  bool composite = false;
  int before_abd = -100;            // before-composite .ABD against its .TEM
  std::int32_t force_source = 0;
  const char* script = "";
  bool solver_refreshes = true;     // the stand-in solver writes a current .TEM
  // Expected.
  bool go_on = true;
  int exit_status = 0;
  std::int32_t state = 1;
  int solver_runs = 0;
  const char* question = nullptr;   // a text the questions must show (UTF-8)
  int message_boxes = 0;
};

class ResultsCheckTable : public testing::RunFixture {
 protected:
  void prepare(const Case& c) {
    std::filesystem::remove_all(dir_ / "BRIDGE_計算結果");
    write(file("BRIDGE.ZOZ"), "TITLE\n[SEC_CONTROL]\n[END]\n");
    std::string abd = "[GRID_COMMON]\nGIRDER_TYPE 1\n";
    if (c.line_file) abd += std::string("LINE_FILE  ROAD  ") + c.line_file + "\n";
    abd += "[END_GRID_COMMON]\n";
    if (c.abd) write(file("BRIDGE.ABD"), abd);
    const std::int64_t t0 = now_seconds() - 5000;
    if (c.tem == Tem::ok) write(result("BRIDGE.TEM"), solver_head(t0));
    if (c.tem == Tem::wrong_head) write(result("BRIDGE.TEM"), "ERROR IN SOLVER\n" + date_time_lines(t0));
    if (c.tem == Tem::bad_date) write(result("BRIDGE.TEM"), "OK FINISHED WIHOUT ERROR : VORN5_W_ELASTIC.EXE\nx y z\n1 2 3\n");
    if (c.line_file) {
      write(file(std::string("BRIDGE.") + c.line_file), "3 1 1\n");
      set_time(file(std::string("BRIDGE.") + c.line_file), t0 + c.align);
    }
    if (c.composite) {
      write(file("PRE.ABD"), "[GRID_COMMON]\n[END_GRID_COMMON]\n");
      write(dir_ / "PRE_計算結果" / "PRE.TEM", solver_head(t0));
      set_time(file("PRE.ABD"), t0 + c.before_abd);
      if (c.line_file) {
        write(file(std::string("PRE.") + c.line_file), "3 1 1\n");
        set_time(file(std::string("PRE.") + c.line_file), t0 - 100);
      }
    }
    if (c.abd) set_time(file("BRIDGE.ABD"), t0 + *c.abd);
    set_time(file("BRIDGE.ZOZ"), t0 - 200);
    choose("BRIDGE");
    start(c.script);
    ASSERT_TRUE(zoz_setup_file_names().go_on);
    areas().companion_program_area.grid_girder_type = c.composite ? 3 : 1;
    areas().companion_program_area.before_composite_name = c.composite ? "PRE" : "NO_FILE_EXISTED";
    areas().run_control_area.analysis_mode = c.force_source;
  }
  int boxes() const { return count_in_transcript("message-box"); }
};

TEST_F(ResultsCheckTable, Decisions) {
  const Case cases[] = {
      {.name = "current results", .message_boxes = 0},
      {.name = "same time as the .ABD", .abd = 0, .message_boxes = 0},
      {.name = "no .TEM, the user ends", .tem = Tem::none, .script = "answer no\n", .go_on = false, .exit_status = 2,
       .state = 0, .question = "を実行する必要があります!", .message_boxes = 1},
      {.name = "wrong first line, the solver runs", .tem = Tem::wrong_head, .script = "answer yes\n", .solver_runs = 1,
       .question = "を実行する必要があります!", .message_boxes = 1},
      {.name = "date that does not read", .tem = Tem::bad_date, .script = "answer no\n", .go_on = false,
       .exit_status = 2, .state = 0, .message_boxes = 1},
      {.name = ".ABD newer, old results kept", .abd = 100, .script = "answer no\nanswer no\n", .state = 2,
       .question = "断面力解析を再実行することを推薦します!", .message_boxes = 2},
      {.name = ".ABD newer, the confirmation re-runs", .abd = 100, .script = "answer no\nanswer yes\n",
       .solver_runs = 1, .message_boxes = 2},
      {.name = "no answer in the script: the re-run is the default", .abd = 100, .solver_runs = 1,
       .message_boxes = 1},
      {.name = "no .ABD", .abd = std::nullopt, .script = "answer no\nanswer no\n", .state = 2, .message_boxes = 2},
      {.name = "solver leaves the results old", .abd = 100, .script = "answer yes\n", .solver_refreshes = false,
       .go_on = false, .exit_status = 4, .state = 1, .solver_runs = 1,
       .question = "KAVO analysis を再実行しましたが", .message_boxes = 2},
      {.name = "alignment newer", .line_file = "LI9", .align = 100, .script = "answer no\nanswer no\n", .state = 2,
       .question = "古い線形・古い断面力で断面設計を行います", .message_boxes = 2},
      {.name = "alignment older", .line_file = "LL2", .align = -100, .message_boxes = 0},
      {.name = "alignment kind NONE", .line_file = "NONE", .align = 100, .message_boxes = 0},
      {.name = "another force source", .tem = Tem::none, .force_source = 1, .state = 0, .message_boxes = 0},
      {.name = "composite, before-composite .ABD newer", .composite = true, .before_abd = 100,
       .script = "answer no\nanswer no\n", .state = 2, .question = "PRE.ABD\\nはその他のプログラムに修正されたので",
       .message_boxes = 2},
      {.name = "composite, all current", .line_file = "LI9", .composite = true, .message_boxes = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare(c);
    int runs = 0;
    AnalysisResultsServices services;
    // The stand-in solver; the launcher re-opens the run files after a solver run, as here.
    services.run_solver = [&] {
      ++runs;
      if (c.solver_refreshes) write(result("BRIDGE.TEM"), solver_head(now_seconds()));
      const std::string tem = rt_->units().path(1004);
      rt_->units().open(1004, tem, OpenMode::readwrite);
      return 0;
    };
    std::int32_t attempt = 1, count = 0;
    TemLines lines(500);
    RunOutcome stop;
    ResultsCheck r;
    while ((r = drv_check_analysis_results(attempt, count, lines, services, stop)) == ResultsCheck::restart) {
    }
    EXPECT_EQ(r == ResultsCheck::passed, c.go_on);
    if (!c.go_on) {
      EXPECT_EQ(stop.exit_status, c.exit_status);
    }
    EXPECT_EQ(areas().analysis_results_area.force_result_state, c.state);
    EXPECT_EQ(runs, c.solver_runs);
    EXPECT_EQ(boxes(), c.message_boxes) << transcript_text();
    if (c.question) {
      EXPECT_GE(count_in_transcript(c.question), 1) << transcript_text();
    }
    rt_->units().close_all();
  }
}

TEST_F(ResultsCheckTable, StrictBatchRunWithoutAnAnswerEndsCancelled) {
  prepare({.name = "outdated", .abd = 100});
  start("", true);
  std::int32_t attempt = 1, count = 0;
  TemLines lines(500);
  RunOutcome stop;
  try {
    drv_check_analysis_results(attempt, count, lines, {}, stop);
    ADD_FAILURE() << "the question was answered by nobody";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, platform::exit_cancelled);
  }
}

TEST_F(ResultsCheckTable, SolverThatIsNotInstalledEndsTheRun) {
  prepare({.name = "no results", .tem = Tem::none, .script = "answer yes\n"});
  areas().companion_program_area.analysis_program_file = "VORN5_W_ELASTIC_Win32.EXE";
  std::int32_t attempt = 1, count = 0;
  TemLines lines(500);
  RunOutcome stop;
  // The shell's launcher: no install file, and the folder dialog gets no answer.
  EXPECT_EQ(drv_check_analysis_results(attempt, count, lines, AnalysisResultsServices{}, stop), ResultsCheck::stop);
  EXPECT_FALSE(stop.go_on);
  EXPECT_EQ(stop.exit_status, platform::exit_companion_failed);
  EXPECT_NE(stop.reason.find("could not be started"), std::string::npos);
  EXPECT_EQ(count_in_transcript("KAVO analysis を起動できませんでした"), 1);
}

TEST_F(ResultsCheckTable, TrailerOfThePreviousDesignRun) {
  struct T {
    int data_file;  // time of the data file relative to the trailer
    std::int32_t reread;
    std::int32_t state;
  };
  for (const T t : {T{-100, 0, 1}, T{100, 0, 2}, T{100, 1, 1}}) {
    prepare({.name = "trailer"});
    const std::int64_t t0 = now_seconds() - 5000;
    write(result("BRIDGE.TEM"), solver_head(t0) + "OK FINISHED WIHOUT ERROR : VORN5_W_GIRDER_SECTION.EXE 2002\n" +
                                    date_time_lines(t0 + 10) + "LINE ONE\n\nab\nLINE TWO\nEND TEM\nAFTER\n");
    set_time(file("BRIDGE.ZOZ"), t0 + 10 + t.data_file);
    areas().analysis_results_area.results_reread_flag = t.reread;
    std::int32_t attempt = 1, count = 0;
    TemLines lines(500);
    RunOutcome stop;
    ASSERT_EQ(drv_check_analysis_results(attempt, count, lines, {}, stop), ResultsCheck::passed);
    EXPECT_EQ(areas().analysis_results_area.previous_design_state, t.state);
    EXPECT_EQ(count, 5);  // the three head lines, then the lines longer than two characters
    EXPECT_EQ(lines(4).trimmed(), "LINE ONE");
    EXPECT_EQ(lines(5).trimmed(), "LINE TWO");
    rt_->units().close_all();
  }
}

}  // namespace
}  // namespace kavo::section
