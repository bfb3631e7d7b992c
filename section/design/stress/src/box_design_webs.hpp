#pragma once
// The pass state of the box-girder plate design, shared by the loop and its web stage.
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "kavo/section/design/sizing_rules.hpp"

#include "box_design_internal.hpp"
#include "section_calc_internal.hpp"
#include "sizing_loop_internal.hpp"

namespace kavo::section::stress_detail {

using sizing_detail::get0;
using sizing_detail::put;
using sizing_detail::SizingLoop;

// Margins of a place: column 1 upper, column 1 lower, column 2 upper, column 2 lower.
using Margins = std::array<double, 4>;

struct BoxPass {
  SizingLoop& L;
  const BoxDesignServices& svc;
  std::array<bool, 2> web_cap{false, false};
  std::array<Margins, 3> position{};       // positions 1 start, 2 end, 3 check point
  std::array<double, 2> web_minima{0, 0};  // most compressive web-edge stress of the pass, per web
  std::array<double, 2> web_allowable{1e100, 1e100};

  bool web_fixed(int w) const { return L.fixed(2 + w); }
  double web_t(int w, int slot) const { return get0(L.m.web_plate_thickness, L.g, L.s, w, slot); }

  // One 1 mm increase of both thicknesses of web w, capped at the girder's web limit.
  void thicken(int w, std::string_view text) {
    auto& m = L.m;
    std::array<double, 2> pair{web_t(w, 1), web_t(w, 2)};
    double cap = get0(m.web_thickness_limit, L.g, 1);
    if (cap < 1) cap = L.rc.max_web_thickness_mm;
    std::int32_t capped = web_cap[static_cast<std::size_t>(w - 1)] ? -1 : 0;
    plate_step_thickness_pair(capped, cap, pair, L.one_mm());
    put(m.web_plate_thickness, pair[0], L.g, L.s, w, 1);
    put(m.web_plate_thickness, pair[1], L.g, L.s, w, 2);
    put(m.plate_decision_text, FixedText<256>(text), L.g, L.s, 2 + w);
    if (capped == -1) web_cap[static_cast<std::size_t>(w - 1)] = true;
  }

  // Thickens the failing web (or both when they are alike and free); true when the pass is to
  // restart (no cap flag concerned is set).
  bool thicken_webs(int failing, std::string_view text) {
    const bool alike = std::fabs(web_t(1, 1) - web_t(2, 1)) < 1e-6 && !web_fixed(1) && !web_fixed(2);
    if (alike) {
      thicken(1, text);
      thicken(2, text);
      return !web_cap[0] && !web_cap[1];
    }
    if (web_fixed(failing)) return false;
    thicken(failing, text);
    return !web_cap[static_cast<std::size_t>(failing - 1)];
  }

  SectionSizingOutcome outcome;  // why the web stage stopped

  SectionSizingOutcome calc(SectionCalcArgs& a) {
    a.girder = L.g;
    a.section = L.s;
    a.running_minima = web_minima;
    a.running_pair = web_allowable;
    SectionSizingOutcome o = svc.section_calc(a);
    web_minima = a.running_minima;
    web_allowable = a.running_pair;
    return o;
  }
};

enum class WebStage { go_on, restart_outer, stop };

// Rows, web panel buckling and the stiffener check texts of both webs (P.outcome on a stop).
WebStage box_web_stage(BoxPass& P);
// No horizontal stiffener rows on the section's sub-panels of either web (a new inner pass).
void box_clear_rows(BoxPass& P);
// The least web thickness for the rows at each section end ("最小腹板厚").
WebStage box_minimum_web_thickness(BoxPass& P);

}  // namespace kavo::section::stress_detail
