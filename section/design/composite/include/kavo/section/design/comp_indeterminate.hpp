#pragma once
// The statically indeterminate forces of creep, drying shrinkage and temperature difference
// of continuous composite girders, as computed by a separate run of the grillage analysis.
#include <string_view>

namespace kavo::section {

// Reads the results of the indeterminate-force analysis (<name>_不静定力.Z1D and .Z3F in
// <base>_計算結果\<name>_不静定力_計算結果\) into the computed redundant moment and shear
// tables. ok is false when a file is missing, short or inconsistent; the tables then keep
// what they held.
void comp_read_indeterminate_results(bool& ok);

}  // namespace kavo::section
