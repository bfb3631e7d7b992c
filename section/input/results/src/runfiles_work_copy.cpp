// The input work copy of the section data file: the normalised text every block reader reads,
// and the verdict on the data file that the copy gives on the way.
#include <map>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/runfiles.hpp"
#include "kavo/section/input/work_copy_check.hpp"

namespace kavo::section {

namespace {

// Length of the valid UTF-8 sequence at p (2..4), 1 for a plain ASCII byte, 0 when invalid.
std::size_t utf8_sequence(std::string_view s, std::size_t p) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(p);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte (no overlong forms, no surrogates)
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c == 0xE0) n = 3, lo = 0xA0;
  else if (c >= 0xE1 && c <= 0xEC) n = 3;
  else if (c == 0xED) n = 3, hi = 0x9F;
  else if (c >= 0xEE && c <= 0xEF) n = 3;
  else if (c == 0xF0) n = 4, lo = 0x90;
  else if (c >= 0xF1 && c <= 0xF3) n = 4;
  else if (c == 0xF4) n = 4, hi = 0x8F;
  else return 0;
  if (p + n > s.size()) return 0;
  if (b(p + 1) < lo || b(p + 1) > hi) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (b(p + i) < 0x80 || b(p + i) > 0xBF) return 0;
  return n;
}

bool is_trail_byte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

enum class Fault { none, nul, cr_only, cut_character, not_cp932 };

// The first fault of one record of the data file; column is 1-based.
Fault record_fault(std::string_view rec, std::size_t& column) {
  if (const auto at = rec.find('\0'); at != std::string_view::npos) return column = at + 1, Fault::nul;
  // The unit reader takes LF and CR LF as line ends; a CR left inside a record is a line end
  // of a file saved with CR alone (a trail byte is never 0x0D).
  if (const auto at = rec.find('\r'); at != std::string_view::npos) return column = at + 1, Fault::cr_only;
  for (std::size_t p = 0; p < rec.size(); ++p) {
    const auto c = static_cast<unsigned char>(rec[p]);
    if (c < 0x80 || (c >= 0xA1 && c <= 0xDF)) continue;  // ASCII and half-width katakana
    column = p + 1;
    if (!is_lead_byte(c)) return Fault::not_cp932;  // 0x80, 0xA0, 0xFD-0xFF
    if (p + 1 == rec.size()) return Fault::cut_character;
    if (!is_trail_byte(static_cast<unsigned char>(rec[p + 1]))) return Fault::not_cp932;
    // A well-formed pair that the code page does not assign.
    if (cp932_to_utf8(rec.substr(p, 2)) == "\xEF\xBF\xBD") return Fault::not_cp932;
    ++p;
  }
  return Fault::none;
}

// The keyword of a block keyword line ("[SEC_CONTROL] 301 ..." gives "[SEC_CONTROL]"), in
// capitals, as the readers find a block in either case; empty for other lines. End lines
// ("[E...") are no keywords.
std::string block_keyword(std::string_view line) {
  const std::string_view t = trim_left(line);
  if (t.size() < 2 || t[0] != '[' || t[1] == 'E' || t[1] == 'e') return {};
  std::size_t end = t.find_first_of("] ");
  end = end == std::string_view::npos ? t.size() : (t[end] == ']' ? end + 1 : end);
  return ascii_upper(t.substr(0, end));
}

std::string line_text(std::int32_t line) { return std::to_string(line) + "行目"_sj; }

}  // namespace

WorkCopyCheck zoz_make_checked_work_copy(int input_unit, int work_unit) {
  UnitTable& units = unit_table();
  const std::string& full_blank = "　"_sj;
  const std::string& full_comma = "，"_sj;
  const std::string& ideo_comma = "、"_sj;
  WorkCopyCheck check;

  std::int32_t record_no = 0;
  bool any_record = false, any_content = false, any_block = false, bom = false;
  bool utf8_valid = true, utf8_multibyte = false;
  Fault first_fault = Fault::none;
  std::int32_t fault_line = 0;
  std::size_t fault_column = 0;
  std::map<std::string, std::int32_t> keyword_lines;
  bool read_failed = false;
  std::string rec;
  for (;;) {
    const IoStatus st = units.read_line(input_unit, rec);
    if (st == IoStatus::error) read_failed = true;
    if (st != IoStatus::ok) break;
    any_record = true;
    ++record_no;
    if (record_no == 1 && begins_with(rec, "\xEF\xBB\xBF")) bom = true;
    if (first_fault == Fault::none) {
      std::size_t column = 0;
      first_fault = record_fault(rec, column);
      if (first_fault != Fault::none) fault_line = record_no, fault_column = column;
    }
    for (std::size_t p = 0; utf8_valid && p < rec.size();) {
      const std::size_t n = utf8_sequence(rec, p);
      if (n == 0) utf8_valid = false;
      if (n > 1) utf8_multibyte = true;
      p += n == 0 ? 1 : n;
    }
    if (rec.find_first_not_of(" \t") != std::string::npos) any_content = true;

    // Records are copied whole: a cut row would lose its last values without a word.
    std::string_view as_read = rec;
    std::size_t lead = as_read.find_first_not_of(' ');
    bool comment = lead != std::string_view::npos && as_read[lead] == '!';
    bool content = false;
    // Separators become blanks at character starts only, so a trail byte is never mistaken
    // for the first byte of a separator; "/" becomes "_" for list-directed reading.
    for (std::size_t p = 0; p < rec.size();) {
      unsigned char c = static_cast<unsigned char>(rec[p]);
      if (c != ' ') content = true;
      if (is_lead_byte(c) && p + 1 < rec.size()) {
        std::string_view two(rec.data() + p, 2);
        if (two == full_blank || two == full_comma || two == ideo_comma) rec[p] = rec[p + 1] = ' ';
        p += 2;
        continue;
      }
      if (c == '\t') rec[p] = ' ';
      if (c == '/') rec[p] = '_';
      ++p;
    }
    if (begins_with(rec, "[END_ALL]")) break;
    if (comment || !content) continue;
    const std::string_view kept = trim_right(rec);
    units.write_line(work_unit, kept);

    const std::string keyword = block_keyword(kept);
    if (keyword.empty()) continue;
    any_block = true;
    const auto [at, first] = keyword_lines.emplace(keyword, record_no);
    if (!first)
      check.warnings.push_back(" Warning: 同じブロックが2つあります．後のブロックは読まれません： "_sj + keyword +
                               "  "_sj + line_text(record_no) + "（最初のブロックは "_sj + line_text(at->second) +
                               "）"_sj);
  }
  if (!any_record) units.write_line(work_unit, " ");
  units.close(work_unit);

  // The verdict: the cause that explains the most comes first.
  const auto refuse = [&](int status, std::int32_t line, std::string listing, std::string reason) {
    check.status = status;
    check.line = line;
    check.listing_text = std::move(listing);
    if (line > 0) reason += " (line " + std::to_string(line) + ")";
    check.reason = "data file refused: " + reason;
  };
  const std::string at_line = fault_line > 0 ? "（"_sj + line_text(fault_line) + " " + std::to_string(fault_column) +
                                                   "バイト目）"_sj
                                             : std::string();
  if (read_failed) {
    refuse(3, record_no + 1, " Error: 入力ファイルを読み込めません（読み込みエラー）．"_sj,
           "the data file cannot be read (read error)");
  } else if (!any_content) {
    refuse(1, 0, " Error: 入力ファイルが空です．"_sj, "the data file is empty");
  } else if (bom) {
    refuse(1, 1, " Error: 入力ファイルは UTF-8（BOM付き）です．Shift_JIS（CP932）で保存してください．"_sj,
           "the data file is UTF-8 text with a byte-order mark, not cp932");
  } else if (utf8_valid && utf8_multibyte) {
    refuse(1, 0, " Error: 入力ファイルは UTF-8 です．Shift_JIS（CP932）で保存してください．"_sj,
           "the data file is UTF-8 text, not cp932");
  } else if (first_fault == Fault::nul) {
    refuse(1, fault_line, " Error: 入力ファイルに NUL 文字（0x00）があります．"_sj + at_line,
           "the data file holds a NUL byte");
  } else if (first_fault == Fault::cr_only) {
    refuse(1, fault_line,
           " Error: 入力ファイルの改行コードが CR だけです．CR LF で保存してください．"_sj + at_line,
           "the data file has CR-only line ends");
  } else if (first_fault == Fault::cut_character) {
    refuse(1, fault_line, " Error: 入力ファイルの全角文字が途中で切れています．"_sj + at_line,
           "the data file ends a line inside a double-byte character");
  } else if (first_fault == Fault::not_cp932) {
    refuse(1, fault_line, " Error: 入力ファイルに Shift_JIS（CP932）でない文字コードがあります．"_sj + at_line,
           "the data file is not valid cp932 text");
  } else if (!any_block) {
    refuse(1, 0, " Error: 入力ファイルにブロック（[SEC_CONTROL] など）がありません．"_sj,
           "the data file holds no block");
  }
  return check;
}

void zoz_make_work_copy(int input_unit, int work_unit) { zoz_make_checked_work_copy(input_unit, work_unit); }

ReadOutcome zoz_report_work_copy_check(const WorkCopyCheck& check, int check_unit, std::string_view check_path) {
  for (const std::string& w : check.warnings) {
    chk_write(check_unit, " ");
    chk_write(check_unit, w);
  }
  if (check.status == 0) return ReadOutcome::go_on;
  chk_write(check_unit, " ");
  chk_write(check_unit, check.listing_text);
  if (check.status == 3) {
    unit_table().flush(check_unit);
    return ReadOutcome::stop_file_error;
  }
  const StopTexts texts{"入力エラー！ Please correct *.zoz file and try again"_sj,
                        "PRESS <ENTER> KEY TO Exit ...SEE *.CHK FILE", "N00:メモ帳(NOTEPAD.EXE)を終了してください！"_sj};
  return stop_with_check_listing(1, 0, texts, check_unit, check_path, false);
}

}  // namespace kavo::section
