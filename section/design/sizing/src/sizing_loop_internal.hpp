#pragma once
// The pass state of the plate-girder sizing loop, shared by the loop and its web stage.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_loop.hpp"
#include "nodes_steps.hpp"

namespace kavo::section::sizing_detail {

// Table reads that give 0 outside the allocated extents, writes that stay inside them.
using node_steps::get0;
using node_steps::geti;
using node_steps::put;

struct Plates {
  double b_u = 0, t_u = 0, b_l = 0, t_l = 0, h_w = 0, t_w = 0;
};

// Allowable stresses of a place (N/mm2) and the fixed-point distances there (m).
struct Allowables {
  std::array<double, 2> tension{}, compression{}, web_tension{};
  double tau_a = 0;
  std::array<double, 4> distances{};
};

// One force set at a place: fibre stresses, shear, web-edge combined values and the flange
// reserves with the allowables they used.
struct SetResult {
  std::array<double, 4> sigma{};
  double tau = 0;
  std::array<double, 2> combined{};
  std::array<double, 2> reserve{1e100, 1e100};
  std::array<double, 2> allowable_used{};
};

// Forces of one set: moment and shear as the loop uses them (sign already reversed), the
// curved-girder reference moments ("前", "死").
struct SetForces {
  double moment = 0, shear = 0;
};

// A sub-panel: part k (1-based) of the panel after node p.
struct SubPanel {
  int p = 0, k = 0;
};

enum class Next { go_on, restart_inner, restart_outer, finish, stop };

struct SizingLoop {
  SectionAreas& a;
  MainGirderModelArea& m;
  SectionResultArea& r;
  RunControlArea& rc;
  int g = 0, s = 0, run_code = 0;
  bool design_u = true, design_l = true;
  int first_node = 0, last_node = 0, start_node = 0, end_node = 0, section_count = 0;

  std::int32_t step = 1;
  bool web_capped = false;
  std::array<std::int32_t, 2> max_thickness_mm{}, max_width_mm{};
  std::array<double, 2> rule_work{1e100, 1e100};
  std::array<std::int32_t, 2> flange_continue{-1, -1}, combined_continue{-1, -1};
  std::int32_t pass_cell = 1;
  double min_web_tension = 1e100;  // smallest web allowable tensile stress of the pass
  double min_web_edge = 0;         // smallest web-edge stress of the pass
  // Reserve factors of the positions: [position 1..3 - 1][set - 1][flange - 1].
  std::array<std::array<std::array<double, 2>, 2>, 3> reserve{};
  SectionSizingOutcome outcome;

  SizingLoop(SectionAreas& areas, int girder, int section);

  // ---- settings ----
  bool automatic_section() const { return rc.automatic_section != 0; }
  bool automatic_rows() const { return rc.automatic_h_stiff != 0; }
  bool same_time() const { return (rc.section_force_is_at_same_time & 1) != 0; }
  bool axial_ignored() const { return rc.axial_force_is_not_considered != 0; }
  bool one_mm() const { return rc.thick_1mm_size_no_market_size != 0; }
  double sigma_room() const { return rc.stress_margin; }
  bool curved() const { return geti(m.curved_girder_flag, g) != 0; }
  bool fixed(int plate) const;
  std::string_view upper_grade() const;
  std::string_view lower_grade() const;
  std::string_view web_grade() const;

  // ---- geometry ----
  int stiffeners(int p) const { return geti(m.vstiff_count, g, p, 1); }
  double node_station(int n) const { return get0(m.girder_point_station, g, n); }
  int node_range_first() const;
  // The sub-panels of the section; check_bounds: the bounds of the web panel check, which
  // leave the boundary sub-panel to the next section.
  std::vector<SubPanel> sub_panels(bool check_bounds) const;
  Plates slot_plates(int slot) const;
  Plates node_plates(int n) const;
  Plates sub_panel_end_plates(int p, int k) const;

  // ---- one place ----
  // Allowables at girder point q (closing point c); false when the run stops.
  bool allowables_at(int q, int closing, const Plates& pl, Allowables& out);
  // Stresses of set c at a place from the forces; place: position_kind/node for the
  // curved-girder addition (node 0: a position of the section).
  SetResult evaluate_set(const materials::ISectionProperties& props, const Plates& pl, const Allowables& al,
                         int set, const SetForces& f, const std::array<double, 2>& axial_pair,
                         const std::array<double, 2>& curve_refs, int position_kind, int node, bool tiny_moment_rule,
                         bool track_minima);

  // ---- plate changes ----
  void thicken_web(std::string_view text);
  void refresh_plate_tables();
};

// One step of the flange thickness rule (check mode 1 stresses, 2 combined stress) with the
// section's plates, written back to the model tables.
struct RuleResult {
  bool failed = false, material_change = false, continuing = false;
};
RuleResult flange_rule(SizingLoop& L, std::int32_t check_mode, const std::array<double, 2>& margins,
                       std::array<std::int32_t, 2>& continuation);
// The progress line of the design run in the main text window.
void progress_line(const SizingLoop& L);

// The web stage: rows, web panel buckling, stiffener text, minimum web thickness.
Next web_stage(SizingLoop& L);

// The stiffener check text of the worst web panel value.
std::string stiffener_check_text(double worst, int place, int panel, int stiffener_number, bool side_flag,
                                 std::string_view name_start, std::string_view name_end);

}  // namespace kavo::section::sizing_detail
