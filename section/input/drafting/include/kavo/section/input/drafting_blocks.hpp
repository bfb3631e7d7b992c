#pragma once
// Readers of the drafting blocks of the .ZOZ (401-423, 481, 484) and their computations.
// Every reader takes the run's counts by reference and adds to them; units are those of
// WorkFileUnitArea (input work copy and check listing).
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

// All drafting blocks of a design run, in their fixed order.
void zoz_read_draw_blocks(std::int32_t& errors, std::int32_t& warnings);

void zoz_read_draw_common(std::int32_t& errors, std::int32_t& warnings);       // 401
void zoz_read_draw_stud(std::int32_t& errors, std::int32_t& warnings);         // 402
void zoz_read_draw_water_drip(std::int32_t& errors, std::int32_t& warnings);   // 403
void zoz_read_draw_sole_pl(std::int32_t& errors, std::int32_t& warnings);      // 405
void zoz_read_draw_support_rib(std::int32_t& errors, std::int32_t& warnings);  // 406
void zoz_read_2bd_rib(std::int32_t& errors, std::int32_t& warnings);           // [2BD_RIB]
void zoz_read_draw_support_jack(std::int32_t& errors, std::int32_t& warnings); // 407
void zoz_read_draw_man_hole(std::int32_t& errors, std::int32_t& warnings);     // 408
void zoz_read_draw_hand_hole(std::int32_t& errors, std::int32_t& warnings);    // 409
void zoz_read_draw_line_noused(std::int32_t& errors, std::int32_t& warnings);  // 412
void zoz_read_draw_expansion(std::int32_t& errors, std::int32_t& warnings);    // 421
void zoz_read_draw_end_web_cut(std::int32_t& errors, std::int32_t& warnings);  // 422

// Girder ends: 404 with its automatic values, 413 with its automatic lines, and the check of
// the girders' longitudinal gradients.
void zoz_check_z_coordinates(std::int32_t& errors, std::int32_t& warnings);
void zoz_read_draw_end_length(std::int32_t& errors, std::int32_t& warnings);  // 404
void zoz_read_draw_line_end(std::int32_t& errors, std::int32_t& warnings);    // 413

// Longitudinal-rib scallops of box girders, 423, over defaults from the rib data.
void zoz_read_draw_l_rib_sr(std::int32_t& errors);

// Drawing sheets 481 and material-list ranges 484. Return stop_input_errors when the user
// chose to end the run after the check listing.
ReadOutcome zoz_read_zoz_sheet_girder(int input_unit, int check_unit, std::string_view check_path);
ReadOutcome zoz_read_mbd_sheet_girder(int input_unit, int check_unit, std::string_view check_path);

// Hand holes beside every field splice of box girders when 409 asks for automatic placement.
void zoz_place_hand_holes();

// The TYPE_H_B row into first and the TYPE_H_A row into second, for the data-file rewrite.
void zoz_hand_hole_types(std::string& first, std::string& second);

// A weld word ("完全", "メタルタッチ", "間隔_n", "部分_a_b_c", "すみ肉_s", a size) into the
// weld triple; the consumed prefix is removed from word.
void zoz_parse_weld_word(std::string& word, std::int32_t& w1, std::int32_t& w2, std::int32_t& w3);

}  // namespace kavo::section
