// Sub-panels of box flanges between the transverse ribs. A rib of no height only divides the
// table; a point without a rib on this flange does not stop a plate panel either, so both are
// walked through until a real stiffening element is met.
#include "kavo/section/input/box_stiffened_flanges.hpp"

#include <algorithm>
#include <cmath>

#include "comp_support.hpp"
#include "kavo/section/input/box_blocks.hpp"

namespace kavo::section {

using namespace comp;
namespace bt = box_table;

namespace {

constexpr int rib_height_table = 177;  // Br (g, p, r, f), mm
constexpr double no_height_mm = 1e-6;

std::int32_t rib_count(std::int32_t g, std::int32_t p, std::int32_t f) {
  const WorkArray& w = table(bt::cross_rib_count);
  return has(w, g, p, f) && !w.integers.empty() ? std::max(0, w.integers[w.offset(g, p, f)]) : 0;
}

double rib_value(std::int32_t g, std::int32_t p, std::int32_t r, std::int32_t f, int column) {
  return real_or(table(bt::cross_rib_position), 0.0, g, p, r, f, column);
}

// Distance of rib r from point p along the girder line; the point itself is rib 0.
double rib_distance(std::int32_t g, std::int32_t p, std::int32_t r, std::int32_t f) {
  return r <= 0 ? 0.0 : rib_value(g, p, r, f, 3);
}

// Sub-panel r of panel p: from rib r - 1 (or the point) to rib r (or the next point).
SubPanel sub_panel(std::int32_t g, std::int32_t p, std::int32_t r, std::int32_t f) {
  return {rib_value(g, p, r, f, 1), rib_value(g, p, r, f, 2),
          rib_distance(g, p, r, f) - rib_distance(g, p, r - 1, f)};
}

void add(SubPanel& to, const SubPanel& more) {
  for (std::size_t i = 0; i < to.size(); ++i) to[i] += more[i];
}

// With automatic transverse ribs every rib is designed, so every rib stiffens.
bool real_rib(std::int32_t g, std::int32_t p, std::int32_t r, std::int32_t f) {
  if (areas().run_control_area.automatic_cross_rib > 0) return true;
  return real_or(table(rib_height_table), 0.0, g, p, r, f) >= no_height_mm;
}

// A walk goes on past point p only where no cross member stands there and the point carries
// no transverse rib on this flange.
bool crossable(std::int32_t g, std::int32_t p, std::int32_t f) {
  const auto& m = areas().main_girder_model_area;
  const bool open = secblk::get(m.cross_member_kind, 0, g, p, 1) >= 2 || secblk::get(m.cross_member_kind, 0, g, p, 2) >= 2;
  if (!open) return false;
  const std::int32_t kind = secblk::get(m.box_rib_class, -1, g, p);
  return kind < 0 || (kind == 2 && f == 2) || (kind == 3 && f == 1);
}

// An effective sub-panel with the rib places that bound it.
struct Effective {
  SubPanel record{};
  std::int32_t start_point = 0, start_rib = 0, end_point = 0, end_rib = 0;
};

constexpr double on_place_m = 1e-6;

}  // namespace

void girder_subpanel_forward(std::int32_t& g, std::int32_t& p, std::int32_t& r, std::int32_t& f, SubPanel& record,
                             std::int32_t& end_point, std::int32_t& end_rib) {
  const std::int32_t last = secblk::last_point(g);
  std::int32_t q = p, k = std::max(1, r);
  record = sub_panel(g, q, k, f);
  for (;;) {
    const std::int32_t n = rib_count(g, q, f);
    if (k <= n) {
      if (real_rib(g, q, k, f)) break;
      ++k;
      add(record, sub_panel(g, q, k, f));
      continue;
    }
    k = n + 1;
    if (q + 1 < last && crossable(g, q + 1, f)) {
      ++q;
      k = 1;
      add(record, sub_panel(g, q, k, f));
      continue;
    }
    break;
  }
  end_point = q;
  end_rib = k;
}

void girder_subpanel_backward(std::int32_t& g, std::int32_t& p, std::int32_t& f, SubPanel& record,
                              std::int32_t& start_point, std::int32_t& start_rib) {
  const std::int32_t first = secblk::first_point(g);
  record = {0.0, 0.0, 0.0};
  std::int32_t q = p, k = 0;
  // Each pass enters the panel before point q from its end.
  while (q > first) {
    --q;
    k = rib_count(g, q, f) + 1;
    add(record, sub_panel(g, q, k, f));
    while (k > 1 && !real_rib(g, q, k - 1, f)) {
      --k;
      add(record, sub_panel(g, q, k, f));
    }
    if (k > 1) {
      start_point = q;
      start_rib = k - 1;
      return;
    }
    k = 0;
    if (!crossable(g, q, f)) break;
  }
  start_point = q;
  start_rib = 0;
}

void girder_subpanel_value_range(std::int32_t& g, std::int32_t& p, std::int32_t& r, std::int32_t& f,
                                 SubPanel& record, double& start_m, double& end_m) {
  std::int32_t k = std::max(1, r), end_point = 0, end_rib = 0;
  girder_subpanel_forward(g, p, k, f, record, end_point, end_rib);
  start_m = rib_distance(g, p, k - 1, f);
  end_m = start_m + record[2];
  while (k > 1 && !real_rib(g, p, k - 1, f)) {
    --k;
    const SubPanel before = sub_panel(g, p, k, f);
    add(record, before);
    start_m -= before[2];
  }
  if (k == 1 && p > secblk::first_point(g) && crossable(g, p, f)) {
    SubPanel before{};
    std::int32_t start_point = 0, start_rib = 0;
    girder_subpanel_backward(g, p, f, before, start_point, start_rib);
    add(record, before);
    start_m -= before[2];
  }
}

namespace {

// The effective sub-panel holding sub-panel r of panel p: forward through virtual ribs and open
// points, then back over the virtual ribs before it and, from the point, through the panels
// behind an open point.
Effective effective_sub_panel(std::int32_t g, std::int32_t p, std::int32_t r, std::int32_t f) {
  Effective e;
  std::int32_t k = std::max(1, r);
  girder_subpanel_forward(g, p, k, f, e.record, e.end_point, e.end_rib);
  while (k > 1 && !real_rib(g, p, k - 1, f)) {
    --k;
    add(e.record, sub_panel(g, p, k, f));
  }
  e.start_point = p;
  e.start_rib = k - 1;
  if (k == 1 && p > secblk::first_point(g) && crossable(g, p, f)) {
    SubPanel before{};
    girder_subpanel_backward(g, p, f, before, e.start_point, e.start_rib);
    add(e.record, before);
  }
  return e;
}

// The sub-panel that ends at point p when p bounds it (the panels behind p).
Effective behind_point(std::int32_t g, std::int32_t p, std::int32_t f) {
  Effective e;
  girder_subpanel_backward(g, p, f, e.record, e.start_point, e.start_rib);
  e.end_point = p;
  e.end_rib = 0;
  return e;
}

double governing_length(const SubPanel& r) {
  if (areas().run_control_area.a_max_instead_of_a_in_center > 0) return std::max(r[0], r[1]);
  return r[2];
}

// Bending moments of both load cases at distance s past point p, with the sign the force
// tables give them (positive: the lower flange compressed); the last point takes the far end
// of the girder's last member.
std::array<double, 2> moments_at(std::int32_t g, std::int32_t p, double s) {
  const auto& a = areas();
  std::array<double, 2> m{};
  for (int c = 1; c <= 2; ++c) {
    if (p >= secblk::last_point(g)) {
      m[static_cast<std::size_t>(c - 1)] = secblk::get(a.main_girder_model_area.section_force, 0.0, g, p - 1, c, 11);
      continue;
    }
    const auto& poly = a.girder_line_spline_area.girder_moment_coeffs;
    double v = 0.0;
    for (int k = 4; k >= 1; --k) v = v * s + secblk::get(poly, 0.0, g, p, c, 1, k);
    m[static_cast<std::size_t>(c - 1)] = v;
  }
  return m;
}

// A rib place as (point, distance past it); the rib after the panel's last is the next point.
std::array<double, 2> moments_at_rib(std::int32_t g, std::int32_t p, std::int32_t r, std::int32_t f) {
  if (r > rib_count(g, p, f)) return moments_at(g, p + 1, 0.0);
  return moments_at(g, p, rib_distance(g, p, r, f));
}

}  // namespace

void girder_subpanel_stiffener_values(std::int32_t& f, std::int32_t& g, std::int32_t& p, double& s_m,
                                      SubPanel& record, std::int32_t& compressed, std::int32_t& start_rib,
                                      std::int32_t& end_rib, std::int32_t& start_point, std::int32_t& end_point) {
  const std::int32_t first = secblk::first_point(g), last = secblk::last_point(g);
  std::int32_t q = p, r = 1;
  bool on_rib = false, on_point = false;
  if (q >= last && last > first) {
    // The last point: the last sub-panel of the panel before it.
    q = last - 1;
    r = rib_count(g, q, f) + 1;
  } else {
    const std::int32_t n = rib_count(g, q, f);
    r = n + 1;
    for (std::int32_t k = 1; k <= n; ++k)
      if (rib_distance(g, q, k, f) >= s_m - on_place_m) {
        r = k;
        break;
      }
    // The search above already has the rib at or past s - tolerance; testing the other side with
    // the same arithmetic keeps a position on the tolerance's edge from falling between the two.
    on_rib = r <= n && rib_distance(g, q, r, f) <= s_m + on_place_m;
    on_point = std::fabs(s_m) <= on_place_m;
  }
  Effective best = effective_sub_panel(g, q, r, f);
  auto compete = [&](const Effective& other) {
    if (governing_length(other.record) > governing_length(best.record)) best = other;
  };
  // A point that bounds the sub-panels: the one behind it competes when the position is on it.
  if (r == 1 && on_point && q > first && !crossable(g, q, f)) compete(behind_point(g, q, f));
  // On a rib: the sub-panel that begins there competes.
  if (on_rib) compete(effective_sub_panel(g, q, r + 1, f));
  record = best.record;
  start_point = best.start_point;
  start_rib = best.start_rib;
  end_point = best.end_point;
  end_rib = best.end_rib;

  const auto at_start = moments_at_rib(g, start_point, start_rib, f);
  const auto at_end = moments_at_rib(g, end_point, end_rib, f);
  bool on = false;
  for (const auto& m : {at_start, at_end})
    for (double v : m) on = on || (f == 1 ? v < -1.0 : v > 1.0);
  if (on && f == 2) {
    const double zone = areas().run_control_area.no_compression_at_lflg_end_girder;
    const auto& st = areas().main_girder_model_area.girder_station;
    const double here = secblk::get(st, 0.0, g, start_point) +
                        std::max(rib_distance(g, start_point, start_rib, f), rib_distance(g, end_point, end_rib, f));
    if (zone > 0.0 && (here - secblk::get(st, 0.0, g, first) < zone || secblk::get(st, 0.0, g, last) - here < zone))
      on = false;
  }
  compressed = on ? -1 : 0;
}

void girder_subpanel_position(std::int32_t& g, std::int32_t& p, std::int32_t& f, std::int32_t& w, double& t_m,
                              double& to_end_m, double& from_start_m) {
  const auto& m = areas().main_girder_model_area;
  if (p < 0) {
    const std::int32_t k = -p;
    p = secblk::get(m.splice_cross_line, 0, g, k, w);
    t_m = secblk::get(m.splice_station, 0.0, g, k, w) - secblk::get(m.web_point_station, 0.0, g, p, w);
  }
  const std::int32_t n = rib_count(g, p, f);
  const double panel = secblk::get(m.web_point_station, 0.0, g, p + 1, w) - secblk::get(m.web_point_station, 0.0, g, p, w);
  double sum = 0.0;
  for (std::int32_t i = 1; i <= n + 1; ++i) {
    const double length = i <= n ? rib_value(g, p, i, f, w) : panel - sum;
    sum += length;
    if (sum >= t_m) {
      to_end_m = sum - t_m;
      from_start_m = t_m - (sum - length);
      return;
    }
  }
  to_end_m = 0.0;
  from_start_m = sum;
}

}  // namespace kavo::section
