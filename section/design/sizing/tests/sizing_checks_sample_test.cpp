// The thickness-step rules on the plates of the bundled sample bridge, as its check run reads
// them: listed in check mode, adjusted (and re-sized) by the walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "drv_test_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/design/sizing_checks.hpp"

namespace kavo::section {
namespace {

class SampleStepsTest : public testing::DriverTest {
 protected:
  // Reads the sample through a check run; false when the sample is not there.
  bool read_sample() {
    const std::filesystem::path sample = std::filesystem::path(KAVO_SOURCE_DIR) / "examples/three_span/THREE_SPAN.ZOZ";
    if (!std::filesystem::exists(sample)) return false;
    open_run(cp932_to_utf8(read_file(sample)), start_check);
    const DesignOutcome o = drv_design_sections();
    EXPECT_EQ(o.code, 0) << o.reason;
    runtime().units().open(1003, path_text(dir_ / "STEPS.CHK"), OpenMode::write);
    return true;
  }
  std::vector<std::string> listing() {
    runtime().units().flush(1003);
    std::istringstream in(read_file(dir_ / "STEPS.CHK"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
    return lines;
  }
  // Every junction of every girder in check mode, lower flanges first, as the post-design
  // stiffener and plate checks call the rules.
  std::int32_t check_all_junctions() {
    auto& a = areas();
    const MainGirderModelArea& m = a.main_girder_model_area;
    const RunControlArea& rc = a.run_control_area;
    const std::int32_t least = sec_fold_smallest_thickness_step();
    std::int32_t errors = 0;
    const auto mm = [](double t) { return static_cast<std::int32_t>(t * 1000 + 0.001); };
    for (std::int32_t f : {2, 1}) {
      for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
        const std::string name = a.girder_grid_area.main_girder_names(g).str();
        for (std::int32_t n = 1; n < m.section_count(g); ++n) {
          const std::array<std::int32_t, 2> ta{mm(m.upper_flange_thickness(g, n, 2)), mm(m.lower_flange_thickness(g, n, 2))};
          const std::array<std::int32_t, 2> tb{mm(m.upper_flange_thickness(g, n + 1, 1)),
                                               mm(m.lower_flange_thickness(g, n + 1, 1))};
          const Array3<double>& t = f == 1 ? m.upper_flange_thickness : m.lower_flange_thickness;
          std::array<double, 2> pa{t(g, n, 1), t(g, n, 2)}, pb{t(g, n + 1, 1), t(g, n + 1, 2)};
          const std::string s1 = m.section_names(g, n).str(), s2 = m.section_names(g, n + 1).str();
          std::int32_t tally = 0, result = 0;
          sec_check_thickness_step_half(true, 1003, tally, errors, name, s1, s2, true, f, n, result, ta, tb, pb, pa);
          sec_check_thickness_step_max(rc.thick_different_limit_mm, true, 1003, tally, errors, name, s1, s2, true, f, n,
                                       result, ta, tb, pb, pa);
          sec_check_thickness_step_min(least, true, 1003, tally, errors, name, s1, s2, true, f, n, result, ta, tb, pb,
                                       pa);
          sec_check_thickness_step_7mm(true, 1003, tally, errors, name, s1, s2, true, f, n, result, ta, tb, pb, pa);
        }
      }
    }
    return errors;
  }
};

TEST_F(SampleStepsTest, SampleUpperFlangeStepIsListedThenRemovedByTheWalk) {
  if (!read_sample()) GTEST_SKIP() << "the sample bridge is not there";
  const MainGirderModelArea& m = areas().main_girder_model_area;
  ASSERT_GE(m.section_count(1), 4);
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(1, 2, 2), 0.021);
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(1, 3, 1), 0.020);
  EXPECT_DOUBLE_EQ(m.lower_flange_thickness(2, 4, 1), 0.039);

  const std::int32_t errors = check_all_junctions();
  const std::vector<std::string> lines = listing();
  EXPECT_EQ(static_cast<std::int32_t>(lines.size()), 2 * errors);
  const std::string message = sj("  板厚 Error: 上フランジの板厚差は < 2mm です.");
  const std::string place = sj("             主桁 =         G1  断面     =      SEC2       と断面   =      SEC3");
  const auto at = std::find(lines.begin(), lines.end(), place);
  ASSERT_NE(at, lines.end());
  ASSERT_NE(at, lines.begin());
  EXPECT_EQ(*(at - 1), message);
  // G2's lower flange 20 -> 39 at SEC3 / SEC4 keeps the half rule (39 div 2 = 19 is not below 19).
  const std::string g2 = sj("             主桁 =         G2  断面     =      SEC3       と断面   =      SEC4");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), g2), 0);

  std::vector<std::pair<std::int32_t, std::int32_t>> resized;
  bool changed = false;
  const SectionSizingOutcome o =
      sec_check_thickness_steps(0, changed, [&](std::int32_t, bool, bool, std::int32_t g, std::int32_t s) {
        resized.emplace_back(g, s);
        return SectionSizingOutcome{};
      });
  ASSERT_TRUE(o.ok()) << o.reason;
  EXPECT_TRUE(changed);
  EXPECT_NE(std::find(resized.begin(), resized.end(), std::make_pair(1, 3)), resized.end());
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(1, 3, 1), 0.021);
  EXPECT_DOUBLE_EQ(m.upper_flange_thickness(1, 3, 2), 0.021);
  EXPECT_EQ(m.plate_decision_text(1, 3, 1).trimmed_str(), sj("板厚差"));
  EXPECT_DOUBLE_EQ(m.lower_flange_thickness(2, 3, 2), 0.020);

  // After the walk no junction breaks a rule.
  runtime().units().open(1003, path_text(dir_ / "STEPS.CHK"), OpenMode::write);
  EXPECT_EQ(check_all_junctions(), 0) << cp932_to_utf8(listing().empty() ? "" : listing().front());
}

}  // namespace
}  // namespace kavo::section
