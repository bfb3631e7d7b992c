// Stresses at the check points, allowable stresses, plate checks, governing marks, the sections
// the calculation refuses, and the report run's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "box_section_fixtures.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/report/box_section_kernel.hpp"
#include "kavo/units.hpp"

namespace kavo::section::test {
namespace {

TEST(BoxSectionStresses, BendingAxialAndPairingAtTheCheckPoints) {
  BoxSectionResults r;
  const std::array<SectionForces, 2> cases{forces(1160, 0, 0, 0, 1000, 200), forces(-580, 0, 0, 0, -500, -100)};
  ASSERT_EQ(compute(plain_box(), r, cases), 0) << r.message;
  // Plate points of the flat box, relative to the centroid (flanges outside H = 1500).
  const std::vector<std::pair<int, std::array<double, 2>>> points{
      {1, {-770, 1000}}, {3, {-770, 1000}}, {4, {-770, 0}}, {7, {-770, -1000}}, {10, {770, 1000}},
      {11, {770, 0}},    {15, {-750, 1000}}, {16, {0, 1000}}, {17, {750, 1000}}, {20, {750, -1000}}};
  for (const auto& [k, zy] : points) {
    EXPECT_NEAR(r.z_mm(k), zy[0], 1e-9) << k;
    EXPECT_NEAR(r.y_mm(k), zy[1], 1e-9) << k;
    // sigma = M z / I (kN m, mm -> N/mm2).
    EXPECT_NEAR(r.sigma_my(k, 1), 1000e6 * zy[0] / r.iy_mm4, 1e-9) << k;
    EXPECT_NEAR(r.sigma_mz(k, 2), -100e6 * zy[1] / r.iz_mm4, 1e-9) << k;
  }
  EXPECT_NEAR(r.sigma_n[0], 10, 1e-12);
  EXPECT_NEAR(r.sigma_n[1], -5, 1e-12);
  // Point 3 (top left): the Max case bends it into compression, so its Max column takes the
  // smaller axial and lateral stresses, the Min column the larger.
  const double my3 = 1000e6 * -770 / r.iy_mm4, mz3 = 200e6 * 1000 / r.iz_mm4;
  EXPECT_NEAR(r.sum_sigma(3, 1), my3 - 5 - mz3 / 2, 1e-9);
  EXPECT_NEAR(r.sum_sigma(3, 2), -my3 / 2 + 10 + mz3, 1e-9);
  // Point 10 (bottom left): the Max case is the larger bending stress.
  EXPECT_NEAR(r.sum_sigma(10, 1), -my3 + 10 + mz3, 1e-9);
  EXPECT_NEAR(r.sum_sigma(10, 2), my3 / 2 - 5 - mz3 / 2, 1e-9);
  // The flange record: sigma_My at 3, 10, 5, 12 and sigma_N, case Max then case Min.
  EXPECT_NEAR(r.flange_stress_record[0], my3, 1e-9);
  EXPECT_NEAR(r.flange_stress_record[1], -my3, 1e-9);
  EXPECT_NEAR(r.flange_stress_record[4], 10, 1e-12);
  EXPECT_NEAR(r.flange_stress_record[5], -my3 / 2, 1e-9);
  EXPECT_NEAR(r.flange_stress_record[9], -5, 1e-12);

  // The switches remove their terms.
  BoxSectionOptions off;
  off.ignore_axial_force = off.ignore_lateral_moment = true;
  BoxSectionResults q;
  ASSERT_EQ(compute(plain_box(), q, cases, off), 0);
  EXPECT_EQ(q.sigma_n[0], 0);
  EXPECT_EQ(q.sigma_mz(3, 1), 0);
  EXPECT_NEAR(q.sum_sigma(3, 1), my3, 1e-9);
}

TEST(BoxSectionStresses, PerStepModeTakesTheExtremesOfEachComponent) {
  const std::vector<SectionForces> steps{forces(100, 5, 300, 10, 100, 0), forces(-200, -40, -100, -50, 900, 0),
                                         forces(50, 0, 50, 0, -300, 0)};
  BoxSectionOptions o;
  o.per_step_mode = true;
  BoxSectionResults r;
  ASSERT_EQ(compute(plain_box(), r, {}, o, all_points(), steps), 0) << r.message;
  const double c3 = -770e6 / r.iy_mm4;
  EXPECT_NEAR(r.sigma_my(3, 1), -300 * c3, 1e-9);
  EXPECT_NEAR(r.sigma_my(3, 2), 900 * c3, 1e-9);
  EXPECT_NEAR(r.sigma_n[0], 100 * 1000 / 116000.0, 1e-12);
  EXPECT_NEAR(r.sigma_n[1], -200 * 1000 / 116000.0, 1e-12);
  EXPECT_NEAR(r.tau_sz(16), 300 * r.flow_sz(16) / 12 / 1000, 1e-12);
  EXPECT_NEAR(r.tau_sy(4), 40 * r.flow_sy(4) / 20 / 1000, 1e-12);

  BoxSectionResults none;
  EXPECT_EQ(compute(plain_box(), none, {}, o, all_points(), {}), 1);
  EXPECT_FALSE(none.message.empty());
}

// Every check point of a section with cross-falls on both flanges, leaning webs, unequal
// outstands and ribs, for chosen centroid offsets (dy 30, dz 40, dz gross 50), against values
// worked by hand from the check-point table (flanges outside H: L = 770).
TEST(BoxSectionStresses, CheckPointsOfASlopedRibbedSection) {
  BoxSectionMakeUp m = plain_box();
  m.upper.level_left_mm = 30, m.upper.level_right_mm = -20;
  m.upper.outstand_left_mm = 200, m.upper.outstand_right_mm = 150;
  m.lower.web_spacing_mm = 1900, m.lower.apex_to_left_web_mm = 900, m.lower.effective_width_mm = 950;
  m.lower.level_left_mm = 10, m.lower.level_right_mm = 25;
  m.lower.outstand_left_mm = 120, m.lower.outstand_right_mm = 180;
  set_ribs(m.upper, {600, 800, 600}, {150, 12, 0, 0});
  set_ribs(m.lower, {500, 900, 500}, {200, 16, 0, 0});
  BoxGeometry g;
  std::string reason;
  ASSERT_TRUE(box_make_geometry(m, g, reason)) << reason;
  BoxProperties p;
  p.delta_y = 30, p.delta_z = 40, p.delta_z_gross = 50;
  Array1<double> z, y;
  box_check_points(g, p, 20, z, y);
  const std::vector<std::array<double, 3>> expected{
      {1, -774.0161890732, 1170},    {2, -780.0134908943, 970},        {3, -780.0134908943, 970},
      {4, -809.1, 0},                {5, -829.9960011996, -1030},      {6, -829.9960011996, -1030},
      {7, -832.9954013795, -1180},   {8, 718.6673661904, 990},         {9, 720.0006172268, 870},
      {10, 720.0006172268, 870},     {11, 729.6666666667, 0},          {12, 705.0078088398, -1030},
      {13, 705.0078088398, -1030},   {14, 700.5092144310, -1210},      {15, -760.0134908943, 970},
      {16, 10, 916.5744184319},      {17, 700.0006172268, 870},        {18, -809.9960011996, -1030},
      {19, 10, -1030},               {20, 685.0078088398, -1030},      {21, -798.0053963577, 370},
      {22, -648.0728508294, 365.5020236341}, {23, -817.9984004798, -430}, {24, -668.0283914828, -432.9994001799},
      {25, 725.5558298786, 370},     {26, 525.5681744146, 367.7779149393}, {27, 717.5039044199, -530},
      {28, 517.5663751383, -525.0015617680}};
  ASSERT_GE(z.size(), expected.size());
  for (const auto& [k, ze, ye] : expected) {
    EXPECT_NEAR(z(static_cast<int>(k)), ze, 1e-9) << k;
    EXPECT_NEAR(y(static_cast<int>(k)), ye, 1e-9) << k;
  }
}

// Torsion of the open parts is dropped below |T0| = 1e-6 kN m or J0 = 1e-8 mm4 (a torque or an
// open part too small to carry it); at and above both it is T0 t / J0.
TEST(BoxSectionStresses, OpenPartTorsionThresholds) {
  BoxProperties p;
  p.area = 1e5, p.iy = p.iz = 1e11;
  BoxSectionResults r;
  r.check_point_count = 20;
  for (Array1<double>* a : {&r.z_mm, &r.y_mm, &r.flow_sz, &r.flow_sy, &r.thickness_mm}) {
    a->resize(20);
    a->fill(0);
  }
  r.thickness_mm.fill(10);
  struct Case {
    double j0, j1, t_knm, tau_outer;
  };
  const std::vector<Case> cases{
      {0.99e-8, 1, 1000, 0},               // J0 just below its bound
      {1e-8, 1, 1000, 1000 * 10 / (1 + 1e-8) * 1e6},   // T0 t / J0 = T t / J
      {1, 999, 0.0009, 0},                 // T0 = 0.9e-6
      {1, 999, 0.0011, 0.0011e-3 * 10 * 1e6},
  };
  for (const Case& c : cases) {
    BoxTorsion t;
    t.f = 2e6, t.j0 = c.j0, t.j1 = c.j1, t.j = c.j0 + c.j1;
    std::string reason;
    ASSERT_TRUE(box_check_point_stresses(p, t, {}, {}, {forces(0, 0, 0, c.t_knm, 0, 0), {}}, 20, r, reason));
    for (int k : {1, 2, 6, 7, 8, 9, 13, 14}) EXPECT_NEAR(r.tau_t(k), c.tau_outer, 1e-9 * c.tau_outer) << c.j0 << " " << k;
    // The cell points take the closed cell's share, T1 / (2 F t).
    EXPECT_NEAR(r.tau_t(16), 0.5 * c.t_knm * c.j1 / t.j / 2e6 / 10 * 1e6, 1e-12) << c.j0;
  }
}

// Per-step mode: every point, the first outstand tip to the last rib tip, takes the largest and
// the smallest bending stress of each axis over the steps.
TEST(BoxSectionStresses, PerStepModeCoversEveryPoint) {
  BoxSectionMakeUp m = plain_box();
  m.upper.outstand_left_mm = m.upper.outstand_right_mm = 200;
  set_ribs(m.lower, {500, 1000, 500}, {200, 16, 0, 0});
  const std::vector<SectionForces> steps{forces(0, 0, 0, 0, 800, -300), forces(0, 0, 0, 0, -200, 500),
                                         forces(0, 0, 0, 0, 100, 50)};
  BoxSectionOptions o;
  o.per_step_mode = true;
  o.ignore_product_of_inertia = true;   // sigma = M z / Iy and M y / Iz exactly
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r, {}, o, all_points(), steps), 0) << r.message;
  ASSERT_EQ(r.check_point_count, 24);
  for (int k = 1; k <= r.check_point_count; ++k) {
    const double cy = r.z_mm(k) / r.iy_mm4 * 1e6, cz = r.y_mm(k) / r.iz_mm4 * 1e6;
    EXPECT_NEAR(r.sigma_my(k, 1), std::max(800 * cy, -200 * cy), 1e-9) << k;
    EXPECT_NEAR(r.sigma_my(k, 2), std::min(800 * cy, -200 * cy), 1e-9) << k;
    EXPECT_NEAR(r.sigma_mz(k, 1), std::max(-300 * cz, 500 * cz), 1e-9) << k;
    EXPECT_NEAR(r.sigma_mz(k, 2), std::min(-300 * cz, 500 * cz), 1e-9) << k;
  }
  EXPECT_NE(r.sigma_my(1, 1), 0);
  EXPECT_NE(r.sigma_mz(1, 2), 0);
}

TEST(BoxSectionAllowables, FlangesWebsAndPlateThicknesses) {
  // Sagging in both cases: the upper flange between the webs is compressed, the lower in tension.
  const std::array<SectionForces, 2> sag{forces(0, 0, 0, 0, 1000, 0), forces(0, 0, 0, 0, 500, 0)};
  BoxSectionResults r;
  ASSERT_EQ(compute(plain_box(), r, sag), 0) << r.message;
  // Unstiffened plate 2000 x 20, f = 1 (uniform stress): 210000 (t / b)^2 = 21.0 N/mm2.
  for (int k : {3, 4, 5}) EXPECT_NEAR(r.sigma_a(k, 1), 21.0, 1e-9) << k;
  for (int k : {10, 11, 12, 15, 20}) EXPECT_EQ(r.sigma_a(k, 2), 140) << k;
  EXPECT_EQ(r.tau_a(16), 80);
  EXPECT_TRUE(r.flange_compressed[0]);
  EXPECT_FALSE(r.flange_compressed[1]);
  EXPECT_EQ(r.phi[0][0], 0);
  EXPECT_EQ(r.f[0][0], 1);
  EXPECT_EQ(r.f[1][0], 1e100);   // not compressed
  EXPECT_EQ(r.flange_min_thickness_mm[0], 36);   // 2000 / (1 x 1 x 56) = 35.7
  EXPECT_EQ(r.flange_min_thickness_mm[1], 25);   // 2000 / 80 in tension
  EXPECT_EQ(r.web_min_thickness_mm[0], 10);      // 1500 / 152 = 9.9
  // Combined ratio at the centre of the web, where only the shear acts.
  EXPECT_NEAR(r.ratio(16, 1), 0, 1e-12);

  // "全強": the compressed flange takes the full allowable bending stress.
  BoxSectionCheckInputs full = all_points();
  full.full_strength_marker = "全強"_sj;
  BoxSectionResults s;
  ASSERT_EQ(compute(plain_box(), s, sag, {}, full), 0);
  EXPECT_EQ(s.sigma_a(4, 1), 140);

  // A stress gradient across the flange (lateral bending): phi and f of the compressed flange.
  const std::array<SectionForces, 2> skew{forces(0, 0, 0, 0, 3000, 1000), forces(0, 0, 0, 0, 3000, 1000)};
  BoxSectionResults g;
  ASSERT_EQ(compute(plain_box(), g, skew), 0);
  const double a = g.sum_sigma(3, 1), b = g.sum_sigma(5, 1);
  ASSERT_LT(std::max(a, b), 0);
  const double phi = std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
  EXPECT_NEAR(g.phi[0][0], phi, 1e-12);
  EXPECT_NEAR(g.f[0][0], 0.65 * phi * phi + 0.13 * phi + 1.0, 1e-12);
  double expected = 0;
  kavo::materials::mat_allowable_compression_plate("SM400", 20, expected, 2000, g.f[0][0]);
  EXPECT_NEAR(g.sigma_a(3, 1), expected, 1e-12);
  EXPECT_GT(g.sigma_a(3, 1), 21.0);   // a gradient relieves the plate

  // The combined ratio (sigma / sigma_a)^2 + (tau / tau_a)^2 with shear and bending together.
  const std::array<SectionForces, 2> both{forces(0, 0, 2000, 0, 1000, 0), forces(0, 0, 0, 0, 0, 0)};
  BoxSectionResults c;
  ASSERT_EQ(compute(plain_box(), c, both), 0);
  EXPECT_NEAR(c.ratio(15, 1), std::pow(c.sum_sigma(15, 1) / 140, 2) + std::pow(c.sum_tau(15) / 80, 2), 1e-12);
  EXPECT_GT(c.sum_tau(15), 0);
}

// The web depth / thickness limit of SM400 by rows of horizontal stiffeners (152, 256, 310)
// and the required web thickness from it (web height 1500 mm, rounded up); the per-point tables
// hold one column per case.
TEST(BoxSectionAllowables, WebLimitsByStiffenerRowsAndTableShapes) {
  struct Case {
    std::array<int, 2> rows;
    std::array<double, 2> limit;
    std::array<int, 2> thickness;
  };
  const std::vector<Case> cases{{{0, 0}, {152, 152}, {10, 10}}, {{1, 2}, {256, 310}, {6, 5}}, {{2, 1}, {310, 256}, {5, 6}}};
  for (const Case& c : cases) {
    BoxSectionCheckInputs checks = all_points();
    checks.web_stiffener_rows = c.rows;
    BoxSectionResults r;
    ASSERT_EQ(compute(plain_box(), r, {forces(0, 0, 0, 0, 1000, 0), forces(0, 0, 0, 0, -500, 0)}, {}, checks), 0);
    EXPECT_EQ(r.web_ratio_limit, c.limit) << c.rows[0];
    EXPECT_EQ(r.web_min_thickness_mm, c.thickness) << c.rows[0];
    for (const Array2<double>* a : {&r.sigma_my, &r.sigma_mz, &r.sum_sigma, &r.sigma_a, &r.ratio}) {
      EXPECT_EQ(a->extent(1), 20u + 4 * 5);   // room for the caller's largest rib count
      EXPECT_EQ(a->extent(2), 2u);
    }
  }

  // Called on its own with unsized tables, the allowable stage sizes its tables itself.
  BoxGeometry g;
  std::string reason;
  ASSERT_TRUE(box_make_geometry(plain_box(), g, reason));
  BoxSectionResults r;
  r.check_point_count = 20;
  r.sum_sigma.resize(20, 2);
  r.sum_sigma.fill(-10);
  r.sum_tau.resize(20);
  r.sum_tau.fill(8);
  ASSERT_TRUE(box_allowables_and_plate_checks(g, all_points(), 20, r, reason)) << reason;
  EXPECT_EQ(r.sigma_a.extent(1), 20u);
  EXPECT_EQ(r.sigma_a.extent(2), 2u);
  EXPECT_EQ(r.ratio.extent(2), 2u);
  EXPECT_EQ(r.tau_a.size(), 20u);
  EXPECT_EQ(r.sigma_a(18, 2), 140);
  EXPECT_NEAR(r.ratio(18, 2), std::pow(10 / 140.0, 2) + std::pow(8 / 80.0, 2), 1e-12);
}

// The tables keep room for the caller's largest rib count; the rows past the section's own
// check points stay empty whatever the loads.
TEST(BoxSectionAllowables, RowsBeyondTheCheckPointsStayEmpty) {
  BoxSectionResults r;
  ASSERT_EQ(compute(plain_box(), r, {forces(100, 50, 800, 300, 2000, 100), forces(-50, -20, -300, -100, -900, -50)}),
            0)
      << r.message;
  ASSERT_EQ(r.check_point_count, 20);
  for (const Array1<double>* a : {&r.z_mm, &r.y_mm, &r.flow_sz, &r.flow_sy, &r.thickness_mm, &r.tau_sy, &r.tau_sz,
                                  &r.tau_t, &r.sum_tau, &r.tau_a}) {
    ASSERT_EQ(a->size(), 40u);
    for (int k = 21; k <= 40; ++k) EXPECT_EQ((*a)(k), 0) << k;
  }
  for (const Array2<double>* a : {&r.sigma_my, &r.sigma_mz, &r.sum_sigma, &r.sigma_a, &r.ratio})
    for (int k = 21; k <= 40; ++k) EXPECT_TRUE((*a)(k, 1) == 0 && (*a)(k, 2) == 0) << k;
  EXPECT_GT(r.tau_a(20), 0);
}

// Figure co-ordinates relative to the gross centroid: the webs where their lines (from the outer
// face of the upper flange) cross the centroid level, and the outer fibres; the make-up figure
// takes y of points 16, 19 and z of 4, 11.
TEST(BoxSectionAllowables, FigureCoordinatesOfLeaningWebs) {
  BoxSectionMakeUp m = plain_box();
  m.upper.thickness_mm = 30;
  m.lower.web_spacing_mm = 1800, m.lower.apex_to_left_web_mm = 900, m.lower.effective_width_mm = 900;
  m.lower.rib_spacings_mm(1) = 1800;   // webs lean inwards by 100 mm over their 1500 mm height
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r), 0) << r.message;
  const double dzg = r.delta_z_gross_mm;
  ASSERT_LT(dzg, -50);
  EXPECT_NEAR(r.delta_y_mm, 0, 1e-9);
  const double drop = 750 + 30 + dzg;   // top outer face to the centroid level
  EXPECT_NEAR(r.figure_coordinates[0], 1000 - drop / 15, 1e-9);
  EXPECT_NEAR(r.figure_coordinates[1], -1000 + drop / 15, 1e-9);
  EXPECT_NEAR(r.figure_coordinates[2], -drop, 1e-9);
  EXPECT_NEAR(r.figure_coordinates[3], 750 + 20 - dzg, 1e-9);
  EXPECT_NEAR(r.y_mm(16), r.figure_coordinates[0], 1e-9);   // effective = gross here
  const std::array<double, 4> refs{r.y_mm(16), r.y_mm(19), r.z_mm(4), r.z_mm(11)};
  EXPECT_EQ(r.make_up_references, refs);
  EXPECT_NEAR(r.z_mm(4), -drop, 1e-9);
}

TEST(BoxSectionAllowables, RibsAndRoundedThicknesses) {
  // Hogging: the lower flange and its ribs are compressed; a 250 x 16 rib is a slender outstand.
  BoxSectionMakeUp m = plain_box();
  set_ribs(m.lower, {500, 1000, 500}, {250, 16, 0, 0});
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r, {forces(0, 0, 0, 0, -1000, 0), forces(0, 0, 0, 0, -800, 0)}), 0) << r.message;
  for (int k = 21; k <= 24; ++k) EXPECT_NEAR(r.sigma_a(k, 1), 23000.0 * 16 * 16 / (250 * 250), 1e-9) << k;
  EXPECT_EQ(r.thickness_mm(21), 16);

  // Required thickness of a flange in tension from its largest rib spacing / 80, rounded up
  // only past 0.01 mm.
  const std::vector<std::pair<std::vector<double>, int>> table{{{960.4, 79.2, 960.4}, 12}, {{961.6, 76.8, 961.6}, 13}};
  for (const auto& [spacings, expected] : table) {
    BoxSectionMakeUp t = plain_box();
    set_ribs(t.lower, spacings, {100, 10, 0, 0});
    BoxSectionResults q;
    ASSERT_EQ(compute(t, q, {forces(0, 0, 0, 0, 1000, 0), forces(0, 0, 0, 0, 500, 0)}), 0);
    EXPECT_EQ(q.flange_min_thickness_mm[1], expected) << spacings[0];
  }
}

TEST(BoxSectionMarks, OneGoverningPointPerGroup) {
  BoxSectionResults r;
  BoxSectionCheckInputs checks = all_points();
  int layout = 20;
  const std::array<SectionForces, 2> cases{forces(0, 0, 500, 0, 1000, 0), forces(0, 0, 0, 0, -200, 0)};
  auto run = [&](BoxSectionResults& out) {
    return rtf_write_girder_section_report(7, layout, GirderSectionReportSwitches{.plate_thickness_checks = true}, 5,
                                           20, 1, plain_box(), {}, {}, cases, checks, out);
  };
  ASSERT_EQ(run(r), 5);
  auto marked = [](const Array2<bool>& a, int col) {
    std::vector<int> v;
    for (int k = 1; k <= static_cast<int>(a.extent(1)); ++k)
      if (a(k, col)) v.push_back(k);
    return v;
  };
  // Upper flange: points 3, 4, 5 are equal; the first one keeps the mark (case Max, compressed).
  // The absent outstands (points 1, 2, 6, 7) take no part.
  EXPECT_EQ(marked(r.marks.normal, 1), (std::vector<int>{3}));
  // Lower flange: its compressed case Min against the plate allowable governs.
  EXPECT_EQ(marked(r.marks.normal, 2), (std::vector<int>{10}));
  EXPECT_EQ(marked(r.marks.tension_compression, 3), (std::vector<int>{3}));
  EXPECT_EQ(marked(r.marks.tension_compression, 2), (std::vector<int>{3}));
  // Shear: one mark per group, the webs apart.
  std::vector<int> shear;
  for (int k = 1; k <= r.check_point_count; ++k)
    if (r.marks.shear(k)) shear.push_back(k);
  EXPECT_EQ(shear, (std::vector<int>{3, 10, 16, 19}));
  // A switched-off point takes no part: the mark moves to the next equal point.
  checks.point_enabled(3) = false;
  BoxSectionResults s;
  ASSERT_EQ(run(s), 5);
  EXPECT_EQ(marked(s.marks.normal, 1), (std::vector<int>{4}));
}

// Ribs on both flanges: the rib groups start their own running maxima, so each of the plate
// groups keeps exactly one mark of each kind.
TEST(BoxSectionMarks, RibGroupsKeepTheirOwnMarks) {
  BoxSectionMakeUp m = plain_box();
  m.upper.outstand_left_mm = m.upper.outstand_right_mm = 200;
  m.lower.outstand_left_mm = m.lower.outstand_right_mm = 200;
  m.upper.thickness_mm = 28;   // the centroid moves up: the lower flange is the more stressed
  set_ribs(m.upper, {500, 1000, 500}, {150, 12, 0, 0});
  set_ribs(m.lower, {500, 1000, 500}, {200, 16, 0, 0});
  const std::array<SectionForces, 2> cases{forces(0, 0, 1500, 200, 4000, 0), forces(0, 0, 0, 0, 1000, 0)};
  int layout = 20;
  BoxSectionResults r;
  ASSERT_EQ(rtf_write_girder_section_report(7, layout, GirderSectionReportSwitches{.plate_thickness_checks = true}, 5,
                                            20, 1, m, {}, {}, cases, all_points(), r),
            5);
  ASSERT_EQ(r.check_point_count, 28);
  // The lower flange in tension governs the upper ribs by far: without their own start the
  // upper ribs would keep no mark.
  ASSERT_GT(std::fabs(r.sum_sigma(10, 1)) - r.sigma_a(10, 1), std::fabs(r.sum_sigma(21, 1)) - r.sigma_a(21, 1) + 1);
  struct Group {
    int from, to;
  };
  const std::vector<Group> normal_groups{{1, 7}, {8, 14}, {21, 24}, {25, 28}};
  const std::vector<Group> shear_groups{{1, 7}, {8, 14}, {15, 17}, {18, 20}, {21, 24}, {25, 28}};
  auto count = [](const Group& gr, auto marked) {
    int n = 0;
    for (int k = gr.from; k <= gr.to; ++k) n += marked(k);
    return n;
  };
  for (const Group& gr : normal_groups) {
    EXPECT_EQ(count(gr, [&](int k) { return int(r.marks.normal(k, 1)) + int(r.marks.normal(k, 2)); }), 1) << gr.from;
    EXPECT_EQ(count(gr, [&](int k) {
                int n = 0;
                for (int c = 1; c <= 4; ++c) n += r.marks.tension_compression(k, c);
                return n;
              }),
              1)
        << gr.from;   // each group lies wholly in tension or wholly in compression
  }
  for (const Group& gr : shear_groups) {
    EXPECT_EQ(count(gr, [&](int k) { return int(r.marks.shear(k)); }), 1) << gr.from;
    EXPECT_EQ(count(gr, [&](int k) { return int(r.marks.combined(k, 1)) + int(r.marks.combined(k, 2)); }), 1)
        << gr.from;
  }
  // Sagging: the root of the first upper rib (outer face of the flange) is the most compressed.
  EXPECT_TRUE(r.marks.normal(21, 1));
}

bool finite(const BoxSectionResults& r) {
  auto ok = [](double v) { return std::isfinite(v); };
  bool all = ok(r.area_mm2) && ok(r.iy_mm4) && ok(r.iz_mm4) && ok(r.iyz_mm4) && ok(r.j_mm4) && ok(r.delta_z_mm);
  for (const Array1<double>* a : {&r.z_mm, &r.y_mm, &r.flow_sz, &r.flow_sy, &r.tau_sy, &r.tau_sz, &r.tau_t,
                                  &r.sum_tau, &r.tau_a})
    for (double v : *a) all = all && ok(v);
  for (const Array2<double>* a : {&r.sigma_my, &r.sigma_mz, &r.sum_sigma, &r.sigma_a, &r.ratio})
    for (double v : *a) all = all && ok(v);
  for (const ShearFlowElementTable* t : {&r.sz_table, &r.sy_table})
    for (const ShearFlowRow& row : t->rows) all = all && ok(row.c6_q_start) && ok(row.c6_q_end) && ok(row.c9_moment);
  for (const auto& p : r.f)
    for (double v : p) all = all && ok(v);
  return all;
}

// Sections the model cannot compute are reported with a reason; nothing is divided by zero and
// no NaN or infinity is handed back.
TEST(BoxSectionFaults, DegenerateSectionsAreReported) {
  struct Case {
    const char* name;
    void (*change)(BoxSectionMakeUp&);
    int status;
  };
  const std::vector<Case> cases{
      {"upper flange without thickness", [](BoxSectionMakeUp& m) { m.upper.thickness_mm = 0; }, 1},
      {"left web without thickness", [](BoxSectionMakeUp& m) { m.left_web_thickness_mm = 0; }, 1},
      {"no web spacing", [](BoxSectionMakeUp& m) { m.lower.web_spacing_mm = 0; }, 1},
      {"no height", [](BoxSectionMakeUp& m) { m.height_mm = 0; }, 1},
      {"flanges fill the height",
       [](BoxSectionMakeUp& m) {
         m.upper_flange_inside_h = m.lower_flange_inside_h = true;
         m.height_mm = 40;
       },
       1},
      {"cross-fall over zero width",
       [](BoxSectionMakeUp& m) {
         m.upper.apex_to_left_web_mm = 0;
         m.upper.level_left_mm = 10;
       },
       1},
      {"rib spacings missing", [](BoxSectionMakeUp& m) { m.upper.rib_count = 3; }, 1},
      {"grade without allowables", [](BoxSectionMakeUp& m) { m.left_web_grade = "XX999"; }, 1},
      {"U rib without plate: computed", [](BoxSectionMakeUp& m) { set_ribs(m.upper, {700, 600, 700}, {200, 0, 10, 300}); }, 0},
  };
  const std::array<SectionForces, 2> loads{forces(100, 50, 800, 300, 2000, 100), forces(-50, -20, -300, -100, -900, -50)};
  for (const Case& c : cases) {
    BoxSectionMakeUp m = plain_box();
    c.change(m);
    BoxSectionResults r;
    EXPECT_EQ(compute(m, r, loads), c.status) << c.name;
    EXPECT_EQ(r.message.empty(), c.status == 0) << c.name;
    EXPECT_TRUE(finite(r)) << c.name;
  }
  // The unknown grade still gives the other results; its points have no ratio.
  BoxSectionMakeUp m = plain_box();
  m.left_web_grade = "XX999";
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r, loads), 1);
  EXPECT_GT(r.area_mm2, 0);
  EXPECT_EQ(r.ratio(16, 1), -1);
  EXPECT_EQ(r.sigma_a(16, 1), 0);
  EXPECT_GT(r.ratio(19, 1), 0);
  EXPECT_NE(r.message.find("XX999"), std::string::npos);

  BoxSectionResults bad;
  int layout = 14;
  EXPECT_EQ(rtf_write_girder_section_report(0, layout, {}, 5, 21, 1, plain_box(), {}, {}, loads, all_points(), bad), 70);
}

struct Collector : UnitSink {
  void write_line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// A report run computes everything, sets the layout code, and stops at the first report block
// that is not built yet without writing a partial block.
TEST(BoxSectionReport, LayoutCodeAndUnbuiltBlocks) {
  platform::HeadlessRuntime runtime(platform::HeadlessOptions{});
  platform::RuntimeScope scope(runtime);
  auto sink = std::make_shared<Collector>();
  runtime.units().bind_sink(41, sink);
  BoxSectionMakeUp ribbed = plain_box();
  set_ribs(ribbed.lower, {500, 1000, 500}, {200, 16, 0, 0});
  struct Case {
    BoxSectionMakeUp make_up;
    int layout_in, layout_out;
    GirderSectionReportSwitches switches;
    int status;
    const char* block;
  };
  const std::vector<Case> cases{
      {plain_box(), 14, 12, {.make_up_and_properties = true}, 5, "断面構成"},
      {ribbed, 14, 13, {.element_table = true}, 5, "断面諸量"},
      {plain_box(), 15, 15, {.shear_flow_figures = true}, 5, "せん断流の計算"},
      {plain_box(), 13, 11, {.table_object = true}, 5, "応力度照査"},
      {plain_box(), 20, 20, {}, 0, ""},
  };
  for (const Case& c : cases) {
    sink->lines.clear();
    int layout = c.layout_in;
    BoxSectionResults r;
    EXPECT_EQ(rtf_write_girder_section_report(41, layout, c.switches, 5, 20, 1, c.make_up, {}, {}, {}, all_points(), r),
              c.status);
    EXPECT_EQ(layout, c.layout_out);
    EXPECT_GT(r.iy_mm4, 0);   // the results are filled before the report blocks
    if (c.status == 5) {
      EXPECT_NE(r.message.find(utf8_to_cp932(c.block)), std::string::npos) << c.block;
      EXPECT_TRUE(sink->lines.empty());
    } else {
      EXPECT_EQ(sink->lines, (std::vector<std::string>{"\\fs20"}));
    }
  }
}

}  // namespace
}  // namespace kavo::section::test
