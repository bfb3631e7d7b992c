// The pre-run backup, the numbered copies, the old file and the rewrite frame of the data
// file, and the keyword registry.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/testing/file_limit.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/datafile/keyword_registry.hpp"
#include "kavo/section/datafile/save_design_input.hpp"

namespace kavo::section {
namespace {

namespace fs = std::filesystem;

std::string sj(std::string_view utf8) { return utf8_to_cp932(utf8); }

using kavo::testing::run_with_file_limit;

class DataFileTest : public ::testing::Test {
 protected:
  DataFileTest() {
    dir_ = fs::temp_directory_path() / ("kavo_datafile_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "BRIDGE_計算結果");
    start("");
  }
  ~DataFileTest() override {
    scope_.reset();
    runtime_.reset();
    fs::remove_all(dir_);
  }
  void start(const std::string& script) {
    scope_.reset();
    platform::HeadlessOptions o;
    o.program_name = "test";
    o.script_text = script;
    runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
    auto& names = areas().run_file_names_area;
    names.input_base_path = path_text(dir_ / "BRIDGE");
    names.input_name = "BRIDGE";
    names.work_copy_path = path_text(dir_ / "BRIDGE_計算結果" / "BRIDGE_KAVO_ZOZ.inn");
    areas().run_state_area.text_window_unit = 77;
    runtime_->open_text_window(77, "run");
    auto& reg = areas().keyword_registry_area;
    reg.registry_upper.resize(500);
    reg.registry_lower.resize(500);
  }
  fs::path result(const std::string& utf8_name) const { return dir_ / "BRIDGE_計算結果" / fs::u8path(utf8_name); }
  void write(const fs::path& p, const std::string& cp932_text) {
    std::ofstream f(p, std::ios::binary);
    f << cp932_text;
  }
  std::string read(const fs::path& p) const {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  DataFileOutcome save(bool first_copy_only, bool rewrite, std::int32_t mode) {
    return zoz_save_design_input(first_copy_only, rewrite, mode);
  }
  DataFileOutcome save_with(bool first_copy_only, std::int32_t mode, const RewriteWriters& writers) {
    bool rewrite = true;
    return zoz_save_design_input(first_copy_only, rewrite, mode, writers);
  }
  std::vector<std::string> window() const { return runtime_->window_lines(77); }
  // Files of a save in progress (or one left behind), in the data file's folder and the
  // result folder.
  std::vector<std::string> temp_files() const {
    std::vector<std::string> found;
    for (const fs::path& folder : {dir_, dir_ / "BRIDGE_計算結果"})
      for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".new") != std::string::npos) found.push_back(e.path().string());
    return found;
  }
  bool window_has(const std::string& cp932_text) const {
    for (const auto& l : window())
      if (l.find(cp932_text) != std::string::npos) return true;
    return false;
  }

  fs::path dir_;
  fs::path data() const { return dir_ / "BRIDGE.ZOZ"; }
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;
  AreasGuard guard_;
};

const std::string kData = "TITLE: 三径間連続鈑桁\r\n[SEC_CONTROL] 301.\r\n  KAVO_analysis_used  単独\r\n[END]\r\n[END_ALL]\r\n";

TEST_F(DataFileTest, PreRunBackupCopiesTheDataFileAndRewindsTheInput) {
  write(data(), sj(kData));
  write(result("BRIDGE.ZOZ_修正前"), "stale\r\n");
  ASSERT_EQ(runtime_->units().open(1001, path_text(data()), OpenMode::read), IoStatus::ok);
  std::string line;
  runtime_->units().read_line(1001, line);
  EXPECT_FALSE(save(true, false, 1).end_program);
  EXPECT_EQ(read(result("BRIDGE.ZOZ_修正前")), sj(kData)) << "the backup is replaced, line ends CR LF";
  runtime_->units().read_line(1001, line);
  EXPECT_EQ(line, sj("TITLE: 三径間連続鈑桁")) << "the input unit is rewound";
  EXPECT_TRUE(areas().run_state_area.close_without_asking);
}

TEST_F(DataFileTest, EveryBackupIsAByteExactCopy) {
  // Rows the rewrite itself writes can pass 512 bytes; a backup that cut them would feed the
  // cut row to every later copy. LF ends, trailing blanks and a last line without its end stay.
  std::string long_line = " 1 " + sj("等間隔");
  while (long_line.size() < 2996) long_line += " 1250.0";
  long_line.resize(2996);
  long_line += sj("表") + "  ";  // the character that a cut at 512 or 2048 would not reach
  ASSERT_EQ(long_line.size(), 3000u);
  const std::string content = sj("TITLE: 三径間  ") + "\n[SEC_V_STIFF] 313.\r\n" + long_line + "\n[END]";
  write(data(), content);
  EXPECT_FALSE(save(true, false, 1).end_program);
  EXPECT_EQ(read(result("BRIDGE.ZOZ_修正前")), content);
  EXPECT_FALSE(save(false, true, 1).end_program);
  for (const char* name : {"BRIDGE.ZOZ_1回目COPY", "BRIDGE001.ZOZ", "BRIDGE_ZOZ.BAK"})
    EXPECT_EQ(read(result(name)), content) << name;
  EXPECT_EQ(read(data()), content);
}

TEST_F(DataFileTest, FirstRewriteMakesTheFirstRunCopyCopy001AndTheOldFile) {
  write(data(), sj(kData));
  EXPECT_FALSE(save(false, true, 1).end_program);
  EXPECT_EQ(read(result("BRIDGE.ZOZ_1回目COPY")), sj(kData));
  EXPECT_EQ(read(result("BRIDGE001.ZOZ")), sj(kData));
  EXPECT_EQ(read(result("BRIDGE_ZOZ.BAK")), sj(kData));
  // The writers are not built: the data file stays and the window says so.
  EXPECT_EQ(read(data()), sj(kData));
  EXPECT_FALSE(areas().run_state_area.data_file_rewritten);
  EXPECT_TRUE(window_has(sj("データファイルは変更していません")));
  EXPECT_TRUE(window_has("zoz_write_girder_blocks"));
  // The work copy is rebuilt and the input unit reads it.
  EXPECT_TRUE(fs::exists(result("BRIDGE_KAVO_ZOZ.inn")));
  std::string first;
  ASSERT_EQ(runtime_->units().read_line(1001, first), IoStatus::ok);
  EXPECT_EQ(first, sj("TITLE: 三径間連続鈑桁"));
}

TEST_F(DataFileTest, NumberedCopiesAreKeptOnlyWhenTheFileChanged) {
  write(data(), sj(kData));
  save(false, true, 1);  // 001
  save(false, true, 1);  // 002 equal to 001: deleted again
  EXPECT_FALSE(fs::exists(result("BRIDGE002.ZOZ")));
  // Trailing blanks and line ends alone do not make a new state.
  std::string padded = sj(kData);
  padded.insert(padded.find("\r\n"), "   ");
  write(data(), padded);
  save(false, true, 1);
  EXPECT_FALSE(fs::exists(result("BRIDGE002.ZOZ")));
  // Lines added at the end, or removed from it, do: each such state keeps its copy.
  struct Step {
    std::string content;
    const char* new_copy;
  };
  const Step steps[] = {{sj(kData) + "EXTRA\r\n", "BRIDGE002.ZOZ"},
                        {sj(kData) + "EXTRA\r\n\r\n", "BRIDGE003.ZOZ"},  // even an empty line
                        {sj(kData), "BRIDGE004.ZOZ"},
                        {sj("TITLE: 三径間連続鈑桁\r\n[SEC_CONTROL] 301.\r\n"), "BRIDGE005.ZOZ"},
                        {sj("TITLE: 変更\r\n[SEC_CONTROL] 301.\r\n"), "BRIDGE006.ZOZ"}};
  for (const Step& s : steps) {
    write(data(), s.content);
    save(false, true, 1);
    EXPECT_EQ(read(result(s.new_copy)), s.content) << s.new_copy;
  }
  // Rewrites other than the design driver's never add a copy beyond 001.
  write(data(), sj("TITLE: 再変更\r\n"));
  save(true, true, 1);
  EXPECT_FALSE(fs::exists(result("BRIDGE007.ZOZ")));
  EXPECT_EQ(read(result("BRIDGE_ZOZ.BAK")), sj("TITLE: 再変更\r\n"));
}

TEST_F(DataFileTest, OtherRewritesKeepOnlyTheFirstNumberedCopy) {
  write(data(), sj(kData));
  save(false, true, 1);  // 001
  write(data(), sj("TITLE: 変更\r\n"));
  save(true, true, 1);
  EXPECT_FALSE(fs::exists(result("BRIDGE002.ZOZ"))) << "a changed file, but not the design driver's rewrite";
  EXPECT_EQ(read(result("BRIDGE001.ZOZ")), sj(kData));
  save(false, true, 1);
  EXPECT_EQ(read(result("BRIDGE002.ZOZ")), sj("TITLE: 変更\r\n"));
}

TEST_F(DataFileTest, RewriteWithWritersWritesBesideAndRenamesIntoPlace) {
  write(data(), sj("[SEC_CONTROL] 301.\r\n[END]\r\n[SEC_V_STIFF] 313.\r\n 1 2\r\n[END]\r\n[END_ALL]\r\n"));
  areas().run_control_area.analysis_mode = -11;  // section-only: girder, drafting, copier
  auto& units = runtime_->units();
  RewriteWriters w;
  bool temp_seen = false;
  w.girder_blocks = [&] {
    temp_seen = temp_files().size() == 1;
    zoz_register_block("[SEC_CONTROL]");
    units.write_line(6666, "[SEC_CONTROL] 301.");
    units.write_line(6666, "[END SEC_CONTROL]");
    units.write_line(6666, "");
  };
  w.drafting_blocks = [] {};
  w.remaining_blocks = [&] {
    // The copier's matching rule: skip what a writer registered, and every "[E" line.
    units.rewind(6667);
    bool copying = false;
    for (std::string line; units.read_line(6667, line) == IoStatus::ok;) {
      const std::string_view t = trim_left(line);
      if (t.starts_with("[") && !t.starts_with("[E")) copying = !zoz_registered_header(line);
      if (copying) units.write_line(6666, line);
      if (t.starts_with("[E")) copying = false;
    }
  };
  EXPECT_FALSE(save_with(true, 1, w).end_program);
  EXPECT_TRUE(temp_seen) << "the new file is written beside the data file";
  EXPECT_TRUE(temp_files().empty());
  EXPECT_TRUE(areas().run_state_area.data_file_rewritten) << "the run's finished stage stamps the file";
  const std::string stem = path_text(dir_ / "BRIDGE");
  EXPECT_EQ(read(data()), stem + sj("_自動設計") + "\r\n[SEC_CONTROL] 301.\r\n[END SEC_CONTROL]\r\n\r\n" +
                              "[SEC_V_STIFF] 313.\r\n 1 2\r\n[END]\r\n");
}

TEST_F(DataFileTest, RefusedRegistrationLeavesTheDataFileAsItWas) {
  write(data(), sj(kData));
  areas().run_control_area.analysis_mode = -12;
  RewriteWriters w;
  w.girder_blocks = [] {
    for (int i = 0; i < 501; ++i) zoz_register_block("[SEC_X" + std::to_string(i));
    platform::rt().units().write_line(6666, "half");
  };
  w.drafting_blocks = [] {};
  w.remaining_blocks = [] {};
  save_with(true, 1, w);
  EXPECT_EQ(read(data()), sj(kData));
  EXPECT_FALSE(areas().run_state_area.data_file_rewritten);
  EXPECT_TRUE(temp_files().empty());
  EXPECT_EQ(areas().keyword_registry_area.registry_count, 500);
  EXPECT_TRUE(window_has(sj("データファイルの書き直しを中止しました")));
  bool noted = false;
  for (const auto& l : runtime_->transcript()) noted |= l.find("上限 500") != std::string::npos;
  EXPECT_TRUE(noted);
}

// Writers as the built ones behave: the girder writer writes its block (here a long one), the
// copier brings the rest of the old file. Their write results are not looked at.
RewriteWriters writing_writers(int extra_lines) {
  RewriteWriters w;
  w.girder_blocks = [extra_lines] {
    auto& units = platform::rt().units();
    zoz_register_block("[SEC_V_STIFF]");
    units.write_line(6666, "[SEC_V_STIFF] 313.");
    for (int i = 0; i < extra_lines; ++i) units.write_line(6666, " G1 P" + std::to_string(i) + std::string(80, '9'));
    units.write_line(6666, "[END]");
  };
  w.drafting_blocks = [] {};
  w.remaining_blocks = [] {
    auto& units = platform::rt().units();
    units.rewind(6667);
    for (std::string line; units.read_line(6667, line) == IoStatus::ok;)
      if (!zoz_registered_header(line)) units.write_line(6666, line);
  };
  return w;
}

// File > Save As: the next rewrite goes to the chosen file and the data file stays as it was;
// a chosen file that cannot be written is asked about again, never swapped for the data file.
TEST_F(DataFileTest, SaveAsWritesTheChosenFileOnly) {
  struct Case {
    const char* what;
    bool pending;
    const char* folder;  // of the chosen file, under the test folder
    std::string script;
    bool ends;           // the program ends (cancelled)
    int boxes;           // questions about a held file
  };
  std::string ok_always;
  for (int i = 0; i < 25; ++i) ok_always += "answer ok\n";
  const Case cases[] = {
      {"pending", true, "out", "", false, 0},
      {"a path left from before, not pending", false, "out", "", false, 0},
      {"chosen folder missing, OK then Cancel", true, "no_such", "answer ok\nanswer cancel\n", true, 2},
      // A script that keeps answering OK cannot hold a batch run for ever.
      {"chosen folder missing, OK every time", true, "no_such", ok_always, true, 20},
  };
  const std::string before = sj(kData);
  for (const Case& c : cases) {
    fs::remove_all(dir_ / "BRIDGE_計算結果");
    fs::create_directories(dir_ / "BRIDGE_計算結果");
    fs::remove_all(dir_ / "out");
    fs::create_directories(dir_ / "out");
    write(data(), before);
    start(c.script);
    areas().run_control_area.analysis_mode = -11;
    areas().run_state_area.data_file_rewritten = false;
    const fs::path chosen = dir_ / c.folder / "OTHER.ZOZ";
    areas().recent_file_area.save_as_path = path_text(chosen);
    areas().recent_file_area.save_as_pending = c.pending;
    const DataFileOutcome o = save_with(true, 1, writing_writers(1));
    EXPECT_EQ(o.end_program, c.ends) << c.what << ": " << o.reason;
    if (c.ends) {
      EXPECT_EQ(o.code, 2) << c.what;
    }
    int boxes = 0;
    for (const auto& l : runtime_->transcript()) boxes += l.find("INPUT File used for ZOVO zozudir") != std::string::npos;
    EXPECT_EQ(boxes, c.boxes) << c.what;
    const bool chosen_written = c.pending && !c.ends;
    const bool data_written = !c.pending;
    EXPECT_EQ(fs::exists(chosen), chosen_written) << c.what;
    if (chosen_written) {
      EXPECT_NE(read(chosen).find(std::string(80, '9')), std::string::npos) << c.what;
    }
    EXPECT_EQ(read(data()) != before, data_written) << c.what;
    EXPECT_EQ(areas().run_state_area.data_file_rewritten, data_written) << c.what;
    EXPECT_EQ(areas().recent_file_area.save_as_pending, c.pending && c.ends) << c.what;
    EXPECT_TRUE(temp_files().empty()) << c.what;
  }
}

TEST_F(DataFileTest, AFullDiskLeavesTheDataFileAndTheBackupsAsTheyWere) {
  // The disk fills at a different point of the save in each case: while the old file is
  // copied, exactly at the new file's first byte beyond the data file's size, and some lines on.
  const std::string content = sj(kData) + std::string(600, 'x') + "\r\n[END_ALL]\r\n";
  const std::string old_backup = "the backup of the rewrite before\r\n";
  struct Case {
    const char* where;
    std::size_t limit;
    const char* reason;
    bool old_file_copied;
  };
  const Case cases[] = {{"old file", content.size() - 1, "BRIDGE_ZOZ.BAK", false},
                        {"new file at once", content.size(), "BRIDGE.ZOZ", true},
                        {"new file later", content.size() + 40 * 87, "BRIDGE.ZOZ", true}};
  for (const Case& c : cases) {
    write(data(), content);
    write(result("BRIDGE001.ZOZ"), content);  // equal: no numbered copy is written
    write(result("BRIDGE_ZOZ.BAK"), old_backup);
    areas().run_control_area.analysis_mode = -11;
    std::string said;
    const int code = run_with_file_limit(
        c.limit,
        [&](std::string& out) {
          const DataFileOutcome o = save_with(false, 1, writing_writers(200));
          out = o.reason;
          return o.end_program ? o.code : 0;
        },
        said);
    EXPECT_EQ(code, 3) << c.where;
    EXPECT_NE(said.find(c.reason), std::string::npos) << c.where << ": " << said;
    EXPECT_NE(said.find("File too large"), std::string::npos) << c.where << ": " << said;
    EXPECT_EQ(read(data()), content) << c.where;
    EXPECT_EQ(read(result("BRIDGE_ZOZ.BAK")), c.old_file_copied ? content : old_backup) << c.where;
    EXPECT_FALSE(fs::exists(result("BRIDGE002.ZOZ"))) << c.where;
    EXPECT_TRUE(temp_files().empty()) << c.where;
  }
  // With room on the disk the same save goes through.
  write(result("BRIDGE_ZOZ.BAK"), old_backup);
  const DataFileOutcome o = save_with(false, 1, writing_writers(200));
  EXPECT_FALSE(o.end_program) << o.reason;
  EXPECT_NE(read(data()).find(std::string(80, '9') + "\r\n[END]\r\n"), std::string::npos);
  EXPECT_TRUE(temp_files().empty());
}

TEST_F(DataFileTest, AFullDiskBeforeTheRunKeepsTheEarlierPreRunBackup) {
  write(data(), sj(kData));
  write(result("BRIDGE.ZOZ_修正前"), "earlier\r\n");
  std::string said;
  const int code = run_with_file_limit(
      4,
      [&](std::string& out) {
        const DataFileOutcome o = save(true, false, 1);
        out = o.reason;
        return o.end_program ? o.code : 0;
      },
      said);
  EXPECT_EQ(code, 3);
  EXPECT_NE(said.find(sj("BRIDGE.ZOZ_修正前")), std::string::npos) << said;
  EXPECT_EQ(read(result("BRIDGE.ZOZ_修正前")), "earlier\r\n");
  EXPECT_TRUE(temp_files().empty());
}

TEST_F(DataFileTest, AMissingDataFileIsAnErrorAndNothingIsCreated) {
  start("answer ok\n");
  EXPECT_FALSE(save(true, false, 1).end_program) << "before a run there is simply nothing to back up";
  const DataFileOutcome o = save_with(false, 1, writing_writers(1));
  EXPECT_TRUE(o.end_program);
  EXPECT_EQ(o.code, 3);
  EXPECT_NE(o.reason.find(path_text(data())), std::string::npos) << o.reason;
  bool told = false;
  for (const auto& l : runtime_->transcript()) told |= l.find("INPUT File used for ZOVO zozudir") != std::string::npos;
  EXPECT_TRUE(told);
  EXPECT_FALSE(fs::exists(data()));
  EXPECT_TRUE(fs::is_empty(dir_ / "BRIDGE_計算結果"));
}

TEST_F(DataFileTest, AWriterThatClosesTheNewFileCannotSaveHalfOfIt) {
  write(data(), sj(kData));
  areas().run_control_area.analysis_mode = -11;
  RewriteWriters w = writing_writers(3);
  w.drafting_blocks = [] { platform::rt().units().close(6666); };
  const DataFileOutcome o = save_with(true, 1, w);
  EXPECT_TRUE(o.end_program);
  EXPECT_EQ(o.code, 3);
  EXPECT_EQ(read(data()), sj(kData));
  EXPECT_FALSE(areas().run_state_area.data_file_rewritten);
  EXPECT_TRUE(temp_files().empty());
  EXPECT_TRUE(window_has(sj("データファイルは変更していません")));
}

TEST_F(DataFileTest, HeldWorkCopyIsAskedAgainAndCancelEndsTheProgram) {
  write(data(), sj(kData));
  fs::create_directories(result("BRIDGE_KAVO_ZOZ.inn"));  // a folder cannot be opened for writing
  start("answer ok\nanswer cancel\n");
  const DataFileOutcome o = save(true, true, -100);
  EXPECT_TRUE(o.end_program);
  EXPECT_EQ(o.code, 2);
  int boxes = 0;
  for (const auto& l : runtime_->transcript()) boxes += l.find("SYSTEM用 File = ") != std::string::npos;
  EXPECT_EQ(boxes, 2);
}

TEST_F(DataFileTest, WriterOrderByRunTypeNamesEveryMissingWriter) {
  RewriteWriters none;
  struct Case {
    std::int32_t run_type, mode;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {-20, 1, {"write_stringer_bracket_blocks", "zoz_copy_remaining_blocks"}},
      {-13, 1, {"zoz_write_girder_blocks", "zoz_write_drafting_blocks", "zoz_copy_remaining_blocks"}},
      {0, 1,
       {"zoz_write_girder_blocks", "zoz_write_drafting_blocks", "zoz_write_cross_beam_blocks", "zoz_copy_fem_blocks",
        "zoz_write_stiffener_dia_blocks", "zoz_copy_output_blocks", "zoz_copy_remaining_blocks"}},
      {-21, 2,
       {"zoz_write_girder_blocks", "zoz_write_drafting_blocks", "zoz_write_cross_beam_blocks",
        "zoz_write_stiffener_dia_blocks", "zoz_copy_remaining_blocks"}},
  };
  for (const auto& c : cases) EXPECT_EQ(missing_rewrite_writers(c.run_type, c.mode, none), c.names) << c.run_type;
}

TEST_F(DataFileTest, RegistryMatchesPrefixesInEitherCaseAfterLeadingBlanks) {
  ASSERT_TRUE(zoz_register_block("[SEC_V_ST"));
  ASSERT_TRUE(zoz_register_block("[FBD_GIRDER_H]"));
  EXPECT_EQ(areas().keyword_registry_area.registry_lower(1), "[sec_v_st");
  struct Case {
    const char* line;
    bool registered;
  };
  for (const Case& c : {Case{"[SEC_V_STIFF] 313.", true}, Case{"   [sec_v_stiff]", true},
                        Case{"[Sec_V_Stiff]", false}, Case{"[FBD_GIRDER_H] 611", true},
                        Case{"[FBD_GIRDER_H_STIFF] 612", false}, Case{"[SEC_H_STIFF]", false}})
    EXPECT_EQ(zoz_registered_header(c.line), c.registered) << c.line;
  EXPECT_FALSE(zoz_register_block("   ")) << "a blank entry would match every line";
  // Lower-casing leaves a trail byte in A..Z alone ("ソ" is 0x83 0x5C, "ア" 0x83 0x41).
  EXPECT_EQ(registry_lower_form("[" + sj("ア") + "X"), "[" + sj("ア") + "x");
}

}  // namespace
}  // namespace kavo::section
