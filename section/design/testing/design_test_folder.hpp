#pragma once
// A fresh folder under the system's temporary folder for one test: its name carries the
// process, a running number and the test's suite and name, so tests that run in parallel (one
// process each under ctest) or twice in one process never meet; it is removed on destruction.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace kavo::section::testing {

// The name alone, for fixtures that create and remove the folder themselves.
inline std::filesystem::path unique_test_path(const std::string& prefix) {
  static int counter = 0;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "kavo_" + prefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
  if (info != nullptr) name += std::string("_") + info->test_suite_name() + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';  // parameterised test names
  return std::filesystem::temp_directory_path() / name;
}

class TestFolder {
 public:
  explicit TestFolder(const std::string& prefix) : path_(unique_test_path(prefix)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& p) const { return path_ / p; }

 private:
  std::filesystem::path path_;
};

}  // namespace kavo::section::testing
