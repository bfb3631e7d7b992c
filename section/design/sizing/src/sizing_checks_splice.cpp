// One bolt pitch of a field splice against its limits (highway bridge design code, steel
// bridges: high-strength bolted joints, minimum and maximum bolt spacing). Below the
// standard pitch but at or above 3d is a warning; below 3d, or beyond the maximum, an error.
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/section/design/sizing_checks.hpp"
#include "sizing_checks_internal.hpp"

namespace kavo::section {

namespace {

// A centre spacing is marked by a leading "-", which is not printed.
bool drop_centre_mark(FixedText<80>& label) {
  if (label.view().front() != '-') return false;
  label = label.view().substr(1);
  return true;
}

std::string pitch_text(double x_mm) { return std::string(trim(fmt_f(x_mm, 20, 1))); }
std::string limit_text(std::int32_t mm) { return std::string(trim(fmt_i(mm, 20))); }

}  // namespace

void sec_check_bolt_spacing(double pitch_mm, std::int32_t standard_minimum_mm, std::int32_t second_minimum_mm,
                            std::int32_t maximum_mm, FixedText<80>& label, std::int32_t unit,
                            std::string_view girder_name, std::string_view splice_name,
                            std::int32_t& girder_error_tally, std::int32_t& splice_errors,
                            std::int32_t& position_error_tally, std::int32_t& girder_warning_tally,
                            std::int32_t& splice_warnings) {
  const double x = pitch_mm;
  const std::string place = checks::place_line(girder_name, "  継手     ="_sj, splice_name);
  const auto error_counted = [&] {
    ++girder_error_tally;
    ++splice_errors;
    ++position_error_tally;
  };

  if (x < standard_minimum_mm && x >= second_minimum_mm) {
    drop_centre_mark(label);
    checks::write_line(unit, "  継手 Warning: "_sj + label.trimmed_str() + "ボルトの最小間隔は確保していません!"_sj);
    checks::write_line(unit, place);
    checks::write_line(unit, std::string(10, ' ') + pitch_text(x) + "< ボルトの最小間隔 = "_sj +
                                 FixedText<20>(limit_text(standard_minimum_mm)).str());
    ++girder_warning_tally;
    ++splice_warnings;
  } else if (x + 1e-6 < second_minimum_mm) {
    error_counted();
    const bool centre = drop_centre_mark(label);
    checks::write_line(unit, "");
    checks::write_line(unit, "  継手 Error: "_sj + label.trimmed_str() +
                                 (centre ? "ボルトの最小間隔は確保していません!"_sj
                                         : "ボルトの最小間隔(3d)は確保していません!"_sj));
    checks::write_line(unit, place);
    checks::write_line(unit, std::string(12, ' ') + pitch_text(x) + " < ボルトの最小間隔 = "_sj +
                                 limit_text(second_minimum_mm));
  }

  if (x > maximum_mm + 1e-6) {
    drop_centre_mark(label);
    checks::write_line(unit, "");
    checks::write_line(unit, "  継手 Error: "_sj + label.trimmed_str() + "ボルトの最大間隔を超えました!"_sj);
    checks::write_line(unit, place);
    checks::write_line(unit, std::string(12, ' ') + pitch_text(x) + " > ボルトの最大間隔 = "_sj +
                                 limit_text(maximum_mm) + " [dMAX = 12t or 150(M22),170(M24),130(M20)]");
    error_counted();
  }
}

}  // namespace kavo::section
