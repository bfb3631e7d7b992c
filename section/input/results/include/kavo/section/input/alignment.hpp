#pragma once
// The road alignment: the alignment file that the analysis data file names (.LI9 or .LL2),
// its distances per girder and line, the web lines of box girders (block 305) and the web
// geometry derived from them, and the check of the alignment lengths against the grid.
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

// Block 305 [SEC_BOX_WEB_NAME]: the web lines of each box girder into
// MainGirderModelArea::box_web_line (g, 1..4); girders it names become box girders. Each
// unusable row adds one to errors.
void zoz_read_sec_box_web_name(std::int32_t& errors);

// Splits a field that starts with a whole number of 1 to 4 characters: number (-1 when no
// leading part reads) and the text behind it; text keeps only the leading number part.
void drv_parse_alignment_record(std::string& text, std::int32_t& number, std::string& rest);

// Reads the alignment file, derives the web geometry of box girders and the distances per
// point and line, checks the alignment lengths against the grid and adopts them. input_stage:
// the design run is in its input stage (the summary question is asked only then). A file
// that is missing or not valid ends the run after its message (stop_file_error); the user
// may end the run at the questions (stop_cancelled).
ReadOutcome drv_read_alignment_file(bool input_stage = true);

// The two layouts, for the reader and the tests: distances into AlignmentDistanceTables.
// Results: go_on, stop_file_error (file invalid: message shown) or stop_cancelled.
ReadOutcome read_alignment_li9(int unit, std::string_view path);
ReadOutcome read_alignment_ll2(int unit, std::string_view path);

}  // namespace kavo::section
