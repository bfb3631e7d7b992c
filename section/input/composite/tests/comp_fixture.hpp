#pragma once
// A small composite-girder model for the tests of the composite readers: the grid of the
// input tests, girders over all cross lines, and the driver's composite work arrays
// allocated with the extents the driver gives them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "kavo/section/input/comp_blocks.hpp"
#include "test_support.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section::testing {

// The driver's work array n, and its allocation 1-based with the given extents the way the
// driver does it: reals set to `fill`, integers to 0, texts to blanks of six characters.
inline WorkArray& wa(int n) { return areas().work_array_area(n); }
inline void allocate(int n, WorkElement e, std::initializer_list<long> extents, double fill = 0.0) {
  testing::allocate_work_array(n, e, extents, fill);
}

class CompTest : public InputTest {
 protected:
  std::int32_t errors = 0, warnings = 0;
  CompositeGirderInputArea& comp = areas().composite_girder_input_area;
  DesignCountsArea& counts = areas().design_counts_area;
  MainGirderModelArea& m = areas().main_girder_model_area;

  // ng girders over nc cross lines spaced `spacing` m, with sections S1..S<sections> each.
  void model(int ng, int nc, double spacing = 10.0, int sections = 2) {
    grid(ng, nc, 2);
    m.first_cross_line.resize(ng);
    m.panel_count.resize(ng);
    m.girder_section_code.resize(ng);
    m.girder_station.resize(ng, nc);
    m.section_count.resize(ng);
    m.section_names.resize(ng, sections);
    for (int g = 1; g <= ng; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = nc - 1;
      m.section_count(g) = sections;
      for (int s = 1; s <= sections; ++s) m.section_names(g, s) = "S" + std::to_string(s);
      for (int k = 1; k <= nc; ++k) m.girder_station(g, k) = (k - 1) * spacing;
    }
    using E = WorkElement;
    for (int n = 92; n <= 99; ++n) allocate(n, E::real, {ng, nc, 2});
    for (int n = 100; n <= 102; ++n) allocate(n, E::real, {ng, nc, 2, 2});
    allocate(103, E::real, {ng, nc});
    allocate(104, E::real, {ng, nc, 2});
    allocate(105, E::integer, {ng});
    for (int n : {326, 327, 328, 329}) allocate(n, E::real, {ng, nc, 4, 2});
    allocate(330, E::real, {ng, sections + 2, 3, 4, 12});
    allocate(331, E::real, {ng, nc, 4, 12});
    allocate(332, E::real, {ng, sections + 2, 3, 10});
    allocate(333, E::real, {ng, nc, 10});
    allocate(334, E::real, {ng, sections + 2, 3, 11});
    allocate(335, E::real, {ng, nc, 11});
  }
  // The row tables of block 336 with the capacity the counting pass left.
  void allocate_rows() {
    const long ng = areas().girder_grid_area.main_girder_count;
    const long rb = areas().design_driver_area.rebar_range_bound;
    allocate(106, WorkElement::integer, {ng, rb});
    for (int n = 107; n <= 113; ++n) allocate(n, WorkElement::real, {ng, rb});
    allocate(114, WorkElement::integer, {ng, rb});
    allocate(115, WorkElement::integer, {ng, rb});
  }
};

}  // namespace kavo::section::testing
