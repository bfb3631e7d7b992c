// The calculation-condition dialog: what it shows for the settings, what "実行" takes back, and
// that any other way out leaves the settings alone.
#include <algorithm>
#include <map>

#include "recalc_fixture.hpp"

namespace kavo::section {
namespace {

using testing::RecalcTest;

// A dialog in memory: controls hold texts and check states; end() records the result.
class MemoryDialog : public platform::Dialog {
 public:
  std::map<int, std::string> texts;
  std::map<int, bool> checks;
  int result = -1;
  void set_text(int c, std::string_view t) override { texts[c] = std::string(t); }
  std::string text(int c) const override { return texts.count(c) ? texts.at(c) : std::string(); }
  void set_checked(int c, bool on) override { checks[c] = on; }
  bool checked(int c) const override { return checks.count(c) && checks.at(c); }
  void set_selection(int, int) override {}
  int selection(int) const override { return 0; }
  void set_list(int, const std::vector<std::string>&) override {}
  int item_count(int) const override { return 0; }
  std::string item(int, int) const override { return {}; }
  void set_range(int, int, int) override {}
  void set_position(int, int) override {}
  int position(int) const override { return 0; }
  void set_enabled(int, bool) override {}
  bool enabled(int) const override { return true; }
  void end(int r) override { result = r; }
};

std::string sj(const char* utf8) { return utf8_to_cp932(utf8); }

TEST_F(RecalcTest, ConditionDialogIsSoundDataWithItsControls) {
  const platform::DialogTemplate t = condition_dialog_template();
  EXPECT_EQ(platform::dialog_layout_faults(t), std::vector<std::string>{});
  EXPECT_EQ(t.resource_id, 112);
  EXPECT_EQ(t.title, sj("ZOVO zozudir 計算条件の変更"));
  int disabled = 0;
  for (const auto& c : t.controls) {
    if (c.id == 1158 || c.id == 1179 || c.id == 1191) {
      EXPECT_FALSE(c.enabled) << c.id;
    }
    disabled += !c.enabled;
  }
  EXPECT_EQ(disabled, 3);
}

// The captions are the system's own texts, byte for byte.
TEST_F(RecalcTest, ConditionDialogControlsCarryTheirTexts) {
  const platform::DialogTemplate t = condition_dialog_template();
  const auto text_of = [&t](int id) {
    for (const auto& c : t.controls)
      if (c.id == id) return c.text;
    return std::string("(no control)");
  };
  const std::pair<int, const char*> captions[] = {
      {1158, "RESET RESULTS(前回の計算結果を削除する)"}, {1159, "継手計算を行わない"},
      {1160, "断面自動計算"}, {1161, "継手自動計算"}, {1162, "垂直補剛材自動計算"}, {1163, "水平補剛材自動計算"},
      {1166, "応力計算に軸力を無視"}, {1174, "フランジの板厚差は1／2以下"}, {1175, "フランジの板厚差25mm以下"},
      {1181, "フランジの板厚差2mm以上"}, {1176, "板厚差3mm以上"}, {1177, "フランジの板厚差7mm以外"},
      {1178, "板厚は1mmピッチを使用"}, {1179, "添接板5mm控え"}, {1180, "引張面積1.1倍を考慮"},
      {1169, "垂直補剛材グルーピング（断面内について)"}, {1197, "水平補剛材グルーピング（断面内について)"},
      {1164, "実行"}, {1165, "キャンセル"}};
  for (const auto& [id, text] : captions) EXPECT_EQ(text_of(id), sj(text)) << id;

  std::vector<std::string> labels;
  for (const auto& c : t.controls)
    if (c.kind == platform::ControlKind::label || c.kind == platform::ControlKind::group_box) labels.push_back(c.text);
  const auto has = [&labels](const std::string& text) {
    return std::count(labels.begin(), labels.end(), text);
  };
  for (const char* label :
       {"CONTROL条件", "基本設定", "ウェブの最小板厚mm", "フランジの最小板厚mm", "フランジの最小幅mm", "最低材質",
        "水平補剛材段数", "使用地域", "断面計算での応力度の余裕値", "上フランジ圧縮許容応力度", "疲労設計で考慮する期間",
        "疲労設計頻度補正係数", "曲線桁UFLG付加応力荷重", "引張添接板の必要断面積", "圧縮添接板の必要断面積",
        "添接計算の(左右)適用断面", "フランジ添接計算用引張面積", "フランジ添接圧縮許容応力度",
        "ウェブ添接圧縮許容応力度", "(耐候性)部材間の隙間dmm", "(1,2個所のみ場合，継手名1，2を入力)",
        "1)  [  ] 内データは省略可能．　その他の条件を変更したい場合，このプログラムを終了して，入力画面に修正してください．",
        "2)  桁の板幅，板厚，材質の最小(低)値の入力については，RESET_RESULTS をYESの場合のみ有効です．",
        "3)  最小(低)値=0の場合，331.[SEC_WEB_T_MAT], 332. [SEC_FLG_B_T_MAT] で入力した値を各最小(低)値とします．"})
    EXPECT_EQ(has(sj(label)), 1) << label;
  EXPECT_EQ(has(sj("Group数n，[幅bi, 厚ti (i=1,2,...n )] (全橋について)")), 2);
}

// Each switch box shows its own setting and takes back into it, and into no other.
TEST_F(RecalcTest, ConditionDialogSwitchBoxesBelongToTheirOwnSettings) {
  auto& rc = areas().run_control_area;
  auto& sp = areas().splice_condition_area;
  const std::pair<int, std::int32_t*> boxes[] = {
      {1159, &rc.donot_design_splice},          {1160, &rc.automatic_section},
      {1161, &rc.automatic_splice},             {1163, &rc.automatic_h_stiff},
      {1166, &rc.axial_force_is_not_considered}, {1174, &rc.thick_different_less_than_half},
      {1181, &rc.thick_different_large_than_2mm}, {1176, &rc.thick_different_large_than_3mm},
      {1177, &rc.thick_different_not_7mm},      {1178, &rc.thick_1mm_size_no_market_size},
      {1180, &sp.yes_pure_area_times_11},       {1169, &rc.group_v_stiff},
      {1197, &rc.group_h_stiff}};
  for (const auto& [id, setting] : boxes) {
    // A logical is true by its low bit: -1 as the reader stores it, 1 as some writers do.
    for (const std::int32_t truth : {-1, 1}) {
      for (const auto& b : boxes) *b.second = 0;
      *setting = truth;
      MemoryDialog shown;
      condition_dialog_fill(shown);
      for (const auto& b : boxes)
        EXPECT_EQ(shown.checked(b.first), b.first == id) << "setting of " << id << " = " << truth << ", box " << b.first;
    }

    *setting = 0;
    MemoryDialog d;
    condition_dialog_fill(d);
    d.checks[id] = true;
    condition_dialog_button(d, 1164);
    for (const auto& b : boxes) EXPECT_EQ(*b.second, b.first == id ? -1 : 0) << "box " << id << ", setting of " << b.first;
  }
}

// The two boxes whose keys hold amounts are checked for an amount above 0, and never write the
// amount back.
TEST_F(RecalcTest, ConditionDialogAmountBoxesShowAnAmountAboveZero) {
  auto& rc = areas().run_control_area;
  auto& sp = areas().splice_condition_area;
  for (const std::int32_t amount : {5, 1, 0, -5}) {
    sp.splice_plate_setback_mm[0] = amount;
    rc.thick_different_limit_mm = amount;
    MemoryDialog d;
    condition_dialog_fill(d);
    EXPECT_EQ(d.checked(1179), amount > 0) << amount;
    EXPECT_EQ(d.checked(1175), amount > 0) << amount;
    d.checks[1179] = d.checks[1175] = amount <= 0;
    condition_dialog_button(d, 1164);
    EXPECT_EQ(sp.splice_plate_setback_mm[0], amount);
    EXPECT_EQ(rc.thick_different_limit_mm, amount);
  }
}

TEST_F(RecalcTest, ConditionDialogShowsTheSettings) {
  auto& rc = areas().run_control_area;
  auto& sp = areas().splice_condition_area;
  rc.reset_results = 2;
  rc.automatic_v_stiff = 3;
  rc.max_h_stiff_number = 120;
  rc.area_code = 4;
  rc.stress_margin = 2.0;
  rc.compression_u_flg = "LFLG";
  rc.rn_fatigue = 0.02;
  rc.type_force_for_curved_girder = sj("前死");
  rc.v_stiff_group_count = 2;
  rc.v_stiff_group_width[0] = 149.9996, rc.v_stiff_group_thickness[0] = 10;
  rc.v_stiff_group_width[1] = 200, rc.v_stiff_group_thickness[1] = 12;
  sp.tension_area_splice_plate = sj("応力軸力");
  sp.compression_area_splice_plate = sj("何か");
  sp.type_left_right_splice = sj("軸力小");
  sp.gap_between_members_mm = 10;
  sp.splice_name_list.resize(3);
  sp.splice_name_list(1) = "J1", sp.splice_name_list(2) = "J2";
  sp.splice_name_count = 2;
  MemoryDialog d;
  condition_dialog_fill(d);
  EXPECT_FALSE(d.checked(1158)) << "RESET_RESULTS 2 (自動) shows unchecked";
  EXPECT_TRUE(d.checked(1162));
  EXPECT_EQ(d.text(1171), sj("なし OR 1段 OR 2段"));
  EXPECT_EQ(d.text(1172), sj("北海道-25-35"));
  EXPECT_EQ(d.text(1188), "2.0");
  EXPECT_EQ(d.text(1187), sj("(LFLG同様)局部座屈と許容曲げ圧縮応力度の小さい方"));
  EXPECT_EQ(d.text(1186), "0.020");
  EXPECT_EQ(d.text(1173), sj("前死荷重"));
  EXPECT_EQ(d.text(1168), "2, 150, 10, 200, 12");
  EXPECT_EQ(d.text(1189), sj("応力軸力：合計は必要断面積以上(軸力のみ0.75考慮)"));
  EXPECT_EQ(d.text(1190), sj("半面積　：母材(純)断面積の１/２以上"));
  EXPECT_EQ(d.text(1195), sj("軸力小さい方"));
  EXPECT_EQ(d.text(1191), "10.0  J1  J2");
}

TEST_F(RecalcTest, ConditionDialogTakesBackEveryFieldOnExecute) {
  auto& rc = areas().run_control_area;
  auto& sp = areas().splice_condition_area;
  sp.splice_name_list.resize(1000);
  rc.reset_results = 2;
  rc.automatic_v_stiff = 3;
  rc.thick_different_limit_mm = 25;
  rc.stress_margin = 3.0;
  rc.h_stiff_group_count = 1;
  rc.h_stiff_group_width[0] = 80;
  MemoryDialog d;
  condition_dialog_fill(d);
  d.checks[1162] = true;      // left checked: YES_3 becomes 1
  d.checks[1175] = false;     // the 25 mm box: its key holds a limit, kept
  d.checks[1160] = false;
  d.texts[1168] = "2, 100, 10, 120, 12";
  d.texts[1196] = "3, 90, 9";  // fewer pairs than its count: nothing changes
  d.texts[1172] = sj("北海道");
  d.texts[1188] = "abc";      // not a number: the margin stays
  d.texts[1185] = "80.6";
  d.texts[1187] = sj("局部座屈のみ考慮");
  d.texts[1173] = sj("全荷重");
  d.texts[1189] = sj("応力軸：合計は必要断面積以上(軸力のみ0.75考慮)");
  d.texts[1190] = sj("半応力75：必要断面積の１/２以上(0.75考慮)");
  d.texts[1195] = sj("面積小さい方_軸力小");
  d.texts[1171] = sj("2段のみ");
  d.texts[1203] = "305";
  d.texts[1191] = "15  JA  JB  JC";
  condition_dialog_button(d, 1164);
  EXPECT_EQ(d.result, 1);
  EXPECT_TRUE(areas().section_sizing_state_area.conditions_accepted);
  EXPECT_EQ(rc.reset_results, 0);
  EXPECT_EQ(rc.automatic_v_stiff, 1);
  EXPECT_EQ(rc.thick_different_limit_mm, 25);
  EXPECT_EQ(rc.automatic_section, 0);
  EXPECT_EQ(rc.v_stiff_group_count, 2);
  EXPECT_DOUBLE_EQ(rc.v_stiff_group_width[1], 120.0);
  EXPECT_DOUBLE_EQ(rc.v_stiff_group_thickness[1], 12.0);
  EXPECT_EQ(rc.h_stiff_group_count, 1);
  EXPECT_DOUBLE_EQ(rc.h_stiff_group_width[0], 80.0);
  EXPECT_EQ(rc.area_code, 1);
  EXPECT_DOUBLE_EQ(rc.stress_margin, 3.0);
  EXPECT_EQ(rc.year_fatigue, 81);
  EXPECT_TRUE(rc.compression_u_flg == sj("局部"));
  EXPECT_TRUE(rc.type_force_for_curved_girder == sj("全荷重"));
  EXPECT_TRUE(sp.tension_area_splice_plate == sj("応力軸力"));
  EXPECT_TRUE(sp.compression_area_splice_plate == sj("半応力75"));
  EXPECT_TRUE(sp.type_left_right_splice == sj("面積小さい方_軸力小"));
  EXPECT_EQ(rc.max_h_stiff_number, 2);
  EXPECT_EQ(rc.min_flg_width_mm, 305);
  EXPECT_DOUBLE_EQ(sp.gap_between_members_mm, 15.0);
  EXPECT_EQ(sp.splice_name_count, 3);
  EXPECT_TRUE(sp.splice_name_list(3) == "JC");
}

TEST_F(RecalcTest, ConditionDialogCodeFieldsFallToTheirLastRow) {
  struct Case {
    int control;
    const char* typed;
    const char* code;
  };
  const Case cases[] = {{1195, "面積小さい方_軸力大", "面積小さい方_軸力大"}, {1195, "何か", "面積小さい方_軸力大"},
                        {1195, "軸力大さい方", "軸力大さい方"},             {1195, "軸", "軸力小さい方"},
                        {1189, "面積：合計は母材(純)断面積以上", "面積"},     {1189, "何か", "半面積"},
                        {1189, "半応力：", "半応力"},                         {1173, "何か", "死荷重"},
                        {1187, "何か", "全強"}};
  for (const Case& c : cases) {
    MemoryDialog d;
    condition_dialog_fill(d);
    d.texts[c.control] = sj(c.typed);
    condition_dialog_button(d, 1164);
    const auto& rc = areas().run_control_area;
    const auto& sp = areas().splice_condition_area;
    const std::string got = c.control == 1195   ? sp.type_left_right_splice.trimmed_str()
                            : c.control == 1189 ? sp.tension_area_splice_plate.trimmed_str()
                            : c.control == 1173 ? rc.type_force_for_curved_girder.trimmed_str()
                                                : rc.compression_u_flg.trimmed_str();
    EXPECT_EQ(got, sj(c.code)) << c.control << " " << c.typed;
  }
}

// The fields that take back an integer code: each text gives its code whatever the setting was
// before, and a text of no row gives the default code 1.
TEST_F(RecalcTest, ConditionDialogIntegerCodeFieldsTakeBackTheirCode) {
  struct Case {
    int control;
    const char* typed;
    std::int32_t code;
  };
  const Case cases[] = {{1172, "東北", 2},           {1172, "北海道-0-25", 3},       {1172, "北海道-25-35", 4},
                        {1172, "北海道-35以下", 5},  {1172, "一般", 1},              {1172, "何か", 1},
                        {1171, "0段のみ", 0},        {1171, "2段のみ", 2},           {1171, "なし OR 1段", 10},
                        {1171, "1段 OR 2段", 12},    {1171, "なし OR 1段 OR 2段", 120}, {1171, "1段のみ", 1},
                        {1171, "何か", 1},           {1171, "なし", 1}};
  for (const Case& c : cases) {
    auto& rc = areas().run_control_area;
    std::int32_t& setting = c.control == 1172 ? rc.area_code : rc.max_h_stiff_number;
    setting = c.control == 1172 ? (c.code == 5 ? 2 : 5) : (c.code == 120 ? 0 : 120);
    MemoryDialog d;
    condition_dialog_fill(d);
    d.texts[c.control] = sj(c.typed);
    condition_dialog_button(d, 1164);
    EXPECT_EQ(setting, c.code) << c.control << " " << c.typed;
  }
}

TEST_F(RecalcTest, ConditionDialogClosedWithoutExecuteChangesNothing) {
  auto& rc = areas().run_control_area;
  rc.automatic_section = -1;
  for (const char* script : {"dialog check 1160 off\ndialog esc\n", "dialog check 1160 off\ndialog press 1165\n"}) {
    start(script);
    areas().section_sizing_state_area.conditions_accepted = true;
    run_condition_dialog();
    EXPECT_FALSE(areas().section_sizing_state_area.conditions_accepted) << script;
    EXPECT_EQ(rc.automatic_section, -1) << script;
  }
  start("dialog check 1160 off\ndialog press 1164\n");
  run_condition_dialog();
  EXPECT_TRUE(areas().section_sizing_state_area.conditions_accepted);
  EXPECT_EQ(rc.automatic_section, 0);
}

}  // namespace
}  // namespace kavo::section
