#pragma once
// Readers of the composite-girder input: [GRID_COMMON] of the run's .ABD, the composite
// option block 309, the deck-slab block 335, the distribution-bar block 336, the assumed
// indeterminate forces 337 and the deck-slab check blocks 338 to 340. Each reads the input
// work copy and writes rejected rows to the check listing, adding one to error_count per
// row; warning_count is never touched. None of them ends the run: a reader that has to stop
// it hands back a stop that the caller turns into the exit status.
#include <cstdint>
#include <string_view>

#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

// The girder type of the run and the analysis file before composite action, from the
// [GRID_COMMON] block of <base>.ABD.
void abd_read_grid_common();
// Girder type code of a GIRDER_TYPE value word: 1 non-composite, 3 composite, 4 initial results.
std::int32_t abd_girder_type_code(std::string_view word);

// [SEC_OPTION_COMPOSITE] 309 into the composite settings of DesignCountsArea.
void zoz_read_sec_option_composite(std::int32_t& error_count, std::int32_t& warning_count);

// [SEC_SLAB_COMPOSITE] 335: slab edge lines, slab and haunch heights, widths a and b, equivalent
// spans and effective widths of every main girder point. May stop the run (missing heights,
// or a slab edge line that is not in the grid and the user chooses to end).
ReadOutcome zoz_read_sec_slab_composite(std::int32_t& error_count, std::int32_t& warning_count);
// Distance (mm) at cross line p from plate girder g to another line, square to the girder;
// a line reference -k is main girder k, +k grid line k; one of the two is the girder itself.
// Left unchanged for a box girder or where the plan points are not known.
void slab_girder_line_distance(std::int32_t g, std::int32_t p, std::int32_t line_a, std::int32_t line_b,
                               double& distance_mm);
// First and last main girder whose cross-line range holds cross line p (0, 0 when none);
// returns the last.
std::int32_t slab_girders_at_cross_line(std::int32_t p, std::int32_t& first, std::int32_t& last);

// [SEC_SLAB_REINFOCING_BAR] 336: the counting pass (settings, per-girder row counts and the
// row capacity) and the second pass that fills the row tables.
void zoz_read_sec_slab_reinforcing_bar();
void zoz_read_sec_slab_reinforcing_rows(std::int32_t& error_count, std::int32_t& warning_count);

// [SEC_SLAB_CREEP_ETC_FORCE] 337: iteration settings and assumed redundant forces.
void zoz_read_sec_slab_creep_etc_force(std::int32_t& error_count, std::int32_t& warning_count);

// [SEC_SLAB_AND_GIRDER] 338, [SEC_SLAB_MIN_REINFORCE] 339, [SEC_SLAB_CRACK_SIZE] 340.
void zoz_read_sec_slab_and_girder(std::int32_t& error_count, std::int32_t& warning_count);
void zoz_read_sec_slab_min_reinforce(std::int32_t& error_count, std::int32_t& warning_count);
void zoz_read_sec_slab_crack_size(std::int32_t& error_count, std::int32_t& warning_count);

}  // namespace kavo::section
