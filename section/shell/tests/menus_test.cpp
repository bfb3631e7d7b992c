#include <gtest/gtest.h>

#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/shell/shell.hpp"
#include "shell_test_support.hpp"

namespace kavo::section {
namespace {

class MenusTest : public testing::ShellTest {
 protected:
  void SetUp() override { ASSERT_TRUE(shell_build_menus()); }
  std::string text(int menu, int item) { return rt().menu_item(menu, item).text; }
  bool checked = false;
};

TEST_F(MenusTest, MenuBarAsBuilt) {
  const struct {
    int menu;
    const char* title;
    int items;
  } menus[] = {{1, "Version確認中 ", 5},  {2, "終了", 1},     {3, "表示", 31},
               {4, "設定", 4},           {5, "結果図示 ", 7}, {6, "結果出力 ", 15},
               {7, "&Window", 4},         {8, "Ver20151102", 0}, {9, "&Open_CHK_file", 3},
               {10, "Japaness/English", 1}};
  for (const auto& m : menus) {
    EXPECT_EQ(text(m.menu, 0), utf8_to_cp932(m.title)) << m.menu;
    EXPECT_EQ(rt().menu_item_count(m.menu), m.items) << m.menu;
  }
  EXPECT_EQ(text(1, 3), "E&xit");
  EXPECT_EQ(text(1, 5), "");  // separator before the recent files
  EXPECT_EQ(text(3, 31), "&View pt coor. (視点)"_sj);
  EXPECT_EQ(text(4, 2), "&VORN5_W_ELASTIC_Win32.EXE Install Fold  インストール先"_sj);
  EXPECT_EQ(text(4, 4), "&KAVO FEM_Win32.EXE            Install Fold  インストール先"_sj);
  EXPECT_EQ(text(6, 14), "Material File 　                        材料ファイル作成"_sj);
  EXPECT_TRUE(rt().menu_item(5, 4).enabled);
  for (int item : {5, 6, 7}) EXPECT_FALSE(rt().menu_item(5, item).enabled) << item;
  EXPECT_EQ(areas().companion_program_area.cross_program_file.trimmed_str(), "VORN5_W_CROSS_Win32.EXE");
}

TEST_F(MenusTest, ResultItemsDoNothingBeforeAnyFileWasAccepted) {
  for (int item = 1; item <= 6; ++item) shell_menu_result_page(item, checked);
  for (int item = 0; item <= 15; ++item) shell_menu_output_command(item, checked);
  shell_menu_material_file(checked);  // strict runtime: a dialog would end the test
  shell_menu_open_girder_chk(checked);
  shell_menu_open_cross_chk(checked);
  shell_menu_open_support_chk(checked);
  const auto& m = areas().menu_flag_area;
  EXPECT_FALSE(m.menu_event_flag);
  EXPECT_FALSE(m.report_output_flag);
  EXPECT_FALSE(m.recalc_flag);
  EXPECT_FALSE(m.material_file_flag);
  EXPECT_FALSE(areas().screen_button_bar_area.button_flag.any());
  EXPECT_FALSE(areas().command_flag_area.chk_open_flag.any());
}

TEST_F(MenusTest, OutputAndListingItemsSetTheirFlagsOnceAFileWasAccepted) {
  areas().run_state_area.input_ever_accepted_flag = true;
  shell_menu_output_command(2, checked);
  shell_menu_output_command(9, checked);
  shell_menu_output_command(15, checked);
  shell_menu_output_command(0, checked);
  shell_menu_open_cross_chk(checked);
  const auto& m = areas().menu_flag_area;
  const auto& c = areas().command_flag_area;
  EXPECT_TRUE(m.report_output_flag);
  EXPECT_TRUE(c.stringer_drawing_flag);
  EXPECT_TRUE(m.fem_dat_flag);
  EXPECT_TRUE(m.recalc_flag);
  EXPECT_TRUE(c.redesign_cross_members_next);
  EXPECT_TRUE(c.chk_open_flag(2));
  EXPECT_FALSE(c.chk_open_flag(1));
  EXPECT_TRUE(m.menu_event_flag);
  EXPECT_FALSE(m.section_drawing_flag);
}

TEST_F(MenusTest, ResultPagesClearTheCommandCellsExceptDesignCondition) {
  areas().run_state_area.input_ever_accepted_flag = true;
  auto& bar = areas().screen_button_bar_area;
  bar.button_flag(3) = true;
  bar.button_flag(10) = false;
  shell_menu_result_page(1, checked);
  EXPECT_TRUE(bar.button_flag(2));
  EXPECT_FALSE(bar.button_flag(3));
  shell_menu_result_page(6, checked);
  EXPECT_TRUE(bar.button_flag(2));  // not cleared by item 6
  EXPECT_TRUE(bar.button_flag(10));
  shell_menu_result_page(5, checked);
  EXPECT_TRUE(bar.button_flag(1));
  EXPECT_FALSE(bar.button_flag(2));
}

TEST_F(MenusTest, DisplayItemsOnlyDuringARunAndOneAtATime) {
  auto& d = areas().display_command_area;
  shell_menu_display_command(4, checked);
  EXPECT_FALSE(d.display_flag(4));  // no run
  areas().run_state_area.input_accepted_flag = true;
  shell_menu_display_command(4, checked);
  shell_menu_display_command(5, checked);  // refused: the first is not served yet
  EXPECT_TRUE(d.display_flag(4));
  EXPECT_FALSE(d.display_flag(5));
  EXPECT_TRUE(areas().menu_flag_area.menu_event_flag);
}

// Every Display item, chosen through the runtime during a result screen's mouse wait: its text,
// and the one display-command flag it sets (0 = separator).
TEST_F(MenusTest, EveryDisplayItemSetsItsOwnFlagOnly) {
  const struct {
    const char* text;
    int flag;
  } items[] = {
      {"&Pre.screen(前回画面)", 1},   {"&Zoom in   (局部拡大)", 2}, {"&Translate (画面移動)", 3},
      {"&Zoom in  (拡大1.25)", 4},    {"&Zoom out (縮小0.80)", 5}, {"", 0},
      {"&Translate(移動上↑)", 6},     {"&Translate(移動上↓)", 7},  {"", 0},
      {"&Translate(移動上←)", 8},     {"&Translate(移動上→)", 9},  {"", 0},
      {"&X Rotate (回転+15ﾟ)", 10},   {"&X Rotate (回転-15ﾟ)", 13}, {"", 0},
      {"&Y Rotate (回転+15ﾟ)", 11},   {"&Y Rotate (回転-15ﾟ)", 14}, {"", 0},
      {"&Z Rotate (回転+15ﾟ)", 12},   {"&Z Rotate (回転-15ﾟ)", 15}, {"", 0},
      {"&Zoom scale(拡大縮小)", 16},  {"&Tran. scale(任意移動)", 17}, {"", 0},
      {"&Display_XY (平面001)", 19},  {"&Display_XZ (正面010)", 20}, {"&Display_YZ (側面100)", 21},
      {"", 0},
      {"&Display_ALL(全1 111)", 22},  {"&Display_XYZ(全2-111)", 23}, {"&View pt coor. (視点)", 24},
  };
  ASSERT_EQ(rt().menu_item_count(3), 31);
  for (int k = 1; k <= 31; ++k) {
    const auto& expected = items[k - 1];
    SCOPED_TRACE(k);
    start_runtime("menu 3 " + std::to_string(k) + "\nmouse left-up 1 1\n");
    ASSERT_TRUE(shell_build_menus());
    EXPECT_EQ(text(3, k), utf8_to_cp932(expected.text));
    if (expected.flag == 0) continue;  // a separator cannot be chosen
    areas().run_state_area.input_accepted_flag = true;
    areas().menu_flag_area.menu_event_flag = false;
    auto& d = areas().display_command_area;
    d.display_flag.clear_all();
    rt().open_text_window(11, "result");
    try {
      rt().wait_mouse(11, platform::mouse_left_up);
    } catch (const platform::ProgramExit& e) {
      FAIL() << "the wait ended the run with " << e.code;
    }
    for (int f = 1; f <= 24; ++f) EXPECT_EQ(d.display_flag(f), f == expected.flag) << "flag " << f;
    EXPECT_EQ(areas().menu_flag_area.menu_event_flag, expected.flag != 0);
  }
}

TEST_F(MenusTest, LanguageToggleTwiceGivesTheJapaneseTitles) {
  shell_menu_toggle_language(checked);
  EXPECT_TRUE(areas().menu_flag_area.language_flag);
  EXPECT_EQ(text(5, 0), "Design   ");
  EXPECT_EQ(text(1, 0), "&File       ");
  shell_menu_toggle_language(checked);
  EXPECT_FALSE(areas().menu_flag_area.language_flag);
  EXPECT_EQ(text(5, 0), "設計     "_sj);
  EXPECT_EQ(text(6, 0), "結果出力 "_sj);
  EXPECT_EQ(text(7, 0), "&Window");
}

TEST_F(MenusTest, StopAsksAndSetsTheFlagOnlyOnYes) {
  start_runtime("answer no\nanswer yes\n");
  shell_build_menus();
  shell_menu_stop(checked);
  EXPECT_FALSE(areas().command_flag_area.stop_flag);
  EXPECT_FALSE(checked);
  shell_menu_stop(checked);
  EXPECT_TRUE(areas().command_flag_area.stop_flag);
  EXPECT_TRUE(areas().menu_flag_area.menu_event_flag);
  EXPECT_TRUE(checked);
}

TEST_F(MenusTest, MaterialFileCancelKeepsTheChangedListType) {
  start_runtime("dialog select 1309 3\ndialog press 1311\ndialog press 1310\ndialog esc\n");
  areas().run_state_area.input_ever_accepted_flag = true;
  shell_menu_material_file(checked);
  EXPECT_FALSE(areas().menu_flag_area.material_file_flag);
  EXPECT_EQ(areas().material_list_area.material_list_type, 3);
  shell_menu_material_file(checked);  // OK
  EXPECT_TRUE(areas().menu_flag_area.material_file_flag);
  EXPECT_EQ(transcript_with("dialog-open 129").size(), 2u);
  shell_menu_material_file(checked);  // Esc counts as a cancel
  EXPECT_FALSE(areas().menu_flag_area.material_file_flag);
}

TEST_F(MenusTest, BracketOptionWithoutBracketsOnlyTogglesTheCheck) {
  shell_menu_toggle_bracket_in_cross(checked);
  EXPECT_TRUE(areas().command_flag_area.bracket_in_cross_drawing);
  EXPECT_TRUE(rt().menu_item(6, 12).checked);
  EXPECT_TRUE(rt().menu_item(6, 13).enabled);
  areas().command_flag_area.bracket_count = 2;
  shell_menu_toggle_bracket_in_cross(checked);
  EXPECT_FALSE(rt().menu_item(6, 12).checked);
  shell_menu_toggle_bracket_in_cross(checked);
  EXPECT_FALSE(rt().menu_item(6, 13).enabled);
}

TEST_F(MenusTest, FolderItemsOnlyRecordTheirRequests) {
  prepare_shell();
  shell_menu_default_install_folders(checked);
  shell_menu_cross_folder(checked);
  EXPECT_TRUE(areas().command_flag_area.standard_install_folders_requested);
  EXPECT_TRUE(areas().menu_flag_area.cross_folder_flag);
  EXPECT_FALSE(std::filesystem::exists(settings() / "KAVO_INSTALL_FILE.ini"));  // no file work here
}

TEST_F(MenusTest, ExitEndsAtOnceWithZero) {
  try {
    shell_menu_exit(checked);
    FAIL();
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
}

}  // namespace
}  // namespace kavo::section
