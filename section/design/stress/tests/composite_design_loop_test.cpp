// The composite plate design loop on one composite plate girder: G1 SEC4 steel under a slab of
// 2.6 m x 0.24 m on an 80 mm haunch (n = 7), the basic cases 1 to 4 and the secondary cases of
// creep, shrinkage and temperature. A loop that settles, the stored stresses of a location
// against hand sums over the section states, the pass-limit stop, the curved-girder setting
// restored on every way out, and the web stage with automatic rows on and off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "composite_design_fixture.hpp"
#include "composite_design_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/design/stress_composite.hpp"

namespace kavo::section {
namespace {

using testing::CompositeDesignTest;

TEST_F(CompositeDesignTest, LoopSettlesAndEveryCheckItReportsHolds) {
  build_composite();
  const SectionSizingOutcome out = run();
  ASSERT_TRUE(out.ok()) << out.reason;
  EXPECT_FALSE(areas().section_sizing_state_area.DesignFailedFlag);
  // The governing flange stress of each flange (cracked slab: the reinforcement set) is within
  // the allowable of its case at its place.
  for (int f = 1; f <= 2; ++f) {
    const int place = r().FlangeGoverningPlaceTable(1, 1, f), c = r().FlangeGoverningSetTable(1, 1, f);
    ASSERT_TRUE(c >= 1 && c <= 10) << c;
    ASSERT_TRUE(place == -1 || place == -2 || place == -3 || (place >= 1 && place <= 3)) << place;
    const auto concrete = concrete_record(place);
    double u = 0, l = 0;
    int code = c;
    if (c >= 2 && c <= 9) {
      sect_combine_slab_pair(c, concrete, u, l);
      if (u > 1e-6 || l > 1e-6) code = c + 10;
    }
    double su = 0, sl = 0;
    sect_combine_flange_pair(code, steel_record(place), su, sl);
    const double sigma = f == 1 ? su : sl;
    const double sigma_a = place < 0 ? r().PositionCaseAllowableTable(1, 1, -place, f, c) : r().NodeCaseAllowableTable(1, place, f, c);
    EXPECT_GT(sigma_a, 0.0);
    EXPECT_LE(std::fabs(sigma), sigma_a + 1e-9) << "flange " << f << " case " << c << " place " << place;
  }
  // Every stored combined ratio of the positions and nodes is within 1.2.
  for (int p = 1; p <= 3; ++p)
    for (int f = 1; f <= 2; ++f)
      for (int c = 1; c <= 9; ++c) EXPECT_LE(r().PositionCaseCombinedTable(1, 1, p, f, c), 1.2 + 1e-9);
  // Web: its panels pass, its thickness meets the required minimum at both ends.
  const std::string text(r().StiffenerCheckTextTable(1, 1, 1).trimmed());
  EXPECT_EQ(text.find("<OUT>"), std::string::npos) << cp932_to_utf8(text);
  EXPECT_EQ(text.substr(0, 3), "VS(");
  for (int e = 1; e <= 2; ++e)
    EXPECT_GE(static_cast<int>(m().web_plate_thickness(1, 1, 1, e) * 1000 + 0.01), r().RequiredWebThicknessTable(1, 1, e, 1));
  // The governing web shear and combined places name a place of the section and a live case.
  EXPECT_NE(r().WebShearSetTable(1, 1, 1), 10);
  EXPECT_NE(r().WebCombinedSetTable(1, 1, 1, 1), 10);
  // The check position exists here: its governing cases are set.
  EXPECT_GE(r().PositionGoverningSetTable(1, 1, 3, 1), 1.0);

  // A second call on its own result changes nothing.
  const Plates first = plates();
  ASSERT_TRUE(run().ok());
  EXPECT_EQ(plates(), first);
}

TEST_F(CompositeDesignTest, StoredStressesOfTheSectionStartAreHandSumsOverItsStates) {
  build_composite();
  rc().automatic_section = 0;
  rc().automatic_h_stiff = 0;
  ASSERT_TRUE(run().ok());
  EXPECT_EQ(plates(), (Plates{0.44, 0.029, 0.46, 0.038, 0.012}));  // nothing sized
  const auto& sp = r().SectionPointResultSet;
  // State 2 of G1 SEC4 under the 2.6 m slab (worked by hand): I = 0.129610 m4, steel top
  // -0.380588 m, slab top -0.700588 m.
  ASSERT_NEAR(sp.inertia(1, 1, 1, 2), 0.129610, 1e-6);
  ASSERT_NEAR(sp.steel_edges(1, 1, 1, 1, 2), -0.380588, 1e-6);
  auto stress = [&](double m, int state, double y) { return m * y / sp.inertia(1, 1, 1, state) * 0.001; };
  const auto& t = r();
  // Component 1 (case 1, 3000 kN·m) and component 3 (steel alone, 2000 kN·m).
  EXPECT_NEAR(t.PositionSteelStressTable(1, 1, 1, 1, 1), 3000 * -0.380588 / 0.129610 * 0.001, 1e-4);
  EXPECT_NEAR(t.PositionSteelStressTable(1, 1, 1, 3, 1), stress(3000, 2, sp.steel_edges(1, 1, 1, 1, 2) + 0.029), 1e-9);
  EXPECT_NEAR(t.PositionSteelStressTable(1, 1, 1, 1, 3), 2000 * -1.275388 / 0.0528234 * 0.001, 1e-3);
  EXPECT_NEAR(t.PositionSteelStressTable(1, 1, 1, 2, 3), 2000 * 1.091612 / 0.0528234 * 0.001, 1e-3);
  // Component 4 on the slab: divided by n; on the bars: not.
  EXPECT_NEAR(t.PositionConcreteStressTable(1, 1, 1, 1, 4), stress(1000, 2, sp.slab_faces(1, 1, 1, 1, 2)) / 7, 1e-9);
  EXPECT_NEAR(t.PositionRebarStressTable(1, 1, 1, 2, 4), stress(1000, 2, sp.reinforcement(1, 1, 1, 2, 2)), 1e-9);
  // Shear: the larger of the two live cases over the web 2.3 m x 12 mm.
  EXPECT_NEAR(t.PositionShearStressTable(1, 1, 1, 1, 1), 800 / 2.3 / 0.012 * 0.001, 1e-9);
  // Creep (component 5) under M_vd = 1000 kN·m: N_c = M_vd A_c |d_vc| / (n I), P = -N_c for
  // φ1 = 2, acting with its moment P d_vc(3) on the creep state (n1 = 14).
  const double d2 = (sp.slab_faces(1, 1, 1, 1, 2) + sp.slab_faces(1, 1, 1, 2, 2)) / 2;
  const double d3 = (sp.slab_faces(1, 1, 1, 1, 3) + sp.slab_faces(1, 1, 1, 2, 3)) / 2;
  const double n_c = std::fabs(d2) * 1000 * 240 * 2600 / (7 * sp.inertia(1, 1, 1, 2)) * 1e-6;
  const double p = -n_c, mp = p * d3;
  EXPECT_NEAR(t.PositionSecondaryForceTable(1, 1, 1, 1, 2), p, 1e-3);
  EXPECT_NEAR(t.PositionSecondaryForceTable(1, 1, 1, 1, 1), mp, 1e-3);
  EXPECT_NEAR(t.PositionSteelStressTable(1, 1, 1, 1, 5),
              stress(mp, 3, sp.steel_edges(1, 1, 1, 1, 3)) + p / sp.area(1, 1, 1, 3) * 0.001, 1e-6);
  // Its slab stress relaxes the sustained stress of component 4: -φ1 / (1 + φ1 / 2) of it.
  EXPECT_NEAR(t.PositionConcreteStressTable(1, 1, 1, 1, 5),
              (stress(mp, 3, sp.slab_faces(1, 1, 1, 1, 3)) + p / sp.area(1, 1, 1, 3) * 0.001) / 14 -
                  1.0 * t.PositionConcreteStressTable(1, 1, 1, 1, 4),
              1e-9);
  // The node arrays of the biaxial check: component 2 and 3 upper stresses, |shear 2|.
  EXPECT_EQ(t.NodeUpperStressC2Table(1, 2, 2, 1), t.NodeSteelStressTable(1, 2, 1, 2));
  EXPECT_EQ(t.NodeUpperStressC3Table(1, 2, 1, 2), t.NodeSteelStressTable(1, 2, 1, 3));
  EXPECT_EQ(t.NodeShearC2MagnitudeTable(1, 2, 2, 2), std::fabs(t.NodeShearStressTable(1, 2, 1, 2)));
  // The dead-load moment of the last location evaluated is kept for the curved-flange rule.
  EXPECT_DOUBLE_EQ(areas().section_sizing_state_area.LocationDeadLoadMoment, 1000.0);
  // Governing case of a flange: the smallest margin over the positions and nodes.
  for (int f = 1; f <= 2; ++f) {
    const int c = r().FlangeGoverningSetTable(1, 1, f), place = r().FlangeGoverningPlaceTable(1, 1, f);
    const int own = static_cast<int>(place < 0 ? t.PositionGoverningSetTable(1, 1, -place, f) : t.NodeGoverningSetTable(1, place, f));
    EXPECT_EQ(own, c) << f;
  }
}

TEST_F(CompositeDesignTest, SectionWithoutCheckPositionHasNoGoverningCaseThere) {
  build_composite();
  rc().automatic_section = 0;
  rc().automatic_h_stiff = 0;
  r().CheckPointNodeTable(1, 1, 1) = 0;
  r().PositionGoverningSetTable(1, 1, 3, 1) = r().PositionGoverningSetTable(1, 1, 3, 2) = 7.0;
  ASSERT_TRUE(run().ok());
  EXPECT_EQ(r().PositionGoverningSetTable(1, 1, 3, 1), 0.0);
  EXPECT_EQ(r().PositionGoverningSetTable(1, 1, 3, 2), 0.0);
  EXPECT_NE(r().FlangeGoverningPlaceTable(1, 1, 1), -3);
  EXPECT_NE(r().WebShearPlaceTable(1, 1, 1), -3);
}

// The node of a check position: the right end steps back a panel when the next section starts
// on the end node itself (offset within 1.1e-6 m) or when the end node is the girder's last.
TEST(CompositePositionNode, EndPositionOfSectionsThatStartOnANode) {
  AreasGuard guard;
  auto& m = areas().main_girder_model_area;
  m.section_offset.resize(1, 4, 1);
  areas().section_result_area.CheckPointNodeTable.resize(1, 4, 1);
  areas().section_result_area.CheckPointNodeTable(1, 2, 1) = 7;
  composite_detail::SizingLoop L(areas(), 1, 2);
  L.first_node = 1;
  L.last_node = 10;
  L.section_count = 4;
  L.start_node = 4;
  L.end_node = 8;
  struct Case {
    double next_offset, after_next_offset;
    int section, end_node, place, node;
  };
  for (const Case& c : {Case{0.0, 0.5, 2, 8, 2, 7}, Case{1.1e-6, 0.5, 2, 8, 2, 7}, Case{1.2e-6, 0.0, 2, 8, 2, 8},
                        Case{0.5, 0.0, 2, 8, 2, 8}, Case{0.0, 0.0, 4, 8, 2, 8}, Case{0.5, 0.5, 2, 10, 2, 9},
                        Case{0.0, 0.0, 2, 1, 2, 1}, Case{0.0, 0.0, 2, 8, 1, 4}, Case{0.0, 0.0, 2, 8, 3, 7}}) {
    m.section_offset(1, 3, 1) = c.next_offset;
    m.section_offset(1, 4, 1) = c.after_next_offset;
    L.s = c.section;
    L.end_node = c.end_node;
    EXPECT_EQ(composite_detail::position_node(L, c.place), c.node)
        << c.next_offset << " " << c.after_next_offset << " section " << c.section << " place " << c.place;
  }
}

// The last sub-panel of a panel (after its last vertical stiffener) takes the section states
// of the next node.
TEST_F(CompositeDesignTest, LastSubPanelTakesTheStatesOfTheNextNode) {
  build_composite();
  rc().automatic_section = 0;
  rc().automatic_h_stiff = 0;
  ASSERT_TRUE(run().ok());
  const auto& sp = r().SubPanelResultSet;
  const auto& gp = r().GirderPointResultSet;
  int compared = 0;
  for (int n = 1; n < C; ++n) {
    const int k = m().vstiff_count(1, n, 1) + 1;
    if (sp.area(1, n, 1, k, 2) == 0.0) continue;
    ++compared;
    for (int st = 1; st <= K; ++st) {
      EXPECT_EQ(sp.area(1, n, 1, k, st), gp.area(1, n + 1, st)) << n << " " << st;
      EXPECT_EQ(sp.inertia(1, n, 1, k, st), gp.inertia(1, n + 1, st)) << n << " " << st;
      EXPECT_EQ(sp.axis(1, n, 1, k, st), gp.axis(1, n + 1, st)) << n << " " << st;
      for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(sp.steel_edges(1, n, 1, k, 1, i, st), gp.steel_edges(1, n + 1, 1, i, st)) << n << " " << st;
        EXPECT_EQ(sp.slab_faces(1, n, 1, k, 1, i, st), gp.slab_faces(1, n + 1, 1, i, st)) << n << " " << st;
        EXPECT_EQ(sp.reinforcement(1, n, 1, k, 1, i, st), gp.reinforcement(1, n + 1, 1, i, st)) << n << " " << st;
      }
    }
    EXPECT_NE(sp.steel_edges(1, n, 1, k, 1, 1, 2), 0.0);
  }
  EXPECT_GT(compared, 0);
}

TEST_F(CompositeDesignTest, PassLimitStopsNamingGirderAndSection) {
  build_composite(3000, 800, 2000, 1000, 300, 150, "answer ok\n");
  const Plates before = plates();
  const SectionSizingOutcome out = run(0);
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.reason.find("girder 1, section 1"), std::string::npos) << out.reason;
  EXPECT_EQ(plates(), before);  // the pass over the limit is not run
  const std::string chk = listing();
  EXPECT_NE(chk.find("Unknown error あり，収束できません!"), std::string::npos);
  EXPECT_NE(chk.find("主桁名：G1"), std::string::npos);
  EXPECT_NE(chk.find("断面名：SEC4"), std::string::npos);
  EXPECT_NE(chk.find("N41:メモ帳(NOTEPAD.EXE)を終了してください！"), std::string::npos);
}

TEST_F(CompositeDesignTest, CurvedGirderSettingIsTheUsersOnEveryWayOut) {
  struct Case {
    const char* name;
    std::string setting;
    std::int32_t limit;
    int section;
    int status;
  };
  build_composite(3000, 800, 2000, 1000, 300, 150, "answer ok\n");
  // The stop last: it closes the check listing.
  for (const Case& c : {Case{"settled", "死荷重", sizing_pass_limit, 1, 0},
                        Case{"no such section", "死荷重", sizing_pass_limit, 2, 70},
                        Case{"before composite", "前死", sizing_pass_limit, 1, 0},
                        Case{"total", "全荷重", sizing_pass_limit, 1, 0}, Case{"pass limit", "死荷重", 0, 1, 1}}) {
    SCOPED_TRACE(c.name);
    rc().type_force_for_curved_girder = FixedText<6>(utf8_to_cp932(c.setting));
    composite_detail::CompositeDesignServices svc;
    svc.pass_limit = c.limit;
    EXPECT_EQ(composite_detail::composite_design_loop(0, true, true, 1, c.section, svc).status, c.status);
    EXPECT_EQ(rc().type_force_for_curved_girder.view(), FixedText<6>(utf8_to_cp932(c.setting)).view());
  }
}

// A 9 mm web under a large hogging moment and shear fails its panel check with the rows the
// depth ratio asks for; the flanges and (where said) the web are fixed so that only the web
// stage acts.
class CompositeWebTest : public CompositeDesignTest {
 protected:
  void build_weak_web(bool automatic_rows, bool web_fixed) {
    build_composite(-6000, 2000, -2000, -1500, 600, 400);
    rc().automatic_h_stiff = automatic_rows ? -1 : 0;
    rc().max_h_stiff_number = 1;
    for (int end = 1; end <= 2; ++end) m().web_plate_thickness(1, 1, 1, end) = 0.009;
    m().plate_decision_text(1, 1, 1) = m().plate_decision_text(1, 1, 2) = FixedText<256>("固定"_sj);
    if (web_fixed) m().plate_decision_text(1, 1, 3) = FixedText<256>("固定"_sj);
  }
  int rows_sum() {
    int sum = 0;
    for (int n = 1; n <= 2; ++n)
      for (int k = 1; k <= 4; ++k)
        for (int e = 1; e <= 2; ++e) sum += m().hstiff_rows(1, n, k, 1, e);
    return sum;
  }
  double worst_panel() {
    double v = 0;
    for (int p = 1; p <= 3; ++p) v = std::max(v, r().SectionPanelCheckTable(1, 1, p, 1));
    for (int n = 1; n <= 2; ++n)
      for (int k = 1; k <= 4; ++k) v = std::max(v, r().SubPanelCheckTable(1, n, k, 1));
    return v;
  }
};

TEST_F(CompositeWebTest, WithAutomaticRowsAFailingPanelGetsRows) {
  build_weak_web(true, true);
  ASSERT_TRUE(run().ok());
  // Under hogging moments the row sizing gives rows to the lower part only; the upper part's
  // rows come from the panel checks.
  int upper_rows = 0;
  for (int n = 1; n <= 2; ++n)
    for (int k = 1; k <= 4; ++k) upper_rows += m().hstiff_rows(1, n, k, 1, 1);
  EXPECT_GT(upper_rows, 0);
  EXPECT_GT(rows_sum(), upper_rows);
  // Still failing with the rows the setting allows and a fixed web: reported, not hidden.
  EXPECT_GT(worst_panel(), 1.0);
  EXPECT_NE(std::string(r().StiffenerCheckTextTable(1, 1, 1).trimmed()).find(">1.0 <OUT>"), std::string::npos);
  EXPECT_DOUBLE_EQ(m().web_plate_thickness(1, 1, 1, 1), 0.009);  // fixed: never thickened
  // At most one row (MAX_H_STIFF 1段のみ) on any edge.
  for (int n = 1; n <= 2; ++n)
    for (int k = 1; k <= 4; ++k)
      for (int e = 1; e <= 2; ++e) EXPECT_LE(m().hstiff_rows(1, n, k, 1, e), 1);
}

TEST_F(CompositeWebTest, WithoutAutomaticRowsThePanelIsOnlyReported) {
  build_weak_web(false, true);
  ASSERT_TRUE(run().ok());
  EXPECT_EQ(rows_sum(), 0);
  EXPECT_DOUBLE_EQ(m().web_plate_thickness(1, 1, 1, 1), 0.009);
  const std::string text = cp932_to_utf8(std::string(r().StiffenerCheckTextTable(1, 1, 1).trimmed()));
  EXPECT_GT(worst_panel(), 1.0);
  EXPECT_EQ(text.front(), '>') << text;
  EXPECT_NE(text.find(">1.0 <OUT>"), std::string::npos) << text;
}

TEST_F(CompositeWebTest, WithoutAutomaticRowsThePanelChecksNeverThickenTheWeb) {
  // Only the minimum thickness for a web without rows may raise it (SM490Y: h / 123).
  build_weak_web(false, false);
  ASSERT_TRUE(run().ok());
  EXPECT_EQ(rows_sum(), 0);
  const std::string web_text = cp932_to_utf8(std::string(m().plate_decision_text(1, 1, 3).trimmed()));
  EXPECT_NE(web_text, "補剛材");
  EXPECT_EQ(r().RequiredWebThicknessTable(1, 1, 1, 1), 19);
  EXPECT_GE(static_cast<int>(m().web_plate_thickness(1, 1, 1, 1) * 1000 + 0.01), 19);
}

TEST_F(CompositeWebTest, ASectionWithoutCheckPositionChecksNoMiddlePanel) {
  build_weak_web(false, true);
  r().CheckPointNodeTable(1, 1, 1) = 0;
  // Stale plates and records of the middle position, as an earlier design with a check point
  // left them.
  m().section_web_height(1, 1, 1, 3) = 2.267;
  m().web_plate_thickness(1, 1, 1, 3) = 0.009;
  for (int k = 1; k <= S; ++k) {
    for (int i = 1; i <= 4; ++i) r().PositionSteelStressTable(1, 1, 3, i, k) = -200;
    r().PositionShearStressTable(1, 1, 3, 1, k) = 90;
  }
  r().SectionPanelCheckTable(1, 1, 3, 1) = 5.0;
  ASSERT_TRUE(run().ok());
  EXPECT_EQ(r().SectionPanelCheckTable(1, 1, 3, 1), 0.0);
  EXPECT_GT(r().SectionPanelCheckTable(1, 1, 1, 1), 0.0);  // the end panels are checked
}

TEST_F(CompositeWebTest, AWebFreeToGrowEndsWithPanelsThatPass) {
  build_weak_web(true, false);
  ASSERT_TRUE(run().ok());
  EXPECT_GT(m().web_plate_thickness(1, 1, 1, 1), 0.009);
  const std::string web_text = cp932_to_utf8(std::string(m().plate_decision_text(1, 1, 3).trimmed()));
  EXPECT_TRUE(web_text == "補剛材" || web_text == "最小腹板厚" || web_text == "せん断応力度") << web_text;
  EXPECT_LE(worst_panel(), 1.0);
  const std::string text(r().StiffenerCheckTextTable(1, 1, 1).trimmed());
  EXPECT_EQ(text.find("<OUT>"), std::string::npos);
}

}  // namespace
}  // namespace kavo::section

