// Check and automatic sizing of a welded I-section for two design cases: bending, axial
// force and, on curved girders, the lateral bending of the flanges (highway bridge
// design code, steel bridges: curved girders), the web shear and the combined stress of the
// web edges, and the web depth-to-thickness limit with horizontal stiffener rows.
#include "kavo/section/design/sizing_i_section.hpp"

#include <algorithm>
#include <cmath>

#include "kavo/cp932.hpp"
#include "kavo/materials/plates.hpp"
#include "kavo/materials/proportions.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/design/sizing_loop.hpp"
#include "kavo/section/design/sizing_rules.hpp"
#include "kavo/section/input/ctrl_i_section.hpp"

namespace kavo::section {

namespace {

constexpr int pass_limit = 10000;

ReadOutcome stop_not_converging() {
  platform::rt().message_box("Unknown error あり，収束できません!\n入力データに不適切値があるかもしれません．"_sj,
                             "単位系，材質などにチェックしてください！"_sj, platform::MsgButtons::ok,
                             platform::MsgIcon::stop);
  return ReadOutcome::stop_input_errors;
}

}  // namespace

ReadOutcome zoz_allowable_flange_stress(ISectionSizing& s) {
  if (s.base_grade.blank()) s.base_grade = "SM400";
  if (s.sizing) {
    s.b_u = s.b_l = s.min_flange_width_mm / 1000.0;
    s.t_u = s.t_l = s.min_flange_thickness_mm_input / 1000.0;
    s.t_w = s.min_web_thickness_mm / 1000.0;
    s.web_grade = s.upper_grade = s.lower_grade = s.base_grade;
  }
  if (s.automatic_rows) s.stiffener_rows = 0;
  // The girder height stays the input of every pass; the web height is handed back.
  const double girder_height = s.height;
  int pass = 1;
  std::int32_t step_counter = 0;
  std::array<double, 2> reserves_kept{1e100, 1e100};
  std::array<std::int32_t, 2> continuation{1, 1};
  bool from_step_2 = true;

  // Thickens the web by 1 mm; false when it is already at its maximum.
  auto thicken_web = [&] {
    std::array<double, 2> pair{s.t_w, s.t_w};
    std::int32_t capped = 0;
    const double before = s.t_w;
    plate_step_thickness_pair(capped, s.max_web_thickness_mm, pair, s.no_rounding);
    s.t_w = pair[0];
    return s.t_w > before + 1e-9;
  };

  for (;;) {
    // 2.
    if (from_step_2 && s.sizing && s.restart_from_minimum) {
      s.t_u = s.t_l = s.min_flange_thickness_mm_input / 1000.0;
      s.t_w = s.min_web_thickness_mm / 1000.0;
      for (auto& text : s.rule_text)
        if (text.view().compare(0, 2, "合"_sj) == 0) text = "応力度"_sj;
    }
    from_step_2 = false;
    // 3.
    const double h_w = girder_height - (s.height_includes_upper ? s.t_u : 0.0) - (s.height_includes_lower ? s.t_l : 0.0);
    s.height = h_w;
    if (pass > pass_limit) return stop_not_converging();
    // 4.
    materials::ISectionProperties p;
    materials::mat_i_section_properties(s.b_u, s.t_u, s.b_l, s.t_l, h_w, s.t_w, p);
    // 5. Least flange thickness from the outstanding width (b / t <= 16 on each side).
    for (int f = 0; f < 2; ++f) {
      const double b = f == 0 ? s.b_u : s.b_l;
      s.min_flange_thickness_mm[static_cast<std::size_t>(f)] =
          static_cast<std::int32_t>(std::ceil((b - s.t_w) * 1000 / 32 - 1e-9));
    }
    // 6.
    std::array<double, 2> tension{}, compression{}, web_tension{};
    double tau_a = 0;
    const ReadOutcome allowed = zoz_allowable_flange_stress_2(
        s.check_unit, s.check_path, 1, s.flange_condition.view(), {s.lengths_m[0], s.lengths_m[1]}, tension,
        compression, web_tension, s.upper_grade.view(), s.lower_grade.view(), s.web_grade.view(), tau_a, s.b_u, s.t_u,
        s.b_l, s.t_l, h_w, s.t_w);
    if (allowed != ReadOutcome::go_on) return allowed;
    s.web_shear_allowable.fill(tau_a);
    const double sigma_aw = web_tension[0];

    // 7. The two design cases.
    std::array<std::array<double, 2>, 2> reserve{};
    std::array<double, 2> axial{};
    double web_compression = 0;  // smallest web-edge stress, never above 0
    for (int k = 0; k < 2; ++k) {
      double m = s.moment_knm[static_cast<std::size_t>(k)];
      if (std::fabs(m) < 1e-60) m = m < 0 ? -1e-60 : 1e-60;
      const ISectionSetStress set =
          sec_i_section_set_stress(p, s.t_u, s.t_l, h_w, s.t_w, m, s.shear_kn[static_cast<std::size_t>(k)]);
      const double tau = set.tau;
      std::array<double, 4> sig = set.sigma;
      const double bending_u = sig[0];
      if (!s.axial_ignored) {
        if (k == 0) axial = {s.axial_kn[0] / p.A * 0.001, s.axial_kn[1] / p.A * 0.001};
        sec_i_section_add_axial(sig, s.same_case_only, k + 1, axial);
      }
      const double r = s.radius_m;
      if (r > 10 && r < 1e100) {
        // Lateral bending of curved flanges; 0.106 is held at single precision.
        const double c = double(0.106f);
        const double k_u = c * (s.b_u * s.t_u + s.t_w * std::fabs(p.y_top + s.t_u) / 3) / r / (s.b_u * s.b_u * s.t_u / 6);
        double reference = bending_u;
        if (std::fabs(m) > 1e-6) {
          double m_ref = m;
          if (s.curvature_moment.view().compare(0, 2, "死"_sj) == 0) m_ref = s.moment_knm[3];
          else if (s.curvature_moment.view().compare(0, 2, "前"_sj) == 0) m_ref = s.moment_knm[2];
          reference = bending_u * m_ref / m + (sig[0] - bending_u);
        }
        const double add_u = std::fabs(k_u * reference * s.lengths_m[2] * s.lengths_m[2]);
        sig[0] += sig[0] > 0 ? add_u : -add_u;
        const double k_l =
            c * (s.b_l * s.t_l + s.t_w * std::fabs(p.y_bottom - s.t_l) / 3) / r / (s.b_l * s.b_l * s.t_l / 6);
        sig[1] += k_l * sig[1] * s.lengths_m[3] * s.lengths_m[3];
      }
      auto& rec = s.stress[static_cast<std::size_t>(k)];
      rec[0] = sig[0], rec[1] = sig[1], rec[2] = sig[2], rec[3] = sig[3];
      s.shear[static_cast<std::size_t>(k)][0] = tau;
      auto& ratio = s.combined[static_cast<std::size_t>(k)];
      const std::array<double, 2> edges = sec_i_section_edge_ratios(sig, sigma_aw);
      ratio[0] = edges[0];
      ratio[1] = edges[1];
      if (s.same_case_only) {
        ratio[0] += sec_shear_ratio_squared(tau, tau_a);
        ratio[1] += sec_shear_ratio_squared(tau, tau_a);
      } else if (k == 1) {
        const double t1 = s.shear[0][0], t2 = s.shear[1][0];
        const double tmax = std::fabs(t1) >= std::fabs(t2) ? t1 : t2;
        for (auto& rr : s.combined) {
          rr[0] += sec_shear_ratio_squared(tmax, tau_a);
          rr[1] += sec_shear_ratio_squared(tmax, tau_a);
        }
      }
      web_compression = std::min({web_compression, sig[2], sig[3]});
      std::array<double, 2> used{};
      sec_resolve_range_positions(s.margins ? 1 : 0, reserve[static_cast<std::size_t>(k)], used, sig[0], sig[1],
                                  tension, compression);
      s.allowable_used[static_cast<std::size_t>(2 * k)] = used[0];
      s.allowable_used[static_cast<std::size_t>(2 * k + 1)] = used[1];
    }

    // 8. Governing cases: the smaller reserve, the larger web-edge ratio (case 1 on a tie).
    std::array<int, 2> flange_case{}, edge_case{};
    for (std::size_t f = 0; f < 2; ++f) {
      flange_case[f] = reserve[1][f] < reserve[0][f] ? 1 : 0;
      edge_case[f] = s.combined[1][f] > s.combined[0][f] ? 1 : 0;
    }

    // 9. Web shear.
    if (s.sizing || s.shear_check_when_not_sizing) {
      const double tau_max = std::max(std::fabs(s.shear[0][0]), std::fabs(s.shear[1][0]));
      if (tau_max > tau_a - s.stress_room && thicken_web()) {
        ++pass;
        continue;
      }
    }

    // Calls the flange rule with the margins; true when the pass is to be repeated.
    auto flange_rule = [&](std::int32_t kind, const std::array<double, 2>& margin) {
      std::int32_t failure = 0, restart = 0;
      std::array<double, 2> upper_width{s.b_u, s.b_u}, lower_width{s.b_l, s.b_l}, upper_t{s.t_u, s.t_u},
          lower_t{s.t_l, s.t_l};
      double new_upper = 0, new_lower = 0;
      const std::array<std::int32_t, 4> minimum{s.min_flange_thickness_mm[0], s.min_flange_thickness_mm[0],
                                               s.min_flange_thickness_mm[1], s.min_flange_thickness_mm[1]};
      sec_flange_thickness_rule(s.width_fixed, false, s.girder_type, kind, step_counter, reserves_kept, failure,
                                s.rule_text, restart, new_upper, new_lower, s.sm490_not_used,
                                s.thickness_over_change.view(), {s.max_flange_thickness_mm, s.max_flange_thickness_mm},
                                {s.max_flange_width_mm, s.max_flange_width_mm}, s.upper_grade, s.lower_grade,
                                s.web_grade, s.min_flange_thickness_mm_input, s.upper_may_change, s.lower_may_change,
                                s.no_rounding, margin, continuation, {s.t_w, s.t_w}, upper_width, lower_width, upper_t,
                                lower_t, minimum);
      s.b_u = upper_width[0], s.b_l = lower_width[0], s.t_u = upper_t[0], s.t_l = lower_t[0];
      if (failure == -1) return false;  // no further step is possible
      if (continuation[0] == 0 && continuation[1] == 0) return false;
      ++pass;
      from_step_2 = restart == -1;
      return true;
    };

    if (s.sizing) {
      // 10. Flange stresses.
      std::array<double, 2> excess{};
      for (std::size_t f = 0; f < 2; ++f) {
        const int k = flange_case[f];
        excess[f] = std::fabs(s.stress[static_cast<std::size_t>(k)][f]) + s.stress_room -
                    s.allowable_used[static_cast<std::size_t>(2 * k) + f];
      }
      if (flange_rule(1, excess)) continue;
      // 11. Combined stress of the web edges, with the lower flange's allowable of the lower
      // edge's governing case for both edges.
      const double lower_allowable = s.allowable_used[static_cast<std::size_t>(2 * edge_case[1] + 1)];
      const double limit = 1.2 - 1.2 * s.stress_room / lower_allowable;
      const double q_u = s.combined[static_cast<std::size_t>(edge_case[0])][0];
      const double q_l = s.combined[static_cast<std::size_t>(edge_case[1])][1];
      if (q_u > limit || q_l > limit) {
        std::array<double, 2> over{q_u - limit, q_l - limit};
        if (over[0] >= over[1]) over[1] = -1;
        else over[0] = -1;
        if (flange_rule(2, over)) continue;
      }
    }

    // 12. Web depth-to-thickness limit.
    const int web_mm = static_cast<int>(s.t_w * 1000 + double(0.01f));
    auto required = [&] {
      double sigma = std::fabs(web_compression), ratio = 0;
      std::int32_t need = s.required_web_thickness_mm;
      materials::mat_web_depth_ratio_limit(s.scale_web_ratio ? 1 : 0, need, s.web_grade.view(), h_w, sigma_aw, sigma,
                                           s.stiffener_rows, ratio);
      s.required_web_thickness_mm = need;
    };
    required();
    while (s.automatic_rows && web_mm < s.required_web_thickness_mm && s.stiffener_rows != 1) {
      ++s.stiffener_rows;
      required();
    }
    if (s.sizing && web_mm < s.required_web_thickness_mm && thicken_web()) {
      ++pass;
      from_step_2 = true;
      continue;
    }
    return ReadOutcome::go_on;
  }
}

}  // namespace kavo::section
