// Composite section values of a check position in its six section states, the near-support
// ranges of continuous girders, and the state that carries each load case.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "composite_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/materials/plates.hpp"
#include "kavo/materials/tables.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/design/stress_composite.hpp"

namespace kavo::section {

namespace {

template <class T, std::size_t R, class... I>
void put(Array<T, R>& table, T value, I... idx) {
  if (table.allocated() && table.in_bounds({static_cast<long>(idx)...})) table(idx...) = value;
}

// A position whose composite section cannot be formed is an input fault of the slab data: one
// line in the check listing (appended), never a NaN in the tables.
void list_section_fault(std::int32_t g, std::int32_t s, std::int32_t p) {
  if (!platform::has_runtime()) return;
  auto& units = platform::rt().units();
  const int unit = areas().work_file_unit_area.check_listing_unit;
  if (!units.is_open(unit)) return;
  const auto& grid = areas().girder_grid_area;
  const auto& m = areas().main_girder_model_area;
  std::string line = "  合成断面 Error: "_sj;
  if (grid.main_girder_names.in_bounds({g})) line += std::string(grid.main_girder_names(g).trimmed());
  if (m.section_names.in_bounds({g, s})) line += " " + std::string(m.section_names(g, s).trimmed());
  if (grid.cross_line_names.in_bounds({p})) line += " " + std::string(grid.cross_line_names(p).trimmed());
  line += " の床版の有効幅・傾斜角・ヤング係数比では合成断面積が求まりません."_sj;
  units.write_line(unit, line);
}

// Column 2 (slab face) and 3 (bar layer) of a state with neutral axis e.
void set_points(CompositeSectionStates& st, int state, double y_top, double y_bot, double e_s, double e, double h_h,
                double t_c, double c_u, double c_l) {
  st.upper(state, 1) = y_top + e_s - e;
  st.upper(state, 2) = st.upper(state, 1) - h_h - t_c;
  st.upper(state, 3) = st.upper(state, 2) + c_u;
  st.lower(state, 1) = y_bot + e_s - e;
  st.lower(state, 2) = st.upper(state, 1) - h_h;
  st.lower(state, 3) = st.lower(state, 2) - c_l;
}

// Bar area of a layer (m2): a plate of thickness d over the effective width where the layer
// has no pitch or no count, else the bars that fall on the effective width.
double layer_area(double d, std::int32_t count, double pitch, double effective_mm, double full_mm) {
  if (pitch < 0.0 || count == 0) return d * effective_mm * 0.001;
  double bar = 0.0;
  materials::mat_rebar_area(d, bar);
  const double share = full_mm > 1e-9 ? effective_mm / full_mm : 1.0;
  const double r = areas().composite_girder_input_area.bar_count_rounding;
  return bar * std::trunc(count * share + r);
}

}  // namespace

int sect_composite_section_entry(std::int32_t store, std::int32_t position_kind, std::int32_t girder,
                                 std::int32_t section, std::int32_t slot, std::int32_t web, std::int32_t joint,
                                 std::int32_t first_slot, std::int32_t& point, std::int32_t entry, double& distance_m,
                                 PlatesAtPosition& plates, SlabAtPosition& slab, CompositeSectionStates& states) {
  auto& m = areas().main_girder_model_area;
  const std::int32_t g = girder, s = section, k = slot, w = web;
  PlatesAtPosition& pl = plates;
  double width_u = 0.0, width_l = 0.0;  // for the properties (the narrower side at a joint)
  switch (position_kind) {
    case kind_section_end:
      pl = {m.upper_flange_width.at(g, s, k), m.upper_flange_thickness.at(g, s, k), m.lower_flange_width.at(g, s, k),
            m.lower_flange_thickness.at(g, s, k), m.section_web_height.at(g, s, w, k),
            m.web_plate_thickness.at(g, s, w, k)};
      break;
    case kind_check_point: {
      const double a = m.section_station.at(g, s, 1, 1);
      const double at = areas().section_result_area.CheckPointDistanceTable.at(g, s, 1);
      // A section of no length: the values of its start.
      const double f = composite::panel_factor(at, m.section_station.at(g, s, 1, 2) - a);
      auto lerp3 = [&](const Array3<double>& t) { return math_lerp(t.at(g, s, 1), t.at(g, s, 2), f); };
      auto lerp4 = [&](const Array4<double>& t) { return math_lerp(t.at(g, s, w, 1), t.at(g, s, w, 2), f); };
      pl = {lerp3(m.upper_flange_width), lerp3(m.upper_flange_thickness), lerp3(m.lower_flange_width),
            lerp3(m.lower_flange_thickness), lerp4(m.section_web_height), lerp4(m.web_plate_thickness)};
      double x = at + a - composite::station(g, point);
      sec_web_height_at_distance(g, point, s, w, x, pl.upper_thickness, pl.lower_thickness, pl.web_height);
      const std::int32_t into = first_slot + k - 1;
      put(m.upper_flange_width, pl.upper_width, g, s, into);
      put(m.upper_flange_thickness, pl.upper_thickness, g, s, into);
      put(m.lower_flange_width, pl.lower_width, g, s, into);
      put(m.lower_flange_thickness, pl.lower_thickness, g, s, into);
      put(m.section_web_height, pl.web_height, g, s, w, into);
      put(m.web_plate_thickness, pl.web_thickness, g, s, w, into);
      break;
    }
    case kind_girder_point:
    case kind_sub_panel: {
      const std::int32_t p = position_kind == kind_girder_point ? point : point + 1;
      std::int32_t e = entry;
      if (position_kind == kind_girder_point)
        e = point > composite::first_point(g) ? m.vstiff_count.at(g, point - 1, w) + 1 : 1;
      pl = {m.stiffener_upper_flange_width.at(g, p, e), m.stiffener_upper_flange_thickness.at(g, p, e, w),
            m.stiffener_lower_flange_width.at(g, p, e), m.stiffener_lower_flange_thickness.at(g, p, e, w),
            m.stiffener_web_height.at(g, p, e, w), m.stiffener_web_thickness.at(g, p, e, w)};
      break;
    }
    case kind_joint_side:
      pl = {m.joint_upper_flange_width.at(g, joint, k), m.joint_upper_flange_thickness.at(g, joint, k),
            m.joint_lower_flange_width.at(g, joint, k), m.joint_lower_flange_thickness.at(g, joint, k),
            m.joint_web_height.at(g, joint, w, k), m.joint_web_thickness.at(g, joint, w, k)};
      width_u = std::min(m.joint_upper_flange_width.at(g, joint, 1), m.joint_upper_flange_width.at(g, joint, 2));
      width_l = std::min(m.joint_lower_flange_width.at(g, joint, 1), m.joint_lower_flange_width.at(g, joint, 2));
      break;
    default: break;
  }
  if (position_kind != kind_joint_side) {
    width_u = pl.upper_width;
    width_l = pl.lower_width;
  }

  sect_composite_kernel_entry(position_kind, g, s, k, w, joint, point, entry, distance_m, slab);

  std::int32_t min_u = 0, min_l = 0;
  if (store < 0) {
    // Outstanding-flange rule b/t: the half flange beyond the web within 16 t.
    min_u = static_cast<std::int32_t>(std::ceil(1000.0 * (pl.upper_width - pl.web_thickness) / 32.0 - 1e-9));
    min_l = static_cast<std::int32_t>(std::ceil(1000.0 * (pl.lower_width - pl.web_thickness) / 32.0 - 1e-9));
  }

  materials::ISectionProperties steel;
  materials::mat_i_section_properties(width_u, pl.upper_thickness, width_l, pl.lower_thickness, pl.web_height,
                                      pl.web_thickness, steel);
  CompositeSectionStates& st = states;
  st = CompositeSectionStates{};
  const double t_u = pl.upper_thickness, h_w = pl.web_height;
  const double b = (slab.effective_width_left_mm + slab.effective_width_right_mm) * 0.001;
  const double t_c = slab.slab_thickness_mm * 0.001, h_h = slab.haunch_mm * 0.001;
  const double theta = slab.slab_angle_deg * std::numbers::pi / 180.0;
  const double cs = std::cos(theta), sn = std::sin(theta);
  const double c_u = slab.upper_cover_m, c_l = slab.lower_cover_m;

  st.area[0] = steel.A;
  st.inertia[0] = steel.Ix;
  st.lateral_inertia[0] = steel.Iy;
  st.torsion[0] = steel.J;
  st.axis[0] = steel.e;
  // The steel section's slab and bar columns: where the slab would lie from its own axis.
  set_points(st, 1, steel.y_top, steel.y_bottom, steel.e, steel.e, h_h, t_c, c_u, c_l);

  const auto& d = areas().design_driver_area;
  const double ratios[3] = {areas().design_counts_area.n_es_ec, d.creep_modular_ratio_1, d.creep_modular_ratio_2};
  const double z_c = -(t_c / 2.0 + h_h + t_u + h_w / 2.0);
  bool formed = std::fabs(cs) > 1e-9;
  for (int i = 0; i < 3 && formed; ++i) {
    const double n = ratios[i];
    if (!(n > 1e-9)) {
      formed = false;
      break;
    }
    const double a_c = b / cs * t_c / n;
    const double area = steel.A + a_c;
    if (!(std::fabs(area) > 1e-12)) {
      formed = false;
      break;
    }
    const double e = (steel.A * steel.e + a_c * z_c) / area;
    const double i1 = b * t_c * t_c * t_c / 12.0, i2 = b * b * b * t_c / 12.0;
    const int state = i + 2;
    st.area[state - 1] = area;
    st.inertia[state - 1] = steel.Ix + steel.A * steel.e * steel.e + a_c * z_c * z_c +
                            (i1 * cs * cs + i2 * sn * sn) / n - area * e * e;
    st.lateral_inertia[state - 1] = steel.Iy + (i1 * sn * sn + i2 * cs * cs) / n;
    st.torsion[state - 1] = steel.J;
    st.axis[state - 1] = e;
    set_points(st, state, steel.y_top, steel.y_bottom, steel.e, e, h_h, t_c, c_u, c_l);
  }
  int status = 0;
  if (!formed) {
    for (int state = 2; state <= 4; ++state) {
      st.area[state - 1] = st.inertia[state - 1] = st.lateral_inertia[state - 1] = st.torsion[state - 1] = 0.0;
      st.axis[state - 1] = 0.0;
      for (int c = 1; c <= 3; ++c) st.upper(state, c) = st.lower(state, c) = 0.0;
    }
    list_section_fault(g, s, point);
    status = 1;
  }
  // The temperature difference acts on the short-term composite section.
  st.area[4] = st.area[1];
  st.inertia[4] = st.inertia[1];
  st.lateral_inertia[4] = st.lateral_inertia[1];
  st.torsion[4] = st.torsion[1];
  st.axis[4] = st.axis[1];
  for (int c = 1; c <= 3; ++c) {
    st.upper(5, c) = st.upper(2, c);
    st.lower(5, c) = st.lower(2, c);
  }

  // State 6: steel and reinforcement, the concrete cracked.
  const double eff = slab.effective_width_left_mm + slab.effective_width_right_mm;
  const double full = slab.full_width_left_mm + slab.full_width_right_mm;
  const double a_u = layer_area(slab.upper_bar_diameter_m, slab.upper_bar_count, slab.upper_pitch_m, eff, full);
  const double a_l = layer_area(slab.lower_bar_diameter_m, slab.lower_bar_count, slab.lower_pitch_m, eff, full);
  const double z_t = -(t_c + h_h + t_u + h_w / 2.0), z_b = z_t + t_c;
  const double z_u = z_t + c_u, z_l = z_b - c_l;
  const double a6 = steel.A + a_u + a_l;
  const double e6 = std::fabs(a6) > 1e-12 ? (steel.A * steel.e + a_u * z_u + a_l * z_l) / a6 : steel.e;
  st.area[5] = a6;
  st.inertia[5] = steel.Ix + steel.A * steel.e * steel.e + a_u * z_u * z_u + a_l * z_l * z_l - a6 * e6 * e6;
  st.lateral_inertia[5] = steel.Iy;
  st.torsion[5] = steel.J;
  st.axis[5] = e6;
  set_points(st, 6, steel.y_top, steel.y_bottom, steel.e, e6, h_h, t_c, c_u, c_l);

  if (store < 0) {
    auto& res = areas().section_result_area;
    const std::int32_t p = point;
    auto store_set = [&](auto& set, auto... idx) {
      for (int state = 1; state <= CompositeSectionStates::count; ++state) {
        put(set.area, st.area[state - 1], idx..., state);
        put(set.inertia, st.inertia[state - 1], idx..., state);
        put(set.lateral_inertia, st.lateral_inertia[state - 1], idx..., state);
        put(set.torsion, st.torsion[state - 1], idx..., state);
        put(set.axis, st.axis[state - 1], idx..., state);
      }
    };
    auto store_edges = [&](auto& set, double top_shift, double bottom_shift, auto... idx) {
      for (int state = 1; state <= CompositeSectionStates::count; ++state) {
        put(set.steel_edges, st.upper(state, 1) + top_shift, idx..., 1, state);
        put(set.steel_edges, st.lower(state, 1) - bottom_shift, idx..., 2, state);
        put(set.slab_faces, st.upper(state, 2), idx..., 1, state);
        put(set.slab_faces, st.lower(state, 2), idx..., 2, state);
        put(set.reinforcement, st.upper(state, 3), idx..., 1, state);
        put(set.reinforcement, st.lower(state, 3), idx..., 2, state);
      }
    };
    switch (position_kind) {
      case kind_section_end:
      case kind_check_point:
        store_set(res.SectionPointResultSet, g, s, k);
        store_edges(res.SectionPointResultSet, 0.0, 0.0, g, s, k);
        // The minimum-thickness table holds the section ends only.
        put(res.FlangeMinimumThicknessTable, min_u, g, s, k, 1);
        put(res.FlangeMinimumThicknessTable, min_l, g, s, k, 2);
        break;
      case kind_girder_point:
        store_set(res.GirderPointResultSet, g, p);
        store_edges(res.GirderPointResultSet, 0.0, 0.0, g, p, 1);
        break;
      case kind_sub_panel:
        store_set(res.SubPanelResultSet, g, p, 1, entry);
        store_edges(res.SubPanelResultSet, 0.0, 0.0, g, p, 1, entry, 1);
        break;
      case kind_joint_side:
        store_set(res.JointResultSet, g, joint, k);
        // At a joint the stresses are checked at the inner faces of the flanges.
        store_edges(res.JointResultSet, pl.upper_thickness, pl.lower_thickness, g, joint, k);
        break;
      default: break;
    }
  }
  return status;
}

void sect_near_support_range(std::int32_t girder, std::int32_t point, double distance_m, std::int32_t& result) {
  const auto& m = areas().main_girder_model_area;
  result = 0;
  if (!m.girder_span_count.in_bounds({girder})) return;
  const int n = m.girder_span_count(girder);
  if (n <= 0 || point == m.girder_support_line.at(girder, 1)) return;
  const double fraction = areas().design_counts_area.support_l_015;
  for (int j = 1; j <= n; ++j) {
    const int a = m.girder_support_line.at(girder, j), b = m.girder_support_line.at(girder, j + 1);
    if (point == b) {
      result = j < n ? -1 : 0;
      return;
    }
    if (point > a && point < b) {
      const double length = composite::station(girder, b) - composite::station(girder, a);
      const double u = composite::station(girder, point) + distance_m - composite::station(girder, a);
      const double r = fraction * length;
      bool near = false;
      if (n == 1)
        near = false;
      else if (j == 1)
        near = u > length - r;
      else if (j == n)
        near = u < r;
      else
        near = u < r || u > length - r;
      result = near ? -1 : 0;
      return;
    }
  }
}

bool sect_pick_case_components(std::int32_t state_count, std::int32_t load_case, std::int32_t slab_mode,
                               CompositeStateValues& values, const CompositeSectionStates& states) {
  int s = 0;
  if (load_case == 3) {
    s = 1;
  } else if (slab_mode == 2 && load_case >= 1 && load_case <= 8) {
    s = 6;
  } else if (slab_mode == 1) {
    switch (load_case) {
      case 1:
      case 2:
      case 4: s = 2; break;
      case 5: s = 3; break;
      case 6: s = 4; break;
      case 7:
      case 8: s = 5; break;
      default: break;
    }
  }
  // Cases 9 and 10 would name states the composite section does not have.
  if (s == 0 || s > state_count || s > CompositeSectionStates::count) return false;
  values.slab_top_m = states.upper(s, 2);
  values.slab_bottom_m = states.lower(s, 2);
  values.upper_bar_m = states.upper(s, 3);
  values.lower_bar_m = states.lower(s, 3);
  values.area_m2 = states.area[static_cast<std::size_t>(s - 1)];
  values.inertia_m4 = states.inertia[static_cast<std::size_t>(s - 1)];
  values.steel_top_m = states.upper(s, 1);
  values.steel_bottom_m = states.lower(s, 1);
  return true;
}

}  // namespace kavo::section
