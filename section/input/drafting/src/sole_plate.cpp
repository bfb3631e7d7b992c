// [DRAW_SOLE_PL] 405 (the messages call it [SEC_SOLE_PL] 405, 712, 732): sole plates under
// the main girders at their supports, with the compound entries joined by underscores and the
// checks that the bolt pitches fill the plate.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/drafting_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/neighbour_services.hpp"

namespace kavo::section {

namespace {

// Entries of a row by column (1..23); text columns keep the token, number columns the value.
struct SoleRow {
  std::array<std::string, 24> text;
  std::array<double, 24> num{};
  int layout = 0;
};

constexpr bool is_text_column(int c) { return c <= 5 || c == 7 || c == 8 || c == 12 || c == 15 || c == 16 || c == 22; }

bool read_layout(const std::string& line, const std::vector<int>& columns, SoleRow& row) {
  ListReader r(line);
  for (int c : columns) {
    if (is_text_column(c))
      r.read(row.text[c]);
    else
      r.read(row.num[c]);
  }
  return r.ok();
}

std::vector<int> range(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

const std::vector<std::vector<int>>& layouts() {
  static const std::vector<std::vector<int>> l = [] {
    std::vector<std::vector<int>> v{range(1, 23), range(1, 22), range(1, 21), range(1, 18)};
    auto five = range(1, 14);
    for (int c = 19; c <= 22; ++c) five.push_back(c);
    v.push_back(five);
    v.push_back(range(1, 14));
    return v;
  }();
  return l;
}

bool read_row(const std::string& line, SoleRow& row) {
  for (std::size_t i = 0; i < layouts().size(); ++i) {
    SoleRow t;
    if (read_layout(line, layouts()[i], t)) {
      row = t;
      row.layout = static_cast<int>(i) + 1;
      return true;
    }
  }
  return false;
}

bool has_ht_columns(int layout) { return layout <= 4; }

std::vector<std::string> split_parts(std::string_view entry) {
  std::string_view e = trim(entry);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t u = e.find('_', start);
    parts.emplace_back(e.substr(start, u == std::string_view::npos ? std::string_view::npos : u - start));
    if (u == std::string_view::npos) break;
    start = u + 1;
  }
  return parts;
}

bool read_number(std::string_view text, double& v) { return list_read(text, v) == IoStatus::ok; }

// A bolt count entry: a plain number, or NX_P1.._PNX_NY_G1.._GNY.
struct CountEntry {
  bool detailed = false;
  std::int32_t count = 0;
  std::int32_t nx = 0, ny = 0;
  std::vector<double> x, y;
  int size = 0;
};

bool parse_count(std::string_view entry, CountEntry& c) {
  double n = 0;
  if (read_number(trim(entry), n)) {
    c.count = static_cast<std::int32_t>(n + 0.5);
    c.size = static_cast<int>(n + 0.1);
    return true;
  }
  c.detailed = true;
  auto parts = split_parts(entry);
  std::size_t p = 0;
  auto next_int = [&](std::int32_t& v) { return p < parts.size() && list_read(parts[p++], v) == IoStatus::ok; };
  if (!next_int(c.nx) || c.nx < 0) return false;
  for (int i = 0; i < c.nx; ++i) {
    double v = 0;
    if (p >= parts.size() || !read_number(parts[p++], v)) return false;
    c.x.push_back(v);
  }
  if (!next_int(c.ny) || c.ny < 0) return false;
  for (int i = 0; i < c.ny && p < parts.size(); ++i) {
    double v = 0;
    if (!read_number(parts[p++], v)) return false;
    c.y.push_back(v);
  }
  c.y.resize(c.ny, 0.0);  // gauges the entry leaves out are 0
  c.size = c.nx + c.ny;
  return true;
}

const std::string& unknown_title() {
  static const std::string t = " Unknown input in 405(712,732)[SEC_SOLE_PL]   ソールプレート寸法"_sj;
  return t;
}

}  // namespace

void zoz_read_draw_sole_pl(std::int32_t& errors, std::int32_t& warnings) {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const int check = a.work_file_unit_area.check_listing_unit;

  m.sole_bearing_count.fill(0);
  for (auto* t : {&m.sole_width_perp, &m.sole_width_axial, &m.sole_spacing1, &m.sole_spacing2, &m.sole_gradient,
                  &m.sole_groove_weld_length})
    t->fill(0.0);
  m.sole_width_detail.fill(0.0);
  m.sole_thickness.fill(22);
  m.sole_bearing_height.fill(400);
  m.sole_boss_diameter.fill(161);
  m.sole_bolt_hole.fill(33);
  m.sole_set_bolt_count.fill(4);
  m.sole_set_edge_perp.fill(80);
  m.sole_set_edge_axial.fill(80);
  m.sole_set_bolt_grid.fill(0);
  m.sole_ht_bolt_code.fill(221);
  m.sole_ht_bolt_count.fill(4);
  m.sole_ht_edge_perp.fill(40);
  m.sole_ht_edge_axial.fill(40);
  m.sole_ht_bolt_grid.fill(0);
  m.sole_weld_flag.fill(0);

  const BlockSpec reader_spec{{"[DRAW_SOLE_", "[draw_sole_"}, true, 0, {{{" ", false}}, {unknown_title(), false}, {}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, check);

  // Sizing pass: the largest bolt count entry of each kind sizes the pitch tables.
  int m_set = 0, m_ht = 0;
  const bool present = block.find();
  if (present) {
    while (block.next()) {
      SoleRow row;
      if (!read_row(block.line(), row)) continue;
      CountEntry c;
      if (parse_count(row.text[12], c)) m_set = std::max(m_set, c.size);
      if (has_ht_columns(row.layout)) {
        CountEntry h;
        if (parse_count(row.text[16], h)) m_ht = std::max(m_ht, h.size);
      }
    }
  }
  const std::int32_t ng = std::max(grid.main_girder_count, 0), ns = std::max(m.support_count, 0);
  auto extent = [](int largest) { return (largest < 3 ? 4 : largest) + 1; };
  if (!m.sole_set_bolt_pitch.allocated() || m.sole_set_bolt_pitch.empty()) {
    m.set_pitch_extent = extent(m_set);
    m.sole_set_bolt_pitch.resize(ng, ns, m.set_pitch_extent, 2);
  }
  if (!m.sole_ht_bolt_pitch.allocated() || m.sole_ht_bolt_pitch.empty()) {
    m.ht_pitch_extent = extent(m_ht);
    m.sole_ht_bolt_pitch.resize(ng, ns, m.ht_pitch_extent, 2);
  }
  m.sole_set_bolt_pitch.fill(0.0);
  m.sole_ht_bolt_pitch.fill(0.0);
  m.sole_width_detail.fill(0.0);
  if (!present) return;

  block.find();
  while (block.next()) {
    std::string error_text = "セット方向 or 幅 or 本数 入力ERROR "_sj;
    int state = 0;
    SoleRow row;
    if (!read_row(block.line(), row)) {
      block.report_unknown(errors, {}, {"    " + std::string(trim_right(error_text))});
      continue;
    }
    state = 1;
    const bool ht = has_ht_columns(row.layout);
    auto reject = [&]() { state = 0; };

    // High-strength bolt name or diameter.
    double ht_code = 0;
    if (ht) {
      std::string_view e = trim(row.text[15]);
      if (begins_with(e, "M") || begins_with(e, "m")) {
        std::int32_t code = 221;
        bolt_grade_code(code, e);
        ht_code = code;
      } else {
        double v = 0;
        if (!read_number(e, v))
          ht_code = 0;
        else
          ht_code = v <= 0.001 ? v : static_cast<std::int32_t>(10 * v + 0.001) + 1;
      }
    }
    // Thickness t, t_tm or t_tm_grade.
    double t = 0, tm = 0;
    FixedText<20> grade;
    {
      std::string_view e = trim(row.text[8]);
      std::size_t u = e.find('_');
      if (!read_number(e.substr(0, u), t)) {
        reject();
      } else if (u != std::string_view::npos) {
        std::string_view rest = e.substr(u + 1);
        std::size_t u2 = rest.find('_');
        if (!read_number(rest.substr(0, u2), tm)) reject();
        if (u2 != std::string_view::npos) grade = rest.substr(u2 + 1);
      }
    }
    // Width along the axis: L, or L_W2_R1_R2_R3_H2.
    double width_l = 0;
    std::array<double, 5> detail{};
    if (state != 0) {
      std::string_view e = trim(row.text[7]);
      if (!read_number(e, width_l)) {
        error_text = "  幅  OR   幅_W2_R1_R2_R3_H2 入力ERROR"_sj;
        auto parts = split_parts(e);
        if (parts.size() < 6 || !read_number(parts[0], width_l)) {
          reject();
        } else {
          for (int i = 0; i < 5 && state != 0; ++i)
            if (!read_number(parts[i + 1], detail[i])) reject();
        }
      }
    }
    const double width_w = row.num[6];
    // Bolt counts with their pitch checks.
    CountEntry set_entry, ht_entry;
    auto count_stage = [&](const std::string& entry, CountEntry& c, bool set_bolts, double edge_perp, double edge_axial) {
      if (state == 0) return;
      if (!parse_count(entry, c)) {
        error_text = set_bolts ? "  セットボルト本数 OR NX_P1_･･･_Pnx_NY_G1_･･･Gny 入力ERROR"_sj
                               : "  高力ボルト本数 OR NX_P1_･･･_Pnx_NY_G1_･･･Gny 入力ERROR"_sj;
        reject();
        return;
      }
      if (!c.detailed) return;
      error_text = set_bolts ? "  セットボルト本数 OR NX_P1_･･･_Pnx_NY_G1_･･･Gny 入力ERROR"_sj
                             : "  高力ボルト本数 OR NX_P1_･･･_Pnx_NY_G1_･･･Gny 入力ERROR"_sj;
      if (!c.x.empty() && c.x[0] > 0.001) {
        double s = 0;
        for (double p : c.x) s += p;
        if (std::fabs(width_l - 2 * edge_axial - s) > 0.001) {
          if (state == 1) state = -1;
          chk_write(check, set_bolts ? "橋軸方向セットボルト間隔入力Error. ΣPi+2*橋軸縁端≠橋軸幅"_sj
                                     : "橋軸方向高力ボルト間隔入力Error. ΣPi+2*橋軸縁端≠橋軸幅"_sj);
          chk_list(check, std::string_view("  ΣPi+2*橋軸縁端 ="_sj), 2 * edge_axial + s);
          chk_list(check, std::string_view("  橋軸幅          ="_sj), width_l);
        }
      }
      if (!c.y.empty() && c.y[0] > 0.001) {
        double s = 0;
        for (double g : c.y) s += g;
        if (std::fabs(width_w - 2 * edge_perp - s) > 0.001) {
          if (state == 1) state = -1;
          chk_write(check, set_bolts ? "直角方向セットボルト間隔入力Error. ΣGi+2*直角縁端≠直角幅"_sj
                                     : "直角方向高力ボルト間隔入力Error. ΣGi+2*直角縁端≠直角幅"_sj);
          chk_list(check, std::string_view("  ΣPi+2*直角縁端 ="_sj), 2 * edge_perp + s);
          chk_list(check, std::string_view("  直角幅          ="_sj), width_w);
        }
      }
    };
    count_stage(row.text[12], set_entry, true, row.num[13], row.num[14]);
    if (ht) count_stage(row.text[16], ht_entry, false, row.num[17], row.num[18]);

    // Set direction: a cross-line name, or DX_DY_α(_C).
    std::int32_t direction_line = 0;
    std::array<double, 4> direction{0, 0, 0, 1};
    if (state != 0) {
      std::string_view e = trim(row.text[5]);
      for (std::int32_t k = 1; k <= grid.cross_line_count && k <= static_cast<std::int32_t>(grid.cross_line_names.extent(1)); ++k)
        if (!e.empty() && grid.cross_line_names(k).trimmed() == e) {
          direction_line = k;
          break;
        }
      if (direction_line > 0) {
        direction = {1.0e200, 0, direction_line + 1.0e-6, 1};
      } else {
        error_text = "  セット方向横桁名 　OR  DX_DY_α(_C)  入力ERROR"_sj;
        auto parts = split_parts(e);
        if (e.empty() || parts.size() < 3 || !read_number(parts[0], direction[0]) ||
            !read_number(parts[1], direction[1]) || !read_number(parts[2], direction[2])) {
          reject();
        } else {
          direction[2] = direction[2] * std::numbers::pi / 180.0;
          direction[3] = parts.size() >= 4 && (begins_with(parts[3], "C") || begins_with(parts[3], "c")) ? -1 : 1;
        }
      }
    }
    // Weld entry of column 22.
    std::int32_t weld = 0;
    const bool stores_19_22 = row.layout != 4 && row.layout != 6;
    if (state != 0 && stores_19_22) {
      std::string_view w = row.layout == 3 ? std::string_view("NO") : trim(row.text[22]);
      if (row.layout == 5 && !(begins_with(w, "Y") || begins_with(w, "N") || begins_with(w, "y") || begins_with(w, "n")))
        reject();
      weld = (begins_with(w, "N") || begins_with(w, "n")) ? 0 : -1;
    }

    if (state != 0) {
      bool found = true;
      std::array<std::int32_t, 4> r{};
      zoz_find_girder_pair({row.text[1], row.text[2], row.text[3], row.text[4]},
                           "[SEC_SOLE_PL] 405,712,732  ソールプレート寸法"_sj, errors, check, found, r,
                           grid.main_girder_count, grid.main_girder_names, grid.cross_line_count, grid.cross_line_names);
      if (!found) state = 0;
      const bool store = state != 0;
      for (std::int32_t g = std::min(r[0], r[1]); store && g <= std::max(r[0], r[1]); ++g)
        for (std::int32_t c = std::min(r[2], r[3]); c <= std::max(r[2], r[3]); ++c) {
          if (!m.support_number.in_bounds({g, c})) continue;
          const std::int32_t s = m.support_number(g, c);
          if (s <= 0 || !m.sole_bearing_count.in_bounds({g, s})) continue;
          const bool box = m.girder_section_code.in_bounds({g}) && m.girder_section_code(g) == 2;
          const std::int32_t have = m.sole_bearing_count(g, s);
          std::int32_t b = 0;
          if (have == 0)
            b = 1;
          else if (have == 1 && box)
            b = 2;
          if (b == 0) {
            state = 0;
            chk_write(check, box ? "    ERROR: 405(712,732)[SEC_SOLE_PL]同じ格点に２個以上支承を入力しよう．(箱桁１格点最大２支承）"_sj
                                 : "    ERROR: 405(712,732)[SEC_SOLE_PL]同じ格点に１個以上支承を入力しよう．(鈑桁１格点最大１支承）"_sj);
            chk_write(check, "             主桁 ="_sj + fmt_a(grid.main_girder_names(g).trimmed(), 11) + "  横桁     ="_sj +
                                 fmt_a(grid.cross_line_names(c).trimmed(), 10));
            continue;
          }
          m.sole_bearing_count(g, s) = b;
          m.sole_width_perp(g, s, b) = width_w;
          m.sole_width_axial(g, s, b) = width_l;
          for (int i = 0; i < 5; ++i) m.sole_width_detail(g, s, i + 1, b) = detail[i];
          m.sole_thickness(g, s, b) = t;
          m.sole_material_thickness(g, s, b) = tm;
          m.sole_grade(g, s, b) = grade;
          m.sole_bearing_height(g, s, b) = row.num[9];
          m.sole_boss_diameter(g, s, b) = row.num[10];
          m.sole_bolt_hole(g, s, b) = row.num[11];
          auto store_count = [&](const CountEntry& e, Array3<std::int32_t>& count, Array4<std::int32_t>& grid4,
                                 Array4<double>& pitch) {
            if (!e.detailed) {
              count(g, s, b) = e.count;
              grid4(g, s, 1, b) = 0;
              grid4(g, s, 2, b) = 0;
              return;
            }
            grid4(g, s, 1, b) = e.nx;
            grid4(g, s, 2, b) = e.ny;
            std::int32_t i = 1;
            for (double v : e.x)
              if (pitch.in_bounds({g, s, i, b})) pitch(g, s, i++, b) = v;
            for (double v : e.y)
              if (pitch.in_bounds({g, s, i, b})) pitch(g, s, i++, b) = v;
          };
          store_count(set_entry, m.sole_set_bolt_count, m.sole_set_bolt_grid, m.sole_set_bolt_pitch);
          m.sole_set_edge_perp(g, s, b) = row.num[13];
          m.sole_set_edge_axial(g, s, b) = row.num[14];
          if (ht) {
            m.sole_ht_bolt_code(g, s, b) = ht_code;
            store_count(ht_entry, m.sole_ht_bolt_count, m.sole_ht_bolt_grid, m.sole_ht_bolt_pitch);
            m.sole_ht_edge_perp(g, s, b) = row.num[17];
            m.sole_ht_edge_axial(g, s, b) = row.num[18];
          } else {
            m.sole_ht_bolt_code(g, s, b) = 0;
            m.sole_ht_bolt_count(g, s, b) = 0;
            m.sole_ht_edge_perp(g, s, b) = 0;
            m.sole_ht_edge_axial(g, s, b) = 0;
          }
          if (stores_19_22) {
            m.sole_spacing1(g, s, b) = row.num[19];
            m.sole_spacing2(g, s, b) = row.num[20];
            m.sole_gradient(g, s, b) = row.num[21];
            m.sole_weld_flag(g, s, b) = weld;
          }
          m.sole_groove_weld_length(g, s, b) = row.layout == 1 ? row.num[23] : 0.0;
          std::array<double, 4> dir = direction;
          if (direction_line > 0 && direction_line == c) dir = {0, 0, 0, 1};
          for (int i = 0; i < 4; ++i) m.sole_set_direction(g, s, i + 1, b) = dir[i];
        }
    }

    const std::string row_line = "    " + std::string(block.row());
    const std::string err_line = "    " + std::string(trim_right(error_text));
    if (state == 0) {
      ++errors;
      write_unknown_input(check, reader_spec.report, block.row(), {}, {err_line});
    } else if (state == -1) {
      ++warnings;
      chk_write(check, " ");
      chk_write(check, " ソールプレート縁端対称の場合，  データを修正して下さい．"_sj);
      chk_write(check, " ");
      chk_write(check, " ソールプレート縁端非対称の場合，この警告を無視してください．"_sj);
      chk_write(check, " ");
      chk_write(check, " Your input of 405(712,732)[SEC_SOLE_PL]ソールプレート寸法 is:"_sj);
      chk_write(check, row_line);
      chk_write(check, err_line);
    }
  }
}

}  // namespace kavo::section
