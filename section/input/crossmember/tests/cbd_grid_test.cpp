// Grid blocks of the cross-member data: names 501, girder ranges 503, coordinates 504 and the
// switch-only blocks 505-507.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/section/input/cbd_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

class CbdGridTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0, unused = 0, grl = 0;
  GirderGridArea& grid_area = areas().girder_grid_area;
  MainGirderModelArea& m = areas().main_girder_model_area;
  CrossMemberModelArea& cm = areas().cross_member_model_area;
  CbdAutoSwitchArea& sw = areas().cbd_auto_switch_area;

  std::vector<std::string> names(const NameTable& t, int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(utf(t(i).trimmed_str()));
    return out;
  }
  void read_grid() { zoz_read_cbd_grid(data, chk, errors, unused, grl); }
  void read_range(std::int32_t target) { zoz_read_cbd_girder_range(target, data, chk, errors); }
  void read_coor(std::int32_t target) { zoz_read_cbd_coor(target, data, chk, errors); }
  // Cross-member model tables as the preparation allocates them.
  void allocate_cross_model(int ng, int nc) {
    cm.cbd_girder_first_point.resize(ng);
    cm.cbd_girder_point_count.resize(ng);
    cm.cbd_girder_station.resize(ng, nc);
    cm.cbd_girder_point_coord.resize(ng, nc, 3);
    cm.cbd_girder_point_depth.resize(ng, nc, 5);
    cm.cbd_box_web_point_coord.resize(ng, nc, 3, 4);
  }
};

TEST_F(CbdGridTest, GridNamesCountsContinuationLinesAndSuffixes) {
  grid(0, 0, 0);
  load("  [CBD_GRID] 501.主桁,横桁(対傾構),ライン\n"
       "自動取得(YES_NO)  no\n"
       "主桁 3 G1 G2\n"
       "G3\n"
       "LINE 2 L1 CL\n"
       "横桁 4 C1_横桁 C_1_x _C3 VERYLONGCROSSLINENAME_0123\n"
       "[END CBD_GRID]\n");
  read_grid();
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(sw.auto_grid, 0);
  EXPECT_EQ(grid_area.main_girder_count, 3);
  EXPECT_THAT(names(grid_area.main_girder_names, 3), ElementsAre("G1", "G2", "G3"));
  EXPECT_EQ(grid_area.line_count, 2);
  EXPECT_THAT(names(grid_area.line_names, 2), ElementsAre("L1", "CL"));
  EXPECT_EQ(grid_area.cross_line_count, 4);
  // Leftmost 20 characters kept, then cut at the first underscore after the first byte.
  EXPECT_THAT(names(grid_area.cross_line_names, 4), ElementsAre("C1", "C", "_C3", "VERYLONGCROSSLINENAM"));
}

TEST_F(CbdGridTest, GridFromAReVizaFileKeepsSuffixesAndAnAbsentBlockStillCuts) {
  grid(1, 2, 0);
  grid_area.cross_line_names(1) = sj("C1_仮想");
  load("[SEC_CONTROL] 301\n[END]\n");
  grl = 1;
  read_grid();
  EXPECT_EQ(utf(grid_area.cross_line_names(1).trimmed_str()), "C1_仮想");
  grl = 0;
  read_grid();
  EXPECT_EQ(utf(grid_area.cross_line_names(1).trimmed_str()), "C1");
  EXPECT_EQ(grid_area.main_girder_count, 1);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());
}

TEST_F(CbdGridTest, GridReportsUnknownRowsExactlyAndRefusesOversizedCounts) {
  grid(0, 0, 0);
  load("[CBD_GRID] 501\n"
       "Girder 2 G1 G2\n"
       "GIRDER 2 A B\n"
       "ONEWORD\n"
       "自動取得(YES_NO)\n"
       "主桁 x G1\n"
       "主桁 99999 G1\n"
       "[END CBD_GRID]\n");
  read_grid();
  EXPECT_EQ(grid_area.main_girder_count, 2);
  EXPECT_THAT(names(grid_area.main_girder_names, 2), ElementsAre("G1", "G2"));
  EXPECT_EQ(errors, 5);
  const std::string msg = " Unknown input in 501 [CBD_GRID] 主桁,横桁(対傾構),ライン名の入力";
  EXPECT_THAT(listing(), ElementsAre(msg, "    GIRDER 2 A B", "    ", msg, "    ONEWORD", "    ", msg,
                                     "    自動取得(YES_NO)", "    ", msg, "    主桁 x G1", "    ", msg,
                                     "    主桁 99999 G1", "    "));
}

TEST_F(CbdGridTest, GridKeywordCaseAndCountRunningIntoTheEndLine) {
  grid(0, 0, 0);
  load("[Cbd_Grid] 501\n主桁 1 G9\n[END]\n"
       "[cbd_grid] 501\n主桁 3 G1 G2\n[END CBD_GRID]\nSW 1 C1\n[END]\n");
  read_grid();
  // The mixed-case block is not found; the count 3 takes "[END" as its third name, so the
  // block ends only at the later end line.
  EXPECT_EQ(grid_area.main_girder_count, 3);
  EXPECT_THAT(names(grid_area.main_girder_names, 3), ElementsAre("G1", "G2", "[END"));
  EXPECT_EQ(grid_area.cross_line_count, 1);
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdGridTest, GirderRangeIntoTheMainGirderModelWithStations) {
  grid(2, 4, 0);
  load("[CBD_COOR] 504\n"
       "G1 C1 0 0 1\nG1 C2 3 4 1\nG1 C3 3 4 1\nG1 C4 6 8 1\n"
       "G2 C2 0 0 1 2.5 7.0\nG2 C3 0 1 1\n[END]\n"
       "[CBD_GIRDER_RANGE] 503\n"
       "自動取得(YES_NO) YES\n"
       "G1 C4 C1\n"
       "G2 C2 C3\n"
       "G2 C2 C2\n"
       "G9 C1 C2\n"
       "G1 C1\n"
       "[END]\n");
  read_coor(1);
  read_range(1);
  EXPECT_EQ(sw.auto_girder_range, 1);  // passed over with the main-girder target
  EXPECT_EQ(m.first_cross_line(1), 1);
  EXPECT_EQ(m.panel_count(1), 3);
  EXPECT_EQ(m.first_cross_line(2), 2);
  EXPECT_EQ(m.panel_count(2), 1);
  EXPECT_THAT((std::vector<double>{m.girder_station(1, 1), m.girder_station(1, 2), m.girder_station(1, 3),
                                   m.girder_station(1, 4)}),
              ElementsAre(0.0, 5.0, 5.0, 10.0));
  // A segment length read from 504 stands; the alignment height replaces Z.
  EXPECT_DOUBLE_EQ(m.girder_station(2, 3), 0.0 + 1.0);
  EXPECT_DOUBLE_EQ(m.girder_point_xyz(2, 2, 3), 2.5);
  EXPECT_DOUBLE_EQ(m.girder_coordinate(1, 4, 1), 6.0);
  EXPECT_EQ(errors, 3);
  EXPECT_EQ(listing()[0], " Unknown input in 503 [CBD_GIRDER_RANGE] 主桁有効範囲");
}

TEST_F(CbdGridTest, GirderRangeSwitchAndStationsInTheCrossMemberModel) {
  grid(1, 4, 0);
  allocate_cross_model(1, 4);
  const double xy[4][2] = {{0, 0}, {3, 4}, {3, 4}, {6, 8}};
  for (int c = 1; c <= 4; ++c)
    for (int d = 1; d <= 2; ++d) cm.cbd_girder_point_coord(1, c, d) = xy[c - 1][d - 1];
  load("[CBD_GIRDER_RANGE] 503\nG1 C1 C4\n自動取得(YES_NO) Yes\nG1 C2 C3\n[END]\n");
  read_range(0);
  EXPECT_EQ(sw.auto_girder_range, 1);
  EXPECT_EQ(cm.cbd_girder_point_count(1), 3);  // the row after the switch line is not read
  EXPECT_DOUBLE_EQ(cm.cbd_girder_station(1, 4), 0.0);  // nor are the stations worked out

  load("[CBD_GIRDER_RANGE] 503\n自動取得(YES_NO) NO\nG1 C1 C4\n[END]\n");
  read_range(0);
  EXPECT_EQ(sw.auto_girder_range, 0);
  EXPECT_THAT((std::vector<double>{cm.cbd_girder_station(1, 1), cm.cbd_girder_station(1, 2),
                                   cm.cbd_girder_station(1, 3), cm.cbd_girder_station(1, 4)}),
              ElementsAre(0.0, 5.0, 5.0, 10.0));
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdGridTest, CoordinatesOfGirdersLinesAndUnknownPoints) {
  grid(1, 2, 1);
  load("[CBD_COOR] 504\nG1 C1 1 2 1.25\nL1 C2 5 6 7 8\nX9 C1 0 0 0\nG1 C2 1 2\n[END]\n");
  read_coor(1);
  EXPECT_DOUBLE_EQ(m.line_coordinate(1, 2, 3), 8.0);
  EXPECT_DOUBLE_EQ(m.girder_point_xyz(1, 1, 3), 1.25);
  EXPECT_EQ(errors, 2);
  const std::string msg = "  Unknown input in [CBD_COOR] 504. 格子座標";
  EXPECT_THAT(listing(), ElementsAre(msg, "    X9 C1 0 0 0", "    ", msg, "    G1 C2 1 2", "    "));

  // Cross-member model: height with its sign reversed; an unknown point on a known cross line
  // is passed over without a report; the switch YES ends the reading.
  errors = 0;
  allocate_cross_model(1, 2);
  load("[CBD_COOR] 504\nG1 C1 1 2 1.25\nX9 C1 0 0 0\nG1 C9 0 0 0\n自動取得(YES_NO) YES\nG1 C2 1 2 3\n[END]\n");
  read_coor(0);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_point_depth(1, 1, 1), -1.25);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_point_coord(1, 1, 2), 2.0);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_point_coord(1, 2, 1), 0.0);
  EXPECT_EQ(sw.auto_coor, 1);
  EXPECT_EQ(errors, 1);
}

TEST_F(CbdGridTest, BoxWebLinesShareTheirSideInTheCrossMemberModel) {
  grid(1, 1, 4);
  m.girder_section_code.resize(1);
  m.girder_section_code(1) = 2;
  m.box_web_line.resize(1, 4);
  for (int w = 1; w <= 4; ++w) m.box_web_line(1, w) = w;
  allocate_cross_model(1, 1);
  load("[CBD_COOR] 504\nL2 C1 4 5 1.0\nL4 C1 4 5 2.0\nL3 C1 7 8 3.0\n[END]\n");
  read_coor(0);
  EXPECT_DOUBLE_EQ(cm.cbd_box_web_point_coord(1, 1, 1, 2), 4.0);
  EXPECT_DOUBLE_EQ(cm.cbd_box_web_point_coord(1, 1, 2, 3), 8.0);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_point_depth(1, 1, 2), -2.0);  // the later row of the right side
  EXPECT_DOUBLE_EQ(cm.cbd_girder_point_depth(1, 1, 1), -3.0);
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdGridTest, SwitchOnlyBlocksTakeOnlyAFirstSwitchLine) {
  load("[CBD_MODEL] 505\n自動取得(YES_NO) NO\n[END]\n"
       "[CBD_WIND_END] 506\n主桁 1\n自動取得(YES_NO) NO\n[END]\n"
       "[CBD_GRID_FORCE] 507\n自動取得(YES_NO) n\n[END]\n"
       "[CBD_GRID] 501\n自動取得(YES_NO) NO\n[END]\n");
  zoz_read_cbd_model_switch(data);
  zoz_read_cbd_wind_end_switch(data);
  zoz_read_cbd_grid_force_switch(data);
  EXPECT_EQ(sw.auto_model, 0);
  EXPECT_EQ(sw.auto_wind_end, 1);
  EXPECT_EQ(sw.auto_grid_force, 0);
  EXPECT_TRUE(listing().empty());
}

}  // namespace
}  // namespace kavo::section
