// Cross-beam horizontal stiffeners 535.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/cbd_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::InputTest;

class CbdCrossHStiffTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0, keep = 0;
  CrossMemberModelArea& cm = areas().cross_member_model_area;
  CbdAutoSwitchArea& sw = areas().cbd_auto_switch_area;

  void SetUp() override {
    InputTest::SetUp();
    const int ng = 3, nc = 3;
    grid(ng, nc);
    cm.cross_v_stiff_max_count = 4;
    cm.cross_v_stiff_count.resize(ng - 1, nc);
    cm.cross_v_stiff_count.fill(2);
    cm.cross_v_stiff_count(1, 2) = 4;
    cm.cross_h_stiff_stages.resize(ng - 1, nc, 2);
    cm.cross_h_stiff_side.resize(ng - 1, nc);
    cm.cross_h_stiff_width.resize(ng - 1, nc);
    cm.cross_h_stiff_thickness.resize(ng - 1, nc);
    cm.cross_h_stiff_material.resize(ng - 1, nc);
    cm.cross_h_stiff_position.resize(ng - 1, nc, 5, 4);
    cm.cross_h_stiff_position.fill(-9);
  }
  // Positions of one panel, columns 1..4.
  std::vector<double> at(int b, int c, int panel) {
    return {cm.cross_h_stiff_position(b, c, panel, 1), cm.cross_h_stiff_position(b, c, panel, 2),
            cm.cross_h_stiff_position(b, c, panel, 3), cm.cross_h_stiff_position(b, c, panel, 4)};
  }
  void read(const std::string& rows) {
    load("[CBD_CROSS_H_STIFF] 535.横桁水平補剛材\n自動取得(YES_NO) NO\n" + rows + "[END]\n");
    zoz_read_cbd_cross_h_stiff(keep, data, chk, errors);
  }
};

TEST_F(CbdCrossHStiffTest, StandardPositionsAndWordPlacement) {
  struct Case {
    std::string row;
    std::vector<double> panel;
  };
  const Case cases[] = {
      {"C1 C1 G1 G1 1 0 始 90 9 SS400\n", {0.2, -1, -1, -1}},
      {"C1 C1 G1 G1 2 2 両 90 9 SS400\n", {0.14, 0.14, 0.36, 0.36}},
      {"C1 C1 G1 G1 1 2 両 90 9 SS400 0.25 0.15 0.4\n", {0.25, 0.15, -1, 0.4}},
      {"C1 C1 G1 G1 2 2 両 90 9 SS400 0.25 0.15 0.4\n", {0.25, 0.15, 0.4, 0.36}},
      {"C1 C1 G1 G1 0 1 両 90 9 SS400 300\n", {-1, 300, -1, -1}},
      {"C1 C1 G1 G1 1 1 両 90 9 SS400 -1\n", {-1, 0.2, -1, -1}},
      {"C1 C1 G1 G1 1 1 終 90 9 SS400 0.3 0.4 0.5 0.6\n", {0.3, 0.4, 0.5, 0.6}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row);
    read(k.row);
    for (int panel = 1; panel <= 3; ++panel) EXPECT_THAT(at(1, 1, panel), ElementsAreArray(k.panel));
    EXPECT_THAT(at(1, 1, 4), ElementsAre(-9, -9, -9, -9));  // beyond the member's 3 panels
  }
  EXPECT_EQ(cm.cross_h_stiff_side(1, 1), 0);
  EXPECT_EQ(cm.cross_h_stiff_stages(1, 1, 1), 1);
  EXPECT_EQ(cm.cross_h_stiff_stages(1, 1, 2), 1);
  EXPECT_DOUBLE_EQ(cm.cross_h_stiff_width(1, 1), 90);
  EXPECT_EQ(cm.cross_h_stiff_material(1, 1).trimmed_str(), "SS400");
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdCrossHStiffTest, PanelWordsUnreadablePositionsAndReports) {
  read("C1 C2 G1 G1 1 0 始 90 9 SS400 0.2_0.25_0.3\n"
       "C3 C3 G1 G1 1 0 両 90 9 SS400 0.2_x\n"
       "C3 C3 G1 G9 1 0 両 90 9 SS400\n"
       "C3 C3 G1 G1 1 0 両 90\n");
  for (int c : {1, 2}) {
    EXPECT_DOUBLE_EQ(cm.cross_h_stiff_position(1, c, 1, 1), 0.2);
    EXPECT_DOUBLE_EQ(cm.cross_h_stiff_position(1, c, 2, 1), 0.25);
    EXPECT_DOUBLE_EQ(cm.cross_h_stiff_position(1, c, 3, 1), 0.3);
  }
  EXPECT_DOUBLE_EQ(cm.cross_h_stiff_position(1, 2, 5, 1), 0.3);  // four vertical stiffeners: 5 panels
  EXPECT_DOUBLE_EQ(cm.cross_h_stiff_position(1, 1, 4, 1), -9);
  EXPECT_EQ(cm.cross_h_stiff_side(1, 1), 1);
  EXPECT_DOUBLE_EQ(cm.cross_h_stiff_position(1, 3, 1, 1), -9);  // 0.2_x passes silently
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in 535 [CBD_CROSS_H_STIFF] 横桁水平補剛材";
  EXPECT_THAT(listing(), ElementsAre(msg, "    C3 C3 G1 G9 1 0 両 90 9 SS400", "    ", msg,
                                     "    C3 C3 G1 G1 1 0 両 90", "    "));
}

TEST_F(CbdCrossHStiffTest, SwitchYesStoresRowsOnlyWithTheKeepFlag) {
  const char* block = "[CBD_CROSS_H_STIFF] 535\n自動取得(YES_NO) YES\nC1 C1 G1 G1 1 0 始 90 9 SS400\n[END]\n";
  load(block);
  zoz_read_cbd_cross_h_stiff(keep, data, chk, errors);
  EXPECT_EQ(sw.auto_cross_h_stiff, 1);
  EXPECT_DOUBLE_EQ(cm.cross_h_stiff_position(1, 1, 1, 1), -9);
  keep = 1;
  load(block);
  zoz_read_cbd_cross_h_stiff(keep, data, chk, errors);
  EXPECT_DOUBLE_EQ(cm.cross_h_stiff_position(1, 1, 1, 1), 0.2);
}

}  // namespace
}  // namespace kavo::section
