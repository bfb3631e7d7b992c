#pragma once
// The section calculation of a main girder at any position (section ends, intermediate check
// points, girder points, stiffener sub-panels, field-joint sides) and the plate design loop of
// a box girder of a non-composite bridge. Model tables in m, the make-up handed to the section
// kernel in mm, forces kN and kN·m, stresses N/mm2 (compression negative).
#include <array>
#include <cstdint>

#include "kavo/section/design/sizing_loop.hpp"

namespace kavo::section {

// Position kinds of the section calculation.
inline constexpr std::int32_t position_section_end = 1;      // section start (slot 1) or end (slot 2)
inline constexpr std::int32_t position_check_point = 2;      // intermediate check point j of a section
inline constexpr std::int32_t position_girder_point = 3;     // a girder (panel) point
inline constexpr std::int32_t position_girder_point_iy = 33; // as 3, Iy and fibre values only
inline constexpr std::int32_t position_sub_panel = 4;        // inside a vertical-stiffener sub-panel
inline constexpr std::int32_t position_joint_side = 10;      // one side of a field joint
inline constexpr std::int32_t position_allowables = 11;      // section end, flange allowables only

// The arguments of the section calculation, grouped; the comments give their place in the list
// other parts of the system use. "in" fields are read, "out" written, "in/out" both.
struct SectionCalcArgs {
  std::int32_t report_unit = 0;   // 1: 0 compute only
  std::int32_t layout_code = 7;   // 2: in/out, handed on to the section kernel
  std::int32_t kind = position_section_end;  // 3: position kind (above)
  std::int32_t girder = 0;        // 4
  std::int32_t section = 0;       // 5: in; kind 10 out (the section at the joint side)
  std::int32_t joint = 0;         // 6: field joint (kind 10)
  std::int32_t slot = 1;          // 7: 1 start, 2 end (kinds 1, 11); first check-point slot (kind 2)
  std::int32_t check_point = 0;   // 8: intermediate check point j (kind 2)
  std::int32_t point = 0;         // 9: out for kinds 1, 2, 10, 11; in for kinds 3, 4, 33
  std::int32_t sub_panel = 0;     // 10: vertical-stiffener sub-panel of the position
  std::int32_t side = 1;          // 11: web side 1 or 2 (kinds 4, 10)
  std::int32_t grade_name_mode = 0;  // 12: handed on to the section kernel
  double distance_m = 0;          // 13: kind 2 out (from the section start); kind 4 in (past point)
  // 14 out: minimum margins allowable - |stress|: column 1 upper, column 1 lower, column 2
  // upper, column 2 lower flange.
  std::array<double, 4> min_margins{};
  // 15 out (kind 4): web edge stresses, column 1 at kernel points 15, 18, 17, 20, then column 2.
  std::array<double, 8> edge_stresses{};
  std::array<double, 2> web_shear_maxima{};  // 16 out (kind 4): largest web shear stress, left / right web
  std::array<double, 2> running_minima{};   // 17 in/out: most compressive web-edge stress, left / right web
  std::array<double, 2> running_pair{};     // 18 in/out: smallest web allowable (both entries alike)
  double iy_m4 = 0;                         // 19 out (kinds 4, 33)
  std::array<double, 4> fibre_m{};          // 20 out (kinds 4, 33)
  // 21, 22 out (kind 11): allowable tension and compression of the flanges, upper at entry
  // slot, lower at entry slot + 3 (1-based as the tables).
  std::array<double, 6> allowable_tension{};
  std::array<double, 6> allowable_compression{};
  std::array<bool, 12> report_switches{};   // 23-34: the kernel's report blocks
  std::array<std::int32_t, 2> kernel_cells{};  // 35, 36: set to 0 by the entries
  // The shared work record (38): the two force cases Max and Min, each N, Sy, Sz, T (kN),
  // My, Mz (kN·m) at the position, as the caller hands them over.
  std::array<std::array<double, 6>, 2> forces{};
};

// The section calculation itself. Returns status 0, or 5 naming the routine where the position
// needs a box-girder service that is not built yet.
SectionSizingOutcome sect_calc_section(SectionCalcArgs& args);

// Report unit 0, layout code 7, report switches off, kernel cells 0; fields 21 and 22 of args
// are left as they came (the entry keeps its own allowables record).
SectionSizingOutcome sect_calc_section_quiet(SectionCalcArgs& args);

// Flange allowables at both ends of section `section` of `girder` (kind 11 at slot 1 and 2).
SectionSizingOutcome sect_calc_section_pair(std::int32_t girder, std::int32_t section,
                                            std::array<double, 6>& allowable_tension,
                                            std::array<double, 6>& allowable_compression);

// As sect_calc_section with the caller's report unit and switches (the report chapter).
SectionSizingOutcome sect_calc_section_report(SectionCalcArgs& args);

// Plate design of section `section` of box girder `girder` in a non-composite bridge: flanges,
// webs and horizontal stiffener rows, with the deciding-factor texts and the section-result
// tables. run_code 1 writes the progress line. Status 1 (with the message box and check-listing
// lines written, the data file untouched) when 10000 passes do not settle the section.
SectionSizingOutcome sect_design_plates(std::int32_t run_code, bool upper_flange_design, bool lower_flange_design,
                                        std::int32_t girder, std::int32_t section);

// Governing radius of curvature (m) of place `position` of a section (1 start, 2 end, 3 and up
// a check point) stored into the position-radius table; a no-op on a straight girder. node != 0
// takes that node's radius; check_point names the check point for positions above 2.
void sect_curvature_radius_at_position(std::int32_t girder, std::int32_t section, std::int32_t position,
                                       std::int32_t node, std::int32_t check_point);

}  // namespace kavo::section
