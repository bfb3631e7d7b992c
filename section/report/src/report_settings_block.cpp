// [ZOZ_OUTPUT_CFG]: the report settings kept in the section data file.
#include <filesystem>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/report/run_inputs.hpp"
#include "kavo/section/report/settings_blocks.hpp"
#include "kavo/units.hpp"

namespace kavo::section {
namespace {

// Blank-separated tokens of a block read item by item: each item starts on a new line, takes
// as many tokens as it needs from that and the following lines and drops the rest of its last line.
class ItemReader {
 public:
  explicit ItemReader(int unit) : unit_(unit) {}
  bool tokens(std::size_t n, std::vector<std::string>& out) {
    out.clear();
    std::string line;
    while (out.size() < n) {
      if (!io_ok(platform::rt().units().read_line(unit_, line))) return false;
      ListReader r(line);
      for (;;) {
        std::string t;
        r.read(t);
        if (!r.ok() || out.size() >= n) break;
        out.push_back(t);
      }
    }
    return true;
  }
  bool line(std::string& out) { return io_ok(platform::rt().units().read_line(unit_, out)); }

 private:
  int unit_;
};

bool to_int(const std::string& t, std::int32_t& v) { return io_ok(list_read(t, v)); }
bool to_logical(const std::string& t, bool& v) {
  std::size_t i = !t.empty() && t[0] == '.' ? 1 : 0;
  if (i >= t.size()) return false;
  char c = t[i];
  if (c == 'T' || c == 't') v = true;
  else if (c == 'F' || c == 'f') v = false;
  else return false;
  return true;
}

bool read_block(ReportSettingsRecord& s, std::string& path_line) {
  ItemReader in(report_input_unit());
  std::vector<std::string> tok;
  std::int32_t* ints[] = {&s.first_page_number, &s.chapter_number,  &s.running_number_start, &s.page_number_place,
                          &s.title_place,       &s.page_number_style, &s.system_of_units,     &s.margin_left_mm,
                          &s.margin_right_mm,   &s.margin_top_mm,     &s.margin_bottom_mm};
  for (auto* v : ints)
    if (!in.tokens(1, tok) || !to_int(tok[0], *v)) return false;
  if (!in.tokens(100, tok)) return false;
  for (int i = 1; i <= 100; ++i)
    if (!to_logical(tok[static_cast<std::size_t>(i - 1)], s.option(i))) return false;
  if (!in.line(path_line)) return false;
  if (!in.tokens(20, tok)) return false;
  for (int i = 1; i <= 20; ++i)
    if (!to_int(tok[static_cast<std::size_t>(i - 1)], s.other_chapter(i))) return false;
  // A missing or broken last item leaves the section numbers as they were.
  std::vector<std::int32_t> sections(20);
  if (in.tokens(20, tok)) {
    bool ok = true;
    for (std::size_t i = 0; i < 20 && ok; ++i) ok = to_int(tok[i], sections[i]);
    if (ok)
      for (std::size_t i = 0; i < 20; ++i) s.section_numbers[i] = sections[i];
  }
  return true;
}

std::string default_report_path() {
  return report_data_base_path() + "_計算結果\\"_sj + report_data_name() + "_断面設計計算書_ZOZ.rtf"_sj;
}

// Folder part of a cp932 path (up to its last separator at a character start), empty if none.
std::string folder_part(std::string_view path) {
  std::size_t cut = std::string::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (is_lead_byte(static_cast<unsigned char>(path[i]))) {
      ++i;
      continue;
    }
    if (path[i] == '\\' || path[i] == '/') cut = i;
  }
  return cut == std::string::npos || cut == 0 ? std::string() : std::string(path.substr(0, cut));
}

}  // namespace

void rtf_read_zoz_output_cfg() {
  auto& units = platform::rt().units();
  auto& ps = areas().report_page_settings_area;
  auto& defaults = areas().report_defaults_area;
  const bool box_or_composite = report_box_girders() || report_girders_composite();
  const int unit = report_input_unit();
  units.rewind(unit);
  bool found = false;
  for (std::string line; io_ok(units.read_line(unit, line));)
    if (line.starts_with("[ZOZ_OUTPUT_CFG")) {
      found = true;
      break;
    }
  std::string path_line;
  ReportSettingsRecord read = ps;
  if (found && read_block(read, path_line)) {
    const FixedText<256> before = ps.report_path;
    static_cast<ReportSettingsRecord&>(ps) = read;
    ps.report_path = before;
    std::string stored(trim(std::string_view(path_line).substr(0, safe_cut_length(path_line, 2048))));
    const std::string folder = folder_part(stored);
    if (folder.empty()) {
      ps.report_path = stored;
    } else {
      // A stored folder that no longer exists falls back to the report in the result folder;
      // the folder is only tested, never created.
      std::error_code ec;
      ps.report_path = std::filesystem::is_directory(native_path(folder), ec) ? stored : default_report_path();
    }
    defaults.option(80) = box_or_composite;
    defaults.option(81) = box_or_composite;
    defaults.option(29) = true;
    if (ps.option(80) && ps.option(81)) ps.option(80) = ps.option(81) = false;
    return;
  }
  static_cast<ReportSettingsRecord&>(ps) = static_cast<const ReportSettingsRecord&>(defaults);
  ps.option(5) = ps.option(6) = ps.option(84) = false;
  ps.option(86) = report_girders_composite();
  defaults.option(80) = defaults.option(81) = box_or_composite;
  ps.option(80) = ps.option(81) = false;
  if (defaults.option(21)) {
    defaults.option(29) = true;
    ps.option(29) = box_or_composite;
  } else {
    defaults.option(29) = ps.option(29) = false;
  }
}

std::vector<std::string> zoz_output_cfg_lines() {
  const auto& s = areas().report_page_settings_area;
  std::vector<std::string> out{"[ZOZ_OUTPUT_CFG]"};
  for (std::int32_t v : {s.first_page_number, s.chapter_number, s.running_number_start, s.page_number_place,
                         s.title_place, s.page_number_style, s.system_of_units, s.margin_left_mm, s.margin_right_mm,
                         s.margin_top_mm, s.margin_bottom_mm})
    out.push_back(" " + std::to_string(v));
  for (int line = 0; line < 4; ++line) {
    std::string l;
    for (int i = 1; i <= 25; ++i) l += s.option(line * 25 + i) ? " T" : " F";
    out.push_back(l);
  }
  // Separators written as backslashes: the work copy turns "/" into "_", and the reader takes
  // the path back from it.
  std::string path = s.report_path.str();
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (is_lead_byte(static_cast<unsigned char>(path[i]))) {
      ++i;
      continue;
    }
    if (path[i] == '/') path[i] = '\\';
  }
  out.push_back(path);
  for (const auto* arr : {&s.other_chapter_numbers, &s.section_numbers}) {
    std::string l;
    for (std::int32_t v : *arr) l += " " + std::to_string(v);
    out.push_back(l);
  }
  out.push_back("[END ZOZ_OUTPUT_CFG]");
  return out;
}

SaveResult rtf_write_zoz_output_cfg() { return rewrite_data_file_block("[ZOZ_OUTPUT_CFG", zoz_output_cfg_lines()); }

}  // namespace kavo::section
