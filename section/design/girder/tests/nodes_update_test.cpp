// Refresh of one girder's plate-geometry tables after a section's plates changed: on what it
// refreshes it must equal a full rebuild, and it must leave the rest as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/nodes_tables.hpp"
#include "girder_inputs_fixture.hpp"

namespace kavo::section {
namespace {

// Two main girders on points 1..4 at stations 0, 10, 20, 30 m with haunched heights and one
// stiffener at mid-panel. Sections: 1 from point 1 to station 15, 2 to station 25, 3 to point 4.
struct ThreeSections {
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  std::int32_t mode = 0, curve = 0, one = 1, two = 2, three = 3;
  bool upper = true, lower = true;

  ThreeSections() {
    testing::allocate_girder_inputs(4, 5);
    auto& s = areas().girder_line_spline_area;
    s.girder_line_coeffs.resize(2, 5, 4, 4);
    for (int g = 1; g <= 2; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = 3;
      m.section_count(g) = 3;
      const double z[4] = {10.0, 10.2, 10.3, 10.1}, h[4] = {2.0, 2.4, 2.2, 2.0};
      for (int k = 1; k <= 4; ++k) {
        m.girder_point_station(g, k) = 10.0 * (k - 1);
        m.girder_point_xyz(g, k, 3) = z[k - 1];
        m.girder_height(g, k) = h[k - 1] + 0.1 * (g - 1);
        m.girder_other_heights(g, k, 6) = 0.3;
      }
      for (int p = 1; p <= 3; ++p) {
        m.vstiff_count(g, p, 1) = 1;
        m.vstiff_spacing(g, p, 1, 1) = m.vstiff_spacing(g, p, 2, 1) = 5.0;
        // Curves: top and bottom levels linear over the panel, with a small bend.
        s.girder_line_coeffs(g, p + 1, 3, 1) = z[p - 1];
        s.girder_line_coeffs(g, p + 1, 3, 2) = (z[p] - z[p - 1]) / 10;
        s.girder_line_coeffs(g, p + 1, 4, 1) = z[p - 1] - h[p - 1];
        s.girder_line_coeffs(g, p + 1, 4, 2) = (z[p] - h[p] - z[p - 1] + h[p - 1]) / 10;
        s.girder_line_coeffs(g, p + 1, 4, 3) = 0.001;
        s.girder_line_coeffs(g, p + 1, 4, 4) = -0.0001;
      }
      for (int q = 1; q <= 3; ++q) {
        m.section_cross_line(g, q, 1) = q;
        m.section_cross_line(g, q, 2) = q + 1;
        m.section_vstiff_no(g, q, 1) = q == 1 ? 0 : 1;
        m.section_station(g, q, 1, 1) = q == 1 ? 0.0 : 10.0 * q - 5;
        m.section_station(g, q, 1, 2) = q == 3 ? 30.0 : 10.0 * q + 5;
      }
      m.section_cross_line(g, 3, 2) = 4;
      for (int q = 1; q <= 3; ++q)
        for (int end = 1; end <= 2; ++end) {
          m.upper_flange_thickness(g, q, end) = 0.020 + 0.004 * q + 0.002 * end;
          m.lower_flange_thickness(g, q, end) = 0.030 + 0.003 * q;
          m.web_plate_thickness(g, q, 1, end) = 0.010 + 0.001 * q;
          m.upper_flange_width(g, q, end) = 0.40 + 0.01 * end;
          m.lower_flange_width(g, q, end) = 0.50;
        }
    }
  }
  void full() {
    std::int32_t unit = 0, w1 = 0, w2 = 0;
    sect_girder_node_tables(mode, curve, one, two, three, unit, unit, unit, w1, w2, upper, lower);
  }
  void update(std::int32_t g, std::int32_t q) {
    std::int32_t unit = 0;
    const std::int32_t asked = q;
    sect_update_plate_tables(curve, g, q, one, two, three, unit, unit, unit, upper, lower);
    EXPECT_EQ(q, asked);
  }
  // New plates for section q of girder g.
  void change(int g, int q) {
    for (int end = 1; end <= 2; ++end) {
      m.upper_flange_thickness(g, q, end) += 0.007;
      m.lower_flange_thickness(g, q, end) += 0.005;
      m.web_plate_thickness(g, q, 1, end) += 0.002;
      m.upper_flange_width(g, q, end) += 0.05;
      m.lower_flange_width(g, q, end) += 0.03;
    }
  }
};

// Stiffener positions (point j, slot k) of girder g: k = 2 the panel end points, k = 1 the
// intermediate stiffeners at station 10 (j - 2) + 5.
double station_of(int j, int k) { return 10.0 * (j - 2) + 5.0 * k; }

TEST(GirderNodeUpdate, RefreshEqualsTheFullRebuildOnWhatItRefreshesAndKeepsTheRest) {
  for (const std::int32_t curve : {0, 1})
    for (int q = 1; q <= 3; ++q) {
      SCOPED_TRACE(::testing::Message() << "curve " << curve << " section " << q);
      ThreeSections f;
      f.curve = curve;
      f.full();
      f.change(1, q);
      const MainGirderModelArea before = f.m;
      f.update(1, q);
      const MainGirderModelArea refreshed = f.m;
      f.full();
      const MainGirderModelArea& rebuilt = f.m;

      // Section q. The stiffener where the next section starts takes section q's end plates in
      // the refresh and the next section's start plates in the full build: it is left out.
      const double a = f.m.section_station(1, q, 1, 1), b = f.m.section_station(1, q, 1, 2);
      const auto boundary = [&](int j, int k) { return q < 3 && j >= 2 && std::fabs(station_of(j, k) - b) < 1e-9; };
      // Section boundaries of sections s0 .. s1.
      const int s1 = q < 3 ? q + 1 : q, s0 = std::max(1, s1 - 1);
      for (int s = s0; s <= s1; ++s)
        for (int end = 1; end <= 2; ++end) {
          EXPECT_NEAR(refreshed.section_web_height(1, s, 1, end), rebuilt.section_web_height(1, s, 1, end), 1e-12);
          EXPECT_NEAR(refreshed.section_height_above_web(1, s, 1, end), rebuilt.section_height_above_web(1, s, 1, end),
                      1e-12);
        }
      EXPECT_NE(refreshed.section_web_height(1, q, 1, 1), before.section_web_height(1, q, 1, 1));
      // Plates at every stiffener position, the first point included.
      for (int j = 1; j <= 4; ++j)
        for (int k = 1; k <= 2; ++k) {
          if ((j == 1 && k == 2) || boundary(j, k)) continue;
          EXPECT_NEAR(refreshed.stiffener_web_thickness(1, j, k, 1), rebuilt.stiffener_web_thickness(1, j, k, 1), 1e-12);
          EXPECT_NEAR(refreshed.stiffener_upper_flange_thickness(1, j, k, 1),
                      rebuilt.stiffener_upper_flange_thickness(1, j, k, 1), 1e-12);
          EXPECT_NEAR(refreshed.stiffener_lower_flange_thickness(1, j, k, 1),
                      rebuilt.stiffener_lower_flange_thickness(1, j, k, 1), 1e-12);
          EXPECT_NEAR(refreshed.stiffener_upper_flange_width(1, j, k), rebuilt.stiffener_upper_flange_width(1, j, k), 1e-12);
          EXPECT_NEAR(refreshed.stiffener_lower_flange_width(1, j, k), rebuilt.stiffener_lower_flange_width(1, j, k), 1e-12);
        }
      // Web heights: panel end points always; intermediate stiffeners with the curves, or inside q.
      for (int j = 1; j <= 4; ++j)
        for (int k = 1; k <= 2; ++k) {
          if ((j == 1 && k == 2) || boundary(j, k)) continue;
          const bool end_point = k == 2 || j == 1;
          const double x = j == 1 ? 0.0 : station_of(j, k);
          const bool inside = x >= a - 1e-9 && x <= b + 1e-9;  // the boundary is left out above
          const bool outside = x < a - 1e-9 || x > b + 1e-9;
          SCOPED_TRACE(::testing::Message() << "point " << j << " slot " << k);
          if (end_point || curve != 0 || inside) {
            EXPECT_NEAR(refreshed.stiffener_web_height(1, j, k, 1), rebuilt.stiffener_web_height(1, j, k, 1), 1e-12);
            EXPECT_NEAR(refreshed.stiffener_height_above_web(1, j, k, 1), rebuilt.stiffener_height_above_web(1, j, k, 1),
                        1e-12);
          } else {
            ASSERT_TRUE(outside);
            EXPECT_EQ(refreshed.stiffener_web_height(1, j, k, 1), before.stiffener_web_height(1, j, k, 1));
          }
        }
      for (int j = 2; j <= 4; ++j)
        EXPECT_NEAR(refreshed.girder_point_web_levels(1, j, 1), rebuilt.girder_point_web_levels(1, j, 1), 1e-12);
      // The other girder, the maxima and the distances stay as they were.
      EXPECT_EQ(refreshed.girder_max_level(1), before.girder_max_level(1));
      for (int j = 1; j <= 4; ++j)
        for (int k = 1; k <= 2; ++k) {
          EXPECT_EQ(refreshed.stiffener_web_height(2, j, k, 1), before.stiffener_web_height(2, j, k, 1));
          EXPECT_EQ(refreshed.stiffener_distance(1, j, k, 1), before.stiffener_distance(1, j, k, 1));
        }
    }
}

TEST(GirderNodeUpdate, ASectionOutsideTheGirderChangesNothing) {
  ThreeSections f;
  f.full();
  const MainGirderModelArea before = f.m;
  for (const auto& [g, q] : {std::pair{1, 0}, std::pair{1, 4}, std::pair{3, 1}, std::pair{0, 1}}) {
    f.update(g, q);
    EXPECT_EQ(f.m.section_web_height(1, 1, 1, 1), before.section_web_height(1, 1, 1, 1));
  }
}

}  // namespace
}  // namespace kavo::section
