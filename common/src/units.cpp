#include "kavo/units.hpp"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "kavo/cp932.hpp"

namespace kavo {

std::filesystem::path native_path(std::string_view cp932_path) {
  // Trailing blanks are padding of the fixed-width name field, as a Fortran OPEN ignores them.
  std::string text(trim_right(cp932_path));
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
      ++i;  // the trail byte may be 0x5C: it is part of the character, not a separator
    } else if (text[i] == '\\') {
      text[i] = '/';
    }
  }
  return std::filesystem::path(cp932_to_utf8(text));
}

std::string path_text(const std::filesystem::path& p) { return utf8_to_cp932(p.generic_string()); }

struct UnitTable::Entry {
  std::FILE* file = nullptr;
  std::string text;  // the path as the program gave it (cp932)
  std::filesystem::path native;
  OpenMode mode = OpenMode::read;
  bool binary = false;
  LineEnd line_end = LineEnd::crlf;
  enum class Last { none, read, write } last = Last::none;
  int error = 0;  // errno of the first failed read or write; sticky until close

  void fail(int err) {
    if (error == 0) error = err != 0 ? err : EIO;
  }

  // A formatted file read and written in sequence ends at its last written record, as a
  // sequential write leaves it: an older, longer file must not keep its stale tail lines.
  void end_after_last_write() {
    if (binary || mode != OpenMode::readwrite || last != Last::write) return;
    if (std::fflush(file) != 0) {
      fail(errno);
      return;
    }
    const long at = std::ftell(file);
    if (at < 0 || ::ftruncate(::fileno(file), static_cast<off_t>(at)) != 0) fail(errno);
  }

  bool can_read() const { return mode == OpenMode::read || mode == OpenMode::readwrite; }
  bool can_write() const { return mode != OpenMode::read; }
  // The C library needs a positioning call between reading and writing on one stream.
  void switch_to(Last next) {
    if (last != Last::none && last != next) std::fseek(file, 0, SEEK_CUR);
    last = next;
  }
};

UnitTable::UnitTable() = default;

UnitTable::~UnitTable() {
  close_all();
  for (auto& [unit, sink] : sinks_) {
    auto it = pending_.find(unit);
    if (it != pending_.end() && !it->second.empty()) sink->write_line(it->second);
  }
}

IoStatus UnitTable::open(int unit, std::string_view path, OpenMode mode, bool binary, LineEnd line_end) {
  close(unit);
  auto e = std::make_unique<Entry>();
  e->text = std::string(trim_right(path));
  if (e->text.empty()) return IoStatus::error;
  e->native = native_path(e->text);
  e->mode = mode;
  e->binary = binary;
  e->line_end = line_end;
  const char* native = e->native.c_str();
  switch (mode) {
    case OpenMode::read:
      e->file = std::fopen(native, "rb");
      break;
    case OpenMode::write:
      e->file = std::fopen(native, "wb");
      break;
    case OpenMode::readwrite:
      e->file = std::fopen(native, "r+b");
      if (!e->file && errno == ENOENT) e->file = std::fopen(native, "w+b");
      break;
    case OpenMode::append:
      e->file = std::fopen(native, "ab");
      break;
  }
  if (!e->file) return IoStatus::error;
  files_[unit] = std::move(e);
  return IoStatus::ok;
}

bool UnitTable::is_open(int unit) const { return files_.count(unit) != 0; }

std::string UnitTable::path(int unit) const {
  auto it = files_.find(unit);
  return it == files_.end() ? std::string() : it->second->text;
}

IoStatus UnitTable::read_line(int unit, std::string& line) {
  if (auto s = sinks_.find(unit); s != sinks_.end()) return s->second->read_line(line);
  auto it = files_.find(unit);
  if (it == files_.end() || !it->second->can_read()) return IoStatus::error;
  Entry& e = *it->second;
  e.switch_to(Entry::Last::read);
  line.clear();
  int c;
  bool any = false;
  while ((c = std::getc(e.file)) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (c == EOF && std::ferror(e.file)) {
    e.fail(errno);
    return IoStatus::error;
  }
  if (!any) return IoStatus::end_of_file;
  // LF and CR LF alike (a trail byte is never 0x0D, so this cannot cut a character).
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return IoStatus::ok;
}

IoStatus UnitTable::read_bytes(int unit, void* buffer, std::size_t n) {
  auto it = files_.find(unit);
  if (it == files_.end() || !it->second->can_read()) return IoStatus::error;
  Entry& e = *it->second;
  e.switch_to(Entry::Last::read);
  long start = std::ftell(e.file);
  std::size_t got = std::fread(buffer, 1, n, e.file);
  if (got == n) return IoStatus::ok;
  if (std::ferror(e.file)) {
    e.fail(errno);
    return IoStatus::error;
  }
  std::clearerr(e.file);
  if (start >= 0) std::fseek(e.file, start, SEEK_SET);  // the short bytes stay unread
  return IoStatus::end_of_file;
}

IoStatus UnitTable::write_line(int unit, std::string_view text) {
  if (auto s = sinks_.find(unit); s != sinks_.end()) {
    std::string& pending = pending_[unit];
    if (pending.empty()) {
      s->second->write_line(text);
    } else {
      pending.append(text);
      std::string line = std::move(pending);
      pending.clear();
      s->second->write_line(line);
    }
    return IoStatus::ok;
  }
  auto it = files_.find(unit);
  if (it == files_.end()) return IoStatus::error;
  const char* end = it->second->line_end == LineEnd::crlf ? "\r\n" : "\n";
  IoStatus st = write_text(unit, text);
  return st == IoStatus::ok ? write_text(unit, end) : st;
}

IoStatus UnitTable::write_text(int unit, std::string_view text) {
  if (sinks_.count(unit) != 0) {
    pending_[unit].append(text);  // the start of a line, finished by the next write_line
    return IoStatus::ok;
  }
  return write_bytes(unit, text.data(), text.size());
}

IoStatus UnitTable::write_bytes(int unit, const void* buffer, std::size_t n) {
  auto it = files_.find(unit);
  if (it == files_.end() || !it->second->can_write()) return IoStatus::error;
  Entry& e = *it->second;
  // After a failed write the file is already incomplete: write nothing more.
  if (e.error != 0) return IoStatus::error;
  e.switch_to(Entry::Last::write);
  errno = 0;
  if (n != 0 && std::fwrite(buffer, 1, n, e.file) != n) {
    e.fail(errno);
    return IoStatus::error;
  }
  return IoStatus::ok;
}

IoStatus UnitTable::flush(int unit) {
  if (sinks_.count(unit) != 0) return IoStatus::ok;
  auto it = files_.find(unit);
  if (it == files_.end()) return IoStatus::error;
  Entry& e = *it->second;
  if (std::fflush(e.file) != 0) e.fail(errno);
  return e.error == 0 ? IoStatus::ok : IoStatus::error;
}

IoStatus UnitTable::sync(int unit) {
  if (sinks_.count(unit) != 0) return IoStatus::ok;
  auto it = files_.find(unit);
  if (it == files_.end()) return IoStatus::error;
  Entry& e = *it->second;
  if (std::fflush(e.file) != 0) e.fail(errno);
  if (e.error == 0 && e.can_write() && ::fsync(::fileno(e.file)) != 0) e.fail(errno);
  return e.error == 0 ? IoStatus::ok : IoStatus::error;
}

int UnitTable::failed(int unit) const {
  auto it = files_.find(unit);
  return it == files_.end() ? 0 : it->second->error;
}

IoStatus UnitTable::rewind(int unit) {
  if (sinks_.count(unit) != 0) return IoStatus::ok;
  auto it = files_.find(unit);
  if (it == files_.end()) return IoStatus::error;
  Entry& e = *it->second;
  e.end_after_last_write();
  if (std::fseek(e.file, 0, SEEK_SET) != 0) return IoStatus::error;
  std::clearerr(e.file);
  e.last = Entry::Last::none;
  return IoStatus::ok;
}

IoStatus UnitTable::close(int unit, bool delete_file) {
  auto it = files_.find(unit);
  if (it == files_.end()) return IoStatus::ok;
  Entry& e = *it->second;
  e.end_after_last_write();
  const bool clean = e.error == 0 && !std::ferror(e.file);
  IoStatus st = std::fclose(e.file) == 0 && clean ? IoStatus::ok : IoStatus::error;
  if (delete_file) {
    std::error_code ec;
    if (!std::filesystem::remove(it->second->native, ec) || ec) st = IoStatus::error;
  }
  files_.erase(it);
  return st;
}

void UnitTable::close_all() {
  while (!files_.empty()) close(files_.begin()->first);
}

void UnitTable::bind_sink(int unit, std::shared_ptr<UnitSink> sink) {
  unbind_sink(unit);
  if (sink) sinks_[unit] = std::move(sink);
}

void UnitTable::unbind_sink(int unit) {
  auto s = sinks_.find(unit);
  if (s == sinks_.end()) return;
  auto p = pending_.find(unit);
  if (p != pending_.end()) {
    if (!p->second.empty()) s->second->write_line(p->second);  // an unfinished line is not lost
    pending_.erase(p);
  }
  sinks_.erase(s);
}

bool UnitTable::has_sink(int unit) const { return sinks_.count(unit) != 0; }

}  // namespace kavo
