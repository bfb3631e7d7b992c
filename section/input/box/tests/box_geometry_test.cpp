// Girder stations of transverse lines and the rib layout at a station.
#include <gtest/gtest.h>

#include <initializer_list>

#include "kavo/section/areas.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/box_geometry.hpp"
#include "box_girder_fixture.hpp"
#include "comp_fixture.hpp"

namespace kavo::section {
namespace {

namespace bt = box_table;

using testing::allocate;
using testing::wa;

// One box girder along x over four points 10 m apart (stations 0, 10, 20, 30); web lines at
// y = +1 and -1 with the same stations.
class GeometryTest : public ::testing::Test {
 protected:
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  void SetUp() override { testing::straight_box_girder({.box_code = false}); }
};

TEST_F(GeometryTest, StationOfATransverseLine) {
  std::int32_t g = 1, p = 2;
  double station = -1.0, l1 = 14.0, l2 = 14.0;
  girder_station_at(g, p, station, l1, l2);
  EXPECT_DOUBLE_EQ(station, 14.0);  // square line, parallel to the y axis
  l1 = 13.0;
  l2 = 15.0;
  girder_station_at(g, p, station, l1, l2);
  EXPECT_DOUBLE_EQ(station, 14.0);  // skew line through the middle
  p = 4;
  girder_station_at(g, p, station, l1, l2);
  EXPECT_DOUBLE_EQ(station, 30.0);  // the last point
  p = 1;
  l1 = -1.0;
  girder_station_at(g, p, station, l1, l2);
  EXPECT_DOUBLE_EQ(station, 0.0);  // no line
  areas().run_control_area.analysis_mode = -13;
  l1 = 5.0;
  girder_station_at(g, p, station, l1, l2);
  EXPECT_DOUBLE_EQ(station, 0.0);
}

// Upper flange: change 1 at point 2 (3 ribs | 3 ribs), change 2 at rib 1 of panel 3, 4 m past
// point 3 (3 ribs | 4 ribs).
class RibLayoutTest : public GeometryTest {
 protected:
  std::array<double, 2> factors{};
  std::int32_t g = 1, count1 = -1, count2 = -1, side = 0, given = 1;
  std::vector<double> s1, s2;
  double w1 = 2400.0, w2 = 1800.0;
  void SetUp() override {
    GeometryTest::SetUp();
    using E = WorkElement;
    allocate(bt::web_spacing, E::real, {1, 4, 2});
    allocate(bt::cross_rib_position, E::real, {1, 4, 3, 2, 3});
    allocate(bt::rib_change_count, E::integer, {1, 2});
    allocate(bt::panel_rib_code, E::integer, {1, 4, 2});
    allocate(bt::rib_change_cross_line, E::integer, {1, 5, 2});
    allocate(bt::rib_change_cross_rib, E::integer, {1, 5, 2});
    allocate(bt::rib_layout_count, E::integer, {1, 5, 2, 2});
    allocate(bt::rib_layout_spacing, E::real, {1, 5, 6, 2, 2});
    wa(bt::rib_change_count).integer(1, 1) = 2;
    const int codes[4] = {11, 12, -2, 22};
    for (int k = 1; k <= 4; ++k) wa(bt::panel_rib_code).integer(1, k, 1) = codes[k - 1];
    wa(bt::rib_change_cross_line).integer(1, 1, 1) = 2;
    wa(bt::rib_change_cross_line).integer(1, 2, 1) = 3;
    wa(bt::rib_change_cross_rib).integer(1, 2, 1) = 1;
    wa(bt::cross_rib_position).real(1, 3, 1, 1, 3) = 4.0;
    auto layout = [](int k, int s, std::vector<double> v) {
      wa(bt::rib_layout_count).integer(1, k, 1, s) = static_cast<int>(v.size()) - 1;
      for (std::size_t i = 0; i < v.size(); ++i) wa(bt::rib_layout_spacing).real(1, k, static_cast<long>(i + 1), 1, s) = v[i];
    };
    layout(1, 1, {500, 500, 500, 500});
    layout(1, 2, {400, 400, 400, 800});
    layout(2, 1, {600, 600, 600, 200});
    layout(2, 2, {300, 300, 300, 300, 800});
    for (int k = 1; k <= 4; ++k) wa(bt::web_spacing).real(1, k, 1) = 2000.0 + 100.0 * k;
  }
  void at(std::int32_t p, double s, std::int32_t mode) {
    girder_rib_layout_at(factors, g, p, s, w1, w2, count1, s1, count2, s2, mode, side, given);
  }
};

TEST_F(RibLayoutTest, BeforeTheFirstChangeTheLayoutScalesWithTheWidth) {
  at(1, 5.0, 0);
  ASSERT_EQ(count1, 3);
  EXPECT_EQ(s1, (std::vector<double>{600, 600, 600, 600, 0, 0}));
  EXPECT_DOUBLE_EQ(factors[0], 0.0);
  // The lower flange has no changes: no ribs, the whole width.
  EXPECT_EQ(count2, 0);
  EXPECT_DOUBLE_EQ(s2[0], 1800.0);
}

TEST_F(RibLayoutTest, OnAChangeTheModeChoosesTheSide) {
  at(2, 0.0, -1);  // equal counts: mode -1 takes side 2, interpolated from change 1 (t = 0)
  EXPECT_EQ(count1, 3);
  EXPECT_DOUBLE_EQ(s1[0], 400.0);
  EXPECT_DOUBLE_EQ(s1[3], 2400.0 - 1200.0);
  at(2, 0.0, 0);  // mode 0: side 1, the first layout scaled
  EXPECT_DOUBLE_EQ(s1[0], 600.0);
  at(3, 4.0, 0);  // fewer ribs: side 1 of change 2, reached at t = 1
  EXPECT_EQ(count1, 3);
  EXPECT_DOUBLE_EQ(s1[1], 600.0);
  EXPECT_DOUBLE_EQ(factors[0], 1.0);
  at(3, 4.0, -1);  // more ribs: after the last change, scaled
  EXPECT_EQ(count1, 4);
  EXPECT_DOUBLE_EQ(s1[0], 300.0 * 2400.0 / 2000.0);
  EXPECT_DOUBLE_EQ(s1[4], 2400.0 - 4 * 360.0);
  at(3, 4.0, 2);
  EXPECT_EQ(count1, 4);
}

TEST_F(RibLayoutTest, BetweenChangesTheSpacingsFollowTheStation) {
  at(2, 7.0, 0);  // station 17 between 10 and 24: t = 0.5
  EXPECT_DOUBLE_EQ(factors[0], 0.5);
  EXPECT_DOUBLE_EQ(s1[0], 500.0);
  EXPECT_DOUBLE_EQ(s1[3], 2400.0 - 1500.0);
  at(1, 10.0, -1);  // the end of panel 1 is point 2 with distance 0
  EXPECT_DOUBLE_EQ(s1[0], 400.0);
  given = 0;
  at(3, 2.0, 0);  // widths from the web spacings: 2300 + 0.2 (2400 - 2300)
  EXPECT_DOUBLE_EQ(w1, 2320.0);
  EXPECT_DOUBLE_EQ(factors[0], 12.0 / 14.0);
}

}  // namespace
}  // namespace kavo::section

namespace kavo::section {
namespace {

// Section C1-C4 of the girder of RibLayoutTest, upper flange ribs 300 x 20 mm: 3 ribs up to
// change 1 at C2 (3 | 3), 3 up to change 2 at rib 1 of panel C3 (4 m past C3), then 4.
TEST_F(RibLayoutTest, RibVolumeOfASection) {
  m.section_cross_line.resize(1, 1, 2);
  m.section_station.resize(1, 1, 2, 2);
  m.section_cross_line(1, 1, 1) = 1;
  m.section_cross_line(1, 1, 2) = 4;
  m.section_station(1, 1, 1, 1) = m.section_station(1, 1, 2, 1) = 0.0;
  m.section_station(1, 1, 1, 2) = m.section_station(1, 1, 2, 2) = 30.0;
  allocate(bt::long_rib_size, WorkElement::real, {1, 1, 2, 4});
  wa(bt::long_rib_size).real(1, 1, 1, 1) = 300.0;
  wa(bt::long_rib_size).real(1, 1, 1, 3) = 20.0;
  allocate(bt::cross_rib_count, WorkElement::integer, {1, 4, 2});
  wa(bt::cross_rib_count).integer(1, 3, 1) = 1;
  std::int32_t s = 1, f = 1;
  double v = -1.0;
  grid_weight_per_member("WEIGHT", v, g, s, f);
  const double area = 0.3 * 0.02;
  EXPECT_NEAR(v, area * (3 * 24.0 + 4 * 6.0), 1e-12);
  grid_weight_per_member("LOAD", v, g, s, f);
  EXPECT_DOUBLE_EQ(v, 0.0);
}

}  // namespace
}  // namespace kavo::section
