// Member kinds [CBD_TYPE] 523 and cross-beam sections [CBD_CROSS_SECTION] 533, with the member
// range rule shared by the cross-beam row blocks.
#include <string>
#include <utility>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"

namespace kavo::section {

bool cbd_member_range(std::string_view cross_from, std::string_view cross_to, std::string_view girder_from,
                      std::string_view girder_to, CbdMemberRange& range, bool& no_bay) {
  no_bay = false;
  range = CbdMemberRange{};
  range.c1 = cbd_find_cross_line(cross_from);
  range.c2 = cbd_find_cross_line(cross_to);
  std::int32_t g1 = cbd_find_girder(girder_from), g2 = cbd_find_girder(girder_to);
  if (range.c1 > range.c2) std::swap(range.c1, range.c2);
  if (g1 > g2) std::swap(g1, g2);
  if (range.c1 == 0 || g1 == 0) return false;
  range.bay_first = g1;
  range.bay_last = g1 < g2 ? g2 - 1 : g1;
  // Both names the last girder: there is no bay beyond it.
  no_bay = g1 == g2 && g1 == areas().girder_grid_area.main_girder_count;
  return true;
}

namespace {

std::int32_t member_kind_code(std::string_view word) {
  const std::string* words[] = {&"荷重分配横桁"_sj, &"中間支点横桁"_sj, &"端横桁"_sj,
                                &"中間対傾構"_sj,   &"中間支点対傾構"_sj, &"端対傾構"_sj};
  for (std::int32_t k = 0; k < 6; ++k)
    if (begins_with(word, *words[k])) return k + 1;
  return 0;
}

struct SectionRow {
  std::string names[4];
  double values[5] = {};  // UFLG width, UFLG thickness, LFLG width, LFLG thickness, web thickness
  std::string texts[4];   // UFLG, LFLG and web material, rolled H-shape
};

// Longest layout first: four texts, then three, two, one.
bool read_section_row(std::string_view line, SectionRow& row) {
  for (int texts = 4; texts >= 1; --texts) {
    SectionRow r;
    ListReader in(line);
    for (auto& n : r.names) in.read(n);
    for (double& v : r.values) in.read(v);
    for (int t = 0; t < texts; ++t) in.read(r.texts[t]);
    if (!in.ok()) continue;
    if (texts < 4) r.texts[3].clear();
    if (texts < 2) r.texts[1] = r.texts[0];
    if (texts < 3) r.texts[2] = r.texts[0];
    row = std::move(r);
    return true;
  }
  return false;
}

}  // namespace

void zoz_read_cbd_type(int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  Array2<std::int32_t>& kind = a.cross_member_model_area.cross_member_kind;
  BlockReader reader(cbd_block_spec("[CBD_TYPE", "[cbd_type", " Unknown input in 523 [CBD_TYPE] 横桁(対傾構)種別"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const CbdRowLead lead = cbd_row_lead(reader, a.cbd_auto_switch_area.auto_type, false, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    std::string w[5];
    CbdMemberRange r;
    bool no_bay = false;
    if (reader.read(w[0], w[1], w[2], w[3], w[4]) != IoStatus::ok ||
        !cbd_member_range(w[0], w[1], w[2], w[3], r, no_bay)) {
      reader.report_unknown(error_count);
      continue;
    }
    if (no_bay) continue;
    if (!kind.in_bounds({r.bay_last, r.c2})) {
      reader.report_unknown(error_count);
      continue;
    }
    const std::int32_t code = member_kind_code(w[4]);
    for (std::int32_t b = r.bay_first; b <= r.bay_last; ++b)
      for (std::int32_t c = r.c1; c <= r.c2; ++c) kind(b, c) = code;
  }
}

void zoz_read_cbd_cross_section(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                                std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(cbd_block_spec("[CBD_CROSS_S", "[cbd_cross_s",
                                    " Unknown input in 533 [CBD_CROSS_SECTION]  横桁断面,材質"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const CbdRowLead lead =
        cbd_row_lead(reader, a.cbd_auto_switch_area.auto_cross_section, keep_rows_flag != 0, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    SectionRow row;
    CbdMemberRange r;
    bool no_bay = false;
    if (!read_section_row(reader.line(), row) ||
        !cbd_member_range(row.names[0], row.names[1], row.names[2], row.names[3], r, no_bay)) {
      reader.report_unknown(error_count);
      continue;
    }
    if (no_bay) continue;
    const bool fits = m.cross_flange_width.in_bounds({r.bay_last, r.c2, 2}) &&
                      m.cross_flange_thickness.in_bounds({r.bay_last, r.c2, 2}) &&
                      m.cross_web_thickness.in_bounds({r.bay_last, r.c2}) &&
                      m.cross_flange_material.in_bounds({r.bay_last, r.c2, 2}) &&
                      m.cross_web_material.in_bounds({r.bay_last, r.c2}) &&
                      m.cross_rolled_shape.in_bounds({r.bay_last, r.c2});
    if (!fits) {
      reader.report_unknown(error_count);
      continue;
    }
    for (std::int32_t b = r.bay_first; b <= r.bay_last; ++b)
      for (std::int32_t c = r.c1; c <= r.c2; ++c) {
        m.cross_flange_width(b, c, 1) = row.values[0];
        m.cross_flange_thickness(b, c, 1) = row.values[1];
        m.cross_flange_width(b, c, 2) = row.values[2];
        m.cross_flange_thickness(b, c, 2) = row.values[3];
        m.cross_web_thickness(b, c) = row.values[4];
        m.cross_flange_material(b, c, 1) = row.texts[0];
        m.cross_flange_material(b, c, 2) = row.texts[1];
        m.cross_web_material(b, c) = row.texts[2];
        m.cross_rolled_shape(b, c) = row.texts[3];
      }
  }
}

}  // namespace kavo::section
