// The section block group (329 ... 323), [SEC_STANDARD], the name look-ups and the
// design-block check with its default blocks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kavo/cp932.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/section_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::InputTest;

std::string read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// ---- section block group -----------------------------------------------------------------

class SectionGroupTest : public InputTest {
 protected:
  std::vector<std::string> calls;
  std::int32_t height_warnings = 0, height_errors = 0;
  std::int32_t automatic_v_stiff = 1;

  SectionBlockReaders readers() {
    SectionBlockReaders r;
    auto named = [this](std::string name) {
      return [this, name](std::int32_t&, std::int32_t&) { calls.push_back(name); };
    };
    r.imagination_point = [this](int mode, std::int32_t&, std::int32_t&) {
      calls.push_back("329/" + std::to_string(mode));
    };
    r.girder_height = [this](std::int32_t& e, std::int32_t& w) {
      calls.push_back("311");
      e += height_errors;
      w += height_warnings;
      if (height_warnings > 0) chk_write(1003, sj(" 311 桁高の警告"));
    };
    r.v_stiff = named("313");
    r.h_stiff = named("315");
    r.cross_section_lines = named("316");
    r.splice_points = named("321");
    r.section_points = named("322");
    r.process_splice_points = named("splice");
    return r;
  }
  void three_girders() {
    grid(3, 4);
    MainGirderModelArea& m = areas().main_girder_model_area;
    m.girder_group.resize(3, 3);
    m.panel_point_kind.resize(3, 4, 2);
  }
  ReadOutcome run(bool first_pass = true) {
    return zoz_read_section_blocks(check_path_, first_pass, automatic_v_stiff, 1001, 1002, 1003, readers());
  }
  std::vector<std::pair<int, int>> ones() const {
    std::vector<std::pair<int, int>> v;
    const auto& t = areas().main_girder_model_area.girder_group;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        if (t(i, j) == 1) v.emplace_back(i, j);
    return v;
  }
};

TEST_F(SectionGroupTest, GroupRowsSetTheTableInRowOrderWithoutClosingIt) {
  using P = std::pair<int, int>;
  three_girders();
  load("[SEC_GROUP]\nG1 G2\nG2 G3\n[END]\n");
  EXPECT_EQ(run(), ReadOutcome::go_on);
  EXPECT_THAT(ones(), ElementsAre(P{1, 1}, P{1, 2}, P{1, 3}, P{2, 1}, P{2, 2}, P{2, 3}, P{3, 2}, P{3, 3}));
  EXPECT_TRUE(areas().main_girder_model_area.groups_given);

  load("[SEC_GROUP]\nG2 G3\nG1 G2\n[END]\n");
  EXPECT_EQ(run(), ReadOutcome::go_on);
  EXPECT_THAT(ones(), ElementsAre(P{1, 1}, P{1, 2}, P{2, 1}, P{2, 2}, P{2, 3}, P{3, 1}, P{3, 2}, P{3, 3}));

  load("[SEC_GROUP]\nG1 G2\n[END]\n");
  EXPECT_EQ(run(), ReadOutcome::go_on);
  EXPECT_THAT(ones(), ElementsAre(P{1, 1}, P{1, 2}, P{2, 1}, P{2, 2}));
}

TEST_F(SectionGroupTest, ReadersRunInOrderAndTheHorizontalStiffenersOnlyForEvenCodes) {
  three_girders();
  load("TITLE\n");
  for (std::int32_t code : {1, 3, -1, -3, 2, -2}) {
    calls.clear();
    automatic_v_stiff = code;
    EXPECT_EQ(run(), ReadOutcome::go_on);
    const bool even = code % 2 == 0;
    std::vector<std::string> want{"329/1", "311", "313"};
    if (even) want.push_back("315");
    for (const char* s : {"316", "321", "322", "splice"}) want.push_back(s);
    EXPECT_EQ(calls, want) << "AUTOMATIC_V_STIFF " << code;
  }
  areas().girder_grid_area.box_girder = true;
  calls.clear();
  automatic_v_stiff = 1;
  run();
  EXPECT_EQ(calls.back(), "329/2");
}

TEST_F(SectionGroupTest, PanelPointKindsStartFromGirderOneOnBothLayers) {
  three_girders();
  auto& k = areas().main_girder_model_area.panel_point_kind;
  for (int c = 1; c <= 4; ++c) k(1, c, 1) = 10 + c;
  k(3, 2, 2) = 99;
  load("TITLE\n");
  run();
  for (int g = 1; g <= 3; ++g)
    for (int c = 1; c <= 4; ++c)
      for (int l = 1; l <= 2; ++l) EXPECT_EQ(k(g, c, l), 10 + c);
}

TEST_F(SectionGroupTest, WarningsOnTheFirstPassShowTheListingAndGoOnLaterPassesShowNothing) {
  three_girders();
  load("TITLE\n");
  height_warnings = 1;
  EXPECT_EQ(run(true), ReadOutcome::go_on);
  EXPECT_EQ(runtime().viewer_calls.size(), 1u);
  EXPECT_EQ(calls.back(), "splice");
  EXPECT_EQ(run(false), ReadOutcome::go_on);
  EXPECT_EQ(runtime().viewer_calls.size(), 1u);
}

TEST_F(SectionGroupTest, ErrorsOfTheFirstReadersEndTheRunAtTheFirstSummary) {
  three_girders();
  load("TITLE\n");
  height_errors = 1;
  const ReadOutcome out = run();
  EXPECT_EQ(out, ReadOutcome::stop_input_errors);
  EXPECT_EQ(exit_status(out), 1);
  EXPECT_EQ(calls.back(), "322");  // nothing after the summary
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  EXPECT_FALSE(runtime().viewer_calls[0].listing_open);
}

// A run whose input has errors: the whole check listing as the viewer sees it.
TEST_F(SectionGroupTest, CheckListingOfARunWithErrorsMatchesTheGoldenFile) {
  three_girders();
  load_fixture("group_errors.ZOZ", "answer ok\nanswer ok\n");
  height_warnings = 1;
  const ReadOutcome out = run(true);
  EXPECT_EQ(out, ReadOutcome::stop_input_errors);
  EXPECT_EQ(exit_status(out), 1);
  ASSERT_EQ(runtime().viewer_calls.size(), 2u);
  EXPECT_TRUE(runtime().viewer_calls[0].listing_open);  // warnings only: the run went on
  EXPECT_FALSE(runtime().viewer_calls[1].listing_open);
  const std::string golden =
      read_bytes(std::filesystem::path(KAVO_TEST_SOURCE_DIR) / "testing" / "fixtures" / "group_errors.CHK");
  EXPECT_EQ(runtime().viewer_calls[1].listing_on_disk, golden);
  if (const char* out_dir = std::getenv("KAVO_WRITE_GOLDEN")) {
    std::ofstream(std::filesystem::path(out_dir) / "group_errors.CHK", std::ios::binary)
        << runtime().viewer_calls[1].listing_on_disk;
  }
  bool boxes = false;
  for (const auto& l : transcript())
    boxes = boxes || l.find("PRESS <ENTER> KEY TO Exit ...SEE *.CHK FILE") != std::string::npos;
  EXPECT_TRUE(boxes);
}

// ---- name look-ups -----------------------------------------------------------------------

class LookupTest : public InputTest {};

TEST_F(LookupTest, NamesCompareWithoutTrailingBlanksButWithCaseAndLeadingBlanks) {
  grid(3, 2);
  load("TITLE\n");
  std::int32_t e = 0;
  const auto& names = areas().girder_grid_area.main_girder_names;
  EXPECT_EQ(zoz_find_name_index("G2      ", e, 1003, 3, names, "L"), 2);
  EXPECT_EQ(zoz_find_name_index("g2", e, 1003, 3, names, "L"), 0);
  EXPECT_EQ(zoz_find_name_index(" G2", e, 1003, 3, names, "L"), 0);
  EXPECT_EQ(zoz_find_name_index("G1", e, 1003, 0, names, "L"), 0);  // a table of 0 names finds nothing
  EXPECT_EQ(e, 3);
  std::int32_t silent = -1;
  EXPECT_EQ(zoz_find_name_index("G7", silent, 1003, 3, names, "L"), 0);
  EXPECT_EQ(silent, -1);
  EXPECT_EQ(listing().size(), 3u);
  EXPECT_EQ(listing()[0], "L:  　g2 は存在しない！");
}

TEST_F(LookupTest, FourNameLookUpsWriteTheirPrefixesOnceForARepeatedName) {
  grid(2, 3);
  load("TITLE\n");
  const GirderGridArea& g = areas().girder_grid_area;
  struct Case {
    const char* label;
    std::array<const char*, 4> names;
    int errors;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"[SEC_FLG_B] 331", {"G1", "G2", "C1", "X9"}, 1, {"[SEC_FLG_B] 331 断面名入力エラー:  　X9 は存在しない！"}},
      {"[SEC_WEB_X", {"G1", "G2", "X9", "C1"}, 1, {"[SEC_WEB_X 断面名入力エラー:  　X9 は存在しない！"}},
      {"[DRAW_STUD] 402", {"G1", "G1", "C1", "J9"}, 1, {"[DRAW_STUD] 402 継手名・終横桁入力エラー:  　J9 は存在しない！"}},
      {"ライン名[GRID] 9", {"Q1", "Q1", "C1", "C2"}, 1, {"[GRID] 9 ライン名入力エラー:  　Q1 は存在しない！"}},
      {"403.水切り", {"G1", "G9", "C9", "C9"}, 2,
       {"403.水切り 主桁名入力エラー:  　G9 は存在しない！", "403.水切り 横桁名入力エラー:  　C9 は存在しない！"}},
  };
  std::size_t seen = 0;
  for (const auto& c : cases) {
    std::int32_t e = 0;
    bool all = true;
    std::array<std::int32_t, 4> r{};
    std::array<std::string, 4> n{c.names[0], c.names[1], c.names[2], c.names[3]};
    zoz_find_girder_pair(n, sj(c.label), e, 1003, all, r, 2, g.main_girder_names, 3, g.cross_line_names);
    EXPECT_EQ(e, c.errors) << c.label;
    EXPECT_FALSE(all) << c.label;
    auto l = listing();
    std::vector<std::string> got(l.begin() + static_cast<long>(seen), l.end());
    EXPECT_EQ(got, c.lines) << c.label;
    seen = l.size();
  }
  // The section-name look-up keeps "ライン名" as part of a girder label.
  std::int32_t e = 0;
  bool all = true;
  std::array<std::int32_t, 4> r{};
  zoz_find_section_names({"Q1", "G1", "C1", "C2"}, sj("ライン名X"), e, 1003, all, r, 2, g.main_girder_names, 3,
                         g.cross_line_names);
  EXPECT_EQ(listing().back(), "ライン名X 主桁名入力エラー:  　Q1 は存在しない！");
  EXPECT_EQ(r, (std::array<std::int32_t, 4>{0, 1, 1, 2}));
}

// ---- [SEC_STANDARD] ----------------------------------------------------------------------

struct StandardCase {
  const char* rows;
  std::array<double, 2> l_pair;
  int errors;
};

class StandardTest : public InputTest, public ::testing::WithParamInterface<StandardCase> {};

TEST_P(StandardTest, CentreGapRowsTakeOneOrTwoValuesAndTheSecondRowOnlyWithoutAPair) {
  load(std::string("[SEC_STANDARD] 310.\n") + GetParam().rows + "[END_SEC_STANDARD]\n");
  materials::StandardValuesArea s;
  std::int32_t e = 0, w = 0;
  zoz_read_sec_standard(1001, 1003, e, w, s);
  EXPECT_EQ(s.BOLT_DIS_CENTER_L_MIN1, GetParam().l_pair);
  EXPECT_EQ(e, GetParam().errors);
  EXPECT_EQ(w, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StandardTest,
    ::testing::Values(StandardCase{"BOLT_DIS_CENTER_L_MIN1 95 88\nBOLT_DIS_CENTER_L_MIN2 80\n", {95, 88}, 0},
                      StandardCase{"BOLT_DIS_CENTER_L_MIN1 95\nBOLT_DIS_CENTER_L_MIN2 80\n", {95, 80}, 0},
                      StandardCase{"BOLT_DIS_CENTER_L_MIN2 80\nBOLT_DIS_CENTER_L_MIN1 95 88\n", {95, 88}, 0},
                      StandardCase{"bolt_dis_center_l_min1 91 84\n", {91, 84}, 0},
                      StandardCase{"BOLT_DIS_CENTER_L_MIN1 ninety\n", {90, 85}, 1},
                      StandardCase{"BOLT_DIS_CENTER_V_MIN1 140 125\nBOLT_DIS_CENTER_L_MIN2 81\n", {90, 81}, 0}));

TEST_F(InputTest, StandardValuesKeepTheirDefaultsWhereRowsAreRefused) {
  load("[SEC_STANDARD]\nDISTANCE_SPLICE_to_V_STIFF 25\nBOLT_DIM_TCB 70 80\nBOLT_DIS_MAX_VALUE 10 100 11 "
       "120\nBOLT_MAX_COLUM 9 14\nBOLT_DIS_CENTER_V_MIN1 140\n[END]\n");
  materials::StandardValuesArea s;
  std::int32_t e = 0, w = 0;
  zoz_read_sec_standard(1001, 1003, e, w, s);
  EXPECT_EQ(s.DISTANCE_SPLICE_to_V_STIFF, 25);
  EXPECT_EQ(s.BOLT_DIM_TCB, (std::array<double, 3>{72, 82, 86}));
  EXPECT_EQ(s.BOLT_DIS_MAX_VALUE, (std::array<int, 4>{10, 100, 11, 120}));
  EXPECT_EQ(s.BOLT_MAX_COLUM, (std::array<int, 2>{9, 14}));
  EXPECT_EQ(s.BOLT_DIS_CENTER_V_MIN1, (std::array<double, 2>{140, 120}));
  EXPECT_EQ(e, 1);
}

}  // namespace
}  // namespace kavo::section
