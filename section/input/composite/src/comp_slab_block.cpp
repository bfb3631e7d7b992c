// [SEC_SLAB_COMPOSITE] 335: the deck slab of composite girders: slab and haunch heights,
// widths a (over the flange) and b (beyond the haunch) on both sides of each web, the slab
// edge lines, equivalent spans and effective widths. Effective widths follow the rule of the
// Specifications for Highway Bridges for steel composite girders: lambda from b / l, with the
// equivalent span l of 0.8 L (end spans), 0.6 L (inner spans) and 0.2 (L1 + L2) over
// intermediate supports.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "comp_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/input/comp_blocks.hpp"

namespace kavo::section {

using namespace comp;
namespace ct = composite_table;

namespace {

constexpr int analysis_data_unit = 6666;

int input_unit() { return areas().work_file_unit_area.input_unit; }
int check_unit() { return areas().work_file_unit_area.check_listing_unit; }
bool box(std::int32_t g) { return secblk::is_box(g, secblk::box_code); }
std::int32_t webs(std::int32_t g) { return box(g) ? 2 : 1; }
bool automatic_name(const FixedText<20>& t) { return trim_right(t.view()) == "自動"_sj; }
double station(std::int32_t g, std::int32_t p) {
  return secblk::get(areas().main_girder_model_area.girder_station, 0.0, g, p);
}

// Cell access of the slab tables; cells outside a table read 0 and take no value.
double get(int n, std::int32_t g, std::int32_t p) { return real_or(table(n), 0.0, g, p); }
double get(int n, std::int32_t g, std::int32_t p, std::int32_t w) { return real_or(table(n), 0.0, g, p, w); }
double get(int n, std::int32_t g, std::int32_t p, std::int32_t w, std::int32_t v) {
  return real_or(table(n), 0.0, g, p, w, v);
}
template <class... I>
void put(int n, double value, I... idx) {
  set_real(table(n), value, idx...);
}
// Fills a cell that holds no value yet (below 0.001).
template <class... I>
void fill_missing(int n, double value, I... idx) {
  if (has(table(n), idx...) && table(n).real(idx...) < 0.001) table(n).real(idx...) = value;
}

void initialise(CompositeGirderInputArea& c) {
  for (int n : {ct::slab_height, ct::haunch_height, ct::left_width_a, ct::right_width_a, ct::left_width_b,
                ct::right_width_b, ct::slab_slope, ct::width_change_position, ct::equivalent_span})
    fill_reals(table(n), 0.0);
  for (int n : {ct::left_lambda, ct::right_lambda, ct::full_width, ct::effective_width}) fill_reals(table(n), 1.0);
  c.slab_auto_flag = 1;
  c.slab_auto_row_text = "  自動計算 YES    自動   自動   自動"_sj;
  c.slab_left_line_name = c.slab_right_line_name = c.box_haunch_inner_width_text = "自動"_sj;
  c.box_haunch_inner_width_given = false;
  c.box_haunch_inner_width_mm = 0.0;
  c.slab_left_line_index = c.slab_right_line_index = 0;
}

// A girder row of the "NO" mode: its values for one girder over a cross-line range and web.
// Returns false when the row is to be rejected; skip is set for a row passed over silently.
bool girder_row(const BlockReader& block, bool& skip) {
  const auto& gr = areas().girder_grid_area;
  std::string girder, web, c1, c2, span_word;
  double v[7] = {}, tail[5] = {0.0, 1.0, 1.0, 1.0, 1.0};
  IoStatus s = block.read(girder, web, c1, c2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], span_word, tail[0], tail[1],
                          tail[2], tail[3], tail[4]);
  if (s != IoStatus::ok) {
    std::fill(tail, tail + 5, 1.0);
    tail[0] = 0.0;
    s = block.read(girder, web, c1, c2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], span_word, tail[0]);
    if (s != IoStatus::ok) {
      tail[0] = 0.0;
      s = block.read(girder, web, c1, c2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], span_word);
    }
  }
  if (s != IoStatus::ok) return false;
  double span = 0.0;
  if (trim_right(span_word) != "直線変化"_sj && list_read(span_word, span) != IoStatus::ok) {
    skip = true;
    return true;
  }
  const std::int32_t g = name_number(girder, gr.main_girder_count, gr.main_girder_names);
  std::int32_t k1 = name_number(c1, gr.cross_line_count, gr.cross_line_names);
  std::int32_t k2 = name_number(c2, gr.cross_line_count, gr.cross_line_names);
  if (g == 0 || k1 == 0 || k2 == 0) return false;
  secblk::order(k1, k2);
  const secblk::WebWord w = secblk::web_word(web);
  if (w.side_word && !box(g)) return false;
  for (std::int32_t k = std::max(k1, secblk::first_point(g)); k <= std::min(k2, secblk::last_point(g)); ++k) {
    for (std::int32_t web_no = w.first; web_no <= w.last; ++web_no) {
      const int tables[6] = {ct::slab_height,  ct::haunch_height, ct::left_width_a,
                             ct::right_width_a, ct::left_width_b,  ct::right_width_b};
      for (int i = 0; i < 6; ++i) put(tables[i], v[i], g, k, web_no);
      put(ct::slab_slope, tail[0], g, k, web_no);
      put(ct::left_lambda, tail[1], g, k, web_no, 1);
      put(ct::right_lambda, tail[2], g, k, web_no, 1);
      put(ct::full_width, tail[3], g, k, web_no);
      put(ct::effective_width, tail[4], g, k, web_no, 1);
    }
    put(ct::width_change_position, v[6], g, k);
    put(ct::equivalent_span, span, g, k, 1);
  }
  return true;
}

// The slab load of the first [GRID_LOAD] block of an analysis file: its third and fourth
// items name the left and right slab edge lines. False when the file or the row is missing.
bool slab_load_lines(const std::string& path, CompositeGirderInputArea& c) {
  UnitTable& units = unit_table();
  units.close(analysis_data_unit);
  if (units.open(analysis_data_unit, path, OpenMode::read) != IoStatus::ok) {
    units.close(analysis_data_unit);
    return false;
  }
  std::string raw;
  bool in_block = false, found = false;
  while (!found && read_line_buffer(analysis_data_unit, raw)) {
    const std::string line(trim_left(raw));
    if (!in_block) {
      in_block = begins_with(line, "[GRID_LOAD") || begins_with(line, "[grid_load");
      continue;
    }
    if (begins_with(line, "[E") || begins_with(line, "[e")) break;
    std::string w[4];
    if (list_read(line, w[0], w[1], w[2], w[3]) != IoStatus::ok) break;
    if (!begins_with(w[1], "床版"_sj)) continue;
    if (automatic_name(c.slab_left_line_name)) c.slab_left_line_name = fit(w[2], 20);
    if (automatic_name(c.slab_right_line_name)) c.slab_right_line_name = fit(w[3], 20);
    found = true;
  }
  units.close(analysis_data_unit);
  return found;
}

std::int32_t line_index(const FixedText<20>& name) {
  const auto& gr = areas().girder_grid_area;
  std::int32_t found = 0;
  for (std::int32_t k = 1; k <= gr.line_count && static_cast<std::size_t>(k) <= gr.line_names.extent(1); ++k)
    if (gr.line_names(k).view() == name.view()) found = k;  // the last match wins
  return found;
}

std::string unknown_lines_text(const CompositeGirderInputArea& c) {
  const bool left_auto = automatic_name(c.slab_left_line_name), right_auto = automatic_name(c.slab_right_line_name);
  if (left_auto && right_auto) return "(自動)"_sj;
  if (left_auto) return "(" + c.slab_right_line_name.str() + ")";
  std::string t = "(" + std::string(trim_right(c.slab_left_line_name.view()));
  if (!right_auto) t = std::string(trim_right(t)) + "," + std::string(trim_right(c.slab_right_line_name.view()));
  return std::string(trim_right(t)) + ")";
}

// Slab and haunch heights missing in the block, from [SEC_Z_HEIGHT] 312 (m to mm).
void heights_from_312() {
  const auto& a = areas();
  const auto& m = a.main_girder_model_area;
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g)
    for (std::int32_t p = secblk::first_point(g); p >= 1 && p <= secblk::last_point(g); ++p) {
      if (!box(g)) {
        fill_missing(ct::slab_height, 1000.0 * secblk::get(m.girder_other_heights, 0.0, g, p, 4), g, p, 1);
        fill_missing(ct::haunch_height, 1000.0 * secblk::get(m.girder_other_heights, 0.0, g, p, 5), g, p, 1);
        continue;
      }
      for (std::int32_t w = 1; w <= 2; ++w) {
        fill_missing(ct::slab_height, 1000.0 * secblk::get(m.girder_other_heights, 0.0, g, p, 4), g, p, w);
        fill_missing(ct::haunch_height, 1000.0 * secblk::get(m.box_web_other_heights, 0.0, g, p, 5, w), g, p, w);
      }
    }
}

// Right-justified in width columns, cut to the width.
std::string right_justified(std::string_view text, std::size_t width) {
  std::string t(trim(text));
  if (t.size() > width) t.resize(safe_cut_length(t, width));
  return std::string(width - t.size(), ' ') + t;
}

// Every point whose slab or haunch height is still missing is an input error.
ReadOutcome check_heights(std::int32_t& error_count) {
  auto& a = areas();
  const auto& gr = a.girder_grid_area;
  const int chk = check_unit();
  for (std::int32_t g = 1; g <= gr.main_girder_count; ++g)
    for (std::int32_t p = secblk::first_point(g); p >= 1 && p <= secblk::last_point(g); ++p) {
      bool missing = false;
      for (std::int32_t w = 1; w <= webs(g); ++w)
        missing = missing || get(ct::slab_height, g, p, w) < 0.001 || get(ct::haunch_height, g, p, w) < 0.001;
      if (!missing) continue;
      ++error_count;
      chk_write(chk, "    ERROR IN: 312.[SEC_Z_HEIGHT]\t"_sj +
                         "その他高さ あるいは 335.[SEC_SLAB_COMPOSITE]床版高・ハンチ高．以下の位置を入力して下さい．"_sj);
      chk_write(chk, "             主桁 ="_sj + right_justified(gr.main_girder_names(g).view(), 11) +
                         "  横桁     ="_sj + right_justified(gr.cross_line_names(p).view(), 10));
    }
  if (error_count <= 0) return ReadOutcome::go_on;
  platform::rt().message_box(
      "312 OR 335 床版高さ・ハンチ高さなどを入力しないので，合成桁の自動設計はできません基本データの入力には： Error in Your Data,"_sj +
          "\nSee *.chk & Correct *.ZOZ, Then try again !  ",
      "PRESS <ENTER> KEY TO Exit ...No.312_335", platform::MsgButtons::ok, platform::MsgIcon::stop);
  chk_list(chk, std::string_view(" "));
  chk_list(chk, std::string_view("N04:メモ帳(NOTEPAD.EXE)を終了してください！"_sj));
  chk_list(chk, std::string_view("終了しないと継続できません！"_sj));
  show_check_listing(chk, a.run_file_names_area.check_listing_path, true);
  return ReadOutcome::stop_input_errors;
}

}  // namespace

std::int32_t slab_girders_at_cross_line(std::int32_t p, std::int32_t& first, std::int32_t& last) {
  first = last = 0;
  for (std::int32_t g = 1; g <= areas().girder_grid_area.main_girder_count; ++g) {
    const std::int32_t f = secblk::first_point(g), l = secblk::last_point(g);
    if (p < f || p > l) continue;
    if (first == 0) first = g;
    last = g;
  }
  return last;
}

namespace {

// Plan point (m) of a line reference at cross line p: -k main girder k, +k grid line k.
bool plan_point(std::int32_t ref, std::int32_t p, double& x, double& y) {
  const auto& a = areas();
  const AlignmentLines& lines = ref < 0 ? a.alignment_area.girders : a.alignment_area.lines;
  const std::int32_t k = ref < 0 ? -ref : ref;
  const std::int32_t point = secblk::get(lines.cross_line_point, 0, k, p);
  if (point >= 1 && secblk::inb(lines.x, k, point) && secblk::inb(lines.y, k, point)) {
    x = lines.x(k, point);
    y = lines.y(k, point);
    return true;
  }
  const auto& xyz = a.main_girder_model_area.girder_point_xyz;
  if (ref < 0 && secblk::inb(xyz, k, p, 2)) {
    x = xyz(k, p, 1);
    y = xyz(k, p, 2);
    return true;
  }
  // Grid lines likewise from the grid block when no alignment gave them; a missing slab edge
  // line would leave the outer girder's distance 0 and its cantilever width negative.
  const auto& lines_xyz = a.main_girder_model_area.line_coordinate;
  if (ref > 0 && secblk::inb(lines_xyz, k, p, 2)) {
    x = lines_xyz(k, p, 1);
    y = lines_xyz(k, p, 2);
    return true;
  }
  return false;
}

}  // namespace

void slab_girder_line_distance(std::int32_t g, std::int32_t p, std::int32_t line_a, std::int32_t line_b,
                               double& distance_mm) {
  if (box(g)) return;
  const std::int32_t other = line_a == -g ? line_b : line_a;
  double gx = 0, gy = 0, ox = 0, oy = 0;
  if (!plan_point(-g, p, gx, gy) || !plan_point(other, p, ox, oy)) return;
  // Direction of the girder at p: the first panel from p on (else back from the end) at
  // least 0.2 m long; its chord stands for the plan tangent.
  const std::int32_t first = secblk::first_point(g), last = secblk::last_point(g);
  double dx = 0.0, dy = 0.0;
  auto panel = [&](std::int32_t k) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!plan_point(-g, k, x1, y1) || !plan_point(-g, k + 1, x2, y2)) return false;
    dx = x2 - x1;
    dy = y2 - y1;
    return std::hypot(dx, dy) >= 0.2;
  };
  bool found = false;
  for (std::int32_t k = std::max(p, first); k < last && !found; ++k) found = panel(k);
  for (std::int32_t k = last - 1; k >= first && !found; --k) found = panel(k);
  if (!found && last > first) panel(first);
  const double ux = ox - gx, uy = oy - gy;
  const double d = std::hypot(ux, uy), t = std::hypot(dx, dy);
  distance_mm = 1000.0 * d;
  if (d > 1e-6 && t > 1e-6) {
    const double sine = std::fabs(ux * dy - uy * dx) / (d * t);
    if (sine > 0.1) distance_mm *= sine;
  }
}

namespace {

// Widths a, b, equivalent spans and effective widths.
void slab_widths() {
  auto& a = areas();
  const auto& c = a.composite_girder_input_area;
  const auto& m = a.main_girder_model_area;
  const auto& gr = a.girder_grid_area;
  const std::int32_t ng = gr.main_girder_count;
  const bool automatic_section = (a.run_control_area.automatic_section & 1) != 0;
  // 1. Widths a.
  for (std::int32_t g = 1; g <= ng; ++g)
    for (std::int32_t p = secblk::first_point(g); p >= 1 && p <= secblk::last_point(g); ++p) {
      if (box(g)) {
        const double left = real_or(table(163), 0.0, g, p, 1), right = real_or(table(163), 0.0, g, p, 2);
        fill_missing(ct::left_width_a, left, g, p, 1);
        fill_missing(ct::right_width_a, right, g, p, 2);
        fill_missing(ct::right_width_a, c.box_haunch_inner_width_given ? c.box_haunch_inner_width_mm : left, g, p, 1);
        fill_missing(ct::left_width_a, c.box_haunch_inner_width_given ? c.box_haunch_inner_width_mm : right, g, p, 2);
        continue;
      }
      double w = 0.5 * secblk::get(m.upper_flange_width_limit, 0.0, g, 2);
      if (!automatic_section || w < 1.0) {
        // Upper-flange width (m) of the section the cross line lies in.
        w = 0.0;
        for (std::int32_t s = 1; s <= secblk::get(m.section_count, 0, g); ++s) {
          const std::int32_t s1 = secblk::get(m.section_cross_line, 0, g, s, 1);
          const std::int32_t s2 = secblk::get(m.section_cross_line, 0, g, s, 2);
          if (p < s1 || p > s2) continue;
          w = 500.0 * secblk::get(m.upper_flange_width, 0.0, g, s, p == s2 && p != s1 ? 2 : 1);
          break;
        }
      }
      fill_missing(ct::left_width_a, w, g, p, 1);
      fill_missing(ct::right_width_a, w, g, p, 1);
    }
  // 2. Distances to the neighbouring girder or the slab edge.
  for (std::int32_t g = 1; g <= ng; ++g)
    for (std::int32_t p = secblk::first_point(g); p >= 1 && p <= secblk::last_point(g); ++p) {
      if (box(g)) continue;  // widths b of box girders stay 0
      std::int32_t first = 0, last = 0;
      slab_girders_at_cross_line(p, first, last);
      double left = 0.0, right = 0.0;
      slab_girder_line_distance(g, p, g == first ? c.slab_left_line_index : -(g - 1), -g, left);
      slab_girder_line_distance(g, p, -g, g == last ? c.slab_right_line_index : -(g + 1), right);
      fill_missing(ct::left_width_b, left, g, p, 1);
      fill_missing(ct::right_width_b, right, g, p, 1);
    }
  // 3. Uniform distances and clear widths.
  if (c.slab_auto_flag == 1) {
    for (std::int32_t g = 1; g <= ng; ++g) {
      const std::int32_t f = secblk::first_point(g), l = secblk::last_point(g);
      if (f < 1) continue;
      for (std::int32_t w = 1; w <= webs(g); ++w)
        for (int n : {ct::left_width_b, ct::right_width_b}) {
          double hi = -1e300, lo = 1e300;
          for (std::int32_t p = f; p <= l; ++p) {
            hi = std::max(hi, get(n, g, p, w));
            lo = std::min(lo, get(n, g, p, w));
          }
          if (hi - lo >= 0.20002) continue;
          const double uniform = std::trunc((hi + lo) / 2 + 0.10001);
          for (std::int32_t p = f; p <= l; ++p) put(n, uniform, g, p, w);
        }
    }
    for (std::int32_t g = 1; g <= ng; ++g) {
      if (box(g)) continue;
      for (std::int32_t p = secblk::first_point(g); p >= 1 && p <= secblk::last_point(g); ++p) {
        std::int32_t first = 0, last = 0;
        slab_girders_at_cross_line(p, first, last);
        const double h = get(ct::haunch_height, g, p, 1);
        const double left = get(ct::left_width_b, g, p, 1), right = get(ct::right_width_b, g, p, 1);
        const double la = get(ct::left_width_a, g, p, 1), ra = get(ct::right_width_a, g, p, 1);
        put(ct::left_width_b,
            g == first ? left - h - la
                       : (left - h - la - get(ct::haunch_height, g - 1, p, 1) - get(ct::right_width_a, g - 1, p, 1)) / 2,
            g, p, 1);
        put(ct::right_width_b,
            g == last ? right - h - ra
                      : (right - h - ra - get(ct::haunch_height, g + 1, p, 1) - get(ct::left_width_a, g + 1, p, 1)) / 2,
            g, p, 1);
      }
    }
  }
  // 4. Equivalent spans and the boundaries of the support regions.
  const bool automatic = c.slab_auto_flag == 1;
  for (std::int32_t g = 1; g <= ng; ++g) {
    const std::int32_t spans = secblk::get(m.girder_span_count, 0, g);
    auto support = [&](std::int32_t j) { return secblk::get(m.girder_support_line, 0, g, j); };
    auto length = [&](std::int32_t f) { return station(g, support(f + 1)) - station(g, support(f)); };
    for (std::int32_t f = 1; f <= spans; ++f) {
      const std::int32_t c0 = support(f), c1 = support(f + 1);
      if (c0 < 1 || c1 <= c0) continue;
      const double L = length(f);
      double span_part = L, start_part = 0.0, end_part = 0.0;
      if (spans > 1) {
        if (f > 1) start_part = 0.2 * (length(f - 1) + L);
        if (f < spans) end_part = 0.2 * (L + length(f + 1));
        span_part = (f == 1 || f == spans) ? 0.8 * L : 0.6 * L;
      }
      for (std::int32_t q = c0; q <= c1; ++q) {
        if (get(ct::equivalent_span, g, q, 1) >= 0.001) continue;
        double value = span_part;
        if (q == c0 && start_part > 0.000001) value = start_part;
        if (q == c1 && end_part > 0.000001) value = end_part;
        put(ct::equivalent_span, 1000.0 * value, g, q, 1);
      }
      if (f >= 2) {
        std::int32_t q = c0;
        for (std::int32_t k = c0; k <= c1 && station(g, k) - station(g, c0) <= 0.2 * L; ++k) q = k;
        if (std::fabs(get(ct::width_change_position, g, q)) < 0.001) {
          put(ct::width_change_position, (0.2 * L - (station(g, q) - station(g, c0))) * 1000.0, g, q);
          if (automatic && q != c0) {
            put(ct::equivalent_span, get(ct::equivalent_span, g, q, 1), g, q, 2);
            put(ct::equivalent_span, 0.0, g, q, 1);
          }
        }
        if (automatic)
          for (std::int32_t k = c0 + 1; k < q; ++k) put(ct::equivalent_span, 0.0, g, k, 1);
      }
      if (f < spans) {
        std::int32_t q = c1;
        for (std::int32_t k = c0; k <= c1; ++k)
          if (station(g, k) - station(g, c0) >= 0.8 * L) {
            q = k;
            break;
          }
        const double before_from_end = q > c0 ? L - (station(g, q - 1) - station(g, c0)) : 0.0;
        if (std::fabs(get(ct::width_change_position, g, q)) < 0.001 && before_from_end > 0.2 * L) {
          put(ct::width_change_position, (before_from_end - 0.2 * L) * 1000.0, g, q);
          if (automatic) put(ct::equivalent_span, get(ct::equivalent_span, g, q, 1), g, q, 2);
        }
        if (automatic)
          for (std::int32_t k = q + 1; k <= c1; ++k) put(ct::equivalent_span, 0.0, g, k, 1);
      }
    }
  }
  // 5. Full and effective widths.
  for (std::int32_t g = 1; g <= ng; ++g) {
    const std::int32_t spans = secblk::get(m.girder_span_count, 0, g);
    for (std::int32_t p = secblk::first_point(g); p >= 1 && p <= secblk::last_point(g); ++p) {
      bool at_support = false;
      for (std::int32_t f = 2; f <= spans; ++f) at_support = at_support || secblk::get(m.girder_support_line, 0, g, f) == p;
      for (std::int32_t w = 1; w <= webs(g); ++w) {
        const double lb = get(ct::left_width_b, g, p, w), rb = get(ct::right_width_b, g, p, w);
        const double base = get(ct::left_width_a, g, p, w) + get(ct::right_width_a, g, p, w) +
                            2.0 * get(ct::haunch_height, g, p, w);
        if (get(ct::full_width, g, p, w) > 0.1) put(ct::full_width, lb + rb + base, g, p, w);
        for (std::int32_t v = 1; v <= 2; ++v) {
          if (v == 2 && get(ct::equivalent_span, g, p, 2) <= 0.1) continue;
          const double l = get(ct::equivalent_span, g, p, v);
          if (l < 0.1) continue;
          auto lambda = [&](double b) {
            const double r = b / l;
            if (r > 0.3) return 0.15 * l;
            if (at_support) return r <= 0.02 ? b : b * (1.06 - 3.2 * r + 4.5 * r * r);
            return r <= 0.05 ? b : b * (1.1 - 2.0 * r);
          };
          if (get(ct::left_lambda, g, p, w, v) > 0.1) put(ct::left_lambda, lambda(lb), g, p, w, v);
          if (get(ct::right_lambda, g, p, w, v) > 0.1) put(ct::right_lambda, lambda(rb), g, p, w, v);
          if (get(ct::effective_width, g, p, w, v) > 0.1)
            put(ct::effective_width, get(ct::left_lambda, g, p, w, v) + base + get(ct::right_lambda, g, p, w, v), g, p,
                w, v);
        }
      }
    }
  }
  // 6. Linear interpolation of lambda and the effective width over the support regions.
  for (std::int32_t g = 1; g <= ng; ++g) {
    const std::int32_t first = secblk::first_point(g), last = secblk::last_point(g);
    if (first < 1) continue;
    const int n_web = webs(g);
    struct Anchor {
      double at = 0.0;
      double values[2][3] = {};
    };
    const int tables[3] = {ct::left_lambda, ct::right_lambda, ct::effective_width};
    auto anchor = [&](std::int32_t p, double at, std::int32_t variant) {
      Anchor a;
      a.at = at;
      for (int w = 0; w < n_web; ++w)
        for (int i = 0; i < 3; ++i) a.values[w][i] = get(tables[i], g, p, w + 1, variant);
      return a;
    };
    auto interpolate = [&](std::int32_t p, const Anchor& s, const Anchor& e) {
      if (std::fabs(e.at - s.at) < 1e-10) return;
      const double t = (station(g, p) - s.at) / (e.at - s.at);
      for (int w = 0; w < n_web; ++w)
        for (int i = 0; i < 3; ++i)
          if (get(tables[i], g, p, w + 1, 1) > 0.1)
            put(tables[i], s.values[w][i] + t * (e.values[w][i] - s.values[w][i]), g, p, w + 1, 1);
    };
    auto eq = [&](std::int32_t p, std::int32_t v) { return get(ct::equivalent_span, g, p, v); };
    auto change = [&](std::int32_t p) { return get(ct::width_change_position, g, p); };
    std::int32_t from = first;
    while (true) {
      std::int32_t z = 0;
      for (std::int32_t p = from; p < last && z == 0; ++p)
        if (std::fabs(eq(p, 1)) < 0.1) z = p;
      if (z == 0) break;
      Anchor start;
      if (change(z) < -0.001 || z == first) {
        start = change(z) < -0.001 ? anchor(z, station(g, z) + change(z) / 1000.0, 2) : anchor(z, station(g, z), 1);
      } else if (change(z - 1) > 0.001) {
        start = anchor(z - 1, station(g, z - 1) + change(z - 1) / 1000.0, 2);
      } else {
        start = anchor(z - 1, station(g, z - 1), 1);
      }
      std::int32_t e = last;
      for (std::int32_t p = z + 1; p <= last; ++p)
        if (std::fabs(eq(p, 1)) >= 0.1) {
          e = p;
          break;
        }
      const Anchor end = anchor(e, station(g, e), 1);
      for (std::int32_t p = z; p < e; ++p) interpolate(p, start, end);
      std::int32_t f = 0;
      for (std::int32_t p = e + 1; p <= last && f == 0; ++p)
        if (std::fabs(eq(p, 2)) >= 0.1 || eq(p, 1) >= 0.1) f = p;
      if (f == 0) {
        from = e;
        continue;
      }
      const bool plain = std::fabs(eq(f, 2)) < 0.1 || std::fabs(change(f)) <= 0.001;
      const Anchor stop = plain ? anchor(f, station(g, f), 1) : anchor(f, station(g, f) + change(f) / 1000.0, 2);
      for (std::int32_t p = e + 1; p < f; ++p) interpolate(p, end, stop);
      const bool last_too = change(f) > 0.001;
      if (last_too) interpolate(f, end, stop);
      from = last_too ? f + 1 : f;
    }
  }
}

}  // namespace

ReadOutcome zoz_read_sec_slab_composite(std::int32_t& error_count, std::int32_t&) {
  auto& a = areas();
  auto& c = a.composite_girder_input_area;
  initialise(c);
  // The block may be keyed "[SEC_SLAB_PCPRC" or "[SEC_SLAB_COMPOS": the first in the file opens it.
  const std::string message = " Unknown input in [SEC_SLAB_COMPOSITE]  335. 単位mm"_sj;
  BlockReader block(slab_block_spec("[SEC_SLAB_PCPRC", "[sec_slab_pcprc", message), input_unit(), check_unit());
  {
    BlockReader other(slab_block_spec("[SEC_SLAB_COMPOS", "[sec_slab_compos", message), input_unit(), check_unit());
    std::string raw;
    if (unit_table().rewind(input_unit()) == IoStatus::ok)
      while (read_line_buffer(input_unit(), raw)) {
        const std::string_view probe = trim_left(raw);
        if (matches(probe, block.reader_spec().keyword)) break;
        if (matches(probe, other.reader_spec().keyword)) {
          block = std::move(other);
          break;
        }
      }
  }
  if (block.find()) {
    while (block.next()) {
      std::string w[5];
      if (block.read(w[0], w[1], w[2], w[3], w[4]) != IoStatus::ok) {
        block.report_unknown(error_count);
        continue;
      }
      if (begins_with(block.line(), "自動"_sj)) {
        c.slab_auto_row_text = block.line();
        c.box_haunch_inner_width_text = fit(w[4], 20);
        double width = 0.0;
        if (!automatic_name(c.box_haunch_inner_width_text) && list_read(w[4], width) == IoStatus::ok) {
          c.box_haunch_inner_width_given = true;
          c.box_haunch_inner_width_mm = width;
        }
        c.slab_left_line_name = fit(w[2], 20);
        c.slab_right_line_name = fit(w[3], 20);
        if (starts_letter(w[1], 'N')) {
          c.slab_auto_flag = 0;
          continue;
        }
        c.slab_auto_flag = 1;
        break;
      }
      bool skip = false;
      if (!girder_row(block, skip)) block.report_unknown(error_count);
    }
  }
  // Slab edge lines given as "自動": from the slab load of the analysis file, or of the
  // analysis file before composite action.
  const auto& names = a.run_file_names_area;
  if (automatic_name(c.slab_left_line_name) || automatic_name(c.slab_right_line_name)) {
    const std::string base(trim_right(names.input_base_path.view()));
    bool found = slab_load_lines(base + ".ABD", c);
    const auto& cp = a.companion_program_area;
    const std::string before(trim_right(cp.before_composite_name.view()));
    if (!found && cp.grid_girder_type == 3 && before != "NO_FILE_EXISTED") {
      const std::string path = std::string(trim_right(names.input_drive.view())) +
                               std::string(trim_right(names.input_folder.view())) + before + ".ABD";
      std::error_code ec;
      if (std::filesystem::exists(native_path(path), ec)) slab_load_lines(path, c);
    }
    unit_table().close(analysis_data_unit);
  }
  c.slab_left_line_index = line_index(c.slab_left_line_name);
  c.slab_right_line_index = line_index(c.slab_right_line_name);
  if (c.slab_left_line_index == 0 || c.slab_right_line_index == 0) {
    const std::string text =
        "335 床版ライン名"_sj + unknown_lines_text(c) +
        "は認識されない！ 修正方法①335に正しい床版ライン名を入力，②ライン名=\"自動\"の場合，合成後の*.ABDの122に床版荷重にライン名を入力してください．ABD再計算後，再度ZOZを行ってください．"_sj +
        "\n<はい>：ZOZを終了します．<いいえ>無視し，継続します．（最外側ラインを用います) "_sj;
    // Batch runs of a girder that is not composite go on with the outermost lines: the slab
    // widths serve only the composite design.
    const int preset = a.companion_program_area.grid_girder_type == 3 ? platform::answer_yes : platform::answer_no;
    const int answer = platform::rt().message_box(text, "PRESS <YES> KEY TO Exit; <NO> KEY to Continue ..No.335",
                                                  platform::MsgButtons::yes_no, platform::MsgIcon::question, preset);
    if (answer == platform::answer_yes) {
      unit_table().close(check_unit());
      return ReadOutcome::stop_input_errors;
    }
    const auto& d = a.design_driver_area;
    const std::int32_t lines = a.girder_grid_area.line_count;
    if (c.slab_left_line_index == 0) c.slab_left_line_index = d.outer_deck_line_1 >= 1 ? d.outer_deck_line_1 : std::min(1, lines);
    if (c.slab_right_line_index == 0) c.slab_right_line_index = d.outer_deck_line_2 >= 1 ? d.outer_deck_line_2 : lines;
  }
  heights_from_312();
  if (c.after_composite_count > 0) {
    const ReadOutcome stop = check_heights(error_count);
    if (stop != ReadOutcome::go_on) return stop;
  }
  slab_widths();
  return ReadOutcome::go_on;
}

}  // namespace kavo::section
