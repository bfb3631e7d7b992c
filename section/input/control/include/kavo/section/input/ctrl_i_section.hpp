#pragma once
// Allowable stresses of a welded I-section (a stringer or a bracket girder) from its plate
// sizes and steel grades.
#include <array>
#include <cstdint>
#include <string_view>

#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

// Plate sizes in m; stresses in N/mm2. buckling_mode 2: both flanges take the basic allowable
// bending stress. flange_condition: "全強", "局部", "LFLG" or another word (first 4 bytes).
// Fills the allowables; returns stop_input_errors after the check listing when a flange's
// allowable compressive stress is not positive (flange width or fixed-point distance out of
// range), go_on otherwise.
ReadOutcome zoz_allowable_flange_stress_2(int check_unit, std::string_view check_path, std::int32_t buckling_mode,
                                          std::string_view flange_condition,
                                          const std::array<double, 2>& fixed_point_distance_m,
                                          std::array<double, 2>& flange_tension_nmm2,
                                          std::array<double, 2>& flange_compression_nmm2,
                                          std::array<double, 2>& web_tension_nmm2, std::string_view upper_grade,
                                          std::string_view lower_grade, std::string_view web_grade,
                                          double& web_shear_nmm2, double b_u, double t_u, double b_l, double t_l,
                                          double h_w, double t_w);

// The stop of a non-positive allowable compressive stress: the check listing is started anew
// with the flange's width (mm) and fixed-point distance (m), then shown.
ReadOutcome stop_negative_allowable(int check_unit, std::string_view check_path, double width_m,
                                    double fixed_point_distance_m);

}  // namespace kavo::section
