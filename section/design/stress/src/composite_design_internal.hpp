#pragma once
// The composite plate design loop with its seams: the pass state shared by the evaluation of
// the check locations, the loop and its web stage.
#include <array>
#include <cstdint>
#include <vector>

#include "kavo/section/design/sizing_loop.hpp"
#include "kavo/section/design/stress_composite.hpp"
#include "kavo/section/design/stress_composite_design.hpp"
#include "sizing_loop_internal.hpp"

namespace kavo::section::composite_detail {

using sizing_detail::SizingLoop;

// What a location is: a section end (place 1 or 2), the intermediate check position (place 3),
// a girder node (place = node) or the end of sub-panel `entry` of a node's panel.
enum class Location { end_position, check_position, node, sub_panel };

// Everything one location evaluation produces, before it is stored.
struct LocationValues {
  CompositeLocationRecords records;
  CasePairs flange_allowables{}, combined{}, aux{};
  CaseMargins margins{};
  std::array<std::array<double, 2>, 4> secondary{};  // (ΔM kN·m, N kN) of components 5..8
  double tau_a = 0.0;
  CompositeSectionStates states;
  PlatesAtPosition plates;
};

struct CompositePass {
  SizingLoop& L;
  std::int32_t sets = 7;         // B: load components per section variant
  std::int32_t components = 18;  // stress components of a record
  std::int32_t cases = 10, excluded_case = 10;
  CompositeStressSettings stress;
  // The allowables of the check positions as the stress check takes them: entries 0..2 the
  // upper flange (upper web edge) at positions 1..3, 3..5 the lower; nodes use position 1.
  PositionValues tension{}, compression{}, web_edge{};
  // Running values of a pass over the section.
  std::array<double, 2> flange_min_margin{2e100, 2e100};
  double min_web_edge_stress = 0.0;         // most compressive web-edge stress (N/mm2)
  double min_allowable_compression = 1e100; // smallest web allowable of the evaluations
  std::array<LocationValues, 3> position;   // the three positions of the pass
  bool has_check_position = false;
  SectionSizingOutcome outcome;  // why the run stops

  explicit CompositePass(SizingLoop& loop);
};

// Girder node at which check position p (1, 2, 3) is evaluated.
std::int32_t position_node(const SizingLoop& L, std::int32_t p);

// One location; false when the run stops (P.outcome).
bool evaluate_location(CompositePass& P, Location kind, std::int32_t place, std::int32_t entry, LocationValues& v);

// A pass over the section: the positions with their margin search, then the nodes. False when
// the run stops.
bool evaluate_section(CompositePass& P);

// The records of a stored location (place < 0 position -place, else a node) as the kernels
// take them.
struct StoredRecords {
  std::vector<double> steel, concrete, rebar, shear;
};
StoredRecords stored_records(const CompositePass& P, std::int32_t place);

// ---- web stage -----------------------------------------------------------------------------

enum class WebNext { finish, restart };

// The horizontal stiffener rows of the section cleared at the start of a call.
void reset_rows(CompositePass& P);
// Rows, web panel buckling, the stiffener check text and the minimum web thickness; restart
// after a web thickening that did not reach the cap. False in `ok` when the run stops.
WebNext web_design(CompositePass& P, bool& ok);

// ---- the loop ------------------------------------------------------------------------------

struct CompositeDesignServices {
  std::int32_t pass_limit = sizing_pass_limit;
};

SectionSizingOutcome composite_design_loop(std::int32_t mode, bool upper_free, bool lower_free, std::int32_t girder,
                                           std::int32_t section, const CompositeDesignServices& services);

}  // namespace kavo::section::composite_detail
