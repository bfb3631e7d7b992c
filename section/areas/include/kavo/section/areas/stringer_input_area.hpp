#pragma once
// Stringer input tables of the [STRINGER_…] blocks, as the stringer navigation reads them.
// Indexed by point (cross-line number) i and stringer s.
#include <cstdint>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"

namespace kavo::section {

struct StringerInputArea {
  // Stringers of the run (0 or less: none), and where brackets stand: 0 none, 1 left side
  // only, 2 right only, 3 both, 99 entered without side stringers. The bracket and stringer
  // stage starts both from 0.
  std::int32_t stringer_count = 0;
  std::int32_t bracket_side_state = 0;
  Array1<std::int32_t> first_point;  // (s), [STRINGER_RANGE] 641
  Array1<std::int32_t> last_point;   // (s)
  Array2<std::int32_t> point_kind;   // (i, s): below 2 a main point
  // [STRINGER_SECTION] 644, per panel (i, s), in m.
  Array2<double> height_begin, height_end, web_thickness, upper_flange_t, lower_flange_t;
  bool upper_flange_in_height = true;  // "桁高HBHE上FLGタイプ"
  bool lower_flange_in_height = true;  // "桁高HBHE下FLGタイプ"
  // [STRINGER_CROSS_SECTION] 647 per (i, s): two three-layer tables and two single tables.
  Array3<double> cross_table1;  // (i, s, layer 1..3)
  Array3<double> cross_table2;  // (i, s, layer 1..3)
  Array2<double> cross_single1, cross_single2;
  Array3<FixedText<20>> dz_angle_code;  // (i, s, side) [STRINGER_DZ_ANGLE] 643
  Array3<FixedText<4>> splice_code;     // (i, s, side) [STRINGER_TYPE_SPLICE] 651
  Array3<std::int32_t> joint_code;      // (i, s, side) stringer joint of 651, 0 none
  // Stringer height at the two ends of a point (i, s, end 1 HB / 2 HE) and the web height of
  // the end asked for last, mm; written by stringer_web_height_at_point.
  Array3<double> height_mm;
  double web_height_mm = 0;
  // [STRINGER_CROSS_HS] 649.
  Array2<FixedText<4>> cross_hs_side;        // (i, s)
  Array4<std::int32_t> cross_hs_rows;        // (i, s, c, layer)
  Array4<double> cross_hs_dimension;         // (i, s, c, layer)
};

// The stringer panel record that stringer_next_point_a fills for its caller.
struct StringerPanelArea {
  std::int32_t next_main_point = 0;
  double web_thickness_mm = 0;
  std::int32_t web_thickness_mm_rounded = 0;
  double cross_values[5] = {0, 0, 0, 0, 0};  // e1..e5
  double cross_sum = 0;                      // e1 + e2 + e3
  double web_height_mm = 0;
  double overall_height_mm = 0;
  double offset = 0;
  double clearance = 0;
  std::int32_t connection_side = 1;
  std::int32_t stiffener_rows[2] = {0, 0};
  double stiffener_dimensions[2] = {0, 0};
};

}  // namespace kavo::section
