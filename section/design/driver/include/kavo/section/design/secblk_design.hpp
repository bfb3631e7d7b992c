#pragma once
// The girder division after the splice and section points are read, the cross-section line
// table from the analysis loads, and the set of girder-block readers that the section block
// group reader calls.
#include <cstdint>
#include <functional>

#include "kavo/section/input/secblk_readers.hpp"
#include "kavo/section/input/section_blocks.hpp"

namespace kavo::section {

// Stations of the splices in ascending order per web, the sections (from the splices when
// block 322 gave none), and the start and end of every section on every web.
void zoz_process_splice_points(std::int32_t& section_points_state, std::int32_t& box_girder_code);

// Plan geometry of the grid that the cross-section lines from the analysis loads need; each
// entry is the routine of that name of the cross-member and bracket parts (lengths in m,
// angles in radians).
struct GridLoadGeometry {
  // Plan coordinates of grid line `line` at cross line `cross`; false where there is no point.
  std::function<bool(std::int32_t line, std::int32_t cross, double& x, double& y)> grid_line_point_xy;
  std::function<void(std::int32_t p, std::int32_t q, std::int32_t r, bool& valid, double& spacing, double& angle)>
      girder_perpendicular_spacing;
  std::function<void(std::int32_t a, std::int32_t b, std::int32_t i, double& value, bool& valid, double& spacing)>
      girder_value_at_crossing;
  std::function<void(std::int32_t p, std::int32_t q, std::int32_t r, std::int32_t s, double& value, bool& valid,
                     double& spacing)>
      girder_value_at_crossing_line;
  std::function<void(double& angle_p, double& angle_q, std::int32_t p, std::int32_t q, std::int32_t r)>
      grid_end_skew_angles;
  std::function<void(std::int32_t cross, std::int32_t& first, std::int32_t& last)> girder_span_at_point;
};

// Plan distance in mm between grid line g's point at cross line i and the reference grid
// line's point there.
void grid_line_offset(std::int32_t cross, std::int32_t line, double& distance_mm, const GridLoadGeometry& geometry);

// The cross-section line table from [GRID_LOAD] / [GRID_LOAD_NEW] of the run's .ABD when
// block 316 left it automatic, smoothed, and the centre line when none is named.
void abd_read_grid_load(const GridLoadGeometry& geometry);

// The readers of the section block group (329, 311, 313/314, 315, 316, 321, 322 and the
// division), filling the tables of MainGirderModelArea. services: the automatic girder
// division, the web-line cut of box girders and the progress text (scr_show_progress when
// not given).
SectionBlockReaders secblk_section_block_readers(SplicePointServices services);

}  // namespace kavo::section
