// The box make-up between the points: heights and cross levels from the level curves, the ribs
// of compressed flanges designed at the position, and the running minima of the flanges'
// stress-gradient coefficients that the rib design takes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/curve_splines.hpp"
#include "kavo/section/design/stress_section.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "box_girder_fixture.hpp"
#include "section_calc_internal.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section {
namespace {

namespace bt = box_table;
using stress_detail::BoxRibFlange;
using testing::allocate_work_array;
using testing::real_at;

constexpr int rib_height = 177;  // transverse-rib height Br (g, p, rib, flange), mm

// Stiffened-plate rule of a flange 2000 x 20 mm with three flat ribs (n = 4 panels) between
// transverse ribs 5 m apart (alpha = 2.5), SM400 (outstand limit 12.8, k = 28): the rib h x t_r
// is enough when its area reaches b t / (10 n) and gamma_l = 11 I_l / (b t^3) reaches
// gamma_a = 4 alpha^2 n (t0/t)^2 (1 + n delta) - (1 + alpha^2)^2 / n, t0 = b / (f n k), with a
// transverse rib stiff enough (alpha <= alpha0), as the ribs of these cases are.
struct Hand {
  double b = 2000, t = 20, alpha = 2.5;
  int n = 4;
  double il(double h, double tr) const { return h * h * h * tr / 3; }
  double delta(double h, double tr) const { return h * tr / (b * t); }
  double gamma_l(double h, double tr) const { return 11 * il(h, tr) / (b * t * t * t); }
  double alpha0(double h, double tr) const { return std::pow(1 + n * gamma_l(h, tr), 0.25); }
  bool meets(double h, double tr, double f) const {
    const double t0 = b / (f * n * 28), factor = t >= t0 ? (t0 / t) * (t0 / t) : 1.0;
    const double gamma_a = 4 * alpha * alpha * n * factor * (1 + n * delta(h, tr)) - std::pow(1 + alpha * alpha, 2) / n;
    return h * tr >= 0.1 * b * t / n && gamma_l(h, tr) >= gamma_a;
  }
  // Thickness of a rib of height h grown from 20 mm: h / 12.8 rounded up when that is more.
  static double thickness(double h) { return std::max(20.0, std::ceil(h / 12.8 - 0.001)); }
};

// One straight box girder over points 1..4, 10 m apart, web lines at y = +1 and -1; panel 1
// has one transverse rib at 5 m on both flanges (300 mm high), the others none. Section 1 runs
// from point 1 to 15 m. Automatic longitudinal and transverse ribs.
class BoxRibTest : public ::testing::Test {
 protected:
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;

  void SetUp() override { testing::box_rib_design_girder(); }

  // Bending moments of both cases, constant along the girder (kN m; negative compresses the
  // upper flange).
  void moments(double case1, double case2) {
    auto& c = areas().girder_line_spline_area.girder_moment_coeffs;
    for (int p = 1; p <= 3; ++p) {
      c(1, p, 1, 1, 1) = case1;
      c(1, p, 2, 1, 1) = case2;
    }
  }
  void long_rib(int f, double h, double tr) {
    real_at(bt::long_rib_size, 1, 1, f, 1) = h;
    real_at(bt::long_rib_size, 1, 1, f, 2) = 0;
    real_at(bt::long_rib_size, 1, 1, f, 3) = tr;
    real_at(bt::long_rib_size, 1, 1, f, 4) = 0;
  }
  static std::pair<double, double> size_of(int f) {
    return {real_at(bt::long_rib_size, 1, 1, f, 1), real_at(bt::long_rib_size, 1, 1, f, 3)};
  }
  // Both flanges 2000 x 20 SM400, three ribs each (or none), the position 2.5 m past point 1:
  // its governing sub-panel runs from point 1 to the transverse rib at 5 m.
  static std::array<bool, 2> design(int upper_ribs = 3, int lower_ribs = 3) {
    std::array<BoxRibFlange, 2> flanges;
    for (int f = 0; f < 2; ++f) {
      flanges[static_cast<std::size_t>(f)].grade = "SM400";
      flanges[static_cast<std::size_t>(f)].web_spacing_mm = 2000;
      flanges[static_cast<std::size_t>(f)].thickness_mm = 20;
      flanges[static_cast<std::size_t>(f)].largest_spacing_mm = 500;
      flanges[static_cast<std::size_t>(f)].rib_count = f == 0 ? upper_ribs : lower_ribs;
    }
    return stress_detail::box_size_flange_ribs(1, 1, 1, 2.5, flanges);
  }
};

TEST_F(BoxRibTest, CompressedFlangeRibsGrowUntilTheStiffenedPlateRuleHolds) {
  const Hand hand;
  // The worked flange's starting rib 200 x 20 by hand: the figures of the design notes.
  EXPECT_NEAR(hand.il(200, 20), 5.333e7, 0.001e7);
  EXPECT_NEAR(hand.delta(200, 20), 0.1, 1e-12);
  EXPECT_NEAR(hand.gamma_l(200, 20), 36.67, 0.01);
  EXPECT_NEAR(hand.alpha0(200, 20), 3.486, 0.001);
  EXPECT_LE(hand.alpha, hand.alpha0(200, 20));  // the transverse-rib branch
  EXPECT_FALSE(hand.meets(200, 20, 1.0));

  struct Case {
    double coefficient_so_far;  // the section's running minimum before the call
    double f;                   // the coefficient the rule takes
    double h, tr;               // the rib it ends with, found by hand in 10 mm steps
  };
  // No coefficient yet: uniform compression's f = 1, which asks the most of the ribs.
  for (const Case& c : {Case{1e100, 1.0, 290, 23}, Case{1.1, 1.1, 270, 22}}) {
    SCOPED_TRACE(c.coefficient_so_far);
    areas().section_result_area.SectionRibMinimumTable(1, 1, 1) = c.coefficient_so_far;
    long_rib(1, 200, 20);
    long_rib(2, 0, 0);
    for (int f = 1; f <= 2; ++f) real_at(rib_height, 1, 1, 1, f) = 300;
    moments(-100, -100);
    const std::array<bool, 2> designed = design();
    EXPECT_TRUE(designed[0]);
    EXPECT_FALSE(designed[1]);
    const auto [h, tr] = size_of(1);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(tr, c.tr);
    EXPECT_EQ(tr, Hand::thickness(h));
    EXPECT_TRUE(hand.meets(h, tr, c.f));
    EXPECT_FALSE(hand.meets(h - 10, Hand::thickness(h - 10), c.f));
    // The tension flange takes the same ribs.
    EXPECT_EQ(size_of(2), size_of(1));
    // The designed transverse rib at 5 m: the least height over the 200 mm starting rib
    // (200 + 25 + 100), already stiff enough; the lower flange's rib its least height over the
    // ribs it now carries, above the 300 mm it had.
    EXPECT_EQ(real_at(rib_height, 1, 1, 1, 1), 325.0);
    EXPECT_EQ(real_at(178, 1, 1, 1, 1), 9.0);
    EXPECT_EQ(real_at(rib_height, 1, 1, 1, 2), c.h + 125.0);
    // The section's running minimum is the section calculation's to lower, not the design's.
    EXPECT_EQ(areas().section_result_area.SectionRibMinimumTable(1, 1, 1), c.coefficient_so_far);
  }
}

TEST_F(BoxRibTest, BothFlangesTakeOneRibSize) {
  struct Case {
    const char* what;
    double case1, case2;  // moments: negative compresses the upper flange
    std::pair<double, double> upper, lower;              // ribs before
    int automatic;                                       // AUTOMATIC_LONGITUDINAL_RIB
    std::array<bool, 2> designed;
    std::pair<double, double> upper_after, lower_after;  // ribs after
    int upper_ribs = 3;
  };
  // 300 x 24 already meets the rule (gamma_l 148.5 against 123.9), 200 x 20 grows to 290 x 23.
  const Case cases[] = {
      {"upper compressed: its ribs to the lower", -100, -100, {200, 20}, {300, 24}, -1, {true, false}, {290, 23}, {290, 23}},
      {"lower compressed: its ribs to the upper", 100, 100, {300, 24}, {200, 20}, -1, {false, true}, {290, 23}, {290, 23}},
      {"both: the lower's higher rib wins", -100, 100, {200, 20}, {300, 24}, -1, {true, true}, {300, 24}, {300, 24}},
      {"both: the upper's higher rib wins", -100, 100, {300, 24}, {200, 20}, -1, {true, true}, {300, 24}, {300, 24}},
      {"without automatic ribs nothing is sized or copied", -100, 100, {200, 20}, {300, 24}, 0, {true, true}, {200, 20}, {300, 24}},
      {"no compression: nothing is designed", 0, 0, {200, 20}, {300, 24}, -1, {false, false}, {200, 20}, {300, 24}},
      {"a compressed flange without ribs is no stiffened plate", -100, -100, {200, 20}, {300, 24}, -1, {false, false}, {200, 20}, {300, 24}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    areas().run_control_area.l_rib_dimensions_automatic = c.automatic;
    long_rib(1, c.upper.first, c.upper.second);
    long_rib(2, c.lower.first, c.lower.second);
    for (int f = 1; f <= 2; ++f) real_at(rib_height, 1, 1, 1, f) = 300;
    moments(c.case1, c.case2);
    EXPECT_EQ(design(c.upper_ribs), c.designed);
    EXPECT_EQ(size_of(1), c.upper_after);
    EXPECT_EQ(size_of(2), c.lower_after);
    // A flange that was not designed still has its transverse ribs raised to their least
    // height over its own longitudinal ribs (h + 25 + 100, at least 250).
    for (int f = 1; f <= 2; ++f) {
      if (!c.designed[static_cast<std::size_t>(f - 1)]) {
        EXPECT_EQ(real_at(rib_height, 1, 1, 1, f), std::max(300.0, size_of(f).first + 125.0)) << f;
      }
    }
  }
}

// Cubic coefficients, origin at x, of y = c0 + c1 x + c2 x^2 (the curves' interval layout).
std::array<double, 4> interval(const std::array<double, 3>& c, double x) {
  return {c[0] + c[1] * x + c[2] * x * x, c[1] + 2 * c[2] * x, c[2], 0.0};
}

// A box section over points 1..3 at 0, 5 and 10 m: flanges 2000 x 20 fully effective between
// webs 12 mm thick, SM490Y; heights 1.6, 1.5 and 1.6 m at the points.
class BoxSectionTest : public ::testing::Test {
 protected:
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  SectionResultArea& rt = areas().section_result_area;

  void SetUp() override {
    m.first_cross_line.resize(1);
    m.first_cross_line(1) = 1;
    m.panel_count.resize(1);
    m.panel_count(1) = 2;
    m.girder_section_code.resize(1);
    m.girder_section_code(1) = 2;
    m.section_cross_line.resize(1, 1, 2);
    m.section_cross_line(1, 1, 1) = 1;
    m.section_cross_line(1, 1, 2) = 3;
    m.section_station.resize(1, 1, 2, 2);
    for (auto* t : {&m.upper_flange_thickness, &m.lower_flange_thickness}) {
      t->resize(1, 1, 4);
      t->fill(0.020);
    }
    m.web_plate_thickness.resize(1, 1, 2, 4);
    m.web_plate_thickness.fill(0.012);
    for (auto* g : {&m.upper_flange_material, &m.lower_flange_material, &m.web_material}) {
      g->resize(1, 1);
      (*g)(1, 1) = "SM490Y";
    }
    m.girder_height.resize(1, 3);
    m.girder_point_station.resize(1, 3);
    m.web_point_station.resize(1, 3, 4);
    const double heights[3] = {1.6, 1.5, 1.6};
    for (int p = 1; p <= 3; ++p) {
      m.girder_height(1, p) = heights[p - 1];
      m.girder_point_station(1, p) = 5.0 * (p - 1);
      for (int w = 1; w <= 4; ++w) m.web_point_station(1, p, w) = 5.0 * (p - 1);
    }
    allocate_work_array(168, WorkElement::real, {1, 3, 2}, 2000.0);  // web spacing, mm
    allocate_work_array(169, WorkElement::real, {1, 3, 2}, 1000.0);  // apex to left web, mm
    allocate_work_array(163, WorkElement::real, {1, 3, 4});          // no outstands
    allocate_work_array(164, WorkElement::real, {1, 3, 4});          // cross levels, m
    allocate_work_array(170, WorkElement::real, {1, 3, 2, 2}, 1.0);  // effective from each web, m
    allocate_work_array(171, WorkElement::real, {1, 3, 2});
    rt.CheckPointDistanceTable.resize(1, 1, 1);
    rt.CheckPointNodeTable.resize(1, 1, 1);
    rt.CheckPointNodeTable(1, 1, 1) = 1;
    rt.SectionRibMinimumTable.resize(1, 1, 2);
    rt.SectionRibMinimumTable.fill(1e100);
    auto& rc = areas().run_control_area;
    rc.axial_force_is_not_considered = -1;
    rc.box_compression_u_flg = "局部"_sj;
  }

  // Cross levels (m) at the three points: upper left, upper right, lower left, lower right.
  void cross_levels(const std::array<std::array<double, 4>, 3>& at) {
    for (int p = 1; p <= 3; ++p)
      for (int c = 1; c <= 4; ++c) real_at(164, 1, p, c) = at[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(c - 1)];
  }

  // Level curves: girder-line top T = 20 + 0.01 x - 0.001 x^2 and a height running as the
  // parabola 1.5 + 0.004 (x - 5)^2 through the points' heights; web 1's top lies u1 below T
  // with u1 = 0.020 + 0.0002 x (10 - x), web 2's u1 - 0.0001 above it; both webs' bottoms lie
  // v = 0.010 + 0.0004 x (10 - x) below the girder line's bottom.
  static void build_curves() {
    curve_allocate_tables(1, 3, 0);
    auto& s = areas().girder_line_spline_area;
    const std::array<double, 3> top{20, 0.01, -0.001}, bottom{18.4, 0.05, -0.005};
    const std::array<double, 3> u1{0.020, 0.002, -0.0002}, v{0.010, 0.004, -0.0004};
    auto minus = [](std::array<double, 3> a, std::array<double, 3> b, double sign, double shift) {
      return std::array<double, 3>{a[0] - sign * b[0] + shift, a[1] - sign * b[1], a[2] - sign * b[2]};
    };
    for (int e = 1; e <= 2; ++e) {
      const double x = 5.0 * (e - 1);
      const std::array<double, 4> rows[6] = {interval(top, x),
                                             interval(bottom, x),
                                             interval(minus(top, u1, 1, 0), x),
                                             interval(minus(top, u1, -1, -0.0001), x),
                                             interval(minus(bottom, v, 1, 0), x),
                                             interval(minus(bottom, v, 1, 0), x)};
      for (int k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        s.girder_line_coeffs(1, e + 1, 3, k) = rows[0][i];
        s.girder_line_coeffs(1, e + 1, 4, k) = rows[1][i];
        s.box_line_coeffs(1, e + 1, 1, 3, k) = rows[2][i];  // web 1 top
        s.box_line_coeffs(1, e + 1, 2, 3, k) = rows[3][i];  // web 2 top
        s.box_line_coeffs(1, e + 1, 3, 4, k) = rows[4][i];  // web 1 bottom
        s.box_line_coeffs(1, e + 1, 4, 4, k) = rows[5][i];  // web 2 bottom
      }
    }
  }

  // The make-up at the first check point, distance_m past point 1.
  static BoxSectionMakeUp make_up_at_check_point(double distance_m = 2.5) {
    SectionCalcArgs a;
    a.kind = position_check_point;
    a.girder = 1;
    a.section = 1;
    a.slot = 3;
    a.check_point = 1;
    areas().section_result_area.CheckPointDistanceTable(1, 1, 1) = distance_m;
    BoxSectionMakeUp mu;
    BoxSectionCheckInputs checks;
    int ribs = 0;
    const SectionSizingOutcome o = stress_detail::box_section_make_up(a, mu, checks, ribs);
    EXPECT_TRUE(o.ok()) << o.reason;
    return mu;
  }
};

// At 2.5 m the parabola gives 1.525 m where the line between the points gives 1.55 m. Cross
// levels by hand: upper 23.75 and -23.65 mm, nearly antisymmetric, so both 23.70 in magnitude;
// lower 17.5 mm on both webs. The input levels (linear: 22.5, -22.5, 15, 15) give way to them.
TEST_F(BoxSectionTest, HeightsAndCrossLevelsBetweenThePointsComeFromTheCurves) {
  const std::array<std::array<double, 4>, 3> input{{{0.020, -0.020, 0.010, 0.010},
                                                    {0.025, -0.025, 0.020, 0.020},
                                                    {0.020, -0.020, 0.010, 0.010}}};
  struct Case {
    const char* what;
    bool curves, built, setting;
    double upper_left_input;  // m at every point, or the table above when negative
    double height, ul, ur, ll, lr;
  };
  const Case cases[] = {
      {"from the curves", true, true, true, -1, 1525.0, 23.70, -23.70, 17.5, 17.5},
      // 40 mm differs from the curve's 23.70 by more than 10 mm: both upper inputs are kept.
      {"an input level far from the curve is kept", true, true, true, 0.040, 1525.0, 40.0, -22.5, 17.5, 17.5},
      {"the setting off: the line between the points", true, true, false, -1, 1550.0, 22.5, -22.5, 15.0, 15.0},
      {"no curves allocated: the line", false, false, true, -1, 1550.0, 22.5, -22.5, 15.0, 15.0},
      {"curves allocated but never built: the line", true, false, true, -1, 1550.0, 22.5, -22.5, 15.0, 15.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    areas().girder_line_spline_area = GirderLineSplineArea{};
    if (c.curves) c.built ? build_curves() : curve_allocate_tables(1, 3, 0);
    areas().run_control_area.yes_draw_z_dir_curve = c.setting ? -1 : 0;
    auto levels = input;
    if (c.upper_left_input >= 0)
      for (auto& row : levels) row[0] = c.upper_left_input;
    cross_levels(levels);
    const BoxSectionMakeUp mu = make_up_at_check_point();
    EXPECT_NEAR(mu.height_mm, c.height, 1e-6);
    EXPECT_NEAR(mu.upper.level_left_mm, c.ul, 1e-6);
    EXPECT_NEAR(mu.upper.level_right_mm, c.ur, 1e-6);
    EXPECT_NEAR(mu.lower.level_left_mm, c.ll, 1e-6);
    EXPECT_NEAR(mu.lower.level_right_mm, c.lr, 1e-6);
  }
}

// A position within 1 mm of its point takes the point's values, curves or not.
TEST_F(BoxSectionTest, APositionOnItsPointKeepsThePointsHeight) {
  build_curves();
  areas().run_control_area.yes_draw_z_dir_curve = -1;
  const BoxSectionMakeUp mu = make_up_at_check_point(0.0005);
  EXPECT_NEAR(mu.height_mm, 1600.0 - 100.0 * 0.0005 / 5.0, 1e-9);
}

// The coefficient f = 0.65 phi^2 + 0.13 phi + 1 of a compressed flange without ribs (phi the
// stress gradient between its two web points) is kept per section as a running minimum; a
// flange in tension leaves 1e100. My = -7969 kN m compresses the lower flange uniformly
// (f = 1). With Mz = 3000 kN m in the first case only, the lateral stress, by hand
// 3000e6 x 1000 / Iz = 48.61 N/mm2 (Iz = 2 x 20 x 2000^3 / 12 + 2 x 1460 x 12 x 1000^2 =
// 6.171e10 mm4), goes with the bending stress 7969e6 x 750 / 5.0035e10 = 119.45 at one web and
// the second case's 0 at the other: phi = 48.61 / 168.06 = 0.2892 and f = 1.0920.
TEST_F(BoxSectionTest, RunningMinimaOfTheFlangesGradientCoefficient) {
  areas().run_control_area.yes_draw_z_dir_curve = 0;
  for (int p = 1; p <= 3; ++p) m.girder_height(1, p) = 1.5;
  // The plates by sub-panel that the girder-point forms take.
  m.vstiff_count.resize(1, 3, 2);
  for (auto* t : {&m.stiffener_upper_flange_thickness, &m.stiffener_lower_flange_thickness, &m.stiffener_web_thickness}) {
    t->resize(1, 3, 4, 2);
    t->fill(t == &m.stiffener_web_thickness ? 0.012 : 0.020);
  }
  auto run = [&](double mz, std::int32_t kind) {
    SectionCalcArgs a;
    a.kind = kind;
    a.girder = 1;
    a.section = 1;
    a.slot = 1;
    a.point = 2;
    a.running_minima = {1e100, 1e100};
    a.running_pair = {1e100, 1e100};
    a.forces[0] = {0, 0, 0, 0, -7969, mz};
    a.forces[1] = {0, 0, 0, 0, 0, 0};
    const SectionSizingOutcome o = sect_calc_section_quiet(a);
    ASSERT_TRUE(o.ok()) << o.reason;
  };
  auto& minima = rt.SectionRibMinimumTable;
  const double hand = 1.0920;
  run(3000, position_section_end);
  EXPECT_NEAR(minima(1, 1, 2), hand, 0.002);
  EXPECT_EQ(minima(1, 1, 1), 1e100);
  run(0, position_girder_point_iy);  // the Iy-only form stores nothing
  EXPECT_NEAR(minima(1, 1, 2), hand, 0.002);
  run(0, position_girder_point);
  EXPECT_NEAR(minima(1, 1, 2), 1.0, 1e-9);
  run(3000, position_section_end);  // a larger coefficient does not raise it
  EXPECT_NEAR(minima(1, 1, 2), 1.0, 1e-9);
  EXPECT_EQ(minima(1, 1, 1), 1e100);
}

}  // namespace
}  // namespace kavo::section
