// Steel stress check of a composite girder at one check position: per-case allowables with
// their increase factors, margins and combined web-edge ratios, the cracked-slab recomputation
// and the safety case against the yield stress; the deck-slab checks follow.
#include <algorithm>
#include <cmath>

#include "composite_internal.hpp"
#include "kavo/section/design/comp_yield_stress.hpp"
#include "kavo/section/design/stress_composite.hpp"

namespace kavo::section {

namespace {

using composite::Layout;

// A ratio term (s / a)^2; a zero allowable is never divided by: it fails the check outright.
double ratio_term(double stress, double allowable) {
  if (std::fabs(allowable) < 1e-12) return stress == 0.0 ? 0.0 : 1e10;
  const double r = stress / allowable;
  return r * r;
}

struct CaseStresses {
  double sigma[4] = {0.0, 0.0, 0.0, 0.0};
  double tau = 0.0;
  double slab_upper = 0.0, slab_lower = 0.0;
};

struct CheckInputs {
  int j = 1;  // section position 1..3
  const PositionValues* tension = nullptr;
  const PositionValues* compression = nullptr;
  const PositionValues* web_edge = nullptr;
  double tau_a = 0.0;
  double upper_compression_before_composite = 0.0;
};

void evaluate_case(int load_case, const CaseStresses& s, const CheckInputs& in, CasePairs& flange_allowables,
                   CasePairs& combined, CasePairs& web_edge_allowables, CaseMargins& margins) {
  const int c = load_case - 1;
  for (int flange = 1; flange <= 2; ++flange) {
    const int entry = in.j - 1 + (flange == 1 ? 0 : 3);
    const double sigma = s.sigma[flange - 1];
    const bool compression = sigma < -0.001;
    const double factor = composite::steel_factor(load_case, flange, compression);
    double base = compression ? (*in.compression)[static_cast<std::size_t>(entry)]
                              : (*in.tension)[static_cast<std::size_t>(entry)];
    // Before composite action the upper flange buckles as the steel girder alone.
    if (load_case == 1 && flange == 1 && compression) base = in.upper_compression_before_composite;
    const double allowable = base * factor;
    flange_allowables[c][flange - 1] = allowable;
    margins[c][static_cast<std::size_t>(entry)] = compression ? allowable + sigma : allowable - sigma;
    web_edge_allowables[c][flange - 1] = (*in.web_edge)[static_cast<std::size_t>(entry)] * factor;
  }
  combined[c][0] = ratio_term(s.sigma[2], web_edge_allowables[c][0]) + ratio_term(s.tau, in.tau_a);
  combined[c][1] = ratio_term(s.sigma[3], web_edge_allowables[c][1]) + ratio_term(s.tau, in.tau_a);
}

// Cases 2..5 (group 1) or 6..9 (group 2) carried forward from one set of components; shift 0
// the composite set, m the reinforcement set (slab values then unused). The negative
// temperature case with one temperature component subtracts it from the shear as well.
void group_cases(int group, int shift, std::span<const double> four, std::span<const double> slab,
                 std::span<const double> shear, const Layout& l, CaseStresses out[4]) {
  auto f = [&](int k, int fibre) { return four[fibre_index(k == 3 ? 3 : k + shift, fibre)]; };
  auto sh = [&](int k) { return shear[pair_index(k == 3 ? 3 : k + shift, 1)]; };
  auto sl = [&](int k, int p) { return shift == 0 ? slab[pair_index(k, p)] : 0.0; };
  const int first = group;  // c1 for the maximum group, c2 for the minimum group
  CaseStresses s;
  for (int k = 0; k < 4; ++k) s.sigma[k] = f(first, k + 1) + f(3, k + 1);
  s.tau = sh(first) + sh(3);
  s.slab_upper = sl(first, 1);
  s.slab_lower = sl(first, 2);
  out[0] = s;
  auto add = [&](CaseStresses& x, int k, double sign) {
    for (int i = 0; i < 4; ++i) x.sigma[i] += sign * f(k, i + 1);
    x.tau += sign * sh(k);
    x.slab_upper += sign * sl(k, 1);
    x.slab_lower += sign * sl(k, 2);
  };
  add(s, 5, 1.0);
  add(s, 6, 1.0);
  out[1] = s;
  add(s, 7, 1.0);
  out[2] = s;
  if (l.temperature_code == 4) {
    add(s, 7, -1.0);
    add(s, 8, 1.0);
  } else {
    add(s, 7, -2.0);
  }
  out[3] = s;
}

}  // namespace

void sect_slab_checks(std::int32_t position_kind, std::int32_t section_position, std::int32_t girder,
                      std::int32_t section, std::int32_t cross_line, std::int32_t rebar_row, double distance_m,
                      std::span<const double> state_area, std::span<const double> state_inertia, double slab_width_mm,
                      double slab_depth_1_mm, double slab_depth_2_mm, double upper_thickness_m,
                      std::string_view upper_grade, double lower_thickness_m, std::string_view lower_grade,
                      std::span<double> four_fibre, std::span<double> slab_pair, std::span<double> bar_pair,
                      std::span<const double> shear_pair, const PositionValues& allowable_tension,
                      const PositionValues& allowable_compression, const PositionValues& allowable_web_edge,
                      double tau_a, double upper_compression_before_composite, CasePairs& flange_allowables,
                      CasePairs& combined_ratios, CasePairs& web_edge_allowables, CaseMargins& margins) {
  const Layout l = composite::layout();
  const double thr = areas().design_counts_area.slab_tension_zero_nmm2;
  const int m = l.set_size;
  CheckInputs in;
  in.j = section_position;
  in.tension = &allowable_tension;
  in.compression = &allowable_compression;
  in.web_edge = &allowable_web_edge;
  in.tau_a = tau_a;
  in.upper_compression_before_composite = upper_compression_before_composite;

  // ---- phase 1: the composite set -------------------------------------------------------------
  bool cracked[10] = {};
  {
    CaseStresses s;
    for (int k = 0; k < 4; ++k) s.sigma[k] = four_fibre[fibre_index(3, k + 1)];
    s.tau = shear_pair[pair_index(3, 1)];
    evaluate_case(1, s, in, flange_allowables, combined_ratios, web_edge_allowables, margins);
  }
  for (int group = 1; group <= 2; ++group) {
    CaseStresses cases[4];
    group_cases(group, 0, four_fibre, slab_pair, shear_pair, l, cases);
    for (int i = 0; i < 4; ++i) {
      const int c = (group == 1 ? 2 : 6) + i;
      evaluate_case(c, cases[i], in, flange_allowables, combined_ratios, web_edge_allowables, margins);
      cracked[c - 1] = cases[i].slab_upper > thr || cases[i].slab_lower > thr;
      if (cracked[c - 1] && i > 0) combined_ratios[static_cast<std::size_t>(c - 1)] = {0.0, 0.0};
    }
  }

  // ---- phase 2: cracked cases from the reinforcement set --------------------------------------
  for (int group = 1; group <= 2; ++group) {
    CaseStresses cases[4];
    group_cases(group, m, four_fibre, slab_pair, shear_pair, l, cases);
    for (int i = 0; i < 4; ++i) {
      const int c = (group == 1 ? 2 : 6) + i;
      if (cracked[c - 1]) evaluate_case(c, cases[i], in, flange_allowables, combined_ratios, web_edge_allowables, margins);
    }
  }

  // ---- phase 3: safety case ---------------------------------------------------------------------
  const int n = l.first_safety;
  auto& yield = flange_allowables[9];
  mat_yield_stress(upper_grade, static_cast<std::int32_t>(upper_thickness_m * 1000.0 + 0.1), yield[0]);
  mat_yield_stress(lower_grade, static_cast<std::int32_t>(lower_thickness_m * 1000.0 + 0.1), yield[1]);
  auto safety = [&](auto comp, int shift, double d1, bool maximum) {
    const double d2 = comp(4 + shift);
    const double live = comp((maximum ? 1 : 2) + shift) - d2;
    const double e4 = l.temperature_code == 4 ? comp(8 + shift) : -comp(7 + shift);
    double v = 0.0;
    sect_safety_combination(d1, d2, live, comp(5 + shift), comp(6 + shift), comp(7 + shift), e4, v);
    return v;
  };
  for (int f = 1; f <= 2; ++f) {
    auto comp = [&](int k) { return four_fibre[fibre_index(k, f)]; };
    const double v1 = safety(comp, 0, comp(3), true);
    const double v2 = safety(comp, 0, comp(3), false);
    four_fibre[fibre_index(n, f)] = v1;
    four_fibre[fibre_index(n + 1, f)] = v2;
    margins[9][static_cast<std::size_t>(in.j - 1 + (f == 1 ? 0 : 3))] =
        yield[static_cast<std::size_t>(f - 1)] - std::max(std::fabs(v1), std::fabs(v2));
  }
  for (int p = 1; p <= 2; ++p) {
    auto comp = [&](int k) { return slab_pair[pair_index(k, p)]; };
    const double v1 = safety(comp, 0, 0.0, true);
    const double v2 = safety(comp, 0, 0.0, false);
    slab_pair[pair_index(n, p)] = v1;
    slab_pair[pair_index(n + 1, p)] = v2;
  }
  bool group_cracked[2] = {false, false};
  for (int c = 2; c <= l.case_count; ++c) {
    if (c == l.excluded_case) continue;
    double u = 0.0, w = 0.0;
    sect_combine_slab_pair(c, slab_pair, u, w);
    if (u > thr || w > thr) group_cracked[c < 6 ? 0 : 1] = true;
  }
  for (int group = 0; group < 2; ++group) {
    if (!group_cracked[group]) continue;
    const bool maximum = group == 0;
    const int target = n + 2 + group;
    for (int f = 1; f <= 2; ++f) {
      auto comp = [&](int k) { return four_fibre[fibre_index(k, f)]; };
      const double v = safety(comp, m, comp(3), maximum);
      four_fibre[fibre_index(target, f)] = v;
      double& margin = margins[9][static_cast<std::size_t>(in.j - 1 + (f == 1 ? 0 : 3))];
      margin = std::min(margin, yield[static_cast<std::size_t>(f - 1)] - std::fabs(v));
    }
    for (int p = 1; p <= 2; ++p) {
      auto comp = [&](int k) { return bar_pair[pair_index(k, p)]; };
      bar_pair[pair_index(target, p)] = safety(comp, m, 0.0, maximum);
    }
  }

  // ---- deck slab -------------------------------------------------------------------------------
  if (position_kind >= 1 && position_kind <= 3) {
    composite::DeckSlabPosition at;
    at.kind = position_kind;
    at.j = section_position;
    at.girder = girder;
    at.section = section;
    at.cross_line = cross_line;
    at.rebar_row = rebar_row;
    at.distance_m = distance_m;
    at.state_area = state_area;
    at.state_inertia = state_inertia;
    at.concrete_area_mm2 = (slab_depth_1_mm + slab_depth_2_mm) * slab_width_mm;
    composite::deck_slab_checks(at, slab_pair, bar_pair);
  }
}

}  // namespace kavo::section
