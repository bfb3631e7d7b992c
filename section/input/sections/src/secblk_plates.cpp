// [SEC_WEB_T_MAT] 331 and [SEC_FLG_B_T_MAT] 332: web and flange plates of the girders'
// sections (thickness and width at the section start and end, steel grade, decision text).
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/input/ctrl_input_checks.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

using namespace secblk;

namespace {

// Section names of girder g as a name table.
NameTable section_table(std::int32_t g, std::int32_t& n) {
  const MainGirderModelArea& m = model();
  n = get(m.section_count, 0, g);
  n = std::min<std::int32_t>(n, static_cast<std::int32_t>(m.section_names.extent(2)));
  NameTable t;
  t.resize(std::max<std::int32_t>(n, 0));
  for (std::int32_t k = 1; k <= n; ++k) t(k) = m.section_names(g, k);
  return t;
}

// Looks the two section names of a row up among girder g's sections; false when either is missing.
bool section_range(std::int32_t g, const std::string& s1, const std::string& s2, std::string_view label,
                   std::int32_t& errors, int check_unit, std::int32_t& k1, std::int32_t& k2) {
  std::int32_t n = 0;
  const NameTable t = section_table(g, n);
  k1 = zoz_find_name_index(cut256(s1), errors, check_unit, n, t, label);
  k2 = zoz_find_name_index(cut256(s2), errors, check_unit, n, t, label);
  if (k1 < 1 || k2 < 1) return false;
  order(k1, k2);
  return true;
}

}  // namespace

void zoz_read_web_t_mat(std::int32_t& section_auto_mode, bool& skip_web_positions, int input_unit, int,
                        int check_unit, std::int32_t& errors, std::int32_t&, std::int32_t box_girder_code) {
  MainGirderModelArea& m = model();
  const GirderGridArea& gr = grid();
  BlockSpec reader_spec = block_spec("[SEC_WEB_T", "[sec_web_t", "  Unknown input it 331.[SEC_WEB_T_MAT]   WEB厚,材質 "_sj);
  BlockReader block(reader_spec, input_unit, check_unit);
  if (!block.find()) return;
  while (block.next()) {
    if (begins_with(block.line(), "自動"_sj)) {
      if (section_auto_mode > 0) return;
      continue;
    }
    std::array<std::string, 6> f;  // G1, G2, S1, S2, selector, material
    std::string position = "NO", decision = "手動"_sj;
    double twb = 0, twe = 0, distance = 0;
    const auto& row = block.line();
    bool read = false;
    {
      ListReader r(row);
      for (auto& x : f) r.read(x);
      r.read(twb).read(twe);
      if (r.ok()) {
        read = true;
        if (twe < 1e-6) twe = twb;
        std::string word;
        r.read(word);
        if (r.ok()) {
          position = word;
          r.read(distance);
          if (!r.ok()) distance = 0;
        }
      }
    }
    if (!read) {
      ListReader r(row);
      for (auto& x : f) r.read(x);
      r.read(twb);
      if (r.ok()) {
        read = true;
        twe = twb;
        std::string word;
        if (r.read(word).ok()) {
          decision = word;
          double e = 0;
          if (r.read(e).ok()) {
            twe = e;
            std::string pw;
            if (r.read(pw).ok()) {
              position = pw;
              if (!r.read(distance).ok()) distance = 0;
            }
          }
        }
      }
    }
    if (!read) {
      block.report_unknown(errors);
      continue;
    }
    std::int32_t result = 0;
    zoz_check_steel_grade(f[5], block.row(), check_unit, errors, result, "331.[SEC_WEB_T_MAT]");
    const std::string glabel = "331.[SEC_WEB_T_MAT]   WEB厚,材質:  主桁名入力エラー   "_sj;
    std::int32_t g1 = zoz_find_name_index(cut256(f[0]), errors, check_unit, gr.main_girder_count, gr.main_girder_names, glabel);
    std::int32_t g2 = zoz_find_name_index(cut256(f[1]), errors, check_unit, gr.main_girder_count, gr.main_girder_names, glabel);
    if (g1 < 1 || g2 < 1) {
      block.report_unknown(errors);
      continue;
    }
    order(g1, g2);
    const WebWord web = web_word(f[4]);
    if (web.side_word) {
      bool bad = false;
      for (std::int32_t g = g1; g <= g2 && !bad; ++g) bad = !is_box(g, box_girder_code);
      if (bad) {
        chk_write(check_unit, " ");
        chk_write(check_unit, "  箱桁ではない場合，I桁を入力してください"_sj);
        chk_write(check_unit, "  箱桁である場合，331.[SEC_BOX_WEB_NAME]にて主桁の左右腹板名を入力してください"_sj);
        block.report_unknown(errors);
        continue;
      }
    }
    const std::string slabel = "331.[SEC_WEB_T_MAT]   WEB厚,材質:   断面名入力エラー   "_sj;
    bool dropped = false;
    for (std::int32_t w = web.first; w <= web.last && !dropped; ++w) {
      for (std::int32_t g = g1; g <= g2; ++g) {
        std::int32_t k1 = 0, k2 = 0;
        if (!section_range(g, f[2], f[3], slabel, errors, check_unit, k1, k2)) {
          dropped = true;
          break;
        }
        if (!skip_web_positions && !begins_with(position, "NO")) {
          const std::string_view two = head(position, 2);
          const char* code = nullptr;
          if (two == "中"_sj || two == "CE" || two == "ce") code = "CENTER";
          if (two == "内"_sj || two == "IN" || two == "in") code = "IN";
          if (two == "外"_sj || two == "OU" || two == "ou") code = "OUT";
          if (code) put(m.web_position_code, FixedText<6>(code), g, w);
          put(m.web_position_distance, distance, g, w);
        }
        for (std::int32_t k = k1; k <= k2; ++k) {
          if (!inb(m.web_plate_thickness, g, k, w, 2)) continue;
          m.web_plate_thickness(g, k, w, 1) = twb / 1000.0;
          m.web_plate_thickness(g, k, w, 2) = twe / 1000.0;
          m.web_material(g, k) = std::string(head(f[5], 20));
          put(m.plate_decision_text, FixedText<256>(cut256(decision)), g, k, 2 + w);
        }
      }
    }
    if (dropped) block.report_unknown(errors);
  }
}

void zoz_read_flange_b_t_mat(std::int32_t& section_auto_mode, int input_unit, int, int check_unit,
                             std::int32_t& errors, std::int32_t&) {
  MainGirderModelArea& m = model();
  const GirderGridArea& gr = grid();
  BlockSpec reader_spec = block_spec("[SEC_FLG_B", "[sec_flg_b",
                              "  Unknown input it 332.[SEC_FLG_B_T_MAT] 上下フランジの幅，板厚，材質"_sj);
  BlockReader block(reader_spec, input_unit, check_unit);
  if (!block.find()) return;
  while (block.next()) {
    if (begins_with(block.line(), "自動"_sj)) {
      if (section_auto_mode > 0) return;
      continue;
    }
    std::array<std::string, 6> f;
    double bfb = 0, tfb = 0, bfe = 0, tfe = 0;
    std::string decision;
    const std::string& row = block.line();
    int layout = 0;
    const auto six = [&](ListReader& r) {
      for (auto& x : f) r.read(x);
    };
    for (int form = 1; form <= 6 && layout == 0; ++form) {
      ListReader r(row);
      six(r);
      bfb = tfb = bfe = tfe = 0;
      decision.clear();
      switch (form) {
        case 1: r.read(bfb).read(tfb).read(bfe).read(tfe).read(decision); break;
        case 2: r.read(bfb).read(tfb).read(bfe).read(tfe); break;
        case 3: r.read(bfb).read(tfb).read(decision).read(bfe).read(tfe); break;
        case 4: r.read(bfb).read(tfb).read(decision); break;
        case 5: r.read(bfb).read(tfb); break;
        default: break;
      }
      if (r.ok()) layout = form;
    }
    if (layout == 0) {
      block.report_unknown(errors);
      continue;
    }
    if (layout <= 3) {
      if (bfe < 1e-6) bfe = bfb;
      if (tfe < 1e-6) tfe = tfb;
    } else if (layout <= 5) {
      bfe = bfb;
      tfe = tfb;
    }
    if (trim(decision).empty()) decision = "手動"_sj;

    const std::string glabel = "332.[SEC_FLG_B_T_MAT]上下フランジの幅，板厚，材質:  主桁名入力エラー   "_sj;
    const std::int32_t g1 =
        zoz_find_name_index(cut256(f[0]), errors, check_unit, gr.main_girder_count, gr.main_girder_names, glabel);
    const std::int32_t g2 =
        zoz_find_name_index(cut256(f[1]), errors, check_unit, gr.main_girder_count, gr.main_girder_names, glabel);
    std::int32_t result = 0;
    zoz_check_steel_grade(f[5], block.row(), check_unit, errors, result, "332.[SEC_FLG_B_T_MAT]");
    if (g1 < 1 || g2 < 1) {
      block.report_unknown(errors);
      continue;
    }
    const char sel = f[4].empty() ? ' ' : f[4][0];
    const bool lower = sel == 'L' || sel == 'l', upper = sel == 'U' || sel == 'u';
    const std::string slabel = "332.[SEC_FLG_B_T_MAT]上下フランジの幅，板厚，材質:  断面名入力エラー   "_sj;
    bool dropped = false;
    for (std::int32_t g = g1; g <= g2 && !dropped; ++g) {
      std::int32_t k1 = 0, k2 = 0;
      if (!section_range(g, f[2], f[3], slabel, errors, check_unit, k1, k2)) {
        dropped = true;
        break;
      }
      for (std::int32_t k = k1; k <= k2; ++k) {
        if (!inb(m.upper_flange_width, g, k, 2)) continue;
        const auto fill = [&](Array3<double>& width, Array3<double>& thick, Array2<FixedText<20>>& grade,
                              std::int32_t plate) {
          width(g, k, 1) = bfb / 1000.0;
          width(g, k, 2) = bfe / 1000.0;
          thick(g, k, 1) = tfb / 1000.0;
          thick(g, k, 2) = tfe / 1000.0;
          grade(g, k) = std::string(head(f[5], 20));
          put(m.plate_decision_text, FixedText<256>(cut256(decision)), g, k, plate);
        };
        if (!upper) fill(m.lower_flange_width, m.lower_flange_thickness, m.lower_flange_material, 2);
        if (!lower) fill(m.upper_flange_width, m.upper_flange_thickness, m.upper_flange_material, 1);
      }
    }
    if (dropped) block.report_unknown(errors);
  }
}

}  // namespace kavo::section
