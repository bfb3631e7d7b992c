// Effective flange widths of a box girder between the girder points: the width runs linearly
// between anchor points, each girder point placing its anchor at the point or at its change
// position (the effective width of a flange changes near the supports).
#include <cmath>

#include "section_calc_internal.hpp"

namespace kavo::section::stress_detail {

namespace {

struct Anchor {
  double x = 0, w = 0;
};

Anchor anchor(const EffectiveWidthLine& l, int q) {
  const double c = l.change(q);
  if (std::fabs(c) < 1e-6) return {l.station(q), l.width(q, 1)};
  return {l.station(q) + c, l.width(q, 2)};
}

// A ramp of no length gives the width of its later anchor.
double on_ramp(Anchor a, Anchor b, double x) {
  const double len = b.x - a.x;
  if (len <= 1e-6) return b.w;
  return a.w + (b.w - a.w) * (x - a.x) / len;
}

}  // namespace

double box_effective_width_at(const EffectiveWidthLine& l, int p, double d) {
  const double x = l.station(p) + d;
  const double span = l.station(p + 1) - l.station(p);
  const double c_here = l.change(p), c_next = l.change(p + 1);
  if (c_here > 0 && d <= c_here) {
    // Before the anchor of p: the ramp from the anchor of p - 1.
    if (p == l.first) return l.width(p, 2);
    return on_ramp(anchor(l, p - 1), anchor(l, p), x);
  }
  if (c_next < 0 && d > span + c_next) {
    // Past the anchor of p + 1: the ramp towards the anchor of p + 2.
    if (p + 1 == l.last) return l.width(p + 1, 2);
    return on_ramp(anchor(l, p + 1), anchor(l, p + 2), x);
  }
  return on_ramp(anchor(l, p), anchor(l, p + 1), x);
}

double box_last_point_effective_width(const EffectiveWidthLine& l) {
  const int p = l.last;
  const double chain[4] = {l.width(p, 1), l.width(p, 2), p > l.first ? l.width(p - 1, 1) : 0.0,
                           p > l.first ? l.width(p - 1, 2) : 0.0};
  for (double w : chain)
    if (w >= 1e-6) return w;
  return chain[0];
}

}  // namespace kavo::section::stress_detail
