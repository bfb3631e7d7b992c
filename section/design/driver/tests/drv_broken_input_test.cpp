// Broken copies of the sample bridge: each ends the check run with a non-zero status and the
// check-listing line of the reader that found the fault.
#include <filesystem>

#include "drv_test_support.hpp"
#include "kavo/cp932.hpp"

namespace kavo::section {
namespace {

using testing::DriverTest;

struct Broken {
  const char* name;
  const char* find;     // UTF-8 text of the sample to replace
  const char* replace;  // its replacement
  const char* listing;  // UTF-8 fragment the check listing must hold
};

class BrokenInput : public DriverTest {};

TEST_F(BrokenInput, EachBrokenCopyEndsTheCheckRunWithItsListingLine) {
  const std::filesystem::path sample = std::filesystem::path(KAVO_SOURCE_DIR) / "examples/three_span/THREE_SPAN.ZOZ";
  if (!std::filesystem::exists(sample)) GTEST_SKIP() << "the sample bridge is not there";
  const std::string text = cp932_to_utf8(read_file(sample));
  // Faults found by the readers the run reaches today; faults in the plate, force and grid
  // blocks join the table as the stages that read them are built.
  const std::vector<Broken> cases = {
      {"wrong grade", "  MIN_MATERIAL                      最低材質                    SM400",
       "  MIN_MATERIAL                      最低材質                    SM999",
       " Error: 正しい材質名を入力して下さい． input it 302.[SEC_OPTION_SECTION]"},
      {"unknown key", "  AREA_CODE                         使用地域                    一般", "  AREA_CODEX 一般",
       "  Error: Unknown input it 301.[SEC_CONTROL] "},
  };
  for (const Broken& c : cases) {
    std::string broken = text;
    const auto at = broken.find(c.find);
    ASSERT_NE(at, std::string::npos) << c.name;
    broken.replace(at, std::string(c.find).size(), c.replace);
    open_run(broken, start_check);
    const DesignOutcome o = drv_design_sections();
    EXPECT_TRUE(o.end_program) << c.name;
    EXPECT_EQ(o.code, 1) << c.name << ": " << o.reason;
    const std::string listing = cp932_to_utf8(read_file(result("BRIDGE.CHK")));
    EXPECT_NE(listing.find(c.listing), std::string::npos) << c.name << "\n" << listing;
    EXPECT_NE(listing.find(" N01:メモ帳(NOTEPAD.EXE)を終了してください！"), std::string::npos) << c.name;
  }
}

}  // namespace
}  // namespace kavo::section
