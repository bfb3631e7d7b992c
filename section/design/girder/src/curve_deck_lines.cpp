// Coordinate curves x, y and z of the deck lines over their stations, extended to the lines'
// start and end points; straight stretches, bends, close points and breaks get pieces of their own.
#include <cmath>
#include <vector>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/curve_splines.hpp"

namespace kavo::section {
namespace {

template <class T, class... I>
double get0(const T& t, I... i) {
  return t.in_bounds({static_cast<long>(i)...}) ? static_cast<double>(t(i...)) : 0.0;
}

}  // namespace

void deck_line_splines() {
  auto& a = areas();
  const auto& m = a.main_girder_model_area;
  auto& out = a.girder_line_spline_area.line_spline_coeffs;
  const std::int32_t nL = a.girder_grid_area.line_count, nC = a.girder_grid_area.cross_line_count;
  if (nL < 1 || nC < 1) return;
  if (out.extent(1) != static_cast<std::size_t>(nL) || out.extent(2) != static_cast<std::size_t>(nC) + 1)
    out.resize(nL, nC + 1, 4, 4);
  out.fill(0.0);
  const auto st = [&](std::int32_t l, std::int32_t j) { return get0(m.line_point_station, l, j); };
  const auto xyz = [&](std::int32_t l, std::int32_t j, int c) { return get0(m.line_point_coord, l, j, c); };
  for (std::int32_t l = 1; l <= nL; ++l) {
    std::vector<char> bends(static_cast<std::size_t>(nC) + 2, 0);
    if (nC >= 3)
      for (std::int32_t j = 1; j <= nC; ++j) {
        const std::int32_t p1 = j == 1 ? 1 : j == nC ? nC - 2 : j - 1;
        const double x1 = xyz(l, p1, 1), y1 = xyz(l, p1, 2), x2 = xyz(l, p1 + 1, 1), y2 = xyz(l, p1 + 1, 2),
                     x3 = xyz(l, p1 + 2, 1), y3 = xyz(l, p1 + 2, 2);
        bends[j] = std::fabs(((y2 - y1) * x3 + (y3 - y2) * x1 + (y1 - y3) * x2) / 2) > 0.001;
      }
    const auto bent = [&](std::int32_t j) { return j >= 1 && j <= nC && bends[j]; };
    enum class State { fresh, started, restarted } state = State::fresh;
    std::int32_t w = 1;
    for (int guard = 0; guard < 4 * (nC + 3); ++guard) {
      std::int32_t e = nC;
      if (w < nC && !bent(w) && !bent(w + 1)) {
        for (std::int32_t k = w + 1; k <= nC; ++k) {
          if (st(l, k) - st(l, k - 1) <= 0.01) {
            e = k == w + 1 ? k : k - 1;
            break;
          }
          if (bent(k)) {
            e = k;
            break;
          }
        }
      } else if (w < nC) {
        for (std::int32_t k = w + 1; k <= nC; ++k)
          if (bent(k)) e = k;
      }
      for (std::int32_t k = w + 1; k <= e; ++k)
        if (get0(m.line_break_mark, l, k, 1) == 1.0) {
          e = k;
          break;
        }
      const bool has_start = w == 1 && state != State::restarted;
      const bool has_end = e == nC && w != nC - 1;
      std::int32_t last = e;
      bool just_restarted = false;
      if (state == State::fresh) {
        if (e == 2) {
          last = 1;
          state = State::restarted;
          just_restarted = true;
        } else {
          state = State::started;
        }
      }
      const std::int32_t i0 = has_start ? w - 1 : w;
      for (int c = 1; c <= 3; ++c) {
        std::vector<double> x, y;
        if (has_start) {
          x.push_back(st(l, 1) - std::fabs(get0(m.line_end, l, 1)));
          y.push_back(get0(m.line_end_point, 3, l, c));
        }
        for (std::int32_t p = w; p <= last; ++p) {
          x.push_back(st(l, p));
          y.push_back(xyz(l, p, c));
        }
        if (has_end) {
          x.push_back(st(l, nC) + std::fabs(get0(m.line_end, l, 2)));
          y.push_back(get0(m.line_end_point, 4, l, c));
        }
        const int n = static_cast<int>(x.size());
        if (n < 2) continue;
        std::vector<double> A(n - 1), B(n - 1), C(n - 1), D(n - 1);
        akima_coefficients(x.data(), y.data(), n, A.data(), B.data(), C.data(), D.data());
        for (int i = 0; i < n - 1; ++i) {
          out(l, i0 + i + 1, c, 1) = A[i];
          out(l, i0 + i + 1, c, 2) = B[i];
          out(l, i0 + i + 1, c, 3) = C[i];
          out(l, i0 + i + 1, c, 4) = D[i];
        }
      }
      if (!(e < nC || w == nC - 1)) break;
      w = just_restarted ? 1 : e;
    }
  }
}

}  // namespace kavo::section
