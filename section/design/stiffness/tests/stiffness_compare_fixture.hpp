#pragma once
// A small grillage for the stiffness comparison: three girders on six cross lines (G1 over all
// five intervals with an interior support at C4, G2 from C2 to C5, G3 over one interval), cross
// members of every kind, assumed and designed constants with easy ratios, and dialog 101 run
// on a strict headless runtime as the stiffness-update run fills it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_compare.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section::testing {

inline std::string sj(std::string_view utf8) { return utf8_to_cp932(utf8); }

class StiffnessCompareTest : public ::testing::Test {
 protected:
  static constexpr int ng = 3, nc = 6, spans = 2;
  AreasGuard guard_;
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;
  // Per event of a run: whether the handler rewrote the listing.
  std::vector<bool> rebuilt;

  StiffnessCompareTest() { build_model(); }
  ~StiffnessCompareTest() override { scope_.reset(); }

  void start(const std::string& script) {
    scope_.reset();
    platform::HeadlessOptions o;
    o.program_name = "stiffness-test";
    o.script_text = script;
    o.strict = true;
    runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
  }

  static void set3(int number, long i, long j, long k, double v) { areas().work_array_area(number).real(i, j, k) = v; }

  void build_model() {
    auto& a = areas();
    auto& grid = a.girder_grid_area;
    grid.main_girder_count = ng;
    grid.cross_line_count = nc;
    grid.main_girder_names.resize(ng);
    grid.cross_line_names.resize(nc);
    for (int g = 1; g <= ng; ++g) grid.main_girder_names(g) = "G" + std::to_string(g);
    for (int c = 1; c <= nc; ++c) grid.cross_line_names(c) = "C" + std::to_string(c);
    auto& m = a.main_girder_model_area;
    m.span_count = spans;
    m.first_cross_line.resize(ng);
    m.panel_count.resize(ng);
    m.girder_point_station.resize(ng, nc);
    m.girder_point_kind.resize(ng, nc);
    m.girder_span_count.resize(ng);
    const int first[ng] = {1, 2, 1}, count[ng] = {5, 3, 1};
    for (int g = 1; g <= ng; ++g) {
      m.first_cross_line(g) = first[g - 1];
      m.panel_count(g) = count[g - 1];
      for (int c = 1; c <= nc; ++c) {
        m.girder_point_station(g, c) = 10.0 * (c - first[g - 1]);
        m.girder_point_kind(g, c) = -1;
      }
    }
    // Supports: G1 at C1, C4 and C6 (two spans); G2 at C2 and C5.
    for (int c : {1, 4, 6}) m.girder_point_kind(1, c) = 2;
    for (int c : {2, 5}) m.girder_point_kind(2, c) = 2;
    m.girder_span_count(1) = 2;
    m.girder_span_count(2) = 1;
    m.span_length.resize(ng, spans);
    m.span_approx_steel_weight.resize(ng, spans);
    m.span_assumed_steel_weight.resize(ng, spans);
    m.span_length(1, 1) = 30, m.span_length(1, 2) = 20, m.span_length(2, 1) = 30;
    m.span_approx_steel_weight(1, 1) = 6.0, m.span_approx_steel_weight(1, 2) = 7.5;
    m.span_assumed_steel_weight(1, 1) = 5.0;  // span 2 assumed 0: no weight ratio
    m.bridge_mean_approx_steel_weight = 6.68;
    m.bridge_mean_assumed_steel_weight = 5.0;

    // Girder constants: assumed 0.05 everywhere (A, Iy, Iz, J alike), designed per interval.
    for (int n = 43; n <= 46; ++n) allocate_work_array(n, WorkElement::real, {ng, nc - 1, 2}, 0.05);
    for (int n = 243; n <= 246; ++n) allocate_work_array(n, WorkElement::real, {ng, nc - 1, 7}, 0.05);
    const double g1[5] = {0.06, 0.04, 0.05, 0.055, 0.07};
    for (int p = 1; p <= 5; ++p) set3(244, 1, p, 1, g1[p - 1]);
    set3(244, 1, 1, 2, 0.1);  // after composite action: ratio 2
    set3(44, 2, 3, 1, 0.0);   // G2 C3-C4 without an assumed value
    set3(244, 2, 3, 1, 0.2);

    // Cross members (bay, cross line): codes 1-3 cross beams, 4-6 sway bracing, 0 none.
    auto& cm = a.cross_member_model_area;
    cm.cross_member_kind.resize(ng - 1, nc);
    const int kinds[nc][2] = {{3, 6}, {4, 0}, {1, 1}, {2, 2}, {0, 0}, {3, 3}};
    for (int c = 1; c <= nc; ++c)
      for (int j = 1; j <= 2; ++j) cm.cross_member_kind(j, c) = kinds[c - 1][j - 1];
    // Girder points on every cross line: G1 (0, 0), G2 (3, 4), G3 (3, 7): bays 5 m and 3 m.
    cm.cbd_girder_point_coord.resize(ng, nc, 3);
    const double xy[ng][2] = {{0, 0}, {3, 4}, {3, 7}};
    for (int g = 1; g <= ng; ++g)
      for (int c = 1; c <= nc; ++c) {
        cm.cbd_girder_point_coord(g, c, 1) = xy[g - 1][0] + 10.0 * (c - 1);
        cm.cbd_girder_point_coord(g, c, 2) = xy[g - 1][1];
      }
    allocate_work_array(49, WorkElement::real, {ng - 1, nc, 2}, 0.01);
    m.cross_beam_actual_Iy.resize(ng - 1, nc, 2);
    for (auto& v : m.cross_beam_actual_Iy) v = 0.01;
    set3(49, 2, 1, 1, 0.02);
    m.cross_beam_actual_Iy(1, 1, 1) = 0.012;  // 1.2
    m.cross_beam_actual_Iy(2, 1, 1) = 0.03;   // 1.5 on the sway bracing of C1
    m.cross_beam_actual_Iy(1, 3, 1) = 0.005;  // 0.5
    m.cross_beam_actual_Iy(2, 3, 1) = 0.0;    // not designed

    auto& sc = a.stiffness_compare_area;
    sc.cross_beam_list.resize(nc);
    const int beams[4] = {1, 3, 4, 6};
    for (int i = 1; i <= 4; ++i) sc.cross_beam_list(i) = beams[i - 1];
    sc.cross_beam_count = 4;
    sc.current_cross_beam = sc.initial_cross_beam = 1;
    sc.current_girder = 1;
    sc.current_kind = 2;
    sc.stage = 1;
    sc.stage_count = 2;
  }

  static int list_length() { return std::max(ng, nc) + spans + 1; }

  // The controls as the stiffness-update run sets them before the dialog shows.
  static void fill_like_driver(platform::Dialog& d) {
    const auto& sc = areas().stiffness_compare_area;
    d.set_list(stiff_list, std::vector<std::string>(static_cast<std::size_t>(list_length()), ""));
    grid_stiffness_compare_list(&d, 1);
    d.set_range(stiff_kind_spin, 1, 5);
    d.set_position(stiff_kind_spin, sc.current_kind);
    d.set_text(stiff_kind_combo, stiffness_kind_name(sc.current_kind));
    if (sc.stage_count == 2) {
      d.set_list(stiff_stage_combo, {sj("合成前"), sj("合成後")});
      d.set_text(stiff_stage_combo, sj("合成前"));
    } else {
      d.set_list(stiff_stage_combo, {sj("非合成")});
      d.set_text(stiff_stage_combo, sj("非合成"));
    }
    std::vector<std::string> names;
    for (int g = 1; g <= areas().girder_grid_area.main_girder_count; ++g)
      names.push_back(areas().girder_grid_area.main_girder_names(g).trimmed_str());
    d.set_list(stiff_name_combo, names);
    d.set_range(stiff_item_spin, 1, static_cast<int>(names.size()));
    d.set_position(stiff_item_spin, sc.current_girder);
    d.set_text(stiff_name_combo, names.at(static_cast<std::size_t>(sc.current_girder - 1)));
    d.set_text(stiff_actual_share, stiffness_share_text(sc.actual_share));
    d.set_text(stiff_assumed_share, stiffness_share_text(100.0 - sc.actual_share));
  }

  // Runs dialog 101 with the script; returns the controls as it closed. Every event after the
  // set-up goes to the handler; `rebuilt` says for each whether it rewrote the listing.
  platform::DialogValues run(const std::string& script, int* result = nullptr) {
    start(script);
    rebuilt.clear();
    platform::DialogValues values;
    const int r = platform::rt().run_dialog(
        stiffness_compare_dialog_template(),
        [this](platform::Dialog& d, int control, platform::DialogEvent event) {
          if (event == platform::DialogEvent::init) fill_like_driver(d);
          const std::vector<std::string> before = list_items(d);
          d.set_list(stiff_list, {"sentinel"});
          grid_stiffness_dialog_on_control(d, control, event);
          const bool wrote = d.item(stiff_list, 1) != "sentinel";
          if (!wrote) d.set_list(stiff_list, before);
          if (event != platform::DialogEvent::init) rebuilt.push_back(wrote);
        },
        &values);
    if (result != nullptr) *result = r;
    return values;
  }

  static std::vector<std::string> list_items(const platform::Dialog& d) {
    std::vector<std::string> items;
    for (int i = 1; i <= d.item_count(stiff_list); ++i) items.push_back(d.item(stiff_list, i));
    return items;
  }

  // The listing of the current selection, filled into a dialog that is then closed with OK.
  std::vector<std::string> listing() { return run("dialog press 1016\n").controls.at(stiff_list).items; }
};

}  // namespace kavo::section::testing
