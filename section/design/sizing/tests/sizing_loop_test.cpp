// The plate-girder sizing loop: the I-section stress step on the sample's G1 SEC4, the
// stiffener check text, and whole runs of the loop on a one-section girder (every check it
// reports holds for the final plates, a second run changes nothing, the pass limit stops).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "kavo/materials/plates.hpp"
#include "kavo/materials/proportions.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/design/sizing_loop.hpp"
#include "kavo/section/design/sizing_rules.hpp"
#include "sizing_loop_fixture.hpp"
#include "sizing_loop_internal.hpp"

namespace kavo::section {
namespace {

using testing::SizingFixture;

// G1 SEC4: upper 440 x 29, lower 460 x 38, web 2300 x 12 (m), M = -7969 kN·m, S = 1171 kN.
TEST(SizingStressStep, SampleSectionFibreStressesShearAndCombinedRatio) {
  materials::ISectionProperties p;
  materials::mat_i_section_properties(0.44, 0.029, 0.46, 0.038, 2.3, 0.012, p);
  const ISectionSetStress st = sec_i_section_set_stress(p, 0.029, 0.038, 2.3, 0.012, -7969, 1171);
  EXPECT_NEAR(st.sigma[0], 192.41, 0.01);
  EXPECT_NEAR(st.sigma[1], -164.68, 0.01);
  EXPECT_NEAR(st.sigma[2], 188.03, 0.01);
  EXPECT_NEAR(st.sigma[3], -158.95, 0.01);
  EXPECT_NEAR(st.tau, 42.43, 0.01);
  // Reserve against the full-strength allowable 210 of SM490Y up to 40 mm.
  std::array<double, 2> reserve{}, used{};
  sec_resolve_range_positions(0, reserve, used, st.sigma[0], st.sigma[1], {210, 210}, {210, 210});
  EXPECT_NEAR(reserve[0], 1.0914, 1e-4);
  const std::array<double, 2> edges = sec_i_section_edge_ratios(st.sigma, 210);
  EXPECT_NEAR(edges[0] + sec_shear_ratio_squared(st.tau, 120), 0.9267, 1e-4);
}

TEST(SizingStressStep, AxialShareFollowsTheSetAndAZeroAllowableNeverPasses) {
  std::array<double, 4> sigma{10, -10, 5, -5};
  sec_i_section_add_axial(sigma, true, 2, {3, -4});
  EXPECT_EQ(sigma, (std::array<double, 4>{6, -14, 1, -9}));
  // A stored allowable of zero: the stress is far over, not divided by zero nor passed.
  EXPECT_EQ(sec_i_section_edge_ratios({0, 0, 50, 0}, 0.0)[0], not_allowed_ratio);
  EXPECT_EQ(sec_i_section_edge_ratios({0, 0, 50, 0}, 0.0)[1], 0.0);
  EXPECT_EQ(sec_shear_ratio_squared(10, 0), not_allowed_ratio);
  EXPECT_EQ(sec_shear_ratio_squared(0, -1), 0.0);
}

TEST(SizingWebStage, StiffenerCheckTexts) {
  using sizing_detail::stiffener_check_text;
  struct Case {
    double v;
    int place, stiffener;
    bool side;
    const char* expected;
  } cases[] = {
      {0.618, -3, 0, false, "VS(中)= 0.618"},
      {0.0, -3, 0, false, "VS(中)= 0.000"},
      {1.0, -1, 0, false, "VS(左)= 1.000"},
      {1.0004, -2, 0, false, ">VS(右)=1.000>1.0 <OUT>"},
      {0.5, 1, 2, true, "VS(C1-V2後)= 0.500"},
      {1.25, 1, -1, false, ">VS(C2前)=1.250>1.0 <OUT>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(stiffener_check_text(c.v, c.place, 0, c.stiffener, c.side, "C1                  ", "C2"),
              utf8_to_cp932(c.expected))
        << c.expected;
}

// The web panel of the sample's G1 SEC4 at its check point: a = 1.25, b = 2.3, t = 0.012 m,
// one row, σ = -158.95, τ = 42.43: VS = 0.618 and passes.
TEST(SizingWebStage, SamplePanelValueAndItsText) {
  double v = 0;
  materials::mat_web_panel_buckling_ratio(v, 1.25, 2.3, 0.012, -158.95, 42.43, 1);
  EXPECT_NEAR(v, 0.618, 5e-4);
  EXPECT_EQ(sizing_detail::stiffener_check_text(v, -3, 0, 0, false, "", ""), "VS(中)= 0.618"_sj);
}

// The least web for the depth-to-thickness limits the stage uses (h = 2300 mm).
TEST(SizingWebStage, MinimumWebThicknessByGradeAndRows) {
  struct Case {
    const char* grade;
    int rows, expected_mm;
  } cases[] = {{"SM490Y", 1, 12}, {"SM490Y", 0, 19}, {"SM400", 1, 9}};
  for (const Case& c : cases) {
    std::int32_t need = 0;
    double sigma = 0, limit = 0;
    materials::mat_web_depth_ratio_limit(0, need, c.grade, 2.3, 210, sigma, c.rows, limit);
    EXPECT_EQ(need, c.expected_mm) << c.grade << " " << c.rows;
  }
}

// The sub-panels of each section of a girder on nodes 1..5 (four panels of four parts): section
// 1 over nodes 1..2, section 2 from part 2 of panel 2 to node 4, section 3 from part 3 of panel 4
// to the girder's end. A section after the first starts at the part it starts in; the last panel
// of a section ends at the part the next section starts in (one part earlier for the web panel
// check, which leaves the boundary part to the next section) or is left out when the next section
// has no length in it; the girder's last section ends before the girder's final part.
TEST(SizingSubPanels, EachSectionTakesThePartsBetweenItsBoundaries) {
  AreasGuard guard;
  auto& M = areas().main_girder_model_area;
  M.first_cross_line.resize(1);
  M.first_cross_line(1) = 1;
  M.panel_count.resize(1);
  M.panel_count(1) = 4;
  M.section_count.resize(1);
  M.section_count(1) = 3;
  M.vstiff_count.resize(1, 5, 2);
  for (int p = 1; p <= 4; ++p) M.vstiff_count(1, p, 1) = 3;
  M.section_cross_line.resize(1, 3, 2);
  M.section_vstiff_no.resize(1, 3, 2);
  M.section_offset.resize(1, 3, 2);
  const int bounds[3][2] = {{1, 2}, {2, 4}, {4, 5}};
  for (int sec = 1; sec <= 3; ++sec) {
    M.section_cross_line(1, sec, 1) = bounds[sec - 1][0];
    M.section_cross_line(1, sec, 2) = bounds[sec - 1][1];
  }
  M.section_vstiff_no(1, 2, 1) = 1, M.section_offset(1, 2, 1) = 1.0;
  M.section_vstiff_no(1, 3, 1) = 2, M.section_offset(1, 3, 1) = 0.5;
  using Parts = std::vector<std::pair<int, int>>;
  auto parts = [](int section, bool check_bounds) {
    Parts out;
    for (const sizing_detail::SubPanel& sp : sizing_detail::SizingLoop(areas(), 1, section).sub_panels(check_bounds))
      out.emplace_back(sp.p, sp.k);
    return out;
  };
  EXPECT_EQ(parts(1, false), (Parts{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}}));
  EXPECT_EQ(parts(1, true), (Parts{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}}));
  EXPECT_EQ(parts(2, false), (Parts{{2, 2}, {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 1}, {4, 2}, {4, 3}}));
  EXPECT_EQ(parts(2, true), (Parts{{2, 2}, {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 1}, {4, 2}}));
  EXPECT_EQ(parts(3, false), (Parts{{4, 3}}));
  EXPECT_EQ(parts(3, true), (Parts{{4, 3}}));
  // Section 3 without length in panel 4 before its start: section 2 leaves panel 4 out.
  M.section_offset(1, 3, 1) = 0.0005;
  EXPECT_EQ(parts(2, false), (Parts{{2, 2}, {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}));
}

class SizingLoopTest : public SizingFixture {
 protected:
  struct Snapshot {
    std::array<double, 8> plates{};
    std::array<std::string, 3> grades, texts;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot() {
    auto& M = m();
    Snapshot s;
    for (int e = 1; e <= 2; ++e) {
      s.plates[e - 1] = M.upper_flange_width(1, 1, e);
      s.plates[e + 1] = M.upper_flange_thickness(1, 1, e);
      s.plates[e + 3] = M.lower_flange_thickness(1, 1, e);
      s.plates[e + 5] = M.web_plate_thickness(1, 1, 1, e);
    }
    s.grades = {std::string(M.upper_flange_material(1, 1).trimmed()),
                std::string(M.lower_flange_material(1, 1).trimmed()), std::string(M.web_material(1, 1).trimmed())};
    for (int p = 1; p <= 3; ++p) s.texts[p - 1] = std::string(M.plate_decision_text(1, 1, p).trimmed());
    return s;
  }
  // Recomputes the flange stresses at both section ends from the final plates and checks
  // them against the allowables of the allowable-stress service, less the margin.
  void expect_ends_within_allowables() {
    auto& M = m();
    for (int end = 1; end <= 2; ++end) {
      const double bu = M.upper_flange_width(1, 1, end), tu = M.upper_flange_thickness(1, 1, end);
      const double bl = M.lower_flange_width(1, 1, end), tl = M.lower_flange_thickness(1, 1, end);
      const double hw = M.section_web_height(1, 1, 1, end), tw = M.web_plate_thickness(1, 1, 1, end);
      materials::ISectionProperties p;
      materials::mat_i_section_properties(bu, tu, bl, tl, hw, tw, p);
      std::array<double, 4> d{};
      std::array<double, 2> ten{}, com{}, web{};
      double tau_a = 0, ref = 0;
      const int q = end == 1 ? 1 : 2;
      ASSERT_EQ(sec_allowable_compression_stress(1, q, 0, 0, 0, {100, 100}, {1000, 1000}, M.flange_fixed_distance, d,
                                                 ten, com, web, tau_a, ref, 1, 3, M.first_cross_line, 0, "SM490Y",
                                                 "SM490Y", "SM490Y", bu, tu, bl, tl, hw, tw),
                0);
      for (int c = 1; c <= 2; ++c) {
        const double moment = -r().BoundaryForceTable(1, end, c, 5), shear = -r().BoundaryForceTable(1, end, c, 3);
        const ISectionSetStress st = sec_i_section_set_stress(p, tu, tl, hw, tw, moment, shear);
        for (int f = 0; f < 2; ++f) {
          const double allowed = st.sigma[f] >= -0.001 ? ten[f] : com[f];
          EXPECT_LE(std::fabs(st.sigma[f]), allowed - rc().stress_margin + 1e-9)
              << "end " << end << " set " << c << " flange " << f + 1;
        }
        EXPECT_LE(std::fabs(st.tau), tau_a - rc().stress_margin + 1e-9);
      }
    }
  }
};

// A flange the stress rule set ("応力度") growing from a thin plate is the thinnest that passes:
// started one millimetre thinner, the loop finds a place where that fails and gives the
// millimetre back (the governing place may be a check point or a node, not an end).
TEST_F(SizingLoopTest, OneMillimetreLessOnAStressFlangeFailsItsStressCheck) {
  build();
  rc().stress_margin = 2.0;
  // As a design run sizes: the flanges start from a thin plate and grow.
  for (auto* t : {&m().upper_flange_thickness, &m().lower_flange_thickness})
    for (int end = 1; end <= 2; ++end) (*t)(1, 1, end) = 0.014;
  ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
  expect_ends_within_allowables();
  int stress_flanges = 0;
  for (int f = 0; f < 2; ++f) {
    if (cp932_to_utf8(m().plate_decision_text(1, 1, f + 1).trimmed()) != "応力度") continue;
    ++stress_flanges;
    SCOPED_TRACE(f == 0 ? "upper flange" : "lower flange");
    auto& t = f == 0 ? m().upper_flange_thickness : m().lower_flange_thickness;
    const double sized[2] = {t(1, 1, 1), t(1, 1, 2)};
    for (int end = 1; end <= 2; ++end) t(1, 1, end) = sized[end - 1] - 0.001;
    ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
    EXPECT_NEAR(std::max(t(1, 1, 1), t(1, 1, 2)), std::max(sized[0], sized[1]), 1e-9);
    for (int end = 1; end <= 2; ++end) t(1, 1, end) = sized[end - 1];
  }
  EXPECT_GE(stress_flanges, 1) << "the sample section has a flange the stresses set";
}

TEST_F(SizingLoopTest, SizedSectionMeetsItsChecksAndASecondRunChangesNothing) {
  build();
  rc().stress_margin = 2.0;
  const SectionSizingOutcome first = sec_auto_size_sections(0, true, true, 1, 1);
  ASSERT_TRUE(first.ok()) << first.reason;
  ASSERT_FALSE(areas().section_sizing_state_area.DesignFailedFlag);
  expect_ends_within_allowables();
  // The stored minimum flange thicknesses follow the outstanding width: ceil((b - t_w) / 32).
  const double tw = m().web_plate_thickness(1, 1, 1, 1);
  EXPECT_EQ(r().FlangeMinimumThicknessTable(1, 1, 1, 1),
            static_cast<int>(std::ceil((m().upper_flange_width(1, 1, 1) - tw) * 1000 / 32 - 1e-9)));
  // The web meets its least thickness for the rows it got.
  EXPECT_GE(static_cast<int>(tw * 1000 + 0.01), r().RequiredWebThicknessTable(1, 1, 1, 1));
  const Snapshot once = snapshot();
  const SectionSizingOutcome second = sec_auto_size_sections(0, true, true, 1, 1);
  ASSERT_TRUE(second.ok()) << second.reason;
  EXPECT_EQ(snapshot(), once);
}

// The web the panel check raised ("補剛材") fails that check with one millimetre less.
TEST_F(SizingLoopTest, OneMillimetreLessOnTheStiffenerWebFailsItsPanelCheck) {
  build();
  rc().stress_margin = 2.0;
  ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
  ASSERT_EQ(cp932_to_utf8(m().plate_decision_text(1, 1, 3).trimmed()), "補剛材");
  const std::string passed = cp932_to_utf8(r().StiffenerCheckTextTable(1, 1, 1).trimmed());
  EXPECT_EQ(passed.find('>'), std::string::npos) << passed;
  // Same rows, same forces, 1 mm thinner web, nothing sized.
  for (int e = 1; e <= 2; ++e) m().web_plate_thickness(1, 1, 1, e) -= 0.001;
  rc().automatic_section = 0;
  rc().automatic_h_stiff = 0;
  ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
  const std::string failed = cp932_to_utf8(r().StiffenerCheckTextTable(1, 1, 1).trimmed());
  EXPECT_EQ(failed.rfind(">VS(", 0), 0u) << failed;
  EXPECT_NE(failed.find(">1.0 <OUT>"), std::string::npos) << failed;
}

TEST_F(SizingLoopTest, StartPlatesOfTheSampleKeepTheirStressesAtTheCheckPoint) {
  build();
  rc().automatic_section = 0;  // stresses and checks only
  rc().automatic_h_stiff = 0;
  ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
  // Check point 1 at C2 takes the interpolated plates into slot 3 and the sample's stresses.
  EXPECT_NEAR(m().upper_flange_thickness(1, 1, 3), 0.029, 1e-12);
  EXPECT_NEAR(m().section_web_height(1, 1, 1, 3), 2.3, 1e-9);
  EXPECT_NEAR(r().PositionSteelStressTable(1, 1, 3, 1, 1), 192.41, 0.01);
  EXPECT_NEAR(r().PositionSteelStressTable(1, 1, 3, 4, 1), -158.95, 0.01);
  EXPECT_NEAR(r().PositionShearStressTable(1, 1, 3, 1, 1), 42.43, 0.01);
  // Nothing changed with automatic design off.
  EXPECT_NEAR(m().web_plate_thickness(1, 1, 1, 1), 0.012, 1e-12);
  EXPECT_EQ(m().plate_decision_text(1, 1, 3).trimmed(), "");
}

TEST_F(SizingLoopTest, FixedPlatesAreNeverChanged) {
  build(-20000, 3000);
  for (int p = 1; p <= 3; ++p) m().plate_decision_text(1, 1, p) = FixedText<256>("固定"_sj);
  const Snapshot before = snapshot();
  ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
  EXPECT_EQ(snapshot(), before);
}

TEST_F(SizingLoopTest, PassLimitStopsWithStatusOneNamingGirderAndSection) {
  // A shear no web can carry within the passes: each pass adds 1 mm to the web.
  build(-7969, 1e7, "answer ok\n");
  rc().thick_1mm_size_no_market_size = -1;
  m().web_thickness_limit(1, 1) = 1e6;
  const SectionSizingOutcome out = sec_auto_size_sections(0, true, true, 1, 1);
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.reason.find("girder 1, section 1"), std::string::npos) << out.reason;
  // The web grew once per pass up to the limit: 12 mm + 10000 mm.
  EXPECT_NEAR(m().web_plate_thickness(1, 1, 1, 1), 0.012 + sizing_pass_limit * 0.001, 1e-6);
  const std::string text = listing();
  EXPECT_NE(text.find("主桁名：G1"), std::string::npos) << text;
  EXPECT_NE(text.find("断面名：SEC4"), std::string::npos) << text;
  EXPECT_NE(text.find("N41:メモ帳(NOTEPAD.EXE)を終了してください！"), std::string::npos);
}

// A sagging moment of 7969 kN·m with 2500 kN of shear on a fixed 12 mm web, the upper flange
// in compression without lateral restraint ("曲げ", 8 m between fixed points: σca about 135
// N/mm2), 1-mm steps. The flange stresses settle with a thick upper flange, so the combined stress
// of the web governs at the lower edge: the combined-stress steps thicken the lower flange alone
// and leave the upper one as the flange stress check left it (thinning it with the lower one
// would overstress it). Every end stress stays within its allowable less the margin.
TEST_F(SizingLoopTest, CombinedStressAtTheLowerEdgeThickensTheLowerFlangeAlone) {
  build(7969, 2500);
  rc().stress_margin = 2.0;
  rc().thick_1mm_size_no_market_size = -1;
  rc().compression_u_flg = FixedText<4>("曲げ"_sj);
  auto& M = m();
  M.plate_decision_text(1, 1, 3) = FixedText<256>("固定"_sj);
  for (int k = 1; k <= 3; ++k)
    for (int side = 1; side <= 2; ++side)
      for (int i = 1; i <= 4; ++i) M.flange_fixed_distance(1, k, side, i) = 8.0;
  const SectionSizingOutcome out = sec_auto_size_sections(0, true, true, 1, 1);
  ASSERT_TRUE(out.ok()) << out.reason;
  ASSERT_FALSE(areas().section_sizing_state_area.DesignFailedFlag);
  EXPECT_EQ(cp932_to_utf8(M.plate_decision_text(1, 1, 1).trimmed()), "応力度");
  EXPECT_EQ(cp932_to_utf8(M.plate_decision_text(1, 1, 2).trimmed()), "合成応力度");
  EXPECT_DOUBLE_EQ(M.web_plate_thickness(1, 1, 1, 1), 0.012);
  // The lower edge is within the combined limit 1.2 - 1.2 x 2 / σa of its flange.
  const double sigma_a = r().PositionCaseAllowableTable(1, 1, 1, 2, 1);
  EXPECT_LE(r().PositionCaseCombinedTable(1, 1, 1, 2, 1), 1.2 - 1.2 * 2.0 / sigma_a);
  expect_ends_within_allowables();
}

// The web shear check with only that check able to change the web (the thickness recheck switch
// on, automatic design off): a web whose largest shear stress (90.7 N/mm2 under 2500 kN) equals
// its allowable of 120 less the margin passes; 0.01 N/mm2 more margin thickens it by 1 mm with
// the text "せん断応力度", after which it passes.
TEST_F(SizingLoopTest, WebShearAtItsLimitPassesAndJustOverIsThickened) {
  auto start = [&] {
    build(-7969, 2500);
    rc().automatic_section = 0;
    rc().automatic_h_stiff = 0;
    rc().thick_1mm_size_no_market_size = -1;
  };
  start();
  ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
  double tau = 0;  // over the positions and the nodes the check visits
  for (int set = 1; set <= 2; ++set) {
    for (int pos = 1; pos <= 3; ++pos) tau = std::max(tau, std::fabs(r().PositionShearStressTable(1, 1, pos, 1, set)));
    for (int n = 1; n <= 3; ++n) tau = std::max(tau, std::fabs(r().NodeShearStressTable(1, n, 1, set)));
  }
  EXPECT_NEAR(tau, 90.58, 0.01);
  const double tau_a = r().PositionShearAllowableTable(1, 1, 1, 1, 1);
  ASSERT_EQ(tau_a, 120.0);
  struct Case {
    double more_margin, web;
    const char* text;
  } cases[] = {{0.0, 0.012, ""}, {0.01, 0.013, "せん断応力度"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    start();
    areas().section_sizing_state_area.ThicknessRecheckSwitch = true;
    // τ lies between 60 and 240, so τa - (τa - τ) gives τ back exactly.
    rc().stress_margin = tau_a - tau + c.more_margin;
    ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
    EXPECT_NEAR(m().web_plate_thickness(1, 1, 1, 1), c.web, 1e-12);
    EXPECT_NEAR(m().web_plate_thickness(1, 1, 1, 2), c.web, 1e-12);
    EXPECT_EQ(cp932_to_utf8(m().plate_decision_text(1, 1, 3).trimmed()), c.text);
  }
}

// The web stage on the unsized sample (stresses and checks only): every web panel is 2.5 m long,
// h = 2.3 m, t = 12 mm; the lower web edge is compressed, σ = -158.949 N/mm2 in set 1
// (-79.784 in set 2), τ = 42.428 N/mm2 in set 1 (-21.74 in set 2); the upper edge is in tension
// and is not checked. Rows are given by hand and left as they are.
class SizingWebStageRun : public SizingLoopTest {
 protected:
  static constexpr double sigma = -158.949, tau = 42.428;
  static double panel(int rows) {
    double v = 0;
    materials::mat_web_panel_buckling_ratio(v, 2.5, 2.3, 0.012, sigma, tau, rows);
    return v;
  }
  static std::int32_t least_web_mm(int rows) {
    std::int32_t need = 0;
    double compression = -sigma, limit = 0;
    materials::mat_web_depth_ratio_limit(0, need, "SM490Y", 2.3, 210, compression, rows, limit);
    return need;
  }
  void checks_only() {
    build();
    rc().automatic_section = 0;
    rc().automatic_h_stiff = 0;
  }
  void rows(int p, int k, int edge, int n) { m().hstiff_rows(1, p, k, 1, edge) = n; }
};

// The section values stored at the end of a sub-panel, at an intermediate stiffener (computed
// there) and at the panel's end node (copied from the node), are those of the plates there:
// A = 0.05784 m2 and I = 0.0528234 m4 by hand, Iy, J and the axis as the section service gives
// them, in side 1 and nowhere else.
TEST_F(SizingWebStageRun, SubPanelEndsStoreTheSectionValuesOfTheirPlates) {
  checks_only();
  ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
  materials::ISectionProperties want;
  materials::mat_i_section_properties(0.44, 0.029, 0.46, 0.038, 2.3, 0.012, want);
  EXPECT_NEAR(want.A, 0.05784, 1e-9);
  EXPECT_NEAR(want.Ix, 0.0528234, 1e-7);
  const auto& sp = r().SubPanelResultSet;
  for (int k : {1, 4}) {
    SCOPED_TRACE(k);
    const std::array<double, 5> got{sp.area(1, 1, 1, k, 1), sp.inertia(1, 1, 1, k, 1),
                                    sp.lateral_inertia(1, 1, 1, k, 1), sp.torsion(1, 1, 1, k, 1),
                                    sp.axis(1, 1, 1, k, 1)};
    const std::array<double, 5> expected{want.A, want.Ix, want.Iy, want.J, want.e};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(got[i], expected[i], 1e-12 + 1e-9 * std::fabs(expected[i])) << i;
    for (const auto* t : {&sp.area, &sp.inertia, &sp.lateral_inertia, &sp.torsion, &sp.axis})
      EXPECT_EQ((*t)(1, 1, 1, k, 2), 0.0);
  }
}

// Positions 1, 2 and 3 test the sub-panels (1, 1), (2, 4) (the last of the girder's last panel)
// and (2, 1) (check point 1 at C2) with the position's set-1 shear, the larger one, and the larger
// of the sub-panel's two rows: one upper row each makes them pass with one row. The sub-panels
// have no lower rows and fail; the first of them, part 1 of panel 1, is the worst: its follower
// is as long and has as many rows, so it is named by its own stiffener, not the follower's side.
TEST_F(SizingWebStageRun, PositionsTakeTheirSubPanelAndTheWorstSubPanelNamesItsStiffener) {
  checks_only();
  for (auto [p, k] : {std::pair{1, 1}, std::pair{2, 4}, std::pair{2, 1}}) rows(p, k, 1, 1);
  ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
  const double one = panel(1), none = panel(0);
  ASSERT_GT(none, one);
  for (int pos = 1; pos <= 3; ++pos) EXPECT_NEAR(r().SectionPanelCheckTable(1, 1, pos, 1), one, 1e-3 * one) << pos;
  EXPECT_NEAR(r().SubPanelCheckTable(1, 1, 1, 1), none, 1e-3 * none);
  EXPECT_NEAR(r().SubPanelCheckTable(1, 2, 3, 1), none, 1e-3 * none);
  // 1.271 with one row, 4.393 without.
  EXPECT_NEAR(one, 1.2706, 1e-4);
  EXPECT_EQ(cp932_to_utf8(r().StiffenerCheckTextTable(1, 1, 1).trimmed()), ">VS(C1-V1前)=4.393>1.0 <OUT>");
}

// The least web thickness of each section end takes the rows of the sub-panels: one row in the
// first sub-panel of the section counts for the start, in the last (part 3 of panel 2: the
// girder's final sub-panel belongs to no section) for the end, anywhere else for both; rows
// that are all 2 leave both ends at 2, no rows at all both at 0.
TEST_F(SizingWebStageRun, LeastWebThicknessCountsTheSingleRowsOfEachEnd) {
  struct Row {
    int p, k, edge, n;
  };
  struct Case {
    const char* name;
    std::vector<Row> rows;
    int start, end;  // row counts of the two ends
  } cases[] = {
      {"no rows", {}, 0, 0},
      {"one row inside", {{1, 3, 1, 1}}, 1, 1},
      {"one row at the start", {{1, 1, 2, 1}}, 1, 2},
      {"one row at the end", {{2, 3, 1, 1}}, 2, 1},
      {"one row at both", {{1, 1, 1, 1}, {2, 3, 2, 1}}, 1, 1},
      {"two rows inside", {{1, 2, 1, 2}}, 2, 2},
      {"two rows inside, one at the start", {{1, 2, 1, 2}, {1, 1, 1, 1}}, 1, 2},
  };
  ASSERT_NE(least_web_mm(1), least_web_mm(2));
  ASSERT_NE(least_web_mm(0), least_web_mm(1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    checks_only();
    for (const Row& x : c.rows) rows(x.p, x.k, x.edge, x.n);
    ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
    EXPECT_EQ(r().RequiredWebThicknessTable(1, 1, 1, 1), least_web_mm(c.start));
    EXPECT_EQ(r().RequiredWebThicknessTable(1, 1, 2, 1), least_web_mm(c.end));
  }
}

// Rows from the depth-to-thickness ratio under each permitted-rows setting, at the compressed
// lower edge of every sub-panel of the hogging section (M = -4000 kN·m; the upper edge gets
// none): one row is the least for a 12 mm web (19 mm without, 12 with one), so the settings that
// start without rows take one, "2" starts at two; a 9 mm web needs two, which "1" and "10" do
// not permit. The panels pass with the rows they got, so no row is added for buckling.
TEST_F(SizingWebStageRun, RowsStartAndStopAsThePermittedRowsSettingSays) {
  struct Case {
    std::int32_t mode;
    double web;
    int rows;
  } cases[] = {{0, 0.012, 0},  {1, 0.012, 1},  {2, 0.012, 2},  {10, 0.012, 1}, {12, 0.012, 1},
               {120, 0.012, 1}, {1, 0.009, 1}, {10, 0.009, 1}, {12, 0.009, 2}, {120, 0.009, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", web " << c.web);
    build(-4000, 600);
    rc().automatic_section = 0;
    rc().max_h_stiff_number = c.mode;
    for (int e = 1; e <= 2; ++e) m().web_plate_thickness(1, 1, 1, e) = c.web;
    ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(m().hstiff_rows(1, p, k, 1, 2), c.rows) << p << "-" << k;
        EXPECT_EQ(m().hstiff_rows(1, p, k, 1, 1), 0) << p << "-" << k;
      }
  }
}

// The edges that take rows follow the signs of the two set moments at the sub-panel's end: a
// positive moment compresses the upper edge, a negative one the lower; moments within 1e-6 kN·m
// of zero compress neither. Shear of 1 kN: the panels pass with any rows.
TEST_F(SizingWebStageRun, RowsGoToTheEdgesTheSetMomentsCompress) {
  struct Case {
    const char* name;
    double m1, m2;  // kN·m, as the loop takes them
    int upper, lower;
  } cases[] = {
      {"hogging", -4000, -2000, 0, 1},
      {"sagging", 4000, 2000, 1, 0},
      {"sets of both signs", 4000, -2000, 1, 1},
      {"both within 1e-6", -9e-7, -5e-7, 0, 0},
      {"signs within 1e-6", 9e-7, -9e-7, 0, 0},
      {"one set just over", 2e-6, 0, 1, 0},
      {"one set just under", -5e-7, -2e-6, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.m1, 1.0);
    rc().automatic_section = 0;
    auto& coeffs = areas().girder_line_spline_area.girder_moment_coeffs;
    for (int p = 1; p <= 2; ++p) coeffs(1, p, 2, 1, 1) = -c.m2;  // the spline holds the reversed sign
    ASSERT_TRUE(sec_auto_size_sections(0, true, true, 1, 1).ok());
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(m().hstiff_rows(1, p, k, 1, 1), c.upper) << p << "-" << k;
        EXPECT_EQ(m().hstiff_rows(1, p, k, 1, 2), c.lower) << p << "-" << k;
      }
  }
}

}  // namespace
}  // namespace kavo::section
