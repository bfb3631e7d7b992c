// The governing flange stresses read back from the place the sizing recorded, and the line per
// section that the check listing gets before the post-design stop.
#include "recalc_fixture.hpp"

namespace kavo::section {
namespace {

using testing::RecalcTest;

// Distinct values per table and index, so a read from the wrong table or index shows.
double position_stress(int s, int position, int f, int set) { return 1000.0 * s + 100.0 * position + 10.0 * f + set; }
double node_stress(int node, int f, int set) { return 20000.0 + 100.0 * node + 10.0 * f + set; }
constexpr double allowable_offset = 0.5;  // the allowable tables hold the stress plus this

void fill_result_tables() {
  auto& r = areas().section_result_area;
  r.FlangeGoverningPlaceTable.resize(1, 2, 2);
  r.FlangeGoverningSetTable.resize(1, 2, 2);
  r.PositionSteelStressTable.resize(1, 2, 3, 6, 2);
  r.PositionCaseAllowableTable.resize(1, 2, 3, 2, 2);
  r.NodeSteelStressTable.resize(1, 3, 6, 2);
  r.NodeCaseAllowableTable.resize(1, 3, 2, 2);
  for (int s = 1; s <= 2; ++s)
    for (int pos = 1; pos <= 3; ++pos)
      for (int f = 1; f <= 2; ++f)
        for (int set = 1; set <= 2; ++set) {
          r.PositionSteelStressTable(1, s, pos, f, set) = position_stress(s, pos, f, set);
          r.PositionCaseAllowableTable(1, s, pos, f, set) = position_stress(s, pos, f, set) + allowable_offset;
        }
  for (int node = 1; node <= 3; ++node)
    for (int f = 1; f <= 2; ++f)
      for (int set = 1; set <= 2; ++set) {
        r.NodeSteelStressTable(1, node, f, set) = node_stress(node, f, set);
        r.NodeCaseAllowableTable(1, node, f, set) = node_stress(node, f, set) + allowable_offset;
      }
}

TEST_F(RecalcTest, GoverningFlangeStressComesFromThePlaceAndSetTheSizingRecorded) {
  build_model();
  fill_result_tables();
  struct Case {
    int section, flange, place, set;
    bool found;
    double sigma;
  };
  const Case cases[] = {
      {1, 1, -1, 1, true, 1111.0},   // section start
      {1, 2, -2, 2, true, 1222.0},   // section end, stress column 2
      {2, 2, -3, 2, true, 2322.0},   // check point
      {2, 1, 3, 1, true, 20311.0},   // girder point 3
      {1, 2, 2, 2, true, 20222.0},   // girder point 2, lower flange
      {1, 1, 0, 1, false, 0.0},      // no place recorded
      {1, 1, -1, 0, false, 0.0},     // no set recorded
      {1, 1, 2, 3, false, 0.0},      // a set other than 1 or 2
      {2, 1, 5, 1, true, 0.0},       // a point beyond the tables reads as 0, never out of bounds
  };
  auto& r = areas().section_result_area;
  for (const Case& c : cases) {
    r.FlangeGoverningPlaceTable(1, c.section, c.flange) = c.place;
    r.FlangeGoverningSetTable(1, c.section, c.flange) = c.set;
    const RecalcFlangeCheck got = recalc_governing_flange_stress(1, c.section, c.flange);
    const std::string what = std::to_string(c.section) + "/" + std::to_string(c.flange) + " at " +
                             std::to_string(c.place) + " set " + std::to_string(c.set);
    EXPECT_EQ(got.found, c.found) << what;
    EXPECT_EQ(got.place, c.place) << what;
    EXPECT_EQ(got.set, c.set) << what;
    EXPECT_DOUBLE_EQ(got.sigma_nmm2, c.sigma) << what;
    EXPECT_DOUBLE_EQ(got.allowable_nmm2, c.found && c.sigma != 0.0 ? c.sigma + allowable_offset : 0.0) << what;
  }
}

TEST_F(RecalcTest, TheListingHasOneLinePerSectionWithPlatesAndGoverningStresses) {
  build_model();
  auto& r = areas().section_result_area;
  auto& m = areas().main_girder_model_area;
  r.FlangeGoverningPlaceTable.resize(1, 2, 2);
  r.FlangeGoverningSetTable.resize(1, 2, 2);
  r.PositionSteelStressTable.resize(1, 2, 3, 6, 2);
  r.PositionCaseAllowableTable.resize(1, 2, 3, 2, 2);
  r.NodeSteelStressTable.resize(1, 3, 6, 2);
  r.NodeCaseAllowableTable.resize(1, 3, 2, 2);
  // Section 1: upper flange at its start (set 1), lower flange at girder point 2 (set 2).
  r.FlangeGoverningPlaceTable(1, 1, 1) = -1, r.FlangeGoverningSetTable(1, 1, 1) = 1;
  r.PositionSteelStressTable(1, 1, 1, 1, 1) = -123.44, r.PositionCaseAllowableTable(1, 1, 1, 1, 1) = 210.0;
  r.FlangeGoverningPlaceTable(1, 1, 2) = 2, r.FlangeGoverningSetTable(1, 1, 2) = 2;
  r.NodeSteelStressTable(1, 2, 2, 2) = 185.0, r.NodeCaseAllowableTable(1, 2, 2, 2) = 255.0;
  // Section 2: no governing place for the upper flange; the lower one at a check point.
  r.FlangeGoverningPlaceTable(1, 2, 2) = -3, r.FlangeGoverningSetTable(1, 2, 2) = 2;
  r.PositionSteelStressTable(1, 2, 3, 2, 2) = -140.0, r.PositionCaseAllowableTable(1, 2, 3, 2, 2) = 190.0;
  m.upper_flange_material(1, 2) = "SM490Y";
  m.lower_flange_thickness(1, 2, 1) = 0.026;
  m.upper_flange_width(1, 2, 1) = 0.45;

  const auto listing = open_check_listing();
  recalc_list_sections(1003);
  std::vector<std::string> lines;
  std::istringstream in(read(listing));
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  const std::vector<std::string> expected = {
      " ",
      " 断面計算の結果: 主桁, 断面, 上フランジ, 下フランジ, 腹板 (幅x厚 mm, 材質), 決定位置の応力度 / 許容応力度 (N/mm2)"_sj,
      "  G1        SEC1       U  400x 20 SM400      L  400x 20 SM400      W 2000x 10 SM400      SU   -123.4 /  210.0 "
      "SL    185.0 /  255.0",
      "  G1        SEC2       U  450x 20 SM490Y     L  400x 26 SM400      W 2000x 10 SM400      SU        - /      - "
      "SL   -140.0 /  190.0",
  };
  EXPECT_EQ(lines, expected);

  // A unit that is not open gets nothing and nothing fails.
  recalc_list_sections(1999);
}

// A composite girder's tables hold stress components per fibre and a load case as the governing
// set: the listed stress is the case's sum (on the steel and bars where the case cracks the
// slab), never one component read as if it were a stress column.
TEST_F(RecalcTest, CompositeGirderListsTheGoverningCaseSum) {
  build_model();
  auto& a = areas();
  a.run_control_area.girder_type = 3;
  auto& n = a.design_counts_area;
  n.stress_component_count = 18, n.load_case_count = 10, n.temperature_case_code = 3;
  n.first_extra_component = 15, n.excluded_load_case = 10;
  auto& r = a.section_result_area;
  r.FlangeGoverningPlaceTable.resize(1, 2, 2);
  r.FlangeGoverningSetTable.resize(1, 2, 2);
  r.PositionSteelStressTable.resize(1, 2, 3, 4, 18);
  r.PositionConcreteStressTable.resize(1, 2, 3, 2, 18);
  r.PositionCaseAllowableTable.resize(1, 2, 3, 2, 10);
  r.NodeSteelStressTable.resize(1, 3, 4, 18);
  r.NodeConcreteStressTable.resize(1, 3, 2, 18);
  r.NodeCaseAllowableTable.resize(1, 3, 2, 10);
  // Component k at fibre i: k at the upper flange, 100 k at the lower one; slab faces in
  // compression except where a case below puts them in tension.
  for (int k = 1; k <= 18; ++k) {
    for (int pos = 1; pos <= 3; ++pos) {
      r.PositionSteelStressTable(1, 1, pos, 1, k) = -k;
      r.PositionSteelStressTable(1, 1, pos, 2, k) = 100.0 * k;
      r.PositionConcreteStressTable(1, 1, pos, 1, k) = -1.0;
      r.PositionConcreteStressTable(1, 1, pos, 2, k) = -1.0;
    }
    r.NodeSteelStressTable(1, 2, 1, k) = -k;
    r.NodeSteelStressTable(1, 2, 2, k) = 100.0 * k;
    r.NodeConcreteStressTable(1, 2, 1, k) = -1.0;
  }
  for (int f = 1; f <= 2; ++f)
    for (int c = 1; c <= 10; ++c) {
      r.PositionCaseAllowableTable(1, 1, 1, f, c) = 1000.0 + 10 * f + c;
      r.NodeCaseAllowableTable(1, 2, f, c) = 2000.0 + 10 * f + c;
    }
  // Shrinkage (component 6) pulls the slab at girder point 2: case 3 there counts as cracked.
  r.NodeConcreteStressTable(1, 2, 2, 6) = 5.0;
  struct Case {
    int flange, place, load_case;
    double sigma, allowable;
  };
  const Case cases[] = {
      {1, -1, 1, -3.0, 1011.0},                     // C3, before composite action
      {2, -1, 2, 100.0 * (1 + 3), 1022.0},           // C1 + C3
      {2, -1, 5, 100.0 * (1 + 3 + 5 + 6 - 7), 1025.0},  // the temperature taken the other way
      {1, 2, 3, -(8.0 + 3 + 12 + 13), 2013.0},       // cracked: C8 + C3 + C12 + C13
      {2, 2, 7, 100.0 * (9 + 3 + 12 + 13), 2027.0},  // cracked: C9 + C3 + C12 + C13
      {1, 2, 10, -18.0, 2020.0},                    // safety: the largest of C15..C18
  };
  for (const Case& c : cases) {
    r.FlangeGoverningPlaceTable(1, 1, c.flange) = c.place;
    r.FlangeGoverningSetTable(1, 1, c.flange) = c.load_case;
    const RecalcFlangeCheck got = recalc_governing_flange_stress(1, 1, c.flange);
    const std::string what = std::to_string(c.flange) + " at " + std::to_string(c.place) + " case " +
                             std::to_string(c.load_case);
    EXPECT_TRUE(got.found) << what;
    EXPECT_DOUBLE_EQ(got.sigma_nmm2, c.sigma) << what;
    EXPECT_DOUBLE_EQ(got.allowable_nmm2, c.allowable) << what;
  }
  // No case recorded, or a case beyond the run's cases: nothing to list.
  for (int load_case : {0, 11}) {
    r.FlangeGoverningSetTable(1, 1, 1) = load_case;
    EXPECT_FALSE(recalc_governing_flange_stress(1, 1, 1).found) << load_case;
  }
}

}  // namespace
}  // namespace kavo::section
