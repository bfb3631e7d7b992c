// [SEC_CROSS_RIB] 324, the transverse-rib projection and the completion of the rib tables.
#include <gmock/gmock.h>

#include <initializer_list>

#include "kavo/cp932.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/box_geometry.hpp"
#include "comp_fixture.hpp"

namespace kavo::section::testing {
namespace {

using ::testing::ElementsAre;
namespace bt = box_table;

// G1 a straight box girder along x over C1..C4 (10 m panels), web lines 1, 2 at y = +1, -1
// and 3, 4 at y = +0.8, -0.8; G2 a plate girder.
class CrossRibTest : public InputTest {
 protected:
  std::int32_t errors = 0, warnings = 0;
  void SetUp() override {
    grid(2, 4);
    auto& m = areas().main_girder_model_area;
    m.first_cross_line.resize(2);
    m.panel_count.resize(2);
    m.girder_section_code.resize(2);
    m.limit_value_mark.resize(2);
    m.girder_station.resize(2, 4);
    m.girder_point_xyz.resize(2, 4, 3);
    m.web_point_station.resize(2, 4, 4);
    auto& web = areas().alignment_distance_tables.web_point;
    web.resize(2, 4, 4, 3);
    const double y[4] = {1.0, -1.0, 0.8, -0.8};
    for (int g = 1; g <= 2; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = 3;
      m.girder_section_code(g) = g == 1 ? 2 : 0;
      for (int k = 1; k <= 4; ++k) {
        const double x = 10.0 * (k - 1);
        m.girder_station(g, k) = x;
        m.girder_point_xyz(g, k, 1) = x;
        for (int w = 1; w <= 4; ++w) {
          m.web_point_station(g, k, w) = x;
          web(g, k, w, 1) = x;
          web(g, k, w, 2) = y[w - 1];
        }
      }
    }
    using E = WorkElement;
    for (int n = 177; n <= 180; ++n) allocate(n, E::real, {2, 4, 5, 2});
    allocate(bt::cross_rib_count, E::integer, {2, 4, 2});
    allocate(bt::cross_rib_position, E::real, {2, 4, 5, 2, 3});
  }
  double pos(int p, int r, int fl, int k) { return wa(bt::cross_rib_position).real(1, p, r, fl, k); }
  std::int32_t count(int p, int fl) { return wa(bt::cross_rib_count).integer(1, p, fl); }
};

TEST_F(CrossRibTest, LayoutsAndSizesByTheForms) {
  areas().run_control_area.automatic_cross_rib = -1;  // "NO": layout and sizes from the block
  load("[SEC_CROSS_RIB] 324\n"
       "自動計算 NO\n"
       "G1 G2 C1 C2 UFLG 300 10 200 12 2 3.0 3.0 4.0 4.0\n"
       "G1 G1 C2 C2 LFLG 310 11 210 13 2 3.0 3.0 等間隔 310 11 210 14\n"
       "G1 G1 C3 C4 FLG 300 10 200 12 2 2.0 5.0 基準線\n"
       "G1 G1 C1 C2 UFLG 300 10 200 12 2 3.0 3.0\n"
       "G1 G1 C1 C2 UFLG 300 10 200 12 2 3.0 3.0 X\n"
       "[END]\n");
  box_read_sec_cross_rib(errors, warnings);
  EXPECT_EQ(count(1, 1), 2);
  EXPECT_EQ(count(1, 2), 0);  // an upper-flange row leaves the lower flange
  EXPECT_DOUBLE_EQ(wa(177).real(1, 1, 2, 2), 0.0);
  EXPECT_DOUBLE_EQ(pos(1, 2, 1, 1), 3.0);
  EXPECT_DOUBLE_EQ(pos(1, 2, 1, 2), 4.0);
  EXPECT_DOUBLE_EQ(wa(177).real(1, 1, 2, 1), 300.0);
  // The same cross line twice: the panel that starts there; the other web equally divided;
  // rib 2 with its own sizes.
  EXPECT_EQ(count(2, 2), 2);
  EXPECT_DOUBLE_EQ(pos(2, 1, 2, 2), 10.0 / 3);
  EXPECT_DOUBLE_EQ(wa(180).real(1, 2, 1, 2), 13.0);
  EXPECT_DOUBLE_EQ(wa(180).real(1, 2, 2, 2), 14.0);
  // Spacings on the girder line, projected: sub-panels 2 and 5 on both webs, both flanges.
  EXPECT_DOUBLE_EQ(pos(3, 2, 1, 1), 5.0);
  EXPECT_DOUBLE_EQ(pos(3, 2, 2, 2), 5.0);
  EXPECT_EQ(errors, 1);  // the word X; the row with one list is ignored
  EXPECT_EQ(warnings, 0);
  EXPECT_THAT(listing(), ElementsAre(" ", " Unknown input in [SEC_CROSS_RIB] 324. 横リブの入力",
                                     "    G1 G1 C1 C2 UFLG 300 10 200 12 2 3.0 3.0 X"));
  // Completion: the last sub-panel and the distances along the girder line.
  box_complete_cross_ribs();
  EXPECT_DOUBLE_EQ(pos(1, 3, 1, 1), 4.0);
  EXPECT_DOUBLE_EQ(pos(1, 3, 1, 2), 2.0);
  EXPECT_DOUBLE_EQ(pos(1, 1, 1, 3), 3.5);  // skew rib from 3 m on web 1 to 4 m on web 2
  EXPECT_DOUBLE_EQ(pos(1, 3, 1, 3), 10.0);
  EXPECT_DOUBLE_EQ(pos(3, 1, 2, 3), 2.0);
}

TEST_F(CrossRibTest, SettingsDecideWhatARowSets) {
  const char* text = "[SEC_CROSS_RIB]\nG1 G1 C1 C2 UFLG 300 10 200 12 1 等 等\n[END]\n";
  areas().run_control_area.automatic_cross_rib = 0;  // "配置": sizes only
  load(text);
  box_read_sec_cross_rib(errors, warnings);
  EXPECT_EQ(count(1, 1), 0);
  EXPECT_DOUBLE_EQ(wa(177).real(1, 1, 1, 1), 300.0);
  areas().run_control_area.automatic_cross_rib = 1;  // "寸法": layout only
  wa(177).real(1, 1, 1, 1) = 0.0;
  box_read_sec_cross_rib(errors, warnings);
  EXPECT_EQ(count(1, 1), 1);
  EXPECT_DOUBLE_EQ(pos(1, 1, 1, 1), 5.0);
  EXPECT_DOUBLE_EQ(wa(177).real(1, 1, 1, 1), 0.0);
  areas().run_control_area.automatic_cross_rib = 2;  // fully automatic: the block is not read
  wa(bt::cross_rib_count).integer(1, 1, 1) = 0;
  box_read_sec_cross_rib(errors, warnings);
  EXPECT_EQ(count(1, 1), 0);
  EXPECT_EQ(errors, 0);
}

TEST_F(CrossRibTest, RibOutsideThePanelWarns) {
  areas().run_control_area.automatic_cross_rib = -1;
  load("[SEC_CROSS_RIB]\nG1 G1 C1 C2 UFLG 300 10 200 12 1 12.0 左\n[END]\n");
  box_read_sec_cross_rib(errors, warnings);
  EXPECT_EQ(warnings, 1);
  EXPECT_THAT(listing(), ElementsAre(" ", "  Warning: input in [SEC_CROSS_RIB] 324. 横リブの入力",
                                     "     横リブとダイヤフラムと干渉するかもしれない",
                                     "    G1 G1 C1 C2 UFLG 300 10 200 12 1 12.0 左"));
}

TEST(PerpendicularProjectionTest, FeetAndPositionCodes) {
  // A along x from (0,0) to (10,0); B a parallel line at y = 2 from (1,2) to (9,2).
  const Segment a{0.0, 10.0, 0.0, 0.0}, b{1.0, 9.0, 2.0, 2.0};
  double c = 4.0, d = 0.0;
  std::int32_t code = 9;
  girder_perpendicular_projection(a, b, c, d, code);
  EXPECT_DOUBLE_EQ(d, 3.0);
  EXPECT_EQ(code, 0);
  c = 0.5;
  girder_perpendicular_projection(a, b, c, d, code);
  EXPECT_EQ(code, -1);
  c = 9.5;
  girder_perpendicular_projection(a, b, c, d, code);
  EXPECT_EQ(code, 1);
  // A at 45 degrees: the normal at distance sqrt(2) from (0,0) meets the x axis at x = 2.
  const Segment diagonal{0.0, 5.0, 0.0, 5.0}, axis{0.0, 10.0, 0.0, 0.0};
  c = std::sqrt(2.0);
  girder_perpendicular_projection(diagonal, axis, c, d, code);
  EXPECT_NEAR(d, 2.0, 1e-12);
}

}  // namespace
}  // namespace kavo::section::testing
