#pragma once
// The checks that close a sizing run: the flange thickness steps between adjacent sections
// (adjusted after the automatic sizing, listed by the post-design checks), the least flange
// thickness at a section end, the bolt pitches of a field splice, the deck-slab results of
// composite girders, and the end-of-run summary of every error and warning count. Plus two
// small stringer services. Plate sizes in m, thickness steps in whole mm; findings go to the
// check listing (.CHK) and into the counters of CheckCountArea.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "kavo/fixed_text.hpp"
#include "kavo/section/design/sizing_loop.hpp"

namespace kavo::section {

// ---- flange thickness steps between sections -------------------------------------------------

// The four step rules for flange `flange` (1 upper, 2 lower) at the junction of section
// `section` (n) and n + 1. ta / tb: upper and lower thicknesses (mm) at the end of n and at the
// start of n + 1; pa / pb: the (start, end) pair of the flange of n and of n + 1 (m).
// check_mode true: a violation adds one to girder_tally and plate_errors and writes its two
// lines to unit; false (adjust): the thinner side is thickened and result names the section
// changed (n or n + 1), 0 when nothing changed. one_mm: thicknesses in 1 mm steps
// (THICK_1mm_SIZE_NO_MARKET_SIZE); otherwise the half rule rounds up to a stocked size.
void sec_check_thickness_step_half(bool check_mode, std::int32_t unit, std::int32_t& girder_tally,
                                   std::int32_t& plate_errors, std::string_view girder_name,
                                   std::string_view section_name, std::string_view next_section_name, bool one_mm,
                                   std::int32_t flange, std::int32_t section, std::int32_t& result,
                                   const std::array<std::int32_t, 2>& ta, const std::array<std::int32_t, 2>& tb,
                                   std::array<double, 2>& pb, std::array<double, 2>& pa);
// Largest step: a difference above limit_mm.
void sec_check_thickness_step_max(std::int32_t limit_mm, bool check_mode, std::int32_t unit,
                                  std::int32_t& girder_tally, std::int32_t& plate_errors,
                                  std::string_view girder_name, std::string_view section_name,
                                  std::string_view next_section_name, bool one_mm, std::int32_t flange,
                                  std::int32_t section, std::int32_t& result, const std::array<std::int32_t, 2>& ta,
                                  const std::array<std::int32_t, 2>& tb, std::array<double, 2>& pb,
                                  std::array<double, 2>& pa);
// Smallest step: a non-zero difference below limit_mm.
void sec_check_thickness_step_min(std::int32_t limit_mm, bool check_mode, std::int32_t unit,
                                  std::int32_t& girder_tally, std::int32_t& plate_errors,
                                  std::string_view girder_name, std::string_view section_name,
                                  std::string_view next_section_name, bool one_mm, std::int32_t flange,
                                  std::int32_t section, std::int32_t& result, const std::array<std::int32_t, 2>& ta,
                                  const std::array<std::int32_t, 2>& tb, std::array<double, 2>& pb,
                                  std::array<double, 2>& pa);
// No step of exactly 7 mm.
void sec_check_thickness_step_7mm(bool check_mode, std::int32_t unit, std::int32_t& girder_tally,
                                  std::int32_t& plate_errors, std::string_view girder_name,
                                  std::string_view section_name, std::string_view next_section_name, bool one_mm,
                                  std::int32_t flange, std::int32_t section, std::int32_t& result,
                                  const std::array<std::int32_t, 2>& ta, const std::array<std::int32_t, 2>& tb,
                                  std::array<double, 2>& pb, std::array<double, 2>& pa);

// The smallest step as the step rules use it: raised to 2 (THICK_DIFFERENT_LARGE_THAN_2mm) and
// then to 3 (..._3mm) where those are set, and stored back into the setting for the run.
std::int32_t sec_fold_smallest_thickness_step();

// Re-sizes one section; the thickness-step walk calls it after every change.
using SectionResizer = std::function<SectionSizingOutcome(std::int32_t run_code, bool upper_flange_design,
                                                          bool lower_flange_design, std::int32_t girder,
                                                          std::int32_t section)>;

// Walks every section junction of the girders the selection admits (0 or less: all), lower
// flanges first and then upper flanges, applies the enabled step rules in adjust mode and
// re-sizes each changed section with sec_auto_size_sections, until a whole walk changes
// nothing. changed: true once a plate was thickened. A re-sizing that stops ends the walk with
// its outcome; AUTOMATIC_SECTION and ThicknessRecheckSwitch are restored in every case.
SectionSizingOutcome sec_check_thickness_steps(std::int32_t girder_selection, bool& changed);
// The same with the re-sizing given (tests, and callers that wrap the sizing).
SectionSizingOutcome sec_check_thickness_steps(std::int32_t girder_selection, bool& changed,
                                               const SectionResizer& resize);

// Lists a flange end thinner than its minimum (mm: upper start, upper end, lower start, lower
// end); the second end of a flange of one thickness is not listed again. On return the pairs
// hold the whole-millimetre thicknesses.
void sec_check_flange_end_min_thickness(std::int32_t unit, std::int32_t& girder_tally, std::int32_t& plate_errors,
                                        std::string_view girder_name, std::string_view section_name,
                                        std::array<double, 2>& upper_pair, std::array<double, 2>& lower_pair,
                                        const std::array<std::int32_t, 4>& minimum_mm);

// ---- field splice bolt pitches --------------------------------------------------------------

// One measured pitch (mm) against its standard minimum, second minimum (3d, or the centre
// spacing minimum) and maximum. A label beginning "-" marks a centre spacing; the "-" is
// removed from the caller's label. Warnings add to the girder's warning tally and
// splice_warnings, errors to the girder's and the position's error tallies and splice_errors.
void sec_check_bolt_spacing(double pitch_mm, std::int32_t standard_minimum_mm, std::int32_t second_minimum_mm,
                            std::int32_t maximum_mm, FixedText<80>& label, std::int32_t unit,
                            std::string_view girder_name, std::string_view splice_name,
                            std::int32_t& girder_error_tally, std::int32_t& splice_errors,
                            std::int32_t& position_error_tally, std::int32_t& girder_warning_tally,
                            std::int32_t& splice_warnings);

// ---- composite deck slab --------------------------------------------------------------------

// Compares the slab results of every designed main girder (superposition, minimum
// reinforcement, crack width) with their limits; each failed place adds one to its count and
// is listed.
void sec_check_composite_slab(std::int32_t& superposition_count, std::int32_t& min_rebar_count,
                              std::int32_t& crack_width_count);

// ---- end-of-run summary ----------------------------------------------------------------------

// Finishes the summary-only checks, appends the block of all counts to the check listing and,
// when anything was counted and askOpenCheckListing is set, asks whether to open the listing
// (a batch start never asks). Status 5 names a re-check the run needs that is not built yet;
// nothing is listed then.
SectionSizingOutcome sec_report_check_summary();

// ---- stringers --------------------------------------------------------------------------------

// Web height (mm) of stringer at end 1 (HB) or 2 (HE) of point: stored in the stringer height
// table and, less the flanges the height includes, in the stringer web height.
void stringer_web_height_at_point(std::int32_t point, std::int32_t stringer, std::int32_t end);

// The first main point of stringer with a stringer joint on side 1 or 2; side 0 when none.
// (Other parts call it sec_first_flagged_section.)
void stringer_first_joint_point(std::int32_t stringer, std::int32_t& point, std::int32_t& side);

}  // namespace kavo::section
