// Automatic rib layouts, the rib-table pre-pass and the box-girder reader as a whole.
#include <gmock/gmock.h>

#include <initializer_list>

#include "kavo/cp932.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "comp_fixture.hpp"

namespace kavo::section::testing {
namespace {

namespace bt = box_table;

// G1 a straight box girder along x over C1..C7 (10 m panels); web lines 1, 3 at y = +1 and
// 2, 4 at y = -1; the moment cubics (PointForceSplineTable) are set per test.
class BoxReaderTest : public InputTest {
 protected:
  std::int32_t errors = 0, warnings = 0;
  MainGirderModelArea& m = areas().main_girder_model_area;
  RunControlArea& rc = areas().run_control_area;
  void SetUp() override {
    grid(1, 7);
    m.first_cross_line.resize(1);
    m.panel_count.resize(1);
    m.girder_section_code.resize(1);
    m.limit_value_mark.resize(1);
    m.first_cross_line(1) = 1;
    m.panel_count(1) = 6;
    m.girder_section_code(1) = 2;
    m.girder_station.resize(1, 7);
    m.girder_point_xyz.resize(1, 7, 3);
    m.web_point_station.resize(1, 7, 4);
    m.vstiff_count.resize(1, 7, 2);
    m.vstiff_spacing.resize(1, 7, 8, 2);
    m.section_force.resize(1, 7, 4, 12);
    auto& web = areas().alignment_distance_tables.web_point;
    web.resize(1, 7, 4, 3);
    for (int k = 1; k <= 7; ++k) {
      const double x = 10.0 * (k - 1);
      m.girder_station(1, k) = x;
      m.girder_point_xyz(1, k, 1) = x;
      for (int w = 1; w <= 4; ++w) {
        m.web_point_station(1, k, w) = x;
        web(1, k, w, 1) = x;
        web(1, k, w, 2) = w % 2 == 1 ? 1.0 : -1.0;
      }
    }
    rc.no_compression_at_lflg_end_girder = -1.0;
    using E = WorkElement;
    allocate(bt::flange_projection, E::real, {1, 7, 4}, 120.0);
    for (int n : {bt::cross_fall_diff, bt::dia_cross_fall_diff}) allocate(n, E::real, {1, 7, 4});
    for (int n : {bt::web_spacing, bt::left_web_distance, bt::effective_change_pos}) allocate(n, E::real, {1, 7, 2});
    allocate(bt::effective_width, E::real, {1, 7, 2, 2});
    allocate(bt::long_rib_size, E::real, {1, 3, 2, 4});
    allocate(bt::long_rib_side_distance, E::real, {1});
    allocate(bt::long_rib_side_word, E::text, {1});
    areas().girder_line_spline_area.girder_moment_coeffs.resize(1, 6, 4, 2, 4);
  }
  void rib_tables(long rc1, long rl1) {
    using E = WorkElement;
    for (int n = 177; n <= 180; ++n) allocate(n, E::real, {1, 7, rc1, 2});
    allocate(bt::cross_rib_count, E::integer, {1, 7, 2});
    allocate(bt::cross_rib_position, E::real, {1, 7, rc1, 2, 3});
    allocate(bt::rib_change_count, E::integer, {1, 2});
    allocate(bt::panel_rib_code, E::integer, {1, 7, 2});
    allocate(bt::rib_change_cross_line, E::integer, {1, 8, 2});
    allocate(bt::rib_change_cross_rib, E::integer, {1, 8, 2});
    allocate(bt::rib_layout_count, E::integer, {1, 8, 2, 2});
    allocate(bt::rib_layout_spacing, E::real, {1, 8, rl1, 2, 2});
  }
  // Moment (as the force tables hold it, reversed) at every point of panel p: constant.
  void moment(int p, double stored) {
    for (int c = 1; c <= 2; ++c) areas().girder_line_spline_area.girder_moment_coeffs(1, p, c, 1, 1) = stored;
  }
  void stiffeners(int p, int web, std::vector<double> spacings) {
    m.vstiff_count(1, p, web) = static_cast<int>(spacings.size());
    for (std::size_t k = 0; k < spacings.size(); ++k) m.vstiff_spacing(1, p, static_cast<long>(k + 1), web) = spacings[k];
  }
  std::int32_t count(int p, int fl) { return wa(bt::cross_rib_count).integer(1, p, fl); }
  double sub(int p, int r, int fl, int w) { return wa(bt::cross_rib_position).real(1, p, r, fl, w); }
};

TEST_F(BoxReaderTest, TransverseRibsAtTheStiffeners) {
  rib_tables(7, 8);
  for (int p = 1; p <= 6; ++p) moment(p, 100.0);  // hogging everywhere: upper flange in tension
  m.section_force(1, 6, 1, 11) = m.section_force(1, 6, 2, 11) = 100.0;
  stiffeners(1, 1, {1, 2, 2, 2, 2});
  stiffeners(1, 2, {1, 2, 2, 2, 2});
  stiffeners(2, 1, {2.5, 2.5, 2.5});
  stiffeners(2, 2, {1.0, 2.0, 2.0, 2.0, 2.0});
  stiffeners(3, 1, {2.0});
  stiffeners(3, 2, {1.0, 2.0});
  box_auto_cross_ribs();
  // Equal counts: the upper flange (in tension at both panel ends) at every second stiffener,
  // the lower flange at every stiffener.
  EXPECT_EQ(count(1, 1), 2);
  EXPECT_DOUBLE_EQ(sub(1, 1, 1, 1), 3.0);
  EXPECT_DOUBLE_EQ(sub(1, 2, 1, 2), 4.0);
  EXPECT_EQ(count(1, 2), 5);
  EXPECT_DOUBLE_EQ(sub(1, 5, 2, 1), 2.0);
  // Three and five stiffeners, lower flange: ribs at 2.5, 5.0, 7.5 on web 1 matched with the
  // nearest candidate among 1, 3, 5, 7, 9 on web 2: 3, 5, 7.
  EXPECT_EQ(count(2, 2), 3);
  EXPECT_DOUBLE_EQ(sub(2, 1, 2, 2), 3.0);
  EXPECT_DOUBLE_EQ(sub(2, 1, 2, 1), 2.5);
  EXPECT_DOUBLE_EQ(sub(2, 2, 2, 2) + sub(2, 1, 2, 2), 5.0);
  EXPECT_DOUBLE_EQ(sub(2, 3, 2, 2) + sub(2, 2, 2, 2) + sub(2, 1, 2, 2), 7.0);
  EXPECT_EQ(count(2, 1), 1);  // mode 2 on the web with three: its stiffener 2 only
  // A rib at 2 m on web 1 is as near to 1 m as to 3 m on web 2: the lower number wins.
  EXPECT_EQ(count(3, 2), 1);
  EXPECT_DOUBLE_EQ(sub(3, 1, 2, 2), 1.0);
  EXPECT_EQ(count(3, 1), 0);
}

TEST_F(BoxReaderTest, AutomaticChangesFollowTheMomentSign) {
  rib_tables(2, 8);
  for (double& w : wa(bt::web_spacing).reals) w = 2000.0;
  for (int p = 1; p <= 6; ++p) moment(p, p == 4 ? 100.0 : -100.0);  // hogging at C4 only
  moment(3, -100.0);
  box_auto_rib_changes();
  EXPECT_EQ(rc.l_rib_count_read[0], 2);  // N = 5: tension side 2, compression side 5
  EXPECT_EQ(rc.l_rib_count_read[1], 5);
  // Upper flange into tension at C4 and back at C5: one position earlier, C4 again: the two
  // changes lie 0 m apart and cancel.
  EXPECT_EQ(wa(bt::rib_change_count).integer(1, 1), 0);
  for (int p = 1; p <= 6; ++p) moment(p, p >= 4 ? 100.0 : -100.0);
  box_auto_rib_changes();
  ASSERT_EQ(wa(bt::rib_change_count).integer(1, 1), 1);
  EXPECT_EQ(wa(bt::rib_change_cross_line).integer(1, 1, 1), 4);
  EXPECT_EQ(wa(bt::rib_layout_count).integer(1, 1, 1, 1), 5);  // compressed stretch before
  EXPECT_EQ(wa(bt::rib_layout_count).integer(1, 1, 1, 2), 2);
  // The lower flange goes into compression: the change one position earlier, at C3.
  EXPECT_EQ(wa(bt::rib_change_cross_line).integer(1, 1, 2), 3);
  EXPECT_EQ(wa(bt::rib_layout_count).integer(1, 1, 2, 2), 5);
}

// Two changes of the upper flange cancel when they lie less than 3.0 m apart; exactly 3.0 m
// apart both stay. In panel C4-C5 the moment turns to hogging between the panel start and the
// first transverse rib (at 1 m) and back before the third: the changes sit at the first rib
// (into tension) and at the rib before the third (into compression).
TEST_F(BoxReaderTest, ChangesExactlyThreeMetresApartStay) {
  struct Case {
    double second_rib_m;
    std::int32_t changes;
  };
  for (const Case c : {Case{4.0, 2}, Case{3.9, 0}}) {
    rib_tables(3, 8);
    for (double& w : wa(bt::web_spacing).reals) w = 2000.0;
    for (int p = 1; p <= 6; ++p) moment(p, -100.0);
    // -40 s^2 + 220 s - 100: negative at 0 and 6 m, positive from 0.5 to 5 m.
    for (int k = 1; k <= 2; ++k) {
      areas().girder_line_spline_area.girder_moment_coeffs(1, 4, k, 1, 2) = 220.0;
      areas().girder_line_spline_area.girder_moment_coeffs(1, 4, k, 1, 3) = -40.0;
    }
    wa(bt::cross_rib_count).integer(1, 4, 1) = 3;
    wa(bt::cross_rib_position).real(1, 4, 1, 1, 3) = 1.0;
    wa(bt::cross_rib_position).real(1, 4, 2, 1, 3) = c.second_rib_m;
    wa(bt::cross_rib_position).real(1, 4, 3, 1, 3) = 6.0;
    box_auto_rib_changes();
    ASSERT_EQ(wa(bt::rib_change_count).integer(1, 1), c.changes) << c.second_rib_m;
    if (c.changes == 2) {
      EXPECT_EQ(wa(bt::rib_change_cross_line).integer(1, 1, 1), 4);
      EXPECT_EQ(wa(bt::rib_change_cross_rib).integer(1, 1, 1), 1);
      EXPECT_EQ(wa(bt::rib_change_cross_line).integer(1, 2, 1), 4);
      EXPECT_EQ(wa(bt::rib_change_cross_rib).integer(1, 2, 1), 2);
    }
  }
}

TEST_F(BoxReaderTest, PrePassSizesAndWidths) {
  m.girder_other_heights.resize(1, 7, 6);
  m.box_web_other_heights.resize(1, 7, 6, 2);
  areas().alignment_distance_tables.web_point(1, 3, 1, 3) = -0.02;
  m.box_web_other_heights(1, 3, 6, 1) = 0.01;
  stiffeners(2, 1, {1, 1, 1, 1, 1, 1});
  rc.l_rib_placement_automatic = -1;
  load("[SEC_NUMBER_L_RIB]\nG1 G1 C2 UFLG 0 6 7 等 等\n[END]\n[SEC_CROSS_RIB]\nG1 G1 C1 C2 UFLG 1 2 3 4 9 等 等\n[END]\n");
  zoz_read_rib_counts();
  EXPECT_DOUBLE_EQ(wa(bt::cross_fall_diff).real(1, 3, 1), 0.02 + 0.01);
  EXPECT_DOUBLE_EQ(wa(bt::dia_cross_fall_diff).real(1, 3, 1), 0.03);
  EXPECT_DOUBLE_EQ(wa(bt::web_spacing).real(1, 4, 2), 2000.0);
  EXPECT_DOUBLE_EQ(wa(bt::left_web_distance).real(1, 4, 1), 1000.0);
  // K = 5 from 2000 mm, so 7; the 325 row raises it to 7 as well; doubled: 14.
  EXPECT_EQ(areas().design_driver_area.long_rib_bound, 14);
  EXPECT_EQ(areas().design_driver_area.cross_rib_bound, 9);  // the 324 row (stiffeners: 6)
}

// The longitudinal-rib bound: at least 5, or the automatic count K + 2, or the largest count
// of a 325 row, whichever is largest, doubled.
TEST_F(BoxReaderTest, LongitudinalRibBoundFromTheRowsAndTheWidths) {
  struct Case {
    std::int32_t placement;  // AUTOMATIC_LONGITUDINAL_RIB placement flag
    const char* rows;
    std::int32_t bound;
  };
  const Case cases[] = {
      {0, "G1 G1 C2 UFLG 0 11 9 等 等\n", 22},
      {0, "G1 G1 C2 UFLG 0 3 9 等 等\n", 18},
      {0, "", 10},
      {-1, "G1 G1 C2 UFLG 0 3 4 等 等\n", 14},  // 2000 mm: K = 5, so 7
  };
  for (const Case& c : cases) {
    m.girder_other_heights.resize(1, 7, 6);
    m.box_web_other_heights.resize(1, 7, 6, 2);
    rc.l_rib_placement_automatic = c.placement;
    load(std::string("[SEC_NUMBER_L_RIB]\n") + c.rows + "[END]\n");
    zoz_read_rib_counts();
    EXPECT_EQ(areas().design_driver_area.long_rib_bound, c.bound) << c.rows;
  }
}

TEST_F(BoxReaderTest, TheWholeReaderInItsOrder) {
  rib_tables(4, 8);
  for (double& w : wa(bt::web_spacing).reals) w = 2000.0;
  m.girder_span_count.resize(1);
  m.girder_span_count(1) = 1;
  m.girder_support_line.resize(1, 2);
  m.girder_support_line(1, 1) = 1;
  m.girder_support_line(1, 2) = 7;
  m.section_count.resize(1);
  m.section_names.resize(1, 1);
  m.section_count(1) = 1;
  m.section_names(1, 1) = "SEC1";
  rc.l_rib_placement_automatic = 0;
  rc.l_rib_count_read = {3, 5};
  rc.automatic_cross_rib = -1;
  load("[SEC_BOX_OTHER]\n自動計算(YES_NO) YES\n[END]\n"
       "[SEC_CROSS_RIB]\nG1 G1 C2 C2 FLG 300 10 200 12 2 等 等\n[END]\n"
       "[SEC_NUMBER_L_RIB]\nG1 G1 C3 UFLG 0 3 4 等 等\n[END]\n"
       "[SEC_SIZE_L_RIB]\nG1 G1 SEC1 SEC1 FLG 220 12\n[END]\n");
  zoz_read_box_girder_blocks(errors, warnings);
  EXPECT_EQ(errors, 0);
  EXPECT_DOUBLE_EQ(wa(bt::effective_width).real(1, 4, 1, 1), 1.0);  // one span of 60 m: b
  EXPECT_EQ(count(2, 1), 2);
  EXPECT_DOUBLE_EQ(sub(2, 3, 1, 3), 10.0);  // completed: the last sub-panel reaches C3
  EXPECT_EQ(wa(bt::rib_change_count).integer(1, 1), 1);
  EXPECT_EQ(wa(bt::panel_rib_code).integer(1, 3, 1), 12);
  EXPECT_DOUBLE_EQ(wa(bt::rib_layout_spacing).real(1, 1, 1, 1, 2), 400.0);  // 2000 / 5
  EXPECT_EQ(wa(bt::panel_rib_code).integer(1, 5, 2), 11);                  // lower flange: default
  EXPECT_DOUBLE_EQ(wa(bt::long_rib_size).real(1, 1, 2, 1), 220.0);
  EXPECT_DOUBLE_EQ(areas().box_girder_input_area.web_line_plan_distance(1, 2, 3), 1000.0);
}

}  // namespace
}  // namespace kavo::section::testing

namespace kavo::section::testing {
namespace {

// Splice at 4 m past C2 (square line), sections C1-C3 and C3-C7; web spacing rising 100 mm a
// point on the upper flange, projections 120 mm; one change at C3 (3 | 4 ribs, equal spacing).
TEST_F(BoxReaderTest, FlangeDataAtSplicesAndSectionEnds) {
  rib_tables(2, 8);
  for (int k = 1; k <= 7; ++k) {
    wa(bt::web_spacing).real(1, k, 1) = 2000.0 + 100.0 * k;
    wa(bt::web_spacing).real(1, k, 2) = 1800.0;
  }
  wa(bt::rib_change_count).integer(1, 1) = 1;
  wa(bt::rib_change_cross_line).integer(1, 1, 1) = 3;
  wa(bt::rib_layout_count).integer(1, 1, 1, 1) = 3;
  wa(bt::rib_layout_count).integer(1, 1, 1, 2) = 4;
  for (int i = 1; i <= 4; ++i) wa(bt::rib_layout_spacing).real(1, 1, i, 1, 1) = 575.0;
  const int codes[7] = {11, 11, 12, 12, 12, 12, 12};
  for (int k = 1; k <= 7; ++k) wa(bt::panel_rib_code).integer(1, k, 1) = codes[k - 1];
  m.splice_count.resize(1);
  m.splice_count(1) = 1;
  m.splice_cross_line.resize(1, 1, 2);
  m.splice_station.resize(1, 1, 2);
  m.splice_cross_line(1, 1, 1) = 2;
  m.splice_station(1, 1, 1) = m.splice_station(1, 1, 2) = 14.0;
  m.section_count.resize(1);
  m.section_count(1) = 2;
  m.section_cross_line.resize(1, 2, 2);
  m.section_station.resize(1, 2, 2, 2);
  m.section_cross_line(1, 1, 2) = 3;
  m.section_station(1, 1, 1, 2) = m.section_station(1, 1, 2, 2) = 20.0;
  m.section_cross_line(1, 2, 2) = 7;
  m.section_station(1, 2, 1, 2) = m.section_station(1, 2, 2, 2) = 60.0;
  girder_rib_interpolation();
  const auto& box = areas().box_girder_input_area;
  EXPECT_EQ(box.splice_rib_count(1, 1, 1), 3);
  const double width = 2200.0 + 0.4 * 100.0;  // at 4 m of the 10 m panel C2-C3
  EXPECT_DOUBLE_EQ(box.splice_rib_spacing(1, 1, 1, 1), 575.0 * width / 2300.0);
  EXPECT_DOUBLE_EQ(box.splice_full_width_upper(1, 1, 2), (width + 240.0) * 0.001);
  EXPECT_DOUBLE_EQ(box.splice_projection(1, 1, 4), 120.0);
  EXPECT_EQ(box.splice_rib_count(1, 1, 2), 0);  // no changes on the lower flange
  EXPECT_DOUBLE_EQ(box.section_full_width_upper(1, 1, 1), (2100.0 + 240.0) * 0.001);
  EXPECT_DOUBLE_EQ(box.section_full_width_upper(1, 1, 2), (2300.0 + 240.0) * 0.001);
  EXPECT_DOUBLE_EQ(box.section_full_width_upper(1, 2, 1), box.section_full_width_upper(1, 1, 2));
  EXPECT_DOUBLE_EQ(box.section_full_width_lower(1, 2, 2), (1800.0 + 240.0) * 0.001);
}

}  // namespace
}  // namespace kavo::section::testing
