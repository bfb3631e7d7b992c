// The leading number of a coded name.
#include "kavo/section/input/code_number.hpp"

#include <algorithm>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"

namespace kavo::section {

void zoz_split_code_number(std::string& text, std::int32_t& number, std::string& rest) {
  const std::size_t size = text.size();
  const std::size_t rest_size = rest.size();
  const std::size_t l = trimmed_length(text);
  rest.assign(rest_size, ' ');
  if (l == 0) {
    number = -1;
    return;
  }
  for (std::size_t k = std::min<std::size_t>(4, l); k >= 1; --k) {
    if (k == 4) {
      rest = fit(l > 4 ? std::string_view(text).substr(4, l - 4) : std::string_view(), rest_size);
    } else {
      const char next = k < text.size() ? text[k] : ' ';
      rest = (std::string(1, next) + rest).substr(0, rest_size);
    }
    text = std::string(text.substr(0, k)) + std::string(size - k, ' ');
    std::int32_t value = -1;
    if (list_read(text, value) == IoStatus::ok) {
      number = value;
      return;
    }
  }
  number = -1;
}

}  // namespace kavo::section
