// The one list of the services the design run calls in other subsystems. A routine that is
// not built yet, or a routine that a built reader needs of another subsystem, is a NotBuilt
// stand-in: grep NotBuilt for what the run still lacks; a landing subsystem replaces its own.
#include "kavo/section/design/drv_services.hpp"
#include "kavo/section/design/curve_splines.hpp"
#include "kavo/section/design/drv_driver.hpp"
#include "kavo/section/design/nodes_tables.hpp"
#include "kavo/section/design/recalc.hpp"

#include "drv_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/materials/grades.hpp"
#include "kavo/section/input/alignment.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/box_geometry.hpp"
#include "kavo/section/input/cbd_blocks.hpp"
#include "kavo/section/input/comp_blocks.hpp"
#include "kavo/section/input/ctrl_control_blocks.hpp"
#include "kavo/section/input/ctrl_fatigue_blocks.hpp"
#include "kavo/section/input/drafting_blocks.hpp"
#include "kavo/section/input/force_blocks.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "kavo/section/design/results_reading.hpp"
#include "kavo/section/design/secblk_design.hpp"
#include "kavo/section/input/section_blocks.hpp"
#include "kavo/section/input/splice_tables.hpp"

namespace kavo::section {

void drv_stage_not_built(const char* routine, const char* what_utf8) {
  const std::string text = utf8_to_cp932(what_utf8) + " ("_sj + routine +
                           ") はまだ組み込まれていません．計算はここで終了します．"_sj;
  drv::stop_run(drv::stages_not_built_code, std::string("design stage not built yet: ") + routine, text);
}

namespace {

// A stand-in that accepts the service's arguments and ends the run.
struct NotBuilt {
  const char* routine;
  const char* what;
  template <class... Args>
  auto operator()(Args&&...) const -> int {
    drv_stage_not_built(routine, what);
  }
};

// A reader of the block-reading subsystem that hands back a stop: the run ends with its status
// (the reader has shown the check listing already).
void stop_on(ReadOutcome outcome, const char* routine) {
  if (outcome != ReadOutcome::go_on)
    drv::stop_run(exit_status(outcome), std::string("input check stop in ") + routine);
}

}  // namespace

BracketStageServices bracket_stage_services(std::function<DataFileOutcome(bool&, bool&, std::int32_t&)> save) {
  BracketStageServices b;
  b.read_cbd_grid = [](std::int32_t& e, bool&) {
    int data = drv::input_unit(), chk = drv::check_listing_unit;
    std::int32_t unused = 0, grl = areas().run_control_area.analysis_mode == 1 ? 1 : 0;
    zoz_read_cbd_grid(data, chk, e, unused, grl);
  };
  b.reset_counts = [] {
    auto& st = areas().stringer_input_area;
    st.stringer_count = 0;
    st.bracket_side_state = 0;
  };
  b.design = NotBuilt{"bracket_design_driver", "ブラケット・縦桁設計"};
  b.save_design_input = [save = std::move(save)] {
    // The rewrite with the designed values, not the pre-run backup alone.
    bool first = true, rewrite = true;
    std::int32_t mode = 1;
    const DataFileOutcome o = save(first, rewrite, mode);
    return o.end_program ? RunOutcome::stop(o.code, o.reason) : RunOutcome::ok();
  };
  return b;
}

DrvServices built_services() {
  DrvServices s;
  // ---- built ----------------------------------------------------------------------------------
  s.mat_init_bolt_length_table = [](materials::StandardValuesArea& standard) {
    materials::mat_init_standard_values(standard);
  };
  s.zoz_read_sec_standard = [](Counter& e, Counter& w, materials::StandardValuesArea& standard) {
    zoz_read_sec_standard(drv::input_unit(), drv::check_listing_unit, e, w, standard);
  };
  s.zoz_check_z_coordinates = [](Counter& e, Counter& w) { zoz_check_z_coordinates(e, w); };
  s.zoz_read_draw_blocks = [](Counter& e, Counter& w) { zoz_read_draw_blocks(e, w); };
  s.zoz_read_sec_h_girder = [] { stop_on(zoz_check_design_blocks(), "zoz_check_design_blocks"); };
  s.mat_resolve_auto_grade_flags = [](FixedText<20>& material, FixedText<20>& weathering, FixedText<20>& h) {
    const std::string grade = material.str();
    materials::mat_resolve_auto_grade_flags(grade, materials::text_out(weathering), materials::text_out(h));
  };
  s.mat_parse_grade_parts = [](FixedText<20>& material, FixedText<20>& weathering, FixedText<20>& h) {
    materials::mat_apply_grade_options(materials::text_out(material), weathering.view(), h.view());
  };
  s.zoz_save_design_input = [](bool& first, bool& rewrite, std::int32_t& mode) {
    return zoz_save_design_input(first, rewrite, mode);
  };
  s.zoz_read_control_blocks = [](Counter& lateral, Counter& t, Counter& m, Counter& g, Counter& c, Counter& v,
                                 Counter& further) {
    stop_on(zoz_read_control_blocks(lateral, t, m, g, c, v, further), "zoz_read_control_blocks");
  };
  s.zoz_read_class_blocks = [] { zoz_read_class_blocks(); };
  s.read_analysis_scratch_file = [] { drv_read_analysis_scratch_file(); };
  s.zoz_read_fatigue_blocks = [](Counter& e, Counter&) { zoz_read_fatigue_blocks(e, 0); };
  s.zoz_read_section_force_rows = [](Counter& e, Counter& w, int kind) {
    int input = drv::input_unit(), check = drv::check_listing_unit;
    zoz_read_section_force_rows(input, check, e, w, kind);
  };
  s.zoz_read_splice_method_blocks = [] {
    auto& a = areas();
    auto& d = a.design_driver_area;
    auto& m = a.main_girder_model_area;
    zoz_read_splice_method_blocks(a.girder_grid_area.main_girder_count, a.girder_grid_area.main_girder_names,
                                  m.first_cross_line, m.panel_count, m.girder_station,
                                  a.girder_grid_area.cross_line_count, d.section_point_capacity,
                                  d.splice_point_capacity);
  };
  s.zoz_read_limit_value_short = [] { zoz_read_limit_value_short(); };
  s.allocate_reader_tables = [] { secblk_allocate_tables(); };
  s.drv_read_analysis_results = [] {
    auto& a = areas();
    auto& d = a.design_driver_area;
    bool model_3d = false;
    const RunOutcome o = drv_read_analysis_results(
        d.load_case_names, model_3d, a.girder_grid_area.main_girder_count, a.girder_grid_area.cross_line_count,
        d.transverse_section_count, a.girder_grid_area.line_count, a.main_girder_model_area.span_count,
        d.trailer_line_count, d.analysis_trailer_lines, drv_analysis_results_services());
    if (!o.go_on) drv::stop_run(o.exit_status, o.reason);
  };
  s.zoz_read_section_blocks = [] {
    auto& a = areas();
    SplicePointServices services;
    services.divide_girders = NotBuilt{"sect_divide_girders", "最大長による主桁の自動分割"};
    services.spline_line_cut = [](std::int32_t web, std::int32_t girder, std::int32_t panel, double offset) {
      double d = 0.0;
      std::int32_t code = 0;
      girder_spline_line_cut(web, girder, panel, offset, d, code);
      return d;
    };
    const SectionBlockReaders readers = secblk_section_block_readers(services);
    std::string listing(trim_right(a.run_file_names_area.check_listing_path));
    stop_on(zoz_read_section_blocks(listing, a.design_driver_area.warning_prompt_enabled,
                                    a.run_control_area.automatic_v_stiff, drv::input_unit(), drv::output_listing_unit,
                                    drv::check_listing_unit, readers),
            "zoz_read_section_blocks");
  };
  s.zoz_read_limit_value = [](Counter& e, Counter& w) { zoz_read_limit_value(e, w); };
  s.zoz_check_summary = [](Counter& e, Counter& w) { stop_on(zoz_check_summary(e, w), "zoz_check_summary"); };
  s.zoz_read_sec_fixed_distance = [](Counter& e, Counter&) { zoz_read_sec_fixed_distance(e); };
  s.zoz_read_sec_radius = [](Counter& e, Counter&) { zoz_read_sec_radius(e); };
  s.zoz_read_z_height = [](Counter& e, Counter& w) {
    zoz_read_z_height(drv::input_unit(), drv::output_listing_unit, drv::check_listing_unit, e, w, 2);
  };
  s.zoz_read_web_t_mat = [](Counter& e, Counter& w) {
    auto& a = areas();
    bool automatic = drv::truth(a.run_control_area.automatic_section);
    zoz_read_web_t_mat(a.design_driver_area.section_point_method, automatic, drv::input_unit(),
                       drv::output_listing_unit, drv::check_listing_unit, e, w, 2);
  };
  s.zoz_read_flange_b_t_mat = [](Counter& e, Counter& w) {
    zoz_read_flange_b_t_mat(areas().design_driver_area.section_point_method, drv::input_unit(),
                            drv::output_listing_unit, drv::check_listing_unit, e, w);
  };

  // ---- the rest; an entry, or a part of one, whose routine is not built yet is a NotBuilt ----------
  s.abd_read_grid_common = [] { abd_read_grid_common(); };
  s.dchk_run_collation_check = NotBuilt{"dchk_run_collation_check", "図面照合"};
  s.zoz_read_sec_slab_reinforcing_bar = [] { zoz_read_sec_slab_reinforcing_bar(); };
  s.zoz_read_section_forces = [] {
    // The grid, coordinate and girder-range blocks 501, 504, 503 belong to the cross-member
    // readers.
    CrossMemberGridReaders readers;
    readers.grid = [](int data, int chk, std::int32_t& e, std::int32_t source) {
      std::int32_t grl = source == 1 ? 1 : 0;  // forces from RE-VIZA's .GRL
      zoz_read_cbd_grid(data, chk, e, source, grl);
    };
    readers.coordinates = [](int data, int chk, std::int32_t& e) {
      std::int32_t target = cbd_target_main_girder_model;
      zoz_read_cbd_coor(target, data, chk, e);
    };
    readers.girder_range = [](int data, int chk, std::int32_t& e) {
      std::int32_t target = cbd_target_main_girder_model;
      zoz_read_cbd_girder_range(target, data, chk, e);
    };
    stop_on(zoz_read_section_forces(readers), "zoz_read_section_forces");
  };
  s.strg_run_design = NotBuilt{"strg_run_design", "縦桁設計"};
  s.bracket_run_from_driver = [save = s.zoz_save_design_input] {
    const RunOutcome o = bracket_run_from_driver(bracket_stage_services(save));
    if (!o.go_on) drv::stop_run(o.exit_status, o.reason);
  };
  s.zoz_read_sec_option_composite = [](Counter& e, Counter& w) { zoz_read_sec_option_composite(e, w); };
  s.zoz_read_sec_box_web_name = [](Counter& e) { zoz_read_sec_box_web_name(e); };
  s.drv_read_alignment_file = [] { stop_on(drv_read_alignment_file(true), "drv_read_alignment_file"); };
  s.girder_spline_geometry_a = [] {
    // The bending-moment curves of the designed main girders (girder_moment_curves).
    auto& a = areas();
    auto& m = a.main_girder_model_area;
    std::int32_t nG = a.girder_grid_area.main_girder_count, nC = a.girder_grid_area.cross_line_count;
    curve_allocate_tables(nG, nC, a.girder_grid_area.line_count);
    std::array<std::string_view, 4> names;
    for (int c = 0; c < 4; ++c) names[c] = a.design_driver_area.load_case_names[c].view();
    Array1<std::int32_t> status(std::max(nG, 0));
    for (int g = 1; g <= nG; ++g) status(g) = drv::design_status(g);
    Array3<double> reduction(std::max(nG, 0), std::max(nC, 0), 4);
    const WorkArray& w36 = a.work_array_area(36);
    if (w36.allocated && w36.size() == reduction.size()) std::copy(w36.reals.begin(), w36.reals.end(), reduction.begin());
    auto& sp = a.girder_line_spline_area;
    girder_moment_curves(names, nG, nC, reduction, m.girder_point_kind, status, m.first_cross_line, m.panel_count,
                         m.girder_station, m.section_force, sp.girder_moment_coeffs, sp.girder_moment_peaks);
  };
  s.zoz_read_rib_counts = [] {
    // The pre-pass works on the girder splines (mode 1), built by the entry of this table.
    built_services().girder_build_splines(1);
    zoz_read_rib_counts();
  };
  s.girder_spline_line_cut = [](int side, int girder, int cross_line) {
    std::int32_t w = side, g = girder, p = cross_line, code = 0;
    double s0 = 0.0, d = 0.0;
    girder_spline_line_cut(w, g, p, s0, d, code);
    return d;
  };
  s.zoz_read_box_girder_blocks = [](Counter& e, Counter& w) { zoz_read_box_girder_blocks(e, w); };
  s.girder_build_splines = [](int code) {
    std::int32_t mode = code;
    girder_build_splines(mode);
  };
  s.girder_spline_geometry_b = [] { deck_line_splines(); };
  s.box_auto_cross_fall = [] { box_auto_cross_fall(); };
  s.girder_point_offsets = NotBuilt{"girder_point_offsets", "箱桁格点のずれ計算"};
  s.abd_read_grid_load = [] {
    // The plan geometry of the grid belongs to the cross-member and bracket parts; the reading
    // stops at the first row that needs it.
    GridLoadGeometry geometry;
    geometry.grid_line_point_xy = NotBuilt{"grid_line_point_xy", "格子線の平面座標"};
    geometry.girder_perpendicular_spacing = NotBuilt{"girder_perpendicular_spacing", "主桁間の直角間隔"};
    geometry.girder_value_at_crossing = NotBuilt{"girder_value_at_crossing", "横断線と主桁線の交点の値"};
    geometry.girder_value_at_crossing_line = NotBuilt{"girder_value_at_crossing_line", "横断線と格子線の交点の値"};
    geometry.grid_end_skew_angles = NotBuilt{"grid_end_skew_angles", "桁端の斜角"};
    geometry.girder_span_at_point = NotBuilt{"girder_span_at_point", "格点の支間"};
    abd_read_grid_load(geometry);
  };
  s.sect_girder_node_tables = [](Counter&, Counter&) {
    auto& a = areas();
    auto& m = a.main_girder_model_area;
    std::int32_t mode = m.section_points_state, curve = a.run_control_area.yes_draw_z_dir_curve;
    std::int32_t one = 1, two = 2, three = 3, input = drv::input_unit(), sec = drv::output_listing_unit,
                 chk = drv::check_listing_unit, work_1 = 0, work_2 = 0;
    bool upper = m.upper_flange_in_height, lower = m.lower_flange_in_height;
    sect_girder_node_tables(mode, curve, one, two, three, input, sec, chk, work_1, work_2, upper, lower);
  };
  s.zoz_check_rib_positions = [] { stop_on(zoz_check_rib_positions(), "zoz_check_rib_positions"); };
  s.girder_rib_interpolation = [] { girder_rib_interpolation(); };
  s.zoz_read_splice_blocks = [](Counter& e, Counter&) {
    // The upper-flange grade of the first section of the first girder (table 197).
    const auto& flanges = areas().main_girder_model_area.upper_flange_material;
    const std::string grade(flanges.in_bounds({1, 1}) ? flanges(1, 1).view() : std::string_view());
    zoz_read_splice_blocks(grade, e, 0);
  };
  s.zoz_read_sec_slab_composite = [](Counter& e, Counter& w) {
    stop_on(zoz_read_sec_slab_composite(e, w), "zoz_read_sec_slab_composite");
  };
  s.zoz_read_sec_slab_reinforcing_rows = [](Counter& e, Counter& w) { zoz_read_sec_slab_reinforcing_rows(e, w); };
  s.zoz_read_sec_slab_creep_etc_force = [](Counter& e, Counter& w) { zoz_read_sec_slab_creep_etc_force(e, w); };
  s.zoz_read_sec_slab_and_girder = [](Counter& e, Counter& w) { zoz_read_sec_slab_and_girder(e, w); };
  s.zoz_read_sec_slab_min_reinforce = [](Counter& e, Counter& w) { zoz_read_sec_slab_min_reinforce(e, w); };
  s.zoz_read_sec_slab_crack_size = [](Counter& e, Counter& w) { zoz_read_sec_slab_crack_size(e, w); };
  s.result_recalculate = [] {
    // The section design of the run; the display values are the result screens' start state.
    RecalcDisplay display;
    const RecalcOutcome o = result_recalculate(1, display);
    if (!o.ok()) drv::stop_run(o.status, o.reason);
  };
  s.rtf_write_calc_report = NotBuilt{"rtf_write_calc_report", "計算書の出力"};
  s.result_page_loop = NotBuilt{"result_menu_loop", "結果表示画面の操作"};
  s.sec_first_flagged_section = NotBuilt{"sec_first_flagged_section", "縦桁の継手断面の検索"};
  return s;
}

}  // namespace kavo::section
