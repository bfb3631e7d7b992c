// The rewrite of one settings block of the section data file, through the backup in the
// result folder, and the rebuild of the input work copy. Both files are replaced only by the
// atomic save: a failure midway leaves the data file as it was.
#include <string>
#include <vector>

#include "kavo/atomic_save.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/input/neighbour_services.hpp"
#include "kavo/section/report/run_inputs.hpp"
#include "kavo/section/report/settings_blocks.hpp"

namespace kavo::section {
namespace {

constexpr int data_unit = 6666;
constexpr int backup_unit = 6667;
constexpr int work_unit = 1000;

void refuse(std::string_view what, std::string_view path) {
  std::string text = std::string(what) + "\n" + std::string(path) + "\n" + "is opened by other program! ";
  platform::rt().message_box(text, "Write Error: please close it and try again", platform::MsgButtons::ok_cancel,
                             platform::MsgIcon::stop);
}

// The reason also goes to the log: the settings writers that call this go on with the
// settings in memory.
SaveResult refused(const std::string& reason) {
  platform::rt().note(reason);
  return SaveResult::failure(reason);
}

bool starts_end(std::string_view line) {
  std::string_view t = trim_left(line);
  return t.starts_with("[END") || t.starts_with("[end");
}

}  // namespace

std::size_t block_end(const std::vector<std::string>& lines, std::size_t at) {
  for (std::size_t i = at + 1; i < lines.size(); ++i) {
    if (starts_end(lines[i])) return i + 1;
    // A block without its own end line ends where the next block begins; that block stays.
    if (trim_left(lines[i]).starts_with("[")) return i;
  }
  return lines.size();
}

SaveResult rewrite_data_file_block(std::string_view keyword, const std::vector<std::string>& block,
                                   const LineReplacer& replace) {
  auto& units = platform::rt().units();
  const std::string data_path = report_data_base_path() + ".ZOZ";
  const std::string backup_path = report_data_base_path() + "_計算結果\\"_sj + report_data_name() + "_ZOZ.BAK";
  units.close(data_unit);
  units.close(backup_unit);

  // The file is read whole and left open nowhere; a missing one is an error, never created.
  std::string bytes;
  std::string reason;
  if (!read_whole_file(data_path, bytes, reason)) {
    refuse("INPUT File used for ZOVO zozudir = ", data_path);
    return refused(reason);
  }
  // The backup holds exactly the bytes the rewrite starts from.
  if (SaveResult saved = save_bytes(backup_path, bytes); !saved) {
    refuse("TEMP File used for ZOVO zozudir = ", " " + backup_path);
    return refused(saved.reason);
  }

  std::vector<std::string> old;
  std::vector<std::string> old_ends;
  split_lines(bytes, old, old_ends);
  // New lines take the file's own line end (CR LF for an empty file).
  const std::string line_end = old_ends.empty() || old_ends.front().empty() ? "\r\n" : old_ends.front();

  std::vector<std::string> out;
  std::vector<std::string> out_ends;
  std::size_t end_all = std::string::npos;
  for (std::size_t i = 0; i < old.size();) {
    const std::string& line = old[i];
    if (line.starts_with(keyword)) {
      i = block_end(old, i);
      continue;
    }
    if (replace) {
      BlockReplacement r = replace(old, i);
      if (r.consumed > 0) {
        out.insert(out.end(), r.lines.begin(), r.lines.end());
        out_ends.insert(out_ends.end(), r.lines.size(), line_end);
        i += r.consumed;
        continue;
      }
    }
    if (end_all == std::string::npos && trim_left(line).starts_with("[END_ALL]")) end_all = out.size();
    out.push_back(line);
    out_ends.push_back(old_ends[i]);
    ++i;
  }
  // Before "[END_ALL]", where the block readers (which stop there) find it.
  const std::size_t at = end_all == std::string::npos ? out.size() : end_all;
  out.insert(out.begin() + static_cast<long>(at), block.begin(), block.end());
  out_ends.insert(out_ends.begin() + static_cast<long>(at), block.size(), line_end);

  std::string written;
  for (std::size_t i = 0; i < out.size(); ++i) {
    written += out[i];
    // Only the very last line may go without an end, as it did in the old file.
    written += out_ends[i].empty() && i + 1 < out.size() ? line_end : out_ends[i];
  }
  if (SaveResult saved = save_bytes(data_path, written); !saved) {
    platform::rt().message_box(data_file_kept_text() + "\n" + saved.reason, "Write Error", platform::MsgButtons::ok,
                               platform::MsgIcon::stop);
    return refused(saved.reason);
  }

  // Rebuild the input work copy so that later readers of this run see the new block.
  const int input = report_input_unit();
  units.close(input);
  if (!io_ok(units.open(input, data_path, OpenMode::read))) {
    units.close(input);
    refuse("INPUT File used for ZOVO zozudir = ", data_path);
    units.open(input, report_work_copy_path(), OpenMode::read);
    return {};
  }
  const std::string work = report_work_copy_path();
  for (int attempt = 1;; ++attempt) {
    units.close(work_unit);
    if (io_ok(units.open(work_unit, work, OpenMode::write))) break;
    int answer = platform::rt().message_box(
        "SYSTEM用 File = "_sj + work + "\n" + "is opened by other program, Please close and try again  !",
        "Write Error  （キャンセルの場合は終了します）"_sj, platform::MsgButtons::ok_cancel, platform::MsgIcon::stop);
    if (answer != platform::answer_ok || attempt >= 20) {
      units.close(input);
      units.open(input, work, OpenMode::read);
      return {};
    }
  }
  zoz_make_work_copy(input, work_unit);
  units.close(input);
  units.close(work_unit);
  units.open(input, work, OpenMode::read);
  return {};
}

}  // namespace kavo::section
