// One pass of the grillage stiffness update through the comparison dialog, driven by a script.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_update.hpp"
#include "stiffness_update_fixture.hpp"

namespace kavo::section::testing {
namespace {

constexpr std::int32_t non_composite = 1, composite = 3;

class StiffnessUpdateRunTest : public StiffnessUpdateTest {
 protected:
  void SetUp() override {
    StiffnessUpdateTest::SetUp();
    areas().stiffness_compare_area.actual_share = 0.0;  // as at the start of the program
    write(file("BRIDGE.ABD"), block_);
  }

  void run(const std::string& script, std::int32_t girder_type = non_composite, std::int32_t reviza = 0) {
    start_runtime(script);
    const auto& names = areas().run_file_names_area;
    grid_stiffness_update(names.input_base_path, names.input_name, girder_type, composite, 1, reviza);
  }
  std::int32_t request() const { return areas().design_driver_area.recalc_request; }
  // The dialog's values right after it was filled (UTF-8 transcript line).
  std::string filled_values() const {
    for (const auto& line : runtime_->transcript())
      if (line.rfind("dialog-values", 0) == 0) return line;
    return {};
  }

  const std::string block_ = "[GRID_SECTION]\r\n[END_GRID_SECTION]\r\n";
};

TEST_F(StiffnessUpdateRunTest, ExchangeWithAChosenShareRewritesAndStartsTheSolver) {
  run("dialog text 1020 \"50\"\ndialog press 1017\n");
  EXPECT_EQ(request(), 1);
  const auto rows = grid_section_read_rows(read(file("BRIDGE.ABD")));
  ASSERT_EQ(rows.size(), 6u);
  // Each of the four constants of a girder panel mixes its own designed and assumed values.
  const double GridSectionRow::*constant[4] = {&GridSectionRow::area, &GridSectionRow::iy, &GridSectionRow::iz,
                                               &GridSectionRow::torsion};
  for (int q = 0; q < 4; ++q)
    EXPECT_NEAR(rows[0].*constant[q], (actual_value(q, 1, 1, 1) + assumed_value(q, 1, 1, 1)) / 2.0, 5.0e-10) << q;
  EXPECT_NEAR(rows[4].iy, cross_value(1, 1, 1), 5.0e-10);  // no designed cross-beam value: the assumed one
  EXPECT_EQ(solver_starts().size(), 1u);
  EXPECT_EQ(areas().stiffness_compare_area.redesign_next_time, -1);
  EXPECT_EQ(areas().stiffness_compare_area.cross_beam_count, 0);  // the pass's list is released
}

TEST_F(StiffnessUpdateRunTest, FirstDialogShowsTheStartingShareStageAndSelection) {
  write(result("BRIDGE_001.ABD"), block_);
  run("dialog press 1016\n");
  const std::string values = filled_values();
  ASSERT_FALSE(values.empty());
  EXPECT_NE(values.find("1020:text=\"0\""), std::string::npos) << values;
  EXPECT_NE(values.find("1025:text=\"100\""), std::string::npos) << values;
  EXPECT_NE(values.find("1018:select=1\"非合成\""), std::string::npos) << values;
  EXPECT_NE(values.find("1012:text=\"G1\""), std::string::npos) << values;
  EXPECT_NE(values.find("1013:position=1"), std::string::npos) << values;
  EXPECT_NE(values.find("1015:position=2"), std::string::npos) << values;
  EXPECT_NE(values.find("1161:check=off"), std::string::npos) << values;
  EXPECT_EQ(request(), 0);
  EXPECT_EQ(read(file("BRIDGE.ABD")), block_);
  EXPECT_TRUE(solver_starts().empty());
}

TEST_F(StiffnessUpdateRunTest, CompositeAnalysisOffersBothStages) {
  run("dialog press 1016\n", composite);
  const std::string values = filled_values();
  EXPECT_NE(values.find("1018:select=1\"合成前\""), std::string::npos) << values;
  EXPECT_EQ(areas().stiffness_compare_area.stage_count, 2);
}

// Whatever the request of an earlier pass, the buttons decide; a dialog closed without one
// (title bar, Esc) changes nothing.
TEST_F(StiffnessUpdateRunTest, ButtonsAndClosingDecideTheRequest) {
  const struct {
    const char* name;
    const char* script;
    std::int32_t request;
  } cases[] = {
      {"OK", "dialog press 1016\n", 0},
      {"recalculate without update", "dialog press 1019\n", 2},
      {"closed from the title bar", "dialog esc\n", 0},
  };
  for (const auto& c : cases) {
    areas().design_driver_area.recalc_request = 1;
    areas().stiffness_compare_area.actual_share = 50.0;
    run(c.script);
    EXPECT_EQ(request(), c.request) << c.name;
    EXPECT_EQ(read(file("BRIDGE.ABD")), block_) << c.name;
    EXPECT_FALSE(std::filesystem::exists(result("BRIDGE_001.ABD"))) << c.name;
    EXPECT_TRUE(solver_starts().empty()) << c.name;
  }
}

TEST_F(StiffnessUpdateRunTest, ExchangeWithoutAShareIsRefused) {
  // The refusal keeps the dialog open; it is then closed with OK.
  run("dialog press 1017\nanswer ok\ndialog press 1016\n");
  EXPECT_EQ(request(), 0);
  EXPECT_EQ(read(file("BRIDGE.ABD")), block_);
  EXPECT_TRUE(solver_starts().empty());
}

TEST_F(StiffnessUpdateRunTest, CrossBeamDesignOffKeepsTheAssumedCrossBeamStiffness) {
  areas().run_control_area.donot_design_cross = -1;
  areas().main_girder_model_area.cross_beam_actual_Iy = Array3<double>(1, 3, 2);
  areas().main_girder_model_area.cross_beam_actual_Iy.fill(0.75);
  areas().stiffness_compare_area.update_cross_beam_stiffness = -1;
  run("dialog text 1020 \"100\"\ndialog press 1017\n");
  EXPECT_NE(filled_values().find("1161:check=on"), std::string::npos);
  EXPECT_EQ(areas().stiffness_compare_area.update_cross_beam_stiffness, 0);
  const auto rows = grid_section_read_rows(read(file("BRIDGE.ABD")));
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_NEAR(rows[4].iy, cross_value(1, 1, 1), 5.0e-10);
  EXPECT_NEAR(rows[0].iy, actual_value(1, 1, 1, 1), 5.0e-10);
}

// The cross lines the cross-beam kind pages through: those with a cross beam, or every line
// when the sway bracing is shown; without any, only the girder summaries are built.
TEST_F(StiffnessUpdateRunTest, CrossBeamListFollowsTheMembersAndTheSwayOption) {
  const struct {
    const char* name;
    std::int32_t kind_c1, kind_c3, show_sway;
    const char* first_line;  // shown first under the cross-beam kind
    bool summary;
  } cases[] = {
      {"cross beam on C3 only", 4, 1, 0, "C3", true},
      {"sway bracing shown", 4, 1, -1, "C1", true},
      {"sway bracing only", 4, 6, 0, nullptr, false},
  };
  for (const auto& c : cases) {
    auto& sc = areas().stiffness_compare_area;
    sc.cross_beam_text = "";
    sc.current_kind = 2;
    sc.show_sway_bracing = c.show_sway;
    areas().cross_member_model_area.cross_member_kind(1, 1) = c.kind_c1;
    areas().cross_member_model_area.cross_member_kind(1, 3) = c.kind_c3;
    run(c.first_line ? "dialog spin 1015 5\ndialog press 1016\n" : "dialog press 1016\n");
    EXPECT_EQ(!sc.cross_beam_text.trimmed().empty(), c.summary) << c.name;
    EXPECT_FALSE(sc.interval_text.trimmed().empty()) << c.name;  // the girder summaries always
    if (c.first_line) {
      std::string end;
      for (const auto& line : runtime_->transcript())
        if (line.rfind("dialog-end", 0) == 0) end = line;
      EXPECT_NE(end.find(std::string("1012:text=\"") + c.first_line + "\""), std::string::npos) << c.name << end;
    }
  }
}

TEST_F(StiffnessUpdateRunTest, RevizaModeWritesTheStiffnessFileAndEndsOnlyAfterAnExchange) {
  areas().run_control_area.analysis_mode = 1;
  const std::string update_file = "BRIDGE_UC_GRID_剛度更新用.UCG";
  run("dialog press 1016\n", non_composite, 1);
  EXPECT_EQ(request(), 0);
  EXPECT_TRUE(std::filesystem::exists(file(update_file)));
  EXPECT_TRUE(message_boxes().empty());

  std::filesystem::remove(file(update_file));
  areas().run_state_area.close_without_asking = false;
  try {
    run("dialog text 1020 \"50\"\ndialog press 1017\nanswer ok\n", non_composite, 1);
    ADD_FAILURE() << "the program goes on after the exchange for RE-VIZA";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_TRUE(std::filesystem::exists(file(update_file)));
  const auto boxes = message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("RE-VIZAにて剛度更新用ファイル " + file(update_file).string() +
                          "\\nを用いて剛度を更新して再計算してください"),
            std::string::npos)
      << boxes[0];
  EXPECT_NE(boxes[0].find(file(update_file).string() + " 作成しました"), std::string::npos);
  EXPECT_TRUE(areas().run_state_area.close_without_asking);
  EXPECT_EQ(read(file("BRIDGE.ABD")), block_);  // the grillage input is not touched
  EXPECT_TRUE(solver_starts().empty());
}

}  // namespace
}  // namespace kavo::section::testing
