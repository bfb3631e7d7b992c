// Connection blocks 551-554 of the cross-member data and the flange bolt-row rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/input/cbd_splices.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

TEST(BoltStaggeredRowCounts, RoundsToFullRows) {
  struct Case {
    const char* pattern;
    std::int32_t n, m;
    std::int32_t want_n, want_m, want_rows;
  } cases[] = {
      {"千鳥_外", 10, 3, 10, 3, 3},   // rows of 4, 2, 4
      {"千鳥_内", 10, 3, 12, 3, 4},   // rows of 2, 4, 2, 4
      {"千鳥_外", 5, 1, 6, 2, 3},     // one line raised to two
      {"千鳥_内", 2, 4, 8, 4, 2},     // the first row would do; two are taken
      {"千鳥_外", 4, 3, 6, 3, 2},
      {"千鳥", 10, 3, 12, 3, 4},      // plain staggered word: smaller rows first
      {"千鳥_外側", 10, 3, 10, 3, 3}, // a word beginning with 千鳥_外 counts as it
      {"千鳥_外", 12, 4, 12, 4, 3},   // even lines: all rows alike
      {"千鳥_内", 12, 4, 12, 4, 3},
      {"全孔引き", 10, 3, 12, 3, 2},
      {"全孔引き", 12, 3, 12, 3, 2},
      {"全孔引き", 13, 2, 16, 2, 4},
      {"2,4,6孔引き", 1, 1, 2, 1, 1},
  };
  for (const Case& c : cases) {
    std::int32_t n = c.n, m = c.m, rows = -7;
    bolt_staggered_row_counts(utf8_to_cp932(c.pattern), n, m, rows);
    EXPECT_EQ(n, c.want_n) << c.pattern << " " << c.n << " " << c.m;
    EXPECT_EQ(m, c.want_m) << c.pattern << " " << c.n << " " << c.m;
    EXPECT_EQ(rows, c.want_rows) << c.pattern << " " << c.n << " " << c.m;
  }
}

TEST(BoltStaggeredRowCounts, ZeroCountOrLinesChangesNothing) {
  for (auto [n0, m0] : {std::pair{0, 3}, std::pair{10, 0}, std::pair{0, 0}})
    for (const char* p : {"千鳥_外", "全孔引き"}) {
      std::int32_t n = n0, m = m0, rows = 99;
      bolt_staggered_row_counts(utf8_to_cp932(p), n, m, rows);
      EXPECT_EQ(n, n0);
      EXPECT_EQ(m, m0);
      EXPECT_EQ(rows, 99);
    }
}

class CbdSplicesTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0;
  std::int32_t keep = 0;
  CrossMemberModelArea& cm = areas().cross_member_model_area;
  CbdAutoSwitchArea& sw = areas().cbd_auto_switch_area;
  static constexpr int ng = 4, nc = 5;  // bays 1..3

  void SetUp() override {
    InputTest::SetUp();
    grid(ng, nc);
    const int nb = ng - 1;
    cm.cross_member_kind.resize(nb, nc);
    cm.cross_connection_type.resize(nb, nc, 2);
    cm.flange_friction_code.resize(nb, nc, 2, 2);
    cm.flange_friction_code.fill(-5);
    cm.insertion_direction.resize(nb, nc, 2);
    cm.insertion_direction.fill("OLD");
    cm.flange_edge_orientation.resize(nb, nc, 2, 2);
    cm.flange_edge_orientation.fill("OLD");
    cm.flange_connection_number.resize(nb, nc, 2, 2);
    cm.flange_connection_material.resize(nb, nc, 2, 2);
    cm.flange_connection_material.fill("SM400");
    cm.connection_plate_orientation.resize(nb, nc, 2, 2);
    cm.connection_plate_orientation.fill("平行"_sj);
    cm.connection_plate_width.resize(nb, nc, 2, 2);
    cm.connection_plate_thickness.resize(nb, nc, 2, 2);
    cm.connection_insertion.resize(nb, nc, 2, 2);
    for (auto* t : {&cm.flange_gusset_b, &cm.flange_gusset_t, &cm.flange_gusset_b2, &cm.flange_scallop_br,
                    &cm.flange_scallop_r, &cm.flange_scallop_dis})
      t->resize(nb, nc, 2, 2);
    cm.flange_gusset_t.fill(9.0);
    cm.flange_scallop_br.fill(70.0);
    cm.flange_scallop_center.resize(nb, nc, 2, 2);
    cm.flange_bolt_name.resize(nb, nc, 2, 2);
    cm.flange_bolt_pattern.resize(nb, nc, 2, 2);
    for (auto* t : {&cm.flange_bolt_count, &cm.flange_bolt_lines, &cm.connection_bolt_lines,
                    &cm.connection_bolt_columns})
      t->resize(nb, nc, 2, 2);
    cm.connection_bolt_lines.fill(-3);
    cm.connection_bolt_columns.fill(-3);
    cm.sway_member_shape.resize(nb, nc, 5);
  }
  // Count, lines and pattern at a cell.
  std::tuple<int, int, std::string> bolts(int g, int c, int s, int u) {
    return {cm.flange_bolt_count(g, c, s, u), cm.flange_bolt_lines(g, c, s, u),
            utf(cm.flange_bolt_pattern(g, c, s, u).trimmed_str())};
  }
  std::string msg551 = " Unknown input in 551 [CBD_TYPE_SPLICE]  横桁(対傾構)連結方式,方向の設定";
  std::string msg552 = " Unknown input in 552 [CBD_F_TYPE_SPLICE]  横桁(対傾構)フランジ連結タイプの設定";
  std::string msg554 = " Unknown input in 554 [CBD_F_BOLT_SPLICE]  横桁(対傾構)フランジ連結ボルト設定";
  std::string msg553 = " Unknown input in 553 [CBD_F_SHAPE_SPLICE]  横桁(対傾構)フランジ連結,水平ガセット形状";
};

TEST_F(CbdSplicesTest, ConnectionFormsAndFrictionFaces) {
  struct Case {
    const char* form;
    std::int32_t type, upper, lower;  // -5: left as it was
  } cases[] = {
      {"せん断", 1, -5, -5},
      {"仕口", 3, -5, -5},
      {"上下曲げ", 2, 1, 1},
      {"上下曲げ(1面摩擦)", 2, 1, 1},
      {"上下曲げ(2面摩擦)", 2, 2, 2},
      {"上下曲げ(２面摩擦)", 2, 2, 2},
      {"上下曲げ(2面摩擦_外側分割)", 2, 3, 3},
      {"上下曲げ(上1下2面摩擦)", 2, 1, 2},
      {"上下曲げ(上１下２面摩擦)", 2, 1, 2},
      {"上下曲げ(上1下2面摩擦_下外側分割)", 2, 1, 3},
      {"上下曲げ(上2下1面摩擦)", 2, 2, 1},
      {"上下曲げ(上2下1面摩擦_上外側分割)", 2, 3, 1},
      {"上曲げ(1面摩擦)", 4, 1, -5},
      {"上曲げ(2面摩擦_上外側分割)", 4, 3, -5},
      {"下曲げ(２面摩擦)", 5, -5, 2},
      {"下曲げ(1面摩擦)", 5, -5, 1},
  };
  for (const Case& c : cases) {
    cm.flange_friction_code.fill(-5);
    errors = 0;
    load(std::string("[CBD_TYPE_SPLICE] 551\n自動取得(YES_NO) NO\nC2 C2 G1 G1 要素左 ") + c.form + "\n[END]\n");
    zoz_read_cbd_type_splice(data, chk, errors);
    EXPECT_EQ(errors, 0) << c.form;
    EXPECT_EQ(cm.cross_connection_type(1, 2, 1), c.type) << c.form;
    EXPECT_EQ(cm.flange_friction_code(1, 2, 1, 1), c.upper) << c.form;
    EXPECT_EQ(cm.flange_friction_code(1, 2, 1, 2), c.lower) << c.form;
    EXPECT_EQ(cm.cross_connection_type(1, 2, 2), 0) << c.form;  // the right side untouched
  }
  EXPECT_EQ(sw.auto_type_splice, 0);
}

TEST_F(CbdSplicesTest, TypeSpliceRangesLayoutsAndReports) {
  cm.cross_member_kind(2, 3) = 1;  // a load-distribution cross beam
  cm.cross_member_kind(2, 4) = 4;
  load("[CBD_TYPE_SPLICE] 551.主桁-横桁(対傾構)連結形式,入込方向   寸法値単位mm\n"
       "C4 C3 G4 G2 両 自動\n"
       "C1 C1 G1 G3 右 仕口 始終 直角 平行\n"
       "C1 C1 G1 G3 左 せん断 終 自動 直角\n"
       "C5 C5 G4 G4 両 せん断\n"
       "C5 C5 G1 G1 中 せん断\n"
       "C5 C9 G1 G1 左 せん断\n"
       "C5 C5 G1 G1 左\n"
       "[END]\n");
  zoz_read_cbd_type_splice(data, chk, errors);
  // Unknown form: stub at the load-distribution beam, web shear elsewhere; bays 2..3 only.
  EXPECT_EQ(cm.cross_connection_type(2, 3, 1), 3);
  EXPECT_EQ(cm.cross_connection_type(2, 3, 2), 3);
  EXPECT_EQ(cm.cross_connection_type(2, 4, 1), 1);
  EXPECT_EQ(cm.cross_connection_type(3, 3, 2), 1);
  EXPECT_EQ(cm.cross_connection_type(1, 3, 1), 0);
  EXPECT_EQ(cm.insertion_direction(2, 3, 1).trimmed_str(), "OLD");  // six items: left as they were
  // Two rows for the two sides: the later one decides the insertion without a side index.
  for (int bay : {1, 2}) {
    EXPECT_EQ(cm.cross_connection_type(bay, 1, 1), 1);
    EXPECT_EQ(cm.cross_connection_type(bay, 1, 2), 3);
    EXPECT_EQ(cm.insertion_direction(bay, 1, 1), "終"_sj);
    EXPECT_EQ(cm.insertion_direction(bay, 1, 2), "終"_sj);
    EXPECT_EQ(cm.flange_edge_orientation(bay, 1, 2, 1), "直角"_sj);
    EXPECT_EQ(cm.flange_edge_orientation(bay, 1, 2, 2), "平行"_sj);
    EXPECT_EQ(cm.flange_edge_orientation(bay, 1, 1, 1), "自動"_sj);
    EXPECT_EQ(cm.flange_edge_orientation(bay, 1, 1, 2), "直角"_sj);
  }
  EXPECT_EQ(cm.cross_connection_type(3, 1, 1), 0);
  // Last girder twice: passed over silently; bad side, unknown cross line, short row reported.
  EXPECT_EQ(cm.cross_connection_type(3, 5, 1), 0);
  EXPECT_EQ(errors, 3);
  EXPECT_THAT(listing(), ElementsAre(msg551, "    C5 C5 G1 G1 中 せん断", "    ", msg551,
                                     "    C5 C9 G1 G1 左 せん断", "    ", msg551, "    C5 C5 G1 G1 左", "    "));
}

TEST_F(CbdSplicesTest, TypeSpliceSwitchYesEndsTheBlock) {
  load("[CBD_TYPE_SPLICE] 551\n自動取得(YES_NO) YES\nC1 C1 G1 G2 左 仕口\n[END]\n");
  sw.auto_type_splice = 0;
  zoz_read_cbd_type_splice(data, chk, errors);
  EXPECT_EQ(sw.auto_type_splice, 1);
  EXPECT_EQ(cm.cross_connection_type(1, 1, 1), 0);
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdSplicesTest, FlangeTypeLayoutsAndFlanges) {
  load("[CBD_F_TYPE_SPLICE] 552.横桁(対傾構)フランジ連結タイプ   寸法値単位mm\n"
       "自動取得(YES_NO) NO\n"
       "C1 C1 G1 G1 左 上下 W1\n"
       "C2 C2 G1 G1 左 上 C2 SM490Y\n"
       "C3 C3 G2 G1 右 下上 C5 SM520 直角 180 12.5 上向き\n"
       "C4 C4 G1 G1 左 中 W2\n"
       "C4 C4 G1 G1 左 下 C1 SM400 直角 wide 12 上\n"
       "C4 C4 G4 G4 左 下 W2\n"
       "[END]\n");
  zoz_read_cbd_f_type_splice(keep, data, chk, errors);
  EXPECT_EQ(sw.auto_f_type_splice, 0);
  for (int u : {1, 2}) {
    EXPECT_EQ(cm.flange_connection_number(1, 1, 1, u).trimmed_str(), "W1");
    EXPECT_EQ(cm.flange_connection_material(1, 1, 1, u).trimmed_str(), "SM400");  // seven items: number only
    EXPECT_EQ(cm.flange_connection_number(1, 3, 2, u).trimmed_str(), "C5");
    EXPECT_EQ(cm.flange_connection_material(1, 3, 2, u).trimmed_str(), "SM520");
    EXPECT_EQ(cm.connection_plate_orientation(1, 3, 2, u), "直角"_sj);
    EXPECT_DOUBLE_EQ(cm.connection_plate_width(1, 3, 2, u), 180);
    EXPECT_DOUBLE_EQ(cm.connection_plate_thickness(1, 3, 2, u), 12.5);
    EXPECT_EQ(cm.connection_insertion(1, 3, 2, u), "上向"_sj);  // first four bytes kept
  }
  EXPECT_EQ(cm.flange_connection_number(1, 2, 1, 1).trimmed_str(), "C2");
  EXPECT_EQ(cm.flange_connection_material(1, 2, 1, 1).trimmed_str(), "SM490Y");
  EXPECT_EQ(cm.connection_plate_orientation(1, 2, 1, 1), "平行"_sj);
  EXPECT_TRUE(cm.flange_connection_number(1, 2, 1, 2).blank());
  EXPECT_TRUE(cm.flange_connection_number(1, 3, 1, 1).blank());
  // Flange word 中 and a width that is no number: reported, nothing stored.
  EXPECT_TRUE(cm.flange_connection_number(1, 4, 1, 2).blank());
  EXPECT_EQ(errors, 2);
  EXPECT_THAT(listing(), ElementsAre(msg552, "    C4 C4 G1 G1 左 中 W2", "    ", msg552,
                                     "    C4 C4 G1 G1 左 下 C1 SM400 直角 wide 12 上", "    "));
}

TEST_F(CbdSplicesTest, FlangeTypeSwitchYesKeepsRowsOnlyWithTheKeepFlag) {
  const char* block = "[CBD_F_TYPE_SPLICE] 552\n自動取得(YES_NO) YES\nC1 C1 G1 G1 左 上 W2\n[END]\n";
  load(block);
  sw.auto_f_type_splice = 0;
  zoz_read_cbd_f_type_splice(keep, data, chk, errors);
  EXPECT_EQ(sw.auto_f_type_splice, 1);
  EXPECT_TRUE(cm.flange_connection_number(1, 1, 1, 1).blank());
  keep = 1;
  load(block);
  zoz_read_cbd_f_type_splice(keep, data, chk, errors);
  EXPECT_EQ(sw.auto_f_type_splice, 1);
  EXPECT_EQ(cm.flange_connection_number(1, 1, 1, 1).trimmed_str(), "W2");
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdSplicesTest, GussetShapeLayouts) {
  load("[CBD_F_SHAPE_SPLICE] 553.横桁(対傾構)フランジ連結形状   寸法値単位mm\n"
       "自動取得(YES_NO) NO\n"
       "C1 C1 G1 G1 左 上 200 10 補剛材 80 35 5\n"
       "C2 C2 G1 G1 左 上 200 10 WEB 80 35 5 140\n"
       "C3 C3 G1 G1 左 上 200 10 接合面です 80 35 -5,,\n"
       "C4 C4 G1 G1 左 上 200 10 WEB 80 35\n"
       "C5 C5 G3 G3 両 上下 1e3 12 WEB 90 40 0 60\n"
       "[END]\n");
  zoz_read_cbd_f_shape_splice(keep, data, chk, errors);
  EXPECT_EQ(sw.auto_f_shape_splice, 0);
  EXPECT_DOUBLE_EQ(cm.flange_gusset_b(1, 1, 1, 1), 200);
  EXPECT_DOUBLE_EQ(cm.flange_gusset_t(1, 1, 1, 1), 10);
  EXPECT_EQ(cm.flange_scallop_center(1, 1, 1, 1), "補剛材"_sj);
  EXPECT_DOUBLE_EQ(cm.flange_scallop_br(1, 1, 1, 1), 80);
  EXPECT_DOUBLE_EQ(cm.flange_scallop_r(1, 1, 1, 1), 35);
  EXPECT_DOUBLE_EQ(cm.flange_scallop_dis(1, 1, 1, 1), 5);
  EXPECT_DOUBLE_EQ(cm.flange_gusset_b2(1, 1, 1, 1), 100);  // short row: half of B
  EXPECT_DOUBLE_EQ(cm.flange_gusset_b2(1, 2, 1, 1), 140);
  EXPECT_EQ(cm.flange_scallop_center(1, 3, 1, 1), "接合面"_sj);  // longer word: six bytes kept
  EXPECT_DOUBLE_EQ(cm.flange_scallop_dis(1, 3, 1, 1), -5);
  EXPECT_DOUBLE_EQ(cm.flange_gusset_b2(1, 3, 1, 1), cbd_gusset_b2_not_given);
  // Untouched slots keep their initial values; the short row is reported.
  EXPECT_DOUBLE_EQ(cm.flange_gusset_t(1, 4, 1, 1), 9.0);
  EXPECT_DOUBLE_EQ(cm.flange_scallop_br(1, 4, 1, 1), 70.0);
  EXPECT_DOUBLE_EQ(cm.flange_gusset_t(1, 1, 1, 2), 9.0);
  for (int s : {1, 2})
    for (int u : {1, 2}) {
      EXPECT_DOUBLE_EQ(cm.flange_gusset_b(3, 5, s, u), 1000);
      EXPECT_DOUBLE_EQ(cm.flange_gusset_b2(3, 5, s, u), 60);
    }
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), ElementsAre(msg553, "    C4 C4 G1 G1 左 上 200 10 WEB 80 35", "    "));
}

TEST_F(CbdSplicesTest, RowsBeyondTheTablesAreReportedNotWritten) {
  // Tables sized for fewer cross lines than the grid names: the row must not write past them.
  cm.flange_gusset_b.resize(ng - 1, 3, 2, 2);
  load("[CBD_F_SHAPE_SPLICE] 553\nC1 C5 G1 G1 左 上 200 10 WEB 80 35 5\n[END]\n");
  zoz_read_cbd_f_shape_splice(keep, data, chk, errors);
  EXPECT_EQ(errors, 1);
  EXPECT_DOUBLE_EQ(cm.flange_gusset_b(1, 1, 1, 1), 0);
  EXPECT_DOUBLE_EQ(cm.flange_gusset_t(1, 1, 1, 1), 9.0);
}

TEST_F(CbdSplicesTest, FlangeBoltsAtCrossBeamsTakeTheStaggeredRounding) {
  cm.cross_member_kind.fill(2);
  load("[CBD_F_BOLT_SPLICE] 554.横桁(対傾構)フランジ連結ボルト\n"
       "自動取得(YES_NO) NO\n"
       "C1 C1 G1 G1 左 上 M22(S10T) 千鳥_外 10 3 2 4\n"
       "C2 C2 G1 G1 左 上 M22(S10T) 千鳥_内 10 3\n"
       "C3 C3 G1 G1 左 上 M22(S10T) 全孔引き 10 3\n"
       "C4 C4 G1 G1 左 上 M20(F10T) 千鳥_内 5 1\n"
       "C5 C5 G1 G1 左 上 M22(S10T) 全孔引き 0 3\n"
       "C5 C5 G2 G2 左 上 M22(S10T) 千鳥_外 7 0\n"
       "[END]\n");
  zoz_read_cbd_f_bolt_splice(keep, data, chk, errors);
  EXPECT_EQ(sw.auto_f_bolt_splice, 0);
  EXPECT_EQ(bolts(1, 1, 1, 1), std::make_tuple(10, 3, std::string("千鳥_外")));
  EXPECT_EQ(cm.flange_bolt_name(1, 1, 1, 1).trimmed_str(), "M22(S10T)");
  EXPECT_EQ(cm.connection_bolt_lines(1, 1, 1, 1), 2);
  EXPECT_EQ(cm.connection_bolt_columns(1, 1, 1, 1), 4);
  EXPECT_EQ(bolts(1, 2, 1, 1), std::make_tuple(12, 3, std::string("千鳥_内")));
  EXPECT_EQ(cm.connection_bolt_lines(1, 2, 1, 1), -3);  // ten items: left as they were
  EXPECT_EQ(cm.connection_bolt_columns(1, 2, 1, 1), -3);
  EXPECT_EQ(bolts(1, 3, 1, 1), std::make_tuple(12, 3, std::string("全孔引き")));
  EXPECT_EQ(bolts(1, 4, 1, 1), std::make_tuple(6, 2, std::string("千鳥_内")));
  EXPECT_EQ(bolts(1, 5, 1, 1), std::make_tuple(0, 3, std::string("全孔引き")));
  EXPECT_EQ(bolts(2, 5, 1, 1), std::make_tuple(7, 0, std::string("千鳥_外")));  // no rounding without lines
  EXPECT_EQ(bolts(1, 1, 1, 2), std::make_tuple(0, 0, std::string("")));
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdSplicesTest, FlangeBoltsAtSwayBracingByChordShape) {
  cm.cross_member_kind.fill(4);
  for (int c = 1; c <= nc; ++c) {
    cm.sway_member_shape(1, c, 1) = "山形"_sj;
    cm.sway_member_shape(1, c, 2) = "CT形"_sj;
    cm.sway_member_shape(2, c, 1) = "PLCT";
    cm.sway_member_shape(2, c, 2) = "PL溝"_sj;
  }
  load("[CBD_F_BOLT_SPLICE] 554\n"
       "C1 C1 G1 G1 左 上下 M22(S10T) 千鳥_外 5 2 1 2\n"
       "C1 C1 G2 G2 左 上下 M22(S10T) 千鳥_外 5 2\n"
       "C2 C2 G1 G1 左 上 M22(S10T) 全孔引き 0 2\n"
       "C3 C3 G1 G1 左 上 M22(S10T) 全孔引き 7 0\n"
       "C4 C4 G1 G1 左 上 M22(S10T) 全孔引き 7 many\n"
       "C4 C4 G1 G1 左 横 M22(S10T) 全孔引き 7 3\n"
       "[END]\n");
  zoz_read_cbd_f_bolt_splice(keep, data, chk, errors);
  // Angle chord: the count raised to full rows of the lines, the holes all drilled.
  EXPECT_EQ(bolts(1, 1, 1, 1), std::make_tuple(6, 2, std::string("全孔引き")));
  // CT chords keep the staggered count and pattern.
  EXPECT_EQ(bolts(1, 1, 1, 2), std::make_tuple(6, 2, std::string("千鳥_外")));
  EXPECT_EQ(bolts(2, 1, 1, 1), std::make_tuple(6, 2, std::string("千鳥_外")));
  EXPECT_EQ(bolts(2, 1, 1, 2), std::make_tuple(6, 2, std::string("全孔引き")));
  EXPECT_EQ(cm.connection_bolt_columns(1, 1, 1, 2), 2);
  EXPECT_EQ(bolts(1, 2, 1, 1), std::make_tuple(0, 2, std::string("全孔引き")));
  // No lines at an angle chord: the count kept as given, the row named; bad words refused.
  EXPECT_EQ(bolts(1, 3, 1, 1), std::make_tuple(7, 0, std::string("全孔引き")));
  EXPECT_EQ(bolts(1, 4, 1, 1), std::make_tuple(0, 0, std::string("")));
  EXPECT_EQ(errors, 3);
  EXPECT_THAT(listing(), ElementsAre(msg554, "    C3 C3 G1 G1 左 上 M22(S10T) 全孔引き 7 0", "    ", msg554,
                                     "    C4 C4 G1 G1 左 上 M22(S10T) 全孔引き 7 many", "    ", msg554,
                                     "    C4 C4 G1 G1 左 横 M22(S10T) 全孔引き 7 3", "    "));
}

TEST_F(CbdSplicesTest, FlangeBoltSwitchYesKeepsRowsOnlyWithTheKeepFlag) {
  const char* block = "[CBD_F_BOLT_SPLICE] 554\n自動取得(YES_NO) yes\nC1 C1 G1 G1 右 下 M22 全孔引き 8 2\n[END]\n";
  load(block);
  sw.auto_f_bolt_splice = 0;
  zoz_read_cbd_f_bolt_splice(keep, data, chk, errors);
  EXPECT_EQ(sw.auto_f_bolt_splice, 1);
  EXPECT_EQ(cm.flange_bolt_count(1, 1, 2, 2), 0);
  keep = 1;
  load(block);
  zoz_read_cbd_f_bolt_splice(keep, data, chk, errors);
  EXPECT_EQ(cm.flange_bolt_count(1, 1, 2, 2), 8);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kavo::section
