// Yield stress by grade and thickness, at the thickness steps.
#include <gtest/gtest.h>

#include "kavo/section/design/comp_yield_stress.hpp"

namespace kavo::section {
namespace {

TEST(YieldStressTest, GradesAndThicknessSteps) {
  struct Case {
    const char* grade;
    std::int32_t t;
    double expected;  // -1: untouched
  };
  const Case cases[] = {
      {"SM490YB", 50, 335}, {"SM490YB", 80, 325}, {"SM490YB-H", 80, 355}, {"SM490A", 41, 295},
      {"SM490A", 40, 315},  {"SM490y", 10, 315},  {"sm490y", 10, 355},    {"SS400", 100, 215},
      {"SS400   ", 75, 215}, {"sma400w", 76, 215}, {"SM520C", 76, 325},    {"SMA570W", 41, 430},
      {"SM570-h", 100, 450}, {"SN490B", 10, -1},  {"", 10, -1},          {"S", 10, -1},
      {"Sm490A", 10, -1},
  };
  for (const Case& c : cases) {
    double y = -1.0;
    mat_yield_stress(c.grade, c.t, y);
    EXPECT_DOUBLE_EQ(y, c.expected) << c.grade << " " << c.t;
  }
}

}  // namespace
}  // namespace kavo::section
