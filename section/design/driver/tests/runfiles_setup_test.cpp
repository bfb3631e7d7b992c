// The run set-up: result folder, run files, work copy, window and recent files, and the
// retries when another program holds a file.
#include "kavo/section/design/results_reading.hpp"
#include "kavo/section/input/runfiles.hpp"
#include "results_run_fixture.hpp"

namespace kavo::section {
namespace {

class RunSetup : public testing::RunFixture {};

TEST_F(RunSetup, FolderRunFilesAndWorkCopy) {
  write(file("BRIDGE.ZOZ"), "TITLE\n\t! tab comment\n  ! comment\n[SEC_A]　x，y/z\n[END_ALL]\nafter\n");
  set_time(file("BRIDGE.ZOZ"), 1'500'000'000);
  choose("BRIDGE", ".ABD");  // an .ABD chosen: the run reads the .ZOZ of the same name
  ASSERT_TRUE(zoz_setup_file_names().go_on);
  const auto& names = areas().run_file_names_area;
  EXPECT_TRUE(names.result_folder_created_flag);
  EXPECT_EQ(names.input_extension.trimmed(), ".ZOZ");
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "BRIDGE_計算結果"));
  EXPECT_EQ(names.run_file_paths(1).trimmed_str(), path_text(dir_) + "/BRIDGE.ZOZ");
  EXPECT_EQ(names.run_file_paths(6).trimmed_str(), path_text(dir_) + "/BRIDGE_計算結果\\BRIDGE_Model.FBD"_sj);
  EXPECT_EQ(names.run_file_paths(21).trimmed_str(), path_text(dir_) + "/BRIDGE_計算結果\\BRIDGE.ZTE"_sj);
  EXPECT_EQ(names.run_file_roles(4).trimmed_str(), std::string(trim_right(" 一時TEM 　 File = "_sj)));
  EXPECT_EQ(names.check_listing_path, path_text(dir_) + "/BRIDGE_計算結果\\BRIDGE.CHK"_sj);
  auto& units = rt_->units();
  for (int n = 1; n <= 22; ++n) {
    EXPECT_TRUE(units.is_open(1000 + n)) << n;
    EXPECT_EQ(areas().work_file_unit_area.run_file_unit[static_cast<std::size_t>(n - 1)], 1000 + n);
    EXPECT_EQ(areas().work_file_unit_area.run_file_close_units[static_cast<std::size_t>(n - 1)], 1000 + n);
  }
  EXPECT_TRUE(std::filesystem::exists(result("BRIDGE.ZZS")));
  EXPECT_FALSE(units.is_open(1000));
  // Unit 1001 reads the work copy; the data file is untouched, its time too.
  EXPECT_EQ(units.path(1001), names.work_copy_path);
  std::string line;
  std::vector<std::string> lines;
  while (units.read_line(1001, line) == IoStatus::ok) lines.push_back(cp932_to_utf8(line));
  EXPECT_EQ(lines, (std::vector<std::string>{"TITLE", " ! tab comment", "[SEC_A]  x  y_z"}));
  EXPECT_EQ(std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file("BRIDGE.ZOZ"))).time_since_epoch(),
            std::chrono::seconds(1'500'000'000));
  // The window and its header lines; the recent-file list.
  const int w = areas().run_state_area.text_window_unit;
  EXPECT_EQ(w, 1);
  const auto shown = rt_->window_lines(w);
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(cp932_to_utf8(shown.back()), " 入力データチェック");
  EXPECT_EQ(areas().recent_file_area.recent_file_count, 1);
  EXPECT_EQ(areas().recent_file_area.recent_file_paths(1).trimmed_str(), path_text(dir_) + "/BRIDGE.ABD");

  // A second run: the folder exists; the same choice keeps its window; another choice of the
  // same data file gets a window of its own.
  ASSERT_TRUE(zoz_setup_file_names().go_on);
  EXPECT_FALSE(areas().run_file_names_area.result_folder_created_flag);
  EXPECT_EQ(areas().run_state_area.text_window_unit, 1);
  choose("BRIDGE");
  ASSERT_TRUE(zoz_setup_file_names().go_on);
  EXPECT_EQ(areas().run_state_area.text_window_unit, 2);
  EXPECT_EQ(areas().recent_file_area.recent_file_count, 2);
  EXPECT_EQ(areas().recent_file_area.recent_file_paths(1).trimmed_str(), path_text(dir_) + "/BRIDGE.ZOZ");
}

TEST_F(RunSetup, ModificationTimeOfAnEarlierRunIsNotCarriedOver) {
  write(file("BRIDGE.ZOZ"), "T\n[SEC_CONTROL]\n[END]\n");
  choose("BRIDGE");
  areas().run_state_area.data_file_time = 1'600'000'000;  // left by a run of another file
  ASSERT_TRUE(zoz_setup_file_names().go_on);
  EXPECT_FALSE(areas().run_state_area.data_file_time.has_value());
}

TEST_F(RunSetup, AtMostSixteenWindows) {
  for (int k = 1; k <= 18; ++k) {
    const std::string name = "B" + std::to_string(k);
    write(file(name + ".ZOZ"), "T\n[SEC_CONTROL]\n[END]\n");
    choose(name);
    ASSERT_TRUE(zoz_setup_file_names().go_on) << k;
  }
  EXPECT_EQ(areas().run_file_names_area.input_window_count, 16);
  EXPECT_EQ(areas().run_state_area.text_window_unit, 16);
  EXPECT_EQ(areas().recent_file_area.recent_file_count, 16);
}

// A file that cannot be opened for reading and writing stands in for one that another program
// holds: a folder of that name (write protection does not stop the super-user).
TEST_F(RunSetup, FilesHeldByAnotherProgram) {
  write(file("BRIDGE.ZOZ"), "T\n[SEC_CONTROL]\n[END]\n");
  choose("BRIDGE");
  std::filesystem::create_directories(result("BRIDGE.SEC"));

  // The .SEC: one message, then the run ends (status 3).
  start("");
  RunOutcome r = zoz_setup_file_names();
  EXPECT_FALSE(r.go_on);
  EXPECT_EQ(r.exit_status, 3);
  EXPECT_EQ(count_in_transcript("is opened by other program"), 1);
  std::filesystem::remove(result("BRIDGE.SEC"));
  rt_->units().close_all();

  // The data file: OK retries, Cancel ends the run (status 2).
  std::filesystem::remove(file("BRIDGE.ZOZ"));
  std::filesystem::create_directories(file("BRIDGE.ZOZ"));
  start("answer ok\nanswer cancel\n");
  r = zoz_setup_file_names();
  EXPECT_FALSE(r.go_on);
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_EQ(count_in_transcript(" 入力ＩＮＰ File ="), 2);
}

TEST_F(RunSetup, ScratchFilesAreDeletedByListingTheFolder) {
  std::filesystem::create_directories(dir_ / "BRIDGE_計算結果");
  for (const char* n : {"FORT.21", "FORT.3x", "FORT.2 a;rm -rf x", "KEEP.FORT.2", "fort.21"}) write(result(n), "x");
  const std::string folder = result_folder_of(path_text(dir_ / "BRIDGE"));
  EXPECT_EQ(result_folder_delete_files(folder, "FORT.3"), 1);
  EXPECT_EQ(result_folder_delete_files(folder, "FORT.2"), 2);
  EXPECT_TRUE(std::filesystem::exists(result("KEEP.FORT.2")));
  EXPECT_TRUE(std::filesystem::exists(result("fort.21")));
  EXPECT_EQ(result_folder_delete_files(path_text(dir_ / "missing"), "FORT"), 0);
}

}  // namespace
}  // namespace kavo::section
