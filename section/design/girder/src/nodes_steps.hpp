#pragma once
// The steps of the plate-geometry tables of the main girders, shared by the full build of every
// girder and the refresh of one girder after its plates changed.
#include <cmath>
#include <cstdint>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/curve_splines.hpp"

namespace kavo::section::node_steps {

template <class T, class... I>
double get0(const T& t, I... i) {
  return t.in_bounds({static_cast<long>(i)...}) ? static_cast<double>(t(i...)) : 0.0;
}
template <class T, class... I>
std::int32_t geti(const T& t, I... i) {
  return t.in_bounds({static_cast<long>(i)...}) ? static_cast<std::int32_t>(t(i...)) : 0;
}
// Writes only inside the allocated table: entries the input never reaches stay untouched.
template <class T, class V, class... I>
void put(T& t, V value, I... i) {
  if (t.in_bounds({static_cast<long>(i)...})) t(i...) = value;
}

// A position up to this far beyond a section end still belongs to the section (m).
constexpr double end_tolerance = 0.002;

struct Girders {
  MainGirderModelArea& m;
  bool curve;
  std::int32_t box_code;
  double u, l;

  int count() const { return static_cast<int>(m.first_cross_line.extent(1)); }
  bool main(int g) const { return get0(m.limit_value_mark, g) < 1.0; }  // girder kind 0 or below
  bool box(int g) const { return geti(m.girder_section_code, g) == box_code; }
  int webs(int g) const { return box(g) ? 2 : 1; }
  int first(int g) const { return geti(m.first_cross_line, g); }
  int last(int g) const { return first(g) + geti(m.panel_count, g); }
  int sections(int g) const { return geti(m.section_count, g); }
  int stiffeners(int g, int p, int w) const { return geti(m.vstiff_count, g, p, w); }
  double spacing(int g, int p, int k, int w) const { return get0(m.vstiff_spacing, g, p, k, w); }
  double station(int g, int p, int w) const {
    return box(g) ? get0(m.web_point_station, g, p, w) : get0(m.girder_point_station, g, p);
  }
  double panel_length(int g, int p, int w) const { return station(g, p + 1, w) - station(g, p, w); }
  // A place given as n stiffener spaces of panel p plus an offset: its distance from point p.
  double position(int g, int p, int n, double offset, int w) const {
    double x = offset;
    for (int k = 1; k <= n; ++k) x += spacing(g, p, k, w);
    return x;
  }
  double box_correction(int g, int j, int w) const {
    return box(g) ? get0(m.box_height_offset, g, j, w + 2) - get0(m.box_height_offset, g, j, w) : 0.0;
  }
  double highest(int g, int w) const { return box(g) ? get0(m.box_web_max_level, g, w) : get0(m.girder_max_level, g); }
  double level(int g, int p, int w, int kind, double x) const {
    std::int32_t gg = g, q = p, r = box(g) ? w : 3, kk = kind;
    double c = x, value = 0.0;
    girder_eval_spline(gg, q, r, kk, c, value);
    return value;
  }
  double height_at(int g, int p, int w, double x) const {
    if (curve) return level(g, p, w, 1, x) - level(g, p, w, 2, x);
    const double h0 = get0(m.girder_height, g, p) + box_correction(g, p, w);
    const double h1 = get0(m.girder_height, g, p + 1) + box_correction(g, p + 1, w);
    return h0 + x * (h1 - h0) / panel_length(g, p, w);
  }
  double top_depth(int g, int j, int w) const {
    return box(g) ? get0(m.box_web_top_depth, g, j, w) : get0(m.girder_top_depth, g, j);
  }
  double top_depth_at(int g, int p, int w, double x) const {
    if (curve) return highest(g, w) - level(g, p, w, 1, x);
    const double t0 = top_depth(g, p, w), t1 = top_depth(g, p + 1, w);
    return t0 + (t1 - t0) * x / panel_length(g, p, w);
  }
  // Start place of section s on web w: its panel and its distance in it.
  double section_start(int g, int s, int w) const {
    return position(g, geti(m.section_cross_line, g, s, 1), geti(m.section_vstiff_no, g, s, w),
                    get0(m.section_offset, g, s, w), w);
  }
};

Girders girders(std::int32_t curve_option, std::int32_t box_code, bool upper, bool lower);

// Steps of one girder; s0 .. s1 a range of its sections.
void section_boundaries(const Girders& G, int g, int s0, int s1);
void stiffener_plates(const Girders& G, int g, int s0, int s1);
void stiffener_distances(const Girders& G, int g);
void first_point_plates(const Girders& G, int g);
void panel_end_points(const Girders& G, int g);
void intermediate_stiffeners(const Girders& G, int g, int s0, int s1);
void first_point_web(const Girders& G, int g);

}  // namespace kavo::section::node_steps
