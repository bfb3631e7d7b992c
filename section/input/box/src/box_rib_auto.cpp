// Automatic rib layouts of box-girder flanges, from the vertical stiffeners and the sign of
// the bending moments (maximum and minimum) along the girder.
#include <algorithm>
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
long rib_capacity() {
  const WorkArray& w = table(bt::cross_rib_position);
  return w.allocated && w.rank == 5 ? w.extent[2] : 0;
}
long change_capacity() {
  const WorkArray& w = table(bt::rib_change_cross_line);
  return w.allocated && w.rank == 3 ? w.extent[1] : 0;
}
std::int32_t& int_cell(int n, std::int32_t& spare, auto... i) {
  WorkArray& w = table(n);
  return has(w, i...) ? w.integer(i...) : spare;
}

// Code of a position s past point p: 2 where both moments (as the force tables hold them,
// with reversed sign) exceed -1, else 3 where one reaches 1, else 1; within the end zone 1.
int moment_code(std::int32_t g, std::int32_t p, double s, double zone_station) {
  const auto& a = areas();
  const double zone = a.run_control_area.no_compression_at_lflg_end_girder;
  const std::int32_t last = secblk::last_point(g);
  if (zone > 0.0 && (zone_station < zone || station(g, last) - zone_station < zone)) return 1;
  double m[2] = {0.0, 0.0};
  for (int c = 1; c <= 2; ++c) {
    if (p >= last) {  // the far end of the last member
      m[c - 1] = secblk::get(a.main_girder_model_area.section_force, 0.0, g, last - 1, c, 11);
      continue;
    }
    // PointForceSplineTable (g, panel, case, quantity, coefficient), work array 41.
    const auto& poly = a.girder_line_spline_area.girder_moment_coeffs;
    double v = 0.0;
    for (int k = 4; k >= 1; --k) v = v * s + secblk::get(poly, 0.0, g, p, c, 1, k);
    m[c - 1] = v;
  }
  if (m[0] > -1.0 && m[1] > -1.0) return 2;
  if (m[0] >= 1.0 || m[1] >= 1.0) return 3;
  return 1;
}
bool compressed(std::int32_t flange, int code) { return flange == 1 ? code == 1 || code == 3 : code == 2 || code == 3; }

// Where the normal to the girder line at point p meets web line w, measured along the web
// line from its point p.
double web_cut(std::int32_t g, std::int32_t p, std::int32_t w) {
  double s = 0.0, d = 0.0;
  std::int32_t code = 0;
  girder_spline_line_cut(w, g, p, s, d, code);
  return d;
}

}  // namespace

void box_auto_cross_ribs() {
  const auto& a = areas();
  const auto& m = a.main_girder_model_area;
  fill_integers(table(bt::cross_rib_count), 0);
  const bool end_zone = a.run_control_area.no_compression_at_lflg_end_girder > 0.0;
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
    if (!box_girder(g)) continue;
    const std::int32_t first = secblk::first_point(g), last = secblk::last_point(g);
    if (first < 1) continue;
    const int start_code = end_zone ? 1 : moment_code(g, first, 0.0, station(g, first));
    int previous[2] = {start_code, start_code};
    for (std::int32_t p = first; p < last; ++p) {
      const int c = moment_code(g, p + 1, 0.0, station(g, p));
      int mode[2];
      for (int f = 0; f < 2; ++f) {
        const int tension_code = f == 0 ? 2 : 1;
        mode[f] = previous[f] == tension_code && c == tension_code ? 2 : 1;
        previous[f] = c;
      }
      const std::int32_t na = secblk::get(m.vstiff_count, 0, g, p, 1), nb = secblk::get(m.vstiff_count, 0, g, p, 2);
      auto spacing = [&](std::int32_t k, std::int32_t w) { return secblk::get(m.vstiff_spacing, 0.0, g, p, k, w); };
      for (std::int32_t fl = 1; fl <= 2; ++fl) {
        std::vector<double> sub[2];
        if (na == nb) {
          if (mode[fl - 1] == 1) {
            for (std::int32_t r = 1; r <= na; ++r)
              for (int w = 0; w < 2; ++w) sub[w].push_back(spacing(r, w + 1));
          } else {
            for (std::int32_t r = 1; r <= na / 2; ++r)
              for (int w = 0; w < 2; ++w) sub[w].push_back(spacing(2 * r - 1, w + 1) + spacing(2 * r, w + 1));
          }
        } else {
          // Ribs at the stiffeners of the web with fewer, matched to the nearest stiffeners of
          // the other web, positions measured from the normal at the panel start.
          const int fewer = na < nb ? 0 : 1;
          const std::int32_t few = std::min(na, nb), many = std::max(na, nb);
          const double offset[2] = {-web_cut(g, p, 1), -web_cut(g, p, 2)};
          auto position = [&](int w, std::int32_t k) {
            double x = offset[w];
            for (std::int32_t i = 1; i <= k; ++i) x += spacing(i, w + 1);
            return x;
          };
          std::int32_t j = 0, previous_stiffener = 0;
          const std::int32_t step = mode[fl - 1] == 1 ? 1 : 2;
          for (std::int32_t s = step; s <= few; s += step) {
            std::int32_t match = j + 1;
            double best = 1e300;
            for (std::int32_t cand = j + 1; cand <= many - few + s; ++cand) {
              const double d = std::fabs(position(1 - fewer, cand) - position(fewer, s));
              if (d < best) {
                best = d;
                match = cand;
              }
            }
            double on_few = 0.0, on_many = 0.0;
            for (std::int32_t i = previous_stiffener + 1; i <= s; ++i) on_few += spacing(i, fewer + 1);
            for (std::int32_t i = j + 1; i <= match; ++i) on_many += spacing(i, 2 - fewer);
            sub[fewer].push_back(on_few);
            sub[1 - fewer].push_back(on_many);
            previous_stiffener = s;
            j = match;
          }
        }
        // Ribs beyond the table's room (sized by the pre-pass) cannot be held.
        const std::int32_t count =
            static_cast<std::int32_t>(std::min<long>(static_cast<long>(sub[0].size()), rib_capacity() - 1));
        std::int32_t spare = 0;
        int_cell(bt::cross_rib_count, spare, g, p, fl) = std::max(0, count);
        for (std::int32_t r = 1; r <= count; ++r)
          for (int w = 0; w < 2; ++w)
            set_real(table(bt::cross_rib_position), sub[w][static_cast<std::size_t>(r - 1)], g, p, r, fl, w + 1);
      }
    }
  }
}

void box_auto_rib_changes() {
  auto& a = areas();
  auto& rc = a.run_control_area;
  fill_integers(table(bt::rib_change_count), 0);
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
    if (!box_girder(g)) continue;
    const std::int32_t first = secblk::first_point(g), last = secblk::last_point(g);
    if (first < 1) continue;
    double narrowest = 1e300;
    for (std::int32_t p = first; p <= last; ++p)
      for (std::int32_t fl = 1; fl <= 2; ++fl) narrowest = std::min(narrowest, real_or(table(bt::web_spacing), 0.0, g, p, fl));
    std::int32_t n = static_cast<std::int32_t>(narrowest / 400.0);
    if (n % 2 == 0) ++n;
    if (rc.l_rib_count_read[0] < 0) {
      rc.l_rib_count_read = {n / 2, n};
      rc.l_rib_count_used = rc.l_rib_count_read;
    }
    const std::int32_t tension = rc.l_rib_count_read[0], compression = rc.l_rib_count_read[1];
    for (std::int32_t fl = 1; fl <= 2; ++fl) {
      bool state_compressed = fl == 1;
      std::int32_t spare = 0;
      std::int32_t& changes = int_cell(bt::rib_change_count, spare, g, fl);
      auto append = [&](std::int32_t cross_line, std::int32_t rib, bool into_compression) {
        if (tension == 0 && compression == 0) return;
        if (changes + 1 > change_capacity()) return;  // no room for more changes
        const std::int32_t k = ++changes;
        std::int32_t s = 0;
        int_cell(bt::rib_change_cross_line, s, g, k, fl) = cross_line;
        int_cell(bt::rib_change_cross_rib, s, g, k, fl) = rib;
        int_cell(bt::rib_layout_count, s, g, k, fl, 1) = into_compression ? tension : compression;
        int_cell(bt::rib_layout_count, s, g, k, fl, 2) = into_compression ? compression : tension;
      };
      for (std::int32_t p = first; p < last; ++p) {
        std::int32_t spare2 = 0;
        const std::int32_t ribs = int_cell(bt::cross_rib_count, spare2, g, p, fl);
        for (std::int32_t r = 0; r <= ribs; ++r) {
          const double s = r == 0 ? 0.0 : real_or(table(bt::cross_rib_position), 0.0, g, p, r, fl, 3);
          const int code = p == first ? 1 : moment_code(g, p, s, station(g, p) + s);
          const bool now = compressed(fl, code);
          if (now == state_compressed) continue;
          if (!now) {
            append(p, r, false);
          } else if (r > 0) {
            append(p, r - 1, true);
          } else {
            std::int32_t spare3 = 0;
            append(p - 1, int_cell(bt::cross_rib_count, spare3, g, p - 1, fl), true);
          }
          state_compressed = now;
        }
      }
      // Two changes closer than 3 m cancel each other.
      auto at = [&](std::int32_t k) {
        std::int32_t s = 0;
        const std::int32_t c = int_cell(bt::rib_change_cross_line, s, g, k, fl);
        const std::int32_t r = int_cell(bt::rib_change_cross_rib, s, g, k, fl);
        return station(g, c) + (r > 0 ? real_or(table(bt::cross_rib_position), 0.0, g, c, r, fl, 3) : 0.0);
      };
      bool removed = true;
      while (removed && changes >= 2) {
        removed = false;
        for (std::int32_t k = 1; k < changes && !removed; ++k) {
          if (at(k + 1) - at(k) >= 3.0) continue;
          for (std::int32_t i = k; i + 2 <= changes; ++i) {
            std::int32_t s = 0;
            int_cell(bt::rib_change_cross_line, s, g, i, fl) = int_cell(bt::rib_change_cross_line, s, g, i + 2, fl);
            int_cell(bt::rib_change_cross_rib, s, g, i, fl) = int_cell(bt::rib_change_cross_rib, s, g, i + 2, fl);
            for (int side = 1; side <= 2; ++side)
              int_cell(bt::rib_layout_count, s, g, i, fl, side) = int_cell(bt::rib_layout_count, s, g, i + 2, fl, side);
          }
          changes -= 2;
          removed = true;
        }
      }
    }
  }
}

}  // namespace kavo::section
