#pragma once
// Automatic design of one main-girder section: the entry that hands box and composite girders
// to their own loops, and the plate-girder loop of a non-composite bridge with its web stage
// (horizontal stiffener rows, web panel buckling, minimum web thickness). Plate sizes in m,
// forces kN and kN·m, stresses N/mm2 (compression negative).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/materials/plates.hpp"

namespace kavo::section {

// What a design call ends with: status 0 done (DesignFailedFlag may be set), 1 the run stops
// for its input (non-convergence: message box and check-listing lines written), 5 a stage
// that is not built yet, 70 an internal fault. reason: the one line for standard error.
struct SectionSizingOutcome {
  int status = 0;
  std::string reason;
  bool ok() const { return status == 0; }
};

// The answer of a design step that reaches a routine not built yet (status 5): the reason names
// the routine, after what it does when that is given.
inline SectionSizingOutcome sizing_stage_not_built(std::string_view routine, std::string_view what = {}) {
  std::string reason = "design stage not built yet: ";
  if (what.empty()) return {5, reason.append(routine)};
  return {5, reason.append(what).append(" (").append(routine).append(")")};
}

// Passes a design loop may take before it gives up on a section.
inline constexpr std::int32_t sizing_pass_limit = 10000;

// The stop of a design loop that does not settle within sizing_pass_limit passes: the message
// box, the check-listing lines naming the girder and the section, the check listing closed and
// shown in the viewer. Returns status 1 and the reason line; nothing is saved.
// notepad_number: the number of the "N..:メモ帳..." line (41 for the plate-girder loop).
SectionSizingOutcome sec_stop_not_converged(std::int32_t girder, std::int32_t section, int notepad_number = 41);

// Designs section `section` of girder `girder`. run_code 1 only in the design run's
// recalculation (progress line); the two flags say which flanges the flange rule may change
// (a flange whose rule text begins "固定" is never changed). The model tables, rule texts,
// stiffener rows and section-result tables of the section keep the last pass.
SectionSizingOutcome sec_auto_size_sections(std::int32_t run_code, bool upper_flange_design,
                                            bool lower_flange_design, std::int32_t girder,
                                            std::int32_t section);

// ---- the I-section stress step shared with the stringer and bracket sizing -----------------

// Fibre stresses of one force set: 1 upper flange (outer face), 2 lower flange (outer face),
// 3 upper web edge, 4 lower web edge, and the web shear, as M y / I × 0.001 and
// S / (h_w t_w) × 0.001.
struct ISectionSetStress {
  std::array<double, 4> sigma{};
  double tau = 0;
};
ISectionSetStress sec_i_section_set_stress(const materials::ISectionProperties& props, double t_u, double t_l,
                                           double h_w, double t_w, double moment_knm, double shear_kn);

// Adds the axial stress of axial_pair (stresses of records 1 and 2) to the four fibres, as
// sec_add_axial_stress does for set `set_index` (1 or 2).
void sec_i_section_add_axial(std::array<double, 4>& sigma, bool same_time, std::int32_t set_index,
                             const std::array<double, 2>& axial_pair);

// The ratio given for a stress whose allowable is not positive: far over every limit.
inline constexpr double not_allowed_ratio = 1e100;

// Combined ratios of the web edges without the shear part: (σ3 / σta)², (σ4 / σta)². An
// allowable that is not positive is never divided by: a non-zero stress then gives
// not_allowed_ratio.
std::array<double, 2> sec_i_section_edge_ratios(const std::array<double, 4>& sigma, double sigma_ta);

// (τ / τa)², with the same rule for τa <= 0.
double sec_shear_ratio_squared(double tau, double tau_a);

}  // namespace kavo::section
