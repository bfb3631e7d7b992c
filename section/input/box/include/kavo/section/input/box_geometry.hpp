#pragma once
// Geometry look-ups of box girders shared by the readers, the design, the reports and the
// drawings. They keep no state and report nothing.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kavo::section {

// Station (m along the girder line from its first point) where the transverse line through
// station l1 on web line 1 and station l2 on web line 2 (both in the panel of point p) cuts
// the girder line: the station of p at the girder's last point, 0 without a line (l1 < 0 or
// l2 <= 0) and in the section-only runs.
void girder_station_at(std::int32_t& g, std::int32_t& p, double& station_m, double& l1, double& l2);

// Longitudinal-rib layout of the upper (1) and lower (2) flange at distance s_m past point p:
// rib counts and count + 1 spacings (mm) that add up to the flange width. mode resolves a
// position on a change: 0 fewer ribs, -1 more ribs, 1 or 2 that side. With widths_given the
// widths (mm) are the caller's, otherwise the web spacings interpolated at the position.
void girder_rib_layout_at(std::array<double, 2>& factors, std::int32_t& g, std::int32_t& p, double& s_m,
                          double& width1_mm, double& width2_mm, std::int32_t& count1, std::vector<double>& spacings1,
                          std::int32_t& count2, std::vector<double>& spacings2, std::int32_t& mode,
                          std::int32_t& chosen_side, std::int32_t& widths_given);

// Steel volume (m3) of the longitudinal ribs of flange f of box girder g over design section
// s, with the rib count changing at the rib-change positions; 0 unless the load keyword is
// "WEIGHT" (the self-weight of the ribs for the grillage loads).
void grid_weight_per_member(std::string_view keyword, double& result, std::int32_t& g, std::int32_t& s,
                            std::int32_t& f);

// A straight segment: x of its first and second end, then y of its first and second end.
using Segment = std::array<double, 4>;

// Foot on segment b of the normal to segment a at distance c from a's first end: distance_m
// from b's first end to the foot; code -1 before b's first end, 0 between, +1 beyond.
void girder_perpendicular_projection(const Segment& a, const Segment& b, double& c, double& distance_m,
                                     std::int32_t& code);

// Distances (m) from girder point p to web lines a and b (1..4) along the normal to the
// girder-line chord from p to point q.
void girder_web_line_offsets(std::int32_t& g, std::int32_t& p, std::int32_t& q, std::int32_t& a, std::int32_t& b,
                             double& offset_a, double& offset_b);

// Real roots of a*t^3 + b*t^2 + m*t + q by the closed form (a quadratic or linear equation when
// the leading coefficients vanish); missing roots are -1e200.
std::array<double, 3> girder_cubic_roots(double a, double b, double m, double q);

// Where the normal to the girder line at distance s past point p (back from it at the last
// point) meets web line w (1..4), on the plan splines: distance_m along the web line from its
// point p, negative before it. The straight estimate over the panel stands where no spline
// root lies within 1 m of it; code is the estimate's position code (-1, 0, +1). A normal
// parallel to the web gives s with code +-1.
void girder_spline_line_cut(std::int32_t& w, std::int32_t& g, std::int32_t& p, double& s, double& distance_m,
                            std::int32_t& code);

// Stiffener boundary of the other web of panel p matching boundary n of web f (1 or 2); 0
// when it lies in the panel before.
std::int32_t girder_spline_cut_values(std::int32_t& g, std::int32_t& p, std::int32_t& f, std::int32_t& n);

// Transverse ribs of one panel from a 324 row: kind 11..15, 21..25 (first digit 2: equal
// spacing on web line 1; second digit 1 given spacings on web line 2, 2 equal spacing, 3 on the
// girder line, 4 from web line 1, 5 from web line 2); lists of n values. Given and equal
// spacings are sub-panel lengths; projected values are distances from the web line's point p.
// code: the last non-zero position code of a projection (a rib outside the panel).
void girder_cross_rib_projection(std::int32_t kind, std::int32_t n, std::int32_t g, std::int32_t p,
                                 std::int32_t flange, std::int32_t& code, const std::vector<double>& spacings1,
                                 const std::vector<double>& spacings2, std::vector<double>& web1,
                                 std::vector<double>& web2);

}  // namespace kavo::section
