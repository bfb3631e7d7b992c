// Girder-line and box-line curves: plan x and y over the station, top and bottom levels with the
// height-change zones of [SEC_H_GIRDER] in which the bottom flange stays horizontal.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/curve_splines.hpp"
#include "kavo/section/design/drv_services.hpp"
#include "kavo/section/input/box_geometry.hpp"

namespace kavo::section {
namespace {

template <class T, class... I>
double get0(const T& t, I... i) {
  return t.in_bounds({static_cast<long>(i)...}) ? static_cast<double>(t(i...)) : 0.0;
}

constexpr double zone_eps = 9.99e-7;

// Points of one piece and its fit; interval i of the fit (from 1) is stored by store(i, A, B, C, D).
struct Piece {
  std::vector<double> x, y;
  void add(double xv, double yv) {
    x.push_back(xv);
    y.push_back(yv);
  }
  template <class Store>
  void fit(Store store) const {
    const int n = static_cast<int>(x.size());
    if (n < 2) return;
    std::vector<double> A(n - 1), B(n - 1), C(n - 1), D(n - 1);
    akima_coefficients(x.data(), y.data(), n, A.data(), B.data(), C.data(), D.data());
    for (int i = 1; i <= n - 1; ++i) store(i, A[i - 1], B[i - 1], C[i - 1], D[i - 1]);
  }
};

// One longitudinal line seen by the plan-piece division.
struct PlanLine {
  std::int32_t F = 0, L = 0;
  bool curved = false;
  std::function<bool(std::int32_t)> bent;           // of the girder line
  std::function<double(std::int32_t)> girder_station;  // spacing test of the girder line
  std::function<bool(std::int32_t)> break_mark;
  std::function<double(std::int32_t)> station;      // abscissa of the line itself
  std::function<double(std::int32_t, int)> value;   // (point, quantity 1..2)
  double start_station = 0, end_station = 0;
  double start_value[2] = {}, end_value[2] = {};
  std::function<void(std::int32_t interval, int quantity, int k, double)> store;
};

void plan_pieces(const PlanLine& ln) {
  const std::int32_t F = ln.F, L = ln.L;
  enum class State { fresh, started, restarted } state = State::fresh;
  std::int32_t s = F;
  for (int guard = 0; guard < 4 * (L - F + 3); ++guard) {
    std::int32_t e = L;
    if (s < L && !ln.bent(s) && !ln.bent(s + 1)) {
      for (std::int32_t k = s + 1; k <= L; ++k) {
        if (ln.girder_station(k) - ln.girder_station(k - 1) <= 0.01) {
          e = k == s + 1 ? k : k - 1;
          break;
        }
        if (ln.bent(k)) {
          e = k;
          break;
        }
      }
    }
    if (!ln.curved && e == L && s < L)
      for (std::int32_t k = s + 1; k <= L; ++k)
        if (ln.bent(k)) {
          e = k;
          break;
        }
    for (std::int32_t k = s + 1; k <= e; ++k)
      if (ln.break_mark(k)) {
        e = k;
        break;
      }
    const bool has_start = s == F && state != State::restarted;
    const bool has_end = e == L && s != L - 1;
    std::int32_t last = e;
    bool just_restarted = false;
    if (state == State::fresh) {
      if (e == F + 1) {
        last = F;
        state = State::restarted;
        just_restarted = true;
      } else {
        state = State::started;
      }
    }
    const std::int32_t j0 = has_start ? s - 1 : s;
    for (int q = 1; q <= 2; ++q) {
      Piece piece;
      if (has_start) piece.add(ln.start_station, ln.start_value[q - 1]);
      for (std::int32_t p = s; p <= last; ++p) piece.add(ln.station(p), ln.value(p, q));
      if (has_end) piece.add(ln.end_station, ln.end_value[q - 1]);
      piece.fit([&](int i, double A, double B, double C, double D) {
        const std::int32_t j = j0 + i - 1;
        ln.store(j, q, 1, A);
        ln.store(j, q, 2, B);
        ln.store(j, q, 3, C);
        ln.store(j, q, 4, D);
      });
    }
    if (e == L && s != L - 1) return;
    s = just_restarted ? F : e;
  }
}

// A zone longer than its panel moves, with the remaining length, to the point from which it fits
// into one panel and removes every zone it covers; zones past the girder's ends are dropped.
void normalise_zones(std::int32_t g, std::int32_t F, std::int32_t L) {
  auto& m = areas().main_girder_model_area;
  auto& z = m.girder_height_flat;
  if (!z.in_bounds({g, L, 2}) || !z.in_bounds({g, F, 1})) return;
  const auto len = [&](std::int32_t p) { return get0(m.girder_point_station, g, p) - get0(m.girder_point_station, g, p - 1); };
  for (std::int32_t p = F + 1; p <= L; ++p) {
    const double v = z(g, p, 1);
    if (std::fabs(v) <= zone_eps) continue;
    double r = std::fabs(v);
    std::int32_t d = p;
    while (d > F && r > len(d)) {
      r -= len(d);
      --d;
    }
    if (d == p) continue;
    z(g, d, 1) = v < 0 ? -r : r;
    for (std::int32_t k = d + 1; k <= p; ++k) z(g, k, 1) = 0.0;
    for (std::int32_t k = d; k < p; ++k) z(g, k, 2) = 0.0;
  }
  for (std::int32_t p = F; p <= L - 1; ++p) {
    const double v = z(g, p, 2);
    if (std::fabs(v) <= 1.1e-6) continue;
    double r = std::fabs(v);
    std::int32_t d = p;
    while (d < L && r > len(d + 1)) {
      r -= len(d + 1);
      ++d;
    }
    if (d == p) continue;
    z(g, d, 2) = v < 0 ? -r : r;
    for (std::int32_t k = p; k < d; ++k) z(g, k, 2) = 0.0;
    for (std::int32_t k = p + 1; k <= d; ++k) z(g, k, 1) = 0.0;
  }
  z(g, F, 1) = 0.0;
  z(g, L, 2) = 0.0;
}

double cubic(const double* k, double t) { return k[0] + t * (k[1] + t * (k[2] + t * k[3])); }

void level_curves(std::int32_t g, std::int32_t F, std::int32_t L) {
  auto& a = areas();
  auto& m = a.main_girder_model_area;
  auto& sp = a.girder_line_spline_area;
  const bool box = get0(m.girder_section_code, g) == 2.0;
  const auto S = [&](std::int32_t p) { return get0(m.girder_point_station, g, p); };
  const auto zone = [&](std::int32_t p, int k) { return get0(m.girder_height_flat, g, p, k); };
  const auto top = [&](std::int32_t p) { return get0(m.girder_point_xyz, g, p, 3) - get0(m.girder_other_heights, g, p, 6); };
  const auto bottom = [&](std::int32_t p) { return top(p) - get0(m.girder_height, g, p); };
  const auto top_at = [&](std::int32_t j, double t) {
    double k[4];
    for (int c = 1; c <= 4; ++c) k[c - 1] = sp.girder_line_coeffs(g, j + 1, 3, c);
    return cubic(k, t);
  };
  const auto box_top_at = [&](std::int32_t j, std::int32_t w, double t) {
    double k[4];
    for (int c = 1; c <= 4; ++c) k[c - 1] = sp.box_line_coeffs(g, j + 1, w, 3, c);
    return cubic(k, t);
  };
  for (int q = 3; q <= 4; ++q) {
    // The lower box lines follow the cross-fall offsets of the diaphragms, which come from the
    // finished top levels of the upper box lines.
    if (q == 4 && a.box_girder_input_area.diaphragm_cross_fall_automatic == 1) {
      std::int32_t gg = g;
      box_auto_diaphragm_cross_fall(gg);
    }
    std::int32_t s = F;
    while (s < L) {
      std::int32_t e = L;
      for (std::int32_t k = s + 1; k <= L; ++k) {
        if (S(k) - S(k - 1) <= 0.01) {
          e = k == s + 1 ? k : k - 1;
          break;
        }
        if (std::fabs(zone(k, 1)) > zone_eps || std::fabs(zone(k, 2)) > zone_eps) {
          e = k;
          break;
        }
      }
      for (std::int32_t k = s + 1; k <= e; ++k)
        if (get0(m.girder_break_mark, g, k, 2) == 1.0) {
          e = k;
          break;
        }
      const double zS = zone(s, 2), zE = zone(e, 1);
      Piece piece;
      for (std::int32_t p = s; p <= e; ++p) piece.add(S(p), q == 3 ? top(p) : bottom(p));
      if (q == 4) {
        if (std::fabs(zS) > zone_eps) {
          piece.x.front() = S(s) + std::fabs(zS);
          if (zS < 0) piece.y.front() += top_at(s, std::fabs(zS)) - top_at(s, 0.0);
        }
        if (std::fabs(zE) > zone_eps) {
          const double len = S(e) - S(e - 1);
          piece.x.back() = S(e) - std::fabs(zE);
          if (zE < 0) piece.y.back() += top_at(e - 1, len - std::fabs(zE)) - top_at(e - 1, len);
        }
      }
      piece.fit([&](int i, double A, double B, double C, double D) {
        const double k[4] = {A, B, C, D};
        for (int c = 1; c <= 4; ++c) sp.girder_line_coeffs(g, s + i, q, c) = k[c - 1];
      });
      if (box) {
        for (std::int32_t w = 1; w <= 2; ++w) {
          const std::int32_t b = q == 3 ? w : w + 2;
          const auto Sb = [&](std::int32_t p) { return get0(m.web_point_station, g, p, b); };
          const auto level = [&](std::int32_t p) {
            return (q == 3 ? top(p) : bottom(p)) - get0(m.box_height_offset, g, p, b);
          };
          Piece wp;
          for (std::int32_t p = s; p <= e; ++p) wp.add(Sb(p), level(p));
          if (q == 4) {
            // Zones square to the girder line start and end where its normals cut the web line.
            const bool square = a.run_control_area.yes_box_h_dis_90 == 1;
            auto cut = [&](std::int32_t p) {
              std::int32_t bb = b, gg = g, pp = p, code = 0;
              double zero = 0.0, u = 0.0;
              girder_spline_line_cut(bb, gg, pp, zero, u, code);
              return u;
            };
            if (std::fabs(zS) > zone_eps) {
              const double shift = std::fabs(zS) + (square ? cut(s) : 0.0);
              wp.x.front() = Sb(s) + shift;
              if (zS < 0) wp.y.front() += box_top_at(s, w, shift) - box_top_at(s, w, 0.0);
            }
            if (std::fabs(zE) > zone_eps) {
              const double P = Sb(e) - Sb(e - 1);
              const double shift = std::fabs(zE) - (square ? cut(e) : 0.0);
              wp.x.back() = Sb(e) - shift;
              if (zE < 0) wp.y.back() += box_top_at(e - 1, w, P - shift) - box_top_at(e - 1, w, P);
            }
          }
          wp.fit([&](int i, double A, double B, double C, double D) {
            const double k[4] = {A, B, C, D};
            for (int c = 1; c <= 4; ++c) sp.box_line_coeffs(g, s + i, b, q, c) = k[c - 1];
          });
        }
      }
      s = e;
    }
  }
  if (L > F)
    for (int c = 1; c <= 4; ++c) {
      sp.girder_line_coeffs(g, L + 1, 3, c) = sp.girder_line_coeffs(g, L, 3, c);
      if (box)
        for (int b = 1; b <= 4; ++b) sp.box_line_coeffs(g, L + 1, b, 3, c) = sp.box_line_coeffs(g, L, b, 3, c);
    }
}

}  // namespace

void girder_build_splines(std::int32_t& mode) {
  auto& a = areas();
  auto& m = a.main_girder_model_area;
  auto& sp = a.girder_line_spline_area;
  const std::int32_t nG = a.girder_grid_area.main_girder_count, nC = a.girder_grid_area.cross_line_count;
  if (sp.girder_line_coeffs.extent(1) != static_cast<std::size_t>(std::max(nG, 0)) ||
      sp.girder_line_coeffs.extent(2) != static_cast<std::size_t>(std::max(nC, 0) + 1)) {
    sp.girder_line_coeffs.resize(std::max(nG, 0), std::max(nC, 0) + 1, 4, 4);
    sp.box_line_coeffs.resize(std::max(nG, 0), std::max(nC, 0) + 1, 4, 4, 4);
  }
  if (!m.point_radius.allocated()) m.point_radius.resize(std::max(nG, 0), std::max(nC, 0));
  // The girder kind of the limit block (1 not designed, 2 virtual, 3 a stringer).
  const auto main_girder = [&](std::int32_t g) { return get0(m.limit_value_mark, g) < 1.0; };
  const auto F_of = [&](std::int32_t g) { return static_cast<std::int32_t>(get0(m.first_cross_line, g)); };
  const auto L_of = [&](std::int32_t g) { return F_of(g) + static_cast<std::int32_t>(get0(m.panel_count, g)); };
  const auto curved = [&](std::int32_t g) { return get0(m.curved_girder_flag, g) != 0.0; };

  // 1. Bend marks: every bend of a polygonal girder becomes a bent point.
  for (std::int32_t g = 1; g <= nG; ++g) {
    const std::int32_t F = F_of(g), L = L_of(g);
    if (!main_girder(g) || curved(g) || L - F + 1 < 3 || F < 1) continue;
    const auto xy = [&](std::int32_t p, int c) { return get0(m.girder_point_xyz, g, p, c); };
    for (std::int32_t p = F; p <= L; ++p) {
      const std::int32_t p1 = p == F ? F : p == L ? L - 2 : p - 1;
      const double x1 = xy(p1, 1), y1 = xy(p1, 2), x2 = xy(p1 + 1, 1), y2 = xy(p1 + 1, 2), x3 = xy(p1 + 2, 1),
                   y3 = xy(p1 + 2, 2);
      const double area = std::fabs(((y2 - y1) * x3 + (y3 - y2) * x1 + (y1 - y3) * x2) / 2);
      if (area > 0.001 && m.point_radius.in_bounds({g, p})) m.point_radius(g, p) = 1e-8;
    }
  }
  // 2. Fresh tables.
  sp.girder_line_coeffs.fill(0.0);
  if (a.girder_grid_area.box_girder) sp.box_line_coeffs.fill(0.0);
  // 3. Zones in both modes.
  for (std::int32_t g = 1; g <= nG; ++g)
    if (main_girder(g) && F_of(g) >= 1) normalise_zones(g, F_of(g), L_of(g));
  // 4. and 5. Plan curves of the girder lines and of the box lines.
  for (std::int32_t g = 1; g <= nG; ++g) {
    const std::int32_t F = F_of(g), L = L_of(g);
    if (!main_girder(g) || F < 1 || L > nC) continue;
    PlanLine ln;
    ln.F = F;
    ln.L = L;
    ln.curved = curved(g);
    // A radius of either sign marks a bent point.
    ln.bent = [&, g](std::int32_t p) { return std::fabs(get0(m.point_radius, g, p)) > 1e-9; };
    ln.girder_station = [&, g](std::int32_t p) { return get0(m.girder_point_station, g, p); };
    ln.break_mark = [&, g](std::int32_t k) { return get0(m.girder_break_mark, g, k, 1) == 1.0; };
    ln.station = ln.girder_station;
    ln.value = [&, g](std::int32_t p, int q) { return get0(m.girder_point_xyz, g, p, q); };
    ln.start_station = get0(m.girder_point_station, g, F) - get0(m.girder_end, g, 1);
    ln.end_station = get0(m.girder_point_station, g, L) + get0(m.girder_end, g, 2);
    for (int q = 1; q <= 2; ++q) {
      ln.start_value[q - 1] = get0(m.girder_end_point, 3, g, q);
      ln.end_value[q - 1] = get0(m.girder_end_point, 4, g, q);
    }
    ln.store = [&, g](std::int32_t j, int q, int k, double v) { sp.girder_line_coeffs(g, j + 1, q, k) = v; };
    plan_pieces(ln);
    if (get0(m.girder_section_code, g) != 2.0) continue;
    // The plan points of the box lines come with the alignment reading (from the web lines of
    // the grid); a girder the table does not reach has no web lines to curve.
    if (!m.box_web_point_xyz.in_bounds({g, L, 2, 1})) continue;
    for (std::int32_t b = 1; b <= 4; ++b) {
      // Every box line has its own deck line and plan points: the lower lines 3 and 4 of a box
      // with inclined webs do not lie under the upper ones. A table that holds only the two
      // upper lines (a box given by one pair of web names) serves lines 3 and 4 from lines 1
      // and 2, as the web-name reader does.
      const std::int32_t upper = b <= 2 ? b : b - 2;
      const std::int32_t line_of_b = m.box_web_line.in_bounds({g, b}) ? b : upper;
      const std::int32_t coord_of_b = m.box_web_point_xyz.in_bounds({g, F, 1, b}) ? b : upper;
      const std::int32_t d = static_cast<std::int32_t>(get0(m.box_web_line, g, line_of_b));
      PlanLine bl = ln;
      bl.break_mark = [&, d](std::int32_t k) { return get0(m.line_break_mark, d, k, 1) == 1.0; };
      bl.station = [&, g, b](std::int32_t p) { return get0(m.web_point_station, g, p, b); };
      bl.value = [&, g, coord_of_b](std::int32_t p, int q) { return get0(m.box_web_point_xyz, g, p, q, coord_of_b); };
      bl.start_station = get0(m.web_point_station, g, F, b) - get0(m.box_end, g, b, 1);
      bl.end_station = get0(m.web_point_station, g, L, b) + get0(m.box_end, g, b, 2);
      for (int q = 1; q <= 2; ++q) {
        bl.start_value[q - 1] = get0(m.line_end_point, 3, d, q);
        bl.end_value[q - 1] = get0(m.line_end_point, 4, d, q);
      }
      bl.store = [&, g, b](std::int32_t j, int q, int k, double v) { sp.box_line_coeffs(g, j + 1, b, q, k) = v; };
      plan_pieces(bl);
    }
  }
  if (mode == 1) return;
  // 7. Level curves.
  for (std::int32_t g = 1; g <= nG; ++g) {
    const std::int32_t F = F_of(g), L = L_of(g);
    if (main_girder(g) && F >= 1 && L <= nC) level_curves(g, F, L);
  }
}

}  // namespace kavo::section
