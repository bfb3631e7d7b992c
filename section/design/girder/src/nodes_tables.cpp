// Plate-geometry tables of the main girders. Heights between girder points come either from the
// girder-line curves or from straight lines between the points; plate sizes along a section are
// interpolated linearly between its start and end plates (tapered plates).
#include "kavo/section/design/nodes_tables.hpp"

#include <algorithm>
#include <cmath>

#include "nodes_steps.hpp"

namespace kavo::section {
namespace node_steps {

double ratio(double c, double length) { return std::fabs(length) > 1e-12 ? c / length : 0.0; }
double lerp(double a, double b, double f) { return a + (b - a) * f; }

void allocate(MainGirderModelArea& m, const Girders& G, int points) {
  const int nG = G.count();
  int sections = 0, joints = 0, spaces = 1;
  for (int g = 1; g <= nG; ++g) {
    sections = std::max(sections, G.sections(g));
    joints = std::max(joints, geti(m.splice_count, g));
  }
  if (m.vstiff_count.allocated())
    for (const std::int32_t n : m.vstiff_count) spaces = std::max(spaces, n + 1);
  sections += 2;
  joints += 2;
  m.girder_max_level.resize(nG);
  m.box_web_max_level.resize(nG, 2);
  m.girder_max_height.resize(nG);
  m.girder_top_depth.resize(nG, points);
  m.box_web_top_depth.resize(nG, points, 2);
  m.girder_max_top_depth.resize(nG);
  // Slots 3 and 4 (the check points) belong to the sizing: a rebuild keeps them.
  if (!m.section_web_height.allocated() || m.section_web_height.extent(1) != std::size_t(nG) ||
      m.section_web_height.extent(2) != std::size_t(sections) || m.section_web_height.extent(4) != 4)
    m.section_web_height.resize(nG, sections, 2, 4);
  m.section_height_above_web.resize(nG, sections, 2, 2);
  for (auto* t : {&m.stiffener_web_thickness, &m.stiffener_upper_flange_thickness, &m.stiffener_lower_flange_thickness,
                  &m.stiffener_distance, &m.stiffener_web_height, &m.stiffener_height_above_web})
    t->resize(nG, points, spaces, 2);
  m.stiffener_upper_flange_width.resize(nG, points, spaces);
  m.stiffener_lower_flange_width.resize(nG, points, spaces);
  m.girder_point_web_levels.resize(nG, points, 5);
  m.joint_sections.resize(nG, joints, 2, 2);
  for (auto* t : {&m.joint_web_height, &m.joint_height_above_web, &m.joint_web_thickness}) t->resize(nG, joints, 2, 2);
  for (auto* t : {&m.joint_upper_flange_width, &m.joint_lower_flange_width, &m.joint_upper_flange_thickness,
                  &m.joint_lower_flange_thickness})
    t->resize(nG, joints, 2);
}

// Level and height maxima, then the depth of the girder top below the highest level.
void maxima_and_top_depths(const Girders& G) {
  auto& m = G.m;
  for (int g = 1; g <= G.count(); ++g) {
    if (!G.main(g)) continue;
    const int F = G.first(g), L = G.last(g);
    double top = -1e300, height = -1e300, web_top[2] = {-1e300, -1e300};
    for (int j = F; j <= L; ++j) {
      top = std::max(top, get0(m.girder_point_xyz, g, j, 3));
      height = std::max(height, get0(m.girder_height, g, j));
      for (int w = 1; w <= 2; ++w) web_top[w - 1] = std::max(web_top[w - 1], get0(m.box_web_point_xyz, g, j, 3, w));
    }
    if (L < F) top = height = web_top[0] = web_top[1] = 0.0;
    put(m.girder_max_level, top, g);
    put(m.girder_max_height, height, g);
    if (G.box(g))
      for (int w = 1; w <= 2; ++w) put(m.box_web_max_level, web_top[w - 1], g, w);
  }
  for (int g = 1; g <= G.count(); ++g) {
    if (!G.main(g)) continue;
    double deepest = -1e300;
    for (int j = G.first(g); j <= G.last(g); ++j) {
      const double d =
          get0(m.girder_other_heights, g, j, 6) + get0(m.girder_max_level, g) - get0(m.girder_point_xyz, g, j, 3);
      put(m.girder_top_depth, d, g, j);
      deepest = std::max(deepest, d);
      if (G.box(g))
        for (int w = 1; w <= 2; ++w)
          put(m.box_web_top_depth,
              get0(m.box_web_other_heights, g, j, 6, w) + get0(m.box_web_max_level, g, w) -
                  get0(m.box_web_point_xyz, g, j, 3, w),
              g, j, w);
    }
    put(m.girder_max_top_depth, G.last(g) >= G.first(g) ? deepest : 0.0, g);
  }
}

// Web height and depth of the web top at the start of sections s0 .. s1 of girder g, at the end
// of the section before each, and at the girder end when s1 is the last section.
void section_boundaries(const Girders& G, int g, int s0, int s1) {
  auto& m = G.m;
  {
    const int S = G.sections(g);
    for (int w = 1; w <= G.webs(g); ++w) {
      for (int s = s0; s <= s1; ++s) {
        const int D = geti(m.section_cross_line, g, s, 1);
        const double x = G.section_start(g, s, w);
        const double H = G.height_at(g, D, w, x), T = G.top_depth_at(g, D, w, x);
        const auto boundary = [&](int section, int end, double h, double t) {
          const double tu = get0(m.upper_flange_thickness, g, section, end);
          const double tl = get0(m.lower_flange_thickness, g, section, end);
          put(m.section_web_height, h - G.u * tu - G.l * tl, g, section, w, end);
          put(m.section_height_above_web, t + G.u * tu, g, section, w, end);
        };
        boundary(s, 1, H, T);
        if (s > 1) boundary(s - 1, 2, H, T);
        if (s == S) {
          const int E = geti(m.section_cross_line, g, s, 2);
          // The girder end takes the input height of its point, also with the curves.
          const double TE = !G.box(g) ? get0(m.girder_top_depth, g, E)
                            : G.curve ? G.highest(g, w) - G.level(g, E, w, 1, 0.0)
                                      : get0(m.box_web_top_depth, g, E, w);
          boundary(s, 2, get0(m.girder_height, g, E) + G.box_correction(g, E, w), TE);
        }
      }
    }
  }
}

// Plate dimensions at the stiffener positions of sections s0 .. s1 of girder g.
void stiffener_plates(const Girders& G, int g, int s0, int s1) {
  auto& m = G.m;
  {
    const int S = G.sections(g);
    for (int w = 1; w <= G.webs(g); ++w) {
      for (int s = s0; s <= s1; ++s) {
        const bool last = s == S;
        const int t = geti(m.section_cross_line, g, s, 1), e = geti(m.section_cross_line, g, s, 2);
        const double a = G.section_start(g, s, w);
        const double b = last ? 0.0
                              : G.position(g, e, geti(m.section_vstiff_no, g, s + 1, w),
                                           get0(m.section_offset, g, s + 1, w), w);
        const double L = b - a + G.station(g, e, w) - G.station(g, t, w);
        double c = -a;
        bool stop = false;
        for (int p = t; p <= (last ? e - 1 : e) && !stop; ++p) {
          if (!last && c > L + end_tolerance) break;
          const int n = G.stiffeners(g, p, w);
          for (int k = 1; k <= n + 1; ++k) {
            c += G.spacing(g, p, k, w);
            if (c < 0.0) continue;
            if (c > L + end_tolerance && !last) {
              stop = true;
              break;
            }
            const double f = ratio(c, L);
            const auto at = [&](const auto& table) {
              return lerp(get0(table, g, s, 1), get0(table, g, s, 2), f);
            };
            put(m.stiffener_web_thickness,
                lerp(get0(m.web_plate_thickness, g, s, w, 1), get0(m.web_plate_thickness, g, s, w, 2), f), g, p + 1,
                k, w);
            put(m.stiffener_upper_flange_thickness, at(m.upper_flange_thickness), g, p + 1, k, w);
            put(m.stiffener_lower_flange_thickness, at(m.lower_flange_thickness), g, p + 1, k, w);
            if (w != 2) {
              put(m.stiffener_upper_flange_width, at(m.upper_flange_width), g, p + 1, k);
              put(m.stiffener_lower_flange_width, at(m.lower_flange_width), g, p + 1, k);
            }
          }
        }
      }
    }
  }
}

// Distances of the stiffener positions from the girder start; they do not depend on the plates.
void stiffener_distances(const Girders& G, int g) {
  auto& m = G.m;
  for (int w = 1; w <= G.webs(g); ++w) {
    double distance = 0.0;
    for (int p = G.first(g); p < G.last(g); ++p)
      for (int k = 1; k <= G.stiffeners(g, p, w) + 1; ++k) {
        distance += G.spacing(g, p, k, w);
        put(m.stiffener_distance, distance, g, p + 1, k, w);
      }
  }
}

// The plates of section 1 at the girder's first point (distance 0).
void first_point_plates(const Girders& G, int g) {
  auto& m = G.m;
  const int F = G.first(g);
  {
    put(m.stiffener_upper_flange_width, get0(m.upper_flange_width, g, 1, 1), g, F, 1);
    put(m.stiffener_lower_flange_width, get0(m.lower_flange_width, g, 1, 1), g, F, 1);
    for (int w = 1; w <= 2; ++w) {
      put(m.stiffener_upper_flange_thickness, get0(m.upper_flange_thickness, g, 1, 1), g, F, 1, w);
      put(m.stiffener_lower_flange_thickness, get0(m.lower_flange_thickness, g, 1, 1), g, F, 1, w);
      put(m.stiffener_web_thickness, get0(m.web_plate_thickness, g, 1, w, 1), g, F, 1, w);
      put(m.stiffener_distance, 0.0, g, F, 1, w);
    }
  }
}

// Web heights, depths of the web top and web-edge levels at the panel end points of girder g.
void panel_end_points(const Girders& G, int g) {
  auto& m = G.m;
  {
    const int F = G.first(g);
    const double top = get0(m.girder_max_level, g);
    for (int w = 1; w <= G.webs(g); ++w) {
      for (int p = F; p < G.last(g); ++p) {
        const int a = p + 1, k = G.stiffeners(g, p, w) + 1;
        const double tu = get0(m.stiffener_upper_flange_thickness, g, a, k, w);
        const double tl = get0(m.stiffener_lower_flange_thickness, g, a, k, w);
        const double web = get0(m.girder_height, g, a) - G.u * tu - G.l * tl + G.box_correction(g, a, w);
        put(m.stiffener_web_height, web, g, a, k, w);
        if (!G.box(g)) {
          const double above = G.u * tu + get0(m.girder_top_depth, g, a);
          put(m.stiffener_height_above_web, above, g, a, k, w);
          put(m.girder_point_web_levels, above - top, g, a, w);
          if (p == F) put(m.girder_point_web_levels, get0(m.section_height_above_web, g, 1, w, 1) - top, g, F, w);
          continue;
        }
        const double web_top = get0(m.box_web_max_level, g, w);
        const double T = G.curve ? web_top - G.level(g, a, w, 1, 0.0) : get0(m.box_web_top_depth, g, a, w);
        const double above = T + G.u * tu;
        put(m.stiffener_height_above_web, above, g, a, k, w);
        put(m.girder_point_web_levels, above - web_top, g, a, w);
        put(m.girder_point_web_levels, above - web_top + web, g, a, w + 2);
        if (w == 1) put(m.girder_point_web_levels, get0(m.girder_top_depth, g, a) - top + G.u * tu, g, a, 5);
        if (p == F) {
          const double first = get0(m.section_height_above_web, g, 1, w, 1) - web_top;
          put(m.girder_point_web_levels, first, g, F, w);
          put(m.girder_point_web_levels, get0(m.section_web_height, g, 1, w, 1) + first, g, F, w + 2);
          if (w == 1)
            put(m.girder_point_web_levels,
                G.u * get0(m.upper_flange_thickness, g, 1, 1) - top + get0(m.girder_top_depth, g, F), g, F, 5);
        }
      }
    }
  }
}

// Web heights and depths of the web top at the intermediate stiffeners of girder g: from the
// curves on every panel, else by the plates of sections s0 .. s1.
void intermediate_stiffeners(const Girders& G, int g, int s0, int s1) {
  auto& m = G.m;
  {
    const int S = G.sections(g);
    for (int w = 1; w <= G.webs(g); ++w) {
      if (G.curve) {
        for (int p = G.first(g); p < G.last(g); ++p) {
          double distance = 0.0;
          for (int k = 1; k <= G.stiffeners(g, p, w); ++k) {
            distance += G.spacing(g, p, k, w);
            const double top = G.level(g, p, w, 1, distance), bottom = G.level(g, p, w, 2, distance);
            const double tu = get0(m.stiffener_upper_flange_thickness, g, p + 1, k, w);
            const double tl = get0(m.stiffener_lower_flange_thickness, g, p + 1, k, w);
            put(m.stiffener_web_height, top - bottom - G.u * tu - G.l * tl, g, p + 1, k, w);
            put(m.stiffener_height_above_web, G.u * tu + G.highest(g, w) - top, g, p + 1, k, w);
          }
        }
        continue;
      }
      for (int s = s0; s <= s1; ++s) {
        const bool last = s == S;
        const int t = geti(m.section_cross_line, g, s, 1);
        int e = geti(m.section_cross_line, g, s, 2);
        const double a = s == 1 ? 0.0 : G.section_start(g, s, w);
        const double b = last ? 0.0
                              : G.position(g, e, geti(m.section_vstiff_no, g, s + 1, w),
                                           get0(m.section_offset, g, s + 1, w), w);
        if (last) --e;
        for (int p = t; p <= e; ++p) {
          const int n = G.stiffeners(g, p, w);
          if (n == 0) continue;
          const double length = G.panel_length(g, p, w);
          double h0, d0, h1, d1, span, c;
          if (p == t) {
            h0 = get0(m.section_web_height, g, s, w, 1);
            d0 = get0(m.section_height_above_web, g, s, w, 1);
            h1 = get0(m.stiffener_web_height, g, p + 1, n + 1, w);
            d1 = get0(m.stiffener_height_above_web, g, p + 1, n + 1, w);
            span = length - a;
            c = -a;
          } else {
            const int before = G.stiffeners(g, p - 1, w) + 1;
            h0 = get0(m.stiffener_web_height, g, p, before, w);
            d0 = get0(m.stiffener_height_above_web, g, p, before, w);
            c = 0.0;
            if (p == e) {
              h1 = get0(m.section_web_height, g, s, w, 2);
              d1 = get0(m.section_height_above_web, g, s, w, 2);
              span = last ? length : b;
            } else {
              h1 = get0(m.stiffener_web_height, g, p + 1, n + 1, w);
              d1 = get0(m.stiffener_height_above_web, g, p + 1, n + 1, w);
              span = length;
            }
          }
          for (int k = 1; k <= n; ++k) {
            c += G.spacing(g, p, k, w);
            if (c < 0.0) continue;
            if (c > span + end_tolerance && !last) break;
            const double f = ratio(c, span);
            put(m.stiffener_web_height, lerp(h0, h1, f), g, p + 1, k, w);
            put(m.stiffener_height_above_web, lerp(d0, d1, f), g, p + 1, k, w);
          }
        }
      }
    }
  }
}

// The web height and depth of section 1's start at the girder's first point.
void first_point_web(const Girders& G, int g) {
  auto& m = G.m;
  const int F = G.first(g);
  for (int w = 1; w <= 2; ++w) {
    put(m.stiffener_web_height, get0(m.section_web_height, g, 1, w, 1), g, F, 1, w);
    put(m.stiffener_height_above_web, get0(m.section_height_above_web, g, 1, w, 1), g, F, 1, w);
  }
}

// Station of joint j on web w.
double joint_station(const Girders& G, int g, int j, int w, int& panel, double& x) {
  auto& m = G.m;
  panel = geti(m.splice_cross_line, g, j, w);
  x = G.position(g, panel, geti(m.splice_vstiff_no, g, j, w), get0(m.splice_offset, g, j, w), w);
  return x + G.station(g, panel, w);
}

// Plate values on both sides of joint j from its stored sides (interpolated inside a section).
void joint_plates(const Girders& G, int g, int j, int w, bool mode_sections) {
  auto& m = G.m;
  const int s1 = geti(m.joint_sections, g, j, w, 1), s2 = geti(m.joint_sections, g, j, w, 2);
  const int S = G.sections(g);
  // A joint outside the girder's sections has no plates to take: leave its entries alone.
  if (s1 < 1 || s1 > S || (s2 != s1 && s2 != s1 + 1) || s2 > S) return;
  if (mode_sections && s1 == s2) {
    const int s = s1;
    int panel = 0;
    double x = 0.0;
    const double v = joint_station(G, g, j, w, panel, x);
    const double as = get0(m.section_station, g, s, w, 1), bs = get0(m.section_station, g, s, w, 2);
    const double f = ratio(v - as, bs - as);
    const double t = lerp(get0(m.web_plate_thickness, g, s, w, 1), get0(m.web_plate_thickness, g, s, w, 2), f);
    for (int side = 1; side <= 2; ++side) {
      put(m.joint_web_height, -1.0, g, j, w, side);
      put(m.joint_web_thickness, t, g, j, w, side);
      if (w != 1) continue;
      const auto at = [&](const auto& table) { return lerp(get0(table, g, s, 1), get0(table, g, s, 2), f); };
      put(m.joint_upper_flange_width, at(m.upper_flange_width), g, j, side);
      put(m.joint_lower_flange_width, at(m.lower_flange_width), g, j, side);
      put(m.joint_upper_flange_thickness, at(m.upper_flange_thickness), g, j, side);
      put(m.joint_lower_flange_thickness, at(m.lower_flange_thickness), g, j, side);
    }
    return;
  }
  const int L = s1;
  for (int side = 1; side <= 2; ++side) {
    // Side 1 meets the end of section L, side 2 the start of section L + 1.
    const int s = side == 1 ? L : L + 1, end = side == 1 ? 2 : 1;
    put(m.joint_web_height, get0(m.section_web_height, g, s, w, end), g, j, w, side);
    put(m.joint_height_above_web, get0(m.section_height_above_web, g, s, w, end), g, j, w, side);
    put(m.joint_web_thickness, get0(m.web_plate_thickness, g, s, w, end), g, j, w, side);
    if (w == 2) continue;
    put(m.joint_upper_flange_width, get0(m.upper_flange_width, g, s, end), g, j, side);
    put(m.joint_lower_flange_width, get0(m.lower_flange_width, g, s, end), g, j, side);
    put(m.joint_upper_flange_thickness, get0(m.upper_flange_thickness, g, s, end), g, j, side);
    put(m.joint_lower_flange_thickness, get0(m.lower_flange_thickness, g, s, end), g, j, side);
  }
}

// Sides of every joint: the sections that meet it.
void joint_sides(const Girders& G, int g, int j, int w, bool mode_sections) {
  auto& m = G.m;
  int s1 = j, s2 = j + 1;
  if (mode_sections) {
    s1 = s2 = 0;
    int panel = 0;
    double x = 0.0;
    const double v = joint_station(G, g, j, w, panel, x);
    for (int s = 1; s <= G.sections(g); ++s) {
      const double as = get0(m.section_station, g, s, w, 1), bs = get0(m.section_station, g, s, w, 2);
      if (std::fabs(v - as) < 0.001) {
        s1 = s - 1, s2 = s;
        break;
      }
      if (std::fabs(v - bs) < 0.001) {
        s1 = s, s2 = s + 1;
        break;
      }
      if (as < v && v < bs) s1 = s2 = s;
    }
  }
  put(m.joint_sections, s1, g, j, w, 1);
  put(m.joint_sections, s2, g, j, w, 2);
}

// Web heights at joints that lie inside a section (or whose copied height is not set).
void joint_heights(const Girders& G, int g) {
  auto& m = G.m;
  for (int w = 1; w <= G.webs(g); ++w)
    for (int j = 1; j <= geti(m.splice_count, g); ++j) {
      if (!m.joint_web_height.in_bounds({g, j, w, 1}) || m.joint_web_height(g, j, w, 1) > 0.001) continue;
      int p = 0;
      double x = 0.0;
      joint_station(G, g, j, w, p, x);
      const double H = G.height_at(g, p, w, x), T = G.top_depth_at(g, p, w, x);
      for (int side = 1; side <= 2; ++side) {
        const double tu = get0(m.joint_upper_flange_thickness, g, j, side);
        const double tl = get0(m.joint_lower_flange_thickness, g, j, side);
        put(m.joint_web_height, H - G.u * tu - G.l * tl, g, j, w, side);
        put(m.joint_height_above_web, T + G.u * tu, g, j, w, side);
      }
    }
}

Girders girders(std::int32_t curve_option, std::int32_t box_code, bool upper, bool lower) {
  return Girders{areas().main_girder_model_area, curve_option != 0, box_code, upper ? 1.0 : 0.0, lower ? 1.0 : 0.0};
}

}  // namespace node_steps

using namespace node_steps;

void sect_girder_node_tables(std::int32_t& section_point_mode, std::int32_t& curve_option, std::int32_t&,
                             std::int32_t& code_2, std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&,
                             std::int32_t&, std::int32_t&, bool& upper_flange_in_height,
                             bool& lower_flange_in_height) {
  auto& m = areas().main_girder_model_area;
  const Girders G = girders(curve_option, code_2, upper_flange_in_height, lower_flange_in_height);
  int points = areas().girder_grid_area.cross_line_count;
  for (int g = 1; g <= G.count(); ++g) points = std::max(points, G.last(g));
  allocate(m, G, points);
  maxima_and_top_depths(G);
  // Each step for every girder before the next: the steps of a girder read only its own tables.
  for (int g = 1; g <= G.count(); ++g)
    if (G.main(g)) section_boundaries(G, g, 1, G.sections(g));
  for (int g = 1; g <= G.count(); ++g)
    if (G.main(g)) {
      stiffener_plates(G, g, 1, G.sections(g));
      stiffener_distances(G, g);
      first_point_plates(G, g);
    }
  for (int g = 1; g <= G.count(); ++g)
    if (G.main(g)) panel_end_points(G, g);
  for (int g = 1; g <= G.count(); ++g)
    if (G.main(g)) {
      intermediate_stiffeners(G, g, 1, G.sections(g));
      first_point_web(G, g);
    }
  const bool mode_sections = section_point_mode != 0;
  for (int g = 1; g <= G.count(); ++g) {
    if (!G.main(g)) continue;
    for (int w = 1; w <= G.webs(g); ++w)
      for (int j = 1; j <= geti(m.splice_count, g); ++j) {
        joint_sides(G, g, j, w, mode_sections);
        joint_plates(G, g, j, w, mode_sections);
      }
  }
  if (mode_sections)
    for (int g = 1; g <= G.count(); ++g)
      if (G.main(g)) joint_heights(G, g);
}

void sect_girder_node_tables_post(std::int32_t& section_point_mode, std::int32_t& curve_option,
                                  std::int32_t& girder_selector, std::int32_t& joint_selector, std::int32_t&,
                                  std::int32_t& code_2, std::int32_t&, bool& upper_flange_in_height,
                                  bool& lower_flange_in_height) {
  auto& m = areas().main_girder_model_area;
  const Girders G = girders(curve_option, code_2, upper_flange_in_height, lower_flange_in_height);
  const bool mode_sections = section_point_mode != 0;
  for (int g = 1; g <= G.count(); ++g) {
    if (!G.main(g) || (girder_selector >= 1 && g != girder_selector)) continue;
    for (int w = 1; w <= G.webs(g); ++w)
      for (int j = 1; j <= geti(m.splice_count, g); ++j)
        if (joint_selector < 1 || j == joint_selector) joint_plates(G, g, j, w, mode_sections);
    if (mode_sections) joint_heights(G, g);
  }
}

}  // namespace kavo::section
