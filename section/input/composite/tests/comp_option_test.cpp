// [SEC_OPTION_COMPOSITE] 309 and [GRID_COMMON] of the analysis file.
#include <fstream>

#include "comp_fixture.hpp"
#include "kavo/cp932.hpp"

namespace kavo::section::testing {
namespace {

using ::testing::ElementsAre;

class OptionTest : public CompTest {};

TEST_F(OptionTest, MissingBlockGivesDefaultsAndDerivedAllowables) {
  load("[SEC_CONTROL]\n[END]\n");
  zoz_read_sec_option_composite(errors, warnings);
  EXPECT_EQ(errors, 0);
  EXPECT_DOUBLE_EQ(counts.sigma_ck_nmm2, 30.0);
  EXPECT_DOUBLE_EQ(counts.reinforce_ta_nmm2, 140.0);
  EXPECT_DOUBLE_EQ(counts.reinforce_ca_nmm2, 200.0);
  EXPECT_DOUBLE_EQ(counts.reinforce_yield_nmm2, 345.0);
  EXPECT_DOUBLE_EQ(counts.concrete_ca_slab_nmm2, 30.0 / 3.5);
  EXPECT_DOUBLE_EQ(counts.concrete_ca_girder_nmm2, 30.0 / 3.5);
  EXPECT_DOUBLE_EQ(counts.concrete_ta_slab_faces_nmm2, 2.0);
  EXPECT_DOUBLE_EQ(counts.concrete_ta_slab_centre_nmm2, 1.2);
  EXPECT_DOUBLE_EQ(counts.concrete_ta_construction_nmm2, 0.75);
  EXPECT_DOUBLE_EQ(counts.shrink_eps, 0.0002);
  EXPECT_DOUBLE_EQ(counts.t_alpha, 0.000012);
  EXPECT_EQ(utf(std::string(trim_right(counts.shrink_region.view()))), "支点付近除く");
  EXPECT_DOUBLE_EQ(counts.steel_factors[4], 1.30);
  EXPECT_DOUBLE_EQ(counts.slab_tension_zero_nmm2, 0.000001);
}

// Every setting has a default: whatever an earlier read left, a run without the block gets
// the whole record back at its defaults, field by field.
TEST_F(OptionTest, MissingBlockResetsEveryField) {
  DesignCountsArea& k = counts;
  struct Text {
    FixedText<20>* field;
    const char* want;
  };
  const Text texts[] = {
      {&k.reinforce_name, "SD345"},
      {&k.stiffness_model, "合成"},
      {&k.creep_region, "後死"},
      {&k.shrink_region, "支点付近除く"},
      {&k.positive_temperature_region, "全長"},
      {&k.negative_temperature_region, "全長"},
      {&k.v_stiff_load_cases, "常時換算全ケース"},
      {&k.h_stiff_load_cases, "常時換算全ケース"},
      {&k.splice_load_cases, "常時換算全ケース"},
      {&k.e_type_for_creep_etc, "示方書7"},
      {&k.model_for_creep_etc, "全体"},
      {&k.ac_for_creep, "有効幅"},
      {&k.ac_for_shrink, "有効幅"},
      {&k.ac_for_temperature, "有効幅"},
      {&k.slab_girder_method, "示方書"},
      {&k.slab_girder_cases, "全ケース"},
      {&k.crack_method, "JH"},
      {&k.crack_cases, "全ケース"},
      {&k.min_reinforce_cases, "死荷重"},
  };
  struct Number {
    double* field;
    double want;
    const char* key;
  };
  // The automatic fields come back derived from sigma_ck 30 and SD345.
  const Number numbers[] = {
      {&k.sigma_ck_nmm2, 30.0, "SIGMA_CK"},
      {&k.support_l_015, 0.15, "SUPPORT_L_015"},
      {&k.e_steel_nmm2, 200000.0, "E_STEEL"},
      {&k.n_es_ec, 7.0, "N_ES_EC"},
      {&k.creep_fai_1, 2.0, "CREEP_FAI_1"},
      {&k.creep_fai_2, 4.0, "CREEP_FAI_2"},
      {&k.shrink_eps, 0.0002, "SHRINK_EPS"},
      {&k.temperature_difference_pair[0], 10.0, "T_CONCRETE_AND_STEEL +"},
      {&k.temperature_difference_pair[1], 10.0, "T_CONCRETE_AND_STEEL -"},
      {&k.t_alpha, 0.000012, "T_ALPHA"},
      {&k.concrete_ca_slab_nmm2, 30.0 / 3.5, "C_CA_SIGMA_SLAB"},
      {&k.concrete_ca_girder_nmm2, 30.0 / 3.5, "C_CA_SIGMA_GIRDER"},
      {&k.concrete_ca_factor_slab_girder, 1.40, "C_CA_COEFFICIENT_SLAB_GIRDER"},
      {&k.concrete_ca_factor_temperature, 1.15, "C_CA_COEFFICIENT_TEMPERATURE"},
      {&k.concrete_ca_factor_prestress, 1.25, "C_CA_COEFFICIENT_PRE"},
      {&k.concrete_ta_slab_faces_nmm2, 2.0, "C_TA_SIGMA_SLAB_UL"},
      {&k.concrete_ta_slab_centre_nmm2, 1.2, "C_TA_SIGMA_SLAB_CENTER"},
      {&k.concrete_ta_except_live_nmm2, 0.0, "C_TA_SIGMA_EXCEPT_LIVE"},
      {&k.concrete_ta_factor_temperature, 1.15, "C_TA_COEFFICIENT_TEMPERATURE"},
      {&k.concrete_ta_construction_nmm2, 0.75, "C_TA_SIGMA_CONSTRUCTION"},
      {&k.steel_factors[0], 1.15, "S_UFLG_CA_COEFFICIENT_CREEP_SHRINK"},
      {&k.steel_factors[1], 1.00, "S_LFLG_CA_COEFFICIENT_CREEP_SHRINK"},
      {&k.steel_factors[2], 1.00, "S_LFLG_TA_COEFFICIENT_CREEP_SHRINK"},
      {&k.steel_factors[3], 1.00, "S_UFLG_TA_COEFFICIENT_CREEP_SHRINK"},
      {&k.steel_factors[4], 1.30, "S_UFLG_CA_COEFFICIENT_TEMPERATURE"},
      {&k.steel_factors[5], 1.15, "S_LFLG_CA_COEFFICIENT_TEMPERATURE"},
      {&k.steel_factors[6], 1.15, "S_LFLG_TA_COEFFICIENT_TEMPERATURE"},
      {&k.steel_factors[7], 1.15, "S_UFLG_TA_COEFFICIENT_TEMPERATURE"},
      {&k.steel_factors[8], 1.25, "S_UFLG_CA_COEFFICIENT_CONSTRUCTION"},
      {&k.steel_factors[9], 1.25, "S_LFLG_CA_COEFFICIENT_CONSTRUCTION"},
      {&k.steel_factors[10], 1.25, "S_LFLG_TA_COEFFICIENT_CONSTRUCTION"},
      {&k.steel_factors[11], 1.25, "S_UFLG_TA_COEFFICIENT_CONSTRUCTION"},
      {&k.reinforce_ta_nmm2, 140.0, "REINFORCE_TA"},
      {&k.reinforce_ca_nmm2, 200.0, "REINFORCE_CA"},
      {&k.reinforce_yield_nmm2, 345.0, "REINFORCE_YIELD"},
      {&k.reinforce_factor_slab_girder, 1.20, "R_COEFFICIENT_SLAB_GIRDER"},
      {&k.max_crack_size[0], 0.0035, "VALUE_MAX_CRACK_SIZE 1"},
      {&k.max_crack_size[1], 0.2, "VALUE_MAX_CRACK_SIZE 2"},
      {&k.min_reinforce_values[0], 2.0, "VALUE_MIN_REINFORCE 1"},
      {&k.min_reinforce_values[1], 0.0045, "VALUE_MIN_REINFORCE 2"},
      {&k.min_reinforce_values[2], 1.0, "VALUE_MIN_REINFORCE 3"},
      {&k.slab_tension_zero_nmm2, 0.000001, "SLAB_TENSION_0"},
  };
  for (const Text& t : texts) *t.field = "LEFT OVER";
  for (const Number& n : numbers) *n.field = 12345.0;
  load("[SEC_CONTROL]\n[END]\n");
  zoz_read_sec_option_composite(errors, warnings);
  EXPECT_EQ(errors, 0);
  for (const Text& t : texts) EXPECT_EQ(utf(std::string(trim_right(t.field->view()))), t.want);
  for (const Number& n : numbers) EXPECT_DOUBLE_EQ(*n.field, n.want) << n.key;
}

TEST_F(OptionTest, AutomaticAllowablesAreCappedAndFollowTheBarGrade) {
  load("[SEC_OPTION_COMPOSITE] 309\n"
       "SIGMA_CK 設計基準強度 40\n"
       "REINFORCE_NAME 鉄筋 SD295B\n"
       "C_CA_SIGMA_SLAB 許容 自動\n"
       "C_CA_SIGMA_GIRDER 許容 -3\n"
       "C_TA_SIGMA_SLAB_UL 許容 自動\n"
       "REINFORCE_CA 許容 自動\n"
       "REINFORCE_YIELD 降伏 自動\n"
       "[END_SEC_OPTION_COMPOSITE]\n");
  zoz_read_sec_option_composite(errors, warnings);
  EXPECT_EQ(errors, 0);
  EXPECT_DOUBLE_EQ(counts.concrete_ca_slab_nmm2, 10.0);
  EXPECT_DOUBLE_EQ(counts.concrete_ca_girder_nmm2, 10.0);  // an explicit negative is automatic
  EXPECT_DOUBLE_EQ(counts.concrete_ta_slab_faces_nmm2, 2.5);
  EXPECT_DOUBLE_EQ(counts.concrete_ta_slab_centre_nmm2, 1.5);
  EXPECT_DOUBLE_EQ(counts.concrete_ta_construction_nmm2, 1.0);
  EXPECT_DOUBLE_EQ(counts.reinforce_ca_nmm2, 180.0);
  EXPECT_DOUBLE_EQ(counts.reinforce_yield_nmm2, 295.0);
}

TEST_F(OptionTest, AcceptedRowsSetTheirFields) {
  load("[sec_option_composite]\n"
       "T_CONCRETE_AND_STEEL 温度差 -12.0\n"
       "SLAB_TENSION_0 判定 0\n"
       "E_STEEL_X ヤング係数 205000\n"
       "LOAD_REGION_PLUS_T 載荷 支点付近除く\n"
       "STIFFNESS_MODEL モデル 鋼桁鉄筋鋼桁鉄筋鋼桁鉄筋鋼桁\n"
       "VALUE_MIN_REINFORCE 最小 2.5 0.005 1.2 9\n"
       "s_uflg_ta_coefficient_temperature 係数 1.2\n"
       "[E]\n");
  zoz_read_sec_option_composite(errors, warnings);
  EXPECT_EQ(errors, 0);
  EXPECT_DOUBLE_EQ(counts.temperature_difference_pair[0], 12.0);
  EXPECT_DOUBLE_EQ(counts.temperature_difference_pair[1], 12.0);
  EXPECT_DOUBLE_EQ(counts.slab_tension_zero_nmm2, 0.0);
  EXPECT_DOUBLE_EQ(counts.e_steel_nmm2, 205000.0);
  EXPECT_EQ(utf(std::string(trim_right(counts.positive_temperature_region.view()))), "支点付近除く");
  EXPECT_EQ(utf(counts.stiffness_model.str()), "鋼桁鉄筋鋼桁鉄筋鋼桁");  // cut after 20 bytes
  EXPECT_DOUBLE_EQ(counts.min_reinforce_values[0], 2.5);
  EXPECT_DOUBLE_EQ(counts.min_reinforce_values[2], 1.2);
  EXPECT_DOUBLE_EQ(counts.steel_factors[7], 1.2);
}

TEST_F(OptionTest, RefusedRowsAreListedAndKeepTheirFields) {
  load("[SEC_OPTION_COMPOSITE]\n"
       "VALUE_MAX_CRACK_SIZE ひび割れ 0.004\n"
       "SIGMA_CK 強度 自動\n"
       "SLAB_TENSION_0 判定 名高速\n"
       "N_ES_EC\n"
       "UNKNOWN_KEY 説明 1\n"
       "VALUE_MIN_REINFORCE 最小鉄筋 3 0.005\n"
       "[END]\n");
  zoz_read_sec_option_composite(errors, warnings);
  EXPECT_EQ(errors, 5);
  // Two of the three numbers: refused, all three keep their defaults.
  EXPECT_DOUBLE_EQ(counts.min_reinforce_values[0], 2.0);
  EXPECT_DOUBLE_EQ(counts.min_reinforce_values[1], 0.0045);
  EXPECT_DOUBLE_EQ(counts.min_reinforce_values[2], 1.0);
  EXPECT_DOUBLE_EQ(counts.max_crack_size[0], 0.0035);
  EXPECT_DOUBLE_EQ(counts.max_crack_size[1], 0.2);
  EXPECT_DOUBLE_EQ(counts.sigma_ck_nmm2, 30.0);
  EXPECT_DOUBLE_EQ(counts.slab_tension_zero_nmm2, 0.000001);
  const std::string title = " Unknown input in [SEC_OPTION_COMPOSITE] 309.合成桁設計の基本設定";
  EXPECT_THAT(listing(),
              ElementsAre("    ", title, "    VALUE_MAX_CRACK_SIZE ひび割れ 0.004", "    ", title,
                          "    SIGMA_CK 強度 自動", "    ", title, "    N_ES_EC", "    ", title,
                          "    UNKNOWN_KEY 説明 1", "    ", title, "    VALUE_MIN_REINFORCE 最小鉄筋 3 0.005"));
}

class GridCommonTest : public CompTest {
 protected:
  void abd(const std::string& utf8) {
    std::ofstream(dir_ / "BRIDGE.ABD", std::ios::binary) << sj(utf8);
  }
};

TEST_F(GridCommonTest, GirderTypeWords) {
  struct Case {
    const char* word;
    std::int32_t code;
  };
  const Case cases[] = {{"合成後", 3}, {"2", 3},        {"AFTER", 3},   {"合成不静定力", 3}, {"非合成", 1},
                        {"1", 1},      {"NO", 1},       {"BEFORE", 1},  {"初期結果", 4},     {"initial", 4},
                        {"INITIAL", 1}};
  for (const Case& c : cases) EXPECT_EQ(abd_girder_type_code(sj(c.word)), c.code) << c.word;
}

TEST_F(GridCommonTest, ReadsTypeAndPreCompositeName) {
  load("[SEC_CONTROL]\n[END]\n");
  abd("GIRDER_TYPE 桁 合成後\n"
      "[GRID_COMMON] 101\n"
      "FILENAME_BEFORE 合成前 bridge_合成前.ABD\n"
      "GIRDER_TYPE 桁 非合成\n"
      "GIRDER_TYPE 桁 合成後\n"
      "[END_GRID_COMMON]\n");
  areas().companion_program_area.grid_girder_type = 1;
  abd_read_grid_common();
  EXPECT_EQ(areas().companion_program_area.grid_girder_type, 3);  // the later row decides
  EXPECT_EQ(utf(std::string(trim_right(areas().companion_program_area.before_composite_name.view()))),
            "bridge_合成前");
}

TEST_F(GridCommonTest, NameSuffixesAndMissingFile) {
  load("[SEC_CONTROL]\n[END]\n");
  auto& cp = areas().companion_program_area;
  cp.grid_girder_type = 4;
  abd_read_grid_common();  // no .ABD: name reset, type kept
  EXPECT_EQ(trim_right(cp.before_composite_name.view()), "NO_FILE_EXISTED");
  EXPECT_EQ(cp.grid_girder_type, 4);
  const std::pair<const char*, const char*> names[] = {
      {"FILENAME_BEFORE x name.rev2.ABD", "name.rev2"},
      {"FILENAME_BEFORE x nodot", "nodot"},
      {"FILENAME_BEFORE x .hidden", ".hidden"},
      {"filename_before x lower.ABD", "NO_FILE_EXISTED"}};
  for (const auto& [row, expected] : names) {
    abd(std::string("[GRID_COMMON]\n") + row + "\n[END]\n");
    abd_read_grid_common();
    EXPECT_EQ(trim_right(cp.before_composite_name.view()), expected) << row;
  }
  EXPECT_EQ(cp.grid_girder_type, 4);
}

}  // namespace
}  // namespace kavo::section::testing
