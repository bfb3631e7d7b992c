#pragma once
// A data file in a temporary folder, a headless runtime answering from a script, fresh areas,
// and helpers for file times and the solver's .TEM.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"

namespace kavo::section::testing {

class RunFixture : public ::testing::Test {
 protected:
  RunFixture() {
    dir_ = unique_test_folder("kavo_results");
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "settings");
    start("");
  }
  ~RunFixture() override {
    if (rt_) rt_->units().close_all();
    scope_.reset();
    rt_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A fresh runtime with the script; the areas and the files stay.
  void start(std::string script, bool strict = false) {
    if (rt_) rt_->units().close_all();
    scope_.reset();
    rt_.reset();
    platform::HeadlessOptions o;
    o.program_name = "results-test";
    o.script_text = std::move(script);
    o.strict = strict;
    o.viewer_check_listing = "NOTEPAD.EXE";
    rt_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*rt_);
  }

  // Chooses <dir>/<name><ext> as the shell's file selection does.
  void choose(const std::string& name, const std::string& ext = ".ZOZ") {
    auto& n = areas().run_file_names_area;
    const std::string folder = path_text(dir_) + "/";
    n.input_path = folder + name + ext;
    n.input_drive = "";
    n.input_folder = folder;
    n.input_name = name;
    n.input_extension = ext;
    n.input_base_path = folder + name;
    areas().install_path_area.install_path = path_text(dir_ / "settings");
    areas().recent_file_area.recent_list_path = path_text(dir_ / "settings" / "recent.ini");
  }

  std::filesystem::path file(const std::string& name) const { return dir_ / name; }
  std::filesystem::path result(const std::string& name) const { return dir_ / "BRIDGE_計算結果" / name; }

  static void write(const std::filesystem::path& p, const std::string& utf8) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << utf8_to_cp932(utf8);
  }
  static void write_bytes(const std::filesystem::path& p, const std::vector<unsigned char>& b) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Seconds since the epoch, whole, as file times and .TEM dates compare.
  static std::int64_t now_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  static void set_time(const std::filesystem::path& p, std::int64_t seconds) {
    const auto sys = std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
    std::filesystem::last_write_time(p, std::chrono::file_clock::from_sys(sys));
  }
  // The date and time lines the solver writes for a moment (local time).
  static std::string date_time_lines(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return std::to_string(tm.tm_year + 1900) + " " + std::to_string(tm.tm_mon + 1) + " " + std::to_string(tm.tm_mday) +
           "\n" + std::to_string(tm.tm_hour) + ", " + std::to_string(tm.tm_min) + ", " + std::to_string(tm.tm_sec) + "\n";
  }
  static std::string solver_head(std::int64_t seconds) {
    return "OK FINISHED WIHOUT ERROR : VORN5_W_ELASTIC.EXE   \n" + date_time_lines(seconds);
  }

  std::vector<std::string> transcript() const { return rt_->transcript(); }
  int count_in_transcript(const std::string& utf8) const {
    int n = 0;
    for (const auto& l : rt_->transcript())
      if (l.find(utf8) != std::string::npos) ++n;
    return n;
  }
  std::string transcript_text() const {
    std::string all;
    for (const auto& l : rt_->transcript()) all += l + "\n";
    return all;
  }

  std::filesystem::path dir_;
  AreasGuard guard_;
  std::unique_ptr<platform::HeadlessRuntime> rt_;
  std::unique_ptr<platform::RuntimeScope> scope_;
};

}  // namespace kavo::section::testing
