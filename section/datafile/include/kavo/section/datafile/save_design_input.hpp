#pragma once
// Saving the section data file (.ZOZ): the pre-run backup, the numbered copies of its earlier
// states, the old file, the rewrite through the block writers, and the rebuild of the input
// work copy the run reads.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kavo::section {

// What the caller learns: go on, or end the program with a status: 2 when the user cancelled
// a retry of a file that another program holds, 3 when a backup or the data file could not be
// saved (the data file is then as it was before; the reason names the file and the cause).
struct DataFileOutcome {
  bool end_program = false;
  int code = 0;
  std::string reason;
};

// first_copy_only: a new numbered copy other than 001 is deleted again; rewrite false: the
// pre-run backup alone; save_mode -100 re-open and rebuild the work copy only, 0 rewrite
// without notes, 1 with step notes, 2 with fewer notes and without the FEM-model,
// stringer/bracket and output-option steps.
DataFileOutcome zoz_save_design_input(bool& first_copy_only, bool& rewrite, std::int32_t& save_mode);

// The block writers of a rewrite, in one table. An empty entry is a writer that is not built
// yet: a rewrite whose writer order needs it leaves the data file unchanged and says so in
// the run's text window (a data file is never written with blocks missing).
struct RewriteWriters {
  std::function<void()> girder_blocks;            // zoz_write_girder_blocks
  std::function<void()> drafting_blocks;          // zoz_write_drafting_blocks
  std::function<void()> cross_beam_blocks;        // zoz_write_cross_beam_blocks
  std::function<void()> fem_blocks;               // zoz_copy_fem_blocks
  std::function<void()> stringer_bracket_blocks;  // write_stringer_bracket_blocks
  std::function<void()> stiffener_dia_blocks;     // zoz_write_stiffener_dia_blocks
  std::function<void()> output_blocks;            // zoz_copy_output_blocks
  std::function<void()> remaining_blocks;         // zoz_copy_remaining_blocks
};
// The writers the program has.
RewriteWriters built_rewrite_writers();
// The same save with the writers given (tests hand in their own).
DataFileOutcome zoz_save_design_input(bool& first_copy_only, bool& rewrite, std::int32_t& save_mode,
                                      const RewriteWriters& writers);

// Names of the writers a rewrite of this run type and save mode needs that are not built.
std::vector<std::string> missing_rewrite_writers(std::int32_t run_type, std::int32_t save_mode,
                                                 const RewriteWriters& writers);

// Units of the rewrite: the new file, the old file, the earlier copy, the work copy.
inline constexpr int rewrite_new_unit = 6666;
inline constexpr int rewrite_old_unit = 6667;
inline constexpr int rewrite_copy_unit = 6668;
inline constexpr int rewrite_work_unit = 1000;

}  // namespace kavo::section
