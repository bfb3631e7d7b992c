// Girder stations of transverse lines and the longitudinal-rib layout at a station.
#include "kavo/section/input/box_geometry.hpp"

#include <cmath>

#include "comp_support.hpp"
#include "kavo/section/input/box_blocks.hpp"

namespace kavo::section {

using namespace comp;
namespace bt = box_table;

namespace {

bool section_only_run() {
  const std::int32_t mode = areas().run_control_area.analysis_mode;
  return mode == -11 || mode == -12 || mode == -13;
}
double station(std::int32_t g, std::int32_t p) {
  return secblk::get(areas().main_girder_model_area.girder_station, 0.0, g, p);
}
std::int32_t integer_at(int n, std::int32_t fallback, auto... i) {
  const WorkArray& w = table(n);
  return has(w, i...) ? w.integers[w.offset(i...)] : fallback;
}

}  // namespace

void girder_station_at(std::int32_t& g, std::int32_t& p, double& station_m, double& l1, double& l2) {
  if (section_only_run()) {
    station_m = 0.0;
    return;
  }
  if (p == secblk::last_point(g)) {
    station_m = station(g, p);
    return;
  }
  if (l1 < 0.0 || l2 <= 0.0) {
    station_m = 0.0;
    return;
  }
  const auto& a = areas();
  const auto& m = a.main_girder_model_area;
  const auto& web = a.alignment_distance_tables.web_point;
  // The line's ends on the two web lines, by the web-line stations of the panel.
  double end[2][2] = {};
  const double at[2] = {l1, l2};
  for (int w = 1; w <= 2; ++w) {
    const double s0 = secblk::get(m.web_point_station, 0.0, g, p, w);
    const double s1 = secblk::get(m.web_point_station, 0.0, g, p + 1, w);
    const double u = std::fabs(s1 - s0) > 1e-12 ? (at[w - 1] - s0) / (s1 - s0) : 0.0;
    for (int c = 1; c <= 2; ++c) {
      const double x0 = secblk::get(web, 0.0, g, p, w, c), x1 = secblk::get(web, 0.0, g, p + 1, w, c);
      end[w - 1][c - 1] = x0 + u * (x1 - x0);
    }
  }
  const double ax = end[0][0], ay = end[0][1], bx = end[1][0], by = end[1][1];
  const double c0x = secblk::get(m.girder_point_xyz, 0.0, g, p, 1), c0y = secblk::get(m.girder_point_xyz, 0.0, g, p, 2);
  const double c1x = secblk::get(m.girder_point_xyz, 0.0, g, p + 1, 1);
  const double c1y = secblk::get(m.girder_point_xyz, 0.0, g, p + 1, 2);
  const double slope = std::fabs(c1x - c0x) > 1e-6 ? (c1y - c0y) / (c1x - c0x) : 0.0;
  double x = 0.0, y = 0.0;
  if (std::fabs(bx - ax) > 1e-6) {
    const double a_slope = (by - ay) / (bx - ax), b = ay - a_slope * ax;
    x = std::fabs(c1x - c0x) > 1e-6 ? (b - c0y + c0x * slope) / (slope - a_slope) : (c0x + c1x) / 2.0;
    y = b + a_slope * x;
  } else {
    x = (ax + bx) / 2.0;
    y = c0y + slope * (x - c0x);
  }
  station_m = station(g, p) + std::hypot(x - c0x, y - c0y);
}

void girder_rib_layout_at(std::array<double, 2>& factors, std::int32_t& g, std::int32_t& p, double& s_m,
                          double& width1_mm, double& width2_mm, std::int32_t& count1, std::vector<double>& spacings1,
                          std::int32_t& count2, std::vector<double>& spacings2, std::int32_t& mode,
                          std::int32_t& chosen_side, std::int32_t& widths_given) {
  std::int32_t point = p;
  double s = s_m;
  if (section_only_run()) {
    point = 1;
    s = 0.0;
  }
  const std::int32_t last = secblk::last_point(g);
  if (point != last && std::fabs(s - (station(g, point + 1) - station(g, point))) < 1e-10) {
    ++point;
    s = 0.0;
  }
  const double position = station(g, point) + s;
  auto web_spacing = [&](std::int32_t q, std::int32_t fl) { return real_or(table(bt::web_spacing), 0.0, g, q, fl); };
  if (widths_given == 0) {
    for (std::int32_t fl = 1; fl <= 2; ++fl) {
      double w = web_spacing(point, fl);
      if (point != last) {
        const double panel = station(g, point + 1) - station(g, point);
        const double t = std::fabs(panel) > 1e-12 ? s / panel : 0.0;
        w += t * (web_spacing(point + 1, fl) - w);
      }
      (fl == 1 ? width1_mm : width2_mm) = w;
    }
  }
  const WorkArray& layout = table(bt::rib_layout_spacing);
  const long capacity = layout.allocated && layout.rank == 5 ? layout.extent[2] : 1;  // R + 1
  auto layout_count = [&](std::int32_t k, std::int32_t fl, std::int32_t side) {
    return integer_at(bt::rib_layout_count, 0, g, k, fl, side);
  };
  auto layout_value = [&](std::int32_t k, long i, std::int32_t fl, std::int32_t side) {
    return real_or(layout, 0.0, g, k, i, fl, side);
  };
  // Station of change k: its cross line, plus the distance of its transverse rib.
  auto change_station = [&](std::int32_t k, std::int32_t fl) {
    const std::int32_t c = integer_at(bt::rib_change_cross_line, 0, g, k, fl);
    const std::int32_t r = integer_at(bt::rib_change_cross_rib, 0, g, k, fl);
    return station(g, c) + (r >= 1 ? real_or(table(bt::cross_rib_position), 0.0, g, c, r, fl, 3) : 0.0);
  };
  for (std::int32_t fl = 1; fl <= 2; ++fl) {
    std::int32_t& count = fl == 1 ? count1 : count2;
    std::vector<double>& spacings = fl == 1 ? spacings1 : spacings2;
    const double width = fl == 1 ? width1_mm : width2_mm;
    spacings.assign(static_cast<std::size_t>(std::max<long>(capacity, 1)), 0.0);
    const std::int32_t code = integer_at(bt::panel_rib_code, 0, g, point, fl);
    const std::int32_t changes = integer_at(bt::rib_change_count, 0, g, fl);
    std::int32_t k = 0, side = 1;
    bool on_change = false;
    if (code < 0) {
      k = -code;
      const std::int32_t r = integer_at(bt::rib_change_cross_rib, 0, g, k, fl);
      const double d = real_or(table(bt::cross_rib_position), 0.0, g, point, r, fl, 3);
      on_change = std::fabs(s - d) < 1e-10;
      side = d > s ? 1 : 2;
    } else if (code >= 1) {
      k = code / 10;
      side = code % 10;
      on_change = std::fabs(s) < 1e-10 && integer_at(bt::rib_change_cross_line, 0, g, k, fl) == point &&
                  integer_at(bt::rib_change_cross_rib, 0, g, k, fl) == 0;
    }
    if (k == 0) {
      // No layout (empty rib tables): no ribs, the whole width as one spacing.
      count = 0;
      spacings[0] = width;
      factors[static_cast<std::size_t>(fl - 1)] = 0.0;
      continue;
    }
    if (on_change) {
      const std::int32_t n1 = layout_count(k, fl, 1), n2 = layout_count(k, fl, 2);
      if (mode == 1 || mode == 2) side = mode;
      else if (mode == -1) side = n2 >= n1 ? 2 : 1;
      else side = n2 < n1 ? 2 : 1;
    }
    const std::int32_t n = std::min<std::int32_t>(layout_count(k, fl, side), static_cast<std::int32_t>(capacity) - 1);
    double factor = 0.0;
    auto scaled = [&](std::int32_t kk, std::int32_t ss) {
      double sum = 0.0;
      for (long i = 1; i <= n + 1; ++i) sum += layout_value(kk, i, fl, ss);
      // A layout without spacings (a default change) is spread evenly over the width.
      for (long i = 1; i <= n; ++i)
        spacings[static_cast<std::size_t>(i - 1)] =
            sum > 1e-9 ? layout_value(kk, i, fl, ss) * width / sum : width / (n + 1);
    };
    auto between = [&](std::int32_t ka, std::int32_t kb) {  // side-2 layout of ka, side-1 layout of kb
      const double a = change_station(ka, fl), b = change_station(kb, fl);
      if (std::fabs(b - a) < 1e-6) {
        for (long i = 1; i <= n; ++i) spacings[static_cast<std::size_t>(i - 1)] = layout_value(k, i, fl, side);
        return 0.0;
      }
      const double t = (position - a) / (b - a);
      for (long i = 1; i <= n; ++i)
        spacings[static_cast<std::size_t>(i - 1)] = (1.0 - t) * layout_value(ka, i, fl, 2) + t * layout_value(kb, i, fl, 1);
      return t;
    };
    if (side == 1 && k == 1) {
      scaled(k, 1);
    } else if (side == 1) {
      factor = between(k - 1, k);
    } else if (k >= changes) {
      scaled(k, 2);
      factor = 1.0;
    } else {
      factor = between(k, k + 1);
    }
    count = n;
    double sum = 0.0;
    for (long i = 0; i < n; ++i) sum += spacings[static_cast<std::size_t>(i)];
    spacings[static_cast<std::size_t>(n)] = width - sum;
    factors[static_cast<std::size_t>(fl - 1)] = factor;
    if (fl == 2) chosen_side = side;
  }
}

}  // namespace kavo::section

namespace kavo::section {

namespace {

// Plan point of web line w (1..4) at point p, and the girder-line point.
void web_xy(std::int32_t g, std::int32_t p, std::int32_t w, double& x, double& y) {
  const auto& web = areas().alignment_distance_tables.web_point;
  x = secblk::get(web, 0.0, g, p, w, 1);
  y = secblk::get(web, 0.0, g, p, w, 2);
}
void girder_xy(std::int32_t g, std::int32_t p, double& x, double& y) {
  const auto& xyz = areas().main_girder_model_area.girder_point_xyz;
  x = secblk::get(xyz, 0.0, g, p, 1);
  y = secblk::get(xyz, 0.0, g, p, 2);
}
Segment web_segment(std::int32_t g, std::int32_t p, std::int32_t w) {
  Segment s{};
  web_xy(g, p, w, s[0], s[2]);
  web_xy(g, p + 1, w, s[1], s[3]);
  return s;
}
double web_station(std::int32_t g, std::int32_t p, std::int32_t w) {
  return secblk::get(areas().main_girder_model_area.web_point_station, 0.0, g, p, w);
}

}  // namespace

void girder_perpendicular_projection(const Segment& a, const Segment& b, double& c, double& distance_m,
                                     std::int32_t& code) {
  const double dx = a[1] - a[0], dy = a[3] - a[2];
  const double length = std::hypot(dx, dy);
  const double px = length > 0.0 ? a[0] + c * dx / length : a[0];
  const double py = length > 0.0 ? a[2] + c * dy / length : a[2];
  const double bx = b[1] - b[0], by = b[3] - b[2];
  double x = 0.0, y = 0.0;
  if (std::fabs(dx) > 1e-6 && std::fabs(dy) <= 1e-6) {  // the normal is vertical
    x = px;
    y = std::fabs(bx) > 1e-12 ? b[2] + (x - b[0]) * by / bx : b[2];
  } else if (std::fabs(dx) <= 1e-6) {  // the normal is horizontal
    y = py;
    x = std::fabs(by) > 1e-12 ? b[0] + (y - b[2]) * bx / by : b[0];
  } else {
    const double e = -dx / dy;  // slope of the normal
    if (std::fabs(bx) <= 1e-12) {
      x = b[0];
      y = py + e * (x - px);
    } else {
      const double m = by / bx;
      x = std::fabs(m - e) > 1e-30 ? (py - e * px - b[2] + m * b[0]) / (m - e) : px;
      y = b[2] + m * (x - b[0]);
    }
  }
  distance_m = std::hypot(x - b[0], y - b[2]);
  // Position along b's dominant direction.
  const bool along_x = std::fabs(bx) > std::fabs(by);
  const double v = along_x ? x : y, v0 = along_x ? b[0] : b[2], v1 = along_x ? b[1] : b[3];
  const double sign = v1 >= v0 ? 1.0 : -1.0;
  code = sign * (v - v0) < 0.0 ? -1 : sign * (v - v1) > 0.0 ? 1 : 0;
}

void girder_web_line_offsets(std::int32_t& g, std::int32_t& p, std::int32_t& q, std::int32_t& a, std::int32_t& b,
                             double& offset_a, double& offset_b) {
  double cx = 0, cy = 0, dx = 0, dy = 0;
  girder_xy(g, p, cx, cy);
  girder_xy(g, q, dx, dy);
  auto cut = [&](std::int32_t w) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    web_xy(g, p, w, x1, y1);
    web_xy(g, q, w, x2, y2);
    double x = 0.0, y = 0.0;
    if (std::fabs(dy - cy) > 1e-6) {
      const double e = -(dx - cx) / (dy - cy), f = cy - e * cx;
      if (std::fabs(x2 - x1) <= 1e-6) {
        x = x1;
      } else {
        const double m = (y2 - y1) / (x2 - x1);
        x = std::fabs(m - e) > 1e-30 ? (f - y1 + m * x1) / (m - e) : x1;
      }
      y = e * x + f;
    } else {
      x = cx;
      y = std::fabs(x2 - x1) > 1e-12 ? y1 + (x - x1) * (y2 - y1) / (x2 - x1) : y1;
    }
    return std::hypot(x - cx, y - cy);
  };
  offset_a = cut(a);
  offset_b = cut(b);
}

void girder_cross_rib_projection(std::int32_t kind, std::int32_t n, std::int32_t g, std::int32_t p,
                                 std::int32_t flange, std::int32_t& code, const std::vector<double>& spacings1,
                                 const std::vector<double>& spacings2, std::vector<double>& web1,
                                 std::vector<double>& web2) {
  const std::int32_t w1 = 2 * flange - 1, w2 = 2 * flange;
  const std::size_t count = static_cast<std::size_t>(std::max(0, n));
  web1.assign(count, 0.0);
  web2.assign(count, 0.0);
  auto equal = [&](std::int32_t w) {
    return std::vector<double>(count, (web_station(g, p + 1, w) - web_station(g, p, w)) / (n + 1));
  };
  auto given = [&](const std::vector<double>& s) {
    std::vector<double> v(count, 0.0);
    for (std::size_t i = 0; i < count && i < s.size(); ++i) v[i] = s[i];
    return v;
  };
  // Distances from the other line's point p of the feet of the normals at the accumulated
  // spacings along the reference segment.
  auto project = [&](const Segment& from, const Segment& onto, const std::vector<double>& s) {
    std::vector<double> v(count, 0.0);
    double c = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
      c += i < s.size() ? s[i] : 0.0;
      std::int32_t where = 0;
      girder_perpendicular_projection(from, onto, c, v[i], where);
      if (where != 0) code = where;
    }
    return v;
  };
  Segment girder{};
  girder_xy(g, p, girder[0], girder[2]);
  girder_xy(g, p + 1, girder[1], girder[3]);
  const Segment s1 = web_segment(g, p, w1), s2 = web_segment(g, p, w2);
  const double girder_panel = station(g, p + 1) - station(g, p);
  switch (kind) {
    case 11: web1 = given(spacings1); web2 = given(spacings2); break;
    case 12: web1 = given(spacings1); web2 = equal(w2); break;
    case 21: web1 = equal(w1); web2 = given(spacings2); break;
    case 22: web1 = equal(w1); web2 = equal(w2); break;
    case 13: web1 = project(girder, s1, spacings1); web2 = project(girder, s2, spacings1); break;
    case 23: {
      const std::vector<double> even(count, girder_panel / (n + 1));
      web1 = project(girder, s1, even);
      web2 = project(girder, s2, even);
      break;
    }
    case 14: web1 = given(spacings1); web2 = project(s1, s2, spacings1); break;
    case 24: web1 = equal(w1); web2 = project(s1, s2, web1); break;
    case 15: web2 = given(spacings1); web1 = project(s2, s1, spacings1); break;
    case 25: web2 = equal(w2); web1 = project(s2, s1, web2); break;
    default: break;
  }
}

}  // namespace kavo::section

namespace kavo::section {

void grid_weight_per_member(std::string_view keyword, double& result, std::int32_t& g, std::int32_t& s,
                            std::int32_t& f) {
  result = 0.0;
  if (keyword.substr(0, std::min<std::size_t>(6, keyword.size())) != "WEIGHT") return;
  const auto& m = areas().main_girder_model_area;
  auto int_at = [](int n, std::int32_t fallback, auto... i) {
    const WorkArray& w = table(n);
    return has(w, i...) ? w.integers[w.offset(i...)] : fallback;
  };
  // Section ends on the girder line.
  std::int32_t p_start = secblk::get(m.section_cross_line, 0, g, s, 1);
  std::int32_t p_end = secblk::get(m.section_cross_line, 0, g, s, 2);
  double from = 0.0, to = 0.0;
  double l1 = secblk::get(m.section_station, 0.0, g, s, 1, 1), l2 = secblk::get(m.section_station, 0.0, g, s, 2, 1);
  girder_station_at(g, p_start, from, l1, l2);
  l1 = secblk::get(m.section_station, 0.0, g, s, 1, 2);
  l2 = secblk::get(m.section_station, 0.0, g, s, 2, 2);
  girder_station_at(g, p_end, to, l1, l2);
  const double area = real_or(table(bt::long_rib_size), 0.0, g, s, f, 1) * 0.001 *
                      real_or(table(bt::long_rib_size), 0.0, g, s, f, 3) * 0.001;
  // Rib counts before and after a position (point p, transverse rib r; 0 the point itself).
  auto counts = [&](std::int32_t p, std::int32_t r, std::int32_t& before, std::int32_t& after) {
    const std::int32_t code = int_at(bt::panel_rib_code, 0, g, p, f);
    // A position without a layout (empty rib tables) has no ribs.
    auto layout = [&](std::int32_t k, std::int32_t side) { return std::max(0, int_at(bt::rib_layout_count, 0, g, k, f, side)); };
    if (code < 0) {
      const std::int32_t k = -code, at = int_at(bt::rib_change_cross_rib, 0, g, k, f);
      before = layout(k, r <= at ? 1 : 2);
      after = layout(k, r < at ? 1 : 2);
    } else if (code >= 1) {
      const std::int32_t k = code / 10, side = code % 10;
      const bool on_change =
          r == 0 && int_at(bt::rib_change_cross_line, 0, g, k, f) == p && int_at(bt::rib_change_cross_rib, 0, g, k, f) == 0;
      before = layout(k, on_change ? 1 : side);
      after = layout(k, on_change ? 2 : side);
    } else {
      before = after = 0;
    }
  };
  auto rib_distance = [&](std::int32_t p, std::int32_t r) {
    return r == 0 ? 0.0 : real_or(table(bt::cross_rib_position), 0.0, g, p, r, f, 3);
  };
  const std::int32_t first = secblk::first_point(g);
  // The first position: the first rib beyond the start in the panel before the start point.
  std::int32_t p = p_start > first ? p_start - 1 : p_start, r = 1;
  const std::int32_t ribs_first = int_at(bt::cross_rib_count, 0, g, p, f);
  while (r <= ribs_first && station(g, p) + rib_distance(p, r) <= from) ++r;
  if (r > ribs_first) {
    ++p;
    r = 0;
  }
  double sum = 0.0, start = from;
  std::int32_t n = 0;
  bool first_position = true;
  for (; p <= p_end; ++p, r = 0) {
    const std::int32_t ribs = int_at(bt::cross_rib_count, 0, g, p, f);
    for (; r <= ribs; ++r) {
      const double at = station(g, p) + rib_distance(p, r);
      if (p == p_end && r > 0 && at >= to) break;  // the end panel up to its last rib before the end
      std::int32_t before = 0, after = 0;
      counts(p, r, before, after);
      // The first position sets the count before it; a change there also applies after it.
      if (first_position) {
        n = before;
        first_position = false;
      }
      if (before != after || before != n) {
        sum += area * n * (at - start);
        start = at;
        n = after;
      }
    }
  }
  result = sum + area * n * (to - start);
}

}  // namespace kavo::section
