#pragma once
// [2BD_COMMON] 701: the support-stiffener conditions the section program's own drawings need
// (scallop rules of the cross-beam web and of the support stiffeners and ribs, and the weld of
// the support stiffeners and ribs to the lower flange). They override the defaults that the
// [DRAW_COMMON] reader leaves in DrawCommonArea; every other key of the block belongs to the
// support-stiffener program and is passed over.
#include <cstdint>
#include <span>
#include <string_view>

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

}  // namespace kavo::section
