// Composite position data: section states, near-support ranges, load-case and primary forces,
// and the deck-slab checks, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stress_composite.hpp"
#include "kavo/section/report/rtf_lines.hpp"
#include "kavo/units.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section {
namespace {


double& real(int number, auto... idx) { return areas().work_array_area(number).real(idx...); }
std::int32_t& integer(int number, auto... idx) { return areas().work_array_area(number).integer(idx...); }

// One girder over spans of 35, 45 and 35 m (supports at points 1, 3, 5, 7), composite counts
// with one temperature component, a 2.6 m slab of 240 mm with an 80 mm haunch everywhere.
class CompositePosition : public ::testing::Test {
 protected:
  AreasGuard guard_;
  static constexpr long points = 7;

  CompositePosition() {
    auto& k = areas().design_counts_area;
    k.temperature_case_code = 3;
    k.stress_component_count = 18;
    k.first_extra_component = 15;
    k.load_case_count = 10;
    k.excluded_load_case = 10;
    k.section_step_count = 6;
    k.support_l_015 = 0.15;
    k.n_es_ec = 7;
    auto& d = areas().design_driver_area;
    d.creep_modular_ratio_1 = 14;
    d.creep_modular_ratio_2 = 21;
    areas().girder_grid_area.main_girder_count = 1;
    areas().girder_grid_area.cross_line_count = static_cast<std::int32_t>(points);
    auto& m = areas().main_girder_model_area;
    m.first_cross_line.resize(1);
    m.first_cross_line(1) = 1;
    m.panel_count.resize(1);
    m.panel_count(1) = static_cast<std::int32_t>(points - 1);
    m.girder_station.resize(1, points);
    const double x[points] = {0, 17.5, 35, 40, 80, 82, 115};
    for (int p = 1; p <= points; ++p) m.girder_station(1, p) = x[p - 1];
    m.girder_span_count.resize(1);
    m.girder_span_count(1) = 3;
    m.girder_support_line.resize(1, 4);
    for (int j = 1; j <= 4; ++j) m.girder_support_line(1, j) = 2 * j - 1;

    for (int n = 92; n <= 99; ++n) testing::allocate_work_array(n, WorkElement::real, {1, points, 2});
    for (int n = 100; n <= 102; ++n) testing::allocate_work_array(n, WorkElement::real, {1, points, 2, 2});
    testing::allocate_work_array(103, WorkElement::real, {1, points});
    testing::allocate_work_array(105, WorkElement::integer, {1});
    testing::allocate_work_array(106, WorkElement::integer, {1, 2});
    for (int n = 107; n <= 113; ++n) testing::allocate_work_array(n, WorkElement::real, {1, 2});
    for (int n = 114; n <= 115; ++n) testing::allocate_work_array(n, WorkElement::integer, {1, 2});
    for (int n = 326; n <= 329; ++n) testing::allocate_work_array(n, WorkElement::real, {1, points, 4, 2});
    testing::allocate_work_array(331, WorkElement::real, {1, points, 4, 12});
    testing::allocate_work_array(333, WorkElement::real, {1, points, 10});
    testing::allocate_work_array(335, WorkElement::real, {1, points, 11});
    for (int p = 1; p <= points; ++p)
      for (int w = 1; w <= 2; ++w) {
        real(92, 1, p, w) = 240;   // slab
        real(93, 1, p, w) = 80;    // haunch
        real(96, 1, p, w) = 1220;  // outstand b (left)
        real(97, 1, p, w) = 1220;
        for (int v = 1; v <= 2; ++v) {
          real(100, 1, p, w, v) = 1220;  // lambda: the whole outstand is effective
          real(101, 1, p, w, v) = 1220;
        }
      }
    real(108, 1, 1) = 13;   // upper and lower D13 at 100 mm, cover 40 mm
    real(109, 1, 1) = 13;
    real(110, 1, 1) = 100;
    real(111, 1, 1) = 100;
    real(112, 1, 1) = 40;
    real(113, 1, 1) = 40;
    integer(114, 1, 1) = 10;
    integer(115, 1, 1) = 10;
  }

  // G1 SEC4 of the sample: upper 440 x 29, lower 460 x 38, web 2300 x 12 (m).
  int states_of(CompositeSectionStates& st, SlabAtPosition& slab) {
    PlatesAtPosition plates{0.44, 0.029, 0.46, 0.038, 2.3, 0.012};
    std::int32_t point = 2;
    double distance = 0.0;
    return sect_composite_section_entry(0, 99, 1, 1, 1, 1, 0, 1, point, 0, distance, plates, slab, st);
  }
};

TEST_F(CompositePosition, CompositeStateOfTheSampleSection) {
  CompositeSectionStates st;
  SlabAtPosition slab;
  ASSERT_EQ(states_of(st, slab), 0);
  EXPECT_DOUBLE_EQ(slab.effective_width_left_mm + slab.effective_width_right_mm, 2600);
  EXPECT_NEAR(st.area[0], 0.05784, 1e-9);
  EXPECT_NEAR(st.area[1], 0.146983, 1e-6);  // A_c = 2.6 x 0.24 / 7 = 0.089143
  EXPECT_NEAR(st.axis[1], -0.798412, 1e-6);
  EXPECT_NEAR(st.inertia[1], 0.129610, 1e-6);
  EXPECT_NEAR(st.upper(2, 1), -0.380588, 1e-6);  // steel top
  EXPECT_NEAR(st.upper(2, 2), -0.700588, 1e-6);  // slab top
  EXPECT_NEAR(st.lower(2, 2), -0.460588, 1e-6);  // slab bottom
  EXPECT_NEAR(st.lower(2, 1), 1.986412, 1e-6);   // steel bottom
  // The temperature state is the short-term composite state in every member.
  EXPECT_EQ(st.area[4], st.area[1]);
  EXPECT_EQ(st.inertia[4], st.inertia[1]);
  EXPECT_EQ(st.lateral_inertia[4], st.lateral_inertia[1]);
  EXPECT_EQ(st.axis[4], st.axis[1]);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(st.upper(5, c), st.upper(2, c));
    EXPECT_EQ(st.lower(5, c), st.lower(2, c));
  }
  // Creep and shrinkage soften the slab: the axis moves back toward the steel's.
  EXPECT_GT(st.axis[2], st.axis[1]);
  EXPECT_GT(st.axis[3], st.axis[2]);
  // Cracked state: 10 D13 bars per layer on the effective width (10 x 2600 / 2600).
  EXPECT_NEAR(st.area[5], 0.05784 + 2 * 10 * 1.267e-4, 1e-9);
}

TEST_F(CompositePosition, LargeModularRatioTendsToTheSteelSection) {
  areas().design_counts_area.n_es_ec = 1e12;
  areas().design_driver_area.creep_modular_ratio_1 = 1e12;
  areas().design_driver_area.creep_modular_ratio_2 = 1e12;
  CompositeSectionStates st;
  SlabAtPosition slab;
  ASSERT_EQ(states_of(st, slab), 0);
  EXPECT_NEAR(st.area[1], st.area[0], 1e-9);
  EXPECT_NEAR(st.inertia[1], st.inertia[0], 1e-9);
  EXPECT_NEAR(st.axis[1], st.axis[0], 1e-9);
}

TEST_F(CompositePosition, SlabAtRightAnglesIsAnInputErrorNotANaN) {
  for (int p = 1; p <= points; ++p) real(98, 1, p, 1) = 90;
  CompositeSectionStates st;
  SlabAtPosition slab;
  EXPECT_EQ(states_of(st, slab), 1);
  for (int s = 0; s < 6; ++s) {
    EXPECT_TRUE(std::isfinite(st.area[s]));
    EXPECT_TRUE(std::isfinite(st.inertia[s]));
    EXPECT_TRUE(std::isfinite(st.upper_points[1][s]));
  }
  EXPECT_EQ(st.area[1], 0.0);
}

// A modular ratio that is not positive stops the composite states at that ratio; the states
// formed before it are cleared too, so that no state of the set is half made.
TEST_F(CompositePosition, AZeroModularRatioClearsEveryCompositeState) {
  auto& k = areas().design_counts_area;
  auto& d = areas().design_driver_area;
  struct Case {
    double n, n1, n2;
  };
  for (const Case& c : {Case{0, 14, 21}, Case{7, 0, 21}, Case{7, 14, 0}, Case{7, 14, -21}}) {
    k.n_es_ec = c.n;
    d.creep_modular_ratio_1 = c.n1;
    d.creep_modular_ratio_2 = c.n2;
    CompositeSectionStates st;
    SlabAtPosition slab;
    EXPECT_EQ(states_of(st, slab), 1) << c.n << " " << c.n1 << " " << c.n2;
    EXPECT_NEAR(st.area[0], 0.05784, 1e-9);  // the steel section stands
    for (int s = 2; s <= 5; ++s) {
      const auto i = static_cast<std::size_t>(s - 1);
      EXPECT_EQ(st.area[i], 0.0) << "state " << s << " n1 " << c.n1;
      EXPECT_EQ(st.inertia[i], 0.0) << "state " << s << " n1 " << c.n1;
      EXPECT_EQ(st.lateral_inertia[i], 0.0) << "state " << s;
      EXPECT_EQ(st.axis[i], 0.0) << "state " << s;
      for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(st.upper(s, f), 0.0) << "state " << s << " fibre " << f;
        EXPECT_EQ(st.lower(s, f), 0.0) << "state " << s << " fibre " << f;
      }
    }
  }
}

// Reinforcement range 2 starts 500 mm past point 4 (stations 35, 40, 80 at points 3, 4, 5),
// or 3 m before it: back over the 5 m panel, 2 m past point 3.
TEST_F(CompositePosition, ReinforcementRangeByItsStartPointAndOffset) {
  integer(105, 1) = 2;
  integer(106, 1, 1) = 1;
  integer(106, 1, 2) = 4;
  real(108, 1, 2) = 22;
  auto& m = areas().main_girder_model_area;
  m.splice_cross_line.resize(1, 1, 1);
  m.splice_station.resize(1, 1, 1);
  struct Case {
    double offset_mm;
    int point;
    double station;
    int range;
  };
  for (const Case& c : {Case{500, 4, 40.48, 1}, Case{500, 4, 40.52, 2}, Case{500, 5, 80.0, 2}, Case{500, 3, 39.9, 1},
                        Case{-3000, 3, 36.9, 1}, Case{-3000, 3, 37.1, 2}, Case{-3000, 4, 40.0, 2},
                        Case{-3000, 2, 34.0, 1}}) {
    real(107, 1, 2) = c.offset_mm;
    m.splice_cross_line(1, 1, 1) = c.point;
    m.splice_station(1, 1, 1) = c.station;
    SlabAtPosition slab;
    std::int32_t point = 0;
    double distance = 0.0;
    sect_composite_kernel_entry(kind_joint_side, 1, 1, 1, 1, 1, point, 1, distance, slab);
    EXPECT_EQ(slab.rebar_range, c.range) << c.offset_mm << " at " << c.station;
    EXPECT_DOUBLE_EQ(slab.upper_bar_diameter_m, c.range == 2 ? 0.022 : 0.013) << c.offset_mm << " at " << c.station;
  }
}

TEST_F(CompositePosition, NearSupportRangesOfThreeSpans) {
  struct Case {
    int point;
    double x;
    int result;
  };
  // Spans 35 / 45 / 35 m, 0.15 of each: first span u > 29.75, middle u < 6.75 or u > 38.25,
  // last u < 5.25; intermediate supports in range whatever x; end supports never.
  for (const Case& c : {Case{2, 12.3, -1}, Case{2, 12.2, 0}, Case{4, 1.7, -1}, Case{4, 1.8, 0}, Case{4, 33.3, -1},
                        Case{4, 33.2, 0}, Case{6, 3.2, -1}, Case{6, 3.3, 0}, Case{3, 20.0, -1}, Case{5, 0.0, -1},
                        Case{1, 30.0, 0}, Case{7, 0.0, 0}}) {
    std::int32_t r = 99;
    sect_near_support_range(1, c.point, c.x, r);
    EXPECT_EQ(r, c.result) << "point " << c.point << " x " << c.x;
  }
  areas().main_girder_model_area.girder_span_count(1) = 0;
  std::int32_t r = 99;
  sect_near_support_range(1, 4, 1.7, r);
  EXPECT_EQ(r, 0);
}

TEST_F(CompositePosition, StatePickPerCaseAndSlabMode) {
  CompositeSectionStates st;
  for (int s = 1; s <= 6; ++s) st.area[static_cast<std::size_t>(s - 1)] = s;
  struct Case {
    int load_case, mode, state;
  };
  for (const Case& c : {Case{3, 1, 1}, Case{3, 2, 1}, Case{1, 1, 2}, Case{4, 1, 2}, Case{5, 1, 3}, Case{6, 1, 4},
                        Case{7, 1, 5}, Case{8, 1, 5}, Case{8, 2, 6}, Case{1, 2, 6}, Case{9, 1, 0}, Case{2, 3, 0},
                        Case{2, 1, 2}}) {
    CompositeStateValues v;
    v.area_m2 = -1;
    EXPECT_EQ(sect_pick_case_components(6, c.load_case, c.mode, v, st), c.state != 0);
    EXPECT_EQ(v.area_m2, c.state == 0 ? -1.0 : c.state) << c.load_case << "/" << c.mode;
  }
}

// Section states in m (computing form) or mm (report form) for the primary forces.
CompositeSectionStates force_states(double scale) {
  CompositeSectionStates st;
  for (int s = 1; s <= 6; ++s) {
    st.inertia[static_cast<std::size_t>(s - 1)] = 0.13;
    st.upper(s, 2) = -0.70 * scale;
    st.lower(s, 2) = -0.46 * scale - 0.01 * s * scale;
  }
  return st;
}

struct Forces {
  double m = 0, s = 0, p = 0, mp = 0;
  int status = 0;
};
Forces forces_at(int load_case, double m_vd, double scale = 1.0, int point = 2, int kind = kind_girder_point,
                 int last_case = 8) {
  Forces f;
  std::int32_t p = point;
  const CompositeSectionStates st = force_states(scale);
  f.status = sect_write_redundant_force_part(scale > 1 ? 1 : -1, kind, last_case, 1, 1, 1, 1, 1, load_case, p, 1, st,
                                             240, 1400, 1400, 1300, 1300, f.m, f.s, m_vd, f.p, f.mp, true);
  return f;
}

TEST_F(CompositePosition, PrimaryForcesOfShrinkageTemperatureAndCreep) {
  auto& k = areas().design_counts_area;
  k.shrink_eps = 0.0002;
  k.t_alpha = 1.2e-5;
  k.shrink_region = FixedText<20>("全長"_sj);
  // A_c = 240 x 2600 mm2 (effective widths).
  EXPECT_NEAR(forces_at(6, 500).p, -1188.571, 1e-3);  // -(200000 / 21) 0.001 0.0002 624000
  EXPECT_NEAR(forces_at(7, 500).p, -2139.429, 1e-3);  // -(200000 / 7) 0.001 1.2e-5 10 624000
  EXPECT_NEAR(forces_at(8, 500).p, 2139.429, 1e-3);
  // Creep with phi1 = 2: P = -N_c, N_c = |d_vc(2)| M_vd A_c / (n I) 1e-6.
  const double d_vc2 = (-0.70 - 0.48) / 2;
  EXPECT_NEAR(forces_at(5, 1000).p, -std::fabs(d_vc2) * 1000 * 624000 / (7 * 0.13) * 1e-6, 1e-9);
  // The report form (mm) gives the same kN and kN·m as the computing form (m).
  for (int c : {5, 6, 7, 8}) {
    const Forces m = forces_at(c, 1000), mm = forces_at(c, 1000, 1000.0);
    EXPECT_NEAR(mm.p, m.p, 1e-9 * std::fabs(m.p)) << c;
    EXPECT_NEAR(mm.mp, m.mp, 1e-9 * std::fabs(m.mp)) << c;
    EXPECT_NE(m.mp, 0.0);
  }
  // Full widths when the setting asks for them.
  k.ac_for_shrink = FixedText<20>("全幅"_sj);
  EXPECT_NEAR(forces_at(6, 500).p, -1188.571 * 2800 / 2600, 1e-3);
}

TEST_F(CompositePosition, LoadingRangesSwitchThePrimaryForcesOff) {
  auto& k = areas().design_counts_area;
  k.shrink_eps = 0.0002;
  k.t_alpha = 1.2e-5;
  EXPECT_EQ(forces_at(5, 0.1).p, 0.0);
  EXPECT_LT(forces_at(5, 0.1001).p, 0.0);
  k.shrink_region = FixedText<20>("後死"_sj);
  EXPECT_LT(forces_at(6, 0.1).p, 0.0);  // excluded only below 0.1
  EXPECT_EQ(forces_at(6, 0.0999).p, 0.0);
  k.positive_temperature_region = FixedText<20>("後死"_sj);
  EXPECT_EQ(forces_at(7, 0.0).p, 0.0);
  EXPECT_LT(forces_at(7, 0.001).p, 0.0);
  // "支点付近除く": off exactly where the near-support test says so (point 3 is a support).
  k.shrink_region = FixedText<20>("支点付近除く"_sj);
  EXPECT_EQ(forces_at(6, 500, 1.0, 3).p, 0.0);
  EXPECT_EQ(forces_at(6, 500, 1.0, 4).p, 0.0);  // 5 m into a 45 m span: inside its 6.75 m
  EXPECT_LT(forces_at(6, 500, 1.0, 2).p, 0.0);  // 17.5 m into the first span: outside
}

TEST_F(CompositePosition, AssumedRedundantForcesAtPointsAndEnds) {
  // Case 6 (drying shrinkage) is row 2 of the assumed tables.
  real(326, 1, 2, 2, 1) = -30;
  real(326, 1, 2, 2, 2) = 30;   // equal magnitudes: the right side
  real(328, 1, 2, 2, 1) = -12.5;
  real(328, 1, 2, 2, 2) = 4;
  real(326, 1, 1, 2, 1) = 99;
  real(326, 1, 1, 2, 2) = 7;    // first point: its right side
  real(326, 1, 7, 2, 1) = 11;   // last point: its left side
  real(326, 1, 7, 2, 2) = 55;
  const Forces at2 = forces_at(6, 500);
  EXPECT_EQ(at2.m, 30);
  EXPECT_EQ(at2.s, 12.5);  // the larger side, returned as a magnitude
  EXPECT_EQ(forces_at(6, 500, 1.0, 1).m, 7);
  EXPECT_EQ(forces_at(6, 500, 1.0, 7).m, 11);
  // A case beyond the last secondary case keeps the caller's moment, never exactly zero.
  Forces f;
  std::int32_t p = 2;
  f.m = 0.0;
  f.s = -12.5;
  sect_write_redundant_force_part(-1, kind_girder_point, 8, 1, 1, 1, 1, 1, 9, p, 1, force_states(1), 240, 1400,
                                  1400, 1300, 1300, f.m, f.s, 500, f.p, f.mp, true);
  EXPECT_EQ(f.m, 1e-60);
  EXPECT_EQ(f.s, 12.5);
}

class LineSink : public UnitSink {
 public:
  void write_line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// The report form computes in mm and hands the same forces to its paragraph as it returns.
TEST_F(CompositePosition, ReportFormWritesTheForcesItReturns) {
  platform::HeadlessOptions o;
  o.program_name = "composite_position_tests";
  platform::HeadlessRuntime runtime(o);
  platform::RuntimeScope scope(runtime);
  auto sink = std::make_shared<LineSink>();
  constexpr int unit = 61;
  runtime.units().bind_sink(unit, sink);
  auto& k = areas().design_counts_area;
  k.shrink_eps = 0.0002;
  k.shrink_region = FixedText<20>("全長"_sj);
  Forces f;
  std::int32_t p = 2;
  ASSERT_EQ(sect_write_redundant_force_part(unit, kind_girder_point, 8, 1, 1, 1, 1, 1, 6, p, 1, force_states(1000.0),
                                            240, 1400, 1400, 1300, 1300, f.m, f.s, 500, f.p, f.mp, false),
            0);
  // P = -(200000 / 21) 0.001 0.0002 624000 kN; d_vc(4) = (-700 - 500) / 2 mm.
  EXPECT_NEAR(f.p, -1188.571429, 1e-6);
  EXPECT_NEAR(f.mp, -1188.571429 * -0.6, 1e-6);
  std::string text;
  for (const auto& l : sink->lines) text += cp932_to_utf8(rtf_unescape(l));
  EXPECT_NE(text.find("=\\tab {\\f11 -}1188.6{\\f11 ×}({\\f11 -}0.6000)\\tab =\\tab 713.1\\tab kN･m\\par"),
            std::string::npos)
      << text;
}

// ---- deck slab -------------------------------------------------------------------------------

struct SlabCheck {
  std::vector<double> four = std::vector<double>(18 * 4), slab = std::vector<double>(18 * 2),
                      bar = std::vector<double>(18 * 2), shear = std::vector<double>(18 * 2);
  std::vector<double> area = std::vector<double>(6, 0.1), inertia = std::vector<double>(6, 0.1);
  void run() {
    PositionValues v{200, 200, 200, 200, 200, 200};
    CasePairs a{}, b{}, c{};
    CaseMargins m{};
    sect_slab_checks(kind_girder_point, 1, 1, 1, 2, 1, 0.0, area, inertia, 2600, 240, 0, 0.03, "SM400", 0.03,
                     "SM400", four, slab, bar, shear, v, v, v, 120, 200, a, b, c, m);
  }
};

TEST_F(CompositePosition, CrackWidthByTheExpresswayFormula) {
  auto& k = areas().design_counts_area;
  auto& in = areas().composite_girder_input_area;
  in.slab_girder_mode = 0;
  in.min_rebar_flag = 0;
  in.crack_width_flag = 1;
  k.crack_method = FixedText<20>("名高速"_sj);
  k.crack_cases = FixedText<20>("クリープ等除く主荷重"_sj);
  real(108, 1, 1) = 19;   // phi 19, centre spacing 125, cover to the bar centre 50
  real(110, 1, 1) = 125;
  real(112, 1, 1) = 50;
  SlabCheck s;
  s.slab[pair_index(1, 1)] = 2.0;  // case 2 cracks the slab
  s.bar[pair_index(8, 1)] = 100;   // upper bars of the reinforcement set: sigma_s = 100
  s.run();
  auto rec = [&](int v) { return real(335, 1, 2, v); };
  EXPECT_DOUBLE_EQ(rec(3), 40.5);
  EXPECT_DOUBLE_EQ(rec(4), 100);
  EXPECT_DOUBLE_EQ(rec(5), 150);
  EXPECT_NEAR(rec(6), (162 + 74.2) * (5e-4 + 1.5e-4), 1e-12);  // 0.1535 mm
  EXPECT_NEAR(rec(7), std::min(0.0035 * 40.5, 0.2), 1e-12);
  // No case cracks the slab: sigma_s stays -1e-100 and nothing else is computed.
  s.slab[pair_index(1, 1)] = -2.0;
  s.run();
  EXPECT_EQ(rec(4), -1e-100);
  EXPECT_EQ(rec(6), 0.0);
}

// JH: the bar ratio of the minimum-reinforcement check just made, the stiffness ratio of the
// steel-and-bar section to the steel section, the tension-stiffening σse; then a recomputation
// from the record as the block rows gave it.
TEST_F(CompositePosition, CrackWidthByTheJhFormulaAndItsRecomputation) {
  auto& k = areas().design_counts_area;
  auto& in = areas().composite_girder_input_area;
  in.slab_girder_mode = 0;
  in.min_rebar_flag = 1;
  in.crack_width_flag = 1;
  k.crack_method = FixedText<20>("JH");
  k.crack_cases = FixedText<20>("クリープ等除く主荷重"_sj);
  real(108, 1, 1) = 19;  // upper D19 at 125 mm, cover 50 mm to the bar centre; lower D13 x 10
  real(110, 1, 1) = 125;
  real(112, 1, 1) = 50;
  SlabCheck s;
  s.area[5] = 0.12;     // steel and bars: A I = 0.018 against 0.01 of the steel
  s.inertia[5] = 0.15;
  s.slab[pair_index(1, 1)] = 2.0;
  s.bar[pair_index(8, 1)] = 100;
  s.run();
  auto rec = [&](int v) { return real(335, 1, 2, v); };
  const double p = (10 * double(2.865e-4f) + 10 * double(1.267e-4f)) * 1e8 / 624000 * 0.01;
  const double sigma_se = 100 - 0.5 * (1 / p - 1 / (p * 1.8));
  const double base = 4 * 40.5 + 0.7 * (125 - 19);
  EXPECT_EQ(rec(1), 19);
  EXPECT_EQ(rec(2), 125);
  EXPECT_DOUBLE_EQ(rec(3), 40.5);
  EXPECT_EQ(rec(4), 100);
  EXPECT_EQ(rec(5), 150);
  EXPECT_EQ(rec(6), 2.5);
  EXPECT_NEAR(rec(7), p, 1e-12);
  EXPECT_NEAR(rec(8), 1.8, 1e-12);
  EXPECT_NEAR(rec(9), sigma_se, 1e-9);  // 66.44
  EXPECT_NEAR(rec(10), base * (150e-6 + sigma_se / 200000), 1e-12);
  EXPECT_NEAR(rec(11), std::min(0.0035 * 40.5, 0.2), 1e-12);

  // Flag 2: the stored values are the inputs; only σse and W are recomputed, Wa stays.
  in.crack_width_flag = 2;
  in.min_rebar_flag = 0;
  auto set = [&](int v, double x) { real(335, 1, 2, v) = x; };
  set(1, 16), set(2, 150), set(3, 30), set(4, 120), set(5, 0), set(6, 2.5), set(7, 0.01), set(8, 2.0);
  set(11, 0.25);
  s.run();
  const double se2 = 120 - 2.5 * 0.2 * (1 / 0.01 - 1 / 0.02);  // 95
  EXPECT_NEAR(rec(9), se2, 1e-12);
  EXPECT_NEAR(rec(10), (4 * 30 + 0.7 * (150 - 16)) * (se2 / 200000), 1e-15);
  EXPECT_EQ(rec(11), 0.25);
  // A zero ratio keeps the stored σse.
  set(7, 0.0), set(9, 80), set(5, 150);
  s.run();
  EXPECT_EQ(rec(9), 80);
  EXPECT_NEAR(rec(10), (4 * 30 + 0.7 * (150 - 16)) * (150e-6 + 80.0 / 200000), 1e-15);
}

TEST_F(CompositePosition, CrackWidthRecomputedByTheOtherFormulas) {
  auto& k = areas().design_counts_area;
  auto& in = areas().composite_girder_input_area;
  in.slab_girder_mode = 0;
  in.min_rebar_flag = 0;
  in.crack_width_flag = 2;
  k.sigma_ck_nmm2 = 24;
  auto set = [&](int v, double x) { real(335, 1, 2, v) = x; };
  auto rec = [&](int v) { return real(335, 1, 2, v); };
  set(1, 19), set(2, 125), set(3, 40.5), set(4, 100), set(5, 150), set(6, 9), set(7, 0.14);
  const double plain = (162 + 74.2) * (5e-4 + 1.5e-4);
  struct Case {
    const char* method;
    double width;
  };
  for (const Case& c : {Case{"名高速", plain}, Case{"阪神高速", (15.0 / 44 + 0.7) * 1.1 * plain}}) {
    k.crack_method = FixedText<20>(utf8_to_cp932(c.method));
    SlabCheck s;
    s.run();
    EXPECT_NEAR(rec(6), c.width, 1e-12) << c.method;
    EXPECT_EQ(rec(7), 0.14) << c.method;
    EXPECT_EQ(rec(4), 100) << c.method;
  }
}

TEST_F(CompositePosition, MinimumReinforcementUsesTheDeformedBarArea) {
  auto& in = areas().composite_girder_input_area;
  in.slab_girder_mode = 0;
  in.crack_width_flag = 0;
  in.min_rebar_flag = 1;
  SlabCheck s;
  s.run();
  auto rec = [&](int v) { return real(333, 1, 2, v); };
  EXPECT_EQ(rec(1), 13);
  EXPECT_EQ(rec(2), 10);
  EXPECT_DOUBLE_EQ(rec(5), 6240);  // 240 x 2600 mm2 in cm2
  EXPECT_EQ(rec(6), -1);           // dead load: the slab stays compressed
  EXPECT_NEAR(rec(7), 2 * 10 * 1.267e-4 * 1e8 / 624000, 1e-6);  // not pi d^2 / 4 (0.4254)
  EXPECT_EQ(rec(8), areas().design_counts_area.min_reinforce_values[2]);
  EXPECT_NEAR(rec(9), 2 * 10 * 0.04 * 1000 / 624000, 1e-15);
}

// The method of the design code: values S, D2, L, C, H, ΔT, the governing sum by the case rule,
// the allowable; the temperature sum only when every case is scanned.
TEST_F(CompositePosition, SuperpositionByTheDesignCodeMethod) {
  auto& k = areas().design_counts_area;
  auto& in = areas().composite_girder_input_area;
  in.min_rebar_flag = 0;
  in.crack_width_flag = 0;
  in.slab_girder_mode = 10;
  k.slab_girder_method = FixedText<20>("示方書"_sj);
  k.slab_tension_zero_nmm2 = 1.0;
  k.concrete_ca_slab_nmm2 = 10;
  k.concrete_ca_girder_nmm2 = 8;
  k.concrete_ca_factor_slab_girder = 1.4;
  k.reinforce_ta_nmm2 = 140;
  k.reinforce_factor_slab_girder = 1.2;
  k.concrete_ta_factor_temperature = 1.15;
  in.slab_action_stress = {0.7, 5, 6, 90, 91, 92};  // rebar row 1: the span triple
  SlabCheck s;
  // Slab top: c1 -2, c2 -1.5, c4 -0.8, c5 -0.3, c6 -0.2, c7 0.4; the slab bottom cracks in case 6.
  const double top[8] = {0, -2, -1.5, 0, -0.8, -0.3, -0.2, 0.4};
  for (int c = 1; c <= 7; ++c) s.slab[pair_index(c, 1)] = top[c];
  s.slab[pair_index(2, 2)] = 3;
  // Lower bars, first set (target 2) and upper bars, reinforcement set (target 3).
  const double lower[8] = {0, 7, 5, 0, 2, -1, 0.5, -0.3};
  const double upper[8] = {0, 50, 40, 0, 10, 3, 2, 1};
  for (int c = 1; c <= 7; ++c) {
    s.bar[pair_index(c, 2)] = lower[c];
    s.bar[pair_index(c + 7, 1)] = upper[c];
  }
  auto rec = [&](int t, int v) { return real(331, 1, 2, t, v); };
  auto values = [&](int t, int n) {
    std::vector<double> out;
    for (int v = 1; v <= n; ++v) out.push_back(rec(t, v));
    return out;
  };
  s.run();
  // Target 1: L = min(-1.2, -0.7), ΔT = min(0.4, -0.4); X0 -0.1, X1 -1.3, X2 -1.8.
  const std::vector<double> t1 = {0.7, -0.8, -2 + 0.8, -0.3, -0.2, -0.4};
  for (int v = 1; v <= 6; ++v) EXPECT_NEAR(rec(1, v), t1[static_cast<std::size_t>(v - 1)], 1e-12) << v;
  EXPECT_NEAR(rec(1, 7), -1.8, 1e-12);
  EXPECT_NEAR(rec(1, 8), 8 * 1.4, 1e-12);
  EXPECT_NEAR(rec(1, 9), -2.2, 1e-12);
  EXPECT_NEAR(rec(1, 10), 1.15 * 8 * 1.4, 1e-12);
  // Target 2: L = max(5, 3), ΔT = max(-0.3, 0.3); X0 8, X1 13, X2 12.5.
  EXPECT_EQ(values(2, 6), (std::vector<double>{6, 2, 5, -1, 0.5, 0.3}));
  EXPECT_DOUBLE_EQ(rec(2, 7), 13);
  EXPECT_DOUBLE_EQ(rec(2, 9), 12.8);
  // Target 3: L = max(40, 30), ΔT = 1; X0 15, X1 55, X2 60.
  EXPECT_EQ(values(3, 7), (std::vector<double>{5, 10, 40, 3, 2, 1, 60}));
  EXPECT_DOUBLE_EQ(rec(3, 8), 1.2 * 140);
  EXPECT_DOUBLE_EQ(rec(3, 9), 61);
  EXPECT_EQ(rec(4, 7), 6);  // lower bars of the reinforcement set: S alone
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(rec(t, 12), 0.0) << t;

  // Cases 2 and 6 only: the extreme of X0 and X1.
  k.slab_girder_cases = FixedText<20>("クリープ等除く主荷重"_sj);
  s.run();
  EXPECT_NEAR(rec(1, 7), -1.3, 1e-12);
  EXPECT_DOUBLE_EQ(rec(3, 7), 55);
  // Dead load: X0; the slab stays compressed under c4, so no bar target of the reinforcement set.
  k.slab_girder_cases = FixedText<20>("死荷重"_sj);
  s.run();
  EXPECT_NEAR(rec(1, 7), -0.1, 1e-12);
  EXPECT_DOUBLE_EQ(rec(2, 7), 8);
  EXPECT_EQ(rec(3, 12), -2e200);
  EXPECT_EQ(rec(4, 12), -2e200);
}

TEST_F(CompositePosition, SuperpositionTargetsAndTheirMarkers) {
  auto& k = areas().design_counts_area;
  auto& in = areas().composite_girder_input_area;
  in.min_rebar_flag = 0;
  in.crack_width_flag = 0;
  in.slab_girder_mode = 10;
  k.slab_girder_method = FixedText<20>("JH");
  in.slab_action_stress = {0.5, 0, 0, 0, 0, 0};  // span triple (row 1 is odd)
  SlabCheck s;
  // Slab top: c1 = -3 (L1 = -3 - D2), c2 = 0, c4 = D2 = -1; every case compresses the slab.
  s.slab[pair_index(4, 1)] = -1;
  s.slab[pair_index(1, 1)] = -4;
  s.slab[pair_index(2, 1)] = -1;
  real(331, 1, 2, 3, 12) = 5;  // a stale value: the target does not apply now
  s.run();
  auto rec = [&](int t, int v) { return real(331, 1, 2, t, v); };
  EXPECT_EQ(rec(1, 12), 0.0);
  EXPECT_EQ(rec(1, 1), 0.5);
  EXPECT_EQ(rec(1, 2), -3);       // L = min(L1, L2)
  EXPECT_EQ(rec(1, 8), -4);       // X = D2 + min(L, 0): the tensile slab action is not added
  EXPECT_EQ(rec(3, 12), -2e200);  // no case cracks the slab: the bar targets are not computed
  EXPECT_EQ(rec(4, 12), -2e200);
}

}  // namespace
}  // namespace kavo::section
