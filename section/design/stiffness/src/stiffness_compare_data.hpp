#pragma once
// Reading the comparison's inputs without stepping outside a table: the grillage model's
// constants sit partly in named fields and partly in the driver's numbered work arrays, and a
// table that the run has not allocated (or a stage a non-composite run lacks) reads as 0.
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"
#include "kavo/section/areas.hpp"

namespace kavo::section::stiffness_compare_detail {

// Work arrays of the assumed girder constants A, Iy, Iz, J (kind 1..4 at number + kind) and of
// the designed ones; the assumed cross-beam Iy of the grillage model.
constexpr int assumed_girder_base = 42;
constexpr int actual_girder_base = 242;
constexpr int assumed_cross_beam_iy = 49;

template <class T, std::size_t R, class... I>
T get(const Array<T, R>& a, T fallback, I... idx) {
  return a.in_bounds({static_cast<long>(idx)...}) ? a(idx...) : fallback;
}

inline double wa_real3(int number, long i, long j, long k) {
  const WorkArray& w = areas().work_array_area(number);
  if (!w.allocated || w.element != WorkElement::real || w.rank != 3) return 0.0;
  const long idx[3] = {i, j, k};
  for (std::size_t d = 0; d < 3; ++d)
    if (idx[d] < w.lower[d] || idx[d] >= w.lower[d] + w.extent[d]) return 0.0;
  return const_cast<WorkArray&>(w).real(i, j, k);
}

inline std::string girder_name(std::int32_t g) {
  return std::string(get(areas().girder_grid_area.main_girder_names, FixedText<20>(), g).trimmed());
}
inline std::string line_name(std::int32_t c) {
  return std::string(get(areas().girder_grid_area.cross_line_names, FixedText<20>(), c).trimmed());
}

// Member kind of bay j (girders j and j + 1) on cross line c: 1-3 cross beams.
inline std::int32_t member_kind(std::int32_t j, std::int32_t c) {
  return get(areas().cross_member_model_area.cross_member_kind, std::int32_t{0}, j, c);
}
inline bool is_cross_beam(std::int32_t code) { return code > 0 && code < 4; }

// True when cross line c carries a cross beam in some bay.
inline bool carries_cross_beam(std::int32_t c) {
  const std::int32_t ng = areas().girder_grid_area.main_girder_count;
  for (std::int32_t j = 1; j <= ng - 1; ++j)
    if (is_cross_beam(member_kind(j, c))) return true;
  return false;
}

}  // namespace kavo::section::stiffness_compare_detail
