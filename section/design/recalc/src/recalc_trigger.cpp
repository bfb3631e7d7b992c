// The result screens' "設計条件" command: the condition dialog, the recalculation, and the
// splice items of the menu, the button bar and the report chapters brought in line with the
// splice switch the user may just have changed.
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/recalc.hpp"
#include "kavo/section/input/secblk_readers.hpp"

namespace kavo::section {

namespace {

namespace pf = kavo::platform;

// Button-bar cell of the splice design, and the report chapters that follow the splice switch.
constexpr int splice_cell = 3;
constexpr int splice_section_chapter = 5;  // "継手位置断面計算"
constexpr int field_splice_chapter = 7;    // "現場継手の計算"

void align_splice_state() {
  SectionAreas& a = areas();
  const bool no_splices = (a.run_control_area.donot_design_splice & 1) != 0;
  auto& label = a.design_driver_area.button_labels[splice_cell];
  label = no_splices ? std::string() : "継手設計"_sj;
  auto& rt = pf::rt();
  const int menu = a.screen_state_area.design_results_menu;
  if (rt.menu_item_count(menu) >= 2) rt.set_menu_state(menu, 2, no_splices ? pf::MenuState::greyed : pf::MenuState::enabled);
  auto& selection = a.report_page_settings_area;
  auto& saved = a.report_defaults_area;
  selection.option(splice_section_chapter) = false;
  selection.option(field_splice_chapter) = !no_splices;
  saved.option(splice_section_chapter) = !no_splices;
  saved.option(field_splice_chapter) = !no_splices;
}

}  // namespace

RecalcOutcome result_recalc_trigger(RecalcDisplay& display, const RecalcServices& services) {
  SectionAreas& a = areas();
  run_condition_dialog();
  if (!a.section_sizing_state_area.conditions_accepted) return {pf::exit_cancelled, "conditions dialog cancelled"};
  auto& rt = pf::rt();
  const int window = a.run_state_area.text_window_unit;
  if (rt.window_open(window)) {
    rt.clear_window(window);
    rt.set_text_position(window, 15, 15);
    rt.units().write_line(window, list_write(std::string("再計算中"_sj)));
  }
  a.section_sizing_state_area.askOpenCheckListing = true;
  if (a.run_control_area.reset_results > 0) {
    std::int32_t errors = 0, warnings = 0;
    zoz_read_limit_value(errors, warnings);
  }
  const RecalcOutcome o = result_recalculate(0, display, services);
  if (!o.ok()) return o;
  align_splice_state();
  return o;
}

}  // namespace kavo::section
