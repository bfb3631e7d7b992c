#pragma once
// The result digest work file .ZTE (unit 1021): what the design run needs of the solver's
// results, written by the analysis-results reading and read back by the design run. Writer
// and reader go through the one description zte_transfer below, so the two cannot drift.
//
// Layout choices where the descriptions of the file disagreed:
//  - the four section values of the girder elements (group 23, and 38 of composite runs) are
//    written for every cross-line interval from the girder's first cross line over its element
//    count (groups 10 and 11), with four zeros for an interval without an element: the reader
//    can follow the file with nothing but the file;
//  - the support reactions (group 34) are written per design case, girder and support cross
//    line of group 33, as the design uses them, not for every girder point.
#include <array>
#include <cstdint>
#include <string>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"
#include "kavo/section/input/results_files.hpp"

namespace kavo::section {

// The counts the file does not hold itself: girders G, cross lines L, the third list M3, lines
// M4 and spans S.
struct ZteCounts {
  std::int32_t girders = 0, cross_lines = 0, list3 = 0, lines = 0, spans = 0;
};

struct ZteDigest {
  std::int32_t version_date = 20070118;                 // 1
  std::array<std::int32_t, 5> kind_codes{1, 2, 3, 4, 5};  // 2-4
  std::int32_t girder_type = 1;                          // 4: AnalysisGirderType
  Array1<Name20> girder_names, cross_line_names, list3_names, line_names;  // 5-8
  std::array<Name20, 4> names4;                          // 9: "NONE" where a design case has no load case
  Array1<std::int32_t> first_cross_line, element_count;  // 10, 11
  Array1<std::int32_t> cross_line_ints;                  // 12
  std::array<std::int32_t, 2> further_counts{0, 0};      // 13
  std::int32_t centre_scalar = 0;                        // 14, again 37
  Array2<double> station;                                // 15 (g, j)
  Array3<double> coords;                                 // 16 (g, j, 1..3)
  Array2<std::int32_t> support_point_kind;               // 17
  std::int32_t support_reduction_count = 0;              // 18
  Array3<double> support_moment_reduction;               // 19 (g, j, 1..4)
  Array3<std::int32_t> girder_discontinuity_flags;       // 20 (g, j, 1..2)
  Array3<std::int32_t> line_discontinuity_flags;         // 21 (l, j, 1..2)
  Array4<double> girder_forces;                          // 22 (g, interval, case 1..4, 1..12)
  Array3<double> girder_section_values;                  // 23 (g, interval, 1..4)
  Array2<std::int32_t> cross_member;                     // 24 (pair, j): element number, 0 none
  Array4<double> cross_forces;                           // 25 (pair, j, case 1..4, 1..12)
  Array3<double> cross_section_values;                   // 26 (pair, j, 1..4)
  std::array<std::int32_t, 20> kind_table{};             // 27
  Array1<std::int32_t> cross_line_tail_ints;             // 28
  Array3<double> girder_list3;                           // 29 (g, k, 1..3)
  Array3<double> line_list3;                             // 30 (l, k, 1..3)
  Array2<std::int32_t> span_lines;                       // 31 (s, 1..2)
  std::int32_t max_support_intervals = 0;                // 32
  Array1<std::int32_t> support_line_count;               // 33: n(g) + 1 cross lines
  Array2<std::int32_t> support_lines;                    // 33 (g, 1..n(g)+1)
  Array4<double> support_reactions;                      // 34 (g, m, case 1..4, 1..6)
  Array2<std::int32_t> bearing_cross_line;               // 35 (bearing line 1..S+1, case 1..4)
  Array3<double> bearing_sums;                           // 35 (bearing line, case, 1..6)
  Array3<double> deflection_sums;                        // 36 (g, j, class 1..15)
  Array3<double> composite_girder_values;                // 38 (g, interval, 1..4)
  Array3<double> composite_cross_values;                 // 39 (pair, j, 1..4)
  std::int32_t combination_count = 0;                    // 40
  std::array<std::int32_t, 5> base_numbers{};            // 41-43
  Array1<Name20> combination_names;                      // 44
  std::int32_t camber_count = 0;                         // 45
  std::array<Name20, 9> camber_names;                    // 46
  Array1<std::int32_t> camber_index;                     // 47
};

// True when design case k (1..4) of the digest has records: its name is not "NONE".
inline bool zte_case_present(const ZteDigest& d, int k) {
  return d.names4[static_cast<std::size_t>(k - 1)].trimmed() != "NONE";
}

// The one description of the file. Io is ZteWriter or ZteReader: integer(v), real(v),
// name(v), and shape(array, extents...) which sizes the reader's tables and checks the
// writer's; count(n, bytes) checks that n items of that many bytes can follow, and
// range(first, count, upper) that first .. first + count - 1 lies within 1 .. upper. Returns false when the
// stream failed (the reader: the file ended early or a count does not fit).
template <class Io>
bool zte_transfer(Io& io, ZteDigest& d, const ZteCounts& n) {
  const std::int32_t G = std::max(n.girders, 0), L = std::max(n.cross_lines, 0), M3 = std::max(n.list3, 0),
                     M4 = std::max(n.lines, 0), S = std::max(n.spans, 0);
  const std::int32_t P = std::max(G - 1, 0), I = std::max(L - 1, 0);
  io.integer(d.version_date);
  for (auto& c : d.kind_codes) io.integer(c);
  io.integer(d.girder_type);
  auto names = [&](Array1<Name20>& t, std::int32_t count) {
    io.shape(t, count);
    for (std::int32_t i = 1; i <= count; ++i) io.name(t(i));
  };
  names(d.girder_names, G);
  names(d.cross_line_names, L);
  names(d.list3_names, M3);
  names(d.line_names, M4);
  for (auto& nm : d.names4) io.name(nm);
  io.shape(d.first_cross_line, G);
  for (std::int32_t g = 1; g <= G; ++g) io.integer(d.first_cross_line(g));
  io.shape(d.element_count, G);
  for (std::int32_t g = 1; g <= G; ++g) {
    io.integer(d.element_count(g));
    io.range(d.first_cross_line(g), d.element_count(g), I);
  }
  if (!io.ok()) return false;  // no loop below may follow a count that did not fit
  io.shape(d.cross_line_ints, L);
  for (std::int32_t j = 1; j <= L; ++j) io.integer(d.cross_line_ints(j));
  io.integer(d.further_counts[0]);
  io.integer(d.further_counts[1]);
  io.integer(d.centre_scalar);
  io.shape(d.station, G, L);
  io.shape(d.coords, G, L, 3);
  io.shape(d.support_point_kind, G, L);
  for (std::int32_t g = 1; g <= G; ++g)
    for (std::int32_t j = 1; j <= L; ++j) io.real(d.station(g, j));
  for (std::int32_t g = 1; g <= G; ++g)
    for (std::int32_t j = 1; j <= L; ++j)
      for (int c = 1; c <= 3; ++c) io.real(d.coords(g, j, c));
  for (std::int32_t g = 1; g <= G; ++g)
    for (std::int32_t j = 1; j <= L; ++j) io.integer(d.support_point_kind(g, j));
  io.integer(d.support_reduction_count);
  io.shape(d.support_moment_reduction, G, L, 4);
  if (d.support_reduction_count >= 1)
    for (std::int32_t g = 1; g <= G; ++g)
      for (std::int32_t j = 1; j <= L; ++j)
        for (int c = 1; c <= 4; ++c) io.real(d.support_moment_reduction(g, j, c));
  io.shape(d.girder_discontinuity_flags, G, L, 2);
  for (std::int32_t g = 1; g <= G; ++g)
    for (std::int32_t j = 1; j <= L; ++j)
      for (int c = 1; c <= 2; ++c) io.integer(d.girder_discontinuity_flags(g, j, c));
  io.shape(d.line_discontinuity_flags, M4, L, 2);
  for (std::int32_t l = 1; l <= M4; ++l)
    for (std::int32_t j = 1; j <= L; ++j)
      for (int c = 1; c <= 2; ++c) io.integer(d.line_discontinuity_flags(l, j, c));
  io.shape(d.girder_forces, G, I, 4, 12);
  for (int k = 1; k <= 4; ++k) {
    if (!zte_case_present(d, k)) continue;
    for (std::int32_t g = 1; g <= G; ++g)
      for (std::int32_t j = 1; j <= I; ++j)
        for (int c = 1; c <= 12; ++c) io.real(d.girder_forces(g, j, k, c));
  }
  // The girder elements: from the girder's first cross line over its element count.
  auto girder_elements = [&](Array3<double>& t) {
    io.shape(t, G, I, 4);
    for (std::int32_t g = 1; g <= G; ++g)
      for (std::int32_t j = d.first_cross_line(g); j <= d.first_cross_line(g) + d.element_count(g) - 1; ++j)
        for (int c = 1; c <= 4; ++c) io.real(t(g, j, c));
  };
  girder_elements(d.girder_section_values);
  io.shape(d.cross_member, P, L);
  for (std::int32_t j = 1; j <= L; ++j)
    for (std::int32_t p = 1; p <= P; ++p) io.integer(d.cross_member(p, j));
  io.shape(d.cross_forces, P, L, 4, 12);
  for (int k = 1; k <= 4; ++k) {
    if (!zte_case_present(d, k)) continue;
    for (std::int32_t p = 1; p <= P; ++p)
      for (std::int32_t j = 1; j <= L; ++j)
        if (d.cross_member(p, j) > 0)
          for (int c = 1; c <= 12; ++c) io.real(d.cross_forces(p, j, k, c));
  }
  auto cross_elements = [&](Array3<double>& t) {
    io.shape(t, P, L, 4);
    for (std::int32_t p = 1; p <= P; ++p)
      for (std::int32_t j = 1; j <= L; ++j)
        if (d.cross_member(p, j) > 0)
          for (int c = 1; c <= 4; ++c) io.real(t(p, j, c));
  };
  cross_elements(d.cross_section_values);
  for (auto& v : d.kind_table) io.integer(v);
  io.shape(d.cross_line_tail_ints, L);
  for (std::int32_t j = 1; j <= L; ++j) io.integer(d.cross_line_tail_ints(j));
  io.shape(d.girder_list3, G, M3, 3);
  for (std::int32_t g = 1; g <= G; ++g)
    for (std::int32_t k = 1; k <= M3; ++k)
      for (int c = 1; c <= 3; ++c) io.real(d.girder_list3(g, k, c));
  io.shape(d.line_list3, M4, M3, 3);
  for (std::int32_t l = 1; l <= M4; ++l)
    for (std::int32_t k = 1; k <= M3; ++k)
      for (int c = 1; c <= 3; ++c) io.real(d.line_list3(l, k, c));
  io.shape(d.span_lines, S, 2);
  for (std::int32_t s = 1; s <= S; ++s)
    for (int c = 1; c <= 2; ++c) io.integer(d.span_lines(s, c));
  io.integer(d.max_support_intervals);
  io.shape(d.support_line_count, G);
  io.shape(d.support_lines, G, L);
  for (std::int32_t g = 1; g <= G; ++g) {
    std::int32_t intervals = d.support_line_count(g) - 1;
    io.integer(intervals);
    io.range(1, intervals + 1, L);
    if (!io.ok()) return false;
    d.support_line_count(g) = intervals + 1;
    for (std::int32_t m = 1; m <= intervals + 1; ++m) io.integer(d.support_lines(g, m));
  }
  io.shape(d.support_reactions, G, L, 4, 6);
  for (int k = 1; k <= 4; ++k) {
    if (!zte_case_present(d, k)) continue;
    for (std::int32_t g = 1; g <= G; ++g)
      for (std::int32_t m = 1; m <= d.support_line_count(g); ++m)
        for (int c = 1; c <= 6; ++c) io.real(d.support_reactions(g, m, k, c));
  }
  io.shape(d.bearing_cross_line, S + 1, 4);
  io.shape(d.bearing_sums, S + 1, 4, 6);
  for (int k = 1; k <= 4; ++k) {
    if (!zte_case_present(d, k)) continue;
    for (std::int32_t b = 1; b <= S + 1; ++b) {
      io.integer(d.bearing_cross_line(b, k));
      if (d.bearing_cross_line(b, k) > 0)
        for (int c = 1; c <= 6; ++c) io.real(d.bearing_sums(b, k, c));
    }
  }
  io.shape(d.deflection_sums, G, L, 15);
  for (std::int32_t g = 1; g <= G; ++g)
    for (std::int32_t j = 1; j <= L; ++j)
      for (int c = 1; c <= 15; ++c) io.real(d.deflection_sums(g, j, c));
  io.integer(d.centre_scalar);
  const bool composite = d.girder_type == d.kind_codes[2];
  if (composite) {
    girder_elements(d.composite_girder_values);
    cross_elements(d.composite_cross_values);
  }
  io.integer(d.combination_count);
  for (auto& b : d.base_numbers) io.integer(b);
  io.count(d.combination_count, 24);
  if (!io.ok()) return false;
  names(d.combination_names, std::max(d.combination_count, 0));
  io.integer(d.camber_count);
  io.range(1, d.camber_count, 9);
  if (!io.ok()) return false;
  for (auto& nm : d.camber_names) io.name(nm);
  io.shape(d.camber_index, std::max(d.combination_count, 0));
  for (std::int32_t k = 1; k <= d.combination_count; ++k) io.integer(d.camber_index(k));
  return io.ok();
}

// Writes the digest to unit (rewound first); false when it could not be written or the
// tables do not have the shapes the counts give.
bool zte_write(int unit, ZteDigest& d, const ZteCounts& counts);
// Reads the digest from unit (rewound first); false, with the message shown, when the file
// ends early or a count in it does not fit.
bool zte_read(int unit, ZteDigest& d, const ZteCounts& counts);
// The same in memory (for the tests and for callers that hold the bytes).
std::vector<unsigned char> zte_bytes(ZteDigest& d, const ZteCounts& counts, bool& ok);
bool zte_from_bytes(std::vector<unsigned char> bytes, ZteDigest& d, const ZteCounts& counts);

}  // namespace kavo::section
