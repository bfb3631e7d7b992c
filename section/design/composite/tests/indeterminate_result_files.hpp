#pragma once
// The two result files of the indeterminate-force analysis as the analysis program lays them
// out (.Z1D: case names, element types and the element table of the girder members; .Z3F: the
// end forces of every element and case). Shared by the reader's tests and the stand-in analysis
// program, so both write one layout.
#include <cstdint>
#include <string>
#include <vector>

#include "kavo/section/input/results_files.hpp"

namespace kavo::section::testing {

struct IndeterminateResultModel {
  std::vector<std::string> case_names;      // cp932
  std::vector<std::int32_t> element_types;  // type index of element 1 .. E
  std::vector<bool> type_axis_flags;        // axis flag of element type 1 .. nA
  bool element_table = true;
  std::int32_t girder_count = 0, cross_line_count = 0;
  // Element number of the member of girder g after cross line k, at (g - 1) * (C - 1) + k - 1;
  // 0 where the girder has no member.
  std::vector<std::int32_t> element_numbers;
};

inline std::vector<unsigned char> indeterminate_z1d_bytes(const IndeterminateResultModel& m) {
  const auto elements = static_cast<std::int32_t>(m.element_types.size());
  ResultSink s;
  s.text("TITLE", 256);
  for (int i = 0; i < 9; ++i) s.integer(0);  // items 2 to 6, not read
  s.integer(static_cast<std::int32_t>(m.case_names.size()));
  for (const auto& n : m.case_names) s.text(n, 20);
  s.integer(1);  // one further name
  s.text("X", 20);
  s.integer(1);  // node and member names with one integer each
  s.integer(elements);
  s.text("A", 20);
  for (std::int32_t v = 0; v < elements; ++v) s.text("B", 20);
  for (std::int32_t i = 0; i < 1 + elements; ++i) s.integer(0);
  for (std::int32_t t : m.element_types) {
    s.real(0.0);
    s.integer(t);
    s.integer(0);
  }
  s.integer(static_cast<std::int32_t>(m.type_axis_flags.size()));
  s.integer(elements);
  for (bool flag : m.type_axis_flags) {
    s.logical(flag);
    for (int k = 0; k < 4; ++k) s.real(0.0);
  }
  for (std::int32_t v = 0; v < elements; ++v) {
    s.real(0.0);
    s.real(0.0);
  }
  s.logical(m.element_table);
  if (m.element_table) {
    s.integer(0);
    s.integer(0);
    s.integer(-1);  // a negative second a: one more integer follows the pair
    s.integer(0);
    s.integer(0);
    s.integer(0);
    for (int i = 0; i < 6; ++i) s.integer(0);
    for (std::int32_t i = 0; i < 2 * m.girder_count * m.cross_line_count; ++i) s.integer(0);
    for (std::int32_t e : m.element_numbers) s.integer(e);
  }
  return s.bytes();
}

// values holds W values per element and case, element outer, case inner.
inline std::vector<unsigned char> indeterminate_z3f_bytes(std::int32_t elements, std::int32_t cases,
                                                          std::int32_t values_per_case,
                                                          const std::vector<double>& values) {
  ResultSink s;
  s.integer(elements);
  s.integer(cases);
  s.integer(values_per_case);
  for (double v : values) s.real(v);
  return s.bytes();
}

}  // namespace kavo::section::testing
