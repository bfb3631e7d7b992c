// Cross-beam vertical stiffeners 534: sizing and reading passes.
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

class CbdCrossVStiffTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0;
  std::string buffer;
  CrossMemberModelArea& cm = areas().cross_member_model_area;
  CbdAutoSwitchArea& sw = areas().cbd_auto_switch_area;

  void SetUp() override {
    InputTest::SetUp();
    const int ng = 3, nc = 2;
    grid(ng, nc);
    cm.cross_v_stiff_count.resize(ng - 1, nc);
    cm.cross_v_stiff_side.resize(ng - 1, nc);
    cm.cross_v_stiff_width.resize(ng - 1, nc);
    cm.cross_v_stiff_thickness.resize(ng - 1, nc);
    cm.cross_v_stiff_material.resize(ng - 1, nc);
    cm.cross_v_stiff_pitch.resize(ng - 1, nc, 4);
    cm.cross_v_stiff_max_count = 4;
    // Girder lines 2.4 m apart; girders 2 and 3 are box girders with top web lines 0.5 m off.
    cm.cbd_girder_point_coord.resize(ng, nc, 3);
    cm.cbd_box_web_point_coord.resize(ng, nc, 3, 4);
    areas().main_girder_model_area.girder_section_code.resize(ng);
    areas().main_girder_model_area.girder_section_code.fill(1);
    areas().main_girder_model_area.girder_section_code(2) = 2;
    areas().main_girder_model_area.girder_section_code(3) = 2;
    for (int g = 1; g <= ng; ++g)
      for (int c = 1; c <= nc; ++c) {
        cm.cbd_girder_point_coord(g, c, 1) = 10.0 * c;
        cm.cbd_girder_point_coord(g, c, 2) = 2.4 * (g - 1);
        for (int w = 1; w <= 4; ++w) {
          cm.cbd_box_web_point_coord(g, c, 1, w) = 10.0 * c;
          cm.cbd_box_web_point_coord(g, c, 2, w) = 2.4 * (g - 1) + (w % 2 == 1 ? -0.5 : 0.5);
        }
      }
  }
  std::vector<double> pitches(int b, int c) {
    return {cm.cross_v_stiff_pitch(b, c, 1), cm.cross_v_stiff_pitch(b, c, 2), cm.cross_v_stiff_pitch(b, c, 3),
            cm.cross_v_stiff_pitch(b, c, 4)};
  }
};

TEST_F(CbdCrossVStiffTest, SizingPassTakesTheLargestCountAtLeastTen) {
  load("[CBD_CROSS_V_STIFF] 534\n自動取得(YES_NO) NO\nC1 C1 G1 G2 3 両 100 10 500 600 500 SS400\n[END]\n");
  zoz_scan_cbd_cross_v_stiff(data);
  EXPECT_EQ(cm.cross_v_stiff_max_count, 10);
  load("[CBD_CROSS_V_STIFF] 534\nC1 C1 G1 G2 14 両 100 10 等間隔 SS400\nC1 C1 G1 G2 x\n[END]\n");
  zoz_scan_cbd_cross_v_stiff(data);
  EXPECT_EQ(cm.cross_v_stiff_max_count, 14);
  load("[CBD_CROSS_SECTION] 533\n[END]\n");
  zoz_scan_cbd_cross_v_stiff(data);
  EXPECT_EQ(cm.cross_v_stiff_max_count, 10);
}

TEST_F(CbdCrossVStiffTest, ExplicitAndEqualPitchRowsSidesAndReports) {
  load("[CBD_CROSS_V_STIFF] 534.横桁垂直補剛材\n"
       "自動取得(YES_NO) NO\n"
       "C1 C1 G1 G1 3 始 100 10 500 600 500 SS400\n"
       "C2 C2 G1 G1 3 両 110 11 等間隔 ABCDEFGHIJKLMNOPQRSTUVW\n"
       "C2 C2 G2 G3 2 終 120 12 等間隔 SM400\n"
       "C1 C1 G2 G2 3 始 100 10 自動 SS400\n"
       "C1 C1 G2 G2 5 始 100 10 等間隔 SS400\n"
       "[END]\n");
  std::int32_t keep = 0;
  zoz_read_cbd_cross_v_stiff(buffer, keep, data, chk, errors);
  EXPECT_EQ(sw.auto_cross_v_stiff, 0);
  EXPECT_THAT(pitches(1, 1), ElementsAre(500, 600, 500, 0));
  EXPECT_EQ(cm.cross_v_stiff_side(1, 1), 1);
  EXPECT_EQ(cm.cross_v_stiff_count(1, 1), 3);
  EXPECT_DOUBLE_EQ(cm.cross_v_stiff_width(1, 1), 100);
  EXPECT_DOUBLE_EQ(cm.cross_v_stiff_thickness(1, 1), 10);
  EXPECT_EQ(cm.cross_v_stiff_material(1, 1).trimmed_str(), "SS400");
  // Plate girder 1 to the left top web line of box girder 2: 2.4 - 0.5 = 1.9 m in 4 parts.
  EXPECT_THAT(pitches(1, 2), ElementsAre(475, 475, 475, 0));
  EXPECT_EQ(cm.cross_v_stiff_side(1, 2), 2);
  EXPECT_EQ(cm.cross_v_stiff_material(1, 2).trimmed_str(), "ABCDEFGHIJKLMNOPQRST");
  // Between two box girders: right web line of girder 2 to left web line of girder 3, 1.4 m in 3.
  EXPECT_NEAR(cm.cross_v_stiff_pitch(2, 2, 1), 1400.0 / 3, 1e-9);
  EXPECT_NEAR(cm.cross_v_stiff_pitch(2, 2, 2), 1400.0 / 3, 1e-9);
  EXPECT_EQ(cm.cross_v_stiff_side(2, 2), 0);
  EXPECT_EQ(cm.cross_v_stiff_count(2, 1), 0);
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in 534 [CBD_CROSS_V_STIFF] 寸法値単位";
  EXPECT_THAT(listing(), ElementsAre(msg, "    C1 C1 G2 G2 3 始 100 10 自動 SS400", "    ", msg,
                                     "    C1 C1 G2 G2 5 始 100 10 等間隔 SS400", "    "));
}

TEST_F(CbdCrossVStiffTest, SwitchYesStoresRowsOnlyWithTheKeepFlag) {
  const char* block = "[CBD_CROSS_V_STIFF] 534\n自動取得(YES_NO) YES\nC1 C2 G1 G3 1 始 90 9 300 SS400\n[END]\n";
  std::int32_t keep = 0;
  load(block);
  zoz_read_cbd_cross_v_stiff(buffer, keep, data, chk, errors);
  EXPECT_EQ(sw.auto_cross_v_stiff, 1);
  EXPECT_EQ(cm.cross_v_stiff_count(2, 2), 0);
  keep = 1;
  load(block);
  zoz_read_cbd_cross_v_stiff(buffer, keep, data, chk, errors);
  for (int b : {1, 2})
    for (int c : {1, 2}) EXPECT_DOUBLE_EQ(cm.cross_v_stiff_pitch(b, c, 1), 300);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kavo::section
