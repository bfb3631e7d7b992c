// Sub-panels of box flanges between the transverse ribs. A rib of no height only divides the
// table; a point without a rib on this flange does not stop a plate panel either, so both are
// walked through until a real stiffening element is met.
#include "kavo/section/input/box_stiffened_flanges.hpp"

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

}  // namespace kavo::section
