// Ribs of a stiffened compression flange of a box girder: the longitudinal flat bars and the
// transverse ribs, after the stiffened-plate rules of the road-bridge design code (steel
// bridges, compression plates stiffened by longitudinal and transverse ribs).
#include <algorithm>
#include <cmath>
#include <string>

#include "comp_support.hpp"
#include "kavo/materials/proportions.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/box_geometry.hpp"
#include "kavo/section/input/box_stiffened_flanges.hpp"

namespace kavo::section {

using namespace comp;
namespace bt = box_table;

namespace {

constexpr int rib_size_tables[4] = {177, 178, 179, 180};  // Br, Tr, Bf, Tf (g, p, r, f), mm
constexpr int longitudinal_steps = 500;
// I_t grows with Br without bound, so only absurd input reaches this; it stops a runaway loop.
constexpr int transverse_steps = 1000;

struct TransverseRib {
  double br = 0, tr = 0, bf = 0, tf = 0;
};

// Clearances of the transverse-rib web over the longitudinal ribs: the scallop radius (25 when
// not given) and the slit height.
double clearance_over_rib() {
  const double r = areas().run_control_area.box_rib_scallop_r;
  return r < 0.1 ? 25.0 : r;
}
double second_clearance() { return areas().run_control_area.box_rib_scallop_h; }

// A whole millimetre at or above x; within 0.001 above a whole number counts as that number.
double round_up_mm(double x) {
  const double whole = std::floor(x);
  return x - whole <= 0.001 ? whole : whole + 1.0;
}

std::int32_t rib_count(std::int32_t g, std::int32_t p, std::int32_t f) {
  const WorkArray& w = table(bt::cross_rib_count);
  return has(w, g, p, f) && !w.integers.empty() ? w.integers[w.offset(g, p, f)] : 0;
}

bool is_rib(std::int32_t g, std::int32_t p, std::int32_t r, std::int32_t f) {
  return r >= 1 && r <= rib_count(g, p, f);
}

double rib_station(std::int32_t g, std::int32_t p, std::int32_t r, std::int32_t f) {
  const double at = secblk::get(areas().main_girder_model_area.girder_station, 0.0, g, p);
  return at + (r >= 1 ? real_or(table(bt::cross_rib_position), 0.0, g, p, r, f, 3) : 0.0);
}

// Stations (m) of the start and end of design section s on the girder line.
void section_stations(std::int32_t g, std::int32_t s, double& from, double& to) {
  const auto& m = areas().main_girder_model_area;
  for (std::int32_t e = 1; e <= 2; ++e) {
    std::int32_t gg = g, p = secblk::get(m.section_cross_line, 0, g, s, e);
    double l1 = secblk::get(m.section_station, 0.0, g, s, 1, e), l2 = secblk::get(m.section_station, 0.0, g, s, 2, e);
    girder_station_at(gg, p, e == 1 ? from : to, l1, l2);
  }
}

void store_rib(std::int32_t g, std::int32_t p, std::int32_t r, std::int32_t f, const TransverseRib& t) {
  const double v[4] = {t.br, t.tr, t.bf, t.tf};
  for (int k = 0; k < 4; ++k) set_real(table(rib_size_tables[k]), v[k], g, p, r, f);
}

TransverseRib automatic_rib(double h) {
  const auto& c = areas().run_control_area.box_min_c_rib;
  TransverseRib t{static_cast<double>(c[0]), static_cast<double>(c[1]), static_cast<double>(c[2]),
                  static_cast<double>(c[3])};
  t.br = std::max({t.br, h + clearance_over_rib() + 100.0, second_clearance() + 100.0});
  return t;
}

// Second moment of the transverse rib about the plate face (mm4): the web over its effective
// height m, clear of the longitudinal ribs, and the flange at the top.
double transverse_inertia(const TransverseRib& t, double h) {
  const double m = std::min(t.br - second_clearance(), t.br - clearance_over_rib() - h);
  return t.tr * m * std::pow(t.br - m / 2.0, 2) + t.bf * t.tf * t.br * t.br + t.tr * m * m * m / 12.0;
}

}  // namespace

void box_flange_rib_design(double& f, std::int32_t& g, std::int32_t& s, std::int32_t& flange,
                           std::string_view material, std::int32_t& material_length, SubPanel& record,
                           std::int32_t& start_rib, std::int32_t& start_point, std::int32_t& end_rib,
                           std::int32_t& end_point, double& b_mm, double& alt_width_mm, double& t_mm,
                           std::int32_t& rib_count_in) {
  const auto& rc = areas().run_control_area;
  const std::string_view grade = material.substr(0, static_cast<std::size_t>(std::clamp<std::int32_t>(
                                                        material_length, 0, static_cast<std::int32_t>(material.size()))));
  const bool auto_long = rc.l_rib_dimensions_automatic != 0;
  const bool auto_cross = rc.automatic_cross_rib > 0;
  WorkArray& sizes = table(bt::long_rib_size);
  const double b = b_mm, t = t_mm;
  const int n = rib_count_in + 1;
  if (b <= 0.0 || t <= 0.0) return;  // no plate to stiffen

  double ell = 0.0, h = real_or(sizes, 0.0, g, s, flange, 1), tr = real_or(sizes, 0.0, g, s, flange, 3);
  if (auto_long) {
    materials::mat_outstanding_plate_ratio_limit(grade, ell);
    h = std::max(h, static_cast<double>(rc.box_min_l_rib[0]));
    tr = std::max(tr, static_cast<double>(rc.box_min_l_rib[1]));
    if (h / ell > tr) tr = round_up_mm(h / ell);
  } else if (real_or(sizes, 0.0, g, s, flange, 2) > 0.1) {
    return;  // not a flat bar
  }
  const double h0 = h, tr0 = tr;

  TransverseRib cross;
  if (auto_cross) {
    cross = automatic_rib(h);
  } else {
    cross = {real_or(table(rib_size_tables[0]), 0.0, g, start_point, start_rib, flange),
             real_or(table(rib_size_tables[1]), 0.0, g, start_point, start_rib, flange),
             real_or(table(rib_size_tables[2]), 0.0, g, start_point, start_rib, flange),
             real_or(table(rib_size_tables[3]), 0.0, g, start_point, start_rib, flange)};
  }
  double from = 0.0, to = 0.0;
  if (auto_cross) section_stations(g, s, from, to);

  const double spacing_m = rc.a_max_instead_of_a_in_center > 0 ? std::max({record[0], record[1], record[2]}) : record[2];
  const double alpha = spacing_m * 1000.0 / b;
  const double width = rc.bi_max_instead_of_b_over_n > 0 ? alt_width_mm * n : b;
  double t0 = 0.0;
  int coefficient = 0;
  materials::mat_min_thickness_ratio(coefficient, grade, t0, width, n, f);
  const double thickness_factor = t >= t0 ? (t0 / t) * (t0 / t) : 1.0;
  const double bt3 = b * t * t * t;

  bool reset = false;
  for (int i = 1;; ++i) {
    const double il = h * h * h * tr / 3.0, al = h * tr, delta = al / (b * t);
    const double gamma_l = 11.0 * il / bt3;
    const double alpha0 = std::pow(1.0 + n * gamma_l, 0.25);
    bool stiff_cross = false;
    double gamma_a = 0.0;
    if (alpha <= alpha0) {
      gamma_a = 4.0 * alpha * alpha * n * thickness_factor * (1.0 + n * delta) - std::pow(1.0 + alpha * alpha, 2) / n;
      const double required = (1.0 + n * gamma_a) * bt3 / (44.0 * alpha * alpha * alpha);
      double it = transverse_inertia(cross, h);
      if (auto_cross) {
        int steps = 0;
        for (; it < required && steps < transverse_steps; ++steps) {
          cross.br += 10.0;
          it = transverse_inertia(cross, h);
        }
        if (it < required) {
          chk_write(areas().work_file_unit_area.check_listing_unit,
                    " Warning: 横リブ高を1000回増しても必要剛度に達しない  主桁"_sj + std::to_string(g) +
                        "  断面"_sj + std::to_string(s) + "  フランジ"_sj + std::to_string(flange));
        }
      }
      stiff_cross = it >= required;
    }
    double gamma_req = gamma_a;
    if (!stiff_cross) {
      const double q = 2.0 * n * n * thickness_factor * (1.0 + n * delta) - 1.0;
      gamma_req = (q * q - 1.0) / n;
    }
    if (auto_cross) {
      if (is_rib(g, start_point, start_rib, flange)) {
        const double at = rib_station(g, start_point, start_rib, flange);
        if (at > from && at < to + 1e-6) store_rib(g, start_point, start_rib, flange, cross);
      }
      if (is_rib(g, end_point, end_rib, flange)) {
        const double at = rib_station(g, end_point, end_rib, flange);
        if (at > from && at < to) store_rib(g, end_point, end_rib, flange, cross);
      }
    }
    if (al >= 0.1 * b * t / n && il >= gamma_req * bt3 / 11.0) {
      if (auto_long) {
        set_real(sizes, h, g, s, flange, 1);
        set_real(sizes, tr, g, s, flange, 3);
      }
      return;
    }
    if (!auto_long || reset) return;
    h += 10.0;
    if (h / ell > tr) tr = round_up_mm(h / ell);
    if (i >= longitudinal_steps) {
      h = h0;
      tr = tr0;
      reset = true;
    }
  }
}

void box_transverse_rib_min_sizes(std::int32_t& g, std::int32_t& s, std::int32_t& flange, std::int32_t& start_rib,
                                  std::int32_t& start_point, std::int32_t& end_rib, std::int32_t& end_point) {
  const double h = real_or(table(bt::long_rib_size), 0.0, g, s, flange, 1);
  const TransverseRib least = automatic_rib(h);
  double from = 0.0, to = 0.0;
  section_stations(g, s, from, to);
  auto raise = [&](std::int32_t p, std::int32_t r) {
    const double now[4] = {real_or(table(rib_size_tables[0]), 0.0, g, p, r, flange),
                           real_or(table(rib_size_tables[1]), 0.0, g, p, r, flange),
                           real_or(table(rib_size_tables[2]), 0.0, g, p, r, flange),
                           real_or(table(rib_size_tables[3]), 0.0, g, p, r, flange)};
    store_rib(g, p, r, flange,
              {std::max(now[0], least.br), std::max(now[1], least.tr), std::max(now[2], least.bf),
               std::max(now[3], least.tf)});
  };
  if (is_rib(g, start_point, start_rib, flange)) {
    const double at = rib_station(g, start_point, start_rib, flange);
    if (at > from && at < to + 1e-6) raise(start_point, start_rib);
  }
  if (is_rib(g, end_point, end_rib, flange)) {
    const double at = rib_station(g, end_point, end_rib, flange);
    if (at > from && at < to) raise(end_point, end_rib);
  }
}

}  // namespace kavo::section
