#pragma once
// All shared data areas of the section program, in one aggregate reached through areas().
// Each area is a plain struct declared in areas/<name>.hpp by the library that owns it.
// Tests start from a fresh aggregate with AreasGuard.
#include <memory>

#include "kavo/section/areas/dxf_drawing_state.hpp"
#include "kavo/section/areas/dxf_group_members.hpp"
#include "kavo/section/areas/dxf_layer_names.hpp"
#include "kavo/section/areas/dxf_settings.hpp"
#include "kavo/section/areas/sheet_layout.hpp"
#include "kavo/section/areas/sheet_outline.hpp"
#include "kavo/section/areas/report_settings_area.hpp"
#include "kavo/section/areas/report_check_results_area.hpp"
#include "kavo/section/areas/girder_grid_area.hpp"
#include "kavo/section/areas/run_control_area.hpp"
#include "kavo/section/areas/run_file_names_area.hpp"
#include "kavo/section/areas/companion_program_area.hpp"
#include "kavo/section/areas/display_command_area.hpp"
#include "kavo/section/areas/install_path_area.hpp"
#include "kavo/section/areas/material_list_area.hpp"
#include "kavo/section/areas/menu_flag_area.hpp"
#include "kavo/section/areas/program_version_area.hpp"
#include "kavo/section/areas/recent_file_area.hpp"
#include "kavo/section/areas/run_state_area.hpp"
#include "kavo/section/areas/screen_button_bar_area.hpp"
#include "kavo/section/areas/screen_state_area.hpp"
#include "kavo/section/areas/section_check_tables_area.hpp"
#include "kavo/section/areas/splice_condition_area.hpp"
#include "kavo/section/areas/minimal_data_area.hpp"
#include "kavo/section/areas/work_file_unit_area.hpp"
#include "kavo/section/areas/design_run_area.hpp"
#include "kavo/section/areas/main_girder_model_area.hpp"
#include "kavo/section/areas/alignment_area.hpp"
#include "kavo/section/areas/box_rib_area.hpp"
#include "kavo/section/areas/cross_section_line_area.hpp"
#include "kavo/section/areas/stringer_input_area.hpp"
#include "kavo/section/areas/draw_common_area.hpp"
#include "kavo/section/areas/draw_stud_area.hpp"
#include "kavo/section/areas/end_line_area.hpp"
#include "kavo/section/areas/support_rib_area.hpp"
#include "kavo/section/areas/support_jack_area.hpp"
#include "kavo/section/areas/man_hole_area.hpp"
#include "kavo/section/areas/hand_hole_area.hpp"
#include "kavo/section/areas/unused_line_area.hpp"
#include "kavo/section/areas/expansion_hole_area.hpp"
#include "kavo/section/areas/end_web_cut_area.hpp"
#include "kavo/section/areas/longitudinal_rib_scallop_area.hpp"
#include "kavo/section/areas/analysis_results_area.hpp"
#include "kavo/section/areas/design_case_index_area.hpp"
#include "kavo/section/areas/alignment_distance_tables.hpp"
#include "kavo/section/areas/load_definition_area.hpp"
#include "kavo/section/areas/fatigue_input_area.hpp"
#include "kavo/section/areas/keyword_registry_area.hpp"
#include "kavo/section/areas/design_counts_area.hpp"
#include "kavo/section/areas/design_driver_area.hpp"
#include "kavo/section/areas/work_array_area.hpp"
#include "kavo/section/areas/splice_work_area.hpp"
#include "kavo/section/areas/composite_girder_input_area.hpp"
#include "kavo/section/areas/box_diaphragm_input_area.hpp"
#include "kavo/section/areas/box_girder_input_area.hpp"
#include "kavo/section/areas/cbd_auto_switch_area.hpp"
#include "kavo/section/areas/cross_member_model_area.hpp"
#include "kavo/section/areas/girder_line_spline_area.hpp"
#include "kavo/section/areas/cross_member_control_area.hpp"
#include "kavo/section/areas/lateral_design_condition_area.hpp"
#include "kavo/section/areas/section_sizing_state_area.hpp"
#include "kavo/section/areas/section_result_tables.hpp"
#include "kavo/section/areas/stiffness_compare_area.hpp"
#include "kavo/section/areas/check_position_table_area.hpp"

namespace kavo::section {

struct SectionAreas {
  // Owners add their areas here, one member per area, named as the area (snake case).
  DxfDrawingStateArea dxf_drawing_state_area;
  DxfLayerNamesArea dxf_layer_names_area;
  DxfSettingsArea dxf_settings_area;
  DxfSettingsStandardCopy dxf_settings_standard_copy;
  DxfGroupMemberArea dxf_group_member_area;
  SheetLayoutArea sheet_layout_area;
  SheetOutlineArea sheet_outline_area;
  ReportPageSettingsArea report_page_settings_area;
  ReportDefaultsArea report_defaults_area;
  ReportUnitArea report_unit_area;
  ShapePreviewArea shape_preview_area;
  EffectiveWidthResultsArea effective_width_results_area;
  BiaxialCheckResultsArea biaxial_check_results_area;
  GirderGridArea girder_grid_area;
  RunControlArea run_control_area;
  RunFileNamesArea run_file_names_area;
  CompanionProgramArea companion_program_area;
  DisplayCommandArea display_command_area;
  InstallPathArea install_path_area;
  MaterialListArea material_list_area;
  MenuFlagArea menu_flag_area;
  CommandFlagArea command_flag_area;
  ProgramVersionArea program_version_area;
  RecentFileArea recent_file_area;
  RunStateArea run_state_area;
  ScreenButtonBarArea screen_button_bar_area;
  ScreenStateArea screen_state_area;
  SectionCheckTablesArea section_check_tables_area;
  SpliceConditionArea splice_condition_area;
  MinimalDataArea minimal_data_area;
  WorkFileUnitArea work_file_unit_area;
  DesignRunArea design_run_area;
  MainGirderModelArea main_girder_model_area;
  AlignmentArea alignment_area;
  BoxRibArea box_rib_area;
  CrossSectionLineArea cross_section_line_area;
  StringerInputArea stringer_input_area;
  DrawCommonArea draw_common_area;
  DrawStudArea draw_stud_area;
  EndLineArea end_line_area;
  SupportRibArea support_rib_area;
  SupportJackArea support_jack_area;
  ManHoleArea man_hole_area;
  HandHoleArea hand_hole_area;
  UnusedLineArea unused_line_area;
  ExpansionHoleArea expansion_hole_area;
  EndWebCutArea end_web_cut_area;
  LongitudinalRibScallopArea longitudinal_rib_scallop_area;
  StringerPanelArea stringer_panel_area;
  AnalysisResultsArea analysis_results_area;
  DesignCaseIndexArea design_case_index_area;
  AlignmentDistanceTables alignment_distance_tables;
  LoadDefinitionArea load_definition_area;
  FatigueInputArea fatigue_input_area;
  KeywordRegistryArea keyword_registry_area;
  DesignCountsArea design_counts_area;
  DesignDriverArea design_driver_area;
  WorkArrayArea work_array_area;
  SpliceWorkArea splice_work_area;
  CompositeGirderInputArea composite_girder_input_area;
  BoxDiaphragmInputArea box_diaphragm_input_area;
  BoxGirderInputArea box_girder_input_area;
  CbdAutoSwitchArea cbd_auto_switch_area;
  CrossMemberModelArea cross_member_model_area;
  GirderLineSplineArea girder_line_spline_area;
  CrossMemberControlArea cross_member_control_area;
  LateralDesignConditionArea lateral_design_condition_area;
  CheckCountArea check_count_area;
  SectionSizingStateArea section_sizing_state_area;
  SectionResultArea section_result_area;
  StiffnessCompareArea stiffness_compare_area;
  CheckPositionTableArea check_position_table_area;
  CheckPositionResultArea check_position_result_area;
};

SectionAreas& areas();

// Replaces the aggregate with a fresh one for its lifetime and restores the old one after.
class AreasGuard {
 public:
  AreasGuard();
  ~AreasGuard();
  AreasGuard(const AreasGuard&) = delete;
  AreasGuard& operator=(const AreasGuard&) = delete;

 private:
  std::unique_ptr<SectionAreas> saved_;
};

}  // namespace kavo::section
