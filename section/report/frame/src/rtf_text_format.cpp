#include "kavo/section/report/rtf_text_format.hpp"

#include <cmath>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"

namespace kavo::section {

std::string report_number(double value, int decimals) { return std::string(trim(fmt_f(value, 20, decimals))); }
std::string report_integer(long long value) { return std::string(trim(fmt_i(value, 20))); }

std::string rtf_format_heading_line(int level, std::string_view font_size, std::string_view number,
                                    std::string_view title, std::string_view bookmark, std::string_view page,
                                    int leader_flag) {
  std::string line = "{";
  if (level >= 2 && level <= 6) line.append(static_cast<std::size_t>(level), ' ');
  line += "\\fs";
  line += trim(font_size);
  line += "\\f10 ";
  line = std::string(trim_right(line)) + " " + std::string(trim(number));
  std::string_view mark = trim(bookmark);
  line = std::string(trim_right(line));
  if (!bookmark.empty() && bookmark.front() == '0')
    line += " {";
  else
    line += " {\\field{\\*\\fldinst{HYPERLINK \\\\l \"" + std::string(mark) + "\"}}";
  line = std::string(trim_right(line)) + "{\\fldrslt{\\cf1\\f10 " + std::string(trim(title)) + "}}}}";
  std::string leader;
  if (leader_flag == 1) {
    long long fill = 71 - static_cast<long long>(trim_right(number).size() + trim_right(title).size());
    // "･", the half-width middle dot: one byte in cp932.
    for (long long i = 0; i < fill; ++i) leader += '\xA5';
  }
  line = std::string(trim_right(line)) + "\\tab" + leader + std::string(trim(page)) + "\\tab\\par";
  return line;
}

void rtf_format_power_of_ten(double value, std::string& text, int decimals) {
  auto cut = [decimals](double v) {
    std::string s(trim(fmt_f(v, 60, 20)));
    std::size_t point = s.find('.');
    if (point != std::string::npos) s.resize(point + 1 + static_cast<std::size_t>(decimals));
    return s;
  };
  int k = 0;
  double x = value;
  if (value > 1.0) {
    while (x > 1.0) {
      x *= 0.1;
      ++k;
    }
  }
  if (k >= 2) {
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    float m = static_cast<float>(std::floor(10.0 * x * scale + 0.5) / scale);
    text = cut(m) + "{\\f11 " + "×"_sj + "}10{\\super " + std::to_string(k - 1) + "}";
  } else {
    text = cut(value);
  }
}

}  // namespace kavo::section
