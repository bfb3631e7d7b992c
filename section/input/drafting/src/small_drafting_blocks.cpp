// [DRAW_LINE_NOUSED] 412, [DRAW_EXPANSION] 421 and [DRAW_END_WEB_CUT] 422.
#include <algorithm>
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/drafting_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

namespace {
constexpr int analysis_data_unit = 6666;

// Lines along which loads of [GRID_LOAD] in the analysis data file run are drawn.
void unused_lines_from_analysis_data(UnusedLineArea& u) {
  SectionAreas& a = areas();
  const CrossSectionLineArea& lines = a.cross_section_line_area;
  const GirderGridArea& grid = a.girder_grid_area;
  UnitTable& units = unit_table();
  u.left_out.fill(1);
  units.close(analysis_data_unit);
  const std::string path = a.run_file_names_area.data_name + ".ABD";
  if (units.open(analysis_data_unit, path, OpenMode::read) != IoStatus::ok) {
    units.close(analysis_data_unit);
    return;
  }
  auto line_index = [&](std::string_view name) -> std::int32_t {
    for (std::int32_t i = 1; i <= lines.count && static_cast<std::size_t>(i) <= lines.names.extent(1); ++i)
      if (lines.names(i).trimmed() == trim_right(name)) return i;
    return 0;
  };
  auto set_flags = [&](std::string_view name, std::int32_t value) {
    for (std::int32_t i = 1; i <= lines.count && static_cast<std::size_t>(i) <= u.left_out.extent(1); ++i)
      if (lines.names(i).trimmed() == trim_right(name)) u.left_out(i) = value;
  };
  std::string raw;
  bool in_block = false;
  while (read_line_buffer(analysis_data_unit, raw)) {
    std::string line(trim_left(raw));
    if (!in_block) {
      in_block = matches(line, {"[GRID_LOAD", "[grid_load"});
      continue;
    }
    if (begins_with(line, "[E") || begins_with(line, "[e")) break;
    std::array<std::string, 6> w;
    int n = 0;
    if (list_read(line, w[0], w[1], w[2], w[3], w[4], w[5]) == IoStatus::ok)
      n = 6;
    else if (list_read(line, w[0], w[1], w[2], w[3]) == IoStatus::ok)
      n = 4;
    for (int i = 2; i < n; ++i) {
      const std::int32_t k = line_index(w[i]);
      if (k > 0 && static_cast<std::size_t>(k) <= u.left_out.extent(1)) u.left_out(k) = 0;
    }
  }
  set_flags("CL", 0);
  if (lines.reference_line > 0 && static_cast<std::size_t>(lines.reference_line) <= u.left_out.extent(1))
    u.left_out(lines.reference_line) = 0;
  for (std::int32_t g = 1; g <= grid.main_girder_count && static_cast<std::size_t>(g) <= grid.main_girder_names.extent(1); ++g)
    set_flags(grid.main_girder_names(g).trimmed(), 1);
  units.close(analysis_data_unit);
}
}  // namespace

void zoz_read_draw_line_noused(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SectionAreas& a = areas();
  UnusedLineArea& u = a.unused_line_area;
  const CrossSectionLineArea& lines = a.cross_section_line_area;
  u.automatic = 1;
  u.left_out.fill(0);
  const BlockSpec reader_spec{{"[DRAW_LINE_NOUS", "[draw_line_nous"}, true, 0,
                       {{{" ", false}},
                        {" Unknown input in 412.[DRAW_LINE_NOUSED]   線形図に出力しないライン"_sj, false},
                        {{" ", false}}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, a.work_file_unit_area.check_listing_unit);
  if (block.find()) {
    while (block.next()) {
      if (begins_with(block.line(), "自動"_sj)) {
        std::string w1, w2;
        if (block.read(w1, w2) != IoStatus::ok) {
          block.report_unknown(errors);
          continue;
        }
        if (begins_with(w2, "N") || begins_with(w2, "n")) {
          u.automatic = 0;
          continue;
        }
        break;
      }
      std::string name;
      if (block.read(name) != IoStatus::ok) {
        block.report_unknown(errors);
        continue;
      }
      for (std::int32_t i = 1; i <= lines.count && static_cast<std::size_t>(i) <= u.left_out.extent(1); ++i)
        if (lines.names(i).trimmed() == trim_right(name)) {
          u.left_out(i) = 1;
          break;
        }
    }
  }
  if (u.automatic == 0) return;
  unused_lines_from_analysis_data(u);
}

void zoz_read_draw_expansion(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SectionAreas& a = areas();
  ExpansionHoleArea& x = a.expansion_hole_area;
  x = ExpansionHoleArea{};
  const BlockSpec reader_spec{{"[DRAW_EXPANSION", "[draw_expansion"}, true, 300,
                       {{{" ", false}}, {" Unknown input it [DRAW_EXPANSION] ", true}, {}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, a.work_file_unit_area.check_listing_unit);
  if (!block.find()) return;
  struct Item {
    std::string_view suffix;
    std::int32_t* value;
  };
  const Item items[] = {{"_TYPE", nullptr}, {"_D", &x.d},   {"_LE", &x.le}, {"_LD", &x.ld}, {"_L", &x.ll},
                        {"_N", &x.n},       {"_BE", &x.be}, {"_BC", &x.bc}, {"_YE", &x.yes_center}};
  while (block.next()) {
    std::string_view tail = block.line().size() > 8 ? std::string_view(block.line()).substr(8) : std::string_view();
    const Item* item = nullptr;
    for (const auto& it : items)
      if (const std::string lower = ascii_lower(it.suffix); matches(tail, {it.suffix, lower})) {
        item = &it;
        break;
      }
    bool ok = false;
    std::string key;
    if (item != nullptr && item->suffix == "_TYPE") {
      std::string w;
      ok = block.read(key, w) == IoStatus::ok;
      if (ok) {
        if (begins_with(w, "Y") || begins_with(w, "y"))
          x.automatic_word = "YES";
        else if (begins_with(w, "NO_") || begins_with(w, "no_"))
          x.automatic_word = "NO_STEEL_EXP";
        else if (begins_with(w, "NO") || begins_with(w, "no"))
          x.automatic_word = "NO";
      }
    } else if (item != nullptr && item->suffix == "_YE") {
      std::int32_t v = 0;
      std::string w;
      if (block.read(key, v) == IoStatus::ok) {
        x.yes_center = v < 50 ? 0 : v;
        ok = true;
      } else if (block.read(key, w) == IoStatus::ok) {
        if (begins_with(w, "Y") || begins_with(w, "y"))
          x.yes_center = 1;
        else if (begins_with(w, "N") || begins_with(w, "n"))
          x.yes_center = 0;
        ok = true;
      }
    } else if (item != nullptr) {
      std::int32_t v = 0;
      ok = block.read(key, v) == IoStatus::ok;
      if (ok) *item->value = v;
    }
    if (!ok) block.report_unknown(errors);
  }
}

void zoz_read_draw_end_web_cut(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SectionAreas& a = areas();
  EndWebCutArea& w = a.end_web_cut_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const int check = a.work_file_unit_area.check_listing_unit;
  w.he.fill(-1e100);
  w.h.fill(800);
  w.b.fill(150);
  w.r.fill(50);
  w.plate_width.fill(-1);

  const BlockSpec reader_spec{{"[DRAW_END_W", "[draw_end_w"}, true, 0,
                       {{{" ", false}}, {" Unknown input in [DRAW_END_WEB_CUT]  422. 切欠き部寸法"_sj, false}, {}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, check);
  if (!block.find()) return;
  while (block.next()) {
    std::string g1, g2, end_word, side_word, material;
    double he = 0, h = 800, b = 120, r = 50, pw = -1, pt = -1;
    bool ok = block.read(g1, g2, end_word, side_word, he, h, b, r, pw, pt, material) == IoStatus::ok;
    if (!ok) {
      pw = pt = -1;
      material.clear();
      ok = block.read(g1, g2, end_word, side_word, he, h, b, r) == IoStatus::ok;
    }
    if (!ok) {
      h = 800;
      b = 120;
      r = 50;
      ok = block.read(g1, g2, end_word, side_word, he) == IoStatus::ok;
    }
    if (!ok) {
      block.report_unknown(errors);
      continue;
    }
    bool found = true;
    std::array<std::int32_t, 2> gs{};
    zoz_lookup_girder_pair({g1, g2}, "[DRAW_END_WEB_CUT]  422. 切欠き部寸法"_sj, errors, check, found, gs,
                           grid.main_girder_count, grid.main_girder_names);
    if (!found) {
      block.report_unknown(errors);
      continue;
    }
    // Only the first character of the end and side words counts.
    const bool start_only = begins_with(end_word, "始"_sj) || begins_with(end_word, "B");
    const bool end_only = begins_with(end_word, "終"_sj) || begins_with(end_word, "E");
    const bool right_only = begins_with(side_word, "右"_sj) || begins_with(side_word, "R");
    const bool both_sides = begins_with(side_word, "両"_sj) || begins_with(side_word, "C");
    for (std::int32_t g = std::min(gs[0], gs[1]); g <= std::max(gs[0], gs[1]); ++g)
      for (int e = 1; e <= 2; ++e) {
        if ((e == 1 && end_only) || (e == 2 && start_only)) continue;
        for (int s = 1; s <= 2; ++s) {
          if ((s == 1 && right_only) || (s == 2 && !right_only && !both_sides)) continue;
          if (!w.he.in_bounds({g, e, s})) continue;
          w.he(g, e, s) = he;
          w.h(g, e, s) = h;
          w.b(g, e, s) = b;
          w.r(g, e, s) = r;
          w.plate_width(g, e, s) = pw;
          w.plate_thickness(g, e, s) = pt;
          w.plate_material(g, e, s) = material;
        }
      }
  }
}

}  // namespace kavo::section
