// The box-girder example: the committed file is what the generator writes, its loads and forces
// agree with hand formulas, its plates meet the allowable stresses they were sized for, and the
// section program reads it without an error and designs it as far as the program is built.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "bridge_test_support.hpp"
#include "sample_bridge.hpp"

namespace sb = kavo::sample_bridge;
using kavo::operator""_sj;
using namespace kavo::sample_bridge::testing_support;

namespace {

const sb::BoxBridgeLayout& layout() {
  static const sb::BoxBridgeLayout l = sb::two_span_box_layout();
  return l;
}

const sb::BridgeDesign& design() {
  static const sb::BridgeDesign d = sb::design_box_bridge(layout());
  return d;
}

}  // namespace

TEST(BoxBridge, CommittedFileIsWhatTheGeneratorWrites) {
  EXPECT_EQ(read_file(kExamples + "/two_span_box/TWO_SPAN_BOX.ZOZ"), sb::box_section_data_file(layout(), design()));
}

TEST(BoxBridge, DeckLoadsShareEquallyBetweenTheTwoBoxes) {
  // Two boxes symmetric under a symmetric deck: each carries half of the slab and pavement,
  // the whole of one railing's weight (its own lifted by the far one's), the haunch over its
  // own upper flange; the live load takes full intensity on 5.5 m and half on the rest.
  const sb::BridgeLayout& deck = layout().deck;
  for (int g = 0; g < 2; ++g) {
    const sb::GirderLoads l = sb::girder_loads(deck, g);
    EXPECT_NEAR(l.slab, 10.0 * 0.24 * 24.5 / 2, 0.01);
    EXPECT_NEAR(l.pavement, 9.0 * 0.075 * 22.5 / 2, 0.01);
    EXPECT_NEAR(l.barriers, 4.9, 1e-9);
    EXPECT_NEAR(l.haunch, 2.24 * 0.08 * 24.5, 1e-9);
  }
  // The lever share of G1 over the roadway (0.5 to 9.5 m from the left edge, G1 at 2.5 m)
  // falls from 1.4 to -0.4; the best 5.5 m window is 0.5..6.0 (shares 1.4 to 0.3, mean 0.85),
  // the rest 6.0..9.5 has positive shares 0.3 to 0 over 1.5 m.
  const sb::GirderLoads g1 = sb::girder_loads(deck, 0);
  const double full = 5.5 * 0.85, rest = 1.5 * 0.3 / 2;
  EXPECT_NEAR(g1.live_width_m, full + rest / 2, 0.003);
  EXPECT_NEAR(g1.p1, 10.0 * g1.live_width_m, 1e-9);
}

TEST(BoxBridge, ForcesOfTheTwoSpanBeamAgreeWithHandFormulas) {
  const sb::BridgeDesign& d = design();
  ASSERT_EQ(d.stations_m.size(), 17u);
  ASSERT_EQ(d.support_lines, (std::vector<int>{0, 8, 16}));
  EXPECT_EQ(d.cross_line_names[8], "P1");
  for (const sb::GirderDesign& gd : d.girders) {
    ASSERT_EQ(gd.forces.size(), 16u);
    double load = 0;
    for (std::size_t e = 0; e < gd.forces.size(); ++e)
      load += (gd.loads.slab + gd.loads.haunch + gd.steel_kn_m[e] + gd.loads.pavement + gd.loads.barriers) * 5.0;
    ASSERT_EQ(gd.reactions_dead_kn.size(), 3u);
    EXPECT_NEAR(std::accumulate(gd.reactions_dead_kn.begin(), gd.reactions_dead_kn.end(), 0.0), load, 1e-6 * load);
    // A uniform load w on two equal spans L: pier moment -w L^2 / 8, end reactions 3 w L / 8.
    // The plates vary along the girder, so the stiffer pier sections draw a little more.
    const double w = load / 80.0, L = 40.0;
    const double pier_dead = gd.forces[7].moment[1][2] + gd.forces[7].moment[1][3];
    EXPECT_NEAR(pier_dead, -w * L * L / 8, 0.08 * w * L * L / 8);
    EXPECT_NEAR(gd.reactions_dead_kn[0], 3 * w * L / 8, 0.08 * 3 * w * L / 8);
    // The post-dead load (pavement and railings) over the first span: the shear falls by w L.
    const double post_v = gd.forces[0].shear[0][3] - gd.forces[7].shear[1][3];
    EXPECT_NEAR(post_v, (gd.loads.pavement + gd.loads.barriers) * L, 0.01);
    for (std::size_t e = 0; e < gd.forces.size(); ++e) {
      const sb::ElementForces& f = gd.forces[e];
      // Uniform load over the panel: M(end) - M(start) = L (V0 + V1) / 2.
      for (int c : {2, 3}) EXPECT_NEAR(f.moment[1][c] - f.moment[0][c], 2.5 * (f.shear[0][c] + f.shear[1][c]), 0.01);
      for (int end = 0; end < 2; ++end) {
        const double dm = f.moment[end][2] + f.moment[end][3];
        EXPECT_GE(f.moment[end][0], dm - 1e-3);
        EXPECT_LE(f.moment[end][1], dm + 1e-3);
      }
      // Symmetric about the pier.
      const sb::ElementForces& m = gd.forces[gd.forces.size() - 1 - e];
      EXPECT_NEAR(f.moment[0][0], m.moment[1][0], 0.05);
    }
    EXPECT_NEAR(gd.forces.front().moment[0][2], 0.0, 1e-3);
    EXPECT_LT(gd.forces[7].moment[1][1], -10000.0);
    EXPECT_GT(gd.forces[3].moment[0][0], 8000.0);
  }
}

TEST(BoxBridge, PlatesCarryTheForcesWithinTheAllowableStresses) {
  // An independent look at the written forces and plates: a box of two flanges and two webs,
  // the bending stress of the tension flange at every cross line within 140 N/mm2 (SM400) or
  // 210 N/mm2 (SM490Y), the mean shear of the two webs within 80 or 120 N/mm2.
  const sb::BridgeDesign& d = design();
  const double h = layout().deck.web_depth_mm;
  for (const sb::GirderDesign& gd : d.girders) {
    ASSERT_EQ(gd.sections.size(), 9u);
    for (std::size_t n = 0; n < d.stations_m.size(); ++n)
      for (double side : {-1e-6, 1e-6}) {
        const double x = d.stations_m[n];
        std::size_t k = 0;
        for (double xs : d.splice_stations_m)
          if (xs < x + side) ++k;
        const sb::SectionPlates& p = gd.sections[k];
        EXPECT_EQ(p.upper_width, 2240);
        EXPECT_EQ(p.lower_width, 2100);
        const double au = 2240.0 * p.upper_thickness, al = 2100.0 * p.lower_thickness, aw = 2 * h * p.web_thickness;
        const double zu = p.lower_thickness + h + p.upper_thickness / 2.0, zw = p.lower_thickness + h / 2,
                     zl = p.lower_thickness / 2.0;
        const double yc = (au * zu + aw * zw + al * zl) / (au + aw + al);
        const double i = au * (zu - yc) * (zu - yc) + al * (zl - yc) * (zl - yc) + aw * (zw - yc) * (zw - yc) +
                         2 * p.web_thickness * h * h * h / 12;
        const double top = p.lower_thickness + h + p.upper_thickness - yc;
        const sb::ElementForces& f = n < gd.forces.size() ? gd.forces[n] : gd.forces.back();
        const int end = n < gd.forces.size() ? 0 : 1;
        const double sagging = std::max(f.moment[end][0], 0.0) * 1e6 * yc / i;
        const double hogging = std::max(-f.moment[end][1], 0.0) * 1e6 * top / i;
        EXPECT_LE(sagging, p.lower_grade == "SM400" ? 140.0 : 210.0) << x;
        EXPECT_LE(hogging, p.upper_grade == "SM400" ? 140.0 : 210.0) << x;
        // The compressed flange (upper under sagging, lower under hogging): a plate between
        // the webs 2000 mm apart stiffened by 5 ribs, w = 2000 / 6 / t; full allowable up to
        // w/t 28 (SM400) or 22 (SM490Y), then 2.6 or 4.6 N/mm2 less per unit of w/t.
        auto stiffened = [](const std::string& grade, int t) {
          const double r = 2000.0 / 6 / t;
          return grade == "SM400" ? (r <= 28 ? 140.0 : 140.0 - 2.6 * (r - 28))
                                  : (r <= 22 ? 210.0 : 210.0 - 4.6 * (r - 22));
        };
        EXPECT_LE(sagging * top / yc, stiffened(p.upper_grade, p.upper_thickness) + 0.01) << x;
        EXPECT_LE(hogging * yc / top, stiffened(p.lower_grade, p.lower_thickness) + 0.01) << x;
        const double v = std::max(std::fabs(f.shear[end][0]), std::fabs(f.shear[end][1]));
        EXPECT_LE(v * 1e3 / (2 * h * p.web_thickness), p.web_grade == "SM400" ? 80.0 : 120.0) << x;
        // The same section as the generator's own properties.
        const sb::BoxProperties pr = sb::box_properties(layout(), p);
        EXPECT_NEAR(pr.inertia_mm4, i + 2240.0 * std::pow(p.upper_thickness, 3) / 12 +
                                        2100.0 * std::pow(p.lower_thickness, 3) / 12, 1e-6 * i);
      }
    // The lower flange over the pier carries a larger force than the one at the abutments.
    auto capacity = [](int t, const std::string& grade) { return t * (grade == "SM400" ? 140.0 : 210.0); };
    EXPECT_GT(capacity(gd.sections[4].lower_thickness, gd.sections[4].lower_grade),
              capacity(gd.sections[0].lower_thickness, gd.sections[0].lower_grade));
  }
}

TEST(BoxBridge, BoxBlocksNameTheWebLinesAndDimensions) {
  const std::string file = sb::box_section_data_file(layout(), design());
  EXPECT_EQ(file.find("\n\n"), std::string::npos);
  EXPECT_EQ(block_rows(file, "[SEC_BOX_WEB_NAME]"),
            (std::vector<std::string>{"G1        G1WL      G1WR", "G2        G2WL      G2WR"}));
  const std::vector<std::string> grid = block_rows(file, "[CBD_GRID]");
  ASSERT_EQ(grid.size(), 3u);
  EXPECT_EQ(grid[0], "主桁      2  G1  G2"_sj);
  EXPECT_EQ(grid[1], "ライン    7  L1  G1WL  G1WR  CL  G2WL  G2WR  R1"_sj);
  // Web lines 1.0 m either side of the box centre lines at 2.5 m from the bridge axis.
  const std::vector<std::string> coor = block_rows(file, "[CBD_COOR]");
  ASSERT_EQ(coor.size(), 9u * 17u);
  auto y_of = [&](const std::string& name) {
    for (const std::string& row : coor) {
      std::string point, cross;
      double x = 0, y = 0, z = 0;
      if (kavo::list_read(row, point, cross, x, y, z) == kavo::IoStatus::ok && point == name && cross == "P1") return y;
    }
    return 1e9;
  };
  EXPECT_DOUBLE_EQ(y_of("G1"), 2.5);
  EXPECT_DOUBLE_EQ(y_of("G1WL"), 3.5);
  EXPECT_DOUBLE_EQ(y_of("G1WR"), 1.5);
  EXPECT_DOUBLE_EQ(y_of("G2WR"), -3.5);
  const std::vector<std::string> box = block_rows(file, "[SEC_BOX_OTHER]");
  ASSERT_EQ(box.size(), 3u);
  for (int f = 0; f < 2; ++f) {
    std::string g1, g2, c1, c2, sel;
    double left = 0, right = 0, fall = 0, spacing = 0, distance = 0, fall_right = 0;
    ASSERT_EQ(kavo::list_read(box[f], g1, g2, c1, c2, sel, left, right, fall, spacing, distance, fall_right),
              kavo::IoStatus::ok);
    EXPECT_EQ(sel, f == 0 ? "UFLG" : "LFLG");
    EXPECT_EQ(left, f == 0 ? 120 : 50);
    EXPECT_EQ(spacing, 2000);
    EXPECT_EQ(distance, 1000);
  }
  EXPECT_EQ(box[2].substr(0, 4), "自動"_sj);  // effective widths from the spans
  EXPECT_EQ(block_rows(file, "[SEC_SPLICE_POINT]").size(), 2u + 8u);
  EXPECT_EQ(block_rows(file, "[SEC_SF_MY]").size(), 2u * 16u);
}

#ifdef SECTION_PROGRAM
// The section lines the design run lists: "G1 SEC1 U 2240x 16 SM400 L ... W ... SU σ / σa SL σ / σa".
// Every section of both boxes, with the generator's flange widths, both flanges within the
// basic allowable of their grade and never above the allowable the run found.
void check_sized_box_sections(const std::string& listing) {
  int sections = 0;
  for (const std::vector<std::string>& t : listed_sections(listing)) {
    ++sections;
    const std::string where = t[0] + " " + t[1];
    EXPECT_EQ(t[3], "2240x") << where;
    EXPECT_EQ(t[7], "2100x") << where;
    for (int f : {0, 1}) {
      const std::string& grade = t[f == 0 ? 5 : 9];
      const double basic = grade == "SM400" ? 140.0 : grade == "SM490Y" ? 210.0 : 0.0;
      const double sigma = std::stod(t[15 + 4 * f]), allowable = std::stod(t[17 + 4 * f]);
      EXPECT_GT(allowable, 0.0) << where;
      EXPECT_LE(allowable, basic + 0.05) << where;
      EXPECT_LE(std::fabs(sigma), allowable + 0.05) << where;
    }
  }
  EXPECT_EQ(sections, 18);
}

// Bending stress (N/mm2, tension positive) at the outer faces of the upper and lower flange of a
// box of the listed plates under M (kN m, sagging positive): both webs 1800 mm on average (the
// 2 % cross fall lowers one by 20 mm and raises the other as much), flanges outside the height,
// the part between the webs counted over lambda x 1000 mm from each web and the outstands in
// full, `ribs` flat ribs w x t inside each flange.
struct FlangeStresses {
  double upper = 0, lower = 0;
};
FlangeStresses box_flange_stresses(double bu, double tu, double bl, double tl, double tw, double lambda, int ribs,
                                   double rib_w, double rib_t, double m_knm) {
  const double h = 1800, spacing = 2000;
  struct Part {
    double a, z, i0;  // area, centroid above the lower flange's inner face, own inertia
  };
  const double eu = 2 * (lambda * spacing / 2 + (bu - spacing) / 2), el = 2 * (lambda * spacing / 2 + (bl - spacing) / 2);
  std::vector<Part> parts{{eu * tu, h + tu / 2, eu * tu * tu * tu / 12},
                          {el * tl, -tl / 2, el * tl * tl * tl / 12},
                          {2 * h * tw, h / 2, 2 * tw * h * h * h / 12}};
  for (int k = 0; k < ribs; ++k) {
    parts.push_back({rib_w * rib_t, h - rib_w / 2, rib_t * rib_w * rib_w * rib_w / 12});
    parts.push_back({rib_w * rib_t, rib_w / 2, rib_t * rib_w * rib_w * rib_w / 12});
  }
  double a = 0, az = 0;
  for (const Part& p : parts) a += p.a, az += p.a * p.z;
  const double zc = az / a;
  double i = 0;
  for (const Part& p : parts) i += p.i0 + p.a * (p.z - zc) * (p.z - zc);
  return {-m_knm * 1e6 * (h + tu - zc) / i, m_knm * 1e6 * (zc + tl) / i};
}

// The listed governing flange stresses of every section against a hand calculation of the box
// from the listed plates and the moments the generator wrote at the girder points.
//
// The program's section differs from a plain M y / I in ways this calculation brackets instead
// of copying: effective widths ramp along the girder between the full width in the spans and
// the narrowest one over the pier (b/l = 1000 / (0.2 x 80000) gives lambda = 1.06 - 3.2 b/l +
// 4.5 (b/l)^2 = 0.8776); the program sizes the longitudinal ribs itself (2 to 5 per flange,
// counted where they lie within the effective width); the sloped upper flange makes the box
// unsymmetric, so the stress varies by a few per cent across a flange; and the governing place
// may be a section end or the moment peak between two girder points. Hence two bounds, each
// strong enough to refuse a 0.0 or a section of the wrong height:
//  - lower: the gross box with five 200 x 16 ribs in each flange is the stiffest section the
//    program can count, so at every girder point of the section the stress is at least that
//    of this box; the listed margin (allowable - |stress|) is the smallest over the places and
//    no allowable exceeds the tension one, so it can be no larger than the tension allowable
//    less that stress at any girder point of the section;
//  - upper: the narrowest effective width without ribs is the weakest section; the listed
//    stress is at most its stress under the largest moment of the girder points around the
//    section, plus 10 % (the moment peak inside a 5 m panel, within 5 % here, and the
//    unsymmetric bending, within 3 %).
void check_listed_stresses_by_hand(const std::string& listing) {
  const sb::BridgeDesign& d = design();
  const sb::BoxBridgeLayout& box = layout();
  const double b_over_l = 1000.0 / (0.2 * 80000.0);
  const double lambda_pier = 1.06 - 3.2 * b_over_l + 4.5 * b_over_l * b_over_l;
  ASSERT_NEAR(lambda_pier, 0.8776, 1e-4);
  int checked = 0;
  for (const std::vector<std::string>& t : listed_sections(listing)) {
    const std::string where = t[0] + " " + t[1];
    const int g = t[0] == "G1" ? 0 : t[0] == "G2" ? 1 : -1;
    const int k = std::stoi(t[1].substr(3)) - 1;
    ASSERT_GE(g, 0) << where;
    ASSERT_TRUE(k >= 0 && k <= static_cast<int>(d.splice_stations_m.size())) << where;
    // The web line of web 1 lies 1000 mm outward of the box centre for G1 and inward for G2:
    // the 2 % cross fall gives 1800 - 20 and 1800 + 20 mm.
    EXPECT_EQ(std::stod(t[11]), g == 0 ? 1780.0 : 1820.0) << where;
    const double bu = std::stod(t[3]), tu = std::stod(t[4]), bl = std::stod(t[7]), tl = std::stod(t[8]),
                 tw = std::stod(t[12]);
    const double x0 = k == 0 ? d.stations_m.front() : d.splice_stations_m[static_cast<std::size_t>(k - 1)];
    const double x1 = k == static_cast<int>(d.splice_stations_m.size()) ? d.stations_m.back()
                                                                           : d.splice_stations_m[static_cast<std::size_t>(k)];
    const sb::GirderDesign& gd = d.girders[static_cast<std::size_t>(g)];
    auto moments_at = [&](std::size_t n) {
      const sb::ElementForces& f = n < gd.forces.size() ? gd.forces[n] : gd.forces.back();
      const int end = n < gd.forces.size() ? 0 : 1;
      return std::array<double, 2>{f.moment[end][0], f.moment[end][1]};
    };
    for (int f = 0; f < 2; ++f) {
      const std::string& grade = t[f == 0 ? 5 : 9];
      const double tension = grade == "SM400" ? 140.0 : 210.0;
      const double sigma = std::stod(t[15 + 4 * f]), allowable = std::stod(t[17 + 4 * f]);
      const double margin = allowable - std::fabs(sigma);
      double largest_hi = 0, largest_lo = 0;
      for (std::size_t n = 0; n < d.stations_m.size(); ++n) {
        const double x = d.stations_m[n];
        const bool inside = x >= x0 - 1e-9 && x <= x1 + 1e-9;
        const bool around = x > x0 - box.deck.panel_m && x < x1 + box.deck.panel_m;
        if (!around) continue;
        for (double m : moments_at(n)) {
          const FlangeStresses lo = box_flange_stresses(bu, tu, bl, tl, tw, 1.0, 5, 200, 16, m);
          const FlangeStresses hi = box_flange_stresses(bu, tu, bl, tl, tw, lambda_pier, 0, 0, 0, m);
          const double s_lo = std::fabs(f == 0 ? lo.upper : lo.lower), s_hi = std::fabs(f == 0 ? hi.upper : hi.lower);
          largest_hi = std::max(largest_hi, s_hi);
          if (!inside) continue;
          largest_lo = std::max(largest_lo, s_lo);
          EXPECT_LE(margin, tension - s_lo + 0.15) << where << (f == 0 ? " SU" : " SL") << " at " << x << " m, M " << m;
        }
      }
      // Every section carries a real moment at one of its girder points.
      EXPECT_GT(largest_lo, 40.0) << where;
      EXPECT_LE(std::fabs(sigma), 1.10 * largest_hi + 0.05) << where << (f == 0 ? " SU" : " SL");
      EXPECT_GT(std::fabs(sigma), 0.05) << where << (f == 0 ? " SU" : " SL");
      ++checked;
    }
  }
  EXPECT_EQ(checked, 36);
}

// The section program on the example, headless: a check run reads every block without an error
// or a warning; a design run goes through the input and stops with the unbuilt-stage status.
// While the box section calculation is missing it stops there (its plan points or its sub-panel
// stiffeners); past it, the run sizes every box section and stops where the sample stops, after
// the section design, or later at the transverse-rib check of the end-of-run summary.
TEST(BoxBridge, SectionProgramChecksAndDesignsTheExample) {
  const SectionRun box("kavo_box_bridge_", "BOX");
  const std::string text = read_file(kExamples + "/two_span_box/TWO_SPAN_BOX.ZOZ");
  ASSERT_FALSE(text.empty());
  auto run = [&](const char* mode, std::string& err) { return box.run(text, mode, err); };
  std::string err;
  ASSERT_EQ(run("CHECK", err), 0) << err;
  const std::string chk = box.listing();
  EXPECT_EQ(chk.find("Error"), std::string::npos) << kavo::cp932_to_utf8(chk);
  EXPECT_EQ(chk.find("Warning"), std::string::npos) << kavo::cp932_to_utf8(chk);
  EXPECT_EQ(chk.find("Unknown"), std::string::npos) << kavo::cp932_to_utf8(chk);

  EXPECT_EQ(run("RUN", err), 5) << err;
  EXPECT_NE(err.find("not built"), std::string::npos) << err;
  auto stopped_at = [&](const char* stage) { return err.find(stage) != std::string::npos; };
  if (stopped_at("box_web_point_xyz") || stopped_at("girder_subpanel_stiffener_values")) return;
  EXPECT_TRUE(stopped_at("post_design_driver") || stopped_at("rib_check_transverse_all")) << err;
  check_sized_box_sections(box.listing());
  check_listed_stresses_by_hand(box.listing());
}
#endif
