#include "kavo/section/input/stringer_navigation.hpp"

#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

namespace {
const StringerInputArea& input() { return areas().stringer_input_area; }

template <class A, class... I>
double value_or_0(const A& table, I... idx) {
  return table.in_bounds({static_cast<long>(idx)...}) ? static_cast<double>(table(idx...)) : 0.0;
}
}  // namespace

std::int32_t stringer_next_main_point(std::int32_t s, std::int32_t k) {
  const StringerInputArea& in = input();
  const std::int32_t first = in.first_point(s), last = in.last_point(s);
  if (k <= 0) return first;
  if (k >= last) return k + 1;
  for (std::int32_t i = k + 1; i <= last; ++i)
    if (in.point_kind.in_bounds({i, s}) && in.point_kind(i, s) < 2) return i;
  return k + 1;
}

std::int32_t stringer_prev_main_point(std::int32_t s, std::int32_t k) {
  const StringerInputArea& in = input();
  const std::int32_t first = in.first_point(s);
  if (k < 0) return first;
  if (k <= first || k < 2) return -1;
  // The search runs down to point 1, past the stringer's first point.
  for (std::int32_t i = k - 1; i >= 1; --i)
    if (in.point_kind.in_bounds({i, s}) && in.point_kind(i, s) < 2) return i;
  return -1;
}

void stringer_next_point_a(std::int32_t j, std::int32_t s, std::int32_t k) {
  const StringerInputArea& in = input();
  StringerPanelArea& out = areas().stringer_panel_area;
  const std::int32_t n = j < 1 ? in.first_point(s) : stringer_next_main_point(s, j);
  out.next_main_point = n;

  const double tw = value_or_0(in.web_thickness, j, s) * 1000;
  out.web_thickness_mm = tw;
  out.web_thickness_mm_rounded = static_cast<std::int32_t>(tw + 0.5);

  const std::int32_t p = k == 1 ? j : n;
  out.cross_values[0] = value_or_0(in.cross_table1, p, s, 3);
  out.cross_values[1] = value_or_0(in.cross_table2, p, s, 1);
  out.cross_values[2] = value_or_0(in.cross_table2, p, s, 2);
  out.cross_values[3] = value_or_0(in.cross_single1, p, s);
  out.cross_values[4] = value_or_0(in.cross_single2, p, s);
  out.cross_sum = out.cross_values[0] + out.cross_values[1] + out.cross_values[2];

  const double tu = value_or_0(in.upper_flange_t, j, s), tl = value_or_0(in.lower_flange_t, j, s);
  double web = (k == 1 ? value_or_0(in.height_begin, j, s) : value_or_0(in.height_end, j, s)) * 1000;
  if (in.upper_flange_in_height) web -= 1000 * tu;
  if (in.lower_flange_in_height) web -= 1000 * tl;
  out.web_height_mm = web;
  out.overall_height_mm = web + 1000 * (tu + tl);

  // Offset code of [STRINGER_DZ_ANGLE]: a base and a number read from the code.
  const std::string code = in.dz_angle_code.in_bounds({j, s, k}) ? in.dz_angle_code(j, s, k).str() : std::string(20, ' ');
  const double e2 = out.cross_values[1];
  double base = e2, number = 0;
  if (begins_with(code, "UU")) {
    base = 0;
  } else if (begins_with(code, "LL")) {
    // The tables hold e2 in mm and the flange thickness in m.
    base = e2 - 1000 * tu;
  } else if (begins_with(code, "UL")) {
    base = e2;
  } else if (begins_with(code, "F") || begins_with(code, "W")) {
    base = code[0] == 'F' ? 0 : e2;
    double v = 0;
    if (list_read(std::string_view(code).substr(1, 19), v) == IoStatus::ok) number = v;
  }
  out.offset = base + number;
  out.clearance = out.cross_sum - out.overall_height_mm - out.offset;

  const bool start = in.splice_code.in_bounds({j, s, k}) && begins_with(in.splice_code(j, s, k).view(), "始"_sj);
  const std::int32_t c = start ? 1 : 2;
  out.connection_side = c;

  const std::string_view side = in.cross_hs_side.in_bounds({j, s}) ? in.cross_hs_side(j, s).view() : std::string_view();
  if ((begins_with(side, "始"_sj) && k == 1) || (begins_with(side, "終"_sj) && k != 1)) {
    out.stiffener_rows[0] = out.stiffener_rows[1] = 0;
    out.stiffener_dimensions[0] = out.stiffener_dimensions[1] = 0;
  } else {
    const auto rows = static_cast<std::int32_t>(value_or_0(in.cross_hs_rows, p, s, c, 1));
    out.stiffener_rows[0] = out.stiffener_rows[1] = rows;
    out.stiffener_dimensions[0] = value_or_0(in.cross_hs_dimension, p, s, c, 1);
    out.stiffener_dimensions[1] = value_or_0(in.cross_hs_dimension, p, s, c, k == 1 ? 2 : 1);
  }
}

}  // namespace kavo::section
