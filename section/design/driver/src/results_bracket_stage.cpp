// The bracket and stringer runs: in place of the main-girder design, the grid names of the
// cross-member data, the bracket and stringer design and the rewrite of the data file.
#include <string>

#include "kavo/section/design/results_reading.hpp"

namespace kavo::section {

RunOutcome bracket_run_from_driver(const BracketStageServices& services) {
  // Rows of [CBD_GRID] that cannot be used reach the check listing only; the counter is not
  // looked at here.
  std::int32_t errors = 0;
  bool flag = false;
  if (services.read_cbd_grid) services.read_cbd_grid(errors, flag);
  if (services.reset_counts) services.reset_counts();  // the stringer count and the running counter
  std::string message(512, ' ');
  if (services.design) services.design(message);
  return services.save_design_input ? services.save_design_input() : RunOutcome::ok();
}

}  // namespace kavo::section
