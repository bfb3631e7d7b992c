// The web stage of the plate-girder sizing: horizontal stiffener rows from the web's depth to
// thickness ratio, buckling of the web panels between vertical stiffeners with the rows the
// panel may take, the check text of the worst panel, and the minimum web thickness (highway
// bridge design code, steel bridges: web plates and their stiffeners).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/materials/proportions.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/design/sizing_rules.hpp"
#include "sizing_loop_internal.hpp"

namespace kavo::section::sizing_detail {

namespace {

int mm_of(double t_m) { return static_cast<int>(t_m * 1000 + 0.01); }

int row_mode(const SizingLoop& L) { return L.rc.max_h_stiff_number; }

// Most rows a sub-panel may take under the permitted-rows setting.
int max_rows(int mode) {
  if (mode == 0) return 0;
  if (mode == 1 || mode == 10) return 1;
  return 2;
}

int rows_at(const SizingLoop& L, int p, int k, int edge) { return geti(L.m.hstiff_rows, L.g, p, k, 1, edge); }
void raise_rows(SizingLoop& L, int p, int k, int edge, int rows) {
  if (rows_at(L, p, k, edge) < rows) put(L.m.hstiff_rows, rows, L.g, p, k, 1, edge);
}

// The largest compression met at a web edge in the pass (positive, 0 when none).
double web_compression(const SizingLoop& L) { return L.min_web_edge < 0 ? -L.min_web_edge : 0.0; }

std::int32_t required_web_mm(const SizingLoop& L, double h, int rows) {
  std::int32_t need = 0;
  double sigma = web_compression(L), limit = 0;
  materials::mat_web_depth_ratio_limit(L.rc.yes_consider_bend_stress_ratio != 0 ? 1 : 0, need, L.web_grade(), h,
                                       L.min_web_tension, sigma, rows, limit);
  return need;
}

double cubic(const Array5<double>& c, int g, int p, int record, double x) {
  auto k = [&](int i) { return get0(c, g, p, record, 1, i); };
  return k(1) + x * (k(2) + x * (k(3) + x * k(4)));
}

double panel_length(const SizingLoop& L, int p) { return L.node_station(p + 1) - L.node_station(p); }

double part_end_distance(const SizingLoop& L, int p, int k) {
  double x = 0;
  for (int i = 1; i <= k; ++i) x += get0(L.m.vstiff_spacing, L.g, p, i, 1);
  return x;
}

// The sub-panel after part k of the panel after p (next part, or the first of the next panel).
SubPanel following(const SizingLoop& L, int p, int k) {
  if (k <= L.stiffeners(p)) return {p, k + 1};
  return {p + 1, 1};
}

bool member_checked(const SizingLoop& L, int p) { return sec_panel_member_value(L.g, p) <= 99; }

// 13. Rows from the depth-to-thickness ratio.
void size_rows(SizingLoop& L) {
  const int mode = row_mode(L);
  if (!L.automatic_rows() || mode == 0) return;
  const std::vector<SubPanel> parts = L.sub_panels(false);
  const bool last_section = L.s == L.section_count;
  Plates start = L.slot_plates(1);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto [p, k] = parts[i];
    const Plates end = i + 1 == parts.size() ? L.slot_plates(2) : L.sub_panel_end_plates(p, k);
    const double h = std::max(start.h_w, end.h_w);
    const int t = mm_of(std::min(start.t_w, end.t_w));
    start = end;
    int rows = mode == 2 ? 2 : (mode == 10 || mode == 120) ? 0 : 1;
    const int most = (mode == 1 || mode == 10) ? 1 : 2;
    while (t < required_web_mm(L, h, rows) && rows < most) ++rows;
    const double x = std::min(part_end_distance(L, p, k), panel_length(L, p) - 1e-6);
    const auto& coeffs = L.a.girder_line_spline_area.girder_moment_coeffs;
    const double m1 = -cubic(coeffs, L.g, p, 1, x), m2 = -cubic(coeffs, L.g, p, 2, x);
    const bool upper = !(m1 < 1e-6 && m2 < 1e-6), lower = !(m1 > -1e-6 && m2 > -1e-6);
    const SubPanel next = following(L, p, k);
    const bool carry = !(i + 1 == parts.size() && !last_section) && next.p < L.last_node;
    for (int e = 1; e <= 2; ++e) {
      if (!(e == 1 ? upper : lower)) continue;
      raise_rows(L, p, k, e, rows);
      if (carry) raise_rows(L, next.p, next.k, e, rows_at(L, p, k, e));
    }
  }
}

struct Worst {
  double v = 0;
  int place = -3, panel = 0, stiffener = 0;
  bool side = false;
};

// 14d. Adds rows while the panel fails, then thickens the web; true when the pass restarts.
bool mend_panel(SizingLoop& L, double& v, int& rows, const std::function<double(int)>& ratio,
                const std::function<void(int)>& set_rows) {
  if (!(v > 1) || !(L.automatic_rows() || L.automatic_section())) return false;
  const int mode = row_mode(L);
  if (L.automatic_rows()) {
    while (v > 1) {
      if (rows >= 2 || rows >= max_rows(mode)) break;
      ++rows;
      set_rows(rows);
      v = ratio(rows);
    }
  }
  if (v > 1 && L.automatic_section() && !L.fixed(3)) {
    L.thicken_web("補剛材"_sj);
    if (!L.web_capped) return true;
  }
  return false;
}

void record(Worst& w, double v, int place, int panel, int stiffener, bool side) {
  if (v > w.v) w = {v, place, panel, stiffener, side};
}

// 14b. Section values and stresses at the end of part k of panel p (an intermediate stiffener).
bool sub_panel_stresses(SizingLoop& L, int p, int k) {
  auto& r = L.r;
  const int g = L.g;
  auto store = [&](auto& table, double v, auto... rest) { put(table, v, g, p, 1, k, rest...); };
  if (k == L.stiffeners(p) + 1) {
    // The end of the last part is node p + 1: its results.
    const int n = p + 1;
    auto& gp = r.GirderPointResultSet;
    auto& sp = r.SubPanelResultSet;
    store(sp.area, get0(gp.area, g, n, 1), 1);
    store(sp.inertia, get0(gp.inertia, g, n, 1), 1);
    store(sp.lateral_inertia, get0(gp.lateral_inertia, g, n, 1), 1);
    store(sp.torsion, get0(gp.torsion, g, n, 1), 1);
    store(sp.axis, get0(gp.axis, g, n, 1), 1);
    for (int c = 1; c <= 2; ++c) {
      for (int i = 1; i <= 4; ++i) store(r.SubPanelSteelStressTable, get0(r.NodeSteelStressTable, g, n, i, c), i, c);
      store(r.SubPanelShearStressTable, get0(r.NodeShearStressTable, g, n, 1, c), 1, c);
      for (int e = 1; e <= 2; ++e) {
        store(r.SubPanelCaseCombinedTable, get0(r.NodeCaseCombinedTable, g, n, e, c), e, c);
        store(r.SubPanelCaseAllowableTable, get0(r.NodeCaseAllowableTable, g, n, e, c), e, c);
      }
    }
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) store(r.SubPanelShearAllowableTable, get0(r.NodeShearAllowableTable, g, n, i, j), i, j);
    for (int f = 1; f <= 2; ++f) store(r.SubPanelGoverningSetTable, get0(r.NodeGoverningSetTable, g, n, f), f);
    return true;
  }
  const double length = panel_length(L, p);
  const double x = get0(L.m.stiffener_distance, g, p + 1, k, 1) - L.node_station(p);
  const double ratio = std::fabs(length) > 1e-9 ? x / length : 0.0;
  const Plates pl = L.sub_panel_end_plates(p, k);
  materials::ISectionProperties props;
  materials::mat_i_section_properties(pl.b_u, pl.t_u, pl.b_l, pl.t_l, pl.h_w, pl.t_w, props);
  auto& sp = r.SubPanelResultSet;
  store(sp.area, props.A, 1);
  store(sp.inertia, props.Ix, 1);
  store(sp.lateral_inertia, props.Iy, 1);
  store(sp.torsion, props.J, 1);
  store(sp.axis, props.e, 1);
  Allowables al;
  if (!L.allowables_at(p, L.last_node, pl, al)) return false;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) store(r.SubPanelShearAllowableTable, al.tau_a, i, j);
  const auto& coeffs = L.a.girder_line_spline_area.girder_moment_coeffs;
  const auto& F = L.m.section_force;
  const std::array<double, 2> axial{math_lerp(get0(F, g, p, 1, 1), get0(F, g, p, 1, 7), ratio) / props.A * 0.001,
                                    math_lerp(get0(F, g, p, 2, 1), get0(F, g, p, 2, 7), ratio) / props.A * 0.001};
  const std::array<double, 2> refs{-cubic(coeffs, g, p, 3, x), -cubic(coeffs, g, p, 4, x)};
  std::array<SetResult, 2> sets;
  // The minima of the pass belong to the places of the loop, not to the stiffeners.
  const double keep_edge = L.min_web_edge;
  for (int c = 1; c <= 2; ++c) {
    const SetForces f{-cubic(coeffs, g, p, c, x), math_lerp(-get0(F, g, p, c, 3), -get0(F, g, p, c, 9), ratio)};
    sets[c - 1] = L.evaluate_set(props, pl, al, c, f, axial, refs, 0, p, false, false);
  }
  L.min_web_edge = keep_edge;
  if (L.same_time()) {
    for (auto& x2 : sets)
      for (double& v : x2.combined) v += sec_shear_ratio_squared(x2.tau, al.tau_a);
  } else {
    const double t = std::fabs(sets[0].tau) > std::fabs(sets[1].tau) ? sets[0].tau : sets[1].tau;
    for (auto& x2 : sets)
      for (double& v : x2.combined) v += sec_shear_ratio_squared(t, al.tau_a);
  }
  for (int c = 1; c <= 2; ++c) {
    const SetResult& s2 = sets[c - 1];
    for (int i = 1; i <= 4; ++i) store(r.SubPanelSteelStressTable, s2.sigma[i - 1], i, c);
    store(r.SubPanelShearStressTable, s2.tau, 1, c);
    for (int e = 1; e <= 2; ++e) {
      store(r.SubPanelCaseCombinedTable, s2.combined[e - 1], e, c);
      store(r.SubPanelCaseAllowableTable, s2.allowable_used[e - 1], e, c);
    }
  }
  for (int f = 1; f <= 2; ++f)
    store(r.SubPanelGoverningSetTable, sets[0].reserve[f - 1] < sets[1].reserve[f - 1] ? 1.0 : 2.0, f);
  return true;
}

}  // namespace

std::string stiffener_check_text(double worst, int place, int panel_start_name_unused, int stiffener_number,
                                 bool side_flag, std::string_view name_start, std::string_view name_end) {
  (void)panel_start_name_unused;
  std::string t;
  if (place == -1) {
    t = "VS(左)"_sj;
  } else if (place == -2) {
    t = "VS(右)"_sj;
  } else if (place == -3) {
    t = "VS(中)"_sj;
  } else {
    t = "VS(";
    if (stiffener_number == -1) {
      t += std::string(trim_right(name_end));
    } else {
      t += std::string(trim_right(name_start)) + "-V" + std::to_string(stiffener_number);
    }
    t += side_flag ? "後)"_sj : "前)"_sj;
  }
  std::string out;
  if (worst > 1) {
    out = ">" + t + "=";
    std::string number = fmt_f(worst, 6, 3);
    out += std::string(trim_left(number)) + ">1.0 <OUT>";
  } else {
    out = t + "=" + fmt_f(worst, 6, 3);
  }
  return out;
}

Next web_stage(SizingLoop& L) {
  auto& m = L.m;
  auto& r = L.r;
  const int g = L.g, s = L.s;
  const bool last_section = s == L.section_count;
  size_rows(L);

  // 14. Web panel buckling.
  L.refresh_plate_tables();
  Worst worst;
  const int last_panel = L.end_node == L.last_node ? L.end_node - 1 : L.end_node;
  const double room_flag = 0;  // positions and sub-panels share the step 14d rule
  (void)room_flag;
  for (int pos = 1; pos <= 3; ++pos) {
    put(r.SectionPanelCheckTable, 0.0, g, s, pos, 1);
    SubPanel sp;
    if (pos == 1) {
      sp = {L.start_node, geti(m.section_vstiff_no, g, s, 1) + 1};
    } else if (pos == 2) {
      sp = last_section ? SubPanel{last_panel, L.stiffeners(last_panel) + 1}
                        : SubPanel{last_panel, geti(m.section_vstiff_no, g, s + 1, 1) + 1};
    } else {
      const int node = geti(r.CheckPointNodeTable, g, s, 1);
      if (node == 0) continue;
      double rest = get0(L.a.girder_line_spline_area.girder_moment_peaks, g, node, 1, 1);
      int k = 1;
      const int parts = L.stiffeners(node) + 1;
      for (; k < parts; ++k) {
        rest -= get0(m.vstiff_spacing, g, node, k, 1);
        if (rest < 0) break;
      }
      sp = {node, k};
    }
    const int slot = pos;
    const double h = get0(m.section_web_height, g, s, 1, slot), t = get0(m.web_plate_thickness, g, s, 1, slot);
    for (int e = 1; e <= 2; ++e) {
      const int tested = pos == 3 ? sp.p : (e == 1 ? L.start_node : last_panel);
      if (!member_checked(L, tested)) continue;
      const double s1 = get0(r.PositionSteelStressTable, g, s, pos, 2 + e, 1);
      const double s2 = get0(r.PositionSteelStressTable, g, s, pos, 2 + e, 2);
      const double sigma = std::min(s1, s2);
      if (sigma > 1) continue;
      const double t1 = get0(r.PositionShearStressTable, g, s, pos, 1, 1);
      const double t2 = get0(r.PositionShearStressTable, g, s, pos, 1, 2);
      const double tau = std::fabs(t2) > std::fabs(t1) ? t2 : t1;
      int rows = std::max(rows_at(L, sp.p, sp.k, 1), rows_at(L, sp.p, sp.k, 2));
      double length = 0;
      sec_sum_joined_segments(g, sp.p, sp.k - 1, 1, length);
      auto ratio = [&](int n) {
        double v = 0;
        materials::mat_web_panel_buckling_ratio(v, length, h, t, sigma, tau, n);
        return v;
      };
      double v = ratio(rows);
      if (mend_panel(L, v, rows, ratio, [&](int n) { put(m.hstiff_rows, n, g, sp.p, sp.k, 1, e); })) return Next::restart_outer;
      put(r.SectionPanelCheckTable, std::max(get0(r.SectionPanelCheckTable, g, s, pos, 1), v), g, s, pos, 1);
      record(worst, v, -pos, 0, 0, false);
    }
  }
  // 14b, 14c. The sub-panels.
  for (const SubPanel& sp : L.sub_panels(true)) {
    const int p = sp.p, k = sp.k;
    if (!member_checked(L, p)) continue;
    if (!sub_panel_stresses(L, p, k)) return Next::stop;
    put(r.SubPanelCheckTable, 0.0, g, p, k, 1);
    const double t1 = get0(r.SubPanelShearStressTable, g, p, 1, k, 1, 1);
    const double t2 = get0(r.SubPanelShearStressTable, g, p, 1, k, 1, 2);
    const double tau = std::fabs(t2) > std::fabs(t1) ? t2 : t1;
    const Plates pl = L.sub_panel_end_plates(p, k);
    const int m_p = L.stiffeners(p);
    for (int e = 1; e <= 2; ++e) {
      const double s1 = get0(r.SubPanelSteelStressTable, g, p, 1, k, 2 + e, 1);
      const double s2 = get0(r.SubPanelSteelStressTable, g, p, 1, k, 2 + e, 2);
      if (s1 > -0.01 && s2 > -0.01) continue;
      double free_height = 0, limit_ratio = 0;
      materials::mat_web_ratio_without_vstiff(L.rc.yes_consider_shear_ratio != 0 ? 1 : 0, free_height, pl.t_w,
                                              L.web_grade(), get0(r.NodeShearAllowableTable, g, p, 1, 1),
                                              std::fabs(tau), limit_ratio);
      if (free_height > pl.h_w) continue;
      const double sigma = std::min(s1, s2);
      double length = 0;
      sec_sum_joined_segments(g, p, k - 1, 1, length);
      int rows = rows_at(L, p, k, e);
      bool side = false;
      const SubPanel next = following(L, p, k);
      double next_length = 0;
      if (k <= m_p) {
        sec_sum_joined_segments(g, p, k, 1, next_length);
      } else {
        sec_sum_joined_panel(g, p + 1, 1, next_length);
      }
      if (next_length > length) length = next_length, side = true;
      const int next_rows = rows_at(L, next.p, next.k, e);
      if (next_rows < rows) rows = next_rows, side = true;
      // Panels of little normal stress are checked as well: shear alone can buckle them.
      auto ratio = [&](int n) {
        double v = 0;
        materials::mat_web_panel_buckling_ratio(v, length, pl.h_w, pl.t_w, sigma, tau, n);
        return v;
      };
      double v = ratio(rows);
      auto set_rows = [&](int n) {
        put(m.hstiff_rows, n, g, p, k, 1, e);
        put(m.hstiff_rows, n, g, next.p, next.k, 1, e);
      };
      if (mend_panel(L, v, rows, ratio, set_rows)) return Next::restart_outer;
      put(r.SubPanelCheckTable, std::max(get0(r.SubPanelCheckTable, g, p, k, 1), v), g, p, k, 1);
      record(worst, v, p, p, k <= m_p ? k : -1, side);
    }
  }
  // 15. The check text of the worst panel.
  {
    const auto& names = L.a.girder_grid_area.cross_line_names;
    auto name = [&](int n) { return names.in_bounds({n}) ? names(n).view() : std::string_view(); };
    const int p = worst.place > 0 ? worst.panel : 0;
    put(r.StiffenerCheckTextTable,
        FixedText<256>(stiffener_check_text(worst.v, worst.place > 0 ? 1 : worst.place, 0, worst.stiffener,
                                            worst.side, name(p), name(p + 1))),
        g, s, 1);
  }
  // 16. Minimum web thickness.
  const std::vector<SubPanel> parts = L.sub_panels(false);
  std::array<int, 2> count{2, 2};
  bool any_rows = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const int u = rows_at(L, parts[i].p, parts[i].k, 1), l = rows_at(L, parts[i].p, parts[i].k, 2);
    if (u > 0 || l > 0) any_rows = true;
    if (u != 1 && l != 1) continue;
    const bool first = i == 0 && parts[i].p == L.start_node, last = i + 1 == parts.size();
    if (first && !last) {
      count[0] = 1;
    } else if (last && !first) {
      count[1] = 1;
    } else {
      count = {1, 1};
    }
  }
  if (!any_rows) count = {0, 0};
  bool short_web = false;
  for (int e = 1; e <= 2; ++e) {
    const std::int32_t need = required_web_mm(L, get0(m.section_web_height, g, s, 1, e), count[e - 1]);
    put(r.RequiredWebThicknessTable, need, g, s, e, 1);
    if (mm_of(get0(m.web_plate_thickness, g, s, 1, e)) < need) short_web = true;
  }
  if (!short_web || !L.automatic_section() || L.fixed(3)) return Next::finish;
  L.thicken_web("最小腹板厚"_sj);
  return L.web_capped ? Next::finish : Next::restart_outer;
}

}  // namespace kavo::section::sizing_detail
