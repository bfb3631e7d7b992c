// Bending-moment curves of the main girders over their points, broken at supports and other
// discontinuities, with the reduction of the positive support moment and the peak per panel.
#include <cmath>
#include <vector>

#include "kavo/section/design/curve_splines.hpp"

namespace kavo::section {

void girder_moment_curves(const std::array<std::string_view, 4>& names, std::int32_t& nG, std::int32_t& nC,
                          const Array3<double>& reduction, const Array2<std::int32_t>& kind_code,
                          const Array1<std::int32_t>& girder_kind, const Array1<std::int32_t>& first,
                          const Array1<std::int32_t>& panels, const Array2<double>& station,
                          Array4<double>& forces, Array5<double>& coeffs, Array4<double>& peaks) {
  coeffs.fill(0.0);
  std::vector<double> st(static_cast<std::size_t>(nC) + 2), val(st.size()), start(st.size(), 0.0);
  const auto code = [&](std::int32_t g, std::int32_t p) {
    return kind_code.in_bounds({g, p}) ? kind_code(g, p) : 0;
  };
  for (std::int32_t g = 1; g <= nG; ++g) {
    if (girder_kind(g) >= 1) continue;
    const std::int32_t f = first(g), n = panels(g), e = f + n - 1;
    if (n <= 0 || f < 1 || f + n > nC) continue;
    for (std::int32_t p = 1; p <= nC; ++p) st[p] = station(g, p);
    for (int c = 1; c <= 4; ++c) {
      std::string padded(names[c - 1]);
      padded.resize(4, ' ');
      if (padded == "NONE") continue;
      for (int k = 1; k <= 2; ++k) {
        const int qs = k == 1 ? 5 : 6, qe = k == 1 ? 11 : 12;
        const auto red = [&](std::int32_t p) { return reduction.in_bounds({g, p, c}) ? reduction(g, p, c) : 0.0; };
        const auto breaks = [&](std::int32_t p) {
          const std::int32_t cd = code(g, p);
          if (cd == -5) return true;
          return cd > 0 && !(k == 1 && red(p) > 0.001);
        };
        val[f] = start[f] = forces(g, f, c, qs);
        for (std::int32_t p = f; p <= e; ++p) {
          double R = forces(g, p, c, qe);
          if (p < e) {
            const double U = forces(g, p + 1, c, qs);
            if (breaks(p + 1)) {
              start[p + 1] = U;
            } else {
              if (R > 0) R = std::max(R, U);
              else if (R < 0) R = std::min(R, U);
              if (k == 1 && R > 0 && red(p + 1) > 0.001) {
                R -= red(p + 1);
                forces(g, p, c, qe) = R;
                forces(g, p + 1, c, qs) = R;
              }
            }
          }
          val[p + 1] = R;
        }
        std::int32_t s = f;
        for (std::int32_t q = f + 1; q <= f + n; ++q) {
          if (!(q == f + n || breaks(q))) continue;
          std::vector<double> x(st.begin() + s, st.begin() + q + 1), y(val.begin() + s, val.begin() + q + 1);
          y[0] = start[s];
          const int np = q - s + 1;
          std::vector<double> A(np - 1), B(np - 1), C(np - 1), D(np - 1);
          akima_coefficients(x.data(), y.data(), np, A.data(), B.data(), C.data(), D.data());
          for (int i = 0; i < np - 1; ++i) {
            coeffs(g, s + i, c, k, 1) = A[i];
            coeffs(g, s + i, c, k, 2) = B[i];
            coeffs(g, s + i, c, k, 3) = C[i];
            coeffs(g, s + i, c, k, 4) = D[i];
          }
          s = q;
        }
        for (std::int32_t p = f; p <= e; ++p) {
          if ((code(g, p) > 0 && p != f) || (code(g, p + 1) > 0 && p != e)) continue;
          const double A = coeffs(g, p, c, k, 1), B = coeffs(g, p, c, k, 2), C = coeffs(g, p, c, k, 3),
                       D = coeffs(g, p, c, k, 4), h = st[p + 1] - st[p];
          const auto M = [&](double t) { return A + t * (B + t * (C + t * D)); };
          const auto inside = [&](double t) { return t >= 0 && t <= h; };
          double t = -1;
          if (std::fabs(B) < 1e-12) {
            t = 0;
          } else if (std::fabs((3 * D * h + 2 * C) * h + B) < 1e-12) {
            t = h;
          } else if (std::fabs(D) < 1e-12) {
            if (C != 0.0) {
              const double r = -0.5 * B / C;
              t = inside(r) ? r : -1;
            }
          } else {
            const double w = 4 * C * C - 12 * B * D;
            if (w >= 0) {
              const double r1 = (std::sqrt(w) - 2 * C) / (6 * D), r2 = -(2 * C + std::sqrt(w)) / (6 * D);
              if (inside(r1) && (!inside(r2) || std::fabs(M(r2)) <= std::fabs(M(r1)))) t = r1;
              else if (inside(r2)) t = r2;
            }
          }
          peaks(g, p, c, k) = t;
        }
      }
    }
  }
}

}  // namespace kavo::section
