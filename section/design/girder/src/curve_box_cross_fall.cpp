// Cross-fall differences of a box girder's lower flange in the direction of the diaphragms,
// from the top levels of its two webs. The curve build calls this routine between its top and
// bottom passes under the name girder_spline_point_values; one routine writes both tables
// that keep the result, so the bottom curves and the rewrite of [SEC_BOX_DIA_DZ] agree.
#include <array>
#include <cmath>
#include <cstdlib>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/curve_splines.hpp"

namespace kavo::section {
namespace {

// Work arrays of the box input: the diaphragm-direction differences (g, p, 1..4) and the
// crossings of the web lines with the square section of each point (g, 2p - 2 + side).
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

double top_of_web(std::int32_t g, std::int32_t p, std::int32_t web, double distance) {
  std::int32_t gg = g, q = p, r = web, kind = 1;
  double c = distance, v = 0.0;
  girder_eval_spline(gg, q, r, kind, c, v);
  return v;
}

}  // namespace

void box_auto_diaphragm_cross_fall(std::int32_t& g) {
  auto& a = areas();
  auto& m = a.main_girder_model_area;
  if (g < 1 || !m.girder_section_code.in_bounds({g}) || m.girder_section_code(g) != 2) return;
  if (m.girder_code.in_bounds({g}) && m.girder_code(g) >= 1) return;
  if (a.run_control_area.box_step_line_rule.view().starts_with("DIA")) return;
  if (!m.first_cross_line.in_bounds({g}) || !m.panel_count.in_bounds({g})) return;
  const std::int32_t F = m.first_cross_line(g), L = F + m.panel_count(g);
  WorkArray& dia = a.work_array_area(dia_cross_fall_table);
  for (std::int32_t p = F; p <= L; ++p) {
    double rise[2];
    for (std::int32_t w = 1; w <= 2; ++w)
      rise[w - 1] = top_of_web(g, p, w, crossing(g, p, w)) - top_of_web(g, p, w, 0.0);
    // Two webs that fall by nearly the same amount in opposite directions are made to fall
    // by exactly the same amount; differences below 0.1 mm are none.
    if (std::fabs(rise[0] + rise[1]) <= 1e-4) {
      double mean = (std::fabs(rise[0]) + std::fabs(rise[1])) / 2.0;
      if (mean <= 1e-4) mean = 0.0;
      for (double& r : rise) r = r < 0.0 ? -mean : mean;
    }
    for (int w = 1; w <= 2; ++w) {
      if (m.box_height_offset.in_bounds({g, p, w + 2})) m.box_height_offset(g, p, w + 2) = rise[w - 1];
      if (holds(dia, g, p, w + 2)) dia.real(g, p, w + 2) = rise[w - 1];
    }
  }
}

}  // namespace kavo::section
