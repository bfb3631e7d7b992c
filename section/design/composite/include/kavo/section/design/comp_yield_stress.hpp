#pragma once
// Yield stress of structural steel by grade and plate thickness (JIS G 3101 / G 3106 /
// G 3114 minimum yield points), for the safety case of the composite stress check.
#include <cstdint>
#include <string_view>

namespace kavo::section {

// Sets yield_nmm2 for a recognised grade (upper- or lower-case spelling); a grade ending in
// "-H" takes the value of the thinnest step at every thickness. Anything else leaves
// yield_nmm2 as it is.
void mat_yield_stress(std::string_view grade, std::int32_t thickness_mm, double& yield_nmm2);

}  // namespace kavo::section
