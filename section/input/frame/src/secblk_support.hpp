#pragma once
// Small helpers shared by the readers of the girder blocks (points, heights, stiffeners,
// splices, sections, plates): bounded table access, girder point ranges, webs and stations.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "kavo/array.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/block_frame.hpp"

namespace kavo::section::secblk {

inline MainGirderModelArea& model() { return areas().main_girder_model_area; }
inline const GirderGridArea& grid() { return areas().girder_grid_area; }
inline int input_unit() { return areas().work_file_unit_area.input_unit; }
inline int check_unit() { return areas().work_file_unit_area.check_listing_unit; }

// The girder section code of a box girder.
inline constexpr std::int32_t box_code = 2;

template <class T, std::size_t R, class... I>
bool inb(const Array<T, R>& a, I... i) {
  return a.in_bounds({static_cast<long>(i)...});
}

// Value of a table cell, or fallback where the table does not reach.
template <class T, std::size_t R, class... I>
T get(const Array<T, R>& a, T fallback, I... i) {
  return inb(a, i...) ? a(i...) : fallback;
}

// Stores into a table cell that exists; cells outside the table are left alone.
template <class T, std::size_t R, class V, class... I>
void put(Array<T, R>& a, const V& v, I... i) {
  if (inb(a, i...)) a(i...) = v;
}

inline std::int32_t first_point(std::int32_t g) { return get(model().first_cross_line, 0, g); }
inline std::int32_t last_point(std::int32_t g) {
  const auto& m = model();
  if (!inb(m.first_cross_line, g) || !inb(m.panel_count, g)) return -1;
  return m.first_cross_line(g) + m.panel_count(g);
}
inline bool is_box(std::int32_t g, std::int32_t code) { return get(model().girder_section_code, 0, g) == code; }
inline std::int32_t line_mark(std::int32_t g) { return get(model().limit_value_mark, 0, g); }
inline std::int32_t point_mark(std::int32_t g, std::int32_t k, std::int32_t e) {
  return get(model().panel_point_kind, 0, g, k, e);
}

// Station of point k of girder g along web w: the web line of a box girder, else the girder line.
inline double station(std::int32_t g, std::int32_t k, std::int32_t w, bool box) {
  const auto& m = model();
  return box ? get(m.web_point_station, 0.0, g, k, w) : get(m.girder_point_station, 0.0, g, k);
}

inline void order(std::int32_t& a, std::int32_t& b) {
  if (b < a) std::swap(a, b);
}

// First n bytes of a text (as many as it has).
inline std::string_view head(std::string_view text, std::size_t n) { return text.substr(0, std::min(n, text.size())); }

// Web words of the girder blocks: "右…"/"R…" right, "両…"/"C…" both, "左…"/"L…" left; anything
// else an I girder. side_word is true for the first three kinds.
struct WebWord {
  std::int32_t first = 1;
  std::int32_t last = 1;
  bool side_word = false;
};
WebWord web_word(std::string_view word);

// A block reader_spec whose unknown-input report is a blank line, the title as written and the row.
BlockSpec block_spec(std::string_view upper, std::string_view lower, std::string title);

// Texts of 256 characters as the rows' name fields hold them.
std::string cut256(std::string s);

// The stiffener count of a [SEC_V_STIFF] row: its eighth field, after two girder names, two
// cross-line names, the web word, the width and the thickness. False when the row does not
// read so (a switch row, a row with too few fields). The tables are sized from these counts.
bool v_stiff_row_count(std::string_view row, std::int32_t& count);
// Counts above this are refused by the reader rather than sized for: a typing slip such as
// 3000 must not make the stiffener tables gigabytes large.
inline constexpr std::int32_t v_stiff_count_limit = 100;

// The two hint lines written when a box-web word names a girder that is not a box girder.
void write_box_hint(int check_unit, std::string_view block_ref = "[SEC_BOX_WEB_NAME]");

}  // namespace kavo::section::secblk
