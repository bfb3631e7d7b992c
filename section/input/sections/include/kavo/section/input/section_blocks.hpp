#pragma once
// Readers of the section blocks that describe the main girders: the section block group
// (329, 311, 313/314, 315, 316, 321, 322 and [SEC_GROUP] 323), [SEC_STANDARD] 310, and the
// check of the blocks automatic design needs, with its dialog and default blocks.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kavo/fixed_text.hpp"
#include "kavo/materials/bolts.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

// The block readers of the run-file and section-block input that the group reader calls, in
// its order; each takes the group's error and warning counts.
struct SectionBlockReaders {
  std::function<void(int mode, std::int32_t& errors, std::int32_t& warnings)> imagination_point;  // 329
  std::function<void(std::int32_t& errors, std::int32_t& warnings)> girder_height;          // 311
  std::function<void(std::int32_t& errors, std::int32_t& warnings)> v_stiff;                // 313, 314
  std::function<void(std::int32_t& errors, std::int32_t& warnings)> h_stiff;                // 315
  std::function<void(std::int32_t& errors, std::int32_t& warnings)> cross_section_lines;    // 316
  std::function<void(std::int32_t& errors, std::int32_t& warnings)> splice_points;          // 321
  std::function<void(std::int32_t& errors, std::int32_t& warnings)> section_points;         // 322
  std::function<void(std::int32_t& errors, std::int32_t& warnings)> process_splice_points;
};

// Reads the section block group with its own counts. Returns stop_input_errors when the
// group found errors (after the check listing has been shown); go_on otherwise.
ReadOutcome zoz_read_section_blocks(std::string_view check_path, bool first_pass, std::int32_t automatic_v_stiff,
                                    int input_unit, int result_unit, int check_unit,
                                    const SectionBlockReaders& readers);

// [SEC_GROUP] 323 into the girder group table; unknown rows add to errors.
void zoz_read_sec_group(int input_unit, int check_unit, std::int32_t& errors);

// [SEC_STANDARD] 310 into the standard values of the splice design, which the caller keeps
// (the design driver, after mat_init_standard_values has set their defaults).
void zoz_read_sec_standard(int input_unit, int check_unit, std::int32_t& errors, std::int32_t& warnings,
                           materials::StandardValuesArea& standard);

// ---- design blocks ------------------------------------------------------------------------
// Looks whether 311, 313 and 321 carry data; offers the minimal-data dialog when one does not
// and rewrites the data file with default blocks on "継　続". Returns stop_cancelled after
// "終　了", stop_file_error when the new work copy cannot be written and the user cancels.
ReadOutcome zoz_check_design_blocks();

// The dialog "最小限のデータを自動作成しますか" (resource 124); edits the values in place and
// sets the continue flag of MinimalDataArea.
void zoz_minimal_data_dialog(bool s, bool h, bool v, double& max_length, std::int32_t& max_flange_thickness,
                             FixedText<20>& least_grade, double& stress_margin, bool section_only);
void zoz_minimal_data_dialog_event(platform::Dialog& dialog, int control);
platform::DialogTemplate minimal_data_dialog_template();

// Control ids of the dialog.
enum MinimalDataControl : int {
  idc_max_length = 1247,
  idc_girder_height = 1248,
  idc_v_stiff_count = 1249,
  idc_max_thickness = 1250,
  idc_least_grade = 1251,
  idc_stress_margin = 1252,
  idc_continue = 1164,
  idc_finish = 1165,
};

// Backs up the data file, rewrites it with default blocks for the flags that are false and
// remakes the input work copy.
ReadOutcome zoz_add_default_blocks(bool s, bool h, bool v, std::int32_t splice_method);

}  // namespace kavo::section
