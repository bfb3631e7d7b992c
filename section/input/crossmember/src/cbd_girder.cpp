// Main-girder data the cross members attach to: heights 511, sections 512 and the
// intermediate vertical stiffeners 513.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"

namespace kavo::section {

namespace {

// Splits the row; reports it when it holds fewer than two words. Returns false when the row
// is done with (reported).
bool yes_word(std::string_view word) { return !word.empty() && (word[0] == 'Y' || word[0] == 'y'); }

BlockSpec v_stiff_spec() {
  return cbd_block_spec("[CBD_GIRDER_V_S", "[cbd_girder_v_s",
                        " Unknown input in 513 [CBD_GIRDER_V_STIFF]  主桁垂直補剛材(一般部)"_sj);
}

double plan_length(const CrossMemberModelArea& m, std::int32_t g, std::int32_t j) {
  if (!m.cbd_girder_point_coord.in_bounds({g, j + 1, 2})) return 0.0;
  return std::hypot(m.cbd_girder_point_coord(g, j + 1, 1) - m.cbd_girder_point_coord(g, j, 1),
                    m.cbd_girder_point_coord(g, j + 1, 2) - m.cbd_girder_point_coord(g, j, 2));
}

}  // namespace

void zoz_read_cbd_girder_h(int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  CrossMemberControlArea& ctrl = a.cross_member_control_area;
  BlockReader reader(cbd_block_spec("[CBD_GIRDER_H", "[cbd_girder_h", " Unknown input in 511 [CBD_GIRDER_H] 主桁高の設定"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const CbdRowLead lead = cbd_row_lead(reader, a.cbd_auto_switch_area.auto_girder_h, false, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    std::string w1, w2, w3, w4;
    cbd_split_two_words(reader.line(), w1, w2);  // a data row holds both
    if (begins_with(w1, "上FLG"_sj)) {
      ctrl.upper_flange_in_girder_height = yes_word(w2) ? -1 : 0;
      continue;
    }
    if (begins_with(w1, "下FLG"_sj)) {
      ctrl.lower_flange_in_girder_height = yes_word(w2) ? -1 : 0;
      continue;
    }
    double height = 0;
    CbdRange r;
    if (reader.read(w1, w2, w3, w4, height) != IoStatus::ok || !cbd_find_range(w1, w2, w3, w4, r) ||
        !m.cbd_girder_height.in_bounds({r.g2, r.c2})) {
      reader.report_unknown(error_count);
      continue;
    }
    // Heights are written in mm or in m; no girder is 100 m high.
    const double height_m = height > 100.0 ? height / 1000.0 : height;
    for (std::int32_t g = r.g1; g <= r.g2; ++g)
      for (std::int32_t c = r.c1; c <= r.c2; ++c) m.cbd_girder_height(g, c) = height_m;
  }
}

void zoz_read_cbd_girder_section(int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(cbd_block_spec("[CBD_GIRDER_SEC", "[cbd_girder_sec",
                                    " Unknown input in 512 [CBD_GIRDER_SECTION]  主桁断面"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const CbdRowLead lead = cbd_row_lead(reader, a.cbd_auto_switch_area.auto_girder_section, false, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    std::string w1, w2, w3, w4;
    double v[15] = {};
    CbdRange r;
    ListReader plates(reader.line());
    plates(w1, w2, w3, w4);
    for (int k = 0; k < 5; ++k) plates.read(v[k]);
    if (!plates.ok() || !cbd_find_range(w1, w2, w3, w4, r) || !m.cbd_girder_plate.in_bounds({r.g2, r.c2, 5})) {
      reader.report_unknown(error_count);
      continue;
    }
    bool box_read = false, failed = false;
    for (std::int32_t c = r.c1; c <= r.c2 && !failed; ++c) {
      for (std::int32_t g = r.g1; g <= r.g2; ++g) {
        if (!cbd_is_box_girder(g)) {
          for (int k = 1; k <= 5; ++k) m.cbd_girder_plate(g, c, k) = v[k - 1] / 1000.0;
          continue;
        }
        for (int k = 1; k <= 4; ++k) m.cbd_girder_plate(g, c, k) = v[k - 1] / 1000.0;
        if (!box_read) {
          ListReader box(reader.line());
          box(w1, w2, w3, w4);
          for (int k = 0; k < 15; ++k) box.read(v[k]);
          box_read = box.ok() && m.cbd_box_flange_offset.in_bounds({r.g2, r.c2, 4}) &&
                     m.cbd_box_upper_flange_width.in_bounds({r.g2, r.c2, 2}) &&
                     m.cbd_box_lower_flange_width.in_bounds({r.g2, r.c2, 2}) &&
                     m.cbd_box_web_height.in_bounds({r.g2, r.c2, 2}) && m.cbd_box_zl.in_bounds({r.g2, r.c2});
          if (!box_read) {
            reader.report_unknown(error_count);
            failed = true;
            break;
          }
        }
        for (int k = 1; k <= 4; ++k) m.cbd_box_flange_offset(g, c, k) = v[3 + k];
        for (int k = 1; k <= 2; ++k) {
          m.cbd_box_upper_flange_width(g, c, k) = v[7 + k];
          m.cbd_box_lower_flange_width(g, c, k) = v[9 + k];
          m.cbd_box_web_height(g, c, k) = v[11 + k];
        }
        m.cbd_box_zl(g, c) = v[14];
      }
    }
  }
}

void zoz_scan_cbd_girder_v_stiff(int& data_unit) {
  CrossMemberModelArea& m = areas().cross_member_model_area;
  BlockReader reader(v_stiff_spec(), data_unit, 0);
  if (!reader.find()) return;
  while (reader.next()) {
    std::string w[5];
    double width = 0, thickness = 0;
    std::int32_t n = 0;
    if (reader.read(w[0], w[1], w[2], w[3], w[4], width, thickness, n) == IoStatus::ok)
      m.girder_v_stiff_max_count = std::max(m.girder_v_stiff_max_count, n);
  }
}

void zoz_read_cbd_girder_v_stiff(int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  const std::int32_t cross_lines = a.girder_grid_area.cross_line_count;
  const std::size_t max_n = static_cast<std::size_t>(std::max(m.girder_v_stiff_max_count, 0));
  // Work lists of the row being read, 1-based: spacings, widths and thicknesses 2..n.
  std::vector<double> spacing(max_n + 1, 0.0), width(max_n + 1, 0.0), thickness(max_n + 1, 0.0);
  BlockReader reader(v_stiff_spec(), data_unit, check_unit);
  if (!reader.find()) return;
  std::int32_t s1 = 0, s2 = 0, side_code = 0;
  while (reader.next()) {
    const CbdRowLead lead = cbd_row_lead(reader, a.cbd_auto_switch_area.auto_girder_v_stiff, false, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    std::string w[5], word;
    double w1 = 0, t1 = 0;
    std::int32_t n = 0;
    bool equal = false, pairs = false;
    ListReader first(reader.line());
    first(w[0], w[1], w[2], w[3], w[4], w1, t1, n, word);
    // A row's count beyond the work lists was not seen by the sizing pass: no room for it.
    const bool fits = n <= static_cast<std::int32_t>(max_n);
    if (first.ok() && begins_with(word, "等"_sj)) {
      equal = true;
      if (fits) {
        for (std::int32_t k = 2; k <= n; ++k) first(width[k], thickness[k]);
        pairs = first.ok();
      }
    } else if (fits) {
      ListReader row(reader.line());
      row(w[0], w[1], w[2], w[3], w[4], w1, t1, n);
      for (std::int32_t k = 1; k <= n; ++k) row.read(spacing[k]);
      if (!row.ok()) {
        reader.report_unknown(error_count);
        continue;
      }
      for (std::int32_t k = 2; k <= n; ++k) row(width[k], thickness[k]);
      pairs = row.ok();
    }
    CbdRange r;
    const bool names = (equal || fits) && cbd_find_range(w[0], w[1], w[2], w[3], r);
    cbd_side_from_word(w[4], s1, s2, side_code);
    // Panels run from cross line c1 up to c2 - 1; one cross line names the panel it starts.
    const std::int32_t last_panel = r.c1 == r.c2 ? r.c1 : r.c2 - 1;
    const std::int32_t slots = std::max(n, 1);
    const bool room = names && fits && last_panel < cross_lines && m.cbd_girder_v_stiff_count.in_bounds({r.g2, last_panel, 2}) &&
                      m.cbd_girder_v_stiff_width.in_bounds({r.g2, last_panel, slots, 2}) &&
                      m.cbd_girder_v_stiff_thickness.in_bounds({r.g2, last_panel, slots, 2}) &&
                      (n <= 0 || m.cbd_girder_v_stiff_spacing.in_bounds({r.g2, last_panel, n, 2}));
    if (!room || s1 == 0) {
      reader.report_unknown(error_count);
      continue;
    }
    for (std::int32_t g = r.g1; g <= r.g2; ++g) {
      const bool box = cbd_is_box_girder(g);
      const std::int32_t k1 = box ? s1 : 1, k2 = box ? s2 : 2;
      for (std::int32_t j = r.c1; j <= last_panel; ++j) {
        const double equal_spacing = equal && n > 0 ? plan_length(m, g, j) / (n + 1) : 0.0;
        for (std::int32_t k = k1; k <= k2; ++k) {
          m.cbd_girder_v_stiff_width(g, j, 1, k) = w1;
          m.cbd_girder_v_stiff_thickness(g, j, 1, k) = t1;
          m.cbd_girder_v_stiff_count(g, j, k) = n;
          for (std::int32_t p = 1; p <= n; ++p)
            m.cbd_girder_v_stiff_spacing(g, j, p, k) = equal ? equal_spacing : spacing[p] / 1000.0;
          if (!pairs) continue;
          for (std::int32_t p = 2; p <= n; ++p) {
            m.cbd_girder_v_stiff_width(g, j, p, k) = width[p];
            m.cbd_girder_v_stiff_thickness(g, j, p, k) = thickness[p];
          }
        }
      }
    }
  }
}

}  // namespace kavo::section
