#pragma once
// One straight box girder for the tests of the box readers and of the box section calculation,
// and typed access to the driver's work arrays those tests fill by hand.
#include <cstdint>

#include "kavo/section/areas.hpp"

namespace kavo::section::testing {

// Element idx (1-based) of the driver's work array `number`.
template <class... I>
double& real_at(int number, I... idx) {
  WorkArray& w = areas().work_array_area(number);
  return w.reals[w.offset(idx...)];
}
template <class... I>
std::int32_t& integer_at(int number, I... idx) {
  WorkArray& w = areas().work_array_area(number);
  return w.integers[w.offset(idx...)];
}

// What straight_box_girder fills beyond the girder line and its two web lines.
struct StraightBoxGirder {
  int points = 4;
  double spacing_m = 10.0;
  bool grid = true;             // the grid area: one girder over `points` cross lines
  bool box_code = true;         // girder_section_code 2
  bool point_stations = false;  // girder_point_station beside girder_station
  bool point_tables = false;    // cross-member kinds, and rib classes -1, at every point
};

// Girder 1 along x over points 1..points, spacing_m apart from station 0, web lines 1 and 2 at
// y = +1 and -1 m with the girder's stations.
inline void straight_box_girder(const StraightBoxGirder& o) {
  MainGirderModelArea& m = areas().main_girder_model_area;
  const int n = o.points;
  if (o.grid) {
    auto& gr = areas().girder_grid_area;
    gr.main_girder_count = 1;
    gr.cross_line_count = n;
  }
  m.first_cross_line.resize(1);
  m.first_cross_line(1) = 1;
  m.panel_count.resize(1);
  m.panel_count(1) = n - 1;
  if (o.box_code) {
    m.girder_section_code.resize(1);
    m.girder_section_code(1) = 2;
  }
  m.girder_station.resize(1, n);
  if (o.point_stations) m.girder_point_station.resize(1, n);
  m.girder_point_xyz.resize(1, n, 3);
  m.web_point_station.resize(1, n, 4);
  if (o.point_tables) {
    m.cross_member_kind.resize(1, n, 2);
    m.box_rib_class.resize(1, n);
    m.box_rib_class.fill(-1);
  }
  auto& web = areas().alignment_distance_tables.web_point;
  web.resize(1, n, 4, 3);
  for (int k = 1; k <= n; ++k) {
    const double x = o.spacing_m * (k - 1);
    m.girder_station(1, k) = m.girder_point_xyz(1, k, 1) = x;
    if (o.point_stations) m.girder_point_station(1, k) = x;
    for (int w = 1; w <= 2; ++w) {
      m.web_point_station(1, k, w) = web(1, k, w, 1) = x;
      web(1, k, w, 2) = w == 1 ? 1.0 : -1.0;
    }
  }
}

}  // namespace kavo::section::testing
