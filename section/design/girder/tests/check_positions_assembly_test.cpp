// Positions of the section summary: which slots and cases a section's decisions make, the order
// of the rows, and the case a web-shear item is shown in.
#include <gtest/gtest.h>

#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/design/check_positions.hpp"

namespace kavo::section {
namespace {

PositionAssemblyInput plate_girder() {
  PositionAssemblyInput in;
  in.section_combined = [](std::int32_t, std::int32_t, std::int32_t) { return 0.5; };
  in.point_combined = [](std::int32_t, std::int32_t, std::int32_t) { return 0.5; };
  in.point_my = [](std::int32_t) { return std::array<double, 2>{-100.0, -100.0}; };
  in.line_name = [](std::int32_t l) { return "C" + std::to_string(l) + "   "; };
  return in;
}

TEST(CheckPositionAssembly, EverythingDecidedAtTheEndIsOneRowListedLast) {
  PositionAssemblyInput in = plate_girder();
  in.deciding_position[0] = in.deciding_position[1] = -2;
  in.deciding_case[0] = in.deciding_case[1] = 1;
  in.combined_position[0][0] = in.combined_position[1][0] = -2;
  in.combined_case[0][0] = in.combined_case[1][0] = 1;
  in.shear_position[0] = -2;
  in.shear_case[0] = 1;
  in.boundary_my[1][0] = -7969.0;  // the maximum case governs the end
  in.boundary_my[1][1] = -2000.0;
  PositionAssembly a = assemble_decided_positions(in);
  ASSERT_EQ(a.rows.size(), 1u);
  EXPECT_EQ(a.rows[0].slot, 2);
  EXPECT_EQ(a.rows[0].case_no, 1);
  EXPECT_EQ(a.rows[0].position_name, "断面右端位置"_sj);
  EXPECT_EQ(a.rows[0].items, "上下FLG応力,上下縁合成応力,せん断応力"_sj);
  EXPECT_EQ(a.rows[0].upper_code, 1);
  EXPECT_EQ(a.rows[0].lower_code, 1);

  // A start decision of the lower flange in case 2 is listed first; the upper flange is shown
  // in the lower flange's case.
  in.deciding_position[1] = -1;
  in.deciding_case[1] = 2;
  a = assemble_decided_positions(in);
  ASSERT_EQ(a.rows.size(), 2u);
  EXPECT_EQ(a.rows[0].slot, 1);
  EXPECT_EQ(a.rows[0].case_no, 2);
  EXPECT_EQ(a.rows[0].upper_code, 999);
  EXPECT_EQ(a.rows[0].lower_code, 2);
  EXPECT_EQ(a.rows[0].items, "LFLG応力"_sj);
  EXPECT_EQ(a.rows[1].slot, 2);
  EXPECT_EQ(a.rows[1].items, "UFLG応力,上下縁合成応力,せん断応力"_sj);
}

TEST(CheckPositionAssembly, ExtremePointOfTheMinimumCaseAndCompositeCodes) {
  PositionAssemblyInput in = plate_girder();
  in.deciding_position[0] = -3;
  in.deciding_case[0] = 2;
  PositionAssembly a = assemble_decided_positions(in);
  ASSERT_EQ(a.rows.size(), 1u);
  EXPECT_EQ(a.rows[0].position_name, "最小CASE曲げ極点"_sj);
  EXPECT_EQ(a.rows[0].case_no, 2);
  EXPECT_EQ(a.rows[0].upper_code, 2);
  EXPECT_EQ(a.rows[0].lower_code, 998);

  // Composite: every position in case 1, the code keeps the load case number.
  in.composite_run = true;
  in.deciding_case[0] = 7;
  in.shear_position[0] = -3;
  in.shear_case[0] = 5;
  a = assemble_decided_positions(in);
  ASSERT_EQ(a.rows.size(), 1u);
  EXPECT_EQ(a.rows[0].case_no, 1);
  EXPECT_EQ(a.rows[0].position_name, "曲げ最大位置"_sj);
  EXPECT_EQ(a.rows[0].upper_code, 7);
  EXPECT_EQ(a.rows[0].lower_code, 998);  // a shear-only lower code shows the upper flange's case
}

TEST(CheckPositionAssembly, ShearAtTheStartFollowsMomentsThenAnExistingRow) {
  PositionAssemblyInput in = plate_girder();
  in.shear_position[0] = -1;
  in.shear_case[0] = 1;
  in.boundary_my[0][0] = -500.0;
  in.boundary_my[0][1] = -500.5;  // |M1 - M2| = 0.5: the design case stays
  PositionAssembly a = assemble_decided_positions(in);
  ASSERT_EQ(a.rows.size(), 1u);
  EXPECT_EQ(a.rows[0].case_no, 1);
  // ... and moves to case 2 when case 2 already has a row at the start.
  in.deciding_position[1] = -1;
  in.deciding_case[1] = 2;
  a = assemble_decided_positions(in);
  ASSERT_EQ(a.rows.size(), 1u);
  EXPECT_EQ(a.rows[0].case_no, 2);
  EXPECT_EQ(a.rows[0].items, "LFLG応力,せん断応力"_sj);
  // Moments far apart decide: |M2| > |M1| gives case 2 even without a row there.
  in.deciding_position[1] = 0;
  in.boundary_my[0][1] = 900.0;
  a = assemble_decided_positions(in);
  ASSERT_EQ(a.rows.size(), 1u);
  EXPECT_EQ(a.rows[0].case_no, 2);
}

TEST(CheckPositionAssembly, CrossLinesTakeOneSlotPerCaseAndShearJoinsTheOtherCase) {
  PositionAssemblyInput in = plate_girder();
  in.deciding_position[0] = 5;
  in.deciding_case[0] = 1;
  in.deciding_position[1] = 5;
  in.deciding_case[1] = 2;
  PositionAssembly a = assemble_decided_positions(in);
  EXPECT_EQ(a.ref[1][4], 5);
  EXPECT_EQ(a.ref[2][5], 5);
  EXPECT_EQ(a.name[1][4], "C5横桁位置"_sj);

  // Shear designed in case 1 at a line that holds a case-2 slot only, moments equal: shown in
  // that case-2 slot rather than a new one.
  in.deciding_position[0] = 0;
  in.shear_position[0] = 5;
  in.shear_case[0] = 1;
  a = assemble_decided_positions(in);
  ASSERT_EQ(a.rows.size(), 1u);
  EXPECT_EQ(a.rows[0].slot, 4);
  EXPECT_EQ(a.rows[0].case_no, 2);
  EXPECT_EQ(a.rows[0].items, "LFLG応力,せん断応力"_sj);
  EXPECT_EQ(a.ref[1][5], 0);
}

TEST(CheckPositionAssembly, RunScopeOverrideAppliesToSectionsNotPanelPoints) {
  PositionAssemblyInput in = plate_girder();
  in.run_scope_override = true;
  in.deciding_position[0] = -1;
  in.deciding_case[0] = 1;
  in.deciding_position[1] = 6;
  in.deciding_case[1] = 2;
  PositionAssembly a = assemble_decided_positions(in);
  EXPECT_EQ(a.ref[1][1], 1);
  EXPECT_EQ(a.ref[2][1], 1);
  ASSERT_EQ(a.rows.size(), 2u);
  EXPECT_EQ(a.rows[0].slot, 1);
  EXPECT_EQ(a.rows[1].slot, 1);

  a = assemble_panel_point(in, 6);
  ASSERT_EQ(a.rows.size(), 2u);
  EXPECT_EQ(a.rows[0].slot, 4);
  EXPECT_EQ(a.rows[0].position_name, "C6格点位置"_sj);
  EXPECT_EQ(a.ref[1][1], 0);
  in.box_girder = true;
  EXPECT_EQ(assemble_panel_point(in, 6).rows.size(), 1u);
}

}  // namespace
}  // namespace kavo::section
