#include "kavo/atomic_save.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "kavo/cp932.hpp"

namespace kavo {

namespace {

namespace fs = std::filesystem;

std::string describe(std::string_view what, std::string_view path, int err) {
  std::string r(what);
  r += ": ";
  r += path;
  if (err != 0) {
    r += " (";
    r += std::strerror(err);
    r += ")";
  }
  return r;
}

// A symbolic link stays a link: the file it names is the one replaced.
fs::path real_target(const fs::path& p) {
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(p, ec))) {
    fs::path r = fs::canonical(p, ec);
    if (!ec) return r;
  }
  return p;
}

// The rename is only durable once the folder entry is on the disk too. Some file systems
// refuse to sync a folder; the file itself is in place either way, so this is best effort.
void sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicSave::AtomicSave(UnitTable& units, int unit, std::string_view target, LineEnd line_end)
    : units_(units), unit_(unit), target_(trim_right(target)) {
  if (target_.empty()) {
    result_ = SaveResult::failure("no file name to save to");
    finished_ = true;
    return;
  }
  native_target_ = real_target(native_path(target_));
  struct stat old {};
  const bool exists = ::stat(native_target_.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    fail("a folder has the name of the file", EISDIR);
    return;
  }
  // The rename would go through a read-only file; the user made it so on purpose (the write
  // bits are asked as well, since access() lets a privileged user through).
  if (exists && (::access(native_target_.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)) {
    fail("the file is read-only", EACCES);
    return;
  }
  // A name of our own beside the target (same file system, so the rename is atomic). The pid
  // keeps two programs apart; a leftover of a killed run never blocks a later save.
  const std::string stem = native_target_.filename().string() + ".new." + std::to_string(::getpid());
  int fd = -1;
  for (int n = 0; n < 1000 && fd < 0; ++n) {
    temp_ = native_target_.parent_path() / (n == 0 ? stem : stem + "." + std::to_string(n));
    fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int err = errno;
    temp_.clear();
    fail("the temporary file for the save cannot be made", err);
    return;
  }
  // The saved file keeps the rights the user gave the old one (a new one gets the umask's).
  if (exists) (void)::fchmod(fd, old.st_mode & 07777);
  ::close(fd);
  temp_text_ = path_text(temp_);
  if (units_.open(unit_, temp_text_, OpenMode::write, false, line_end) != IoStatus::ok) {
    const int err = errno;
    fail("the temporary file for the save cannot be opened", err);
  }
}

AtomicSave::~AtomicSave() { discard(); }

SaveResult AtomicSave::fail(std::string_view what, int err) {
  result_ = SaveResult::failure(describe(what, target_, err));
  discard();
  return result_;
}

void AtomicSave::discard() {
  if (finished_) return;
  finished_ = true;
  // A writer may have put another file on the unit: that one is not ours to close.
  if (!temp_text_.empty() && units_.is_open(unit_) && units_.path(unit_) == temp_text_) units_.close(unit_);
  if (!temp_.empty()) {
    std::error_code ec;
    fs::remove(temp_, ec);
  }
}

SaveResult AtomicSave::commit() {
  if (finished_) return result_.ok ? SaveResult::failure(describe("the save was already ended", target_, 0)) : result_;
  if (!units_.is_open(unit_) || units_.path(unit_) != temp_text_)
    return fail("the new file was closed before it was complete", 0);
  if (units_.sync(unit_) != IoStatus::ok) return fail("the new file could not be written", units_.failed(unit_));
  errno = 0;
  if (units_.close(unit_) != IoStatus::ok) return fail("the new file could not be written", errno);
  if (::rename(temp_.c_str(), native_target_.c_str()) != 0) return fail("the new file could not be put in place", errno);
  finished_ = true;
  sync_folder(native_target_.parent_path());
  return result_;
}

bool read_whole_file(std::string_view path, std::string& bytes, std::string& reason) {
  bytes.clear();
  const std::string text(trim_right(path));
  std::FILE* f = text.empty() ? nullptr : std::fopen(native_path(text).c_str(), "rb");
  if (!f) {
    reason = describe("the file cannot be read", text, errno);
    return false;
  }
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, got);
  const bool complete = !std::ferror(f);
  const int err = errno;
  std::fclose(f);
  if (!complete) {
    bytes.clear();
    reason = describe("the file could not be read to its end", text, err);
  }
  return complete;
}

SaveResult save_bytes(std::string_view target, std::string_view bytes) {
  UnitTable table;  // a table of its own: the save takes no unit of the program
  AtomicSave save(table, 1, target);
  if (!save.opened()) return save.opened();
  table.write_bytes(1, bytes.data(), bytes.size());
  return save.commit();
}

SaveResult save_copy(std::string_view source, std::string_view target) {
  std::string bytes;
  std::string reason;
  if (!read_whole_file(source, bytes, reason)) return SaveResult::failure(reason);
  return save_bytes(target, bytes);
}

const std::string& data_file_kept_text() {
  return "データファイルの書き直しを中止しました．データファイルは変更していません．"_sj;
}

void split_lines(std::string_view bytes, std::vector<std::string>& lines, std::vector<std::string>& ends) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    if (lf == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      ends.emplace_back();
      break;
    }
    const std::size_t cut = lf > start && bytes[lf - 1] == '\r' ? lf - 1 : lf;
    lines.emplace_back(bytes.substr(start, cut - start));
    ends.emplace_back(bytes.substr(cut, lf + 1 - cut));
    start = lf + 1;
  }
}

}  // namespace kavo
