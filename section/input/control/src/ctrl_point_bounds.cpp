// Bounds of the splice-point and section-point tables: how many field splices (321) and
// section changes (322) a girder can have, estimated before those blocks are read in full.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/ctrl_control_blocks.hpp"

namespace kavo::section {

namespace {

std::int32_t girder_number(std::string_view name, std::int32_t n, const NameTable& names) {
  for (std::int32_t g = 1; g <= n && static_cast<std::size_t>(g) <= names.size(); ++g)
    if (names(g) == trim_right(name)) return g;
  return 0;
}

void point_bound_pass(const KeyForms& keyword, std::int32_t start, std::int32_t n, const NameTable& names,
                      const Array1<std::int32_t>& count_1, const Array1<std::int32_t>& count_2,
                      const Array2<double>& stations, std::int32_t cross_beam_count, std::int32_t& bound) {
  const WorkFileUnitArea& u = areas().work_file_unit_area;
  std::vector<std::int32_t> counter(static_cast<std::size_t>(std::max(n, 0)), start);
  double max_length = 12.0;
  BlockReader block({keyword, true, 0, {}}, u.input_unit, u.check_listing_unit);
  if (block.find()) {
    while (block.next()) {
      const std::string& line = block.line();
      if (begins_with(line, "MAX_LENGTH")) {
        std::string key;
        double length = 0;
        if (block.read(key, length) == IoStatus::ok) max_length = length;
      } else if (begins_with(line, "INPUT_METH")) {
        // the input method is the full reader's business
      } else {
        std::string point, side, first, last;
        if (block.read(point, side, first, last) != IoStatus::ok) continue;
        const std::int32_t g1 = girder_number(first, n, names), g2 = girder_number(last, n, names);
        if (g1 == 0 || g2 == 0 || g2 < g1) continue;
        for (std::int32_t g = g1; g <= g2; ++g) ++counter[static_cast<std::size_t>(g - 1)];
      }
    }
  }
  if (max_length > 0.1) {
    for (std::int32_t g = 1; g <= n; ++g) {
      const std::int32_t last_point = count_1(g) + count_2(g);
      const double length = last_point >= 1 ? stations(g, last_point) : 0.0;
      counter[static_cast<std::size_t>(g - 1)] = static_cast<std::int32_t>(1.5 * length / max_length);
    }
  }
  for (std::int32_t c : counter) bound = std::max(bound, c);
  if (bound < cross_beam_count) bound = 2 * cross_beam_count;
}

}  // namespace

void zoz_read_splice_method_blocks(std::int32_t& girder_count, const NameTable& girder_names,
                                   const Array1<std::int32_t>& point_count_1,
                                   const Array1<std::int32_t>& point_count_2, const Array2<double>& stations,
                                   std::int32_t& cross_beam_count, std::int32_t& section_bound,
                                   std::int32_t& splice_bound) {
  point_bound_pass({"[SEC_SPLIC", "[sec_splic"}, 1, girder_count, girder_names, point_count_1, point_count_2,
                   stations, cross_beam_count, splice_bound);
  point_bound_pass({"[SEC_SECTI", "[sec_secti"}, 2, girder_count, girder_names, point_count_1, point_count_2,
                   stations, cross_beam_count, section_bound);
  if (section_bound <= splice_bound) section_bound = splice_bound + 1;
}

}  // namespace kavo::section
