// Cross-member arrangement [CBD_MEMBER_POSITION] 566.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/cbd_common.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

const std::string msg = " Unknown input in 566 [CBD_MEMBER_POSITION] 横桁(対傾構)部材配置";

// Four girders (bays 1..3) and four cross lines; every bay holds a member except bay 2 of C3.
class CbdMemberPositionTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0;
  CrossMemberModelArea& m = areas().cross_member_model_area;

  CbdMemberPositionTest() {
    grid(4, 4);
    m.cross_member_kind.resize(3, 4);
    for (int b = 1; b <= 3; ++b)
      for (int c = 1; c <= 4; ++c) m.cross_member_kind(b, c) = c == 4 ? 4 : 2;
    m.cross_member_kind(2, 3) = 0;
    for (const auto& col : member_position_columns()) {
      if (col.value) {
        (m.*col.value).resize(3, 4, 2);
        for (int b = 1; b <= 3; ++b)
          for (int c = 1; c <= 4; ++c)
            for (int s = 1; s <= 2; ++s) (m.*col.value)(b, c, s) = -7;
      } else {
        (m.*col.text).resize(3, 4, 2);
      }
    }
  }
  void block(const std::string& rows) {
    load("[CBD_MEMBER_POSITION] 566.横桁(対傾構)部材配置   寸法値単位mm\n" + rows + "[END]\n");
    zoz_read_cbd_member_position(data, chk, errors);
  }
  // HL HR VL VR and the end finish of one slot.
  std::string slot(int b, int c, int s) {
    std::string t;
    for (const auto& col : member_position_columns())
      t += col.value ? std::to_string(static_cast<int>((m.*col.value)(b, c, s))) + " "
                     : "[" + utf((m.*col.text)(b, c, s).str()) + "]";
    return t;
  }
};

TEST_F(CbdMemberPositionTest, LayoutsCarryTheirValuesIntoTheNamedMembers) {
  struct Case {
    std::string row;
    std::string upper, lower;  // slot 1 and 2 of bay 1, cross line 1 afterwards
  };
  const Case cases[] = {
      {"C1 C1 G1 G2 上 10 20", "10 20 -7 -7 [    ]", "-7 -7 -7 -7 [    ]"},
      {"C1 C1 G1 G2 上 10 20 30", "10 20 -7 -7 [    ]", "-7 -7 -7 -7 [    ]"},  // 3 values: layout C
      {"C1 C1 G1 G2 下 10 20 30 40", "-7 -7 -7 -7 [    ]", "10 20 30 40 [    ]"},
      {"C1 C1 G1 G2 下上 1 2 3 4 鉛直", "1 2 3 4 [鉛直]", "1 2 3 4 [鉛直]"},
      {"C1 C1 G1 G2 上側と下側 1 2 3 4 鉛直加工", "1 2 3 4 [鉛直]", "1 2 3 4 [鉛直]"},
      {"C1 C1 G1 G2 上下 1 2 3 4 直角", "1 2 3 4 [直角]", "1 2 3 4 [直角]"},
      {"C1 C1 G1 G2 上下 1 2 3 4 X", "1 2 3 4 [直角]", "1 2 3 4 [直角]"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row);
    for (const auto& col : member_position_columns())
      if (col.text) (m.*col.text)(1, 1, 1) = (m.*col.text)(1, 1, 2) = "";
    for (int s = 1; s <= 2; ++s)
      for (const auto& col : member_position_columns())
        if (col.value) (m.*col.value)(1, 1, s) = -7;
    block(k.row + "\n");
    EXPECT_EQ(slot(1, 1, 1), k.upper);
    EXPECT_EQ(slot(1, 1, 2), k.lower);
    EXPECT_EQ(slot(2, 1, 1), "-7 -7 -7 -7 [    ]");  // the row names bay 1 only
  }
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdMemberPositionTest, RangeInEitherOrderSkipsBaysWithoutMemberAndLastGirderTwice) {
  block("C3 C2 G4 G1 上 5 6\n"     // bays 1..3, cross lines 2..3
        "C1 C1 G4 G4 上 8 9\n");   // no bay beyond the last girder: passed over
  for (int c = 2; c <= 3; ++c)
    for (int b = 1; b <= 3; ++b) {
      SCOPED_TRACE(std::to_string(b) + "," + std::to_string(c));
      EXPECT_EQ(slot(b, c, 1), b == 2 && c == 3 ? "-7 -7 -7 -7 [    ]" : "5 6 -7 -7 [    ]");
      EXPECT_EQ(slot(b, c, 2), "-7 -7 -7 -7 [    ]");
    }
  EXPECT_EQ(slot(3, 1, 1), "-7 -7 -7 -7 [    ]");
  EXPECT_EQ(slot(1, 4, 1), "-7 -7 -7 -7 [    ]");
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());
}

TEST_F(CbdMemberPositionTest, RefusedRowsAreReportedAndStoreNothing) {
  block("C1 C2 G1 G2 上 10\n"          // one value
        "C1 C9 G1 G2 上 10 20\n"       // unknown cross line
        "C1 C2 G1 G2 U 10 20\n"        // names neither member
        "C1 C2 G1 G2 上 1O 20\n"       // not a number
        "C1\n");
  for (int c = 1; c <= 2; ++c) EXPECT_EQ(slot(1, c, 1), "-7 -7 -7 -7 [    ]");
  EXPECT_EQ(errors, 5);
  EXPECT_THAT(listing(), ElementsAre(msg, "    C1 C2 G1 G2 上 10", "    ", msg, "    C1 C9 G1 G2 上 10 20", "    ",
                                     msg, "    C1 C2 G1 G2 U 10 20", "    ", msg, "    C1 C2 G1 G2 上 1O 20", "    ",
                                     msg, "    C1", "    "));
}

TEST_F(CbdMemberPositionTest, TablesShorterThanTheGridRefuseTheRow) {
  // A model sized for two girders while the names reach four: the row must not write past it.
  for (const auto& col : member_position_columns())
    if (col.value) (m.*col.value).resize(1, 4, 2);
  block("C1 C1 G1 G4 上 10 20\n");
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(m.member_pos_hl(1, 1, 1), 0);
}

TEST_F(CbdMemberPositionTest, SwitchLineYesEndsTheReadingNoReadsOn) {
  block("自動取得(YES_NO) NO\nC1 C1 G1 G2 上 10 20\n");
  EXPECT_EQ(areas().cbd_auto_switch_area.auto_member_position, 0);
  EXPECT_EQ(m.member_pos_hl(1, 1, 1), 10);
  block("自動取得(YES_NO) YES\nC1 C1 G1 G2 上 30 40\nC1\n");
  EXPECT_EQ(areas().cbd_auto_switch_area.auto_member_position, 1);
  EXPECT_EQ(m.member_pos_hl(1, 1, 1), 10);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kavo::section
