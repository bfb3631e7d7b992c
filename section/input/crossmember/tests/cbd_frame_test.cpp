// The row lead the cross-member readers share: short rows, the switch line, data rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/input/cbd_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

class CbdFrameTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0;

  // Reads the block, noting the lead of each row, until the block or the reading ends.
  std::vector<CbdRowLead> leads(std::int32_t& sw, bool keep_rows,
                                std::int32_t (*switch_of)(std::string_view) = cbd_switch_value) {
    BlockReader reader(cbd_block_spec("[CBD_T", "[cbd_t", " Unknown input in [CBD_T]"), data, chk);
    std::vector<CbdRowLead> seen;
    if (!reader.find()) return seen;
    while (reader.next()) {
      seen.push_back(cbd_row_lead(reader, sw, keep_rows, errors, switch_of));
      if (seen.back() == CbdRowLead::ends) break;
    }
    return seen;
  }
};

constexpr auto data_row = CbdRowLead::data;
constexpr auto handled = CbdRowLead::handled;
constexpr auto ends = CbdRowLead::ends;

TEST_F(CbdFrameTest, SwitchLineEndsTheBlockOnlyWhenOnAndRowsNotKept) {
  const std::string block = "[CBD_TEST]\nG1 G2 1\n自動設定 NO\nG1 G2 2\n自動設定 YES\nG1 G2 3\n[END]\n";
  struct Case {
    bool keep_rows;
    std::vector<CbdRowLead> expected;
  };
  for (const Case& c : {Case{false, {data_row, handled, data_row, ends}},
                        Case{true, {data_row, handled, data_row, handled, data_row}}}) {
    SCOPED_TRACE(c.keep_rows);
    load(block);
    std::int32_t sw = -1;
    EXPECT_EQ(leads(sw, c.keep_rows), c.expected);
    EXPECT_EQ(sw, 1);
    EXPECT_EQ(errors, 0);
  }
}

TEST_F(CbdFrameTest, ShortRowIsReportedAndLeavesTheSwitch) {
  load("[CBD_TEST]\n自動設定\nG1\n自動 n\n[END]\n");
  std::int32_t sw = 7;
  EXPECT_EQ(leads(sw, false), (std::vector<CbdRowLead>{handled, handled, handled}));
  EXPECT_EQ(sw, 0);  // only the full switch line sets it
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in [CBD_T]";
  EXPECT_THAT(listing(), ElementsAre(msg, "    自動設定", "    ", msg, "    G1", "    "));
}

TEST_F(CbdFrameTest, OwnSwitchValueEndsOnlyAtOne) {
  auto three_way = [](std::string_view word) -> std::int32_t { return word == "NO" ? 2 : word == "YES" ? 1 : 0; };
  load("[CBD_TEST]\n自動 NO\n自動 OFF\n自動 YES\nG1 G2\n[END]\n");
  std::int32_t sw = -1;
  EXPECT_EQ(leads(sw, false, three_way), (std::vector<CbdRowLead>{handled, handled, ends}));
  EXPECT_EQ(sw, 1);
}

}  // namespace
}  // namespace kavo::section
