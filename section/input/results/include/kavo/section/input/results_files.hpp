#pragma once
// The grillage solver's result files as the section program reads them: the model files
// .Z1D/.Z1F/.Z1R and the load-case results .Z3F/.Z3R/.Z3D of the result folder. All are untyped
// byte streams: 32-bit little-endian integers and logicals, 64-bit little-endian IEEE reals
// and 20-byte cp932 names, one item after the other without framing. Every count read from a
// file is checked against what the file still holds and against the tables before anything
// is allocated or read; a file that ends early or promises more than it holds is refused with
// a message, never read past its end.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"

namespace kavo::section {

using Name20 = FixedText<20>;

// ---- byte streams ------------------------------------------------------------------------
// A whole result file in memory, read item by item. Once a read fails the stream stays
// failed and every further read gives zeros.
class ResultStream {
 public:
  ResultStream() = default;
  ResultStream(std::string path, std::vector<unsigned char> bytes);
  // Reads the file that is open on unit from its start (the unit is rewound).
  static ResultStream from_unit(int unit);

  bool ok() const { return ok_; }
  const std::string& path() const { return path_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }
  std::size_t position() const { return pos_; }

  std::int32_t integer();
  double real();
  bool logical();  // nonzero is true
  Name20 name();
  std::string text(std::size_t n);
  void skip(std::size_t n);
  // True when count items of item_bytes each can still be read (count 0 or more); a count
  // that cannot fails the stream.
  bool holds(long long count, std::size_t item_bytes);
  void fail() { ok_ = false; }

 private:
  bool take(std::size_t n);
  std::string path_;
  std::vector<unsigned char> bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// Writes items in the same form to a byte buffer (for the result digest and the tests).
class ResultSink {
 public:
  void integer(std::int32_t v);
  void real(double v);
  void logical(bool v) { integer(v ? 1 : 0); }
  void name(const Name20& v);
  void text(std::string_view v, std::size_t n);  // cut or blank-padded to n bytes
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
};

// ---- the analysed model (.Z1D, .Z1F, .Z1R) ------------------------------------------------
struct AnalysisModel {
  FixedText<256> title;
  std::int32_t combination_count = 0;
  Array1<Name20> combination_names;
  Array1<Name20> second_names;  // the second name list (kept, not used further)
  std::int32_t node_count = 0, member_count = 0;
  Array1<Name20> node_names, member_names;
  Array1<std::int32_t> node_ints, member_ints;             // one integer per node / member
  Array1<double> member_reals;                             // replaced by the tail's per-member real
  Array1<std::int32_t> member_section_numbers, member_ints2;
  std::int32_t section_count = 0, material_count = 0;
  Array1<bool> section_turned_flags;
  Array2<double> section_constants;  // (section, 1..4)
  Array2<double> material_values;    // (material, 1..2)
  bool grid_flag = false;
  // Design-case base numbers: dead load after composite action (the reaction reader adds 2),
  // a further integer, the bending minimum, and the dead load before composite action.
  std::int32_t after_composite_base = 0, further_base = 0, bending_min_base = 0, before_composite_case = 0;
  std::int32_t case_number_p = 0;  // the number P of the design-case records, made positive
  std::int32_t span_count = 0;
  std::int32_t count4 = 0, count3 = 0, girder_count = 0, line_count = 0;  // lineCount: cross lines
  std::array<std::int32_t, 2> further_counts{0, 0};
  Array2<std::int32_t> girder_point_nodes, girder_point_ints;  // (g, cross line)
  Array2<std::int32_t> girder_member_table;                    // (g, panel 1..L-1)
  Array2<std::int32_t> cross_member_table;                     // (girder pair 1..G-1, cross line)
  Array1<Name20> names4_list, names3_list, girder_names, cross_line_names;
  Array1<std::int32_t> cross_line_ints;   // the integer per cross line of the grid records
  Array3<double> line_third_reals;        // (entry of list 4, entry of list 3, 1..3)
  Array3<double> girder_third_reals;      // (g, entry of list 3, 1..3)
  Array1<double> span_reals;              // (span)
  Array2<std::int32_t> span_end_cross_lines;  // (row 1..S+1, 1 first / 2 last)
  std::int32_t grid_scalar = 0;           // the single integer after the spans
  Array2<double> cross_line_reals;        // (cross line, 1..2)
  std::vector<std::int32_t> short_list;
  bool model_3d = true;
  Array1<std::int32_t> cross_line_tail_ints;  // the tail's integer per cross line
  std::array<std::int32_t, 20> kind_table{};  // the 5 x 4 table, row by row
  std::int32_t version_date = 20070118;
  std::array<std::int32_t, 5> kind_codes{1, 2, 3, 4, 5};  // non-composite, second, composite, initial, fifth
  std::int32_t girder_type = 1;  // AnalysisGirderType as the model files give it
  bool kind_read = false;        // the model-kind records were read (girder_type is the files')
  // Pre-composite data (composite models only).
  std::int32_t pre_member_count = 0, pre_section_count = 0;
  Array1<Name20> pre_member_names;
  Array1<std::int32_t> pre_member_sections;
  Array1<std::int32_t> pre_section_flags;
  Array2<double> pre_section_values;  // (section, 1..4)
  // .Z1F and .Z1R.
  Array2<std::int32_t> member_end_nodes;  // (member, 1..3)
  Array2<std::int32_t> member_codes;      // (member, 1..12)
  Array2<double> node_coordinates;        // (node, x y z)
  Array1<std::int32_t> node_ints2;
  Array2<std::int32_t> node_restraints;   // (node, 1..6); 3 is the vertical restraint
};

// Outcome of a reader: go on, the user asked to run the solver again, or a file is refused
// (its message has been shown).
enum class ResultsRead { ok, rerun_solver, refused };

// Capacities of the pre-composite tables; a count above them stops with the notice.
struct ModelCapacities {
  std::int32_t pre_members = 0x7fffffff;
  std::int32_t pre_sections = 0x7fffffff;
};

// Reads .Z1D (unit 1007), .Z1F (1008) and .Z1R (1009). The continue flag of the routine is
// the result: rerun_solver where the model files are out of date and the user chose to run
// the solver again (or the pre-composite data exceed the capacities).
ResultsRead drv_read_analysis_model(AnalysisModel& model, const ModelCapacities& capacities);
// The same on streams already in memory.
ResultsRead read_analysis_model(ResultStream& z1d, ResultStream& z1f, ResultStream& z1r, AnalysisModel& model,
                                const ModelCapacities& capacities);

// ---- load-case results (.Z3F, .Z3R, .Z3D) -------------------------------------------------
struct LoadCaseResults {
  Array4<double> girder_panel_forces;        // (g, panel, load case, 1..12)
  Array4<double> cross_member_forces;        // (girder pair, cross line, load case, 1..12)
  Array4<double> girder_node_reactions;      // (g, cross line, load case, 1..6)
  Array4<double> girder_node_displacements;  // (g, cross line, load case, 1..6), mm
  Array3<double> bearing_line_reaction_sums; // (bearing line 1..S+1, load case, 1..6)
  Array1<std::int32_t> bearing_line_cross_lines;  // (bearing line)
  std::array<std::int32_t, 4> design_cases{0, 0, 0, 0};
  bool notice_shown = false;
};

// Per girder: its first cross line and its number of panels (elements), and block 307's kinds.
struct GirderPointTables {
  Array1<std::int32_t> first_cross_line;  // (g)
  Array1<std::int32_t> element_count;     // (g)
  Array2<std::int32_t> support_point_kind;  // (g, cross line)
};

// Sizes the tables for the model (load-case capacity at least combination_count) and reads
// the three files on units 1016-1018. run_notice: the driver's notice flag.
ResultsRead drv_read_reactions(const AnalysisModel& model, const GirderPointTables& points, bool run_notice,
                               std::int32_t load_case_capacity, LoadCaseResults& results);
ResultsRead read_reactions(ResultStream& z3f, ResultStream& z3r, ResultStream& z3d, const AnalysisModel& model,
                           const GirderPointTables& points, bool run_notice, std::int32_t load_case_capacity,
                           LoadCaseResults& results);

// The four design-case load-case numbers of the model (step 1 of the reaction reader).
std::array<std::int32_t, 4> design_case_numbers(const AnalysisModel& model);
// True when load case name is a combination with support settlement, maximum.
bool settlement_maximum_name(std::string_view name);

// Shows "<file> is broken" for a refused result file and notes it (used by every reader here).
void refuse_result_file(const ResultStream& stream, std::string_view what);

}  // namespace kavo::section
