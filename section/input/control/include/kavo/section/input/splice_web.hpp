#pragma once
// Bolted web splice of one web: bolt rows and their spacings, the bolt lines each row needs
// from the web's stress distribution and shear, and the thickness of the two splice plates.
// Works on the plate-group tables of a splice (SpliceWorkArea or the caller's copies) in mm:
//   bolt_count_table (6 x 5): 1 bolt code, 2 bolt lines, 3 middle pitches;
//   plate_size_table (6 x 5), web rows: 1 plate height, 2 thickness, 3 bolt group depth,
//     4 line pitch DX, 5 plate length; flange rows column 4 the clearance base;
//   spacing_table (6 x 8), web rows: DU1, DU12, DL12, DL1, middle pitch, DC, DU23, DL23.
// flange_share_table (web, state, 1..4): strip forces (kN) carried by the upper and lower
// flange and the strip areas (m2).
#include <cstdint>
#include <string_view>

#include "kavo/array.hpp"
#include "kavo/materials/bolts.hpp"

namespace kavo::section {

enum class WebSpliceStatus {
  ok,
  plate_not_sized,  // the plate stress can never be within its allowable (reported)
};

// Bolt tables of the joint design (first three characters of the name count: M20, M24,
// anything else M22), whole millimetres.
void bolt_min_pitch(std::string_view bolt_name, std::int32_t& standard_pitch, std::int32_t& min_pitch);
void bolt_edge_distance(std::string_view bolt_name, std::int32_t& edge, std::int32_t& min_edge);
// Largest pitch across the stress direction for a plate thickness (mm) and plate row (3 and 4
// webs), from BOLT_DIS_MAX_VALUE of the standard values.
void bolt_max_pitch_cross(std::string_view bolt_name, std::int32_t& max_pitch, std::int32_t thickness_mm,
                          std::int32_t row, const materials::StandardValuesArea& standard);

// Lays out the bolts and sizes the splice plates of web i (1 or 2).
WebSpliceStatus splice_layout_bolts(int i, Array2<std::int32_t>& bolt_count_table, Array2<double>& plate_size_table,
                                    Array2<double>& spacing_table, Array3<double>& flange_share_table,
                                    const materials::StandardValuesArea& standard);

// The bolt arrangement of web i, designed (automatic splices) or evaluated (given ones), with
// the splice-plate thickness of the governing stress state.
WebSpliceStatus splice_fit_bolt_pattern(int i, Array2<std::int32_t>& bolt_count_table,
                                        Array2<double>& plate_size_table, Array2<double>& spacing_table,
                                        Array3<double>& flange_share_table,
                                        const materials::StandardValuesArea& standard);

}  // namespace kavo::section
