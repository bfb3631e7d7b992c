// Connection blocks of the cross members to the main girders: connection form 551, flange
// connection type 552, flange gusset shape 553 and flange bolts 554.
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"
#include "kavo/section/input/cbd_lookups.hpp"
#include "kavo/section/input/cbd_splices.hpp"

namespace kavo::section {

namespace {

using K = CbdFieldKind;

// The leading words of every connection row.
#define CBD_CONNECTION_NAMES                                                                  \
  CbdRowField{"横桁始", K::name}, CbdRowField{"横桁終", K::name}, CbdRowField{"主桁始", K::name}, \
      CbdRowField{"主桁終", K::name}, CbdRowField{"左右両", K::name}

const CbdRowField type_splice_fields[] = {
    CBD_CONNECTION_NAMES,          {"連結形式", K::text, 40},       {"入込方向", K::text, 4},
    {"UFLG縁向き", K::text, 4},    {"LFLG縁向き", K::text, 4},
};
const CbdRowField f_type_splice_fields[] = {
    CBD_CONNECTION_NAMES,   {"上下", K::name},      {"W番号/C番号", K::text, 4}, {"材質", K::text, 20},
    {"向き", K::text, 4},   {"ｺﾈｸｼｮﾝ幅", K::real}, {"厚", K::real},             {"入込", K::text, 4},
};
const CbdRowField f_shape_splice_fields[] = {
    CBD_CONNECTION_NAMES, {"上下", K::name}, {"B", K::real},   {"T", K::real}, {"R_CENTER", K::text, 6},
    {"BR", K::real},      {"R", K::real},    {"DIS", K::real}, {"B2", K::real},
};
const CbdRowField f_bolt_splice_fields[] = {
    CBD_CONNECTION_NAMES,      {"上下", K::name},        {"呼び(等級)", K::text, 20}, {"孔引き形式", K::text, 20},
    {"FLG本数", K::integer},   {"FLG行数", K::integer},  {"ｺﾈｸｼｮﾝ行数", K::integer},  {"列数", K::integer},
};

#undef CBD_CONNECTION_NAMES

bool holds_items(std::string_view row, std::size_t items) {
  ListReader in(row);
  std::string token;
  for (std::size_t i = 0; i < items && in.ok(); ++i) in.read(token);
  return in.ok();
}

// Tries the layouts (item counts, longest first); the item count read, 0 when none fits. A
// row that holds the items of a layout but does not read as it (a word where a number
// belongs) is refused rather than taken as a shorter layout that would drop that value.
template <std::size_t L>
std::size_t read_layouts(std::string_view row, std::span<const CbdRowField> fields,
                         const std::array<std::size_t, L>& layouts, const CbdRowValues& start,
                         CbdRowValues& values) {
  for (std::size_t items : layouts) {
    values = start;
    if (cbd_read_row_fields(row, fields, items, values)) return items;
    if (holds_items(row, items)) return 0;
  }
  return 0;
}

// Cells of a connection row with its flange word; result as the range rule, with a flange word
// that names no flange refused as well.
struct FlangeRange {
  CbdConnectionRange cells;
  std::int32_t u1 = 0, u2 = 0;
};
CbdRangeResult flange_range(const CbdRowValues& v, FlangeRange& r) {
  const CbdRangeResult res =
      cbd_connection_range(v.texts[0], v.texts[1], v.texts[2], v.texts[3], v.texts[4], r.cells);
  if (res != CbdRangeResult::accepted) return res;
  cbd_parse_upper_lower(v.texts[5], r.u1, r.u2);
  return r.u1 > 0 ? CbdRangeResult::accepted : CbdRangeResult::refused;
}

// True when every listed table holds the far corner of the row's cells: the tables are sized by
// the grid counts, and a row naming more must not write past them.
template <class... A>
bool cells_fit(const std::array<long, 4>& corner, const A&... arrays) {
  return (arrays.in_bounds(corner) && ...);
}

template <class F>
void for_cells(const FlangeRange& r, F f) {
  for (std::int32_t c = r.cells.c1; c <= r.cells.c2; ++c)
    for (std::int32_t g = r.cells.bay_first; g <= r.cells.bay_last; ++g)
      for (std::int32_t s = r.cells.s1; s <= r.cells.s2; ++s)
        for (std::int32_t u = r.u1; u <= r.u2; ++u) f(g, c, s, u);
}

bool byte_is(std::string_view text, std::size_t pos1, std::string_view what) {
  return text.size() >= pos1 - 1 + what.size() && text.substr(pos1 - 1, what.size()) == what;
}

// Connection form and the friction faces it gives; -1 leaves a flange's code as it was.
struct FormCodes {
  std::int32_t type = 0;
  std::int32_t upper = -1, lower = -1;
};
FormCodes connection_form(std::string_view form, std::int32_t member_kind) {
  const std::string_view trimmed = trim_right(form);
  const std::size_t n = trimmed.size();
  // "…分割)": the outer splice plate is divided.
  const std::int32_t two = n >= 6 && byte_is(trimmed, n - 4, "分割"_sj) ? 3 : 2;
  auto two_faces_at = [&](std::size_t pos) { return byte_is(form, pos, "2") || byte_is(form, pos, "２"_sj); };
  if (begins_with(form, "せん断"_sj)) return {1};
  if (begins_with(form, "上下曲げ"_sj)) {
    if (two_faces_at(10)) return {2, two, two};
    if (byte_is(form, 10, "上1"_sj) || byte_is(form, 10, "上１"_sj)) return {2, 1, two};
    if (byte_is(form, 10, "上2"_sj) || byte_is(form, 10, "上２"_sj)) return {2, two, 1};
    return {2, 1, 1};
  }
  if (begins_with(form, "仕口"_sj)) return {3};
  if (begins_with(form, "上曲げ"_sj)) return {4, two_faces_at(8) ? two : 1, -1};
  if (begins_with(form, "下曲げ"_sj)) return {5, -1, two_faces_at(8) ? two : 1};
  // An unknown word (自動 among them): stub at load-distribution cross beams, web shear elsewhere.
  return {member_kind == 1 ? 3 : 1};
}

}  // namespace

const std::span<const CbdRowField> cbd_type_splice_fields{type_splice_fields};
const std::span<const CbdRowField> cbd_f_type_splice_fields{f_type_splice_fields};
const std::span<const CbdRowField> cbd_f_shape_splice_fields{f_shape_splice_fields};
const std::span<const CbdRowField> cbd_f_bolt_splice_fields{f_bolt_splice_fields};

bool cbd_read_row_fields(std::string_view row, std::span<const CbdRowField> fields, std::size_t items,
                         CbdRowValues& values) {
  if (items > fields.size() || items > std::size(values.texts)) return false;
  ListReader in(row);
  for (std::size_t i = 0; i < items && in.ok(); ++i) {
    switch (fields[i].kind) {
      case CbdFieldKind::name:
      case CbdFieldKind::text:
        in.read(values.texts[i]);
        if (fields[i].kept > 0)
          values.texts[i].resize(safe_cut_length(values.texts[i], static_cast<std::size_t>(fields[i].kept)));
        break;
      case CbdFieldKind::real:
        in.read(values.reals[i]);
        break;
      case CbdFieldKind::integer:
        in.read(values.integers[i]);
        break;
    }
  }
  if (!in.ok()) return false;
  values.items = items;
  return true;
}

void bolt_staggered_row_counts(std::string_view pattern, std::int32_t& n, std::int32_t& m, std::int32_t& rows) {
  if (m == 0 || n == 0) return;
  if (begins_with(pattern, "千鳥"_sj)) {
    if (m <= 1) m = 2;
    const std::int32_t h = m / 2;
    // Odd lines alternate h + 1 and h a side; "千鳥_外" puts the larger row first.
    const bool larger_first = begins_with(pattern, "千鳥_外"_sj);
    std::int32_t total = 0, added = 0;
    while (total < n || added < 2) {
      ++added;
      std::int32_t size = h;
      if (m % 2 != 0) size = ((added % 2 == 1) == larger_first) ? h + 1 : h;
      total += 2 * size;
    }
    n = total;
    rows = added;
    return;
  }
  const std::int32_t per_row = 2 * m;
  rows = n / per_row + (n % per_row > 0 ? 1 : 0);
  n = rows * per_row;
}

void zoz_read_cbd_type_splice(int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(cbd_block_spec("[CBD_TYPE_S", "[cbd_type_s",
                                    " Unknown input in 551 [CBD_TYPE_SPLICE]  横桁(対傾構)連結方式,方向の設定"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const CbdRowLead lead = cbd_row_lead(reader, a.cbd_auto_switch_area.auto_type_splice, false, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    CbdRowValues v;
    const std::size_t items = read_layouts(reader.line(), cbd_type_splice_fields, std::array<std::size_t, 2>{9, 6},
                                           CbdRowValues{}, v);
    CbdConnectionRange r;
    const CbdRangeResult res = items == 0 ? CbdRangeResult::refused
                                          : cbd_connection_range(v.texts[0], v.texts[1], v.texts[2], v.texts[3],
                                                                 v.texts[4], r);
    if (res == CbdRangeResult::no_bay) continue;
    const std::array<long, 4> corner{r.bay_last, r.c2, 2, 2};
    if (res == CbdRangeResult::refused || !m.cross_member_kind.in_bounds({r.bay_last, r.c2}) ||
        !m.cross_connection_type.in_bounds({r.bay_last, r.c2, 2}) ||
        !cells_fit(corner, m.flange_friction_code, m.flange_edge_orientation) ||
        (items == 9 && !m.insertion_direction.in_bounds({r.bay_last, r.c2, 2}))) {
      reader.report_unknown(error_count);
      continue;
    }
    for (std::int32_t c = r.c1; c <= r.c2; ++c)
      for (std::int32_t g = r.bay_first; g <= r.bay_last; ++g)
        for (std::int32_t s = r.s1; s <= r.s2; ++s) {
          const FormCodes f = connection_form(v.texts[5], m.cross_member_kind(g, c));
          m.cross_connection_type(g, c, s) = f.type;
          if (f.upper >= 0) m.flange_friction_code(g, c, s, 1) = f.upper;
          if (f.lower >= 0) m.flange_friction_code(g, c, s, 2) = f.lower;
          if (items == 9) {
            m.insertion_direction(g, c, 1) = v.texts[6];
            m.insertion_direction(g, c, 2) = v.texts[6];
            m.flange_edge_orientation(g, c, s, 1) = v.texts[7];
            m.flange_edge_orientation(g, c, s, 2) = v.texts[8];
          }
        }
  }
}

void zoz_read_cbd_f_type_splice(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                                std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(
      cbd_block_spec("[CBD_F_TYPE", "[cbd_f_type",
                     " Unknown input in 552 [CBD_F_TYPE_SPLICE]  横桁(対傾構)フランジ連結タイプの設定"_sj),
      data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const CbdRowLead lead =
        cbd_row_lead(reader, a.cbd_auto_switch_area.auto_f_type_splice, keep_rows_flag != 0, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    CbdRowValues v;
    const std::size_t items = read_layouts(reader.line(), cbd_f_type_splice_fields,
                                           std::array<std::size_t, 3>{12, 8, 7}, CbdRowValues{}, v);
    FlangeRange r;
    const CbdRangeResult res = items == 0 ? CbdRangeResult::refused : flange_range(v, r);
    if (res == CbdRangeResult::no_bay) continue;
    const std::array<long, 4> corner{r.cells.bay_last, r.cells.c2, 2, 2};
    if (res == CbdRangeResult::refused ||
        !cells_fit(corner, m.flange_connection_number, m.flange_connection_material,
                   m.connection_plate_orientation, m.connection_plate_width, m.connection_plate_thickness,
                   m.connection_insertion)) {
      reader.report_unknown(error_count);
      continue;
    }
    for_cells(r, [&](std::int32_t g, std::int32_t c, std::int32_t s, std::int32_t u) {
      m.flange_connection_number(g, c, s, u) = v.texts[6];
      if (items >= 8) m.flange_connection_material(g, c, s, u) = v.texts[7];
      if (items == 12) {
        m.connection_plate_orientation(g, c, s, u) = v.texts[8];
        m.connection_plate_width(g, c, s, u) = v.reals[9];
        m.connection_plate_thickness(g, c, s, u) = v.reals[10];
        m.connection_insertion(g, c, s, u) = v.texts[11];
      }
    });
  }
}

void zoz_read_cbd_f_shape_splice(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                                 std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(
      cbd_block_spec("[CBD_F_SHAPE_S", "[cbd_f_shape_s",
                     " Unknown input in 553 [CBD_F_SHAPE_SPLICE]  横桁(対傾構)フランジ連結,水平ガセット形状"_sj),
      data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const CbdRowLead lead =
        cbd_row_lead(reader, a.cbd_auto_switch_area.auto_f_shape_splice, keep_rows_flag != 0, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    CbdRowValues start, v;
    start.reals[12] = cbd_gusset_b2_not_given;
    const std::size_t items = read_layouts(reader.line(), cbd_f_shape_splice_fields,
                                           std::array<std::size_t, 2>{13, 12}, start, v);
    if (items == 12) v.reals[12] = 0.5 * v.reals[6];
    FlangeRange r;
    const CbdRangeResult res = items == 0 ? CbdRangeResult::refused : flange_range(v, r);
    if (res == CbdRangeResult::no_bay) continue;
    const std::array<long, 4> corner{r.cells.bay_last, r.cells.c2, 2, 2};
    if (res == CbdRangeResult::refused ||
        !cells_fit(corner, m.flange_gusset_b, m.flange_gusset_t, m.flange_scallop_center, m.flange_scallop_br,
                   m.flange_scallop_r, m.flange_scallop_dis, m.flange_gusset_b2)) {
      reader.report_unknown(error_count);
      continue;
    }
    for_cells(r, [&](std::int32_t g, std::int32_t c, std::int32_t s, std::int32_t u) {
      m.flange_gusset_b(g, c, s, u) = v.reals[6];
      m.flange_gusset_t(g, c, s, u) = v.reals[7];
      m.flange_scallop_center(g, c, s, u) = v.texts[8];
      m.flange_scallop_br(g, c, s, u) = v.reals[9];
      m.flange_scallop_r(g, c, s, u) = v.reals[10];
      m.flange_scallop_dis(g, c, s, u) = v.reals[11];
      m.flange_gusset_b2(g, c, s, u) = v.reals[12];
    });
  }
}

void zoz_read_cbd_f_bolt_splice(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                                std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(cbd_block_spec("[CBD_F_BOLT_S", "[cbd_f_bolt_s",
                                    " Unknown input in 554 [CBD_F_BOLT_SPLICE]  横桁(対傾構)フランジ連結ボルト設定"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  const std::string& full_holes = "全孔引き"_sj;
  while (reader.next()) {
    const CbdRowLead lead =
        cbd_row_lead(reader, a.cbd_auto_switch_area.auto_f_bolt_splice, keep_rows_flag != 0, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    CbdRowValues v;
    const std::size_t items = read_layouts(reader.line(), cbd_f_bolt_splice_fields,
                                           std::array<std::size_t, 2>{12, 10}, CbdRowValues{}, v);
    FlangeRange r;
    const CbdRangeResult res = items == 0 ? CbdRangeResult::refused : flange_range(v, r);
    if (res == CbdRangeResult::no_bay) continue;
    const std::array<long, 4> corner{r.cells.bay_last, r.cells.c2, 2, 2};
    if (res == CbdRangeResult::refused || !m.cross_member_kind.in_bounds({r.cells.bay_last, r.cells.c2}) ||
        !cells_fit(corner, m.flange_bolt_name, m.flange_bolt_pattern, m.flange_bolt_count, m.flange_bolt_lines,
                   m.connection_bolt_lines, m.connection_bolt_columns)) {
      reader.report_unknown(error_count);
      continue;
    }
    const std::string& pattern = v.texts[7];
    const std::int32_t n = v.integers[8];
    // The staggered rule may raise the lines to 2; the raised value is the one stored.
    std::int32_t rounded = n, lines = v.integers[9], rows = 0;
    if (n != 0 && lines != 0) bolt_staggered_row_counts(pattern, rounded, lines, rows);
    bool no_lines = false;
    for_cells(r, [&](std::int32_t g, std::int32_t c, std::int32_t s, std::int32_t u) {
      m.flange_bolt_name(g, c, s, u) = v.texts[6];
      m.flange_bolt_pattern(g, c, s, u) = pattern;
      bool staggered_chord = m.cross_member_kind(g, c) <= 3;
      if (!staggered_chord && m.sway_member_shape.in_bounds({g, c, u})) {
        const std::string_view chord = m.sway_member_shape(g, c, u).trimmed();
        staggered_chord = begins_with(chord, "CT") || chord == "PLCT";
      }
      if (staggered_chord) {
        m.flange_bolt_count(g, c, s, u) = rounded;
      } else {
        // Angle and channel chords take straight rows only: full rows of the lines.
        if (lines > 0) {
          m.flange_bolt_count(g, c, s, u) = (n / lines + (n % lines > 0 ? 1 : 0)) * lines;
        } else {
          // No lines to fill: the count is kept as given and the row is named below.
          m.flange_bolt_count(g, c, s, u) = n;
          no_lines = no_lines || n != 0;
        }
        m.flange_bolt_pattern(g, c, s, u) = full_holes;
      }
      m.flange_bolt_lines(g, c, s, u) = lines;
      if (items == 12) {
        m.connection_bolt_lines(g, c, s, u) = v.integers[10];
        m.connection_bolt_columns(g, c, s, u) = v.integers[11];
      }
    });
    if (no_lines) reader.report_unknown(error_count);
  }
}

}  // namespace kavo::section
