#pragma once
// A small girder model for the recalculation tests: fresh areas, a headless runtime with its own
// folder, and girders of three points (stations 0, 10, 20 m) with forces and moment cubics
// whose values are easy to evaluate by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/recalc.hpp"

namespace kavo::section::testing {

class RecalcTest : public ::testing::Test {
 protected:
  AreasGuard guard_;
  TestFolder folder_{"kavo_recalc"};
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;

  RecalcTest() { start(""); }
  ~RecalcTest() override {
    if (runtime_) runtime_->units().close_all();
    scope_.reset();
  }

  void start(const std::string& script) {
    scope_.reset();
    platform::HeadlessOptions o;
    o.program_name = "recalc-test";
    o.script_text = script;
    runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
  }
  std::filesystem::path dir() const { return folder_.path(); }
  std::vector<std::string> transcript() const { return runtime_->transcript(); }
  int transcript_count(const std::string& utf8) const {
    int n = 0;
    for (const auto& l : transcript()) n += l.find(utf8) != std::string::npos;
    return n;
  }
  static std::string read(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // The check listing on its run unit, as the run-file set-up leaves it.
  std::filesystem::path open_check_listing() {
    const auto path = dir() / "BRIDGE.CHK";
    auto& a = areas();
    a.work_file_unit_area.check_listing_unit = 1003;
    a.run_file_names_area.check_listing_path = path.string();
    runtime_->units().open(1003, path.string(), OpenMode::write);
    return path;
  }
  // The data-file work copy on its unit (text given in UTF-8).
  void open_data(const std::string& utf8) {
    const auto path = dir() / "BRIDGE.WORK";
    std::ofstream(path, std::ios::binary) << utf8_to_cp932(utf8);
    areas().work_file_unit_area.input_unit = 1001;
    runtime_->units().open(1001, path.string(), OpenMode::read);
  }

  // Girders of three points; panel 2 has three stiffeners at 2.5 m. Two sections: the second
  // starts 3.0 m past the start of panel 2 (stored as stiffener 0 and 3.0, station 13.0).
  // Panel 1: N 10 -> 30, SY 1 -> 3, SZ 100 -> -100, MJ 5 -> 15; MY = 100 d - 5 d^2,
  // MZ = 1 + 2 d. Panel 2: N 30 -> 50, MY = 400 + d^3, MZ = 7. Case c adds 1000 (c - 1) to N.
  void build_model(int girders = 1) {
    auto& a = areas();
    auto& m = a.main_girder_model_area;
    const int G = girders;
    a.girder_grid_area.main_girder_count = G;
    a.girder_grid_area.cross_line_count = 3;
    a.girder_grid_area.main_girder_names.resize(G);
    m.first_cross_line.resize(G);
    m.panel_count.resize(G);
    m.girder_section_code.resize(G);
    m.curved_girder_flag.resize(G);
    m.girder_station.resize(G, 3);
    m.section_force.resize(G, 3, 4, 12);
    m.vstiff_count.resize(G, 3, 2);
    m.vstiff_spacing.resize(G, 3, 8, 2);
    m.section_count.resize(G);
    m.section_names.resize(G, 4);
    m.section_cross_line.resize(G, 4, 2);
    m.section_vstiff_no.resize(G, 4, 2);
    m.section_offset.resize(G, 4, 2);
    m.section_station.resize(G, 4, 2, 2);
    m.splice_count.resize(G);
    m.splice_names.resize(G, 3);
    m.splice_cross_line.resize(G, 3, 2);
    m.splice_vstiff_no.resize(G, 3, 2);
    m.splice_offset.resize(G, 3, 2);
    m.splice_station.resize(G, 3, 2);
    m.splice_force.resize(G, 3, 4, 6);
    for (auto* t : {&m.upper_flange_width, &m.lower_flange_width, &m.upper_flange_thickness, &m.lower_flange_thickness})
      t->resize(G, 4, 4);
    m.web_plate_thickness.resize(G, 4, 2, 4);
    m.section_web_height.resize(G, 4, 2, 4);
    m.upper_flange_material.resize(G, 4);
    m.lower_flange_material.resize(G, 4);
    m.web_material.resize(G, 4);
    m.plate_decision_text.resize(G, 4, 4);
    m.girder_group.resize(G, G);
    auto& sp = a.girder_line_spline_area;
    sp.girder_moment_coeffs.resize(G, 2, 4, 2, 4);
    sp.girder_moment_peaks.resize(G, 2, 4, 2);
    sp.girder_moment_peaks.fill(-1.0);
    auto& r = a.section_result_area;
    r.BoundaryForceTable.resize(G, 5, 4, 6);
    r.CheckPointForceTable.resize(G, 5, 8, 6);
    r.CheckPointNodeTable.resize(G, 4, 2);
    r.CheckPointDistanceTable.resize(G, 4, 2);
    for (int g = 1; g <= G; ++g) {
      a.girder_grid_area.main_girder_names(g) = "G" + std::to_string(g);
      m.first_cross_line(g) = 1;
      m.panel_count(g) = 2;
      for (int k = 1; k <= 3; ++k) m.girder_station(g, k) = 10.0 * (k - 1);
      for (int c = 1; c <= 4; ++c) {
        const double n0 = 1000.0 * (c - 1);
        const double p1[12] = {10, 1, 100, 5, 0, 1, 30, 3, -100, 15, 500, 21};
        const double p2[12] = {30, 0, 0, 0, 400, 7, 50, 0, 0, 0, 1400, 7};
        for (int q = 1; q <= 12; ++q) {
          m.section_force(g, 1, c, q) = p1[q - 1] + ((q == 1 || q == 7) ? n0 : 0.0);
          m.section_force(g, 2, c, q) = p2[q - 1] + ((q == 1 || q == 7) ? n0 : 0.0);
        }
        const double my1[4] = {0, 100, -5, 0}, mz1[4] = {1, 2, 0, 0}, my2[4] = {400, 0, 0, 1}, mz2[4] = {7, 0, 0, 0};
        for (int i = 1; i <= 4; ++i) {
          sp.girder_moment_coeffs(g, 1, c, 1, i) = my1[i - 1];
          sp.girder_moment_coeffs(g, 1, c, 2, i) = mz1[i - 1];
          sp.girder_moment_coeffs(g, 2, c, 1, i) = my2[i - 1];
          sp.girder_moment_coeffs(g, 2, c, 2, i) = mz2[i - 1];
        }
      }
      m.vstiff_count(g, 2, 1) = 3;
      for (int k = 1; k <= 4; ++k) m.vstiff_spacing(g, 2, k, 1) = 2.5;
      m.section_count(g) = 2;
      m.section_names(g, 1) = "SEC1";
      m.section_names(g, 2) = "SEC2";
      m.section_cross_line(g, 1, 1) = 1, m.section_cross_line(g, 1, 2) = 2;
      m.section_cross_line(g, 2, 1) = 2, m.section_cross_line(g, 2, 2) = 3;
      m.section_offset(g, 2, 1) = 3.0;
      m.section_station(g, 1, 1, 1) = 0.0, m.section_station(g, 1, 1, 2) = 13.0;
      m.section_station(g, 2, 1, 1) = 13.0, m.section_station(g, 2, 1, 2) = 20.0;
      for (int s = 1; s <= 2; ++s) {
        m.upper_flange_material(g, s) = "SM400";
        m.lower_flange_material(g, s) = "SM400";
        m.web_material(g, s) = "SM400";
        for (int e = 1; e <= 2; ++e) {
          m.upper_flange_width(g, s, e) = m.lower_flange_width(g, s, e) = 0.4;
          m.upper_flange_thickness(g, s, e) = m.lower_flange_thickness(g, s, e) = 0.02;
          m.web_plate_thickness(g, s, 1, e) = 0.01;
          m.section_web_height(g, s, 1, e) = 2.0;
        }
      }
    }
  }
};

}  // namespace kavo::section::testing
