// Allowable stresses of a plate-girder section at a girder point (highway bridge design code,
// steel bridges: allowable stresses of structural steel): web shear and tension, flange
// tension, and flange compression reduced for lateral buckling over the fixed-point distance
// and for local buckling of the free outstanding half flange.
#include <algorithm>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

namespace mat = kavo::materials;

namespace {

double panel_value(const Array4<double>& table, std::int32_t g, std::int32_t p, std::int32_t k) {
  return table.in_bounds({g, p, 1, k}) ? table(g, p, 1, k) : 0.0;
}

template <class T>
std::string_view name_of(const Array1<T>& names, std::int32_t i) {
  return names.in_bounds({i}) ? names(i).trimmed() : std::string_view();
}

// Messages shown in a run for a non-positive compressive allowable.
constexpr std::int32_t message_limit = 3;

// The finding goes after whatever the run has listed so far: earlier findings stay. The
// listing is flushed, not closed, so that later lines of the run follow it.
int report_non_positive_allowable(std::int32_t girder, std::int32_t point, double width_m, double distance_m) {
  SectionAreas& a = areas();
  const int unit = a.work_file_unit_area.check_listing_unit;
  const std::string& path = a.run_file_names_area.check_listing_path;
  UnitTable& units = platform::rt().units();
  if (!units.is_open(unit) && !path.empty()) units.open(unit, trim_right(path), OpenMode::append);
  chk_list(unit, std::string_view("Unknown error in 許容応力度(最小幅か固定点間距離入力エラー）"_sj));
  chk_write(unit, "このエラー無視すると許容応力度<0となります．予想外の結果になる可能性があります．"_sj);
  chk_list(unit, std::string_view("  主桁="_sj), name_of(a.girder_grid_area.main_girder_names, girder),
           std::string_view("  横桁="_sj), name_of(a.girder_grid_area.cross_line_names, point));
  chk_list(unit, std::string_view(" "));
  chk_list(unit, std::string_view("  302か304にFLGの最大・小幅や最大・小板厚を修正して下さい．"_sj));
  chk_list(unit, std::string_view(" "));
  chk_list(unit, std::string_view("  フランジ幅(mm)  ="_sj), width_m * 1000.0);
  chk_list(unit, std::string_view("  固定点間距離(m) ="_sj), distance_m);
  // "\n" and ",n" stand in the text as stored.
  const int answer = platform::rt().message_box(
      "基本データの入力には： 許容応力度 < 0.0 (最小幅か固定点間距離入力エラー）,nこのエラー無視すると許容応力度<0となります．予想外の結果になる可能性があります．\\nSee *.chk & Correct *.ZOZ, Then try again !(最大３回まで警告します)"_sj,
      "  <YES> 終了  <NO> 継続 ... No.7-1"_sj, platform::MsgButtons::yes_no, platform::MsgIcon::question,
      platform::answer_no);
  chk_list(unit, std::string_view(" "));
  chk_list(unit, std::string_view("N04:メモ帳(NOTEPAD.EXE)を終了してください！"_sj));
  chk_list(unit, std::string_view("終了しないと継続できません！"_sj));
  show_check_listing(unit, path, false);
  return answer == platform::answer_yes ? sizing_stop_input_errors : sizing_go_on;
}

}  // namespace

void sec_panel_value_max(std::int32_t girder, const Array4<double>& table, double& value, std::int32_t /*unused*/,
                         std::int32_t point, std::int32_t closing_point, std::int32_t component,
                         std::int32_t /*girder_extent*/, std::int32_t /*point_extent*/,
                         const Array1<std::int32_t>& girder_first_node) {
  const std::int32_t g = girder, q = point, k = component;
  const std::int32_t first = girder_first_node.in_bounds({g}) ? girder_first_node(g) : 0;
  if (q == first || closing_point == 0) value = panel_value(table, g, q, k);
  else if (q == closing_point) value = panel_value(table, g, q - 1, k);
  else value = std::max(panel_value(table, g, q - 1, k), panel_value(table, g, q, k));
}

int sec_allowable_compression_stress(
    std::int32_t girder, std::int32_t point, std::int32_t report_switch, std::int32_t mode,
    std::int32_t closing_point, const std::array<std::int32_t, 2>& limit_thickness_mm,
    const std::array<std::int32_t, 2>& limit_width_mm, const Array4<double>& fixed_point_distances,
    std::array<double, 4>& distances_m, std::array<double, 2>& flange_tension_nmm2,
    std::array<double, 2>& flange_compression_nmm2, std::array<double, 2>& web_tension_nmm2,
    double& web_shear_nmm2, double& reference_compression_nmm2, std::int32_t girder_extent,
    std::int32_t point_extent, const Array1<std::int32_t>& girder_first_node, std::int32_t /*unused*/,
    std::string_view upper_grade, std::string_view lower_grade, std::string_view web_grade, double b_u, double t_u,
    double b_l, double t_l, double h_w, double t_w) {
  SectionAreas& a = areas();
  const FixedText<4>& setting = a.run_control_area.compression_u_flg;
  const bool full = begins_with(setting.view(), "全強"_sj);
  const bool local = begins_with(setting.view(), "局部"_sj);
  const bool lateral = begins_with(setting.view(), "曲げ"_sj);

  // 1. Web: shear by the thickness cut at +0.01 mm, tension by the rounded thickness. An
  // unknown grade leaves an allowable of 0, which the callers report rather than divide by.
  double tau = 0.0, sigma_web = 0.0;
  mat::mat_allowable_shear(web_grade, static_cast<int>(t_w * 1000 + 0.01), tau);
  mat::mat_allowable_axial_tension(web_grade, static_cast<int>(t_w * 1000 + 0.5), sigma_web);
  web_shear_nmm2 = tau;
  web_tension_nmm2 = {sigma_web, sigma_web};

  // 2. Fixed-point distances by the panel rule.
  for (std::int32_t k = 1; k <= 4; ++k)
    sec_panel_value_max(girder, fixed_point_distances, distances_m[static_cast<std::size_t>(k - 1)], 0, point,
                        closing_point, k, girder_extent, point_extent, girder_first_node);

  // 3. Flanges.
  const std::array<std::string_view, 2> grade{upper_grade, lower_grade};
  const std::array<double, 2> width{b_u, b_l}, thick{t_u, t_l};
  for (std::size_t i = 0; i < 2; ++i) {
    const bool upper = i == 0;
    const int t_class = static_cast<int>(thick[i] * 1000 + 0.5);
    double sigma_t = 0.0;
    mat::mat_allowable_axial_tension(grade[i], t_class, sigma_t);
    flange_tension_nmm2[i] = sigma_t;
    if (upper && full) {
      double sigma_full = 0.0;
      mat::mat_allowable_bending_stress(grade[i], t_class, sigma_full);
      flange_compression_nmm2[i] = sigma_full;
      if (mode != 1) continue;
    }
    double sigma_lat = 0.0;
    mat::mat_allowable_bending_compression(grade[i], t_class, sigma_lat, h_w * t_w * 1e6, thick[i] * width[i] * 1e6,
                                           width[i] * 1000, distances_m[i] * 1000);
    if (!(upper && full)) flange_compression_nmm2[i] = sigma_lat;
    if (upper && mode == 1) reference_compression_nmm2 = sigma_lat;
    if (upper && lateral && mode != 1) continue;
    // Outstanding half flange less half the web; thickness unrounded.
    double sigma_loc = 0.0, lower_bound = 0.0, upper_bound = 0.0;
    mat::mat_allowable_outstanding_plate(grade[i], thick[i] * 1000, sigma_loc, (width[i] - t_w) * 500, lower_bound,
                                         upper_bound);
    if (upper) {
      if (local) flange_compression_nmm2[i] = sigma_loc;
      else if (!full && !lateral) flange_compression_nmm2[i] = std::min(sigma_lat, sigma_loc);  // "LFLG同様"
      if (mode == 1) reference_compression_nmm2 = std::min(reference_compression_nmm2, sigma_loc);
    } else {
      flange_compression_nmm2[i] = std::min(sigma_lat, sigma_loc);
    }
  }

  // 4. A compressive allowable at or below zero: the flange width or the fixed-point distance
  // of the input cannot work. Under automatic sizing a flange that can still grow may leave it.
  auto& state = a.section_sizing_state_area;
  if (state.NegativeAllowableWarningCount >= message_limit || (report_switch & 1) == 0) return sizing_go_on;
  const bool sizing = a.run_control_area.automatic_section != 0;
  for (std::size_t i = 0; i < 2; ++i) {
    if (flange_compression_nmm2[i] > 0.0) continue;
    const bool at_limits = limit_thickness_mm[i] <= static_cast<std::int32_t>(thick[i] * 1000 + 0.01) &&
                           limit_width_mm[i] <= static_cast<std::int32_t>(width[i] * 1000 + 0.01);
    if (sizing && !at_limits) continue;
    ++state.NegativeAllowableWarningCount;
    return report_non_positive_allowable(girder, point, width[i], distances_m[i]);
  }
  return sizing_go_on;
}

}  // namespace kavo::section
