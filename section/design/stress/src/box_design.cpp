// Plate design of one section of a box girder in a non-composite bridge: passes of the section
// calculation at the section ends, the intermediate check point and the girder points, then the
// web shear, flange stress, combined stress and web thickness checks; the first check that
// changes a plate starts a new pass. A section that does not settle within the pass limit
// stops the run (the flange rule can thin as well as thicken, so passes may alternate).
#include <algorithm>
#include <cmath>
#include <string>

#include "box_design_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/materials/proportions.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/design/sizing_rules.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "box_design_webs.hpp"

namespace kavo::section {

namespace stress_detail {

namespace {

using sizing_detail::get0;
using sizing_detail::geti;
using sizing_detail::put;
using sizing_detail::SizingLoop;

constexpr double big = 1e100;

// Sets an element of a work array to 0 where the driver allocated it that far.
void clear_work_real(int number, int g, int s, int f, int i) {
  WorkArray& w = areas().work_array_area(number);
  if (!w.allocated || w.rank != 4 || w.element != WorkElement::real) return;
  const std::array<long, 4> idx{g, s, f, i};
  for (std::size_t k = 0; k < 4; ++k)
    if (idx[k] < w.lower[k] || idx[k] >= w.lower[k] + w.extent[k]) return;
  w.real(g, s, f, i) = 0.0;
}

bool begins(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

std::array<std::array<double, 6>, 2> reversed_records(const Array4<double>& t, int g, int place) {
  std::array<std::array<double, 6>, 2> f{};
  for (int rec = 1; rec <= 2; ++rec)
    for (int v = 1; v <= 6; ++v) f[static_cast<std::size_t>(rec - 1)][static_cast<std::size_t>(v - 1)] = -get0(t, g, place, rec, v);
  return f;
}

// 3, 4: the section ends and the first intermediate check point with a node.
SectionSizingOutcome evaluate_positions(BoxPass& P) {
  SizingLoop& L = P.L;
  auto& rt = L.r;
  for (int k = 1; k <= 2; ++k) {
    SectionCalcArgs a;
    a.kind = position_section_end;
    a.slot = k;
    a.forces = reversed_records(rt.BoundaryForceTable, L.g, L.s + k - 1);
    if (SectionSizingOutcome o = P.calc(a); !o.ok()) return o;
    P.position[static_cast<std::size_t>(k - 1)] = a.min_margins;
    sect_curvature_radius_at_position(L.g, L.s, k, 0, 0);
  }
  P.position[2] = {1.1e100, 1.1e100, 1.1e100, 1.1e100};
  for (int j = 1; j <= 2; ++j) {
    if (geti(rt.CheckPointNodeTable, L.g, L.s, j) <= 0) continue;
    SectionCalcArgs a;
    a.kind = position_check_point;
    a.slot = 3;
    a.check_point = j;
    a.forces = reversed_records(rt.CheckPointForceTable, L.g, L.s);
    if (SectionSizingOutcome o = P.calc(a); !o.ok()) return o;
    P.position[2] = a.min_margins;
    break;
  }
  return {};
}

// 5: governing column and place of each flange, over the positions and the nodes.
SectionSizingOutcome governing_flange_places(BoxPass& P) {
  SizingLoop& L = P.L;
  auto& rt = L.r;
  std::array<double, 2> best{};
  std::array<int, 2> best_set{1, 1}, best_place{-1, -1};
  for (int f = 1; f <= 2; ++f) {
    for (int p = 1; p <= 3; ++p) {
      const Margins& mg = P.position[static_cast<std::size_t>(p - 1)];
      const double c1 = mg[static_cast<std::size_t>(f - 1)], c2 = mg[static_cast<std::size_t>(f + 1)];
      double v = c2 > c1 ? 1.0 : 2.0;
      if (p == 3 && c1 > big && c2 > big) v = 0.0;
      put(rt.PositionGoverningSetTable, v, L.g, L.s, p, f);
    }
    double cur = 2e100;
    int set = 1, place = -1;
    for (int p = 1; p <= 3; ++p)
      for (int c = 1; c <= 2; ++c) {
        const double v = P.position[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(2 * (c - 1) + f - 1)];
        if (v < cur) cur = v, set = c, place = -p;
      }
    best[static_cast<std::size_t>(f - 1)] = cur;
    best_set[static_cast<std::size_t>(f - 1)] = set;
    best_place[static_cast<std::size_t>(f - 1)] = place;
  }
  auto& m = L.m;
  const auto& splines = L.a.girder_line_spline_area.girder_moment_coeffs;
  const int G = static_cast<int>(m.first_cross_line.extent(1));
  const int C = m.section_force.allocated() ? static_cast<int>(m.section_force.extent(2)) : 0;
  for (int n = L.node_range_first(); n <= L.end_node; ++n) {
    SectionCalcArgs a;
    a.kind = position_girder_point;
    a.point = n;
    if (m.section_force.allocated()) {
      for (int c = 1; c <= 2; ++c) {
        std::array<double, 6> f{};
        sec_point_forces_at(f, c, L.g, n, L.first_node, L.last_node, G, C, m.section_force, splines);
        for (std::size_t v = 0; v < 6; ++v) a.forces[static_cast<std::size_t>(c - 1)][v] = -f[v];
      }
    }
    if (SectionSizingOutcome o = P.calc(a); !o.ok()) return o;
    const Margins& mg = a.min_margins;
    for (int f = 0; f < 2; ++f) {
      const auto fi = static_cast<std::size_t>(f);
      if (mg[fi] < best[fi]) best[fi] = mg[fi], best_set[fi] = 1, best_place[fi] = n;
      if (mg[fi + 2] < best[fi]) best[fi] = mg[fi + 2], best_set[fi] = 2, best_place[fi] = n;
      put(rt.NodeGoverningSetTable, mg[fi] < mg[fi + 2] ? 1.0 : 2.0, L.g, n, f + 1);
    }
  }
  for (int f = 1; f <= 2; ++f) {
    put(rt.FlangeGoverningSetTable, best_set[static_cast<std::size_t>(f - 1)], L.g, L.s, f);
    put(rt.FlangeGoverningPlaceTable, best_place[static_cast<std::size_t>(f - 1)], L.g, L.s, f);
  }
  return {};
}

// Place values: a negative place is a position of the section, a positive one a node.
double place_value(const SizingLoop& L, const Array5<double>& pos, const Array4<double>& node, int place, int i, int c) {
  return place < 0 ? get0(pos, L.g, L.s, -place, i, c) : get0(node, L.g, place, i, c);
}

std::vector<int> places_of(const SizingLoop& L) {
  std::vector<int> out{-1, -2, -3};
  for (int n = L.node_range_first(); n <= L.end_node; ++n) out.push_back(n);
  return out;
}

// 6: true when web w exceeds its allowable shear stress less the margin at the place.
bool shear_exceeds(const SizingLoop& L, int place, int w) {
  const double tau_a = place_value(L, L.r.PositionShearAllowableTable, L.r.NodeShearAllowableTable, place, w, 1);
  const double tau = std::max(std::fabs(place_value(L, L.r.PositionShearStressTable, L.r.NodeShearStressTable, place, w, 1)),
                              std::fabs(place_value(L, L.r.PositionShearStressTable, L.r.NodeShearStressTable, place, w, 2)));
  return tau_a > 1e-6 && tau_a - L.sigma_room() < tau;
}

// The failing webs of the shear check: positions first, then node by node.
std::array<bool, 2> shear_failures(const BoxPass& P) {
  const SizingLoop& L = P.L;
  std::array<bool, 2> out{false, false};
  for (int w = 1; w <= 2; ++w) {
    if (P.web_fixed(w)) continue;
    for (int p = -1; p >= -3 && !out[static_cast<std::size_t>(w - 1)]; --p) out[static_cast<std::size_t>(w - 1)] = shear_exceeds(L, p, w);
  }
  if (out[0] || out[1]) return out;
  for (int n = L.node_range_first(); n <= L.end_node; ++n) {
    for (int w = 1; w <= 2; ++w)
      if (!P.web_fixed(w) && shear_exceeds(L, n, w)) {
        out[static_cast<std::size_t>(w - 1)] = true;
        break;
      }
    if (out[0] || out[1]) break;
  }
  return out;
}

// 9: governing shear and combined-stress places of each web.
void web_governing(const SizingLoop& L) {
  auto& r = L.r;
  for (int w = 1; w <= 2; ++w) {
    double best = big;
    int place = -1, set = 1;
    for (int pl : places_of(L)) {
      const double tau_a = place_value(L, r.PositionShearAllowableTable, r.NodeShearAllowableTable, pl, w, 1);
      if (pl == -3 && !(tau_a > 1e-6)) continue;
      for (int c = 1; c <= 2; ++c) {
        const double mg = tau_a - std::fabs(place_value(L, r.PositionShearStressTable, r.NodeShearStressTable, pl, w, c));
        if (mg >= big) continue;
        if (mg < best) best = mg, place = pl, set = c;
      }
    }
    put(r.WebShearPlaceTable, place, L.g, L.s, w);
    put(r.WebShearSetTable, set, L.g, L.s, w);
    for (int e = 1; e <= 2; ++e) {
      double worst = -1;
      int wp = -1, ws = 1;
      for (int pl : places_of(L))
        for (int c = 1; c <= 2; ++c) {
          const double v = place_value(L, r.PositionCaseCombinedTable, r.NodeCaseCombinedTable, pl, 2 * (w - 1) + e, c);
          if (v > worst) worst = v, wp = pl, ws = c;
        }
      put(r.WebCombinedPlaceTable, wp, L.g, L.s, e, w);
      put(r.WebCombinedSetTable, ws, L.g, L.s, e, w);
    }
  }
}

enum class Next { go_on, restart_inner, restart_outer };

// 7c / 10: the flange rule's answer as the next step of the loop.
Next after_rule(BoxPass& P, const sizing_detail::RuleResult& r) {
  if (r.failed) {
    P.L.a.section_sizing_state_area.DesignFailedFlag = true;
    return Next::go_on;
  }
  if (!r.continuing) return Next::go_on;
  ++P.L.step;
  return r.material_change ? Next::restart_outer : Next::restart_inner;
}

Next flange_stress_check(BoxPass& P) {
  SizingLoop& L = P.L;
  auto& r = L.r;
  std::array<double, 2> margin{};
  for (int f = 1; f <= 2; ++f) {
    if (L.fixed(f)) {
      margin[static_cast<std::size_t>(f - 1)] = -1e6;
      continue;
    }
    const int place = geti(r.FlangeGoverningPlaceTable, L.g, L.s, f), set = std::max(1, geti(r.FlangeGoverningSetTable, L.g, L.s, f));
    const double sigma = place_value(L, r.PositionSteelStressTable, r.NodeSteelStressTable, place, f, set);
    const double sigma_a = place_value(L, r.PositionCaseAllowableTable, r.NodeCaseAllowableTable, place, f, set);
    margin[static_cast<std::size_t>(f - 1)] = L.sigma_room() - sigma_a + std::fabs(sigma);
  }
  if (L.flange_continue[0] == 0 && L.flange_continue[1] == 0) return Next::go_on;
  return after_rule(P, sizing_detail::flange_rule(L, 1, margin, L.flange_continue));
}

Next combined_check(BoxPass& P) {
  SizingLoop& L = P.L;
  auto& r = L.r;
  for (int w = 1; w <= 2; ++w) {
    std::array<double, 2> q{}, excess{};
    for (int e = 1; e <= 2; ++e) {
      const int place = geti(r.WebCombinedPlaceTable, L.g, L.s, e, w), set = std::max(1, geti(r.WebCombinedSetTable, L.g, L.s, e, w));
      const auto ei = static_cast<std::size_t>(e - 1);
      q[ei] = L.fixed(e) ? -1e6 : place_value(L, r.PositionCaseCombinedTable, r.NodeCaseCombinedTable, place, 2 * (w - 1) + e, set);
      const double sigma_a = place_value(L, r.PositionCaseAllowableTable, r.NodeCaseAllowableTable, place, e, set);
      excess[ei] = q[ei] - combined_limit(L.sigma_room(), sigma_a);
    }
    if (!(excess[0] > 0) && !(excess[1] > 0)) continue;
    const int f = excess[0] >= excess[1] ? 0 : 1;
    std::array<double, 2> margin{-1, -1};
    margin[static_cast<std::size_t>(f)] = excess[static_cast<std::size_t>(f)];
    L.combined_continue[static_cast<std::size_t>(1 - f)] = 0;
    const Next n = after_rule(P, sizing_detail::flange_rule(L, 2, margin, L.combined_continue));
    if (n != Next::go_on) return n;
  }
  return Next::go_on;
}

}  // namespace

double combined_limit(double sigma_room, double sigma_a) {
  return sigma_a > 1e-6 ? 1.2 - sigma_room * 1.2 / sigma_a : 1.2;
}

SectionSizingOutcome box_design_loop(std::int32_t run_code, bool upper_flange_design, bool lower_flange_design,
                                     std::int32_t girder, std::int32_t section, const BoxDesignServices& svc) {
  auto& A = areas();
  SizingLoop L(A, girder, section);
  if (section < 1 || section > L.section_count || L.start_node < 1)
    return {70, "box plate design of a section the girder does not have (girder " + std::to_string(girder) +
                    ", section " + std::to_string(section) + ")"};
  L.run_code = run_code;
  L.design_u = upper_flange_design;
  L.design_l = lower_flange_design;
  L.step = 1;
  BoxPass P{L, svc, {false, false}, {}, {0, 0}, {big, big}, {}};
  auto& rc = A.run_control_area;
  auto& m = A.main_girder_model_area;
  const int g = girder, s = section;
  bool first_completion = true;
  // The quiet last pass runs with the design switches off; they come back on every way out.
  struct Switches {
    RunControlArea& rc;
    SectionSizingStateArea& state;
    std::int32_t automatic_section = 0, automatic_h_stiff = 0, rib_sizing = 0;
    bool recheck = false, held = false;
    void hold() {
      automatic_section = rc.automatic_section;
      automatic_h_stiff = rc.automatic_h_stiff;
      rib_sizing = rc.l_rib_dimensions_automatic;
      recheck = state.ThicknessRecheckSwitch;
      rc.automatic_section = rc.automatic_h_stiff = rc.l_rib_dimensions_automatic = 0;
      state.ThicknessRecheckSwitch = false;
      held = true;
    }
    ~Switches() {
      if (!held) return;
      rc.automatic_section = automatic_section;
      rc.automatic_h_stiff = automatic_h_stiff;
      rc.l_rib_dimensions_automatic = rib_sizing;
      state.ThicknessRecheckSwitch = recheck;
    }
  } saved{rc, A.section_sizing_state_area};
  std::int32_t passes = 0;
  bool outer = true;
  for (;;) {
    if (outer) {
      // 1. Outer pass start.
      std::array<double, 5> values{};
      for (std::size_t i = 0; i < 5; ++i) values[i] = rc.max_flg_thickness_slots_mm[i];
      std::array<double, 2> picked{};
      steel_pick_value_by_grade(picked, values, rc.max_flg_thickness_grades, L.upper_grade(), L.lower_grade());
      L.max_thickness_mm = {static_cast<std::int32_t>(picked[0]), static_cast<std::int32_t>(picked[1])};
      L.flange_continue = {-1, -1};
      L.combined_continue = {-1, -1};
      L.rule_work = {big, big};
      L.pass_cell = 1;
      if (L.automatic_section())
        for (int plate = 1; plate <= 2; ++plate)
          if (m.plate_decision_text.in_bounds({g, s, plate}) && begins(m.plate_decision_text(g, s, plate).view(), "合"_sj))
            m.plate_decision_text(g, s, plate) = FixedText<256>("応力度"_sj);
      outer = false;
    }
    // 2. Inner pass start; every pass counts against the limit.
    if (++passes > svc.pass_limit) return sec_stop_not_converged(g, s);
    if (rc.l_rib_dimensions_automatic != 0)
      for (int f = 1; f <= 2; ++f)
        for (int i = 1; i <= 4; ++i) clear_work_real(box_table::long_rib_size, g, s, f, i);
    if (L.automatic_rows()) box_clear_rows(P);
    if (svc.refresh_plates) svc.refresh_plates(g, s);
    else L.refresh_plate_tables();
    P.web_minima = {0, 0};
    P.web_allowable = {big, big};

    if (SectionSizingOutcome o = evaluate_positions(P); !o.ok()) return o;
    if (SectionSizingOutcome o = governing_flange_places(P); !o.ok()) return o;

    // 6. Web shear (automatic design or the thickness recheck).
    if (L.automatic_section() || A.section_sizing_state_area.ThicknessRecheckSwitch) {
      const std::array<bool, 2> fail = shear_failures(P);
      if (fail[0] || fail[1]) {
        const bool alike = std::fabs(P.web_t(1, 1) - P.web_t(2, 1)) < 1e-6 && !P.web_fixed(1) && !P.web_fixed(2);
        for (int w = 1; w <= 2; ++w)
          if ((alike || fail[static_cast<std::size_t>(w - 1)]) && !P.web_fixed(w)) P.thicken(w, "せん断応力度"_sj);
        if (!P.web_cap[0] && !P.web_cap[1]) {
          ++L.step;
          continue;
        }
      }
    }
    // 7. Flange stresses.
    if (L.automatic_section()) {
      const Next n = flange_stress_check(P);
      if (n != Next::go_on) {
        outer = n == Next::restart_outer;
        continue;
      }
    }
    // 8. Progress line.
    if (L.automatic_section() && upper_flange_design && lower_flange_design && run_code == 1) sizing_detail::progress_line(L);
    // 9, 10. Web places and the combined stress.
    web_governing(L);
    if (L.automatic_section()) {
      const Next n = combined_check(P);
      if (n != Next::go_on) {
        outer = n == Next::restart_outer;
        continue;
      }
    }
    // 11-13. Rows and web panel buckling.
    const WebStage ws = box_web_stage(P);
    if (ws == WebStage::stop) return P.outcome;
    if (ws == WebStage::restart_outer) {
      outer = true;
      continue;
    }
    // 14. Minimum web thickness.
    if (box_minimum_web_thickness(P) == WebStage::restart_outer) {
      outer = true;
      continue;
    }
    // 15. Completion: with rib sizing, one more pass that changes nothing.
    if (first_completion && rc.l_rib_dimensions_automatic != 0) {
      first_completion = false;
      saved.hold();
      continue;
    }
    return {};
  }
}

}  // namespace stress_detail

SectionSizingOutcome sect_design_plates(std::int32_t run_code, bool upper_flange_design, bool lower_flange_design,
                                        std::int32_t girder, std::int32_t section) {
  return stress_detail::box_design_loop(run_code, upper_flange_design, lower_flange_design, girder, section, {});
}

void sect_curvature_radius_at_position(std::int32_t girder, std::int32_t section, std::int32_t position,
                                       std::int32_t node, std::int32_t check_point) {
  using sizing_detail::get0;
  using sizing_detail::geti;
  using sizing_detail::put;
  auto& A = areas();
  auto& m = A.main_girder_model_area;
  const int g = girder, s = section;
  if (geti(m.curved_girder_flag, g) == 0) return;
  auto radius = [&](int n) { return std::fabs(get0(m.point_radius, g, n)); };
  const int last = geti(m.first_cross_line, g) + geti(m.panel_count, g);
  const int sections = geti(m.section_count, g);
  double r = 0;
  if (node != 0) {
    r = radius(node);
  } else {
    int n = 0;
    bool own_only = false;
    if (position == 1) {
      n = geti(m.section_cross_line, g, s, 1);
      own_only = s == 1 || n == last;
    } else if (position == 2) {
      n = geti(m.section_cross_line, g, s, 2);
      own_only = s == sections || n == last;
    } else {
      n = geti(A.section_result_area.CheckPointNodeTable, g, s, check_point);
      own_only = n == last;
    }
    r = own_only ? radius(n) : std::min(radius(n), radius(n + 1));
  }
  put(A.section_result_area.PositionRadiusTable, r, g, s, position <= 2 ? position : position + check_point - 1);
}

}  // namespace kavo::section
