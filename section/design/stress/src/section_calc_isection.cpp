// The plate-girder (I-section) counterpart of the box-section kernel: the closed-cell model of
// the box kernel has no cell for a single web, so a plate girder's section values, stresses and
// allowables are formed here on the same check-point numbering (beam theory: σ = N/A + M z / I,
// mean web shear S / (h_w t_w); allowables by the steel grade tables of the bridge design code).
#include <algorithm>
#include <cmath>

#include "kavo/cp932.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/materials/plates.hpp"
#include "kavo/materials/proportions.hpp"
#include "section_calc_internal.hpp"

namespace kavo::section::stress_detail {

namespace {

constexpr int base_points = 20;

int rounded_mm(double t_mm) { return static_cast<int>(t_mm + 0.5); }


// Required thickness in whole mm: a remainder above 0.01 mm rounds up.
int whole_mm_up(double t) {
  const int i = static_cast<int>(t);
  return t - i > 0.01 ? i + 1 : i;
}

void size_lists(BoxSectionResults& r) {
  r.check_point_count = base_points;
  for (Array1<double>* a : {&r.z_mm, &r.y_mm, &r.flow_sz, &r.flow_sy, &r.thickness_mm, &r.tau_sy, &r.tau_sz,
                            &r.tau_t, &r.sum_tau, &r.tau_a})
    a->resize(base_points);
  for (Array2<double>* a : {&r.sigma_my, &r.sigma_mz, &r.sum_sigma, &r.sigma_a, &r.ratio}) a->resize(base_points, 2);
}

}  // namespace

double length_factor(double distance, double length) {
  // A section or panel of no length puts every position at its start.
  if (!(length > 1e-9) || !std::isfinite(distance)) return 0.0;
  return distance / length;
}

int i_section_kernel(const IPlates& p, const FixedText<20>& upper_grade, const FixedText<20>& lower_grade,
                     const FixedText<20>& web_grade, const std::array<SectionForces, 2>& forces, bool ignore_axial,
                     const IAllowables& al, int web_rows, int web_ratio_flags, BoxSectionResults& r) {
  r = BoxSectionResults{};
  size_lists(r);
  const double bu = p.b_u * 1000, tu = p.t_u * 1000, bl = p.b_l * 1000, tl = p.t_l * 1000;
  const double hw = p.h_w * 1000, tw = p.t_w * 1000;
  materials::ISectionProperties props;
  materials::mat_i_section_properties(bu, tu, bl, tl, hw, tw, props);
  if (!(props.A > 0) || !(props.Ix > 0) || !std::isfinite(props.Ix)) {
    r.message = "断面積または断面二次モーメントが 0 です．板厚，板幅を確認してください．"_sj;
    return 1;
  }
  r.area_mm2 = r.area_gross_mm2 = props.A;
  r.iy_mm4 = r.iy_gross_mm4 = props.Ix;
  r.iz_mm4 = props.Iy;
  r.j_mm4 = r.j0_mm4 = props.J;
  r.delta_z_mm = r.delta_z_gross_mm = props.e;

  // Fibres measured downwards from the centroid.
  const double z_top = props.y_top, z_bot = props.y_bottom;
  const double z_web_top = z_top + tu, z_web_bot = z_bot - tl;
  for (int k = 1; k <= 7; ++k) {
    r.z_mm(k) = z_top;
    r.z_mm(k + 7) = z_bot;
    r.thickness_mm(k) = tu;
    r.thickness_mm(k + 7) = tl;
  }
  const double web_z[3] = {z_web_top, 0.0, z_web_bot};
  for (int k = 0; k < 3; ++k) {
    r.z_mm(15 + k) = r.z_mm(18 + k) = web_z[k];
    r.thickness_mm(15 + k) = r.thickness_mm(18 + k) = tw;
  }
  // Outstanding widths of the flanges beside the web, m -> mm.
  const double out_u = std::max(0.0, (bu - tw) / 2), out_l = std::max(0.0, (bl - tw) / 2);
  const double y_tip_u = bu / 2, y_tip_l = bl / 2;
  r.y_mm(1) = y_tip_u, r.y_mm(7) = -y_tip_u, r.y_mm(8) = y_tip_l, r.y_mm(14) = -y_tip_l;

  double shear = 0;
  for (int c = 0; c < 2; ++c) {
    const SectionForces& f = forces[static_cast<std::size_t>(c)];
    r.sigma_n[static_cast<std::size_t>(c)] = ignore_axial ? 0.0 : f.n_kn / props.A * 1000.0;
    shear = std::max(shear, std::fabs(f.sz_kn));
  }
  const double tau_web = hw * tw > 0 ? shear * 1000.0 / (hw * tw) : 0.0;
  for (int k = 1; k <= base_points; ++k) {
    for (int c = 1; c <= 2; ++c) {
      const double m = forces[static_cast<std::size_t>(c - 1)].my_knm;
      r.sigma_my(k, c) = m * 1e6 * r.z_mm(k) / props.Ix;
      r.sum_sigma(k, c) = r.sigma_my(k, c) + r.sigma_n[static_cast<std::size_t>(c - 1)];
    }
    r.tau_sz(k) = k >= 15 ? tau_web : 0.0;
    r.sum_tau(k) = r.tau_sz(k);
  }
  for (int c = 0; c < 2; ++c) {
    const int cc = c + 1;
    r.flange_stress_record[static_cast<std::size_t>(5 * c)] = r.sigma_my(3, cc);
    r.flange_stress_record[static_cast<std::size_t>(5 * c + 1)] = r.sigma_my(10, cc);
    r.flange_stress_record[static_cast<std::size_t>(5 * c + 2)] = r.sigma_my(5, cc);
    r.flange_stress_record[static_cast<std::size_t>(5 * c + 3)] = r.sigma_my(12, cc);
    r.flange_stress_record[static_cast<std::size_t>(5 * c + 4)] = r.sigma_n[static_cast<std::size_t>(c)];
  }

  const double ta_u = al.tension[0], ta_l = al.tension[1], ta_w = al.web_tension[0];
  for (int c = 1; c <= 2; ++c) {
    const bool upper_tension = r.sum_sigma(3, c) >= -0.001;
    const bool lower_tension = r.sum_sigma(10, c) >= -0.001;
    const double sa_u = upper_tension ? ta_u : al.compression[0];
    const double sa_l = lower_tension ? ta_l : al.compression[1];
    for (int k = 1; k <= 7; ++k) {
      r.sigma_a(k, c) = sa_u;
      r.sigma_a(k + 7, c) = sa_l;
    }
    for (int k = 15; k <= 20; ++k) r.sigma_a(k, c) = ta_w;
    if (!upper_tension) r.flange_compressed[0] = true;
    if (!lower_tension) r.flange_compressed[1] = true;
  }
  double tau_u = 0, tau_l = 0;
  materials::mat_allowable_shear(upper_grade.view(), rounded_mm(tu), tau_u);
  materials::mat_allowable_shear(lower_grade.view(), rounded_mm(tl), tau_l);
  const double tau_w = al.tau_a;
  for (int k = 1; k <= base_points; ++k) {
    r.tau_a(k) = k <= 7 ? tau_u : k <= 14 ? tau_l : tau_w;
    const double s0 = k <= 7 ? ta_u : k <= 14 ? ta_l : ta_w;
    for (int c = 1; c <= 2; ++c) {
      // A grade without table values has no ratio; nothing is divided by zero.
      if (!(s0 > 0) || !(r.tau_a(k) > 0)) {
        r.ratio(k, c) = -1.0;
        continue;
      }
      const double a = r.sum_sigma(k, c) / s0, b = r.sum_tau(k) / r.tau_a(k);
      r.ratio(k, c) = a * a + b * b;
    }
  }

  // Least flange thickness of the free outstands (b / 16 of the outstand, bridge design code).
  r.flange_min_thickness_mm = {whole_mm_up(out_u * 0.0625), whole_mm_up(out_l * 0.0625)};
  // Least web thickness for the stiffener rows, relaxed by the compressive web-edge stress.
  for (int w = 0; w < 2; ++w) {
    double sigma = 0;
    for (int k = 15; k <= 17; ++k)
      for (int c = 1; c <= 2; ++c) sigma = std::min(sigma, r.sum_sigma(k, c));
    sigma = std::fabs(sigma);
    int t_req = 0;
    double limit = 0;
    materials::mat_web_depth_ratio_limit(web_ratio_flags, t_req, web_grade.view(), p.h_w, r.sigma_a(15, 1), sigma, web_rows, limit);
    r.web_min_thickness_mm[static_cast<std::size_t>(w)] = t_req;
    r.web_ratio_limit[static_cast<std::size_t>(w)] = limit;
  }
  return 0;
}

}  // namespace kavo::section::stress_detail
