// Steel weights per span: the approximate weight of the designed plates split at the span
// boundaries, the assumed weight from [GRID_LOAD] or RE-VIZA's GIRDER rows, the bridge means,
// and spans or sections of no length.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_inputs.hpp"
#include "kavo/units.hpp"

namespace kavo::section {
namespace {

namespace fs = std::filesystem;

struct Lines : UnitSink {
  void write_line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

platform::HeadlessOptions headless() {
  platform::HeadlessOptions o;
  o.program_name = "span_weight_tests";
  return o;
}

// Uniform plates: 580 x 22 upper, 920 x 19 lower flange, 2300 x 12 web (m2 per m of girder).
constexpr double uw = 0.58, ut = 0.022, lw = 0.92, lt = 0.019, h = 2.3, tw = 0.012;
constexpr double plate_area = uw * ut + lw * lt + h * tw;

// Two plate girders G1, G2 on cross lines C1..C5 at stations 0, 10, 20, 30, 40 m, two spans
// C1-C3 and C3-C5. Each girder gets the sections given by their end stations.
struct Bridge {
  AreasGuard guard;
  testing::TestFolder dir{"span_weights"};
  platform::HeadlessRuntime runtime{headless()};
  platform::RuntimeScope scope{runtime};
  std::shared_ptr<Lines> check = std::make_shared<Lines>();
  MainGirderModelArea& m = areas().main_girder_model_area;

  Bridge() {
    auto& a = areas();
    auto& grid = a.girder_grid_area;
    grid.main_girder_count = 2;
    grid.cross_line_count = 5;
    grid.main_girder_names.resize(2);
    grid.cross_line_names.resize(5);
    for (int g = 1; g <= 2; ++g) grid.main_girder_names(g) = "G" + std::to_string(g);
    for (int k = 1; k <= 5; ++k) grid.cross_line_names(k) = "C" + std::to_string(k);
    a.run_file_names_area.input_base_path = (dir / "BRIDGE").string();
    a.run_file_names_area.input_folder = dir.path().string() + "/";
    m.girder_point_station.resize(2, 5);
    m.girder_station.resize(2, 5);
    m.girder_span_count.resize(2);
    m.girder_support_line.resize(2, 4);
    m.girder_section_code.resize(2);
    m.section_count.resize(2);
    m.section_cross_line.resize(2, 4, 2);
    m.section_station.resize(2, 4, 2, 2);
    m.upper_flange_width.resize(2, 4, 4);
    m.upper_flange_thickness.resize(2, 4, 4);
    m.lower_flange_width.resize(2, 4, 4);
    m.lower_flange_thickness.resize(2, 4, 4);
    m.section_web_height.resize(2, 4, 2, 4);
    m.web_plate_thickness.resize(2, 4, 2, 4);
    for (int g = 1; g <= 2; ++g) {
      for (int k = 1; k <= 5; ++k) m.girder_point_station(g, k) = m.girder_station(g, k) = 10.0 * (k - 1);
      spans(g, {1, 3, 5});
    }
    runtime.units().bind_sink(a.work_file_unit_area.check_listing_unit, check);
  }
  void spans(int g, std::initializer_list<int> points) {
    m.girder_span_count(g) = static_cast<int>(points.size()) - 1;
    int j = 1;
    for (int p : points) m.girder_support_line(g, j++) = p;
  }
  // Section s of girder g from station a to b with the uniform plates times `scale` (widths).
  void section(int g, int s, double a, double b, double scale = 1.0) {
    m.section_count(g) = std::max(m.section_count(g), s);
    m.section_station(g, s, 1, 1) = m.section_station(g, s, 2, 1) = a;
    m.section_station(g, s, 1, 2) = m.section_station(g, s, 2, 2) = b;
    m.section_cross_line(g, s, 1) = static_cast<int>(a / 10.0) + 1;
    m.section_cross_line(g, s, 2) = std::min(static_cast<int>(b / 10.0) + 1, 4);
    for (int end = 1; end <= 2; ++end) {
      m.upper_flange_width(g, s, end) = uw * scale;
      m.upper_flange_thickness(g, s, end) = ut;
      m.lower_flange_width(g, s, end) = lw * scale;
      m.lower_flange_thickness(g, s, end) = lt;
      for (int web = 1; web <= 2; ++web) {
        m.section_web_height(g, s, web, end) = h * scale;
        m.web_plate_thickness(g, s, web, end) = tw;
      }
    }
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
};

TEST(SpanSteelWeights, UniformPlatesGiveTheirAreaTimesTheFactor) {
  Bridge b;
  for (int g = 1; g <= 2; ++g) {
    b.section(g, 1, 0, 15);
    b.section(g, 2, 15, 25);
    b.section(g, 3, 25, 40);
  }
  grid_span_steel_weights();
  // (0.01276 + 0.01748 + 0.0276) m3/m x 77 kN/m3 x 1.5 = 6.68 kN/m in each span.
  for (int g = 1; g <= 2; ++g)
    for (int j = 1; j <= 2; ++j) {
      EXPECT_NEAR(b.m.span_approx_steel_weight(g, j), 6.6805, 1e-4) << g << "," << j;
      EXPECT_DOUBLE_EQ(b.m.span_length(g, j), 20.0);
    }
  EXPECT_NEAR(b.m.bridge_mean_approx_steel_weight, 6.6805, 1e-4);
}

TEST(SpanSteelWeights, ASingleSpanGirderCarriesAllItsPlates) {
  Bridge b;
  b.spans(1, {1, 5});
  b.section(1, 1, 0, 15);
  b.section(1, 2, 15, 40);
  grid_span_steel_weights();
  EXPECT_DOUBLE_EQ(b.m.span_length(1, 1), 40.0);
  EXPECT_NEAR(b.m.span_approx_steel_weight(1, 1), 6.6805, 1e-4);
}

TEST(SpanSteelWeights, SectionsAreSplitAtTheSpanBoundary) {
  Bridge b;
  b.section(1, 1, 0, 15, 1.0);
  b.section(1, 2, 15, 25, 2.0);  // crosses the boundary at 20 m: 5 m on either side
  b.section(1, 3, 25, 40, 0.5);
  b.section(2, 1, 0, 40, 1.0);   // one section over both spans: all of it to span 1
  grid_span_steel_weights();
  const double a1 = plate_area, a2 = 2 * (uw * ut + lw * lt + h * tw), a3 = 0.5 * plate_area;
  EXPECT_NEAR(b.m.span_approx_steel_weight(1, 1), (15 * a1 + 5 * a2) / 20 * 115.5, 1e-9);
  EXPECT_NEAR(b.m.span_approx_steel_weight(1, 2), (5 * a2 + 15 * a3) / 20 * 115.5, 1e-9);
  // The last section's whole carried volume goes to the span reached so far.
  EXPECT_NEAR(b.m.span_approx_steel_weight(2, 1), 40 * a1 / 20 * 115.5, 1e-9);
  EXPECT_EQ(b.m.span_approx_steel_weight(2, 2), 0.0);
  const double mean = (b.m.span_approx_steel_weight(1, 1) + b.m.span_approx_steel_weight(1, 2) +
                       b.m.span_approx_steel_weight(2, 1)) * 20 / 80;
  EXPECT_NEAR(b.m.bridge_mean_approx_steel_weight, mean, 1e-9);
}

TEST(SpanSteelWeights, BoxGirderCountsItsSecondWebAndTheSectionEndsOnItsLine) {
  // Girder 1 a straight box along x, webs 1 m either side; its sections end where the
  // transverse line through both web stations cuts the girder line.
  Bridge b;
  b.m.girder_section_code(1) = 2;
  b.m.first_cross_line.resize(2);
  b.m.panel_count.resize(2);
  b.m.first_cross_line(1) = 1, b.m.panel_count(1) = 4;
  b.m.web_point_station.resize(2, 5, 4);
  b.m.girder_point_xyz.resize(2, 5, 3);
  auto& web = areas().alignment_distance_tables.web_point;
  web.resize(2, 5, 4, 3);
  for (int k = 1; k <= 5; ++k) {
    b.m.girder_point_xyz(1, k, 1) = 10.0 * (k - 1);
    for (int w = 1; w <= 2; ++w) {
      b.m.web_point_station(1, k, w) = 10.0 * (k - 1);
      web(1, k, w, 1) = 10.0 * (k - 1);
      web(1, k, w, 2) = w == 1 ? 1.0 : -1.0;
    }
  }
  b.section(1, 1, 0, 15);
  b.section(1, 2, 15, 25);
  b.section(1, 3, 25, 40);
  for (int s = 1; s <= 3; ++s)
    for (int end = 1; end <= 2; ++end) b.m.web_plate_thickness(1, s, 2, end) = 0.010;
  grid_span_steel_weights();
  const double box_area = uw * ut + lw * lt + h * tw + h * 0.010;
  EXPECT_NEAR(b.m.span_approx_steel_weight(1, 1), box_area * 115.5, 1e-9);
  EXPECT_NEAR(b.m.span_approx_steel_weight(1, 2), box_area * 115.5, 1e-9);
}

TEST(SpanSteelWeights, PlatesChangingAlongASectionAreAveragedAtItsEnds) {
  Bridge b;
  b.section(1, 1, 0, 20);
  b.section(1, 2, 20, 40);
  b.m.upper_flange_width(1, 1, 2) = 0.78;        // 580 -> 780 wide
  b.m.upper_flange_thickness(1, 1, 2) = 0.032;   // 22 -> 32 thick
  grid_span_steel_weights();
  const double upper = (0.58 + 0.78) * (0.022 + 0.032) / 4;
  EXPECT_NEAR(b.m.span_approx_steel_weight(1, 1), (upper + lw * lt + h * tw) * 115.5, 1e-9);
  EXPECT_NEAR(b.m.span_approx_steel_weight(1, 2), plate_area * 115.5, 1e-9);
}

TEST(SpanSteelWeights, SectionReachingPastTwoBoundariesCarriesItsRemainderOneSpan) {
  Bridge b;
  b.spans(1, {1, 2, 3, 5});  // spans of 10, 10 and 20 m
  b.section(1, 1, 0, 25);
  b.section(1, 2, 25, 40);
  grid_span_steel_weights();
  EXPECT_NEAR(b.m.span_approx_steel_weight(1, 1), 10 * plate_area / 10 * 115.5, 1e-9);
  EXPECT_NEAR(b.m.span_approx_steel_weight(1, 2), 30 * plate_area / 10 * 115.5, 1e-9);
  EXPECT_EQ(b.m.span_approx_steel_weight(1, 3), 0.0);
}

TEST(SpanSteelWeights, NoLengthGivesNoWeightAndNoNaN) {
  {  // a span of no length between two real ones
    Bridge b;
    b.spans(1, {1, 3, 3, 5});
    b.section(1, 1, 0, 20);
    b.section(1, 2, 20, 20);  // a section of no length at the boundary
    b.section(1, 3, 20, 40);
    grid_span_steel_weights();
    EXPECT_NEAR(b.m.span_approx_steel_weight(1, 1), plate_area * 115.5, 1e-9);
    EXPECT_EQ(b.m.span_approx_steel_weight(1, 2), 0.0);
    EXPECT_EQ(b.m.span_assumed_steel_weight(1, 2), 0.0);
    EXPECT_NEAR(b.m.span_approx_steel_weight(1, 3), plate_area * 115.5, 1e-9);
  }
  {  // a bridge whose points all stand at one station
    Bridge b;
    for (int g = 1; g <= 2; ++g)
      for (int k = 1; k <= 5; ++k) b.m.girder_point_station(g, k) = 0.0;
    b.section(1, 1, 0, 0);
    b.write("BRIDGE.ABD", "[GRID_LOAD]\nGIRDER  D  G1  G2  C1  C5  3.0  3.0\n[END]\n");
    grid_span_steel_weights();
    for (double v : {b.m.span_approx_steel_weight(1, 1), b.m.span_assumed_steel_weight(1, 1),
                     b.m.bridge_mean_approx_steel_weight, b.m.bridge_mean_assumed_steel_weight}) {
      EXPECT_TRUE(std::isfinite(v));
      EXPECT_EQ(v, 0.0);
    }
  }
  {  // a girder with sections but no span
    Bridge b;
    b.m.girder_span_count(1) = 0;
    b.section(1, 1, 0, 40);
    grid_span_steel_weights();
    EXPECT_TRUE(std::isfinite(b.m.bridge_mean_approx_steel_weight));
  }
}

TEST(SpanSteelWeights, AssumedWeightsFromTheGridLoadBlock) {
  Bridge b;
  b.write("BRIDGE.ABD",
          "[GRID_COMMON]\n[END]\n"
          "GIRDER  D  G1  G2  C1  C5  99.0  99.0\n"  // outside the block
          "  [GRID_LOAD]\n"
          "  GIRDER  DEAD  G1  G2  C1  C3  10.0  12.0\n"
          "girder,DEAD,G2,G1,C5,C3,20.0,20.0\n"  // descending ranges, commas, lower case
          "NODE  1  2  3\n"
          "[END]\n"
          "GIRDER  D  G1  G2  C1  C5  99.0  99.0\n");
  grid_span_steel_weights();
  for (int g = 1; g <= 2; ++g) {
    EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(g, 1), 11.0) << g;  // panels C1, C2
    EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(g, 2), 20.0) << g;  // C3 overwritten, C4
  }
  EXPECT_DOUBLE_EQ(b.m.bridge_mean_assumed_steel_weight, 15.5);
  EXPECT_TRUE(b.check->lines.empty());
}

TEST(SpanSteelWeights, UnknownNamesAndUnreadableRows) {
  Bridge b;
  b.write("BRIDGE.ABD",
          "[GRID_LOAD]\n"
          "GIRDER  DEAD  G1  G1  C1  C5  4.0  4.0\n"
          "GIRDER  DEAD  G9  G2  C1  C5  8.0  8.0\n"  // G9 unknown: skipped, reported
          "GIRDER  DEAD  G2  G2  C1  C5  6.0  6.0\n"
          "GIRDER  DEAD  G2  G2  C1  C5  7.0\n"  // too few values: the block ends
          "GIRDER  DEAD  G1  G2  C1  C5  9.0  9.0\n"
          "[END]\n");
  grid_span_steel_weights();
  EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(1, 1), 4.0);
  EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(2, 2), 6.0);
  ASSERT_EQ(b.check->lines.size(), 1u);
  EXPECT_EQ(b.check->lines[0], "[GRID_LOAD] ABD FILE 主桁名入力エラー:  　G9 は存在しない！"_sj);
}

TEST(SpanSteelWeights, CompositeRunFallsBackToTheBeforeCompositeInput) {
  for (int type : {3, 1}) {
    Bridge b;
    auto& cp = areas().companion_program_area;
    cp.grid_girder_type = type;
    cp.before_composite_name = "BRIDGE_BEFORE";
    b.write("BRIDGE.ABD", "[GRID_LOAD]\nNODAL  D  1  2\n[END]\n");
    b.write("BRIDGE_BEFORE.ABD", "[GRID_LOAD]\nGIRDER  D  G1  G2  C1  C5  5.0  5.0\n[END]\n");
    grid_span_steel_weights();
    EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(1, 1), type == 3 ? 5.0 : 0.0) << type;
  }
  {  // the main input's own rows win
    Bridge b;
    areas().companion_program_area.grid_girder_type = 3;
    areas().companion_program_area.before_composite_name = "BRIDGE_BEFORE";
    b.write("BRIDGE.ABD", "[GRID_LOAD]\nGIRDER  D  G1  G2  C1  C5  2.0  2.0\n[END]\n");
    b.write("BRIDGE_BEFORE.ABD", "[GRID_LOAD]\nGIRDER  D  G1  G2  C1  C5  5.0  5.0\n[END]\n");
    grid_span_steel_weights();
    EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(1, 1), 2.0);
  }
}

TEST(SpanSteelWeights, NoInputFileLeavesAssumedWeightsZero) {
  Bridge b;
  b.section(1, 1, 0, 40);
  grid_span_steel_weights();
  EXPECT_EQ(b.m.span_assumed_steel_weight(1, 1), 0.0);
  EXPECT_EQ(b.m.bridge_mean_assumed_steel_weight, 0.0);
  EXPECT_GT(b.m.bridge_mean_approx_steel_weight, 0.0);
}

TEST(SpanSteelWeights, ReVizaGirderRows) {
  Bridge b;
  areas().run_control_area.analysis_mode = 1;
  b.write("BRIDGE.ABD", "[GRID_LOAD]\nGIRDER  D  G1  G2  C1  C5  99.0  99.0\n[END]\n");
  b.write("BRIDGE.UCG",
          "GIRDER        1    2  5.000000    1    0    0    0\n"
          "  GIRDER        3    4  6.000000    1\n"
          "GIRDER        4    3  8.000000    2\n"    // c1 > c2: skipped
          "GIRDER        1    4  8.000000    0\n"    // girder 0: skipped
          "girder        1    4  8.000000    2\n"    // lower case: not a row
          "GIRDER        1    4  2.500000    2\n"
          "GIRDER        1    x  9.000000    1\n"    // unreadable: reading ends
          "GIRDER        1    4  9.000000    2\n");
  grid_span_steel_weights();
  EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(1, 1), 5.0);
  EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(1, 2), 6.0);
  EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(2, 1), 2.5);
  EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(2, 2), 2.5);
}

// A cross-line or girder number with a fraction is not a GIRDER row: reading ends there, and
// the rows after it are not taken, whichever of the three numbers carries the fraction.
TEST(SpanSteelWeights, ReVizaGirderRowWithAFractionEndsTheReading) {
  const char* bad_rows[] = {"GIRDER      1.5    4  9.000000    2\n", "GIRDER        1  4.5  9.000000    2\n",
                            "GIRDER        1    4  9.000000  2.5\n",
                            // Beyond the 32-bit range: refused, not converted.
                            "GIRDER     1E30    4  9.000000    2\n", "GIRDER        1    4  9.000000-1E30\n"};
  for (const char* bad : bad_rows) {
    Bridge b;
    areas().run_control_area.analysis_mode = 1;
    b.write("BRIDGE.UCG", std::string("GIRDER        1    4  2.500000    1\n") + bad +
                              "GIRDER        1    4  7.000000    2\n");
    grid_span_steel_weights();
    EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(1, 1), 2.5) << bad;
    EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(2, 1), 0.0) << bad;
    EXPECT_DOUBLE_EQ(b.m.span_assumed_steel_weight(2, 2), 0.0) << bad;
  }
}

}  // namespace
}  // namespace kavo::section
