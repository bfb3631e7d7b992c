#pragma once
// Check and, when asked, automatic sizing of a welded I-section (a stringer or a bracket
// girder) for two design cases. Lengths in m unless named _mm; stresses N/mm2; moments kN·m,
// forces kN.
#include <array>
#include <cstdint>
#include <string>

#include "kavo/fixed_text.hpp"
#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

// The arguments of the sizing loop, grouped; the comments give their place in the list
// other parts of the system use.
struct ISectionSizing {
  // 1, 2: the check listing for the stops.
  int check_unit = 1003;
  std::string check_path;
  bool restart_from_minimum = false;  // 3, in/out; the flange rule may clear it
  double height = 0;                  // 4: girder height H on entry, web height h_w on return
  double t_w = 0;                     // 5
  double b_u = 0, t_u = 0;            // 6, 7
  double b_l = 0, t_l = 0;            // 8, 9
  FixedText<20> web_grade, upper_grade, lower_grade;  // 10, 11, 12
  bool height_includes_upper = true;  // 13
  bool height_includes_lower = true;  // 14
  std::array<double, 4> allowable_used{};  // 15 out: upper case 1, lower case 1, upper case 2, lower case 2
  std::array<double, 4> web_shear_allowable{};  // 16 out
  // 17 out: per case sigma_u, sigma_l (outer edges), sigma_uw, sigma_lw (web edges), 2 unused.
  std::array<std::array<double, 6>, 2> stress{};
  std::array<std::array<double, 2>, 2> shear{};   // 18 out: tau in the first place
  std::array<std::array<double, 4>, 2> combined{};  // 20 out: upper and lower web-edge ratios
  std::array<double, 4> moment_knm{};  // 21: cases 1, 2; reference moments 3, 4 for curvature
  std::array<double, 2> axial_kn{};    // 22
  std::array<double, 2> shear_kn{};    // 23
  double radius_m = 1e100;             // 24: straight: 1e100 or below 10
  std::int32_t stiffener_rows = 0;     // 25 in/out
  // 26: fixed-point distances of the upper and lower flange, curvature lengths of both.
  std::array<double, 4> lengths_m{};
  std::array<std::int32_t, 2> min_flange_thickness_mm{};  // 27 out, from the outstanding width
  std::int32_t required_web_thickness_mm = 0;             // 28 out
  bool sizing = false;                                    // 29
  bool automatic_rows = false;                            // 30
  FixedText<20> base_grade;                               // 31: blank means SM400
  std::int32_t max_web_thickness_mm = 0;                  // 32
  std::int32_t min_web_thickness_mm = 0;                  // 33
  std::int32_t max_flange_thickness_mm = 0;               // 34, to the flange rule
  std::int32_t min_flange_thickness_mm_input = 0;         // 35
  std::int32_t max_flange_width_mm = 0;                   // 36, to the flange rule
  std::int32_t min_flange_width_mm = 0;                   // 37
  bool width_fixed = false;                               // 38, to the flange rule
  bool sm490_not_used = false;                            // 39, to the flange rule
  bool shear_check_when_not_sizing = false;               // 40
  bool axial_ignored = false;                             // 41
  bool same_case_only = false;                            // 42
  bool margins = false;                                   // 43: reserves as allowable - stress
  FixedText<6> thickness_over_change;                     // 44, to the flange rule ("幅変化")
  FixedText<6> curvature_moment;                          // 45: "死" moment 4, "前" moment 3
  double stress_room = 0;                                 // 46
  FixedText<4> flange_condition;                          // 47
  bool no_rounding = false;                               // 48, also to the flange rule
  std::int32_t girder_type = 0;                           // 49, to the flange rule (0 plate girder)
  bool scale_web_ratio = false;                           // 50
  bool upper_may_change = true;                           // 51, to the flange rule
  bool lower_may_change = true;                           // 52, to the flange rule
  // The governing-rule texts of the flanges, kept by the caller between calls.
  std::array<FixedText<256>, 2> rule_text;
};

// Repeats the pass until nothing changes; returns a stop after the check listing or message
// box for a non-positive allowable compression or more than 10000 passes.
ReadOutcome zoz_allowable_flange_stress(ISectionSizing& s);

}  // namespace kavo::section
