#pragma once
// Curves along the girders: the Akima (1970) slope scheme, the girder-line, box-line and deck-line
// curve builds, the evaluation of girder levels and the bending-moment curves of the main girders.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "kavo/array.hpp"

namespace kavo::section {

// Cubic coefficients through n points (x strictly increasing); interval i from point i to i + 1,
// t = x - x(i). Rows are 1-based views: x[0] is point 1. n <= 1 writes nothing.
void akima_coefficients(const double* x, const double* y, int n, double* A, double* B, double* C, double* D);

// Level of girder g past point q: r 1 / 2 web of a box girder, 3 the girder line; kind 1 top level,
// any other the bottom level; c metres past point q (negative before it).
void girder_eval_spline(std::int32_t& g, std::int32_t& q, std::int32_t& r, std::int32_t& kind, double& c,
                        double& value);

// mode 1: plan curves only; any other value: plan and level curves.
void girder_build_splines(std::int32_t& mode);

// Diaphragm-direction cross-fall differences of box girder g (the curve build's
// girder_spline_point_values): the rise of each web's top level from its point on the cross
// line to the point's square section, into box_height_offset (g, p, 3..4) and columns 3..4 of
// the diaphragm cross-fall table. Needs the finished top-level curves of the box lines.
void box_auto_diaphragm_cross_fall(std::int32_t& g);

// Cross-fall differences (g, p, 1..4) of every main box girder into work array 164: columns 1, 2
// the girder line's top level less each web's top at its crossing; columns 3, 4 the same of
// the bottom levels when the box setting begins with "DIA", zero otherwise. Needs the curves.
void box_auto_cross_fall();

// Coordinate curves x, y, z of every deck line over its stations.
void deck_line_splines();

// Bending-moment curves of the designed main girders from the member-end forces; the reduced
// support moments are written back into member_forces (g, panel, component, 1..12).
void girder_moment_curves(const std::array<std::string_view, 4>& force_component_names, std::int32_t& nG,
                          std::int32_t& nC, const Array3<double>& girder_support_reduction,
                          const Array2<std::int32_t>& girder_point_kind, const Array1<std::int32_t>& girder_kind,
                          const Array1<std::int32_t>& girder_first_point,
                          const Array1<std::int32_t>& girder_panel_count, const Array2<double>& girder_point_station,
                          Array4<double>& girder_member_forces, Array5<double>& girder_moment_coeffs,
                          Array4<double>& girder_moment_peaks);

// Allocation of the curve tables for a run (coefficients 0, peak positions -1).
void curve_allocate_tables(std::int32_t nG, std::int32_t nC, std::int32_t nL);

}  // namespace kavo::section
