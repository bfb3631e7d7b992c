// Names of the run's files and the file-system queries of the run set-up and the results check.
#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/input/runfiles.hpp"
#include "kavo/units.hpp"

namespace kavo::section {

std::string_view run_file_extension(int n) {
  if (n < 1 || n > run_file_count) return {};
  return run_file_extensions.substr(static_cast<std::size_t>(4 * (n - 1)), 4);
}

const std::string& run_file_label(int n) {
  static const std::array<const std::string*, run_file_count> labels{
      &" 入力ＩＮＰ File = "_sj,          &" 出力ＯＵＴ File = "_sj,
      &" チェック　 File = "_sj,          &" 一時TEM 　 File = "_sj,
      &" 特殊(列車,疲労)出力 File = "_sj, &" モデル一時出力 File = "_sj,
      &" 影響線一時DISP File1 = "_sj,     &" 影響線一時ELEM File1 = "_sj,
      &" 影響線一時NODE File1 = "_sj,     &" 影響線一時DISP File2 = "_sj,
      &" 影響線一時ELEM File2 = "_sj,     &" 影響線一時NODE File2 = "_sj,
      &" 固定荷重結果一時DISP File = "_sj, &" 固定荷重結果一時ELEM File = "_sj,
      &" 固定荷重結果一時NODE File = "_sj, &" 影響線荷重結果一時DISP File = "_sj,
      &" 影響線荷重結果一時ELEM File = "_sj, &" 影響線荷重結果一時NODE File = "_sj,
      &" 疲労荷重結果一時ELEM File = "_sj, &" 列車荷重結果一時ELEM File = "_sj,
      &" BINARY 一時 File = "_sj,         &" BINARY SAVE File = "_sj};
  static const std::string none;
  return n >= 1 && n <= run_file_count ? *labels[static_cast<std::size_t>(n - 1)] : none;
}

std::string result_folder_of(std::string_view base_path) { return std::string(trim_right(base_path)) + "_計算結果"_sj; }

std::string run_file_path(int n, std::string_view base_path, std::string_view name) {
  if (n == 1) return std::string(trim_right(base_path)) + ".ZOZ";
  const std::string folder = result_folder_of(base_path) + "\\";
  const std::string stem(trim_right(name));
  if (n == 6) return folder + stem + "_Model.FBD";
  return folder + stem + std::string(run_file_extension(n));
}

std::string work_copy_path_of(std::string_view base_path, std::string_view name) {
  return result_folder_of(base_path) + "\\" + std::string(trim_right(name)) + "_KAVO_ZOZ.inn";
}

int result_folder_delete_files(std::string_view folder, std::string_view prefix) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path dir = native_path(folder);
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind_ec;
    if (!it->is_regular_file(kind_ec)) continue;
    const std::string name = path_text(it->path().filename());
    if (name.compare(0, prefix.size(), prefix) == 0) doomed.push_back(it->path());
  }
  int deleted = 0;
  for (const auto& p : doomed) {
    std::error_code rm_ec;
    if (fs::remove(p, rm_ec)) ++deleted;
  }
  return deleted;
}

std::optional<std::int64_t> file_write_seconds(std::string_view path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path p = native_path(path);
  const auto size = fs::file_size(p, ec);
  if (ec || size == 0) return std::nullopt;
  const auto when = fs::last_write_time(p, ec);
  if (ec) return std::nullopt;
  const auto sys = std::chrono::file_clock::to_sys(when);
  return std::chrono::floor<std::chrono::seconds>(sys).time_since_epoch().count();
}

std::int64_t pack_date_time(int year, int month, int day, int hour, int minute, int second) {
  // The solver writes its local date and time; mktime takes them in the local zone, so both
  // sides of a comparison count seconds since the same epoch.
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&t));
}

}  // namespace kavo::section
