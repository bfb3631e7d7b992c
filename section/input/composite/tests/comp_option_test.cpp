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
       "[END]\n");
  zoz_read_sec_option_composite(errors, warnings);
  EXPECT_EQ(errors, 4);
  EXPECT_DOUBLE_EQ(counts.max_crack_size[0], 0.0035);
  EXPECT_DOUBLE_EQ(counts.max_crack_size[1], 0.2);
  EXPECT_DOUBLE_EQ(counts.sigma_ck_nmm2, 30.0);
  EXPECT_DOUBLE_EQ(counts.slab_tension_zero_nmm2, 0.000001);
  const std::string title = " Unknown input in [SEC_OPTION_COMPOSITE] 309.合成桁設計の基本設定";
  EXPECT_THAT(listing(),
              ElementsAre("    ", title, "    VALUE_MAX_CRACK_SIZE ひび割れ 0.004", "    ", title,
                          "    SIGMA_CK 強度 自動", "    ", title, "    N_ES_EC", "    ", title,
                          "    UNKNOWN_KEY 説明 1"));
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
