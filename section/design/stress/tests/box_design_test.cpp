// The box-girder plate design loop. Its section calculation of a box make-up waits for the
// web-line cuts and the flange sub-panels, so the loop's passes are run here on the plate
// girder of the sizing tests (its section calculation is complete), with the two webs of the
// loop given the same plates; the box girder itself must stop cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "box_design_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/materials/proportions.hpp"
#include "kavo/section/design/stress_section.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "sizing_loop_fixture.hpp"

namespace kavo::section {
namespace {

class BoxDesignTest : public testing::SizingFixture {
 protected:
  // Web 2 as web 1, so that the loop's two webs are alike.
  void twin_webs() {
    auto& M = m();
    for (int slot = 1; slot <= 4; ++slot) {
      M.web_plate_thickness(1, 1, 2, slot) = M.web_plate_thickness(1, 1, 1, slot);
      M.section_web_height(1, 1, 2, slot) = M.section_web_height(1, 1, 1, slot);
    }
  }
  struct Plates {
    double ut, lt, w1, w2;
    bool operator==(const Plates&) const = default;
  };
  Plates plates() {
    return {m().upper_flange_thickness(1, 1, 1), m().lower_flange_thickness(1, 1, 1), m().web_plate_thickness(1, 1, 1, 1),
            m().web_plate_thickness(1, 1, 2, 1)};
  }
};

TEST_F(BoxDesignTest, PassesSettleAndRecordTheGoverningPlaces) {
  build();
  twin_webs();
  const SectionSizingOutcome out = stress_detail::box_design_loop(0, true, true, 1, 1, {});
  ASSERT_TRUE(out.ok()) << out.reason;
  EXPECT_FALSE(areas().section_sizing_state_area.DesignFailedFlag);
  // The upper flange governs where its stress is largest; the place is a position or a node.
  const int place = r().FlangeGoverningPlaceTable(1, 1, 1);
  EXPECT_TRUE(place == -1 || place == -2 || place == -3 || (place >= 1 && place <= 3)) << place;
  // Every settled flange keeps its stress within the allowable less the margin.
  for (int f = 1; f <= 2; ++f) {
    const int pl = r().FlangeGoverningPlaceTable(1, 1, f), set = r().FlangeGoverningSetTable(1, 1, f);
    ASSERT_GE(set, 1);
    const double sigma = pl < 0 ? r().PositionSteelStressTable(1, 1, -pl, f, set) : r().NodeSteelStressTable(1, pl, f, set);
    const double sigma_a =
        pl < 0 ? r().PositionCaseAllowableTable(1, 1, -pl, f, set) : r().NodeCaseAllowableTable(1, pl, f, set);
    EXPECT_LE(std::fabs(sigma), sigma_a + 1e-9) << "flange " << f;
  }
  // Both webs got a check text and a required thickness; the webs stay alike.
  for (int w = 1; w <= 2; ++w) {
    EXPECT_NE(r().StiffenerCheckTextTable(1, 1, w).trimmed().substr(0, 3), "") << w;
    EXPECT_GT(r().RequiredWebThicknessTable(1, 1, 1, w), 0) << w;
  }
  EXPECT_DOUBLE_EQ(m().web_plate_thickness(1, 1, 1, 1), m().web_plate_thickness(1, 1, 2, 1));

  // A second run on its own result changes nothing.
  const Plates first = plates();
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok());
  EXPECT_EQ(plates(), first);
}

TEST_F(BoxDesignTest, ShearThickensBothAlikeWebsOrOnlyTheFreeOne) {
  // tau = 3500 kN / (2.3 m x 12 mm) = 126.8 N/mm2 > 120: at least 13 mm are needed.
  build(-7969, 3500);
  twin_webs();
  rc().thick_1mm_size_no_market_size = -1;
  m().web_thickness_limit(1, 1) = 20;
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok());
  EXPECT_GE(m().web_plate_thickness(1, 1, 1, 1), 0.013 - 1e-9);
  EXPECT_DOUBLE_EQ(m().web_plate_thickness(1, 1, 1, 1), m().web_plate_thickness(1, 1, 2, 1));
  EXPECT_DOUBLE_EQ(m().web_plate_thickness(1, 1, 2, 2), m().web_plate_thickness(1, 1, 2, 1));
  EXPECT_FALSE(m().plate_decision_text(1, 1, 3).blank());

  // Web 1 fixed: only web 2 is raised, here up to its cap, and only its text changes.
  build(-7969, 3500);
  twin_webs();
  rc().thick_1mm_size_no_market_size = -1;
  m().web_thickness_limit(1, 1) = 20;
  m().plate_decision_text(1, 1, 3) = FixedText<256>("固定"_sj);
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok());
  EXPECT_NEAR(m().web_plate_thickness(1, 1, 1, 1), 0.012, 1e-12);
  EXPECT_EQ(m().plate_decision_text(1, 1, 3).trimmed(), "固定"_sj);
  EXPECT_NEAR(m().web_plate_thickness(1, 1, 2, 1), 0.020, 1e-9);
  EXPECT_EQ(m().plate_decision_text(1, 1, 4).trimmed(), "せん断応力度"_sj);
}

TEST_F(BoxDesignTest, PassLimitStopsWithStatusOneNamingGirderAndSection) {
  // A shear no web can carry within the passes: each pass adds 1 mm to both webs.
  build(-7969, 1e7, "answer ok\n");
  twin_webs();
  rc().thick_1mm_size_no_market_size = -1;
  m().web_thickness_limit(1, 1) = 1e6;
  const SectionSizingOutcome out = sect_design_plates(0, true, true, 1, 1);
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.reason.find("girder 1, section 1"), std::string::npos) << out.reason;
  EXPECT_NEAR(m().web_plate_thickness(1, 1, 1, 1), 0.012 + sizing_pass_limit * 0.001, 1e-6);
  EXPECT_NEAR(m().web_plate_thickness(1, 1, 2, 1), 0.012 + sizing_pass_limit * 0.001, 1e-6);
  EXPECT_EQ(m().plate_decision_text(1, 1, 4).trimmed(), "せん断応力度"_sj);
  const std::string text = listing();
  EXPECT_NE(text.find("主桁名：G1"), std::string::npos) << text;
  EXPECT_NE(text.find("断面名：SEC4"), std::string::npos) << text;
}

TEST_F(BoxDesignTest, RibSizingAddsOneQuietPassAndRestoresTheSwitches) {
  build();
  twin_webs();
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok());  // settle first
  int calls = 0;
  stress_detail::BoxDesignServices counting;
  counting.section_calc = [&](SectionCalcArgs& a) {
    ++calls;
    return sect_calc_section_quiet(a);
  };
  rc().l_rib_dimensions_automatic = 0;
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, counting).ok());
  const int one_pass = calls;
  ASSERT_GT(one_pass, 0);

  calls = 0;
  rc().l_rib_dimensions_automatic = -1;
  // The rib sizes of [SEC_SIZE_L_RIB] (g, section, flange, 1..4), a work array of the driver.
  WorkArray& ribs = areas().work_array_area(box_table::long_rib_size);
  ribs.rank = 4;
  ribs.lower = {1, 1, 1, 1};
  ribs.extent = {1, 3, 2, 4};
  ribs.allocated = true;
  ribs.reals.assign(ribs.size(), 0.0);
  ribs.real(1, 1, 2, 3) = 9.0;
  ribs.real(1, 2, 2, 3) = 7.0;
  const Plates before = plates();
  auto& recheck = areas().section_sizing_state_area.ThicknessRecheckSwitch;
  recheck = true;  // held off in the quiet pass as well
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, counting).ok());
  EXPECT_EQ(calls, 2 * one_pass);
  EXPECT_EQ(plates(), before);
  EXPECT_DOUBLE_EQ(ribs.real(1, 1, 2, 3), 0.0);  // cleared for the ribs to be sized again
  EXPECT_DOUBLE_EQ(ribs.real(1, 2, 2, 3), 7.0);  // another section's ribs stay
  EXPECT_EQ(rc().automatic_section, -1);
  EXPECT_EQ(rc().automatic_h_stiff, -1);
  EXPECT_EQ(rc().l_rib_dimensions_automatic, -1);
  EXPECT_TRUE(recheck);

  // A stop inside the quiet pass gives the switches back as well.
  calls = 0;
  stress_detail::BoxDesignServices stopping = counting;
  stopping.section_calc = [&](SectionCalcArgs& a) -> SectionSizingOutcome {
    if (++calls > one_pass) return {5, "stage not built"};
    return sect_calc_section_quiet(a);
  };
  EXPECT_EQ(stress_detail::box_design_loop(0, true, true, 1, 1, stopping).status, 5);
  EXPECT_EQ(rc().automatic_section, -1);
  EXPECT_EQ(rc().automatic_h_stiff, -1);
  EXPECT_EQ(rc().l_rib_dimensions_automatic, -1);
  EXPECT_TRUE(recheck);
}

// A box girder whose box dimensions were never read (no web spacing): the section cannot be
// modelled, which is an input error naming the place, and the plates stay as they were.
TEST_F(BoxDesignTest, BoxGirderWithoutItsBoxDimensionsIsAnInputErrorAndKeepsItsPlates) {
  build();
  twin_webs();
  m().girder_section_code(1) = 2;
  const Plates before = plates();
  const SectionSizingOutcome out = sect_design_plates(1, true, true, 1, 1);
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.reason.find("girder 1 section 1"), std::string::npos) << out.reason;
  EXPECT_EQ(plates(), before);
}

TEST_F(BoxDesignTest, ASectionTheGirderDoesNotHaveIsAnInternalFault) {
  build();
  for (std::int32_t s : {0, 2}) EXPECT_EQ(sect_design_plates(0, true, true, 1, s).status, 70) << s;
}

TEST_F(BoxDesignTest, WebsWithoutRowsGrowUntilTheirPanelsAndDepthRatioPass) {
  // "0段のみ": no rows may be added, so the 12 mm webs (v about 3 in the compressed panels)
  // must grow; 2300 / 123 asks for 19 mm without rows (SM490Y).
  build();
  twin_webs();
  rc().max_h_stiff_number = 0;
  rc().thick_1mm_size_no_market_size = -1;
  m().web_thickness_limit(1, 1) = 40;
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok());
  for (int w = 1; w <= 2; ++w) {
    EXPECT_GE(m().web_plate_thickness(1, 1, w, 1), 0.019 - 1e-9) << w;
    EXPECT_EQ(r().RequiredWebThicknessTable(1, 1, 1, w), 19) << w;
    const std::string text(r().StiffenerCheckTextTable(1, 1, w).trimmed());
    EXPECT_EQ(text.find('>'), std::string::npos) << text;  // every panel passes
    EXPECT_FALSE(m().plate_decision_text(1, 1, 2 + w).blank());
  }
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(m().hstiff_rows(1, p, k, 1, 1), 0);
}

TEST_F(BoxDesignTest, SubPanelsOfBothPanelsAreCheckedAlike) {
  // Constant moment and shear over a constant section: the parts of the second panel see the
  // same web, stresses and lengths as those of the first, so their buckling ratios agree.
  build();
  twin_webs();
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok());  // settle first
  r().SubPanelCheckTable.fill(0.0);
  const Plates before = plates();
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok());
  ASSERT_EQ(plates(), before);
  // Web 1 carries the fixture's vertical stiffeners (four parts of 2.5 m per panel).
  for (int k = 1; k <= 4; ++k) {
    const double first = r().SubPanelCheckTable(1, 1, k, 1), second = r().SubPanelCheckTable(1, 2, k, 1);
    EXPECT_GT(first, 0.0) << "part " << k;
    EXPECT_NEAR(second, first, 1e-12 * first) << "part " << k;
  }
}

TEST_F(BoxDesignTest, CombinedRatioAtItsLimitLeavesTheFlanges) {
  // Every place reports the combined ratios given, for the upper and for the lower web edges;
  // with no stress margin the limit is 1.2 whatever the allowable. Only a ratio above it
  // thickens the flange of that edge ("合成応力度"); at the limit the settled plates stay.
  struct Case {
    double upper, lower;
    bool upper_grows, lower_grows;
  };
  for (const Case& k : {Case{1.2, 1.2, false, false}, Case{0.5, 1.2, false, false}, Case{1.2, 0.5, false, false},
                        Case{0.5, 1.2 + 1e-9, false, true}, Case{1.2 + 1e-9, 0.5, true, false}}) {
    build();
    twin_webs();
    ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok());  // settle first
    const Plates before = plates();
    stress_detail::BoxDesignServices forced;
    forced.pass_limit = 3;
    forced.section_calc = [this, k](SectionCalcArgs& a) {
      const SectionSizingOutcome o = sect_calc_section_quiet(a);
      for (int i = 1; i <= 4; ++i) {
        const double q = i % 2 == 1 ? k.upper : k.lower;  // entries 1, 3 upper edges; 2, 4 lower
        for (int c = 1; c <= 4; ++c) {
          for (int slot = 1; slot <= 3; ++slot) r().PositionCaseCombinedTable(1, 1, slot, i, c) = q;
          for (int n = 1; n <= 3; ++n) r().NodeCaseCombinedTable(1, n, i, c) = q;
        }
      }
      return o;
    };
    const SectionSizingOutcome out = stress_detail::box_design_loop(0, true, true, 1, 1, forced);
    const Plates after = plates();
    const std::string what = std::to_string(k.upper) + " / " + std::to_string(k.lower);
    if (!k.upper_grows && !k.lower_grows) {
      EXPECT_TRUE(out.ok()) << what << ": " << out.reason;
      EXPECT_EQ(after, before) << what;
      EXPECT_NE(m().plate_decision_text(1, 1, 2).trimmed(), "合成応力度"_sj) << what;
      continue;
    }
    EXPECT_EQ(after.ut > before.ut, k.upper_grows) << what;
    EXPECT_EQ(after.lt > before.lt, k.lower_grows) << what;
    EXPECT_EQ(m().plate_decision_text(1, 1, k.upper_grows ? 1 : 2).trimmed(), "合成応力度"_sj) << what;
    EXPECT_DOUBLE_EQ(k.upper_grows ? after.lt : after.ut, k.upper_grows ? before.lt : before.ut) << what;
  }
}

TEST_F(BoxDesignTest, SectionPlacesGetTheirOwnReversedForceRecords) {
  // Every component of both records distinct: place b, record rec, component v -> 100 b + 10 rec + v.
  build();
  twin_webs();
  rc().automatic_section = rc().automatic_h_stiff = 0;  // one pass that changes nothing
  for (int rec = 1; rec <= 2; ++rec)
    for (int v = 1; v <= 6; ++v) {
      for (int b = 1; b <= 2; ++b) r().BoundaryForceTable(1, b, rec, v) = 100 * b + 10 * rec + v;
      r().CheckPointForceTable(1, 1, rec, v) = 300 + 10 * rec + v;
    }
  std::map<int, SectionCalcArgs> seen;  // section ends by slot, the check point as 3
  stress_detail::BoxDesignServices recording;
  recording.section_calc = [&](SectionCalcArgs& a) {
    if (a.kind == position_section_end) seen.emplace(a.slot, a);
    if (a.kind == position_check_point) seen.emplace(3, a);
    return sect_calc_section_quiet(a);
  };
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, recording).ok());
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [place, a] : seen) {
    EXPECT_EQ(a.slot, place);  // the check point's results go to slot 3
    if (place == 3) {
      EXPECT_EQ(a.check_point, 1);
    }
    for (int rec = 1; rec <= 2; ++rec)
      for (int v = 1; v <= 6; ++v)
        EXPECT_DOUBLE_EQ(a.forces[static_cast<std::size_t>(rec - 1)][static_cast<std::size_t>(v - 1)],
                         -(100.0 * place + 10 * rec + v))
            << "place " << place << " record " << rec << " component " << v;
  }
}

TEST_F(BoxDesignTest, ShearOverTheAllowableAtAGirderPointOnlyThickensTheWebs) {
  // Girder point C2 reports the web shear of 3588 kN over 2300 mm: 130 N/mm2 at 12 mm, just
  // under the SM490Y allowable of 120 at 13 mm; the section places keep their 42 N/mm2. The
  // first change of the webs is the shear step (later passes may go on for other checks).
  build();
  twin_webs();
  rc().thick_1mm_size_no_market_size = -1;
  double last_t = 0.012;
  std::vector<std::pair<double, std::string>> changes;  // web 1 thickness and its text
  stress_detail::BoxDesignServices forced;
  forced.section_calc = [&](SectionCalcArgs& a) {
    const double t = m().web_plate_thickness(1, 1, 1, 1);
    if (std::fabs(t - last_t) > 1e-9) changes.emplace_back(t, std::string(m().plate_decision_text(1, 1, 3).trimmed()));
    last_t = t;
    const SectionSizingOutcome o = sect_calc_section_quiet(a);
    if (a.kind == position_girder_point && a.point == 2)
      for (int w = 1; w <= 2; ++w)
        for (int c = 1; c <= 2; ++c) r().NodeShearStressTable(1, 2, w, c) = 1.5599 / m().web_plate_thickness(1, 1, w, 1);
    return o;
  };
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, forced).ok());
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes[0].first, 0.013, 1e-9);
  EXPECT_EQ(changes[0].second, "せん断応力度"_sj);
  EXPECT_DOUBLE_EQ(m().web_plate_thickness(1, 1, 2, 1), m().web_plate_thickness(1, 1, 1, 1));
  EXPECT_GE(m().web_plate_thickness(1, 1, 1, 1), 0.013 - 1e-9);
}

TEST_F(BoxDesignTest, RowsStartFromTheModeAndStayWhereTheWebIsThickEnough) {
  // A 20 mm web needs no rows (2300 / 123 = 18.7 mm): every lower-edge sub-panel of web 1 keeps
  // the starting rows of the mode; the upper edges are in tension and get none.
  struct Case {
    int mode, rows;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{10, 0}, Case{12, 1}, Case{120, 0}}) {
    build();
    for (int slot = 1; slot <= 2; ++slot) m().web_plate_thickness(1, 1, 1, slot) = 0.020;
    twin_webs();
    rc().max_h_stiff_number = c.mode;
    ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok()) << c.mode;
    EXPECT_NEAR(m().web_plate_thickness(1, 1, 1, 1), 0.020, 1e-12) << c.mode;
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(m().hstiff_rows(1, p, k, 1, 2), c.rows) << "mode " << c.mode << " panel " << p << " part " << k;
        EXPECT_EQ(m().hstiff_rows(1, p, k, 1, 1), 0) << "mode " << c.mode << " panel " << p << " part " << k;
      }
  }
}

TEST_F(BoxDesignTest, SectionPlacesCheckTheirOwnSubPanels) {
  // Rows given, nothing designed: the start takes part 1 of C1-C2 (no rows), the end the last
  // part of C2-C3 and the check point at C2 the first part after it (one row each). Only the
  // compressed lower web edge is checked, over 2.5 m of a 2300 x 12 web.
  build();
  twin_webs();
  rc().automatic_section = rc().automatic_h_stiff = 0;
  for (int e = 1; e <= 2; ++e) {
    m().hstiff_rows(1, 1, 1, 1, e) = 0;
    m().hstiff_rows(1, 2, 4, 1, e) = 1;
    m().hstiff_rows(1, 2, 1, 1, e) = 1;
  }
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok());
  const int rows[3] = {0, 1, 1};
  for (int pos = 1; pos <= 3; ++pos) {
    const double sigma = std::min(r().PositionSteelStressTable(1, 1, pos, 4, 1), r().PositionSteelStressTable(1, 1, pos, 4, 2));
    const double tau = std::max(std::fabs(r().PositionShearStressTable(1, 1, pos, 1, 1)),
                                std::fabs(r().PositionShearStressTable(1, 1, pos, 1, 2)));
    ASSERT_LT(sigma, -100) << pos;
    double v = 0;
    materials::mat_web_panel_buckling_ratio(v, 2.5, 2.3, 0.012, sigma, tau, rows[pos - 1]);
    EXPECT_NEAR(r().SectionPanelCheckTable(1, 1, pos, 1), v, 1e-12 * v) << pos;
  }
  EXPECT_GT(r().SectionPanelCheckTable(1, 1, 1, 1), r().SectionPanelCheckTable(1, 1, 2, 1));
}

TEST_F(BoxDesignTest, OnlyTheShortWebGrowsToTheLeastThicknessWithoutRows) {
  // "0段のみ" and light forces (every panel passes): web 1 at 20 mm holds the 19 mm that
  // 2300 / 123 asks for, web 2 at 14 mm grows to it alone.
  build(-3000, 500);
  twin_webs();
  rc().max_h_stiff_number = 0;
  rc().thick_1mm_size_no_market_size = -1;
  m().web_thickness_limit(1, 1) = 40;
  for (int slot = 1; slot <= 2; ++slot) {
    m().web_plate_thickness(1, 1, 1, slot) = 0.020;
    m().web_plate_thickness(1, 1, 2, slot) = 0.014;
  }
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok());
  EXPECT_NEAR(m().web_plate_thickness(1, 1, 1, 1), 0.020, 1e-9);
  EXPECT_TRUE(m().plate_decision_text(1, 1, 3).blank());
  for (int slot = 1; slot <= 2; ++slot) EXPECT_NEAR(m().web_plate_thickness(1, 1, 2, slot), 0.019, 1e-9) << slot;
  EXPECT_EQ(m().plate_decision_text(1, 1, 4).trimmed(), "最小腹板厚"_sj);
  for (int e = 1; e <= 2; ++e) EXPECT_EQ(r().RequiredWebThicknessTable(1, 1, e, 2), 19) << e;
}

TEST_F(BoxDesignTest, CheckTextNamesTheWorstPanelOfEachWeb) {
  // Web 1: all eight parts alike with one row each, so the first part (C1, stiffener 1, before
  // it) keeps the worst value; the same rows on the following part do not move it there. Web 2
  // has no stiffener parts: its worst place is the section start.
  build();
  twin_webs();
  ASSERT_TRUE(stress_detail::box_design_loop(0, true, true, 1, 1, {}).ok());
  EXPECT_EQ(r().StiffenerCheckTextTable(1, 1, 1).trimmed(), "VS(C1-V1前)= 0.953"_sj);
  EXPECT_EQ(r().StiffenerCheckTextTable(1, 1, 2).trimmed(), "VS(左)= 0.298"_sj);
}

TEST_F(BoxDesignTest, GoverningRadiusOfTheSectionPlaces) {
  build();
  m().point_radius(1, 1) = 100;
  m().point_radius(1, 2) = -80;
  m().point_radius(1, 3) = 120;
  auto& radius = r().PositionRadiusTable;
  sect_curvature_radius_at_position(1, 1, 1, 0, 0);
  EXPECT_DOUBLE_EQ(radius(1, 1, 1), 0.0);  // a straight girder keeps no radius
  m().curved_girder_flag(1) = 1;
  sect_curvature_radius_at_position(1, 1, 1, 0, 0);  // section 1 starts at the girder's first point
  EXPECT_DOUBLE_EQ(radius(1, 1, 1), 100.0);
  sect_curvature_radius_at_position(1, 1, 2, 0, 0);  // the girder's last section ends at its own point
  EXPECT_DOUBLE_EQ(radius(1, 1, 2), 120.0);
  sect_curvature_radius_at_position(1, 1, 3, 0, 1);  // check point 1 at C2: the smaller of C2 and C3
  EXPECT_DOUBLE_EQ(radius(1, 1, 3), 80.0);
  sect_curvature_radius_at_position(1, 1, 2, 3, 0);  // a node given takes its own radius
  EXPECT_DOUBLE_EQ(radius(1, 1, 2), 120.0);
  sect_curvature_radius_at_position(1, 1, 2, 2, 0);
  EXPECT_DOUBLE_EQ(radius(1, 1, 2), 80.0);
}

TEST(BoxDesignLimit, CombinedRatioLimitWithoutDividingByAMissingAllowable) {
  struct Case {
    double room, sigma_a, limit;
  };
  for (const Case& c : {Case{0, 210, 1.2}, Case{10.5, 210, 1.14}, Case{10, 0, 1.2}, Case{10, -5, 1.2}, Case{10, 1e-7, 1.2}}) {
    const double l = stress_detail::combined_limit(c.room, c.sigma_a);
    EXPECT_TRUE(std::isfinite(l));
    EXPECT_NEAR(l, c.limit, 1e-12) << c.room << " / " << c.sigma_a;
  }
}

}  // namespace
}  // namespace kavo::section
