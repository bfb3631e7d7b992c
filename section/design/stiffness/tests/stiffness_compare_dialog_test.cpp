// Dialog 101 driven by scripts on the strict headless runtime: its layout, the request code of
// each way out, the share fields, paging through kinds, items and stages, and the options.
#include "stiffness_compare_fixture.hpp"

namespace kavo::section {
namespace {

using testing::sj;
using DialogTest = testing::StiffnessCompareTest;

std::int32_t request() { return areas().design_driver_area.recalc_request; }

TEST(StiffnessDialogTemplate, PassesTheLayoutCheckAndNamesItsControls) {
  const auto& t = stiffness_compare_dialog_template();
  EXPECT_TRUE(platform::dialog_layout_faults(t).empty());
  for (const auto& f : platform::dialog_layout_faults(t)) ADD_FAILURE() << f;
  EXPECT_EQ(t.resource_id, 101);
  EXPECT_EQ(t.title, sj("剛度の比較"));
  EXPECT_EQ(t.width, 452);
  EXPECT_EQ(t.height, 281);
  auto find = [&](int id) -> const platform::DialogControl& {
    for (const auto& c : t.controls)
      if (c.id == id) return c;
    throw std::out_of_range("no control " + std::to_string(id));
  };
  EXPECT_EQ(find(stiff_exchange_button).text, sj("剛度入替え再計算"));
  EXPECT_EQ(find(stiff_no_update_button).text, sj("再計算(剛度更新無)"));
  EXPECT_EQ(find(stiff_kind_combo).items.size(), 5u);
  EXPECT_EQ(find(stiff_kind_combo).items[0], sj("面積  A "));
  EXPECT_EQ(find(stiff_actual_share).items.front(), "100");
  EXPECT_EQ(find(stiff_actual_share).items.back(), "10");
  EXPECT_FALSE(find(stiff_assumed_share).enabled);
  EXPECT_EQ(find(stiff_heading).text.size(), 100u) << "the heading is 100 bytes";
  EXPECT_EQ(stiffness_heading(true).size(), 100u);
}

TEST(StiffnessDialogTemplate, ControlsKeepTheirPlaces) {
  // id, x, y, width, height in dialog units; the two combos beside a spin end where it begins
  // and the heading ends where the list begins, so that no two controls overlap.
  const int places[][5] = {
      {stiff_item_label, 7, 7, 43, 12},          {stiff_name_combo, 50, 7, 82, 97},
      {stiff_item_spin, 132, 6, 9, 12},          {stiff_no_update_button, 149, 8, 87, 11},
      {stiff_exchange_button, 251, 9, 143, 13},  {stiff_ok_button, 400, 7, 45, 27},
      {stiff_kind_combo, 49, 24, 83, 69},        {stiff_kind_spin, 132, 23, 8, 12},
      {stiff_keep_cross_beam, 149, 24, 86, 11},  {stiff_actual_share, 295, 22, 28, 69},
      {stiff_assumed_share, 367, 22, 28, 69},    {stiff_stage_combo, 7, 40, 75, 69},
      {stiff_always_redesign, 98, 40, 137, 11},  {stiff_redesign_next, 248, 40, 197, 11},
      {stiff_pass_number, 7, 54, 82, 12},        {stiff_show_sway, 97, 54, 137, 11},
      {stiff_always_show, 248, 54, 197, 11},     {stiff_heading, 7, 66, 438, 11},
      {stiff_list, 7, 77, 438, 158},             {stiff_summary, 8, 238, 437, 17},
      {1022, 10, 260, 408, 9},                   {1023, 4, 270, 408, 8},
  };
  const auto& t = stiffness_compare_dialog_template();
  for (const auto& p : places) {
    int found = 0;
    for (const auto& c : t.controls) {
      if (c.id != p[0]) continue;
      ++found;
      EXPECT_EQ((std::vector<int>{c.x, c.y, c.width, c.height}), (std::vector<int>{p[1], p[2], p[3], p[4]})) << p[0];
    }
    EXPECT_EQ(found, 1) << p[0];
  }
}

TEST(StiffnessDialogTemplate, ShareTexts) {
  const std::pair<double, const char*> cases[] = {{0, "0"}, {60, "60"}, {62.5, "62.5"}, {37.5, "37.5"},
                                                   {100, "100"}, {33.3, "33.3"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(stiffness_share_text(v), text) << v;
}

TEST_F(DialogTest, EachWayOutLeavesItsRequestCode) {
  struct Case {
    const char* script;
    double share_before;
    std::int32_t code;
    double share_after;
  };
  const Case cases[] = {
      {"dialog press 1016\n", 50, 0, 50},
      {"dialog press 1019\n", 50, 2, 50},
      {"dialog text 1020 \"60\"\ndialog press 1017\n", 50, 1, 60},
      {"dialog select 1020 3\ndialog press 1017\n", 50, 1, 80},
      {"dialog text 1020 \"abc\"\ndialog press 1017\n", 50, 1, 50},  // unreadable: the old share
      {"dialog text 1020 \"150\"\ndialog press 1017\n", 50, 1, 50},
      // A share typed and then closed with OK is kept for the next pass.
      {"dialog text 1020 \"70\"\ndialog press 1016\n", 50, 0, 70},
      {"dialog text 1020 \"abc\"\ndialog press 1016\n", 50, 0, 50},
      // Closed from the title bar (or Esc): a cancel, whatever an earlier pass left.
      {"dialog esc\n", 50, 0, 50},
  };
  for (const Case& c : cases) {
    areas().stiffness_compare_area.actual_share = c.share_before;
    areas().design_driver_area.recalc_request = 1;
    run(c.script);
    EXPECT_EQ(request(), c.code) << c.script;
    EXPECT_DOUBLE_EQ(areas().stiffness_compare_area.actual_share, c.share_after) << c.script;
  }
}

TEST_F(DialogTest, AnExchangeWithoutAShareIsRefused) {
  areas().stiffness_compare_area.actual_share = 0;
  // "0" is no share; the message keeps the dialog open; a valid share then exchanges.
  run("dialog text 1020 \"0\"\ndialog press 1017\nanswer ok\n"
      "dialog text 1020 \"40\"\ndialog press 1017\n");
  EXPECT_EQ(request(), 1);
  EXPECT_DOUBLE_EQ(areas().stiffness_compare_area.actual_share, 40);
  int refused = 0;
  for (const auto& line : runtime_->transcript()) refused += line.rfind("message-box", 0) == 0;
  EXPECT_EQ(refused, 1);
  // Refused and then closed with OK: nothing to do.
  areas().stiffness_compare_area.actual_share = 0;
  run("dialog press 1017\nanswer ok\ndialog press 1016\n");
  EXPECT_EQ(request(), 0);
}

TEST_F(DialogTest, TheActualShareSetsTheAssumedShare) {
  const std::pair<const char*, const char*> cases[] = {{"60", "40"}, {"62.5", "37.5"}, {"x", "100"}, {"0", "100"}};
  for (const auto& [typed, assumed] : cases) {
    areas().stiffness_compare_area.actual_share = 0;
    const auto v = run(std::string("dialog text 1020 \"") + typed + "\"\ndialog press 1016\n");
    EXPECT_EQ(v.text(stiff_assumed_share), assumed) << typed;
  }
  EXPECT_EQ(rebuilt, (std::vector<bool>{false, false})) << "a share does not rebuild the listing";
}

TEST_F(DialogTest, PagingThroughGirders) {
  auto& sc = areas().stiffness_compare_area;
  const auto v = run("dialog spin 1013 up\ndialog select 1012 \"G3\"\ndialog select 1012 \"G3\"\n"
                     "dialog text 1012 \"G9\"\ndialog press 1016\n");
  EXPECT_EQ(sc.current_girder, 3);
  EXPECT_EQ(rebuilt, (std::vector<bool>{true, true, false, true, false}))
      << "the same girder again does not rebuild; an unknown name refreshes in place";
  EXPECT_EQ(v.text(stiff_name_combo), "G9") << "a typed name that matches nothing stays";
  EXPECT_EQ(v.position(stiff_item_spin), 3);
  EXPECT_EQ(v.controls.at(stiff_list).items[0].substr(21, 8), " 10.0000") << "G3's one interval";
  EXPECT_EQ(v.controls.at(stiff_list).items[1], std::string(117, '-'));
}

TEST_F(DialogTest, TheItemSpinReachesTheLastItem) {
  auto& sc = areas().stiffness_compare_area;
  auto v = run("dialog spin 1013 3\ndialog press 1016\n");
  EXPECT_EQ(sc.current_girder, 3);
  EXPECT_EQ(v.text(stiff_name_combo), "G3");
  EXPECT_EQ(rebuilt, (std::vector<bool>{true, false}));
  v = run("dialog spin 1015 5\ndialog spin 1013 4\ndialog press 1016\n");
  EXPECT_EQ(sc.current_cross_beam, 4);
  EXPECT_EQ(v.text(stiff_name_combo), "C6");
  EXPECT_EQ(v.controls.at(stiff_list).items[0].substr(1, 6), sj("G1～G2"));
}

TEST_F(DialogTest, OneCrossBeamGivesTheItemSpinNoRoom) {
  auto& sc = areas().stiffness_compare_area;
  sc.cross_beam_count = 1;  // C1 alone
  const auto v = run("dialog spin 1015 5\ndialog spin 1013 up\ndialog press 1016\n");
  EXPECT_EQ(sc.current_cross_beam, 1);
  EXPECT_EQ(v.position(stiff_item_spin), 1);
  EXPECT_EQ(v.text(stiff_name_combo), "C1");
  EXPECT_EQ(rebuilt, (std::vector<bool>{true, false})) << "a click at the end of the range is no event";
}

TEST_F(DialogTest, TheKindListSwitchesToCrossBeamsAndBack) {
  auto& sc = areas().stiffness_compare_area;
  sc.current_cross_beam = 0;
  sc.initial_cross_beam = 2;  // C3
  const auto v = run("dialog select 1014 5\ndialog press 1016\n");
  EXPECT_EQ(sc.current_kind, 5);
  EXPECT_EQ(sc.current_cross_beam, 2);
  EXPECT_EQ(v.text(stiff_item_label), sj("横桁"));
  EXPECT_EQ(v.text(stiff_heading), stiffness_heading(true));
  EXPECT_EQ(v.controls.at(stiff_name_combo).items, (std::vector<std::string>{"C1", "C3", "C4", "C6"}));
  EXPECT_EQ(v.text(stiff_name_combo), "C3");
  EXPECT_EQ(v.position(stiff_item_spin), 2);
  EXPECT_EQ(v.position(stiff_kind_spin), 5);
  EXPECT_EQ(v.controls.at(stiff_list).items[0].substr(1, 20).substr(0, 6), sj("G1～G2"));
  EXPECT_EQ(v.controls.at(stiff_list).items[0].substr(53, 12), "    0.500000");

  const auto back = run("dialog select 1014 \"剛度 Iz \"\ndialog press 1016\n");
  EXPECT_EQ(sc.current_kind, 3);
  EXPECT_EQ(back.text(stiff_item_label), sj("主桁"));
  EXPECT_EQ(back.text(stiff_heading), stiffness_heading(false));
  EXPECT_EQ(back.controls.at(stiff_name_combo).items, (std::vector<std::string>{"G1", "G2", "G3"}));
  EXPECT_EQ(back.text(stiff_name_combo), "G1");
}

TEST_F(DialogTest, TheKindSpinKeepsTheDialogInStep) {
  auto& sc = areas().stiffness_compare_area;
  const auto v = run("dialog spin 1015 5\ndialog press 1016\n");
  EXPECT_EQ(sc.current_kind, 5);
  EXPECT_EQ(v.text(stiff_item_label), sj("横桁"));
  EXPECT_EQ(v.text(stiff_kind_combo), sj("横桁剛度"));
  EXPECT_EQ(v.text(stiff_name_combo), "C1");
  EXPECT_EQ(v.controls.at(stiff_list).items[0].substr(53, 12), "    1.200000");
  // Within the girder kinds the spin only changes the kind.
  const auto w = run("dialog spin 1015 1\ndialog spin 1015 up\ndialog press 1016\n");
  EXPECT_EQ(sc.current_kind, 2);
  EXPECT_EQ(w.text(stiff_kind_combo), sj("剛度 Iy "));
  EXPECT_EQ(rebuilt, (std::vector<bool>{true, true, false}));
}

TEST_F(DialogTest, TheStageComboSelectsTheStage) {
  auto& sc = areas().stiffness_compare_area;
  const auto v = run("dialog select 1018 2\ndialog select 1018 2\ndialog press 1016\n");
  EXPECT_EQ(sc.stage, 2);
  EXPECT_EQ(rebuilt, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(v.controls.at(stiff_list).items[0].substr(53, 12), "    2.000000");
  // A non-composite run offers "非合成" alone: stage 1.
  sc.stage_count = 1;
  run("dialog select 1018 1\ndialog press 1016\n");
  EXPECT_EQ(sc.stage, 1);
}

TEST_F(DialogTest, TheOptionBoxes) {
  auto& sc = areas().stiffness_compare_area;
  run("dialog check 1157 on\ndialog check 1159 on\ndialog check 1160 on\ndialog check 1161 on\n"
      "dialog press 1016\n");
  EXPECT_EQ(sc.always_show, -1);
  EXPECT_EQ(sc.always_redesign, -1);
  EXPECT_EQ(sc.redesign_next_time, -1);
  EXPECT_EQ(sc.update_cross_beam_stiffness, 0) << "1161 ticked: keep the assumed cross-beam stiffness";
  run("dialog check 1157 off\ndialog check 1161 off\ndialog press 1016\n");
  EXPECT_EQ(sc.always_show, 0);
  EXPECT_EQ(sc.update_cross_beam_stiffness, -1);
  EXPECT_EQ(request(), 0);
}

TEST_F(DialogTest, ShowingSwayBracingRebuildsTheCrossLineList) {
  auto& sc = areas().stiffness_compare_area;
  sc.current_kind = 5;
  sc.current_cross_beam = 4;  // C6
  const auto v = run("dialog check 1158 on\ndialog press 1016\n");
  EXPECT_EQ(sc.show_sway_bracing, -1);
  EXPECT_EQ(sc.cross_beam_count, 6);
  EXPECT_EQ(sc.current_cross_beam, 1);
  EXPECT_EQ(v.controls.at(stiff_name_combo).items.size(), 6u);
  EXPECT_EQ(v.text(stiff_name_combo), "C1");
  EXPECT_EQ(v.position(stiff_item_spin), 1);

  sc.current_cross_beam = 2;  // C2: sway bracing only
  const auto w = run("dialog check 1158 off\ndialog press 1016\n");
  EXPECT_EQ(sc.cross_beam_count, 4);
  EXPECT_EQ(sc.current_cross_beam, 1);
  EXPECT_EQ(w.text(stiff_name_combo), "C1");
  EXPECT_EQ(w.controls.at(stiff_list).items[0].substr(53, 12), "    1.200000");
}

TEST_F(DialogTest, OneMainGirderEmptiesTheCrossLineList) {
  auto& a = areas();
  a.girder_grid_area.main_girder_count = 1;
  a.stiffness_compare_area.current_kind = 5;
  const auto v = run("dialog check 1158 off\ndialog press 1016\n");
  EXPECT_EQ(a.stiffness_compare_area.cross_beam_count, 0);
  EXPECT_TRUE(v.controls.at(stiff_name_combo).items.empty());
  for (const auto& item : v.controls.at(stiff_list).items) EXPECT_EQ(item, " ");
}

}  // namespace
}  // namespace kavo::section
