// Cut of the web lines of a box girder by normals to the girder line, on the plan splines.
#include <gtest/gtest.h>
#include <gsl/gsl_poly.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "kavo/section/areas.hpp"
#include "kavo/section/input/box_geometry.hpp"
#include "comp_fixture.hpp"

namespace kavo::section {
namespace {

constexpr int points = 5;

// One box girder with `points` points; the caller gives each line (0 the girder line, 1 and 2
// the webs) as a plan curve of its own length parameter and the parameters at the points; the
// splines are cubic Hermite pieces through the curve, the plan points the curve's points.
struct Line {
  std::function<double(double, int)> xy;     // (parameter, 1 x / 2 y)
  std::function<double(double, int)> slope;  // derivative by the parameter
  std::vector<double> at;                    // parameter at each point
};

class SplineCutTest : public ::testing::Test {
 protected:
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  GirderLineSplineArea& sp = areas().girder_line_spline_area;

  void build(const Line& girder, const Line& web1, const Line& web2) {
    auto& gr = areas().girder_grid_area;
    gr.main_girder_count = 1;
    gr.cross_line_count = points;
    m.first_cross_line.resize(1);
    m.panel_count.resize(1);
    m.first_cross_line(1) = 1;
    m.panel_count(1) = points - 1;
    m.girder_point_station.resize(1, points);
    m.girder_point_xyz.resize(1, points, 3);
    m.web_point_station.resize(1, points, 4);
    m.box_web_point_xyz.resize(1, points, 3, 4);
    sp.girder_line_coeffs.resize(1, points + 1, 4, 4);
    sp.box_line_coeffs.resize(1, points + 1, 4, 4, 4);
    const Line* lines[3] = {&girder, &web1, &web2};
    for (int l = 0; l < 3; ++l) {
      const Line& ln = *lines[l];
      for (int k = 1; k <= points; ++k) {
        const double u = ln.at[k - 1];
        for (int q = 1; q <= 2; ++q) {
          if (l == 0) m.girder_point_xyz(1, k, q) = ln.xy(u, q);
          else m.box_web_point_xyz(1, k, q, l) = ln.xy(u, q);
        }
        if (l == 0) m.girder_point_station(1, k) = u - ln.at[0];
        else m.web_point_station(1, k, l) = u - ln.at[0];
        if (k == points) continue;
        const double h = ln.at[k] - u;
        for (int q = 1; q <= 2; ++q) {
          const double y0 = ln.xy(u, q), y1 = ln.xy(ln.at[k], q), d0 = ln.slope(u, q), d1 = ln.slope(ln.at[k], q);
          const double c[4] = {y0, d0, (3 * (y1 - y0) / h - 2 * d0 - d1) / h, (d0 + d1 - 2 * (y1 - y0) / h) / (h * h)};
          for (int j = 1; j <= 4; ++j) {
            if (l == 0) sp.girder_line_coeffs(1, k + 1, q, j) = c[j - 1];
            else sp.box_line_coeffs(1, k + 1, l, q, j) = c[j - 1];
          }
        }
      }
    }
  }
  double cut(std::int32_t w, std::int32_t p, double s, std::int32_t& code) {
    std::int32_t g = 1;
    double d = -999.0;
    girder_spline_line_cut(w, g, p, s, d, code);
    return d;
  }
};

// Arc of radius r about the centre (0, R) of the girder line, from its point on the y axis.
Line arc(double R, double r, double step_angle) {
  Line ln;
  ln.xy = [=](double u, int q) { return q == 1 ? r * std::sin(u / r) : R - r * std::cos(u / r); };
  ln.slope = [=](double u, int q) { return q == 1 ? std::cos(u / r) : std::sin(u / r); };
  for (int k = 0; k < points; ++k) ln.at.push_back(r * step_angle * k);
  return ln;
}

// Girder line on R = 300 m, webs concentric at R - 1.2 (inside) and R + 1.2 m, points 10 m apart.
TEST_F(SplineCutTest, ConcentricArcsScaleTheDistanceByTheRadii) {
  const double R = 300.0, step = 10.0 / R;
  build(arc(R, R, step), arc(R, R - 1.2, step), arc(R, R + 1.2, step));
  struct Case {
    std::int32_t p;
    double s;
  };
  const Case cases[] = {{1, 0.0}, {1, 7.0}, {2, 3.5}, {2, 15.0}, {3, 9.99}, {points, -6.0}, {points, -10.0}};
  for (const Case& c : cases) {
    for (std::int32_t w = 1; w <= 2; ++w) {
      std::int32_t code = 9;
      const double r = w == 1 ? R - 1.2 : R + 1.2;
      EXPECT_NEAR(cut(w, c.p, c.s, code), c.s * r / R, 1e-3) << "p " << c.p << " s " << c.s << " web " << w;
    }
  }
  // The straight estimate over the chords (7 m plus half the difference of the chord lengths)
  // misses by 8 mm: the spline's answer is the one taken.
  std::int32_t code = 9;
  const double chord_estimate = 7.0 + 1.2 * std::sin(step / 2);
  EXPECT_GT(std::fabs(cut(2, 1, 7.0, code) - chord_estimate), 5e-3);
  EXPECT_NEAR(cut(2, 1, 7.0, code), 7.0 * (R + 1.2) / R, 2e-4);
  EXPECT_EQ(code, 0);
}

Line straight(double x0, double y0, double angle, double spacing) {
  Line ln;
  ln.xy = [=](double u, int q) { return q == 1 ? x0 + u * std::cos(angle) : y0 + u * std::sin(angle); };
  ln.slope = [=](double, int q) { return q == 1 ? std::cos(angle) : std::sin(angle); };
  for (int k = 0; k < points; ++k) ln.at.push_back(spacing * k);
  return ln;
}

// Straight girder at 30 degrees, webs parallel at 1.5 m on either side.
TEST_F(SplineCutTest, ParallelStraightWebsGiveTheDistanceItself) {
  const double a = std::numbers::pi / 6, nx = -std::sin(a), ny = std::cos(a);
  build(straight(0, 0, a, 12.0), straight(1.5 * nx, 1.5 * ny, a, 12.0), straight(-1.5 * nx, -1.5 * ny, a, 12.0));
  for (double s : {0.0, 4.0, 12.0, 30.0, 47.9})
    for (std::int32_t w = 1; w <= 2; ++w) {
      std::int32_t code = 9;
      EXPECT_NEAR(cut(w, 1, s, code), s, 1e-9) << s;
      EXPECT_EQ(code, s > 12.0 ? 1 : 0) << s;
    }
  std::int32_t code = 0;
  EXPECT_NEAR(cut(1, points, -5.0, code), -5.0, 1e-9);  // back from the last point
  EXPECT_NEAR(cut(1, points, 0.0, code), 0.0, 1e-9);
  // A web spline half a metre ahead of its points is believed; three metres ahead it is not.
  for (int k = 2; k <= points; ++k) sp.box_line_coeffs(1, k, 1, 1, 1) += 0.5 * std::cos(a);
  for (int k = 2; k <= points; ++k) sp.box_line_coeffs(1, k, 1, 2, 1) += 0.5 * std::sin(a);
  EXPECT_NEAR(cut(1, 2, 6.0, code), 5.5, 1e-9);
  for (int k = 2; k <= points; ++k) sp.box_line_coeffs(1, k, 1, 1, 1) += 2.5 * std::cos(a);
  for (int k = 2; k <= points; ++k) sp.box_line_coeffs(1, k, 1, 2, 1) += 2.5 * std::sin(a);
  EXPECT_NEAR(cut(1, 2, 6.0, code), 6.0, 1e-9);
}

// Straight girder line at angle a; web 1 the cubic y = d + t^3 / (6 A^2), x = t (a clothoid's
// first terms). The normal at s is x cos a + y sin a = s, so the web point at parameter t is
// cut by the normal at s = t cos a + (d + t^3 / (6 A^2)) sin a: chosen t, derived s.
TEST_F(SplineCutTest, CubicWebLineAgainstItsClosedForm) {
  const double a = 0.2, d = 1.2, A2 = 1000.0;
  Line web;
  web.xy = [=](double t, int q) { return q == 1 ? t : d + t * t * t / (6 * A2); };
  web.slope = [=](double t, int q) { return q == 1 ? 1.0 : t * t / (2 * A2); };
  for (int k = 0; k < points; ++k) web.at.push_back(8.0 * k);
  Line girder;  // the girder line with points where the normals meet the web's points
  std::vector<double> s_at;
  for (double t : web.at) s_at.push_back(t * std::cos(a) + (d + t * t * t / (6 * A2)) * std::sin(a));
  girder.xy = [=](double u, int q) { return q == 1 ? u * std::cos(a) : u * std::sin(a); };
  girder.slope = [=](double, int q) { return q == 1 ? std::cos(a) : std::sin(a); };
  girder.at = s_at;
  build(girder, web, web);
  for (double t : {0.5, 3.0, 8.0, 13.7, 20.0, 29.0}) {
    const std::int32_t p = t < 8.0 ? 1 : t < 16.0 ? 2 : t < 24.0 ? 3 : 4;
    const double s = t * std::cos(a) + (d + t * t * t / (6 * A2)) * std::sin(a) - s_at[p - 1];
    std::int32_t code = 9;
    // Exact for the cubic in the panel (Hermite pieces reproduce a cubic).
    EXPECT_NEAR(cut(1, p, s, code), t - web.at[p - 1], 1e-9) << t;
  }
}

// The closed form against GSL's cubic solver: one real root, three, and a double root.
TEST(GirderCubicRoots, AgreeWithGsl) {
  struct Case {
    double a, b, m, q;
    int real;
  };
  const Case cases[] = {
      {2.0, 0.0, 0.0, -16.0, 1},     // 2 (t^3 - 8)
      {1.0, 2.0, 3.0, 4.0, 1},
      {1.0, -6.0, 11.0, -6.0, 3},    // 1, 2, 3
      {-0.5, 1.5, 4.0, -3.0, 3},
      {3.0, -12.0, 15.0, -6.0, 3},   // 3 (t - 1)^2 (t - 2)
      {1.0, 3.0, 3.0, 1.0, 3},       // (t + 1)^3
  };
  for (const Case& c : cases) {
    double x[3] = {};
    const int n = gsl_poly_solve_cubic(c.b / c.a, c.m / c.a, c.q / c.a, &x[0], &x[1], &x[2]);
    const std::array<double, 3> r = girder_cubic_roots(c.a, c.b, c.m, c.q);
    std::vector<double> ours;
    for (double v : r)
      if (v > -1e199) ours.push_back(v);
    ASSERT_EQ(n == 1 ? 1u : 3u, ours.size()) << c.a << " " << c.b;
    ASSERT_EQ(n == 1 || n == 3, true);
    std::vector<double> ref(x, x + (n == 1 ? 1 : 3));
    std::sort(ours.begin(), ours.end());
    std::sort(ref.begin(), ref.end());
    for (std::size_t i = 0; i < ref.size(); ++i) EXPECT_NEAR(ours[i], ref[i], 1e-6) << c.b << " root " << i;
    for (double v : ours) EXPECT_NEAR(((c.a * v + c.b) * v + c.m) * v + c.q, 0.0, 1e-6);
  }
  // Quadratic and linear forms when the leading terms vanish; none when there is no root.
  auto r = girder_cubic_roots(0.0, 1.0, -3.0, 2.0);
  EXPECT_DOUBLE_EQ(std::max(r[0], r[1]), 2.0);
  EXPECT_DOUBLE_EQ(std::min(r[0], r[1]), 1.0);
  r = girder_cubic_roots(0.0, 0.0, 2.0, -3.0);
  EXPECT_DOUBLE_EQ(r[0], 1.5);
  r = girder_cubic_roots(0.0, 1.0, 0.0, 1.0);
  EXPECT_EQ(r[0], -1e200);
  r = girder_cubic_roots(0.0, 0.0, 0.0, 1.0);
  EXPECT_EQ(r[0], -1e200);
}

// A web square to the girder line is parallel to its normals: no NaN, the distance kept.
TEST_F(SplineCutTest, NormalParallelToTheWebKeepsTheDistance) {
  Line across;
  across.xy = [](double u, int q) { return q == 1 ? 5.0 : u; };
  across.slope = [](double, int q) { return q == 1 ? 0.0 : 1.0; };
  for (int k = 0; k < points; ++k) across.at.push_back(10.0 * k);
  build(straight(0, 0, 0, 10.0), across, across);
  for (double s : {3.0, -2.0}) {
    std::int32_t code = 0;
    const double d = cut(1, s < 0 ? points : 2, s, code);
    EXPECT_FALSE(std::isnan(d));
    EXPECT_DOUBLE_EQ(d, s);
    EXPECT_EQ(code, s < 0 ? -1 : 1);
  }
}


// Panel 2 of a straight girder 12 m per panel; the points of web 1 stand 0.4 m ahead of the
// normals at the girder points, so boundaries of web 1 lie 0.4 m further from the normal.
TEST_F(SplineCutTest, StiffenerBoundariesMatchedAcrossTheWebs) {
  build(straight(0, 0, 0, 12.0), straight(0.4, 1.5, 0, 12.0), straight(0, -1.5, 0, 12.0));
  std::int32_t g = 1, p = 2, zero_code = 0;
  double d = 0.0, zero = 0.0;
  std::int32_t w = 1;
  girder_spline_line_cut(w, g, p, zero, d, zero_code);
  ASSERT_NEAR(d, -0.4, 1e-9);
  m.vstiff_count.resize(1, points, 2);
  m.vstiff_spacing.resize(1, points, 8, 2);
  auto pieces = [&](std::int32_t panel, std::int32_t web, std::vector<double> v) {
    m.vstiff_count(1, panel, web) = static_cast<std::int32_t>(v.size()) - 1;
    for (std::size_t k = 0; k < v.size(); ++k) m.vstiff_spacing(1, panel, static_cast<std::int32_t>(k) + 1, web) = v[k];
  };
  for (std::int32_t panel : {1, 2}) {
    pieces(panel, 1, {3, 3, 3, 3});
    pieces(panel, 2, {4, 4, 4});
  }
  struct Case {
    std::int32_t f, n, expected;
  };
  // f 1: boundary n of web 1 at 3n + 0.4 against 4, 8, 12 on web 2; f 2: 4n against 3.4, 6.4, ...
  const Case cases[] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 2}, {1, 4, 3}, {1, 9, 3},
                        {2, 0, 0}, {2, 2, 3}, {2, 3, 4}};
  for (const Case& c : cases) {
    std::int32_t f = c.f, n = c.n;
    EXPECT_EQ(girder_spline_cut_values(g, p, f, n), c.expected) << "f " << c.f << " n " << c.n;
  }
  // The first boundary of the other web far past: the panel before, except at the first point.
  for (std::int32_t panel : {1, 2}) pieces(panel, 2, {14, 2});
  std::int32_t f = 1, n = 2, first = 1;
  EXPECT_EQ(girder_spline_cut_values(g, p, f, n), 0);
  EXPECT_EQ(girder_spline_cut_values(g, first, f, n), 1);
  // No stiffeners on the other web: one piece.
  pieces(2, 2, {12});
  EXPECT_EQ(girder_spline_cut_values(g, p, f, n), 1);
}

}  // namespace
}  // namespace kavo::section
