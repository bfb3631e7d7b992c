// Governing-case searches over the stored stress components of a composite girder.
#include <cmath>
#include <string_view>

#include "composite_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/design/stress_composite.hpp"

namespace kavo::section {

namespace composite {

double steel_factor(int load_case, int flange, bool compression) {
  int group = -1;
  if (load_case == 3 || load_case == 7) group = 0;
  if (load_case == 4 || load_case == 5 || load_case == 8 || load_case == 9) group = 1;
  if (load_case == 1) group = 2;
  if (group < 0) return 1.0;
  // Per group the order of the option block: upper CA, lower CA, lower TA, upper TA.
  const int kind = flange == 1 ? (compression ? 0 : 3) : (compression ? 1 : 2);
  return areas().design_counts_area.steel_factors[group * 4 + kind];
}

void read_position_records(int girder, int section, int position, PositionRecords& r) {
  const auto& t = areas().section_result_area;
  const int n = areas().design_counts_area.stress_component_count;
  r.four.assign(static_cast<std::size_t>(n) * 4, 0.0);
  r.slab.assign(static_cast<std::size_t>(n) * 2, 0.0);
  r.bar.assign(static_cast<std::size_t>(n) * 2, 0.0);
  r.shear.assign(static_cast<std::size_t>(n) * 2, 0.0);
  for (int k = 1; k <= n; ++k) {
    for (int f = 1; f <= 4; ++f)
      r.four[fibre_index(k, f)] = position >= 1 ? t.NodeSteelStressTable.at(girder, position, f, k)
                                                : t.PositionSteelStressTable.at(girder, section, -position, f, k);
    for (int p = 1; p <= 2; ++p) {
      const std::size_t i = pair_index(k, p);
      if (position >= 1) {
        r.slab[i] = t.NodeConcreteStressTable.at(girder, position, p, k);
        r.bar[i] = t.NodeRebarStressTable.at(girder, position, p, k);
        r.shear[i] = t.NodeShearStressTable.at(girder, position, p, k);
      } else {
        r.slab[i] = t.PositionConcreteStressTable.at(girder, section, -position, p, k);
        r.bar[i] = t.PositionRebarStressTable.at(girder, section, -position, p, k);
        r.shear[i] = t.PositionShearStressTable.at(girder, section, -position, p, k);
      }
    }
  }
}

void read_shear_record(int girder, int section, int position, std::vector<double>& shear) {
  const auto& t = areas().section_result_area;
  const int n = areas().design_counts_area.stress_component_count;
  shear.assign(static_cast<std::size_t>(n) * 2, 0.0);
  for (int k = 1; k <= n; ++k)
    for (int p = 1; p <= 2; ++p)
      shear[pair_index(k, p)] = position >= 1 ? t.NodeShearStressTable.at(girder, position, p, k)
                                              : t.PositionShearStressTable.at(girder, section, -position, p, k);
}

int slab_switched_code(int load_case, std::span<const double> slab_pair) {
  double u = 0.0, l = 0.0;
  sect_combine_slab_pair(load_case, slab_pair, u, l);
  const double thr = areas().design_counts_area.slab_tension_zero_nmm2;
  return (u > thr || l > thr) ? load_case + 10 : load_case;
}

}  // namespace composite

namespace {

using composite::Layout;

// A load-case setting: "クリープ..." keeps cases 1, 2 and 6; "常時換算..." converts permanent
// loads; compared on their first 8 bytes.
struct CaseSetting {
  bool main_cases_only = false;
  bool convert = false;
};
CaseSetting case_setting(std::string_view text) {
  const std::string_view head = text.substr(0, 8);
  CaseSetting s;
  s.main_cases_only = head == "クリープ"_sj;
  s.convert = head == "常時換算"_sj;
  return s;
}

bool case_in_loop(int c, const Layout& l, const CaseSetting* s) {
  if (c == l.excluded_case) return false;
  if (s != nullptr && s->main_cases_only) return c == 1 || c == 2 || c == 6;
  return true;
}

double edge_value(int edge, double upper, double lower) { return edge == 1 ? upper : lower; }

void critical_case(bool smallest, std::int32_t edge, std::span<const double> four_fibre,
                   std::span<const double> slab_pair, double& upper, double& lower) {
  const Layout l = composite::layout();
  const CaseSetting s = case_setting(areas().design_counts_area.h_stiff_load_cases.view());
  double& out = edge == 1 ? upper : lower;
  out = smallest ? 1e200 : -1e200;
  int governing = 0;
  for (int c = 1; c <= l.case_count; ++c) {
    if (!case_in_loop(c, l, &s)) continue;
    double u = 0.0, w = 0.0;
    sect_combine_record(composite::slab_switched_code(c, slab_pair), four_fibre, u, w);
    const double v = edge_value(edge, u, w);
    if (smallest ? v < out : v > out) {
      upper = u;
      lower = w;
      governing = c;
    }
  }
  if (s.convert) {
    const double f = governing == 0 ? 1.0 : sect_permanent_load_factor(governing, edge, out);
    upper /= f;
    lower /= f;
  }
}

void splice_case(bool largest, std::int32_t girder, std::int32_t splice_position, std::int32_t sub_index,
                 std::int32_t edge, std::span<const double> four_fibre, std::span<const double> slab_pair,
                 SpliceCaseExtreme& r) {
  const Layout l = composite::layout();
  const CaseSetting s = case_setting(areas().design_counts_area.splice_load_cases.view());
  const auto& allow = areas().section_result_area.SpliceAllowableStressTable;
  double& out = edge == 1 ? r.upper : r.lower;
  out = largest ? -1e200 : 1e200;
  for (int c = 1; c <= l.case_count; ++c) {
    if (!case_in_loop(c, l, &s)) continue;
    const int code = composite::slab_switched_code(c, slab_pair);
    double u = 0.0, w = 0.0, web = 0.0;
    sect_combine_flange_pair(code, four_fibre, u, w);
    sect_combine_web_edge(code, four_fibre, web);
    double f1 = 1.0, f2 = 1.0;
    if (s.convert) {
      f1 = sect_permanent_load_factor(c, 1, u);
      f2 = sect_permanent_load_factor(c, 2, w);
      const double fe = edge == 1 ? f1 : f2;
      u /= fe;
      w /= fe;
      web /= fe;
    }
    const double v = edge_value(edge, u, w);
    if (largest ? v > out : v < out) {
      r.upper = u;
      r.lower = w;
      r.load_case = c;
      r.web = web;
      r.upper_allowable = allow.at(girder, splice_position, sub_index, 1, c) / f1;
      r.lower_allowable = allow.at(girder, splice_position, sub_index, 2, c) / f2;
    }
  }
}

// Signed value of largest magnitude of the shear over the cases (the earliest on a tie).
double governing_shear(std::int32_t point, std::span<const double> shear_pair, const Layout& l) {
  double best = 0.0;
  for (int c = 1; c <= l.case_count; ++c) {
    if (!case_in_loop(c, l, nullptr)) continue;
    double v = 0.0;
    sect_combine_stress(point, c, shear_pair, v);
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

void extremes(std::int32_t girder, std::int32_t section, bool at_point, int only_cross_line, SlabBarExtremes& r) {
  const Layout l = composite::layout();
  const auto& k = areas().design_counts_area;
  r = SlabBarExtremes{};
  auto visit = [&](int position) {
    composite::PositionRecords rec;
    composite::read_position_records(girder, section, position, rec);
    for (int c = 1; c <= l.case_count; ++c) {
      if (!case_in_loop(c, l, nullptr)) continue;
      double s[2] = {0.0, 0.0};
      sect_combine_slab_pair(c, rec.slab, s[0], s[1]);
      for (int f = 0; f < 2; ++f)
        if (s[f] <= 1e-6 && s[f] < r.concrete_min[f]) {
          r.concrete_min[f] = s[f];
          r.concrete_position[f] = position;
          r.concrete_case[f] = c;
        }
      if (s[0] > k.slab_tension_zero_nmm2 || s[1] > k.slab_tension_zero_nmm2) {
        double b[2] = {0.0, 0.0};
        sect_combine_slab_pair_cracked(c + 10, rec.bar, b[0], b[1]);
        for (int f = 0; f < 2; ++f)
          if (b[f] > r.bar_max[f]) {
            r.bar_max[f] = b[f];
            r.bar_position[f] = position;
            r.bar_case[f] = c;
          }
      }
    }
  };
  if (at_point) {
    visit(only_cross_line);
  } else {
    const auto& m = areas().main_girder_model_area;
    const auto& t = areas().section_result_area;
    visit(-1);
    visit(-2);
    if (t.CheckPointNodeTable.at(girder, section, 1) > 0) visit(-3);
    const int first = m.section_cross_line.at(girder, section, 1), last = m.section_cross_line.at(girder, section, 2);
    // A first point past the girder's start belongs to the previous section.
    for (int p = first > m.first_cross_line.at(girder) ? first + 1 : first; p <= last; ++p) visit(p);
  }
  for (int f = 0; f < 2; ++f) {
    const int c = r.concrete_case[f];
    const bool raised = at_point ? (c == 4 || c == 5 || c == 8 || c == 9) : (c == 5 || c == 9);
    r.concrete_allowable[f] = k.concrete_ca_girder_nmm2 * (raised ? k.concrete_ca_factor_temperature : 1.0);
  }
}

}  // namespace

double sect_permanent_load_factor(std::int32_t load_case, std::int32_t edge, double value) {
  return composite::steel_factor(load_case, edge, value < -0.001);
}

void sect_combine_pairs(std::int32_t edge, std::int32_t point, std::span<const double> four_fibre,
                        std::span<const double> slab_pair, std::span<const double> shear_pair, double& sigma,
                        double& tau) {
  const Layout l = composite::layout();
  const CaseSetting s = case_setting(areas().design_counts_area.v_stiff_load_cases.view());
  sigma = 1e200;
  for (int c = 1; c <= l.case_count; ++c) {
    if (!case_in_loop(c, l, &s)) continue;
    double u = 0.0, w = 0.0;
    sect_combine_record(composite::slab_switched_code(c, slab_pair), four_fibre, u, w);
    double v = edge_value(edge, u, w);
    if (s.convert) v /= sect_permanent_load_factor(c, edge, v);
    if (v < sigma) sigma = v;
  }
  tau = 0.0;
  for (int c = 1; c <= l.case_count; ++c) {
    if (!case_in_loop(c, l, &s)) continue;
    double v = 0.0;
    sect_combine_stress(point, c, shear_pair, v);
    if (std::fabs(v) > std::fabs(tau)) tau = v;
  }
}

void sect_find_critical_case(std::int32_t edge, std::span<const double> four_fibre,
                             std::span<const double> slab_pair, double& upper, double& lower) {
  critical_case(true, edge, four_fibre, slab_pair, upper, lower);
}

void sect_critical_case_b(std::int32_t edge, std::span<const double> four_fibre, std::span<const double> slab_pair,
                          double& upper, double& lower) {
  critical_case(false, edge, four_fibre, slab_pair, upper, lower);
}

void sect_max_over_cases(std::int32_t girder, std::int32_t splice_position, std::int32_t sub_index, std::int32_t edge,
                         std::span<const double> four_fibre, std::span<const double> slab_pair,
                         SpliceCaseExtreme& result) {
  splice_case(true, girder, splice_position, sub_index, edge, four_fibre, slab_pair, result);
}

void sect_min_over_cases(std::int32_t girder, std::int32_t splice_position, std::int32_t sub_index, std::int32_t edge,
                         std::span<const double> four_fibre, std::span<const double> slab_pair,
                         SpliceCaseExtreme& result) {
  splice_case(false, girder, splice_position, sub_index, edge, four_fibre, slab_pair, result);
}

void sect_stress_at_point(std::int32_t kind, std::int32_t edge, std::int32_t girder, std::int32_t section,
                          std::int32_t position, std::int32_t load_case, std::array<double, 4>& stresses,
                          double& allowable) {
  const auto& t = areas().section_result_area;
  composite::PositionRecords rec;
  composite::read_position_records(girder, section, position, rec);
  allowable = position >= 1 ? t.NodeCaseAllowableTable.at(girder, position, edge, load_case)
                            : t.PositionCaseAllowableTable.at(girder, section, -position, edge, load_case);
  const int code = composite::slab_switched_code(load_case, rec.slab);
  sect_combine_flange_pair(code, rec.four, stresses[0], stresses[1]);
  if (kind == 2) sect_combine_record(code, rec.four, stresses[2], stresses[3]);
}

void sect_shear_at_point(std::int32_t point, std::int32_t girder, std::int32_t section, std::int32_t position,
                         std::int32_t load_case, double& tau, double& allowable) {
  const auto& t = areas().section_result_area;
  std::vector<double> shear;
  composite::read_shear_record(girder, section, position, shear);
  allowable = position >= 1 ? t.NodeShearAllowableTable.at(girder, position, point, 1)
                            : t.PositionShearAllowableTable.at(girder, section, -position, point, 1);
  if (load_case != all_cases)
    sect_combine_stress(point, load_case, shear, tau);
  else
    tau = governing_shear(point, shear, composite::layout());
}

void sect_shear_at_location(std::int32_t point, std::int32_t girder, std::int32_t section, std::int32_t location,
                            std::int32_t code, double& combined, double& allowable) {
  sect_shear_at_point(point, girder, section, location, code, combined, allowable);
}

void sect_combine_point_b(std::int32_t girder, std::int32_t cross_line, std::int32_t point, std::int32_t panel,
                          std::int32_t load_case, double& tau, double& allowable) {
  const auto& t = areas().section_result_area;
  const int n = areas().design_counts_area.stress_component_count;
  std::vector<double> shear(static_cast<std::size_t>(n) * 2, 0.0);
  for (int k = 1; k <= n; ++k)
    shear[pair_index(k, point)] = t.SubPanelShearStressTable.at(girder, cross_line, point, panel, point, k);
  allowable = t.NodeShearAllowableTable.at(girder, cross_line, point, 1);
  if (load_case != all_cases)
    sect_combine_stress(point, load_case, shear, tau);
  else
    tau = governing_shear(point, shear, composite::layout());
}

void sect_slab_bar_extremes(std::int32_t girder, std::int32_t section, SlabBarExtremes& result) {
  extremes(girder, section, false, 0, result);
}

void sect_slab_bar_extremes_at_point(std::int32_t girder, std::int32_t cross_line, SlabBarExtremes& result) {
  extremes(girder, 0, true, cross_line, result);
}

}  // namespace kavo::section
