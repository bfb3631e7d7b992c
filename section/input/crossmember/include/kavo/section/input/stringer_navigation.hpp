#pragma once
// Stepping along a stringer from one main point (a point carried by a cross beam) to the next
// or the previous one, and the section values of the stringer panel that starts at a point.
#include <cstdint>

namespace kavo::section {

std::int32_t stringer_next_main_point(std::int32_t s, std::int32_t k);
std::int32_t stringer_prev_main_point(std::int32_t s, std::int32_t k);
// Fills StringerPanelArea for point j of stringer s; side k 1 is the panel's start at j,
// any other value its end at the next main point.
void stringer_next_point_a(std::int32_t j, std::int32_t s, std::int32_t k);

}  // namespace kavo::section
