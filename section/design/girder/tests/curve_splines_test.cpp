// Akima coefficients, girder-line curves and their evaluation, deck-line and moment curves.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/curve_splines.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section {
namespace {

TEST(AkimaCoefficients, ParabolaIsReproducedAndStraightDataStaysStraight) {
  // Akima's end extrapolation makes a parabola exact: slopes 2x, C = 1, D = 0.
  const double x[5] = {0, 1, 2, 3, 4}, y[5] = {0, 1, 4, 9, 16};
  double A[4], B[4], C[4], D[4];
  akima_coefficients(x, y, 5, A, B, C, D);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(A[i], y[i], 1e-12);
    EXPECT_NEAR(B[i], 2 * x[i], 1e-12);
    EXPECT_NEAR(C[i], 1.0, 1e-12);
    EXPECT_NEAR(D[i], 0.0, 1e-12);
  }
  const double xs[4] = {0, 1, 3, 4}, ys[4] = {1, 3, 7, 9};
  akima_coefficients(xs, ys, 4, A, B, C, D);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(B[i], 2.0, 1e-12);
    EXPECT_NEAR(C[i], 0.0, 1e-12);
    EXPECT_NEAR(D[i], 0.0, 1e-12);
  }
}

TEST(AkimaCoefficients, FlatThenRampUsesTheMeanSlopeAtTheCornerAndTwoOrOnePoints) {
  const double x[6] = {0, 1, 2, 3, 4, 5}, y[6] = {0, 0, 0, 1, 2, 3};
  double A[5], B[5], C[5], D[5];
  akima_coefficients(x, y, 6, A, B, C, D);
  EXPECT_NEAR(B[2], 0.5, 1e-12);  // both weights 0 at x = 2: mean of 0 and 1
  EXPECT_NEAR(B[1], 0.0, 1e-12);
  EXPECT_NEAR(B[3], 1.0, 1e-12);
  // value and slope continuity at the inner points
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(A[i] + B[i] + C[i] + D[i], A[i + 1], 1e-12);
    EXPECT_NEAR(B[i] + 2 * C[i] + 3 * D[i], B[i + 1], 1e-12);
  }
  const double x2[2] = {2, 6}, y2[2] = {1, 3};
  akima_coefficients(x2, y2, 2, A, B, C, D);
  EXPECT_DOUBLE_EQ(A[0], 1);
  EXPECT_DOUBLE_EQ(B[0], 0.5);
  EXPECT_DOUBLE_EQ(C[0] + D[0], 0);
  A[0] = 99;
  akima_coefficients(x2, y2, 1, A, B, C, D);
  EXPECT_DOUBLE_EQ(A[0], 99);
}

// One main girder on cross lines 1..n with the given plan points and levels.
void one_girder(int n, const std::function<void(int, double&, double&, double&)>& point) {
  auto& a = areas();
  a.girder_grid_area.main_girder_count = 1;
  a.girder_grid_area.cross_line_count = n;
  auto& m = a.main_girder_model_area;
  m.first_cross_line.resize(1);
  m.first_cross_line(1) = 1;
  m.panel_count.resize(1);
  m.panel_count(1) = n - 1;
  m.limit_value_mark.resize(1);
  m.girder_section_code.resize(1);
  m.curved_girder_flag.resize(1);
  m.point_radius.resize(1, n);
  m.girder_point_xyz.resize(1, n, 3);
  m.girder_point_station.resize(1, n);
  m.girder_height.resize(1, n);
  m.girder_height_flat.resize(1, n, 2);
  m.girder_other_heights.resize(1, n, 6);
  m.girder_end.resize(1, 4);
  m.girder_end_point.resize(4, 1, 3);
  for (int p = 1; p <= n; ++p) {
    double s, x, y;
    point(p, s, x, y);
    m.girder_point_station(1, p) = s;
    m.girder_point_xyz(1, p, 1) = x;
    m.girder_point_xyz(1, p, 2) = y;
  }
  curve_allocate_tables(1, n, 0);
}

double plan(int q, int j, double t) {
  const auto& c = areas().girder_line_spline_area.girder_line_coeffs;
  return c(1, j + 1, q, 1) + t * (c(1, j + 1, q, 2) + t * (c(1, j + 1, q, 3) + t * c(1, j + 1, q, 4)));
}

TEST(GirderBuildSplines, CircularArcKeepsItsRadiusBetweenThePoints) {
  AreasGuard guard;
  const double R = 300.0, step = 0.02;
  one_girder(6, [&](int p, double& s, double& x, double& y) {
    s = R * step * (p - 1);
    x = R * std::sin(step * (p - 1));
    y = R - R * std::cos(step * (p - 1));
  });
  auto& m = areas().main_girder_model_area;
  m.curved_girder_flag(1) = 1;
  for (int p = 1; p <= 6; ++p) m.point_radius(1, p) = R;
  m.girder_end(1, 1) = m.girder_end(1, 2) = 0.5;
  m.girder_end_point(3, 1, 1) = R * std::sin(-0.5 / R);
  m.girder_end_point(3, 1, 2) = R - R * std::cos(-0.5 / R);
  m.girder_end_point(4, 1, 1) = R * std::sin(5 * step + 0.5 / R);
  m.girder_end_point(4, 1, 2) = R - R * std::cos(5 * step + 0.5 / R);
  std::int32_t mode = 1;
  girder_build_splines(mode);
  for (int j = 1; j <= 4; ++j)  // inner panels; the end panels lean on the extension points
    for (double f : {0.25, 0.5, 0.75}) {
      const double t = f * R * step, x = plan(1, j, t), y = plan(2, j, t);
      // the short end extensions pull the end panels by a few millimetres
      EXPECT_NEAR(std::hypot(x, y - R), R, j == 3 ? 1e-4 : 5e-3) << j << " " << f;
    }
  EXPECT_EQ(plan(3, 2, 1.0), 0.0);  // plan-only: no levels
}

TEST(GirderBuildSplines, StraightGirderIsLinearAndPolygonBendGetsMarks) {
  AreasGuard guard;
  one_girder(5, [](int p, double& s, double& x, double& y) {
    s = 10.0 * (p - 1);
    x = 8.0 * (p - 1);
    y = 6.0 * (p - 1);
  });
  std::int32_t mode = 1;
  girder_build_splines(mode);
  for (int j = 1; j <= 4; ++j) {
    EXPECT_NEAR(plan(1, j, 5.0), 8.0 * (j - 1) + 4.0, 1e-9);
    EXPECT_NEAR(areas().girder_line_spline_area.girder_line_coeffs(1, j + 1, 1, 3), 0.0, 1e-12);
    EXPECT_EQ(areas().main_girder_model_area.point_radius(1, j), 0.0);
  }
  // a single bend at point 3 of five: only the triangle around point 3 is not flat
  auto& m = areas().main_girder_model_area;
  for (int p = 4; p <= 5; ++p) m.girder_point_xyz(1, p, 2) = 12.0;
  m.point_radius.fill(0.0);
  girder_build_splines(mode);
  EXPECT_EQ(m.point_radius(1, 1), 0.0);
  EXPECT_EQ(m.point_radius(1, 2), 0.0);
  EXPECT_GT(m.point_radius(1, 3), 0.0);
  EXPECT_EQ(m.point_radius(1, 4), 0.0);
  EXPECT_EQ(m.point_radius(1, 5), 0.0);
  EXPECT_NEAR(plan(2, 3, 5.0), 12.0, 1e-9);  // the flat stretch after the bend stays flat
}

TEST(GirderEvalSpline, LevelsThroughAHeightChangeZone) {
  AreasGuard guard;
  one_girder(4, [](int p, double& s, double& x, double& y) {
    s = 10.0 * (p - 1);
    x = s;
    y = 0;
  });
  auto& m = areas().main_girder_model_area;
  for (int p = 1; p <= 4; ++p) {
    m.girder_point_xyz(1, p, 3) = 5.0 + 0.02 * 10.0 * (p - 1);  // 2 % grade
    m.girder_other_heights(1, p, 6) = 0.3;
    m.girder_height(1, p) = p == 2 ? 2.0 : 1.5;
  }
  m.girder_height_flat(1, 2, 2) = 2.0;  // DXB 2.0 at point 2
  std::int32_t mode = 0;
  girder_build_splines(mode);
  std::int32_t g = 1, r = 3, top = 1, bottom = 2;
  const auto eval = [&](std::int32_t q, std::int32_t kind, double c) {
    double v = 0;
    girder_eval_spline(g, q, r, kind, c, v);
    return v;
  };
  // Top level: straight grade anywhere, also extrapolated past the last point.
  for (const auto& [q, c] : std::vector<std::pair<std::int32_t, double>>{{1, 3.0}, {2, -4.0}, {3, 7.5}, {4, 2.0}, {1, -1.0}})
    EXPECT_NEAR(eval(q, top, c), 4.7 + 0.02 * (10.0 * (q - 1) + c), 1e-9) << q << " " << c;
  // Inside the 2.0 m zone the bottom level stays at the start of the bottom curve: point 2's.
  const double b2 = 4.7 + 0.2 - 2.0;
  for (double c : {0.0, 0.7, 2.0}) EXPECT_NEAR(eval(2, bottom, c), b2, 1e-9) << c;
  EXPECT_NEAR(eval(3, bottom, 0.0), 4.7 + 0.4 - 1.5, 1e-9);
  EXPECT_GT(eval(2, bottom, 6.0), b2);  // past the zone the flange rises towards point 3
}

TEST(GirderEvalSpline, ZonesLongerThanTheirPanelMoveOn) {
  AreasGuard guard;
  one_girder(5, [](int p, double& s, double& x, double& y) {
    s = 5.0 * (p - 1);
    x = s;
    y = 0;
  });
  auto& z = areas().main_girder_model_area.girder_height_flat;
  z(1, 3, 2) = 7.0;
  z(1, 2, 1) = 6.0;  // longer than the first panel: dropped
  std::int32_t mode = 1;
  girder_build_splines(mode);
  EXPECT_DOUBLE_EQ(z(1, 3, 2), 0.0);
  EXPECT_DOUBLE_EQ(z(1, 4, 2), 2.0);
  EXPECT_DOUBLE_EQ(z(1, 2, 1), 0.0);
  EXPECT_DOUBLE_EQ(z(1, 1, 1), 0.0);
}

// A box girder on the x axis, points 10 m apart, its top on a 2 % grade at level 10 at the
// first point, 2.0 m high; web lines 1 and 2 at y = -1 and +1 on deck lines 1 and 2, the lower
// box lines 3 and 4 inset to y = -0.7 and +0.7 on deck lines 3 and 4 (inclined webs). Web 1 is
// 0.02 m lower than the girder line, web 2 0.02 m higher.
void box_girder(int n) {
  one_girder(n, [](int p, double& s, double& x, double& y) {
    s = 10.0 * (p - 1);
    x = s;
    y = 0.0;
  });
  auto& a = areas();
  auto& m = a.main_girder_model_area;
  a.girder_grid_area.box_girder = true;
  a.girder_grid_area.line_count = 4;
  m.girder_section_code(1) = 2;
  m.box_web_line.resize(1, 4);
  m.web_point_station.resize(1, n, 4);
  m.box_web_point_xyz.resize(1, n, 3, 4);
  m.box_height_offset.resize(1, n, 4);
  m.box_end.resize(1, 4, 4);
  m.line_break_mark.resize(4, n, 2);
  m.line_end_point.resize(4, 4, 3);
  const double y_of[4] = {-1.0, 1.0, -0.7, 0.7};
  for (int b = 1; b <= 4; ++b) {
    m.box_web_line(1, b) = b;
    m.box_end(1, b, 1) = m.box_end(1, b, 2) = 0.5;
    m.line_end_point(3, b, 1) = -0.5;
    m.line_end_point(4, b, 1) = 10.0 * (n - 1) + 0.5;
    m.line_end_point(3, b, 2) = m.line_end_point(4, b, 2) = y_of[b - 1];
  }
  m.girder_end(1, 1) = m.girder_end(1, 2) = 0.5;
  m.girder_end_point(3, 1, 1) = -0.5;
  m.girder_end_point(4, 1, 1) = 10.0 * (n - 1) + 0.5;
  for (int p = 1; p <= n; ++p) {
    const double s = 10.0 * (p - 1);
    m.girder_point_xyz(1, p, 3) = 10.0 + 0.02 * s;
    m.girder_height(1, p) = 2.0;
    for (int b = 1; b <= 4; ++b) {
      m.web_point_station(1, p, b) = s;
      m.box_web_point_xyz(1, p, 1, b) = s;
      m.box_web_point_xyz(1, p, 2, b) = y_of[b - 1];
    }
    m.box_height_offset(1, p, 1) = 0.02;
    m.box_height_offset(1, p, 2) = -0.02;
    m.box_height_offset(1, p, 3) = m.box_height_offset(1, p, 4) = 0.5;  // as read from the input
  }
}


double box_plan(int b, int q, int j, double t) {
  const auto& c = areas().girder_line_spline_area.box_line_coeffs;
  return c(1, j + 1, b, q, 1) + t * (c(1, j + 1, b, q, 2) + t * (c(1, j + 1, b, q, 3) + t * c(1, j + 1, b, q, 4)));
}

TEST(GirderBuildSplines, LowerBoxLinesTakeTheirOwnPlanPointsAndDeckLines) {
  AreasGuard guard;
  box_girder(4);
  auto& m = areas().main_girder_model_area;
  std::int32_t mode = 1;
  girder_build_splines(mode);
  const double y_of[4] = {-1.0, 1.0, -0.7, 0.7};
  for (int b = 1; b <= 4; ++b) {
    // Interval 0 starts at the start point of the line's own deck line, the inner ones run
    // through the line's own points.
    EXPECT_NEAR(box_plan(b, 2, 0, 0.0), y_of[b - 1], 1e-12) << b;
    for (int j = 1; j <= 3; ++j) {
      EXPECT_NEAR(box_plan(b, 2, j, 4.0), y_of[b - 1], 1e-12) << b << " " << j;
      EXPECT_NEAR(box_plan(b, 1, j, 4.0), 10.0 * (j - 1) + 4.0, 1e-9) << b << " " << j;
    }
  }
  // One point of line 3 moves; line 1 above it stays straight.
  m.box_web_point_xyz(1, 2, 2, 3) = -0.5;
  girder_build_splines(mode);
  EXPECT_NEAR(box_plan(1, 2, 2, 0.0), -1.0, 1e-12);
  EXPECT_NEAR(box_plan(1, 2, 1, 5.0), -1.0, 1e-12);
  EXPECT_NEAR(box_plan(3, 2, 2, 0.0), -0.5, 1e-12);
  // A box given by one pair of web names keeps lines 3 and 4 on the points of lines 1 and 2.
  m.box_web_point_xyz.resize(1, 4, 3, 2);
  m.box_web_line.resize(1, 2);
  m.box_web_line(1, 1) = 1;
  m.box_web_line(1, 2) = 2;
  for (int p = 1; p <= 4; ++p)
    for (int w = 1; w <= 2; ++w) {
      m.box_web_point_xyz(1, p, 1, w) = 10.0 * (p - 1);
      m.box_web_point_xyz(1, p, 2, w) = y_of[w - 1];
    }
  girder_build_splines(mode);
  for (int b = 1; b <= 4; ++b)
    for (int j = 0; j <= 3; ++j) EXPECT_NEAR(box_plan(b, 2, j, 1.0), y_of[(b - 1) % 2], 1e-12) << b << " " << j;
}

TEST(GirderBuildSplines, AutomaticDiaphragmCrossFallFeedsTheLowerBoxLines) {
  // Web w meets the square section of each point d_w past its point on the cross line; on the
  // 2 % grade the top of web w rises 0.02 d_w there. Nearly opposite rises (|sum| <= 0.1 mm)
  // take their mean magnitude with their own signs, and a mean of at most 0.1 mm is none.
  struct Case {
    double d1, d2;
    const char* rule;
    double off3, off4;  // box_height_offset (., ., 3..4) after the build
  };
  const std::vector<Case> cases = {
      {0.5, -0.497, "", 0.00997, -0.00997},  // 0.010 and -0.00994: sum 0.06 mm
      {0.5, -0.4, "", 0.010, -0.008},        // sum 2 mm: kept as they are
      {0.004, -0.004, "", 0.0, 0.0},         // 0.08 mm each way: none
      {0.5, -0.497, "DIAGONAL", 0.5, 0.5},   // the diaphragm-direction values are not computed
  };
  for (const Case& c : cases) {
    AreasGuard guard;
    box_girder(3);
    auto& a = areas();
    a.run_control_area.box_step_line_rule = c.rule;
    testing::allocate_work_array(414, WorkElement::real, {1, 6}, 7.0);
    testing::allocate_work_array(165, WorkElement::real, {1, 3, 4}, 7.0);
    for (int p = 1; p <= 3; ++p) {
      a.work_array_area(414).real(1, 2 * p - 1) = c.d1;
      a.work_array_area(414).real(1, 2 * p) = c.d2;
    }
    std::int32_t mode = 0;
    ASSERT_NO_THROW(girder_build_splines(mode)) << "a box girder with the automatic cross-fall reaches the build";
    const bool computed = std::string(c.rule).empty();
    auto& m = a.main_girder_model_area;
    for (int p = 1; p <= 3; ++p) {
      EXPECT_NEAR(m.box_height_offset(1, p, 3), c.off3, 1e-12) << c.d2 << " " << p;
      EXPECT_NEAR(m.box_height_offset(1, p, 4), c.off4, 1e-12) << c.d2 << " " << p;
      // The same values are the lower-flange columns of the diaphragm-direction table.
      EXPECT_NEAR(a.work_array_area(165).real(1, p, 3), computed ? c.off3 : 7.0, 1e-12);
      EXPECT_NEAR(a.work_array_area(165).real(1, p, 4), computed ? c.off4 : 7.0, 1e-12);
      EXPECT_EQ(a.work_array_area(165).real(1, p, 1), 7.0) << "the upper-flange columns stay";
    }
    std::int32_t g = 1, r = 1, kind = 1;
    const auto level = [&](std::int32_t q, std::int32_t web, std::int32_t k, double t) {
      double v = 0;
      r = web;
      kind = k;
      girder_eval_spline(g, q, r, kind, t, v);
      return v;
    };
    // Top of web 1: 10 + 0.02 s - 0.02; bottom of box line 3 (web 1) and 4 (web 2):
    // 10 + 0.02 s - 2.0 less the offset.
    for (const auto& [q, t] : std::vector<std::pair<std::int32_t, double>>{{1, 0.0}, {2, 0.0}, {2, 5.0}, {3, 0.0}}) {
      const double s = 10.0 * (q - 1) + t;
      EXPECT_NEAR(level(q, 1, 1, t), 10.0 + 0.02 * s - 0.02, 1e-9) << q << " " << t;
      EXPECT_NEAR(level(q, 1, 2, t), 8.0 + 0.02 * s - c.off3, 1e-9) << c.d2 << " " << q << " " << t;
      EXPECT_NEAR(level(q, 2, 2, t), 8.0 + 0.02 * s - c.off4, 1e-9) << c.d2 << " " << q << " " << t;
    }
  }
}

TEST(GirderBuildSplines, CrossFallIsLeftAloneWithoutTheSwitchOrOutsideMainBoxGirders) {
  for (int variant = 0; variant < 3; ++variant) {
    AreasGuard guard;
    box_girder(3);
    auto& a = areas();
    auto& m = a.main_girder_model_area;
    testing::allocate_work_array(414, WorkElement::real, {1, 6}, 7.0);  // crossings of 7 m would give rises of 0.14 m
    std::int32_t mode = 0;
    if (variant == 0) {
      a.box_girder_input_area.diaphragm_cross_fall_automatic = 0;
      girder_build_splines(mode);
      // The lower lines keep the offsets read from the input.
      std::int32_t g = 1, q = 2, r = 1, kind = 2;
      double t = 0.0, v = 0.0;
      girder_eval_spline(g, q, r, kind, t, v);
      EXPECT_NEAR(v, 8.2 - 0.5, 1e-9);
    } else {
      girder_build_splines(mode);
      m.box_height_offset(1, 2, 3) = 0.5;
      if (variant == 1) m.limit_value_mark(1) = 1;  // not a main girder
      if (variant == 2) m.girder_section_code(1) = 1;  // not a box girder
      std::int32_t g = 1;
      box_auto_diaphragm_cross_fall(g);
    }
    EXPECT_EQ(m.box_height_offset(1, 2, 3), 0.5) << variant;
  }
}

TEST(DeckLineSplines, OneAndTwoCrossLinesGetStraightExtensions) {
  AreasGuard guard;
  auto& a = areas();
  auto& m = a.main_girder_model_area;
  a.girder_grid_area.line_count = 1;
  for (int nC : {1, 2}) {
    a.girder_grid_area.cross_line_count = nC;
    m.line_point_station.resize(1, nC);
    m.line_point_coord.resize(1, nC, 3);
    m.line_end.resize(1, 4);
    m.line_end_point.resize(4, 1, 3);
    m.line_end(1, 1) = -1.0;  // given in the block
    m.line_end(1, 2) = 2.0;
    for (int j = 1; j <= nC; ++j) {
      m.line_point_station(1, j) = 10.0 * (j - 1);
      m.line_point_coord(1, j, 1) = 10.0 * (j - 1);
    }
    m.line_end_point(3, 1, 1) = -1.0;
    m.line_end_point(4, 1, 1) = 10.0 * (nC - 1) + 2.0;
    deck_line_splines();
    const auto& c = a.girder_line_spline_area.line_spline_coeffs;
    for (int j = 0; j <= nC; ++j) {
      EXPECT_NEAR(c(1, j + 1, 1, 2), 1.0, 1e-12) << nC << " " << j;  // unit slope in x
      EXPECT_NEAR(c(1, j + 1, 1, 1), j == 0 ? -1.0 : 10.0 * (j - 1), 1e-12);
      EXPECT_EQ(c(1, j + 1, 4, 1), 0.0);
    }
  }
}

struct MomentFixture {
  std::array<std::string_view, 4> names{"曲げ最大", "曲げ最小", "NONE", "後死荷重"};
  std::int32_t nG = 1, nC = 4;
  Array3<double> reduction{1, 4, 4};
  Array2<std::int32_t> code{1, 4};
  Array1<std::int32_t> kind{1}, first{1}, panels{1};
  Array2<double> station{1, 4};
  Array4<double> forces{1, 4, 4, 12};
  Array5<double> coeffs{1, 3, 4, 2, 4};
  Array4<double> peaks{1, 3, 4, 2};
  MomentFixture() {
    first(1) = 1;
    panels(1) = 3;
    for (int p = 1; p <= 4; ++p) station(1, p) = 10.0 * (p - 1);
    peaks.fill(-1);
  }
  void run() {
    girder_moment_curves(names, nG, nC, reduction, code, kind, first, panels, station, forces, coeffs, peaks);
  }
};

TEST(GirderMomentCurves, MergesContinuousPointsAndReducesSupportMoments) {
  struct Case {
    double R, U, point;
  };
  for (const Case& k : {Case{30, 35, 35}, Case{-30, -35, -35}, Case{30, -35, 30}, Case{0, 35, 0}}) {
    MomentFixture f;
    f.forces(1, 1, 1, 11) = k.R;
    f.forces(1, 2, 1, 5) = k.U;
    f.run();
    EXPECT_DOUBLE_EQ(f.coeffs(1, 2, 1, 1, 1), k.point) << k.R << " " << k.U;
  }
  MomentFixture f;
  f.code(1, 2) = 2;  // support with a reduction: My continuous and reduced, Mz broken
  f.reduction(1, 2, 1) = 5;
  f.forces(1, 1, 1, 11) = 40;
  f.forces(1, 2, 1, 5) = 38;
  f.forces(1, 1, 1, 12) = 7;
  f.forces(1, 2, 1, 6) = 9;
  f.forces(1, 1, 3, 5) = 100;
  f.run();
  EXPECT_DOUBLE_EQ(f.forces(1, 1, 1, 11), 35);
  EXPECT_DOUBLE_EQ(f.forces(1, 2, 1, 5), 35);
  EXPECT_DOUBLE_EQ(f.coeffs(1, 2, 1, 1, 1), 35);
  EXPECT_DOUBLE_EQ(f.coeffs(1, 2, 1, 2, 1), 9);  // Mz starts again at the next panel's value
  EXPECT_EQ(f.coeffs(1, 1, 3, 1, 1), 0.0);       // NONE keeps zeros and -1
  EXPECT_EQ(f.peaks(1, 1, 3, 1), -1.0);
  EXPECT_EQ(f.peaks(1, 2, 1, 1), -1.0);  // panel touching an inner support
}

TEST(GirderMomentCurves, PeakOfAParabolicMomentLine) {
  MomentFixture f;
  // M = 4 t (30 - t) over the stations 0..30: peak at 15, point values 0, 800, 800, 0.
  const double v[4] = {0, 800, 800, 0};
  for (int p = 1; p <= 3; ++p) {
    f.forces(1, p, 1, 5) = v[p - 1];
    f.forces(1, p, 1, 11) = v[p];
  }
  f.run();
  EXPECT_EQ(f.peaks(1, 1, 1, 1), -1.0);  // rising all through the first panel
  EXPECT_NEAR(f.peaks(1, 2, 1, 1), 5.0, 1e-9);
  EXPECT_DOUBLE_EQ(f.peaks(1, 3, 2, 1), 0.0);  // constant zero curve
}

}  // namespace
}  // namespace kavo::section
