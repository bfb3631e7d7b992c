#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/shell/shell.hpp"
#include "shell_test_support.hpp"

namespace kavo::section {
namespace {

using testing::ShellTest;

TEST(StrPathDirLength, PositionOfTheLastRealSeparator) {
  // "表" is 0x95 0x5C in cp932: its trail byte has the backslash's code.
  const std::string hyo = "表"_sj;
  ASSERT_EQ(static_cast<unsigned char>(hyo[1]), 0x5C);
  struct Case {
    std::string path;
    int length;
  } cases[] = {
      {"C:\\DATA\\BRIDGE.ZOZ", 8},
      {"/home/u/BRIDGE.ZOZ", 8},
      {"C:\\DATA\\" + hyo + "X.ZOZ", 8},           // the trail byte at 10 is not a separator
      {"C:\\" + hyo + "\\A.ZOZ", 6},                // a real backslash after the character
      {"  C:\\D\\A.ZOZ", 5},                        // left-adjusted first
      {"\\BRIDGE.ZOZ", 1},                          // a separator at 1 does not count
      {"BRIDGE.ZOZ", 1},
      {"     ", 0},
  };
  for (const auto& c : cases) {
    std::int32_t length = -1;
    std::string work;
    str_path_dir_length(c.path, length, work);
    EXPECT_EQ(length, c.length) << c.path;
    EXPECT_EQ(work.size(), c.path.size());
  }
  std::int32_t length = 0;
  std::string work;
  str_path_dir_length("C:\\" + hyo + "\\A.ZOZ", length, work);
  EXPECT_EQ(work.substr(0, 6), "C:\\10\\");  // the double-byte character masked
}

TEST(LaunchFilterBarsToNul, BarsBecomeNulUpToTheFirstNul) {
  std::string filter = "EXE Files (*.EXE)|*.EXE||";
  EXPECT_EQ(launch_filter_bars_to_nul(filter), 25);
  EXPECT_EQ(filter, std::string("EXE Files (*.EXE)\0*.EXE\0\0", 25));

  std::string ended = std::string("a|b\0c|d", 7);
  EXPECT_EQ(launch_filter_bars_to_nul(ended), 3);
  EXPECT_EQ(ended, std::string("a\0b\0c|d", 7));

  // "ポ" is 0x83 0x7C: its trail byte has the code of '|' and must survive.
  std::string japanese = "ポンプ|*.P||"_sj;
  launch_filter_bars_to_nul(japanese);
  EXPECT_EQ(japanese.substr(0, 6), "ポンプ"_sj);
  EXPECT_EQ(japanese[6], '\0');
}

TEST(RecentList, RunFileGoesToTheTopWithoutDuplicates) {
  const std::vector<std::string> old{"/a/A.ZOZ", "/b/B.ZOZ  ", "/c/C.ZOZ"};
  EXPECT_EQ(shell_updated_recent_list("/b/B.ZOZ", old), (std::vector<std::string>{"/b/B.ZOZ", "/a/A.ZOZ", "/c/C.ZOZ"}));
  EXPECT_EQ(shell_updated_recent_list("/n/N.ZOZ", old),
            (std::vector<std::string>{"/n/N.ZOZ", "/a/A.ZOZ", "/b/B.ZOZ", "/c/C.ZOZ"}));
  std::vector<std::string> full;
  for (int i = 1; i <= 16; ++i) full.push_back("/p/" + std::to_string(i) + ".ZOZ");
  const auto cut = shell_updated_recent_list("/new.ZOZ", full);
  ASSERT_EQ(cut.size(), 16u);
  EXPECT_EQ(cut.front(), "/new.ZOZ");
  EXPECT_EQ(cut.back(), "/p/15.ZOZ");
}

class MainWindowTest : public ShellTest {
 protected:
  std::filesystem::path list_file() const { return settings() / "FILE_Provious_VORN5_W_GIRDER_SECTION.INI"; }
  int file_menu_entries() { return rt().menu_item_count(1) - 5; }
};

TEST_F(MainWindowTest, SettingsFolderIsMadeOwnerOnlyEvenWhenItExisted) {
  std::filesystem::create_directories(settings());
  std::filesystem::permissions(settings(), std::filesystem::perms::all);
  prepare_shell();
  EXPECT_EQ(areas().install_path_area.install_path.trimmed_str(), settings().string());
  const auto perms = std::filesystem::status(settings()).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}

TEST_F(MainWindowTest, CountLargerThanThePathsRepairsTheList) {
  prepare_shell();
  write_file(list_file(), "           3\r\n/d/ONE.ZOZ\r\n/d/TWO.ZOZ\r\n");
  shell_load_recent_files();
  EXPECT_EQ(areas().recent_file_area.recent_file_count, 2);
  const auto lines = read_lines(list_file());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(std::string(trim(lines[0])), "2");
  EXPECT_EQ(lines[1].size(), 2048u);  // full-width lines after a repair
  EXPECT_EQ(std::string(trim_right(lines[1])), "/d/ONE.ZOZ");
  EXPECT_EQ(std::string(trim_right(lines[2])), "/d/TWO.ZOZ");
  EXPECT_EQ(file_menu_entries(), 2);
  EXPECT_EQ(rt().menu_item(1, 6).text, "/d/ONE.ZOZ ");
}

TEST_F(MainWindowTest, SixteenPathsShowFifteenAndKeepTheLast) {
  prepare_shell();
  std::string text = " 16\r\n";
  for (int i = 1; i <= 16; ++i) text += "/d/F" + std::to_string(i) + ".ZOZ\r\n";
  write_file(list_file(), text);
  shell_load_recent_files();
  EXPECT_EQ(areas().recent_file_area.recent_file_count, 16);
  EXPECT_EQ(file_menu_entries(), 15);
  EXPECT_EQ(areas().recent_file_area.recent_file_paths(16).trimmed_str(), "/d/F16.ZOZ");
  EXPECT_EQ(read_file(list_file()), text);  // not rewritten
}

TEST_F(MainWindowTest, MissingOrUnreadableListGivesNoEntries) {
  prepare_shell();
  shell_load_recent_files();
  EXPECT_EQ(file_menu_entries(), 0);
  write_file(list_file(), "not a number\r\n/d/A.ZOZ\r\n");
  shell_load_recent_files();
  EXPECT_EQ(file_menu_entries(), 0);
  EXPECT_EQ(areas().recent_file_area.recent_file_count, 0);
}

TEST_F(MainWindowTest, MenuTextsAre156CharactersAtStartAnd72AfterAnUpdate) {
  prepare_shell();
  const std::string long_path = "/" + std::string(199, 'L');
  write_file(list_file(), " 1\r\n" + long_path + "\r\n");
  shell_load_recent_files();
  EXPECT_EQ(rt().menu_item(1, 6).text, long_path.substr(0, 156) + " ");

  areas().run_file_names_area.input_path = "/d/NEW.ZOZ";
  shell_update_recent_files();
  EXPECT_EQ(areas().recent_file_area.recent_file_count, 2);
  EXPECT_EQ(file_menu_entries(), 2);
  EXPECT_EQ(rt().menu_item(1, 6).text, "/d/NEW.ZOZ ");
  EXPECT_EQ(rt().menu_item(1, 7).text, long_path.substr(0, 72) + " ");
  const auto lines = read_lines(list_file());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "/d/NEW.ZOZ");
  EXPECT_EQ(lines[2], long_path);  // written trimmed

  // Running the first entry again keeps the list as it is.
  areas().run_file_names_area.input_path = long_path;
  shell_update_recent_files();
  EXPECT_EQ(read_lines(list_file())[1], long_path);
  EXPECT_EQ(read_lines(list_file())[2], "/d/NEW.ZOZ");
  EXPECT_EQ(file_menu_entries(), 2);
}

TEST_F(MainWindowTest, ListHeldByAnotherProgramAsksAndEndsOnCancel) {
  start_runtime("answer cancel\n");
  prepare_shell();
  std::filesystem::create_directories(list_file());  // cannot be opened for writing
  areas().run_file_names_area.input_path = "/d/A.ZOZ";
  shell_load_recent_files();
  try {
    shell_update_recent_files();
    FAIL() << "the run should have ended";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, platform::exit_file_error);
  }
  EXPECT_EQ(transcript_with("Write Error").size(), 1u);
}

// Boxes that answer OK for ever (an unattended run) meet a list that can never be written: the
// run ends with the file error after 20 questions instead of looping.
TEST_F(MainWindowTest, ListThatStaysUnwritableEndsAfterTwentyQuestions) {
  std::string script;
  for (int i = 0; i < 25; ++i) script += "answer ok\n";
  start_runtime(script);
  prepare_shell();
  std::filesystem::create_directories(list_file());
  areas().run_file_names_area.input_path = "/d/A.ZOZ";
  shell_load_recent_files();
  try {
    shell_update_recent_files();
    FAIL() << "the run should have ended";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, platform::exit_file_error);
  }
  EXPECT_EQ(transcript_with("Write Error").size(), 20u);
}

TEST_F(MainWindowTest, OpenAcceptsTheChosenFileAndKeepsTheDialogText) {
  start_runtime("file \"/data/x/BRIDGE.zoz\"\nfile cancel\n");
  prepare_shell();
  areas().recent_file_area.recent_file_paths(1) = "/data/old/OLD.ZOZ";
  bool checked = false;
  shell_menu_open(checked);
  const auto& names = areas().run_file_names_area;
  EXPECT_EQ(names.input_path.trimmed_str(), "/data/x/BRIDGE.zoz");
  EXPECT_EQ(names.input_base_path.trimmed_str(), "/data/x/BRIDGE");
  EXPECT_TRUE(areas().run_state_area.input_accepted_flag);
  EXPECT_TRUE(areas().menu_flag_area.file_chosen_flag);
  // The first dialog proposed the folder of the most recent file.
  EXPECT_EQ(transcript_with("initial \"/data/old/*.zoz\"").size(), 1u);

  shell_menu_open(checked);  // cancelled
  EXPECT_FALSE(areas().run_state_area.input_accepted_flag);
  EXPECT_FALSE(areas().menu_flag_area.file_chosen_flag);
  EXPECT_EQ(transcript_with("initial \"/data/x/BRIDGE.zoz\"").size(), 1u);
}

TEST_F(MainWindowTest, SaveAsOnlyRecordsTheRequest) {
  start_runtime("file \"/data/x/COPY.ZOZ\"\n");
  prepare_shell();
  areas().run_file_names_area.input_base_path = "/data/x/BRIDGE";
  bool checked = false;
  shell_menu_save_as(checked);
  EXPECT_EQ(transcript_with("initial \"/data/x/BRIDGE.ZOZ\"").size(), 1u);
  EXPECT_EQ(areas().recent_file_area.save_as_path.trimmed_str(), "/data/x/COPY.ZOZ");
  EXPECT_TRUE(areas().recent_file_area.save_as_pending);
  EXPECT_TRUE(areas().command_flag_area.save_as_copy_requested);
  EXPECT_TRUE(areas().menu_flag_area.menu_event_flag);
}

TEST_F(MainWindowTest, RecentItemMarksOnlyItsEntry) {
  prepare_shell();
  bool checked = false;
  areas().recent_file_area.recent_file_flag(2) = true;
  shell_menu_recent_file(5, checked);
  for (std::size_t k = 1; k <= 16; ++k) EXPECT_EQ(areas().recent_file_area.recent_file_flag(k).load(), k == 5);
  EXPECT_TRUE(areas().menu_flag_area.file_chosen_flag);
}

}  // namespace
}  // namespace kavo::section
