// Interpolation and the governing section forces at a girder point, where the member that ends
// there and the member that begins there meet with different forces.
#include <cmath>

#include "kavo/section/design/sizing_helpers.hpp"

namespace kavo::section {

double math_lerp(double a, double b, double t) { return a + (b - a) * t; }

void sec_point_forces_at(std::array<double, 6>& result, std::int32_t load_case, std::int32_t girder,
                         std::int32_t point, std::int32_t first_point, std::int32_t last_point,
                         std::int32_t /*girder_count*/, std::int32_t /*cross_line_count*/,
                         const Array4<double>& point_forces, const Array5<double>& force_splines) {
  const std::int32_t g = girder, p = point, c = load_case;
  if (p == last_point) {
    // Only the last member reaches the point: its end values.
    for (int k = 0; k < 6; ++k) result[static_cast<std::size_t>(k)] = point_forces(g, p - 1, c, k + 7);
    return;
  }
  if (p == first_point) {
    for (int k = 0; k < 6; ++k) result[static_cast<std::size_t>(k)] = point_forces(g, p, c, k + 1);
    return;
  }
  if (p < first_point) {
    result.fill(0.0);
    return;
  }
  // After the point: the member forces, with the moments from the cubics' values at the point.
  std::array<double, 6> after{point_forces(g, p, c, 1),       point_forces(g, p, c, 2),
                              point_forces(g, p, c, 3),       point_forces(g, p, c, 4),
                              force_splines(g, p, c, 1, 1),   force_splines(g, p, c, 2, 1)};
  std::array<double, 6> before{};
  for (int k = 0; k < 6; ++k) before[static_cast<std::size_t>(k)] = point_forces(g, p - 1, c, k + 7);

  // Components 2..6: the side of larger magnitude; a tie keeps the value after the point.
  for (std::size_t k = 1; k < 6; ++k) result[k] = std::fabs(after[k]) < std::fabs(before[k]) ? before[k] : after[k];

  // The axial force of the maximum and minimum cases follows the order of the two cases at the
  // point, so that case 1 stays the upper and case 2 the lower envelope.
  const double a1 = after[0], b1 = before[0];
  if (c == 1) {
    const bool ordered = point_forces(g, p, 2, 1) <= a1;
    result[0] = ordered ? std::fmax(a1, b1) : std::fmin(a1, b1);
  } else if (c == 2) {
    const bool ordered = a1 <= point_forces(g, p, 1, 1);
    result[0] = ordered ? std::fmin(a1, b1) : std::fmax(a1, b1);
  } else {
    result[0] = std::fabs(a1) < std::fabs(b1) ? b1 : a1;
  }
}

}  // namespace kavo::section
