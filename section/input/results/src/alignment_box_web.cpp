// Block 305 [SEC_BOX_WEB_NAME]: the grid lines of the left and right webs of each box girder.
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/alignment.hpp"

namespace kavo::section {
namespace {

constexpr std::size_t box_web_line_width = 1024;
constexpr std::int32_t box_code = 2;  // girder_section_code of a box girder

std::int32_t find_name(std::string_view name, std::int32_t n, const Array1<FixedText<20>>& table) {
  const std::string_view key = trim_right(name);
  for (std::int32_t i = 1; i <= n && i <= static_cast<std::int32_t>(table.size()); ++i)
    if (table(i).trimmed() == key) return i;
  return 0;
}

}  // namespace

void zoz_read_sec_box_web_name(std::int32_t& errors) {
  SectionAreas& a = areas();
  auto& grid = a.girder_grid_area;
  auto& model = a.main_girder_model_area;
  const std::int32_t G = std::max(grid.main_girder_count, 0);
  model.box_web_line.resize(G, 4);
  grid.box_girder = false;
  if (model.girder_section_code.size() < static_cast<std::size_t>(G)) {
    Array1<std::int32_t> grown(G);
    for (std::size_t k = 1; k <= model.girder_section_code.size(); ++k) grown(k) = model.girder_section_code(k);
    model.girder_section_code = std::move(grown);
  }

  UnitTable& units = unit_table();
  const int input = a.work_file_unit_area.input_unit;
  const int chk = a.work_file_unit_area.check_listing_unit;
  if (units.rewind(input) != IoStatus::ok) return;
  std::string raw;
  bool found = false;
  while (units.read_line(input, raw) == IoStatus::ok) {
    const std::string cut = raw.substr(0, safe_cut_length(raw, box_web_line_width));
    const std::string_view line = trim_left(cut);
    if (begins_with(line, "[SEC_BOX_W") || begins_with(line, "[sec_box_w")) {
      found = true;
      break;
    }
  }
  if (!found) return;

  UnknownInputReport report;
  report.title = {" Unknown input in [SEC_BOX_WEB_NAME] 305. 主桁の左右腹板名"_sj, false};
  report.tail = {};
  const std::vector<std::string> hints{"   1) *.ABD ファイルに左右腹板名を定義してください."_sj,
                                       "   2) *.LI9 ファイルを利用する場合左右腹板線の計算は必要です."_sj};
  auto report_row = [&](std::string_view row) {
    ++errors;
    write_unknown_input(chk, report, row, hints);
  };
  const std::int32_t mode = a.run_control_area.analysis_mode;
  const std::int32_t n_lines = grid.line_count;
  while (units.read_line(input, raw) == IoStatus::ok) {
    const std::string row = left_adjust(raw.substr(0, safe_cut_length(raw, box_web_line_width)));
    if (begins_with(row, "[E") || begins_with(row, "[e")) break;
    if (mode == -13 || mode == -12 || mode == -11) {
      // A single girder of two points: the first row makes girder 1 a box on line 1.
      std::string first;
      if (list_read(row, first) != IoStatus::ok) return;
      if (G >= 1) {
        for (int w = 1; w <= 4; ++w) model.box_web_line(1, w) = 1;
        model.girder_section_code(1) = box_code;
      }
      grid.box_girder = true;
      return;
    }
    std::array<std::string, 5> f;
    if (list_read(row, f[0], f[1]) != IoStatus::ok) {
      report_row(row);
      continue;
    }
    if (begins_with(f[1], "仮想"_sj) || begins_with(f[1], "I桁"_sj) || begins_with(f[1], "鈑桁"_sj)) continue;
    bool two_pairs = list_read(row, f[0], f[1], f[2], f[3], f[4]) == IoStatus::ok;
    if (!two_pairs && list_read(row, f[0], f[1], f[2]) != IoStatus::ok) {
      report_row(row);
      continue;
    }
    const std::int32_t g = find_name(f[0], G, grid.main_girder_names);
    if (g == 0) continue;
    auto pair = [&](const std::string& left, const std::string& right, int at) {
      const std::int32_t l = find_name(left, n_lines, grid.line_names);
      const std::int32_t r = find_name(right, n_lines, grid.line_names);
      model.box_web_line(g, at) = l > 0 ? l : n_lines + 1;
      model.box_web_line(g, at + 1) = r > 0 ? r : n_lines + 1;
      return l > 0 && r > 0 && l != r;
    };
    bool valid = pair(f[1], f[2], 1);
    model.box_web_line(g, 3) = model.box_web_line(g, 1);
    model.box_web_line(g, 4) = model.box_web_line(g, 2);
    model.girder_section_code(g) = box_code;
    grid.box_girder = true;
    if (two_pairs && valid) valid = pair(f[3], f[4], 3);
    if (!valid) report_row(row);
  }
}

}  // namespace kavo::section
