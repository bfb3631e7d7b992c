// Blocks read with the analysis results: 307 (supports, discontinuity points, reductions) and
// 259 (camber classes), and the load classes of the deflection sums.
#include <gtest/gtest.h>

#include "kavo/cp932.hpp"
#include "kavo/section/input/results_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

class Block307 : public testing::InputTest {
 protected:
  ReadOutcome read(std::string_view rows) {
    load(std::string("[SEC_DEL_DISCONTINUS_POINT]\n") + std::string(rows) + "[END_SEC_DEL_DISCONTINUS_POINT]\n");
    grid(2, 4, 2);
    const auto& g = areas().girder_grid_area;
    kind.resize(2, 4);
    reduction.resize(2, 4, 4);
    girder_flags.resize(2, 4, 2);
    line_flags.resize(2, 4, 2);
    count = 0;
    return zoz_read_sec_del_discontinuous_point(2, 4, g.main_girder_names, g.cross_line_names, 2, g.line_names,
                                                count, reduction, girder_flags, line_flags, kind);
  }
  Array2<std::int32_t> kind;
  Array3<double> reduction;
  Array3<std::int32_t> girder_flags, line_flags;
  std::int32_t count = 0;
};

TEST_F(Block307, RowKindsFillTheirCells) {
  ASSERT_EQ(read("G2 G1 C4 C3\n"                 // excluded, given in descending order
                 "G1 G1 C2 C2 -1000\n"           // a reduction
                 "G2 G2 C2 C2 1000_400_200\n"
                 "G2 G2 C1 C1 1000_400\n"
                 "G1 G2 C1 C4 0 不連続点追加\n"  // eight cells
                 "G1 G1 C2 C2 0 支点\n"
                 "L1 L2 C3 C3 0 Z不連続点\n"
                 "G1 G1 C1 C1 0 XY不連続点\n"
                 "L1 L1 C2 C2 0 XY不連続点\n"  // line names for either kind
                 "G1 G1 C3 C3 500 支承線上点\n"),
            ReadOutcome::go_on);
  EXPECT_EQ(kind(1, 1), -5);
  EXPECT_EQ(kind(2, 4), -5);  // the added points overwrite the excluded ones
  EXPECT_EQ(kind(1, 2), 2);
  EXPECT_EQ(kind(1, 3), 1);
  EXPECT_DOUBLE_EQ(reduction(1, 3, 2), 500.0);
  // The support row's amount column is read: 0 here, so the earlier -1000 is replaced.
  EXPECT_DOUBLE_EQ(reduction(1, 2, 2), 0.0);
  EXPECT_DOUBLE_EQ(reduction(2, 2, 1), 0.0);
  EXPECT_DOUBLE_EQ(reduction(2, 2, 2), 1000.0);
  EXPECT_DOUBLE_EQ(reduction(2, 2, 3), 400.0);
  EXPECT_DOUBLE_EQ(reduction(2, 2, 4), 200.0);
  EXPECT_DOUBLE_EQ(reduction(2, 1, 3), 400.0);
  EXPECT_DOUBLE_EQ(reduction(2, 1, 4), 0.0);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(line_flags(1, 3, 2), 1);
  EXPECT_EQ(line_flags(2, 3, 2), 1);
  EXPECT_EQ(girder_flags(1, 1, 1), 1);
  EXPECT_EQ(line_flags(1, 2, 1), 1);
  EXPECT_EQ(line_flags(1, 2, 2), 0);
  EXPECT_EQ(girder_flags(1, 3, 2), 0);
  EXPECT_TRUE(listing().empty());
}

TEST_F(Block307, AmountFields) {
  struct Case {
    const char* field;
    int kind;
    std::array<double, 3> amounts;
  };
  for (const Case& c : {Case{"1000", 0, {1000, 0, 0}}, Case{"-2.5", 0, {2.5, 0, 0}},
                        Case{"1000_400_200", 0, {1000, 400, 200}}, Case{"1000_-400", 0, {1000, 400, 0}},
                        Case{"abc", 1, {0, 0, 0}}, Case{"_12", 1, {0, 0, 0}}, Case{"1_", 1, {0, 0, 0}},
                        Case{"1_a", 1, {0, 0, 0}}, Case{"a_1", 2, {0, 0, 0}}, Case{"1_2_b", 2, {0, 0, 0}}}) {
    const ReductionAmounts r = reduction_amounts(c.field);
    EXPECT_EQ(r.kind, c.kind) << c.field;
    EXPECT_EQ(r.amounts, c.amounts) << c.field;
  }
}

TEST_F(Block307, WordInPlaceOfAnAmountAndDroppedRows) {
  ASSERT_EQ(read("G1 G1 C1 C1 ABC\n"
                 "G2 G2 C1 C1 X_100\n"),
            ReadOutcome::go_on);
  EXPECT_EQ(kind(1, 1), -1);  // taken as a four-field row
  EXPECT_EQ(kind(2, 1), 0);   // dropped without a message
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(listing().empty());
}

TEST_F(Block307, ErrorsStopAfterTheWholeBlockWithTheCheckListing) {
  EXPECT_EQ(read("G1 G2 C1\n"
                 "G9 G1 C1 C2\n"
                 "X1 L1 C1 C1 0 Z不連続点\n"
                 "G1 G1 C4 C4\n"),
            ReadOutcome::stop_input_errors);
  EXPECT_EQ(kind(1, 4), -1);  // rows after the errors are still read
  const auto l = listing();
  const auto has = [&](std::string_view text) {
    return std::find(l.begin(), l.end(), std::string(text)) != l.end();
  };
  EXPECT_TRUE(has("    G1 G2 C1"));
  EXPECT_TRUE(has("307.[SEC_DEL_DISCONTINUS_POINT] 支点定義・不連続点及び支点モーメント低減 主桁名入力エラー:  　G9 は存在しない！"));
  EXPECT_TRUE(has("307.[SEC_DEL_DISCONTINUS_POINT] 支点定義・不連続点及び支点モーメント低減 ライン名入力エラー:  　X1 は存在しない！"));
  EXPECT_TRUE(has(" Unknown input in 307.[SEC_DEL_DISCONTINUS_POINT_POINT] 曲げ不連続点除外"));
  EXPECT_TRUE(has("N37:メモ帳(NOTEPAD.EXE)を終了してください！"));
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  EXPECT_FALSE(runtime().viewer_calls[0].listing_open);
}

TEST_F(Block307, EditorKeywordAndLowerCaseAreFound) {
  for (const char* keyword : {"[SEC_DEL_DISCONTINUS_POINT_POINT] 307.支点定義", "[sec_del_discontinus_point]"}) {
    load(std::string(keyword) + "\nG1 G1 C1 C1\n[END]\n");
    grid(2, 4, 2);
    const auto& g = areas().girder_grid_area;
    Array2<std::int32_t> k(2, 4);
    Array3<double> red(2, 4, 4);
    Array3<std::int32_t> gf(2, 4, 2), lf(2, 4, 2);
    std::int32_t n = 0;
    EXPECT_EQ(zoz_read_sec_del_discontinuous_point(2, 4, g.main_girder_names, g.cross_line_names, 2, g.line_names, n,
                                                   red, gf, lf, k),
              ReadOutcome::go_on);
    EXPECT_EQ(k(1, 1), -1) << keyword;
  }
}

class Camber : public testing::InputTest {
 protected:
  CamberClasses read(std::string_view block, bool non_composite = true) {
    load(block);
    names.resize(4);
    names(1) = "鋼重"_sj, names(2) = "床版"_sj, names(3) = "舗装"_sj, names(4) = "[死荷重合計]"_sj;
    CamberClasses c;
    c.index.resize(4);
    zoz_read_camber(1001, 4, names, non_composite, c);
    return c;
  }
  Array1<FixedText<20>> names;
};

TEST_F(Camber, ClassesInOrderOfAppearanceAndSortedWhenTheyShareTheirLead) {
  CamberClasses c = read("[CAMBER] 259\n鋼重 B-STEEL\n床版 A-SLAB\n舗装 B-STEEL\n[死荷重合計] A-SLAB\n"
                         "未知 C-X\n床版 ?\n[END_CAMBER]\n");
  // "B-STEEL" first, "A-SLAB" second; they do not share their first two bytes: no sort.
  EXPECT_EQ(c.count, 2);
  EXPECT_EQ(c.names[0].trimmed(), "B-STEEL");
  EXPECT_EQ(c.index(1), 1);
  EXPECT_EQ(c.index(2), 2);
  EXPECT_EQ(c.index(3), 1);
  EXPECT_EQ(c.index(4), 0);

  c = read("[camber]\n鋼重 前死Z\n床版 前死A\n舗装 前死M\n[END]\n");
  EXPECT_EQ(c.count, 3);
  EXPECT_EQ(c.names[0].trimmed(), "前死A"_sj);
  EXPECT_EQ(c.names[2].trimmed(), "前死Z"_sj);
  EXPECT_EQ(c.index(1), 3);  // each load case keeps its class through the sort
  EXPECT_EQ(c.index(2), 1);
  EXPECT_EQ(c.index(3), 2);
}

TEST_F(Camber, NinthClassOnlyInNonCompositeRuns) {
  std::string block = "[CAMBER]\n";
  for (int k = 1; k <= 10; ++k) block += "鋼重 K" + std::to_string(k) + "\n";
  block = std::string(block) + "[END]\n";
  EXPECT_EQ(read(block, true).count, 9);
  EXPECT_EQ(read(block, false).count, 8);
  EXPECT_EQ(read(block, false).index(1), 8);  // the last accepted row wins
  EXPECT_EQ(read("[CAMBER]\n! only a comment\n[END]\n").count, 0);
  EXPECT_EQ(read("no block\n").count, 0);
}

TEST(LoadClasses, NameRules) {
  struct Case {
    const char* name;
    std::vector<int> classes;  // with A-live and B-live both present
  };
  const std::vector<Case> cases = {
      {"歩道床版", {8}},
      {"車道床版", {4}},
      {"前_添加", {2, 5}},
      {"前_型枠", {3, 6}},
      {"前_打ち", {2, 4}},
      {"街路灯電線", {5}},
      {"前_[死荷重合計]", {9}},
      {"[死荷重合計]", {10}},
      {"群集荷重-最大追加", {12, 14}},
      {"A活L荷重P2-最小", {15}},
      {"除外荷重ありません鋼重", {}},
  };
  for (const auto& c : cases) {
    std::vector<int> got;
    for (int k = 1; k <= 15; ++k)
      if (load_class_by_name(k, utf8_to_cp932(c.name), true, true)) got.push_back(k);
    EXPECT_EQ(got, c.classes) << c.name;
  }
  bool match = true;
  drv_match_load_name("x", "鋼重"_sj, "除外"_sj, match);
  EXPECT_TRUE(match);  // a set flag is left alone
  // A key is never found across a character boundary ("ー" ends in 0x5B... but no false hit).
  match = false;
  drv_match_load_name("ボ電"_sj, "電"_sj, "除外荷重ありません"_sj, match);
  EXPECT_TRUE(match);
}

TEST(LoadClasses, LiveFlagsAndSums) {
  Array1<FixedText<20>> names(3);
  names(1) = "鋼重"_sj, names(2) = "B活L荷重P1-最大"_sj, names(3) = "B活L荷重P1-最小"_sj;
  EXPECT_EQ(live_load_flags(names, 3), (std::array<bool, 2>{true, false}));
  names(2) = "A活L荷重P1-最大"_sj;
  EXPECT_EQ(live_load_flags(names, 3), (std::array<bool, 2>{false, true}));
  names(2) = "舗装"_sj;
  EXPECT_EQ(live_load_flags(names, 3), (std::array<bool, 2>{true, false}));  // no A-live: B-live assumed

  names(2) = "B活L荷重P1-最大"_sj;
  Array4<double> disp(1, 2, 3, 6);
  for (int j = 1; j <= 2; ++j)
    for (int k = 1; k <= 3; ++k) disp(1, j, k, 3) = 10.0 * j + k;
  CamberClasses none;
  Array3<double> s = deflection_class_sums(disp, 1, 2, names, 3, none);
  EXPECT_DOUBLE_EQ(s(1, 2, 1), 21.0);  // 鋼重
  EXPECT_DOUBLE_EQ(s(1, 2, 12), 22.0);
  EXPECT_DOUBLE_EQ(s(1, 2, 13), 23.0);
  EXPECT_DOUBLE_EQ(s(1, 2, 14), 0.0);
  CamberClasses table;
  table.count = 1;
  table.index.resize(3);
  table.index(3) = 9;
  s = deflection_class_sums(disp, 1, 2, names, 3, table);
  EXPECT_DOUBLE_EQ(s(1, 1, 1), 0.0);  // the table replaces classes 1-9
  EXPECT_DOUBLE_EQ(s(1, 1, 9), 13.0);
  EXPECT_DOUBLE_EQ(s(1, 1, 12), 12.0);
  Array3<double> empty = deflection_class_sums(disp, 1, 2, names, 0, none);
  EXPECT_EQ(empty.size(), 30u);
  EXPECT_DOUBLE_EQ(empty(1, 2, 15), 0.0);
}

}  // namespace
}  // namespace kavo::section
