#pragma once
// Leading name columns of a grillage input row: names of the girder grid, each in a column of
// ten characters (a name of ten or more characters followed by exactly one blank).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::section {

// The columns of `names` (20-character names as stored) written into a text of `length`
// blank-filled characters: every name but the last without its trailing blanks and followed
// by max(1, 10 - its length) blanks, the last as stored. `gap` is set to the blanks due after
// the last name, for the caller's next column. A result longer than the text is cut.
std::string row_name_columns(const std::vector<std::string_view>& names, std::int32_t& gap, std::size_t length);

// Girder g, then cross lines a and b (1-based positions in GirderGridArea's name tables).
void row_girder_line_columns(std::int32_t g, std::int32_t a, std::int32_t b, std::string& text, std::int32_t& gap,
                             std::size_t length);
// Cross line c, then girders g1 and g2.
void row_line_girder_columns(std::int32_t c, std::int32_t g1, std::int32_t g2, std::string& text, std::int32_t& gap,
                             std::size_t length);

}  // namespace kavo::section
