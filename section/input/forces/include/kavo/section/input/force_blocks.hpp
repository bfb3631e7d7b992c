#pragma once
// Section forces of the main girders that do not come from the suite's grillage solver: the
// section-force blocks 291-296 and the splice-force blocks 391-396 of the .ZOZ (read and
// written back), the RE-VIZA result files (.GRL forces, .UCG stiffnesses, .GDL deflections)
// with the alignment file of such a run, and the span model derived from the forces.
//
// Both force tables hold every value with the sign opposite to the files, computed as 0 - v so
// that a zero of either sign is stored as +0.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

// Force kinds 1..6 of the blocks: MY, SZ, MJ, N, MZ, SY.
struct ForceKind {
  std::string_view upper;  // "[SEC_SF_MY" ... (10 characters, 9 for N)
  std::string_view lower;
  int component;           // component of the force tables: N 1, SY 2, SZ 3, MJ 4, MY 5, MZ 6
};
const ForceKind& section_force_kind(int k);  // k in 1..6
const ForceKind& splice_force_kind(int k);   // "[SPL_SF_MY" ...
// Component of the force tables for the RE-VIZA component order MY, SZ, MJ, N, MZ, SY.
inline constexpr int reviza_component[6] = {5, 3, 4, 1, 6, 2};

// Units of the rewrite of the data file: the new file and the old copy with its comments.
inline constexpr int new_data_file_unit = 6666;
inline constexpr int old_data_file_unit = 6667;

// ---- section-force blocks 291-296 --------------------------------------------------------
// Reads block k of the input work copy into the section-force table; rejected rows are
// counted in error_count and listed on check_unit. k outside 1..6 reads nothing. A row with
// more values than its record holds (a decimal comma "1,5" splits one value in two and shifts
// the rest) is read as before and named in a warning, counted in warning_count.
void zoz_read_section_force_rows(int& data_unit, int& check_unit, std::int32_t& error_count,
                                 std::int32_t& warning_count, int& k);
// The same, for callers without a warning count (the warning lines are still written).
void zoz_read_section_force_rows(int& data_unit, int& check_unit, std::int32_t& error_count, int& k);

// Appends block k with the forces of the run to the new data file (unit 6666).
void zoz_write_force_templates(int& k);

// The field form of a row of force values, from the largest magnitude M of the row:
// F10.3 below 99999, F11.3 below 999990, F12.3 below 9999900, else the 13-wide D form.
std::string force_field(double value, double largest_magnitude);

// ---- splice-force blocks 391-396 ---------------------------------------------------------
// Reads block k into the splice-force table and sets its automatic flag; with report_switch
// 1 rejected rows are counted and listed, otherwise skipped silently. A stored row with more
// than its four values is named in a warning (counted in warning_count).
void zoz_read_splice_forces(int& data_unit, int& check_unit, std::int32_t& error_count, std::int32_t& warning_count,
                            int& report_switch, int& k);
void zoz_read_splice_forces(int& data_unit, int& check_unit, std::int32_t& error_count, int& report_switch,
                            int& k);
// Writes block k to unit 6666, or copies the old block from unit 6667 when its values were
// entered (automatic flag 0).
void zoz_write_splice_force_blocks(int& k);

// Copies the block whose left-adjusted first line begins with upper or lower (each over its
// length without trailing blanks) from source_unit to unit 6666, up to its end line and an
// empty line. A missing keyword writes nothing. A block without its end line is copied up to
// the next block's keyword line (a line beginning "[" but not "[E"/"[e") or the end of the
// file, and the check listing notes the missing end line.
void zoz_copy_block(std::string_view upper, std::string_view lower, int source_unit);

// ---- section forces without the solver ---------------------------------------------------
// The cross-member block readers the operation calls (they belong to the cross-member input).
struct CrossMemberGridReaders {
  // [CBD_GRID] 501: counts and names of the grid.
  std::function<void(int data_unit, int check_unit, std::int32_t& errors, std::int32_t source)> grid;
  // [CBD_COOR] 504 and [CBD_GIRDER_RANGE] 503.
  std::function<void(int data_unit, int check_unit, std::int32_t& errors)> coordinates;
  std::function<void(int data_unit, int check_unit, std::int32_t& errors)> girder_range;
};

// The whole set-up of a run whose forces come from the blocks (source 2) or from the RE-VIZA
// files (source 1). Returns stop_input_errors after message No.2-02 (rejected block rows) or
// a duplicate alignment name, stop_file_error after message No.2-01 (no valid .GRL); the
// caller ends the run with the matching status.
ReadOutcome zoz_read_section_forces(const CrossMemberGridReaders& readers);

// Cuts the member suffixes ("_仮想横桁", "_対傾構", "_横桁" ...) off the cross-beam names and
// marks virtual cross beams (2) and sway bracing (1) in the member-kind table.
void sf_strip_member_suffixes();
// The six section-force blocks of a standalone run; stop_input_errors after message No.2-02.
ReadOutcome sf_read_block_forces(std::int32_t& error_count);

// ---- RE-VIZA files -----------------------------------------------------------------------
// Reads <base>.GRL into the section-force table. made_up_names is set when the girder and
// cross-beam names were made up (the data file gave none). Returns stop_file_error after
// message No.2-01 when the file is missing, unreadable, truncated or larger than the tables.
ReadOutcome ucg_read_force_file(bool& made_up_names);
void ucg_read_stiffness_file();   // <base>.UCG, or the default stiffnesses
void ucg_read_deflection_file();  // <base>.GDL when it exists
// Reads <base>.LI9; complete is set only when the whole file was read. Returns
// stop_input_errors after the message on duplicate line or cross-line names.
ReadOutcome ucg_read_alignment_file(bool& complete);

// ---- span model --------------------------------------------------------------------------
void sf_build_span_model(bool made_up_names);

}  // namespace kavo::section
