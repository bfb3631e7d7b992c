// Allowable stresses at the check points of a box section (highway bridge design code, steel
// bridges: basic allowables, outstanding plates, plates supported on both edges, stiffened
// plates), the stress gradient of the compressed flanges, the combined-stress ratio, the
// required plate thicknesses and the governing marks of the report.
#include <algorithm>
#include <cmath>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/materials/proportions.hpp"
#include "kavo/section/report/box_section_kernel.hpp"

namespace kavo::section {

namespace m = kavo::materials;

namespace {

int rounded(double t_mm) { return static_cast<int>(std::trunc(t_mm + 0.5)); }

// The allowable lookups leave their result alone for a grade they do not know: start from 0
// (no value) and note the grade.
struct Lookup {
  std::string missing;   // first grade without a value
  double tension(const FixedText<20>& grade, double t) {
    double s = 0;
    m::mat_allowable_axial_tension(grade.trimmed(), rounded(t), s);
    return note(s, grade);
  }
  double shear(const FixedText<20>& grade, double t) {
    double s = 0;
    m::mat_allowable_shear(grade.trimmed(), rounded(t), s);
    return note(s, grade);
  }
  double outstanding(const FixedText<20>& grade, double t, double b) {
    double s = 0, lo = 0, hi = 0;
    m::mat_allowable_outstanding_plate(grade.trimmed(), t, s, b, lo, hi);
    return note(s, grade);
  }
  // A zero value of a known grade is a plate without thickness (a U rib without plate), not a
  // missing grade.
  double note(double s, const FixedText<20>& grade) {
    double basic = 0;
    m::mat_allowable_axial_tension(grade.trimmed(), 20, basic);
    if (basic <= 0 && missing.empty())
      missing = grade.trimmed_str().empty() ? std::string("(空白)"_sj) : grade.trimmed_str();
    return s;
  }
};

double round_up_mm(double t) {
  const double i = std::trunc(t);
  return t - i > 0.01 ? i + 1 : i;
}

}  // namespace

bool box_allowables_and_plate_checks(const BoxGeometry& g, const BoxSectionCheckInputs& checks, int nb,
                                     BoxSectionResults& r, std::string& reason) {
  const int n = r.check_point_count;
  if (r.sigma_a.extent(1) < static_cast<std::size_t>(n) || r.sigma_a.extent(2) != 2) r.sigma_a.resize(n, 2);
  if (r.ratio.extent(1) < static_cast<std::size_t>(n) || r.ratio.extent(2) != 2) r.ratio.resize(n, 2);
  if (r.tau_a.size() < static_cast<std::size_t>(n)) r.tau_a.resize(n);
  r.sigma_a.fill(0);
  r.ratio.fill(0);
  r.tau_a.fill(0);
  Lookup look;
  const FixedText<20>& gu = g.upper_grade;
  const FixedText<20>& gl = g.lower_grade;
  const double wl = checks.web_offsets_mm[0], wr = checks.web_offsets_mm[1];
  auto ss = [&](int k, int c) { return r.sum_sigma(k, c); };

  // Outstanding flange parts: a tension part takes the basic value, a compressed one the
  // outstanding-plate value for its free width.
  struct Outstand {
    int p1, p2;
    const FixedText<20>* grade;
    double t, b;
  };
  const Outstand outstands[4] = {{1, 2, &gu, g.tu, g.cul - wl},
                                 {6, 7, &gu, g.tu, g.cur - wr},
                                 {8, 9, &gl, g.tl, g.cll - wl},
                                 {13, 14, &gl, g.tl, g.clr - wr}};
  for (const Outstand& o : outstands)
    for (int c = 1; c <= 2; ++c) {
      const double s = (ss(o.p1, c) >= 0 || ss(o.p2, c) >= 0) ? look.tension(*o.grade, o.t)
                                                              : look.outstanding(*o.grade, o.t, o.b);
      r.sigma_a(o.p1, c) = r.sigma_a(o.p2, c) = s;
    }

  // Flanges between the webs, decided at their two web points.
  struct Flange {
    int a, mid, b;
    const FixedText<20>* grade;
    double t, spacing;
    const BoxRibs* ribs;
  };
  const Flange flanges[2] = {{3, 4, 5, &gu, g.tu, g.su, &g.upper}, {10, 11, 12, &gl, g.tl, g.sl, &g.lower}};
  for (int fi = 0; fi < 2; ++fi) {
    const Flange& f = flanges[fi];
    const int nr = f.ribs->count;
    r.flange_compressed[static_cast<std::size_t>(fi)] = false;
    for (int c = 1; c <= 2; ++c) {
      double& phi = r.phi[static_cast<std::size_t>(fi)][static_cast<std::size_t>(c - 1)];
      double& fc = r.f[static_cast<std::size_t>(fi)][static_cast<std::size_t>(c - 1)];
      phi = 0;
      fc = 1e100;
      double s = 0;
      if (ss(f.a, c) >= checks.tension_limit_nmm2 || ss(f.b, c) >= checks.tension_limit_nmm2) {
        s = look.tension(*f.grade, f.t);
      } else {
        r.flange_compressed[static_cast<std::size_t>(fi)] = true;
        // Both deciding stresses lie below the (negative) limit, so the larger magnitude is > 0.
        const double sa = ss(f.a, c), sb = ss(f.b, c);
        phi = std::fabs(sa - sb) / std::max(std::fabs(sa), std::fabs(sb));
        const double ph = phi / (nr + 1);
        fc = 0.65 * ph * ph + 0.13 * ph + 1.0;
        if (checks.full_strength_marker == "全強"_sj) {
          m::mat_allowable_bending_stress(f.grade->trimmed(), rounded(f.t), s);
        } else if (nr == 0) {
          m::mat_allowable_compression_plate(f.grade->trimmed(), rounded(f.t), s, f.spacing, fc);
        } else {
          const double width = checks.largest_rib_spacing ? (nr + 1) * f.ribs->largest_spacing() : f.spacing;
          m::mat_allowable_stiffened_plate(f.grade->trimmed(), rounded(f.t), s, width, nr + 1, fc);
        }
        s = look.note(s, *f.grade);
      }
      r.sigma_a(f.a, c) = r.sigma_a(f.mid, c) = r.sigma_a(f.b, c) = s;
    }
  }

  // Webs.
  const double sw_l = look.tension(g.left_web_grade, g.twl), sw_r = look.tension(g.right_web_grade, g.twr);
  for (int c = 1; c <= 2; ++c)
    for (int k = 15; k <= 17; ++k) r.sigma_a(k, c) = sw_l, r.sigma_a(k + 3, c) = sw_r;

  // Ribs of each flange, decided at the first and the last rib.
  const int first_upper = nb + 1, first_lower = nb + 2 * g.upper.count + 1;
  auto ribs = [&](const BoxRibs& rb, const FixedText<20>& grade, int first) {
    if (rb.count == 0) return;
    const int last_root = first + 2 * (rb.count - 1);
    for (int c = 1; c <= 2; ++c) {
      const bool tension = ss(first, c) >= 0 || ss(first + 1, c) >= 0 || ss(last_root, c) >= 0 || ss(last_root + 1, c) >= 0;
      const double s = tension ? look.tension(grade, rb.thickness_mm)
                               : look.outstanding(grade, rb.thickness_mm, rb.height_mm);
      for (int k = first; k < first + 2 * rb.count; ++k) r.sigma_a(k, c) = s;
    }
  };
  ribs(g.upper, gu, first_upper);
  ribs(g.lower, gl, first_lower);

  // Allowable shear, and the basic allowable of each point's plate for the combined ratio.
  Array1<double> sigma0(n);
  auto plate = [&](int from, int to, const FixedText<20>& grade, double t) {
    const double ta = look.shear(grade, t), s0 = look.tension(grade, t);
    for (int k = from; k <= to; ++k) r.tau_a(k) = ta, sigma0(k) = s0;
  };
  plate(1, 7, gu, g.tu);
  plate(8, 14, gl, g.tl);
  plate(15, 17, g.left_web_grade, g.twl);
  plate(18, 20, g.right_web_grade, g.twr);
  plate(first_upper, first_lower - 1, gu, g.upper.thickness_mm);
  plate(first_lower, n, gl, g.lower.thickness_mm);

  // Combined normal and shear stress; no value where the grade has no allowable.
  for (int k = 1; k <= n; ++k)
    for (int c = 1; c <= 2; ++c) {
      if (sigma0(k) <= 0 || r.tau_a(k) <= 0) {
        r.ratio(k, c) = -1;
        continue;
      }
      const double a = ss(k, c) / sigma0(k), b = r.sum_tau(k) / r.tau_a(k);
      r.ratio(k, c) = a * a + b * b;
    }

  // Required flange thicknesses.
  for (int fi = 0; fi < 2; ++fi) {
    const Flange& f = flanges[fi];
    const BoxRibs& rb = *f.ribs;
    const auto i = static_cast<std::size_t>(fi);
    double t = 0;
    if (r.flange_compressed[i]) {
      m::mat_min_thickness_stiffened_plate(f.grade->trimmed(), rounded(f.t), t, f.spacing, rb.count + 1,
                                           std::min(r.f[i][0], r.f[i][1]));
    } else {
      t = (rb.count == 0 ? f.spacing : rb.largest_spacing()) / 80;
    }
    const double left = fi == 0 ? g.cul : g.cll, right = fi == 0 ? g.cur : g.clr;
    t = std::max({t, (left - wl) * 0.0625, (right - wr) * 0.0625});
    r.flange_min_thickness_mm[i] = static_cast<int>(round_up_mm(t));
  }

  // Required web thicknesses from the depth / thickness limits.
  auto web = [&](int top, const FixedText<20>& grade, double hw, int rows, std::size_t i) {
    double smallest = 1e300;
    for (int k = top; k <= top + 2; ++k) smallest = std::min({smallest, ss(k, 1), ss(k, 2)});
    double sigma = std::fabs(smallest), limit = 0;
    int t = 0;
    m::mat_web_depth_ratio_limit(checks.web_ratio_option_flags, t, grade.trimmed(), hw / 1000, r.sigma_a(top, 1), sigma,
                                 rows, limit);
    r.web_min_thickness_mm[i] = t;
    r.web_ratio_limit[i] = limit;
  };
  web(15, g.left_web_grade, g.hw_l, checks.web_stiffener_rows[0], 0);
  web(18, g.right_web_grade, g.hw_r, checks.web_stiffener_rows[1], 1);

  if (!look.missing.empty()) {
    reason = "断面計算: 鋼種 "_sj + look.missing + " の許容応力度がありません"_sj;
    return false;
  }
  return true;
}

std::array<double, 4> box_figure_coordinates(const BoxGeometry& g, double dy, double dzg) {
  // Both flange thicknesses are taken outside H here, whatever the placement switches say.
  const double top = -g.h / 2 - dzg - g.tu;
  const double bottom = g.h / 2 - dzg + g.tl;
  const double ywl = g.au - dy + box_tand(g.phi_l) * (top + g.au * box_sind(g.theta_ul));
  const double ywr = -g.aur() - dy - box_tand(g.phi_r) * (top + g.aur() * box_sind(g.theta_ur));
  return {ywl, ywr, top, bottom};
}

void box_governing_marks(const BoxGeometry& g, const BoxSectionCheckInputs& checks, int nb, BoxSectionResults& r) {
  const int n = r.check_point_count;
  GoverningMarks& mk = r.marks;
  mk.normal.resize(n, 2);
  mk.tension_compression.resize(n, 4);
  mk.shear.resize(n);
  mk.combined.resize(n, 2);
  const int first_upper = nb + 1, first_lower = nb + 2 * g.upper.count + 1;

  // The plate group of a point for the normal-stress marks (1-7, 8-14, upper ribs, lower ribs)
  // and for the shear and combined marks (the webs split into 15-17 and 18-20).
  auto group_range = [&](int k, bool webs_apart, int& from, int& to) {
    if (k <= 7) from = 1, to = 7;
    else if (k <= 14) from = 8, to = 14;
    else if (k <= 20 && webs_apart) from = k <= 17 ? 15 : 18, to = from + 2;
    else if (k < first_lower) from = first_upper, to = first_lower - 1;
    else from = first_lower, to = n;
  };
  const double tiny = double(1e-7f);
  auto absent_outstand = [&](int k) {
    if (k == 1 || k == 2) return !(g.cul > tiny);
    if (k == 6 || k == 7) return !(g.cur > tiny);
    if (k == 8 || k == 9) return !(g.cll > tiny);
    if (k == 13 || k == 14) return !(g.clr > tiny);
    return false;
  };
  double max_normal = -99999, max_tension = -99999, max_compression = -99999, max_shear = -99999, max_combined = -99999;
  for (int k = 1; k <= n; ++k) {
    if (k == 8 || k == first_upper || k == first_lower)
      max_normal = max_tension = max_compression = max_shear = max_combined = -99999;
    if (k == 15 || k == 18) max_shear = max_combined = -99999;
    const bool enabled = static_cast<std::size_t>(k) <= checks.point_enabled.size() && checks.point_enabled(k);
    if (!enabled || absent_outstand(k)) continue;
    int from = 0, to = 0;
    if (k < 15 || k > 20) {
      group_range(k, false, from, to);
      for (int c = 1; c <= 2; ++c) {
        const double s = r.sum_sigma(k, c);
        const double v = std::fabs(s) - r.sigma_a(k, c);
        if (v > max_normal) {
          for (int j = from; j <= to; ++j) mk.normal(j, 1) = mk.normal(j, 2) = false;
          mk.normal(k, c) = true;
          max_normal = v;
        }
        auto mark_side = [&](double& running, int col0) {
          if (v > running) {
            for (int j = from; j <= to; ++j) mk.tension_compression(j, col0) = mk.tension_compression(j, col0 + 1) = false;
            mk.tension_compression(k, col0 + c - 1) = true;
            running = v;
          }
        };
        if (s > 1e-6) mark_side(max_tension, 1);
        else if (s < 1e-6) mark_side(max_compression, 3);
      }
    }
    group_range(k, true, from, to);
    const double v = r.sum_tau(k) - r.tau_a(k);
    if (v > max_shear) {
      for (int j = from; j <= to; ++j) mk.shear(j) = false;
      mk.shear(k) = true;
      max_shear = v;
    }
    for (int c = 1; c <= 2; ++c) {
      if (r.ratio(k, c) < 0) continue;   // no value: the grade has no allowable
      const double w = std::fabs(r.ratio(k, c)) - 1.2;
      if (w > max_combined) {
        for (int j = from; j <= to; ++j) mk.combined(j, 1) = mk.combined(j, 2) = false;
        mk.combined(k, c) = true;
        max_combined = w;
      }
    }
  }
}

}  // namespace kavo::section
