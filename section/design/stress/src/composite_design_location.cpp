// One pass of the composite plate design over a section: at every check location the composite
// section values for the current plates, the allowable stresses, the forces and stresses of
// every load component on the composite and the cracked section, the per-case checks of the
// steel and the deck slab, then the smallest flange margin of the section (highway bridge
// design code, composite girders).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "composite_design_internal.hpp"
#include "kavo/section/design/sizing_helpers.hpp"

namespace kavo::section::composite_detail {

using sizing_detail::get0;
using sizing_detail::geti;
using sizing_detail::put;

namespace {

std::int32_t kind_code(Location kind) {
  switch (kind) {
    case Location::end_position: return kind_section_end;
    case Location::check_position: return kind_check_point;
    case Location::node: return kind_girder_point;
    case Location::sub_panel: return kind_sub_panel;
  }
  return 0;
}

bool is_position(Location kind) { return kind == Location::end_position || kind == Location::check_position; }

SectionSizingOutcome stop(std::string reason) {
  SectionSizingOutcome o;
  o.status = 1;
  o.reason = std::move(reason);
  return o;
}

std::string place_text(const SizingLoop& L) {
  return "(girder " + std::to_string(L.g) + ", section " + std::to_string(L.s) + ")";
}

// Stresses of every load component c on its section variants (step 4 of a location).
void component_stresses(CompositePass& P, Location kind, std::int32_t place, std::int32_t slot, std::int32_t entry,
                        const std::array<double, 4>& distances, const SlabAtPosition& slab, double m_vd,
                        LocationValues& v) {
  SizingLoop& L = P.L;
  std::array<CompositeComponentForces, 8> forces{};
  for (std::int32_t c = 1; c <= P.sets; ++c) {
    std::int32_t point = is_position(kind) ? position_node(L, place) : place;
    double moment = 0.0, shear = 0.0, axial = 0.0, added = 0.0;
    sect_write_redundant_force_part(-1, kind_code(kind), P.sets, L.g, L.s, slot, 1, 0, c, point, entry, v.states,
                                    slab.slab_thickness_mm, slab.full_width_left_mm, slab.full_width_right_mm,
                                    slab.effective_width_left_mm, slab.effective_width_right_mm, moment, shear, m_vd,
                                    axial, added, false);
    auto& f = forces[static_cast<std::size_t>(c - 1)];
    f.moment_knm = moment;
    f.shear_kn = shear;
    if (c >= 5) {
      f.axial_kn = axial;
      f.added_moment_knm = added;
      v.secondary[static_cast<std::size_t>(c - 5)] = {added, axial};
    }
  }
  // The curved-girder flange stress scales by the dead load before composite action.
  auto& state = L.a.section_sizing_state_area;
  state.curvedGirderForceValues[0] = forces[2].moment_knm;
  state.curvedGirderForceValues[1] = forces[3].moment_knm;

  const PlatesAtPosition& pl = v.plates;
  for (std::int32_t c = 1; c <= P.sets; ++c) {
    const CompositeComponentForces& f = forces[static_cast<std::size_t>(c - 1)];
    for (std::int32_t j = 1; j <= (c == 3 ? 1 : 2); ++j) {
      CompositeStateValues sv;
      if (!sect_pick_case_components(CompositeSectionStates::count, c, j, sv, v.states)) continue;
      std::optional<std::array<double, 2>> curved;
      if (c <= 4 && L.curved() && std::fabs(sv.inertia_m4) > 0.0) {
        double s1 = f.moment_knm * sv.steel_top_m / sv.inertia_m4 * 0.001;
        double s2 = f.moment_knm * sv.steel_bottom_m / sv.inertia_m4 * 0.001;
        double s0 = s1;
        const bool at_node = !is_position(kind);
        sec_curved_flange_stress(0, L.g, L.s, at_node ? 0 : place, at_node ? place : 0, c, distances, s1, s2,
                                 f.moment_knm, pl.upper_width, pl.upper_thickness, pl.lower_width, pl.lower_thickness,
                                 pl.web_height, pl.web_thickness, sv.steel_top_m, sv.steel_bottom_m, s0);
        curved = std::array<double, 2>{s1, s2};
      }
      sect_composite_component_stresses(P.stress, c, j, f, sv, pl.upper_thickness, pl.lower_thickness,
                                        pl.web_height, pl.web_thickness, v.records, curved);
    }
  }
}

// ---- storage -----------------------------------------------------------------------------------

template <class Write>
void store_records(const CompositePass& P, LocationValues& v, Write&& write) {
  for (std::int32_t k = 1; k <= P.components; ++k) {
    for (int i = 1; i <= 4; ++i) write.steel(i, k, v.records.steel_at(k, i));
    for (int i = 1; i <= 2; ++i) {
      write.concrete(i, k, v.records.concrete_at(k, i));
      write.rebar(i, k, v.records.rebar_at(k, i));
    }
    write.shear(k, v.records.shear_at(k));
  }
  for (int c = 1; c <= P.cases; ++c)
    for (int f = 1; f <= 2; ++f) {
      const auto ci = static_cast<std::size_t>(c - 1), fi = static_cast<std::size_t>(f - 1);
      write.case_values(f, c, v.flange_allowables[ci][fi], v.combined[ci][fi], v.aux[ci][fi]);
    }
  for (int c = 5; c <= P.sets; ++c)
    for (int i = 1; i <= 2; ++i) write.secondary(c - 4, i, v.secondary[static_cast<std::size_t>(c - 5)][static_cast<std::size_t>(i - 1)]);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) write.shear_allowable(i, j, v.tau_a);
}

struct PositionWriter {
  SectionResultArea& r;
  int g, s, p;
  void steel(int i, int k, double x) { put(r.PositionSteelStressTable, x, g, s, p, i, k); }
  void concrete(int i, int k, double x) { put(r.PositionConcreteStressTable, x, g, s, p, i, k); }
  void rebar(int i, int k, double x) { put(r.PositionRebarStressTable, x, g, s, p, i, k); }
  void shear(int k, double x) { put(r.PositionShearStressTable, x, g, s, p, 1, k); }
  void case_values(int f, int c, double a, double cm, double x) {
    put(r.PositionCaseAllowableTable, a, g, s, p, f, c);
    put(r.PositionCaseCombinedTable, cm, g, s, p, f, c);
    put(r.PositionCaseAuxTable, x, g, s, p, f, c);
  }
  void secondary(int c4, int i, double x) { put(r.PositionSecondaryForceTable, x, g, s, c4, p, i); }
  void shear_allowable(int i, int j, double x) { put(r.PositionShearAllowableTable, x, g, s, p, i, j); }
};

struct NodeWriter {
  SectionResultArea& r;
  int g, n;
  void steel(int i, int k, double x) { put(r.NodeSteelStressTable, x, g, n, i, k); }
  void concrete(int i, int k, double x) { put(r.NodeConcreteStressTable, x, g, n, i, k); }
  void rebar(int i, int k, double x) { put(r.NodeRebarStressTable, x, g, n, i, k); }
  void shear(int k, double x) { put(r.NodeShearStressTable, x, g, n, 1, k); }
  void case_values(int f, int c, double a, double cm, double x) {
    put(r.NodeCaseAllowableTable, a, g, n, f, c);
    put(r.NodeCaseCombinedTable, cm, g, n, f, c);
    put(r.NodeCaseAuxTable, x, g, n, f, c);
  }
  void secondary(int c4, int i, double x) { put(r.NodeSecondaryForceTable, x, g, n, c4, i); }
  void shear_allowable(int i, int j, double x) { put(r.NodeShearAllowableTable, x, g, n, i, j); }
};

struct SubPanelWriter {
  SectionResultArea& r;
  int g, n, k;
  void steel(int i, int c, double x) { put(r.SubPanelSteelStressTable, x, g, n, 1, k, i, c); }
  void concrete(int i, int c, double x) { put(r.SubPanelConcreteStressTable, x, g, n, 1, k, i, c); }
  void rebar(int i, int c, double x) { put(r.SubPanelRebarStressTable, x, g, n, 1, k, i, c); }
  void shear(int c, double x) { put(r.SubPanelShearStressTable, x, g, n, 1, k, 1, c); }
  void case_values(int f, int c, double a, double cm, double x) {
    put(r.SubPanelCaseAllowableTable, a, g, n, 1, k, f, c);
    put(r.SubPanelCaseCombinedTable, cm, g, n, 1, k, f, c);
    put(r.SubPanelCaseAuxTable, x, g, n, 1, k, f, c);
  }
  void secondary(int c4, int i, double x) { put(r.SubPanelSecondaryForceTable, x, g, n, 1, k, c4, i); }
  void shear_allowable(int i, int j, double x) { put(r.SubPanelShearAllowableTable, x, g, n, 1, k, i, j); }
};

// The web edges of the stiffener design: the most compressive inner-face stress of the live-load
// cases, from the reinforcement set where the slab cracks.
void web_edge_minimum(CompositePass& P, LocationValues& v) {
  const double limit = P.L.a.design_counts_area.slab_tension_zero_nmm2;
  for (std::int32_t code : {2, 6}) {
    double u = 0.0, l = 0.0;
    sect_combine_slab_pair(code, v.records.concrete, u, l);
    const bool cracked = u > limit || l > limit;
    double a = 0.0, b = 0.0;
    sect_combine_record(cracked ? code + 10 : code, v.records.steel, a, b);
    P.min_web_edge_stress = std::min({P.min_web_edge_stress, a, b});
  }
}

// The smallest margin of each flange over the cases at one location (entry j of the margin
// table): the running minimum of the section and the governing case of the location.
template <class SetTable, class... I>
void margin_search(CompositePass& P, LocationValues& v, std::int32_t j, std::int32_t place, SetTable& own,
                   I... own_index) {
  SizingLoop& L = P.L;
  for (int f = 1; f <= 2; ++f) {
    double best = 1e200;
    std::int32_t best_case = 0;
    for (std::int32_t c = 1; c <= P.cases; ++c) {
      const double margin = v.margins[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>((f - 1) * 3 + j - 1)];
      double& running = P.flange_min_margin[static_cast<std::size_t>(f - 1)];
      if (margin < running) {
        running = margin;
        put(L.r.FlangeGoverningSetTable, c, L.g, L.s, f);
        put(L.r.FlangeGoverningPlaceTable, place, L.g, L.s, f);
      }
      if (margin < best) best = margin, best_case = c;
    }
    put(own, static_cast<double>(best_case), own_index..., f);
  }
}

}  // namespace

CompositePass::CompositePass(SizingLoop& loop) : L(loop) {
  const auto& k = L.a.design_counts_area;
  sets = k.temperature_case_code == 4 ? 8 : 7;
  components = k.stress_component_count;
  cases = std::min(k.load_case_count, 10);
  excluded_case = k.excluded_load_case;
  stress.component_sets = sets;
  stress.e_steel_nmm2 = k.e_steel_nmm2;
  stress.modular_ratio = k.n_es_ec;
  stress.creep_ratio = L.a.design_driver_area.creep_modular_ratio_1;
  stress.shrink_ratio = L.a.design_driver_area.creep_modular_ratio_2;
  stress.creep_fai_1 = k.creep_fai_1;
  stress.shrink_eps = k.shrink_eps;
  stress.t_alpha = k.t_alpha;
  stress.temperature_difference = {k.temperature_difference_pair[0], k.temperature_difference_pair[1]};
}

std::int32_t position_node(const SizingLoop& L, std::int32_t p) {
  if (p == 3) return geti(L.r.CheckPointNodeTable, L.g, L.s, 1);
  std::int32_t q = p == 1 ? L.start_node : L.end_node;
  // A section that starts on the end node's stiffener itself: its end is the panel before.
  if (p == 2 && L.s != L.section_count && get0(L.m.section_offset, L.g, L.s + 1, 1) <= 1.1e-6 && q > L.first_node) --q;
  if (q == L.last_node) --q;
  return q;
}

bool evaluate_location(CompositePass& P, Location kind, std::int32_t place, std::int32_t entry, LocationValues& v) {
  SizingLoop& L = P.L;
  const std::int32_t g = L.g, s = L.s;
  const bool position = is_position(kind);
  const std::int32_t slot = position ? place : 1;
  const std::int32_t node = position ? position_node(L, place) : place;
  v.records.resize(P.components);
  v.flange_allowables = {};
  v.combined = {};
  v.aux = {};
  v.margins = {};
  v.secondary = {};

  // 1. Composite section values for the current plates.
  std::int32_t point = node;
  double distance = 0.0;
  SlabAtPosition slab;
  if (sect_composite_section_entry(-1, kind_code(kind), g, s, slot, 1, 0, 1, point, entry, distance, v.plates, slab,
                                   v.states) != 0) {
    // Listed in the check listing by the section routine; no stress can be formed here.
    P.outcome = stop("the composite section cannot be formed from the slab data " + place_text(L));
    return false;
  }
  const PlatesAtPosition& pl = v.plates;

  // 2. Allowable stresses; mode 1 also gives the upper flange of the steel girder alone.
  std::array<double, 4> distances{};
  std::array<double, 2> tension{}, compression{}, web{};
  double before_composite = 0.0;
  const auto& m = L.m;
  const auto G = static_cast<std::int32_t>(m.flange_fixed_distance.extent(1));
  const auto C = static_cast<std::int32_t>(m.flange_fixed_distance.extent(2));
  if (sec_allowable_compression_stress(g, node, 1, 1, position ? 0 : L.last_node, L.max_thickness_mm,
                                       L.max_width_mm, m.flange_fixed_distance, distances, tension, compression, web,
                                       v.tau_a, before_composite, G, C, m.first_cross_line, 0, L.upper_grade(),
                                       L.lower_grade(), L.web_grade(), pl.upper_width, pl.upper_thickness,
                                       pl.lower_width, pl.lower_thickness, pl.web_height,
                                       pl.web_thickness) != sizing_go_on) {
    P.outcome = stop("the composite design was ended at a non-positive allowable compressive stress " + place_text(L));
    return false;
  }
  const std::int32_t j = position ? place : 1;
  const auto u = static_cast<std::size_t>(j - 1), w = static_cast<std::size_t>(j + 2);
  P.tension[u] = tension[0], P.tension[w] = tension[1];
  P.compression[u] = compression[0], P.compression[w] = compression[1];
  P.web_edge[u] = web[0], P.web_edge[w] = web[1];
  P.min_allowable_compression = std::min({P.min_allowable_compression, web[0], web[1]});

  // 3. Dead-load moment after composite action.
  double m_vd = 0.0;
  std::int32_t at = node;
  sect_dead_load_moment_entry(kind_code(kind), g, s, slot, 1, 0, at, entry, m_vd);
  L.a.section_sizing_state_area.LocationDeadLoadMoment = m_vd;

  // 4. Forces and stresses of the load components.
  component_stresses(P, kind, place, slot, entry, distances, slab, m_vd, v);

  // 5. Per-case steel checks, safety components and deck-slab checks.
  const std::int32_t deck_kind = position ? kind_section_end : (kind == Location::node ? kind_girder_point : kind_sub_panel);
  sect_slab_checks(deck_kind, j, g, s, node, slab.rebar_range, distance, v.states.area, v.states.inertia,
                   slab.effective_width_left_mm + slab.effective_width_right_mm, slab.slab_thickness_mm, 0.0,
                   pl.upper_thickness, L.upper_grade(), pl.lower_thickness, L.lower_grade(), v.records.steel,
                   v.records.concrete, v.records.rebar, v.records.shear, P.tension, P.compression, P.web_edge,
                   v.tau_a, before_composite, v.flange_allowables, v.combined, v.aux, v.margins);

  // 6. Storage.
  auto& r = L.r;
  switch (kind) {
    case Location::end_position:
    case Location::check_position: store_records(P, v, PositionWriter{r, g, s, place}); break;
    case Location::node: {
      store_records(P, v, NodeWriter{r, g, place});
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) {
          put(r.NodeUpperStressC2Table, v.records.steel_at(2, 1), g, place, a, b);
          put(r.NodeUpperStressC3Table, v.records.steel_at(3, 1), g, place, a, b);
          put(r.NodeShearC2MagnitudeTable, std::fabs(v.records.shear_at(2)), g, place, a, b);
        }
      break;
    }
    case Location::sub_panel: {
      store_records(P, v, SubPanelWriter{r, g, place, entry});
      // The governing case of each flange: the smallest margin, as at the nodes.
      for (int f = 1; f <= 2; ++f) {
        double best = 1e200;
        std::int32_t best_case = 0;
        for (std::int32_t c = 1; c <= P.cases; ++c) {
          const double margin = v.margins[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>((f - 1) * 3)];
          if (margin < best) best = margin, best_case = c;
        }
        put(r.SubPanelGoverningSetTable, static_cast<double>(best_case), g, place, 1, entry, f);
      }
      return true;
    }
  }
  web_edge_minimum(P, v);
  return true;
}

bool evaluate_section(CompositePass& P) {
  SizingLoop& L = P.L;
  auto& r = L.r;
  P.flange_min_margin = {2e100, 2e100};
  P.min_web_edge_stress = 0.0;
  P.min_allowable_compression = 1e100;
  for (int f = 1; f <= 2; ++f) {
    put(r.FlangeGoverningSetTable, 1, L.g, L.s, f);
    put(r.FlangeGoverningPlaceTable, -1, L.g, L.s, f);
  }
  P.has_check_position = geti(r.CheckPointNodeTable, L.g, L.s, 1) > 0;
  for (std::int32_t p = 1; p <= 3; ++p) {
    LocationValues& v = P.position[static_cast<std::size_t>(p - 1)];
    if (p == 3 && !P.has_check_position) {
      for (int f = 1; f <= 2; ++f) put(r.PositionGoverningSetTable, 0.0, L.g, L.s, 3, f);
      continue;
    }
    if (!evaluate_location(P, p == 3 ? Location::check_position : Location::end_position, p, 0, v)) return false;
    margin_search(P, v, p, -p, r.PositionGoverningSetTable, L.g, L.s, p);
  }
  const CompositeNodeRange range = sect_composite_node_range(L.g, L.s);
  LocationValues v;
  for (std::int32_t n = range.first; n <= range.last; ++n) {
    if (!evaluate_location(P, Location::node, n, 0, v)) return false;
    margin_search(P, v, 1, n, r.NodeGoverningSetTable, L.g, n);
  }
  return true;
}

StoredRecords stored_records(const CompositePass& P, std::int32_t place) {
  const SizingLoop& L = P.L;
  const auto& r = L.r;
  const std::int32_t n = P.components;
  StoredRecords out;
  out.steel.assign(static_cast<std::size_t>(n) * 4, 0.0);
  out.concrete.assign(static_cast<std::size_t>(n) * 2, 0.0);
  out.rebar.assign(static_cast<std::size_t>(n) * 2, 0.0);
  out.shear.assign(static_cast<std::size_t>(n) * 2, 0.0);
  for (std::int32_t k = 1; k <= n; ++k) {
    for (int i = 1; i <= 4; ++i)
      out.steel[fibre_index(k, i)] = place < 0 ? get0(r.PositionSteelStressTable, L.g, L.s, -place, i, k)
                                               : get0(r.NodeSteelStressTable, L.g, place, i, k);
    for (int i = 1; i <= 2; ++i) {
      out.concrete[pair_index(k, i)] = place < 0 ? get0(r.PositionConcreteStressTable, L.g, L.s, -place, i, k)
                                                 : get0(r.NodeConcreteStressTable, L.g, place, i, k);
      out.rebar[pair_index(k, i)] = place < 0 ? get0(r.PositionRebarStressTable, L.g, L.s, -place, i, k)
                                              : get0(r.NodeRebarStressTable, L.g, place, i, k);
    }
    out.shear[pair_index(k, 1)] = place < 0 ? get0(r.PositionShearStressTable, L.g, L.s, -place, 1, k)
                                            : get0(r.NodeShearStressTable, L.g, place, 1, k);
  }
  return out;
}

}  // namespace kavo::section::composite_detail
