// Two services on the stringer tables: the web height at one end of a stringer point, and the
// first main point of a stringer that carries a stringer joint.
#include <algorithm>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_checks.hpp"
#include "sizing_checks_internal.hpp"

namespace kavo::section {

void stringer_web_height_at_point(std::int32_t point, std::int32_t stringer, std::int32_t end) {
  StringerInputArea& in = areas().stringer_input_area;
  double h = checks::value_or(end == 1 ? in.height_begin : in.height_end, 0.0, point, stringer);
  if (!in.height_mm.allocated() && in.height_begin.allocated())
    in.height_mm.resize(in.height_begin.extent(1), in.height_begin.extent(2), 2);
  if (in.height_mm.in_bounds({point, stringer, end})) in.height_mm(point, stringer, end) = h * 1000;
  if (in.upper_flange_in_height) h -= checks::value_or(in.upper_flange_t, 0.0, point, stringer);
  if (in.lower_flange_in_height) h -= checks::value_or(in.lower_flange_t, 0.0, point, stringer);
  in.web_height_mm = h * 1000;
}

void stringer_first_joint_point(std::int32_t stringer, std::int32_t& point, std::int32_t& side) {
  const StringerInputArea& in = areas().stringer_input_area;
  if (in.stringer_count <= 0) return;
  // The caller asks stringer after stringer until side is not 0: a side left over from the
  // previous stringer must not end that search.
  side = 0;
  const std::int32_t first = checks::value_or(in.first_point, std::int32_t{0}, stringer);
  const std::int32_t last = checks::value_or(in.last_point, std::int32_t{0}, stringer);
  for (std::int32_t i = first; i <= last - 1; ++i) {
    if (checks::value_or(in.point_kind, std::int32_t{0}, i, stringer) >= 2) continue;
    for (std::int32_t s = 1; s <= 2; ++s) {
      if (checks::value_or(in.joint_code, std::int32_t{0}, i, stringer, s) != 0) {
        point = i;
        side = s;
        return;
      }
    }
  }
  point = std::max(first, last);
}

}  // namespace kavo::section
