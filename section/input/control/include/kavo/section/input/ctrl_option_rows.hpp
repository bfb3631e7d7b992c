#pragma once
// Row handling shared by the key/explanation/value readers of the control and option blocks:
// the read of the three fields, the error and warning lines, and the key tests in an
// all-capital and an all-small form.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "kavo/cp932.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/ctrl_input_checks.hpp"

namespace kavo::section {

// The row begins with the key in capitals, or with the same key in small letters.
inline bool key_matches(std::string_view line, std::string_view upper) {
  return begins_with(line, upper) || begins_with(line, ascii_lower(upper));
}

// The text of the line after its first n fields (blank- or comma-separated tokens).
inline std::string_view text_after_fields(std::string_view line, int n) {
  std::size_t i = 0;
  auto separator = [](char c) { return c == ' ' || c == ',' || c == '\t'; };
  for (int f = 0; f < n; ++f) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i < line.size() && line[i] == ',') ++i;  // an empty field
    else
      while (i < line.size() && !separator(line[i])) ++i;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i < line.size() && line[i] == ',') ++i;
  }
  return i < line.size() ? line.substr(i) : std::string_view();
}

struct OptionRows {
  OptionRows(BlockReader& b, int unit, std::int32_t& e, std::int32_t& w, std::string err, std::string lab)
      : block(b), check_unit(unit), errors(e), warnings(w), error_line(std::move(err)), label(std::move(lab)) {}
  BlockReader& block;
  int check_unit;
  std::int32_t& errors;
  std::int32_t& warnings;
  std::string error_line;  // written list-directed ahead of the row
  std::string label;       // block label of the value checks
  std::string key, explanation, value;

  // Reads key, explanation and value; a row that does not read is an error.
  bool read3() {
    key.clear();
    explanation.clear();
    value.clear();
    if (block.read(key, explanation, value) == IoStatus::ok) return true;
    error();
    return false;
  }
  void error() {
    ++errors;
    chk_list(check_unit, std::string_view(error_line));
    chk_write(check_unit, "    " + std::string(block.row()));
  }
  void warn(std::string_view message) {
    ++warnings;
    chk_write(check_unit, message);
    chk_write(check_unit, "    " + std::string(block.row()));
  }
  void yes_no(std::int32_t& target) { zoz_check_yes_no(value, block.row(), check_unit, warnings, target, label); }
};

}  // namespace kavo::section
