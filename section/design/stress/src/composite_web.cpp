// The web stage of the composite plate design: horizontal stiffener rows from the web's depth
// to thickness ratio, buckling of the web panels at the check positions and at every vertical
// stiffener with the stresses of the composite load cases, the check text of the worst panel,
// and the minimum web thickness (highway bridge design code, steel bridges: web plates and
// their stiffeners).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "composite_design_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/materials/proportions.hpp"
#include "kavo/section/design/sizing_helpers.hpp"

namespace kavo::section::composite_detail {

namespace {

using sizing_detail::get0;
using sizing_detail::geti;
using sizing_detail::put;

int mm_of(double t_m) { return static_cast<int>(t_m * 1000 + 0.01); }

// Most rows a sub-panel may take under the permitted-rows setting.
int max_rows(int mode) {
  if (mode == 0) return 0;
  if (mode == 1 || mode == 10) return 1;
  return 2;
}

struct Sub {
  int n = 0, k = 0;
};

// The sub-panels of the section that a step visits, node by node. Columns of the range table:
// row reset, row sizing, panel check, row count of the minimum thickness.
enum class Range { reset, sizing, check, count };

struct Geometry {
  const SizingLoop& L;
  int n_start = 0, n_end = 0;
  bool last_section = false;
  Geometry(const SizingLoop& loop) : L(loop) {
    n_start = L.start_node;
    n_end = L.end_node == L.last_node ? L.end_node - 1 : L.end_node;
    last_section = L.s == L.section_count;
  }
  int c(int n) const { return L.stiffeners(n); }
  int a(int n) const { return L.s > 1 && n == n_start ? geti(L.m.section_vstiff_no, L.g, L.s, 1) + 1 : 1; }
  int next_change() const { return geti(L.m.section_vstiff_no, L.g, L.s + 1, 1); }
  bool change_on_node() const { return get0(L.m.section_offset, L.g, L.s + 1, 1) < 0.001; }
  int b(int n, Range step) const {
    if (n < n_end) return c(n) + 1;
    if (last_section) return step == Range::sizing && c(n) == 0 ? 1 : c(n);
    return step == Range::check ? next_change() : next_change() + 1;
  }
  std::vector<Sub> visit(Range step) const {
    std::vector<Sub> out;
    for (int n = n_start; n <= n_end; ++n) {
      if (n == n_end && !last_section && change_on_node()) {
        if (step == Range::reset || step == Range::sizing) continue;
        if (step == Range::count && n_start != n_end) continue;
      }
      int lo = a(n), hi = b(n, step);
      if (step == Range::count) hi = std::max(hi, lo);
      for (int k = lo; k <= hi; ++k) out.push_back({n, k});
    }
    return out;
  }
  // The sub-panel after (n, k): the next one of the panel or the first of the next panel.
  Sub following(Sub x) const { return x.k <= c(x.n) ? Sub{x.n, x.k + 1} : Sub{x.n + 1, 1}; }
};

int rows_at(const SizingLoop& L, Sub x, int edge) { return geti(L.m.hstiff_rows, L.g, x.n, x.k, 1, edge); }
void set_rows(SizingLoop& L, Sub x, int edge, int rows) { put(L.m.hstiff_rows, rows, L.g, x.n, x.k, 1, edge); }

std::int32_t required_web_mm(const CompositePass& P, double h, int rows) {
  const SizingLoop& L = P.L;
  std::int32_t need = 0;
  double compression = -P.min_web_edge_stress, limit = 0.0;
  materials::mat_web_depth_ratio_limit(L.rc.yes_consider_bend_stress_ratio != 0 ? 1 : 0, need, L.web_grade(), h,
                                       P.min_allowable_compression, compression, rows, limit);
  return need;
}

double moment_at(const SizingLoop& L, int n, int load_case, double x) {
  const auto& k = L.a.girder_line_spline_area.girder_moment_coeffs;
  auto c = [&](int i) { return get0(k, L.g, n, load_case, 1, i); };
  return -(c(1) + x * (c(2) + x * (c(3) + x * c(4))));
}

double buckling(double a, double h, double t, double sigma, double tau, int rows) {
  double v = 0.0;
  materials::mat_web_panel_buckling_ratio(v, a, h, t, sigma, tau, rows);
  return v;
}

double joined_length(const SizingLoop& L, int n, int offset) {
  double a = 0.0;
  sec_sum_joined_segments(L.g, n, offset, 1, a);
  return a;
}

bool panel_checked(const SizingLoop& L, int n) { return sec_panel_member_value(L.g, n) <= 99; }

// B. Rows from the depth-to-thickness ratio and the sign of the live-load moments.
void size_rows(CompositePass& P, const Geometry& geo) {
  SizingLoop& L = P.L;
  const int mode = L.rc.max_h_stiff_number;
  if (!L.automatic_rows() || mode < 1) return;
  const std::vector<Sub> parts = geo.visit(Range::sizing);
  double h_left = 0.0, t_left = 0.0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Sub x = parts[i];
    const bool first = x.n == geo.n_start && x.k == geo.a(geo.n_start);
    const bool last = x.n == geo.n_end && x.k == geo.b(geo.n_end, Range::sizing);
    double h_right = get0(L.m.stiffener_web_height, L.g, x.n + 1, x.k, 1);
    double t_right = get0(L.m.stiffener_web_thickness, L.g, x.n + 1, x.k, 1);
    if (last) {
      h_right = get0(L.m.section_web_height, L.g, L.s, 1, 2);
      t_right = get0(L.m.web_plate_thickness, L.g, L.s, 1, 2);
    }
    if (first) {
      h_left = get0(L.m.section_web_height, L.g, L.s, 1, 1);
      t_left = get0(L.m.web_plate_thickness, L.g, L.s, 1, 1);
    }
    const double h = std::max(h_left, h_right);
    const int t = mm_of(std::min(t_left, t_right));
    h_left = h_right, t_left = t_right;
    int r = mode == 2 ? 2 : (mode == 120 || mode == 10) ? 0 : 1;
    while (t < required_web_mm(P, h, r) && r < 2 && !((mode == 1 || mode == 10) && r == 1)) ++r;
    const double at = get0(L.m.stiffener_distance, L.g, x.n + 1, x.k, 1) - L.node_station(x.n);
    const double m1 = moment_at(L, x.n, 1, at), m2 = moment_at(L, x.n, 2, at);
    const bool carry = !(last && !geo.last_section) && !(x.n == L.last_node - 1 && x.k == geo.c(x.n) + 1);
    for (int e = 1; e <= 2; ++e) {
      const bool receives = e == 1 ? (m1 >= 1e-6 || m2 >= 1e-6) : (m1 <= -1e-6 || m2 <= -1e-6);
      if (!receives) continue;
      set_rows(L, x, e, std::max(rows_at(L, x, e), r));
      if (carry) {
        const Sub y = geo.following(x);
        set_rows(L, y, e, std::max(rows_at(L, y, e), r));
      }
    }
  }
}

// D. One web thickening with its text; true when the loop restarts.
bool thicken(CompositePass& P, std::string_view text) {
  SizingLoop& L = P.L;
  if (!L.automatic_section() || L.fixed(3)) return false;
  L.thicken_web(text);
  if (L.web_capped) return false;
  ++L.step;
  return true;
}

// E6 / F8: rows added one at a time while the panel fails, then the web; true on a restart.
// Without automatic rows nothing is added and the web is left as it is.
bool mend(CompositePass& P, double& v, int& rows, const std::function<double(int)>& ratio,
          const std::function<void(int)>& store) {
  SizingLoop& L = P.L;
  if (!L.automatic_rows()) return false;
  const int most = max_rows(L.rc.max_h_stiff_number);
  while (v > 1) {
    if (rows >= most) return thicken(P, "補剛材"_sj);
    ++rows;
    store(rows);
    v = ratio(rows);
  }
  return false;
}

struct Worst {
  double v = 0.0;
  int place = -3, stiffener = 0;
  bool side = false;
};

// F1. The sub-panel's values: its own evaluation, or those of the next node for the last one.
bool sub_panel_state(CompositePass& P, const Geometry& geo, Sub x) {
  SizingLoop& L = P.L;
  auto& r = L.r;
  const int g = L.g, n = x.n, k = x.k;
  if (k <= geo.c(n)) {
    LocationValues v;
    return evaluate_location(P, Location::sub_panel, n, k, v);
  }
  const int q = n + 1;
  auto& sp = r.SubPanelResultSet;
  auto& gp = r.GirderPointResultSet;
  for (int st = 1; st <= CompositeSectionStates::count; ++st) {
    put(sp.area, get0(gp.area, g, q, st), g, n, 1, k, st);
    put(sp.inertia, get0(gp.inertia, g, q, st), g, n, 1, k, st);
    put(sp.lateral_inertia, get0(gp.lateral_inertia, g, q, st), g, n, 1, k, st);
    put(sp.torsion, get0(gp.torsion, g, q, st), g, n, 1, k, st);
    put(sp.axis, get0(gp.axis, g, q, st), g, n, 1, k, st);
    for (int i = 1; i <= 2; ++i) {
      put(sp.steel_edges, get0(gp.steel_edges, g, q, 1, i, st), g, n, 1, k, 1, i, st);
      put(sp.slab_faces, get0(gp.slab_faces, g, q, 1, i, st), g, n, 1, k, 1, i, st);
      put(sp.reinforcement, get0(gp.reinforcement, g, q, 1, i, st), g, n, 1, k, 1, i, st);
    }
  }
  for (int c = 1; c <= P.components; ++c) {
    for (int i = 1; i <= 4; ++i) put(r.SubPanelSteelStressTable, get0(r.NodeSteelStressTable, g, q, i, c), g, n, 1, k, i, c);
    for (int i = 1; i <= 2; ++i) {
      put(r.SubPanelConcreteStressTable, get0(r.NodeConcreteStressTable, g, q, i, c), g, n, 1, k, i, c);
      put(r.SubPanelRebarStressTable, get0(r.NodeRebarStressTable, g, q, i, c), g, n, 1, k, i, c);
    }
    put(r.SubPanelShearStressTable, get0(r.NodeShearStressTable, g, q, 1, c), g, n, 1, k, 1, c);
  }
  for (int c = 1; c <= P.cases; ++c)
    for (int f = 1; f <= 2; ++f) {
      put(r.SubPanelCaseAllowableTable, get0(r.NodeCaseAllowableTable, g, q, f, c), g, n, 1, k, f, c);
      put(r.SubPanelCaseCombinedTable, get0(r.NodeCaseCombinedTable, g, q, f, c), g, n, 1, k, f, c);
      put(r.SubPanelCaseAuxTable, get0(r.NodeCaseAuxTable, g, q, f, c), g, n, 1, k, f, c);
    }
  for (int c = 5; c <= P.sets; ++c)
    for (int i = 1; i <= 2; ++i)
      put(r.SubPanelSecondaryForceTable, get0(r.NodeSecondaryForceTable, g, q, c - 4, i), g, n, 1, k, c - 4, i);
  for (int f = 1; f <= 2; ++f) put(r.SubPanelGoverningSetTable, get0(r.NodeGoverningSetTable, g, q, f), g, n, 1, k, f);
  return true;
}

StoredRecords sub_panel_records(const CompositePass& P, Sub x) {
  const SizingLoop& L = P.L;
  const auto& r = L.r;
  const int n = P.components;
  StoredRecords out;
  out.steel.assign(static_cast<std::size_t>(n) * 4, 0.0);
  out.concrete.assign(static_cast<std::size_t>(n) * 2, 0.0);
  out.shear.assign(static_cast<std::size_t>(n) * 2, 0.0);
  for (int k = 1; k <= n; ++k) {
    for (int i = 1; i <= 4; ++i) out.steel[fibre_index(k, i)] = get0(r.SubPanelSteelStressTable, L.g, x.n, 1, x.k, i, k);
    for (int i = 1; i <= 2; ++i)
      out.concrete[pair_index(k, i)] = get0(r.SubPanelConcreteStressTable, L.g, x.n, 1, x.k, i, k);
    out.shear[pair_index(k, 1)] = get0(r.SubPanelShearStressTable, L.g, x.n, 1, x.k, 1, k);
  }
  return out;
}

// E. The panels of the three check positions; true on a restart.
bool position_checks(CompositePass& P, const Geometry& geo, Worst& worst) {
  SizingLoop& L = P.L;
  auto& r = L.r;
  const int g = L.g, s = L.s;
  for (int p = 1; p <= 3; ++p) {
    put(r.SectionPanelCheckTable, 0.0, g, s, p, 1);
    const int check_node = geti(r.CheckPointNodeTable, g, s, 1);
    if (p == 3 && check_node <= 0) continue;
    Sub x;
    if (p == 1) {
      x = {geo.n_start, geti(L.m.section_vstiff_no, g, s, 1) + 1};
    } else if (p == 2) {
      x = {geo.n_end, geo.last_section ? geo.c(geo.n_end) + 1 : geo.next_change() + 1};
    } else {
      // The sub-panel holding the check point, by the lengths of the parts of its panel.
      double d = get0(L.a.girder_line_spline_area.girder_moment_peaks, g, check_node, 1, 1);
      x = {check_node, geo.c(check_node) + 1};
      for (int i = 1; i <= geo.c(check_node); ++i) {
        d -= get0(L.m.vstiff_spacing, g, check_node, i, 1);
        if (d < 0) {
          x.k = i;
          break;
        }
      }
    }
    const StoredRecords rec = stored_records(P, -p);
    const double h = get0(L.m.section_web_height, g, s, 1, p), t = get0(L.m.web_plate_thickness, g, s, 1, p);
    for (int e = 1; e <= 2; ++e) {
      const int tested = p == 3 ? check_node : (e == 1 ? geo.n_start : geo.n_end);
      if (!panel_checked(L, tested)) continue;
      double sigma = 0.0, tau = 0.0;
      sect_combine_pairs(e, 1, rec.steel, rec.concrete, rec.shear, sigma, tau);
      if (sigma > 1.0) continue;
      int rows = std::max(rows_at(L, x, 1), rows_at(L, x, 2));
      const double a = joined_length(L, x.n, x.k - 1);
      auto ratio = [&](int n) { return buckling(a, h, t, sigma, tau, n); };
      double v = ratio(rows);
      if (mend(P, v, rows, ratio, [&](int n) { set_rows(L, x, e, n); })) return true;
      if (v > worst.v) worst = {v, -p, 0, false};
      put(r.SectionPanelCheckTable, std::max(get0(r.SectionPanelCheckTable, g, s, p, 1), v), g, s, p, 1);
    }
  }
  return false;
}

// F. The panels between vertical stiffeners; true on a restart (ok false on a stop).
bool sub_panel_checks(CompositePass& P, const Geometry& geo, Worst& worst, bool& ok) {
  SizingLoop& L = P.L;
  auto& r = L.r;
  const int g = L.g;
  for (const Sub x : geo.visit(Range::check)) {
    if (!panel_checked(L, x.n)) continue;
    if (!sub_panel_state(P, geo, x)) {
      ok = false;
      return false;
    }
    put(r.SubPanelCheckTable, 0.0, g, x.n, x.k, 1);
    const StoredRecords rec = sub_panel_records(P, x);
    const double h = get0(L.m.stiffener_web_height, g, x.n + 1, x.k, 1);
    const double t = get0(L.m.stiffener_web_thickness, g, x.n + 1, x.k, 1);
    const Sub y = geo.following(x);
    for (int e = 1; e <= 2; ++e) {
      double sigma = 0.0, tau = 0.0;
      sect_combine_pairs(e, 1, rec.steel, rec.concrete, rec.shear, sigma, tau);
      if (sigma > -0.01) continue;
      double free_height = 0.0, limit_ratio = 0.0;
      materials::mat_web_ratio_without_vstiff(L.rc.yes_consider_shear_ratio != 0 ? 1 : 0, free_height, t,
                                              L.web_grade(), get0(r.NodeShearAllowableTable, g, x.n, 1, 1),
                                              std::fabs(tau), limit_ratio);
      if (free_height > h) continue;
      int rows = rows_at(L, x, e);
      double a = joined_length(L, x.n, x.k - 1);
      const double a2 = x.k == geo.c(x.n) + 1 ? joined_length(L, x.n + 1, 0) : joined_length(L, x.n, x.k);
      const int r2 = rows_at(L, y, e);
      bool side = false;
      if (a2 > a) a = a2, side = true;
      if (r2 < rows) rows = r2, side = true;
      // Panels of little normal stress are checked as well: shear alone can buckle them.
      auto ratio = [&](int n) { return buckling(a, h, t, sigma, tau, n); };
      double v = ratio(rows);
      auto store = [&](int n) {
        set_rows(L, x, e, n);
        set_rows(L, y, e, n);
      };
      if (mend(P, v, rows, ratio, store)) return true;
      if (v > worst.v) worst = {v, x.n, x.k == geo.c(x.n) + 1 ? -1 : x.k, side};
      put(r.SubPanelCheckTable, std::max(get0(r.SubPanelCheckTable, g, x.n, x.k, 1), v), g, x.n, x.k, 1);
    }
  }
  return false;
}

}  // namespace

void reset_rows(CompositePass& P) {
  SizingLoop& L = P.L;
  const Geometry geo(L);
  for (const Sub x : geo.visit(Range::reset)) {
    // The first sub-panel of a later section also belongs to the section before it.
    if (x.n == geo.n_start && x.k == geo.a(geo.n_start) && geo.n_start != L.first_node) continue;
    for (int e = 1; e <= 2; ++e) set_rows(L, x, e, 0);
  }
}

WebNext web_design(CompositePass& P, bool& ok) {
  SizingLoop& L = P.L;
  auto& r = L.r;
  const int g = L.g, s = L.s;
  ok = true;
  const Geometry geo(L);
  size_rows(P, geo);
  L.refresh_plate_tables();
  Worst worst;
  if (position_checks(P, geo, worst)) return WebNext::restart;
  if (sub_panel_checks(P, geo, worst, ok)) return WebNext::restart;
  if (!ok) return WebNext::finish;

  // G. The check text of the worst panel.
  {
    const auto& names = L.a.girder_grid_area.cross_line_names;
    auto name = [&](int n) { return names.in_bounds({n}) ? names(n).view() : std::string_view(); };
    const int p = worst.place > 0 ? worst.place : 0;
    put(r.StiffenerCheckTextTable,
        FixedText<256>(sizing_detail::stiffener_check_text(worst.v, worst.place > 0 ? 1 : worst.place, 0,
                                                           worst.stiffener, worst.side, name(p), name(p + 1))),
        g, s, 1);
  }

  // H. Minimum web thickness for the rows at each end of the section.
  std::array<int, 2> count{2, 2};
  bool any_rows = false;
  const std::vector<Sub> parts = geo.visit(Range::count);
  int parts_of_start = 0;
  for (const Sub x : parts) parts_of_start += x.n == geo.n_start ? 1 : 0;
  for (const Sub x : parts) {
    const int r1 = rows_at(L, x, 1), r2 = rows_at(L, x, 2);
    if (r1 >= 1 || r2 >= 1) any_rows = true;
    if (r1 != 1 && r2 != 1) continue;
    if (geo.n_start == geo.n_end && parts_of_start == 1) {
      count = {1, 1};
    } else if (x.n == geo.n_start && x.k == geo.a(geo.n_start)) {
      count[0] = 1;
    } else if (x.n == geo.n_end && x.k == std::max(geo.b(geo.n_end, Range::count), geo.a(geo.n_end))) {
      count[1] = 1;
    } else {
      count = {1, 1};
    }
  }
  if (!any_rows || geo.n_end < geo.n_start) count = {0, 0};
  bool short_web = false;
  for (int e = 1; e <= 2; ++e) {
    const std::int32_t need = required_web_mm(P, get0(L.m.section_web_height, g, s, 1, e), count[static_cast<std::size_t>(e - 1)]);
    put(r.RequiredWebThicknessTable, need, g, s, e, 1);
    if (mm_of(get0(L.m.web_plate_thickness, g, s, 1, e)) < need) short_web = true;
  }
  if (short_web && thicken(P, "最小腹板厚"_sj)) return WebNext::restart;
  return WebNext::finish;
}

}  // namespace kavo::section::composite_detail
