// [CBD_MEMBER_POSITION] 566: clearances and end finish of the cross-member flanges and chords.
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"
#include "kavo/section/input/cbd_common.hpp"

namespace kavo::section {

namespace {

using M = CrossMemberModelArea;

constexpr std::array<MemberPositionColumn, 5> columns{{
    {"HL", 2, &M::member_pos_hl, nullptr},
    {"HR", 2, &M::member_pos_hr, nullptr},
    {"VL", 4, &M::member_pos_vl, nullptr},
    {"VR", 4, &M::member_pos_vr, nullptr},
    {"端部加工", 5, nullptr, &M::member_pos_end_finish},
}};

struct PositionRow {
  std::string names[4];
  std::string member;
  int value_count = 0;           // 5, 4 or 2 after a read
  std::array<double, 4> values{};  // HL, HR, VL, VR
  std::string finish;
};

// Layouts of 5, 4 and 2 values, the first that reads wins.
bool read_position_row(std::string_view line, PositionRow& row) {
  std::string* n = row.names;
  auto& v = row.values;
  if (list_read(line, n[0], n[1], n[2], n[3], row.member, v[0], v[1], v[2], v[3], row.finish) == IoStatus::ok) {
    row.value_count = 5;
  } else if (list_read(line, n[0], n[1], n[2], n[3], row.member, v[0], v[1], v[2], v[3]) == IoStatus::ok) {
    row.value_count = 4;
  } else if (list_read(line, n[0], n[1], n[2], n[3], row.member, v[0], v[1]) == IoStatus::ok) {
    row.value_count = 2;
  } else {
    return false;
  }
  return true;
}

// Character by character, so that a trail byte followed by a lead byte never reads as "上".
bool has_character(std::string_view word, std::string_view ch) {
  for (std::size_t i = 0; i < word.size();) {
    const std::size_t step = is_lead_byte(static_cast<unsigned char>(word[i])) && i + 1 < word.size() ? 2 : 1;
    if (word.substr(i, step) == ch) return true;
    i += step;
  }
  return false;
}

}  // namespace

std::span<const MemberPositionColumn> member_position_columns() { return columns; }

void zoz_read_cbd_member_position(int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  M& m = a.cross_member_model_area;
  BlockReader reader(cbd_block_spec("[CBD_MEMBER_P", "[cbd_member_p",
                                    " Unknown input in 566 [CBD_MEMBER_POSITION] 横桁(対傾構)部材配置"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const CbdRowLead lead = cbd_row_lead(reader, a.cbd_auto_switch_area.auto_member_position, false, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    PositionRow row;
    if (!read_position_row(reader.line(), row)) {
      reader.report_unknown(error_count);
      continue;
    }
    CbdMemberRange r;
    bool no_bay = false;
    if (!cbd_member_range(row.names[0], row.names[1], row.names[2], row.names[3], r, no_bay)) {
      reader.report_unknown(error_count);
      continue;
    }
    const bool upper = has_character(row.member, "上"_sj);
    const bool lower = has_character(row.member, "下"_sj);
    if (!upper && !lower) {
      // The clearances were meant for some member; dropping them without a word would let the
      // design use the minimum gaps in their place.
      reader.report_unknown(error_count);
      continue;
    }
    if (no_bay) continue;  // both girder names are the last girder: there is no bay beyond it
    bool fits = m.cross_member_kind.in_bounds({r.bay_last, r.c2});
    for (const MemberPositionColumn& col : columns)
      fits = fits && (col.value ? (m.*col.value).in_bounds({r.bay_last, r.c2, 2})
                                : (m.*col.text).in_bounds({r.bay_last, r.c2, 2}));
    if (!fits) {
      reader.report_unknown(error_count);
      continue;
    }
    FixedText<4> finish = begins_with(row.finish, "鉛直"_sj) ? "鉛直"_sj : "直角"_sj;
    for (std::int32_t c = r.c1; c <= r.c2; ++c)
      for (std::int32_t b = r.bay_first; b <= r.bay_last; ++b) {
        if (m.cross_member_kind(b, c) <= 0) continue;  // no member in this bay
        for (std::int32_t slot = 1; slot <= 2; ++slot) {
          if ((slot == 1 && !upper) || (slot == 2 && !lower)) continue;
          for (std::size_t k = 0; k < columns.size(); ++k) {
            const MemberPositionColumn& col = columns[k];
            if (row.value_count < col.value_count_needed) continue;
            if (col.value)
              (m.*col.value)(b, c, slot) = row.values[k];
            else
              (m.*col.text)(b, c, slot) = finish;
          }
        }
      }
  }
}

}  // namespace kavo::section
