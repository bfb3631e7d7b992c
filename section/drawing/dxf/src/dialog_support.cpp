#include "dialog_support.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"

namespace kavo::section::dxf_detail {

void read_real(std::int32_t& error, std::string_view text, double& value) {
  if (trim(text).empty()) {
    error = -1;
    return;
  }
  double v = value;
  if (list_read(text, v) != IoStatus::ok) {
    error = -1;
    return;
  }
  value = v;
}

std::string decimal_text(double v, int decimals) { return std::string(trim(fmt_f(v, 20, decimals))); }

void set_updown(platform::Dialog& d, int control, long position, int minimum, int maximum) {
  d.set_range(control, minimum, maximum);
  d.set_text(control, std::to_string(std::clamp<long>(position, minimum, maximum)));
}

long updown_position(const platform::Dialog& d, int control, int minimum, int maximum) {
  const std::string t(trim(d.text(control)));
  char* end = nullptr;
  errno = 0;
  long p = std::strtol(t.c_str(), &end, 10);
  if (t.empty() || end == t.c_str() || errno != 0) p = 0;
  return std::clamp<long>(p, minimum, maximum);
}

std::string selected_entry(const platform::Dialog& d, int control, const std::vector<std::string>& entries) {
  const int s = d.selection(control);
  if (s >= 1 && s <= static_cast<int>(entries.size())) return entries[s - 1];
  return {};
}

void fill_list(platform::Dialog& d, int control, const std::vector<std::string>& entries, std::string_view shown) {
  const int old = d.selection(control);
  d.set_list(control, entries);
  auto it = std::find(entries.begin(), entries.end(), shown);
  if (it != entries.end())
    d.set_selection(control, static_cast<int>(it - entries.begin()) + 1);
  else
    d.set_selection(control, old >= 1 && old <= static_cast<int>(entries.size()) ? old : 0);
}

}  // namespace kavo::section::dxf_detail
