#pragma once
// One straight box girder for the tests of the box readers and of the box section calculation,
// and typed access to the driver's work arrays those tests fill by hand.
#include <cstdint>
#include <utility>
#include <vector>

#include "kavo/section/areas.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "work_array_fixture.hpp"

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

// Room for `per_panel` transverse ribs (the panel's end among them) in every panel of girder 1
// on both flanges, and for the longitudinal rib sizes of `sections` sections.
inline void allocate_transverse_ribs(int points, int per_panel, int sections) {
  using E = WorkElement;
  allocate_work_array(box_table::cross_rib_count, E::integer, {1, points, 2});
  allocate_work_array(box_table::cross_rib_position, E::real, {1, points, per_panel, 2, 3});
  for (int n = 177; n <= 180; ++n) allocate_work_array(n, E::real, {1, points, per_panel, 2});
  allocate_work_array(box_table::long_rib_size, E::real, {1, sections, 2, 4});
}

// Transverse ribs of panel p on both flanges as (distance from point p in m, height in mm),
// then the panel's end at panel_length_m; on a straight girder both web lines take the
// girder-line sub-panel lengths.
inline void transverse_ribs(int p, std::vector<std::pair<double, double>> ribs, double panel_length_m = 10.0) {
  constexpr int rib_height = 177;  // mm
  for (int f = 1; f <= 2; ++f) integer_at(box_table::cross_rib_count, 1, p, f) = static_cast<std::int32_t>(ribs.size());
  ribs.emplace_back(panel_length_m, 0.0);
  for (int f = 1; f <= 2; ++f) {
    double before = 0.0;
    for (int r = 1; r <= static_cast<int>(ribs.size()); ++r) {
      const auto [at, height] = ribs[static_cast<std::size_t>(r - 1)];
      for (int w = 1; w <= 2; ++w) real_at(box_table::cross_rib_position, 1, p, r, f, w) = at - before;
      real_at(box_table::cross_rib_position, 1, p, r, f, 3) = at;
      real_at(rib_height, 1, p, r, f) = height;
      before = at;
    }
  }
}

// The girder of the rib-design tests: the straight girder over points 1..4 with its point
// tables, section 1 from point 1 to 15 m, one transverse rib 300 mm high at 5 m in panel 1 on
// both flanges, automatic longitudinal and transverse ribs, the section's running minima unset.
inline void box_rib_design_girder() {
  straight_box_girder({.point_stations = true, .point_tables = true});
  MainGirderModelArea& m = areas().main_girder_model_area;
  m.section_cross_line.resize(1, 1, 2);
  m.section_station.resize(1, 1, 2, 2);
  m.section_cross_line(1, 1, 1) = 1;
  m.section_cross_line(1, 1, 2) = 2;
  for (int w = 1; w <= 2; ++w) m.section_station(1, 1, w, 2) = 15.0;
  allocate_transverse_ribs(4, 4, 1);
  transverse_ribs(1, {{5.0, 300.0}});
  transverse_ribs(2, {});
  transverse_ribs(3, {});
  areas().girder_line_spline_area.girder_moment_coeffs.resize(1, 3, 4, 2, 4);
  auto& rc = areas().run_control_area;
  rc.l_rib_dimensions_automatic = -1;
  rc.automatic_cross_rib = 1;
  rc.no_compression_at_lflg_end_girder = -1.0;
  auto& minima = areas().section_result_area.SectionRibMinimumTable;
  minima.resize(1, 1, 2);
  minima.fill(1e100);
}

}  // namespace kavo::section::testing
