#pragma once
// A girder model for the tests of the girder-block readers: ng girders over nl cross lines,
// points `spacing` m apart along x (also the station), tables allocated as the design driver
// does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/section/input/secblk_readers.hpp"
#include "test_support.hpp"

namespace kavo::section::testing {

class SecblkTest : public InputTest {
 protected:
  MainGirderModelArea& m = areas().main_girder_model_area;
  RunControlArea& rc = areas().run_control_area;
  std::int32_t errors = 0, warnings = 0;

  void model(int ng, int nl, double spacing = 6.0, int lines = 0, int slots = 8, int capacity = 6) {
    grid(ng, nl, lines);
    m.first_cross_line.resize(ng);
    m.panel_count.resize(ng);
    m.girder_section_code.resize(ng);
    m.limit_value_mark.resize(ng);
    m.box_web_line.resize(ng, 2);
    m.vstiff_slots = slots;
    areas().design_driver_area.splice_point_capacity = capacity;
    areas().design_driver_area.section_point_capacity = capacity;
    secblk_allocate_tables();
    m.girder_point_station.resize(ng, nl);
    m.web_point_station.resize(ng, nl, 4);
    m.girder_point_xyz.resize(ng, nl, 3);
    m.box_web_point_xyz.resize(ng, nl, 3, 2);
    for (int g = 1; g <= ng; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = nl - 1;
      for (int k = 1; k <= nl; ++k) {
        const double s = (k - 1) * spacing;
        m.girder_point_station(g, k) = s;
        m.web_point_station(g, k, 1) = m.web_point_station(g, k, 2) = s;
        m.girder_point_xyz(g, k, 1) = s;
        m.girder_point_xyz(g, k, 2) = 3.0 * g;
      }
    }
  }
  void box(int g) { m.girder_section_code(g) = 2; }
  void virtual_point(int g, int k, int mark = 2) { m.panel_point_kind(g, k, 1) = m.panel_point_kind(g, k, 2) = mark; }
};

}  // namespace kavo::section::testing
