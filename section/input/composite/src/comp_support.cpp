#include "comp_support.hpp"

#include "kavo/cp932.hpp"

namespace kavo::section::comp {

std::int32_t name_number(std::string_view name, std::int32_t count, const Array1<FixedText<20>>& names) {
  const std::string_view wanted = trim_right(name);
  if (wanted.empty()) return 0;
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) <= names.extent(1); ++i)
    if (trim_right(names(i).view()) == wanted) return i;
  return 0;
}

BlockSpec slab_block_spec(std::string_view upper, std::string_view lower, std::string message) {
  BlockSpec reader_spec;
  reader_spec.keyword = {upper, lower};
  reader_spec.report.lead = {};
  reader_spec.report.title = {std::move(message), false};
  reader_spec.report.tail = {{"    ", false}};
  return reader_spec;
}

}  // namespace kavo::section::comp
