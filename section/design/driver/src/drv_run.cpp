// The design run in stage order: run start, analysis results, the input stages of each pass,
// the section calculation, the check-run and report-run returns, the stringer and bracket
// runs, the finished block, the result display and the end of the run.
#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "drv_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/design/drv_driver.hpp"
#include "kavo/section/design/drv_work_arrays.hpp"
#include "kavo/section/input/runfiles.hpp"
#include "kavo/section/shell/shell.hpp"

namespace kavo::section {
namespace drv {

void progress(int percent) {
  if (progress_flag()) scr_show_progress(percent, "入力データを処理中"_sj);
}
void progress_text(std::string_view text) { scr_show_progress(-1, text); }

std::int32_t design_status(int g) {
  const auto& status = areas().main_girder_model_area.limit_value_mark;  // table 144
  return status.in_bounds({g}) ? status(g) : 0;
}

namespace {

const std::string& file_prompt() {
  return "ファイルを選択してください！(初回*.ZOZファイルが存在しない場合, *.ABDファイルを選択し, 全自動断面設計ができる！)"_sj;
}

TimeSample now() {
  const auto t = pf::rt().local_time();
  return TimeSample{t.year, t.month, t.day, t.hour, t.minute, t.second};
}

// ---- run start ------------------------------------------------------------------------------

// The scratch files FORT.2* and FORT.3* of the result folder, found by listing the folder.
void delete_scratch_files() {
  const std::string folder = result_folder_of(base_path());
  for (const char* prefix : {"FORT.3", "FORT.2"}) result_folder_delete_files(folder, prefix);
}

void reset_run_state() {
  auto& a = areas();
  auto& d = a.design_driver_area;
  d.recalc_request = 0;
  d.warning_prompt_enabled = true;
  a.run_state_area.close_without_asking = true;
  d.stale_check_sizes[0] = d.stale_check_sizes[1] = 0;
  for (auto& w : d.reaction_reading_words) w = 0;
  d.h_stiff_reader_switch = 1;
  a.run_state_area.data_file_rewritten = false;
}

void reset_display_state() {
  auto& a = areas();
  auto& d = a.design_driver_area;
  d.stiffness_update_value = 100.0;
  const std::int32_t words[6] = {-1, 0, 0, -1, 0, -1};
  for (int i = 0; i < 6; ++i) d.stiffness_update_words[i] = words[i];
  d.display_state = 2;
  d.result_loop_words[0] = d.result_loop_words[1] = 0;
  a.command_flag_area.chk_open_flag.clear_all();
  auto& m = a.menu_flag_area;
  for (Flag* f : {&m.report_output_flag, &m.recalc_flag, &m.section_drawing_flag, &m.main_girder_drawing_flag,
                  &m.details_drawing_flag, &m.cross_sway_drawing_flag, &m.lateral_drawing_flag,
                  &m.material_file_flag, &m.fem_dat_flag, &m.model_3d_flag})
    *f = false;
  auto& c = a.command_flag_area;
  for (Flag* f : {&c.stringer_drawing_flag, &c.cross_rib_drawing_flag, &c.bracket_drawing_flag,
                  &c.diaphragm_drawing_flag})
    *f = false;
  a.material_list_area.material_list_type = 1;
  for (auto& f : d.drawing_output_flags) f = 0;
  d.long_rib_bound = 0;
}

void read_title() {
  auto& d = areas().design_driver_area;
  auto& units = pf::rt().units();
  units.rewind(input_unit());
  d.run_title = "";
  std::string line;
  const IoStatus st = units.read_line(input_unit(), line);
  if (st == IoStatus::ok) {
    d.run_title = left_adjust(fit(line, 256));
    if (d.run_title.view().starts_with("[")) d.run_title = "NO TITLE";
  } else if (st != IoStatus::end_of_file) {
    d.run_title = fit(line, 256);  // what the failed read left
  }
  units.rewind(input_unit());
}

void set_report_defaults() {
  auto& page = areas().report_page_settings_area;
  page.report_path = result_folder() + data_name() + "_断面設計計算書_ZOZ.rtf"_sj;
  page.first_page_number = 1;
  page.running_number_start = 1;
  page.page_number_place = 2;
  page.title_place = 2;
  page.page_number_style = 1;
  page.system_of_units = 1;
  page.margin_left_mm = page.margin_right_mm = page.margin_top_mm = page.margin_bottom_mm = 25;
}

void run_start(RunContext& ctx) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& rt = pf::rt();
  delete_scratch_files();
  reset_run_state();
  wa_allocate(1, 3);  // the trailer lines and the two keyword lists, renewed
  reset_display_state();
  drv_release_work_arrays();
  ctx.sv.mat_init_bolt_length_table(ctx.standard);
  a.run_control_area.reset_results = 1;
  a.main_girder_model_area.span_count = 0;
  progress_text("メモリ自動計算中"_sj);
  d.lateral_switch = 1;
  ctx.sv.zoz_read_control_blocks(d.lateral_switch, d.transverse_section_count, a.girder_grid_area.line_count,
                                 a.girder_grid_area.main_girder_count, a.girder_grid_area.cross_line_count,
                                 d.v_stiffener_bound, d.cross_stiffness_modify);
  d.input_error_count = 0;
  d.input_warning_count = 0;
  set_report_defaults();
  rt.set_running_message("計算中"_sj);
  d.trailer_line_count = 0;
  rt.select_font(window_unit(), "'t'ＭＳ 明朝"_sj + "''h13" + "'");
  read_title();
}

void prepare_input_screen() {
  auto& rt = pf::rt();
  const int unit = window_unit();
  rt.clear_window(unit);
  rt.set_text_colour(unit, pf::Rgb{0, 0, 255});
  rt.set_text_position(unit, 8, 2);
  window_line("実行前ファイル [ *.ZOZ ] は [ *_計算結果\\*.ZOZ_修正前 ] にバックアップしていました．"_sj);
  if (progress_flag()) {
    window_line(" 入力データを処理中"_sj);
    progress(0);
  }
}

// ---- stringer and bracket runs ----------------------------------------------------------------

void stringer_bracket_runs(RunContext& ctx) {
  auto& a = areas();
  auto& page = a.report_page_settings_area;
  const std::int32_t mode = design_mode();
  page.report_options.fill(false);
  std::string suffix;
  if (mode == -20) {
    page.option(27) = true;
    page.other_chapter(8) = 12;
    suffix = "_ブラケット設計計算書_ZAV.rtf"_sj;
  } else if (mode == -21) {
    page.option(26) = true;
    page.other_chapter(7) = 12;
    suffix = "_縦桁設計計算書_ZAV.rtf"_sj;
  } else {
    page.option(26) = page.option(27) = true;
    page.other_chapter(7) = 11;
    page.other_chapter(8) = 12;
    suffix = "_縦桁ブラケット設計計算書_ZAV.rtf"_sj;
  }
  page.report_path = result_folder() + data_name() + suffix;
  static_cast<ReportSettingsRecord&>(a.report_defaults_area) = static_cast<const ReportSettingsRecord&>(page);
  if (mode == -20) {
    ctx.sv.bracket_run_from_driver();
  } else if (mode == -21) {
    ctx.sv.strg_run_design();
  } else {
    ctx.sv.strg_run_design();
    ctx.sv.bracket_run_from_driver();
  }
}

// One girder "G" with two stations for the result screens of the stringer and bracket runs.
void placeholder_model() {
  auto& a = areas();
  auto& m = a.main_girder_model_area;
  auto& d = a.design_driver_area;
  const std::int32_t c = count_c();
  for (auto& v : m.first_cross_line) v = 1;
  for (auto& v : m.panel_count) v = c - 1;
  if (m.girder_station.extent(1) >= 1 && m.girder_station.extent(2) >= 2) {
    m.girder_station(1, 1) = 0.0;
    m.girder_station(1, 2) = 10.0;
  }
  if (a.girder_grid_area.main_girder_names.extent(1) >= 1) a.girder_grid_area.main_girder_names(1) = "G";
  d.section_point_capacity = c;
  d.splice_point_capacity = 1;
}

// ---- section calculation ----------------------------------------------------------------------

void curved_girders() {
  auto& d = areas().design_driver_area;
  d.curved_girder_present = false;
  WorkArray& curved = areas().work_array_area(91);
  for (int g = 1; g <= count_g(); ++g)
    if (design_status(g) <= 0 && curved.allocated && g <= curved.extent[0] && truth(curved.integer(g)))
      d.curved_girder_present = true;
}

// ---- finished block, time lines ------------------------------------------------------------------

// Rewinds the .TEM file and writes the finished block with the given stamp: after the three
// header lines of the analysis program in a grillage run, from line 1 otherwise.
void write_finished_block(const TimeSample& stamp, bool read_header) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& units = pf::rt().units();
  if (!units.is_open(tem_unit)) return;
  const bool grillage = design_mode() == 0 && d.analysis_trailer_lines.extent(1) >= 3;
  if (grillage && read_header) {
    units.rewind(tem_unit);
    for (int i = 1; i <= 3; ++i) {
      std::string line;
      if (units.read_line(tem_unit, line) == IoStatus::ok) d.analysis_trailer_lines(i) = line;
    }
  }
  // The block ends the file: it is written anew from its start, after the analysis program's
  // three header lines in a grillage run.
  const std::string path = units.path(tem_unit);
  const int first_kept = grillage ? 4 : 1;
  units.close(tem_unit);
  units.open(tem_unit, path, OpenMode::write);
  if (grillage)
    for (int i = 1; i <= 3; ++i) units.write_line(tem_unit, d.analysis_trailer_lines(i).trimmed());
  units.write_line(tem_unit, "OK FINISHED WIHOUT ERROR : VORN5_W_GIRDER_SECTION.EXE 2002");
  units.write_line(tem_unit, fmt_i(stamp.year, 10) + fmt_i(stamp.month, 10) + fmt_i(stamp.day, 10));
  units.write_line(tem_unit, fmt_i(stamp.hour, 10) + fmt_i(stamp.minute, 10) + fmt_i(stamp.second, 10));
  const int capacity = static_cast<int>(d.analysis_trailer_lines.extent(1));
  if (d.trailer_line_count > capacity) {
    // The list holds 500 lines: the rest of an over-long trailer is not carried over.
    const std::string text = "解析結果ファイル (.TEM) の末尾行が "_sj + std::to_string(d.trailer_line_count) +
                             " 行あり，"_sj + std::to_string(capacity) + " 行までを書き戻します．"_sj;
    window_line(text);
    pf::rt().note(text);
  }
  const int last = std::min<int>(d.trailer_line_count, capacity);
  for (int i = first_kept; i <= last; ++i) units.write_line(tem_unit, d.analysis_trailer_lines(i).trimmed());
  units.write_line(tem_unit, "END TEM");
  units.flush(tem_unit);
}

void set_data_file_time(const TimeSample& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  tm.tm_isdst = -1;
  const std::time_t when = std::mktime(&tm);
  if (when == static_cast<std::time_t>(-1)) return;
  std::error_code ec;
  const auto file_time = std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(when));
  std::filesystem::last_write_time(native_path(base_path() + ".ZOZ"), file_time, ec);
  areas().run_state_area.data_file_time = static_cast<std::int64_t>(when);
}

TimeSample finished_stage(RunContext& ctx) {
  auto& rt = pf::rt();
  const TimeSample display_start = now();
  rt.set_text_position(window_unit(), 1, 55);
  rt.set_text_position(window_unit(), 2, 55);
  rt.set_text_position(window_unit(), 5, 1);
  ctx.sv.dchk_run_collation_check();
  areas().design_driver_area.next_copy_number = drv_next_copy_number();
  window_line(trim_right(result_folder() + data_name() + "_" +
                         areas().design_driver_area.next_copy_number.trimmed_str() + ".ABD"));
  const TimeSample stamp = now();
  write_finished_block(stamp, true);
  // The user's own modification time stays unless this run wrote the data file itself.
  if (areas().run_state_area.data_file_rewritten) set_data_file_time(stamp);
  progress_text("結果を表示中"_sj);
  return display_start;
}

std::string date_line(std::string_view label, const TimeSample& t) {
  return std::string(label) + fmt_i(t.year, 4) + "年"_sj + fmt_i(t.month, 2, 2) + "月"_sj + fmt_i(t.day, 2, 2) + "日"_sj;
}
std::string time_line(std::string_view label, int h, int m, int s) {
  return std::string(label) + fmt_i(h, 2, 2) + "時"_sj + fmt_i(m, 2, 2) + "分"_sj + fmt_i(s, 2, 2) + "秒"_sj;
}

void end_of_run(const TimeSample& display_start) {
  auto& a = areas();
  auto& rt = pf::rt();
  auto& units = rt.units();
  const TimeSample done = now();
  const int unit = window_unit();
  rt.set_text_colour(unit, pf::Rgb{0, 0, 255});
  auto both = [&](int row, int column, const std::string& text) {
    rt.set_text_position(unit, row, column);
    window_text(text);
    units.write_line(output_listing_unit, text);
  };
  rt.set_text_position(unit, 1, 55);
  units.write_line(output_listing_unit, list_write(" "));
  units.write_line(output_listing_unit, list_write(" "));
  both(1, 55, date_line("開始年月日　： "_sj, display_start));
  both(2, 55, time_line("計算開始時間： "_sj, display_start.hour, display_start.minute, display_start.second));
  both(1, 90, date_line("完了年月日　： "_sj, done));
  both(2, 90, time_line("計算完了時間： "_sj, done.hour, done.minute, done.second));
  write_finished_block(done, false);
  const std::array<int, 4> e = drv_elapsed_time(display_start, done);
  both(3, 55, "計算必要時間： "_sj + fmt_i(e[0], 2, 2) + "日"_sj + fmt_i(e[1], 2, 2) + "時"_sj + fmt_i(e[2], 2, 2) +
                  "分"_sj + fmt_i(e[3], 2, 2) + "秒"_sj);
  units.close(output_listing_unit);
  units.close(check_listing_unit);
  rt.set_running_message("どうぞ！"_sj);
  progress_text(file_prompt());
  for (int u = 1000; u <= 10000; ++u)
    if (units.is_open(u)) units.close(u);
  a.design_driver_area.recalc_request = 0;
  drv_release_work_arrays();
  rt.set_running_message("どうぞ！"_sj);
  progress_text(file_prompt());
  a.design_driver_area.analysis_trailer_lines.clear();
}

// ---- result display ---------------------------------------------------------------------------

void set_result_menus() {
  auto& a = areas();
  auto& rt = pf::rt();
  const auto& s = a.screen_state_area;
  const auto& rc = a.run_control_area;
  auto& d = a.design_driver_area;
  const std::int32_t mode = design_mode();
  const int m5 = s.design_results_menu, m6 = s.result_output_menu;
  if (rt.menu_item_count(m5) >= 2) {
    rt.set_menu_text(m5, 0, a.menu_flag_area.language_flag ? "Design  " : "設計    "_sj);
    rt.set_menu_text(m5, 1, "Section Design 主桁断面"_sj);
    rt.set_menu_text(m5, 2, "Splice  Design 主桁継手"_sj);
    if (truth(rc.donot_design_splice)) rt.set_menu_state(m5, 2, pf::MenuState::greyed);
    if (rt.menu_item_count(m5) >= 4) rt.delete_menu_item(m5, 4);
    for (int i = 4; i <= 6 && i <= rt.menu_item_count(m5); ++i) rt.set_menu_state(m5, i, pf::MenuState::enabled);
  }
  if (rt.menu_item_count(m6) < 15) return;
  auto grey = [&](int item) { rt.set_menu_state(m6, item, pf::MenuState::greyed); };
  if (truth(rc.donot_design_cross) && truth(rc.donot_design_sway)) grey(6);
  if (truth(rc.donot_design_lateral)) grey(7);
  const auto& model = a.main_girder_model_area;
  bool end_lines_differ = false;
  if (!stringer_bracket(mode)) {
    for (int g = 1; g <= count_g(); ++g) {
      const std::int32_t first = g <= static_cast<int>(model.first_cross_line.extent(1)) ? model.first_cross_line(g) : 1;
      const std::int32_t panels = g <= static_cast<int>(model.panel_count.extent(1)) ? model.panel_count(g) : 0;
      if (design_status(g) >= 1 || first != 1 || first + panels != count_c()) d.irregular_grid = true;
      if (first != 1 || first + panels != count_c()) end_lines_differ = true;
    }
  }
  if (box_names() || d.irregular_grid) {
    d.irregular_grid = true;
    grey(1);
    grey(15);
  }
  if (!box_names()) {
    grey(8);
    grey(10);
    grey(11);
  }
  if (a.stringer_input_area.first_point.extent(1) == 0) grey(9);
  if (a.command_flag_area.bracket_count <= 0) {
    grey(12);
    grey(13);
  }
  if (end_lines_differ || stringer_bracket(mode)) grey(15);
  if (section_only(mode) || stringer_bracket(mode)) {
    for (int item : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}) grey(item);
    if (!stringer_bracket(mode)) grey(13);
  }
}

void set_first_labels() {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& page = a.report_page_settings_area;
  auto& saved = a.report_defaults_area;
  const bool stringers = a.stringer_input_area.first_point.extent(1) > 0;
  const bool brackets = a.command_flag_area.bracket_count > 0;
  page.option(26) = saved.option(26) = stringers;
  page.option(27) = saved.option(27) = brackets;
  for (auto& l : d.button_labels) l = "";
  d.button_labels[2] = "主桁断面"_sj;
  d.button_labels[3] = truth(a.run_control_area.donot_design_splice) ? std::string() : "主桁継手"_sj;
  d.button_labels[4] = "断面力図"_sj;
  d.button_labels[13] = "↓荷重名↑"_sj;
  d.button_labels[1] = a.design_counts_area.fatigue_check_count > 0 ? "疲労設計"_sj : "横桁位置"_sj;
  if (section_only(design_mode())) {
    d.button_labels[1] = d.button_labels[9] = d.button_labels[10] = "";
    for (int i = 13; i <= 50; ++i) d.button_labels[static_cast<std::size_t>(i)] = "";
  } else {
    d.button_labels[9] = "剛度比"_sj + d.next_copy_number.trimmed_str();
    d.button_labels[10] = " 設計条件"_sj;
  }
  d.extra_button_count = 0;
  d.bracket_page_number = 31;
  d.stringer_page_number = 32;
  if (!stringer_bracket(design_mode())) {
    if (stringers && brackets) {
      d.button_labels[31] = " BR 断面"_sj;
      d.button_labels[32] = "縦桁断面"_sj;
      d.extra_button_count = 2;
    } else if (stringers) {
      d.button_labels[31] = "縦桁断面"_sj;
      d.stringer_page_number = 31;
      d.bracket_page_number = 50;
      d.extra_button_count = 1;
    } else if (brackets) {
      d.button_labels[31] = " BR 断面"_sj;
      d.bracket_page_number = 31;
      d.stringer_page_number = 50;
      d.extra_button_count = 1;
    }
  }
  a.screen_button_bar_area.button_flag.clear_all();
  a.screen_button_bar_area.button_flag(2) = true;
  window_line(" 結果を表示"_sj);
}

std::string centred_name(std::string_view name) {
  std::string field(20, ' ');
  std::int32_t width = 7;
  str_center_in_field(width, name, field);
  return "<" + field.substr(0, safe_cut_length(field, 7)) + ">";
}

std::string status_label(std::int32_t status) {
  if (status == 2) return "<仮想主桁>"_sj;
  if (status == 3) return "<縦桁>"_sj;
  if (status == 1) return "<設計無桁>"_sj;
  return {};
}

std::string name_of(const Array1<FixedText<20>>& names, std::int32_t i) {
  return i >= 1 && static_cast<std::size_t>(i) <= names.extent(1) ? std::string(names(i).view()) : std::string();
}

// The labels of a page and its status text, set before the page's command loop runs.
void set_page_labels(ResultPage page, int girder) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& rt = pf::rt();
  auto label = [&d](int k, std::string_view text) { d.button_labels[static_cast<std::size_t>(k)] = text; };
  const std::int32_t mode = design_mode();
  const std::int32_t first = girder >= 1 && static_cast<std::size_t>(girder) <= a.main_girder_model_area.first_cross_line.extent(1)
                                 ? std::max(1, a.main_girder_model_area.first_cross_line(girder))
                                 : 1;
  const std::string line_name = centred_name(name_of(a.girder_grid_area.cross_line_names, first));
  switch (page) {
    case ResultPage::first_page: {
      for (int b : {2, 3, 4, 5}) a.screen_button_bar_area.button_flag(static_cast<std::size_t>(b)) = false;
      for (int b : {9, 10, 15}) label(b, "");
      label(11, "↓Scale↑"_sj), label(12, "←Scale→"_sj), label(13, "←MoveX→"_sj), label(14, "↓MoveY↑"_sj);
      const bool fatigue = a.design_counts_area.fatigue_check_count > 0;
      if (fatigue) {
        if (a.main_girder_model_area.girder_section_code.extent(1) >= static_cast<std::size_t>(girder) && girder >= 1 &&
            a.main_girder_model_area.girder_section_code(girder) == 2)
          label(9, "<左ウェブ>"_sj);
        label(5, "主桁→横桁"_sj);
      }
      label(1, fatigue ? "疲労設計"_sj : "横桁位置"_sj);
      rt.set_running_message(fatigue ? "疲労設計"_sj : "横桁位置"_sj);
      if (drv::design_status(girder) != 0) label(5, status_label(drv::design_status(girder)));
      break;
    }
    case ResultPage::force_diagram:
      rt.set_running_message("断面力"_sj);
      label(5, status_label(drv::design_status(girder)));
      label(7, "←MoveX→"_sj), label(8, "↓MoveY↑"_sj);
      break;
    case ResultPage::girder_splice:
      label(5, "継手詳細"_sj);
      rt.set_running_message("継手設計"_sj);
      label(7, line_name);
      if (!section_only(mode)) {
        const auto& splices = a.main_girder_model_area.splice_names;
        const std::string splice = static_cast<std::size_t>(girder) <= splices.extent(1) && splices.extent(2) >= 1
                                       ? std::string(splices(girder, 1).view()) : std::string();
        label(8, drv::design_status(girder) != 0 ? status_label(drv::design_status(girder)) : centred_name(splice));
      }
      label(15, ""), label(13, "←MoveX→"_sj), label(14, "↓MoveY↑"_sj);
      break;
    default: {
      label(5, "断面詳細"_sj);
      const bool bracket = page == ResultPage::bracket_section;
      const bool stringer = page == ResultPage::stringer_section;
      rt.set_running_message(bracket ? "BRACKET"_sj : stringer ? "縦桁設計"_sj : mode == -22 ? "床組設計"_sj : "主桁断面"_sj);
      if (bracket || stringer) {
        if (mode == (bracket ? -20 : -21)) {
          for (int b = 1; b <= 50; ++b) label(b, "");
          label(2, bracket ? " BR 断面"_sj : " 縦桁断面"_sj);
        } else {
          label(6, "");
          for (int b = 9; b <= 30; ++b) label(b, "");
        }
        label(5, bracket ? " BR 継手"_sj : "");
        label(11, "↓Scale↑"_sj), label(12, "←Scale→"_sj), label(13, "←MoveX→"_sj), label(14, "↓MoveY↑"_sj);
        label(7, bracket ? line_name : centred_name(""));
        label(8, bracket ? centred_name("左側"_sj) : "");
      } else {
        label(7, section_only(mode) ? std::string() : line_name);
        WorkArray& sections = a.work_array_area(149);
        const std::string section =
            sections.allocated && girder <= sections.extent[0] && sections.extent[1] >= 1
                ? std::string(sections.text(girder, 1)) : std::string();
        label(8, drv::design_status(girder) != 0 ? status_label(drv::design_status(girder)) : centred_name(section));
      }
    }
  }
  scr_show_progress(-1, "　"_sj);
  rt.clear_window(window_unit());
}

// The page loop. Batch starts never wait for a person: there the display ends at once, as if
// Stop had been chosen. Otherwise the command loop of the flagged page runs until Stop or a
// request for a further pass.
void result_display(RunContext& ctx) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  set_result_menus();
  set_first_labels();
  if (a.run_state_area.start_mode >= start_run) a.command_flag_area.stop_flag = true;
  // The girder pages start at the first designed girder.
  int girder = 1;
  if (!stringer_bracket(design_mode()))
    for (int g = count_g(); g >= 1; --g)
      if (drv::design_status(g) == 0) girder = g;
  auto& flags = a.screen_button_bar_area.button_flag;
  for (;;) {
    if (a.command_flag_area.stop_flag) {
      a.command_flag_area.stop_flag = false;
      pf::rt().clear_window(window_unit());
      return;
    }
    ResultPage page = ResultPage::girder_section;
    if (flags(1)) page = ResultPage::first_page;
    else if (flags(4)) page = ResultPage::force_diagram;
    else if (flags(3) && !truth(a.run_control_area.donot_design_splice)) page = ResultPage::girder_splice;
    else if (d.bracket_page_number <= 50 && flags(static_cast<std::size_t>(d.bracket_page_number))) page = ResultPage::bracket_section;
    else if (d.stringer_page_number <= 50 && flags(static_cast<std::size_t>(d.stringer_page_number))) page = ResultPage::stringer_section;
    else if (design_mode() == -20) page = ResultPage::bracket_section;
    else if (design_mode() == -21 || design_mode() == -22) page = ResultPage::stringer_section;
    set_page_labels(page, girder);
    ctx.sv.result_page_loop(page);
    if (page == ResultPage::first_page) {
      flags(1) = false;
      flags(2) = true;
      continue;
    }
    if (d.recalc_request == 1 || d.recalc_request >= 100) return;
  }
}

// ---- the run --------------------------------------------------------------------------------------

enum class PassEnd { further_pass, returned };

// Steps 19 to 24: finished stage, display, and what follows it.
PassEnd finish_pass(RunContext& ctx) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  for (;;) {
    const TimeSample display_start = finished_stage(ctx);
    result_display(ctx);
    a.command_flag_area.stop_flag = false;
    pf::rt().clear_window(window_unit());
    if (d.recalc_request >= 100) return PassEnd::further_pass;
    if (d.recalc_request == 1) {
      // Repeat with fresh analysis results.
      ctx.sv.drv_read_analysis_results();
      bool first = false, rewrite = true;
      std::int32_t mode = 1;
      const DataFileOutcome saved = ctx.sv.zoz_save_design_input(first, rewrite, mode);
      if (saved.end_program) throw DrvStop{saved.code, saved.reason};
      write_finished_block(now(), true);
      d.recalc_request = 0;
      return PassEnd::further_pass;
    }
    end_of_run(display_start);
    return PassEnd::returned;
  }
}

void start_further_pass() {
  auto& d = areas().design_driver_area;
  d.analysis_result_state = 0;
  d.warning_prompt_enabled = false;
}

void run(RunContext& ctx) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& rt = pf::rt();
  run_start(ctx);
  const std::int32_t mode = design_mode();
  if (mode == 0) {
    ctx.sv.abd_read_grid_common();
    progress_text("既存する解析結果を読み込む中"_sj);
    ctx.sv.drv_read_analysis_results();
  }
  if (mode == -31) {
    // The collation run ends after its check; the main loop then waits for the next file,
    // or ends the program in a batch start.
    rt.set_running_message("照合終了"_sj);
    progress_text(" *_計算結果\\*_図面照合.CSVファイルを確認してください!"_sj);
    ctx.sv.dchk_run_collation_check();
    a.run_state_area.close_without_asking = true;
    d.analysis_trailer_lines.clear();
    return;
  }
  prepare_input_screen();
  if (a.main_girder_model_area.span_count <= 0) a.main_girder_model_area.span_count = count_c();
  first_group(ctx);

  for (;;) {
    rerun_entry(ctx);
    section_forces(ctx);
    if (stringer_bracket(mode)) {
      stringer_bracket_runs(ctx);
      placeholder_model();
    } else {
      section_force_input(ctx);
      input_stage_a(ctx);
      second_group(ctx);
      input_stage_b(ctx);
      progress_text("断面計算中"_sj);
      curved_girders();
      if (a.run_state_area.start_mode == start_check) {
        a.run_state_area.close_without_asking = true;
        d.analysis_trailer_lines.clear();
        return;
      }
      drv_default_report_selection();
      // The non-convergence messages belong to the design run, not to the result screens.
      a.section_sizing_state_area.design_run_active = true;
      ctx.sv.result_recalculate();
      a.section_sizing_state_area.design_run_active = false;
      if (d.recalc_request >= 100) {
        start_further_pass();
        continue;
      }
      auto& rc = a.run_control_area;
      rc.automatic_section = d.automatic_section_entered;
      rc.automatic_splice = d.automatic_splice_entered;
      if (a.run_state_area.start_mode == start_result) {
        a.run_state_area.close_without_asking = true;
        d.display_state = 2;
        ctx.sv.rtf_write_calc_report();
        d.analysis_trailer_lines.clear();
        return;
      }
    }
    if (finish_pass(ctx) == PassEnd::returned) return;
    start_further_pass();
  }
}

}  // namespace
}  // namespace drv

std::string drv_next_copy_number() {
  const std::string stem = drv::result_folder() + drv::data_name() + "_";
  int n = 1;
  for (; n < 999; ++n)
    if (!platform::file_exists(stem + fmt_i(n, 3, 3) + ".ABD")) break;
  return fmt_i(n, 3, 3);
}

std::array<int, 4> drv_elapsed_time(const TimeSample& start, const TimeSample& end) {
  int second = end.second, minute = end.minute, hour = end.hour, day = end.day;
  int ds, dm, dh, borrow = 0;
  if (second < start.second) {
    ds = second + 60 - start.second;
    if (--minute < 0) {
      minute = 59;
      --hour;
    }
  } else {
    ds = second - start.second;
  }
  if (hour < 0) {
    hour = 23;
    --day;
  }
  if (minute < start.minute) {
    dm = minute + 60 - start.minute;
    if (--hour < 0) {
      hour = 23;
      --day;
    }
  } else {
    dm = minute - start.minute;
  }
  if (hour < start.hour) {
    dh = hour + 24 - start.hour;
    borrow = -1;
  } else {
    dh = hour - start.hour;
  }
  int dd = day + borrow - start.day;
  if (day < start.day) {
    int month_length = 31;
    if (start.month == 4 || start.month == 6 || start.month == 9 || start.month == 11) month_length = 30;
    if (start.month == 2) month_length = start.year % 4 == 0 ? 29 : 28;
    dd += month_length;
  }
  return {dd, dh, dm, ds};
}

DesignOutcome drv_design_sections() { return drv_design_sections(built_services()); }

DesignOutcome drv_design_sections(const DrvServices& services) {
  drv::RunContext ctx{services};
  try {
    drv::run(ctx);
  } catch (const drv::DrvStop& stop) {
    return DesignOutcome{true, stop.code, stop.reason};
  }
  return {};
}

}  // namespace kavo::section
