// Small helpers of the design driver: the text helpers of the result screens and the force
// readers, the stop of a run, and the names of the run's files.
#include <string>

#include "drv_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/design/drv_driver.hpp"

namespace kavo::section {

void str_center_in_field(std::int32_t& width, std::string_view text, std::string& result) {
  const std::size_t length = result.size();
  result = fit(text, length);
  const auto t = static_cast<std::int32_t>(trimmed_length(result));
  const std::int32_t d = (width - t) / 2;
  // One blank in front at a time, the last character dropped (never half of a double-byte one).
  for (std::int32_t i = 0; i < d && length > 0; ++i) result = " " + fit(result, length - 1);
}

namespace drv {

void window_line(std::string_view text) {
  if (pf::has_runtime()) pf::rt().units().write_line(window_unit(), list_write(text));
}
void window_text(std::string_view text) {
  if (pf::has_runtime()) pf::rt().units().write_line(window_unit(), text);
}

void stop_run(int code, std::string reason, std::string_view text) {
  if (!text.empty() && pf::has_runtime()) {
    auto& rt = pf::rt();
    window_line(text);
    // The listing keeps the reason beside the input errors of the run.
    if (rt.units().is_open(check_listing_unit)) {
      rt.units().write_line(check_listing_unit, list_write(text));
      rt.units().flush(check_listing_unit);
    }
    rt.note(text);
  }
  throw DrvStop{code, std::move(reason)};
}

bool composite_run() {
  const auto& d = areas().design_driver_area;
  return d.girder_type_code == d.girder_type_codes[2];
}

std::string base_path() { return areas().run_file_names_area.input_base_path.trimmed_str(); }
std::string data_name() { return areas().run_file_names_area.input_name.trimmed_str(); }
std::string result_folder() { return base_path() + "_計算結果\\"_sj; }

}  // namespace drv
}  // namespace kavo::section
