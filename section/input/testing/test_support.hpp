#pragma once
// Shared set-up of the block-reader tests: a headless runtime, fresh section areas, a .ZOZ
// fixture written as cp932 and turned into the input work copy on unit 1001, and the check
// listing on unit 1003.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/platform/headless.hpp"
#include "kavo/testing/test_folder.hpp"
#include "kavo/section/areas.hpp"

namespace kavo::section::testing {

// The headless runtime, with a look at the check listing at the moment the viewer is asked
// to open it.
class ProbeRuntime : public platform::HeadlessRuntime {
 public:
  using HeadlessRuntime::HeadlessRuntime;
  void open_viewer(ViewerKind kind, std::string_view target, bool wait) override;
  struct ViewerCall {
    std::string target;            // cp932 path as handed over
    bool listing_open = false;     // unit 1003 still open at that moment
    std::string listing_on_disk;   // the file's bytes at that moment
  };
  std::vector<ViewerCall> viewer_calls;
};

using kavo::testing::unique_test_folder;

class InputTest : public ::testing::Test {
 protected:
  InputTest();
  ~InputTest() override;

  // Writes the fixture (UTF-8 text, converted to cp932) as <dir>/BRIDGE.ZOZ, makes the input
  // work copy and opens the check listing. script: answers for message boxes and dialogs.
  void load(std::string_view zoz_utf8, std::string_view script = "");
  // Loads a committed cp932 fixture of testing/fixtures.
  void load_fixture(std::string_view name, std::string_view script = "");
  // The check listing so far, as UTF-8 lines (the unit is flushed, not closed).
  std::vector<std::string> listing();
  std::vector<std::string> transcript() const { return runtime_->transcript(); }

  // A grid of main girders G1.. and cross lines C1.. (and lines L1..).
  void grid(int girders, int cross_lines, int lines = 0);
  static std::string sj(std::string_view utf8);
  static std::string utf(std::string_view cp932);

  std::filesystem::path dir_;
  std::string data_path_;  // cp932 path text of the .ZOZ
  std::string check_path_;
  ProbeRuntime& runtime() { return *runtime_; }

 private:
  void start_runtime(std::string_view script);
  std::unique_ptr<ProbeRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;
  std::unique_ptr<AreasGuard> guard_;
};

}  // namespace kavo::section::testing
