#pragma once
// Step rules of automatic section sizing shared by the design loops: the axial stress that
// belongs to a fibre stress, the reserve of a flange, one thickening step of a plate pair, and
// one step of the flange thickness rule with its grade ladder. Plate sizes in m, stresses in
// N/mm2. The rules keep no state; every cell of a sizing pass is the caller's.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/fixed_text.hpp"

namespace kavo::section {

// Adds to value the axial stress of pair(index) when the two load states are simultaneous
// (low bit of same_time); otherwise the larger of the pair to a value >= 0 and the smaller
// to a negative one. which: the position added. (Other parts call it sec_resolve_end_position.)
void sec_add_axial_stress(std::int32_t same_time, std::int32_t index, double& value,
                          const std::array<double, 2>& pair, std::int32_t& which);

// For the start and the end value: by ratio (mode bit 0 clear) the reserve allowable/|value|
// (1e100 for a ratio below 1e-100), by distance the margin; the reference used is the first
// reference for a value >= -0.001, else the second.
void sec_resolve_range_positions(std::int32_t mode, std::array<double, 2>& result, std::array<double, 2>& reference,
                                 double start_value, double end_value, const std::array<double, 2>& first_references,
                                 const std::array<double, 2>& second_references);

// Raises both thicknesses by 1 mm, capped at maximum_mm and, unless one_mm is set, rounded up
// to a stocked thickness. capped becomes -1 when both hit the maximum. (Other parts call it
// plate_limit_widths_mm.)
void plate_step_thickness_pair(std::int32_t& capped, double maximum_mm, std::array<double, 2>& thickness_m,
                               bool one_mm);

// The next stronger grade of a flange, or a flange 10 mm wider where no stronger grade
// exists. result: 0 new grade (or failure), 1 widened, 2 width fixed and no stronger grade.
void sec_flange_grade_step(std::int32_t& failure, FixedText<20>& grade, bool sm490_not_used,
                           std::array<double, 2>& width_pair_m, std::int32_t max_width_mm, double& new_width_m,
                           bool width_fixed, std::int32_t& result);

// One step of the two flanges of a section from their margins (positive: must get thicker).
// Pairs are (start, end) of the section; minimum_mm: upper start, upper end, lower start,
// lower end.
void sec_flange_thickness_rule(bool width_fixed, bool both_flange_step, std::int32_t girder_type,
                               std::int32_t check_kind, std::int32_t& step_counter,
                               std::array<double, 2>& remembered_reserve, std::int32_t& failure,
                               std::array<FixedText<256>, 2>& rule_text, std::int32_t& restart,
                               double& new_upper_width_m, double& new_lower_width_m, bool sm490_not_used,
                               std::string_view thickness_over_change, const std::array<std::int32_t, 2>& max_thickness_mm,
                               const std::array<std::int32_t, 2>& max_width_mm, FixedText<20>& upper_grade,
                               FixedText<20>& lower_grade, FixedText<20>& web_grade, std::int32_t input_min_thickness_mm,
                               bool upper_may_change, bool lower_may_change, bool one_mm,
                               const std::array<double, 2>& margin, std::array<std::int32_t, 2>& continuation,
                               const std::array<double, 2>& web_thickness_m, std::array<double, 2>& upper_width_m,
                               std::array<double, 2>& lower_width_m, std::array<double, 2>& upper_thickness_m,
                               std::array<double, 2>& lower_thickness_m, const std::array<std::int32_t, 4>& minimum_mm);

}  // namespace kavo::section
