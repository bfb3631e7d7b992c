// Mean section constants of the designed girders over the grillage panels.
#include <array>
#include <string_view>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/panel_constants.hpp"
#include "kavo/section/design/stress_composite.hpp"
#include "kavo/section/input/box_geometry.hpp"
#include "nodes_steps.hpp"

namespace kavo::section {
namespace {

using node_steps::get0;
using node_steps::geti;

// A grillage member keeps an assumed constant this large (a rigid member, not a designed one).
constexpr double rigid_assumed = 99.0;
// A partial panel shorter than this (m) does not carry the rigid-member override.
constexpr double min_override_length = 0.01;
constexpr std::int32_t box_section_code = 2;

bool composite_type() {
  const auto& d = areas().design_driver_area;
  return d.girder_type_code == d.girder_type_codes[2];
}

bool starts_with(const FixedText<20>& text, std::string_view lead) {
  const std::string_view v = text.view();
  const std::size_t n = lead.size();
  return v.size() >= n && v.substr(0, n) == lead;
}

// Reads and writes a work array only inside its extents.
bool inside(const WorkArray& w, std::initializer_list<long> idx) {
  if (!w.allocated || w.element != WorkElement::real || idx.size() != w.rank) return false;
  std::size_t k = 0;
  for (long i : idx) {
    if (i < w.lower[k] || i >= w.lower[k] + w.extent[k]) return false;
    ++k;
  }
  return true;
}
double wa_get(const WorkArray& w, long g, long p, long c) {
  return inside(w, {g, p, c}) ? const_cast<WorkArray&>(w).real(g, p, c) : 0.0;
}
void wa_put(WorkArray& w, long g, long p, long c, double v) {
  if (inside(w, {g, p, c})) w.real(g, p, c) = v;
}

// One of the four constants: the designed values at the section ends, the girder points and the
// stiffeners, the assumed panel values and the panel means written here.
struct Constant {
  const Array4<double>& section_end;   // (g, s, place, column)
  const Array3<double>& point;         // (g, point, column)
  const Array5<double>& stiffener;     // (g, panel, web, position, column)
  const WorkArray& assumed;            // (g, panel, 1..2)
  WorkArray& actual;                   // (g, panel, column)
};

std::array<Constant, 4> constants() {
  auto& r = areas().section_result_area;
  auto& w = areas().work_array_area;
  return {Constant{r.SectionPointResultSet.area, r.GirderPointResultSet.area, r.SubPanelResultSet.area, w(43), w(243)},
          Constant{r.SectionPointResultSet.inertia, r.GirderPointResultSet.inertia, r.SubPanelResultSet.inertia, w(44),
                   w(244)},
          Constant{r.SectionPointResultSet.lateral_inertia, r.GirderPointResultSet.lateral_inertia,
                   r.SubPanelResultSet.lateral_inertia, w(45), w(245)},
          Constant{r.SectionPointResultSet.torsion, r.GirderPointResultSet.torsion, r.SubPanelResultSet.torsion, w(46),
                   w(246)}};
}

struct Columns {
  std::int32_t start = 1, end = 1;
};
Columns columns(int k, int g, int p, double a, int q, double b) {
  std::int32_t kk = k, gg = g, pp = p, qq = q;
  Columns c;
  sect_section_state_columns(kk, gg, pp, qq, a, b, c.start, c.end);
  return c;
}

struct Run {
  bool composite = composite_type();
  int ns = composite ? 6 : 1;
  int nk = composite ? 2 : 1;
  std::array<Constant, 4> x = constants();
  MainGirderModelArea& m = areas().main_girder_model_area;

  double st(int g, int p) const { return get0(m.girder_point_station, g, p); }
  bool box(int g) const { return geti(m.girder_section_code, g) == box_section_code; }

  // Keeps an assumed constant above the rigid limit in columns 1 (and 2 for composite runs).
  void override_rigid(const Constant& c, int g, int p) const {
    for (int col = 1; col <= nk; ++col) {
      const double assumed = wa_get(c.assumed, g, p, col);
      if (assumed > rigid_assumed) wa_put(c.actual, g, p, col, assumed);
    }
  }
  void override_all(int g, int p, double length, bool length_condition) const {
    if (length_condition && !(length > min_override_length)) return;
    for (const auto& c : x) override_rigid(c, g, p);
  }

  void take_over_assumed() const {
    const int G = areas().girder_grid_area.main_girder_count;
    for (int g = 1; g <= G; ++g) {
      const int first = geti(m.first_cross_line, g), count = geti(m.panel_count, g);
      for (int p = first; p < first + count; ++p)
        for (int col = 1; col <= nk; ++col)
          for (const auto& c : x) wa_put(c.actual, g, p, col, wa_get(c.assumed, g, p, col));
    }
  }

  void section_walk(int g) const {
    const int S = geti(m.section_count, g);
    bool open = false;
    double G = 0.0;
    for (int s = 1; s <= S; ++s) {
      int t = geti(m.section_cross_line, g, s, 1), e = geti(m.section_cross_line, g, s, 2);
      double a_s = 0.0, b_s = 0.0;
      if (box(g)) {
        std::int32_t gg = g, tt = t, ee = e;
        double s11 = get0(m.section_station, g, s, 1, 1), s21 = get0(m.section_station, g, s, 2, 1);
        double s12 = get0(m.section_station, g, s, 1, 2), s22 = get0(m.section_station, g, s, 2, 2);
        girder_station_at(gg, tt, a_s, s11, s21);
        girder_station_at(gg, ee, b_s, s12, s22);
      } else {
        a_s = get0(m.section_station, g, s, 1, 1);
        b_s = get0(m.section_station, g, s, 1, 2);
      }
      if (s == S) e -= 1;
      for (int p = t; p <= e; ++p) {
        if (t == e && open) {
          const double L = b_s - a_s;
          for (int k = 1; k <= ns; ++k) {
            const Columns c = columns(k, g, t, a_s - st(g, t), t, b_s - st(g, t));
            for (const auto& X : x) {
              const double mean = wa_get(X.actual, g, t, k);
              const double piece = (get0(X.section_end, g, s, 1, c.start) + get0(X.section_end, g, s, 2, c.end)) * L / 2;
              // A zero total length keeps the partial mean instead of dividing by zero.
              if (G + L != 0.0) wa_put(X.actual, g, t, k, (mean * G + piece) / (G + L));
            }
          }
          override_all(g, t, L, true);
          G += L;
        } else if (p == t && open) {
          const double L = st(g, t + 1) - a_s;
          for (int k = 1; k <= ns; ++k) {
            const Columns c = columns(k, g, t, a_s - st(g, t), t + 1, 0.0);
            for (const auto& X : x) {
              const double mean = wa_get(X.actual, g, t, k);
              const double piece = (get0(X.section_end, g, s, 1, c.start) + get0(X.point, g, t + 1, c.end)) * L / 2;
              if (G + L != 0.0) wa_put(X.actual, g, t, k, (mean * G + piece) / (G + L));
            }
          }
          override_all(g, t, L, true);
        } else if (p == e) {
          const double L = b_s - st(g, p);
          for (int k = 1; k <= ns; ++k) {
            const Columns c = columns(k, g, p, L, p, 0.0);
            for (const auto& X : x)
              wa_put(X.actual, g, p, k, (get0(X.section_end, g, s, 2, c.start) + get0(X.point, g, p, c.end)) / 2);
          }
          override_all(g, p, L, true);
          G = L;
          open = true;
        } else {
          for (int k = 1; k <= ns; ++k) {
            const Columns c = columns(k, g, p, 0.0, p + 1, 0.0);
            for (const auto& X : x)
              wa_put(X.actual, g, p, k, (get0(X.point, g, p, c.start) + get0(X.point, g, p + 1, c.end)) / 2);
          }
          override_all(g, p, 0.0, false);
        }
      }
    }
  }

  // Integrates the linear variation between consecutive stiffeners, splitting a space at the
  // first section end inside it.
  void stricter(int g) const {
    const int S = geti(m.section_count, g);
    const int first = geti(m.first_cross_line, g), last = first + geti(m.panel_count, g) - 1;
    double F = 0.0;
    for (int p = first; p <= last; ++p) {
      std::array<std::array<double, 6>, 4> acc{};
      const int n = geti(m.vstiff_count, g, p, 1);
      double v = 0.0;
      for (int sp = 1; sp <= n + 1; ++sp) {
        const double w = get0(m.vstiff_spacing, g, p, sp, 1);
        int boundary = 0;
        double xb = 0.0;
        for (int b = 1; b <= S - 1; ++b) {
          const double xx = get0(m.section_station, g, b, 1, 2) - F;
          if (v <= xx && xx <= v + w) {
            boundary = b;
            xb = xx;
            break;
          }
        }
        for (int k = 1; k <= ns; ++k) {
          const Columns c = columns(k, g, p, v, p, v + w);
          const std::int32_t cb = boundary != 0 ? columns(k, g, p, xb, p, v + w).start : 1;
          for (std::size_t i = 0; i < x.size(); ++i) {
            const Constant& X = x[i];
            const double start = sp == 1 ? (p == first ? get0(X.section_end, g, 1, 1, c.start) : get0(X.point, g, p, c.start))
                                         : get0(X.stiffener, g, p, 1, sp - 1, c.start);
            const double end = sp == n + 1 ? (p == last ? get0(X.section_end, g, S, 2, c.end) : get0(X.point, g, p + 1, c.end))
                                           : get0(X.stiffener, g, p, 1, sp, c.end);
            double& a = acc[i][static_cast<std::size_t>(k - 1)];
            if (boundary != 0)
              a += ((start + get0(X.section_end, g, boundary, 2, cb)) * (xb - v) +
                    (get0(X.section_end, g, boundary + 1, 1, cb) + end) * (v + w - xb)) / 2;
            else
              a += (start + end) * w / 2;
          }
        }
        v += w;
      }
      // Spacings adding up to nothing give no length to average over: the panel keeps the mean
      // of the section walk.
      if (v != 0.0) {
        for (std::size_t i = 0; i < x.size(); ++i)
          for (int k = 1; k <= ns; ++k) wa_put(x[i].actual, g, p, k, acc[i][static_cast<std::size_t>(k - 1)] / v);
        override_all(g, p, 0.0, false);
      }
      F += v;
    }
  }
};

}  // namespace

void sect_section_state_columns(std::int32_t& k, std::int32_t& g, std::int32_t& p, std::int32_t& q, double& a,
                                double& b, std::int32_t& c_p, std::int32_t& c_q) {
  const auto& opt = areas().design_counts_area;
  if (k == 1) {
    c_p = c_q = 1;
  } else if (k == 2) {
    c_p = c_q = 2;
    if (starts_with(opt.stiffness_model, "鋼桁鉄筋"_sj)) {
      std::int32_t near = 0;
      sect_near_support_range(g, p, a, near);
      c_p = near != 0 ? 6 : 2;
      sect_near_support_range(g, q, b, near);
      c_q = near != 0 ? 6 : 2;
    }
  } else {
    c_p = c_q = starts_with(opt.e_type_for_creep_etc, "それぞれ"_sj) ? k : 2;
  }
}

void sect_panel_mean_constants() {
  const Run run;
  run.take_over_assumed();
  const bool strict = areas().run_control_area.stiffness_is_calculated_more_strictly != 0;
  const int G = areas().girder_grid_area.main_girder_count;
  for (int g = 1; g <= G; ++g) {
    // The girder kind of the limit block: 1 not designed, 2 virtual, 3 a stringer.
    if (!(get0(run.m.limit_value_mark, g) < 1.0) || geti(run.m.section_count, g) < 1) continue;
    run.section_walk(g);
    if (strict && geti(run.m.panel_count, g) >= 1) run.stricter(g);
  }
}

}  // namespace kavo::section
