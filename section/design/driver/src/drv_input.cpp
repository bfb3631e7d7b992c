// The input part of a pass: the first group of work arrays, the start values of the result
// arrays, the section forces, the section-force input with the continuous segments and the
// girders to design, the two input stages with their gates, the second group of work arrays
// with the design counts, and the material consistency checks.
#include <algorithm>
#include <cmath>
#include <string>

#include "drv_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/section/design/drv_driver.hpp"
#include "kavo/section/design/drv_work_arrays.hpp"

namespace kavo::section {
namespace drv {
namespace {

WorkArray& wa(int number) { return areas().work_array_area(number); }

// Reads one 4-byte little-endian integer of a binary unit.
bool read_int32(int unit, std::int32_t& value) {
  unsigned char b[4];
  if (pf::rt().units().read_bytes(unit, b, 4) != IoStatus::ok) return false;
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                    static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
  return true;
}

// Start values the first allocation group sets itself.
void first_group_values() {
  auto& m = areas().main_girder_model_area;
  for (std::size_t j = 1; j <= m.line_end.extent(1); ++j) {
    m.line_end(j, 1) = m.line_end(j, 2) = 0.5;
    m.line_end(j, 3) = m.line_end(j, 4) = 0.2;
  }
  WorkArray& ends = wa(26);
  for (long i = 1; ends.allocated && i <= ends.extent[0]; ++i) {
    ends.real(i, 1, 1) = ends.real(i, 1, 2) = 0.5;
    ends.real(i, 1, 3) = ends.real(i, 1, 4) = 0.2;
  }
  wa_fill(62, std::string("SM400"));
  wa_fill(69, std::string("SM400"));
  for (int n : {19, 36, 44, 49, 79, 80}) wa_fill(n, 0.0);
  for (int n : {37, 38, 63, 64, 65}) wa_fill(n, std::int32_t{0});
  wa_fill(70, -1.0);
  wa_fill(72, std::int32_t{-1});
}

}  // namespace

void first_group(RunContext& ctx) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& k = a.design_counts_area;
  d.centre_line_number = 0;
  d.cl_line_number = 0;
  wa_allocate(4, 105);
  ctx.sv.zoz_read_sec_slab_reinforcing_bar();
  wa_allocate(106, 115);
  k.fatigue_check_count = 0;
  k.fatigue_count_spare = 0;
  k.fatigue_user_class_count = 0;
  k.fatigue_builtin_class_count = 19;
  auto& units = pf::rt().units();
  units.rewind(fatigue_result_unit);
  std::int32_t head = 0, checks = 0;
  if (read_int32(fatigue_result_unit, head)) {
    k.fatigue_head_count = head;
    if (read_int32(fatigue_result_unit, checks)) k.fatigue_check_count = checks;
  }
  if (k.fatigue_check_count > 0) {
    ctx.sv.zoz_read_class_blocks();
    k.fatigue_class_count = k.fatigue_user_class_count + k.fatigue_builtin_class_count;
    wa_allocate(116, 121);
  }
  wa_allocate(122, 130);
  first_group_values();
}

void rerun_entry(RunContext&) {
  auto& d = areas().design_driver_area;
  for (int n : {9, 10, 33}) wa_fill(n, std::int32_t{-1});
  for (int n : {31, 14, 11, 32, 35, 129, 18, 41, 40, 59, 55, 53, 52, 60, 61, 67, 68, 89, 90}) wa_fill(n, 0.0);
  for (int n : {39, 58, 66}) wa_fill(n, std::int32_t{0});
  wa_fill(42, -1.0);
  wa_fill(54, std::int32_t{1});
  d.girder_height_settings[0] = d.girder_height_settings[1] = -1;
  wa_fill(13, std::int32_t{1});
  progress(10);
  wa_fill(12, std::int32_t{0});
}

void section_forces(RunContext& ctx) {
  auto& d = areas().design_driver_area;
  const std::int32_t mode = design_mode();
  if (mode == 0) {
    ctx.sv.read_analysis_scratch_file();
  } else if (mode == 1 || mode == 2) {
    // Without an analysis file the control block's GIRDER_TYPE is the run's girder type; left
    // at its default, a composite girder would be sized without its slab blocks and tables.
    d.girder_type_code =
        areas().run_control_area.girder_type == 3 ? d.girder_type_codes[2] : d.girder_type_codes[0];
    const char* names[4] = {"曲げ最大", "曲げ最小", "前死荷重", "後死荷重"};
    for (int i = 0; i < 4; ++i) d.load_case_names[static_cast<std::size_t>(i)] = utf8_to_cp932(names[i]);
    ctx.sv.zoz_read_section_forces();
    if (mode == 2) areas().run_control_area.length_from_line_file_is_used = 0;
  }
  if (mode != 0) {
    d.camber_case_count = 0;
    d.camber_group_count = 0;
  }
}

// ---- section-force input, segments, girders to design ----------------------------------------

void section_force_input(RunContext& ctx) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& m = a.main_girder_model_area;
  auto& rc = a.run_control_area;
  const std::int32_t mode = design_mode();
  if (section_only(mode)) {
    for (auto& v : m.first_cross_line) v = 1;
    for (auto& v : m.panel_count) v = 1;
    if (m.girder_station.extent(1) >= 1 && m.girder_station.extent(2) >= 2) {
      m.girder_station(1, 1) = 0.0;
      m.girder_station(1, 2) = std::max({rc.fixed_distance_upper_m, rc.fixed_distance_lower_m, 0.5});
    }
    d.section_point_capacity = 2;
    d.splice_point_capacity = 1;
    auto& grid = a.girder_grid_area;
    if (grid.main_girder_names.extent(1) >= 1) grid.main_girder_names(1) = "G";
    if (grid.cross_line_names.extent(1) >= 2) {
      grid.cross_line_names(1) = "左"_sj;
      grid.cross_line_names(2) = "右"_sj;
    }
    for (int kind = 1; kind <= 6; ++kind)
      ctx.sv.zoz_read_section_force_rows(d.input_error_count, d.input_warning_count, kind);
  } else if (mode >= 0) {
    ctx.sv.zoz_read_splice_method_blocks();
  }
  wa_allocate(139, 144);
  drv_form_continuous_segments();

  // Girders to design.
  wa_fill(144, std::int32_t{0});
  if (!section_only(mode)) ctx.sv.zoz_read_limit_value_short();
  int excluded = 0;
  for (int g = 1; g <= count_g(); ++g) excluded += design_status(g) >= 1;
  const int left = count_g() - excluded;
  if (left == 1) rc.donot_design_cross = rc.donot_design_sway = rc.donot_design_lateral = -1;
  if (left <= 0) {
    const std::string text =
        "設計する主桁はありません．304か121(格子解析*.ABD)を確認してください．主桁曲げ剛度入力していない可能性があります!（IY,IZ逆など)"_sj;
    if (a.run_state_area.start_mode < start_run)
      pf::rt().message_box(text, "致命なエラー，終了します."_sj, pf::MsgButtons::ok, pf::MsgIcon::information);
    stop_run(1, "no main girder to design", text);
  }
  if (excluded >= 1) rc.donot_design_lateral = -1;

  wa_allocate(147, 159);
  ctx.sv.allocate_reader_tables();
  wa_fill(147, std::int32_t{0});
  wa_fill(148, std::int32_t{0});
  // Start values of the point tables.
  wa_fill(151, 152, std::int32_t{-1});
  wa_fill(153, 0.0);
  wa_fill(154, std::int32_t{1});
  wa_fill(155, 156, std::int32_t{-1});
  wa_fill(157, 159, 0.0);
  progress(20);
}

}  // namespace drv

void drv_form_continuous_segments() {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& m = a.main_girder_model_area;
  const std::int32_t n = drv::count_c();
  wa_allocate(139, 139);  // renewed with the cross-line count
  WorkArray& flags = a.work_array_area(139);
  for (std::int32_t k = 1; k <= n; ++k) flags.integer(k) = k < n ? -1 : 0;
  for (std::int32_t k = 1; k < n; ++k) {
    for (std::int32_t g = 1; g <= drv::count_g(); ++g) {
      if (g > static_cast<std::int32_t>(m.first_cross_line.extent(1)) ||
          g > static_cast<std::int32_t>(m.panel_count.extent(1)))
        continue;
      const std::int32_t first = m.first_cross_line(g), panels = m.panel_count(g);
      if (first <= k && k < first + panels) flags.integer(k) = 0;
    }
  }
  std::int32_t count = 0;
  for (std::int32_t k = 1; k <= n; ++k) count += drv::truth(flags.integer(k)) || k == n;
  d.continuous_segment_count = count;
  m.segment_count = count;
  wa_allocate(145, 146);
  std::int32_t j = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (!drv::truth(flags.integer(k)) && k != n) continue;
    ++j;
    m.segment_last(j) = k;
    m.segment_first(j) = j == 1 ? 1 : m.segment_last(j - 1) + 1;
  }
}

void drv_set_design_counts() {
  auto& k = areas().design_counts_area;
  k.section_step_count = 2;
  k.stress_component_count = 4;
  k.load_case_count = 4;
  if (!drv::composite_run()) return;
  k.section_step_count = 6;
  int base = 14;
  const bool regions_differ = k.positive_temperature_region.view() != k.negative_temperature_region.view();
  if (regions_differ || std::fabs(k.temperature_difference_pair[0] - k.temperature_difference_pair[1]) > 0.0001) {
    base = 16;
    k.temperature_case_code = 4;
  } else {
    k.temperature_case_code = 3;
  }
  k.excluded_load_case = 10;
  k.load_case_count = 10;
  k.first_extra_component = base + 1;
  k.stress_component_count = base + 4;
}

void drv_default_report_selection() {
  auto& a = areas();
  auto& page = a.report_page_settings_area;
  auto& saved = a.report_defaults_area;
  const auto& rc = a.run_control_area;
  const bool no_splice = drv::truth(rc.donot_design_splice);
  const bool box = drv::box_names();
  auto copy_to_saved = [&] {
    static_cast<ReportSettingsRecord&>(saved) = static_cast<const ReportSettingsRecord&>(page);
  };
  if (drv::section_only(drv::design_mode())) {
    page.report_options.fill(false);
    page.option(4) = page.option(31) = true;
    if (!no_splice) page.option(7) = true;
    page.page_number_style = 3;
    page.chapter_number = 4;
    copy_to_saved();
    return;
  }
  page.report_options.fill(true);
  const int g_count = drv::count_g();
  for (int f = 31 + std::max(g_count, 0); f <= 50; ++f) page.option(f) = false;
  for (int g = 1; g <= std::min(g_count, 20); ++g)
    if (drv::design_status(g) > 0) page.option(30 + g) = false;
  page.chapter_number = 4;
  for (int i = 1; i <= 10; ++i) page.other_chapter(i) = 4 + i;
  if (a.design_counts_area.fatigue_check_count <= 0) page.option(10) = false;
  for (int f = 20; f <= 27; ++f) page.option(f) = false;
  page.option(5) = page.option(6) = page.option(9) = false;
  if (box) page.option(9) = true;
  page.option(13) = false;
  for (int f = 14; f <= 17; ++f) page.option(f) = drv::composite_run();
  if (no_splice) page.option(5) = page.option(7) = false;
  page.option(83) = false;
  page.option(84) = true;
  int number = 0;
  for (int f = 3; f <= 16; ++f) page.section_number(f - 2) = page.option(f) ? ++number : 0;
  copy_to_saved();
  saved.option(83) = false;
  saved.option(84) = true;
  saved.option(5) = saved.option(6) = true;
  if (no_splice) saved.option(5) = false;
  page.option(80) = page.option(81) = false;
  saved.option(80) = saved.option(81) = box;
}

}  // namespace kavo::section
