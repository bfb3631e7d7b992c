// Splice and section points (321, 322) and the cross-section line table (316).
#include "secblk_fixture.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::SecblkTest;

class SplicePoints : public SecblkTest {
 protected:
  SplicePointServices services;
  std::vector<std::pair<std::int32_t, double>> divisions;
  // One girder of four 6 m panels, each with two stiffeners at 2 m.
  void girder(int ng = 1) {
    model(ng, 4);
    services.divide_girders = [this](std::int32_t kind, double length) { divisions.emplace_back(kind, length); };
    services.show_progress = [](std::string_view) {};
  }
  void stiffeners(std::string rows) { vstiff_block_ = "[SEC_V_STIFF]\n" + rows + "[END]\n"; }
  void read(std::string_view block) {
    load(vstiff_block_ + std::string(block));
    std::int32_t mode = 0;
    zoz_read_v_stiff(1001, 1002, 1003, errors, warnings, 2, mode);
    zoz_read_splice_points(m.splice_auto_mode, m.splice_max_length, 1001, 1002, 1003, errors, warnings, 2, services);
    zoz_read_section_points(m.section_auto_mode, m.section_max_length, m.section_points_state, 1001, 1002, 1003,
                            errors, warnings, 2, services);
  }
  std::array<double, 3> at(int g, int k, int w = 1) {
    return {double(m.splice_cross_line(g, k, w)), double(m.splice_vstiff_no(g, k, w)), m.splice_offset(g, k, w)};
  }
  std::array<double, 3> sec(int g, int k, int w = 1) {
    return {double(m.section_cross_line(g, k, w)), double(m.section_vstiff_no(g, k, w)), m.section_offset(g, k, w)};
  }
  std::string vstiff_block_ = "[SEC_V_STIFF]\nG1 G1 C1 C4 I 200 10 2 等間隔\n[END]\n";
};

TEST_F(SplicePoints, PositionsByCrossLineStiffenerAndDistance) {
  girder();
  read("[SEC_SPLICE_POINT] 321\n"
       "J2 I G1 G1 C2 1 CENTER\n"
       "J1 I G1 G1 C1 2 0.5 溶接\n"
       "J6 I G1 G1 C3 0 0\n"
       "J3 I G1 G1 C3 3 0.5\n"
       "J1 I G1 G1 C3 0 1.0\n"
       "J4 I G1 G9 C3 0 1.0\n"
       "J5 右 G1 G1 C3 0 1.0\n"
       "J7 I G1 G1 C3 0 ABC\n"
       "[END]\n");
  EXPECT_EQ(m.splice_count(1), 3);
  EXPECT_EQ(m.splice_names(1, 1), "J2");
  EXPECT_EQ(at(1, 1), (std::array<double, 3>{2, 1, 1.0}));  // the middle of the second interval
  EXPECT_EQ(m.splice_joint_kind(1, 1, 1), 1);
  EXPECT_EQ(at(1, 2), (std::array<double, 3>{1, 2, 0.5}));
  EXPECT_EQ(m.splice_joint_kind(1, 2, 1), 2);
  EXPECT_EQ(at(1, 3), (std::array<double, 3>{3, 0, 1e-9}));  // a distance of 0 is stored as 1e-9
  EXPECT_EQ(m.splice_auto_mode, 0);
  EXPECT_EQ(m.splice_max_length, 12.0);
  EXPECT_EQ(m.section_points_state, 0);
  EXPECT_EQ(errors, 6);
  const std::string title = " Unknown input it 321.[SEC_SPLICE_POINT] 継手位置 ";
  EXPECT_THAT(listing(), ElementsAre(" 補剛材本数エラー（仮想横桁考慮する必要あり)", " ", title,
                                     "    J3 I G1 G1 C3 3 0.5", "    ERROR: 継手名重複： J1",
                                     "                 in 主桁G1                  ～G1", " ", title,
                                     "    J1 I G1 G1 C3 0 1.0", " 主桁名入力エラー:  　G9 は存在しない！", " ", title,
                                     "    J4 I G1 G9 C3 0 1.0", " 箱桁ではない場合，I桁を入力してください",
                                     " 箱桁である場合，[SEC_BOX_WEB_NAME]にて主桁の左右腹板名を入力してください", " ",
                                     title, "    J5 右 G1 G1 C3 0 1.0", " ", title, "    J7 I G1 G1 C3 0 ABC"));
}

TEST_F(SplicePoints, BoxGirderRightWebRowsCompleteTheLeftWebEntry) {
  girder(1);
  box(1);
  stiffeners("G1 G1 C1 C4 両 200 10 2 等間隔\n");
  read("[SEC_SPLICE_POINT]\n"
       "J1 左 G1 G1 C2 0 1.0\n"
       "J1 右 G1 G1 C2 0 1.5\n"
       "J2 両 G1 G1 C3 1 0.5\n"
       "JX 右 G1 G1 C3 1 0.7\n"
       "[END]\n");
  EXPECT_EQ(m.splice_count(1), 2);
  EXPECT_EQ(at(1, 1, 1), (std::array<double, 3>{2, 0, 1.0}));
  EXPECT_EQ(at(1, 1, 2), (std::array<double, 3>{2, 0, 1.5}));
  EXPECT_EQ(at(1, 2, 2), (std::array<double, 3>{3, 1, 0.5}));
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(warnings, 1);
  EXPECT_THAT(listing(), ElementsAre("    WARNING: 左右腹板継手名一致していません： JX  &  J2",
                                     "                 in 主桁G1                  ～G1", " ",
                                     " Unknown input it 321.[SEC_SPLICE_POINT] 継手位置 ", "    JX 右 G1 G1 C3 1 0.7"));
}

TEST_F(SplicePoints, PieceLengthsWalkAlongTheStiffenerIntervals) {
  girder();
  read("[SEC_SPLICE_POINT]\n"
       "INPUT_METH SPAN\n"
       "J1 I G1 G1 5.0 LFLG溶接\n"
       "J2 I G1 G1 4.9995\n"
       "J3 I G1 G1 0.5\n"
       "[END]\n"
       "[SEC_SECTION_POINT]\n"
       "入力方法 SECTION\n"
       "S1 I G1 G1 5.0\n"
       "S2 I G1 G1 7.0\n"
       "S3 I G1 G1 終\n"
       "[END]\n");
  EXPECT_EQ(at(1, 1), (std::array<double, 3>{1, 2, 1.0}));
  EXPECT_EQ(m.splice_joint_kind(1, 1, 1), 4);
  // 9.9995 m ends 0.5 mm before the stiffener at 10 m: stored on it.
  EXPECT_EQ(at(1, 2), (std::array<double, 3>{2, 2, 1e-9}));
  EXPECT_EQ(m.splice_count(1), 2);  // the third piece falls in the same interval, both bolted
  EXPECT_EQ(m.section_points_state, 1);
  EXPECT_EQ(m.section_count(1), 3);
  EXPECT_EQ(sec(1, 1), (std::array<double, 3>{1, 2, 1.0}));
  EXPECT_EQ(sec(1, 2), (std::array<double, 3>{3, 0, 1e-9}));
  EXPECT_EQ(sec(1, 3), (std::array<double, 3>{4, 0, 1e-6}));  // "終" ends at the girder end
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), ElementsAre("    ERROR: 継手長入力(小さすぎる?) ", "    ERROR: 継手名： J3", " ",
                                     " Unknown input it 321.[SEC_SPLICE_POINT] 継手位置 ", "    J3 I G1 G1 0.5"));
}

TEST_F(SplicePoints, WeldedPiecesMayShareAnInterval) {
  girder();
  read("[SEC_SPLICE_POINT]\nINPUT_METH sp\nJ1 I G1 G1 5.0 2\nJ2 I G1 G1 0.5\n[END]\n");
  EXPECT_EQ(m.splice_count(1), 2);
  EXPECT_EQ(at(1, 2), (std::array<double, 3>{1, 2, 1.5}));
  EXPECT_EQ(errors, 0);
}

TEST_F(SplicePoints, PiecesReachingTheGirderEndEndTheBlock) {
  girder();
  read("[SEC_SPLICE_POINT]\nINPUT_METH SPAN\nJ1 I G1 G1 10\nJ2 I G1 G1 8\nJ3 I G1 G1 ABC\n[END]\n"
       "[SEC_SECTION_POINT]\nINPUT_METH SECTION\nS1 I G1 G1 10\nS2 I G1 G1 8.5\nS3 I G1 G1 ABC\n[END]\n");
  EXPECT_EQ(m.splice_count(1), 1);  // J2 ran into the girder end: not kept
  EXPECT_EQ(m.section_count(1), 1);
  EXPECT_EQ(errors, 2);
  const std::string total = "           継手長入力総長 =    18.000000000000000     ";
  const std::string length = "                     桁長 =    18.000000000000000     ";
  EXPECT_THAT(listing(),
              ElementsAre("  ERROR: 桁終点に継手を入力しているかもしれません！ ", "  ERROR: 継手長入力(総長>=桁長) ",
                          "    ERROR: 継手名： J2", "    ERROR: 継手長入力総長 >= 桁長  桁名:G1                  ",
                          total, length, "  ERROR: 断面長入力(総長>桁長) ", "    ERROR: 断面長入力総長 > 桁長  桁名:G1                  ",
                          "           断面長入力総長 =    18.500000000000000     ", length));
}

TEST_F(SplicePoints, KeyRowsAndAutomaticDivision) {
  girder();
  read("[SEC_SPLICE_POINT]\nMAX_LENGTH 15\nINPUT_METH 自動\nJ1 I G1 G1 C2 0 1.0\n[END]\n"
       "[SEC_SECTION_POINT]\n最大長さ\nINPUT_METH AUTO_VS\n[END]\n");
  EXPECT_EQ(m.splice_auto_mode, 1);
  EXPECT_EQ(m.splice_max_length, 15.0);
  EXPECT_EQ(m.splice_count(1), 0);  // rows are not read
  EXPECT_EQ(m.section_auto_mode, 2);
  EXPECT_EQ(m.section_points_state, 2);
  EXPECT_EQ(m.section_max_length, 12.0);
  EXPECT_THAT(divisions, ElementsAre(std::pair<std::int32_t, double>{-1, 15.0}, std::pair<std::int32_t, double>{0, 12.0}));
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), ElementsAre(" ", " Unknown input it 322.[SEC_SECTION_POINT] 断面位置", "    最大長さ"));
}

// Without the blocks both readers go back to their entry values, whatever was set before:
// no automatic division, the 12 m maximum length, no section-point state, no divisions made.
TEST_F(SplicePoints, MissingBlocksResetTheSettings) {
  girder();
  m.splice_auto_mode = m.section_auto_mode = 2;
  m.splice_max_length = m.section_max_length = 7.0;
  m.section_points_state = 2;
  read("");
  EXPECT_EQ(m.splice_auto_mode, 0);
  EXPECT_EQ(m.splice_max_length, 12.0);
  EXPECT_EQ(m.section_auto_mode, 0);
  EXPECT_EQ(m.section_max_length, 12.0);
  EXPECT_EQ(m.section_points_state, 0);
  EXPECT_EQ(m.splice_count(1), 0);
  EXPECT_TRUE(divisions.empty());
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());
}

TEST_F(SplicePoints, RowsBeyondTheTableCapacityAreRefused) {
  model(1, 4, 6.0, 0, 8, 1);
  services.show_progress = [](std::string_view) {};
  read("[SEC_SPLICE_POINT]\nJ1 I G1 G1 C1 0 1\nJ2 I G1 G1 C2 0 1\n[END]\n");
  EXPECT_EQ(m.splice_count(1), 1);
  EXPECT_EQ(errors, 1);
}

class CrossSectionLines : public SecblkTest {
 protected:
  void read() { zoz_read_cross_section_lines(1001, 1003, errors, warnings); }
};

TEST_F(CrossSectionLines, ManualRowsAfterTheSwitchAndTheDrawingList) {
  model(1, 5, 6.0, 4);
  areas().girder_grid_area.line_names(4) = "CL";
  load("[sec_name_h_sway] 316\n"
       "左地覆 L9 L1 1 2 3\n"
       "自動 NO\n"
       "なし\n"
       "左地覆 L1 L2 250 300 2.0\n"
       "中央分離帯 L2 L3 C2 C9 100 100 1.5 80 1500\n"
       "右歩道 L3 CL C3 C4 200 210 2.0 75\n"
       "中心 CL C1 C2 C1 C9\n"
       "左車道 L1 L9 150 150 2.0\n"
       "自動\n"
       "[END]\n");
  read();
  EXPECT_EQ(m.section_lines_automatic, 0);
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(m.section_line_ends(c, 1, 1), 1);
    EXPECT_EQ(m.section_line_ends(c, 1, 2), 2);
    EXPECT_DOUBLE_EQ(m.section_line_heights(c, 1, 2), 300.0);
    EXPECT_DOUBLE_EQ(m.section_line_widths(c, 1), 0.0);
  }
  EXPECT_EQ(m.section_line_ends(1, 7, 1), 0);  // a last cross line not found ends at nL
  EXPECT_EQ(m.section_line_ends(2, 7, 1), 2);
  EXPECT_DOUBLE_EQ(m.section_line_widths(5, 7), 1500.0);
  EXPECT_DOUBLE_EQ(m.section_line_pavement(4, 4), 75.0);
  EXPECT_DOUBLE_EQ(m.section_line_widths(4, 4), 0.0);
  EXPECT_EQ(m.section_line_ends(2, 4, 1), 0);
  EXPECT_EQ(m.centre_line_number, 4);
  EXPECT_EQ(m.drawing_cross_line_count, 2);
  EXPECT_EQ(m.drawing_cross_lines[0], 1);
  EXPECT_EQ(m.drawing_cross_lines[1], 2);
  EXPECT_EQ(errors, 2);
  const std::string title =
      " Unknown input in [SEC_NAME_H_SWAY] 316. 各ライン名・高・勾配・舗装高の入力（横断の定義）  寸法単位mm,勾配%";
  const std::string hint = "    ライン名ではないかも，高さ,勾配データ個数（各２個）足りないかも";
  EXPECT_THAT(listing(), ElementsAre("    ", title, hint, "    左車道 L1 L9 150 150 2.0", "    ", title, hint, "    自動"));
}

TEST_F(CrossSectionLines, AutomaticTablesSkipLineRowsUnchecked) {
  model(1, 2, 6.0, 2);
  load("[SEC_NAME_H_SWAY]\n自動 YES\n左地覆 L9 L1 1 2 3\n中心 L2\n[END]\n");
  m.section_line_ends.fill(5);
  read();
  EXPECT_EQ(m.section_lines_automatic, 1);
  EXPECT_EQ(m.section_line_ends(1, 1, 1), 0);  // reset at every call
  EXPECT_EQ(m.centre_line_number, 2);
  EXPECT_EQ(m.drawing_cross_line_count, 0);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kavo::section
