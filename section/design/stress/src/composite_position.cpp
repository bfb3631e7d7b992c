// Where a composite check position lies on its girder, the deck slab and reinforcement found
// there, and the dead-load moment after composite action at it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "composite_internal.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/design/stress_composite.hpp"

namespace kavo::section {

namespace composite {

double station(int girder, int point) { return areas().main_girder_model_area.girder_station.at(girder, point); }

int first_point(int girder) { return areas().main_girder_model_area.first_cross_line.at(girder); }

int last_point(int girder) {
  const auto& m = areas().main_girder_model_area;
  return m.first_cross_line.at(girder) + m.panel_count.at(girder);
}

double panel_factor(double distance, double length) { return std::fabs(length) > 1e-9 ? distance / length : 0.0; }

}  // namespace composite

namespace {

using composite::station;

// Girder point and distance past it of a position kind; false for kinds that leave them.
bool locate(std::int32_t kind, std::int32_t g, std::int32_t s, std::int32_t k, std::int32_t w, std::int32_t joint,
            std::int32_t& p, std::int32_t entry, double& d) {
  const auto& m = areas().main_girder_model_area;
  switch (kind) {
    case kind_section_end:
      p = m.section_cross_line.at(g, s, k);
      d = m.section_station.at(g, s, w, k) - station(g, p);
      return true;
    case kind_check_point:
      p = areas().section_result_area.CheckPointNodeTable.at(g, s, 1);
      d = areas().girder_line_spline_area.girder_moment_peaks.at(g, p, 1, 1);
      return true;
    case kind_girder_point:
      d = 0.0;
      return true;
    case kind_sub_panel:
      d = m.stiffener_distance.at(g, p + 1, entry, w) - station(g, p);
      return true;
    case kind_joint_side:
      p = m.splice_cross_line.at(g, joint, w);
      d = m.splice_station.at(g, joint, w) - station(g, p);
      return true;
    default:
      return false;
  }
}

// The reinforcement range that applies at distance d past point p.
std::int32_t rebar_range_at(std::int32_t g, std::int32_t p, double d) {
  auto& w = areas().work_array_area;
  const int ranges = w(composite_table::rebar_row_count).integer(g);
  if (ranges < 1) return 1;
  const int first = composite::first_point(g);
  int r = 0;
  for (int i = ranges; i >= 1; --i) {
    int q = w(composite_table::rebar_start_point).integer(g, i);
    double o = w(composite_table::rebar_change_offset).real(g, i) * 0.001;
    // A negative offset moves the start back over whole panels.
    while (o < -1e-6 && q > first) {
      q -= 1;
      o += station(g, q + 1) - station(g, q);
    }
    if (p > q) {
      r = i;
      break;
    }
    if (p == q) {
      r = o > d ? i - 1 : i;
      break;
    }
  }
  return r < 1 ? 1 : r;
}

struct SlabPoint {
  double thickness, haunch, angle, full_left, full_right;
  double e1_left, e1_right, e2_left, e2_right;  // effective widths, first and second value
  double change_m;                              // signed change position past the point
};

SlabPoint slab_point(std::int32_t g, std::int32_t p, std::int32_t w) {
  auto& a = areas().work_array_area;
  SlabPoint s{};
  s.thickness = a(composite_table::slab_height).real(g, p, w);
  s.haunch = a(composite_table::haunch_height).real(g, p, w);
  s.angle = a(composite_table::slab_slope).real(g, p, w);
  const double al = a(composite_table::left_width_a).real(g, p, w), ar = a(composite_table::right_width_a).real(g, p, w);
  s.full_left = a(composite_table::left_width_b).real(g, p, w) + al + s.haunch;
  s.full_right = a(composite_table::right_width_b).real(g, p, w) + ar + s.haunch;
  s.e1_left = std::fabs(a(composite_table::left_lambda).real(g, p, w, 1)) + al + s.haunch;
  s.e2_left = std::fabs(a(composite_table::left_lambda).real(g, p, w, 2)) + al + s.haunch;
  s.e1_right = std::fabs(a(composite_table::right_lambda).real(g, p, w, 1)) + ar + s.haunch;
  s.e2_right = std::fabs(a(composite_table::right_lambda).real(g, p, w, 2)) + ar + s.haunch;
  s.change_m = a(composite_table::width_change_position).real(g, p) * 0.001;
  return s;
}

// Effective width at station x on the polygon whose breakpoint at girder point m lies at m
// itself (first width) or, with a change position, at m + c(m) (second width); constant beyond
// the girder's end breakpoints.
double effective_width_at(std::int32_t g, std::int32_t p, std::int32_t w, double x, bool left) {
  const int first = composite::first_point(g), last = composite::last_point(g);
  std::vector<double> at, width;
  for (int m = std::max(first, p - 1); m <= std::min(last, p + 2); ++m) {
    const SlabPoint s = slab_point(g, m, w);
    const bool shifted = std::fabs(s.change_m) >= 1e-6;
    at.push_back(station(g, m) + (shifted ? s.change_m : 0.0));
    width.push_back(shifted ? (left ? s.e2_left : s.e2_right) : (left ? s.e1_left : s.e1_right));
  }
  if (x <= at.front()) return width.front();
  for (std::size_t i = 0; i + 1 < at.size(); ++i) {
    if (x > at[i + 1]) continue;
    const double span = at[i + 1] - at[i];
    if (span <= 1e-6) return width[i + 1];
    return width[i] + (width[i + 1] - width[i]) * (x - at[i]) / span;
  }
  return width.back();
}

double cubic_at(const Array5<double>& c, std::int32_t g, std::int32_t p, double x) {
  return c.at(g, p, 4, 1, 1) + x * (c.at(g, p, 4, 1, 2) + x * (c.at(g, p, 4, 1, 3) + x * c.at(g, p, 4, 1, 4)));
}

}  // namespace

void sect_composite_kernel_entry(std::int32_t position_kind, std::int32_t girder, std::int32_t section,
                                 std::int32_t slot, std::int32_t web, std::int32_t joint, std::int32_t& point,
                                 std::int32_t entry, double& distance_m, SlabAtPosition& slab) {
  const std::int32_t g = girder;
  locate(position_kind, g, section, slot, web, joint, point, entry, distance_m);
  const std::int32_t p = point;
  const double d = distance_m;
  auto& a = areas().work_array_area;
  slab.rebar_range = rebar_range_at(g, p, d);
  const int r = slab.rebar_range;
  slab.upper_bar_count = std::abs(a(composite_table::rebar_upper_count).integer(g, r));
  slab.lower_bar_count = std::abs(a(composite_table::rebar_lower_count).integer(g, r));
  slab.upper_bar_diameter_m = a(composite_table::rebar_upper_diameter).real(g, r) * 0.001;
  slab.lower_bar_diameter_m = a(composite_table::rebar_lower_diameter).real(g, r) * 0.001;
  slab.upper_cover_m = a(composite_table::rebar_upper_cover).real(g, r) * 0.001;
  slab.lower_cover_m = a(composite_table::rebar_lower_cover).real(g, r) * 0.001;
  slab.upper_pitch_m = a(composite_table::rebar_upper_spacing).real(g, r) * 0.001;
  slab.lower_pitch_m = a(composite_table::rebar_lower_spacing).real(g, r) * 0.001;

  const SlabPoint here = slab_point(g, p, web);
  if (p >= composite::last_point(g)) {
    slab.slab_thickness_mm = here.thickness;
    slab.haunch_mm = here.haunch;
    slab.slab_angle_deg = here.angle;
    slab.full_width_left_mm = here.full_left;
    slab.full_width_right_mm = here.full_right;
    slab.effective_width_left_mm = here.e1_left;
    slab.effective_width_right_mm = here.e1_right;
    return;
  }
  const SlabPoint next = slab_point(g, p + 1, web);
  // Two points at one station: the values of the point itself.
  const double f = composite::panel_factor(d, station(g, p + 1) - station(g, p));
  slab.slab_thickness_mm = math_lerp(here.thickness, next.thickness, f);
  slab.haunch_mm = math_lerp(here.haunch, next.haunch, f);
  slab.slab_angle_deg = math_lerp(here.angle, next.angle, f);
  slab.full_width_left_mm = math_lerp(here.full_left, next.full_left, f);
  slab.full_width_right_mm = math_lerp(here.full_right, next.full_right, f);
  const double x = station(g, p) + d;
  slab.effective_width_left_mm = effective_width_at(g, p, web, x, true);
  slab.effective_width_right_mm = effective_width_at(g, p, web, x, false);
}

void sect_dead_load_moment_entry(std::int32_t position_kind, std::int32_t girder, std::int32_t section,
                                 std::int32_t slot, std::int32_t web, std::int32_t joint, std::int32_t& point,
                                 std::int32_t entry, double& result_knm) {
  const auto& res = areas().section_result_area;
  const auto& m = areas().main_girder_model_area;
  const auto& coeffs = areas().girder_line_spline_area.girder_moment_coeffs;
  const std::int32_t g = girder;
  switch (position_kind) {
    case kind_section_end: result_knm = -res.BoundaryForceTable.at(g, section + slot - 1, 4, 5); return;
    case kind_check_point: result_knm = -res.CheckPointForceTable.at(g, section, 4, 5); return;
    case kind_girder_point: {
      std::array<double, 6> f{};
      const auto& grid = areas().girder_grid_area;
      sec_point_forces_at(f, 4, g, point, composite::first_point(g), composite::last_point(g),
                          grid.main_girder_count, grid.cross_line_count, m.section_force, coeffs);
      result_knm = -f[4];
      return;
    }
    case kind_sub_panel:
      result_knm = -cubic_at(coeffs, g, point, m.stiffener_distance.at(g, point + 1, entry, web) - station(g, point));
      return;
    case kind_joint_side:
      point = m.splice_cross_line.at(g, joint, web);
      result_knm = -cubic_at(coeffs, g, point, m.splice_station.at(g, joint, web) - station(g, point));
      return;
    default: return;
  }
}

}  // namespace kavo::section
