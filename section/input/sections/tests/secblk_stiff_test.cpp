// Vertical stiffeners (313, 314) with the panel completion at virtual points, and horizontal
// stiffeners (315).
#include "kavo/section/input/ctrl_control_blocks.hpp"
#include "secblk_fixture.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::SecblkTest;

class VStiff : public SecblkTest {
 protected:
  std::int32_t mode = -1;
  void read() { zoz_read_v_stiff(1001, 1002, 1003, errors, warnings, 2, mode); }
  double sp(int g, int p, int k, int w = 1) { return m.vstiff_spacing(g, p, k, w); }
  int count(int g, int p, int w = 1) { return m.vstiff_count(g, p, w); }
};

TEST_F(VStiff, EqualAndExplicitSpacingsWithTheirSizes) {
  model(1, 4);
  load("[SEC_V_STIFF] 313\n"
       "  自動取得(YES_NO)  NO\n"
       "G1 G1 C1 C1 I 200 10 2 等間隔\n"
       "G1 G1 C2 C2 I 180 9 2 1.5 2.0 190 11\n"
       "G1 G1 C3 C3 I 180 9 2 3 3\n"
       "[END]\n");
  read();
  EXPECT_EQ(count(1, 1), 2);
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(sp(1, 1, k), 2.0);
  EXPECT_DOUBLE_EQ(sp(1, 1, 4), 0.0);
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(m.vstiff_width(1, 2, k, 1), 200.0);
  EXPECT_DOUBLE_EQ(m.vstiff_width(1, 1, 1, 1), 200.0);  // the stiffener at the girder's first point
  EXPECT_EQ(count(1, 2), 2);
  EXPECT_DOUBLE_EQ(sp(1, 2, 1), 1.5);
  EXPECT_DOUBLE_EQ(sp(1, 2, 2), 2.0);
  EXPECT_DOUBLE_EQ(sp(1, 2, 3), 2.5);
  EXPECT_DOUBLE_EQ(m.vstiff_width(1, 3, 1, 1), 180.0);
  EXPECT_DOUBLE_EQ(m.vstiff_width(1, 3, 2, 1), 190.0);
  EXPECT_DOUBLE_EQ(m.vstiff_thickness(1, 3, 3, 1), 11.0);  // the last slot takes stiffener n's size
  // Spacings that fill the panel are refused.
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), ElementsAre(" ", "    ERROR: 313.垂直補剛材間隔(総長＞横桁間隔) ",
                                     "   0.0000000000000000     ", " ",
                                     " Unknown input it 313.[SEC_V_STIFF] 垂直補剛材 ", "    G1 G1 C3 C3 I 180 9 2 3 3"));
}

TEST_F(VStiff, PanelsOverVirtualPointsAreCutThere) {
  // C1 and C3 real, C2 virtual at 2.5 m of a 6 m panel; C4 virtual at 4 m of the next one.
  model(1, 5);
  const double st[] = {0, 2.5, 6, 10, 12};
  for (int k = 1; k <= 5; ++k) m.girder_point_station(1, k) = st[k - 1];
  virtual_point(1, 2);
  virtual_point(1, 4);
  load("[SEC_V_STIFF]\nG1 G1 C1 C3 I 200 10 2 等間隔\nG1 G1 C3 C3 I 150 9 2 等間隔\n[END]\n");
  read();
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(count(1, 1), 1);
  EXPECT_DOUBLE_EQ(sp(1, 1, 1), 2.0);
  EXPECT_DOUBLE_EQ(sp(1, 1, 2), 0.5);
  EXPECT_EQ(count(1, 2), 1);
  EXPECT_DOUBLE_EQ(sp(1, 2, 1), 1.5);
  EXPECT_DOUBLE_EQ(sp(1, 2, 2), 2.0);
  EXPECT_EQ(m.panel_point_kind(1, 2, 1), 2);
  EXPECT_DOUBLE_EQ(m.vstiff_width(1, 2, 1, 1), 200.0);  // stiffener 1 stays before the point
  EXPECT_DOUBLE_EQ(m.vstiff_width(1, 3, 1, 1), 200.0);  // stiffener 2 moves to the next panel
  // Stiffener 2 of the second panel stands on the virtual point C4.
  EXPECT_EQ(count(1, 3), 1);
  EXPECT_DOUBLE_EQ(sp(1, 3, 2), 2.0);
  EXPECT_EQ(count(1, 4), 0);
  EXPECT_DOUBLE_EQ(sp(1, 4, 1), 2.0);
  EXPECT_EQ(m.panel_point_kind(1, 4, 1), 3);
  EXPECT_DOUBLE_EQ(m.vstiff_width(1, 4, 2, 1), 150.0);
}

TEST_F(VStiff, RowsThatStartAtAVirtualPointOrNameWebsOfAnIGirderAreRefused) {
  model(1, 3);
  virtual_point(1, 2);
  load("[SEC_V_STIFF]\nG1 G1 C2 C3 I 200 10 0\nG1 G1 C1 C1 右 200 10 0\nG1 G1 C1 C1 I 200 10\n"
       "G1 G1 C1 C1 I 200 10 -1 等間隔\nG1 G1 C1 C1 I 200 10 7 等間隔\n[END]\n");
  read();
  EXPECT_EQ(errors, 5);
  const std::string title = " Unknown input it 313.[SEC_V_STIFF] 垂直補剛材 ";
  EXPECT_THAT(listing(), ElementsAre(" ", "    ERROR: 垂直補剛材間隔入力には仮想点を考慮しないでください．",
                                     "      仮想点位置：      主桁=G1                        横桁=C2", " ", title,
                                     "    G1 G1 C2 C3 I 200 10 0", " ", " 箱桁ではない場合，I桁を入力してください",
                                     " 箱桁である場合，[SEC_BOX_WEB_NAME]にて主桁の左右腹板名を入力してください", " ",
                                     title, "    G1 G1 C1 C1 右 200 10 0", " ", title, "    G1 G1 C1 C1 I 200 10", " ",
                                     title, "    G1 G1 C1 C1 I 200 10 -1 等間隔", " ",
                                     "    ERROR: 313.垂直補剛材本数が多すぎます．1格間の本数の上限 = 6", " ", title,
                                     "    G1 G1 C1 C1 I 200 10 7 等間隔"));
  EXPECT_EQ(m.vstiff_count(1, 1, 1), 0);  // a negative count or one beyond the 8 slots is refused
  // Without rows every panel is one spacing long.
  EXPECT_DOUBLE_EQ(sp(1, 1, 1), 6.0);
}

// The tables are sized from the counts of the block itself (the control reader's pass), so a
// valid row with seven stiffeners per panel is read, where tables of the fixed 8 slots
// refused it as unknown input.
TEST_F(VStiff, TablesSizedFromTheBlockTakeItsLargestCount) {
  const std::string block = "[SEC_V_STIFF] 313\nG1 G1 C1 C2 I 200 10 7 等間隔\nG1 G1 C2 C3 I 180 9 2 1.0 2.0\n[END]\n";
  load(block);
  std::int32_t lateral = 1, cross = 0, lines = 0, girders = 0, beams = 0, slots = 0, stiffness = 0;
  ASSERT_EQ(zoz_read_control_blocks(lateral, cross, lines, girders, beams, slots, stiffness), ReadOutcome::go_on);
  EXPECT_EQ(slots, 10);
  areas().design_driver_area.v_stiffener_bound = slots;
  model(1, 3, 8.0);
  EXPECT_EQ(m.vstiff_slots, 10);
  EXPECT_EQ(m.vstiff_spacing.extent(3), 10u);
  read();
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());
  EXPECT_EQ(count(1, 1), 7);
  for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(sp(1, 1, k), 1.0) << k;
  EXPECT_DOUBLE_EQ(sp(1, 1, 9), 0.0);
  EXPECT_DOUBLE_EQ(m.vstiff_width(1, 2, 8, 1), 200.0);
  EXPECT_EQ(count(1, 2), 2);
  EXPECT_DOUBLE_EQ(sp(1, 2, 3), 5.0);
}

TEST_F(VStiff, SpacingsThatDoNotAddUpAreReportedPanelByPanel) {
  model(1, 2);
  m.vstiff_count(1, 1, 1) = 1;
  m.vstiff_spacing(1, 1, 1, 1) = 2.0;
  m.vstiff_spacing(1, 1, 2, 1) = 3.999;
  load("TITLE\n");
  read();
  EXPECT_EQ(errors, 0);  // 0.001 short of 6 m
  m.vstiff_spacing(1, 1, 2, 1) = 3.9989;
  read();
  EXPECT_EQ(errors, 1);  // 0.0011 short
  EXPECT_THAT(listing(),
              ElementsAre(" ",
                          "    ERROR: 垂直補剛材間隔合計＞格間長   313.[SEC_V_STIFF]　垂直補剛材本数入力してないかもしれない．",
                          "             主桁 =G1                    横桁     =C1",
                          "    合計長, 格間長 =    5.9988999999999999        6.0000000000000000     "));
}

TEST_F(VStiff, SupportStiffenersGoToTheSlotAtTheirCrossLine) {
  model(1, 3);
  box(1);
  load("[SEC_V_STIFF]\nG1 G1 C1 C1 両 200 10 3 等間隔\n[END]\n"
       "[SEC_S_STIFF]\n自動取得(YES_NO) NO3\nG1 G1 C2 C1 両 300 22 SM490Y\nG1 G1 C3 C3 右 280 20 SM400\n[END]\n");
  read();
  EXPECT_EQ(mode, 2);
  for (int w = 1; w <= 2; ++w) {
    EXPECT_DOUBLE_EQ(m.vstiff_width(1, 1, 1, w), 300.0);  // the girder's first point
    EXPECT_DOUBLE_EQ(m.vstiff_width(1, 2, 4, w), 300.0);  // 3 stiffeners in the panel before
    EXPECT_EQ(m.vstiff_grade(1, 2, 4, w), "SM490Y");
    EXPECT_DOUBLE_EQ(m.vstiff_width(1, 2, 3, w), 200.0);
  }
  EXPECT_DOUBLE_EQ(m.vstiff_width(1, 3, 1, 2), 280.0);
  EXPECT_DOUBLE_EQ(m.vstiff_width(1, 3, 1, 1), 0.0);
  EXPECT_EQ(errors, 0);
}

TEST_F(VStiff, SupportStiffenerModes) {
  model(1, 2);
  struct Case {
    const char* block;
    std::int32_t mode;
    double width;
  };
  const Case cases[] = {{"[SEC_S_STIFF]\n自動取得(YES_NO) YES\nG1 G1 C2 C2 I 300 22 SM400\n[END]\n", 0, 0.0},
                        {"[SEC_S_STIFF]\n自動取得(YES_NO) NO\nG1 G1 C2 C2 I 300 22 SM400\n[END]\n", 1, 300.0},
                        {"[SEC_S_STIFF]\n自動取得(YES_NO) no\n[END]\n", 0, 0.0}};
  for (const auto& c : cases) {
    m.vstiff_width.fill(0.0);
    load(c.block);
    read();
    EXPECT_EQ(mode, c.mode) << c.block;
    EXPECT_DOUBLE_EQ(m.vstiff_width(1, 2, 1, 1), c.width) << c.block;
  }
}

class HStiff : public SecblkTest {
 protected:
  void read() {
    std::int32_t mode = 0;
    zoz_read_v_stiff(1001, 1002, 1003, errors, warnings, 2, mode);
    zoz_read_h_stiff(1001, 1002, 1003, errors, warnings, 2);
  }
  int rows(int p, int k, int f) { return m.hstiff_rows(1, p, k, 1, f); }
};

TEST_F(HStiff, SubPanelsCountedFromEitherEnd) {
  model(1, 3);
  load("[SEC_V_STIFF]\nG1 G1 C1 C1 I 200 10 3 等間隔\nG1 G1 C2 C2 I 200 10 1 等間隔\n[END]\n"
       "[SEC_H_STIFF] 315\n"
       "NEW_VERSION_2\n"
       "G1 G1 C1 C1 I 1 L2 R2 150 12\n"
       "G1 G1 C1 C1 I 2 L4 0 140 11 位置 0.2 0.8\n"
       "G1 G1 C1 C1 I 1 L5 0 150 12\n"
       "G1 G1 C1 C1 I 1 R5 0 150 12\n"
       "G1 G1 C2 C2 I 1 0 0 99 99\n"
       "G1 G1 C2 C2 I 1 L1 0 10 12 8\n"
       "NEW_VERSION_2\n"
       "[END]\n");
  read();
  EXPECT_EQ(rows(1, 1, 1), 2);
  EXPECT_EQ(rows(1, 2, 1), 2);
  EXPECT_EQ(rows(1, 3, 2), 1);
  EXPECT_EQ(rows(1, 4, 2), 1);
  EXPECT_EQ(rows(1, 3, 1), 2);
  EXPECT_EQ(rows(1, 1, 2), 0);
  for (int k = 1; k <= 4; ++k)
    for (int e = 1; e <= 4; ++e) EXPECT_DOUBLE_EQ(m.hstiff_width(1, 1, k, 1, e), 140.0);
  EXPECT_DOUBLE_EQ(m.hstiff_position(1, 1, 2, 1, 3), 0.2);
  EXPECT_DOUBLE_EQ(m.hstiff_position(1, 1, 2, 1, 4), 0.8);
  EXPECT_DOUBLE_EQ(m.hstiff_position(1, 1, 2, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(m.hstiff_width(1, 2, 1, 1, 1), 0.0);  // count fields 0 and 0 store nothing
  EXPECT_EQ(rows(2, 1, 1), 0);
  EXPECT_EQ(errors, 4);
  const std::vector<std::string> count_lines{" ", "315.[SEC_H_STIFF] 水平補剛材本数 > 垂直補剛材数 + 1 ",
                                             "              仮想横桁ある場合，仮想横桁を考慮する必要がある"};
  const std::string title = " Unknown input it 315.[SEC_H_STIFF] 水平補剛材 ";
  std::vector<std::string> expected;
  for (const char* row : {"    G1 G1 C1 C1 I 1 L5 0 150 12", "    G1 G1 C1 C1 I 1 R5 0 150 12"}) {
    expected.insert(expected.end(), count_lines.begin(), count_lines.end());
    expected.insert(expected.end(), {" ", title, row});
  }
  expected.insert(expected.end(), {" ", title, "    G1 G1 C2 C2 I 1 L1 0 10 12 8", " ", title, "    NEW_VERSION_2"});
  EXPECT_EQ(listing(), expected);
}

TEST_F(HStiff, PositionPartAndGradesOfNoAll) {
  model(1, 2);
  rc.automatic_h_stiff_all_sections = 0;
  load("[SEC_V_STIFF]\nG1 G1 C1 C1 I 200 10 1 等間隔\n[END]\n"
       "[SEC_H_STIFF]\n"
       "G1 G1 C1 C1 I 1 L1 0 150 12 SM490 右側 9 9 位置 0.3 0.7\n"
       "G1 G1 C1 C1 I 2 R1 0 150 12 SM400 ABC\n"
       "[END]\n");
  read();
  EXPECT_DOUBLE_EQ(m.hstiff_position(1, 1, 1, 1, 1), 0.3);
  EXPECT_DOUBLE_EQ(m.hstiff_position(1, 1, 2, 1, 2), 0.7);
  EXPECT_EQ(m.hstiff_grade(1, 1, 1, 1, 1), "SM490");
  EXPECT_EQ(m.hstiff_grade(1, 1, 1, 1, 2), "SM400");
  EXPECT_EQ(m.hstiff_grade(1, 1, 2, 1, 2), "ABC");
  EXPECT_EQ(m.hstiff_grade(1, 1, 2, 1, 4), "ABC");
  EXPECT_EQ(m.hstiff_rows(1, 1, 2, 1, 1), 2);
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), ElementsAre(" Error: 正しい材質名を入力して下さい． input it 315.[SEC_H_STIFF]",
                                     "    G1 G1 C1 C1 I 2 R1 0 150 12 SM400 ABC"));
}

}  // namespace
}  // namespace kavo::section
