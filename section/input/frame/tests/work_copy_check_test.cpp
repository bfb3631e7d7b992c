// The verdict of the input work copy on the data file: every file that would be read wrong is
// refused with its cause and line, rows are copied whole, and a block given twice is named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kavo/cp932.hpp"
#include "kavo/section/input/work_copy_check.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using testing::InputTest;

class WorkCopyCheckTest : public InputTest {
 protected:
  static constexpr int raw_unit = 1101, copy_unit = 1100;
  std::string copy_path() const { return path_text(dir_ / "RAW_KAVO_ZOZ.inn"); }
  // Copies the bytes as they stand (no conversion) and gives the verdict.
  WorkCopyCheck check(const std::string& bytes) {
    const auto raw = dir_ / "RAW.ZOZ";
    {
      std::ofstream out(raw, std::ios::binary);
      out << bytes;
    }
    UnitTable& u = runtime().units();
    EXPECT_EQ(u.open(raw_unit, path_text(raw), OpenMode::read), IoStatus::ok);
    EXPECT_EQ(u.open(copy_unit, copy_path(), OpenMode::write), IoStatus::ok);
    WorkCopyCheck c = zoz_make_checked_work_copy(raw_unit, copy_unit);
    u.close(raw_unit);
    return c;
  }
  std::vector<std::string> copy_lines() {
    std::ifstream in(native_path(copy_path()), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(WorkCopyCheckTest, FilesThatWouldBeReadWrongAreRefusedWithTheirCauseAndLine) {
  load("");
  const std::string kanji = sj("主桁");  // two double-byte characters
  const std::string block = "[SEC_CONTROL] 301\r\n  AREA_CODE x " + sj("一般") + "\r\n[END]\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    int status;
    std::int32_t line;
    const char* listing;  // UTF-8, part of the listing line
    const char* reason;   // part of the standard-error line
  };
  const Case cases[] = {
      {"empty file", "", 1, 0, "入力ファイルが空です", "is empty"},
      {"blank lines only", "\r\n   \r\n\t\r\n", 1, 0, "入力ファイルが空です", "is empty"},
      {"comments and a title only", "TITLE\r\n! " + kanji + "\r\n", 1, 0, "ブロック", "no block"},
      {"blocks parked after the end", "[END_ALL]\r\n" + block, 1, 0, "ブロック", "no block"},
      {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF[SEC_CONTROL]\r\n[END]\r\n", 1, 1, "UTF-8（BOM付き）",
       "byte-order mark"},
      {"UTF-8 without a byte-order mark", "[SEC_CONTROL] 301 \xE5\x85\xA5\xE5\x8A\x9B\xE5\xBF\x85\xE8\xA6\x81\r\n[END]\r\n",
       1, 0, "UTF-8 です", "UTF-8 text, not cp932"},
      // A four-byte character alone: its bytes also pair up as cp932 and would pass as such.
      {"UTF-8 with a character beyond U+FFFF", "[SEC_CONTROL] 301 \xF0\x9F\x8C\x89\r\n[END]\r\n", 1, 0, "UTF-8 です",
       "UTF-8 text, not cp932"},
      {"CR-only line ends", "[SEC_CONTROL] 301\r  AREA_CODE x " + sj("一般") + "\r[END]\r", 1, 1, "CR だけ",
       "CR-only line ends"},
      {"NUL byte", block + std::string("TITLE A\0B\r\n", 11), 1, 4, "NUL", "NUL byte"},
      {"file cut inside a double-byte character", block + kanji.substr(0, 3), 1, 4, "途中で切れて",
       "inside a double-byte character"},
      {"line cut inside a double-byte character", block + kanji.substr(0, 3) + "\r\n", 1, 4, "途中で切れて",
       "inside a double-byte character"},
      {"lead byte without a trail byte", block + "A \x82\x20 B\r\n", 1, 4, "でない文字コード", "not valid cp932"},
      {"byte that is no cp932 character", "[SEC_CONTROL]\r\n\xFF\r\n", 1, 2, "でない文字コード", "not valid cp932"},
      {"byte pair the code page leaves unassigned", block + "\x85\x40\r\n", 1, 4, "でない文字コード",
       "not valid cp932"},
  };
  for (const Case& c : cases) {
    const WorkCopyCheck v = check(c.bytes);
    EXPECT_EQ(v.status, c.status) << c.name;
    EXPECT_EQ(v.line, c.line) << c.name;
    EXPECT_THAT(utf(v.listing_text), HasSubstr(c.listing)) << c.name;
    EXPECT_EQ(v.listing_text.rfind(" Error: ", 0), 0u) << c.name;
    EXPECT_THAT(v.reason, HasSubstr(c.reason)) << c.name;
    EXPECT_EQ(v.reason.find('\n'), std::string::npos) << c.name;
    if (c.line > 0) {
      EXPECT_THAT(v.reason, HasSubstr("(line " + std::to_string(c.line) + ")")) << c.name;
    }
  }
}

TEST_F(WorkCopyCheckTest, SoundFilesPassAndTheirCopyIsUnchanged) {
  load("");
  const std::string sound[] = {
      // half-width katakana, a double-byte character with the trail byte 0x5C, LF and CR LF
      // mixed, no line end at the end of the file; anything after [END_ALL] is not input
      "TITLE " + sj("ﾃﾞｰﾀ 表示 ソ") + "\n[SEC_CONTROL] 301\r\n  AREA_CODE x " + sj("一般") + "\r\n[END]",
      "[sec_control]\n[END]\n[END_ALL]\n\xEF\xBB\xBF\xFF parked lines are not read\n",
  };
  for (const std::string& bytes : sound) {
    const WorkCopyCheck v = check(bytes);
    EXPECT_EQ(v.status, 0) << utf(bytes) << " " << v.reason;
    EXPECT_TRUE(v.listing_text.empty());
    EXPECT_TRUE(v.warnings.empty());
  }
  const WorkCopyCheck v = check("TITLE " + sj("表") + "\r\n[SEC_CONTROL] 301\r\n  A 1/2\r\n[END]\r\n");
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(copy_lines(), (std::vector<std::string>{"TITLE " + sj("表"), "[SEC_CONTROL] 301", "  A 1_2", "[END]"}));
}

// A row is copied whole however long it is: rows of 2048 bytes and more are written by the
// program itself. The old copy dropped a row whose 4096th byte was not a blank and cut others.
TEST_F(WorkCopyCheckTest, LongRowsAreCopiedWhole) {
  load("");
  std::string no_blank_at_4096 = "  ROW";
  while (no_blank_at_4096.size() < 5000) no_blank_at_4096 += " V" + std::to_string(no_blank_at_4096.size());
  std::string blank_at_4096(4095, 'x');
  blank_at_4096 = "  " + blank_at_4096.substr(2) + "   tail";
  const WorkCopyCheck v = check("[SEC_X]\r\n" + no_blank_at_4096 + "\r\n" + blank_at_4096 + "\r\n[END]\r\n");
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(copy_lines(), (std::vector<std::string>{"[SEC_X]", no_blank_at_4096, blank_at_4096, "[END]"}));
}

// The readers take the first copy of a block; a second copy stays unread, but the listing
// names it, so that a user who edits the wrong copy sees why nothing changed.
TEST_F(WorkCopyCheckTest, ABlockGivenTwiceIsNamedInAWarning) {
  load("");
  const WorkCopyCheck v = check(
      "TITLE\r\n[SEC_STANDARD] 310.\r\n[END]\r\n[SEC_V_STIFF]\r\n[END]\r\n  [sec_standard]\r\nX 1\r\n[END]\r\n"
      "[SEC_STANDARD]\r\n[END]\r\n[SEC_V_STIFFX]\r\n[END]\r\n");
  EXPECT_EQ(v.status, 0);
  ASSERT_EQ(v.warnings.size(), 2u);
  EXPECT_EQ(utf(v.warnings[0]),
            " Warning: 同じブロックが2つあります．後のブロックは読まれません： [SEC_STANDARD]  6行目（最初のブロックは 2行目）");
  EXPECT_THAT(utf(v.warnings[1]), HasSubstr("[SEC_STANDARD]  9行目"));

  // The report writes the warnings and lets the run go on.
  EXPECT_EQ(zoz_report_work_copy_check(v, 1003, check_path_), ReadOutcome::go_on);
  EXPECT_THAT(listing(), Contains(HasSubstr("[SEC_STANDARD]  6行目")));
  EXPECT_TRUE(runtime().viewer_calls.empty());
}

// A refused file stops the run with the input-error status and shows the listing that names
// the cause; a read failure asks for the file-error status.
TEST_F(WorkCopyCheckTest, ReportOfARefusedFileStopsWithItsStatus) {
  load("", "answer ok\n");
  const WorkCopyCheck v = check("");
  EXPECT_EQ(zoz_report_work_copy_check(v, 1003, check_path_), ReadOutcome::stop_input_errors);
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  const std::string shown = utf(runtime().viewer_calls[0].listing_on_disk);
  EXPECT_THAT(shown, HasSubstr(" Error: 入力ファイルが空です．\r\n"));
  EXPECT_THAT(shown, HasSubstr("N00:メモ帳(NOTEPAD.EXE)を終了してください！"));

  load("");
  WorkCopyCheck read_failure;
  read_failure.status = 3;
  read_failure.listing_text = sj(" Error: 入力ファイルを読み込めません（読み込みエラー）．");
  EXPECT_EQ(zoz_report_work_copy_check(read_failure, 1003, check_path_), ReadOutcome::stop_file_error);
  EXPECT_THAT(listing(), Contains(" Error: 入力ファイルを読み込めません（読み込みエラー）．"));
}

}  // namespace
}  // namespace kavo::section
