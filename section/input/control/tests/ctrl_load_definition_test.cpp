// [SEC_LOAD_DEF] 306: numbering of the defined load cases, reading of their terms with the
// refusals, and the evaluation into the result tables.
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kavo/section/input/ctrl_load_definition.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using testing::InputTest;

class CtrlLoadDefTest : public InputTest {
 protected:
  // Solver cases 1..n with these names; the .Z1D header is written and opened on unit 1007.
  void solver(const std::vector<std::string>& names_utf8, const std::string& block) {
    load("TITLE\n" + block);
    solver_names = names_utf8;
    const std::int32_t n = static_cast<std::int32_t>(names_utf8.size());
    std::string bytes(256, ' ');
    bytes.replace(0, 9, "TEST RUN ");
    for (std::int32_t i = 1; i <= 10; ++i) {
      const std::int32_t v = i == 10 ? n : 100 + i;
      for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
    }
    const auto path = dir_ / "BRIDGE.Z1D";
    std::ofstream(path, std::ios::binary) << bytes;
    ASSERT_EQ(unit_table().open(1007, path_text(path), OpenMode::read, true), IoStatus::ok);
  }

  // First pass, then the caller's set-up: total, name list, tables filled for cases 1..n.
  ReadOutcome run(std::array<std::int32_t, 4> solver_positions = {0, 0, 0, 0}) {
    const ReadOutcome first = zoz_read_load_def_names(counts);
    if (first != ReadOutcome::go_on) return first;
    LoadDefinitionArea& ld = areas().load_definition_area;
    const std::int32_t n = counts[9];
    ld.load_case_total = ld.combination_count + ld.design_case_count + n + (ld.design_case_index[2] == 0 ? 1 : 0);
    const std::int32_t nl = ld.load_case_total;
    names.resize(4001);
    for (std::int32_t i = 1; i <= n; ++i) names(i) = sj(solver_names[static_cast<std::size_t>(i - 1)]);
    t.table1.resize(2, nl, 6);
    t.table2.resize(2, nl, 6);
    t.table3.resize(2, 2, nl, 6);
    t.table4.resize(2, 1, nl, 12);
    t.table5.resize(2, 2, nl, 6);
    t.table6.resize(1, 2, nl, 12);
    for (auto* a : {&t.table1, &t.table2}) a->fill(-7.0);
    for (auto* a : {&t.table3, &t.table4, &t.table5, &t.table6}) a->fill(-7.0);
    for (std::int32_t l = 1; l <= n; ++l)
      for (int c = 1; c <= 12; ++c) {
        if (c <= 6) {
          t.table1(1, l, c) = value(l, c);
          t.table2(1, l, c) = value(l, c);
          t.table3(1, 1, l, c) = value(l, c);
          t.table5(1, 1, l, c) = value(l, c);
        }
        t.table4(1, 1, l, c) = value(l, c);
        t.table6(1, 1, l, c) = value(l, c);
      }
    return zoz_read_load_def(2, 2, 2, 4001, n, names, 1, t, solver_positions);
  }
  // The solver's value of case l, component c (row 1 of every table).
  std::function<double(std::int32_t, int)> value = [](std::int32_t l, int c) { return 10.0 * l + c; };

  LoadDefinitionArea& ld() { return areas().load_definition_area; }
  std::array<std::int32_t, 10> counts{};
  std::vector<std::string> solver_names;
  Array1<FixedText<20>> names;
  LoadResultTables t;
};

TEST_F(CtrlLoadDefTest, HeaderCountsAndNumberingByFirstOccurrence) {
  solver({"A", "B", "C"}, "[SEC_LOAD_DEF] 306.\n"
                          "BEFORE A × 1.0\n"
                          "MMAX B × 1.0\n"
                          "温度組合 A × 1.0\n"
                          "mmax A × 1.0\n"
                          "BEFORE C × 1.0\n"
                          "[END]\n");
  ASSERT_EQ(zoz_read_load_def_names(counts), ReadOutcome::go_on);
  // Stream order goes to arguments 2, 1, 3, 6, 8, 7, 9, 4, 5, 10.
  EXPECT_EQ(counts, (std::array<std::int32_t, 10>{102, 101, 103, 108, 109, 104, 106, 105, 107, 3}));
  EXPECT_EQ(ld().analysis_title.trimmed(), "TEST RUN");
  EXPECT_EQ(ld().design_case_count, 2);
  EXPECT_EQ(ld().design_case_index, (std::array<std::int32_t, 4>{5, 0, 4, 0}));
  EXPECT_EQ(ld().combination_count, 2);  // small "mmax" names a combination
  EXPECT_EQ(ld().design_term_case.extent(2), 3u);
  EXPECT_EQ(ld().combination_term_case.extent(2), 7u);  // c + d + n
}

TEST_F(CtrlLoadDefTest, DivisionAndTheTwinOfANegatedCase) {
  solver({"(死+BL荷重)-最大", "X", "-(死+BL荷重)-最大", "前死荷重"},
         "[SEC_LOAD_DEF] 306.\n曲げ最大 (死+BL荷重)-最大 ÷ 1.15\n[END]\n");
  ASSERT_EQ(run({0, 0, 4, 0}), ReadOutcome::go_on);
  const std::int32_t d = ld().design_case_index[0];
  EXPECT_EQ(d, 5);
  EXPECT_EQ(ld().design_term_case(1, 1), -1);
  EXPECT_DOUBLE_EQ(ld().design_term_factor(1, 1), 1 / 1.15);
  EXPECT_TRUE(ld().before_dead_present);  // the solver has it
  EXPECT_EQ(names(d), sj("曲げ最大(USER定義)"));
  // Tables 1, 2, 3 and 5 take case 1 unchanged (only the sign of the factor counts); the
  // member-end tables take the twin, case 3, divided by 1.15.
  EXPECT_DOUBLE_EQ(t.table2(1, d, 2), value(1, 2));
  EXPECT_DOUBLE_EQ(t.table3(1, 1, d, 3), value(1, 3));
  EXPECT_DOUBLE_EQ(t.table4(1, 1, d, 7), value(3, 7) / 1.15);
  EXPECT_DOUBLE_EQ(t.table6(1, 1, d, 1), value(3, 1) / 1.15);
  // The slice held -7 before: it is cleared before the terms are added.
}

// Only the bending cases take a negated twin; a dead-load case keeps the case it names even
// when a twin-like name stands two places further.
TEST_F(CtrlLoadDefTest, DeadLoadCaseTakesNoTwin) {
  solver({"(死+BL荷重)-最小", "X", "-(死+BL荷重)-最小"}, "[SEC_LOAD_DEF] 306.\nBEFORE (死+BL荷重)-最小 × 1.0\n[END]\n");
  ASSERT_EQ(run(), ReadOutcome::go_on);
  EXPECT_EQ(ld().design_term_case(3, 1), 1);
  solver({"(死+BL荷重)-最小", "X", "-(死+BL荷重)-最小"}, "[SEC_LOAD_DEF] 306.\nMMIN (死+BL荷重)-最小 × 1.0\n[END]\n");
  ASSERT_EQ(run(), ReadOutcome::go_on);
  EXPECT_EQ(ld().design_term_case(2, 1), -1);
}

TEST_F(CtrlLoadDefTest, TwinOnlyTwoPlacesFurther) {
  solver({"(死+BL荷重)-最大", "-(死+BL荷重)-最大", "Y"}, "[SEC_LOAD_DEF] 306.\nMMAX (死+BL荷重)-最大 × 1.0\n[END]\n");
  ASSERT_EQ(run(), ReadOutcome::go_on);
  EXPECT_EQ(ld().design_term_case(1, 1), 1);
}

TEST_F(CtrlLoadDefTest, TemperaturePairWithAndWithoutTheMainLoadComparison) {
  value = [](std::int32_t l, int c) {
    if (l == 1) return c == 1 ? 100.0 : 1.0;  // main load
    if (l == 2) return c == 2 ? 5.0 : -300.0;  // 温度_正
    return c == 2 ? 8.0 : -200.0;              // 温度_負
  };
  const std::string rows = "曲げ最大 主荷重 × 1.0\n曲げ最大 温度_正 × 1.0\n曲げ最大 温度_負 × 1.0\n";
  for (bool comparison : {true, false}) {
    solver({"主荷重", "温度_正", "温度_負"},
           "[SEC_LOAD_DEF] 306.\n" + rows + (comparison ? "" : "主荷重と比較する NO\n") + "[END]\n");
    ASSERT_EQ(run(), ReadOutcome::go_on);
    const std::int32_t d = ld().design_case_index[0];
    EXPECT_EQ(names(d), sj("曲げ最大(活荷+温度)"));
    // Component 1: 100 + max(-300, -200) = -100, and the main load alone (100) is not larger
    // in magnitude. Component 2: 1 + max(5, 8). Component 3 is reversed: 1 + min(-300, -200).
    EXPECT_DOUBLE_EQ(t.table2(1, d, 1), -100.0);
    EXPECT_DOUBLE_EQ(t.table2(1, d, 2), 9.0);
    EXPECT_DOUBLE_EQ(t.table2(1, d, 3), -299.0);
    EXPECT_DOUBLE_EQ(t.table2(1, d, 4), -199.0);
    EXPECT_EQ(ld().main_load_comparison, comparison);
  }
  // With a main load larger in magnitude than the sum, the comparison keeps the main load.
  value = [](std::int32_t l, int c) {
    if (l == 1) return 50.0;
    if (l == 2) return c == 1 ? -60.0 : 1.0;
    return c == 1 ? -70.0 : 2.0;
  };
  solver({"主荷重", "温度_正", "温度_負"}, "[SEC_LOAD_DEF] 306.\n" + rows + "[END]\n");
  ASSERT_EQ(run(), ReadOutcome::go_on);
  EXPECT_DOUBLE_EQ(t.table2(1, ld().design_case_index[0], 1), 50.0);  // |50 - 60| < |50|
  EXPECT_DOUBLE_EQ(t.table2(1, ld().design_case_index[0], 2), 52.0);
}

TEST_F(CtrlLoadDefTest, TemperatureWithoutItsNegativeCaseTakesTheFilter) {
  value = [](std::int32_t l, int c) { return l == 2 ? (c == 1 ? 30.0 : -30.0) : 1.0; };
  solver({"主荷重", "温度_正", "その他"},
         "[SEC_LOAD_DEF] 306.\nMMAX 主荷重 × 1.0\nMMAX 温度_正 × 1.0\nMMAX その他 × 1.0\n[END]\n");
  ASSERT_EQ(run(), ReadOutcome::go_on);
  const std::int32_t d = ld().design_case_index[0];
  // 温度_正 enters with "活負": only negative values of direct components, positive of
  // component 3; the following term is still added.
  EXPECT_DOUBLE_EQ(t.table2(1, d, 1), 1.0 + 0.0 + 1.0);
  EXPECT_DOUBLE_EQ(t.table2(1, d, 2), 1.0 - 30.0 + 1.0);
  EXPECT_DOUBLE_EQ(t.table2(1, d, 3), 1.0 + 0.0 + 1.0);
}

TEST_F(CtrlLoadDefTest, FilterOnSixAndTwelveComponentTables) {
  value = [](std::int32_t, int c) { return c % 2 == 1 ? -5.0 : 5.0; };
  solver({"L"}, "[SEC_LOAD_DEF] 306.\n組合A L ×活正 2.0\n[END]\n");
  ASSERT_EQ(run(), ReadOutcome::go_on);
  const std::int32_t d = 1 + 0 + 1 + 1;  // n, no design case, the added dead load, then combination 1
  EXPECT_EQ(names(d), sj("組合A(組合)"));
  EXPECT_DOUBLE_EQ(t.table2(1, d, 1), 0.0);    // direct, negative: dropped
  EXPECT_DOUBLE_EQ(t.table2(1, d, 2), 10.0);   // direct, positive
  EXPECT_DOUBLE_EQ(t.table2(1, d, 3), -10.0);  // reversed: only negative values
  EXPECT_DOUBLE_EQ(t.table4(1, 1, d, 1), -10.0);  // combinations: components 1 and 7 reversed
  EXPECT_DOUBLE_EQ(t.table4(1, 1, d, 3), 0.0);
  EXPECT_DOUBLE_EQ(t.table5(1, 1, d, 2), 0.0);   // tables 5 and 6 stay 0 for combinations
  EXPECT_DOUBLE_EQ(t.table6(1, 1, d, 2), 0.0);
  EXPECT_DOUBLE_EQ(t.table1(1, d, 2), -7.0);     // table 1 untouched
}

TEST_F(CtrlLoadDefTest, AddedDeadLoadBeforeCompositeAction) {
  value = [](std::int32_t l, int) { return static_cast<double>(1 << (l - 1)); };
  solver({"床版", "ハンチ", "前_", "前_[X]", "RC", "鋼重", "活荷重", "枠組"}, "");
  ASSERT_EQ(run(), ReadOutcome::go_on);
  EXPECT_FALSE(ld().before_dead_present);
  const std::int32_t d = ld().design_case_index[2];
  EXPECT_EQ(d, 9);
  EXPECT_EQ(names(d), sj("前死荷重(自動追加)"));
  // Cases 1, 2, 3, 5, 6 and 8: 1 + 2 + 4 + 16 + 32 + 128.
  EXPECT_DOUBLE_EQ(t.table2(1, d, 1), 183.0);
  EXPECT_DOUBLE_EQ(t.table4(1, 1, d, 12), 183.0);
}

TEST_F(CtrlLoadDefTest, CombinationOfAnEarlierCombinationAndRestartedTerms) {
  solver({"A", "B"}, "[SEC_LOAD_DEF] 306.\n"
                     "曲げ最大 A × 1.0\n"
                     "曲げ最小 B × 1.0\n"
                     "曲げ最大 B × 2.0\n"
                     "C1 A × 1.0\n"
                     "継続 B × 1.0\n"
                     "C2 C1(組合) × 3.0\n"
                     "[X]\n"
                     "C3 A × 1.0\n");
  ASSERT_EQ(run(), ReadOutcome::go_on);
  // Bending maximum came back after another type: its terms start again at 1.
  EXPECT_EQ(ld().design_term_case(1, 1), 2);
  EXPECT_EQ(ld().design_term_case(1, 2), 0);
  const std::int32_t base = 2 + 2 + 1;
  EXPECT_EQ(ld().combination_count, 2);  // "[X]" ended the block
  EXPECT_DOUBLE_EQ(t.table2(1, base + 1, 1), value(1, 1) + value(2, 1));
  EXPECT_DOUBLE_EQ(t.table2(1, base + 2, 1), 3 * (value(1, 1) + value(2, 1)));
  EXPECT_DOUBLE_EQ(t.table2(1, ld().design_case_index[0], 1), value(2, 1));
}

TEST_F(CtrlLoadDefTest, OnlyTheSwitchRowDefinesNothing) {
  solver({"A"}, "[SEC_LOAD_DEF] 306.\nYES_MAIN_LOAD x NO 1.0\n[END]\n");
  ASSERT_EQ(run(), ReadOutcome::go_on);
  EXPECT_EQ(ld().design_case_count + ld().combination_count, 0);
  EXPECT_TRUE(ld().main_load_comparison);
}

TEST_F(CtrlLoadDefTest, RefusedRowsStopTheRunAfterTheListing) {
  solver({"A", "B"}, "[SEC_LOAD_DEF] 306.\n"
                     "MMAX A ÷ 0\n"
                     "MMAX A ×1.00\n"
                     "MMAX ZZZ × 1.0\n"
                     "MMAX A 1.0\n"
                     "MMAX A × 1.0E17\n"
                     "MMAX A × 1.0\n"
                     "[END]\n");
  const ReadOutcome out = run();
  EXPECT_EQ(out, ReadOutcome::stop_input_errors);
  EXPECT_EQ(exit_status(out), 1);
  const auto l = listing();
  ASSERT_EQ(l.size(), 2 * 5 + 1 + 3u);
  EXPECT_EQ(l[0], "  Error: Unknown input it 306.[SEC_LOAD_DEF]  断面自動設計用荷重の定義，照査用荷重ケース ");
  EXPECT_EQ(l[1], "    MMAX A ÷ 0");
  EXPECT_EQ(l[5], "    MMAX ZZZ × 1.0");
  EXPECT_EQ(l[6], "   荷重名存在していません!! ");
  EXPECT_EQ(l[12], " N03:メモ帳(NOTEPAD.EXE)を終了してください！");
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  EXPECT_FALSE(runtime().viewer_calls[0].listing_open);
}

TEST_F(CtrlLoadDefTest, MoreTermsThanTheTablesHoldAreRefused) {
  // A design case holds at most n terms; a leading continuation row makes a combination the
  // first pass never counted.
  solver({"A", "B"}, "[SEC_LOAD_DEF] 306.\nCONT A × 1.0\nMMAX A × 1.0\nMMAX B × 1.0\nMMAX A × 1.0\n[END]\n");
  EXPECT_EQ(run(), ReadOutcome::stop_input_errors);
  const auto l = listing();
  ASSERT_GE(l.size(), 6u);
  EXPECT_EQ(l[1], "    CONT A × 1.0");
  EXPECT_EQ(l[2], "   荷重項目数が多すぎます!! ");
  EXPECT_EQ(l[4], "    MMAX A × 1.0");
}

TEST_F(CtrlLoadDefTest, MoreLoadCasesThanTheNameListHolds) {
  std::vector<std::string> many(3999, "S");
  solver(many, "[SEC_LOAD_DEF] 306.\nK1 S × 1.0\nK2 S × 1.0\n[END]\n");
  EXPECT_EQ(zoz_read_load_def_names(counts), ReadOutcome::stop_input_errors);  // 3999 + 1 + 2 > 4001
  const auto l = listing();
  ASSERT_GE(l.size(), 1u);
  EXPECT_NE(l[0].find("荷重ケースの総数が4001を超えています"), std::string::npos);
  EXPECT_NE(l[0].find("4002"), std::string::npos);
}

TEST_F(CtrlLoadDefTest, UnreadableFirstWordStopsTheFirstPass) {
  solver({"A"}, "[SEC_LOAD_DEF] 306.\n'open\n[END]\n");
  EXPECT_EQ(zoz_read_load_def_names(counts), ReadOutcome::stop_input_errors);
  const auto l = listing();
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[1], "    'open");
  EXPECT_EQ(l[3], " N02:メモ帳(NOTEPAD.EXE)を終了してください！");
}

}  // namespace
}  // namespace kavo::section
