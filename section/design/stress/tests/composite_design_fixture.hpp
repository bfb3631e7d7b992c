#pragma once
// The composite plate girder of the composite design tests: G1 SEC4 steel (the sizing fixture)
// under a slab of 2.6 m x 0.24 m on an 80 mm haunch (n = 7), the basic cases 1 to 4 and the
// secondary cases of creep, shrinkage and temperature (code 3), D13 bars.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "composite_design_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/design/stress_composite.hpp"
#include "sizing_loop_fixture.hpp"

namespace kavo::section::testing {

class CompositeDesignTest : public SizingFixture {
 protected:
  static constexpr int C = 3, Ns = 3, V = 8, S = 18, L = 10, K = 6;

  // moment / shear: case 1 (sagging positive); case 2 scaled as in the plate-girder fixture;
  // dead loads before and after composite action m3, m4 (kN·m) with shears s3, s4 (kN).
  void build_composite(double moment = 3000, double shear = 800, double m3 = 2000, double m4 = 1000,
                       double s3 = 300, double s4 = 150, std::string_view script = "") {
    build(moment, shear, script);
    auto& k = areas().design_counts_area;
    k.temperature_case_code = 3;
    k.stress_component_count = S;
    k.first_extra_component = 15;
    k.load_case_count = L;
    k.excluded_load_case = 10;
    k.section_step_count = K;
    k.n_es_ec = 7;
    k.e_steel_nmm2 = 200000;
    k.creep_fai_1 = 2;
    k.creep_fai_2 = 4;
    k.shrink_eps = 0.0002;
    k.t_alpha = 1.2e-5;
    areas().design_driver_area.creep_modular_ratio_1 = 14;
    areas().design_driver_area.creep_modular_ratio_2 = 21;
    rc().girder_type = 3;
    m().girder_station = m().girder_point_station;

    // Slab 240 mm on an 80 mm haunch, outstands of 1220 mm: 2600 mm effective; D13 bars.
    for (int n = 92; n <= 99; ++n) allocate_work_array(n, WorkElement::real, {1, C, 2});
    for (int n = 100; n <= 102; ++n) allocate_work_array(n, WorkElement::real, {1, C, 2, 2});
    allocate_work_array(103, WorkElement::real, {1, C});
    allocate_work_array(105, WorkElement::integer, {1});
    allocate_work_array(106, WorkElement::integer, {1, 2});
    for (int n = 107; n <= 113; ++n) allocate_work_array(n, WorkElement::real, {1, 2});
    for (int n = 114; n <= 115; ++n) allocate_work_array(n, WorkElement::integer, {1, 2});
    for (int n = 326; n <= 329; ++n) allocate_work_array(n, WorkElement::real, {1, C, 4, 2});
    allocate_work_array(330, WorkElement::real, {1, Ns, 3, 4, 12});
    allocate_work_array(331, WorkElement::real, {1, C, 4, 12});
    allocate_work_array(332, WorkElement::real, {1, Ns, 3, 10});
    allocate_work_array(333, WorkElement::real, {1, C, 10});
    allocate_work_array(334, WorkElement::real, {1, Ns, 3, 11});
    allocate_work_array(335, WorkElement::real, {1, C, 11});
    auto& w = areas().work_array_area;
    for (int p = 1; p <= C; ++p)
      for (int web = 1; web <= 2; ++web) {
        w(92).real(1, p, web) = 240;
        w(93).real(1, p, web) = 80;
        w(96).real(1, p, web) = 1220;
        w(97).real(1, p, web) = 1220;
        for (int v = 1; v <= 2; ++v) w(100).real(1, p, web, v) = w(101).real(1, p, web, v) = 1220;
      }
    w(108).real(1, 1) = w(109).real(1, 1) = 13;
    w(110).real(1, 1) = w(111).real(1, 1) = 100;
    w(112).real(1, 1) = w(113).real(1, 1) = 40;
    w(114).integer(1, 1) = w(115).integer(1, 1) = 10;

    allocate_composite_results();
    auto& M = m();
    auto& t = r();
    auto& coeffs = areas().girder_line_spline_area.girder_moment_coeffs;
    const double ms[2] = {m3, m4}, ss[2] = {s3, s4};
    for (int c = 3; c <= 4; ++c) {
      const double mm = ms[c - 3], sh = ss[c - 3];
      for (int p = 1; p <= 2; ++p) {
        M.section_force(1, p, c, 3) = M.section_force(1, p, c, 9) = -sh;
        M.section_force(1, p, c, 5) = M.section_force(1, p, c, 11) = -mm;
        coeffs(1, p, c, 1, 1) = -mm;
      }
      for (int b = 1; b <= 2; ++b) {
        t.BoundaryForceTable(1, b, c, 3) = -sh;
        t.BoundaryForceTable(1, b, c, 5) = -mm;
      }
      t.CheckPointForceTable(1, 1, c, 3) = -sh;
      t.CheckPointForceTable(1, 1, c, 5) = -mm;
    }
  }

  void allocate_composite_results() {
    auto& t = r();
    auto states = [&](auto& set, auto... ext) {
      for (auto* x : {&set.area, &set.inertia, &set.lateral_inertia, &set.torsion, &set.axis}) x->resize(ext..., K);
    };
    states(t.SectionPointResultSet, 1, Ns, 4);
    for (auto* x : {&t.SectionPointResultSet.steel_edges, &t.SectionPointResultSet.slab_faces,
                    &t.SectionPointResultSet.reinforcement})
      x->resize(1, Ns, 4, 2, K);
    states(t.GirderPointResultSet, 1, C);
    for (auto* x : {&t.GirderPointResultSet.steel_edges, &t.GirderPointResultSet.slab_faces,
                    &t.GirderPointResultSet.reinforcement})
      x->resize(1, C, 1, 2, K);
    states(t.SubPanelResultSet, 1, C, 2, V);
    for (auto* x : {&t.SubPanelResultSet.steel_edges, &t.SubPanelResultSet.slab_faces,
                    &t.SubPanelResultSet.reinforcement})
      x->resize(1, C, 2, V, 1, 2, K);
    t.PositionSteelStressTable.resize(1, Ns, 3, 6, S);
    t.PositionConcreteStressTable.resize(1, Ns, 3, 2, S);
    t.PositionRebarStressTable.resize(1, Ns, 3, 2, S);
    t.PositionShearStressTable.resize(1, Ns, 3, 2, S);
    t.PositionCaseCombinedTable.resize(1, Ns, 3, 4, L);
    t.PositionCaseAllowableTable.resize(1, Ns, 3, 2, L);
    t.PositionCaseAuxTable.resize(1, Ns, 3, 4, L);
    t.PositionSecondaryForceTable.resize(1, Ns, 4, 3, 2);
    t.NodeSteelStressTable.resize(1, C, 6, S);
    t.NodeConcreteStressTable.resize(1, C, 2, S);
    t.NodeRebarStressTable.resize(1, C, 2, S);
    t.NodeShearStressTable.resize(1, C, 2, S);
    t.NodeCaseCombinedTable.resize(1, C, 4, L);
    t.NodeCaseAllowableTable.resize(1, C, 2, L);
    t.NodeCaseAuxTable.resize(1, C, 4, L);
    t.NodeSecondaryForceTable.resize(1, C, 4, 2);
    for (auto* x : {&t.NodeUpperStressC2Table, &t.NodeUpperStressC3Table, &t.NodeShearC2MagnitudeTable})
      x->resize(1, C, 2, 2);
    t.SubPanelSteelStressTable.resize(1, C, 2, V, 6, S);
    t.SubPanelConcreteStressTable.resize(1, C, 2, V, 2, S);
    t.SubPanelRebarStressTable.resize(1, C, 2, V, 2, S);
    t.SubPanelShearStressTable.resize(1, C, 2, V, 2, S);
    t.SubPanelCaseCombinedTable.resize(1, C, 2, V, 4, L);
    t.SubPanelCaseAllowableTable.resize(1, C, 2, V, 2, L);
    t.SubPanelCaseAuxTable.resize(1, C, 2, V, 4, L);
    t.SubPanelSecondaryForceTable.resize(1, C, 2, V, 4, 2);
  }

  SectionSizingOutcome run(std::int32_t pass_limit = sizing_pass_limit, std::int32_t mode = 0) {
    composite_detail::CompositeDesignServices svc;
    svc.pass_limit = pass_limit;
    return composite_detail::composite_design_loop(mode, true, true, 1, 1, svc);
  }

  struct Plates {
    double uw, ut, lw, lt, w;
    bool operator==(const Plates&) const = default;
  };
  Plates plates() {
    return {m().upper_flange_width(1, 1, 1), m().upper_flange_thickness(1, 1, 1), m().lower_flange_width(1, 1, 1),
            m().lower_flange_thickness(1, 1, 1), m().web_plate_thickness(1, 1, 1, 1)};
  }

  // The records of a stored place as the kernels take them.
  std::vector<double> steel_record(int place) {
    std::vector<double> out(static_cast<std::size_t>(S) * 4);
    for (int k = 1; k <= S; ++k)
      for (int i = 1; i <= 4; ++i)
        out[fibre_index(k, i)] = place < 0 ? r().PositionSteelStressTable(1, 1, -place, i, k) : r().NodeSteelStressTable(1, place, i, k);
    return out;
  }
  std::vector<double> concrete_record(int place) {
    std::vector<double> out(static_cast<std::size_t>(S) * 2);
    for (int k = 1; k <= S; ++k)
      for (int i = 1; i <= 2; ++i)
        out[pair_index(k, i)] = place < 0 ? r().PositionConcreteStressTable(1, 1, -place, i, k) : r().NodeConcreteStressTable(1, place, i, k);
    return out;
  }
};

}  // namespace kavo::section::testing
