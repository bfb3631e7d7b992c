// Automatic cross-fall differences of box girders from the level curves of the girder line and
// of the web lines.
#include <gtest/gtest.h>

#include <string>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/curve_splines.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section {
namespace {

constexpr int kPoints = 3;

// Three girders on cross lines 1..3, 10 m apart: girder 1 a main box girder, girder 2 a plate
// girder, girder 3 a box girder of kind 2 (a virtual girder line). Levels are straight lines
// along each line: the girder line's top at 10 + 0.02 s and its bottom 2 m lower; web w's top
// lies top_drop[w] below the girder line's top and its bottom bottom_drop[w] below the girder
// line's bottom, with the same 2 % grade. The webs cross each point's square section d[w] past their own point, so
// the difference of web w at a point is drop[w] - 0.02 d[w].
void box_girders(const double top_drop[2], const double bottom_drop[2], const double d[2]) {
  auto& a = areas();
  a.girder_grid_area.main_girder_count = 3;
  a.girder_grid_area.cross_line_count = kPoints;
  auto& m = a.main_girder_model_area;
  m.first_cross_line.resize(3);
  m.panel_count.resize(3);
  m.limit_value_mark.resize(3);
  m.girder_section_code.resize(3);
  m.girder_point_station.resize(3, kPoints);
  m.web_point_station.resize(3, kPoints, 4);
  for (int g = 1; g <= 3; ++g) {
    m.first_cross_line(g) = 1;
    m.panel_count(g) = kPoints - 1;
    m.girder_section_code(g) = g == 2 ? 1 : 2;
    m.limit_value_mark(g) = g == 3 ? 2 : 0;  // girder 3 a virtual girder line
    for (int p = 1; p <= kPoints; ++p) {
      m.girder_point_station(g, p) = 10.0 * (p - 1);
      for (int b = 1; b <= 4; ++b) m.web_point_station(g, p, b) = 10.0 * (p - 1);
    }
  }
  curve_allocate_tables(3, kPoints, 0);
  auto& s = a.girder_line_spline_area;
  for (int g = 1; g <= 3; ++g)
    for (int e = 1; e <= kPoints; ++e) {
      const double station = 10.0 * (e - 1);
      s.girder_line_coeffs(g, e + 1, 3, 1) = 10.0 + 0.02 * station;
      s.girder_line_coeffs(g, e + 1, 4, 1) = 8.0 + 0.02 * station;
      s.girder_line_coeffs(g, e + 1, 3, 2) = s.girder_line_coeffs(g, e + 1, 4, 2) = 0.02;
      for (int w = 1; w <= 2; ++w) {
        s.box_line_coeffs(g, e + 1, w, 3, 1) = 10.0 + 0.02 * station - top_drop[w - 1];
        s.box_line_coeffs(g, e + 1, w + 2, 4, 1) = 8.0 + 0.02 * station - bottom_drop[w - 1];
        s.box_line_coeffs(g, e + 1, w, 3, 2) = s.box_line_coeffs(g, e + 1, w + 2, 4, 2) = 0.02;
      }
    }
  testing::allocate_work_array(414, WorkElement::real, {3, 2 * kPoints});
  for (int g = 1; g <= 3; ++g)
    for (int p = 1; p <= kPoints; ++p) {
      a.work_array_area(414).real(g, 2 * p - 1) = d[0];
      a.work_array_area(414).real(g, 2 * p) = d[1];
    }
  testing::allocate_work_array(164, WorkElement::real, {3, kPoints, 4}, 7.0);
}

TEST(BoxAutoCrossFall, NearlyOppositeSidesFallByTheirMeanAndSmallOnesVanish) {
  struct Case {
    const char* what;
    const char* rule;
    double a, b;        // wanted raw differences of the tops (girder line less web)
    double a2, b2;      // of the bottoms
    double want[4];     // columns 1..4 of every point of girder 1
  };
  const Case cases[] = {
      {"sum -0.3 mm: equal magnitudes", "", 0.0200, -0.0203, 0.0101, -0.0100, {0.02015, -0.02015, 0, 0}},
      {"sum 0.1 mm, mean 0.75 mm: none", "", 0.0008, -0.0007, 0, 0, {0, 0, 0, 0}},
      {"sum 1 mm: kept as computed", "", 0.0200, -0.0210, 0, 0, {0.0200, -0.0210, 0, 0}},
      {"same side: kept", "", 0.0200, 0.0200, 0, 0, {0.0200, 0.0200, 0, 0}},
      {"diagonal: bottoms to 0.2 mm", "DIAGONAL", 0.0200, -0.0203, 0.0101, -0.0100,
       {0.02015, -0.02015, 0.01005, -0.01005}},
      {"diagonal: bottom sum 0.3 mm is kept", "DIAGONAL", 0.0200, -0.0203, 0.0103, -0.0100,
       {0.02015, -0.02015, 0.0103, -0.0100}},
      {"diagonal: bottom mean 0.125 mm is none", "DIAGONAL", 0.0200, -0.0203, 0.00015, -0.0001,
       {0.02015, -0.02015, 0, 0}},
      {"diagonal: bottom mean 0.21 mm is a difference", "DIAGONAL", 0.0200, -0.0203, 0.00021, -0.00021,
       {0.02015, -0.02015, 0.00021, -0.00021}},
  };
  // Crossings 0.5 m past point on web 1 and 0.5 m before it on web 2 (the curve of the panel
  // before the point, or the first one extended backwards): the grade moves each web's level
  // there by 0.01 m, so the drops are set to give the wanted differences.
  const double d[2] = {0.5, -0.5};
  for (const Case& c : cases) {
    AreasGuard guard;
    const double top[2] = {c.a + 0.02 * d[0], c.b + 0.02 * d[1]};
    const double bottom[2] = {c.a2 + 0.02 * d[0], c.b2 + 0.02 * d[1]};
    box_girders(top, bottom, d);
    areas().run_control_area.box_step_line_rule = c.rule;
    box_auto_cross_fall();
    WorkArray& t = areas().work_array_area(164);
    for (int p = 1; p <= kPoints; ++p) {
      for (int col = 1; col <= 4; ++col) {
        EXPECT_NEAR(t.real(1, p, col), c.want[col - 1], 1e-12) << c.what << ", point " << p << ", column " << col;
        // A plate girder and a virtual box girder (kind 2) keep their input values.
        EXPECT_EQ(t.real(2, p, col), 7.0) << c.what;
        EXPECT_EQ(t.real(3, p, col), 7.0) << c.what;
      }
    }
  }
}

TEST(BoxAutoCrossFall, DiaphragmDirectionTablesAreLeftToTheirOwnRoutine) {
  AreasGuard guard;
  const double top[2] = {0.03, -0.03}, bottom[2] = {0.0, 0.0}, d[2] = {0.0, 0.0};
  box_girders(top, bottom, d);
  testing::allocate_work_array(165, WorkElement::real, {3, kPoints, 4}, 7.0);
  auto& m = areas().main_girder_model_area;
  m.box_height_offset.resize(3, kPoints, 4);
  m.box_height_offset.fill(0.5);
  box_auto_cross_fall();
  EXPECT_NEAR(areas().work_array_area(164).real(1, 2, 1), 0.03, 1e-12);
  for (int col = 1; col <= 4; ++col) {
    EXPECT_EQ(areas().work_array_area(165).real(1, 2, col), 7.0);
    EXPECT_EQ(m.box_height_offset(1, 2, col), 0.5);
  }
}

}  // namespace
}  // namespace kavo::section
