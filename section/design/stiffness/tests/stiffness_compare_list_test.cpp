// The comparison listing: fixed columns, ratios and their thresholds, weight blocks, span rows,
// the running maxima with their texts, and list 1000 written only when asked to.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "kavo/edit_format.hpp"
#include "stiffness_compare_fixture.hpp"

namespace kavo::section {
namespace {

using testing::sj;
using testing::StiffnessCompareTest;

std::string label(std::string_view utf8) {
  std::string s = sj(utf8);
  s.resize(20, ' ');
  return s;
}

// The items of a dialog list that held "a" and "b" after the list was computed with each of
// `fills` in turn as the dialog opened (the script then closes it).
std::vector<std::string> list_after(std::initializer_list<std::int32_t> fills) {
  const std::vector<std::int32_t> each(fills);
  platform::DialogValues values;
  platform::rt().run_dialog(
      stiffness_compare_dialog_template(),
      [&each](platform::Dialog& d, int, platform::DialogEvent event) {
        if (event != platform::DialogEvent::init) return;
        d.set_list(stiff_list, {"a", "b"});
        for (const std::int32_t fill : each) grid_stiffness_compare_list(&d, fill);
      },
      &values);
  return values.controls.at(stiff_list).items;
}

using ListTest = StiffnessCompareTest;

TEST_F(ListTest, IntervalRowsKeepTheirColumns) {
  const auto items = listing();
  ASSERT_EQ(static_cast<int>(items.size()), list_length());
  // Row C1-C2 of G1, Iy: column by column.
  const std::string& row = items[0];
  EXPECT_EQ(row.substr(0, 1), " ");
  EXPECT_EQ(row.substr(1, 20), label("C1～C2"));
  EXPECT_EQ(row.substr(21, 8), " 10.0000");
  EXPECT_EQ(row.substr(29, 12), "    0.050000");
  EXPECT_EQ(row.substr(41, 12), "    0.060000");
  EXPECT_EQ(row.substr(53, 12), "    1.200000");
  EXPECT_EQ(row.substr(65, 4), "  # ");
  // The whole-bridge weights follow the "#" at once: approximate, assumed, ratio (F10.3).
  EXPECT_EQ(row.substr(68), "     6.680     5.000     1.336");
  EXPECT_EQ(items[1], " " + label("C2～C3") + " 10.0000    0.050000    0.040000    0.800000  #" +
                          sj("    (全橋の概略鋼重の計算結果)"));
  // The girder's own block: means over its spans weighted by length (6.6 and 3.0), then its caption.
  EXPECT_EQ(items[2].substr(68), "     6.600     3.000     2.200");
  EXPECT_EQ(items[3].substr(68), sj("    ( G1 の概略鋼重の計算結果)"));
  EXPECT_EQ(items[4].size(), 68u) << "no block after the fourth row: the row ends at the '#'";
}

TEST_F(ListTest, SpanRowsSeparatorsAndBlanks) {
  const auto items = listing();
  const std::string rule(117, '-');
  EXPECT_EQ(items[5], rule);
  // Span C1-C4 (30 m): mean of 0.06, 0.04, 0.05 is 0.05, ratio 1; weights of span 1 with ratio.
  EXPECT_EQ(items[6], " " + label("C1～C4") + " 30.0000    0.050000    0.050000    1.000000  #" +
                          "     6.000     5.000     1.200");
  // Span C4-C6 (20 m): 0.0625 / 0.05; its assumed weight is 0, so no weight ratio.
  EXPECT_EQ(items[7], " " + label("C4～C6") + " 20.0000    0.050000    0.062500    1.250000  #" +
                          "     7.500     0.000");
  EXPECT_EQ(items[8], rule);
}

TEST_F(ListTest, AGirderThatStartsLateAndEndsEarly) {
  areas().stiffness_compare_area.current_girder = 2;
  const auto items = listing();
  EXPECT_EQ(items[0], " " + label("C1～C2") + sj(" 部材無し"));
  // n = 3: the whole-bridge block and its caption, not the girder's.
  EXPECT_NE(items[1].find("     6.680     5.000     1.336"), std::string::npos);
  EXPECT_NE(items[2].find(sj("(全橋の概略鋼重の計算結果)")), std::string::npos);
  EXPECT_EQ(items[3].size(), 68u);
  // No assumed value: a dash instead of a ratio.
  EXPECT_EQ(items[2].substr(53, 12), "      -     ");
  // The separator takes the place of the row C5-C6, then the one span, a separator, blanks.
  EXPECT_EQ(items[4], std::string(117, '-'));
  EXPECT_EQ(items[5].substr(1, 20), label("C2～C5"));
  EXPECT_EQ(items[6], std::string(117, '-'));
  EXPECT_EQ(items[7], " ");
  EXPECT_EQ(items[8], " ");
}

TEST_F(ListTest, AGirderOfOneIntervalHasNoCaptionAndNoSpan) {
  areas().stiffness_compare_area.current_girder = 3;
  const auto items = listing();
  EXPECT_EQ(items[0], " " + label("C1～C2") + " 10.0000    0.050000    0.050000    1.000000  #");
  EXPECT_EQ(items[1], std::string(117, '-'));
  EXPECT_EQ(items[2], std::string(117, '-')) << "no span row between the separators";
  for (std::size_t i = 3; i < items.size(); ++i) EXPECT_EQ(items[i], " ") << i;
}

TEST_F(ListTest, TheStageSelectsTheThirdIndex) {
  areas().stiffness_compare_area.stage = 2;
  EXPECT_EQ(listing()[0].substr(41, 24), "    0.100000    2.000000");
}

TEST_F(ListTest, LongLabelsAreCutAtTwentyBytes) {
  auto& names = areas().girder_grid_area.cross_line_names;
  names(1) = "ABCDEFGHIJKL";
  names(2) = "MNOPQRSTUVWX";
  const std::string row = listing()[0];
  EXPECT_EQ(row.substr(1, 20), "ABCDEFGHIJKL" + sj("～") + "MNOPQR");
  EXPECT_EQ(row.substr(21, 8), " 10.0000");
  // A cut that would split a double-byte character leaves a blank instead.
  names(1) = "ABCDEFGHIJKLMNOPQRS";
  EXPECT_EQ(listing()[0].substr(1, 20), "ABCDEFGHIJKLMNOPQRS ");
}

TEST_F(ListTest, IyMaximaAndTheirTexts) {
  auto& sc = areas().stiffness_compare_area;
  listing();
  // 1.2 first; 0.8 deviates as much and does not replace it (strictly larger only); 1.4 does.
  EXPECT_DOUBLE_EQ(sc.max_interval_ratio, 1.4);
  EXPECT_EQ(sc.interval_text.trimmed_str(), sj("最大剛度Iy比 = 1.400000(部材G1:C5～C6)"));
  EXPECT_DOUBLE_EQ(sc.max_span_ratio, 1.25);
  EXPECT_EQ(sc.span_text.trimmed_str(), sj("  1.250000(径間G1:C4～C6)"));

  // A missing assumed value resets the interval maximum to 0 without touching its text; a later
  // deviation beyond 1 replaces it.
  sc.current_girder = 2;
  std::int32_t fill = 0;
  grid_stiffness_compare_list(nullptr, fill);
  EXPECT_DOUBLE_EQ(sc.max_interval_ratio, 0.0);
  EXPECT_EQ(sc.interval_text.trimmed_str(), sj("最大剛度Iy比 = 1.400000(部材G1:C5～C6)"));
  testing::StiffnessCompareTest::set3(244, 2, 4, 1, 0.11);  // 2.2 after the zero
  grid_stiffness_compare_list(nullptr, fill);
  EXPECT_DOUBLE_EQ(sc.max_interval_ratio, 2.2);
  EXPECT_EQ(sc.interval_text.trimmed_str(), sj("最大剛度Iy比 = 2.200000(部材G2:C4～C5)"));
}

TEST_F(ListTest, OnlyKindIyMovesTheGirderMaxima) {
  auto& sc = areas().stiffness_compare_area;
  testing::StiffnessCompareTest::set3(243, 1, 1, 1, 0.5);  // area ratio 10
  sc.current_kind = 1;
  grid_stiffness_compare_list(nullptr, 0);
  EXPECT_DOUBLE_EQ(sc.max_interval_ratio, 1.0);
  EXPECT_DOUBLE_EQ(sc.max_span_ratio, 1.0);
  EXPECT_TRUE(sc.interval_text.blank());
}

TEST_F(ListTest, AGirderWithoutSpanLengthShowsZeroMeans) {
  // G1's spans have no length: its weight block shows zeros, never a division by zero.
  auto& m = areas().main_girder_model_area;
  m.span_length(1, 1) = m.span_length(1, 2) = 0.0;
  EXPECT_EQ(listing()[2].substr(68), "     0.000     0.000");
}

TEST_F(ListTest, AGirderOutsideTheGridLeavesTheList) {
  for (const std::int32_t g : {0, 4}) {
    areas().stiffness_compare_area.current_girder = g;
    start("dialog esc\n");
    EXPECT_EQ(list_after({1}), (std::vector<std::string>{"a", "b"})) << g;
  }
}

TEST_F(ListTest, CrossBeamLengthIsThePlanDistanceOfItsGirderPoints) {
  // Levels of the girder points play no part; G1-G2 is 3 by 4 (5 m), G2-G3 0 by 3 (3 m).
  auto& a = areas();
  auto& coord = a.cross_member_model_area.cbd_girder_point_coord;
  for (int g = 1; g <= ng; ++g)
    for (int c = 1; c <= nc; ++c) coord(g, c, 3) = 100.0 * g;
  a.stiffness_compare_area.current_kind = 5;
  a.stiffness_compare_area.current_cross_beam = 2;  // C3: cross beams in both bays
  const auto items = listing();
  EXPECT_EQ(items[0], " " + label("G1～G2") + "  5.0000    0.010000    0.005000    0.500000  #" +
                          "     6.680     5.000     1.336");
  EXPECT_EQ(items[1], " " + label("G2～G3") + "  3.0000    0.010000    0.000000    0.000000  #" +
                          sj("    (全橋の概略鋼重の計算結果)"));
}

TEST_F(ListTest, ACrossBeamStiffnessBelowTheFloorIsIgnored) {
  auto& sc = areas().stiffness_compare_area;
  sc.current_kind = 5;
  areas().main_girder_model_area.cross_beam_actual_Iy(1, 1, 1) = 1.2e-16;
  const struct {
    double assumed;
    const char* ratio;
    double max_ratio;
  } cases[] = {{1.0e-16, "    1.200000", 1.5}, {5.0e-17, "    剛度無視", 0.0}, {1.0e-17, "    剛度無視", 0.0}};
  for (const auto& c : cases) {
    sc.max_cross_beam_ratio = 1.0;
    testing::StiffnessCompareTest::set3(49, 1, 1, 1, c.assumed);
    const std::string row = listing()[0];
    EXPECT_EQ(row.substr(53, 12), sj(c.ratio)) << c.assumed;
    // Below the floor the maximum is reset to 0, which the sway bracing's 1.5 does not beat.
    EXPECT_DOUBLE_EQ(sc.max_cross_beam_ratio, c.max_ratio) << c.assumed;
  }
}

TEST_F(ListTest, CrossBeamRows) {
  auto& sc = areas().stiffness_compare_area;
  sc.current_kind = 5;
  const auto items = listing();
  EXPECT_EQ(items[0], " " + label("G1～G2") + "  5.0000    0.010000    0.012000    1.200000  #" +
                          "     6.680     5.000     1.336");
  // Sway bracing beside a cross beam: no constants, the remark ends at column 53.
  std::string bay2 = sj("G2～G3");
  bay2.resize(29, ' ');
  EXPECT_EQ(items[1], " " + bay2 + sj(" は横桁ではありません．    剛度無視  #    (全橋の概略鋼重の計算結果)"));
  EXPECT_EQ(items[1].find('#'), 67u);
  for (std::size_t i = 2; i < items.size(); ++i) EXPECT_EQ(items[i], " ") << i;
  // The sway bracing's ratio 1.5 still competes for the maximum.
  EXPECT_DOUBLE_EQ(sc.max_cross_beam_ratio, 1.5);
  EXPECT_EQ(sc.cross_beam_text.trimmed_str(), sj("   横桁最大剛度比 = 1.500000(C1)"));
}

TEST_F(ListTest, CrossBeamMaximumTakesTiesAndNotesUndesignedBeams) {
  auto& sc = areas().stiffness_compare_area;
  sc.current_kind = 5;
  sc.max_cross_beam_ratio = 1.5;
  sc.current_cross_beam = 2;  // C3: 0.5 ties the deviation of 1.5, then 0 (not designed)
  std::int32_t fill = 0;
  grid_stiffness_compare_list(nullptr, fill);
  EXPECT_DOUBLE_EQ(sc.max_cross_beam_ratio, 0.0);
  EXPECT_EQ(sc.cross_beam_text.trimmed_str(), sj("   横桁最大剛度比 = 横桁未設計"));
  // A bay without an assumed stiffness resets the maximum to 0.
  sc.max_cross_beam_ratio = 1.5;
  testing::StiffnessCompareTest::set3(49, 1, 3, 1, 0.0);
  testing::StiffnessCompareTest::set3(49, 2, 3, 1, 0.0);
  grid_stiffness_compare_list(nullptr, fill);
  EXPECT_DOUBLE_EQ(sc.max_cross_beam_ratio, 0.0);
}

TEST_F(ListTest, ACrossLineWithoutCrossBeamGivesOneRow) {
  auto& sc = areas().stiffness_compare_area;
  sc.current_kind = 5;
  sc.cross_beam_list(1) = 2;  // C2: sway bracing and nothing
  const auto items = listing();
  EXPECT_EQ(items[0], sj(" C2 は横桁ではありません．"));
  for (std::size_t i = 1; i < items.size(); ++i) EXPECT_EQ(items[i], " ") << i;
}

TEST_F(ListTest, ComputingOnlyLeavesTheListAlone) {
  auto& sc = areas().stiffness_compare_area;
  // The handler's event fills with 1; here a dialog whose list is filled by nothing but a call
  // with fill 0 keeps its items, while the maxima move.
  start("dialog esc\n");
  EXPECT_EQ(list_after({0, 2}), (std::vector<std::string>{"a", "b"}));
  EXPECT_DOUBLE_EQ(sc.max_interval_ratio, 1.4);
}

}  // namespace
}  // namespace kavo::section
