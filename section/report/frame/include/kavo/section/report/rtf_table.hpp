#pragma once
// RTF table rows: the two row writers every report table goes through, and a row record that
// the table writers fill and hand over.
#include <array>
#include <span>
#include <string>
#include <vector>

namespace kavo::section {

using CellPadding = std::array<std::string, 4>;  // only slots 3 (\clpadt) and 4 (\clpadr) are used

// One table row: "\trowd" .. "\row". Texts are cp932 RTF source; widths and heights twips.
void rtf_write_table_row(int unit, int cell_count, int top_border_flag, int left_indent,
                         std::span<const int> widths, int row_height, std::span<const std::string> font,
                         std::span<const std::string> second, std::span<const std::string> colour,
                         std::span<const std::string> align, std::span<const std::string> text,
                         std::span<const CellPadding> padding, const std::string& top_border,
                         const std::string& bottom_border, std::span<const std::string> vertical_borders,
                         char vertical_align);

// The writer for merged and shaded cells: borders per cell, "0" leaves a border out.
void rtf_write_table_row_plain(int unit, int cell_count, int top_border_flag, int left_indent,
                               std::span<const int> widths, int row_height, std::span<const std::string> font,
                               std::span<const std::string> second, std::span<const std::string> colour,
                               std::span<const std::string> align, std::span<const std::string> text,
                               std::span<const CellPadding> padding, std::span<const std::string> top_borders,
                               std::span<const std::string> bottom_borders,
                               std::span<const std::string> vertical_borders, const std::string& vertical_align,
                               std::span<const std::string> merge, std::span<const std::string> shading);

// A row description for the table writers of the report; write() calls rtf_write_table_row.
struct TableRow {
  int top_border_flag = 0;
  int left_indent = 0;
  int height = 300;
  std::vector<int> widths;
  std::vector<std::string> font, second, colour, align, text;
  std::vector<CellPadding> padding;
  std::string top_border = "9", bottom_border = "9";
  std::vector<std::string> vertical_borders;
  char vertical_align = 'c';

  // n cells of the given widths, every prefix blank, padding "0", vertical borders `border`.
  explicit TableRow(std::vector<int> cell_widths, const std::string& border = "9");
  int cells() const { return static_cast<int>(widths.size()); }
  void all(std::vector<std::string>& field, const std::string& value) { field.assign(widths.size(), value); }
  void write(int unit) const;
};

}  // namespace kavo::section
