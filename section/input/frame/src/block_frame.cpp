#include "kavo/section/input/block_frame.hpp"

#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"

namespace kavo::section {

bool begins_with(std::string_view text, std::string_view prefix) noexcept {
  return !prefix.empty() && text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool matches(std::string_view text, const KeyForms& key) noexcept {
  return begins_with(text, key.upper) || begins_with(text, key.lower);
}

UnitTable& unit_table() { return platform::rt().units(); }

void chk_write(int check_unit, std::string_view text) { unit_table().write_line(check_unit, text); }

bool read_line_buffer(int unit, std::string& line) { return unit_table().read_line(unit, line) == IoStatus::ok; }

int count_fields(std::string_view row) {
  ListReader r(row);
  std::string field;
  int n = 0;
  // Every field takes at least one byte and its separator, so the row's length bounds the loop.
  for (std::size_t limit = row.size() + 1; n < static_cast<int>(limit); ++n) {
    // A null field or a slash leaves the item as it was: counting stops there, so a count
    // is never too high.
    field.assign(1, '\0');
    r.read(field);
    if (!r.ok() || field == std::string_view("\0", 1)) break;
  }
  return n;
}

bool has_decimal_comma(std::string_view row) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t start = 0;  // first byte of the current field
  for (std::size_t p = 0; p < row.size(); ++p) {
    if (is_lead_byte(static_cast<unsigned char>(row[p]))) {
      ++p;  // a trail byte is never a digit or a separator of its own
      continue;
    }
    if (row[p] != ',' && row[p] != ' ') continue;
    // "1,5" or "-12,25": a field of digits alone before the comma, a digit right after it;
    // a name before the comma ("G2,C2,1.0") is a plain separator.
    if (row[p] == ',' && p > start && p + 1 < row.size() && digit(row[p + 1])) {
      std::size_t q = start + (row[start] == '-' || row[start] == '+' ? 1 : 0);
      bool digits = q < p;
      for (; q < p; ++q) digits = digits && digit(row[q]);
      if (digits) return true;
    }
    start = p + 1;
  }
  return false;
}

void warn_extra_values(int check_unit, std::int32_t& warnings, std::string_view block_label, std::string_view row) {
  ++warnings;
  chk_write(check_unit, " ");
  chk_write(check_unit, " Warning: 1行の値の数が多すぎます（余分な値は読みません）． input in "_sj + std::string(block_label));
  if (has_decimal_comma(row))
    chk_write(check_unit, " 小数点にカンマを使っていませんか？ 1,5 は 1 と 5 の二つの値になり，後の値がずれます．"_sj);
  chk_write(check_unit, "    " + std::string(trim_right(row)));
}

namespace {
void write_listing_line(int check_unit, const ListingLine& l) {
  if (l.list_directed)
    chk_list(check_unit, std::string_view(l.text));
  else
    chk_write(check_unit, l.text);
}
}  // namespace

void write_unknown_input(int check_unit, const UnknownInputReport& report, std::string_view row,
                         const std::vector<std::string>& before_row, const std::vector<std::string>& after_row) {
  for (const auto& l : report.lead) write_listing_line(check_unit, l);
  write_listing_line(check_unit, report.title);
  for (const auto& l : before_row) chk_write(check_unit, l);
  chk_write(check_unit, "    " + std::string(trim_right(row)));
  for (const auto& l : after_row) chk_write(check_unit, l);
  for (const auto& l : report.tail) write_listing_line(check_unit, l);
}

BlockReader::BlockReader(BlockSpec reader_spec, int input_unit, int check_unit)
    : spec_(std::move(reader_spec)), input_unit_(input_unit), check_unit_(check_unit) {}

bool BlockReader::find() {
  rows_read_ = 0;
  line_.clear();
  if (unit_table().rewind(input_unit_) != IoStatus::ok) return false;
  std::string raw;
  while (read_line_buffer(input_unit_, raw)) {
    std::string_view probe = spec_.left_adjust_keyword ? trim_left(raw) : std::string_view(raw);
    if (matches(probe, spec_.keyword)) return true;
  }
  return false;
}

bool BlockReader::next() {
  if (spec_.row_limit > 0 && rows_read_ >= spec_.row_limit) return false;
  std::string raw;
  if (!read_line_buffer(input_unit_, raw)) return false;
  ++rows_read_;
  line_ = std::string(trim_left(raw));
  return !(begins_with(line_, "[E") || begins_with(line_, "[e"));
}

std::string_view BlockReader::row() const { return trim_right(line_); }

void BlockReader::report_unknown(std::int32_t& count, const std::vector<std::string>& before_row,
                                 const std::vector<std::string>& after_row) const {
  ++count;
  write_unknown_input(check_unit_, spec_.report, row(), before_row, after_row);
}

int exit_status(ReadOutcome outcome) noexcept {
  switch (outcome) {
    case ReadOutcome::go_on: return platform::exit_ok;
    case ReadOutcome::stop_input_errors: return platform::exit_input_errors;
    case ReadOutcome::stop_cancelled: return platform::exit_cancelled;
    case ReadOutcome::stop_file_error: return platform::exit_file_error;
  }
  return platform::exit_input_errors;
}

std::string notepad_line(int number) {
  return "N" + std::to_string(number) + ":メモ帳(NOTEPAD.EXE)を終了してください！"_sj;
}

void show_check_listing(int check_unit, std::string_view check_path, bool close) {
  UnitTable& units = unit_table();
  units.flush(check_unit);
  if (close) units.close(check_unit);
  // The viewer gets the path as one argument of its argument vector; no shell, no quoting.
  platform::rt().open_viewer(platform::Runtime::ViewerKind::check_listing, trim_right(check_path), true);
}

ReadOutcome stop_with_check_listing(std::int32_t errors, std::int32_t warnings, const StopTexts& texts,
                                    int check_unit, std::string_view check_path, bool continuing) {
  chk_list(check_unit, std::string_view(" "));
  chk_list(check_unit, std::string_view(" ERROR   = "), errors);
  chk_list(check_unit, std::string_view(" WARNING = "), warnings);
  platform::rt().message_box(texts.message, texts.caption, platform::MsgButtons::ok, platform::MsgIcon::information);
  chk_list(check_unit, std::string_view(" "));
  chk_list(check_unit, std::string_view(texts.notepad_line));
  chk_list(check_unit, std::string_view("終了しないと継続できません！"_sj));
  const bool stop = !continuing || errors >= 1;
  show_check_listing(check_unit, check_path, stop);
  return stop ? ReadOutcome::stop_input_errors : ReadOutcome::go_on;
}

}  // namespace kavo::section
