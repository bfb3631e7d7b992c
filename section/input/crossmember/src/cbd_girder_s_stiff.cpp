// Vertical stiffeners of the main girders at the panel points, [CBD_GIRDER_S_STIFF] 514.
#include <algorithm>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/fixed_text.hpp"
#include "kavo/listio.hpp"
#include "kavo/materials/grade_names.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"
#include "kavo/section/input/drafting_blocks.hpp"

namespace kavo::section {

namespace {

// The switch word of 514: N... gives -1 for NO-WELD and 0 otherwise; any other word gives
// 3 for YES314, 2 for RESET and 1 otherwise.
std::int32_t s_stiff_switch(std::string_view word) {
  const std::string_view head = word.substr(0, 4);
  if (cbd_switch_value(word) == 0) return (head == "NO-W" || head == "no-w") ? -1 : 0;
  if (head == "YES3" || head == "yes3") return 3;
  if (head == "RESE" || head == "rese") return 2;
  return 1;
}

struct SStiffRow {
  std::string names[5], material, web_weld, lflg_weld, fix_type;
  double width = 0, thickness = 0, row_spacing = 0, b1 = 0, b2 = 0, w = 0, d = 0;
  std::int32_t rows = 0;
  int form = 0;  // 1..5, 0 when the row does not read
};

// The longest of the five row forms that reads.
SStiffRow read_row(std::string_view line) {
  SStiffRow r;
  ListReader in(line);
  in(r.names[0], r.names[1], r.names[2], r.names[3], r.names[4], r.width, r.thickness, r.material);
  if (!in.ok()) return r;
  r.form = 1;
  if (in(r.web_weld, r.lflg_weld) != IoStatus::ok) return r;
  r.form = 2;
  if (in(r.rows, r.row_spacing) != IoStatus::ok) return r;
  r.form = 3;
  if (in(r.fix_type) != IoStatus::ok) return r;
  r.form = 4;
  if (in(r.b1, r.b2, r.w, r.d) != IoStatus::ok) return r;
  r.form = 5;
  return r;
}

}  // namespace

void zoz_read_cbd_girder_s_stiff(std::int32_t& steel_grade_mode, std::int32_t& keep_rows_flag, int& data_unit,
                                 int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  MainGirderModelArea& mg = a.main_girder_model_area;
  BlockReader reader(cbd_block_spec("[CBD_GIRDER_S_S", "[cbd_girder_s_s",
                                    " Unknown input in 514 [CBD_GIRDER_S_STIFF]  格点上主桁垂直補剛材"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  std::int32_t s1 = 0, s2 = 0, side_code = 0;
  while (reader.next()) {
    std::string w1, w2;
    if (!cbd_split_two_words(reader.line(), w1, w2)) {
      reader.report_unknown(error_count);
      continue;
    }
    if (cbd_is_switch_line(w1)) {
      std::int32_t& sw = a.cbd_auto_switch_area.auto_girder_s_stiff;
      sw = s_stiff_switch(w2);
      if (sw >= 1 && keep_rows_flag == 0) return;
      continue;
    }
    SStiffRow row = read_row(reader.line());
    if (row.form == 0) {
      reader.report_unknown(error_count);
      continue;
    }
    std::int32_t web[3] = {}, lflg[3] = {};
    if (row.form >= 2) {
      zoz_parse_weld_word(row.web_weld, web[0], web[1], web[2]);
      zoz_parse_weld_word(row.lflg_weld, lflg[0], lflg[1], lflg[2]);
    }
    FixedText<256> grade;
    materials::mat_normalize_grade_name(steel_grade_mode, row.material, 9.0, materials::text_out(grade));
    if (grade.trimmed() == "材質エラー"_sj) {
      chk_write(check_unit, "    材質エラー"_sj);
      reader.report_unknown(error_count);
      continue;
    }
    CbdRange r;
    const bool names = cbd_find_range(row.names[0], row.names[1], row.names[2], row.names[3], r);
    cbd_side_from_word(row.names[4], s1, s2, side_code);
    // Slot of each (girder, cross line, side): after the intermediate stiffeners of the panel
    // before the point; a slot the tables have no room for refuses the whole row.
    struct Place {
      std::int32_t g, j, s, p;
    };
    std::vector<Place> places;
    bool room = names && s1 > 0;
    for (std::int32_t j = r.c1; room && j <= r.c2; ++j)
      for (std::int32_t g = r.g1; room && g <= r.g2; ++g)
        for (std::int32_t s = s1; room && s <= s2; ++s) {
          std::int32_t p = 1;
          const bool first = m.cbd_girder_first_point.in_bounds({g}) && m.cbd_girder_first_point(g) == j;
          const std::int32_t count_side = cbd_is_box_girder(g) ? s : 1;
          if (!first && m.cbd_girder_v_stiff_count.in_bounds({g, j - 1, count_side}))
            p = std::max(m.cbd_girder_v_stiff_count(g, j - 1, count_side), 0) + 1;
          const std::int32_t fix_side = side_code == 3 ? s : side_code;
          room = m.cbd_girder_v_stiff_width.in_bounds({g, j, p, s}) && m.cbd_girder_v_stiff_thickness.in_bounds({g, j, p, s}) &&
                 m.cbd_girder_stiff_material.in_bounds({g, j, p, s}) &&
                 (row.form < 2 || (mg.girder_stiff_web_weld.in_bounds({g, j, p, s, 3}) &&
                                   mg.girder_stiff_lflg_weld.in_bounds({g, j, p, s, 3}))) &&
                 (row.form < 3 || (m.cbd_girder_s_stiff_rows.in_bounds({g, j, s}) &&
                                   m.cbd_girder_s_stiff_row_spacing.in_bounds({g, j, s}))) &&
                 (row.form < 4 || (fix_side >= 1 && m.cbd_girder_s_stiff_fix_type.in_bounds({g, j, fix_side}))) &&
                 (row.form < 5 || (m.cbd_girder_s_stiff_b1.in_bounds({g, j, s}) && m.cbd_girder_s_stiff_b2.in_bounds({g, j, s}) &&
                                   m.cbd_girder_s_stiff_w.in_bounds({g, j, s}) && m.cbd_girder_s_stiff_d.in_bounds({g, j, s})));
          places.push_back({g, j, s, p});
        }
    if (!room) {
      reader.report_unknown(error_count);
      continue;
    }
    const std::string_view material = std::string_view(row.material).substr(0, safe_cut_length(row.material, 20));
    for (const Place& at : places) {
      const auto [g, j, s, p] = at;
      m.cbd_girder_v_stiff_width(g, j, p, s) = row.width;
      m.cbd_girder_v_stiff_thickness(g, j, p, s) = row.thickness;
      m.cbd_girder_stiff_material(g, j, p, s) = material;
      if (row.form >= 2)
        for (int k = 1; k <= 3; ++k) {
          mg.girder_stiff_web_weld(g, j, p, s, k) = web[k - 1];
          mg.girder_stiff_lflg_weld(g, j, p, s, k) = lflg[k - 1];
        }
      if (row.form >= 3) {
        m.cbd_girder_s_stiff_rows(g, j, s) = row.rows;
        m.cbd_girder_s_stiff_row_spacing(g, j, s) = row.row_spacing;
      }
      if (row.form >= 4) m.cbd_girder_s_stiff_fix_type(g, j, side_code == 3 ? s : side_code) = row.fix_type;
      if (row.form >= 5) {
        m.cbd_girder_s_stiff_b1(g, j, s) = row.b1;
        m.cbd_girder_s_stiff_b2(g, j, s) = row.b2;
        m.cbd_girder_s_stiff_w(g, j, s) = row.w;
        m.cbd_girder_s_stiff_d(g, j, s) = row.d;
      }
    }
  }
}

}  // namespace kavo::section
