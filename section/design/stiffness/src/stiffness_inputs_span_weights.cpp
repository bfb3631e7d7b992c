// Steel weights per span: the approximate weight of the designed plates and the girder
// self-weight the grillage analysis assumed, for the stiffness comparison.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "kavo/atomic_save.hpp"
#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_inputs.hpp"
#include "kavo/section/input/box_geometry.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/units.hpp"

namespace kavo::section {
namespace {

// Steel 77 kN/m3 times 1.5 for what the plates leave out (stiffeners, splices, welds).
constexpr double weight_factor = 115.5;
constexpr std::int32_t box_section_code = 2;
constexpr std::int32_t composite_girder_type = 3;

template <typename A, typename... I>
auto get_or(const A& a, decltype(+a(I{}...)) fallback, I... idx) {
  return a.in_bounds({static_cast<long>(idx)...}) ? a(idx...) : fallback;
}

double station(std::int32_t g, std::int32_t k) {
  return get_or(areas().main_girder_model_area.girder_point_station, 0.0, g, k);
}
std::int32_t span_count(std::int32_t g) { return get_or(areas().main_girder_model_area.girder_span_count, 0, g); }
std::int32_t boundary(std::int32_t g, std::int32_t j) {
  return get_or(areas().main_girder_model_area.girder_support_line, 0, g, j);
}

// A span or a bridge of no length carries no weight per metre.
double per_length(double amount, double length) { return length > 0.0 ? amount / length : 0.0; }

// Plate volume of section s between its ends d apart (m3), averaging start and end plates.
double section_volume(std::int32_t g, std::int32_t s, double d, bool box) {
  const auto& m = areas().main_girder_model_area;
  const auto at = [](const auto& t, auto... i) { return get_or(t, 0.0, i...); };
  double v = ((at(m.upper_flange_width, g, s, 1) + at(m.upper_flange_width, g, s, 2)) *
                  (at(m.upper_flange_thickness, g, s, 1) + at(m.upper_flange_thickness, g, s, 2)) +
              (at(m.lower_flange_width, g, s, 1) + at(m.lower_flange_width, g, s, 2)) *
                  (at(m.lower_flange_thickness, g, s, 1) + at(m.lower_flange_thickness, g, s, 2))) *
             d * 0.25;
  const auto web = [&](std::int32_t w) {
    return (at(m.section_web_height, g, s, w, 1) + at(m.section_web_height, g, s, w, 2)) * d * 0.25 *
           (at(m.web_plate_thickness, g, s, w, 1) + at(m.web_plate_thickness, g, s, w, 2));
  };
  v += web(1);
  if (box) {
    v += web(2);
    for (std::int32_t side = 1; side <= 2; ++side) {
      double ribs = 0.0;
      std::int32_t gg = g, ss = s, ff = side;
      grid_weight_per_member("WEIGHT", ribs, gg, ss, ff);
      v += ribs;
    }
  }
  return v;
}

void section_ends(std::int32_t g, std::int32_t s, bool box, double& start, double& end) {
  const auto& m = areas().main_girder_model_area;
  const auto st = [&](std::int32_t web, std::int32_t side) { return get_or(m.section_station, 0.0, g, s, web, side); };
  if (!box) {
    start = st(1, 1);
    end = st(1, 2);
    return;
  }
  std::int32_t gg = g, p = get_or(m.section_cross_line, 0, g, s, 1);
  double l1 = st(1, 1), l2 = st(2, 1);
  girder_station_at(gg, p, start, l1, l2);
  p = get_or(m.section_cross_line, 0, g, s, 2);
  l1 = st(1, 2);
  l2 = st(2, 2);
  girder_station_at(gg, p, end, l1, l2);
}

void approximate_weights(std::int32_t g) {
  auto& m = areas().main_girder_model_area;
  const std::int32_t sections = get_or(m.section_count, 0, g);
  const std::int32_t spans = span_count(g);
  if (sections < 1 || spans < 1) return;  // nothing designed, or no span to put it in
  const bool box = get_or(m.girder_section_code, 0, g) == box_section_code;
  double carried = 0.0, run = 0.0;
  std::int32_t span = 1;
  double span_len = m.span_length(g, 1);
  for (std::int32_t s = 1; s <= sections; ++s) {
    double start = 0.0, end = 0.0;
    section_ends(g, s, box, start, end);
    const double d = end - start;
    const double v = section_volume(g, s, d, box);
    run += d;
    if (s == sections) {
      m.span_approx_steel_weight(g, span) = per_length(v + carried, m.span_length(g, span)) * weight_factor;
    } else if (run >= span_len && span < spans) {
      // The part of the section inside the span; a section of no length has no part to split.
      const double over = run - span_len;
      const double inside = d > 0.0 ? (d - over) * v / d : v;
      m.span_approx_steel_weight(g, span) = per_length(carried + inside, m.span_length(g, span)) * weight_factor;
      carried = v - inside;
      run = over;
      // A span of no length takes no steel; its share goes on to the next span.
      do ++span;
      while (span < spans && !(m.span_length(g, span) > 0.0));
      span_len = m.span_length(g, span);
    } else {
      // Past the last boundary everything stays with the last span.
      carried += v;
    }
  }
}

std::string_view trimmed_left(std::string_view s) {
  const std::size_t k = s.find_first_not_of(' ');
  return k == std::string_view::npos ? std::string_view{} : s.substr(k);
}
bool starts(std::string_view s, std::string_view lead) { return s.substr(0, lead.size()) == lead; }

bool read_lines(const std::string& path, std::vector<std::string>& lines) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(native_path(path), ec)) return false;
  std::string bytes, reason;
  if (!read_whole_file(path, bytes, reason)) return false;
  std::vector<std::string> ends;
  split_lines(bytes, lines, ends);
  return true;
}

// GIRDER rows of [GRID_LOAD] in an analysis input; the number of rows that took effect.
int read_grid_load(const std::string& path, Array2<double>& t) {
  std::vector<std::string> lines;
  if (!read_lines(path, lines)) return 0;
  const auto& a = areas();
  const auto& grid = a.girder_grid_area;
  std::int32_t errors = 0;
  int accepted = 0;
  std::size_t i = 0;
  while (i < lines.size()) {
    const std::string_view l = trimmed_left(lines[i++]);
    if (starts(l, "[GRID_LOAD") || starts(l, "[grid_load")) break;
  }
  for (; i < lines.size(); ++i) {
    const std::string_view l = trimmed_left(lines[i]);
    if (starts(l, "[E") || starts(l, "[e")) break;
    if (!starts(l, "GIRDER") && !starts(l, "girder")) continue;
    std::string key, load;
    std::array<std::string, 4> names;
    double w1 = 0.0, w2 = 0.0;
    if (list_read(l, key, load, names[0], names[1], names[2], names[3], w1, w2) != IoStatus::ok) break;
    bool found = true;
    std::array<std::int32_t, 4> n{};
    zoz_find_girder_pair(names, "[GRID_LOAD] ABD FILE", errors, a.work_file_unit_area.check_listing_unit, found, n,
                         grid.main_girder_count, grid.main_girder_names, grid.cross_line_count, grid.cross_line_names);
    if (!found || std::min({n[0], n[1], n[2], n[3]}) < 1) continue;
    const auto [g1, g2] = std::minmax(n[0], n[1]);
    const auto [c1, c2] = std::minmax(n[2], n[3]);
    for (std::int32_t g = g1; g <= g2; ++g)
      for (std::int32_t k = c1; k <= c2; ++k) t(g, k) = (w1 + w2) * 0.5;
    ++accepted;
  }
  return accepted;
}

// Integer or fixed-point field of a fixed-column row: blanks ignored, blank reads 0.
bool column_number(std::string_view line, std::size_t from, std::size_t width, double& v) {
  std::string f;
  for (std::size_t c = from; c < from + width && c < line.size(); ++c)
    if (line[c] != ' ') f += line[c];
  if (f.empty()) return v = 0.0, true;
  for (char& c : f)
    if (c == 'D' || c == 'd') c = 'E';
  char* end = nullptr;
  v = std::strtod(f.c_str(), &end);
  return end == f.c_str() + f.size();
}

// A whole number within the 32-bit range; the range test comes first because converting a
// value beyond it (a field such as 1E30) is undefined.
bool whole(double v) {
  return v >= -2147483648.0 && v <= 2147483647.0 && v == static_cast<double>(static_cast<std::int32_t>(v));
}

// GIRDER rows of the RE-VIZA file: first and last cross line, weight, girder.
void read_reviza_girders(const std::string& path, Array2<double>& t) {
  std::vector<std::string> lines;
  if (!read_lines(path, lines)) return;
  const auto& grid = areas().girder_grid_area;
  for (const std::string& raw : lines) {
    const std::string_view l = trimmed_left(raw);
    if (!starts(l, "GIRDER")) continue;
    double c1 = 0, c2 = 0, w = 0, g = 0;
    if (!column_number(l, 10, 5, c1) || !column_number(l, 15, 5, c2) || !column_number(l, 20, 10, w) ||
        !column_number(l, 30, 5, g) || !whole(c1) || !whole(c2) || !whole(g))
      break;
    if (g < 1 || g > grid.main_girder_count || c1 < 1 || c1 > c2 || c2 > grid.cross_line_count) continue;
    for (auto k = static_cast<std::int32_t>(c1); k <= static_cast<std::int32_t>(c2); ++k)
      t(static_cast<std::int32_t>(g), k) = w;
  }
}

}  // namespace

void grid_span_steel_weights() {
  auto& a = areas();
  auto& m = a.main_girder_model_area;
  const std::int32_t nG = std::max(a.girder_grid_area.main_girder_count, 0);
  const std::int32_t nC = std::max(a.girder_grid_area.cross_line_count, 0);

  std::int32_t max_spans = 1;
  for (std::int32_t g = 1; g <= nG; ++g) max_spans = std::max(max_spans, span_count(g));
  for (auto* table : {&m.span_length, &m.span_approx_steel_weight, &m.span_assumed_steel_weight}) {
    table->resize(static_cast<std::size_t>(nG), static_cast<std::size_t>(max_spans));
    table->fill(0.0);
  }
  m.bridge_mean_approx_steel_weight = 0.0;
  m.bridge_mean_assumed_steel_weight = 0.0;

  for (std::int32_t g = 1; g <= nG; ++g)
    for (std::int32_t j = 1; j <= span_count(g); ++j)
      m.span_length(g, j) = station(g, boundary(g, j + 1)) - station(g, boundary(g, j));

  for (std::int32_t g = 1; g <= nG; ++g) approximate_weights(g);

  Array2<double> t(static_cast<std::size_t>(nG), static_cast<std::size_t>(nC));
  t.fill(0.0);
  const auto& names = a.run_file_names_area;
  const std::string base = names.input_base_path.trimmed_str();
  if (a.run_control_area.analysis_mode == 1) {
    read_reviza_girders(base + ".UCG", t);
  } else if (read_grid_load(base + ".ABD", t) == 0) {
    const auto& cp = a.companion_program_area;
    const std::string before = cp.before_composite_name.trimmed_str();
    if (cp.grid_girder_type == composite_girder_type && before != "NO_FILE_EXISTED")
      read_grid_load(names.input_drive.trimmed_str() + names.input_folder.trimmed_str() + before + ".ABD", t);
  }

  double sum_s = 0.0, sum_l = 0.0, sum_al = 0.0;
  for (std::int32_t g = 1; g <= nG; ++g) {
    for (std::int32_t j = 1; j <= span_count(g); ++j) {
      const std::int32_t from = boundary(g, j), to = boundary(g, j + 1);
      const double len = m.span_length(g, j);
      double s = 0.0;
      for (std::int32_t k = from; k <= to - 1; ++k)
        s += (station(g, k + 1) - station(g, k)) * get_or(t, 0.0, g, k);
      m.span_assumed_steel_weight(g, j) = per_length(s, len);
      sum_s += s;
      sum_l += len;
      sum_al += m.span_approx_steel_weight(g, j) * len;
    }
  }
  m.bridge_mean_assumed_steel_weight = per_length(sum_s, sum_l);
  m.bridge_mean_approx_steel_weight = per_length(sum_al, sum_l);
}

}  // namespace kavo::section
