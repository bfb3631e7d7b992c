// The section summary of one section at its check positions: positions and rows from the design
// tables, the forces and checks of each row, the resisting moments of the flanges and the
// section's .SEC block.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/check_positions.hpp"
#include "kavo/section/design/drv_services.hpp"
#include "kavo/section/design/results_reading.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/design/stress_composite.hpp"
#include "kavo/section/design/stress_section.hpp"

namespace kavo::section {
namespace {

// A table entry, or the fallback where the table does not reach (a table the run did not
// allocate, a slot the design never filled).
template <class T, class V, class... I>
V at(const T& table, V fallback, I... i) {
  return table.in_bounds({static_cast<long>(i)...}) ? static_cast<V>(table(i...)) : fallback;
}

struct Summary {
  SectionAreas& a = areas();
  const MainGirderModelArea& m = a.main_girder_model_area;
  const SectionResultArea& r = a.section_result_area;
  CheckPositionTableArea& out = a.check_position_table_area;
  std::int32_t g = 0, s = 0;
  bool composite = false, box = false;

  // ---- forces ------------------------------------------------------------------------------
  std::array<double, 6> point_forces(std::int32_t point, std::int32_t column) const {
    std::array<double, 6> f{};
    const std::int32_t first = at(m.first_cross_line, 0, g), last = first + at(m.panel_count, 0, g);
    // The look-up reads the member ends on both sides of the point and the moment cubics.
    const std::int32_t before = std::max(point - 1, first), after = std::min(point, last - 1);
    if (point < first || point > last || !m.section_force.in_bounds({g, before, column, 12}) ||
        !m.section_force.in_bounds({g, after, column, 12}) ||
        (point != first && point != last &&
         !a.girder_line_spline_area.girder_moment_coeffs.in_bounds({g, point, column, 2, 1})))
      return f;
    sec_point_forces_at(f, column, g, point, first, last, 0, 0, m.section_force,
                        a.girder_line_spline_area.girder_moment_coeffs);
    return f;
  }

  // Forces of row n at slot k for case e, and of the other case o, by the table of the position.
  void row_forces(int n, std::int32_t k, std::int32_t e, std::int32_t line) {
    const std::int32_t o = 3 - e;
    std::array<double, 6> own{}, other{}, dead_before{}, dead_after{};
    std::array<double, 6> cols[9]{};
    const auto table_row = [&](const Array4<double>& t, std::int32_t i, std::int32_t col) {
      std::array<double, 6> v{};
      for (int c = 1; c <= 6; ++c) v[c - 1] = at(t, 0.0, g, i, col, c);
      return v;
    };
    const bool extreme = k == 3 && line == 0;
    if (k <= 2 && line == 0) {
      own = table_row(r.BoundaryForceTable, s + k - 1, e);
      other = table_row(r.BoundaryForceTable, s + k - 1, o);
      dead_before = table_row(r.BoundaryForceTable, s + k - 1, 3);
      dead_after = table_row(r.BoundaryForceTable, s + k - 1, 4);
      cols[1] = table_row(r.BoundaryForceTable, s + k - 1, 1);
      cols[2] = table_row(r.BoundaryForceTable, s + k - 1, 2);
    } else if (extreme) {
      for (int c = 1; c <= 8; ++c) cols[c] = table_row(r.CheckPointForceTable, s, c);
      if (composite) {
        own = cols[1];
        other = cols[2];
      } else {
        own = cols[e];
        other = cols[e + 6];
      }
      // Dead loads at the row's own bending-extreme point.
      const bool at_minimum = !composite && e == 2;
      dead_before = cols[at_minimum ? 5 : 3];
      dead_after = cols[at_minimum ? 6 : 4];
    } else {
      own = point_forces(line, e);
      other = point_forces(line, o);
      dead_before = point_forces(line, 3);
      dead_after = point_forces(line, 4);
      cols[1] = e == 1 ? own : other;
      cols[2] = e == 1 ? other : own;
    }
    // Slot 3 of a composite run holds the two cases in their own columns whatever the row's case.
    const std::int32_t ce = extreme && composite ? 1 : e, co = extreme && composite ? 2 : o;
    out.RowMx[n][ce] = -own[3];
    out.RowMx[n][co] = -other[3];
    out.RowSy[n][ce] = -own[1];
    out.RowSy[n][co] = -other[1];
    out.RowMz[n][ce] = -own[5];
    out.RowMz[n][co] = -other[5];
    if (extreme) {
      // Ordered by case: the maximum-case moment first.
      if (composite) {
        out.RowMy[n][1] = -cols[1][4];
        out.RowMy[n][2] = -cols[2][4];
      } else {
        out.RowMy[n][1] = -(e == 1 ? cols[1] : cols[8])[4];
        out.RowMy[n][2] = -(e == 1 ? cols[7] : cols[2])[4];
      }
    } else {
      out.RowMy[n][1] = -own[4];
      out.RowMy[n][2] = -other[4];
    }
    const auto& rc = a.run_control_area;
    if (extreme && composite) {
      out.RowSz[n][1] = -cols[1][2];
      out.RowSz[n][2] = -cols[2][2];
    } else if (rc.section_force_is_at_same_time != 0) {
      out.RowSz[n][1] = -own[2];
      out.RowSz[n][2] = -other[2];
    } else {
      // The larger shear first; at the section ends columns 1 and 2 are compared (column 1 on
      // a tie), elsewhere the row's own case first on a tie.
      const bool ends = k <= 2 && line == 0;
      const double first = ends ? cols[1][2] : own[2], second = ends ? cols[2][2] : other[2];
      const bool swap = std::fabs(second) > std::fabs(first);
      out.RowSz[n][1] = -(swap ? second : first);
      out.RowSz[n][2] = -(swap ? first : second);
    }
    if (composite) {
      out.RowMy[n][3] = -dead_before[4];
      out.RowMy[n][4] = -dead_after[4];
      out.RowSz[n][3] = -dead_before[2];
      out.RowSz[n][4] = -dead_after[2];
    }
    if (rc.axial_force_is_not_considered == 0) {
      // The axial force keeps the table's sign.
      out.RowN[n][1] = own[0];
      out.RowN[n][2] = other[0];
    }
    if (at(m.curved_girder_flag, 0, g) != 0) {
      out.RowDeadMomentBefore[n] = -dead_before[4];
      out.RowDeadMomentAfter[n] = -dead_after[4];
    }
  }

  // ---- checks ------------------------------------------------------------------------------
  // The value of larger magnitude; the first one stays on a tie.
  static double larger(double first, double later) { return std::fabs(later) > std::fabs(first) ? later : first; }

  void composite_checks(int n, std::int32_t k, std::int32_t place) {
    const auto& d = a.design_counts_area;
    // Combined ratio: the plain largest over the load cases but the excluded one, both webs.
    for (std::int32_t edge = 1; edge <= 2; ++edge) {
      double best = 0.0;
      for (std::int32_t i = 1; i <= d.load_case_count; ++i) {
        if (i == d.excluded_load_case) continue;
        for (std::int32_t e2 : {edge, edge + 2}) {
          if (e2 > 2 && !box) continue;
          const double v = place < 0 ? at(r.PositionCaseCombinedTable, 0.0, g, s, -place, e2, i)
                                     : at(r.NodeCaseCombinedTable, 0.0, g, place, e2, i);
          best = std::max(best, v);
        }
      }
      out.RowCombinedRatio[n][edge] = best;
    }
    for (std::int32_t f = 1; f <= 2; ++f) {
      // The flange's case code of the slot, without its combined (100) or shear (200) marker.
      std::int32_t c = slot_codes[f][k];
      if (c > 200) {
        c -= 200;
      } else if (c > 100) {
        c -= 100;
      }
      if (place > 0 && c <= 0) continue;  // a cross-line flange without a case of its own
      std::array<double, 4> st{};
      double allowable = 0.0;
      sect_stress_at_point(2, f, g, s, place, c, st, allowable);
      if (f == 1) {
        out.RowUpperStress[n] = st[0];
        out.RowUpperEdgeStress[n] = st[2];
        out.RowUpperAllowable[n] = allowable;
      } else {
        out.RowLowerStress[n] = st[1];
        out.RowLowerEdgeStress[n] = st[3];
        out.RowLowerAllowable[n] = allowable;
      }
    }
    double tau = 0.0, allowable = 0.0;
    sect_shear_at_point(1, g, s, place, all_cases, tau, allowable);
    out.RowWebShear[n] = tau;
    out.RowWebShearAllowable[n] = allowable;
    if (box) {
      double tau2 = 0.0, allowable2 = 0.0;
      sect_shear_at_point(2, g, s, place, all_cases, tau2, allowable2);
      out.RowWebShear[n] = larger(tau, tau2);
    }
  }

  std::int32_t slot_codes[3][21]{};  // PositionCaseCode [f][k] as the row codes left it

  void checks(int n, std::int32_t k, std::int32_t e, std::int32_t line) {
    if (line == 0) {
      // Slots 1..3 of the section; the stress tables keep the bending-extreme points at 3.
      if (composite) {
        composite_checks(n, k, -k);
      } else {
        for (std::int32_t edge = 1; edge <= 2; ++edge) {
          double v = at(r.PositionCaseCombinedTable, 0.0, g, s, k, edge, e);
          if (box) v = std::max(v, at(r.PositionCaseCombinedTable, 0.0, g, s, k, edge + 2, e));
          out.RowCombinedRatio[n][edge] = v;
        }
        out.RowUpperStress[n] = at(r.PositionSteelStressTable, 0.0, g, s, k, 1, e);
        out.RowLowerStress[n] = at(r.PositionSteelStressTable, 0.0, g, s, k, 2, e);
        out.RowUpperEdgeStress[n] = at(r.PositionSteelStressTable, 0.0, g, s, k, 3, e);
        out.RowLowerEdgeStress[n] = at(r.PositionSteelStressTable, 0.0, g, s, k, 4, e);
        out.RowUpperAllowable[n] = at(r.PositionCaseAllowableTable, 0.0, g, s, k, 1, e);
        out.RowLowerAllowable[n] = at(r.PositionCaseAllowableTable, 0.0, g, s, k, 2, e);
        const auto tau = [&](std::int32_t web, std::int32_t c) {
          return at(r.PositionShearStressTable, 0.0, g, s, k, web, c);
        };
        if (k <= 2) {
          double v = larger(tau(1, 1), tau(1, 2));
          if (box) v = larger(larger(v, tau(2, 1)), tau(2, 2));
          out.RowWebShear[n] = v;
        } else {
          out.RowWebShear[n] = box ? larger(tau(1, e), tau(2, e)) : tau(1, e);
        }
        out.RowWebShearAllowable[n] = at(r.PositionShearAllowableTable, 0.0, g, s, k, 1, 1);
      }
      double ratio = at(r.SectionPanelCheckTable, 0.0, g, s, k, 1);
      if (box) ratio = larger(ratio, at(r.SectionPanelCheckTable, 0.0, g, s, k, 2));
      out.RowStiffenerRatio[n] = ratio;
      return;
    }
    // A cross line or panel point L: the stiffener ratio of the last space of the panel that
    // ends there (the start of the girder's first section at its first point).
    const std::int32_t L = line;
    const auto space_ratio = [&](std::int32_t web) {
      if (L < 2) return at(r.SectionPanelCheckTable, 0.0, g, 1, 1, web);
      return at(r.SubPanelCheckTable, 0.0, g, L - 1, at(m.vstiff_count, 0, g, L - 1, web) + 1, web);
    };
    out.RowStiffenerRatio[n] = box ? larger(space_ratio(1), space_ratio(2)) : space_ratio(1);
    if (composite) {
      composite_checks(n, k, L);
      return;
    }
    for (std::int32_t edge = 1; edge <= 2; ++edge) {
      double v = at(r.NodeCaseCombinedTable, 0.0, g, L, edge, e);
      if (box) v = std::max(v, at(r.NodeCaseCombinedTable, 0.0, g, L, edge + 2, e));
      out.RowCombinedRatio[n][edge] = v;
    }
    out.RowUpperStress[n] = at(r.NodeSteelStressTable, 0.0, g, L, 1, e);
    out.RowLowerStress[n] = at(r.NodeSteelStressTable, 0.0, g, L, 2, e);
    out.RowUpperEdgeStress[n] = at(r.NodeSteelStressTable, 0.0, g, L, 3, e);
    out.RowLowerEdgeStress[n] = at(r.NodeSteelStressTable, 0.0, g, L, 4, e);
    out.RowUpperAllowable[n] = at(r.NodeCaseAllowableTable, 0.0, g, L, 1, e);
    out.RowLowerAllowable[n] = at(r.NodeCaseAllowableTable, 0.0, g, L, 2, e);
    double v = larger(at(r.NodeShearStressTable, 0.0, g, L, 1, 1), at(r.NodeShearStressTable, 0.0, g, L, 1, 2));
    if (box)
      v = larger(larger(v, at(r.NodeShearStressTable, 0.0, g, L, 2, 1)), at(r.NodeShearStressTable, 0.0, g, L, 2, 2));
    out.RowWebShear[n] = v;
    out.RowWebShearAllowable[n] = at(r.NodeShearAllowableTable, 0.0, g, L, 1, 1);
  }
};

}  // namespace

namespace {

std::string text_of(const auto& fixed) { return std::string(fixed.view()); }

// Per-end allowables of the flanges (N/mm2): A1 upper under the minimum case (tension), A2
// lower under the maximum (tension), A3 upper under the maximum (compression), A4 lower under
// the minimum (compression). Returns 0, or the status of a stop.
int end_allowables(const Summary& S, ResistingMomentInput& in) {
  const auto& m = S.m;
  const std::int32_t g = S.g, s = S.s;
  if (S.box) {
    std::array<double, 6> tension{}, compression{};
    const SectionSizingOutcome o = sect_calc_section_pair(g, s, tension, compression);
    if (!o.ok()) return o.status;
    for (int i = 1; i <= 2; ++i) {
      in.a1[i - 1] = tension[i - 1];
      in.a2[i - 1] = tension[i + 2];
      in.a3[i - 1] = compression[i - 1];
      in.a4[i - 1] = compression[i + 2];
    }
    return 0;
  }
  auto& keep = S.a.check_position_result_area.end_allowables;
  const std::int32_t first = at(m.first_cross_line, 0, g), last = first + at(m.panel_count, 0, g);
  const std::int32_t sections = at(m.section_count, 0, g);
  const auto& fd = m.flange_fixed_distance;
  const auto G = static_cast<std::int32_t>(fd.allocated() ? fd.extent(1) : 0);
  const auto C = static_cast<std::int32_t>(fd.allocated() ? fd.extent(2) : 0);
  for (int i = 1; i <= 2; ++i) {
    std::int32_t p = at(m.section_cross_line, 0, g, s, i);
    // A section that ends on a girder point ends in the panel before it.
    if (i == 2 && s < sections && at(m.section_offset, 0.0, g, s + 1, 1) <= 1.1e-6 && p > first) --p;
    if (p == last) --p;
    // The previous call's values seed this one, as the sizing's own allowables do.
    std::array<double, 2> tension{keep[i - 1][0], keep[i - 1][1]}, compression{keep[i - 1][2], keep[i - 1][3]};
    std::array<double, 2> web{keep[i - 1][4], keep[i - 1][5]};
    std::array<double, 4> distances{};
    const std::array<std::int32_t, 2> no_limit{0, 0};
    double tau = 0.0, reference = 0.0;
    const int status = sec_allowable_compression_stress(
        g, p, 1, 0, 0, no_limit, no_limit, fd, distances, tension, compression, web, tau, reference, G, C,
        m.first_cross_line, 0, at(m.upper_flange_material, FixedText<20>{}, g, s).view(),
        at(m.lower_flange_material, FixedText<20>{}, g, s).view(), at(m.web_material, FixedText<20>{}, g, s).view(),
        at(m.upper_flange_width, 0.0, g, s, i), at(m.upper_flange_thickness, 0.0, g, s, i),
        at(m.lower_flange_width, 0.0, g, s, i), at(m.lower_flange_thickness, 0.0, g, s, i),
        at(m.section_web_height, 0.0, g, s, 1, i), at(m.web_plate_thickness, 0.0, g, s, 1, i));
    if (status != sizing_go_on) return status;
    const double values[6] = {tension[0], tension[1], compression[0], compression[1], web[0], web[1]};
    std::copy(values, values + 6, keep[i - 1]);
    in.a1[i - 1] = tension[0];
    in.a2[i - 1] = tension[1];
    in.a3[i - 1] = compression[0];
    in.a4[i - 1] = compression[1];
  }
  return 0;
}

int resisting_moments(const Summary& S) {
  auto& table = S.a.check_position_result_area.ResistingMomentTable;
  ResistingMomentInput in;
  in.composite_run = S.composite;
  if (S.composite) {
    table = resisting_moment_table(in);
    return 0;
  }
  if (const int status = end_allowables(S, in); status != 0) return status;
  const auto& r = S.r;
  const auto& m = S.m;
  const std::int32_t g = S.g, s = S.s;
  for (int i = 1; i <= 2; ++i) {
    in.end_iy_m4[i - 1] = at(r.SectionPointResultSet.inertia, 0.0, g, s, i, 1);
    for (int f = 1; f <= 2; ++f) in.end_edge_m[i - 1][f - 1] = at(r.SectionPointResultSet.steel_edges, 0.0, g, s, i, f, 1);
  }
  for (int f = 1; f <= 2; ++f) {
    in.deciding_position[f - 1] = at(r.FlangeGoverningPlaceTable, 0, g, s, f);
    in.deciding_case[f - 1] = at(r.FlangeGoverningSetTable, 0, g, s, f);
  }
  in.deciding_point = [&](std::int32_t f, std::int32_t c) {
    ResistingMomentInput::PointValues v;
    const std::int32_t p = in.deciding_position[f - 1];
    if (p == -3) {
      // The bending-extreme point of case c: its section values sit in slot 2 + c, its
      // allowables at the check-point place of the stress tables.
      v.allowable_nmm2 = at(r.PositionCaseAllowableTable, 0.0, g, s, 3, f, c);
      v.iy_m4 = at(r.SectionPointResultSet.inertia, 0.0, g, s, 2 + c, 1);
      v.edge_m = at(r.SectionPointResultSet.steel_edges, 0.0, g, s, 2 + c, f, 1);
      v.distance_m = at(r.CheckPointDistanceTable, 0.0, g, s, c);
    } else {
      v.allowable_nmm2 = at(r.NodeCaseAllowableTable, 0.0, g, p, f, c);
      v.iy_m4 = at(r.GirderPointResultSet.inertia, 0.0, g, p, 1);
      v.edge_m = at(r.GirderPointResultSet.steel_edges, 0.0, g, p, f, 1, 1);
      v.distance_m = at(m.girder_point_station, 0.0, g, p) - at(m.section_station, 0.0, g, s, 1, 1);
    }
    return v;
  };
  table = resisting_moment_table(in);
  return 0;
}

PositionAssemblyInput assembly_input(Summary& S) {
  const auto& r = S.r;
  const std::int32_t g = S.g, s = S.s;
  PositionAssemblyInput in;
  in.composite_run = S.composite;
  in.box_girder = S.box;
  const std::int32_t mode = S.a.run_control_area.analysis_mode;
  in.run_scope_override = mode == -11 || mode == -12 || mode == -13;
  for (std::int32_t f = 1; f <= 2; ++f) {
    in.deciding_position[f - 1] = at(r.FlangeGoverningPlaceTable, 0, g, s, f);
    in.deciding_case[f - 1] = at(r.FlangeGoverningSetTable, 0, g, s, f);
    for (std::int32_t i = 1; i <= 2; ++i) {
      in.combined_position[f - 1][i - 1] = at(r.WebCombinedPlaceTable, 0, g, s, f, i);
      in.combined_case[f - 1][i - 1] = at(r.WebCombinedSetTable, 0, g, s, f, i);
    }
  }
  for (std::int32_t i = 1; i <= 2; ++i) {
    in.shear_position[i - 1] = at(r.WebShearPlaceTable, 0, g, s, i);
    in.shear_case[i - 1] = at(r.WebShearSetTable, 0, g, s, i);
  }
  for (int k = 0; k < 2; ++k)
    for (int c = 1; c <= 2; ++c) in.boundary_my[k][c - 1] = at(r.BoundaryForceTable, 0.0, g, s + k, c, 5);
  in.section_combined = [&r, g, s](std::int32_t slot, std::int32_t edge, std::int32_t c) {
    return at(r.PositionCaseCombinedTable, 0.0, g, s, slot, edge, c);
  };
  in.point_combined = [&r, g](std::int32_t point, std::int32_t edge, std::int32_t c) {
    return at(r.NodeCaseCombinedTable, 0.0, g, point, edge, c);
  };
  in.point_my = [&S](std::int32_t point) {
    return std::array<double, 2>{S.point_forces(point, 1)[4], S.point_forces(point, 2)[4]};
  };
  in.line_name = [&S](std::int32_t line) {
    return text_of(at(S.a.girder_grid_area.cross_line_names, FixedText<20>{}, line));
  };
  return in;
}

void write_listing(const Summary& S) {
  const auto& m = S.m;
  const auto& r = S.r;
  const auto& out = S.out;
  const auto& res = S.a.check_position_result_area;
  const std::int32_t g = S.g, s = S.s;
  SectionBlock b;
  b.girder_name = text_of(at(S.a.girder_grid_area.main_girder_names, FixedText<20>{}, g));
  b.section_name = text_of(at(m.section_names, FixedText<20>{}, g, s));
  const auto plate = [&](const Array3<double>& width, const Array3<double>& thickness, std::int32_t f,
                         const Array2<FixedText<20>>& material) {
    PlateLine p;
    p.width_mm = shown_mm(at(width, 0.0, g, s, 1));
    p.start_mm = shown_mm(at(thickness, 0.0, g, s, 1));
    p.end_mm = shown_mm(at(thickness, 0.0, g, s, 2));
    p.required_start_mm = at(r.FlangeMinimumThicknessTable, 0, g, s, 1, f);
    p.required_end_mm = at(r.FlangeMinimumThicknessTable, 0, g, s, 2, f);
    p.material = text_of(at(material, FixedText<20>{}, g, s));
    return p;
  };
  b.upper = plate(m.upper_flange_width, m.upper_flange_thickness, 1, m.upper_flange_material);
  b.lower = plate(m.lower_flange_width, m.lower_flange_thickness, 2, m.lower_flange_material);
  b.web.width_mm = shown_mm(at(m.section_web_height, 0.0, g, s, 1, 1));
  b.web.start_mm = shown_mm(at(m.web_plate_thickness, 0.0, g, s, 1, 1));
  b.web.end_mm = shown_mm(at(m.web_plate_thickness, 0.0, g, s, 1, 2));
  b.web.required_start_mm = at(r.RequiredWebThicknessTable, 0, g, s, 1, 1);
  b.web.required_end_mm = at(r.RequiredWebThicknessTable, 0, g, s, 2, 1);
  b.web.material = text_of(at(m.web_material, FixedText<20>{}, g, s));
  b.zu_m = at(r.SectionPointResultSet.steel_edges, 0.0, g, s, 1, 1, 1);
  b.zl_m = at(r.SectionPointResultSet.steel_edges, 0.0, g, s, 1, 2, 1);
  b.iy_m4 = at(r.SectionPointResultSet.inertia, 0.0, g, s, 1, 1);
  b.upper_reason = res.UpperFlangeReasonText;
  b.lower_reason = res.LowerFlangeReasonText;
  b.hole_text = res.HoleDeductionText;
  for (int n = 1; n <= out.CheckRowCount; ++n) {
    SummaryRow row;
    row.position_name = out.RowPositionName[n];
    row.my = out.RowMy[n][1];
    row.sz = out.RowSz[n][1];
    row.upper_stress = out.RowUpperStress[n];
    row.upper_allowable = out.RowUpperAllowable[n];
    row.lower_stress = out.RowLowerStress[n];
    row.lower_allowable = out.RowLowerAllowable[n];
    row.web_shear = out.RowWebShear[n];
    row.web_shear_allowable = out.RowWebShearAllowable[n];
    row.combined_upper = out.RowCombinedRatio[n][1];
    row.combined_lower = out.RowCombinedRatio[n][2];
    row.stiffener_ratio = out.RowStiffenerRatio[n];
    b.rows.push_back(std::move(row));
  }
  // Only to a listing the run has open: the composition diagram also asks for the block when
  // it is drawn outside a design run.
  if (!platform::has_runtime()) return;
  auto& units = platform::rt().units();
  const std::int32_t unit = S.a.work_file_unit_area.result_listing_unit;
  if (!units.is_open(unit)) return;
  const std::function<void(const std::string&)> put = [&units, unit](const std::string& line) {
    units.write_line(unit, line);
  };
  write_sec_block(b, &put);
}

}  // namespace

int sect_check_position_summary(std::int32_t& mode, std::int32_t& joint, std::int32_t& cross_line,
                                std::int32_t& joint_row_kind, std::int32_t& girder, std::int32_t& section,
                                std::int32_t& listing_switch) {
  static_cast<void>(joint);
  static_cast<void>(joint_row_kind);
  const std::int32_t md = mode == 2 || mode == 3 ? mode : 1;
  // The joint rows read the joint forces, checks and hole deductions that the joint steps of
  // the post-design driver leave; those steps are not built yet.
  if (md == 2) drv_stage_not_built("sect_check_position_summary", "継手位置の断面計算 (継手の照査結果表)");
  Summary S;
  S.g = girder;
  S.s = section;
  const auto& d = S.a.design_driver_area;
  S.composite = d.girder_type_code == d.girder_type_codes[2];
  S.box = at(S.m.girder_section_code, 0, S.g) == 2;
  auto& out = S.out;
  // Every row value is rewritten or left undefined by the call: start from a clean table.
  out = CheckPositionTableArea{};
  out.mode_title = md == 1 ? "断面決定位置の断面計算"_sj : "格点位置の断面計算"_sj;
  if (md == 1)
    if (const int status = resisting_moments(S); status != 0) return status;

  const PositionAssemblyInput in = assembly_input(S);
  PositionAssembly pa = md == 1 ? assemble_decided_positions(in) : assemble_panel_point(in, cross_line);
  for (int e = 1; e <= 2; ++e)
    for (int k = 1; k <= CheckPositionTableArea::rows; ++k) {
      out.PositionRef[e][k] = pa.ref[e][k];
      out.PositionItems[e][k] = pa.items[e][k];
    }
  for (int f = 1; f <= 2; ++f)
    for (int k = 1; k <= CheckPositionTableArea::rows; ++k) S.slot_codes[f][k] = pa.case_code[f][k];
  int n = 0;
  for (const PositionAssembly::Row& row : pa.rows) {
    if (n == CheckPositionTableArea::rows) break;
    ++n;
    out.RowSlot[n] = row.slot;
    out.RowCase[n] = row.case_no;
    out.RowPositionName[n] = row.position_name;
    if (md == 1) {
      out.RowUpperCode[n] = row.upper_code;
      out.RowLowerCode[n] = row.lower_code;
      out.RowUpperCaseName[n] = sect_load_case_name(-11, row.upper_code);
      out.RowLowerCaseName[n] = sect_load_case_name(-11, row.lower_code);
      out.RowItems[n] = row.items;
    }
    // Cross lines (slots 4..20) and panel points read the girder-point tables.
    const std::int32_t line = row.slot >= 4 ? out.PositionRef[row.case_no][row.slot] : 0;
    S.row_forces(n, row.slot, row.case_no, line);
    S.checks(n, row.slot, row.case_no, line);
  }
  out.CheckRowCount = n;
  if (md != 1) return 0;

  auto& res = S.a.check_position_result_area;
  // The hole-deduction pieces come from the joint checks of the post-design driver; until those
  // are built the text stays blank.
  res.HoleDeductionText.clear();
  // Kept without the fixed text's trailing blanks; the listing pads them again.
  for (int f = 1; f <= 2; ++f) {
    const std::string reason = text_of(at(S.m.plate_decision_text, FixedText<256>{}, S.g, S.s, f));
    (f == 1 ? res.UpperFlangeReasonText : res.LowerFlangeReasonText) =
        std::string(trim_right(reason_without_fixed_word(reason)));
  }
  if ((listing_switch & 1) != 0) write_listing(S);
  return 0;
}

}  // namespace kavo::section
