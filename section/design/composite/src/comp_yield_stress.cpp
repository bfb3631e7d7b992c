#include "kavo/section/design/comp_yield_stress.hpp"

#include <array>

#include "kavo/cp932.hpp"

namespace kavo::section {

namespace {

struct YieldRow {
  std::array<std::string_view, 3> prefixes;  // upper-case spellings; empty entries unused
  double up_to_40, up_to_75, over_75;         // N/mm2
};

// Minimum yield points by thickness step: t <= 40, 40 < t <= 75, t > 75 mm.
constexpr std::array<YieldRow, 4> yield_rows{{
    {{"SS400", "SM400", "SMA400W"}, 235.0, 215.0, 215.0},
    {{"SM490", "", ""}, 315.0, 295.0, 295.0},  // only when the sixth character is not Y
    {{"SM490Y", "SM520", "SMA490W"}, 355.0, 335.0, 325.0},
    {{"SM570", "SMA570W", ""}, 450.0, 430.0, 420.0},
}};

}  // namespace

void mat_yield_stress(std::string_view grade, std::int32_t thickness_mm, double& yield_nmm2) {
  const std::string_view g = trim_right(grade);
  if (g.empty()) return;
  const bool suffix_h = g.size() >= 2 && (g.substr(g.size() - 2) == "-H" || g.substr(g.size() - 2) == "-h");
  for (std::size_t row = 0; row < yield_rows.size(); ++row) {
    const YieldRow& r = yield_rows[row];
    bool match = false;
    for (std::string_view upper : r.prefixes) {
      if (upper.empty()) continue;
      const std::string lower = ascii_lower(upper);
      const bool is_upper = g.substr(0, upper.size()) == upper;
      const bool is_lower = g.substr(0, lower.size()) == lower;
      if (!is_upper && !is_lower) continue;
      // SM490 without Y: the sixth character is compared in the spelling of the prefix.
      if (row == 1 && g.size() >= 6 && g[5] == (is_upper ? 'Y' : 'y')) continue;
      match = true;
      break;
    }
    if (!match) continue;
    yield_nmm2 = suffix_h || thickness_mm <= 40 ? r.up_to_40 : thickness_mm <= 75 ? r.up_to_75 : r.over_75;
    return;
  }
}

}  // namespace kavo::section
