// Thickness-step rules, the end-thickness check, splice bolt pitches, composite slab checks,
// the end-of-run summary and the stringer services.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_checks.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section {
namespace {

std::string sj(std::string_view utf8) { return utf8_to_cp932(utf8); }

// A headless runtime, fresh areas and an open check listing (unit 1003) in a folder of the test.
class ChecksTest : public ::testing::Test {
 protected:
  ChecksTest() { start(""); }
  ~ChecksTest() override {
    if (runtime_) runtime_->units().close_all();
  }

  void start(const std::string& script, bool strict = false) {
    if (runtime_) runtime_->units().close_all();
    scope_.reset();
    platform::HeadlessOptions o;
    o.program_name = "checks-test";
    o.script_text = script;
    o.strict = strict;
    o.viewer_check_listing = "NOTEPAD.EXE";
    runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
    path_ = path_text(folder_ / "RUN.CHK");
    areas().run_file_names_area.check_listing_path = path_;
    runtime_->units().open(1003, path_, OpenMode::write);
  }

  // The listing's lines so far, cp932, without their line ends.
  std::vector<std::string> listing() {
    runtime_->units().flush(1003);
    std::ifstream f(folder_ / "RUN.CHK", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(s.str());
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  bool transcript_has(std::string_view part) const {
    for (const std::string& l : runtime_->transcript())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  testing::TestFolder folder_{"kavo_checks"};
  AreasGuard guard_;
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;
  std::string path_;
};

// ---- the four step rules ----------------------------------------------------------------------

enum class Rule { half, max, min, seven };

void run_rule(Rule r, std::int32_t limit, bool check, std::int32_t& tally, std::int32_t& errors, bool one_mm,
              std::int32_t flange, std::int32_t& result, const std::array<std::int32_t, 2>& ta,
              const std::array<std::int32_t, 2>& tb, std::array<double, 2>& pb, std::array<double, 2>& pa) {
  const std::string g = "G1", a = "SEC2", b = "SEC3";
  switch (r) {
    case Rule::half:
      sec_check_thickness_step_half(check, 1003, tally, errors, g, a, b, one_mm, flange, 2, result, ta, tb, pb, pa);
      break;
    case Rule::max:
      sec_check_thickness_step_max(limit, check, 1003, tally, errors, g, a, b, one_mm, flange, 2, result, ta, tb, pb,
                                   pa);
      break;
    case Rule::min:
      sec_check_thickness_step_min(limit, check, 1003, tally, errors, g, a, b, one_mm, flange, 2, result, ta, tb, pb,
                                   pa);
      break;
    case Rule::seven:
      sec_check_thickness_step_7mm(check, 1003, tally, errors, g, a, b, one_mm, flange, 2, result, ta, tb, pb, pa);
      break;
  }
}

TEST_F(ChecksTest, StepRulesThickenTheThinnerSideByWholeMillimetres) {
  struct Case {
    Rule rule;
    std::int32_t limit;
    bool one_mm;
    std::int32_t d, e;  // lower flange at the end of section 2, at the start of section 3
    std::int32_t changed_section;
    std::int32_t new_thin_mm;
  };
  const Case cases[] = {
      {Rule::half, 0, true, 12, 24, 0, 12},   // 24 div 2 = 12 is not below 12
      {Rule::half, 0, true, 11, 24, 2, 12},
      {Rule::half, 0, true, 25, 11, 3, 13},   // odd thicker plate
      {Rule::half, 0, true, 14, 30, 2, 15},
      {Rule::half, 0, false, 14, 30, 2, 16},  // stocked size
      {Rule::max, 25, false, 10, 40, 2, 15},  // not rounded
      {Rule::max, 25, true, 40, 15, 0, 15},
      {Rule::min, 6, true, 20, 22, 2, 22},
      {Rule::min, 6, true, 22, 22, 0, 22},
      {Rule::min, 2, true, 21, 20, 3, 21},
      {Rule::seven, 0, true, 12, 19, 2, 13},
      {Rule::seven, 0, true, 19, 12, 3, 13},
      {Rule::seven, 0, true, 12, 18, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.rule) << " " << c.d << "/" << c.e);
    // Section 2 is 3 mm thicker at its start, section 3 5 mm thicker at its end.
    std::array<double, 2> pa{(c.d + 3) / 1000.0, c.d / 1000.0}, pb{c.e / 1000.0, (c.e + 5) / 1000.0};
    std::int32_t tally = 0, errors = 0, result = -1;
    run_rule(c.rule, c.limit, false, tally, errors, c.one_mm, 2, result, {30, c.d}, {30, c.e}, pb, pa);
    EXPECT_EQ(result, c.changed_section);
    EXPECT_EQ(tally + errors, 0);
    const std::int32_t thin = std::min(c.d, c.e);
    const std::int32_t step = c.new_thin_mm - thin;
    const double other_end_step = (c.rule == Rule::seven ? 1 : step) / 1000.0;
    if (c.changed_section == 2) {
      EXPECT_DOUBLE_EQ(pa[1], c.new_thin_mm / 1000.0);
      EXPECT_NEAR(pa[0], (c.d + 3) / 1000.0 + other_end_step, 1e-12);
      EXPECT_DOUBLE_EQ(pb[0], c.e / 1000.0);
    } else if (c.changed_section == 3) {
      EXPECT_DOUBLE_EQ(pb[0], c.new_thin_mm / 1000.0);
      EXPECT_NEAR(pb[1], (c.e + 5) / 1000.0 + other_end_step, 1e-12);
      EXPECT_DOUBLE_EQ(pa[1], c.d / 1000.0);
    } else {
      EXPECT_DOUBLE_EQ(pa[1], c.d / 1000.0);
      EXPECT_DOUBLE_EQ(pb[0], c.e / 1000.0);
    }
  }
  EXPECT_TRUE(listing().empty()) << "adjust mode writes nothing";
}

TEST_F(ChecksTest, SevenMillimetreRuleMovesTheOtherEndByExactlyOneThousandth) {
  // The other end is not rounded to a millimetre first: 12.4 mm stays 12.4 + 1.
  std::array<double, 2> pa{0.0124, 0.012}, pb{0.019, 0.019};
  std::int32_t tally = 0, errors = 0, result = 0;
  run_rule(Rule::seven, 0, false, tally, errors, true, 1, result, {12, 0}, {19, 0}, pb, pa);
  EXPECT_EQ(result, 2);
  EXPECT_DOUBLE_EQ(pa[0], 0.0124 + 0.001);
  EXPECT_DOUBLE_EQ(pa[1], 0.013);
}

TEST_F(ChecksTest, StepRulesInCheckModeListEachViolationByteForByte) {
  std::int32_t tally = 0, errors = 0, result = -1;
  std::array<double, 2> pa{0.021, 0.021}, pb{0.020, 0.020};
  // The sample's G1 SEC2 -> SEC3 upper flange, 21 -> 20 mm, against the smallest step 2.
  run_rule(Rule::min, 2, true, tally, errors, true, 1, result, {21, 22}, {20, 22}, pb, pa);
  EXPECT_EQ(result, 0);
  EXPECT_DOUBLE_EQ(pb[0], 0.020) << "check mode changes no plate";
  run_rule(Rule::max, 25, true, tally, errors, true, 2, result, {21, 10}, {20, 40}, pb, pa);
  run_rule(Rule::half, 0, true, tally, errors, true, 2, result, {21, 11}, {20, 24}, pb, pa);
  run_rule(Rule::seven, 0, true, tally, errors, true, 1, result, {12, 11}, {19, 11}, pb, pa);
  run_rule(Rule::half, 0, true, tally, errors, true, 2, result, {21, 12}, {20, 24}, pb, pa);  // allowed
  EXPECT_EQ(tally, 4);
  EXPECT_EQ(errors, 4);
  const std::string place = sj("             主桁 =         G1  断面     =      SEC2       と断面   =      SEC3");
  const std::vector<std::string> expected = {
      sj("  板厚 Error: 上フランジの板厚差は < 2mm です."), place,
      sj("  板厚 Error: 下フランジの板厚差は > 25mm です."), place,
      sj("  板厚 Error: 下フランジの板厚差は1/2以上です."), place,
      sj("  板厚 Error: 上フランジの板厚差は 7mmです."), place,
  };
  EXPECT_EQ(listing(), expected);
}

TEST_F(ChecksTest, SmallestStepIsRaisedByTheTwoAndThreeMillimetreSettings) {
  struct Case {
    std::int32_t least, two, three, folded;
  };
  for (const Case& c : {Case{0, -1, 0, 2}, Case{2, -1, -1, 3}, Case{6, -1, -1, 6}, Case{0, 0, 0, 0}, Case{1, 0, -1, 3}}) {
    RunControlArea& rc = areas().run_control_area;
    rc.thick_different_least_mm = c.least;
    rc.thick_different_large_than_2mm = c.two;
    rc.thick_different_large_than_3mm = c.three;
    EXPECT_EQ(sec_fold_smallest_thickness_step(), c.folded);
    EXPECT_EQ(rc.thick_different_least_mm, c.folded) << "stored back for the run";
  }
}

TEST_F(ChecksTest, EndThicknessCheckListsEachFlangeEndOnce) {
  std::int32_t tally = 0, errors = 0;
  // Upper 9 mm at both ends against 10: the start only. Lower 9 / 10 against 10 / 11: both ends.
  std::array<double, 2> upper{0.0090004, 0.009}, lower{0.009, 0.010};
  sec_check_flange_end_min_thickness(1003, tally, errors, "G1", "SEC4", upper, lower, {10, 10, 10, 11});
  EXPECT_EQ(tally, 3);
  EXPECT_EQ(errors, 3);
  EXPECT_DOUBLE_EQ(upper[0], 0.009) << "whole millimetres on return";
  const std::string place = sj("             主桁 =         G1  断面     =      SEC4          入力値=");
  const std::vector<std::string> expected = {
      sj("  板厚 Error: 上フランジ左端最小板厚：      10"), place + "         9",
      sj("  板厚 Error: 下フランジ左端最小板厚：      10"), place + "         9",
      sj("  板厚 Error: 下フランジ右端最小板厚：      11"), place + "        10",
  };
  EXPECT_EQ(listing(), expected);
}

// ---- the thickness-step walk ------------------------------------------------------------------

struct ResizeCall {
  std::int32_t run_code;
  bool upper, lower;
  std::int32_t girder, section;
  bool automatic_section, recheck;
  double carry0, carry1;
};

// Girders of `sections` sections; thicknesses (mm) per girder and section, both ends equal; the
// thickness tables hold `slots` slots (the section ends and the two check points).
void plate_model(const std::vector<std::vector<std::int32_t>>& upper, const std::vector<std::vector<std::int32_t>>& lower,
                 std::int32_t slots = 4) {
  auto& a = areas();
  const auto ng = static_cast<std::int32_t>(upper.size());
  const auto ns = static_cast<std::int32_t>(upper.front().size());
  a.girder_grid_area.main_girder_count = ng;
  a.girder_grid_area.main_girder_names.resize(ng);
  MainGirderModelArea& m = a.main_girder_model_area;
  m.section_count.resize(ng);
  m.limit_value_mark.resize(ng);
  m.section_names.resize(ng, ns);
  m.upper_flange_thickness.resize(ng, ns, slots);
  m.lower_flange_thickness.resize(ng, ns, slots);
  m.plate_decision_text.resize(ng, ns, 4);
  for (std::int32_t g = 1; g <= ng; ++g) {
    a.girder_grid_area.main_girder_names(g) = "G" + std::to_string(g);
    m.section_count(g) = ns;
    for (std::int32_t s = 1; s <= ns; ++s) {
      m.section_names(g, s) = "SEC" + std::to_string(s);
      m.plate_decision_text(g, s, 1) = sj("応力度");
      for (std::int32_t slot = 1; slot <= std::min(slots, 2); ++slot) {
        m.upper_flange_thickness(g, s, slot) = upper[g - 1][s - 1] / 1000.0;
        m.lower_flange_thickness(g, s, slot) = lower[g - 1][s - 1] / 1000.0;
      }
    }
  }
  RunControlArea& rc = a.run_control_area;
  rc.automatic_section = -1;
  rc.thick_different_least_mm = 2;
}

class StepWalkTest : public ChecksTest {
 protected:
  SectionResizer recorder(SectionSizingOutcome answer = {}) {
    return [this, answer](std::int32_t run, bool up, bool lo, std::int32_t g, std::int32_t s) {
      const auto& st = areas().section_sizing_state_area;
      calls.push_back({run, up, lo, g, s, areas().run_control_area.automatic_section != 0, st.ThicknessRecheckSwitch,
                       st.flangeRuleCarryValues[0], st.flangeRuleCarryValues[1]});
      return answer;
    };
  }
  double upper(std::int32_t g, std::int32_t s, std::int32_t slot) {
    return areas().main_girder_model_area.upper_flange_thickness(g, s, slot);
  }
  double lower(std::int32_t g, std::int32_t s, std::int32_t slot) {
    return areas().main_girder_model_area.lower_flange_thickness(g, s, slot);
  }
  std::string text(std::int32_t g, std::int32_t s, std::int32_t plate) {
    return std::string(trim_right(areas().main_girder_model_area.plate_decision_text(g, s, plate).view()));
  }
  std::vector<ResizeCall> calls;
  bool calls_changed_ = false;
  int resizes_ = 0;
};

TEST_F(StepWalkTest, SampleUpperFlangeStepOfOneMillimetreIsRemovedAndTheSectionResized) {
  // G1 of the sample: upper 24 21 20 29, lower 22 22 22 38; G2 lower 20 -> 39 is allowed.
  plate_model({{24, 21, 20, 29}, {19, 19, 19, 28}}, {{22, 22, 22, 38}, {20, 20, 20, 39}});
  areas().section_sizing_state_area.flangeRuleCarryValues[0] = 0.46;
  areas().section_sizing_state_area.flangeRuleCarryValues[1] = 0.52;
  bool changed = false;
  const SectionSizingOutcome o = sec_check_thickness_steps(0, changed, recorder());
  ASSERT_TRUE(o.ok()) << o.reason;
  EXPECT_TRUE(changed);
  ASSERT_EQ(calls.size(), 1u);
  const ResizeCall& c = calls[0];
  EXPECT_EQ(c.run_code, 0);
  EXPECT_FALSE(c.upper);
  EXPECT_FALSE(c.lower);
  EXPECT_EQ(c.girder, 1);
  EXPECT_EQ(c.section, 3);
  EXPECT_FALSE(c.automatic_section) << "the upper-flange walk re-sizes with AUTOMATIC_SECTION off";
  EXPECT_TRUE(c.recheck);
  EXPECT_EQ(c.carry0, -1.0);
  EXPECT_EQ(c.carry1, -1.0);
  EXPECT_DOUBLE_EQ(upper(1, 3, 1), 0.021);
  EXPECT_DOUBLE_EQ(upper(1, 3, 2), 0.021);
  EXPECT_EQ(text(1, 3, 1), sj("板厚差"));
  EXPECT_DOUBLE_EQ(lower(2, 4, 1), 0.039);
  EXPECT_DOUBLE_EQ(lower(2, 3, 2), 0.020);
  EXPECT_EQ(areas().run_control_area.automatic_section, -1) << "restored";
  EXPECT_FALSE(areas().section_sizing_state_area.ThicknessRecheckSwitch);
}

TEST_F(StepWalkTest, LowerFlangesAreWalkedFirstAndLetTheUpperFlangeFollow) {
  // Lower 11 -> 24 breaks the half rule; upper 20 -> 21 the smallest step.
  plate_model({{20, 21, 21}}, {{11, 24, 24}});
  bool changed = false;
  ASSERT_TRUE(sec_check_thickness_steps(0, changed, recorder()).ok());
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].upper) << "after a lower-flange change the upper flange may be re-sized";
  EXPECT_FALSE(calls[0].lower);
  EXPECT_EQ(calls[0].section, 1);
  EXPECT_TRUE(calls[0].automatic_section) << "the lower-flange walk keeps AUTOMATIC_SECTION";
  EXPECT_FALSE(calls[0].recheck);
  EXPECT_DOUBLE_EQ(lower(1, 1, 2), 0.012);
  EXPECT_EQ(text(1, 1, 2), sj("板厚差"));
  EXPECT_FALSE(calls[1].upper);
  EXPECT_EQ(calls[1].section, 1);
  EXPECT_DOUBLE_EQ(upper(1, 1, 2), 0.021);
}

TEST_F(StepWalkTest, FixedPlatesRigidZonesExcludedAndUnselectedGirdersAreLeftAlone) {
  plate_model({{20, 21}, {20, 21}, {20, 21}}, {{20, 20}, {20, 20}, {20, 20}});
  auto& m = areas().main_girder_model_area;
  m.plate_decision_text(1, 2, 1) = sj("固定値");
  m.limit_value_mark(2) = 2;
  WorkArray& flags = areas().work_array_area(209);
  flags.element = WorkElement::integer;
  flags.rank = 2;
  flags.lower = {1, 1};
  flags.extent = {3, 2};
  flags.allocated = true;
  flags.integers.assign(6, 0);
  flags.integer(3, 1) = -1;
  bool changed = true;
  ASSERT_TRUE(sec_check_thickness_steps(0, changed, recorder()).ok());
  EXPECT_FALSE(changed);
  EXPECT_TRUE(calls.empty());

  flags.integer(3, 1) = 0;
  ASSERT_TRUE(sec_check_thickness_steps(1, changed, recorder()).ok());
  EXPECT_FALSE(changed) << "only girder 1 is selected";
  ASSERT_TRUE(sec_check_thickness_steps(3, changed, recorder()).ok());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].girder, 3);
}

// The walk needs the two section-end slots only: tables without the check-point slots are
// walked as the full ones, a table without the end slot holds no junction and is left alone.
TEST_F(StepWalkTest, EndSlotsAloneAreEnoughAndTablesWithoutThemAreSkipped) {
  plate_model({{24, 21, 20, 29}}, {{22, 22, 22, 38}}, 2);
  bool changed = false;
  ASSERT_TRUE(sec_check_thickness_steps(0, changed, recorder()).ok());
  EXPECT_TRUE(changed);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].section, 3);
  EXPECT_DOUBLE_EQ(upper(1, 3, 1), 0.021);
  EXPECT_DOUBLE_EQ(upper(1, 3, 2), 0.021);

  calls.clear();
  plate_model({{24, 21, 20, 29}}, {{22, 22, 22, 38}}, 1);
  ASSERT_TRUE(sec_check_thickness_steps(0, changed, recorder()).ok());
  EXPECT_FALSE(changed);
  EXPECT_TRUE(calls.empty());
  EXPECT_DOUBLE_EQ(upper(1, 3, 1), 0.020);
}

// A junction whose sections one of the thickness tables does not reach (an upper-flange table
// of two sections on a girder of three) is left alone in both walks, though its lower flange
// breaks the smallest step; the junction the tables hold is walked.
TEST_F(StepWalkTest, AJunctionBeyondATableIsLeftAlone) {
  plate_model({{20, 20, 20}}, {{20, 21, 20}});
  auto& t = areas().main_girder_model_area.upper_flange_thickness;
  t.resize(1, 2, 4);
  for (std::int32_t s = 1; s <= 2; ++s) t(1, s, 1) = t(1, s, 2) = 0.020;
  bool changed = false;
  ASSERT_TRUE(sec_check_thickness_steps(0, changed, recorder()).ok());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].section, 1);
  EXPECT_DOUBLE_EQ(lower(1, 1, 2), 0.021);
  EXPECT_DOUBLE_EQ(lower(1, 3, 1), 0.020) << "junction 2 | 3 is not walked";
}

TEST_F(StepWalkTest, AFixedUpperFlangeIsNotResizedAfterALowerFlangeChange) {
  plate_model({{20, 20}}, {{20, 21}});
  areas().main_girder_model_area.plate_decision_text(1, 1, 1) = sj("固定");
  bool changed = false;
  ASSERT_TRUE(sec_check_thickness_steps(0, changed, recorder()).ok());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].upper);
  EXPECT_EQ(text(1, 1, 1), sj("固定"));
}

TEST_F(StepWalkTest, AStoppedResizingEndsTheWalkAndRestoresTheSwitches) {
  plate_model({{20, 21, 20}}, {{20, 20, 20}});
  areas().run_control_area.automatic_section = 0;
  bool changed = false;
  const SectionSizingOutcome o = sec_check_thickness_steps(0, changed, recorder({1, "stopped"}));
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(changed);
  EXPECT_EQ(areas().run_control_area.automatic_section, 0);
  EXPECT_FALSE(areas().section_sizing_state_area.ThicknessRecheckSwitch);
}

TEST_F(StepWalkTest, AWalkThatNeverSettlesStopsAtItsChangeLimit) {
  plate_model({{20, 21, 20}}, {{20, 20, 20}});
  start("answer ok", true);
  // A sizing that always thins the flange again would make the walk go on for ever.
  const SectionSizingOutcome o = sec_check_thickness_steps(0, calls_changed_, [this](std::int32_t, bool, bool,
                                                                                    std::int32_t g, std::int32_t s) {
    ++resizes_;
    areas().main_girder_model_area.upper_flange_thickness(g, s, 1) = 0.020;
    areas().main_girder_model_area.upper_flange_thickness(g, s, 2) = 0.020;
    return SectionSizingOutcome{};
  });
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(resizes_, 10000);
  EXPECT_NE(o.reason.find("girder G1, section SEC1"), std::string::npos) << o.reason;
  EXPECT_TRUE(transcript_has("message-box"));
  const std::vector<std::string> lines = listing();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), sj("             主桁 =         G1  断面     =      SEC1"));
  EXPECT_EQ(areas().run_control_area.automatic_section, -1);
  EXPECT_FALSE(areas().section_sizing_state_area.ThicknessRecheckSwitch);
}

// ---- splice bolt pitches ------------------------------------------------------------------------

TEST_F(ChecksTest, BoltPitchBlocksAndCountersFollowTheirLimits) {
  struct Counts {
    std::int32_t girder_errors = 0, errors = 0, position_errors = 0, girder_warnings = 0, warnings = 0;
  } n;
  const auto check = [&](double x, const char* label_utf8, std::int32_t second = 66) {
    FixedText<80> label = sj(label_utf8);
    sec_check_bolt_spacing(x, 75, second, 150, label, 1003, "G1", "J1", n.girder_errors, n.errors,
                           n.position_errors, n.girder_warnings, n.warnings);
    return label;
  };
  const std::string place = sj("             主桁 =         G1  継手     =        J1");
  check(70.0, "長さ方向一般部 (上FLG): ");
  EXPECT_EQ(n.warnings, 1);
  EXPECT_EQ(n.girder_warnings, 1);
  EXPECT_EQ(n.errors, 0);
  check(75.0, "x");            // equal to the standard minimum
  check(150.0, "x");           // equal to the maximum
  check(66.0 - 5e-7, "x");     // within 1e-6 below the second minimum
  check(65.0, "長さ方向一般部 (上FLG): ");
  EXPECT_EQ(n.errors, 1);
  EXPECT_EQ(n.position_errors, 1);
  check(150.5, "長さ方向一般部 (上FLG): ");
  EXPECT_EQ(n.errors, 2);
  EXPECT_EQ(n.girder_errors, 2);
  const FixedText<80> centre = check(80.0, "-長さ方向中央間隔 (上FLG): ", 85);
  EXPECT_EQ(centre.trimmed_str(), sj("長さ方向中央間隔 (上FLG):")) << "the mark is taken off the caller's label";
  EXPECT_EQ(n.errors, 3);
  EXPECT_EQ(n.warnings, 1);

  const std::vector<std::string> expected = {
      sj("  継手 Warning: 長さ方向一般部 (上FLG):ボルトの最小間隔は確保していません!"),
      place,
      sj("          70.0< ボルトの最小間隔 = 75                  "),
      "",
      sj("  継手 Error: 長さ方向一般部 (上FLG):ボルトの最小間隔(3d)は確保していません!"),
      place,
      sj("            65.0 < ボルトの最小間隔 = 66"),
      "",
      sj("  継手 Error: 長さ方向一般部 (上FLG):ボルトの最大間隔を超えました!"),
      place,
      sj("            150.5 > ボルトの最大間隔 = 150 [dMAX = 12t or 150(M22),170(M24),130(M20)]"),
      "",
      sj("  継手 Error: 長さ方向中央間隔 (上FLG):ボルトの最小間隔は確保していません!"),
      place,
      sj("            80.0 < ボルトの最小間隔 = 85"),
  };
  EXPECT_EQ(listing(), expected);
}

// ---- composite slab ----------------------------------------------------------------------------


class SlabTest : public ChecksTest {
 protected:
  // One girder, points 1..5 (cross lines C1..C5), one section from a to b.
  void girder(std::int32_t a, std::int32_t b, std::int32_t peak) {
    auto& ar = areas();
    ar.girder_grid_area.main_girder_count = 1;
    ar.girder_grid_area.main_girder_names.resize(1);
    ar.girder_grid_area.main_girder_names(1) = "G1";
    ar.girder_grid_area.cross_line_count = 5;
    ar.girder_grid_area.cross_line_names.resize(5);
    for (int k = 1; k <= 5; ++k) ar.girder_grid_area.cross_line_names(k) = "C" + std::to_string(k);
    MainGirderModelArea& m = ar.main_girder_model_area;
    m.first_cross_line.resize(1);
    m.first_cross_line(1) = 1;
    m.panel_count.resize(1);
    m.panel_count(1) = 4;
    m.section_count.resize(1);
    m.section_count(1) = 1;
    m.section_names.resize(1, 1);
    m.section_names(1, 1) = "SEC1";
    m.section_cross_line.resize(1, 1, 2);
    m.section_cross_line(1, 1, 1) = a;
    m.section_cross_line(1, 1, 2) = b;
    ar.section_result_area.CheckPointNodeTable.resize(1, 1, 2);
    ar.section_result_area.CheckPointNodeTable(1, 1, 1) = peak;
    namespace t = composite_table;
    testing::allocate_work_array(t::slab_girder_by_section, WorkElement::real, {1, 1, 3, 4, 12});
    testing::allocate_work_array(t::slab_girder_by_cross_line, WorkElement::real, {1, 5, 4, 12});
    testing::allocate_work_array(t::min_rebar_by_section, WorkElement::real, {1, 1, 3, 10});
    testing::allocate_work_array(t::min_rebar_by_cross_line, WorkElement::real, {1, 5, 10});
    testing::allocate_work_array(t::crack_width_by_section, WorkElement::real, {1, 1, 3, 11});
    testing::allocate_work_array(t::crack_width_by_cross_line, WorkElement::real, {1, 5, 11});
    // No superposition results unless a test gives them.
    for (std::int32_t loc = 1; loc <= 4; ++loc) {
      for (std::int32_t p = 1; p <= 3; ++p) superposition(p, 0, loc, 12) = -1e101;
      for (std::int32_t k = 1; k <= 5; ++k) superposition(0, k, loc, 12) = -1e101;
    }
  }
  // Position 1..3 of the section, or point k (position 0).
  double& superposition(std::int32_t pos, std::int32_t k, std::int32_t loc, std::int32_t v) {
    WorkArray& w = areas().work_array_area(pos > 0 ? composite_table::slab_girder_by_section
                                                   : composite_table::slab_girder_by_cross_line);
    return pos > 0 ? w.real(1, 1, pos, loc, v) : w.real(1, k, loc, v);
  }
  double& crack(std::int32_t pos, std::int32_t k, std::int32_t v) {
    WorkArray& w = areas().work_array_area(pos > 0 ? composite_table::crack_width_by_section
                                                   : composite_table::crack_width_by_cross_line);
    return pos > 0 ? w.real(1, 1, pos, v) : w.real(1, k, v);
  }
  double& rebar(std::int32_t pos, std::int32_t k, std::int32_t v) {
    WorkArray& w = areas().work_array_area(pos > 0 ? composite_table::min_rebar_by_section
                                                   : composite_table::min_rebar_by_cross_line);
    return pos > 0 ? w.real(1, 1, pos, v) : w.real(1, k, v);
  }
  // A failing crack width at every place: the Error lines name the places in order.
  std::vector<std::string> place_order() {
    areas().design_counts_area.crack_method = sj("道示");
    for (std::int32_t p = 1; p <= 3; ++p) crack(p, 0, 4) = 1, crack(p, 0, 6) = 0.3, crack(p, 0, 7) = 0.2;
    for (std::int32_t k = 1; k <= 5; ++k) crack(0, k, 4) = 1, crack(0, k, 6) = 0.3, crack(0, k, 7) = 0.2;
    std::int32_t a = 0, b = 0, c = 0;
    sec_check_composite_slab(a, b, c);
    EXPECT_EQ(a + b, 0);
    std::vector<std::string> order;
    const std::string head = sj("  合成桁ひび割れ幅の照査 Error: G1, SEC1, ");
    for (const std::string& l : listing())
      if (l.rfind(head, 0) == 0) order.push_back(cp932_to_utf8(l.substr(head.size())));
    EXPECT_EQ(static_cast<std::int32_t>(order.size()), c);
    return order;
  }
};

TEST_F(SlabTest, PlacesRunFromTheLeftEndThroughThePointsToTheRightEnd) {
  struct Case {
    std::int32_t a, b, peak;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {1, 2, 0, {"断面左側", "C2", "断面右側"}},
      {2, 2, 0, {"断面左側", "断面右側"}},                 // no interior point, no bending maximum
      {1, 5, 0, {"断面左側", "C2", "C3", "C4", "断面右側"}},  // the girder's last point is no interior point
      {1, 4, 3, {"断面左側", "C2", "C3", "断面中(曲げ最大)", "C4", "断面右側"}},
      {1, 4, 4, {"断面左側", "C2", "C3", "C4", "断面中(曲げ最大)", "断面右側"}},
      {1, 4, 1, {"断面左側", "断面中(曲げ最大)", "C2", "C3", "C4", "断面右側"}},  // at the start node
      // A maximum at b + 1 would come after the last position: it falls away.
      {1, 4, 5, {"断面左側", "C2", "C3", "C4", "C5", "断面右側"}},
      // Outside a .. b + 1: directly after the left end, and the points skip a + 1.
      {1, 4, 9, {"断面左側", "断面中(曲げ最大)", "C3", "C4", "C5", "断面右側"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << ".." << c.b << " peak " << c.peak);
    girder(c.a, c.b, c.peak);
    runtime_->units().open(1003, path_, OpenMode::write);
    EXPECT_EQ(place_order(), c.order);
  }
}

TEST_F(SlabTest, FailuresAreListedWithTheirValuesAndCountedOncePerPlace) {
  girder(2, 2, 0);
  auto& k = areas().design_counts_area;
  k.slab_girder_method = sj("示方書");
  k.slab_girder_cases = sj("死荷重");
  // Left end, location 2: stress -12.0 against 10.0, and a temperature case that is not checked.
  superposition(1, 0, 2, 12) = 0;
  superposition(1, 0, 2, 7) = -12.0;
  superposition(1, 0, 2, 8) = 10.0;
  superposition(1, 0, 2, 9) = 30.0;
  superposition(1, 0, 2, 10) = 10.0;
  // Right end, location 1: equal magnitudes pass.
  superposition(2, 0, 1, 12) = 0;
  superposition(2, 0, 1, 7) = -10.0;
  superposition(2, 0, 1, 8) = 10.0;
  // Right end: ratio and perimeter both fail.
  rebar(2, 0, 6) = 1;
  rebar(2, 0, 7) = 1.5;
  rebar(2, 0, 8) = 2.0;
  rebar(2, 0, 9) = 0.004;
  rebar(2, 0, 10) = 0.0045;
  std::int32_t sup = 0, reb = 0, crk = 0;
  sec_check_composite_slab(sup, reb, crk);
  EXPECT_EQ(sup, 1);
  EXPECT_EQ(reb, 1);
  EXPECT_EQ(crk, 0);
  const std::vector<std::string> expected = {
      " ",
      sj("     床版＋主荷重   =    -12.0 >  許容応力値    =     10.0"),
      sj("  合成桁重ね合せの照査 Error: G1, SEC1, 断面左側, 下側鉄筋(合成断面)"),
      " ",
      sj("     実鉄筋比(%)    =    1.500 <  許容最小値(%) =    2.000"),
      sj("     実周長率       =   0.0040 <  許容周長率    =   0.0045"),
      sj("  合成桁最小鉄筋量の照査 Error: G1, SEC1, 断面右側"),
  };
  EXPECT_EQ(listing(), expected);

  // All cases: the temperature combination is checked as well, under the same blank line.
  runtime_->units().open(1003, path_, OpenMode::write);
  k.slab_girder_cases = sj("全ケース");
  sup = reb = 0;
  sec_check_composite_slab(sup, reb, crk);
  EXPECT_EQ(sup, 1);
  const std::vector<std::string> lines = listing();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[2], sj("     床版＋主＋温   =     30.0 >  許容応力値    =     10.0"));
  EXPECT_EQ(lines[3].rfind(sj("  合成桁重ね合せの照査 Error:"), 0), 0u);
}

// The perimeter ratio is checked only where value 6 marks it (above 0); the bar ratio always.
TEST_F(SlabTest, PerimeterRatioOnlyWhereItIsMarked) {
  girder(2, 2, 0);
  for (std::int32_t pos = 1; pos <= 2; ++pos) {
    rebar(pos, 0, 7) = 2.0, rebar(pos, 0, 8) = 1.5;
    rebar(pos, 0, 9) = 0.004, rebar(pos, 0, 10) = 0.0045;
  }
  rebar(1, 0, 6) = 0;
  rebar(2, 0, 6) = 1;
  std::int32_t sup = 0, reb = 0, crk = 0;
  sec_check_composite_slab(sup, reb, crk);
  EXPECT_EQ(reb, 1);
  const std::vector<std::string> expected = {
      " ",
      sj("     実周長率       =   0.0040 <  許容周長率    =   0.0045"),
      sj("  合成桁最小鉄筋量の照査 Error: G1, SEC1, 断面右側"),
  };
  EXPECT_EQ(listing(), expected);
}

// A point table that ends before the section's last points (an older block): the points it
// does not reach have no values and are passed over, the others are checked as usual.
TEST_F(SlabTest, PointsBeyondAShortTableHaveNoValues) {
  girder(1, 4, 0);
  areas().design_counts_area.crack_method = sj("道示");
  testing::allocate_work_array(composite_table::crack_width_by_cross_line, WorkElement::real, {1, 3, 11});
  crack(0, 2, 4) = 1, crack(0, 2, 6) = 0.3, crack(0, 2, 7) = 0.2;
  crack(0, 3, 4) = 1, crack(0, 3, 6) = 0.1, crack(0, 3, 7) = 0.2;
  std::int32_t sup = 0, reb = 0, crk = 0;
  ASSERT_NO_THROW(sec_check_composite_slab(sup, reb, crk));
  EXPECT_EQ(crk, 1);
  const std::vector<std::string> expected = {
      " ",
      sj("     ひび割れ幅(mm) =    0.300 >  許容値(mm)    =    0.200"),
      sj("  合成桁ひび割れ幅の照査 Error: G1, SEC1, C2"),
  };
  EXPECT_EQ(listing(), expected);
}

TEST_F(SlabTest, SecondLayoutsReadTheirOwnValueSlots) {
  girder(2, 2, 0);
  auto& k = areas().design_counts_area;
  k.slab_girder_method = "JH";
  k.crack_method = "jh";
  // The first layout's slots would pass; the second layout's fail.
  superposition(1, 0, 1, 12) = 0;
  superposition(1, 0, 1, 8) = 5.0;
  superposition(1, 0, 1, 9) = 4.0;
  crack(1, 0, 4) = 1;
  crack(1, 0, 6) = 0.1;
  crack(1, 0, 7) = 0.2;
  crack(1, 0, 10) = 0.25;
  crack(1, 0, 11) = 0.2;
  std::int32_t sup = 0, reb = 0, crk = 0;
  sec_check_composite_slab(sup, reb, crk);
  EXPECT_EQ(sup, 1);
  EXPECT_EQ(crk, 1);
  const std::vector<std::string> lines = listing();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], sj("     床版＋主荷重   =      5.0 >  許容応力値    =      4.0"));
  EXPECT_EQ(lines[4], sj("     ひび割れ幅(mm) =    0.250 >  許容値(mm)    =    0.200"));
}

// ---- the end-of-run summary ---------------------------------------------------------------------

class SummaryTest : public ChecksTest {
 protected:
  SummaryTest() {
    auto& a = areas();
    a.girder_grid_area.main_girder_count = 1;
    a.girder_grid_area.main_girder_names.resize(1);
    a.girder_grid_area.main_girder_names(1) = "G1";
    a.girder_grid_area.cross_line_count = 2;
    a.girder_grid_area.cross_line_names.resize(2);
    a.girder_grid_area.cross_line_names(1) = "C01";
    a.girder_grid_area.cross_line_names(2) = "C02";
    a.run_control_area.donot_design_splice = -1;
    a.run_state_area.start_mode = start_data_file;
  }
  static std::string count_line(std::string_view label_utf8, std::string_view digits8) {
    return sj(label_utf8) + std::string(digits8);
  }
};

TEST_F(SummaryTest, BlockListsEveryCountAndTheTotalDecidesTheQuestion) {
  CheckCountArea& n = areas().check_count_area;
  n.stressErrors = 3;
  n.plateErrors = 12;
  n.spliceWarnings = 1;
  areas().section_sizing_state_area.askOpenCheckListing = true;
  start("answer no", true);
  ASSERT_TRUE(sec_report_check_summary().ok());
  const std::vector<std::string> expected = {
      "  ",
      count_line("応力     　  ERROR(s) = ", "       3"),
      count_line("板厚,間隔　  ERROR(s) = ", "      12"),
      count_line("継手     　  ERROR(s) = ", "       0"),
      count_line("疲労     　  ERROR(s) = ", "       0"),
      count_line("応力       WARNING(s) = ", "       0"),
      count_line("板厚,間隔  WARNING(s) = ", "       0"),
      count_line("継手       WARNING(s) = ", "       1"),
      count_line("疲労       仕上げ (s) = ", "       0"),
  };
  EXPECT_EQ(listing(), expected);
  for (std::size_t i = 1; i < expected.size(); ++i) EXPECT_EQ(expected[i].size(), 32u) << "A24 + I8";
  EXPECT_TRUE(transcript_has("-> 7"));
  EXPECT_FALSE(areas().section_sizing_state_area.askOpenCheckListing) << "No clears the question";
  EXPECT_FALSE(transcript_has("viewer"));

  // No question again until a run sets it; a strict runtime without answers proves it.
  start("", true);
  ASSERT_TRUE(sec_report_check_summary().ok());
  EXPECT_FALSE(transcript_has("message-box"));
}

TEST_F(SummaryTest, YesListsTheViewerLinesAndOpensTheListingAfterEverythingIsWritten) {
  areas().check_count_area.plateWarnings = 1;
  areas().section_sizing_state_area.askOpenCheckListing = true;
  start("answer yes", true);
  ASSERT_TRUE(sec_report_check_summary().ok());
  EXPECT_TRUE(areas().section_sizing_state_area.askOpenCheckListing);
  EXPECT_TRUE(transcript_has("viewer check-listing"));
  const std::vector<std::string> lines = listing();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "  ");
  EXPECT_EQ(lines[lines.size() - 2], " " + sj("N61:メモ帳(NOTEPAD.EXE)を終了してください！"));
  EXPECT_EQ(lines[lines.size() - 1], " " + sj("終了しないと継続できません！"));
}

TEST_F(SummaryTest, NoFindingsOrABatchStartNeverWait) {
  areas().section_sizing_state_area.askOpenCheckListing = true;
  start("", true);
  ASSERT_TRUE(sec_report_check_summary().ok());
  EXPECT_FALSE(transcript_has("message-box"));
  EXPECT_TRUE(areas().section_sizing_state_area.askOpenCheckListing) << "nothing counted, nothing asked";

  areas().check_count_area.stressWarnings = 2;
  areas().run_state_area.start_mode = start_result;
  start("", true);
  ASSERT_TRUE(sec_report_check_summary().ok());
  EXPECT_FALSE(transcript_has("message-box"));
  EXPECT_FALSE(transcript_has("viewer"));
}

TEST_F(SummaryTest, TwoAxisRatiosAboveOnePointTwoAreErrors) {
  Array5<double>& k = areas().section_sizing_state_area.twoAxisStressRatios;
  k.resize(1, 2, 2, 2, 4);
  k(1, 1, 1, 1, 1) = 0.5;  // a place at or below 1.2
  k(1, 1, 1, 2, 3) = 1.2;
  k(1, 2, 2, 1, 1) = 0.8;  // k = 1.25 in row 2
  k(1, 2, 2, 2, 4) = 1.2468;
  ASSERT_TRUE(sec_report_check_summary().ok());
  const std::vector<std::string> lines = listing();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "  ");
  EXPECT_EQ(lines[1], sj("  ニ軸応力 k>1.2 Error:   主桁 = G1  横断 = C02 (右側):  k = 1.25"));
  EXPECT_EQ(lines[11], count_line("ニ軸応力     ERROR(s) = ", "       1"));

  // Ratios present but none above 1.2: the blank line and a count of 0.
  runtime_->units().open(1003, path_, OpenMode::write);
  k(1, 2, 2, 2, 4) = 1.2;
  ASSERT_TRUE(sec_report_check_summary().ok());
  const std::vector<std::string> none = listing();
  ASSERT_EQ(none.size(), 11u);
  EXPECT_EQ(none[0], "  ");
  EXPECT_EQ(none[10], count_line("ニ軸応力     ERROR(s) = ", "       0"));
}

// A place counts by the largest entry of either row: a row-1 entry over 1.2 that is not the
// row's first counts as well.
TEST_F(SummaryTest, TwoAxisFirstRowCountsByItsLargestEntry) {
  Array5<double>& k = areas().section_sizing_state_area.twoAxisStressRatios;
  k.resize(1, 2, 2, 2, 4);
  k(1, 1, 2, 1, 1) = 0.4;
  k(1, 1, 2, 1, 3) = 1.31;
  k(1, 1, 2, 2, 2) = 0.9;
  ASSERT_TRUE(sec_report_check_summary().ok());
  const std::vector<std::string> lines = listing();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[1], sj("  ニ軸応力 k>1.2 Error:   主桁 = G1  横断 = C01 (右側):  k = 1.31"));
  EXPECT_EQ(lines[11], count_line("ニ軸応力     ERROR(s) = ", "       1"));
}

TEST_F(SummaryTest, CompositeGirdersAddTheSlabCounts) {
  auto& d = areas().design_driver_area;
  d.girder_type_code = d.girder_type_codes[2];
  ASSERT_TRUE(sec_report_check_summary().ok());
  const std::vector<std::string> lines = listing();
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[9], sj("合成桁(床版・鉄筋・ひび割れ照査):"));
  EXPECT_EQ(lines[10], count_line("  重ね合せ   ERROR(s) = ", "       0"));
  EXPECT_EQ(lines[12], count_line("  ひび割れ幅 ERROR(s) = ", "       0"));
}

TEST_F(SummaryTest, ARecheckThatIsNotBuiltStopsBeforeAnythingIsListed) {
  auto& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  m.splice_count.resize(1);
  m.splice_count(1) = 2;
  m.splice_joint_kind.resize(1, 2, 2);
  m.splice_joint_kind(1, 1, 1) = 2;  // welded: nothing to re-check
  m.splice_joint_kind(1, 2, 1) = 1;
  m.splice_joint_kind(1, 2, 2) = 2;
  a.run_control_area.donot_design_splice = 0;
  EXPECT_TRUE(sec_report_check_summary().ok()) << "only welded joints";
  runtime_->units().open(1003, path_, OpenMode::write);
  m.splice_joint_kind(1, 2, 2) = 1;
  SectionSizingOutcome o = sec_report_check_summary();
  EXPECT_EQ(o.status, 5);
  EXPECT_NE(o.reason.find("splice_section_stresses"), std::string::npos) << o.reason;
  EXPECT_TRUE(listing().empty());

  a.run_control_area.donot_design_splice = -1;
  a.stringer_input_area.stringer_count = 2;
  o = sec_report_check_summary();
  EXPECT_EQ(o.status, 5);
  EXPECT_NE(o.reason.find("rtf_write_stringer_section_calc"), std::string::npos) << o.reason;
}

// ---- stringers ---------------------------------------------------------------------------------

class StringerTest : public ChecksTest {
 protected:
  StringerTest() {
    StringerInputArea& in = areas().stringer_input_area;
    in.stringer_count = 2;
    in.first_point.resize(2);
    in.last_point.resize(2);
    in.point_kind.resize(6, 2);
    in.joint_code.resize(6, 2, 2);
    in.first_point(1) = 1;
    in.last_point(1) = 5;
    in.first_point(2) = 2;
    in.last_point(2) = 6;
  }
};

TEST_F(StringerTest, FirstJointPointSkipsSecondaryPointsAndNeverKeepsAStaleSide) {
  StringerInputArea& in = areas().stringer_input_area;
  in.point_kind(2, 1) = 2;
  in.joint_code(2, 1, 1) = 3;  // a secondary point is never returned
  in.joint_code(3, 1, 2) = 3;
  std::int32_t point = 0, side = 0;
  stringer_first_joint_point(1, point, side);
  EXPECT_EQ(point, 3);
  EXPECT_EQ(side, 2);
  // Stringer 2: its only joint is at its last point, outside the search.
  in.joint_code(6, 2, 1) = 3;
  stringer_first_joint_point(2, point, side);
  EXPECT_EQ(side, 0) << "the side of stringer 1 must not end the caller's search";
  EXPECT_EQ(point, 6);

  in.stringer_count = 0;
  point = 4;
  side = 1;
  stringer_first_joint_point(2, point, side);
  EXPECT_EQ(point, 4) << "without stringers both outputs stay";
  EXPECT_EQ(side, 1);
}

TEST_F(StringerTest, WebHeightLeavesOutTheFlangesTheHeightIncludes) {
  StringerInputArea& in = areas().stringer_input_area;
  in.height_begin.resize(6, 2);
  in.height_end.resize(6, 2);
  in.upper_flange_t.resize(6, 2);
  in.lower_flange_t.resize(6, 2);
  in.height_begin(3, 2) = 0.8;
  in.height_end(3, 2) = 0.9;
  in.upper_flange_t(3, 2) = 0.012;
  in.lower_flange_t(3, 2) = 0.016;
  in.upper_flange_in_height = false;
  in.lower_flange_in_height = false;
  stringer_web_height_at_point(3, 2, 1);
  EXPECT_DOUBLE_EQ(in.web_height_mm, 800.0);
  in.upper_flange_in_height = true;
  in.lower_flange_in_height = true;
  stringer_web_height_at_point(3, 2, 2);
  EXPECT_NEAR(in.web_height_mm, 872.0, 1e-9);
  EXPECT_DOUBLE_EQ(in.height_mm(3, 2, 1), 800.0);
  EXPECT_DOUBLE_EQ(in.height_mm(3, 2, 2), 900.0);
}

}  // namespace
}  // namespace kavo::section
