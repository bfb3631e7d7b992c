// Allowable stresses of a welded I-section: web shear and tension, flange tension, and flange
// compression reduced for lateral buckling over the fixed-point distance and for local
// buckling of the outstanding half flange (highway bridge design code, steel bridges:
// allowable stresses of structural steel).
#include "kavo/section/input/ctrl_i_section.hpp"

#include <algorithm>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/fixed_text.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/platform/runtime.hpp"

namespace kavo::section {

namespace m = kavo::materials;

ReadOutcome stop_negative_allowable(int check_unit, std::string_view check_path, double width_m,
                                    double fixed_point_distance_m) {
  UnitTable& units = unit_table();
  // The listing starts anew with these lines.
  units.close(check_unit);
  units.open(check_unit, trim_right(check_path), OpenMode::write);
  chk_list(check_unit, std::string_view("Unknown error in 許容応力度(最小幅か固定点間距離入力エラー）"_sj));
  chk_write(check_unit, " このエラー無視すると許容応力度<0となります．予想外の結果になる可能性があります．"_sj);
  chk_list(check_unit, std::string_view("  フランジ幅(mm)  ="_sj), width_m * 1000.0);
  chk_list(check_unit, std::string_view("  固定点間距離(m) ="_sj), fixed_point_distance_m);
  platform::rt().message_box(
      "基本データの入力には： 許容応力度(最小幅か固定点間距離入力エラー）,\nこのエラー無視すると許容応力度<0となります．予想外の結果になる可能性があります．\nSee *.chk & Correct *.ZOZ, Then try again !  "_sj,
      "PRESS <ENTER> KEY TO Exit ...No.7-1", platform::MsgButtons::ok, platform::MsgIcon::information);
  for (const std::string* s : {&" "_sj, &"  302か304にFLGの最小幅や最小板厚を修正して下さい．"_sj, &" "_sj,
                               &"N04:メモ帳(NOTEPAD.EXE)を終了してください！"_sj, &"終了しないと継続できません！"_sj})
    chk_list(check_unit, std::string_view(*s));
  show_check_listing(check_unit, check_path, true);
  return ReadOutcome::stop_input_errors;
}

ReadOutcome zoz_allowable_flange_stress_2(int check_unit, std::string_view check_path, std::int32_t buckling_mode,
                                          std::string_view flange_condition,
                                          const std::array<double, 2>& fixed_point_distance_m,
                                          std::array<double, 2>& flange_tension_nmm2,
                                          std::array<double, 2>& flange_compression_nmm2,
                                          std::array<double, 2>& web_tension_nmm2, std::string_view upper_grade,
                                          std::string_view lower_grade, std::string_view web_grade,
                                          double& web_shear_nmm2, double b_u, double t_u, double b_l, double t_l,
                                          double h_w, double t_w) {
  const FixedText<20> web(web_grade);
  const std::array<FixedText<20>, 2> grade{FixedText<20>(upper_grade), FixedText<20>(lower_grade)};
  const std::array<double, 2> width{b_u, b_l}, thick{t_u, t_l};
  const std::string condition(flange_condition.substr(0, std::min<std::size_t>(4, flange_condition.size())));
  const bool full = begins_with(condition, "全強"_sj);
  const bool local_upper = begins_with(condition, "局部"_sj) || begins_with(condition, "LFLG");

  // Shear takes the thickness cut (+0.01 mm), tension the rounded thickness.
  m::mat_allowable_shear(web.view(), static_cast<int>(t_w * 1000 + 0.01), web_shear_nmm2);
  double web_tension = web_tension_nmm2[0];
  m::mat_allowable_axial_tension(web.view(), static_cast<int>(t_w * 1000 + 0.5), web_tension);
  web_tension_nmm2 = {web_tension, web_tension};

  for (std::size_t j = 0; j < 2; ++j) {
    const int t_class = static_cast<int>(thick[j] * 1000 + 0.5);
    m::mat_allowable_axial_tension(grade[j].view(), t_class, flange_tension_nmm2[j]);
    double& comp = flange_compression_nmm2[j];
    const bool upper = j == 0;
    if (buckling_mode == 2 || (upper && full)) {
      m::mat_allowable_bending_stress(grade[j].view(), t_class, comp);
      continue;
    }
    m::mat_allowable_bending_compression(grade[j].view(), t_class, comp, h_w * t_w * 1e6, width[j] * thick[j] * 1e6,
                                         width[j] * 1000, fixed_point_distance_m[j] * 1000);
    if (upper && !local_upper) continue;
    // Local buckling of the outstanding half flange.
    double sigma_local = comp, lower_bound = 0, upper_bound = 0;
    m::mat_allowable_outstanding_plate(grade[j].view(), thick[j] * 1000, sigma_local, (width[j] - t_w) / 2 * 1000,
                                       lower_bound, upper_bound);
    if (upper && begins_with(condition, "局部"_sj)) comp = sigma_local;
    else comp = std::min(comp, sigma_local);
  }

  for (std::size_t j = 0; j < 2; ++j)
    if (flange_compression_nmm2[j] <= 0)
      return stop_negative_allowable(check_unit, check_path, width[j], fixed_point_distance_m[j]);
  return ReadOutcome::go_on;
}

}  // namespace kavo::section
