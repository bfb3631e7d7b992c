#pragma once
// The run set-up and the take-over of the grillage solver's results for a design run: the run
// files, the check that the results are finished and current (with the offer to run the
// solver again), the reading of the model and load-case results and the result digest .ZTE.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"
#include "kavo/section/input/results_digest.hpp"
#include "kavo/section/input/results_files.hpp"
#include "kavo/section/datafile/save_design_input.hpp"
#include "kavo/section/input/results_blocks.hpp"

namespace kavo::section {

// How a stage that may end the run ends: go on, or stop with an exit status (see
// kavo/platform/runtime.hpp) and the one-line reason for standard error. The message for the
// user has been shown already; the program shell ends the run.
struct RunOutcome {
  bool go_on = true;
  int exit_status = 0;
  std::string reason;
  static RunOutcome ok() { return {}; }
  static RunOutcome stop(int status, std::string why) { return {false, status, std::move(why)}; }
};

// ---- run set-up --------------------------------------------------------------------------
// Prepares the run of the input chosen in RunFileNamesArea: text window, recent files, result
// folder, units 1001-1022 on the run files, the input work copy on unit 1001. A refused retry
// ends with a stop (status 2, or 3 for a file that cannot be used); the shell ends the run.
RunOutcome zoz_setup_file_names();

// ---- load-combination labels ---------------------------------------------------------------
// The short label of a load combination (kind 0, 1, -1, -11 or any other for the long form);
// the result has `length` bytes, blank-padded.
std::string sect_load_case_name(std::int32_t kind, std::int32_t code, std::size_t length = 64);

// ---- the analysis results --------------------------------------------------------------------
// Load-definition counts of block 306 as the reading uses them (the block's reader fills them).
struct LoadDefinitionCounts {
  std::array<std::int32_t, 10> counts{};  // the ten counts; the tenth the solver's load-case count n
  bool flag = false;                       // the block defines the dead load before composite action
  std::int32_t total_load_count = 0;
  std::array<std::int32_t, 2> further_load_counts{0, 0};  // design cases and combinations of the block
  std::array<std::int32_t, 4> explicit_cases{0, 0, 0, 0};  // 0 where block 306 names none
};

// The services of other parts of the program that the reading calls, so that a run can wire
// them and a test can stand in for them. Each empty one is skipped.
struct AnalysisResultsServices {
  // Runs the solver on the run's analysis data and waits: the launcher's result (-1 when it
  // could start nothing). Empty: the shell's launch_analysis(false, 0).
  std::function<int()> run_solver;
  std::function<void(std::int32_t&)> check_fatigue_version;  // view_check_fatigue_version
  // Block 306, first pass: the counts (before the model is read). A stop ends the reading.
  std::function<RunOutcome(LoadDefinitionCounts&)> read_load_def_names;
  // Block 306, second pass: the defined load cases evaluated into the load-case results at
  // positions n + 1 and above; the model's load-case names and count take them in.
  std::function<RunOutcome(LoadDefinitionCounts&, AnalysisModel&, LoadCaseResults&)> read_load_def;
  bool run_notice = true;  // RunNoticeFlag of the driver
};

// The head lines of the .TEM that the driver keeps for its trailer (128 characters each).
using TemLines = Array1<FixedText<128>>;

// The services of a design run: block 306 through its two readers (zoz_read_load_def_names,
// zoz_read_load_def); the solver through the shell's launcher.
AnalysisResultsServices drv_analysis_results_services();

// The check: results present and current; solver re-runs through the services.
// attempt: 1 at the first pass, 2 after a re-run. Result: passed (go on), restart (the solver
// ran: check again), or a stop.
enum class ResultsCheck { passed, restart, stop };
ResultsCheck drv_check_analysis_results(std::int32_t& attempt, std::int32_t& tem_line_count, TemLines& tem_lines,
                                        const AnalysisResultsServices& services, RunOutcome& stop);

// What the reading leaves besides the digest (for the driver and the tests).
struct AnalysisResultsRead {
  AnalysisModel model;
  LoadCaseResults results;
  GirderPointTables points;
  Array2<double> station;           // (g, j)
  Array3<double> coords;            // (g, j, 1..3)
  std::int32_t support_reduction_count = 0;
  Array3<double> support_moment_reduction;
  Array3<std::int32_t> girder_discontinuity_flags, line_discontinuity_flags;
  std::array<std::int32_t, 4> case_index{0, 0, 0, 0};
  CamberClasses camber;
  Array3<double> deflection_sums;
  ZteDigest digest;
};

// The whole reading: the check, the model and load-case results, block 307, the
// discontinuity check, block 306, [CAMBER], the deflection sums and the .ZTE (unit 1021).
RunOutcome drv_read_analysis_results(std::array<Name20, 4>& names4, bool& model_3d, std::int32_t& girder_count,
                                     std::int32_t& line_count, std::int32_t& count3, std::int32_t& count4,
                                     std::int32_t& span_count, std::int32_t& tem_line_count, TemLines& tem_lines,
                                     const AnalysisResultsServices& services = {},
                                     AnalysisResultsRead* keep = nullptr);

// The digest of the results as the .ZTE holds it.
ZteDigest build_result_digest(const AnalysisResultsRead& r, const std::array<Name20, 4>& names4,
                              std::int32_t girder_type);

// ---- bracket and stringer runs -------------------------------------------------------------
struct BracketStageServices {
  std::function<void(std::int32_t& errors, bool& flag)> read_cbd_grid;  // zoz_read_cbd_grid
  std::function<void()> reset_counts;                                  // stringer count, running counter to 0
  std::function<void(std::string& message)> design;                    // bracket_design_driver
  std::function<RunOutcome()> save_design_input;                        // zoz_save_design_input(-1, -1, 1)
};
RunOutcome bracket_run_from_driver(const BracketStageServices& services);
// The stage's services as the design run wires them: [CBD_GRID] of the work copy, the
// stringer count and bracket side state set to 0, the bracket design, and the rewrite of the
// data file through save in its rewrite mode (-1, -1, 1: rewrite, first copy only, notes).
BracketStageServices bracket_stage_services(std::function<DataFileOutcome(bool&, bool&, std::int32_t&)> save);

}  // namespace kavo::section
