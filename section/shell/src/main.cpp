// The section program: the window runtime builds the menus, then runs the main routine. The
// design run's stages are registered with the shell here, where every library is linked.
#include "kavo/platform/runtime.hpp"
#include "kavo/section/datafile/save_design_input.hpp"
#include "kavo/section/design/drv_driver.hpp"
#include "kavo/section/design/recalc.hpp"
#include "kavo/section/design/results_reading.hpp"
#include "kavo/section/report/report_driver.hpp"
#include "kavo/section/shell/design_stages.hpp"
#include "kavo/section/shell/shell.hpp"

namespace {

kavo::section::stages::DesignStageTable design_stages() {
  namespace s = kavo::section;
  s::stages::DesignStageTable t;
  t.setup_file_names = [] {
    const s::RunOutcome o = s::zoz_setup_file_names();
    return s::stages::StageOutcome{!o.go_on, o.exit_status, o.reason};
  };
  t.save_design_input = [](bool& first_copy_only, bool& rewrite, std::int32_t& mode) {
    const s::DataFileOutcome o = s::zoz_save_design_input(first_copy_only, rewrite, mode);
    return s::stages::StageOutcome{o.end_program, o.code, o.reason};
  };
  t.design_sections = [] {
    const s::DesignOutcome o = s::drv_design_sections();
    return s::stages::StageOutcome{o.end_program, o.code, o.reason};
  };
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  kavo::section::stages::register_design_stages(design_stages());
  kavo::section::rtf_set_recalculation(
      [](std::int32_t mode) { return kavo::section::result_recalculate_for_report(mode); });
  kavo::platform::ProgramHooks hooks;
  hooks.name = "VORN5_W_GIRDER_SECTION_Win32";
  hooks.build_menus = [] { return kavo::section::shell_build_menus(); };
  hooks.main = [] { kavo::section::shell_main_program(); };
  return kavo::platform::run_program(hooks, argc, argv);
}
