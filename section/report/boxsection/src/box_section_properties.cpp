// Plate-element model of a box section and its properties: bulb plates and U ribs as equivalent
// flat ribs, the effective and the gross element sets, and their sums.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kavo/cp932.hpp"
#include "kavo/section/report/box_section_kernel.hpp"

namespace kavo::section {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
// The rib-kind thresholds are single-precision constants.
const double kTiny = double(1e-7f);

// Slope of a flange half from its drop over its horizontal width; none over zero width.
bool half_slope(double drop, double width, double& theta, std::string& reason, const std::string& what) {
  if (drop == 0) {
    theta = 0;
    return true;
  }
  if (width == 0) {
    reason = "断面計算: "_sj + what + "の横断勾配の幅が0です"_sj;
    return false;
  }
  theta = box_atand(drop / width);
  return true;
}

bool positive(double v, std::string& reason, const std::string& what) {
  if (v > 0 && std::isfinite(v)) return true;
  reason = "断面計算: "_sj + what + "が0以下です"_sj;
  return false;
}

}  // namespace

double box_sind(double deg) { return std::sin(deg * kDeg); }
double box_cosd(double deg) { return std::cos(deg * kDeg); }
double box_tand(double deg) { return std::tan(deg * kDeg); }
double box_atand(double x) { return std::atan(x) / kDeg; }

double BoxRibs::distance_from_left_web(int k) const {
  double d = 0;
  for (int i = 1; i <= k; ++i) d += spacings_mm(i);
  return d;
}

double BoxRibs::distance_from_right_web(int k) const {
  double d = 0;
  for (int i = count + 1; i >= count + 2 - k; --i) d += spacings_mm(i);
  return d;
}

double BoxRibs::largest_spacing() const {
  double m = 0;
  for (int i = 1; i <= count + 1 && static_cast<std::size_t>(i) <= spacings_mm.size(); ++i)
    m = std::max(m, spacings_mm(i));
  return m;
}

BoxRibs box_replace_ribs(const BoxFlangeMakeUp& flange) {
  BoxRibs r;
  const int n = std::max(flange.rib_count, 0);
  const double h = flange.rib_dims_mm[0], t = flange.rib_dims_mm[1];
  const double d3 = flange.rib_dims_mm[2], d4 = flange.rib_dims_mm[3];
  r.count = n;
  r.height_mm = h;
  r.thickness_mm = t;
  r.spacings_mm.resize(n + 1);
  for (int i = 1; i <= n + 1 && static_cast<std::size_t>(i) <= flange.rib_spacings_mm.size(); ++i)
    r.spacings_mm(i) = flange.rib_spacings_mm(i);
  if (d4 < kTiny && d3 > kTiny) {
    // Bulb plate: a flat rib of the same inertia class, slightly taller and thicker.
    r.kind = rib_bulb;
    r.height_mm = (h + d3) * 1.04;
    r.thickness_mm = t * 1.06;
  } else if (d4 > kTiny && d3 > kTiny) {
    // U rib: its two webs as two flat ribs, d4 - t apart centre to centre.
    r.kind = rib_u;
    r.height_mm = 1.25 * h;
    r.thickness_mm = (t < 1e-6 || r.height_mm < 1e-6) ? 0.0 : 0.5 * (h + d4) * t / (1.2 * 1.25 * h);
    if (n > 0) {
      const double w = d4 - t;
      Array1<double> sp(2 * n + 1);
      sp(1) = r.spacings_mm(1) - w / 2;
      for (int k = 1; k <= n; ++k) {
        sp(2 * k) = w;
        if (k < n) sp(2 * k + 1) = r.spacings_mm(k + 1) - w;
      }
      sp(2 * n + 1) = r.spacings_mm(n + 1) - w / 2;
      r.count = 2 * n;
      r.spacings_mm = std::move(sp);
    }
  }
  return r;
}

bool box_make_geometry(const BoxSectionMakeUp& m, BoxGeometry& g, std::string& reason) {
  g = BoxGeometry{};
  g.h = m.height_mm;
  g.tu = m.upper.thickness_mm;
  g.tl = m.lower.thickness_mm;
  g.eu = m.upper.effective_width_mm;
  g.el = m.lower.effective_width_mm;
  g.su = m.upper.web_spacing_mm;
  g.sl = m.lower.web_spacing_mm;
  g.au = m.upper.apex_to_left_web_mm;
  g.al = m.lower.apex_to_left_web_mm;
  g.cul = m.upper.outstand_left_mm;
  g.cur = m.upper.outstand_right_mm;
  g.cll = m.lower.outstand_left_mm;
  g.clr = m.lower.outstand_right_mm;
  g.dul = m.upper.level_left_mm;
  g.dur = m.upper.level_right_mm;
  g.dll = m.lower.level_left_mm;
  g.dlr = m.lower.level_right_mm;
  g.twl = m.left_web_thickness_mm;
  g.twr = m.right_web_thickness_mm;
  g.upper_grade = m.upper.grade;
  g.lower_grade = m.lower.grade;
  g.left_web_grade = m.left_web_grade;
  g.right_web_grade = m.right_web_grade;
  g.upper_inside = m.upper_flange_inside_h;
  g.lower_inside = m.lower_flange_inside_h;

  for (const BoxFlangeMakeUp* f : {&m.upper, &m.lower}) {
    if (f->rib_count > 0 && f->rib_spacings_mm.size() < static_cast<std::size_t>(f->rib_count + 1)) {
      reason = "断面計算: 縦リブの間隔の数がリブ本数+1に足りません"_sj;
      return false;
    }
  }
  g.upper = box_replace_ribs(m.upper);
  g.lower = box_replace_ribs(m.lower);

  // Every plate the shear-flow model divides by, and the cell, must exist.
  if (!positive(g.h, reason, "桁高"_sj) || !positive(g.tu, reason, "上フランジ厚"_sj) ||
      !positive(g.tl, reason, "下フランジ厚"_sj) || !positive(g.twl, reason, "左ウェブ厚"_sj) ||
      !positive(g.twr, reason, "右ウェブ厚"_sj) || !positive(g.su, reason, "上フランジのウェブ間隔"_sj) ||
      !positive(g.sl, reason, "下フランジのウェブ間隔"_sj))
    return false;
  if (!half_slope(g.dul, g.au, g.theta_ul, reason, "上フランジ左側"_sj) ||
      !half_slope(g.dur, g.aur(), g.theta_ur, reason, "上フランジ右側"_sj) ||
      !half_slope(g.dll, g.al, g.theta_ll, reason, "下フランジ左側"_sj) ||
      !half_slope(g.dlr, g.alr(), g.theta_lr, reason, "下フランジ右側"_sj))
    return false;

  g.hw_l = g.h - g.dul - g.dll;
  g.hw_r = g.h - g.dur - g.dlr;
  if (g.upper_inside) g.hw_l -= g.tu, g.hw_r -= g.tu;
  if (g.lower_inside) g.hw_l -= g.tl, g.hw_r -= g.tl;
  if (!positive(g.hw_l, reason, "左ウェブ高"_sj) || !positive(g.hw_r, reason, "右ウェブ高"_sj)) return false;
  g.phi_l = box_atand((g.au - g.al) / g.hw_l);
  g.phi_r = box_atand((g.aur() - g.alr()) / g.hw_r);
  return true;
}

PlateElement box_plate_element(double a, double y, double z, double p, double q, double alpha_deg, int s) {
  const double c = box_cosd(alpha_deg), sn = box_sind(alpha_deg);
  PlateElement e;
  e.a = a;
  e.y = y;
  e.z = z;
  e.izo = p * c * c + q * sn * sn;
  e.iyo = p * sn * sn + q * c * c;
  e.iyzo = s * q * box_tand(alpha_deg) / c;
  return e;
}

void SectionSums::add(const PlateElement& e) {
  a += e.a;
  ay += e.a * e.y;
  az += e.a * e.z;
  azz += e.a * e.z * e.z + e.izo;
  ayy += e.a * e.y * e.y + e.iyo;
  ayz += e.a * e.y * e.z + e.iyzo;
}

BoxElementSets box_section_elements(BoxGeometry& g) {
  BoxElementSets sets;
  const double zu = g.upper_inside ? -g.h / 2 + g.tu / 2 : -g.h / 2 - g.tu / 2;
  const double zl = g.lower_inside ? g.h / 2 - g.tl / 2 : g.h / 2 + g.tl / 2;

  // A flange strip of horizontal length len at y: area along the slope, inertia of the strip.
  auto flange = [](double len, double t, double y, double z, double theta, int s) {
    return box_plate_element(len / box_cosd(theta) * t, y, z, len * t * t * t / 12, t * len * len * len / 12, theta, s);
  };
  struct Half {
    double len_eff, y_eff, len_gross, y_gross, t, zref, theta;
    int zsign, s;
  };
  const Half halves[4] = {
      {g.eu + g.cul, (g.au + g.cul) - (g.eu + g.cul) / 2, g.au + g.cul, (g.au + g.cul) / 2, g.tu, zu, g.theta_ul, +1, +1},
      {g.eu + g.cur, -(g.aur() + g.cur - (g.eu + g.cur) / 2), g.aur() + g.cur, -(g.aur() + g.cur) / 2, g.tu, zu,
       g.theta_ur, -1, -1},
      {g.el + g.cll, (g.al + g.cll) - (g.el + g.cll) / 2, g.al + g.cll, (g.al + g.cll) / 2, g.tl, zl, g.theta_ll, -1,
       -1},
      {g.el + g.clr, -(g.alr() + g.clr - (g.el + g.clr) / 2), g.alr() + g.clr, -(g.alr() + g.clr) / 2, g.tl, zl,
       g.theta_lr, +1, +1},
  };
  for (const Half& f : halves)
    sets.effective.push_back(
        flange(f.len_eff, f.t, f.y_eff, f.zref + f.zsign * f.y_eff * box_sind(f.theta), f.theta, f.s));
  for (const Half& f : halves)
    sets.gross.push_back(
        flange(f.len_gross, f.t, f.y_gross, f.zref + f.zsign * f.y_gross * box_sind(f.theta), f.theta, f.s));

  // Webs (both sets).
  auto web = [&](double hw, double tw, double y, double z, double phi, int s) {
    const double l = hw / box_cosd(phi);
    return box_plate_element(l * tw, y, z, tw * l * l * l / 12, l * tw * tw * tw / 12, phi, s);
  };
  const double lower_shift = g.lower_inside ? g.tl : 0.0;
  const PlateElement wl = web(g.hw_l, g.twl, (g.au + g.al) / 2, (g.h - g.hw_l) / 2 - g.dll - lower_shift, g.phi_l, -1);
  const PlateElement wr =
      web(g.hw_r, g.twr, -(g.aur() + g.alr()) / 2, (g.h - g.hw_r) / 2 - g.dlr - lower_shift, g.phi_r, +1);
  for (auto* set : {&sets.effective, &sets.gross}) {
    set->push_back(wl);
    set->push_back(wr);
  }

  // Ribs, perpendicular to their flange half.
  auto ribs = [&](BoxRibs& r, bool upper) {
    const int n = r.count;
    r.root_y_mm.resize(n);
    r.psi_deg.resize(n);
    r.y_mm.resize(n);
    r.z_mm.resize(n);
    r.effective.resize(n);
    const double h = r.height_mm, t = r.thickness_mm;
    double p = h * h * h * t / 12, q = t * t * t * h / 12;
    if (r.kind == rib_bulb) p = h * h * h * t / 14, q = t * t * t * h / double(1.8f);
    if (r.kind == rib_u) p = h * h * h * t / double(14.6f), q = t * t * t * h / 12;
    const double e = upper ? g.eu : g.el, s = upper ? g.su : g.sl;
    double yk = upper ? g.au : g.al;
    for (int k = 1; k <= n; ++k) {
      yk -= r.spacings_mm(k);
      // A rib exactly at the apex takes the left slope above and the right slope below.
      double psi = upper ? (yk >= 0 ? -g.theta_ul : g.theta_ur) : (yk > 0 ? -g.theta_ll : g.theta_lr);
      const double y = yk + (h / 2) * box_sind(psi);
      const double z = upper ? -g.h / 2 - yk * box_sind(psi) + (h / 2) * box_cosd(psi) + (g.upper_inside ? g.tu : 0.0)
                             : (g.h - h * box_cosd(psi)) / 2 + yk * box_sind(psi) - (g.lower_inside ? g.tl : 0.0);
      r.root_y_mm(k) = yk;
      r.psi_deg(k) = psi;
      r.y_mm(k) = y;
      r.z_mm(k) = z;
      const double d = r.distance_from_left_web(k);
      r.effective(k) = d <= e || d > s - e;
      const PlateElement el = box_plate_element(h * t, y, z, p, q, psi, upper ? +1 : -1);
      sets.gross.push_back(el);
      if (r.effective(k)) sets.effective.push_back(el);
    }
  };
  ribs(g.upper, true);
  ribs(g.lower, false);
  return sets;
}

BoxProperties box_section_properties(const BoxElementSets& sets) {
  SectionSums eff, gross;
  for (const PlateElement& e : sets.effective) eff.add(e);
  for (const PlateElement& e : sets.gross) gross.add(e);
  BoxProperties p;
  p.area = eff.a;
  p.area_gross = gross.a;
  if (eff.a <= 0 || gross.a <= 0) return p;   // the caller reports a section without area
  p.delta_y = gross.ay / gross.a;
  p.delta_z = eff.az / eff.a;
  p.delta_z_gross = gross.az / gross.a;
  p.iy = eff.azz - eff.a * p.delta_z * p.delta_z;
  p.iy_gross = gross.azz - gross.a * p.delta_z_gross * p.delta_z_gross;
  p.iz = gross.ayy - gross.a * p.delta_y * p.delta_y;
  p.iyz = gross.ayz - gross.a * p.delta_y * p.delta_z_gross;
  return p;
}

}  // namespace kavo::section
