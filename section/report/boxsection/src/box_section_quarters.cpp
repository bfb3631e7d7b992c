// Flange quarters of the shear-flow model: each flange split at the vertical line through the
// gross centroid, with its panels, ribs and lever arms; each web split at the centroid level.
#include <cmath>

#include "kavo/section/report/box_section_kernel.hpp"

namespace kavo::section {

namespace {

// Lever arm of a strip at distance w inclined by alpha (deg).
double lever(double w, double w2, double alpha) {
  return w / box_cosd(alpha) - std::fabs(w2 * box_tand(alpha) * box_sind(alpha));
}

// Counts of the left quarter: walks the ribs from the left web up to the centroid line at a - dy.
void split_left(const BoxRibs& r, double line, BoxQuarter& left, BoxQuarter& right) {
  if (r.count == 0) {
    left.panels = 2;
    left.ribs = 0;
  } else {
    left.panels = 1;
    left.ribs = 0;
    bool ended = false;
    for (int k = 1; k <= r.count; ++k) {
      const double d = r.distance_from_left_web(k);
      if (d < line) {
        ++left.ribs, ++left.panels;
      } else if (d == line) {
        // A rib on the line ends the quarter; no panel follows it.
        ++left.ribs, ++left.panels;
        ended = true;
        break;
      } else {
        ++left.panels;
        ended = true;
        break;
      }
    }
    if (!ended) ++left.panels;
  }
  right.ribs = r.count - left.ribs;
  right.panels = right.ribs + 2;
}

void size_quarter(BoxQuarter& q) {
  q.panel_b.resize(q.panels);
  q.panel_yc.resize(q.panels);
  q.panel_zc.resize(q.panels);
  q.rib_yc.resize(q.ribs);
  q.rib_zc.resize(q.ribs);
  q.rib_lever.resize(q.ribs);
  q.rib_psi_deg.resize(q.ribs);
}

// Panels of a quarter. left: the quarter lies left of the line (y > 0). sign_z: -1 upper flange
// (panels above the centroid), +1 lower. a: apex to the quarter's web; c: outstand; theta: slope.
// spacing(p): the spacing that inner panel p spans.
template <class Spacing>
void fill_panels(BoxQuarter& q, bool left, double sign_z, double h0, double dzg, double dy, double a, double c,
                 double theta, Spacing spacing) {
  const double cs = box_cosd(theta), tn = box_tand(theta);
  const double base = sign_z * h0 - dzg;
  // On the upper flange the left quarter's panels drop with Yc and the right ones with -Yc;
  // on the lower flange the other way round.
  const double slope_sign = (sign_z < 0) == left ? 1.0 : -1.0;
  q.panel_b(1) = c / cs;
  q.panel_yc(1) = left ? a + c / 2 - dy : -a - c / 2 - dy;
  q.panel_zc(1) = base - sign_z * (a + c / 2) * tn;
  double d = 0;
  for (int p = 2; p <= q.panels; ++p) {
    double b, yc;
    if (p <= q.ribs + 1) {
      b = spacing(p) / cs;
      yc = left ? a - d - dy - b / 2 : d - a - dy + b / 2;
    } else {
      b = left ? (a - d) / cs - dy : (a - d) / cs + dy;
      yc = left ? (a - d - dy) / 2 : -(a - d + dy) / 2;
    }
    q.panel_b(p) = b;
    q.panel_yc(p) = yc;
    q.panel_zc(p) = base + slope_sign * yc * tn;
    d += b;
  }
}

}  // namespace

BoxQuarters box_flange_quarters(const BoxGeometry& g, double dy, double dzg) {
  BoxQuarters Q;
  Q.h0u = g.upper_inside ? (g.h - g.tu) / 2 : (g.h + g.tu) / 2;
  Q.h0l = g.lower_inside ? (g.h - g.tl) / 2 : (g.h + g.tl) / 2;
  Q.mu = Q.h0u + dzg;
  Q.ml = Q.h0l - dzg;

  split_left(g.upper, g.au - dy, Q.ul, Q.ur);
  split_left(g.lower, g.al - dy, Q.ll, Q.lr);
  for (BoxQuarter* q : {&Q.ul, &Q.ur, &Q.ll, &Q.lr}) size_quarter(*q);

  // Ribs: UL/LL rib k is flange rib k; UR/LR rib k is flange rib n + 1 - k (from the right web).
  auto rib_table = [&](BoxQuarter& q, const BoxRibs& r, bool left, double a, double m, double theta) {
    for (int k = 1; k <= q.ribs; ++k) {
      const int rib = left ? k : r.count + 1 - k;
      q.rib_yc(k) = r.y_mm(rib) - dy;
      q.rib_zc(k) = r.z_mm(rib) - dzg;
      q.rib_psi_deg(k) = r.psi_deg(rib);
      q.rib_lever(k) = left ? (a - r.distance_from_left_web(k) - dy) / box_cosd(theta) - m * box_sind(theta)
                            : (a - r.distance_from_right_web(k) + dy) / box_cosd(theta) - m * box_sind(theta);
    }
  };
  rib_table(Q.ul, g.upper, true, g.au, Q.mu, g.theta_ul);
  rib_table(Q.ur, g.upper, false, g.aur(), Q.mu, g.theta_ur);
  rib_table(Q.ll, g.lower, true, g.al, Q.ml, g.theta_ll);
  rib_table(Q.lr, g.lower, false, g.alr(), Q.ml, g.theta_lr);

  const int nu = g.upper.count, nl = g.lower.count;
  fill_panels(Q.ul, true, -1, Q.h0u, dzg, dy, g.au, g.cul, g.theta_ul, [&](int p) { return g.upper.spacings_mm(p - 1); });
  fill_panels(Q.ur, false, -1, Q.h0u, dzg, dy, g.aur(), g.cur, g.theta_ur,
              [&](int p) { return g.upper.spacings_mm(nu + 3 - p); });
  fill_panels(Q.ll, true, +1, Q.h0l, dzg, dy, g.al, g.cll, g.theta_ll, [&](int p) { return g.lower.spacings_mm(p - 1); });
  fill_panels(Q.lr, false, +1, Q.h0l, dzg, dy, g.alr(), g.clr, g.theta_lr,
              [&](int p) { return g.lower.spacings_mm(nl + 3 - p); });

  // Web parts: from the flange's mid-plane to the centroid level.
  Q.left_upper.b = (Q.h0u - g.tu / 2 - (g.au - dy) * box_tand(g.theta_ul)) / box_cosd(g.phi_l) + dzg;
  Q.left_upper.yc = g.au - dy - (Q.left_upper.b / 2) * box_tand(g.phi_l);
  Q.left_upper.zc = -Q.left_upper.b / 2;
  Q.left_lower.b = (Q.h0l - g.tl / 2 - (g.al - dy) * box_tand(g.theta_ll)) / box_cosd(g.phi_l) - dzg;
  Q.left_lower.yc = g.al - dy + (Q.left_lower.b / 2) * box_tand(g.phi_l);
  Q.left_lower.zc = Q.left_lower.b / 2;
  Q.right_upper.b = (Q.h0u - g.tu / 2 - (g.aur() + dy) * box_tand(g.theta_ur)) / box_cosd(g.phi_r) + dzg;
  Q.right_upper.yc = -g.aur() - dy + (Q.right_upper.b / 2) * box_tand(g.phi_r);
  Q.right_upper.zc = -Q.right_upper.b / 2;
  Q.right_lower.b = (Q.h0l - g.tl / 2 - (g.alr() + dy) * box_tand(g.theta_lr)) / box_cosd(g.phi_r) - dzg;
  Q.right_lower.yc = -g.alr() - dy - (Q.right_lower.b / 2) * box_tand(g.phi_r);
  Q.right_lower.zc = Q.right_lower.b / 2;

  Q.ul.panel_lever = lever(Q.mu - dy * box_tand(g.theta_ul), Q.mu, g.theta_ul);
  Q.ur.panel_lever = lever(Q.mu - dy * box_tand(g.theta_ur), Q.mu, g.theta_ur);
  Q.ll.panel_lever = lever(Q.ml - dy * box_tand(g.theta_ll), Q.ml, g.theta_ll);
  Q.lr.panel_lever = lever(Q.ml - dy * box_tand(g.theta_lr), Q.ml, g.theta_lr);
  const double wl = (g.au + g.al) / 2 - dy + dzg * box_tand(g.phi_l);
  const double wr = (g.aur() + g.alr()) / 2 + dy + dzg * box_tand(g.phi_r);
  Q.left_web_lever = lever(wl, wl, g.phi_l);
  Q.right_web_lever = lever(wr, wr, g.phi_r);
  return Q;
}

}  // namespace kavo::section
