// [SEC_CONTROL] 301, [SEC_OPTION_SECTION] 302 and [SEC_OPTION_BOX] 308: the switches of a design
// run, the summary of their input checks, and the analysis scale (counts of girders, cross
// beams and lines) of the runs whose section forces do not come from the suite's own solver.
#include "kavo/section/input/ctrl_control_blocks.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/ctrl_input_checks.hpp"
#include "kavo/section/input/code_number.hpp"
#include "kavo/section/input/ctrl_option_rows.hpp"
#include "kavo/section/screen/progress.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

namespace {

bool first_is(std::string_view value, char a, char b) { return !value.empty() && (value[0] == a || value[0] == b); }

// The progress line of the main window with the stage reached.
void show_stage(std::int32_t percent, std::string_view text) {
  if (platform::has_runtime()) scr_show_progress(percent, text);
}

// ---- defaults --------------------------------------------------------------------------

void set_run_control_defaults(RunControlArea& r) {
  const std::int32_t mode = r.analysis_mode;  // set by the shell for the chosen data file
  r = RunControlArea{};
  r.analysis_mode = mode;
  r.specifications = "H14";
  r.type_force_for_curved_girder = "死荷重"_sj;
  r.cross_center_line_type = "自動"_sj;
  r.cross_end_web_t_type = "横桁腹板"_sj;
  r.rn_fatigue = double(0.03f);
  r.area_code = 1;
  r.automatic_v_stiff = 1;
  // 302
  r.stress_margin = 0.0;
  r.compression_u_flg = "全強"_sj;
  r.box_compression_u_flg = "局部"_sj;
  r.t_change_type = "幅変化"_sj;
  r.s_change_type = "厚変化"_sj;
  r.m_change_type = "FLG厚 "_sj;
  r.least_grade = "SM490Y";
  r.max_flange_thickness_mm = 100;
  for (auto& set : r.h_stiff_positions) set = {0.20, 0.14, 0.36};
  r.no_paint_material_is_used_for_all = "入力"_sj;
  r.h_steel_is_used_for_all = "入力"_sj;
  // 308
  r.no_consider_ixy = "自動"_sj;
  r.box_rib_scallop_r = 25;
  r.box_rib_scallop_s = 0;
  r.box_rib_scallop_h = 0;
  r.dis_center_type = "IN";
  r.box_step_line_rule = "直角優先"_sj;
}

// ---- [SEC_V_STIFF]: the vertical-stiffener dimension ---------------------------------------

// The slots per panel that the stiffener tables need: the largest count of a 313 row (at
// least 5) plus 3. The count is the row's eighth field; a cross-line name that happens to be
// a number is no count.
std::int32_t vertical_stiffener_dimension(int input_unit, int check_unit) {
  std::int32_t dim = 5;
  BlockReader block({{"[SEC_V_STI", "[sec_v_sti"}, true, 0, {}}, input_unit, check_unit);
  if (block.find()) {
    while (block.next()) {
      std::int32_t n = 0;
      if (secblk::v_stiff_row_count(block.line(), n) && n > dim && n <= secblk::v_stiff_count_limit) dim = n;
    }
  }
  return dim + 3;
}

// ---- 301 -------------------------------------------------------------------------------------

void read_group_sizes(OptionRows& rows, std::int32_t& count, std::array<double, 1000>& widths,
                      std::array<double, 1000>& thicknesses, std::int32_t& given) {
  std::string key, expl, value;
  std::int32_t n = 0;
  if (rows.block.read(key, expl, value, n) != IoStatus::ok || n < 1 || n > 100) return;
  count = n;
  std::vector<double> w(static_cast<std::size_t>(n)), t(static_cast<std::size_t>(n));
  ListReader r(rows.block.line());
  r.read(key).read(expl).read(value).read(n);
  for (std::size_t i = 0; i < w.size(); ++i) r.read(w[i]).read(t[i]);
  if (!r.ok()) return;
  given = -1;
  for (std::size_t i = 0; i < w.size(); ++i) {
    widths[i] = w[i];
    thicknesses[i] = t[i];
  }
}

void read_longitudinal_rib_counts(OptionRows& rows, RunControlArea& r) {
  std::string key, expl, value;
  std::int32_t nt = 0, nc = 0;
  if (rows.block.read(key, expl, value, nt, nc) != IoStatus::ok) return;
  r.l_rib_count_read = {nt, nc};
  r.l_rib_count_used = {nt, nc};
  double first = 0, second = 0;
  if (rows.block.read(key, expl, value, nt, nc, first, second) != IoStatus::ok) return;
  r.l_rib_first_values = {first, second};
  const std::size_t t_count = nt > 0 ? static_cast<std::size_t>(nt) : 0;
  const std::size_t c_count = nc > 0 ? static_cast<std::size_t>(nc) : 0;
  auto store = [](const std::vector<double>& v, std::size_t from, std::size_t n, std::array<double, 100>& table) {
    for (std::size_t i = 0; i < n && i < table.size(); ++i) table[i] = v[from + i];
  };
  if (first > 0.001) {
    std::vector<double> v(t_count + c_count);
    {
      ListReader rd(rows.block.line());
      rd.read(key).read(expl).read(value).read(nt).read(nc);
      for (std::size_t i = 0; i < t_count; ++i) rd.read(v[i]);
      if (!rd.ok()) return;
      store(v, 0, t_count, r.l_rib_tension_positions);
    }
    ListReader rd(rows.block.line());
    rd.read(key).read(expl).read(value).read(nt).read(nc);
    for (std::size_t i = 0; i < v.size(); ++i) rd.read(v[i]);
    if (rd.ok()) store(v, t_count, c_count, r.l_rib_compression_positions);
  } else {
    // The tension side given as a single 0.
    std::vector<double> v(1 + c_count);
    ListReader rd(rows.block.line());
    rd.read(key).read(expl).read(value).read(nt).read(nc);
    for (std::size_t i = 0; i < v.size(); ++i) rd.read(v[i]);
    if (rd.ok()) store(v, 1, c_count, r.l_rib_compression_positions);
  }
}

void read_analysis_mode(std::string_view value, RunControlArea& r, RunStateArea& run) {
  if (first_is(value, 'Y', 'y')) {
    r.analysis_mode = 0;
    run.design_force_increase_factor = 1.0;
    run.design_force_increase_switch = 0;
    // Footbridges: design forces raised by 15 %.
    if (begins_with(value, "YES_歩道橋"_sj) || begins_with(value, "yes_歩道橋"_sj)) {
      run.design_force_increase_factor = 1.15;
      run.design_force_increase_switch = 1;
    }
  } else if (first_is(value, 'N', 'n') || begins_with(value, "UC") || begins_with(value, "uc") ||
             begins_with(value, "RE-VIZA") || begins_with(value, "re-viza")) {
    // The outside grillage program's files; its own name selects them too, so that the word
    // "RE-VIZA" cannot silently fall back to the suite's own analysis.
    r.analysis_mode = 1;
  } else if (begins_with(value, "単"_sj)) {
    r.analysis_mode = 2;
  } else if (begins_with(value, "断面1のみ"_sj)) {
    r.analysis_mode = -11;
  } else if (begins_with(value, "断面1_2のみ"_sj)) {
    r.analysis_mode = -12;
  } else if (begins_with(value, "断面継手のみ"_sj)) {
    r.analysis_mode = -13;
  } else if (begins_with(value, "ブ"_sj)) {
    r.analysis_mode = -20;
  } else if (begins_with(value, "縦"_sj)) {
    r.analysis_mode = -21;
  } else if (begins_with(value, "床"_sj)) {
    r.analysis_mode = -22;
  } else if (begins_with(value, "図面照合"_sj)) {
    r.analysis_mode = -31;
  } else {
    r.analysis_mode = 0;
  }
}

std::int32_t max_h_stiff_code(std::string_view v, bool& known) {
  known = true;
  auto is = [&](std::string_view s) { return trim_right(v) == s; };
  if (is("0") || is("0段のみ"_sj)) return 0;
  if (is("1") || begins_with(v, "1段のみ"_sj)) return 1;
  if (is("2") || begins_with(v, "2段のみ"_sj)) return 2;
  if (is("12") || is("1段OR2段"_sj) || begins_with(v, "1段 OR 2段"_sj)) return 12;
  if (is("012") || is("なしOR1段OR2段"_sj) || begins_with(v, "なし OR 1段 OR 2段"_sj)) return 120;
  if (is("01") || is("なしOR1段"_sj) || begins_with(v, "なし OR 1段"_sj)) return 10;
  known = false;
  return 0;
}

void read_sec_control(int input_unit, int check_unit, std::int32_t& errors, std::int32_t& warnings,
                      std::int32_t& lateral_flag, std::int32_t& stiffness_code) {
  SectionAreas& a = areas();
  RunControlArea& r = a.run_control_area;
  BlockReader block({{"[SEC_CONT", "[sec_cont"}, true, 300, {}}, input_unit, check_unit);
  if (!block.find()) return;
  const std::string label = "301.[SEC_control]";
  const std::string warn_tail = "を入力して下さい． input it in 301.[SEC_control]"_sj;
  OptionRows rows{block, check_unit, errors, warnings, " Error: Unknown input it 301.[SEC_CONTROL] ", label};
  while (block.next()) {
    const std::string& line = block.line();
    auto key = [&](std::string_view upper) { return key_matches(line, upper); };
    auto yes_no = [&](std::int32_t& target) {
      if (rows.read3()) rows.yes_no(target);
    };
    if (key("SPECIFICA") && rows.read3()) r.specifications = rows.value;
    if (key("RESET_RESULT") && rows.read3()) {
      if (begins_with(rows.value, "自動"_sj)) r.reset_results = 2;
      else if (first_is(rows.value, 'N', 'n')) r.reset_results = 0;
      r.reset_results_read = r.reset_results;
    }
    if (key("DONOT_DESIGN_CR")) yes_no(r.donot_design_cross);
    if (key("DONOT_DESIGN_SW")) yes_no(r.donot_design_sway);
    if (key("DONOT_DESIGN_LA") && rows.read3()) {
      if (begins_with(rows.value, "設置しない"_sj)) {
        r.donot_design_lateral = 0;
        lateral_flag = -1;
      } else {
        rows.yes_no(r.donot_design_lateral);
      }
    }
    if (key("DONOT_DESIGN_SU")) yes_no(r.donot_design_support_stiff_or_dia);
    if (key("DONOT_DESIGN_SP")) yes_no(r.donot_design_splice);
    if (key("AUTOMATIC_SE")) yes_no(r.automatic_section);
    if (key("AUTOMATIC_CO")) yes_no(r.automatic_compression_side_when_t_up);
    if (key("STIFFNESS_IS_CA")) yes_no(r.stiffness_is_calculated_more_strictly);
    if (key("AUTOMATIC_SP")) yes_no(r.automatic_splice);
    if (key("AUTOMATIC_H_") && rows.read3()) {
      rows.yes_no(r.automatic_h_stiff);
      if (begins_with(rows.value, "NO-A") || begins_with(rows.value, "no-a")) r.automatic_h_stiff_all_sections = 0;
      std::string k, e, v;
      std::int32_t n = 0;
      if (block.read(k, e, v, n) == IoStatus::ok) r.h_stiff_lap_minimum = n;
    }
    if (key("AUTOMATIC_V_") && rows.read3()) {
      const std::string& v = rows.value;
      if (begins_with(v, "NO_2") || begins_with(v, "no_2")) r.automatic_v_stiff = -2;
      else if (begins_with(v, "NO_3") || begins_with(v, "no_3")) r.automatic_v_stiff = -3;
      else if (begins_with(v, "NO") || begins_with(v, "no")) r.automatic_v_stiff = -1;
      else if (begins_with(v, "YES_2") || begins_with(v, "yes_2")) r.automatic_v_stiff = 2;
      else if (begins_with(v, "YES_3") || begins_with(v, "yes_3")) r.automatic_v_stiff = 3;
      else if (begins_with(v, "YES") || trim_right(v) == "yes") r.automatic_v_stiff = 1;
    }
    if ((begins_with(line, "GROUP_H") || begins_with(line, "GROUP_h")) && rows.read3()) {
      rows.yes_no(r.group_h_stiff);
      r.group_h_stiff_read = r.group_h_stiff;
      read_group_sizes(rows, r.h_stiff_group_count, r.h_stiff_group_width, r.h_stiff_group_thickness,
                       r.h_stiff_group_sizes_given);
    }
    if ((begins_with(line, "GROUP_V") || begins_with(line, "GROUP_v")) && rows.read3()) {
      rows.yes_no(r.group_v_stiff);
      read_group_sizes(rows, r.v_stiff_group_count, r.v_stiff_group_width, r.v_stiff_group_thickness,
                       r.v_stiff_group_sizes_given);
    }
    if (key("AUTOMATIC_CR") && rows.read3()) {
      const std::string& v = rows.value;
      if (begins_with(v, "寸法"_sj)) r.automatic_cross_rib = 1;
      else if (begins_with(v, "配置"_sj)) r.automatic_cross_rib = 0;
      else if (v == "NO") r.automatic_cross_rib = -1;
      else r.automatic_cross_rib = 2;
      std::string k, e, x;
      std::int32_t i1 = 0, i2 = 0;
      if (block.read(k, e, x, i1, i2) == IoStatus::ok) r.cross_rib_values = {i1, i2};
    }
    if (key("AUTOMATIC_LO") && rows.read3()) {
      const std::string& v = rows.value;
      if (first_is(v, 'N', 'n')) {
        r.l_rib_dimensions_automatic = 0;
        r.l_rib_placement_automatic = 0;
      } else if (begins_with(v, "配"_sj)) {
        r.l_rib_dimensions_automatic = 0;
      } else if (begins_with(v, "寸"_sj)) {
        r.l_rib_placement_automatic = 0;
      }
      read_longitudinal_rib_counts(rows, r);
    }
    if (key("AUTOMATIC_FI") && rows.read3()) {
      if (first_is(rows.value, 'N', 'n')) r.automatic_fixed_distance = 0;
      std::string k, e;
      double uf = 0, lf = 0;
      bool got = block.read(k, e, uf, lf) == IoStatus::ok;
      if (!got && block.read(k, e, uf) == IoStatus::ok) {
        lf = uf;
        got = true;
      }
      if (got) {
        r.fixed_distance_upper_m = uf;
        r.fixed_distance_lower_m = lf;
        r.automatic_fixed_distance = (uf > 0 && lf > 0) ? 3 : 1;
      } else {
        std::int32_t scratch = 0;
        rows.yes_no(scratch);
      }
    }
    if (key("AUTOMATIC_RA") && rows.read3()) {
      const std::string& v = rows.value;
      if (first_is(v, 'N', 'n')) r.automatic_radius = 0;
      else if (begins_with(v, "無"_sj)) r.automatic_radius = 2;
      std::string k, e;
      double radius = 0;
      if (block.read(k, e, radius) == IoStatus::ok) {
        r.radius_m = radius;
        if (std::fabs(radius) > 10) r.automatic_radius = 3;
        else if (radius >= 0) r.automatic_radius = 1;
        else r.automatic_radius = 2;
      } else if (!begins_with(v, "無"_sj)) {
        std::int32_t scratch = 0;
        rows.yes_no(scratch);
      }
    }
    if (key("AXIAL_FORCE")) yes_no(r.axial_force_is_not_considered);
    if (key("MZ_IS_NOT")) yes_no(r.mz_is_not_considered);
    if (key("SY_IS_NOT") || key("SY_FORCE_")) yes_no(r.sy_force_is_not_considered);
    if (key("LENGTH_FROM")) yes_no(r.length_from_line_file_is_used);
    if (key("SECTION_FORCE")) rows.read3();  // only NO at present: the switch stays
    if (key("TYPE_FORCE") && rows.read3()) {
      const std::string& v = rows.value;
      if (begins_with(v, "死"_sj)) r.type_force_for_curved_girder = "死荷重"_sj;
      else if (begins_with(v, "前"_sj)) r.type_force_for_curved_girder = "前死  "_sj;
      else if (begins_with(v, "全"_sj)) r.type_force_for_curved_girder = "全荷重"_sj;
      else rows.warn(" Warning: 死荷 or 全荷重 or 前死を入力して下さい． input it in 301.[SEC_control]"_sj);
    }
    if (key("MAX_H_STIFF") && rows.read3()) {
      const std::string rest(trim_left(text_after_fields(line, 2)));
      bool known = false;
      const std::int32_t code = max_h_stiff_code(rest, known);
      if (known) r.max_h_stiff_number = code;
      else rows.warn(" Warning: 0;1;2;01;12;012;0段のみ;1段のみ;2段のみ;1段 OR 2段; なし OR 1段 など"_sj + warn_tail);
    }
    if (key("AREA_COD") && rows.read3()) {
      const std::string& v = rows.value;
      if (begins_with(v, "東北"_sj)) r.area_code = 2;
      else if (begins_with(v, "北海道25"_sj)) r.area_code = 3;
      else if (begins_with(v, "北海道35"_sj)) r.area_code = 4;
      else if (begins_with(v, "北海道36"_sj)) r.area_code = 5;
      else if (begins_with(v, "一般"_sj)) r.area_code = 1;
      else rows.warn(" Warning: 一般 or 東北 or 北海道25 or 北海道35 or 北海道36"_sj + warn_tail);
    }
    if (begins_with(line, "YEAR") || begins_with(line, "year")) {
      std::string k, e;
      std::int32_t years = 0;
      if (block.read(k, e, years) == IoStatus::ok) r.year_fatigue = years;
      else rows.error();
    }
    if (begins_with(line, "RN_F") || begins_with(line, "rn_f")) {
      std::string k, e;
      double rn = 0;
      if (block.read(k, e, rn) == IoStatus::ok) r.rn_fatigue = rn;
      else rows.error();
    }
    if ((begins_with(line, "KAVO_A") || begins_with(line, "kavo_a") || begins_with(line, "KAVO_a")) && rows.read3())
      read_analysis_mode(rows.value, r, a.run_state_area);
    if (key("CROSS_C") && rows.read3()) r.cross_center_line_type = std::string_view(rows.value).substr(0, 8);
    if (key("CROSS_E") && rows.read3()) {
      if (begins_with(rows.value, "VS")) r.cross_end_web_t_type = "VS優先  "_sj;
      else if (begins_with(rows.value, "補"_sj)) r.cross_end_web_t_type = "補剛材  "_sj;
    }
    if (key("CROSS_S") && rows.read3()) {
      const std::string& v = rows.value;
      if (begins_with(v, "換"_sj) || begins_with(v, "0")) stiffness_code = 0;
      else if (begins_with(v, "1") || begins_with(v, "１"_sj)) stiffness_code = 1;
    }
    if ((begins_with(line, "GI") || begins_with(line, "gi")) && rows.read3()) {
      const std::string& v = rows.value;
      if (begins_with(v, "1") || begins_with(v, "非合成"_sj) || begins_with(v, "NO") || begins_with(v, "no"))
        r.girder_type = 1;
      else if (begins_with(v, "2") || begins_with(v, "合成"_sj) || begins_with(v, "AF") || begins_with(v, "af"))
        r.girder_type = 3;
      else
        rows.warn(" Warning: 非合成 or 合成 or NO or AFTER"_sj + warn_tail);
    }
    if (key("DIA_OUTPUT")) yes_no(r.dia_output_is_in_cross);
    if (key("BRACKET_OUTPUT")) yes_no(r.bracket_output_is_in_cross);
  }
  if (r.analysis_mode <= -20) r.bracket_output_is_in_cross = 0;
  if (r.automatic_h_stiff_all_sections == 0) r.group_h_stiff = 0;
}

// ---- 302 -------------------------------------------------------------------------------------

void read_sec_option_section(int input_unit, int check_unit, std::int32_t& errors, std::int32_t& warnings) {
  SectionAreas& a = areas();
  RunControlArea& r = a.run_control_area;
  BlockReader block({{"[SEC_OPTION_SE", "[sec_option_se"}, true, 300, {}}, input_unit, check_unit);
  if (!block.find()) return;
  const std::string label = "302.[SEC_OPTION_SECTION]";
  const std::string tail = " input it 302.[SEC_OPTION_SECTION]";
  OptionRows rows{block, check_unit, errors, warnings, " Error: Unknown input it 302.[SEC_OPTION_SECTION] ", label};
  std::string k, e;
  while (block.next()) {
    const std::string& line = block.line();
    auto key = [&](std::string_view upper) { return key_matches(line, upper); };
    auto yes_no = [&](std::int32_t& target) {
      if (rows.read3()) rows.yes_no(target);
    };
    auto read_int = [&](std::int32_t& target) {
      std::int32_t v = 0;
      if (block.read(k, e, v) == IoStatus::ok) {
        target = v;
        return true;
      }
      rows.error();
      return false;
    };
    auto read_real = [&](double& target) {
      double v = 0;
      if (block.read(k, e, v) == IoStatus::ok) {
        target = v;
        return true;
      }
      rows.error();
      return false;
    };
    // Y -> yes_value, N -> no_value, otherwise the value as a number.
    auto value_int = [&](std::int32_t& target, std::int32_t yes_value, std::int32_t no_value) {
      if (!rows.read3()) return;
      if (first_is(rows.value, 'Y', 'y')) target = yes_value;
      else if (first_is(rows.value, 'N', 'n')) target = no_value;
      else if (std::int32_t v = 0; list_read(rows.value, v) == IoStatus::ok) target = v;
      else rows.error();
    };
    auto byte_pair = [&](std::size_t from1, std::string_view two) {
      return line.size() >= from1 + 1 && line.compare(from1 - 1, two.size(), two) == 0;
    };

    if (key("SI")) {
      double v = 0;
      if (read_real(v)) {
        r.stress_margin = v;
        if (std::fabs(v) > 140) {
          ++errors;
          chk_write(check_unit, " Error: 断面計算での応力度の余裕値は大きすぎます．"_sj + tail);
          chk_write(check_unit, "    " + std::string(block.row()));
        }
      }
    }
    if (key("COMPRE") && rows.read3()) {
      const std::string& v = rows.value;
      if (begins_with(v, "全"_sj)) r.compression_u_flg = "全強"_sj;
      else if (begins_with(v, "局"_sj) || begins_with(v, "LO") || begins_with(v, "lo")) r.compression_u_flg = "局部"_sj;
      else if (begins_with(v, "曲"_sj) || begins_with(v, "be") || begins_with(v, "BE")) r.compression_u_flg = "曲げ"_sj;
      else if (begins_with(v, "LF") || begins_with(v, "lf")) r.compression_u_flg = "LFLG";
      else rows.warn(" Warning: 全強 or 局部 or 曲げ圧縮 or LFLG同様 を入力して下さい．"_sj + tail);
    }
    if (key("BOX_COMPRE") && rows.read3()) {
      if (begins_with(rows.value, "全"_sj)) r.box_compression_u_flg = "全強"_sj;
      else if (begins_with(rows.value, "局"_sj)) r.box_compression_u_flg = "局部"_sj;
      else rows.warn(" Warning: 全強 or 局部 を入力して下さい．"_sj + tail);
    }
    if (key("T_CH") && rows.read3()) {
      const std::string& v = rows.value;
      if (begins_with(v, "幅"_sj) || begins_with(v, "WI") || begins_with(v, "wi")) r.t_change_type = "幅変化"_sj;
      else if (begins_with(v, "材"_sj) || begins_with(v, "MA") || begins_with(v, "ma")) r.t_change_type = "材質変"_sj;
      else rows.warn(" Warning: 幅変化 or 材質変化 を入力して下さい．"_sj + tail);
    }
    if (key("S_CH") && rows.read3()) {
      const std::string& v = rows.value;
      if (begins_with(v, "厚"_sj) || begins_with(v, "TH") || begins_with(v, "th")) r.s_change_type = "厚変化"_sj;
      else if (begins_with(v, "材"_sj) || begins_with(v, "MA") || begins_with(v, "ma")) r.s_change_type = "材質変"_sj;
      else rows.warn(" Warning: 厚変化 or 材質変化 を入力して下さい．"_sj + tail);
    }
    if (key("M_CH") && rows.read3()) {
      if (first_is(rows.value, 'F', 'f')) r.m_change_type = "FLG厚 "_sj;
      else if (first_is(rows.value, 'W', 'w')) r.m_change_type = "WEB厚 "_sj;
      else rows.warn(" Warning: FLG厚変化 or WEB厚変化 を入力して下さい．"_sj + tail);
    }
    if (begins_with(line, "THICK_DIFFERENT_LE") || byte_pair(17, "le")) yes_no(r.thick_different_less_than_half);
    if (begins_with(line, "THICK_DIFFERENT_SM") || byte_pair(17, "sm")) value_int(r.thick_different_limit_mm, 25, 0);
    if (begins_with(line, "THICK_DIFFERENT_LARGE_THAN_6")) value_int(r.thick_different_least_mm, 6, 0);
    if (begins_with(line, "THICK_DIFFERENT_LARGE_THAN_2")) yes_no(r.thick_different_large_than_2mm);
    if (begins_with(line, "THICK_DIFFERENT_LARGE_THAN_3")) yes_no(r.thick_different_large_than_3mm);
    if (begins_with(line, "THICK_DIFFERENT_NO")) yes_no(r.thick_different_not_7mm);
    if (begins_with(line, "THICK_1mm") || byte_pair(7, "1MM")) yes_no(r.thick_1mm_size_no_market_size);
    if (key("SM490")) yes_no(r.sm490_is_not_used_for_autoselect);
    if (key("SAME_")) yes_no(r.same_in_a_girder_when_width_changed);
    if (key("MIN_MATER") && rows.read3()) {
      const std::string value(trim_left(rows.value));
      r.least_grade = value;
      if (begins_with(value, "0")) {
        r.least_grade = "0";
      } else {
        std::int32_t result = 0;
        zoz_check_steel_grade(r.least_grade.view(), block.row(), check_unit, errors, result, label);
      }
    }
    if (key("MIN_WEB_T")) read_int(r.min_web_thickness_mm);
    if (key("MAX_WEB_T")) read_int(r.max_web_thickness_mm);
    if (key("MIN_FLG_T") && read_int(r.min_flg_thickness_mm) && r.min_flg_thickness_mm < 6)
      r.min_flg_thickness_mm = 9;
    if (key("MAX_FLG_T")) {
      std::int32_t t = 0;
      if (read_int(t)) {
        r.max_flange_thickness_mm = t;
        r.max_flg_thickness_slots_mm.fill(t);
        std::string grade;
        std::int32_t second = 0;
        if (block.read(k, e, t, grade, second) == IoStatus::ok) {
          r.max_flg_thickness_grades[0] = grade;
          r.max_flg_thickness_slots_mm[1] = second;
        } else {
          continue;  // the keys after this one are not tested on the row
        }
      }
    }
    if (key("MIN_FLG_W")) read_int(r.min_flg_width_mm);
    if (key("MAX_FLG_W")) read_int(r.max_flg_width_mm);
    if (key("WIDTH_OF_F")) yes_no(r.width_of_flg_is_fixed);
    if (key("HDIS_02")) {
      std::array<double, 12> v{};
      if (block.read(k, e, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]) ==
          IoStatus::ok) {
        // Four triples a, b, c, d go to sets 1, 3, 2, 4.
        const std::array<std::size_t, 4> set_of{0, 2, 1, 3};
        for (std::size_t t = 0; t < 4; ++t) r.h_stiff_positions[set_of[t]] = {v[3 * t], v[3 * t + 1], v[3 * t + 2]};
      } else if (block.read(k, e, v[0], v[1], v[2], v[3], v[4], v[5]) == IoStatus::ok) {
        r.h_stiff_positions[0] = r.h_stiff_positions[1] = {v[0], v[1], v[2]};
        r.h_stiff_positions[2] = r.h_stiff_positions[3] = {v[3], v[4], v[5]};
      } else if (block.read(k, e, v[0], v[1], v[2]) == IoStatus::ok) {
        for (auto& set : r.h_stiff_positions) set = {v[0], v[1], v[2]};
      } else {
        rows.error();
      }
    }
    if (key("YES_O") && rows.read3()) {
      std::string vv;
      double length = 0;
      if (block.read(k, e, vv, length) == IoStatus::ok) r.shortest_h_stiff_mm = length;
      rows.yes_no(r.yes_omit_h_v);
    }
    if (key("YES_DRAW_Z")) yes_no(r.yes_draw_z_dir_curve);
    if (key("YES_DRAW_X")) yes_no(r.yes_draw_xy_dir_curve);
    if (key("MAX_DRAW_X") && read_real(r.max_draw_xyz_dir_curve_m) && r.max_draw_xyz_dir_curve_m < 0.1)
      r.max_draw_xyz_dir_curve_m = 0.1;
    auto all_members = [&](FixedText<20>& target) {
      if (!rows.read3()) return;
      const std::string& v = rows.value;
      target = v;
      if (!(begins_with(v, "入"_sj) || begins_with(v, "個"_sj) || first_is(v, 'Y', 'y') || first_is(v, 'N', 'n'))) {
        target = "入力"_sj;
        rows.warn(" Warning: 入力 or YES or NO  or 個別 を入力して下さい．"_sj + tail);
      }
    };
    if (key("NO_PAINT")) all_members(r.no_paint_material_is_used_for_all);
    if (key("H_STELL_I")) all_members(r.h_steel_is_used_for_all);
    if (key("NO_COMPR") && rows.read3()) {
      if (first_is(rows.value, 'Y', 'y')) r.no_compression_at_lflg_end_girder = 5.0;
      else if (first_is(rows.value, 'N', 'n')) r.no_compression_at_lflg_end_girder = -1.0;
      else if (double v = 0; list_read(rows.value, v) == IoStatus::ok) r.no_compression_at_lflg_end_girder = v;
      else rows.error();
    }
    if (key("FREE_B_O")) yes_no(r.free_b_over_t_vs_node_small_than_13);
    if (key("YES_CONSIDER_BEND")) yes_no(r.yes_consider_bend_stress_ratio);
    if (key("YES_CONSIDER_SHEAR")) yes_no(r.yes_consider_shear_ratio);
    if (key("YES_INT_EVEN_T")) yes_no(r.yes_int_even_thick_small_than_7);
    if (key("YES_COMMON_MATERIAL_FOR_RIB") && rows.read3()) {
      const std::string& v = rows.value;
      if (first_is(v, 'Y', 'y')) {
        const bool all = v.size() >= 5 && (v.compare(3, 2, "-A") == 0 || v.compare(3, 2, "-a") == 0);
        r.yes_common_material_for_rib = all ? 2 : 1;
      } else if (first_is(v, 'N', 'n')) {
        r.yes_common_material_for_rib = 0;
      } else if (std::int32_t n = 0; list_read(v, n) == IoStatus::ok) {
        r.yes_common_material_for_rib = n;
      } else {
        rows.error();
      }
    }
    if (key("DISPLACEMENT_LIVE") && rows.read3()) {
      const std::string& v = rows.value;
      if (begins_with(v, "自動"_sj))
        r.displacement_live_input = a.run_state_area.design_force_increase_switch == 1 ? 600.0 : 0.0;
      else if (begins_with(v, "歩道"_sj)) r.displacement_live_input = 600.0;
      else if (begins_with(v, "片"_sj)) r.displacement_live_input = -100.0;
      else if (double d = 0; list_read(v, d) == IoStatus::ok) r.displacement_live_input = d;
      else rows.error();
    }
    if (key("FI")) yes_no(r.fi_switch);
  }
}

// ---- 308 -------------------------------------------------------------------------------------

void read_sec_option_box(int input_unit, int check_unit, std::int32_t& errors, std::int32_t& warnings) {
  RunControlArea& r = areas().run_control_area;
  BlockReader block({{"[SEC_OPTION_BO", "[sec_option_bo"}, true, 300, {}}, input_unit, check_unit);
  if (!block.find()) return;
  OptionRows rows{block, check_unit, errors, warnings, " Error: Unknown input it 308.[SEC_OPTION_BOX] ",
                  "308.[SEC_OPTION_BOX]"};
  std::string k, e;
  while (block.next()) {
    const std::string& line = block.line();
    auto key = [&](std::string_view upper) { return key_matches(line, upper); };
    auto yes_no = [&](std::int32_t& target) {
      if (rows.read3()) rows.yes_no(target);
    };
    if (key("NO_CONSIDER") && rows.read3()) r.no_consider_ixy = std::string_view(rows.value).substr(0, 4);
    if (key("A_MAX_INST")) yes_no(r.a_max_instead_of_a_in_center);
    if (key("BI_MAX_INST")) yes_no(r.bi_max_instead_of_b_over_n);
    if (key("BOX_MIN_L_RIB_B")) {
      std::int32_t b = 0, t = 0;
      if (block.read(k, e, b, t) == IoStatus::ok) r.box_min_l_rib = {b, t};
      else rows.error();
    }
    if (key("BOX_MIN_C_RIB_B")) {
      std::int32_t b = 0, t = 0, bf = 0, tf = 0;
      if (block.read(k, e, b, t, bf, tf) == IoStatus::ok) r.box_min_c_rib = {b, t, bf, tf};
      else rows.error();
    }
    if (key("BOX_MIN_C_RIB_R")) {
      std::int32_t rr = 0, s = 0, h = 0;
      if (block.read(k, e, rr, s, h) == IoStatus::ok) {
        r.box_rib_scallop_r = rr;
        r.box_rib_scallop_s = s;
        r.box_rib_scallop_h = h;
      } else {
        rows.error();
      }
    }
    if (key("DIS_CENTER_T_WE")) {
      double d = 0;
      std::string type;
      if (block.read(k, e, d, type) == IoStatus::ok) {
        r.dis_center_t_web_to_edge_mm = d;
        if (begins_with(type, "中"_sj) || begins_with(type, "CE") || begins_with(type, "ce")) r.dis_center_type = "CENTER";
        else if (begins_with(type, "内"_sj) || begins_with(type, "IN") || begins_with(type, "in")) r.dis_center_type = "IN";
        else if (begins_with(type, "外"_sj) || begins_with(type, "OU") || begins_with(type, "ou")) r.dis_center_type = "OUT";
      } else if (block.read(k, e, d) == IoStatus::ok) {
        r.dis_center_t_web_to_edge_mm = d;
        r.dis_center_type = "IN";
      } else {
        rows.error();
      }
    }
    if (key("BOX_PROJECTION_")) {
      double d = 0;
      if (block.read(k, e, d) == IoStatus::ok) r.box_projection_length_mm = d;
      else rows.error();
    }
    if (key("YES_BOX_H_DIS_9")) yes_no(r.yes_box_h_dis_90);
    if (key("DONOT_CALCULATE_VS")) yes_no(r.donot_calculate_vs_at_sway);
  }
}

// ---- the input summary ------------------------------------------------------------------------

ReadOutcome input_summary(std::int32_t errors, std::int32_t warnings, int check_unit) {
  if (errors < 1 && warnings < 1) return ReadOutcome::go_on;
  platform::rt().message_box("基本データの入力には： Error(Warning) in Your Data,\nSee *.chk & Correct *.ZOZ, Then try again !  "_sj,
                             "PRESS <ENTER> KEY TO Exit(Continue) ...No.2-01", platform::MsgButtons::ok,
                             platform::MsgIcon::information);
  for (const std::string* s : {&" "_sj, &"Errorあり場合，プログラムは自動に終了します．"_sj, &" "_sj,
                               &"Warningの項目は，システム初期値になります．"_sj, &" "_sj,
                               &"N01:メモ帳(NOTEPAD.EXE)を終了してください！"_sj, &"終了しないと継続できません！"_sj})
    chk_list(check_unit, std::string_view(*s));
  const bool stop = errors >= 1;
  show_check_listing(check_unit, areas().run_file_names_area.check_listing_path, stop);
  // Input errors end the run with a non-zero status once the listing has been seen.
  return stop ? ReadOutcome::stop_input_errors : ReadOutcome::go_on;
}

// ---- analysis scale ---------------------------------------------------------------------------

constexpr int li9_unit = 1095;
constexpr int grl_unit = 1096;

// A formatted integer field (In): blanks count for nothing, an all-blank field is 0, a
// record shorter than the field is padded with blanks.
bool read_int_field(std::string_view record, std::size_t column1, std::size_t width, std::int32_t& value) {
  std::string_view f = column1 - 1 < record.size() ? record.substr(column1 - 1, width) : std::string_view();
  long long v = 0;
  int sign = 1;
  bool digits = false, sign_seen = false;
  for (char c : f) {
    if (c == ' ') continue;
    if ((c == '+' || c == '-') && !digits && !sign_seen) {
      sign_seen = true;
      if (c == '-') sign = -1;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      v = v * 10 + (c - '0');
      if (v > 2147483647LL) return false;
    } else {
      return false;
    }
  }
  value = static_cast<std::int32_t>(sign * v);
  return true;
}

void counts_from_cbd_grid(int input_unit, int check_unit, std::int32_t& cross_lines, std::int32_t& lines,
                          std::int32_t& girders, std::int32_t& cross_beams) {
  cross_lines = lines = girders = cross_beams = 0;
  BlockReader block({{"[CBD_GRID]", "[cbd_grid]"}, true, 0, {}}, input_unit, check_unit);
  if (!block.find()) return;
  while (block.next()) {
    std::string first;
    if (block.read(first) != IoStatus::ok) continue;
    const std::string& line = block.line();
    if (begins_with(line, "自動"_sj)) continue;
    std::string name;
    std::int32_t n = 0;
    const bool got = block.read(name, n) == IoStatus::ok;
    if (begins_with(line, "主"_sj) || begins_with(line, "Gi")) {
      if (got) girders = n;
    } else if (begins_with(line, "ラ"_sj) || begins_with(line, "LI")) {
      if (got) lines = n;
    } else if (begins_with(line, "横"_sj) || begins_with(line, "SW")) {
      if (got) {
        cross_beams = n;
        cross_lines = n;
      }
    }
  }
}

// The header of the influence-line file corrects the line and cross-line counts.
void counts_from_influence_lines(std::int32_t& cross_lines, std::int32_t& lines, std::int32_t girders) {
  UnitTable& units = unit_table();
  units.close(li9_unit);
  const std::string path = areas().run_file_names_area.data_name + ".LI9";
  if (units.open(li9_unit, path, OpenMode::read) != IoStatus::ok) return;
  std::string record;
  if (units.read_line(li9_unit, record) == IoStatus::ok) {
    std::int32_t a = 0, b = 0, c = 0;
    bool got = read_int_field(record, 1, 5, a) && read_int_field(record, 6, 5, b) && read_int_field(record, 11, 5, c) &&
               static_cast<long long>(a) * b * c != 0;
    if (!got) got = list_read(record, a, b, c) == IoStatus::ok && static_cast<long long>(a) * b * c != 0;
    if (!got) {
      std::string text;
      if (list_read(record, a, b, text) == IoStatus::ok) {
        std::string rest(256, ' ');
        text = fit(text, 256);
        zoz_split_code_number(text, c, rest);
        got = c >= 0 && static_cast<long long>(a) * b * c != 0;
      }
    }
    if (got) {
      lines = b - girders;
      cross_lines = c;
    }
  }
  units.close(li9_unit);
}

// The first record of the RE-VIZA force file must agree with the counts of the run.
ReadOutcome check_force_file(std::int32_t& cross_lines, std::int32_t& girders, std::int32_t& cross_beams,
                             int check_unit) {
  UnitTable& units = unit_table();
  units.close(grl_unit);
  const std::string path = areas().run_file_names_area.data_name + ".GRL";
  ReadOutcome failure = ReadOutcome::stop_file_error;
  if (units.open(grl_unit, path, OpenMode::read) == IoStatus::ok) {
    std::string record;
    std::int32_t kind = 0, g = 0, k = 0;
    if (units.read_line(grl_unit, record) == IoStatus::ok && !trim_right(record).empty() &&
        read_int_field(record, 1, 2, kind) && read_int_field(record, 3, 3, g) && read_int_field(record, 6, 5, k)) {
      failure = ReadOutcome::stop_input_errors;
      bool ok = true;
      if (girders == 0) girders = g;
      else if (girders != g) ok = false;
      if (ok) {
        if (cross_beams == 0) cross_beams = k + 1;
        else if (cross_beams != k + 1) ok = false;
      }
      if (ok) {
        if (cross_lines == 0) cross_lines = cross_beams;
        else if (cross_lines < cross_beams) ok = false;
      }
      if (ok) {
        units.close(grl_unit);
        return ReadOutcome::go_on;
      }
    }
  }
  platform::rt().message_box("RE-VIZA 断面力使用を指定していましたが, \n*.GRLファイルは有効な断面力ファイルではありません! "_sj,
                             "PRESS <ENTER> KEY TO Exit(Continue) ...No.2-01", platform::MsgButtons::ok,
                             platform::MsgIcon::information);
  for (const std::string* s :
       {&" "_sj, &"RE-VIZA 断面力使用を指定していましたが, "_sj, &"*.GRLファイルは有効な断面力ファイルではありません． "_sj,
        &" "_sj, &" 1) ファイルが存在しません．"_sj, &" 2) 主桁本数は違います．"_sj, &" 3) 横桁・対傾構本数は違います．"_sj,
        &" 4) LI9ファイル横断線 < 横桁・対傾構本数．"_sj, &" "_sj, &"N01:メモ帳(NOTEPAD.EXE)を終了してください！"_sj,
        &"終了しないと継続できません！"_sj})
    chk_list(check_unit, std::string_view(*s));
  show_check_listing(check_unit, areas().run_file_names_area.check_listing_path, true);
  units.close(grl_unit);
  return failure;
}

ReadOutcome settle_analysis_scale(int input_unit, int check_unit, std::int32_t& cross_lines, std::int32_t& lines,
                                  std::int32_t& girders, std::int32_t& cross_beams) {
  const std::int32_t mode = areas().run_control_area.analysis_mode;
  if (mode >= -13 && mode <= -11) {
    girders = 1;
    lines = 1;
    cross_beams = 2;
    cross_lines = 2;
    return ReadOutcome::go_on;
  }
  if (!(mode == 1 || mode == 2 || mode <= -20)) return ReadOutcome::go_on;
  counts_from_cbd_grid(input_unit, check_unit, cross_lines, lines, girders, cross_beams);
  if (mode != 1 && mode != 2) return ReadOutcome::go_on;
  show_stage(50, "メモリ自動計算中：内部分析"_sj);
  if (mode == 2) return ReadOutcome::go_on;
  counts_from_influence_lines(cross_lines, lines, girders);
  return check_force_file(cross_lines, girders, cross_beams, check_unit);
}

}  // namespace

ReadOutcome zoz_read_control_blocks(std::int32_t& lateral_flag, std::int32_t& analysis_cross_line_count,
                                    std::int32_t& line_count, std::int32_t& girder_count,
                                    std::int32_t& cross_beam_count, std::int32_t& v_stiff_dimension,
                                    std::int32_t& stiffness_code) {
  SectionAreas& a = areas();
  const int input_unit = a.work_file_unit_area.input_unit;
  const int check_unit = a.work_file_unit_area.check_listing_unit;

  v_stiff_dimension = vertical_stiffener_dimension(input_unit, check_unit);
  set_run_control_defaults(a.run_control_area);
  // The footbridge factor of an earlier run must not carry over: it comes from this run's
  // KAVO_analysis_used alone.
  a.run_state_area.design_force_increase_factor = 1.0;
  a.run_state_area.design_force_increase_switch = 0;
  stiffness_code = 3;
  show_stage(2, "メモリ自動計算中：解析規模"_sj);

  std::int32_t errors = 0, warnings = 0;
  read_sec_control(input_unit, check_unit, errors, warnings, lateral_flag, stiffness_code);
  show_stage(10, "メモリ自動計算中：基本条件"_sj);
  read_sec_option_section(input_unit, check_unit, errors, warnings);
  show_stage(30, "メモリ自動計算中：基本条件"_sj);
  zoz_read_mbd_control_and_splice_options(errors, warnings);
  read_sec_option_box(input_unit, check_unit, errors, warnings);
  if (const ReadOutcome o = input_summary(errors, warnings, check_unit); o != ReadOutcome::go_on) return o;
  return settle_analysis_scale(input_unit, check_unit, analysis_cross_line_count, line_count, girder_count,
                               cross_beam_count);
}

}  // namespace kavo::section
