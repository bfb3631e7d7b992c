#pragma once
// The section calculation pass of a design run and the recalculation of the result screens:
// the forces at the section boundaries, the decision points and the splices, then every section
// of every designed girder sized or checked, the post-design steps, and, for grouped girders, a
// second pass over the unified sections. Beside it the calculation-condition dialog (resource
// 112) that the result screens show before a recalculation.
//
// Forces are kN and kN·m as the force tables hold them (reversed sign); stations and distances m.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "kavo/fixed_text.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/design/sizing_loop.hpp"

namespace kavo::section {

// The display selection of the calling result screen (diagram style, the five load-kind names,
// load kind, force component), handed through unchanged to the sizing and the post-design steps.
struct RecalcDisplay {
  std::int32_t diagram_style = 0;
  std::array<FixedText<20>, 5> load_kind_names{};
  std::int32_t load_kind = 0;
  std::int32_t force_component = 0;
};

// How a recalculation ended: 0 done (non-converged sections are counted, not a failure), 1 the
// input stops the run (splice-force rows of the first calculation, a sizing that cannot end),
// 2 cancelled, 5 a stage that is not built yet, 70 an internal fault. reason: one line for
// standard error.
struct RecalcOutcome {
  int status = 0;
  std::string reason;
  bool ok() const { return status == 0; }
};

// What the recalculation calls in other stages; tests replace them.
struct RecalcServices {
  // Sizes (AUTOMATIC_SECTION on) or checks one section: sec_auto_size_sections with the run
  // code and both flange flags true.
  std::function<SectionSizingOutcome(std::int32_t run_code, std::int32_t girder, std::int32_t section)> size_section;
  // The steps after the main-girder design, called with stage 0 and mode 1.
  std::function<RecalcOutcome(std::int32_t stage, std::int32_t mode, RecalcDisplay& display)> post_design_driver;
};

// The built services: the sizing loop, and for the post-design steps the design run's
// unbuilt-stage stop (which ends a design run with status 5).
RecalcServices recalc_built_services();

// The recalculation. mode 1: the design run's first calculation (errors in the splice-force
// blocks stop it); mode 0: every later call (unknown splice-force rows are skipped).
RecalcOutcome result_recalculate(std::int32_t mode, RecalcDisplay& display, const RecalcServices& services);
RecalcOutcome result_recalculate(std::int32_t mode, RecalcDisplay& display);

// The recalculation as the report driver asks for it before writing ("再計算後出力"): mode 0,
// the display of the result state, the status of the outcome (a stage stop included).
int result_recalculate_for_report(std::int32_t mode);

// ---- the steps, each on the shared model (callers and tests) -------------------------------------
// Steps 2 and 3: splice and section-start positions normalised within their panel (the
// stiffener number advanced while the distance exceeds the spacing after it).
void recalc_normalise_positions();
// Step 4: BoundaryForceTable at every section start and at the girder end.
void recalc_boundary_forces();
// Step 5: CheckPointNodeTable, CheckPointDistanceTable and CheckPointForceTable.
void recalc_decision_points();
// Steps 6 and 7: the splice-force blocks read again, then the derived kinds at every splice.
// With mode 1 and errors in the blocks: status 1 after the message and the listing lines.
RecalcOutcome recalc_splice_forces(std::int32_t mode);
// Gives grouped girders of equal section counts common plates section by section.
void recalc_unify_grouped_girders();

// The forces of panel p of girder g at distance d past its first point, load case c: MY and MZ
// from the panel's cubics, the other four linear between the panel's end values.
std::array<double, 6> recalc_forces_in_panel(std::int32_t g, std::int32_t p, std::int32_t c, double d);

// The stress of a flange (1 upper, 2 lower) at the governing place and set the sizing recorded
// (place -1 start, -2 end, -3 check point, above 0 a girder point), with its allowable.
struct RecalcFlangeCheck {
  bool found = false;
  std::int32_t place = 0, set = 0;
  double sigma_nmm2 = 0.0, allowable_nmm2 = 0.0;
};
RecalcFlangeCheck recalc_governing_flange_stress(std::int32_t girder, std::int32_t section, std::int32_t flange);
// One line per section of every designed girder on the unit: plates (mm, grade) and both
// flanges' governing stress with its allowable. Written before the stop at the post-design
// steps, which are not built yet.
void recalc_list_sections(int unit);

// ---- the calculation-condition dialog ----------------------------------------------------------
platform::DialogTemplate condition_dialog_template();
// Fills every control from the settings.
void condition_dialog_fill(platform::Dialog& dialog);
// Call-back of the buttons: 1164 "実行" takes every control back into the settings and ends the
// dialog accepted; 1165 "キャンセル" ends it refused; other ids do nothing.
void condition_dialog_button(platform::Dialog& dialog, int control);
// Shows the dialog; conditions_accepted holds the outcome afterwards.
void run_condition_dialog();

// The result screens' "設計条件" command: the dialog, and on "実行" the recalculation with mode 0
// and the splice-related menu item, button label and report chapters brought in line.
// Cancelled: status 2 and nothing changed.
RecalcOutcome result_recalc_trigger(RecalcDisplay& display, const RecalcServices& services);

}  // namespace kavo::section
