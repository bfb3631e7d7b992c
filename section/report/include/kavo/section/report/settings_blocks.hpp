#pragma once
// Settings blocks of the section data file: the report settings [ZOZ_OUTPUT_CFG] and the
// drawing settings [..._OUTPUT_CFG] of the drafting commands.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/atomic_save.hpp"

namespace kavo::section {

// ---- report settings ----------------------------------------------------------------------
void rtf_read_zoz_output_cfg();
// A failed save leaves the data file as it was and says why.
SaveResult rtf_write_zoz_output_cfg();
// The lines of the block as the writer writes them, from ReportPageSettingsArea.
std::vector<std::string> zoz_output_cfg_lines();

// ---- drawing settings ---------------------------------------------------------------------
void dwgcfg_read_moment();
SaveResult dwgcfg_write_moment();
void dwgcfg_read_girder();
SaveResult dwgcfg_write_girder();
void dwgcfg_read_sway();
SaveResult dwgcfg_write_sway();
void dwgcfg_read_lateral();
SaveResult dwgcfg_write_lateral();
void dwgcfg_read_diaphragm();
SaveResult dwgcfg_write_diaphragm();
void dwgcfg_read_cross_rib();
SaveResult dwgcfg_write_cross_rib();
void dwgcfg_read_bracket();
SaveResult dwgcfg_write_bracket();

// ---- the shared rewrite of a data-file block ------------------------------------------------
// Rewrites the section data file through its backup in the result folder: every line is kept
// byte for byte, with its own line end, except the old blocks whose first line begins with
// `keyword`; `replace` may take over other lines (it returns the lines to write in their
// place and how many lines it consumed, 0 to leave the line alone); the new block is placed
// before "[END_ALL]" when the file has one, else at its end. Both files are replaced through
// the atomic save. Then the input work copy is rebuilt. On failure (a missing data file
// included) nothing is changed or created, the user is told, and the result says why.
struct BlockReplacement {
  std::size_t consumed = 0;
  std::vector<std::string> lines;
};
using LineReplacer = std::function<BlockReplacement(const std::vector<std::string>& lines, std::size_t at)>;
SaveResult rewrite_data_file_block(std::string_view keyword, const std::vector<std::string>& block,
                                   const LineReplacer& replace = {});

// Index one past the end of the block that starts at `at`: its first "[END"/"[end" line, or,
// when another block header comes first, that header (which stays).
std::size_t block_end(const std::vector<std::string>& lines, std::size_t at);

}  // namespace kavo::section
