#pragma once
// The section design run (drv_design_sections) and the pieces of it that stand on their own:
// the text helpers of the result screens and the force readers, the continuous segments, the
// design counts, the input check gates, the default report chapters and the time lines.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/section/design/drv_services.hpp"
#include "kavo/section/input/code_number.hpp"

namespace kavo::section {

// What the caller (the program's main routine) learns: whether the program ends here, and
// with which status. A run that returns normally (end of a full run, a check run, a report
// run) leaves end_program false.
struct DesignOutcome {
  bool end_program = false;
  int code = 0;
  std::string reason;
};

// The design run of the data file the run-file set-up has opened.
DesignOutcome drv_design_sections();
DesignOutcome drv_design_sections(const DrvServices& services);

// ---- text helpers ----------------------------------------------------------------------------
// Centres text in a field of width columns by putting blanks in front; result keeps its size
// (the fixed length of the caller's text).
void str_center_in_field(std::int32_t& width, std::string_view text, std::string& result);
// zoz_split_code_number lives below the readers that use it (kavo/section/input/code_number.hpp).

// ---- stages that stand on their own ----------------------------------------------------------
// Continuous segments of the cross lines (segment_end_flags, continuous_segment_count and the
// two segment tables), from the first cross lines and panel counts of the girders.
void drv_form_continuous_segments();
// The grillage run's analysis results read back from the result digest (.ZTE) into the model.
void drv_read_analysis_scratch_file();
// Loop bounds of the stress computation for the girder type of the run.
void drv_set_design_counts();
// Default chapters of the calculation report and their saved copy.
void drv_default_report_selection();

enum class GateCode { n04, n05, n06, n07_ask, n07_splice, exit_confirmation };
// One input check gate: may show the check listing and end the run (exit status 1 for input
// errors, 2 when the user chose to end).
void drv_input_check_gate(GateCode gate);

// The next numbered copy of the analysis input ("001" to "999").
std::string drv_next_copy_number();
// Elapsed days, hours, minutes and seconds between two samples, borrowing field by field
// (one month change at most).
struct TimeSample {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
std::array<int, 4> drv_elapsed_time(const TimeSample& start, const TimeSample& end);

}  // namespace kavo::section
