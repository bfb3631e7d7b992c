// Plate design of one section of a composite plate girder: passes over the section's check
// locations, then the web shear, the flange stresses of the governing load case, the combined
// stress of the web edges (limit 1.2) and the web stage; the first check that changes a plate
// starts a new pass. A section that does not settle within the pass limit stops the run.
#include <algorithm>
#include <cmath>
#include <string>

#include "composite_design_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/design/sizing_helpers.hpp"

namespace kavo::section {

namespace composite_detail {

namespace {

using sizing_detail::flange_rule;
using sizing_detail::get0;
using sizing_detail::geti;
using sizing_detail::put;
using sizing_detail::RuleResult;

bool begins(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// The curved-girder flange stress of the composite loop takes the dead load before composite
// action where the user asked for the dead load: held for the call only, so that the setting
// the user gave is what the condition dialog and the data file keep.
class CurvedForceSetting {
 public:
  explicit CurvedForceSetting(RunControlArea& rc) : rc_(rc), saved_(rc.type_force_for_curved_girder) {
    const std::string_view v = saved_.view();
    const std::string dead = "死"_sj;
    if (begins(v, dead)) rc_.type_force_for_curved_girder = FixedText<6>("前"_sj + std::string(v.substr(dead.size())));
  }
  ~CurvedForceSetting() { rc_.type_force_for_curved_girder = saved_; }
  CurvedForceSetting(const CurvedForceSetting&) = delete;
  CurvedForceSetting& operator=(const CurvedForceSetting&) = delete;

 private:
  RunControlArea& rc_;
  FixedText<6> saved_;
};

std::vector<std::int32_t> node_places(const SizingLoop& L) {
  std::vector<std::int32_t> out;
  const CompositeNodeRange range = sect_composite_node_range(L.g, L.s);
  for (std::int32_t n = range.first; n <= range.last; ++n) out.push_back(n);
  return out;
}

double shear_allowable_at(const SizingLoop& L, std::int32_t place) {
  return place < 0 ? get0(L.r.PositionShearAllowableTable, L.g, L.s, -place, 1, 1)
                   : get0(L.r.NodeShearAllowableTable, L.g, place, 1, 1);
}
double allowable_at(const SizingLoop& L, std::int32_t place, int flange, int load_case) {
  return place < 0 ? get0(L.r.PositionCaseAllowableTable, L.g, L.s, -place, flange, load_case)
                   : get0(L.r.NodeCaseAllowableTable, L.g, place, flange, load_case);
}
double combined_at(const SizingLoop& L, std::int32_t place, int flange, int load_case) {
  return place < 0 ? get0(L.r.PositionCaseCombinedTable, L.g, L.s, -place, flange, load_case)
                   : get0(L.r.NodeCaseCombinedTable, L.g, place, flange, load_case);
}

// Shear check: true when the web's shear exceeds its allowable less the margin somewhere.
bool shear_exceeds(const CompositePass& P) {
  const SizingLoop& L = P.L;
  std::vector<std::int32_t> places{-1, -2, -3};
  for (std::int32_t n : node_places(L)) places.push_back(n);
  for (std::int32_t place : places) {
    if (place == -3 && !P.has_check_position) continue;
    double tau = 0.0, tau_a = 0.0;
    sect_shear_at_location(1, L.g, L.s, place, all_cases, tau, tau_a);
    if (tau_a > 1e-6 && std::fabs(tau) > tau_a - L.sigma_room()) return true;
  }
  return false;
}

// The flange stresses of the governing case at the governing location, from the reinforcement
// set where that case cracks the slab. The safety case already covers the cracked section.
std::array<double, 2> governing_flange_stresses(const CompositePass& P, std::int32_t place, std::int32_t load_case) {
  const StoredRecords rec = stored_records(P, place);
  std::int32_t code = load_case;
  if (load_case >= 2 && load_case <= 9) {
    double u = 0.0, l = 0.0;
    sect_combine_slab_pair(load_case, rec.concrete, u, l);
    const double limit = P.L.a.design_counts_area.slab_tension_zero_nmm2;
    if (u > limit || l > limit) code = load_case + 10;
  }
  std::array<double, 2> sigma{};
  sect_combine_flange_pair(code, rec.steel, sigma[0], sigma[1]);
  return sigma;
}

// Governing shear and combined-stress places of web 1.
void web_governing(const CompositePass& P) {
  const SizingLoop& L = P.L;
  auto& r = L.r;
  std::vector<std::int32_t> places{-1, -2};
  if (P.has_check_position) places.push_back(-3);
  for (std::int32_t n : node_places(L)) places.push_back(n);
  double best = 1e100;
  std::int32_t shear_place = -1, shear_case = 1;
  for (std::int32_t place : places) {
    const double tau_a = shear_allowable_at(L, place);
    if (place == -3 && !(tau_a > 1e-6)) continue;
    const StoredRecords rec = stored_records(P, place);
    for (std::int32_t c = 1; c <= P.cases; ++c) {
      if (c == P.excluded_case) continue;
      double tau = 0.0;
      sect_combine_stress(1, c, rec.shear, tau);
      const double margin = tau_a - std::fabs(tau);
      if (margin < best) best = margin, shear_place = place, shear_case = c;
    }
  }
  put(r.WebShearPlaceTable, shear_place, L.g, L.s, 1);
  put(r.WebShearSetTable, shear_case, L.g, L.s, 1);
  for (int f = 1; f <= 2; ++f) {
    double worst = -1.0;
    std::int32_t place_of = -1, case_of = 1;
    for (std::int32_t place : places)
      for (std::int32_t c = 1; c <= P.cases; ++c) {
        if (c == P.excluded_case) continue;
        const double v = combined_at(L, place, f, c);
        if (v > worst) worst = v, place_of = place, case_of = c;
      }
    put(r.WebCombinedPlaceTable, place_of, L.g, L.s, f, 1);
    put(r.WebCombinedSetTable, case_of, L.g, L.s, f, 1);
  }
}

// The limit of the combined ratio: 1.2 less the margin's share; an allowable at or below zero
// has no share (it is reported where it is formed, never divided by).
double combined_limit(double sigma_room, double sigma_a) {
  return sigma_a > 1e-6 ? 1.2 - 1.2 * sigma_room / sigma_a : 1.2;
}

enum class Next { go_on, restart_counter, restart_head };

Next after_rule(SizingLoop& L, const RuleResult& rr) {
  if (rr.failed) {
    L.a.section_sizing_state_area.DesignFailedFlag = true;
    return Next::go_on;
  }
  if (!rr.continuing) return Next::go_on;
  ++L.step;
  return rr.material_change ? Next::restart_head : Next::restart_counter;
}

Next flange_stress_check(CompositePass& P) {
  SizingLoop& L = P.L;
  auto& r = L.r;
  std::array<double, 2> excess{};
  for (int f = 1; f <= 2; ++f) {
    if (L.fixed(f)) {
      excess[static_cast<std::size_t>(f - 1)] = -1e6;
      continue;
    }
    const std::int32_t c = std::max(1, geti(r.FlangeGoverningSetTable, L.g, L.s, f));
    const std::int32_t place = geti(r.FlangeGoverningPlaceTable, L.g, L.s, f);
    const double sigma_a = allowable_at(L, place, f, c);
    const double sigma = governing_flange_stresses(P, place, c)[static_cast<std::size_t>(f - 1)];
    excess[static_cast<std::size_t>(f - 1)] = std::fabs(sigma) - sigma_a + L.sigma_room();
  }
  if (L.flange_continue[0] == 0 && L.flange_continue[1] == 0) return Next::go_on;
  const RuleResult rr = flange_rule(L, 1, excess, L.flange_continue);
  // A flange decided by the safety case says so.
  for (int f = 1; f <= 2; ++f)
    if (begins(L.m.plate_decision_text(L.g, L.s, f).view(), "応力度"_sj) && geti(r.FlangeGoverningSetTable, L.g, L.s, f) == 10)
      L.m.plate_decision_text(L.g, L.s, f) = FixedText<256>("安全度"_sj);
  return after_rule(L, rr);
}

Next combined_check(CompositePass& P) {
  SizingLoop& L = P.L;
  auto& r = L.r;
  std::array<double, 2> ratio{};
  double sigma_a = 0.0;
  for (int f = 1; f <= 2; ++f) {
    const std::int32_t place = geti(r.WebCombinedPlaceTable, L.g, L.s, f, 1);
    const std::int32_t c = std::max(1, geti(r.WebCombinedSetTable, L.g, L.s, f, 1));
    ratio[static_cast<std::size_t>(f - 1)] = L.fixed(f) ? -1e6 : combined_at(L, place, f, c);
    if (f == 2) sigma_a = allowable_at(L, place, 2, c);
  }
  const double q = combined_limit(L.sigma_room(), sigma_a);
  if (!(ratio[0] > q) && !(ratio[1] > q)) return Next::go_on;
  std::array<double, 2> excess{ratio[0] - q, ratio[1] - q};
  const std::size_t f = excess[0] > excess[1] ? 0 : 1;  // the lower flange on equality
  L.combined_continue[f] = -1;
  L.combined_continue[1 - f] = 0;
  excess[1 - f] = -1.0;
  return after_rule(L, flange_rule(L, 2, excess, L.combined_continue));
}

}  // namespace

SectionSizingOutcome composite_design_loop(std::int32_t mode, bool upper_free, bool lower_free, std::int32_t girder,
                                           std::int32_t section, const CompositeDesignServices& services) {
  auto& A = areas();
  SizingLoop L(A, girder, section);
  if (section < 1 || section > L.section_count || L.start_node < 1) {
    SectionSizingOutcome out;
    out.status = 70;
    out.reason = "composite design of a section the girder does not have (girder " + std::to_string(girder) +
                 ", section " + std::to_string(section) + ")";
    return out;
  }
  L.run_code = mode;
  L.design_u = upper_free;
  L.design_l = lower_free;
  CompositePass P(L);
  auto& rc = A.run_control_area;
  auto& m = L.m;
  const std::int32_t g = girder, s = section;

  // Start of the call.
  const CurvedForceSetting curved_force(rc);
  L.max_width_mm = {static_cast<std::int32_t>(get0(m.upper_flange_width_limit, g, 1)),
                    static_cast<std::int32_t>(get0(m.lower_flange_width_limit, g, 1))};
  L.web_capped = false;
  if (L.automatic_rows()) reset_rows(P);
  L.step = 1;

  bool head = true;
  for (;;) {
    if (head) {
      std::array<double, 5> values{};
      for (std::size_t i = 0; i < 5; ++i) values[i] = rc.max_flg_thickness_slots_mm[i];
      std::array<double, 2> picked{};
      steel_pick_value_by_grade(picked, values, rc.max_flg_thickness_grades, L.upper_grade(), L.lower_grade());
      L.max_thickness_mm = {static_cast<std::int32_t>(picked[0]), static_cast<std::int32_t>(picked[1])};
      L.rule_work = {1e100, 1e100};
      L.flange_continue = {-1, -1};
      L.combined_continue = {-1, -1};
      L.pass_cell = 1;
      if (L.automatic_section())
        for (int plate = 1; plate <= 2; ++plate)
          if (m.plate_decision_text.in_bounds({g, s, plate}) && begins(m.plate_decision_text(g, s, plate).view(), "合"_sj))
            m.plate_decision_text(g, s, plate) = FixedText<256>("応力度"_sj);
      head = false;
    }
    // Counter check: the pass that would exceed the limit is not run.
    if (L.step > services.pass_limit) return sec_stop_not_converged(g, s, 41);

    // Pass over the section.
    L.refresh_plate_tables();
    if (!evaluate_section(P)) return P.outcome;

    // Shear.
    if (!L.fixed(3) && (L.automatic_section() || A.section_sizing_state_area.ThicknessRecheckSwitch) &&
        shear_exceeds(P)) {
      L.thicken_web("せん断応力度"_sj);
      if (!L.web_capped) {
        ++L.step;
        continue;
      }
    }
    // Flange stresses.
    if (L.automatic_section()) {
      const Next n = flange_stress_check(P);
      if (n != Next::go_on) {
        head = n == Next::restart_head;
        continue;
      }
    }
    // After the stress pass.
    if (upper_free && lower_free && mode == 1) sizing_detail::progress_line(L);
    web_governing(P);
    if (L.automatic_section()) {
      const Next n = combined_check(P);
      if (n != Next::go_on) {
        head = n == Next::restart_head;
        continue;
      }
    }
    // Web design.
    bool ok = true;
    const WebNext w = web_design(P, ok);
    if (!ok) return P.outcome;
    if (w == WebNext::restart) {
      head = true;
      continue;
    }
    return {};
  }
}

}  // namespace composite_detail

int sect_design_composite(std::int32_t mode, bool upper_free, bool lower_free, std::int32_t girder,
                          std::int32_t section) {
  return composite_detail::composite_design_loop(mode, upper_free, lower_free, girder, section, {}).status;
}

}  // namespace kavo::section
