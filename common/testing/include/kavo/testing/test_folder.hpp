#pragma once
// Tests only: a fresh folder under the system's temporary folder for one test. mkdtemp makes
// it, and its name carries the test's suite and name, so tests that run at once (ctest -j, two
// build folders) or twice in one process never meet.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kavo::testing {

// A new empty folder; the caller removes it. Empty (with a test failure) when none can be made.
inline std::filesystem::path unique_test_folder(std::string_view prefix) {
  std::string name(prefix);
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    name += std::string("_") + info->test_suite_name() + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';  // parameterised test names
  std::string templ = (std::filesystem::temp_directory_path() / (name + "_XXXXXX")).string();
  if (::mkdtemp(templ.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary folder from " << templ;
    return {};
  }
  return templ;
}

// The same folder, removed when the test ends.
class TestFolder {
 public:
  explicit TestFolder(std::string_view prefix) : path_(unique_test_folder(prefix)) {}
  ~TestFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& p) const { return path_ / p; }

 private:
  std::filesystem::path path_;
};

}  // namespace kavo::testing
