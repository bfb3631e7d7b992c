// What the example-bridge tests share: the examples folder, reading files and the blocks of a
// written data file, a temporary folder of each test's own, and runs of the section program on a
// copy of an example with the section lines of its cp932 listing.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/cp932.hpp"

namespace kavo::sample_bridge::testing_support {

// The tests are registered from tools/sample_bridge.
inline const std::string kExamples = std::string(KAVO_TEST_SOURCE_DIR) + "/../../examples";

// The whole file as bytes; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Rows of a block of a written file (cp932), without its keyword, end and comment lines.
inline std::vector<std::string> block_rows(const std::string& file, std::string_view keyword) {
  std::vector<std::string> rows;
  std::istringstream in(file);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string_view t = kavo::trim(line);
    if (!inside) {
      inside = t.substr(0, keyword.size()) == keyword;
      continue;
    }
    if (t.substr(0, 2) == "[E") break;
    if (t.empty() || t[0] == '!') continue;
    rows.emplace_back(t);
  }
  return rows;
}

// The words of a line split at white space.
inline std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> t;
  for (std::string w; in >> w;) t.push_back(w);
  return t;
}

// The section lines of a design run's listing, as words: "G1 SEC1 U 2240x 16 SM400 L ... W ...
// SU σ / σa SL σ / σa" (22 words).
inline std::vector<std::vector<std::string>> listed_sections(const std::string& listing) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> t = words(line);
    if (t.size() == 22 && t[2] == "U" && t[14] == "SU") rows.push_back(std::move(t));
  }
  return rows;
}

// A folder of its own for each test (process and test name), removed at the end.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            (prefix + std::to_string(::getpid()) + "_" + (info ? info->name() : "none"));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs a shell command; its exit status, or -1 when it did not exit normally.
inline int run_command(const std::string& command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

#ifdef SECTION_PROGRAM
// The section program, headless, on a data file <stem>.ZOZ in a temporary folder of its own: its
// settings root and transcript stay inside the folder, and its listing is
// <stem>_計算結果/<stem>.CHK beside the data.
class SectionRun {
 public:
  SectionRun(const std::string& prefix, const std::string& stem)
      : dir_(prefix), data_(dir_.path() / (stem + ".ZOZ")),
        results_(dir_.path() / std::filesystem::u8path(stem + "_計算結果")),
        listing_(results_ / (stem + ".CHK")) {}

  // Writes the bytes as the data file, then runs the program in the given mode (CHECK or RUN);
  // what it wrote to stderr is left in `err`.
  int run(const std::string& bytes, const char* mode, std::string& err) const {
    write_file(data_, bytes);
    const std::filesystem::path& dir = dir_.path();
    const std::string command = "cd '" + dir.string() + "' && KAVO_ROOT='" + (dir / "root").string() +
                                "' KAVO_TRANSCRIPT='" + (dir / "transcript.txt").string() +
                                "' KAVO_STRICT=0 KAVO_UPDATE_SERVER= timeout 240 '" SECTION_PROGRAM "' '" +
                                data_.string() + "' " + mode + " >/dev/null 2>'" + (dir / "err.txt").string() + "'";
    const int status = run_command(command);
    err = read_file(dir / "err.txt");
    return status;
  }

  const std::filesystem::path& dir() const { return dir_.path(); }
  const std::filesystem::path& results() const { return results_; }
  std::string listing() const { return read_file(listing_); }

 private:
  TempDir dir_;
  std::filesystem::path data_, results_, listing_;
};
#endif

}  // namespace kavo::sample_bridge::testing_support
