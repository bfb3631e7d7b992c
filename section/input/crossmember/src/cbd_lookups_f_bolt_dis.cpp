// Flange connection bolt spacings of cross beams and sway bracing [CBD_F_BOLT_DIS] 555.
#include <iterator>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"
#include "kavo/section/input/cbd_lookups.hpp"

namespace kavo::section {
namespace {

constexpr int full_values = static_cast<int>(std::size(cbd_f_bolt_dis_columns));

struct SpacingRow {
  std::string words[6];
  double values[full_values] = {};
  int count = 0;  // values read: the short or the full row
};

// Longest layout first: six words and eleven values, then six words and six.
bool read_spacing_row(std::string_view line, SpacingRow& row) {
  for (int count : {full_values, cbd_f_bolt_dis_short_values}) {
    SpacingRow r;
    ListReader in(line);
    for (auto& w : r.words) in.read(w);
    for (int k = 0; k < count; ++k) in.read(r.values[k]);
    if (!in.ok()) continue;
    r.count = count;
    row = std::move(r);
    return true;
  }
  return false;
}

// 0 for NO, 2 for NO-Lfe and the like (used as 0), 1 for any word not beginning with N.
std::int32_t switch_value(std::string_view word) {
  if (cbd_switch_value(word) == 1) return 1;
  for (std::string_view no : {"NO_", "no_", "NO-", "no-"})
    if (begins_with(word, no)) return 2;
  return 0;
}

}  // namespace

void zoz_read_cbd_f_bolt_dis(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                             std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(cbd_block_spec("[CBD_F_BOLT_DIS", "[cbd_f_bolt_dis",
                                    " Unknown input in 555 [CBD_F_BOLT_DIS]  横桁(対傾構)フランジ連結,水平ガセット形状"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const CbdRowLead lead =
        cbd_row_lead(reader, a.cbd_auto_switch_area.auto_f_bolt_dis, keep_rows_flag != 0, error_count, switch_value);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    SpacingRow row;
    CbdConnectionRange r;
    if (!read_spacing_row(reader.line(), row)) {
      reader.report_unknown(error_count);
      continue;
    }
    const CbdRangeResult range =
        cbd_connection_range(row.words[0], row.words[1], row.words[2], row.words[3], row.words[4], r);
    if (range == CbdRangeResult::no_bay) continue;
    std::int32_t f1 = 0, f2 = 0;
    cbd_parse_upper_lower(row.words[5], f1, f2);
    // A range beyond the arrays the model was sized with is refused like an unknown name.
    bool fits = range == CbdRangeResult::accepted && f1 > 0;
    for (int k = 0; fits && k < row.count; ++k)
      fits = (m.*cbd_f_bolt_dis_columns[k].cells).in_bounds({r.bay_last, r.c2, r.s2, f2});
    if (!fits) {
      reader.report_unknown(error_count);
      continue;
    }
    for (int k = 0; k < row.count; ++k) {
      Array4<double>& cells = m.*cbd_f_bolt_dis_columns[k].cells;
      for (std::int32_t b = r.bay_first; b <= r.bay_last; ++b)
        for (std::int32_t c = r.c1; c <= r.c2; ++c)
          for (std::int32_t s = r.s1; s <= r.s2; ++s)
            for (std::int32_t f = f1; f <= f2; ++f) cells(b, c, s, f) = row.values[k];
    }
  }
}

}  // namespace kavo::section
