// Readers called after the design: drawing sheets and material-list ranges (481, 484), and
// the stringer point navigation used by stringer design and drafting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/section/input/drafting_blocks.hpp"
#include "kavo/section/input/stringer_navigation.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::InputTest;

class SheetTest : public InputTest {
 protected:
  MainGirderModelArea& m = areas().main_girder_model_area;
  void SetUp() override {
    grid(3, 4);
    m.limit_value_mark.resize(3);
    m.splice_count.resize(3);
    m.splice_names.resize(3, 3);
    const int splices[] = {3, 2, 2};
    for (int g = 1; g <= 3; ++g) {
      m.splice_count(g) = splices[g - 1];
      for (int j = 1; j <= splices[g - 1]; ++j) m.splice_names(g, j) = "J" + std::to_string(j);
    }
    for (auto* t : {&m.zoz_sheet_count, &m.mbd_sheet_count}) t->resize(3);
    for (auto* t : {&m.zoz_sheet_range, &m.mbd_sheet_range}) t->resize(4, 3);
  }
  ReadOutcome zoz() { return zoz_read_zoz_sheet_girder(1001, 1003, check_path_); }
};

TEST_F(SheetTest, ManualRangesEndAtSplicesOrTheGirderEnd) {
  load("[ZOZ_SHEET_GIRDER] 481.\n自動 NO\nG1 G3 J2\nG3 G1 終端\n[END]\n");
  EXPECT_EQ(zoz(), ReadOutcome::go_on);
  EXPECT_FALSE(m.zoz_sheet_automatic);
  const int ends[] = {4, 3, 3};
  for (int g = 1; g <= 3; ++g) {
    EXPECT_EQ(m.zoz_sheet_count(g), 2);
    EXPECT_EQ(m.zoz_sheet_range(1, g), 2);
    EXPECT_EQ(m.zoz_sheet_range(2, g), ends[g - 1]);
  }
  EXPECT_TRUE(listing().empty());
}

TEST_F(SheetTest, AutomaticRowFirstReadsNothingElse) {
  m.zoz_sheet_count(1) = 7;
  load("[ZOZ_SHEET_GIRDER]\n自動 YES\nG1 G1 J9\n[END]\n");
  EXPECT_EQ(zoz(), ReadOutcome::go_on);
  EXPECT_TRUE(m.zoz_sheet_automatic);
  EXPECT_EQ(m.zoz_sheet_count(1), 7);
  EXPECT_TRUE(runtime().viewer_calls.empty());
}

TEST_F(SheetTest, BadRowsAreReportedAndTheUserMayGoOn) {
  load("[ZOZ_SHEET_GIRDER]\n自動 NO\nG1 G3 J3\nG2 G2 始端\nG2 G2 J1\nG2 G2 J2\nG2 G2 終端\nG2 G2 終端\n[END]\n",
       "answer no\n");
  EXPECT_EQ(zoz(), ReadOutcome::go_on);
  EXPECT_EQ(m.zoz_sheet_count(1), 1);  // girder 1 has J3; girder 2 has not and stops the row
  EXPECT_EQ(m.zoz_sheet_count(3), 0);
  EXPECT_EQ(m.zoz_sheet_count(2), 3);  // J1, J2, end; a fourth range is more than splices + 1
  const auto l = listing();
  EXPECT_EQ(std::count(l.begin(), l.end(), " Unknown input in 481.主桁図面範囲の指定 [ZOZ_SHEET_GIRDER]"), 3);
  EXPECT_THAT(l, Contains("    G2 G2 始端"));
  EXPECT_THAT(l, Contains("     主桁名か継手名入力エラー  OR  枚数 > 継手数+1"));
  EXPECT_TRUE(runtime().viewer_calls.empty());
}

TEST_F(SheetTest, ConfirmingTheEndTwiceShowsTheListingAndStops) {
  load("[ZOZ_SHEET_GIRDER]\n自動 NO\nG1 G9 J1\n[END]\n", "answer yes\nanswer yes\n");
  const ReadOutcome out = zoz();
  EXPECT_EQ(out, ReadOutcome::stop_input_errors);
  EXPECT_EQ(exit_status(out), 1);
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  EXPECT_FALSE(runtime().viewer_calls[0].listing_open);
  load("[ZOZ_SHEET_GIRDER]\n自動 NO\nG1 G9 J1\n[END]\n", "answer yes\nanswer no\n");
  EXPECT_EQ(zoz(), ReadOutcome::go_on);
}

TEST_F(SheetTest, MissingMaterialBlockGivesOneRangePerSpliceSegment) {
  load("TITLE\n");
  EXPECT_EQ(zoz_read_mbd_sheet_girder(1001, 1003, check_path_), ReadOutcome::go_on);
  EXPECT_TRUE(m.mbd_sheet_automatic);
  EXPECT_EQ(m.mbd_sheet_count(1), 4);
  EXPECT_EQ(m.mbd_sheet_count(2), 3);
  EXPECT_EQ(m.mbd_sheet_range(4, 1), 4);
  EXPECT_EQ(m.mbd_sheet_range(2, 3), 2);
}

// ---- stringer navigation -----------------------------------------------------------------

class StringerTest : public ::testing::Test {
 protected:
  AreasGuard guard;
  StringerInputArea& in = areas().stringer_input_area;
  void SetUp() override {
    in.first_point.resize(1);
    in.last_point.resize(1);
    in.first_point(1) = 3;
    in.last_point(1) = 9;
    in.point_kind.resize(10, 1);
    for (int i = 1; i <= 10; ++i) in.point_kind(i, 1) = (i == 3 || i == 6 || i == 9) ? 1 : 2;
  }
};

TEST_F(StringerTest, NextAndPreviousMainPoints) {
  EXPECT_EQ(stringer_next_main_point(1, 3), 6);
  EXPECT_EQ(stringer_next_main_point(1, 6), 9);
  EXPECT_EQ(stringer_next_main_point(1, 9), 10);
  EXPECT_EQ(stringer_next_main_point(1, 0), 3);
  EXPECT_EQ(stringer_prev_main_point(1, 9), 6);
  EXPECT_EQ(stringer_prev_main_point(1, 6), 3);
  EXPECT_EQ(stringer_prev_main_point(1, 3), -1);
  EXPECT_EQ(stringer_prev_main_point(1, -1), 3);
  for (int i = 1; i <= 7; ++i) in.point_kind(i, 1) = 2;
  in.first_point(1) = 1;
  EXPECT_EQ(stringer_prev_main_point(1, 8), -1);
}

// From point 0 the next main point is the stringer's first point itself, even where a point
// before it carries a main-point kind (the table is shared by all stringers).
TEST_F(StringerTest, NextFromZeroIsTheFirstPointNotASearch) {
  in.point_kind(1, 1) = 1;
  in.point_kind(2, 1) = 0;
  EXPECT_EQ(stringer_next_main_point(1, 0), 3);
  EXPECT_EQ(stringer_next_main_point(1, -4), 3);
  EXPECT_EQ(stringer_prev_main_point(1, -1), 3);
  EXPECT_EQ(stringer_prev_main_point(1, 0), -1);  // 0 is not below 0: no point before it
}

TEST_F(StringerTest, PanelRecordAndOffsetCodes) {
  for (auto* t : {&in.height_begin, &in.height_end, &in.web_thickness, &in.upper_flange_t, &in.lower_flange_t})
    t->resize(10, 1);
  in.cross_table1.resize(10, 1, 3);
  in.cross_table2.resize(10, 1, 3);
  in.cross_single1.resize(10, 1);
  in.cross_single2.resize(10, 1);
  in.dz_angle_code.resize(10, 1, 2);
  in.splice_code.resize(10, 1, 2);
  in.cross_hs_side.resize(10, 1);
  in.cross_hs_rows.resize(10, 1, 2, 2);
  in.cross_hs_dimension.resize(10, 1, 2, 2);
  in.height_begin(3, 1) = 0.8;
  in.height_end(3, 1) = 0.9;
  in.web_thickness(3, 1) = 0.0095;
  in.upper_flange_t(3, 1) = 0.012;
  in.lower_flange_t(3, 1) = 0.014;
  in.cross_table1(3, 1, 3) = 500;
  in.cross_table2(3, 1, 1) = 300;
  in.cross_table2(3, 1, 2) = 200;
  in.splice_code(3, 1, 1) = utf8_to_cp932("始");
  in.cross_hs_rows(3, 1, 1, 1) = 2;
  in.cross_hs_dimension(3, 1, 1, 1) = 80;
  in.cross_hs_dimension(3, 1, 1, 2) = 90;
  struct Case {
    const char* code;
    double offset;
  };
  for (const Case& c : {Case{"F12", 12}, Case{"FX", 0}, Case{"W12", 312}, Case{"UU99", 0}, Case{"UL", 300},
                        Case{"LL", 300 - 12}, Case{"Q", 300}}) {
    in.dz_angle_code(3, 1, 1) = c.code;
    stringer_next_point_a(3, 1, 1);
    const StringerPanelArea& p = areas().stringer_panel_area;
    EXPECT_DOUBLE_EQ(p.offset, c.offset) << c.code;
    EXPECT_EQ(p.next_main_point, 6);
    EXPECT_EQ(p.web_thickness_mm_rounded, 10);
    EXPECT_DOUBLE_EQ(p.cross_sum, 1000);
    EXPECT_DOUBLE_EQ(p.web_height_mm, 800 - 12 - 14);
    EXPECT_DOUBLE_EQ(p.overall_height_mm, 800);
    EXPECT_DOUBLE_EQ(p.clearance, 1000 - 800 - c.offset);
    EXPECT_EQ(p.connection_side, 1);
    EXPECT_EQ(p.stiffener_rows[0], 2);
    EXPECT_EQ(p.stiffener_dimensions[1], 90);
  }
  in.cross_hs_side(3, 1) = utf8_to_cp932("始");
  stringer_next_point_a(3, 1, 1);
  EXPECT_EQ(areas().stringer_panel_area.stiffener_rows[0], 0);
}

}  // namespace
}  // namespace kavo::section
