#pragma once
// Small services of neighbouring parts of the section program that the block readers call:
// the drafting-row column formatter, the girder-segment end test and the
// bolt-name decoder. They live here until their owning libraries exist.
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/section/input/runfiles.hpp"  // the input work copy

namespace kavo::section {

// The leading columns of a drafting row: names of main girders g1, g2 and cross lines c1, c2,
// each followed by blanks up to 10 characters (at least one).
std::string row_girder_pair_line_columns(std::int32_t g1, std::int32_t g2, std::int32_t c1, std::int32_t c2);

// 1 when cross line k is the first line of a continuous girder segment, 2 when it is the
// last, otherwise 0 (also when there are no segments).
std::int32_t girder_segment_end_kind(std::int32_t k);

// Bolt code of a bolt name: "M22(S10T)" 221 ... "M20(F8T)" 203; any other text 221.
void bolt_grade_code(std::int32_t& code, std::string_view text);

}  // namespace kavo::section
