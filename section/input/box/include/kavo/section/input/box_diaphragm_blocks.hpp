#pragma once
// Readers of the box-girder diaphragm blocks of the support-stiffener family: 731, 734, 735
// at support cross lines, 741, 744 to 747 at intermediate cross lines, and the member lists
// 748 and 749. Each reads the input work copy, reports a row it cannot take to the check
// listing (the block's message, the row after four blanks, four blanks) and adds one to
// error_count; second_count is left as it is. Rows name a girder range and a cross-line range.
#include <cstdint>

namespace kavo::section {

// Sizes every table of BoxDiaphragmInputArea for the grid and sets the plate thicknesses to
// 9.0 (what the bracket and stringer design stage does before calling the readers).
void box_dia_allocate_tables();

void zoz_read_2bd_box_dia_support(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t& second_count);
void zoz_read_2bd_box_dia_stiff(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t& second_count);
void zoz_read_2bd_box_man_hole(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t& second_count);
void zoz_read_2bd_dia_inter_section(int input_unit, int check_unit, std::int32_t& error_count,
                                    std::int32_t& second_count);
void zoz_read_2bd_dia_inter_opening(int input_unit, int check_unit, std::int32_t& error_count,
                                    std::int32_t& second_count);
void zoz_read_2bd_dia_inter_plate_j(int input_unit, int check_unit, std::int32_t& error_count,
                                    std::int32_t& second_count);
void zoz_read_2bd_dia_inter_plate_jh(int input_unit, int check_unit, std::int32_t& error_count,
                                     std::int32_t& second_count);
void zoz_read_2bd_dia_inter_plate_r(int input_unit, int check_unit, std::int32_t& error_count,
                                    std::int32_t& second_count);
void zoz_read_2bd_dia_plate_h(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t& second_count);
void zoz_read_2bd_dia_plate_v(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t& second_count);

}  // namespace kavo::section
