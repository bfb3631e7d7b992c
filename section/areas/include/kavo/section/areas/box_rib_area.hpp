#pragma once
// Box-girder rib data and the splice geometry the hand-hole placement and the scallop
// defaults read.
#include <cstdint>

#include "kavo/array.hpp"

namespace kavo::section {

struct BoxRibArea {
  // FlangeRibLayoutTable: per girder and splice the number R of longitudinal ribs and, per
  // flange (1 upper, 2 lower), the R + 1 spacings (mm) between web, ribs and web.
  Array2<std::int32_t> flange_rib_count;    // (g, j)
  Array4<double> flange_rib_spacing;        // (g, j, 1..R+1, flange)
  // Transverse ribs per girder and cross-beam panel: count and the count + 1 spacings (m).
  Array2<std::int32_t> transverse_rib_count;  // (g, panel)
  Array3<double> transverse_rib_spacing;      // (g, panel, i)
  std::int32_t transverse_rib_bound = 0;
  // [SEC_SIZE_L_RIB] (per girder, section and flange: Bi, Hi, Ti, Ri) is the driver's work
  // array 183 (box_table::long_rib_size).
  // Splice geometry: station (m) of splice j, its cross-beam panel, the station of the
  // panel start (m), and the upper-flange thickness (m) on side 1 and side 2 of it.
  Array2<double> splice_station;           // (g, j)
  Array2<std::int32_t> splice_panel;       // (g, j)
  Array2<double> panel_start_station;      // (g, panel)
  Array3<double> splice_upper_flange_t;    // (g, j, side)
  // SplicePlateTable: (g, splice, plate part 1 upper flange.., value 1..5), mm.
  Array4<double> splice_plate;
};

}  // namespace kavo::section
