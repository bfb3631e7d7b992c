// The bracket and stringer stage: grid names, counters, design and rewrite in that order, and
// the rewrite's outcome is the stage's.
#include <gtest/gtest.h>

#include "kavo/section/design/results_reading.hpp"

namespace kavo::section {
namespace {

TEST(BracketStage, StepsInOrderAndTheRewriteDecides) {
  std::vector<std::string> calls;
  BracketStageServices s;
  s.read_cbd_grid = [&](std::int32_t& errors, bool&) {
    errors = 3;  // unusable grid rows only reach the listing
    calls.push_back("grid");
  };
  s.reset_counts = [&] { calls.push_back("reset"); };
  s.design = [&](std::string& message) {
    EXPECT_EQ(message.size(), 512u);
    calls.push_back("design");
  };
  s.save_design_input = [&] {
    calls.push_back("save");
    return RunOutcome::stop(3, "rewrite failed");
  };
  const RunOutcome out = bracket_run_from_driver(s);
  EXPECT_EQ(calls, (std::vector<std::string>{"grid", "reset", "design", "save"}));
  EXPECT_FALSE(out.go_on);
  EXPECT_EQ(out.exit_status, 3);
}

}  // namespace
}  // namespace kavo::section
