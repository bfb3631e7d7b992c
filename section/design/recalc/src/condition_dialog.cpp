// The calculation-condition dialog (resource 112): the control switches, section options and
// splice options that a recalculation may change without going back to the input. The dialog
// changes the settings in memory only; the data file stays as it is.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/recalc.hpp"

namespace kavo::section {

namespace {

namespace pf = kavo::platform;
using pf::ControlKind;

enum Control : int {
  execute_button = 1164,
  cancel_button = 1165,
  reset_results_box = 1158,
  v_groups_edit = 1168,
  h_groups_edit = 1196,
  h_stiff_rows = 1171,
  area_code = 1172,
  stress_margin = 1188,
  compression_u_flg = 1187,
  year_fatigue = 1185,
  rn_fatigue = 1186,
  curved_force = 1173,
  tension_area = 1189,
  compression_area = 1190,
  left_right = 1195,
  tension_area_type = 1194,
  flange_allowable = 1192,
  web_allowable = 1193,
  crevice = 1191,
  min_web_t = 1201,
  min_flange_t = 1202,
  min_flange_b = 1203,
  min_material = 1204,
  dull_thick_25mm = 1175,
  setback_5mm = 1179,
};

constexpr std::int32_t yes = -1, no = 0;  // 32-bit logicals
bool on(std::int32_t v) { return (v & 1) != 0; }

// The check boxes that stand for one logical switch each.
struct SwitchBox {
  int id;
  std::int32_t RunControlArea::* control;
  std::int32_t SpliceConditionArea::* splice;
};
const std::vector<SwitchBox>& switch_boxes() {
  static const std::vector<SwitchBox> boxes = {
      {1159, &RunControlArea::donot_design_splice, nullptr},
      {1160, &RunControlArea::automatic_section, nullptr},
      {1161, &RunControlArea::automatic_splice, nullptr},
      {1163, &RunControlArea::automatic_h_stiff, nullptr},
      {1166, &RunControlArea::axial_force_is_not_considered, nullptr},
      {1174, &RunControlArea::thick_different_less_than_half, nullptr},
      {1181, &RunControlArea::thick_different_large_than_2mm, nullptr},
      {1176, &RunControlArea::thick_different_large_than_3mm, nullptr},
      {1177, &RunControlArea::thick_different_not_7mm, nullptr},
      {1178, &RunControlArea::thick_1mm_size_no_market_size, nullptr},
      {1180, nullptr, &SpliceConditionArea::yes_pure_area_times_11},
      {1169, &RunControlArea::group_v_stiff, nullptr},
      {1197, &RunControlArea::group_h_stiff, nullptr},
  };
  return boxes;
}

std::int32_t& switch_of(const SwitchBox& b) {
  SectionAreas& a = areas();
  return b.control != nullptr ? a.run_control_area.*(b.control) : a.splice_condition_area.*(b.splice);
}

std::string trimmed(std::string_view s) { return std::string(trim(s)); }

// A code text and what the field shows for it; the first rows are matched first.
struct CodeText {
  const char* code;
  const char* shown;
};

const std::vector<CodeText>& h_stiff_row_texts() {
  static const std::vector<CodeText> t = {{"0", "0段のみ"},
                                          {"2", "2段のみ"},
                                          {"10", "なし OR 1段"},
                                          {"12", "1段 OR 2段"},
                                          {"120", "なし OR 1段 OR 2段"}};
  return t;
}

std::string area_text(std::int32_t code) {
  switch (code) {
    case 2: return "東北"_sj;
    case 3: return "北海道-0-25"_sj;
    case 4: return "北海道-25-35"_sj;
    case 5: return "北海道-35以下"_sj;
    default: return "一般"_sj;
  }
}
std::int32_t area_code_of(std::string_view text) {
  if (text.starts_with("東北"_sj)) return 2;
  if (text.starts_with("北海道-0"_sj)) return 3;
  if (text.starts_with("北海道-2"_sj)) return 4;
  if (text.starts_with("北海道-3"_sj)) return 5;
  return 1;
}

std::string compression_text(std::string_view code) {
  if (code == "曲げ"_sj) return "曲げ圧縮のみ考慮"_sj;
  if (code == "局部"_sj) return "局部座屈のみ考慮"_sj;
  if (code == "LFLG") return "(LFLG同様)局部座屈と許容曲げ圧縮応力度の小さい方"_sj;
  return "(全強)局部座屈も許容曲げ圧縮も無視"_sj;
}
std::string compression_code(std::string_view text) {
  if (text == "曲げ圧縮のみ考慮"_sj) return "曲げ"_sj;
  if (text == "局部座屈のみ考慮"_sj) return "局部"_sj;
  if (text.starts_with("(LFLG同様)"_sj)) return "LFLG";
  return "全強"_sj;
}

std::string curved_force_text(std::string_view code) {
  if (code == "全荷重"_sj) return "全荷重"_sj;
  if (code == "前死"_sj) return "前死荷重"_sj;
  return "死荷重"_sj;
}
std::string curved_force_code(std::string_view text) {
  if (text.starts_with("全"_sj)) return "全荷重"_sj;
  if (text.starts_with("前"_sj)) return "前死"_sj;
  return "死荷重"_sj;
}

// Splice-plate area codes: the code's start against each prefix in order.
struct AreaCode {
  const char* code;
  const char* prefix;
  const char* shown;
};
const std::vector<AreaCode>& splice_area_codes() {
  static const std::vector<AreaCode> t = {
      {"半応力75", "半応力75", "半応力75：必要断面積の１/２以上(0.75考慮)"},
      {"応力75", "応力75", "応力75　：合計は必要断面積以上(0.75考慮)"},
      {"半応力軸力", "半応力軸", "半応力軸：必要断面積の１/２以上(軸力のみ0.75考慮)"},
      {"応力軸力", "応力軸", "応力軸力：合計は必要断面積以上(軸力のみ0.75考慮)"},
      {"半応力", "半応力", "半応力　：必要断面積の１/２以上(0.75考慮しない)"},
      {"応力", "応力", "応力　　：合計は必要断面積以上(0.75考慮しない)"},
      {"面積", "面積", "面積　　：合計は母材(純)断面積以上"},
  };
  return t;
}
std::string splice_area_text(std::string_view code) {
  for (const AreaCode& c : splice_area_codes())
    if (code.starts_with(utf8_to_cp932(c.prefix))) return utf8_to_cp932(c.shown);
  return "半面積　：母材(純)断面積の１/２以上"_sj;
}
std::string splice_area_code(std::string_view text) {
  for (const AreaCode& c : splice_area_codes())
    if (text.starts_with(utf8_to_cp932(c.prefix))) return utf8_to_cp932(c.code);
  return "半面積"_sj;
}

std::string left_right_text(std::string_view code) {
  if (code.starts_with("軸力大"_sj)) return "軸力大さい方"_sj;
  if (code.starts_with("軸"_sj)) return "軸力小さい方"_sj;
  if (code.starts_with("面積小さい方_軸力小"_sj)) return "面積小さい方_軸力小"_sj;
  return "面積小さい方_軸力大"_sj;
}

// Whole numbers of a setting: the value plus 0.001, the fraction dropped.
std::string whole(double v) { return std::to_string(static_cast<long long>(v + 0.001)); }

std::string group_list_text(std::int32_t count, const std::array<double, 1000>& widths,
                            const std::array<double, 1000>& thicknesses) {
  std::string text = std::to_string(count);
  for (std::int32_t i = 0; i < count && i < 1000; ++i) text += ", " + whole(widths[i]) + ", " + whole(thicknesses[i]);
  return text;
}

// A list "n, b1, t1, ...": taken only whole (n within 1..100 and n pairs after it).
void take_group_list(std::string_view text, std::int32_t& count, std::array<double, 1000>& widths,
                     std::array<double, 1000>& thicknesses, std::int32_t& given) {
  ListReader r(text);
  std::int32_t n = 0;
  if (!r.read(n).ok() || n < 1 || n > 100) return;
  std::vector<double> values(static_cast<std::size_t>(2 * n));
  for (double& v : values)
    if (!r.read(v).ok()) return;
  count = n;
  for (std::int32_t i = 0; i < n; ++i) {
    widths[i] = values[2 * i];
    thicknesses[i] = values[2 * i + 1];
  }
  given = yes;
}

// A number of the field; false (the setting kept) when the text does not read as one.
bool number_of(std::string_view text, double& v) {
  ListReader r(text);
  double x = 0.0;
  if (!r.read(x).ok()) return false;
  v = x;
  return true;
}
void take_rounded(std::string_view text, std::int32_t& setting) {
  double v = 0.0;
  if (number_of(text, v)) setting = static_cast<std::int32_t>(std::floor(v + 0.5));
}

std::string left(double v, int decimals) { return trimmed(fmt_f(v, 30, decimals)); }

std::vector<std::string> sj_list(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* s : utf8) out.push_back(utf8_to_cp932(s));
  return out;
}
std::vector<std::string> steps(int first, int last, int step) {
  std::vector<std::string> out;
  for (int v = first; v <= last; v += step) out.push_back(std::to_string(v));
  return out;
}

}  // namespace

pf::DialogTemplate condition_dialog_template() {
  pf::DialogTemplate t;
  t.resource_id = 112;
  t.title = "ZOVO zozudir 計算条件の変更"_sj;
  t.width = 383;
  t.height = 365;
  t.font_face = "ＭＳ Ｐゴシック"_sj;
  t.font_points = 9;
  auto add = [&t](int id, ControlKind kind, std::string text, int x, int y, int w, int h) -> pf::DialogControl& {
    pf::DialogControl c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.x = x, c.y = y, c.width = w, c.height = h;
    t.controls.push_back(std::move(c));
    return t.controls.back();
  };
  // Left: the switches of [SEC_CONTROL] and the least plate values.
  add(0, ControlKind::group_box, "CONTROL条件"_sj, 4, 4, 152, 252);
  struct Box {
    int id;
    const char* text;
  };
  const Box boxes[] = {{1158, "RESET RESULTS(前回の計算結果を削除する)"},
                       {1159, "継手計算を行わない"},
                       {1160, "断面自動計算"},
                       {1161, "継手自動計算"},
                       {1162, "垂直補剛材自動計算"},
                       {1163, "水平補剛材自動計算"},
                       {1166, "応力計算に軸力を無視"},
                       {1174, "フランジの板厚差は1／2以下"},
                       {1175, "フランジの板厚差25mm以下"},
                       {1181, "フランジの板厚差2mm以上"},
                       {1176, "板厚差3mm以上"},
                       {1177, "フランジの板厚差7mm以外"},
                       {1178, "板厚は1mmピッチを使用"},
                       {1179, "添接板5mm控え"},
                       {1180, "引張面積1.1倍を考慮"}};
  int y = 15;
  for (const Box& b : boxes) {
    pf::DialogControl& c = add(b.id, ControlKind::check_box, utf8_to_cp932(b.text), 9, y, 144, 10);
    c.enabled = b.id != 1158 && b.id != 1179;
    y += 11;
  }
  struct Field {
    int id;
    const char* label;
    std::vector<std::string> items;
    bool sorted;
  };
  const Field least[] = {
      {min_web_t, "ウェブの最小板厚mm", steps(8, 20, 1), false},
      {min_flange_t, "フランジの最小板厚mm", steps(8, 30, 1), false},
      {min_flange_b, "フランジの最小幅mm", steps(250, 700, 10), false},
      {min_material, "最低材質",
       {"SM400", "SM490Y", "SM570", "SM400-H", "SM490Y-H", "SM570-H", "SMA400W", "SMA490W", "SMA570W", "SMA400W-H",
        "SMA490W-H", "SMA570W-H", "SS400", "SM490", "SS400-H", "SM490-H", "SM520", "SM520-H"},
       false}};
  // A column of labelled drop-down fields, one every 16 units from y.
  const auto field_column = [&add, &y](const auto& fields, int label_x, int label_w, int field_x, int field_w) {
    for (const Field& f : fields) {
      add(0, ControlKind::label, utf8_to_cp932(f.label), label_x, y + 2, label_w, 10);
      pf::DialogControl& c = add(f.id, ControlKind::editable_combo, "", field_x, y, field_w, 80);
      c.items = f.items;
      c.sorted = f.sorted;
      c.enabled = f.id != crevice;
      y += 16;
    }
  };
  y = 186;
  field_column(least, 9, 82, 93, 59);
  // Right: the basic settings of the section and splice options.
  add(0, ControlKind::group_box, "基本設定"_sj, 160, 4, 219, 252);
  const std::vector<std::string> area_entries =
      sj_list({"半面積：母材(純)断面積の１/２以上", "面積：合計は母材(純)断面積以上",
               "半応力75：必要断面積の１/２以上(0.75考慮)", "応力75：合計は必要断面積以上(0.75考慮)",
               "半応力軸：必要断面積の１/２以上(軸力のみ0.75考慮)", "応力軸：合計は必要断面積以上(軸力のみ0.75考慮)",
               "半応力：必要断面積の１/２以上(0.75考慮しない)", "応力：合計は必要断面積以上(0.75考慮しない)"});
  const Field basic[] = {
      {h_stiff_rows, "水平補剛材段数", sj_list({"1段のみ", "1段 OR 2段", "なし OR 1段", "なし OR 1段 OR 2段"}), true},
      {area_code, "使用地域", sj_list({"一般", "東北", "北海道-0-25", "北海道-25-35", "北海道-35以下"}), true},
      {stress_margin, "断面計算での応力度の余裕値", {"0", "1", "2", "3", "4", "5", "8", "10"}, true},
      {compression_u_flg, "上フランジ圧縮許容応力度",
       sj_list({"(全強)局部座屈も許容曲げ圧縮も無視", "局部座屈のみ考慮", "曲げ圧縮のみ考慮",
                "(LFLG同様)局部座屈と許容曲げ圧縮応力度の小さい方"}),
       true},
      {year_fatigue, "疲労設計で考慮する期間", {"100", "80", "50"}, true},
      {rn_fatigue, "疲労設計頻度補正係数", {"0.03", "0.02", "0.01"}, true},
      {curved_force, "曲線桁UFLG付加応力荷重", sj_list({"死荷重", "全荷重", "前死荷重"}), true},
      {tension_area, "引張添接板の必要断面積", area_entries, false},
      {compression_area, "圧縮添接板の必要断面積", area_entries, false},
      {left_right, "添接計算の(左右)適用断面",
       sj_list({"軸力小さい方", "面積小さい方_軸力小", "軸力大さい方", "面積小さい方_軸力大"}), true},
      {tension_area_type, "フランジ添接計算用引張面積", sj_list({"元断面", "純断面積"}), true},
      {flange_allowable, "フランジ添接圧縮許容応力度", sj_list({"上限値", "計算値"}), true},
      {web_allowable, "ウェブ添接圧縮許容応力度", sj_list({"上限値", "計算値"}), true},
      {crevice, "(耐候性)部材間の隙間dmm", {"5", "10", "15", "20"}, true}};
  y = 15;
  field_column(basic, 164, 96, 262, 113);
  add(0, ControlKind::label, "(1,2個所のみ場合，継手名1，2を入力)"_sj, 164, y + 1, 211, 10);
  // Bottom: the two grouping lists.
  const std::string hint = "Group数n，[幅bi, 厚ti (i=1,2,...n )] (全橋について)"_sj;
  add(0, ControlKind::group_box, "", 4, 259, 375, 28);
  add(1169, ControlKind::check_box, "垂直補剛材グルーピング（断面内について)"_sj, 9, 270, 150, 10);
  add(0, ControlKind::label, hint, 161, 270, 130, 10);
  add(v_groups_edit, ControlKind::edit, "", 293, 268, 82, 12);
  add(0, ControlKind::group_box, "", 4, 289, 375, 28);
  add(1197, ControlKind::check_box, "水平補剛材グルーピング（断面内について)"_sj, 9, 300, 150, 10);
  add(0, ControlKind::label, hint, 161, 300, 130, 10);
  add(h_groups_edit, ControlKind::edit, "", 293, 298, 82, 12);
  add(0, ControlKind::label,
      "1)  [  ] 内データは省略可能．　その他の条件を変更したい場合，このプログラムを終了して，入力画面に修正してください．"_sj,
      4, 319, 375, 8);
  add(0, ControlKind::label,
      "2)  桁の板幅，板厚，材質の最小(低)値の入力については，RESET_RESULTS をYESの場合のみ有効です．"_sj, 4, 327,
      375, 8);
  add(0, ControlKind::label,
      "3)  最小(低)値=0の場合，331.[SEC_WEB_T_MAT], 332. [SEC_FLG_B_T_MAT] で入力した値を各最小(低)値とします．"_sj,
      4, 335, 375, 8);
  add(execute_button, ControlKind::button, "実行"_sj, 70, 347, 60, 14).default_button = true;
  add(cancel_button, ControlKind::button, "キャンセル"_sj, 253, 347, 60, 14);
  return t;
}

void condition_dialog_fill(pf::Dialog& d) {
  const SectionAreas& a = areas();
  const RunControlArea& rc = a.run_control_area;
  const SpliceConditionArea& sp = a.splice_condition_area;
  d.set_checked(reset_results_box, rc.reset_results == 1);
  for (const SwitchBox& b : switch_boxes()) d.set_checked(b.id, on(switch_of(b)));
  d.set_checked(1162, rc.automatic_v_stiff > 0);
  d.set_checked(dull_thick_25mm, rc.thick_different_limit_mm > 0);
  d.set_checked(setback_5mm, sp.splice_plate_setback_mm[0] > 0);
  d.set_text(v_groups_edit, group_list_text(rc.v_stiff_group_count, rc.v_stiff_group_width, rc.v_stiff_group_thickness));
  d.set_text(h_groups_edit, group_list_text(rc.h_stiff_group_count, rc.h_stiff_group_width, rc.h_stiff_group_thickness));

  std::string rows = "1段のみ"_sj;
  for (const CodeText& c : h_stiff_row_texts())
    if (std::to_string(rc.max_h_stiff_number) == c.code) rows = utf8_to_cp932(c.shown);
  d.set_text(h_stiff_rows, rows);
  d.set_text(area_code, area_text(rc.area_code));
  d.set_text(stress_margin, left(rc.stress_margin, 1));
  d.set_text(compression_u_flg, compression_text(rc.compression_u_flg.trimmed()));
  d.set_text(year_fatigue, std::to_string(rc.year_fatigue));
  d.set_text(rn_fatigue, left(rc.rn_fatigue, 3));
  d.set_text(curved_force, curved_force_text(rc.type_force_for_curved_girder.trimmed()));
  d.set_text(tension_area, splice_area_text(sp.tension_area_splice_plate.trimmed()));
  d.set_text(compression_area, splice_area_text(sp.compression_area_splice_plate.trimmed()));
  d.set_text(left_right, left_right_text(sp.type_left_right_splice.trimmed()));
  d.set_text(min_web_t, std::to_string(rc.min_web_thickness_mm));
  d.set_text(min_flange_t, std::to_string(rc.min_flg_thickness_mm));
  d.set_text(min_flange_b, std::to_string(rc.min_flg_width_mm));
  d.set_text(min_material, trimmed(rc.least_grade.view()));
  d.set_text(tension_area_type, trimmed(sp.type_tension_area_splice.view()));
  d.set_text(flange_allowable, trimmed(sp.type_flg_allowable_stress.view()));
  d.set_text(web_allowable, trimmed(sp.type_web_allowable_stress.view()));
  std::string gap = left(sp.gap_between_members_mm, 1);
  for (std::int32_t i = 1; i <= sp.splice_name_count; ++i)
    if (sp.splice_name_list.in_bounds({i})) gap += "  " + sp.splice_name_list(i).trimmed_str();
  d.set_text(crevice, gap);
}

void condition_dialog_button(pf::Dialog& d, int control) {
  SectionAreas& a = areas();
  if (control == cancel_button) {
    a.section_sizing_state_area.conditions_accepted = false;
    d.end(2);
    return;
  }
  if (control != execute_button) return;
  RunControlArea& rc = a.run_control_area;
  SpliceConditionArea& sp = a.splice_condition_area;
  // 1. The check boxes. The 25 mm box's key holds a limit, not a switch: its state is not
  // taken back (the limit stays as read).
  rc.reset_results = d.checked(reset_results_box) ? 1 : 0;
  for (const SwitchBox& b : switch_boxes()) switch_of(b) = d.checked(b.id) ? yes : no;
  rc.automatic_v_stiff = d.checked(1162) ? 1 : -1;
  // 2, 3. The grouping lists.
  take_group_list(d.text(v_groups_edit), rc.v_stiff_group_count, rc.v_stiff_group_width, rc.v_stiff_group_thickness,
                  rc.v_stiff_group_sizes_given);
  take_group_list(d.text(h_groups_edit), rc.h_stiff_group_count, rc.h_stiff_group_width, rc.h_stiff_group_thickness,
                  rc.h_stiff_group_sizes_given);
  // 4. The drop-down fields.
  const std::string rows = trimmed(d.text(h_stiff_rows));
  rc.max_h_stiff_number = 1;
  for (const CodeText& c : h_stiff_row_texts())
    if (rows == utf8_to_cp932(c.shown)) rc.max_h_stiff_number = std::stoi(c.code);
  rc.area_code = area_code_of(trimmed(d.text(area_code)));
  number_of(d.text(stress_margin), rc.stress_margin);
  rc.compression_u_flg = compression_code(trimmed(d.text(compression_u_flg)));
  take_rounded(d.text(year_fatigue), rc.year_fatigue);
  number_of(d.text(rn_fatigue), rc.rn_fatigue);
  take_rounded(d.text(min_web_t), rc.min_web_thickness_mm);
  take_rounded(d.text(min_flange_t), rc.min_flg_thickness_mm);
  take_rounded(d.text(min_flange_b), rc.min_flg_width_mm);
  rc.least_grade = trimmed(d.text(min_material));
  rc.type_force_for_curved_girder = curved_force_code(trimmed(d.text(curved_force)));
  sp.tension_area_splice_plate = splice_area_code(trimmed(d.text(tension_area)));
  sp.compression_area_splice_plate = splice_area_code(trimmed(d.text(compression_area)));
  sp.type_left_right_splice = left_right_text(trimmed(d.text(left_right)));
  sp.type_tension_area_splice = trimmed(d.text(tension_area_type));
  sp.type_flg_allowable_stress = trimmed(d.text(flange_allowable));
  sp.type_web_allowable_stress = trimmed(d.text(web_allowable));
  // 5. The gap and the joint names after it.
  const std::string crevice_text = d.text(crevice);  // the reader keeps a view of it
  ListReader r(crevice_text);
  double gap = 0.0;
  if (r.read(gap).ok()) {
    sp.gap_between_members_mm = gap;
    std::vector<std::string> names;
    for (std::string name; names.size() < 200 && r.read(name).ok();) names.push_back(name);
    // The names go to the list the splice reader keeps (as many as it holds).
    const long n = std::min<long>(static_cast<long>(names.size()), sp.splice_name_list.extent(1));
    if (n > 0) {
      for (long i = 1; i <= n; ++i) sp.splice_name_list(i) = names[static_cast<std::size_t>(i - 1)];
      sp.splice_name_count = static_cast<std::int32_t>(n);
    }
  }
  a.section_sizing_state_area.conditions_accepted = true;
  d.end(1);
}

void run_condition_dialog() {
  SectionSizingStateArea& st = areas().section_sizing_state_area;
  st.conditions_accepted = false;
  bool accepted = false;
  auto callback = [&accepted](pf::Dialog& d, int control, pf::DialogEvent event) {
    if (event == pf::DialogEvent::init) {
      condition_dialog_fill(d);
    } else if (event == pf::DialogEvent::clicked && (control == execute_button || control == cancel_button)) {
      condition_dialog_button(d, control);
      accepted = control == execute_button;
    }
  };
  pf::rt().run_dialog(condition_dialog_template(), callback);
  // Esc or the close box never runs the call-back: the conditions stay refused.
  st.conditions_accepted = accepted;
}

}  // namespace kavo::section
