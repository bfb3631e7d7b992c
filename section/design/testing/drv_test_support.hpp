#pragma once
// Set-up of the design-driver tests: a headless runtime, fresh areas, a data file with its
// result folder and the run's units open as the run-file set-up leaves them, and a table of
// services that records each call by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design_test_folder.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/drv_driver.hpp"

namespace kavo::section::testing {

// Converts a recorded call into whatever the service returns.
struct AnyResult {
  operator double() const { return 0.0; }
  operator int() const { return 0; }
  operator DataFileOutcome() const { return {}; }
};

class DriverTest : public ::testing::Test {
 protected:
  DriverTest();
  ~DriverTest() override;

  // Writes the data file (UTF-8 given, cp932 on disk), opens the run's units and starts a
  // headless runtime with the script (answers for message boxes).
  void open_run(const std::string& zoz_utf8, std::int32_t start_mode, const std::string& script = "");
  // Every service records its name in calls(); the control-block reader sets the grid of two
  // girders, four cross lines and one deck line and the given design mode.
  DrvServices recording_services(std::int32_t design_mode);
  const std::vector<std::string>& calls() const { return calls_; }
  bool called(const std::string& name) const;
  // Position of a call in calls(), -1 when absent.
  int call_index(const std::string& name) const;

  std::vector<std::string> window() const;  // UTF-8 lines of the run's text window
  std::vector<std::string> transcript() const { return runtime_->transcript(); }
  std::string read_file(const std::filesystem::path& p) const;  // bytes
  std::filesystem::path result(const std::string& utf8_name) const;
  static std::string sj(std::string_view utf8);

  std::filesystem::path dir_;
  platform::HeadlessRuntime& runtime() { return *runtime_; }

 private:
  std::unique_ptr<TestFolder> folder_;
  std::vector<std::string> calls_;
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;
  std::unique_ptr<AreasGuard> guard_;
};

}  // namespace kavo::section::testing
