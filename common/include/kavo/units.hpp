#pragma once
// The unit-file table: files (and, through sinks, windows) addressed by fixed unit numbers,
// as every program addresses its data file, listings and work files.
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kavo/io_status.hpp"

namespace kavo {

enum class OpenMode {
  read,       // existing file, read only
  write,      // create or truncate
  readwrite,  // existing file or a new empty one, read and write, positioned at the start
  append,     // create if missing, write at the end
};

enum class LineEnd { crlf, lf };

// Something other than a file that a unit writes to (the runtime's text windows).
class UnitSink {
 public:
  virtual ~UnitSink() = default;
  virtual void write_line(std::string_view text) = 0;
  // A typed line of input, for windows that read; end_of_file when there is none.
  virtual IoStatus read_line(std::string& line) {
    (void)line;
    return IoStatus::end_of_file;
  }
};

// A cp932 path text as the programs hold it, turned into a file-system path (UTF-8 on disk).
// A backslash at a character start counts as a separator, as '/' does (a trail byte 0x5C,
// as in "表", is not one). Trailing blanks are dropped, as a Fortran OPEN drops them from the
// name in a fixed-width field.
std::filesystem::path native_path(std::string_view cp932_path);
// The other way: a file-system path as cp932 text with '/' separators.
std::string path_text(const std::filesystem::path& p);

class UnitTable {
 public:
  UnitTable();
  ~UnitTable();
  UnitTable(const UnitTable&) = delete;
  UnitTable& operator=(const UnitTable&) = delete;

  // Opens path (cp932 text) on unit; an open unit is closed first. Text units read LF and
  // CR LF alike and write line_end; binary units read and write bytes with no record markers.
  IoStatus open(int unit, std::string_view path, OpenMode mode, bool binary = false,
                LineEnd line_end = LineEnd::crlf);
  bool is_open(int unit) const;
  std::string path(int unit) const;  // empty when not open

  // One line without its line end; end_of_file when nothing is left.
  IoStatus read_line(int unit, std::string& line);
  // Exactly n bytes; end_of_file when fewer are left (the short bytes are not consumed).
  IoStatus read_bytes(int unit, void* buffer, std::size_t n);
  IoStatus write_line(int unit, std::string_view text);
  IoStatus write_text(int unit, std::string_view text);  // no line end added
  IoStatus write_bytes(int unit, const void* buffer, std::size_t n);
  IoStatus flush(int unit);
  // Flushes and asks the system to put the file's bytes on the disk (before a rename makes
  // the file the user's).
  IoStatus sync(int unit);
  IoStatus rewind(int unit);
  // A failed read or write marks the unit until it is closed, so that a writer that ignores
  // one result cannot hide it: later writes are refused, and close reports the failure.
  // The errno of the first failure, 0 while there is none (and for a unit that is not open).
  int failed(int unit) const;
  // Closes the unit (a unit that is not open is ignored), deleting its file when asked.
  // error when any read or write on it failed, the last buffered bytes could not be written
  // or the file not deleted.
  IoStatus close(int unit, bool delete_file = false);
  void close_all();

  // A unit bound to a sink takes write_line and read_line; it is not a file (is_open tells
  // only of files). write_text on it starts a line that the next write_line finishes (or
  // unbinding, which passes an unfinished line on); rewind and flush do nothing there.
  void bind_sink(int unit, std::shared_ptr<UnitSink> sink);
  void unbind_sink(int unit);
  bool has_sink(int unit) const;

 private:
  struct Entry;
  std::map<int, std::unique_ptr<Entry>> files_;
  std::map<int, std::shared_ptr<UnitSink>> sinks_;
  std::map<int, std::string> pending_;  // unfinished lines of sink units
};

}  // namespace kavo
