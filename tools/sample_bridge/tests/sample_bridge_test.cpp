// The sample data files are what the generator writes, and what it writes is sound
// engineering: loads add up, the analysis is in equilibrium, the envelope brackets the dead
// load and the plates satisfy the allowable stresses they were sized for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "bridge_test_support.hpp"
#include "sample_bridge.hpp"

namespace sb = kavo::sample_bridge;
using kavo::operator""_sj;
using namespace kavo::sample_bridge::testing_support;

namespace {

const sb::BridgeDesign& three_span() {
  static const sb::BridgeDesign d = sb::design_bridge(sb::three_span_layout());
  return d;
}

}  // namespace

TEST(SampleBridge, CommittedFilesAreWhatTheGeneratorWrites) {
  // A stale sample would send every later test and the README run off old numbers.
  const sb::BridgeLayout three = sb::three_span_layout();
  EXPECT_EQ(read_file(kExamples + "/three_span/THREE_SPAN.ZOZ"), sb::section_data_file(three, three_span()));
  const sb::BridgeLayout two = sb::two_girder_fixture_layout();
  EXPECT_EQ(read_file(kExamples + "/fixtures/TWO_GIRDER.ZOZ"), sb::section_data_file(two, sb::design_bridge(two)));
}

TEST(SampleBridge, LeverRuleSharesAddUpToTheLoad) {
  // Every unit load is carried by the girders in full, wherever it stands on the deck.
  for (const sb::BridgeLayout& layout : {sb::three_span_layout(), sb::two_girder_fixture_layout()})
    for (double t : {0.0, 0.25, 1.1, 2.0, 3.7, 5.0, 7.77, 9.75, 10.0}) {
      double sum = 0;
      for (int g = 0; g < layout.girder_count; ++g) sum += sb::lever_share(layout, g, t);
      EXPECT_NEAR(sum, 1.0, 1e-12) << t;
    }
  // Hand values of the three-span deck: outer girder 2.633 m of slab, inner 2.367 m; the
  // B live load covers 1.969 m (outer) and 2.600 m (inner) at full intensity.
  const sb::BridgeLayout layout = sb::three_span_layout();
  const sb::GirderLoads g1 = sb::girder_loads(layout, 0), g2 = sb::girder_loads(layout, 1);
  EXPECT_NEAR(g1.slab, 2.6327 * 0.24 * 24.5, 0.01);
  EXPECT_NEAR(g2.slab, 2.3673 * 0.24 * 24.5, 0.01);
  EXPECT_NEAR(g1.live_width_m, 1.9692, 0.002);
  EXPECT_NEAR(g2.live_width_m, 2.6000, 0.002);
  EXPECT_NEAR(g1.p1, 19.69, 0.02);
  EXPECT_NEAR(g2.p2, 9.10, 0.01);
  double slab = 0, pavement = 0, barriers = 0;
  for (int g = 0; g < layout.girder_count; ++g) {
    sb::GirderLoads l = sb::girder_loads(layout, g);
    slab += l.slab;
    pavement += l.pavement;
    barriers += l.barriers;
  }
  EXPECT_NEAR(slab, 10.0 * 0.24 * 24.5, 0.01);
  EXPECT_NEAR(pavement, 9.0 * 0.075 * 22.5, 0.01);
  EXPECT_NEAR(barriers, 2 * 4.9, 1e-9);
}

TEST(SampleBridge, DeadLoadIsInEquilibriumAndShearsMatchTheMoments) {
  const sb::BridgeLayout layout = sb::three_span_layout();
  const sb::BridgeDesign& d = three_span();
  ASSERT_EQ(d.stations_m.size(), 24u);
  ASSERT_EQ(d.support_lines, (std::vector<int>{0, 7, 16, 23}));
  for (const sb::GirderDesign& gd : d.girders) {
    double load = 0;
    for (std::size_t e = 0; e < gd.forces.size(); ++e)
      load += (gd.loads.slab + gd.loads.haunch + gd.steel_kn_m[e] + gd.loads.pavement + gd.loads.barriers) * 5.0;
    double reactions = std::accumulate(gd.reactions_dead_kn.begin(), gd.reactions_dead_kn.end(), 0.0);
    EXPECT_NEAR(reactions, load, 1e-6 * load);
    for (std::size_t e = 0; e < gd.forces.size(); ++e) {
      const sb::ElementForces& f = gd.forces[e];
      for (int c : {2, 3}) {
        // Uniform load q over the panel: V falls by q L, and M(end) - M(start) = L (V0 + V1) / 2.
        EXPECT_NEAR(f.moment[1][c] - f.moment[0][c], 2.5 * (f.shear[0][c] + f.shear[1][c]), 0.01);
      }
      // Maximum above the dead load above the minimum, at both ends, for both quantities.
      for (int end = 0; end < 2; ++end) {
        const double dm = f.moment[end][2] + f.moment[end][3], ds = f.shear[end][2] + f.shear[end][3];
        EXPECT_GE(f.moment[end][0], dm - 1e-3);
        EXPECT_LE(f.moment[end][1], dm + 1e-3);
        EXPECT_GE(f.shear[end][0], ds - 1e-3);
        EXPECT_LE(f.shear[end][1], ds + 1e-3);
      }
    }
    // Continuity: the two element ends that meet at a cross line carry one moment.
    for (std::size_t e = 0; e + 1 < gd.forces.size(); ++e)
      for (int c = 0; c < 4; ++c) EXPECT_NEAR(gd.forces[e].moment[1][c], gd.forces[e + 1].moment[0][c], 0.01);
    // Hogging over the piers, sagging in the spans, nothing at the abutments.
    EXPECT_NEAR(gd.forces.front().moment[0][2], 0.0, 1e-3);
    EXPECT_LT(gd.forces[6].moment[1][1], -3000.0);
    EXPECT_GT(gd.forces[11].moment[0][0], 2500.0);
  }
  // The structure and its loads are symmetric: G1 mirrors G4 along and across the bridge.
  const auto& g1 = d.girders[0].forces;
  const auto& g4 = d.girders[3].forces;
  for (std::size_t e = 0; e < g1.size(); ++e) {
    EXPECT_NEAR(g1[e].moment[0][0], g4[e].moment[0][0], 0.01);
    EXPECT_NEAR(g1[e].moment[0][0], g1[g1.size() - 1 - e].moment[1][0], 0.05);
  }
}

TEST(SampleBridge, InfluenceEnvelopeOfASimpleSpanMatchesHandValues) {
  // A 20 m simple span: the live-load maximum at midspan is p1 D (L/4 - D/8)(1 + i) for the
  // 10 m strip plus p2 L^2/8 (1 + i), i = 20/(50 + L); the minimum adds nothing.
  const sb::BridgeLayout layout = sb::two_girder_fixture_layout();
  const sb::BridgeDesign d = sb::design_bridge(layout);
  const sb::GirderDesign& g = d.girders[0];
  const sb::ElementForces& mid = g.forces[1];  // ends at 10 m
  const double i = 20.0 / 70.0, L = 20.0, D = 10.0;
  const double live = (g.loads.p1 * D * (L / 4 - D / 8) + g.loads.p2 * L * L / 8) * (1 + i);
  const double dead = mid.moment[1][2] + mid.moment[1][3];
  EXPECT_NEAR(mid.moment[1][0] - dead, live, 0.5);
  EXPECT_NEAR(mid.moment[1][1], dead, 1e-3);
  // Support shear: p1 over the first 10 m with the shear factor 1.2, p2 over the span.
  const double v_live = (1.2 * g.loads.p1 * D * (1 - D / (2 * L)) + g.loads.p2 * L / 2) * (1 + i);
  const double v_dead = g.forces[0].shear[0][2] + g.forces[0].shear[0][3];
  EXPECT_NEAR(g.forces[0].shear[0][0] - v_dead, v_live, 0.5);
}

TEST(SampleBridge, PlatesFollowTheProportionRules) {
  const sb::BridgeLayout layout = sb::three_span_layout();
  for (const sb::GirderDesign& gd : three_span().girders) {
    ASSERT_EQ(gd.sections.size(), 11u);
    for (const sb::SectionPlates& p : gd.sections) {
      // Web 2300 mm with one row of horizontal stiffeners: h/256 (SM400), h/209 (SM490Y).
      EXPECT_GE(p.web_thickness, p.web_grade == "SM400" ? 9 : 12);
      EXPECT_LE((p.upper_width - p.web_thickness) / 2.0, 16.0 * p.upper_thickness);
      EXPECT_LE((p.lower_width - p.web_thickness) / 2.0, 16.0 * p.lower_thickness);
      EXPECT_LE(p.upper_thickness, 40);
      EXPECT_LE(p.lower_thickness, 40);
      EXPECT_GE(p.upper_width, 400);
      EXPECT_LE(p.lower_width, 600);
      EXPECT_TRUE(p.upper_grade == "SM400" || p.upper_grade == "SM490Y");
    }
    // One flange width along each girder, and the pier sections heavier than the end ones.
    for (const sb::SectionPlates& p : gd.sections) EXPECT_EQ(p.lower_width, gd.sections.front().lower_width);
    EXPECT_GT(gd.sections[3].lower_thickness, gd.sections[0].lower_thickness);
  }
  (void)layout;
}

TEST(SampleBridge, TensionFlangesStayWithinTheBasicAllowableStress) {
  // An independent look at the written forces and plates: the bending stress of the tension
  // flange (lower under sagging, upper under hogging) at every cross line stays within
  // 140 N/mm2 (SM400) or 210 N/mm2 (SM490Y), plates up to 40 mm.
  const sb::BridgeLayout layout = sb::three_span_layout();
  const sb::BridgeDesign& d = three_span();
  const double h = layout.web_depth_mm;
  for (const sb::GirderDesign& gd : d.girders)
    for (std::size_t n = 0; n < d.stations_m.size(); ++n) {
      const double x = d.stations_m[n];
      for (double side : {-1e-6, 1e-6}) {  // the sections on either side of a splice-free node
        std::size_t s = 0;
        for (double xs : d.splice_stations_m)
          if (xs < x + side) ++s;
        const sb::SectionPlates& p = gd.sections[s];
        const double au = double(p.upper_width) * p.upper_thickness, al = double(p.lower_width) * p.lower_thickness;
        const double aw = h * p.web_thickness;
        const double zu = p.lower_thickness + h + p.upper_thickness / 2.0, zw = p.lower_thickness + h / 2;
        const double zl = p.lower_thickness / 2.0;
        const double yc = (au * zu + aw * zw + al * zl) / (au + aw + al);
        const double i = au * (zu - yc) * (zu - yc) + al * (zl - yc) * (zl - yc) + aw * (zw - yc) * (zw - yc) +
                         p.web_thickness * h * h * h / 12;
        const double top = p.lower_thickness + h + p.upper_thickness - yc;
        const sb::ElementForces& f = n < gd.forces.size() ? gd.forces[n] : gd.forces.back();
        const int end = n < gd.forces.size() ? 0 : 1;
        const double sagging = std::max(f.moment[end][0], 0.0) * 1e6 * yc / i;
        const double hogging = std::max(-f.moment[end][1], 0.0) * 1e6 * top / i;
        EXPECT_LE(sagging, p.lower_grade == "SM400" ? 140.0 : 210.0) << x;
        EXPECT_LE(hogging, p.upper_grade == "SM400" ? 140.0 : 210.0) << x;
      }
    }
}

TEST(SampleBridge, ForceRowsFollowTheRewriteLayout) {
  const double small[8] = {1234.5, -12, 850.25, 310, 1100, -8.5, 800, 300.125};
  EXPECT_EQ(sb::force_row("G1", "C01", small),
            "  G1        C01          1234.500    -12.000    850.250    310.000   1100.000     -8.500    800.000"
            "    300.125");
  const double wide[8] = {99999, 0, 0, 0, 0, 0, 0, -0.0};
  EXPECT_EQ(sb::force_row("G1", "A1", wide).substr(22, 12), "   99999.000");
  const double zero[8] = {};
  EXPECT_EQ(sb::force_row("G12345678901", "A1", zero).substr(0, 18), "  G12345678901 A1 ");
}

TEST(SampleBridge, WrittenBlocksReadBack) {
  // The force rows read back list-directed into the eight numbers written, and the grid
  // block names every girder and cross line.
  const sb::BridgeLayout layout = sb::three_span_layout();
  const sb::BridgeDesign& d = three_span();
  const std::string file = sb::section_data_file(layout, d);
  EXPECT_EQ(file.substr(0, 6), "TITLE:");
  EXPECT_EQ(file.find('\n'), file.find("\r\n") + 1);
  EXPECT_EQ(file.find("\n\n"), std::string::npos);  // every line ends in CR LF

  const std::vector<std::string> my = block_rows(file, "[SEC_SF_MY]");
  ASSERT_EQ(my.size(), 4u * 23u);
  for (std::size_t r = 0; r < my.size(); ++r) {
    std::string g, c;
    double v[8];
    ASSERT_EQ(kavo::list_read(my[r], g, c, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), kavo::IoStatus::ok);
    const sb::ElementForces& f = d.girders[r / 23].forces[r % 23];
    EXPECT_EQ(g, sb::girder_name(static_cast<int>(r / 23)));
    EXPECT_EQ(c, d.cross_line_names[r % 23]);
    EXPECT_DOUBLE_EQ(v[0], f.moment[0][0]);
    EXPECT_DOUBLE_EQ(v[7], f.moment[1][3]);
  }
  const std::vector<std::string> grid = block_rows(file, "[CBD_GRID]");
  ASSERT_EQ(grid.size(), 3u);
  EXPECT_EQ(grid[0], "主桁      4  G1  G2  G3  G4"_sj);
  EXPECT_NE(grid[2].find("A1  C01"), std::string::npos);
  EXPECT_NE(grid[2].find("C06  P1  C08"), std::string::npos);
  EXPECT_NE(grid[2].find("C22  A2"), std::string::npos);
  EXPECT_EQ(block_rows(file, "[SEC_SPLICE_POINT]").size(), 2u + 10u);
}

TEST(SampleBridge, SpanCountOutsideTheRangeIsRefused) {
  EXPECT_THROW(sb::continuous_layout(2), std::invalid_argument);
  EXPECT_THROW(sb::continuous_layout(sb::kMaxSpans + 1), std::invalid_argument);
  EXPECT_EQ(sb::continuous_layout(3).file_stem, "THREE_SPAN");
  const sb::BridgeLayout five = sb::continuous_layout(5);
  EXPECT_EQ(five.file_stem, "SPANS_5");
  EXPECT_EQ(five.title, "5径間連続非合成鈑桁橋 35+45×3+35m 4主桁 (見本データ)");
  EXPECT_EQ(five.spans_m, (std::vector<double>{35, 45, 45, 45, 35}));
}

TEST(SampleBridge, LongerBridgeScalesAndKeepsItsDesign) {
  // Five spans (175 m): the grid, splices and sections grow with the length, every field
  // block stays transportable, and the forces are the continuous-beam analysis of the whole
  // girder: in equilibrium, continuous over the cross lines, hogging over every pier,
  // symmetric along the bridge, and near the ends close to those of the three-span sample.
#if defined(__SANITIZE_ADDRESS__)
  // The live-load envelopes of five spans take minutes under the sanitizers; the optimised
  // build runs this test, the sanitizer build runs the three-span tests of the same code.
  GTEST_SKIP() << "too slow under the sanitizers";
#endif
  const int spans = 5;
  const sb::BridgeLayout layout = sb::continuous_layout(spans);
  const sb::BridgeDesign d = sb::design_bridge(layout);
  const int nc = 9 * spans - 3, nsec = 4 * spans - 1;
  ASSERT_EQ(d.stations_m.size(), static_cast<std::size_t>(nc));
  EXPECT_DOUBLE_EQ(d.stations_m.back(), 35 + 45 * (spans - 2) + 35);
  ASSERT_EQ(d.support_lines, (std::vector<int>{0, 7, 16, 25, 34, 41}));
  for (std::size_t i = 1; i + 1 < d.support_lines.size(); ++i)
    EXPECT_EQ(d.cross_line_names[d.support_lines[i]], "P" + std::to_string(i));
  EXPECT_EQ(d.cross_line_names.front(), "A1");
  EXPECT_EQ(d.cross_line_names.back(), "A2");
  ASSERT_EQ(d.splice_stations_m.size(), static_cast<std::size_t>(nsec - 1));
  double previous = 0;
  for (double xs : d.splice_stations_m) {
    EXPECT_GE(xs - previous, 9.0) << xs;
    EXPECT_LE(xs - previous, 12.0) << xs;  // MAX_LENGTH_SPLICE of the file
    EXPECT_GT(std::fabs(xs / layout.panel_m - std::round(xs / layout.panel_m)), 0.05) << xs;  // never on a cross beam
    previous = xs;
  }
  EXPECT_LE(d.stations_m.back() - previous, 12.0);

  const sb::BridgeDesign& three = three_span();
  for (std::size_t g = 0; g < d.girders.size(); ++g) {
    const sb::GirderDesign& gd = d.girders[g];
    ASSERT_EQ(gd.forces.size(), static_cast<std::size_t>(nc - 1));
    ASSERT_EQ(gd.sections.size(), static_cast<std::size_t>(nsec));
    ASSERT_EQ(gd.reactions_dead_kn.size(), static_cast<std::size_t>(spans + 1));
    double load = 0;
    for (std::size_t e = 0; e < gd.forces.size(); ++e)
      load += (gd.loads.slab + gd.loads.haunch + gd.steel_kn_m[e] + gd.loads.pavement + gd.loads.barriers) * 5.0;
    EXPECT_NEAR(std::accumulate(gd.reactions_dead_kn.begin(), gd.reactions_dead_kn.end(), 0.0), load, 1e-6 * load);
    for (std::size_t e = 0; e + 1 < gd.forces.size(); ++e)
      for (int c = 0; c < 4; ++c) EXPECT_NEAR(gd.forces[e].moment[1][c], gd.forces[e + 1].moment[0][c], 0.01);
    EXPECT_NEAR(gd.forces.front().moment[0][2], 0.0, 1e-3);
    EXPECT_NEAR(gd.forces.back().moment[1][2], 0.0, 1e-3);
    for (std::size_t i = 1; i < d.support_lines.size(); ++i) {
      const int pier = d.support_lines[i], start = d.support_lines[i - 1];
      if (i + 1 < d.support_lines.size()) {
        EXPECT_LT(gd.forces[pier - 1].moment[1][1], -3000.0) << pier;
      }
      double sag = 0;
      for (int e = start; e < pier; ++e) sag = std::max(sag, gd.forces[e].moment[1][0]);
      EXPECT_GT(sag, 2500.0) << "span " << i;
    }
    const auto& f = gd.forces;
    for (std::size_t e = 0; e < f.size(); ++e) EXPECT_NEAR(f[e].moment[0][0], f[f.size() - 1 - e].moment[1][0], 0.05);
    // The far spans barely reach back to the end span: its reaction and sagging moment stay
    // within a few per cent of the three-span bridge's.
    const sb::GirderDesign& g3 = three.girders[g];
    EXPECT_NEAR(gd.reactions_dead_kn.front(), g3.reactions_dead_kn.front(), 0.05 * g3.reactions_dead_kn.front());
    EXPECT_NEAR(f[3].moment[0][0], g3.forces[3].moment[0][0], 0.05 * g3.forces[3].moment[0][0]);
  }

  // The written file carries the whole grid and every element's forces.
  const std::string file = sb::section_data_file(layout, d);
  const std::vector<std::string> my = block_rows(file, "[SEC_SF_MY]");
  ASSERT_EQ(my.size(), 4u * static_cast<std::size_t>(nc - 1));
  const std::vector<std::string> grid = block_rows(file, "[CBD_GRID]");
  ASSERT_EQ(grid.size(), 3u);
  EXPECT_EQ(grid[2].substr(0, 16), "横桁      "_sj + std::to_string(nc) + "  A1");
  EXPECT_NE(grid[2].find("C33  P4  C35"), std::string::npos);
  EXPECT_EQ(block_rows(file, "[SEC_SPLICE_POINT]").size(), 2u + static_cast<std::size_t>(nsec - 1));
  EXPECT_EQ(block_rows(file, "[CBD_COOR]").size(), 7u * static_cast<std::size_t>(nc));
  EXPECT_NE(file.find("SEC" + std::to_string(nsec) + " "), std::string::npos);
  EXPECT_EQ(file.find("SEC" + std::to_string(nsec + 1) + " "), std::string::npos);
}

#ifdef SAMPLE_BRIDGE_PROGRAM
// The --composite run writes the composite example and prints one line of secondary pier moments
// per girder, the numbers of the design, and no more.
TEST(SampleBridge, CompositeRunPrintsTheSecondaryMomentsOfEachGirder) {
  const TempDir dir("kavo_sample_bridge_run_");
  const std::filesystem::path out = dir.path() / "stdout.txt";
  const int status = run_command("'" SAMPLE_BRIDGE_PROGRAM "' --composite '" + dir.path().string() + "' >'" +
                                 out.string() + "' 2>/dev/null");
  const std::string printed = read_file(out);
  ASSERT_GE(status, 0) << "the generator did not exit";
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "two_span_composite" / "TWO_SPAN_COMPOSITE.ZOZ"));

  const sb::CompositeDesign d = sb::design_composite_bridge(sb::two_span_composite_layout());
  ASSERT_EQ(d.girders.size(), 4u);
  std::string expected;
  for (std::size_t g = 0; g < d.girders.size(); ++g) {
    char line[200];
    std::snprintf(line, sizeof line, "  %s secondary pier moments: creep %.1f shrinkage %.1f temperature %.1f kN m\n",
                  sb::girder_name(static_cast<int>(g)).c_str(), d.girders[g].secondary_knm[0],
                  d.girders[g].secondary_knm[1], d.girders[g].secondary_knm[2]);
    expected += line;
  }
  std::string lines;
  std::istringstream in(printed);
  for (std::string line; std::getline(in, line);)
    if (line.find("secondary pier moments") != std::string::npos) lines += line + "\n";
  EXPECT_EQ(lines, expected);
}
#endif
