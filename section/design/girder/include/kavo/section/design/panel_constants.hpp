#pragma once
// Section constants of the designed main girders averaged over the grillage panels, the
// stiffness of the designed cross beams and the steel weights per span, for the comparison with
// what the grillage analysis assumed.
#include <cstdint>

namespace kavo::section {

// Fills panel_actual_A/Iy/Iz/J (work arrays 243-246, (g, panel, column)) from the designed
// section constants: the assumed constants (work arrays 43-46) are taken over first, then every
// designed main girder gets the length-weighted means of its panels for each section state.
// Other parts call it sect_collect_section_forces.
void sect_panel_mean_constants();

// Columns of the designed constants that stand for section state k (1..6) at the place a m beyond
// girder point p (c_p) and b m beyond point q (c_q) of girder g.
void sect_section_state_columns(std::int32_t& k, std::int32_t& g, std::int32_t& p, std::int32_t& q, double& a,
                                double& b, std::int32_t& c_p, std::int32_t& c_q);

}  // namespace kavo::section
