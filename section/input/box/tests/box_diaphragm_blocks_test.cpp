// Box-girder diaphragm blocks 731 to 749.
#include <gmock/gmock.h>

#include "kavo/cp932.hpp"
#include "kavo/section/input/box_diaphragm_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section::testing {
namespace {

using ::testing::ElementsAre;

// Three box girders over four cross lines; supports at C1 and C4 of every girder.
class BoxDiaTest : public InputTest {
 protected:
  BoxDiaphragmInputArea& d = areas().box_diaphragm_input_area;
  std::int32_t errors = 0, second = 7;
  void SetUp() override {
    grid(3, 4);
    auto& m = areas().main_girder_model_area;
    m.support_number.resize(3, 4);
    for (int g = 1; g <= 3; ++g) {
      m.support_number(g, 1) = 1;
      m.support_number(g, 4) = 2;
    }
    box_dia_allocate_tables();
  }
  int in() const { return areas().work_file_unit_area.input_unit; }
  int chk() const { return areas().work_file_unit_area.check_listing_unit; }
};

TEST_F(BoxDiaTest, SupportDiaphragmBearingsStiffenersAndWelds) {
  load("[2BD_BOX_DIA_SUPPORT] 731\n"
       "自動計算(YES_NO) NO\n"
       "G2 G1 C4 C1 2 SM490Y 22 すみ肉_8\n"
       "G3 G3 C1 C1 1 SM400 19 完全\n"
       "G3 G3 C4 C4 1 SM400 19\n"
       "[END]\n"
       "[2BD_BOX_DIA_STIFF] 734\n"
       "G1 G1 C1 C1 両 SM400 180 16 完全 すみ肉_7 1500\n"
       "G3 G3 C1 C1 両 SM400 200 18 完全 すみ肉_9 1400 2 300\n"
       "G1 G1 C4 C4 左右 SM400 170 15 完全 すみ肉_7 1500 2.0 300\n"
       "G1 G1 C2 C2 中 SM400 170 15 完全 完全 1500\n"
       "[END]\n");
  zoz_read_2bd_box_dia_support(in(), chk(), errors, second);
  EXPECT_EQ(d.auto_calc_731, 0);
  // Only the support cross lines C1 and C4 of the ranges take the row.
  EXPECT_EQ(d.bearing_count(1, 1), 2);
  EXPECT_EQ(d.bearing_count(2, 4), 2);
  EXPECT_EQ(d.bearing_count(1, 2), 0);
  EXPECT_DOUBLE_EQ(d.dia_plate_thickness(1, 1, 1), 22.0);
  EXPECT_DOUBLE_EQ(d.dia_plate_thickness(1, 2, 1), 9.0);
  EXPECT_DOUBLE_EQ(d.dia_plate_thickness(1, 1, 2), 9.0);
  EXPECT_EQ(d.dia_web_weld(1, 1, 1), 8);
  EXPECT_EQ(d.dia_web_weld(1, 1, 2), -1);
  // "完全" sets only the first integer; the fillet mark of the row before stays.
  EXPECT_EQ(d.dia_web_weld(3, 1, 1), -1);
  EXPECT_EQ(d.dia_web_weld(3, 1, 2), -1);
  EXPECT_EQ(errors, 1);  // the row without its weld word

  zoz_read_2bd_box_dia_stiff(in(), chk(), errors, second);
  EXPECT_DOUBLE_EQ(d.vstiff_width(1, 1, 1), 180.0);  // two bearings: both slots
  EXPECT_DOUBLE_EQ(d.vstiff_width(1, 1, 2), 180.0);
  EXPECT_EQ(d.vstiff_rows(1, 1, 1), 1);              // eleven columns: one row, spacing 0
  EXPECT_DOUBLE_EQ(d.vstiff_width(3, 1, 1), 200.0);  // one bearing: slot 1 only
  EXPECT_DOUBLE_EQ(d.vstiff_width(3, 1, 2), 0.0);
  EXPECT_EQ(d.vstiff_rows(3, 1, 1), 2);
  EXPECT_EQ(d.vstiff_lflg_weld(3, 1, 1, 1), 9);
  // "左右" counts as 左; a real in the row-count column makes it an eleven-column row.
  EXPECT_DOUBLE_EQ(d.vstiff_width(1, 4, 1), 170.0);
  EXPECT_DOUBLE_EQ(d.vstiff_width(1, 4, 2), 0.0);
  EXPECT_EQ(d.vstiff_rows(1, 4, 1), 1);
  EXPECT_EQ(errors, 2);  // the side word 中
  EXPECT_EQ(second, 7);
  EXPECT_THAT(listing(), ElementsAre(" Unknown input in [2BD_BOX_DIA_SUPPORT] 731.箱桁支点ダイヤ_支承数_断面",
                                     "    G3 G3 C4 C4 1 SM400 19", "    ",
                                     " Unknown input in [2BD_BOX_DIA_STIFF] 734.箱桁支点上ダイヤ垂直補剛材",
                                     "    G1 G1 C2 C2 中 SM400 170 15 完全 完全 1500", "    "));
}

TEST_F(BoxDiaTest, ManholeAndMissingSupportBlock) {
  load("[2bd_box_man_hole]\n"
       "G1 G3 C1 C4 YES 500 300 600 400 両 100 12 5\n"
       "自動計算\n"
       "[END]\n"
       "[2BD_BOX_DIA_STIFF]\n"
       "G1 G1 C1 C1 右 SM400 180 16 完全 完全 1500\n"
       "[END]\n");
  zoz_read_2bd_box_dia_support(in(), chk(), errors, second);
  zoz_read_2bd_box_dia_stiff(in(), chk(), errors, second);
  EXPECT_DOUBLE_EQ(d.vstiff_width(1, 1, 1), 180.0);  // no 731 row: slot 1
  zoz_read_2bd_box_man_hole(in(), chk(), errors, second);
  EXPECT_EQ(trim_right(d.opening_kind(2, 4).view()), "YES");
  EXPECT_DOUBLE_EQ(d.opening_rim_width_h(2, 4), 100.0);  // thirteen columns: width H = width
  EXPECT_DOUBLE_EQ(d.opening_x(2, 2), 0.0);              // not a support point
  EXPECT_EQ(errors, 1);                                  // the 自動 row with one word
}

// The bearing counts go back to 0 before the block is searched: a later reading of a file
// without block 731 keeps none of the earlier counts.
TEST_F(BoxDiaTest, MissingSupportBlockClearsTheBearingCounts) {
  load("[2BD_BOX_DIA_SUPPORT] 731\nG1 G3 C1 C4 2 SM490Y 22 完全\n[END]\n");
  zoz_read_2bd_box_dia_support(in(), chk(), errors, second);
  ASSERT_EQ(d.bearing_count(2, 4), 2);
  load("[2BD_BOX_DIA_STIFF]\n[END]\n");
  zoz_read_2bd_box_dia_support(in(), chk(), errors, second);
  for (int g = 1; g <= 3; ++g)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(d.bearing_count(g, c), 0) << g << c;
  EXPECT_EQ(errors, 0);
}

TEST_F(BoxDiaTest, IntermediateDiaphragmsKeepTheSupportValues) {
  load("[2BD_BOX_DIA_SUPPORT]\nG1 G1 C1 C1 1 SM490Y 22 完全\n[END]\n"
       "[2BD_DIA_INTER_SECTION] 741\nG1 G1 C1 C4 SM400 10 12\n[END]\n"
       "[2BD_DIA_INTER_OPENING] 744\nG1 G1 C2 C3 ラーメン 100 200 800 600\n[END]\n");
  zoz_read_2bd_box_dia_support(in(), chk(), errors, second);
  zoz_read_2bd_dia_inter_section(in(), chk(), errors, second);
  zoz_read_2bd_dia_inter_opening(in(), chk(), errors, second);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(trim_right(d.dia_plate_material(1, 1).view()), "SM490Y");
  EXPECT_EQ(trim_right(d.dia_plate_material(1, 2).view()), "SM400");
  // Two thicknesses read as a one-thickness row: U and L take C.
  EXPECT_DOUBLE_EQ(d.dia_plate_thickness(1, 3, 2), 10.0);
  EXPECT_DOUBLE_EQ(d.dia_plate_thickness(1, 4, 1), 9.0);
  EXPECT_EQ(d.opening_kind(1, 2).str(), "ラーメ"_sj);
  EXPECT_DOUBLE_EQ(d.opening_rim_width(1, 3), 0.0);
}

TEST_F(BoxDiaTest, ReinforcingPlatesByFaceAndPosition) {
  load("[2BD_DIA_INTER_PLATE_JH] 746\n"
       "G2 G2 C2 C2 両 ULR 50 100 150 12\n"
       "G2 G2 C3 C3 始 ulr 50 100 150 12\n"
       "[END]\n"
       "[2BD_DIA_INTER_PLATE_J] 745\n"
       "G1 G1 C2 C2 始 水平 10 120 12 30 40 130\n"
       "G1 G1 C3 C3 終 水平上側 10 120 12 30 40\n"
       "G1 G1 C2 C2 終 垂直 15 100 10 30\n"
       "G1 G1 C1 C1 両 垂直 15 100 10\n"
       "G1 G1 C2 C2 中 垂直 15 100 10\n"
       "[END]\n"
       "[2BD_DIA_INTER_PLATE_R]\n"
       "G3 G3 C3 C3 200 10 180 9\n"
       "[END]\n");
  zoz_read_2bd_dia_inter_plate_j(in(), chk(), errors, second);
  zoz_read_2bd_dia_inter_plate_jh(in(), chk(), errors, second);
  zoz_read_2bd_dia_inter_plate_r(in(), chk(), errors, second);
  EXPECT_DOUBLE_EQ(d.jring_width_r(1, 2, 1, 2), 130.0);
  EXPECT_DOUBLE_EQ(d.jring_gap(1, 2, 1, 3), -1.0);   // no plate placed there
  EXPECT_DOUBLE_EQ(d.jring_width_r(1, 3, 2, 1), 120.0);  // eleven columns: width R = width
  EXPECT_DOUBLE_EQ(d.jring_gap(1, 3, 2, 2), -1.0);
  EXPECT_DOUBLE_EQ(d.jring_left(1, 2, 2, 4), 0.0);   // ten columns read as nine
  EXPECT_DOUBLE_EQ(d.jring_gap(1, 2, 2, 4), 15.0);
  EXPECT_DOUBLE_EQ(d.jring_gap(1, 1, 1, 3), -1.0);   // support cross line skipped
  EXPECT_DOUBLE_EQ(d.jh_hold(2, 2, 2, 2), 50.0);
  EXPECT_DOUBLE_EQ(d.jh_hold(2, 2, 1, 3), -1.0);
  EXPECT_DOUBLE_EQ(d.jh_hold(3, 3, 2, 1), 200.0);    // eight columns: VL = HU
  EXPECT_DOUBLE_EQ(d.jh_hold(3, 3, 2, 4), 9.0);
  EXPECT_EQ(errors, 2);  // 中 as a face word, and ulr in lower case
}

// A reinforcing-plate row whose face word is none of 始, 終, 両 is refused, counted and listed,
// and places nothing.
TEST_F(BoxDiaTest, ReinforcingPlateRowsWithAnUnknownFaceAreRefused) {
  load("[2BD_DIA_INTER_PLATE_JH] 746\n"
       "G2 G2 C2 C2 中 ULR 50 100 150 12\n"
       "[END]\n"
       "[2BD_DIA_INTER_PLATE_J] 745\n"
       "G1 G1 C2 C2 X 水平 10 120 12 30 40 130\n"
       "[END]\n");
  zoz_read_2bd_dia_inter_plate_jh(in(), chk(), errors, second);
  EXPECT_EQ(errors, 1);
  zoz_read_2bd_dia_inter_plate_j(in(), chk(), errors, second);
  EXPECT_EQ(errors, 2);
  for (int f = 1; f <= 2; ++f)
    for (int p = 1; p <= 4; ++p) {
      EXPECT_DOUBLE_EQ(d.jh_hold(2, 2, f, p), -1.0);
      EXPECT_DOUBLE_EQ(d.jring_gap(1, 2, f, p), -1.0);
    }
  EXPECT_THAT(listing(), ::testing::Contains("    G2 G2 C2 C2 中 ULR 50 100 150 12"));
}

TEST_F(BoxDiaTest, MemberListsAppendAtEveryCrossLine) {
  load("[2BD_DIA_PLATE_H] 748\n"
       "G1 G3 C1 C2 始 上 左右 水平 水平 100 100 800 150 12\n"
       "G1 G1 C1 C1 終 下 左右 50 60 100 100 800 150 12\n"
       "G1 G1 C1 C1 終 下 左右 水平材 60 100 100 800 150 12\n"
       "G1 G1 C1 C1 終 下 左右 50 60 100 100 800 150\n"
       "[END]\n"
       "[2bd_dia_plate_v]\n"
       "G2 G2 C2 C2 両 左 上下 鉛直 40 100 100 800 150 12\n"
       "G2 G2 C2 C2 両 左 上下 水平 40 100 100 800 150 12\n"
       "[END]\n");
  zoz_read_2bd_dia_plate_h(in(), chk(), errors, second);
  zoz_read_2bd_dia_plate_v(in(), chk(), errors, second);
  EXPECT_EQ(d.hmember_count(3, 2), 1);
  EXPECT_EQ(d.hmember_count(1, 1), 2);
  EXPECT_DOUBLE_EQ(d.hmember_zl(1, 1, 1), -2.0);
  EXPECT_DOUBLE_EQ(d.hmember_zr(1, 1, 2), 60.0);
  EXPECT_EQ(d.hmember_face(1, 1, 2).str(), fit("終"_sj, 6));
  EXPECT_EQ(d.vmember_count(2, 2), 1);
  EXPECT_DOUBLE_EQ(d.vmember_hu(2, 2, 1), -2.0);
  EXPECT_EQ(errors, 3);
}

TEST_F(BoxDiaTest, AnEleventhMemberIsRefused) {
  std::string rows = "[2BD_DIA_PLATE_H]\n";
  for (int i = 0; i < 11; ++i) rows += "G1 G1 C1 C1 始 上 左右 1 2 3 4 5 6 " + std::to_string(i) + "\n";
  load(rows + "[END]\n");
  zoz_read_2bd_dia_plate_h(in(), chk(), errors, second);
  EXPECT_EQ(d.hmember_count(1, 1), 10);
  EXPECT_DOUBLE_EQ(d.hmember_thickness(1, 1, 10), 9.0);
  EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace kavo::section::testing
