// The passes of the recalculation with the sizing and the post-design steps replaced by
// recorders: order of the sections, non-convergence messages, widened flanges, the second
// pass of grouped girders and the check listing of each pass.
#include <algorithm>

#include "recalc_fixture.hpp"

namespace kavo::section {
namespace {

using testing::RecalcTest;

struct Recorder {
  std::vector<std::pair<int, int>> sized;  // (girder, section)
  std::vector<std::int32_t> automatic_section_seen;
  std::vector<std::int32_t> automatic_section_at_post_design;
  int post_design_calls = 0;
  std::function<void(int g, int s, int call)> on_size;
  RecalcServices services() {
    RecalcServices s;
    s.size_section = [this](std::int32_t, std::int32_t g, std::int32_t sct) {
      sized.emplace_back(g, sct);
      automatic_section_seen.push_back(areas().run_control_area.automatic_section);
      if (on_size) on_size(g, sct, static_cast<int>(sized.size()));
      return SectionSizingOutcome{};
    };
    s.post_design_driver = [this](std::int32_t, std::int32_t, RecalcDisplay&) {
      ++post_design_calls;
      automatic_section_at_post_design.push_back(areas().run_control_area.automatic_section);
      return RecalcOutcome{};
    };
    return s;
  }
};

TEST_F(RecalcTest, NonConvergedSectionsShowThreeMessagesInTheDesignRunAndEndAfterThePass) {
  build_model(2);
  auto& a = areas();
  a.main_girder_model_area.groups_given = true;
  a.main_girder_model_area.girder_group(1, 2) = a.main_girder_model_area.girder_group(2, 1) = 1;
  RecalcDisplay display;
  for (bool design_run : {true, false}) {
    start("");
    Recorder rec;
    rec.on_size = [](int, int, int) { areas().section_sizing_state_area.DesignFailedFlag = true; };
    a.section_sizing_state_area.design_run_active = design_run;
    ASSERT_TRUE(result_recalculate(1, display, rec.services()).ok());
    EXPECT_EQ(a.section_sizing_state_area.nonconvergence_warning_count, 4);
    EXPECT_EQ(transcript_count("注意! (最大３回まで警告します)"), design_run ? 3 : 0);
    EXPECT_EQ(transcript_count("主桁 = G2;  断面 = SEC1 "), design_run ? 1 : 0);
    EXPECT_EQ(rec.post_design_calls, 1) << "no second pass after a non-converged section";
    EXPECT_EQ(rec.sized.size(), 4u);
  }
}

TEST_F(RecalcTest, RuleTextsRestartFromTheInputMinimumUnlessFixed) {
  build_model();
  auto& m = areas().main_girder_model_area;
  m.plate_decision_text(1, 1, 1) = "応力度"_sj;
  m.plate_decision_text(1, 1, 2) = "固定"_sj;
  std::vector<std::string> seen;
  Recorder rec;
  rec.on_size = [&](int g, int s, int) {
    if (g == 1 && s == 1) seen = {m.plate_decision_text(1, 1, 1).trimmed_str(), m.plate_decision_text(1, 1, 2).trimmed_str()};
  };
  RecalcDisplay display;
  ASSERT_TRUE(result_recalculate(0, display, rec.services()).ok());
  EXPECT_EQ(seen, (std::vector<std::string>{"入力最小板厚"_sj, "固定"_sj}));
  // With automatic sizing off the plates are only checked: their texts stay.
  areas().run_control_area.automatic_section = 0;
  m.plate_decision_text(1, 1, 1) = "応力度"_sj;
  ASSERT_TRUE(result_recalculate(0, display, rec.services()).ok());
  EXPECT_EQ(seen[0], "応力度"_sj);
}

TEST_F(RecalcTest, AWidenedFlangeGoesToTheWholeGirderWhichIsSizedAgain) {
  for (const bool same_in_girder : {true, false}) {
    build_model();
    auto& a = areas();
    a.run_control_area.same_in_a_girder_when_width_changed = same_in_girder ? -1 : 0;
    a.main_girder_model_area.section_count(1) = 3;
    Recorder rec;
    rec.on_size = [](int, int s, int call) {
      if (s == 1 && call == 1) areas().section_sizing_state_area.flangeRuleCarryValues[0] = 0.5;
    };
    RecalcDisplay display;
    ASSERT_TRUE(result_recalculate(0, display, rec.services()).ok());
    const auto& m = a.main_girder_model_area;
    if (same_in_girder) {
      // Stopped at the widened section, the girder starts again with the width everywhere.
      EXPECT_EQ(rec.sized, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {1, 2}, {1, 3}}));
      for (int s = 1; s <= 3; ++s)
        for (int e = 1; e <= 2; ++e) EXPECT_DOUBLE_EQ(m.upper_flange_width(1, s, e), 0.5) << s;
      EXPECT_DOUBLE_EQ(m.lower_flange_width(1, 2, 1), 0.4);
    } else {
      EXPECT_EQ(rec.sized, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}}));
      EXPECT_DOUBLE_EQ(m.upper_flange_width(1, 2, 1), 0.4);
    }
  }
}

// A girder sized again after a widening starts every section from the plates it had before its
// first sizing, so that a section sized before the widening ends as one sized after it: the
// plates equal those of a run whose input had the wider flange from the start. The stand-in
// sizing only ever thickens, by the need of the width in hand (area 0.01 m2), and takes the
// stronger grade and a thicker web for a narrow flange; SEC2 widens the upper flange to 0.5 m.
TEST_F(RecalcTest, AGirderSizedAgainAfterAWideningStartsFromItsInputPlates) {
  struct Plates {
    double tu[2], tl, tw;
    std::string grade;
    bool operator==(const Plates&) const = default;
  };
  auto run = [this](double input_width) {
    build_model();
    auto& a = areas();
    auto& m = a.main_girder_model_area;
    a.run_control_area.same_in_a_girder_when_width_changed = -1;
    m.section_count(1) = 3;
    for (int s = 1; s <= 3; ++s) {
      m.section_names(1, s) = "SEC" + std::to_string(s);
      m.upper_flange_material(1, s) = m.lower_flange_material(1, s) = m.web_material(1, s) = "SM400";
      for (int e = 1; e <= 2; ++e) {
        m.upper_flange_width(1, s, e) = input_width, m.lower_flange_width(1, s, e) = 0.4;
        m.upper_flange_thickness(1, s, e) = m.lower_flange_thickness(1, s, e) = 0.016;
        m.web_plate_thickness(1, s, 1, e) = 0.009;
      }
    }
    Recorder rec;
    rec.on_size = [](int g, int s, int) {
      auto& mm = areas().main_girder_model_area;
      const double b = mm.upper_flange_width(g, s, 1);
      for (int e = 1; e <= 2; ++e) {
        double& t = mm.upper_flange_thickness(g, s, e);
        t = std::max(t, 0.01 / b);
        double& w = mm.web_plate_thickness(g, s, 1, e);
        w = std::max(w, b < 0.45 ? 0.012 : 0.011);
      }
      mm.lower_flange_thickness(g, s, 2) += 0.001;
      if (b < 0.45) mm.upper_flange_material(g, s) = "SM490Y";
      if (s == 2 && b < 0.5) areas().section_sizing_state_area.flangeRuleCarryValues[0] = 0.5;
    };
    RecalcDisplay display;
    EXPECT_TRUE(result_recalculate(0, display, rec.services()).ok());
    std::vector<Plates> out;
    for (int s = 1; s <= 3; ++s)
      out.push_back({{m.upper_flange_thickness(1, s, 1), m.upper_flange_thickness(1, s, 2)},
                     m.lower_flange_thickness(1, s, 2),
                     m.web_plate_thickness(1, s, 1, 2),
                     m.upper_flange_material(1, s).trimmed_str()});
    return std::make_pair(out, rec.sized);
  };
  const auto [widened, widened_order] = run(0.4);
  const auto [wide, wide_order] = run(0.5);
  ASSERT_EQ(widened_order, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 1}, {1, 2}, {1, 3}}));
  ASSERT_EQ(wide_order, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}}));
  for (std::size_t s = 0; s < 3; ++s) {
    const Plates& p = widened[s];
    EXPECT_TRUE(p == wide[s]) << "SEC" << s + 1;
    // 0.01 m2 over 0.5 m, not the 0.025 m of the first round at 0.4 m; the lower flange sized
    // once from its input, the web and the grade of the wide flange.
    EXPECT_NEAR(p.tu[0], 0.02, 1e-12) << "SEC" << s + 1;
    EXPECT_NEAR(p.tu[1], 0.02, 1e-12) << "SEC" << s + 1;
    EXPECT_NEAR(p.tl, 0.017, 1e-12) << "SEC" << s + 1;
    EXPECT_NEAR(p.tw, 0.011, 1e-12) << "SEC" << s + 1;
    EXPECT_EQ(p.grade, "SM400") << "SEC" << s + 1;
  }
}

// The sizing leaves -1.0 for a flange it did not widen; only a width above 0 is given to the
// girder, and only to the flange that carries it.
TEST_F(RecalcTest, OnlyACarriedWidthAboveZeroWidensItsFlange) {
  using Sized = std::vector<std::pair<int, int>>;
  struct Case {
    double upper_m, lower_m;
    Sized sized;
    double upper_after_m, lower_after_m;
  };
  const Sized once{{1, 1}, {1, 2}, {1, 3}}, again{{1, 1}, {1, 1}, {1, 2}, {1, 3}};
  const Case cases[] = {
      {0.0, -1.0, once, 0.4, 0.4},
      {-1.0, 0.0, once, 0.4, 0.4},
      {0.0, 0.45, again, 0.4, 0.45},
      {0.52, 0.0, again, 0.52, 0.4},
  };
  for (const Case& c : cases) {
    build_model();
    auto& a = areas();
    a.run_control_area.same_in_a_girder_when_width_changed = -1;
    a.main_girder_model_area.section_count(1) = 3;
    Recorder rec;
    rec.on_size = [&c](int, int, int call) {
      if (call != 1) return;
      areas().section_sizing_state_area.flangeRuleCarryValues[0] = c.upper_m;
      areas().section_sizing_state_area.flangeRuleCarryValues[1] = c.lower_m;
    };
    RecalcDisplay display;
    ASSERT_TRUE(result_recalculate(0, display, rec.services()).ok());
    EXPECT_EQ(rec.sized, c.sized) << c.upper_m << " " << c.lower_m;
    const auto& m = a.main_girder_model_area;
    EXPECT_DOUBLE_EQ(m.upper_flange_width(1, 2, 2), c.upper_after_m) << c.upper_m << " " << c.lower_m;
    EXPECT_DOUBLE_EQ(m.lower_flange_width(1, 2, 2), c.lower_after_m) << c.upper_m << " " << c.lower_m;
  }
}

// The progress counts the sections of the earlier girders plus the section in hand against all
// designed sections; a girder sized again after a widening does not move it back, and the
// second pass counts again under its own text.
TEST_F(RecalcTest, ProgressCountsSectionsOncePerPass) {
  build_model(2);
  auto& a = areas();
  a.run_control_area.same_in_a_girder_when_width_changed = -1;
  a.main_girder_model_area.groups_given = true;
  a.main_girder_model_area.girder_group(1, 2) = 1;
  std::vector<std::string> shown;
  Recorder rec;
  rec.on_size = [&](int, int, int call) {
    shown.push_back(runtime_->status_text());
    if (call == 2) areas().section_sizing_state_area.flangeRuleCarryValues[0] = 0.5;  // G1 SEC2 widened
  };
  RecalcDisplay display;
  ASSERT_TRUE(result_recalculate(0, display, rec.services()).ok());
  const std::string first = "断面計算中"_sj, second = "断面再計算中"_sj;
  const std::vector<std::string> expected = {" 25%" + first,  " 50%" + first,  " 50%" + first,  " 50%" + first,
                                             " 75%" + first,  "100%" + first,  " 25%" + second, " 50%" + second,
                                             " 75%" + second, "100%" + second};
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i].substr(0, expected[i].size()), expected[i]) << "call " << i + 1;
}

TEST_F(RecalcTest, AGirderThatKeepsWideningStopsWithItsName) {
  build_model();
  auto& a = areas();
  a.run_control_area.same_in_a_girder_when_width_changed = -1;
  Recorder rec;
  rec.on_size = [](int, int, int call) { areas().section_sizing_state_area.flangeRuleCarryValues[1] = 0.4 + call; };
  RecalcDisplay display;
  const RecalcOutcome o = result_recalculate(0, display, rec.services());
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.reason.find("G1"), std::string::npos) << o.reason;
  EXPECT_EQ(rec.post_design_calls, 0);
}

// The horizontal-stiffener rows of a girder are cleared before it is sized (both web lines of a
// box girder), never those of a girder still to come, and only with AUTOMATIC_H_STIFF on.
TEST_F(RecalcTest, HorizontalStiffenerRowsAreClearedGirderByGirderWhenAutomatic) {
  for (const bool automatic : {true, false}) {
    build_model(2);
    auto& a = areas();
    auto& m = a.main_girder_model_area;
    a.run_control_area.automatic_h_stiff = automatic ? -1 : 0;
    m.girder_section_code(1) = 2;  // box girder: two web lines
    // (girder, panel, sub-panel, web, field): the last extent is smaller than the web count.
    m.hstiff_rows.resize(2, 3, 2, 2, 1);
    m.hstiff_rows.fill(7);
    const auto rows_of = [&m](int g, int w) {
      int sum = 0;
      for (int p = 1; p <= 3; ++p)
        for (int k = 1; k <= 2; ++k) sum += m.hstiff_rows(g, p, k, w, 1);
      return sum;
    };
    std::vector<std::array<int, 3>> seen;  // at the first section of each girder: G1 web 1, web 2, G2 web 1
    Recorder rec;
    rec.on_size = [&](int, int s, int) {
      if (s == 1) seen.push_back({rows_of(1, 1), rows_of(1, 2), rows_of(2, 1)});
    };
    RecalcDisplay display;
    ASSERT_TRUE(result_recalculate(0, display, rec.services()).ok());
    const int all = 7 * 3 * 2;
    const std::vector<std::array<int, 3>> expected =
        automatic ? std::vector<std::array<int, 3>>{{0, 0, all}, {0, 0, 0}}
                  : std::vector<std::array<int, 3>>{{all, all, all}, {all, all, all}};
    EXPECT_EQ(seen, expected) << automatic;
  }
}

TEST_F(RecalcTest, GroupedGirdersAreUnifiedAndCheckedInASecondPass) {
  build_model(2);
  auto& a = areas();
  auto& m = a.main_girder_model_area;
  m.groups_given = true;
  m.girder_group(1, 2) = m.girder_group(2, 1) = 1;
  m.upper_flange_width(2, 1, 1) = 0.32, m.upper_flange_width(2, 1, 2) = 0.33;
  m.upper_flange_width(1, 1, 1) = 0.30;
  a.run_control_area.automatic_splice = -1;
  Recorder rec;
  rec.on_size = [](int, int, int call) {
    if (call == 5) areas().run_control_area.automatic_splice = 0;  // changed in the second pass
  };
  RecalcDisplay display;
  ASSERT_TRUE(result_recalculate(1, display, rec.services()).ok());
  EXPECT_EQ(rec.post_design_calls, 2);
  ASSERT_EQ(rec.sized.size(), 8u);
  EXPECT_EQ(rec.automatic_section_seen[0], -1);
  EXPECT_EQ(rec.automatic_section_seen[4], 0) << "the second pass only checks";
  // The post-design steps of both passes run with the switch as the user set it.
  EXPECT_EQ(rec.automatic_section_at_post_design, (std::vector<std::int32_t>{-1, -1}));
  EXPECT_EQ(a.run_control_area.automatic_section, -1);
  EXPECT_EQ(a.run_control_area.automatic_splice, -1);
  EXPECT_TRUE(a.section_sizing_state_area.askOpenCheckListing);
  EXPECT_TRUE(a.command_flag_area.redesign_cross_members_next);
  // Equal grades: the smaller start width takes both widths of the other girder.
  EXPECT_DOUBLE_EQ(m.upper_flange_width(1, 1, 1), 0.32);
  EXPECT_DOUBLE_EQ(m.upper_flange_width(1, 1, 2), 0.33);

  // A restart request ends the recalculation after the first pass.
  rec = Recorder{};
  Recorder* r = &rec;
  RecalcServices s = rec.services();
  s.post_design_driver = [r](std::int32_t, std::int32_t, RecalcDisplay&) {
    ++r->post_design_calls;
    areas().design_driver_area.recalc_request = 100;
    return RecalcOutcome{};
  };
  ASSERT_TRUE(result_recalculate(0, display, s).ok());
  EXPECT_EQ(rec.post_design_calls, 1);
}

TEST_F(RecalcTest, UnifyingTakesThePlatesOfTheStrongerUpperFlangeOnlyWhenTheOtherGradesAgree) {
  struct Case {
    const char* name;
    const char* upper1;
    const char* upper2;
    const char* lower1;
    const char* lower2;
    bool girder1_takes;  // girder 1 gets the plates and grades of girder 2
    bool unchanged;
    const char* web1 = "SM400";
    const char* web2 = "SM400";
  };
  const Case cases[] = {
      {"SM400 upper takes all of SM490Y", "SM400", "SM490Y", "SM400", "SM400", true, false},
      {"the other way round", "SM490Y", "SM400", "SM400", "SM400", false, false},
      {"lower flange of the higher class", "SM400", "SM490Y", "SM490Y", "SM400", false, true},
      {"web of the higher class", "SM400", "SM490Y", "SM400", "SM400", false, true, "SM490Y", "SM400"},
      {"all three grades go along", "SM400", "SM490Y", "SM400", "SM490Y", true, false, "SM400", "SM490Y"},
  };
  for (const Case& c : cases) {
    build_model(2);
    auto& m = areas().main_girder_model_area;
    m.girder_group(1, 2) = 1;
    m.upper_flange_material(1, 1) = c.upper1, m.upper_flange_material(2, 1) = c.upper2;
    m.lower_flange_material(1, 1) = c.lower1, m.lower_flange_material(2, 1) = c.lower2;
    m.web_material(1, 1) = c.web1, m.web_material(2, 1) = c.web2;
    m.upper_flange_thickness(1, 1, 1) = 0.011, m.upper_flange_thickness(2, 1, 1) = 0.022;
    m.web_plate_thickness(1, 1, 1, 2) = 0.013, m.web_plate_thickness(2, 1, 1, 2) = 0.026;
    recalc_unify_grouped_girders();
    if (c.unchanged) {
      EXPECT_DOUBLE_EQ(m.upper_flange_thickness(1, 1, 1), 0.011) << c.name;
      EXPECT_DOUBLE_EQ(m.upper_flange_thickness(2, 1, 1), 0.022) << c.name;
      EXPECT_TRUE(m.upper_flange_material(1, 1) == c.upper1 && m.web_material(2, 1) == c.web2) << c.name;
      continue;
    }
    const int to = c.girder1_takes ? 1 : 2, from = c.girder1_takes ? 2 : 1;
    EXPECT_DOUBLE_EQ(m.upper_flange_thickness(to, 1, 1), m.upper_flange_thickness(from, 1, 1)) << c.name;
    EXPECT_DOUBLE_EQ(m.web_plate_thickness(to, 1, 1, 2), m.web_plate_thickness(from, 1, 1, 2)) << c.name;
    EXPECT_TRUE(m.upper_flange_material(to, 1) == (c.girder1_takes ? c.upper2 : c.upper1)) << c.name;
    EXPECT_TRUE(m.lower_flange_material(to, 1) == (c.girder1_takes ? c.lower2 : c.lower1)) << c.name;
    EXPECT_TRUE(m.web_material(to, 1) == (c.girder1_takes ? c.web2 : c.web1)) << c.name;
    EXPECT_DOUBLE_EQ(m.upper_flange_thickness(from, 1, 1), c.girder1_takes ? 0.022 : 0.011) << c.name;
  }
  // Grouped girders with different section counts are left as they are.
  build_model(2);
  auto& m = areas().main_girder_model_area;
  m.girder_group(1, 2) = 1;
  m.section_count(2) = 1;
  m.upper_flange_width(1, 1, 1) = 0.30;
  recalc_unify_grouped_girders();
  EXPECT_DOUBLE_EQ(m.upper_flange_width(1, 1, 1), 0.30);
}

// Equal grades: each of the five plate pairs goes, start and end together, to the girder whose
// start value is the smaller; girder i takes girder j's on a tie. Shown in the last section.
TEST_F(RecalcTest, UnifyingEqualGradesMovesEachPlatePairWhole) {
  build_model(2);
  auto& m = areas().main_girder_model_area;
  m.girder_group(1, 2) = 1;
  using Pair = std::array<double, 2>;
  struct Plate {
    const char* name;
    std::function<double&(int g, int e)> at;
    Pair g1, g2, after;
  };
  const Plate plates[] = {
      {"upper width", [&m](int g, int e) -> double& { return m.upper_flange_width(g, 2, e); },
       {0.30, 0.50}, {0.32, 0.31}, {0.32, 0.31}},
      {"lower width", [&m](int g, int e) -> double& { return m.lower_flange_width(g, 2, e); },
       {0.46, 0.41}, {0.45, 0.52}, {0.46, 0.41}},
      {"upper thickness", [&m](int g, int e) -> double& { return m.upper_flange_thickness(g, 2, e); },
       {0.011, 0.030}, {0.022, 0.023}, {0.022, 0.023}},
      {"lower thickness", [&m](int g, int e) -> double& { return m.lower_flange_thickness(g, 2, e); },
       {0.025, 0.019}, {0.025, 0.035}, {0.025, 0.035}},  // a tie: girder 1 takes girder 2's
      {"web thickness", [&m](int g, int e) -> double& { return m.web_plate_thickness(g, 2, 1, e); },
       {0.012, 0.009}, {0.010, 0.014}, {0.012, 0.009}},
  };
  for (const Plate& p : plates)
    for (int e = 1; e <= 2; ++e) p.at(1, e) = p.g1[e - 1], p.at(2, e) = p.g2[e - 1];
  recalc_unify_grouped_girders();
  for (const Plate& p : plates)
    for (int g = 1; g <= 2; ++g)
      for (int e = 1; e <= 2; ++e) EXPECT_DOUBLE_EQ(p.at(g, e), p.after[e - 1]) << p.name << " G" << g << " end " << e;
  // Section 1, equal in both girders, is left as it was.
  EXPECT_DOUBLE_EQ(m.upper_flange_width(1, 1, 2), 0.4);
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(2, 1, 1), 0.02);
}

TEST_F(RecalcTest, EachPassReplacesTheChecksOfTheOneBeforeAndKeepsTheInputFindings) {
  build_model(2);
  auto& a = areas();
  a.main_girder_model_area.groups_given = true;
  a.main_girder_model_area.girder_group(1, 2) = 1;
  const auto listing = open_check_listing();
  runtime_->units().write_line(1003, " Warning: an input finding");
  Recorder rec;
  rec.on_size = [this](int g, int s, int call) {
    runtime_->units().write_line(1003, " pass line " + std::to_string(call <= 4 ? 1 : 2) + " " +
                                                    std::to_string(g) + std::to_string(s));
  };
  RecalcDisplay display;
  ASSERT_TRUE(result_recalculate(1, display, rec.services()).ok());
  runtime_->units().flush(1003);
  const std::string text = read(listing);
  EXPECT_NE(text.find(" Warning: an input finding"), std::string::npos) << text;
  EXPECT_EQ(text.find(" pass line 1"), std::string::npos) << text;
  EXPECT_NE(text.find(" pass line 2 22"), std::string::npos) << text;
}

TEST_F(RecalcTest, ASizingStopEndsTheRecalculationWithItsStatusAndRestoresTheSwitches) {
  build_model();
  auto& a = areas();
  RecalcServices s = Recorder{}.services();
  s.size_section = [](std::int32_t, std::int32_t, std::int32_t) {
    return SectionSizingOutcome{1, "no convergence in G1 SEC1"};
  };
  RecalcDisplay display;
  const RecalcOutcome o = result_recalculate(1, display, s);
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.reason, "no convergence in G1 SEC1");
  EXPECT_EQ(a.run_control_area.automatic_section, -1);
}

}  // namespace
}  // namespace kavo::section
