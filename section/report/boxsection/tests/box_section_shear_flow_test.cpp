// Shear-flow models of the closed cell, torsion constants and unit flows at the check points.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "box_section_fixtures.hpp"
#include "kavo/section/report/box_section_kernel.hpp"

namespace kavo::section::test {
namespace {

std::vector<std::string> labels(const ShearFlowElementTable& t) {
  std::vector<std::string> v;
  for (const ShearFlowRow& r : t.rows) v.push_back(r.label.trimmed_str());
  return v;
}
using Labels = std::vector<std::string>;

BoxSectionMakeUp with_outstands() {
  BoxSectionMakeUp m = plain_box();
  m.upper.outstand_left_mm = m.upper.outstand_right_mm = 200;
  m.lower.outstand_left_mm = m.lower.outstand_right_mm = 200;
  return m;
}

TEST(BoxShearFlowLabels, NodeNumbersOfBothModels) {
  struct Case {
    const char* name;
    BoxSectionMakeUp make_up;
    Labels sz, sy;
  };
  BoxSectionMakeUp no_ul = with_outstands();
  no_ul.upper.outstand_left_mm = 0;
  BoxSectionMakeUp rib_on_line = with_outstands();
  set_ribs(rib_on_line.upper, {1000, 1000}, {150, 12, 0, 0});
  BoxSectionMakeUp no_ll = with_outstands();
  no_ll.lower.outstand_left_mm = 0;
  const std::vector<Case> cases{
      {"all outstands",
       with_outstands(),
       {"1-3", "2-3", "3-4", "4-6", "5-6", "6-7", "1-3'", "2'-3'", "3'-4'", "4'-6'", "5'-6'", "6'-7"},
       {"4'-3'", "2'-3'", "3'-1", "1-3", "3-2", "3-4", "4'-6'", "5'-6'", "6'-7", "7-6", "6-5", "6-4"}},
      {"no upper-left outstand",
       no_ul,
       {"1-2", "2-3", "2-3", "3-5", "4-5", "5-6", "1-3'", "2'-3'", "3'-4'", "4'-6'", "5'-6'", "6'-6"},
       {"4'-3'", "2'-3'", "3'-1", "1-2", "3-2", "2-3", "4'-6'", "5'-6'", "6'-6", "6-5", "5-4", "5-3"}},
      // The rib on the centroid line opens the left half; the right half still closes at the
      // left half's bottom node.
      {"rib on the centroid line",
       rib_on_line,
       {"1-2", "2-4", "3-4", "4-5", "5-7", "6-7", "7-8", "1-3'", "2'-3'", "3'-4'", "4'-6'", "5'-6'", "6'-8"},
       {"4'-3'", "2'-3'", "3'-1", "1-2", "2-4", "4-3", "4-5", "4'-6'", "5'-6'", "6'-8", "8-7", "7-6", "7-5"}},
      // An absent lower-left outstand reads like the lower part of the left web in the Sy table.
      {"no lower-left outstand",
       no_ll,
       {"1-3", "2-3", "3-4", "4-5", "5-6", "5-6", "1-3'", "2'-3'", "3'-4'", "4'-6'", "5'-6'", "6'-6"},
       {"4'-3'", "2'-3'", "3'-1", "1-3", "3-2", "3-4", "4'-6'", "5'-6'", "6'-6", "6-5", "5-4", "5-4"}},
  };
  for (const Case& c : cases) {
    BoxSectionResults r;
    ASSERT_EQ(compute(c.make_up, r), 0) << c.name << r.message;
    EXPECT_EQ(labels(r.sz_table), c.sz) << c.name;
    EXPECT_EQ(labels(r.sy_table), c.sy) << c.name;
    EXPECT_EQ(r.sz_table.n, r.sz_table.n1 + r.sz_table.n2) << c.name;
  }
}

TEST(BoxShearFlowQuarters, RibWalkSplitsAtTheCentroidLine) {
  BoxSectionMakeUp m = plain_box();
  set_ribs(m.upper, {500, 500, 500, 500}, {150, 12, 0, 0});   // ribs at y = 500, 0, -500
  set_ribs(m.lower, {400, 400, 400, 400, 400}, {150, 12, 0, 0});
  BoxGeometry g;
  std::string reason;
  ASSERT_TRUE(box_make_geometry(m, g, reason));
  box_section_elements(g);
  const BoxQuarters q = box_flange_quarters(g, 0, 0);
  EXPECT_EQ(q.ul.ribs, 2);   // the rib on the line belongs to the left quarter
  EXPECT_EQ(q.ul.panels, 3);
  EXPECT_EQ(q.ur.ribs, 1);
  EXPECT_EQ(q.ur.panels, 3);
  EXPECT_EQ(q.ll.ribs, 2);
  EXPECT_EQ(q.ll.panels, 4);
  EXPECT_EQ(q.lr.ribs, 2);
  EXPECT_EQ(q.lr.panels, 4);
  // Flat flanges: panels of a flange lie at its mid-plane, the last left panel ends at the line.
  EXPECT_DOUBLE_EQ(q.ll.panel_b(4), 1000 - 800);
  EXPECT_DOUBLE_EQ(q.ll.panel_yc(4), 100);
  EXPECT_DOUBLE_EQ(q.ll.panel_zc(3), 760);
  EXPECT_DOUBLE_EQ(q.ul.panel_lever, 760);
  EXPECT_DOUBLE_EQ(q.ur.rib_lever(1), 1000 - 500);
  EXPECT_DOUBLE_EQ(q.left_web_lever, 1000);
}

// Uneven rib spacings and a centroid line 50 mm right of the apex: each quarter takes its own
// ribs (UL from the left web, UR from the right web) and the spacings its panels span.
TEST(BoxShearFlowQuarters, UnevenRibsWithTheCentroidOffTheApex) {
  BoxSectionMakeUp m = plain_box();
  set_ribs(m.upper, {300, 500, 600, 600}, {150, 12, 0, 0});   // ribs at y = 700, 200, -400
  BoxGeometry g;
  std::string reason;
  ASSERT_TRUE(box_make_geometry(m, g, reason)) << reason;
  box_section_elements(g);
  const BoxQuarters q = box_flange_quarters(g, 50, 0);
  ASSERT_EQ(q.ul.ribs, 2);
  ASSERT_EQ(q.ul.panels, 4);
  ASSERT_EQ(q.ur.ribs, 1);
  ASSERT_EQ(q.ur.panels, 3);
  // Ribs stand on the inner face (z = -750), centroid 75 mm below it; flat flange: lever arm =
  // horizontal distance of the root from the centroid line.
  const std::vector<std::array<double, 2>> ul_ribs{{650, 650}, {150, 150}};   // Yc, lever arm
  for (int k = 1; k <= 2; ++k) {
    EXPECT_DOUBLE_EQ(q.ul.rib_yc(k), ul_ribs[static_cast<std::size_t>(k - 1)][0]) << k;
    EXPECT_DOUBLE_EQ(q.ul.rib_lever(k), ul_ribs[static_cast<std::size_t>(k - 1)][1]) << k;
    EXPECT_DOUBLE_EQ(q.ul.rib_zc(k), -675) << k;
  }
  EXPECT_DOUBLE_EQ(q.ur.rib_yc(1), -450);
  EXPECT_DOUBLE_EQ(q.ur.rib_lever(1), 1000 - 600 + 50);
  // Panels: UL web-to-rib 300, rib-to-rib 500, last rib to the line 1000 - 800 - 50; UR from the
  // right web 600, then to the line 1000 - 600 + 50. Together they span the web spacing.
  const std::vector<std::array<double, 2>> ul_panels{{0, 950}, {300, 800}, {500, 400}, {150, 75}};   // b, Yc
  for (int p = 1; p <= 4; ++p) {
    EXPECT_DOUBLE_EQ(q.ul.panel_b(p), ul_panels[static_cast<std::size_t>(p - 1)][0]) << p;
    EXPECT_DOUBLE_EQ(q.ul.panel_yc(p), ul_panels[static_cast<std::size_t>(p - 1)][1]) << p;
  }
  const std::vector<std::array<double, 2>> ur_panels{{0, -1050}, {600, -750}, {450, -225}};
  for (int p = 1; p <= 3; ++p) {
    EXPECT_DOUBLE_EQ(q.ur.panel_b(p), ur_panels[static_cast<std::size_t>(p - 1)][0]) << p;
    EXPECT_DOUBLE_EQ(q.ur.panel_yc(p), ur_panels[static_cast<std::size_t>(p - 1)][1]) << p;
  }
  EXPECT_DOUBLE_EQ(q.ul.panel_lever, 760);
  EXPECT_DOUBLE_EQ(q.ur.panel_lever, 760);
}

// Cross-fall with the centroid off the apex: the panel lever arm of each upper quarter is
// (m - dy tan theta) / cos theta - |m tan theta sin theta|, m = h0u + dzg = 780.
TEST(BoxShearFlowQuarters, PanelLeverArmsOfSlopedQuarters) {
  BoxSectionMakeUp m = plain_box();
  m.upper.level_left_mm = 100;    // theta_ul = atan 0.1
  m.upper.level_right_mm = -50;   // theta_ur = atan -0.05
  BoxGeometry g;
  std::string reason;
  ASSERT_TRUE(box_make_geometry(m, g, reason)) << reason;
  box_section_elements(g);
  const BoxQuarters q = box_flange_quarters(g, 50, 20);
  EXPECT_NEAR(q.ul.panel_lever, 771.1040705532, 1e-9);
  EXPECT_NEAR(q.ur.panel_lever, 781.5299473740, 1e-9);
  EXPECT_DOUBLE_EQ(q.ll.panel_lever, 740);   // flat lower flange: m_l = 760 - 20
}

// Symmetric single cell (centre lines 2000 x 1520 mm): flows V Q / I from the cuts on the axis of
// symmetry, no closing flow, shear centre on the axis; Bredt's torsion constant.
TEST(BoxShearFlow, SymmetricCellMatchesOpenSectionFlows) {
  BoxSectionResults r;
  ASSERT_EQ(compute(plain_box(), r), 0) << r.message;
  const double iy = r.iy_gross_mm4, iz = r.iz_mm4;
  // Sz = 1 kN: N/m = 1e6 x first moment (mm3) / I (mm4).
  const double q_flange = 1e6 * (1000 * 20 * 760.0) / iy;
  const double q_centre = 1e6 * (1000 * 20 * 760.0 + 12 * 750 * 375.0) / iy;
  EXPECT_NEAR(r.flow_sz(4), 0, 1e-9);
  EXPECT_NEAR(r.flow_sz(3), q_flange, 1e-9);
  EXPECT_NEAR(r.flow_sz(5), q_flange, 1e-9);
  EXPECT_NEAR(r.flow_sz(15), q_flange, 1e-9);
  EXPECT_NEAR(r.flow_sz(16), q_centre, 1e-9);
  EXPECT_NEAR(r.flow_sz(17), q_flange, 1e-9);
  EXPECT_NEAR(r.flow_sz(11), 0, 1e-9);
  for (const ShearFlowRow& row : r.sz_table.rows) EXPECT_NEAR(row.c5_indeterminate, 0, 1e-9);
  EXPECT_NEAR(r.sz_table.sum_moment, 0, 1e-9);
  // The webs carry the 1 kN (trapezoids over the parabolic web flow, and the flanges' own
  // inertia in I: within 5 per cent).
  double web_force = 0;
  for (const ShearFlowRow& row : r.sz_table.rows)
    if (row.kind == 4) web_force += row.c7_force;
  EXPECT_NEAR(web_force, 1000, 50);

  // Sy = 1 kN: no flow at the web mid-heights, the flange centre carries web + flange half.
  EXPECT_NEAR(r.flow_sy(16), 0, 1e-9);
  EXPECT_NEAR(std::fabs(r.flow_sy(3)), 1e6 * (12 * 750 * 1000.0) / iz, 1e-9);
  EXPECT_NEAR(std::fabs(r.flow_sy(4)), 1e6 * (12 * 750 * 1000.0 + 1000 * 20 * 500.0) / iz, 1e-9);
  EXPECT_NEAR(r.sy_table.sum_moment, 0, 1e-9);
  // Mid-length of the flange panels between the centroid line and the webs (y = +-500).
  int panels = 0;
  for (const ShearFlowRow& row : r.sy_table.rows)
    if (row.kind == 1 && row.part == 1) {
      EXPECT_NEAR(std::fabs(row.q_mid_total), 1e6 * (12 * 750 * 1000.0 + 500 * 20 * 750.0) / iz, 1e-9) << row.yc_mm;
      ++panels;
    }
  EXPECT_EQ(panels, 2);

  // Bredt: J1 = 4 F^2 / sum(b/t), the webs between the flange faces as the model takes them.
  const double f = 2000.0 * 1520;
  EXPECT_DOUBLE_EQ(r.enclosed_area_mm2, f);
  EXPECT_NEAR(r.j1_mm4 / (4 * f * f / (2 * 2000 / 20.0 + 2 * 1500 / 12.0)), 1, 1e-12);
  EXPECT_DOUBLE_EQ(r.j0_mm4, 0);
  EXPECT_DOUBLE_EQ(r.j_mm4, r.j1_mm4);
}

// Ribs on both flanges of a symmetric box: no closing flow, so every flow is V Q / I with Q
// the first moment (about the gross centroid) of all plate from the top cut to the point.
TEST(BoxShearFlow, RibbedCellFlowsAreFirstMomentsFromTheCut) {
  BoxSectionMakeUp m = plain_box();
  set_ribs(m.upper, {500, 1000, 500}, {150, 12, 0, 0});
  set_ribs(m.lower, {500, 1000, 500}, {200, 16, 0, 0});
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r), 0) << r.message;
  const double k = 1e6 / r.iy_gross_mm4, dzg = r.delta_z_gross_mm;
  ASSERT_GT(std::fabs(dzg), 1);
  // Centroid levels of the plates relative to the gross centroid.
  const double zfu = -760 - dzg, zru = -675 - dzg, zweb = -dzg, zrl = 650 - dzg, zfl = 760 - dzg;
  const double q_top_rib = -k * (500 * 20 * zfu + 150 * 12 * zru);   // just past the upper rib
  const double q_top = -k * (1000 * 20 * zfu + 150 * 12 * zru);      // at the left web
  const double q_bottom = q_top - k * 1500 * 12 * zweb;             // after the whole web
  const ShearFlowElementTable& t = r.sz_table;
  // Left half: UL panel, rib, panel, outstand, two web parts, LL outstand, panel, rib, panel.
  ASSERT_EQ(t.n1, 10);
  const std::vector<int> kinds{1, 2, 1, 3, 4, 4, 3, 1, 2, 1};
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(t.rows(i).kind, kinds[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(t.rows(t.n1 + i).kind, kinds[static_cast<std::size_t>(i - 1)]) << i;
  }
  for (int first : {1, t.n1 + 1}) {
    EXPECT_NEAR(t.rows(first + 2).c6_q_start, q_top_rib, 1e-9) << first;
    EXPECT_NEAR(t.rows(first + 7).c6_q_start, q_bottom, 1e-9) << first;
    EXPECT_NEAR(t.rows(first + 9).c6_q_start, q_bottom - k * (500 * 20 * zfl + 200 * 16 * zrl), 1e-9) << first;
  }
  EXPECT_NEAR(r.flow_sz(3), q_top, 1e-9);
  EXPECT_NEAR(r.flow_sz(15), q_top, 1e-9);
  EXPECT_NEAR(r.flow_sz(10), q_bottom, 1e-9);
  EXPECT_NEAR(r.flow_sz(12), q_bottom, 1e-9);
  EXPECT_NEAR(r.flow_sz(17), q_bottom, 1e-9);
  EXPECT_NEAR(r.flow_sz(11), 0, 1e-9);   // the whole half has no first moment
  // Rib points, root then tip: the rib's own first moment at the root, none at the free tip.
  ASSERT_EQ(r.check_point_count, 28);
  for (int p : {21, 23}) {
    EXPECT_NEAR(r.flow_sz(p), -k * 150 * 12 * zru, 1e-9) << p;
    EXPECT_NEAR(r.flow_sz(p + 1), 0, 1e-9) << p;
  }
  for (int p : {25, 27}) {
    EXPECT_NEAR(r.flow_sz(p), k * 200 * 16 * zrl, 1e-9) << p;
    EXPECT_NEAR(r.flow_sz(p + 1), 0, 1e-9) << p;
  }
}

// Unequal webs: the closing flow is no longer zero and restores compatibility around the cell.
TEST(BoxShearFlow, ClosingFlowMakesTheCellCompatible) {
  BoxSectionMakeUp m = with_outstands();
  m.right_web_thickness_mm = 24;
  set_ribs(m.upper, {600, 800, 600}, {160, 14, 0, 0});
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r), 0) << r.message;
  for (const ShearFlowElementTable* t : {&r.sz_table, &r.sy_table}) {
    double slip = 0, scale = 0;
    for (int i = 1; i <= t->n; ++i) {
      const ShearFlowRow& row = t->rows(i);
      if (!row.is_cell()) {
        EXPECT_EQ(row.c5_indeterminate, 0);
        EXPECT_EQ(row.c3_force, 0);
        continue;
      }
      const double v = row.c7_force / row.t_mm;
      slip += i <= t->n1 ? v : -v;
      scale += std::fabs(v);
    }
    EXPECT_NEAR(slip / scale, 0, 1e-12);
  }
  EXPECT_GT(std::fabs(r.sz_table.rows(1).c5_indeterminate), 10);
  EXPECT_GT(std::fabs(r.sz_table.sum_moment), 1);   // the shear centre leaves the centroid line
}

// Torsion shared by the closed cell and the open parts in proportion to their constants.
TEST(BoxShearFlow, TorsionShearOfCellAndOutstands) {
  BoxSectionResults r;
  ASSERT_EQ(compute(plain_box(), r, {forces(0, 0, 0, 1000, 0, 0), forces(0, 0, 0, -400, 0, 0)}), 0);
  // No open parts: the whole torque goes round the cell, tau = T / (2 F t).
  EXPECT_NEAR(r.tau_t(16), 1000e6 / (2 * 3.04e6 * 12), 1e-9);
  EXPECT_NEAR(r.tau_t(16), 13.706, 1e-3);
  EXPECT_NEAR(r.tau_t(4), 1000e6 / (2 * 3.04e6 * 20), 1e-9);
  EXPECT_EQ(r.tau_t(1), 0);   // J0 = 0: no St Venant share
  EXPECT_NEAR(r.sum_tau(16), r.tau_t(16), 1e-12);

  BoxSectionResults o;
  ASSERT_EQ(compute(with_outstands(), o, {forces(0, 0, 0, 1000, 0, 0), {}}), 0);
  const double j0 = 4 * 200 * 8000.0 / 3;
  EXPECT_DOUBLE_EQ(o.j0_mm4, j0);
  const double t0 = 1000 * j0 / o.j_mm4, t1 = 1000 * o.j1_mm4 / o.j_mm4;
  EXPECT_NEAR(o.tau_t(1), t0 * 20 / j0 * 1e6, 1e-9);
  EXPECT_NEAR(o.tau_t(16), 0.5 * t1 / 3.04e6 / 12 * 1e6, 1e-9);
}

// Every check point with its plate's thickness: the cell points (flange between the webs and
// webs) take the Bredt flow T1 / (2 F t), the outstands and all rib points T0 t / J0.
TEST(BoxShearFlow, TorsionShearAndThicknessAtEveryPoint) {
  BoxSectionMakeUp m = with_outstands();
  m.upper.thickness_mm = 22, m.lower.thickness_mm = 18;
  m.left_web_thickness_mm = 12, m.right_web_thickness_mm = 14;
  set_ribs(m.upper, {700, 600, 700}, {150, 12, 0, 0});
  set_ribs(m.lower, {500, 1000, 500}, {200, 16, 0, 0});
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r, {forces(0, 0, 0, 800, 0, 0), forces(0, 0, 0, -300, 0, 0)}), 0) << r.message;
  ASSERT_EQ(r.check_point_count, 28);
  // J0 = sum b t^3 / 3 of the four 200 mm outstands and the four ribs; F between mid-planes.
  const double j0 = (400 * 22.0 * 22 * 22 + 400 * 18.0 * 18 * 18 + 2 * 200 * 16.0 * 16 * 16 + 2 * 150 * 12.0 * 12 * 12) / 3;
  EXPECT_NEAR(r.j0_mm4, j0, 1e-6);
  const double f = 2000.0 * (1500 + 11 + 9);
  EXPECT_DOUBLE_EQ(r.enclosed_area_mm2, f);
  const double t0 = 800 * j0 / r.j_mm4, t1 = 800 * r.j1_mm4 / r.j_mm4;
  const std::vector<std::pair<std::vector<int>, double>> plates{
      {{1, 2, 3, 4, 5, 6, 7}, 22}, {{8, 9, 10, 11, 12, 13, 14}, 18}, {{15, 16, 17}, 12}, {{18, 19, 20}, 14},
      {{21, 22, 23, 24}, 12},      {{25, 26, 27, 28}, 16}};
  const std::vector<int> cell{3, 4, 5, 10, 11, 12, 15, 16, 17, 18, 19, 20};
  int seen = 0;
  for (const auto& [points, t] : plates)
    for (int k : points) {
      ++seen;
      EXPECT_EQ(r.thickness_mm(k), t) << k;
      const bool in_cell = std::find(cell.begin(), cell.end(), k) != cell.end();
      const double expected = in_cell ? 0.5 * t1 / f / t * 1e6 : t0 * t / j0 * 1e6;
      EXPECT_NEAR(r.tau_t(k), expected, 1e-9) << k;
    }
  EXPECT_EQ(seen, 28);
}

}  // namespace
}  // namespace kavo::section::test
