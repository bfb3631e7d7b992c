#pragma once
// Small box sections with closed-form properties, shared by the box-section tests.
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/report/box_section.hpp"

namespace kavo::section::test {

// A single-cell box, flanges outside H: centre lines 2000 mm apart across, 1520 mm deep
// (H 1500, flanges 20, webs 12 mm), no outstands, no cross-fall, SM400 throughout.
inline BoxSectionMakeUp plain_box() {
  BoxSectionMakeUp m;
  m.height_mm = 1500;
  m.left_web_thickness_mm = m.right_web_thickness_mm = 12;
  m.left_web_grade = m.right_web_grade = "SM400";
  for (BoxFlangeMakeUp* f : {&m.upper, &m.lower}) {
    f->thickness_mm = 20;
    f->effective_width_mm = 1000;
    f->web_spacing_mm = 2000;
    f->apex_to_left_web_mm = 1000;
    f->rib_spacings_mm.resize(1);
    f->rib_spacings_mm(1) = 2000;
    f->grade = "SM400";
  }
  return m;
}

inline void set_ribs(BoxFlangeMakeUp& f, std::vector<double> spacings, std::array<double, 4> dims) {
  f.rib_count = static_cast<int>(spacings.size()) - 1;
  f.rib_spacings_mm.resize(spacings.size());
  for (std::size_t i = 0; i < spacings.size(); ++i) f.rib_spacings_mm(i + 1) = spacings[i];
  f.rib_dims_mm = dims;
}

inline BoxSectionCheckInputs all_points(int n = 60) {
  BoxSectionCheckInputs c;
  c.point_enabled.resize(n);
  c.point_enabled.fill(true);
  c.web_offsets_mm = {6, 6};
  return c;
}

inline SectionForces forces(double n, double sy, double sz, double t, double my, double mz) {
  return {n, sy, sz, t, my, mz};
}

// Runs the quiet calculation.
inline int compute(const BoxSectionMakeUp& m, BoxSectionResults& r, std::array<SectionForces, 2> cases = {},
                   BoxSectionOptions options = {}, BoxSectionCheckInputs checks = all_points(),
                   std::vector<SectionForces> steps = {}) {
  int layout = 14;
  return rtf_write_girder_section_report(0, layout, GirderSectionReportSwitches{}, 5, 20, 1, m, options, steps, cases,
                                         checks, r);
}

}  // namespace kavo::section::test
