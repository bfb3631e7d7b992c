// Deck-slab checks of a composite girder at a check position: superposition of girder action
// and slab action on the concrete and the bars, minimum longitudinal reinforcement, crack width.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "composite_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/materials/tables.hpp"
#include "kavo/section/design/stress_composite.hpp"

namespace kavo::section::composite {

namespace {

constexpr double steel_modulus_nmm2 = 200000.0;
constexpr double not_applicable = -2e200;

// Cases scanned by a load-combination setting (CASE_SLAB_GIRDER, CASE_CRACK_SIZE,
// CASE_MIN_REINFORCE), by its first character.
enum class CaseRule { dead_load, main_without_creep, main, all };
CaseRule case_rule(std::string_view text) {
  if (text.starts_with("死"_sj)) return CaseRule::dead_load;
  if (text.starts_with("ク"_sj)) return CaseRule::main_without_creep;
  if (text.starts_with("主"_sj)) return CaseRule::main;
  return CaseRule::all;
}

bool rule_takes(CaseRule rule, int c, const Layout& l) {
  if (c < 2 || c > l.case_count || c == l.excluded_case) return false;
  switch (rule) {
    case CaseRule::dead_load: return c == 2;
    case CaseRule::main_without_creep: return c == 2 || c == 6;
    case CaseRule::main: return !(c == 4 || c == 5 || c == 8 || c == 9);
    case CaseRule::all: return true;
  }
  return false;
}

// Slab values of a scanned case: component 4 alone under the dead-load rule.
void slab_values(CaseRule rule, int c, std::span<const double> slab, double& upper, double& lower) {
  if (rule == CaseRule::dead_load) {
    upper = slab[pair_index(4, 1)];
    lower = slab[pair_index(4, 2)];
    return;
  }
  sect_combine_slab_pair(c, slab, upper, lower);
}

// The result record of a position: value v (1-based) of target t (superposition only).
struct Record {
  WorkArray& table;
  const DeckSlabPosition& at;
  bool with_target;
  double& operator()(int v, int t = 1) {
    if (at.kind <= 2)
      return with_target ? table.real(at.girder, at.section, at.j, t, v) : table.real(at.girder, at.section, at.j, v);
    return with_target ? table.real(at.girder, at.cross_line, t, v) : table.real(at.girder, at.cross_line, v);
  }
};

WorkArray& result_table(int by_section, int by_cross_line, const DeckSlabPosition& at) {
  return areas().work_array_area(at.kind <= 2 ? by_section : by_cross_line);
}

void superposition(const DeckSlabPosition& at, std::span<const double> slab, std::span<const double> bar,
                   const Layout& l) {
  const auto& k = areas().design_counts_area;
  const auto& input = areas().composite_girder_input_area;
  const double thr = k.slab_tension_zero_nmm2;
  const CaseRule rule = case_rule(k.slab_girder_cases.view());
  bool tension = false, compression = false;
  for (int c = 2; c <= l.case_count; ++c) {
    if (!rule_takes(rule, c, l)) continue;
    double u = 0.0, w = 0.0;
    slab_values(rule, c, slab, u, w);
    tension = tension || u > thr || w > thr;
    compression = compression || u <= 1e-6 || w <= 1e-6;
  }
  Record rec{result_table(composite_table::slab_girder_by_section, composite_table::slab_girder_by_cross_line, at),
             at, true};
  const bool jh = k.slab_girder_method.view().starts_with("J") || k.slab_girder_method.view().starts_with("j");
  const bool span_row = at.rebar_row % 2 != 0;
  for (int t = 1; t <= 4; ++t) {
    if (!(t <= 2 ? compression : tension)) {
      // Nothing is computed for this target: cleared, and marked for the readers.
      for (int v = 1; v <= 11; ++v) rec(v, t) = 0.0;
      rec(12, t) = not_applicable;
      continue;
    }
    double s = 0.0;
    if (input.slab_girder_mode < 20) {
      const int triple = span_row ? 0 : 3;
      const int which = t == 1 ? 0 : (t == 3 ? 1 : 2);
      s = input.slab_action_stress[static_cast<std::size_t>(triple + which)];
    } else {
      s = rec(1, t);
    }
    // Girder action from the slab top (target 1), the lower bars (2, 4) or the upper bars (3).
    const int shift = t >= 3 ? l.set_size : 0;
    auto c = [&](int comp) {
      if (t == 1) return slab[pair_index(comp + shift, 1)];
      return bar[pair_index(comp + shift, t == 3 ? 1 : 2)];
    };
    const double d2 = c(4), creep = c(5), shrink = c(6);
    const double l1 = c(1) - c(4), l2 = c(2) - c(4);
    const double dt1 = c(7), dt2 = l.temperature_code == 4 ? c(8) : -c(7);
    const bool top = t == 1;
    const double live = top ? std::min(l1, l2) : std::max(l1, l2);
    const double dt = top ? std::min(dt1, dt2) : std::max(dt1, dt2);
    double v[12] = {};
    if (jh) {
      v[1] = s;
      v[2] = live;
      v[3] = 0.6 * live;
      v[4] = d2;
      v[5] = creep;
      v[6] = shrink;
      v[7] = dt;
      double x = 0.0;
      if (top) {
        x = s >= 0.0 ? d2 + std::min(live, 0.0) : d2 + s + std::min(0.6 * live, 0.0);
        v[8] = std::min(x, x + creep + shrink);
        v[9] = k.sigma_ck_nmm2 / 3.5;
      } else {
        x = s <= 0.0 ? d2 + std::max(live, 0.0) : d2 + s + std::max(0.6 * live, 0.0);
        v[8] = std::max(x, x + creep + shrink);
        v[9] = k.reinforce_ta_nmm2;
      }
      v[10] = x + creep + shrink + dt;
      v[11] = k.concrete_ta_factor_temperature * v[9];
    } else {
      v[1] = s;
      v[2] = d2;
      v[3] = live;
      v[4] = creep;
      v[5] = shrink;
      v[6] = dt;
      const double x0 = s + d2, x1 = x0 + live, x2 = x1 + creep + shrink;
      auto extreme = [&](double a, double b) { return top ? std::min(a, b) : std::max(a, b); };
      if (rule == CaseRule::dead_load)
        v[7] = x0;
      else if (rule == CaseRule::main_without_creep)
        v[7] = extreme(x0, x1);
      else
        v[7] = extreme(extreme(x0, x1), x2);
      v[8] = top ? std::min(k.concrete_ca_slab_nmm2, k.concrete_ca_girder_nmm2) * k.concrete_ca_factor_slab_girder
                 : k.reinforce_factor_slab_girder * k.reinforce_ta_nmm2;
      if (rule == CaseRule::all) {
        v[9] = x2 + dt;
        v[10] = k.concrete_ta_factor_temperature * v[8];
      }
    }
    for (int i = 1; i <= 11; ++i) rec(i, t) = v[i];
    rec(12, t) = 0.0;  // a marker left from an earlier pass would hide this result
  }
}

void minimum_reinforcement(const DeckSlabPosition& at, std::span<const double> slab, const Layout& l) {
  const auto& k = areas().design_counts_area;
  auto& w = areas().work_array_area;
  const double thr = k.slab_tension_zero_nmm2;
  double state = 0.0;
  if (k.min_reinforce_cases.view().starts_with("支"_sj)) {
    std::int32_t near = 0;
    sect_near_support_range(at.girder, at.cross_line, at.distance_m, near);
    state = near != 0 ? 2e100 : -2e100;
  } else {
    const CaseRule rule = case_rule(k.min_reinforce_cases.view());
    state = -1.0;
    for (int c = 2; c <= l.case_count; ++c) {
      if (!rule_takes(rule, c, l)) continue;
      double u = 0.0, v = 0.0;
      slab_values(rule, c, slab, u, v);
      if (u > thr || v > thr) state = 1.0;
    }
  }
  const int g = at.girder, r = at.rebar_row;
  const double du = w(composite_table::rebar_upper_diameter).real(g, r);
  const double dl = w(composite_table::rebar_lower_diameter).real(g, r);
  const int nu = std::abs(w(composite_table::rebar_upper_count).integer(g, r));
  const int nl = std::abs(w(composite_table::rebar_lower_count).integer(g, r));
  double au = 0.0, al = 0.0, uu = 0.0, ul = 0.0;
  materials::mat_rebar_area(du * 0.001, au);
  materials::mat_rebar_area(dl * 0.001, al);
  materials::mat_rebar_perimeter(du * 0.001, uu);
  materials::mat_rebar_perimeter(dl * 0.001, ul);
  const double ac = at.concrete_area_mm2;
  // A slab without concrete area has no bar ratio (it then falls short of every minimum).
  const bool has_area = ac > 1e-9;
  Record rec{result_table(composite_table::min_rebar_by_section, composite_table::min_rebar_by_cross_line, at), at,
             false};
  rec(1) = du;
  rec(2) = nu;
  rec(3) = dl;
  rec(4) = nl;
  rec(5) = ac * 0.01;
  rec(6) = state;
  rec(7) = has_area ? (au * nu + al * nl) * 100000000.0 / ac : 0.0;
  rec(8) = state > 0.0 ? k.min_reinforce_values[0] : k.min_reinforce_values[2];
  rec(9) = has_area ? (uu * nu + ul * nl) * 1000.0 / ac : 0.0;
  rec(10) = k.min_reinforce_values[1];
}

double crack_base(double cover, double spacing, double diameter) { return 4.0 * cover + 0.7 * (spacing - diameter); }

void crack_width(const DeckSlabPosition& at, std::span<const double> slab, std::span<const double> bar,
                 const Layout& l, int flag) {
  const auto& k = areas().design_counts_area;
  auto& w = areas().work_array_area;
  const std::string_view method = k.crack_method.view();
  const bool jh = method.starts_with("J") || method.starts_with("j");
  const bool meishuto = method.starts_with("名"_sj);
  Record rec{result_table(composite_table::crack_width_by_section, composite_table::crack_width_by_cross_line, at),
             at, false};
  auto other_width = [&](double phi, double cs, double c, double sigma_s, double eps) {
    const double strain = sigma_s / steel_modulus_nmm2 + eps * 1e-6;
    if (meishuto) return crack_base(c, cs, phi) * strain;
    return (15.0 / (k.sigma_ck_nmm2 + 20.0) + 0.7) * 1.1 * crack_base(c, cs, phi) * strain;
  };
  if (flag == 2) {
    if (jh) {
      if (std::fabs(rec(7)) > 1e-12 && std::fabs(rec(8)) > 1e-12)
        rec(9) = rec(4) - rec(6) * 0.2 * (1.0 / rec(7) - 1.0 / (rec(7) * rec(8)));
      rec(10) = crack_base(rec(3), rec(2), rec(1)) * (rec(5) * 1e-6 + rec(9) / steel_modulus_nmm2);
    } else {
      rec(6) = other_width(rec(1), rec(2), rec(3), rec(4), rec(5));
    }
    return;
  }
  for (int v = 1; v <= 11; ++v) rec(v) = 0.0;
  const double thr = k.slab_tension_zero_nmm2;
  const CaseRule rule = case_rule(k.crack_cases.view());
  double sigma_s = -1e-100;
  if (rule == CaseRule::dead_load) {
    if (slab[pair_index(4, 1)] > thr) sigma_s = std::max(sigma_s, bar[pair_index(4, 1)]);
  } else {
    for (int c = 2; c <= l.case_count; ++c) {
      if (!rule_takes(rule, c, l)) continue;
      double u = 0.0, lo = 0.0;
      sect_combine_slab_pair(c, slab, u, lo);
      if (u <= thr) continue;
      double bu = 0.0, bl = 0.0;
      sect_combine_slab_pair_cracked(c + 10, bar, bu, bl);
      sigma_s = std::max(sigma_s, bu);
    }
  }
  rec(4) = sigma_s;
  if (!(sigma_s > 0.0)) return;
  const int g = at.girder, r = at.rebar_row;
  const double phi = w(composite_table::rebar_upper_diameter).real(g, r);
  const double cs = w(composite_table::rebar_upper_spacing).real(g, r);
  const double c = w(composite_table::rebar_upper_cover).real(g, r) - phi / 2.0;
  const double eps = (rule == CaseRule::dead_load || rule == CaseRule::main_without_creep) ? 150.0 : 0.0;
  const double wa = std::min(k.max_crack_size[0] * c, k.max_crack_size[1]);
  rec(1) = phi;
  rec(2) = cs;
  rec(3) = c;
  rec(5) = eps;
  if (jh) {
    const double fct = 2.5;
    Record min_rec{result_table(composite_table::min_rebar_by_section, composite_table::min_rebar_by_cross_line, at),
                   at, false};
    const double p = min_rec(7) * 0.01;
    const double steel = at.state_area[0] * at.state_inertia[0];
    const double alpha = std::fabs(steel) > 1e-30 ? at.state_area[5] * at.state_inertia[5] / steel : 0.0;
    double sigma_se = sigma_s;
    if (std::fabs(p) > 1e-12 && std::fabs(alpha) > 1e-12) sigma_se = sigma_s - 0.5 * (1.0 / p - 1.0 / (p * alpha));
    rec(6) = fct;
    rec(7) = p;
    rec(8) = alpha;
    rec(9) = sigma_se;
    rec(10) = crack_base(c, cs, phi) * (eps * 1e-6 + sigma_se / steel_modulus_nmm2);
    rec(11) = wa;
  } else {
    rec(6) = other_width(phi, cs, c, sigma_s, eps);
    rec(7) = wa;
  }
}

}  // namespace

void deck_slab_checks(const DeckSlabPosition& at, std::span<const double> slab_pair,
                      std::span<const double> bar_pair) {
  const Layout l = layout();
  const auto& input = areas().composite_girder_input_area;
  if (input.slab_girder_mode > 0) superposition(at, slab_pair, bar_pair, l);
  if (input.min_rebar_flag > 0) minimum_reinforcement(at, slab_pair, l);
  if (input.crack_width_flag == 1 || input.crack_width_flag == 2)
    crack_width(at, slab_pair, bar_pair, l, input.crack_width_flag);
}

}  // namespace kavo::section::composite
