// [SEC_SLAB_REINFOCING_BAR] 336 (both passes) and [SEC_SLAB_CREEP_ETC_FORCE] 337.
#include "comp_fixture.hpp"
#include "kavo/cp932.hpp"

namespace kavo::section::testing {
namespace {

using ::testing::ElementsAre;

class RebarTest : public CompTest {
 protected:
  void SetUp() override {
    model(3, 6);
    m.span_count = 1;
  }
  std::int32_t rows(int g) { return wa(105).integer(g); }
  std::int32_t start(int g, int r) { return wa(106).integer(g, r); }
  double value(int n, int g, int r) { return wa(n).real(g, r); }
  std::int32_t count(int side, int g, int r) { return wa(113 + side).integer(g, r); }
  void widths(double w) {
    for (double& x : wa(99).reals) x = w;
  }
};

TEST_F(RebarTest, MissingBlockKeepsTheDefaultsAndSizesTheTables) {
  load("[SEC_CONTROL]\n[END]\n");
  m.span_count = 3;
  zoz_read_sec_slab_reinforcing_bar();
  EXPECT_EQ(comp.rebar_auto_flag, 1);
  EXPECT_EQ(utf(std::string(trim_right(comp.rebar_auto_line.view()))),
            "  自動計算 YES    16     19     200         100      100    100     40     40     19");
  EXPECT_DOUBLE_EQ(comp.support_bar_diameter_mm, 19.0);
  EXPECT_EQ(areas().design_driver_area.rebar_range_bound, 2 * 3 + 2);
  EXPECT_EQ(rows(1), 0);
}

// Whatever an earlier reading left, a file without block 336 brings back every setting.
TEST_F(RebarTest, MissingBlockResetsEverySetting) {
  struct Setting {
    double* field;
    double want;
    const char* name;
  };
  const Setting settings[] = {
      {&comp.general_bar_diameter_mm, 16.0, "general bar diameter"},
      {&comp.support_bar_diameter_mm, 19.0, "support bar diameter"},
      {&comp.general_upper_spacing_mm, 200.0, "general upper spacing"},
      {&comp.general_lower_spacing_mm, 100.0, "general lower spacing"},
      {&comp.support_upper_spacing_mm, 100.0, "support upper spacing"},
      {&comp.support_lower_spacing_mm, 100.0, "support lower spacing"},
      {&comp.main_bar_diameter_mm, 19.0, "main bar diameter"},
      {&comp.main_bar_top_cover_mm, 40.0, "main bar top cover"},
      {&comp.main_bar_bottom_cover_mm, 40.0, "main bar bottom cover"},
      {&comp.bar_count_rounding, 0.0, "bar count rounding"},
  };
  load("[SEC_SLAB_REINFOCING_BAR] 336\n自動計算 NO 13 22 250 125 125 125 35 45 16 0.7\n[END]\n");
  zoz_read_sec_slab_reinforcing_bar();
  ASSERT_EQ(comp.rebar_auto_flag, 0);
  for (const Setting& s : settings) *s.field = 7.0;
  load("[SEC_CONTROL]\n[END]\n");
  zoz_read_sec_slab_reinforcing_bar();
  EXPECT_EQ(comp.rebar_auto_flag, 1);
  EXPECT_EQ(utf(std::string(trim_right(comp.rebar_auto_line.view()))),
            "  自動計算 YES    16     19     200         100      100    100     40     40     19");
  for (const Setting& s : settings) EXPECT_DOUBLE_EQ(*s.field, s.want) << s.name;
}

TEST_F(RebarTest, RunWithoutMainGirdersSizesTheTablesFromTheSpansAlone) {
  model(0, 6);
  load("[SEC_SLAB_REINFOCING_BAR] 336\n自動計算 NO 13 22 250 125 125 125 35 45 16 1.7\n[END]\n");
  zoz_read_sec_slab_reinforcing_bar();
  EXPECT_EQ(areas().design_driver_area.rebar_range_bound, 2 * 1 + 2);
}

TEST_F(RebarTest, CountingPassCountsRowsPerGirderAndClampsRounding) {
  load("[SEC_SLAB_REINFOCING_BAR] 336\n"
       "自動計算 NO 13 22 250 125 125 125 35 45 16 1.7\n"
       "G3 G1 始端 0 16 16 200 100 50 50\n"
       "G2 G2 C3 500 19 19 100 100 50 50 0 4\n"
       "G2 G2 C4 0 19 19 100 100 50 50\n"
       "G2 G9 C4 0 19 19 100 100 50 50\n"
       "[END]\n");
  zoz_read_sec_slab_reinforcing_bar();
  EXPECT_EQ(comp.rebar_auto_flag, 0);
  EXPECT_DOUBLE_EQ(comp.general_bar_diameter_mm, 13.0);
  EXPECT_DOUBLE_EQ(comp.main_bar_top_cover_mm, 35.0);
  EXPECT_DOUBLE_EQ(comp.main_bar_diameter_mm, 16.0);
  EXPECT_DOUBLE_EQ(comp.bar_count_rounding, 1.0);
  EXPECT_EQ(rows(1), 1);
  EXPECT_EQ(rows(2), 3);
  EXPECT_EQ(areas().design_driver_area.rebar_range_bound, 3 + 2);
  EXPECT_TRUE(listing().empty());  // the counting pass reports nothing

  // Second pass: the rows of the block, counts from the narrowest full width of each range.
  allocate_rows();
  widths(2500.0);
  wa(99).real(2, 2, 1) = 2000.0;  // narrowest point of G2's first range C1..C3
  zoz_read_sec_slab_reinforcing_rows(errors, warnings);
  EXPECT_EQ(errors, 1);  // the row naming G9
  EXPECT_EQ(rows(1), 1);
  EXPECT_EQ(start(1, 1), 1);
  EXPECT_EQ(rows(2), 3);
  EXPECT_EQ(start(2, 2), 3);
  EXPECT_DOUBLE_EQ(value(107, 2, 2), 500.0);
  EXPECT_DOUBLE_EQ(value(112, 2, 2), 50.0);
  EXPECT_EQ(count(1, 2, 1), 10);   // trunc(2000 / 200 + 0.01)
  EXPECT_EQ(count(2, 2, 1), 20);
  EXPECT_EQ(count(1, 2, 2), 0);    // a count of 0 stays 0
  EXPECT_EQ(count(2, 2, 2), 25);   // a given count is replaced by the computed one
  EXPECT_EQ(count(2, 2, 3), 25);   // last row up to the girder's last point
  EXPECT_THAT(listing(), ElementsAre(" Unknown input in [SEC_SLAB_REINFOCING_BAR]\t336.合成桁床版の配力鉄筋",
                                     "    G2 G9 C4 0 19 19 100 100 50 50", "    "));
}

// A spacing of 0 gives no bar count (it would divide by zero): the count stays as it was,
// while the other side is counted from the width.
TEST_F(RebarTest, ZeroSpacingLeavesItsCount) {
  load("[SEC_SLAB_REINFOCING_BAR] 336\n"
       "自動計算 NO 13 22 250 125 125 125 35 45 16 0\n"
       "G1 G1 始端 0 16 16 0 100 50 50 3 4\n"
       "[END]\n");
  zoz_read_sec_slab_reinforcing_bar();
  allocate_rows();
  widths(2500.0);
  zoz_read_sec_slab_reinforcing_rows(errors, warnings);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(count(1, 1, 1), 3);   // upper: spacing 0, the given count stays
  EXPECT_EQ(count(2, 1, 1), 25);  // lower: 2500 / 100
}

TEST_F(RebarTest, AutomaticRowWithNineNumbersAndYesStopsTheBlock) {
  load("[SEC_SLAB_REINFOCING_BAR]\n"
       "G1 G1 C2 0 16 16 200 100 50 50\n"
       "自動計算 YES 16 19 200 100 100 100 40 40 22\n"
       "G1 G1 C3 0 16 16 200 100 50 50\n"
       "[END]\n");
  zoz_read_sec_slab_reinforcing_bar();
  EXPECT_EQ(comp.rebar_auto_flag, 1);
  EXPECT_DOUBLE_EQ(comp.main_bar_diameter_mm, 22.0);
  EXPECT_DOUBLE_EQ(comp.bar_count_rounding, 0.0);
  EXPECT_EQ(rows(1), 1);  // the row after the automatic row is not counted
}

// A three-span girder over 11 points (spans C1-C4, C4-C8, C8-C11): sagging in the spans,
// hogging over the supports C4 and C8.
TEST_F(RebarTest, AutomaticRowsFollowTheSignOfTheDeadLoadMoment) {
  model(1, 11, 10.0);
  m.span_count = 3;
  m.girder_span_count.resize(1);
  m.girder_span_count(1) = 3;
  m.girder_support_line.resize(1, 4);
  const int supports[] = {1, 4, 8, 11};
  for (int j = 0; j < 4; ++j) m.girder_support_line(1, j + 1) = supports[j];
  m.section_force.resize(1, 11, 4, 12);
  // Sagging positive moments (kN m); the force table holds them with the opposite sign.
  const double moment[] = {0, 500, 300, -800, -100, 400, -100, -800, 300, 500, 0};
  for (int p = 1; p <= 10; ++p) m.section_force(1, p, 4, 5) = -moment[p - 1];
  m.section_force(1, 10, 4, 11) = -moment[10];
  load("[SEC_CONTROL]\n[END]\n");
  zoz_read_sec_slab_reinforcing_bar();
  allocate_rows();
  widths(3000.0);
  zoz_read_sec_slab_reinforcing_rows(errors, warnings);
  EXPECT_EQ(errors, 0);
  ASSERT_EQ(rows(1), 5);
  // Span 1: general from the first point; the support part starts where the moment crosses
  // zero between C3 (300) and C4 (-800): 1000 * 300 * 10 / 1100 mm past C3.
  EXPECT_EQ(start(1, 1), 1);
  EXPECT_DOUBLE_EQ(value(107, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(value(108, 1, 1), 16.0);
  EXPECT_DOUBLE_EQ(value(112, 1, 1), 40.0 + (19.0 + 16.0) / 2);
  EXPECT_EQ(start(1, 2), 3);
  EXPECT_NEAR(value(107, 1, 2), 1000.0 * 300.0 * 10.0 / 1100.0, 1e-9);
  EXPECT_DOUBLE_EQ(value(108, 1, 2), 19.0);
  EXPECT_DOUBLE_EQ(value(110, 1, 2), 100.0);
  EXPECT_DOUBLE_EQ(value(113, 1, 2), 40.0 + 19.0);
  // Span 2: general part from between C5 (-100) and C6 (400), support part from between C6
  // and C7 (-100).
  EXPECT_EQ(start(1, 3), 5);
  EXPECT_NEAR(value(107, 1, 3), 1000.0 * 100.0 * 10.0 / 500.0, 1e-9);
  EXPECT_EQ(start(1, 4), 6);
  EXPECT_NEAR(value(107, 1, 4), 1000.0 * 400.0 * 10.0 / 500.0, 1e-9);
  // Span 3: general part from C8 (-800) to C9 (300); the support part in the last panel is dropped.
  EXPECT_EQ(start(1, 5), 8);
  EXPECT_EQ(count(1, 1, 1), 15);  // 3000 / 200
  EXPECT_EQ(count(2, 1, 1), 30);
}

class ForceTest : public CompTest {
 protected:
  void SetUp() override { model(2, 4); }
  double moment(int g, int k, int c, int s) { return wa(326).real(g, k, c, s); }
  double shear(int g, int k, int c, int s) { return wa(328).real(g, k, c, s); }
};

// A file without block 337 brings back the iteration settings and the default line, and the
// default line, written back and read again, gives the same settings (1 % tolerances).
TEST_F(ForceTest, MissingBlockResetsTheIterationSettings) {
  const auto expect_defaults = [&] {
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(comp.iteration_limit, 20);
    EXPECT_DOUBLE_EQ(comp.tolerance_percent, 1.0);
    EXPECT_DOUBLE_EQ(comp.moment_minimum, 10.0);
    EXPECT_DOUBLE_EQ(comp.shear_tolerance_percent, 1.0);
    EXPECT_DOUBLE_EQ(comp.shear_minimum, 1.0);
  };
  comp.assumed_force_mode = 0;
  comp.iteration_limit = 7;
  comp.tolerance_percent = comp.shear_tolerance_percent = 7.0;
  comp.moment_minimum = comp.shear_minimum = 7.0;
  comp.assumed_force_auto_line = "OLD";
  load("[SEC_CONTROL]\n[END]\n");
  zoz_read_sec_slab_creep_etc_force(errors, warnings);
  EXPECT_EQ(comp.assumed_force_mode, 1);
  expect_defaults();
  const std::string row = utf(std::string(trim_right(comp.assumed_force_auto_line.view())));
  EXPECT_EQ(row, "  自動計算 YES      20    1      10       1       1");
  comp.tolerance_percent = comp.shear_tolerance_percent = 7.0;
  load("[SEC_SLAB_CREEP_ETC_FORCE] 337\n" + row + "\n[END]\n");
  zoz_read_sec_slab_creep_etc_force(errors, warnings);
  expect_defaults();
}

TEST_F(ForceTest, RowsOfEightAndTenWordsWithPairs) {
  load("[SEC_SLAB_CREEP_ETC_FORCE] 337\n"
       "自動計算 NO 20 5 0.5 5 1\n"
       "G1 C3 10 2 5/6 1 3 4\n"
       "G2 C2 1 2 3 4 5 6 7 8_9\n"
       "G2 C4 1 2 3 4 5 6 7 x\n"
       "G2 C4 1 2 a_1 4 5 6 7 8\n"
       "G3 C1 1 2 3 4 5 6\n"
       "[END]\n");
  zoz_read_sec_slab_creep_etc_force(errors, warnings);
  EXPECT_EQ(comp.assumed_force_mode, 0);
  EXPECT_EQ(comp.iteration_limit, 20);
  EXPECT_DOUBLE_EQ(comp.tolerance_percent, 1.0);  // the moment minimum is below 1
  EXPECT_DOUBLE_EQ(comp.moment_minimum, 0.5);
  EXPECT_DOUBLE_EQ(comp.shear_tolerance_percent, 5.0);
  EXPECT_DOUBLE_EQ(moment(1, 3, 1, 1), 10.0);
  EXPECT_DOUBLE_EQ(shear(1, 3, 1, 2), 2.0);
  EXPECT_DOUBLE_EQ(moment(1, 3, 2, 1), 5.0);
  EXPECT_DOUBLE_EQ(moment(1, 3, 2, 2), 6.0);
  EXPECT_DOUBLE_EQ(moment(1, 3, 3, 1), 3.0);
  EXPECT_DOUBLE_EQ(moment(1, 3, 4, 2), -3.0);
  EXPECT_DOUBLE_EQ(shear(1, 3, 4, 1), -4.0);
  EXPECT_DOUBLE_EQ(shear(2, 2, 4, 1), 8.0);
  EXPECT_DOUBLE_EQ(shear(2, 2, 4, 2), 9.0);
  EXPECT_DOUBLE_EQ(moment(2, 4, 1, 1), 0.0);  // refused rows store nothing
  EXPECT_EQ(errors, 3);
  const std::string title = " Unknown input in [SEC_SLAB_CREEP_ETC_FORCE] 337.合成桁不静定力(仮定値)";
  EXPECT_THAT(listing(), ElementsAre(title, "    G2 C4 1 2 3 4 5 6 7 x", "    ", title,
                                     "    G2 C4 1 2 a_1 4 5 6 7 8", "    ", title, "    G3 C1 1 2 3 4 5 6", "    "));
}

TEST_F(ForceTest, AutomaticRowWithRStopsTheBlockAndRepeatedPassesKeepTheForces) {
  load("[SEC_SLAB_CREEP_ETC_FORCE]\n"
       "自動計算 R 15 2 20 3 0.05\n"
       "G1 C1 1 1 1 1 1 1\n"
       "[END]\n");
  zoz_read_sec_slab_creep_etc_force(errors, warnings);
  EXPECT_EQ(comp.assumed_force_mode, 2);
  EXPECT_EQ(comp.iteration_limit, 15);
  EXPECT_DOUBLE_EQ(comp.tolerance_percent, 2.0);
  EXPECT_DOUBLE_EQ(comp.shear_tolerance_percent, 0.1);  // the shear minimum is below 0.1
  EXPECT_DOUBLE_EQ(moment(1, 1, 1, 1), 0.0);
  wa(326).real(1, 1, 1, 1) = 42.0;
  comp.iteration_limit = 7;
  areas().design_driver_area.recalc_request = 101;
  zoz_read_sec_slab_creep_etc_force(errors, warnings);
  EXPECT_EQ(comp.iteration_limit, 7);
  EXPECT_DOUBLE_EQ(moment(1, 1, 1, 1), 42.0);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kavo::section::testing
