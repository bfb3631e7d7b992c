#include "test_support.hpp"


#include <fstream>
#include <sstream>

#include "kavo/cp932.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/neighbour_services.hpp"

namespace kavo::section::testing {

void ProbeRuntime::open_viewer(ViewerKind kind, std::string_view target, bool wait) {
  ViewerCall call;
  call.target = std::string(target);
  call.listing_open = units().is_open(1003);
  std::ifstream in(native_path(target), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  call.listing_on_disk = ss.str();
  viewer_calls.push_back(call);
  HeadlessRuntime::open_viewer(kind, target, wait);
}

InputTest::InputTest() {
  dir_ = unique_test_folder("kavo_input");
  guard_ = std::make_unique<AreasGuard>();
}

InputTest::~InputTest() {
  if (runtime_) runtime_->units().close_all();
  scope_.reset();
  runtime_.reset();
  guard_.reset();
  std::error_code ec;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

std::string InputTest::sj(std::string_view utf8) { return utf8_to_cp932(utf8); }
std::string InputTest::utf(std::string_view cp932) { return cp932_to_utf8(cp932); }

void InputTest::start_runtime(std::string_view script) {
  if (runtime_) runtime_->units().close_all();
  scope_.reset();
  runtime_.reset();
  platform::HeadlessOptions o;
  o.program_name = "input-test";
  o.script_text = std::string(script);
  o.viewer_check_listing = "NOTEPAD.EXE";
  runtime_ = std::make_unique<ProbeRuntime>(o);
  scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
}

void InputTest::load_fixture(std::string_view name, std::string_view script) {
  std::ifstream in(std::filesystem::path(KAVO_TEST_SOURCE_DIR) / "testing" / "fixtures" / std::string(name), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  load(utf(ss.str()), script);
}

void InputTest::load(std::string_view zoz_utf8, std::string_view script) {
  start_runtime(script);
  const std::filesystem::path zoz = dir_ / "BRIDGE.ZOZ";
  {
    std::ofstream out(zoz, std::ios::binary);
    out << sj(zoz_utf8);
  }
  std::filesystem::create_directories(dir_ / "BRIDGE_計算結果");
  SectionAreas& a = areas();
  data_path_ = path_text(zoz);
  const std::string base = path_text(dir_ / "BRIDGE");
  a.run_file_names_area.input_base_path = base;
  a.run_file_names_area.input_name = "BRIDGE";
  a.run_file_names_area.data_name = base;
  a.run_file_names_area.work_copy_path = path_text(dir_ / "BRIDGE_計算結果" / "BRIDGE_KAVO_ZOZ.inn");
  check_path_ = path_text(dir_ / "BRIDGE_計算結果" / "BRIDGE.CHK");
  a.run_file_names_area.check_listing_path = check_path_;
  UnitTable& units = runtime_->units();
  ASSERT_EQ(units.open(1001, data_path_, OpenMode::read), IoStatus::ok);
  ASSERT_EQ(units.open(1000, a.run_file_names_area.work_copy_path, OpenMode::write), IoStatus::ok);
  zoz_make_work_copy(1001, 1000);
  units.close(1001);
  ASSERT_EQ(units.open(1001, a.run_file_names_area.work_copy_path, OpenMode::read), IoStatus::ok);
  ASSERT_EQ(units.open(1003, check_path_, OpenMode::write), IoStatus::ok);
}

std::vector<std::string> InputTest::listing() {
  runtime_->units().flush(1003);
  std::ifstream in(native_path(check_path_), std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(utf(line));
  }
  return lines;
}

void InputTest::grid(int girders, int cross_lines, int lines) {
  GirderGridArea& g = areas().girder_grid_area;
  g.main_girder_count = girders;
  g.cross_line_count = cross_lines;
  g.line_count = lines;
  g.main_girder_names.resize(girders);
  g.cross_line_names.resize(cross_lines);
  g.line_names.resize(lines);
  for (int i = 1; i <= girders; ++i) g.main_girder_names(i) = "G" + std::to_string(i);
  for (int i = 1; i <= cross_lines; ++i) g.cross_line_names(i) = "C" + std::to_string(i);
  for (int i = 1; i <= lines; ++i) g.line_names(i) = "L" + std::to_string(i);
}

}  // namespace kavo::section::testing
