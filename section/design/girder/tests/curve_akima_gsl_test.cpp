// The Akima fit of the girder lines against GSL's Akima interpolation (same end extension of
// the slopes): values, first and second derivatives inside every interval agree to round-off.
#include <gsl/gsl_interp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kavo/section/design/curve_splines.hpp"

namespace kavo::section {
namespace {

struct PointSet {
  const char* name;
  std::vector<double> x, y;
};

TEST(AkimaAgainstGsl, ValuesAndSlopesAgreeOnEveryInterval) {
  const std::vector<PointSet> sets = {
      {"straight line", {0, 10, 20, 30, 40}, {1.0, 1.5, 2.0, 2.5, 3.0}},
      {"crest curve", {0, 5, 12, 20, 31, 40}, {10.0, 10.21, 10.38, 10.42, 10.30, 10.05}},
      {"uneven stations", {0, 1.25, 2.5, 7.5, 8.75, 20, 35}, {0.0, 0.3, 0.1, -0.4, 0.8, 0.2, 0.6}},
      {"haunch", {0, 10, 20, 30, 40}, {2.0, 2.4, 2.2, 2.0, 2.6}},
      {"five points of a sine", {0, 0.7, 1.9, 3.1, 4.0}, {0, std::sin(0.7), std::sin(1.9), std::sin(3.1), std::sin(4.0)}},
  };
  for (const PointSet& p : sets) {
    SCOPED_TRACE(p.name);
    const int n = static_cast<int>(p.x.size());
    std::vector<double> A(n), B(n), C(n), D(n);
    akima_coefficients(p.x.data(), p.y.data(), n, A.data(), B.data(), C.data(), D.data());
    gsl_interp* ref = gsl_interp_alloc(gsl_interp_akima, static_cast<std::size_t>(n));
    gsl_interp_accel* acc = gsl_interp_accel_alloc();
    ASSERT_EQ(gsl_interp_init(ref, p.x.data(), p.y.data(), static_cast<std::size_t>(n)), 0);
    for (int i = 0; i + 1 < n; ++i) {
      const double h = p.x[i + 1] - p.x[i];
      for (double f : {0.0, 0.25, 0.5, 0.8, 0.999}) {
        const double t = f * h, x = p.x[i] + t;
        const double ours = A[i] + t * (B[i] + t * (C[i] + t * D[i]));
        const double slope = B[i] + t * (2 * C[i] + 3 * t * D[i]);
        const double curvature = 2 * C[i] + 6 * t * D[i];
        const double scale = 1.0 + std::fabs(gsl_interp_eval(ref, p.x.data(), p.y.data(), x, acc));
        EXPECT_NEAR(ours, gsl_interp_eval(ref, p.x.data(), p.y.data(), x, acc), 1e-12 * scale) << "x " << x;
        EXPECT_NEAR(slope, gsl_interp_eval_deriv(ref, p.x.data(), p.y.data(), x, acc), 1e-11) << "x " << x;
        EXPECT_NEAR(curvature, gsl_interp_eval_deriv2(ref, p.x.data(), p.y.data(), x, acc), 1e-10) << "x " << x;
      }
    }
    gsl_interp_accel_free(acc);
    gsl_interp_free(ref);
  }
}

// Where both weights of a slope vanish (two equal slopes on each side), Akima's rule takes the
// mean of the two middle slopes; GSL instead bends the interval to its own chord slope, so this
// case is checked by hand: flat to x = 20, then rising 0.1, gives the slope 0.05 at x = 20.
TEST(AkimaAgainstGsl, EqualSlopesOnBothSidesTakeTheMeanSlope) {
  const double x[6] = {0, 10, 20, 30, 40, 50}, y[6] = {5, 5, 5, 6, 7, 8};
  double A[6], B[6], C[6], D[6];
  akima_coefficients(x, y, 6, A, B, C, D);
  EXPECT_DOUBLE_EQ(B[2], 0.05);                                    // start of 20..30
  EXPECT_NEAR(B[1] + 10 * (2 * C[1] + 30 * D[1]), 0.05, 1e-15);    // end of 10..20
  EXPECT_DOUBLE_EQ(B[0], 0.0);
  EXPECT_DOUBLE_EQ(A[1] + 10 * (B[1] + 10 * (C[1] + 10 * D[1])), 5.0);  // the cubic still ends at 5
}

}  // namespace
}  // namespace kavo::section
