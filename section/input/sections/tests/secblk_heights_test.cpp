// Girder heights (311) with their profiles, other heights (312) and the range check.
#include "secblk_fixture.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::SecblkTest;

class RangeCheck : public SecblkTest {};

TEST_F(RangeCheck, BoundsAreInclusiveAndAFailureIsCountedAndListed) {
  load("TITLE\n");
  struct Case {
    double value, lower, upper;
    std::int32_t result;
  };
  const Case cases[] = {{0.1, 0.1, 10.0, 0}, {10.0, 0.1, 10.0, 0}, {-10.0, -10.0, 1.0, 0},
                        {0.0999, 0.1, 10.0, -1}, {10.0001, 0.1, 10.0, -1}};
  std::int32_t count = 0;
  for (const auto& c : cases) {
    std::int32_t result = 7;
    zoz_check_range(c.value, c.lower, c.upper, "row", 1003, count, true, result, "311.SEC_H_GIRDER");
    EXPECT_EQ(result, c.result) << c.value;
  }
  EXPECT_EQ(count, 2);
  listing();
  count = 0;
  std::int32_t result = 0;
  load("TITLE\n");
  zoz_check_range(2500.0, 0.1, 10.0, "G1 G1 C1 C2 2500   ", 1003, count, true, result, "311.SEC_H_GIRDER  ");
  zoz_check_range(-12.0, -10.0, 1.0, "G1", 1003, count, false, result, "312.SEC_Z_HEIGHT");
  EXPECT_EQ(count, 2);
  EXPECT_THAT(listing(),
              ElementsAre(" ", " Error: 入力した値は通常の範囲を越えました．(注意：単位 m)  input it 311.SEC_H_GIRDER", " ",
                          "   通常の範囲 ( 0.100000 ～ 10.000000 )", "    G1 G1 C1 C2 2500", " ",
                          " Warning: 入力した値は通常の範囲を越えました．(注意：単位 m)  input it 312.SEC_Z_HEIGHT", " ",
                          "   通常の範囲 ( -10.000000 ～ 1.000000 )", "    G1"));
}

class GirderHeights : public SecblkTest {
 protected:
  bool upper = true, lower = true;
  void read() { zoz_read_girder_height(1001, 1002, 1003, errors, warnings, upper, lower); }
};

TEST_F(GirderHeights, ConstantRowsTypeKeysAndMissingPoints) {
  model(2, 4);
  load("[SEC_H_GIRDER] 311\n"
       "G1 G2 C1 C3 2.0 0.5\n"
       "G1 G1 C4 C4 2.5\n"
       "T_U_FLG_TYPE 桁高に含まない\n"
       "t_l_flg_type 含まない\n"
       "G2 G2 C4 C4 0.05\n"
       "G9 G1 C1 C1 2.0\n"
       "[END]\n");
  read();
  EXPECT_FALSE(upper);
  EXPECT_TRUE(lower);  // "含まない" alone is not the value that excludes the flange
  for (int c = 1; c <= 3; ++c) EXPECT_DOUBLE_EQ(m.girder_height(2, c), 2.0);
  EXPECT_DOUBLE_EQ(m.girder_height(1, 4), 2.5);
  EXPECT_DOUBLE_EQ(m.girder_height_flat(1, 2, 1), 0.5);
  EXPECT_DOUBLE_EQ(m.girder_height_flat(1, 2, 2), 1.0e-6);  // a break without a flat part
  EXPECT_DOUBLE_EQ(m.girder_height_flat(1, 1, 1), 0.0);     // first point: corrected
  EXPECT_DOUBLE_EQ(m.girder_height_flat(1, 1, 2), 0.0);
  EXPECT_DOUBLE_EQ(m.girder_height_flat(1, 4, 1), 0.0);
  EXPECT_EQ(errors, 4);
  EXPECT_THAT(listing(),
              ElementsAre(" ", " Error: 入力した値は通常の範囲を越えました．(注意：単位 m)  input it 311.SEC_H_GIRDER", " ",
                          "   通常の範囲 ( 0.100000 ～ 10.000000 )", "    G2 G2 C4 C4 0.05",
                          "311.[SEC_H_GIRDER] 桁高 主桁名入力エラー:  　G9 は存在しない！", " ",
                          "  Unknown input it 311.[SEC_H_GIRDER] 桁高の入力 ", "    G9 G1 C1 C1 2.0",
                          "    ERROR: 311. [SEC_H_GIRDER] 　以下の位置の桁高を入力してください．",
                          "             主桁 =         G2  横桁     =        C4"));
}

// The least height, 0.1 m, is a height: the points that have it are not reported missing.
TEST_F(GirderHeights, TheLeastHeightCountsAsGiven) {
  model(1, 2);
  load("[SEC_H_GIRDER] 311\nG1 G1 C1 C2 0.1\n[END]\n");
  read();
  EXPECT_DOUBLE_EQ(m.girder_height(1, 1), 0.1);
  EXPECT_DOUBLE_EQ(m.girder_height(1, 2), 0.1);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());
}

TEST_F(GirderHeights, WithoutTheBlockEveryPointIsReported) {
  model(1, 2);
  load("TITLE\n");
  read();
  EXPECT_EQ(errors, 2);
  EXPECT_THAT(listing(), ElementsAre(" ", "    ERROR: 311. [SEC_H_GIRDER] 　以下の位置の桁高を入力してください．",
                                     "             主桁 =         G1  横桁     =        C1",
                                     "    ERROR: 311. [SEC_H_GIRDER] 　以下の位置の桁高を入力してください．",
                                     "             主桁 =         G1  横桁     =        C2"));
}

TEST_F(GirderHeights, StraightLowerFlangeUnderTheAlignmentLevels) {
  model(1, 4);
  for (int k = 1; k <= 4; ++k) m.girder_point_xyz(1, k, 3) = 10.0 + 0.02 * (k - 1) * 6.0;
  // The type key after the rows still governs them.
  load("[SEC_H_GIRDER]\nG1 G1 C1 C4 2.0 2.6 0 0\nZ_L_FLG_TYPE 直線\n[END]\n");
  read();
  EXPECT_EQ(errors, 0);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(m.girder_height(1, k), 2.0 + 0.6 * (k - 1) / 3.0, 1e-12) << k;
}

TEST_F(GirderHeights, QuadraticApexAndStraightUpperFlange) {
  model(1, 5);
  load("[SEC_H_GIRDER]\nZ_L_FLG_TYPE ２次曲線\nZ_U_FLG_TYPE 直線\nG1 G1 C1 C5 2.0 2.0 0 0 -0.3 0\n[END]\n");
  read();
  EXPECT_EQ(errors, 0);
  EXPECT_NEAR(m.girder_height(1, 1), 2.0, 1e-12);
  EXPECT_NEAR(m.girder_height(1, 3), 1.7, 1e-12);  // the lower flange rises 0.3 m at the middle
  EXPECT_NEAR(m.girder_height(1, 2), 2.0 - 0.225, 1e-12);
  EXPECT_NEAR(m.girder_height(1, 5), 2.0, 1e-12);
}

TEST_F(GirderHeights, StraightFlangesGiveALinearRise) {
  model(1, 4);
  load("[SEC_H_GIRDER]\nZ_L_FLG_TYPE 直線\nZ_U_FLG_TYPE 2次\nZ_U_FLG_TYPE 3\nG1 G1 C1 C4 2.0 2.6 0 0 0 0\n[END]\n");
  // "2次" selects the quadratic upper line; a later "3" leaves it so.
  read();
  EXPECT_EQ(errors, 0);
  // Upper type 3 with X_UFLG 0: zero slope at the start.
  EXPECT_NEAR(m.girder_height(1, 4), 2.6, 1e-12);
  EXPECT_NEAR(m.girder_height(1, 2), 2.0 + 0.6 / 9.0, 1e-12);
}

TEST_F(GirderHeights, ProfileRowsOutsideTheGirderOrTooShortAreRejectedPerGirder) {
  model(2, 4);
  m.first_cross_line(2) = 2;
  m.panel_count(2) = 2;
  for (int g = 1; g <= 2; ++g)
    for (int k = 1; k <= 4; ++k) m.girder_height(g, k) = 1.0;
  load("[SEC_H_GIRDER]\nZ_L_FLG_TYPE 直線\n"
       "G1 G2 C1 C2 2.0 2.0 0 0\n"
       "G1 G1 C2 C3 2.0 2.0 3.0 3.0\n"
       "G1 G1 C2 C1 2.0 2.0\n"
       "[END]\n");
  read();
  const std::string span = "    G1 G2 C1 C2 2.0 2.0 0 0";
  EXPECT_THAT(listing(), ElementsAre(" ", " 311. [SEC_H_GIRDER] 桁高: 横桁は範囲外の入力 ", span, " ",
                                     " 311. [SEC_H_GIRDER] 桁高: 横桁,DXB,DXE,X_LFLGなど入力ERROR ",
                                     "    G1 G1 C2 C3 2.0 2.0 3.0 3.0", " ",
                                     "  Unknown input it 311.[SEC_H_GIRDER] 桁高の入力 ", "    G1 G1 C2 C1 2.0 2.0"));
  EXPECT_DOUBLE_EQ(m.girder_height_flat(1, 2, 2), 3.0);  // written before the length check
  EXPECT_EQ(errors, 3);
}

TEST_F(GirderHeights, SectionOnlyRunsApplyEveryRowToTheSingleGirder) {
  model(1, 2);
  rc.analysis_mode = -13;
  load("[SEC_H_GIRDER]\nX Y Z W 1.8\n[END]\n");
  read();
  EXPECT_DOUBLE_EQ(m.girder_height(1, 1), 1.8);
  EXPECT_DOUBLE_EQ(m.girder_height(1, 2), 1.8);
  EXPECT_EQ(errors, 0);
}

class OtherHeights : public SecblkTest {
 protected:
  void read() { zoz_read_z_height(1001, 1002, 1003, errors, warnings, 2); }
  // Girder 2 a box girder with web lines L1 (left) and L2 (right), 1 m either side.
  void box_model() {
    model(2, 3, 6.0, 3);
    box(2);
    m.box_web_line(2, 1) = 1;
    m.box_web_line(2, 2) = 2;
    for (int k = 1; k <= 3; ++k) {
      m.girder_point_xyz(2, k, 3) = 10.0;
      for (int s = 1; s <= 2; ++s) {
        m.box_web_point_xyz(2, k, 1, s) = m.girder_point_xyz(2, k, 1);
        m.box_web_point_xyz(2, k, 2, s) = m.girder_point_xyz(2, k, 2) + (s == 1 ? -1.0 : 1.0);
        m.box_web_point_xyz(2, k, 3, s) = 10.0 + (s == 1 ? -0.02 : 0.02);
      }
    }
  }
  double o(int g, int c, int k) { return m.girder_other_heights(g, c, k); }
  double w(int g, int c, int k, int s) { return m.box_web_other_heights(g, c, k, s); }
};

TEST_F(OtherHeights, ReferenceLineRowsWebRowsAndTheirCodes) {
  box_model();
  load("[SEC_Z_HEIGHT] 312\n"
       "G1 G2 C1 C3 0.1 0.05 0 0.25 0.1\n"
       "L1 L1 C1 C1 -9 -9 -9 -9 0.05\n"
       "L2 L2 C3 C3 -9 -9 -9 -9 -1\n"
       "G2 L2 C2 C2 0.2 0.05 0 0.3 0.05\n"
       "G1 G1 C3 C3 -9 0 0 0 0\n"
       "[END]\n");
  read();
  EXPECT_DOUBLE_EQ(o(1, 2, 6), 0.5);
  EXPECT_DOUBLE_EQ(w(2, 1, 6, 2), 0.5);  // the reference values are the webs' default
  // Left web of C1: four values kept, haunch 0.05.
  EXPECT_DOUBLE_EQ(w(2, 1, 4, 1), 0.25);
  EXPECT_DOUBLE_EQ(w(2, 1, 5, 1), 0.05);
  EXPECT_NEAR(w(2, 1, 6, 1), 0.45, 1e-12);
  EXPECT_DOUBLE_EQ(m.line_other_heights(1, 1, 1), -9.0);
  // Right web of C3: haunch -1 over a girder with a reference row: the upper flange is
  // horizontal at the reference line's flange top 10 - 0.5 on both webs.
  EXPECT_NEAR(10.02 - w(2, 3, 6, 2), 9.5, 1e-12);
  EXPECT_NEAR(9.98 - w(2, 3, 6, 1), 9.5, 1e-12);
  EXPECT_DOUBLE_EQ(w(2, 3, 5, 2), -1.0);
  // A row naming a main girder and a web line: the girder in the first pass, the web in the second.
  EXPECT_NEAR(o(2, 2, 6), 0.6, 1e-12);
  EXPECT_NEAR(w(2, 2, 6, 2), 0.6, 1e-12);
  EXPECT_DOUBLE_EQ(o(1, 3, 1), -9.0);  // a negative reference height is kept, with a warning
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(warnings, 1);
  EXPECT_THAT(listing(), ElementsAre(" ", "  主桁上の高さ(地覆・舗装・詰材・床版・ハンチ)は通常>0で入力して下さい．",
                                     "  箱桁WEB上の高さは -9 -> 主桁上と同じ（地覆・舗装・詰材・床版） 入力OK．",
                                     "  箱桁WEB上の高さは -1 -> UFLGは水平(ハンチ)   入力OK．",
                                     "    G1 G1 C3 C3 -9 0 0 0 0"));
}

// A row on grid lines stores its five heights and their sum at every line and cross line of
// its ranges.
TEST_F(OtherHeights, LineRowsStoreTheHeightsAndTheirSum) {
  box_model();
  load("[SEC_Z_HEIGHT]\nL2 L1 C3 C1 0.1 0.05 0 0.2 0.1\n[END]\n");
  read();
  const double h[6] = {0.1, 0.05, 0.0, 0.2, 0.1, 0.45};
  for (int l = 1; l <= 2; ++l)
    for (int c = 1; c <= 3; ++c)
      for (int k = 1; k <= 6; ++k) EXPECT_NEAR(m.line_other_heights(l, c, k), h[k - 1], 1e-12) << l << c << k;
  EXPECT_EQ(errors, 0);
}

TEST_F(OtherHeights, WebRowsAloneGiveTheReferenceLineMidwayBetweenTheWebs) {
  box_model();
  load("[SEC_Z_HEIGHT]\nL1 L2 C1 C3 0.1 0.05 0 0.2 0.1\n[END]\n");
  read();
  EXPECT_NEAR(o(2, 2, 1), 0.1, 1e-12);
  EXPECT_NEAR(o(2, 2, 4), 0.2, 1e-12);
  // Flange tops 9.98 - 0.45 and 10.02 - 0.45; midway 9.55 on the reference line.
  EXPECT_NEAR(o(2, 2, 6), 0.45, 1e-12);
  EXPECT_NEAR(o(2, 2, 5), 0.1, 1e-12);
  // An off-centre reference line gets nothing.
  m.girder_point_xyz(2, 1, 2) += 0.01;
  m.girder_other_heights.fill(0.0);
  read();
  EXPECT_DOUBLE_EQ(o(2, 1, 6), 0.0);
  EXPECT_NEAR(o(2, 2, 6), 0.45, 1e-12);
}

TEST_F(OtherHeights, UnknownNamesAndValuesOutOfRange) {
  box_model();
  load("[SEC_Z_HEIGHT]\nG1 G9 C1 C1 0.1 0 0 0.2 0\nG1 G1 C1 C1 0.1 2 -11 0.2 0\n[END]\n");
  read();
  // The unknown name: look-up and row in each pass (4); the heights: the first failure only (1).
  EXPECT_EQ(errors, 5);
  EXPECT_DOUBLE_EQ(o(1, 1, 2), 2.0);  // stored although out of range
  const std::string label = "312.[SEC_Z_HEIGHT]\tその他高さの入力 主桁名(腹板名)入力エラー:  　G9 は存在しない！";
  const std::string title = "  Unknown input it 312.[SEC_Z_HEIGHT]\tその他高さの入力";
  EXPECT_THAT(listing(),
              ElementsAre(label, " ", title, "    G1 G9 C1 C1 0.1 0 0 0.2 0", " ",
                          " Error: 入力した値は通常の範囲を越えました．(注意：単位 m)  input it 312.SEC_Z_HEIGHT", " ",
                          "   通常の範囲 ( -10.000000 ～ 1.000000 )", "    G1 G1 C1 C1 0.1 2 -11 0.2 0", " ",
                          "  主桁上の高さ(地覆・舗装・詰材・床版・ハンチ)は通常>0で入力して下さい．",
                          "  箱桁WEB上の高さは -9 -> 主桁上と同じ（地覆・舗装・詰材・床版） 入力OK．",
                          "  箱桁WEB上の高さは -1 -> UFLGは水平(ハンチ)   入力OK．", "    G1 G1 C1 C1 0.1 2 -11 0.2 0",
                          label, " ", title, "    G1 G9 C1 C1 0.1 0 0 0.2 0"));
}

// The depth of the flange top over each web below the girder line's flange top, which the box
// lines' level curves take: none under a horizontal flange, otherwise the webs' own build-up on
// the cross fall (webs 20 mm below and above the girder line's level).
TEST_F(OtherHeights, BoxWebDepthsBelowTheGirderLineFollowTheHeights) {
  box_model();
  m.box_height_offset.resize(2, 3, 4);
  load("[SEC_Z_HEIGHT] 312\n"
       "G2 G2 C1 C3 0.1 0.05 0 0.25 0.1\n"
       "L1 L1 C1 C1 -9 -9 -9 -9 0.05\n"
       "L2 L2 C3 C3 -9 -9 -9 -9 -1\n"
       "[END]\n");
  read();
  struct Case {
    int c, s;
    double depth;
  };
  for (const Case& k : {Case{1, 1, 9.5 - (9.98 - 0.45)}, Case{1, 2, 9.5 - (10.02 - 0.5)}, Case{2, 1, 9.5 - (9.98 - 0.5)},
                        Case{2, 2, 9.5 - (10.02 - 0.5)}, Case{3, 1, 0.0}, Case{3, 2, 0.0}})
    EXPECT_NEAR(m.box_height_offset(2, k.c, k.s), k.depth, 1e-12) << k.c << " " << k.s;
  // The top level of each web line is that of the girder line less the depth.
  EXPECT_NEAR((10.0 - o(2, 1, 6)) - m.box_height_offset(2, 1, 1), 9.98 - w(2, 1, 6, 1), 1e-12);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kavo::section
