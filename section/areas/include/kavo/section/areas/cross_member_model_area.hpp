#pragma once
// The cross-member model: the grid of the main girders as the cross members see it, and the
// members themselves. Tables are allocated by the cross-member preparation with the grid
// counts and indexed (main girder, cross line, ...) from 1; readers store only inside them.
#include <cstdint>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"

namespace kavo::section {

struct CrossMemberModelArea {
  // Girder range: first cross line of girder g, and last minus first.
  Array1<std::int32_t> cbd_girder_first_point;  // (g)
  Array1<std::int32_t> cbd_girder_point_count;  // (g)
  // Distance along girder line g from its first point, m.
  Array2<double> cbd_girder_station;  // (g, cross line)
  // Plan point of girder line g: 1 X, 2 Y, m.
  Array3<double> cbd_girder_point_coord;  // (g, cross line, 1..3)
  // Height with its sign reversed, m: 1 girder line or left web, 2 right web of a box girder.
  Array3<double> cbd_girder_point_depth;  // (g, cross line, 1..5)
  // Plan points of the four web lines of a box girder (1 left top, 2 right top, 3 left
  // bottom, 4 right bottom): 1 X, 2 Y, m.
  Array4<double> cbd_box_web_point_coord;  // (g, cross line, 1..3, web line 1..4)
  // Girder heights and sections [CBD_GIRDER_H] 511, [CBD_GIRDER_SECTION] 512.
  Array2<double> cbd_girder_height;  // (g, cross line), m
  // I-section girder: TU, TL, TW, BU, BL; box girder: TU, TL, TWL, TWR (slot 5 untouched), m.
  Array3<double> cbd_girder_plate;  // (g, cross line, 1..5)
  // Box girders only, mm as read.
  Array3<double> cbd_box_flange_offset;       // (g, cross line, 1..4): XU1, XU2, XL1, XL2
  Array3<double> cbd_box_upper_flange_width;  // (g, cross line, 1..2): BU1, BU2
  Array3<double> cbd_box_lower_flange_width;  // (g, cross line, 1..2): BL1, BL2
  Array3<double> cbd_box_web_height;          // (g, cross line, 1..2): HWL, HWR
  Array2<double> cbd_box_zl;                  // (g, cross line)

  // Intermediate vertical stiffeners [CBD_GIRDER_V_STIFF] 513, per panel (cross line j to
  // j + 1) and side (1 left, 2 right). The largest count of any row, found by the sizing pass,
  // sizes the stiffener extent; the preparation sets its start value.
  std::int32_t girder_v_stiff_max_count = 0;
  Array3<std::int32_t> cbd_girder_v_stiff_count;  // (g, panel, side)
  Array4<double> cbd_girder_v_stiff_spacing;      // (g, panel, stiffener, side), m
  // Width and thickness, mm as read; slot 1.. of the panel starting at the cross line.
  Array4<double> cbd_girder_v_stiff_width;      // (g, cross line, stiffener, side)
  Array4<double> cbd_girder_v_stiff_thickness;  // (g, cross line, stiffener, side)

  // Panel-point stiffeners [CBD_GIRDER_S_STIFF] 514: their width and thickness go into the
  // tables above at the slot after the intermediate stiffeners of the panel before the point.
  Array4<FixedText<20>> cbd_girder_stiff_material;  // (g, cross line, stiffener, side)
  Array3<std::int32_t> cbd_girder_s_stiff_rows;      // (g, cross line, side)
  Array3<double> cbd_girder_s_stiff_row_spacing;     // (g, cross line, side), mm
  Array3<FixedText<6>> cbd_girder_s_stiff_fix_type;  // (g, cross line, side)
  Array3<double> cbd_girder_s_stiff_b1, cbd_girder_s_stiff_b2;  // (g, cross line, side), mm
  Array3<double> cbd_girder_s_stiff_w, cbd_girder_s_stiff_d;    // (g, cross line, side), mm

  // Horizontal stiffeners [CBD_GIRDER_H_STIFF] 515, position 1 start / 2 end.
  Array5<std::int32_t> cbd_girder_h_stiff_count;  // (g, cross line, side, position, 1 upper / 2 lower)
  Array5<double> cbd_girder_h_stiff_size;         // (g, cross line, side, position, 1 width / 2 thickness), mm
  Array5<double> cbd_girder_h_stiff_extra;        // (g, cross line, side, position, 1..4)

  // Girder end lengths [CBD_END_LENGTH] 516, as read.
  Array2<double> cbd_girder_end_length;  // (g, 1 start / 2 end)
  // Attached objects [CBD_AFFIX] 517, up to three per girder and cross line.
  Array2<std::int32_t> cbd_affix_count;                 // (g, cross line)
  Array3<double> cbd_affix_dx, cbd_affix_dy;            // (g, cross line, object)
  Array3<double> cbd_affix_b, cbd_affix_h;              // (g, cross line, object)
  Array3<FixedText<56>> cbd_affix_name1, cbd_affix_name2;     // (g, cross line, object)
  Array3<FixedText<256>> cbd_affix_shape1, cbd_affix_shape2;  // (g, cross line, object)
  // Cross members by girder bay (between girders j and j+1) and cross line.
  Array2<std::int32_t> cross_member_kind;            // (bay, cross line): 1-3 cross beams, 4-6 sway, 0 none
  Array3<double> cross_flange_width;                 // (bay, cross line, 1 upper / 2 lower), mm
  Array3<double> cross_flange_thickness;             // (bay, cross line, 1 upper / 2 lower), mm
  Array2<double> cross_web_thickness;                // (bay, cross line), mm
  Array3<FixedText<20>> cross_flange_material;       // (bay, cross line, 1 upper / 2 lower)
  Array2<FixedText<20>> cross_web_material;          // (bay, cross line)
  Array2<FixedText<20>> cross_rolled_shape;          // (bay, cross line); blank: built-up section
  // [CBD_CROSS_Z] positions: the two vertical offsets of the cross beam at end 1 (girder k) and
  // end 2 (girder k + 1), both taken off the main-girder height there, mm.
  Array4<double> cross_z_offset;                     // (bay, cross line, end 1..2, 1..2)
  // Set once [CBD_BOX_WEB] has been read: a box-girder bridge for the cross members.
  bool box_bridge_flag = false;
  // Cross-beam vertical stiffeners [CBD_CROSS_V_STIFF] 534.
  std::int32_t cross_v_stiff_max_count = 10;           // largest count of a row, sizes the pitch list
  Array2<std::int32_t> cross_v_stiff_count;            // (bay, cross line)
  Array2<std::int32_t> cross_v_stiff_side;             // (bay, cross line): 1 start side, 0 end side, 2 both
  Array2<double> cross_v_stiff_width, cross_v_stiff_thickness;  // (bay, cross line), mm
  Array3<double> cross_v_stiff_pitch;                  // (bay, cross line, stiffener), mm
  Array2<FixedText<20>> cross_v_stiff_material;        // (bay, cross line)
  // Cross-beam horizontal stiffeners [CBD_CROSS_H_STIFF] 535.
  Array3<std::int32_t> cross_h_stiff_stages;           // (bay, cross line, 1 upper / 2 lower part)
  Array2<std::int32_t> cross_h_stiff_side;             // (bay, cross line): 1 start side, 0 end side, 2 both
  Array2<double> cross_h_stiff_width, cross_h_stiff_thickness;  // (bay, cross line), mm
  Array2<FixedText<20>> cross_h_stiff_material;        // (bay, cross line)
  // (bay, cross line, panel, column): columns upper 1st, lower 1st, upper 2nd, lower 2nd stage;
  // below 1 a fraction of the height, above 1 mm, -1 none.
  Array4<double> cross_h_stiff_position;
  // Sway bracing [CBD_SWAY_*] 541-543.
  // Frame lines [CBD_SWAY_YZ] 542, per (bay, cross line, side 1 left / 2 right).
  Array4<double> sway_chord_distance;          // (bay, cross line, side, 1 upper / 2 lower), mm
  Array3<std::int32_t> sway_upper_alignment;   // 0 upper distance as a number, 1 UU, 2 LL, 3 UL
  Array3<FixedText<4>> sway_zu_type, sway_zl_type;  // "WEB" or "BOLT"
  Array3<FixedText<10>> sway_sy;               // "G" or "B", optionally with an offset, mm
  Array3<double> sway_sz;                      // mm
  Array3<FixedText<10>> sway_diagonal_reference;
  // Members [CBD_SWAY_SECTION] 543, per (bay, cross line, 1 upper chord / 2 lower chord / 3 diagonal).
  Array3<FixedText<4>> sway_member_shape;      // 山形 溝形 CT形 PL山 PL溝 PLCT
  Array3<FixedText<20>> sway_member_material;
  Array3<double> sway_member_h, sway_member_b, sway_member_t1, sway_member_t2;  // mm
  Array3<double> sway_member_v;                // frame line to member edge, mm
  Array3<double> sway_member_weld_size;        // fillet weld to the vertical gusset, mm
  Array2<FixedText<2>> sway_ct_diagonal_attach;  // (bay, cross line): "H" or "B"
  // Connection forms and flange connections [CBD_*_SPLICE] 551-554.
  // 551: form 1 web shear, 2 both flanges bent, 3 shop stub, 4 upper bent, 5 lower bent.
  Array3<std::int32_t> cross_connection_type;             // (bay, cross line, side)
  // Friction faces of a bent flange joint: 1 one, 2 two, 3 two with the outer plate divided.
  Array4<std::int32_t> flange_friction_code;              // (bay, cross line, side, flange)
  Array3<FixedText<4>> insertion_direction;               // (bay, cross line, slot 1..2)
  Array4<FixedText<4>> flange_edge_orientation;           // (bay, cross line, side, flange)
  // 552, all (bay, cross line, side, flange): W1/W2 welded plate, C1..C5 connection plate.
  Array4<FixedText<4>> flange_connection_number;
  Array4<FixedText<20>> flange_connection_material;
  Array4<FixedText<4>> connection_plate_orientation;
  Array4<double> connection_plate_width;                  // mm
  Array4<double> connection_plate_thickness;              // mm
  Array4<FixedText<4>> connection_insertion;
  // 553 horizontal gusset and its scallop, all (bay, cross line, side, flange), mm.
  Array4<double> flange_gusset_b, flange_gusset_t, flange_gusset_b2;
  Array4<FixedText<6>> flange_scallop_center;             // "WEB", "補剛材" or "接合面"
  Array4<double> flange_scallop_br, flange_scallop_r, flange_scallop_dis;
  // 554 flange bolts, all (bay, cross line, side, flange); the count covers both web sides.
  Array4<FixedText<20>> flange_bolt_name, flange_bolt_pattern;
  Array4<std::int32_t> flange_bolt_count, flange_bolt_lines;
  Array4<std::int32_t> connection_bolt_lines, connection_bolt_columns;
  // Flange and end connection bolt spacings 555, 559-560.
  // [CBD_F_BOLT_DIS] 555, all (bay, cross line, element side 1..2, 1 upper / 2 lower flange), mm:
  // on the member's flange, then on the connection (gusset) side.
  Array4<double> flange_bolt_lfc, flange_bolt_lfd, flange_bolt_lfe_left, flange_bolt_lfe_right;
  Array4<double> flange_bolt_bf, flange_bolt_bfe;
  Array4<double> gusset_bolt_lgc, gusset_bolt_lgd, gusset_bolt_lge, gusset_bolt_bgd, gusset_bolt_bge;
  // Support-stiffener common conditions and other blocks.
  // [2BD_COMMON] 701 keeps no table here: its scallop rules and lower-flange welds override
  // DrawCommonArea's (cross_beam_web_scallop = vs_r_cross, support_vstiff_upper/lower_scallop =
  // vs_r_up/bottom_support, support_rib_scallop = vs_r_rib_support, support_vstiff/rib_lflg_weld
  // = support_stiffener/rib_weld).
  // [CBD_MEMBER_POSITION] 566, all (bay, cross line, 1 upper / 2 lower member), mm: clearances
  // HL, HR from the flange or chord tip, VL, VR to the sway diagonal, end finish "鉛直"/"直角".
  Array3<double> member_pos_hl, member_pos_hr, member_pos_vl, member_pos_vr;
  Array3<FixedText<4>> member_pos_end_finish;
};

}  // namespace kavo::section
