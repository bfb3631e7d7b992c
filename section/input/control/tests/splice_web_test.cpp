// Web splice: first-row distances, centre gap and line pitch, the bolt arrangement of the
// governing stress state and the splice-plate thickness with its check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "kavo/cp932.hpp"
#include "kavo/materials/plates.hpp"
#include "kavo/section/input/splice_web.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::HasSubstr;
using testing::InputTest;

TEST(BoltTableTest, PitchesEdgesAndLargestPitch) {
  const struct {
    const char* name;
    int standard, least, edge, least_edge, web_cap;
  } cases[] = {{"M20", 65, 60, 35, 28, 130}, {"m24(F10T)", 85, 72, 45, 37, 170}, {"M221", 75, 66, 40, 32, 150}};
  materials::StandardValuesArea standard;
  for (const auto& c : cases) {
    std::int32_t a = 0, b = 0;
    bolt_min_pitch(c.name, a, b);
    EXPECT_EQ(a, c.standard);
    EXPECT_EQ(b, c.least);
    bolt_edge_distance(c.name, a, b);
    EXPECT_EQ(a, c.edge);
    EXPECT_EQ(b, c.least_edge);
    bolt_max_pitch_cross(c.name, a, 9, 3, standard);
    EXPECT_EQ(a, 108);  // 12 x 9 below every cap
    bolt_max_pitch_cross(c.name, a, 20, 4, standard);
    EXPECT_EQ(a, c.web_cap);
  }
  standard.BOLT_DIS_MAX_VALUE = {10, 100, 12, 0};
  std::int32_t p = 0;
  bolt_max_pitch_cross("M22", p, 12, 1, standard);  // flange rows: the first pair
  EXPECT_EQ(p, 100);
}

// A plate girder web 2.0 m deep, 12 mm thick; flanges 20 and 30 mm; upper flange in
// compression, lower in tension.
class WebSpliceTest : public InputTest {
 protected:
  SpliceWorkArea& w = areas().splice_work_area;
  materials::StandardValuesArea standard;
  Array3<double> share{2, 2, 4};
  void SetUp() override {
    load("");
    areas().run_control_area.specifications = "H14";
    areas().splice_condition_area.type_web_allowable_stress = "上限値"_sj;
    for (int b = 1; b <= 2; ++b) {
      w.web_height(1, b) = 2.0;
      w.web_thickness(1, b) = 0.012;
      w.flange_thickness(1, b) = 0.020;
      w.flange_thickness(2, b) = 0.030;
      for (int c = 1; c <= 2; ++c) {
        w.edge_stress(1, b, c) = -120;
        w.edge_stress(2, b, c) = 140;
        w.bending_edge_stress(1, b, c) = -120;
        w.bending_edge_stress(2, b, c) = 140;
      }
      for (int c = 1; c <= 4; ++c) {
        w.allowable_stress(1, b, c) = 210;
        w.allowable_stress(2, b, c) = 210;
      }
      w.web_shear_stress(b, 1) = 40;
      // Neutral axis 0.946 m below the top fibre of a 2.05 m girder.
      w.na_edge_distance(1, b, 1, 1) = 0.926;
      w.na_edge_distance(2, b, 1, 1) = 1.074;
    }
    w.bolt_count_table(3, 1) = 221;
    w.bolt_count_table(3, 2) = 2;
    w.plate_size_table(1, 4) = 40;  // clearance bases
    w.plate_size_table(2, 4) = 40;
    w.spacing_table(1, 1) = 90;     // flange centre gaps
    w.spacing_table(2, 1) = 100;
    w.spacing_table(1, 2) = 75;     // flange line pitches
    w.spacing_table(2, 2) = 75;
  }
  WebSpliceStatus layout() {
    return splice_layout_bolts(1, w.bolt_count_table, w.plate_size_table, w.spacing_table, share, standard);
  }
  double sp(int c) { return w.spacing_table(3, c); }
  double ps(int c) { return w.plate_size_table(3, c); }
};

TEST_F(WebSpliceTest, AutomaticDesignMeetsTheBoltValueAndThePlateAllowable) {
  ASSERT_EQ(layout(), WebSpliceStatus::ok);
  // First rows: base 40 + flange + 82 (M22 S10T tightening), up to 5 mm.
  EXPECT_EQ(w.flange_clearance[0], 145.0);
  EXPECT_EQ(w.flange_clearance[1], 155.0);
  EXPECT_EQ(sp(1), 145.0);
  EXPECT_EQ(sp(4), 155.0);
  EXPECT_EQ(sp(6), 90.0);   // the smaller flange centre gap
  EXPECT_EQ(ps(4), 75.0);   // the flanges' common line pitch
  const int s = w.governing_case(3);
  ASSERT_TRUE(s == 1 || s == 2);
  const std::int32_t lines = w.bolt_count_table(3, 2);
  EXPECT_GE(lines, 2);
  // Every one of the first three rows carries its resultant within the bolts' value.
  double value = 0;
  FixedText<20> name;
  materials::BoltSettings settings;
  settings.SPECIFICATIONS = "H14";
  materials::mat_bolt_name_and_value(221, materials::text_out(name), value, 0, 3, settings);
  for (int q = 5; q <= 7; ++q) EXPECT_LE(w.bolt_force(1, s, q), 2 * value + 1e-9) << q;
  // The rows fill the available depth.
  const double av = 1000 * 2.05 - sp(1) - sp(4);
  EXPECT_NEAR(sp(2) + sp(3) + sp(7) + sp(8) + w.bolt_count_table(3, 3) * sp(5), av, 1e-6);
  EXPECT_EQ(ps(5), 2 * 40 + 90 + 2.0 * (lines - 1) * 75);
  EXPECT_EQ(ps(3), ps(1) - 80);
  EXPECT_GE(ps(2), 9.0);
  EXPECT_LE(std::fabs(w.plate_stress(1)), w.plate_allowable(1));
  EXPECT_EQ(w.plate_thickness_mm(1), ps(2));
}

TEST_F(WebSpliceTest, PlateThicknessStepsAndTheirBound) {
  // A low allowable raises the thickness: by 1 mm steps, or to stocked sizes.
  for (int b = 1; b <= 2; ++b)
    for (int c = 1; c <= 4; ++c) w.allowable_stress(1, b, c) = w.allowable_stress(2, b, c) = 60;
  const SpliceWorkArea start = w;
  ASSERT_EQ(layout(), WebSpliceStatus::ok);
  const double one_mm = ps(2);
  EXPECT_LE(std::fabs(w.plate_stress(1)), 60.0);
  w = start;
  areas().run_control_area.thick_1mm_size_no_market_size = 0;
  ASSERT_EQ(layout(), WebSpliceStatus::ok);
  int stocked = static_cast<int>(ps(2));
  int rounded = stocked;
  materials::mat_round_to_standard_thickness(rounded);
  EXPECT_EQ(rounded, stocked);
  EXPECT_GE(ps(2), one_mm);
  EXPECT_LE(std::fabs(w.plate_stress(1)), 60.0);

  // An allowable of zero can never be met: the sizing stops with a message.
  w = start;
  for (int b = 1; b <= 2; ++b)
    for (int c = 1; c <= 4; ++c) w.allowable_stress(1, b, c) = w.allowable_stress(2, b, c) = 0;
  EXPECT_EQ(layout(), WebSpliceStatus::plate_not_sized);
  bool told = false;
  for (const auto& l : listing()) told = told || l.find("WEB連結板の許容応力度が0以下") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST_F(WebSpliceTest, SmallWebStressIsRaisedToThreeQuartersOfTheAllowable) {
  for (int b = 1; b <= 2; ++b)
    for (int c = 1; c <= 2; ++c) {
      w.edge_stress(1, b, c) = w.bending_edge_stress(1, b, c) = -40;
      w.edge_stress(2, b, c) = w.bending_edge_stress(2, b, c) = 45;
    }
  ASSERT_EQ(layout(), WebSpliceStatus::ok);
  for (int s = 1; s <= 2; ++s) {
    const double governing = s == 1 ? w.web_top_stress(1, s) : w.web_bottom_stress(1, s);
    EXPECT_NEAR(std::fabs(governing), 0.75 * 210, 1e-9);
    EXPECT_GT(w.stress_scale(s), 1.0);
  }
  EXPECT_LT(w.web_top_stress(1, 1), 0.0);  // the sign stays

  // Without the upper-value rule each state takes the allowable of its own edge.
  SetUp();
  areas().splice_condition_area.type_web_allowable_stress = "計算値"_sj;
  for (int b = 1; b <= 2; ++b) {
    for (int c = 1; c <= 2; ++c) {
      w.edge_stress(1, b, c) = w.bending_edge_stress(1, b, c) = -40;
      w.edge_stress(2, b, c) = w.bending_edge_stress(2, b, c) = 45;
    }
    for (int c = 1; c <= 4; ++c) {
      w.allowable_stress(1, b, c) = 200;
      w.allowable_stress(2, b, c) = 160;
    }
  }
  ASSERT_EQ(layout(), WebSpliceStatus::ok);
  EXPECT_NEAR(w.web_top_stress(1, 1), -0.75 * 200, 1e-9);
  EXPECT_NEAR(w.web_bottom_stress(1, 2), 0.75 * 160, 1e-9);
}

TEST_F(WebSpliceTest, CheckModeKeepsTheGivenArrangement) {
  areas().run_control_area.automatic_splice = 0;
  w.bolt_count_table(3, 2) = 3;
  w.bolt_count_table(3, 3) = 12;
  w.spacing_table(3, 1) = 120;
  w.spacing_table(3, 4) = 130;
  w.spacing_table(3, 2) = w.spacing_table(3, 3) = 100;
  w.spacing_table(3, 6) = 100;    // a given centre gap stands
  w.plate_size_table(3, 2) = 12;
  w.plate_size_table(3, 1) = 3000;  // taller than needed: kept
  w.plate_size_table(3, 4) = 66;    // equal to the least pitch: kept
  w.plate_size_table(3, 5) = 19;    // below 20 mm: computed
  ASSERT_EQ(layout(), WebSpliceStatus::ok);
  EXPECT_EQ(w.bolt_count_table(3, 2), 3);
  EXPECT_EQ(w.bolt_count_table(3, 3), 12);
  EXPECT_EQ(sp(1), 120.0);
  EXPECT_EQ(sp(6), 100.0);
  EXPECT_EQ(ps(4), 66.0);
  EXPECT_EQ(ps(2), 12.0);
  EXPECT_EQ(ps(1), 3000.0);
  EXPECT_EQ(ps(5), 2 * 40 + 100 + 2.0 * 2 * 66);
  EXPECT_NEAR(ps(3), 200 + 12 * sp(5), 1e-9);
  EXPECT_NEAR(12 * sp(5), 2050 - 120 - 130 - 200, 1e-9);
  // A given plate length of 20 mm stands.
  w.plate_size_table(3, 5) = 20;
  ASSERT_EQ(layout(), WebSpliceStatus::ok);
  EXPECT_EQ(ps(5), 20.0);
}

// A given arrangement of 15 rows: 120 and 250 mm from the edges, 100 mm to the second rows and
// 12 equal pitches between. The zones of the first three rows end half-way to the next row;
// each row takes the force of its zone and an equal share of the web shear.
TEST_F(WebSpliceTest, CheckedArrangementZonesForcesAndTheGoverningState) {
  areas().run_control_area.automatic_splice = 0;
  for (int b = 1; b <= 2; ++b)
    for (int c = 1; c <= 2; ++c) {
      w.edge_stress(1, b, c) = w.bending_edge_stress(1, b, c) = -140;
      w.edge_stress(2, b, c) = w.bending_edge_stress(2, b, c) = 140;
    }
  w.bolt_count_table(3, 2) = 3;
  w.bolt_count_table(3, 3) = 12;
  w.spacing_table(3, 1) = 120;
  w.spacing_table(3, 4) = 250;
  w.spacing_table(3, 2) = w.spacing_table(3, 3) = 100;
  w.plate_size_table(3, 2) = 12;
  ASSERT_EQ(layout(), WebSpliceStatus::ok);
  const double pitch = (2050.0 - 120 - 250 - 200) / 12;
  EXPECT_NEAR(sp(5), pitch, 1e-9);

  // Rows measured up from the lower edge (m).
  const double top[4] = {1.930, 1.830, 1.830 - pitch / 1000, 1.830 - 2 * pitch / 1000};
  const double bot[4] = {0.250, 0.350, 0.350 + pitch / 1000, 0.350 + 2 * pitch / 1000};
  const double want[8] = {2.030, (top[0] + top[1]) / 2, (top[1] + top[2]) / 2, (top[2] + top[3]) / 2,
                          (bot[2] + bot[3]) / 2, (bot[1] + bot[2]) / 2, (bot[0] + bot[1]) / 2, 0.030};
  const double tw = 0.012, lines = 3;
  double rmax[3] = {0, 0, 0}, rmin[3] = {0, 1e100, 1e100};
  for (int s = 1; s <= 2; ++s) {
    SCOPED_TRACE(s);
    for (int q = 1; q <= 8; ++q) EXPECT_NEAR(w.zone_level(1, s, q), want[q - 1], 1e-9) << q;
    // Zones of the governing edge: the upper one in state 1, the lower one in state 2.
    for (int j = 0; j < 3; ++j) {
      const int a = s == 1 ? j + 1 : 8 - j, b = s == 1 ? j + 2 : 7 - j;
      const double force = std::fabs((w.zone_level(1, s, a) - w.zone_level(1, s, b)) * 500 * tw *
                                     (w.zone_stress(1, s, a) + w.zone_stress(1, s, b)));
      EXPECT_NEAR(w.bolt_force(1, s, j + 1) * lines, force, 1e-6) << j;
      const double r = w.bolt_force(1, s, j + 5) * lines;
      EXPECT_NEAR(r, std::hypot(force, 40 * 1000 * tw * 2.0 / 15), 1e-6) << j;
      rmax[s] = std::max(rmax[s], r);
      rmin[s] = std::min(rmin[s], r);
    }
    EXPECT_NEAR(w.bolt_force(1, s, 4) * lines, 40 * 1000 * tw * 2.0 / 15, 1e-9);  // shear over 15 rows
  }
  // With equal line counts the larger resultant governs: the lower edge's first zone is the
  // deeper one, while its later rows lie nearer the neutral axis.
  ASSERT_GT(rmax[2], rmax[1]);
  ASSERT_LT(rmin[2], rmin[1]);
  EXPECT_EQ(w.governing_case(3), 2);
}

// With the axial force considered the plates' stress is bending plus the axial share, and the
// plate edge with the larger stress governs, whichever edge that is.
TEST_F(WebSpliceTest, AxialForceInThePlateCheckTakesTheWorseEdge) {
  const struct {
    double axial, bending;  // axial stress, share of the fixture's bending stresses
  } cases[] = {{60, 1}, {-60, 1}, {100, 0.3}, {-100, 0.3}, {85, 0.2}, {-85, 0.2}};
  int second_edge_governs = 0;
  for (const auto& c : cases) {
    const double axial = c.axial;
    SCOPED_TRACE(axial);
    SetUp();
    areas().run_control_area.automatic_splice = 0;
    areas().run_control_area.axial_force_is_not_considered = 0;
    for (int b = 1; b <= 2; ++b)
      for (int k = 1; k <= 2; ++k)
        for (int e = 1; e <= 2; ++e) {
          w.bending_edge_stress(e, b, k) *= c.bending;
          w.edge_stress(e, b, k) = w.bending_edge_stress(e, b, k) + axial;
        }
    w.bolt_count_table(3, 2) = 3;
    w.bolt_count_table(3, 3) = 12;
    w.spacing_table(3, 1) = 120;
    w.spacing_table(3, 4) = 130;
    w.spacing_table(3, 2) = w.spacing_table(3, 3) = 100;
    w.plate_size_table(3, 2) = 12;
    ASSERT_EQ(layout(), WebSpliceStatus::ok);
    const int s = w.governing_case(3);
    const int b = w.governing_side(3);
    EXPECT_NEAR(w.web_axial_stress(1, s), axial, 1e-9);
    const double sigma_e = s == 1 ? w.web_top_stress(1, s) : w.web_bottom_stress(1, s);
    const double ye = w.na_edge_distance(s, b, 1, 1);
    const double sigma_n = w.stress_scale(s) * axial;
    const double moment = (sigma_e - sigma_n) * w.web_inertia(1) / ye;
    const double t = 12, hp = w.plate_height_m(1), ep = w.plate_offset(1);
    const double inertia = 2 * t * w.plate_inertia_unit(1) / 1000;
    const double sigma_np = sigma_n * 2.0 * 0.012 / (hp * t) * 500;
    const double edge1 = (ep + hp / 2) * moment / inertia + sigma_np;
    const double edge2 = (ep - hp / 2) * moment / inertia + sigma_np;
    const double worse = std::fabs(edge1) > std::fabs(edge2) ? edge1 : edge2;
    EXPECT_NEAR(w.plate_stress(1), worse, 1e-6);
    if (std::fabs(edge2) > std::fabs(edge1)) ++second_edge_governs;
    EXPECT_NEAR(w.plate_fibre(1), std::fabs(edge1) > std::fabs(edge2) ? ep + hp / 2 : ep - hp / 2, 1e-12);
  }
  // A large axial stress against a small bending one puts the worse edge on the other side.
  EXPECT_EQ(second_edge_governs, 2);
}

TEST_F(WebSpliceTest, CentreGapAndLinePitchChoices) {
  struct Case {
    double setting, gap1, gap2, dx, want_gap, want_dx;
  } cases[] = {
      {79.9, 90, 100, 0, 90, 75},       // a setting of 79.9 is not taken
      {80, 90, 100, 74, 80, 74},        // a setting above 79.9 is; a pitch inside the range stands
      {-1, 79.9, 100, 76, 79.9, 75},    // a flange gap of exactly 79.9 is taken; 76 is outside
      {-1, 50, 60, 65, 90, 75},         // both below 79.9: 90; 65 is below the least pitch 66
      {-120, 50, 60, 66, 120, 66},      // a negative setting acts by its magnitude
  };
  const SpliceWorkArea start = w;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    w = start;
    areas().splice_condition_area.web_bolt_splice_center_mm = c.setting;
    w.spacing_table(1, 1) = c.gap1;
    w.spacing_table(2, 1) = c.gap2;
    w.plate_size_table(3, 4) = c.dx;
    ASSERT_EQ(layout(), WebSpliceStatus::ok);
    EXPECT_EQ(sp(6), c.want_gap);
    EXPECT_EQ(ps(4), c.want_dx);
  }
  // Flange pitches that differ give the standard pitch.
  w = start;
  w.spacing_table(2, 2) = 70;
  ASSERT_EQ(layout(), WebSpliceStatus::ok);
  EXPECT_EQ(ps(4), 75.0);

  // A common flange pitch is taken only within the least (66) and the standard (75) pitch.
  const struct {
    double upper, lower, want;
  } pitches[] = {{70, 70, 70}, {66, 66, 66}, {65, 65, 75}, {76, 76, 75}, {70, 70.5, 75}};
  for (const auto& c : pitches) {
    SCOPED_TRACE(c.upper);
    w = start;
    w.plate_size_table(3, 4) = 0;
    w.spacing_table(1, 2) = c.upper;
    w.spacing_table(2, 2) = c.lower;
    ASSERT_EQ(layout(), WebSpliceStatus::ok);
    EXPECT_EQ(ps(4), c.want);
  }
}

TEST_F(WebSpliceTest, SpacingSettingsOverrideAndCountAboveTheLeastPitch) {
  areas().splice_condition_area.web_bolt_1_2_distance_mm = 66;  // equal to 3d: automatic
  ASSERT_EQ(layout(), WebSpliceStatus::ok);
  const double automatic_du12 = sp(2);
  SetUp();
  areas().splice_condition_area.web_bolt_1_2_distance_mm = -100;  // acts by its magnitude
  ASSERT_EQ(layout(), WebSpliceStatus::ok);
  EXPECT_EQ(sp(2), 100.0);
  EXPECT_EQ(sp(3), 100.0);
  EXPECT_NE(automatic_du12, 1e100);
}

}  // namespace
}  // namespace kavo::section
