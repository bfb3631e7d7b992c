// [MBD_CONTROL] (material-list options) and [SEC_OPTION_SPLICE] 303 (bolted field-splice
// options), read over their defaults once per design run.
#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/ctrl_control_blocks.hpp"
#include "kavo/section/input/ctrl_input_checks.hpp"
#include "kavo/section/input/ctrl_option_rows.hpp"

namespace kavo::section {

namespace {

bool first_is(std::string_view value, char a, char b) { return !value.empty() && (value[0] == a || value[0] == b); }

// A word that reads list-directed as one number.
bool as_number(std::string_view word, double& x) { return list_read(word, x) == IoStatus::ok; }
bool as_integer(std::string_view word, std::int32_t& n) { return list_read(word, n) == IoStatus::ok; }

void set_material_list_defaults(MaterialListArea& m) {
  m.main_flg_gradient = m.main_flg_curvature = m.main_web_gradient = 1;
  m.cross_flg_slope = m.cross_web_slope = m.box_flg_slope = 1;
  m.box_l_rib_gradient = m.box_c_rib_slope = 1;
  m.main_joint_in_block = 0;
  m.stringer_flg_gradient = m.stringer_flg_curvature = m.stringer_web_gradient = 1;
  m.length_rounding_addend = m.width_rounding_addend = m.thickness_rounding_addend = 1.0000001 - 0.1;
  m.bolt_length_rounding_addend = 1.0000001 - 0.001;
}

void set_splice_defaults(SpliceConditionArea& s) {
  s.gap_box_word_flag = 0;
  s.gap_between_members_mm = s.gap_between_members_copy_mm = 0;
  s.splice_name_count = 0;
  s.splice_plate_setback_mm = {5, 5, 0, 0, 5, 5, 0, 0};
  s.yes_pure_area_times_11 = -1;
  s.tension_area_splice_plate = "半面積"_sj;
  s.compression_area_splice_plate = "半面積"_sj;
  s.type_tension_area_splice = "元断面積"_sj;
  s.type_flg_allowable_stress = "上限値_上限値"_sj;
  s.type_web_allowable_stress = "上限値"_sj;
  s.min_dis_bolt_width_mm = s.dis_web_rib_center_mm = s.dis_splice_center_mm = 0;
  s.web_bolt_1_2_distance_mm = s.web_bolt_2_3_distance_mm = 0;
  s.web_bolt_force_by_flg = 0;
  s.web_bolt_splice_center_mm = -1;
  s.bolt_length_35_40_modify = {0, 0};
  s.initial_bolt_name = "M22(S10T)";
  s.splice_full_strength_multiple = 0.75;
  s.splice_full_strength_text = "0.75";
  s.bolt_hole_allowance_mm = 3;
  s.gradient_max_horizontal = {3.0, 1.0};
  s.type_left_right_splice = "面積小さい方_軸力大"_sj;
  s.type_2_load_case = -1;
  s.bolt_type_2and24_not_considered = 0;
  s.bolt_type_24or46or68_not_considered = 0;
  s.no_cut_l_rib_but_include_in_flg = "自動"_sj;
  s.l_rib_bolt_hole_allowance_mm = 5;
  s.dis_rib_flg_splice_mm = 10.0;
  s.rib_splice_plate_setback_mm = 5;
  s.dis_rib_bolt_flg_mm = 0;
  s.dis_rib_center_splice_mm = 0;
  s.yes_splice_sm400_to_ss400 = -1;
  s.fill_pl_option = "000_10";
  s.contact_surface_with_jinnku = "無機ジング"_sj;
  s.decrease_coefficient_lt_8 = "YES";
  s.n_girder_type_after_stress_by_n = "応力軸力"_sj;
  // The splice-name list keeps the length the program gave it at start-up.
  if (!s.splice_name_list.allocated() || s.splice_name_list.size() == 0) s.splice_name_list.resize(1000);
  s.splice_name_list.fill(FixedText<20>());
}

void read_mbd_control(int input_unit, int check_unit, MaterialListArea& m) {
  BlockReader block({{"[MBD_CONTROL", "[mbd_control"}, true, 0, {}}, input_unit, check_unit);
  if (!block.find()) return;
  double step = 0;
  struct Flag {
    const std::string* key;
    std::int32_t* flag;
  };
  const std::vector<Flag> flags{
      {&"主桁FLG材料寸法に縦断"_sj, &m.main_flg_gradient},   {&"主桁FLG材料寸法に曲率"_sj, &m.main_flg_curvature},
      {&"主桁WEB材料寸法に縦断"_sj, &m.main_web_gradient},   {&"横桁FLG材料寸法に横断"_sj, &m.cross_flg_slope},
      {&"横桁WEB材料寸法に横断"_sj, &m.cross_web_slope},     {&"箱桁FLG材料寸法に横断"_sj, &m.box_flg_slope},
      {&"箱桁縦リブ材料寸法に縦断"_sj, &m.box_l_rib_gradient}, {&"箱桁横リブ材料寸法に横断"_sj, &m.box_c_rib_slope},
      {&"縦桁FLG材料寸法に縦断"_sj, &m.stringer_flg_gradient}, {&"縦桁FLG材料寸法に曲率"_sj, &m.stringer_flg_curvature},
      {&"縦桁WEB材料寸法に縦断"_sj, &m.stringer_web_gradient}};
  while (block.next()) {
    std::string key, value;
    if (block.read(key, value) != IoStatus::ok) continue;
    for (const Flag& f : flags)
      if (begins_with(key, *f.key) && first_is(value, 'N', 'n')) *f.flag = 0;
    if (begins_with(key, "主桁ブロックに主桁継手"_sj) && first_is(value, 'Y', 'y')) m.main_joint_in_block = 1;
    if (begins_with(key, "材料寸法に"_sj) || trim_right(key) == "ボルト長さの丸め"_sj) {
      if (begins_with(value, "切り上げ"_sj)) {
        step = 0.001;
      } else if (begins_with(value, "切り捨て"_sj)) {
        step = 1.0;
      } else if (!value.empty() && value[0] >= '1' && value[0] <= '9') {
        step = (value[0] - '0') / 10.0;
      } else if (value.size() >= 2 && value.compare(0, 1, "１"_sj, 0, 1) == 0) {
        // Full-width digits １ .. ９ share their lead byte; the trail byte counts up.
        const int d = static_cast<unsigned char>(value[1]) - static_cast<unsigned char>("１"_sj[1]) + 1;
        if (d >= 1 && d <= 9) step = d / 10.0;
      }
      if (begins_with(key, "材料寸法に長さ"_sj)) m.length_rounding_addend = 1.0000001 - step;
      if (begins_with(key, "材料寸法に板幅"_sj)) m.width_rounding_addend = 1.0000001 - step;
      if (begins_with(key, "材料寸法に板厚"_sj)) m.thickness_rounding_addend = 1.0000001 - step;
      if (begins_with(key, "ボルト長さの丸め"_sj)) m.bolt_length_rounding_addend = 1.0000001 - step;
    }
  }
}

FixedText<18> splice_plate_area_word(std::string_view v, bool& known) {
  known = true;
  if (begins_with(v, "半面"_sj)) return "半面積"_sj;
  if (begins_with(v, "面積"_sj)) return "面積"_sj;
  if (begins_with(v, "半応力75"_sj)) return "半応力75"_sj;
  if (begins_with(v, "応力75"_sj)) return "応力75"_sj;
  if (begins_with(v, "半応力軸"_sj)) return "半応力軸力"_sj;
  if (begins_with(v, "応力軸"_sj)) return "応力軸力"_sj;
  if (begins_with(v, "半応力"_sj)) return "半応力"_sj;
  if (begins_with(v, "応力"_sj)) return "応力"_sj;
  if (begins_with(v, "必要断面積の１/２以上"_sj) || begins_with(v, "必要断面積の１_２以上"_sj)) return "半応力75"_sj;
  if (begins_with(v, "合計は母材(純)断面積以上"_sj)) return "面積"_sj;
  if (begins_with(v, "合計は必要断面積以上"_sj)) return "応力75"_sj;
  known = false;
  return "半面積"_sj;
}

void read_sec_option_splice(int input_unit, int check_unit, std::int32_t& errors, std::int32_t& warnings,
                            SpliceConditionArea& s, std::int32_t automatic_splice) {
  BlockSpec reader_spec{{"[SEC_OPTION_SP", "[sec_option_sp"}, true, 300, {}};
  BlockReader block(reader_spec, input_unit, check_unit);
  if (!block.find()) return;
  const std::string label = "303.[SEC_OPTION_SPLICE]";
  const std::string tail = "を入力して下さい． input it 303.[SEC_OPTION_SPLICE]"_sj;
  OptionRows rows{block, check_unit, errors, warnings, " Unknown input it 303.[SEC_OPTION_SPLICE]", label};
  // Unknown rows of this block are preceded by a line holding one blank.
  auto error = [&] {
    chk_write(check_unit, " ");
    rows.error();
  };
  std::string k, d;
  while (block.next()) {
    const std::string& line = block.line();
    auto key = [&](std::string_view upper) { return key_matches(line, upper); };
    // Key, description and one word; a row that does not read is an error.
    auto word = [&](std::string& w) {
      if (block.read(k, d, w) == IoStatus::ok) return true;
      error();
      return false;
    };
    auto number = [&](double& target) {
      double x = 0;
      if (block.read(k, d, x) == IoStatus::ok) target = x;
      else error();
    };
    auto yes_no_word = [&](std::int32_t& target) {
      std::string w;
      if (word(w)) zoz_check_yes_no(w, block.row(), check_unit, warnings, target, label);
    };

    if (key("CREVIC")) {
      double gap = 0;
      if (block.read(k, d, gap) != IoStatus::ok) {
        error();
      } else {
        if (gap > -1 && gap < 1e-8) gap = 0;
        s.gap_between_members_mm = gap;
        s.gap_between_members_copy_mm = gap;
        // Names after d: as many as the row holds, at most 200.
        std::vector<std::string> names;
        ListReader r(line);
        r.read(k).read(d).read(gap);
        for (int i = 0; i < 200; ++i) {
          std::string name;
          r.read(name);
          if (!r.ok()) break;
          names.push_back(name);
        }
        std::size_t first = 0;
        if (!names.empty() && (begins_with(names[0], "BOX3") || begins_with(names[0], "box3"))) {
          s.gap_box_word_flag = 1;
          first = 1;
        }
        const std::size_t capacity = s.splice_name_list.size();
        s.splice_name_count = static_cast<std::int32_t>(names.size() - first);
        for (std::size_t i = first; i < names.size() && i - first < capacity; ++i)
          s.splice_name_list(static_cast<long>(i - first + 1)) = names[i];
        if (static_cast<std::size_t>(s.splice_name_count) > capacity) s.splice_name_count = static_cast<std::int32_t>(capacity);
      }
    }
    if (key("TYPE_5")) {
      std::string w;
      if (word(w)) {
        auto& e = s.splice_plate_setback_mm;
        std::array<std::int32_t, 8> v{};
        if (first_is(w, 'N', 'n')) {
          e.fill(0);
        } else if (block.read(k, d, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]) == IoStatus::ok) {
          e = {v[0], v[1], v[0] - v[2], v[1] - v[3], v[4], v[5], v[4] - v[6], v[5] - v[7]};
        } else if (block.read(k, d, v[0], v[1], v[2], v[3], v[4], v[5]) == IoStatus::ok) {
          e = {v[0], v[1], v[0] - v[2], v[1] - v[3], v[4], v[5], 0, 0};
        } else if (block.read(k, d, v[0], v[1], v[2], v[3]) == IoStatus::ok) {
          e = {v[0], v[1], v[0] - v[2], v[1] - v[3], v[0], v[1], v[0] - v[2], v[1] - v[3]};
        } else if (block.read(k, d, v[0], v[1]) == IoStatus::ok) {
          e = {v[0], v[1], 0, 0, v[0], v[1], 0, 0};
        } else if (block.read(k, d, v[0]) == IoStatus::ok) {
          e = {v[0], v[0], 0, 0, v[0], v[0], 0, 0};
        } else {
          std::int32_t scratch = 0;
          zoz_check_yes_no(w, block.row(), check_unit, warnings, scratch, label);
        }
      }
    }
    if (key("YES_PU")) yes_no_word(s.yes_pure_area_times_11);
    for (auto [prefix, target] : {std::pair{"TENSION", &s.tension_area_splice_plate},
                                  std::pair{"COMPRES", &s.compression_area_splice_plate}}) {
      std::string w;
      if (key(prefix) && word(w)) {
        bool known = false;
        *target = splice_plate_area_word(w, known);
        if (!known)
          rows.warn(" Warning: 半面積 or 面積 or 半応力75 or 応力75 or 半応力 or 応力"_sj + tail);
      }
    }
    if (std::string w; key("TYPE_T") && word(w)) {
      if (begins_with(w, "元"_sj)) s.type_tension_area_splice = "元断面積"_sj;
      else if (begins_with(w, "孔"_sj) || begins_with(w, "純"_sj)) s.type_tension_area_splice = "純断面積"_sj;
      else {
        s.type_tension_area_splice = "元断面積"_sj;
        rows.warn(" Warning: 元断面 or 純断面積 を入力して下さい． input it 303.[SEC_OPTION_SPLICE]"_sj);
      }
    }
    if (std::string w; key("TYPE_FL") && word(w)) {
      // Bytes 8 and 9: the character after "上限値_" or "計算値_".
      auto second = [&](std::string_view c) { return w.size() >= 9 && w.compare(7, 2, c) == 0; };
      if (begins_with(w, "上"_sj)) s.type_flg_allowable_stress = second("計"_sj) ? "上限値_計算値"_sj : "上限値_上限値"_sj;
      else if (begins_with(w, "計"_sj)) s.type_flg_allowable_stress = second("上"_sj) ? "計算値_上限値"_sj : "計算値_計算値"_sj;
      else {
        s.type_flg_allowable_stress = "上限値_上限値"_sj;
        rows.warn(" Warning: 上限値 or 計算値 を入力して下さい． input it 303.[SEC_OPTION_SPLICE]"_sj);
      }
    }
    if (std::string w; key("TYPE_WE") && word(w)) {
      if (begins_with(w, "上"_sj)) s.type_web_allowable_stress = "上限値"_sj;
      else if (begins_with(w, "計"_sj)) s.type_web_allowable_stress = "計算値"_sj;
      else {
        s.type_web_allowable_stress = "上限値"_sj;
        rows.warn(" Warning: 上限値 or 計算値 を入力して下さい． input it 303.[SEC_OPTION_SPLICE]"_sj);
      }
    }
    if (key("MIN_DI") || begins_with(line, "MIN_Di")) number(s.min_dis_bolt_width_mm);
    if (key("DIS_WE")) number(s.dis_web_rib_center_mm);
    if (key("DIS_SP")) number(s.dis_splice_center_mm);
    if (std::string w; key("WEB_BOLT_1") && word(w)) {
      double x = 0;
      if (as_number(w, x) && std::fabs(x) > 59.9 && std::fabs(x) < 150.1) s.web_bolt_1_2_distance_mm = x;
    }
    if (std::string w; key("WEB_BOLT_2") && word(w)) {
      double x = 0;
      if (begins_with(w, "第"_sj)) s.web_bolt_2_3_distance_mm = 2e100;  // same as first-to-second
      else if (as_number(w, x)) s.web_bolt_2_3_distance_mm = x;
    }
    if (std::string w; key("WEB_BOLT_F") && word(w)) {
      const std::string_view t = trim_right(w);
      double x = 0;
      if (t.size() >= 2 && t.back() == '%') {
        if (as_number(t.substr(0, t.size() - 1), x) && x < 100) s.web_bolt_force_by_flg = x / 100;
      } else if (as_number(t, x) && x > 1) {
        s.web_bolt_force_by_flg = x;
      }
    }
    if (std::string w; (key("WEB_BOLT_S") || key("WEB_DIS_SP")) && word(w)) {
      double x = 0;
      if (as_number(w, x) && (automatic_splice == -1 || x < 0) && std::fabs(x) > 79.9 && std::fabs(x) < 150.1)
        s.web_bolt_splice_center_mm = x;
    }
    if (key("BOLT_LENGTH_35")) {
      double a = 0, b = 0;
      if (block.read(k, d, a, b) == IoStatus::ok) s.bolt_length_35_40_modify = {static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)};
      else if (block.read(k, d, a) == IoStatus::ok) s.bolt_length_35_40_modify.fill(static_cast<std::int32_t>(a));
      else error();
    }
    if (std::string w; key("TYPE_BOLT") && word(w)) {
      s.initial_bolt_name = w;
      std::int32_t result = 0;
      zoz_check_bolt_name(s.initial_bolt_name.view(), block.row(), check_unit, errors, result, label);
    }
    if (key("ADD_TO_BOLT_D_S")) {
      std::int32_t n = 0;
      if (block.read(k, d, n) == IoStatus::ok) s.bolt_hole_allowance_mm = n <= 0 ? 3 : (n <= 20 ? n : 5);
      else error();
    }
    if (key("SPLICE_0")) {
      double x = 0;
      if (block.read(k, d, x) == IoStatus::ok) {
        s.splice_full_strength_multiple = x;
        s.splice_full_strength_text = left_adjust(fmt_f(x, 5, 2)).substr(0, 4);
      } else {
        error();
      }
    }
    if (key("GRADIENT_")) {
      double a = 0, b = 0;
      if (block.read(k, d, a, b) == IoStatus::ok) s.gradient_max_horizontal = {a, b};
      else if (block.read(k, d, a) == IoStatus::ok) s.gradient_max_horizontal = {a, a};
      else error();
    }
    if (std::string w; key("TYPE_L") && word(w)) {
      if (begins_with(w, "軸力大"_sj)) s.type_left_right_splice = "軸力大きい方"_sj;
      else if (begins_with(w, "軸"_sj)) s.type_left_right_splice = "軸力小さい方"_sj;
      else if (begins_with(w, "面積小さい方_軸力小"_sj) || trim_right(w) == "面積小さい方"_sj)
        s.type_left_right_splice = "面積小さい方_軸力小"_sj;
      else s.type_left_right_splice = "面積小さい方_軸力大"_sj;
    }
    if (std::string w; key("TYPE_2") && word(w)) {
      if (begins_with(w, "大"_sj)) s.type_2_load_case = 0;
      else zoz_check_yes_no(w, block.row(), check_unit, warnings, s.type_2_load_case, label);
    }
    if (key("BOLT_TYPE_2and24_N") || begins_with(line, "bolt_type_2and24_n")) yes_no_word(s.bolt_type_2and24_not_considered);
    if (key("BOLT_TYPE_24or46or68_N") || begins_with(line, "bolt_type_24or46or68_n"))
      yes_no_word(s.bolt_type_24or46or68_not_considered);
    if (std::string w; key("NO_CUT_L_RIB") && word(w)) {
      s.no_cut_l_rib_but_include_in_flg = trim_left(w);
      if (!begins_with(trim_left(w), "自"_sj)) {
        const std::int32_t before = warnings;
        std::int32_t scratch = 0;
        zoz_check_yes_no(w, block.row(), check_unit, warnings, scratch, label);
        if (warnings != before) s.no_cut_l_rib_but_include_in_flg = "自動"_sj;
      }
    }
    if (key("ADD_TO_BOLT_D_L")) {
      std::int32_t n = 0;
      if (block.read(k, d, n) == IoStatus::ok) s.l_rib_bolt_hole_allowance_mm = n < 3 ? 3 : (n > 5 ? 5 : n);
      else error();
    }
    if (std::string w; key("RIB_TYPE_5") && word(w)) {
      std::int32_t n = 0;
      if (as_integer(w, n)) {
        s.rib_splice_plate_setback_mm = n;
      } else if (first_is(w, 'N', 'n')) {
        s.rib_splice_plate_setback_mm = 0;
      } else {
        std::int32_t scratch = 0;
        zoz_check_yes_no(w, block.row(), check_unit, warnings, scratch, label);
      }
    }
    if (key("DIS_RIB_F")) number(s.dis_rib_flg_splice_mm);
    if (key("DIS_RIB_B")) number(s.dis_rib_bolt_flg_mm);
    if (key("DIS_RIB_C")) number(s.dis_rib_center_splice_mm);
    if (key("YES_SPLICE_SM400_TO")) yes_no_word(s.yes_splice_sm400_to_ss400);
    if (std::string w; key("FILL_PL_OPTION") && word(w)) s.fill_pl_option = w;
    if (std::string w; key("CONTACT_SURFACE") && word(w)) s.contact_surface_with_jinnku = w;
    if (std::string w; key("DECREASE_COEFF") && word(w)) {
      if (first_is(w, 'Y', 'y')) s.decrease_coefficient_lt_8 = "YES";
      else if (first_is(w, 'N', 'n')) s.decrease_coefficient_lt_8 = "NO";
      else s.decrease_coefficient_lt_8 = w;
    }
    if (std::string w; key("N_GIRDER_TYPE_A") && word(w)) s.n_girder_type_after_stress_by_n = w;
  }
}

}  // namespace

void zoz_read_mbd_control_and_splice_options(std::int32_t& errors, std::int32_t& warnings) {
  SectionAreas& a = areas();
  const int input_unit = a.work_file_unit_area.input_unit;
  const int check_unit = a.work_file_unit_area.check_listing_unit;
  SpliceConditionArea& s = a.splice_condition_area;
  set_material_list_defaults(a.material_list_area);
  set_splice_defaults(s);
  read_mbd_control(input_unit, check_unit, a.material_list_area);
  read_sec_option_splice(input_unit, check_unit, errors, warnings, s, a.run_control_area.automatic_splice);

  // A second-to-third spacing "as the first" takes the first; a lone second spacing moves up.
  if (s.web_bolt_2_3_distance_mm > 1e100) s.web_bolt_2_3_distance_mm = s.web_bolt_1_2_distance_mm;
  if (std::fabs(s.web_bolt_1_2_distance_mm) < 59.9 && std::fabs(s.web_bolt_2_3_distance_mm) >= 59.9) {
    s.web_bolt_1_2_distance_mm = s.web_bolt_2_3_distance_mm;
    s.web_bolt_2_3_distance_mm = 0;
  }
}

}  // namespace kavo::section
