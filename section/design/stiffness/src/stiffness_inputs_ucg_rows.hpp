#pragma once
// The row-level pieces of the RE-VIZA stiffness file, apart from the file handling so that
// tests can check them on their own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::section {

// A MEMBER row: keyword, I5 start and end node, F10.6 Iy and J, I5 girder and three I5 zeros.
std::string ucg_member_row(std::int64_t from, std::int64_t to, double iy, double j, std::int32_t g);
// F10.6, with fewer decimals for a value that needs more columns; asterisks beyond F10.0.
std::string ucg_fixed_field(double v);
// The girder field of a MEMBER row (columns after the leading blanks); false when a numeric
// field of the row does not read.
bool ucg_read_member_girder(std::string_view line, std::int32_t& girder);
// The RE-VIZA file with the new rows in place of its main-girder MEMBER rows.
std::string ucg_merge_member_rows(std::string_view old_bytes, const std::vector<std::string>& rows);

}  // namespace kavo::section
