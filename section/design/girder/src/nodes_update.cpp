// Refresh of one girder's plate-geometry tables after the plates of one of its sections changed:
// the same steps as the full build, limited to what depends on that section's plates.
#include "kavo/section/design/nodes_tables.hpp"
#include "nodes_steps.hpp"

namespace kavo::section {

using namespace node_steps;

void sect_update_plate_tables(std::int32_t& curve_option, std::int32_t& girder, std::int32_t& section,
                              std::int32_t&, std::int32_t& code_2, std::int32_t&, std::int32_t&, std::int32_t&,
                              std::int32_t&, bool& upper_flange_in_height, bool& lower_flange_in_height) {
  const Girders G = girders(curve_option, code_2, upper_flange_in_height, lower_flange_in_height);
  const int g = girder, q = section;
  if (g < 1 || g > G.count() || !G.main(g)) return;
  const int S = G.sections(g);
  if (q < 1 || q > S) return;
  // Both ends of section q: the start of the next section is the end of q.
  const int s1 = q < S ? q + 1 : q;
  const int s0 = s1 - 1 < 1 ? 1 : s1 - 1;
  section_boundaries(G, g, s0, s1);
  // The stiffener on which the next section starts takes section q's end plates here, where
  // the full build leaves the next section's start plates on it.
  stiffener_plates(G, g, q, q);
  first_point_plates(G, g);
  panel_end_points(G, g);
  intermediate_stiffeners(G, g, q, q);  // every panel when the heights follow the curves
  first_point_web(G, g);
}

}  // namespace kavo::section
