// Sway bracing blocks: design conditions 541, frame lines 542, member sections 543.
#include "kavo/section/input/cbd_sway.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"

namespace kavo::section {

bool cbd_read_row_fields(std::string_view row, std::span<const CbdField> fields, CbdRowItems& items) {
  CbdRowItems r;
  r.text.resize(fields.size());
  r.real.assign(fields.size(), 0.0);
  ListReader in(row);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].kind == CbdFieldKind::real) {
      in.read(r.real[i]);
    } else {
      in.read(r.text[i]);
      if (fields[i].kept > 0) r.text[i].resize(safe_cut_length(r.text[i], static_cast<std::size_t>(fields[i].kept)));
    }
  }
  if (!in.ok()) return false;
  items = std::move(r);
  return true;
}

std::string cbd_sway_shape_kind(std::string_view word) {
  if (word.starts_with("PL")) {
    if (word.starts_with("PL山"_sj)) return "PL山"_sj;
    if (word.starts_with("PL溝"_sj)) return "PL溝"_sj;
    return "PLCT";
  }
  if (word.starts_with("山"_sj)) return "山形"_sj;
  if (word.starts_with("溝"_sj)) return "溝形"_sj;
  return "CT形"_sj;
}

bool cbd_sway_upper_word(std::string_view word, double& value, std::int32_t& code) {
  double number = 0;
  if (list_read(word, number) == IoStatus::ok) {
    value = number;
    code = 0;
    return true;
  }
  const std::string_view head = word.substr(0, 2);
  std::int32_t c = 0;
  if (head == "UU" || head == "uu") c = 1;
  if (head == "LL" || head == "ll") c = 2;
  if (head == "UL" || head == "ul") c = 3;
  if (c == 0) return false;
  // The distance follows the code; the word is cut at 20 characters as the column holds.
  const std::string_view rest = word.size() > 2 ? word.substr(2, 18) : std::string_view{};
  if (trim(rest.substr(0, std::min<std::size_t>(rest.size(), 2))).empty()) {
    number = 0;
  } else if (list_read(rest, number) != IoStatus::ok) {
    return false;
  }
  value = number;
  code = c;
  return true;
}

// ---- [CBD_SWAY_COMMON] 541 ------------------------------------------------------------------
void zoz_read_cbd_sway_common(int& data_unit, int& check_unit, std::int32_t& error_count) {
  CrossMemberControlArea& c = areas().cross_member_control_area;
  c.sway_weld_length_max = 450;
  c.sway_weld_length_min = 120;
  BlockReader reader(cbd_block_spec("[CBD_SWAY_COMMON]", "[cbd_sway_common]",
                                    " Unknown input in 541.[CBD_SWAY_COMMON] 対傾構設計条件"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    std::string key, value;
    if (!cbd_split_or_report(reader, key, value, error_count)) continue;
    if (key.starts_with("中間対傾構連結標準タイプ"_sj)) {
      c.sway_connection_standard = value;
    } else if (key.starts_with("対傾構ボルト呼び径の初期値"_sj) || key.starts_with("ボルト呼び径の初期値"_sj)) {
      c.sway_bolt_default = value;
    } else if (key == "最大溶接脚長"_sj || key == "最小溶接脚長"_sj) {
      std::int32_t length = 0;
      if (reader.read(key, length) != IoStatus::ok) {
        reader.report_unknown(error_count);
        continue;
      }
      (key == "最大溶接脚長"_sj ? c.sway_weld_length_max : c.sway_weld_length_min) = length;
    }
    // Any other key word is passed over without a report: the block carries notes of its own.
  }
}

// ---- [CBD_SWAY_YZ] 542 ----------------------------------------------------------------------
void zoz_read_cbd_sway_yz(int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  const CrossMemberControlArea& control = a.cross_member_control_area;
  BlockReader reader(cbd_block_spec("[CBD_SWAY_YZ", "[cbd_sway_yz",
                                    " Unknown input in 542 [CBD_SWAY_YZ] 対傾構骨組線配置"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const CbdRowLead lead = cbd_row_lead(reader, a.cbd_auto_switch_area.auto_sway_yz, false, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    CbdRowItems row;
    CbdMemberRange r;
    bool no_bay = false;
    if (!cbd_read_row_fields(reader.line(), cbd_sway_yz_fields, row) ||
        !cbd_member_range(row.text[0], row.text[1], row.text[2], row.text[3], r, no_bay)) {
      reader.report_unknown(error_count);
      continue;
    }
    if (no_bay) continue;
    std::int32_t s1 = 0, s2 = 0;
    if (begins_with(row.text[4], "要素左"_sj) || begins_with(row.text[4], "左"_sj)) s1 = s2 = 1;
    if (begins_with(row.text[4], "要素右"_sj) || begins_with(row.text[4], "右"_sj)) s1 = s2 = 2;
    if (begins_with(row.text[4], "要素両"_sj) || begins_with(row.text[4], "両"_sj)) s1 = 1, s2 = 2;
    const bool fits = m.cross_member_kind.in_bounds({r.bay_last, r.c2}) &&
                      m.sway_chord_distance.in_bounds({r.bay_last, r.c2, 2, 2}) &&
                      m.sway_upper_alignment.in_bounds({r.bay_last, r.c2, 2}) &&
                      m.sway_zu_type.in_bounds({r.bay_last, r.c2, 2}) &&
                      m.sway_zl_type.in_bounds({r.bay_last, r.c2, 2}) && m.sway_sy.in_bounds({r.bay_last, r.c2, 2}) &&
                      m.sway_sz.in_bounds({r.bay_last, r.c2, 2}) &&
                      m.sway_diagonal_reference.in_bounds({r.bay_last, r.c2, 2});
    if (s1 == 0 || !fits) {
      reader.report_unknown(error_count);
      continue;
    }
    bool any_position = false;
    for (std::int32_t c = r.c1; c <= r.c2; ++c)
      for (std::int32_t b = r.bay_first; b <= r.bay_last; ++b) any_position |= m.cross_member_kind(b, c) >= 3;
    if (!any_position) continue;  // cross beams only: nothing of the row applies
    double upper = 0;
    std::int32_t code = 0;
    // An upper word that is neither a number nor a code with a distance refuses the whole row,
    // so that no position keeps a half-written frame line.
    if (!cbd_sway_upper_word(row.text[5], upper, code)) {
      reader.report_unknown(error_count);
      continue;
    }
    double lower = row.real[6];
    // A huge value stands for "the standard reference of intermediate sway bracing".
    if (upper > 1e100) upper = static_cast<double>(control.upper_reference_sway);
    if (lower > 1e100) lower = static_cast<double>(control.lower_reference_sway);
    for (std::int32_t c = r.c1; c <= r.c2; ++c)
      for (std::int32_t b = r.bay_first; b <= r.bay_last; ++b) {
        if (m.cross_member_kind(b, c) < 3) continue;
        for (std::int32_t s = s1; s <= s2; ++s) {
          m.sway_zu_type(b, c, s) = row.text[7];
          m.sway_zl_type(b, c, s) = row.text[8];
          m.sway_sy(b, c, s) = row.text[9];
          m.sway_sz(b, c, s) = row.real[10];
          m.sway_diagonal_reference(b, c, s) = row.text[11];
          m.sway_chord_distance(b, c, s, 1) = upper;
          m.sway_chord_distance(b, c, s, 2) = lower;
          m.sway_upper_alignment(b, c, s) = code;
        }
      }
  }
}

// ---- [CBD_SWAY_SECTION] 543 -----------------------------------------------------------------
void zoz_read_cbd_sway_section(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                               std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(cbd_block_spec("[CBD_SWAY_S", "[cbd_sway_s",
                                    " Unknown input in 543 [CBD_SWAY_SECTION] 対傾構断面,材質"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  const std::span<const CbdField> all(cbd_sway_section_fields);
  while (reader.next()) {
    const CbdRowLead lead =
        cbd_row_lead(reader, a.cbd_auto_switch_area.auto_sway_section, keep_rows_flag != 0, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    // Longest layout first: with the CT attachment, with the weld size, without either.
    CbdRowItems row;
    std::size_t items = all.size();
    while (items >= cbd_sway_section_min_items && !cbd_read_row_fields(reader.line(), all.first(items), row))
      --items;
    CbdMemberRange r;
    bool no_bay = false;
    if (items < cbd_sway_section_min_items ||
        !cbd_member_range(row.text[0], row.text[1], row.text[2], row.text[3], r, no_bay)) {
      reader.report_unknown(error_count);
      continue;
    }
    // Both girder names the last girder: there is no bay beyond it.
    if (no_bay) continue;
    const bool fits = m.sway_member_shape.in_bounds({r.bay_last, r.c2, 3}) &&
                      m.sway_member_material.in_bounds({r.bay_last, r.c2, 3}) &&
                      m.sway_member_h.in_bounds({r.bay_last, r.c2, 3}) &&
                      m.sway_member_b.in_bounds({r.bay_last, r.c2, 3}) &&
                      m.sway_member_t1.in_bounds({r.bay_last, r.c2, 3}) &&
                      m.sway_member_t2.in_bounds({r.bay_last, r.c2, 3}) &&
                      m.sway_member_v.in_bounds({r.bay_last, r.c2, 3}) &&
                      (items < 13 || m.sway_member_weld_size.in_bounds({r.bay_last, r.c2, 3})) &&
                      (items < 14 || m.sway_ct_diagonal_attach.in_bounds({r.bay_last, r.c2}));
    if (!fits) {
      reader.report_unknown(error_count);
      continue;
    }
    const std::string& members = row.text[4];
    const bool selected[3] = {find_text(members, "上"_sj) != std::string_view::npos,
                              find_text(members, "下"_sj) != std::string_view::npos,
                              find_text(members, "斜"_sj) != std::string_view::npos};
    const std::string shape = cbd_sway_shape_kind(row.text[5]);
    for (std::int32_t c = r.c1; c <= r.c2; ++c)
      for (std::int32_t b = r.bay_first; b <= r.bay_last; ++b) {
        for (std::int32_t k = 1; k <= 3; ++k) {
          if (!selected[k - 1]) continue;
          m.sway_member_shape(b, c, k) = shape;
          m.sway_member_material(b, c, k) = row.text[6];
          m.sway_member_h(b, c, k) = row.real[7];
          m.sway_member_b(b, c, k) = row.real[8];
          m.sway_member_t1(b, c, k) = row.real[9];
          m.sway_member_t2(b, c, k) = row.real[10];
          m.sway_member_v(b, c, k) = row.real[11];
          if (items >= 13) m.sway_member_weld_size(b, c, k) = row.real[12];
        }
        if (items >= 14) m.sway_ct_diagonal_attach(b, c) = row.text[13];
      }
  }
}

}  // namespace kavo::section
