#include "kavo/section/report/rtf_table.hpp"

#include "kavo/cp932.hpp"
#include "kavo/section/report/rtf_lines.hpp"

namespace kavo::section {
namespace {

std::string trimmed(const std::string& s) { return std::string(trim_right(s)); }
std::string adjusted(const std::string& s) { return std::string(trim(s)); }
bool is_zero(const std::string& s) { return trim_right(s) == "0"; }

std::vector<int> right_edges(int n, int indent, std::span<const int> widths) {
  std::vector<int> x(static_cast<std::size_t>(std::max(n, 0)));
  int edge = indent;
  for (int i = 0; i < n; ++i) {
    edge += widths[static_cast<std::size_t>(i)];
    x[static_cast<std::size_t>(i)] = edge;
  }
  return x;
}

void write_padding(int unit, const CellPadding& pad) {
  if (!is_zero(pad[2])) rtf_put(unit, "\\clpadt" + trimmed(pad[2]));
  if (!is_zero(pad[3])) rtf_put(unit, "\\clpadr" + trimmed(pad[3]));
}

void write_cells(int unit, int n, std::span<const std::string> font, std::span<const std::string> second,
                 std::span<const std::string> colour, std::span<const std::string> align,
                 std::span<const std::string> text) {
  rtf_put(unit, "\\intbl ");
  for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(n, 0)); ++i)
    rtf_put(unit, trimmed(font[i]) + trimmed(second[i]) + trimmed(align[i]) + trimmed(colour[i]) + " " +
                      adjusted(text[i]) + "\\cell");
  rtf_put(unit, "\\row");
}

}  // namespace

void rtf_write_table_row(int unit, int n, int top_border_flag, int left_indent, std::span<const int> widths,
                         int row_height, std::span<const std::string> font, std::span<const std::string> second,
                         std::span<const std::string> colour, std::span<const std::string> align,
                         std::span<const std::string> text, std::span<const CellPadding> padding,
                         const std::string& top_border, const std::string& bottom_border,
                         std::span<const std::string> vertical_borders, char vertical_align) {
  auto x = right_edges(n, left_indent, widths);
  rtf_put(unit, "\\trowd\\trgaph99\\trleft" + std::to_string(left_indent) + "\\trrh" + std::to_string(row_height));
  for (std::size_t i = 0; i < x.size(); ++i) {
    std::string line = "\\clvertal";
    line += vertical_align;
    if (top_border_flag == 1) line += "\\clbrdrt\\brdrw" + adjusted(top_border) + "\\brdrs ";
    line += "\\clbrdrl\\brdrw" + trimmed(vertical_borders[i]) + "\\brdrs " + "\\clbrdrb\\brdrw" + adjusted(bottom_border);
    if (i + 1 == x.size()) line += "\\brdrs \\clbrdrr\\brdrw" + trimmed(vertical_borders[i + 1]);
    rtf_put(unit, line);
    rtf_put(unit, "\\brdrs ");
    write_padding(unit, padding[i]);
    rtf_put(unit, "\\clpadft3\\clpadfr3 \\cellx" + std::to_string(x[i]));
  }
  write_cells(unit, n, font, second, colour, align, text);
}

void rtf_write_table_row_plain(int unit, int n, int top_border_flag, int left_indent, std::span<const int> widths,
                               int row_height, std::span<const std::string> font,
                               std::span<const std::string> second, std::span<const std::string> colour,
                               std::span<const std::string> align, std::span<const std::string> text,
                               std::span<const CellPadding> padding, std::span<const std::string> top_borders,
                               std::span<const std::string> bottom_borders,
                               std::span<const std::string> vertical_borders, const std::string& vertical_align,
                               std::span<const std::string> merge, std::span<const std::string> shading) {
  auto x = right_edges(n, left_indent, widths);
  rtf_put(unit, "\\trowd\\trgaph99\\trleft" + std::to_string(left_indent) + "\\trrh" + std::to_string(row_height));
  for (std::size_t i = 0; i < x.size(); ++i) {
    rtf_put(unit, "\\clvertal" + trimmed(vertical_align) + trimmed(merge[i]));
    if (!is_zero(top_borders[i]) && top_border_flag == 1)
      rtf_put(unit, "\\clbrdrt\\brdrw" + trimmed(top_borders[i]) + "\\brdrs ");
    if (!is_zero(vertical_borders[i])) rtf_put(unit, "\\clbrdrl\\brdrw" + trimmed(vertical_borders[i]) + "\\brdrs ");
    if (!is_zero(bottom_borders[i])) rtf_put(unit, "\\clbrdrb\\brdrw" + trimmed(bottom_borders[i]) + "\\brdrs ");
    if (i + 1 == x.size() && !is_zero(vertical_borders[i + 1]))
      rtf_put(unit, "\\clbrdrr\\brdrw" + trimmed(vertical_borders[i + 1]) + "\\brdrs ");
    write_padding(unit, padding[i]);
    rtf_put(unit, trimmed(shading[i]) + "\\clpadft3\\clpadfr3 \\cellx" + std::to_string(x[i]));
  }
  write_cells(unit, n, font, second, colour, align, text);
}

TableRow::TableRow(std::vector<int> cell_widths, const std::string& border) : widths(std::move(cell_widths)) {
  std::size_t n = widths.size();
  font.assign(n, "");
  second.assign(n, "");
  colour.assign(n, "");
  align.assign(n, "");
  text.assign(n, "");
  padding.assign(n, CellPadding{"0", "0", "0", "0"});
  vertical_borders.assign(n + 1, border);
}

void TableRow::write(int unit) const {
  rtf_write_table_row(unit, cells(), top_border_flag, left_indent, widths, height, font, second, colour, align, text,
                      padding, top_border, bottom_border, vertical_borders, vertical_align);
}

}  // namespace kavo::section
