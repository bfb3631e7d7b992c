#pragma once
// A driver work array allocated in a test the way the driver allocates it: 1-based extents,
// reals set to `fill`, integers to 0, texts to blanks of `text_length` characters.
#include <cstddef>
#include <string>
#include <vector>

#include "kavo/section/areas.hpp"

namespace kavo::section::testing {

inline WorkArray& allocate_work_array(int number, WorkElement element, const std::vector<long>& extents,
                                      double fill = 0.0, int text_length = 6) {
  WorkArray& w = areas().work_array_area(number);
  w = WorkArray{};
  w.element = element;
  w.rank = extents.size();
  std::size_t size = 1;
  for (std::size_t k = 0; k < extents.size(); ++k) {
    w.lower[k] = 1;
    w.extent[k] = extents[k];
    size *= static_cast<std::size_t>(extents[k]);
  }
  w.allocated = true;
  if (element == WorkElement::real) w.reals.assign(size, fill);
  if (element == WorkElement::integer) w.integers.assign(size, 0);
  if (element == WorkElement::text) {
    w.text_length = text_length;
    w.texts = std::string(size * static_cast<std::size_t>(text_length), ' ');
  }
  return w;
}

}  // namespace kavo::section::testing
