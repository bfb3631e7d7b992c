// Grid blocks of the cross-member data: names 501, girder ranges 503, coordinates 504 and the
// switches of 505-507.
#include <algorithm>
#include <cmath>

#include "force_records.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

namespace {

using force_detail::grow;
using force_detail::RecordStream;

// Index of name in the first n entries of table, 0 when absent; never reports.
std::int32_t find_name(std::string_view name, std::int32_t n, const NameTable& table) {
  std::int32_t silent = -1;
  return zoz_find_name_index(name, silent, 0, std::min<std::int32_t>(n, static_cast<std::int32_t>(table.size())),
                             table, "");
}

// Reads a count and that many names, running on over the following records of the work copy.
// The count and the names read before a failure stay stored.
bool read_name_list(const BlockReader& reader, std::int32_t& count, NameTable& names) {
  RecordStream in(reader.input_unit());
  in.start_with(reader.line());
  std::string key;
  std::int32_t n = 0;
  if (in.item(key) != IoStatus::ok || in.item(n) != IoStatus::ok || n > cbd_grid_name_limit) {
    in.finish();
    return false;
  }
  count = n;
  if (n > static_cast<std::int32_t>(names.size())) grow(names, {n});
  for (std::int32_t i = 1; i <= n; ++i) {
    std::string word;
    if (in.item(word) != IoStatus::ok) {
      in.finish();
      return false;
    }
    names(i) = std::string_view(word).substr(0, safe_cut_length(word, 20));
  }
  in.finish();
  return true;
}

// The file writer appends type suffixes ("_横桁", "_仮想") to cross-line names; the name ends
// at the first single-byte underscore after its first byte.
void cut_cross_line_suffixes(GirderGridArea& grid) {
  const std::int32_t n = std::min<std::int32_t>(grid.cross_line_count, static_cast<std::int32_t>(grid.cross_line_names.size()));
  for (std::int32_t c = 1; c <= n; ++c) {
    const std::string name = grid.cross_line_names(c).trimmed_str();
    std::size_t i = 0;
    while (i < name.size()) {
      if (is_lead_byte(static_cast<unsigned char>(name[i])) && i + 1 < name.size()) {
        i += 2;
        continue;
      }
      if (i > 0 && name[i] == '_') {
        grid.cross_line_names(c) = std::string_view(name).substr(0, i);
        break;
      }
      ++i;
    }
  }
}

double plan_distance(double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0); }

// Distances along each girder line of the cross-member model from the girder's first point.
void cbd_girder_stations(CrossMemberModelArea& m, std::int32_t ng) {
  for (std::int32_t g = 1; g <= ng; ++g) {
    if (!m.cbd_girder_first_point.in_bounds({g}) || !m.cbd_girder_point_count.in_bounds({g})) continue;
    const std::int32_t f = m.cbd_girder_first_point(g), n = m.cbd_girder_point_count(g);
    if (!m.cbd_girder_station.in_bounds({g, f})) continue;
    m.cbd_girder_station(g, f) = 0;
    for (std::int32_t j = f + 1; j <= f + n; ++j) {
      if (!m.cbd_girder_station.in_bounds({g, j}) || !m.cbd_girder_point_coord.in_bounds({g, j, 2})) break;
      m.cbd_girder_station(g, j) =
          m.cbd_girder_station(g, j - 1) + plan_distance(m.cbd_girder_point_coord(g, j - 1, 1), m.cbd_girder_point_coord(g, j - 1, 2),
                                                         m.cbd_girder_point_coord(g, j, 1), m.cbd_girder_point_coord(g, j, 2));
    }
  }
}

// The same in the main-girder model: a positive segment length read from [CBD_COOR] stands,
// 0 or less is replaced by the plan distance; then the segments are summed along the girder.
void main_girder_stations(MainGirderModelArea& m, std::int32_t ng) {
  for (std::int32_t g = 1; g <= ng; ++g) {
    if (!m.first_cross_line.in_bounds({g}) || !m.panel_count.in_bounds({g})) continue;
    const std::int32_t f = m.first_cross_line(g), n = m.panel_count(g);
    if (!m.girder_station.in_bounds({g, f})) continue;
    m.girder_station(g, f) = 0;
    std::int32_t last = f;
    for (std::int32_t j = f + 1; j <= f + n; ++j) {
      if (!m.girder_station.in_bounds({g, j}) || !m.girder_point_xyz.in_bounds({g, j, 2})) break;
      if (m.girder_station(g, j) <= 0)
        m.girder_station(g, j) = plan_distance(m.girder_point_xyz(g, j - 1, 1), m.girder_point_xyz(g, j - 1, 2),
                                               m.girder_point_xyz(g, j, 1), m.girder_point_xyz(g, j, 2));
      last = j;
    }
    for (std::int32_t j = f + 1; j <= last; ++j) m.girder_station(g, j) += m.girder_station(g, j - 1);
  }
}

// Sizes the main-girder tables that 503 and 504 fill to the grid counts, keeping their values.
void size_main_girder_tables(SectionAreas& a) {
  const GirderGridArea& grid = a.girder_grid_area;
  MainGirderModelArea& m = a.main_girder_model_area;
  const long ng = std::max(grid.main_girder_count, 0), nc = std::max(grid.cross_line_count, 0),
             nl = std::max(grid.line_count, 0);
  grow(m.first_cross_line, {ng});
  grow(m.panel_count, {ng});
  grow(m.girder_station, {ng, nc});
  grow(m.girder_point_xyz, {ng, nc, 3});
  grow(m.girder_coordinate, {ng, nc, 3});
  grow(m.line_coordinate, {nl, nc, 3});
}

// Reaction of 503 and 504 to their switch line: true when the reader is to return at once.
bool switch_line_returns(std::int32_t target, std::int32_t& switch_value, std::string_view word2) {
  if (target == cbd_target_main_girder_model) return false;  // passed over, switch unchanged
  switch_value = cbd_switch_value(word2);
  return switch_value == 1;
}

void read_switch_only(int& data_unit, std::string_view upper, std::string_view lower, std::int32_t& switch_value) {
  BlockReader reader(cbd_block_spec(upper, lower, ""), data_unit, 0);
  if (!reader.find() || !reader.next()) return;
  std::string w1, w2;
  if (!cbd_split_two_words(reader.line(), w1, w2)) return;
  if (cbd_is_switch_line(w1)) switch_value = cbd_switch_value(w2);
}

}  // namespace

void zoz_read_cbd_grid(int& data_unit, int& check_unit, std::int32_t& error_count, std::int32_t& /*unused*/,
                       std::int32_t& grl_input_flag) {
  SectionAreas& a = areas();
  GirderGridArea& grid = a.girder_grid_area;
  BlockReader reader(cbd_block_spec("[CBD_GRID]", "[cbd_grid]",
                                    " Unknown input in 501 [CBD_GRID] 主桁,横桁(対傾構),ライン名の入力"_sj),
                     data_unit, check_unit);
  if (reader.find()) {
    while (reader.next()) {
      const CbdRowLead lead = cbd_row_lead(reader, a.cbd_auto_switch_area.auto_grid, true, error_count);
      if (lead != CbdRowLead::data) continue;
      const std::string& line = reader.line();
      bool read = false, known = true;
      if (begins_with(line, "主"_sj) || begins_with(line, "Gi"))
        read = read_name_list(reader, grid.main_girder_count, grid.main_girder_names);
      else if (begins_with(line, "ラ"_sj) || begins_with(line, "LI"))
        read = read_name_list(reader, grid.line_count, grid.line_names);
      else if (begins_with(line, "横"_sj) || begins_with(line, "SW"))
        read = read_name_list(reader, grid.cross_line_count, grid.cross_line_names);
      else
        known = false;
      if (!known || !read) reader.report_unknown(error_count);
    }
  }
  if (grl_input_flag != 1) cut_cross_line_suffixes(grid);
}

void zoz_read_cbd_girder_range(std::int32_t& target, int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  const GirderGridArea& grid = a.girder_grid_area;
  CrossMemberModelArea& cm = a.cross_member_model_area;
  MainGirderModelArea& m = a.main_girder_model_area;
  const bool main_model = target == cbd_target_main_girder_model;
  if (main_model) size_main_girder_tables(a);
  BlockReader reader(cbd_block_spec("[CBD_GIRDER_R", "[cbd_girder_r",
                                    " Unknown input in 503 [CBD_GIRDER_RANGE] 主桁有効範囲"_sj),
                     data_unit, check_unit);
  if (reader.find()) {
    while (reader.next()) {
      std::string w1, w2, w3;
      if (!cbd_split_two_words(reader.line(), w1, w2)) {
        reader.report_unknown(error_count);
        continue;
      }
      if (cbd_is_switch_line(w1)) {
        if (switch_line_returns(target, a.cbd_auto_switch_area.auto_girder_range, w2)) return;
        continue;
      }
      bool stored = false;
      if (reader.read(w1, w2, w3) == IoStatus::ok) {
        const std::int32_t g = find_name(w1, grid.main_girder_count, grid.main_girder_names);
        std::int32_t c1 = find_name(w2, grid.cross_line_count, grid.cross_line_names);
        std::int32_t c2 = find_name(w3, grid.cross_line_count, grid.cross_line_names);
        if (c1 > c2) std::swap(c1, c2);
        if (g > 0 && c1 > 0 && c1 != c2) {
          auto& first = main_model ? m.first_cross_line : cm.cbd_girder_first_point;
          auto& count = main_model ? m.panel_count : cm.cbd_girder_point_count;
          if (first.in_bounds({g}) && count.in_bounds({g})) {
            first(g) = c1;
            count(g) = c2 - c1;
            stored = true;
          }
        }
      }
      if (!stored) reader.report_unknown(error_count);
    }
  }
  if (main_model)
    main_girder_stations(m, grid.main_girder_count);
  else
    cbd_girder_stations(cm, grid.main_girder_count);
}

void zoz_read_cbd_coor(std::int32_t& target, int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  const GirderGridArea& grid = a.girder_grid_area;
  CrossMemberModelArea& cm = a.cross_member_model_area;
  MainGirderModelArea& m = a.main_girder_model_area;
  const bool main_model = target == cbd_target_main_girder_model;
  if (main_model) size_main_girder_tables(a);
  BlockReader reader(cbd_block_spec("[CBD_COOR", "[cbd_coor", " Unknown input in [CBD_COOR] 504. 格子座標"_sj, true),
                     data_unit, check_unit);
  if (!reader.find()) return;
  const bool box_grid = m.girder_section_code.in_bounds({1}) && m.girder_section_code(1) == 2;
  while (reader.next()) {
    std::string point, cross;
    if (!cbd_split_two_words(reader.line(), point, cross)) {
      reader.report_unknown(error_count);
      continue;
    }
    if (cbd_is_switch_line(point)) {
      if (switch_line_returns(target, a.cbd_auto_switch_area.auto_coor, cross)) return;
      continue;
    }
    double x = 0, y = 0, z = 0, height = 0, segment = 0;
    if (reader.read(point, cross, x, y, z) != IoStatus::ok) {
      reader.report_unknown(error_count);
      continue;
    }
    height = z;
    if (main_model) {
      double x5 = x, y5 = y, z5 = z, h5 = 0, s5 = 0;
      if (reader.read(point, cross, x5, y5, z5, h5, s5) == IoStatus::ok) {
        height = h5;
        segment = s5;
      } else {
        double x4 = x, y4 = y, z4 = z, h4 = 0;
        if (reader.read(point, cross, x4, y4, z4, h4) == IoStatus::ok) height = h4;
      }
    }
    const std::int32_t c = find_name(cross, grid.cross_line_count, grid.cross_line_names);
    std::int32_t g = find_name(point, grid.main_girder_count, grid.main_girder_names);
    std::int32_t line = 0, web = 0;
    if (g == 0 && main_model) line = find_name(point, grid.line_count, grid.line_names);
    if (g == 0 && !main_model && box_grid) {
      for (std::int32_t gg = 1; gg <= grid.main_girder_count && web == 0; ++gg)
        for (std::int32_t w = 1; w <= 4 && web == 0; ++w) {
          if (!m.box_web_line.in_bounds({gg, w})) continue;
          const std::int32_t l = m.box_web_line(gg, w);
          if (l >= 1 && grid.line_names.in_bounds({l}) && grid.line_names(l) == std::string_view(point)) {
            web = w;
            g = gg;
          }
        }
    }
    bool stored = false;
    if (c > 0 && main_model && g > 0 && m.girder_point_xyz.in_bounds({g, c, 3})) {
      const double v[3] = {x, y, height};
      for (int d = 1; d <= 3; ++d) {
        m.girder_point_xyz(g, c, d) = v[d - 1];
        m.girder_coordinate(g, c, d) = v[d - 1];
      }
      m.girder_station(g, c) = segment;
      stored = true;
    } else if (c > 0 && main_model && line > 0 && m.line_coordinate.in_bounds({line, c, 3})) {
      m.line_coordinate(line, c, 1) = x;
      m.line_coordinate(line, c, 2) = y;
      m.line_coordinate(line, c, 3) = height;
      stored = true;
    } else if (c > 0 && !main_model && g > 0 && web == 0) {
      if (cm.cbd_girder_point_coord.in_bounds({g, c, 2}) && cm.cbd_girder_point_depth.in_bounds({g, c, 1})) {
        cm.cbd_girder_point_coord(g, c, 1) = x;
        cm.cbd_girder_point_coord(g, c, 2) = y;
        cm.cbd_girder_point_depth(g, c, 1) = -z;
        stored = true;
      }
    } else if (c > 0 && !main_model && web > 0) {
      const std::int32_t side = (web == 1 || web == 3) ? 1 : 2;
      if (cm.cbd_box_web_point_coord.in_bounds({g, c, 2, web}) && cm.cbd_girder_point_depth.in_bounds({g, c, side})) {
        cm.cbd_box_web_point_coord(g, c, 1, web) = x;
        cm.cbd_box_web_point_coord(g, c, 2, web) = y;
        cm.cbd_girder_point_depth(g, c, side) = -z;
        stored = true;
      }
    } else if (c > 0 && !main_model && g == 0) {
      continue;  // a point the cross-member model does not hold: passed over
    }
    if (!stored) reader.report_unknown(error_count);
  }
}

void zoz_read_cbd_model_switch(int& data_unit) {
  read_switch_only(data_unit, "[CBD_MODEL", "[cbd_model", areas().cbd_auto_switch_area.auto_model);
}
void zoz_read_cbd_wind_end_switch(int& data_unit) {
  read_switch_only(data_unit, "[CBD_WIND_", "[cbd_wind_", areas().cbd_auto_switch_area.auto_wind_end);
}
void zoz_read_cbd_grid_force_switch(int& data_unit) {
  read_switch_only(data_unit, "[CBD_GRID_F", "[cbd_grid_f", areas().cbd_auto_switch_area.auto_grid_force);
}

}  // namespace kavo::section
