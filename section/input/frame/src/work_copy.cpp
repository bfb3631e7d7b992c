#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/areas/girder_grid_area.hpp"
#include "kavo/section/areas/main_girder_model_area.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/neighbour_services.hpp"

namespace kavo::section {

std::string row_girder_pair_line_columns(std::int32_t g1, std::int32_t g2, std::int32_t c1, std::int32_t c2) {
  const GirderGridArea& grid = areas().girder_grid_area;
  std::string row;
  auto column = [&row](std::string_view name) {
    std::string_view n = trim_right(name);
    row += n;
    row.append(n.size() < 10 ? 10 - n.size() : 1, ' ');
  };
  auto name = [](const Array1<FixedText<20>>& t, std::int32_t i) -> std::string_view {
    return i >= 1 && static_cast<std::size_t>(i) <= t.extent(1) ? t(i).view() : std::string_view();
  };
  column(name(grid.main_girder_names, g1));
  column(name(grid.main_girder_names, g2));
  column(name(grid.cross_line_names, c1));
  column(name(grid.cross_line_names, c2));
  return row;
}

std::int32_t girder_segment_end_kind(std::int32_t k) {
  const MainGirderModelArea& model = areas().main_girder_model_area;
  for (std::int32_t s = 1; s <= model.segment_count; ++s) {
    if (model.segment_first(s) == k) return 1;
    if (model.segment_last(s) == k) return 2;
  }
  return 0;
}

void bolt_grade_code(std::int32_t& code, std::string_view text) {
  struct Entry {
    std::string_view name;
    std::int32_t code;
  };
  static constexpr Entry table[] = {{"M22(S10T)", 221}, {"M22(F10T)", 222}, {"M22(F8T)", 223},
                                    {"M24(S10T)", 241}, {"M24(F10T)", 242}, {"M24(F8T)", 243},
                                    {"M20(S10T)", 201}, {"M20(F10T)", 202}, {"M20(F8T)", 203}};
  code = 221;
  for (const auto& e : table)
    if (begins_with(text, e.name)) {
      code = e.code;
      return;
    }
}

}  // namespace kavo::section
