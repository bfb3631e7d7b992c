#pragma once
// The one way a user's file (data file, settings, backups) is replaced: the new content goes to
// a fresh temporary file beside it, is flushed to the disk, and only then renamed over the old
// file. Whatever fails on the way, the old file stays as it was and the temporary file is
// removed; the result says why, in one line the caller writes to the listing or standard error.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/units.hpp"

namespace kavo {

struct SaveResult {
  bool ok = true;
  std::string reason;  // cp932, one line: what failed, on which file, and the system's word for it
  explicit operator bool() const { return ok; }
  static SaveResult failure(std::string reason) { return SaveResult{false, std::move(reason)}; }
};

// A save in progress through a unit of a unit table: the constructor opens the temporary file
// on `unit` (text, with `line_end`), the program writes to the unit as to any file, and commit
// puts the file in place. A save that is not committed is discarded when it ends.
class AtomicSave {
 public:
  AtomicSave(UnitTable& units, int unit, std::string_view target, LineEnd line_end = LineEnd::crlf);
  ~AtomicSave();
  AtomicSave(const AtomicSave&) = delete;
  AtomicSave& operator=(const AtomicSave&) = delete;

  // Whether the temporary file could be made and opened; the reason when not.
  const SaveResult& opened() const { return result_; }
  const std::string& target() const { return target_; }      // as given (cp932)
  const std::string& temp_path() const { return temp_text_; }  // cp932, empty when none was made

  // Refused (and the save discarded) when the unit is no longer open on the temporary file,
  // when any write to it failed (the unit's error is sticky), or when flushing to the disk,
  // closing or the rename fails. On success the target holds exactly what was written.
  SaveResult commit();
  // Closes the unit (when it is still ours) and removes the temporary file.
  void discard();

 private:
  SaveResult fail(std::string_view what, int err);

  UnitTable& units_;
  int unit_;
  std::string target_;
  std::filesystem::path native_target_;
  std::filesystem::path temp_;
  std::string temp_text_;
  SaveResult result_;
  bool finished_ = false;
};

// A byte-for-byte copy of `source` in place of `target` (backups): no line is cut, no line end
// changed. A source that cannot be read to its end gives no copy.
SaveResult save_copy(std::string_view source, std::string_view target);
// `target` replaced by exactly `bytes`.
SaveResult save_bytes(std::string_view target, std::string_view bytes);

// The whole content of a file, byte for byte; false (with the reason) when it cannot be read.
bool read_whole_file(std::string_view path, std::string& bytes, std::string& reason);

// The line that tells the user a rewrite of the data file was given up and the file left as
// it was (cp932).
const std::string& data_file_kept_text();

// Lines without their ends, and each line's own end ("\r\n", "\n", or none for a last line
// without one), so that a kept line can be written back byte for byte.
void split_lines(std::string_view bytes, std::vector<std::string>& lines, std::vector<std::string>& ends);

}  // namespace kavo
