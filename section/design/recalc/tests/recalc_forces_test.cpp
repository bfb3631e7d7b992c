// Forces the recalculation collects: positions within their panel, the section boundaries, the
// decision points and the splices, against hand values of the fixture's cubics and lines.
#include "recalc_fixture.hpp"

namespace kavo::section {
namespace {

using testing::RecalcTest;

TEST_F(RecalcTest, PositionsMoveOnOverWholeSpacingsAndNeverLeaveTheirPanel) {
  build_model();
  auto& m = areas().main_girder_model_area;
  m.vstiff_spacing(1, 2, 2, 1) = 0.5;  // spacings after stiffeners 1 and 2: 0.5 and 0.6
  m.vstiff_spacing(1, 2, 3, 1) = 0.6;
  m.splice_count(1) = 3;
  struct Case {
    std::int32_t j;
    double d;
    std::int32_t j_after;
    double d_after;
  };
  // 0.9 from stiffener 1: 0.4 from stiffener 2; a distance equal to the spacing stays; beyond
  // the panel's last spacing the position stops at its end (j = n + 1) with the rest.
  const Case cases[] = {{1, 0.9, 2, 0.4}, {1, 0.5, 1, 0.5}, {2, 9.0, 4, 5.9}};
  for (int i = 0; i < 3; ++i) {
    m.splice_cross_line(1, i + 1, 1) = 2;
    m.splice_vstiff_no(1, i + 1, 1) = cases[i].j;
    m.splice_offset(1, i + 1, 1) = cases[i].d;
  }
  m.section_vstiff_no(1, 2, 1) = 4;  // already at the panel's end: left as it is
  m.section_offset(1, 2, 1) = 7.0;
  recalc_normalise_positions();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.splice_vstiff_no(1, i + 1, 1), cases[i].j_after) << i;
    EXPECT_NEAR(m.splice_offset(1, i + 1, 1), cases[i].d_after, 1e-12) << i;
  }
  EXPECT_EQ(m.section_vstiff_no(1, 2, 1), 4);
  EXPECT_DOUBLE_EQ(m.section_offset(1, 2, 1), 7.0);

  // A box girder's second web line moves on over its own spacings.
  m.girder_section_code(1) = 2;
  m.vstiff_count(1, 2, 2) = 3;
  for (int k = 1; k <= 4; ++k) m.vstiff_spacing(1, 2, k, 2) = 2.5;
  m.vstiff_spacing(1, 2, 2, 2) = 0.5;
  m.vstiff_spacing(1, 2, 3, 2) = 0.6;
  m.splice_cross_line(1, 1, 2) = 2;
  m.splice_vstiff_no(1, 1, 2) = 1;
  m.splice_offset(1, 1, 2) = 0.9;
  m.section_vstiff_no(1, 2, 2) = 0;
  m.section_offset(1, 2, 2) = 3.0;
  recalc_normalise_positions();
  EXPECT_EQ(m.splice_vstiff_no(1, 1, 2), 2);
  EXPECT_NEAR(m.splice_offset(1, 1, 2), 0.4, 1e-12);
  EXPECT_EQ(m.section_vstiff_no(1, 2, 2), 1);
  EXPECT_NEAR(m.section_offset(1, 2, 2), 0.5, 1e-12);
}

TEST_F(RecalcTest, BoundaryForcesAreThePanelsEndValuesCubicsAndLinesAtTheSectionStarts) {
  build_model();
  recalc_normalise_positions();
  recalc_boundary_forces();
  const auto& b = areas().section_result_area.BoundaryForceTable;
  // Section 1 starts at point 1: the member-end forces there.
  for (int c = 1; c <= 4; ++c) {
    EXPECT_DOUBLE_EQ(b(1, 1, c, 1), 10.0 + 1000.0 * (c - 1));
    EXPECT_DOUBLE_EQ(b(1, 1, c, 3), 100.0);
    EXPECT_DOUBLE_EQ(b(1, 1, c, 5), 0.0);
    EXPECT_DOUBLE_EQ(b(1, 1, c, 6), 1.0);
  }
  // Section 2 starts 3.0 m into panel 2: N 30 + 20 x 0.3, MY 400 + 27, MZ 7.
  EXPECT_DOUBLE_EQ(b(1, 2, 1, 1), 36.0);
  EXPECT_DOUBLE_EQ(b(1, 2, 2, 1), 1036.0);
  EXPECT_DOUBLE_EQ(b(1, 2, 1, 5), 427.0);
  EXPECT_DOUBLE_EQ(b(1, 2, 1, 6), 7.0);
  // After the last section: the end values of the girder's last panel.
  EXPECT_DOUBLE_EQ(b(1, 3, 1, 1), 50.0);
  EXPECT_DOUBLE_EQ(b(1, 3, 1, 5), 1400.0);
  EXPECT_DOUBLE_EQ(b(1, 3, 4, 1), 3050.0);
}

TEST_F(RecalcTest, APanelOfNoLengthTakesItsStartValuesInsteadOfDividingByZero) {
  build_model();
  auto& m = areas().main_girder_model_area;
  m.girder_station(1, 3) = 10.0;  // panel 2 of no length
  const std::array<double, 6> v = recalc_forces_in_panel(1, 2, 1, 0.0);
  for (double x : v) EXPECT_TRUE(std::isfinite(x));
  EXPECT_DOUBLE_EQ(v[0], 30.0);
}

TEST_F(RecalcTest, DecisionPointsTakeTheLaterPointAndFillTheirForceSlots) {
  build_model();
  auto& a = areas();
  auto& peaks = a.girder_line_spline_area.girder_moment_peaks;
  auto& r = a.section_result_area;
  peaks(1, 1, 1, 1) = 4.0;  // offset 1 of panel 1
  peaks(1, 1, 2, 1) = 6.0;  // offset 2 of panel 1
  r.CheckPointForceTable(1, 1, 3, 1) = 77.0;  // a slot no position writes keeps its value
  recalc_boundary_forces();
  recalc_decision_points();
  EXPECT_EQ(r.CheckPointNodeTable(1, 1, 1), 1);
  EXPECT_DOUBLE_EQ(r.CheckPointDistanceTable(1, 1, 1), 4.0);
  EXPECT_EQ(r.CheckPointNodeTable(1, 1, 2), 1);
  EXPECT_DOUBLE_EQ(r.CheckPointDistanceTable(1, 1, 2), 6.0);
  // Slot 1: case 1 at d = 4 (MY 400 - 80 = 320, N 10 + 20 x 0.4); slot 7: case 2 there.
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 1, 5), 320.0);
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 1, 1), 18.0);
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 7, 1), 1018.0);
  // Slot 2: case 2 at d = 6 (MY 600 - 180); slot 8: case 1 there.
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 2, 5), 420.0);
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 2, 1), 1022.0);
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 8, 1), 22.0);
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 3, 1), 77.0);
  // Section 2 (13 to 20 m) has no extreme inside it.
  EXPECT_EQ(r.CheckPointNodeTable(1, 2, 1), 0);

  // An extreme of a later point inside the same section replaces the earlier one; one before
  // the section's start does not count for the section.
  peaks(1, 2, 1, 1) = 1.0;  // 11 m: in section 1, not in section 2
  recalc_decision_points();
  EXPECT_EQ(r.CheckPointNodeTable(1, 1, 1), 2);
  EXPECT_DOUBLE_EQ(r.CheckPointDistanceTable(1, 1, 1), 11.0);
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 1, 5), 401.0);
  EXPECT_EQ(r.CheckPointNodeTable(1, 2, 1), 0);

  // The girder's last point begins no panel: an entry there (a table sized for a longer girder)
  // is no decision position of the last section, even at the section's very end.
  peaks.resize(1, 3, 4, 2);
  peaks.fill(-1.0);
  peaks(1, 3, 1, 1) = 0.0;  // 20 m, the end of section 2
  recalc_decision_points();
  EXPECT_EQ(r.CheckPointNodeTable(1, 2, 1), 0);
  peaks(1, 2, 1, 1) = 7.0;  // 17 m: the point before the last is still looked at
  recalc_decision_points();
  EXPECT_EQ(r.CheckPointNodeTable(1, 2, 1), 2);
  EXPECT_DOUBLE_EQ(r.CheckPointDistanceTable(1, 2, 1), 4.0);

  // Both ends belong to a section: a position on the boundary at 13 m is the last one of
  // section 1 and the first one of section 2.
  peaks.fill(-1.0);
  peaks(1, 2, 1, 1) = 3.0;
  recalc_decision_points();
  EXPECT_EQ(r.CheckPointNodeTable(1, 1, 1), 2);
  EXPECT_DOUBLE_EQ(r.CheckPointDistanceTable(1, 1, 1), 13.0);
  EXPECT_EQ(r.CheckPointNodeTable(1, 2, 1), 2);
  EXPECT_DOUBLE_EQ(r.CheckPointDistanceTable(1, 2, 1), 0.0);
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 2, 1, 5), 427.0);  // 400 + 3^3
}

TEST_F(RecalcTest, CurvedAndCompositeGirdersFillTheirOwnDecisionSlots) {
  build_model();
  auto& a = areas();
  auto& r = a.section_result_area;
  a.girder_line_spline_area.girder_moment_peaks(1, 1, 1, 1) = 4.0;
  a.girder_line_spline_area.girder_moment_peaks(1, 1, 2, 1) = 6.0;
  // Curved: slots 3 and 4 hold MY of cases 3 and 4 at position 1, slots 5 and 6 at position 2.
  a.main_girder_model_area.curved_girder_flag(1) = 1;
  r.CheckPointForceTable(1, 1, 3, 1) = 77.0;
  recalc_decision_points();
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 3, 5), 320.0);
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 4, 5), 320.0);
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 5, 5), 420.0);
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 6, 5), 420.0);
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 3, 1), 77.0) << "only the moment is written";

  // Composite: decision position 1 only, slots 1 to 4 the four cases there.
  r.CheckPointForceTable.fill(0.0);
  a.main_girder_model_area.curved_girder_flag(1) = 0;
  a.design_driver_area.girder_type_code = a.design_driver_area.girder_type_codes[2];
  recalc_decision_points();
  EXPECT_EQ(r.CheckPointNodeTable(1, 1, 2), 0);
  for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, c, 1), 18.0 + 1000.0 * (c - 1)) << c;
  EXPECT_DOUBLE_EQ(r.CheckPointForceTable(1, 1, 7, 1), 0.0);
}

TEST_F(RecalcTest, SpliceForcesAreDerivedAtTheSpliceUnlessTheirBlockSaysNotTo) {
  build_model();
  auto& m = areas().main_girder_model_area;
  m.splice_count(1) = 1;
  m.splice_names(1, 1) = "J1";
  m.splice_cross_line(1, 1, 1) = 2;
  m.splice_vstiff_no(1, 1, 1) = 3;
  m.splice_offset(1, 1, 1) = 1.5;
  m.splice_station(1, 1, 1) = 19.0;
  m.splice_force.fill(-5.0);  // cleared first
  open_check_listing();
  // MY given in its block ("自動 NO"): its values stay as read; the other kinds are derived.
  open_data("[SPL_SF_MY]  391.継手部面内 MY (kN･m)\r\n  自動  NO\r\n"
            "  G1        SEC1         100.0      200.0      300.0      400.0\r\n[END_SPL_SF_MY]\r\n");
  ASSERT_TRUE(recalc_splice_forces(1).ok());
  // At 9 m into panel 2: N 30 + 18, MZ 7; MY of the block, stored with the opposite sign.
  EXPECT_DOUBLE_EQ(m.splice_force(1, 1, 1, 1), 48.0);
  EXPECT_DOUBLE_EQ(m.splice_force(1, 1, 4, 1), 3048.0);
  EXPECT_DOUBLE_EQ(m.splice_force(1, 1, 1, 6), 7.0);
  EXPECT_DOUBLE_EQ(m.splice_force(1, 1, 1, 5), -100.0);
  EXPECT_DOUBLE_EQ(m.splice_force(1, 1, 4, 5), -400.0);
  EXPECT_DOUBLE_EQ(m.splice_force(1, 2, 1, 1), 0.0);
}

TEST_F(RecalcTest, DerivedSpliceMomentIsTheCubicAtTheSplice) {
  build_model();
  auto& m = areas().main_girder_model_area;
  m.splice_count(1) = 1;
  m.splice_cross_line(1, 1, 1) = 2;
  m.splice_station(1, 1, 1) = 19.0;
  ASSERT_TRUE(recalc_splice_forces(0).ok());
  EXPECT_DOUBLE_EQ(m.splice_force(1, 1, 1, 5), 400.0 + 729.0);
  EXPECT_DOUBLE_EQ(m.splice_force(1, 1, 2, 2), 0.0);
}

// Each kind keeps the values of its own block when that block says "自動 NO", and only that
// kind: the others are derived at the splice, 4 m into panel 1 (N 18 + 1000 (c - 1), SY 1.8,
// SZ 20, MJ 9, MY 400 - 80, MZ 9).
TEST_F(RecalcTest, EachSpliceForceKindFollowsTheFlagOfItsOwnBlock) {
  struct Kind {
    const char* block;
    int component;
  };
  const Kind kinds[] = {{"SPL_SF_MY", 5}, {"SPL_SF_SZ", 3}, {"SPL_SF_MJ", 4},
                        {"SPL_SF_N", 1},  {"SPL_SF_MZ", 6}, {"SPL_SF_SY", 2}};
  for (const Kind& k : kinds) {
    start("");
    build_model();
    auto& m = areas().main_girder_model_area;
    m.splice_count(1) = 1;
    m.splice_cross_line(1, 1, 1) = 1;
    m.splice_station(1, 1, 1) = 4.0;
    open_data(std::string("[") + k.block + "]\r\n  自動  NO\r\n"
              "  G1        SEC1         100.0      200.0      300.0      400.0\r\n[END_" + k.block + "]\r\n");
    ASSERT_TRUE(recalc_splice_forces(0).ok()) << k.block;
    for (int c = 1; c <= 4; ++c) {
      const double derived[6] = {18.0 + 1000.0 * (c - 1), 1.8, 20.0, 9.0, 320.0, 9.0};
      for (int q = 1; q <= 6; ++q) {
        const double expected = q == k.component ? -100.0 * c : derived[q - 1];
        EXPECT_NEAR(m.splice_force(1, 1, c, q), expected, 1e-9) << k.block << " case " << c << " component " << q;
      }
    }
  }
}

TEST_F(RecalcTest, UnknownRowsOfTheSpliceForceBlocksStopTheFirstCalculationOnly) {
  build_model();
  const auto listing = open_check_listing();
  const std::string block = "[SPL_SF_SZ]  392.継手部面内 SZ (kN)\r\n"
                            "  G9        SEC1         1.0        2.0        3.0        4.0\r\n[END_SPL_SF_SZ]\r\n";
  open_data(block);
  // From the result screens the row is passed over.
  EXPECT_TRUE(recalc_splice_forces(0).ok());
  EXPECT_EQ(transcript_count("message-box"), 0);
  // The design run's first calculation stops with the input-error status and says why.
  const RecalcOutcome o = recalc_splice_forces(1);
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(transcript_count("PRESS <ENTER> KEY TO Exit ...No.2-11"), 1);
  const std::string text = read(listing);
  EXPECT_NE(text.find(utf8_to_cp932("N04:メモ帳(NOTEPAD.EXE)を終了してください！")), std::string::npos);
  EXPECT_NE(text.find(" Unknown input in 392"), std::string::npos);
}

}  // namespace
}  // namespace kavo::section
