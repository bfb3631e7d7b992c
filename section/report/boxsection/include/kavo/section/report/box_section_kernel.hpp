#pragma once
// The stages of the box-section calculation, one call each, in the order the section
// calculation runs them. They share the derived geometry below; the caller validates it first
// (box_make_geometry), so no stage divides by a zero plate or a degenerate cell.
#include <array>
#include <string>
#include <vector>

#include "kavo/array.hpp"
#include "kavo/section/report/box_section.hpp"

namespace kavo::section {

// Angles are held in degrees throughout the section model.
double box_sind(double deg);
double box_cosd(double deg);
double box_tand(double deg);
double box_atand(double x);

enum BoxRibKind : int { rib_flat = 0, rib_bulb = 1, rib_u = 2 };

// The ribs of one flange after bulb plates and U ribs were replaced by equivalent flat ribs.
struct BoxRibs {
  int kind = rib_flat;
  int count = 0;
  Array1<double> spacings_mm;   // count + 1
  double height_mm = 0, thickness_mm = 0;
  // Per rib (filled by the element model): root position y_k, angle psi (deg), centroid, and
  // whether the rib lies within the effective width.
  Array1<double> root_y_mm, psi_deg, y_mm, z_mm;
  Array1<bool> effective;
  double distance_from_left_web(int k) const;   // sp_1 + ... + sp_k
  double distance_from_right_web(int k) const;  // the last k spacings
  double largest_spacing() const;
};

BoxRibs box_replace_ribs(const BoxFlangeMakeUp& flange);

// The make-up with the derived angles and web heights (mm, degrees).
struct BoxGeometry {
  double h = 0, tu = 0, tl = 0, eu = 0, el = 0, su = 0, sl = 0, au = 0, al = 0;
  double cul = 0, cur = 0, cll = 0, clr = 0, dul = 0, dur = 0, dll = 0, dlr = 0, twl = 0, twr = 0;
  bool upper_inside = false, lower_inside = false;
  double theta_ul = 0, theta_ur = 0, theta_ll = 0, theta_lr = 0, phi_l = 0, phi_r = 0;
  double hw_l = 0, hw_r = 0;
  BoxRibs upper, lower;
  FixedText<20> upper_grade, lower_grade, left_web_grade, right_web_grade;
  double aur() const { return su - au; }   // apex to right web, upper flange
  double alr() const { return sl - al; }   // apex to right web, lower flange
};

// Derives the geometry; false with a one-line cp932 reason when the section cannot be modelled
// (a plate of zero thickness, no web height, a slope over zero width, no cell).
bool box_make_geometry(const BoxSectionMakeUp& make_up, BoxGeometry& geometry, std::string& reason);

struct PlateElement {
  double a = 0, y = 0, z = 0, izo = 0, iyo = 0, iyzo = 0;
};
// Izo, Iyo, Iyzo of a strip from its principal values p, q, angle alpha (deg) and sign s.
PlateElement box_plate_element(double a, double y, double z, double p, double q, double alpha_deg, int s);

struct SectionSums {
  double a = 0, ay = 0, az = 0, azz = 0, ayy = 0, ayz = 0;
  void add(const PlateElement& e);
};

// Element sets in the order upper left, upper right, lower left, lower right, left web, right
// web, upper ribs, lower ribs (ribs of the effective set only when effective).
struct BoxElementSets {
  std::vector<PlateElement> effective, gross;
};
BoxElementSets box_section_elements(BoxGeometry& geometry);

struct BoxProperties {
  double area = 0, area_gross = 0, delta_y = 0, delta_z = 0, delta_z_gross = 0;
  double iy = 0, iy_gross = 0, iz = 0, iyz = 0;
};
BoxProperties box_section_properties(const BoxElementSets& sets);

// One flange quarter of the shear-flow model: panels 1..P (1 the outstand), ribs 1..R (1 nearest
// the web), one lever arm for all panels.
struct BoxQuarter {
  int panels = 0, ribs = 0;
  Array1<double> panel_b, panel_yc, panel_zc;
  Array1<double> rib_yc, rib_zc, rib_lever, rib_psi_deg;
  double panel_lever = 0;
  bool rib_on_centroid_line() const { return ribs > 0 && panels == ribs + 1; }
};
struct BoxWebPart {
  double b = 0, yc = 0, zc = 0;
};
struct BoxQuarters {
  BoxQuarter ul, ur, ll, lr;
  BoxWebPart left_upper, left_lower, right_upper, right_lower;
  double left_web_lever = 0, right_web_lever = 0;
  double h0u = 0, h0l = 0, mu = 0, ml = 0;
};
BoxQuarters box_flange_quarters(const BoxGeometry& g, double delta_y, double delta_z_gross);

// Builds the element table of the Sz (vertical unit shear) or the Sy (horizontal) model.
ShearFlowElementTable box_shear_flow_table_sz(const BoxGeometry& g, const BoxQuarters& q);
ShearFlowElementTable box_shear_flow_table_sy(const BoxGeometry& g, const BoxQuarters& q);
// Solves a table for 1 kN (iy_gross for Sz, iz for Sy; mm4).
void box_solve_sz(ShearFlowElementTable& table, double iy_gross);
void box_solve_sy(ShearFlowElementTable& table, double iz);

// Enclosed area F and torsion constants J0, J1, J (mm2, mm4).
struct BoxTorsion {
  double f = 0, j0 = 0, j1 = 0, j = 0;
};
BoxTorsion box_torsion_constants(const BoxGeometry& g, double sy_sum_b_over_t);

// Number of check points: 20 + 2 x upper ribs + 2 x lower ribs (after the replacement).
int box_check_point_count(const BoxGeometry& g, int base_count);
// Unit shear flows and plate thickness at the check points (tables sized by the caller).
void box_unit_flows(const BoxGeometry& g, const ShearFlowElementTable& sz, const ShearFlowElementTable& sy,
                    int base_count, Array1<double>& flow_sz, Array1<double>& flow_sy, Array1<double>& thickness);
// z, y of the check points relative to the centroid (delta_y gross, delta_z effective).
void box_check_points(const BoxGeometry& g, const BoxProperties& p, int base_count, Array1<double>& z,
                      Array1<double>& y);
// Stresses at the check points into the results (properties, flows and co-ordinates filled).
// False with a reason when the per-step mode has no steps.
bool box_check_point_stresses(const BoxProperties& p, const BoxTorsion& torsion, const BoxSectionOptions& options,
                              const std::vector<SectionForces>& steps, const std::array<SectionForces, 2>& cases,
                              int base_count, BoxSectionResults& r, std::string& reason);
// Allowable stresses, stress gradients, required thicknesses and the combined ratio. False with
// a reason when a grade gives no allowable value (those entries stay 0, the ratio -1).
bool box_allowables_and_plate_checks(const BoxGeometry& g, const BoxSectionCheckInputs& checks, int base_count,
                                     BoxSectionResults& r, std::string& reason);
// Figure co-ordinates relative to the gross centroid: y_wl, y_wr, z_top, z_bot.
std::array<double, 4> box_figure_coordinates(const BoxGeometry& g, double delta_y, double delta_z_gross);
// Governing marks of a report run.
void box_governing_marks(const BoxGeometry& g, const BoxSectionCheckInputs& checks, int base_count,
                         BoxSectionResults& r);

}  // namespace kavo::section
