// Forces the section calculation reads: at every section boundary, at the decision points of
// the moment extremes, and at the field splices, taken from the member-end forces of the panel
// and the moment cubics over it.
#include <algorithm>
#include <string>

#include "drv_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/design/recalc.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/box_geometry.hpp"
#include "kavo/section/input/force_blocks.hpp"
#include "recalc_internal.hpp"

namespace kavo::section {

namespace recalc {

bool designed(std::int32_t g) { return g >= 1 && g <= girder_count() && drv::design_status(g) <= 0; }

bool composite_bridge() { return drv::composite_run(); }

}  // namespace recalc

using namespace recalc;

namespace {

// Advances (stiffener j, distance d) of a position in panel p of web w while d is beyond the
// spacing after stiffener j; a position never leaves its panel (j stops at n + 1, the end).
void normalise(std::int32_t g, std::int32_t p, std::int32_t w, std::int32_t& j, double& d) {
  const MainGirderModelArea& m = areas().main_girder_model_area;
  const std::int32_t n = get(m.vstiff_count, 0, g, p, w);
  while (j < n + 1 && inb(m.vstiff_spacing, g, p, j + 1, w)) {
    const double spacing = m.vstiff_spacing(g, p, j + 1, w);
    if (!(d > spacing)) break;
    d -= spacing;
    ++j;
  }
}

// Station of end e (1 start, 2 end) of section s: box girders cut their girder line with the
// transverse line of the two web stations; other girders keep the stored station.
double section_station(std::int32_t g, std::int32_t s, std::int32_t e) {
  const MainGirderModelArea& m = areas().main_girder_model_area;
  if (!box_girder(g)) return get(m.section_station, 0.0, g, s, 1, e);
  std::int32_t gg = g, p = get(m.section_cross_line, 0, g, s, e);
  double x = 0.0, l1 = get(m.section_station, -1.0, g, s, 1, e), l2 = get(m.section_station, -1.0, g, s, 2, e);
  girder_station_at(gg, p, x, l1, l2);
  return x;
}

double splice_station(std::int32_t g, std::int32_t j) {
  const MainGirderModelArea& m = areas().main_girder_model_area;
  if (!box_girder(g)) return get(m.splice_station, 0.0, g, j, 1);
  std::int32_t gg = g, p = get(m.splice_cross_line, 0, g, j, 1);
  double x = 0.0, l1 = get(m.splice_station, -1.0, g, j, 1), l2 = get(m.splice_station, -1.0, g, j, 2);
  girder_station_at(gg, p, x, l1, l2);
  return x;
}

// Length of panel p; a panel of no length interpolates nothing (factor 0), never 0/0.
double linear_factor(std::int32_t g, std::int32_t p, double d) {
  const double length = point_station(g, p + 1) - point_station(g, p);
  return length > 1e-9 ? d / length : 0.0;
}

}  // namespace

std::array<double, 6> recalc_forces_in_panel(std::int32_t g, std::int32_t p, std::int32_t c, double d) {
  const SectionAreas& a = areas();
  const Array4<double>& f = a.main_girder_model_area.section_force;
  const Array5<double>& cubic = a.girder_line_spline_area.girder_moment_coeffs;
  std::array<double, 6> v{};
  const double t = linear_factor(g, p, d);
  for (int k : {1, 2, 3, 4}) {
    const double start = get(f, 0.0, g, p, c, k), end = get(f, 0.0, g, p, c, k + 6);
    v[k - 1] = start + (end - start) * t;
  }
  for (int q = 1; q <= 2; ++q) {
    const auto coefficient = [&](int i) { return get(cubic, 0.0, g, p, c, q, i); };
    v[3 + q] = coefficient(1) + d * (coefficient(2) + d * (coefficient(3) + d * coefficient(4)));
  }
  return v;
}

void recalc_normalise_positions() {
  MainGirderModelArea& m = areas().main_girder_model_area;
  for (std::int32_t g = 1; g <= girder_count(); ++g) {
    if (!designed(g)) continue;
    for (std::int32_t j = 1; j <= splice_count(g); ++j)
      for (std::int32_t w = 1; w <= web_count(g); ++w) {
        if (!inb(m.splice_offset, g, j, w) || !inb(m.splice_vstiff_no, g, j, w)) continue;
        normalise(g, get(m.splice_cross_line, 0, g, j, w), w, m.splice_vstiff_no(g, j, w), m.splice_offset(g, j, w));
      }
    for (std::int32_t s = 2; s <= section_count(g); ++s)
      for (std::int32_t w = 1; w <= web_count(g); ++w) {
        if (!inb(m.section_offset, g, s, w) || !inb(m.section_vstiff_no, g, s, w)) continue;
        normalise(g, get(m.section_cross_line, 0, g, s, 1), w, m.section_vstiff_no(g, s, w), m.section_offset(g, s, w));
      }
  }
}

void recalc_boundary_forces() {
  SectionAreas& a = areas();
  const MainGirderModelArea& m = a.main_girder_model_area;
  Array4<double>& boundary = a.section_result_area.BoundaryForceTable;
  const Array4<double>& f = m.section_force;
  for (std::int32_t g = 1; g <= girder_count(); ++g) {
    if (!designed(g)) continue;
    const std::int32_t ns = section_count(g);
    for (std::int32_t s = 1; s <= ns; ++s) {
      const std::int32_t p = get(m.section_cross_line, 0, g, s, 1);
      const double d = section_station(g, s, 1) - point_station(g, p);
      for (std::int32_t c = 1; c <= 4; ++c) {
        if (!inb(boundary, g, s, c, 6)) continue;
        const std::array<double, 6> v = recalc_forces_in_panel(g, p, c, d);
        for (int k = 1; k <= 6; ++k) boundary(g, s, c, k) = v[k - 1];
      }
    }
    // The girder's end: the end values of its last panel.
    const std::int32_t last_panel = last_point(g) - 1;
    for (std::int32_t c = 1; c <= 4; ++c) {
      if (!inb(boundary, g, ns + 1, c, 6)) continue;
      for (int k = 1; k <= 6; ++k) boundary(g, ns + 1, c, k) = get(f, 0.0, g, last_panel, c, k + 6);
    }
  }
}

void recalc_decision_points() {
  SectionAreas& a = areas();
  const MainGirderModelArea& m = a.main_girder_model_area;
  SectionResultArea& r = a.section_result_area;
  r.CheckPointNodeTable.fill(0);
  r.CheckPointDistanceTable.fill(0.0);
  const Array4<double>& peaks = a.girder_line_spline_area.girder_moment_peaks;
  const bool composite = composite_bridge();
  for (std::int32_t g = 1; g <= girder_count(); ++g) {
    if (!designed(g)) continue;
    const bool curved = get(m.curved_girder_flag, 0, g) == 1;
    for (std::int32_t s = 1; s <= section_count(g); ++s) {
      if (!inb(r.CheckPointNodeTable, g, s, 2) || !inb(r.CheckPointForceTable, g, s, 8, 6)) continue;
      const double start = section_station(g, s, 1), end = section_station(g, s, 2);
      const std::int32_t first = get(m.section_cross_line, 0, g, s, 1);
      std::int32_t last = get(m.section_cross_line, 0, g, s, 2);
      if (last >= last_point(g)) last = last_point(g) - 1;
      for (std::int32_t p = first; p <= last; ++p) {
        for (std::int32_t k = 1; k <= (composite ? 1 : 2); ++k) {
          const double offset = get(peaks, -1.0, g, p, k, 1);
          if (offset < 0.0) continue;
          const double x = point_station(g, p) + offset;
          if (x > end || x < start) continue;
          r.CheckPointNodeTable(g, s, k) = p;
          r.CheckPointDistanceTable(g, s, k) = x - start;
          const auto store = [&](std::int32_t slot, std::int32_t c, bool moment_only) {
            const std::array<double, 6> v = recalc_forces_in_panel(g, p, c, offset);
            for (int q = moment_only ? 5 : 1; q <= (moment_only ? 5 : 6); ++q) r.CheckPointForceTable(g, s, slot, q) = v[q - 1];
          };
          if (composite) {
            for (std::int32_t c = 1; c <= 4; ++c) store(c, c, false);
            continue;
          }
          store(k, k, false);
          store(k + 6, k == 1 ? 2 : 1, false);
          if (curved) {
            store(2 * k + 1, 3, true);
            store(2 * k + 2, 4, true);
          }
        }
      }
    }
  }
}

RecalcOutcome recalc_splice_forces(std::int32_t mode) {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  m.splice_force.fill(0.0);
  int data_unit = a.work_file_unit_area.input_unit, check_unit = a.work_file_unit_area.check_listing_unit;
  int report_switch = mode;
  std::int32_t errors = 0;
  for (int k = 1; k <= 6; ++k) zoz_read_splice_forces(data_unit, check_unit, errors, report_switch, k);
  if (errors > 0 && mode == 1) {
    auto& rt = platform::rt();
    rt.message_box("継手位置の断面力の入力には： Error in Your Data,\nSee *.chk & Correct *.ZOZ, Then try again !  "_sj,
                   "PRESS <ENTER> KEY TO Exit ...No.2-11", platform::MsgButtons::ok, platform::MsgIcon::information);
    chk_list(check_unit, std::string_view(" "));
    chk_list(check_unit, std::string_view("N04:メモ帳(NOTEPAD.EXE)を終了してください！"_sj));
    chk_list(check_unit, std::string_view("終了しないと継続できません！"_sj));
    show_check_listing(check_unit, trim_right(a.run_file_names_area.check_listing_path), true);
    return {1, "input errors in the splice-force blocks 391-396 (" + std::to_string(errors) + " rows)"};
  }

  // Kinds whose forces the program derives: 1 MY and 5 MZ from the cubics, then 4 N, 6 SY,
  // 2 SZ and 3 MJ linear over the splice's panel.
  struct Kind {
    int kind, component;
  };
  static constexpr Kind order[] = {{1, 5}, {5, 6}, {4, 1}, {6, 2}, {2, 3}, {3, 4}};
  for (std::int32_t g = 1; g <= girder_count(); ++g) {
    if (!designed(g)) continue;
    for (std::int32_t j = 1; j <= splice_count(g); ++j) {
      if (!inb(m.splice_force, g, j, 4, 6)) continue;
      const std::int32_t p = get(m.splice_cross_line, 0, g, j, 1);
      const double d = splice_station(g, j) - point_station(g, p);
      std::array<std::array<double, 6>, 4> v{};
      for (std::int32_t c = 1; c <= 4; ++c) v[c - 1] = recalc_forces_in_panel(g, p, c, d);
      for (const Kind& k : order) {
        if (m.splice_force_auto[k.kind - 1] == 0) continue;
        for (std::int32_t c = 1; c <= 4; ++c) m.splice_force(g, j, c, k.component) = v[c - 1][k.component - 1];
      }
    }
  }
  return {};
}

}  // namespace kavo::section
