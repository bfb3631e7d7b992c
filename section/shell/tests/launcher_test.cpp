#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/units.hpp"
#include "kavo/testing/file_limit.hpp"
#include "kavo/section/shell/design_stages.hpp"
#include "kavo/section/shell/shell.hpp"
#include "shell_test_support.hpp"

namespace kavo::section {
namespace {

TEST(InstallValue, SeparatorsBlanksUnknownAndLaterLines) {
  const struct {
    std::vector<std::string> lines;
    const char* key;
    const char* value;
  } cases[] = {
      {{"KAVO_CROSS=/opt/k/"}, "KAVO_CROSS", "/opt/k/"},
      {{"KAVO_CROSS:    /opt/k/"}, "KAVO_CROSS", "/opt/k/"},
      {{"KAVO_CROSS=    /opt/k/   "}, "KAVO_CROSS", "/opt/k/"},
      {{"KAVO_CROSS=    NO_FILE"}, "KAVO_CROSS", "NO_FILE"},
      {{"KAVO_CROSS= /a/", "KAVO_FEM= /f/", "KAVO_CROSS= /b/"}, "KAVO_CROSS", "/b/"},
      {{"[KAVO_PATH]", "KAVO_FEM= /f/"}, "KAVO_CROSS", "NO_FILE"},
      {{}, "KAVO_ANALYSIS", "NO_FILE"},
      {{"kavo_cross= /a/"}, "KAVO_CROSS", "NO_FILE"},  // the key is compared exactly
  };
  for (const auto& c : cases) EXPECT_EQ(launch_install_value(c.lines, c.key), c.value) << c.key;
}

TEST(CompositeStem, EndingsStrippedInOrder) {
  const struct {
    std::string name, stem;
  } cases[] = {
      {"BRIDGE_合成後"_sj, "BRIDGE"},       {"BRIDGE合成後"_sj, "BRIDGE"}, {"BRIDGE_AFTER", "BRIDGE"},
      {"BRIDGE_after", "BRIDGE"},           {"BRIDGEAFTER", "BRIDGE"},     {"AFTER", "AFTER"},
      {"合成後"_sj, "合成後"_sj},            {"BRIDGE", "BRIDGE"},
  };
  for (const auto& c : cases) EXPECT_EQ(launch_composite_stem(c.name), c.stem) << c.name;
}

TEST(StageWords, ByGirderTypeAndUpdate) {
  const struct {
    int type;
    bool after;
    std::string before, own;
  } cases[] = {
      {3, false, "合成前断面力解析"_sj, "合成後断面力解析"_sj},
      {3, true, "剛度更新後，合成前断面力解析"_sj, "剛度更新後，合成後断面力解析"_sj},
      {4, false, "初期結果断面力解析"_sj, "断面力解析（初期結果）"_sj},
      {4, true, "", "剛度更新後，断面力解析"_sj},
      {1, false, "", "断面力解析"_sj},
      {1, true, "", "剛度更新後，断面力解析"_sj},
  };
  for (const auto& c : cases) {
    const auto w = launch_stage_words(c.type, c.after);
    EXPECT_EQ(w.before_composite, c.before) << c.type;
    EXPECT_EQ(w.own, c.own) << c.type;
  }
}

// A text quoted for the script: \" and \\ inside double quotes.
std::string script_text(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

class LauncherTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    prepare_shell();
    record_ = dir() / "record.txt";
    ::setenv("KAVO_RECORD_FILE", record_.c_str(), 1);
    // A program folder whose name holds blanks and quotes.
    programs_ = dir() / "Program Files" / "KAVO \"v5\" it's";
    std::filesystem::create_directories(programs_);
    auto& names = areas().run_file_names_area;
    std::filesystem::create_directories(dir() / "my bridge");
    names.input_drive = "";
    names.input_folder = (dir() / "my bridge").string() + "/";
    names.input_name = "BRIDGE_合成後"_sj;
    names.input_base_path = names.input_folder.trimmed_str() + names.input_name.trimmed_str();
  }
  void TearDown() override { ::unsetenv("KAVO_RECORD_FILE"); }

  // Installs the stand-in as `file` in the program folder and names the folder in the install file.
  void install(const std::string& key, const std::string& file) {
    std::filesystem::copy_file(RECORD_ARGS_PROGRAM, programs_ / file, std::filesystem::copy_options::overwrite_existing);
    write_file(settings() / "KAVO_INSTALL_FILE.ini", "[KAVO_PATH]\r\n" + key + "=" + programs_.string() + "/\r\n");
  }
  std::string base() { return areas().run_file_names_area.input_base_path.trimmed_str(); }
  std::vector<std::string> recorded() { return std::filesystem::exists(record_) ? read_lines(record_) : std::vector<std::string>{}; }

  std::filesystem::path record_, programs_;
  bool checked = false;
};

TEST_F(LauncherTest, SolverGetsTheDataFileAndStageWordAsSeparateArguments) {
  install("KAVO_ANALYSIS", "VORN5_W_ELASTIC_Win32.EXE");
  areas().run_file_names_area.input_name = "BRIDGE";
  areas().run_file_names_area.input_base_path = areas().run_file_names_area.input_folder.trimmed_str() + "BRIDGE";
  write_file(native_path(base() + ".ABD"), "[GRID_COMMON]\r\n");
  EXPECT_EQ(launch_analysis(false, 0), 0);
  EXPECT_EQ(recorded(), (std::vector<std::string>{
                            "program=" + (programs_ / "VORN5_W_ELASTIC_Win32.EXE").string(),
                            "arg1=" + cp932_to_utf8(base()) + ".ABD",
                            "arg2=断面力解析",
                            "---",
                        }));
  EXPECT_EQ(areas().companion_program_area.solver_started, 1);
}

TEST_F(LauncherTest, CompositeGirderRunsTheBeforeCompositeFileFirst) {
  install("KAVO_ANALYSIS", "VORN5_W_ELASTIC_Win32.EXE");
  auto& companion = areas().companion_program_area;
  companion.grid_girder_type = 3;
  companion.before_composite_name = "BRIDGE_合成前"_sj;
  const std::string folder = areas().run_file_names_area.input_folder.trimmed_str();
  write_file(native_path(base() + ".ABD"), "x");
  write_file(folder + cp932_to_utf8("BRIDGE_合成前"_sj) + ".ABD", "x");
  EXPECT_EQ(launch_analysis(false, 1), 0);
  const auto lines = recorded();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "arg1=" + folder + "BRIDGE_合成前.ABD");
  EXPECT_EQ(lines[2], "arg2=剛度更新後，合成前断面力解析");
  EXPECT_EQ(lines[5], "arg1=" + folder + "BRIDGE_合成後.ABD");
  EXPECT_EQ(lines[6], "arg2=剛度更新後，合成後断面力解析");
  EXPECT_TRUE(transcript_with("message-box").empty());  // the names agree: no warning
}

TEST_F(LauncherTest, RedundantForceRunSetsItsFlagOnlyWhenStarted) {
  install("KAVO_ANALYSIS", "VORN5_W_ELASTIC_Win32.EXE");
  bool started = false;
  EXPECT_EQ(launch_redundant_force_analysis(started), 0);
  EXPECT_TRUE(started);
  const auto lines = recorded();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "arg1=" + cp932_to_utf8(base()) + "_計算結果/BRIDGE_合成後_不静定力.ABD");
  EXPECT_EQ(lines[2], "arg2=不静定力");

  write_file(programs_ / "VORN5_W_ELASTIC_Win32.EXE", "not a program");
  started = false;
  EXPECT_EQ(launch_redundant_force_analysis(started), -1);
  EXPECT_FALSE(started);
}

TEST_F(LauncherTest, MissingOrEmptyAnalysisFileRunsNothing) {
  start_runtime("answer ok\n");
  prepare_shell();
  install("KAVO_ANALYSIS", "VORN5_W_ELASTIC_Win32.EXE");
  write_file(native_path(base() + ".ABD"), "");  // empty counts as missing
  EXPECT_EQ(launch_analysis(false, 0), -1);
  EXPECT_TRUE(recorded().empty());
  const auto boxes = transcript_with("ファイルなし");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("は存在しないので，断面力解析を行いません!"), std::string::npos);
  EXPECT_EQ(areas().companion_program_area.solver_started, 0);
}

TEST_F(LauncherTest, ProgramThatCannotStartReportsMinusOne) {
  write_file(programs_ / "VORN5_W_ELASTIC_Win32.EXE", "not a program");
  write_file(settings() / "KAVO_INSTALL_FILE.ini", "KAVO_ANALYSIS= " + programs_.string() + "/\r\n");
  write_file(native_path(base() + ".ABD"), "x");
  EXPECT_EQ(launch_analysis(false, 0), -1);
  EXPECT_EQ(areas().companion_program_area.solver_started, 0);
}

TEST_F(LauncherTest, ChosenProgramIsWrittenToTheInstallFileAndStarted) {
  std::filesystem::copy_file(RECORD_ARGS_PROGRAM, programs_ / "KAVO FEM_Win32.EXE");
  start_runtime("file " + script_text((programs_ / "KAVO FEM_Win32.exe").string()) + "\n");
  prepare_shell();
  write_file(settings() / "KAVO_INSTALL_FILE.ini", "[KAVO_PATH]\r\nKAVO_FEM=      NO_FILE\r\n");
  EXPECT_EQ(launch_fem_program(false, 2), 0);
  const auto lines = recorded();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "arg1=" + cp932_to_utf8(base()) + "_計算結果/BRIDGE_合成後_MODEL.FBD");
  const auto ini = read_lines(settings() / "KAVO_INSTALL_FILE.ini");
  ASSERT_EQ(ini.size(), 3u);
  EXPECT_EQ(ini[2], "KAVO_FEM=      " + programs_.string() + "/");
}

TEST_F(LauncherTest, WrongProgramChosenGivesTheSelectionError) {
  std::filesystem::copy_file(RECORD_ARGS_PROGRAM, programs_ / "OTHER.EXE");
  start_runtime("file " + script_text((programs_ / "OTHER.EXE").string()) + "\nanswer ok\n");
  prepare_shell();
  EXPECT_EQ(launch_fem_program(false, 1), -1);
  const auto boxes = transcript_with("File selection Error");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("KAVO FEM_Win32.EXE を選択してください"), std::string::npos);
  EXPECT_TRUE(recorded().empty());
}

TEST_F(LauncherTest, CrossProgramGetsModeWordAndMemberLettersThenReloads) {
  install("KAVO_CROSS", "VORN5_W_CROSS_Win32.EXE");
  areas().companion_program_area.member_switches = {true, false, true, false};
  try {
    launch_cross_program(false, -2);
    FAIL() << "the reload of the data file is a stage that is not built yet";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, stages::exit_stage_not_built);
    EXPECT_NE(e.reason.find("zoz_save_design_input"), std::string::npos);
  }
  const auto lines = recorded();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "arg1=" + cp932_to_utf8(base()) + ".ZOZ");
  EXPECT_EQ(lines[2], "arg2=RESULT_TEMP");
  EXPECT_EQ(lines[3], "arg3=TFTF");
}

TEST_F(LauncherTest, SetOnlyWithAKnownProgramAsksAndKeepsItOnNo) {
  start_runtime("answer no\n");
  prepare_shell();
  install("KAVO_CROSS", "VORN5_W_CROSS_Win32.EXE");
  const std::string before = read_file(settings() / "KAVO_INSTALL_FILE.ini");
  EXPECT_EQ(launch_cross_program(true, 1), 0);
  EXPECT_EQ(read_file(settings() / "KAVO_INSTALL_FILE.ini"), before);
  EXPECT_EQ(transcript_with("インストール先を修正しますか").size(), 1u);
  EXPECT_TRUE(recorded().empty());
}

TEST_F(LauncherTest, WriterKeepsKeyLinesOfTheFirstTenAndDropsTheRest) {
  const std::string start = areas().screen_state_area.startup_folder.trimmed_str();
  write_file(settings() / "KAVO_INSTALL_FILE.ini",
             "comment\r\nKAVO_FEM:      /opt/fem/\r\nKAVO_ANALYSIS=/opt/ana/\r\nKAVO_CROSS: /x/\r\n"
             "5\r\n6\r\n7\r\n8\r\n9\r\n10\r\nKAVO_HELP=/late/\r\n");
  launch_write_install_ini(0);
  EXPECT_EQ(read_lines(settings() / "KAVO_INSTALL_FILE.ini"),
            (std::vector<std::string>{"[KAVO_PATH]", "KAVO_ANALYSIS=/opt/ana/", "KAVO_FEM:      /opt/fem/",
                                      "KAVO_HELP=     " + start + "/", "KAVO_CROSS=    " + start + "/",
                                      "KAVO_MATERIAL= " + start + "/"}));
  launch_write_install_ini(1);
  const auto lines = read_lines(settings() / "KAVO_INSTALL_FILE.ini");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "KAVO_ANALYSIS= " + start + "/");
  EXPECT_EQ(lines[2], "KAVO_FEM=      " + start + "/");
}

TEST_F(LauncherTest, OnlyTheFirstTenLinesOfTheInstallFileCount) {
  std::filesystem::copy_file(RECORD_ARGS_PROGRAM, programs_ / "VORN5_W_CROSS_Win32.EXE");
  std::string text;
  for (int i = 1; i <= 10; ++i) text += "line " + std::to_string(i) + "\r\n";
  write_file(settings() / "KAVO_INSTALL_FILE.ini", text + "KAVO_CROSS= " + programs_.string() + "/\r\n");
  // The key on line 11 is not seen: the selection dialog is asked for (strict: unanswered).
  try {
    launch_cross_program(false, 0);
    FAIL();
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, platform::exit_cancelled);
  }
  EXPECT_TRUE(recorded().empty());
}

TEST_F(LauncherTest, ReadOnlyInstallFileIsLeftAsItWas) {
  write_file(settings() / "KAVO_INSTALL_FILE.ini", "KAVO_FEM= /keep/\r\n");
  std::filesystem::permissions(settings() / "KAVO_INSTALL_FILE.ini", std::filesystem::perms::owner_read);
  launch_write_install_ini(1);
  EXPECT_EQ(read_file(settings() / "KAVO_INSTALL_FILE.ini"), "KAVO_FEM= /keep/\r\n");
}

// A full disk while the install file is rewritten or added to: the user's file keeps every
// byte it had (a truncating rewrite would leave it empty or cut).
TEST_F(LauncherTest, FullDiskLeavesTheInstallFileAsItWas) {
  const std::string before = "[KAVO_PATH]\r\nKAVO_FEM=      /opt/fem/\r\nKAVO_CROSS=    /opt/cross/\r\n";
  const struct {
    const char* what;
    std::function<void()> write;
  } cases[] = {
      {"rewrite", [] { launch_write_install_ini(1); }},
      {"append of a chosen folder", [] { launch_write_install_ini(0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(settings() / "KAVO_INSTALL_FILE.ini", before);
    std::string said;
    const int code = kavo::testing::run_with_file_limit(40, [&](std::string&) {
      c.write();
      return 0;
    }, said);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(read_file(settings() / "KAVO_INSTALL_FILE.ini"), before);
    for (const auto& entry : std::filesystem::directory_iterator(settings()))
      EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace kavo::section
