#pragma once
// Sub-panels of box flanges between transverse ribs and the design of the ribs of a stiffened
// compression flange. The look-ups keep no state; the design writes only the rib tables.
#include <array>
#include <cstdint>
#include <string_view>

namespace kavo::section {

// Lengths (m) of a sub-panel along web line 1, web line 2 and the girder line.
using SubPanel = std::array<double, 3>;

// A rib place is (point, rib): rib 1..count is a transverse rib of the panel after the point,
// rib 0 the point itself and rib count + 1 the next point.

// The effective sub-panel that begins with sub-panel r of panel p of flange f: sub-panels are
// merged across virtual ribs and across points that carry no rib on this flange.
void girder_subpanel_forward(std::int32_t& g, std::int32_t& p, std::int32_t& r, std::int32_t& f, SubPanel& record,
                             std::int32_t& end_point, std::int32_t& end_rib);

// The same walking back from point p (through the panels before it).
void girder_subpanel_backward(std::int32_t& g, std::int32_t& p, std::int32_t& f, SubPanel& record,
                              std::int32_t& start_point, std::int32_t& start_rib);

// The effective sub-panel that holds sub-panel r of panel p, with the distances (m) along the
// girder line from p to its start (negative behind p) and to its end.
void girder_subpanel_value_range(std::int32_t& g, std::int32_t& p, std::int32_t& r, std::int32_t& f,
                                 SubPanel& record, double& start_m, double& end_m);

// The governing effective sub-panel of flange f at distance s_m (m, along the girder line) past
// point p, for the section calculation: where the position lies on a rib, or on a point that
// bounds the sub-panels, the larger of the two neighbours. compressed is -1 when the bending
// moments at either end of the sub-panel put the flange in compression (the lower flange never
// within the end zone of NO_COMPRESSION_AT_LFLG_END_GIRDER), else 0.
void girder_subpanel_stiffener_values(std::int32_t& f, std::int32_t& g, std::int32_t& p, double& s_m,
                                      SubPanel& record, std::int32_t& compressed, std::int32_t& start_rib,
                                      std::int32_t& end_rib, std::int32_t& start_point, std::int32_t& end_point);

// Where distance t_m (m along web line w past point p) lies among the transverse-rib sub-panels
// of flange f in the panel after p: the distances to the end of its sub-panel and from its
// start. A negative p is -(field-splice number): the splice's point on web line w replaces it
// (and is returned) and t_m becomes the splice's distance past that point. Past the panel the
// whole panel length is the second value and the first is 0.
void girder_subpanel_position(std::int32_t& g, std::int32_t& p, std::int32_t& f, std::int32_t& w, double& t_m,
                              double& to_end_m, double& from_start_m);

// Stiffened-plate design of one flange of one design section (alias girder_plate_slenderness_at):
// longitudinal flat ribs and, with automatic transverse ribs, the transverse-rib height. b and t
// in mm; rib_count longitudinal ribs give rib_count + 1 plate panels.
void box_flange_rib_design(double& f, std::int32_t& g, std::int32_t& s, std::int32_t& flange,
                           std::string_view material, std::int32_t& material_length, SubPanel& record,
                           std::int32_t& start_rib, std::int32_t& start_point, std::int32_t& end_rib,
                           std::int32_t& end_point, double& b_mm, double& alt_width_mm, double& t_mm,
                           std::int32_t& rib_count);

// Raises the transverse ribs bounding the governing sub-panel of a section to the configured
// least sizes (alias girder_panel_station_values).
void box_transverse_rib_min_sizes(std::int32_t& g, std::int32_t& s, std::int32_t& flange, std::int32_t& start_rib,
                                  std::int32_t& start_point, std::int32_t& end_rib, std::int32_t& end_point);

}  // namespace kavo::section
