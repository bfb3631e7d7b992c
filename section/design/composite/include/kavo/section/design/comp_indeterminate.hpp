#pragma once
// The statically indeterminate forces of creep, drying shrinkage and temperature difference
// of continuous composite girders, as computed by a separate run of the grillage analysis.
#include <cstdint>
#include <string>
#include <string_view>

namespace kavo::section {

// Reads the results of the indeterminate-force analysis (<name>_不静定力.Z1D and .Z3F in
// <base>_計算結果\<name>_不静定力_計算結果\) into the computed redundant moment and shear
// tables. ok is false when a file is missing, short or inconsistent; the tables then keep
// what they held.
void comp_read_indeterminate_results(bool& ok);

// Outcome of one call of the indeterminate-force run. The pass-request word
// (DesignDriverArea::recalc_request) tells the caller whether another design pass is wanted;
// the status tells whether the run did its work. Every status but ok leaves the word at 0 and
// the assumed forces as they were, and (but for cancelled) has put a line in the check listing.
enum class IndeterminateRunStatus : int {
  ok = 0,               // converged (word 0) or a further pass requested (word 101, 102, ...)
  not_converged = 1,    // the iteration limit of [SEC_SLAB_CREEP_ETC_FORCE] was reached
  cancelled = 2,        // the user gave up at a file message: no indeterminate forces computed
  file_error = 3,       // the .ABD or the alignment source is missing, or a write failed
  analysis_failed = 4,  // the analysis program did not run, or its results are missing or unreadable
};

// The indeterminate-force run of a composite design pass: writes <base>_計算結果\<name>_不静定力.ABD
// (and the alignment copy), runs the analysis program on it, reads its results and compares
// them with the assumed forces; beyond the tolerance the assumed forces are replaced and the
// pass-request word raised (101 after the first request).
IndeterminateRunStatus comp_run_indeterminate_forces();

// One row of a slab-force block: the distance from the row's cross line (m) and the slab
// moment and axial force on either side of the position.
struct SlabForceRow {
  double distance = 0.0;
  double moment_left = 0.0, axial_left = 0.0;
  double moment_right = 0.0, axial_right = 0.0;
};

// Writes one slab-force row to the indeterminate-force input (unit 6666): two blanks, the
// prefix without trailing blanks, pad blanks, then the distance, the negated left moment and
// the right moment, in the widest format any of the five values needs. With always 0 a row
// whose two moments are both below 0.001 in magnitude is left out.
void comp_write_force_row(std::int32_t always, std::string_view prefix, std::int32_t pad, const SlabForceRow& record);

// The text comp_write_force_row writes for a row (without the skip rule).
std::string comp_force_row_text(std::string_view prefix, std::int32_t pad, const SlabForceRow& record);

}  // namespace kavo::section
