#pragma once
// Look-ups that turn girder, cross-line and section names of block rows into numbers and
// report unknown names to the check listing in one fixed form:
//   <label>:  　<name> は存在しない！
// An error count of -1 keeps a look-up silent.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"

namespace kavo::section {

using NameTable = Array1<FixedText<20>>;

// Number 1..n of the first entry equal to name (both without trailing blanks), or 0.
std::int32_t zoz_find_name_index(std::string_view name, std::int32_t& error_count, int check_unit, std::int32_t n,
                                 const NameTable& table, std::string_view label);

// Names 1 and 2 are main girders, 3 and 4 cross lines; result i is the number of name i or 0.
// all_found is cleared when a result is 0 and never set.
void zoz_find_girder_pair(const std::array<std::string, 4>& names, std::string_view label,
                          std::int32_t& error_count, int check_unit, bool& all_found,
                          std::array<std::int32_t, 4>& result, std::int32_t girder_count,
                          const NameTable& girder_names, std::int32_t cross_count, const NameTable& cross_names);

// The same, without the treatment of labels beginning "ライン名".
void zoz_find_section_names(const std::array<std::string, 4>& names, std::string_view label,
                            std::int32_t& error_count, int check_unit, bool& all_found,
                            std::array<std::int32_t, 4>& result, std::int32_t girder_count,
                            const NameTable& girder_names, std::int32_t cross_count, const NameTable& cross_names);

// Two main-girder names under "<title> 主桁名入力エラー"; ok is cleared when either is not found.
// The pair is not ordered.
void zoz_lookup_girder_pair(const std::array<std::string, 2>& names, std::string_view title,
                            std::int32_t& error_count, int check_unit, bool& ok, std::array<std::int32_t, 2>& result,
                            std::int32_t girder_count, const NameTable& girder_names);

}  // namespace kavo::section
