#pragma once
// State of the section design run: the pass requests and input counters, the sizing counts
// of the work arrays, the run's title and trailer lines, the values the analysis read-back
// fills besides the arrays, and the result-display selections. The girder, cross-line and
// deck-line counts live in GirderGridArea (main_girder_count, cross_line_count, line_count),
// the span count in MainGirderModelArea::span_count,
// the kind of run in RunControlArea::analysis_mode (design_mode), the start mode in
// RunStateArea.
#include <array>
#include <cstdint>

#include "kavo/array.hpp"
#include "kavo/cp932.hpp"
#include "kavo/fixed_text.hpp"

namespace kavo::section {

struct DesignDriverArea {
  // ---- passes and input checks -------------------------------------------------------------
  // 0 none, 1 design again from fresh analysis results, 2 recalculate inside the result
  // menus, 100 and above another pass of the composite indeterminate-force iteration
  // (100 + n after n requested passes). Other parts call it RerunRequestWord.
  std::int32_t recalc_request = 0;
  bool warning_prompt_enabled = true;
  std::int32_t input_error_count = 0;
  std::int32_t input_warning_count = 0;

  // ---- sizing counts of the work arrays ----------------------------------------------------
  std::int32_t transverse_section_count = 0;  // T
  std::int32_t v_stiffener_bound = 0;         // V
  std::int32_t rebar_range_bound = 0;         // Rb
  std::int32_t girder_support_max = 0;        // B
  std::int32_t camber_case_count = 0;         // Q
  std::int32_t camber_group_count = 0;
  std::int32_t section_point_capacity = 0;    // Ks
  std::int32_t splice_point_capacity = 0;     // Kp
  std::int32_t continuous_segment_count = 0;  // Pl
  std::int32_t cross_rib_bound = 0;           // Rc
  std::int32_t long_rib_bound = 0;            // Rl
  std::int32_t section_point_bound = 0;       // Ns
  std::int32_t splice_point_bound = 0;        // Np
  std::int32_t cross_panel_bound = 0;         // C1 = C + 1
  std::int32_t splice_rib_bound = 0;          // copy of Rl for the field-splice design

  // ---- run start ---------------------------------------------------------------------------
  FixedText<256> run_title;
  Array1<FixedText<128>> analysis_trailer_lines;  // 500 lines, renewed at every run start
  std::int32_t trailer_line_count = 0;
  FixedText<3> next_copy_number{"001"};
  // Switches of the result-file readers reset at every run start.
  std::int32_t stale_check_sizes[2] = {0, 0};
  std::int32_t reaction_reading_words[4] = {0, 0, 0, 0};
  std::int32_t h_stiff_reader_switch = 1;
  double stiffness_update_value = 100.0;
  // CROSS_STIFFNEE_MODIFY_0_1_3 of [SEC_CONTROL]: 0 none, 1 linear, 3 cubic conversion of the
  // cross-beam stiffness of box-girder bridges to the grillage member length.
  std::int32_t cross_stiffness_modify = 3;
  std::int32_t stiffness_update_words[6] = {-1, 0, 0, -1, 0, -1};
  std::int32_t display_state = 2;
  std::int32_t result_loop_words[2] = {0, 0};
  std::int32_t drawing_output_flags[3] = {0, 0, 0};
  std::int32_t lateral_switch = 1;

  // ---- analysis results --------------------------------------------------------------------
  std::array<FixedText<20>, 4> load_case_names;
  std::int32_t girder_type_codes[5] = {1, 2, 3, 4, 5};  // non-composite, -, composite, initial, -
  std::int32_t girder_type_code = 1;
  std::int32_t outer_deck_line_1 = 0;
  std::int32_t outer_deck_line_2 = 0;
  std::int32_t centre_line_number = 0;
  std::int32_t cl_line_number = 0;
  std::int32_t girder_point_extra_flag = 0;
  std::int32_t reaction_table_5x4[20] = {};
  std::array<FixedText<20>, 9> camber_group_names;
  std::int32_t analysis_result_state = 0;      // left by the analysis-result reader
  std::int32_t analysis_result_end_state = 0;
  std::int32_t girder_height_settings[2] = {-1, -1};  // of [SEC_H_GIRDER] 311, -1 not given

  // ---- input stages ------------------------------------------------------------------------
  std::int32_t splice_point_method = 0;   // 0 entered, 1 automatic, 2 automatic at the stiffeners
  std::int32_t section_point_method = 0;
  std::int32_t section_group_value = 0;
  std::int32_t box_offset_marker = 0;
  bool recalculation_marker = false;
  bool ixy_neglected = false;
  bool curved_girder_present = false;
  bool irregular_grid = false;
  std::int32_t lateral_sheet_range_count = 0;
  std::int32_t lateral_material_range_count = 0;
  // Values as entered, kept while the run changes the working switches of RunControlArea
  // (the template writers of 301 and 302 write these).
  std::int32_t automatic_section_entered = -1;
  std::int32_t automatic_splice_entered = -1;
  FixedText<20> no_paint_material_entered;
  FixedText<20> h_steel_entered;
  double max_splice_length = 12.0;
  double max_section_length = 12.0;
  // Composite constants and their report texts (RTF markup).
  double modular_ratio = 0.0;
  double creep_modular_ratio_1 = 0.0;
  double creep_modular_ratio_2 = 0.0;
  FixedText<32> modular_ratio_text, creep_ratio_text_1, creep_ratio_text_2, steel_modulus_text,
      steel_modulus_text_kn, shrinkage_strain_text, thermal_expansion_text, creep_factor_text_1,
      creep_factor_text_2;

  // ---- result display ----------------------------------------------------------------------
  std::int32_t bracket_page_number = 31;
  std::int32_t stringer_page_number = 32;
  std::int32_t extra_button_count = 0;
  std::array<FixedText<20>, 51> button_labels;  // index = button number 1..50
};

}  // namespace kavo::section
