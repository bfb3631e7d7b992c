#pragma once
// The frame every reader of a .ZOZ block follows: rewind the input work copy, find the block
// by its keyword, read its rows up to a line beginning "[E" or "[e", recognise rows by key,
// read values list-directed, report rows that cannot be taken to the check listing (.CHK),
// and, where a reader says so, stop the run after showing the check listing.
//
// Rows are read whole, whatever their length: the program itself writes rows of 1024 and
// 2048 bytes (gap rows with joint names, merged panels), and a row cut at a fixed buffer
// would lose values without a word.
//
// Readers differ only in what BlockSpec holds: the keyword forms and how many characters are
// compared, whether the keyword line is left-adjusted, the row limit, and the shape of the
// unknown-input report.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/listio.hpp"
#include "kavo/units.hpp"

namespace kavo::section {

// A keyword or key stored in an all-capital and an all-small form; each form is compared over
// its own length, so a stored form that is a prefix of a word accepts every word beginning
// with it. Mixed case is not recognised. An empty lower form means upper case only.
struct KeyForms {
  std::string_view upper;
  std::string_view lower;
};
bool matches(std::string_view text, const KeyForms& key) noexcept;
bool begins_with(std::string_view text, std::string_view prefix) noexcept;

// One line a report writes: formatted as it stands, or list-directed (one blank ahead).
struct ListingLine {
  std::string text;
  bool list_directed = false;
};

// How a reader reports a row it cannot take: lead lines, the reader's fixed unknown-input
// title, then (from the call) extra lines, the row after four blanks, then tail lines.
struct UnknownInputReport {
  std::vector<ListingLine> lead{{" ", false}};
  ListingLine title;
  std::vector<ListingLine> tail;
};

struct BlockSpec {
  KeyForms keyword;
  bool left_adjust_keyword = true;  // keyword line left-adjusted before the comparison
  int row_limit = 0;                // rows read at most after the keyword line; 0 no limit
  UnknownInputReport report;
};

// Writes to the check listing: a formatted line, or a list-directed one.
void chk_write(int check_unit, std::string_view text);
template <class... T>
void chk_list(int check_unit, const T&... items) {
  chk_write(check_unit, list_write(items...));
}

// Reads one whole line of a unit. False at the end of the file or on a read failure.
bool read_line_buffer(int unit, std::string& line);

// The number of list-directed fields of a row (r*value counts r); counting stops at a null
// field, a slash or a field that does not read.
int count_fields(std::string_view row);
// True when the row holds a digit, a comma and a digit with no blank between them: a decimal
// comma ("1,5"), which list-directed reading takes as two values.
bool has_decimal_comma(std::string_view row);
// The warning for a row with more values than its record holds: every value after a split
// one is shifted, so the row is named. Adds one to warnings.
void warn_extra_values(int check_unit, std::int32_t& warnings, std::string_view block_label, std::string_view row);

// The unit table of the running program.
UnitTable& unit_table();

class BlockReader {
 public:
  BlockReader(BlockSpec reader_spec, int input_unit, int check_unit);

  // Rewinds the input unit and looks for the first keyword line; false when absent.
  bool find();
  // The next row; false at an end line, at the end of the file or past the row limit.
  bool next();

  const std::string& line() const { return line_; }  // left-adjusted row
  std::string_view row() const;                      // the row, trailing blanks removed
  bool starts_with(const KeyForms& key) const { return matches(line_, key); }
  template <class... T>
  IoStatus read(T&... items) const {
    return list_read(line_, items...);
  }

  // Adds one to count and writes the reader's unknown-input lines for the current row;
  // before_row and after_row are lines of this report only (formatted).
  void report_unknown(std::int32_t& count, const std::vector<std::string>& before_row = {},
                      const std::vector<std::string>& after_row = {}) const;

  int input_unit() const { return input_unit_; }
  int check_unit() const { return check_unit_; }
  const BlockSpec& reader_spec() const { return spec_; }

 private:
  BlockSpec spec_;
  int input_unit_;
  int check_unit_;
  int rows_read_ = 0;
  std::string line_;
};

// Writes the report lines of reader_spec for the row text (used by readers that keep their own loop).
void write_unknown_input(int check_unit, const UnknownInputReport& report, std::string_view row,
                         const std::vector<std::string>& before_row = {},
                         const std::vector<std::string>& after_row = {});

// ---- stop procedure -------------------------------------------------------------------
// What a reader that may end the run hands back. The readers never end the program: the
// program shell turns a stop into its exit status after the check listing is closed.
enum class ReadOutcome {
  go_on,
  stop_input_errors,  // exit status 1
  stop_cancelled,     // exit status 2
  stop_file_error,    // exit status 3
};
int exit_status(ReadOutcome outcome) noexcept;

struct StopTexts {
  std::string message;       // message-box text
  std::string caption;       // message-box caption
  std::string notepad_line;  // "N31:メモ帳(NOTEPAD.EXE)を終了してください！" with the reader's number
};
// "N<number>:メモ帳(NOTEPAD.EXE)を終了してください！"
std::string notepad_line(int number);

// The stop procedure: the count lines, the message box, the notepad lines, then the check
// listing is flushed and closed and shown in the check-listing viewer (waiting for it).
// The continuing variant shows the same but, with warnings alone, keeps the listing open
// (flushed) and returns go_on. Returns stop_input_errors when the run is to end.
ReadOutcome stop_with_check_listing(std::int32_t errors, std::int32_t warnings, const StopTexts& texts,
                                    int check_unit, std::string_view check_path, bool continuing);

// Shows the check listing in the viewer after flushing it (and closing it when close is set).
void show_check_listing(int check_unit, std::string_view check_path, bool close);

}  // namespace kavo::section
