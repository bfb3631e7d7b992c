// The analysis results of a grillage run read back into the main-girder model on every pass:
// the result digest (.ZTE) through its one shared description, then moved into the work
// arrays with the girder type settled, member forces of a footbridge reduced, the support
// numbers of the girder points and the centre line derived.
#include <algorithm>
#include <cmath>

#include "drv_internal.hpp"
#include "kavo/section/design/drv_driver.hpp"
#include "kavo/section/design/drv_work_arrays.hpp"
#include "kavo/section/input/results_digest.hpp"

namespace kavo::section {
namespace {

WorkArray& wa(int number) { return areas().work_array_area(number); }

long ext(const WorkArray& w, std::size_t k) { return w.allocated && k < w.rank ? w.extent[k] : 0; }
template <class T, std::size_t R>
long ext(const Array<T, R>& a, std::size_t k) {
  return static_cast<long>(a.extent(k + 1));
}

}  // namespace

void drv_read_analysis_scratch_file() {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& grid = a.girder_grid_area;
  auto& m = a.main_girder_model_area;
  ZteCounts counts;
  counts.girders = grid.main_girder_count;
  counts.cross_lines = grid.cross_line_count;
  counts.list3 = d.transverse_section_count;
  counts.lines = grid.line_count;
  counts.spans = m.span_count;
  ZteDigest z;
  if (!zte_read(drv::analysis_scratch_unit, z, counts))
    drv::stop_run(platform::exit_file_error, "the analysis result digest (.ZTE) cannot be read");

  for (int i = 0; i < 5; ++i) d.girder_type_codes[i] = z.kind_codes[static_cast<std::size_t>(i)];
  d.girder_type_code = z.girder_type;
  if (d.girder_type_code != d.girder_type_codes[2] && d.girder_type_code != d.girder_type_codes[3])
    d.girder_type_code = d.girder_type_codes[0];
  const bool composite = d.girder_type_code == d.girder_type_codes[2];
  const int plane = composite ? 2 : 1;

  const long G = std::max(counts.girders, 0), C = std::max(counts.cross_lines, 0);
  auto copy_names = [](const Array1<FixedText<20>>& from, Array1<FixedText<20>>& to) {
    for (long i = 1; i <= std::min<long>(ext(from, 0), ext(to, 0)); ++i) to(i) = from(i);
  };
  copy_names(z.girder_names, grid.main_girder_names);
  copy_names(z.cross_line_names, grid.cross_line_names);
  copy_names(z.line_names, grid.line_names);
  for (long i = 1; i <= std::min<long>(ext(z.list3_names, 0), ext(wa(6), 0)); ++i)
    wa(6).set_text(z.list3_names(i).view(), i);
  for (std::size_t k = 0; k < 4; ++k) d.load_case_names[k] = z.names4[k];
  for (long g = 1; g <= std::min<long>(G, ext(m.first_cross_line, 0)); ++g) {
    m.first_cross_line(g) = z.first_cross_line(g);
    m.panel_count(g) = z.element_count(g);
  }
  for (long c = 1; c <= std::min<long>(C, ext(wa(12), 1)); ++c)
    if (ext(wa(12), 0) >= 1) wa(12).integer(1, c, 1) = z.cross_line_ints(c);
  d.outer_deck_line_1 = z.further_counts[0];
  d.outer_deck_line_2 = z.further_counts[1];
  d.centre_line_number = z.centre_scalar;

  for (auto& v : m.girder_station) v = 0.0;
  for (long g = 1; g <= std::min<long>(G, ext(m.girder_station, 0)); ++g)
    for (long c = 1; c <= std::min<long>(C, ext(m.girder_station, 1)); ++c) {
      m.girder_station(g, c) = z.station(g, c);
      if (wa(18).allocated)
        for (int k = 1; k <= 3; ++k) wa(18).real(g, c, k) = z.coords(g, c, k);
      if (static_cast<std::size_t>(g) <= m.girder_point_kind.extent(1)) m.girder_point_kind(g, c) = z.support_point_kind(g, c);
      if (wa(37).allocated)
        for (int k = 1; k <= 2; ++k) wa(37).integer(g, c, k) = z.girder_discontinuity_flags(g, c, k);
    }
  d.girder_point_extra_flag = z.support_reduction_count;
  if (d.girder_point_extra_flag > 0 && wa(36).allocated)
    for (long g = 1; g <= G; ++g)
      for (long c = 1; c <= C; ++c)
        for (int k = 1; k <= 4; ++k) wa(36).real(g, c, k) = z.support_moment_reduction(g, c, k);
  for (long l = 1; l <= std::min<long>(ext(z.line_discontinuity_flags, 0), ext(wa(38), 0)); ++l)
    for (long c = 1; c <= std::min<long>(C, ext(wa(38), 1)); ++c)
      for (int k = 1; k <= 2; ++k) wa(38).integer(l, c, k) = z.line_discontinuity_flags(l, c, k);

  // Member forces, divided by the footbridge factor when it applies (reactions are not).
  const double factor = a.run_state_area.design_force_increase_factor;
  const double divisor = std::fabs(factor - 1.0) > 1.0e-6 && factor != 0.0 ? std::fabs(factor) : 1.0;
  auto& forces = m.section_force;
  for (int k = 1; k <= 4; ++k) {
    if (!zte_case_present(z, k)) continue;
    for (long g = 1; g <= std::min<long>(G, ext(forces, 0)); ++g)
      for (long c = 1; c <= std::min<long>(ext(z.girder_forces, 1), ext(forces, 1)); ++c)
        for (int v = 1; v <= 12; ++v) forces(g, c, k, v) = z.girder_forces(g, c, k, v) / divisor;
  }
  for (long g = 1; g <= G; ++g)
    for (long c = 1; c <= std::min<long>(ext(z.girder_section_values, 1), ext(wa(43), 1)); ++c)
      for (int p = 0; p < 4; ++p) wa(43 + p).real(g, c, plane) = z.girder_section_values(g, c, p + 1);
  for (long g = 1; g <= std::min<long>(ext(z.cross_member, 0), ext(wa(13), 0)); ++g)
    for (long c = 1; c <= std::min<long>(C, ext(wa(13), 1)); ++c) wa(13).integer(g, c) = z.cross_member(g, c);
  for (int k = 1; k <= 4; ++k) {
    if (!zte_case_present(z, k) || !wa(32).allocated) continue;
    for (long g = 1; g <= ext(z.cross_forces, 0); ++g)
      for (long c = 1; c <= std::min<long>(C, ext(z.cross_forces, 1)); ++c)
        for (int v = 1; v <= 12; ++v) wa(32).real(g, c, k, v) = z.cross_forces(g, c, k, v) / divisor;
  }
  for (long g = 1; g <= std::min<long>(ext(z.cross_section_values, 0), ext(wa(48), 0)); ++g)
    for (long c = 1; c <= std::min<long>(C, ext(wa(48), 1)); ++c)
      for (int p = 0; p < 4; ++p) wa(48 + p).real(g, c, plane) = z.cross_section_values(g, c, p + 1);
  for (int i = 0; i < 20; ++i) d.reaction_table_5x4[i] = z.kind_table[static_cast<std::size_t>(i)];
  for (long c = 1; c <= std::min<long>(C, ext(wa(8), 0)); ++c) wa(8).integer(c) = z.cross_line_tail_ints(c);
  for (long g = 1; g <= std::min<long>(G, ext(wa(21), 0)); ++g)
    for (long t = 1; t <= ext(wa(21), 1); ++t)
      for (int k = 1; k <= 3; ++k) wa(21).real(g, t, k) = z.girder_list3(g, t, k);
  for (long l = 1; l <= ext(wa(20), 0); ++l)
    for (long t = 1; t <= ext(wa(20), 1); ++t)
      for (int k = 1; k <= 3; ++k) wa(20).real(l, t, k) = z.line_list3(l, t, k);
  for (long s = 1; s <= std::min<long>(ext(z.span_lines, 0), ext(m.support_line, 0)); ++s)
    for (int k = 1; k <= 2; ++k) m.support_line(s, k) = z.span_lines(s, k);

  // Supports of each girder; the tables follow the largest support count of the file.
  d.girder_support_max = z.max_support_intervals + 1;
  wa_allocate(131, 136);
  for (auto& v : m.girder_support_line) v = 0;
  for (long g = 1; g <= std::min<long>(G, ext(m.girder_span_count, 0)); ++g) {
    m.girder_span_count(g) = z.support_line_count(g) - 1;
    for (long s = 1; s <= std::min<long>(z.support_line_count(g), ext(m.girder_support_line, 1)); ++s)
      m.girder_support_line(g, s) = z.support_lines(g, s);
  }
  for (auto& v : m.support_number) v = 0;
  for (long g = 1; g <= std::min<long>(G, ext(m.support_number, 0)); ++g)
    for (long s = 1; s <= std::min<long>(m.girder_span_count(g) + 1, ext(m.girder_support_line, 1)); ++s) {
      const std::int32_t c = m.girder_support_line(g, s);
      if (c < 1 || c > ext(m.support_number, 1)) continue;
      const std::int32_t kind = m.girder_point_kind(g, c);
      if (kind == 2 || kind == 23 || kind == 1 || kind == 13) m.support_number(g, c) = static_cast<std::int32_t>(s);
    }
  auto& reactions = m.support_reaction;
  for (int k = 1; k <= 4; ++k) {
    if (!zte_case_present(z, k)) continue;
    for (long g = 1; g <= std::min<long>(ext(z.support_reactions, 0), ext(reactions, 0)); ++g)
      for (long s = 1; s <= std::min<long>(ext(z.support_reactions, 1), ext(reactions, 1)); ++s)
        for (int v = 1; v <= 6; ++v) reactions(g, s, k, v) = z.support_reactions(g, s, k, v);
    for (long p = 1; p <= std::min<long>(ext(z.bearing_cross_line, 0), ext(wa(39), 0)); ++p) {
      wa(39).integer(p) = z.bearing_cross_line(p, k);
      if (z.bearing_cross_line(p, k) > 0)
        for (int v = 1; v <= 6; ++v) wa(40).real(p, k, v) = z.bearing_sums(p, k, v);
    }
  }
  for (long g = 1; g <= std::min<long>(G, ext(m.deflection, 0)); ++g)
    for (long c = 1; c <= std::min<long>(C, ext(m.deflection, 1)); ++c)
      for (int v = 1; v <= 15; ++v) m.deflection(g, c, v) = z.deflection_sums(g, c, v);

  // The centre line: the last deck line whose name begins "CL".
  for (long l = 1; l <= ext(grid.line_names, 0); ++l)
    if (grid.line_names(l).view().starts_with("CL")) d.cl_line_number = static_cast<std::int32_t>(l);
  if (composite) {
    for (long g = 1; g <= G; ++g)
      for (long c = 1; c <= std::min<long>(ext(z.composite_girder_values, 1), ext(wa(43), 1)); ++c)
        for (int p = 0; p < 4; ++p) wa(43 + p).real(g, c, 1) = z.composite_girder_values(g, c, p + 1);
    for (long g = 1; g <= std::min<long>(ext(z.composite_cross_values, 0), ext(wa(48), 0)); ++g)
      for (long c = 1; c <= std::min<long>(C, ext(wa(48), 1)); ++c)
        for (int p = 0; p < 4; ++p) wa(48 + p).real(g, c, 1) = z.composite_cross_values(g, c, p + 1);
  }
  // Camber cases, renewed with their count.
  d.camber_case_count = z.combination_count;
  d.camber_group_count = z.camber_count;
  wa_allocate(137, 138);
  for (long q = 1; q <= std::min<long>(d.camber_case_count, ext(wa(137), 0)); ++q) {
    wa(137).set_text(z.combination_names(q).view(), q);
    wa(138).integer(q) = z.camber_index(q);
  }
  for (std::size_t i = 0; i < 9; ++i) d.camber_group_names[i] = z.camber_names[i];
}

}  // namespace kavo::section
