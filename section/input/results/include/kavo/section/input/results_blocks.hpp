#pragma once
// Section blocks read with the analysis results: 307 [SEC_DEL_DISCONTINUS_POINT] (supports,
// discontinuity points, support moment reductions) and 259 [CAMBER] (camber output classes),
// and the load classes of the deflection sums.
#include <array>
#include <cstdint>
#include <string_view>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

// Reads block 307 from the work copy (unit 1001) into tables the caller allocated and
// cleared; unusable rows go to the check listing (unit 1003). With errors the run stops after
// the check listing has been shown: the result is stop_input_errors.
ReadOutcome zoz_read_sec_del_discontinuous_point(std::int32_t girder_count, std::int32_t cross_count,
                                                 const NameTable& girder_names, const NameTable& cross_names,
                                                 std::int32_t line_count, const NameTable& line_names,
                                                 std::int32_t& support_reduction_count,
                                                 Array3<double>& support_moment_reduction,
                                                 Array3<std::int32_t>& girder_discontinuity_flags,
                                                 Array3<std::int32_t>& line_discontinuity_flags,
                                                 Array2<std::int32_t>& support_point_kind);

// The amounts of an amount field ("1000", "1000_400", "1000_400_200"): components 2..4 of a
// support moment reduction, as magnitudes. kind: 0 a number or a split that reads, 1 no
// amounts (the field is not a number and cannot be split), 2 a split with a part that is not
// a number (the row is dropped).
struct ReductionAmounts {
  int kind = 1;
  std::array<double, 3> amounts{0.0, 0.0, 0.0};
};
ReductionAmounts reduction_amounts(std::string_view field);

// [CAMBER] 259: the classes of the load cases, numbered in the order of first appearance (at
// most 8, or 9 in non-composite runs), sorted by name when all names share their first two
// bytes. camber_index(k) is the class of load case k, 0 for none.
struct CamberClasses {
  std::int32_t count = 0;
  std::array<FixedText<20>, 9> names;
  Array1<std::int32_t> index;
};
void zoz_read_camber(int input_unit, std::int32_t combination_count, const Array1<FixedText<20>>& combination_names,
                     bool non_composite, CamberClasses& classes);

// The name test of the load classes: match stays true when it is true; otherwise it becomes
// true when key occurs in name, unless the exclusion text occurs in name first.
void drv_match_load_name(std::string_view name, std::string_view key, std::string_view exclusion, bool& match);

// The 15 load classes of the deflection sums: true when load case `name` belongs to class c
// (1..15) by the name rules (classes 1-9 are replaced by the camber classes when there are).
bool load_class_by_name(int c, std::string_view name, bool has_b_live, bool has_a_live);
// The live-load flags of the load-case names: {HasBLive, HasALive}.
std::array<bool, 2> live_load_flags(const Array1<FixedText<20>>& names, std::int32_t count);
// Sums of component 3 of the displacements (g, j, load case, component) per girder, cross line
// and class: sums(g, j, c).
Array3<double> deflection_class_sums(const Array4<double>& displacements, std::int32_t girders, std::int32_t cross_lines,
                                     const Array1<FixedText<20>>& names, std::int32_t count,
                                     const CamberClasses& camber);

}  // namespace kavo::section
