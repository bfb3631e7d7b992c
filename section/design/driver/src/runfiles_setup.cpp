// The set-up of a run for the chosen input: its text window, the recent-file list, the result
// folder "<base path>_計算結果", the 22 run files on units 1001-1022 and the input work copy,
// which unit 1001 reads for the whole run.
#include <filesystem>
#include <system_error>

#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/results_reading.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/runfiles.hpp"
#include "kavo/section/input/work_copy_check.hpp"
#include "kavo/section/shell/shell.hpp"

namespace kavo::section {
namespace {

namespace pf = kavo::platform;

constexpr std::int32_t window_capacity = 16;

constexpr std::string_view busy_text = "is opened by other program, Please close and try again  !";

void window_colours(int unit) {
  auto& rt = pf::rt();
  const auto& screen = areas().screen_state_area;
  rt.set_background_colour(unit, pf::rgb_hex(screen.background_colour_rgb));
  rt.set_text_colour(unit, pf::rgb_hex(screen.text_colour_rgb));
}

}  // namespace

RunOutcome zoz_setup_file_names() {
  SectionAreas& a = areas();
  auto& names = a.run_file_names_area;
  auto& units_area = a.work_file_unit_area;
  auto& rt = pf::rt();
  UnitTable& units = rt.units();

  // 1. The window of the chosen path, if it has one.
  const std::string chosen = names.input_path.trimmed_str();
  if (names.run_window_titles.size() < static_cast<std::size_t>(window_capacity)) {
    Array1<FixedText<2048>> grown(window_capacity);
    for (std::size_t k = 1; k <= names.run_window_titles.size(); ++k) grown(k) = names.run_window_titles(k);
    names.run_window_titles = std::move(grown);
  }
  std::int32_t same = 0, last_same = 0;
  for (std::int32_t k = 1; k <= names.input_window_count; ++k)
    if (names.run_window_titles(k) == chosen) ++same, last_same = k;

  // 2, 3. The run always reads the .ZOZ of the chosen base name; its result folder.
  names.input_extension = ".ZOZ";
  const std::string base = names.input_base_path.trimmed_str();
  const std::string name = names.input_name.trimmed_str();
  const std::string folder = result_folder_of(base);
  names.result_folder_created_flag = false;
  {
    std::error_code ec;
    const bool existed = std::filesystem::exists(native_path(folder), ec);
    if (!existed && pf::make_folder(folder)) names.result_folder_created_flag = true;
  }

  // 4. Paths, labels and units of the run files.
  if (names.run_file_paths.size() < static_cast<std::size_t>(run_file_count)) names.run_file_paths.resize(run_file_count);
  if (names.run_file_roles.size() < static_cast<std::size_t>(run_file_count)) names.run_file_roles.resize(run_file_count);
  for (int n = 1; n <= run_file_count; ++n) {
    names.run_file_paths(static_cast<std::size_t>(n)) = run_file_path(n, base, name);
    names.run_file_roles(static_cast<std::size_t>(n)) = run_file_label(n);
    units_area.run_file_unit[static_cast<std::size_t>(n - 1)] = first_run_unit + n - 1;
    units_area.run_file_close_units[static_cast<std::size_t>(n - 1)] = first_run_unit + n - 1;
  }
  const std::string work_copy = work_copy_path_of(base, name);
  names.work_copy_path = work_copy;
  names.data_name = base;
  names.check_listing_path = run_file_path(3, base, name);
  // A modification time kept from an earlier run belongs to that run's file: a run stamps the
  // data file only after it has rewritten it.
  a.run_state_area.data_file_time.reset();

  // 5, 6. The window.
  const std::string sec_path = run_file_path(2, base, name);
  const bool sec_open = units.is_open(first_run_unit + 1) && trim_right(units.path(first_run_unit + 1)) == sec_path;
  auto& run = a.run_state_area;
  bool open_new = true;
  if (same > 0) {
    names.current_input_window = last_same;
    run.text_window_unit = last_same;
    rt.maximise_window(last_same);
    window_colours(last_same);
    rt.clear_window(last_same);
    open_new = false;
  } else if (sec_open) {
    run.text_window_unit = 0;
    rt.maximise_window(0);
    window_colours(0);
    rt.clear_window(0);
  }
  if (open_new) {
    // At most 16 windows: a further input takes over the last one.
    if (names.input_window_count < window_capacity) ++names.input_window_count;
    const std::int32_t w = names.input_window_count;
    names.run_window_titles(static_cast<std::size_t>(w)) = chosen;
    names.current_input_window = w;
    run.text_window_unit = w;
    rt.open_text_window(w, names.run_file_paths(1).trimmed_str() + " ");
    rt.maximise_window(w);
    rt.load_fonts();
    if (!run.main_font_option.blank()) rt.select_font(w, run.main_font_option.trimmed());
  }
  const int window = run.text_window_unit;
  window_colours(window);
  rt.clear_window(window);
  units.write_line(window, " ");

  // 7. The recent-file list and the File menu.
  shell_update_recent_files();

  // 8. The run's header lines.
  rt.set_text_position(window, 1, 1);
  units.write_line(window, " DIRECTORY  = " + names.input_drive.trimmed_str() + names.input_folder.trimmed_str());
  units.write_line(window, " 入力ＩＮＰ File = "_sj + name + ".ZOZ");
  units.write_line(window, " 出力ＯＵＴ File = "_sj + name + ".SEC");

  // 9. The work copy while it is written.
  while (units.open(work_copy_unit, work_copy, OpenMode::write) != IoStatus::ok) {
    const int answer = rt.message_box("SYSTEM用 File = "_sj + work_copy + "\n" + std::string(busy_text),
                                      "Write Error  （キャンセルの場合は終了します）"_sj, pf::MsgButtons::ok_cancel,
                                      pf::MsgIcon::stop);
    units.close(work_copy_unit);
    if (answer != pf::answer_ok) return RunOutcome::stop(pf::exit_cancelled, "the input work copy is held by another program");
  }

  // 10. The run files, each usable for reading and writing.
  for (int n = 1; n <= run_file_count; ++n) {
    const int unit = first_run_unit + n - 1;
    const std::string path = names.run_file_paths(static_cast<std::size_t>(n)).trimmed_str();
    units.close(unit);
    while (units.open(unit, path, OpenMode::readwrite, run_file_binary(n)) != IoStatus::ok) {
      const std::string text = std::string(trim_right(run_file_label(n))) + path + "\n" + std::string(busy_text);
      if (n == 1) {
        const int answer = rt.message_box(text, "Write Error  （キャンセルの場合は終了します）"_sj,
                                          pf::MsgButtons::ok_cancel, pf::MsgIcon::stop);
        units.close(unit);
        if (answer != pf::answer_ok)
          return RunOutcome::stop(pf::exit_cancelled, "the data file cannot be opened for reading and writing: " + cp932_to_utf8(path));
        continue;
      }
      rt.message_box(text, "Write Error  （終了しますので，ファイルを閉じて再計算してください．）"_sj, pf::MsgButtons::ok,
                     pf::MsgIcon::stop);
      return RunOutcome::stop(pf::exit_file_error, "a run file cannot be opened for reading and writing: " + cp932_to_utf8(path));
    }
  }

  // 11. The work copy from the data file; unit 1001 reads it from here on.
  units.rewind(first_run_unit);
  const WorkCopyCheck copy = zoz_make_checked_work_copy(first_run_unit, work_copy_unit);
  units.close(first_run_unit);
  units.close(work_copy_unit);
  // A data file that would be read wrong ends the run here, before any mode reads a block.
  const ReadOutcome refused =
      zoz_report_work_copy_check(copy, units_area.run_file_unit[2], names.check_listing_path);
  if (refused != ReadOutcome::go_on) return RunOutcome::stop(exit_status(refused), copy.reason);
  if (units.open(first_run_unit, work_copy, OpenMode::read) != IoStatus::ok)
    return RunOutcome::stop(pf::exit_file_error, "the input work copy cannot be read: " + cp932_to_utf8(work_copy));

  // 12.
  units.write_line(window, " 入力データチェック"_sj);
  return RunOutcome::ok();
}

}  // namespace kavo::section
