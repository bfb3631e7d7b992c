#pragma once
// Drawing objects of the report figures: lines, rectangles, ellipses and text boxes, and the
// filled quadrilateral, written as RTF shape groups, or drawn in the preview window when the
// unit is the screen unit.
#include <string_view>

namespace kavo::section {

inline constexpr int screen_unit = 99999;

// kind "LINE", "RECT", "ELLI" or "TEXT"; x, y, dx, dy in twips; style: comma-separated codes
// LW LT LC FL FC AS AE AL AG FS; text: RTF source of a TEXT box (braces must balance).
void rtf_write_shape(int unit, std::string_view kind, int x, int y, int dx, int dy, std::string_view style,
                     std::string_view text);

// Free-form quadrilateral in the box (x, y, w, h); vertices relative to the box's top left.
void rtf_write_quad_shape(int unit, int x, int y, int w, int h, int p1x, int p1y, int p2x, int p2y, int p3x,
                          int p3y, int p4x, int p4y, std::string_view style);

}  // namespace kavo::section
