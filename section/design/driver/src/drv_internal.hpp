#pragma once
// Shared pieces of the design driver's sources: the stop of a run, the run's units and the
// counts of the grid as the driver's stages read them.
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"

namespace kavo::section::drv {

namespace pf = kavo::platform;

// The run ends here: thrown inside the driver, turned into its outcome by drv_design_sections.
struct DrvStop {
  int code = 0;
  std::string reason;
};
// Writes the cp932 text (when given) to the run's text window and the check listing, then
// stops the run.
[[noreturn]] void stop_run(int code, std::string reason, std::string_view text = {});
// Exit status of a run that reached a stage which is not built yet (the shell's seam uses it).
inline constexpr int stages_not_built_code = 5;

// Units of the run's files (file n of the run on unit 1000 + n).
inline constexpr int output_listing_unit = 1002;
inline constexpr int check_listing_unit = 1003;
inline constexpr int tem_unit = 1004;
inline constexpr int fatigue_result_unit = 1019;
inline constexpr int analysis_scratch_unit = 1021;
inline int input_unit() { return areas().work_file_unit_area.input_unit; }
inline int window_unit() { return areas().run_state_area.text_window_unit; }

// A line on the run's text window (list-directed: one blank ahead).
void window_line(std::string_view text);
// A formatted line on the text window.
void window_text(std::string_view text);

inline std::int32_t count_g() { return areas().girder_grid_area.main_girder_count; }
inline std::int32_t count_c() { return areas().girder_grid_area.cross_line_count; }
inline std::int32_t count_m() { return areas().girder_grid_area.line_count; }
inline std::int32_t design_mode() { return areas().run_control_area.analysis_mode; }
// Box-girder web names were given ([SEC_BOX_WEB_NAME] 305).
inline bool box_names() { return areas().girder_grid_area.box_girder; }
inline bool section_only(std::int32_t mode) { return mode >= -13 && mode <= -11; }
inline bool stringer_bracket(std::int32_t mode) { return mode >= -22 && mode <= -20; }
// Progress in percent is shown in the grillage, external-force and single-girder runs.
inline bool progress_flag() { return design_mode() >= -10; }
bool composite_run();

// The base path of the data file (drive, folder, name) and its name, trimmed.
std::string base_path();
std::string data_name();
std::string result_folder();  // base path + "_計算結果\"

}  // namespace kavo::section::drv

#include "kavo/materials/bolts.hpp"
#include "kavo/section/design/drv_services.hpp"

namespace kavo::section::drv {

// What the stages of one run share besides the areas.
struct RunContext {
  const DrvServices& sv;
  materials::StandardValuesArea standard{};
};

// Progress of the input stage in percent (only in runs with the progress flag) or a text
// alone.
void progress(int percent);
void progress_text(std::string_view text);

// girder_design_status (work array 144) of girder g; 0 when the table is not there.
std::int32_t design_status(int g);
// The working switches of [SEC_CONTROL] as logicals (-1 true, 0 false).
inline bool truth(std::int32_t v) { return (v & 1) != 0; }

// Stages of the input part of a pass (drv_input.cpp).
void first_group(RunContext& ctx);           // arrays 4-130, slab bars, fatigue counts
void rerun_entry(RunContext& ctx);           // start values of the result arrays
void section_forces(RunContext& ctx);        // analysis read-back or force blocks
void section_force_input(RunContext& ctx);   // forces or point options, segments, girders to design
void input_stage_a(RunContext& ctx);
void second_group(RunContext& ctx);          // arrays 186-464 with the design counts and start values
void input_stage_b(RunContext& ctx);
void drv_check_material_consistency(RunContext& ctx);

}  // namespace kavo::section::drv
