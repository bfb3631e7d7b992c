#pragma once
// State of the grillage stiffness comparison, kept for the program run: the selection shown in
// the comparison dialog, the options it sets, the actual share of the designed constants and
// the largest deviations of designed from assumed stiffness with their summary texts.
#include <cstdint>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"

namespace kavo::section {

struct StiffnessCompareArea {
  // Kind 1 area A, 2 Iy, 3 Iz, 4 torsion J (girder kinds), 5 cross-beam stiffness.
  std::int32_t current_kind = 2;
  std::int32_t current_girder = 1;
  // 1-based positions in cross_beam_list (cross-line numbers); 0 none chosen yet.
  std::int32_t current_cross_beam = 0;
  std::int32_t initial_cross_beam = 0;
  Array1<std::int32_t> cross_beam_list;
  std::int32_t cross_beam_count = 0;
  // 1 non-composite or before composite action, 2 after it; the third index of the constants.
  std::int32_t stage = 1;
  std::int32_t stage_count = 1;
  // Share of the designed constants in the next grillage run, percent (0 < p <= 100 once set).
  double actual_share = 0.0;
  // Options, -1 true / 0 false (32-bit logicals).
  std::int32_t always_show = 0;
  std::int32_t show_sway_bracing = 0;
  std::int32_t always_redesign = 0;
  std::int32_t redesign_next_time = 0;
  std::int32_t update_cross_beam_stiffness = -1;
  std::int32_t solver_run = 0;
  // Actual/assumed ratios farthest from 1: girder intervals (Iy), girder spans (Iy), cross-beam
  // panels; reset to 1.0 at each pass of the stiffness update.
  double max_interval_ratio = 1.0;
  double max_span_ratio = 1.0;
  double max_cross_beam_ratio = 1.0;
  FixedText<512> interval_text;
  FixedText<512> span_text;
  FixedText<512> cross_beam_text;
};

}  // namespace kavo::section
