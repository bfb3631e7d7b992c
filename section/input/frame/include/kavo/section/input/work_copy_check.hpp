#pragma once
// What the making of the input work copy finds wrong with a data file. The copy reads every
// byte of the file once, so it is the one place every run passes before any block is read:
// a file that would be read wrong (empty, without blocks, not cp932, cut inside a character,
// NUL bytes, CR-only line ends) is refused there, whatever the start mode.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

struct WorkCopyCheck {
  int status = 0;                     // 0 usable, 1 input error, 3 file error
  std::int32_t line = 0;              // data-file line of the fault; 0 for the whole file
  std::string listing_text;           // cp932: the check-listing line naming the cause
  std::string reason;                 // UTF-8: the one line for standard error
  std::vector<std::string> warnings;  // cp932: check-listing lines (blocks given twice)
};

// zoz_make_work_copy with the verdict on the data file; the copy is made the same way.
WorkCopyCheck zoz_make_checked_work_copy(int input_unit, int work_unit);

// Writes the warnings and, for a refused file, its cause to the check listing. An input error
// then runs the stop procedure (listing shown) and asks for status 1; a read failure asks for
// status 3. go_on for a usable file.
ReadOutcome zoz_report_work_copy_check(const WorkCopyCheck& check, int check_unit, std::string_view check_path);

}  // namespace kavo::section
