#pragma once
// The grillage stiffness update: the [GRID_SECTION] block of the analysis input rewritten with
// the designed section constants, the solver started again on it, and the run of one update
// pass with the comparison dialog.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"
#include "kavo/section/areas.hpp"

namespace kavo::section {

// A read-only table of section constants indexed (member, position, stage), held either in a
// driver work array or in a model table; an index outside the table reads 0.
class ConstantTable {
 public:
  ConstantTable(const WorkArray& w) : work_(&w) {}        // NOLINT: either storage stands as a table
  ConstantTable(const Array3<double>& a) : array_(&a) {}  // NOLINT
  double operator()(long i, long j, long s) const;

 private:
  const WorkArray* work_ = nullptr;
  const Array3<double>* array_ = nullptr;
};

// One row of a [GRID_SECTION] block as the analysis programs read it: three names, the four
// constants and the material.
struct GridSectionRow {
  std::string member, from, to;  // cp932
  double area = 0.0, iy = 0.0, iz = 0.0, torsion = 0.0;
  std::string material;
};

// Two blanks and the value in F15.9; a value too wide for fifteen characters gets the width it
// needs, so the row stays readable instead of carrying asterisks.
std::string grid_section_value_field(double value);

// Rows of every [GRID_SECTION] block of an analysis input (its bytes), read item by item with
// the list-directed reader; comment lines ("!") and lines that do not read are skipped.
std::vector<GridSectionRow> grid_section_read_rows(std::string_view abd_bytes);

// Rewrites [GRID_SECTION] of the analysis input (and of the before-composite input of a
// composite girder) with p * actual + (100 - p) * assumed, p the actual share of
// StiffnessCompareArea in percent, keeping a first copy, numbered backups and a temporary copy
// in the result folder, then starts the solver after the update. request_code is 1 on entry;
// it becomes 0 when the user cancels, or when the solver could not be started.
void grid_section_rewrite(std::int32_t& request_code, const std::int32_t& nG, const std::int32_t& nC,
                          const Array1<FixedText<20>>& girder_names, const Array1<FixedText<20>>& line_names,
                          const Array1<std::int32_t>& girder_first_point,
                          const Array1<std::int32_t>& girder_panel_count, ConstantTable cross_actual_iy,
                          ConstantTable cross_assumed_iy, ConstantTable cross_area, ConstantTable cross_iz,
                          ConstantTable cross_torsion, ConstantTable assumed_area, ConstantTable assumed_iy,
                          ConstantTable assumed_iz, ConstantTable assumed_torsion, ConstantTable actual_area,
                          ConstantTable actual_iy, ConstantTable actual_iz, ConstantTable actual_torsion);

// The pass number of the stiffness update, "001" .. "999": the first numbered backup of the
// analysis input in the result folder that does not exist yet (999 when all do).
std::string stiffness_pass_number(std::string_view data_path, std::string_view base_name);

// One pass of the grillage stiffness update: the comparison dialog, then the rewrite and the
// solver start, or in RE-VIZA mode the stiffness file for RE-VIZA. The outcome is the
// recalculation request code (DesignDriverArea::recalc_request): 1 design again, 2 recalculate
// without update, 0 nothing. After an exchange in RE-VIZA mode the program ends.
void grid_stiffness_update(const FixedText<2048>& data_path, const FixedText<2048>& base_name,
                           const std::int32_t& girder_type, const std::int32_t& composite_code,
                           const std::int32_t& girder, const std::int32_t& reviza_mode);

}  // namespace kavo::section
