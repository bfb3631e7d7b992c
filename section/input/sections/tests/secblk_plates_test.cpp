// Web and flange plates (331, 332), plate limits and girder codes (304) and the plate
// completeness check with the input-check summary.
#include "secblk_fixture.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::SecblkTest;

class Plates : public SecblkTest {
 protected:
  // Three girders of three sections each (SEC1..SEC3).
  void sections(int ng = 3) {
    model(ng, 4);
    for (int g = 1; g <= ng; ++g) {
      m.section_count(g) = 3;
      for (int k = 1; k <= 3; ++k) m.section_names(g, k) = "SEC" + std::to_string(k);
    }
  }
};

TEST_F(Plates, WebRowsFillThicknessMaterialAndDecision) {
  sections();
  box(3);
  m.skip_web_positions = false;
  load("[SEC_WEB_T_MAT] 331\n"
       "G3 G1 SEC1 SEC2 I SM400A 10\n"
       "G1 G1 SEC3 SEC3 I SM400 9 決定 0\n"
       "G2 G2 SEC3 SEC3 I SM490 9 0\n"
       "G3 G3 SEC3 SEC1 両 SM490Y 12 12 IN 150\n"
       "G1 G1 SEC1 SEC1 右 SM400 9\n"
       "G1 G1 SEC1 SEC9 I ABC 9\n"
       "G1 G1 SEC1\n"
       "[END]\n");
  std::int32_t auto_mode = 0;
  bool skip = false;
  zoz_read_web_t_mat(auto_mode, skip, 1001, 1002, 1003, errors, warnings, 2);
  for (int g = 1; g <= 2; ++g)
    for (int k = 1; k <= 2; ++k) {
      EXPECT_DOUBLE_EQ(m.web_plate_thickness(g, k, 1, 1), 0.010);
      EXPECT_DOUBLE_EQ(m.web_plate_thickness(g, k, 1, 2), 0.010);
      EXPECT_EQ(m.web_material(g, k), "SM400A");
      EXPECT_EQ(utf(m.plate_decision_text(g, k, 3).trimmed()), "手動");
    }
  EXPECT_DOUBLE_EQ(m.web_plate_thickness(1, 3, 1, 2), 0.0);  // layout B keeps the 0 end thickness
  EXPECT_EQ(utf(m.plate_decision_text(1, 3, 3).trimmed()), "決定");
  EXPECT_DOUBLE_EQ(m.web_plate_thickness(2, 3, 1, 2), 0.009);  // layout A: 0 becomes the start value
  for (int w = 1; w <= 2; ++w) {
    EXPECT_DOUBLE_EQ(m.web_plate_thickness(3, 3, w, 1), 0.012);
    EXPECT_EQ(m.web_position_code(3, w), "IN");
    EXPECT_DOUBLE_EQ(m.web_position_distance(3, w), 150.0);
  }
  EXPECT_EQ(errors, 5);  // box rule 1; wrong grade, missing section and its row 3; short row 1
  EXPECT_THAT(listing(),
              ElementsAre(" ", "  箱桁ではない場合，I桁を入力してください",
                          "  箱桁である場合，331.[SEC_BOX_WEB_NAME]にて主桁の左右腹板名を入力してください", " ",
                          "  Unknown input it 331.[SEC_WEB_T_MAT]   WEB厚,材質 ", "    G1 G1 SEC1 SEC1 右 SM400 9",
                          " Error: 正しい材質名を入力して下さい． input it 331.[SEC_WEB_T_MAT]",
                          "    G1 G1 SEC1 SEC9 I ABC 9",
                          "331.[SEC_WEB_T_MAT]   WEB厚,材質:   断面名入力エラー:  　SEC9 は存在しない！", " ",
                          "  Unknown input it 331.[SEC_WEB_T_MAT]   WEB厚,材質 ", "    G1 G1 SEC1 SEC9 I ABC 9", " ",
                          "  Unknown input it 331.[SEC_WEB_T_MAT]   WEB厚,材質 ", "    G1 G1 SEC1"));
}

TEST_F(Plates, PositionColumnsAreNotStoredWhileWebPositionsAreSkipped) {
  sections(1);
  box(1);
  load("[SEC_WEB_T_MAT]\nG1 G1 SEC1 SEC1 両 SM400 12 12 OUT 30\n[END]\n");
  std::int32_t auto_mode = 0;
  bool skip = true;
  zoz_read_web_t_mat(auto_mode, skip, 1001, 1002, 1003, errors, warnings, 2);
  EXPECT_TRUE(m.web_position_code(1, 1).blank());
  EXPECT_DOUBLE_EQ(m.web_plate_thickness(1, 1, 2, 1), 0.012);
}

TEST_F(Plates, AnAutomaticRowEndsTheBlockWhenTheSectionsAreDividedAutomatically) {
  sections(1);
  load("[SEC_WEB_T_MAT]\n自動\nG1 G1 SEC1 SEC1 I SM400 10\n[END]\n"
       "[SEC_FLG_B_T_MAT]\n自動\nG1 G1 SEC1 SEC1 U SM400 400 20\n[END]\n");
  std::int32_t auto_mode = 1;
  bool skip = true;
  zoz_read_web_t_mat(auto_mode, skip, 1001, 1002, 1003, errors, warnings, 2);
  zoz_read_flange_b_t_mat(auto_mode, 1001, 1002, 1003, errors, warnings);
  EXPECT_DOUBLE_EQ(m.web_plate_thickness(1, 1, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(m.upper_flange_width(1, 1, 1), 0.0);
  auto_mode = 0;
  zoz_read_web_t_mat(auto_mode, skip, 1001, 1002, 1003, errors, warnings, 2);
  zoz_read_flange_b_t_mat(auto_mode, 1001, 1002, 1003, errors, warnings);
  EXPECT_DOUBLE_EQ(m.web_plate_thickness(1, 1, 1, 1), 0.010);
  EXPECT_DOUBLE_EQ(m.upper_flange_width(1, 1, 1), 0.4);
  EXPECT_EQ(errors, 0);
}

TEST_F(Plates, FlangeRowsInEveryLayout) {
  sections();
  load("[SEC_FLG_B_T_MAT] 332\n"
       "G1 G2 SEC1 SEC3 U SM490Y 400 22\n"                  // pair only
       "G1 G1 SEC1 SEC1 L SM400 300 10 320 12 板厚\n"        // four numbers and a text
       "G1 G1 SEC2 SEC2 l SM400 300 10 0 0\n"                // four numbers, ends 0
       "G1 G1 SEC3 SEC3 B SM400 310 11 固定 330 13\n"         // the file heading's layout
       "G2 G2 SEC1 SEC1 UL SM400 250 9 決定\n"               // first character decides
       "G3 G3 SEC1 SEC1 両 SM400\n"                          // six texts: zeros
       "G3 G1 SEC1 SEC1 U SM400 400 22\n"                    // reversed girders: ignored
       "[END]\n");
  std::int32_t auto_mode = 0;
  zoz_read_flange_b_t_mat(auto_mode, 1001, 1002, 1003, errors, warnings);
  EXPECT_DOUBLE_EQ(m.upper_flange_width(1, 2, 2), 0.4);
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(2, 3, 1), 0.022);
  EXPECT_EQ(m.upper_flange_material(2, 3), "SM490Y");
  EXPECT_EQ(utf(m.plate_decision_text(1, 1, 1).trimmed()), "手動");
  EXPECT_DOUBLE_EQ(m.lower_flange_width(1, 1, 2), 0.32);
  EXPECT_DOUBLE_EQ(m.lower_flange_thickness(1, 1, 2), 0.012);
  EXPECT_EQ(utf(m.plate_decision_text(1, 1, 2).trimmed()), "板厚");
  EXPECT_DOUBLE_EQ(m.lower_flange_width(1, 2, 2), 0.3);
  EXPECT_DOUBLE_EQ(m.lower_flange_thickness(1, 2, 2), 0.010);
  for (auto* t : {&m.lower_flange_width, &m.upper_flange_width}) EXPECT_DOUBLE_EQ((*t)(1, 3, 2), 0.33);
  EXPECT_EQ(utf(m.plate_decision_text(1, 3, 1).trimmed()), "固定");
  EXPECT_EQ(utf(m.plate_decision_text(1, 3, 2).trimmed()), "固定");
  EXPECT_DOUBLE_EQ(m.upper_flange_width(2, 1, 1), 0.25);
  EXPECT_DOUBLE_EQ(m.lower_flange_width(2, 1, 1), 0.0);
  EXPECT_EQ(m.lower_flange_material(3, 1), "SM400");
  EXPECT_EQ(utf(m.plate_decision_text(3, 1, 2).trimmed()), "手動");
  EXPECT_DOUBLE_EQ(m.upper_flange_width(3, 1, 1), 0.0);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());
}

TEST_F(Plates, GirderCodesAndGirdersWithoutStiffness) {
  model(5, 3);
  m.panel_count(5) = 0;  // a girder of a single point
  m.grid_section_constants.resize(5, 3, 2);
  m.grid_section_constants.fill(0.01);
  for (int k = 1; k <= 3; ++k) m.grid_section_constants(4, k, 1) = m.grid_section_constants(4, k, 2) = 1.0e-6;
  load("[SEC_LIMIT_VALUE] 304\nG2 設計しない\nG3 縦桁です\nG9 仮想主桁\nG1\nG1 G3 1 1 1 1 1 1 SM400\n[END]\n");
  zoz_read_limit_value_short();
  EXPECT_EQ(m.limit_value_mark(1), 0);
  EXPECT_EQ(m.limit_value_mark(2), 1);
  EXPECT_EQ(m.limit_value_mark(3), 3);
  EXPECT_EQ(m.limit_value_mark(4), 2);
  EXPECT_EQ(m.limit_value_mark(5), 2);
  EXPECT_TRUE(listing().empty());
}

TEST_F(Plates, LimitsFromDefaultsAndRowsAreAppliedToTheSections) {
  sections();
  m.limit_value_mark(2) = 1;
  rc.max_flg_width_mm = 1000;
  rc.min_flg_width_mm = 520;
  rc.max_web_thickness_mm = 28;
  rc.min_web_thickness_mm = 9;
  rc.min_flg_thickness_mm = 9;
  rc.least_grade = "SM400";
  load("[SEC_WEB_T_MAT]\nG1 G1 SEC1 SEC3 I SM570 20 20\n[END]\n"
       "[SEC_FLG_B_T_MAT]\nG1 G1 SEC1 SEC1 U SS400 450 0.5 固定\nG1 G1 SEC1 SEC3 L SM570 400 30\n[END]\n"
       "[SEC_LIMIT_VALUE]\n"
       "G2 設計しない\n"
       "G1 G3 800 0 25 300 0 10 SM490\n"
       "G1 G1 800 0 25 300 0 10\n"
       "G9 G1 800 0 25 300 0 10 SM490\n"
       "[END]\n");
  std::int32_t auto_mode = 0;
  bool skip = true;
  zoz_read_web_t_mat(auto_mode, skip, 1001, 1002, 1003, errors, warnings, 2);
  zoz_read_flange_b_t_mat(auto_mode, 1001, 1002, 1003, errors, warnings);
  ASSERT_EQ(errors, 0);
  m.skip_web_positions = true;
  zoz_read_limit_value(errors, warnings);
  EXPECT_DOUBLE_EQ(m.upper_flange_width_limit(1, 1), 800.0);
  EXPECT_DOUBLE_EQ(m.lower_flange_width_limit(1, 1), 1000.0);  // 0 keeps the default
  EXPECT_DOUBLE_EQ(m.web_thickness_limit(1, 1), 25.0);
  EXPECT_DOUBLE_EQ(m.upper_flange_width_limit(1, 2), 300.0);
  EXPECT_DOUBLE_EQ(m.lower_flange_width_limit(1, 2), 0.0);  // 0 imposes no smallest width
  EXPECT_EQ(m.lowest_material(1), "SM490");
  EXPECT_DOUBLE_EQ(m.web_thickness_limit(2, 1), 0.0);  // not designed: untouched
  // Section 1: the upper flange is fixed; its thickness below 1 mm still becomes 9 mm.
  EXPECT_DOUBLE_EQ(m.upper_flange_width(1, 1, 1), 0.45);
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(1, 1, 1), 0.009);
  EXPECT_EQ(m.upper_flange_material(1, 1), "SS400");
  EXPECT_DOUBLE_EQ(m.lower_flange_thickness(1, 1, 2), 0.009);
  EXPECT_DOUBLE_EQ(m.lower_flange_width(1, 1, 1), 0.4);  // smallest lower width 0
  EXPECT_EQ(m.lower_flange_material(1, 1), "SM490");
  EXPECT_DOUBLE_EQ(m.web_plate_thickness(1, 2, 1, 1), 0.010);
  EXPECT_DOUBLE_EQ(m.web_plate_thickness(1, 2, 2, 2), 0.010);
  EXPECT_EQ(m.web_material(1, 2), "SM490");
  // Section 2 had no upper flange: width from the limit, grade from the lowest material.
  EXPECT_DOUBLE_EQ(m.upper_flange_width(1, 2, 1), 0.3);
  EXPECT_EQ(m.upper_flange_material(1, 2), "SM490");
  // Girder 3 had no plates at all.
  EXPECT_DOUBLE_EQ(m.lower_flange_width(3, 1, 1), 0.21);
  EXPECT_EQ(errors, 3);
  const std::string title =
      " Unknown input in 304.[SEC_LIMIT_VALUE]   板幅，板厚，材質の制限値，仮想主桁・縦桁・自動設計を行わない桁　の指定";
  EXPECT_THAT(listing(),
              ElementsAre(" ", title, "    G1 G1 800 0 25 300 0 10",
                          "304.[SEC_LIMIT_VALUE]   板幅，板厚，材質の制限値 主桁名入力エラー:  　G9 は存在しない！", " ", title,
                          "    G9 G1 800 0 25 300 0 10 SM490"));
}

TEST_F(Plates, ABlankLeastGradeMeansNoneAndAnEmptyMaterialBecomesSm400) {
  sections(1);
  rc.least_grade = "";
  load("[SEC_WEB_T_MAT]\nG1 G1 SEC1 SEC3 I SM570 20 20\n[END]\n");
  std::int32_t auto_mode = 0;
  bool skip = true;
  zoz_read_web_t_mat(auto_mode, skip, 1001, 1002, 1003, errors, warnings, 2);
  errors = 2;  // from the plate blocks: kept for the summary
  zoz_read_limit_value(errors, warnings);
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(m.lowest_material(1), "0");
  EXPECT_EQ(m.web_material(1, 1), "SM570");
  EXPECT_EQ(m.upper_flange_material(1, 1), "SM400");
}

class Summary : public Plates {
 protected:
  void complete(int g, int k, bool box_webs = false) {
    m.web_material(g, k) = m.upper_flange_material(g, k) = m.lower_flange_material(g, k) = "SM400";
    for (int e = 1; e <= 2; ++e) {
      m.web_plate_thickness(g, k, 1, e) = 0.0001;
      if (box_webs) m.web_plate_thickness(g, k, 2, e) = 0.01;
      m.upper_flange_thickness(g, k, e) = m.lower_flange_thickness(g, k, e) = 0.02;
      m.upper_flange_width(g, k, e) = m.lower_flange_width(g, k, e) = 0.01;
    }
  }
};

TEST_F(Summary, CompleteSectionsPassWithOneBlankLine) {
  sections(2);
  box(2);
  for (int k = 1; k <= 3; ++k) {
    complete(1, k);
    complete(2, k, true);
    m.upper_flange_width(2, k, 1) = m.lower_flange_width(2, k, 2) = 0.0;  // widths optional on a box girder
  }
  load("TITLE\n");
  EXPECT_EQ(zoz_check_summary(errors, warnings), ReadOutcome::go_on);
  EXPECT_EQ(errors, 0);
  EXPECT_THAT(listing(), ElementsAre(" "));
  EXPECT_TRUE(runtime().viewer_calls.empty());
}

TEST_F(Summary, FindingsAreListedAndStopTheRun) {
  sections(3);
  box(2);
  m.limit_value_mark(3) = 2;  // virtual main girder: skipped
  for (int k = 1; k <= 3; ++k) {
    complete(1, k);
    complete(2, k, true);
  }
  m.web_material(1, 2) = "ABC";
  m.lower_flange_material(1, 3) = "";
  m.web_plate_thickness(1, 1, 1, 2) = 0.00005;
  m.upper_flange_width(1, 3, 1) = 0.009;
  m.web_plate_thickness(2, 1, 2, 1) = 0.0;
  m.lower_flange_thickness(2, 2, 2) = 0.0;
  load("TITLE\n", "answer ok\n");
  const ReadOutcome out = zoz_check_summary(errors, warnings);
  EXPECT_EQ(out, ReadOutcome::stop_input_errors);
  EXPECT_EQ(exit_status(out), 1);
  EXPECT_EQ(errors, 6);
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  EXPECT_FALSE(runtime().viewer_calls[0].listing_open);
  const std::string g1 = "             主桁 =G1                    断面     =";
  const std::string g2 = "             主桁 =G2                    断面     =";
  EXPECT_THAT(listing(),
              ElementsAre("    ERROR: 302.断面設計条件\t304.幅厚材質の制限値 か 331.  [SEC_WEB_T_MAT] にウェブの材質を入力してください．",
                          g1 + "SEC2",
                          "    ERROR: 302.断面設計条件\t304.幅厚材質の制限値 か 332.  [SEC_FLG_B_T_MAT] に下フランジの材質を入力してください．",
                          g1 + "SEC3", " ", "    ERROR: 302 or 304 or 331 にウェブの板厚を入力してください．", g1 + "SEC1",
                          "    ERROR: 302 or 304 or 332 に上フランジの幅を入力してください．", g1 + "SEC3",
                          "    ERROR: 302 or 304 or 331 にウェブの板厚を入力してください．", g2 + "SEC1",
                          "    ERROR: 302 or 332 に下フランジの板厚(幅任意OK)を入力してください．", g2 + "SEC2", "  ",
                          "  ERROR   =            6", "  WARNING =            0", "  ",
                          " N38:メモ帳(NOTEPAD.EXE)を終了してください！", " 終了しないと継続できません！"));
}

TEST_F(Summary, AnEarlierErrorEndsTheRunWithoutAFinding) {
  sections(1);
  for (int k = 1; k <= 3; ++k) complete(1, k);
  load("TITLE\n", "answer ok\n");
  errors = 1;
  EXPECT_EQ(zoz_check_summary(errors, warnings), ReadOutcome::stop_input_errors);
  EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace kavo::section
