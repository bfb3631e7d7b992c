#include "kavo/section/report/rtf_shapes.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/report/rtf_lines.hpp"

namespace kavo::section {
namespace {

struct StyleEntry {
  std::string code;
  std::string value;
};

std::vector<StyleEntry> parse_style(std::string_view style) {
  std::vector<StyleEntry> out;
  std::size_t start = 0;
  while (start <= style.size()) {
    std::size_t comma = style.find(',', start);
    std::string_view entry = style.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    entry = trim(entry);
    if (entry.size() >= 2) out.push_back({std::string(entry.substr(0, 2)), std::string(entry.substr(2))});
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

// Windows colour value (blue * 65536 + green * 256 + red) of an LC or FC value, as text.
std::string colour_number(const std::string& v) {
  if (v == "1") return "16711680";
  if (v == "2") return "255";
  if (v == "3") return "25600";
  if (!v.empty() && v[0] == '#') return v.substr(1, 20);
  return "0";
}

// The LW value in EMU; 12667 EMU a point, as the reports have always been drawn.
std::string line_width_emu(const std::string& v) {
  char* end = nullptr;
  double w = std::strtod(v.c_str(), &end);
  if (end == v.c_str()) w = 0.0;  // a malformed width draws the thinnest line
  return std::to_string(static_cast<long long>(std::floor(w * 12667.0 + 0.5)));
}

std::string prop(std::string_view name, std::string_view value) {
  return "{\\sp{\\sn " + std::string(name) + "}{\\sv " + std::string(value) + "}}";
}

std::string bounds_line(int left, int top, int right, int bottom) {
  return "{\\shp{\\*\\shpinst\\shpleft" + std::to_string(left) + "\\shptop" + std::to_string(top) + "\\shpright" +
         std::to_string(right) + "\\shpbottom" + std::to_string(bottom) + "\\shpbyignore\\shpwr3";
}

// Style lines of the line kinds (LT LW LC FL FC, and AS AE for a line); returns the fill default.
void line_style(const std::vector<StyleEntry>& entries, bool arrows, std::vector<std::string>& lines) {
  std::string line_colour = "0";
  bool filled = false, fill_colour = false;
  for (const auto& e : entries) {
    if (e.code == "LT") {
      lines.push_back(prop("lineDashing", e.value));
    } else if (e.code == "LW") {
      lines.push_back(prop("lineWidth", line_width_emu(e.value)));
    } else if (e.code == "LC") {
      line_colour = colour_number(e.value);
      lines.push_back(prop("lineColor", line_colour));
    } else if (e.code == "FL") {
      lines.push_back(prop("fFilled", e.value));
      filled = true;
    } else if (e.code == "FC") {
      lines.push_back(prop("fillColor", colour_number(e.value)));
      fill_colour = true;
    } else if (arrows && e.code == "AS" && e.value == "1") {
      lines.push_back(prop("lineStartArrowhead", "5"));
      lines.push_back(prop("lineStartArrowWidth", "0"));
      lines.push_back(prop("lineStartArrowLength", "0"));
    } else if (arrows && e.code == "AE" && e.value == "1") {
      lines.push_back(prop("lineEndArrowhead", "5"));
      lines.push_back(prop("lineEndArrowWidth", "0"));
      lines.push_back(prop("lineEndArrowLength", "0"));
    }
  }
  // A filled object without its own fill colour is filled in its line colour.
  if (filled && !fill_colour) lines.push_back(prop("fillColor", line_colour));
}

void write_lines(int unit, const std::vector<std::string>& lines) {
  for (const auto& l : lines) rtf_put(unit, trim(l));
}

platform::Rgb windows_colour(long v) {
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
          static_cast<std::uint8_t>((v >> 16) & 0xFF)};
}

long preview_colour(const std::string& v) {
  if (v == "1") return 16711680;
  if (v == "2") return 255;
  if (v == "3") return 65280;
  if (!v.empty() && v[0] == '#') return std::strtol(v.c_str() + 1, nullptr, 10);
  return 0;
}

constexpr double pi = 3.14159265358979323846;

void preview_shape(std::string_view kind, int x, int y, int dx, int dy, std::string_view style,
                   std::string_view text) {
  auto& r = platform::rt();
  const auto& st = areas().shape_preview_area;
  const int w = st.window_unit;
  const double X = x / 10.0, Y = y / 10.0, W = dx / 10.0, H = -dy / 10.0;
  r.set_colour(w, windows_colour(0));
  bool start_arrow = false, end_arrow = false;
  int align = 0, angle = 0;
  for (const auto& e : parse_style(style)) {
    if (e.code == "LC") r.set_colour(w, windows_colour(preview_colour(e.value)));
    if (e.code == "AS" && e.value == "1") start_arrow = true;
    if (e.code == "AE" && e.value == "1") end_arrow = true;
    if (e.code == "AL") align = e.value == "1" ? 1 : e.value == "2" ? 2 : 0;
    if (e.code == "AG") angle = e.value == "2" ? 900 : 0;
  }
  if (kind == "LINE") {
    r.move_to(w, X, Y);
    r.line_to(w, X + W, Y + H);
    const double theta = std::fabs(W) > 0.001 ? std::atan(H / W) : pi / 2;
    const double s = std::fabs(W) > 0.001 ? (W < 0 ? -1.0 : 1.0) : (H < 0 ? -1.0 : 1.0);
    const double L = st.arrow_length;
    for (double a : {theta + pi / 6, theta - pi / 6}) {
      if (start_arrow) {
        r.move_to(w, X, Y);
        r.line_to(w, X + s * L * std::cos(a), Y + s * L * std::sin(a));
      }
      if (end_arrow) {
        r.move_to(w, X + W, Y + H);
        r.line_to(w, X + W - s * L * std::cos(a), Y + H - s * L * std::sin(a));
      }
    }
  } else if (kind == "RECT") {
    r.rectangle(w, true, X, Y, X + W, Y + H);
  } else if (kind == "TEXT") {
    if (angle == 900)
      r.move_to(w, X - W, Y + H);
    else if (align == 1)
      r.move_to(w, X, Y - H);
    else
      r.move_to(w, X - W / 10.0, Y - H);
    r.set_text_angle(w, angle);
    r.graphic_text(w, trim_right(text));
    r.set_text_angle(w, 0);
  }
  r.set_colour(w, windows_colour(0));
}

}  // namespace

void rtf_write_shape(int unit, std::string_view kind, int x, int y, int dx, int dy, std::string_view style,
                     std::string_view text) {
  if (unit == screen_unit) {
    preview_shape(kind, x, y, dx, dy, style, text);
    return;
  }
  std::vector<std::string> lines;
  lines.push_back(bounds_line(x, y, x + dx, y + dy));
  const char* type = kind == "LINE" ? "20" : kind == "RECT" ? "1" : kind == "ELLI" ? "3" : "202";
  lines.push_back(prop("shapeType", type));
  auto entries = parse_style(style);
  if (kind == "TEXT") {
    std::string colour, alignment, size;
    for (const auto& e : entries) {
      if (e.code == "LC") colour = e.value == "1" ? "\\cf1" : e.value == "2" ? "\\cf5" : e.value == "3" ? "\\cf3" : "\\cf0";
      if (e.code == "AL") alignment = e.value == "1" ? "\\qc" : e.value == "2" ? "\\qr" : "\\ql";
      if (e.code == "FS") size = "\\fs" + std::string(trim(e.value));
      if (e.code == "AG") lines.push_back(prop("txflTextFlow", e.value));
    }
    for (const char* name : {"fFilled", "fLine", "dxTextLeft", "dyTextTop", "dxTextRight", "dyTextBottom"})
      lines.push_back(prop(name, "0"));
    lines.push_back("{\\shptxt " + size + alignment + colour + " " + std::string(trim(text)));
    lines.push_back("{\\par}}");
  } else {
    line_style(entries, kind == "LINE", lines);
  }
  lines.push_back("}}");
  write_lines(unit, lines);
}

void rtf_write_quad_shape(int unit, int x, int y, int w, int h, int p1x, int p1y, int p2x, int p2y, int p3x,
                          int p3y, int p4x, int p4y, std::string_view style) {
  if (unit == screen_unit) {
    auto& r = platform::rt();
    const int win = areas().shape_preview_area.window_unit;
    r.set_colour(win, windows_colour(0));
    for (const auto& e : parse_style(style))
      if (e.code == "LC" || e.code == "FC") r.set_colour(win, windows_colour(preview_colour(e.value)));
    // The runtime draws filled rectangles only; the quadrilateral preview is its outline.
    const double X = x / 10.0, Y = y / 10.0;
    const int px[5] = {p1x, p2x, p3x, p4x, p1x}, py[5] = {p1y, p2y, p3y, p4y, p1y};
    r.move_to(win, X + px[0] / 10.0, Y - py[0] / 10.0);
    for (int i = 1; i < 5; ++i) r.line_to(win, X + px[i] / 10.0, Y - py[i] / 10.0);
    r.set_colour(win, windows_colour(0));
    return;
  }
  auto n = [](int v) { return std::to_string(v); };
  std::vector<std::string> lines;
  lines.push_back(bounds_line(x, y, x + w, y + h));
  lines.push_back(prop("shapeType", "0"));
  lines.push_back(prop("fFlipH", "0"));
  lines.push_back(prop("fFlipV", "0"));
  lines.push_back(prop("geoRight", n(w)));
  lines.push_back(prop("geoBottom", n(h)));
  lines.push_back(prop("shapePath", "4"));
  lines.push_back("{\\sp{\\sn pVerticies}{\\sv 8;5;(" + n(p1x) + "," + n(p1y) + ");(" + n(p2x) + "," + n(p2y) + ");(" +
                  n(p3x) + "," + n(p3y) + ");(" + n(p4x) + "," + n(p4y) + ");(" + n(p1x) + "," + n(p1y) + ")}}");
  line_style(parse_style(style), false, lines);
  lines.push_back(prop("pSegmentInfo", "2;12;16384;44032;1;44032;1;44032;1;44032;1;44032;24577;32768"));
  lines.push_back("}}");
  write_lines(unit, lines);
}

}  // namespace kavo::section
