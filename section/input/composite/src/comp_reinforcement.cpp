// [SEC_SLAB_REINFOCING_BAR] 336, the distribution bars of the deck slab of composite girders
// (keyword spelled so in the data file), and [SEC_SLAB_CREEP_ETC_FORCE] 337, the assumed
// statically indeterminate forces of creep, drying shrinkage and temperature difference.
#include <algorithm>
#include <cmath>
#include <string>

#include "comp_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/input/comp_blocks.hpp"

namespace kavo::section {

using namespace comp;
namespace ct = composite_table;

namespace {

const std::string& rebar_default_line() {
  return "  自動計算 YES    16     19     200         100      100    100     40     40     19"_sj;
}
// The default row carries the tolerances the run uses (1 %), so that a file rewritten after a run
// without the block reads back with the same settings.
const std::string& force_default_line() { return "  自動計算 YES      20    1      10       1       1"_sj; }

BlockSpec rebar_spec() {
  return slab_block_spec("[SEC_SLAB_REINF", "[sec_slab_reinf",
                         " Unknown input in [SEC_SLAB_REINFOCING_BAR]\t"_sj + "336.合成桁床版の配力鉄筋"_sj);
}

int input_unit() { return areas().work_file_unit_area.input_unit; }
int check_unit() { return areas().work_file_unit_area.check_listing_unit; }

void rebar_defaults(CompositeGirderInputArea& c) {
  c.general_bar_diameter_mm = 16.0;
  c.support_bar_diameter_mm = 19.0;
  c.general_upper_spacing_mm = 200.0;
  c.general_lower_spacing_mm = 100.0;
  c.support_upper_spacing_mm = 100.0;
  c.support_lower_spacing_mm = 100.0;
  c.main_bar_diameter_mm = 19.0;
  c.main_bar_top_cover_mm = 40.0;
  c.main_bar_bottom_cover_mm = 40.0;
  c.bar_count_rounding = 0.0;
}

// Bending moment at girder point p under the dead load after composite action, sagging
// positive (the force table holds it with the opposite sign): the start moment of the member
// that begins at p, and at the last point the end moment of the last member.
double dead_moment_after_composite(std::int32_t g, std::int32_t p) {
  const auto& f = areas().main_girder_model_area.section_force;
  const std::int32_t last = secblk::last_point(g);
  const std::int32_t member = p == last ? p - 1 : p;
  const std::int32_t component = p == last ? 11 : 5;
  return secblk::inb(f, g, member, 4, component) ? -f(g, member, 4, component) : 0.0;
}

double point_station(std::int32_t g, std::int32_t p) {
  return secblk::get(areas().main_girder_model_area.girder_station, 0.0, g, p);
}

struct RebarRow {
  std::int32_t start = 0;
  double offset = 0.0;
  double values[6] = {};  // upper and lower diameter, upper and lower spacing, upper and lower cover
  std::int32_t counts[2] = {1, 1};
};

// Adds a row to girder g; false when the row tables have no room for it.
bool add_row(std::int32_t g, const RebarRow& r) {
  WorkArray& counter = table(ct::rebar_row_count);
  if (!has(counter, g)) return false;
  const std::int32_t k = counter.integer(g) + 1;
  if (!has(table(ct::rebar_start_point), g, k)) return false;
  counter.integer(g) = k;
  table(ct::rebar_start_point).integer(g, k) = r.start;
  set_real(table(ct::rebar_change_offset), r.offset, g, k);
  for (int i = 0; i < 6; ++i) set_real(table(ct::rebar_upper_diameter + i), r.values[i], g, k);
  for (int i = 0; i < 2; ++i)
    if (has(table(ct::rebar_upper_count + i), g, k)) table(ct::rebar_upper_count + i).integer(g, k) = r.counts[i];
  return true;
}

// Rows from the sign of the dead-load moment after composite action: a general row where the
// positive moment begins in each span and a support row where it ends.
void automatic_rows() {
  auto& a = areas();
  const auto& c = a.composite_girder_input_area;
  const auto& m = a.main_girder_model_area;
  const double general_upper_cover = c.main_bar_top_cover_mm + (c.main_bar_diameter_mm + c.general_bar_diameter_mm) / 2;
  const double general_lower_cover =
      c.main_bar_bottom_cover_mm + (c.main_bar_diameter_mm + c.general_bar_diameter_mm) / 2;
  const double support_upper_cover = c.main_bar_top_cover_mm + (c.main_bar_diameter_mm + c.support_bar_diameter_mm) / 2;
  const double support_lower_cover =
      c.main_bar_bottom_cover_mm + (c.main_bar_diameter_mm + c.support_bar_diameter_mm) / 2;
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
    const std::int32_t first = secblk::first_point(g), last = secblk::last_point(g);
    const std::int32_t spans = secblk::get(m.girder_span_count, 0, g);
    for (std::int32_t f = 1; f <= spans; ++f) {
      const std::int32_t sa = secblk::get(m.girder_support_line, 0, g, f);
      const std::int32_t sb = secblk::get(m.girder_support_line, 0, g, f + 1);
      if (sa >= sb) continue;
      std::int32_t z = 0, s = 0;
      double z_offset = 0.0, s_offset = 0.0;
      double h = sa == first ? 1e-20 : dead_moment_after_composite(g, sa);
      for (std::int32_t j = sa + 1; j <= sb; ++j) {
        const double v = dead_moment_after_composite(g, j);
        const double dx = point_station(g, j) - point_station(g, j - 1);
        if (j == first + 1) {
          z = first;
          z_offset = 0.0;
        } else if (h > 0.0 && v <= 1.0 && s == 0) {  // the positive moment ends
          if (v > -1.0) {
            s = j;
            s_offset = 0.0;
          } else {
            s = j - 1;
            s_offset = 1000.0 * h * dx / (h + std::fabs(v));
          }
          if (s == first + 1) {
            s = first;
            s_offset = 0.0;
            z = 0;
          } else if (s >= last - 1) {
            s = 0;
          }
        } else if (h < 0.0 && v >= -1.0 && z == 0) {  // the negative moment ends
          if (v < 1.0) {
            z = j;
            z_offset = 0.0;
          } else {
            z = j - 1;
            z_offset = 1000.0 * std::fabs(h) * dx / (std::fabs(h) + v);
          }
          if (z >= last - 1) z = 0;
        }
        h = v;
      }
      if (z > 0) {
        RebarRow r;
        r.start = z;
        r.offset = z_offset;
        r.values[0] = r.values[1] = c.general_bar_diameter_mm;
        r.values[2] = c.general_upper_spacing_mm;
        r.values[3] = c.general_lower_spacing_mm;
        r.values[4] = general_upper_cover;
        r.values[5] = general_lower_cover;
        add_row(g, r);
      }
      if (s > 0) {
        RebarRow r;
        r.start = s;
        r.offset = s_offset;
        r.values[0] = r.values[1] = c.support_bar_diameter_mm;
        r.values[2] = c.support_upper_spacing_mm;
        r.values[3] = c.support_lower_spacing_mm;
        r.values[4] = support_upper_cover;
        r.values[5] = support_lower_cover;
        add_row(g, r);
      }
    }
  }
}

void block_rows(std::int32_t& error_count) {
  const auto& gr = areas().girder_grid_area;
  BlockReader block(rebar_spec(), input_unit(), check_unit());
  if (!block.find()) return;
  while (block.next()) {
    std::string w1, w2, position;
    if (block.read(w1, w2) != IoStatus::ok) {
      block.report_unknown(error_count);
      continue;
    }
    if (begins_with(block.line(), "自動"_sj)) continue;
    RebarRow r;
    if (block.read(w1, w2, position, r.offset, r.values[0], r.values[1], r.values[2], r.values[3], r.values[4],
                   r.values[5], r.counts[0], r.counts[1]) != IoStatus::ok) {
      r = RebarRow{};
      if (block.read(w1, w2, position, r.offset, r.values[0], r.values[1], r.values[2], r.values[3], r.values[4],
                     r.values[5]) != IoStatus::ok) {
        block.report_unknown(error_count);
        continue;
      }
    }
    std::int32_t g1 = name_number(w1, gr.main_girder_count, gr.main_girder_names);
    std::int32_t g2 = name_number(w2, gr.main_girder_count, gr.main_girder_names);
    const bool from_start = trim_right(position) == "始端"_sj;
    const std::int32_t at = from_start ? 1 : name_number(position, gr.cross_line_count, gr.cross_line_names);
    if (g1 == 0 || g2 == 0 || at == 0) {
      block.report_unknown(error_count);
      continue;
    }
    secblk::order(g1, g2);
    bool stored = true;
    for (std::int32_t g = g1; g <= g2; ++g) {
      RebarRow row = r;
      row.start = std::max(secblk::first_point(g), at);
      stored = add_row(g, row) && stored;
    }
    // More rows than the tables hold (the counting pass sized them): listed, not kept.
    if (!stored) block.report_unknown(error_count);
  }
}

// Number of bars over the narrowest slab width of each row's range.
void bar_counts() {
  auto& a = areas();
  const WorkArray& counter = table(ct::rebar_row_count);
  const WorkArray& full = table(ct::full_width);
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
    if (!has(counter, g)) continue;
    const std::int32_t rows = counter.integers[counter.offset(g)];
    const bool box = secblk::is_box(g, secblk::box_code);
    for (std::int32_t r = 1; r <= rows; ++r) {
      const std::int32_t p1 = table(ct::rebar_start_point).integer(g, r);
      const std::int32_t p2 = r < rows ? table(ct::rebar_start_point).integer(g, r + 1) : secblk::last_point(g);
      // Rows out of order along the girder leave an empty range: their counts stay as given.
      if (p2 < p1) continue;
      double w = 1e300;
      for (std::int32_t p = p1; p <= p2; ++p) {
        double width = real_or(full, 0.0, g, p, 1);
        if (box) width += real_or(full, 0.0, g, p, 2);
        w = std::min(w, width);
      }
      for (int side = 0; side < 2; ++side) {
        WorkArray& count = table(ct::rebar_upper_count + side);
        const double spacing = real_or(table(ct::rebar_upper_spacing + side), 0.0, g, r);
        if (!has(count, g, r) || count.integer(g, r) <= 0 || spacing <= 0.0) continue;
        count.integer(g, r) = static_cast<std::int32_t>(std::trunc(w / spacing + 0.01));
      }
    }
  }
}

// One value word of block 337: a number for both sides, or "a_b" (written "a/b") for side 1
// and side 2. bad: neither; pair_fault: a pair whose parts are not numbers.
struct SideValues {
  double side[2] = {0.0, 0.0};
  bool bad = false;
  bool pair_fault = false;
};
SideValues side_values(const std::string& word) {
  SideValues v;
  double x = 0.0;
  if (list_read(word, x) == IoStatus::ok) {
    v.side[0] = v.side[1] = x;
    return v;
  }
  const std::size_t u = word.find('_', 1);
  if (u != std::string::npos && u + 1 < word.size()) {
    if (list_read(word.substr(0, u), v.side[0]) != IoStatus::ok ||
        list_read(word.substr(u + 1), v.side[1]) != IoStatus::ok)
      v.pair_fault = true;
    return v;
  }
  v.bad = true;
  return v;
}

}  // namespace

void zoz_read_sec_slab_reinforcing_bar() {
  auto& a = areas();
  auto& c = a.composite_girder_input_area;
  const auto& gr = a.girder_grid_area;
  c.rebar_auto_flag = 1;
  c.rebar_auto_line = rebar_default_line();
  WorkArray& counter = table(ct::rebar_row_count);
  fill_integers(counter, 0);
  std::int32_t capacity = 2 * a.main_girder_model_area.span_count;
  rebar_defaults(c);
  BlockReader block(rebar_spec(), input_unit(), check_unit());
  if (block.find()) {
    while (block.next()) {
      std::string w1, w2;
      if (block.read(w1, w2) != IoStatus::ok) continue;
      if (begins_with(block.line(), "自動"_sj)) {
        c.rebar_auto_line = block.line();
        double v[10] = {};
        if (block.read(w1, w2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]) == IoStatus::ok) {
          v[9] = std::clamp(v[9], 0.0, 1.0);
        } else {
          v[9] = 0.0;
          if (block.read(w1, w2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]) != IoStatus::ok) continue;
        }
        c.general_bar_diameter_mm = v[0];
        c.support_bar_diameter_mm = v[1];
        c.general_upper_spacing_mm = v[2];
        c.general_lower_spacing_mm = v[3];
        c.support_upper_spacing_mm = v[4];
        c.support_lower_spacing_mm = v[5];
        c.main_bar_top_cover_mm = v[6];
        c.main_bar_bottom_cover_mm = v[7];
        c.main_bar_diameter_mm = v[8];
        c.bar_count_rounding = v[9];
        if (starts_letter(w2, 'N')) {
          c.rebar_auto_flag = 0;
          continue;
        }
        c.rebar_auto_flag = 1;
        break;
      }
      std::int32_t g1 = name_number(w1, gr.main_girder_count, gr.main_girder_names);
      std::int32_t g2 = name_number(w2, gr.main_girder_count, gr.main_girder_names);
      if (g1 == 0 || g2 == 0) continue;
      secblk::order(g1, g2);
      for (std::int32_t g = g1; g <= g2; ++g)
        if (has(counter, g)) ++counter.integer(g);
    }
  }
  std::int32_t largest = 0;
  // A run without main girders has an empty counter.
  if (counter.allocated && !counter.integers.empty())
    largest = *std::max_element(counter.integers.begin(), counter.integers.end());
  a.design_driver_area.rebar_range_bound = std::max(capacity, largest) + 2;
}

void zoz_read_sec_slab_reinforcing_rows(std::int32_t& error_count, std::int32_t&) {
  const auto& c = areas().composite_girder_input_area;
  fill_integers(table(ct::rebar_row_count), 0);
  fill_integers(table(ct::rebar_upper_count), 1);
  fill_integers(table(ct::rebar_lower_count), 1);
  if (c.rebar_auto_flag == 1)
    automatic_rows();
  else
    block_rows(error_count);
  bar_counts();
}

void zoz_read_sec_slab_creep_etc_force(std::int32_t& error_count, std::int32_t&) {
  auto& a = areas();
  // A further pass of the indeterminate-force iteration keeps the forces it has placed.
  if (a.design_driver_area.recalc_request >= 101) return;
  auto& c = a.composite_girder_input_area;
  const auto& gr = a.girder_grid_area;
  c.assumed_force_mode = 1;
  c.iteration_limit = 20;
  c.tolerance_percent = c.shear_tolerance_percent = 1.0;
  c.moment_minimum = 10.0;
  c.shear_minimum = 1.0;
  c.assumed_force_auto_line = force_default_line();
  BlockReader block(slab_block_spec("[SEC_SLAB_CREEP_ETC_F", "[sec_slab_creep_etc_f",
                                    " Unknown input in [SEC_SLAB_CREEP_ETC_FORCE] 337.合成桁不静定力(仮定値)"_sj),
                    input_unit(), check_unit());
  if (!block.find()) return;
  while (block.next()) {
    std::string w[10];
    if (block.read(w[0], w[1]) != IoStatus::ok) {
      block.report_unknown(error_count);
      continue;
    }
    if (begins_with(block.line(), "自動"_sj)) {
      c.assumed_force_auto_line = block.line();
      std::int32_t limit = 0;
      double tol = 0.0, mmin = 0.0, stol = 0.0, smin = 0.0;
      if (block.read(w[0], w[1], limit, tol, mmin, stol, smin) == IoStatus::ok) {
        c.iteration_limit = limit;
        c.moment_minimum = std::fabs(mmin);
        c.shear_minimum = std::fabs(smin);
        c.tolerance_percent = c.moment_minimum < 1.0 ? 1.0 : std::max(0.00001, std::fabs(tol));
        c.shear_tolerance_percent = c.shear_minimum < 0.1 ? 0.1 : std::max(0.00001, std::fabs(stol));
      }
      if (starts_letter(w[1], 'N')) {
        c.assumed_force_mode = 0;
      } else if (starts_letter(w[1], 'R')) {
        c.assumed_force_mode = 2;
        break;
      } else {
        c.assumed_force_mode = 1;
      }
      continue;
    }
    int words = 10;
    if (block.read(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9]) != IoStatus::ok) {
      words = 8;
      if (block.read(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]) != IoStatus::ok) {
        block.report_unknown(error_count);
        continue;
      }
    }
    SideValues v[8];
    bool bad = false, pair_fault = false;
    for (int i = 0; i < words - 2 && !pair_fault; ++i) {
      v[i] = side_values(w[i + 2]);
      bad = bad || v[i].bad;
      pair_fault = v[i].pair_fault;
    }
    if (words == 8)
      for (int i = 6; i < 8; ++i)
        for (int s = 0; s < 2; ++s) v[i].side[s] = -v[i - 2].side[s];
    const std::int32_t g = name_number(w[0], gr.main_girder_count, gr.main_girder_names);
    const std::int32_t k = name_number(w[1], gr.cross_line_count, gr.cross_line_names);
    WorkArray& moment = table(ct::assumed_moment);
    WorkArray& shear = table(ct::assumed_shear);
    if (bad || pair_fault || g == 0 || k == 0 || !has(moment, g, k, 4, 2) || !has(shear, g, k, 4, 2)) {
      block.report_unknown(error_count);
      continue;
    }
    for (int load_case = 1; load_case <= 4; ++load_case)
      for (int side = 1; side <= 2; ++side) {
        moment.real(g, k, load_case, side) = v[2 * (load_case - 1)].side[side - 1];
        shear.real(g, k, load_case, side) = v[2 * (load_case - 1) + 1].side[side - 1];
      }
  }
}

}  // namespace kavo::section
