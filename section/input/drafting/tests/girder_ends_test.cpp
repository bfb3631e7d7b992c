// Girder end lengths (404), transverse end lines (413) and the gradient check of the levels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/section/input/drafting_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::InputTest;

// Three girders and two lines over cross lines C1..C4 at alignment points 2..5 of 7; the
// points are 1 m apart along x, which is also the station.
class GirderEndsTest : public InputTest {
 protected:
  std::int32_t errors = 0, warnings = 0;
  MainGirderModelArea& m = areas().main_girder_model_area;
  AlignmentArea& al = areas().alignment_area;
  void SetUp() override {
    grid(3, 4, 2);
    m.first_cross_line.resize(3);
    m.panel_count.resize(3);
    m.limit_value_mark.resize(3);
    m.girder_section_code.resize(3);
    m.girder_end.resize(3, 4);
    m.box_end.resize(3, 4, 4);
    m.line_end.resize(2, 4);
    m.v_stiff_positive.resize(3);
    m.h_stiff_same_side.resize(3);
    for (int g = 1; g <= 3; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = 3;
    }
    fill(al.girders, 3);
    fill(al.lines, 2);
  }
  static void fill(AlignmentLines& a, int n) {
    a.point_count.resize(n);
    for (auto* t : {&a.x, &a.y, &a.z, &a.station}) t->resize(n, 7);
    a.point_name.resize(n, 7);
    a.cross_line_point.resize(n, 4);
    for (int l = 1; l <= n; ++l) {
      a.point_count(l) = 7;
      for (int p = 1; p <= 7; ++p) {
        a.x(l, p) = a.station(l, p) = p - 1;
        a.y(l, p) = 3.0 * l;
        a.point_name(l, p) = "P" + std::to_string(p);
      }
      for (int k = 1; k <= 4; ++k) a.cross_line_point(l, k) = k + 1;
    }
  }
};

TEST_F(GirderEndsTest, EndLengthRowsForGirdersAndForLines) {
  areas().design_run_area.check_switch = false;
  load("[DRAW_END_LENGTH] 404.\nG3 G1 500 0 正 反 200 0\nL2 L1 500 0 正 反 200 0\nG1 L1 1 1\n[END]\n");
  zoz_check_z_coordinates(errors, warnings);
  for (int g = 1; g <= 3; ++g) {
    EXPECT_DOUBLE_EQ(m.girder_end(g, 1), 0.5);
    EXPECT_DOUBLE_EQ(m.girder_end(g, 3), 0.2);
    EXPECT_DOUBLE_EQ(m.girder_end(g, 2), 1.0);  // far end from points 5 and 6
    EXPECT_DOUBLE_EQ(m.girder_end(g, 4), 1.0);
    EXPECT_EQ(m.v_stiff_positive(g), -1);
    EXPECT_EQ(m.h_stiff_same_side(g), 0);
  }
  // Lines given in the block take the magnitudes of their negative entries.
  EXPECT_DOUBLE_EQ(m.line_end(1, 1), 0.5);
  EXPECT_DOUBLE_EQ(m.line_end(2, 3), 0.2);
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), ElementsAre(" ", " Unknown input in [SEC_END_LENGTH] 404.桁端寸法，垂直補剛材向き，水平補剛材向き",
                                     "    G1 L1 1 1"));
}

// A girder end keeps its given length where the alignment has a point on the girder's end
// line, even its very first point; without a point there the length is 0.
TEST_F(GirderEndsTest, GivenEndLengthsNeedAnAlignmentPointAtTheEnd) {
  areas().design_run_area.check_switch = false;
  for (int k = 1; k <= 4; ++k) al.girders.cross_line_point(1, k) = k;  // G1 starts at point 1
  al.girders.cross_line_point(2, 1) = 0;                                // G2 has no point on C1
  al.girders.cross_line_point(3, 4) = 0;                                // G3 has none on C4
  load("[DRAW_END_LENGTH] 404.\nG1 G3 500 400 正 反 200 0\n[END]\n");
  zoz_check_z_coordinates(errors, warnings);
  EXPECT_DOUBLE_EQ(m.girder_end(1, 1), 0.5);
  EXPECT_DOUBLE_EQ(m.girder_end(2, 1), 0.0);
  EXPECT_DOUBLE_EQ(m.girder_end(2, 2), 0.4);
  EXPECT_DOUBLE_EQ(m.girder_end(3, 1), 0.5);
  EXPECT_DOUBLE_EQ(m.girder_end(3, 2), 0.0);
}

TEST_F(GirderEndsTest, AutomaticEndValuesComeFromTheAlignmentWhereItReachesBeyondTheGirder) {
  // Girder 1 begins at point 3: start values from points 3-2 and 2-1; the others begin at 2.
  for (int k = 1; k <= 4; ++k) al.girders.cross_line_point(1, k) = k + 2;
  al.girders.x(1, 2) = 2.0 - 0.4;
  al.girders.x(1, 1) = 2.0 - 0.4 - 0.25;
  load("TITLE\n", "answer ok\n");
  zoz_check_z_coordinates(errors, warnings);
  EXPECT_NEAR(m.girder_end(1, 1), 0.4, 1e-12);
  EXPECT_NEAR(m.girder_end(1, 3), 0.25, 1e-12);
  EXPECT_EQ(m.girder_end(2, 1), 0);  // X = 2: no automatic start values
  EXPECT_EQ(m.v_stiff_positive(1), -1);  // first half of the girders
  EXPECT_EQ(m.v_stiff_positive(2), 0);
}

// Girders that [SEC_LIMIT_VALUE] marks (1 not designed, 2 virtual, 3 stringer) get no automatic
// end values; the designed girders beside them do.
TEST_F(GirderEndsTest, AutomaticEndValuesLeaveOutGirdersOfKindOneAndAbove) {
  for (int g = 1; g <= 3; ++g) {
    for (int k = 1; k <= 4; ++k) al.girders.cross_line_point(g, k) = k + 2;
    al.girders.x(g, 2) = 2.0 - 0.4;
    al.girders.x(g, 1) = 2.0 - 0.4 - 0.25;
  }
  m.limit_value_mark(1) = 2;
  m.limit_value_mark(3) = -1;
  load("TITLE\n", "answer ok\n");
  zoz_check_z_coordinates(errors, warnings);
  EXPECT_EQ(m.girder_end(1, 1), 0);
  EXPECT_EQ(m.girder_end(1, 3), 0);
  for (int g : {2, 3}) {
    EXPECT_NEAR(m.girder_end(g, 1), 0.4, 1e-12) << g;
    EXPECT_NEAR(m.girder_end(g, 3), 0.25, 1e-12) << g;
  }
}

TEST_F(GirderEndsTest, OutOfRangeAutomaticValueIsRefusedOnceWithAMessage) {
  for (int k = 1; k <= 4; ++k) al.girders.cross_line_point(2, k) = k + 2;
  al.girders.x(2, 2) = -10;  // 4 m from point 3
  m.girder_end(2, 1) = 0.7;
  load("TITLE\n", "answer ok\nanswer ok\n");
  zoz_read_draw_end_length(errors, warnings);
  EXPECT_EQ(m.girder_end(2, 1), 0.7);
  int boxes = 0;
  for (const auto& l : transcript())
    if (l.find("桁端寸法の自動計算を行いません. (G2 - C1 )") != std::string::npos) ++boxes;
  EXPECT_EQ(boxes, 1);
}

TEST_F(GirderEndsTest, SuspiciousGradientsAreListedWithTheirLevels) {
  areas().design_run_area.check_switch = false;
  for (int p = 4; p <= 7; ++p) al.girders.z(1, p) = 2.1;  // 210 % between C2 and C3 of G1
  for (int p = 4; p <= 7; ++p) al.girders.z(2, p) = 2.0;  // 200 %: not listed
  al.girders.station(3, 5) = al.girders.station(3, 4);    // the same station twice
  load("TITLE\n");
  zoz_check_z_coordinates(errors, warnings);
  EXPECT_EQ(errors, 2);
  const auto l = listing();
  ASSERT_GE(l.size(), 10u);
  EXPECT_THAT(std::vector<std::string>(l.begin(), l.begin() + 5),
              ElementsAre("  Z 座標入力にエラー可能性があります．", "    縦断勾配 =       210.0%, 長さ  =       1.000000",
                          "    主桁　　 =G1             横桁　=C2              Z座標 =       0.000000",
                          "    主桁　　 =G1             横桁  =C3              Z座標 =       2.100000", ""));
  EXPECT_THAT(l[6], HasSubstr("100000.0%"));
}

TEST_F(GirderEndsTest, TransverseLinesAutomaticOrGivenWithAtMostFourNames) {
  areas().design_run_area.check_switch = true;
  m.girder_end(1, 1) = m.girder_end(2, 1) = m.girder_end(3, 1) = 0.5;
  load("TITLE\n[DRAW_LINE_END] 413.\n自動 NO\nA1 G1 1 2 3\nGE1 L2 4 5 6\nGE2 G1 7 8 9\nA2 G1 1 1 1\nA1 G2 -1 -2 -3\n"
       "XX G1 0 0 0\n[END]\n",
       "answer ok\nanswer ok\n");
  zoz_check_z_coordinates(errors, warnings);
  const EndLineArea& el = areas().end_line_area;
  EXPECT_EQ(el.automatic, 0);
  EXPECT_EQ(el.slot_names[1].trimmed(), "A1");
  EXPECT_EQ(el.slot_names[4].trimmed(), "A2");
  EXPECT_EQ(el.girder_x(1, 1), 1);
  EXPECT_EQ(el.girder_z(1, 2), -3);
  EXPECT_EQ(el.line_y(2, 2), 5);
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), Contains(" 始端・終端の橋台・桁端横断線，計最大４つの横断線しか入力できません"));
  // The girders begin at point 2: the start is extrapolated, and the user is told.
  bool told = false;
  for (const auto& t : transcript()) told = told || t.find("404.桁端寸法と413.橋台・桁端横断線の確認を勧めします") != std::string::npos;
  EXPECT_TRUE(told);
}

// Where the alignment reaches two points beyond a girder's first cross line, the first two
// transverse lines take those points' names (the point two before, then the one before).
TEST_F(GirderEndsTest, TransverseLinesBeforeTheGirderTakeTheAlignmentPointNames) {
  areas().design_run_area.check_switch = false;
  for (int k = 1; k <= 4; ++k) al.girders.cross_line_point(1, k) = k + 2;  // G1 begins at point 3
  al.girders.point_name(1, 1) = "ABUT";
  al.girders.point_name(1, 2) = "END";
  load("TITLE\n", "answer ok\n");
  zoz_check_z_coordinates(errors, warnings);
  const EndLineArea& el = areas().end_line_area;
  EXPECT_EQ(el.slot_names[1].trimmed(), "ABUT");
  EXPECT_EQ(el.slot_names[2].trimmed(), "END");
}

TEST_F(GirderEndsTest, AutomaticTransverseLinesExtrapolateAtTheEndLength) {
  areas().design_run_area.check_switch = false;
  m.girder_end(1, 1) = m.girder_end(2, 1) = 0.5;  // girder 1 is the middle one of three
  load("TITLE\n[DRAW_LINE_END]\n自動 YES\nA1 G1 9 9 9\n[END]\n");
  zoz_read_draw_line_end(errors, warnings);
  const EndLineArea& el = areas().end_line_area;
  EXPECT_EQ(el.automatic, 1);
  // Girder 2 begins at x = 1: the girder end 0.5 before it and the abutment 0.2 further.
  EXPECT_NEAR(el.girder_x(2, 2), 0.5, 1e-12);  // (slot, girder)
  EXPECT_NEAR(el.girder_x(1, 2), 0.3, 1e-12);
  // Far end: points 6 and 7 exist beyond C4.
  EXPECT_EQ(el.girder_x(3, 2), 5);
  EXPECT_EQ(el.girder_x(4, 2), 6);
  EXPECT_EQ(el.slot_names[1].trimmed(), "A1");
  EXPECT_EQ(el.slot_names[2].trimmed(), "GE1");
  EXPECT_EQ(el.slot_names[3].trimmed(), "P6");
  EXPECT_NEAR(el.line_x(2, 1), 0.5, 1e-12);  // lines from the middle girder's end length
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kavo::section
