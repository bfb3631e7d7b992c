#include "drv_test_support.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "kavo/cp932.hpp"
#include "kavo/section/input/runfiles.hpp"

namespace kavo::section::testing {

namespace fs = std::filesystem;

DriverTest::DriverTest() {
  folder_ = std::make_unique<TestFolder>("kavo_drv");
  dir_ = folder_->path();
  fs::create_directories(dir_ / fs::u8path("BRIDGE_計算結果"));
  guard_ = std::make_unique<AreasGuard>();
}

DriverTest::~DriverTest() {
  if (runtime_) runtime_->units().close_all();
  scope_.reset();
  runtime_.reset();
  guard_.reset();
  folder_.reset();
}

std::string DriverTest::sj(std::string_view utf8) { return utf8_to_cp932(utf8); }

fs::path DriverTest::result(const std::string& utf8_name) const {
  return dir_ / fs::u8path("BRIDGE_計算結果") / fs::u8path(utf8_name);
}

std::string DriverTest::read_file(const fs::path& p) const {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void DriverTest::open_run(const std::string& zoz_utf8, std::int32_t start_mode, const std::string& script) {
  scope_.reset();
  platform::HeadlessOptions o;
  o.program_name = "drv-test";
  o.script_text = script;
  runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
  scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
  {
    std::ofstream f(dir_ / "BRIDGE.ZOZ", std::ios::binary);
    f << sj(zoz_utf8);
  }
  auto& a = areas();
  auto& names = a.run_file_names_area;
  names.input_base_path = path_text(dir_ / "BRIDGE");
  names.input_name = "BRIDGE";
  names.check_listing_path = path_text(result("BRIDGE.CHK"));
  a.run_state_area.start_mode = start_mode;
  a.run_state_area.text_window_unit = 77;
  runtime_->open_text_window(77, "run");
  auto& units = runtime_->units();
  // The run reads the cleaned work copy of the data file on 1001, as the run-file set-up leaves it.
  units.open(1099, path_text(dir_ / "BRIDGE.ZOZ"), OpenMode::read);
  units.open(1001, path_text(result("BRIDGE.WORK")), OpenMode::write);
  zoz_make_work_copy(1099, 1001);
  units.close(1099);
  units.open(1001, path_text(result("BRIDGE.WORK")), OpenMode::read);
  units.open(1002, path_text(result("BRIDGE.SEC")), OpenMode::write);
  units.open(1003, path_text(result("BRIDGE.CHK")), OpenMode::write);
  {
    std::ofstream tem(result("BRIDGE.TEM"), std::ios::binary);
    tem << "SOLVER LINE 1\r\nSOLVER LINE 2\r\nSOLVER LINE 3\r\nOLD BLOCK\r\n";
  }
  units.open(1004, path_text(result("BRIDGE.TEM")), OpenMode::readwrite);
  units.open(1019, path_text(result("BRIDGE.ZFA")), OpenMode::readwrite, true);
  units.open(1021, path_text(result("BRIDGE.ZTE")), OpenMode::readwrite, true);
}

bool DriverTest::called(const std::string& name) const { return call_index(name) >= 0; }

int DriverTest::call_index(const std::string& name) const {
  for (std::size_t i = 0; i < calls_.size(); ++i)
    if (calls_[i] == name) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> DriverTest::window() const {
  std::vector<std::string> out;
  for (const auto& l : runtime_->window_lines(77)) out.push_back(cp932_to_utf8(l));
  return out;
}

#define KAVO_RECORD(field)                          \
  s.field = [this](auto&&...) {                     \
    calls_.push_back(#field);                       \
    return AnyResult{};                             \
  }

DrvServices DriverTest::recording_services(std::int32_t design_mode) {
  DrvServices s;
  s.zoz_read_control_blocks = [this, design_mode](Counter&, Counter& t, Counter& m, Counter& g, Counter& c,
                                                  Counter& v, Counter& further) {
    calls_.push_back("zoz_read_control_blocks");
    auto& a = areas();
    a.run_control_area.analysis_mode = design_mode;
    g = 2;
    c = 4;
    m = 1;
    t = 2;
    v = 8;
    further = 3;
  };
  KAVO_RECORD(mat_init_bolt_length_table);
  KAVO_RECORD(abd_read_grid_common);
  KAVO_RECORD(drv_read_analysis_results);
  KAVO_RECORD(read_analysis_scratch_file);
  KAVO_RECORD(dchk_run_collation_check);
  KAVO_RECORD(zoz_read_sec_slab_reinforcing_bar);
  KAVO_RECORD(zoz_read_class_blocks);
  KAVO_RECORD(zoz_read_section_forces);
  KAVO_RECORD(strg_run_design);
  KAVO_RECORD(bracket_run_from_driver);
  KAVO_RECORD(zoz_read_section_force_rows);
  KAVO_RECORD(zoz_read_splice_method_blocks);
  KAVO_RECORD(zoz_read_limit_value_short);
  KAVO_RECORD(allocate_reader_tables);
  KAVO_RECORD(zoz_read_sec_option_composite);
  KAVO_RECORD(zoz_read_sec_box_web_name);
  KAVO_RECORD(drv_read_alignment_file);
  KAVO_RECORD(zoz_read_z_height);
  KAVO_RECORD(zoz_read_sec_standard);
  KAVO_RECORD(zoz_check_z_coordinates);
  KAVO_RECORD(girder_spline_geometry_a);
  KAVO_RECORD(zoz_read_sec_radius);
  KAVO_RECORD(zoz_read_rib_counts);
  KAVO_RECORD(girder_spline_line_cut);
  KAVO_RECORD(zoz_read_sec_h_girder);
  KAVO_RECORD(zoz_read_section_blocks);
  KAVO_RECORD(zoz_read_box_girder_blocks);
  KAVO_RECORD(zoz_read_limit_value);
  KAVO_RECORD(zoz_read_web_t_mat);
  KAVO_RECORD(zoz_read_flange_b_t_mat);
  KAVO_RECORD(zoz_check_summary);
  KAVO_RECORD(zoz_read_fatigue_blocks);
  KAVO_RECORD(zoz_read_sec_fixed_distance);
  KAVO_RECORD(girder_build_splines);
  KAVO_RECORD(girder_spline_geometry_b);
  KAVO_RECORD(girder_point_offsets);
  KAVO_RECORD(box_auto_cross_fall);
  KAVO_RECORD(abd_read_grid_load);
  KAVO_RECORD(zoz_read_draw_blocks);
  KAVO_RECORD(sect_girder_node_tables);
  KAVO_RECORD(zoz_check_rib_positions);
  KAVO_RECORD(girder_rib_interpolation);
  KAVO_RECORD(zoz_read_splice_blocks);
  KAVO_RECORD(zoz_read_sec_slab_composite);
  KAVO_RECORD(zoz_read_sec_slab_reinforcing_rows);
  KAVO_RECORD(zoz_read_sec_slab_creep_etc_force);
  KAVO_RECORD(zoz_read_sec_slab_and_girder);
  KAVO_RECORD(zoz_read_sec_slab_min_reinforce);
  KAVO_RECORD(zoz_read_sec_slab_crack_size);
  KAVO_RECORD(mat_resolve_auto_grade_flags);
  KAVO_RECORD(mat_parse_grade_parts);
  KAVO_RECORD(result_recalculate);
  KAVO_RECORD(rtf_write_calc_report);
  KAVO_RECORD(result_page_loop);
  KAVO_RECORD(sec_first_flagged_section);
  KAVO_RECORD(zoz_save_design_input);
  return s;
}

#undef KAVO_RECORD

}  // namespace kavo::section::testing
