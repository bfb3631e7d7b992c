// Flange connection bolt spacings [CBD_F_BOLT_DIS] 555.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/input/cbd_lookups.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

const std::string msg = " Unknown input in 555 [CBD_F_BOLT_DIS]  横桁(対傾構)フランジ連結,水平ガセット形状";

class CbdFBoltDisTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0, keep = 0;
  CrossMemberModelArea& cm = areas().cross_member_model_area;
  CbdAutoSwitchArea& sw = areas().cbd_auto_switch_area;
  static constexpr int ng = 4, nc = 4;  // bays 1..3

  void SetUp() override {
    InputTest::SetUp();
    grid(ng, nc);
    for (const auto& col : cbd_f_bolt_dis_columns) {
      (cm.*col.cells).resize(ng - 1, nc, 2, 2);
      (cm.*col.cells).fill(-1.0);
    }
  }
  // The eleven values of one cell, in column order.
  std::vector<double> cell(int bay, int c, int side, int flange) {
    std::vector<double> v;
    for (const auto& col : cbd_f_bolt_dis_columns) v.push_back((cm.*col.cells)(bay, c, side, flange));
    return v;
  }
  // Number of cells whose first value (Lfc) is not the untouched -1.
  int written() {
    int n = 0;
    for (int b = 1; b < ng; ++b)
      for (int c = 1; c <= nc; ++c)
        for (int s = 1; s <= 2; ++s)
          for (int f = 1; f <= 2; ++f) n += cm.flange_bolt_lfc(b, c, s, f) != -1.0;
    return n;
  }
};

TEST_F(CbdFBoltDisTest, ShortAndFullRowsFillTheirRange) {
  load("[CBD_F_BOLT_DIS] 555.横桁(対傾構)フランジ連結ボルト間隔\n"
       "自動取得(YES_NO) NO\n"
       "C1 C3 G1 G3 要素両 上下 40 75 40 40 60 40\n"
       "C4 C4 G3 G2 右 下 41 76 42 43 61 44 50 51 52 53 54\n"
       "C4 C4 G3 G2 右 上 1 2 3 4 5 6 7 8 9\n"
       "[END]\n");
  zoz_read_cbd_f_bolt_dis(keep, data, chk, errors);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(sw.auto_f_bolt_dis, 0);
  // 24 cells of the short row, one of the full row, one of the 9-value row read as short
  EXPECT_EQ(written(), 26);
  const std::vector<double> short_row{40, 75, 40, 40, 60, 40, -1, -1, -1, -1, -1};
  EXPECT_EQ(cell(1, 1, 1, 1), short_row);
  EXPECT_EQ(cell(2, 3, 2, 2), short_row);
  EXPECT_EQ(cell(3, 1, 1, 1)[0], -1.0);  // bay 3 lies beyond girder 3
  EXPECT_EQ(cell(2, 4, 2, 2), (std::vector<double>{41, 76, 42, 43, 61, 44, 50, 51, 52, 53, 54}));
  EXPECT_EQ(cell(2, 4, 1, 2)[0], -1.0);
  EXPECT_EQ(cell(2, 4, 2, 1), (std::vector<double>{1, 2, 3, 4, 5, 6, -1, -1, -1, -1, -1}));
  EXPECT_THAT(listing(), ElementsAre());
}

TEST_F(CbdFBoltDisTest, RefusedRowsAreReportedAndStoreNothing) {
  load("[CBD_F_BOLT_DIS] 555\n"
       "C1 C1 G1 G2 左 U 40 75 40 40 60 40\n"     // flange word must be Japanese
       "C1 C1 G1 G2 L 上 40 75 40 40 60 40\n"     // side word
       "C1 C9 G1 G2 左 上 40 75 40 40 60 40\n"    // unknown cross line
       "C1 C1 G1 G2 左 上 40 75 40 40 60\n"       // five values
       "C1 C1 G1 G2 左 上 40 75 40 40 60 x40\n"   // not a number
       "C1 C1 G4 G4 左 上 40 75 40 40 60 40\n"    // last girder twice: silent
       "C1 C1 G4 G4 X X 40 75 40 40 60 40\n"      // the same, whatever the words
       "C1\n"
       "[END]\n");
  zoz_read_cbd_f_bolt_dis(keep, data, chk, errors);
  EXPECT_EQ(errors, 6);
  EXPECT_EQ(written(), 0);
  EXPECT_THAT(listing(), ElementsAre(msg, "    C1 C1 G1 G2 左 U 40 75 40 40 60 40", "    ",  //
                                     msg, "    C1 C1 G1 G2 L 上 40 75 40 40 60 40", "    ",  //
                                     msg, "    C1 C9 G1 G2 左 上 40 75 40 40 60 40", "    ",  //
                                     msg, "    C1 C1 G1 G2 左 上 40 75 40 40 60", "    ",     //
                                     msg, "    C1 C1 G1 G2 左 上 40 75 40 40 60 x40", "    ",  //
                                     msg, "    C1", "    "));
}

TEST_F(CbdFBoltDisTest, RangeBeyondTheSizedModelIsRefused) {
  // The model sized for fewer cross lines than the grid names: no write past the arrays.
  for (const auto& col : cbd_f_bolt_dis_columns) (cm.*col.cells).resize(ng - 1, 2, 2, 2);
  for (const auto& col : cbd_f_bolt_dis_columns) (cm.*col.cells).fill(-1.0);
  // Only the flange arrays sized: a full row cannot be stored, a short one can.
  for (int k = cbd_f_bolt_dis_short_values; k < 11; ++k) (cm.*cbd_f_bolt_dis_columns[k].cells).resize(0, 0, 0, 0);
  load("[CBD_F_BOLT_DIS] 555\n"
       "C1 C4 G1 G2 左 上 40 75 40 40 60 40\n"
       "C1 C2 G1 G2 左 上 40 75 40 40 60 40 1 2 3 4 5\n"
       "C1 C2 G1 G2 左 上 40 75 40 40 60 40\n"
       "[END]\n");
  zoz_read_cbd_f_bolt_dis(keep, data, chk, errors);
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(cm.flange_bolt_lfc(1, 1, 1, 1), 40.0);
  EXPECT_EQ(cm.flange_bolt_lfc(1, 2, 1, 1), 40.0);
  EXPECT_EQ(cm.flange_bolt_lfc(1, 1, 2, 1), -1.0);
}

TEST_F(CbdFBoltDisTest, SwitchLine) {
  struct Case {
    const char* word;
    std::int32_t keep, want;
    bool row_after_stored;
  } cases[] = {
      {"NO", 0, 0, true},     {"no", 0, 0, true},  {"NO-Lfe", 0, 2, true}, {"no_x", 0, 2, true},
      {"NO-", 1, 2, true},    {"Nein", 0, 0, true}, {"NOLfe", 0, 0, true}, {"YES", 0, 1, false},
      {"YES", 1, 1, true},    {"ON", 0, 1, false},
  };
  for (const Case& c : cases) {
    load(std::string("[CBD_F_BOLT_DIS] 555\n"
                     "C1 C1 G1 G2 左 上 10 10 10 10 10 10\n"
                     "自動取得(YES_NO) ") +
         c.word + "\nC2 C2 G1 G2 左 上 20 20 20 20 20 20\n[END]\n");
    for (const auto& col : cbd_f_bolt_dis_columns) (cm.*col.cells).fill(-1.0);
    sw.auto_f_bolt_dis = 9;
    std::int32_t keep_rows = c.keep;
    errors = 0;
    zoz_read_cbd_f_bolt_dis(keep_rows, data, chk, errors);
    EXPECT_EQ(sw.auto_f_bolt_dis, c.want) << c.word << " " << c.keep;
    EXPECT_EQ(cm.flange_bolt_lfc(1, 1, 1, 1), 10.0) << c.word;  // rows before the switch stay
    EXPECT_EQ(cm.flange_bolt_lfc(1, 2, 1, 1), c.row_after_stored ? 20.0 : -1.0) << c.word << " " << c.keep;
    EXPECT_EQ(errors, 0);
  }
}

TEST_F(CbdFBoltDisTest, AbsentBlockAndSwitchWithoutWordIsReported) {
  load("[CBD_F_BOLT_SPLICE] 554\nC1 C1 G1 G2 左 上 10 10 10 10 10 10\n[END]\n");
  sw.auto_f_bolt_dis = 1;
  zoz_read_cbd_f_bolt_dis(keep, data, chk, errors);
  EXPECT_EQ(written(), 0);
  EXPECT_EQ(sw.auto_f_bolt_dis, 1);
  load("[cbd_f_bolt_dis] 555\n自動取得(YES_NO)\n[END]\n");
  zoz_read_cbd_f_bolt_dis(keep, data, chk, errors);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(sw.auto_f_bolt_dis, 1);
}

}  // namespace
}  // namespace kavo::section
