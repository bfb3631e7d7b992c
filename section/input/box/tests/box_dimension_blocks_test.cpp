// Box-girder dimension blocks 333, 334, 326, the effective flange widths and the check of the
// longitudinal-rib change positions.
#include <gmock/gmock.h>

#include <initializer_list>

#include "kavo/cp932.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "comp_fixture.hpp"

namespace kavo::section::testing {
namespace {

using ::testing::ElementsAre;
namespace bt = box_table;

// Girders G1 and G2 are box girders, G3 a plate girder; cross lines every `spacing` m.
class BoxTest : public InputTest {
 protected:
  std::int32_t errors = 0;
  MainGirderModelArea& m = areas().main_girder_model_area;
  BoxGirderInputArea& box = areas().box_girder_input_area;

  void model(int nc, double spacing, std::vector<int> supports = {}) {
    grid(3, nc);
    m.first_cross_line.resize(3);
    m.panel_count.resize(3);
    m.girder_section_code.resize(3);
    m.limit_value_mark.resize(3);
    m.girder_station.resize(3, nc);
    m.section_count.resize(3);
    m.section_names.resize(3, 3);
    m.girder_span_count.resize(3);
    m.girder_support_line.resize(3, 4);
    for (int g = 1; g <= 3; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = nc - 1;
      m.girder_section_code(g) = g <= 2 ? 2 : 0;
      for (int k = 1; k <= nc; ++k) m.girder_station(g, k) = (k - 1) * spacing;
      m.section_count(g) = g == 2 ? 2 : 3;
      for (int s = 1; s <= m.section_count(g); ++s) m.section_names(g, s) = "SEC" + std::to_string(s);
      m.girder_span_count(g) = supports.empty() ? 0 : static_cast<int>(supports.size()) - 1;
      for (std::size_t j = 0; j < supports.size(); ++j) m.girder_support_line(g, static_cast<long>(j + 1)) = supports[j];
    }
    areas().run_control_area.box_projection_length_mm = 120.0;
    using E = WorkElement;
    allocate(bt::flange_projection, E::real, {3, nc, 4}, 120.0);
    allocate(bt::cross_fall_diff, E::real, {3, nc, 4});
    allocate(bt::dia_cross_fall_diff, E::real, {3, nc, 4});
    allocate(bt::web_spacing, E::real, {3, nc, 2});
    allocate(bt::left_web_distance, E::real, {3, nc, 2});
    allocate(bt::effective_width, E::real, {3, nc, 2, 2});
    allocate(bt::effective_change_pos, E::real, {3, nc, 2});
    allocate(bt::long_rib_size, E::real, {3, 5, 2, 4});
    allocate(bt::long_rib_side_distance, E::real, {3});
    allocate(bt::long_rib_side_word, E::text, {3});
    for (int g = 1; g <= 3; ++g) wa(bt::long_rib_side_word).set_text("CENTER", g);
  }
  double r(int n, std::initializer_list<long> i) {
    const WorkArray& w = wa(n);
    std::size_t off = 0, stride = 1, k = 0;
    for (long x : i) {
      off += static_cast<std::size_t>(x - 1) * stride;
      stride *= static_cast<std::size_t>(w.extent[k++]);
    }
    return w.reals.at(off);
  }
  void spacing_all(double mm) {
    for (double& x : wa(bt::web_spacing).reals) x = mm;
  }
};

TEST_F(BoxTest, BoxOtherRowsFillTheBoxDimensions) {
  model(4, 10.0);
  load("[SEC_BOX_OTHER] 333\n"
       "自動計算(YES_NO) NO\n"
       "G1 G3 C1 C2 FLG 130 140 自動 2000\n"
       "G2 G2 C3 C4 lflg 100 110 25 1800 800 -30\n"
       "G1 G1 C1 C3 UFLG 120 120 0.1 2000 900 -0.1 800 1.5\n"
       "G2 G2 C1 C4 UFLG 120 120 0 2000 1000 0 900\n"
       "G1 G1 C1 C2 UFLG 120 abc\n"
       "G1 G1 C1\n"
       "[END]\n");
  box_read_sec_box_other(errors);
  EXPECT_EQ(box.box_dimensions_automatic, 0);
  EXPECT_DOUBLE_EQ(r(bt::flange_projection, {2, 2, 3}), 130.0);
  EXPECT_DOUBLE_EQ(r(bt::flange_projection, {2, 2, 4}), 140.0);
  EXPECT_DOUBLE_EQ(r(bt::flange_projection, {3, 2, 1}), 120.0);  // a plate girder is passed over
  EXPECT_DOUBLE_EQ(r(bt::web_spacing, {2, 1, 2}), 2000.0);
  EXPECT_DOUBLE_EQ(r(bt::left_web_distance, {2, 1, 2}), 1000.0);
  // Lower flange of G2 at C3, C4: left cross-fall 25 mm, right given -30 mm.
  EXPECT_DOUBLE_EQ(r(bt::cross_fall_diff, {2, 4, 3}), 0.025);
  EXPECT_DOUBLE_EQ(r(bt::cross_fall_diff, {2, 4, 4}), -0.030);
  EXPECT_DOUBLE_EQ(r(bt::left_web_distance, {2, 3, 2}), 800.0);
  EXPECT_DOUBLE_EQ(r(bt::web_spacing, {2, 3, 1}), 2000.0);
  // An effective width with a change position: at the first point, and beyond the change
  // position at the row's last cross line only.
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 1, 1, 1}), 0.8);
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 2, 1, 1}), 0.0);
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 3, 1, 2}), 0.8);
  EXPECT_DOUBLE_EQ(r(bt::effective_change_pos, {1, 3, 1}), 0.0015);
  EXPECT_DOUBLE_EQ(r(bt::cross_fall_diff, {1, 2, 2}), -0.0001);  // right cross-fall given, mm to m
  // Twelve fields: the width applies at every point of the row.
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {2, 4, 1, 1}), 0.9);
  EXPECT_EQ(errors, 1 + 1);
  const std::vector<std::string> l = listing();
  EXPECT_THAT(l, ElementsAre(" ", " Unknown input in [SEC_BOX_OTHER] 333. 箱桁その他寸法", "    G1 G1 C1 C2 UFLG 120 abc",
                             " ", " Unknown input in [SEC_BOX_OTHER] 333. 箱桁その他寸法", "    G1 G1 C1"));
}

// A box girder that [SEC_LIMIT_VALUE] marks as a virtual girder (kind 2) or not designed
// (kind 1) is passed over like a plate girder; a designed one (kind 0 or below) takes the row.
TEST_F(BoxTest, BoxOtherRowsPassOverGirdersOfKindOneAndAbove) {
  model(3, 10.0);
  for (const int kind : {2, 1, 0, -1}) {
    for (double& x : wa(bt::flange_projection).reals) x = 120.0;
    m.limit_value_mark(2) = kind;
    load("[SEC_BOX_OTHER] 333\n自動計算(YES_NO) NO\nG1 G2 C1 C2 UFLG 130 140 自動 2000\n[END]\n");
    box_read_sec_box_other(errors);
    EXPECT_DOUBLE_EQ(r(bt::flange_projection, {1, 1, 1}), 130.0) << kind;
    EXPECT_DOUBLE_EQ(r(bt::flange_projection, {2, 2, 2}), kind > 0 ? 120.0 : 140.0) << kind;
    EXPECT_DOUBLE_EQ(r(bt::web_spacing, {2, 1, 1}), kind > 0 ? 0.0 : 2000.0) << kind;
  }
  EXPECT_EQ(errors, 0);
}

TEST_F(BoxTest, AutomaticSwitchRowEndsTheBlockOutsideSectionOnlyRuns) {
  model(3, 10.0);
  const char* text = "[SEC_BOX_OTHER]\n自動計算(YES_NO) YES\nG1 G1 C1 C1 UFLG 90 90 0\n[END]\n";
  load(text);
  box_read_sec_box_other(errors);
  EXPECT_EQ(box.box_dimensions_automatic, 1);
  EXPECT_DOUBLE_EQ(r(bt::flange_projection, {1, 1, 1}), 120.0);
  areas().run_control_area.analysis_mode = -12;
  box_read_sec_box_other(errors);
  EXPECT_EQ(box.box_dimensions_automatic, 0);
  EXPECT_DOUBLE_EQ(r(bt::flange_projection, {1, 1, 1}), 90.0);
}

TEST_F(BoxTest, AutomaticEffectiveWidthsOfOneSpan) {
  model(5, 10.0, {1, 5});
  spacing_all(2000.0);
  box_effective_widths_automatic();
  for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, k, 2, 1}), 1.0) << k;
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {3, 3, 1, 1}), 0.0);  // not a box girder
}

// Two spans of 40 m, web spacing 6000 mm, points every 4 m (support at C11).
TEST_F(BoxTest, AutomaticEffectiveWidthsOverAnIntermediateSupport) {
  model(21, 4.0, {1, 11, 21});
  spacing_all(6000.0);
  box_effective_widths_automatic();
  const double at_support = 3.0 * (1.06 - 3.2 * 0.1875 + 4.5 * 0.1875 * 0.1875);  // l = 16 m
  const double in_span = 3.0 * (1.1 - 2.0 * 0.09375);                             // l = 32 m
  EXPECT_NEAR(at_support, 1.854609375, 1e-12);
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 5, 1, 1}), in_span);
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 11, 1, 1}), at_support);
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 10, 1, 1}), at_support + (in_span - at_support) * 4.0 / 8.0);
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 12, 2, 1}), at_support + (in_span - at_support) * 4.0 / 8.0);
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 13, 1, 1}), in_span);
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 13, 1, 2}), in_span);  // the zone ends at C13
  EXPECT_DOUBLE_EQ(r(bt::effective_change_pos, {1, 13, 1}), 0.0);
  EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 20, 1, 1}), in_span);
}

// The effective-width rules at the limits of their ratio ranges. At r = 0.02 and r = 0.3 the
// support formula jumps (0.9978 b and 0.505 b against b and 0.5 b), so the value shows which
// range a limit belongs to. At r = 0.3 the span formula and 0.15 l agree to the last bit only
// when 0.15 l is used. (At r = 0.05 both span ranges give b exactly: nothing to tell apart.)
TEST_F(BoxTest, EffectiveWidthRatioLimitsBelongToTheirRanges) {
  struct Case {
    double spacing_mm;
    double at_support;  // two spans of 40 m: ll = 16 m at C11
    const char* what;
  };
  const Case cases[] = {
      {640.0, 0.32, "r = 0.02: b"},
      {9600.0, 2.4, "r = 0.3: 0.15 l"},
  };
  for (const Case& c : cases) {
    model(21, 4.0, {1, 11, 21});
    spacing_all(c.spacing_mm);
    box_effective_widths_automatic();
    for (int fl = 1; fl <= 2; ++fl) EXPECT_EQ(r(bt::effective_width, {1, 11, fl, 1}), c.at_support) << c.what;
  }
  // One span of 10 m, half-width 3 m: r = 0.3 in the span formula.
  model(3, 5.0, {1, 3});
  spacing_all(6000.0);
  box_effective_widths_automatic();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(r(bt::effective_width, {1, k, 1, 1}), 1.5) << k;
}

// Zone limits on a point: with 4 m panels and spans of 40 m the points 8 m from the
// intermediate support (C9 and C13) lie exactly at 0.2 L. C9 closes the middle zone of span 1
// and C13 the left zone of span 2; neither the panel before C9 nor C13 itself gets a change
// inside it, and C13's change lies at its own station.
TEST_F(BoxTest, EffectiveWidthZonesEndOnAPointAtTheirLimit) {
  model(21, 4.0, {1, 11, 21});
  spacing_all(6000.0);
  box_effective_widths_automatic();
  const double in_span = 3.0 * (1.1 - 2.0 * 0.09375);
  for (int fl = 1; fl <= 2; ++fl) {
    EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 9, fl, 1}), in_span);
    EXPECT_EQ(r(bt::effective_width, {1, 8, fl, 2}), 0.0);  // no change in C8-C9
    EXPECT_EQ(r(bt::effective_width, {1, 9, fl, 2}), 0.0);  // nor in C9-C10: C10 starts the zone
    EXPECT_EQ(r(bt::effective_change_pos, {1, 8, fl}), 0.0);
    EXPECT_DOUBLE_EQ(r(bt::effective_width, {1, 13, fl, 2}), in_span);
    EXPECT_EQ(r(bt::effective_change_pos, {1, 13, fl}), 0.0);
    EXPECT_EQ(r(bt::effective_width, {1, 12, fl, 2}), 0.0);
  }
}

TEST_F(BoxTest, CompletionSpreadsTheGivenWidths) {
  model(6, 10.0);
  WorkArray& w = wa(bt::effective_width);
  WorkArray& x = wa(bt::effective_change_pos);
  // G1 upper flange: a second width of 0.8 at C3 only.
  w.real(1, 3, 1, 2) = 0.8;
  x.real(1, 3, 1) = 1.5;
  // G2 upper flange: 1.0 at C1, second width 0.6 at C4 with 2 m.
  w.real(2, 1, 1, 1) = 1.0;
  w.real(2, 4, 1, 2) = 0.6;
  x.real(2, 4, 1) = 2.0;
  // G2 lower flange: widths at points only: nothing completed.
  w.real(2, 2, 2, 1) = 0.7;
  box_effective_widths_complete();
  for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(w.real(1, k, 1, 1), 0.8) << k;
  EXPECT_DOUBLE_EQ(w.real(2, 2, 1, 1), 1.0 + (0.6 - 1.0) * 10.0 / 32.0);
  EXPECT_DOUBLE_EQ(w.real(2, 4, 1, 1), 1.0 + (0.6 - 1.0) * 30.0 / 32.0);
  EXPECT_DOUBLE_EQ(w.real(2, 5, 1, 1), 0.6);
  EXPECT_DOUBLE_EQ(w.real(2, 3, 2, 1), 0.0);
}

// Widths at or below 1e-6 count as not given, for the second width and for the width at a
// point alike.
TEST_F(BoxTest, CompletionTakesWidthsAboveTheLimitOnly) {
  model(6, 10.0);
  WorkArray& w = wa(bt::effective_width);
  WorkArray& x = wa(bt::effective_change_pos);
  // G1 upper flange: a second width of 1e-6 is none, so nothing is completed.
  w.real(1, 1, 1, 1) = 0.5;
  w.real(1, 3, 1, 2) = 1e-6;
  x.real(1, 3, 1) = 2.0;
  // G2 upper flange: a width of 1e-6 at C2 is none; the second width at C4 fills C1 to C4.
  w.real(2, 2, 1, 1) = 1e-6;
  w.real(2, 4, 1, 2) = 0.8;
  x.real(2, 4, 1) = 2.0;
  box_effective_widths_complete();
  EXPECT_DOUBLE_EQ(w.real(1, 2, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(w.real(1, 6, 1, 1), 0.0);
  for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(w.real(2, k, 1, 1), 0.8) << k;
}

// The next anchor is the nearer of the next width at a point and the next second width, over
// all later points; on a tie the width at the point wins. A second width at C2 that changes at
// 10 m, the station of C3, ties with the width at C3.
TEST_F(BoxTest, CompletionTieBetweenASecondWidthAndTheNextPointGoesToThePoint) {
  model(6, 10.0);
  WorkArray& w = wa(bt::effective_width);
  WorkArray& x = wa(bt::effective_change_pos);
  w.real(1, 1, 1, 1) = 1.0;
  w.real(1, 2, 1, 2) = 0.6;
  x.real(1, 2, 1) = 10.0;
  w.real(1, 3, 1, 1) = 0.4;
  box_effective_widths_complete();
  EXPECT_DOUBLE_EQ(w.real(1, 2, 1, 1), 0.7);  // between 1.0 at 0 m and 0.4 at 20 m
  EXPECT_DOUBLE_EQ(w.real(1, 3, 1, 1), 0.4);
  EXPECT_DOUBLE_EQ(w.real(1, 5, 1, 1), 0.4);
}

// A negative change position puts the anchor in the panel before its point: the segment up
// to it ends at the point before, and the next segment runs on from the anchor, so the
// completion ends (it used to find the same anchor again and again).
TEST_F(BoxTest, CompletionGoesOnAfterANegativeChangePosition) {
  model(6, 10.0);
  WorkArray& w = wa(bt::effective_width);
  WorkArray& x = wa(bt::effective_change_pos);
  // G1 upper flange: 1.0 at C1, a second width of 0.6 at C4 changing 2 m before C4 (28 m),
  // and 0.2 at C6 (50 m).
  w.real(1, 1, 1, 1) = 1.0;
  w.real(1, 4, 1, 2) = 0.6;
  x.real(1, 4, 1) = -2.0;
  w.real(1, 6, 1, 1) = 0.2;
  // G2 upper flange: the second width alone, 0.8 at C3 changing 1.5 m before C3.
  w.real(2, 3, 1, 2) = 0.8;
  x.real(2, 3, 1) = -1.5;
  box_effective_widths_complete();
  EXPECT_DOUBLE_EQ(w.real(1, 2, 1, 1), 1.0 + (0.6 - 1.0) * 10.0 / 28.0);
  EXPECT_DOUBLE_EQ(w.real(1, 3, 1, 1), 1.0 + (0.6 - 1.0) * 20.0 / 28.0);
  EXPECT_DOUBLE_EQ(w.real(1, 4, 1, 1), 0.6 + (0.2 - 0.6) * 2.0 / 22.0);  // from 28 m on
  EXPECT_DOUBLE_EQ(w.real(1, 5, 1, 1), 0.6 + (0.2 - 0.6) * 12.0 / 22.0);
  EXPECT_DOUBLE_EQ(w.real(1, 6, 1, 1), 0.2);
  for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(w.real(2, k, 1, 1), 0.8) << k;
}

TEST_F(BoxTest, DiaphragmCrossFallDifferences) {
  model(3, 10.0);
  wa(bt::cross_fall_diff).real(1, 1, 1) = 0.03;
  wa(bt::cross_fall_diff).real(1, 2, 1) = 0.04;
  wa(bt::dia_cross_fall_diff).real(1, 1, 3) = 0.01;
  load("[SEC_BOX_DIA_DZ] 334\n"
       "G1 G1 C1 C2 UFLG 直角方向の値\n"
       "G2 G2 C1 C2 UFLG 0.2\n"
       "G1 G2 C1 C1 LFLG 自動\n"
       "G2 G2 C3 C3 UFLG 0.2 x\n"
       "自動計算 YES\n"
       "G2 G2 C3 C3 UFLG 0.5\n"
       "[END]\n");
  box_read_sec_box_dia_dz(errors);
  EXPECT_EQ(box.diaphragm_cross_fall_automatic, 1);
  EXPECT_DOUBLE_EQ(r(bt::dia_cross_fall_diff, {1, 2, 1}), 0.04);
  EXPECT_DOUBLE_EQ(r(bt::dia_cross_fall_diff, {1, 2, 2}), -0.04);
  EXPECT_DOUBLE_EQ(r(bt::dia_cross_fall_diff, {2, 1, 1}), 0.0002);
  EXPECT_DOUBLE_EQ(r(bt::dia_cross_fall_diff, {2, 1, 2}), -0.0002);
  EXPECT_DOUBLE_EQ(r(bt::dia_cross_fall_diff, {1, 1, 3}), 0.01);  // left stays
  EXPECT_DOUBLE_EQ(r(bt::dia_cross_fall_diff, {1, 1, 4}), -0.01);
  EXPECT_DOUBLE_EQ(r(bt::dia_cross_fall_diff, {2, 3, 1}), 0.0);   // after the YES row: not read
  EXPECT_EQ(errors, 1);
}

TEST_F(BoxTest, LongitudinalRibSizesBySection) {
  model(3, 10.0);
  load("[SEC_SIZE_L_RIB] 326\n"
       "G1 G1 SEC1 SEC3 UFLG 220 12\n"
       "G1 G3 SEC3 SEC2 下 240 30 14 8 左 150\n"
       "G2 G1 SEC1 SEC1 FLG 1 2\n"
       "G9 G9 SEC1 SEC1 FLG 1 2\n"
       "[END]\n");
  box_read_sec_size_l_rib(errors);
  EXPECT_DOUBLE_EQ(r(bt::long_rib_size, {1, 1, 1, 1}), 220.0);
  EXPECT_DOUBLE_EQ(r(bt::long_rib_size, {1, 3, 1, 3}), 12.0);
  EXPECT_DOUBLE_EQ(r(bt::long_rib_size, {1, 3, 1, 2}), 0.0);
  EXPECT_DOUBLE_EQ(r(bt::long_rib_size, {1, 2, 2, 4}), 8.0);
  // G2 has no SEC3: G1's sizes stay, G2 gets only the side word, G3 (a plate girder) nothing.
  EXPECT_EQ(wa(bt::long_rib_side_word).text(1), "LEFT  ");
  EXPECT_EQ(wa(bt::long_rib_side_word).text(2), "LEFT  ");
  EXPECT_DOUBLE_EQ(r(bt::long_rib_side_distance, {2}), 150.0);
  EXPECT_DOUBLE_EQ(r(bt::long_rib_size, {2, 2, 2, 1}), 0.0);
  // The missing section (look-up and row); the unknown girder (both look-ups and the row).
  EXPECT_EQ(errors, 2 + 3);
  const std::vector<std::string> l = listing();
  ASSERT_EQ(l.size(), 9u);
  EXPECT_EQ(l[0], "[SEC_SIZE_L_RIB] 縦リブの寸法の入力(箱桁):  断面始名入力エラー:  　SEC3 は存在しない！");
  EXPECT_EQ(l[2], "  Unknown input it [SEC_SIZE_L_RIB] 縦リブの寸法の入力(箱桁)");
  EXPECT_EQ(l[3], "    G1 G3 SEC3 SEC2 下 240 30 14 8 左 150");
}

TEST_F(BoxTest, LenientModeAfterTheSwitchRow) {
  model(3, 10.0);
  load("[SEC_SIZE_L_RIB]\n自動\nG1 G2 SEC3 SEC3 UFLG 200 10\nG1 G1 SEC1\n[END]\n");
  box_read_sec_size_l_rib(errors);
  EXPECT_EQ(errors, 0);
  EXPECT_DOUBLE_EQ(r(bt::long_rib_size, {1, 3, 1, 1}), 200.0);
  EXPECT_TRUE(listing().empty());
  areas().design_driver_area.section_point_method = 1;
  box_read_sec_size_l_rib(errors);  // a positive section-division method ends the block
  EXPECT_EQ(errors, 0);
}

class RibCheckTest : public BoxTest {};

TEST_F(RibCheckTest, ChangesOutsideTheGirderOrBeyondItsRibsStopTheRun) {
  model(4, 10.0);
  m.first_cross_line(2) = 2;
  m.panel_count(2) = 2;
  using E = WorkElement;
  allocate(bt::cross_rib_count, E::integer, {3, 4, 2});
  allocate(bt::rib_change_count, E::integer, {3, 2});
  allocate(bt::rib_change_cross_line, E::integer, {3, 5, 2});
  allocate(bt::rib_change_cross_rib, E::integer, {3, 5, 2});
  load("[SEC_CONTROL]\n[END]\n");
  EXPECT_EQ(zoz_check_rib_positions(), ReadOutcome::go_on);
  auto set = [](int n, std::int32_t v, auto... i) { wa(n).integer(i...) = v; };
  set(bt::cross_rib_count, 2, 1, 2, 1);
  set(bt::rib_change_count, 2, 1, 1);
  set(bt::rib_change_cross_line, 2, 1, 1, 1);  // rib 2 of 2: passes
  set(bt::rib_change_cross_rib, 2, 1, 1, 1);
  set(bt::rib_change_cross_line, 2, 1, 2, 1);  // rib 3 of 2: fails
  set(bt::rib_change_cross_rib, 3, 1, 2, 1);
  set(bt::rib_change_count, 1, 2, 2);
  set(bt::rib_change_cross_line, 4, 2, 1, 2);  // the last point of G2 starts no panel
  EXPECT_EQ(zoz_check_rib_positions(), ReadOutcome::stop_input_errors);
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  EXPECT_FALSE(runtime().viewer_calls[0].listing_open);
  const std::string listed = utf(runtime().viewer_calls[0].listing_on_disk);
  EXPECT_NE(listed.find(" 縦リブ変化位置の横リブ番号を入力エラー："), std::string::npos);
  EXPECT_NE(listed.find(" 主桁,変化位置の横桁=G1,  C2"), std::string::npos);
  EXPECT_NE(listed.find(" 縦リブ変化位置の横リブ番号=           3"), std::string::npos);
  EXPECT_NE(listed.find(" 主桁,変化位置の横桁=G2,  C4"), std::string::npos);
  EXPECT_NE(listed.find("N05:メモ帳(NOTEPAD.EXE)を終了してください！"), std::string::npos);
}

}  // namespace
}  // namespace kavo::section::testing
