// The girder division: splice stations in order along each web, sections from the splices or
// from the section points, and the start and end station of every section.
#include <array>
#include <string>
#include <vector>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/secblk_design.hpp"

namespace kavo::section {

namespace {

template <class T, std::size_t R, class... I>
bool inb(const Array<T, R>& a, I... i) {
  return a.in_bounds({static_cast<long>(i)...});
}

struct Girder {
  const MainGirderModelArea& m;
  std::int32_t g;
  bool box;
  std::int32_t first() const { return inb(m.first_cross_line, g) ? m.first_cross_line(g) : 0; }
  std::int32_t last() const { return first() + (inb(m.panel_count, g) ? m.panel_count(g) : 0); }
  std::int32_t webs() const { return box ? 2 : 1; }
  double line_station(std::int32_t p, std::int32_t w) const {
    if (box) return inb(m.web_point_station, g, p, w) ? m.web_point_station(g, p, w) : 0.0;
    return inb(m.girder_point_station, g, p) ? m.girder_point_station(g, p) : 0.0;
  }
  // Station of (cross line p, stiffener s, distance d) on web w.
  double station(std::int32_t p, std::int32_t s, double d, std::int32_t w) const {
    double x = line_station(p, w);
    for (std::int32_t k = 1; k <= s; ++k)
      if (inb(m.vstiff_spacing, g, p, k, w)) x += m.vstiff_spacing(g, p, k, w);
    return x + d;
  }
};

}  // namespace

void zoz_process_splice_points(std::int32_t& section_points_state, std::int32_t& box_girder_code) {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const std::int32_t ng = a.girder_grid_area.main_girder_count;
  const auto designed = [&](std::int32_t g) { return !(inb(m.limit_value_mark, g) && m.limit_value_mark(g) > 0); };
  const auto count_of = [](const Array1<std::int32_t>& c, std::int32_t g) { return inb(c, g) ? c(g) : 0; };

  // Splices: stations, then ascending order per web (equal stations keep their order).
  for (std::int32_t g = 1; g <= ng; ++g) {
    if (!designed(g)) continue;
    const Girder gd{m, g, inb(m.girder_section_code, g) && m.girder_section_code(g) == box_girder_code};
    const std::int32_t n = count_of(m.splice_count, g);
    if (n < 1 || !inb(m.splice_station, g, n, 2)) continue;
    for (std::int32_t w = 1; w <= gd.webs(); ++w) {
      for (std::int32_t k = 1; k <= n; ++k)
        m.splice_station(g, k, w) = gd.station(m.splice_cross_line(g, k, w), m.splice_vstiff_no(g, k, w),
                                               m.splice_offset(g, k, w), w);
      for (std::int32_t k1 = 1; k1 <= n - 1; ++k1)
        for (std::int32_t k2 = k1 + 1; k2 <= n; ++k2)
          if (m.splice_station(g, k2, w) < m.splice_station(g, k1, w)) {
            std::swap(m.splice_station(g, k1, w), m.splice_station(g, k2, w));
            std::swap(m.splice_cross_line(g, k1, w), m.splice_cross_line(g, k2, w));
            std::swap(m.splice_vstiff_no(g, k1, w), m.splice_vstiff_no(g, k2, w));
            std::swap(m.splice_offset(g, k1, w), m.splice_offset(g, k2, w));
            std::swap(m.splice_joint_kind(g, k1, w), m.splice_joint_kind(g, k2, w));
            if (w == 1) std::swap(m.splice_names(g, k1), m.splice_names(g, k2));
          }
    }
  }

  std::vector<bool> from_splices(static_cast<std::size_t>(std::max<std::int32_t>(ng, 0) + 1), false);
  {
    // One section between every two splices, named SEC1, SEC2, ...; also for a girder that
    // block 322 gave no section point while it gave others some, so that every designed
    // girder has its sections.
    for (std::int32_t g = 1; g <= ng; ++g) {
      if (!designed(g) || !inb(m.section_count, g)) continue;
      if (section_points_state != 0 && m.section_count(g) > 0) continue;
      from_splices[static_cast<std::size_t>(g)] = true;
      const std::int32_t n = count_of(m.splice_count, g);
      if (!inb(m.section_offset, g, n + 1, 2)) {
        m.section_count(g) = 0;  // the section tables cannot hold this girder
        continue;
      }
      m.section_count(g) = n + 1;
      for (std::int32_t k = 1; k <= n + 1; ++k) m.section_names(g, k) = "SEC" + std::to_string(k);
      for (std::int32_t k = 1; k <= n; ++k)
        for (std::int32_t w = 1; w <= 2; ++w) {
          m.section_cross_line(g, k, w) = m.splice_cross_line(g, k, w);
          m.section_vstiff_no(g, k, w) = m.splice_vstiff_no(g, k, w);
          m.section_offset(g, k, w) = m.splice_offset(g, k, w);
        }
    }
  }
  if (section_points_state != 0) {
    for (std::int32_t g = 1; g <= ng; ++g) {
      if (!designed(g) || from_splices[static_cast<std::size_t>(g)]) continue;
      const Girder gd{m, g, inb(m.girder_section_code, g) && m.girder_section_code(g) == box_girder_code};
      const std::int32_t n = count_of(m.section_count, g);
      if (n < 1 || !inb(m.section_station, g, n, 2, 2)) continue;
      for (std::int32_t w = 1; w <= gd.webs(); ++w) {
        std::vector<double> st(static_cast<std::size_t>(n + 1));
        for (std::int32_t k = 1; k <= n; ++k)
          st[k] = gd.station(m.section_cross_line(g, k, w), m.section_vstiff_no(g, k, w), m.section_offset(g, k, w), w);
        for (std::int32_t k1 = 1; k1 <= n - 1; ++k1)
          for (std::int32_t k2 = k1 + 1; k2 <= n; ++k2)
            if (st[k2] < st[k1]) {
              std::swap(st[k1], st[k2]);
              std::swap(m.section_cross_line(g, k1, w), m.section_cross_line(g, k2, w));
              std::swap(m.section_vstiff_no(g, k1, w), m.section_vstiff_no(g, k2, w));
              std::swap(m.section_offset(g, k1, w), m.section_offset(g, k2, w));
              if (w == 1) std::swap(m.section_names(g, k1), m.section_names(g, k2));
            }
      }
    }
  }

  // End points become start points; the end cross line of each section is the next start.
  for (std::int32_t g = 1; g <= ng; ++g) {
    if (!designed(g)) continue;
    const Girder gd{m, g, inb(m.girder_section_code, g) && m.girder_section_code(g) == box_girder_code};
    const std::int32_t n = count_of(m.section_count, g);
    if (n < 1 || !inb(m.section_station, g, n, 2, 2)) continue;
    for (std::int32_t k = n; k >= 2; --k)
      for (std::int32_t w = 1; w <= 2; ++w) {
        m.section_cross_line(g, k, w) = m.section_cross_line(g, k - 1, w);
        m.section_vstiff_no(g, k, w) = m.section_vstiff_no(g, k - 1, w);
        m.section_offset(g, k, w) = m.section_offset(g, k - 1, w);
      }
    for (std::int32_t w = 1; w <= 2; ++w) {
      m.section_cross_line(g, 1, w) = gd.first();
      m.section_vstiff_no(g, 1, w) = 0;
      m.section_offset(g, 1, w) = 0.0;
    }
    // Entry 2 of the cross-line table becomes the end cross line; the start cross line of each
    // web is kept here for the stations (the webs of a box girder may start in different panels).
    std::vector<std::array<std::int32_t, 2>> start(static_cast<std::size_t>(n + 1));
    for (std::int32_t k = 1; k <= n; ++k) start[k] = {m.section_cross_line(g, k, 1), m.section_cross_line(g, k, 2)};
    for (std::int32_t k = 1; k <= n - 1; ++k) m.section_cross_line(g, k, 2) = m.section_cross_line(g, k + 1, 1);
    m.section_cross_line(g, n, 2) = gd.last();

    for (std::int32_t w = 1; w <= gd.webs(); ++w) {
      m.section_station(g, n, w, 2) = gd.line_station(gd.last(), w);
      for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t p = start[k][w - 1];
        const double x = k == 1 ? gd.station(p, m.section_vstiff_no(g, k, w), m.section_offset(g, k, w), w) -
                                      gd.line_station(p, w)
                                : gd.station(p, m.section_vstiff_no(g, k, w), m.section_offset(g, k, w), w);
        m.section_station(g, k, w, 1) = x;
        if (k >= 2) m.section_station(g, k - 1, w, 2) = x;
      }
    }
  }
}

}  // namespace kavo::section
