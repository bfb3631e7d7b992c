// The reader frame as the readers use it: finding blocks, ending them, reading rows, the
// unknown-input report and the stop procedure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kavo/cp932.hpp"
#include "kavo/section/input/drafting_blocks.hpp"
#include "kavo/section/input/section_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::InputTest;

class FrameTest : public InputTest {
 protected:
  materials::StandardValuesArea standard;
  std::int32_t errors = 0, warnings = 0;
  void read_standard() { zoz_read_sec_standard(1001, 1003, errors, warnings, standard); }
};

struct KeywordCase {
  const char* keyword_line;
  bool found;
};

class KeywordFormTest : public FrameTest, public ::testing::WithParamInterface<KeywordCase> {};

TEST_P(KeywordFormTest, BlockFoundOnlyInItsUpperAndLowerForms) {
  load(std::string("TITLE: bridge\n") + GetParam().keyword_line + "\nBOLT_MAX_COLUM 9 13\n[END SEC_STANDARD]\n");
  read_standard();
  if (GetParam().found)
    EXPECT_EQ(standard.BOLT_MAX_COLUM, (std::array<int, 2>{9, 13}));
  else
    EXPECT_EQ(standard.BOLT_MAX_COLUM, (std::array<int, 2>{8, 12}));  // defaults: block absent
  EXPECT_EQ(errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, KeywordFormTest,
                         ::testing::Values(KeywordCase{"[SEC_STANDARD] 310.標準値", true},
                                           KeywordCase{"[sec_standard] 310.", true},
                                           KeywordCase{"[Sec_Standard] 310.", false},
                                           KeywordCase{"[SEC_STANDARd] 310.", false},
                                           KeywordCase{"     [SEC_STANDARD] 310.", true},
                                           KeywordCase{"\t[SEC_STANDARD] 310.", true}));

TEST_F(FrameTest, OnlyTheFirstCopyOfABlockIsRead) {
  load("[SEC_STANDARD]\nBOLT_MAX_COLUM 9 13\n[END]\n[SEC_STANDARD]\nBOLT_MAX_COLUM 5 6\n[END]\n");
  read_standard();
  EXPECT_EQ(standard.BOLT_MAX_COLUM, (std::array<int, 2>{9, 13}));
}

TEST_F(FrameTest, AnyLineBeginningBracketEEndsTheBlockOtherBracketLinesAreRows) {
  load("[SEC_STANDARD]\n[S_ROW]\nBOLT_MAX_COLUM 9 13\n[eNDE whatever\nBOLT_DIM_TCB 1 2 3\n");
  read_standard();
  EXPECT_EQ(standard.BOLT_MAX_COLUM, (std::array<int, 2>{9, 13}));
  EXPECT_EQ(standard.BOLT_DIM_TCB, (std::array<double, 3>{72, 82, 86}));  // after the end line
  EXPECT_EQ(errors, 0);  // "[S_ROW]" is an ordinary row with no known key
}

TEST_F(FrameTest, RowWithTooFewValuesIsReportedAndEarlierValuesStay) {
  load("[SEC_STANDARD]\nBOLT_DIM_HTB 60 70 80\nBOLT_DIM_TCB 70 80\nBOLT_MAX_COLUM 9.5 13\n[END]\n");
  read_standard();
  EXPECT_EQ(standard.BOLT_DIM_HTB, (std::array<double, 3>{60, 70, 80}));
  EXPECT_EQ(standard.BOLT_DIM_TCB, (std::array<double, 3>{72, 82, 86}));
  EXPECT_EQ(standard.BOLT_MAX_COLUM, (std::array<int, 2>{8, 12}));  // a decimal point refuses an integer
  EXPECT_EQ(errors, 2);
  EXPECT_THAT(listing(), ElementsAre("    ", " Unknown input in 310.[SEC_STANDARD]　標準値及び判定値の設定",
                                     "    BOLT_DIM_TCB 70 80", "    ",
                                     " Unknown input in 310.[SEC_STANDARD]　標準値及び判定値の設定",
                                     "    BOLT_MAX_COLUM 9.5 13"));
}

TEST_F(FrameTest, BlockWithoutEndLineRunsIntoTheNextBlock) {
  grid(2, 2);
  areas().main_girder_model_area.girder_group.resize(2, 2);
  load("[SEC_GROUP] 323.\nG1 G2\n[SEC_STANDARD] 310.\nBOLT_MAX_COLUM 9 13\n[END_SEC_STANDARD]\n");
  std::int32_t errs = 0;
  zoz_read_sec_group(1001, 1003, errs);
  EXPECT_EQ(errs, 2);  // the keyword line and the row of the next block are rows of 323
  EXPECT_THAT(listing(), ElementsAre(" ", "  Unknown input it 323.[SEC_GROUP] ", "    [SEC_STANDARD] 310.", " ",
                                     "  Unknown input it 323.[SEC_GROUP] ", "    BOLT_MAX_COLUM 9 13"));
  EXPECT_EQ(areas().main_girder_model_area.girder_group(1, 2), 1);
}

// Rows are read whole: the program writes rows of 1024 and 2048 bytes itself, and a value
// past a fixed buffer must be neither cut nor lost.
TEST_F(FrameTest, LinesLongerThan512AreReadWhole) {
  std::string long_token = "BOLT_MAX_COLUM 9";
  long_token.resize(509, ' ');
  long_token += "123456";  // columns 510..515 straddle the old 512-byte buffer
  std::string far_value = "BOLT_DIM_TCB 70 80";
  far_value.resize(3000, ' ');
  far_value += "90";  // far beyond any fixed buffer: the row has its three values
  load("[SEC_STANDARD]\n" + long_token + "\n" + far_value + "\n[END]\n");
  read_standard();
  EXPECT_EQ(standard.BOLT_MAX_COLUM, (std::array<int, 2>{9, 123456}));
  EXPECT_EQ(standard.BOLT_DIM_TCB, (std::array<double, 3>{70, 80, 90}));
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());
}

// Field counts as list-directed reading sees them, and the decimal-comma test that decides
// the hint of the extra-values warning.
TEST(RowFields, CountsAndDecimalCommas) {
  const struct {
    const char* row;
    int fields;
    bool decimal_comma;
  } cases[] = {
      {"G1 C1 1 2 3", 5, false},
      {"G1 C1 1,5 2", 5, true},
      {"G1,C1,1.5,2", 4, false},
      {"G2,C2,1.0D+03 0", 4, false},
      {"G1 C1 -12,25", 4, true},
      {"G1 C1 3*80 4", 6, false},
      {"'a b' 1", 2, false},
      {"G1 C1 1,,2", 3, false},  // a null field ends the count: never too many
      {"", 0, false},
      {"x 1, 5", 3, false},      // a comma with a blank after it is a separator
      {"7", 1, false},           // one byte, one field: the count's bound is the row's length
      {"1,5", 2, true},          // a digit field at the very start of the row
  };
  for (const auto& c : cases) {
    EXPECT_EQ(count_fields(c.row), c.fields) << c.row;
    EXPECT_EQ(has_decimal_comma(c.row), c.decimal_comma) << c.row;
  }
}

TEST_F(FrameTest, UnknownKeysArePassedOverOrReportedAsEachReaderSays) {
  load(
      "[SEC_STANDARD]\nNO_SUCH_KEY 1 2\nDISTANCE_SPLICE_TO_V_STIFF 30\nDistance_splice_to_v_stiff 31\n"
      "distance_splice_to_v_stiff 32\n[END]\n"
      "[DRAW_COMMON] 401.\nNO_SUCH_KEY 説明 1\nvs_r_up 説明 15C 16 15C\nr_v_stiff 説明 30 12 35\n[END]\n");
  read_standard();
  EXPECT_EQ(errors, 0);  // 310 passes unknown keys over in silence
  EXPECT_EQ(standard.DISTANCE_SPLICE_to_V_STIFF, 32);
  EXPECT_TRUE(listing().empty());
  zoz_read_draw_common(errors, warnings);
  EXPECT_EQ(errors, 2);  // 401 reports them; its scallop keys are upper case only
  EXPECT_THAT(listing(), ElementsAre(" ", "  Unknown input it [DRAW_COMMON] ", "    NO_SUCH_KEY 説明 1", " ",
                                     "  Unknown input it [DRAW_COMMON] ", "    vs_r_up 説明 15C 16 15C"));
  EXPECT_EQ(areas().draw_common_area.standard_scallop, (std::array<std::int32_t, 3>{30, 12, 35}));
}

TEST_F(FrameTest, MissingBlockKeepsTheDefaults) {
  load("TITLE: bridge\n[SEC_CONTROL] 301.\n[END]\n");
  standard.BOLT_MAX_COLUM = {1, 2};
  read_standard();
  EXPECT_EQ(standard.BOLT_MAX_COLUM, (std::array<int, 2>{1, 2}));
  EXPECT_EQ(errors, 0);
}

// The stop procedure ends nothing itself: it closes the listing, shows it, and hands back a
// stop that the program shell turns into exit status 1.
TEST_F(FrameTest, StopProcedureClosesTheListingBeforeTheViewerAndAsksForExitStatus1) {
  load("TITLE: x\n", "answer ok\n");
  chk_write(1003, " something wrong");
  StopTexts texts{sj("入力エラー！ Please correct *.zoz file and try again"),
                  "PRESS <ENTER> KEY TO Exit ...SEE *.CHK FILE", notepad_line(32)};
  ReadOutcome out = stop_with_check_listing(2, 1, texts, 1003, check_path_, false);
  EXPECT_EQ(out, ReadOutcome::stop_input_errors);
  EXPECT_EQ(exit_status(out), 1);
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  const auto& call = runtime().viewer_calls[0];
  EXPECT_FALSE(call.listing_open);
  EXPECT_EQ(call.target, check_path_);  // one argument, no quotes: no command line is built
  EXPECT_THAT(utf(call.listing_on_disk), HasSubstr("N32:メモ帳(NOTEPAD.EXE)を終了してください！"));
  bool recorded = false;
  for (const auto& l : transcript()) recorded = recorded || (l.find("viewer check-listing") != std::string::npos &&
                                                             l.find("not started") != std::string::npos);
  EXPECT_TRUE(recorded);
}

TEST_F(FrameTest, ContinuingVariantWithWarningsOnlyShowsTheListingAndGoesOn) {
  load("TITLE: x\n");
  StopTexts texts{"text", "caption", notepad_line(31)};
  EXPECT_EQ(stop_with_check_listing(0, 3, texts, 1003, check_path_, true), ReadOutcome::go_on);
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  EXPECT_THAT(utf(runtime().viewer_calls[0].listing_on_disk), HasSubstr("終了しないと継続できません！"));
  EXPECT_TRUE(runtime().units().is_open(1003));  // the run goes on writing to it
  EXPECT_EQ(stop_with_check_listing(1, 3, texts, 1003, check_path_, true), ReadOutcome::stop_input_errors);
  EXPECT_FALSE(runtime().units().is_open(1003));
}

TEST(ExitStatus, OutcomesMapToTheSuiteExitCodes) {
  EXPECT_EQ(exit_status(ReadOutcome::go_on), 0);
  EXPECT_EQ(exit_status(ReadOutcome::stop_input_errors), 1);
  EXPECT_EQ(exit_status(ReadOutcome::stop_cancelled), 2);
  EXPECT_EQ(exit_status(ReadOutcome::stop_file_error), 3);
}

}  // namespace
}  // namespace kavo::section

namespace kavo::section {
namespace {

// The input work copy the readers see.
TEST_F(FrameTest, WorkCopyDropsCommentsAndBlankLinesAndStopsAtEndAll) {
  struct Case {
    const char* zoz;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"A 1/2\n\n! note\n   ! note\n\t! tab\nB　C，D、E\n   \n[end_all]\n  [END_ALL]\nF\n[END_ALL] x\nG\n",
       {"A 1_2", " ! tab", "B  C  D  E", "[end_all]", "  [END_ALL]", "F"}},
      {"", {" "}},
      {"[END_ALL]\nA\n", {}},
      {"　　\n", {""}},
  };
  for (const auto& c : cases) {
    load(c.zoz);
    std::vector<std::string> got;
    std::string line;
    runtime().units().rewind(1001);
    while (runtime().units().read_line(1001, line) == IoStatus::ok) got.push_back(utf(line));
    EXPECT_EQ(got, c.want) << c.zoz;
  }
}

}  // namespace
}  // namespace kavo::section
