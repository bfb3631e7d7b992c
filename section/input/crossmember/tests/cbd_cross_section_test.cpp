// Member kinds 523 and cross-beam sections 533 of the cross-member data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/cbd_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

class CbdCrossSectionTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0;
  CrossMemberModelArea& cm = areas().cross_member_model_area;
  CbdAutoSwitchArea& sw = areas().cbd_auto_switch_area;

  void SetUp() override {
    InputTest::SetUp();
    const int ng = 4, nc = 5;  // bays 1..3
    grid(ng, nc);
    cm.cross_member_kind.resize(ng - 1, nc);
    cm.cross_flange_width.resize(ng - 1, nc, 2);
    cm.cross_flange_thickness.resize(ng - 1, nc, 2);
    cm.cross_web_thickness.resize(ng - 1, nc);
    cm.cross_flange_material.resize(ng - 1, nc, 2);
    cm.cross_web_material.resize(ng - 1, nc);
    cm.cross_rolled_shape.resize(ng - 1, nc);
    cm.cross_rolled_shape.fill("OLD");
  }
  std::vector<int> kinds(int bay) {
    std::vector<int> v;
    for (int c = 1; c <= 5; ++c) v.push_back(cm.cross_member_kind(bay, c));
    return v;
  }
  std::vector<std::string> materials(int bay, int c) {
    return {cm.cross_flange_material(bay, c, 1).trimmed_str(), cm.cross_flange_material(bay, c, 2).trimmed_str(),
            cm.cross_web_material(bay, c).trimmed_str(), cm.cross_rolled_shape(bay, c).trimmed_str()};
  }
};

TEST_F(CbdCrossSectionTest, KindRowsCoverBaysAndCrossLines) {
  load("[CBD_TYPE] 523.横桁(対傾構)種別\n"
       "自動取得(YES_NO) NO\n"
       "C3 C1 G3 G1 荷重分配横桁\n"
       "C5 C5 G2 G2 端横桁\n"
       "C4 C4 G1 G4 中間支点対傾構\n"
       "C4 C4 G2 G2 端\n"
       "C5 C5 G4 G4 端対傾構\n"
       "C1 C9 G1 G2 端横桁\n"
       "C1 C1 G1 G2\n"
       "[END]\n");
  zoz_read_cbd_type(data, chk, errors);
  EXPECT_EQ(sw.auto_type, 0);
  EXPECT_THAT(kinds(1), ElementsAre(1, 1, 1, 5, 0));
  EXPECT_THAT(kinds(2), ElementsAre(1, 1, 1, 0, 3));
  EXPECT_THAT(kinds(3), ElementsAre(0, 0, 0, 5, 0));
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in 523 [CBD_TYPE] 横桁(対傾構)種別";
  EXPECT_THAT(listing(),
              ElementsAre(msg, "    C1 C9 G1 G2 端横桁", "    ", msg, "    C1 C1 G1 G2", "    "));
}

TEST_F(CbdCrossSectionTest, KindSwitchYesEndsTheBlock) {
  load("[CBD_TYPE] 523\n自動取得(YES_NO) YES\nC1 C1 G1 G2 端横桁\n[END]\n");
  sw.auto_type = 0;
  zoz_read_cbd_type(data, chk, errors);
  EXPECT_EQ(sw.auto_type, 1);
  EXPECT_THAT(kinds(1), ElementsAre(0, 0, 0, 0, 0));
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdCrossSectionTest, SectionRowsWithOneToFourMaterials) {
  load("[CBD_CROSS_SECTION] 533.横桁断面,材質\n"
       "C1 C1 G1 G1 250 12 260 14 9 SM400 SM490 SM490Y H-300x150\n"
       "C2 C2 G1 G1 250 12 260 14 9 SM400 SM490 SM520\n"
       "C3 C3 G1 G1 250 12 260 14 9 SM400 SM490\n"
       "C4 C4 G1 G1 250 12 260 14 9 SM400\n"
       "C5 C5 G1 G1 250 12 260 14 9 ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
       "C1 C1 G2 G3 250 12 260 14 SM400\n"
       "C1 C1 G2 G9 250 12 260 14 9 SM400\n"
       "[END]\n");
  std::int32_t keep = 0;
  zoz_read_cbd_cross_section(keep, data, chk, errors);
  EXPECT_THAT(materials(1, 1), ElementsAre("SM400", "SM490", "SM490Y", "H-300x150"));
  EXPECT_THAT(materials(1, 2), ElementsAre("SM400", "SM490", "SM520", ""));
  EXPECT_THAT(materials(1, 3), ElementsAre("SM400", "SM490", "SM400", ""));
  EXPECT_THAT(materials(1, 4), ElementsAre("SM400", "SM400", "SM400", ""));
  EXPECT_EQ(materials(1, 5)[0], "ABCDEFGHIJKLMNOPQRST");
  EXPECT_DOUBLE_EQ(cm.cross_flange_width(1, 1, 1), 250);
  EXPECT_DOUBLE_EQ(cm.cross_flange_thickness(1, 1, 1), 12);
  EXPECT_DOUBLE_EQ(cm.cross_flange_width(1, 1, 2), 260);
  EXPECT_DOUBLE_EQ(cm.cross_flange_thickness(1, 1, 2), 14);
  EXPECT_DOUBLE_EQ(cm.cross_web_thickness(1, 1), 9);
  EXPECT_DOUBLE_EQ(cm.cross_web_thickness(2, 1), 0);
  EXPECT_EQ(cm.cross_rolled_shape(2, 1).trimmed_str(), "OLD");
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in 533 [CBD_CROSS_SECTION]  横桁断面,材質";
  EXPECT_THAT(listing(), ElementsAre(msg, "    C1 C1 G2 G3 250 12 260 14 SM400", "    ", msg,
                                     "    C1 C1 G2 G9 250 12 260 14 9 SM400", "    "));
}

TEST_F(CbdCrossSectionTest, SectionSwitchYesKeepsRowsOnlyWithTheKeepFlag) {
  const char* block = "[CBD_CROSS_SECTION] 533\n自動取得(YES_NO) YES\nC2 C3 G2 G4 300 16 300 16 10 SM490\n[END]\n";
  std::int32_t keep = 0;
  load(block);
  zoz_read_cbd_cross_section(keep, data, chk, errors);
  EXPECT_EQ(sw.auto_cross_section, 1);
  EXPECT_DOUBLE_EQ(cm.cross_web_thickness(2, 2), 0);

  keep = 1;
  load(block);
  zoz_read_cbd_cross_section(keep, data, chk, errors);
  EXPECT_EQ(sw.auto_cross_section, 1);
  for (int bay : {2, 3})
    for (int c : {2, 3}) EXPECT_DOUBLE_EQ(cm.cross_web_thickness(bay, c), 10);
  EXPECT_DOUBLE_EQ(cm.cross_web_thickness(1, 2), 0);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kavo::section
