#pragma once
// The section calculation of one main-girder box section at one station: plate-element model of
// the effective and the gross section, section properties, closed-cell shear flows for unit shear
// forces, torsion constants, stresses at the check points, allowable stresses and plate-thickness
// requirements; with a report unit it also writes the section's pages of the calculation report.
//
// Co-ordinates: mm, y positive to the left, z positive downwards, origin at the flange apex
// (the split of each flange into its left and right half) at mid-height of the girder.
// Forces kN and kN*m, stresses N/mm2, shear flows N/m (per kN of unit shear force).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"

namespace kavo::section {

// The nine block switches of a report run.
struct GirderSectionReportSwitches {
  bool make_up_and_properties = false;   // 断面構成 and the property summary
  bool element_table = false;            // 断面諸量 with totals and the torsion-constant line
  bool shear_flow_method = false;        // method text of the shear-flow calculation
  bool shear_flow_sz_table = false;      // result table of the Sz = 1 kN model
  bool shear_flow_figures = false;       // figures and the centroid / shear-centre summary
  bool check_point_figure = false;       // stress-check chapter: figure of the check points
  bool check_point_table = false;        // stress-check chapter: check-point stress table
  bool table_object = false;             // stress-check chapter: the table as an RTF table object
  bool plate_thickness_checks = false;   // 板厚の照査
  bool any() const {
    return make_up_and_properties || element_table || shear_flow_method || shear_flow_sz_table ||
           shear_flow_figures || check_point_figure || check_point_table || table_object ||
           plate_thickness_checks;
  }
};

// One flange with its longitudinal ribs. Rib dimensions: 1 height, 2 thickness, 3 bulb size of a
// bulb plate (non-zero for a U rib too), 4 U-rib width. A bulb plate is (d3 > 0, d4 = 0), a U rib
// (d3 > 0, d4 > 0), anything else a flat plate.
struct BoxFlangeMakeUp {
  double thickness_mm = 0;
  double effective_width_mm = 0;    // counted inside each web, measured from the web inwards
  double web_spacing_mm = 0;        // horizontal distance between the webs at this flange
  double apex_to_left_web_mm = 0;   // apex to right web = web spacing - this
  double outstand_left_mm = 0, outstand_right_mm = 0;
  // Upper flange: drop from the apex to the left / right web; lower flange: rise towards the web.
  double level_left_mm = 0, level_right_mm = 0;
  int rib_count = 0;
  Array1<double> rib_spacings_mm;   // rib_count + 1: left web to rib 1, ..., last rib to right web
  std::array<double, 4> rib_dims_mm{};
  FixedText<20> grade;
};

struct BoxSectionMakeUp {
  double height_mm = 0;
  // TRUE: the height runs to the outer face of that flange (the web ends at its inner face).
  bool upper_flange_inside_h = false;
  bool lower_flange_inside_h = false;
  double left_web_thickness_mm = 0, right_web_thickness_mm = 0;
  FixedText<20> left_web_grade, right_web_grade;
  BoxFlangeMakeUp upper, lower;
};

// One force case or one step: N, Sy, Sz (kN), T, My, Mz (kN*m).
struct SectionForces {
  double n_kn = 0, sy_kn = 0, sz_kn = 0, t_knm = 0, my_knm = 0, mz_knm = 0;
};
inline constexpr int kCaseMax = 0;  // My largest
inline constexpr int kCaseMin = 1;  // My smallest

struct BoxSectionOptions {
  bool per_step_mode = false;            // stresses from the step table instead of the two cases
  bool ignore_axial_force = false;       // sigma_N = 0
  bool ignore_lateral_moment = false;    // Mz = 0
  bool ignore_product_of_inertia = false;  // Iyz = 0 in the bending stresses
  bool ignore_lateral_shear = false;     // Sy = 0 in the shear stresses
};

// Inputs of the allowable-stress and plate-thickness checks.
struct BoxSectionCheckInputs {
  FixedText<4> full_strength_marker;     // "全強": full allowable bending stress of a compressed flange
  bool largest_rib_spacing = false;      // stiffened-plate width = (n + 1) x largest rib spacing
  int web_ratio_option_flags = 0;        // option flags of the web depth/thickness limit
  std::array<int, 2> web_stiffener_rows{};   // horizontal stiffener rows: left, right web
  // Part of each web's thickness on its outstanding side (half the thickness for a centred web).
  std::array<double, 2> web_offsets_mm{};
  // Per check point: takes part in the governing marks and the stress table. Points beyond the
  // list take no part.
  Array1<bool> point_enabled;
  double tension_limit_nmm2 = -0.001;    // flange between the webs in tension at or above this
};

// One row of a unit-shear model of the closed cell (Sz = 1 kN or Sy = 1 kN). The numbered
// columns are those of the report's shear-flow table.
struct ShearFlowRow {
  int group = 0;  // 1 or 2 (the two open chains of the cut cell)
  int part = 0;   // 1 upper flange, 2 web, 3 lower flange
  int kind = 0;   // 1 cell panel, 2 rib, 3 outstand, 4 web part
  FixedText<20> label;   // end nodes "i-j", right-half nodes primed
  double lever_arm_mm = 0, b_mm = 0, t_mm = 0, yc_mm = 0, zc_mm = 0;
  double c1_increment = 0;                 // (1) N/m
  double c2_q_start = 0, c2_q_end = 0;     // (2) static flow, N/m
  double c3_force = 0;                     // (3) N
  double c4_force_per_t = 0;               // (4) N/m
  double c5_indeterminate = 0;             // (5) N/m
  double c6_q_start = 0, c6_q_end = 0;     // (6) total flow, N/m
  double c7_force = 0;                     // (7) N
  double c8_lever_arm_mm = 0;              // (8)
  double c9_moment = 0;                    // (9) N*m
  // Sy model, cell panels only: half increment, static and total flow at mid-length (N/m).
  double half_increment = 0, q_mid_static = 0, q_mid_total = 0;
  bool is_cell() const { return kind == 1 || kind == 4; }
};

struct ShearFlowElementTable {
  int n1 = 0, n2 = 0, n = 0;
  Array1<ShearFlowRow> rows;   // 1..n; 1..n1 group 1
  double sum_b_over_t = 0;     // over the cell rows
  double sum_moment = 0;       // Sz model: horizontal shear-centre offset; Sy: vertical (mm)
};

// Governing marks of a report run (one mark per plate group and criterion).
struct GoverningMarks {
  Array2<bool> normal;      // (point, case)
  Array2<bool> tension_compression;  // (point, 1..4): tension Max, tension Min, compression Max, Min
  Array1<bool> shear;       // (point)
  Array2<bool> combined;    // (point, case)
};

struct BoxSectionResults {
  // Section properties (Iy and delta_z of the effective section; Iz, Iyz, delta_y of the gross).
  double area_mm2 = 0, iy_mm4 = 0, iz_mm4 = 0, iyz_mm4 = 0, delta_y_mm = 0, delta_z_mm = 0;
  double area_gross_mm2 = 0, iy_gross_mm4 = 0, delta_z_gross_mm = 0;
  // Torsion: open parts, closed cell, total (mm4); the area the cell encloses (mm2).
  double j0_mm4 = 0, j1_mm4 = 0, j_mm4 = 0, enclosed_area_mm2 = 0;

  // Check points: 20 plate points, then (root, tip) per upper rib, then per lower rib, after U
  // ribs were split into two flat ribs. Tables hold at least 20 + 4 x max rib count rows.
  int check_point_count = 0;
  Array1<double> z_mm, y_mm;            // relative to the centroid
  Array1<double> flow_sz, flow_sy;      // unit shear flows, N/m per kN
  Array1<double> thickness_mm;          // plate thickness at the point
  Array2<double> sigma_my, sigma_mz;    // (point, case)
  std::array<double, 2> sigma_n{};      // per case
  Array2<double> sum_sigma;             // (point, case)
  Array1<double> tau_sy, tau_sz, tau_t, sum_tau;
  Array2<double> sigma_a;               // (point, case); 0 where the grade has no value
  Array1<double> tau_a;                 // 0 where the grade has no value
  Array2<double> ratio;                 // combined-stress ratio (point, case); -1 when it has no value
  // sigma_My at points 3, 10, 5, 12 and sigma_N, case Max, then case Min.
  std::array<double, 10> flange_stress_record{};

  // Plate checks, [0] upper / [1] lower flange, [case]: stress gradient and its coefficient
  // (0 and 1e100 while the flange between the webs is not compressed in that case).
  std::array<std::array<double, 2>, 2> phi{};
  std::array<std::array<double, 2>, 2> f{};
  std::array<bool, 2> flange_compressed{};
  std::array<int, 2> flange_min_thickness_mm{};   // required, upper / lower
  std::array<int, 2> web_min_thickness_mm{};      // required, left / right
  std::array<double, 2> web_ratio_limit{};        // depth/thickness limit used, left / right

  // Figures: y of the left and right web at the centroid level, top and bottom fibre z, relative
  // to the gross centroid; and the make-up figure's references (y of points 16, 19, z of 4, 11).
  std::array<double, 4> figure_coordinates{};
  std::array<double, 4> make_up_references{};

  ShearFlowElementTable sz_table, sy_table;
  GoverningMarks marks;   // report runs only

  // Why the status is not 0 (cp932, one line, for the check listing).
  std::string message;
};

// Status: 0 done; 1 the section cannot be computed as given (a plate of zero thickness or width
// that the model divides by, a degenerate cell, a steel grade without allowable values) - the
// message names it and every result is finite; 5 a report run reached a report block that is not
// built yet (the results are filled); 70 a base check-point count other than 20. When the section
// cannot be modelled at all (status 1 before the check points), the per-point tables stay empty.
// The rib make-up is taken as given (bulb plates and U ribs are replaced by flat ribs on a copy).
int rtf_write_girder_section_report(int report_unit, int& layout_code, const GirderSectionReportSwitches& switches,
                                    int max_rib_count, int base_check_point_count, int grade_name_mode,
                                    const BoxSectionMakeUp& make_up, const BoxSectionOptions& options,
                                    const std::vector<SectionForces>& steps,
                                    const std::array<SectionForces, 2>& cases,
                                    const BoxSectionCheckInputs& checks, BoxSectionResults& results);

}  // namespace kavo::section
