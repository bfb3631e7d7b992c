// The section calculation at one position of a main girder: where the position lies, the
// plates there, the section values and stresses (box-section kernel or, for a plate girder, the
// I-section form on the same check points), and the results stored per position kind.
#include <algorithm>
#include <cmath>
#include <string>

#include "kavo/materials/allowables.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stress_section.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "section_calc_internal.hpp"

namespace kavo::section {

using stress_detail::get;
using stress_detail::IPlates;

namespace {

constexpr double huge_margin = 1e100;

SectionSizingOutcome not_built(const char* routine) { return sizing_stage_not_built(routine); }

SectionSizingOutcome bad_place(const std::string& what) { return {70, "section calculation: " + what}; }

// Writes a value only where the driver allocated the table that far.
template <class T, std::size_t R, class... Idx>
void put(Array<T, R>& a, const T& v, Idx... idx) {
  if (a.allocated() && a.in_bounds({static_cast<long>(idx)...})) a(idx...) = v;
}

bool box_girder_kind(std::int32_t g) {
  return get(areas().main_girder_model_area.girder_section_code, 0, g) == 2;
}

// Plates of the plate girder at the position, and its girder point.
SectionSizingOutcome plate_girder_position(SectionCalcArgs& a, IPlates& p) {
  auto& m = areas().main_girder_model_area;
  auto& rt = areas().section_result_area;
  const std::int32_t g = a.girder, s = a.section;
  auto plate_at = [&](std::int32_t slot) {
    IPlates q;
    q.b_u = get(m.upper_flange_width, 0.0, g, s, slot);
    q.t_u = get(m.upper_flange_thickness, 0.0, g, s, slot);
    q.b_l = get(m.lower_flange_width, 0.0, g, s, slot);
    q.t_l = get(m.lower_flange_thickness, 0.0, g, s, slot);
    q.h_w = get(m.section_web_height, 0.0, g, s, 1, slot);
    q.t_w = get(m.web_plate_thickness, 0.0, g, s, 1, slot);
    return q;
  };
  auto stiffener_plate = [&](std::int32_t j, std::int32_t k, std::int32_t w) {
    IPlates q;
    q.b_u = get(m.stiffener_upper_flange_width, 0.0, g, j, k);
    q.t_u = get(m.stiffener_upper_flange_thickness, 0.0, g, j, k, w);
    q.b_l = get(m.stiffener_lower_flange_width, 0.0, g, j, k);
    q.t_l = get(m.stiffener_lower_flange_thickness, 0.0, g, j, k, w);
    q.h_w = get(m.stiffener_web_height, 0.0, g, j, k, w);
    q.t_w = get(m.stiffener_web_thickness, 0.0, g, j, k, w);
    return q;
  };
  const std::int32_t first = get(m.first_cross_line, 0, g);
  switch (a.kind) {
    case position_section_end:
      if (a.slot != 1 && a.slot != 2) return bad_place("slot " + std::to_string(a.slot) + " of a section end");
      a.point = get(m.section_cross_line, 0, g, s, a.slot);
      p = plate_at(a.slot);
      return {};
    case position_check_point: {
      const std::int32_t j = a.check_point;
      a.distance_m = get(rt.CheckPointDistanceTable, 0.0, g, s, j);
      const double length = get(m.section_station, 0.0, g, s, 1, 2) - get(m.section_station, 0.0, g, s, 1, 1);
      const std::int32_t scope = areas().run_control_area.analysis_mode;
      // The section-only design modes take the plates of the section start.
      const double f = (scope == -11 || scope == -12 || scope == -13) ? 0.0
                                                                        : stress_detail::length_factor(a.distance_m, length);
      const IPlates p1 = plate_at(1), p2 = plate_at(2);
      p.b_u = math_lerp(p1.b_u, p2.b_u, f);
      p.t_u = math_lerp(p1.t_u, p2.t_u, f);
      p.b_l = math_lerp(p1.b_l, p2.b_l, f);
      p.t_l = math_lerp(p1.t_l, p2.t_l, f);
      p.h_w = math_lerp(p1.h_w, p2.h_w, f);
      p.t_w = math_lerp(p1.t_w, p2.t_w, f);
      if (j == 1) {
        put(m.upper_flange_thickness, p.t_u, g, s, 3);
        put(m.lower_flange_thickness, p.t_l, g, s, 3);
        put(m.web_plate_thickness, p.t_w, g, s, 1, 3);
        put(m.web_plate_thickness, math_lerp(get(m.web_plate_thickness, 0.0, g, s, 2, 1),
                                             get(m.web_plate_thickness, 0.0, g, s, 2, 2), f),
            g, s, 2, 3);
        put(m.upper_flange_width, p.b_u, g, s, 3);
        put(m.lower_flange_width, p.b_l, g, s, 3);
        put(m.section_web_height, p.h_w, g, s, 1, 3);
      }
      a.point = get(rt.CheckPointNodeTable, 0, g, s, j);
      return {};
    }
    case position_girder_point:
    case position_girder_point_iy: {
      // A plate girder has one web line: its sizes at the point are those of side 1.
      const std::int32_t pt = a.point;
      const std::int32_t b1 = pt <= first ? 1 : get(m.vstiff_count, 0, g, pt - 1, 1) + 1;
      p = stiffener_plate(pt, b1, 1);
      return {};
    }
    case position_sub_panel: {
      // The sub-panels of the single web; the side only places the results.
      const std::int32_t n = std::max(1, a.sub_panel);
      p = stiffener_plate(a.point + 1, n, 1);
      return {};
    }
    case position_joint_side: {
      const std::int32_t jn = a.joint, e = a.side == 2 ? 2 : 1;
      a.point = get(m.splice_cross_line, 0, g, jn, 1);
      p.b_u = get(m.joint_upper_flange_width, 0.0, g, jn, e);
      p.t_u = get(m.joint_upper_flange_thickness, 0.0, g, jn, e);
      p.b_l = get(m.joint_lower_flange_width, 0.0, g, jn, e);
      p.t_l = get(m.joint_lower_flange_thickness, 0.0, g, jn, e);
      p.h_w = get(m.joint_web_height, 0.0, g, jn, 1, e);
      p.t_w = get(m.joint_web_thickness, 0.0, g, jn, 1, e);
      a.section = get(m.joint_sections, 0, g, jn, 1, e);
      return {};
    }
    default:
      return bad_place("position kind " + std::to_string(a.kind));
  }
}

// Flange allowables at a section end (kind 11).
SectionSizingOutcome allowables_only(SectionCalcArgs& a) {
  auto& m = areas().main_girder_model_area;
  const std::int32_t g = a.girder, s = a.section, k = a.slot;
  if (k != 1 && k != 2) return bad_place("slot " + std::to_string(k) + " of the allowables");
  // A box flange takes its web spacing and the ribs at the station.
  if (box_girder_kind(g)) return stress_detail::box_section_allowables(a);
  a.point = get(m.section_cross_line, 0, g, s, k);
  const int t_u = static_cast<int>(get(m.upper_flange_thickness, 0.0, g, s, k) * 1000 + 0.5);
  const int t_l = static_cast<int>(get(m.lower_flange_thickness, 0.0, g, s, k) * 1000 + 0.5);
  const FixedText<20> ug = get(m.upper_flange_material, FixedText<20>{}, g, s);
  const FixedText<20> lg = get(m.lower_flange_material, FixedText<20>{}, g, s);
  const auto ku = static_cast<std::size_t>(k - 1), kl = static_cast<std::size_t>(k + 2);
  materials::mat_allowable_axial_tension(ug.view(), t_u, a.allowable_tension[ku]);
  materials::mat_allowable_axial_tension(lg.view(), t_l, a.allowable_tension[kl]);
  // A plate girder has no web spacing: the flange between the webs is the plate over its width.
  const double spacing_u = get(m.upper_flange_width, 0.0, g, s, k) * 1000;
  const double spacing_l = get(m.lower_flange_width, 0.0, g, s, k) * 1000;
  if (areas().run_control_area.box_compression_u_flg == "全強"_sj)
    materials::mat_allowable_bending_stress(ug.view(), t_u, a.allowable_compression[ku]);
  else
    materials::mat_allowable_compression_plate(ug.view(), t_u, a.allowable_compression[ku], spacing_u, 1.0);
  materials::mat_allowable_compression_plate(lg.view(), t_l, a.allowable_compression[kl], spacing_l, 1.0);
  return {};
}

double max_of(const Array1<double>& l, std::initializer_list<int> points) {
  double v = -1e300;
  for (int k : points) v = std::max(v, l(k));
  return v;
}

// Section values of one place (state 1, the steel section), m2, m4 and m.
template <class Set, class... Idx>
void put_section_values(Set& set, const BoxSectionResults& r, Idx... idx) {
  put(set.area, r.area_mm2 * 1e-6, idx..., 1);
  put(set.inertia, r.iy_mm4 * 1e-12, idx..., 1);
  put(set.lateral_inertia, r.iz_mm4 * 1e-12, idx..., 1);
  put(set.torsion, r.j_mm4 * 1e-12, idx..., 1);
  put(set.axis, r.delta_z_mm * 0.001, idx..., 1);
}

// The results of the kernel into the arguments and the result set of the position kind.
void store_results(SectionCalcArgs& a, const BoxSectionResults& r, const IPlates& plates, const FixedText<20>& ug,
                   const FixedText<20>& lg) {
  auto& rt = areas().section_result_area;
  const std::int32_t g = a.girder, s = a.section;
  const auto& L1 = r.z_mm;
  const auto& L5 = r.sum_sigma;
  const auto& L6 = r.sum_tau;
  const auto& L7 = r.ratio;
  const auto& L8 = r.sigma_a;
  const auto& L9 = r.tau_a;
  if (a.kind == position_girder_point_iy) {
    a.iy_m4 = r.iy_mm4 * 1e-12;
    const int pts[4] = {2, 9, 6, 13};
    for (int i = 0; i < 4; ++i) a.fibre_m[static_cast<std::size_t>(i)] = L1(pts[i]) * 0.001;
    return;
  }
  auto min_cols = [&](int k0, int k1) {
    double v = 1e300;
    for (int k = k0; k <= k1; ++k) v = std::min({v, L5(k, 1), L5(k, 2)});
    return v;
  };
  a.running_minima[0] = std::min(a.running_minima[0], min_cols(15, 17));
  a.running_minima[1] = std::min(a.running_minima[1], min_cols(18, 20));
  if (L8(15, 1) < a.running_pair[0]) a.running_pair = {L8(15, 1), L8(15, 1)};
  if (L8(18, 1) < a.running_pair[1]) a.running_pair = {L8(18, 1), L8(18, 1)};
  double m1 = max_of(L6, {15, 16, 17}), m2 = max_of(L6, {18, 19, 20});
  const double web_max_left = m1, web_max_right = m2;
  if (a.kind == position_sub_panel) {
    const int pts[4] = {15, 18, 17, 20};
    for (int c = 1; c <= 2; ++c)
      for (int i = 0; i < 4; ++i) a.edge_stresses[static_cast<std::size_t>(4 * (c - 1) + i)] = L5(pts[i], c);
    a.web_shear_maxima = {m1, m2};
    a.iy_m4 = r.iy_mm4 * 1e-12;
    const int fib[4] = {15, 17, 18, 20};
    for (int i = 0; i < 4; ++i) a.fibre_m[static_cast<std::size_t>(i)] = L1(fib[i]) * 0.001;
  }
  if (a.kind == position_section_end || a.kind == position_check_point || a.kind == position_girder_point) {
    m1 = std::max({m1, L6(3), L6(10)});
    m2 = std::max({m2, L6(5), L6(12)});
  }

  // Smallest margin per stress column and flange group; the first point starts the search.
  std::array<std::array<int, 2>, 2> at{};  // [column][group]: point of the margin
  for (int c = 1; c <= 2; ++c)
    for (int grp = 1; grp <= 2; ++grp) {
      const int k0 = grp == 1 ? 1 : 8;
      double best = L8(k0, c) - std::fabs(L5(k0, c));
      int where = k0;
      for (int k = k0 + 1; k < k0 + 7; ++k) {
        const double mg = L8(k, c) - std::fabs(L5(k, c));
        if (mg < best) best = mg, where = k;
      }
      a.min_margins[static_cast<std::size_t>(2 * (c - 1) + grp - 1)] = best;
      at[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(grp - 1)] = where;
    }

  const int fib[4] = {15, 17, 18, 20};
  auto l7_pair = [&](int i, int c) {
    const int other[4] = {3, 10, 5, 12};
    return std::max(L7(fib[i], c), L7(other[i], c));
  };
  // Column-indexed values of a place, both columns at every kind. A check point writes both as
  // well: the governing search takes the smaller margin over both of its columns, so a column
  // left unwritten would be listed as a governing stress of 0.
  auto store_columns = [&](auto&& stress, auto&& allowable, auto&& combined, auto&& aux, auto&& shear,
                           auto&& shear_allowable) {
    for (int c = 1; c <= 2; ++c) {
      for (int grp = 1; grp <= 2; ++grp) {
        const int k = at[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(grp - 1)];
        stress(grp, c, L5(k, c));
        allowable(grp, c, L8(k, c));
      }
      for (int i = 0; i < 4; ++i) {
        stress(3 + i, c, L5(fib[i], c));
        combined(i + 1, c, l7_pair(i, c));
      }
      aux(1, c, m1);
      aux(2, c, m2);
      shear(1, c, web_max_left);
      shear(2, c, web_max_right);
      shear_allowable(1, c, L9(15));
      shear_allowable(2, c, L9(18));
    }
  };

  switch (a.kind) {
    case position_section_end:
    case position_check_point: {
      const std::int32_t slot = a.kind == position_section_end ? a.slot : a.slot + a.check_point - 1;
      auto& set = rt.SectionPointResultSet;
      put_section_values(set, r, g, s, slot);
      for (int i = 0; i < 4; ++i) put(set.steel_edges, L1(fib[i]) * 0.001, g, s, slot, i + 1, 1);
      store_columns([&](int row, int c, double v) { put(rt.PositionSteelStressTable, v, g, s, slot, row, c); },
                    [&](int grp, int c, double v) { put(rt.PositionCaseAllowableTable, v, g, s, slot, grp, c); },
                    [&](int i, int c, double v) { put(rt.PositionCaseCombinedTable, v, g, s, slot, i, c); },
                    [&](int i, int c, double v) { put(rt.PositionCaseAuxTable, v, g, s, slot, i, c); },
                    [&](int w, int c, double v) { put(rt.PositionShearStressTable, v, g, s, slot, w, c); },
                    [&](int w, int c, double v) { put(rt.PositionShearAllowableTable, v, g, s, slot, w, c); });
      if (a.kind == position_section_end) {
        for (int f = 0; f < 2; ++f) {
          put(rt.FlangeMinimumThicknessTable, r.flange_min_thickness_mm[static_cast<std::size_t>(f)], g, s, a.slot, f + 1);
          put(rt.RequiredWebThicknessTable, r.web_min_thickness_mm[static_cast<std::size_t>(f)], g, s, a.slot, f + 1);
        }
      }
      break;
    }
    case position_girder_point: {
      const std::int32_t n = a.point;
      auto& set = rt.GirderPointResultSet;
      put_section_values(set, r, g, n);
      const int pts[4] = {2, 9, 6, 13};
      for (int i = 0; i < 4; ++i) put(set.steel_edges, L1(pts[i]) * 0.001, g, n, 1 + i / 2, 1 + i % 2, 1);
      store_columns([&](int row, int c, double v) { put(rt.NodeSteelStressTable, v, g, n, row, c); },
                    [&](int grp, int c, double v) { put(rt.NodeCaseAllowableTable, v, g, n, grp, c); },
                    [&](int i, int c, double v) { put(rt.NodeCaseCombinedTable, v, g, n, i, c); },
                    [&](int i, int c, double v) { put(rt.NodeCaseAuxTable, v, g, n, i, c); },
                    [&](int w, int c, double v) { put(rt.NodeShearStressTable, v, g, n, w, c); },
                    [&](int w, int c, double v) { put(rt.NodeShearAllowableTable, v, g, n, w, c); });
      break;
    }
    case position_sub_panel: {
      const std::int32_t n = a.point, e = a.side, v = std::max(1, a.sub_panel);
      auto& set = rt.SubPanelResultSet;
      put_section_values(set, r, g, n, e, v);
      for (int i = 0; i < 4; ++i) put(set.steel_edges, L1(fib[i]) * 0.001, g, n, e, v, 1 + i / 2, 1 + i % 2, 1);
      store_columns([&](int row, int c, double x) { put(rt.SubPanelSteelStressTable, x, g, n, e, v, row, c); },
                    [&](int grp, int c, double x) { put(rt.SubPanelCaseAllowableTable, x, g, n, e, v, grp, c); },
                    [&](int i, int c, double x) { put(rt.SubPanelCaseCombinedTable, x, g, n, e, v, i, c); },
                    [&](int i, int c, double x) { put(rt.SubPanelCaseAuxTable, x, g, n, e, v, i, c); },
                    [&](int w, int c, double x) { put(rt.SubPanelShearStressTable, x, g, n, e, v, w, c); },
                    [&](int w, int c, double x) { put(rt.SubPanelShearAllowableTable, x, g, n, e, v, w, c); });
      break;
    }
    case position_joint_side: {
      const std::int32_t jn = a.joint, e = a.side;
      auto& set = rt.JointResultSet;
      put_section_values(set, r, g, jn, e);
      for (int i = 0; i < 4; ++i) put(set.steel_edges, L1(fib[i]) * 0.001, g, jn, e, i + 1, 1);
      // Joint stress record: rows 1-2 the governing flange stresses, 3-6 the web edges, 7-8 the
      // web shear allowables, 9-10 the largest shear over the flange groups, 11 the joint
      // allowable (tension of the flange grade, or the computed one where the splice setting
      // asks for it).
      for (int c = 1; c <= 2; ++c) {
        for (int grp = 1; grp <= 2; ++grp)
          put(rt.JointSteelStressTable, L5(at[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(grp - 1)], c),
              g, jn, e, grp, c);
        for (int i = 0; i < 4; ++i) put(rt.JointSteelStressTable, L5(fib[i], c), g, jn, e, 3 + i, c);
        put(rt.JointSteelStressTable, L9(15), g, jn, e, 7, c);
        put(rt.JointSteelStressTable, L9(18), g, jn, e, 8, c);
        put(rt.JointSteelStressTable, max_of(L6, {1, 2, 3, 4, 5, 6, 7}), g, jn, e, 9, c);
        put(rt.JointSteelStressTable, max_of(L6, {8, 9, 10, 11, 12, 13, 14}), g, jn, e, 10, c);
      }
      // Joint allowables per flange: the tension allowable of its grade and thickness, or the
      // computed governing ones where the splice setting's part for that flange says "計算値".
      const std::string_view setting = areas().splice_condition_area.type_flg_allowable_stress.view();
      const bool computed[2] = {setting.substr(0, 2) == "計"_sj, setting.size() > 7 && setting.substr(7, 2) == "計"_sj};
      const double t_mm[2] = {plates.t_u * 1000, plates.t_l * 1000};
      const FixedText<20>* grade[2] = {&ug, &lg};
      for (int f = 0; f < 2; ++f) {
        double tension = 0;
        materials::mat_allowable_axial_tension(grade[f]->view(), static_cast<int>(t_mm[f] + 0.5), tension);
        for (int i = 0; i < 4; ++i) {
          const int c = 1 + i % 2;
          const double v = computed[f] ? L8(at[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(f)], c) : tension;
          put(rt.JointAllowableTable, v, g, jn, e, 4 * f + i + 1);
        }
      }
      break;
    }
    default:
      break;
  }
}

// A box position: its make-up, the box-section kernel, the results of the position kind.
SectionSizingOutcome box_position(SectionCalcArgs& a) {
  BoxSectionMakeUp mu;
  BoxSectionCheckInputs checks;
  int max_ribs = 0;
  if (SectionSizingOutcome o = stress_detail::box_section_make_up(a, mu, checks, max_ribs); !o.ok()) return o;
  std::array<SectionForces, 2> cases;
  for (std::size_t c = 0; c < 2; ++c) {
    const auto& f = a.forces[c];
    cases[c] = {f[0], f[1], f[2], f[3], f[4], f[5]};
  }
  const auto& rc = areas().run_control_area;
  BoxSectionOptions options;
  options.ignore_axial_force = rc.axial_force_is_not_considered != 0;
  GirderSectionReportSwitches switches;
  if (a.report_unit != 0 && std::find(a.report_switches.begin(), a.report_switches.end(), true) != a.report_switches.end())
    return not_built("rtf_write_girder_section_report (report pages of a box position)");
  BoxSectionResults r;
  const int status = rtf_write_girder_section_report(a.report_unit, a.layout_code, switches, std::max(max_ribs, 5), 20,
                                                     a.grade_name_mode, mu, options, {}, cases, checks, r);
  const std::int32_t g = a.girder, s = std::max(1, a.section);
  if (status == 1) return {1, "girder " + std::to_string(g) + " section " + std::to_string(s) + ": " + r.message};
  if (status != 0) return {status == 5 ? 5 : 70, "box section kernel: " + r.message};
  const IPlates plates{0, mu.upper.thickness_mm * 0.001, 0, mu.lower.thickness_mm * 0.001, 0, 0};
  store_results(a, r, plates, mu.upper.grade, mu.lower.grade);
  if (a.kind != position_girder_point_iy) stress_detail::box_store_rib_minima(g, a.section, r);
  return {};
}

}  // namespace

SectionSizingOutcome sect_calc_section(SectionCalcArgs& a) {
  auto& m = areas().main_girder_model_area;
  if (a.girder < 1 || !m.first_cross_line.allocated() || a.girder > static_cast<std::int32_t>(m.first_cross_line.extent(1)))
    return bad_place("girder " + std::to_string(a.girder));
  if (a.kind == position_allowables) return allowables_only(a);
  if (box_girder_kind(a.girder)) return box_position(a);
  // The section pages of the report are the box kernel's; a plate girder has none yet.
  if (a.report_unit != 0 && std::find(a.report_switches.begin(), a.report_switches.end(), true) != a.report_switches.end())
    return not_built("rtf_write_girder_section_report (plate girder pages)");
  IPlates plates;
  if (SectionSizingOutcome o = plate_girder_position(a, plates); !o.ok()) return o;
  const std::int32_t g = a.girder, s = std::max(1, a.section);
  const FixedText<20> ug = get(m.upper_flange_material, FixedText<20>{}, g, s);
  const FixedText<20> lg = get(m.lower_flange_material, FixedText<20>{}, g, s);
  const FixedText<20> wg = get(m.web_material, FixedText<20>{}, g, s);
  std::array<SectionForces, 2> cases;
  for (std::size_t c = 0; c < 2; ++c) {
    const auto& f = a.forces[c];
    cases[c] = {f[0], f[1], f[2], f[3], f[4], f[5]};
  }
  const auto& rc = areas().run_control_area;
  // The allowables of the plate-girder sizing at the position's girder point (computed only:
  // a non-positive compressive allowable is reported by the sizing, not here).
  stress_detail::IAllowables al;
  {
    const auto& fd = m.flange_fixed_distance;
    const auto G = static_cast<std::int32_t>(fd.allocated() ? fd.extent(1) : 0);
    const auto C = static_cast<std::int32_t>(fd.allocated() ? fd.extent(2) : 0);
    const std::int32_t last_point = get(m.first_cross_line, 0, g) + get(m.panel_count, 0, g);
    const std::array<std::int32_t, 2> no_limit{0, 0};
    std::array<double, 4> distances{};
    double reference = 0;
    sec_allowable_compression_stress(g, std::max(a.point, get(m.first_cross_line, 1, g)), 0, 0, last_point, no_limit,
                                     no_limit, fd, distances, al.tension, al.compression, al.web_tension, al.tau_a,
                                     reference, G, C, m.first_cross_line, 0, ug.view(), lg.view(), wg.view(), plates.b_u,
                                     plates.t_u, plates.b_l, plates.t_l, plates.h_w, plates.t_w);
  }
  // Horizontal stiffener rows of the web at the position: the larger of the two entries of its
  // sub-panel; at the girder's last point the last sub-panel of the panel before it.
  std::int32_t pt = a.point, sub = std::max(1, a.sub_panel);
  const std::int32_t last = get(m.first_cross_line, 0, g) + get(m.panel_count, 0, g);
  if (pt >= last) {
    pt = last - 1;
    sub = std::max(1, get(m.vstiff_count, 0, g, pt, 1));
  }
  const int rows = std::max(get(m.hstiff_rows, 0, g, pt, sub, 1, 1), get(m.hstiff_rows, 0, g, pt, sub, 1, 2));
  BoxSectionResults r;
  if (stress_detail::i_section_kernel(plates, ug, lg, wg, cases, rc.axial_force_is_not_considered != 0, al,
                                      std::min(rows, 2), rc.yes_consider_bend_stress_ratio != 0 ? 1 : 0, r) != 0)
    return {1, "girder " + std::to_string(g) + " section " + std::to_string(s) + ": " + r.message};
  store_results(a, r, plates, ug, lg);
  return {};
}

SectionSizingOutcome sect_calc_section_quiet(SectionCalcArgs& a) {
  const auto tension = a.allowable_tension;
  const auto compression = a.allowable_compression;
  a.report_unit = 0;
  a.layout_code = 7;
  a.report_switches.fill(false);
  a.kernel_cells = {0, 0};
  SectionSizingOutcome o = sect_calc_section(a);
  a.allowable_tension = tension;
  a.allowable_compression = compression;
  return o;
}

SectionSizingOutcome sect_calc_section_report(SectionCalcArgs& a) {
  a.kernel_cells = {0, 0};
  return sect_calc_section(a);
}

SectionSizingOutcome sect_calc_section_pair(std::int32_t girder, std::int32_t section,
                                            std::array<double, 6>& allowable_tension,
                                            std::array<double, 6>& allowable_compression) {
  SectionCalcArgs a;
  a.kind = position_allowables;
  a.girder = girder;
  a.section = section;
  for (std::int32_t slot = 1; slot <= 2; ++slot) {
    a.slot = slot;
    if (SectionSizingOutcome o = sect_calc_section(a); !o.ok()) return o;
  }
  allowable_tension = a.allowable_tension;
  allowable_compression = a.allowable_compression;
  return {};
}

}  // namespace kavo::section
