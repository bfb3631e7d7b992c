#pragma once
// The calculation-report command: output selection, preparation and confirmation screen, the
// chapters in their fixed order with contents page, bookmarks and chapter files, closing lines.
#include <cstdint>
#include <functional>
#include <string>

#include "kavo/fixed_text.hpp"

namespace kavo::section {

// Services of other subsystems the driver calls; an empty one is not built yet, and a report
// that needs it stops with the unbuilt-stage status.
struct ReportServices {
  std::function<void()> output_dialog;                   // sets ReportPageSettingsArea.dialog_executed
  std::function<int(std::int32_t mode)> recalculate;     // recalculation before output; exit status
  std::function<int()> launch_cross_program;             // cross-beam program in RESULT_TEMP mode; its exit code
  // Confirmation-screen values of the stiffness update; below 1.0E-6 / 0.001: not available.
  double stiffness_ratio_girders = 0, stiffness_ratio_cross_beams = 0;
  double steel_weight_approx = 0, steel_weight_entered = 0;
  int stringers = 0, brackets = 0;
};

// The services built today: the output dialog, the cross-beam program's start through the
// shell's launcher, and the recalculation the program registered (none until it does).
ReportServices default_report_services();

// The recalculation before output ("再計算後出力"), registered by the program at start-up: the
// report does not link the design stages. Returns the recalculation's exit status.
void rtf_set_recalculation(std::function<int(std::int32_t mode)> recalculate);

// The command as the result loops and the design driver call it; the status as below.
int rtf_write_calc_report(std::int32_t& context1, const FixedText<20>& case_label, std::int32_t& context2,
                           std::int32_t& context3);
// The same with the services given; returns 0 when the report was written, 2 when the user
// cancelled (the dialog or a file that could not be opened), 5 when "再計算後出力" was asked for
// and the recalculation is not built (nothing written), the recalculation's status when it
// failed, and 4 when the report was written but the cross-beam program could not bring its
// chapters up to date (the window says so).
int rtf_write_calc_report(const FixedText<20>& case_label, const ReportServices& services);

// Label of girder box i of the output dialog: the girder name, blank beyond the girder count.
std::string rtf_girder_label(int g);
// The output dialog (resource 109) on ReportPageSettingsArea.
void rtf_run_output_dialog();

}  // namespace kavo::section
