// Step rules of automatic sizing and the sizing loop of welded I-sections.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_i_section.hpp"
#include "kavo/section/design/sizing_rules.hpp"

namespace kavo::section {
namespace {

TEST(SizingRules, AxialStressOfTheSameCaseOrOfTheSameSign) {
  struct Case {
    std::int32_t same_time, index;
    double value;
    std::array<double, 2> pair;
    double result;
    std::int32_t which;
  };
  for (const Case& c : {Case{1, 2, 10, {3, -4}, 6, 2}, Case{0, 1, 0, {3, -4}, 3, 1}, Case{0, 1, -5, {3, -4}, -9, 2},
                        Case{0, 1, 5, {-1, 2}, 7, 2}, Case{0, 2, -5, {-1, 2}, -6, 1}}) {
    double v = c.value;
    std::int32_t which = 0;
    sec_add_axial_stress(c.same_time, c.index, v, c.pair, which);
    EXPECT_DOUBLE_EQ(v, c.result);
    EXPECT_EQ(which, c.which);
  }
}

TEST(SizingRules, ReservesByRatioOrByMargin) {
  std::array<double, 2> result{}, reference{};
  sec_resolve_range_positions(0, result, reference, 70, -100, {140, 140}, {-120, 126.8});
  EXPECT_DOUBLE_EQ(result[0], 2.0);
  EXPECT_DOUBLE_EQ(reference[0], 140);
  EXPECT_DOUBLE_EQ(result[1], 1.268);
  EXPECT_DOUBLE_EQ(reference[1], 126.8);
  sec_resolve_range_positions(0, result, reference, 0, -0.0005, {140, 140}, {120, 120});
  EXPECT_DOUBLE_EQ(result[0], 1e100);
  EXPECT_DOUBLE_EQ(result[1], 1e100);  // a stress from -0.001 up to 0 counts as tension
  sec_resolve_range_positions(1, result, reference, 70, -100, {140, 140}, {126.8, 126.8});
  EXPECT_DOUBLE_EQ(result[0], 70);
  EXPECT_NEAR(result[1], 26.8, 1e-12);
}

TEST(SizingRules, PlateStepCapsAndRounds) {
  std::int32_t capped = 0;
  std::array<double, 2> t{0.025, 0.020};
  plate_step_thickness_pair(capped, 25, t, true);
  EXPECT_NEAR(t[0], 0.025, 1e-12);
  EXPECT_NEAR(t[1], 0.021, 1e-12);
  EXPECT_EQ(capped, 0);
  t = {0.025, 0.020};
  plate_step_thickness_pair(capped, 25, t, false);
  EXPECT_NEAR(t[1], 0.022, 1e-12);  // 21 mm is not stocked
  t = {0.025, 0.025};
  plate_step_thickness_pair(capped, 25, t, false);
  EXPECT_NEAR(t[0], 0.025, 1e-12);
  EXPECT_EQ(capped, -1);
}

TEST(SizingRules, GradeLadder) {
  struct Case {
    const char* from;
    bool sm490_not_used;
    const char* to;
  };
  for (const Case& c : {Case{"SS400", false, "SM490"}, Case{"SS400", true, "SM490Y"}, Case{"SM490-H", false, "SM490Y-H"},
                        Case{"SM490YB", false, "SM570"}, Case{"sma400w", false, "SMA490W"}}) {
    FixedText<20> grade(c.from);
    std::array<double, 2> width{0.4, 0.4};
    std::int32_t failure = 0, result = 9;
    double new_width = 0;
    sec_flange_grade_step(failure, grade, c.sm490_not_used, width, 1000, new_width, false, result);
    EXPECT_EQ(grade, c.to) << c.from;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(failure, 0);
  }
  FixedText<20> top("SM570");
  std::array<double, 2> width{0.4, 0.4};
  std::int32_t failure = 0, result = 9;
  double new_width = 0;
  sec_flange_grade_step(failure, top, false, width, 1000, new_width, true, result);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(failure, -1);
  failure = 0;
  sec_flange_grade_step(failure, top, false, width, 1000, new_width, false, result);
  EXPECT_EQ(result, 1);
  EXPECT_NEAR(new_width, 0.41, 1e-12);
  width = {0.995, 0.99};
  sec_flange_grade_step(failure, top, false, width, 1000, new_width, false, result);
  EXPECT_EQ(failure, -1);  // no room for 10 mm more
}

// One call of the flange rule on a section whose plates are the same at both ends.
struct RuleCall {
  std::array<double, 2> margin{};
  std::array<std::int32_t, 2> flags{-1, -1};
  std::int32_t step = 0;
  std::array<double, 2> reserve{1e100, 1e100};
  double t_u = 0.020, t_l = 0.020, b_u = 0.4, b_l = 0.4;
  std::array<std::int32_t, 4> minimum{9, 9, 9, 9};
  std::int32_t input_minimum = 9;
  std::int32_t kind = 1;
  std::int32_t max_thickness = 100;
  std::string change = "幅変化";
  std::array<FixedText<256>, 2> text;
  std::int32_t failure = 0, restart = 0;
  FixedText<20> gu{"SM400"}, gl{"SM400"}, gw{"SM400"};

  void run() {
    std::array<double, 2> uw{b_u, b_u}, lw{b_l, b_l}, ut{t_u, t_u}, lt{t_l, t_l};
    double nu = 0, nl = 0;
    sec_flange_thickness_rule(false, false, 0, kind, step, reserve, failure, text, restart, nu, nl, false,
                              utf8_to_cp932(change), {max_thickness, max_thickness}, {1000, 1000}, gu, gl, gw,
                              input_minimum, true, true, true, margin, flags, {0.009, 0.009}, uw, lw, ut, lt, minimum);
    t_u = ut[0], t_l = lt[0], b_u = uw[0], b_l = lw[0];
  }
};

TEST(SizingRules, FlangeRuleSteps) {
  RuleCall both_grow;
  both_grow.margin = {5, 3};
  both_grow.run();
  EXPECT_NEAR(both_grow.t_u, 0.021, 1e-12);
  EXPECT_NEAR(both_grow.t_l, 0.021, 1e-12);
  EXPECT_EQ(both_grow.flags, (std::array<std::int32_t, 2>{1, -1}));
  EXPECT_EQ(both_grow.step, 80);
  EXPECT_EQ(both_grow.text[0], utf8_to_cp932("応力度"));

  RuleCall settled;
  settled.margin = {-5, -3};
  settled.flags = {1, 1};
  settled.run();
  EXPECT_EQ(settled.flags, (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_NEAR(settled.t_u, 0.020, 1e-12);

  RuleCall thin;
  thin.margin = {-5, -3};
  thin.run();
  EXPECT_NEAR(thin.t_u, 0.019, 1e-12);
  EXPECT_EQ(thin.step, 2);
  EXPECT_DOUBLE_EQ(thin.reserve[1], 3);

  RuleCall guarded;
  guarded.margin = {-5, -3};
  guarded.step = 101;
  guarded.reserve = {5, 1e100};
  guarded.run();
  EXPECT_NEAR(guarded.t_u, 0.020, 1e-12);  // back at the reserve it was thinned at before
  EXPECT_NEAR(guarded.t_l, 0.019, 1e-12);
}

TEST(SizingRules, FlangeRuleMinimaAndMaximum) {
  RuleCall raised;
  raised.margin = {-1, -1};
  raised.t_u = 0.010;
  raised.minimum = {12, 12, 9, 9};
  raised.run();
  EXPECT_NEAR(raised.t_u, 0.012, 1e-12);
  EXPECT_EQ(raised.text[0], utf8_to_cp932("自由突出部の板厚"));

  for (double margin : {-5.0, -5.5}) {
    RuleCall at_input;
    at_input.margin = {margin, 1};
    at_input.t_u = 0.009;
    at_input.flags = {1, 1};
    at_input.run();
    EXPECT_EQ(at_input.text[0], utf8_to_cp932(margin < -5 ? "入力最小板厚" : "応力度"));
  }

  RuleCall wide;
  wide.margin = {5, -1};
  wide.t_u = 0.025;
  wide.max_thickness = 25;
  wide.run();
  EXPECT_NEAR(wide.t_u, 0.025, 1e-12);  // thicknesses as on entry
  EXPECT_NEAR(wide.b_u, 0.41, 1e-12);
  EXPECT_EQ(wide.restart, -1);
  EXPECT_EQ(wide.flags, (std::array<std::int32_t, 2>{-1, -1}));

  RuleCall stronger = wide;
  stronger.b_u = 0.4;
  stronger.change = "材質変";
  stronger.run();
  EXPECT_EQ(stronger.gu, "SM490");
  EXPECT_EQ(stronger.gl, "SM490");
  EXPECT_EQ(stronger.gw, "SM490");
}

// ---- the I-section loop ---------------------------------------------------------------------

class SizingISectionTest : public ::testing::Test {
 protected:
  SizingISectionTest() {
    platform::HeadlessOptions o;
    o.program_name = "sizing-test";
    runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
    s.check_path = path_text(folder_ / "RUN.CHK");
    runtime_->units().open(1003, s.check_path, OpenMode::write);
    // SM400 girder 1.2 m high, 300 x 20 flanges, 9 mm web, fixed points 4 m.
    s.height = 1.2;
    s.t_w = 0.009;
    s.b_u = s.b_l = 0.3;
    s.t_u = s.t_l = 0.02;
    s.web_grade = s.upper_grade = s.lower_grade = "SM400";
    s.lengths_m = {4.0, 4.0, 0, 0};
    s.flange_condition = utf8_to_cp932("全強");
    s.thickness_over_change = utf8_to_cp932("幅変化");
    s.max_web_thickness_mm = 28;
    s.min_web_thickness_mm = 9;
    s.max_flange_thickness_mm = 50;
    s.min_flange_thickness_mm_input = 10;
    s.max_flange_width_mm = 600;
    s.min_flange_width_mm = 250;
  }
  ~SizingISectionTest() override { runtime_->units().close_all(); }
  testing::TestFolder folder_{"kavo_sizing"};
  AreasGuard guard_;
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;
  ISectionSizing s;
};

TEST_F(SizingISectionTest, CheckedSectionStressesFollowBeamTheory) {
  s.moment_knm = {500, -200, 0, 0};
  s.shear_kn = {300, 100};
  EXPECT_EQ(zoz_allowable_flange_stress(s), ReadOutcome::go_on);
  // Symmetric section: h_w = 1.16 m, I = 2 (0.3 0.02 0.59^2 + 0.3 0.02^3 / 12) + 0.009 1.16^3 / 12.
  const double i = 2 * (0.3 * 0.02 * 0.59 * 0.59 + 0.3 * 0.02 * 0.02 * 0.02 / 12) + 0.009 * std::pow(1.16, 3) / 12;
  EXPECT_NEAR(s.height, 1.16, 1e-12);
  EXPECT_NEAR(s.stress[0][0], -500 * 0.6 / i * 0.001, 1e-9);
  EXPECT_NEAR(s.stress[0][1], 500 * 0.6 / i * 0.001, 1e-9);
  EXPECT_NEAR(s.stress[1][2], 200 * 0.58 / i * 0.001, 1e-9);
  EXPECT_NEAR(s.shear[0][0], 300 / (1.16 * 0.009) * 0.001, 1e-12);
  // Compression on top in case 1 takes the upper flange's compression allowable (全強: 140).
  EXPECT_DOUBLE_EQ(s.allowable_used[0], 140);
  EXPECT_DOUBLE_EQ(s.allowable_used[1], 140);
  EXPECT_DOUBLE_EQ(s.web_shear_allowable[3], 80);
  // The web of 9 mm needs 1160 / 152 = 7.6 -> 8 mm without stiffener rows.
  EXPECT_EQ(s.required_web_thickness_mm, 8);
  EXPECT_EQ(s.min_flange_thickness_mm[0], 10);  // (300 - 9) / 32 = 9.1 -> 10
  EXPECT_NEAR(s.t_u, 0.02, 1e-12);             // a check changes no plate
}

TEST_F(SizingISectionTest, ZeroMomentAndStraightGirder) {
  s.moment_knm = {0, 0, 0, 0};
  s.radius_m = 5;  // 10 or less: straight
  s.lengths_m = {4, 4, 10, 10};
  EXPECT_EQ(zoz_allowable_flange_stress(s), ReadOutcome::go_on);
  EXPECT_NEAR(s.stress[0][0], 0, 1e-50);
  EXPECT_NEAR(s.stress[0][1], 0, 1e-50);
}

TEST_F(SizingISectionTest, AxialStressOfTheWorseCaseWithOppositeSigns) {
  s.moment_knm = {500, 500, 0, 0};
  s.axial_kn = {600, -600};
  EXPECT_EQ(zoz_allowable_flange_stress(s), ReadOutcome::go_on);
  const double a = 2 * 0.3 * 0.02 + 1.16 * 0.009;
  const double bending = 500 * 0.6 / (2 * (0.3 * 0.02 * 0.59 * 0.59 + 0.3 * 8e-6 / 12) + 0.009 * std::pow(1.16, 3) / 12) * 0.001;
  EXPECT_NEAR(s.stress[0][1], bending + 600 / a * 0.001, 1e-9);  // tension edge: tensile axial stress
  EXPECT_NEAR(s.stress[0][0], -bending - 600 / a * 0.001, 1e-9);
  s.same_case_only = true;
  s.height = 1.2;
  EXPECT_EQ(zoz_allowable_flange_stress(s), ReadOutcome::go_on);
  EXPECT_NEAR(s.stress[1][1], bending - 600 / a * 0.001, 1e-9);
}

TEST_F(SizingISectionTest, SizingEndsWithStressesWithinTheAllowables) {
  s.sizing = true;
  s.automatic_rows = true;
  s.moment_knm = {2500, -800, 0, 0};
  s.shear_kn = {900, 300};
  EXPECT_EQ(zoz_allowable_flange_stress(s), ReadOutcome::go_on);
  for (int k = 0; k < 2; ++k)
    for (int f = 0; f < 2; ++f)
      EXPECT_LE(std::fabs(s.stress[k][f]), s.allowable_used[2 * k + f] + 1e-9) << k << f;
  EXPECT_LE(std::fabs(s.shear[0][0]), s.web_shear_allowable[0]);
  EXPECT_GE(static_cast<int>(s.t_w * 1000 + 0.01), s.required_web_thickness_mm);
  EXPECT_LE(s.stiffener_rows, 1);
  // Started from the minimum (250 x 10, web 9): the flanges had to grow to about 13 000 mm2
  // each, the web to 10 mm for the shear of 900 kN.
  EXPECT_GT(s.b_l * s.t_l, 0.012);
  EXPECT_GT(s.b_u * s.t_u, 0.012);
  EXPECT_GE(s.t_w, 0.010 - 1e-12);
  EXPECT_FALSE(s.rule_text[1].blank());  // the rule that set the lower flange is named
}

// Lateral bending of curved flanges: sigma = sigma_b (1 + k l^2) with
// k = 0.106 (A_f + A_w / 6) / (R W_f), W_f = b^2 t / 6 and A_w / 6 = t_w h_w / 6.
TEST_F(SizingISectionTest, CurvedGirderFlangesTakeTheLateralBending) {
  s.moment_knm = {500, -200, 0, 0};
  s.radius_m = 100;
  s.lengths_m = {4, 4, 5, 6};
  EXPECT_EQ(zoz_allowable_flange_stress(s), ReadOutcome::go_on);
  const double i = 2 * (0.3 * 0.02 * 0.59 * 0.59 + 0.3 * 0.02 * 0.02 * 0.02 / 12) + 0.009 * std::pow(1.16, 3) / 12;
  const double bending = 500 * 0.6 / i * 0.001;
  const double k = double(0.106f) * (0.3 * 0.02 + 0.009 * 1.16 / 6) / 100 / (0.3 * 0.3 * 0.02 / 6);
  EXPECT_NEAR(s.stress[0][0], -bending * (1 + k * 25), 1e-9);  // compression grows in magnitude
  EXPECT_NEAR(s.stress[0][1], bending * (1 + k * 36), 1e-9);
  EXPECT_NEAR(s.stress[1][1], -200 * 0.6 / i * 0.001 * (1 + k * 36), 1e-9);
  EXPECT_NEAR(s.stress[0][2], -500 * 0.58 / i * 0.001, 1e-9);  // the web edges take none
}

// Combined ratio of the web edges: (sigma / sigma_a)^2 + (tau / tau_a)^2, with each case's own
// shear when only the same case counts, else the larger shear of the two in both.
TEST_F(SizingISectionTest, CombinedRatioOfTheWebEdges) {
  s.moment_knm = {500, -200, 0, 0};
  s.shear_kn = {300, -450};
  for (const bool same : {true, false}) {
    SCOPED_TRACE(same);
    s.same_case_only = same;
    s.height = 1.2;
    EXPECT_EQ(zoz_allowable_flange_stress(s), ReadOutcome::go_on);
    const double tau[2] = {300 / (1.16 * 0.009) * 0.001, -450 / (1.16 * 0.009) * 0.001};
    EXPECT_NEAR(s.shear[1][0], tau[1], 1e-12);
    for (int k = 0; k < 2; ++k) {
      const double t = same ? tau[k] : tau[1];
      for (int e = 0; e < 2; ++e) {
        const double ratio = s.stress[k][2 + e] / 140;
        EXPECT_NEAR(s.combined[k][e], ratio * ratio + (t / 80) * (t / 80), 1e-12) << k << e;
      }
    }
  }
}

// The larger shear of the two cases sets the web: here the second case's.
TEST_F(SizingISectionTest, SizingThickensTheWebForTheSecondCasesShear) {
  s.sizing = true;
  s.automatic_rows = true;
  s.moment_knm = {800, -300, 0, 0};
  s.shear_kn = {300, -1000};
  EXPECT_EQ(zoz_allowable_flange_stress(s), ReadOutcome::go_on);
  EXPECT_LE(std::fabs(s.shear[1][0]), s.web_shear_allowable[0]);
  EXPECT_GT(std::fabs(s.shear[1][0]), std::fabs(s.shear[0][0]));
  // 1000 kN over a web about 1.18 m deep within 80 N/mm2: at least 11 mm.
  EXPECT_GE(s.t_w, 0.011 - 1e-12);
}

TEST_F(SizingISectionTest, LateralBucklingOutOfRangeStops) {
  s.flange_condition = "LFLG";
  s.lengths_m = {12.0, 12.0, 0, 0};  // l / b = 40, beyond the lateral-buckling rule
  s.moment_knm = {100, 100, 0, 0};
  const ReadOutcome out = zoz_allowable_flange_stress(s);
  EXPECT_EQ(out, ReadOutcome::stop_input_errors);
}

}  // namespace
}  // namespace kavo::section
