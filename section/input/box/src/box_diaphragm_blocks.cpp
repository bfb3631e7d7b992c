// Box-girder diaphragm blocks 731 to 749 of the support-stiffener family.
#include "kavo/section/input/box_diaphragm_blocks.hpp"

#include <functional>
#include <string>

#include "comp_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/input/drafting_blocks.hpp"

namespace kavo::section {

using namespace comp;

namespace {

BoxDiaphragmInputArea& dia() { return areas().box_diaphragm_input_area; }

// Girder and cross-line ranges of a row's four names; false when a name is not in the grid.
struct Ranges {
  std::int32_t g1 = 0, g2 = 0, c1 = 0, c2 = 0;
};
bool ranges(const std::string (&n)[4], Ranges& r) {
  const auto& gr = areas().girder_grid_area;
  r.g1 = name_number(n[0], gr.main_girder_count, gr.main_girder_names);
  r.g2 = name_number(n[1], gr.main_girder_count, gr.main_girder_names);
  r.c1 = name_number(n[2], gr.cross_line_count, gr.cross_line_names);
  r.c2 = name_number(n[3], gr.cross_line_count, gr.cross_line_names);
  if (r.g1 == 0 || r.g2 == 0 || r.c1 == 0 || r.c2 == 0) return false;
  secblk::order(r.g1, r.g2);
  secblk::order(r.c1, r.c2);
  return true;
}

// support_point_table of the girder grid: positive where girder g has a support point on
// cross line c (support_number of the model).
bool support_point(std::int32_t g, std::int32_t c) {
  return secblk::get(areas().main_girder_model_area.support_number, 0, g, c) >= 1;
}

enum class Where { support, intermediate, any };

void each_pair(const Ranges& r, Where where, const std::function<void(std::int32_t, std::int32_t)>& f) {
  for (std::int32_t g = r.g1; g <= r.g2; ++g)
    for (std::int32_t c = r.c1; c <= r.c2; ++c) {
      if (where == Where::support && !support_point(g, c)) continue;
      if (where == Where::intermediate && support_point(g, c)) continue;
      f(g, c);
    }
}

// The frame shared by the ten readers: the block's 自動 row sets its switch; every other row
// goes to take_row, which answers whether the row was taken.
void read_block(int input_unit, int check_unit, std::string_view upper, std::string_view lower,
                const std::string& message, std::int32_t& switch_value, std::int32_t& error_count,
                const std::function<bool(const BlockReader&)>& take_row) {
  const std::string lower_form = ascii_lower(upper);
  BlockReader block(slab_block_spec(upper, lower.empty() ? std::string_view(lower_form) : lower, message), input_unit,
                    check_unit);
  if (!block.find()) return;
  while (block.next()) {
    if (begins_with(block.line(), "自動"_sj)) {
      std::string w1, w2;
      if (block.read(w1, w2) != IoStatus::ok) {
        block.report_unknown(error_count);
        continue;
      }
      switch_value = starts_letter(w2, 'N') ? 0 : 1;
      continue;
    }
    if (!take_row(block)) block.report_unknown(error_count);
  }
}

// Face word: 始 1, 終 2, 両 1 and 2.
bool face_range(std::string_view word, std::int32_t& first, std::int32_t& last) {
  if (begins_with(word, "始"_sj)) first = last = 1;
  else if (begins_with(word, "終"_sj)) first = last = 2;
  else if (begins_with(word, "両"_sj)) first = 1, last = 2;
  else return false;
  return true;
}

template <class T, std::size_t R, class... I>
void set(Array<T, R>& a, const T& v, I... i) {
  secblk::put(a, v, i...);
}

void decode_weld(const std::string& word, std::array<std::int32_t, 3>& state) {
  std::string w = word;
  zoz_parse_weld_word(w, state[0], state[1], state[2]);
}

}  // namespace

void box_dia_allocate_tables() {
  const auto& gr = areas().girder_grid_area;
  const long g = std::max(0, gr.main_girder_count), c = std::max(0, gr.cross_line_count);
  const long m = BoxDiaphragmInputArea::member_capacity;
  auto& d = dia();
  d.bearing_count.resize(g, c);
  d.dia_web_weld.resize(g, c, 3);
  d.vstiff_material.resize(g, c, 2);
  for (auto* t : {&d.vstiff_width, &d.vstiff_thickness, &d.vstiff_length, &d.vstiff_spacing}) t->resize(g, c, 2);
  d.vstiff_dia_weld.resize(g, c, 3, 2);
  d.vstiff_lflg_weld.resize(g, c, 3, 2);
  d.vstiff_rows.resize(g, c, 2);
  d.dia_plate_material.resize(g, c);
  d.dia_plate_thickness.resize(g, c, 3);
  d.dia_plate_thickness.fill(9.0);
  d.opening_kind.resize(g, c);
  d.opening_face.resize(g, c);
  for (auto* t : {&d.opening_x, &d.opening_y, &d.opening_height, &d.opening_width, &d.opening_rim_width,
                  &d.opening_rim_thickness, &d.opening_rim_gap, &d.opening_rim_width_h})
    t->resize(g, c);
  for (auto* t : {&d.jring_gap, &d.jring_width, &d.jring_thickness, &d.jring_left, &d.jring_right, &d.jring_width_r,
                  &d.jh_hold, &d.jh_web_width, &d.jh_open_width, &d.jh_thickness})
    t->resize(g, c, 2, 4);
  d.hmember_count.resize(g, c);
  d.vmember_count.resize(g, c);
  for (auto* t : {&d.hmember_face, &d.hmember_updown, &d.hmember_hold_type, &d.vmember_face, &d.vmember_side,
                  &d.vmember_hold_type})
    t->resize(g, c, m);
  for (auto* t : {&d.hmember_zl, &d.hmember_zr, &d.hmember_hl, &d.hmember_hr, &d.hmember_length, &d.hmember_width,
                  &d.hmember_thickness, &d.vmember_hu, &d.vmember_hl, &d.vmember_zu, &d.vmember_zl,
                  &d.vmember_length, &d.vmember_width, &d.vmember_thickness})
    t->resize(g, c, m);
}

void zoz_read_2bd_box_dia_support(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t&) {
  auto& d = dia();
  d.bearing_count.fill(0);
  read_block(input_unit, check_unit, "[2BD_BOX_DIA_SU", "",
             " Unknown input in [2BD_BOX_DIA_SUPPORT] 731.箱桁支点ダイヤ_支承数_断面"_sj, d.auto_calc_731, error_count,
             [&](const BlockReader& b) {
               std::string n[4], material, weld;
               std::int32_t bearings = 0;
               double t = 0.0;
               Ranges r;
               if (b.read(n[0], n[1], n[2], n[3], bearings, material, t, weld) != IoStatus::ok || !ranges(n, r))
                 return false;
               decode_weld(weld, d.weld_731_web);
               each_pair(r, Where::support, [&](std::int32_t g, std::int32_t c) {
                 set(d.bearing_count, bearings, g, c);
                 set(d.dia_plate_material, FixedText<20>(material), g, c);
                 set(d.dia_plate_thickness, t, g, c, 1);
                 for (int i = 0; i < 3; ++i) set(d.dia_web_weld, d.weld_731_web[i], g, c, i + 1);
               });
               return true;
             });
}

void zoz_read_2bd_box_dia_stiff(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t&) {
  auto& d = dia();
  read_block(input_unit, check_unit, "[2BD_BOX_DIA_ST", "",
             " Unknown input in [2BD_BOX_DIA_STIFF] 734.箱桁支点上ダイヤ垂直補剛材"_sj, d.auto_calc_734, error_count,
             [&](const BlockReader& b) {
               std::string n[4], side, material, dia_weld, lflg_weld;
               double width = 0, thickness = 0, length = 0, spacing = 0;
               std::int32_t rows = 1;
               if (b.read(n[0], n[1], n[2], n[3], side, material, width, thickness, dia_weld, lflg_weld, length, rows,
                          spacing) != IoStatus::ok) {
                 rows = 1;
                 spacing = 0.0;
                 if (b.read(n[0], n[1], n[2], n[3], side, material, width, thickness, dia_weld, lflg_weld, length) !=
                     IoStatus::ok)
                   return false;
               }
               Ranges r;
               if (!ranges(n, r)) return false;
               std::int32_t s1 = 0, s2 = 0;
               if (begins_with(side, "左"_sj)) s1 = s2 = 1;
               else if (begins_with(side, "右"_sj)) s1 = s2 = 2;
               else if (begins_with(side, "両"_sj)) s1 = 1, s2 = 2;
               else return false;
               decode_weld(dia_weld, d.weld_734_dia);
               decode_weld(lflg_weld, d.weld_734_lflg);
               each_pair(r, Where::support, [&](std::int32_t g, std::int32_t c) {
                 for (std::int32_t s = s1; s <= s2; ++s) {
                   // One bearing (or no 731 row): every side word fills the first slot.
                   const std::int32_t slot = secblk::get(d.bearing_count, 0, g, c) > 1 ? s : 1;
                   set(d.vstiff_material, FixedText<20>(material), g, c, slot);
                   set(d.vstiff_width, width, g, c, slot);
                   set(d.vstiff_thickness, thickness, g, c, slot);
                   for (int i = 0; i < 3; ++i) {
                     set(d.vstiff_dia_weld, d.weld_734_dia[i], g, c, i + 1, slot);
                     set(d.vstiff_lflg_weld, d.weld_734_lflg[i], g, c, i + 1, slot);
                   }
                   set(d.vstiff_length, length, g, c, slot);
                   set(d.vstiff_rows, rows, g, c, slot);
                   set(d.vstiff_spacing, spacing, g, c, slot);
                 }
               });
               return true;
             });
}

void zoz_read_2bd_box_man_hole(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t&) {
  auto& d = dia();
  read_block(input_unit, check_unit, "[2BD_BOX_MAN_HO", "",
             " Unknown input in [2BD_BOX_MAN_HOLE] 735.箱桁支点ダイヤ_マンホール"_sj, d.auto_calc_735, error_count,
             [&](const BlockReader& b) {
               std::string n[4], kind, face;
               double v[4] = {}, rim[4] = {};
               if (b.read(n[0], n[1], n[2], n[3], kind, v[0], v[1], v[2], v[3], face, rim[0], rim[1], rim[2], rim[3]) !=
                   IoStatus::ok) {
                 if (b.read(n[0], n[1], n[2], n[3], kind, v[0], v[1], v[2], v[3], face, rim[0], rim[1], rim[2]) !=
                     IoStatus::ok)
                   return false;
                 rim[3] = rim[0];
               }
               Ranges r;
               if (!ranges(n, r)) return false;
               each_pair(r, Where::support, [&](std::int32_t g, std::int32_t c) {
                 set(d.opening_kind, FixedText<6>(kind), g, c);
                 set(d.opening_x, v[0], g, c);
                 set(d.opening_y, v[1], g, c);
                 set(d.opening_height, v[2], g, c);
                 set(d.opening_width, v[3], g, c);
                 set(d.opening_face, FixedText<2>(face), g, c);
                 set(d.opening_rim_width, rim[0], g, c);
                 set(d.opening_rim_thickness, rim[1], g, c);
                 set(d.opening_rim_gap, rim[2], g, c);
                 set(d.opening_rim_width_h, rim[3], g, c);
               });
               return true;
             });
}

void zoz_read_2bd_dia_inter_section(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t&) {
  auto& d = dia();
  read_block(input_unit, check_unit, "[2BD_DIA_INTER_SECTION", "",
             " Unknown input in [2BD_DIA_INTER_SECTION] 741.箱桁中間ダイヤ_断面"_sj, d.auto_calc_741, error_count,
             [&](const BlockReader& b) {
               std::string n[4], material;
               double t[3] = {};
               if (b.read(n[0], n[1], n[2], n[3], material, t[0], t[1], t[2]) != IoStatus::ok) {
                 if (b.read(n[0], n[1], n[2], n[3], material, t[0]) != IoStatus::ok) return false;
                 t[1] = t[2] = t[0];
               }
               Ranges r;
               if (!ranges(n, r)) return false;
               each_pair(r, Where::intermediate, [&](std::int32_t g, std::int32_t c) {
                 set(d.dia_plate_material, FixedText<20>(material), g, c);
                 for (int i = 0; i < 3; ++i) set(d.dia_plate_thickness, t[i], g, c, i + 1);
               });
               return true;
             });
}

void zoz_read_2bd_dia_inter_opening(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t&) {
  auto& d = dia();
  read_block(input_unit, check_unit, "[2BD_DIA_INTER_OPE", "",
             " Unknown input in [2BD_DIA_INTER_OPENING] 744.箱桁中間ダイヤ_開口部"_sj, d.auto_calc_744, error_count,
             [&](const BlockReader& b) {
               std::string n[4], kind;
               double v[5] = {};
               if (b.read(n[0], n[1], n[2], n[3], kind, v[0], v[1], v[2], v[3], v[4]) != IoStatus::ok) {
                 v[4] = 0.0;
                 if (b.read(n[0], n[1], n[2], n[3], kind, v[0], v[1], v[2], v[3]) != IoStatus::ok) return false;
               }
               Ranges r;
               if (!ranges(n, r)) return false;
               each_pair(r, Where::intermediate, [&](std::int32_t g, std::int32_t c) {
                 set(d.opening_kind, FixedText<6>(kind), g, c);
                 set(d.opening_x, v[0], g, c);
                 set(d.opening_y, v[1], g, c);
                 set(d.opening_height, v[2], g, c);
                 set(d.opening_width, v[3], g, c);
                 set(d.opening_rim_width, v[4], g, c);
               });
               return true;
             });
}

void zoz_read_2bd_dia_inter_plate_j(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t&) {
  auto& d = dia();
  d.jring_gap.fill(-1.0);
  read_block(
      input_unit, check_unit, "[2BD_DIA_INTER_PLATE_J]", "",
      " Unknown input in [2BD_DIA_INTER_PLATE_J] 745.箱桁中間ダイヤ_補強板(充腹板開口周)単位mm"_sj, d.auto_calc_745,
      error_count, [&](const BlockReader& b) {
        std::string n[4], face, position;
        double v[6] = {};  // gap, width, thickness, left, right, width R
        if (b.read(n[0], n[1], n[2], n[3], face, position, v[0], v[1], v[2], v[3], v[4], v[5]) != IoStatus::ok) {
          if (b.read(n[0], n[1], n[2], n[3], face, position, v[0], v[1], v[2], v[3], v[4]) == IoStatus::ok) {
            v[5] = v[1];
          } else {
            if (b.read(n[0], n[1], n[2], n[3], face, position, v[0], v[1], v[2]) != IoStatus::ok) return false;
            v[3] = v[4] = v[5] = 0.0;
          }
        }
        Ranges r;
        std::int32_t f1 = 0, f2 = 0, p1 = 0, p2 = 0;
        if (!ranges(n, r) || !face_range(face, f1, f2)) return false;
        if (begins_with(position, "水平上"_sj)) p1 = p2 = 1;
        else if (begins_with(position, "水平下"_sj)) p1 = p2 = 2;
        else if (begins_with(position, "垂直左"_sj)) p1 = p2 = 3;
        else if (begins_with(position, "垂直右"_sj)) p1 = p2 = 4;
        else if (begins_with(position, "水平"_sj)) p1 = 1, p2 = 2;
        else if (begins_with(position, "垂直"_sj)) p1 = 3, p2 = 4;
        else return false;
        Array4<double>* tables[6] = {&d.jring_gap,  &d.jring_width, &d.jring_thickness,
                                     &d.jring_left, &d.jring_right, &d.jring_width_r};
        each_pair(r, Where::intermediate, [&](std::int32_t g, std::int32_t c) {
          for (std::int32_t f = f1; f <= f2; ++f)
            for (std::int32_t p = p1; p <= p2; ++p)
              for (int i = 0; i < 6; ++i) set(*tables[i], v[i], g, c, f, p);
        });
        return true;
      });
}

void zoz_read_2bd_dia_inter_plate_jh(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t&) {
  auto& d = dia();
  d.jh_hold.fill(-1.0);
  read_block(input_unit, check_unit, "[2BD_DIA_INTER_PLATE_JH", "",
             " Unknown input in [2BD_DIA_INTER_PLATE_JH] 746.箱桁中間ダイヤ_補強板(水平材付補強)"_sj, d.auto_calc_746,
             error_count, [&](const BlockReader& b) {
               std::string n[4], face, position;
               double v[4] = {};  // hold, web-side width, opening-side width, thickness
               if (b.read(n[0], n[1], n[2], n[3], face, position, v[0], v[1], v[2], v[3]) != IoStatus::ok) return false;
               Ranges r;
               std::int32_t f1 = 0, f2 = 0, p1 = 0, p2 = 0;
               if (!ranges(n, r) || !face_range(face, f1, f2)) return false;
               if (begins_with(position, "ULR")) p1 = 1, p2 = 2;
               else if (begins_with(position, "LLR")) p1 = 3, p2 = 4;
               else if (begins_with(position, "UL")) p1 = p2 = 1;
               else if (begins_with(position, "UR")) p1 = p2 = 2;
               else if (begins_with(position, "LL")) p1 = p2 = 3;
               else if (begins_with(position, "LR")) p1 = p2 = 4;
               else return false;
               Array4<double>* tables[4] = {&d.jh_hold, &d.jh_web_width, &d.jh_open_width, &d.jh_thickness};
               each_pair(r, Where::intermediate, [&](std::int32_t g, std::int32_t c) {
                 for (std::int32_t f = f1; f <= f2; ++f)
                   for (std::int32_t p = p1; p <= p2; ++p)
                     for (int i = 0; i < 4; ++i) set(*tables[i], v[i], g, c, f, p);
               });
               return true;
             });
}

void zoz_read_2bd_dia_inter_plate_r(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t&) {
  auto& d = dia();
  read_block(input_unit, check_unit, "[2BD_DIA_INTER_PLATE_R]", "",
             " Unknown input in [2BD_DIA_INTER_PLATE_R] 747.箱桁中間ダイヤ_補強板(ラーメン開口周)"_sj, d.auto_calc_747,
             error_count, [&](const BlockReader& b) {
               std::string n[4];
               double v[8] = {};  // HU width, thickness, HL width, thickness, VL ..., VR ...
               if (b.read(n[0], n[1], n[2], n[3], v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]) != IoStatus::ok) {
                 if (b.read(n[0], n[1], n[2], n[3], v[0], v[1], v[2], v[3]) != IoStatus::ok) return false;
                 for (int i = 0; i < 4; ++i) v[4 + i] = v[i];
               }
               Ranges r;
               if (!ranges(n, r)) return false;
               each_pair(r, Where::intermediate, [&](std::int32_t g, std::int32_t c) {
                 for (int i = 0; i < 8; ++i) set(d.jh_hold, v[i], g, c, i / 4 + 1, i % 4 + 1);
               });
               return true;
             });
}

namespace {

struct MemberTables {
  Array2<std::int32_t>* count;
  Array3<FixedText<6>>* texts[3];
  Array3<double>* values[7];
};

void read_members(int input_unit, int check_unit, std::int32_t& error_count, std::string_view keyword,
                  const std::string& message, const std::string& marker, std::int32_t& switch_value,
                  const MemberTables& t) {
  t.count->fill(0);
  read_block(input_unit, check_unit, keyword, "", message, switch_value, error_count, [&](const BlockReader& b) {
    std::string n[4], w[5];
    double v[7] = {};
    if (b.read(n[0], n[1], n[2], n[3], w[0], w[1], w[2], w[3], w[4], v[2], v[3], v[4], v[5], v[6]) != IoStatus::ok)
      return false;
    for (int i = 0; i < 2; ++i) {
      if (trim_right(w[3 + i]) == marker) v[i] = -2.0;
      else if (list_read(w[3 + i], v[i]) != IoStatus::ok) return false;
    }
    Ranges r;
    if (!ranges(n, r)) return false;
    // Ten members per girder and cross line: a row that would give a pair an eleventh is
    // refused whole, so that no member is silently lost.
    bool room = true;
    each_pair(r, Where::any, [&](std::int32_t g, std::int32_t c) {
      room = room && secblk::get(*t.count, BoxDiaphragmInputArea::member_capacity, g, c) <
                         BoxDiaphragmInputArea::member_capacity;
    });
    if (!room) return false;
    each_pair(r, Where::any, [&](std::int32_t g, std::int32_t c) {
      const std::int32_t m = ++(*t.count)(g, c);
      for (int i = 0; i < 3; ++i) set(*t.texts[i], FixedText<6>(w[i]), g, c, m);
      for (int i = 0; i < 7; ++i) set(*t.values[i], v[i], g, c, m);
    });
    return true;
  });
}

}  // namespace

void zoz_read_2bd_dia_plate_h(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t&) {
  auto& d = dia();
  read_members(input_unit, check_unit, error_count, "[2BD_DIA_PLATE_H]",
               " Unknown input in [2BD_DIA_PLATE_H] 748.箱桁ダイヤ補強板(その他水平材)"_sj, "水平"_sj, d.auto_calc_748,
               {&d.hmember_count,
                {&d.hmember_face, &d.hmember_updown, &d.hmember_hold_type},
                {&d.hmember_zl, &d.hmember_zr, &d.hmember_hl, &d.hmember_hr, &d.hmember_length, &d.hmember_width,
                 &d.hmember_thickness}});
}

void zoz_read_2bd_dia_plate_v(int input_unit, int check_unit, std::int32_t& error_count, std::int32_t&) {
  auto& d = dia();
  read_members(input_unit, check_unit, error_count, "[2BD_DIA_PLATE_V]",
               " Unknown input in [2BD_DIA_PLATE_V] 749.箱桁その他垂直材"_sj, "鉛直"_sj, d.auto_calc_749,
               {&d.vmember_count,
                {&d.vmember_face, &d.vmember_side, &d.vmember_hold_type},
                {&d.vmember_hu, &d.vmember_hl, &d.vmember_zu, &d.vmember_zl, &d.vmember_length, &d.vmember_width,
                 &d.vmember_thickness}});
}

}  // namespace kavo::section
