#pragma once
// Plate design of one section of a composite plate girder: the stress components of every
// load component at the check locations of the section, the plate design loop with its web
// stage, and the report paragraphs of the redundant and secondary forces. Plate sizes in m,
// stresses in N/mm2 (compression negative), forces in kN and kN·m.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kavo::section {

// ---- stress components at a check location ----------------------------------------------------

// The section-state values that carry one load component on one section variant (from the
// state pick), lengths from the neutral axis in m, downwards positive.
struct CompositeStateValues {
  double area_m2 = 0.0;
  double inertia_m4 = 0.0;
  double steel_top_m = 0.0;     // y_u (< 0)
  double steel_bottom_m = 0.0;  // y_l
  double slab_top_m = 0.0;
  double slab_bottom_m = 0.0;
  double upper_bar_m = 0.0;
  double lower_bar_m = 0.0;
};

// The forces of one load component at a location: M, S and, for the secondary components 5..8,
// the axial force N and the additional moment ΔM of the statically determinate part.
struct CompositeComponentForces {
  double moment_knm = 0.0;
  double shear_kn = 0.0;
  double axial_kn = 0.0;
  double added_moment_knm = 0.0;
};

// The four work records of a location, contiguous component by component (the layout of the
// composite kernels): steel 4 values per component (1 upper flange outer face, 2 lower flange
// outer face, 3 upper flange inner face, 4 lower flange inner face), concrete 2 (slab top,
// bottom), rebar 2 (upper, lower bars), shear 2 (value 1 the web shear; value 2 unused).
struct CompositeLocationRecords {
  std::vector<double> steel;
  std::vector<double> concrete;
  std::vector<double> rebar;
  std::vector<double> shear;
  void resize(std::int32_t component_count);  // every value 0
  double& steel_at(std::int32_t component, std::int32_t point) { return steel[at(component, 4, point)]; }
  double& concrete_at(std::int32_t component, std::int32_t face) { return concrete[at(component, 2, face)]; }
  double& rebar_at(std::int32_t component, std::int32_t layer) { return rebar[at(component, 2, layer)]; }
  double& shear_at(std::int32_t component) { return shear[at(component, 2, 1)]; }
  static std::size_t at(std::int32_t component, std::size_t width, std::int32_t value) {
    return static_cast<std::size_t>(component - 1) * width + static_cast<std::size_t>(value - 1);
  }
};

// Settings of the stress formulas of the composite components.
struct CompositeStressSettings {
  std::int32_t component_sets = 7;  // B: 7 with one temperature case, 8 with two
  double e_steel_nmm2 = 200000.0;   // E_s
  double modular_ratio = 7.0;       // n
  double creep_ratio = 14.0;        // n_creep = n (1 + φ1 / 2)
  double shrink_ratio = 21.0;       // n_shrink = n (1 + φ2 / 2)
  double creep_fai_1 = 2.0;         // φ1
  double shrink_eps = 0.0;          // ε_s
  double t_alpha = 0.0;             // α
  std::array<double, 2> temperature_difference{10.0, 10.0};  // ΔT1, ΔT2 (magnitudes)
};

// The stresses of load component c (1..B) on section variant j (1 composite, 2 steel with
// reinforcement) into component k = c + B (j - 1) of the records; component 3 has variant 1
// only and no concrete or reinforcement part (those values are left as they are). t_u, t_l:
// flange thicknesses, h_w, t_w: web (m). curved_flange: for c <= 4, the flange stresses σ1, σ2
// that the curved-girder rule put in place of M y / I (none on a straight girder).
void sect_composite_component_stresses(const CompositeStressSettings& settings, std::int32_t component,
                                       std::int32_t variant, const CompositeComponentForces& forces,
                                       const CompositeStateValues& state, double t_u, double t_l, double h_w,
                                       double t_w, CompositeLocationRecords& records,
                                       const std::optional<std::array<double, 2>>& curved_flange = std::nullopt);

// The girder nodes a pass over a section evaluates after its check positions: from the start
// node (or the node after it, when the girder starts before it or, past the first section,
// before the end node) to the end node; last < first when none.
struct CompositeNodeRange {
  std::int32_t first = 0;
  std::int32_t last = -1;
};
CompositeNodeRange sect_composite_node_range(std::int32_t girder, std::int32_t section);

// ---- plate design loop --------------------------------------------------------------------------

// Designs the plates of one section of a composite plate girder (web 1 and both flanges) until
// every check passes. upper_free / lower_free: false for a flange whose deciding-factor text
// starts with "固定". mode 1 shows the progress note. Returns 0 (DesignFailedFlag may be set),
// 1 when the run stops for its input (a section that does not settle within the pass limit,
// a composite section that cannot be formed, the user's stop at a non-positive allowable),
// or 70 for a section the girder does not have.
int sect_design_composite(std::int32_t mode, bool upper_free, bool lower_free, std::int32_t girder,
                          std::int32_t section);

// ---- report paragraphs of the redundant and secondary forces -----------------------------------

// The values of one secondary load case (5 creep, 6 drying shrinkage, 7 and 8 temperature
// difference) that the report form of the load-case forces hands to its paragraphs. Lengths of
// the section in mm (the report form), P in kN and M_P in kN·m after the report conversion.
struct SecondaryForceParagraph {
  std::int32_t load_case = 5;            // C
  std::int32_t last_secondary_case = 7;  // L
  double redundant_moment_knm = 0.0;     // M (interpolated redundant moment)
  double redundant_shear_kn = 0.0;       // S
  double dead_load_moment_knm = 0.0;     // M_vd
  bool applied = false;                  // false: the case's loading range excludes it here
  bool full_width = false;               // A_c from the full slab widths
  double slab_thickness_mm = 0.0;        // t_c
  double width_left_mm = 0.0;            // b_L (full or effective, as for A_c)
  double width_right_mm = 0.0;           // b_R
  double concrete_area_mm2 = 0.0;        // A_c
  std::array<double, 6> slab_centroid_mm{};  // d_vc(state 1..6)
  double composite_inertia_m4 = 0.0;     // inertia(2), I_v
  double concrete_force_n = 0.0;         // N_c (creep)
  double axial_force_kn = 0.0;           // P
  double secondary_moment_knm = 0.0;     // M_P
};

// Writes the redundant-force lines of the case and its paragraph (or its exclusion line) as
// records to the open report unit. Returns 0, or 3 when a record could not be written.
int sect_write_secondary_force_paragraphs(int unit, const SecondaryForceParagraph& values);

// The report's number texts of these paragraphs (cp932 RTF source).
std::string secondary_signed_text(double value);       // "{\f11 -}" + magnitude when negative
std::string secondary_magnitude_text(double value);    // magnitude, 1 decimal
std::string secondary_cm4_text(double inertia_m4);     // whole cm4, 64-bit
std::string secondary_metres_text(double value_m);     // 4 decimals, "({\f11 -}" x ")" when negative
std::string secondary_temperature_text(double value, bool negative);

}  // namespace kavo::section
