#pragma once
// Small services of the section sizing and section checks: interpolation, the governing section
// forces at a girder point, the allowable stresses of a plate-girder section at a point, the
// web-panel lengths between effective vertical stiffeners, and section quantities at a place of
// a main girder (flange limits by grade, web height inside a panel, lateral bending of curved
// flanges). Lengths in m unless named _mm, stresses in N/mm2 (compression negative), forces kN
// and kN·m. Tables are read from the section program's areas unless passed.
#include <array>
#include <cstdint>
#include <string_view>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"

namespace kavo::section {

// Status of the helpers that may stop the run: go on, or end with input errors (exit status 1)
// after the reason is listed.
inline constexpr int sizing_go_on = 0;
inline constexpr int sizing_stop_input_errors = 1;

// ---- interpolation and point forces ---------------------------------------------------------

// a + (b - a) t; t outside 0..1 extrapolates.
double math_lerp(double a, double b, double t);

// The six section forces of load case load_case (1 maximum, 2 minimum, 3, 4 dead loads) at
// point of girder: at the girder's last point the end of the last member, at its first point
// the start of the first member, before the first point zeros, at an inner point per
// component the governing side of the two members meeting there (see the .cpp).
// point_forces: (g, point, case, component 1..12), components 7..12 at the member's end;
// force_splines: (g, panel, case, quantity 1 My / 2 Mz, coefficient), c1 the value at the
// panel's start point. girder_count and cross_line_count are the tables' Fortran extents; the
// arrays carry their own. (Other parts call it sec_section_props_at.)
void sec_point_forces_at(std::array<double, 6>& result, std::int32_t load_case, std::int32_t girder,
                         std::int32_t point, std::int32_t first_point, std::int32_t last_point,
                         std::int32_t girder_count, std::int32_t cross_line_count, const Array4<double>& point_forces,
                         const Array5<double>& force_splines);

// ---- allowable stresses at a girder point ----------------------------------------------------

// One value of a per-panel table (g, panel, layer, component; layer 1 read) at point: the panel
// after the point at the girder's first point or without a closing point, the panel before it
// at the closing point, otherwise the larger of the two.
void sec_panel_value_max(std::int32_t girder, const Array4<double>& table, double& value, std::int32_t unused,
                         std::int32_t point, std::int32_t closing_point, std::int32_t component,
                         std::int32_t girder_extent, std::int32_t point_extent,
                         const Array1<std::int32_t>& girder_first_node);

// The allowable stresses of the plates of a plate-girder section at a girder point: web shear
// and tension, flange tension, and flange compression from lateral buckling over the
// fixed-point distance and local buckling of the outstanding flange, combined by the upper
// flange's COMPRESSION_U_FLG setting. mode 1 also lowers reference_compression to the upper
// flange's buckling allowables. A compressive allowable at or below zero is passed back; when
// report_switch bit 0 asks for it and the flange cannot grow out of it, it is listed (appended
// to the check listing), shown and asked about, at most three times in a run. Returns
// sizing_stop_input_errors when the user chose to stop, sizing_go_on otherwise.
int sec_allowable_compression_stress(
    std::int32_t girder, std::int32_t point, std::int32_t report_switch, std::int32_t mode,
    std::int32_t closing_point, const std::array<std::int32_t, 2>& limit_thickness_mm,
    const std::array<std::int32_t, 2>& limit_width_mm, const Array4<double>& fixed_point_distances,
    std::array<double, 4>& distances_m, std::array<double, 2>& flange_tension_nmm2,
    std::array<double, 2>& flange_compression_nmm2, std::array<double, 2>& web_tension_nmm2,
    double& web_shear_nmm2, double& reference_compression_nmm2, std::int32_t girder_extent,
    std::int32_t point_extent, const Array1<std::int32_t>& girder_first_node, std::int32_t unused,
    std::string_view upper_grade, std::string_view lower_grade, std::string_view web_grade, double b_u, double t_u,
    double b_l, double t_l, double h_w, double t_w);

// ---- web panels between effective vertical stiffeners ---------------------------------------

// Length of the web panel holding part part_offset + 1 (0-based offset) of panel of girder on
// web side: the part joined with the parts of the neighbouring panels across nodes without a
// vertical stiffener, up to the first stiffener on each side.
void sec_sum_joined_segments(std::int32_t girder, std::int32_t panel, std::int32_t part_offset, std::int32_t web,
                             double& length);
// The same for the first part of the panel.
void sec_sum_joined_panel(std::int32_t girder, std::int32_t panel, std::int32_t web, double& length);

// PanelMemberValueTable (girder, node, entry 1..2): the grillage member values of the panel
// after node as the section-force read-back stores them (the driver's work array 44); 0 where
// the table does not reach. An entry 1 above 99 marks a rigid zone, whose web panels are not
// checked for buckling.
double sec_panel_member_value(std::int32_t girder, std::int32_t node, std::int32_t entry = 1);

// A report drawing object with its corners (x1, y1), (x2, y2) in mm on an A4 page, y from the
// bottom edge.
void rtf_write_shape_mm(int unit, std::string_view kind, double x1, double y1, double x2, double y2,
                        std::string_view attributes, std::string_view text);

// ---- section quantities ----------------------------------------------------------------------

// Per flange (1 upper, 2 lower) values[1] unless a table entry j applies to the flange's grade,
// then values[j + 1]; the last applying entry wins. Used for MAX_FLG_THICKNESS by grade.
void steel_pick_value_by_grade(std::array<double, 2>& result, const std::array<double, 5>& values,
                               const std::array<FixedText<20>, 4>& grade_names, std::string_view upper_grade,
                               std::string_view lower_grade);

// Web height (m) at distance past node inside the panel after it, for section and web; the
// distance comes back as the distance past the start of the sub-panel it falls in. result is
// left as the caller preset it for a negative distance and outside the section's boundary
// sub-panels. t_u, t_l: flange thicknesses (m), deducted on the curve path where the girder
// height includes them. (Other parts call it sec_force_difference.)
void sec_web_height_at_distance(std::int32_t girder, std::int32_t node, std::int32_t section, std::int32_t web,
                                double& distance, double t_u, double t_l, double& result);

// Governing radius of curvature (m, magnitude) at place position of section (1 start, 2 end,
// above 2 the intermediate check point check_point): the radius at the place's node, or the
// smaller of it and the next node's where the place may lie in the panel after the node. 1e100
// (straight) on a girder that is not curved.
double sec_position_radius(std::int32_t girder, std::int32_t section, std::int32_t position,
                           std::int32_t check_point);

// Lateral bending of the flanges of a curved girder (highway bridge design code, curved
// girders), added to sigma_u and sigma_l. node_or_joint 0: a place of the section
// (position_kind 1 start, 2 end, else a check point); position_kind 0: a node; otherwise a field
// joint with position_kind its side. lengths: fixed-point distances, [2] and [3] (0-based) the
// curvature lengths of the upper and lower flange. Plate sizes and lengths in one consistent
// unit. Stores the governing radius of a section place and the added stresses of a joint.
// (Other parts call it sec_point_stress_components.)
void sec_curved_flange_stress(std::int32_t mode, std::int32_t girder, std::int32_t section,
                              std::int32_t position_kind, std::int32_t node_or_joint, std::int32_t load_case,
                              const std::array<double, 4>& lengths, double& sigma_u, double& sigma_l, double basis,
                              double b_u, double t_u, double b_l, double t_l, double unused, double t_w, double y_u,
                              double y_l, double& sigma_0);

// Clear length of the web panel holding sub-panel sub_panel (0-based) of the panel after node
// on side, joined across nodes without a vertical stiffener, and the thicknesses (mm) of the
// stiffeners that bound it. (Other parts call it sec_panel_section_values.)
void sec_stiffened_panel_values(std::int32_t girder, std::int32_t node, std::int32_t sub_panel, std::int32_t side,
                                double& length, double& left_thickness_mm, double& right_thickness_mm);

}  // namespace kavo::section
