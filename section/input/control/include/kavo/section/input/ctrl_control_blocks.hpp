#pragma once
// Readers of the run control and option blocks of the .ZOZ: [SEC_CONTROL] 301,
// [SEC_OPTION_SECTION] 302, [MBD_CONTROL], [SEC_OPTION_SPLICE] 303 and [SEC_OPTION_BOX] 308,
// with the input summary and the analysis scale of the run; and the splice and section
// point bounds of 321 and 322. They read the input work copy and write the check listing on
// the units of WorkFileUnitArea.
#include <cstdint>

#include "kavo/array.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

// Sets every run-control field to its default and reads 301, 302, the material and splice
// options, 308, then settles the counts of the run (arguments 2-5). Returns a stop when the
// blocks had errors (after the summary and the check listing) or when a RE-VIZA run has no
// valid force file; go_on otherwise (warnings allowed).
ReadOutcome zoz_read_control_blocks(std::int32_t& lateral_flag, std::int32_t& analysis_cross_line_count,
                                    std::int32_t& line_count, std::int32_t& girder_count,
                                    std::int32_t& cross_beam_count, std::int32_t& v_stiff_dimension,
                                    std::int32_t& stiffness_code);

// [MBD_CONTROL] and [SEC_OPTION_SPLICE] 303 over their defaults; adds to the counts.
void zoz_read_mbd_control_and_splice_options(std::int32_t& errors, std::int32_t& warnings);

// Bounds of the splice-point (321) and section-point (322) tables from the girder lengths
// and MAX_LENGTH, or from the rows. point_count_1 + point_count_2 of a girder is its number of
// points; stations(g, point) in m.
void zoz_read_splice_method_blocks(std::int32_t& girder_count, const NameTable& girder_names,
                                   const Array1<std::int32_t>& point_count_1,
                                   const Array1<std::int32_t>& point_count_2, const Array2<double>& stations,
                                   std::int32_t& cross_beam_count, std::int32_t& section_bound,
                                   std::int32_t& splice_bound);

}  // namespace kavo::section
