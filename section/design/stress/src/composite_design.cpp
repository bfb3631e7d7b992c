// The plate design loop of composite plate girders: the nodes a pass over a section evaluates,
// and the entry of the loop.
#include <cstdint>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/stress_composite_design.hpp"

namespace kavo::section {
namespace {

template <class A, class... I>
std::int32_t value_or_zero(const A& table, I... index) {
  if (!table.allocated() || !table.in_bounds({static_cast<long>(index)...})) return 0;
  return table(index...);
}

}  // namespace

CompositeNodeRange sect_composite_node_range(std::int32_t girder, std::int32_t section) {
  const auto& m = areas().main_girder_model_area;
  const std::int32_t start = value_or_zero(m.section_cross_line, girder, section, 1);
  const std::int32_t end = value_or_zero(m.section_cross_line, girder, section, 2);
  const std::int32_t girder_first = value_or_zero(m.first_cross_line, girder);
  CompositeNodeRange range;
  // A start node past the girder's first node is the end node of the section before, which
  // has evaluated it already.
  range.first = start;
  if (girder_first < start) range.first = start + 1;
  if (section > 1 && girder_first < end) range.first = start + 1;
  range.last = end;
  if (range.first > range.last) range.last = range.first - 1;
  return range;
}


}  // namespace kavo::section
