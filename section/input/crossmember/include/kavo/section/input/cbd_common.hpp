#pragma once
// Cross-member blocks read beside the member data.
//
// [2BD_COMMON] 701: the support-stiffener conditions the section program's own drawings need
// (scallop rules of the cross-beam web and of the support stiffeners and ribs, and the weld of
// the support stiffeners and ribs to the lower flange). They override the defaults that the
// [DRAW_COMMON] reader leaves in DrawCommonArea; every other key of the block belongs to the
// support-stiffener program and is passed over.
#include <cstdint>
#include <span>
#include <string_view>

#include "kavo/section/areas/cross_member_model_area.hpp"
#include "kavo/section/areas/draw_common_area.hpp"

namespace kavo::section {

// One field of the block as the reader takes it and a writer of the block would give it back:
// the key prefix compared byte for byte (cp932), the full key the block file carries, and
// where the value lives. Scallop values are written "<size><R|C> <limit> <size><R|C>"
// (R radius, C corner cut, the sign of the stored sizes); weld values are one of the words
// "完全溶込み", "部分溶込み", "すみ肉".
struct TwoBdCommonField {
  enum class Kind { scallop, weld };
  Kind kind;
  std::string_view key_prefix_utf8;
  std::string_view full_key_utf8;
  ScallopTriple DrawCommonArea::*scallop = nullptr;  // cross_beam_web_scallop, ...
  FixedText<10> DrawCommonArea::*weld = nullptr;     // support_vstiff_lflg_weld, ...
};

// In the order the rows are tested: the rib weld before the stiffener weld, then the four
// scallop rules; the first prefix that matches wins.
std::span<const TwoBdCommonField> two_bd_common_fields();

// Reads the block if present; a row without two words, or a row of a known key whose value
// cannot be taken, is reported (three records, one count) and stores nothing.
void zoz_read_2bd_common(int& input_unit, int& check_unit, std::int32_t& error_count);

// ---- [CBD_MEMBER_POSITION] 566 ---------------------------------------------------------------
// Rows "横桁始 横桁終 主桁始 主桁終 上下 HL HR [VL VR [端部加工]]": where the upper and lower flanges
// or chords stop short of the main girders. One value column as read and as a writer gives it
// back: its heading, the first of the three layouts that no longer carries it (5 values,
// 4 values, 2 values), and its model table (bay, cross line, 1 upper / 2 lower).
struct MemberPositionColumn {
  std::string_view heading_utf8;
  int value_count_needed;  // the column is carried by layouts of at least this many values
  Array3<double> CrossMemberModelArea::*value = nullptr;               // HL, HR, VL, VR, mm
  Array3<FixedText<4>> CrossMemberModelArea::*text = nullptr;           // 端部加工
};
std::span<const MemberPositionColumn> member_position_columns();

// The switch line ends the reading when it sets auto_member_position to 1. A row is refused
// with the block's report when no layout reads, a name is unknown, the member word names
// neither "上" nor "下", or the model tables do not reach its bays.
void zoz_read_cbd_member_position(int& data_unit, int& check_unit, std::int32_t& error_count);

}  // namespace kavo::section
