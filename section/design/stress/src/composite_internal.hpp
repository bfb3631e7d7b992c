#pragma once
// Shared pieces of the composite kernels: the record layout of the run and the case sums.
#include <span>
#include <vector>

#include "kavo/section/areas.hpp"

namespace kavo::section::composite {

struct Layout {
  int temperature_code = 3;  // T
  int set_size = 7;          // m: components per set
  int component_count = 18;  // C
  int first_safety = 15;     // n
  int case_count = 10;
  int excluded_case = 10;
};
Layout layout();

// Sum of case base 1..9 at value slot of each component (stride values per component).
double case_sum(std::span<const double> record, int stride, int slot, int base, int shift, bool with_pre,
                const Layout& l);
// Value of largest magnitude among the four safety components, the earliest on a tie.
double safety_extreme(std::span<const double> record, int stride, int slot, const Layout& l);

}  // namespace kavo::section::composite

namespace kavo::section::composite {

// Steel increase factor of a load case (CONSTRUCTION case 1, CREEP_SHRINK 3 and 7, TEMPERATURE
// 4, 5, 8, 9; 1 for the others) for flange 1 upper / 2 lower, compression or tension.
double steel_factor(int load_case, int flange, bool compression);

// The records of one stored position (k >= 1 cross line k, k < 0 section position -k of
// section): four-fibre steel, slab, bar and shear pairs, component by component.
struct PositionRecords {
  std::vector<double> four, slab, bar, shear;
};
void read_position_records(int girder, int section, int position, PositionRecords& r);
// The shear pair record alone.
void read_shear_record(int girder, int section, int position, std::vector<double>& shear);

// Code of a case after the slab-tension switch: case + 10 when a slab value of the case
// exceeds the threshold.
int slab_switched_code(int load_case, std::span<const double> slab_pair);

}  // namespace kavo::section::composite

namespace kavo::section::composite {

// A check position of the deck-slab checks (kinds 1, 2 section positions; 3 a cross line).
struct DeckSlabPosition {
  int kind = 1, j = 1, girder = 1, section = 1, cross_line = 1, rebar_row = 1;
  double distance_m = 0.0;
  std::span<const double> state_area, state_inertia;  // states 1..6
  double concrete_area_mm2 = 0.0;
};
// Superposition of girder and slab action, minimum reinforcement and crack width, each when its
// block asks for it, into the slab result tables of the position.
void deck_slab_checks(const DeckSlabPosition& at, std::span<const double> slab_pair,
                      std::span<const double> bar_pair);

}  // namespace kavo::section::composite

namespace kavo::section::composite {

double station(int girder, int point);  // station of a girder point, m
int first_point(int girder);
int last_point(int girder);
// distance / length, 0 for a zero length (two points at one station).
double panel_factor(double distance, double length);

}  // namespace kavo::section::composite
