#pragma once
// Plate-geometry tables of the main girders: highest levels, section-boundary web heights, plate
// sizes and web heights at the vertical stiffeners and on both sides of the field joints.
#include <cstdint>

namespace kavo::section {

// Fills the tables of MainGirderModelArea for every main girder (allocating them for the run).
// Uses the section-point mode (0: sections end at the field joints), the curve option (non-zero:
// heights between points follow the girder-line curves), code_2 (the box-girder section type) and
// the flange options (true: the flange thickness is part of the input girder height); the unit
// numbers and the two working values are accepted for the driver's common argument list.
void sect_girder_node_tables(std::int32_t& section_point_mode, std::int32_t& curve_option, std::int32_t& code_1,
                             std::int32_t& code_2, std::int32_t& code_3, std::int32_t& input_unit,
                             std::int32_t& sec_unit, std::int32_t& check_unit, std::int32_t& work_1,
                             std::int32_t& work_2, bool& upper_flange_in_height, bool& lower_flange_in_height);

// Refreshes the tables of girder after the plates of its section changed: both ends of the
// section, its stiffener positions, the first point, every panel end point, and the intermediate
// stiffeners of the section (of every panel when the heights follow the curves). Other girders,
// the maxima and the field-joint tables stay as they are. The unit numbers are not used. (Other
// parts call it sect_girder_node_extremes.)
void sect_update_plate_tables(std::int32_t& curve_option, std::int32_t& girder, std::int32_t& section,
                              std::int32_t& code_1, std::int32_t& code_2, std::int32_t& code_3,
                              std::int32_t& input_unit, std::int32_t& sec_unit, std::int32_t& check_unit,
                              bool& upper_flange_in_height, bool& lower_flange_in_height);

// Rebuilds the field-joint tables after the design from the stored joint sides: girder_selector
// and joint_selector below 1 take every main girder and every joint.
void sect_girder_node_tables_post(std::int32_t& section_point_mode, std::int32_t& curve_option,
                                  std::int32_t& girder_selector, std::int32_t& joint_selector, std::int32_t& code_1,
                                  std::int32_t& code_2, std::int32_t& code_3, bool& upper_flange_in_height,
                                  bool& lower_flange_in_height);

}  // namespace kavo::section
