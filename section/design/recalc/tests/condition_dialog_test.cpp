// The calculation-condition dialog: what it shows for the settings, what "実行" takes back, and
// that any other way out leaves the settings alone.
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
