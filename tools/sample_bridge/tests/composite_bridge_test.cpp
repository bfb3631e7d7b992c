// The composite example is what the generator writes, and its numbers hold by hand formulas:
// transformed sections and effective widths, the secondary pier moments by the closed form of
// two spans, loads in equilibrium, and plates within their allowables under the stages of a
// composite girder. The section program reads it without an error and sizes every section.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/materials/allowables.hpp"
#include "bridge_test_support.hpp"
#include "sample_bridge.hpp"

namespace sb = kavo::sample_bridge;
using kavo::operator""_sj;
using namespace kavo::sample_bridge::testing_support;

namespace {

const sb::CompositeLayout& layout() {
  static const sb::CompositeLayout c = sb::two_span_composite_layout();
  return c;
}

const sb::CompositeDesign& design() {
  static const sb::CompositeDesign d = sb::design_composite_bridge(layout());
  return d;
}

// Hand section: plates from the bottom of the lower flange up, then a slab of width b / n and
// the two bar layers (mm). Returns area, centroid height and second moment.
struct Hand {
  double a = 0, z = 0, i = 0;
};
Hand hand_section(const sb::SectionPlates& p, double web, double slab_width, double n, double bars) {
  const double tl = p.lower_thickness, tu = p.upper_thickness, tw = p.web_thickness;
  const double top = tl + web + tu, slab0 = top + 80, t = 240;
  std::vector<std::array<double, 3>> q = {{p.lower_width * tl, tl / 2, p.lower_width * tl * tl * tl / 12},
                                          {web * tw, tl + web / 2, tw * web * web * web / 12},
                                          {p.upper_width * tu, tl + web + tu / 2, p.upper_width * tu * tu * tu / 12}};
  if (n > 0) q.push_back({slab_width * t / n, slab0 + t / 2, slab_width * t * t * t / 12 / n});
  if (bars > 0) {
    q.push_back({bars, slab0 + t - 60.5, 0});
    q.push_back({bars, slab0 + 60.5, 0});
  }
  Hand h;
  for (auto& r : q) h.a += r[0], h.z += r[0] * r[1];
  h.z /= h.a;
  for (auto& r : q) h.i += r[2] + r[0] * (r[1] - h.z) * (r[1] - h.z);
  return h;
}

}  // namespace

TEST(CompositeBridge, CommittedFileIsWhatTheGeneratorWrites) {
  EXPECT_EQ(read_file(kExamples + "/two_span_composite/TWO_SPAN_COMPOSITE.ZOZ"),
            sb::composite_data_file(layout(), design()));
}

TEST(CompositeBridge, SectionsAndEffectiveWidthsByHand) {
  const sb::SectionPlates p{380, 15, 600, 24, 9, "SM400", "SM400", "SM400"};
  struct Case {
    double width, n, bars;
  };
  for (const Case c : {Case{0, 0, 0}, Case{2600, 7, 0}, Case{2600, 21, 0}, Case{0, 0, 2 * 9000.0}}) {
    const sb::CompositeSection s = sb::composite_section(layout(), p, c.width, c.n, c.bars / 2);
    const Hand h = hand_section(p, 2200, c.width, c.n, c.bars / 2);
    EXPECT_NEAR(s.area, h.a, 1e-6 * h.a) << c.n;
    EXPECT_NEAR(s.centroid, h.z, 1e-9 * h.z) << c.n;
    EXPECT_NEAR(s.inertia, h.i, 1e-9 * h.i) << c.n;
  }
  // Steel alone: 380x15 + 2200x9 + 600x24 = 5700 + 19800 + 14400 mm2.
  EXPECT_DOUBLE_EQ(sb::composite_section(layout(), p, 0, 0, 0).area, 39900.0);
  // A slab of huge n adds nothing; the composite centroid lies above the steel one.
  EXPECT_NEAR(sb::composite_section(layout(), p, 2600, 1e12, 0).inertia,
              sb::composite_section(layout(), p, 0, 0, 0).inertia, 1e-6 * 3e10);

  // Effective widths, 380 mm upper flange, haunch 80 mm: an inner girder has b = (2600 - 2 x 80
  // - 380) / 2 = 1030 mm a side, the outer one 1100 - 80 - 190 = 830 mm to the slab edge.
  // Span (l = 32 m): b / l below 0.05, the whole width. Over the pier (l = 16 m):
  // b / l = 0.064375, lambda = b (1.06 - 3.2 r + 4.5 r^2).
  const double r = 1030.0 / 16000, lam = 1030 * (1.06 - 3.2 * r + 4.5 * r * r);
  EXPECT_NEAR(sb::effective_width_mm(layout(), 1, 380, 32000, false), 2600.0, 1e-9);
  EXPECT_NEAR(sb::effective_width_mm(layout(), 1, 380, 16000, true), 2 * lam + 540, 1e-9);
  EXPECT_NEAR(sb::effective_width_mm(layout(), 0, 380, 32000, false), 830 + 540 + 1030, 1e-9);
  // Away from supports b / l = 0.1 gives 0.9 b; beyond 0.3, 0.15 l.
  EXPECT_NEAR(sb::effective_width_mm(layout(), 1, 380, 10300, false), 2 * 0.9 * 1030 + 540, 1e-9);
  EXPECT_NEAR(sb::effective_width_mm(layout(), 1, 380, 3000, false), 2 * 450 + 540, 1e-9);
}

TEST(CompositeBridge, PierMomentOfAFreeCurvatureByTheClosedForm) {
  // A uniform free curvature kappa = M0 / EI on two spans (equal or not): the pier moment is
  // -1.5 M0, whatever the element lengths.
  for (const std::vector<double>& x : {std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80},
                                       std::vector<double>{0, 7, 15, 30, 32, 50, 55}}) {
    const int nm = static_cast<int>(x.size()) - 1, pier = x.size() == 9 ? 4 : 3;
    const double ei = 2.0e5 * 8e10, m0 = 1200.0;  // N mm2, kN m
    const std::vector<double> kappa(nm, m0 * 1e6 / ei), eis(nm, ei);
    EXPECT_NEAR(sb::pier_secondary_moment(x, pier, kappa, eis), -1.5 * m0, 1e-9 * m0);
  }
  // A free curvature that follows the dead-load moment of equal spans (a compatible moment)
  // leaves nothing to correct: creep of a uniform girder makes no secondary moment.
  const int n = 400;
  const double span = 40, w = 30;
  std::vector<double> x(n + 1), kappa(n), eis(n, 1.6e16);
  for (int k = 0; k <= n; ++k) x[k] = 2 * span * k / n;
  auto dead = [&](double xs) {
    const double u = xs <= span ? xs : 2 * span - xs;
    return w * u * (span - u) / 2 - w * span * span / 8 * u / span;
  };
  for (int e = 0; e < n; ++e) {
    const double a = x[e], b = x[e + 1];  // Simpson over the element
    kappa[e] = (dead(a) + 4 * dead((a + b) / 2) + dead(b)) / 6 * 1e6 / eis[e];
  }
  EXPECT_NEAR(sb::pier_secondary_moment(x, n / 2, kappa, eis), 0.0, 1e-3 * w * span * span / 8);
  EXPECT_THROW(sb::pier_secondary_moment(x, 0, kappa, eis), std::invalid_argument);
  EXPECT_THROW(sb::pier_secondary_moment(x, n / 2, std::vector<double>(3), eis), std::invalid_argument);
}

TEST(CompositeBridge, ShrinkageAndTemperatureNearTheUniformGirderValue) {
  // The girders vary in section, so their pier moments lie near -1.5 M0 of the span section:
  // shrinkage P = Es / 21 eps Ac at the slab centre of the n = 21 section, temperature
  // P = Es / 7 alpha T Ac on the n = 7 section.
  const sb::CompositeDesign& d = design();
  for (std::size_t g = 0; g < d.girders.size(); ++g) {
    const sb::SectionPlates& p = d.design.girders[g].sections[1];
    const double b = d.girders[g].effective_span_mm[5], ac = b * 240;
    const double slab = p.lower_thickness + 2200 + p.upper_thickness + 80 + 120;
    const Hand s21 = hand_section(p, 2200, b, 21, 0), s7 = hand_section(p, 2200, b, 7, 0);
    const double m_sh = 200000.0 / 21 * 0.0002 * ac * (slab - s21.z) * 1e-6;
    const double m_t = 200000.0 / 7 * 1.2e-5 * 10 * ac * (slab - s7.z) * 1e-6;
    EXPECT_NEAR(d.girders[g].secondary_knm[1], -1.5 * m_sh, 0.1 * 1.5 * m_sh) << g;
    EXPECT_NEAR(d.girders[g].secondary_knm[2], -1.5 * m_t, 0.1 * 1.5 * m_t) << g;
    EXPECT_DOUBLE_EQ(d.girders[g].secondary_knm[3], -d.girders[g].secondary_knm[2]);
    // Creep under the dead load after composite action is almost compatible: small.
    EXPECT_LT(std::fabs(d.girders[g].secondary_knm[0]), 0.05 * 1.5 * m_sh) << g;
  }
}

TEST(CompositeBridge, LoadsBalanceAndStagesAddUp) {
  const sb::CompositeDesign& cd = design();
  const sb::BridgeDesign& d = cd.design;
  ASSERT_EQ(d.stations_m.size(), 17u);
  ASSERT_EQ(d.support_lines, (std::vector<int>{0, 8, 16}));
  EXPECT_EQ(d.cross_line_names[8], "P1");
  for (const sb::GirderDesign& gd : d.girders) {
    ASSERT_EQ(gd.sections.size(), 7u);
    double load = 0;
    for (std::size_t e = 0; e < gd.forces.size(); ++e)
      load += (gd.loads.slab + gd.loads.haunch + gd.steel_kn_m[e] + gd.loads.pavement + gd.loads.barriers) * 5.0;
    EXPECT_NEAR(std::accumulate(gd.reactions_dead_kn.begin(), gd.reactions_dead_kn.end(), 0.0), load, 1e-6 * load);
    for (std::size_t e = 0; e < gd.forces.size(); ++e) {
      const sb::ElementForces& f = gd.forces[e];
      for (int c : {2, 3}) EXPECT_NEAR(f.moment[1][c] - f.moment[0][c], 2.5 * (f.shear[0][c] + f.shear[1][c]), 0.01);
      for (int end = 0; end < 2; ++end) {
        const double dm = f.moment[end][2] + f.moment[end][3];
        EXPECT_GE(f.moment[end][0], dm - 1e-3);
        EXPECT_LE(f.moment[end][1], dm + 1e-3);
      }
    }
    // The pre-composite dead load on equal spans of nearly uniform steel: pier moment close
    // to -w L^2 / 8, heavier over the pier so a little more.
    const double w_pre = gd.loads.slab + gd.loads.haunch + gd.steel_kn_m[0];
    EXPECT_LT(gd.forces[7].moment[1][2], -0.95 * w_pre * 1600 / 8);
    EXPECT_GT(gd.forces[7].moment[1][2], -1.25 * w_pre * 1600 / 8);
    // Symmetric about the pier.
    const auto& f = gd.forces;
    for (std::size_t e = 0; e < f.size(); ++e) EXPECT_NEAR(f[e].moment[0][0], f[f.size() - 1 - e].moment[1][0], 0.05);
  }
}

TEST(CompositeBridge, FlangesStayWithinTheirAllowablesStageByStage) {
  // An independent look at the written forces and plates, at every cross line: the dead load
  // before composite action on the steel girder, the rest on the composite girder (n = 7) in
  // sagging and on the steel girder with the bars of the effective width over the pier in
  // hogging. Tension flanges within 140 (SM400) or 210 (SM490Y) N/mm2.
  const sb::CompositeDesign& cd = design();
  const sb::BridgeDesign& d = cd.design;
  for (std::size_t g = 0; g < d.girders.size(); ++g) {
    const sb::GirderDesign& gd = d.girders[g];
    const double bspan = *std::min_element(cd.girders[g].effective_span_mm.begin(), cd.girders[g].effective_span_mm.end());
    const double bsup =
        *std::min_element(cd.girders[g].effective_support_mm.begin(), cd.girders[g].effective_support_mm.end());
    for (std::size_t n = 0; n + 1 < d.stations_m.size(); ++n) {
      std::size_t s = 0;
      for (double xs : d.splice_stations_m)
        if (xs < d.stations_m[n] + 1e-6) ++s;
      const sb::SectionPlates& p = gd.sections[s];
      const Hand st = hand_section(p, 2200, 0, 0, 0), co = hand_section(p, 2200, bspan, 7, 0);
      const Hand cr = hand_section(p, 2200, 0, 0, 387.1 * bsup / 100);
      const double top = p.lower_thickness + 2200 + p.upper_thickness;
      const sb::ElementForces& f = gd.forces[n];
      const double pre = f.moment[0][2], sag = f.moment[0][0] - pre, hog = f.moment[0][1] - pre;
      auto allowable = [](const std::string& grade) { return grade == "SM400" ? 140.0 : 210.0; };
      if (f.moment[0][0] > 0) {
        const double lower = (pre * st.z / st.i + std::max(sag, 0.0) * co.z / co.i) * 1e6;
        EXPECT_LE(lower, allowable(p.lower_grade) + 0.05) << sb::girder_name(int(g)) << " " << d.cross_line_names[n];
      }
      if (f.moment[0][1] < 0) {
        const double upper = (-pre * (top - st.z) / st.i - std::min(hog, 0.0) * (top - cr.z) / cr.i) * 1e6;
        EXPECT_LE(upper, allowable(p.upper_grade) + 0.05) << sb::girder_name(int(g)) << " " << d.cross_line_names[n];
      }
    }
  }
}

TEST(CompositeBridge, CompositeBlocksOfTheFile) {
  const std::string file = sb::composite_data_file(layout(), design());
  EXPECT_NE(file.find("GIRDER_TYPE                       主桁形式                    合成\r\n"_sj), std::string::npos);
  EXPECT_LT(file.find("[SEC_OPTION_COMPOSITE]"), file.find("[SEC_STANDARD]"));
  EXPECT_LT(file.find("[END_SEC_SLAB_COMPOSITE]"), file.find("[SEC_SLAB_REINFOCING_BAR]"));
  EXPECT_LT(file.find("[SEC_SLAB_REINFOCING_BAR]"), file.find("[SEC_SLAB_CREEP_ETC_FORCE]"));
  EXPECT_EQ(block_rows(file, "[SEC_SLAB_REINFOCING_BAR]")[0],
            "自動計算 YES    16     22     200         100      100    100     40     40     19"_sj);

  // Block 337: the automatic row says the rows are used, then one row per girder and cross line
  // with the pier moment spread straight to the abutments and its slope as the shear.
  const std::vector<std::string> rows = block_rows(file, "[SEC_SLAB_CREEP_ETC_FORCE]");
  ASSERT_EQ(rows.size(), 1u + 4u * 17u);
  EXPECT_EQ(rows[0].substr(0, 16), "自動計算 NO     "_sj);
  const sb::CompositeDesign& d = design();
  for (std::size_t g = 0; g < 4; ++g)
    for (std::size_t k = 0; k < 17; ++k) {
      const std::vector<std::string> w = words(rows[1 + 17 * g + k]);
      ASSERT_EQ(w.size(), 8u);
      EXPECT_EQ(w[0], sb::girder_name(static_cast<int>(g)));
      EXPECT_EQ(w[1], d.design.cross_line_names[k]);
      for (int c = 0; c < 3; ++c) {
        const double pier = d.girders[g].secondary_knm[c];
        const double unit = k <= 8 ? k / 8.0 : (16 - k) / 8.0;
        EXPECT_NEAR(std::stod(w[2 + 2 * c]), pier * unit, 6e-4);
        const std::string& v = w[3 + 2 * c];
        if (k == 8) {
          // Over the pier the two sides differ: rising before it, falling after it.
          const std::size_t slash = v.find('/');
          ASSERT_NE(slash, std::string::npos) << v;
          EXPECT_NEAR(std::stod(v.substr(0, slash)), pier / 40, 6e-4);
          EXPECT_NEAR(std::stod(v.substr(slash + 1)), -pier / 40, 6e-4);
        } else {
          EXPECT_EQ(v.find('/'), std::string::npos);
          EXPECT_NEAR(std::stod(v), k < 8 ? pier / 40 : -pier / 40, 6e-4);
        }
      }
    }
  EXPECT_EQ(sb::assumed_force_row("G1", "C03", {{10, 10}, {5, 6}, {3, 3}}, {{2, 2}, {1, 1}, {4, 4}}),
            "  G1        C03       10.000              2.000             5.000/6.000         1.000             3.000"
            "               4.000");
}

// The section program adds the dead load before composite action (steel girder) to the extremes
// of a composite girder (composite section): the file's extremes are the loads after composite
// action alone. Totals there would count the slab's weight twice in every stress of the run.
TEST(CompositeBridge, ForceBlocksGiveTheExtremesAfterCompositeAction) {
  const std::string file = sb::composite_data_file(layout(), design());
  const sb::CompositeDesign& d = design();
  for (const char* block : {"[SEC_SF_MY]", "[SEC_SF_SZ]"}) {
    const bool moment = std::string_view(block) == "[SEC_SF_MY]";
    const std::vector<std::string> rows = block_rows(file, block);
    ASSERT_EQ(rows.size(), 4u * 16u) << block;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::istringstream in(rows[i]);
      std::string girder, line;
      double v[8];
      in >> girder >> line;
      for (double& x : v) in >> x;
      ASSERT_TRUE(in) << rows[i];
      const sb::ElementForces& f = d.design.girders[i / 16].forces[i % 16];
      for (int end = 0; end < 2; ++end) {
        const auto& q = moment ? f.moment[end] : f.shear[end];
        const double* w = v + 4 * end;
        EXPECT_NEAR(w[2], q[2], 6e-4) << rows[i];
        EXPECT_NEAR(w[3], q[3], 6e-4) << rows[i];
        // Live load moves the after-composite dead load both ways; the totals less the steel
        // girder's share are what is left.
        EXPECT_NEAR(w[0] + w[2], q[0], 1.1e-3) << rows[i];
        EXPECT_NEAR(w[1] + w[2], q[1], 1.1e-3) << rows[i];
        EXPECT_GE(w[0], w[3] - 1e-3) << rows[i];
        EXPECT_LE(w[1], w[3] + 1e-3) << rows[i];
      }
    }
  }
}

#ifdef SECTION_PROGRAM
// The stresses the run lists for G1, by hand from the listed plates, the force blocks of the file
// and the stage rules of a composite girder: each load on its own section (the dead load before
// composite action on the steel girder; the rest on the composite section with n = 7, creep with
// n = 14, shrinkage with n = 21), the primary forces of creep, shrinkage and temperature at the
// slab centre, and a case whose slab goes into tension taken again on the steel girder with the
// bars of the effective width (the concrete cracked). Left out: the curved-girder terms (a
// straight girder) and the program's own spline between the nodes (a parabola through three
// nodes stands for it where a check point lies between nodes).
namespace {

struct Prop {
  double a = 0, z = 0, i = 0;  // mm2, mm above the lower face, mm4
};
struct Plates {
  double bu = 0, tu = 0, bl = 0, tl = 0, tw = 0;
};
constexpr double kWeb = 2200, kSlab = 240, kHaunch = 80;
constexpr double kEs = 200000, kN = 7, kPhi1 = 2, kPhi2 = 4, kShrink = 0.0002, kAlpha = 1.2e-5, kDeltaT = 10;

Prop props(const std::vector<std::array<double, 3>>& parts) {  // area, centroid, own inertia
  Prop p;
  for (const auto& r : parts) p.a += r[0], p.z += r[0] * r[1];
  p.z /= p.a;
  for (const auto& r : parts) p.i += r[2] + r[0] * (r[1] - p.z) * (r[1] - p.z);
  return p;
}
double top_of(const Plates& p) { return p.tl + kWeb + p.tu; }
std::vector<std::array<double, 3>> steel_parts(const Plates& p) {
  return {{p.bl * p.tl, p.tl / 2, p.bl * p.tl * p.tl * p.tl / 12},
          {kWeb * p.tw, p.tl + kWeb / 2, p.tw * kWeb * kWeb * kWeb / 12},
          {p.bu * p.tu, p.tl + kWeb + p.tu / 2, p.bu * p.tu * p.tu * p.tu / 12}};
}
double slab_centre(const Plates& p) { return top_of(p) + kHaunch + kSlab / 2; }
Prop composite(const Plates& p, double width, double n) {
  auto q = steel_parts(p);
  q.push_back({width * kSlab / n, slab_centre(p), width * kSlab * kSlab * kSlab / 12 / n});
  return props(q);
}
Prop with_bars(const Plates& p, double upper, double lower, double cover) {
  auto q = steel_parts(p);
  const double slab0 = top_of(p) + kHaunch;
  q.push_back({upper, slab0 + kSlab - cover, 0});
  q.push_back({lower, slab0 + cover, 0});
  return props(q);
}

// Stress (N/mm2, tension positive) at height z of a section under M (kN m, sagging positive)
// and N (kN, tension positive).
double fibre(const Prop& s, double m, double n, double z) { return -m * 1e6 * (z - s.z) / s.i + n * 1e3 / s.a; }

struct Location {
  double m1, m2, m3, m4;  // after composite max and min, before composite, after composite dead (kN m)
  double creep, shrink, temperature;  // the assumed secondary moments of block 337 (kN m)
  double width;                       // effective width (mm)
  double bars_upper, bars_lower, cover;  // bar areas (mm2) and their distance from the slab faces (mm)
  bool shrink_excluded;                  // near an intermediate support
};
struct Stress {
  double upper = 0, lower = 0;
};

// Cases 2 to 9 (2-5 with the maximum, 6-9 with the minimum after composite action: alone, with
// creep and shrinkage, with the temperature difference added, and with it reversed) at the
// outer faces of both flanges, each on the steel girder with bars where its slab cracks.
std::array<Stress, 10> case_stresses(const Plates& p, const Location& l) {
  const Prop st = props(steel_parts(p)), c7 = composite(p, l.width, kN), c14 = composite(p, l.width, kN * (1 + kPhi1 / 2)),
             c21 = composite(p, l.width, kN * (1 + kPhi2 / 2)), cb = with_bars(p, l.bars_upper, l.bars_lower, l.cover);
  const double top = top_of(p), slab_top = top + kHaunch + kSlab, slab_bottom = top + kHaunch;
  const double ac = l.width * kSlab;
  auto depth = [&](const Prop& s) { return (s.z - slab_centre(p)) / 1000; };  // m, below the axis
  struct Comp {
    double m = 0, n = 0;
    const Prop* s1 = nullptr;
    double divisor = kN, added = 0;
  };
  // Primary forces of creep (only under a sagging dead load), shrinkage and temperature.
  double pc = 0, mc = 0;
  if (l.m4 > 0.1) {
    const double nc = std::fabs(depth(c7)) * l.m4 * ac / (kN * c7.i * 1e-12) * 1e-6;
    pc = -2 * kPhi1 * nc / (2 + kPhi1);
    mc = pc * depth(c14);
  }
  const double ps = l.shrink_excluded ? 0 : -(kEs / 21) * 0.001 * kShrink * ac, ms = ps * depth(c21);
  const double pt = -(kEs / kN) * 0.001 * kAlpha * kDeltaT * ac, mt = pt * depth(c7);
  std::array<Comp, 8> c;  // 1-based load components
  c[1] = {l.m1, 0, &c7};
  c[2] = {l.m2, 0, &c7};
  c[4] = {l.m4, 0, &c7};
  c[5] = {l.creep + mc, pc, &c14, kN * (1 + kPhi1 / 2)};
  c[6] = {l.shrink + ms, ps, &c21, kN * (1 + kPhi2 / 2), std::fabs(ps) > 0.001 ? kEs / 21 * kShrink : 0};
  c[7] = {l.temperature + mt, pt, &c7, kN, kEs / kN * kAlpha * kDeltaT};
  auto slab = [&](int k, double z) { return fibre(*c[k].s1, c[k].m, c[k].n, z) / c[k].divisor + c[k].added; };
  const double creep_on_slab = -kPhi1 / (1 + kPhi1 / 2);
  auto slab_at = [&](int k, double z) { return slab(k, z) + (k == 5 && std::fabs(pc) > 0.001 ? creep_on_slab * slab(4, z) : 0); };
  auto steel_at = [&](int k, bool cracked, double z) {
    return fibre(cracked ? cb : *c[k].s1, c[k].m, c[k].n, z);
  };
  const double pre_u = fibre(st, l.m3, 0, top), pre_l = fibre(st, l.m3, 0, 0);
  std::array<Stress, 10> out;
  for (int i : {1, 2}) {
    const int first = i == 1 ? 2 : 6;
    const std::array<std::vector<std::pair<int, int>>, 4> terms = {
        std::vector<std::pair<int, int>>{{i, 1}},
        {{i, 1}, {5, 1}, {6, 1}},
        {{i, 1}, {5, 1}, {6, 1}, {7, 1}},
        {{i, 1}, {5, 1}, {6, 1}, {7, -1}}};
    for (int q = 0; q < 4; ++q) {
      double st_top = 0, sb_bot = 0;
      for (auto [k, sign] : terms[q]) st_top += sign * slab_at(k, slab_top), sb_bot += sign * slab_at(k, slab_bottom);
      const bool cracked = st_top > 1e-6 || sb_bot > 1e-6;
      Stress s{pre_u, pre_l};
      for (auto [k, sign] : terms[q]) s.upper += sign * steel_at(k, cracked, top), s.lower += sign * steel_at(k, cracked, 0);
      out[first + q] = s;
    }
  }
  return out;
}

struct Listed {
  Plates p;
  double su = 0, su_allowable = 0, sl = 0, sl_allowable = 0;
};

// The case of the smallest margin among cases 2 to 9 at one flange, with the default increase
// factors of the composite settings (creep and shrinkage 1.15 for a compressed upper flange,
// temperature 1.30 there and 1.15 elsewhere, 1.00 otherwise), must be the expected one, and the
// listing must give its stress and allowable. The listing prints 0.1 N/mm2: 0.05 of rounding,
// and 0.1 more for the node parabola in place of the program's spline between nodes.
void expect_governing(const std::array<Stress, 10>& s, const Listed& listed, double tension_base,
                      double compression_base, int expected_case, char flange, const std::string& where) {
  const bool upper = flange == 'U';
  auto allowable = [&](int c, double sigma) {
    const bool compressed = sigma < -0.001;
    double factor = 1.0;
    if (c == 3 || c == 7) factor = upper && compressed ? 1.15 : 1.0;
    if (c == 4 || c == 5 || c == 8 || c == 9) factor = upper && compressed ? 1.30 : 1.15;
    return (compressed ? compression_base : tension_base) * factor;
  };
  int governing = 0;
  double least = 1e100;
  for (int c = 2; c <= 9; ++c) {
    const double sigma = upper ? s[c].upper : s[c].lower;
    const double margin = allowable(c, sigma) - std::fabs(sigma);
    if (margin < least) least = margin, governing = c;
  }
  EXPECT_EQ(governing, expected_case) << where << " " << flange;
  const double sigma = upper ? s[expected_case].upper : s[expected_case].lower;
  EXPECT_NEAR(upper ? listed.su : listed.sl, sigma, 0.15) << where << " " << flange;
  EXPECT_NEAR(upper ? listed.su_allowable : listed.sl_allowable, allowable(expected_case, sigma), 0.051)
      << where << " " << flange;
}

// A node value of the force blocks: node k (0 = A1) of the girder's element rows.
double node_value(const std::vector<std::vector<double>>& rows, std::size_t k, int column) {
  return k < rows.size() ? rows[k][column] : rows.back()[4 + column];
}

}  // namespace
#endif

#ifdef SECTION_PROGRAM
// The section program on the example, headless. A check run reads every block, the composite
// ones included, without an error or a warning; a broken row of the assumed forces is an input
// error, so those blocks are really read. A design run sizes every section and stops, with the
// unbuilt-stage status, at the steps after the section design, as the non-composite sample does.
TEST(CompositeBridge, SectionProgramChecksAndDesignsTheExample) {
  const SectionRun composite("kavo_composite_", "COMPOSITE");
  const std::string text = read_file(kExamples + "/two_span_composite/TWO_SPAN_COMPOSITE.ZOZ");
  ASSERT_FALSE(text.empty());
  auto run = [&](const std::string& bytes, const char* mode, std::string& err) {
    return composite.run(bytes, mode, err);
  };
  std::string err;
  ASSERT_EQ(run(text, "CHECK", err), 0) << err;
  std::string chk = composite.listing();
  EXPECT_EQ(chk.find("Error"), std::string::npos) << kavo::cp932_to_utf8(chk);
  EXPECT_EQ(chk.find("Warning"), std::string::npos) << kavo::cp932_to_utf8(chk);
  EXPECT_EQ(chk.find("Unknown"), std::string::npos) << kavo::cp932_to_utf8(chk);

  std::string broken = text;
  const std::string row = "\r\n  G2        C05       "_sj;
  const std::size_t at = broken.find(row, broken.find("[SEC_SLAB_CREEP_ETC_FORCE]"));
  ASSERT_NE(at, std::string::npos);
  broken.replace(at, row.size(), "\r\n  G9        C05       ");
  EXPECT_EQ(run(broken, "CHECK", err), 1) << err;
  chk = composite.listing();
  EXPECT_NE(chk.find(" Unknown input in [SEC_SLAB_CREEP_ETC_FORCE] 337.合成桁不静定力(仮定値)\r\n"_sj), std::string::npos)
      << kavo::cp932_to_utf8(chk);

  std::filesystem::remove_all(composite.results());
  EXPECT_EQ(run(text, "RUN", err), 5) << err;
  EXPECT_NE(err.find("not built"), std::string::npos) << err;
  EXPECT_NE(err.find("post_design_driver"), std::string::npos) << err;
  // Every section of the four girders is listed with its sized plates.
  std::istringstream in(composite.listing());
  int sections = 0;
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> t = words(line);
    if (t.size() >= 3 && t[0].size() == 2 && t[0][0] == 'G' && t[1].substr(0, 3) == "SEC" && t[2] == "U") {
      ++sections;
      // Both flanges list the stress of their governing case and its allowable: a composite
      // girder's case sum, never a lost value ("-") or a zero; a sized section is within it.
      for (const char* flange : {"SU", "SL"}) {
        const auto at = std::find(t.begin(), t.end(), flange);
        ASSERT_TRUE(at != t.end() && t.end() - at >= 4) << line;
        ASSERT_NE(at[1], "-") << line;
        const double sigma = std::stod(at[1]), allowable = std::stod(at[3]);
        EXPECT_EQ(at[2], "/") << line;
        EXPECT_GT(std::fabs(sigma), 10.0) << line;
        EXPECT_GE(allowable, 100.0) << line;
        EXPECT_LE(std::fabs(sigma), allowable + 0.05) << line;
      }
    }
  }
  EXPECT_EQ(sections, 28);
}
#endif

#ifdef SECTION_PROGRAM
TEST(CompositeBridge, ListedStressesOfTheOuterGirderByHand) {
  const std::string text = read_file(kExamples + "/two_span_composite/TWO_SPAN_COMPOSITE.ZOZ");
  const SectionRun composite("kavo_composite_", "COMPOSITE");
  std::string err;
  ASSERT_EQ(composite.run(text, "RUN", err), 5) << err;  // stops after the section design
  const std::string listing = composite.listing();

  // The listed plates and flange stresses of G1, by section name.
  std::map<std::string, Listed> g1;
  for (const std::vector<std::string>& t : listed_sections(listing)) {
    if (t[0] != "G1") continue;
    Listed l;
    l.p = {std::stod(t[3]), std::stod(t[4]), std::stod(t[7]), std::stod(t[8]), std::stod(t[12])};
    l.su = std::stod(t[15]), l.su_allowable = std::stod(t[17]), l.sl = std::stod(t[19]), l.sl_allowable = std::stod(t[21]);
    g1[t[1]] = l;
  }
  ASSERT_EQ(g1.size(), 7u) << kavo::cp932_to_utf8(listing);

  // G1's force rows as written to the file: element start and end values of four columns.
  auto rows = [&](std::string_view keyword) {
    std::vector<std::vector<double>> r;
    for (const std::string& row : block_rows(text, keyword)) {
      std::istringstream w(row);
      std::string girder, line;
      w >> girder >> line;
      if (girder != "G1") continue;
      std::vector<double> v;
      for (std::string s; w >> s;) v.push_back(std::stod(s));  // "a/b" reads as a
      r.push_back(v);
    }
    return r;
  };
  const auto my = rows("[SEC_SF_MY]"), sz = rows("[SEC_SF_SZ]");
  const auto secondary = rows("[SEC_SLAB_CREEP_ETC_FORCE]");  // per cross line: M, S of three effects
  ASSERT_EQ(my.size(), 16u);
  ASSERT_EQ(sz.size(), 16u);
  ASSERT_EQ(secondary.size(), 17u);

  // Effective widths of G1 (upper flange 380 mm at the slab's reading, haunch 80): a cantilever
  // b = 1100 - 80 - 190 = 830 mm and b = (2600 - 2 x 80 - 2 x 190) / 2 = 1030 mm inward. In the
  // span (l = 32 m) b / l stays below 0.05: 2400 mm. Over the pier l = 0.2 (40 + 40) = 16 m.
  auto lambda = [](double b) {
    const double r = b / 16000;
    return b * (1.06 - 3.2 * r + 4.5 * r * r);
  };
  const double span_width = 830 + 1030 + 540, pier_width = lambda(830) + lambda(1030) + 540;
  // Bars of 336: D16 at 200 (upper) and 100 (lower) in the span, D22 at 100 in the hogging
  // range, counted over the full width 2400 and kept in the share of the effective width.
  const double d16 = 198.6, d22 = 387.1;

  // Sagging: the left end of SEC7 (splice J6 between the second and third stiffener past C13,
  // x = 65 + 2.5 + 0.625 m), where the lower flange is at its largest tension in case 2.
  {
    const double x = 68.125, u = x - 65;
    const std::size_t e = 13;
    auto parabola = [&](int column) {  // through the nodes C13, C14, C15
      const double v0 = node_value(my, e, column), v1 = node_value(my, e + 1, column), v2 = node_value(my, e + 2, column);
      const double s = (x - 70) / 5;
      return v1 + s * (v2 - v0) / 2 + s * s * (v0 - 2 * v1 + v2) / 2;
    };
    auto dead = [&](int column) {  // uniform load on the element: exact
      const double w = (sz[e][column] - sz[e][4 + column]) / 5;
      return my[e][column] + sz[e][column] * u - w * u * u / 2;
    };
    auto sec = [&](int c) { return secondary[e][2 * c] + (secondary[e + 1][2 * c] - secondary[e][2 * c]) * u / 5; };
    const Location l{parabola(0), parabola(1), dead(2), dead(3), sec(0), sec(1), sec(2), span_width,
                     12 * d16, 24 * d16, 57.5, false};
    expect_governing(case_stresses(g1["SEC7"].p, l), g1["SEC7"], 140.0, 140.0, 2, 'L', "SEC7 left end");
  }
  // Near the abutment the minimum after composite action is small: shrinkage and temperature put
  // the slab of case 4 into tension, and the upper flange of SEC7 at C15 carries that case on
  // the steel girder with the bars, temperature allowable 1.3 x 140.
  {
    const std::size_t k = 15;
    const Location l{node_value(my, k, 0), node_value(my, k, 1), node_value(my, k, 2), node_value(my, k, 3),
                     secondary[k][0], secondary[k][2], secondary[k][4], span_width, 12 * d16, 24 * d16, 57.5, false};
    expect_governing(case_stresses(g1["SEC7"].p, l), g1["SEC7"], 140.0, 140.0, 4, 'U', "SEC7 at C15");
  }
  // Over the pier P1 every case cracks the slab: steel and bars (21 D22 a layer on the 2191 mm
  // effective width), no creep (hogging dead load) and no shrinkage force near the support; the
  // temperature force acts along the whole girder. Upper flange: creep and shrinkage case 7,
  // allowable 210; lower flange: the temperature case 8 in compression.
  {
    const std::size_t k = 8;
    const double bars = std::trunc(24 * pier_width / 2400) * d22;
    EXPECT_EQ(bars, 21 * d22);
    const Location l{node_value(my, k, 0), node_value(my, k, 1), node_value(my, k, 2), node_value(my, k, 3),
                     secondary[k][0], secondary[k][2], secondary[k][4], pier_width, bars, bars, 60.5, true};
    const auto s = case_stresses(g1["SEC4"].p, l);
    expect_governing(s, g1["SEC4"], 210.0, 210.0, 7, 'U', "SEC4 at P1");
    // The lower flange's compression allowable carries the buckling reduction of the flange;
    // its base is the listed value over the temperature factor.
    expect_governing(s, g1["SEC4"], 210.0, g1["SEC4"].sl_allowable / 1.15, 8, 'L', "SEC4 at P1");
    EXPECT_LT(g1["SEC4"].sl_allowable / 1.15, 210.0);
  }
}
#endif

#ifdef SECTION_PROGRAM
// The example is symmetric about the pier P1 (two spans of 40 m, the same loads, slab and input
// plates in both spans), so SEC k and SEC 8 - k of a girder must list the same plates and
// grades, and their governing flange stresses may differ only by the nodes and sub-panels not
// lying mirrored. A section sized before a flange was widened for the whole girder once kept
// the thicker plates of the narrower flange (SEC1 30 mm heavier than SEC7).
TEST(CompositeBridge, MirroredSectionsOfTheSymmetricBridgeListTheSamePlates) {
  const std::string text = read_file(kExamples + "/two_span_composite/TWO_SPAN_COMPOSITE.ZOZ");
  const SectionRun composite("kavo_composite_", "COMPOSITE");
  std::string err;
  ASSERT_EQ(composite.run(text, "RUN", err), 5) << err;  // stops after the section design
  const std::string listing = composite.listing();

  // Words of each listed section by (girder, section number).
  std::map<std::pair<std::string, int>, std::vector<std::string>> rows;
  for (const std::vector<std::string>& t : listed_sections(listing)) {
    if (t[1].rfind("SEC", 0) != 0) continue;
    rows[{t[0], std::stoi(t[1].substr(3))}] = t;
  }
  ASSERT_EQ(rows.size(), 28u) << kavo::cp932_to_utf8(listing);
  for (const std::string g : {"G1", "G2", "G3", "G4"})
    for (int k = 1; k <= 3; ++k) {
      const auto& a = rows.at({g, k});
      const auto& b = rows.at({g, 8 - k});
      const std::string where = g + " SEC" + std::to_string(k) + " / SEC" + std::to_string(8 - k);
      // Upper flange, lower flange and web: width, thickness and grade.
      for (std::size_t i = 3; i <= 13; ++i) {
        if (i == 6 || i == 10) continue;  // the plate letters L and W
        EXPECT_EQ(a[i], b[i]) << where << " word " << i;
      }
      for (std::size_t i : {15u, 17u, 19u, 21u}) EXPECT_NEAR(std::stod(a[i]), std::stod(b[i]), 0.5) << where << " word " << i;
    }
}
#endif

// With twice the shrinkage and no temperature difference the slab effects over the pier are the
// creep and shrinkage secondary moments alone (no primary force there: no shrinkage near the
// pier, no creep under a hogging dead load). The pier section must carry that moment on the
// cracked section within 1.15 times its allowables: the upper flange in tension, the lower one
// in compression against its lateral and local buckling allowable.
TEST(CompositeBridge, PierSectionCarriesTheCreepAndShrinkageMoment) {
  sb::CompositeLayout c = layout();
  c.shrink_eps = 0.0004;
  c.temperature_c = 0;
  const sb::CompositeDesign cd = sb::design_composite_bridge(c);
  const sb::BridgeDesign& d = cd.design;
  ASSERT_EQ(d.stations_m[8], 40.0);
  for (std::size_t g = 0; g < d.girders.size(); ++g) {
    const std::string where = sb::girder_name(int(g));
    const sb::CompositeGirder& cg = cd.girders[g];
    EXPECT_EQ(cg.secondary_knm[2], 0.0) << where;
    const double extra = cg.secondary_knm[0] + cg.secondary_knm[1];
    ASSERT_LT(extra, -3000.0) << where;  // a hogging moment that matters next to the loads
    std::size_t s = 0;
    for (double xs : d.splice_stations_m)
      if (xs < 40.0) ++s;
    const sb::SectionPlates& p = d.girders[g].sections[s];
    const double bsup = *std::min_element(cg.effective_support_mm.begin(), cg.effective_support_mm.end());
    const Hand st = hand_section(p, 2200, 0, 0, 0), cr = hand_section(p, 2200, 0, 0, 387.1 * bsup / 100);
    const double top = p.lower_thickness + 2200 + p.upper_thickness;
    const sb::ElementForces& f = d.girders[g].forces[7];  // its end is the pier
    const double pre = f.moment[1][2], rest = f.moment[1][1] - pre;
    ASSERT_LT(pre, 0.0) << where;
    ASSERT_LT(rest, 0.0) << where;
    auto at = [&](double m_after, double z) { return (-pre * (z - st.z) / st.i - m_after * (z - cr.z) / cr.i) * 1e6; };
    double sa_u = 0, sa_l = 0;
    kavo::materials::mat_allowable_bending_stress(p.upper_grade, p.upper_thickness, sa_u);
    kavo::materials::mat_allowable_bending_stress(p.lower_grade, p.lower_thickness, sa_l);
    double local = sa_l, lo = 0, hi = 0;
    kavo::materials::mat_allowable_outstanding_plate(p.lower_grade, p.lower_thickness, local,
                                                     (p.lower_width - p.web_thickness) / 2.0, lo, hi);
    local = std::min(local, sa_l);
    double lateral = local;
    kavo::materials::mat_allowable_bending_compression(p.lower_grade, p.lower_thickness, lateral,
                                                       2200.0 * p.web_thickness, double(p.lower_width) * p.lower_thickness,
                                                       p.lower_width, 5000);
    lateral = std::min(lateral, local);
    ASSERT_GT(sa_u, 0.0);
    ASSERT_GT(lateral, 0.0);
    EXPECT_LE(at(rest, top), sa_u + 1e-6) << where;
    EXPECT_LE(-at(rest, 0), lateral + 1e-6) << where;
    EXPECT_LE(at(rest + extra, top), 1.15 * sa_u + 1e-6) << where;
    EXPECT_LE(-at(rest + extra, 0), 1.15 * lateral + 1e-6) << where;
  }
}

// A short girder of two 10 m spans and a 1 m web, one section along it: its upper flange, narrow
// and hardly stressed once the slab acts, needs less than the width ratio of 16 asks for, and
// stays at the 10 mm floor of a flange, not a millimetre more.
TEST(CompositeBridge, LightUpperFlangeEndsAtTheTenMillimetreFloor) {
  sb::CompositeLayout c = layout();
  c.bridge.spans_m = {10.0, 10.0};
  c.bridge.web_depth_mm = 1000;
  c.bridge.splices.clear();
  const sb::CompositeDesign cd = sb::design_composite_bridge(c);
  for (std::size_t g = 0; g < cd.design.girders.size(); ++g) {
    ASSERT_EQ(cd.design.girders[g].sections.size(), 1u);
    const sb::SectionPlates& p = cd.design.girders[g].sections[0];
    EXPECT_LT(std::ceil((p.upper_width - p.web_thickness) / 2.0 / 16), 10) << sb::girder_name(int(g));
    EXPECT_EQ(p.upper_thickness, 10) << sb::girder_name(int(g)) << " " << p.upper_width;
    EXPECT_GE(p.lower_thickness, 10) << sb::girder_name(int(g));
  }
}
