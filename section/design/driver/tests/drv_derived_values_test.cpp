// Values the design run derives between its readers, checked by hand against their rules on
// check runs whose readers plant the input: the product-of-inertia flag and the box-web
// references, the section flags of table 209, the composite ratios and their report texts,
// and the presets of the section-only runs.
#include <string>
#include <vector>

#include "drv_internal.hpp"
#include "drv_test_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/design/drv_work_arrays.hpp"

namespace kavo::section {
namespace {

using testing::DriverTest;

const char* kZoz = "TITLE: x\r\n[END_ALL]\r\n";

WorkArray& wa(int n) { return areas().work_array_area(n); }

class DerivedValues : public DriverTest {
 protected:
  // Recording services of a run with G girders over C cross lines in the given mode; the
  // control-block reader then runs set_controls.
  DrvServices services(std::int32_t mode, std::int32_t G, std::int32_t C,
                       std::function<void()> set_controls = [] {}) {
    DrvServices s = recording_services(mode);
    auto recorded = s.zoz_read_control_blocks;
    s.zoz_read_control_blocks = [=](Counter& lat, Counter& t, Counter& m, Counter& g, Counter& c, Counter& v,
                                    Counter& further) {
      recorded(lat, t, m, g, c, v, further);
      g = G;
      c = C;
      set_controls();
    };
    return s;
  }
  void run(const DrvServices& s) {
    first_call_ = calls().size();
    const DesignOutcome o = drv_design_sections(s);
    ASSERT_FALSE(o.end_program) << o.reason;
  }
  // Called in the last run.
  bool ran(const std::string& name) const {
    for (std::size_t i = first_call_; i < calls().size(); ++i)
      if (calls()[i] == name) return true;
    return false;
  }
  std::size_t first_call_ = 0;
};

// ---- product of inertia and box-web references -------------------------------------------------

TEST_F(DerivedValues, ProductOfInertiaFlagCountsOnlyDesignedBoxGirders) {
  struct Case {
    const char* setting;
    std::vector<int> section_codes;  // per girder, 2 a box girder
    std::vector<int> status;         // per girder, above 0 not designed
    bool neglected;
  };
  const std::vector<Case> cases = {
      {"自動", {2, 1, 1}, {0, 0, 0}, false},  // exactly one box
      {"自動", {2, 2, 1}, {0, 0, 0}, true},
      {"自動", {1, 1, 1}, {0, 0, 0}, true},   // none
      {"自動", {2, 2, 1}, {0, 1, 0}, false},  // the second box is not designed
      {"Y", {2, 1, 1}, {0, 0, 0}, true},
      {"NO", {2, 2, 2}, {0, 0, 0}, false},
      {"yes", {2, 1, 1}, {0, 0, 0}, false},  // lower case is the automatic setting
      {"yes", {2, 2, 1}, {0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    AreasGuard fresh;
    open_run(kZoz, start_check);
    DrvServices s = services(2, 3, 4, [&] {
      auto& rc = areas().run_control_area;
      rc.no_consider_ixy = utf8_to_cp932(c.setting);
      rc.dis_center_t_web_to_edge_mm = 12.5;
      rc.dis_center_type = "OUT";
    });
    s.zoz_read_limit_value_short = [&] {
      for (int g = 1; g <= 3; ++g) areas().main_girder_model_area.limit_value_mark(g) = c.status[static_cast<std::size_t>(g - 1)];
    };
    s.zoz_read_sec_box_web_name = [&](Counter&) {
      for (int g = 1; g <= 3; ++g)
        areas().main_girder_model_area.girder_section_code(g) = c.section_codes[static_cast<std::size_t>(g - 1)];
    };
    run(s);
    EXPECT_EQ(areas().design_driver_area.ixy_neglected, c.neglected) << c.setting << " " << c.section_codes[1];
    for (int g = 1; g <= 3; ++g) {
      const bool designed = c.status[static_cast<std::size_t>(g - 1)] <= 0;
      const bool box = c.section_codes[static_cast<std::size_t>(g - 1)] == 2;
      for (int side = 1; side <= 2; ++side) {
        // Arrays 188/189 are the model's web reference tables.
        const auto& m = areas().main_girder_model_area;
        if (!designed) {
          EXPECT_EQ(m.web_position_code(g, side), std::string(6, ' ')) << "a girder that is not designed is not touched";
          continue;
        }
        EXPECT_EQ(m.web_position_distance(g, side), box ? 12.5 : 0.0) << g;
        EXPECT_EQ(m.web_position_code(g, side), box ? "OUT   " : "CENTER") << g;
      }
    }
  }
}

// ---- section flags of table 209 -----------------------------------------------------------------

TEST_F(DerivedValues, SectionFlagMarksAPointWhosePanelsCarryAnIyAbove99) {
  // Girder 1 over cross lines 1..8: section points over panels 1, 2..4, 5 and (the last) 6..7;
  // a range of several panels is scanned without its last panel, and the last point's range
  // ends one panel earlier, so the panels scanned are 1 | 2, 3 | 5 | 6. Girder 2's only point
  // (3..3) is also its last: 3..2 scans nothing.
  struct Case {
    int girder, panel;
    double iy;
    std::vector<int> flags1;  // section points 1..4 of girder 1
    int flag2;
  };
  const std::vector<Case> cases = {
      {0, 0, 0.0, {0, 0, 0, 0}, 0},         {1, 1, 100.0, {-1, 0, 0, 0}, 0},
      {1, 3, 99.5, {0, -1, 0, 0}, 0},       {1, 4, 1000.0, {0, 0, 0, 0}, 0},
      {1, 5, 99.0, {0, 0, 0, 0}, 0},        {1, 5, 99.01, {0, 0, -1, 0}, 0},
      {1, 6, 150.0, {0, 0, 0, -1}, 0},      {1, 7, 150.0, {0, 0, 0, 0}, 0},
      {2, 3, 150.0, {0, 0, 0, 0}, 0},       {2, 2, 150.0, {0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    AreasGuard fresh;
    open_run(kZoz, start_check);
    DrvServices s = services(2, 2, 8, [] { areas().design_driver_area.section_point_capacity = 6; });
    s.zoz_read_section_blocks = [&] {
      const int ranges[4][2] = {{1, 1}, {2, 4}, {5, 5}, {6, 7}};
      areas().main_girder_model_area.section_count(1) = 4;
      for (int p = 1; p <= 4; ++p) {
        areas().main_girder_model_area.section_cross_line(1, p, 1) = ranges[p - 1][0];
        areas().main_girder_model_area.section_cross_line(1, p, 2) = ranges[p - 1][1];
      }
      areas().main_girder_model_area.section_count(2) = 1;
      areas().main_girder_model_area.section_cross_line(2, 1, 1) = areas().main_girder_model_area.section_cross_line(2, 1, 2) = 3;
      for (double& v : wa(44).reals) v = 0.05;
      if (c.girder > 0) wa(44).real(c.girder, c.panel, 1) = c.iy;
      wa(44).real(1, 2, 2) = 500.0;  // after composition: never looked at
    };
    s.zoz_read_flange_b_t_mat = [](Counter&, Counter&) {
      for (int& f : wa(209).integers) f = -1;  // a flag left from an earlier pass
    };
    run(s);
    for (int p = 1; p <= 4; ++p)
      EXPECT_EQ(wa(209).integer(1, p), c.flags1[static_cast<std::size_t>(p - 1)])
          << "Iy " << c.iy << " on girder " << c.girder << " panel " << c.panel << ", section point " << p;
    EXPECT_EQ(wa(209).integer(2, 1), c.flag2) << c.girder << " " << c.panel;
    // Places of the table beyond a girder's section points are no section of it: left as found.
    ASSERT_GE(wa(209).extent[1], 6);
    for (int p = 5; p <= 6; ++p) EXPECT_EQ(wa(209).integer(1, p), -1) << "girder 1, place " << p;
    for (int p = 2; p <= 6; ++p) EXPECT_EQ(wa(209).integer(2, p), -1) << "girder 2, place " << p;
  }
}

TEST_F(DerivedValues, SectionFlagsOfAGirderThatIsNotDesignedAreLeftAlone) {
  open_run(kZoz, start_check);
  DrvServices s = services(2, 2, 4, [] { areas().design_driver_area.section_point_capacity = 3; });
  s.zoz_read_limit_value_short = [] { areas().main_girder_model_area.limit_value_mark(2) = 1; };
  s.zoz_read_section_blocks = [] {
    for (int g = 1; g <= 2; ++g) {
      areas().main_girder_model_area.section_count(g) = 1;
      areas().main_girder_model_area.section_cross_line(g, 1, 1) = 1;
      areas().main_girder_model_area.section_cross_line(g, 1, 2) = 1;
    }
  };
  s.zoz_read_flange_b_t_mat = [](Counter&, Counter&) { wa(209).integer(2, 1) = 5; };
  run(s);
  EXPECT_EQ(wa(209).integer(2, 1), 5);
  EXPECT_EQ(wa(209).integer(1, 1), 0);
}

// ---- point stations and the alignment file ------------------------------------------------------

TEST_F(DerivedValues, StationsTheAlignmentFileRefinesReachTheStationTable) {
  open_run(kZoz, start_check);
  DrvServices s = services(2, 2, 4);
  s.zoz_read_sec_box_web_name = [](Counter&) {
    auto& st = areas().main_girder_model_area.girder_station;
    for (long g = 1; g <= 2; ++g)
      for (long c = 1; c <= 4; ++c) st(g, c) = 10.0 * double(c - 1) + 0.5 * double(g - 1);
  };
  bool seen = false;
  s.drv_read_alignment_file = [&] {
    auto& m = areas().main_girder_model_area;
    ASSERT_EQ(m.girder_point_station.extent(1), 2u);
    ASSERT_EQ(m.girder_point_station.extent(2), m.girder_station.extent(2));
    // The reader starts from the stations of the grid ...
    EXPECT_EQ(m.girder_point_station(2, 3), 20.5);
    seen = true;
    // ... and replaces two of them by the stations along the alignment.
    m.girder_point_station(1, 2) = 10.125;
    m.girder_point_station(2, 4) = 30.375;
  };
  run(s);
  ASSERT_TRUE(seen);
  const auto& m = areas().main_girder_model_area;
  EXPECT_EQ(m.girder_station(1, 2), 10.125);
  EXPECT_EQ(m.girder_station(2, 4), 30.375);
  EXPECT_EQ(m.girder_station(2, 3), 20.5);
  EXPECT_EQ(m.girder_point_station(1, 2), 10.125);
}

// ---- composite ratios and texts ---------------------------------------------------------------

TEST_F(DerivedValues, CompositeRatiosAndTheirReportTexts) {
  struct Case {
    double n, phi1, phi2, es, eps, alpha;
    double ratio1, ratio2;
    const char *n_text, *r1_text, *r2_text, *es_number, *eps_number, *alpha_number, *phi1_text, *phi2_text;
  };
  const std::vector<Case> cases = {
      {7, 2, 4, 200000, 0.0002, 0.000012, 14, 21, "7", "14", "21", "2.0", "20", "12", "2", "4"},
      // n = 7.5: 7.5 (1 + 1) = 15 and 7.5 (1 + 2) = 22.5; only a trailing ".0" is cut.
      {7.5, 2, 4, 210000, 0.00015, 0.0000105, 15, 22.5, "7.5", "15", "22.5", "2.1", "15", "10.5", "2", "4"},
      {0, 0, 0, 0, 0, 0, 0, 0, "0", "0", "0", "0.0", "0", "0", "0", "0"},
  };
  for (const Case& c : cases) {
    AreasGuard fresh;
    open_run(kZoz, start_check);
    DrvServices s = services(2, 2, 4);
    s.zoz_read_sec_option_composite = [&](Counter&, Counter&) {
      auto& d = areas().design_driver_area;
      d.girder_type_code = d.girder_type_codes[2];
      auto& k = areas().design_counts_area;
      k.n_es_ec = c.n;
      k.creep_fai_1 = c.phi1;
      k.creep_fai_2 = c.phi2;
      k.e_steel_nmm2 = c.es;
      k.shrink_eps = c.eps;
      k.t_alpha = c.alpha;
    };
    run(s);
    const auto& d = areas().design_driver_area;
    EXPECT_DOUBLE_EQ(d.modular_ratio, c.n);
    EXPECT_DOUBLE_EQ(d.creep_modular_ratio_1, c.ratio1);
    EXPECT_DOUBLE_EQ(d.creep_modular_ratio_2, c.ratio2);
    const std::string x5 = "{\\f11 ×}10{\\super 5}", x4 = "{\\f11 ×}10{\\super 4}";
    EXPECT_EQ(d.modular_ratio_text.trimmed_str(), c.n_text);
    EXPECT_EQ(d.creep_ratio_text_1.trimmed_str(), c.r1_text);
    EXPECT_EQ(d.creep_ratio_text_2.trimmed_str(), c.r2_text);
    EXPECT_EQ(cp932_to_utf8(d.steel_modulus_text.trimmed_str()), c.es_number + x5);
    EXPECT_EQ(cp932_to_utf8(d.steel_modulus_text_kn.trimmed_str()), c.es_number + x4);
    EXPECT_EQ(cp932_to_utf8(d.shrinkage_strain_text.trimmed_str()), c.eps_number + std::string("{\\f11 ×}10{\\super -5}"));
    EXPECT_EQ(cp932_to_utf8(d.thermal_expansion_text.trimmed_str()),
              c.alpha_number + std::string("{\\f11 ×}10{\\super -6}"));
    EXPECT_EQ(d.creep_factor_text_1.trimmed_str(), c.phi1_text);
    EXPECT_EQ(d.creep_factor_text_2.trimmed_str(), c.phi2_text);
    // Adjusted to the left: the texts start with their first character.
    EXPECT_NE(d.modular_ratio_text.view()[0], ' ');
  }
}

TEST_F(DerivedValues, ANonCompositeRunLeavesTheCompositeTextsAsTheyWere) {
  open_run(kZoz, start_check);
  DrvServices s = services(2, 2, 4);
  s.zoz_read_sec_option_composite = [](Counter&, Counter&) {
    auto& d = areas().design_driver_area;
    d.modular_ratio = 8.0;
    d.modular_ratio_text = "8";
    d.steel_modulus_text = "KEPT";
    areas().design_counts_area.n_es_ec = 6.0;
  };
  run(s);
  const auto& d = areas().design_driver_area;
  EXPECT_EQ(d.modular_ratio, 8.0);
  EXPECT_EQ(d.modular_ratio_text.trimmed_str(), "8");
  EXPECT_EQ(d.steel_modulus_text.trimmed_str(), "KEPT");
}

// ---- presets of the section-only runs -------------------------------------------------------------

TEST_F(DerivedValues, SectionOnlyRunsPresetTheirSwitchesAndTheFirstPanelsStiffenerMarks) {
  struct Case {
    std::int32_t mode, max_h_stiff;
    double m_max, m_min;  // fifth value (the moment) of cases 1 and 2 at girder 1, point 1
    int mark_case1, mark_case2;
  };
  const std::vector<Case> cases = {
      {-11, 2, -50.0, 40.0, 2, 2},  {-12, 12, -50.0, 40.0, 1, 1}, {-13, 1, 50.0, 40.0, 0, 1},
      {-11, 120, -50.0, -40.0, 1, 0}, {-12, 0, -50.0, 40.0, 0, 0}, {-13, -1, -50.0, 40.0, 0, 0},
      {-11, 2, 0.0, 0.0, 0, 0},
  };
  for (const Case& c : cases) {
    AreasGuard fresh;
    open_run(kZoz, start_check);
    DrvServices s = services(c.mode, 1, 2, [&] {
      auto& rc = areas().run_control_area;
      rc.max_h_stiff_number = c.max_h_stiff;
      rc.automatic_h_stiff = -1;
      rc.automatic_v_stiff = 2;
      rc.donot_design_cross = rc.donot_design_sway = rc.donot_design_lateral = 0;
      rc.donot_design_support_stiff_or_dia = 0;
      rc.yes_draw_z_dir_curve = rc.yes_draw_xy_dir_curve = -1;
      rc.fixed_distance_upper_m = 3.0;
      rc.fixed_distance_lower_m = 2.0;
    });
    s.zoz_read_section_force_rows = [&](Counter&, Counter&, int) {
      auto& f = areas().main_girder_model_area.section_force;
      f(1, 1, 1, 5) = c.m_max;
      f(1, 1, 2, 5) = c.m_min;
    };
    s.zoz_read_fatigue_blocks = [](Counter&, Counter&) { wa_fill(66, std::int32_t{9}); };
    run(s);
    const auto& rc = areas().run_control_area;
    const std::string label = std::to_string(c.mode) + " " + std::to_string(c.max_h_stiff);
    EXPECT_EQ(rc.automatic_h_stiff, 0) << label;
    EXPECT_EQ(rc.automatic_v_stiff, -1) << label;
    EXPECT_EQ(rc.donot_design_cross, -1);
    EXPECT_EQ(rc.donot_design_sway, -1);
    EXPECT_EQ(rc.donot_design_lateral, -1);
    EXPECT_EQ(rc.donot_design_support_stiff_or_dia, -1);
    EXPECT_EQ(rc.yes_draw_z_dir_curve, 0);
    EXPECT_EQ(rc.yes_draw_xy_dir_curve, 0);
    EXPECT_EQ(areas().design_driver_area.section_group_value, 1);
    // Table 66: only the four marked entries of girder 1, panel 1, stiffener 1 are not 0.
    const WorkArray& t = wa(66);
    ASSERT_TRUE(t.allocated);
    int others = 0;
    for (std::size_t i = 0; i < t.integers.size(); ++i) others += t.integers[i] != 0;
    for (int side = 1; side <= 2; ++side) {
      EXPECT_EQ(t.integers[t.offset(1, 1, 1, side, 1)], c.mark_case1) << label;
      EXPECT_EQ(t.integers[t.offset(1, 1, 1, side, 2)], c.mark_case2) << label;
    }
    EXPECT_EQ(others, 2 * (c.mark_case1 != 0) + 2 * (c.mark_case2 != 0)) << label;
    for (const char* absent : {"girder_build_splines", "abd_read_grid_load", "zoz_read_draw_blocks",
                               "zoz_check_z_coordinates", "zoz_read_sec_slab_composite"})
      EXPECT_FALSE(ran(absent)) << absent << " in " << label;
    EXPECT_EQ(ran("zoz_read_splice_blocks"), c.mode == -13) << label;
  }
}

TEST_F(DerivedValues, SectionOnlyRunsPresetTheSectionAndSplicePointsOfGirderOne) {
  for (std::int32_t mode : {-11, -12, -13}) {
    AreasGuard fresh;
    open_run(kZoz, start_check);
    DrvServices s = services(mode, 1, 2, [] {
      auto& rc = areas().run_control_area;
      rc.fixed_distance_upper_m = 3.0;  // girder 1 is max(3.0, 2.0, 0.5) = 3.0 m long
      rc.fixed_distance_lower_m = 2.0;
      rc.donot_design_splice = 7;
    });
    // What the section blocks would leave is not asked for here: the presets stand.
    run(s);
    const std::string label = std::to_string(mode);
    for (int side = 1; side <= 2; ++side) {
      EXPECT_EQ(wa(157).real(1, 1, side), 0.0) << label;
      EXPECT_EQ(wa(157).real(1, 2, side), 1.5) << label << ": half the girder";
    }
    for (int v : wa(155).integers) EXPECT_EQ(v, 1) << label;
    for (int v : wa(156).integers) EXPECT_EQ(v, 0) << label;
    for (double v : wa(153).reals) EXPECT_EQ(v, 1.5) << label;
    for (int v : wa(151).integers) EXPECT_EQ(v, 1) << label;
    for (int v : wa(152).integers) EXPECT_EQ(v, 0) << label;
    const auto& splices = areas().main_girder_model_area;
    EXPECT_EQ(splices.splice_count(1), mode == -11 ? 0 : 1) << label;
    EXPECT_EQ(splices.splice_names(1, 1).str(), mode == -13 ? "J" + std::string(19, ' ') : std::string(20, ' '))
        << label;
    EXPECT_EQ(areas().run_control_area.donot_design_splice, mode == -13 ? 0 : -1) << label;
    EXPECT_FALSE(ran("zoz_check_z_coordinates")) << label;
    const auto& ends = areas().main_girder_model_area.girder_end;
    EXPECT_EQ(ends(1, 1), 0.5);
    EXPECT_EQ(ends(1, 2), 0.5);
    EXPECT_EQ(ends(1, 3), 0.2);
    EXPECT_EQ(ends(1, 4), 0.2);
  }
}

}  // namespace
}  // namespace kavo::section
