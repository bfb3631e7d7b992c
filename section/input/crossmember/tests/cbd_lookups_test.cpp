// Name-pair, side and flange look-ups of the cross-member rows and the connection range rule.
#include <gtest/gtest.h>

#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/cbd_lookups.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using testing::InputTest;

class CbdLookupsTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    grid(3, 4);
  }
  static std::pair<int, int> girders(std::string_view a, std::string_view b) {
    std::int32_t f = -7, l = -7;
    cbd_find_main_girder_pair(sj(a), sj(b), f, l);
    return {f, l};
  }
  static std::pair<int, int> crosses(std::string_view a, std::string_view b) {
    std::int32_t f = -7, l = -7;
    cbd_find_cross_beam_pair(sj(a), sj(b), f, l);
    return {f, l};
  }
};

TEST_F(CbdLookupsTest, PairsAreAscendingWithZeroForUnknownNames) {
  const std::string pad256 = "G1" + std::string(254, ' ');
  struct Case {
    std::string a, b;
    std::pair<int, int> want;
  } cases[] = {
      {"G1", "G3", {1, 3}}, {"G3", "G1", {1, 3}}, {"G1", "G9", {0, 1}}, {"G9", "G1", {0, 1}},
      {"G9", "G8", {0, 0}}, {"G2", "G2", {2, 2}}, {" G1", "G2", {0, 2}}, {"G1   ", "G2", {1, 2}},
      {pad256, "G3", {1, 3}}, {"g1", "G2", {0, 2}},
      // beyond 20 characters only blanks may follow for a match
      {"G1" + std::string(18, ' ') + "X", "G2", {0, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(girders(c.a, c.b), c.want) << c.a << "," << c.b;
  EXPECT_EQ(crosses("C4", "C2"), std::make_pair(2, 4));
  EXPECT_EQ(crosses("G1", "C1"), std::make_pair(0, 1));  // girder names are not cross lines
}

TEST_F(CbdLookupsTest, DuplicateNameGivesLowerIndexAndEmptyTableGivesNothing) {
  GirderGridArea& g = areas().girder_grid_area;
  g.cross_line_names(3) = "C1";
  EXPECT_EQ(crosses("C1", "C1"), std::make_pair(1, 1));
  // Names past the count are not looked at.
  g.main_girder_count = 2;
  EXPECT_EQ(girders("G3", "G1"), std::make_pair(0, 1));
  g.main_girder_count = 0;
  EXPECT_EQ(girders("G1", "G2"), std::make_pair(0, 0));
  g.cross_line_count = -1;
  EXPECT_EQ(crosses("C1", "C2"), std::make_pair(0, 0));
}

TEST_F(CbdLookupsTest, SideAndFlangeWords) {
  struct Case {
    std::string word;
    std::pair<int, int> want;
  };
  const Case sides[] = {{"要素左", {1, 1}}, {"左", {1, 1}},   {"左側", {1, 1}}, {"要素右", {2, 2}},
                        {"右", {2, 2}},     {"要素両", {1, 2}}, {"両", {1, 2}},   {"要素", {0, 0}},
                        {"L", {0, 0}},      {"", {0, 0}},       {" 左", {0, 0}},  {"上", {0, 0}}};
  for (const Case& c : sides) {
    std::int32_t f = -7, l = -7;
    cbd_parse_element_side(sj(c.word), f, l);
    EXPECT_EQ(std::make_pair(int(f), int(l)), c.want) << c.word;
  }
  const Case flanges[] = {{"上下", {1, 2}},     {"下上", {1, 2}}, {"上", {1, 1}}, {"下", {2, 2}},
                          {"上下フランジ", {1, 2}}, {"下側", {2, 2}}, {"上側", {1, 1}}, {"U", {0, 0}},
                          {"", {0, 0}},          {"左", {0, 0}}};
  for (const Case& c : flanges) {
    std::int32_t f = -7, l = -7;
    cbd_parse_upper_lower(sj(c.word), f, l);
    EXPECT_EQ(std::make_pair(int(f), int(l)), c.want) << c.word;
  }
}

TEST_F(CbdLookupsTest, ConnectionRangeRule) {
  struct Case {
    const char* words[5];
    CbdRangeResult result;
    CbdConnectionRange want;
  } cases[] = {
      {{"C3", "C1", "G3", "G1", "要素両"}, CbdRangeResult::accepted, {1, 3, 1, 2, 1, 2}},
      {{"C2", "C2", "G2", "G2", "右"}, CbdRangeResult::accepted, {2, 2, 2, 2, 2, 2}},
      {{"C1", "C4", "G1", "G2", "左"}, CbdRangeResult::accepted, {1, 4, 1, 1, 1, 1}},
      // the last girder twice names no bay, whatever the side word
      {{"C1", "C1", "G3", "G3", "左"}, CbdRangeResult::no_bay, {}},
      {{"C1", "C1", "G3", "G3", "X"}, CbdRangeResult::no_bay, {}},
      {{"C1", "C1", "G1", "G9", "左"}, CbdRangeResult::refused, {}},
      {{"C9", "C1", "G1", "G2", "左"}, CbdRangeResult::refused, {}},
      {{"C1", "C1", "G1", "G2", "L"}, CbdRangeResult::refused, {}},
  };
  for (const Case& c : cases) {
    CbdConnectionRange r{9, 9, 9, 9, 9, 9};
    EXPECT_EQ(cbd_connection_range(sj(c.words[0]), sj(c.words[1]), sj(c.words[2]), sj(c.words[3]),
                                   sj(c.words[4]), r),
              c.result)
        << c.words[0] << c.words[2] << c.words[3];
    const CbdConnectionRange& w = c.want;
    EXPECT_EQ((std::array{r.c1, r.c2, r.bay_first, r.bay_last, r.s1, r.s2}),
              (std::array{w.c1, w.c2, w.bay_first, w.bay_last, w.s1, w.s2}))
        << c.words[0] << c.words[2] << c.words[3];
  }
}

}  // namespace
}  // namespace kavo::section
