// The check of the blocks automatic design needs, its dialog, and the rewrite of the data
// file with default blocks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/section_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using testing::InputTest;

class DesignBlocksTest : public InputTest {
 protected:
  void SetUp() override {
    grid(2, 3);
    MainGirderModelArea& m = areas().main_girder_model_area;
    m.girder_section_code.resize(2);
    m.girder_section_code(2) = 2;
    m.limit_value_mark.resize(2);
  }
  std::vector<std::string> data_lines() {
    std::ifstream in(native_path(data_path_), std::ios::binary);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(utf(l));
    }
    return lines;
  }
  std::string backup_path() const {
    return path_text(dir_ / "BRIDGE_計算結果" / "BRIDGE_ZOZ.BAK");
  }
};

const char* kHeightBlock = "[SEC_H_GIRDER] 311\n  T_U_FLG_TYPE      桁高に含む\n  G1 G2 C1 C3 2.1\n[END_SEC_H_GIRDER]\n";
const char* kVBlock = "[SEC_V_STIFF] 313\n  G1 G2 C1 C3 I桁 100 10 3 等間隔\n[END_SEC_V_STIFF]\n";
const char* kSpliceBlock = "[SEC_SPLICE_POINT] 321\n  MAX_LENGTH_SPLICE 12.0\n  G1 G2 C1 C3 C\n[END_SEC_SPLICE_POINT]\n";

TEST_F(DesignBlocksTest, BlocksWithDataNeedNoDialog) {
  load(std::string("TITLE\n") + kHeightBlock + kVBlock + kSpliceBlock);
  EXPECT_EQ(zoz_check_design_blocks(), ReadOutcome::go_on);
  for (const auto& l : transcript()) EXPECT_THAT(l, ::testing::Not(HasSubstr("dialog")));
  EXPECT_FALSE(std::filesystem::exists(native_path(backup_path())));
  EXPECT_FALSE(areas().run_state_area.data_file_rewritten);
}

TEST_F(DesignBlocksTest, HeightBlockWithOnlyFlangeRowsIsReplacedByTheDefaultBlock) {
  areas().main_girder_model_area.lower_flange_in_height = false;
  load(std::string("TITLE: 試験\n[SEC_H_GIRDER] 311\n  T_U_FLG_TYPE      桁高に含む\n  Z_L_FLG_TYPE  線形\n"
                   "[END_SEC_H_GIRDER]\n") +
           kVBlock + kSpliceBlock + "[SEC_OTHER]\n  A 1   \n[END]\n",
       "dialog press 1164\n");
  EXPECT_EQ(zoz_check_design_blocks(), ReadOutcome::go_on);
  const std::vector<std::string> want{
      "TITLE: 試験",
      "[SEC_V_STIFF] 313",
      "  G1 G2 C1 C3 I桁 100 10 3 等間隔",
      "[END_SEC_V_STIFF]",
      "[SEC_SPLICE_POINT] 321",
      "  MAX_LENGTH_SPLICE 12.0",
      "  G1 G2 C1 C3 C",
      "[END_SEC_SPLICE_POINT]",
      "[SEC_OTHER]",
      "  A 1",
      "[END]",
      "[SEC_H_GIRDER]   入力必須",
      "! フランジ厚タイプ                  ﾃﾞｰﾀ",
      "! フランジ厚タイプ　桁高に含む／桁高に含まない",
      "  T_U_FLG_TYPE      桁高に含む",
      "  T_L_FLG_TYPE      桁高に含まない",
      "! フランジＺタイプ  線形(入力)／直線／２次",
      "  Z_U_FLG_TYPE      線形(入力)",
      "  Z_L_FLG_TYPE      線形(入力)",
      "  G1        G2        C1        C3   2.000",
      "[END_SEC_H_GIRDER]  入力行数制限なし. (X_LFLG, X_UFLG=接線勾配０点と横桁始との距離(直線の場合=0))",
      ""};
  EXPECT_THAT(data_lines(), ElementsAreArray(want));
  // The backup holds the old text; the work copy was made again from the new file.
  std::ifstream backup(native_path(backup_path()), std::ios::binary);
  std::stringstream ss;
  ss << backup.rdbuf();
  EXPECT_THAT(utf(ss.str()), HasSubstr("Z_L_FLG_TYPE  線形"));
  std::string line;
  bool found = false;
  runtime().units().rewind(1001);
  while (runtime().units().read_line(1001, line) == IoStatus::ok) found = found || line == "  G1        G2        C1        C3   2.000";
  EXPECT_TRUE(found);
  EXPECT_FALSE(std::filesystem::exists(native_path(data_path_ + ".new")));
}

TEST_F(DesignBlocksTest, DialogValuesGoIntoTheDefaultBlocksAndTheStiffenerCountIsCappedAt6) {
  load("TITLE\n[SEC_SPLICE_POINT] 321\n  MAX_LENGTH_SPLICE  10.5\n  INPUT_METHOD_SPLICE  継手長\n[END]\n",
       "dialog text 1249 \"9\"\ndialog text 1248 \"1.8\"\ndialog press 1164\n");
  EXPECT_EQ(zoz_check_design_blocks(), ReadOutcome::go_on);
  const auto lines = data_lines();
  EXPECT_TRUE(areas().run_state_area.data_file_rewritten) << "the run stamps the data file it replaced";
  EXPECT_EQ(areas().minimal_data_area.v_stiff_count, 6);
  EXPECT_DOUBLE_EQ(areas().minimal_data_area.max_length_m, 10.5);
  EXPECT_THAT(lines, Contains("  G1        G2        C1        C3   1.800"));
  EXPECT_THAT(lines, Contains("  G1        G1        C1        C3   I桁     100  10  6   等間隔"));
  EXPECT_THAT(lines, Contains("  G2        G2        C1        C3   両腹板  100  10  6   等間隔"));
  // 37 columns of key, then the value right-aligned in 35 with six decimals.
  std::string max_row = " MAX_LENGTH_SPLICE";
  max_row.resize(37, ' ');
  EXPECT_THAT(lines, Contains(max_row + std::string(26, ' ') + "10.500000"));
  // A method word beginning with "継" is code 2, which writes the automatic splice length.
  EXPECT_THAT(lines, Contains(" INPUT_METHOD_SPLICE(横桁垂直補_継手長_自動_VS_自動_継手長)     自動_継手長"));
  EXPECT_THAT(lines, ::testing::Not(Contains("  MAX_LENGTH_SPLICE  10.5")));  // the old block is dropped
}

// The rewrite keeps every line whole: rows of 2048 bytes (gap rows with joint names) must come
// back as they were, not cut at a reader's old 512-byte buffer.
TEST_F(DesignBlocksTest, LongLinesAreKeptWhole) {
  std::string wide = " ";
  for (int i = 0; i < 300; ++i) wide += "あ";  // 601 bytes in cp932
  std::string gap_row = "  CREVICE_BETWEEN_SECTIONS  隙間  0";
  for (int i = 1; gap_row.size() < 2100; ++i) gap_row += " J" + std::to_string(i);
  load(std::string("TITLE\n") + wide + "\n" + gap_row + "  \n" + kVBlock + kSpliceBlock, "dialog press 1164\n");
  EXPECT_EQ(zoz_check_design_blocks(), ReadOutcome::go_on);
  EXPECT_EQ(data_lines()[1], wide);
  EXPECT_EQ(data_lines()[2], gap_row);  // trailing blanks are still removed
}

TEST_F(DesignBlocksTest, FinishEndsTheRunAsCancelledAndWritesNothing) {
  load(std::string("TITLE\n") + kVBlock + kSpliceBlock, "dialog press 1165\n");
  const auto before = data_lines();
  const ReadOutcome out = zoz_check_design_blocks();
  EXPECT_EQ(out, ReadOutcome::stop_cancelled);
  EXPECT_EQ(exit_status(out), 2);
  EXPECT_EQ(data_lines(), before);
  EXPECT_FALSE(std::filesystem::exists(native_path(backup_path())));
}

TEST_F(DesignBlocksTest, IndentedHeightKeywordIsNeitherFoundNorDropped) {
  load(std::string("TITLE\n   [SEC_H_GIRDER] 311\n  G1 G2 C1 C3 2.1\n[END_SEC_H_GIRDER]\n") + kVBlock + kSpliceBlock,
       "dialog press 1164\n");
  EXPECT_EQ(zoz_check_design_blocks(), ReadOutcome::go_on);
  const auto lines = data_lines();
  EXPECT_THAT(lines, Contains("   [SEC_H_GIRDER] 311"));
  EXPECT_THAT(lines, Contains("[SEC_H_GIRDER]   入力必須"));
}

TEST_F(DesignBlocksTest, SectionOnlyModesAskOnlyForTheGirderHeights) {
  areas().run_control_area.analysis_mode = -12;
  load("TITLE\n", "dialog press 1164\n");
  EXPECT_EQ(zoz_check_design_blocks(), ReadOutcome::go_on);
  const auto lines = data_lines();
  EXPECT_THAT(lines, Contains("[SEC_H_GIRDER]   入力必須"));
  EXPECT_THAT(lines, ::testing::Not(Contains(HasSubstr("[SEC_V_STIFF]"))));
  EXPECT_THAT(lines, ::testing::Not(Contains(HasSubstr("[SEC_SPLICE_POINT]"))));
  EXPECT_EQ(areas().minimal_data_area.v_stiff_count, 0);  // no stiffeners to count
}

TEST_F(DesignBlocksTest, StiffenerCountStartsFromThreeWhateverTheAreaHeld) {
  areas().minimal_data_area.v_stiff_count = 5;
  load("TITLE\n", "dialog press 1164\n");
  EXPECT_EQ(zoz_check_design_blocks(), ReadOutcome::go_on);
  EXPECT_EQ(areas().minimal_data_area.v_stiff_count, 3);
  EXPECT_THAT(data_lines(), Contains("  G1        G1        C1        C3   I桁     100  10  3   等間隔"));
}

TEST_F(DesignBlocksTest, DataFileThatCannotBeOpenedIsNamedAndTheRunGoesOnUnchanged) {
  load(std::string("TITLE\n") + kVBlock + kSpliceBlock, "dialog press 1164\nanswer ok\n");
  std::filesystem::remove(native_path(data_path_));
  EXPECT_EQ(zoz_check_design_blocks(), ReadOutcome::go_on);
  bool named = false;
  for (const auto& l : transcript())
    named = named || (l.find("is opened by other program!") != std::string::npos && l.find("BRIDGE.ZOZ") != std::string::npos);
  EXPECT_TRUE(named);
  EXPECT_FALSE(std::filesystem::exists(native_path(data_path_)));
}

// Its combos offer entries and take typed values; captions are labels beside them.
TEST(MinimalDataDialog, DataIsBuiltAsAWindowCanShowIt) {
  EXPECT_EQ(platform::dialog_layout_faults(minimal_data_dialog_template()), std::vector<std::string>{});
}

}  // namespace
}  // namespace kavo::section
