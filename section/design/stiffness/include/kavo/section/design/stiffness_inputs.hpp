#pragma once
// What the grillage stiffness update compares and hands on: the bending stiffness of the
// designed cross beams, the RE-VIZA stiffness rows and the steel weights per span.
#include <cstdint>
#include <string>

namespace kavo::section {

// Fills cross_beam_actual_Iy (bay k, cross line j, columns 1 and 2) with the strong-axis second
// moment of every cross beam of a designed girder bay, converted to the grillage member length
// on box-girder bridges as CROSS_STIFFNEE_MODIFY_0_1_3 selects.
void sect_i_section_values();

// Plan distance Lc between the box girders on either side of bay k on cross line j and the mean
// clear distance Lw between their facing box lines; both 1 when there is no such pair.
void sect_box_cross_beam_lengths(std::int32_t& k, std::int32_t& j, double& Lc, double& Lw);

// Writes the main-girder MEMBER rows (Iy, J of every panel, mixed by the actual share p) into
// the RE-VIZA file (merge, request code 1 and the file exists) or the stiffness-update file.
// Returns the name of the file written (cp932), empty when the user cancelled; a cancel sets
// request_code to 0.
std::string ucg_write_stiffness_rows(std::int32_t& request_code);

// Fills span_length, span_approx_steel_weight, span_assumed_steel_weight and the bridge means.
void grid_span_steel_weights();

}  // namespace kavo::section
