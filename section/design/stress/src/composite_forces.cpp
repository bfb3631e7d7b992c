// Section forces of the composite load cases at a check position: the stored forces of the
// basic cases, the assumed redundant forces and the statically determinate primary forces of
// creep, drying shrinkage and the temperature differences between slab and steel.
#include <algorithm>
#include <cmath>

#include "composite_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/design/stress_composite.hpp"
#include "kavo/section/design/stress_composite_design.hpp"

namespace kavo::section {

namespace {

using composite::station;

double moment_cubic(std::int32_t g, std::int32_t p, std::int32_t c, double x) {
  const auto& k = areas().girder_line_spline_area.girder_moment_coeffs;
  return k.at(g, p, c, 1, 1) + x * (k.at(g, p, c, 1, 2) + x * (k.at(g, p, c, 1, 3) + x * k.at(g, p, c, 1, 4)));
}

// Shear of a basic case inside the panel after p, interpolated between its member ends; the
// live-load cases take the larger magnitude of the maximum and minimum case.
double panel_shear(std::int32_t g, std::int32_t p, std::int32_t c, double r) {
  const auto& f = areas().main_girder_model_area.section_force;
  auto one = [&](int cc) { return math_lerp(-f.at(g, p, cc, 3), -f.at(g, p, cc, 9), r); };
  if (c >= 3) return one(c);
  const double a = one(1), b = one(2);
  return std::fabs(a) >= std::fabs(b) ? a : b;
}

void basic_case(std::int32_t kind, std::int32_t g, std::int32_t s, std::int32_t end, std::int32_t w,
                std::int32_t joint, std::int32_t c, std::int32_t& p, std::int32_t entry, double& moment,
                double& shear) {
  const auto& m = areas().main_girder_model_area;
  const auto& res = areas().section_result_area;
  switch (kind) {
    case kind_joint_side:
    case kind_sub_panel: {
      double x = 0.0;
      if (kind == kind_joint_side) {
        p = m.splice_cross_line.at(g, joint, w);
        x = m.splice_station.at(g, joint, w) - station(g, p);
      } else {
        x = m.stiffener_distance.at(g, p + 1, entry, w) - station(g, p);
      }
      const double r = composite::panel_factor(x, station(g, p + 1) - station(g, p));
      moment = -moment_cubic(g, p, c, x);
      shear = panel_shear(g, p, c, r);
      return;
    }
    case kind_girder_point: {
      const auto& grid = areas().girder_grid_area;
      auto forces = [&](int cc) {
        std::array<double, 6> f{};
        sec_point_forces_at(f, cc, g, p, composite::first_point(g), composite::last_point(g), grid.main_girder_count,
                            grid.cross_line_count, m.section_force,
                            areas().girder_line_spline_area.girder_moment_coeffs);
        return f;
      };
      const auto f = forces(c);
      moment = -f[4];
      shear = std::fabs(f[2]);
      if (c <= 2) shear = std::max(shear, std::fabs(forces(c == 1 ? 2 : 1)[2]));
      return;
    }
    case kind_section_end:
    case kind_check_point: {
      auto value = [&](int cc, int comp) {
        return kind == kind_section_end ? res.BoundaryForceTable.at(g, s + end - 1, cc, comp)
                                        : res.CheckPointForceTable.at(g, s, cc, comp);
      };
      moment = -value(c, 5);
      shear = c >= 3 ? std::fabs(value(c, 3)) : std::max(std::fabs(value(1, 3)), std::fabs(value(2, 3)));
      return;
    }
    default: return;
  }
}

// Girder point and distance of a secondary case; kinds without one are taken as a point.
void secondary_position(std::int32_t kind, std::int32_t g, std::int32_t s, std::int32_t end, std::int32_t w,
                        std::int32_t joint, std::int32_t& p, std::int32_t entry, double& x) {
  const auto& m = areas().main_girder_model_area;
  x = 0.0;
  switch (kind) {
    case kind_section_end:
      p = m.section_cross_line.at(g, s, end);
      x = m.section_station.at(g, s, w, end) - station(g, p);
      break;
    case kind_check_point:
      p = areas().section_result_area.CheckPointNodeTable.at(g, s, 1);
      x = areas().girder_line_spline_area.girder_moment_peaks.at(g, p, 1, 1);
      break;
    case kind_sub_panel: x = m.stiffener_distance.at(g, p + 1, entry, w) - station(g, p); break;
    case kind_joint_side:
      p = m.splice_cross_line.at(g, joint, w);
      x = m.splice_station.at(g, joint, w) - station(g, p);
      break;
    default: break;
  }
}

// first when its magnitude is strictly larger, else second.
double larger_side(double first, double second) { return std::fabs(first) > std::fabs(second) ? first : second; }

bool starts_with(const FixedText<20>& text, std::string_view head) { return text.view().starts_with(head); }

}  // namespace

int sect_write_redundant_force_part(std::int32_t report_unit, std::int32_t position_kind, std::int32_t last_case,
                                    std::int32_t girder, std::int32_t section, std::int32_t end, std::int32_t web,
                                    std::int32_t joint, std::int32_t load_case, std::int32_t& point,
                                    std::int32_t entry, const CompositeSectionStates& states,
                                    double slab_thickness_mm, double full_width_left_mm, double full_width_right_mm,
                                    double effective_width_left_mm, double effective_width_right_mm,
                                    double& moment_knm, double& shear_kn, double dead_load_moment_knm,
                                    double& axial_p, double& moment_p, bool quiet) {
  const std::int32_t g = girder, c = load_case;
  int status = 0;
  if (c <= 4) {
    basic_case(position_kind, g, section, end, web, joint, c, point, entry, moment_knm, shear_kn);
  } else if (c <= last_case) {
    double x = 0.0;
    secondary_position(position_kind, g, section, end, web, joint, point, entry, x);
    const std::int32_t p = point, first = composite::first_point(g), last = composite::last_point(g);
    std::int32_t a = p, b = p + 1;
    double f = 1.0;
    if (p == last)
      a = last - 1, b = last;
    else
      f = composite::panel_factor(x, station(g, b) - station(g, a));
    auto& wa = areas().work_array_area;
    auto mr = [&](int q, int side) { return wa(composite_table::assumed_moment).real(g, q, c - 4, side); };
    auto sr = [&](int q, int side) { return wa(composite_table::assumed_shear).real(g, q, c - 4, side); };
    if (f < 1e-6 && p > first) {
      // At a point: the larger side, the right one on a tie.
      moment_knm = larger_side(mr(a, 1), mr(a, 2));
      shear_kn = larger_side(sr(a, 1), sr(a, 2));
    } else if (f > 0.999999 && p < last) {
      // Just before the next point: its larger side, the left one on a tie.
      moment_knm = larger_side(mr(b, 2), mr(b, 1));
      shear_kn = larger_side(sr(b, 2), sr(b, 1));
    } else {
      moment_knm = mr(a, 2) + f * (mr(b, 1) - mr(a, 2));
      shear_kn = sr(a, 2) + f * (sr(b, 1) - sr(a, 2));
    }

    const auto& k = areas().design_counts_area;
    const double m_vd = dead_load_moment_knm;
    auto d_vc = [&](int state) { return (states.upper(state, 2) + states.lower(state, 2)) / 2.0; };
    auto near_support = [&] {
      std::int32_t near = 0;
      sect_near_support_range(g, p, x, near);
      return near != 0;
    };
    const FixedText<20>* width_rule = c == 5 ? &k.ac_for_creep : (c == 6 ? &k.ac_for_shrink : &k.ac_for_temperature);
    const bool full = starts_with(*width_rule, "全幅"_sj);
    const double width_l = full ? full_width_left_mm : effective_width_left_mm;
    const double width_r = full ? full_width_right_mm : effective_width_right_mm;
    const double a_c = slab_thickness_mm * (width_l + width_r);
    bool excluded = false;
    double n_c = 0.0;
    axial_p = 0.0;
    moment_p = 0.0;
    if (c == 5) {
      // Creep acts only under a positive dead-load moment after composite action.
      excluded = m_vd <= 0.1;
      const double denominator = k.n_es_ec * states.inertia[1];
      if (!excluded && std::fabs(denominator) > 1e-30) {
        n_c = std::fabs(d_vc(2)) * m_vd * a_c / denominator * 1e-6;
        axial_p = -2.0 * k.creep_fai_1 * n_c / (2.0 + k.creep_fai_1);
        moment_p = axial_p * d_vc(3);
      }
    } else if (c == 6) {
      if (starts_with(k.shrink_region, "後"_sj)) excluded = m_vd < 0.1;
      if (starts_with(k.shrink_region, "支"_sj)) excluded = near_support();
      const double n2 = areas().design_driver_area.creep_modular_ratio_2;
      if (!excluded && std::fabs(n2) > 1e-12) {
        axial_p = -(k.e_steel_nmm2 / n2) * 0.001 * k.shrink_eps * a_c;
        moment_p = axial_p * d_vc(4);
      }
    } else if (c == 7 || c == 8) {
      const FixedText<20>& region = c == 7 ? k.positive_temperature_region : k.negative_temperature_region;
      if (starts_with(region, "後"_sj)) excluded = m_vd <= 0.0;
      if (starts_with(region, "支"_sj)) excluded = near_support();
      if (!excluded && std::fabs(k.n_es_ec) > 1e-12) {
        const double t = k.temperature_difference_pair[c == 7 ? 0 : 1];
        const double magnitude = (k.e_steel_nmm2 / k.n_es_ec) * 0.001 * k.t_alpha * t * a_c;
        axial_p = c == 7 ? -magnitude : magnitude;
        moment_p = axial_p * d_vc(5);
      }
    }
    if (report_unit >= 1) {
      // The report hands in the section in mm: back to kN and kN·m.
      if (c == 5) {
        axial_p *= 0.001;
        moment_p *= 1e-6;
      } else {
        moment_p *= 0.001;
      }
      if (!quiet) {
        SecondaryForceParagraph v;
        v.load_case = c;
        v.last_secondary_case = last_case;
        v.redundant_moment_knm = moment_knm;
        v.redundant_shear_kn = shear_kn;
        v.dead_load_moment_knm = m_vd;
        v.applied = !excluded;
        v.full_width = full;
        v.slab_thickness_mm = slab_thickness_mm;
        v.width_left_mm = width_l;
        v.width_right_mm = width_r;
        v.concrete_area_mm2 = a_c;
        for (int s = 1; s <= 6; ++s) v.slab_centroid_mm[static_cast<std::size_t>(s - 1)] = d_vc(s);
        v.composite_inertia_m4 = states.inertia[1];
        v.concrete_force_n = n_c;
        v.axial_force_kn = axial_p;
        v.secondary_moment_knm = moment_p;
        status = sect_write_secondary_force_paragraphs(report_unit, v);
      }
    }
  }
  // A moment is never exactly zero: its sign decides where the secondary forces act.
  if (std::fabs(moment_knm) < 1e-60) moment_knm = moment_knm >= 0.0 ? 1e-60 : -1e-60;
  shear_kn = std::fabs(shear_kn);
  return status;
}

}  // namespace kavo::section
