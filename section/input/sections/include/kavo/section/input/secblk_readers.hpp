#pragma once
// Readers of the main-girder blocks of the section data file that describe the girders point
// by point: virtual points (329), flange fixed-point distances (327), radii (328), plate
// limits (304), girder heights (311), other heights (312), vertical and horizontal stiffeners
// (313, 314, 315), the cross-section line table (316), splice and section points (321, 322)
// and the web and flange plates (331, 332), with the plate completeness check and the range
// check of input lengths. The tables they fill are fields of MainGirderModelArea; the design
// driver allocates them (secblk_allocate_tables gives the extents the readers expect).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

// Allocates and clears the tables of these readers for the grid counts of GirderGridArea and
// the capacities and stiffener slots of MainGirderModelArea (a count below 1 gives extent 0).
void secblk_allocate_tables();

// ---- 329 virtual points ------------------------------------------------------------------
// Mode 1: virtual-point marks; mode 2: transverse ribs and diaphragms of box girders.
void zoz_read_sec_imagination_point(std::int32_t mode, std::int32_t& errors);

// ---- 327 flange fixed-point distances ------------------------------------------------------
void zoz_read_sec_fixed_distance(std::int32_t& errors);

// ---- 328 radius of curvature -------------------------------------------------------------
void zoz_read_sec_radius(std::int32_t& errors);

// ---- 304 plate limits and girder codes ----------------------------------------------------
void zoz_read_limit_value_short();
void zoz_read_limit_value(std::int32_t& errors, std::int32_t& warnings);
void zoz_limit_value_apply(std::int32_t girder, std::int32_t section);
void zoz_limit_value_apply_entry(std::int32_t girder, std::int32_t section);

// ---- plate completeness and the input-check summary ------------------------------------------
// Returns stop_input_errors (after the check listing has been shown) when the stage holds
// errors; go_on otherwise.
ReadOutcome zoz_check_summary(std::int32_t& errors, std::int32_t& warnings);

// ---- range check of an input length --------------------------------------------------------
// result 0 inside [lower, upper], -1 outside (then one is added to counter and the report
// written).
void zoz_check_range(double value, double lower, double upper, std::string_view row, int check_unit,
                     std::int32_t& counter, bool error_form, std::int32_t& result, std::string_view label);

// ---- 311 girder heights --------------------------------------------------------------------
void zoz_read_girder_height(int input_unit, int second_unit, int check_unit, std::int32_t& errors,
                            std::int32_t& warnings, bool& upper_flange_in_height, bool& lower_flange_in_height);
// One height row: layout 1..3, the row text, the line types, the values (H, DXL, DXR or H1,
// H2, DXB, DXE, X_LFLG, DZ_LFLG, X_UFLG) and the indices (first, last girder, first, last
// cross line).
void zoz_fill_girder_heights(std::int32_t layout, std::string_view row, std::int32_t upper_type,
                             std::int32_t lower_type, int input_unit, int second_unit, int check_unit,
                             std::int32_t& errors, std::int32_t& warnings, std::array<double, 10>& values,
                             const std::array<std::int32_t, 4>& indices);

// ---- 312 other heights ---------------------------------------------------------------------
void zoz_read_z_height(int input_unit, int second_unit, int check_unit, std::int32_t& errors,
                       std::int32_t& warnings, std::int32_t box_girder_code);
// Resolves the four names of a 312 row; is_girder[i] tells whether name i is a main girder
// (else a grid line). ok is cleared when an index is below 1.
void zoz_find_z_height_names(const std::array<std::string, 4>& names, std::string_view label,
                             std::int32_t& errors, int check_unit, bool& ok, std::array<std::int32_t, 4>& indices,
                             std::array<bool, 2>& is_girder);

// ---- 313, 314 vertical stiffeners -------------------------------------------------------------
void zoz_read_v_stiff(int input_unit, int second_unit, int check_unit, std::int32_t& errors, std::int32_t& warnings,
                      std::int32_t box_girder_code, std::int32_t& support_stiffener_mode);

// ---- 315 horizontal stiffeners ----------------------------------------------------------------
void zoz_read_h_stiff(int input_unit, int second_unit, int check_unit, std::int32_t& errors, std::int32_t& warnings,
                      std::int32_t box_girder_code);

// ---- 316 cross-section line table -------------------------------------------------------------
void zoz_read_cross_section_lines(int input_unit, int check_unit, std::int32_t& errors, std::int32_t& warnings);

// ---- 321, 322 splice and section points ------------------------------------------------------
// Services of other parts of the program the two readers call.
struct SplicePointServices {
  // The automatic division of every main girder by a maximum length: kind -1 splices, 0
  // sections; fills the count, names and positions of that kind.
  std::function<void(std::int32_t kind, double max_length)> divide_girders;
  // Distance along web w of box girder g from its point at cross line p to where that web
  // meets the cut through the girder-line point at offset past cross line p.
  std::function<double(std::int32_t web, std::int32_t girder, std::int32_t panel, double offset)> spline_line_cut;
  // The progress text of the status bar (message alone); scr_show_progress when not given.
  std::function<void(std::string_view message)> show_progress;
};

void zoz_read_splice_points(std::int32_t& splice_auto_mode, double& splice_max_length, int input_unit,
                            int second_unit, int check_unit, std::int32_t& errors, std::int32_t& warnings,
                            std::int32_t box_girder_code, const SplicePointServices& services);
void zoz_read_section_points(std::int32_t& section_auto_mode, double& section_max_length,
                             std::int32_t& section_points_state, int input_unit, int second_unit, int check_unit,
                             std::int32_t& errors, std::int32_t& warnings, std::int32_t box_girder_code,
                             const SplicePointServices& services);

// ---- 331, 332 web and flange plates -----------------------------------------------------------
void zoz_read_web_t_mat(std::int32_t& section_auto_mode, bool& skip_web_positions, int input_unit, int second_unit,
                        int check_unit, std::int32_t& errors, std::int32_t& warnings, std::int32_t box_girder_code);
void zoz_read_flange_b_t_mat(std::int32_t& section_auto_mode, int input_unit, int second_unit, int check_unit,
                             std::int32_t& errors, std::int32_t& warnings);

}  // namespace kavo::section
