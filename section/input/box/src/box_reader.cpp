// The box-girder input: the pre-pass that sizes the rib tables and gives the geometric
// defaults, and the reader of the box-girder blocks in their order.
#include <algorithm>
#include <cmath>
#include <string>

#include "comp_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/box_geometry.hpp"

namespace kavo::section {

using namespace comp;
namespace bt = box_table;

namespace {

int input_unit() { return areas().work_file_unit_area.input_unit; }
double station(std::int32_t g, std::int32_t p) {
  return secblk::get(areas().main_girder_model_area.girder_station, 0.0, g, p);
}
bool section_only_run() {
  const std::int32_t mode = areas().run_control_area.analysis_mode;
  return mode == -11 || mode == -12 || mode == -13;
}

// Distances (m) from the girder line at point p to the two web lines of a flange, square to
// the girder line (the chord of the panel after p, or before it at the last point), except
// where a web point lies almost along the girder line.
void flange_web_distances(std::int32_t g, std::int32_t p, std::int32_t fl, double& d1, double& d2) {
  const auto& m = areas().main_girder_model_area;
  const auto& web = areas().alignment_distance_tables.web_point;
  const std::int32_t first = secblk::first_point(g), last = secblk::last_point(g);
  const std::int32_t q = p < last ? p + 1 : p - 1;
  const double length = std::fabs(station(g, q) - station(g, p));
  std::int32_t a = 2 * fl - 1, b = 2 * fl;
  if (length >= 0.2) {
    const double gx = secblk::get(m.girder_point_xyz, 0.0, g, p, 1), gy = secblk::get(m.girder_point_xyz, 0.0, g, p, 2);
    double tx = secblk::get(m.girder_point_xyz, 0.0, g, q, 1) - gx, ty = secblk::get(m.girder_point_xyz, 0.0, g, q, 2) - gy;
    const double t = std::hypot(tx, ty);
    auto square = [&](std::int32_t w) {
      const double ux = secblk::get(web, 0.0, g, p, w, 1) - gx, uy = secblk::get(web, 0.0, g, p, w, 2) - gy;
      const double d = std::hypot(ux, uy);
      if (d <= 1e-6 || t <= 1e-6) return d;
      const double sine = std::fabs(ux * ty - uy * tx) / (d * t);
      return sine > 0.1 ? d * sine : d;
    };
    d1 = square(a);
    d2 = square(b);
    return;
  }
  // A short panel: the offsets at the nearest point whose panel is long enough.
  double sum1 = 0.0, sum2 = 0.0;
  int found = 0;
  for (std::int32_t k = p; k < last; ++k)
    if (station(g, k + 1) - station(g, k) >= 0.2) {
      std::int32_t kk = k, next = k + 1;
      double o1 = 0, o2 = 0;
      girder_web_line_offsets(g, kk, next, a, b, o1, o2);
      sum1 += o1;
      sum2 += o2;
      ++found;
      break;
    }
  for (std::int32_t k = p; k > first; --k)
    if (station(g, k) - station(g, k - 1) >= 0.2) {
      std::int32_t kk = k, previous = k - 1;
      double o1 = 0, o2 = 0;
      girder_web_line_offsets(g, kk, previous, a, b, o1, o2);
      sum1 += o1;
      sum2 += o2;
      ++found;
      break;
    }
  d1 = found > 0 ? sum1 / found : 0.0;
  d2 = found > 0 ? sum2 / found : 0.0;
}

}  // namespace

void zoz_read_rib_counts() {
  auto& a = areas();
  auto& d = a.design_driver_area;
  const auto& rc = a.run_control_area;
  const auto& m = a.main_girder_model_area;
  const auto& web = a.alignment_distance_tables.web_point;
  const std::int32_t ng = a.girder_grid_area.main_girder_count;
  // Default cross-falls from the levels of the girder line and the web lines.
  for (std::int32_t g = 1; g <= ng; ++g) {
    if (!box_girder(g)) continue;
    for (std::int32_t p = secblk::first_point(g); p >= 1 && p <= secblk::last_point(g); ++p) {
      const double h = secblk::get(m.girder_point_xyz, 0.0, g, p, 3);
      const double total = secblk::get(m.girder_other_heights, 0.0, g, p, 6);
      for (std::int32_t w = 1; w <= 2; ++w) {
        const double v = (h - secblk::get(web, 0.0, g, p, w, 3)) + secblk::get(m.box_web_other_heights, 0.0, g, p, 6, w) - total;
        set_real(table(bt::cross_fall_diff), v, g, p, w);
        set_real(table(bt::dia_cross_fall_diff), v, g, p, w);
      }
    }
  }
  // Table sizes. The automatic transverse layout puts a rib at every vertical stiffener, so
  // the largest stiffener count of a box-girder panel is a lower bound too.
  std::int32_t cross_ribs = rc.cross_rib_values[0] >= 4 ? rc.cross_rib_values[0] : 3;
  for (std::int32_t g = 1; g <= ng; ++g) {
    if (!box_girder(g)) continue;
    for (std::int32_t p = secblk::first_point(g); p >= 1 && p < secblk::last_point(g); ++p)
      for (std::int32_t w = 1; w <= 2; ++w) cross_ribs = std::max(cross_ribs, secblk::get(m.vstiff_count, 0, g, p, w));
  }
  std::int32_t long_ribs = 5;
  const bool arrangement_automatic = (rc.l_rib_placement_automatic & 1) != 0;
  for (std::int32_t g = 1; g <= ng; ++g) {
    if (!box_girder(g)) continue;
    double narrowest = 1e200;
    for (std::int32_t p = secblk::first_point(g); p >= 1 && p <= secblk::last_point(g); ++p)
      for (std::int32_t fl = 1; fl <= 2; ++fl) {
        double d1 = 0.0, d2 = 0.0;
        flange_web_distances(g, p, fl, d1, d2);
        set_real(table(bt::web_spacing), (d1 + d2) * 1000.0, g, p, fl);
        set_real(table(bt::left_web_distance), d1 * 1000.0, g, p, fl);
        if (arrangement_automatic) narrowest = std::min(narrowest, (d1 + d2) * 1000.0);
      }
    if (arrangement_automatic && narrowest < 1e199) {
      std::int32_t k = static_cast<std::int32_t>(narrowest / 400.0 + 0.01);
      if (k % 2 == 0) ++k;
      long_ribs = std::max(long_ribs, k + 2);
    }
    // Widths that differ by a fraction of a millimetre along the girder become one.
    for (std::int32_t fl = 1; fl <= 2; ++fl)
      for (int n : {bt::web_spacing, bt::left_web_distance}) {
        double hi = -1e300, lo = 1e300;
        for (std::int32_t p = secblk::first_point(g); p >= 1 && p <= secblk::last_point(g); ++p) {
          hi = std::max(hi, real_or(table(n), 0.0, g, p, fl));
          lo = std::min(lo, real_or(table(n), 0.0, g, p, fl));
        }
        if (hi - lo >= 0.20002) continue;
        for (std::int32_t p = secblk::first_point(g); p >= 1 && p <= secblk::last_point(g); ++p)
          set_real(table(n), std::trunc((hi + lo) / 2 + 0.10001), g, p, fl);
      }
  }
  // Quick scans of the rib blocks for their counts.
  {
    BlockReader block(BlockSpec{{"[SEC_NUMBER_L", "[sec_number_l"}, true, 0, {}}, input_unit(), 0);
    if (block.find())
      while (block.next()) {
        std::string w[5];
        std::int32_t n1 = 0, n2 = 0;
        if (block.read(w[0], w[1], w[2], w[3], w[4], n1, n2) == IoStatus::ok) long_ribs = std::max({long_ribs, n1, n2});
      }
    long_ribs *= 2;
  }
  {
    BlockReader block(BlockSpec{{"[SEC_CROSS", "[sec_cross"}, true, 0, {}}, input_unit(), 0);
    if (block.find())
      while (block.next()) {
        std::string w[9];
        std::int32_t n = 0;
        if (block.read(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], n) == IoStatus::ok)
          cross_ribs = std::max(cross_ribs, n);
      }
  }
  d.cross_rib_bound = cross_ribs;
  d.long_rib_bound = long_ribs;
}

void zoz_read_box_girder_blocks(std::int32_t& error_count, std::int32_t& warning_count) {
  auto& a = areas();
  auto& rc = a.run_control_area;
  box_read_sec_box_other(error_count);
  if (!section_only_run()) {
    if (a.box_girder_input_area.box_dimensions_automatic == 1)
      box_effective_widths_automatic();
    else
      box_effective_widths_complete();
    box_read_sec_box_dia_dz(error_count);
    box_auto_cross_ribs();
    box_read_sec_cross_rib(error_count, warning_count);
    box_complete_cross_ribs();
    bool from_block = false;
    if ((rc.l_rib_placement_automatic & 1) != 0) {
      box_auto_rib_changes();
    } else if (box_read_sec_number_l_rib(error_count)) {
      from_block = true;
    } else {
      rc.l_rib_placement_automatic = -1;  // no usable row: automatic for the rest of the run
      box_auto_rib_changes();
    }
    box_complete_rib_changes(from_block, warning_count);
  }
  box_read_sec_size_l_rib(error_count);
  box_web_line_plan_distances();
}

}  // namespace kavo::section
