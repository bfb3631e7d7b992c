// The stress step of a welded I-section under one force set: bending stresses at the flange
// faces and the web edges (M y / I), the mean web shear, the axial share, and the combined
// ratios of the web edges (highway bridge design code, steel bridges: combined normal and
// shear stress, (σ/σa)² + (τ/τa)² ≤ 1.2). Shared by the girder sizing loop and the stringer and
// bracket sizing.
#include <cmath>

#include "kavo/section/design/sizing_loop.hpp"
#include "kavo/section/design/sizing_rules.hpp"

namespace kavo::section {

ISectionSetStress sec_i_section_set_stress(const materials::ISectionProperties& props, double t_u, double t_l,
                                           double h_w, double t_w, double moment_knm, double shear_kn) {
  ISectionSetStress out;
  const double m = moment_knm, iy = props.Ix;
  out.sigma = {m * props.y_top / iy * 0.001, m * props.y_bottom / iy * 0.001, m * (props.y_top + t_u) / iy * 0.001,
               m * (props.y_bottom - t_l) / iy * 0.001};
  out.tau = shear_kn / (h_w * t_w) * 0.001;
  return out;
}

void sec_i_section_add_axial(std::array<double, 4>& sigma, bool same_time, std::int32_t set_index,
                             const std::array<double, 2>& axial_pair) {
  for (double& v : sigma) {
    std::int32_t which = 0;
    sec_add_axial_stress(same_time ? 1 : 0, set_index, v, axial_pair, which);
  }
}

namespace {

// (value / allowable)²; a stress against an allowable that is not positive counts as far over
// any limit, so that it fails the check instead of dividing by zero.
double ratio_squared(double value, double allowable) {
  if (!(allowable > 0)) return value == 0 ? 0.0 : not_allowed_ratio;
  const double r = value / allowable;
  return r * r;
}

}  // namespace

std::array<double, 2> sec_i_section_edge_ratios(const std::array<double, 4>& sigma, double sigma_ta) {
  return {ratio_squared(sigma[2], sigma_ta), ratio_squared(sigma[3], sigma_ta)};
}

double sec_shear_ratio_squared(double tau, double tau_a) { return ratio_squared(tau, tau_a); }

}  // namespace kavo::section
