// [DRAW_SOLE_PL] 405: row layouts, compound entries, bearings per support and pitch checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kavo/section/input/drafting_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using testing::InputTest;

class SolePlateTest : public InputTest {
 protected:
  std::int32_t errors = 0, warnings = 0;
  MainGirderModelArea& m = areas().main_girder_model_area;
  void SetUp() override {
    grid(2, 3);
    m.girder_section_code.resize(2);
    m.girder_section_code(2) = 2;
    m.support_count = 2;
    m.support_number.resize(2, 3);
    for (int g = 1; g <= 2; ++g) {
      m.support_number(g, 1) = 1;
      m.support_number(g, 3) = 2;
    }
    m.sole_bearing_count.resize(2, 2);
    for (auto* t : {&m.sole_width_perp, &m.sole_width_axial, &m.sole_thickness, &m.sole_material_thickness,
                    &m.sole_bearing_height, &m.sole_boss_diameter, &m.sole_bolt_hole, &m.sole_set_edge_perp,
                    &m.sole_set_edge_axial, &m.sole_ht_bolt_code, &m.sole_ht_edge_perp, &m.sole_ht_edge_axial,
                    &m.sole_spacing1, &m.sole_spacing2, &m.sole_gradient, &m.sole_groove_weld_length})
      t->resize(2, 2, 2);
    m.sole_grade.resize(2, 2, 2);
    for (auto* t : {&m.sole_set_bolt_count, &m.sole_ht_bolt_count, &m.sole_weld_flag}) t->resize(2, 2, 2);
    m.sole_width_detail.resize(2, 2, 5, 2);
    m.sole_set_direction.resize(2, 2, 4, 2);
    m.sole_set_bolt_grid.resize(2, 2, 2, 2);
    m.sole_ht_bolt_grid.resize(2, 2, 2, 2);
  }
  // One row of 23 columns for girder g at cross line c.
  static std::string row(const std::string& g, const std::string& c, const std::string& dir = "C3",
                         const std::string& width = "310", const std::string& axial = "360",
                         const std::string& thick = "25", const std::string& set_count = "4",
                         const std::string& ht = "M22(S10T)", const std::string& ht_count = "6",
                         const std::string& tail = "10 20 0.5 Y 100") {
    return g + " " + g + " " + c + " " + c + " " + dir + " " + width + " " + axial + " " + thick + " 400 161 33 " +
           set_count + " 80 80 " + ht + " " + ht_count + " 40 40 " + tail;
  }
  void read(const std::string& rows) {
    load("[DRAW_SOLE_PL] 405.\n" + rows + "[END_DRAW_SOLE_PL]\n");
    zoz_read_draw_sole_pl(errors, warnings);
  }
};

TEST_F(SolePlateTest, NoBlockLeavesTheResetValuesAndPitchExtentsOf5) {
  m.sole_bearing_count(1, 1) = 1;
  read("");
  load("TITLE\n");
  zoz_read_draw_sole_pl(errors, warnings);
  EXPECT_EQ(m.sole_bearing_count(1, 1), 0);
  EXPECT_EQ(m.sole_thickness(2, 2, 2), 22);
  EXPECT_EQ(m.sole_ht_bolt_code(1, 1, 1), 221);
  EXPECT_EQ(m.sole_set_bolt_count(1, 2, 1), 4);
  EXPECT_EQ(m.set_pitch_extent, 5);
  EXPECT_EQ(m.ht_pitch_extent, 5);
  EXPECT_EQ(errors, 0);
}

TEST_F(SolePlateTest, EachLayoutStoresWhatItHas) {
  read(row("G1", "C1") + "\n" +                                   // layout 1
       row("G2", "C1", "C3", "310", "360", "25", "4", "24", "6", "10 20 0.5 Y") + "\n" +  // 2: groove 0
       row("G2", "C1", "C3", "310", "360", "25", "4", "24", "6", "10 20 0.5") + "\n" +    // 3: weld NO
       "G1 G1 C3 C3 C1 310 360 25 400 161 33 4 80 80 M22(F10T) 6 40 40\n" +              // 4
       "G2 G2 C3 C3 C1 310 360 25 400 161 33 4 80 80 11 22 0.3 y\n" +                      // 5
       "G2 G2 C3 C3 C1 310 360 25 400 161 33 4 80 80\n" +                                  // 6, bearing 2
       "G2 G2 C3 C3 C1 310 360 25 400 161 33 4 80 80 11 22 0.3 X\n");                     // 5 with X: rejected
  EXPECT_EQ(m.sole_groove_weld_length(1, 1, 1), 100);
  EXPECT_EQ(m.sole_weld_flag(1, 1, 1), -1);
  EXPECT_EQ(m.sole_gradient(1, 1, 1), 0.5);
  EXPECT_EQ(m.sole_groove_weld_length(2, 1, 1), 0);
  EXPECT_EQ(m.sole_ht_bolt_code(2, 1, 1), 241);
  EXPECT_EQ(m.sole_bearing_count(2, 1), 2);
  EXPECT_EQ(m.sole_weld_flag(2, 1, 2), 0);
  EXPECT_EQ(m.sole_ht_bolt_code(1, 2, 1), 222);
  EXPECT_EQ(m.sole_spacing1(1, 2, 1), 0);  // layout 4 leaves columns 19-22
  EXPECT_EQ(m.sole_ht_bolt_code(2, 2, 1), 0);  // layouts 5 and 6: no high-strength bolts
  EXPECT_EQ(m.sole_ht_bolt_count(2, 2, 1), 0);
  EXPECT_EQ(m.sole_spacing2(2, 2, 1), 22);
  EXPECT_EQ(m.sole_weld_flag(2, 2, 1), -1);
  EXPECT_EQ(m.sole_bearing_count(2, 2), 2);
  EXPECT_EQ(m.sole_weld_flag(2, 2, 2), 0);
  EXPECT_EQ(errors, 1);  // the weld word X; the row is also a third bearing at a box support
}

TEST_F(SolePlateTest, SecondBearingAtAPlateGirderSupportIsRefusedWithTheGirderAndLine) {
  read(row("G1", "C1") + "\n" + row("G1", "C1") + "\nG1 G1 C2 C2 C3 310 360 25 400 161 33 4 80 80\n");
  EXPECT_EQ(m.sole_bearing_count(1, 1), 1);
  EXPECT_EQ(errors, 1);  // C2 is no support of G1: nothing stored, nothing reported
  const auto l = listing();
  EXPECT_THAT(l, Contains("    ERROR: 405(712,732)[SEC_SOLE_PL]同じ格点に１個以上支承を入力しよう．(鈑桁１格点最大１支承）"));
  EXPECT_THAT(l, Contains("             主桁 =         G1  横桁     =        C1"));
  EXPECT_THAT(l, Contains(" Unknown input in 405(712,732)[SEC_SOLE_PL]   ソールプレート寸法"));
}

struct EntryCase {
  const char* what;
  std::string row;
  bool stored;
  std::function<void(const MainGirderModelArea&)> check;
};

TEST_F(SolePlateTest, CompoundEntries) {
  using M = const MainGirderModelArea&;
  const double pi = std::numbers::pi;
  const std::vector<EntryCase> cases = {
      {"bolt name", row("G1", "C1", "C3", "310", "360", "25", "4", "M24(F10T)"), true,
       [](M m) { EXPECT_EQ(m.sole_ht_bolt_code(1, 1, 1), 242); }},
      {"bolt name in small letters", row("G1", "C1", "C3", "310", "360", "25", "4", "m24(f10t)"), true,
       [](M m) { EXPECT_EQ(m.sole_ht_bolt_code(1, 1, 1), 221); }},
      {"bolt diameter", row("G1", "C1", "C3", "310", "360", "25", "4", "20"), true,
       [](M m) { EXPECT_EQ(m.sole_ht_bolt_code(1, 1, 1), 201); }},
      {"bolt 0", row("G1", "C1", "C3", "310", "360", "25", "4", "0"), true,
       [](M m) { EXPECT_EQ(m.sole_ht_bolt_code(1, 1, 1), 0); }},
      {"thickness with grade", row("G1", "C1", "C3", "310", "360", "25_27_SMA400W"), true,
       [](M m) {
         EXPECT_EQ(m.sole_thickness(1, 1, 1), 25);
         EXPECT_EQ(m.sole_material_thickness(1, 1, 1), 27);
         EXPECT_EQ(m.sole_grade(1, 1, 1).trimmed(), "SMA400W");
       }},
      {"detailed width", row("G1", "C1", "C3", "310", "600_50_10_20_30_40"), true,
       [](M m) {
         EXPECT_EQ(m.sole_width_axial(1, 1, 1), 600);
         EXPECT_EQ(m.sole_width_detail(1, 1, 5, 1), 40);
       }},
      {"short detailed width", row("G1", "C1", "C3", "310", "600_50_10"), false, nullptr},
      {"detailed count", row("G1", "C1", "C3", "310", "360", "25", "2_100_100_1_150"), true,
       [](M m) {
         EXPECT_EQ(m.sole_set_bolt_grid(1, 1, 1, 1), 2);
         EXPECT_EQ(m.sole_set_bolt_grid(1, 1, 2, 1), 1);
         EXPECT_EQ(m.sole_set_bolt_pitch(1, 1, 3, 1), 150);
       }},
      {"count without NY", row("G1", "C1", "C3", "310", "360", "25", "2_100_100"), false, nullptr},
      {"set direction by cross line", row("G1", "C1", "C3"), true,
       [](M m) {
         EXPECT_EQ(m.sole_set_direction(1, 1, 1, 1), 1.0e200);
         EXPECT_DOUBLE_EQ(m.sole_set_direction(1, 1, 3, 1), 3 + 1.0e-6);
       }},
      {"set direction at its own line", row("G1", "C1", "C1"), true,
       [](M m) { EXPECT_EQ(m.sole_set_direction(1, 1, 1, 1), 0); }},
      {"set direction by angle", row("G1", "C1", "100_50_30_C"), true,
       [pi](M m) {
         EXPECT_EQ(m.sole_set_direction(1, 1, 1, 1), 100);
         EXPECT_NEAR(m.sole_set_direction(1, 1, 3, 1), pi / 6, 1e-12);
         EXPECT_EQ(m.sole_set_direction(1, 1, 4, 1), -1);
       }},
      {"set direction too short", row("G1", "C1", "100_50"), false, nullptr},
      {"unreadable thickness", row("G1", "C1", "C3", "310", "360", "t25"), false, nullptr},
  };
  for (const auto& c : cases) {
    errors = 0;
    read(c.row + "\n");
    EXPECT_EQ(m.sole_bearing_count(1, 1), c.stored ? 1 : 0) << c.what;
    EXPECT_EQ(errors, c.stored ? 0 : 1) << c.what;
    if (c.check) c.check(m);
  }
}

TEST_F(SolePlateTest, PitchesThatDoNotFillThePlateAreStoredWithOneWarning) {
  read(row("G1", "C1", "C3", "400", "400", "25", "2_100_100_1_150") + "\n");
  EXPECT_EQ(m.sole_bearing_count(1, 1), 1);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(errors, 0);
  const auto l = listing();
  EXPECT_THAT(l, Contains("橋軸方向セットボルト間隔入力Error. ΣPi+2*橋軸縁端≠橋軸幅"));
  EXPECT_THAT(l, Contains("直角方向セットボルト間隔入力Error. ΣGi+2*直角縁端≠直角幅"));
  EXPECT_THAT(l, Contains(HasSubstr("360")));
  EXPECT_THAT(l, Contains(" Your input of 405(712,732)[SEC_SOLE_PL]ソールプレート寸法 is:"));
  EXPECT_THAT(l, Contains("      セットボルト本数 OR NX_P1_･･･_Pnx_NY_G1_･･･Gny 入力ERROR"));
}

TEST_F(SolePlateTest, BothPassesAgreeOnThePitchExtent) {
  read(row("G1", "C1", "C3", "310", "360", "25", "3_100_100_100_4_10_10_10_10", "M22(S10T)", "4") + "\n");
  EXPECT_EQ(m.set_pitch_extent, 8);
  EXPECT_EQ(m.ht_pitch_extent, 5);
  EXPECT_EQ(m.sole_set_bolt_pitch(1, 1, 7, 1), 10);
}

}  // namespace
}  // namespace kavo::section
