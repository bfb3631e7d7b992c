// Cross-beam vertical stiffeners [CBD_CROSS_V_STIFF] 534: sizing pass and reading pass.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"

namespace kavo::section {

namespace {

BlockSpec v_stiff_spec() {
  return cbd_block_spec("[CBD_CROSS_V_S", "[cbd_cross_v_s", " Unknown input in 534 [CBD_CROSS_V_STIFF] 寸法値単位"_sj);
}

struct StiffRow {
  std::string names[4];
  std::int32_t count = 0;
  std::string side;
  double width = 0, thickness = 0;
  std::vector<double> pitch;
  bool equal_spacing = false;
  std::string material;
};

bool read_stiff_row(std::string_view line, std::int32_t capacity, StiffRow& row) {
  {
    StiffRow r;
    ListReader in(line);
    for (auto& n : r.names) in.read(n);
    in(r.count, r.side, r.width, r.thickness);
    if (in.ok() && r.count <= capacity) {
      r.pitch.assign(static_cast<std::size_t>(std::max(r.count, 0)), 0.0);
      for (double& p : r.pitch) in.read(p);
      in.read(r.material);
      if (in.ok()) {
        row = std::move(r);
        return true;
      }
    }
  }
  StiffRow r;
  std::string pitch_word;
  ListReader in(line);
  for (auto& n : r.names) in.read(n);
  in(r.count, r.side, r.width, r.thickness, pitch_word, r.material);
  if (!in.ok() || !begins_with(pitch_word, "等"_sj) || r.count > capacity) return false;
  r.equal_spacing = true;
  row = std::move(r);
  return true;
}

// Plan point where a cross beam meets girder g at cross line c: the facing top web line of a box
// girder (web line 2 right or 1 left), else the girder line.
bool member_end_point(std::int32_t g, std::int32_t c, std::int32_t web_line, double& x, double& y) {
  const CrossMemberModelArea& m = areas().cross_member_model_area;
  if (cbd_is_box_girder(g)) {
    if (!m.cbd_box_web_point_coord.in_bounds({g, c, 2, web_line})) return false;
    x = m.cbd_box_web_point_coord(g, c, 1, web_line);
    y = m.cbd_box_web_point_coord(g, c, 2, web_line);
    return true;
  }
  if (!m.cbd_girder_point_coord.in_bounds({g, c, 2})) return false;
  x = m.cbd_girder_point_coord(g, c, 1);
  y = m.cbd_girder_point_coord(g, c, 2);
  return true;
}

}  // namespace

void zoz_scan_cbd_cross_v_stiff(int& data_unit) {
  std::int32_t& max_count = areas().cross_member_model_area.cross_v_stiff_max_count;
  max_count = 10;
  int silent = 0;
  BlockReader reader(v_stiff_spec(), data_unit, silent);
  if (!reader.find()) return;
  while (reader.next()) {
    std::string w[4];
    std::int32_t n = 0;
    if (reader.read(w[0], w[1], w[2], w[3], n) == IoStatus::ok) max_count = std::max(max_count, n);
  }
}

void zoz_read_cbd_cross_v_stiff(std::string& line_buffer, std::int32_t& keep_rows_flag, int& data_unit,
                                int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  const BlockSpec reader_spec = v_stiff_spec();
  BlockReader reader(reader_spec, data_unit, check_unit);
  if (!reader.find()) return;
  const std::int32_t capacity = std::max(m.cross_v_stiff_max_count, 0);
  while (read_line_buffer(data_unit, line_buffer)) {
    const std::string line(trim_left(line_buffer));
    if (begins_with(line, "[E") || begins_with(line, "[e")) return;
    auto report = [&] {
      ++error_count;
      write_unknown_input(check_unit, reader_spec.report, trim_right(line));
    };
    std::string w1, w2;
    if (!cbd_split_two_words(line, w1, w2)) {
      report();
      continue;
    }
    if (cbd_is_switch_line(w1)) {
      a.cbd_auto_switch_area.auto_cross_v_stiff = cbd_switch_value(w2);
      if (a.cbd_auto_switch_area.auto_cross_v_stiff == 1 && keep_rows_flag == 0) return;
      continue;
    }
    StiffRow row;
    CbdMemberRange r;
    bool no_bay = false;
    if (!read_stiff_row(line, capacity, row) ||
        !cbd_member_range(row.names[0], row.names[1], row.names[2], row.names[3], r, no_bay)) {
      report();
      continue;
    }
    if (no_bay) continue;
    const std::int32_t n = std::max(row.count, 0);
    const bool fits = m.cross_v_stiff_count.in_bounds({r.bay_last, r.c2}) &&
                      m.cross_v_stiff_side.in_bounds({r.bay_last, r.c2}) &&
                      m.cross_v_stiff_width.in_bounds({r.bay_last, r.c2}) &&
                      m.cross_v_stiff_thickness.in_bounds({r.bay_last, r.c2}) &&
                      m.cross_v_stiff_material.in_bounds({r.bay_last, r.c2}) &&
                      (n == 0 || m.cross_v_stiff_pitch.in_bounds({r.bay_last, r.c2, n}));
    if (!fits) {
      report();
      continue;
    }
    const std::int32_t side = begins_with(row.side, "始"_sj) ? 1 : begins_with(row.side, "終"_sj) ? 0 : 2;
    for (std::int32_t c = r.c1; c <= r.c2; ++c)
      for (std::int32_t b = r.bay_first; b <= r.bay_last; ++b) {
        if (row.equal_spacing) {
          double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
          if (member_end_point(b, c, 2, x1, y1) && member_end_point(b + 1, c, 1, x2, y2)) {
            const double pitch = 1000.0 * std::hypot(x2 - x1, y2 - y1) / (n + 1);
            for (std::int32_t k = 1; k <= n; ++k) m.cross_v_stiff_pitch(b, c, k) = pitch;
          }
        } else {
          for (std::int32_t k = 1; k <= n; ++k) m.cross_v_stiff_pitch(b, c, k) = row.pitch[static_cast<std::size_t>(k - 1)];
        }
        m.cross_v_stiff_count(b, c) = row.count;
        m.cross_v_stiff_width(b, c) = row.width;
        m.cross_v_stiff_thickness(b, c) = row.thickness;
        m.cross_v_stiff_material(b, c) = row.material;
        m.cross_v_stiff_side(b, c) = side;
      }
  }
}

}  // namespace kavo::section
