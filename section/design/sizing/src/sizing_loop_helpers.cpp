// Web panels between effective vertical stiffeners, and report drawing objects placed in
// millimetres. A node without a vertical stiffener (a virtual point, code 2) joins the web
// panels on both sides of it into one panel for buckling.
#include <cmath>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/report/rtf_shapes.hpp"

namespace kavo::section {

namespace {

template <class T, class... I>
auto value_or_zero(const T& table, I... i) {
  return table.in_bounds({static_cast<long>(i)...}) ? table(i...) : decltype(table(i...)){};
}

constexpr std::int32_t no_vertical_stiffener = 2;

}  // namespace

void sec_sum_joined_segments(std::int32_t girder, std::int32_t panel, std::int32_t part_offset, std::int32_t web,
                             double& length) {
  const auto& m = areas().main_girder_model_area;
  const std::int32_t g = girder, p = panel, k = part_offset, w = web;
  const std::int32_t first = value_or_zero(m.first_cross_line, g);
  const std::int32_t last = first + value_or_zero(m.panel_count, g);
  const auto parts = [&](std::int32_t j) { return value_or_zero(m.vstiff_count, g, j, w); };
  const auto part_length = [&](std::int32_t j, std::int32_t part) { return value_or_zero(m.vstiff_spacing, g, j, part, w); };
  const auto joined = [&](std::int32_t node) { return value_or_zero(m.panel_point_kind, g, node, w) == no_vertical_stiffener; };

  double L = part_length(p, k + 1);
  if (k == parts(p)) {
    // The last part of the panel: on across the following nodes without a stiffener.
    for (std::int32_t j = p; j + 1 < last && joined(j + 1);) {
      ++j;
      L += part_length(j, 1);
      if (parts(j) != 0) break;
    }
  }
  if (k == 0) {
    for (std::int32_t i = p; i > first && joined(i);) {
      --i;
      L += part_length(i, parts(i) + 1);
      if (parts(i) != 0) break;
    }
  }
  length = L;
}

void sec_sum_joined_panel(std::int32_t girder, std::int32_t panel, std::int32_t web, double& length) {
  sec_sum_joined_segments(girder, panel, 0, web, length);
}

void rtf_write_shape_mm(int unit, std::string_view kind, double x1, double y1, double x2, double y2,
                        std::string_view attributes, std::string_view text) {
  // Twips per millimetre as the page layout holds it (single precision), A4 height 16840 twips.
  const double per_mm = double(56.7f);
  const double page = 16840.0;
  const int X1 = static_cast<int>(std::trunc(per_mm * x1));
  const int Y1 = static_cast<int>(std::trunc(page - per_mm * y1));
  const int dX = static_cast<int>(std::trunc(per_mm * x2)) - X1;
  const int dY = static_cast<int>(std::trunc(page - per_mm * y2)) - Y1;
  rtf_write_shape(unit, kind.substr(0, 4), X1, Y1, dX, dY, attributes, text);
}

double sec_panel_member_value(std::int32_t girder, std::int32_t node, std::int32_t entry) {
  const WorkArray& w = areas().work_array_area(44);
  if (!w.allocated || w.element != WorkElement::real || w.rank != 3) return 0.0;
  const std::array<long, 3> i{girder, node, entry};
  for (std::size_t k = 0; k < 3; ++k)
    if (i[k] < w.lower[k] || i[k] >= w.lower[k] + w.extent[k]) return 0.0;
  return w.reals.at(w.offset(girder, node, entry));
}

}  // namespace kavo::section
