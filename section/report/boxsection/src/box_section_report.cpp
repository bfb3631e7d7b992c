// The section calculation of one girder section in its fixed order, and the frame of its report
// pages. The calculation works on copies of the make-up, so the caller's rib data stay as given.
#include <cmath>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/report/box_section.hpp"
#include "kavo/section/report/box_section_kernel.hpp"
#include "kavo/section/report/rtf_lines.hpp"

namespace kavo::section {

namespace {

constexpr int kBasePoints = 20;

int fail(BoxSectionResults& r, int status, const std::string& reason) {
  r.message = reason;
  return status;
}

// Every number handed back is finite; a section whose numbers are not is reported, not passed on.
bool all_finite(BoxSectionResults& r) {
  bool ok = true;
  auto check = [&](double& v) {
    if (!std::isfinite(v)) {
      v = 0;
      ok = false;
    }
  };
  for (double* v : {&r.area_mm2, &r.iy_mm4, &r.iz_mm4, &r.iyz_mm4, &r.delta_y_mm, &r.delta_z_mm, &r.area_gross_mm2,
                    &r.iy_gross_mm4, &r.delta_z_gross_mm, &r.j0_mm4, &r.j1_mm4, &r.j_mm4, &r.enclosed_area_mm2})
    check(*v);
  for (Array1<double>* a : {&r.z_mm, &r.y_mm, &r.flow_sz, &r.flow_sy, &r.thickness_mm, &r.tau_sy, &r.tau_sz, &r.tau_t,
                            &r.sum_tau, &r.tau_a})
    for (double& v : *a) check(v);
  for (Array2<double>* a : {&r.sigma_my, &r.sigma_mz, &r.sum_sigma, &r.sigma_a, &r.ratio})
    for (double& v : *a) check(v);
  for (double& v : r.sigma_n) check(v);
  for (double& v : r.flange_stress_record) check(v);
  for (auto& pair : r.phi)
    for (double& v : pair) check(v);
  for (double& v : r.web_ratio_limit) check(v);
  for (double& v : r.figure_coordinates) check(v);
  for (double& v : r.make_up_references) check(v);
  for (ShearFlowElementTable* t : {&r.sz_table, &r.sy_table}) {
    check(t->sum_b_over_t);
    check(t->sum_moment);
    for (ShearFlowRow& row : t->rows)
      for (double* v : {&row.lever_arm_mm, &row.b_mm, &row.t_mm, &row.yc_mm, &row.zc_mm, &row.c1_increment,
                        &row.c2_q_start, &row.c2_q_end, &row.c3_force, &row.c4_force_per_t, &row.c5_indeterminate,
                        &row.c6_q_start, &row.c6_q_end, &row.c7_force, &row.c8_lever_arm_mm, &row.c9_moment,
                        &row.half_increment, &row.q_mid_static, &row.q_mid_total})
        check(*v);
  }
  return ok;
}

// The report blocks in the order they are written; none of their writers is built yet.
const std::string* first_unbuilt_block(const GirderSectionReportSwitches& s) {
  if (s.make_up_and_properties) return &"断面構成"_sj;
  if (s.element_table) return &"断面諸量"_sj;
  if (s.shear_flow_method || s.shear_flow_sz_table || s.shear_flow_figures) return &"せん断流の計算"_sj;
  if (s.check_point_figure || s.check_point_table || s.table_object) return &"応力度照査"_sj;
  if (s.plate_thickness_checks) return &"板厚の照査"_sj;
  return nullptr;
}

}  // namespace

int rtf_write_girder_section_report(int report_unit, int& layout_code, const GirderSectionReportSwitches& switches,
                                    int max_rib_count, int base_check_point_count, int grade_name_mode,
                                    const BoxSectionMakeUp& make_up, const BoxSectionOptions& options,
                                    const std::vector<SectionForces>& steps,
                                    const std::array<SectionForces, 2>& cases,
                                    const BoxSectionCheckInputs& checks, BoxSectionResults& r) {
  (void)grade_name_mode;   // used by the report blocks
  r = BoxSectionResults{};
  if (base_check_point_count != kBasePoints)
    return fail(r, 70, "断面計算: 照査点の基本数が20ではありません"_sj);

  // Element model and properties (bulb plates and U ribs replaced on copies).
  BoxGeometry g;
  std::string reason;
  if (!box_make_geometry(make_up, g, reason)) return fail(r, 1, reason);
  const BoxElementSets sets = box_section_elements(g);
  const BoxProperties p = box_section_properties(sets);
  if (!(p.area > 0) || !(p.area_gross > 0)) return fail(r, 1, "断面計算: 断面積が0以下です"_sj);
  if (!(p.iy > 0) || !(p.iy_gross > 0) || !(p.iz > 0) || !(p.iy * p.iz - p.iyz * p.iyz > 0))
    return fail(r, 1, "断面計算: 断面二次モーメントが0以下です"_sj);
  r.area_mm2 = p.area, r.iy_mm4 = p.iy, r.iz_mm4 = p.iz, r.iyz_mm4 = p.iyz;
  r.delta_y_mm = p.delta_y, r.delta_z_mm = p.delta_z;
  r.area_gross_mm2 = p.area_gross, r.iy_gross_mm4 = p.iy_gross, r.delta_z_gross_mm = p.delta_z_gross;

  // Check points; the tables are never smaller than the caller's rib capacity asks for.
  r.check_point_count = box_check_point_count(g, kBasePoints);
  const int rows = std::max(r.check_point_count, kBasePoints + 4 * std::max(max_rib_count, 0));
  for (Array1<double>* a : {&r.z_mm, &r.y_mm, &r.flow_sz, &r.flow_sy, &r.thickness_mm, &r.tau_sy, &r.tau_sz, &r.tau_t,
                            &r.sum_tau, &r.tau_a})
    a->resize(rows);
  for (Array2<double>* a : {&r.sigma_my, &r.sigma_mz, &r.sum_sigma, &r.sigma_a, &r.ratio}) a->resize(rows, 2);
  box_check_points(g, p, kBasePoints, r.z_mm, r.y_mm);
  r.make_up_references = {r.y_mm(16), r.y_mm(19), r.z_mm(4), r.z_mm(11)};

  // Shear flows of the closed cell, torsion constants, unit flows at the check points.
  const BoxQuarters q = box_flange_quarters(g, p.delta_y, p.delta_z_gross);
  r.sz_table = box_shear_flow_table_sz(g, q);
  box_solve_sz(r.sz_table, p.iy_gross);
  r.sy_table = box_shear_flow_table_sy(g, q);
  box_solve_sy(r.sy_table, p.iz);
  const BoxTorsion t = box_torsion_constants(g, r.sy_table.sum_b_over_t);
  r.enclosed_area_mm2 = t.f, r.j0_mm4 = t.j0, r.j1_mm4 = t.j1, r.j_mm4 = t.j;
  if (!(t.f > 0) || !(r.sy_table.sum_b_over_t > 0)) return fail(r, 1, "断面計算: 箱断面の閉断面積が0以下です"_sj);
  box_unit_flows(g, r.sz_table, r.sy_table, kBasePoints, r.flow_sz, r.flow_sy, r.thickness_mm);

  // Stresses, allowables, plate checks.
  if (!box_check_point_stresses(p, t, options, steps, cases, kBasePoints, r, reason)) return fail(r, 1, reason);
  int status = 0;
  if (!box_allowables_and_plate_checks(g, checks, kBasePoints, r, reason)) status = fail(r, 1, reason);
  r.figure_coordinates = box_figure_coordinates(g, p.delta_y, p.delta_z_gross);
  if (!all_finite(r)) return fail(r, 1, "断面計算: 計算結果に不正な数値があります"_sj);
  if (report_unit == 0 || status != 0) return status;

  // Report run.
  box_governing_marks(g, checks, kBasePoints, r);
  if (g.upper.count == 0 && layout_code <= 14) --layout_code;
  if (g.lower.count == 0 && layout_code <= 14) --layout_code;
  if (const std::string* block = first_unbuilt_block(switches))
    return fail(r, 5, "断面計算書: 「"_sj + *block + "」の出力は未作成です (rtf_write_girder_section_report)"_sj);
  if (rtf_put(report_unit, "\\fs20") != IoStatus::ok) return fail(r, 3, "断面計算書: 書き込みができません"_sj);
  return 0;
}

}  // namespace kavo::section
