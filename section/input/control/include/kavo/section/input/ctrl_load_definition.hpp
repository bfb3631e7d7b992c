#pragma once
// [SEC_LOAD_DEF] 306: load cases defined on top of the grillage solver's cases (the four
// design cases of automatic section design and further combinations for checking), their
// numbering, their terms, and their evaluation into the solver's result tables.
#include <array>
#include <cstdint>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"
#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

inline constexpr std::int32_t load_case_name_capacity = 4001;

// The solver's result tables, load-case index next to last, component index last:
//   table1 (G + 1 points, NL, 6)      table2 (M, NL, 6)
//   table3 (P, Q, NL, 6)              table4 (P, Q - 1, NL, 12)
//   table5 (P, Q, NL, 6)              table6 (P - 1, Q, NL, 12)
struct LoadResultTables {
  Array3<double> table1;
  Array3<double> table2;
  Array4<double> table3;
  Array4<double> table4;
  Array4<double> table5;
  Array4<double> table6;
};

// First pass: reads the .Z1D header on unit 1007 into the ten counts (the last is n, the
// number of the solver's load cases), numbers the design cases of the block, counts the
// combinations and sizes the term tables. Stops after the check listing when rows are
// unreadable or the load cases would pass the 4001 names of the list; stop_file_error when
// the header cannot be read.
ReadOutcome zoz_read_load_def_names(std::array<std::int32_t, 10>& header_counts);

// Second pass and evaluation: reads the terms, checks the load names against the solver's
// names 1..n and the combinations defined so far, writes the defined names into the list and
// evaluates every defined case into the tables. solver_design_positions: the solver's own
// positions of the four design cases (0 where it has none).
ReadOutcome zoz_read_load_def(std::int32_t m, std::int32_t p, std::int32_t q, std::int32_t capacity, std::int32_t n,
                              Array1<FixedText<20>>& load_case_names, std::int32_t g, LoadResultTables& tables,
                              const std::array<std::int32_t, 4>& solver_design_positions);

}  // namespace kavo::section
