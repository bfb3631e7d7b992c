#pragma once
// Design conditions of the cross members that their blocks set; logicals are -1 true, 0 false.
#include <array>
#include <cstdint>

#include "kavo/cp932.hpp"
#include "kavo/fixed_text.hpp"

namespace kavo::section {

struct CrossMemberControlArea {
  // [CBD_GIRDER_H] 511: whether the given girder heights include the flange thicknesses.
  std::int32_t upper_flange_in_girder_height = 0;
  std::int32_t lower_flange_in_girder_height = 0;
  // [CBD_CONTROL_MAIN] 521: general design conditions of cross beams, sway and lower lateral bracing.
  double design_seismic_coefficient = 0.2;
  double total_dead_load_reaction = -1.0;  // kN; negative: computed by the design
  FixedText<8> cross_center_line_type;
  FixedText<8> cross_end_web_thickness_type;
  std::int32_t region_code = 1;
  std::int32_t thickness_step_1mm = -1;
  FixedText<20> weathering_steel_all;
  std::int32_t weathering_rolled_shapes = 0;
  std::int32_t integer_thickness_below_7mm = 0;
  std::int32_t splice_ss400_for_sm400 = 0;
  std::int32_t upper_reference_cross_plate = 150, upper_reference_cross_box = 0;  // mm
  std::int32_t lower_reference_cross_plate = 270, lower_reference_cross_box = 700;
  std::int32_t upper_reference_sway = 150, lower_reference_sway = 270, lower_reference_lateral = 270;
  FixedText<6> end_sway_upper_chord_shape{"溝形"_sj};
  FixedText<6> sway_upper_chord_shape{"山形"_sj};
  FixedText<6> sway_lower_chord_shape{"山形"_sj};
  FixedText<6> sway_diagonal_shape{"山形"_sj};
  FixedText<6> lateral_member_shape{"CT形"_sj};
  std::int32_t min_gap_girder_cross_flange = 20, min_gap_sway_sway = 25, min_gap_girder_lateral = 50;
  std::int32_t min_gap_cross_lateral = 20, min_gap_lateral_lateral = 20, min_gap_scallop_lateral = 20;
  std::array<std::int32_t, 3> scallop_lateral_general{35, 20, 0};  // widening / full width, R, Dis, mm
  std::array<std::int32_t, 3> scallop_lateral_support{35, 25, 0};
  std::array<std::int32_t, 3> scallop_h_stiffener{40, 20, 0};
  std::array<std::int32_t, 3> scallop_flange_connection{80, 40, -20};
  std::int32_t web_notch_slope = 0, web_notch_df = 10, web_notch_dr = 20;
  FixedText<10> cross_connection_standard{"仕口"_sj};
  std::int32_t cross_joint_member_gap = 5;
  std::array<std::int32_t, 2> cross_splice_setback{5, 5};  // upper, lower flange
  std::int32_t cross_bolt_hole_allowance = 3, sway_bolt_hole_allowance = 3;
  FixedText<10> sway_connection_standard{"曲げ"_sj};
  // [CBD_SWAY_COMMON] 541 (the weld lengths are reset by its reader on every call), mm.
  FixedText<20> sway_bolt_default{"M22(S10T)"};
  std::int32_t sway_weld_length_max = 450, sway_weld_length_min = 120;
  FixedText<6> lateral_arrangement_type{"TYPE1"};
  // The block's lines as read (first control_line_count of them), for the data-file rewrite;
  // reaction_line_index (1-based) is the last line with a negative total dead-load reaction.
  std::array<FixedText<256>, 500> control_block_lines;
  std::int32_t control_line_count = 0;
  std::int32_t reaction_line_index = 0;

  // [CBD_CONTROL_SUB] 522.
  FixedText<11> flange_connection_width_reference{"横桁WEB直角"_sj};
  FixedText<6> insertion_type{"中央"_sj};
  FixedText<6> v_stiffener_orientation{"入込"_sj};
  FixedText<6> h_stiffener_orientation{"入込"_sj};
  FixedText<10> lateral_gusset_connection{"ボルト"_sj};
  FixedText<10> lateral_gusset_web_connection{"溶接"_sj};
  FixedText<6> end_sway_chord_frame_line{"中心"_sj};
  FixedText<6> cross_flange_edge_orientation{"直角"_sj};
  std::array<double, 2> web_opening_shape{50, 20};                   // R, Dis, mm
  std::array<double, 5> web_opening_reinforcement{90, 9, 100, 9, 10};  // Bv, Tv, Bh, Th, Dis, mm

  // [CBD_CROSS_COMMON] 531 (also the shared connection fields above).
  FixedText<6> cross_h_stiffener_reference{"桁高"_sj};
  FixedText<20> cross_bolt_default{"M22(S10T)"};
  double splice_gradient_limit = 3.0;  // %
  std::int32_t cross_web_t_min = 9, cross_web_t_max = 28;
  std::int32_t cross_flange_t_min = 9, cross_flange_t_max = 40;
  std::int32_t cross_flange_b_min = 210, cross_flange_b_max = 600;
  double cross_bolt_min_width_pitch = 0, cross_bolt_width_center_gap = 0, cross_bolt_length_center_gap = 0;  // 0 = automatic
};

}  // namespace kavo::section
