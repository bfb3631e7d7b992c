// Main-girder blocks of the cross-member data: heights 511, sections 512, intermediate
// vertical stiffeners 513.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/section/input/cbd_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

class CbdGirderTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0;
  MainGirderModelArea& mg = areas().main_girder_model_area;
  CrossMemberModelArea& cm = areas().cross_member_model_area;
  CrossMemberControlArea& ctrl = areas().cross_member_control_area;
  CbdAutoSwitchArea& sw = areas().cbd_auto_switch_area;

  // Grid and model tables as the preparation allocates them; girders listed in boxes are box
  // girders.
  void model(int ng, int nc, std::vector<int> boxes = {}, int max_stiff = 0) {
    grid(ng, nc);
    mg.girder_section_code.resize(ng);
    mg.girder_section_code.fill(1);
    for (int g : boxes) mg.girder_section_code(g) = 2;
    cm.cbd_girder_point_coord.resize(ng, nc, 3);
    cm.cbd_girder_height.resize(ng, nc);
    cm.cbd_girder_plate.resize(ng, nc, 5);
    cm.cbd_box_flange_offset.resize(ng, nc, 4);
    cm.cbd_box_upper_flange_width.resize(ng, nc, 2);
    cm.cbd_box_lower_flange_width.resize(ng, nc, 2);
    cm.cbd_box_web_height.resize(ng, nc, 2);
    cm.cbd_box_zl.resize(ng, nc);
    stiff_tables(ng, nc, max_stiff);
  }
  // Stiffener tables sized by the largest count, one slot more for the panel-point stiffener.
  void stiff_tables(int ng, int nc, int max_stiff) {
    cm.girder_v_stiff_max_count = max_stiff;
    const int slots = max_stiff + 1;
    cm.cbd_girder_v_stiff_count.resize(ng, nc - 1, 2);
    cm.cbd_girder_v_stiff_spacing.resize(ng, nc - 1, std::max(max_stiff, 1), 2);
    cm.cbd_girder_v_stiff_width.resize(ng, nc, slots, 2);
    cm.cbd_girder_v_stiff_thickness.resize(ng, nc, slots, 2);
  }
  void read_h() { zoz_read_cbd_girder_h(data, chk, errors); }
  void read_section() { zoz_read_cbd_girder_section(data, chk, errors); }
  void read_v_stiff() {
    zoz_scan_cbd_girder_v_stiff(data);
    const GirderGridArea& g = areas().girder_grid_area;
    stiff_tables(g.main_girder_count, g.cross_line_count, cm.girder_v_stiff_max_count);
    zoz_read_cbd_girder_v_stiff(data, chk, errors);
  }
};

TEST_F(CbdGirderTest, HeightsInMmOrMFlangeSwitchesAndRangesInEitherOrder) {
  model(3, 4);
  cm.cbd_girder_height.fill(-1);
  ctrl.upper_flange_in_girder_height = 0;
  ctrl.lower_flange_in_girder_height = -1;
  load("  [CBD_GIRDER_H] 511.主桁高 寸法値単位mm\n"
       "自動取得(YES_NO) no\n"
       "上FLG厚を主桁高に含むか(YES_NO) yes\n"
       "下FLG厚を主桁高に含むか(YES_NO) NO\n"
       "G3 G1 C2 C1 2500\n"
       "G1 G1 C3 C3 2.5\n"
       "G2 G2 C4 C4 100\n"
       "G2 G9 C1 C1 3000\n"
       "G1 G1 C1\n"
       "[END]\n");
  read_h();
  EXPECT_EQ(sw.auto_girder_h, 0);
  EXPECT_EQ(ctrl.upper_flange_in_girder_height, -1);
  EXPECT_EQ(ctrl.lower_flange_in_girder_height, 0);
  for (int g = 1; g <= 3; ++g)
    for (int c = 1; c <= 2; ++c) EXPECT_DOUBLE_EQ(cm.cbd_girder_height(g, c), 2.5) << g << c;
  EXPECT_DOUBLE_EQ(cm.cbd_girder_height(1, 3), 2.5);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_height(2, 4), 100.0);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_height(2, 3), -1.0);
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in 511 [CBD_GIRDER_H] 主桁高の設定";
  EXPECT_THAT(listing(), ElementsAre(msg, "    G2 G9 C1 C1 3000", "    ", msg, "    G1 G1 C1", "    "));
}

TEST_F(CbdGirderTest, HeightFlangeAnswersAndSwitchYesEndsTheBlock) {
  model(1, 2);
  struct Case {
    const char* answer;
    std::int32_t flag;
  };
  for (const Case& c : {Case{"Y", -1}, Case{"yes", -1}, Case{"NO", 0}, Case{"ON", 0}}) {
    ctrl.upper_flange_in_girder_height = 7;
    load(std::string("[CBD_GIRDER_H] 511\n上FLG厚を主桁高に含むか(YES_NO) ") + c.answer + "\n[END]\n");
    read_h();
    EXPECT_EQ(ctrl.upper_flange_in_girder_height, c.flag) << c.answer;
  }
  // YES: the rows after the switch line are not read; an absent block changes nothing.
  cm.cbd_girder_height.fill(-1);
  load("[CBD_GIRDER_H] 511\n自動取得(YES_NO) YES\nG1 G1 C1 C2 2000\nbad\n[END]\n");
  read_h();
  load("[CBD_GIRDER_SECTION] 512\nG1 G1 C1 C2 2000\n[END]\n");
  read_h();
  EXPECT_EQ(sw.auto_girder_h, 1);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_height(1, 1), -1.0);
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdGirderTest, SectionsOfISectionAndBoxGirders) {
  model(3, 2, {2});
  cm.cbd_girder_plate.fill(-1);
  cm.cbd_box_flange_offset.fill(-1);
  load("[CBD_GIRDER_SECTION] 512.主桁断面 寸法値単位mm\n"
       "自動取得(YES_NO) N\n"
       "G1 G3 C1 C2 22 30 9 400 500\n"
       "G2 G2 C2 C2 12 14 10 11 300 301 302 303 1000 1001 1100 1101 1800 1810 25\n"
       "G1 G1 C1 C2 22 30 9 400\n"
       "[END]\n");
  read_section();
  EXPECT_EQ(sw.auto_girder_section, 0);
  // The five-value row: girder 1 at C1 stored, box girder 2 at C1 gets its four plates and
  // ends the row; girder 3 and cross line 2 of girder 1 are not reached.
  EXPECT_THAT((std::vector<double>{cm.cbd_girder_plate(1, 1, 1), cm.cbd_girder_plate(1, 1, 2), cm.cbd_girder_plate(1, 1, 3),
                                   cm.cbd_girder_plate(1, 1, 4), cm.cbd_girder_plate(1, 1, 5)}),
              ElementsAre(0.022, 0.030, 0.009, 0.4, 0.5));
  EXPECT_DOUBLE_EQ(cm.cbd_girder_plate(2, 1, 4), 0.4);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_plate(2, 1, 5), -1.0);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_plate(3, 1, 1), -1.0);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_plate(1, 2, 1), -1.0);
  // The box row: plates in m, the box dimensions as read.
  EXPECT_DOUBLE_EQ(cm.cbd_girder_plate(2, 2, 1), 0.012);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_plate(2, 2, 4), 0.011);
  EXPECT_THAT((std::vector<double>{cm.cbd_box_flange_offset(2, 2, 1), cm.cbd_box_flange_offset(2, 2, 4),
                                   cm.cbd_box_upper_flange_width(2, 2, 2), cm.cbd_box_lower_flange_width(2, 2, 1),
                                   cm.cbd_box_web_height(2, 2, 2), cm.cbd_box_zl(2, 2)}),
              ElementsAre(300, 303, 1001, 1100, 1810, 25));
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in 512 [CBD_GIRDER_SECTION]  主桁断面";
  EXPECT_THAT(listing(), ElementsAre(msg, "    G1 G3 C1 C2 22 30 9 400 500", "    ", msg,
                                     "    G1 G1 C1 C2 22 30 9 400", "    "));
}

TEST_F(CbdGirderTest, VStiffSizingTakesTheLargestCountAndNeverLowersIt) {
  model(1, 3);
  cm.girder_v_stiff_max_count = 2;
  load("[CBD_GIRDER_V_STIFF] 513\n自動取得(YES_NO) NO\n"
       "G1 G1 C1 C2 I桁左側 200 10 3 等間隔\nG1 G1 C1 C2 I桁左側 200 10 7 1 2 3 4 5 6 7\n"
       "G1 G1 C1 C2 I桁左側 200 10 5 等\nshort line\n[END]\n");
  zoz_scan_cbd_girder_v_stiff(data);
  EXPECT_EQ(cm.girder_v_stiff_max_count, 7);
  cm.girder_v_stiff_max_count = 9;
  zoz_scan_cbd_girder_v_stiff(data);
  EXPECT_EQ(cm.girder_v_stiff_max_count, 9);
  EXPECT_TRUE(listing().empty());
}

TEST_F(CbdGirderTest, VStiffPanelsSpacingsSidesAndPairs) {
  model(2, 6, {2});
  // Girder 1 runs straight along X: panel 1 is 6 m long in plan.
  for (int c = 1; c <= 6; ++c) cm.cbd_girder_point_coord(1, c, 1) = 6.0 * (c - 1);
  load("[CBD_GIRDER_V_STIFF] 513.主桁垂直補剛材(一般部)\n"
       "自動取得(YES_NO) no\n"
       "G1 G1 C1 C1 不明 200 10 1 800\n"
       "G1 G1 C1 C1 I桁右側 200 10 3 等間隔 210 11 220 12\n"
       "G1 G1 C5 C2 I桁左側 190 9 2 1200 1300 191 8\n"
       "G1 G1 C6 C5 X 180 8 0\n"
       "G2 G2 C1 C1 右腹板 170 7 2 1000 1100\n"
       "G2 G2 C2 C2 左腹板 160 6 1 900\n"
       "G2 G2 C3 C3 不明 150 5 1 900\n"
       "G1 G1 C6 C6 I桁左側 140 4 1 900\n"
       "G1 G1 C1 C1 I桁左側 140 4 x\n"
       "[END]\n");
  read_v_stiff();
  EXPECT_EQ(cm.girder_v_stiff_max_count, 3);
  EXPECT_EQ(sw.auto_girder_v_stiff, 0);
  // Equal spacing over 6 m with three stiffeners, both sides of the I-section girder.
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(cm.cbd_girder_v_stiff_count(1, 1, s), 3);
    EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_spacing(1, 1, 1, s), 1.5);
    EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_spacing(1, 1, 3, s), 1.5);
    EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(1, 1, 3, s), 220);
    EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_thickness(1, 1, 2, s), 11);
  }
  // C5 before C2: panels 2, 3, 4; the spacings in m; panel 5 from the row C6 C5 with the
  // side of the row before it.
  for (int j = 2; j <= 4; ++j) {
    EXPECT_EQ(cm.cbd_girder_v_stiff_count(1, j, 2), 2) << j;
    EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_spacing(1, j, 1, 1), 1.2);
    EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_spacing(1, j, 2, 1), 1.3);
    EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(1, j, 2, 2), 191);
  }
  EXPECT_EQ(cm.cbd_girder_v_stiff_count(1, 5, 1), 0);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(1, 5, 1, 1), 180);
  // Box girder: the side word decides; no pairs given leaves the other widths alone.
  EXPECT_EQ(cm.cbd_girder_v_stiff_count(2, 1, 2), 2);
  EXPECT_EQ(cm.cbd_girder_v_stiff_count(2, 1, 1), 0);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_spacing(2, 1, 2, 2), 1.1);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(2, 1, 2, 2), 0);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(2, 2, 1, 1), 160);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(2, 2, 1, 2), 0);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(2, 3, 1, 1), 150);  // side of the row before
  // Refused: the first row without a side, a panel past the last cross line, a bad count.
  EXPECT_EQ(errors, 3);
  const std::string msg = " Unknown input in 513 [CBD_GIRDER_V_STIFF]  主桁垂直補剛材(一般部)";
  EXPECT_THAT(listing(), ElementsAre(msg, "    G1 G1 C1 C1 不明 200 10 1 800", "    ", msg,
                                     "    G1 G1 C6 C6 I桁左側 140 4 1 900", "    ", msg,
                                     "    G1 G1 C1 C1 I桁左側 140 4 x", "    "));
}

TEST_F(CbdGirderTest, VStiffSwitchYesEndsTheBlock) {
  model(1, 2);
  load("[CBD_GIRDER_V_STIFF] 513\n自動取得(YES_NO) YES\nG1 G1 C1 C1 I桁左側 200 10 1 800\n[END]\n");
  read_v_stiff();
  EXPECT_EQ(sw.auto_girder_v_stiff, 1);
  EXPECT_EQ(cm.cbd_girder_v_stiff_count(1, 1, 1), 0);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kavo::section
