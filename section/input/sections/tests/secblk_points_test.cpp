// Virtual points (329), flange fixed-point distances (327) and radii of curvature (328).
#include <cmath>

#include "secblk_fixture.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::SecblkTest;

class VirtualPoints : public SecblkTest {};

TEST_F(VirtualPoints, ModeOneMarksRangesAndReportsRowsItCannotUse) {
  model(2, 5);
  load("[SEC_IMAGINATION_POINT] 329\n"
       "G2 G1 C2 C2 YES\n"
       "G2 G2 C4 C3\n"
       "G1 G1 C4 C4 no\n"
       "G1 G1 C5 C5 上横リブあり\n"
       "G1 G1 C9 C2 NO\n"
       "G1\n"
       "[END]\n");
  zoz_read_sec_imagination_point(1, errors);
  EXPECT_EQ(m.panel_point_kind(1, 2, 1), 3);
  EXPECT_EQ(m.panel_point_kind(2, 2, 2), 3);
  EXPECT_EQ(m.panel_point_kind(2, 3, 1), 2);  // four names: a "NO" row
  EXPECT_EQ(m.panel_point_kind(2, 4, 2), 2);
  EXPECT_EQ(m.panel_point_kind(1, 4, 1), 3);  // only "NO" in capitals gives 2
  EXPECT_EQ(m.panel_point_kind(1, 5, 1), 0);  // rib rows belong to mode 2
  EXPECT_EQ(m.panel_point_kind(1, 1, 1), 0);
  EXPECT_EQ(errors, 3);
  EXPECT_THAT(listing(), ElementsAre("329.[SEC_IMAGINATION_POINT] 仮想点の指定 横桁名入力エラー:  　C9 は存在しない！",
                                     " ", " Unknown input in 329.[SEC_IMAGINATION_POINT] 仮想点の指定",
                                     "    G1 G1 C9 C2 NO", " ",
                                     " Unknown input in 329.[SEC_IMAGINATION_POINT] 仮想点の指定", "    G1"));
}

TEST_F(VirtualPoints, ModeTwoSetsRibClassesOfBoxGirderPoints) {
  model(2, 5);
  box(1);
  virtual_point(1, 2, 3);  // a virtual point with a vertical stiffener
  virtual_point(1, 3, 2);  // without
  load("[sec_imagination_point]\n"
       "G1 G1 C4 C4 上横リブあり\n"
       "G1 G1 C1 C1 横リブダイヤなし\n"
       "G2 G2 C2 C2 中間ダイヤあり\n"
       "G1 G1 C5 C5 下横リブありXYZ\n"
       "G1 G1 C2 C2 YES\n"
       "G1 G1 C3 C3 何もなし\n"
       "[END]\n");
  zoz_read_sec_imagination_point(2, errors);
  EXPECT_EQ(errors, 0);
  ASSERT_EQ(m.box_rib_class.extent(1), 2u);
  EXPECT_EQ(m.box_rib_class(1, 1), -1);  // 0 from the marks, then the row
  EXPECT_EQ(m.box_rib_class(1, 2), 1);   // marks 3 and 3 without a row
  EXPECT_EQ(m.box_rib_class(1, 3), -1);  // marks 2
  EXPECT_EQ(m.box_rib_class(1, 4), 2);
  EXPECT_EQ(m.panel_point_kind(1, 4, 1), 3);
  EXPECT_EQ(m.box_rib_class(1, 5), 3);  // text after the rib word is ignored
  EXPECT_EQ(m.box_rib_class(2, 1), -1);  // not a box girder
  EXPECT_EQ(m.box_rib_class(2, 2), 0);   // named by a row
  EXPECT_EQ(m.panel_point_kind(2, 2, 1), 0);
}

TEST_F(VirtualPoints, WithoutTheBlockModeTwoLeavesTheClassesFromTheMarks) {
  model(1, 3);
  box(1);
  load("[SEC_CONTROL]\n[END]\n");
  zoz_read_sec_imagination_point(1, errors);
  zoz_read_sec_imagination_point(2, errors);
  EXPECT_EQ(m.box_rib_class(1, 1), 0);
  EXPECT_EQ(m.box_rib_class(1, 3), 0);
  // A second run on a larger grid sees a table of its own extents.
  model(1, 4);
  box(1);
  zoz_read_sec_imagination_point(2, errors);
  EXPECT_EQ(m.box_rib_class.extent(2), 4u);
  EXPECT_EQ(errors, 0);
}

class FixedDistances : public SecblkTest {
 protected:
  double fd(int g, int p, int side, int e) { return m.flange_fixed_distance(g, p, side, e); }
};

TEST_F(FixedDistances, AutomaticDistancesSpanVirtualPoints) {
  model(1, 5);
  virtual_point(1, 3);
  load("[SEC_CONTROL]\n[END]\n");
  zoz_read_sec_fixed_distance(errors);
  const double expected[] = {6, 12, 12, 6, 6};
  for (int p = 1; p <= 5; ++p)
    for (int e = 1; e <= 4; ++e) {
      EXPECT_DOUBLE_EQ(fd(1, p, 1, e), expected[p - 1]) << p;
      EXPECT_DOUBLE_EQ(fd(1, p, 2, e), expected[p - 1]) << p;
    }
}

TEST_F(FixedDistances, BoxGirdersTakeTheStationsOfEachWeb) {
  model(1, 3);
  box(1);
  for (int k = 1; k <= 3; ++k) m.web_point_station(1, k, 2) = (k - 1) * 6.5;
  load("[SEC_CONTROL]\n[END]\n");
  zoz_read_sec_fixed_distance(errors);
  EXPECT_DOUBLE_EQ(fd(1, 2, 1, 1), 6.0);
  EXPECT_DOUBLE_EQ(fd(1, 2, 2, 1), 6.5);
}

TEST_F(FixedDistances, AFactorSwitchesTheBlockOnAndScalesEachEntryOnce) {
  model(1, 5);
  rc.automatic_fixed_distance = 1;
  load("[SEC_FIXED_DISTANCE] 327\n"
       "自動計算\n"
       "G1 G1 C1 C2 I 0.5\n"
       "G1 G1 C1 C1 I 0.5\n"
       "G1 G1 C2 C2 I -2\n"
       "G1 G1 C3 C3 両 8 5\n"
       "G1 G1 C4 C4 右 0 0 7 9\n"
       "G1 G1 C4 C4 左 7 6 5\n"
       "G1 G1 C4 C4\n"
       "[END]\n");
  zoz_read_sec_fixed_distance(errors);
  EXPECT_EQ(rc.automatic_fixed_distance, 0);
  for (int e = 1; e <= 4; ++e) EXPECT_DOUBLE_EQ(fd(1, 1, 1, e), 3.0) << e;  // halved once
  EXPECT_DOUBLE_EQ(fd(1, 1, 2, 1), 6.0);                                     // other side untouched
  EXPECT_DOUBLE_EQ(fd(1, 2, 1, 1), 6.0);                                     // -2: no change
  for (int side = 1; side <= 2; ++side) {
    EXPECT_DOUBLE_EQ(fd(1, 3, side, 1), 8.0);
    EXPECT_DOUBLE_EQ(fd(1, 3, side, 3), 8.0);
    EXPECT_DOUBLE_EQ(fd(1, 3, side, 2), 5.0);
    EXPECT_DOUBLE_EQ(fd(1, 3, side, 4), 5.0);
  }
  EXPECT_DOUBLE_EQ(fd(1, 4, 2, 1), 0.0);  // factor 0 on a girder that is not a box girder
  EXPECT_DOUBLE_EQ(fd(1, 4, 2, 3), 7.0);
  EXPECT_DOUBLE_EQ(fd(1, 4, 2, 4), 9.0);
  EXPECT_DOUBLE_EQ(fd(1, 4, 1, 1), 7.0);  // three values read as two
  EXPECT_DOUBLE_EQ(fd(1, 4, 1, 4), 6.0);
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), ElementsAre(" ", " Unknown input in 327.[SEC_FIXED_DISTANCE] FLG固定点距離の入力或は出力",
                                     "    G1 G1 C4 C4"));
}

TEST_F(FixedDistances, AutomaticSettingIgnoresABlockOfAbsoluteValues) {
  model(1, 3);
  rc.automatic_fixed_distance = 1;
  load("[SEC_FIXED_DISTANCE]\nG1 G1 C1 C1 I 8\nG9 G1 C1 C1 I 8\n[END]\n");
  zoz_read_sec_fixed_distance(errors);
  EXPECT_EQ(rc.automatic_fixed_distance, 1);
  EXPECT_DOUBLE_EQ(fd(1, 1, 1, 1), 6.0);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());
}

TEST_F(FixedDistances, SectionOnlyRunsTakeTheControlDistances) {
  model(1, 2);
  rc.analysis_mode = -12;
  rc.fixed_distance_upper_m = 7.0;
  rc.fixed_distance_lower_m = 4.0;
  load("[SEC_FIXED_DISTANCE]\nG1 G1 C1 C1 I 0.5\n[END]\n");
  zoz_read_sec_fixed_distance(errors);
  for (int p = 1; p <= 2; ++p)
    for (int side = 1; side <= 2; ++side) {
      EXPECT_DOUBLE_EQ(fd(1, p, side, 1), 7.0);
      EXPECT_DOUBLE_EQ(fd(1, p, side, 3), 7.0);
      EXPECT_DOUBLE_EQ(fd(1, p, side, 2), 4.0);
      EXPECT_DOUBLE_EQ(fd(1, p, side, 4), 4.0);
    }
}

class Radii : public SecblkTest {
 protected:
  // Points of girder g on a circle of radius r about the origin, `step` m of arc apart.
  void circle(int g, int nl, double r, double step) {
    for (int k = 1; k <= nl; ++k) {
      const double a = (k - 1) * step / r;
      m.girder_point_xyz(g, k, 1) = r * std::sin(a);
      m.girder_point_xyz(g, k, 2) = r - r * std::cos(a);
      m.girder_point_station(g, k) = (k - 1) * step;
    }
  }
};

TEST_F(Radii, PointsOnACircleGiveItsRadiusAndCollinearPointsZero) {
  model(2, 6);
  circle(1, 6, 300.0, 10.0);
  load("[SEC_CONTROL]\n[END]\n");
  zoz_read_sec_radius(errors);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(std::fabs(m.point_radius(1, k)), 300.0, 1e-6) << k;
    EXPECT_EQ(m.point_radius(1, k) > 0, m.point_radius(1, 1) > 0);  // one sign along the curve
    EXPECT_EQ(m.point_radius(2, k), 0.0);
  }
  EXPECT_EQ(m.curved_girder_flag(1), 1);
  EXPECT_EQ(m.curved_girder_flag(2), 0);
}

TEST_F(Radii, RadiiWithASpreadUnderTwentyAreRoundedToTenMetres) {
  model(1, 7);
  // Two arcs of 304 m and 306 m: every computed radius lies between them.
  circle(1, 7, 304.0, 10.0);
  for (int k = 5; k <= 7; ++k) {
    const double a0 = 3 * 10.0 / 304.0, a = a0 + (k - 4) * 10.0 / 306.0;
    m.girder_point_xyz(1, k, 1) = 304.0 * std::sin(a0) + 306.0 * (std::sin(a) - std::sin(a0));
    m.girder_point_xyz(1, k, 2) = 304.0 - 304.0 * std::cos(a0) + 306.0 * (std::cos(a0) - std::cos(a));
  }
  load("[SEC_CONTROL]\n[END]\n");
  zoz_read_sec_radius(errors);
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(m.point_radius(1, k) == 300.0 || m.point_radius(1, k) == 310.0) << k;
  EXPECT_EQ(m.point_radius(1, 1), 300.0);  // 304 rounds down
  EXPECT_EQ(m.point_radius(1, 7), 310.0);  // 306 rounds up
}

TEST_F(Radii, BlockRowsApplyUnlessTheSettingIsAutomatic) {
  model(1, 4);
  circle(1, 4, 300.0, 10.0);
  rc.automatic_radius = 0;
  load("[SEC_RADIUS] 328\n自動計算\nG1 G1 C3 C2 -1\nG1 G1 C9 C1 5\n[END]\n");
  zoz_read_sec_radius(errors);
  EXPECT_EQ(m.point_radius(1, 2), -1.0);
  EXPECT_EQ(m.point_radius(1, 3), -1.0);
  EXPECT_NEAR(std::fabs(m.point_radius(1, 1)), 300.0, 1e-6);
  EXPECT_EQ(errors, 2);
  EXPECT_THAT(listing(), ElementsAre("328.[SEC_RADIUS]  曲率半径の入力或は出力 横桁名入力エラー:  　C9 は存在しない！", " ",
                                     " Unknown input in 328.[SEC_RADIUS] 曲率半径の入力或は出力", "    G1 G1 C9 C1 5"));

  rc.automatic_radius = 1;
  errors = 0;
  zoz_read_sec_radius(errors);
  EXPECT_NEAR(std::fabs(m.point_radius(1, 2)), 300.0, 1e-6);
  EXPECT_EQ(errors, 0);
}

TEST_F(Radii, ConstantRadiusAndIgnoredCurvature) {
  model(2, 3);
  circle(1, 3, 300.0, 10.0);
  m.first_cross_line(2) = 2;
  m.panel_count(2) = 1;
  rc.radius_m = 500.0;
  load("[SEC_CONTROL]\n[END]\n");
  zoz_read_sec_radius(errors);
  EXPECT_EQ(m.point_radius(2, 1), 500.0);  // also points of no girder
  EXPECT_EQ(m.curved_girder_flag(1), 1);
  EXPECT_EQ(m.curved_girder_flag(2), 1);
  rc.automatic_radius = 2;
  zoz_read_sec_radius(errors);
  EXPECT_EQ(m.point_radius(1, 2), 0.0);
  EXPECT_EQ(m.curved_girder_flag(1), 0);
}

}  // namespace
}  // namespace kavo::section
