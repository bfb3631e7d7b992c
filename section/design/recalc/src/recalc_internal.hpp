#pragma once
// Shared pieces of the recalculation's sources: the girders it works on and bounded reads of the
// model tables (a table too small for an index reads as its default, never out of bounds).
#include <cstdint>

#include "kavo/array.hpp"
#include "kavo/section/areas.hpp"

namespace kavo::section::recalc {

template <class T, std::size_t R, class... I>
bool inb(const Array<T, R>& a, I... i) {
  return a.allocated() && a.in_bounds({static_cast<long>(i)...});
}
template <class T, std::size_t R, class... I>
T get(const Array<T, R>& a, T fallback, I... i) {
  return inb(a, i...) ? a(i...) : fallback;
}

inline std::int32_t girder_count() { return areas().girder_grid_area.main_girder_count; }
// Girders not to be designed and virtual girders (design status above 0) are skipped.
bool designed(std::int32_t g);
inline bool box_girder(std::int32_t g) {
  return get(areas().main_girder_model_area.girder_section_code, 0, g) == 2;
}
inline std::int32_t web_count(std::int32_t g) { return box_girder(g) ? 2 : 1; }
inline std::int32_t first_point(std::int32_t g) { return get(areas().main_girder_model_area.first_cross_line, 0, g); }
inline std::int32_t last_point(std::int32_t g) {
  return first_point(g) + get(areas().main_girder_model_area.panel_count, 0, g);
}
inline std::int32_t section_count(std::int32_t g) { return get(areas().main_girder_model_area.section_count, 0, g); }
inline std::int32_t splice_count(std::int32_t g) { return get(areas().main_girder_model_area.splice_count, 0, g); }
// Cumulative station of girder point p (m from the girder's first point).
inline double point_station(std::int32_t g, std::int32_t p) {
  return get(areas().main_girder_model_area.girder_station, 0.0, g, p);
}
bool composite_bridge();

}  // namespace kavo::section::recalc
