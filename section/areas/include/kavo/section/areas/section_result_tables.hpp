#pragma once
// Result tables of the section calculation: the section forces the recalculation collects, the
// section values and stresses the sizing loops and the section calculation store per place, and
// the governing and check tables the screens, reports and post-design steps read.
//
// Every table with a number here is the design driver's work array of that number (bound in
// drv_work_arrays.cpp): the driver allocates it with the extents of its table and gives it its
// initial value; the tables marked "no number" are allocated beside them from the same counts
// (allocate_unnumbered_result_tables). Extents: G girders, C cross lines (girder points), Ns / Np
// section / splice points + 2, V stiffener slots, K section states (2, or 6 composite), S stress
// components (4, or 18/20 composite), L load cases (4, or 10 composite).
//
// Names: where pieces of the system name one table apart, the first name below is used and the
// others are listed once: section_end_A/Iy/Iz/J/axis = SectionAreaTable/SectionIyTable/... =
// SectionPointResultSet.area/...; section_check_stress = PositionSteelStressTable;
// section_deciding_position = FlangeGoverningPlaceTable; section_boundary_forces =
// BoundaryForceTable; bending_extreme_forces = CheckPointForceTable; splice_force_table = the
// model's splice_force.
#include <cstdint>

#include "kavo/array.hpp"
#include "kavo/fixed_text.hpp"

namespace kavo::section {

// Section values of one family of places: one value per section state (area m2, Iy, Iz, J m4,
// axis = centroid distance m), and two or four values per state at the edges (steel fibres, slab
// faces, reinforcement layers), m. R is the rank of a one-value member, RE of an edge member.
template <std::size_t R, std::size_t RE>
struct CheckPointResultSet {
  Array<double, R> area, inertia, lateral_inertia, torsion, axis;
  Array<double, RE> steel_edges, slab_faces, reinforcement;
};

struct SectionResultArea {
  // ---- section forces collected by the recalculation ------------------------------------------
  // BoundaryForceTable (g, boundary 1..Ns+1, record 1..4, value 1..6), 275: forces at every
  // section start and at the girder end; records max, min, dead load before / after composite
  // action; values N, SY, SZ, MJ, MY, MZ as the force tables hold them (reversed sign).
  Array4<double> BoundaryForceTable;
  // CheckPointForceTable (g, section 1..Ns+1, record 1..8, value 1..6), 276: forces at the
  // decision points of the section (record k = case k, k + 6 the other case; see the recalculation).
  Array4<double> CheckPointForceTable;
  // CheckPointNodeTable (g, s, j) girder point of intermediate check point j (0 none);
  // CheckPointDistanceTable (g, s, j) its distance from the section start, m. No number.
  Array3<std::int32_t> CheckPointNodeTable;
  Array3<double> CheckPointDistanceTable;

  // ---- result sets per place kind --------------------------------------------------------------
  // Section points (g, s, slot 1..4, state): 251-255, edges (g, s, slot, 1..4, state) 256,
  // slab faces 260 and reinforcement 261 (composite only).
  CheckPointResultSet<4, 5> SectionPointResultSet;
  // Girder points (g, point, state): 314-318; edges (g, point, 1..2, 1..2, state) 319; 323, 324.
  CheckPointResultSet<3, 5> GirderPointResultSet;
  // Sub-panel positions (g, point, side, entry 1..V, state): 365-369; edges 370; 374, 375.
  CheckPointResultSet<5, 7> SubPanelResultSet;
  // Field joint sides (g, joint, side, state): 278-282; edges (g, joint, side, 1..2, state) 283;
  // 287, 288.
  CheckPointResultSet<4, 5> JointResultSet;
  // FlangeMinimumThicknessTable (g, s, slot 1..2, flange 1..2), mm, 273 (min_flange_thickness of
  // the section-point set).
  Array4<std::int32_t> FlangeMinimumThicknessTable;
  // RequiredWebThicknessTable (g, s, end 1..2, web 1..2), mm. No number.
  Array4<std::int32_t> RequiredWebThicknessTable;

  // ---- stresses and allowables per place (N/mm2) ----------------------------------------------
  // Places of a section: (g, s, position 1 start / 2 end / 3 check points, ...).
  Array5<double> PositionSteelStressTable;     // (…, fibre 1..6, component 1..S), 257
  Array5<double> PositionConcreteStressTable;  // (…, 1..2 slab top / bottom, component), 258, composite
  Array5<double> PositionRebarStressTable;     // (…, 1..2 upper / lower bars, component), 259, composite
  Array5<double> PositionShearStressTable;     // (…, web or point 1..2, component), 263
  Array5<double> PositionCaseCombinedTable;    // (…, edge or flange 1..4, set or case), 265
  Array5<double> PositionCaseAllowableTable;   // (…, flange 1..2, set or case 1..L), 266
  Array5<double> PositionCaseAuxTable;         // (…, 1..4, case 1..L), 267
  Array5<double> PositionShearAllowableTable;  // (…, 1..2, 1..2), 268
  Array4<double> PositionGoverningSetTable;    // (…, flange 1..2): 1.0 or 2.0, 0.0 absent, 270
  // Girder points (nodes): (g, node, ...).
  Array4<double> NodeSteelStressTable;         // (…, fibre 1..6, component), 320
  Array4<double> NodeConcreteStressTable;      // 321, composite
  Array4<double> NodeRebarStressTable;         // 322, composite
  Array4<double> NodeShearStressTable;         // (…, 1..2, component), 336
  Array4<double> NodeCaseCombinedTable;        // (…, 1..4, set or case), 337
  Array4<double> NodeCaseAllowableTable;       // (…, flange 1..2, set or case), 338
  Array4<double> NodeCaseAuxTable;             // (…, 1..4, case), 339
  Array4<double> NodeShearAllowableTable;      // (…, 1..2, 1..2), 340
  Array3<double> NodeGoverningSetTable;        // (…, flange 1..2), 342
  // Sub-panel positions: (g, node, side 1..2, entry 1..V, ...).
  Array<double, 6> SubPanelSteelStressTable;     // (…, fibre 1..6, component), 371
  Array<double, 6> SubPanelConcreteStressTable;  // 372, composite
  Array<double, 6> SubPanelRebarStressTable;     // 373, composite
  Array<double, 6> SubPanelShearStressTable;     // (…, 1..2, component), 377
  Array<double, 6> SubPanelCaseCombinedTable;    // (…, 1..4, set or case), 378
  Array<double, 6> SubPanelCaseAllowableTable;   // (…, flange 1..2, set or case), 379
  Array<double, 6> SubPanelCaseAuxTable;         // (…, 1..4, case), 380
  Array<double, 6> SubPanelShearAllowableTable;  // (…, 1..2, 1..2), 381
  Array5<double> SubPanelGoverningSetTable;    // (…, flange 1..2), 383
  // Field joints: (g, joint, side, point 1..11, component), 284.
  Array5<double> JointSteelStressTable;
  Array4<double> JointAllowableTable;  // (g, joint, side, 1..8): 4 upper, 4 lower flange, N/mm2. No number.
  // Composite: (additional moment kN m, axial force kN) of the redundant-force part of the
  // secondary cases c = 5.. (index c - 4): (g, s, c - 4, position, 1..2) 262, (g, node, c - 4,
  // 1..2) 325, (g, node, side, entry, c - 4, 1..2) 376.
  Array5<double> PositionSecondaryForceTable;
  Array4<double> NodeSecondaryForceTable;
  Array<double, 6> SubPanelSecondaryForceTable;
  // Composite, girder points: the upper-flange stress of components 2 and 3 and the magnitude
  // of the component-2 shear, (g, node, 1..2, 1..2), 351-353 (read by the biaxial check).
  Array4<double> NodeUpperStressC2Table;
  Array4<double> NodeUpperStressC3Table;
  Array4<double> NodeShearC2MagnitudeTable;
  Array5<double> SpliceAllowableStressTable;  // (g, splice position, 1..2, fibre 1..4, case 1..L), 292

  // ---- governing places and checks of a section ------------------------------------------------
  Array3<std::int32_t> FlangeGoverningSetTable;    // (g, s, flange 1..2): stress column 1 or 2, 225
  Array3<std::int32_t> FlangeGoverningPlaceTable;  // (g, s, flange): -1 start, -2 end, -3 check point, >0 node, 226
  Array3<std::int32_t> WebShearPlaceTable;         // (g, s, web 1..2), 227
  Array3<std::int32_t> WebShearSetTable;           // (g, s, web 1..2), 228
  Array4<std::int32_t> WebCombinedPlaceTable;      // (g, s, edge 1..2, web 1..2), 229
  Array4<std::int32_t> WebCombinedSetTable;        // (g, s, edge 1..2, web 1..2), 230
  Array3<FixedText<256>> StiffenerCheckTextTable;  // (g, s, web 1..2), 231
  Array4<double> SectionPanelCheckTable;           // (g, s, position 1..3, web 1..2), 363
  Array4<double> SubPanelCheckTable;               // (g, node, sub-panel 1..V, web 1..2), 364
  Array3<double> PositionRadiusTable;              // (g, s, 1..4), m, 241
  Array5<double> CurvedFlangeStressTable;          // (g, joint, side, flange 1..2, case 1..4), N/mm2, no number
  // SectionRibMinimumTable (g, s, 1..2): running minima of the two rib values; 1e100 until
  // lowered, 274.
  Array3<double> SectionRibMinimumTable;
};

}  // namespace kavo::section
