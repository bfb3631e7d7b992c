// The bracket and stringer stage: grid names, counters, design and rewrite in that order, and
// the rewrite's outcome is the stage's.
#include <gtest/gtest.h>

#include "kavo/section/areas.hpp"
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

TEST(BracketStage, TheRunRewritesTheDataFileAndStartsFromNoStringersOrBrackets) {
  AreasGuard guard;
  struct Call {
    bool first_copy_only, rewrite;
    std::int32_t mode;
  };
  std::vector<Call> saves;
  DataFileOutcome answer;
  const BracketStageServices s = bracket_stage_services([&](bool& first, bool& rewrite, std::int32_t& mode) {
    saves.push_back({first, rewrite, mode});
    return answer;
  });
  auto& st = areas().stringer_input_area;
  st.stringer_count = 4;
  st.bracket_side_state = 3;
  ASSERT_TRUE(s.reset_counts);
  s.reset_counts();
  EXPECT_EQ(st.stringer_count, 0);
  EXPECT_EQ(st.bracket_side_state, 0);
  // The rewrite mode (-1, -1, 1), not the pre-run backup of false, false.
  EXPECT_TRUE(s.save_design_input().go_on);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_TRUE(saves[0].rewrite);
  EXPECT_TRUE(saves[0].first_copy_only);
  EXPECT_EQ(saves[0].mode, 1);
  answer = {true, 3, "data file not saved"};
  const RunOutcome failed = s.save_design_input();
  EXPECT_FALSE(failed.go_on);
  EXPECT_EQ(failed.exit_status, 3);
  EXPECT_EQ(failed.reason, "data file not saved");
}

}  // namespace
}  // namespace kavo::section
