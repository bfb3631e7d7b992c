// Horizontal stiffeners 515, girder end lengths 516 and attached objects 517 of the
// cross-member data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/section/input/cbd_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

class CbdGirderAttachTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0;
  CrossMemberModelArea& cm = areas().cross_member_model_area;
  CbdAutoSwitchArea& sw = areas().cbd_auto_switch_area;

  void SetUp() override {
    InputTest::SetUp();
    const int ng = 3, nc = 5;
    grid(ng, nc);
    cm.cbd_girder_h_stiff_count.resize(ng, nc, 2, 2, 2);
    cm.cbd_girder_h_stiff_size.resize(ng, nc, 2, 2, 2);
    cm.cbd_girder_h_stiff_extra.resize(ng, nc, 2, 2, 4);
    cm.cbd_girder_h_stiff_extra.fill(-1);
    cm.cbd_girder_end_length.resize(ng, 2);
    cm.cbd_affix_count.resize(ng, nc);
    for (auto* t : {&cm.cbd_affix_dx, &cm.cbd_affix_dy, &cm.cbd_affix_b, &cm.cbd_affix_h}) t->resize(ng, nc, 3);
    for (auto* t : {&cm.cbd_affix_name1, &cm.cbd_affix_name2}) t->resize(ng, nc, 3);
    for (auto* t : {&cm.cbd_affix_shape1, &cm.cbd_affix_shape2}) t->resize(ng, nc, 3);
  }
  std::vector<int> counts(int g, int c, int s) {
    return {cm.cbd_girder_h_stiff_count(g, c, s, 1, 1), cm.cbd_girder_h_stiff_count(g, c, s, 1, 2),
            cm.cbd_girder_h_stiff_count(g, c, s, 2, 1), cm.cbd_girder_h_stiff_count(g, c, s, 2, 2)};
  }
  std::vector<double> sizes(int g, int c, int s) {
    return {cm.cbd_girder_h_stiff_size(g, c, s, 1, 1), cm.cbd_girder_h_stiff_size(g, c, s, 1, 2),
            cm.cbd_girder_h_stiff_size(g, c, s, 2, 1), cm.cbd_girder_h_stiff_size(g, c, s, 2, 2)};
  }
};

TEST_F(CbdGirderAttachTest, HorizontalStiffenersShortAndLongRowsAndSides) {
  load("[CBD_GIRDER_H_STIFF] 515.主桁水平補剛材 寸法値単位mm\n"
       "G1 G1 C1 C1 不明 1 0 120 10 2 1 120 12\n"
       "自動取得(YES_NO) NO\n"
       "G3 G1 C4 C1 左腹板 1 0 120 10 2 1 120 12\n"
       "G2 G2 C5 C5 右腹板 1 1 130 11 1 1 130 11 1 2 3 4 5 6 7 8\n"
       "G2 G2 C5 C5 両 2 2 140 13 2 2 140 13 1 2 3 4 5 6 7\n"
       "G1 G1 C2 C2 右 1 x 120 10 2 1 120 12\n"
       "[END]\n");
  zoz_read_cbd_girder_h_stiff(data, chk, errors);
  EXPECT_EQ(sw.auto_girder_h_stiff, 0);
  for (int g = 1; g <= 3; ++g)
    for (int c = 1; c <= 4; ++c) {
      EXPECT_THAT(counts(g, c, 1), ElementsAre(1, 0, 2, 1));
      EXPECT_THAT(sizes(g, c, 1), ElementsAre(120, 10, 120, 12));
      EXPECT_THAT(counts(g, c, 2), ElementsAre(0, 0, 0, 0));
    }
  // The long row places its eight values; the later short row (seven trailing values) keeps
  // them while overwriting counts and sizes on both sides.
  EXPECT_THAT((std::vector<double>{cm.cbd_girder_h_stiff_extra(2, 5, 2, 1, 1), cm.cbd_girder_h_stiff_extra(2, 5, 2, 2, 1),
                                   cm.cbd_girder_h_stiff_extra(2, 5, 2, 1, 3), cm.cbd_girder_h_stiff_extra(2, 5, 2, 2, 4)}),
              ElementsAre(1, 3, 5, 8));
  EXPECT_DOUBLE_EQ(cm.cbd_girder_h_stiff_extra(2, 5, 1, 1, 1), -1);
  EXPECT_THAT(counts(2, 5, 1), ElementsAre(2, 2, 2, 2));
  EXPECT_THAT(sizes(2, 5, 2), ElementsAre(140, 13, 140, 13));
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in 515 [CBD_GIRDER_H_STIFF]  主桁水平補剛材";
  EXPECT_THAT(listing(), ElementsAre(msg, "    G1 G1 C1 C1 不明 1 0 120 10 2 1 120 12", "    ", msg,
                                     "    G1 G1 C2 C2 右 1 x 120 10 2 1 120 12", "    "));
}

TEST_F(CbdGirderAttachTest, SwitchYesEndsTheStiffenerAndEndLengthBlocks) {
  load("[CBD_GIRDER_H_STIFF] 515\n自動取得(YES_NO) YES\nG1 G1 C1 C1 左 1 0 120 10 2 1 120 12\n[END]\n"
       "[CBD_END_LENGTH] 516\n自動取得(YES_NO) Y\nG1 G1 300 400\n[END]\n");
  zoz_read_cbd_girder_h_stiff(data, chk, errors);
  zoz_read_cbd_end_length(data, chk, errors);
  EXPECT_EQ(cm.cbd_girder_h_stiff_count(1, 1, 1, 2, 1), 0);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_end_length(1, 1), 0);
  EXPECT_EQ(sw.auto_end_length, 1);
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdGirderAttachTest, EndLengthsOverGirderRanges) {
  cm.cbd_girder_end_length.fill(-1);
  load("[CBD_END_LENGTH] 516.桁端寸法\n自動取得(YES_NO) NO\nG3 G2 350 450\nG1 G1 300 400\nG1 G9 1 2\nG1 G2 1\n[END]\n");
  zoz_read_cbd_end_length(data, chk, errors);
  EXPECT_EQ(sw.auto_end_length, 0);
  EXPECT_THAT((std::vector<double>{cm.cbd_girder_end_length(1, 1), cm.cbd_girder_end_length(1, 2), cm.cbd_girder_end_length(2, 1),
                                   cm.cbd_girder_end_length(3, 2)}),
              ElementsAre(300, 400, 350, 450));
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in [CBD_END_LENGTH] 516.桁端寸法";
  EXPECT_THAT(listing(), ElementsAre(msg, "    G1 G9 1 2", "    ", msg, "    G1 G2 1", "    "));
}

TEST_F(CbdGirderAttachTest, AttachedObjectsFillThreeSlotsPerPoint) {
  const std::string long_name(60, 'N');
  load("[CBD_AFFIX] 517.添架物\n"
       "自動取得(YES_NO) YES\n"
       "G2 C4 C2 10 20 300 400 水道管 円形 ガス管 角形\n"
       "G2 C3 C3 11 21 301 401 " + long_name + " 円形\n"
       "G2 C3 C3 12 22 302 402 B 円形\n"
       "G2 C3 C3 13 23 303 403 D 角形\n"
       "G2 C9 C3 1 1 1 1 X Y\n"
       "G2 C3 C3 1 1 1 1 X\n"
       "[END]\n");
  zoz_read_cbd_affix(data, chk, errors);
  EXPECT_EQ(sw.auto_affix, 1);  // the rows are read all the same
  EXPECT_THAT((std::vector<int>{cm.cbd_affix_count(2, 1), cm.cbd_affix_count(2, 2), cm.cbd_affix_count(2, 3),
                                cm.cbd_affix_count(2, 4), cm.cbd_affix_count(2, 5)}),
              ElementsAre(0, 1, 3, 1, 0));
  EXPECT_DOUBLE_EQ(cm.cbd_affix_h(2, 2, 1), 400);
  EXPECT_EQ(utf(cm.cbd_affix_name2(2, 4, 1).trimmed_str()), "ガス管");
  EXPECT_EQ(utf(cm.cbd_affix_shape2(2, 4, 1).trimmed_str()), "角形");
  EXPECT_EQ(cm.cbd_affix_name1(2, 3, 2).trimmed_str(), long_name.substr(0, 56));
  // The fourth object at C3 overwrites the third; the short rows leave NAME2 as it was.
  EXPECT_DOUBLE_EQ(cm.cbd_affix_dx(2, 3, 3), 13);
  EXPECT_EQ(utf(cm.cbd_affix_shape1(2, 3, 3).trimmed_str()), "角形");
  EXPECT_EQ(utf(cm.cbd_affix_name2(2, 3, 1).trimmed_str()), "ガス管");
  EXPECT_EQ(cm.cbd_affix_name2(2, 3, 3).trimmed_str(), "");
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in [CBD_AFFIX] 517.添架物";
  EXPECT_THAT(listing(), ElementsAre(msg, "    G2 C9 C3 1 1 1 1 X Y", "    ", msg, "    G2 C3 C3 1 1 1 1 X", "    "));
}

}  // namespace
}  // namespace kavo::section
