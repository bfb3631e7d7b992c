// Splice tables: defaults from the splice options, the bolt code of typed bolt names and the
// splice condition blocks 341-344.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/cp932.hpp"
#include "kavo/section/input/splice_tables.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

TEST(BoltCodeTest, SpellingsOfBoltNames) {
  const struct {
    const char* name;
    std::int32_t code;
  } cases[] = {
      {"M22(S10T)", 221}, {"M22(F10T)", 222}, {"M22(F8T)", 223},   {"M20(F10T)", 202},
      {"M24(S10T)", 241}, {"m24(f8t)", 243},  {"Ｍ２０（Ｆ１０Ｔ）", 202}, {"Ｍ２４（Ｆ８Ｔ）", 243},
      {"M22 (F10T)", 222}, {"M22", 221},       {"", 221},           {"M22F10T", 221},
      {"M22(F8F1)", 223},  {"Ｍ24(F10T)", 242}, {"ボルト", 221},
  };
  for (const auto& c : cases) {
    std::int32_t code = 0;
    bolt_diameter_from_name(utf8_to_cp932(c.name), code);
    EXPECT_EQ(code, c.code) << c.name;
  }
}

class SpliceTableTest : public InputTest {
 protected:
  MainGirderModelArea& m = areas().main_girder_model_area;
  SpliceConditionArea& o = areas().splice_condition_area;
  Array4<double>& plate = areas().box_rib_area.splice_plate;
  void SetUp() override {
    grid(3, 4);
    m.section_count.resize(3);
    m.section_names.resize(3, 3);
    const int counts[] = {3, 2, 2};
    for (int g = 1; g <= 3; ++g) {
      m.section_count(g) = counts[g - 1];
      for (int s = 1; s <= counts[g - 1]; ++s) m.section_names(g, s) = "S" + std::to_string(s);
    }
    m.girder_section_code.resize(3);
    m.girder_section_code(3) = 2;  // G3 is a box girder
    m.max_longitudinal_rib_count = 2;
    m.longitudinal_rib_count.resize(3, 3, 2);
    m.longitudinal_rib_count.fill(2);
    o.initial_bolt_name = "M22(S10T)";
    o.splice_name_list.resize(10);
    areas().run_control_area.automatic_splice = 0;
  }
  std::int32_t read(std::string_view grade = "SM490") {
    std::int32_t errors = 0;
    zoz_read_splice_blocks(grade, errors, 0);
    return errors;
  }
  double lc(int g, int s, int k = 1) { return m.splice_spacing(g, s, k, 1); }
};

TEST_F(SpliceTableTest, DefaultsFollowGradeGapAndOptions) {
  load("[SEC_BOLT_SPLICE]\nG1 G1 S1 S1 FLG nonsense\n[END]\n");
  areas().run_control_area.automatic_splice = -1;  // blocks present but not read
  o.initial_bolt_name = "M24(F10T)";
  EXPECT_EQ(read(), 0);
  EXPECT_TRUE(listing().empty());
  EXPECT_EQ(m.splice_bolt(1, 1, 1, 1), 242);
  EXPECT_EQ(m.splice_bolt(1, 1, 3, 3), 2);
  EXPECT_EQ(m.splice_bolt(1, 1, 5, 3), 0);
  EXPECT_THAT((std::vector<double>{lc(1, 1), m.splice_spacing(1, 1, 1, 2), m.splice_spacing(1, 1, 1, 3),
                                   m.splice_spacing(1, 1, 1, 4), m.splice_spacing(1, 1, 1, 5)}),
              ElementsAre(90, 75, 75, 130, 0));
  EXPECT_EQ(lc(1, 1, 3), 0.0);
  EXPECT_EQ(plate(2, 2, 4, 2), 9.0);
  EXPECT_EQ(plate(2, 2, 4, 1), 0.0);
  EXPECT_EQ(lc(3, 1), 100.0);     // box girder, gap 0, rib set-back 10
  EXPECT_EQ(lc(3, 1, 5), 90.0);   // ribs keep Lc

  // Lc0 by grade and gap; a list of gap sections; composite; box; the set centre gap.
  const struct {
    const char* grade;
    double gap;
    bool list, composite;
    double rib_setback, centre;
    double plate_girder, listed, box;
  } cases[] = {
      {"SMA490W", 0, false, false, 10, 0, 100, 100, 100},
      {"SMA490W-H", 0, false, false, 10, 0, 100, 100, 100},
      {"sma490w", 0, false, false, 10, 0, 90, 90, 100},
      {"SM490", -5, false, false, 10, 0, 100, 100, 100},
      {"SM490", 12, false, false, 10, 0, 110, 110, 110},
      {"SMA490W", 0, true, false, 10, 0, 90, 100, 100},
      {"SM490", 0, false, true, 10, 0, 120, 120, 120},
      {"SM490", 0, false, false, 11, 0, 90, 90, 120},
      {"SM490", 0, false, false, -1, 0, 90, 90, 90},
      {"SM490", 0, false, true, 11, 79.9, 120, 120, 140},
      {"SM490", 0, false, true, 11, 80, 80, 80, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.gap));
    o.gap_between_members_mm = c.gap;
    o.splice_name_count = c.list ? 1 : 0;
    o.splice_name_list(1) = "S2";
    areas().run_control_area.girder_type = c.composite ? 3 : 1;
    o.dis_rib_flg_splice_mm = c.rib_setback;
    o.dis_splice_center_mm = c.centre;
    read(c.grade);
    EXPECT_EQ(lc(1, 1), c.plate_girder);
    EXPECT_EQ(lc(1, 2, 2), c.listed);
    EXPECT_EQ(lc(3, 1), c.box);
  }
}

// Tables of the model's size are the driver's and stay; smaller ones are replaced before the
// defaults go in, and the defaults clear what an earlier run left in the plate slots.
TEST_F(SpliceTableTest, TablesOfTheModelsSizeAreKeptAndSmallerOnesReplaced) {
  load("");
  m.splice_spacing.resize(3, 3, 6, 8);
  m.splice_spacing(2, 1, 1, 6) = 42;  // a slot the defaults leave alone
  plate.resize(3, 3, 6, 5);
  plate.fill(55);
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(m.splice_spacing(2, 1, 1, 6), 42.0);
  for (int slot : {1, 3}) EXPECT_EQ(plate(2, 2, 4, slot), 0.0) << slot;
  for (int slot : {2, 4}) EXPECT_EQ(plate(2, 2, 4, slot), 9.0) << slot;

  const struct {
    int girders, sections;
  } small[] = {{2, 3}, {3, 2}};
  for (const auto& c : small) {
    SCOPED_TRACE(c.girders * 10 + c.sections);
    m.splice_bolt.resize(c.girders, c.sections, 6, 5);
    m.splice_bolt.fill(-9);
    plate.resize(c.girders, c.sections, 6, 5);
    EXPECT_EQ(read(), 0);
    ASSERT_GE(m.splice_bolt.extent(1), 3u);
    ASSERT_GE(m.splice_bolt.extent(2), 3u);
    EXPECT_EQ(m.splice_bolt(3, 2, 1, 1), 221);
    EXPECT_EQ(m.splice_bolt(1, 3, 3, 3), 2);
    EXPECT_EQ(plate(3, 2, 6, 4), 9.0);
  }
}

TEST_F(SpliceTableTest, BoltBlockRowsAndRejections) {
  load_fixture("splice_blocks.ZOZ");
  EXPECT_EQ(read(), 3);
  for (int g : {1, 2})
    for (int s : {1, 2}) {
      EXPECT_EQ(m.splice_bolt(g, s, 2, 1), 242);
      EXPECT_EQ(m.splice_bolt(g, s, 2, 2), 4);
      EXPECT_EQ(m.splice_bolt(g, s, 2, 3), 24);
    }
  EXPECT_EQ(m.splice_bolt(1, 1, 1, 1), 203);  // full-width small letters
  EXPECT_EQ(m.splice_bolt(1, 1, 1, 2), 4);    // a negative count leaves the count
  EXPECT_EQ(m.splice_bolt(1, 1, 1, 3), -2);   // staggered, inner side
  EXPECT_EQ(m.splice_bolt(1, 2, 3, 3), 0);    // welded web
  EXPECT_EQ(m.splice_bolt(1, 2, 3, 2), 3);
  EXPECT_EQ(m.splice_bolt(1, 3, 3, 2), 3);    // stored before the bad division count
  EXPECT_EQ(m.splice_bolt(1, 3, 3, 3), 2);
  EXPECT_EQ(m.splice_bolt(3, 2, 2, 1), 201);
  EXPECT_EQ(m.splice_bolt(3, 2, 2, 3), -1);   // box flanges take no inner-side staggering
  EXPECT_EQ(m.splice_bolt(3, 1, 2, 2), 2);    // sections in reverse order: the first alone
  EXPECT_EQ(m.splice_bolt(3, 1, 1, 2), 2);    // G3..G1: skipped; the second block is never read
  EXPECT_THAT(listing(),
              ElementsAre(" ", "  Unknown input it [SEC_BOLT_SPLICE]   ボルトの呼び，本数など",
                          "    G1 G1 S3 S3 WEB M22 3 X",
                          "[SEC_BOLT_SPLICE]   ボルトの呼び，本数など: 主桁入力エラー:  　G9 は存在しない！", " ",
                          "  Unknown input it [SEC_BOLT_SPLICE]   ボルトの呼び，本数など", "    G9 G1 S1 S1 FLG M22 3 0"));
}

TEST_F(SpliceTableTest, PartTokensOfPlateAndBoxGirders) {
  load("[SEC_BOLT_SPLICE]\nG1 G1 S1 S1 RWEB M24 7 1\nG3 G3 S1 S1 RWEB M24 8 1\nG1 G1 S2 S2 RIB M24 5 1\n"
       "G3 G3 S2 S2 URIB M24 6 4\n[END]\n"
       "[SEC_FLG_DIS_SPLICE]\nG1 G1 S3 S3 RIB 111 0 0 0 0\n[END]\n"
       "[SEC_WEB_DIS_SPLICE]\nG3 G3 S1 S1 右 1 2 3 4\nG1 G1 S1 S1 RIB 5 6 7 8\n[END]\n");
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(m.splice_bolt(1, 1, 3, 2), 7);  // a plate girder has one web
  EXPECT_EQ(m.splice_bolt(1, 1, 4, 2), 2);
  EXPECT_EQ(m.splice_bolt(3, 1, 4, 2), 8);
  EXPECT_EQ(m.splice_bolt(1, 2, 3, 2), 5);
  EXPECT_EQ(m.splice_bolt(3, 2, 5, 2), 6);
  EXPECT_EQ(m.splice_bolt(3, 2, 5, 3), 4);
  EXPECT_EQ(lc(1, 3, 1), 111.0);  // RIB on a plate girder in 343: both flanges
  EXPECT_EQ(lc(1, 3, 2), 111.0);
  EXPECT_EQ(m.splice_spacing(3, 1, 4, 1), 1.0);
  EXPECT_EQ(m.splice_spacing(1, 1, 3, 1), 5.0);
}

TEST_F(SpliceTableTest, PlateRowsWidthSignRule) {
  load("[SEC_PLATE_SPLICE]\nG1 G1 S1 S1 UFLG 0 12 -300 300 -15\nG1 G1 S1 S1 WEB 0 0\n"
       "G1 G1 S2 S2 LWEB 10 14 -25 -400 -600\nG1 G1 S3 S3 LFLG 16 0 -320\nG1 G1 S3 S3 UFLG 16\n[END]\n");
  EXPECT_EQ(read(), 1);
  EXPECT_EQ(plate(1, 1, 1, 2), 9.0);   // a flange keeps its default thickness for 0
  EXPECT_EQ(plate(1, 1, 1, 4), 12.0);
  EXPECT_EQ(plate(1, 1, 1, 1), 300.0);
  EXPECT_EQ(plate(1, 1, 1, 3), 0.0);
  EXPECT_EQ(plate(1, 1, 1, 5), 0.0);
  EXPECT_EQ(plate(1, 1, 3, 2), 0.0);   // a web takes the larger given thickness, also 0
  EXPECT_EQ(plate(1, 2, 3, 2), 14.0);
  EXPECT_EQ(plate(1, 2, 3, 1), 400.0);
  EXPECT_EQ(plate(1, 2, 3, 5), 600.0);
  EXPECT_EQ(plate(1, 3, 2, 1), 320.0);  // three numbers: the width given stands
  EXPECT_EQ(plate(1, 3, 2, 2), 16.0);   // the outer thickness given replaces the default
  EXPECT_EQ(plate(1, 3, 1, 2), 9.0);    // one number is rejected
}

TEST_F(SpliceTableTest, FlangeSpacingAndBoxZones) {
  load("[SEC_FLG_DIS_SPLICE]\n"
       "G1 G1 S1 S1 UFLG 100 80 0 -5 40 -60\n"
       "G3 G3 S1 S1 UFLG 100 80 45 150 40 -60 11 12 13 14 15 16 99\n"  // Bd1 and six more; surplus ignored
       "G3 G3 S2 S2 LFLG 100 80 45 150 40 -60 11 12 13 14 15\n"       // one value short
       "[END]\n");
  EXPECT_EQ(read(), 1);
  EXPECT_EQ(lc(1, 1), 100.0);
  EXPECT_EQ(m.splice_spacing(1, 1, 1, 3), 75.0);  // 0 keeps the default
  EXPECT_EQ(m.splice_spacing(1, 1, 1, 4), 130.0);
  EXPECT_EQ(m.flange_bolt_bd(1, 1, 1), -60.0);
  EXPECT_EQ(m.splice_spacing(3, 1, 1, 4), 300.0);  // Bc doubled on a box flange
  EXPECT_EQ(m.rib_zone_bd(3, 1, 1, 1), 60.0);
  EXPECT_EQ(m.rib_zone_bc(3, 1, 1, 1, 1), 150.0);
  EXPECT_EQ(m.rib_zone_bc(3, 1, 1, 1, 2), 11.0);  // Bc1R
  EXPECT_EQ(m.rib_zone_bd(3, 1, 1, 2), 12.0);     // Bd2
  EXPECT_EQ(m.rib_zone_bc(3, 1, 1, 2, 1), 13.0);  // Bc2L
  EXPECT_EQ(m.rib_zone_bc(3, 1, 1, 2, 2), 14.0);  // Bc2R
  EXPECT_EQ(m.rib_zone_bd(3, 1, 1, 3), 15.0);     // Bd3
  EXPECT_EQ(m.flange_edge(3, 1, 1, 2), 16.0);     // BeR
  EXPECT_EQ(m.flange_edge(3, 1, 1, 1), 40.0);
  const auto lines = listing();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(sj(lines[1]), sj(" 343の最後列の入力データは Bd1,Bc1R,Bd2,Bc2L,Bc2R,Bd3,Bc3L,Bc3R,･･･Bdn,BcnL,BcnR,Bdn+1,BeRです. (個数3n+1, n=リブ本数=  2 )"));
  EXPECT_EQ(sj(lines[1]).size(), 118u + 5u);
  EXPECT_EQ(lines[2], " 現在入力したデータの個数 =   6 ≠ 必要個数 =   7");
  EXPECT_THAT(lines, ElementsAre(" ", lines[1], lines[2], " ", "  Unknown input it [SEC_FLG_DIS_SPLICE]   FLGボルト間隔",
                                 "    G3 G3 S2 S2 LFLG 100 80 45 150 40 -60 11 12 13 14 15"));
}

TEST_F(SpliceTableTest, WebSpacingAndShares) {
  const std::string rows =
      "[SEC_WEB_DIS_SPLICE]\n自動 NO\n"
      "G1 G1 S1 S1 WEB 60 0 80 70 95 75 0 110 120 30% 150%\n"
      "G3 G3 S1 S1 WEB 60 0 80 70 95 75 0 110 120 -5% 40\n"
      "G3 G3 S2 S2 LWEB 61 62 63 64 65 66 67 68 69 abc -3\n"  // unreadable share: the earlier row's
      "G2 G2 S1 S1 WEB 1 2 3 4 5\n"
      "G2 G2 S2 S2 WEB 1 2 3 4 5 6 7 8\n"
      "[END]\n";
  load(rows);
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(m.splice_spacing(1, 1, 3, 1), 60.0);
  EXPECT_EQ(m.splice_spacing(1, 1, 3, 2), 0.0);  // 0 keeps the default
  EXPECT_EQ(m.splice_spacing(1, 1, 3, 6), 95.0);
  EXPECT_EQ(m.splice_spacing(1, 1, 3, 7), 110.0);
  EXPECT_EQ(m.splice_spacing(1, 1, 3, 8), 120.0);
  EXPECT_EQ(plate(1, 1, 3, 4), 75.0);
  EXPECT_DOUBLE_EQ(m.splice_spacing(1, 1, 1, 7), 0.3);
  EXPECT_EQ(m.splice_spacing(1, 1, 1, 8), 1.0);
  EXPECT_EQ(m.splice_spacing(3, 1, 1, 7), 0.0);   // web 1 share in the upper-flange entry
  EXPECT_EQ(m.splice_spacing(3, 1, 2, 8), 40.0);  // web 2 share in the lower-flange entry
  EXPECT_EQ(m.splice_spacing(3, 2, 1, 7), 0.0);
  EXPECT_EQ(m.splice_spacing(3, 2, 1, 8), 0.0);
  EXPECT_EQ(m.splice_spacing(2, 1, 3, 4), 4.0);   // five numbers: four taken
  EXPECT_EQ(m.splice_spacing(2, 1, 3, 6), 0.0);
  EXPECT_EQ(plate(2, 2, 3, 4), 6.0);              // eight numbers: six taken
  EXPECT_EQ(m.splice_spacing(2, 2, 3, 7), 0.0);

  // A later run starts without the share of an earlier run.
  load("[SEC_WEB_DIS_SPLICE]\nG1 G1 S1 S1 WEB 60 0 80 70 95 75 0 110 120 50% 40\n"
       "G1 G1 S2 S2 WEB 60 0 80 70 95 75 0 110 120 x y\n[END]\n");
  EXPECT_EQ(read(), 0);
  EXPECT_DOUBLE_EQ(m.splice_spacing(1, 2, 1, 7), 0.5);  // within one run the earlier row's
  load("[SEC_WEB_DIS_SPLICE]\nG1 G1 S2 S2 WEB 60 0 80 70 95 75 0 110 120 x y\n[END]\n");
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(m.splice_spacing(1, 2, 1, 7), 0.0);
  EXPECT_EQ(m.splice_spacing(1, 2, 1, 8), 0.0);
}

}  // namespace
}  // namespace kavo::section
