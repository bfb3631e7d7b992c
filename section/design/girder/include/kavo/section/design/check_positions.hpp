#pragma once
// Section summary at the check positions: the rules that name positions and row cases, shorten
// the governing-item lists, compute the moments the flanges can resist, and write the section's
// block of the .SEC listing. The assembly over the result tables builds on these.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::section {

// Names position 1 (start), 2 (end) or 3 (bending-extreme point) of a section. code receives the
// case as given; in a composite run the case becomes 1. Other positions leave name untouched.
void sect_position_name(std::int32_t& case_no, std::int32_t& code, std::int32_t position,
                        std::string& name, bool composite_run);

// The trimmed list of governing items with its final comma removed and the known combinations
// shortened ("UFLG応力,LFLG応力" pairs and so on). cp932 in and out.
std::string check_items_abbreviated(std::string_view items);

// Row case codes of one candidate row from the slot's flange codes a (upper) and b (lower).
// made is false when both are 0. a and b are updated where the rule carries one flange's code
// over to the other, so that the slot's second case sees it.
struct RowCaseCodes {
  bool made = false;
  std::int32_t upper = 0, lower = 0;
};
RowCaseCodes row_case_codes(std::int32_t& a, std::int32_t& b);

// Deciding reason without a leading fixed-plate word ("固定_", "固定-", "固定"), cp932.
std::string reason_without_fixed_word(std::string_view reason);

// Piece of the hole-deduction text of one flange of a joint: name, "(UFLG):" or "(LFLG):", the
// largest row value (F20.1), "<" or ">" and the limit (".0" dropped). failed is set when the
// value exceeds the limit. Empty (and not failed) when the value is below 0.001.
std::string hole_deduction_piece(std::string_view joint_name, int flange, double value,
                                 double limit, bool& failed);

// A plate dimension in metres shown in whole millimetres (truncated, with the 0.1 mm allowance).
std::int32_t shown_mm(double metres);

// Size field of 11 bytes, right-adjusted: "w×t", and "～t2" when the end thickness differs.
std::string plate_size_field(std::int32_t width_mm, std::int32_t start_mm, std::int32_t end_mm);

// Thickness mark and the requirement shown: start compared first, the end only when the start
// is thick enough (its requirement is then shown whether it fails or not).
struct ThicknessMark {
  char mark = '>';
  std::int32_t shown_requirement = 0;
  bool failed = false;
};
ThicknessMark thickness_mark(std::int32_t start_mm, std::int32_t start_required_mm,
                             std::int32_t end_mm, std::int32_t end_required_mm);

// Moment a flange can resist, kN m: allowable stress (N/mm2) x Iy (m4) / edge distance (m).
// The sign of the stress gives the sign of the moment.
double resisting_moment_knm(double sigma_nmm2, double iy_m4, double edge_distance_m);

// Values of one summary row as the listing prints them.
struct SummaryRow {
  std::string position_name;  // cp932
  double my = 0, sz = 0;
  double upper_stress = 0, upper_allowable = 0;
  double lower_stress = 0, lower_allowable = 0;
  double web_shear = 0, web_shear_allowable = 0;
  double combined_upper = 0, combined_lower = 0;
  double stiffener_ratio = 0;
};

// One flange or web line of the block's heading.
struct PlateLine {
  std::int32_t width_mm = 0, start_mm = 0, end_mm = 0;  // web: height, thickness, thickness
  std::int32_t required_start_mm = 0, required_end_mm = 0;
  std::string material;  // cp932, 20 bytes or fewer
};

struct SectionBlock {
  std::string girder_name, section_name;  // cp932
  PlateLine upper, web, lower;
  double zu_m = 0, zl_m = 0, iy_m4 = 0;
  std::string upper_reason, lower_reason, hole_text;  // cp932
  std::int32_t hole_errors = 0;                       // failed hole checks
  std::vector<SummaryRow> rows;
};

// The rule and header lines of a block (86 bytes of cp932 each).
const std::string& sec_rule_line();
const std::string& sec_header_line();

// The lines of one section's block, in order: rule, three plate lines, header, one per row.
// The error count (failed rows, thickness and hole checks) goes to the girder field.
std::vector<std::string> sec_block_lines(const SectionBlock& block, std::int32_t& error_count);

// Writes the block through put_line when one is given; a listing that is not open (no sink)
// gets nothing, so a drawing made outside a design run never writes to a stray unit.
void write_sec_block(const SectionBlock& block, const std::function<void(const std::string&)>* put_line);

}  // namespace kavo::section

namespace kavo::section {

// What the section design decided for one section of one girder, as the position assembly reads
// it. Flange f, entry i and case c are 1-based as in the design tables; position codes: -1 start,
// -2 end, -3 bending-extreme point, > 0 girder point (cross line), anything else none.
struct PositionAssemblyInput {
  bool composite_run = false, box_girder = false;
  bool run_scope_override = false;  // the run checks only the first sections or the joints
  std::int32_t deciding_position[2]{}, deciding_case[2]{};          // [f - 1]
  std::int32_t combined_position[2][2]{}, combined_case[2][2]{};    // [f - 1][i - 1]
  std::int32_t shear_position[2]{}, shear_case[2]{};                // [i - 1]
  // My of force-table columns 1 (maximum) and 2 (minimum) at the section start [0] and end [1],
  // with the sign the force table stores.
  double boundary_my[2][2]{};
  std::function<double(std::int32_t slot, std::int32_t edge, std::int32_t case_no)> section_combined;
  std::function<double(std::int32_t point, std::int32_t edge, std::int32_t case_no)> point_combined;
  std::function<std::array<double, 2>(std::int32_t point)> point_my;  // columns 1, 2, table sign
  std::function<std::string(std::int32_t line)> line_name;            // cp932
};

struct PositionAssembly {
  // [e][k], e = 1..2, k = 1..20 (index 0 unused).
  std::int32_t ref[3][21]{};
  std::int32_t case_code[3][21]{};  // [f][k]
  std::string name[3][21], items[3][21];
  struct Row {
    std::int32_t slot = 0, case_no = 0, upper_code = 0, lower_code = 0;
    std::string position_name, items;  // items shortened (mode 1)
  };
  std::vector<Row> rows;
};

// Mode 1: the positions where the section's plates were decided, and the rows in listing order
// (start, bending-extreme point, cross lines, end) with their case codes and item lists.
PositionAssembly assemble_decided_positions(const PositionAssemblyInput& in);

// Mode 3: one panel point (cross line) at slot 4. The run-scope override is not applied: it
// would make slot-1 rows that read joint tables a panel point has none of.
PositionAssembly assemble_panel_point(const PositionAssemblyInput& in, std::int32_t line);

}  // namespace kavo::section

namespace kavo::section {

// Inputs of the resisting-moment table of one section. Ends i = 1 (start), 2 (end). A1 upper
// flange under the minimum case, A2 lower under the maximum, A3 upper under the maximum, A4
// lower under the minimum, N/mm2.
struct ResistingMomentInput {
  bool composite_run = false;
  double a1[2]{}, a2[2]{}, a3[2]{}, a4[2]{};
  double end_iy_m4[2]{};
  double end_edge_m[2][2]{};  // [i - 1][flange - 1]
  std::int32_t deciding_position[2]{}, deciding_case[2]{};  // [flange - 1]
  // At the deciding point of a flange in a case: allowable (N/mm2), Iy (m4), edge distance (m)
  // and distance from the section start (m). Read only when the point is not a section end.
  struct PointValues {
    double allowable_nmm2 = 0, iy_m4 = 0, edge_m = 0, distance_m = 0;
  };
  std::function<PointValues(std::int32_t flange, std::int32_t case_no)> deciding_point;
};

// ResistingMomentTable[item][flange][case] (items 1 start, 2 end, 3 deciding point, kN m; item
// 4 the deciding point's distance from the start, m). Index 0 unused.
using ResistingMomentTable = std::array<std::array<std::array<double, 3>, 3>, 5>;
ResistingMomentTable resisting_moment_table(const ResistingMomentInput& in);

}  // namespace kavo::section

namespace kavo::section {

// The section summary of section `section` of girder `girder` at its check positions. mode 1
// (or any value but 2 and 3): where the section's plates were decided; 3: the panel point on
// `cross_line`; 2: the field joint `joint`. Fills CheckPositionTableArea and, in mode 1, the
// resisting moments, reason texts and, with bit 0 of listing_switch, the section's block of the
// .SEC listing when that unit is open. Returns 0, or the exit status of a stop (the user ended
// the run at a negative allowable, an unbuilt box computation). Mode 2 reads the joint tables
// of the post-design driver, which is not built yet: it stops the run with status 5.
int sect_check_position_summary(std::int32_t& mode, std::int32_t& joint, std::int32_t& cross_line,
                                std::int32_t& joint_row_kind, std::int32_t& girder, std::int32_t& section,
                                std::int32_t& listing_switch);

}  // namespace kavo::section
