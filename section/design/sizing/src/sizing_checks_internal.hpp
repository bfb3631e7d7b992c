#pragma once
// Shared pieces of the end-of-run checks: the model values they read with their guards, and
// the check-listing lines they have in common.
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/section/areas.hpp"

namespace kavo::section::checks {

// Bounds-checked read of a table; fallback where the table does not hold the index.
template <class A, class T, class... I>
T value_or(const A& table, T fallback, I... idx) {
  return table.in_bounds({static_cast<long>(idx)...}) ? static_cast<T>(table(idx...)) : fallback;
}

inline std::int32_t girder_count() { return areas().girder_grid_area.main_girder_count; }
// Girders with an exclusion code of 1 or more (not designed, virtual, stringer) are not checked.
inline std::int32_t exclusion_code(std::int32_t g) {
  return value_or(areas().main_girder_model_area.limit_value_mark, std::int32_t{0}, g);
}
inline std::int32_t section_count(std::int32_t g) {
  return value_or(areas().main_girder_model_area.section_count, std::int32_t{0}, g);
}
std::string girder_name(std::int32_t g);             // 20 characters
std::string section_name(std::int32_t g, std::int32_t s);  // 20 characters
std::string cross_line_name(std::int32_t k);         // 20 characters

// Whole millimetres of a plate thickness in m, as the thickness-step rules count them.
inline std::int32_t step_mm(double t_m) { return static_cast<std::int32_t>(t_m * 1000 + 0.001); }

// The check-listing unit of the run.
inline std::int32_t listing_unit() { return areas().work_file_unit_area.check_listing_unit; }
void write_line(std::int32_t unit, std::string_view text);
// A list-directed line (one blank ahead).
void write_list(std::int32_t unit, std::string_view text);

// "             主桁 =" girder "  <label>" name, as (A19, A11, A12, A10): the place of a finding.
std::string place_line(std::string_view girder, std::string_view label12, std::string_view name);

}  // namespace kavo::section::checks
