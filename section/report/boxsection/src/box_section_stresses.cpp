// Check points of a box section and the stresses at them: unsymmetric bending about both axes
// (sigma = (Iz z - Iyz y) My / (Iy Iz - Iyz^2) + ...), axial stress, shear from the unit shear
// flows, and torsion shared between the closed cell (Bredt, T1 / 2 F t) and the open parts
// (St Venant, T0 t / J0) in proportion to their torsion constants.
#include <algorithm>
#include <cmath>

#include "kavo/cp932.hpp"
#include "kavo/section/report/box_section_kernel.hpp"

namespace kavo::section {

void box_check_points(const BoxGeometry& g, const BoxProperties& p, int nb, Array1<double>& z, Array1<double>& y) {
  const int count = box_check_point_count(g, nb);
  if (z.size() < static_cast<std::size_t>(count)) z.resize(count);
  if (y.size() < static_cast<std::size_t>(count)) y.resize(count);
  z.fill(0);
  y.fill(0);
  const double dy = p.delta_y, dz = p.delta_z, dzg = p.delta_z_gross;
  const double lu = g.upper_inside ? g.h / 2 : g.h / 2 + g.tu;
  const double ll = g.lower_inside ? g.h / 2 : g.h / 2 + g.tl;
  const double sul = box_sind(g.theta_ul), sur = box_sind(g.theta_ur);
  const double sll = box_sind(g.theta_ll), slr = box_sind(g.theta_lr);

  z(1) = -lu - dz + (g.au + g.cul) * sul, y(1) = g.au + g.cul - dy;
  z(2) = -lu - dz + g.au * sul, y(2) = g.au - dy;
  z(3) = z(2), y(3) = y(2);
  z(4) = dy >= 0 ? -lu - dz + dy * box_tand(g.theta_ul) : -lu - dz - dy * box_tand(g.theta_ur), y(4) = 0;
  z(5) = -lu - dz + g.aur() * sur, y(5) = -g.aur() - dy;
  z(6) = z(5), y(6) = y(5);
  z(7) = -lu - dz + (g.aur() + g.cur) * sur, y(7) = -g.aur() - g.cur - dy;
  z(8) = ll - dz - (g.al + g.cll) * sll, y(8) = g.al + g.cll - dy;
  z(9) = ll - dz - g.al * sll, y(9) = g.al - dy;
  z(10) = z(9), y(10) = y(9);
  z(11) = dy >= 0 ? ll - dz - dy * box_tand(g.theta_ll) : ll - dz + dy * box_tand(g.theta_lr), y(11) = 0;
  z(12) = ll - dz - g.alr() * slr, y(12) = -g.alr() - dy;
  z(13) = z(12), y(13) = y(12);
  z(14) = ll - dz - (g.alr() + g.clr) * slr, y(14) = -g.alr() - g.clr - dy;
  z(15) = z(3) + g.tu, y(15) = y(3);
  // The web centre: at the gross centroid level, on the web line taken from the upper flange's
  // outer face at the effective centroid level.
  z(16) = dzg - dz, y(16) = g.au - dy + box_tand(g.phi_l) * (-g.h / 2 - g.tu - dz + g.au * sul);
  z(17) = z(10) - g.tl, y(17) = y(10);
  z(18) = z(5) + g.tu, y(18) = y(5);
  z(19) = dzg - dz, y(19) = -g.aur() - dy - box_tand(g.phi_r) * (-g.h / 2 - g.tu - dz + g.aur() * sur);
  z(20) = z(12) - g.tl, y(20) = y(12);

  int k = nb;
  for (int j = 1; j <= g.upper.count; ++j) {
    const double y0 = g.au - g.upper.distance_from_left_web(j);
    const double w = y0 >= 0 ? g.theta_ul : -g.theta_ur, h = g.upper.height_mm;
    const double root = -lu - dz + y0 * box_sind(w);
    ++k, z(k) = root, y(k) = y0 - dy;
    ++k, z(k) = root + h * box_cosd(w), y(k) = y0 - dy - h * box_sind(w);
  }
  for (int j = 1; j <= g.lower.count; ++j) {
    const double y0 = g.al - g.lower.distance_from_left_web(j);
    const double w = y0 >= 0 ? g.theta_ll : -g.theta_lr, h = g.lower.height_mm;
    const double root = ll - dz - y0 * box_sind(w);
    ++k, z(k) = root, y(k) = y0 - dy;
    ++k, z(k) = root - h * box_cosd(w), y(k) = y0 - dy - h * box_sind(w);
  }
}

namespace {

bool cell_point(int k) { return (k >= 3 && k <= 5) || (k >= 10 && k <= 12) || (k >= 15 && k <= 20); }

template <class T>
void at_least(Array1<T>& a, int n) {
  if (a.size() < static_cast<std::size_t>(n)) a.resize(n);
  a.fill(T{});
}
template <class T>
void at_least(Array2<T>& a, int n, int m) {
  if (a.extent(1) < static_cast<std::size_t>(n) || a.extent(2) != static_cast<std::size_t>(m)) a.resize(n, m);
  a.fill(T{});
}

}  // namespace

bool box_check_point_stresses(const BoxProperties& p, const BoxTorsion& torsion, const BoxSectionOptions& o,
                              const std::vector<SectionForces>& steps, const std::array<SectionForces, 2>& cases,
                              int nb, BoxSectionResults& r, std::string& reason) {
  (void)nb;
  const int n = r.check_point_count;
  at_least(r.sigma_my, n, 2);
  at_least(r.sigma_mz, n, 2);
  at_least(r.sum_sigma, n, 2);
  for (Array1<double>* a : {&r.tau_sy, &r.tau_sz, &r.tau_t, &r.sum_tau}) at_least(*a, n);
  r.sigma_n = {0, 0};

  std::vector<SectionForces> forces;
  if (o.per_step_mode) {
    if (steps.empty()) {
      reason = "断面計算: 荷重ステップの断面力がありません"_sj;
      return false;
    }
    forces = steps;
  } else {
    forces.assign(cases.begin(), cases.end());
  }

  const double iyz = o.ignore_product_of_inertia ? 0.0 : p.iyz;
  const double det = p.iy * p.iz - iyz * iyz;
  auto sigma_n = [&](const SectionForces& f) { return o.ignore_axial_force ? 0.0 : f.n_kn / p.area * 1000; };
  auto my_of = [&](const SectionForces& f, int k) { return f.my_knm * (p.iz * r.z_mm(k) - iyz * r.y_mm(k)) / det * 1e6; };
  auto mz_of = [&](const SectionForces& f, int k) {
    return o.ignore_lateral_moment ? 0.0 : f.mz_knm * (p.iy * r.y_mm(k) - iyz * r.z_mm(k)) / det * 1e6;
  };

  // Per case, or the extremes over the steps (each component on its own).
  double sy = 0, sz = 0, t = 0;
  if (o.per_step_mode) {
    r.sigma_n = {-1e300, 1e300};
    for (const SectionForces& f : forces) {
      r.sigma_n[0] = std::max(r.sigma_n[0], sigma_n(f));
      r.sigma_n[1] = std::min(r.sigma_n[1], sigma_n(f));
    }
    for (int k = 1; k <= n; ++k) {
      double my_hi = -1e300, my_lo = 1e300, mz_hi = -1e300, mz_lo = 1e300;
      for (const SectionForces& f : forces) {
        my_hi = std::max(my_hi, my_of(f, k)), my_lo = std::min(my_lo, my_of(f, k));
        mz_hi = std::max(mz_hi, mz_of(f, k)), mz_lo = std::min(mz_lo, mz_of(f, k));
      }
      r.sigma_my(k, 1) = my_hi, r.sigma_my(k, 2) = my_lo;
      r.sigma_mz(k, 1) = mz_hi, r.sigma_mz(k, 2) = mz_lo;
    }
  } else {
    for (int c = 0; c < 2; ++c) {
      r.sigma_n[c] = sigma_n(cases[c]);
      for (int k = 1; k <= n; ++k) {
        r.sigma_my(k, c + 1) = my_of(cases[c], k);
        r.sigma_mz(k, c + 1) = mz_of(cases[c], k);
      }
    }
  }
  for (const SectionForces& f : forces) {
    sy = std::max(sy, std::fabs(f.sy_kn));
    sz = std::max(sz, std::fabs(f.sz_kn));
    t = std::max(t, std::fabs(f.t_knm));
  }
  if (o.ignore_lateral_shear) sy = 0;

  const std::array<int, 4> record_points{3, 10, 5, 12};
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < 4; ++i) r.flange_stress_record[static_cast<std::size_t>(5 * c + i)] = r.sigma_my(record_points[static_cast<std::size_t>(i)], c + 1);
    r.flange_stress_record[static_cast<std::size_t>(5 * c + 4)] = r.sigma_n[c];
  }

  // Pairing: the larger bending stress goes with the larger axial and lateral stresses.
  const double n_hi = std::max(r.sigma_n[0], r.sigma_n[1]), n_lo = std::min(r.sigma_n[0], r.sigma_n[1]);
  for (int k = 1; k <= n; ++k) {
    const double mz_hi = std::max(r.sigma_mz(k, 1), r.sigma_mz(k, 2)), mz_lo = std::min(r.sigma_mz(k, 1), r.sigma_mz(k, 2));
    if (r.sigma_my(k, 1) > r.sigma_my(k, 2)) {
      r.sum_sigma(k, 1) = r.sigma_my(k, 1) + n_hi + mz_hi;
      r.sum_sigma(k, 2) = r.sigma_my(k, 2) + n_lo + mz_lo;
    } else {
      r.sum_sigma(k, 1) = r.sigma_my(k, 1) + n_lo + mz_lo;
      r.sum_sigma(k, 2) = r.sigma_my(k, 2) + n_hi + mz_hi;
    }
  }

  const double t1 = torsion.j > 0 ? t * torsion.j1 / torsion.j : 0.0;
  const double t0 = torsion.j > 0 ? t * torsion.j0 / torsion.j : 0.0;
  for (int k = 1; k <= n; ++k) {
    const double tk = r.thickness_mm(k);
    // A rib replaced by no plate (zero thickness) carries no stress.
    if (tk <= 0) continue;
    r.tau_sy(k) = sy * r.flow_sy(k) / tk / 1000;
    r.tau_sz(k) = sz * r.flow_sz(k) / tk / 1000;
    if (cell_point(k))
      r.tau_t(k) = torsion.f > 0 ? 0.5 * t1 / torsion.f / tk * 1e6 : 0.0;
    else
      r.tau_t(k) = (std::fabs(t0) < 1e-6 || torsion.j0 < 1e-8) ? 0.0 : t0 * tk / torsion.j0 * 1e6;
    r.sum_tau(k) = std::fabs(r.tau_sy(k)) + std::fabs(r.tau_sz(k)) + std::fabs(r.tau_t(k));
  }
  return true;
}

}  // namespace kavo::section
