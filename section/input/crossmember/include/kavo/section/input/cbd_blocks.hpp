#pragma once
// Readers of the cross-member blocks [CBD_...] of the section data file. Each reader rewinds
// the input work copy, reads its block up to a line beginning "[E" or "[e", stores what it
// recognises and reports every other line to the check listing (three records, one count in
// the caller's error counter). None of them ends the run: the caller judges the counter.
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

// ---- the frame shared by the cross-member readers -----------------------------------------
// Spec of a cross-member block: keyword forms over their own length, keyword line
// left-adjusted, report = message, four blanks + row, four blanks (the message written as a
// list item, one blank ahead, where list_directed is set).
BlockSpec cbd_block_spec(std::string_view upper, std::string_view lower, std::string_view message,
                         bool list_directed = false);
// The automatic switch line: a key word beginning with the two characters "自動".
bool cbd_is_switch_line(std::string_view key_word);
// The switch value of the line's second word: 0 for a word beginning N or n, else 1.
std::int32_t cbd_switch_value(std::string_view word);
// Splits a row into its first two words; false when the row holds fewer.
bool cbd_split_two_words(std::string_view row, std::string& word1, std::string& word2);
// The same on the reader's current row, reporting a row of fewer words.
bool cbd_split_or_report(const BlockReader& reader, std::string& word1, std::string& word2,
                         std::int32_t& error_count);

// The lead of a block row: a row of fewer than two words is reported (handled); the switch
// line stores its value in sw (handled), or ends the block when sw becomes 1 and rows are
// not kept; any other row is data for the reader.
enum class CbdRowLead { data, handled, ends };
CbdRowLead cbd_row_lead(BlockReader& reader, std::int32_t& sw, bool keep_rows, std::int32_t& error_count,
                        std::int32_t (*switch_of)(std::string_view) = cbd_switch_value);

// Range rows: girder pair looked up in the girder names, cross-line pair in the cross-line
// names, each pair put in ascending order. False when any of the four is not found.
struct CbdRange {
  std::int32_t g1 = 0, g2 = 0, c1 = 0, c2 = 0;
};
bool cbd_find_range(std::string_view girder_from, std::string_view girder_to, std::string_view cross_from,
                    std::string_view cross_to, CbdRange& range);
// Index of a name among the first n entries of a grid name table, 0 when absent (silent).
std::int32_t cbd_find_girder(std::string_view name);
std::int32_t cbd_find_cross_line(std::string_view name);

// Side word of the main-girder stiffener rows ("I桁左側", "I桁右側", "左腹板", "右腹板", "両…"):
// tests in order, each overriding the earlier ones when it matches; a word matching none
// leaves s1, s2 and code as they were (the side of the previous row).
//   first byte I or 左: 1..1, code 1;  I桁右 or 右: 2..2, code 2;  I桁両 or 両: 1..2, code 3;
//   first byte I: 1..2, code unchanged.
void cbd_side_from_word(std::string_view word, std::int32_t& s1, std::int32_t& s2, std::int32_t& code);

// Box girder test of the main-girder model (section code 2).
bool cbd_is_box_girder(std::int32_t girder);

// Target selector of the readers of 503 and 504.
inline constexpr std::int32_t cbd_target_cross_member_model = 0;
inline constexpr std::int32_t cbd_target_main_girder_model = 1;

// ---- [CBD_GRID] 501 -------------------------------------------------------------------------
// Counts and names of the main girders, lines and cross lines; afterwards (also when the block
// is absent) cuts the cross-line names at their first single-byte underscore unless the run's
// input is a .GRL file (grl_input_flag 1). A count above what the name tables hold enlarges
// them; a count above cbd_grid_name_limit is reported and not stored.
inline constexpr std::int32_t cbd_grid_name_limit = 9999;
void zoz_read_cbd_grid(int& data_unit, int& check_unit, std::int32_t& error_count, std::int32_t& unused,
                       std::int32_t& grl_input_flag);

// ---- [CBD_GIRDER_RANGE] 503, [CBD_COOR] 504 ------------------------------------------------
// target 0: the cross-member model; 1: the main-girder model of the section program.
void zoz_read_cbd_girder_range(std::int32_t& target, int& data_unit, int& check_unit, std::int32_t& error_count);
void zoz_read_cbd_coor(std::int32_t& target, int& data_unit, int& check_unit, std::int32_t& error_count);

// ---- [CBD_MODEL] 505, [CBD_WIND_END] 506, [CBD_GRID_FORCE] 507 -----------------------------
// Only the switch line, and only as the first line after the keyword line.
void zoz_read_cbd_model_switch(int& data_unit);
void zoz_read_cbd_wind_end_switch(int& data_unit);
void zoz_read_cbd_grid_force_switch(int& data_unit);

// ---- [CBD_GIRDER_H] 511, [CBD_GIRDER_SECTION] 512 -----------------------------------------
// Heights over 100 are mm, else m; stored in m. Plates stored in m, box-girder dimensions as read.
void zoz_read_cbd_girder_h(int& data_unit, int& check_unit, std::int32_t& error_count);
void zoz_read_cbd_girder_section(int& data_unit, int& check_unit, std::int32_t& error_count);

// ---- [CBD_GIRDER_V_STIFF] 513 -------------------------------------------------------------
// Sizing pass: raises girder_v_stiff_max_count to the largest stiffener count of any row.
void zoz_scan_cbd_girder_v_stiff(int& data_unit);
void zoz_read_cbd_girder_v_stiff(int& data_unit, int& check_unit, std::int32_t& error_count);

// ---- [CBD_GIRDER_S_STIFF] 514 -------------------------------------------------------------
// Stiffeners at the panel points; the material checked with the grade normaliser of the
// given mode. keep_rows_flag 0: a switch line other than N... ends the reading.
void zoz_read_cbd_girder_s_stiff(std::int32_t& steel_grade_mode, std::int32_t& keep_rows_flag, int& data_unit,
                                 int& check_unit, std::int32_t& error_count);

// ---- [CBD_GIRDER_H_STIFF] 515, [CBD_END_LENGTH] 516, [CBD_AFFIX] 517 ------------------------
void zoz_read_cbd_girder_h_stiff(int& data_unit, int& check_unit, std::int32_t& error_count);
void zoz_read_cbd_end_length(int& data_unit, int& check_unit, std::int32_t& error_count);
// Adds one object per girder and cross line of the row, at most three (a fourth overwrites
// the third); the counts are never cleared here.
void zoz_read_cbd_affix(int& data_unit, int& check_unit, std::int32_t& error_count);

// Control blocks: [CBD_CONTROL_MAIN] 521, [CBD_CONTROL_SUB] 522, [CBD_CROSS_COMMON] 531.
void zoz_read_cbd_control(int& data_unit, int& check_unit, std::int32_t& error_count);
void zoz_read_cbd_control_sub(int& data_unit, int& check_unit, std::int32_t& error_count);
void zoz_read_cbd_cross_common(int& data_unit, int& check_unit, std::int32_t& error_count);

// Rows of the cross-beam blocks address the girder bays g1..g2-1 (g1 alone when g1 = g2) on
// cross lines c1..c2. False when a name is unknown; bay_last 0 when the row names no bay.
struct CbdMemberRange {
  std::int32_t c1 = 0, c2 = 0, bay_first = 0, bay_last = 0;
};
bool cbd_member_range(std::string_view cross_from, std::string_view cross_to, std::string_view girder_from,
                      std::string_view girder_to, CbdMemberRange& range, bool& no_bay);

// Member kinds [CBD_TYPE] 523 and cross-beam sections [CBD_CROSS_SECTION] 533.
void zoz_read_cbd_type(int& data_unit, int& check_unit, std::int32_t& error_count);
void zoz_read_cbd_cross_section(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                                std::int32_t& error_count);

// Cross-beam vertical stiffeners [CBD_CROSS_V_STIFF] 534: the sizing pass sets
// cross_v_stiff_max_count (at least 10); the reading pass reads each record into line_buffer.
void zoz_scan_cbd_cross_v_stiff(int& data_unit);
void zoz_read_cbd_cross_v_stiff(std::string& line_buffer, std::int32_t& keep_rows_flag, int& data_unit,
                                int& check_unit, std::int32_t& error_count);

// Cross-beam horizontal stiffeners [CBD_CROSS_H_STIFF] 535; needs the vertical stiffener counts.
void zoz_read_cbd_cross_h_stiff(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                                std::int32_t& error_count);

}  // namespace kavo::section
