// Automatic cross-fall differences of box girders, from the level curves of the girder line and
// of the web lines.
//  - box_auto_cross_fall writes only the cross-fall differences of [SEC_BOX_OTHER] (work array
//    164, all four columns of every point of every main box girder).
//  - box_auto_diaphragm_cross_fall writes the diaphragm-direction differences of
//    [SEC_BOX_DIA_DZ] (work array 165, columns 3..4) and box_height_offset (g, p, 3..4). The
//    curve build calls it between its top and bottom passes under the name
//    girder_spline_point_values; one routine writes both tables that keep the result, so the
//    bottom curves and the rewrite of [SEC_BOX_DIA_DZ] agree.
#include <array>
#include <cmath>
#include <cstdlib>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/curve_splines.hpp"

namespace kavo::section {
namespace {

// Work arrays of the box input: the diaphragm-direction differences (g, p, 1..4) and the
// crossings of the web lines with the square section of each point (g, 2p - 2 + side).
constexpr int cross_fall_table = 164;
constexpr int dia_cross_fall_table = 165;
constexpr int web_line_crossing_table = 414;

template <class... I>
bool holds(const WorkArray& t, I... idx) {
  const std::array<long, sizeof...(I)> i{static_cast<long>(idx)...};
  if (!t.allocated || t.element != WorkElement::real || t.rank != i.size()) return false;
  for (std::size_t k = 0; k < i.size(); ++k)
    if (i[k] < t.lower[k] || i[k] >= t.lower[k] + t.extent[k]) return false;
  return true;
}

// Not computed (a section-only run, or no box input): the web points lie on the section.
double crossing(std::int32_t g, std::int32_t p, int side) {
  const WorkArray& t = areas().work_array_area(web_line_crossing_table);
  const long entry = 2L * p - 2 + side;
  return holds(t, g, entry) ? t.reals[t.offset(g, entry)] : 0.0;
}

// Level of line r (1, 2 the webs, 3 the girder line) of kind 1 (top) or 2 (bottom).
double level_of(std::int32_t g, std::int32_t p, std::int32_t line, std::int32_t kind, double distance) {
  std::int32_t gg = g, q = p, r = line, k = kind;
  double c = distance, v = 0.0;
  girder_eval_spline(gg, q, r, k, c, v);
  return v;
}

double top_of_web(std::int32_t g, std::int32_t p, std::int32_t web, double distance) {
  return level_of(g, p, web, 1, distance);
}

// Two sides that fall by nearly the same amount in opposite directions are made to fall by
// exactly the same amount (the mean magnitude, each keeping its sign, zero counting as a
// rise); a mean at or below the zero limit is no difference at all.
void make_opposite(double& a, double& b, double sum_limit, double zero_limit) {
  if (std::fabs(a + b) > sum_limit) return;
  double mean = (std::fabs(a) + std::fabs(b)) / 2.0;
  if (mean <= zero_limit) mean = 0.0;
  a = a < 0.0 ? -mean : mean;
  b = b < 0.0 ? -mean : mean;
}

bool main_box_girder(std::int32_t g) {
  const auto& m = areas().main_girder_model_area;
  if (g < 1 || !m.girder_section_code.in_bounds({g}) || m.girder_section_code(g) != 2) return false;
  if (m.limit_value_mark.in_bounds({g}) && m.limit_value_mark(g) >= 1) return false;  // girder kind
  return m.first_cross_line.in_bounds({g}) && m.panel_count.in_bounds({g});
}

}  // namespace

void box_auto_cross_fall() {
  auto& a = areas();
  const auto& m = a.main_girder_model_area;
  const bool diagonal = a.run_control_area.box_step_line_rule.view().starts_with("DIA");
  WorkArray& diff = a.work_array_area(cross_fall_table);
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
    if (!main_box_girder(g)) continue;
    const std::int32_t F = m.first_cross_line(g), L = F + m.panel_count(g);
    for (std::int32_t p = F; p <= L; ++p) {
      const double d1 = crossing(g, p, 1), d2 = crossing(g, p, 2);
      double v[4] = {};
      for (std::int32_t kind = 1; kind <= (diagonal ? 2 : 1); ++kind) {
        const double zc = level_of(g, p, 3, kind, 0.0);
        double left = zc - level_of(g, p, 1, kind, d1), right = zc - level_of(g, p, 2, kind, d2);
        // Upper flange to 0.5 mm in the sum and 1 mm in the mean; the lower flange, computed
        // only when the diaphragms follow the skew, to 0.2 mm in both.
        if (kind == 1) {
          make_opposite(left, right, 0.0005, 0.0009999);
        } else {
          make_opposite(left, right, 0.0002, 0.0002);
        }
        v[2 * kind - 2] = left;
        v[2 * kind - 1] = right;
      }
      for (int c = 1; c <= 4; ++c)
        if (holds(diff, g, p, c)) diff.real(g, p, c) = v[c - 1];
    }
  }
}

void box_auto_diaphragm_cross_fall(std::int32_t& g) {
  auto& a = areas();
  auto& m = a.main_girder_model_area;
  if (!main_box_girder(g)) return;
  if (a.run_control_area.box_step_line_rule.view().starts_with("DIA")) return;
  const std::int32_t F = m.first_cross_line(g), L = F + m.panel_count(g);
  WorkArray& dia = a.work_array_area(dia_cross_fall_table);
  for (std::int32_t p = F; p <= L; ++p) {
    double rise[2];
    for (std::int32_t w = 1; w <= 2; ++w)
      rise[w - 1] = top_of_web(g, p, w, crossing(g, p, w)) - top_of_web(g, p, w, 0.0);
    // Differences below 0.1 mm are none.
    make_opposite(rise[0], rise[1], 1e-4, 1e-4);
    for (int w = 1; w <= 2; ++w) {
      if (m.box_height_offset.in_bounds({g, p, w + 2})) m.box_height_offset(g, p, w + 2) = rise[w - 1];
      if (holds(dia, g, p, w + 2)) dia.real(g, p, w + 2) = rise[w - 1];
    }
  }
}

}  // namespace kavo::section
