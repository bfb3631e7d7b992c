#pragma once
// Small text builders of the calculation report.
#include <string>
#include <string_view>

namespace kavo::section {

// One contents line: number and title at an indent by level, the title as a hyperlink to the
// bookmark (none when the bookmark begins with "0"), an optional dot leader and the page text.
// The whole line is returned: a long title is never cut, so the line's groups stay closed.
std::string rtf_format_heading_line(int level, std::string_view font_size, std::string_view number,
                                    std::string_view title, std::string_view bookmark, std::string_view page,
                                    int leader_flag);

// A value above 10 as "m{\f11 ×}10{\super e}" with n decimals in the mantissa; other values
// as plain text with n decimals cut off (not rounded).
void rtf_format_power_of_ten(double value, std::string& text, int decimals);

// A report number: fixed point with the given decimals in a 20-character field, left-adjusted
// and trimmed (fmt_f(F20.d)).
std::string report_number(double value, int decimals);
// A whole number as I20, left-adjusted and trimmed.
std::string report_integer(long long value);

}  // namespace kavo::section
