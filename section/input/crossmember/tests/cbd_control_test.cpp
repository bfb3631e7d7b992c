// Control blocks of the cross-member data: 521, 522 and 531.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/cbd_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

class CbdControlTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0;
  CrossMemberControlArea& c = areas().cross_member_control_area;

  void main_block(const std::string& rows) {
    load("[CBD_CONTROL_MAIN] 521.CBD_CONTROL_MAIN(横桁対傾構下横構)\n" + rows + "[END]\n");
    zoz_read_cbd_control(data, chk, errors);
  }
  void cross_common(const std::string& rows) {
    load("[CBD_CROSS_COMMON] 531. 横桁設計条件\n" + rows + "[END]\n");
    zoz_read_cbd_cross_common(data, chk, errors);
  }
};

const std::string main_msg = " Unknown input in 521 [CBD_CONTROL]  CONTROL(横桁対傾構下横構)";

TEST_F(CbdControlTest, MainBlockKeysValuesAndKeptLines) {
  main_block("設計水平震度 0.25\n"
             "  全死荷重反力(kN) -1\n"
             "使用地域 北海道35\n"
             "板厚1mmピッチを使用 NO\n"
             "鋼板の板厚７ＭＭ以下でも整数板厚を使用する YES\n"
             "全部材に耐候性鋼材を使用 個別\n"
             "上側寸法基準_中間横桁(mm鈑桁用_箱桁用) -1 650\n"
             "下側寸法基準_中間横桁 120\n"
             "端対傾構上弦材基本形状 CT形\n"
             "主桁-横桁対傾構フランジ縁最小間隔 30\n"
             "横桁フランジ連結スカーラップ 70 35 -10\n"
             "ウェブ切欠部寸法 YES 12 22\n"
             "横桁仕口添接板5mm控え 3 6\n"
             "ボルト孔径とボルト呼び径の差 4\n"
             "中間対傾構連結標準タイプ せん断\n"
             "応力度の余裕値 1.0\n"
             "板厚1mmピッチを使用 X\n"
             "設計水平震度 abc\n"
             "板厚1mmピッチを使用\n");
  EXPECT_DOUBLE_EQ(c.design_seismic_coefficient, 0.25);
  EXPECT_DOUBLE_EQ(c.total_dead_load_reaction, -1.0);
  EXPECT_EQ(c.reaction_line_index, 2);
  EXPECT_EQ(c.region_code, 4);
  EXPECT_EQ(c.thickness_step_1mm, 0);  // the X line leaves it
  EXPECT_EQ(c.integer_thickness_below_7mm, -1);
  EXPECT_EQ(c.weathering_steel_all.trimmed(), "個別"_sj);
  EXPECT_EQ(c.upper_reference_cross_plate, 150);
  EXPECT_EQ(c.upper_reference_cross_box, 650);
  EXPECT_EQ(c.lower_reference_cross_plate, 120);
  EXPECT_EQ(c.lower_reference_cross_box, 700);
  EXPECT_EQ(c.end_sway_upper_chord_shape.trimmed(), "CT形"_sj);
  EXPECT_EQ(c.min_gap_girder_cross_flange, 30);
  EXPECT_THAT(c.scallop_flange_connection, ElementsAre(70, 35, -10));
  EXPECT_EQ(c.web_notch_slope, 1);
  EXPECT_EQ(c.web_notch_df, 12);
  EXPECT_EQ(c.web_notch_dr, 22);
  EXPECT_THAT(c.cross_splice_setback, ElementsAre(3, 6));
  EXPECT_EQ(c.cross_bolt_hole_allowance, 4);
  EXPECT_EQ(c.sway_bolt_hole_allowance, 4);
  EXPECT_EQ(areas().lateral_design_condition_area.lateral_bolt_hole_allowance, 4);
  EXPECT_EQ(c.sway_connection_standard.trimmed(), "せん断"_sj);
  // Every line is kept as read, reported ones included.
  EXPECT_EQ(c.control_line_count, 19);
  EXPECT_EQ(c.control_block_lines[1].trimmed(), "  全死荷重反力(kN) -1"_sj);
  EXPECT_EQ(c.control_block_lines[18].trimmed(), "板厚1mmピッチを使用"_sj);
  EXPECT_EQ(errors, 2);
  EXPECT_THAT(listing(), ElementsAre(main_msg, "    設計水平震度 abc", "    ", main_msg, "    板厚1mmピッチを使用", "    "));
}

TEST_F(CbdControlTest, MainBlockRegionWordsReactionIndexAndSetbackForms) {
  struct Case {
    std::string rows;
    std::int32_t region, index;
    std::array<std::int32_t, 2> setback;
    std::int32_t plate, box;
  };
  const Case cases[] = {
      {"使用地域 東北地方\n全死荷重反力 0\n横桁仕口添接板5mm控え YES\n上側寸法基準_中間横桁 150 0\n", 2, 0, {5, 5}, 150, 0},
      {"使用地域 北海道\n全死荷重反力 -2\n全死荷重反力 -3\n横桁仕口添接板5mm控え no\n上側寸法基準_中間横桁 120\n", 1, 3,
       {0, 0}, 120, 0},
      {"使用地域 北海道25\n横桁仕口添接板5mm控え 3\n", 3, 0, {3, 3}, 150, 0},
      {"使用地域 一般\n", 1, 0, {5, 5}, 150, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.rows);
    c = CrossMemberControlArea{};
    main_block(k.rows);
    EXPECT_EQ(c.region_code, k.region);
    EXPECT_EQ(c.reaction_line_index, k.index);
    EXPECT_EQ(c.cross_splice_setback, k.setback);
    EXPECT_EQ(c.upper_reference_cross_plate, k.plate);
    EXPECT_EQ(c.upper_reference_cross_box, k.box);
  }
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdControlTest, MainBlockKeepsAtMost200LinesAndAbsentBlockResetsCounts) {
  std::string rows;
  for (int i = 1; i <= 205; ++i) rows += "設計水平震度 " + std::to_string(i) + "\n";
  main_block(rows);
  EXPECT_EQ(c.control_line_count, 200);
  EXPECT_DOUBLE_EQ(c.design_seismic_coefficient, 200);
  EXPECT_EQ(c.control_block_lines[199].trimmed(), "設計水平震度 200"_sj);

  c.reaction_line_index = 7;
  load("[CBD_CONTROL_SUB] 522\n[END]\n");
  zoz_read_cbd_control(data, chk, errors);
  EXPECT_EQ(c.control_line_count, 0);
  EXPECT_EQ(c.reaction_line_index, 0);
  EXPECT_DOUBLE_EQ(c.design_seismic_coefficient, 200);
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdControlTest, SubBlockKeysHoleShapesAndWidthReferenceReset) {
  load("[CBD_CONTROL_SUB] 522.CONTROL_SUB\n"
       "FLG連結部幅寸法の参照方向(横桁WEB直角_主桁WEB平行) 主桁WEB平行\n"
       "横桁対傾構入込タイプ 始端\n"
       "下横構ガセット主桁ウェブ連結タイプ コネクション\n"
       "下横構ガセット-主桁ウェブ連結タイプ ボルト\n"
       "ホール形状_R_Dis(mm) 60 25\n"
       "ホール補強 80 10 90 11 12\n"
       "ホール形状 70\n"
       "横桁対傾構フランジ縁向き\n"
       "[END]\n");
  zoz_read_cbd_control_sub(data, chk, errors);
  EXPECT_EQ(c.flange_connection_width_reference.trimmed(), "主桁WEB平行"_sj);
  EXPECT_EQ(c.insertion_type.trimmed(), "始端"_sj);
  // text(10) keeps the leading ten bytes of the word.
  EXPECT_EQ(c.lateral_gusset_web_connection.trimmed(), "コネクショ"_sj);
  EXPECT_THAT(c.web_opening_shape, ElementsAre(60, 25));
  EXPECT_THAT(c.web_opening_reinforcement, ElementsAre(80, 10, 90, 11, 12));
  EXPECT_EQ(c.cross_flange_edge_orientation.trimmed(), "直角"_sj);
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in 522 [CBD_CONTROL_SUB]  CONTROL(横桁対傾構下横構)";
  EXPECT_THAT(listing(), ElementsAre(msg, "    ホール形状 70", "    ", msg, "    横桁対傾構フランジ縁向き", "    "));

  load("[CBD_CONTROL_SUB] 522\nFLG連結部幅寸法 主桁WEB\n[END]\n");
  zoz_read_cbd_control_sub(data, chk, errors);
  EXPECT_EQ(c.flange_connection_width_reference.trimmed(), "横桁WEB直角"_sj);
  c.flange_connection_width_reference = "主桁WEB平行"_sj;
  load("[CBD_CROSS_COMMON] 531\n[END]\n");
  zoz_read_cbd_control_sub(data, chk, errors);
  EXPECT_EQ(c.flange_connection_width_reference.trimmed(), "横桁WEB直角"_sj);
}

TEST_F(CbdControlTest, CrossCommonStagesAndSharedFieldsWinOverMainBlock) {
  main_block("横桁仕口継手の部材間隙間 -5\nボルト孔径とボルト呼び径の差 6\n");
  cross_common("横桁水平補剛材位置Bの取り方(桁高_腹板高) 腹\n"
               "横桁ボルト呼び径の初期値(M22(S10T)_F10T_F8T_20_24) F10T\n"
               "横桁仕口継手の部材間隙間 5\n"
               "ボルト孔径とボルト呼び径の差 4\n"
               "ウェブの最小板厚mm 10.9\n"
               "フランジの最大幅 abc\n"
               "仕口添接板勾配(%) 4.5\n"
               "ボルトFLG長手方向中心間隔 75\n"
               "横桁仕口添接板5mm控え x\n"
               "仕口ボルトFLG幅方向最小間隔 60\n");
  EXPECT_EQ(c.cross_h_stiffener_reference.trimmed(), "腹板高"_sj);
  EXPECT_EQ(c.cross_bolt_default.trimmed(), "F10T");
  EXPECT_EQ(c.cross_joint_member_gap, 5);
  EXPECT_EQ(c.cross_bolt_hole_allowance, 4);
  EXPECT_EQ(c.sway_bolt_hole_allowance, 6);
  EXPECT_EQ(areas().lateral_design_condition_area.lateral_bolt_hole_allowance, 6);
  EXPECT_EQ(c.cross_web_t_min, 10);
  EXPECT_EQ(c.cross_flange_b_max, 600);
  EXPECT_DOUBLE_EQ(c.splice_gradient_limit, 4.5);
  EXPECT_DOUBLE_EQ(c.cross_bolt_length_center_gap, 75);
  EXPECT_DOUBLE_EQ(c.cross_bolt_min_width_pitch, 0);
  EXPECT_THAT(c.cross_splice_setback, ElementsAre(5, 5));
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), ElementsAre(" Unknown input in 531 [CBD_CROSS_COMMON] 横桁設計条件", "    横桁仕口添接板5mm控え x", "    "));

  // An absent block resets the two values the reader presets itself.
  cross_common("横桁水平補剛材位置 桁高\n");
  EXPECT_EQ(c.cross_h_stiffener_reference.trimmed(), "桁高"_sj);
  EXPECT_DOUBLE_EQ(c.splice_gradient_limit, 3.0);
  c.splice_gradient_limit = 9;
  c.cross_h_stiffener_reference = "腹板高"_sj;
  load("[CBD_CONTROL_SUB] 522\n[END]\n");
  zoz_read_cbd_cross_common(data, chk, errors);
  EXPECT_DOUBLE_EQ(c.splice_gradient_limit, 3.0);
  EXPECT_EQ(c.cross_h_stiffener_reference.trimmed(), "桁高"_sj);
}

}  // namespace
}  // namespace kavo::section
