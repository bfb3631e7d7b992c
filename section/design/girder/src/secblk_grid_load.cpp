// The cross-section line table from the deck loads of the grillage input: curbs, railings,
// sidewalks, kerbs and the median recognised by their load names, carriageways from the live
// loads; widths, gradients and pavement heights from the grid geometry; then smoothed.
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/secblk_design.hpp"

namespace kavo::section {

namespace {

constexpr int abd_unit = 6666;

template <class T, std::size_t R, class... I>
bool inb(const Array<T, R>& a, I... i) {
  return a.in_bounds({static_cast<long>(i)...});
}

bool starts(std::string_view text, std::string_view utf8_prefix) {
  const std::string p = utf8_to_cp932(utf8_prefix);
  return text.size() >= p.size() && text.compare(0, p.size(), p) == 0;
}
bool starts_any(std::string_view text, std::initializer_list<const char*> prefixes) {
  for (const char* p : prefixes)
    if (starts(text, p)) return true;
  return false;
}

// Kinds 1..6 already taken by a row of this block.
struct Taken {
  bool kind[7] = {};
  bool free(int k) const { return !kind[k]; }
};

// The kind of a load name (0 none); false when the row is to be skipped.
bool classify(std::string_view name, Taken& taken, int& u) {
  u = 0;
  const auto side = [&](std::initializer_list<const char*> names, int k) -> int {
    if (!starts_any(name, names)) return 0;  // not this family
    if (!taken.free(k)) return -1;            // skip the row
    taken.kind[k] = true;
    u = k;
    return 1;
  };
  if (side({"左地覆", "地覆左", "地覆(左)", "地覆_左"}, 1) < 0) return false;
  if (u == 0 && side({"右地覆", "地覆右", "地覆(右)", "地覆_右"}, 2) < 0) return false;
  if (u == 0) {
    const bool left = starts_any(name, {"高欄(左)", "高欄_左", "壁高欄(左)", "壁高欄_左"});
    const bool right = starts_any(name, {"高欄(右)", "高欄_右", "壁高欄(右)", "壁高欄_右"});
    const bool unsided = !left && !right && starts_any(name, {"地覆", "高欄", "壁高欄"});
    const auto take = [&](int k) {
      taken.kind[k] = true;
      u = k;
    };
    if (left && taken.free(1)) take(1);
    if (right && taken.free(2)) take(2);
    if (unsided) {
      if (taken.free(1))
        take(1);
      else if (taken.free(2))
        take(2);
    }
  }
  if (u == 0 && side({"左歩道", "歩道(左)", "歩道_左", "左歩道床版", "歩道床版(左)", "歩道床板_左"}, 3) < 0) return false;
  if (u == 0 && side({"右歩道", "歩道(右)", "歩道_右", "右歩道床版", "歩道床版(右)", "歩道床板_右"}, 4) < 0) return false;
  if (u == 0 && starts(name, "歩道床")) {
    if (taken.free(3)) {
      taken.kind[3] = true;
      u = 3;
    } else if (taken.free(4)) {
      taken.kind[4] = true;
      u = 4;
    }
  }
  if (u == 0 && side({"左縁石", "縁石(左)", "縁石_左"}, 5) < 0) return false;
  if (u == 0 && side({"右縁石", "縁石(右)", "縁石_右"}, 6) < 0) return false;
  if (u == 0 && starts(name, "縁石")) {
    if (taken.free(5)) {
      taken.kind[5] = true;
      u = 5;
    } else if (taken.free(6)) {
      taken.kind[6] = true;
      u = 6;
    }
  }
  return true;
}

std::int32_t grid_line_index(std::string_view name) {
  const GirderGridArea& gr = areas().girder_grid_area;
  const std::string_view key = trim_right(name);
  for (std::int32_t l = 1; l <= gr.line_count && inb(gr.line_names, l); ++l)
    if (gr.line_names(l).trimmed() == key) return l;
  return 0;
}

double half_away(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

void require(const GridLoadGeometry& g) {
  if (!g.grid_line_point_xy || !g.girder_perpendicular_spacing || !g.girder_value_at_crossing ||
      !g.girder_value_at_crossing_line || !g.grid_end_skew_angles || !g.girder_span_at_point)
    throw std::logic_error("grid loads: a plan-geometry routine is missing");
}

// One row of the load block.
void treat_row(const std::string& line, bool new_layout, Taken& taken, const GridLoadGeometry& geo) {
  MainGirderModelArea& m = areas().main_girder_model_area;
  const std::int32_t nl = areas().girder_grid_area.cross_line_count;
  std::array<std::string, 6> w;
  int t = 0, passes = 1;
  bool live_four = false;
  if (list_read(line, w[0], w[1], w[2], w[3], w[4], w[5]) != IoStatus::ok) {
    if (list_read(line, w[0], w[1], w[2], w[3]) != IoStatus::ok) return;
    if (!(begins_with(w[1], "BL") || begins_with(w[1], "AL"))) return;
    live_four = true;
    t = 8;
  }
  if (!live_four) {
    int u = 0;
    if (!classify(w[1], taken, u)) return;
    t = starts(w[1], "中央") ? 7 : u;
    if (begins_with(w[1], "BL") || begins_with(w[1], "AL")) {
      t = 8;
      passes = 2;
    } else if (t == 0) {
      return;
    }
    if (new_layout && t >= 1 && t <= 7) {
      std::string c1, c2;
      if (list_read(line, w[0], w[1], w[2], w[3], c1, c2, w[4], w[5]) != IoStatus::ok) return;
    }
  }

  for (int pass = 1; pass <= passes; ++pass) {
    const int kind = pass == 2 ? 9 : t;
    std::int32_t g1 = grid_line_index(pass == 2 ? w[4] : w[2]);
    std::int32_t g2 = grid_line_index(pass == 2 ? w[5] : w[3]);
    if (g1 == 0 || g2 == 0) continue;
    double v1 = 0, v2 = 0;
    if (kind <= 7) {
      if (list_read(w[4], v1) != IoStatus::ok) return;
      const bool typed = w[0] == "LINE_L" || w[0] == "LINE_S" || w[0] == "SURFACE";
      if (typed) {
        if (list_read(w[5], v2) != IoStatus::ok) return;
      } else {
        v2 = v1;
      }
      if (w[0] == "LINE_L") {
        // A line load (kN/m) as the height of concrete (24.5 kN/m3) over the spacing, to the cm.
        bool valid = false;
        double s = 0, angle = 0;
        geo.girder_perpendicular_spacing(g1, g2, std::max<std::int32_t>(nl / 2, 1), valid, s, angle);
        if (valid) {
          double q = v2;
          if (find_text(w[1], "高"_sj) != std::string_view::npos) q -= 0.5;
          v1 = v2 = half_away(q / s / 24.5 * 100.0) / 100.0;
        } else {
          v1 = v2 = 0;
        }
      }
    }
    std::int32_t oriented_at = 0;
    for (std::int32_t i = 1; i <= nl; ++i) {
      double d1 = 0, d2 = 0;
      grid_line_offset(i, g1, d1, geo);
      grid_line_offset(i, g2, d2, geo);
      if (d1 < 0.001 && d2 < 0.001) continue;
      if (oriented_at == 0) oriented_at = i;
      double a1 = std::numbers::pi / 2, a2 = std::numbers::pi / 2;
      geo.grid_end_skew_angles(a1, a2, g1, g2, i);
      if (inb(m.section_line_widths, i, kind))
        m.section_line_widths(i, kind) = std::fabs(d2 - d1) * (std::sin(a1) + std::sin(a2)) / 2.0;
    }
    if (oriented_at > 0) {
      double d1 = 0, d2 = 0;
      grid_line_offset(oriented_at, g1, d1, geo);
      grid_line_offset(oriented_at, g2, d2, geo);
      const bool left_kind = kind == 1 || kind == 3 || kind == 5 || kind == 7 || kind == 8;
      if ((left_kind && d1 > d2) || (!left_kind && d2 > d1)) {
        std::swap(g1, g2);
        std::swap(v1, v2);
      }
    }
    for (std::int32_t i = 1; i <= nl; ++i) {
      if (!inb(m.section_line_ends, i, kind, 2)) continue;
      m.section_line_ends(i, kind, 1) = g1;
      m.section_line_ends(i, kind, 2) = g2;
      m.section_line_heights(i, kind, 1) = v1 * 1000.0;
      m.section_line_heights(i, kind, 2) = v2 * 1000.0;
    }
    if (kind == 3 || kind == 4 || kind == 8 || kind == 9) {
      const auto pavement = [&](std::int32_t g, std::int32_t i) {
        return inb(m.girder_other_heights, g, i, 2) ? m.girder_other_heights(g, i, 2) * 1000.0 : 0.0;
      };
      for (std::int32_t i = 1; i <= nl; ++i) {
        double grad = 0, pav = 0, value = 0, spacing = 0;
        bool valid = false;
        std::int32_t f = -1, l = -1;
        geo.girder_span_at_point(i, f, l);
        const std::int32_t n = l - f + 1;
        if (kind == 3 || kind == 4) {
          const std::int32_t g = kind == 3 ? f : l;
          pav = pavement(g, i);
          geo.girder_value_at_crossing_line(g, g1, g2, i, value, valid, spacing);
          if (valid) grad = value;
        } else {
          std::int32_t a, b;
          if (kind == 8) {
            if (n <= 2) {
              a = f;
              b = f + 1;
            } else {
              b = (n + 1) / 2;
              a = b - 1;
            }
          } else if (n <= 2) {
            a = 2;
            b = 1;
          } else {
            a = n / 2 + 2;
            b = n / 2 + 1;
          }
          geo.girder_value_at_crossing(a, b, i, value, valid, spacing);
          if (valid) {
            grad = value;
            pav = pavement(b, i);
          }
          geo.girder_value_at_crossing_line(kind == 8 ? f : l, g1, g2, i, value, valid, spacing);
          if (valid) grad = value;
        }
        if (inb(m.section_line_gradients, i, kind)) {
          m.section_line_gradients(i, kind) = grad;
          m.section_line_pavement(i, kind) = pav;
        }
      }
    }
  }
}

// Evens out values that differ by less than a tolerance over all cross lines, or over the
// interior ones (the ends joining when they are near the interior mean).
template <class Round>
void smooth(Array2<double>& t, std::int32_t kind, std::int32_t nl, double tol, bool strict, Round round) {
  if (nl < 1 || !inb(t, nl, kind)) return;
  const auto within = [&](double spread) { return strict ? spread < tol : spread <= tol; };
  double mn = std::numeric_limits<double>::max(), mx = -std::numeric_limits<double>::max();
  for (std::int32_t i = 1; i <= nl; ++i) {
    mn = std::min(mn, t(i, kind));
    mx = std::max(mx, t(i, kind));
  }
  if (within(mx - mn)) {
    const double mean = round((mn + mx) / 2.0);
    for (std::int32_t i = 1; i <= nl; ++i) t(i, kind) = mean;
    return;
  }
  mn = 1e200;
  mx = -1e200;
  for (std::int32_t i = 2; i <= nl - 1; ++i) {
    mn = std::min(mn, t(i, kind));
    mx = std::max(mx, t(i, kind));
  }
  if (!within(mx - mn)) return;
  const double mean = nl > 2 ? round((mn + mx) / 2.0) : 0.0;
  for (std::int32_t i = 2; i <= nl - 1; ++i) t(i, kind) = mean;
  for (std::int32_t i : {std::int32_t(1), nl})
    if (within(std::fabs(t(i, kind) - mean))) t(i, kind) = mean;
}

}  // namespace

void grid_line_offset(std::int32_t cross, std::int32_t line, double& distance_mm, const GridLoadGeometry& geometry) {
  const std::int32_t ref = areas().main_girder_model_area.reference_grid_line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!geometry.grid_line_point_xy(line, cross, x1, y1) || !geometry.grid_line_point_xy(ref, cross, x2, y2)) {
    distance_mm = 0.0;
    return;
  }
  distance_mm = std::hypot(x1 - x2, y1 - y2) * 1000.0;
}

void abd_read_grid_load(const GridLoadGeometry& geometry) {
  MainGirderModelArea& m = areas().main_girder_model_area;
  const GirderGridArea& gr = areas().girder_grid_area;
  if (m.section_lines_automatic == 0) return;
  require(geometry);
  const std::int32_t nl = gr.cross_line_count;

  UnitTable& units = platform::rt().units();
  units.close(abd_unit);
  const std::string abd = areas().run_file_names_area.data_name + ".ABD";
  if (units.open(abd_unit, abd, OpenMode::read) == IoStatus::ok) {
    std::string raw;
    bool found = false, new_layout = false;
    while (units.read_line(abd_unit, raw) == IoStatus::ok) {
      if (raw.size() > 512) raw.resize(512);
      const std::string_view line = trim_left(raw);
      if (begins_with(line, "[GRID_LOAD") || begins_with(line, "[grid_load")) {
        found = true;
        new_layout = begins_with(line, "[GRID_LOAD_NEW") || begins_with(line, "[grid_load_new");
        break;
      }
    }
    if (found) {
      Taken taken;
      while (units.read_line(abd_unit, raw) == IoStatus::ok) {
        if (raw.size() > 512) raw.resize(512);
        const std::string line(trim_left(raw));
        if (begins_with(line, "[E") || begins_with(line, "[e")) break;
        treat_row(line, new_layout, taken, geometry);
      }
    }
  }

  for (std::int32_t kind : {3, 4, 8, 9})
    smooth(m.section_line_gradients, kind, nl, 0.1, true, [](double v) {
      double r = 0;
      list_read(fmt_f(v, 20, 1), r);
      return r;
    });
  for (std::int32_t kind = 1; kind <= 9; ++kind)
    smooth(m.section_line_widths, kind, nl, 5.0, false,
           [](double v) { return double(static_cast<long long>(v * 10.0 + 0.5) / 10); });

  std::int32_t centre = 0;
  for (std::int32_t l = 1; l <= gr.line_count && centre == 0; ++l)
    if (inb(gr.line_names, l) && (gr.line_names(l) == "CL" || gr.line_names(l) == "cl")) centre = l;
  if (centre == 0) centre = areas().design_driver_area.cl_line_number;
  if (centre <= 0) centre = gr.line_count / 2 > 0 ? gr.line_count / 2 : gr.line_count;
  if (m.centre_line_number == 0) m.centre_line_number = centre;
  units.close(abd_unit);
}

}  // namespace kavo::section
