#pragma once
// The box-girder plate design loop with its seams: the section calculation it runs at every
// place, the refresh of the girder's plate tables, and the pass limit.
#include <cstdint>
#include <functional>

#include "kavo/section/design/sizing_loop.hpp"
#include "kavo/section/design/stress_section.hpp"

namespace kavo::section::stress_detail {

struct BoxDesignServices {
  std::function<SectionSizingOutcome(SectionCalcArgs&)> section_calc = sect_calc_section_quiet;
  std::function<void(std::int32_t girder, std::int32_t section)> refresh_plates;  // empty: the girder tables' refresh
  std::int32_t pass_limit = sizing_pass_limit;
};

// The limit of a web edge's combined ratio: 1.2 less the stress margin's share of the allowable;
// an allowable at or below zero has no share (it is reported where it is formed, never divided by).
double combined_limit(double sigma_room, double sigma_a);

SectionSizingOutcome box_design_loop(std::int32_t run_code, bool upper_flange_design, bool lower_flange_design,
                                     std::int32_t girder, std::int32_t section, const BoxDesignServices& services);

}  // namespace kavo::section::stress_detail
