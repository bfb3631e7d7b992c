// Cross-beam horizontal stiffeners [CBD_CROSS_H_STIFF] 535.
#include <algorithm>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"

namespace kavo::section {

namespace {

struct HStiffRow {
  std::string names[4];
  std::int32_t upper = 0, lower = 0;
  std::string side;
  double width = 0, thickness = 0;
  std::string material;
  std::string words[4];
  int word_count = 0;
};

// Most position words first: four down to none.
bool read_h_row(std::string_view line, HStiffRow& row) {
  for (int n = 4; n >= 0; --n) {
    HStiffRow r;
    ListReader in(line);
    for (auto& name : r.names) in.read(name);
    in(r.upper, r.lower, r.side, r.width, r.thickness, r.material);
    for (int k = 0; k < n; ++k) in.read(r.words[k]);
    if (!in.ok()) continue;
    r.word_count = n;
    row = std::move(r);
    return true;
  }
  return false;
}

// Fills one column of the panel table from a word "v" or "v1_v2_..._vn" (the last value holds
// for the remaining panels); false when a number does not read.
bool place_word(std::string word, std::int32_t panels, std::vector<std::vector<double>>& p, int column) {
  std::int32_t j = 0;
  for (;;) {
    const std::string_view t = trim_right(word);
    const std::size_t cut = t.find('_');
    if (t.size() <= 1 || cut == std::string_view::npos || cut + 1 >= t.size()) break;
    double v = 0;
    if (list_read(t.substr(0, cut), v) != IoStatus::ok) return false;
    ++j;
    p[static_cast<std::size_t>(j)][static_cast<std::size_t>(column)] = v;
    word = std::string(t.substr(cut + 1));
    if (j >= panels) return true;  // every panel set; the rest is ignored
  }
  double v = 0;
  if (list_read(word, v) != IoStatus::ok) return false;
  for (std::int32_t k = j + 1; k <= panels; ++k) p[static_cast<std::size_t>(k)][static_cast<std::size_t>(column)] = v;
  return true;
}

}  // namespace

void zoz_read_cbd_cross_h_stiff(std::int32_t& keep_rows_flag, int& data_unit, int& check_unit,
                                std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(cbd_block_spec("[CBD_CROSS_H_S", "[cbd_cross_h_s",
                                    " Unknown input in 535 [CBD_CROSS_H_STIFF] 横桁水平補剛材"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  const std::int32_t panels = std::max(m.cross_v_stiff_max_count, 0) + 1;
  // Work table P(panel 1..panels, column 1..4); index 0 unused.
  std::vector<std::vector<double>> p(static_cast<std::size_t>(panels) + 1, std::vector<double>(5, -1.0));
  while (reader.next()) {
    const CbdRowLead lead =
        cbd_row_lead(reader, a.cbd_auto_switch_area.auto_cross_h_stiff, keep_rows_flag != 0, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    for (auto& panel : p) std::fill(panel.begin(), panel.end(), -1.0);
    HStiffRow row;
    if (!read_h_row(reader.line(), row)) {
      reader.report_unknown(error_count);
      continue;
    }
    std::string column_word[5];
    switch (row.word_count) {
      case 4:
        for (int k = 0; k < 4; ++k) column_word[k + 1] = row.words[k];
        break;
      case 3:
        column_word[1] = row.words[0];
        column_word[2] = row.words[1];
        column_word[(row.upper == 1 && row.lower == 2) ? 4 : 3] = row.words[2];
        break;
      case 2:
        column_word[1] = row.words[0];
        column_word[2] = row.words[1];
        break;
      case 1: column_word[(row.upper == 0 && row.lower == 1) ? 2 : 1] = row.words[0]; break;
      default: break;
    }
    // Standard positions as fractions of the height.
    for (std::int32_t k = 1; k <= panels; ++k) {
      auto& pk = p[static_cast<std::size_t>(k)];
      if (row.upper == 1) pk[1] = 0.2;
      if (row.upper == 2) pk[1] = 0.14, pk[3] = 0.36;
      if (row.lower == 1) pk[2] = 0.2;
      if (row.lower == 2) pk[2] = 0.14, pk[4] = 0.36;
    }
    bool readable = true;
    for (int col = 1; col <= 4 && readable; ++col)
      if (!trim_right(column_word[col]).empty()) readable = place_word(column_word[col], panels, p, col);
    if (!readable) continue;  // an unreadable position passes the line without a message
    CbdMemberRange r;
    bool no_bay = false;
    if (!cbd_member_range(row.names[0], row.names[1], row.names[2], row.names[3], r, no_bay)) {
      reader.report_unknown(error_count);
      continue;
    }
    if (no_bay) continue;
    const bool fits = m.cross_h_stiff_stages.in_bounds({r.bay_last, r.c2, 2}) &&
                      m.cross_h_stiff_side.in_bounds({r.bay_last, r.c2}) &&
                      m.cross_h_stiff_width.in_bounds({r.bay_last, r.c2}) &&
                      m.cross_h_stiff_thickness.in_bounds({r.bay_last, r.c2}) &&
                      m.cross_h_stiff_material.in_bounds({r.bay_last, r.c2}) &&
                      m.cross_v_stiff_count.in_bounds({r.bay_last, r.c2});
    if (!fits) {
      reader.report_unknown(error_count);
      continue;
    }
    const std::int32_t side = begins_with(row.side, "始"_sj) ? 1 : begins_with(row.side, "終"_sj) ? 0 : 2;
    for (std::int32_t c = r.c1; c <= r.c2; ++c)
      for (std::int32_t b = r.bay_first; b <= r.bay_last; ++b) {
        m.cross_h_stiff_stages(b, c, 1) = row.upper;
        m.cross_h_stiff_stages(b, c, 2) = row.lower;
        m.cross_h_stiff_side(b, c) = side;
        m.cross_h_stiff_width(b, c) = row.width;
        m.cross_h_stiff_thickness(b, c) = row.thickness;
        m.cross_h_stiff_material(b, c) = row.material;
        // Never beyond the work table or the model array.
        const std::int32_t n = std::min(m.cross_v_stiff_count(b, c) + 1, panels);
        for (std::int32_t k = 1; k <= n; ++k)
          for (int col = 1; col <= 4; ++col)
            if (m.cross_h_stiff_position.in_bounds({b, c, k, col}))
              m.cross_h_stiff_position(b, c, k, col) = p[static_cast<std::size_t>(k)][static_cast<std::size_t>(col)];
      }
  }
}

}  // namespace kavo::section
