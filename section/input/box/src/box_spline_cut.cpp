// Cut of a web line of a box girder by the normal to the girder line, solved on the plan
// splines, and the matching of stiffener boundaries across the two webs of a panel.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "comp_support.hpp"
#include "kavo/section/input/box_geometry.hpp"

namespace kavo::section {

using namespace comp;

namespace {

constexpr double no_root = -1e200;

const MainGirderModelArea& model_area() { return areas().main_girder_model_area; }

double girder_station(std::int32_t g, std::int32_t p) { return secblk::get(model_area().girder_point_station, 0.0, g, p); }
double web_station(std::int32_t g, std::int32_t p, std::int32_t w) {
  return secblk::get(model_area().web_point_station, 0.0, g, p, w);
}

// Plan point of web line w at point p: the box-line points the splines are fitted to, or the
// alignment's web points when those are not there.
void web_point(std::int32_t g, std::int32_t p, std::int32_t w, double& x, double& y) {
  const auto& m = model_area();
  if (secblk::inb(m.box_web_point_xyz, g, p, 2, w)) {
    x = m.box_web_point_xyz(g, p, 1, w);
    y = m.box_web_point_xyz(g, p, 2, w);
    return;
  }
  const auto& web = areas().alignment_distance_tables.web_point;
  x = secblk::get(web, 0.0, g, p, w, 1);
  y = secblk::get(web, 0.0, g, p, w, 2);
}

struct Cubic {
  double k[4] = {};
  double at(double t) const { return k[0] + t * (k[1] + t * (k[2] + t * k[3])); }
  double slope(double t) const { return k[1] + t * (2.0 * k[2] + t * 3.0 * k[3]); }
};

// Plan spline (q 1 x, 2 y) of the panel from point p: the girder line (w 0) or web line w.
Cubic plan_spline(std::int32_t g, std::int32_t p, std::int32_t w, int q) {
  const auto& sp = areas().girder_line_spline_area;
  Cubic c;
  for (int k = 1; k <= 4; ++k)
    c.k[k - 1] = w == 0 ? secblk::get(sp.girder_line_coeffs, 0.0, g, p + 1, q, k)
                        : secblk::get(sp.box_line_coeffs, 0.0, g, p + 1, w, q, k);
  return c;
}

// Straight estimate of the cut over the panel at p (back to p - 1 at the last point), signed
// along the web line from its point p; near-parallel normal and web segment give s itself.
double straight_cut(std::int32_t w, std::int32_t g, std::int32_t p, double s, std::int32_t& code, bool& parallel) {
  const auto& m = model_area();
  const bool at_end = p >= secblk::last_point(g);
  const std::int32_t q = at_end ? p - 1 : p + 1;
  Segment a{secblk::get(m.girder_point_xyz, 0.0, g, p, 1), secblk::get(m.girder_point_xyz, 0.0, g, q, 1),
            secblk::get(m.girder_point_xyz, 0.0, g, p, 2), secblk::get(m.girder_point_xyz, 0.0, g, q, 2)};
  Segment b{};
  web_point(g, p, w, b[0], b[2]);
  web_point(g, q, w, b[1], b[3]);
  const double la = std::hypot(a[1] - a[0], a[3] - a[2]), lb = std::hypot(b[1] - b[0], b[3] - b[2]);
  // The normal to a runs along (-ay, ax); parallel to b when its cross with b vanishes.
  const double cross = la > 0.0 && lb > 0.0
                           ? ((a[1] - a[0]) * (b[1] - b[0]) + (a[3] - a[2]) * (b[3] - b[2])) / (la * lb)
                           : 0.0;
  parallel = std::fabs(cross) < 1e-12;
  if (parallel) {
    code = s < 0.0 ? -1 : 1;
    return s;
  }
  double c = at_end ? -s : s, d = 0.0;
  girder_perpendicular_projection(a, b, c, d, code);
  const bool before = at_end ? code != -1 : code == -1;
  return before ? -d : d;
}

}  // namespace

std::array<double, 3> girder_cubic_roots(double a, double b, double m, double q) {
  std::array<double, 3> r{no_root, no_root, no_root};
  if (std::fabs(a) <= 1e-10) {
    if (std::fabs(b) <= 1e-12) {
      if (std::fabs(m) > 1e-12) r[0] = -q / m;
      return r;
    }
    const double disc = m * m - 4.0 * b * q;
    if (disc < 0.0) return r;
    const double root = std::sqrt(disc);
    r[0] = (-m + root) / (2.0 * b);
    r[1] = (-m - root) / (2.0 * b);
    return r;
  }
  const double p3 = (3.0 * a * m - b * b) / (9.0 * a * a);
  const double q2 = b * b * b / (27.0 * a * a * a) - b * m / (6.0 * a * a) + q / (2.0 * a);
  const double shift = b / (3.0 * a);
  const double D = p3 * p3 * p3 + q2 * q2;
  // A double root makes D vanish only up to rounding: read it as zero to keep all the roots.
  if (D > 1e-12 * std::max(q2 * q2, std::fabs(p3 * p3 * p3))) {
    // Real cube roots of values of either sign.
    const double root = std::sqrt(D);
    r[0] = std::cbrt(-q2 + root) + std::cbrt(-q2 - root) - shift;
    return r;
  }
  const double rr = std::copysign(std::sqrt(std::fabs(p3)), q2);
  if (rr == 0.0) {  // a triple root
    r[0] = r[1] = r[2] = -shift;
    return r;
  }
  const double phi = std::acos(std::clamp(q2 / (rr * rr * rr), -1.0, 1.0)) / 3.0;
  constexpr double third = std::numbers::pi / 3.0;
  r[0] = -2.0 * rr * std::cos(phi) - shift;
  r[1] = 2.0 * rr * std::cos(third - phi) - shift;
  r[2] = 2.0 * rr * std::cos(third + phi) - shift;
  return r;
}

void girder_spline_line_cut(std::int32_t& w, std::int32_t& g, std::int32_t& p, double& s, double& distance_m,
                            std::int32_t& code) {
  const std::int32_t first = secblk::first_point(g), last = secblk::last_point(g);
  bool parallel = false;
  const double estimate = straight_cut(w, g, p, s, code, parallel);
  distance_m = estimate;
  if (parallel || first < 1 || last <= first || p < first || p > last) return;
  // The girder-line point and tangent; at the last point the last panel's cubic read back.
  std::int32_t panel = p;
  double t = s;
  if (p == last) {
    panel = last - 1;
    t = s + girder_station(g, last) - girder_station(g, last - 1);
  }
  const Cubic gx = plan_spline(g, panel, 0, 1), gy = plan_spline(g, panel, 0, 2);
  const double cx = gx.at(t), cy = gy.at(t), tx = gx.slope(t), ty = gy.slope(t);
  if (std::hypot(tx, ty) == 0.0) return;  // no girder-line curve: keep the estimate
  auto roots = [&](std::int32_t i) {
    const Cubic wx = plan_spline(g, i, w, 1), wy = plan_spline(g, i, w, 2);
    std::array<double, 4> k{};
    if (std::fabs(ty) <= 1e-12) {
      k = {wx.k[0] - cx, wx.k[1], wx.k[2], wx.k[3]};
    } else {
      const double n = -tx / ty;
      for (int j = 0; j < 4; ++j) k[j] = n * wx.k[j] - wy.k[j];
      k[0] -= n * cx - cy;
    }
    std::array<double, 3> r = girder_cubic_roots(k[3], k[2], k[1], k[0]);
    for (double& v : r)
      if (!std::isfinite(v)) v = no_root;
    return r;
  };
  auto length = [&](std::int32_t i) { return web_station(g, i + 1, w) - web_station(g, i, w); };
  bool found = false;
  double root = 0.0;
  std::int32_t at = 0;
  for (std::int32_t i = first; i < last && !found; ++i) {
    for (double v : roots(i))
      if (v >= 0.0 && v <= length(i)) {
        root = v;
        at = i;
        found = true;
        break;
      }
  }
  if (!found) {
    // Outside the web line: before its start on the first panel, beyond its end on the last;
    // the one with the smaller excess wins.
    double before = no_root, beyond = 1e300;
    for (double v : roots(first))
      if (v >= -1e100 && v <= 0.0) before = std::max(before, v);
    const double end_length = length(last - 1);
    for (double v : roots(last - 1))
      if (v >= end_length) beyond = std::min(beyond, v);
    const bool has_before = before > no_root, has_beyond = beyond < 1e300;
    if (has_before && (!has_beyond || beyond - end_length > -before)) {
      root = before;
      at = first;
      found = true;
    } else if (has_beyond) {
      root = beyond;
      at = last - 1;
      found = true;
    }
  }
  if (!found) return;
  const double cut = root + web_station(g, at, w) - web_station(g, p, w);
  if (std::fabs(cut - estimate) < 1.0) distance_m = cut;
}

std::int32_t girder_spline_cut_values(std::int32_t& g, std::int32_t& p, std::int32_t& f, std::int32_t& n) {
  if (n < 2) return n;
  const auto& m = model_area();
  std::int32_t wa = f == 1 ? 1 : 2, wb = f == 1 ? 2 : 1;
  const std::int32_t count_a = secblk::get(m.vstiff_count, 0, g, p, wa);
  const std::int32_t count_b = secblk::get(m.vstiff_count, 0, g, p, wb);
  if (count_b <= 0) return 1;
  auto piece = [&](std::int32_t k, std::int32_t w) { return secblk::get(m.vstiff_spacing, 0.0, g, p, k, w); };
  double zero = 0.0, a = 0.0, b = 0.0;
  std::int32_t code = 0;
  girder_spline_line_cut(wa, g, p, zero, a, code);
  girder_spline_line_cut(wb, g, p, zero, b, code);
  const std::int32_t e = std::min(n, count_a + 1);
  double h = -a;
  for (std::int32_t k = 1; k <= e; ++k) h += piece(k, wa);
  std::int32_t i = 1;
  double j = piece(1, wb) - b;
  while (std::fabs(j - h) >= 0.001 && j < h && i < count_b + 1) {
    ++i;
    j += piece(i, wb);
  }
  if (j - h > 0.5 * piece(i, wb)) return i == 1 && p == secblk::first_point(g) ? 1 : i - 1;
  return i;
}

}  // namespace kavo::section
