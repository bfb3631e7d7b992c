#pragma once
// One plate girder G1 of a non-composite bridge for the sizing tests: cross lines C1..C3 at
// stations 0, 10 and 20 m, one section SEC4 over both panels, three intermediate vertical
// stiffeners per panel (parts of 2.5 m), the plates of the sample's G1 SEC4 (upper 440 x 29,
// lower 460 x 38, web 2300 x 12, SM490Y; the girder height includes both flanges), and a
// constant hogging moment of 7969 kN·m with a shear of 1171 kN (case 1), 4000 kN·m and 600 kN
// (case 2). Check point 1 lies at C2.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design_test_folder.hpp"
#include "work_array_fixture.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/nodes_tables.hpp"
#include "kavo/units.hpp"

namespace kavo::section::testing {


class SizingFixture : public ::testing::Test {
 protected:
  ~SizingFixture() override {
    if (runtime_) runtime_->units().close_all();
    scope_.reset();
    runtime_.reset();
  }
  // A headless runtime answering from script, and the check listing open on unit 1003.
  void load(std::string_view, std::string_view script) {
    // A second load: the old scope goes before its runtime, or it would restore a dead one.
    if (runtime_) runtime_->units().close_all();
    scope_.reset();
    runtime_.reset();
    platform::HeadlessOptions o;
    o.program_name = "sizing-test";
    o.script_text = std::string(script);
    runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
    check_path_ = path_text(folder_.path() / "BRIDGE.CHK");
    areas().run_file_names_area.check_listing_path = check_path_;
    ASSERT_EQ(runtime_->units().open(1003, check_path_, OpenMode::write), IoStatus::ok);
  }
  // The check listing as UTF-8 text (after it was closed).
  std::string listing() const {
    std::ifstream f(folder_.path() / "BRIDGE.CHK", std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return cp932_to_utf8(ss.str());
  }
  std::vector<std::string> transcript() const { return runtime_->transcript(); }

  MainGirderModelArea& m() { return areas().main_girder_model_area; }
  SectionResultArea& r() { return areas().section_result_area; }
  RunControlArea& rc() { return areas().run_control_area; }

  // moment_knm / shear_kn: case 1 as the loop takes them (hogging negative); case 2 scaled.
  void build(double moment_knm = -7969, double shear_kn = 1171, std::string_view script = "") {
    load("", script);
    auto& a = areas();
    auto& grid = a.girder_grid_area;
    grid.main_girder_count = 1;
    grid.cross_line_count = 3;
    grid.main_girder_names.resize(1);
    grid.main_girder_names(1) = FixedText<20>("G1");
    grid.cross_line_names.resize(3);
    for (int k = 1; k <= 3; ++k) grid.cross_line_names(k) = FixedText<20>("C" + std::to_string(k));
    auto& M = m();
    M.first_cross_line.resize(1);
    M.first_cross_line(1) = 1;
    M.panel_count.resize(1);
    M.panel_count(1) = 2;
    M.limit_value_mark.resize(1);
    M.girder_section_code.resize(1);
    M.section_count.resize(1);
    M.section_count(1) = 1;
    M.splice_count.resize(1);
    M.section_names.resize(1, 3);
    M.section_names(1, 1) = FixedText<20>("SEC4");
    M.girder_point_station.resize(1, 3);
    M.girder_point_xyz.resize(1, 3, 3);
    M.girder_height.resize(1, 3);
    M.girder_other_heights.resize(1, 3, 6);
    for (int k = 1; k <= 3; ++k) {
      M.girder_point_station(1, k) = 10.0 * (k - 1);
      M.girder_height(1, k) = 2.3 + 0.029 + 0.038;
    }
    M.vstiff_count.resize(1, 3, 2);
    M.vstiff_spacing.resize(1, 3, 8, 2);
    M.vstiff_thickness.resize(1, 3, 8, 2);
    for (int p = 1; p <= 2; ++p) {
      M.vstiff_count(1, p, 1) = 3;
      for (int k = 1; k <= 4; ++k) M.vstiff_spacing(1, p, k, 1) = 2.5;
    }
    M.section_cross_line.resize(1, 3, 2);
    M.section_cross_line(1, 1, 1) = 1, M.section_cross_line(1, 1, 2) = 3;
    M.section_vstiff_no.resize(1, 3, 2);
    M.section_offset.resize(1, 3, 2);
    M.section_station.resize(1, 3, 2, 2);
    M.section_station(1, 1, 1, 2) = 20.0;
    M.web_plate_thickness.resize(1, 3, 2, 4);
    for (auto* t : {&M.upper_flange_width, &M.lower_flange_width, &M.upper_flange_thickness, &M.lower_flange_thickness})
      t->resize(1, 3, 4);
    M.upper_flange_material.resize(1, 3);
    M.lower_flange_material.resize(1, 3);
    M.web_material.resize(1, 3);
    M.plate_decision_text.resize(1, 3, 4);
    for (int end = 1; end <= 2; ++end) {
      M.upper_flange_width(1, 1, end) = 0.44, M.upper_flange_thickness(1, 1, end) = 0.029;
      M.lower_flange_width(1, 1, end) = 0.46, M.lower_flange_thickness(1, 1, end) = 0.038;
      M.web_plate_thickness(1, 1, 1, end) = 0.012;
    }
    M.upper_flange_material(1, 1) = M.lower_flange_material(1, 1) = M.web_material(1, 1) = FixedText<20>("SM490Y");
    for (auto* t : {&M.upper_flange_width_limit, &M.lower_flange_width_limit, &M.web_thickness_limit}) t->resize(1, 2);
    M.upper_flange_width_limit(1, 1) = M.lower_flange_width_limit(1, 1) = 1000;
    M.upper_flange_width_limit(1, 2) = M.lower_flange_width_limit(1, 2) = 300;
    M.web_thickness_limit(1, 1) = 28;
    M.web_thickness_limit(1, 2) = 9;
    M.flange_fixed_distance.resize(1, 3, 2, 4);
    for (int k = 1; k <= 3; ++k)
      for (int i = 1; i <= 4; ++i) M.flange_fixed_distance(1, k, 1, i) = M.flange_fixed_distance(1, k, 2, i) = 5.0;
    M.curved_girder_flag.resize(1);
    M.point_radius.resize(1, 3);
    M.hstiff_rows.resize(1, 3, 8, 2, 2);
    std::int32_t mode = 0, curve = 0, one = 1, two = 2, three = 3, u1 = 1001, u2 = 1002, u3 = 1003, w1 = 0, w2 = 0;
    bool upper = true, lower = true;
    sect_girder_node_tables(mode, curve, one, two, three, u1, u2, u3, w1, w2, upper, lower);

    auto& R = rc();
    R.automatic_section = -1;
    R.automatic_h_stiff = -1;
    R.max_h_stiff_number = 1;
    R.stress_margin = 0;
    R.compression_u_flg = FixedText<4>("全強"_sj);
    R.axial_force_is_not_considered = -1;
    R.section_force_is_at_same_time = 0;
    R.thick_1mm_size_no_market_size = 0;
    R.yes_draw_z_dir_curve = 0;
    R.yes_consider_bend_stress_ratio = 0;
    R.yes_consider_shear_ratio = 0;
    R.girder_type = 1;

    allocate_results();
    set_forces(moment_knm, shear_kn);
  }

  void allocate_results() {
    auto& t = r();
    const int G = 1, C = 3, Ns = 3, V = 8;
    t.BoundaryForceTable.resize(G, Ns + 1, 4, 6);
    t.CheckPointForceTable.resize(G, Ns + 1, 8, 6);
    t.CheckPointNodeTable.resize(G, Ns, 2);
    t.CheckPointDistanceTable.resize(G, Ns, 2);
    auto& sp = t.SectionPointResultSet;
    for (auto* x : {&sp.area, &sp.inertia, &sp.lateral_inertia, &sp.torsion, &sp.axis}) x->resize(G, Ns, 4, 2);
    sp.steel_edges.resize(G, Ns, 4, 4, 2);
    auto& gp = t.GirderPointResultSet;
    for (auto* x : {&gp.area, &gp.inertia, &gp.lateral_inertia, &gp.torsion, &gp.axis}) x->resize(G, C, 2);
    gp.steel_edges.resize(G, C, 2, 2, 2);
    auto& su = t.SubPanelResultSet;
    for (auto* x : {&su.area, &su.inertia, &su.lateral_inertia, &su.torsion, &su.axis}) x->resize(G, C, 2, V, 2);
    t.FlangeMinimumThicknessTable.resize(G, Ns, 2, 2);
    t.RequiredWebThicknessTable.resize(G, Ns, 2, 2);
    t.PositionSteelStressTable.resize(G, Ns, 3, 6, 4);
    t.PositionShearStressTable.resize(G, Ns, 3, 2, 4);
    t.PositionCaseCombinedTable.resize(G, Ns, 3, 4, 4);
    t.PositionCaseAllowableTable.resize(G, Ns, 3, 2, 4);
    t.PositionShearAllowableTable.resize(G, Ns, 3, 2, 2);
    t.PositionGoverningSetTable.resize(G, Ns, 3, 2);
    t.NodeSteelStressTable.resize(G, C, 6, 4);
    t.NodeShearStressTable.resize(G, C, 2, 4);
    t.NodeCaseCombinedTable.resize(G, C, 4, 4);
    t.NodeCaseAllowableTable.resize(G, C, 2, 4);
    t.NodeShearAllowableTable.resize(G, C, 2, 2);
    t.NodeGoverningSetTable.resize(G, C, 2);
    t.SubPanelSteelStressTable.resize(G, C, 2, V, 6, 4);
    t.SubPanelShearStressTable.resize(G, C, 2, V, 2, 4);
    t.SubPanelCaseCombinedTable.resize(G, C, 2, V, 4, 4);
    t.SubPanelCaseAllowableTable.resize(G, C, 2, V, 2, 4);
    t.SubPanelShearAllowableTable.resize(G, C, 2, V, 2, 2);
    t.SubPanelGoverningSetTable.resize(G, C, 2, V, 2);
    t.FlangeGoverningSetTable.resize(G, Ns, 2);
    t.FlangeGoverningPlaceTable.resize(G, Ns, 2);
    t.WebShearPlaceTable.resize(G, Ns, 2);
    t.WebShearSetTable.resize(G, Ns, 2);
    t.WebCombinedPlaceTable.resize(G, Ns, 2, 2);
    t.WebCombinedSetTable.resize(G, Ns, 2, 2);
    t.StiffenerCheckTextTable.resize(G, Ns, 2);
    t.SectionPanelCheckTable.resize(G, Ns, 3, 2);
    t.SubPanelCheckTable.resize(G, C, V, 2);
    t.PositionRadiusTable.resize(G, Ns, 4);
  }

  TestFolder folder_{"kavo_sizing"};
  AreasGuard guard_;
  std::string check_path_;
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;

  // The tables hold forces with the opposite sign to the loop's.
  void set_forces(double moment_knm, double shear_kn) {
    auto& M = m();
    auto& t = r();
    auto& splines = areas().girder_line_spline_area;
    M.section_force.resize(1, 3, 4, 12);
    splines.girder_moment_coeffs.resize(1, 3, 4, 2, 4);
    splines.girder_moment_peaks.resize(1, 3, 4, 2);
    splines.girder_moment_peaks.fill(-1.0);
    const double moments[2] = {moment_knm, moment_knm * 4000 / 7969}, shears[2] = {shear_kn, -shear_kn * 600 / 1171};
    for (int c = 1; c <= 2; ++c) {
      for (int p = 1; p <= 2; ++p) {
        M.section_force(1, p, c, 3) = M.section_force(1, p, c, 9) = -shears[c - 1];
        M.section_force(1, p, c, 5) = M.section_force(1, p, c, 11) = -moments[c - 1];
        splines.girder_moment_coeffs(1, p, c, 1, 1) = -moments[c - 1];
      }
      for (int b = 1; b <= 2; ++b) {
        t.BoundaryForceTable(1, b, c, 3) = -shears[c - 1];
        t.BoundaryForceTable(1, b, c, 5) = -moments[c - 1];
      }
      t.CheckPointForceTable(1, 1, c, 3) = -shears[c - 1];
      t.CheckPointForceTable(1, 1, c, 5) = -moments[c - 1];
      t.CheckPointForceTable(1, 1, c + 6, 3) = -shears[c - 1];
    }
    t.CheckPointNodeTable(1, 1, 1) = 2;
    t.CheckPointDistanceTable(1, 1, 1) = 10.0;
    splines.girder_moment_peaks(1, 2, 1, 1) = 0.0;
  }
};

}  // namespace kavo::section::testing
