// Web stage of the box-girder plate design, for each of the two webs: horizontal stiffener rows
// from the depth-to-thickness ratio, web panel buckling at the section places and at every
// vertical-stiffener sub-panel (the section calculation at the sub-panel position), the check
// text of the worst panel, and the least web thickness for the rows at the section ends.
#include <algorithm>
#include <cmath>

#include "box_design_webs.hpp"
#include "kavo/cp932.hpp"
#include "kavo/materials/proportions.hpp"
#include "kavo/section/design/sizing_helpers.hpp"

namespace kavo::section::stress_detail {

using sizing_detail::get0;
using sizing_detail::geti;
using sizing_detail::put;

namespace {

struct Part {
  int p = 0, k = 0;  // part k of the panel after node p
};

int mm_of(double t_m) { return static_cast<int>(t_m * 1000 + 0.01); }

int most_rows(int mode) { return (mode == 1 || mode == 10) ? 1 : 2; }

int stiffeners(const SizingLoop& L, int p, int w) { return geti(L.m.vstiff_count, L.g, p, w); }

int rows_at(const SizingLoop& L, Part x, int w, int edge) { return geti(L.m.hstiff_rows, L.g, x.p, x.k, w, edge); }

void raise_rows(SizingLoop& L, Part x, int w, int edge, int rows) {
  if (rows_at(L, x, w, edge) < rows) put(L.m.hstiff_rows, rows, L.g, x.p, x.k, w, edge);
}

// The sub-panels of the section on web w; check_bounds leaves the boundary sub-panel to the
// next section.
std::vector<Part> parts_of(const SizingLoop& L, int w, bool check_bounds) {
  std::vector<Part> out;
  const bool last_section = L.s == L.section_count;
  const int last_panel = L.end_node == L.last_node ? L.end_node - 1 : L.end_node;
  for (int p = L.start_node; p <= last_panel; ++p) {
    const int n = stiffeners(L, p, w);
    int k0 = 1, k1 = n + 1;
    if (p == L.start_node && L.s > 1) k0 = geti(L.m.section_vstiff_no, L.g, L.s, w) + 1;
    if (p == last_panel) {
      if (last_section) {
        k1 = n + 1;
      } else {
        if (get0(L.m.section_offset, L.g, L.s + 1, w) < 0.001) continue;
        k1 = geti(L.m.section_vstiff_no, L.g, L.s + 1, w) + (check_bounds ? 0 : 1);
      }
    }
    for (int k = std::max(k0, 1); k <= k1; ++k) out.push_back({p, k});
  }
  return out;
}

Part following(const SizingLoop& L, Part x, int w) {
  if (x.k <= stiffeners(L, x.p, w)) return {x.p, x.k + 1};
  return {x.p + 1, 1};
}

double cubic(const Array5<double>& c, int g, int p, int record, double x) {
  auto k = [&](int i) { return get0(c, g, p, record, 1, i); };
  return k(1) + x * (k(2) + x * (k(3) + x * k(4)));
}

double panel_length(const SizingLoop& L, int p) { return L.node_station(p + 1) - L.node_station(p); }

double part_end(const SizingLoop& L, Part x, int w) {
  double d = 0;
  for (int i = 1; i <= x.k; ++i) d += get0(L.m.vstiff_spacing, L.g, x.p, i, w);
  return std::min(d, panel_length(L, x.p) - 1e-6);
}

// Web height and thickness at the end of a part: the section's own at its end, else the sizes
// at the stiffener.
std::pair<double, double> web_at_end(const SizingLoop& L, Part x, int w, bool section_end) {
  if (section_end) return {get0(L.m.section_web_height, L.g, L.s, w, 2), get0(L.m.web_plate_thickness, L.g, L.s, w, 2)};
  return {get0(L.m.stiffener_web_height, L.g, x.p + 1, x.k, w), get0(L.m.stiffener_web_thickness, L.g, x.p + 1, x.k, w)};
}

std::int32_t required_mm(const BoxPass& P, int w, double h, int rows) {
  const SizingLoop& L = P.L;
  std::int32_t need = 0;
  double compression = std::max(0.0, -P.web_minima[static_cast<std::size_t>(w - 1)]), limit = 0;
  const double tension = P.web_allowable[static_cast<std::size_t>(w - 1)] < 1e99 ? P.web_allowable[static_cast<std::size_t>(w - 1)] : 0.0;
  const FixedText<20> grade = L.m.web_material.in_bounds({L.g, L.s}) ? L.m.web_material(L.g, L.s) : FixedText<20>{};
  materials::mat_web_depth_ratio_limit(L.rc.yes_consider_bend_stress_ratio != 0 ? 1 : 0, need, grade.view(), h,
                                       tension, compression, rows, limit);
  return need;
}

// 11. Rows of every sub-panel of web w from its depth-to-thickness ratio.
void size_rows(BoxPass& P, int w) {
  SizingLoop& L = P.L;
  const int mode = L.rc.max_h_stiff_number;
  const std::vector<Part> parts = parts_of(L, w, false);
  const bool last_section = L.s == L.section_count;
  std::pair<double, double> start{get0(L.m.section_web_height, L.g, L.s, w, 1), get0(L.m.web_plate_thickness, L.g, L.s, w, 1)};
  const auto& coeffs = L.a.girder_line_spline_area.girder_moment_coeffs;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Part x = parts[i];
    const auto end = web_at_end(L, x, w, i + 1 == parts.size());
    const double h = std::max(start.first, end.first);
    const int t = mm_of(std::min(start.second, end.second));
    start = end;
    int rows = mode == 2 ? 2 : (mode == 10 || mode == 120) ? 0 : 1;
    while (t < required_mm(P, w, h, rows) && rows < most_rows(mode)) ++rows;
    const double d = part_end(L, x, w);
    const double m1 = -cubic(coeffs, L.g, x.p, 1, d), m2 = -cubic(coeffs, L.g, x.p, 2, d);
    const bool upper = !(m1 < 1e-6 && m2 < 1e-6), lower = !(m1 > -1e-6 && m2 > -1e-6);
    const Part next = following(L, x, w);
    const bool carry = i + 1 == parts.size() && !last_section && next.p < L.last_node;
    for (int e = 1; e <= 2; ++e) {
      if (!(e == 1 ? upper : lower)) continue;
      raise_rows(L, x, w, e, rows);
      if (carry) raise_rows(L, next, w, e, rows_at(L, x, w, e));
    }
  }
}

struct Worst {
  double v = 0;
  int place = -3, node = 0, stiffener = 0;
  bool side = false;
};

enum class Mend { done, restart, stop };

// 12c: one more row where the mode allows, then the webs thickened ("補剛材").
Mend mend(BoxPass& P, int w, double& v, int rows, const std::function<double(int)>& ratio,
          const std::function<void(int)>& set_rows) {
  SizingLoop& L = P.L;
  if (!(v > 1)) return Mend::done;
  const int mode = L.rc.max_h_stiff_number;
  if (L.automatic_rows() && !(mode == 0 && rows == 0) && rows < most_rows(mode) && mode != 0) {
    set_rows(rows + 1);
    v = ratio(rows + 1);
  }
  if (v > 1 && L.automatic_section() && P.thicken_webs(w, "補剛材"_sj)) {
    ++L.step;
    return Mend::restart;
  }
  return Mend::done;
}

}  // namespace

WebStage box_web_stage(BoxPass& P) {
  SizingLoop& L = P.L;
  auto& m = L.m;
  auto& r = L.r;
  const int g = L.g, s = L.s;
  const bool last_section = s == L.section_count;
  const int last_panel = L.end_node == L.last_node ? L.end_node - 1 : L.end_node;
  const auto& coeffs = L.a.girder_line_spline_area.girder_moment_coeffs;
  const auto& F = m.section_force;
  // 11.
  if (L.automatic_rows() && L.rc.max_h_stiff_number != 0) {
    for (int w = 1; w <= 2; ++w) size_rows(P, w);
    L.refresh_plate_tables();
  }
  for (int w = 1; w <= 2; ++w) {
    Worst worst;
    // 12a. The section places.
    for (int pos = 1; pos <= 3; ++pos) {
      Part x;
      if (pos == 1) {
        x = {L.start_node, geti(m.section_vstiff_no, g, s, w) + 1};
      } else if (pos == 2) {
        x = last_section ? Part{last_panel, stiffeners(L, last_panel, w) + 1}
                         : Part{last_panel, geti(m.section_vstiff_no, g, s + 1, w) + 1};
      } else {
        const int node = geti(r.CheckPointNodeTable, g, s, 1);
        if (node == 0) continue;
        double rest = get0(L.a.girder_line_spline_area.girder_moment_peaks, g, node, 1, 1);
        int k = 1;
        for (; k < stiffeners(L, node, w) + 1; ++k) {
          rest -= get0(m.vstiff_spacing, g, node, k, w);
          if (rest < 0) break;
        }
        x = {node, k};
      }
      const double h = get0(m.section_web_height, g, s, w, pos), t = get0(m.web_plate_thickness, g, s, w, pos);
      for (int e = 1; e <= 2; ++e) {
        const int panel = pos == 3 ? x.p : (e == 1 ? L.start_node : last_panel);
        if (sec_panel_member_value(g, panel) > 99) continue;
        const int row = 2 * w + e;  // 3, 4 the edges of web 1; 5, 6 of web 2
        const double sigma = std::min(get0(r.PositionSteelStressTable, g, s, pos, row, 1),
                                      get0(r.PositionSteelStressTable, g, s, pos, row, 2));
        if (sigma > 1) continue;
        const double tau = std::max(std::fabs(get0(r.PositionShearStressTable, g, s, pos, w, 1)),
                                    std::fabs(get0(r.PositionShearStressTable, g, s, pos, w, 2)));
        const int rows = std::max(rows_at(L, x, w, 1), rows_at(L, x, w, 2));
        double length = 0;
        sec_sum_joined_segments(g, x.p, x.k - 1, w, length);
        auto ratio = [&](int n) {
          double v = 0;
          materials::mat_web_panel_buckling_ratio(v, length, h, t, sigma, tau, n);
          return v;
        };
        double v = ratio(rows);
        if (mend(P, w, v, rows, ratio, [&](int n) { put(m.hstiff_rows, n, g, x.p, x.k, w, e); }) == Mend::restart)
          return WebStage::restart_outer;
        put(r.SectionPanelCheckTable, std::max(get0(r.SectionPanelCheckTable, g, s, pos, w), v), g, s, pos, w);
        if (v > worst.v) worst = {v, -pos, 0, 0, false};
      }
    }
    // 12b. The sub-panels: the section calculation at the end of each.
    for (const Part x : parts_of(L, w, true)) {
      if (sec_panel_member_value(g, x.p) > 99) continue;
      const double d = part_end(L, x, w);
      const double f = length_factor(d, panel_length(L, x.p));
      SectionCalcArgs a;
      a.kind = position_sub_panel;
      a.point = x.p;
      a.sub_panel = x.k;
      a.side = w;
      a.distance_m = d;
      for (int c = 1; c <= 2; ++c) {
        auto& rec = a.forces[static_cast<std::size_t>(c - 1)];
        rec[0] = -math_lerp(get0(F, g, x.p, c, 1), get0(F, g, x.p, c, 7), f);
        rec[2] = -math_lerp(get0(F, g, x.p, c, 3), get0(F, g, x.p, c, 9), f);
        rec[4] = -cubic(coeffs, g, x.p, c, d);
      }
      // The stiffener positions take no part in the running web values of the pass.
      const auto keep_minima = P.web_minima;
      const auto keep_allowable = P.web_allowable;
      if (SectionSizingOutcome o = P.calc(a); !o.ok()) {
        P.outcome = o;
        return WebStage::stop;
      }
      P.web_minima = keep_minima;
      P.web_allowable = keep_allowable;
      const double tau = std::fabs(a.web_shear_maxima[static_cast<std::size_t>(w - 1)]);
      const auto [h, t] = web_at_end(L, x, w, false);
      const FixedText<20> grade = m.web_material.in_bounds({g, s}) ? m.web_material(g, s) : FixedText<20>{};
      double free_height = 0, limit_ratio = 0;
      materials::mat_web_ratio_without_vstiff(L.rc.yes_consider_shear_ratio != 0 ? 1 : 0, free_height, t, grade.view(),
                                              get0(r.SubPanelShearAllowableTable, g, x.p, w, x.k, w, 1), tau, limit_ratio);
      if (free_height > h) continue;
      const Part next = following(L, x, w);
      double length = 0, next_length = 0;
      sec_sum_joined_segments(g, x.p, x.k - 1, w, length);
      if (x.k <= stiffeners(L, x.p, w)) sec_sum_joined_segments(g, x.p, x.k, w, next_length);
      else sec_sum_joined_panel(g, x.p + 1, w, next_length);
      for (int e = 1; e <= 2; ++e) {
        // Edge stresses: column 1 at the top and bottom of web w (kernel points 15/17, 18/20).
        const double c1 = a.edge_stresses[w == 1 ? (e == 1 ? 0u : 2u) : (e == 1 ? 1u : 3u)];
        const double c2 = a.edge_stresses[4 + (w == 1 ? (e == 1 ? 0u : 2u) : (e == 1 ? 1u : 3u))];
        double sigma = c1;
        if (!(c1 > -0.01 && c2 > -0.01)) sigma = std::min(c1 < -0.01 ? c1 : 0.0, c2 < -0.01 ? c2 : 0.0);
        bool side = false;
        double len = length;
        if (next_length > len) len = next_length, side = true;
        int rows = rows_at(L, x, w, e);
        const int next_rows = rows_at(L, next, w, e);
        if (next_rows < rows) rows = next_rows, side = true;
        // Panels of little normal stress are checked too: shear alone can buckle them.
        auto ratio = [&](int n) {
          double v = 0;
          materials::mat_web_panel_buckling_ratio(v, len, h, t, sigma, tau, n);
          return v;
        };
        double v = ratio(rows);
        auto set_rows = [&](int n) {
          put(m.hstiff_rows, n, g, x.p, x.k, w, e);
          put(m.hstiff_rows, n, g, next.p, next.k, w, e);
        };
        if (mend(P, w, v, rows, ratio, set_rows) == Mend::restart) return WebStage::restart_outer;
        put(r.SubPanelCheckTable, std::max(get0(r.SubPanelCheckTable, g, x.p, x.k, w), v), g, x.p, x.k, w);
        if (v > worst.v) {
          const bool last_part = x.k > stiffeners(L, x.p, w);
          worst = {v, x.p, x.p, last_part ? -1 : x.k + (side ? 1 : 0), side};
        }
      }
    }
    // 13. The check text of the worst panel of the web.
    const auto& names = L.a.girder_grid_area.cross_line_names;
    auto name = [&](int n) { return names.in_bounds({n}) ? names(n).view() : std::string_view(); };
    put(r.StiffenerCheckTextTable,
        FixedText<256>(sizing_detail::stiffener_check_text(worst.v, worst.place > 0 ? 1 : worst.place, 0,
                                                           worst.stiffener, worst.side, name(worst.node),
                                                           name(worst.node + 1))),
        g, s, w);
  }
  return WebStage::go_on;
}

void box_clear_rows(BoxPass& P) {
  for (int w = 1; w <= 2; ++w)
    for (const Part x : parts_of(P.L, w, false))
      for (int e = 1; e <= 2; ++e) put(P.L.m.hstiff_rows, 0, P.L.g, x.p, x.k, w, e);
}

WebStage box_minimum_web_thickness(BoxPass& P) {
  SizingLoop& L = P.L;
  for (int w = 1; w <= 2; ++w) {
    // One row in a sub-panel lowers the count of the section end(s) it touches from 2 to 1;
    // no rows anywhere on the web leaves both ends without rows.
    const std::vector<Part> parts = parts_of(L, w, false);
    std::array<int, 2> rows{2, 2};
    bool any_rows = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const int u = rows_at(L, parts[i], w, 1), l = rows_at(L, parts[i], w, 2);
      if (u > 0 || l > 0) any_rows = true;
      if (u != 1 && l != 1) continue;
      const bool first = i == 0, last = i + 1 == parts.size();
      if (first || !last) rows[0] = 1;
      if (last || !first) rows[1] = 1;
    }
    if (!any_rows) rows = {0, 0};
    bool short_web = false;
    for (int e = 1; e <= 2; ++e) {
      const std::int32_t need = required_mm(P, w, get0(L.m.section_web_height, L.g, L.s, w, e), rows[static_cast<std::size_t>(e - 1)]);
      put(L.r.RequiredWebThicknessTable, need, L.g, L.s, e, w);
      if (mm_of(P.web_t(w, e)) < need) short_web = true;
    }
    if (short_web && L.automatic_section() && P.thicken_webs(w, "最小腹板厚"_sj)) {
      ++L.step;
      return WebStage::restart_outer;
    }
  }
  return WebStage::go_on;
}

}  // namespace kavo::section::stress_detail
