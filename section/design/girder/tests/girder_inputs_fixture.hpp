#pragma once
// The girder inputs the plate-geometry tables are built from, allocated for two girders on a
// grid of `points` cross lines with `sections` section slots (plates with four slots).
#include "kavo/section/areas.hpp"

namespace kavo::section::testing {

inline void allocate_girder_inputs(int points, int sections) {
  auto& m = areas().main_girder_model_area;
  areas().girder_grid_area.cross_line_count = points;
  m.first_cross_line.resize(2);
  m.panel_count.resize(2);
  m.limit_value_mark.resize(2);
  m.girder_section_code.resize(2);
  m.section_count.resize(2);
  m.splice_count.resize(2);
  m.girder_point_station.resize(2, points);
  m.girder_point_xyz.resize(2, points, 3);
  m.girder_height.resize(2, points);
  m.girder_other_heights.resize(2, points, 6);
  m.vstiff_count.resize(2, points - 1, 2);
  m.vstiff_spacing.resize(2, points - 1, 8, 2);
  m.section_cross_line.resize(2, sections, 2);
  m.section_vstiff_no.resize(2, sections, 2);
  m.section_offset.resize(2, sections, 2);
  m.section_station.resize(2, sections, 2, 2);
  m.web_plate_thickness.resize(2, sections, 2, 4);
  for (auto* t : {&m.upper_flange_width, &m.lower_flange_width, &m.upper_flange_thickness, &m.lower_flange_thickness})
    t->resize(2, sections, 4);
}

}  // namespace kavo::section::testing
