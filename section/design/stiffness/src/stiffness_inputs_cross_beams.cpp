// Strong-axis stiffness of the designed cross beams for the comparison with the grillage model.
#include <algorithm>
#include <cmath>

#include "kavo/materials/plates.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_inputs.hpp"

namespace kavo::section {
namespace {

constexpr std::int32_t box_section_code = 2;
constexpr double mm = 0.001;

template <typename A, typename... I>
double value_or_0(const A& a, I... idx) {
  return a.in_bounds({static_cast<long>(idx)...}) ? static_cast<double>(a(idx...)) : 0.0;
}

bool box_girder(std::int32_t g) {
  return value_or_0(areas().main_girder_model_area.girder_section_code, g) == box_section_code;
}

double plan_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// The table belongs to the run; a model prepared without it gets one of the grid's extents.
void ensure_table(std::int32_t bays, std::int32_t lines) {
  auto& t = areas().main_girder_model_area.cross_beam_actual_Iy;
  const auto b = static_cast<std::size_t>(std::max(bays, 0)), l = static_cast<std::size_t>(std::max(lines, 0));
  if (t.allocated() && t.extent(1) == b && t.extent(2) == l && t.extent(3) == 2) return;
  t.resize(b, l, std::size_t{2});
  t.fill(0.0);
}

}  // namespace

void sect_box_cross_beam_lengths(std::int32_t& k, std::int32_t& j, double& Lc, double& Lw) {
  Lc = 1.0;
  Lw = 1.0;
  const std::int32_t nG = areas().girder_grid_area.main_girder_count;
  std::int32_t i = 0, y = 0;
  for (std::int32_t g = k; g >= 1; --g) {
    if (box_girder(g)) {
      i = g;
      break;
    }
  }
  if (i == 0) return;
  for (std::int32_t g = k + 1; g <= nG; ++g) {
    if (box_girder(g)) {
      y = g;
      break;
    }
  }
  if (y == 0) return;
  const auto& m = areas().main_girder_model_area;
  const auto& p = m.girder_point_xyz;
  const auto& b = m.box_web_point_xyz;
  Lc = plan_distance(value_or_0(p, i, j, 1), value_or_0(p, i, j, 2), value_or_0(p, y, j, 1), value_or_0(p, y, j, 2));
  // Facing box lines: the right webs (2 top, 4 bottom) of i against the left webs (1, 3) of y.
  const double upper = plan_distance(value_or_0(b, i, j, 1, 2), value_or_0(b, i, j, 2, 2), value_or_0(b, y, j, 1, 1),
                                     value_or_0(b, y, j, 2, 1));
  const double lower = plan_distance(value_or_0(b, i, j, 1, 4), value_or_0(b, i, j, 2, 4), value_or_0(b, y, j, 1, 3),
                                     value_or_0(b, y, j, 2, 3));
  Lw = (upper + lower) * 0.5;
}

void sect_i_section_values() {
  auto& a = areas();
  const auto& c = a.cross_member_model_area;
  const auto& m = a.main_girder_model_area;
  const std::int32_t nG = a.girder_grid_area.main_girder_count;
  const std::int32_t nC = a.girder_grid_area.cross_line_count;
  if (nG < 2 || nC < 1) return;
  ensure_table(nG - 1, nC);
  auto& out = a.main_girder_model_area.cross_beam_actual_Iy;
  const std::int32_t setting = a.design_driver_area.cross_stiffness_modify;
  const bool convert = c.box_bridge_flag && setting >= 1;

  for (std::int32_t j = 1; j <= nC; ++j) {
    for (std::int32_t k = 1; k <= nG - 1; ++k) {
      if (value_or_0(m.limit_value_mark, k) >= 1) continue;  // not a designed main girder
      const double kind = value_or_0(c.cross_member_kind, k, j);
      if (kind == 0 || kind > 3) continue;  // no member, or sway bracing

      const double b1 = value_or_0(c.cross_flange_width, k, j, 1) * mm;
      const double t1 = value_or_0(c.cross_flange_thickness, k, j, 1) * mm;
      const double b2 = value_or_0(c.cross_flange_width, k, j, 2) * mm;
      const double t2 = value_or_0(c.cross_flange_thickness, k, j, 2) * mm;
      const double tw = value_or_0(c.cross_web_thickness, k, j) * mm;
      const auto& o = c.cross_z_offset;
      const double h1 = value_or_0(c.cbd_girder_height, k, j) - (value_or_0(o, k, j, 1, 1) + value_or_0(o, k, j, 1, 2)) * mm;
      const double h2 =
          value_or_0(c.cbd_girder_height, k + 1, j) - (value_or_0(o, k, j, 2, 1) + value_or_0(o, k, j, 2, 2)) * mm;
      const double hw = (h1 + h2) * 0.5 - t1 - t2;
      // No web left between the flanges, or no plates at all: there is no section to compare,
      // and the entry keeps what it held rather than a made-up stiffness.
      if (!(hw > 0.0)) continue;
      materials::ISectionProperties props;
      materials::mat_i_section_properties(b1, t1, b2, t2, hw, tw, props);
      if (!(props.A > 0.0)) continue;
      double I = props.Ix;

      if (convert) {
        double Lc = 1.0, Lw = 1.0;
        std::int32_t kk = k, jj = j;
        sect_box_cross_beam_lengths(kk, jj, Lc, Lw);
        // Coinciding box lines give no clear span to convert to: keep the plain value.
        const double ratio = Lw > 0.0 ? Lc / Lw : 1.0;
        if (setting == 1) I *= ratio;
        else if (setting == 3) I *= ratio * ratio * ratio;
      }
      out(k, j, 1) = I;
      out(k, j, 2) = I;
    }
  }
}

}  // namespace kavo::section
