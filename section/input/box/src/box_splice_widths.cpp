// Flange data of box girders at the field splices and at the ends of the design sections.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "comp_support.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/box_geometry.hpp"

namespace kavo::section {

using namespace comp;
namespace bt = box_table;

namespace {

double station(std::int32_t g, std::int32_t p) {
  return secblk::get(areas().main_girder_model_area.girder_station, 0.0, g, p);
}

// Web spacings (flanges 1, 2) and projections (1..4) at distance s past point p.
struct FlangeWidths {
  double spacing[2] = {};
  double projection[4] = {};
  double full(int flange) const {
    return (spacing[flange - 1] + projection[2 * flange - 2] + projection[2 * flange - 1]) * 0.001;
  }
};
FlangeWidths widths_at(std::int32_t g, std::int32_t p, double s) {
  FlangeWidths w;
  const bool last = p >= secblk::last_point(g);
  const double panel = last ? 0.0 : station(g, p + 1) - station(g, p);
  const double t = !last && std::fabs(panel) > 1e-12 ? s / panel : 0.0;
  auto at = [&](int n, std::int32_t i) {
    const double v0 = real_or(table(n), 0.0, g, p, i);
    return last ? v0 : v0 + t * (real_or(table(n), v0, g, p + 1, i) - v0);
  };
  for (int f = 1; f <= 2; ++f) w.spacing[f - 1] = at(bt::web_spacing, f);
  for (int i = 1; i <= 4; ++i) w.projection[i - 1] = at(bt::flange_projection, i);
  return w;
}

// Distance past point p of the line through stations l1, l2 on the two web lines.
double distance_past(std::int32_t g, std::int32_t p, double l1, double l2) {
  double at = 0.0;
  girder_station_at(g, p, at, l1, l2);
  // A line that is missing (the look-up gives 0) stands at the point itself.
  return std::max(0.0, at - station(g, p));
}

}  // namespace

void girder_rib_interpolation() {
  auto& a = areas();
  auto& box = a.box_girder_input_area;
  const auto& m = a.main_girder_model_area;
  const std::int32_t ng = std::max(0, a.girder_grid_area.main_girder_count);
  std::int32_t splices = 0, sections = 0;
  for (std::int32_t g = 1; g <= ng; ++g) {
    splices = std::max(splices, secblk::get(m.splice_count, 0, g));
    sections = std::max(sections, secblk::get(m.section_count, 0, g));
  }
  const WorkArray& layout = table(bt::rib_layout_spacing);
  const long capacity = layout.allocated && layout.rank == 5 ? layout.extent[2] : 1;  // R + 1
  box.splice_rib_count.resize(ng, splices, 2);
  box.splice_rib_spacing.resize(ng, splices, capacity, 2);
  box.splice_projection.resize(ng, splices, 4);
  box.splice_full_width_upper.resize(ng, splices, 2);
  box.splice_full_width_lower.resize(ng, splices, 2);
  box.section_full_width_upper.resize(ng, sections, 2);
  box.section_full_width_lower.resize(ng, sections, 2);
  for (std::int32_t g = 1; g <= ng; ++g) {
    if (!box_girder(g)) continue;
    // Field splices: the rib layout at the splice line with the interpolated widths.
    for (std::int32_t k = 1; k <= secblk::get(m.splice_count, 0, g); ++k) {
      std::int32_t p = secblk::get(m.splice_cross_line, 0, g, k, 1);
      if (p < secblk::first_point(g) || p > secblk::last_point(g)) continue;
      double s = distance_past(g, p, secblk::get(m.splice_station, 0.0, g, k, 1), secblk::get(m.splice_station, 0.0, g, k, 2));
      const FlangeWidths w = widths_at(g, p, s);
      std::array<double, 2> factors{};
      double w1 = w.spacing[0], w2 = w.spacing[1];
      std::int32_t count1 = 0, count2 = 0, mode = 0, side = 0, given = 1, gg = g;
      std::vector<double> s1, s2;
      girder_rib_layout_at(factors, gg, p, s, w1, w2, count1, s1, count2, s2, mode, side, given);
      const std::int32_t counts[2] = {count1, count2};
      const std::vector<double>* spacings[2] = {&s1, &s2};
      for (std::int32_t f = 1; f <= 2; ++f) {
        secblk::put(box.splice_rib_count, counts[f - 1], g, k, f);
        for (long i = 1; i <= capacity && i <= static_cast<long>(spacings[f - 1]->size()); ++i)
          secblk::put(box.splice_rib_spacing, (*spacings[f - 1])[static_cast<std::size_t>(i - 1)], g, k, i, f);
      }
      for (int i = 1; i <= 4; ++i) secblk::put(box.splice_projection, w.projection[i - 1], g, k, i);
      for (int e = 1; e <= 2; ++e) {
        secblk::put(box.splice_full_width_upper, w.full(1), g, k, e);
        secblk::put(box.splice_full_width_lower, w.full(2), g, k, e);
      }
    }
    // Section ends: the end of section a is the start of section a + 1.
    const std::int32_t count = secblk::get(m.section_count, 0, g);
    for (std::int32_t s = 0; s <= count; ++s) {
      std::int32_t p = secblk::first_point(g);
      double d = 0.0;
      if (s >= 1) {
        p = secblk::get(m.section_cross_line, 0, g, s, 2);
        if (p < secblk::first_point(g) || p > secblk::last_point(g)) continue;
        d = distance_past(g, p, secblk::get(m.section_station, 0.0, g, s, 1, 2),
                          secblk::get(m.section_station, 0.0, g, s, 2, 2));
      }
      const FlangeWidths w = widths_at(g, p, d);
      if (s >= 1) {
        secblk::put(box.section_full_width_upper, w.full(1), g, s, 2);
        secblk::put(box.section_full_width_lower, w.full(2), g, s, 2);
      }
      if (s < count) {
        secblk::put(box.section_full_width_upper, w.full(1), g, s + 1, 1);
        secblk::put(box.section_full_width_lower, w.full(2), g, s + 1, 1);
      }
    }
  }
}

}  // namespace kavo::section
