#include "sample_bridge.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/materials/beam_analysis.hpp"
#include "kavo/materials/proportions.hpp"
#include "kavo/materials/text.hpp"

namespace kavo::sample_bridge {

namespace m = kavo::materials;

namespace {

constexpr const char* kSm400 = "SM400";
constexpr const char* kSm490y = "SM490Y";

}  // namespace

// ---- geometry --------------------------------------------------------------------------------

double deck_width(const BridgeLayout& s) { return s.roadway_m + 2 * s.barrier_width_m; }

double girder_position(const BridgeLayout& s, int g) {
  double overhang = (deck_width(s) - (s.girder_count - 1) * s.girder_spacing_m) / 2;
  return overhang + g * s.girder_spacing_m;
}

std::vector<double> stations(const BridgeLayout& s) {
  std::vector<double> x{0.0};
  for (double span : s.spans_m) {
    int n = static_cast<int>(std::lround(span / s.panel_m));
    for (int i = 1; i <= n; ++i) x.push_back(x.back() + s.panel_m);
  }
  return x;
}

std::vector<int> support_lines(const BridgeLayout& s) {
  std::vector<int> sup{0};
  for (double span : s.spans_m) sup.push_back(sup.back() + static_cast<int>(std::lround(span / s.panel_m)));
  return sup;
}

double splice_station(const BridgeLayout& s, const SplicePoint& p) {
  double a = s.panel_m / (s.vstiff_per_panel + 1);
  return p.cross_line * s.panel_m + (p.stiffener + 0.5) * a;
}

namespace {

// ---- section properties (mm, N/mm2) ----------------------------------------------------------

struct Props {
  double area_mm2, inertia_mm4;
  double y_top, y_bottom;            // outer fibres from the neutral axis
  double y_web_top, y_web_bottom;    // web edges
};

Props properties(double h, const SectionPlates& p) {
  const double au = double(p.upper_width) * p.upper_thickness;
  const double al = double(p.lower_width) * p.lower_thickness;
  const double aw = h * p.web_thickness;
  const double zl = p.lower_thickness / 2.0;
  const double zw = p.lower_thickness + h / 2;
  const double zu = p.lower_thickness + h + p.upper_thickness / 2.0;
  const double a = au + al + aw;
  const double yc = (au * zu + al * zl + aw * zw) / a;
  double i = p.upper_width * std::pow(p.upper_thickness, 3) / 12 + au * std::pow(zu - yc, 2);
  i += p.lower_width * std::pow(p.lower_thickness, 3) / 12 + al * std::pow(zl - yc, 2);
  i += p.web_thickness * std::pow(h, 3) / 12 + aw * std::pow(zw - yc, 2);
  const double top = p.lower_thickness + h + p.upper_thickness;
  return {a, i, top - yc, yc, p.lower_thickness + h - yc, yc - p.lower_thickness};
}

}  // namespace

double basic_allowable(const std::string& grade, int t) {
  double s = 0;
  m::mat_allowable_bending_stress(grade, t, s);
  return s;
}

double shear_allowable(const std::string& grade, int t) {
  double s = 0;
  m::mat_allowable_shear(grade, t, s);
  return s;
}

namespace {

// Allowable compressive stress of a flange: the local buckling of its outstanding halves
// and, for a flange not held by the deck, lateral buckling between the fixed points.
double compression_allowable(const std::string& grade, int t, int width, int tw, double h, double fixed_mm,
                             bool held_by_deck) {
  double s = basic_allowable(grade, t);
  double lo = 0, hi = 0, local = s;
  m::mat_allowable_outstanding_plate(grade, t, local, (width - tw) / 2.0, lo, hi);
  s = std::min(s, local);
  if (!held_by_deck) {
    double lateral = s;
    m::mat_allowable_bending_compression(grade, t, lateral, h * tw, double(width) * t, width, fixed_mm);
    if (lateral < 0) return 0;  // beyond the table: not usable
    s = std::min(s, lateral);
  }
  return s;
}

struct Check {
  double upper = 0, lower = 0, web = 0;  // utilisation, 1 = at the allowable
  double web_edge_stress = 0;
};

Check check_section(const BridgeLayout& layout, const SectionPlates& p, const Envelope& e) {
  const double h = layout.web_depth_mm;
  const Props pr = properties(h, p);
  const double mpos = std::max(e.moment_max, 0.0) * 1e6, mneg = std::max(-e.moment_min, 0.0) * 1e6;
  const double fixed_mm = layout.panel_m * 1000;
  Check c;
  // Upper flange: compressed under sagging (held by the deck slab through its anchors),
  // tensioned under hogging.
  const double su_c = mpos * pr.y_top / pr.inertia_mm4;
  const double su_t = mneg * pr.y_top / pr.inertia_mm4;
  const double au_c = compression_allowable(p.upper_grade, p.upper_thickness, p.upper_width, p.web_thickness, h,
                                            fixed_mm, true);
  const double au_t = basic_allowable(p.upper_grade, p.upper_thickness);
  c.upper = std::max(au_c > 0 ? su_c / au_c : 1e9, su_t / au_t);
  // Lower flange: tensioned under sagging, compressed under hogging between cross beams.
  const double sl_t = mpos * pr.y_bottom / pr.inertia_mm4;
  const double sl_c = mneg * pr.y_bottom / pr.inertia_mm4;
  const double al_c = compression_allowable(p.lower_grade, p.lower_thickness, p.lower_width, p.web_thickness, h,
                                            fixed_mm, false);
  const double al_t = basic_allowable(p.lower_grade, p.lower_thickness);
  c.lower = std::max(al_c > 0 ? sl_c / al_c : 1e9, sl_t / al_t);
  // Free outstanding halves no wider than 16 thicknesses.
  if ((p.upper_width - p.web_thickness) / 2.0 > 16.0 * p.upper_thickness) c.upper = std::max(c.upper, 1.01);
  if ((p.lower_width - p.web_thickness) / 2.0 > 16.0 * p.lower_thickness) c.lower = std::max(c.lower, 1.01);
  // Web: edge stress, shear, their combination and the panel buckling between stiffeners.
  const double m_abs = std::max(mpos, mneg);
  c.web_edge_stress = m_abs * std::max(pr.y_web_top, pr.y_web_bottom) / pr.inertia_mm4;
  const double tau = e.shear_abs * 1e3 / (h * p.web_thickness);
  const double sa = basic_allowable(p.web_grade, p.web_thickness);
  const double ta = shear_allowable(p.web_grade, p.web_thickness);
  double buckling = 0;
  m::mat_web_panel_buckling_ratio(buckling, layout.panel_m * 1000 / (layout.vstiff_per_panel + 1), h, p.web_thickness,
                                  c.web_edge_stress, tau, layout.hstiff_rows);
  const double combined = std::pow(c.web_edge_stress / sa, 2) + std::pow(tau / ta, 2);
  c.web = std::max({c.web_edge_stress / sa, tau / ta, combined / 1.2, buckling});
  return c;
}

}  // namespace

int web_minimum(const BridgeLayout& layout, const std::string& grade) {
  int t = 9;
  double sigma = 0, limit = 0;
  m::mat_web_depth_ratio_limit(0, t, grade, layout.web_depth_mm / 1000, 0, sigma, layout.hstiff_rows, limit);
  return std::max(t, 9);
}

// Least flange thickness: the outstanding halves within the width-thickness ratio at which
// the full allowable stress holds (12.8 SM400, 10.5 SM490Y), and 10 mm.
int flange_minimum(int width, int tw, const std::string& grade) {
  double limit = 16;
  m::mat_outstanding_plate_ratio_limit(grade, limit);
  return std::max(10, static_cast<int>(std::ceil((width - tw) / 2.0 / limit - 1e-9)));
}

int least_flange_width(const BridgeLayout& layout) {
  return std::max(200, static_cast<int>(std::ceil(layout.web_depth_mm / 6 / 20.0)) * 20);
}

std::vector<Envelope> section_envelopes(const BridgeLayout& layout, const BridgeDesign& d,
                                        const std::vector<ElementForces>& forces) {
  const int nm = static_cast<int>(d.stations_m.size()) - 1, nn = nm + 1;
  const int nsec = static_cast<int>(d.splice_stations_m.size()) + 1;
  // Extremes at the cross lines, over both element ends that meet there.
  std::vector<double> mmax(nn, -1e30), mmin(nn, 1e30), vabs(nn, 0.0);
  for (int e = 0; e < nm; ++e)
    for (int end = 0; end < 2; ++end) {
      const int n = e + end;
      const ElementForces& f = forces[e];
      mmax[n] = std::max(mmax[n], f.moment[end][0]);
      mmin[n] = std::min(mmin[n], f.moment[end][1]);
      vabs[n] = std::max({vabs[n], std::fabs(f.shear[end][0]), std::fabs(f.shear[end][1])});
    }
  auto at = [&](double xs, Envelope& env) {
    int e = std::min(static_cast<int>(xs / layout.panel_m), nm - 1);
    double r = (xs - d.stations_m[e]) / (d.stations_m[e + 1] - d.stations_m[e]);
    env.moment_max = std::max(env.moment_max, mmax[e] + r * (mmax[e + 1] - mmax[e]));
    env.moment_min = std::min(env.moment_min, mmin[e] + r * (mmin[e + 1] - mmin[e]));
    env.shear_abs = std::max({env.shear_abs, vabs[e], vabs[e + 1]});
  };
  std::vector<Envelope> env(nsec);
  for (int s = 0; s < nsec; ++s) {
    const double x0 = s == 0 ? 0.0 : d.splice_stations_m[s - 1];
    const double x1 = s == nsec - 1 ? d.stations_m.back() : d.splice_stations_m[s];
    at(x0, env[s]);
    at(x1 - 1e-9, env[s]);
    for (int n = 0; n < nn; ++n)
      if (d.stations_m[n] >= x0 && d.stations_m[n] <= x1) {
        env[s].moment_max = std::max(env[s].moment_max, mmax[n]);
        env[s].moment_min = std::min(env[s].moment_min, mmin[n]);
        env[s].shear_abs = std::max(env[s].shear_abs, vabs[n]);
      }
  }
  return env;
}

SectionPlates relieve_web(const SectionPlates& p, double web, double web_depth_mm,
                          const std::function<double(const SectionPlates&)>& web_of) {
  SectionPlates a = p, b = p;
  ++a.web_thickness;
  ++b.upper_thickness;
  ++b.lower_thickness;
  const double gain_a = (web - web_of(a)) / web_depth_mm;
  const double gain_b = (web - web_of(b)) / (p.upper_width + p.lower_width);
  return (gain_b > gain_a && b.upper_thickness <= 40 && b.lower_thickness <= 40) ? b : a;
}

void regrade_thick_flanges(SectionPlates& p) {
  if (p.upper_grade == kSm400 && p.upper_thickness > 24) {
    p.upper_grade = kSm490y;
    p.upper_thickness = flange_minimum(p.upper_width, p.web_thickness, p.upper_grade);
  }
  if (p.lower_grade == kSm400 && p.lower_thickness > 24) {
    p.lower_grade = kSm490y;
    p.lower_thickness = flange_minimum(p.lower_width, p.web_thickness, p.lower_grade);
  }
}

bool past_thickness_limits(const SectionPlates& p) {
  return p.upper_thickness > 40 || p.lower_thickness > 40 || p.web_thickness > 25;
}

std::vector<SectionPlates> least_volume_plates(int least, const SizeForWidths& size) {
  double best = 1e300;
  int best_u = 0, best_l = 0;
  std::vector<SectionPlates> best_plates;
  auto try_pair = [&](int bu, int bl) {
    if (bu < least || bl < least || bu > 600 || bl > 600) return;
    std::vector<SectionPlates> plates;
    double volume = 0;
    if (!size(bu, bl, plates, volume)) return;
    if (volume < best - 1e-6) {
      best = volume;
      best_u = bu;
      best_l = bl;
      best_plates = std::move(plates);
    }
  };
  for (int bu = least; bu <= 600; bu += 40)
    for (int bl = least; bl <= 600; bl += 40) try_pair(bu, bl);
  const int cu = best_u, cl = best_l;
  for (int du = -20; du <= 20; du += 20)
    for (int dl = -20; dl <= 20; dl += 20)
      if (du != 0 || dl != 0) try_pair(cu + du, cl + dl);
  return best_plates;
}

namespace {

// Thickens the plates of a section one millimetre at a time, always the most utilised one,
// until every check passes. A flange that passes 24 mm in SM400 and a web whose edge stress
// passes the SM400 allowable go over to SM490Y (and start again from their least thickness
// in that grade) when `grades_free`; otherwise the grades stay. False when a plate would pass
// 40 mm (flanges) or 25 mm (web).
bool thicken(const BridgeLayout& layout, const Envelope& e, bool grades_free, SectionPlates& p) {
  for (int step = 0; step < 600; ++step) {
    Check c = check_section(layout, p, e);
    const bool flanges_pass = c.upper <= 1 && c.lower <= 1;
    if (grades_free && flanges_pass && p.web_grade == kSm400 &&
        c.web_edge_stress > basic_allowable(kSm400, p.web_thickness)) {
      p.web_grade = kSm490y;
      p.web_thickness = std::max(p.web_thickness, web_minimum(layout, kSm490y));
      continue;
    }
    if (flanges_pass && c.web <= 1) return true;
    // Far from the allowable the step is a few millimetres, near it one.
    auto step_of = [](double u, int t) { return u > 1.15 ? std::max(1, static_cast<int>((u - 1) * t / 3)) : 1; };
    if (!flanges_pass) {
      if (c.upper >= c.lower)
        p.upper_thickness += step_of(c.upper, p.upper_thickness);
      else
        p.lower_thickness += step_of(c.lower, p.lower_thickness);
    } else {
      p = relieve_web(p, c.web, layout.web_depth_mm,
                      [&](const SectionPlates& q) { return check_section(layout, q, e).web; });
    }
    if (grades_free) regrade_thick_flanges(p);
    if (past_thickness_limits(p)) return false;
  }
  return false;
}

// Plates of one section for given flange widths, from the least thicknesses in SM400.
bool size_section(const BridgeLayout& layout, int bu, int bl, const Envelope& e, SectionPlates& out) {
  SectionPlates p;
  p.upper_width = bu;
  p.lower_width = bl;
  p.upper_grade = p.lower_grade = p.web_grade = kSm400;
  p.web_thickness = web_minimum(layout, p.web_grade);
  p.upper_thickness = flange_minimum(bu, p.web_thickness, p.upper_grade);
  p.lower_thickness = flange_minimum(bl, p.web_thickness, p.lower_grade);
  if (!thicken(layout, e, true, p)) return false;
  out = p;
  return true;
}

// ---- analysis ------------------------------------------------------------------------------------

struct ElementCases {
  // [case][quantity] with case 0 pre-dead, 1 post-dead, 2 live max, 3 live min; quantity
  // 0 start moment, 1 end moment, 2 start shear, 3 end shear (physical signs).
  std::vector<std::array<std::array<double, 4>, 4>> values;
  std::vector<double> dead_reactions;
};

void to_physical(const Array3<double>& f, int c, int e, std::array<double, 4>& out) {
  // Nodes act on the member, loads positive downwards: the sagging moment is f(2) at the
  // start and -f(4) at the end; the shear that rises with the moment is -f(1) and f(3).
  out[0] = f(c, e, 2);
  out[1] = -f(c, e, 4);
  out[2] = -f(c, e, 1);
  out[3] = f(c, e, 3);
}

ElementCases analyse_girder(const BridgeLayout& layout, const std::vector<double>& x, const std::vector<int>& sup,
                            const std::vector<std::string>& names, const std::vector<double>& inertia_m4,
                            const std::vector<double>& pre_dead, const std::vector<double>& post_dead, double p1,
                            double p2) {
  const int nm = static_cast<int>(x.size()) - 1;
  ElementCases out;
  out.values.resize(nm);
  auto base_model = [&](m::BeamModel& model, int ncase) {
    model.allocate(nm, ncase);
    model.E = layout.elastic_modulus_kn_m2;
    for (int e = 1; e <= nm; ++e) {
      model.L(e) = x[e] - x[e - 1];
      model.I(e) = inertia_m4[e - 1];
    }
    for (int n = 1; n <= nm + 1; ++n) model.node_names(n) = names[n - 1];
    model.boundary_codes.fill(0);
    for (int s : sup) model.boundary_codes(1, s + 1) = 1;
    model.member_load_flags.fill(m::kFalse);
    model.member_loads.fill(0.0);
    model.nodal_load_flags.fill(m::kFalse);
    model.nodal_loads.fill(0.0);
    model.prescribed_flags.fill(m::kFalse);
    model.prescribed.fill(0.0);
  };
  auto uniform = [](m::BeamModel& model, int c, int e, double q) {
    model.member_load_flags(c, e) = m::kTrue;
    model.member_loads(c, e, 1) = q;
    model.member_loads(c, e, 2) = q;
    model.member_loads(c, e, 3) = 0;
    model.member_loads(c, e, 4) = -1;
  };
  auto run = [&](m::BeamModel& model, bool influence, auto&& take) {
    m::BeamRunOptions opt;
    opt.report_unit = 1;  // the report hook hands over the work matrices
    opt.influence_lines = m::logical(influence);
    opt.ordinates_as_stored = m::kFalse;
    m::BeamResults res;
    res.allocate(nm, static_cast<int>(sup.size()) - 1);
    m::BeamServices svc;
    svc.write_report = [&](const m::BeamReportInput& in) { take(in.solution); };
    m::BeamStatus st = m::beam_analyze_plane_frame(opt, model, res, svc);
    if (st != m::BeamStatus::ok) throw std::runtime_error("beam analysis: " + cp932_to_utf8(m::beam_status_text(st)));
  };

  // Dead load: two named cases solved directly (exact fixed-end forces of the member loads).
  m::BeamModel dead;
  base_model(dead, 2);
  dead.case_labels(1) = utf8_to_cp932("前死荷重");
  dead.case_labels(2) = utf8_to_cp932("後死荷重");
  for (int e = 1; e <= nm; ++e) {
    uniform(dead, 1, e, pre_dead[e - 1]);
    uniform(dead, 2, e, post_dead[e - 1]);
  }
  run(dead, false, [&](const m::BeamSolution& sol) {
    for (int e = 1; e <= nm; ++e)
      for (int c = 1; c <= 2; ++c) to_physical(sol.force, c, e, out.values[e - 1][c - 1]);
    for (int s : sup) out.dead_reactions.push_back(sol.reaction(1, 2 * (s + 1) - 1) + sol.reaction(2, 2 * (s + 1) - 1));
  });

  // B live load over influence lines: the 17 labelled cases of a load group, dead-load case
  // empty, no crowd load; the totals (cases 8 and 9) hold P1 + P2 maximum and minimum with
  // impact, with the maximum and minimum of the start shear and end moment exchanged so that
  // they read as physical maxima after the sign change above.
  m::BeamModel live;
  base_model(live, 17);
  for (int c = 1; c <= 17; ++c) live.case_labels(c) = "BL" + utf8_to_cp932(m::kLiveLoadCaseSuffixes[c - 1]);
  for (int e = 1; e <= nm; ++e) {
    uniform(live, 1, e, 0.0);
    for (int c : {2, 3, 10, 11}) uniform(live, c, e, p1);
    for (int c : {4, 5, 12, 13}) uniform(live, c, e, p2);
  }
  run(live, true, [&](const m::BeamSolution& sol) {
    for (int e = 1; e <= nm; ++e) {
      to_physical(sol.force, 8, e, out.values[e - 1][2]);
      to_physical(sol.force, 9, e, out.values[e - 1][3]);
    }
  });
  return out;
}

double round3(double v) {
  double r = std::round(v * 1000.0) / 1000.0;
  return r == 0.0 ? 0.0 : r;  // never a negative zero
}

}  // namespace

// ---- names and transverse distribution -------------------------------------------------------

std::string girder_name(int g) { return "G" + std::to_string(g + 1); }

std::vector<std::string> cross_line_names(const BridgeLayout& layout) {
  const std::vector<double> x = stations(layout);
  const std::vector<int> sup = support_lines(layout);
  std::vector<std::string> names(x.size());
  for (std::size_t k = 0; k < x.size(); ++k) {
    names[k] = (k < 10 ? "C0" : "C") + std::to_string(k);
  }
  names.front() = "A1";
  names.back() = "A2";
  for (std::size_t i = 1; i + 1 < sup.size(); ++i) names[sup[i]] = "P" + std::to_string(i);
  return names;
}

double lever_share(const BridgeLayout& layout, int g, double t) {
  const int n = layout.girder_count;
  const double s = layout.girder_spacing_m;
  const double t0 = girder_position(layout, 0), tn = girder_position(layout, n - 1);
  if (n == 1) return 1.0;
  if (t <= t0) {  // left cantilever: the first panel's line continued
    double r = (t0 - t) / s;
    return g == 0 ? 1 + r : g == 1 ? -r : 0.0;
  }
  if (t >= tn) {
    double r = (t - tn) / s;
    return g == n - 1 ? 1 + r : g == n - 2 ? -r : 0.0;
  }
  int j = std::min(static_cast<int>((t - t0) / s), n - 2);
  double tj = girder_position(layout, j);
  if (g == j) return (tj + s - t) / s;
  if (g == j + 1) return (t - tj) / s;
  return 0.0;
}

GirderLoads girder_loads(const BridgeLayout& layout, int g) {
  const double w = deck_width(layout);
  const double dt = 0.001;
  GirderLoads l;
  double slab_width = 0, pave_width = 0;
  const double road0 = layout.barrier_width_m, road1 = w - layout.barrier_width_m;
  std::vector<double> positive;  // positive share over the roadway, per step
  for (double t = dt / 2; t < w; t += dt) {
    double r = lever_share(layout, g, t);
    slab_width += r * dt;
    if (t > road0 && t < road1) {
      pave_width += r * dt;
      positive.push_back(std::max(r, 0.0));
    }
  }
  l.slab = slab_width * layout.slab_thickness_m * layout.concrete_kn_m3;
  l.pavement = pave_width * layout.pavement_m * layout.asphalt_kn_m3;
  l.haunch = layout.haunch_kn_m;
  l.barriers = layout.barrier_kn_m * (lever_share(layout, g, layout.barrier_width_m / 2) +
                                    lever_share(layout, g, w - layout.barrier_width_m / 2));
  // Live load: the 5.5 m of full intensity placed where the girder takes most, the rest of
  // the roadway at half intensity, only where the share is positive.
  const int steps = static_cast<int>(positive.size());
  const int main_steps = std::min(steps, static_cast<int>(std::lround(layout.main_load_width_m / dt)));
  double total = 0;
  for (double v : positive) total += v * dt;
  double best = 0, window = 0;
  for (int i = 0; i < main_steps; ++i) window += positive[i] * dt;
  best = window;
  for (int i = main_steps; i < steps; ++i) {
    window += (positive[i] - positive[i - main_steps]) * dt;
    best = std::max(best, window);
  }
  l.live_width_m = best + 0.5 * (total - best);
  l.p1 = layout.p1_kn_m2 * l.live_width_m;
  l.p2 = layout.p2_kn_m2 * l.live_width_m;
  return l;
}

// ---- design ------------------------------------------------------------------------------------

BridgeDesign bridge_grid(const BridgeLayout& layout) {
  BridgeDesign d;
  d.stations_m = stations(layout);
  d.cross_line_names = cross_line_names(layout);
  d.support_lines = support_lines(layout);
  for (const SplicePoint& p : layout.splices) d.splice_stations_m.push_back(splice_station(layout, p));
  return d;
}

BridgeDesign design_bridge(const BridgeLayout& layout) {
  BridgeDesign d = bridge_grid(layout);
  const int nm = static_cast<int>(d.stations_m.size()) - 1;
  const int nsec = static_cast<int>(d.splice_stations_m.size()) + 1;
  const double h = layout.web_depth_mm;

  auto section_of = [&](double xm) {
    int s = 0;
    for (double xs : d.splice_stations_m)
      if (xs < xm) ++s;
    return s;
  };

  d.girders.resize(layout.girder_count);
  for (int g = 0; g < layout.girder_count; ++g) {
    GirderDesign& gd = d.girders[g];
    gd.loads = girder_loads(layout, g);
    SectionPlates start{460, 25, 500, 25, 11, kSm490y, kSm490y, kSm490y};
    gd.sections.assign(nsec, start);
  }

  for (d.iterations = 1; d.iterations <= 12; ++d.iterations) {
    bool changed = false;
    std::vector<std::vector<SectionPlates>> before;
    for (const GirderDesign& gd : d.girders) before.push_back(gd.sections);
    for (int g = 0; g < layout.girder_count; ++g) {
      GirderDesign& gd = d.girders[g];
      // A girder with the loads and plates of an earlier one (the mirror girder of a
      // symmetric deck) takes its results.
      auto same_loads = [](const GirderLoads& a, const GirderLoads& b) {
        return a.slab == b.slab && a.haunch == b.haunch && std::fabs(a.pavement - b.pavement) < 1e-6 &&
               a.barriers == b.barriers && std::fabs(a.p1 - b.p1) < 1e-6 && std::fabs(a.p2 - b.p2) < 1e-6;
      };
      int twin = -1;
      for (int k = 0; k < g && twin < 0; ++k)
        if (same_loads(d.girders[k].loads, gd.loads) && before[k] == before[g]) twin = k;
      if (twin >= 0) {
        const GirderLoads loads = gd.loads;
        gd = d.girders[twin];
        gd.loads = loads;
        continue;
      }
      std::vector<double> inertia(nm), pre(nm), post(nm);
      gd.steel_kn_m.assign(nm, 0.0);
      for (int e = 0; e < nm; ++e) {
        const SectionPlates& p = gd.sections[section_of((d.stations_m[e] + d.stations_m[e + 1]) / 2)];
        Props pr = properties(h, p);
        inertia[e] = pr.inertia_mm4 * 1e-12;
        gd.steel_kn_m[e] = pr.area_mm2 * 1e-6 * layout.steel_kn_m3 * layout.steel_allowance + layout.cross_members_kn_m;
        pre[e] = gd.loads.slab + gd.loads.haunch + gd.steel_kn_m[e];
        post[e] = gd.loads.pavement + gd.loads.barriers;
      }
      GirderAnalysis ga = analyse_girder_line(layout, d.stations_m, d.support_lines, d.cross_line_names, inertia, pre,
                                              post, gd.loads.p1, gd.loads.p2);
      gd.reactions_dead_kn = std::move(ga.reactions_dead_kn);
      gd.forces = std::move(ga.forces);

      const std::vector<Envelope> env = section_envelopes(layout, d, gd.forces);

      // After two passes the widths and grades stay and plates only thicken where the new
      // forces ask for it, so the passes settle.
      if (d.iterations > 2) {
        std::vector<SectionPlates> plates = gd.sections;
        for (int s = 0; s < nsec; ++s)
          if (!thicken(layout, env[s], false, plates[s]))
            throw std::runtime_error("section " + std::to_string(s + 1) + " of " + girder_name(g) + " cannot be sized");
        if (plates != gd.sections) changed = true;
        gd.sections = plates;
        continue;
      }
      std::vector<SectionPlates> best_plates =
          least_volume_plates(least_flange_width(layout), [&](int bu, int bl, std::vector<SectionPlates>& plates, double& volume) {
            plates.assign(nsec, SectionPlates{});
            for (int s = 0; s < nsec; ++s) {
              if (!size_section(layout, bu, bl, env[s], plates[s])) return false;
              const double x0 = s == 0 ? 0.0 : d.splice_stations_m[s - 1];
              const double x1 = s == nsec - 1 ? d.stations_m.back() : d.splice_stations_m[s];
              volume += properties(h, plates[s]).area_mm2 * (x1 - x0);
            }
            return true;
          });
      if (best_plates.empty()) throw std::runtime_error("no flange widths size girder " + girder_name(g));
      changed = true;
      gd.sections = best_plates;
    }
    if (!changed) return d;
  }
  throw std::runtime_error("plate sizing does not settle");
}

// ---- the data file --------------------------------------------------------------------------------

std::string force_row(std::string_view girder, std::string_view cross_line, const double (&v)[8]) {
  double largest = 0;
  for (double x : v) largest = std::max(largest, std::fabs(x));
  std::string row = "  ";
  auto column = [&row](std::string_view name) {
    row += name;
    row.append(name.size() < 10 ? 10 - name.size() : 1, ' ');
  };
  column(girder);
  column(cross_line);
  for (double x : v) {
    double w = 0.0 - (0.0 - x);
    row += ' ';
    if (largest < 99999)
      row += fmt_f(w, 10, 3);
    else if (largest < 999990)
      row += fmt_f(w, 11, 3);
    else if (largest < 9999900)
      row += fmt_f(w, 12, 3);
    else
      row += fmt_d(w, 13, 6);
  }
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

std::string pad(std::string_view s, std::size_t width) {
  std::string out(s);
  std::size_t bytes = utf8_to_cp932(s).size();
  out.append(bytes < width ? width - bytes : 1, ' ');
  return out;
}

std::string num(double v, int decimals) {
  std::string s = fmt_f(v, 20, decimals);
  return std::string(trim(s));
}

void Writer::key(std::string_view k, std::string_view note, std::string_view value) {
  add("  " + pad(k, 34) + pad(note, 28) + std::string(value));
}

std::string Writer::text() const {
  std::string out;
  for (const std::string& l : lines) {
    out += utf8_to_cp932(l);
    out += "\r\n";
  }
  return out;
}

// ---- blocks the example data files share -----------------------------------------------------------

void write_head_blocks(Writer& w, const BridgeLayout& layout, const HeadBlocks& head) {
  const std::string gfirst = girder_name(0), glast = girder_name(layout.girder_count - 1);
  w.add("TITLE:" + layout.title);
  w.add(std::string(head.description));
  w.add("! このファイルは tools/sample_bridge の生成プログラムが書きます．手で直さずに生成プログラムを直してください．");
  w.add("");

  w.add("[SEC_CONTROL] 301     入力必要");
  w.add("! タイプ                            説明文                      入力データ");
  w.key("SPECIFICATIONS", "設計基準", "H14");
  w.key("KAVO_analysis_used", "断面力の算出方法", "単独");
  w.key("GIRDER_TYPE", "主桁形式", "非合成");
  w.key("RESET_RESULTS", "前回結果の消去", "NO");
  w.key("AUTOMATIC_SECTION", "断面自動計算", "YES");
  w.key("AUTOMATIC_SPLICE", "継手自動計算(341-344に影響)", "YES");
  w.key("AUTOMATIC_H_STIFF", "水平補剛材自動計算", "YES");
  w.key("AUTOMATIC_V_STIFF", "垂直補剛材自動計算(寸法)", "YES_1");
  w.key("MAX_H_STIFF_NUMBER", "水平補剛材段数", "1段のみ");
  w.key("AUTOMATIC_FIXED_DISTANCE", "フランジ固定点距離の自動計算", "YES");
  w.key("AUTOMATIC_RADIUS", "曲率半径の自動計算", "YES");
  w.key("AXIAL_FORCE_IS_NOT_CONSIDERED", "軸力を考慮しない", "YES");
  w.key("MZ_IS_NOT_CONSIDERED", "面外曲げを考慮しない", "YES");
  w.key("SY_FORCE_IS_NOT_CONSIDERED", "面外せん断を考慮しない", "YES");
  w.key("DONOT_DESIGN_CROSS", "横桁の設計をしない", "NO");
  w.key("DONOT_DESIGN_SWAY", "対傾構の設計をしない", "NO");
  w.key("DONOT_DESIGN_LATERAL", "下横構の設計をしない", "NO");
  w.key("DONOT_DESIGN_SUPPORT_STIFF_OR_DIA", "支点補剛材の設計をしない", "NO");
  w.key("DONOT_DESIGN_SPLICE", "継手の計算をしない", "NO");
  w.key("AREA_CODE", "使用地域", "一般");
  w.add("[END SEC_CONTROL]   入力行数制限なし");
  w.add("");

  w.add("[SEC_OPTION_SECTION] 302.断面設計条件");
  w.add("! タイプ                            説明文                      入力データ");
  w.key("SIGMA_ROOM", "応力度の余裕値(N_mm2)", "0.0");
  w.key("COMPRESSION_U_FLG", "上フランジ許容圧縮応力度", "全強");
  w.key("MIN_MATERIAL", "最低材質", kSm400);
  w.key("MIN_WEB_THICKNESS", "腹板最小板厚(mm)", "9");
  w.key("MAX_WEB_THICKNESS", "腹板最大板厚(mm)", "25");
  w.key("MIN_FLG_THICKNESS", "フランジ最小板厚(mm)", head.min_flange_thickness);
  w.key("MAX_FLG_THICKNESS", "フランジ最大板厚(mm)", "40");
  w.key("MIN_FLG_WIDTH", "フランジ最小幅(mm)", head.min_flange_width);
  w.key("MAX_FLG_WIDTH", "フランジ最大幅(mm)", head.max_flange_width);
  w.key("THICK_1mm_SIZE_NO_MARKET_SIZE", "板厚1mmピッチ", "YES");
  w.key("SAME_IN_A_GIRDER_WHEN_WIDTH_CHANGED", "幅変化時に桁内同一幅", "YES");
  w.key("NO_PAINT_MATERIAL_IS_USED_FOR_ALL", "耐候性鋼材の使用", "NO");
  w.key("H_STELL_IS_USED_FOR_ALL", "降伏点一定鋼の使用", "NO");
  w.key("DISPLACEMENT_LIVE_INPUT", "活荷重たわみの許容値", "自動");
  w.add("[END SEC_OPTION_SECTION]");
  w.add("");

  w.add("[SEC_OPTION_SPLICE] 303.継手設計条件");
  w.add("! タイプ                            説明文                      入力データ");
  w.key("CREVICE_BETWEEN_SECTIONS", "部材間の隙間(mm)", "0");
  w.key("TYPE_5mm_SPLICE", "添接板の縁端控え(mm)", "5");
  w.key("YES_PURE_AREA_TIMES_11", "純断面積の1.1倍", "YES");
  w.key("TENSION_AREA_SPLICE_PLATE", "引張側添接板の必要断面積", "半面積");
  w.key("COMPRESSION_AREA_SPLICE_PLATE", "圧縮側添接板の必要断面積", "半面積");
  w.key("TYPE_TENSION_AREA_SPLICE", "引張フランジの断面積", "元断面積");
  w.key("TYPE_FLG_ALLOWABLE_STRESS_SPLICE", "フランジ継手の許容応力度", "上限値_上限値");
  w.key("TYPE_WEB_ALLOWABLE_STRESS_SPLICE", "腹板継手の許容応力度", "上限値");
  w.key("TYPE_BOLT_NAME", "使用ボルト", "M22(S10T)");
  w.key("SPLICE_075", "全強の倍率", "0.75");
  w.key("CONTACT_SURFACE_WITH_JINNKU", "摩擦接合面の処理", "無機ジング");
  w.add("[END SEC_OPTION_SPLICE]");
  w.add("");

  w.add("[SEC_LIMIT_VALUE] 304.板幅，板厚，材質の制限値");
  w.add("!  主桁始    主桁終   UFLG最大幅  LFLG最大幅   WEB最大厚  UFLG最小幅  LFLG最小幅   WEB最小厚   最低材質");
  w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(head.max_flange_width, 12) + pad(head.max_flange_width, 12) +
        pad("25", 12) + pad(head.min_flange_width, 12) + pad(head.min_flange_width, 12) + pad("9", 12) + kSm400);
  w.add("[END_SEC_LIMIT_VALUE] 入力行数制限なし( 最大値 0 時, [SEC_OPTION]の指定値を用いる)");
  w.add("");
}

void write_girder_blocks(Writer& w, const BridgeLayout& layout, const BridgeDesign& d, std::string_view web) {
  const std::string gfirst = girder_name(0), glast = girder_name(layout.girder_count - 1);
  const std::vector<std::string>& cl = d.cross_line_names;
  const std::string& cfirst = cl.front();
  const std::string& clast = cl.back();
  w.add("[SEC_STANDARD]310. 標準値及び判定値の設定");
  w.add("! タイプ                            入力データ");
  // Rows of this block hold the key and its integers only.
  w.add("  " + pad("DISTANCE_SPLICE_to_V_STIFF", 34) + "20");
  w.add("  " + pad("BOLT_DIS_CENTER_L_MIN1", 34) + "90  85");
  w.add("  " + pad("BOLT_DIS_CENTER_V_MIN1", 34) + "130  120");
  w.add("  " + pad("BOLT_DIM_TCB", 34) + "72  82  86");
  w.add("  " + pad("BOLT_DIM_HTB", 34) + "62  69  79");
  w.add("  " + pad("BOLT_DIS_MAX_VALUE", 34) + "12  0  12  0");
  w.add("  " + pad("BOLT_MAX_COLUM", 34) + "8  12");
  w.add("[END SEC_STANDARD]");
  w.add("");

  w.add("[SEC_H_GIRDER]   入力必須");
  w.add("! フランジ厚タイプ                  ﾃﾞｰﾀ");
  w.add("! フランジ厚タイプ　桁高に含む／桁高に含まない");
  w.add("  T_U_FLG_TYPE      桁高に含まない");
  w.add("  T_L_FLG_TYPE      桁高に含まない");
  w.add("! フランジＺタイプ  線形(入力)／直線／２次");
  w.add("  Z_U_FLG_TYPE      線形(入力)");
  w.add("  Z_L_FLG_TYPE      線形(入力)");
  w.add("!  主桁始    主桁終    横桁始    横桁終      桁高(m)");
  w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(cfirst, 10) + pad(clast, 10) + "  " +
        num(layout.web_depth_mm / 1000, 3));
  w.add("[END_SEC_H_GIRDER]  入力行数制限なし. (X_LFLG, X_UFLG=接線勾配０点と横桁始との距離(直線の場合=0))");
  w.add("");

  // Heights between the road surface on the girder lines and the top of the upper flange.
  w.add("[SEC_Z_HEIGHT] 312.その他高さ");
  w.add("!  主桁始    主桁終    横桁始    横桁終     地覆(m)  舗装(m)  詰材(m)  床版(m)  ハンチ(m)");
  w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(cfirst, 10) + pad(clast, 10) + "  " +
        pad(num(0.0, 3), 9) + pad(num(layout.pavement_m, 3), 9) + pad(num(0.0, 3), 9) +
        pad(num(layout.slab_thickness_m, 3), 9) + num(layout.haunch_height_m, 3));
  w.add("[END_SEC_Z_HEIGHT]");
  w.add("");

  w.add("[SEC_V_STIFF] 313 入力任意  垂直補剛材の配置本数，寸法及びVS間隔：　等間隔or空白 -> n+1 等分割");
  w.add("!  主桁始    主桁終    横桁始    横桁終   I左右両   幅(mm)  板厚(mm)  本数   間隔");
  {
    // Intermediate stiffeners: width at least h/30 + 50 mm, thickness at least width/13.
    const int bvs = static_cast<int>(std::ceil((layout.web_depth_mm / 30 + 50) / 10.0)) * 10;
    const int tvs = static_cast<int>(std::ceil(bvs / 13.0));
    w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(cfirst, 10) + pad(clast, 10) + pad(web, 9) +
          pad(std::to_string(bvs), 8) + pad(std::to_string(tvs), 10) + pad(std::to_string(layout.vstiff_per_panel), 7) +
          "等間隔");
  }
  w.add("[END_SEC_V_STIFF] 箱桁の場合, 左右腹板入力");
  w.add("");

  w.add("[SEC_S_STIFF] 314 入力任意  支点上（格点上）垂直補剛材");
  w.add("!  主桁始    主桁終    横桁始    横桁終   I左右両   幅(mm)  板厚(mm)  材質");
  w.add("  自動取得(YES_NO)  NO");
  {
    // Stiffeners where the cross beams (or diaphragms) frame in, heavier ones over the bearings.
    const int bvs = static_cast<int>(std::ceil((layout.web_depth_mm / 30 + 50) / 10.0)) * 10 + 40;
    const int tvs = static_cast<int>(std::ceil(bvs / 13.0));
    w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(cfirst, 10) + pad(clast, 10) + pad(web, 9) +
          pad(std::to_string(bvs), 8) + pad(std::to_string(tvs), 10) + kSm400);
    for (int s : d.support_lines)
      w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(cl[s], 10) + pad(cl[s], 10) + pad(web, 9) + pad("240", 8) +
            pad("22", 10) + kSm490y);
  }
  w.add("[END_SEC_S_STIFF]");
  w.add("");

  w.add("[SEC_NAME_H_SWAY] 316. 各ライン名・高・勾配・舗装高の入力（横断の定義）  寸法単位mm,勾配%");
  w.add("  自動計算(YES_NO)  YES");
  {
    std::string row = "  中心線    CL";
    for (int s : d.support_lines) row += "  " + cl[s];
    w.add(row);
  }
  w.add("[END_SEC_NAME_H_SWAY]");
  w.add("");

  w.add("[SEC_SPLICE_POINT] 321 入力任意  間隔=C or CENTERは補剛材間か横桁間の中心，値の場合，間隔=入力値");
  w.add("!     TYPE                                                   入力値");
  w.add("  MAX_LENGTH_SPLICE                   " + fmt_f(12.0, 35, 6));
  w.add("  INPUT_METHOD_SPLICE(横桁垂直補_継手長_自動_VS_自動_継手長)     横桁垂直補");
  w.add("!  継手名    I左右両   主桁始    主桁終    横桁始   補剛材番号  間隔");
  for (std::size_t j = 0; j < layout.splices.size(); ++j)
    w.add("  " + pad("J" + std::to_string(j + 1), 10) + pad(web, 10) + pad(gfirst, 10) + pad(glast, 10) +
          pad(cl[layout.splices[j].cross_line], 10) + pad(std::to_string(layout.splices[j].stiffener), 12) + "CENTER");
  w.add("[END_SEC_SPLICE_POINT] 箱桁の場合, 左右腹板入力");
  w.add("");
}

void write_plate_blocks(Writer& w, const BridgeDesign& d, std::string_view web, bool per_plate) {
  const int ng = static_cast<int>(d.girders.size());
  auto section_name = [](int s) { return "SEC" + std::to_string(s + 1); };
  const int nsec = static_cast<int>(d.splice_stations_m.size()) + 1;
  const bool all_same = std::all_of(d.girders.begin(), d.girders.end(),
                                    [&](const GirderDesign& gd) { return gd.sections == d.girders.front().sections; });
  auto ranges = [&](auto same) {
    std::vector<std::pair<int, int>> r;
    for (int g = 0; g < ng; ++g) {
      if (!r.empty() && (per_plate ? same(d.girders[r.back().first], d.girders[g]) : all_same))
        r.back().second = g;
      else
        r.push_back({g, g});
    }
    return r;
  };
  auto runs = [&](const GirderDesign& gd, auto key) {
    std::vector<std::pair<int, int>> r;
    for (int s = 0; s < nsec; ++s) {
      if (!r.empty() && key(gd.sections[r.back().first]) == key(gd.sections[s]))
        r.back().second = s;
      else
        r.push_back({s, s});
    }
    return r;
  };
  auto same_by = [&](auto key) {
    return [&, key](const GirderDesign& a, const GirderDesign& b) {
      for (int s = 0; s < nsec; ++s)
        if (key(a.sections[s]) != key(b.sections[s])) return false;
      return true;
    };
  };

  w.add("[SEC_WEB_T_MAT] 331.WEBの厚及び材質の入力（鈑桁，箱桁）");
  w.add("!  主桁始    主桁終    横桁始    横桁終   I左右両      材質   板厚Twb [板厚Twe] [内･外･中心(箱)] [距離(箱)]");
  {
    auto web_plate = [](const SectionPlates& p) { return std::make_pair(p.web_grade, p.web_thickness); };
    for (auto [g0, g1] : ranges(same_by(web_plate)))
      for (auto [s0, s1] : runs(d.girders[g0], web_plate)) {
        const SectionPlates& p = d.girders[g0].sections[s0];
        w.add("  " + pad(girder_name(g0), 10) + pad(girder_name(g1), 10) + pad(section_name(s0), 10) +
              pad(section_name(s1), 10) + pad(web, 12) + pad(p.web_grade, 8) + pad(std::to_string(p.web_thickness), 8) +
              std::to_string(p.web_thickness));
      }
  }
  w.add("[END_SEC_WEB_T_MAT]");
  w.add("");

  w.add("[SEC_FLG_B_T_MAT] 332.上下フランジの幅，板厚，材質（鈑桁，箱桁）");
  w.add("!  主桁始    主桁終    横桁始    横桁終  [U][L]FLG     材質     幅Bfb   板厚Tfb  決定要因   [幅Bfe]  [板厚Tfe]");
  for (int side = 0; side < 2; ++side) {
    auto flange = [side](const SectionPlates& p) {
      return side == 0 ? std::make_tuple(p.upper_grade, p.upper_width, p.upper_thickness)
                       : std::make_tuple(p.lower_grade, p.lower_width, p.lower_thickness);
    };
    for (auto [g0, g1] : ranges(same_by(flange)))
      for (auto [s0, s1] : runs(d.girders[g0], flange)) {
        auto [grade, width, thickness] = flange(d.girders[g0].sections[s0]);
        w.add("  " + pad(girder_name(g0), 10) + pad(girder_name(g1), 10) + pad(section_name(s0), 10) +
              pad(section_name(s1), 10) + pad(side == 0 ? "U" : "L", 12) + pad(grade, 9) + pad(std::to_string(width), 8) +
              pad(std::to_string(thickness), 9) + "手動");
      }
  }
  w.add("[END_SEC_FLG_B_T_MAT]");
  w.add("");
}

void write_slab_and_force_blocks(Writer& w, const BridgeDesign& d) {
  const int ng = static_cast<int>(d.girders.size());
  const int nc = static_cast<int>(d.stations_m.size());
  const std::vector<std::string>& cl = d.cross_line_names;
  // The deck slab lies between the edge lines of the grid; the run reads its edge lines.
  w.add("[SEC_SLAB_COMPOSITE] 335.合成桁床版有効幅・全幅・高さ，ハンチ高さ 単位mm");
  w.add("!  自動計算  YES_NO  床版左端ライン  床版右端ライン  箱桁ハンチ内幅");
  w.add("  自動計算  YES     L1              R1              自動");
  w.add("[END_SEC_SLAB_COMPOSITE]");
  w.add("");

  // Section forces: the six blocks in the order of the section program's rewrite.
  struct Kind {
    const char* head;
    const char* end;
    int quantity;  // 0 moment MY, 1 shear SZ, -1 none (straight girder, in-plane loads only)
  };
  const Kind kinds[] = {
      {"[SEC_SF_MY]  291.断面力面内 MY (kN･m)", "[END_SEC_SF_MY] 291.断面力面内 MY (kN･m)", 0},
      {"[SEC_SF_SZ]  292.断面力面内 SZ (kN)", "[END_SEC_SF_SZ] 292.断面力面内 SZ (kN)", 1},
      {"[SEC_SF_MJ]  293.断面力捩り MJ (kN･m)", "[END_SEC_SF_MJ] 293.断面力捩り MJ (kN･m)", -1},
      {"[SEC_SF_N]   294.断面力軸力 N  (kN)", "[END_SEC_SF_N]  294.断面力軸力 N  (kN)", -1},
      {"[SEC_SF_MZ]  295.断面力面外 MZ (kN･m)", "[END_SEC_SF_MZ] 295.断面力面外 MZ (kN･m)", -1},
      {"[SEC_SF_SY]  296.断面力面外 SY (kN)", "[END_SEC_SF_SY] 296.断面力面外 SY (kN)", -1},
  };
  for (const Kind& k : kinds) {
    w.add(k.head);
    w.add("! 主桁名    横桁始       始端最大   始端最小   始端前死   始端後死     終端最大  終端最小  終端前死   終端後死");
    for (int g = 0; g < ng; ++g)
      for (int e = 0; e + 1 < nc; ++e) {
        double v[8] = {};
        if (k.quantity >= 0) {
          const ElementForces& f = d.girders[g].forces[e];
          for (int end = 0; end < 2; ++end)
            for (int c = 0; c < 4; ++c) v[4 * end + c] = k.quantity == 0 ? f.moment[end][c] : f.shear[end][c];
        }
        w.add(cp932_to_utf8(force_row(girder_name(g), cl[e], v)));
      }
    w.add(k.end);
    w.add("");
  }
}

void write_drafting_blocks(Writer& w) {
  w.add("[DRAW_COMMON] 401.製図の共通条件");
  w.add("! タイプ                            説明文                      入力データ");
  w.key("H_STIFF_TYPE_DIS", "水平補剛材の位置(面_芯)", "面  35  20  10  10");
  w.key("R_V_STIFF", "標準スカラップ", "35  16  40");
  w.key("CUT_45_V_STIFF", "垂直補剛材の隅切り", "15  0  15  0");
  w.key("NN_VS_35", "垂直補剛材と引張フランジの隙間", "35");
  w.key("T_VXK_WELD_TYPE", "開先形状の板厚(V_X_K)", "13  22  19");
  w.key("VS_LFLG_WELD_SUPPORT", "支点上補剛材の下フランジ溶接", "完全溶込み");
  w.key("VS_R_UP", "格点上補剛材の上端", "15C  16  15C");
  w.key("VS_R_BOTTOM", "格点上補剛材の下端", "35R  16  40R");
  w.add("[END DRAW_COMMON]");
  w.add("");

  w.add("[DRAW_STUD] 402.ずれ止め間隔の入力或は出力");
  w.add("!  配置      種類            d(mm)  L(mm)  H(mm)  始端(mm)  間隔(mm)  継手(mm)  溶接長(mm)");
  w.add("  自動      スラブ止め_R    16     600    50     200       1000      250       100");
  w.add("[END DRAW_STUD]");
  w.add("");
}

void write_sole_plates(Writer& w, const BridgeDesign& d, const SolePlate& end_plate, const SolePlate& pier_plate) {
  const std::string gfirst = girder_name(0), glast = girder_name(static_cast<int>(d.girders.size()) - 1);
  w.add("[DRAW_SOLE_PL] 405.ソールプレート寸法");
  w.add("!  主桁始    主桁終    横桁始    横桁終   セット方向  直角幅  橋軸幅  厚さ  支承高  ﾎﾞｽ径  BOLT径  本数  "
        "セット直角縁端  セット橋軸縁端  高力ボルト径  高力本数  高力直角縁端  高力橋軸縁端");
  for (std::size_t i = 0; i < d.support_lines.size(); ++i) {
    const SolePlate& sp = i == 0 || i + 1 == d.support_lines.size() ? end_plate : pier_plate;
    const std::string& line = d.cross_line_names[d.support_lines[i]];
    w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(line, 10) + pad(line, 10) + pad(line, 12) + pad(sp.across, 8) +
          pad(sp.along, 8) + pad(sp.thickness, 6) + pad(sp.bearing_height, 8) + pad("161", 7) + pad("33", 8) + pad("4", 6) +
          pad("80", 16) + pad("80", 16) + pad("M22(S10T)", 14) + pad("4", 10) + pad("40", 14) + "40");
  }
  w.add("[END DRAW_SOLE_PL]");
  w.add("");
}

void write_grid_blocks(Writer& w, const BridgeLayout& layout, const BridgeDesign& d,
                       const std::vector<GridLine>& girder_lines, const std::vector<GridLine>& lines) {
  const int nc = static_cast<int>(d.stations_m.size());
  const std::vector<std::string>& cl = d.cross_line_names;
  // The road surface rises 0.5 % along the bridge and falls 2 % to both sides of the crown on
  // the centre line.
  auto z_at = [](double x, double y) { return 25.0 + 0.005 * x - 0.02 * std::fabs(y); };

  // Abutment and girder-end lines square to the bridge: the girder ends and the abutment
  // faces at the distances of block 404, on every girder line and grid line.
  w.add("[DRAW_LINE_END] 413.橋台・桁端横断線の名称及び交点座標");
  w.add("!  横断線    主桁(ライン)       X(m)        Y(m)        Z(m)");
  w.add("  自動取得(YES_NO)  NO");
  {
    const double length = d.stations_m.back();
    const double end = layout.girder_end_mm / 1000.0, gap = layout.abutment_gap_mm / 1000.0;
    const std::pair<const char*, double> ends[] = {{"A1", -(end + gap)}, {"GE1", -end}, {"GE2", length + end},
                                                   {"A2", length + end + gap}};
    for (const auto& [name, x] : ends) {
      auto point = [&](const GridLine& l) {
        w.add("  " + pad(name, 10) + pad(l.name, 10) + fmt_f(x, 10, 3) + "  " + fmt_f(l.y, 10, 3) + "  " +
              fmt_f(z_at(x, l.y), 10, 3));
      };
      for (const GridLine& l : girder_lines) point(l);
      for (const GridLine& l : lines) point(l);
    }
  }
  w.add("[END_DRAW_LINE_END]");
  w.add("");

  w.add("[CBD_GRID] 501.主桁,横桁(対傾構),ライン");
  {
    std::string row = "  主桁      " + std::to_string(girder_lines.size());
    for (const GridLine& l : girder_lines) row += "  " + l.name;
    w.add(row);
    std::string lr = "  ライン    " + std::to_string(lines.size());
    for (const GridLine& l : lines) lr += "  " + l.name;
    w.add(lr);
    std::string cross = "  横桁      " + std::to_string(nc);
    for (int k = 0; k < nc; ++k) cross += "  " + cl[k];
    w.add(cross);
  }
  w.add("[END CBD_GRID]");
  w.add("");

  w.add("[CBD_GIRDER_RANGE] 503.主桁有効範囲");
  w.add("!  主桁      横桁始    横桁終");
  for (const GridLine& l : girder_lines) w.add("  " + pad(l.name, 10) + pad(cl.front(), 10) + cl.back());
  w.add("[END CBD_GIRDER_RANGE]");
  w.add("");

  // X along the bridge, Y to the left of the direction of stationing.
  w.add("[CBD_COOR] 504.格子座標, 単位m");
  w.add("!  点名      横桁        X(m)        Y(m)        Z(m)");
  {
    auto point = [&](const GridLine& l, int k) {
      const double x = d.stations_m[k];
      w.add("  " + pad(l.name, 10) + pad(cl[k], 10) + fmt_f(x, 10, 3) + "  " + fmt_f(l.y, 10, 3) + "  " +
            fmt_f(z_at(x, l.y), 10, 3));
    };
    for (const GridLine& l : girder_lines)
      for (int k = 0; k < nc; ++k) point(l, k);
    for (const GridLine& l : lines)
      for (int k = 0; k < nc; ++k) point(l, k);
  }
  w.add("[END CBD_COOR]");
  w.add("");

  w.add("[MBD_CONTROL] 801.材料計算の条件");
  w.add("! タイプ                            データ");
  w.add("  " + pad("主桁FLG材料寸法に縦断", 34) + "YES");
  w.add("  " + pad("主桁WEB材料寸法に縦断", 34) + "YES");
  w.add("  " + pad("材料寸法に長さ", 34) + "切り上げ");
  w.add("  " + pad("ボルト長さの丸め", 34) + "切り上げ");
  w.add("[END MBD_CONTROL]");
  w.add("");
}

std::string section_data_file(const BridgeLayout& layout, const BridgeDesign& d) {
  Writer w;
  const int ng = layout.girder_count;
  const std::string least_width = std::to_string(least_flange_width(layout));
  write_head_blocks(w, layout,
                    {"! 鋼鈑桁（非合成）の断面計算用データ．断面力は単独入力（291～296）で，連続桁解析（死荷重，B活荷重）の結果です．",
                     "10", least_width, "600"});
  write_girder_blocks(w, layout, d, "I桁");
  write_plate_blocks(w, d, "I桁", true);
  // The deck slab takes no part in the girder section (non-composite); the slab anchors of the
  // drafting blocks hold it down on the upper flanges.
  write_slab_and_force_blocks(w, d);
  write_drafting_blocks(w);

  w.add("[DRAW_END_LENGTH] 404.桁端寸法，垂直補剛材向き，水平補剛材向き");
  w.add("!  主桁始    主桁終    始端長(mm) 終端長(mm) 垂直補剛材 水平補剛材 始端～橋台(mm) 終端～橋台(mm)");
  {
    const int half = std::max(1, ng / 2);
    const std::string e = std::to_string(layout.girder_end_mm), a = std::to_string(layout.abutment_gap_mm);
    w.add("  " + pad(girder_name(0), 10) + pad(girder_name(half - 1), 10) + pad(e, 11) + pad(e, 11) + pad("正", 11) +
          pad("同", 11) + pad(a, 15) + a);
    if (half < ng)
      w.add("  " + pad(girder_name(half), 10) + pad(girder_name(ng - 1), 10) + pad(e, 11) + pad(e, 11) + pad("負", 11) +
            pad("同", 11) + pad(a, 15) + a);
  }
  w.add("[END_DRAW_END_LENGTH]");
  w.add("");

  // Sole plates of the bearings: wider plates with heavier bearings over the piers.
  write_sole_plates(w, d, {"520", "400", "32", "250"}, {"620", "480", "40", "300"});

  const double half_width = deck_width(layout) / 2;
  std::vector<GridLine> girder_lines;
  for (int g = 0; g < ng; ++g) girder_lines.push_back({girder_name(g), half_width - girder_position(layout, g)});
  write_grid_blocks(w, layout, d, girder_lines, {{"L1", half_width}, {"CL", 0.0}, {"R1", -half_width}});
  return w.text();
}

GirderAnalysis analyse_girder_line(const BridgeLayout& layout, const std::vector<double>& stations_m,
                                   const std::vector<int>& support_lines, const std::vector<std::string>& names,
                                   const std::vector<double>& inertia_m4, const std::vector<double>& pre_dead_kn_m,
                                   const std::vector<double>& post_dead_kn_m, double p1_kn_m, double p2_kn_m) {
  const ElementCases ec = analyse_girder(layout, stations_m, support_lines, names, inertia_m4, pre_dead_kn_m,
                                         post_dead_kn_m, p1_kn_m, p2_kn_m);
  GirderAnalysis out;
  out.reactions_dead_kn = ec.dead_reactions;
  out.forces.assign(ec.values.size(), ElementForces{});
  for (std::size_t e = 0; e < ec.values.size(); ++e) {
    const auto& v = ec.values[e];
    ElementForces& f = out.forces[e];
    for (int end = 0; end < 2; ++end) {
      const double dm = v[0][end] + v[1][end], ds = v[0][2 + end] + v[1][2 + end];
      f.moment[end][0] = round3(dm + v[2][end]);
      f.moment[end][1] = round3(dm + v[3][end]);
      f.moment[end][2] = round3(v[0][end]);
      f.moment[end][3] = round3(v[1][end]);
      f.shear[end][0] = round3(ds + v[2][2 + end]);
      f.shear[end][1] = round3(ds + v[3][2 + end]);
      f.shear[end][2] = round3(v[0][2 + end]);
      f.shear[end][3] = round3(v[1][2 + end]);
    }
  }
  return out;
}

// ---- the two bridges ------------------------------------------------------------------------------

BridgeLayout continuous_layout(int spans) {
  if (spans < 3 || spans > kMaxSpans)
    throw std::invalid_argument("a continuous sample bridge has 3 to " + std::to_string(kMaxSpans) + " spans");
  BridgeLayout s;
  const int inner = spans - 2;
  s.file_stem = spans == 3 ? "THREE_SPAN" : "SPANS_" + std::to_string(spans);
  s.title = std::to_string(spans) + "径間連続非合成鈑桁橋 35+45" + (inner > 1 ? "×" + std::to_string(inner) : "") +
            "+35m 4主桁 (見本データ)";
  s.spans_m.assign(static_cast<std::size_t>(spans), 45.0);
  s.spans_m.front() = s.spans_m.back() = 35.0;
  s.girder_count = 4;
  s.girder_spacing_m = 2.6;
  s.roadway_m = 9.0;
  s.web_depth_mm = 2300;
  // Field splices near the points of contraflexure and in thirds of each inner span, each in
  // the middle of a stiffener interval; blocks of 9.4 to 11.3 m for road transport. The inner
  // spans (nine panels) repeat one pattern, so a longer bridge keeps the block lengths.
  s.vstiff_per_panel = 3;
  s.splices = {{1, 3}, {3, 3}, {5, 3}};
  int pier = 7;  // cross line of the first pier
  for (int k = 0; k < inner; ++k, pier += 9)
    for (int j = 0; j < 4; ++j) s.splices.push_back({pier + 1 + 2 * j, j});
  for (int j = 0; j < 3; ++j) s.splices.push_back({pier + 1 + 2 * j, 0});
  return s;
}

BridgeLayout three_span_layout() { return continuous_layout(3); }

BridgeLayout two_girder_fixture_layout() {
  BridgeLayout s;
  s.file_stem = "TWO_GIRDER";
  s.title = "単純非合成鈑桁橋 20m 2主桁 (試験用最小データ)";
  s.spans_m = {20.0};
  s.girder_count = 2;
  s.girder_spacing_m = 3.0;
  s.roadway_m = 4.0;
  s.web_depth_mm = 1200;
  s.vstiff_per_panel = 3;
  s.splices = {{2, 0}};
  return s;
}

}  // namespace kavo::sample_bridge
