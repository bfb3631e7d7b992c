// Plate-geometry tables of the main girders on a two-panel haunched plate girder whose heights,
// levels and plates all vary linearly, so that every table value has a closed form.
#include <gtest/gtest.h>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/nodes_tables.hpp"
#include "girder_inputs_fixture.hpp"

namespace kavo::section {
namespace {

constexpr double eps = 1e-9;

// Girder 1: points 1..3 at stations 0, 10, 20 m; heights 2.0, 2.4, 2.0 m; levels 10.0, 10.2,
// 10.0 m; 0.3 m of deck above the girder. One intermediate stiffener per panel at mid-panel.
// Section 1 runs from point 1 to 5 m into panel 2 (station 15), section 2 from there to point 3.
// Girder 2 is a line of kind 1 (not a main girder) and gets nothing.
struct HaunchedGirder {
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  std::int32_t mode = 0, curve = 0, one = 1, two = 2, three = 3, unit = 0;
  bool upper = true, lower = true;

  HaunchedGirder() {
    testing::allocate_girder_inputs(3, 4);
    m.splice_cross_line.resize(2, 3, 2);
    m.splice_vstiff_no.resize(2, 3, 2);
    m.splice_offset.resize(2, 3, 2);
    for (int g = 1; g <= 2; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = 2;
      m.section_count(g) = 2;
      m.splice_count(g) = 1;
      const double z[3] = {10.0, 10.2, 10.0}, h[3] = {2.0, 2.4, 2.0};
      for (int k = 1; k <= 3; ++k) {
        m.girder_point_station(g, k) = 10.0 * (k - 1);
        m.girder_point_xyz(g, k, 3) = z[k - 1];
        m.girder_height(g, k) = h[k - 1];
        m.girder_other_heights(g, k, 6) = 0.3;
      }
      for (int p = 1; p <= 2; ++p) {
        m.vstiff_count(g, p, 1) = 1;
        m.vstiff_spacing(g, p, 1, 1) = m.vstiff_spacing(g, p, 2, 1) = 5.0;
      }
      m.section_cross_line(g, 1, 1) = 1, m.section_cross_line(g, 1, 2) = 2;
      m.section_cross_line(g, 2, 1) = 2, m.section_cross_line(g, 2, 2) = 3;
      m.section_vstiff_no(g, 2, 1) = 1;  // section 2 starts at the stiffener of panel 2
      m.section_station(g, 1, 1, 1) = 0, m.section_station(g, 1, 1, 2) = 15;
      m.section_station(g, 2, 1, 1) = 15, m.section_station(g, 2, 1, 2) = 20;
      const double plates[2][2][5] = {// upper t, lower t, web t, upper b, lower b at start / end
                                      {{0.020, 0.030, 0.010, 0.40, 0.50}, {0.030, 0.030, 0.010, 0.40, 0.50}},
                                      {{0.040, 0.050, 0.012, 0.45, 0.55}, {0.044, 0.050, 0.012, 0.45, 0.55}}};
      for (int s = 1; s <= 2; ++s)
        for (int end = 1; end <= 2; ++end) {
          const double* v = plates[s - 1][end - 1];
          m.upper_flange_thickness(g, s, end) = v[0];
          m.lower_flange_thickness(g, s, end) = v[1];
          m.web_plate_thickness(g, s, 1, end) = v[2];
          m.upper_flange_width(g, s, end) = v[3];
          m.lower_flange_width(g, s, end) = v[4];
        }
      m.splice_cross_line(g, 1, 1) = 2;
      m.splice_vstiff_no(g, 1, 1) = 1;
    }
    m.limit_value_mark(2) = 1;
  }
  void run() {
    std::int32_t w1 = 0, w2 = 0, u1 = 1001, u2 = 1002, u3 = 1003;
    sect_girder_node_tables(mode, curve, one, two, three, u1, u2, u3, w1, w2, upper, lower);
  }
  // Closed forms along the girder: height, depth of the girder top, flange thicknesses.
  static double height(double x) { return x <= 10 ? 2.0 + 0.04 * x : 2.4 - 0.04 * (x - 10); }
  static double top_depth(double x) { return 0.3 + (x <= 10 ? 0.2 - 0.02 * x : 0.02 * (x - 10)); }
};

TEST(GirderNodeTables, MaximaTopDepthsAndSectionBoundaryHeights) {
  HaunchedGirder f;
  f.run();
  auto& m = f.m;
  EXPECT_NEAR(m.girder_max_level(1), 10.2, eps);
  EXPECT_NEAR(m.girder_max_height(1), 2.4, eps);
  EXPECT_NEAR(m.girder_top_depth(1, 1), 0.5, eps);
  EXPECT_NEAR(m.girder_top_depth(1, 2), 0.3, eps);
  EXPECT_NEAR(m.girder_max_top_depth(1), 0.5, eps);
  // Start of section 1 at point 1, the boundary at station 15, the end of section 2 at point 3.
  EXPECT_NEAR(m.section_web_height(1, 1, 1, 1), 2.0 - 0.020 - 0.030, eps);
  EXPECT_NEAR(m.section_height_above_web(1, 1, 1, 1), 0.5 + 0.020, eps);
  EXPECT_NEAR(m.section_web_height(1, 1, 1, 2), f.height(15) - 0.030 - 0.030, eps);
  EXPECT_NEAR(m.section_height_above_web(1, 1, 1, 2), f.top_depth(15) + 0.030, eps);
  EXPECT_NEAR(m.section_web_height(1, 2, 1, 1), f.height(15) - 0.040 - 0.050, eps);
  EXPECT_NEAR(m.section_height_above_web(1, 2, 1, 1), f.top_depth(15) + 0.040, eps);
  EXPECT_NEAR(m.section_web_height(1, 2, 1, 2), 2.0 - 0.044 - 0.050, eps);
  EXPECT_NEAR(m.section_height_above_web(1, 2, 1, 2), 0.5 + 0.044, eps);
  // A plate girder leaves web 2 of the sections alone; a line of kind 1 gets nothing.
  EXPECT_EQ(m.section_web_height(1, 1, 2, 1), 0.0);
  EXPECT_EQ(m.girder_max_level(2), 0.0);
  EXPECT_EQ(m.section_web_height(2, 1, 1, 1), 0.0);
  EXPECT_EQ(m.stiffener_web_height(2, 2, 1, 1), 0.0);
}

TEST(GirderNodeTables, FlangeThicknessesLeftOutOfTheHeightLeaveTheGirderHeight) {
  HaunchedGirder f;
  f.upper = f.lower = false;
  f.run();
  EXPECT_NEAR(f.m.section_web_height(1, 2, 1, 1), f.height(15), eps);
  EXPECT_NEAR(f.m.section_height_above_web(1, 2, 1, 1), f.top_depth(15), eps);
  EXPECT_NEAR(f.m.stiffener_web_height(1, 2, 1, 1), f.height(5), eps);
}

TEST(GirderNodeTables, StiffenerPositionsFollowTheTaperedPlatesAndTheHaunch) {
  HaunchedGirder f;
  f.run();
  auto& m = f.m;
  // Position (point, k) and its station; section 1 tapers its upper flange 20 -> 30 mm over 15 m.
  struct Case {
    int j, k;
    double x, tu, tl, tw, bu;
  };
  const Case cases[] = {
      {1, 1, 0, 0.020, 0.030, 0.010, 0.40},
      {2, 1, 5, 0.020 + 0.010 / 3, 0.030, 0.010, 0.40},
      {2, 2, 10, 0.020 + 0.020 / 3, 0.030, 0.010, 0.40},
      {3, 1, 15, 0.040, 0.050, 0.012, 0.45},  // on the boundary: the later section's plates
      {3, 2, 20, 0.044, 0.050, 0.012, 0.45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "position " << c.j << "," << c.k);
    EXPECT_NEAR(m.stiffener_distance(1, c.j, c.k, 1), c.x, eps);
    EXPECT_NEAR(m.stiffener_upper_flange_thickness(1, c.j, c.k, 1), c.tu, eps);
    EXPECT_NEAR(m.stiffener_lower_flange_thickness(1, c.j, c.k, 1), c.tl, eps);
    EXPECT_NEAR(m.stiffener_web_thickness(1, c.j, c.k, 1), c.tw, eps);
    EXPECT_NEAR(m.stiffener_upper_flange_width(1, c.j, c.k), c.bu, eps);
    EXPECT_NEAR(m.stiffener_web_height(1, c.j, c.k, 1), f.height(c.x) - c.tu - c.tl, eps);
    EXPECT_NEAR(m.stiffener_height_above_web(1, c.j, c.k, 1), f.top_depth(c.x) + c.tu, eps);
  }
  // Web-top level at the points: the negated level of the web top.
  EXPECT_NEAR(m.girder_point_web_levels(1, 1, 1), -(10.0 - 0.3 - 0.020), eps);
  EXPECT_NEAR(m.girder_point_web_levels(1, 2, 1), -(10.2 - 0.3 - (0.020 + 0.020 / 3)), eps);
}

// Slots 3 and 4 of the section web heights are the sizing's (its check points): a rebuild on a
// table of this bridge's shape keeps them, a table of another shape is renewed at the right one.
TEST(GirderNodeTables, RebuildKeepsTheSizingSlotsOfAWebHeightTableOfTheRightShape) {
  struct Case {
    const char* what;
    long girders, sections;  // extents of the table before the build; 0: not allocated
    bool kept;
  };
  const Case cases[] = {
      {"not allocated", 0, 0, false},
      {"this bridge's shape", 2, 4, true},
      {"another girder count", 3, 4, false},
      {"another section count", 2, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HaunchedGirder f;
    auto& h = f.m.section_web_height;
    if (c.girders > 0) {
      h.resize(c.girders, c.sections, 2, 4);
      h(1, 1, 1, 3) = 1.75, h(1, 2, 1, 4) = 1.85, h(2, 1, 1, 1) = 9.0;
    }
    f.run();
    // girders x (sections + 2) x webs x 4 slots
    ASSERT_EQ(h.extent(1), 2u);
    ASSERT_EQ(h.extent(2), 4u);
    EXPECT_EQ(h.extent(3), 2u);
    EXPECT_EQ(h.extent(4), 4u);
    EXPECT_EQ(h(1, 1, 1, 3), c.kept ? 1.75 : 0.0);
    EXPECT_EQ(h(1, 2, 1, 4), c.kept ? 1.85 : 0.0);
    // The build's own slots are written afresh either way; girder 2 is no main girder.
    EXPECT_NEAR(h(1, 1, 1, 1), 2.0 - 0.020 - 0.030, eps);
    EXPECT_EQ(h(2, 1, 1, 1), c.kept ? 9.0 : 0.0);
  }
}

// A girder that ends before the grid's last cross line: nothing is written at the point after
// its end, the running stiffener distance included.
TEST(GirderNodeTables, NothingIsWrittenBeyondTheGirdersLastPoint) {
  HaunchedGirder f;
  areas().girder_grid_area.cross_line_count = 4;
  f.run();
  auto& m = f.m;
  ASSERT_EQ(m.stiffener_distance.extent(2), 4u);
  EXPECT_NEAR(m.stiffener_distance(1, 3, 2, 1), 20.0, eps);
  for (int k = 1; k <= static_cast<int>(m.stiffener_distance.extent(3)); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(m.stiffener_distance(1, 4, k, 1), 0.0);
    EXPECT_EQ(m.stiffener_web_height(1, 4, k, 1), 0.0);
    EXPECT_EQ(m.stiffener_upper_flange_thickness(1, 4, k, 1), 0.0);
  }
}

// A panel without an intermediate stiffener has one space: its end point is slot 1, and a
// spacing left in the table beyond the panel's spaces counts for nothing.
TEST(GirderNodeTables, APanelWithoutIntermediateStiffenerEndsAtItsFirstSlot) {
  HaunchedGirder f;
  f.m.vstiff_count(1, 1, 1) = 0;
  f.m.vstiff_spacing(1, 1, 1, 1) = 10.0;
  f.m.vstiff_spacing(1, 1, 2, 1) = 3.0;  // left from an earlier stiffener layout
  f.run();
  auto& m = f.m;
  ASSERT_EQ(m.stiffener_distance.extent(3), 2u);
  EXPECT_NEAR(m.stiffener_distance(1, 2, 1, 1), 10.0, eps);
  EXPECT_EQ(m.stiffener_distance(1, 2, 2, 1), 0.0);
  EXPECT_NEAR(m.stiffener_distance(1, 3, 1, 1), 15.0, eps);
  EXPECT_NEAR(m.stiffener_distance(1, 3, 2, 1), 20.0, eps);
  // The panel end point takes the plates and the web height of station 10.
  const double tu = 0.020 + 0.020 / 3;
  EXPECT_NEAR(m.stiffener_upper_flange_thickness(1, 2, 1, 1), tu, eps);
  EXPECT_NEAR(m.stiffener_web_height(1, 2, 1, 1), f.height(10) - tu - 0.030, eps);
  EXPECT_NEAR(m.stiffener_height_above_web(1, 2, 1, 1), f.top_depth(10) + tu, eps);
}

TEST(GirderNodeTables, JointsAtSectionBoundariesCopyTheBoundaryPlates) {
  for (std::int32_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    HaunchedGirder f;
    f.mode = mode;
    f.m.splice_offset(1, 1, 1) = 0.0005;  // half a millimetre counts as on the boundary
    f.run();
    auto& m = f.m;
    EXPECT_EQ(m.joint_sections(1, 1, 1, 1), 1);
    EXPECT_EQ(m.joint_sections(1, 1, 1, 2), 2);
    EXPECT_NEAR(m.joint_web_height(1, 1, 1, 1), f.height(15) - 0.060, eps);
    EXPECT_NEAR(m.joint_web_height(1, 1, 1, 2), f.height(15) - 0.090, eps);
    EXPECT_NEAR(m.joint_height_above_web(1, 1, 1, 2), f.top_depth(15) + 0.040, eps);
    EXPECT_NEAR(m.joint_web_thickness(1, 1, 1, 1), 0.010, eps);
    EXPECT_NEAR(m.joint_web_thickness(1, 1, 1, 2), 0.012, eps);
    EXPECT_NEAR(m.joint_upper_flange_thickness(1, 1, 1), 0.030, eps);
    EXPECT_NEAR(m.joint_upper_flange_thickness(1, 1, 2), 0.040, eps);
    EXPECT_NEAR(m.joint_lower_flange_width(1, 1, 2), 0.55, eps);
  }
}

TEST(GirderNodeTables, JointInsideASectionIsInterpolatedAndItsWebHeightComputed) {
  HaunchedGirder f;
  f.mode = 1;
  f.m.splice_offset(1, 1, 1) = 1.0;  // station 16: a fifth into section 2
  f.run();
  auto& m = f.m;
  EXPECT_EQ(m.joint_sections(1, 1, 1, 1), 2);
  EXPECT_EQ(m.joint_sections(1, 1, 1, 2), 2);
  const double tu = 0.040 + 0.004 * 0.2;
  for (int side = 1; side <= 2; ++side) {
    EXPECT_NEAR(m.joint_upper_flange_thickness(1, 1, side), tu, eps);
    EXPECT_NEAR(m.joint_web_height(1, 1, 1, side), f.height(16) - tu - 0.050, eps);
    EXPECT_NEAR(m.joint_height_above_web(1, 1, 1, side), f.top_depth(16) + tu, eps);
  }
  // After the design the plates of section 2 change: the post pass picks them up.
  m.upper_flange_thickness(1, 2, 1) = m.upper_flange_thickness(1, 2, 2) = 0.050;
  std::int32_t mode = 1, curve = 0, all = 0, one = 1, two = 2, three = 3;
  bool upper = true, lower = true;
  sect_girder_node_tables_post(mode, curve, all, all, one, two, three, upper, lower);
  EXPECT_NEAR(m.joint_upper_flange_thickness(1, 1, 1), 0.050, eps);
  EXPECT_NEAR(m.joint_web_height(1, 1, 1, 2), f.height(16) - 0.100, eps);
}

// A one-panel box girder with one section: each web has its own line level, station and height
// correction; the web levels at the points are the negated levels of the web edges.
TEST(GirderNodeTables, BoxGirderWebsTakeTheirOwnLevelsAndHeightCorrections) {
  AreasGuard guard;
  auto& m = areas().main_girder_model_area;
  areas().girder_grid_area.cross_line_count = 2;
  m.first_cross_line.resize(1), m.first_cross_line(1) = 1;
  m.panel_count.resize(1), m.panel_count(1) = 1;
  m.limit_value_mark.resize(1);
  m.girder_section_code.resize(1), m.girder_section_code(1) = 2;
  m.section_count.resize(1), m.section_count(1) = 1;
  m.girder_point_station.resize(1, 2), m.girder_point_station(1, 2) = 10.0;
  m.web_point_station.resize(1, 2, 4);
  m.web_point_station(1, 2, 1) = 10.0, m.web_point_station(1, 2, 2) = 10.2;
  m.girder_point_xyz.resize(1, 2, 3);
  m.box_web_point_xyz.resize(1, 2, 3, 2);
  m.girder_height.resize(1, 2);
  m.girder_other_heights.resize(1, 2, 6);
  m.box_web_other_heights.resize(1, 2, 6, 2);
  m.box_height_offset.resize(1, 2, 4);
  const double web1_z[2] = {5.0, 5.1}, web2_z[2] = {4.9, 5.0};
  for (int k = 1; k <= 2; ++k) {
    m.girder_point_xyz(1, k, 3) = 5.0;
    m.box_web_point_xyz(1, k, 3, 1) = web1_z[k - 1];
    m.box_web_point_xyz(1, k, 3, 2) = web2_z[k - 1];
    m.girder_height(1, k) = 2.0;
    m.girder_other_heights(1, k, 6) = 0.3;
    m.box_web_other_heights(1, k, 6, 1) = m.box_web_other_heights(1, k, 6, 2) = 0.25;
    m.box_height_offset(1, k, 3) = 0.1;   // web 1 is 0.1 m deeper than the girder height
    m.box_height_offset(1, k, 2) = 0.05;  // web 2 starts 0.05 m lower
  }
  m.vstiff_count.resize(1, 1, 2);
  m.vstiff_spacing.resize(1, 1, 1, 2);
  m.vstiff_spacing(1, 1, 1, 1) = 10.0, m.vstiff_spacing(1, 1, 1, 2) = 10.2;
  m.section_cross_line.resize(1, 3, 2);
  m.section_cross_line(1, 1, 1) = 1, m.section_cross_line(1, 1, 2) = 2;
  m.section_vstiff_no.resize(1, 3, 2);
  m.section_offset.resize(1, 3, 2);
  m.web_plate_thickness.resize(1, 3, 2, 2);
  for (auto* t : {&m.upper_flange_width, &m.lower_flange_width, &m.upper_flange_thickness, &m.lower_flange_thickness})
    t->resize(1, 3, 2);
  for (int end = 1; end <= 2; ++end) {
    m.upper_flange_thickness(1, 1, end) = 0.020, m.lower_flange_thickness(1, 1, end) = 0.030;
    m.upper_flange_width(1, 1, end) = 2.2, m.lower_flange_width(1, 1, end) = 1.8;
    m.web_plate_thickness(1, 1, 1, end) = 0.009, m.web_plate_thickness(1, 1, 2, end) = 0.011;
  }
  std::int32_t mode = 0, curve = 0, one = 1, two = 2, three = 3, unit = 0, w1 = 0, w2 = 0;
  bool upper = true, lower = true;
  sect_girder_node_tables(mode, curve, one, two, three, unit, unit, unit, w1, w2, upper, lower);

  EXPECT_NEAR(m.box_web_max_level(1, 1), 5.1, eps);
  EXPECT_NEAR(m.box_web_max_level(1, 2), 5.0, eps);
  EXPECT_NEAR(m.box_web_top_depth(1, 1, 1), 0.35, eps);
  EXPECT_NEAR(m.box_web_top_depth(1, 2, 2), 0.25, eps);
  // web height = girder height + correction - flanges; depth of the web top = web top depth + tu
  EXPECT_NEAR(m.section_web_height(1, 1, 1, 1), 2.1 - 0.05, eps);
  EXPECT_NEAR(m.section_web_height(1, 1, 2, 1), 1.95 - 0.05, eps);
  EXPECT_NEAR(m.section_height_above_web(1, 1, 1, 1), 0.37, eps);
  EXPECT_NEAR(m.section_web_height(1, 1, 1, 2), 2.05, eps);
  EXPECT_NEAR(m.section_height_above_web(1, 1, 2, 2), 0.27, eps);
  EXPECT_NEAR(m.stiffener_web_height(1, 2, 1, 2), 1.90, eps);
  EXPECT_NEAR(m.stiffener_web_thickness(1, 2, 1, 2), 0.011, eps);
  EXPECT_NEAR(m.stiffener_distance(1, 2, 1, 2), 10.2, eps);
  EXPECT_NEAR(m.stiffener_upper_flange_width(1, 2, 1), 2.2, eps);
  // Web levels: web-1 top at point 2 lies 0.27 m below 5.1, its bottom 2.05 m further down.
  const double levels_2[5] = {-(5.1 - 0.27), -(5.0 - 0.27), -(5.1 - 0.27 - 2.05), -(5.0 - 0.27 - 1.90),
                              -(5.0 - 0.3 - 0.02)};
  const double levels_1[5] = {-(5.1 - 0.37), -(5.0 - 0.37), -(5.1 - 0.37 - 2.05), -(5.0 - 0.37 - 1.90),
                              -(5.0 - 0.3 - 0.02)};
  for (int c = 1; c <= 5; ++c) {
    EXPECT_NEAR(m.girder_point_web_levels(1, 2, c), levels_2[c - 1], eps) << c;
    EXPECT_NEAR(m.girder_point_web_levels(1, 1, c), levels_1[c - 1], eps) << c;
  }
}

}  // namespace
}  // namespace kavo::section
