#pragma once
// A small grillage for the stiffness-update tests: two girders G1, G2 on three cross lines
// C1..C3, an end cross beam on C1, sway bracing on C2 and a cross beam on C3; the assumed and
// designed constants in the driver's work arrays; the data file BRIDGE in a fresh folder; a
// headless runtime answering from a script; and the stand-in solver that records how it was
// started.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_update.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section::testing {

class StiffnessUpdateTest : public ::testing::Test {
 protected:
  static constexpr int nG = 2, nC = 3;

  StiffnessUpdateTest() : folder_("stiffness_update") {}

  void SetUp() override {
    dir_ = folder_.path();
    auto& a = areas();
    auto& grid = a.girder_grid_area;
    grid.main_girder_count = nG;
    grid.cross_line_count = nC;
    grid.main_girder_names.resize(nG);
    grid.cross_line_names.resize(nC);
    for (int g = 1; g <= nG; ++g) grid.main_girder_names(g) = "G" + std::to_string(g);
    for (int c = 1; c <= nC; ++c) grid.cross_line_names(c) = "C" + std::to_string(c);
    auto& m = a.main_girder_model_area;
    m.first_cross_line.resize(nG);
    m.panel_count.resize(nG);
    for (int g = 1; g <= nG; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = nC - 1;
    }
    auto& kind = a.cross_member_model_area.cross_member_kind;
    kind.resize(nG - 1, nC);
    kind(1, 1) = 3;
    kind(1, 2) = 4;
    kind(1, 3) = 1;

    // Girder constants q = 0 A, 1 Iy, 2 Iz, 3 J; assumed in 43-46, designed in 243-246.
    for (int q = 0; q < 4; ++q) {
      WorkArray& assumed = allocate_work_array(43 + q, WorkElement::real, {nG, nC - 1, 2});
      WorkArray& actual = allocate_work_array(243 + q, WorkElement::real, {nG, nC - 1, 7});
      for (int g = 1; g <= nG; ++g)
        for (int k = 1; k <= nC - 1; ++k)
          for (int s = 1; s <= 2; ++s) {
            assumed.real(g, k, s) = assumed_value(q, g, k, s);
            actual.real(g, k, s) = actual_value(q, g, k, s);
          }
    }
    // Cross-beam constants of the analysis model in 48-51 (A, Iy, Iz, J); the designed Iy apart.
    for (int q = 0; q < 4; ++q) {
      WorkArray& w = allocate_work_array(48 + q, WorkElement::real, {nG - 1, nC, 2});
      for (int c = 1; c <= nC; ++c)
        for (int s = 1; s <= 2; ++s) w.real(1, c, s) = cross_value(q, c, s);
    }
    cross_actual_iy_.resize(nG - 1, nC, 2);
    for (int s = 1; s <= 2; ++s) {
      cross_actual_iy_(1, 1, s) = 0.25 * s;
      cross_actual_iy_(1, 2, s) = 0.5;
      cross_actual_iy_(1, 3, s) = 1.0e-20;  // no designed value: the assumed one stays
    }

    auto& names = a.run_file_names_area;
    names.input_drive = "";
    names.input_folder = dir_.string() + "/";
    names.input_name = "BRIDGE";
    names.input_base_path = dir_.string() + "/BRIDGE";
    a.stiffness_compare_area.actual_share = 50.0;
    a.stiffness_compare_area.update_cross_beam_stiffness = -1;

    install_solver();
    start_runtime("");
  }
  void TearDown() override { ::unsetenv("KAVO_RECORD_FILE"); }

  static double assumed_value(int q, int g, int k, int s) {
    return 0.01 * (q + 1) + 0.001 * g + 0.0001 * k + 0.00001 * s;
  }
  static double actual_value(int q, int g, int k, int s) { return 3.0 * assumed_value(q, g, k, s) + 0.002; }
  static double cross_value(int q, int c, int s) { return 0.1 * (q + 1) + 0.01 * c + 0.001 * s; }

  // A new strict runtime: a message box or dialog the script does not answer fails the test.
  void start_runtime(const std::string& script) {
    scope_.reset();
    platform::HeadlessOptions o;
    o.program_name = "stiffness-update-test";
    o.script_text = script;
    o.strict = true;
    runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
  }

  // The stand-in solver as the analysis program named in the install file.
  void install_solver() {
    const auto programs = dir_ / "programs";
    const auto settings = dir_ / "settings";
    std::filesystem::create_directories(programs);
    std::filesystem::create_directories(settings);
    std::filesystem::copy_file(RECORD_ARGS_PROGRAM, programs / "SOLVER.EXE");
    write(settings / "KAVO_INSTALL_FILE.ini", "[KAVO_PATH]\r\nKAVO_ANALYSIS=" + programs.string() + "/\r\n");
    areas().install_path_area.install_path = settings.string();
    areas().companion_program_area.analysis_program_file = "SOLVER.EXE";
    ::setenv("KAVO_RECORD_FILE", (dir_ / "record.txt").c_str(), 1);
  }

  // The solver's starts: per start, its arguments (UTF-8) after the program.
  std::vector<std::vector<std::string>> solver_starts() const {
    std::vector<std::vector<std::string>> starts;
    std::ifstream in(dir_ / "record.txt", std::ios::binary);
    std::string line;
    std::vector<std::string> current;
    while (std::getline(in, line)) {
      if (line == "---") {
        starts.push_back(current);
        current.clear();
      } else if (line.rfind("arg", 0) == 0) {
        current.push_back(line.substr(line.find('=') + 1));
      }
    }
    return starts;
  }

  void rewrite(std::int32_t& request) {
    auto& a = areas();
    auto& w = a.work_array_area;
    grid_section_rewrite(request, a.girder_grid_area.main_girder_count, a.girder_grid_area.cross_line_count,
                         a.girder_grid_area.main_girder_names, a.girder_grid_area.cross_line_names,
                         a.main_girder_model_area.first_cross_line, a.main_girder_model_area.panel_count,
                         cross_actual_iy_, w(49), w(48), w(50), w(51), w(43), w(44), w(45), w(46), w(243), w(244),
                         w(245), w(246));
  }

  // Files by UTF-8 name: beside the data file, and in its result folder.
  std::filesystem::path file(const std::string& utf8) const { return dir_ / utf8; }
  std::filesystem::path result(const std::string& utf8) const { return dir_ / "BRIDGE_計算結果" / utf8; }

  static void write(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  // The transcript's message boxes (UTF-8 lines).
  std::vector<std::string> message_boxes() const {
    std::vector<std::string> out;
    for (const auto& line : runtime_->transcript())
      if (line.rfind("message-box", 0) == 0) out.push_back(line);
    return out;
  }

  AreasGuard guard_;
  TestFolder folder_;
  std::filesystem::path dir_;
  Array3<double> cross_actual_iy_;
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;
};

}  // namespace kavo::section::testing
