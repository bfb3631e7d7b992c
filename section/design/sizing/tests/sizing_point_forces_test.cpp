// Interpolation and the governing forces of the two members meeting at a girder point.
#include <gtest/gtest.h>

#include "kavo/section/design/sizing_helpers.hpp"

namespace kavo::section {
namespace {

TEST(MathLerp, InterpolatesAndExtrapolates) {
  EXPECT_DOUBLE_EQ(math_lerp(10, 20, 0), 10);
  EXPECT_DOUBLE_EQ(math_lerp(10, 20, 1), 20);
  EXPECT_DOUBLE_EQ(math_lerp(10, 20, 0.25), 12.5);
  EXPECT_DOUBLE_EQ(math_lerp(10, 20, 1.5), 25);   // no clamping
  EXPECT_DOUBLE_EQ(math_lerp(10, 20, -0.5), 5);
}

// One girder on cross lines 2..5 (first point 2, last point 5) of a 6-line grid. Each member's
// start components carry 100 * case + component, its end components 1000 + that, so a wrong
// side, case or component shows in the value.
class PointForcesTest : public ::testing::Test {
 protected:
  PointForcesTest() {
    forces.resize(1, 6, 4, 12);
    splines.resize(1, 5, 4, 2, 4);
    for (int p = 1; p <= 6; ++p)
      for (int c = 1; c <= 4; ++c)
        for (int k = 1; k <= 12; ++k) forces(1, p, c, k) = (k <= 6 ? 0 : 1000) + 100 * c + k + 10000 * p;
    for (int p = 1; p <= 5; ++p)
      for (int c = 1; c <= 4; ++c)
        for (int q = 1; q <= 2; ++q)
          for (int j = 1; j <= 4; ++j) splines(1, p, c, q, j) = 50000 + 10000 * p + 100 * c + 10 * q + j;
  }
  std::array<double, 6> at(int c, int p) {
    std::array<double, 6> r{-1, -1, -1, -1, -1, -1};
    sec_point_forces_at(r, c, 1, p, 2, 5, 1, 6, forces, splines);
    return r;
  }
  Array4<double> forces;
  Array5<double> splines;
};

TEST_F(PointForcesTest, EndPointsReturnTheirOnlyMemberAndPointsBeforeTheGirderZeros) {
  // Last point 5: the end of member 4, case 3, components 7..12.
  EXPECT_EQ(at(3, 5), (std::array<double, 6>{41307, 41308, 41309, 41310, 41311, 41312}));
  // First point 2: the start of member 2, components 1..6 (the cubics are not used here).
  EXPECT_EQ(at(2, 2), (std::array<double, 6>{20201, 20202, 20203, 20204, 20205, 20206}));
  EXPECT_EQ(at(1, 1), (std::array<double, 6>{}));
}

TEST_F(PointForcesTest, InnerPointTakesTheLargerMagnitudeAndTheAfterSideOnATie) {
  // Inner point 3, case 4. After: components 1..4 of member 3, moments from the cubics' c1.
  // Before: components 7..12 of member 2.
  struct Case {
    int k;           // component 2..6 (1-based)
    double before, after;
    double expected;
  };
  for (const Case& c : {Case{5, -300, 300, 300}, Case{5, -301, 300, -301}, Case{6, 299.5, -300, -300},
                        Case{2, 0, -0.0, -0.0}, Case{3, 7, 6.5, 7}, Case{4, -8, 9, 9}}) {
    SCOPED_TRACE(c.k);
    forces(1, 2, 4, c.k + 6) = c.before;
    if (c.k <= 4) forces(1, 3, 4, c.k) = c.after;
    else splines(1, 3, 4, c.k - 4, 1) = c.after;
    EXPECT_DOUBLE_EQ(at(4, 3)[static_cast<std::size_t>(c.k - 1)], c.expected);
  }
  // The moments after the point come from the cubics, not from the member-force table.
  forces(1, 3, 4, 5) = 1e9;
  splines(1, 3, 4, 1, 1) = 10;
  forces(1, 2, 4, 11) = 5;
  EXPECT_DOUBLE_EQ(at(4, 3)[4], 10);
}

TEST_F(PointForcesTest, AxialForceOfTheEnvelopeCasesFollowsTheirOrderAtThePoint) {
  struct Case {
    int c;
    double case1_after, case2_after, case1_before, case2_before;
    double expected;
  };
  for (const Case& k : {
           // case 1 above case 2 at the point: case 1 takes the larger, case 2 the smaller side
           Case{1, 50, 10, 80, 0, 80}, Case{1, 50, 10, 20, 0, 50}, Case{2, 50, 10, 80, -5, -5},
           Case{2, 50, 10, 80, 30, 10},
           // equal values count as ordered
           Case{1, 10, 10, -40, 0, 10}, Case{2, 10, 10, 0, -40, -40},
           // reversed at the point: case 1 the smaller, case 2 the larger
           Case{1, 5, 30, 80, 0, 5}, Case{1, 5, 30, -80, 0, -80}, Case{2, 5, 30, 0, 90, 90},
           Case{2, 5, 30, 0, -90, 30}}) {
    forces(1, 3, 1, 1) = k.case1_after;
    forces(1, 3, 2, 1) = k.case2_after;
    forces(1, 2, 1, 7) = k.case1_before;
    forces(1, 2, 2, 7) = k.case2_before;
    EXPECT_DOUBLE_EQ(at(k.c, 3)[0], k.expected) << k.c << " " << k.case1_after << " " << k.case2_after;
  }
  // The other cases: the larger magnitude, the after side on a tie.
  forces(1, 3, 3, 1) = -12;
  forces(1, 2, 3, 7) = 12;
  EXPECT_DOUBLE_EQ(at(3, 3)[0], -12);
  forces(1, 2, 3, 7) = 12.5;
  EXPECT_DOUBLE_EQ(at(3, 3)[0], 12.5);
}

}  // namespace
}  // namespace kavo::section
