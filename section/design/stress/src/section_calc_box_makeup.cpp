// The steel section of a box girder at one position: where the position lies along the girder
// and its two web lines, the plates there, the per-point box dimensions interpolated to it, the
// effective flange widths, the longitudinal ribs and the horizontal stiffener rows of the webs.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/materials/allowables.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/design/stress_section.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/box_geometry.hpp"
#include "section_calc_internal.hpp"

namespace kavo::section::stress_detail {

namespace {

namespace bt = box_table;

// A real of a driver work array, the fallback where it is not allocated that far.
template <class... I>
double wa(int number, double fallback, I... idx) {
  const WorkArray& w = areas().work_array_area(number);
  return in_work_array(w, idx...) ? w.reals[w.offset(idx...)] : fallback;
}

double station(std::int32_t g, std::int32_t p) {
  return get(areas().main_girder_model_area.girder_point_station, 0.0, g, p);
}

// Distance past point p (m) of the transverse line through web-line stations l1, l2.
double line_distance(std::int32_t g, std::int32_t p, double l1, double l2) {
  std::int32_t gg = g, pp = p;
  double at = 0.0;
  girder_station_at(gg, pp, at, l1, l2);
  // Without a line (or in the section-only runs) the position is the point itself.
  return at > 0.0 ? at - station(g, p) : 0.0;
}

struct Place {
  std::int32_t p = 0;
  double d = 0;  // m past p along the girder line
  double t_u = 0, t_l = 0, t_w1 = 0, t_w2 = 0;  // m
};

SectionSizingOutcome bad_place(const std::string& what) { return {70, "section calculation: " + what}; }

SectionSizingOutcome locate(SectionCalcArgs& a, Place& at) {
  auto& m = areas().main_girder_model_area;
  auto& rt = areas().section_result_area;
  const std::int32_t g = a.girder, s = a.section;
  const std::int32_t first = get(m.first_cross_line, 0, g);
  auto sub_plate = [&](const Array4<double>& t, std::int32_t j, std::int32_t k, std::int32_t w) {
    return get(t, 0.0, g, j, k, w);
  };
  switch (a.kind) {
    case position_allowables:
    case position_section_end: {
      const std::int32_t k = a.slot;
      if (k != 1 && k != 2) return bad_place("slot " + std::to_string(k) + " of a section end");
      at.p = get(m.section_cross_line, 0, g, s, k);
      at.d = line_distance(g, at.p, get(m.section_station, -1.0, g, s, 1, k), get(m.section_station, 0.0, g, s, 2, k));
      at.t_u = get(m.upper_flange_thickness, 0.0, g, s, k);
      at.t_l = get(m.lower_flange_thickness, 0.0, g, s, k);
      at.t_w1 = get(m.web_plate_thickness, 0.0, g, s, 1, k);
      at.t_w2 = get(m.web_plate_thickness, 0.0, g, s, 2, k);
      a.point = at.p;
      return {};
    }
    case position_check_point: {
      const std::int32_t j = a.check_point;
      a.distance_m = get(rt.CheckPointDistanceTable, 0.0, g, s, j);
      const std::int32_t p1 = get(m.section_cross_line, 0, g, s, 1), p2 = get(m.section_cross_line, 0, g, s, 2);
      const double x1 = station(g, p1) + line_distance(g, p1, get(m.section_station, -1.0, g, s, 1, 1),
                                                       get(m.section_station, 0.0, g, s, 2, 1));
      const double x2 = station(g, p2) + line_distance(g, p2, get(m.section_station, -1.0, g, s, 1, 2),
                                                       get(m.section_station, 0.0, g, s, 2, 2));
      const std::int32_t scope = areas().run_control_area.analysis_mode;
      const double f = (scope == -11 || scope == -12 || scope == -13) ? 0.0 : length_factor(a.distance_m, x2 - x1);
      auto lerp = [&](const auto& t, auto... i) { return math_lerp(get(t, 0.0, g, s, i..., 1), get(t, 0.0, g, s, i..., 2), f); };
      at.t_u = lerp(m.upper_flange_thickness);
      at.t_l = lerp(m.lower_flange_thickness);
      at.t_w1 = lerp(m.web_plate_thickness, 1);
      at.t_w2 = lerp(m.web_plate_thickness, 2);
      at.p = get(rt.CheckPointNodeTable, 0, g, s, j);
      at.d = x1 + a.distance_m - station(g, at.p);
      a.point = at.p;
      return {};
    }
    case position_girder_point:
    case position_girder_point_iy: {
      at.p = a.point;
      at.d = 0.0;
      const std::int32_t b1 = at.p <= first ? 1 : get(m.vstiff_count, 0, g, at.p - 1, 1) + 1;
      const std::int32_t b2 = at.p <= first ? 1 : get(m.vstiff_count, 0, g, at.p - 1, 2) + 1;
      at.t_u = 0.5 * sub_plate(m.stiffener_upper_flange_thickness, at.p, b1, 1) +
               0.5 * sub_plate(m.stiffener_upper_flange_thickness, at.p, b2, 2);
      at.t_l = 0.5 * sub_plate(m.stiffener_lower_flange_thickness, at.p, b1, 1) +
               0.5 * sub_plate(m.stiffener_lower_flange_thickness, at.p, b2, 2);
      at.t_w1 = sub_plate(m.stiffener_web_thickness, at.p, b1, 1);
      at.t_w2 = sub_plate(m.stiffener_web_thickness, at.p, b2, 2);
      return {};
    }
    case position_sub_panel: {
      at.p = a.point;
      at.d = a.distance_m;
      std::int32_t gg = g, pp = at.p, e = a.side == 2 ? 2 : 1, n = std::max(1, a.sub_panel);
      const std::int32_t other = girder_spline_cut_values(gg, pp, e, n);
      at.t_u = sub_plate(m.stiffener_upper_flange_thickness, at.p + 1, n, e);
      at.t_l = sub_plate(m.stiffener_lower_flange_thickness, at.p + 1, n, e);
      const std::int32_t o = 3 - e;
      const double own = sub_plate(m.stiffener_web_thickness, at.p + 1, n, e);
      const double theirs = other >= 1 ? sub_plate(m.stiffener_web_thickness, at.p + 1, other, o)
                                       : sub_plate(m.stiffener_web_thickness, at.p, get(m.vstiff_count, 0, g, at.p - 1, o) + 1, o);
      at.t_w1 = e == 1 ? own : theirs;
      at.t_w2 = e == 1 ? theirs : own;
      return {};
    }
    case position_joint_side: {
      const std::int32_t jn = a.joint, e = a.side == 2 ? 2 : 1;
      at.p = get(m.splice_cross_line, 0, g, jn, 1);
      at.d = line_distance(g, at.p, get(m.splice_station, -1.0, g, jn, 1), get(m.splice_station, 0.0, g, jn, 2));
      at.t_u = get(m.joint_upper_flange_thickness, 0.0, g, jn, e);
      at.t_l = get(m.joint_lower_flange_thickness, 0.0, g, jn, e);
      at.t_w1 = get(m.joint_web_thickness, 0.0, g, jn, 1, e);
      at.t_w2 = get(m.joint_web_thickness, 0.0, g, jn, 2, e);
      a.section = get(m.joint_sections, 0, g, jn, 1, e);
      a.point = at.p;
      return {};
    }
    default:
      return bad_place("position kind " + std::to_string(a.kind));
  }
}

EffectiveWidthLine width_line(std::int32_t g, std::int32_t f) {
  auto& m = areas().main_girder_model_area;
  EffectiveWidthLine l;
  l.first = get(m.first_cross_line, 0, g);
  l.last = l.first + get(m.panel_count, 0, g);
  l.station = [g](int q) { return station(g, q); };
  l.width = [g, f](int q, int i) { return wa(bt::effective_width, 0.0, g, q, f, i); };
  l.change = [g, f](int q) { return wa(bt::effective_change_pos, 0.0, g, q, f); };
  return l;
}

// The part of web w's thickness (mm) on its outstanding side, from the girder's web reference
// word and distance (mm): "CENTER" half the thickness, "IN" the thickness less the distance,
// any other word the distance. A girder without a word has centred webs, as the box options'
// default reference is.
double web_offset_mm(std::int32_t g, std::int32_t w, double thickness_mm) {
  const auto& m = areas().main_girder_model_area;
  const FixedText<6> code = get(m.web_position_code, FixedText<6>{}, g, w);
  const double distance = get(m.web_position_distance, 0.0, g, w);
  const char c = code.blank() ? 'C' : code.view().front();
  if (c == 'C') return thickness_mm / 2;
  if (c == 'I') return thickness_mm - distance;
  return distance;
}

// The first intermediate check point keeps its plates in slot 3 of the section's tables (m), for
// the listings and drawings: the thicknesses at the point, each web's height between the flanges
// at its own cross levels, and each flange's width over its projections.
void store_first_check_point(std::int32_t g, std::int32_t s, const Place& at, const BoxSectionMakeUp& mu) {
  auto& m = areas().main_girder_model_area;
  auto put = [](auto& t, double v, auto... i) {
    if (t.allocated() && t.in_bounds({static_cast<long>(i)...})) t(i...) = v;
  };
  put(m.upper_flange_thickness, at.t_u, g, s, 3);
  put(m.lower_flange_thickness, at.t_l, g, s, 3);
  put(m.web_plate_thickness, at.t_w1, g, s, 1, 3);
  put(m.web_plate_thickness, at.t_w2, g, s, 2, 3);
  const double inside = (mu.upper_flange_inside_h ? at.t_u : 0.0) + (mu.lower_flange_inside_h ? at.t_l : 0.0);
  put(m.section_web_height, (mu.height_mm - mu.upper.level_left_mm - mu.lower.level_left_mm) * 0.001 - inside, g, s, 1, 3);
  put(m.section_web_height, (mu.height_mm - mu.upper.level_right_mm - mu.lower.level_right_mm) * 0.001 - inside, g, s, 2, 3);
  for (const BoxFlangeMakeUp* f : {&mu.upper, &mu.lower})
    put(f == &mu.upper ? m.upper_flange_width : m.lower_flange_width,
        (f->web_spacing_mm + f->outstand_left_mm + f->outstand_right_mm) * 0.001, g, s, 3);
}

}  // namespace

SectionSizingOutcome box_section_make_up(SectionCalcArgs& a, BoxSectionMakeUp& mu, BoxSectionCheckInputs& checks,
                                         int& max_rib_count) {
  auto& m = areas().main_girder_model_area;
  const auto& rc = areas().run_control_area;
  const std::int32_t g = a.girder;
  Place at;
  if (SectionSizingOutcome o = locate(a, at); !o.ok()) return o;
  const std::int32_t s = std::max(1, a.section);
  const std::int32_t first = get(m.first_cross_line, 0, g), last = first + get(m.panel_count, 0, g);
  if (at.p < first || at.p > last) return bad_place("girder point " + std::to_string(at.p));

  // Per-point box dimensions: at the last point its own, otherwise along the panel.
  const bool at_end = at.p >= last;
  const double span = at_end ? 0.0 : station(g, at.p + 1) - station(g, at.p);
  const double f = at_end ? 0.0 : length_factor(at.d, span);
  const std::int32_t q = at_end ? at.p : at.p + 1;
  auto along = [&](auto&& value) { return math_lerp(value(at.p), value(q), f); };
  const double height_mm = along([&](std::int32_t p) { return get(m.girder_height, 0.0, g, p); }) * 1000;

  mu.height_mm = height_mm;
  mu.upper_flange_inside_h = m.upper_flange_in_height;
  mu.lower_flange_inside_h = m.lower_flange_in_height;
  mu.left_web_thickness_mm = at.t_w1 * 1000;
  mu.right_web_thickness_mm = at.t_w2 * 1000;
  const FixedText<20> wg = get(m.web_material, FixedText<20>{}, g, s);
  mu.left_web_grade = mu.right_web_grade = wg;

  // Longitudinal ribs at the position; the girder's last point is the end of its last panel.
  std::array<double, 2> factors{1.0, 1.0};
  std::int32_t gg = g, pp = at.p, c1 = 0, c2 = 0, mode = 0, side = 0, given = 0;
  double dd = at.d, w1 = 0, w2 = 0;
  if (at_end && at.p > first) {
    pp = at.p - 1;
    dd = station(g, at.p) - station(g, pp);
  }
  std::vector<double> s1, s2;
  girder_rib_layout_at(factors, gg, pp, dd, w1, w2, c1, s1, c2, s2, mode, side, given);

  for (std::int32_t fl = 1; fl <= 2; ++fl) {
    BoxFlangeMakeUp& fm = fl == 1 ? mu.upper : mu.lower;
    fm.thickness_mm = (fl == 1 ? at.t_u : at.t_l) * 1000;
    fm.web_spacing_mm = along([&](std::int32_t p) { return wa(bt::web_spacing, 0.0, g, p, fl); });
    fm.apex_to_left_web_mm = along([&](std::int32_t p) { return wa(bt::left_web_distance, 0.0, g, p, fl); });
    fm.outstand_left_mm = along([&](std::int32_t p) { return wa(bt::flange_projection, 0.0, g, p, 2 * fl - 1); });
    fm.outstand_right_mm = along([&](std::int32_t p) { return wa(bt::flange_projection, 0.0, g, p, 2 * fl); });
    fm.level_left_mm = along([&](std::int32_t p) { return wa(bt::cross_fall_diff, 0.0, g, p, 2 * fl - 1); }) * 1000;
    fm.level_right_mm = along([&](std::int32_t p) { return wa(bt::cross_fall_diff, 0.0, g, p, 2 * fl); }) * 1000;
    const EffectiveWidthLine line = width_line(g, fl);
    fm.effective_width_mm =
        (at_end ? box_last_point_effective_width(line) : box_effective_width_at(line, at.p, at.d)) * 1000;
    fm.grade = get(fl == 1 ? m.upper_flange_material : m.lower_flange_material, FixedText<20>{}, g, s);
    const std::int32_t count = std::max(0, fl == 1 ? c1 : c2);
    const std::vector<double>& sp = fl == 1 ? s1 : s2;
    fm.rib_count = count;
    fm.rib_spacings_mm.resize(static_cast<std::size_t>(count) + 1);
    if (count == 0 || sp.size() < static_cast<std::size_t>(count) + 1) {
      // No layout (or a short one): the plate between the webs, ribs equally spaced.
      for (std::int32_t i = 1; i <= count + 1; ++i) fm.rib_spacings_mm(i) = fm.web_spacing_mm / (count + 1);
    } else {
      for (std::int32_t i = 1; i <= count + 1; ++i) fm.rib_spacings_mm(i) = sp[static_cast<std::size_t>(i - 1)];
    }
    // Rib sizes of the section: height, thickness, bulb or U-rib height, U-rib width.
    fm.rib_dims_mm = {wa(bt::long_rib_size, 0.0, g, s, fl, 1), wa(bt::long_rib_size, 0.0, g, s, fl, 3),
                      wa(bt::long_rib_size, 0.0, g, s, fl, 2), std::fabs(wa(bt::long_rib_size, 0.0, g, s, fl, 4))};
    max_rib_count = std::max(max_rib_count, count);
  }
  // Between the points the level curves give the height; the ribs are sized at the position.
  box_levels_from_curves(a, at.p, at.d, mu);
  if (a.kind == position_check_point && a.check_point == 1) store_first_check_point(g, s, at, mu);
  box_section_ribs(a, at.p, at.d, mu);

  // Horizontal stiffener rows of each web: the larger entry of its sub-panel.
  std::int32_t rp = at.p, sub = std::max(1, a.sub_panel);
  for (int w = 1; w <= 2; ++w) {
    std::int32_t pw = rp, sw = sub;
    if (pw >= last) {
      pw = last - 1;
      sw = std::max(1, get(m.vstiff_count, 0, g, pw, w));
    }
    checks.web_stiffener_rows[static_cast<std::size_t>(w - 1)] =
        std::min(2, std::max(get(m.hstiff_rows, 0, g, pw, sw, w, 1), get(m.hstiff_rows, 0, g, pw, sw, w, 2)));
  }
  checks.web_offsets_mm = {web_offset_mm(g, 1, mu.left_web_thickness_mm), web_offset_mm(g, 2, mu.right_web_thickness_mm)};
  checks.full_strength_marker = rc.box_compression_u_flg;
  checks.largest_rib_spacing = rc.bi_max_instead_of_b_over_n > 0;
  checks.web_ratio_option_flags = rc.yes_consider_bend_stress_ratio != 0 ? 1 : 0;
  const int points = 20 + 4 * std::max(max_rib_count, 1);
  checks.point_enabled.resize(static_cast<std::size_t>(points));
  checks.point_enabled.fill(true);
  return {};
}

SectionSizingOutcome box_section_allowables(SectionCalcArgs& a) {
  BoxSectionMakeUp mu;
  BoxSectionCheckInputs checks;
  int max_ribs = 0;
  if (SectionSizingOutcome o = box_section_make_up(a, mu, checks, max_ribs); !o.ok()) return o;
  const std::size_t k = static_cast<std::size_t>(a.slot - 1);
  const bool largest = areas().run_control_area.bi_max_instead_of_b_over_n > 0;
  for (int fl = 1; fl <= 2; ++fl) {
    const BoxFlangeMakeUp& fm = fl == 1 ? mu.upper : mu.lower;
    const std::size_t e = fl == 1 ? k : k + 3;
    const int t = static_cast<int>(fm.thickness_mm + 0.5);
    materials::mat_allowable_axial_tension(fm.grade.view(), t, a.allowable_tension[e]);
    if (fl == 1 && areas().run_control_area.box_compression_u_flg == "全強"_sj) {
      materials::mat_allowable_bending_stress(fm.grade.view(), t, a.allowable_compression[e]);
    } else if (fm.rib_count <= 0) {
      materials::mat_allowable_compression_plate(fm.grade.view(), t, a.allowable_compression[e], fm.web_spacing_mm, 1.0);
    } else {
      // With ribs the rule divides the total width by the panel count: the largest spacing times
      // the count where the option asks for it, otherwise the web spacing.
      double widest = 0.0;
      for (std::size_t i = 1; i <= fm.rib_spacings_mm.size(); ++i) widest = std::max(widest, fm.rib_spacings_mm(i));
      const int n = fm.rib_count + 1;
      const double total = largest ? n * widest : fm.web_spacing_mm;
      materials::mat_allowable_stiffened_plate(fm.grade.view(), t, a.allowable_compression[e], total, n, 1.0);
    }
  }
  return {};
}

}  // namespace kavo::section::stress_detail
