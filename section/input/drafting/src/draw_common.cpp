// [DRAW_COMMON] 401: common drafting conditions, and the dispatcher of the drafting blocks.
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/drafting_blocks.hpp"

namespace kavo::section {

void zoz_read_draw_blocks(std::int32_t& errors, std::int32_t& warnings) {
  zoz_read_draw_common(errors, warnings);
  zoz_read_draw_stud(errors, warnings);
  zoz_read_draw_water_drip(errors, warnings);
  zoz_read_draw_sole_pl(errors, warnings);
  zoz_read_draw_support_rib(errors, warnings);
  zoz_read_2bd_rib(errors, warnings);
  zoz_read_draw_support_jack(errors, warnings);
  zoz_read_draw_man_hole(errors, warnings);
  zoz_read_draw_hand_hole(errors, warnings);
  zoz_read_draw_line_noused(errors, warnings);
  zoz_read_draw_expansion(errors, warnings);
  zoz_read_draw_end_web_cut(errors, warnings);
}

namespace {

void reset_draw_common(DrawCommonArea& d) {
  // Hanger dimensions beyond those of the default types keep what they hold.
  auto common = d.hanger_common;
  auto outside = d.hanger_outside;
  d = DrawCommonArea{};
  d.hanger_common = common;
  d.hanger_outside = outside;
  const double c[] = {100, 9, 120, 100, 20, 60, 50};
  for (int i = 0; i < 7; ++i) d.hanger_common[i + 1] = c[i];
  d.hanger_common[38] = 1.0;
  d.hanger_common[39] = 1.0;
  d.hanger_common[40] = 2;
  const double o[] = {90, 9, 300, 35, 20, 24.5, 50, 90, 75, 75, 30, 65};
  for (int i = 0; i < 12; ++i) d.hanger_outside[i + 1] = o[i];
  d.hanger_outside[38] = 1.0;
  d.hanger_outside[39] = 1.0;
  d.hanger_outside[40] = 3;
}

bool is_word(std::string_view w, std::string_view upper, std::string_view lower) {
  std::string_view t = trim_right(w);
  return t == upper || t == lower;
}

// Old form: four integers and up to two words; new form: upper word, lower word, type word
// and the dimensions of the type.
bool read_hanger(const std::string& line, std::array<double, 41>& rec) {
  std::string key, desc, w1, w2;
  std::int32_t v[4] = {0, 0, 0, 0};
  int words = -1;
  if (list_read(line, key, desc, v[0], v[1], v[2], v[3], w1, w2) == IoStatus::ok)
    words = 2;
  else if (list_read(line, key, desc, v[0], v[1], v[2], v[3], w1) == IoStatus::ok)
    words = 1;
  else if (list_read(line, key, desc, v[0], v[1], v[2], v[3]) == IoStatus::ok)
    words = 0;
  if (words >= 0) {
    for (int i = 0; i < 4; ++i) rec[i + 1] = v[i];
    bool un = false, ln = false;
    for (int i = 0; i < words; ++i) {
      const std::string& w = i == 0 ? w1 : w2;
      un = un || is_word(w, "UN", "un");
      ln = ln || is_word(w, "LN", "ln");
    }
    rec[38] = un ? 0.0 : 1.0;
    rec[39] = ln ? 0.0 : 1.0;
    return true;
  }
  std::string up, low, type;
  if (list_read(line, key, desc, up, low, type) != IoStatus::ok) return false;
  std::array<double, 41> work = rec;
  if (is_word(up, "UN", "un") || is_word(low, "UN", "un")) work[38] = -1.0;
  if (is_word(up, "LN", "ln") || is_word(low, "LN", "ln")) work[39] = -1.0;
  int count = 0;
  std::string_view t = trim_right(type);
  if (t == "A1") {
    work[40] = 1;
    count = 6;
  } else if (t == "A2") {
    work[40] = 2;
    count = 7;
  } else if (t == "B") {
    work[40] = 3;
    count = 12;
  }
  if (count > 0) {
    ListReader r(line);
    r.read(key).read(desc).read(up).read(low).read(type);
    for (int i = 1; i <= count && r.ok(); ++i) {
      double x = 0;
      r.read(x);
      if (r.ok()) work[i] = x;
    }
  }
  rec = work;
  return true;
}

// Scallop values "35R", "15C", "16", "なし": (R1, T, R2) with the sign of the first value.
bool read_scallop(const std::string& line, ScallopTriple* triple, std::array<std::int32_t, 2>* pair) {
  std::string key, desc, a, b, c;
  int n = 0;
  if (list_read(line, key, desc, a, b, c) == IoStatus::ok)
    n = 3;
  else if (list_read(line, key, desc, a, b) == IoStatus::ok)
    n = 2;
  else if (list_read(line, key, desc, a) == IoStatus::ok)
    n = 1;
  else
    return false;
  std::string_view first = trim_right(a);
  if (first == "なし"_sj || begins_with(first, "無"_sj)) {
    if (triple) *triple = {0, 0, 0};
    if (pair) *pair = {0, 0};
    return true;
  }
  int sign = 1;
  std::string r1 = std::string(first);
  if (r1.size() > 1 && r1.back() == 'R') {
    r1.pop_back();
  } else if (r1.size() > 1 && r1.back() == 'C') {
    r1.pop_back();
    sign = -1;
  }
  std::string last = n >= 2 ? std::string(trim_right(n == 3 ? c : b)) : std::string();
  if (last.size() > 1 && (last.back() == 'R' || last.back() == 'C')) last.pop_back();
  std::int32_t v1 = 0, v2 = 0, t = 0;
  if (list_read(r1, v1) != IoStatus::ok) return false;
  bool r2_given = n >= 2;
  if (r2_given && list_read(last, v2) != IoStatus::ok) return false;
  bool t_given = n == 3;
  if (t_given && list_read(b, t) != IoStatus::ok) return false;
  if (!r2_given) v2 = v1;
  if (v2 < v1) v2 = v1;
  if (triple) {
    if (v1 >= 0) triple->r1 = v1 * sign;
    if (t_given && t >= 0) triple->t = t;
    if (v2 >= 0) triple->r2 = v2 * sign;
  }
  if (pair) {
    if (v1 >= 0) (*pair)[0] = v1 * sign;
    if (v2 >= 0) (*pair)[1] = v2 * sign;
  }
  return true;
}

bool lower_equal_prefix(std::string_view line, std::string_view upper) {
  std::string lower = ascii_lower(upper);
  return begins_with(line, upper) || begins_with(line, lower);
}

}  // namespace

void zoz_read_draw_common(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SectionAreas& a = areas();
  DrawCommonArea& d = a.draw_common_area;
  reset_draw_common(d);
  const BlockSpec reader_spec{{"[DRAW_COMM", "[draw_comm"}, true, 300,
                       {{{" ", false}}, {" Unknown input it [DRAW_COMMON] ", true}, {}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, a.work_file_unit_area.check_listing_unit);
  if (!block.find()) return;
  while (block.next()) {
    const std::string& line = block.line();
    std::string key, desc;
    bool ok = false;
    if (lower_equal_prefix(line, "H_STIFF_T")) {
      std::string type;
      auto& o = d.h_stiff_offsets;
      if (block.read(key, desc, type, o[0], o[1], o[2], o[3]) == IoStatus::ok) {
        ok = true;
      } else if (block.read(key, desc, type, o[0], o[1], o[2]) == IoStatus::ok) {
        o[3] = o[2];
        ok = true;
      }
      if (ok) d.h_stiff_offset_type = begins_with(type, "芯"_sj) ? 1 : 0;
    } else if (lower_equal_prefix(line, "R_V_STIFF")) {
      auto& s = d.standard_scallop;
      ok = block.read(key, desc, s[0], s[1], s[2]) == IoStatus::ok;
    } else if (lower_equal_prefix(line, "CUT_45")) {
      auto& c = d.v_stiff_corner_cut;
      ok = block.read(key, desc, c[0], c[1], c[2], c[3]) == IoStatus::ok;
    } else if (lower_equal_prefix(line, "HANGER_CO")) {
      ok = read_hanger(line, d.hanger_common);
    } else if (lower_equal_prefix(line, "HANGER_OU")) {
      ok = read_hanger(line, d.hanger_outside);
    } else if (lower_equal_prefix(line, "HANGER_MI")) {
      auto& h = d.middle_hanger_heights;
      if (block.read(key, desc, h[0], h[1], h[2], h[3]) == IoStatus::ok) {
        ok = true;
      } else if (block.read(key, desc, h[0], h[1]) == IoStatus::ok) {
        h[2] = h[0];
        h[3] = h[1];
        ok = true;
      }
    } else if (lower_equal_prefix(line, "HANGER_SU") || lower_equal_prefix(line, "HANGER_PI")) {
      std::array<double, 4> v{0, 0, 0, 0};
      for (int n = 4; n >= 1 && !ok; --n) {
        ListReader r(line);
        r.read(key).read(desc);
        for (int i = 0; i < n; ++i) r.read(v[i]);
        if (r.ok()) {
          for (int i = n; i < 4; ++i) v[i] = 0;
          d.hanger_distances = v;
          ok = true;
        }
      }
    } else if (lower_equal_prefix(line, "H_STIFF_02B")) {
      std::string word;
      ok = block.read(key, desc, word) == IoStatus::ok;
      if (ok && begins_with(word, "腹"_sj)) d.h_stiff_reference = "腹板高"_sj;
    } else if (lower_equal_prefix(line, "NN_VS_35")) {
      ok = block.read(key, desc, d.vs_tension_flange_gap) == IoStatus::ok;
    } else if (lower_equal_prefix(line, "DIS_HS_TO_GUSSET_V")) {
      ok = block.read(key, desc, d.gusset_v_limit) == IoStatus::ok;
    } else if (lower_equal_prefix(line, "DIS_HS_TO_GUSSET_H")) {
      ok = block.read(key, desc, d.gusset_h_offset) == IoStatus::ok;
    } else if (lower_equal_prefix(line, "DIS_JACK_H_STIFF_O")) {
      ok = block.read(key, desc, d.jack_h_offset) == IoStatus::ok;
    } else if (lower_equal_prefix(line, "DIS_RIB_H_STIFF_O")) {
      ok = block.read(key, desc, d.rib_h_offset) == IoStatus::ok;
    } else if (lower_equal_prefix(line, "DIS_JACK_H_STIFF")) {
      ok = block.read(key, desc, d.jack_v_limit) == IoStatus::ok;
    } else if (lower_equal_prefix(line, "DIS_RIB_H_STIFF")) {
      ok = block.read(key, desc, d.rib_v_limit) == IoStatus::ok;
    } else if (lower_equal_prefix(line, "L_RIB_TYPE")) {
      std::string type;
      auto& o = d.l_rib_offsets;
      ok = block.read(key, desc, type, o[0], o[1], o[2]) == IoStatus::ok;
      if (ok) d.l_rib_offset_type = begins_with(type, "芯"_sj) ? 1 : 0;
    } else if (lower_equal_prefix(line, "T_VXK_WELD")) {
      auto& g = d.groove_thicknesses;
      ok = block.read(key, desc, g[0], g[1], g[2]) == IoStatus::ok;
    } else {
      std::string first;
      if (block.read(key, desc, first) == IoStatus::ok) {
        std::string_view k = trim_right(key);
        FixedText<10>* weld = k == "VS_LFLG_WELD_SUPPORT" ? &d.support_stiffener_weld
                              : k == "VS_RIB_LFLG_WELD"   ? &d.support_rib_weld
                              : k == "VS_JACK_LFLG_WELD"  ? &d.jack_weld
                                                          : nullptr;
        if (weld != nullptr) {
          if (begins_with(first, "す"_sj))
            *weld = "すみ肉    "_sj;
          else if (begins_with(first, "部"_sj))
            *weld = "部分溶込み"_sj;
          ok = true;
        } else {
          struct Scallop {
            std::string_view key;
            ScallopTriple* triple;
            std::array<std::int32_t, 2>* pair;
          };
          const Scallop table[] = {
              {"VS_R_CROSS", &d.vs_r_cross, nullptr},
              {"VS_R_UP", &d.vs_r_up, nullptr},
              {"VS_R_BOTTOM", &d.vs_r_bottom, nullptr},
              {"VS_R_UP_SUPPORT", &d.vs_r_up_support, nullptr},
              {"VS_R_BOTTOM_SUPPORT", &d.vs_r_bottom_support, nullptr},
              {"VS_R_RIB_SUPPORT", &d.vs_r_rib_support, nullptr},
              {"VS_R_JACK_SUPPORT", &d.vs_r_jack_support, nullptr},
              {"VS_R_FLG_I_CROSS", nullptr, &d.flg_i_cross},
              {"VS_R_FLG_B_CROSS", nullptr, &d.flg_b_cross},
              {"DIA_R_1_UP", &d.dia_up[0], nullptr},
              {"DIA_R_UP", &d.dia_up[0], nullptr},
              {"DIA_R_2_UP", &d.dia_up[1], nullptr},
              {"DIA_R_3_UP", &d.dia_up[2], nullptr},
              {"DIA_R_1_BOTTOM", &d.dia_bottom[0], nullptr},
              {"DIA_R_BOTTOM", &d.dia_bottom[0], nullptr},
              {"DIA_R_2_BOTTOM", &d.dia_bottom[1], nullptr},
              {"DIA_R_3_BOTTOM", &d.dia_bottom[2], nullptr},
              {"DIA_R_1_SUPPORT_UP", &d.dia_support_up[0], nullptr},
              {"DIA_R_UP_SUPPORT", &d.dia_support_up[0], nullptr},
              {"DIA_R_2_SUPPORT_UP", &d.dia_support_up[1], nullptr},
              {"DIA_R_3_SUPPORT_UP", &d.dia_support_up[2], nullptr},
              {"DIA_R_1_SUPPORT_BOTTOM", &d.dia_support_bottom[0], nullptr},
              {"DIA_R_BOTTOM_SUPPORT", &d.dia_support_bottom[0], nullptr},
              {"DIA_R_2_SUPPORT_BOTTOM", &d.dia_support_bottom[1], nullptr},
              {"DIA_R_3_SUPPORT_BOTTOM", &d.dia_support_bottom[2], nullptr},
              {"RIB_R_1_UP", &d.rib_up[0], nullptr},
              {"RIB_R_UP", &d.rib_up[0], nullptr},
              {"RIB_R_2_UP", &d.rib_up[1], nullptr},
              {"RIB_R_3_UP", &d.rib_up[2], nullptr},
              {"RIB_R_1_BOTTOM", &d.rib_bottom[0], nullptr},
              {"RIB_R_BOTTOM", &d.rib_bottom[0], nullptr},
              {"RIB_R_2_BOTTOM", &d.rib_bottom[1], nullptr},
              {"RIB_R_3_BOTTOM", &d.rib_bottom[2], nullptr},
          };
          for (const auto& s : table)
            if (k == s.key) {
              // Work on copies so that a refused row changes nothing.
              ScallopTriple t = s.triple ? *s.triple : ScallopTriple{};
              std::array<std::int32_t, 2> p = s.pair ? *s.pair : std::array<std::int32_t, 2>{};
              ok = read_scallop(line, s.triple ? &t : nullptr, s.pair ? &p : nullptr);
              if (ok && s.triple) *s.triple = t;
              if (ok && s.pair) *s.pair = p;
              break;
            }
        }
      }
    }
    if (!ok) block.report_unknown(errors);
  }
}

}  // namespace kavo::section
