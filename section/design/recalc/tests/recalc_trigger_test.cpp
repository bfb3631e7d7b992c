// The result screens' condition command: cancelled it changes nothing; accepted it recalculates
// and brings the splice menu item, button label and report chapters in line.
#include "recalc_fixture.hpp"

namespace kavo::section {
namespace {

using testing::RecalcTest;

struct Calls {
  int sized = 0, post_design = 0;
  RecalcServices services() {
    RecalcServices s;
    s.size_section = [this](std::int32_t run_code, std::int32_t, std::int32_t) {
      EXPECT_EQ(run_code, 0) << "a recalculation from the result screens";
      ++sized;
      return SectionSizingOutcome{};
    };
    s.post_design_driver = [this](std::int32_t, std::int32_t, RecalcDisplay&) {
      ++post_design;
      return RecalcOutcome{};
    };
    return s;
  }
};

class TriggerTest : public RecalcTest {
 protected:
  int menu = 5;
  void prepare(const std::string& script) {
    start(script);
    build_model();
    auto& a = areas();
    a.screen_state_area.design_results_menu = menu;
    // The first item appended to a new menu is its title.
    for (const char* item : {"設計    ", "Section Design 主桁断面", "Splice  Design 主桁継手"})
      runtime_->append_menu_item(menu, platform::MenuState::enabled, utf8_to_cp932(item), platform::MenuCallback{});
    a.design_driver_area.button_labels[3] = utf8_to_cp932("主桁継手");
    a.run_control_area.donot_design_splice = 0;
    a.run_control_area.reset_results = 0;
  }
};

TEST_F(TriggerTest, CancelledConditionsRecalculateNothing) {
  prepare("dialog check 1159 on\ndialog press 1165\n");
  Calls calls;
  RecalcDisplay display;
  const RecalcOutcome o = result_recalc_trigger(display, calls.services());
  EXPECT_EQ(o.status, platform::exit_cancelled);
  EXPECT_EQ(calls.sized, 0);
  EXPECT_EQ(areas().run_control_area.donot_design_splice, 0);
  EXPECT_TRUE(areas().design_driver_area.button_labels[3] == utf8_to_cp932("主桁継手"));
  EXPECT_FALSE(areas().section_sizing_state_area.askOpenCheckListing);
}

TEST_F(TriggerTest, SpliceDesignSwitchedOffGreysItsItemsAfterTheRecalculation) {
  prepare("dialog check 1159 on\ndialog press 1164\n");
  auto& a = areas();
  a.report_page_settings_area.option(7) = true;
  a.report_defaults_area.option(5) = a.report_defaults_area.option(7) = true;
  Calls calls;
  RecalcDisplay display;
  ASSERT_TRUE(result_recalc_trigger(display, calls.services()).ok());
  EXPECT_EQ(calls.sized, 2);
  EXPECT_EQ(calls.post_design, 1);
  EXPECT_TRUE(a.section_sizing_state_area.askOpenCheckListing);
  EXPECT_TRUE(a.design_driver_area.button_labels[3].blank());
  EXPECT_FALSE(runtime_->menu_item(menu, 2).enabled);
  EXPECT_FALSE(a.report_page_settings_area.option(5));
  EXPECT_FALSE(a.report_page_settings_area.option(7));
  EXPECT_FALSE(a.report_defaults_area.option(5));
  EXPECT_FALSE(a.report_defaults_area.option(7));
}

TEST_F(TriggerTest, SpliceDesignOnEnablesItsItemsAndTheFieldSpliceChapter) {
  prepare("dialog press 1164\n");
  auto& a = areas();
  runtime_->set_menu_state(menu, 2, platform::MenuState::greyed);
  a.report_page_settings_area.option(5) = true;
  Calls calls;
  RecalcDisplay display;
  ASSERT_TRUE(result_recalc_trigger(display, calls.services()).ok());
  EXPECT_TRUE(a.design_driver_area.button_labels[3] == utf8_to_cp932("継手設計"));
  EXPECT_TRUE(runtime_->menu_item(menu, 2).enabled);
  EXPECT_FALSE(a.report_page_settings_area.option(5));
  EXPECT_TRUE(a.report_page_settings_area.option(7));
  EXPECT_TRUE(a.report_defaults_area.option(5));
  EXPECT_TRUE(a.report_defaults_area.option(7));
}

}  // namespace
}  // namespace kavo::section
