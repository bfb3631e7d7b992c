// The run-control record of blocks 301, 302 and 308 without the blocks: every field with a
// default gets it back, whatever an earlier run of the reader left in it.
#include <functional>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/input/ctrl_control_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using testing::InputTest;

struct IntField {
  std::int32_t RunControlArea::*field;
  std::int32_t want;
  const char* name;
};
struct RealField {
  double RunControlArea::*field;
  double want;
  const char* name;
};
struct TextField {
  std::function<std::string(const RunControlArea&)> get;
  std::function<void(RunControlArea&)> spoil;
  std::string want;  // UTF-8, with the blanks that pad the field
  const char* name;
};

template <std::size_t N>
TextField text(FixedText<N> RunControlArea::*field, std::string want, const char* name) {
  return {[field](const RunControlArea& r) { return cp932_to_utf8((r.*field).view()); },
          [field](RunControlArea& r) { r.*field = "X"; }, std::move(want), name};
}

std::string padded(std::string_view utf8, std::size_t bytes) {
  std::string s = utf8_to_cp932(utf8);
  s.resize(bytes, ' ');
  return cp932_to_utf8(s);
}

class CtrlDefaultsTest : public InputTest {};

TEST_F(CtrlDefaultsTest, AbsentBlocksResetEveryFieldOfTheRecord) {
  using R = RunControlArea;
  const IntField ints[] = {
      // 301
      {&R::reset_results, 1, "RESET_RESULTS"},
      {&R::reset_results_read, 1, "RESET_RESULTS as read"},
      {&R::donot_design_cross, 0, "DONOT_DESIGN_CROSS"},
      {&R::donot_design_sway, 0, "DONOT_DESIGN_SWAY"},
      {&R::donot_design_lateral, 0, "DONOT_DESIGN_LATERAL"},
      {&R::donot_design_support_stiff_or_dia, 0, "DONOT_DESIGN_SUPPORT_STIFF_OR_DIA"},
      {&R::donot_design_splice, 0, "DONOT_DESIGN_SPLICE"},
      {&R::automatic_section, -1, "AUTOMATIC_SECTION"},
      {&R::automatic_compression_side_when_t_up, -1, "AUTOMATIC_COMPRESSION_SIDE_WHEN_T_UP"},
      {&R::stiffness_is_calculated_more_strictly, -1, "STIFFNESS_IS_CALCULATED_MORE_STRICTLY"},
      {&R::automatic_splice, -1, "AUTOMATIC_SPLICE"},
      {&R::automatic_h_stiff, -1, "AUTOMATIC_H_STIFF"},
      {&R::automatic_h_stiff_all_sections, -1, "AUTOMATIC_H_STIFF all sections"},
      {&R::h_stiff_lap_minimum, 3, "AUTOMATIC_H_STIFF lap minimum"},
      {&R::automatic_v_stiff, 1, "AUTOMATIC_V_STIFF"},
      {&R::group_h_stiff, -1, "GROUP_H_STIFF"},
      {&R::group_h_stiff_read, -1, "GROUP_H_STIFF as read"},
      {&R::group_v_stiff, -1, "GROUP_V_STIFF"},
      {&R::automatic_cross_rib, 2, "AUTOMATIC_CROSS_RIB"},
      {&R::l_rib_dimensions_automatic, -1, "AUTOMATIC_LONGITUDINAL_RIB dimensions"},
      {&R::l_rib_placement_automatic, -1, "AUTOMATIC_LONGITUDINAL_RIB placement"},
      {&R::automatic_fixed_distance, 1, "AUTOMATIC_FIXED_DISTANCE"},
      {&R::automatic_radius, 1, "AUTOMATIC_RADIUS"},
      {&R::axial_force_is_not_considered, -1, "AXIAL_FORCE_IS_NOT_CONSIDERED"},
      {&R::mz_is_not_considered, -1, "MZ_IS_NOT_CONSIDERED"},
      {&R::sy_force_is_not_considered, -1, "SY_FORCE_IS_NOT_CONSIDERED"},
      {&R::length_from_line_file_is_used, -1, "LENGTH_FROM_LINE_FILE_IS_USED"},
      {&R::section_force_is_at_same_time, 0, "SECTION_FORCE_IS_AT_SAME_TIME"},
      {&R::max_h_stiff_number, 1, "MAX_H_STIFF_NUMBER"},
      {&R::area_code, 1, "AREA_CODE"},
      {&R::year_fatigue, 100, "YEAR_FATIGUE"},
      {&R::girder_type, 1, "GIRDER_TYPE"},
      {&R::dia_output_is_in_cross, 0, "DIA_OUTPUT_IS_IN_CROSS"},
      {&R::bracket_output_is_in_cross, 0, "BRACKET_OUTPUT_IS_IN_CROSS"},
      // 302
      {&R::thick_different_less_than_half, -1, "THICK_DIFFERENT_LESS_THAN_HALF"},
      {&R::thick_different_limit_mm, 25, "THICK_DIFFERENT_SMALL_THAN_25mm"},
      {&R::thick_different_least_mm, 2, "least thickness difference"},
      {&R::thick_different_large_than_2mm, -1, "THICK_DIFFERENT_LARGE_THAN_2mm"},
      {&R::thick_different_large_than_3mm, 0, "THICK_DIFFERENT_LARGE_THAN_3mm"},
      {&R::thick_different_not_7mm, -1, "THICK_DIFFERENT_NOT_7mm"},
      {&R::thick_1mm_size_no_market_size, -1, "THICK_1mm_SIZE_NO_MARKET_SIZE"},
      {&R::sm490_is_not_used_for_autoselect, -1, "SM490_IS_NOT_USED_FOR_AUTOSELECT"},
      {&R::same_in_a_girder_when_width_changed, -1, "SAME_IN_A_GIRDER_WHEN_WIDTH_CHANGED"},
      {&R::min_web_thickness_mm, 9, "MIN_WEB_THICKNESS"},
      {&R::max_web_thickness_mm, 28, "MAX_WEB_THICKNESS"},
      {&R::min_flg_thickness_mm, 9, "MIN_FLG_THICKNESS"},
      {&R::max_flange_thickness_mm, 100, "MAX_FLG_THICKNESS"},
      {&R::min_flg_width_mm, 520, "MIN_FLG_WIDTH"},
      {&R::max_flg_width_mm, 1000, "MAX_FLG_WIDTH"},
      {&R::width_of_flg_is_fixed, 0, "WIDTH_OF_FLG_IS_FIXED"},
      {&R::yes_omit_h_v, 0, "YES_OMIT_H_V_OSAKA"},
      {&R::yes_draw_z_dir_curve, -1, "YES_DRAW_Z_DIR_CURVE"},
      {&R::yes_draw_xy_dir_curve, -1, "YES_DRAW_XY_DIR_CURVE"},
      {&R::free_b_over_t_vs_node_small_than_13, -1, "FREE_B_OVER_T_VS_NODE_SMALL_THAN_13"},
      {&R::yes_consider_bend_stress_ratio, -1, "YES_CONSIDER_BEND_STRESS_RATIO"},
      {&R::yes_consider_shear_ratio, -1, "YES_CONSIDER_SHEAR_RATIO"},
      {&R::yes_int_even_thick_small_than_7, 0, "YES_INT_EVEN_THICK_SAMLL_THAN_7"},
      {&R::yes_common_material_for_rib, 1, "YES_COMMON_MATERIAL_FOR_RIB"},
      // 308
      {&R::a_max_instead_of_a_in_center, -1, "A_MAX_INSTEAD_OF_A_IN_CENTER"},
      {&R::bi_max_instead_of_b_over_n, -1, "BI_MAX_INSTEAD_OF_B_OVER_N"},
      {&R::yes_box_h_dis_90, -1, "YES_BOX_H_DIS_90"},
      {&R::donot_calculate_vs_at_sway, -1, "DONOT_CALCULATE_VS_AT_SWAY"},
  };
  const RealField reals[] = {
      {&R::fixed_distance_upper_m, 10.0, "AUTOMATIC_FIXED_DISTANCE upper"},
      {&R::fixed_distance_lower_m, 10.0, "AUTOMATIC_FIXED_DISTANCE lower"},
      {&R::radius_m, 0.0, "AUTOMATIC_RADIUS value"},
      {&R::rn_fatigue, double(0.03f), "RN_FATIGUE"},
      {&R::stress_margin, 0.0, "SIGMA_ROOM"},
      {&R::shortest_h_stiff_mm, 150.0, "YES_OMIT_H_V_OSAKA shortest"},
      {&R::max_draw_xyz_dir_curve_m, 1000.0, "MAX_DRAW_XYZ_DIR_CURVE"},
      {&R::no_compression_at_lflg_end_girder, 5.0, "NO_COMPRESSION_AT_LFLG_END_GIRDER"},
      {&R::displacement_live_input, 0.0, "DISPLACEMENT_LIVE_INPUT"},
      {&R::box_rib_scallop_r, 25.0, "BOX_MIN_C_RIB_R_S_H R"},
      {&R::box_rib_scallop_s, 0.0, "BOX_MIN_C_RIB_R_S_H S"},
      {&R::box_rib_scallop_h, 0.0, "BOX_MIN_C_RIB_R_S_H H"},
      {&R::dis_center_t_web_to_edge_mm, 5.0, "DIS_CENTER_T_WEB_TO_EDGE"},
      {&R::box_projection_length_mm, 120.0, "BOX_PROJECTION_LENGTH"},
  };
  const TextField texts[] = {
      text(&R::specifications, padded("H14", 72), "SPECIFICATIONS"),
      text(&R::type_force_for_curved_girder, "死荷重", "TYPE_FORCE_FOR_CURVED_GIRDER"),
      text(&R::cross_center_line_type, padded("自動", 8), "CROSS_CENTER_LINE_TYPE"),
      text(&R::cross_end_web_t_type, "横桁腹板", "CROSS_END_WEB_T_TYPE"),
      text(&R::compression_u_flg, "全強", "COMPRESSION_U_FLG"),
      text(&R::box_compression_u_flg, "局部", "BOX_COMPRESSION_U_FLG"),
      text(&R::t_change_type, "幅変化", "T_CHANGE_TYPE_IF_THICKNESS_IS_OVER"),
      text(&R::s_change_type, "厚変化", "S_CHANGE_TYPE_IF_WEB_SHEAR_IS_OVER"),
      text(&R::m_change_type, "FLG厚 ", "M_CHANGE_TYPE_IF_STRESS_ST_IS_OVER"),
      text(&R::least_grade, padded("SM490Y", 20), "MIN_MATERIAL"),
      text(&R::no_paint_material_is_used_for_all, padded("入力", 20), "NO_PAINT_MATERIAL_IS_USED_FOR_ALL"),
      text(&R::h_steel_is_used_for_all, padded("入力", 20), "H_STELL_IS_USED_FOR_ALL"),
      text(&R::no_consider_ixy, "自動", "NO_CONSIDER_IXY"),
      text(&R::dis_center_type, "IN    ", "DIS_CENTER_T_WEB_TO_EDGE type"),
      text(&R::box_step_line_rule, padded("直角優先", 20), "step line rule"),
  };

  // What an earlier run may have left in every field.
  RunControlArea& r = areas().run_control_area;
  for (const IntField& f : ints) r.*f.field = 77;
  for (const RealField& f : reals) r.*f.field = 77.0;
  for (const TextField& f : texts) f.spoil(r);
  r.h_stiff_group_count = r.v_stiff_group_count = 7;
  r.h_stiff_group_sizes_given = r.v_stiff_group_sizes_given = -1;
  r.h_stiff_group_width.fill(7);
  r.v_stiff_group_thickness.fill(7);
  r.cross_rib_values = {7, 7};
  r.l_rib_count_read = {7, 7};
  r.l_rib_count_used = {7, 7};
  r.l_rib_first_values = {7, 7};
  r.l_rib_tension_positions.fill(7);
  r.l_rib_compression_positions.fill(7);
  r.max_flg_thickness_slots_mm.fill(7);
  for (auto& g : r.max_flg_thickness_grades) g = "X";
  for (auto& set : r.h_stiff_positions) set = {7, 7, 7};
  r.box_min_l_rib = {7, 7};
  r.box_min_c_rib = {7, 7, 7, 7};
  r.analysis_mode = -12;  // set by the shell for the data file: not the reader's to reset

  load("TITLE\n");
  std::int32_t lateral = 1, cross_lines = 0, lines = 0, girders = 0, cross_beams = 0, v_stiff = 0, stiffness = 0;
  zoz_read_control_blocks(lateral, cross_lines, lines, girders, cross_beams, v_stiff, stiffness);
  EXPECT_TRUE(listing().empty());

  for (const IntField& f : ints) EXPECT_EQ(r.*f.field, f.want) << f.name;
  for (const RealField& f : reals) EXPECT_EQ(r.*f.field, f.want) << f.name;
  for (const TextField& f : texts) EXPECT_EQ(f.get(r), f.want) << f.name;
  EXPECT_EQ(r.h_stiff_group_count, 0);
  EXPECT_EQ(r.v_stiff_group_count, 0);
  EXPECT_EQ(r.h_stiff_group_sizes_given, 0);
  EXPECT_EQ(r.v_stiff_group_sizes_given, 0);
  for (double v : r.h_stiff_group_width) EXPECT_EQ(v, 0.0);
  for (double v : r.v_stiff_group_thickness) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(r.cross_rib_values, (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_EQ(r.l_rib_count_read, (std::array<std::int32_t, 2>{-1, -1}));
  EXPECT_EQ(r.l_rib_count_used, (std::array<std::int32_t, 2>{5, 5}));
  EXPECT_EQ(r.l_rib_first_values, (std::array<double, 2>{0, 0}));
  for (double v : r.l_rib_tension_positions) EXPECT_EQ(v, 0.0);
  for (double v : r.l_rib_compression_positions) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(r.max_flg_thickness_slots_mm, (std::array<std::int32_t, 5>{100, 100, 100, 100, 100}));
  for (const auto& g : r.max_flg_thickness_grades) EXPECT_EQ(std::string(g.view()), std::string(20, ' '));
  for (const auto& set : r.h_stiff_positions) EXPECT_EQ(set, (std::array<double, 3>{0.20, 0.14, 0.36}));
  EXPECT_EQ(r.box_min_l_rib, (std::array<std::int32_t, 2>{140, 14}));
  EXPECT_EQ(r.box_min_c_rib, (std::array<std::int32_t, 4>{250, 9, 200, 10}));
  EXPECT_EQ(r.analysis_mode, -12);
  EXPECT_EQ(stiffness, 3);  // CROSS_STIFFNEE_MODIFY_0_1_3
  EXPECT_EQ(v_stiff, 8);    // no [SEC_V_STIFF]: 5 + 3
}

}  // namespace
}  // namespace kavo::section
