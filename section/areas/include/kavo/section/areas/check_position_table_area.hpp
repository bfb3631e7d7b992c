#pragma once
// The section summary at the check positions of one section, as the last call left it: the
// positions and rows (CheckPositionTableArea) and the values that describe the section as a
// whole (CheckPositionResultArea). The calculation report, the section composition diagram and
// the .SEC listing read them right after the call. Rows are 1..20 and index 0 is unused; forces
// are kN and kN m with the sign the rows show (the force tables' sign reversed, N kept),
// stresses N/mm2.
#include <array>
#include <cstdint>
#include <string>

namespace kavo::section {

struct CheckPositionTableArea {
  static constexpr int rows = 20;
  std::string mode_title;  // cp932, the title of the mode of the last call
  // PositionRef[e][k]: 0 no row; mode 1 slots 1-3: 1, slots 4-20 the cross line; mode 3 the
  // cross line. e = 1 maximum, 2 minimum bending moment.
  std::int32_t PositionRef[3][rows + 1]{};
  std::string PositionItems[3][rows + 1];  // [e][k], cp932, mode 1 only
  std::int32_t CheckRowCount = 0;
  // Per row n: slot k and case e it was made from, and the case codes of its two flanges.
  std::int32_t RowSlot[rows + 1]{}, RowCase[rows + 1]{};
  std::int32_t RowUpperCode[rows + 1]{}, RowLowerCode[rows + 1]{};
  std::string RowPositionName[rows + 1], RowUpperCaseName[rows + 1], RowLowerCaseName[rows + 1];
  std::string RowItems[rows + 1];  // PositionItems of the row's position, shortened (mode 1)

  // Forces: RowMy, RowSz columns 1, 2 (see the summary), 3, 4 the dead loads before and after
  // composite action; RowMx, RowSy, RowMz by case; RowN 1 the row's case, 2 the other.
  double RowMy[rows + 1][5]{}, RowSz[rows + 1][5]{};
  double RowMx[rows + 1][3]{}, RowSy[rows + 1][3]{}, RowMz[rows + 1][3]{}, RowN[rows + 1][3]{};
  double RowDeadMomentBefore[rows + 1]{}, RowDeadMomentAfter[rows + 1]{};
  // Checks.
  double RowUpperStress[rows + 1]{}, RowLowerStress[rows + 1]{};
  double RowUpperAllowable[rows + 1]{}, RowLowerAllowable[rows + 1]{};
  double RowUpperEdgeStress[rows + 1]{}, RowLowerEdgeStress[rows + 1]{};
  double RowWebShear[rows + 1]{}, RowWebShearAllowable[rows + 1]{};
  double RowCombinedRatio[rows + 1][3]{};
  double RowStiffenerRatio[rows + 1]{};
};

struct CheckPositionResultArea {
  // ResistingMomentTable[item][flange][case]: items 1 section start, 2 section end, 3 deciding
  // point (kN m), 4 the deciding point's distance from the section start (m).
  std::array<std::array<std::array<double, 3>, 3>, 5> ResistingMomentTable{};
  // Per-end allowables of the last plate-girder computation, which seed the next one:
  // [end 0..1][0..5] = upper, lower flange tension; upper, lower compression; web pair.
  double end_allowables[2][6]{};
  std::string HoleDeductionText, UpperFlangeReasonText, LowerFlangeReasonText;  // cp932
};

}  // namespace kavo::section
