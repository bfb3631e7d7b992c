// Run control and option blocks: value checks, [SEC_CONTROL] 301 with its mode words,
// [SEC_OPTION_SECTION] 302, [SEC_OPTION_BOX] 308, the input summary, the analysis scale,
// [MBD_CONTROL], [SEC_OPTION_SPLICE] 303 and the splice / section point bounds.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/input/ctrl_control_blocks.hpp"
#include "kavo/section/input/ctrl_input_checks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using testing::InputTest;

class CtrlChecksTest : public InputTest {};

TEST_F(CtrlChecksTest, YesNoWordsAndTheWarningForAnythingElse) {
  load("TITLE\n");
  struct Case {
    const char* value;
    std::int32_t result;
    int warnings;
  };
  const std::vector<Case> cases{{"yes", -1, 0}, {"Y", -1, 0},  {"Ya", -1, 0}, {"no", 0, 0},
                                {"NO", 0, 0},   {"n", 0, 0},   {"設置しない", 0, 0},
                                {"設置する", 7, 1}, {"1", 7, 1}, {"", 7, 1}};
  for (const auto& c : cases) {
    std::int32_t warnings = 0, result = 7;
    zoz_check_yes_no(sj(c.value), sj("KEY x ") + sj(c.value) + "   ", 1003, warnings, result, "301.[SEC_control]  ");
    EXPECT_EQ(result, c.result) << c.value;
    EXPECT_EQ(warnings, c.warnings) << c.value;
  }
  const auto l = listing();
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[0], " Warning: YES or NO (or 他適切な入力) を入力して下さい． input it 301.[SEC_control]");
  EXPECT_EQ(l[1], "    KEY x 設置する");
}

TEST_F(CtrlChecksTest, GradeNamesAcceptCapitalOrSmallFormsWithSuffixes) {
  load("TITLE\n");
  struct Case {
    const char* value;
    std::int32_t result;
  };
  const std::vector<Case> cases{{"0", 0},        {"0SS400", 0},   {"00", 0},      {"SM490", 0},   {"SM490Y", 0},
                                {"SM490YB", 0},  {"SM400A", 0},   {"sma570w", 0}, {"SM570Q", 0},  {"SM 490", -1},
                                {"sM490", -1},   {"SS490", -1},   {"Sm490", -1}};
  std::int32_t errors = 0;
  for (const auto& c : cases) {
    std::int32_t result = 5;
    zoz_check_steel_grade(c.value, std::string("MIN_MATERIAL x ") + c.value, 1003, errors, result, "302.[X]");
    EXPECT_EQ(result, c.result) << c.value;
  }
  EXPECT_EQ(errors, 4);
  const auto l = listing();
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[0], " Error: 正しい材質名を入力して下さい． input it 302.[X]");
  EXPECT_EQ(l[1], "    MIN_MATERIAL x SM 490");
}

TEST_F(CtrlChecksTest, BoltNamesNeedTheExactNineCharacters) {
  load("TITLE\n");
  std::int32_t errors = 0;
  for (const char* ok : {"M22(S10T)", "M22(F8T)", "M24(F10T)", "M20(F8T)  "}) {
    std::int32_t result = 5;
    zoz_check_bolt_name(ok, "row", 1003, errors, result, "640.[STRINGER_COMMON]");
    EXPECT_EQ(result, 0) << ok;
  }
  for (const char* bad : {"M22(F8T)X", "m22(s10t)", "M27(S10T)", ""}) {
    std::int32_t result = 5;
    zoz_check_bolt_name(bad, "row", 1003, errors, result, "640.[STRINGER_COMMON]");
    EXPECT_EQ(result, -1) << bad;
  }
  EXPECT_EQ(errors, 4);
  EXPECT_EQ(listing()[0], " Error: 正しいボルト名を入力して下さい． input it 640.[STRINGER_COMMON]");
}

// ---- 301, 302, 308 -------------------------------------------------------------------------

class CtrlControlTest : public InputTest {
 protected:
  struct Counts {
    std::int32_t lateral = 1, cross_lines = -5, lines = -5, girders = -5, cross_beams = -5, v_stiff = 0,
                 stiffness = 0;
  };
  ReadOutcome run(Counts& c) {
    return zoz_read_control_blocks(c.lateral, c.cross_lines, c.lines, c.girders, c.cross_beams, c.v_stiff,
                                   c.stiffness);
  }
  RunControlArea& rc() { return areas().run_control_area; }
  bool transcript_has(std::string_view text) {
    for (const auto& l : transcript())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(CtrlControlTest, AbsentBlocksLeaveEveryDefaultAndNoListing) {
  load("TITLE\n");
  Counts c;
  EXPECT_EQ(run(c), ReadOutcome::go_on);
  const RunControlArea& r = rc();
  EXPECT_EQ(r.specifications, "H14");
  EXPECT_EQ(r.reset_results, 1);
  EXPECT_EQ(r.automatic_section, -1);
  EXPECT_EQ(r.automatic_v_stiff, 1);
  EXPECT_EQ(r.h_stiff_lap_minimum, 3);
  EXPECT_EQ(r.automatic_cross_rib, 2);
  EXPECT_EQ(r.l_rib_count_used[0], 5);
  EXPECT_EQ(r.automatic_fixed_distance, 1);
  EXPECT_DOUBLE_EQ(r.fixed_distance_upper_m, 10.0);
  EXPECT_EQ(r.type_force_for_curved_girder, sj("死荷重"));
  EXPECT_EQ(r.year_fatigue, 100);
  EXPECT_EQ(r.rn_fatigue, double(0.03f));
  EXPECT_EQ(r.cross_end_web_t_type, sj("横桁腹板"));
  EXPECT_EQ(r.girder_type, 1);
  EXPECT_EQ(r.compression_u_flg, sj("全強"));
  EXPECT_EQ(r.m_change_type.str(), sj("FLG厚 "));
  EXPECT_EQ(r.least_grade, "SM490Y");
  EXPECT_EQ(r.max_flange_thickness_mm, 100);
  EXPECT_EQ(r.min_flg_width_mm, 520);
  EXPECT_DOUBLE_EQ(r.h_stiff_positions[3][2], 0.36);
  EXPECT_EQ(r.no_consider_ixy, sj("自動"));
  EXPECT_EQ(r.box_min_c_rib[3], 10);
  EXPECT_DOUBLE_EQ(r.box_rib_scallop_r, 25);
  EXPECT_EQ(r.dis_center_type.str(), "IN    ");
  EXPECT_EQ(r.box_step_line_rule, sj("直角優先"));
  EXPECT_EQ(c.v_stiff, 8);
  EXPECT_EQ(c.stiffness, 3);
  EXPECT_EQ(c.lateral, 1);
  EXPECT_EQ(c.girders, -5);  // mode 0: the counts are not this reader's
  EXPECT_TRUE(listing().empty());
  EXPECT_TRUE(runtime().viewer_calls.empty());
  // The splice options got their defaults too.
  EXPECT_EQ(areas().splice_condition_area.initial_bolt_name, "M22(S10T)");
  EXPECT_DOUBLE_EQ(areas().material_list_area.bolt_length_rounding_addend, 1.0000001 - 0.001);
}

TEST_F(CtrlControlTest, ModeWordsOfTheAnalysisKey) {
  struct Case {
    const char* value;
    std::int32_t mode;
    double factor;
  };
  const std::vector<Case> cases{
      {"YES", 0, 1.0},       {"YES_歩道橋", 0, 1.15}, {"NO", 1, 1.0},        {"UCxx", 1, 1.0},
      {"単独", 2, 1.0},      {"RE-VIZA", 1, 1.0},     {"断面1のみ", -11, 1.0}, {"断面1_2のみ", -12, 1.0},
      {"断面継手のみ", -13, 1.0}, {"ブラケット", -20, 1.0}, {"縦桁", -21, 1.0},     {"床組", -22, 1.0},
      {"図面照合", -31, 1.0}};
  for (const auto& k : cases) {
    load(std::string("TITLE\n[SEC_CONTROL] 301.\nKAVO_analysis_used 解析 ") + k.value + "\n[END]\n");
    rc().analysis_mode = 7;
    Counts c;
    run(c);
    EXPECT_EQ(rc().analysis_mode, k.mode) << k.value;
    EXPECT_DOUBLE_EQ(areas().run_state_area.design_force_increase_factor, k.factor) << k.value;
  }
  for (const char* other : {"XYZ", "断面1のみ_追加"}) {
    load(std::string("TITLE\n[SEC_CONTROL] 301.\nKAVO_analysis_used x ") + other + "\n[END]\n");
    rc().analysis_mode = 7;
    Counts c;
    run(c);
    // Any other word: the own analysis; the section-only words compare their first bytes.
    EXPECT_EQ(rc().analysis_mode, std::string(other) == "XYZ" ? 0 : -11) << other;
  }
}

TEST_F(CtrlControlTest, FootbridgeFactorDoesNotLeakIntoTheNextRun) {
  load("TITLE\n[SEC_CONTROL] 301.\nKAVO_analysis_used x YES_歩道橋\n[END]\n");
  Counts c;
  run(c);
  EXPECT_DOUBLE_EQ(areas().run_state_area.design_force_increase_factor, 1.15);
  EXPECT_EQ(areas().run_state_area.design_force_increase_switch, 1);
  // A later run of a data file without the key starts from 1.0 again.
  load("TITLE\n[SEC_CONTROL] 301.\nAUTOMATIC_SECTION x NO\n[END]\n");
  run(c);
  EXPECT_DOUBLE_EQ(areas().run_state_area.design_force_increase_factor, 1.0);
  EXPECT_EQ(areas().run_state_area.design_force_increase_switch, 0);
  EXPECT_EQ(rc().analysis_mode, 0);  // the mode the shell set stays when the key is absent
}

TEST_F(CtrlControlTest, KeysOf301WithTheirValueRules) {
  load("TITLE\n"
       "[SEC_CONTROL] 301.\n"
       "SPECIFICATIONS 示方書 H24\n"
       "reset_results x 自動\n"
       "DONOT_DESIGN_LATERAL x 設置しない\n"
       "AUTOMATIC_H_STIFF x NO-ALL 4\n"
       "AUTOMATIC_V_STIFF x NO_3\n"
       "GROUP_H_STIFF x YES 2 100 10 120 12\n"
       "group_v_stiff x NO\n"
       "automatic_cross_rib x 寸法 3 4\n"
       "AUTOMATIC_LONGITUDINAL_RIB x 配置自動 2 3 100 200 300 400 500\n"
       "AUTOMATIC_FIXED_DISTANCE x 12.5\n"
       "AUTOMATIC_RADIUS x -3\n"
       "MAX_H_STIFF_NUMBER x 1段 OR 2段\n"
       "area_code x 北海道35\n"
       "YEAR_FATIGUE x 50\n"
       "RN_FATIGUE x 0.05\n"
       "CROSS_END_WEB_T_TYPE x VS優先\n"
       "CROSS_STIFFNEE_MODIFY_0_1_3 x １次\n"
       "GIRDER_TYPE x 合成\n"
       "KAVO_analysis_used x 縦桁\n"
       "BRACKET_OUTPUT_IS_IN_CROSS x YES\n"
       "UNKNOWN_KEY x y\n"
       "[END]\n"
       "[SEC_V_STIFF] 313.\n"
       "  G1 G4 A1 A2 I桁 130 10 3 等間隔\n"
       "  G1 G4 A2 A3 I桁 130 10 12 1 2 3 4 5 6 7 8 9 10 11 12\n"
       "[END]\n");
  Counts c;
  EXPECT_EQ(run(c), ReadOutcome::go_on);
  const RunControlArea& r = rc();
  EXPECT_EQ(r.specifications, "H24");
  EXPECT_EQ(r.reset_results, 2);
  EXPECT_EQ(r.reset_results_read, 2);
  EXPECT_EQ(r.donot_design_lateral, 0);
  EXPECT_EQ(c.lateral, -1);
  EXPECT_EQ(r.automatic_h_stiff, 0);
  EXPECT_EQ(r.automatic_h_stiff_all_sections, 0);
  EXPECT_EQ(r.h_stiff_lap_minimum, 4);
  EXPECT_EQ(r.automatic_v_stiff, -3);
  EXPECT_EQ(r.group_h_stiff, 0);       // NO-ALL clears the grouping
  EXPECT_EQ(r.group_h_stiff_read, -1);  // the copy keeps what was read
  EXPECT_EQ(r.h_stiff_group_count, 2);
  EXPECT_EQ(r.h_stiff_group_sizes_given, -1);
  EXPECT_DOUBLE_EQ(r.h_stiff_group_width[1], 120);
  EXPECT_DOUBLE_EQ(r.h_stiff_group_thickness[1], 12);
  EXPECT_EQ(r.group_v_stiff, -1);  // "group_v..." in small letters is not recognised
  EXPECT_EQ(r.automatic_cross_rib, 1);
  EXPECT_EQ(r.cross_rib_values[1], 4);
  EXPECT_EQ(r.l_rib_dimensions_automatic, 0);
  EXPECT_EQ(r.l_rib_placement_automatic, -1);
  EXPECT_EQ(r.l_rib_count_used[1], 3);
  EXPECT_DOUBLE_EQ(r.l_rib_tension_positions[1], 200);
  EXPECT_DOUBLE_EQ(r.l_rib_compression_positions[0], 300);
  EXPECT_DOUBLE_EQ(r.l_rib_compression_positions[2], 500);
  EXPECT_EQ(r.automatic_fixed_distance, 3);
  EXPECT_DOUBLE_EQ(r.fixed_distance_lower_m, 12.5);
  EXPECT_EQ(r.automatic_radius, 2);
  EXPECT_DOUBLE_EQ(r.radius_m, -3);
  EXPECT_EQ(r.max_h_stiff_number, 12);
  EXPECT_EQ(r.area_code, 4);
  EXPECT_EQ(r.year_fatigue, 50);
  EXPECT_DOUBLE_EQ(r.rn_fatigue, 0.05);
  EXPECT_EQ(r.cross_end_web_t_type.str(), sj("VS優先  "));
  EXPECT_EQ(c.stiffness, 1);
  EXPECT_EQ(r.girder_type, 3);
  EXPECT_EQ(r.analysis_mode, -21);
  EXPECT_EQ(r.bracket_output_is_in_cross, 0);  // stringers only: no brackets with the cross beams
  EXPECT_EQ(c.v_stiff, 15);
  EXPECT_TRUE(listing().empty());  // an unknown key is passed over in silence
}

// The stiffener tables get the largest count of the 313 rows (at least 5) plus 3 slots per
// panel. The count is the row's eighth field: a cross-line name that is a number is no count.
TEST_F(CtrlControlTest, StiffenerSlotsComeFromTheCountsOfThe313Rows) {
  const struct {
    const char* rows;
    std::int32_t slots;
  } cases[] = {
      {"", 8},
      {"  自動取得(YES_NO)  NO\n  G1 G4 A1 A2 I桁 130 10 3 等間隔\n", 8},
      {"  G1 G4 20 21 I桁 130 10 3 等間隔\n", 8},    // numbered cross lines
      {"  G1 G4 A1 A2 I桁 130 10 7 等間隔\n  G1 G4 A2 A3 I桁 130 10 2\n", 10},
      {"  G1,G4,A1,A2,両腹板,130,10,9\n", 12},
      {"  G1 G4 A1 A2 I桁 130 10\n", 8},             // no count: the reader reports the row
      {"  G1 G4 A1 A2 I桁 130 10 100 等間隔\n", 103},
      {"  G1 G4 A1 A2 I桁 130 10 3000 等間隔\n", 8},  // past the limit: refused by the reader
  };
  for (const auto& k : cases) {
    load(std::string("TITLE\n[SEC_V_STIFF] 313\n") + k.rows + "[END]\n[sec_v_stiff]\n  G1 G4 A1 A2 I 1 1 50\n[END]\n");
    Counts c;
    EXPECT_EQ(run(c), ReadOutcome::go_on) << k.rows;
    EXPECT_EQ(c.v_stiff, k.slots) << k.rows;  // the second copy of the block is not read
  }
}

TEST_F(CtrlControlTest, OnlyThreeHundredRowsOfTheFirstBlockAreRead) {
  std::string rows;
  for (int i = 1; i < 300; ++i) rows += "FILLER x y\n";
  load("TITLE\n[SEC_CONTROL] 301.\n" + rows + "YEAR_FATIGUE x 60\nRN_FATIGUE x 0.5\n[END]\n"
       "[SEC_CONTROL] 301.\nGIRDER_TYPE x 合成\n[END]\n");
  Counts c;
  EXPECT_EQ(run(c), ReadOutcome::go_on);
  EXPECT_EQ(rc().year_fatigue, 60);             // row 300
  EXPECT_EQ(rc().rn_fatigue, double(0.03f));    // row 301: not read
  EXPECT_EQ(rc().girder_type, 1);               // a second block is ignored
}

TEST_F(CtrlControlTest, RadiusAndFixedDistanceCases) {
  struct Case {
    const char* row;
    std::int32_t code;
    int warnings;
  };
  const std::vector<Case> cases{{"AUTOMATIC_RADIUS x 5", 1, 0},   {"AUTOMATIC_RADIUS x 500", 3, 0},
                                {"AUTOMATIC_RADIUS x 無視", 2, 0}, {"AUTOMATIC_RADIUS x MAYBE", 1, 1},
                                {"AUTOMATIC_RADIUS x NO", 0, 0},  {"AUTOMATIC_FIXED_DISTANCE x 0 8", 1, 0},
                                {"AUTOMATIC_FIXED_DISTANCE x NO", 0, 0}};
  for (const auto& k : cases) {
    load(std::string("TITLE\n[SEC_CONTROL] 301.\n") + k.row + "\n[END]\n");
    Counts c;
    EXPECT_EQ(run(c), ReadOutcome::go_on) << k.row;
    const bool radius = std::string(k.row).find("RADIUS") != std::string::npos;
    EXPECT_EQ(radius ? rc().automatic_radius : rc().automatic_fixed_distance, k.code) << k.row;
    EXPECT_EQ(runtime().viewer_calls.size(), static_cast<std::size_t>(k.warnings)) << k.row;
  }
  EXPECT_DOUBLE_EQ(rc().fixed_distance_upper_m, 10.0);
}

// The four key-specific warnings of 301 end in "input it in 301.[SEC_control]"; the yes/no
// warning of the shared check keeps its own "input it 301.[SEC_control]".
TEST_F(CtrlControlTest, KeySpecificWarningsOf301AsWritten) {
  const struct {
    const char* row;
    const char* line;
  } cases[] = {
      {"TYPE_FORCE_FOR_CURVED_GIRDER x 活荷重",
       " Warning: 死荷 or 全荷重 or 前死を入力して下さい． input it in 301.[SEC_control]"},
      {"MAX_H_STIFF_NUMBER x 3段",
       " Warning: 0;1;2;01;12;012;0段のみ;1段のみ;2段のみ;1段 OR 2段; なし OR 1段 など"
       "を入力して下さい． input it in 301.[SEC_control]"},
      {"AREA_CODE x 沖縄",
       " Warning: 一般 or 東北 or 北海道25 or 北海道35 or 北海道36を入力して下さい． input it in 301.[SEC_control]"},
      {"GIRDER_TYPE x 鋼床版", " Warning: 非合成 or 合成 or NO or AFTERを入力して下さい． input it in 301.[SEC_control]"},
      {"DONOT_DESIGN_CROSS x たぶん",
       " Warning: YES or NO (or 他適切な入力) を入力して下さい． input it 301.[SEC_control]"},
  };
  for (const auto& k : cases) {
    load(std::string("TITLE\n[SEC_CONTROL] 301.\n") + k.row + "\n[END]\n");
    Counts c;
    EXPECT_EQ(run(c), ReadOutcome::go_on) << k.row;
    const auto l = listing();
    ASSERT_GE(l.size(), 2u) << k.row;
    EXPECT_EQ(l[0], k.line);
    EXPECT_EQ(l[1], std::string("    ") + k.row);
  }
}

TEST_F(CtrlControlTest, WarningsShowTheListingAndTheRunGoesOn) {
  load("TITLE\n[SEC_CONTROL] 301.\nGIRDER_TYPE x STEEL\nGROUP_H_STIFF x YES 101 1 1\ngroup_h_stiff x NO\n[END]\n");
  Counts c;
  EXPECT_EQ(run(c), ReadOutcome::go_on);
  EXPECT_EQ(rc().girder_type, 1);
  EXPECT_EQ(rc().group_h_stiff, -1);  // a count of 101 stores no sizes; lower case is not recognised
  EXPECT_EQ(rc().h_stiff_group_sizes_given, 0);
  const auto l = listing();
  ASSERT_GE(l.size(), 9u);
  EXPECT_EQ(l[0], " Warning: 非合成 or 合成 or NO or AFTERを入力して下さい． input it in 301.[SEC_control]");
  EXPECT_EQ(l[1], "    GIRDER_TYPE x STEEL");
  EXPECT_EQ(l[2], "  ");
  EXPECT_EQ(l[3], " Errorあり場合，プログラムは自動に終了します．");
  EXPECT_EQ(l[7], " N01:メモ帳(NOTEPAD.EXE)を終了してください！");
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  EXPECT_TRUE(runtime().viewer_calls[0].listing_open);
  EXPECT_TRUE(transcript_has("PRESS <ENTER> KEY TO Exit(Continue) ...No.2-01"));
}

TEST_F(CtrlControlTest, AnErrorInAnyBlockStopsWithInputErrorStatus) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"[SEC_CONTROL] 301.\nAUTOMATIC_SECTION YES\n[END]\n", " Error: Unknown input it 301.[SEC_CONTROL] "},
      {"[SEC_CONTROL] 301.\nYEAR_FATIGUE x 1.5\n[END]\n", " Error: Unknown input it 301.[SEC_CONTROL] "},
      {"[SEC_OPTION_BOX] 308.\nBOX_MIN_L_RIB_Bi_Ti x 140\n[END]\n", " Error: Unknown input it 308.[SEC_OPTION_BOX] "},
      {"[SEC_OPTION_SECTION] 302.\nSIGMA_ROOM x -150\n[END]\n",
       "Error: 断面計算での応力度の余裕値は大きすぎます． input it 302.[SEC_OPTION_SECTION]"},
      {"[SEC_OPTION_SECTION] 302.\nMIN_MATERIAL x SS490\n[END]\n",
       "Error: 正しい材質名を入力して下さい． input it 302.[SEC_OPTION_SECTION]"},
      {"[SEC_OPTION_SECTION] 302.\nDISPLACEMENT_LIVE_INPUT x XYZ\n[END]\n",
       " Error: Unknown input it 302.[SEC_OPTION_SECTION] "}};
  for (const auto& [block, message] : cases) {
    load("TITLE\n" + block);
    Counts c;
    const ReadOutcome out = run(c);
    EXPECT_EQ(out, ReadOutcome::stop_input_errors) << block;
    EXPECT_EQ(exit_status(out), 1);
    const auto l = listing();
    ASSERT_GE(l.size(), 2u);
    EXPECT_NE(l[0].find(message), std::string::npos) << l[0];
    ASSERT_EQ(runtime().viewer_calls.size(), 1u);
    EXPECT_FALSE(runtime().viewer_calls[0].listing_open);
    EXPECT_EQ(c.girders, -5);  // nothing after the summary ran
  }
}

TEST_F(CtrlControlTest, SectionOptionKeys) {
  load("TITLE\n"
       "[SEC_OPTION_SECTION] 302.\n"
       "SIGMA_ROOM x 140\n"
       "COMPRESSION_U_FLG x LFLG同様\n"
       "T_CHANGE_TYPE_IF_THICKNESS_IS_OVER x 材質変化\n"
       "THICK_DIFFERENT_SMALL_THAN_25mm x 30\n"
       "THICK_DIFFERENT_LARGE_THAN_6mm x YES\n"
       "MIN_MATERIAL x 0SS400\n"
       "MIN_FLG_THICKNESS x 5\n"
       "MAX_FLG_THICKNESS x 50 SM570 60\n"
       "HDIS_02_14_36 x 0.2 0.14 0.36 0.25 0.15 0.4\n"
       "MAX_DRAW_XYZ_DIR_CURVE x 0.05\n"
       "yes_draw_z_dir_curve x NO\n"
       "NO_PAINT_MATERIAL_IS_USED_FOR_ALL x 個別\n"
       "YES_COMMON_MATERIAL_FOR_RIB x YES-ALL\n"
       "DISPLACEMENT_LIVE_INPUT x 350\n"
       "[END]\n");
  Counts c;
  EXPECT_EQ(run(c), ReadOutcome::go_on);
  const RunControlArea& r = rc();
  EXPECT_DOUBLE_EQ(r.stress_margin, 140);
  EXPECT_EQ(r.compression_u_flg, "LFLG");
  EXPECT_EQ(r.t_change_type, sj("材質変"));
  EXPECT_EQ(r.thick_different_limit_mm, 30);
  EXPECT_EQ(r.thick_different_least_mm, 6);
  EXPECT_EQ(r.least_grade, "0");
  EXPECT_EQ(r.min_flg_thickness_mm, 9);
  EXPECT_EQ(r.max_flange_thickness_mm, 50);
  EXPECT_EQ(r.max_flg_thickness_slots_mm[0], 50);
  EXPECT_EQ(r.max_flg_thickness_slots_mm[1], 60);
  EXPECT_EQ(r.max_flg_thickness_slots_mm[4], 50);
  EXPECT_EQ(r.max_flg_thickness_grades[0], "SM570");
  EXPECT_DOUBLE_EQ(r.h_stiff_positions[1][0], 0.2);
  EXPECT_DOUBLE_EQ(r.h_stiff_positions[2][0], 0.25);
  EXPECT_DOUBLE_EQ(r.h_stiff_positions[3][2], 0.4);
  EXPECT_DOUBLE_EQ(r.max_draw_xyz_dir_curve_m, 0.1);
  EXPECT_EQ(r.yes_draw_z_dir_curve, 0);
  EXPECT_EQ(r.no_paint_material_is_used_for_all, sj("個別"));
  EXPECT_EQ(r.yes_common_material_for_rib, 2);
  EXPECT_DOUBLE_EQ(r.displacement_live_input, 350.0);
  EXPECT_TRUE(listing().empty());
}

TEST_F(CtrlControlTest, FourTriplesGoToSetsOneThreeTwoFour) {
  load("TITLE\n[SEC_OPTION_SECTION] 302.\nHDIS_02 x 1 1 1 2 2 2 3 3 3 4 4 4\n[END]\n");
  Counts c;
  run(c);
  const auto& h = rc().h_stiff_positions;
  EXPECT_DOUBLE_EQ(h[0][0], 1);
  EXPECT_DOUBLE_EQ(h[1][0], 3);
  EXPECT_DOUBLE_EQ(h[2][0], 2);
  EXPECT_DOUBLE_EQ(h[3][0], 4);
}

TEST_F(CtrlControlTest, DeflectionOfFootbridgesFollowsTheAnalysisKey) {
  load("TITLE\n[SEC_CONTROL] 301.\nKAVO_analysis_used x YES_歩道橋\n[END]\n"
       "[SEC_OPTION_SECTION] 302.\nDISPLACEMENT_LIVE_INPUT x 自動\nNO_PAINT_MATERIAL_IS_USED_FOR_ALL x ABC\n[END]\n");
  Counts c;
  EXPECT_EQ(run(c), ReadOutcome::go_on);
  EXPECT_DOUBLE_EQ(rc().displacement_live_input, 600.0);
  EXPECT_EQ(rc().no_paint_material_is_used_for_all, sj("入力"));
  EXPECT_EQ(listing()[0], " Warning: 入力 or YES or NO  or 個別 を入力して下さい． input it 302.[SEC_OPTION_SECTION]");
}

TEST_F(CtrlControlTest, BoxOptionKeys) {
  struct Case {
    const char* row;
    double distance;
    const char* type;
  };
  for (const Case& k : {Case{"DIS_CENTER_T_WEB_TO_EDGE x 8 外面", 8.0, "OUT   "},
                        Case{"DIS_CENTER_T_WEB_TO_EDGE x 8", 8.0, "IN    "},
                        Case{"DIS_CENTER_T_WEB_TO_EDGE x 8 中心", 8.0, "CENTER"}}) {
    load(std::string("TITLE\n[SEC_OPTION_BOX] 308.\n") + k.row + "\na_max_instead_of_a_in_center x NO\n[END]\n");
    Counts c;
    EXPECT_EQ(run(c), ReadOutcome::go_on);
    EXPECT_DOUBLE_EQ(rc().dis_center_t_web_to_edge_mm, k.distance);
    EXPECT_EQ(rc().dis_center_type.str(), k.type) << k.row;
    EXPECT_EQ(rc().a_max_instead_of_a_in_center, 0);
  }
}


// A data file with warnings and errors in all four blocks: the whole check listing, byte for
// byte, as the viewer gets it.
TEST_F(CtrlControlTest, GoldenListingOfTheControlBlocks) {
  load_fixture("ctrl_control_errors.ZOZ");
  Counts c;
  EXPECT_EQ(run(c), ReadOutcome::stop_input_errors);
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  const std::string& got = runtime().viewer_calls[0].listing_on_disk;
  if (const char* out_dir = std::getenv("KAVO_WRITE_GOLDEN"))
    std::ofstream(std::filesystem::path(out_dir) / "ctrl_control_errors.CHK", std::ios::binary) << got;
  std::ifstream in(std::filesystem::path(KAVO_TEST_SOURCE_DIR) / "testing" / "fixtures" / "ctrl_control_errors.CHK",
                   std::ios::binary);
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(got, golden.str());
}

// ---- analysis scale ------------------------------------------------------------------------

class CtrlScaleTest : public CtrlControlTest {
 protected:
  void write(const std::string& ext, const std::string& text) {
    std::ofstream(dir_ / ("BRIDGE" + ext), std::ios::binary) << text;
  }
  const std::string grid_block = "[CBD_GRID] 501.\n主桁 3 G1 G2 G3\n横桁 5 C1 C2 C3 C4 C5\nライン 2 L1 L2\n[END]\n";
};

TEST_F(CtrlScaleTest, OneGirderModesHaveFixedCounts) {
  load("TITLE\n[SEC_CONTROL] 301.\nKAVO_analysis_used x 断面1_2のみ\n[END]\n" + grid_block);
  Counts c;
  EXPECT_EQ(run(c), ReadOutcome::go_on);
  EXPECT_EQ(c.girders, 1);
  EXPECT_EQ(c.lines, 1);
  EXPECT_EQ(c.cross_beams, 2);
  EXPECT_EQ(c.cross_lines, 2);
}

TEST_F(CtrlScaleTest, StandaloneTakesTheGridAlone) {
  load("TITLE\n[SEC_CONTROL] 301.\nKAVO_analysis_used x 単独\n[END]\n" + grid_block);
  write(".GRL", " 1  9    9\n");  // never opened in this mode
  Counts c;
  EXPECT_EQ(run(c), ReadOutcome::go_on);
  EXPECT_EQ(c.girders, 3);
  EXPECT_EQ(c.cross_beams, 5);
  EXPECT_EQ(c.cross_lines, 5);
  EXPECT_EQ(c.lines, 2);
  EXPECT_EQ(runtime().status_text().find(sj("内部分析")) != std::string::npos, true);
  // The stages on the progress line, in order, with their percentages.
  std::vector<std::string> shown;
  for (const std::string& line : transcript())
    if (line.starts_with("status \"")) shown.push_back(line.substr(8, line.find("メモリ") - 8));
  EXPECT_EQ(shown, (std::vector<std::string>{"  2%", " 10%", " 30%", " 50%"}));
}

TEST_F(CtrlScaleTest, ReVizaRunChecksTheForceFileAgainstTheGrid) {
  load("TITLE\n[SEC_CONTROL] 301.\nKAVO_analysis_used x NO\n[END]\n" + grid_block);
  write(".LI9", "    1    6    9\n");
  write(".GRL", " 1  3    4\n");
  Counts c;
  EXPECT_EQ(run(c), ReadOutcome::go_on);
  EXPECT_EQ(c.lines, 3);  // 6 - 3 girders
  EXPECT_EQ(c.cross_lines, 9);
  EXPECT_EQ(c.cross_beams, 5);
  EXPECT_TRUE(runtime().viewer_calls.empty());
}

TEST_F(CtrlScaleTest, InfluenceLineHeaderInItsThreeForms) {
  struct Case {
    const char* record;
    std::int32_t lines, cross_lines;
  };
  // A coded third item gives its leading number, as the alignment reader reads the same
  // header; a name with the number behind it gives none, and the grid's counts stay.
  for (const Case& k : {Case{"    1    7   11", 4, 11}, Case{"1 7 11", 4, 11}, Case{"1 7 12AB", 4, 12},
                        Case{"1 7 CROS12", 2, 5}, Case{"1 7 LINE12", 2, 5}, Case{"0 7 11", 2, 5}, Case{"", 2, 5}}) {
    load("TITLE\n[SEC_CONTROL] 301.\nKAVO_analysis_used x NO\n[END]\n" + grid_block);
    write(".LI9", std::string(k.record) + "\n");
    write(".GRL", " 1  3    4\n");
    Counts c;
    EXPECT_EQ(run(c), ReadOutcome::go_on) << k.record;
    EXPECT_EQ(c.lines, k.lines) << k.record;  // b - girders, or the grid's count
    EXPECT_EQ(c.cross_lines, k.cross_lines) << k.record;
  }
}

TEST_F(CtrlScaleTest, ReVizaRunWithoutAValidForceFileStops) {
  const std::vector<std::pair<std::string, ReadOutcome>> files{
      {"", ReadOutcome::stop_file_error},            // no file
      {" 1  4    4\n", ReadOutcome::stop_input_errors},  // 4 girders against 3
      {"\n", ReadOutcome::stop_file_error},          // an empty first record
      {"xx  3    4\n", ReadOutcome::stop_file_error}};   // not three integers
  for (const auto& [grl, status] : files) {
    load("TITLE\n[SEC_CONTROL] 301.\nKAVO_analysis_used x NO\n[END]\n" + grid_block);
    std::filesystem::remove(dir_ / "BRIDGE.GRL");
    if (!grl.empty()) write(".GRL", grl);
    Counts c;
    EXPECT_EQ(run(c), status) << grl;
    EXPECT_NE(exit_status(status), 0);
    const auto l = listing();
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[1], " RE-VIZA 断面力使用を指定していましたが, ");
    EXPECT_EQ(l[7], "  4) LI9ファイル横断線 < 横桁・対傾構本数．");
    ASSERT_EQ(runtime().viewer_calls.size(), 1u);
    EXPECT_FALSE(runtime().viewer_calls[0].listing_open);
  }
}

// ---- [MBD_CONTROL] and 303 -------------------------------------------------------------------

class CtrlSpliceOptionsTest : public InputTest {
 protected:
  void run(const std::string& body) {
    load("TITLE\n" + body);
    areas().splice_condition_area.splice_name_list.resize(1000);
    zoz_read_mbd_control_and_splice_options(errors, warnings);
  }
  std::int32_t errors = 0, warnings = 0;
  SpliceConditionArea& s() { return areas().splice_condition_area; }
  MaterialListArea& m() { return areas().material_list_area; }
};

TEST_F(CtrlSpliceOptionsTest, MaterialListRoundingAndFlags) {
  run("[MBD_CONTROL]\n"
      "主桁FLG材料寸法に縦断 NO\n"
      "主桁ブロックに主桁継手 YES\n"
      "材料寸法に長さ 謎\n"
      "ボルト長さの丸め 切り捨て\n"
      "材料寸法に板厚 ５\n"
      "材料寸法に板幅 切り上げ\n"
      "[END]\n");
  EXPECT_EQ(m().main_flg_gradient, 0);
  EXPECT_EQ(m().main_flg_curvature, 1);
  EXPECT_EQ(m().main_joint_in_block, 1);
  EXPECT_DOUBLE_EQ(m().length_rounding_addend, 1.0000001);  // first rounding row unrecognised: step 0
  EXPECT_DOUBLE_EQ(m().bolt_length_rounding_addend, 1.0000001 - 1.0);
  EXPECT_DOUBLE_EQ(m().thickness_rounding_addend, 1.0000001 - 0.5);
  EXPECT_DOUBLE_EQ(m().width_rounding_addend, 1.0000001 - 0.001);
  EXPECT_EQ(errors + warnings, 0);
}

TEST_F(CtrlSpliceOptionsTest, GapRows) {
  struct Case {
    const char* row;
    double gap;
    std::int32_t box, count;
  };
  for (const Case& k : {Case{"CREVICE_BETWEEN_SECTIONS x -0.5", 0, 0, 0},
                        Case{"CREVICE_BETWEEN_SECTIONS x -1.0", -1.0, 0, 0},
                        Case{"CREVICE_BETWEEN_SECTIONS x 5.0 G1 G2", 5.0, 0, 2},
                        Case{"CREVICE_BETWEEN_SECTIONS x 5.0 BOX3 G1", 5.0, 1, 1}}) {
    run(std::string("[SEC_OPTION_SPLICE] 303.\n") + k.row + "\n[END]\n");
    EXPECT_DOUBLE_EQ(s().gap_between_members_mm, k.gap) << k.row;
    EXPECT_DOUBLE_EQ(s().gap_between_members_copy_mm, k.gap);
    EXPECT_EQ(s().gap_box_word_flag, k.box) << k.row;
    EXPECT_EQ(s().splice_name_count, k.count) << k.row;
    if (k.count > 0) {
      EXPECT_EQ(s().splice_name_list(1), "G1");
    }
  }
}

TEST_F(CtrlSpliceOptionsTest, GapRowLongerThanTheUsualLineBuffer) {
  std::string row = "CREVICE_BETWEEN_SECTIONS x 3.0";
  for (int i = 1; i <= 100; ++i) row += " SPLICE_NAME_" + std::to_string(1000 + i);
  ASSERT_GT(row.size(), 1500u);
  run("[SEC_OPTION_SPLICE] 303.\n" + row + "\n[END]\n");
  EXPECT_EQ(s().splice_name_count, 100);
  EXPECT_EQ(s().splice_name_list(100), "SPLICE_NAME_1100");
  EXPECT_EQ(errors + warnings, 0);
}

TEST_F(CtrlSpliceOptionsTest, SetBackTableAndWordTables) {
  run("[SEC_OPTION_SPLICE] 303.\n"
      "TYPE_5mm_SPLICE x 6 7 1 2\n"
      "TENSION_AREA_SPLICE_PLATE x 半応力軸力\n"
      "COMPRESSION_AREA_SPLICE_PLATE x 合計は必要断面積以上\n"
      "TYPE_FLG_ALLOWABLE_STRESS_SPLICE x 計算値_上限値\n"
      "TYPE_LEFT_RIGHT_SPLICE x 面積小さい方\n"
      "ADD_TO_BOLT_D_SPLICE x 25\n"
      "SPLICE_075 x 1\n"
      "BOLT_LENGTH_35_40_MODIFY x 2.7\n"
      "WEB_BOLT_FORCE_BY_FLG x 30%\n"
      "DECREASE_COEFFICIENT_LT_8 x no\n"
      "[END]\n");
  EXPECT_EQ(s().splice_plate_setback_mm, (std::array<std::int32_t, 8>{6, 7, 5, 5, 6, 7, 5, 5}));
  EXPECT_EQ(s().tension_area_splice_plate, sj("半応力軸力"));
  EXPECT_EQ(s().compression_area_splice_plate, sj("応力75"));
  EXPECT_EQ(s().type_flg_allowable_stress, sj("計算値_上限値"));
  EXPECT_EQ(s().type_left_right_splice, sj("面積小さい方_軸力小"));
  EXPECT_EQ(s().bolt_hole_allowance_mm, 5);
  EXPECT_EQ(s().splice_full_strength_text, "1.00");
  EXPECT_DOUBLE_EQ(s().splice_full_strength_multiple, 1.0);  // the web splice reads the number, not the text
  EXPECT_EQ(s().bolt_length_35_40_modify[1], 2);
  EXPECT_DOUBLE_EQ(s().web_bolt_force_by_flg, 0.3);
  EXPECT_EQ(s().decrease_coefficient_lt_8, "NO");
  EXPECT_EQ(errors + warnings, 0);
}

TEST_F(CtrlSpliceOptionsTest, WebBoltSpacingsSettleAtTheEnd) {
  run("[SEC_OPTION_SPLICE] 303.\nWEB_BOLT_1_2_DISTANCE x 160\nWEB_BOLT_2_3_DISTANCE x 100\n[END]\n");
  EXPECT_DOUBLE_EQ(s().web_bolt_1_2_distance_mm, 100);  // 160 refused, the lone second moves up
  EXPECT_DOUBLE_EQ(s().web_bolt_2_3_distance_mm, 0);
  run("[SEC_OPTION_SPLICE] 303.\nWEB_BOLT_1_2_DISTANCE x 90\nWEB_BOLT_2_3_DISTANCE x 第1と同じ\n[END]\n");
  EXPECT_DOUBLE_EQ(s().web_bolt_2_3_distance_mm, 90);
}

TEST_F(CtrlSpliceOptionsTest, RefusedWordsAndUnreadableRows) {
  run("[SEC_OPTION_SPLICE] 303.\n"
      "TYPE_TENSION_AREA_SPLICE x 何か\n"
      "TYPE_BOLT_NAME x M27(S10T)\n"
      "DIS_SPLICE_CENTER x abc\n"
      "Tension_area x 面積\n"
      "[END]\n");
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(s().type_tension_area_splice, sj("元断面積"));
  EXPECT_EQ(s().initial_bolt_name, "M27(S10T)");  // kept, but counted as an error
  const auto l = listing();
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[0], " Warning: 元断面 or 純断面積 を入力して下さい． input it 303.[SEC_OPTION_SPLICE]");
  EXPECT_EQ(l[2], " Error: 正しいボルト名を入力して下さい． input it 303.[SEC_OPTION_SPLICE]");
  EXPECT_EQ(l[4], " ");
  EXPECT_EQ(l[5], "  Unknown input it 303.[SEC_OPTION_SPLICE]");
  EXPECT_EQ(l[6], "    DIS_SPLICE_CENTER x abc");
}

// ---- point bounds -----------------------------------------------------------------------------

class CtrlBoundsTest : public InputTest {
 protected:
  void girders(std::vector<double> lengths) {
    grid(static_cast<int>(lengths.size()), 2);
    const auto n = static_cast<long>(lengths.size());
    c1.resize(n);
    c2.resize(n);
    st.resize(n, 2);
    for (long g = 1; g <= n; ++g) {
      c1(g) = 1;
      c2(g) = 1;
      st(g, 1) = 0;
      st(g, 2) = lengths[static_cast<std::size_t>(g - 1)];
    }
  }
  void run(std::int32_t cross_beams, std::int32_t& section, std::int32_t& splice) {
    std::int32_t n = areas().girder_grid_area.main_girder_count;
    zoz_read_splice_method_blocks(n, areas().girder_grid_area.main_girder_names, c1, c2, st, cross_beams, section,
                                  splice);
  }
  Array1<std::int32_t> c1, c2;
  Array2<double> st;
};

TEST_F(CtrlBoundsTest, BoundsFromLengthsOrRows) {
  girders({30, 45, 60});
  load("TITLE\n[SEC_SPLICE_POINT] 321.\nMAX_LENGTH_SPLICE 12.0\nJ1 I G1 G3\n[END]\n");
  std::int32_t section = 2, splice = 1;
  run(4, section, splice);
  EXPECT_EQ(splice, 7);   // 1.5 x 60 / 12
  EXPECT_EQ(section, 8);  // 7 from 12 m, not above the splice bound: splice + 1

  load("TITLE\n[SEC_SPLICE_POINT] 321.\nMAX_LENGTH_SPLICE 0\nJ1 I G1 G3\nJ2 I G1 G3\nJ3 I G1 G3\nJ4 I G9 G3\n"
       "J5 I G3 G1\n[END]\n");
  section = 2, splice = 1;
  run(4, section, splice);
  EXPECT_EQ(splice, 4);
  section = 2, splice = 1;
  run(5, section, splice);
  EXPECT_EQ(splice, 10);
}

TEST_F(CtrlBoundsTest, SectionBoundAboveTheSpliceBound) {
  girders({20, 20});
  load("TITLE\n");
  std::int32_t section = 2, splice = 3;
  run(2, section, splice);
  EXPECT_EQ(splice, 3);
  EXPECT_EQ(section, 4);
}

}  // namespace
}  // namespace kavo::section
