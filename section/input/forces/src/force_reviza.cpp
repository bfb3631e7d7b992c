// RE-VIZA result files beside the data file: section forces (.GRL), member stiffnesses (.UCG),
// deflections (.GDL) and the alignment file of such a run (.LI9). RE-VIZA is an outside
// program; only what the section program takes from these files is fixed here.
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "force_records.hpp"
#include "kavo/section/input/code_number.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/force_blocks.hpp"

namespace kavo::section {
namespace force_detail {

bool fixed_int(std::string_view field, std::int32_t& value) {
  std::string s;
  for (char c : field)
    if (c != ' ') s += c;
  if (s.empty()) {
    value = 0;
    return true;
  }
  std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  long long v = 0;
  for (std::size_t k = i; k < s.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    v = v * 10 + (s[k] - '0');
    if (v > 2147483647LL) return false;
  }
  value = static_cast<std::int32_t>(s[0] == '-' ? -v : v);
  return true;
}

bool fixed_real(std::string_view field, int decimals, double& value) {
  std::string s;
  for (char c : field)
    if (c != ' ') s += c;
  if (s.empty()) {
    value = 0;
    return true;
  }
  // Mantissa and exponent (E, D or a bare sign after the mantissa, as Fortran reads them).
  std::size_t e = s.find_first_of("EeDd");
  if (e == std::string::npos) {
    std::size_t sign = s.find_first_of("+-", 1);
    if (sign != std::string::npos && s[sign - 1] != 'E') e = sign;
  }
  std::string mant = s.substr(0, e);
  int exponent = 0;
  if (e != std::string::npos) {
    std::string ex = s.substr(e);
    if (ex[0] != '+' && ex[0] != '-') ex.erase(0, 1);
    std::int32_t x = 0;
    if (ex.empty() || !fixed_int(ex, x)) return false;
    exponent = x;
  }
  bool negative = false;
  std::size_t i = 0;
  if (!mant.empty() && (mant[0] == '+' || mant[0] == '-')) {
    negative = mant[0] == '-';
    i = 1;
  }
  bool point = false, digits = false;
  std::string number;
  int scale = 0;
  for (; i < mant.size(); ++i) {
    const char c = mant[i];
    if (c == '.' && !point) {
      point = true;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
      number += c;
      if (point) --scale;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  if (!point) scale = -decimals;
  double v = std::stod(number + "e" + std::to_string(scale + exponent));
  value = negative ? -v : v;
  return true;
}

}  // namespace force_detail

namespace {
using force_detail::columns;
using force_detail::copy_points_to_cross_beams;
using force_detail::fixed_int;
using force_detail::fixed_real;
using force_detail::grow;
using force_detail::RecordStream;

// Units of the companion files while they are read.
constexpr int grl_unit = 7291;
constexpr int ucg_unit = 7292;
constexpr int gdl_unit = 7293;
constexpr int li9_unit = 7294;

// Girders whose element counts the .GRL header holds: twenty five-column fields.
constexpr std::int32_t grl_girder_limit = 20;

std::string companion_path(std::string_view extension) {
  return std::string(areas().run_file_names_area.input_base_path.trimmed()) + std::string(extension);
}

int check_unit() { return areas().work_file_unit_area.check_listing_unit; }

std::string numbered(std::string_view prefix, std::int32_t i) { return std::string(prefix) + std::to_string(i); }

// Stop No.2-01: the .GRL is no valid section-force file.
ReadOutcome grl_stop(const std::vector<std::string>& reasons) {
  const int chk = check_unit();
  for (const auto& r : reasons) chk_list(chk, std::string_view(r));
  platform::rt().message_box("RE-VIZA 断面力使用を指定していましたが, \n*.GRLファイルは有効な断面力ファイルではありません! "_sj,
                             "PRESS <ENTER> KEY TO Exit(Continue) ...No.2-01"_sj, platform::MsgButtons::ok,
                             platform::MsgIcon::information);
  for (const std::string* line :
       {&" "_sj, &"RE-VIZA 断面力使用を指定していましたが, "_sj, &"*.GRLファイルは有効な断面力ファイルではありません． "_sj,
        &" "_sj, &"N01:メモ帳(NOTEPAD.EXE)を終了してください！"_sj, &"終了しないと継続できません！"_sj})
    chk_list(chk, std::string_view(*line));
  show_check_listing(chk, areas().run_file_names_area.check_listing_path, true);
  return ReadOutcome::stop_file_error;
}

}  // namespace

void force_detail::copy_points_to_cross_beams() {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const std::int32_t ng = a.girder_grid_area.main_girder_count, nc = a.girder_grid_area.cross_line_count;
  if (ng < 1) return;
  grow(m.girder_cross_beam_coordinate, {ng, nc, 3});
  for (std::int32_t c = 1; c <= nc; ++c) {
    const std::int32_t t = m.cross_line_map.in_bounds({c}) ? m.cross_line_map(c) : c;
    for (std::int32_t d = 1; d <= 3; ++d)
      for (std::int32_t g = 1; g <= ng; ++g)
        if (m.girder_coordinate.in_bounds({g, t, d})) m.girder_cross_beam_coordinate(g, c, d) = m.girder_coordinate(g, t, d);
  }
}


// ---- .GRL ---------------------------------------------------------------------------------

ReadOutcome ucg_read_force_file(bool& made_up_names) {
  made_up_names = false;
  SectionAreas& a = areas();
  GirderGridArea& grid = a.girder_grid_area;
  MainGirderModelArea& m = a.main_girder_model_area;
  UnitTable& units = unit_table();
  const std::int32_t ng = grid.main_girder_count;

  if (units.open(grl_unit, companion_path(".GRL"), OpenMode::read) != IoStatus::ok) return grl_stop({});
  struct Closer {
    UnitTable& u;
    ~Closer() { u.close(grl_unit); }
  } closer{units};

  if (ng > grl_girder_limit)
    return grl_stop({"*.GRLの主桁数 = "_sj + std::to_string(ng) + " > " + std::to_string(grl_girder_limit)});
  std::string header;
  if (!read_line_buffer(grl_unit, header)) return grl_stop({});
  std::int32_t extra = 0, unused = 0;
  std::vector<std::int32_t> np(static_cast<std::size_t>(std::max(ng, 0)) + 1, 0);
  bool ok = fixed_int(columns(header, 1, 2), extra) && fixed_int(columns(header, 3, 5), unused);
  for (std::int32_t g = 1; ok && g <= ng; ++g)
    ok = fixed_int(columns(header, 6 + 5 * static_cast<std::size_t>(g - 1), 10 + 5 * static_cast<std::size_t>(g - 1)),
                   np[static_cast<std::size_t>(g)]);
  if (!ok) return grl_stop({});
  // The component map holds six forces: three of the plane grillage and at most three more.
  if (extra < 0 || extra > 3)
    return grl_stop({"*.GRLの追加成分数 = "_sj + std::to_string(extra) + " (0～3)"_sj});
  std::int32_t most = 0;
  for (std::int32_t g = 1; g <= ng; ++g) {
    const std::int32_t n = np[static_cast<std::size_t>(g)];
    if (n < 0 || n > static_cast<std::int32_t>(m.section_force.extent(2)))
      return grl_stop({"*.GRLの要素数 = "_sj + std::to_string(n) + " (主桁 "_sj + std::to_string(g) + ") > " +
                       std::to_string(m.section_force.extent(2))});
    most = std::max(most, n);
  }
  const bool no_names = ng < 1 || grid.main_girder_names.empty() || grid.main_girder_names(1).blank();
  grow(m.girder_station, {ng, most + 1});
  grow(m.girder_coordinate, {ng, no_names ? most + 1 : 1, 3});

  RecordStream in(grl_unit);
  auto truncated = [&](std::int32_t g, std::int32_t j) {
    return grl_stop({"*.GRLが途中で終わっています (主桁 "_sj + std::to_string(g) + ", 要素 "_sj + std::to_string(j) + ")"});
  };
  Array4<double>& f = m.section_force;
  for (std::int32_t g = 1; g <= ng; ++g) {
    std::string leading;
    if (!read_line_buffer(grl_unit, leading)) return truncated(g, 0);
    m.girder_station(g, 1) = 0;
    for (std::int32_t j = 1; j <= np[static_cast<std::size_t>(g)]; ++j) {
      double station = 0;
      if (in.read(station) != IoStatus::ok) return truncated(g, j);
      m.girder_station(g, j + 1) = station;
      if (j == 1)
        for (int d = 1; d <= 3; ++d) m.girder_coordinate(g, 1, d) = 0;
      if (no_names) {
        m.girder_coordinate(g, j + 1, 1) = station;
        m.girder_coordinate(g, j + 1, 2) = 0;
        m.girder_coordinate(g, j + 1, 3) = 0;
        for (auto& flag : m.geometry_missing_flags) flag = -1;
      }
      for (std::int32_t c = 1; c <= 3 + extra; ++c) {
        double r[8] = {};
        if (in.read(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]) != IoStatus::ok) return truncated(g, j);
        const int k = reviza_component[c - 1];
        const std::int32_t e = j;
        if (!f.in_bounds({g, e, 4, k + 6})) return truncated(g, j);
        // Without dead load after composite action the dead load is all of case 4.
        if (std::fabs(r[1]) < 1e-6 && std::fabs(r[5]) < 1e-6) {
          f(g, e, 4, k) = 0.0 - r[0];
          f(g, e, 4, k + 6) = 0.0 - r[4];
          f(g, e, 3, k) = 0;
          f(g, e, 3, k + 6) = 0;
        } else {
          f(g, e, 3, k) = 0.0 - r[0];
          f(g, e, 3, k + 6) = 0.0 - r[4];
          f(g, e, 4, k) = 0.0 - r[1];
          f(g, e, 4, k + 6) = 0.0 - r[5];
        }
        f(g, e, 1, k) = 0.0 - r[2];
        f(g, e, 1, k + 6) = 0.0 - r[6];
        f(g, e, 2, k) = 0.0 - r[3];
        f(g, e, 2, k + 6) = 0.0 - r[7];
      }
    }
  }

  if (no_names) {
    copy_points_to_cross_beams();
    grow(grid.main_girder_names, {ng});
    for (std::int32_t g = 1; g <= ng; ++g) grid.main_girder_names(g) = numbered("G", g);
    const std::int32_t nc = grid.cross_line_count;
    grow(grid.cross_line_names, {nc});
    for (std::int32_t c = 1; c <= nc; ++c) grid.cross_line_names(c) = "";
    if (nc >= 1) {
      grid.cross_line_names(1) = "S1";
      grid.cross_line_names(nc) = "S2";
    }
    made_up_names = true;
  }
  return ReadOutcome::go_on;
}

// ---- .UCG ---------------------------------------------------------------------------------

void ucg_read_stiffness_file() {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const std::int32_t ng = a.girder_grid_area.main_girder_count, nc = a.girder_grid_area.cross_line_count;
  grow(m.assumed_stiffness, {ng, nc, 2});
  const std::string path = companion_path(".UCG");
  if (!platform::file_exists(path)) {
    for (std::int32_t g = 1; g <= static_cast<std::int32_t>(m.assumed_stiffness.extent(1)); ++g)
      for (std::int32_t c = 1; c <= static_cast<std::int32_t>(m.assumed_stiffness.extent(2)); ++c) {
        m.assumed_stiffness(g, c, 1) = 0.001;
        m.assumed_stiffness(g, c, 2) = 1e-6;
      }
    return;
  }
  UnitTable& units = unit_table();
  if (units.open(ucg_unit, path, OpenMode::read) != IoStatus::ok) return;
  std::string raw;
  while (read_line_buffer(ucg_unit, raw)) {
    const std::string rec(trim_left(raw));
    if (!begins_with(rec, "MEMBER")) continue;
    std::int32_t member = 0, node = 0, g = 0, x1 = 0, x2 = 0, x3 = 0;
    double iy = 0, j = 0;
    if (!fixed_int(columns(rec, 11, 15), member) || !fixed_int(columns(rec, 16, 20), node) ||
        !fixed_real(columns(rec, 21, 30), 6, iy) || !fixed_real(columns(rec, 31, 40), 6, j) ||
        !fixed_int(columns(rec, 41, 45), g) || !fixed_int(columns(rec, 46, 50), x1) ||
        !fixed_int(columns(rec, 51, 55), x2) || !fixed_int(columns(rec, 56, 60), x3))
      break;
    if (g < 1) continue;
    const std::int32_t c = (member - g) / 100;
    if (g > ng || c > nc || c < 1) continue;
    m.assumed_stiffness(g, c, 1) = iy;
    m.assumed_stiffness(g, c, 2) = j;
  }
  units.close(ucg_unit);
}

// ---- .GDL ---------------------------------------------------------------------------------

void ucg_read_deflection_file() {
  const std::string path = companion_path(".GDL");
  if (!platform::file_exists(path)) return;
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const std::int32_t ng = a.girder_grid_area.main_girder_count, nc = a.girder_grid_area.cross_line_count;
  grow(m.deflection, {ng, nc, 15});
  UnitTable& units = unit_table();
  if (units.open(gdl_unit, path, OpenMode::read) != IoStatus::ok) return;
  std::string rec;
  bool reading = read_line_buffer(gdl_unit, rec);  // the first record is skipped
  for (std::int32_t g = 1; reading && g <= ng; ++g)
    for (std::int32_t c = 1; reading && c <= nc; ++c) {
      for (int i = 1; i <= 15; ++i) m.deflection(g, c, i) = 0;
      if (!read_line_buffer(gdl_unit, rec)) {
        reading = false;
        break;
      }
      std::int32_t k[13] = {};
      for (std::size_t i = 0; reading && i < 13; ++i) reading = fixed_int(columns(rec, 5 * i + 1, 5 * i + 5), k[i]);
      if (!reading) break;
      for (int i = 1; i <= 13; ++i) m.deflection(g, c, i) = -0.1 * k[i - 1];
    }
  units.close(gdl_unit);
}

// ---- .LI9 ---------------------------------------------------------------------------------

ReadOutcome ucg_read_alignment_file(bool& complete) {
  complete = false;
  SectionAreas& a = areas();
  GirderGridArea& grid = a.girder_grid_area;
  MainGirderModelArea& m = a.main_girder_model_area;
  UnitTable& units = unit_table();
  if (units.open(li9_unit, companion_path(".LI9"), OpenMode::read) != IoStatus::ok) return ReadOutcome::go_on;
  struct Closer {
    UnitTable& u;
    ~Closer() { u.close(li9_unit); }
  } closer{units};

  // Header: three whole numbers in columns, or free, or two and a coded token.
  std::string header;
  if (!read_line_buffer(li9_unit, header)) return ReadOutcome::go_on;
  std::int32_t factor = 0, lines = 0, cross = 0;
  bool ok = fixed_int(columns(header, 1, 5), factor) && fixed_int(columns(header, 6, 10), lines) &&
            fixed_int(columns(header, 11, 15), cross) && factor * lines * cross != 0;
  if (!ok) ok = list_read(header, factor, lines, cross) == IoStatus::ok && factor * lines * cross != 0;
  if (!ok) {
    std::string token, code(256, ' ');
    if (list_read(header, factor, lines, token) != IoStatus::ok) return ReadOutcome::go_on;
    token = fit(token, 256);
    zoz_split_code_number(token, cross, code);
    if (cross < 0 || factor * lines * cross == 0) return ReadOutcome::go_on;
  }
  grid.alignment_cross_line_count = cross;
  if (lines <= 0) return ReadOutcome::go_on;

  // Line names, then cross-line names, each one free-format read.
  RecordStream in(li9_unit);
  std::vector<FixedText<20>> name(static_cast<std::size_t>(lines) + 1);
  for (std::int32_t k = 1; k <= lines; ++k) {
    std::string t;
    if (in.item(t) != IoStatus::ok) return ReadOutcome::go_on;
    name[static_cast<std::size_t>(k)] = t;
  }
  in.finish();
  grow(grid.alignment_cross_line_names, {cross});
  for (std::int32_t i = 1; i <= cross; ++i) {
    std::string t;
    if (in.item(t) != IoStatus::ok) return ReadOutcome::go_on;
    grid.alignment_cross_line_names(i) = t;
  }
  in.finish();

  // Duplicate names stop the run.
  const int chk = check_unit();
  std::int32_t duplicates = 0;
  for (std::int32_t i = 1; i <= lines; ++i)
    for (std::int32_t j = i + 1; j <= lines; ++j)
      if (name[static_cast<std::size_t>(i)].view() == name[static_cast<std::size_t>(j)].view()) {
        ++duplicates;
        chk_write(chk, "ライン名 or 主桁名は重複:  "_sj + name[static_cast<std::size_t>(j)].trimmed_str());
      }
  for (std::int32_t i = 1; i <= cross; ++i)
    for (std::int32_t j = i + 1; j <= cross; ++j)
      if (grid.alignment_cross_line_names(i).view() == grid.alignment_cross_line_names(j).view()) {
        ++duplicates;
        chk_write(chk, "横断線（横桁) 名は重複:  "_sj + grid.alignment_cross_line_names(j).trimmed_str());
      }
  if (duplicates > 0) {
    platform::rt().message_box(" ライン名 or 主桁名は重複か横断線（横桁) 名は重複か.  強制終了します."_sj,
                               "線形ファイルを修正して下さい．"_sj, platform::MsgButtons::ok, platform::MsgIcon::stop);
    show_check_listing(chk, a.run_file_names_area.check_listing_path, true);
    return ReadOutcome::stop_input_errors;
  }

  const std::int32_t ng = grid.main_girder_count;
  grow(grid.main_girder_names, {ng});
  if (ng >= 1 && grid.main_girder_names(1).blank())
    for (std::int32_t i = 1; i <= ng; ++i)
      if (grid.main_girder_names(i).blank()) grid.main_girder_names(i) = numbered("G", i);
  grid.line_count = lines - ng;

  // Each longitudinal line is a main girder or a line of the line table.
  std::vector<std::int32_t> girder_of(static_cast<std::size_t>(lines) + 1, 0), line_of(girder_of);
  std::int32_t counter = 0;
  for (std::int32_t k = 1; k <= lines; ++k) {
    const FixedText<20>& n = name[static_cast<std::size_t>(k)];
    for (std::int32_t g = 1; g <= ng && girder_of[static_cast<std::size_t>(k)] == 0; ++g)
      if (grid.main_girder_names(g) == n) girder_of[static_cast<std::size_t>(k)] = g;
    if (girder_of[static_cast<std::size_t>(k)] == 0) {
      ++counter;
      grow(grid.line_names, {counter});
      grid.line_names(counter) = n.view();
      line_of[static_cast<std::size_t>(k)] = counter;
    }
  }

  // Cross beams: the file's cross lines when none were named, without two end lines a side
  // when the counts differ.
  if (grid.cross_line_count < 1 || grid.cross_line_names.empty() || grid.cross_line_names(1).blank()) {
    if (grid.cross_line_count != cross) grid.cross_line_count = std::max(cross - 4, 0);
    const std::int32_t offset = grid.cross_line_count == cross ? 0 : 2;
    grow(grid.cross_line_names, {grid.cross_line_count});
    for (std::int32_t c = 1; c <= grid.cross_line_count; ++c)
      grid.cross_line_names(c) = grid.alignment_cross_line_names(c + offset);
  }
  const std::int32_t nc = grid.cross_line_count;
  grow(m.cross_line_map, {nc});
  for (std::int32_t c = 1; c <= nc; ++c)
    for (std::int32_t i = 1; i <= cross; ++i)
      if (grid.alignment_cross_line_names(i) == grid.cross_line_names(c)) {
        m.cross_line_map(c) = i;
        break;
      }

  // Point coordinates of every line on every cross line.
  grow(m.girder_coordinate, {ng, cross, 3});
  grow(m.line_coordinate, {counter, cross, 3});
  auto next_record = [&](std::string& rec) {
    while (read_line_buffer(li9_unit, rec))
      if (!trim(rec).empty()) return true;
    return false;
  };
  auto find_cross = [&](std::string_view n) {
    for (std::int32_t i = 1; i <= cross; ++i)
      if (grid.alignment_cross_line_names(i).trimmed() == trim_right(n)) return i;
    return std::int32_t{0};
  };
  for (std::int32_t kk = 1; kk <= cross; ++kk) {
    std::string rec;
    if (!next_record(rec)) return ReadOutcome::go_on;
    std::int32_t t = find_cross(columns(rec, 6, 15));
    if (t == 0) {
      std::string token, code(256, ' ');
      std::int32_t number = 0;
      if (list_read(rec, token) == IoStatus::ok) {
        token = fit(token, 256);
        zoz_split_code_number(token, number, code);
        // The name behind the number; a token without a leading number names nothing.
        if (number >= 0) t = find_cross(code);
      }
    }
    if (t == 0) {
      std::string first, second;
      if (list_read(rec, first, second) == IoStatus::ok) t = find_cross(second);
    }
    if (t == 0) t = kk;
    for (std::int32_t j = 1; j <= lines; ++j) {
      if (!next_record(rec)) return ReadOutcome::go_on;
      std::string n;
      double x = 0, y = 0, z = 0;
      in.start_with(rec);
      if (in.read(n, x, y, z) != IoStatus::ok) return ReadOutcome::go_on;
      std::int32_t k = j;
      for (std::int32_t i = 1; i <= lines; ++i)
        if (name[static_cast<std::size_t>(i)] == FixedText<20>(n).trimmed()) {
          k = i;
          break;
        }
      y *= factor;
      const std::int32_t g = girder_of[static_cast<std::size_t>(k)];
      const std::int32_t l = line_of[static_cast<std::size_t>(k)];
      if (g > 0) {
        m.girder_coordinate(g, t, 1) = x;
        m.girder_coordinate(g, t, 2) = y;
        m.girder_coordinate(g, t, 3) = z;
      } else {
        m.line_coordinate(l, t, 1) = x;
        m.line_coordinate(l, t, 2) = y;
        m.line_coordinate(l, t, 3) = z;
      }
    }
  }
  complete = true;
  return ReadOutcome::go_on;
}

}  // namespace kavo::section
