// Stresses of one load component of a composite girder at a check location: the steel fibres,
// the slab faces, the reinforcement layers and the web shear, from the forces of the component
// and the section state that carries it (elastic composite beam theory, stresses M y / I with
// the concrete stresses divided by the modular ratio of the state).
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "kavo/section/design/stress_composite_design.hpp"

namespace kavo::section {

void CompositeLocationRecords::resize(std::int32_t component_count) {
  const std::size_t n = component_count > 0 ? static_cast<std::size_t>(component_count) : 0;
  steel.assign(n * 4, 0.0);
  concrete.assign(n * 2, 0.0);
  rebar.assign(n * 2, 0.0);
  shear.assign(n * 2, 0.0);
}

void sect_composite_component_stresses(const CompositeStressSettings& settings, std::int32_t component,
                                       std::int32_t variant, const CompositeComponentForces& forces,
                                       const CompositeStateValues& state, double t_u, double t_l, double h_w,
                                       double t_w, CompositeLocationRecords& records,
                                       const std::optional<std::array<double, 2>>& curved_flange) {
  const std::int32_t c = component;
  const std::int32_t k = c + settings.component_sets * (variant - 1);
  const bool secondary = c >= 5;
  // The statically determinate part of creep, shrinkage and temperature acts only where its
  // axial force is not negligible; with it comes the additional moment.
  const bool with_axial = secondary && std::fabs(forces.axial_kn) > 0.001;
  const double m = with_axial ? forces.moment_knm + forces.added_moment_knm : forces.moment_knm;
  const double a = with_axial ? forces.axial_kn / state.area_m2 * 0.001 : 0.0;
  const double i = state.inertia_m4;
  auto stress = [&](double y) { return m * y / i * 0.001; };

  double sigma_1 = stress(state.steel_top_m);
  double sigma_2 = stress(state.steel_bottom_m);
  if (!secondary && curved_flange) {
    sigma_1 = (*curved_flange)[0];
    sigma_2 = (*curved_flange)[1];
  }
  records.steel_at(k, 1) = sigma_1 + a;
  records.steel_at(k, 2) = sigma_2 + a;
  records.steel_at(k, 3) = stress(state.steel_top_m + t_u) + a;
  records.steel_at(k, 4) = stress(state.steel_bottom_m - t_l) + a;
  // A web without area carries no shear stress here; the section values report it.
  records.shear_at(k) = h_w * t_w > 0.0 ? forces.shear_kn / h_w / t_w * 0.001 : 0.0;

  if (c == 3) return;  // the steel girder alone: no slab, no bars
  double divisor = settings.modular_ratio;
  if (c == 5) divisor = settings.creep_ratio;
  if (c == 6) divisor = settings.shrink_ratio;
  double top = (stress(state.slab_top_m) + a) / divisor;
  double bottom = (stress(state.slab_bottom_m) + a) / divisor;
  if (variant == 1 && with_axial && c <= settings.component_sets) {
    const double es = settings.e_steel_nmm2;
    if (c == 5) {
      // The creep of the slab relaxes the sustained stress of the dead load after composition.
      const double factor = -settings.creep_fai_1 / (1.0 + 0.5 * settings.creep_fai_1);
      top += factor * records.concrete_at(4, 1);
      bottom += factor * records.concrete_at(4, 2);
    } else {
      double free_stress = 0.0;
      if (c == 6) free_stress = es / settings.shrink_ratio * settings.shrink_eps;
      if (c == 7) free_stress = es / settings.modular_ratio * settings.t_alpha * settings.temperature_difference[0];
      if (c == 8) free_stress = -es / settings.modular_ratio * settings.t_alpha * settings.temperature_difference[1];
      top += free_stress;
      bottom += free_stress;
    }
  }
  records.concrete_at(k, 1) = top;
  records.concrete_at(k, 2) = bottom;

  double upper_bar = stress(state.upper_bar_m) + a;
  double lower_bar = stress(state.lower_bar_m) + a;
  if (variant == 2 && with_axial && (c == 7 || c == 8)) {
    const double dt = std::fabs(settings.temperature_difference[c == 7 ? 0 : 1]);
    upper_bar += settings.e_steel_nmm2 * settings.t_alpha * dt;
    lower_bar += settings.e_steel_nmm2 * settings.t_alpha * dt;
  }
  records.rebar_at(k, 1) = upper_bar;
  records.rebar_at(k, 2) = lower_bar;
}

}  // namespace kavo::section
