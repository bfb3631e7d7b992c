#include "kavo/section/datafile/row_name_columns.hpp"

#include <algorithm>

#include "kavo/section/areas.hpp"

namespace kavo::section {
namespace {

std::string_view trim_right(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::int32_t pad_after(std::string_view name) {
  return std::max<std::int32_t>(1, 10 - static_cast<std::int32_t>(trim_right(name).size()));
}

// A name outside the table reads as blanks, as an unset entry would.
std::string_view name_at(const Array1<FixedText<20>>& table, std::int32_t k) {
  static const std::string blanks(20, ' ');
  if (!table.in_bounds({k})) return blanks;
  return table(k).view();
}

}  // namespace

std::string row_name_columns(const std::vector<std::string_view>& names, std::int32_t& gap, std::size_t length) {
  std::string text;
  gap = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text = std::string(trim_right(text)) + std::string(static_cast<std::size_t>(gap), ' ');
    text += names[i];
    gap = pad_after(names[i]);
  }
  text.resize(length, ' ');
  return text;
}

void row_girder_line_columns(std::int32_t g, std::int32_t a, std::int32_t b, std::string& text, std::int32_t& gap,
                             std::size_t length) {
  const GirderGridArea& grid = areas().girder_grid_area;
  text = row_name_columns({name_at(grid.main_girder_names, g), name_at(grid.cross_line_names, a),
                           name_at(grid.cross_line_names, b)},
                          gap, length);
}

void row_line_girder_columns(std::int32_t c, std::int32_t g1, std::int32_t g2, std::string& text, std::int32_t& gap,
                             std::size_t length) {
  const GirderGridArea& grid = areas().girder_grid_area;
  text = row_name_columns({name_at(grid.cross_line_names, c), name_at(grid.main_girder_names, g1),
                           name_at(grid.main_girder_names, g2)},
                          gap, length);
}

}  // namespace kavo::section
