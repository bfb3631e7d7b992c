// Support-stiffener common conditions [2BD_COMMON] 701.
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

const std::string web_key = "横桁ウェブスカーラップタイプ(15C_16_15C)_(35R_16_40R)";
const std::string upper_key = "支点垂直補剛材上側スカーラップタイプ(15C_16_15C)_(35R_16_40R)";
const std::string lower_key = "支点垂直補剛材下側スカーラップタイプ(15C_16_15C)_(35R_16_40R)";
const std::string rib_key = "支点補強リブスカーラップタイプ(15C_16_15C)_(35R_16_40R)";
const std::string rib_weld_key = "支点補強リブとLFLG溶接タイプ(完全溶込み_部分溶込み_すみ肉)";
const std::string vs_weld_key = "支点垂直補剛材とLFLG溶接タイプ(完全溶込み_部分溶込み_すみ肉)";
const std::string msg = " Unknown input in 701 [2CBD_COMMON] 支点上補剛材設計条件";

class CbdCommonTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0;
  DrawCommonArea& d = areas().draw_common_area;

  void block(const std::string& rows, const std::string& keyword = "[2BD_COMMON] 701. 鈑桁基本条件") {
    load(keyword + "\n" + rows + "[END]\n");
    zoz_read_2bd_common(data, chk, errors);
  }
};

TEST_F(CbdCommonTest, AbsentOrMixedCaseBlockLeavesEveryValue) {
  d.vs_r_cross = {1, 2, 3};
  d.vs_r_up_support = {4, 5, 6};
  d.support_rib_weld = "すみ肉    "_sj;
  const DrawCommonArea before = d;
  for (const std::string keyword : {"[2BD_RIB] 702", "[2Bd_Common] 701"}) {
    SCOPED_TRACE(keyword);
    block(web_key + " 20C 12 25C\n" + rib_weld_key + " 部分溶込み\n", keyword);
    EXPECT_EQ(d.vs_r_cross, before.vs_r_cross);
    EXPECT_EQ(d.vs_r_up_support, before.vs_r_up_support);
    EXPECT_EQ(d.vs_r_bottom_support, before.vs_r_bottom_support);
    EXPECT_EQ(d.vs_r_rib_support, before.vs_r_rib_support);
    EXPECT_EQ(d.support_stiffener_weld, before.support_stiffener_weld);
    EXPECT_EQ(d.support_rib_weld, before.support_rib_weld);
  }
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());
}

TEST_F(CbdCommonTest, ScallopRowsSignLimitAndLargerSecondSize) {
  struct Case {
    std::string row;
    ScallopTriple DrawCommonArea::*field;
    ScallopTriple expected;  // from the defaults of the drawing conditions
  };
  const Case cases[] = {
      {upper_key + " 20C 12 25C", &DrawCommonArea::vs_r_up_support, {-20, 12, -25}},
      {web_key + " 35R 16 30R", &DrawCommonArea::vs_r_cross, {35, 16, 35}},
      {lower_key + " 25R 19 45C", &DrawCommonArea::vs_r_bottom_support, {25, 19, 45}},  // sign of the first
      {rib_key + " 30C", &DrawCommonArea::vs_r_rib_support, {-30, 16, -30}},  // limit kept
      {rib_key + " 0C 22 0C", &DrawCommonArea::vs_r_rib_support, {35, 22, 40}},  // sizes of 0 kept
      {"  " + lower_key + ", 40R, 14, 50R", &DrawCommonArea::vs_r_bottom_support, {40, 14, 50}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row);
    d = DrawCommonArea{};
    block(k.row + "\n");
    EXPECT_EQ(d.*k.field, k.expected);
  }
  EXPECT_EQ(errors, 0);

  // Lower-case keyword; a later block with the same keyword is never read.
  d = DrawCommonArea{};
  load("[2bd_common] 701\n" + upper_key + " 10C 9 12C\n[END]\n[2BD_COMMON] 701\n" + upper_key + " 99R 9 99R\n[END]\n");
  zoz_read_2bd_common(data, chk, errors);
  EXPECT_EQ(d.vs_r_up_support, (ScallopTriple{-10, 9, -12}));
  EXPECT_EQ(d.vs_r_cross, (ScallopTriple{35, 16, 40}));
}

TEST_F(CbdCommonTest, WeldRowsAndFullPenetrationStatedHereWins) {
  struct Case {
    std::string word;
    std::string before, after;
  };
  const Case cases[] = {
      {"すみ肉", "完全溶込み", "すみ肉    "},
      {"部分溶込み", "完全溶込み", "部分溶込み"},
      {"完全溶込み", "完全溶込み", "完全溶込み"},
      // [DRAW_COMMON] said fillet, this block says full penetration: the later, explicit word wins.
      {"完全溶込み", "すみ肉    ", "完全溶込み"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.word);
    d.support_rib_weld = sj(k.before);
    d.support_stiffener_weld = sj(k.before);
    block(rib_weld_key + " " + k.word + "\n" + vs_weld_key + " " + k.word + "\n");
    EXPECT_EQ(d.support_rib_weld.str(), sj(k.after));
    EXPECT_EQ(d.support_stiffener_weld.str(), sj(k.after));
  }
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());
}

TEST_F(CbdCommonTest, RefusedRowsAreReportedAndStoreNothing) {
  block("格点垂直補剛材上側スカーラップタイプ(15C_16_15C)_(35R_16_40R) 20C 12 25C\n"  // other key: silent
        "鈑桁の使用鋼材 SM400\n" +                                                       // other key: silent
        web_key + "\n" +                    // one word
        web_key + " 35 16 40\n" +           // no R or C: the shape is unknown
        upper_key + " abcC 12 25C\n" +      // first size not a number
        lower_key + " 20C 12 2xC\n" +       // second size not a number
        vs_weld_key + " 溶接\n" +           // no weld type
        rib_key + " 20C 12 25C\n");         // taken
  EXPECT_EQ(d.vs_r_cross, (ScallopTriple{35, 16, 40}));
  EXPECT_EQ(d.vs_r_up_support, (ScallopTriple{-15, 16, -15}));
  EXPECT_EQ(d.vs_r_bottom_support, (ScallopTriple{-15, 16, -15}));
  EXPECT_EQ(d.support_stiffener_weld.str(), sj("完全溶込み"));
  EXPECT_EQ(d.vs_r_rib_support, (ScallopTriple{-20, 12, -25}));
  EXPECT_EQ(errors, 5);
  EXPECT_THAT(listing(), ElementsAre(msg, "    " + web_key, "    ",                    //
                                     msg, "    " + web_key + " 35 16 40", "    ",      //
                                     msg, "    " + upper_key + " abcC 12 25C", "    ", //
                                     msg, "    " + lower_key + " 20C 12 2xC", "    ",  //
                                     msg, "    " + vs_weld_key + " 溶接", "    "));
}

TEST_F(CbdCommonTest, FieldTableKeysAreTheBlockKeysAndEachFindsItself) {
  // Compared prefix lengths in cp932 bytes, in the order the rows are tested.
  const std::size_t prefix_bytes[] = {18, 26, 14, 22, 22, 16};
  const auto fields = two_bd_common_fields();
  ASSERT_EQ(fields.size(), 6u);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(fields[i].full_key_utf8);
    const std::string prefix = sj(fields[i].key_prefix_utf8);
    const std::string full = sj(fields[i].full_key_utf8);
    EXPECT_EQ(prefix.size(), prefix_bytes[i]);
    EXPECT_EQ(full.compare(0, prefix.size(), prefix), 0);
    // A writer giving back the full key must be read into the same field.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(full.compare(0, sj(fields[j].key_prefix_utf8).size(), sj(fields[j].key_prefix_utf8)), 0);
    EXPECT_EQ(fields[i].kind == TwoBdCommonField::Kind::scallop, fields[i].scallop != nullptr);
    EXPECT_EQ(fields[i].kind == TwoBdCommonField::Kind::weld, fields[i].weld != nullptr);
  }
}

}  // namespace
}  // namespace kavo::section
