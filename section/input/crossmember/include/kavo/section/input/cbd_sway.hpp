#pragma once
// Readers of the sway bracing blocks of the section data file: [CBD_SWAY_COMMON] 541,
// [CBD_SWAY_YZ] 542 and [CBD_SWAY_SECTION] 543. Rows are refused with the block's report and
// counted in the caller's error counter; none of the readers ends the run.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::section {

// ---- the row layouts, shared with the writer of the blocks ---------------------------------
// How a column is read: a grid name or word kept whole, a real number, or a text cut to `kept`
// bytes (never inside a double-byte character).
enum class CbdFieldKind { word, real, text };
struct CbdField {
  const char* title;  // column heading as the block's header row gives it (UTF-8)
  CbdFieldKind kind;
  std::int32_t kept;  // bytes kept of a text; 0 = whole
};

// [CBD_SWAY_YZ] 542: twelve columns.
inline constexpr CbdField cbd_sway_yz_fields[] = {
    {"横桁始", CbdFieldKind::word, 0},       {"横桁終", CbdFieldKind::word, 0},
    {"主桁始", CbdFieldKind::word, 0},       {"主桁終", CbdFieldKind::word, 0},
    {"左右両", CbdFieldKind::word, 0},       {"SZ_U･DIS_ZU", CbdFieldKind::word, 0},
    {"SZ_L", CbdFieldKind::real, 0},         {"ZU_TYPE", CbdFieldKind::text, 4},
    {"ZL_TYPE", CbdFieldKind::text, 4},      {"SY", CbdFieldKind::text, 10},
    {"SZ", CbdFieldKind::real, 0},           {"斜材交点基準", CbdFieldKind::text, 10},
};

// [CBD_SWAY_SECTION] 543: the full row; shorter rows leave out the last one or two columns.
inline constexpr CbdField cbd_sway_section_fields[] = {
    {"横桁始", CbdFieldKind::word, 0},   {"横桁終", CbdFieldKind::word, 0},
    {"主桁始", CbdFieldKind::word, 0},   {"主桁終", CbdFieldKind::word, 0},
    {"上下斜", CbdFieldKind::word, 0},   {"種別", CbdFieldKind::text, 20},
    {"材質", CbdFieldKind::text, 20},    {"H", CbdFieldKind::real, 0},
    {"B", CbdFieldKind::real, 0},        {"T1", CbdFieldKind::real, 0},
    {"T2", CbdFieldKind::real, 0},       {"V", CbdFieldKind::real, 0},
    {"すみ肉溶接ｻｲｽﾞ", CbdFieldKind::real, 0}, {"CT斜材取付", CbdFieldKind::text, 20},
};
inline constexpr std::size_t cbd_sway_section_min_items = 12;

// One row read by a layout: texts of word and text columns (cut to their kept width), numbers
// of real columns, by column.
struct CbdRowItems {
  std::vector<std::string> text;
  std::vector<double> real;
};
// List-directed read of the row by the fields; false when a column is missing or a real
// column does not convert.
bool cbd_read_row_fields(std::string_view row, std::span<const CbdField> fields, CbdRowItems& items);

// Shape kind of 543 as stored: "PL山", "PL溝", "PLCT" for plate-built members, else "山形",
// "溝形", "CT形".
std::string cbd_sway_shape_kind(std::string_view word);

// Upper chord word of 542: a number (code 0), or UU / LL / UL (codes 1-3, either case) followed
// by a distance (none = 0). False for any other word.
bool cbd_sway_upper_word(std::string_view word, double& value, std::int32_t& code);

// ---- the readers -----------------------------------------------------------------------------
// 541: design conditions; the two weld lengths are reset to 450 and 120 mm first.
void zoz_read_cbd_sway_common(int& data_unit, int& check_unit, std::int32_t& error_count);
// 542: frame lines, written only where the member kind is 3 or more.
void zoz_read_cbd_sway_yz(int& data_unit, int& check_unit, std::int32_t& error_count);
// 543: members. keep_rows_flag 0: a switch line setting the switch to 1 ends the reading;
// otherwise the rows are stored all the same.
void zoz_read_cbd_sway_section(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                               std::int32_t& error_count);

}  // namespace kavo::section
