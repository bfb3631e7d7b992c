// Effective flange widths of a box girder between its points, and at its last point.
#include <gtest/gtest.h>

#include <map>

#include "section_calc_internal.hpp"

namespace kavo::section {
namespace {

using stress_detail::box_effective_width_at;
using stress_detail::box_last_point_effective_width;
using stress_detail::EffectiveWidthLine;

// Points 1..4 at stations 0, 10, 20, 30 m; widths w1 = 1.0, 1.2, 1.4, 1.6 m and w2 = 1.8 m
// everywhere unless a case changes them; no change positions unless a case gives them.
struct Line {
  std::map<int, double> w1{{1, 1.0}, {2, 1.2}, {3, 1.4}, {4, 1.6}}, w2{{1, 1.8}, {2, 1.8}, {3, 1.8}, {4, 1.8}}, c;
  EffectiveWidthLine view() const {
    EffectiveWidthLine l;
    l.station = [](int q) { return 10.0 * (q - 1); };
    l.width = [this](int q, int i) { return (i == 1 ? w1 : w2).at(q); };
    l.change = [this](int q) { return c.count(q) ? c.at(q) : 0.0; };
    l.first = 1;
    l.last = 4;
    return l;
  }
};

TEST(BoxEffectiveWidth, RampsBetweenAnchors) {
  struct Case {
    const char* what;
    std::map<int, double> change;
    int p;
    double d, width;
  };
  const Case cases[] = {
      {"no change positions: w1 to w1", {}, 2, 2.5, 1.25},
      {"at a point itself", {}, 2, 0.0, 1.2},
      // c = 2 m at point 2: its anchor (12 m, 1.8) is reached from the anchor of point 1.
      {"before a positive change: ramp from the previous anchor", {{2, 2.0}}, 2, 1.0, 1.0 + 0.8 * 11.0 / 12.0},
      {"exactly at the positive change", {{2, 2.0}}, 2, 2.0, 1.8},
      {"after it: towards the next point", {{2, 2.0}}, 2, 6.0, 1.8 + (1.4 - 1.8) * 4.0 / 8.0},
      // c = 10 m puts point 2's anchor onto point 3 (anchor 1.4 there too): at that station the
      // position still lies on the ramp into point 2's anchor, not on the empty one after it.
      {"a positive change reaching the next point", {{2, 10.0}}, 2, 10.0, 1.8},
      {"a positive change at the first point keeps w2", {{1, 2.0}}, 1, 1.0, 1.8},
      // c = -2 m at point 3: its anchor lies at 18 m; past it the ramp runs on to point 4.
      {"before a negative change ahead", {{3, -2.0}}, 2, 4.0, 1.2 + (1.8 - 1.2) * 4.0 / 8.0},
      {"past a negative change ahead", {{3, -2.0}}, 2, 9.0, 1.8 + (1.6 - 1.8) * 1.0 / 12.0},
      {"a negative change at the last point keeps its w2", {{4, -2.0}}, 3, 9.0, 1.8},
      // Point 3 places its anchor (w2 = 1.8) 10 m back, onto point 2's: a ramp of no length.
      {"a ramp of no length gives its later anchor", {{3, -10.0}}, 2, 0.0, 1.8},
  };
  for (const Case& k : cases) {
    Line line;
    line.c = k.change;
    EXPECT_NEAR(box_effective_width_at(line.view(), k.p, k.d), k.width, 1e-12) << k.what;
  }
}

TEST(BoxEffectiveWidth, LastPointFallsBackForEitherFlange) {
  struct Case {
    double w1_last, w2_last, w1_before, w2_before, width;
  };
  for (const Case& k : {Case{1.6, 1.8, 1.4, 1.8, 1.6}, Case{0.0, 1.7, 1.4, 1.8, 1.7}, Case{0.0, 0.0, 1.4, 1.8, 1.4},
                        Case{0.0, 0.0, 0.0, 1.5, 1.5}}) {
    Line line;
    line.w1[4] = k.w1_last;
    line.w2[4] = k.w2_last;
    line.w1[3] = k.w1_before;
    line.w2[3] = k.w2_before;
    EXPECT_DOUBLE_EQ(box_last_point_effective_width(line.view()), k.width);
  }
  // A line of one point has no point before its last: both widths 0 give 0, nothing is read
  // before the first point.
  Line one;
  one.w1 = {{1, 0.0}};
  one.w2 = {{1, 0.0}};
  EffectiveWidthLine l = one.view();
  l.last = 1;
  EXPECT_DOUBLE_EQ(box_last_point_effective_width(l), 0.0);
}

}  // namespace
}  // namespace kavo::section
