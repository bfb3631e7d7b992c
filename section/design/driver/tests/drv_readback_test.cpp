// The grillage run's results read back from the digest into the main-girder model.
#include "drv_test_support.hpp"
#include "kavo/section/design/drv_work_arrays.hpp"
#include "kavo/section/input/results_digest.hpp"

namespace kavo::section {
namespace {

using testing::DriverTest;

constexpr ZteCounts counts{2, 3, 1, 2, 2};

// Two girders over three cross lines, supports at lines 1 and 3 (kind 2) and an intermediate
// point (kind 0); deck line 2 is the centre line "CL".
ZteDigest digest(int girder_type, bool none_case) {
  ZteDigest d;
  d.girder_type = girder_type;
  auto names = [](Array1<Name20>& t, int n, const char* stem) {
    t.resize(n);
    for (int i = 1; i <= n; ++i) t(i) = stem + std::to_string(i);
  };
  names(d.girder_names, 2, "G");
  names(d.cross_line_names, 3, "C");
  names(d.list3_names, 1, "T");
  names(d.line_names, 2, "L");
  d.line_names(2) = "CL";
  d.names4 = {Name20("MAX"), Name20(none_case ? "NONE" : "MIN"), Name20("PRE"), Name20("POST")};
  d.first_cross_line.resize(2);
  d.element_count.resize(2);
  for (int g = 1; g <= 2; ++g) d.first_cross_line(g) = 1, d.element_count(g) = 2;
  d.cross_line_ints.resize(3);
  d.station.resize(2, 3);
  d.coords.resize(2, 3, 3);
  d.support_point_kind.resize(2, 3);
  for (int g = 1; g <= 2; ++g) {
    d.support_point_kind(g, 1) = 2, d.support_point_kind(g, 2) = 0, d.support_point_kind(g, 3) = 2;
    for (int c = 1; c <= 3; ++c) d.station(g, c) = 20.0 * (c - 1);
  }
  d.support_moment_reduction.resize(2, 3, 4);
  d.girder_discontinuity_flags.resize(2, 3, 2);
  d.line_discontinuity_flags.resize(2, 3, 2);
  d.girder_forces.resize(2, 2, 4, 12);
  d.girder_forces.fill(115.0);
  if (none_case)
    for (int g = 1; g <= 2; ++g)
      for (int j = 1; j <= 2; ++j)
        for (int c = 1; c <= 12; ++c) d.girder_forces(g, j, 2, c) = 0.0;
  d.girder_section_values.resize(2, 2, 4);
  d.girder_section_values.fill(0.25);
  d.cross_member.resize(1, 3);
  d.cross_member(1, 1) = 2;  // kinds of the cross members between G1 and G2
  d.cross_member(1, 2) = 1;
  d.cross_forces.resize(1, 3, 4, 12);
  d.cross_section_values.resize(1, 3, 4);
  d.cross_line_tail_ints.resize(3);
  d.girder_list3.resize(2, 1, 3);
  d.line_list3.resize(2, 1, 3);
  d.span_lines.resize(2, 2);
  d.max_support_intervals = 1;
  d.support_line_count.resize(2);
  d.support_lines.resize(2, 3);
  for (int g = 1; g <= 2; ++g) d.support_line_count(g) = 2, d.support_lines(g, 1) = 1, d.support_lines(g, 2) = 3;
  d.support_reactions.resize(2, 3, 4, 6);
  d.support_reactions.fill(230.0);
  d.bearing_cross_line.resize(3, 4);
  d.bearing_sums.resize(3, 4, 6);
  d.deflection_sums.resize(2, 3, 15);
  d.composite_girder_values.resize(2, 2, 4);
  d.composite_girder_values.fill(girder_type == 3 ? 0.5 : 0.0);
  d.composite_cross_values.resize(1, 3, 4);
  d.combination_count = 1;
  names(d.combination_names, 1, "LC");
  d.camber_count = 1;
  d.camber_names[0] = "A";
  d.camber_index.resize(1);
  d.camber_index(1) = 1;
  return d;
}

class Readback : public DriverTest {
 protected:
  void prepare(int girder_type, bool none_case, double footbridge_factor) {
    open_run("TITLE: x\r\n", start_run);
    auto& a = areas();
    a.girder_grid_area.main_girder_count = 2;
    a.girder_grid_area.cross_line_count = 3;
    a.girder_grid_area.line_count = 2;
    a.design_driver_area.transverse_section_count = 1;
    a.main_girder_model_area.span_count = 2;
    a.design_driver_area.v_stiffener_bound = 8;
    a.run_state_area.design_force_increase_factor = footbridge_factor;
    wa_allocate(4, 130);
    ZteDigest d = digest(girder_type, none_case);
    ASSERT_TRUE(zte_write(1021, d, counts));
  }
};

TEST_F(Readback, ForcesOfAFootbridgeAreReducedAndReactionsAreNot) {
  prepare(1, false, 1.15);
  drv_read_analysis_scratch_file();
  const auto& m = areas().main_girder_model_area;
  EXPECT_DOUBLE_EQ(m.section_force(2, 2, 4, 12), 100.0);
  EXPECT_DOUBLE_EQ(m.support_reaction(1, 2, 1, 6), 230.0);
  EXPECT_EQ(areas().girder_grid_area.main_girder_names(2), "G2");
  EXPECT_DOUBLE_EQ(m.girder_station(1, 3), 40.0);
  EXPECT_EQ(areas().design_driver_area.cl_line_number, 2);
  // Support numbers of the support points; the point between them carries none.
  EXPECT_EQ(m.support_number(1, 1), 1);
  EXPECT_EQ(m.support_number(1, 2), 0);
  EXPECT_EQ(m.support_number(2, 3), 2);
  EXPECT_EQ(m.girder_span_count(1), 1);
  EXPECT_EQ(areas().design_driver_area.girder_support_max, 2);
  // The cross members of the one girder pair (the last pair of the grid).
  for (const auto& [c, kind] : std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {3, 0}})
    EXPECT_EQ(areas().work_array_area(13).integer(1, c), kind) << c;
  // Non-composite: the section constants go to plane 1.
  EXPECT_DOUBLE_EQ(areas().work_array_area(44).real(1, 1, 1), 0.25);
}

TEST_F(Readback, ANoneCaseLeavesItsForcesAtTheirStartValue) {
  prepare(1, true, 1.0);
  drv_read_analysis_scratch_file();
  const auto& m = areas().main_girder_model_area;
  EXPECT_DOUBLE_EQ(m.section_force(1, 1, 2, 1), 0.0);
  EXPECT_DOUBLE_EQ(m.section_force(1, 1, 3, 1), 115.0) << "a factor of 1 divides nothing";
}

TEST_F(Readback, GirderTypeSettlesThePlanesOfTheSectionConstants) {
  prepare(2, false, 1.0);
  drv_read_analysis_scratch_file();
  EXPECT_EQ(areas().design_driver_area.girder_type_code, 1) << "type 2 is run as non-composite";
  prepare(3, false, 1.0);
  drv_read_analysis_scratch_file();
  EXPECT_EQ(areas().design_driver_area.girder_type_code, 3);
  EXPECT_DOUBLE_EQ(areas().work_array_area(46).real(2, 2, 2), 0.25) << "composite: plane 2";
  EXPECT_DOUBLE_EQ(areas().work_array_area(46).real(2, 2, 1), 0.5) << "before composition: plane 1";
}

TEST_F(Readback, AShortDigestStopsTheRunWithAFileError) {
  prepare(1, false, 1.0);
  areas().girder_grid_area.main_girder_count = 3;  // more girders than the file holds
  try {
    drv_read_analysis_scratch_file();
    FAIL() << "read past the digest";
  } catch (...) {
    SUCCEED();
  }
}

}  // namespace
}  // namespace kavo::section
