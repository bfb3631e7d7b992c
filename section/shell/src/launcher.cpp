// Starting the companion programs (grillage solver, cross-beam program, FEM program) and the
// install file that keeps their folders. Programs are always started with an argument vector.
#include <string>
#include <vector>

#include "kavo/atomic_save.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/shell/design_stages.hpp"
#include "kavo/section/shell/shell.hpp"
#include "shell_internal.hpp"

namespace kavo::section {

namespace pf = kavo::platform;

namespace {

constexpr std::size_t prefix_width = 15;
constexpr int install_lines_read = 10;
constexpr std::size_t install_line_width = 2048;

struct ProgramEntry {
  std::string_view key;
  const FixedText<72>& file;
};

ProgramEntry analysis_entry() { return {"KAVO_ANALYSIS", areas().companion_program_area.analysis_program_file}; }
ProgramEntry cross_entry() { return {"KAVO_CROSS", areas().companion_program_area.cross_program_file}; }
ProgramEntry fem_entry() { return {"KAVO_FEM", areas().companion_program_area.fem_program_file}; }

// "KAVO_CROSS=    ": the key, the separator and blanks up to 15 characters.
std::string key_prefix(std::string_view key, char separator = '=') {
  return fit(std::string(key) + separator, prefix_width);
}

std::string install_path() { return settings_file("KAVO_INSTALL_FILE.ini"); }

// The first ten lines of the install file (created empty when it does not exist).
std::vector<std::string> read_install_lines() {
  auto& units = pf::rt().units();
  std::vector<std::string> lines;
  units.close(shell_unit::install_file);
  if (!pf::file_exists(install_path())) {
    if (units.open(shell_unit::install_file, install_path(), OpenMode::write) == IoStatus::ok)
      units.close(shell_unit::install_file);
    return lines;
  }
  if (units.open(shell_unit::install_file, install_path(), OpenMode::read) != IoStatus::ok) return lines;
  std::string line;
  while (static_cast<int>(lines.size()) < install_lines_read &&
         units.read_line(shell_unit::install_file, line) == IoStatus::ok) {
    lines.push_back(line.substr(0, safe_cut_length(line, install_line_width)));
  }
  units.close(shell_unit::install_file);
  return lines;
}

// The install file is the user's settings: it is replaced whole (an append keeps every line it
// had), so a failed write leaves it as it was.
bool write_install_lines(const std::vector<std::string>& lines, OpenMode mode) {
  auto& units = pf::rt().units();
  units.close(shell_unit::install_file);
  std::string bytes;
  if (mode == OpenMode::append && pf::file_exists(install_path())) {
    std::string reason;
    if (!read_whole_file(install_path(), bytes, reason)) return false;
    if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
  }
  for (const auto& line : lines) {
    bytes += trim_right(line);
    bytes += "\r\n";
  }
  return static_cast<bool>(save_bytes(install_path(), bytes));
}

bool starts_with_key(std::string_view line, std::string_view key) { return line.substr(0, key.size()) == key; }

// The full path of the program to start, or nothing when none is to be started (set-only
// mode, an unchanged folder, or no valid location chosen).
std::optional<std::string> find_program(const ProgramEntry& entry, bool set_only) {
  auto& rt = pf::rt();
  const std::string file = entry.file.trimmed_str();
  std::vector<std::string> lines = read_install_lines();
  const std::string value = launch_install_value(lines, entry.key);
  const bool known = value.substr(0, 7) != "NO_FILE";
  const std::string full = value + file;

  bool rewrite = true;
  if (known && pf::file_exists(full)) {
    if (!set_only) return full;
    const int answer = rt.message_box("現在インストール先 = "_sj + full + ",   インストール先を修正しますか"_sj,
                                      file + "　インストール先の確認"_sj, pf::MsgButtons::yes_no, pf::MsgIcon::question,
                                      pf::answer_no);
    if (answer != pf::answer_yes) return std::nullopt;
  } else if (!known && !set_only) {
    rewrite = false;
  }
  if (rewrite) {
    std::vector<std::string> kept;
    for (const auto& line : lines)
      if (!starts_with_key(line, entry.key)) kept.push_back(line);
    write_install_lines(kept, OpenMode::write);
  }

  FixedText<2048> folder;
  launch_select_program(entry.file, folder);
  if (folder == std::string_view("ERROR")) return std::nullopt;
  write_install_lines({key_prefix(entry.key) + folder.trimmed_str()}, OpenMode::append);
  if (set_only) return std::nullopt;
  return folder.trimmed_str() + file;
}

int run_program(const std::string& program, const std::vector<std::string>& args) {
  return pf::rt().run_and_wait(program, args);
}

std::string base_path() { return areas().run_file_names_area.input_base_path.trimmed_str(); }
std::string result_folder_file(std::string_view suffix) {
  const auto& names = areas().run_file_names_area;
  return base_path() + "_計算結果/"_sj + names.input_name.trimmed_str() + std::string(suffix);
}

long long size_or_zero(const std::string& path) {
  const long long size = pf::file_size(path);
  return size < 0 ? 0 : size;
}

void close_run_files() {
  auto& units = pf::rt().units();
  for (int k = 2; k <= shell_unit::run_file_count; ++k) units.close(shell_unit::first_run_file + k - 1);
}

// Files 2 to 6 are formatted, 7 to 22 binary, as the run-file set-up opens them.
void reopen_run_files() {
  auto& a = areas();
  auto& rt = pf::rt();
  auto& names = a.run_file_names_area;
  for (int k = 2; k <= shell_unit::run_file_count; ++k) {
    if (static_cast<std::size_t>(k) > names.run_file_paths.size()) break;
    const std::string path = names.run_file_paths(k).trimmed_str();
    if (path.empty()) continue;
    const int unit = shell_unit::first_run_file + k - 1;
    while (rt.units().open(unit, path, OpenMode::readwrite, k >= 7) != IoStatus::ok) {
      const int answer =
          rt.message_box(names.run_file_roles(k).trimmed_str() + path +
                             "\nis opened by other program, Please close it and try again !",
                         "Write Error  （キャンセルの場合は終了します）"_sj, pf::MsgButtons::ok_cancel, pf::MsgIcon::stop);
      if (answer != pf::answer_ok)
        pf::exit_program(pf::exit_cancelled, "cancelled: a run file could not be reopened: " + path);
    }
  }
}

}  // namespace

std::string launch_install_value(const std::vector<std::string>& lines, std::string_view key) {
  std::string value = "NO_FILE";
  for (const auto& line : lines) {
    if (!starts_with_key(line, key)) continue;
    // One separator character (':' or '=') is skipped, then the leading blanks.
    const std::string_view rest = line.size() > key.size() + 1 ? std::string_view(line).substr(key.size() + 1) : "";
    value = std::string(trim(rest));
  }
  return value;
}

std::string launch_composite_stem(std::string_view base_name) {
  const std::string name(trim_right(base_name));
  for (const std::string& ending : {"_合成後"_sj, "合成後"_sj, std::string("_AFTER"), std::string("_after"),
                                    std::string("AFTER"), std::string("after")}) {
    if (name.size() <= ending.size()) continue;
    const std::size_t at = name.size() - ending.size();
    // The ending must start at a character, not inside a double-byte one.
    if (name.compare(at, ending.size(), ending) == 0 && safe_cut_length(name, at) == at) return name.substr(0, at);
  }
  return name;
}

AnalysisStageWords launch_stage_words(std::int32_t girder_type, bool after_update) {
  if (girder_type == 3)
    return after_update ? AnalysisStageWords{"剛度更新後，合成前断面力解析"_sj, "剛度更新後，合成後断面力解析"_sj}
                        : AnalysisStageWords{"合成前断面力解析"_sj, "合成後断面力解析"_sj};
  if (girder_type == 4)
    return after_update ? AnalysisStageWords{"", "剛度更新後，断面力解析"_sj}
                        : AnalysisStageWords{"初期結果断面力解析"_sj, "断面力解析（初期結果）"_sj};
  return after_update ? AnalysisStageWords{"", "剛度更新後，断面力解析"_sj} : AnalysisStageWords{"", "断面力解析"_sj};
}

void launch_select_program(const FixedText<72>& program_file, FixedText<2048>& folder) {
  auto& rt = pf::rt();
  const std::string file = program_file.trimmed_str();
  std::string title = "「 "_sj + file + "」のインストール先を指定ください.(正確に指定する必要があります)"_sj;
  title.resize(safe_cut_length(title, 120));
  std::string filter = "EXE Files (*.EXE)|*.EXE|";
  launch_filter_bars_to_nul(filter);
  pf::FileDialogRequest request;
  request.title = title;
  request.filter = filter;
  request.filter_index = 1;
  request.initial_name = rt.current_folder() + "/*.EXE";
  const std::string chosen = rt.file_dialog(request).value_or(request.initial_name);
  pf::SplitPath parts = pf::split_path(chosen);
  if (parts.extension == ".exe" || parts.extension == ".Exe") parts.extension = ".EXE";
  if (parts.name + parts.extension != file) {
    folder = "ERROR";
    rt.message_box(file + " を選択してください"_sj, "File selection Error", pf::MsgButtons::ok, pf::MsgIcon::stop);
    return;
  }
  folder = parts.drive + parts.folder;
}

int launch_analysis(bool set_only, std::int32_t after_update) {
  const std::optional<std::string> program = find_program(analysis_entry(), set_only);
  if (set_only) return 0;
  if (!program) return -1;

  auto& a = areas();
  auto& rt = pf::rt();
  const auto& names = a.run_file_names_area;
  auto& companion = a.companion_program_area;
  close_run_files();

  const std::string own = base_path() + ".ABD";
  const long long own_size = size_or_zero(own);
  const std::string before_name = companion.before_composite_name.trimmed_str();
  const std::int32_t type = companion.grid_girder_type;
  const bool has_before = (type == 3 || type == 4) && before_name != "NO_FILE_EXISTED";
  std::string before;
  long long before_size = 1;
  if (has_before) {
    before = names.input_drive.trimmed_str() + names.input_folder.trimmed_str() + before_name + ".ABD";
    if (type == 3) {
      const std::string data_name = names.input_name.trimmed_str();
      const std::string stem = launch_composite_stem(data_name);
      if (before_name.compare(0, stem.size(), stem) != 0 || before_name.size() < stem.size()) {
        const int answer = rt.message_box(
            "合成前ファイル名 = "_sj + before_name + ";      合成後ファイル名 = "_sj + data_name +
                "\n\n以上のファイル名は正しいですか？\n以下の条件を満足しません\n(合成前名: *_合成前.ABD;　合成後名: "
                "*_合成後.ABD　をお勧めします．)\n\nはい　　　：　正しい\n\nキャンセル：　正しくない，終了します"_sj,
            "警告（キャンセルの場合は終了します）"_sj, pf::MsgButtons::ok_cancel, pf::MsgIcon::stop);
        if (answer != pf::answer_ok)
          pf::exit_program(pf::exit_cancelled, "cancelled at the check of the before-composite file name");
      }
    }
    before_size = size_or_zero(before);
  }

  int result = -1;
  if (own_size <= 0 || before_size <= 0) {
    const std::string& ending = "\nは存在しないので，断面力解析を行いません!"_sj;
    std::string text;
    if (own_size <= 0 && before_size <= 0) text = own + " AND\n" + before + ending;
    else text = (own_size <= 0 ? own : before) + ending;
    rt.message_box(text, "立体影響線解析Error:  ファイルなし"_sj, pf::MsgButtons::ok, pf::MsgIcon::stop);
  } else {
    const AnalysisStageWords words = launch_stage_words(type, after_update != 0);
    if (has_before && !words.before_composite.empty()) {
      result = run_program(*program, {before, words.before_composite});
      if (result != -1) companion.solver_started = 1;
    }
    if (!words.own.empty()) {
      result = run_program(*program, {own, words.own});
      if (result != -1) companion.solver_started = 1;
    }
  }
  reopen_run_files();
  return result;
}

int launch_redundant_force_analysis(bool& started) {
  const std::optional<std::string> program = find_program(analysis_entry(), false);
  if (!program) return -1;
  const int result = run_program(*program, {result_folder_file("_不静定力.ABD"_sj), "不静定力"_sj});
  if (result != -1) started = true;
  return result;
}

int launch_cross_program(bool set_only, std::int32_t mode) {
  const std::optional<std::string> program = find_program(cross_entry(), set_only);
  if (set_only) return 0;
  if (!program) return -1;
  std::string letters;
  for (bool on : areas().companion_program_area.member_switches) letters += on ? 'T' : 'F';
  const int result = run_program(*program, {base_path() + ".ZOZ", mode == -2 ? "RESULT_TEMP" : "RUN", letters});
  // The cross-beam program may have rewritten the data file: rebuild the run's work copy.
  stages::save_design_input(true, true, -100);
  return result;
}

int launch_fem_program(bool set_only, std::int32_t kind) {
  const std::optional<std::string> program = find_program(fem_entry(), set_only);
  if (set_only) return 0;
  if (!program) return -1;
  return run_program(*program, {result_folder_file(kind == 2 ? "_MODEL.FBD" : "_FEM.FBD")});
}

void launch_write_install_ini(std::int32_t mode) {
  const std::string folder(trim(areas().screen_state_area.startup_folder.view()));
  static constexpr std::string_view keys[] = {"KAVO_ANALYSIS", "KAVO_FEM", "KAVO_HELP", "KAVO_CROSS", "KAVO_MATERIAL"};
  std::vector<std::string> out{"[KAVO_PATH]"};
  for (std::string_view key : keys) out.push_back(key_prefix(key) + folder + "/");
  if (mode == 0) {
    const std::vector<std::string> lines = read_install_lines();
    for (const auto& line : lines) {
      for (std::size_t k = 0; k < std::size(keys); ++k) {
        const std::string eq = std::string(keys[k]) + "=";
        if (fit(line, prefix_width) == key_prefix(keys[k], ':') || starts_with_key(line, eq)) out[k + 1] = line;
      }
    }
  }
  write_install_lines(out, OpenMode::write);
}

}  // namespace kavo::section
