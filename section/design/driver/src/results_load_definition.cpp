// The load cases of [SEC_LOAD_DEF] 306 in the reading of the solver's results: the counts of
// the first pass size the load-case results, the second pass evaluates the defined cases into
// them, after the solver's own cases.
#include <algorithm>
#include <utility>

#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/results_reading.hpp"
#include "kavo/section/input/ctrl_load_definition.hpp"

namespace kavo::section {
namespace {

RunOutcome stopped(ReadOutcome o, const char* what) {
  return RunOutcome::stop(exit_status(o), std::string(what) + " (see the .CHK listing)");
}

RunOutcome read_names(LoadDefinitionCounts& c) {
  const ReadOutcome o = zoz_read_load_def_names(c.counts);
  if (o == ReadOutcome::stop_file_error)
    return RunOutcome::stop(platform::exit_file_error, "the header of the solver's load-case results cannot be read");
  if (o != ReadOutcome::go_on) return stopped(o, "errors in block 306 [SEC_LOAD_DEF]");
  const LoadDefinitionArea& ld = areas().load_definition_area;
  c.further_load_counts = {ld.design_case_count, ld.combination_count};
  c.explicit_cases = ld.design_case_index;
  return RunOutcome::ok();
}

RunOutcome read_definitions(LoadDefinitionCounts& c, AnalysisModel& m, LoadCaseResults& r) {
  LoadDefinitionArea& ld = areas().load_definition_area;
  const std::int32_t n = c.counts[9];  // the solver's load cases, as the first pass counted them
  const std::int32_t total = std::max(c.total_load_count, n);
  ld.load_case_total = total;

  Array1<FixedText<20>> names(total);
  for (std::int32_t i = 1; i <= std::min(n, m.combination_count); ++i) names(i) = m.combination_names(i);

  // The result tables in the reader's order: bearing-line sums (spans + 1 points), a point
  // table the section program does not keep, node reactions, girder panel forces, node
  // displacements and cross-member forces.
  LoadResultTables t;
  t.table1 = std::move(r.bearing_line_reaction_sums);
  t.table3 = std::move(r.girder_node_reactions);
  t.table4 = std::move(r.girder_panel_forces);
  t.table5 = std::move(r.girder_node_displacements);
  t.table6 = std::move(r.cross_member_forces);
  const ReadOutcome o = zoz_read_load_def(0, m.girder_count, m.line_count, load_case_name_capacity, n, names,
                                          m.span_count, t, r.design_cases);
  r.bearing_line_reaction_sums = std::move(t.table1);
  r.girder_node_reactions = std::move(t.table3);
  r.girder_panel_forces = std::move(t.table4);
  r.girder_node_displacements = std::move(t.table5);
  r.cross_member_forces = std::move(t.table6);
  if (o != ReadOutcome::go_on) return stopped(o, "errors in block 306 [SEC_LOAD_DEF]");

  // The defined cases are load cases of the run from here on.
  m.combination_count = total;
  m.combination_names = std::move(names);
  c.explicit_cases = ld.design_case_index;
  c.flag = ld.before_dead_present;
  return RunOutcome::ok();
}

}  // namespace

AnalysisResultsServices drv_analysis_results_services() {
  AnalysisResultsServices s;
  s.read_load_def_names = read_names;
  s.read_load_def = read_definitions;
  return s;
}

}  // namespace kavo::section
