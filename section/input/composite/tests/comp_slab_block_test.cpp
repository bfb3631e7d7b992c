// [SEC_SLAB_COMPOSITE] 335: slab edge lines, heights, widths and effective widths.
#include <fstream>

#include "comp_fixture.hpp"
#include "kavo/cp932.hpp"

namespace kavo::section::testing {
namespace {

using ::testing::ElementsAre;

// Three plate girders 2.5 m apart (y = 0, 2.5, 5.0) between the slab edge lines L1 (y = -1.0)
// and L2 (y = 6.0), cross lines every 10 m; flanges 300 mm wide, haunches 80 mm, slab 250 mm.
class SlabTest : public CompTest {
 protected:
  void bridge(int nc, std::vector<int> supports) {
    model(3, nc, 10.0, 1);
    m.girder_other_heights.resize(3, nc, 6);
    m.section_cross_line.resize(3, 1, 2);
    m.upper_flange_width.resize(3, 1, 2);
    m.girder_span_count.resize(3);
    m.girder_support_line.resize(3, static_cast<long>(supports.size()));
    auto& al = areas().alignment_area;
    for (AlignmentLines* lines : {&al.girders, &al.lines}) {
      lines->x.resize(3, nc);
      lines->y.resize(3, nc);
      lines->cross_line_point.resize(3, nc);
    }
    const double line_y[2] = {-1.0, 6.0};
    for (int g = 1; g <= 3; ++g) {
      m.section_cross_line(g, 1, 1) = 1;
      m.section_cross_line(g, 1, 2) = nc;
      m.upper_flange_width(g, 1, 1) = m.upper_flange_width(g, 1, 2) = 0.3;
      m.girder_span_count(g) = static_cast<int>(supports.size()) - 1;
      for (std::size_t j = 0; j < supports.size(); ++j) m.girder_support_line(g, static_cast<long>(j + 1)) = supports[j];
      for (int k = 1; k <= nc; ++k) {
        m.girder_other_heights(g, k, 4) = 0.25;
        m.girder_other_heights(g, k, 5) = 0.08;
        al.girders.x(g, k) = (k - 1) * 10.0;
        al.girders.y(g, k) = 2.5 * (g - 1);
        al.girders.cross_line_point(g, k) = k;
        if (g <= 2) {
          al.lines.x(g, k) = (k - 1) * 10.0;
          al.lines.y(g, k) = line_y[g - 1];
          al.lines.cross_line_point(g, k) = k;
        }
      }
    }
  }
  double t(int n, int g, int k, int w = 1) { return wa(n).real(g, k, w); }
  double t(int n, int g, int k, int w, int v) { return wa(n).real(g, k, w, v); }
  double eq(int g, int k, int v) { return wa(104).real(g, k, v); }
  static constexpr const char* lines_row = "[SEC_SLAB_COMPOSITE] 335\n自動計算 YES L1 L2 自動\n[END]\n";
};

TEST_F(SlabTest, ClearWidthsBetweenGirdersAndToTheSlabEdges) {
  bridge(5, {1, 5});
  load(lines_row);
  EXPECT_EQ(zoz_read_sec_slab_composite(errors, warnings), ReadOutcome::go_on);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(comp.slab_left_line_index, 1);
  EXPECT_EQ(comp.slab_right_line_index, 2);
  EXPECT_DOUBLE_EQ(t(92, 2, 3), 250.0);  // slab height from 312, m to mm
  EXPECT_DOUBLE_EQ(t(93, 2, 3), 80.0);
  EXPECT_DOUBLE_EQ(t(94, 2, 3), 150.0);  // half the flange width
  EXPECT_DOUBLE_EQ(t(96, 1, 1), 1000.0 - 80.0 - 150.0);  // to the edge line: not halved
  EXPECT_DOUBLE_EQ(t(97, 1, 1), (2500.0 - 80 - 150 - 80 - 150) / 2);
  EXPECT_DOUBLE_EQ(t(96, 2, 4), 1020.0);
  EXPECT_DOUBLE_EQ(t(97, 2, 4), 1020.0);
  EXPECT_DOUBLE_EQ(t(97, 3, 5), 1000.0 - 80.0 - 150.0);
  EXPECT_DOUBLE_EQ(t(99, 2, 2), 1020.0 + 1020.0 + 150 + 150 + 160);
  // One span of 40 m: l = 40 000 mm, b / l below 0.05: lambda = b.
  EXPECT_DOUBLE_EQ(eq(2, 3, 1), 40000.0);
  EXPECT_DOUBLE_EQ(t(100, 2, 3, 1, 1), 1020.0);
  EXPECT_DOUBLE_EQ(t(102, 2, 3, 1, 1), 2500.0);
}

// Without an alignment file the plan points come from the grid block 504: the girders' and the
// grid lines' coordinates per cross line. An outer girder then measures its cantilever to the
// slab edge line like a girder that has an alignment; a 0 there made the outer width b
// negative and dropped the cantilever from the composite section.
TEST_F(SlabTest, EdgeLineDistancesFromTheGridCoordinatesWithoutAnAlignment) {
  bridge(5, {1, 5});
  auto& al = areas().alignment_area;
  for (AlignmentLines* lines : {&al.girders, &al.lines}) lines->cross_line_point.fill(0);
  m.girder_point_xyz.resize(3, 5, 3);
  m.line_coordinate.resize(2, 5, 3);
  const double line_y[2] = {-1.0, 6.0};
  for (int k = 1; k <= 5; ++k) {
    for (int g = 1; g <= 3; ++g) {
      m.girder_point_xyz(g, k, 1) = (k - 1) * 10.0;
      m.girder_point_xyz(g, k, 2) = 2.5 * (g - 1);
    }
    for (int l = 1; l <= 2; ++l) {
      m.line_coordinate(l, k, 1) = (k - 1) * 10.0;
      m.line_coordinate(l, k, 2) = line_y[l - 1];
    }
  }
  load(lines_row);
  ASSERT_EQ(zoz_read_sec_slab_composite(errors, warnings), ReadOutcome::go_on);
  for (int k : {1, 3, 5}) {
    EXPECT_DOUBLE_EQ(t(96, 1, k), 1000.0 - 80.0 - 150.0) << k;  // G1 to L1
    EXPECT_DOUBLE_EQ(t(97, 1, k), 1020.0) << k;
    EXPECT_DOUBLE_EQ(t(97, 3, k), 1000.0 - 80.0 - 150.0) << k;  // G3 to L2
    EXPECT_DOUBLE_EQ(t(99, 1, k), 770.0 + 1020.0 + 460.0) << k;
  }
}

TEST_F(SlabTest, EquivalentSpansSupportRegionsAndLambda) {
  // Spans of 40 m (C1-C5) and 50 m (C5-C10).
  bridge(10, {1, 5, 10});
  load(lines_row);
  ASSERT_EQ(zoz_read_sec_slab_composite(errors, warnings), ReadOutcome::go_on);
  EXPECT_DOUBLE_EQ(eq(2, 2, 1), 32000.0);  // 0.8 L of the end span
  EXPECT_DOUBLE_EQ(eq(2, 9, 1), 40000.0);
  // The support C5 takes 0.2 (40 + 50) as its second value; its first is that too.
  EXPECT_DOUBLE_EQ(eq(2, 5, 1), 18000.0);
  EXPECT_DOUBLE_EQ(eq(2, 5, 2), 18000.0);
  EXPECT_DOUBLE_EQ(wa(103).real(2, 5), 2000.0);  // 0.8 L boundary, from the cross line before
  // 10 m into span 2 (C6) lies the boundary: C6 keeps its span value as the second value.
  EXPECT_DOUBLE_EQ(eq(2, 6, 1), 0.0);
  EXPECT_DOUBLE_EQ(eq(2, 6, 2), 40000.0);
  // lambda at the support with r = 1020 / 18000: b (1.06 - 3.2 r + 4.5 r^2).
  const double r = 1020.0 / 18000.0;
  const double at_support = 1020.0 * (1.06 - 3.2 * r + 4.5 * r * r);
  EXPECT_NEAR(t(100, 2, 5, 1, 2), at_support, 1e-9);
  // C6 lies in the support region: interpolated between the boundary (42 m, C5's second
  // values) and C7 (60 m, lambda = b).
  EXPECT_NEAR(t(100, 2, 6, 1, 1), at_support + (50.0 - 42.0) / (60.0 - 42.0) * (1020.0 - at_support), 1e-9);
}

TEST_F(SlabTest, MissingEdgeLinesAskAndNonCompositeRunsGoOnWithTheOutermostLines) {
  bridge(5, {1, 5});
  load("[SEC_CONTROL]\n[END]\n");
  EXPECT_EQ(zoz_read_sec_slab_composite(errors, warnings), ReadOutcome::go_on);
  EXPECT_EQ(comp.slab_auto_flag, 1);
  EXPECT_EQ(comp.slab_left_line_index, 1);
  EXPECT_EQ(comp.slab_right_line_index, 2);
  bool asked = false;
  for (const std::string& l : transcript())
    if (l.find("message-box") != std::string::npos && l.find("(自動)は認識されない") != std::string::npos &&
        l.find("-> 7") != std::string::npos)
      asked = true;
  EXPECT_TRUE(asked);
}

TEST_F(SlabTest, EdgeLineFromTheSlabLoadOfTheAnalysisFile) {
  bridge(5, {1, 5});
  std::ofstream(dir_ / "BRIDGE.ABD", std::ios::binary)
      << sj("[GRID_LOAD] 122\nP1 舗装 L1 L2\nP2 床版 L9 L1\n[END]\n");
  load("[SEC_SLAB_COMPOSITE]\n自動計算 YES 自動 L2 自動\n[END]\n");
  EXPECT_EQ(zoz_read_sec_slab_composite(errors, warnings), ReadOutcome::go_on);
  EXPECT_EQ(utf(std::string(trim_right(comp.slab_left_line_name.view()))), "L9");
  EXPECT_EQ(comp.slab_left_line_index, 0 + 1);  // L9 is not in the grid: outermost line after "No"
}

TEST_F(SlabTest, CompositeRunEndsWhenTheUserSaysYes) {
  bridge(5, {1, 5});
  areas().companion_program_area.grid_girder_type = 3;
  load("[SEC_SLAB_COMPOSITE]\n自動計算 YES L1 LX 自動\n[END]\n", "answer yes\n");
  EXPECT_EQ(zoz_read_sec_slab_composite(errors, warnings), ReadOutcome::stop_input_errors);
  bool named = false;
  for (const std::string& l : transcript())
    if (l.find("335 床版ライン名(L1,LX)は認識されない") != std::string::npos) named = true;
  EXPECT_TRUE(named);
}

TEST_F(SlabTest, RefusedAutomaticRowAndMissingHeightsStopTheRun) {
  bridge(3, {1, 3});
  for (int k = 1; k <= 3; ++k) m.girder_other_heights(2, k, 5) = 0.0;
  m.girder_other_heights(3, 2, 4) = 0.0;
  comp.after_composite_count = 1;
  load("[SEC_SLAB_COMPOSITE]\n自動計算 YES L1 L2\n自動計算 YES L1 L2 自動\n[END]\n");
  EXPECT_EQ(zoz_read_sec_slab_composite(errors, warnings), ReadOutcome::stop_input_errors);
  EXPECT_EQ(errors, 1 + 4);
  const std::vector<std::string> l = listing();
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[0], " Unknown input in [SEC_SLAB_COMPOSITE]  335. 単位mm");
  EXPECT_EQ(l[1], "    自動計算 YES L1 L2");
  EXPECT_EQ(l[2], "    ");
  EXPECT_EQ(l[3], "    ERROR IN: 312.[SEC_Z_HEIGHT]\tその他高さ あるいは 335.[SEC_SLAB_COMPOSITE]床版高・ハンチ高．以下の位置を入力して下さい．");
  EXPECT_EQ(l[4], "             主桁 =         G2  横桁     =        C1");
  EXPECT_EQ(l.back(), " 終了しないと継続できません！");
}

TEST_F(SlabTest, GirderRowsOfTheNoModeSetTheirRange) {
  bridge(5, {1, 5});
  load("[SEC_SLAB_COMPOSITE]\n"
       "自動計算 NO L1 L2 自動\n"
       "G2 I桁 C2 C3 220 60 140 140 900 900 0 直線変化 0 0.1 0.1 0.05 1800\n"
       "G3 I桁 C4 C4 230 70 140 140 800 800 0 abc\n"
       "G9 I桁 C2 C3 220 60 140 140 900 900 0 0\n"
       "[END]\n");
  EXPECT_EQ(zoz_read_sec_slab_composite(errors, warnings), ReadOutcome::go_on);
  EXPECT_EQ(comp.slab_auto_flag, 0);
  EXPECT_EQ(errors, 1);  // the unknown girder; the row with "abc" is passed over
  EXPECT_DOUBLE_EQ(t(92, 2, 2), 220.0);
  EXPECT_DOUBLE_EQ(t(96, 2, 3), 900.0);
  EXPECT_DOUBLE_EQ(t(99, 2, 3), 0.05);  // 0.1 or less: kept as given
  EXPECT_DOUBLE_EQ(t(100, 2, 3, 1, 1), 0.1);
  // Above 0.1 means "computed": the given lambdas enter as they stand.
  EXPECT_DOUBLE_EQ(t(102, 2, 3, 1, 1), 0.1 + 140 + 140 + 2 * 60 + 0.1);
  EXPECT_DOUBLE_EQ(t(92, 3, 4), 250.0);  // from 312
  EXPECT_DOUBLE_EQ(t(92, 2, 4), 250.0);
}

TEST(SlabGirdersTest, CrossLineOutsideEveryGirder) {
  AreasGuard guard;
  auto& gr = areas().girder_grid_area;
  auto& m = areas().main_girder_model_area;
  gr.main_girder_count = 2;
  m.first_cross_line.resize(2);
  m.panel_count.resize(2);
  m.first_cross_line(1) = 1;
  m.panel_count(1) = 4;
  m.first_cross_line(2) = 3;
  m.panel_count(2) = 4;
  std::int32_t first = -1, last = -1;
  EXPECT_EQ(slab_girders_at_cross_line(4, first, last), 2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(slab_girders_at_cross_line(9, first, last), 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 0);
}

}  // namespace
}  // namespace kavo::section::testing
