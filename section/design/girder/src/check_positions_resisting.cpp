// Moments the flanges of a section can resist at its ends and at the point that decided them.
#include "kavo/section/design/check_positions.hpp"

namespace kavo::section {

ResistingMomentTable resisting_moment_table(const ResistingMomentInput& in) {
  ResistingMomentTable t{};
  if (in.composite_run) return t;  // the composite section has no single steel lever arm
  for (int i = 1; i <= 2; ++i) {
    // Compression is negative: the upper flange under the maximum case and the lower flange
    // under the minimum case.
    const double sigma[3][3] = {{0, 0, 0}, {0, -in.a3[i - 1], in.a1[i - 1]}, {0, in.a2[i - 1], -in.a4[i - 1]}};
    for (int f = 1; f <= 2; ++f)
      for (int c = 1; c <= 2; ++c)
        t[i][f][c] = resisting_moment_knm(sigma[f][c], in.end_iy_m4[i - 1], in.end_edge_m[i - 1][f - 1]);
  }
  for (int f = 1; f <= 2; ++f) {
    for (int c = 1; c <= 2; ++c) {
      const std::int32_t p = in.deciding_position[f - 1];
      // A plate decided at a section end, in the other case, or nowhere (code 0) keeps the
      // start's moment.
      if ((p != -3 && p <= 0) || in.deciding_case[f - 1] != c || !in.deciding_point) {
        t[3][f][c] = t[1][f][c];
        t[4][f][c] = 0.0;
        continue;
      }
      const ResistingMomentInput::PointValues v = in.deciding_point(f, c);
      const bool compression = (f == 1 && c == 1) || (f == 2 && c == 2);
      const double sigma = compression ? -v.allowable_nmm2 : v.allowable_nmm2;
      t[3][f][c] = resisting_moment_knm(sigma, v.iy_m4, v.edge_m);
      t[4][f][c] = v.distance_m;
    }
  }
  return t;
}

}  // namespace kavo::section
