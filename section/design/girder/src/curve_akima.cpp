// Akima's slope scheme (H. Akima, "A new method of interpolation and smooth curve fitting based
// on local procedures", J. ACM 17, 1970) and the evaluation of girder levels on its curves.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/curve_splines.hpp"
#include "kavo/section/design/drv_services.hpp"
#include "kavo/section/input/box_geometry.hpp"

namespace kavo::section {

void akima_coefficients(const double* x, const double* y, int n, double* A, double* B, double* C, double* D) {
  if (n <= 1) return;
  // Interval slope; an interval of zero length (coincident abscissae) gets slope 0 and a
  // constant cubic instead of a division by zero.
  const auto slope = [&](int i) {
    const double h = x[i] - x[i - 1];
    return h != 0.0 ? (y[i] - y[i - 1]) / h : 0.0;
  };
  if (n == 2) {
    A[0] = y[0];
    B[0] = slope(1);
    C[0] = D[0] = 0.0;
    return;
  }
  // m(i), i = -1 .. n + 1, stored at i + 1; two values at each end by linear extrapolation.
  std::vector<double> m(static_cast<std::size_t>(n) + 3);
  const auto M = [&](int i) -> double& { return m[static_cast<std::size_t>(i + 1)]; };
  for (int i = 1; i <= n - 1; ++i) M(i) = slope(i);
  M(0) = 2 * M(1) - M(2);
  M(-1) = 2 * M(0) - M(1);
  M(n) = 2 * M(n - 1) - M(n - 2);
  M(n + 1) = 2 * M(n) - M(n - 1);
  const auto weighted = [](double wa, double ma, double wb, double mb) {
    if (1.0 + wa == 1.0 && 1.0 + wb == 1.0) return (ma + mb) / 2;
    return (wa * ma + wb * mb) / (wa + wb);
  };
  for (int i = 1; i <= n - 1; ++i) {
    const double h = x[i] - x[i - 1];
    const double tS = weighted(std::fabs(M(i + 1) - M(i)), M(i - 1), std::fabs(M(i - 1) - M(i - 2)), M(i));
    const double tE = weighted(std::fabs(M(i + 2) - M(i + 1)), M(i), std::fabs(M(i) - M(i - 1)), M(i + 1));
    A[i - 1] = y[i - 1];
    if (h == 0.0) {
      B[i - 1] = C[i - 1] = D[i - 1] = 0.0;
      continue;
    }
    B[i - 1] = tS;
    C[i - 1] = (3 * M(i) - 2 * tS - tE) / h;
    D[i - 1] = (tS + tE - 2 * M(i)) / (h * h);
  }
}

namespace {

template <class T, class... I>
double get0(const T& t, I... i) {
  return t.in_bounds({static_cast<long>(i)...}) ? static_cast<double>(t(i...)) : 0.0;
}

}  // namespace

void girder_eval_spline(std::int32_t& g_in, std::int32_t& q, std::int32_t& r, std::int32_t& kind, double& c_in,
                        double& value) {
  const auto& a = areas();
  const auto& m = a.main_girder_model_area;
  const auto& s = a.girder_line_spline_area;
  const std::int32_t g = std::abs(g_in);
  const std::int32_t F = m.first_cross_line(g), L = F + m.panel_count(g);
  const bool box = get0(m.girder_section_code, g) == 2.0;
  const bool on_web = box && r != 3;
  const auto station = [&](std::int32_t p, std::int32_t line) {
    return on_web ? get0(m.web_point_station, g, p, line) : get0(m.girder_point_station, g, p);
  };
  double c = c_in;
  std::int32_t e = q;
  // Carried back by one panel only; a larger excess extrapolates the cubic of interval e.
  if (q == L && L > F) {
    e = L - 1;
    c += station(L, r) - station(L - 1, r);
  } else if (q > F && c < 0) {
    e = q - 1;
    c += station(q, r) - station(q - 1, r);
  }
  const auto coeff = [&](std::int32_t b, int quantity, int k) {
    return on_web ? s.box_line_coeffs(g, e + 1, b, quantity, k) : s.girder_line_coeffs(g, e + 1, quantity, k);
  };
  std::int32_t b = r;
  int quantity = 3;
  if (kind != 1) {
    quantity = 4;
    const double zS = std::fabs(get0(m.girder_height_flat, g, e, 2));
    const double zE = std::fabs(get0(m.girder_height_flat, g, e + 1, 1));
    double P = station(e + 1, 3) - station(e, 3), u1 = 0.0, u2 = 0.0;
    if (on_web) {
      b = r + 2;
      P = station(e + 1, b) - station(e, b);
      if (a.run_control_area.yes_box_h_dis_90 == 1) {
        // Zones measured square to the girder line start and end where its normals cut the web.
        auto cut = [&](std::int32_t p) {
          std::int32_t bb = b, gg = g, pp = p, code = 0;
          double zero = 0.0, u = 0.0;
          girder_spline_line_cut(bb, gg, pp, zero, u, code);
          return u;
        };
        if (zS > 9.99e-7) u1 = cut(e);
        if (zE > 9.99e-7) u2 = cut(e + 1);
      }
    }
    double shift = 0.0;
    if (zS > 9.99e-7) {
      shift = zS + u1;
      c = std::max(0.0, c - zS - u1);
    }
    if (zE > 9.99e-7) c = std::min(c, std::max(0.0, P - zE + u2 - shift));
  }
  value = coeff(b, quantity, 1) + c * (coeff(b, quantity, 2) + c * (coeff(b, quantity, 3) + c * coeff(b, quantity, 4)));
}

void curve_allocate_tables(std::int32_t nG, std::int32_t nC, std::int32_t nL) {
  auto& s = areas().girder_line_spline_area;
  nG = std::max(nG, 0);
  nC = std::max(nC, 0);
  nL = std::max(nL, 0);
  s.girder_line_coeffs.resize(nG, nC + 1, 4, 4);
  s.box_line_coeffs.resize(nG, nC + 1, 4, 4, 4);
  s.line_spline_coeffs.resize(nL, nC + 1, 4, 4);
  s.girder_moment_coeffs.resize(nG, std::max(nC - 1, 0), 4, 2, 4);
  s.girder_moment_peaks.resize(nG, std::max(nC - 1, 0), 4, 2);
  s.girder_moment_peaks.fill(-1.0);
}

}  // namespace kavo::section
