// [SEC_NUMBER_L_RIB] 325 and the completion of the longitudinal-rib change tables.
#include <gmock/gmock.h>

#include <initializer_list>

#include "kavo/cp932.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "comp_fixture.hpp"

namespace kavo::section::testing {
namespace {

using ::testing::ElementsAre;
namespace bt = box_table;

// G1 and G2 box girders over points C1..C7 (10 m apart), G3 a plate girder; two transverse
// ribs in every panel of the upper flange, at 3 m and 6 m; web spacings 2000 mm rising by
// 100 mm a point on the upper flange.
class RibChangeTest : public InputTest {
 protected:
  std::int32_t errors = 0, warnings = 0;
  void SetUp() override {
    grid(3, 7);
    auto& m = areas().main_girder_model_area;
    m.first_cross_line.resize(3);
    m.panel_count.resize(3);
    m.girder_section_code.resize(3);
    m.limit_value_mark.resize(3);
    m.girder_station.resize(3, 7);
    for (int g = 1; g <= 3; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = 6;
      m.girder_section_code(g) = g <= 2 ? 2 : 0;
      for (int k = 1; k <= 7; ++k) m.girder_station(g, k) = 10.0 * (k - 1);
    }
    auto& rc = areas().run_control_area;
    rc.l_rib_count_read = {3, 5};
    using E = WorkElement;
    allocate(bt::web_spacing, E::real, {3, 7, 2});
    allocate(bt::cross_rib_count, E::integer, {3, 7, 2});
    allocate(bt::cross_rib_position, E::real, {3, 7, 4, 2, 3});
    allocate(bt::rib_change_count, E::integer, {3, 2});
    allocate(bt::panel_rib_code, E::integer, {3, 7, 2});
    allocate(bt::rib_change_cross_line, E::integer, {3, 8, 2});
    allocate(bt::rib_change_cross_rib, E::integer, {3, 8, 2});
    allocate(bt::rib_layout_count, E::integer, {3, 8, 2, 2});
    allocate(bt::rib_layout_spacing, E::real, {3, 8, 7, 2, 2});
    for (int g = 1; g <= 3; ++g)
      for (int k = 1; k <= 7; ++k) {
        wa(bt::web_spacing).real(g, k, 1) = 2000.0 + 100.0 * k;
        wa(bt::web_spacing).real(g, k, 2) = 1800.0;
        wa(bt::cross_rib_count).integer(g, k, 1) = 2;
        wa(bt::cross_rib_position).real(g, k, 1, 1, 3) = 3.0;
        wa(bt::cross_rib_position).real(g, k, 2, 1, 3) = 6.0;
      }
  }
  std::int32_t i(int n, auto... idx) { return wa(n).integer(idx...); }
  double r(int n, auto... idx) { return wa(n).real(idx...); }
};

TEST_F(RibChangeTest, RowsOfTheFourFormsAndTheirChecks) {
  load("[SEC_NUMBER_L_RIB] 325\n"
       "自動計算 NO\n"
       "G1 G3 C5 UFLG 2 2 3 0.7 0.8 等\n"
       "G1 G1 C3 UFLG 0 2 2 3.0 4.0 700 700\n"
       "G2 G2 C2 FLG 3 2 2 等 等\n"
       "G2 G2 C2 UFLG 4 2 2 等 等\n"
       "G1 G1 C9 UFLG 0 2 2 等 等\n"
       "G1 G1 C4 UFLG 0 2 2 1 2 x\n"
       "[END]\n");
  EXPECT_TRUE(box_read_sec_number_l_rib(errors));
  EXPECT_EQ(i(bt::rib_change_count, 1, 1), 2);
  EXPECT_EQ(i(bt::rib_change_count, 3, 1), 0);  // a plate girder
  EXPECT_EQ(i(bt::rib_change_cross_line, 1, 1, 1), 5);
  EXPECT_EQ(i(bt::rib_change_cross_rib, 1, 1, 1), 2);
  EXPECT_DOUBLE_EQ(r(bt::rib_layout_spacing, 1, 1, 1, 1, 1), 700.0);  // metres to millimetres
  EXPECT_DOUBLE_EQ(r(bt::rib_layout_spacing, 1, 1, 3, 1, 2), -1.0);   // "等"
  EXPECT_DOUBLE_EQ(r(bt::rib_layout_spacing, 1, 2, 2, 1, 1), 4000.0);
  EXPECT_DOUBLE_EQ(r(bt::rib_layout_spacing, 1, 2, 1, 1, 2), 700.0);
  // Rib 3 of a panel with two ribs is stored (the next point's width) on the upper flange;
  // the lower flange has no ribs, so the same row is marked there; rib 4 is marked.
  EXPECT_EQ(i(bt::rib_change_count, 2, 1), 2);  // C5 (the G1..G3 row) and C2
  EXPECT_EQ(i(bt::rib_change_cross_rib, 2, 2, 1), 3);
  EXPECT_EQ(i(bt::rib_change_count, 2, 2), 0);
  EXPECT_EQ(errors, 1 + 1 + 2 + 1);  // the two marked rows; C9 (look-up and row); the unreadable row
  const std::vector<std::string> l = listing();
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l[1], " Unknown input in 325.[SEC_NUMBER_L_RIB] 縦リブの入力(箱桁)");
  EXPECT_EQ(l[2], "                  横リブ番号 ERROR");
  EXPECT_EQ(l[3], "    G2 G2 C2 FLG 3 2 2 等 等");
}

TEST_F(RibChangeTest, MissingBlockMeansAutomaticArrangement) {
  load("[SEC_CONTROL]\n[END]\n");
  wa(bt::rib_change_count).integer(1, 1) = 4;
  EXPECT_FALSE(box_read_sec_number_l_rib(errors));
  EXPECT_EQ(i(bt::rib_change_count, 1, 1), 0);
  load("[SEC_NUMBER_L_RIB]\nG1 G1 C1 UFLG\n[END]\n");
  EXPECT_FALSE(box_read_sec_number_l_rib(errors));
  EXPECT_EQ(errors, 1);
}

TEST_F(RibChangeTest, OrderCodesAndSpacings) {
  load("[SEC_NUMBER_L_RIB]\n"
       "G1 G1 C5 UFLG 2 2 3 等 等\n"
       "G1 G1 C3 UFLG 0 3 2 600 600 600 等\n"
       "G1 G1 C5 UFLG 2 2 3 等 500 500 500\n"
       "[END]\n");
  ASSERT_TRUE(box_read_sec_number_l_rib(errors));
  box_complete_rib_changes(true, warnings);
  EXPECT_EQ(warnings, 1);
  EXPECT_THAT(listing(), ElementsAre("  Warning in 325.[SEC_NUMBER_L_RIB] 縦リブの入力(箱桁)",
                                     "     同じ位置に２回以上縦リブを入力しました", "     主桁,横桁=G1,  C5"));
  // Ordered: C3 first, then the two C5 entries in reverse input order.
  EXPECT_EQ(i(bt::rib_change_cross_line, 1, 1, 1), 3);
  EXPECT_DOUBLE_EQ(r(bt::rib_layout_spacing, 1, 2, 1, 1, 2), 500.0);
  // Codes: C1, C2: 11; C3 (change 1 at the point): 12; C4: 21; C5 (change 3 at a rib): -3;
  // C6, C7: 32.
  std::vector<std::int32_t> codes;
  for (int k = 1; k <= 7; ++k) codes.push_back(i(bt::panel_rib_code, 1, k, 1));
  EXPECT_EQ(codes, (std::vector<std::int32_t>{11, 11, 12, 21, -3, 32, 32}));
  // Width at C3: 2300; the given side keeps its spacings and takes the remainder.
  EXPECT_DOUBLE_EQ(r(bt::rib_layout_spacing, 1, 1, 4, 1, 1), 2300.0 - 1800.0);
  EXPECT_DOUBLE_EQ(r(bt::rib_layout_spacing, 1, 1, 1, 1, 2), 2300.0 / 3);  // "等": equal parts
  // Width at rib 2 of panel C5 (6 m of 10): 2500 + 0.6 * 100.
  EXPECT_DOUBLE_EQ(r(bt::rib_layout_spacing, 1, 3, 1, 1, 1), 2560.0 / 3);
  EXPECT_DOUBLE_EQ(r(bt::rib_layout_spacing, 1, 2, 4, 1, 2), 2560.0 - 1500.0);
  // The lower flange and G2 have no changes: one default layout, code 11.
  EXPECT_EQ(i(bt::rib_change_cross_line, 2, 1, 2), 7);
  EXPECT_EQ(i(bt::rib_layout_count, 2, 1, 1, 1), 5);  // upper flange: compression side first
  EXPECT_EQ(i(bt::rib_layout_count, 2, 1, 2, 1), 3);  // lower flange: tension side first
  EXPECT_EQ(i(bt::panel_rib_code, 2, 4, 2), 11);
  EXPECT_EQ(i(bt::rib_change_count, 2, 2), 0);
}

}  // namespace
}  // namespace kavo::section::testing
