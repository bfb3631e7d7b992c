// The settings-block rewrite of the section data file: kept lines byte for byte, and a data
// file that stays as it was whenever the rewrite cannot be completed.
#include <gtest/gtest.h>
#include <functional>
#include <set>

#include "kavo/cp932.hpp"
#include "kavo/section/report/settings_blocks.hpp"
#include "kavo/testing/file_limit.hpp"
#include "report_test_support.hpp"

namespace kavo::section {
namespace {
using test::sj;
namespace fs = std::filesystem;

using kavo::testing::run_with_file_limit;

struct Project {
  explicit Project(test::ReportFixture& fx, bool with_result_folder = true) : fx(fx) {
    areas().run_file_names_area.data_name = path_text(fx.dir / "B1");
    areas().run_file_names_area.work_copy_path = path_text(fx.dir / "B1_計算結果" / "B1_KAVO_ZOZ.inn");
    if (with_result_folder) fs::create_directories(fx.dir / "B1_計算結果");
  }
  fs::path data() const { return fx.dir / "B1.ZOZ"; }
  fs::path backup() const { return fx.dir / "B1_計算結果" / "B1_ZOZ.BAK"; }
  std::set<std::string> files() const {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(fx.dir))
      names.insert(test::u8(path_text(fs::relative(e.path(), fx.dir))));
    return names;
  }
  bool told(std::string_view start) const {
    for (const auto& m : fx.runtime->messages)
      if (m.text.starts_with(start)) return true;
    return false;
  }
  test::ReportFixture& fx;
};

const std::vector<std::string> kBlock = {"[X_OUTPUT_CFG]", " 7", "[END X_OUTPUT_CFG]"};

TEST(DataFileRewrite, KeptLinesStayByteForByte) {
  // A row of 3000 bytes with double-byte text: the rewrite once cut every line at 512 bytes.
  std::string long_row = " G1";
  while (long_row.size() < 2990) long_row += sj(" 主桁") + " 1250.0";
  long_row.resize(2990);
  long_row += sj("断面") + "      ";
  ASSERT_EQ(long_row.size(), 3000u);
  struct Case {
    const char* what;
    std::string before, after;
  };
  const Case cases[] = {
      {"CR LF file with a long row, trailing blanks, an old block and [END_ALL]",
       sj("TITLE 三径間  ") + "\r\n" + long_row + "\r\n[X_OUTPUT_CFG]\r\n 1\r\n[END X_OUTPUT_CFG]\r\n[B]  \r\n" +
           "[END_ALL]\r\n[PARKED]\r\n",
       sj("TITLE 三径間  ") + "\r\n" + long_row + "\r\n[B]  \r\n" + "[X_OUTPUT_CFG]\r\n 7\r\n[END X_OUTPUT_CFG]\r\n" +
           "[END_ALL]\r\n[PARKED]\r\n"},
      {"LF file: the new lines end as the file's lines do", "T\n" + long_row + "\n",
       "T\n" + long_row + "\n[X_OUTPUT_CFG]\n 7\n[END X_OUTPUT_CFG]\n"},
      {"last line without its end", "T\r\n[B]", "T\r\n[B]\r\n[X_OUTPUT_CFG]\r\n 7\r\n[END X_OUTPUT_CFG]\r\n"},
      {"a last line after [END_ALL] stays without its end", "T\r\n[END_ALL]\r\n[PARKED]",
       "T\r\n[X_OUTPUT_CFG]\r\n 7\r\n[END X_OUTPUT_CFG]\r\n[END_ALL]\r\n[PARKED]"},
      {"[END_ALL] as the last line stays without its end", "T\n[END_ALL]",
       "T\n[X_OUTPUT_CFG]\n 7\n[END X_OUTPUT_CFG]\n[END_ALL]"},
      {"mixed ends stay as they are", "T\n[A]\r\n", "T\n[A]\r\n[X_OUTPUT_CFG]\n 7\n[END X_OUTPUT_CFG]\n"},
      {"empty file", "", "[X_OUTPUT_CFG]\r\n 7\r\n[END X_OUTPUT_CFG]\r\n"},
  };
  for (const Case& c : cases) {
    test::ReportFixture fx;
    Project p(fx);
    test::write_file(p.data(), c.before);
    const SaveResult r = rewrite_data_file_block("[X_OUTPUT_CFG", kBlock);
    EXPECT_TRUE(r) << c.what << ": " << r.reason;
    EXPECT_EQ(test::read_file(p.data()), c.after) << c.what;
    EXPECT_EQ(test::read_file(p.backup()), c.before) << c.what << ": the backup is the file before";
    EXPECT_EQ(p.files(), (std::set<std::string>{"B1.ZOZ", "B1_計算結果", "B1_計算結果/B1_ZOZ.BAK",
                                                "B1_計算結果/B1_KAVO_ZOZ.inn"}))
        << c.what;
  }
}

TEST(DataFileRewrite, AMissingDataFileIsAnErrorAndNothingIsCreated) {
  test::ReportFixture fx;
  Project p(fx);
  const SaveResult r = rewrite_data_file_block("[X_OUTPUT_CFG", kBlock);
  EXPECT_FALSE(r);
  EXPECT_NE(r.reason.find(path_text(p.data())), std::string::npos) << r.reason;
  EXPECT_TRUE(p.told("INPUT File used for ZOVO zozudir = "));
  EXPECT_EQ(p.files(), std::set<std::string>{"B1_計算結果"});
}

TEST(DataFileRewrite, ABackupThatCannotBeMadeLeavesTheDataFile) {
  test::ReportFixture fx;
  Project p(fx, false);  // no result folder to hold the backup
  test::write_file(p.data(), "T\r\n[B]\r\n");
  const SaveResult r = rewrite_data_file_block("[X_OUTPUT_CFG", kBlock);
  EXPECT_FALSE(r);
  EXPECT_TRUE(p.told("TEMP File used for ZOVO zozudir = "));
  EXPECT_EQ(test::read_file(p.data()), "T\r\n[B]\r\n");
  EXPECT_EQ(p.files(), std::set<std::string>{"B1.ZOZ"});
}

TEST(DataFileRewrite, AFullDiskLeavesTheDataFileAsItWas) {
  // The disk fills while the backup is written, or while the new data file is, at once or
  // after most of it: the data file (and, in the first case, the earlier backup) stays.
  std::string content = "TITLE\r\n";
  for (int i = 0; i < 60; ++i) content += " row " + std::to_string(i) + std::string(40, '.') + "\r\n";
  content += "[END_ALL]\r\n";
  const std::string earlier_backup = "the backup of an earlier rewrite\r\n";
  struct Case {
    const char* where;
    std::size_t limit;
    const char* reason;
    bool backup_made;
  };
  const Case cases[] = {{"backup", 100, "B1_ZOZ.BAK", false},
                        {"data file at once", content.size(), "B1.ZOZ", true},
                        {"data file near its end", content.size() + 20, "B1.ZOZ", true}};
  for (const Case& c : cases) {
    test::ReportFixture fx;
    Project p(fx);
    test::write_file(p.data(), content);
    test::write_file(p.backup(), earlier_backup);
    std::string said;
    const int code = run_with_file_limit(
        c.limit,
        [&](std::string& out) {
          const SaveResult r = rewrite_data_file_block("[X_OUTPUT_CFG", kBlock);
          out = r.reason;
          return r ? 0 : 3;
        },
        said);
    EXPECT_EQ(code, 3) << c.where;
    EXPECT_NE(said.find(c.reason), std::string::npos) << c.where << ": " << said;
    EXPECT_NE(said.find("File too large"), std::string::npos) << c.where << ": " << said;
    EXPECT_EQ(test::read_file(p.data()), content) << c.where;
    EXPECT_EQ(test::read_file(p.backup()), c.backup_made ? content : earlier_backup) << c.where;
    EXPECT_EQ(p.files(), (std::set<std::string>{"B1.ZOZ", "B1_計算結果", "B1_計算結果/B1_ZOZ.BAK"}))
        << c.where << ": no temporary file is left";
  }
}

}  // namespace
}  // namespace kavo::section
