// Load-case sums, governing-case searches and the per-position checks of composite girders.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/comp_yield_stress.hpp"
#include "kavo/section/design/stress_composite.hpp"

namespace kavo::section {
namespace {

// Composite counts of a run with one (T = 3) or two (T = 4) temperature components.
void set_counts(int t) {
  auto& k = areas().design_counts_area;
  k.temperature_case_code = t;
  k.stress_component_count = t == 4 ? 20 : 18;
  k.first_extra_component = k.stress_component_count - 3;
  k.load_case_count = 10;
  k.excluded_load_case = 10;
  k.section_step_count = 6;
}

// A record whose every value differs: component k, value v -> 1.7^k + 0.01 v (v 1-based).
std::vector<double> distinct_record(int components, int values) {
  std::vector<double> r(static_cast<std::size_t>(components * values));
  for (int k = 1; k <= components; ++k)
    for (int v = 1; v <= values; ++v) r[static_cast<std::size_t>((k - 1) * values + v - 1)] = std::pow(1.7, k) + 0.01 * v;
  return r;
}

// The sum a code stands for, written out per the combination table: components with signs.
using Terms = std::vector<std::pair<int, int>>;
Terms code_terms(int code, int t, bool with_pre) {
  const int m = t == 4 ? 8 : 7;
  const bool reinforcement = code >= 12;
  const int base = reinforcement ? code - 10 : code;
  auto k = [&](int c) { return c == 3 || !reinforcement ? c : c + m; };
  Terms terms;
  if (base == 1) return with_pre ? Terms{{3, 1}} : Terms{};
  terms.push_back({k(base <= 5 ? 1 : 2), 1});
  if (with_pre) terms.push_back({3, 1});
  const int step = base <= 5 ? base - 1 : base - 5;
  if (step >= 2) terms.insert(terms.end(), {{k(5), 1}, {k(6), 1}});
  if (step == 3) terms.push_back({k(7), 1});
  if (step == 4) terms.push_back(t == 4 ? std::pair{k(8), 1} : std::pair{k(7), -1});
  return terms;
}

double plain_sum(const std::vector<double>& r, int values, int v, const Terms& terms) {
  double s = 0.0;
  for (auto [c, sign] : terms) s += sign * r[static_cast<std::size_t>((c - 1) * values + v - 1)];
  return s;
}

class CompositeKernels : public ::testing::Test {
 protected:
  AreasGuard guard_;
};

TEST_F(CompositeKernels, EveryCodeIsItsPlainSumInEveryKernel) {
  for (int t : {3, 4}) {
    set_counts(t);
    const int n = areas().design_counts_area.stress_component_count;
    const auto four = distinct_record(n, 4), pair = distinct_record(n, 2);
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19}) {
      SCOPED_TRACE(testing::Message() << "T=" << t << " code=" << code);
      const Terms pre = code_terms(code, t, true), bare = code_terms(code, t, false);
      double a = -1, b = -1;
      sect_combine_flange_pair(code, four, a, b);
      EXPECT_NEAR(a, plain_sum(four, 4, 1, pre), 1e-9);
      EXPECT_NEAR(b, plain_sum(four, 4, 2, pre), 1e-9);
      sect_combine_record(code, four, a, b);
      EXPECT_NEAR(a, plain_sum(four, 4, 3, pre), 1e-9);
      EXPECT_NEAR(b, plain_sum(four, 4, 4, pre), 1e-9);
      double web = -1;
      sect_combine_web_edge(code, four, web);
      EXPECT_NEAR(web, plain_sum(four, 4, 3, pre), 1e-9);
      if (code <= 9) {
        double v = -1;
        sect_combine_stress(2, code, pair, v);
        // The negative temperature case of the shear subtracts c7 like every other kernel.
        EXPECT_NEAR(v, plain_sum(pair, 2, 2, pre), 1e-9);
        sect_combine_slab_pair(code, pair, a, b);
        EXPECT_NEAR(a, code == 1 ? 0.0 : plain_sum(pair, 2, 1, bare), 1e-9);
        EXPECT_NEAR(b, code == 1 ? 0.0 : plain_sum(pair, 2, 2, bare), 1e-9);
        sect_combine_slab_pair_cracked(code, pair, a, b);
        EXPECT_EQ(a, 0.0);
      } else {
        sect_combine_slab_pair_cracked(code, pair, a, b);
        EXPECT_NEAR(a, plain_sum(pair, 2, 1, bare), 1e-9);
        EXPECT_NEAR(b, plain_sum(pair, 2, 2, bare), 1e-9);
        double v = -1;
        sect_combine_stress(1, code, pair, v);
        EXPECT_EQ(v, 0.0);
      }
    }
  }
}

TEST_F(CompositeKernels, WorkedExamplesOfTheReinforcementSet) {
  set_counts(3);
  // T = 3, code 15 = c8 + c3 + c12 + c13 - c14 (one value per component).
  std::vector<double> r(18 * 4, 0.0);
  auto set = [&](int k, double v) { r[fibre_index(k, 1)] = v; };
  set(8, 1);
  set(3, 10);
  set(12, 100);
  set(13, 1000);
  set(14, 10000);
  double a = 0, b = 0;
  sect_combine_flange_pair(15, r, a, b);
  EXPECT_DOUBLE_EQ(a, 1 + 10 + 100 + 1000 - 10000);
}

TEST_F(CompositeKernels, SafetyCodeAndCodesOutsideTheRange) {
  set_counts(3);
  std::vector<double> four(18 * 4, 0.0), pair(18 * 2, 0.0);
  const double safety[4] = {-5, 7, -7, 3};
  for (int i = 0; i < 4; ++i) {
    four[fibre_index(15 + i, 1)] = safety[i];
    four[fibre_index(15 + i, 2)] = -safety[i];
    pair[pair_index(15 + i, 1)] = safety[i];
  }
  double a = 0, b = 0;
  sect_combine_flange_pair(10, four, a, b);
  EXPECT_EQ(a, 7);  // the first of the two equal magnitudes
  EXPECT_EQ(b, -7);
  sect_combine_slab_pair(10, pair, a, b);
  EXPECT_EQ(a, 7);
  for (int code : {0, 11, 20, -3}) {
    a = 42, b = 43;
    sect_combine_flange_pair(code, four, a, b);
    EXPECT_EQ(a, 42);
    EXPECT_EQ(b, 43);
  }
  a = 42, b = 43;
  sect_combine_record(10, four, a, b);  // the web edges have no safety case
  EXPECT_EQ(a, 42);
  EXPECT_EQ(b, 43);
}

TEST_F(CompositeKernels, FactoredSafetySum) {
  struct Case {
    double d1, d2, l, e1, e2, e3, e4, result;
  };
  for (const Case& c : {Case{10, 10, -5, 0, 0, 2, -2, 28}, Case{0, 0, 0, 0, 0, 0, 0, 0},
                        Case{0, 0, -5, 0, 0, 10, 0, -10}, Case{-10, 0, 0, 0, 0, 0, 20, 20}}) {
    double v = 99;
    sect_safety_combination(c.d1, c.d2, c.l, c.e1, c.e2, c.e3, c.e4, v);
    EXPECT_DOUBLE_EQ(v, c.result);
  }
}

TEST_F(CompositeKernels, VerticalStiffenerSearchFollowsTheCaseSetting) {
  set_counts(3);
  auto& k = areas().design_counts_area;
  std::vector<double> four(18 * 4, 0.0), slab(18 * 2, 0.0), shear(18 * 2, 0.0);
  // Creep alone makes the web edge most compressed (cases 3-5, 7-9) and the shear largest.
  four[fibre_index(5, 3)] = -100;
  four[fibre_index(1, 3)] = -10;
  shear[pair_index(5, 1)] = 50;
  shear[pair_index(1, 1)] = 5;
  double sigma = 0, tau = 0;
  k.v_stiff_load_cases = FixedText<20>("全ケース"_sj);
  sect_combine_pairs(1, 1, four, slab, shear, sigma, tau);
  EXPECT_DOUBLE_EQ(sigma, -110);
  EXPECT_DOUBLE_EQ(tau, 55);
  k.v_stiff_load_cases = FixedText<20>("クリープ等除く主荷重"_sj);
  sect_combine_pairs(1, 1, four, slab, shear, sigma, tau);
  EXPECT_DOUBLE_EQ(sigma, -10);
  EXPECT_DOUBLE_EQ(tau, 5);
  // Permanent-load conversion: case 3 divided by its creep compression factor (upper CA).
  k.v_stiff_load_cases = FixedText<20>("常時換算全ケース"_sj);
  k.steel_factors[0] = 1.25;  // creep and shrinkage, upper compression
  k.steel_factors[4] = 1.3;   // temperature, upper compression
  sect_combine_pairs(1, 1, four, slab, shear, sigma, tau);
  EXPECT_DOUBLE_EQ(sigma, -110 / 1.25);  // case 3 converted governs over case 4 (-110 / 1.3)
  EXPECT_DOUBLE_EQ(sect_permanent_load_factor(3, 1, -0.001), 1.0);  // -0.001 takes the tension factor
  EXPECT_DOUBLE_EQ(sect_permanent_load_factor(3, 1, -0.0011), 1.25);
  EXPECT_DOUBLE_EQ(sect_permanent_load_factor(2, 1, -50), 1.0);
}

TEST_F(CompositeKernels, SlabAboveTheThresholdSwitchesToTheReinforcementSet) {
  set_counts(3);
  auto& k = areas().design_counts_area;
  k.h_stiff_load_cases = FixedText<20>("全ケース"_sj);
  k.slab_tension_zero_nmm2 = 1.0;
  std::vector<double> four(18 * 4, 0.0), slab(18 * 2, 0.0);
  four[fibre_index(1, 3)] = -20;  // composite set
  four[fibre_index(8, 3)] = -70;  // reinforcement set, case 2
  for (double s : {1.0, 1.5}) {
    slab[pair_index(1, 1)] = s;
    double u = 0, l = 0;
    sect_find_critical_case(1, four, slab, u, l);
    // A slab value exactly at the threshold keeps the composite set.
    EXPECT_DOUBLE_EQ(u, s > 1.0 ? -70 : -20);
  }
}

TEST_F(CompositeKernels, ShearOverAllCasesFromTheStoredTables) {
  set_counts(3);
  auto& t = areas().section_result_area;
  t.NodeShearStressTable.resize(1, 3, 2, 18);
  t.NodeShearAllowableTable.resize(1, 3, 2, 2);
  t.PositionShearStressTable.resize(1, 2, 3, 2, 18);
  t.PositionShearAllowableTable.resize(1, 2, 3, 2, 2);
  t.NodeShearAllowableTable(1, 2, 1, 1) = 120;
  // Case 2 gives +8 (c1 = 8), case 6 gives -8 (c2 = -8): the lower case number wins.
  t.NodeShearStressTable(1, 2, 1, 1) = 8;
  t.NodeShearStressTable(1, 2, 1, 2) = -8;
  double tau = 0, allowable = 0;
  sect_shear_at_location(1, 1, 99, 2, all_cases, tau, allowable);
  EXPECT_EQ(tau, 8);
  EXPECT_EQ(allowable, 120);
  sect_shear_at_point(1, 1, 99, 2, 6, tau, allowable);
  EXPECT_EQ(tau, -8);
  // A negative location reads the position tables of the section; every case 0 gives 0.
  t.PositionShearAllowableTable(1, 2, 3, 1, 1) = 95;
  sect_shear_at_location(1, 1, 2, -3, all_cases, tau, allowable);
  EXPECT_EQ(tau, 0);
  EXPECT_EQ(allowable, 95);
}

// Girder 1, section 2 over cross lines 3 to 5 of a girder that starts at 1: the section's
// positions -1, -2 (and -3 with a check point), then cross lines 4 and 5; cross line 3 belongs
// to section 1. Slab and bar components are set per place (fibre 1 upper, 2 lower).
TEST_F(CompositeKernels, SlabAndBarExtremesOverTheSectionAndAtOnePoint) {
  set_counts(3);
  auto& k = areas().design_counts_area;
  k.slab_tension_zero_nmm2 = 1.0;
  k.concrete_ca_girder_nmm2 = 10.0;
  k.concrete_ca_factor_temperature = 1.5;
  auto& m = areas().main_girder_model_area;
  m.first_cross_line.resize(1);
  m.first_cross_line(1) = 1;
  m.section_cross_line.resize(1, 2, 2);
  m.section_cross_line(1, 2, 1) = 3;
  m.section_cross_line(1, 2, 2) = 5;
  auto& t = areas().section_result_area;
  t.CheckPointNodeTable.resize(1, 2, 1);
  t.NodeSteelStressTable.resize(1, 5, 6, 18);
  t.PositionSteelStressTable.resize(1, 2, 3, 6, 18);
  for (auto* x : {&t.NodeConcreteStressTable, &t.NodeRebarStressTable, &t.NodeShearStressTable}) x->resize(1, 5, 2, 18);
  for (auto* x : {&t.PositionConcreteStressTable, &t.PositionRebarStressTable, &t.PositionShearStressTable})
    x->resize(1, 2, 3, 2, 18);
  auto slab = [&](int place, int fibre, int c) -> double& {
    return place < 0 ? t.PositionConcreteStressTable(1, 2, -place, fibre, c) : t.NodeConcreteStressTable(1, place, fibre, c);
  };
  slab(-1, 1, 1) = -3;  // cases 2-5: -3 / -1
  slab(-1, 2, 1) = -1;
  slab(-2, 1, 5) = -4;  // c5 - c7 = -6 in cases 5 and 9: case 5 first, a raised case
  slab(-2, 1, 7) = 2;
  slab(-3, 1, 1) = -50;  // the check position's record, read only when it exists
  slab(3, 1, 1) = slab(3, 2, 1) = -100;  // section 1's cross line
  for (int f = 1; f <= 2; ++f) {
    slab(4, f, 1) = -2;  // case 4 = c1 + c7 = -3 governs here; case 9 = +1 sits on the threshold
    slab(4, f, 7) = -1;
  }
  t.NodeRebarStressTable(1, 4, 1, 8) = 999;  // bars of cases where the slab is compressed
  slab(5, 1, 2) = 3;                         // c2 cracks cases 6-9 and is no concrete minimum
  t.NodeRebarStressTable(1, 5, 1, 9) = 50;   // c2 of the reinforcement set
  t.NodeRebarStressTable(1, 5, 1, 14) = 5;   // c7: case 8 adds it, case 9 takes it off
  t.NodeRebarStressTable(1, 5, 2, 9) = 20;

  SlabBarExtremes r;
  sect_slab_bar_extremes(1, 2, r);
  EXPECT_EQ(r.concrete_min, (std::array<double, 2>{-6, -3}));
  EXPECT_EQ(r.concrete_position, (std::array<std::int32_t, 2>{-2, 4}));
  EXPECT_EQ(r.concrete_case, (std::array<std::int32_t, 2>{5, 4}));
  EXPECT_EQ(r.concrete_allowable, (std::array<double, 2>{15, 10}));  // case 4 is not raised here
  EXPECT_EQ(r.bar_max, (std::array<double, 2>{55, 20}));
  EXPECT_EQ(r.bar_position, (std::array<std::int32_t, 2>{5, 5}));
  EXPECT_EQ(r.bar_case, (std::array<std::int32_t, 2>{8, 6}));

  t.CheckPointNodeTable(1, 2, 1) = 4;
  sect_slab_bar_extremes(1, 2, r);
  EXPECT_EQ(r.concrete_min[0], -50);
  EXPECT_EQ(r.concrete_position[0], -3);
  EXPECT_EQ(r.concrete_case[0], 2);
  EXPECT_EQ(r.concrete_allowable, (std::array<double, 2>{10, 10}));
  EXPECT_EQ(r.bar_position, (std::array<std::int32_t, 2>{5, 5}));

  // At cross line 4 alone case 4 is raised; no case cracks the slab there.
  sect_slab_bar_extremes_at_point(1, 4, r);
  EXPECT_EQ(r.concrete_min, (std::array<double, 2>{-3, -3}));
  EXPECT_EQ(r.concrete_case, (std::array<std::int32_t, 2>{4, 4}));
  EXPECT_EQ(r.concrete_allowable, (std::array<double, 2>{15, 15}));
  EXPECT_EQ(r.bar_max, (std::array<double, 2>{0, 0}));
  EXPECT_EQ(r.bar_case, (std::array<std::int32_t, 2>{0, 0}));
}

// ---- per-position checks --------------------------------------------------------------------

struct CheckRun {
  std::vector<double> four, slab, bar, shear;
  PositionValues tension{}, compression{}, web{};
  CasePairs flange{}, combined{}, web_allow{};
  CaseMargins margins{};
  std::vector<double> area = {0.05, 0.1, 0.1, 0.1, 0.1, 0.06}, inertia = {0.05, 0.1, 0.1, 0.1, 0.1, 0.06};
  void run(int j = 1) {
    sect_slab_checks(5, j, 1, 1, 1, 1, 0.0, area, inertia, 2600, 240, 0, 0.0249999, "SM490Y", 0.03, "SM400", four, slab,
                     bar, shear, tension, compression, web, 120.0, 150.0, flange, combined, web_allow, margins);
  }
  explicit CheckRun(int n) : four(static_cast<std::size_t>(n) * 4), slab(static_cast<std::size_t>(n) * 2),
                             bar(static_cast<std::size_t>(n) * 2), shear(static_cast<std::size_t>(n) * 2) {
    tension = {210, 210, 210, 190, 190, 190};
    compression = {200, 200, 200, 180, 180, 180};
    web = {205, 205, 205, 185, 185, 185};
  }
};

TEST_F(CompositeKernels, NegativeTemperatureCaseSubtractsTwiceTheTemperatureTerm) {
  set_counts(3);
  CheckRun r(18);
  for (int f = 1; f <= 4; ++f) {
    r.four[fibre_index(1, f)] = 40 + f;
    r.four[fibre_index(5, f)] = 3;
    r.four[fibre_index(7, f)] = 12;  // c7
  }
  r.shear[pair_index(1, 1)] = 30;
  r.shear[pair_index(7, 1)] = 6;
  r.slab[pair_index(1, 1)] = -5;  // the slab stays compressed: no cracked case
  r.slab[pair_index(1, 2)] = -4;
  r.run();
  // Case 4: sigma = c1 + c5 + c7; case 5 = case 4 - 2 c7 (margins of tensile flanges).
  const double ta = 210 * areas().design_counts_area.steel_factors[7];  // temperature, upper tension
  EXPECT_DOUBLE_EQ(r.margins[3][0], ta - (41 + 3 + 12));
  EXPECT_DOUBLE_EQ(r.margins[4][0], ta - (41 + 3 - 12));
  // The shear follows: case 5 takes tau - c7 (ratio against the case's web-edge allowable).
  const double a4 = 205 * areas().design_counts_area.steel_factors[7];
  const double t4 = 36, t5 = 24, s3_4 = 43 + 15, s3_5 = 43 - 9;
  EXPECT_NEAR(r.combined[3][0], (s3_4 / a4) * (s3_4 / a4) + (t4 / 120) * (t4 / 120), 1e-12);
  EXPECT_NEAR(r.combined[4][0], (s3_5 / a4) * (s3_5 / a4) + (t5 / 120) * (t5 / 120), 1e-12);
  // Without cracking the reinforcement safety components stay unwritten.
  EXPECT_EQ(r.four[fibre_index(17, 1)], 0.0);
  EXPECT_NE(r.four[fibre_index(15, 1)], 0.0);
}

// Two temperature components: case 5 (and 9) takes c8 in place of c7, in stresses and shear.
TEST_F(CompositeKernels, SecondTemperatureComponentReplacesTheFirstInTheNegativeCase) {
  set_counts(4);
  CheckRun r(20);
  for (int f = 1; f <= 4; ++f) {
    r.four[fibre_index(1, f)] = 40 + f;
    r.four[fibre_index(2, f)] = 20 + f;
    r.four[fibre_index(5, f)] = 3;
    r.four[fibre_index(7, f)] = 12;  // c7
    r.four[fibre_index(8, f)] = -7;  // c8
  }
  r.shear[pair_index(1, 1)] = 30;
  r.shear[pair_index(7, 1)] = 6;
  r.shear[pair_index(8, 1)] = -4;
  r.slab[pair_index(1, 1)] = -5;
  r.slab[pair_index(2, 1)] = -5;
  r.run();
  const auto& k = areas().design_counts_area;
  const double ta = 210 * k.steel_factors[7];  // temperature, upper tension
  EXPECT_DOUBLE_EQ(r.margins[3][0], ta - (41 + 3 + 12));
  EXPECT_DOUBLE_EQ(r.margins[4][0], ta - (41 + 3 - 7));
  EXPECT_DOUBLE_EQ(r.margins[8][0], ta - (21 + 3 - 7));
  const double a4 = 205 * k.steel_factors[7];
  const double s3_5 = 43 + 3 - 7, t5 = 30 - 4;
  EXPECT_NEAR(r.combined[4][0], (s3_5 / a4) * (s3_5 / a4) + (t5 / 120) * (t5 / 120), 1e-12);
}

TEST_F(CompositeKernels, AllowablesOfTheConstructionCaseAndTheSafetyCase) {
  set_counts(3);
  const auto& k = areas().design_counts_area;
  CheckRun r(18);
  r.four[fibre_index(3, 1)] = -100;  // upper flange compressed before composite action
  r.four[fibre_index(3, 2)] = -0.001;  // exactly -0.001: tension allowable
  r.run(2);
  EXPECT_DOUBLE_EQ(r.flange[0][0], 150.0 * k.steel_factors[8]);  // pre-composite allowable, CA construction
  EXPECT_DOUBLE_EQ(r.margins[0][1], 150.0 * k.steel_factors[8] - 100);
  EXPECT_DOUBLE_EQ(r.flange[0][1], 190.0 * k.steel_factors[10]);  // entry j + 3 tension, LTA construction
  double yield_u = -1, yield_l = -1;
  mat_yield_stress("SM490Y", 25, yield_u);  // 0.0249999 m is 25 mm
  mat_yield_stress("SM400", 30, yield_l);
  EXPECT_EQ(r.flange[9][0], yield_u);
  EXPECT_EQ(r.flange[9][1], yield_l);
  // Safety of the upper flange: D1 = -100 alone gives 1.3 * -100.
  EXPECT_DOUBLE_EQ(r.four[fibre_index(15, 1)], -130);
  EXPECT_DOUBLE_EQ(r.margins[9][1], yield_u - 130);
}

// A slab cracked in cases 2 to 5 adds the safety sum of the reinforcement set; the margin of
// each flange is then the smaller one, against that flange's own yield stress.
TEST_F(CompositeKernels, CrackedSlabSafetySumLowersTheMarginOfEachFlange) {
  set_counts(3);
  areas().design_counts_area.slab_tension_zero_nmm2 = 1.0;
  CheckRun r(18);
  r.slab[pair_index(1, 1)] = 2.0;      // c1 cracks cases 2 to 5 only
  r.four[fibre_index(3, 1)] = -100;    // D1 upper
  r.four[fibre_index(3, 2)] = 40;      // D1 lower
  r.four[fibre_index(8, 1)] = 300;     // c1 of the reinforcement set
  r.four[fibre_index(8, 2)] = -150;
  r.run();
  double yield_u = -1, yield_l = -1;
  mat_yield_stress("SM490Y", 25, yield_u);
  mat_yield_stress("SM400", 30, yield_l);
  ASSERT_NE(yield_u, yield_l);
  // Upper: 2 x 300 = 600 against 1.3 x -100; lower: 2 x -150 + 1.3 x 40 = -300 against +52.
  EXPECT_DOUBLE_EQ(r.four[fibre_index(17, 1)], 600);
  EXPECT_DOUBLE_EQ(r.four[fibre_index(17, 2)], -300);
  EXPECT_EQ(r.four[fibre_index(18, 1)], 0.0);  // cases 6 to 9 stay uncracked
  EXPECT_DOUBLE_EQ(r.margins[9][0], yield_u - 600);
  EXPECT_DOUBLE_EQ(r.margins[9][3], yield_l - 300);
  // The composite safety sums alone (130 and 52) leave the larger margins.
  r.slab[pair_index(1, 1)] = 0.5;
  r.run();
  EXPECT_DOUBLE_EQ(r.margins[9][0], yield_u - 130);
  EXPECT_DOUBLE_EQ(r.margins[9][3], yield_l - 52);
}

TEST_F(CompositeKernels, CrackedCaseIsRecomputedFromTheReinforcementSet) {
  set_counts(3);
  areas().design_counts_area.slab_tension_zero_nmm2 = 1.0;
  CheckRun r(18);
  r.slab[pair_index(2, 1)] = 1.0;  // case 6 slab exactly at the threshold: not cracked
  r.slab[pair_index(1, 1)] = 2.0;  // case 2 cracks
  r.four[fibre_index(1, 1)] = 50;
  r.four[fibre_index(8, 1)] = 80;  // c1 of the reinforcement set
  r.four[fibre_index(2, 1)] = 20;
  r.four[fibre_index(9, 1)] = 90;
  r.run();
  EXPECT_DOUBLE_EQ(r.margins[1][0], 210 - 80);  // case 2 from the bars
  EXPECT_DOUBLE_EQ(r.margins[5][0], 210 - 20);  // case 6 keeps the composite set
}

}  // namespace
}  // namespace kavo::section
