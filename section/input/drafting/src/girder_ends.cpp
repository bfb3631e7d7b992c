// Girder ends: end lengths and abutment distances ([DRAW_END_LENGTH] 404), the transverse
// lines at the bridge ends ([DRAW_LINE_END] 413), and the check of the girders' longitudinal
// gradients that catches suspicious level (Z) data.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/drafting_blocks.hpp"

namespace kavo::section {

namespace {

struct Point {
  double x = 0, y = 0, z = 0;
};

// Alignment points of one line (a girder line or a line of the grid).
struct LineView {
  const AlignmentLines& a;
  std::int32_t line;
  std::int32_t count() const { return a.point_count.in_bounds({line}) ? a.point_count(line) : 0; }
  bool has(std::int32_t p) const { return p >= 1 && p <= count() && a.x.in_bounds({line, p}); }
  Point at(std::int32_t p) const { return has(p) ? Point{a.x(line, p), a.y(line, p), a.z(line, p)} : Point{}; }
  double station(std::int32_t p) const { return has(p) ? a.station(line, p) : 0.0; }
  std::int32_t point_of_cross(std::int32_t k) const {
    return a.cross_line_point.in_bounds({line, k}) ? a.cross_line_point(line, k) : 0;
  }
};

double plan_distance(const Point& p, const Point& q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Distance between points p and q of a line; the station difference where an alignment file
// gives one that agrees within 0.1.
double end_distance(const LineView& v, std::int32_t p, std::int32_t q, bool alignment_file) {
  double d = plan_distance(v.at(p), v.at(q));
  const double ds = v.station(p) - v.station(q);
  if (alignment_file && std::fabs(ds - d) < 0.1) d = ds;
  return d;
}

std::int32_t first_line_of(const MainGirderModelArea& m, std::int32_t g) {
  return m.first_cross_line.in_bounds({g}) ? m.first_cross_line(g) : 0;
}
std::int32_t last_line_of(const MainGirderModelArea& m, std::int32_t g) {
  return m.first_cross_line.in_bounds({g}) && m.panel_count.in_bounds({g}) ? m.first_cross_line(g) + m.panel_count(g) : 0;
}

std::string name_of(const Array1<FixedText<20>>& t, std::int32_t i) {
  return i >= 1 && static_cast<std::size_t>(i) <= t.extent(1) ? t(i).trimmed_str() : std::string();
}

}  // namespace

void zoz_read_draw_end_length(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const AlignmentArea& al = a.alignment_area;
  const bool check_switch = a.design_run_area.check_switch;
  const int check = a.work_file_unit_area.check_listing_unit;
  const std::int32_t ng = grid.main_girder_count;

  for (std::int32_t g = 1; g <= ng && m.v_stiff_positive.in_bounds({g}); ++g) {
    m.v_stiff_positive(g) = g <= ng / 2 ? -1 : 0;
    m.h_stiff_same_side(g) = -1;
  }
  bool told = false;
  auto take = [&](std::int32_t g, int slot, double d, bool abutment, std::int32_t cross) {
    if (!check_switch || (0.01 <= d && d <= 2.0)) {
      m.girder_end(g, slot) = d;
      return;
    }
    if (told) return;
    told = true;
    const std::string text =
        (abutment ? "Warning: 入力しないか線形ファイルに桁端各横桁主桁交点座標にエラーありますので、桁端～橋台寸法の自動計算を行いません. ("_sj
                  : "Warning: 入力しないか線形ファイルに桁端各横桁主桁交点座標にエラーありますので、桁端寸法の自動計算を行いません. ("_sj) +
        name_of(grid.main_girder_names, g) + " - " + name_of(grid.cross_line_names, cross) + " )";
    const std::string caption = abutment ? "404. [DRAW_END_LENGTH] 桁端寸法に入力できます．(初期値=0.2m)"_sj
                                         : "404. [DRAW_END_LENGTH] 桁端寸法に入力できます．(初期値=0.5m)"_sj;
    platform::rt().message_box(text, caption, platform::MsgButtons::ok, platform::MsgIcon::information);
  };
  for (std::int32_t g = 1; g <= ng; ++g) {
    // Girders [SEC_LIMIT_VALUE] marks as not designed, virtual or stringers get no end values.
    if (m.limit_value_mark.in_bounds({g}) && m.limit_value_mark(g) > 0) continue;
    if (!m.girder_end.in_bounds({g, 4})) continue;
    const LineView v{al.girders, g};
    const std::int32_t first = first_line_of(m, g), last = last_line_of(m, g);
    const std::int32_t x = v.point_of_cross(first);
    if (x >= 3) {
      take(g, 1, end_distance(v, x, x - 1, al.alignment_file_used), false, first);
      take(g, 3, end_distance(v, x - 1, x - 2, al.alignment_file_used), true, first);
    }
    const std::int32_t y = v.point_of_cross(last);
    if (y >= 1 && y < v.count() - 1) {
      take(g, 2, end_distance(v, y + 1, y, al.alignment_file_used), false, last);
      take(g, 4, end_distance(v, y + 2, y + 1, al.alignment_file_used), true, last);
    }
  }

  const BlockSpec reader_spec{{"[DRAW_END_L", "[draw_end_l"}, true, 0,
                       {{{" ", false}},
                        {" Unknown input in [SEC_END_LENGTH] 404.桁端寸法，垂直補剛材向き，水平補剛材向き"_sj, false},
                        {}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, check);
  if (!block.find()) return;
  auto last_equal = [](const Array1<FixedText<20>>& t, std::int32_t n, std::string_view name) {
    std::int32_t found = 0;
    for (std::int32_t i = 1; i <= n && static_cast<std::size_t>(i) <= t.extent(1); ++i)
      if (t(i).trimmed() == trim_right(name)) found = i;
    return found;
  };
  while (block.next()) {
    std::string n1, n2, vw = "入力無し"_sj, hw = "入力無し"_sj;
    std::array<double, 4> v{0, 0, 0, 0};  // start, far, start abutment, far abutment (mm)
    bool ok = block.read(n1, n2, v[0], v[1], vw, hw, v[2], v[3]) == IoStatus::ok;
    if (!ok) {
      v[2] = v[3] = 0;
      ok = block.read(n1, n2, v[0], v[1], vw, hw) == IoStatus::ok;
    }
    if (!ok) {
      vw = hw = "入力無し"_sj;
      ok = block.read(n1, n2, v[0], v[1]) == IoStatus::ok;
    }
    if (!ok) {
      block.report_unknown(errors);
      continue;
    }
    const std::int32_t g1 = last_equal(grid.main_girder_names, ng, n1), g2 = last_equal(grid.main_girder_names, ng, n2);
    if (g1 > 0 && g2 > 0) {
      for (std::int32_t g = std::min(g1, g2); g <= std::max(g1, g2); ++g) {
        if (!m.girder_end.in_bounds({g, 4})) continue;
        const bool box = m.girder_section_code.in_bounds({g}) && m.girder_section_code(g) == 2;
        for (int i = 0; i < 4; ++i) {
          if (v[i] <= 0.001) continue;
          m.girder_end(g, i + 1) = v[i] / 1000;
          if (box)
            for (int e = 1; e <= 4; ++e)
              if (m.box_end.in_bounds({g, i + 1, e})) m.box_end(g, i + 1, e) = v[i] / 1000;
        }
        if (m.v_stiff_positive.in_bounds({g})) {
          if (begins_with(vw, "正"_sj)) m.v_stiff_positive(g) = -1;
          if (begins_with(vw, "負"_sj)) m.v_stiff_positive(g) = 0;
          if (begins_with(hw, "反"_sj)) m.h_stiff_same_side(g) = 0;
          if (begins_with(hw, "同"_sj)) m.h_stiff_same_side(g) = -1;
        }
      }
      continue;
    }
    const std::int32_t l1 = last_equal(grid.line_names, grid.line_count, n1),
                       l2 = last_equal(grid.line_names, grid.line_count, n2);
    if (l1 > 0 && l2 > 0) {
      for (std::int32_t k = std::min(l1, l2); k <= std::max(l1, l2); ++k)
        for (int i = 0; i < 4; ++i)
          if (v[i] > 0.001 && m.line_end.in_bounds({k, i + 1})) m.line_end(k, i + 1) = -v[i] / 1000;
      continue;
    }
    block.report_unknown(errors);
  }
}

void zoz_read_draw_line_end(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SectionAreas& a = areas();
  EndLineArea& el = a.end_line_area;
  const MainGirderModelArea& m = a.main_girder_model_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const AlignmentArea& al = a.alignment_area;
  const int check = a.work_file_unit_area.check_listing_unit;
  const std::int32_t ng = std::max(grid.main_girder_count, 0), nl = std::max(grid.line_count, 0),
                     nc = grid.cross_line_count;
  for (auto* t : {&el.line_x, &el.line_y, &el.line_z}) t->resize(4, nl);
  for (auto* t : {&el.girder_x, &el.girder_y, &el.girder_z}) t->resize(4, ng);
  for (auto& s : el.slot_names) s = "";

  auto set_line = [&](int slot, std::int32_t k, const Point& p) {
    if (!el.line_x.in_bounds({slot, k})) return;
    el.line_x(slot, k) = p.x;
    el.line_y(slot, k) = p.y;
    el.line_z(slot, k) = p.z;
  };
  auto set_girder = [&](int slot, std::int32_t g, const Point& p) {
    if (!el.girder_x.in_bounds({slot, g})) return;
    el.girder_x(slot, g) = p.x;
    el.girder_y(slot, g) = p.y;
    el.girder_z(slot, g) = p.z;
  };
  // P0 + (P0 - P1) * length / d, with P1 the first point from `from` onward (in direction
  // step) that lies more than 0.001 from P0 in plan.
  auto extrapolate = [](const LineView& v, std::int32_t p0, std::int32_t step, double length, Point& out) {
    const Point a0 = v.at(p0);
    for (std::int32_t p = p0 + step; v.has(p); p += step) {
      const Point a1 = v.at(p);
      const double d = plan_distance(a0, a1);
      if (d > 0.001) {
        out = {a0.x + (a0.x - a1.x) * length / d, a0.y + (a0.y - a1.y) * length / d, a0.z + (a0.z - a1.z) * length / d};
        return true;
      }
    }
    out = a0;
    return false;
  };

  std::vector<bool> marked(static_cast<std::size_t>(nl) + 1, false);
  if (grid.box_girder)
    for (std::int32_t g = 1; g <= ng; ++g)
      if (m.girder_section_code.in_bounds({g}) && m.girder_section_code(g) == 2)
        for (int w = 1; w <= 2; ++w)
          if (m.box_web_line.in_bounds({g, w})) {
            const std::int32_t k = m.box_web_line(g, w);
            if (k >= 1 && k <= nl) marked[k] = true;
          }

  bool extrapolated = false;
  auto end_of = [&](std::int32_t g, int value) {
    return m.girder_end.in_bounds({g, value}) ? m.girder_end(g, value) : 0.0;
  };
  for (std::int32_t g = 1; g <= ng; ++g) {
    const std::int32_t first = first_line_of(m, g), last = last_line_of(m, g);
    std::vector<std::int32_t> web_lines;
    if (m.girder_section_code.in_bounds({g}) && m.girder_section_code(g) == 2)
      for (int w = 1; w <= 2; ++w)
        if (m.box_web_line.in_bounds({g, w}) && m.box_web_line(g, w) >= 1) web_lines.push_back(m.box_web_line(g, w));
    const LineView gv{al.girders, g};
    const bool start_points = first == 1 && gv.point_of_cross(first) >= 3;
    const bool far_points = last == nc && gv.point_of_cross(last) >= 1 && gv.point_of_cross(last) < gv.count() - 1;
    auto fill = [&](const LineView& v, bool is_girder, std::int32_t index) {
      auto put = [&](int slot, const Point& p) { is_girder ? set_girder(slot, index, p) : set_line(slot, index, p); };
      const std::int32_t px = v.point_of_cross(first), py = v.point_of_cross(last);
      if (start_points) {
        put(1, v.at(px - 2));
        put(2, v.at(px - 1));
      } else {
        Point p;
        extrapolate(v, px, +1, end_of(g, 1), p);
        put(2, p);
        extrapolate(v, px, +1, end_of(g, 1) + 0.2, p);
        put(1, p);
      }
      if (far_points) {
        put(3, v.at(py + 1));
        put(4, v.at(py + 2));
      } else {
        Point p;
        extrapolate(v, py, -1, end_of(g, 2), p);
        put(3, p);
        extrapolate(v, py, -1, end_of(g, 2) + 0.2, p);
        put(4, p);
      }
    };
    if (!start_points || !far_points) extrapolated = true;
    fill(gv, true, g);
    for (std::int32_t k : web_lines) fill(LineView{al.lines, k}, false, k);
  }

  // The other lines of the grid.
  const std::int32_t mid = std::max(ng / 2, 1);
  std::int32_t start_girder = 0, far_girder = 0;
  for (std::int32_t g = 1; g <= ng; ++g) {
    const LineView gv{al.girders, g};
    if (!start_girder && first_line_of(m, g) == 1 && gv.point_of_cross(1) >= 3) start_girder = g;
    if (!far_girder && last_line_of(m, g) == nc && gv.point_of_cross(nc) >= 1 && gv.point_of_cross(nc) < gv.count() - 1)
      far_girder = g;
  }
  if (start_girder) {
    const LineView gv{al.girders, start_girder};
    const std::int32_t x = gv.point_of_cross(1);
    if (al.girders.point_name.in_bounds({start_girder, x - 1})) {
      el.slot_names[1] = al.girders.point_name(start_girder, x - 2).view();
      el.slot_names[2] = al.girders.point_name(start_girder, x - 1).view();
    }
    for (std::int32_t k = 1; k <= nl; ++k) {
      if (marked[k]) continue;
      const LineView v{al.lines, k};
      const std::int32_t px = v.point_of_cross(1);
      if (px >= 3) {
        set_line(1, k, v.at(px - 2));
        set_line(2, k, v.at(px - 1));
      }
    }
  } else if (end_of(mid, 1) > 0) {
    for (std::int32_t k = 1; k <= nl; ++k) {
      if (marked[k]) continue;
      const LineView v{al.lines, k};
      const std::int32_t px = v.point_of_cross(first_line_of(m, mid));
      Point p;
      extrapolate(v, px, +1, end_of(mid, 1), p);
      set_line(2, k, p);
      extrapolate(v, px, +1, end_of(mid, 1) + 0.2, p);
      set_line(1, k, p);
    }
    el.slot_names[1] = "A1";
    el.slot_names[2] = "GE1";
  }
  if (far_girder) {
    const LineView gv{al.girders, far_girder};
    const std::int32_t y = gv.point_of_cross(nc);
    if (al.girders.point_name.in_bounds({far_girder, y + 2})) {
      el.slot_names[3] = al.girders.point_name(far_girder, y + 1).view();
      el.slot_names[4] = al.girders.point_name(far_girder, y + 2).view();
    }
    for (std::int32_t k = 1; k <= nl; ++k) {
      if (marked[k]) continue;
      const LineView v{al.lines, k};
      const std::int32_t py = v.point_of_cross(nc);
      if (py >= 1 && py < v.count() - 1) {
        set_line(3, k, v.at(py + 1));
        set_line(4, k, v.at(py + 2));
      }
    }
  } else if (end_of(mid, 2) > 0) {
    for (std::int32_t k = 1; k <= nl; ++k) {
      if (marked[k]) continue;
      const LineView v{al.lines, k};
      const std::int32_t py = v.point_of_cross(last_line_of(m, mid));
      Point p;
      extrapolate(v, py, -1, end_of(mid, 2), p);
      set_line(3, k, p);
      extrapolate(v, py, -1, end_of(mid, 2) + 0.2, p);
      set_line(4, k, p);
    }
    el.slot_names[3] = "GE2";
    el.slot_names[4] = "A2";
  }
  if (extrapolated && a.design_run_area.check_switch)
    platform::rt().message_box(
        "線形ファイル使用しないor線形ファイル標準式ではないor通常標準橋ではないため，\n桁端・橋台座標の自動計算は正しくないかもしれません．\n404.桁端寸法と413.橋台・桁端横断線の名称及び交点座標のデータを確認してください．\n必要なら修正してください．"_sj,
        "\n404.桁端寸法と413.橋台・桁端横断線の確認を勧めします．"_sj, platform::MsgButtons::ok,
        platform::MsgIcon::information);
  el.automatic = 1;

  const BlockSpec reader_spec{{"[DRAW_LINE_END]", "[draw_line_end]"}, true, 0,
                       {{{" ", false}},
                        {" Unknown input in 413.[DRAW_LINE_END]   橋台・桁端横断線の名称及び交点座標の入力"_sj, false},
                        {{" ", false}}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, check);
  if (!block.find()) return;
  std::vector<std::string> seen;
  while (block.next()) {
    std::string w1, w2;
    if (begins_with(block.line(), "自動"_sj)) {
      if (block.read(w1, w2) != IoStatus::ok) {
        block.report_unknown(errors);
        continue;
      }
      if (begins_with(w2, "N")) {
        el.automatic = 0;
        continue;
      }
      return;
    }
    double x = 0, y = 0, z = 0;
    if (block.read(w1, w2, x, y, z) != IoStatus::ok) {
      block.report_unknown(errors);
      continue;
    }
    const std::string tname(trim_right(w1));
    auto it = std::find(seen.begin(), seen.end(), tname);
    int slot = 0;
    if (it != seen.end()) {
      slot = static_cast<int>(it - seen.begin()) + 1;
    } else if (seen.size() < 4) {
      seen.push_back(tname);
      slot = static_cast<int>(seen.size());
      el.slot_names[slot] = tname;
    } else {
      chk_write(check, " ");
      chk_write(check, " 始端・終端の橋台・桁端横断線，計最大４つの横断線しか入力できません"_sj);
      block.report_unknown(errors);
      continue;
    }
    for (std::int32_t k = 1; k <= nl && static_cast<std::size_t>(k) <= grid.line_names.extent(1); ++k)
      if (grid.line_names(k).trimmed() == trim_right(w2)) {
        set_line(slot, k, {x, y, z});
        break;
      }
    for (std::int32_t g = 1; g <= ng && static_cast<std::size_t>(g) <= grid.main_girder_names.extent(1); ++g)
      if (grid.main_girder_names(g).trimmed() == trim_right(w2)) {
        set_girder(slot, g, {x, y, z});
        break;
      }
  }
}

void zoz_check_z_coordinates(std::int32_t& errors, std::int32_t& warnings) {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const AlignmentArea& al = a.alignment_area;
  const EndLineArea& el = a.end_line_area;
  const int check = a.work_file_unit_area.check_listing_unit;
  const std::int32_t ng = grid.main_girder_count, nc = grid.cross_line_count;

  zoz_read_draw_end_length(errors, warnings);
  for (std::int32_t g = 1; g <= ng; ++g) {
    if (!m.girder_end.in_bounds({g, 4})) continue;
    const LineView v{al.girders, g};
    if (v.point_of_cross(first_line_of(m, g)) < 1) m.girder_end(g, 1) = 0;
    if (v.point_of_cross(last_line_of(m, g)) < 1) m.girder_end(g, 2) = 0;
  }
  zoz_read_draw_line_end(errors, warnings);

  auto end_point = [&](int slot, std::int32_t k) {
    return el.line_x.in_bounds({slot, k}) ? Point{el.line_x(slot, k), el.line_y(slot, k), el.line_z(slot, k)} : Point{};
  };
  const double girder1_start = m.girder_end.in_bounds({1, 4}) ? m.girder_end(1, 1) : 0.0;
  const double girder1_far = m.girder_end.in_bounds({1, 4}) ? m.girder_end(1, 2) : 0.0;
  for (std::int32_t k = 1; k <= grid.line_count; ++k) {
    if (!m.line_end.in_bounds({k, 4})) continue;
    const LineView v{al.lines, k};
    const std::int32_t n = v.count();
    auto settle = [&](int value, double plan, std::int32_t p, std::int32_t q, bool limit, double fallback) {
      double& e = m.line_end(k, value);
      if (e < -0.001) {
        e = -e;
        return;
      }
      double d = plan;
      const double ds = v.station(p) - v.station(q);
      if (al.alignment_file_used && std::fabs(ds - d) < 0.1) d = ds;
      e = (!limit || std::fabs(d) <= 10) ? std::fabs(d) : fallback;
    };
    settle(1, plan_distance(end_point(2, k), v.at(v.point_of_cross(1))), 3, 2, true, girder1_start);
    settle(2, plan_distance(end_point(3, k), v.at(v.point_of_cross(nc))), n - 1, n - 2, true, girder1_far);
    settle(3, plan_distance(end_point(1, k), end_point(2, k)), 2, 1, false, 0);
    settle(4, plan_distance(end_point(4, k), end_point(3, k)), n, n - 1, false, 0);
  }

  // Longitudinal gradients above 200 % point to a wrong level or station.
  for (std::int32_t g = 1; g <= ng; ++g) {
    const LineView v{al.girders, g};
    const std::string gname(fmt_a(grid.main_girder_names(g).view(), 11));
    for (std::int32_t j = first_line_of(m, g) + 1; j <= last_line_of(m, g); ++j) {
      const std::int32_t p0 = v.point_of_cross(j - 1), p1 = v.point_of_cross(j);
      if (!v.has(p0) || !v.has(p1)) continue;
      const double ds = v.station(p1) - v.station(p0);
      const double dz = v.at(p1).z - v.at(p0).z;
      const double gradient = std::fabs(ds) > 0.000001 ? std::fabs(dz / ds) * 100 : 100000;
      if (gradient <= 200) continue;
      ++errors;
      chk_write(check, "  Z 座標入力にエラー可能性があります．"_sj);
      chk_write(check, "    縦断勾配 = "_sj + fmt_f(gradient, 11, 1) + "%, 長さ  ="_sj + fmt_f(ds, 15, 6));
      chk_write(check, "    主桁　　 ="_sj + gname + "    横桁　="_sj + fmt_a(grid.cross_line_names(j - 1).view(), 11) + " " +
                           "    Z座標 ="_sj + fmt_f(v.at(p0).z, 15, 6));
      chk_write(check, "    主桁　　 ="_sj + gname + "    横桁  ="_sj + fmt_a(grid.cross_line_names(j).view(), 11) + " " +
                           "    Z座標 ="_sj + fmt_f(v.at(p1).z, 15, 6));
      chk_write(check, "");
    }
  }
}

}  // namespace kavo::section
