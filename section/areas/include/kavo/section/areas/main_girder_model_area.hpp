#pragma once
// The main-girder and grid model: girders and lines, points, segments, sections, splices and
// the drafting tables of the main girders. Tables are allocated per run by the design driver
// (or by the reader that the comments name) and indexed from 1.
#include <cstdint>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"

namespace kavo::section {

struct MainGirderModelArea {
  // ---- girder model (filled by the design driver before the drafting blocks) -------------
  // Point of girder g on cross line k (1..girder_point_bound), 0 where there is none.
  Array2<std::int32_t> girder_point;  // (g, k)
  std::int32_t girder_point_bound = 0;
  Array1<std::int32_t> first_cross_line;  // (g)
  Array1<std::int32_t> panel_count;       // (g); last cross line = first + panel count
  Array2<std::int32_t> girder_point_kind;  // (g, k): point kind code (2 and 23 at supports)
  Array1<std::int32_t> section_range_count;  // (g)
  Array3<std::int32_t> section_range;        // (g, section, 1 first / 2 last cross line)
  // Support number 1..support_count of girder g at cross line k, 0 where k is no support of g.
  Array2<std::int32_t> support_number;  // (g, k)
  std::int32_t support_count = 0;
  // Section type code per girder: 2 box girder ([SEC_BOX_WEB_NAME]).
  Array1<std::int32_t> girder_section_code;  // (g)
  // Weld triples of the panel-point stiffeners ([CBD_GIRDER_S_STIFF]): web weld and lower
  // flange weld, per girder, cross line, stiffener slot and side.
  Array5<std::int32_t> girder_stiff_web_weld;   // (g, k, slot, side, 1..3)
  Array5<std::int32_t> girder_stiff_lflg_weld;  // (g, k, slot, side, 1..3)
  // Positive for girders [SEC_LIMIT_VALUE] marks as not designed or virtual. This is also the
  // girder kind (girder code) by which the box and drafting readers pass such girders over.
  Array1<std::int32_t> limit_value_mark;  // (g)
  // Continuous girder segments along the cross lines: first and last cross line of each.
  std::int32_t segment_count = 0;
  Array1<std::int32_t> segment_first;
  Array1<std::int32_t> segment_last;
  // Web lines (grid line numbers) of box girder g: box lines 1 left and 2 right at the upper
  // flange, 3 and 4 at the lower flange (the same lines unless a second pair is given).
  Array2<std::int32_t> box_web_line;  // (g, 1..4)

  // Field splices of each girder in order along it, from the splice-point processing.
  Array1<std::int32_t> splice_count;          // (g)
  Array2<FixedText<20>> splice_names;         // (g, j)
  std::int32_t joint_extent = 0;              // largest splice count of a girder + 2

  // Girder height includes the upper / lower flange thickness ("桁高に含む").
  bool upper_flange_in_height = true;
  bool lower_flange_in_height = true;

  // ---- section block group ----------------------------------------------------------------
  Array3<std::int32_t> panel_point_kind;  // (g, k, layer 1..2)
  Array2<std::int32_t> girder_group;      // (g, g): 1 same group
  bool groups_given = false;

  // ---- drawing sheets and material-list ranges (481, 484) ---------------------------------
  bool zoz_sheet_automatic = true;
  Array1<std::int32_t> zoz_sheet_count;  // (g)
  Array2<std::int32_t> zoz_sheet_range;  // (range, g): splice number where the sheet ends
  bool mbd_sheet_automatic = true;
  Array1<std::int32_t> mbd_sheet_count;  // (g)
  Array2<std::int32_t> mbd_sheet_range;  // (range, g)

  // ---- girder ends (404, 413) ------------------------------------------------------------
  // Per girder: 1 start end length, 2 far end length, 3 start abutment distance,
  // 4 far abutment distance (m).
  Array2<double> girder_end;  // (g, 1..4)
  Array3<double> box_end;     // (g, value 1..4, entry 1..4) for box girders
  // Per line of the grid, the same four values; negative: given in the block (magnitude).
  Array2<double> line_end;  // (line, 1..4)
  // Vertical stiffeners on the positive side (-1) or negative side (0).
  Array1<std::int32_t> v_stiff_positive;  // (g)
  // Horizontal stiffeners on the same side as the vertical ones (-1) or the opposite (0).
  Array1<std::int32_t> h_stiff_same_side;  // (g)

  // ---- shear connectors (402) ------------------------------------------------------------
  Array3<double> stud_start;             // (g, joint 0.., side 1..2) stored from index 1
  Array3<std::int32_t> stud_start_mark;  // (g, joint, side)
  Array3<std::int32_t> stud_pair_count;  // (g, joint, side)
  Array3<std::int32_t> stud_end_mark;    // (g, joint, side)
  Array4<double> stud_spacing;           // (g, joint, pair, side), allocated by the reader
  Array4<std::int32_t> stud_count;       // (g, joint, pair, side)
  Array4<std::int32_t> stud_mark;        // (g, joint, pair, side)
  Array2<double> stud_end_start;             // (space, end)
  Array2<std::int32_t> stud_end_pair_count;  // (space, end)
  Array2<std::int32_t> stud_end_end_mark;    // (space, end)
  Array3<double> stud_end_spacing;           // (space, pair, end), allocated by the reader
  Array3<std::int32_t> stud_end_count;       // (space, pair, end)

  // ---- water drips (403) ------------------------------------------------------------------
  std::int32_t drip_mode = 2;
  double drip_plate_data[4] = {23.5, 20.0, 6.0, 50.0};  // D, pipe length, plate t, plate width
  FixedText<20> drip_plate_text[4] = {"20A", "SGP", "SM400", "FB"};  // pipe, pipe mat., plate mat., kind
  std::int32_t drip_limit = 2;
  Array2<std::int32_t> drip_count;  // (g, k)
  Array3<FixedText<20>> drip_type;  // (g, k, n)
  Array4<double> drip_value;        // (g, k, 1..9, n)

  // ---- sole plates (405); NG girders x NS supports x 2 bearings ---------------------------
  Array2<std::int32_t> sole_bearing_count;  // (g, s)
  Array3<double> sole_width_perp, sole_width_axial;
  Array4<double> sole_width_detail;  // (g, s, 1..5, b)
  Array3<double> sole_thickness, sole_material_thickness;
  Array3<FixedText<20>> sole_grade;
  Array3<double> sole_bearing_height, sole_boss_diameter, sole_bolt_hole;
  Array3<std::int32_t> sole_set_bolt_count;
  Array3<double> sole_set_edge_perp, sole_set_edge_axial;
  Array4<std::int32_t> sole_set_bolt_grid;  // (g, s, 1..2, b)
  Array4<double> sole_set_bolt_pitch;       // (g, s, 1..set_pitch_extent, b), made by the reader
  std::int32_t set_pitch_extent = 0;
  Array3<double> sole_ht_bolt_code;
  Array3<std::int32_t> sole_ht_bolt_count;
  Array3<double> sole_ht_edge_perp, sole_ht_edge_axial;
  Array4<std::int32_t> sole_ht_bolt_grid;
  Array4<double> sole_ht_bolt_pitch;  // (g, s, 1..ht_pitch_extent, b), made by the reader
  std::int32_t ht_pitch_extent = 0;
  Array3<double> sole_spacing1, sole_spacing2, sole_gradient;
  Array3<std::int32_t> sole_weld_flag;
  Array3<double> sole_groove_weld_length;
  Array4<double> sole_set_direction;  // (g, s, 1..4, b)
  // ---- section forces without the solver, span model, splice tables ----------------------
  // SectionForceTable F(g, element, case 1..4, component 1..12): cases maximum, minimum,
  // dead load before and after composite action; components N, SY, SZ, MJ, MY, MZ at the
  // element start, 7..12 the same at its end. Held with the opposite sign to the blocks.
  Array4<double> section_force;
  // SpliceForceTable S(g, section, case 1..4, component 1..6), opposite sign as above.
  Array4<double> splice_force;
  // SpliceForceAutoFlags per force kind 1..6: 1 derived by the program, 0 taken from the block.
  std::int32_t splice_force_auto[6] = {1, 1, 1, 1, 1, 1};
  // The girder range of a run without the solver is first_cross_line / panel_count above.
  Array3<std::int32_t> cross_member_kind;   // CrossMemberKindTable (g, cross line, side): 2 virtual, 1 sway
  Array2<std::int32_t> cross_beam_panel;    // CrossBeamPanelTable (girder pair, cross line)
  Array1<std::int32_t> cross_line_map;      // CrossLineMap (cross beam): its alignment cross line
  Array3<double> girder_coordinate;         // GirderCoordinateTable P(g, alignment cross line, 1..3)
  Array3<double> line_coordinate;           // LineCoordinateTable L(line, alignment cross line, 1..3)
  Array3<double> girder_cross_beam_coordinate;  // GirderCrossBeamCoordinateTable Q(g, cross beam, 1..3)
  Array2<double> girder_station;            // GirderStationTable (g, node), m from the first node
  Array3<double> assumed_stiffness;         // AssumedStiffnessTable (g, panel, 1 Iy / 2 J)
  Array3<double> deflection;                // DeflectionTable D(g, cross line, 1..15)
  std::int32_t geometry_missing_flags[5] = {0, 0, 0, 0, 0};  // GeometryMissingFlags, -1 missing
  // Span model: SpanCount, SupportLineTable (span, 1 first / 2 last cross line), per girder
  // its span count and support cross lines (GirderSupportTable), SupportMarkTable (g, k): 2
  // on a support; SupportPositionTable is support_number above, SupportCount support_count.
  std::int32_t span_count = 0;
  Array2<std::int32_t> support_line;        // (span, 1..2)
  Array1<std::int32_t> girder_span_count;   // (g)
  Array2<std::int32_t> girder_support_line; // (g, position 1..span count + 1)
  Array2<std::int32_t> support_mark;        // (g, cross line)
  Array4<double> support_reaction;          // SupportReactionTable R(g, support, case, component)
  Array2<double> support_update_1, support_update_2, support_update_3;  // (g, support), stiffness update
  // CasePositionTable: positions of the four load cases in the solver's result tables; a run
  // without the solver sets 1, 2, 3, 4. CentreLineIndex is DesignDriverArea::centre_line_number
  // and cl_line_number; SectionForceCaseNames is DesignDriverArea::load_case_names.
  std::int32_t case_position[4] = {1, 2, 3, 4};
  // Sections of each girder (SectionCountTable, SectionNameTable; GirderSectionCountTable elsewhere)
  // and the flange grade per section (FlangeGradeTable, from [SEC_FLG_B_T_MAT] 332).
  Array1<std::int32_t> section_count;        // (g)
  Array2<FixedText<20>> section_names;       // (g, section)
  Array2<FixedText<20>> flange_grade;        // (g, section)
  // LongitudinalRibCountTable (g, section, 1 upper / 2 lower flange) and MaxLongitudinalRibCount.
  Array3<std::int32_t> longitudinal_rib_count;
  std::int32_t max_longitudinal_rib_count = -1;
  // Splice tables (mm), (g, section, SplicePart 1..6, slot): SpliceBoltTable slots 1..5,
  // SpliceSpacingTable slots 1..8; SplicePlateTable is BoxRibArea::splice_plate.
  Array4<std::int32_t> splice_bolt;
  Array4<double> splice_spacing;
  Array3<double> flange_bolt_bd;             // FlangeBoltBdTable (g, section, flange)
  Array4<double> rib_zone_bd;                // RibZoneBdTable (g, section, flange, zone 1..R+1)
  Array5<double> rib_zone_bc;                // RibZoneBcTable (g, section, flange, zone, side)
  Array4<double> flange_edge;                // FlangeEdgeTable (g, section, flange, side): Be, BeR

  // ---- section input blocks: points, heights, stiffeners, splices, sections, plates -------
  // Other names of fields above: girder_point_marks is panel_point_kind, girder_type_code is
  // girder_section_code (2 box girder), girder_line_mark is limit_value_mark, WebLineTable is
  // box_web_line, girder_first_cross_line / girder_panel_count are first_cross_line /
  // panel_count, splice_name is splice_names, section_name is section_names.
  Array2<std::int32_t> box_rib_class;        // (g, k): 1 upper+lower, 2 upper, 3 lower rib, 0 diaphragm, -1 none
  Array2<double> girder_point_station;       // (g, k) m along the girder line, 0 at its first point
  Array3<double> web_point_station;          // (g, k, 1..4) m; 1 and 2 along web 1 and 2 of a box girder
  Array3<double> girder_point_xyz;           // (g, k, 1..3) plan x, y and level, m
  Array4<double> box_web_point_xyz;          // (g, k, 1..3, box line 1..4), m; 1 and 2 the webs
  Array4<double> flange_fixed_distance;      // (g, k, side, 1..4) m: upper, lower, curved upper, curved lower
  Array2<double> point_radius;               // (g, k) m, signed; 0 straight
  Array1<std::int32_t> curved_girder_flag;   // (g) 1 curved
  // Plate limits of [SEC_LIMIT_VALUE] 304, mm: (g, 1 largest / 2 smallest).
  Array2<double> upper_flange_width_limit, lower_flange_width_limit, web_thickness_limit;
  Array1<FixedText<20>> lowest_material;     // (g), "0" none
  Array3<double> grid_section_constants;     // (g, k, 1..2) of the grillage model
  Array2<double> girder_height;              // (g, k) m
  Array3<double> girder_height_flat;         // (g, k, 1 left / 2 right) m; 1.0E-6 a break
  Array3<double> girder_other_heights;       // (g, k, 1..6) curb, pavement, filler, slab, haunch, total
  Array4<double> box_web_other_heights;      // (g, k, 1..6, web side)
  Array3<double> line_other_heights;         // (grid line, k, 1..6)
  // Vertical stiffeners (313, 314): slots per panel, counts and spacings per panel, sizes per
  // cross line (slot k of the panel that ends there; k = count + 1 the stiffener at the line).
  std::int32_t vstiff_slots = 8;
  std::int32_t support_stiffener_mode = 0;   // 0 automatic, 1 "NO", 2 "NO3"
  Array3<std::int32_t> vstiff_count;         // (g, panel, web)
  Array4<double> vstiff_spacing;             // (g, panel, slot, web) m
  Array4<double> vstiff_width, vstiff_thickness;  // (g, k, slot, web)
  Array4<FixedText<20>> vstiff_grade;        // (g, k, slot, web)
  // Horizontal stiffeners (315): (g, panel, sub-panel, web, component 1..4).
  Array5<double> hstiff_width, hstiff_thickness, hstiff_position;
  Array5<FixedText<20>> hstiff_grade;
  Array5<std::int32_t> hstiff_rows;          // (g, panel, sub-panel, web, count field 1..2)
  // Splice and section positions (321, 322): cross line, stiffener number, distance past it.
  // Their capacities are DesignDriverArea::splice_point_capacity / section_point_capacity.
  Array3<std::int32_t> splice_joint_kind;    // (g, j, web) 1 bolted .. 8
  Array3<std::int32_t> splice_cross_line, splice_vstiff_no;  // (g, j, web)
  Array3<double> splice_offset, splice_station;  // (g, j, web) m
  Array3<std::int32_t> section_cross_line;   // (g, s, 1 start / 2 end)
  Array3<std::int32_t> section_vstiff_no;    // (g, s, web)
  Array3<double> section_offset;             // (g, s, web) m
  Array4<double> section_station;            // (g, s, web, 1 start / 2 end) m
  std::int32_t splice_auto_mode = 0;         // 0 rows, 1 automatic, 2 automatic stiffener form
  std::int32_t section_auto_mode = 0;
  std::int32_t section_points_state = 0;     // 0 none, 1 rows, 2 automatic
  double splice_max_length = 12.0;           // m
  double section_max_length = 12.0;
  // Plates of the sections (331, 332), m; materials 20 characters. Slots: 1 start, 2 end,
  // 3 and 4 the intermediate check points 1 and 2 (written by the sizing). The driver's work
  // arrays name them: 186 section_web_height, 187 web_material, 193 upper_flange_width,
  // 194 upper_flange_thickness, 195 lower_flange_width, 196 lower_flange_thickness,
  // 197 upper_flange_material, 198 lower_flange_material, 207 web_plate_thickness,
  // 362 plate_decision_text (PlateRuleTextTable). Other parts call them UpperFlangeWidthTable,
  // WebThicknessTable, WebHeightTable, UpperFlangeGradeTable, WebGradeTable, ...
  Array4<double> web_plate_thickness;        // (g, s, web, slot 1..4)
  Array2<FixedText<20>> web_material;        // (g, s)
  // Web reference word and distance (mm) per girder and web; the section calculation calls them
  // WebOffsetCodeTable / WebOffsetTable, the driver girder_web_edge_reference / _distance
  // (arrays 189 / 188). Blank: a centred web.
  Array2<FixedText<6>> web_position_code;    // (g, web) "CENTER", "IN", "OUT"
  Array2<double> web_position_distance;      // (g, web)
  Array3<double> upper_flange_width, lower_flange_width;          // (g, s, slot 1..4)
  Array3<double> upper_flange_thickness, lower_flange_thickness;  // (g, s, slot 1..4)
  Array2<FixedText<20>> upper_flange_material, lower_flange_material;  // (g, s)
  Array3<FixedText<256>> plate_decision_text;  // (g, s, 1 upper, 2 lower flange, 3 web 1, 4 web 2)
  bool skip_web_positions = true;
  // Cross-section line table (316 or the .ABD loads): (cross line, kind 1..20[, 1..2]).
  Array3<std::int32_t> section_line_ends;    // grid-line numbers, 1 left / 2 right
  Array3<double> section_line_heights;       // mm
  Array2<double> section_line_gradients;     // %
  Array2<double> section_line_pavement;      // mm
  Array2<double> section_line_widths;        // mm
  std::int32_t section_lines_automatic = 1;
  // Centre line of the cross-section table (grid-line number, 0 unknown); the driver's own
  // centre line of the analysis results is DesignDriverArea::centre_line_number, and the "CL"
  // line of the force files (force_file_centre_line) is DesignDriverArea::cl_line_number.
  std::int32_t centre_line_number = 0;
  // The grid line the plan offsets of the deck lines are measured from (from the analysis results).
  std::int32_t reference_grid_line = 0;
  std::int32_t drawing_cross_line_count = 0;
  std::int32_t drawing_cross_lines[20] = {};

  // ---- inputs of the girder-line and deck-line curves ------------------------------------
  // Break marks per point: 1 = 1 the plan curves start a new piece there, 2 = 1 the levels do.
  Array3<std::int32_t> girder_break_mark;  // (g, k, 1..2)
  Array3<std::int32_t> line_break_mark;    // (deck line, k, 1..2)
  // Start (entry 3) and end (entry 4) points of the girders and deck lines: x, y, level (m).
  Array3<double> girder_end_point;  // (1..4, g, 1..3)
  Array3<double> line_end_point;    // (1..4, deck line, 1..3)
  // Deck lines on the cross lines: station (m) and x, y, z (m).
  Array2<double> line_point_station;  // (deck line, k)
  Array3<double> line_point_coord;    // (deck line, k, 1..3)
  // Depth of box line b below the girder line's level at the point (top for 1, 2; bottom for 3, 4), m.
  Array3<double> box_height_offset;  // (g, k, 1..4)
  // ---- plate-geometry tables of the main girders (sect_girder_node_tables), m -------------
  Array1<double> girder_max_level;          // (g) highest level of the girder points
  Array2<double> box_web_max_level;         // (g, web) highest level along box line 1 / 2
  Array1<double> girder_max_height;         // (g) largest girder height of the points
  // Depth of the girder top below the girder's highest level: component 7 of the heights on
  // the girder (girder_other_heights holds 1..6), per point and per box web.
  Array2<double> girder_top_depth;          // (g, k)
  Array3<double> box_web_top_depth;         // (g, k, web)
  Array1<double> girder_max_top_depth;      // (g)
  Array4<double> section_web_height;        // (g, s, web, slot 1..4), work array 186
  Array4<double> section_height_above_web;  // (g, s, web, 1 start / 2 end)
  // At stiffener position k of the panel ending at point j (k = count + 1 is point j itself).
  Array4<double> stiffener_web_thickness;            // (g, j, k, web)
  Array4<double> stiffener_upper_flange_thickness;   // (g, j, k, web)
  Array4<double> stiffener_lower_flange_thickness;   // (g, j, k, web)
  Array3<double> stiffener_upper_flange_width;       // (g, j, k)
  Array3<double> stiffener_lower_flange_width;       // (g, j, k)
  Array4<double> stiffener_distance;                 // (g, j, k, web) from the girder start
  Array4<double> stiffener_web_height;               // (g, j, k, web)
  Array4<double> stiffener_height_above_web;         // (g, j, k, web)
  // Negated levels of the web edges: 1, 2 web tops, 3, 4 web bottoms, 5 top on the centre line.
  Array3<double> girder_point_web_levels;            // (g, k, 1..5)
  // Field joints, side 1 towards the girder start; joint_web_height -1 still to be computed.
  Array4<std::int32_t> joint_sections;               // (g, j, web, side)
  Array4<double> joint_web_height;                   // (g, j, web, side)
  Array4<double> joint_height_above_web;             // (g, j, web, side)
  Array4<double> joint_web_thickness;                // (g, j, web, side)
  Array3<double> joint_upper_flange_width, joint_lower_flange_width;          // (g, j, side)
  Array3<double> joint_upper_flange_thickness, joint_lower_flange_thickness;  // (g, j, side)

  // ---- stiffness and steel weights of the design for the grillage stiffness update ---------
  // Strong-axis second moment of the designed cross beams, m4, (bay, cross line, 1 before /
  // 2 after composite action); both columns hold the same value.
  Array3<double> cross_beam_actual_Iy;
  // Per girder and span (girder_span_count / girder_support_line give the spans): span length
  // m, approximate steel weight of the design and the weight the grillage analysis assumed,
  // kN/m; and the length-weighted means of both over the bridge.
  Array2<double> span_length;                // (g, span)
  Array2<double> span_approx_steel_weight;   // (g, span)
  Array2<double> span_assumed_steel_weight;  // (g, span)
  double bridge_mean_approx_steel_weight = 0.0;
  double bridge_mean_assumed_steel_weight = 0.0;
};

}  // namespace kavo::section
