#pragma once
// Box-girder input: the box dimensions block [SEC_BOX_OTHER] 333 with the effective flange
// widths, the diaphragm-direction cross-fall block [SEC_BOX_DIA_DZ] 334, the longitudinal-rib
// size block [SEC_SIZE_L_RIB] 326 with the web-line plan distances, and the check of the
// longitudinal-rib change positions. The tables are work arrays of the design driver.
#include <cstdint>

#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

// Allocation numbers of the box-girder tables (index order as given; f flange 1 upper,
// 2 lower; columns 2f-1 left and 2f right).
namespace box_table {
inline constexpr int flange_projection = 163;      // BoxFlangeProjection (g, p, 4), mm
inline constexpr int cross_fall_diff = 164;        // BoxCrossFallDiff (g, p, 4), m
inline constexpr int dia_cross_fall_diff = 165;    // DiaphragmCrossFallDiff (g, p, 4), m
inline constexpr int web_spacing = 168;            // BoxWebSpacing (g, p, f), mm
inline constexpr int left_web_distance = 169;      // BoxLeftWebDistance (g, p, f), mm
inline constexpr int effective_width = 170;        // BoxEffectiveWidth (g, p, f, 1 at p / 2 beyond), m
inline constexpr int effective_change_pos = 171;   // BoxEffectiveWidthChangePos (g, p, f), m
inline constexpr int long_rib_size = 183;          // LongRibSize (g, section, f, Bi Hi Ti Ri), mm
inline constexpr int long_rib_side_distance = 184; // LongRibSideDistance (g)
inline constexpr int long_rib_side_word = 185;     // LongRibSideWord (g), 6 characters
// Rib tables.
inline constexpr int cross_rib_count = 181;        // transverse-rib count (g, p, f)
inline constexpr int cross_rib_position = 182;     // (g, p, r, f, 1..3), m
inline constexpr int rib_change_count = 408;       // (g, f)
inline constexpr int panel_rib_code = 409;         // (g, p, f)
inline constexpr int rib_change_cross_line = 410;  // (g, k, f)
inline constexpr int rib_change_cross_rib = 411;   // (g, k, f), 0 at the point itself
inline constexpr int rib_layout_count = 412;       // (g, k, f, side)
inline constexpr int rib_layout_spacing = 413;     // (g, k, 1..count+1, f, side), mm
}  // namespace box_table

// A girder whose type code is the box-girder code and whose kind is that of a main girder.
bool box_girder(std::int32_t g);

// [SEC_BOX_OTHER] 333 (sets BoxDimensionsAutomatic).
void box_read_sec_box_other(std::int32_t& error_count);
// The effective flange widths: from the spans when BoxDimensionsAutomatic is 1, else the
// widths of the rows spread over the girder's points.
void box_effective_widths_automatic();
void box_effective_widths_complete();
// [SEC_BOX_DIA_DZ] 334 (sets DiaphragmCrossFallAutomatic).
void box_read_sec_box_dia_dz(std::int32_t& error_count);
// [SEC_SIZE_L_RIB] 326, then the web-line plan distances and their ratios.
void box_read_sec_size_l_rib(std::int32_t& error_count);
void box_web_line_plan_distances();

// The automatic layouts: transverse ribs at the vertical stiffeners of every panel (every
// stiffener, or every second one where the flange is in tension at both panel ends), and
// the longitudinal-rib changes where the flange passes between tension and compression.
void box_auto_cross_ribs();
void box_auto_rib_changes();

// The pre-pass of the box-girder input (after the girder splines): default cross-fall
// differences, web spacings and left web distances from the geometry, and the two rib
// table sizes (DesignDriverArea::cross_rib_bound and long_rib_bound).
void zoz_read_rib_counts();
// The box-girder reader: 333 with the effective widths, 334, the rib stage (automatic
// transverse ribs, 324, completion, 325 or the automatic changes, completion) and 326 with
// the web-line plan distances; the rib stage and 334 are skipped in the section-only runs.
void zoz_read_box_girder_blocks(std::int32_t& error_count, std::int32_t& warning_count);

// Flange data of every box girder at its field splices (rib layout, projections, full widths)
// and at the ends of its design sections (full widths), into BoxGirderInputArea.
void girder_rib_interpolation();

// [SEC_CROSS_RIB] 324 (read unless AUTOMATIC_CROSS_RIB is fully automatic): transverse-rib
// layouts and sizes of the panels it names, with a warning where a rib may meet a diaphragm.
void box_read_sec_cross_rib(std::int32_t& error_count, std::int32_t& warning_count);
// Completion of every panel's transverse-rib table: the last sub-panel on each web and the
// distance of every rib from the panel's point along the girder line.
void box_complete_cross_ribs();

// [SEC_NUMBER_L_RIB] 325: the longitudinal-rib change positions with the rib counts and
// spacings on either side. Clears the change counts first; returns false when no row reached
// the girders (block missing, empty or unreadable): the arrangement is then automatic.
bool box_read_sec_number_l_rib(std::int32_t& error_count);
// Completion of the change tables: the order of the changes (after block 325 only, with a
// warning for two changes at one position), a default change for flanges without one, the
// panel rib codes and the spacings fitted to the flange width at each change.
void box_complete_rib_changes(bool ordered, std::int32_t& warning_count);

// Every longitudinal-rib change must lie in a panel of its girder, at a transverse rib the
// panel has. Faults are listed; then the run stops after the listing has been shown.
ReadOutcome zoz_check_rib_positions();

}  // namespace kavo::section
