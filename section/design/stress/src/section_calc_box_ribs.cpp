// Two steps of the box make-up that need more than the per-point tables: the girder height and
// the flange cross levels from the level curves between the points, and the ribs of the
// compressed flanges designed at the position (stiffened compression plates of the road-bridge
// design code), with the running minimum of the stress-gradient coefficient those rules use.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/curve_splines.hpp"
#include "kavo/section/design/stress_section.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/box_geometry.hpp"
#include "kavo/section/input/box_stiffened_flanges.hpp"
#include "section_calc_internal.hpp"

namespace kavo::section::stress_detail {

namespace {

namespace bt = box_table;

template <class... I>
double rib_size(I... idx) {
  const WorkArray& w = areas().work_array_area(bt::long_rib_size);
  return in_work_array(w, idx...) ? w.reals[w.offset(idx...)] : 0.0;
}

// The longitudinal-rib sizes of a section as the make-up hands them on: height, thickness,
// bulb or U-rib height, U-rib width (a magnitude).
std::array<double, 4> make_up_rib_dims(std::int32_t g, std::int32_t s, std::int32_t f) {
  return {rib_size(g, s, f, 1), rib_size(g, s, f, 3), rib_size(g, s, f, 2), std::fabs(rib_size(g, s, f, 4))};
}

double web_station(std::int32_t g, std::int32_t p, std::int32_t w) {
  return get(areas().main_girder_model_area.web_point_station, 0.0, g, p, w);
}

// The level curves exist for the panel of p (the curve build ran for this girder).
bool curves_cover(std::int32_t g, std::int32_t p) {
  const auto& s = areas().girder_line_spline_area;
  const bool box = get(areas().main_girder_model_area.girder_section_code, 0, g) == 2;
  const long panel = p + 1;
  if (!s.girder_line_coeffs.allocated() || !s.girder_line_coeffs.in_bounds({g, panel, 4, 4})) return false;
  return !box || (s.box_line_coeffs.allocated() && s.box_line_coeffs.in_bounds({g, panel, 4, 4, 4}));
}

double level(std::int32_t g, std::int32_t p, std::int32_t line, std::int32_t variant, double c) {
  std::int32_t gg = g, q = p, r = line, kind = variant;
  double at = c, value = 0.0;
  girder_eval_spline(gg, q, r, kind, at, value);
  return value;
}

// The mean magnitude of a pair, each keeping its own sign (0 counts as positive).
void mean_magnitude(double& x, double& y) {
  const double m = (std::fabs(x) + std::fabs(y)) / 2;
  x = x >= 0 ? m : -m;
  y = y >= 0 ? m : -m;
}

}  // namespace

void box_web_line_distances(const SectionCalcArgs& a, std::int32_t p, double d, double& d1, double& d2) {
  const auto& m = areas().main_girder_model_area;
  const std::int32_t g = a.girder;
  d1 = d2 = d;
  switch (a.kind) {
    case position_section_end:
    case position_allowables: {
      // The section's boundary line gives its own station on each web line.
      const std::int32_t s = a.section, k = a.slot;
      d1 = get(m.section_station, 0.0, g, s, 1, k) - web_station(g, p, 1);
      d2 = get(m.section_station, 0.0, g, s, 2, k) - web_station(g, p, 2);
      return;
    }
    case position_joint_side:
      d1 = get(m.splice_station, 0.0, g, a.joint, 1) - web_station(g, p, 1);
      d2 = get(m.splice_station, 0.0, g, a.joint, 2) - web_station(g, p, 2);
      return;
    case position_check_point:
    case position_sub_panel:
      // The normal to the girder line at the position, cut with each web line.
      for (std::int32_t w = 1; w <= 2; ++w) {
        std::int32_t ww = w, gg = g, pp = p, code = 0;
        double s = d, out = d;
        girder_spline_line_cut(ww, gg, pp, s, out, code);
        (w == 1 ? d1 : d2) = out;
      }
      return;
    default:
      return;  // a girder point: no distance past it
  }
}

void box_levels_from_curves(const SectionCalcArgs& a, std::int32_t p, double d, BoxSectionMakeUp& mu) {
  if (areas().run_control_area.yes_draw_z_dir_curve == 0 || std::fabs(d) <= 0.001) return;
  const std::int32_t g = a.girder;
  if (!curves_cover(g, p)) return;
  double d1 = d, d2 = d;
  box_web_line_distances(a, p, d, d1, d2);
  const double q11 = level(g, p, 1, 1, d1), q12 = level(g, p, 1, 2, d1);
  const double q21 = level(g, p, 2, 1, d2), q22 = level(g, p, 2, 2, d2);
  const double q31 = level(g, p, 3, 1, d), q32 = level(g, p, 3, 2, d);
  const double height = (q31 - q32) * 1000;
  // Curves that were never built (all zero) or cross over give no girder: keep the points' line.
  if (!(height > 0.0) || !std::isfinite(height)) return;
  mu.height_mm = height;

  double ua = (q31 - q11) * 1000, ub = (q31 - q21) * 1000;
  bool antisymmetric = false;
  double upper_mean = 0.0;
  if (std::fabs(ua + ub) <= 0.2) {
    mean_magnitude(ua, ub);
    antisymmetric = true;
    upper_mean = std::fabs(ua);
  }
  // The curves replace the input cross levels only where both agree with them within 10 mm.
  BoxFlangeMakeUp& up = mu.upper;
  if (std::fabs(up.level_left_mm - ua) < 10 && std::fabs(up.level_right_mm - ub) < 10) {
    up.level_left_mm = ua;
    up.level_right_mm = ub;
  }
  double lc = (q32 - q12) * 1000, le = (q32 - q22) * 1000;
  if (std::fabs(lc) < 0.2) lc = 0.0;
  if (std::fabs(le) < 0.2) le = 0.0;
  if (antisymmetric && upper_mean <= 0.2) mean_magnitude(lc, le);
  BoxFlangeMakeUp& lo = mu.lower;
  if ((std::fabs(lo.level_left_mm) > 0.1 || std::fabs(lo.level_right_mm) > 0.1) &&
      std::fabs(lo.level_left_mm - lc) < 10 && std::fabs(lo.level_right_mm - le) < 10) {
    lo.level_left_mm = lc;
    lo.level_right_mm = le;
  }
}

std::array<bool, 2> box_size_flange_ribs(std::int32_t g, std::int32_t s, std::int32_t p, double d,
                                         const std::array<BoxRibFlange, 2>& flanges) {
  const auto& rc = areas().run_control_area;
  const auto& minima = areas().section_result_area.SectionRibMinimumTable;
  std::array<bool, 2> stiffened{false, false};
  for (std::int32_t f = 1; f <= 2; ++f) {
    const BoxRibFlange& in = flanges[static_cast<std::size_t>(f - 1)];
    std::int32_t ff = f, gg = g, pp = p, compressed = 0, start_rib = 0, end_rib = 0, start_point = 0, end_point = 0;
    double at = d;
    SubPanel record{};
    girder_subpanel_stiffener_values(ff, gg, pp, at, record, compressed, start_rib, end_rib, start_point, end_point);
    // A compressed flange without longitudinal ribs is a plate between the webs: nothing to size.
    if (compressed != -1 || in.rib_count <= 0) continue;
    stiffened[static_cast<std::size_t>(f - 1)] = true;
    // The smallest stress-gradient coefficient found so far at the section's places; before any
    // (1e100) the uniform compression's 1, which asks the most of the ribs.
    double coefficient = get(minima, 1e100, g, s, f);
    if (!(coefficient > 0.0) || coefficient >= 1e99) coefficient = 1.0;
    const std::string_view grade = in.grade.trimmed();
    std::int32_t ss = s, length = static_cast<std::int32_t>(grade.size()), ribs = in.rib_count;
    double b = in.web_spacing_mm, alt = in.largest_spacing_mm, t = in.thickness_mm;
    box_flange_rib_design(coefficient, gg, ss, ff, grade, length, record, start_rib, start_point, end_rib,
                          end_point, b, alt, t, ribs);
  }

  // Both flanges of a section carry ribs of one size: the compressed flange's, or of two
  // compressed flanges the one with the higher rib.
  WorkArray& sizes = areas().work_array_area(bt::long_rib_size);
  if (rc.l_rib_dimensions_automatic != 0 && (stiffened[0] || stiffened[1]) && in_work_array(sizes, g, s, 2, 4)) {
    std::int32_t from = stiffened[0] ? 1 : 2;
    if (stiffened[0] && stiffened[1] && rib_size(g, s, 2, 1) > rib_size(g, s, 1, 1)) from = 2;
    const std::int32_t to = 3 - from;
    for (std::int32_t i = 1; i <= 4; ++i) sizes.reals[sizes.offset(g, s, to, i)] = sizes.reals[sizes.offset(g, s, from, i)];
  }

  // The transverse ribs of a flange that is not stiffened still take their least sizes.
  if (rc.automatic_cross_rib > 0) {
    for (std::int32_t f = 1; f <= 2; ++f) {
      if (stiffened[static_cast<std::size_t>(f - 1)]) continue;
      std::int32_t ff = f, gg = g, pp = p, ss = s, compressed = 0, start_rib = 0, end_rib = 0, start_point = 0,
                   end_point = 0;
      double at = d;
      SubPanel record{};
      girder_subpanel_stiffener_values(ff, gg, pp, at, record, compressed, start_rib, end_rib, start_point, end_point);
      box_transverse_rib_min_sizes(gg, ss, ff, start_rib, start_point, end_rib, end_point);
    }
  }
  return stiffened;
}

void box_section_ribs(const SectionCalcArgs& a, std::int32_t p, double d, BoxSectionMakeUp& mu) {
  const auto& m = areas().main_girder_model_area;
  const std::int32_t g = a.girder, s = std::max(1, a.section);
  if (!in_work_array(areas().work_array_area(bt::long_rib_size), g, s, 2, 4)) return;
  // The rib layout as designed: at a rib change the side with more ribs.
  const std::int32_t first = get(m.first_cross_line, 0, g), last = first + get(m.panel_count, 0, g);
  std::int32_t gg = g, pp = p, c1 = 0, c2 = 0, mode = -1, side = 0, given = 0;
  double dd = d, w1 = 0, w2 = 0;
  if (p >= last && p > first) {
    pp = p - 1;
    dd = get(m.girder_point_station, 0.0, g, p) - get(m.girder_point_station, 0.0, g, pp);
  }
  std::array<double, 2> factors{1.0, 1.0};
  std::vector<double> s1, s2;
  girder_rib_layout_at(factors, gg, pp, dd, w1, w2, c1, s1, c2, s2, mode, side, given);
  std::array<BoxRibFlange, 2> flanges;
  for (std::int32_t f = 1; f <= 2; ++f) {
    const BoxFlangeMakeUp& fm = f == 1 ? mu.upper : mu.lower;
    BoxRibFlange& in = flanges[static_cast<std::size_t>(f - 1)];
    const std::vector<double>& sp = f == 1 ? s1 : s2;
    in.grade = fm.grade;
    in.web_spacing_mm = fm.web_spacing_mm;
    in.thickness_mm = fm.thickness_mm;
    in.rib_count = std::max(0, f == 1 ? c1 : c2);
    // The largest spacing of the list (0 for an empty one); its panels are count + 1.
    const std::size_t n = std::min(sp.size(), static_cast<std::size_t>(in.rib_count) + 1);
    for (std::size_t i = 0; i < n; ++i) in.largest_spacing_mm = std::max(in.largest_spacing_mm, sp[i]);
  }
  box_size_flange_ribs(g, s, p, d, flanges);
  mu.upper.rib_dims_mm = make_up_rib_dims(g, s, 1);
  mu.lower.rib_dims_mm = make_up_rib_dims(g, s, 2);
}

void box_store_rib_minima(std::int32_t g, std::int32_t s, const BoxSectionResults& r) {
  auto& minima = areas().section_result_area.SectionRibMinimumTable;
  for (std::int32_t f = 1; f <= 2; ++f) {
    if (!minima.allocated() || !minima.in_bounds({g, s, f})) continue;
    const auto& pair = r.f[static_cast<std::size_t>(f - 1)];
    minima(g, s, f) = std::min({minima(g, s, f), pair[0], pair[1]});
  }
}

}  // namespace kavo::section::stress_detail
