// Automatic design of one section of a main girder. Plate girders of a non-composite bridge
// are sized here, pass by pass: section values and allowable stresses at the section ends, the
// intermediate check points and the girder points, then the web shear, the flange stresses
// and the combined stress of the web edges (highway bridge design code, steel bridges), each
// check raising a plate by 1 mm (a stocked thickness) and starting a new pass, and at the end
// of a quiet pass the web stage. Box girders and composite girders have their own loops.
#include <algorithm>
#include <cmath>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/design/nodes_tables.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/design/sizing_rules.hpp"
#include "kavo/section/design/stress_composite_design.hpp"
#include "kavo/section/design/stress_section.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "sizing_loop_internal.hpp"

namespace kavo::section {

namespace sizing_detail {

namespace {

bool starts_with_text(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

double sign_kept_tiny(double v) {
  if (std::fabs(v) >= 1e-60) return v;
  return v < 0 ? -1e-60 : 1e-60;
}

std::string_view text_at(const Array2<FixedText<20>>& t, int i, int j) {
  return t.in_bounds({i, j}) ? t(i, j).view() : std::string_view();
}

}  // namespace

SizingLoop::SizingLoop(SectionAreas& areas, int girder, int section)
    : a(areas),
      m(areas.main_girder_model_area),
      r(areas.section_result_area),
      rc(areas.run_control_area),
      g(girder),
      s(section) {
  first_node = geti(m.first_cross_line, g);
  last_node = first_node + geti(m.panel_count, g);
  start_node = geti(m.section_cross_line, g, s, 1);
  end_node = geti(m.section_cross_line, g, s, 2);
  section_count = geti(m.section_count, g);
}

bool SizingLoop::fixed(int plate) const {
  if (!m.plate_decision_text.in_bounds({g, s, plate})) return false;
  return starts_with_text(m.plate_decision_text(g, s, plate).view(), "固定"_sj);
}

int SizingLoop::node_range_first() const {
  if (start_node == first_node && (s == 1 || end_node == first_node)) return start_node;
  return start_node + 1;
}

std::vector<SubPanel> SizingLoop::sub_panels(bool check_bounds) const {
  std::vector<SubPanel> out;
  const bool last_section = s == section_count;
  const int last_panel = end_node == last_node ? end_node - 1 : end_node;
  for (int p = start_node; p <= last_panel; ++p) {
    const int n = stiffeners(p);
    int k0 = 1, k1 = n + 1;
    if (p == start_node && s > 1) k0 = geti(m.section_vstiff_no, g, s, 1) + 1;
    if (p == last_panel) {
      if (last_section) {
        k1 = n;
      } else {
        if (get0(m.section_offset, g, s + 1, 1) < 0.001) continue;
        k1 = geti(m.section_vstiff_no, g, s + 1, 1) + (check_bounds ? 0 : 1);
      }
    }
    for (int k = std::max(k0, 1); k <= k1; ++k) out.push_back({p, k});
  }
  return out;
}

Plates SizingLoop::slot_plates(int slot) const {
  Plates p;
  p.b_u = get0(m.upper_flange_width, g, s, slot);
  p.t_u = get0(m.upper_flange_thickness, g, s, slot);
  p.b_l = get0(m.lower_flange_width, g, s, slot);
  p.t_l = get0(m.lower_flange_thickness, g, s, slot);
  p.h_w = get0(m.section_web_height, g, s, 1, slot);
  p.t_w = get0(m.web_plate_thickness, g, s, 1, slot);
  return p;
}

Plates SizingLoop::sub_panel_end_plates(int p, int k) const {
  // Sizes at the end of part k of the panel after node p: entry k of node p + 1.
  const int j = p + 1;
  Plates pl;
  pl.b_u = get0(m.stiffener_upper_flange_width, g, j, k);
  pl.t_u = get0(m.stiffener_upper_flange_thickness, g, j, k, 1);
  pl.b_l = get0(m.stiffener_lower_flange_width, g, j, k);
  pl.t_l = get0(m.stiffener_lower_flange_thickness, g, j, k, 1);
  pl.h_w = get0(m.stiffener_web_height, g, j, k, 1);
  pl.t_w = get0(m.stiffener_web_thickness, g, j, k, 1);
  return pl;
}

Plates SizingLoop::node_plates(int n) const {
  if (n == first_node) return sub_panel_end_plates(n - 1, 1);
  return sub_panel_end_plates(n - 1, stiffeners(n - 1) + 1);
}

std::string_view SizingLoop::upper_grade() const { return text_at(m.upper_flange_material, g, s); }
std::string_view SizingLoop::lower_grade() const { return text_at(m.lower_flange_material, g, s); }
std::string_view SizingLoop::web_grade() const { return text_at(m.web_material, g, s); }

bool SizingLoop::allowables_at(int q, int closing, const Plates& pl, Allowables& out) {
  double reference = 0;
  const auto G = static_cast<std::int32_t>(m.flange_fixed_distance.extent(1));
  const auto C = static_cast<std::int32_t>(m.flange_fixed_distance.extent(2));
  std::array<std::int32_t, 2> limit_t = max_thickness_mm, limit_w = max_width_mm;
  const int status = sec_allowable_compression_stress(
      g, q, 1, 0, closing, limit_t, limit_w, m.flange_fixed_distance, out.distances, out.tension, out.compression,
      out.web_tension, out.tau_a, reference, G, C, m.first_cross_line, 0, upper_grade(), lower_grade(), web_grade(),
      pl.b_u, pl.t_u, pl.b_l, pl.t_l, pl.h_w, pl.t_w);
  if (status != sizing_go_on) {
    outcome.status = status;
    outcome.reason = "the sizing was ended at a non-positive allowable compressive stress";
    return false;
  }
  return true;
}

SetResult SizingLoop::evaluate_set(const materials::ISectionProperties& props, const Plates& pl, const Allowables& al,
                                   int set, const SetForces& f, const std::array<double, 2>& axial_pair,
                                   const std::array<double, 2>& curve_refs, int position_kind, int node,
                                   bool tiny_moment_rule, bool track_minima) {
  SetResult out;
  const double moment = tiny_moment_rule ? sign_kept_tiny(f.moment) : f.moment;
  const ISectionSetStress st = sec_i_section_set_stress(props, pl.t_u, pl.t_l, pl.h_w, pl.t_w, moment, f.shear);
  out.sigma = st.sigma;
  out.tau = st.tau;
  const double bending_upper = out.sigma[0];
  if (!axial_ignored()) sec_i_section_add_axial(out.sigma, same_time(), set, axial_pair);
  if (curved()) {
    auto& state = a.section_sizing_state_area;
    state.curvedGirderForceValues[0] = curve_refs[0];
    state.curvedGirderForceValues[1] = curve_refs[1];
    double sigma_0 = bending_upper;
    sec_curved_flange_stress(0, g, s, position_kind, node, set, al.distances, out.sigma[0], out.sigma[1], moment,
                             pl.b_u, pl.t_u, pl.b_l, pl.t_l, 0.0, pl.t_w, props.y_top, props.y_bottom, sigma_0);
  }
  if (track_minima) min_web_edge = std::min({min_web_edge, out.sigma[2], out.sigma[3]});
  out.combined = sec_i_section_edge_ratios(out.sigma, al.web_tension[0]);
  std::array<double, 2> used{};
  sec_resolve_range_positions(0, out.reserve, used, out.sigma[0], out.sigma[1], al.tension, al.compression);
  out.allowable_used = used;
  return out;
}

void SizingLoop::thicken_web(std::string_view text) {
  std::array<double, 2> pair{get0(m.web_plate_thickness, g, s, 1, 1), get0(m.web_plate_thickness, g, s, 1, 2)};
  double cap = get0(m.web_thickness_limit, g, 1);
  if (cap < 1) cap = rc.max_web_thickness_mm;  // no limit given: the run's largest web
  std::int32_t capped = web_capped ? -1 : 0;
  const int cap_mm = static_cast<int>(std::trunc(cap + 0.001));
  if (static_cast<int>(pair[0] * 1000 + 0.01) >= cap_mm && static_cast<int>(pair[1] * 1000 + 0.01) >= cap_mm) {
    capped = -1;  // at or beyond the cap: a thickening step never thins it
  } else {
    plate_step_thickness_pair(capped, cap, pair, one_mm());
    put(m.web_plate_thickness, pair[0], g, s, 1, 1);
    put(m.web_plate_thickness, pair[1], g, s, 1, 2);
  }
  put(m.plate_decision_text, FixedText<256>(text), g, s, 3);
  if (capped == -1) web_capped = true;
}

void SizingLoop::refresh_plate_tables() {
  // The girder's sub-panel sizes for the current plates (heights include the flanges).
  std::int32_t curve = rc.yes_draw_z_dir_curve, gg = g, ss = s;
  std::int32_t one = 1, two = 2, three = 3, u1 = 1001, u2 = 1002, u3 = 1003;
  bool upper = m.upper_flange_in_height, lower = m.lower_flange_in_height;
  sect_update_plate_tables(curve, gg, ss, one, two, three, u1, u2, u3, upper, lower);
}

}  // namespace sizing_detail

using namespace sizing_detail;

namespace {

constexpr double big = 1e100;

// The forces of a set: moment and shear with reversed sign (the tables hold them reversed).
SetForces reversed(double shear, double moment) { return {-moment, -shear}; }

struct PlaceStore {
  // Writes the stresses of one set into the position or node tables.
  static void position(SizingLoop& L, int pos, int set, const SetResult& x) {
    auto& r = L.r;
    for (int i = 1; i <= 4; ++i) put(r.PositionSteelStressTable, x.sigma[i - 1], L.g, L.s, pos, i, set);
    put(r.PositionShearStressTable, x.tau, L.g, L.s, pos, 1, set);
    for (int e = 1; e <= 2; ++e) put(r.PositionCaseCombinedTable, x.combined[e - 1], L.g, L.s, pos, e, set);
    for (int f = 1; f <= 2; ++f) put(r.PositionCaseAllowableTable, x.allowable_used[f - 1], L.g, L.s, pos, f, set);
  }
  static void node(SizingLoop& L, int n, int set, const SetResult& x) {
    auto& r = L.r;
    for (int i = 1; i <= 4; ++i) put(r.NodeSteelStressTable, x.sigma[i - 1], L.g, n, i, set);
    put(r.NodeShearStressTable, x.tau, L.g, n, 1, set);
    for (int e = 1; e <= 2; ++e) put(r.NodeCaseCombinedTable, x.combined[e - 1], L.g, n, e, set);
    for (int f = 1; f <= 2; ++f) put(r.NodeCaseAllowableTable, x.allowable_used[f - 1], L.g, n, f, set);
  }
};

// Shear part of the combined values of a pair of sets: the same set's τ, or the larger τ of
// the two (set 2 on a tie) for both when the forces are not simultaneous.
void add_shear_parts(std::array<SetResult, 2>& sets, double tau_a, bool same_set) {
  if (same_set) {
    for (auto& x : sets)
      for (double& c : x.combined) c += sec_shear_ratio_squared(x.tau, tau_a);
    return;
  }
  const double t = std::fabs(sets[0].tau) > std::fabs(sets[1].tau) ? sets[0].tau : sets[1].tau;
  for (auto& x : sets)
    for (double& c : x.combined) c += sec_shear_ratio_squared(t, tau_a);
}

void store_values(SizingLoop& L, const materials::ISectionProperties& p, const Plates& pl, int slot) {
  auto& set = L.r.SectionPointResultSet;
  put(set.area, p.A, L.g, L.s, slot, 1);
  put(set.inertia, p.Ix, L.g, L.s, slot, 1);
  put(set.lateral_inertia, p.Iy, L.g, L.s, slot, 1);
  put(set.torsion, p.J, L.g, L.s, slot, 1);
  put(set.axis, p.e, L.g, L.s, slot, 1);
  const double edges[4] = {p.y_top, p.y_bottom, p.y_top + pl.t_u, p.y_bottom - pl.t_l};
  for (int i = 1; i <= 4; ++i) put(set.steel_edges, edges[i - 1], L.g, L.s, slot, i, 1);
}

void store_node_values(SizingLoop& L, const materials::ISectionProperties& p, const Plates& pl, int n) {
  auto& set = L.r.GirderPointResultSet;
  put(set.area, p.A, L.g, n, 1);
  put(set.inertia, p.Ix, L.g, n, 1);
  put(set.lateral_inertia, p.Iy, L.g, n, 1);
  put(set.torsion, p.J, L.g, n, 1);
  put(set.axis, p.e, L.g, n, 1);
  put(set.steel_edges, p.y_top, L.g, n, 1, 1, 1);
  put(set.steel_edges, p.y_bottom, L.g, n, 2, 1, 1);
  put(set.steel_edges, p.y_top + pl.t_u, L.g, n, 1, 2, 1);
  put(set.steel_edges, p.y_bottom - pl.t_l, L.g, n, 2, 2, 1);
}

// Minimum flange thickness for the outstanding width, b / t <= 16 on each side of the web.
std::int32_t outstanding_min_thickness(double b, double t_w) {
  return static_cast<std::int32_t>(std::ceil((b - t_w) * 1000 / 32 - 1e-9));
}

void fill_shear_allowable(Array5<double>& t, int g, int s, int pos, double v) {
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) put(t, v, g, s, pos, i, j);
}

struct Governing {
  double value = 2e100;
  int place = -1, set = 1;
  void offer(double v, int p, int c) {
    if (v < value) value = v, place = p, set = c;
  }
};

// Steps 4 to 7: every place of the section; false when the run stops.
bool evaluate_places(SizingLoop& L, std::array<Governing, 2>& governing) {
  auto& m = L.m;
  auto& r = L.r;
  const int g = L.g, s = L.s;
  // 4. Section ends.
  for (int k = 1; k <= 2; ++k) {
    const Plates pl = L.slot_plates(k);
    materials::ISectionProperties p;
    materials::mat_i_section_properties(pl.b_u, pl.t_u, pl.b_l, pl.t_l, pl.h_w, pl.t_w, p);
    store_values(L, p, pl, k);
    put(r.FlangeMinimumThicknessTable, outstanding_min_thickness(pl.b_u, pl.t_w), g, s, k, 1);
    put(r.FlangeMinimumThicknessTable, outstanding_min_thickness(pl.b_l, pl.t_w), g, s, k, 2);
    int q = k == 1 ? L.start_node : L.end_node;
    if (k == 2 && s != L.section_count && get0(m.section_offset, g, s + 1, 1) <= 1.1e-6 && q > L.first_node) --q;
    if (q == L.last_node) --q;
    Allowables al;
    if (!L.allowables_at(q, 0, pl, al)) return false;
    fill_shear_allowable(r.PositionShearAllowableTable, g, s, k, al.tau_a);
    L.min_web_tension = std::min(L.min_web_tension, al.web_tension[0]);
    const int boundary = s + k - 1;
    const std::array<double, 2> refs{-get0(r.BoundaryForceTable, g, boundary, 3, 5),
                                     -get0(r.BoundaryForceTable, g, boundary, 4, 5)};
    const std::array<double, 2> axial{get0(r.BoundaryForceTable, g, boundary, 1, 1) / p.A * 0.001,
                                      get0(r.BoundaryForceTable, g, boundary, 2, 1) / p.A * 0.001};
    std::array<SetResult, 2> sets;
    for (int c = 1; c <= 2; ++c) {
      const SetForces f = reversed(get0(r.BoundaryForceTable, g, boundary, c, 3), get0(r.BoundaryForceTable, g, boundary, c, 5));
      sets[c - 1] = L.evaluate_set(p, pl, al, c, f, axial, refs, k, 0, true, true);
    }
    add_shear_parts(sets, al.tau_a, L.same_time());
    for (int c = 1; c <= 2; ++c) {
      PlaceStore::position(L, k, c, sets[c - 1]);
      L.reserve[k - 1][c - 1] = sets[c - 1].reserve;
    }
  }
  // 5. Intermediate check points: position 3, set j for check point j.
  for (auto& c : L.reserve[2]) c = {1.1e100, 1.1e100};
  const double section_length = get0(m.section_station, g, s, 1, 2) - get0(m.section_station, g, s, 1, 1);
  for (int j = 1; j <= 2; ++j) {
    const int node = geti(r.CheckPointNodeTable, g, s, j);
    if (node == 0) continue;
    // A section of no length takes its start plates.
    const double ratio = std::fabs(section_length) > 1e-9 ? get0(r.CheckPointDistanceTable, g, s, j) / section_length : 0.0;
    const Plates p1 = L.slot_plates(1), p2 = L.slot_plates(2);
    Plates pl{math_lerp(p1.b_u, p2.b_u, ratio), math_lerp(p1.t_u, p2.t_u, ratio), math_lerp(p1.b_l, p2.b_l, ratio),
              math_lerp(p1.t_l, p2.t_l, ratio), math_lerp(p1.h_w, p2.h_w, ratio), math_lerp(p1.t_w, p2.t_w, ratio)};
    double past = get0(L.a.girder_line_spline_area.girder_moment_peaks, g, node, j, 1);
    if (past < 0) past = get0(m.section_station, g, s, 1, 1) + get0(r.CheckPointDistanceTable, g, s, j) - L.node_station(node);
    double h = pl.h_w;
    sec_web_height_at_distance(g, node, s, 1, past, pl.t_u, pl.t_l, h);
    pl.h_w = h;
    const int slot = 2 + j;
    put(m.upper_flange_width, pl.b_u, g, s, slot);
    put(m.upper_flange_thickness, pl.t_u, g, s, slot);
    put(m.lower_flange_width, pl.b_l, g, s, slot);
    put(m.lower_flange_thickness, pl.t_l, g, s, slot);
    put(m.section_web_height, pl.h_w, g, s, 1, slot);
    put(m.web_plate_thickness, pl.t_w, g, s, 1, slot);
    materials::ISectionProperties p;
    materials::mat_i_section_properties(pl.b_u, pl.t_u, pl.b_l, pl.t_l, pl.h_w, pl.t_w, p);
    store_values(L, p, pl, slot);
    Allowables al;
    if (!L.allowables_at(node, 0, pl, al)) return false;
    if (j == 1) fill_shear_allowable(r.PositionShearAllowableTable, g, s, 3, al.tau_a);
    L.min_web_tension = std::min(L.min_web_tension, al.web_tension[0]);
    const auto& F = r.CheckPointForceTable;
    double shear = -get0(F, g, s, j, 3);
    if (!L.same_time()) {
      const double other = -get0(F, g, s, j + 6, 3);
      if (std::fabs(other) >= std::fabs(shear)) shear = other;
    }
    const std::array<double, 2> axial{get0(F, g, s, 1, 1) / p.A * 0.001, get0(F, g, s, 2, 1) / p.A * 0.001};
    const std::array<double, 2> refs{-get0(F, g, s, 2 * j + 1, 5), -get0(F, g, s, 2 * j + 2, 5)};
    SetResult x = L.evaluate_set(p, pl, al, j, SetForces{-get0(F, g, s, j, 5), shear}, axial, refs, 3, 0, false, true);
    for (double& c : x.combined) c += sec_shear_ratio_squared(x.tau, al.tau_a);
    PlaceStore::position(L, 3, j, x);
    L.reserve[2][j - 1] = x.reserve;
  }
  // 7a, 7b. Governing sets of the positions and the smallest reserve among them.
  for (int f = 1; f <= 2; ++f) {
    for (int pos = 1; pos <= 3; ++pos) {
      const double r1 = L.reserve[pos - 1][0][f - 1], r2 = L.reserve[pos - 1][1][f - 1];
      double v = r2 > r1 ? 1.0 : 2.0;
      if (pos == 3 && r1 > big && r2 > big) v = 0.0;
      put(r.PositionGoverningSetTable, v, g, s, pos, f);
    }
    Governing& gv = governing[f - 1];
    gv = Governing{};
    for (int pos = 1; pos <= 3; ++pos)
      for (int c = 1; c <= 2; ++c) gv.offer(L.reserve[pos - 1][c - 1][f - 1], -pos, c);
  }
  // 6. Girder points of the section.
  const std::int32_t G = static_cast<std::int32_t>(m.section_force.extent(1));
  const std::int32_t C = static_cast<std::int32_t>(m.section_force.extent(2));
  for (int n = L.node_range_first(); n <= L.end_node; ++n) {
    const Plates pl = L.node_plates(n);
    materials::ISectionProperties p;
    materials::mat_i_section_properties(pl.b_u, pl.t_u, pl.b_l, pl.t_l, pl.h_w, pl.t_w, p);
    store_node_values(L, p, pl, n);
    Allowables al;
    if (!L.allowables_at(n, L.last_node, pl, al)) return false;
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) put(r.NodeShearAllowableTable, al.tau_a, g, n, i, j);
    L.min_web_tension = std::min(L.min_web_tension, al.web_tension[0]);
    std::array<std::array<double, 6>, 4> rec{};
    const int cases = L.curved() ? 4 : 2;
    for (int c = 1; c <= cases; ++c)
      sec_point_forces_at(rec[c - 1], c, g, n, L.first_node, L.last_node, G, C, m.section_force,
                          L.a.girder_line_spline_area.girder_moment_coeffs);
    const std::array<double, 2> refs{-rec[2][4], -rec[3][4]};
    const std::array<double, 2> axial{rec[0][0] / p.A * 0.001, rec[1][0] / p.A * 0.001};
    std::array<SetResult, 2> sets;
    for (int c = 1; c <= 2; ++c)
      sets[c - 1] = L.evaluate_set(p, pl, al, c, reversed(rec[c - 1][2], rec[c - 1][4]), axial, refs, 0, n, false, true);
    add_shear_parts(sets, al.tau_a, L.same_time());
    for (int c = 1; c <= 2; ++c) PlaceStore::node(L, n, c, sets[c - 1]);
    // 7c.
    for (int f = 1; f <= 2; ++f) {
      const double r1 = sets[0].reserve[f - 1], r2 = sets[1].reserve[f - 1];
      governing[f - 1].offer(r1, n, 1);
      governing[f - 1].offer(r2, n, 2);
      put(r.NodeGoverningSetTable, r1 < r2 ? 1.0 : 2.0, g, n, f);
    }
  }
  for (int f = 1; f <= 2; ++f) {
    put(r.FlangeGoverningSetTable, governing[f - 1].set, g, s, f);
    put(r.FlangeGoverningPlaceTable, governing[f - 1].place, g, s, f);
  }
  return true;
}

// |τ| of the two sets and τa at a position or node.
struct ShearAt {
  double tau_max = 0, tau_a = 0, taus[2] = {0, 0};
};
ShearAt shear_at(const SizingLoop& L, int place) {
  ShearAt x;
  const auto& r = L.r;
  for (int c = 1; c <= 2; ++c)
    x.taus[c - 1] = place < 0 ? get0(r.PositionShearStressTable, L.g, L.s, -place, 1, c)
                              : get0(r.NodeShearStressTable, L.g, place, 1, c);
  x.tau_max = std::max(std::fabs(x.taus[0]), std::fabs(x.taus[1]));
  x.tau_a = place < 0 ? get0(r.PositionShearAllowableTable, L.g, L.s, -place, 1, 1)
                      : get0(r.NodeShearAllowableTable, L.g, place, 1, 1);
  return x;
}

std::vector<int> places_of(const SizingLoop& L) {
  std::vector<int> out{-1, -2, -3};
  for (int n = L.node_range_first(); n <= L.end_node; ++n) out.push_back(n);
  return out;
}

// 8. True when the web exceeds its allowable shear stress somewhere.
bool web_shear_exceeds(const SizingLoop& L) {
  for (int place : places_of(L)) {
    const ShearAt x = shear_at(L, place);
    if (x.tau_a > 1e-6 && x.tau_a - L.sigma_room() < x.tau_max) return true;
  }
  return false;
}

double stress_at(const SizingLoop& L, int place, int fibre, int set) {
  return place < 0 ? get0(L.r.PositionSteelStressTable, L.g, L.s, -place, fibre, set)
                   : get0(L.r.NodeSteelStressTable, L.g, place, fibre, set);
}
double allowable_at(const SizingLoop& L, int place, int flange, int set) {
  return place < 0 ? get0(L.r.PositionCaseAllowableTable, L.g, L.s, -place, flange, set)
                   : get0(L.r.NodeCaseAllowableTable, L.g, place, flange, set);
}
double combined_at(const SizingLoop& L, int place, int edge, int set) {
  return place < 0 ? get0(L.r.PositionCaseCombinedTable, L.g, L.s, -place, edge, set)
                   : get0(L.r.NodeCaseCombinedTable, L.g, place, edge, set);
}

}  // namespace

// 9b / 12c: one step of the flange rule with the section's plates, written back (the
// composite loop takes the same step).
RuleResult sizing_detail::flange_rule(SizingLoop& L, std::int32_t check_mode, const std::array<double, 2>& margins,
                       std::array<std::int32_t, 2>& continuation) {
  auto& m = L.m;
  auto& r = L.r;
  auto& state = L.a.section_sizing_state_area;
  const int g = L.g, s = L.s;
  std::int32_t failure = 0, material_change = 0;
  std::array<FixedText<256>, 2> texts{m.plate_decision_text(g, s, 1), m.plate_decision_text(g, s, 2)};
  FixedText<20> ug = m.upper_flange_material(g, s), lg = m.lower_flange_material(g, s), wg = m.web_material(g, s);
  const std::array<double, 2> web{get0(m.web_plate_thickness, g, s, 1, 1), get0(m.web_plate_thickness, g, s, 1, 2)};
  std::array<double, 2> uw{m.upper_flange_width(g, s, 1), m.upper_flange_width(g, s, 2)};
  std::array<double, 2> lw{m.lower_flange_width(g, s, 1), m.lower_flange_width(g, s, 2)};
  std::array<double, 2> ut{m.upper_flange_thickness(g, s, 1), m.upper_flange_thickness(g, s, 2)};
  std::array<double, 2> lt{m.lower_flange_thickness(g, s, 1), m.lower_flange_thickness(g, s, 2)};
  const std::array<std::int32_t, 4> minimum{
      geti(r.FlangeMinimumThicknessTable, g, s, 1, 1), geti(r.FlangeMinimumThicknessTable, g, s, 2, 1),
      geti(r.FlangeMinimumThicknessTable, g, s, 1, 2), geti(r.FlangeMinimumThicknessTable, g, s, 2, 2)};
  // A fixed flange (not designed in this call) is never changed: it never counts as over its
  // maximum thickness, which would widen it or step its grade.
  const std::array<bool, 2> kept{L.fixed(1) && !L.design_u, L.fixed(2) && !L.design_l};
  std::array<std::int32_t, 2> max_thickness = L.max_thickness_mm;
  const std::array<const std::array<double, 2>*, 2> own{&ut, &lt};
  for (std::size_t f = 0; f < 2; ++f)
    if (kept[f])
      for (double t : *own[f]) max_thickness[f] = std::max(max_thickness[f], static_cast<std::int32_t>(t * 1000 + 0.001));
  // A box girder (section code 2) takes the box flange rules.
  sec_flange_thickness_rule(L.rc.width_of_flg_is_fixed != 0, false, geti(m.girder_section_code, g) == 2 ? 1 : 0,
                            check_mode, L.pass_cell, L.rule_work, failure,
                            texts, material_change, state.flangeRuleCarryValues[0], state.flangeRuleCarryValues[1],
                            L.rc.sm490_is_not_used_for_autoselect != 0, L.rc.t_change_type.view(), max_thickness,
                            L.max_width_mm, ug, lg, wg, L.rc.min_flg_thickness_mm, L.design_u, L.design_l, L.one_mm(),
                            margins, continuation, web, uw, lw, ut, lt, minimum);
  m.plate_decision_text(g, s, 1) = texts[0];
  m.plate_decision_text(g, s, 2) = texts[1];
  m.upper_flange_material(g, s) = ug;
  m.lower_flange_material(g, s) = lg;
  m.web_material(g, s) = wg;
  for (int k = 1; k <= 2; ++k) {
    m.upper_flange_width(g, s, k) = uw[k - 1];
    m.lower_flange_width(g, s, k) = lw[k - 1];
    m.upper_flange_thickness(g, s, k) = ut[k - 1];
    m.lower_flange_thickness(g, s, k) = lt[k - 1];
  }
  RuleResult out;
  out.failed = failure != 0;
  out.material_change = material_change != 0;
  out.continuing = continuation[0] != 0 || continuation[1] != 0;
  return out;
}

// 10. The progress line of the design run.
void sizing_detail::progress_line(const SizingLoop& L) {
  auto& rt = platform::rt();
  const int unit = L.a.run_state_area.text_window_unit;
  if (unit <= 0) return;
  rt.set_text_position(unit, 8, 2);
  auto& units = rt.units();
  units.write_line(unit, "実行前ファイル [ *.ZOZ ] は [ *_計算結果\\*.ZOZ_修正前 ] にバックアップしていました．"_sj);
  units.write_line(unit, list_write(std::string_view(" i_GIRDER, i_SECTION, i_STEP="), L.g, L.s, L.step,
                                    L.m.upper_flange_width(L.g, L.s, 1), L.m.upper_flange_thickness(L.g, L.s, 1),
                                    L.m.lower_flange_width(L.g, L.s, 1), L.m.lower_flange_thickness(L.g, L.s, 1)));
}

namespace {

// 11. Governing web places.
void web_governing(SizingLoop& L) {
  auto& r = L.r;
  double best = big;
  int place = -1, set = 1;
  for (int pl : places_of(L)) {
    const ShearAt x = shear_at(L, pl);
    if (pl == -3 && !(x.tau_a > 1e-6)) continue;
    for (int c = 1; c <= 2; ++c) {
      const double margin = x.tau_a - std::fabs(x.taus[c - 1]);
      if (margin < best) best = margin, place = pl, set = c;
    }
  }
  put(r.WebShearPlaceTable, place, L.g, L.s, 1);
  put(r.WebShearSetTable, set, L.g, L.s, 1);
  for (int e = 1; e <= 2; ++e) {
    double worst = -1;
    int wp = -1, ws = 1;
    for (int pl : places_of(L))
      for (int c = 1; c <= 2; ++c) {
        const double v = combined_at(L, pl, e, c);
        if (v > worst) worst = v, wp = pl, ws = c;
      }
    put(r.WebCombinedPlaceTable, wp, L.g, L.s, e, 1);
    put(r.WebCombinedSetTable, ws, L.g, L.s, e, 1);
  }
}

// Step 1b: no rows on the section's sub-panels before the first pass.
void reset_rows(SizingLoop& L) {
  for (const SubPanel& sp : L.sub_panels(false))
    for (int e = 1; e <= 2; ++e) put(L.m.hstiff_rows, 0, L.g, sp.p, sp.k, 1, e);
}

SectionSizingOutcome plate_girder_loop(SizingLoop& L) {
  auto& m = L.m;
  auto& state = L.a.section_sizing_state_area;
  const int g = L.g, s = L.s;
  // 1. Set-up.
  L.max_width_mm = {static_cast<std::int32_t>(get0(m.upper_flange_width_limit, g, 1)),
                    static_cast<std::int32_t>(get0(m.lower_flange_width_limit, g, 1))};
  L.web_capped = false;
  L.step = 1;
  if (L.automatic_rows()) reset_rows(L);
  bool outer = true;
  for (;;) {
    if (outer) {
      // 2. Outer pass start.
      std::array<double, 5> values{};
      for (std::size_t i = 0; i < 5; ++i) values[i] = L.rc.max_flg_thickness_slots_mm[i];
      std::array<double, 2> picked{};
      steel_pick_value_by_grade(picked, values, L.rc.max_flg_thickness_grades, L.upper_grade(), L.lower_grade());
      L.max_thickness_mm = {static_cast<std::int32_t>(picked[0]), static_cast<std::int32_t>(picked[1])};
      L.rule_work = {big, big};
      L.flange_continue = {-1, -1};
      L.combined_continue = {-1, -1};
      L.pass_cell = 1;
      if (L.automatic_section())
        for (int plate = 1; plate <= 2; ++plate)
          if (starts_with_text(m.plate_decision_text(g, s, plate).view(), "合"_sj))
            m.plate_decision_text(g, s, plate) = FixedText<256>("応力度"_sj);
      outer = false;
    }
    // 3. Inner pass start.
    if (L.step > sizing_pass_limit) return sec_stop_not_converged(g, s, 41);
    L.refresh_plate_tables();
    L.min_web_tension = big;
    L.min_web_edge = 0;
    std::array<Governing, 2> governing;
    if (!evaluate_places(L, governing)) return L.outcome;
    // 8. Web shear.
    if (!L.fixed(3) && (L.automatic_section() || state.ThicknessRecheckSwitch) && web_shear_exceeds(L)) {
      L.thicken_web("せん断応力度"_sj);
      if (!L.web_capped) {
        ++L.step;
        continue;
      }
    }
    // 9. Flange stresses.
    if (L.automatic_section()) {
      std::array<double, 2> margin{};
      for (int f = 1; f <= 2; ++f) {
        if (L.fixed(f)) {
          margin[f - 1] = -1e6;
          continue;
        }
        const Governing& gv = governing[f - 1];
        margin[f - 1] = std::fabs(stress_at(L, gv.place, f, gv.set)) + L.sigma_room() - allowable_at(L, gv.place, f, gv.set);
      }
      if (L.flange_continue[0] != 0 || L.flange_continue[1] != 0) {
        const RuleResult rr = flange_rule(L, 1, margin, L.flange_continue);
        if (rr.failed) {
          state.DesignFailedFlag = true;
        } else if (rr.continuing) {
          ++L.step;
          outer = rr.material_change;
          continue;
        }
      }
    }
    // 10.
    if (L.automatic_section() && L.design_u && L.design_l && L.run_code == 1) progress_line(L);
    // 11.
    web_governing(L);
    if (L.automatic_section()) {
      // 12. Combined stress of the web edges.
      const auto& r = L.r;
      std::array<double, 2> q{};
      for (int e = 1; e <= 2; ++e)
        q[e - 1] = L.fixed(e) ? -1e6
                              : combined_at(L, geti(r.WebCombinedPlaceTable, g, s, e, 1), e,
                                            geti(r.WebCombinedSetTable, g, s, e, 1));
      const double sigma_a = allowable_at(L, geti(r.WebCombinedPlaceTable, g, s, 2, 1), 2,
                                          geti(r.WebCombinedSetTable, g, s, 2, 1));
      // A stored allowable of zero leaves no room to take off.
      const double limit = sigma_a <= 1e-6 ? 1.2 : 1.2 - 1.2 * L.sigma_room() / sigma_a;
      if (q[0] > limit || q[1] > limit) {
        const double x1 = q[0] - limit, x2 = q[1] - limit;
        std::array<double, 2> margin{};
        if (x1 > x2) {
          margin = {x1, -1};
          L.combined_continue = {-1, 0};
        } else {
          margin = {-1, x2};
          L.combined_continue = {0, -1};
        }
        const RuleResult rr = flange_rule(L, 2, margin, L.combined_continue);
        if (rr.failed) {
          state.DesignFailedFlag = true;
        } else if (rr.continuing) {
          ++L.step;
          outer = rr.material_change;
          continue;
        }
      }
    }
    // 13 to 16.
    const Next next = web_stage(L);
    if (next == Next::stop) return L.outcome;
    if (next == Next::restart_outer) {
      ++L.step;
      outer = true;
      continue;
    }
    return L.outcome;  // 17.
  }
}

}  // namespace

SectionSizingOutcome sec_stop_not_converged(std::int32_t girder, std::int32_t section, int notepad_number) {
  auto& a = areas();
  auto& rt = platform::rt();
  rt.message_box("Unknown error あり，収束できません!\n入力データに不適切値があるかもしれません．"_sj,
                 "単位系，材質などにチェックしてください！"_sj, platform::MsgButtons::ok, platform::MsgIcon::stop);
  const auto& grid = a.girder_grid_area;
  const std::string girder_name(grid.main_girder_names.in_bounds({girder}) ? grid.main_girder_names(girder).trimmed() : std::string_view());
  const auto& names = a.main_girder_model_area.section_names;
  const std::string section_name(names.in_bounds({girder, section}) ? names(girder, section).trimmed() : std::string_view());
  const int unit = a.work_file_unit_area.check_listing_unit;
  chk_list(unit, "Unknown error あり，収束できません!"_sj);
  chk_list(unit, "入力データに不適切値があるかもしれません．"_sj);
  chk_list(unit, "単位系，材質などにチェックしてください！"_sj);
  chk_list(unit, std::string_view(" "));
  chk_list(unit, "主桁名："_sj + girder_name);
  chk_list(unit, "断面名："_sj + section_name);
  chk_list(unit, std::string_view(" "));
  chk_list(unit, notepad_line(notepad_number));
  chk_list(unit, "終了しないと継続できません！"_sj);
  show_check_listing(unit, a.run_file_names_area.check_listing_path, true);
  SectionSizingOutcome out;
  out.status = 1;
  out.reason = "the automatic sizing did not settle in " + std::to_string(sizing_pass_limit) + " passes (girder " +
               std::to_string(girder) + ", section " + std::to_string(section) + ")";
  return out;
}

SectionSizingOutcome sec_auto_size_sections(std::int32_t run_code, bool upper_flange_design,
                                            bool lower_flange_design, std::int32_t girder, std::int32_t section) {
  auto& a = areas();
  SizingLoop L(a, girder, section);
  L.run_code = run_code;
  // 0. Working copies of the flags; a fixed flange never changes.
  L.design_u = upper_flange_design && !L.fixed(1);
  L.design_l = lower_flange_design && !L.fixed(2);
  const bool box = geti(L.m.girder_section_code, girder) == 2;
  if (a.run_control_area.girder_type == 3) {
    if (box) return {};
    SectionSizingOutcome out;
    out.status = sect_design_composite(run_code, L.design_u, L.design_l, girder, section);
    if (out.status != 0) out.reason = "the composite plate design stopped (girder " + std::to_string(girder) + ", section " + std::to_string(section) + ")";
    return out;
  }
  if (box) return sect_design_plates(run_code, L.design_u, L.design_l, girder, section);
  if (section < 1 || section > L.section_count || L.start_node < 1) {
    SectionSizingOutcome out;
    out.status = 70;
    out.reason = "automatic sizing of a section the girder does not have (girder " + std::to_string(girder) +
                 ", section " + std::to_string(section) + ")";
    return out;
  }
  return plate_girder_loop(L);
}

}  // namespace kavo::section
