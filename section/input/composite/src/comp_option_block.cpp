// [SEC_OPTION_COMPOSITE] 309: material, creep, shrinkage and temperature constants,
// allowable stresses with their increase factors and the load-region and load-case choices
// of composite-girder design. Allowables given as "自動" (or negative) are derived from the
// concrete strength and the bar grade (Specifications for Highway Bridges, composite girders:
// concrete sigma_ck / 3.5, bar allowables by grade).
#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/comp_blocks.hpp"

namespace kavo::section {

namespace {

enum class Kind { text, number, number_or_auto, temperature_pair, two_numbers, three_numbers, slab_tension };

struct Key {
  std::string_view prefix;  // the leading characters that recognise the key (upper case)
  Kind kind;
  FixedText<20>* text = nullptr;
  double* number = nullptr;
};

std::vector<Key> key_table(DesignCountsArea& k) {
  std::vector<Key> keys = {
      {"SIGMA_CK", Kind::number, nullptr, &k.sigma_ck_nmm2},
      {"REINFORCE_NAME", Kind::text, &k.reinforce_name},
      {"STIFFNESS_MODEL", Kind::text, &k.stiffness_model},
      {"SUPPORT_L_0", Kind::number, nullptr, &k.support_l_015},
      {"LOAD_REGION_CREE", Kind::text, &k.creep_region},
      {"LOAD_REGION_SHRI", Kind::text, &k.shrink_region},
      {"LOAD_REGION_PLUS", Kind::text, &k.positive_temperature_region},
      {"LOAD_REGION_MINU", Kind::text, &k.negative_temperature_region},
      {"LOAD_CASE_V_STIF", Kind::text, &k.v_stiff_load_cases},
      {"LOAD_CASE_H_STIF", Kind::text, &k.h_stiff_load_cases},
      {"LOAD_CASE_SPLICE", Kind::text, &k.splice_load_cases},
      {"E_TYPE_FOR_C", Kind::text, &k.e_type_for_creep_etc},
      {"MODEL_FOR_C", Kind::text, &k.model_for_creep_etc},
      {"AC_FOR_CREE", Kind::text, &k.ac_for_creep},
      {"AC_FOR_SHRI", Kind::text, &k.ac_for_shrink},
      {"AC_FOR_TEMP", Kind::text, &k.ac_for_temperature},
      {"E_STEEL", Kind::number, nullptr, &k.e_steel_nmm2},
      {"N_ES_EC", Kind::number, nullptr, &k.n_es_ec},
      {"CREEP_FAI_1", Kind::number, nullptr, &k.creep_fai_1},
      {"CREEP_FAI_2", Kind::number, nullptr, &k.creep_fai_2},
      {"SHRINK_EPS", Kind::number, nullptr, &k.shrink_eps},
      {"T_CONCRETE_A", Kind::temperature_pair, nullptr, k.temperature_difference_pair},
      {"T_ALPHA", Kind::number, nullptr, &k.t_alpha},
      {"C_CA_SIGMA_SLAB", Kind::number_or_auto, nullptr, &k.concrete_ca_slab_nmm2},
      {"C_CA_SIGMA_GIRD", Kind::number_or_auto, nullptr, &k.concrete_ca_girder_nmm2},
      {"C_CA_COEFFICIENT_SLAB", Kind::number, nullptr, &k.concrete_ca_factor_slab_girder},
      {"C_CA_COEFFICIENT_TEMP", Kind::number, nullptr, &k.concrete_ca_factor_temperature},
      {"C_CA_COEFFICIENT_PRE", Kind::number, nullptr, &k.concrete_ca_factor_prestress},
      {"C_TA_SIGMA_SLAB_UL", Kind::number_or_auto, nullptr, &k.concrete_ta_slab_faces_nmm2},
      {"C_TA_SIGMA_SLAB_CE", Kind::number_or_auto, nullptr, &k.concrete_ta_slab_centre_nmm2},
      {"C_TA_SIGMA_EXCE", Kind::number, nullptr, &k.concrete_ta_except_live_nmm2},
      {"C_TA_COEFFICIENT_TEMP", Kind::number, nullptr, &k.concrete_ta_factor_temperature},
      {"C_TA_SIGMA_CONS", Kind::number_or_auto, nullptr, &k.concrete_ta_construction_nmm2},
  };
  static constexpr std::string_view steel[12] = {
      "S_UFLG_CA_COEFFICIENT_CREE", "S_LFLG_CA_COEFFICIENT_CREE", "S_LFLG_TA_COEFFICIENT_CREE",
      "S_UFLG_TA_COEFFICIENT_CREE", "S_UFLG_CA_COEFFICIENT_TEMP", "S_LFLG_CA_COEFFICIENT_TEMP",
      "S_LFLG_TA_COEFFICIENT_TEMP", "S_UFLG_TA_COEFFICIENT_TEMP", "S_UFLG_CA_COEFFICIENT_CONS",
      "S_LFLG_CA_COEFFICIENT_CONS", "S_LFLG_TA_COEFFICIENT_CONS", "S_UFLG_TA_COEFFICIENT_CONS"};
  for (int i = 0; i < 12; ++i) keys.push_back({steel[i], Kind::number, nullptr, &k.steel_factors[i]});
  const std::vector<Key> rest = {
      {"REINFORCE_TA", Kind::number_or_auto, nullptr, &k.reinforce_ta_nmm2},
      {"REINFORCE_CA", Kind::number_or_auto, nullptr, &k.reinforce_ca_nmm2},
      {"REINFORCE_YI", Kind::number_or_auto, nullptr, &k.reinforce_yield_nmm2},
      {"R_COEFFICIENT_S", Kind::number, nullptr, &k.reinforce_factor_slab_girder},
      {"TYPE_SLAB_GIRDER", Kind::text, &k.slab_girder_method},
      {"CASE_SLAB_GIRDER", Kind::text, &k.slab_girder_cases},
      {"TYPE_CRACK_METH", Kind::text, &k.crack_method},
      {"CASE_CRACK_SIZE", Kind::text, &k.crack_cases},
      {"VALUE_MAX_CRACK", Kind::two_numbers, nullptr, k.max_crack_size},
      {"CASE_MIN_REINF", Kind::text, &k.min_reinforce_cases},
      {"VALUE_MIN_REINF", Kind::three_numbers, nullptr, k.min_reinforce_values},
      {"SLAB_TENSION_0", Kind::slab_tension, nullptr, &k.slab_tension_zero_nmm2},
  };
  keys.insert(keys.end(), rest.begin(), rest.end());
  return keys;
}

void set_defaults(DesignCountsArea& k) {
  k.sigma_ck_nmm2 = 30.0;
  k.reinforce_name = "SD345";
  k.stiffness_model = "合成"_sj;
  k.support_l_015 = 0.15;
  k.creep_region = "後死"_sj;
  k.shrink_region = "支点付近除く"_sj;
  k.positive_temperature_region = "全長"_sj;
  k.negative_temperature_region = "全長"_sj;
  k.v_stiff_load_cases = k.h_stiff_load_cases = k.splice_load_cases = "常時換算全ケース"_sj;
  k.e_type_for_creep_etc = "示方書7"_sj;
  k.model_for_creep_etc = "全体"_sj;
  k.ac_for_creep = k.ac_for_shrink = k.ac_for_temperature = "有効幅"_sj;
  k.e_steel_nmm2 = 200000.0;
  k.n_es_ec = 7.0;
  k.creep_fai_1 = 2.0;
  k.creep_fai_2 = 4.0;
  k.shrink_eps = 0.0002;
  k.temperature_difference_pair[0] = k.temperature_difference_pair[1] = 10.0;
  k.t_alpha = 0.000012;
  k.concrete_ca_slab_nmm2 = k.concrete_ca_girder_nmm2 = -1.0;
  k.concrete_ca_factor_slab_girder = 1.40;
  k.concrete_ca_factor_temperature = 1.15;
  k.concrete_ca_factor_prestress = 1.25;
  k.concrete_ta_slab_faces_nmm2 = k.concrete_ta_slab_centre_nmm2 = -1.0;
  k.concrete_ta_except_live_nmm2 = 0.0;
  k.concrete_ta_factor_temperature = 1.15;
  k.concrete_ta_construction_nmm2 = -1.0;
  const double steel[12] = {1.15, 1.00, 1.00, 1.00, 1.30, 1.15, 1.15, 1.15, 1.25, 1.25, 1.25, 1.25};
  std::copy(std::begin(steel), std::end(steel), k.steel_factors);
  k.reinforce_ta_nmm2 = k.reinforce_ca_nmm2 = k.reinforce_yield_nmm2 = -1.0;
  k.reinforce_factor_slab_girder = 1.20;
  k.slab_girder_method = "示方書"_sj;
  k.slab_girder_cases = "全ケース"_sj;
  k.crack_method = "JH";
  k.crack_cases = "全ケース"_sj;
  k.max_crack_size[0] = 0.0035;
  k.max_crack_size[1] = 0.2;
  k.min_reinforce_cases = "死荷重"_sj;
  k.min_reinforce_values[0] = 2.0;
  k.min_reinforce_values[1] = 0.0045;
  k.min_reinforce_values[2] = 1.0;
  k.slab_tension_zero_nmm2 = 0.000001;
}

// Reads the value items of a row for one key; false when they do not read (the field keeps
// its earlier value).
bool take_value(const BlockReader& block, const Key& key) {
  std::string key_word, description, value;
  switch (key.kind) {
    case Kind::text:
      if (block.read(key_word, description, value) != IoStatus::ok) return false;
      *key.text = fit(value, 20);
      return true;
    case Kind::number: {
      double v = 0.0;
      if (block.read(key_word, description, v) != IoStatus::ok) return false;
      *key.number = v;
      return true;
    }
    case Kind::number_or_auto: {
      if (block.read(key_word, description, value) != IoStatus::ok) return false;
      if (begins_with(value, "自"_sj)) {
        *key.number = -1.0;
        return true;
      }
      double v = 0.0;
      if (block.read(key_word, description, v) != IoStatus::ok) return false;
      *key.number = v;
      return true;
    }
    case Kind::temperature_pair: {
      double plus = 0.0, minus = 0.0;
      if (block.read(key_word, description, plus, minus) == IoStatus::ok) {
        key.number[0] = std::fabs(plus);
        key.number[1] = std::fabs(minus);
        return true;
      }
      if (block.read(key_word, description, plus) != IoStatus::ok) return false;
      key.number[0] = key.number[1] = std::fabs(plus);
      return true;
    }
    case Kind::two_numbers: {
      double v[2] = {};
      if (block.read(key_word, description, v[0], v[1]) != IoStatus::ok) return false;
      std::copy(v, v + 2, key.number);
      return true;
    }
    case Kind::three_numbers: {
      double v[3] = {};
      if (block.read(key_word, description, v[0], v[1], v[2]) != IoStatus::ok) return false;
      std::copy(v, v + 3, key.number);
      return true;
    }
    case Kind::slab_tension: {
      if (block.read(key_word, description, value) != IoStatus::ok) return false;
      double v = 0.0;
      // A text that is no number ("名高速") keeps the threshold and is still accepted.
      if (block.read(key_word, description, v) == IoStatus::ok) *key.number = v;
      return true;
    }
  }
  return false;
}

void derive_automatic(DesignCountsArea& k) {
  const double ck = k.sigma_ck_nmm2;
  const std::string_view grade = trim_right(k.reinforce_name.view());
  const bool sd295 = begins_with(k.reinforce_name.view(), "SD295A") || grade == "SD295B";
  if (k.reinforce_ta_nmm2 < 0.0) k.reinforce_ta_nmm2 = 140.0;
  if (k.reinforce_ca_nmm2 < 0.0) k.reinforce_ca_nmm2 = sd295 ? 180.0 : 200.0;
  if (k.reinforce_yield_nmm2 < 0.0) k.reinforce_yield_nmm2 = sd295 ? 295.0 : 345.0;
  if (k.concrete_ca_slab_nmm2 < 0.0) k.concrete_ca_slab_nmm2 = std::min(ck / 3.5, 10.0);
  if (k.concrete_ca_girder_nmm2 < 0.0) k.concrete_ca_girder_nmm2 = std::min(ck / 3.5, 10.0);
  if (k.concrete_ta_slab_faces_nmm2 < 0.0) k.concrete_ta_slab_faces_nmm2 = std::min(ck / 15.0, 2.5);
  if (k.concrete_ta_slab_centre_nmm2 < 0.0) k.concrete_ta_slab_centre_nmm2 = std::min(ck / 25.0, 1.5);
  if (k.concrete_ta_construction_nmm2 < 0.0) k.concrete_ta_construction_nmm2 = std::min(ck / 40.0, 1.0);
}

}  // namespace

void zoz_read_sec_option_composite(std::int32_t& error_count, std::int32_t&) {
  auto& a = areas();
  DesignCountsArea& k = a.design_counts_area;
  set_defaults(k);
  const std::vector<Key> keys = key_table(k);
  BlockSpec reader_spec;
  reader_spec.keyword = {"[SEC_OPTION_COMPOS", "[sec_option_compos"};
  reader_spec.report.lead = {{"    ", false}};
  reader_spec.report.title = {" Unknown input in [SEC_OPTION_COMPOSITE] 309.合成桁設計の基本設定"_sj, false};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, a.work_file_unit_area.check_listing_unit);
  if (block.find()) {
    while (block.next()) {
      std::string key_word, description;
      bool taken = false;
      if (block.read(key_word, description) == IoStatus::ok) {
        for (const Key& key : keys) {
          const std::string lower = ascii_lower(key.prefix);
          if (!matches(block.line(), {key.prefix, lower})) continue;
          taken = take_value(block, key);
          break;
        }
      }
      if (!taken) block.report_unknown(error_count);
    }
  }
  derive_automatic(k);
}

}  // namespace kavo::section
