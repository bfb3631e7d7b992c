#pragma once
// Run-wide state of the section calculation: the check counters that the end-of-run summary
// lists, the per-girder tallies, and the flags the sizing loops hand to their callers. The
// design run and the recalculation reset what they own before each pass; the loops only set.
#include <cstdint>

#include "kavo/array.hpp"

namespace kavo::section {

// The six check counters of a run (stress, splice, plate thickness and spacing). Other parts
// call them stress_error_count, plate_spacing_error_count, ...
struct CheckCountArea {
  std::int32_t stressErrors = 0;    // 応力
  std::int32_t stressWarnings = 0;
  std::int32_t spliceErrors = 0;    // 継手
  std::int32_t spliceWarnings = 0;
  std::int32_t plateErrors = 0;     // 板厚,間隔
  std::int32_t plateWarnings = 0;
  // Per-girder tallies; zeroed (and sized to the girder count) by the caller of a check pass.
  Array1<std::int32_t> girderSpliceErrorTally;    // (g)
  Array1<std::int32_t> girderSpliceWarningTally;  // (g)
  Array2<std::int32_t> spliceErrorTally;          // (g, splice position)
  Array1<std::int32_t> girderPlateErrorTally;     // (g)
};

struct SectionSizingStateArea {
  // Set when a flange cannot be made to pass even with the top grade and the largest width;
  // the loops never clear it. (The recalculation calls it section_not_converged and clears it
  // before each section.)
  bool DesignFailedFlag = false;
  // Flange widths the sizing had to increase, handed to the flange rule; -1.0 none.
  // (widened_upper_flange_width / widened_lower_flange_width of the recalculation.)
  double flangeRuleCarryValues[2] = {-1.0, -1.0};
  // True only while the thickness-step rules re-size upper flanges: the loops then run their
  // web shear check although AUTOMATIC_SECTION is off.
  bool ThicknessRecheckSwitch = false;
  // Messages shown for a non-positive compressive allowable (at most three per run).
  std::int32_t NegativeAllowableWarningCount = 0;
  // The end-of-run summary asks whether to open the check listing (ask_open_check_listing).
  bool askOpenCheckListing = false;
  // M_vd of the location the composite stress evaluation handled last (kN m).
  double LocationDeadLoadMoment = 0.0;
  // The "前" and "死" reference moments (kN m) of TYPE_FORCE_FOR_CURVED_GIRDER, set by the
  // plate-girder loops before each curved-girder flange stress at a place.
  double curvedGirderForceValues[2] = {0.0, 0.0};
  // The recalculation: the condition dialog's answer, the non-convergence count of a pass,
  // and whether the design run (not a result screen) is running.
  bool conditions_accepted = false;
  std::int32_t nonconvergence_warning_count = 0;
  bool design_run_active = false;
  // Rib-list capacity of the section calculation: twice the largest longitudinal-rib count,
  // at least 5; set before the first section calculation.
  std::int32_t rib_list_capacity = 5;
  // Bytes of the check listing written before the run's first section calculation (the input
  // checks); every calculation pass restarts the listing after them.
  std::int64_t check_listing_input_bytes = 0;
  // Two-axis stress ratios k (g, cross line, side 1 left / 2 right, row 1..2, value 1..4),
  // filled by the post-design steps for [SEC_2_AXIS_STRESS]; a first value of row 1 at or
  // below 1e-6 means no check at that place.
  Array5<double> twoAxisStressRatios;
};

}  // namespace kavo::section
