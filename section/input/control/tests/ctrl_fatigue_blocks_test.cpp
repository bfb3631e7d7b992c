// Fatigue input: position words, the user-position pre-pass, blocks 352-354 and the class
// block 351 over the default classes.
#include <string>
#include <vector>

#include "kavo/section/input/ctrl_fatigue_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using testing::InputTest;

class CtrlFatigueTest : public InputTest {
 protected:
  // Runs the fatigue input as the driver does: pre-pass with the switch on, tables, reader.
  std::int32_t run(const std::string& zoz, int fatigue_switch, int girders = 3, int cross = 3) {
    grid(girders, cross);
    load("TITLE\n" + zoz);
    DesignCountsArea& k = areas().design_counts_area;
    k.fatigue_check_count = fatigue_switch;
    k.fatigue_user_class_count = 0;
    auto& h = areas().main_girder_model_area.girder_height;
    h.resize(girders, cross);
    h.fill(2.0);
    if (girders >= 2) h(2, 1) = 2.4;
    if (fatigue_switch > 0) zoz_read_class_blocks();
    fatigue_create_tables();
    std::int32_t errors = 0;
    zoz_read_fatigue_blocks(errors, 0);
    return errors;
  }
  FatigueInputArea& f() { return areas().fatigue_input_area; }
  DesignCountsArea& k() { return areas().design_counts_area; }
};

TEST_F(CtrlFatigueTest, PositionWordsByWordingCodeOrUserName) {
  grid(1, 1);
  load("TITLE\n");
  std::int32_t cap = 1;
  fatigue_register_user_position("USER_PIPE", cap);
  fatigue_register_user_position("USER_", cap);
  struct Case {
    const char* word;
    std::int32_t number;
  };
  const std::vector<Case> cases{{"仮設用吊金具", 1},       {"仮設用吊金具の備考", 1}, {"1119", 1},
                                {"  121", 3},             {"横桁LFLGと主桁WEB", 13}, {"横桁LFLGと主桁", 17},
                                {"ソールプレート", 17},
                                {"201", 19},              {"11", 0},               {"USER_PIPE", -1},
                                {"USER_", -2},            {"user_PIPE", 0},        {"USER_OTHER", 0},
                                {"上フランジ(横桁)", 8}};
  for (const auto& c : cases) {
    std::string w = sj(c.word);
    EXPECT_EQ(fatigue_position_number(w), c.number) << c.word;
  }
  std::string w = "  121";
  fatigue_position_number(w);
  EXPECT_EQ(w, "121");  // left-adjusted in place
}

TEST_F(CtrlFatigueTest, PrePassCollectsDistinctUserNamesAndGrowsBy100) {
  std::string rows;
  for (int i = 1; i <= 102; ++i) rows += "G1 G1 C1 C1 左 USER_P" + std::to_string(i) + " E 10\n";
  rows += "G1 G1 C1 C1 左 USER_P1 E 10\nG1 G1 C1 C1 左 user_Q E 10\nshort row\n";
  grid(1, 1);
  load("TITLE\n[SEC_CLASS_FATIGUE] 351.\n" + rows + "[END]\n");
  zoz_read_class_blocks();
  EXPECT_EQ(k().fatigue_user_class_count, 102);
  EXPECT_EQ(f().user_position_names.size(), 201u);
  EXPECT_EQ(f().user_position_names[0], "P1");
  EXPECT_EQ(f().user_position_names[101], "P102");
  EXPECT_TRUE(listing().empty());
  // Names agreeing in their first 20 characters are one position.
  load("TITLE\n[SEC_CLASS_FATIGUE] 351.\nG1 G1 C1 C1 左 USER_ABCDEFGHIJKLMNOPQRST1 E\n"
       "G1 G1 C1 C1 左 USER_ABCDEFGHIJKLMNOPQRST2 E\n[END]\n");
  k().fatigue_user_class_count = 0;
  zoz_read_class_blocks();
  EXPECT_EQ(k().fatigue_user_class_count, 1);
}

TEST_F(CtrlFatigueTest, SwayBlockConvertsFractionsAndCrossBeamHeights) {
  const std::int32_t errors = run("[SEC_Z_SWAY] 352.\n"
                                  "G1 G1 C1 C1 左 0.5 0.5\n"
                                  "G1 G1 C2 C2 右 -800 300\n"
                                  "G3 G2 C1 C1 I桁右 0.5 1.0\n"
                                  "G1 G1 C3 C3 L -300 -250\n"
                                  "[END]\n",
                                  0);
  EXPECT_EQ(errors, 0);
  const auto& s = f().SwayFlangeGap;
  EXPECT_DOUBLE_EQ(s(1, 1, 1, 1), 1000.0);
  EXPECT_DOUBLE_EQ(s(1, 1, 2, 1), fatigue_not_given);  // left web only
  EXPECT_DOUBLE_EQ(s(1, 2, 2, 1), 900.0);
  EXPECT_DOUBLE_EQ(s(1, 2, 2, 2), 300.0);
  EXPECT_DOUBLE_EQ(s(1, 2, 1, 1), fatigue_not_given);
  EXPECT_DOUBLE_EQ(s(2, 1, 1, 1), 1200.0);  // each girder converts with its own height
  EXPECT_DOUBLE_EQ(s(3, 1, 2, 1), 1000.0);
  EXPECT_DOUBLE_EQ(s(3, 1, 1, 2), 1.0);  // 1.0 is a length, not a fraction
  EXPECT_DOUBLE_EQ(s(1, 3, 1, 1), -300.0);
  EXPECT_DOUBLE_EQ(s(1, 3, 1, 2), -250.0);
}

TEST_F(CtrlFatigueTest, SwitchOffReadsOnly352) {
  const std::int32_t errors =
      run("[SEC_Z_LATERAL_FATIGUE] 353.\nG9 G1 C1 C1 左 C 100 9\n[END]\n[SEC_CLASS_FATIGUE] 351.\nbad\n[END]\n", 0);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());
  EXPECT_FALSE(f().PanelPointClass.allocated());
  EXPECT_DOUBLE_EQ(f().SwayFlangeGap(1, 1, 1, 1), fatigue_not_given);
}

TEST_F(CtrlFatigueTest, LateralGussetsFillTwoSlots) {
  const std::int32_t errors = run("[SEC_Z_LATERAL] 353.\n"
                                  "G1 G1 C1 C1 両 C 100 9 200 10\n"
                                  "G1 G1 C1 C1 左 500 110 11\n"
                                  "G1 G1 C1 C1 左 600 120 12 -1 0\n"
                                  "G2 G2 C1 C1 左 X 100 9\n"
                                  "[END]\n",
                                  1);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(f().LateralGussetCount(1, 1), 2);
  EXPECT_DOUBLE_EQ(f().LateralSwayLength(1, 1, 1, 1), 1.0E200);
  EXPECT_DOUBLE_EQ(f().LateralGussetGap(1, 1, 2, 2, 1), 100.0);  // both sides, gusset 1
  EXPECT_DOUBLE_EQ(f().LateralGussetGap(1, 1, 2, 1, 1), 200.0);
  EXPECT_DOUBLE_EQ(f().LateralGussetGap(1, 1, 1, 2, 2), 120.0);  // third row overwrote gusset 2
  EXPECT_DOUBLE_EQ(f().LateralGussetGap(1, 1, 1, 1, 2), fatigue_not_given);  // -1: none
  EXPECT_DOUBLE_EQ(f().LateralGussetThickness(1, 1, 1, 2, 2), 12.0);
  EXPECT_DOUBLE_EQ(f().LateralSwayLength(1, 1, 1, 2), 600.0);
  const auto l = listing();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], " ");
  EXPECT_EQ(l[1], " Unknown input in 353.[SEC_Z_LATERAL_FATIGUE] 横構配置寸法(疲労)");
  EXPECT_EQ(l[2], "    G2 G2 C1 C1 左 X 100 9");
}

TEST_F(CtrlFatigueTest, UnknownNamesAreReportedTwice) {
  const std::int32_t errors = run("[SEC_Z_HANGING_FATIGUE] 354.\nG1 G7 C1 C1 左 50 60\nG1 G1 C1 C1 左 0 60\n[END]\n", 1);
  EXPECT_EQ(errors, 2);
  const auto l = listing();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "354.[SEC_Z_HANGING_FATIGUE]吊金具配置寸法(疲労) 主桁名入力エラー:  　G7 は存在しない！");
  EXPECT_EQ(l[2], " Unknown input in 354.[SEC_Z_HANGING_FATIGUE] 吊金具配置寸法(疲労)");
  EXPECT_DOUBLE_EQ(f().HangerGap(1, 1, 1, 1), fatigue_not_given);  // 0: none
  EXPECT_DOUBLE_EQ(f().HangerGap(1, 1, 1, 2), 60.0);
}

TEST_F(CtrlFatigueTest, DefaultClassesDependOnTheGirderKind) {
  grid(2, 2);
  auto& code = areas().main_girder_model_area.girder_section_code;
  code.resize(2);
  code(1) = 2;  // G1 a box girder
  code(2) = 0;
  load("TITLE\n");
  k().fatigue_check_count = 1;
  zoz_read_class_blocks();
  fatigue_create_tables();
  std::int32_t errors = 0;
  zoz_read_fatigue_blocks(errors, 0);
  EXPECT_EQ(f().PanelPointClass(1, 1, 1, 12), "0");
  EXPECT_EQ(f().PanelPointClass(1, 1, 2, 18), "H(40)");
  EXPECT_EQ(f().PanelPointClass(2, 1, 1, 12), "G(50)");
  EXPECT_EQ(f().PanelPointClass(2, 2, 2, 18), "0");
  EXPECT_EQ(f().PanelPointFinishClass(2, 1, 1, 19, 4), "D(100)");
  EXPECT_EQ(f().PanelPointFinishClass(1, 1, 1, 1, 2), "E(80)");
  EXPECT_EQ(f().CrossBeamClass(1, 2, 1, 7), "G(50)");
  EXPECT_EQ(f().CrossBeamFinishClass(1, 2, 1, 7, 2), "E(80)");
  EXPECT_EQ(f().CrossBeamFinishClass(1, 2, 1, 7, 3), "0");
  EXPECT_EQ(f().PanelPointClass(1, 1, 1, 1).str(), std::string("G(50)") + std::string(15, ' '));
}

TEST_F(CtrlFatigueTest, ClassRowsForPanelPointsCrossBeamsAndUserPositions) {
  const std::int32_t errors = run("[SEC_CLASS_FATIGUE] 351.\n"
                                  "G1 G3 C2 C2 両 上フランジと主桁腹板 F\n"
                                  "C1 C1 G1 G2 右 121 E\n"
                                  "G2 G2 C1 C1 I桁 222 なし\n"
                                  "G1 G1 C1 C1 左 USER_PIPE E 350 D\n"
                                  "G2 G2 C2 C2 左 USER_PIPE E 300 F E D F\n"
                                  "G1 G1 C3 C3 左 USER_PIPE E\n"
                                  "G1 G1 C1 C1 左 999 E\n"
                                  "X1 X2 G1 G1 左 121 E\n"
                                  "[END]\n",
                                  1);
  EXPECT_EQ(k().fatigue_class_count, 20);
  for (int g = 1; g <= 3; ++g)
    for (int s = 1; s <= 2; ++s) EXPECT_EQ(f().PanelPointClass(g, 2, s, 3), "F");
  EXPECT_EQ(f().PanelPointClass(1, 1, 1, 3), "D(100)");
  EXPECT_EQ(f().CrossBeamClass(1, 1, 2, 3), "E");
  EXPECT_EQ(f().CrossBeamClass(2, 1, 2, 3), "E");
  EXPECT_EQ(f().CrossBeamClass(1, 1, 1, 3), "D(100)");
  EXPECT_EQ(f().PanelPointClass(2, 1, 1, 14), "0");       // なし: not checked
  EXPECT_EQ(f().PanelPointClass(2, 1, 2, 14), "E(80)");   // "I桁" is the left web only here
  EXPECT_EQ(f().PanelPointClass(1, 1, 1, 20), "E");
  EXPECT_DOUBLE_EQ(f().PanelPointUserDistance(1, 1, 1, 1), 350.0);
  EXPECT_EQ(f().PanelPointFinishClass(1, 1, 1, 20, 1), "D");
  EXPECT_EQ(f().PanelPointFinishClass(1, 1, 1, 20, 2), "0");
  // Four finish classes: every one is kept, the fourth too.
  EXPECT_EQ(f().PanelPointFinishClass(2, 2, 1, 20, 1), "F");
  EXPECT_EQ(f().PanelPointFinishClass(2, 2, 1, 20, 3), "D");
  EXPECT_EQ(f().PanelPointFinishClass(2, 2, 1, 20, 4), "F");
  EXPECT_DOUBLE_EQ(f().PanelPointUserDistance(2, 2, 1, 1), 300.0);
  EXPECT_DOUBLE_EQ(f().PanelPointUserDistance(1, 3, 1, 1), fatigue_not_given);  // no distance: refused
  EXPECT_EQ(errors, 3 + 2);  // three unknown rows, two missing names of the last row
  const auto l = listing();
  ASSERT_EQ(l.size(), 11u);
  EXPECT_EQ(l[1], " Unknown input in 351.[SEC_CLASS_FATIGUE] 疲労等級の入力");
  EXPECT_EQ(l[2], "    G1 G1 C3 C3 左 USER_PIPE E");
  EXPECT_EQ(l[5], "    G1 G1 C1 C1 左 999 E");
  EXPECT_EQ(l[6], "351.[SEC_CLASS_FATIGUE] 疲労等級の入力 横桁名入力エラー:  　X1 は存在しない！");
}

}  // namespace
}  // namespace kavo::section
