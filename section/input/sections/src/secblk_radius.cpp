// Plan radius of curvature at every girder point (for the additional flange stress of curved
// girders), from the control setting, from the plan coordinates of neighbouring points, or
// from [SEC_RADIUS] 328.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

using namespace secblk;

namespace {

struct Xy {
  double x = 0, y = 0;
};

Xy plan(std::int32_t g, std::int32_t k) {
  const auto& t = model().girder_point_xyz;
  return {get(t, 0.0, g, k, 1), get(t, 0.0, g, k, 2)};
}

// Radius of the circle through three points; 0 for collinear or coincident points. The sign
// follows the turn from P1 through P2 to P3.
double three_point_radius(const Xy& p1, const Xy& p2, const Xy& p3) {
  const double a = 0.5 * (p3.x * (p2.y - p1.y) + p1.x * (p3.y - p2.y) + p2.x * (p1.y - p3.y));
  if (std::fabs(a) < 1e-12) return 0.0;
  const auto len = [](const Xy& p, const Xy& q) { return std::hypot(p.x - q.x, p.y - q.y); };
  return -(len(p1, p2) * len(p2, p3) * len(p1, p3)) / (4.0 * a);
}

double automatic_radius(std::int32_t g, std::int32_t point, std::int32_t first, std::int32_t last) {
  const auto& st = model().girder_point_station;
  const auto s = [&](std::int32_t k) { return get(st, 0.0, g, k); };
  // Nearest point in direction dir from ref whose station differs by more than 0.1; 0 none.
  const auto step = [&](std::int32_t ref, int dir) -> std::int32_t {
    if (ref == 0) return 0;
    for (std::int32_t k = ref + dir; k >= first && k <= last; k += dir)
      if (std::fabs(s(k) - s(ref)) > 0.1) return k;
    return 0;
  };
  const std::int32_t a = step(point, -1), b = step(a, -1), c = step(point, 1), d = step(c, 1);
  const auto rad = [&](std::int32_t i, std::int32_t j, std::int32_t k) {
    const double r = three_point_radius(plan(g, i), plan(g, j), plan(g, k));
    return std::fabs(r) > 100000.0 ? 0.0 : r;
  };
  const double r1 = b ? rad(b, a, point) : 0.0;
  const double r2 = (a && c) ? rad(a, point, c) : 0.0;
  const double r3 = d ? rad(point, c, d) : 0.0;
  const double r4 = (b && d) ? rad(b, point, d) : 0.0;

  double choice = r1;
  if (std::fabs(r2) > std::fabs(choice)) choice = r2;
  if (std::fabs(r3) > std::fabs(choice)) choice = r3;
  for (double r : {r1, r2, r3})
    if (std::fabs(r) > 1e-6 && std::fabs(r) < std::fabs(choice)) choice = r;
  if (std::fabs(r1) < 1e-6 && std::fabs(r3) < 1e-6) choice = 0.0;
  if (a && c && std::fabs(r2) < 1e-6) choice = 0.0;
  if (std::fabs(r4) > 1e-6 && std::fabs(std::fabs(r4) - std::fabs(choice)) < 10.0) choice = r4;
  return choice;
}

// To a multiple of 10 m, the half rounding toward zero.
double round_to_ten(double r) {
  const double t = std::trunc(r / 10.0) * 10.0;
  if (std::fabs(r - t) <= 5.0) return t;
  return r > 0 ? t + 10.0 : t - 10.0;
}

}  // namespace

void zoz_read_sec_radius(std::int32_t& errors) {
  MainGirderModelArea& m = model();
  const RunControlArea& rc = areas().run_control_area;
  const GirderGridArea& gr = grid();
  const std::int32_t ng = gr.main_girder_count;
  auto& radius = m.point_radius;
  auto& curved = m.curved_girder_flag;
  const double value = rc.radius_m;

  radius.fill(0.0);
  curved.fill(0);
  if (rc.analysis_mode == -11 || rc.analysis_mode == -12 || rc.analysis_mode == -13) {
    if (std::fabs(value) > 1.0) {
      radius.fill(value);
      curved.fill(1);
    }
    return;
  }
  if (rc.automatic_radius == 2) return;  // curvature ignored

  if (std::fabs(value) > 1.0) {
    radius.fill(value);
  } else {
    double largest = -std::numeric_limits<double>::max(), smallest = std::numeric_limits<double>::max();
    for (std::int32_t g = 1; g <= ng; ++g) {
      if (g > 1 && largest - smallest < 1.0) {
        largest = -std::numeric_limits<double>::max();
        smallest = std::numeric_limits<double>::max();
      }
      const std::int32_t first = first_point(g), last = last_point(g);
      if (first < 1) continue;
      for (std::int32_t k = first; k <= last; ++k) {
        if (!inb(radius, g, k)) continue;
        const double r = automatic_radius(g, k, first, last);
        radius(g, k) = r;
        largest = std::max(largest, r);
        smallest = std::min(smallest, r);
      }
    }
    if (largest - smallest > 1.0 && largest - smallest < 20.0) {
      for (std::int32_t g = 1; g <= ng; ++g) {
        const std::int32_t first = first_point(g), last = last_point(g);
        if (first < 1) continue;
        for (std::int32_t k = first; k <= last; ++k)
          if (inb(radius, g, k) && std::fabs(radius(g, k)) > 10.0) radius(g, k) = round_to_ten(radius(g, k));
      }
    }

    if (rc.automatic_radius != 1) {
      BlockReader block(
          block_spec("[SEC_RADIU", "[sec_radiu", " Unknown input in 328.[SEC_RADIUS] 曲率半径の入力或は出力"_sj),
          input_unit(), check_unit());
      const std::string title = "328.[SEC_RADIUS]  曲率半径の入力或は出力"_sj;
      if (block.find()) {
        while (block.next()) {
          if (begins_with(block.line(), "自動"_sj)) continue;
          std::array<std::string, 4> names;
          double r = 0;
          if (block.read(names[0], names[1], names[2], names[3], r) != IoStatus::ok) {
            block.report_unknown(errors);
            continue;
          }
          bool ok = true;
          std::array<std::int32_t, 4> ix{};
          for (auto& n : names) n = cut256(n);
          zoz_find_girder_pair(names, title, errors, check_unit(), ok, ix, gr.main_girder_count,
                               gr.main_girder_names, gr.cross_line_count, gr.cross_line_names);
          if (!ok) {
            block.report_unknown(errors);
            continue;
          }
          order(ix[0], ix[1]);
          order(ix[2], ix[3]);
          for (std::int32_t g = ix[0]; g <= ix[1]; ++g)
            for (std::int32_t k = ix[2]; k <= ix[3]; ++k) put(radius, r, g, k);
        }
      }
    }
  }

  for (std::int32_t g = 1; g <= ng; ++g) {
    const std::int32_t first = first_point(g), last = last_point(g);
    if (first < 1) continue;
    for (std::int32_t k = first; k <= last; ++k) {
      const double r = std::fabs(get(radius, 0.0, g, k));
      if (r > 10.0 && r < 1e100) put(curved, 1, g);
    }
  }
}

}  // namespace kavo::section
