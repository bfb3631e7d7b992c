#pragma once
// Readers of the connection blocks of the cross members to the main girders: connection form
// [CBD_TYPE_SPLICE] 551, flange connection type [CBD_F_TYPE_SPLICE] 552, flange gusset shape
// [CBD_F_SHAPE_SPLICE] 553 and flange bolts [CBD_F_BOLT_SPLICE] 554, with the bolt-row rule
// that the stringer and drawing code share. Rows fill (bay, cross line, side[, flange]) cells.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kavo::section {

// ---- row fields ---------------------------------------------------------------------------
// One description of a block's row columns, in file order, shared by the reader and by any
// writer of the block: the column heading (UTF-8, as the file's heading line shows it), what
// the column holds, and for texts how many leading bytes are kept.
enum class CbdFieldKind { name, text, real, integer };
struct CbdRowField {
  std::string_view heading;
  CbdFieldKind kind;
  int kept = 0;  // texts: bytes kept (0: the whole word)
};
// A row layout: the leading fields of the block's table that a row of this layout carries.
// Layouts are tried longest first; the first that reads is taken.
struct CbdRowValues {
  std::string texts[16];
  double reals[16] = {};
  std::int32_t integers[16] = {};
  std::size_t items = 0;  // fields of the layout that was read
};
// Reads the first `items` fields of `fields` from a row; false when the row does not fit.
// Reals and integers start from `values` as given (a null field keeps them).
bool cbd_read_row_fields(std::string_view row, std::span<const CbdRowField> fields, std::size_t items,
                         CbdRowValues& values);

extern const std::span<const CbdRowField> cbd_type_splice_fields;    // 551: 9 columns
extern const std::span<const CbdRowField> cbd_f_type_splice_fields;  // 552: 12 columns
extern const std::span<const CbdRowField> cbd_f_shape_splice_fields; // 553: 13 columns
extern const std::span<const CbdRowField> cbd_f_bolt_splice_fields;  // 554: 12 columns

// ---- bolt rows ------------------------------------------------------------------------------
// Rounds the bolt count n of a flange group up to full rows of m lines on each side of the web
// and gives the rows. A pattern beginning "千鳥" (staggered) raises m to 2 when it is 1 or less
// and alternates rows of m/2 and m/2 + 1 bolts a side ("千鳥_外": the larger rows first), with
// at least two rows; any other pattern rows of 2m. n or m zero: nothing changes, rows neither.
void bolt_staggered_row_counts(std::string_view pattern, std::int32_t& n, std::int32_t& m, std::int32_t& rows);

// ---- readers --------------------------------------------------------------------------------
// Connection form 551. A switch line YES ends the reading.
void zoz_read_cbd_type_splice(int& data_unit, int& check_unit, std::int32_t& error_count);
// Flange connection type 552, gusset shape 553, flange bolts 554. keep_rows_flag 0: a switch
// line YES ends the reading; any other value: the rows are stored all the same.
void zoz_read_cbd_f_type_splice(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                                std::int32_t& error_count);
void zoz_read_cbd_f_shape_splice(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                                 std::int32_t& error_count);
void zoz_read_cbd_f_bolt_splice(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                                std::int32_t& error_count);

// B2 of a 553 row that gives it as a null value: no width on the other side was given.
inline constexpr double cbd_gusset_b2_not_given = -2e100;

}  // namespace kavo::section
