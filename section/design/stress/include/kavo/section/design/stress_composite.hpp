#pragma once
// Kernels of the composite-girder stress check: the load-case sums over stored stress
// components, the governing-case searches, the per-position steel and deck-slab checks, and
// the composite position data (slab and bars, the six section states, near-support ranges,
// load-case forces with the creep, shrinkage and temperature primary forces).
//
// Units: stresses N/mm2 (tension positive), forces kN and kN·m, plate sizes and section values
// m, slab input mm where named _mm. Counts come from DesignCountsArea (component count C,
// case count 10, excluded case 10, first safety component C - 3, temperature code T 3 or 4).
//
// Other parts call some kernels by other names: sect_combine_outer_faces and
// sect_combine_outer_faces_entry are sect_combine_flange_pair; sect_combine_inner_faces and
// sect_combine_record_entry are sect_combine_record; sect_combine_slab_record is
// sect_combine_slab_pair (+ _cracked); sect_min_margin_search and
// sect_min_margin_result_screen are sect_slab_bar_extremes (+ _at_point);
// sect_slab_checks_entry is sect_slab_checks; sect_near_support_range_entry and
// sect_pick_case_components_entry are the routines without the suffix; slab_crack_limit is
// DesignCountsArea::slab_tension_zero_nmm2.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "kavo/section/design/stress_composite_design.hpp"

namespace kavo::section {

// ---- stress records -------------------------------------------------------------------------
// A four-fibre record holds, per component k = 1..C, the fibres 1 upper flange, 2 lower
// flange, 3 upper web edge, 4 lower web edge; a pair record per component two values (slab
// upper/lower fibre, upper/lower bar, or web points 1/2). Both are contiguous, component by
// component.
constexpr std::size_t fibre_index(std::int32_t component, std::int32_t fibre) {
  return static_cast<std::size_t>(component - 1) * 4 + static_cast<std::size_t>(fibre - 1);
}
constexpr std::size_t pair_index(std::int32_t component, std::int32_t point) {
  return static_cast<std::size_t>(component - 1) * 2 + static_cast<std::size_t>(point - 1);
}

// ---- load-case combination ---------------------------------------------------------------------
// Codes: a case 1..9, 10 the safety case, 12..19 cases 2..9 on the reinforcement set.

// Fibres 1 and 2 for codes 1..10 and 12..19; any other code leaves both outputs unchanged.
void sect_combine_flange_pair(std::int32_t code, std::span<const double> record, double& upper, double& lower);
// Fibres 3 and 4 for codes 1..9 and 12..19; other codes leave both outputs unchanged.
void sect_combine_record(std::int32_t code, std::span<const double> record, double& upper, double& lower);
// Fibre 3 only, codes as sect_combine_record.
void sect_combine_web_edge(std::int32_t code, std::span<const double> record, double& upper);
// Point 1 or 2 of a pair record (with c3), codes 1..9; any other code gives 0.
void sect_combine_stress(std::int32_t point, std::int32_t code, std::span<const double> pair_record, double& value);
// Both values of a slab or bar pair record without c3, codes 2..10 (code 1 gives 0: nothing
// acts on the slab before composite action); other codes give 0.
void sect_combine_slab_pair(std::int32_t code, std::span<const double> pair_record, double& upper, double& lower);
// The same for codes 12..19 (reinforcement set); other codes give 0.
void sect_combine_slab_pair_cracked(std::int32_t code, std::span<const double> pair_record, double& upper,
                                    double& lower);
// Factored sum 2.0 L + 1.3 (D1 + D2) + E1 + E2 + E3 + E4: the positive terms or the negative
// terms, whichever sum is larger in magnitude (the negative one on a tie).
void sect_safety_combination(double d1, double d2, double live, double e1, double e2, double e3, double e4,
                             double& result);

// ---- governing-case searches -------------------------------------------------------------------
// A position k >= 1 is cross line k; k < 0 is section position -k (1 left end, 2 right end,
// 3 middle) of the section given beside it. The case loops skip the excluded case.

// Governing (smallest) web-edge stress at edge e and largest-magnitude shear at web point p,
// under the setting LOAD_CASE_V_STIFF.
void sect_combine_pairs(std::int32_t edge, std::int32_t point, std::span<const double> four_fibre,
                        std::span<const double> slab_pair, std::span<const double> shear_pair, double& sigma,
                        double& tau);
// Web-edge stresses of the case with the smallest (largest: _b) value at edge e, under
// LOAD_CASE_H_STIFF; converted after the search when the setting asks for it.
void sect_find_critical_case(std::int32_t edge, std::span<const double> four_fibre,
                             std::span<const double> slab_pair, double& upper, double& lower);
void sect_critical_case_b(std::int32_t edge, std::span<const double> four_fibre, std::span<const double> slab_pair,
                          double& upper, double& lower);
// Flange stresses of the case with the largest (smallest: min) value at edge e, under
// LOAD_CASE_SPLICE, with that case, the two splice allowables and the upper web-edge stress.
struct SpliceCaseExtreme {
  double upper = 0.0, lower = 0.0;
  std::int32_t load_case = 0;
  double upper_allowable = 0.0, lower_allowable = 0.0;
  double web = 0.0;
};
void sect_max_over_cases(std::int32_t girder, std::int32_t splice_position, std::int32_t sub_index, std::int32_t edge,
                         std::span<const double> four_fibre, std::span<const double> slab_pair,
                         SpliceCaseExtreme& result);
void sect_min_over_cases(std::int32_t girder, std::int32_t splice_position, std::int32_t sub_index, std::int32_t edge,
                         std::span<const double> four_fibre, std::span<const double> slab_pair,
                         SpliceCaseExtreme& result);
// Stresses of one case at a stored position: kind 1 fibres 1-2, kind 2 fibres 1-4 (the rest
// of stresses untouched), and the allowable of edge e for the case.
void sect_stress_at_point(std::int32_t kind, std::int32_t edge, std::int32_t girder, std::int32_t section,
                          std::int32_t position, std::int32_t load_case, std::array<double, 4>& stresses,
                          double& allowable);
// Shear of web point p at a stored position for one case, or with load_case -999 the signed
// value of largest magnitude over the cases; and the stored allowable shear.
inline constexpr std::int32_t all_cases = -999;
void sect_shear_at_point(std::int32_t point, std::int32_t girder, std::int32_t section, std::int32_t position,
                         std::int32_t load_case, double& tau, double& allowable);
// The node/position form: location >= 0 a girder node (the section ignored), < 0 section
// position -location.
void sect_shear_at_location(std::int32_t point, std::int32_t girder, std::int32_t section, std::int32_t location,
                            std::int32_t code, double& combined, double& allowable);
// As sect_shear_at_point from the per-panel shear table (girder, cross line, p, panel m, p).
void sect_combine_point_b(std::int32_t girder, std::int32_t cross_line, std::int32_t point, std::int32_t panel,
                          std::int32_t load_case, double& tau, double& allowable);
// Concrete minima and bar maxima over the positions of a section (or one cross line), each a
// pair (upper, lower). Positions: -1, -2, -3 the section positions, > 0 cross lines.
struct SlabBarExtremes {
  std::array<std::int32_t, 2> concrete_position{}, concrete_case{};
  std::array<double, 2> concrete_min{1e200, 1e200}, concrete_allowable{};
  std::array<std::int32_t, 2> bar_position{}, bar_case{};
  std::array<double, 2> bar_max{};
};
void sect_slab_bar_extremes(std::int32_t girder, std::int32_t section, SlabBarExtremes& result);
void sect_slab_bar_extremes_at_point(std::int32_t girder, std::int32_t cross_line, SlabBarExtremes& result);
// Permanent-load conversion factor of a case for edge e (1 upper, 2 lower) and a stress.
double sect_permanent_load_factor(std::int32_t load_case, std::int32_t edge, double value);

// ---- per-position steel and deck-slab checks ---------------------------------------------------
using CasePairs = std::array<std::array<double, 2>, 10>;   // [case - 1][upper 0 / lower 1]
using CaseMargins = std::array<std::array<double, 6>, 10>; // [case - 1][upper 0..2, lower 3..5]
using PositionValues = std::array<double, 6>;              // upper at positions 1..3, lower 1..3

// Per-case flange allowables, combined ratios, web-edge allowables and margins of a check
// position, the safety components written into the records, then the deck-slab checks
// (superposition, minimum reinforcement, crack width) of kinds 1..3 into the slab result
// tables. state_area / state_inertia: the six section states (m2, m4); slab width and the two
// depths in mm. Allowables: entries 0..2 upper at section positions 1..3, 3..5 lower.
void sect_slab_checks(std::int32_t position_kind, std::int32_t section_position, std::int32_t girder,
                      std::int32_t section, std::int32_t cross_line, std::int32_t rebar_row, double distance_m,
                      std::span<const double> state_area, std::span<const double> state_inertia, double slab_width_mm,
                      double slab_depth_1_mm, double slab_depth_2_mm, double upper_thickness_m,
                      std::string_view upper_grade, double lower_thickness_m, std::string_view lower_grade,
                      std::span<double> four_fibre, std::span<double> slab_pair, std::span<double> bar_pair,
                      std::span<const double> shear_pair, const PositionValues& allowable_tension,
                      const PositionValues& allowable_compression, const PositionValues& allowable_web_edge,
                      double tau_a, double upper_compression_before_composite, CasePairs& flange_allowables,
                      CasePairs& combined_ratios, CasePairs& web_edge_allowables, CaseMargins& margins);

// ---- composite position data -------------------------------------------------------------------

// Position kinds of the composite routines.
inline constexpr std::int32_t kind_section_end = 1, kind_check_point = 2, kind_girder_point = 3,
                              kind_sub_panel = 4, kind_joint_side = 10;

// Slab and bar values at a check position (kernel entry).
struct SlabAtPosition {
  std::int32_t rebar_range = 1;
  double slab_thickness_mm = 0.0, haunch_mm = 0.0, slab_angle_deg = 0.0;
  double full_width_left_mm = 0.0, full_width_right_mm = 0.0;
  double effective_width_left_mm = 0.0, effective_width_right_mm = 0.0;
  std::int32_t upper_bar_count = 0, lower_bar_count = 0;  // magnitudes
  double upper_bar_diameter_m = 0.0, lower_bar_diameter_m = 0.0;
  double upper_cover_m = 0.0, lower_cover_m = 0.0;
  double upper_pitch_m = 0.0, lower_pitch_m = 0.0;
};

// Girder point p at or before the position and the distance past it (m), the reinforcement
// range and the slab values there. point: in for kinds 3, 4; set for 1, 2, 10.
void sect_composite_kernel_entry(std::int32_t position_kind, std::int32_t girder, std::int32_t section,
                                 std::int32_t slot, std::int32_t web, std::int32_t joint, std::int32_t& point,
                                 std::int32_t entry, double& distance_m, SlabAtPosition& slab);
// Dead-load moment after composite action M_vd (kN·m) at the position: minus the stored value.
// point is set for kind 10; other kinds leave result as it came.
void sect_dead_load_moment_entry(std::int32_t position_kind, std::int32_t girder, std::int32_t section,
                                 std::int32_t slot, std::int32_t web, std::int32_t joint, std::int32_t& point,
                                 std::int32_t entry, double& result_knm);

// The six section states: 1 steel, 2 composite with n, 3 creep n1, 4 shrinkage n2, 5 copy of 2
// for the temperature difference, 6 steel and reinforcement. Point columns: 1 steel edge, 2
// slab face, 3 bar layer; distances from the neutral axis, downward positive (m).
struct CompositeSectionStates {
  static constexpr std::int32_t count = 6;
  std::array<double, 6> area{}, inertia{}, lateral_inertia{}, torsion{}, axis{};
  std::array<std::array<double, 6>, 3> upper_points{}, lower_points{};  // [column - 1][state - 1]
  double& upper(std::int32_t state, std::int32_t column) { return upper_points[column - 1][state - 1]; }
  double& lower(std::int32_t state, std::int32_t column) { return lower_points[column - 1][state - 1]; }
  double upper(std::int32_t state, std::int32_t column) const { return upper_points[column - 1][state - 1]; }
  double lower(std::int32_t state, std::int32_t column) const { return lower_points[column - 1][state - 1]; }
};

// Plates at the position (m).
struct PlatesAtPosition {
  double upper_width = 0.0, upper_thickness = 0.0, lower_width = 0.0, lower_thickness = 0.0;
  double web_height = 0.0, web_thickness = 0.0;
};

// Composite section values of one position for all six states. store < 0 also writes the
// result set of the position kind and the minimum flange thicknesses. Kind 2 writes the
// interpolated plates into slot first_slot + slot - 1 (a section of no length takes its start
// values). Returns 0, or 1 (input error, listed in the check listing) when the composite
// section cannot be formed (a slab at 90 degrees, no modular ratio, no area): states 2 to 5
// are then zero, never NaN.
int sect_composite_section_entry(std::int32_t store, std::int32_t position_kind, std::int32_t girder,
                                 std::int32_t section, std::int32_t slot, std::int32_t web, std::int32_t joint,
                                 std::int32_t first_slot, std::int32_t& point, std::int32_t entry, double& distance_m,
                                 PlatesAtPosition& plates, SlabAtPosition& slab, CompositeSectionStates& states);

// -1 when the position (girder point q, x m past it) lies in a near-support range, else 0.
void sect_near_support_range(std::int32_t girder, std::int32_t point, double distance_m, std::int32_t& result);

// Values of the state that carries load case C (1..8) in slab mode 1 (acting) or 2 (cracked).
// Returns false (nothing written) for a mode other than 1, 2 with C other than 3, and for
// cases outside 1..8.
bool sect_pick_case_components(std::int32_t state_count, std::int32_t load_case, std::int32_t slab_mode,
                               CompositeStateValues& values, const CompositeSectionStates& states);

// Forces of load case C at a composite check position: M (kN·m), S (kN) and for cases 5..L the
// primary forces P, M_P. report_unit <= 0: computing form, section distances in m; >= 1 report
// form, distances in mm, results converted to kN and kN·m, and unless quiet the paragraphs of
// the case are written (sect_write_secondary_force_paragraphs). A zero panel length counts as
// factor 0. Returns 0, or 3 when a report record could not be written.
int sect_write_redundant_force_part(std::int32_t report_unit, std::int32_t position_kind, std::int32_t last_case,
                                    std::int32_t girder, std::int32_t section, std::int32_t end, std::int32_t web,
                                    std::int32_t joint, std::int32_t load_case, std::int32_t& point,
                                    std::int32_t entry, const CompositeSectionStates& states,
                                    double slab_thickness_mm, double full_width_left_mm, double full_width_right_mm,
                                    double effective_width_left_mm, double effective_width_right_mm,
                                    double& moment_knm, double& shear_kn, double dead_load_moment_knm,
                                    double& axial_p, double& moment_p, bool quiet);

}  // namespace kavo::section
