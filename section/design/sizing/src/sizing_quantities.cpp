// Section quantities at a place of a main girder: a flange limit by steel grade, the web height
// inside a panel, the lateral bending of the flanges of a curved girder, and the web panel
// between effective vertical stiffeners with the stiffeners that bound it.
#include <algorithm>
#include <cmath>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/curve_splines.hpp"
#include "kavo/section/design/sizing_helpers.hpp"
#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

namespace {

template <class T, class... I>
auto value_or_zero(const T& table, I... i) {
  return table.in_bounds({static_cast<long>(i)...}) ? table(i...) : decltype(table(i...)){};
}
template <class T, class V, class... I>
void put(T& table, V value, I... i) {
  if (table.in_bounds({static_cast<long>(i)...})) table(i...) = value;
}

constexpr std::int32_t no_vertical_stiffener = 2;
// A length at or below this is no length: nothing is divided by it.
constexpr double no_length = 1e-9;

bool same(std::string_view text, std::string_view name, std::size_t n) {
  return text.size() >= n && text.substr(0, n) == name.substr(0, n);
}

// Whether the table entry named name applies to a plate of grade G: an entry of a weathering or
// a higher grade applies to that grade and to the grades above it in its own family.
bool entry_applies(std::string_view name, std::string_view G) {
  if (same(name, "SMA400", 6)) return true;
  if (same(name, "SMA490", 6)) return same(G, "SMA490", 6) || same(G, "SMA570", 6);
  if (same(name, "SMA570", 6)) return same(G, "SMA570", 6);
  if (same(name, "SM490Y", 6)) return same(G, "SM490Y", 6) || same(G, "SM570", 5);
  if (same(name, "SM400", 5)) return true;
  if (same(name, "SM570", 5)) return same(G, "SM570", 5);
  return false;
}

struct Girder {
  const MainGirderModelArea& m;
  std::int32_t g;
  std::int32_t first() const { return value_or_zero(m.first_cross_line, g); }
  std::int32_t last() const { return first() + value_or_zero(m.panel_count, g); }
  std::int32_t stiffeners(std::int32_t node, std::int32_t w) const { return value_or_zero(m.vstiff_count, g, node, w); }
  double part(std::int32_t node, std::int32_t k, std::int32_t w) const {
    return value_or_zero(m.vstiff_spacing, g, node, k, w);
  }
  double stiffener_t(std::int32_t node, std::int32_t k, std::int32_t w) const {
    return value_or_zero(m.vstiff_thickness, g, node, k, w);
  }
  bool joined(std::int32_t node, std::int32_t w) const {
    return value_or_zero(m.panel_point_kind, g, node, w) == no_vertical_stiffener;
  }
  double radius(std::int32_t node) const { return std::fabs(value_or_zero(m.point_radius, g, node)); }
  // At a node the place may lie in the panel after it: the smaller radius of the two nodes.
  double radius_after(std::int32_t node) const {
    return node == last() ? radius(node) : std::min(radius(node), radius(node + 1));
  }
  // Thickness of the stiffener at the start of the panel after node: the last stiffener of the
  // panel before it, or the first entry at the girder's first node.
  double start_stiffener_t(std::int32_t node, std::int32_t w) const {
    return node == first() ? stiffener_t(node, 1, w) : stiffener_t(node, stiffeners(node - 1, w) + 1, w);
  }
};

}  // namespace

void steel_pick_value_by_grade(std::array<double, 2>& result, const std::array<double, 5>& values,
                               const std::array<FixedText<20>, 4>& grade_names, std::string_view upper_grade,
                               std::string_view lower_grade) {
  const std::array<std::string_view, 2> grade{upper_grade, lower_grade};
  for (std::size_t slot = 0; slot < 2; ++slot) {
    result[slot] = values[0];
    // The last applying entry wins.
    for (std::size_t j = 0; j < 4; ++j)
      if (entry_applies(grade_names[j].view(), grade[slot])) result[slot] = values[j + 1];
  }
}

void sec_web_height_at_distance(std::int32_t girder, std::int32_t node, std::int32_t section, std::int32_t web,
                                double& distance, double t_u, double t_l, double& result) {
  const SectionAreas& a = areas();
  const auto& m = a.main_girder_model_area;
  const Girder G{m, girder};
  if (a.run_control_area.yes_draw_z_dir_curve != 0) {
    std::int32_t g = girder, q = node, r = web, top = 1, bottom = 2;
    double c = distance, upper = 0.0, lower = 0.0;
    girder_eval_spline(g, q, r, top, c, upper);
    c = distance;
    girder_eval_spline(g, q, r, bottom, c, lower);
    result = upper - lower - (m.upper_flange_in_height ? t_u : 0.0) - (m.lower_flange_in_height ? t_l : 0.0);
    return;
  }
  if (distance < 0.0) return;
  const std::int32_t s = section, w = web;
  // The sub-panel D holding the distance, and the distance past its start.
  const std::int32_t parts = G.stiffeners(node, w) + 1;
  std::int32_t D = 1;
  double rest = distance;
  for (; D < parts && rest - G.part(node, D, w) >= 0.0; ++D) rest -= G.part(node, D, w);
  const double L = G.part(node, D, w);
  distance = rest;

  const std::int32_t S = value_or_zero(m.section_count, girder);
  std::int32_t F = 0, H = 0;
  if (node == value_or_zero(m.section_cross_line, girder, s, 1)) F = value_or_zero(m.section_vstiff_no, girder, s, w) + 1;
  if (node == value_or_zero(m.section_cross_line, girder, s, 2) && s < S)
    H = value_or_zero(m.section_vstiff_no, girder, s + 1, w) + 1;

  const auto end_height = [&](std::int32_t k) { return value_or_zero(m.stiffener_web_height, girder, node + 1, k, w); };
  const auto section_height = [&](std::int32_t end) { return value_or_zero(m.section_web_height, girder, s, w, end); };
  double start;
  if (D >= 2) start = end_height(D - 1);
  else if (node > G.first())
    start = value_or_zero(m.stiffener_web_height, girder, node, G.stiffeners(node - 1, w) + 1, w);
  else start = section_height(1);

  if (D == F) {
    // The section starts inside D: from its start height to the end of D.
    distance = rest - value_or_zero(m.section_offset, girder, s, w);
    const double inside = L - value_or_zero(m.section_offset, girder, s, w);
    if (distance <= 0.0 || inside <= no_length) return;
    result = math_lerp(section_height(1), end_height(D), distance / inside);
  } else if (D == H) {
    // The section ends inside D; a next section that starts on the stiffener leaves nothing.
    const double inside = value_or_zero(m.section_offset, girder, s + 1, w);
    if (inside <= no_length) return;
    const double t = rest / inside;
    if (t >= 1.0) return;
    result = math_lerp(start, section_height(2), t);
  } else {
    result = L <= no_length ? end_height(D) : math_lerp(start, end_height(D), rest / L);
  }
}

double sec_position_radius(std::int32_t girder, std::int32_t section, std::int32_t position,
                           std::int32_t check_point) {
  const SectionAreas& a = areas();
  const auto& m = a.main_girder_model_area;
  const Girder G{m, girder};
  if (value_or_zero(m.curved_girder_flag, girder) == 0) return 1e100;
  if (position == 1) {
    const std::int32_t n = value_or_zero(m.section_cross_line, girder, section, 1);
    return section == 1 ? G.radius(n) : G.radius_after(n);
  }
  if (position == 2) {
    const std::int32_t n = value_or_zero(m.section_cross_line, girder, section, 2);
    return section == value_or_zero(m.section_count, girder) ? G.radius(n) : G.radius_after(n);
  }
  return G.radius_after(value_or_zero(a.section_result_area.CheckPointNodeTable, girder, section, check_point));
}

void sec_curved_flange_stress(std::int32_t mode, std::int32_t girder, std::int32_t section,
                              std::int32_t position_kind, std::int32_t node_or_joint, std::int32_t load_case,
                              const std::array<double, 4>& lengths, double& sigma_u, double& sigma_l, double basis,
                              double b_u, double t_u, double b_l, double t_l, double /*unused*/, double t_w,
                              double y_u, double y_l, double& sigma_0) {
  SectionAreas& a = areas();
  const auto& m = a.main_girder_model_area;
  const Girder G{m, girder};
  const std::int32_t k = position_kind, t = node_or_joint, o = load_case;
  if (value_or_zero(m.curved_girder_flag, girder) == 0 || o > 4) return;
  double R;
  if (t != 0 && k != 0) R = G.radius_after(value_or_zero(m.splice_cross_line, girder, t, 1));
  else if (t != 0) R = G.radius(t);
  else R = sec_position_radius(girder, section, k, mode != 0 || o > 2 ? 1 : o);

  auto& joint_stress = a.section_result_area.CurvedFlangeStressTable;
  if (!(R > 10.0 && R < 1e100)) {
    // Straight or nearly straight: no lateral bending.
    if (t != 0 && k != 0)
      for (std::int32_t f = 1; f <= 2; ++f) put(joint_stress, 0.0, girder, t, k, f, o);
    return;
  }

  // The stress of the load the setting names, scaled from the basis.
  const auto& code = a.run_control_area.type_force_for_curved_girder;
  const bool dead = begins_with(code.view(), "死"_sj), before = begins_with(code.view(), "前"_sj);
  const bool total = begins_with(code.view(), "全"_sj);
  const auto& moments = a.section_sizing_state_area.curvedGirderForceValues;  // "前", "死"
  double C0;
  if (mode == 0) C0 = dead ? moments[1] : before ? moments[0] : basis;
  else C0 = ((dead || before) && o == 3) || total ? basis : 0.0;
  const double D0 = basis;
  if (std::fabs(D0) > 1e-6) sigma_0 = sigma_0 * C0 / D0 + (sigma_u - sigma_0);

  // Lateral bending of a curved flange (curved girders: 0.106 (A_w/3 + A_f) / (R b^2 t / 6)).
  double du = 0.106 * (std::fabs(t_u + y_u) * t_w / 3 + t_u * b_u) / (R * b_u * b_u * t_u / 6) * sigma_0 *
              lengths[2] * lengths[2];
  du = sigma_u > 0.0 ? std::fabs(du) : -std::fabs(du);
  sigma_u += du;
  const double dl = 0.106 * (std::fabs(y_l - t_l) * t_w / 3 + t_l * b_l) / (R * b_l * b_l * t_l / 6) * sigma_l *
                    lengths[3] * lengths[3];
  sigma_l += dl;

  if (t == 0) {
    if (o <= 2) put(a.section_result_area.PositionRadiusTable, R, girder, section, k <= 2 ? k : o + k - 1);
  } else if (k != 0) {
    put(joint_stress, du, girder, t, k, 1, o);
    put(joint_stress, dl, girder, t, k, 2, o);
  }
}

void sec_stiffened_panel_values(std::int32_t girder, std::int32_t node, std::int32_t sub_panel, std::int32_t side,
                                double& length, double& left_thickness_mm, double& right_thickness_mm) {
  const Girder G{areas().main_girder_model_area, girder};
  const std::int32_t i = node, c = sub_panel, d = side;
  const std::int32_t last = G.last();
  double x = G.part(i, c + 1, d);
  double right = G.stiffener_t(i + 1, c + 1, d);
  double left = c >= 1 ? G.stiffener_t(i + 1, c, d) : G.start_stiffener_t(i, d);

  // Forward across panel ends without a stiffener. The stiffener that ends the joined panel is
  // the first one met: an intermediate one, or the one at the end node of an unstiffened panel.
  for (std::int32_t p = i, sub = c; sub == G.stiffeners(p, d) && p + 1 < last && G.joined(p + 1, d);) {
    const std::int32_t j = p + 1;
    x += G.part(j, 1, d);
    right = G.stiffener_t(j + 1, 1, d);
    if (G.stiffeners(j, d) != 0) break;
    p = j;
    sub = 0;
  }
  // Backward likewise.
  for (std::int32_t p = i, sub = c; sub == 0 && p > G.first() && G.joined(p, d);) {
    const std::int32_t j = p - 1, n = G.stiffeners(j, d);
    x += G.part(j, n + 1, d);
    left = n != 0 ? G.stiffener_t(j + 1, n, d) : G.start_stiffener_t(j, d);
    if (n != 0) break;
    p = j;
  }
  length = x;
  left_thickness_mm = left;
  right_thickness_mm = right;
}

}  // namespace kavo::section
