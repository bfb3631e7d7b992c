// Manholes ([DRAW_MAN_HOLE] 408), hand holes ([DRAW_HAND_HOLE] 409) with their two types, and
// the automatic hand-hole placement beside the field splices of box girders.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/drafting_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

namespace {

HandHoleType default_type_a() { return HandHoleArea{}.type_a; }
HandHoleType default_type_b() { return HandHoleArea{}.type_b; }

bool automatic_row(const std::string& line) { return begins_with(line, "自動"_sj); }

bool word_says_no(std::string_view w) { return begins_with(w, "N") || begins_with(w, "n"); }

}  // namespace

void zoz_read_draw_man_hole(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SectionAreas& a = areas();
  ManHoleArea& mh = a.man_hole_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const int check = a.work_file_unit_area.check_listing_unit;
  mh.automatic = 1;
  mh.count.fill(0);
  mh.texts.fill(FixedText<20>());
  mh.handle_count.fill(0);

  const std::string title = "408.[DRAW_MAN_HOLE] マンホール位置・タイプ(製図)"_sj;
  const BlockSpec reader_spec{{"[DRAW_MAN_", "[draw_man_"}, true, 0, {{{" ", false}}, {" Unknown input in " + title, false}, {}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, check);
  const bool present = block.find();
  std::int32_t bound = 2;
  if (present) {
    while (block.next()) {
      std::string w[9];
      std::int32_t n = 0;
      if (block.read(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], n) == IoStatus::ok) bound = std::max(bound, n);
    }
  }
  if (!mh.handle_spacing.allocated() || mh.handle_spacing.empty()) {
    mh.spacing_bound = bound;
    mh.handle_spacing.resize(std::max(grid.main_girder_count, 0), std::max(grid.cross_line_count, 0), bound,
                             std::max(mh.bound, 0));
  }
  if (!present) return;
  block.find();
  while (block.next()) {
    std::string w1, w2;
    if (block.read(w1, w2) != IoStatus::ok) {
      block.report_unknown(errors);
      continue;
    }
    if (automatic_row(block.line())) {
      if (word_says_no(w2)) {
        mh.automatic = 0;
        continue;
      }
      mh.automatic = 1;
      return;
    }
    std::array<std::string, 4> names;
    std::string type, position, handle;
    double dx = 0, dy = 0;
    std::int32_t n = 0;
    ListReader r(block.line());
    for (auto& s : names) r.read(s);
    r.read(type).read(position).read(dx).read(dy).read(handle).read(n);
    std::vector<double> spacing(std::max(n, 0), 0.0);
    for (auto& s : spacing) r.read(s);
    if (!r.ok() || n < 0) {
      block.report_unknown(errors);
      continue;
    }
    bool found = true;
    std::array<std::int32_t, 4> k{};
    zoz_find_girder_pair(names, title, errors, check, found, k, grid.main_girder_count, grid.main_girder_names,
                         grid.cross_line_count, grid.cross_line_names);
    if (!found) {
      block.report_unknown(errors);
      continue;
    }
    bool over = false;
    for (std::int32_t g = std::min(k[0], k[1]); g <= std::max(k[0], k[1]); ++g)
      for (std::int32_t c = std::min(k[2], k[3]); c <= std::max(k[2], k[3]); ++c) {
        if (!mh.count.in_bounds({g, c})) continue;
        if (mh.count(g, c) >= mh.bound) {
          over = true;
          continue;
        }
        const std::int32_t m = ++mh.count(g, c);
        mh.texts(g, 1, c, m) = type;
        mh.texts(g, 2, c, m) = position;
        mh.texts(g, 3, c, m) = handle;
        mh.offsets(g, 1, c, m) = dx;
        mh.offsets(g, 2, c, m) = dy;
        mh.handle_count(g, c, m) = n;
        for (std::int32_t i = 1; i <= n; ++i)
          if (mh.handle_spacing.in_bounds({g, c, i, m})) mh.handle_spacing(g, c, i, m) = spacing[i - 1];
      }
    if (over)
      block.report_unknown(errors, {"   同じ横桁参照位置のマンホール最大設置個数を越えました．　MAX="_sj + fmt_i(mh.bound, 2)});
  }
}

void zoz_read_draw_hand_hole(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SectionAreas& a = areas();
  HandHoleArea& hh = a.hand_hole_area;
  const MainGirderModelArea& m = a.main_girder_model_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const int check = a.work_file_unit_area.check_listing_unit;
  hh.mode = 1;
  hh.count.fill(0);
  hh.texts.fill(FixedText<20>());
  hh.type_a = default_type_a();
  hh.type_b = default_type_b();
  hh.detail = {20, 10, 10};

  const BlockSpec reader_spec{{"[DRAW_HAND", "[draw_hand"}, true, 0,
                       {{{" ", false}}, {" Unknown input in [DRAW_HAND_HOLE] 409.ハンドホール位置・タイプ"_sj, false}, {}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, check);
  if (!block.find()) return;
  while (block.next()) {
    const std::string& line = block.line();
    std::string w1, w2;
    if (block.read(w1, w2) != IoStatus::ok) {
      block.report_unknown(errors);
      continue;
    }
    if (automatic_row(line)) {
      if (word_says_no(w2))
        hh.mode = 0;
      else if (w2.substr(std::min<std::size_t>(4, w2.size()), 2) == "左"_sj || (w2.size() >= 5 && w2[4] == 'L'))
        hh.mode = 1;
      else if (w2.substr(std::min<std::size_t>(4, w2.size()), 2) == "右"_sj || (w2.size() >= 5 && w2[4] == 'R'))
        hh.mode = 2;
      else
        hh.mode = 3;
      continue;
    }
    const bool type_a = begins_with(line, "TYPE_H_A"), type_b = begins_with(line, "TYPE_H_B");
    if (type_a || type_b) {
      HandHoleType t = type_a ? hh.type_a : hh.type_b;
      const int reals = type_a ? 8 : 13;
      ListReader r(line);
      std::string word;
      r.read(word).read(t.bolt_count);
      for (int i = 0; i < reals; ++i) r.read(t.values[i]);
      r.read(t.cover_material).read(t.bolt_material);
      if (!r.ok()) {
        block.report_unknown(errors);
        continue;
      }
      (type_a ? hh.type_a : hh.type_b) = t;
      continue;
    }
    if (hh.mode > 0) continue;
    std::string g1, g2, s1, s2, type, position;
    double dx = 0, dy = 0;
    if (block.read(g1, g2, s1, s2, type, position, dx, dy) != IoStatus::ok) {
      block.report_unknown(errors);
      continue;
    }
    bool ok = true;
    std::array<std::int32_t, 2> gs{};
    zoz_lookup_girder_pair({g1, g2}, "[DRAW_HAND_HOLE] 409.ハンドホール位置・タイプ"_sj, errors, check, ok, gs,
                           grid.main_girder_count, grid.main_girder_names);
    if (!ok) {
      block.report_unknown(errors);
      continue;
    }
    bool over = false, unknown = false;
    for (std::int32_t g = std::min(gs[0], gs[1]); g <= std::max(gs[0], gs[1]) && !unknown; ++g) {
      const std::int32_t n = m.splice_count.in_bounds({g}) ? m.splice_count(g) : 0;
      const std::int32_t last =
          m.first_cross_line.in_bounds({g}) ? m.first_cross_line(g) + m.panel_count(g) : 0;
      auto position_of = [&](const std::string& name) -> std::int32_t {
        if (last >= 1 && static_cast<std::size_t>(last) <= grid.cross_line_names.extent(1) &&
            grid.cross_line_names(last).trimmed() == trim_right(name))
          return n + 1;
        for (std::int32_t j = 1; j <= n; ++j)
          if (m.splice_names(g, j).trimmed() == trim_right(name)) return j;
        return 0;
      };
      const std::int32_t j1 = position_of(s1), j2 = position_of(s2);
      if (j1 == 0 || j2 == 0) {
        unknown = true;
        break;
      }
      for (std::int32_t j = std::min(j1, j2); j <= std::max(j1, j2); ++j) {
        if (!hh.count.in_bounds({g, j})) continue;
        if (hh.count(g, j) >= hh.bound) {
          over = true;
          continue;
        }
        const std::int32_t c = ++hh.count(g, j);
        hh.texts(g, 1, j, c) = type;
        hh.texts(g, 2, j, c) = position;
        hh.offsets(g, 1, j, c) = dx;
        hh.offsets(g, 2, j, c) = dy;
      }
    }
    if (unknown)
      block.report_unknown(errors);
    else if (over)
      block.report_unknown(errors, {"   同じ継手参照位置のハンドホール最大設置個数を越えました．　MAX="_sj + fmt_i(hh.bound, 2)});
  }
}

namespace {
std::string type_row(std::string_view word, const HandHoleType& t, int reals) {
  std::string row = "  " + std::string(word);
  row += " " + std::to_string(t.bolt_count);
  for (int i = 0; i < reals; ++i) {
    std::string f(trim(fmt_f(t.values[i], 20, 1)));
    if (f.size() >= 2 && f.compare(f.size() - 2, 2, ".0") == 0) f.resize(f.size() - 2);
    row += " " + f;
  }
  row += " " + t.cover_material.trimmed_str();
  row += " " + t.bolt_material.trimmed_str();
  return row;
}
}  // namespace

void zoz_hand_hole_types(std::string& first, std::string& second) {
  const HandHoleArea& hh = areas().hand_hole_area;
  second = type_row("TYPE_H_A", hh.type_a, 8);
  first = type_row("TYPE_H_B", hh.type_b, 13);
}

void zoz_place_hand_holes() {
  SectionAreas& a = areas();
  HandHoleArea& hh = a.hand_hole_area;
  const MainGirderModelArea& m = a.main_girder_model_area;
  const BoxRibArea& box = a.box_rib_area;
  const GirderGridArea& grid = a.girder_grid_area;
  if (hh.mode < 1) return;
  hh.count.fill(0);
  hh.texts.fill(FixedText<20>());
  hh.offsets.fill(0.0);
  const double e = hh.type_a.values[4] / 2 + 30;  // reinforcing plate outer diameter A
  const double d = hh.type_a.values[3] / 2;       // cover diameter B
  for (std::int32_t g = 1; g <= grid.main_girder_count; ++g) {
    if (!(m.girder_section_code.in_bounds({g}) && m.girder_section_code(g) == 2)) continue;
    const std::int32_t n = m.splice_count.in_bounds({g}) ? m.splice_count(g) : 0;
    for (std::int32_t j = 1; j <= n; ++j) {
      if (!hh.count.in_bounds({g, j})) continue;
      const double plate5 = box.splice_plate.in_bounds({g, j, 1, 5}) ? box.splice_plate(g, j, 1, 5) : 0.0;
      const double plate1 = box.splice_plate.in_bounds({g, j, 1, 1}) ? box.splice_plate(g, j, 1, 1) : 0.0;
      // Longitudinal distance: clear the splice plate, whole millimetres rounded up to 5.
      const double value = plate5 + e;
      long u = static_cast<long>(value + 0.000001);
      if (std::fabs(static_cast<double>(u) - value) > 0.001) u += 1;
      const long last_digit = u % 10;
      if (last_digit >= 6)
        u = u - last_digit + 10;
      else if (last_digit >= 1)
        u = u - last_digit + 5;
      double v = static_cast<double>(u);
      int side = hh.mode == 1 ? 1 : 2;
      if (hh.mode > 2) {
        double side1 = 1e100, side2 = 2e100;
        const std::int32_t panel = box.splice_panel.in_bounds({g, j}) ? box.splice_panel(g, j) : 0;
        if (panel >= 1 && box.transverse_rib_count.in_bounds({g, panel})) {
          const double station = box.splice_station(g, j);
          double sum = box.panel_start_station(g, panel);
          const std::int32_t ribs = box.transverse_rib_count(g, panel);
          for (std::int32_t i = 1; i <= ribs + 1 && box.transverse_rib_spacing.in_bounds({g, panel, i}); ++i) {
            const double step = box.transverse_rib_spacing(g, panel, i);
            sum += step;
            if (sum >= station) {
              side2 = (sum - station) * 1000;
              side1 = step * 1000 - side2;
              break;
            }
          }
        }
        const double t1 = box.splice_upper_flange_t.in_bounds({g, j, 2}) ? box.splice_upper_flange_t(g, j, 1) : 0;
        const double t2 = box.splice_upper_flange_t.in_bounds({g, j, 2}) ? box.splice_upper_flange_t(g, j, 2) : 0;
        if (std::fabs(t1 - t2) < 0.000001)
          side = side1 > side2 ? 1 : 2;
        else
          side = t2 < t1 ? 2 : 1;
        const double r = side == 1 ? side1 : side2;
        if (d > r - v) v = d + r;
      }
      double dy = 0;
      const std::int32_t ribs = box.flange_rib_count.in_bounds({g, j}) ? box.flange_rib_count(g, j) : 0;
      auto s = [&](std::int32_t i) {
        return box.flange_rib_spacing.in_bounds({g, j, i, 1}) ? box.flange_rib_spacing(g, j, i, 1) : 0.0;
      };
      if (ribs >= 2) {
        const std::int32_t h = ribs / 2 + 1;
        dy = s(h) / 2;
        for (std::int32_t i = h + 1; i <= ribs + 1; ++i) dy += s(i);
      } else if (ribs == 1) {
        dy = s(1) > s(2) ? s(2) + e : s(2) - e;
      } else {
        dy = plate1 / 2;
      }
      hh.count(g, j) = 1;
      hh.texts(g, 1, j, 1) = "TYPE_H_A";
      hh.texts(g, 2, j, 1) = "U_FLG";
      hh.offsets(g, 1, j, 1) = side == 1 ? -v : v;
      hh.offsets(g, 2, j, 1) = dy;
    }
  }
}

}  // namespace kavo::section
