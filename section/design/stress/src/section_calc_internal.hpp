#pragma once
// Pieces of the section calculation that the box-girder loop and the tests share.
#include <array>
#include <cstdint>
#include <functional>

#include "kavo/section/areas.hpp"
#include "kavo/section/report/box_section.hpp"

namespace kavo::section::stress_detail {

// A value of a driver table, the fallback where the driver did not allocate it that far.
template <class T, std::size_t R, class... Idx>
T get(const Array<T, R>& a, T fallback, Idx... idx) {
  return a.allocated() && a.in_bounds({static_cast<long>(idx)...}) ? a(idx...) : fallback;
}

// Whether a driver work array holds reals at idx: allocated, of that rank and that far.
template <class... I>
bool in_work_array(const WorkArray& w, I... idx) {
  const std::array<long, sizeof...(I)> i{static_cast<long>(idx)...};
  if (!w.allocated || w.rank != i.size() || w.reals.empty()) return false;
  for (std::size_t k = 0; k < i.size(); ++k)
    if (i[k] < w.lower[k] || i[k] >= w.lower[k] + w.extent[k]) return false;
  return true;
}

// Allowable stresses of a plate-girder place (N/mm2) from the plate-girder rules of the sizing:
// flange tension and compression (lateral buckling over the fixed-point distance and local
// buckling of the outstand, as COMPRESSION_U_FLG says), web tension and shear.
struct IAllowables {
  std::array<double, 2> tension{}, compression{}, web_tension{};
  double tau_a = 0;
};

// An I-section (plate girder) at one position, lengths in m.
struct IPlates {
  double b_u = 0, t_u = 0, b_l = 0, t_l = 0, h_w = 0, t_w = 0;
};

// Properties, stresses, allowables (a compressed flange its compression allowable, otherwise
// the tension one) and plate requirements of an I-section, laid out on the
// check-point numbering of the box-section kernel: points 1-7 the upper flange (2, 3 at the
// web, 1 and 7 the tips), 8-14 the lower flange, 15-17 the web top, centre and bottom; the
// single web is also reported as the kernel's second web (18-20). forces: cases Max, Min.
// Returns 1 with results.message set when the plates cannot carry a section (a zero area or
// second moment), every result then finite.
int i_section_kernel(const IPlates& plates, const FixedText<20>& upper_grade, const FixedText<20>& lower_grade,
                     const FixedText<20>& web_grade, const std::array<SectionForces, 2>& forces, bool ignore_axial,
                     const IAllowables& allowables, int web_rows, int web_ratio_flags, BoxSectionResults& results);

// Factor of a position at distance d along a length; 0 for a length of zero or less.
double length_factor(double distance, double length);

}  // namespace kavo::section::stress_detail

namespace kavo::section::stress_detail {

// Effective flange widths of a box girder along the girder line. Every girder point q has two
// widths w1(q), w2(q) (m) and a signed change position c(q) (m): its anchor lies at X(q) with
// w1(q) when |c(q)| < 1e-6, else at X(q) + c(q) with w2(q). Points run first..last.
struct EffectiveWidthLine {
  std::function<double(int q)> station;          // X(q), m
  std::function<double(int q, int i)> width;     // w_i(q), m
  std::function<double(int q)> change;           // c(q), m
  int first = 1, last = 1;
};

// Width at distance d past point p (first <= p < last): the line between consecutive anchors.
double box_effective_width_at(const EffectiveWidthLine& line, int p, double d);

// Width at the girder's last point: w1, then w2 of the point, then w1 and w2 of the point
// before, the first not below 1e-6 (for either flange, so that neither width comes out 0).
double box_last_point_effective_width(const EffectiveWidthLine& line);

}  // namespace kavo::section::stress_detail

namespace kavo::section {
struct SectionCalcArgs;
struct SectionSizingOutcome;
}  // namespace kavo::section

namespace kavo::section::stress_detail {

// The box section at the position of a, in mm, with the check inputs of the kernel; sets the
// girder point (and the distance of a check point) in a. max_rib_count is raised to the largest
// longitudinal-rib count of the two flanges.
SectionSizingOutcome box_section_make_up(SectionCalcArgs& a, BoxSectionMakeUp& make_up, BoxSectionCheckInputs& checks,
                                         int& max_rib_count);

// The allowable flange stresses of a box section end (kind 11): tension by grade and thickness,
// compression by the plate between the webs or the stiffened plate between the ribs.
SectionSizingOutcome box_section_allowables(SectionCalcArgs& a);

// Distances (m) of the position of a along web lines 1 and 2 past point p, d along the girder
// line: a section end or joint by its boundary line, a check point or sub-panel position by the
// normal to the girder line.
void box_web_line_distances(const SectionCalcArgs& a, std::int32_t p, double d, double& d1, double& d2);

// With the level curves on and the position off its point (|d| > 1 mm): the girder height and
// the flange cross levels of the make-up from the top and bottom curves of the girder line and
// the two webs. The input cross levels give way only where the curves agree within 10 mm.
void box_levels_from_curves(const SectionCalcArgs& a, std::int32_t p, double d, BoxSectionMakeUp& make_up);

// One flange as the rib design sees it, mm.
struct BoxRibFlange {
  FixedText<20> grade;
  double web_spacing_mm = 0, thickness_mm = 0, largest_spacing_mm = 0;
  int rib_count = 0;
};

// Ribs of section s at distance d past point p: each compressed flange with longitudinal ribs
// is designed as a stiffened plate of its governing sub-panel; with automatic longitudinal ribs
// both flanges then take one rib size; with automatic transverse ribs the other flanges' ribs
// take their least sizes. Returns which flanges were designed (upper, lower).
std::array<bool, 2> box_size_flange_ribs(std::int32_t g, std::int32_t s, std::int32_t p, double d,
                                         const std::array<BoxRibFlange, 2>& flanges);

// The rib sizing of the make-up at point p, distance d: the rib layout (the side with more ribs
// at a change), box_size_flange_ribs, then the rib sizes of the make-up read again.
void box_section_ribs(const SectionCalcArgs& a, std::int32_t p, double d, BoxSectionMakeUp& make_up);

// Lowers the section's running minima of the flanges' stress-gradient coefficients.
void box_store_rib_minima(std::int32_t g, std::int32_t s, const BoxSectionResults& results);

}  // namespace kavo::section::stress_detail
