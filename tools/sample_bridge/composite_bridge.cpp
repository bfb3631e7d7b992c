// The composite example bridge: a two-span continuous plate girder whose deck slab acts with
// the steel girders. The dead load before composite action (slab, haunch, steel) is carried by
// the steel girder alone, the rest (pavement, railings, live load) by the composite girder; over
// the pier the cracked slab is left out and only its distribution bars work with the steel. The
// creep, drying-shrinkage and temperature effects of the slab are statically indeterminate on
// two spans; their pier moments are found by compatibility and written as the assumed forces of
// the run.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/materials/proportions.hpp"
#include "sample_bridge.hpp"

namespace kavo::sample_bridge {

namespace m = kavo::materials;

namespace {

constexpr const char* kSm400 = "SM400";
constexpr const char* kSm490y = "SM490Y";
constexpr double kD22AreaMm2 = 387.1;  // nominal section of a D22 bar (JIS G 3112)

double overhang_m(const BridgeLayout& s) { return (deck_width(s) - (s.girder_count - 1) * s.girder_spacing_m) / 2; }

// Effective width of one side of the web (highway bridge design code, composite girders):
// b itself for short widths, reduced as b / l grows, 0.15 l beyond b / l = 0.3.
double side_width(double b, double l, bool at_support) {
  if (b <= 0 || l <= 0) return std::max(b, 0.0);
  const double r = b / l;
  if (r > 0.3) return 0.15 * l;
  if (at_support) return r <= 0.02 ? b : b * (1.06 - 3.2 * r + 4.5 * r * r);
  return r <= 0.05 ? b : b * (1.1 - 2 * r);
}

// One point of a girder that a section has to resist: the total extremes, the part of each that
// the steel girder carries alone, the shear and the secondary moment of the slab effects.
struct DesignPoint {
  double m_max = 0, m_min = 0, m_pre = 0;  // kN m, sagging positive
  double v_abs = 0;                        // kN
  double m_post = 0;                                // dead load after composite action, kN m
  double m_secondary = 0, m_secondary_t = 0;        // creep + shrinkage, positive temperature (kN m)
  bool near_pier = false;                           // within 0.15 L of the pier: no shrinkage
};

struct Utilisation {
  double upper = 0, lower = 0, web = 0;
  double concrete = 0, bars = 0;  // not relieved by the plates: checked after sizing
};

struct GirderContext {
  const CompositeLayout* c = nullptr;
  double width_span_mm = 0, width_support_mm = 0;
};

// Stresses (N/mm2, tension positive) at height z of a section under a sagging-positive moment.
double stress(const CompositeSection& s, double m_knm, double z) { return -m_knm * 1e6 * (z - s.centroid) / s.inertia; }

// Compression allowables of a flange: the local buckling of its outstanding halves, not above the
// basic allowable, and from that the lateral buckling between the cross beams (<= 0 beyond the
// table).
struct FlangeCompression {
  double local = 0, lateral = 0;
};
FlangeCompression flange_compression(const std::string& grade, int t, int width, int tw, double h, double fixed_mm) {
  const double sa = basic_allowable(grade, t);
  double local = sa, lo = 0, hi = 0;
  m::mat_allowable_outstanding_plate(grade, t, local, (width - tw) / 2.0, lo, hi);
  local = std::min(local, sa);
  double lateral = local;
  m::mat_allowable_bending_compression(grade, t, lateral, h * tw, double(width) * t, width, fixed_mm);
  return {local, lateral};
}

Utilisation check(const GirderContext& g, const SectionPlates& p, const DesignPoint& pt) {
  const CompositeLayout& c = *g.c;
  const BridgeLayout& b = c.bridge;
  const double h = b.web_depth_mm;
  const double bars = kD22AreaMm2 * g.width_support_mm / c.bar_spacing_mm;
  const CompositeSection steel = composite_section(c, p, 0, 0, 0);
  const CompositeSection comp = composite_section(c, p, g.width_span_mm, c.n, 0);
  const CompositeSection cracked = composite_section(c, p, 0, 0, bars);
  const double z_top = p.lower_thickness + h + p.upper_thickness, z_web_top = p.lower_thickness + h;
  const double z_web_bottom = p.lower_thickness;
  const double slab_bottom = z_top + b.haunch_height_m * 1000, slab_top = slab_bottom + b.slab_thickness_m * 1000;
  const double fixed_mm = b.panel_m * 1000;

  auto after = [&](double m) -> const CompositeSection& { return m >= 0 ? comp : cracked; };
  Utilisation u;
  const double sa_u = basic_allowable(p.upper_grade, p.upper_thickness);
  const double sa_l = basic_allowable(p.lower_grade, p.lower_thickness);
  // The upper flange is free between cross beams while the slab is cast.
  const auto [local_u, lateral_u] =
      flange_compression(p.upper_grade, p.upper_thickness, p.upper_width, p.web_thickness, h, fixed_mm);
  auto [local_l, lateral_l] =
      flange_compression(p.lower_grade, p.lower_thickness, p.lower_width, p.web_thickness, h, fixed_mm);
  if (lateral_u <= 0 || lateral_l <= 0) return {1e9, 1e9, 1e9, 0, 0};
  lateral_l = std::min(lateral_l, local_l);

  const double sa_w = basic_allowable(p.web_grade, p.web_thickness), ta = shear_allowable(p.web_grade, p.web_thickness);
  const double tau = pt.v_abs * 1e3 / (h * p.web_thickness);
  const double pre_top = stress(steel, pt.m_pre, z_top);
  if (pre_top < 0) u.upper = std::max(u.upper, -pre_top / lateral_u);
  // The slab forces of creep, shrinkage and temperature, P (N) pressing on the composite girder
  // at the slab centre, each with its own modular ratio; their stresses in the steel come on
  // top of the secondary moments.
  const double ac = g.width_span_mm * b.slab_thickness_m * 1000, slab_centre = (slab_bottom + slab_top) / 2;
  const double es = b.elastic_modulus_kn_m2 * 1e-3;
  const double n_creep = c.n * (1 + c.creep_phi1 / 2), n_shrink = c.n * (1 + c.creep_phi2 / 2);
  const CompositeSection s_creep = composite_section(c, p, g.width_span_mm, n_creep, 0);
  const CompositeSection s_shrink = composite_section(c, p, g.width_span_mm, n_shrink, 0);
  const double nc = pt.m_post > 0 ? pt.m_post * 1e6 * (slab_centre - comp.centroid) * ac / (c.n * comp.inertia) : 0.0;
  const double p_creep = nc * 2 * c.creep_phi1 / (2 + c.creep_phi1);
  const double p_shrink = pt.near_pier ? 0.0 : es / n_shrink * c.shrink_eps * ac;
  const double p_temp = es / c.n * c.alpha_per_c * c.temperature_c * ac;
  auto primary = [&](const CompositeSection& s, double force, double z) {
    return -force / s.area - force * (slab_centre - s.centroid) * (z - s.centroid) / s.inertia;
  };
  for (int state = 0; state < 2; ++state) {
    const double total = state == 0 ? pt.m_max : pt.m_min;
    const double rest = total - pt.m_pre;
    for (int variant = 0; variant < 3; ++variant) {
      // Without the slab effects; with them and the temperature either way, the allowables
      // raised by 15 per cent.
      const bool with_secondary = variant > 0;
      const double sign = variant == 2 ? -1.0 : 1.0;
      const double factor = with_secondary ? 1.15 : 1.0;
      const double extra = with_secondary ? pt.m_secondary + sign * pt.m_secondary_t : 0.0;
      auto at = [&](double z) {
        double v = stress(steel, pt.m_pre, z) + stress(after(rest), rest, z) + stress(after(extra), extra, z);
        if (with_secondary)
          v += primary(s_creep, p_creep, z) + primary(s_shrink, p_shrink, z) + sign * primary(comp, p_temp, z);
        return v;
      };
      const double su = at(z_top), sl = at(0.0);
      u.upper = std::max(u.upper, su >= 0 ? su / (factor * sa_u) : -su / (factor * local_u));
      u.lower = std::max(u.lower, sl >= 0 ? sl / (factor * sa_l) : -sl / (factor * lateral_l));
      const double edge = std::max(std::fabs(at(z_web_top)), std::fabs(at(z_web_bottom)));
      double buckling = 0;
      m::mat_web_panel_buckling_ratio(buckling, b.panel_m * 1000 / (b.vstiff_per_panel + 1), h, p.web_thickness, edge,
                                      tau, b.hstiff_rows);
      const double combined = std::pow(edge / (factor * sa_w), 2) + std::pow(tau / ta, 2);
      u.web = std::max({u.web, edge / (factor * sa_w), tau / ta, combined / 1.2, buckling});
      const double r = rest + extra;
      if (r > 0) {
        const double sc = r * 1e6 * (slab_top - comp.centroid) / (c.n * comp.inertia);
        u.concrete = std::max(u.concrete, sc / (factor * std::min(c.sigma_ck_nmm2 / 3.5, 10.0)));
      } else {
        const double ss = -r * 1e6 * (slab_top - c.bar_cover_mm - cracked.centroid) / cracked.inertia;
        u.bars = std::max(u.bars, ss / (factor * 140.0));
      }
    }
  }
  if ((p.upper_width - p.web_thickness) / 2.0 > 16.0 * p.upper_thickness) u.upper = std::max(u.upper, 1.01);
  if ((p.lower_width - p.web_thickness) / 2.0 > 16.0 * p.lower_thickness) u.lower = std::max(u.lower, 1.01);
  return u;
}

Utilisation check_all(const GirderContext& g, const SectionPlates& p, const std::vector<DesignPoint>& points) {
  Utilisation u;
  for (const DesignPoint& pt : points) {
    const Utilisation v = check(g, p, pt);
    u.upper = std::max(u.upper, v.upper);
    u.lower = std::max(u.lower, v.lower);
    u.web = std::max(u.web, v.web);
    u.concrete = std::max(u.concrete, v.concrete);
    u.bars = std::max(u.bars, v.bars);
  }
  return u;
}

// Thickens the most utilised plate until every check passes; flanges past 24 mm of SM400 go over
// to SM490Y when `grades_free`. False when a plate would pass 40 mm (flanges) or 25 mm (web).
bool thicken(const GirderContext& g, const std::vector<DesignPoint>& points, bool grades_free, SectionPlates& p) {
  const BridgeLayout& b = g.c->bridge;
  for (int step = 0; step < 600; ++step) {
    const Utilisation u = check_all(g, p, points);
    if (u.upper <= 1 && u.lower <= 1 && u.web <= 1) return true;
    if (u.upper > 1 && u.upper >= u.lower) {
      ++p.upper_thickness;
    } else if (u.lower > 1) {
      ++p.lower_thickness;
    } else {
      if (grades_free && p.web_grade == kSm400) {
        // A web of the higher grade where its edge stresses ask for it.
        SectionPlates y = p;
        y.web_grade = kSm490y;
        y.web_thickness = std::max(p.web_thickness, web_minimum(b, kSm490y));
        if (check_all(g, y, points).web < u.web) {
          p = y;
          continue;
        }
      }
      p = relieve_web(p, u.web, b.web_depth_mm,
                      [&](const SectionPlates& q) { return check_all(g, q, points).web; });
    }
    if (grades_free) regrade_thick_flanges(p);
    if (past_thickness_limits(p)) return false;
  }
  return false;
}

}  // namespace

CompositeSection composite_section(const CompositeLayout& c, const SectionPlates& p, double effective_width_mm,
                                   double n, double bar_area_mm2) {
  const double h = c.bridge.web_depth_mm;
  struct Part {
    double area, z, own;
  };
  std::vector<Part> parts = {
      {double(p.lower_width) * p.lower_thickness, p.lower_thickness / 2.0,
       p.lower_width * std::pow(p.lower_thickness, 3) / 12},
      {h * p.web_thickness, p.lower_thickness + h / 2, p.web_thickness * std::pow(h, 3) / 12},
      {double(p.upper_width) * p.upper_thickness, p.lower_thickness + h + p.upper_thickness / 2.0,
       p.upper_width * std::pow(p.upper_thickness, 3) / 12},
  };
  const double slab_bottom = p.lower_thickness + h + p.upper_thickness + c.bridge.haunch_height_m * 1000;
  const double t = c.bridge.slab_thickness_m * 1000;
  if (n > 0 && effective_width_mm > 0)
    parts.push_back({effective_width_mm * t / n, slab_bottom + t / 2, effective_width_mm * t * t * t / 12 / n});
  if (bar_area_mm2 > 0) {
    parts.push_back({bar_area_mm2, slab_bottom + t - c.bar_cover_mm, 0});
    parts.push_back({bar_area_mm2, slab_bottom + c.bar_cover_mm, 0});
  }
  CompositeSection s;
  double first = 0;
  for (const Part& q : parts) {
    s.area += q.area;
    first += q.area * q.z;
  }
  s.centroid = first / s.area;
  for (const Part& q : parts) s.inertia += q.own + q.area * (q.z - s.centroid) * (q.z - s.centroid);
  return s;
}

double effective_width_mm(const CompositeLayout& c, int g, int upper_flange_width_mm, double l_mm, bool at_support) {
  const BridgeLayout& b = c.bridge;
  const double a = upper_flange_width_mm / 2.0, h = b.haunch_height_m * 1000;
  const double inner = (b.girder_spacing_m * 1000 - 2 * h - 2 * a) / 2;
  const double outer = overhang_m(b) * 1000 - h - a;
  const double left = g == 0 ? outer : inner, right = g == b.girder_count - 1 ? outer : inner;
  return side_width(left, l_mm, at_support) + 2 * (a + h) + side_width(right, l_mm, at_support);
}

double pier_secondary_moment(const std::vector<double>& x, int pier, const std::vector<double>& kappa,
                             const std::vector<double>& ei) {
  // Released structure: a simple beam over the two spans, the pier moment X the redundant.
  // Compatibility: the rotation gap of the free curvature, sum of kappa * m over the length,
  // is closed by X times the flexibility, the sum of m^2 / EI (m the unit-moment diagram,
  // 0 at the ends and 1 over the pier, straight in between).
  const int nm = static_cast<int>(x.size()) - 1;
  if (pier <= 0 || pier >= nm || static_cast<int>(kappa.size()) != nm || static_cast<int>(ei.size()) != nm)
    throw std::invalid_argument("pier_secondary_moment: a pier inside the girder and one value per element");
  auto unit = [&](double xs) {
    return xs <= x[pier] ? xs / x[pier] : (x.back() - xs) / (x.back() - x[pier]);
  };
  double gap = 0, flexibility = 0;
  for (int e = 0; e < nm; ++e) {
    const double l = (x[e + 1] - x[e]) * 1000, a = unit(x[e]), b = unit(x[e + 1]);
    gap += kappa[e] * l * (a + b) / 2;
    flexibility += l * (a * a + a * b + b * b) / 3 / ei[e];
  }
  return -gap / flexibility * 1e-6;  // N mm to kN m
}

std::string assumed_force_row(std::string_view girder, std::string_view cross_line, const double (&moment)[3][2],
                              const double (&shear)[3][2]) {
  auto value = [](const double (&v)[2]) {
    const std::string a = num(v[0], 3), b = num(v[1], 3);
    return a == b ? a : a + "/" + b;  // sides left and right of the point
  };
  std::string row = "  " + pad(girder, 10) + pad(cross_line, 10);
  for (int k = 0; k < 3; ++k) row += pad(value(moment[k]), 20) + pad(value(shear[k]), 18);
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

CompositeDesign design_composite_bridge(const CompositeLayout& c) {
  const BridgeLayout& layout = c.bridge;
  if (layout.spans_m.size() != 2) throw std::invalid_argument("the composite example has two spans");
  CompositeDesign out;
  BridgeDesign& d = out.design;
  d = bridge_grid(layout);
  const int pier = d.support_lines[1];
  const int nm = static_cast<int>(d.stations_m.size()) - 1;
  const int nsec = static_cast<int>(d.splice_stations_m.size()) + 1;
  const double length = d.stations_m.back();
  const double l1 = layout.spans_m[0], l2 = layout.spans_m[1];
  // Equivalent spans of the effective width: 0.8 L in the end spans, 0.2 (L1 + L2) over the pier.
  const double l_span = 0.8 * std::min(l1, l2) * 1000, l_support = 0.2 * (l1 + l2) * 1000;
  auto section_of = [&](double xm) {
    int s = 0;
    for (double xs : d.splice_stations_m)
      if (xs < xm) ++s;
    return s;
  };
  const double h = layout.web_depth_mm;
  const double es = layout.elastic_modulus_kn_m2 * 1e-3;  // N/mm2

  d.girders.resize(layout.girder_count);
  out.girders.resize(layout.girder_count);
  for (int g = 0; g < layout.girder_count; ++g) {
    d.girders[g].loads = girder_loads(layout, g);
    d.girders[g].sections.assign(nsec, SectionPlates{380, 16, 480, 25, 10, kSm400, kSm400, kSm400});
  }
  const int wmin = least_flange_width(layout);

  for (d.iterations = 1; d.iterations <= 12; ++d.iterations) {
    bool changed = false;
    for (int g = 0; g < layout.girder_count; ++g) {
      GirderDesign& gd = d.girders[g];
      CompositeGirder& cg = out.girders[g];
      auto plates_at = [&](int e) -> const SectionPlates& {
        return gd.sections[section_of((d.stations_m[e] + d.stations_m[e + 1]) / 2)];
      };
      std::vector<double> i_steel(nm), i_comp(nm), pre(nm), post(nm);
      std::vector<double> zero(nm, 0.0);
      gd.steel_kn_m.assign(nm, 0.0);
      cg.effective_span_mm.assign(nm, 0.0);
      cg.effective_support_mm.assign(nm, 0.0);
      for (int e = 0; e < nm; ++e) {
        const SectionPlates& p = plates_at(e);
        cg.effective_span_mm[e] = effective_width_mm(c, g, p.upper_width, l_span, false);
        cg.effective_support_mm[e] = effective_width_mm(c, g, p.upper_width, l_support, true);
        const CompositeSection s = composite_section(c, p, 0, 0, 0);
        i_steel[e] = s.inertia * 1e-12;
        // The after-composite analysis takes the composite girder over the whole length.
        i_comp[e] = composite_section(c, p, cg.effective_span_mm[e], c.n, 0).inertia * 1e-12;
        gd.steel_kn_m[e] = s.area * 1e-6 * layout.steel_kn_m3 * layout.steel_allowance + layout.cross_members_kn_m;
        pre[e] = gd.loads.slab + gd.loads.haunch + gd.steel_kn_m[e];
        post[e] = gd.loads.pavement + gd.loads.barriers;
      }
      const GirderAnalysis before = analyse_girder_line(layout, d.stations_m, d.support_lines, d.cross_line_names,
                                                        i_steel, pre, zero, 0.0, 0.0);
      const GirderAnalysis after = analyse_girder_line(layout, d.stations_m, d.support_lines, d.cross_line_names, i_comp,
                                                       zero, post, gd.loads.p1, gd.loads.p2);
      gd.forces.assign(nm, ElementForces{});
      gd.reactions_dead_kn.assign(d.support_lines.size(), 0.0);
      for (std::size_t s = 0; s < d.support_lines.size(); ++s)
        gd.reactions_dead_kn[s] = before.reactions_dead_kn[s] + after.reactions_dead_kn[s];
      for (int e = 0; e < nm; ++e)
        for (int end = 0; end < 2; ++end) {
          ElementForces& f = gd.forces[e];
          const ElementForces &b = before.forces[e], &a = after.forces[e];
          f.moment[end][2] = b.moment[end][2];
          f.moment[end][3] = a.moment[end][3];
          f.moment[end][0] = b.moment[end][2] + a.moment[end][0];
          f.moment[end][1] = b.moment[end][2] + a.moment[end][1];
          f.shear[end][2] = b.shear[end][2];
          f.shear[end][3] = a.shear[end][3];
          f.shear[end][0] = b.shear[end][2] + a.shear[end][0];
          f.shear[end][1] = b.shear[end][2] + a.shear[end][1];
        }

      // Free curvatures of the slab effects per element (sagging positive), each on the
      // composite girder of its own modular ratio: creep n (1 + phi1 / 2) under the dead load
      // after composite action, shrinkage n (1 + phi2 / 2), temperature n.
      std::vector<double> kappa[3], ei[3];
      const double t = layout.slab_thickness_m * 1000;
      for (int k = 0; k < 3; ++k) {
        kappa[k].assign(nm, 0.0);
        ei[k].assign(nm, 0.0);
      }
      for (int e = 0; e < nm; ++e) {
        const SectionPlates& p = plates_at(e);
        const double b_eff = cg.effective_span_mm[e], ac = b_eff * t;
        const double slab_centre = p.lower_thickness + h + p.upper_thickness + layout.haunch_height_m * 1000 + t / 2;
        const double n_creep = c.n * (1 + c.creep_phi1 / 2), n_shrink = c.n * (1 + c.creep_phi2 / 2);
        // Creep: the concrete force of the dead load after composite action, N_c, relaxes by
        // 2 phi1 / (2 + phi1) and acts on the creep section at the slab centre.
        const CompositeSection s7 = composite_section(c, p, b_eff, c.n, 0);
        const double m_post = (gd.forces[e].moment[0][3] + gd.forces[e].moment[1][3]) / 2 * 1e6;  // N mm
        const double nc = m_post * (slab_centre - s7.centroid) * ac / (c.n * s7.inertia);
        const CompositeSection sc = composite_section(c, p, b_eff, n_creep, 0);
        kappa[0][e] = nc * 2 * c.creep_phi1 / (2 + c.creep_phi1) * (slab_centre - sc.centroid) / (es * sc.inertia);
        ei[0][e] = es * sc.inertia;
        // Shrinkage shortens the slab: the girder bends as under a sagging moment.
        const CompositeSection ss = composite_section(c, p, b_eff, n_shrink, 0);
        const double p_sh = es / n_shrink * c.shrink_eps * ac;
        kappa[1][e] = p_sh * (slab_centre - ss.centroid) / (es * ss.inertia);
        ei[1][e] = es * ss.inertia;
        // Positive temperature difference: the steel warmer than the slab, as a shrinkage.
        const double p_t = es / c.n * c.alpha_per_c * c.temperature_c * ac;
        kappa[2][e] = p_t * (slab_centre - s7.centroid) / (es * s7.inertia);
        ei[2][e] = es * s7.inertia;
      }
      for (int k = 0; k < 3; ++k) cg.secondary_knm[k] = pier_secondary_moment(d.stations_m, pier, kappa[k], ei[k]);
      cg.secondary_knm[3] = -cg.secondary_knm[2];

      // Points that each section must resist: its cross lines and its ends at the splices.
      auto unit = [&](double xs) { return xs <= l1 ? xs / l1 : (length - xs) / l2; };
      auto point_at = [&](double xs) {
        int e = std::clamp(static_cast<int>(xs / layout.panel_m), 0, nm - 1);
        const double r = (xs - d.stations_m[e]) / (d.stations_m[e + 1] - d.stations_m[e]);
        const ElementForces& f = gd.forces[e];
        DesignPoint pt;
        auto lerp = [&](int cs) { return f.moment[0][cs] + r * (f.moment[1][cs] - f.moment[0][cs]); };
        pt.m_max = lerp(0);
        pt.m_min = lerp(1);
        pt.m_pre = lerp(2);
        pt.v_abs = std::max({std::fabs(f.shear[0][0]), std::fabs(f.shear[0][1]), std::fabs(f.shear[1][0]),
                             std::fabs(f.shear[1][1])});
        pt.m_post = lerp(3);
        pt.m_secondary = (cg.secondary_knm[0] + cg.secondary_knm[1]) * unit(xs);
        pt.m_secondary_t = cg.secondary_knm[2] * unit(xs);
        pt.near_pier = std::fabs(xs - l1) < 0.15 * std::min(l1, l2);
        return pt;
      };
      std::vector<std::vector<DesignPoint>> points(nsec);
      for (int s = 0; s < nsec; ++s) {
        const double x0 = s == 0 ? 0.0 : d.splice_stations_m[s - 1];
        const double x1 = s == nsec - 1 ? length : d.splice_stations_m[s];
        points[s].push_back(point_at(x0));
        for (double xs : d.stations_m)
          if (xs > x0 && xs < x1) points[s].push_back(point_at(xs - 1e-9)), points[s].push_back(point_at(xs + 1e-9));
        points[s].push_back(point_at(x1));
      }
      GirderContext ctx{&c, 0, 0};
      // The section checks take the narrowest effective widths of the girder (the upper flange
      // width is one along it).
      ctx.width_span_mm = *std::min_element(cg.effective_span_mm.begin(), cg.effective_span_mm.end());
      ctx.width_support_mm = *std::min_element(cg.effective_support_mm.begin(), cg.effective_support_mm.end());

      if (d.iterations > 2) {
        std::vector<SectionPlates> plates = gd.sections;
        for (int s = 0; s < nsec; ++s) {
          if (!thicken(ctx, points[s], false, plates[s]))
            throw std::runtime_error("section " + std::to_string(s + 1) + " of " + girder_name(g) + " cannot be sized");
          // The slab and its bars are given, not sized here: a layout they cannot carry is refused.
          const Utilisation u = check_all(ctx, plates[s], points[s]);
          if (u.concrete > 1 || u.bars > 1)
            throw std::runtime_error("the deck slab of section " + std::to_string(s + 1) + " of " + girder_name(g) +
                                     " is overstressed (concrete " + std::to_string(u.concrete) + ", bars " +
                                     std::to_string(u.bars) + " of the allowable)");
        }
        if (plates != gd.sections) changed = true;
        gd.sections = plates;
        continue;
      }
      std::vector<SectionPlates> best_plates =
          least_volume_plates(wmin, [&](int bu, int bl, std::vector<SectionPlates>& plates, double& volume) {
            GirderContext trial = ctx;
            trial.width_span_mm = effective_width_mm(c, g, bu, l_span, false);
            trial.width_support_mm = effective_width_mm(c, g, bu, l_support, true);
            plates.assign(nsec, SectionPlates{});
            for (int s = 0; s < nsec; ++s) {
              SectionPlates p{bu, 0, bl, 0, web_minimum(layout, kSm400), kSm400, kSm400, kSm400};
              p.upper_thickness = flange_minimum(bu, p.web_thickness, kSm400);
              p.lower_thickness = flange_minimum(bl, p.web_thickness, kSm400);
              if (!thicken(trial, points[s], true, p)) return false;
              plates[s] = p;
              const double x0 = s == 0 ? 0.0 : d.splice_stations_m[s - 1];
              const double x1 = s == nsec - 1 ? length : d.splice_stations_m[s];
              volume += composite_section(c, p, 0, 0, 0).area * (x1 - x0);
            }
            return true;
          });
      if (best_plates.empty()) throw std::runtime_error("no flange widths size girder " + girder_name(g));
      changed = true;
      gd.sections = best_plates;
    }
    if (!changed) return out;
  }
  throw std::runtime_error("plate sizing does not settle");
}

namespace {

// Forces as the file holds them: three decimals, never a negative zero.
double to_file_precision(double v) {
  const double r = std::round(v * 1000.0) / 1000.0;
  return r == 0.0 ? 0.0 : r;
}

// Replaces the one occurrence of `from` (UTF-8) in the cp932 text; a generator that no longer
// finds what it rewrites must not write a file silently different from its intent.
void replace_once(std::string& text, std::string_view from, std::string_view to) {
  const std::string f = utf8_to_cp932(from);
  const std::size_t at = text.find(f);
  if (at == std::string::npos || text.find(f, at + 1) != std::string::npos)
    throw std::logic_error("composite data file: not exactly one '" + std::string(from) + "'");
  text.replace(at, f.size(), utf8_to_cp932(to));
}

}  // namespace

std::string composite_data_file(const CompositeLayout& c, const CompositeDesign& cd) {
  const BridgeLayout& layout = c.bridge;
  const BridgeDesign& d = cd.design;
  // The section program takes the extremes of a composite girder as the loads after composite
  // action (live load and the dead load after composite action) on the composite section and
  // adds the dead load before composite action on the steel girder itself; the totals the sizing
  // above works with would count that dead load twice.
  BridgeDesign written = d;
  for (GirderDesign& gd : written.girders)
    for (ElementForces& f : gd.forces)
      for (int end = 0; end < 2; ++end)
        for (int cs = 0; cs < 2; ++cs) {
          f.moment[end][cs] = to_file_precision(f.moment[end][cs] - f.moment[end][2]);
          f.shear[end][cs] = to_file_precision(f.shear[end][cs] - f.shear[end][2]);
        }
  std::string file = section_data_file(layout, written);
  replace_once(file, "! 鋼鈑桁（非合成）の断面計算用データ．断面力は単独入力（291～296）で，連続桁解析（死荷重，B活荷重）の結果です．",
               "! 鋼鈑桁（合成）の断面計算用データ．断面力は単独入力（291～296）で，連続桁解析（合成前死荷重は鋼桁，"
               "合成後死荷重とB活荷重は合成桁）の結果です．\r\n"
               "! 337 の不静定力（クリープ，乾燥収縮，温度差）は2径間連続桁の適合条件から求めた中間支点の値を直線で配分したものです．");
  replace_once(file, "主桁形式                    非合成", "主桁形式                    合成");
  replace_once(file, "スラブ止め_R    16     600    50     200       1000      250       100",
               "スタッド        22     150    0      150       150       250       0");

  Writer w;
  w.add("[SEC_OPTION_COMPOSITE] 309.合成桁設計の基本設定");
  w.add("! タイプ                            説明文                      入力データ");
  w.key("SIGMA_CK", "床版コンクリート設計基準強度", num(c.sigma_ck_nmm2, 1));
  w.key("REINFORCE_NAME", "鉄筋材質", "SD345");
  w.key("STIFFNESS_MODEL", "中間支点付近の剛性", "合成");
  w.key("SUPPORT_L_015", "中間支点付近の範囲", "0.15");
  w.key("LOAD_REGION_CREEP", "クリープの載荷範囲", "後死");
  w.key("LOAD_REGION_SHRINK", "乾燥収縮の載荷範囲", "支点付近除く");
  w.key("LOAD_REGION_PLUS_T", "温度差正の載荷範囲", "全長");
  w.key("LOAD_REGION_MINUS_T", "温度差負の載荷範囲", "全長");
  w.key("E_TYPE_FOR_CREEP_ETC", "不静定力のヤング係数比", "示方書7");
  w.key("MODEL_FOR_CREEP_ETC", "不静定力の計算モデル", "桁ごと");
  w.key("E_STEEL", "鋼のヤング係数(N_mm2)", num(layout.elastic_modulus_kn_m2 * 1e-3, 1));
  w.key("N_ES_EC", "ヤング係数比", num(c.n, 1));
  w.key("CREEP_FAI_1", "クリープ係数φ1", num(c.creep_phi1, 1));
  w.key("CREEP_FAI_2", "クリープ係数φ2", num(c.creep_phi2, 1));
  w.key("SHRINK_EPS", "乾燥収縮度", num(c.shrink_eps, 6));
  w.key("T_CONCRETE_AND_STEEL", "温度差(正_負)", num(c.temperature_c, 1) + "  " + num(c.temperature_c, 1));
  w.key("T_ALPHA", "線膨張係数", num(c.alpha_per_c, 6));
  w.key("C_CA_SIGMA_SLAB", "床版作用の許容圧縮応力度", "自動");
  w.key("C_CA_SIGMA_GIRDER", "主桁作用の許容圧縮応力度", "自動");
  w.key("C_TA_SIGMA_SLAB_UL", "床版上下縁の許容引張応力度", "自動");
  w.key("C_TA_SIGMA_SLAB_CENTER", "床版中央の許容引張応力度", "自動");
  w.key("C_TA_SIGMA_CONSTRUCTION", "架設時の許容引張応力度", "自動");
  w.key("REINFORCE_TA", "鉄筋の許容引張応力度", "自動");
  w.key("REINFORCE_CA", "鉄筋の許容圧縮応力度", "自動");
  w.key("REINFORCE_YIELD", "鉄筋の降伏点", "自動");
  w.add("[END_SEC_OPTION_COMPOSITE]");
  w.add("");
  std::string option = w.text();
  const std::string standard = utf8_to_cp932("[SEC_STANDARD]");
  const std::size_t at_standard = file.find(standard);
  if (at_standard == std::string::npos) throw std::logic_error("composite data file: no [SEC_STANDARD]");
  file.insert(at_standard, option);

  // Distribution bars from the sign of the dead-load moment after composite action (the
  // automatic row of the block with its usual bars), and the assumed indeterminate forces.
  Writer b;
  b.add("[SEC_SLAB_REINFOCING_BAR] 336.合成桁床版の配力鉄筋");
  b.add("!  自動      YES_NO  一般径  支点径  一般上間隔  一般下間隔  支点上間隔  支点下間隔  上かぶり  下かぶり  主鉄筋径");
  b.add("  自動計算 YES    16     " + std::to_string(std::lround(c.bar_mm)) + "     200         100      100    100     40     40     19");
  b.add("[END_SEC_SLAB_REINFOCING_BAR]");
  b.add("");
  b.add("[SEC_SLAB_CREEP_ETC_FORCE] 337.合成桁不静定力(仮定値)  単位 kN･m, kN  左側/右側");
  b.add("!  自動      YES_NO  回数  許容誤差%  最小M  許容誤差%  最小S");
  b.add("  自動計算 NO      20    1      10       1       1");
  b.add("!  主桁      横桁      クリープM           クリープS         乾燥収縮M           乾燥収縮S         温度差M             温度差S");
  const std::vector<double>& x = d.stations_m;
  const double l1 = layout.spans_m[0], length = x.back();
  for (std::size_t g = 0; g < d.girders.size(); ++g) {
    const CompositeGirder& cg = cd.girders[g];
    for (std::size_t k = 0; k < x.size(); ++k) {
      const double unit = x[k] <= l1 ? x[k] / l1 : (length - x[k]) / (length - l1);
      double mo[3][2], sh[3][2];
      for (int cs = 0; cs < 3; ++cs) {
        // The pier moment spread straight to the abutments: the shear is its slope, rising
        // in the first span and falling in the second, the two sides apart over the pier.
        const double v1 = cg.secondary_knm[cs] / l1, v2 = -cg.secondary_knm[cs] / (length - l1);
        mo[cs][0] = mo[cs][1] = cg.secondary_knm[cs] * unit;
        sh[cs][0] = x[k] <= l1 ? v1 : v2;
        sh[cs][1] = x[k] < l1 ? v1 : v2;
        if (k == 0) sh[cs][0] = v1;
        if (k + 1 == x.size()) sh[cs][1] = v2;
      }
      b.add(assumed_force_row(girder_name(static_cast<int>(g)), d.cross_line_names[k], mo, sh));
    }
  }
  b.add("[END_SEC_SLAB_CREEP_ETC_FORCE]");
  b.add("");
  const std::string slab_end = utf8_to_cp932("[END_SEC_SLAB_COMPOSITE]\r\n\r\n");
  const std::size_t at_slab = file.find(slab_end);
  if (at_slab == std::string::npos) throw std::logic_error("composite data file: no end of [SEC_SLAB_COMPOSITE]");
  file.insert(at_slab + slab_end.size(), b.text());
  return file;
}

CompositeLayout two_span_composite_layout() {
  CompositeLayout c;
  BridgeLayout& s = c.bridge;
  s.file_stem = "TWO_SPAN_COMPOSITE";
  s.title = "2径間連続合成鈑桁橋 40+40m 4主桁 (見本データ)";
  s.spans_m = {40.0, 40.0};
  s.girder_count = 4;
  s.girder_spacing_m = 2.6;
  s.roadway_m = 9.0;
  s.web_depth_mm = 2200;
  s.vstiff_per_panel = 3;
  // Field blocks of 11.25 to 11.875 m, the splices in the middle of stiffener intervals and
  // symmetric about the pier; the pier section reaches 5.6 m to either side of it.
  s.splices = {{2, 1}, {4, 2}, {6, 3}, {9, 0}, {11, 1}, {13, 2}};
  return c;
}

}  // namespace kavo::sample_bridge
