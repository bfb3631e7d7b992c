#pragma once
// Look-ups that turn the words of a cross-member (or stringer) input row into index ranges,
// and the range rule of the connection rows. None of them writes a message or changes shared
// data: what an unknown name or word means is the caller's decision.
#include <cstdint>
#include <string_view>

#include "kavo/section/areas/cross_member_model_area.hpp"

namespace kavo::section {

// Indices of two names in the cross-line names (resp. the main-girder names), ascending; a name
// not found gives 0, so one unknown name yields (0, k) and two yield (0, 0). Names compare as
// whole words with trailing blanks ignored; the first of two equal table entries is taken.
void cbd_find_cross_beam_pair(std::string_view word1, std::string_view word2, std::int32_t& first,
                              std::int32_t& last);
void cbd_find_main_girder_pair(std::string_view word1, std::string_view word2, std::int32_t& first,
                               std::int32_t& last);

// Element side from the leading characters: 要素左/左 (1,1), 要素右/右 (2,2), 要素両/両 (1,2),
// anything else (0,0).
void cbd_parse_element_side(std::string_view word, std::int32_t& first, std::int32_t& last);
// Flange: 上下/下上 (1,2), 上 (1,1), 下 (2,2), anything else (0,0).
void cbd_parse_upper_lower(std::string_view word, std::int32_t& first, std::int32_t& last);

// Cells named by the five leading words of a connection row (cross line from/to, main girder
// from/to, element side): cross lines c1..c2, girder bays bay_first..bay_last, sides s1..s2.
struct CbdConnectionRange {
  std::int32_t c1 = 0, c2 = 0, bay_first = 0, bay_last = 0, s1 = 0, s2 = 0;
};
enum class CbdRangeResult {
  accepted,
  no_bay,   // the last girder named twice: no bay, the row is passed over without a message
  refused,  // a name or the side word not recognised: the caller reports the row
};
CbdRangeResult cbd_connection_range(std::string_view cross_from, std::string_view cross_to,
                                    std::string_view girder_from, std::string_view girder_to,
                                    std::string_view side_word, CbdConnectionRange& range);

// Columns of a [CBD_F_BOLT_DIS] 555 row after its six words (cross line from/to, girder from/to,
// element side, flange), in file order; each fills its array at (bay, cross line, side, flange).
// The first six make a short row, all eleven a full row.
struct CbdBoltSpacingColumn {
  const char* heading;
  Array4<double> CrossMemberModelArea::*cells;
};
inline constexpr int cbd_f_bolt_dis_short_values = 6;
inline constexpr CbdBoltSpacingColumn cbd_f_bolt_dis_columns[] = {
    {"Lfc", &CrossMemberModelArea::flange_bolt_lfc},        // flange edge distance along the length
    {"Lfd", &CrossMemberModelArea::flange_bolt_lfd},        // intermediate spacing along the length
    {"LfeL", &CrossMemberModelArea::flange_bolt_lfe_left},  // plate edge distance, start side
    {"LfeR", &CrossMemberModelArea::flange_bolt_lfe_right}, // plate edge distance, end side
    {"Bf", &CrossMemberModelArea::flange_bolt_bf},          // central spacing across the width
    {"Bfe", &CrossMemberModelArea::flange_bolt_bfe},        // edge distance across the width
    {"Lgc", &CrossMemberModelArea::gusset_bolt_lgc},        // gusset side: plate edge distance
    {"Lgd", &CrossMemberModelArea::gusset_bolt_lgd},        // gusset side: intermediate spacing
    {"Lge", &CrossMemberModelArea::gusset_bolt_lge},        // gusset side: edge distance
    {"Bgd", &CrossMemberModelArea::gusset_bolt_bgd},        // gusset side: spacing across
    {"Bge", &CrossMemberModelArea::gusset_bolt_bge},        // gusset side: edge distance across
};

// Flange connection bolt spacings [CBD_F_BOLT_DIS] 555: six flange spacings per row, five
// gusset-side spacings more on a full row. keep_rows_flag 0: a switch line setting 1 ends the
// reading.
void zoz_read_cbd_f_bolt_dis(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                             std::int32_t& error_count);

}  // namespace kavo::section
