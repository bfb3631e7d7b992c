// The road-alignment file that the analysis data file names: distances along the alignment
// of every girder line and grid line at each cross section of the grid, read from a .LI9 file
// or from an .LL2 listing (fixed byte columns of cp932 text), the web geometry of box
// girders, the distances per girder point and per line, and the check of the alignment
// lengths against the member lengths of the three-dimensional grid.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/alignment.hpp"
#include "kavo/section/input/runfiles.hpp"

namespace kavo::section {
namespace {

namespace pf = kavo::platform;

constexpr int alignment_unit = 5009;
constexpr std::size_t alignment_line_width = 384;
constexpr std::int32_t box_code = 2;

// ---- shared helpers ----------------------------------------------------------------------

bool read_line384(int unit, std::string& line) {
  if (unit_table().read_line(unit, line) != IoStatus::ok) return false;
  if (line.size() > alignment_line_width) line.resize(safe_cut_length(line, alignment_line_width));
  return true;
}

// Bytes from column `first` to column `last` (1-based, inclusive); blanks where the line is short.
std::string columns(std::string_view line, std::size_t first, std::size_t last) {
  std::string out;
  for (std::size_t c = first; c <= last; ++c) out += c <= line.size() ? line[c - 1] : ' ';
  return out;
}

std::int32_t find_name(std::string_view name, std::int32_t n, const Array1<FixedText<20>>& table) {
  const std::string_view key = trim(name);
  if (key.empty()) return 0;
  for (std::int32_t i = 1; i <= n && i <= static_cast<std::int32_t>(table.size()); ++i)
    if (table(i).trimmed() == key) return i;
  return 0;
}

std::int32_t section_index(std::string_view name) {
  const auto& grid = areas().girder_grid_area;
  return find_name(name, grid.alignment_cross_line_count, grid.alignment_cross_line_names);
}

// A distance of a named girder (signed) or line (magnitude) at a section.
void store_distance(std::string_view name, std::int32_t section, double value) {
  SectionAreas& a = areas();
  auto& t = a.alignment_distance_tables;
  const auto& grid = a.girder_grid_area;
  if (const std::int32_t g = find_name(name, grid.main_girder_count, grid.main_girder_names); g > 0) {
    if (t.girder_section_distance.in_bounds({g, section})) t.girder_section_distance(g, section) = value;
    return;
  }
  if (const std::int32_t l = find_name(name, grid.line_count, grid.line_names); l > 0)
    if (t.line_section_distance.in_bounds({l, section})) t.line_section_distance(l, section) = std::fabs(value);
}

// "線形ファイルが存在しない or 無効な線形ファイル！！！": the run cannot go on.
ReadOutcome invalid_file(std::string_view path) {
  const int chk = areas().work_file_unit_area.check_listing_unit;
  chk_write(chk, "線形ファイルが存在しない or 無効な線形ファイル！！！"_sj);
  pf::rt().message_box("線形ファイル "_sj + std::string(trim_right(path)) + "\n" + " が存在しない or 無効な線形ファイル！！！"_sj,
                       "PRESS <ENTER> KEY TO Exit ...", pf::MsgButtons::ok, pf::MsgIcon::information);
  return ReadOutcome::stop_file_error;
}

// Asks whether to end the run, with the second question after Yes. true: end the run.
bool ask_end(const std::string& text, const std::string& caption, const std::string& confirm_caption) {
  auto& rt = pf::rt();
  if (rt.message_box(text, caption, pf::MsgButtons::yes_no, pf::MsgIcon::information) != pf::answer_yes) return false;
  return rt.message_box("本当に終了しますか?  \n\n[はい] = 終了；　[いいえ] = 継続"_sj, confirm_caption, pf::MsgButtons::yes_no,
                        pf::MsgIcon::information, pf::answer_no) == pf::answer_yes;
}

// A row whose values do not read: reported; the user ends the run or goes on without it.
ReadOutcome bad_row(std::string_view path, std::string_view line) {
  const int chk = areas().work_file_unit_area.check_listing_unit;
  chk_write(chk, "Error in file: " + std::string(trim_right(path)));
  chk_write(chk, trim_right(line));
  const bool end = ask_end("線形ファイル "_sj + std::string(trim_right(path)) + "\n" +
                               " が存在しない or 無効な線形ファイル！！！ \n\n[はい] = 終了；　[いいえ] = 無視して継続"_sj,
                           "＜はい＞終了，　＜いいえ＞ 無視して継続"_sj, "[はい] = 終了；　[いいえ] = 継続"_sj);
  return end ? ReadOutcome::stop_cancelled : ReadOutcome::go_on;
}

// Reads n names, blank-separated, over as many lines as needed.
bool read_names(int unit, std::int32_t n, std::vector<std::string>& out) {
  out.clear();
  std::string line;
  while (static_cast<std::int32_t>(out.size()) < n) {
    if (!read_line384(unit, line)) return false;
    ListReader r(line);
    std::string word;
    while (static_cast<std::int32_t>(out.size()) < n && r.read(word).ok()) out.push_back(word);
  }
  return true;
}

// A five-column integer field: digits with an optional sign, blanks only around them.
std::optional<std::int32_t> fixed_int(std::string_view field) {
  const std::string_view t = trim(field);
  if (t.empty()) return std::nullopt;
  std::size_t k = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (k == t.size()) return std::nullopt;
  std::int32_t v = 0;
  for (; k < t.size(); ++k) {
    if (t[k] < '0' || t[k] > '9') return std::nullopt;
    v = v * 10 + (t[k] - '0');
  }
  return t[0] == '-' ? -v : v;
}

bool skip_empty_lines(int unit, std::string& line) {
  while (read_line384(unit, line))
    if (!trim(line).empty()) return true;
  return false;
}

double plan_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace

void drv_parse_alignment_record(std::string& text, std::int32_t& number, std::string& rest) {
  const std::string whole = text;
  const std::size_t used = trimmed_length(whole);
  number = -1;
  rest.clear();
  for (std::size_t n = 4; n >= 1; --n) {
    if (n > used) continue;
    std::int32_t v = 0;
    const std::string part = whole.substr(0, n);
    std::string token;
    ListReader words(part);
    words(token);
    if (trim(token) != trim(part)) continue;  // the part must be the number alone
    if (list_read(part, v) != IoStatus::ok) continue;
    number = v;
    rest = whole.substr(n);
    text = part;
    return;
  }
}

ReadOutcome read_alignment_li9(int unit, std::string_view path) {
  std::string line;
  if (!read_line384(unit, line)) return invalid_file(path);
  // The header: three five-column fields, or three numbers, or two numbers and a text that
  // starts with the third.
  std::int32_t n1 = 0, n2 = 0, n3 = 0;
  bool header = false;
  {
    const auto a = fixed_int(columns(line, 1, 5)), b = fixed_int(columns(line, 6, 10)), c = fixed_int(columns(line, 11, 15));
    if (a && b && c) {
      n1 = *a, n2 = *b, n3 = *c;
      header = true;
    }
  }
  if (!header && list_read(line, n1, n2, n3) == IoStatus::ok) header = true;
  if (!header) {
    std::string word;
    if (list_read(line, n1, n2, word) == IoStatus::ok) {
      std::string rest;
      drv_parse_alignment_record(word, n3, rest);
      header = n3 != -1;
    }
  }
  if (!header || n3 < 0 || static_cast<long long>(n1) * n2 * n3 == 0) return invalid_file(path);
  const auto& grid = areas().girder_grid_area;
  std::vector<std::string> row_names, section_names;
  if (!read_names(unit, n2, row_names) || !read_names(unit, n3, section_names)) return invalid_file(path);

  for (std::int32_t k = 1; k <= n3; ++k) {
    if (!skip_empty_lines(unit, line)) return invalid_file(path);
    std::int32_t section = section_index(columns(line, 6, 15));
    std::string w1, w2;
    const bool one = list_read(line, w1) == IoStatus::ok;
    if (section == 0 && one) {
      std::int32_t number = 0;
      std::string head = w1, rest;
      drv_parse_alignment_record(head, number, rest);
      if (number != -1) section = section_index(rest);
    }
    if (section == 0 && list_read(line, w1, w2) == IoStatus::ok) section = section_index(w2);
    if (section == 0 && k <= grid.alignment_cross_line_count) section = k;
    for (std::int32_t r = 1; r <= n2; ++r) {
      if (!skip_empty_lines(unit, line)) return invalid_file(path);
      std::string name;
      double v[5] = {};
      if (list_read(line, name, v[0], v[1], v[2], v[3], v[4]) != IoStatus::ok) return bad_row(path, line);
      if (section >= 1) store_distance(name, section, v[4]);
    }
  }
  return ReadOutcome::go_on;
}

ReadOutcome read_alignment_ll2(int unit, std::string_view path) {
  UnitTable& units = unit_table();
  const std::string& cross_mark = "横 断 面"_sj;
  // Where no line has the section mark in columns 80-87, every column is one further right.
  std::size_t shift = 1;
  std::string line;
  units.rewind(unit);
  while (read_line384(unit, line))
    if (columns(line, 80, 87) == cross_mark) {
      shift = 0;
      break;
    }
  units.rewind(unit);
  const std::string& rule = "──────"_sj;
  const std::string& axis = "橋 軸 線"_sj;
  const std::string& bar_mark = "│    │"_sj;
  const std::string blanks(12, ' ');
  auto col = [&](std::string_view l, std::size_t a, std::size_t b) { return columns(l, a + shift, b + shift); };
  bool seen_header = false, in_section = false, bar_rows = false;
  std::int32_t section = 0;
  while (read_line384(unit, line)) {
    if (col(line, 80, 87) == cross_mark) {
      seen_header = true;
      section = section_index(col(line, 96, 115));
      in_section = section > 0;
      continue;
    }
    if (trimmed_length(line) < 10 || !seen_header) continue;
    const std::string a = col(line, 16, 27), b = col(line, 18, 29);
    if (a == rule || b == rule || a == blanks || b == blanks) continue;
    if (col(line, 17, 24) == axis || col(line, 19, 26) == axis) continue;
    std::string name, value;
    if (col(line, 10, 17) == bar_mark) {
      bar_rows = true;
      name = col(line, 18, 29);
      value = col(line, 96, 105);
    } else {
      if (bar_rows) continue;
      name = col(line, 16, 27);
      value = col(line, 98, 107);
    }
    if (!in_section) continue;
    double v = 0.0;
    std::string token;
    ListReader check(value);
    check(token);
    if (trim(value).empty() || trim(token) != trim(value) || list_read(value, v) != IoStatus::ok) {
      const ReadOutcome r = bad_row(path, line);
      if (r != ReadOutcome::go_on) return r;
      return ReadOutcome::go_on;  // what was read so far is kept
    }
    store_distance(name, section, v);
  }
  return ReadOutcome::go_on;
}

ReadOutcome drv_read_alignment_file(bool input_stage) {
  SectionAreas& a = areas();
  auto& t = a.alignment_distance_tables;
  auto& grid = a.girder_grid_area;
  auto& m = a.main_girder_model_area;
  const auto& names = a.run_file_names_area;
  UnitTable& units = unit_table();
  const int chk = a.work_file_unit_area.check_listing_unit;
  const std::int32_t G = std::max(grid.main_girder_count, 0), NL = std::max(grid.line_count, 0);
  const std::int32_t NC = std::max(grid.cross_line_count, 0), NS = std::max(grid.alignment_cross_line_count, 0);
  auto& use = a.run_control_area.length_from_line_file_is_used;  // UseAlignmentLengths: -1 on, 0 off

  // Locating the file.
  t.girder_section_distance.resize(G, NS);
  t.line_section_distance.resize(NL, NS);
  const std::string base = names.input_base_path.trimmed_str();
  const std::string abd = base + ".ABD";
  // Without the file the box webs still take their points from the grid lines.
  const bool no_file = !pf::file_exists(abd);
  if (no_file) use = 0;
  units.close(alignment_unit);
  if (!no_file && units.open(alignment_unit, abd, OpenMode::read) != IoStatus::ok) return invalid_file(abd);
  std::string kind_word;
  bool named = false;
  if (!no_file) {
    std::string line;
    bool in_block = false;
    while (!in_block && read_line384(alignment_unit, line)) {
      const std::string_view l = trim_left(line);
      in_block = begins_with(l, "[GRID_COMM") || begins_with(l, "[grid_comm");
    }
    for (int row = 0; in_block && row < 200 && read_line384(alignment_unit, line); ++row) {
      const std::string l = left_adjust(line);
      if (begins_with(l, "[E") || begins_with(l, "[e")) break;
      if (begins_with(l, "LI") || begins_with(l, "li") || begins_with(l, "FILE_") || begins_with(l, "file_")) {
        std::string w1, w2, w3;
        if (list_read(l, w1, w2, w3) == IoStatus::ok) {
          named = true;
          kind_word = w3;
        }
        break;
      }
    }
  }
  units.close(alignment_unit);
  if (named && trim(kind_word) == "NONE") named = false;
  const std::string kind = kind_word.substr(0, safe_cut_length(kind_word, 3));
  if (named && kind != "LI9" && kind != "LL2") {
    // A kind that no layout reads: measured along the grid, as without a file, so that the
    // length check never compares the grid with distances that were not read.
    chk_write(chk, "  Warning: 線形ファイルの種類 "_sj + kind + " は読めません．立体格子の長さを用います．"_sj);
    named = false;
  }
  if (!named) use = 0;
  if (named) {
    std::string path = base + "." + kind;
    const std::int32_t type = a.companion_program_area.grid_girder_type;
    if ((type == 3 || type == 4) && !pf::file_exists(path))
      path = names.input_drive.trimmed_str() + names.input_folder.trimmed_str() +
             a.companion_program_area.before_composite_name.trimmed_str() + "." + kind;
    if (units.open(alignment_unit, path, OpenMode::read) != IoStatus::ok) return invalid_file(path);
    const ReadOutcome read = kind == "LI9" ? read_alignment_li9(alignment_unit, path) : read_alignment_ll2(alignment_unit, path);
    units.close(alignment_unit);
    if (read != ReadOutcome::go_on) return read;
  }

  auto in_design = [&](std::int32_t g) {
    return !(m.limit_value_mark.in_bounds({g}) && m.limit_value_mark(g) > 0) && m.first_cross_line.in_bounds({g}) &&
           m.panel_count.in_bounds({g}) && m.first_cross_line(g) >= 1;
  };
  auto sec = [&](std::int32_t k) -> std::int32_t { return m.cross_line_map.in_bounds({k}) ? m.cross_line_map(k) : 0; };
  auto line_xyz = [&](std::int32_t line, std::int32_t s, int c) {
    return m.line_coordinate.in_bounds({line, s, c}) ? m.line_coordinate(line, s, c) : 0.0;
  };
  auto line_plan = [&](std::int32_t line, std::int32_t s1, std::int32_t s2) {
    return plan_distance(line_xyz(line, s1, 1), line_xyz(line, s1, 2), line_xyz(line, s2, 1), line_xyz(line, s2, 2));
  };
  auto valid_line = [&](std::int32_t line) { return line >= 1 && line <= NL; };
  auto is_box = [&](std::int32_t g) {
    return m.girder_section_code.in_bounds({g}) && m.girder_section_code(g) == box_code && m.box_web_line.in_bounds({g, 4});
  };

  // Box-girder web geometry.
  t.web_point.resize(G, NC, 4, 3);
  t.web_direction_cosine.resize(G, NC, 2);
  t.web_end_offset.resize(G, 4, 2);
  if (!m.web_point_station.in_bounds({G, NC, 4})) m.web_point_station.resize(G, NC, 4);
  // The box lines' points of the model (the curves and the deck heights read them there) and
  // the depth of each upper web line's level below the girder line; the deck heights over the
  // webs refine that depth once they are read.
  if (!m.box_web_point_xyz.in_bounds({G, NC, 3, 4})) m.box_web_point_xyz.resize(G, NC, 3, 4);
  if (!m.box_height_offset.in_bounds({G, NC, 4})) m.box_height_offset.resize(G, NC, 4);
  for (std::int32_t g = 1; g <= G; ++g) {
    if (!in_design(g) || !is_box(g)) continue;
    const std::int32_t f = m.first_cross_line(g), last = std::min(f + m.panel_count(g), NC);
    if (sec(f) >= 3)
      for (int w = 1; w <= 4; ++w) {
        const std::int32_t line = m.box_web_line(g, w);
        if (!valid_line(line)) continue;
        const double d = line_plan(line, sec(f), sec(f) - 1);
        if (d >= 0.1 && d <= 2.0) t.web_end_offset(g, w, 1) = d;
      }
    if (sec(last) >= 1 && sec(last) < NS - 1 && valid_line(m.box_web_line(g, 4))) {
      const double d = line_plan(m.box_web_line(g, 4), sec(last), sec(last) + 1);
      if (d >= 0.1 && d <= 2.0)
        for (int w = 1; w <= 4; ++w) t.web_end_offset(g, w, 2) = d;
    }
    for (std::int32_t k = f; k <= last; ++k)
      for (int w = 1; w <= 4; ++w) {
        const std::int32_t line = m.box_web_line(g, w);
        for (int c = 1; c <= 3; ++c) {
          t.web_point(g, k, w, c) = valid_line(line) ? line_xyz(line, sec(k), c) : 0.0;
          m.box_web_point_xyz(g, k, c, w) = t.web_point(g, k, w, c);
        }
        if (w <= 2 && m.girder_point_xyz.in_bounds({g, k, 3}))
          m.box_height_offset(g, k, w) = m.girder_point_xyz(g, k, 3) - t.web_point(g, k, w, 3);
        m.web_point_station(g, k, w) =
            k == f ? 0.0
                   : m.web_point_station(g, k - 1, w) + plan_distance(t.web_point(g, k - 1, w, 1), t.web_point(g, k - 1, w, 2),
                                                                      t.web_point(g, k, w, 1), t.web_point(g, k, w, 2));
      }
    auto gx = [&](std::int32_t k, int c) { return m.girder_point_xyz.in_bounds({g, k, c}) ? m.girder_point_xyz(g, k, c) : 0.0; };
    auto st = [&](std::int32_t k) { return m.girder_point_station.in_bounds({g, k}) ? m.girder_point_station(g, k) : 0.0; };
    for (std::int32_t k = f; k <= last; ++k)
      for (int w = 1; w <= 2; ++w) {
        const double wx = t.web_point(g, k, w, 1), wy = t.web_point(g, k, w, 2);
        const double av = plan_distance(gx(k, 1), gx(k, 2), wx, wy);
        const bool at_end = k == last;
        const std::int32_t other = at_end ? k - 1 : k + 1;
        if (other < f) continue;
        const double b = plan_distance(gx(other, 1), gx(other, 2), wx, wy);
        const double d = at_end ? st(k) - st(k - 1) : st(k + 1) - st(k);
        // A web point on the girder point or two points at one station give no direction.
        double cosine = 0.0;
        if (av > 0.0 && d != 0.0) cosine = (av * av - b * b + d * d) / (2.0 * av * d);
        t.web_direction_cosine(g, k, w) = at_end ? -cosine : cosine;
      }
  }

  if (no_file) return ReadOutcome::go_on;

  // Distances per girder point and per web line.
  t.point_distance.resize(G, NC);
  t.web_point_distance.resize(G, NC, 4);
  for (std::int32_t g = 1; g <= G; ++g) {
    if (!in_design(g)) continue;
    const std::int32_t f = m.first_cross_line(g), last = std::min(f + m.panel_count(g), NC);
    auto gd = [&](std::int32_t s) { return t.girder_section_distance.in_bounds({g, s}) ? t.girder_section_distance(g, s) : 0.0; };
    for (std::int32_t k = f; k <= last; ++k) {
      t.point_distance(g, k) = gd(sec(k)) - gd(sec(f));
      if (!is_box(g)) continue;
      for (int w = 1; w <= 4; ++w) {
        const std::int32_t line = m.box_web_line(g, w);
        auto ld = [&](std::int32_t s) { return t.line_section_distance.in_bounds({line, s}) ? t.line_section_distance(line, s) : 0.0; };
        t.web_point_distance(g, k, w) = valid_line(line) ? ld(sec(k)) - ld(sec(f)) : 0.0;
      }
    }
  }

  // Distances of every line by cross line.
  t.line_relative_distance.resize(NL, NC);
  t.line_plan_length.resize(NL, NC);
  for (std::int32_t i = 1; i <= NL; ++i)
    for (std::int32_t j = 1; j <= NC; ++j) {
      auto ld = [&](std::int32_t s) { return t.line_section_distance.in_bounds({i, s}) ? t.line_section_distance(i, s) : 0.0; };
      t.line_relative_distance(i, j) = ld(sec(j)) - ld(sec(1));
      t.line_plan_length(i, j) = j == 1 ? 0.0 : t.line_plan_length(i, j - 1) + line_plan(i, sec(j - 1), sec(j));
      if (use != 0) {
        if (t.line_relative_distance(i, j) > 0.0) t.line_plan_length(i, j) = t.line_relative_distance(i, j);
      } else if (!named) {
        t.line_relative_distance(i, j) = t.line_plan_length(i, j);
        if (t.line_section_distance.in_bounds({i, sec(j)})) t.line_section_distance(i, sec(j)) = t.line_plan_length(i, j);
      }
    }
  if (use == 0) return ReadOutcome::go_on;

  // The length check of every panel.
  std::int32_t warnings = 0;
  double largest = 0.0;
  const std::string& title_continue = "[はい] = 終了；　[いいえ] = 継続"_sj;
  for (std::int32_t g = 1; g <= G; ++g) {
    if (!in_design(g)) continue;
    const std::int32_t f = m.first_cross_line(g), last = std::min(f + m.panel_count(g), NC);
    for (std::int32_t p = f + 1; p <= last; ++p) {
      const double along = t.point_distance(g, p) - t.point_distance(g, p - 1);
      const std::string panel = "      主桁 : "_sj + grid.main_girder_names(g).trimmed_str() + ",  " +
                                grid.cross_line_names(p - 1).trimmed_str() + "～"_sj + grid.cross_line_names(p).trimmed_str();
      if (along < 0.0) {
        ++warnings;
        chk_write(chk, "  Warning: 線形上の長さにエラーあり(長さ<0)"_sj);
        chk_write(chk, panel);
        chk_list(chk, std::string_view("      線形上の長さ     = "_sj), along);
        if (ask_end("線形上の長さにエラーあり(長さ<0), 格点間直線距離を用いて，自動設計終了しますか?  \n\n"_sj + title_continue,
                    title_continue + "　(*.CHK に詳細の参照ができます)"_sj, title_continue + "　(*.CHK に詳細の参照ができます)"_sj))
          return ReadOutcome::stop_cancelled;
        continue;
      }
      const double grid_length = m.girder_point_station.in_bounds({g, p})
                                     ? m.girder_point_station(g, p) - m.girder_point_station(g, p - 1)
                                     : 0.0;
      if (std::fabs(grid_length - along) > 0.1) {
        ++warnings;
        if (std::fabs(grid_length - along) > std::fabs(largest)) largest = grid_length - along;
        chk_write(chk, "  Warning: 線形上の長さと立体格子の部材長との差大きい．"_sj);
        chk_write(chk, panel);
        chk_list(chk, std::string_view("      線形上の長さ     = "_sj), along);
        chk_list(chk, std::string_view("      立体格子の部材長 = "_sj), grid_length);
      }
    }
  }
  if (warnings > 0 && input_stage) {
    const std::string text = "線形上の長さと立体格子の部材長 との差が大きく，終了ますか? \n(最大差 = "_sj +
                             std::string(trim(fmt_f(largest, 20, 6))) + "m) \n\n"_sj + title_continue;
    if (ask_end(text, title_continue + "(*.CHK に詳細の参照ができます)"_sj, title_continue)) return ReadOutcome::stop_cancelled;
  }

  // The alignment distances take the place of the grid stations.
  for (std::int32_t g = 1; g <= G; ++g) {
    if (!in_design(g)) continue;
    const std::int32_t f = m.first_cross_line(g), last = std::min(f + m.panel_count(g), NC);
    for (std::int32_t k = f; k <= last; ++k) {
      if (t.point_distance(g, k) > 0.0 && m.girder_point_station.in_bounds({g, k})) m.girder_point_station(g, k) = t.point_distance(g, k);
      if (!is_box(g)) continue;
      for (int w = 1; w <= 4; ++w)
        if (t.web_point_distance(g, k, w) > 0.0) m.web_point_station(g, k, w) = t.web_point_distance(g, k, w);
    }
  }
  return ReadOutcome::go_on;
}

}  // namespace kavo::section
