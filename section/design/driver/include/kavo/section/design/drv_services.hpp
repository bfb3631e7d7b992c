#pragma once
// What the design run calls in the other subsystems of the section program, in one table.
// built_services() fills each entry with the subsystem's routine when it is built, and
// otherwise with a stand-in that ends the run at that point, saying in plain words in the
// run's text window and the check listing which stage is not built (exit status 5). As
// subsystems land, they replace their stand-ins in drv_services.cpp.
#include <cstdint>
#include <functional>
#include <string>

#include "kavo/fixed_text.hpp"
#include "kavo/materials/bolts.hpp"
#include "kavo/section/datafile/save_design_input.hpp"

namespace kavo::section {

using Counter = std::int32_t;
using CounterPair = std::function<void(Counter& errors, Counter& warnings)>;

// The pages of the result display with a command loop of their own.
enum class ResultPage { first_page, girder_section, girder_splice, bracket_section, stringer_section, force_diagram };

struct DrvServices {
  // ---- run start and analysis results ----
  // (lateral-bracing switch, T, M, G, C, V, a further count), all by reference.
  std::function<void(Counter&, Counter&, Counter&, Counter&, Counter&, Counter&, Counter&)> zoz_read_control_blocks;
  std::function<void(materials::StandardValuesArea&)> mat_init_bolt_length_table;
  std::function<void()> abd_read_grid_common;
  std::function<void()> drv_read_analysis_results;
  std::function<void()> read_analysis_scratch_file;  // the .ZTE read-back of the grillage run
  std::function<void()> dchk_run_collation_check;
  // ---- first group and section forces ----
  std::function<void()> zoz_read_sec_slab_reinforcing_bar;
  std::function<void()> zoz_read_class_blocks;
  std::function<void()> zoz_read_section_forces;
  std::function<void()> strg_run_design;
  std::function<void()> bracket_run_from_driver;
  std::function<void(Counter&, Counter&, int kind)> zoz_read_section_force_rows;
  std::function<void()> zoz_read_splice_method_blocks;
  std::function<void()> zoz_read_limit_value_short;
  std::function<void()> allocate_reader_tables;  // the point tables of the section-block readers
  // ---- input stage A ----
  CounterPair zoz_read_sec_option_composite;
  std::function<void(Counter& errors)> zoz_read_sec_box_web_name;
  std::function<void()> drv_read_alignment_file;
  CounterPair zoz_read_z_height;
  std::function<void(Counter&, Counter&, materials::StandardValuesArea&)> zoz_read_sec_standard;
  CounterPair zoz_check_z_coordinates;
  std::function<void()> girder_spline_geometry_a;
  CounterPair zoz_read_sec_radius;
  std::function<void()> zoz_read_rib_counts;
  std::function<double(int side, int girder, int cross_line)> girder_spline_line_cut;
  std::function<void()> zoz_read_sec_h_girder;
  std::function<void()> zoz_read_section_blocks;
  CounterPair zoz_read_box_girder_blocks;
  // ---- input stage B ----
  CounterPair zoz_read_limit_value;
  CounterPair zoz_read_web_t_mat;
  CounterPair zoz_read_flange_b_t_mat;
  CounterPair zoz_check_summary;
  CounterPair zoz_read_fatigue_blocks;
  CounterPair zoz_read_sec_fixed_distance;
  std::function<void(int code)> girder_build_splines;
  std::function<void()> girder_spline_geometry_b;
  std::function<void()> girder_point_offsets;
  std::function<void()> box_auto_cross_fall;
  std::function<void()> abd_read_grid_load;
  CounterPair zoz_read_draw_blocks;
  CounterPair sect_girder_node_tables;
  std::function<void()> zoz_check_rib_positions;
  std::function<void()> girder_rib_interpolation;
  CounterPair zoz_read_splice_blocks;
  CounterPair zoz_read_sec_slab_composite;
  CounterPair zoz_read_sec_slab_reinforcing_rows;
  CounterPair zoz_read_sec_slab_creep_etc_force;
  CounterPair zoz_read_sec_slab_and_girder;
  CounterPair zoz_read_sec_slab_min_reinforce;
  CounterPair zoz_read_sec_slab_crack_size;
  // (material, weathering setting, "-H" setting)
  std::function<void(FixedText<20>&, FixedText<20>&, FixedText<20>&)> mat_resolve_auto_grade_flags;
  std::function<void(FixedText<20>&, FixedText<20>&, FixedText<20>&)> mat_parse_grade_parts;
  // ---- section calculation, report, result display, data file ----
  std::function<void()> result_recalculate;
  std::function<void()> rtf_write_calc_report;
  std::function<void(ResultPage)> result_page_loop;
  std::function<int(int stringer, int& position, int& flag)> sec_first_flagged_section;
  std::function<DataFileOutcome(bool&, bool&, std::int32_t&)> zoz_save_design_input;
};

DrvServices built_services();

// The stand-in of a service that is not built: ends the run with exit status 5 after saying
// "<what> (<routine>)" is not built yet.
[[noreturn]] void drv_stage_not_built(const char* routine, const char* what_utf8);

}  // namespace kavo::section
