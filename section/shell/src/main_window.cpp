// The main text window, the settings folder, the recent-file list and the file dialogs.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "kavo/atomic_save.hpp"
#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/shell/design_stages.hpp"
#include "kavo/section/shell/shell.hpp"
#include "shell_internal.hpp"

namespace kavo::section {

namespace pf = kavo::platform;

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

// The text of recent entry k in the File menu at start-up.
std::string recent_menu_text(const FixedText<2048>& path) {
  return std::string(trim_right(fit(path.view(), 156))) + " ";
}

// The list file replaced as a whole: a count line, then the paths. A failed write leaves the
// previous list as it was.
bool write_recent_list(const std::string& list_path, const std::vector<std::string>& entries) {
  std::string bytes = list_write(static_cast<std::int32_t>(entries.size())) + "\r\n";
  for (const auto& entry : entries) bytes += entry + "\r\n";
  return static_cast<bool>(save_bytes(list_path, bytes));
}

}  // namespace

void shell_make_settings_folder() {
  auto& rt = pf::rt();
  const std::string root(trim_right(rt.settings_root()));
  pf::make_folder(root);
  const std::string folder = root + "/KAVO_SETTING";
  pf::make_folder(folder);
  // The marker file names a data file to run and the install file names programs to start:
  // nobody but the owner may place files here, even when the folder existed before.
  std::error_code ec;
  std::filesystem::permissions(native_path(folder), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, ec);
  areas().install_path_area.install_path = folder;
}

void shell_load_recent_files() {
  auto& a = areas();
  auto& rf = a.recent_file_area;
  auto& units = pf::rt().units();
  rf.recent_list_path = std::string(a.install_path_area.install_path.trimmed()) + "/" +
                        "FILE_Provious_VORN5_W_GIRDER_SECTION.INI";
  const std::string list_path = rf.recent_list_path.trimmed_str();
  if (!pf::file_exists(list_path)) return;

  rf.recent_file_count = 0;
  units.close(shell_unit::recent_list);
  if (units.open(shell_unit::recent_list, list_path, OpenMode::read) != IoStatus::ok) {
    units.close(shell_unit::recent_list);
    return;
  }
  std::string line;
  std::int32_t n = 0;
  if (units.read_line(shell_unit::recent_list, line) != IoStatus::ok || list_read(line, n) != IoStatus::ok) {
    units.close(shell_unit::recent_list);
    return;
  }
  if (rf.recent_file_paths.size() < 16) rf.recent_file_paths.resize(16);
  rf.recent_file_paths(1) = " ";
  const std::int32_t wanted = std::min<std::int32_t>(n, 16);
  std::int32_t m = 0;
  while (m < wanted && units.read_line(shell_unit::recent_list, line) == IoStatus::ok) {
    ++m;
    rf.recent_file_paths(m) = line;
  }
  units.close(shell_unit::recent_list);

  if (m != n) {
    // The count line disagrees with the paths present: rewrite the list with what was found.
    const std::int32_t kept = std::min<std::int32_t>(m, 16);
    std::vector<std::string> entries;
    for (std::int32_t k = 1; k <= kept; ++k) entries.emplace_back(rf.recent_file_paths(k).view());
    if (!write_recent_list(list_path, entries)) return;
    rf.recent_file_count = kept;
  } else {
    rf.recent_file_count = n;
    if (n <= 0) return;
  }

  auto& rt = pf::rt();
  for (std::int32_t k = 1; k <= rf.recent_file_count && k <= 15; ++k) {
    rt.append_menu_item(a.screen_state_area.file_menu, pf::MenuState::enabled,
                        recent_menu_text(rf.recent_file_paths(k)),
                        pf::MenuCallback([k](bool& checked) { shell_menu_recent_file(k, checked); }));
  }
}

std::vector<std::string> shell_updated_recent_list(std::string_view new_path,
                                                   const std::vector<std::string>& old_list) {
  std::vector<std::string> list{std::string(trim_right(new_path))};
  for (const auto& entry : old_list) {
    if (list.size() >= 16) break;
    if (trim_right(entry) != trim_right(new_path)) list.emplace_back(trim_right(entry));
  }
  return list;
}

void shell_update_recent_files() {
  auto& a = areas();
  auto& rf = a.recent_file_area;
  auto& rt = pf::rt();
  auto& units = rt.units();
  std::vector<std::string> old_list;
  for (std::int32_t k = 1; k <= rf.recent_file_count && static_cast<std::size_t>(k) <= rf.recent_file_paths.size(); ++k)
    old_list.push_back(rf.recent_file_paths(k).trimmed_str());
  const std::vector<std::string> list =
      shell_updated_recent_list(a.run_file_names_area.input_path.trimmed(), old_list);
  rf.recent_file_count = static_cast<std::int32_t>(list.size());

  const std::string list_path = rf.recent_list_path.trimmed_str();
  units.close(shell_unit::recent_list);
  // A list that stays unwritable (a full disk) is asked about a bounded number of times, so that
  // a run whose boxes answer themselves cannot loop for ever.
  for (int attempt = 1; !write_recent_list(list_path, list); ++attempt) {
    const int answer = rt.message_box(list_path + "\nis opened by other program, Please close and try again !",
                                      "Write Error  （キャンセルの場合は終了します）"_sj, pf::MsgButtons::ok_cancel,
                                      pf::MsgIcon::stop);
    if (answer != pf::answer_ok || attempt >= 20)
      pf::exit_program(pf::exit_file_error, "recent-file list cannot be written: " + list_path);
  }

  const int file_menu = a.screen_state_area.file_menu;
  for (int item = std::min(20, rt.menu_item_count(file_menu)); item >= 6; --item) rt.delete_menu_item(file_menu, item);
  if (rf.recent_file_paths.size() < 16) rf.recent_file_paths.resize(16);
  for (std::size_t k = 1; k <= 16; ++k) rf.recent_file_paths(k) = k <= list.size() ? list[k - 1] : std::string();
  for (std::int32_t k = 1; k <= rf.recent_file_count && k <= 15; ++k) {
    rt.append_menu_item(file_menu, pf::MenuState::enabled,
                        std::string(trim_right(fit(rf.recent_file_paths(k).view(), 72))) + " ",
                        pf::MenuCallback([k](bool& checked) { shell_menu_recent_file(k, checked); }));
  }
  units.close(shell_unit::recent_list);
}

void shell_open_main_window() {
  auto& a = areas();
  auto& rt = pf::rt();
  const int unit = a.run_state_area.text_window_unit;
  rt.open_text_window(unit, "VORN5_W_GIRDER_SECTION_" + a.program_version_area.program_version.trimmed_str());
  rt.toggle_status_bar();
  rt.set_running_message("どうぞ！"_sj);
  scr_show_progress(-1, "ファイルを選択してください！"_sj);

  const pf::WindowConfig config = rt.window_config(unit);
  auto& screen = a.screen_state_area;
  screen.window_pixels_x = config.pixels_x;
  screen.window_pixels_y = config.pixels_y;
  screen.window_text_columns = config.text_columns;
  screen.window_text_rows = config.text_rows;
  screen.window_font_count = config.font_count;

  rt.set_text_colour(unit, pf::rgb_hex(0xAA8888));
  rt.set_background_colour(unit, pf::rgb_hex(0xFFFFFF));
  rt.clear_window(unit);
  rt.toggle_status_bar();
  rt.maximise_frame();
  rt.maximise_window(unit);
  rt.units().write_line(unit, " ");

  screen.startup_folder = rt.current_folder();
  shell_make_settings_folder();
  shell_load_recent_files();
}

void str_path_dir_length(std::string_view path, std::int32_t& length, std::string& work) {
  work = fit(left_adjust(path), path.size());
  std::int32_t b = static_cast<std::int32_t>(trimmed_length(work));
  // Mask double-byte characters so that a trail byte equal to the backslash code is never
  // taken for a separator.
  for (std::int32_t i = 1; i <= b; ++i) {
    if (is_lead_byte(static_cast<unsigned char>(work[i - 1]))) {
      work[i - 1] = '1';
      if (i < static_cast<std::int32_t>(work.size())) work[i] = '0';
      ++i;
    }
  }
  while (b >= 2 && !is_separator(work[b - 1])) --b;
  length = b;
}

std::int32_t launch_filter_bars_to_nul(std::string& text) {
  const std::size_t n = text.find('\0') == std::string::npos ? text.size() : text.find('\0');
  // Only single-byte characters are separators: the trail byte of a double-byte character in
  // a filter name may equal the code of '|'.
  for (std::size_t i = 0; i < n; ++i) {
    if (is_lead_byte(static_cast<unsigned char>(text[i]))) {
      ++i;
    } else if (text[i] == '|') {
      text[i] = '\0';
    }
  }
  return static_cast<std::int32_t>(n);
}

void shell_menu_open(bool& /*checked*/) {
  auto& a = areas();
  auto& rf = a.recent_file_area;
  auto& names = a.run_file_names_area;
  auto& rt = pf::rt();

  // The dialog starts in the folder of the most recent file. The process's current folder is
  // left alone: the main routine's thread works with it.
  std::string folder = rt.current_folder();
  if (rf.recent_file_paths.size() >= 1) {
    std::int32_t p = 0;
    std::string work;
    str_path_dir_length(rf.recent_file_paths(1).view(), p, work);
    if (p >= 2) folder = std::string(rf.recent_file_paths(1).view().substr(0, p - 1));
  }
  if (rf.open_dialog_first_use) {
    rf.open_dialog_first_use = false;
    if (!folder.empty() && is_separator(folder.back()))
      rf.open_dialog_name = folder + "*.zoz ";
    else if (!folder.empty())
      rf.open_dialog_name = folder + "/*.zoz ";
    else
      rf.open_dialog_name = "*.zoz ";
  }

  std::string filter =
      "All Input Files(*.zoz)|*.zoz|GRID_ZOZ Files (*.zoz)|*.zoz|"
      "GRID_ABD Files (*.abd)|*.abd|UC_GRID  Files (*.GRL)|*.GRL|All Files (*.*)|*.*||";
  launch_filter_bars_to_nul(filter);
  pf::FileDialogRequest request;
  request.save = false;
  request.title = "Input Your Filename";
  request.filter = filter;
  request.filter_index = 1;
  request.initial_name = rf.open_dialog_name.trimmed_str();
  const std::optional<std::string> chosen = rt.file_dialog(request);
  if (!chosen) {
    a.run_state_area.input_accepted_flag = false;
    a.menu_flag_area.file_chosen_flag = false;
    return;
  }
  rf.open_dialog_name = *chosen;
  const pf::SplitPath parts = shell_split_input_path(*chosen);
  names.input_drive = parts.drive;
  names.input_folder = parts.folder;
  names.input_name = parts.name;
  names.input_extension = parts.extension;
  names.input_path = std::string(names.input_drive.trimmed()) + std::string(names.input_folder.trimmed()) +
                     std::string(names.input_name.trimmed()) + std::string(names.input_extension.trimmed());
  shell_select_input_file();
  // Published last: the main loop reads the name parts only after it sees this flag.
  a.menu_flag_area.file_chosen_flag = a.run_state_area.input_accepted_flag.load();
}

void shell_menu_save_as(bool& /*checked*/) {
  auto& a = areas();
  auto& rt = pf::rt();
  std::string filter = "ZOZ Files (*.ZOZ)|*.ZOZ|All Files (*.*)|*.*||";
  launch_filter_bars_to_nul(filter);
  pf::FileDialogRequest request;
  request.save = true;
  request.title = "Save Your ZOZ File";
  request.filter = filter;
  request.filter_index = 1;
  request.initial_name = a.run_file_names_area.input_base_path.trimmed_str() + ".ZOZ";
  const std::optional<std::string> chosen = rt.file_dialog(request);
  if (!chosen) return;
  a.recent_file_area.save_as_path = *chosen;
  a.recent_file_area.save_as_pending = true;
  // The pre-run copy of the data file is file work: the main routine makes it.
  a.command_flag_area.save_as_copy_requested = true;
  a.menu_flag_area.menu_event_flag = true;
}

void shell_menu_recent_file(int entry, bool& /*checked*/) {
  auto& a = areas();
  a.recent_file_area.recent_file_flag.clear_all();
  a.recent_file_area.recent_file_flag(static_cast<std::size_t>(entry)) = true;
  a.menu_flag_area.file_chosen_flag = true;
}

}  // namespace kavo::section
