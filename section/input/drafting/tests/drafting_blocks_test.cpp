// Drafting blocks 401-423: common conditions, studs, water drips, ribs, jack-up stiffeners,
// manholes and hand holes, the small blocks and the rib scallops.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/drafting_blocks.hpp"
#include "test_support.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::InputTest;

class DraftingTest : public InputTest {
 protected:
  std::int32_t errors = 0, warnings = 0;
  // Three girders (girder 3 a box girder) over cross lines C1..C4; every girder has a point
  // on every line, numbered as the line; girders 1 and 2 have splices J1, J2.
  void model() {
    grid(3, 4);
    MainGirderModelArea& m = areas().main_girder_model_area;
    m.girder_point.resize(3, 4);
    for (int g = 1; g <= 3; ++g)
      for (int k = 1; k <= 4; ++k) m.girder_point(g, k) = k;
    m.girder_point(2, 3) = 0;  // girder 2 has no point on C3
    m.girder_point_bound = 4;
    m.first_cross_line.resize(3);
    m.panel_count.resize(3);
    for (int g = 1; g <= 3; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = 3;
    }
    m.girder_section_code.resize(3);
    m.girder_section_code(3) = 2;
    m.limit_value_mark.resize(3);
    m.splice_count.resize(3);
    m.splice_names.resize(3, 2);
    for (int g = 1; g <= 2; ++g) {
      m.splice_count(g) = 2;
      m.splice_names(g, 1) = "J1";
      m.splice_names(g, 2) = "J2";
    }
    m.joint_extent = 4;
    m.stud_start.resize(3, 4, 2);
    for (auto* t : {&m.stud_start_mark, &m.stud_pair_count, &m.stud_end_mark}) t->resize(3, 4, 2);
    m.stud_end_start.resize(2, 2);
    m.stud_end_pair_count.resize(2, 2);
    m.stud_end_end_mark.resize(2, 2);
  }
};

// ---- [DRAW_COMMON] ------------------------------------------------------------------------

TEST_F(DraftingTest, DrawCommonRowsOfTheKeyTable) {
  load(R"([DRAW_COMMON] 401.
H_STIFF_TYPE_DIS 水平補剛材 芯 40 20 10
HANGER_SUPPORT_SWAY 吊金具 150
HANGER_COMMON 吊金具 UN LY A1 90 9 120 100 20 60
HANGER_OUTSIDE 吊金具 100 9 120 100 UN
DIS_JACK_H_STIFF_OVER 説明 50
H_STIFF_02B_TYPE 基準 腹板高
VS_R_UP 説明 15C,16,15C
VS_R_BOTTOM 説明 35R 40R
VS_R_CROSS 説明 40R 16 35R
RIB_R_2_UP 説明 なし
DIA_R_UP 説明 20R 12 25R
VS_RIB_LFLG_WELD 説明 すみ肉
VS_R_FLG_B_CROSS 説明 30C 40C
R_V_STIFF 35 16 40
HANGER_MIDDLE 説明 1700 abc
[END_DRAW_COMMON]
)");
  zoz_read_draw_common(errors, warnings);
  const DrawCommonArea& d = areas().draw_common_area;
  EXPECT_EQ(d.h_stiff_offset_type, 1);
  EXPECT_EQ(d.h_stiff_offsets, (std::array<std::int32_t, 4>{40, 20, 10, 10}));
  EXPECT_EQ(d.hanger_distances, (std::array<double, 4>{150, 0, 0, 0}));
  EXPECT_EQ(d.hanger_common[40], 1);
  EXPECT_EQ(d.hanger_common[1], 90);
  EXPECT_EQ(d.hanger_common[6], 60);
  EXPECT_EQ(d.hanger_common[7], 50);  // A1 has six values; the seventh keeps its default
  EXPECT_EQ(d.hanger_common[38], -1.0);
  EXPECT_EQ(d.hanger_common[39], 1.0);
  EXPECT_EQ(d.hanger_outside[1], 100);
  EXPECT_EQ(d.hanger_outside[38], 0.0);
  EXPECT_EQ(d.hanger_outside[39], 1.0);
  EXPECT_EQ(d.hanger_outside[40], 3);  // the old form keeps the type
  EXPECT_EQ(d.jack_h_offset, 50);
  EXPECT_EQ(d.jack_v_limit, 30);
  EXPECT_EQ(d.h_stiff_reference.trimmed(), sj("腹板高"));
  EXPECT_EQ(d.vs_r_up, (ScallopTriple{-15, 16, -15}));
  EXPECT_EQ(d.vs_r_bottom, (ScallopTriple{35, 16, 40}));  // T unchanged with two values
  EXPECT_EQ(d.vs_r_cross, (ScallopTriple{40, 16, 40}));   // R2 raised to R1
  EXPECT_EQ(d.rib_up[1], (ScallopTriple{0, 0, 0}));
  EXPECT_EQ(d.dia_up[0], (ScallopTriple{20, 12, 25}));   // older name of variant 1
  EXPECT_EQ(d.support_rib_weld.str(), sj("すみ肉    "));
  EXPECT_EQ(d.flg_b_cross, (std::array<std::int32_t, 2>{-30, -40}));
  // Refused for want of a description, but the numbers read before the failure stay.
  EXPECT_EQ(d.standard_scallop, (std::array<std::int32_t, 3>{16, 40, 40}));
  EXPECT_EQ(d.middle_hanger_heights[0], 1700);  // the value read before the failure stays
  EXPECT_EQ(errors, 2);
}

// HANGER_MIDDLE: four heights each in its place; two heights serve both pairs.
TEST_F(DraftingTest, DrawCommonMiddleHangerHeights) {
  struct Case {
    const char* values;
    std::array<double, 4> want;
  };
  const Case cases[] = {
      {"2000 1500 1900 1400", {2000, 1500, 1900, 1400}},
      {"2100 1600", {2100, 1600, 2100, 1600}},
  };
  for (const Case& c : cases) {
    load(std::string("[DRAW_COMMON] 401.\nHANGER_MIDDLE 説明 ") + c.values + "\n[END]\n");
    errors = 0;
    zoz_read_draw_common(errors, warnings);
    EXPECT_EQ(errors, 0) << c.values;
    EXPECT_EQ(areas().draw_common_area.middle_hanger_heights, c.want) << c.values;
  }
}

// Without the block every setting goes back to its default, whatever an earlier reading
// left; only the hanger elements beyond those of the default types keep their values.
TEST_F(DraftingTest, DrawCommonMissingBlockResetsEverySetting) {
  DrawCommonArea& d = areas().draw_common_area;
  const ScallopTriple junk{7, 7, 7};
  d.h_stiff_offset_type = 7;
  d.h_stiff_offsets = {7, 7, 7, 7};
  d.standard_scallop = {7, 7, 7};
  d.v_stiff_corner_cut = {7, 7, 7, 7};
  d.hanger_common.fill(7.0);
  d.hanger_outside.fill(7.0);
  d.middle_hanger_heights = {7, 7, 7, 7};
  d.hanger_distances = {7, 7, 7, 7};
  d.h_stiff_reference = "XX";
  d.vs_tension_flange_gap = 7;
  d.gusset_v_limit = d.gusset_h_offset = d.jack_v_limit = d.rib_v_limit = d.jack_h_offset = d.rib_h_offset = 7;
  d.l_rib_offset_type = 7;
  d.l_rib_offsets = {7, 7, 7};
  d.groove_thicknesses = {7, 7, 7};
  d.support_stiffener_weld = d.support_rib_weld = d.jack_weld = "XX";
  for (ScallopTriple* t : {&d.vs_r_cross, &d.vs_r_up, &d.vs_r_bottom, &d.vs_r_up_support, &d.vs_r_bottom_support,
                           &d.vs_r_rib_support, &d.vs_r_jack_support})
    *t = junk;
  d.flg_i_cross = d.flg_b_cross = {7, 7};
  for (auto* v : {&d.dia_up, &d.dia_bottom, &d.dia_support_up, &d.dia_support_bottom, &d.rib_up, &d.rib_bottom})
    v->fill(junk);
  load("[DRAW_STUD]\n[END]\n");
  zoz_read_draw_common(errors, warnings);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(listing().empty());

  EXPECT_EQ(d.h_stiff_offset_type, 0);
  EXPECT_EQ(d.h_stiff_offsets, (std::array<std::int32_t, 4>{35, 20, 10, 10}));
  EXPECT_EQ(d.standard_scallop, (std::array<std::int32_t, 3>{35, 16, 40}));
  EXPECT_EQ(d.v_stiff_corner_cut, (std::array<std::int32_t, 4>{15, 0, 15, 0}));
  const double common[] = {100, 9, 120, 100, 20, 60, 50};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(d.hanger_common[i], common[i - 1]) << "common " << i;
  for (int i = 8; i <= 37; ++i) EXPECT_EQ(d.hanger_common[i], 7.0) << "common " << i << " is not reset";
  EXPECT_EQ(d.hanger_common[38], 1.0);
  EXPECT_EQ(d.hanger_common[39], 1.0);
  EXPECT_EQ(d.hanger_common[40], 2.0);  // A2
  const double outside[] = {90, 9, 300, 35, 20, 24.5, 50, 90, 75, 75, 30, 65};
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(d.hanger_outside[i], outside[i - 1]) << "outside " << i;
  for (int i = 13; i <= 37; ++i) EXPECT_EQ(d.hanger_outside[i], 7.0) << "outside " << i << " is not reset";
  EXPECT_EQ(d.hanger_outside[38], 1.0);
  EXPECT_EQ(d.hanger_outside[39], 1.0);
  EXPECT_EQ(d.hanger_outside[40], 3.0);  // B
  EXPECT_EQ(d.middle_hanger_heights, (std::array<double, 4>{1800, 1300, 1800, 1300}));
  EXPECT_EQ(d.hanger_distances, (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_EQ(std::string(d.h_stiff_reference.view()), sj("桁高") + "  ");
  EXPECT_EQ(d.vs_tension_flange_gap, 35);
  EXPECT_EQ(d.gusset_v_limit, 100);
  EXPECT_EQ(d.gusset_h_offset, 30);
  EXPECT_EQ(d.jack_v_limit, 30);
  EXPECT_EQ(d.rib_v_limit, 30);
  EXPECT_EQ(d.jack_h_offset, 35);
  EXPECT_EQ(d.rib_h_offset, 35);
  EXPECT_EQ(d.l_rib_offset_type, 0);
  EXPECT_EQ(d.l_rib_offsets, (std::array<std::int32_t, 3>{35, 15, 10}));
  EXPECT_EQ(d.groove_thicknesses, (std::array<std::int32_t, 3>{13, 22, 19}));
  for (const FixedText<10>* w : {&d.support_stiffener_weld, &d.support_rib_weld, &d.jack_weld})
    EXPECT_EQ(std::string(w->view()), sj("完全溶込み"));
  const ScallopTriple round{35, 16, 40}, cut{-15, 16, -15}, none{0, 16, 0};
  struct Triple {
    const ScallopTriple& got;
    ScallopTriple want;
    const char* key;
  };
  const Triple triples[] = {
      {d.vs_r_cross, round, "VS_R_CROSS"},
      {d.vs_r_up, cut, "VS_R_UP"},
      {d.vs_r_bottom, round, "VS_R_BOTTOM"},
      {d.vs_r_up_support, cut, "VS_R_UP_SUPPORT"},
      {d.vs_r_bottom_support, cut, "VS_R_BOTTOM_SUPPORT"},
      {d.vs_r_rib_support, round, "VS_R_RIB_SUPPORT"},
      {d.vs_r_jack_support, cut, "VS_R_JACK_SUPPORT"},
      {d.dia_up[0], cut, "DIA_R_1_UP"},
      {d.dia_up[1], cut, "DIA_R_2_UP"},
      {d.dia_up[2], round, "DIA_R_3_UP"},
      {d.dia_bottom[0], round, "DIA_R_1_BOTTOM"},
      {d.dia_bottom[1], round, "DIA_R_2_BOTTOM"},
      {d.dia_bottom[2], round, "DIA_R_3_BOTTOM"},
      {d.dia_support_up[0], cut, "DIA_R_1_SUPPORT_UP"},
      {d.dia_support_up[1], cut, "DIA_R_2_SUPPORT_UP"},
      {d.dia_support_up[2], round, "DIA_R_3_SUPPORT_UP"},
      {d.dia_support_bottom[0], cut, "DIA_R_1_SUPPORT_BOTTOM"},
      {d.dia_support_bottom[1], cut, "DIA_R_2_SUPPORT_BOTTOM"},
      {d.dia_support_bottom[2], round, "DIA_R_3_SUPPORT_BOTTOM"},
      {d.rib_up[0], round, "RIB_R_1_UP"},
      {d.rib_up[1], none, "RIB_R_2_UP"},
      {d.rib_up[2], none, "RIB_R_3_UP"},
      {d.rib_bottom[0], round, "RIB_R_1_BOTTOM"},
      {d.rib_bottom[1], none, "RIB_R_2_BOTTOM"},
      {d.rib_bottom[2], none, "RIB_R_3_BOTTOM"},
  };
  for (const Triple& t : triples) {
    EXPECT_EQ(t.got.r1, t.want.r1) << t.key;
    EXPECT_EQ(t.got.t, t.want.t) << t.key;
    EXPECT_EQ(t.got.r2, t.want.r2) << t.key;
  }
  EXPECT_EQ(d.flg_i_cross, (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_EQ(d.flg_b_cross, (std::array<std::int32_t, 2>{35, 35}));
}

TEST_F(DraftingTest, DrawCommonReadsAtMost300Rows) {
  std::string text = "[DRAW_COMMON]\n";
  for (int i = 0; i < 300; ++i) text += "NN_VS_35 説明 36\n";
  text += "NN_VS_35 説明 99\n[END]\n";
  load(text);
  zoz_read_draw_common(errors, warnings);
  EXPECT_EQ(areas().draw_common_area.vs_tension_flange_gap, 36);
  EXPECT_EQ(errors, 0);
}

// ---- weld words ---------------------------------------------------------------------------

TEST(WeldWords, TriplesOfEveryForm) {
  struct Case {
    const char* word;
    std::array<std::int32_t, 3> want;
    const char* rest;
  };
  const Case cases[] = {
      {"すみ肉_8", {8, -1, 7}, "8"},    {"8", {8, -1, 7}, "8"},          {"部分_6_6_9", {6, 6, 9}, "6_6_9"},
      {"部分_9", {9, 9, 9}, "9"},       {"部分_", {6, 6, 6}, ""},         {"間隔_100", {100, 5, -1}, "100"},
      {"完全", {-1, 5, 7}, "完全"},     {"メタルタッチ", {0, 5, 7}, "メタルタッチ"},
      {"すみ肉", {0, 5, 7}, ""},        {"NO", {0, 5, 7}, "NO"},          {"   ", {0, 5, 7}, "   "},
      {"部分_7_x_9", {7, 7, 7}, "7_x_9"},
  };
  for (const auto& c : cases) {
    std::string w = utf8_to_cp932(c.word);
    std::int32_t w1 = 3, w2 = 5, w3 = 7;
    zoz_parse_weld_word(w, w1, w2, w3);
    EXPECT_EQ((std::array<std::int32_t, 3>{w1, w2, w3}), c.want) << c.word;
    EXPECT_EQ(cp932_to_utf8(w), c.rest) << c.word;
  }
}

// ---- [DRAW_STUD] ------------------------------------------------------------------------

TEST_F(DraftingTest, StudHeaderRowsByKind) {
  model();
  struct Case {
    const char* header;
    int kind;
    const char* material;
    std::array<std::int32_t, 8> dims;
  };
  const Case cases[] = {
      {"自動 スタッドジベル 22 150 35 10 40 50 300 0", 1, "SS400相当品", {22, 150, 35, 10, 40, 50, 300, 0}},
      {"手動 スラブ止め_FB_SM400 6 600 50 200 1000 250 100 50", 3, "SM400", {6, 600, 50, 200, 1000, 250, 100, 50}},
      {"自動 スラブ止め_R 13 500 40", 2, "SS400", {13, 500, 50, 0, 1000, 250, 100, 0}},
  };
  for (const auto& c : cases) {
    load(std::string("[DRAW_STUD] 402.\n") + c.header + "\nG1 G2 左 J1 100 5 200\n[END]\n");
    errors = 0;
    zoz_read_draw_stud(errors, warnings);
    const DrawStudArea& s = areas().draw_stud_area;
    EXPECT_EQ(s.kind, c.kind) << c.header;
    EXPECT_EQ(s.material.trimmed(), sj(c.material)) << c.header;
    EXPECT_EQ(s.dimensions, c.dims) << c.header;
    EXPECT_EQ(errors, 0) << c.header;
  }
}

// A dimension equal to its minimum is kept; one below it takes the replacement value.
TEST_F(DraftingTest, StudDimensionsAtAndBelowTheirMinimum) {
  model();
  struct Case {
    const char* header;
    std::array<std::int32_t, 8> dims;
  };
  const Case cases[] = {
      {"スタッド 19 80 20 10 25 25 10 10", {19, 80, 20, 10, 25, 25, 10, 10}},
      {"スタッド 18 79 19 9 24 24 9 9", {19, 150, 32, 10, 50, 50, 0, 0}},
      {"スラブ止め_R 13 480 50 0 200 100 80 99", {13, 480, 50, 0, 200, 100, 80, 0}},
      {"スラブ止め_R 12 479 49 -1 199 99 79 0", {16, 600, 50, 200, 1000, 250, 100, 0}},
      {"スラブ止め_F 6 480 50 0 200 100 80 50", {6, 480, 50, 0, 200, 100, 80, 50}},
      {"スラブ止め_F 5 479 49 -1 199 99 79 49", {6, 600, 50, 200, 1000, 250, 100, 50}},
  };
  for (const Case& c : cases) {
    load(std::string("[DRAW_STUD]\n自動 ") + c.header + "\n[END]\n");
    errors = 0;
    zoz_read_draw_stud(errors, warnings);
    EXPECT_EQ(areas().draw_stud_area.dimensions, c.dims) << c.header;
    EXPECT_EQ(errors, 0) << c.header;
  }
}

TEST_F(DraftingTest, StudManualLayoutRowsPerSideJointAndEnd) {
  model();
  std::string longest = "G1 G1 左 J2 100";
  for (int i = 0; i < 110; ++i) longest += " 1 5";
  load("[DRAW_STUD] 402.\nbad header\n手動 スタッド 19 150 32 10 50 50 10 10\n"
       "G3 G3 左 J1 300_2 5_3 200 4 150\n"
       "G1 G2 両 C4 100 5 200 7\n"
       "C1 C1 X G2 50 3 100 2 120 9\n"
       "G1 G3 左 J2 100 5 200\n" +
       longest + "\n[END]\n");
  zoz_read_draw_stud(errors, warnings);
  const MainGirderModelArea& m = areas().main_girder_model_area;
  EXPECT_EQ(areas().draw_stud_area.pair_capacity, 110);
  // Girder 3 has no joint J1: the box-girder row is refused; the header row before counts too.
  EXPECT_EQ(errors, 3);
  // C4 is the girders' last cross line: joint position n + 1 = 3, both sides of plate girders.
  for (int g = 1; g <= 2; ++g)
    for (int s = 1; s <= 2; ++s) {
      EXPECT_EQ(m.stud_start(g, 3, s), 100);
      EXPECT_EQ(m.stud_pair_count(g, 3, s), 1);  // one pair (5, 200), then the end mark 7
      EXPECT_EQ(m.stud_count(g, 3, 1, s), 5);
      EXPECT_EQ(m.stud_mark(g, 3, 1, s), 1);
      EXPECT_EQ(m.stud_spacing(g, 3, 1, s), 200);
      EXPECT_EQ(m.stud_end_mark(g, 3, s), 7);
    }
  // End-cross-beam row: C1 is the grid's first line; girder G2 selects space 1.
  EXPECT_EQ(m.stud_end_start(1, 1), 50);
  EXPECT_EQ(m.stud_end_pair_count(1, 1), 2);
  EXPECT_EQ(m.stud_end_count(1, 2, 1), 2);
  EXPECT_EQ(m.stud_end_spacing(1, 2, 1), 120);
  EXPECT_EQ(m.stud_end_end_mark(1, 1), 9);
  EXPECT_EQ(m.stud_end_end_mark(1, 2), 1);  // the far end keeps its default mark
  // G1..G3 J2: girders 1 and 2 are filled before girder 3 refuses the row.
  EXPECT_EQ(m.stud_start(2, 2, 1), 100);
  EXPECT_EQ(m.stud_end_mark(2, 2, 1), 1);  // no end mark: the mark of the last pair
  EXPECT_EQ(m.stud_pair_count(1, 2, 1), 110);  // the longest row, after G1..G3 J2
  auto l = listing();
  EXPECT_THAT(l, ::testing::Contains(" Unknown input in [DRAW_STUD] 402.ずれ止め間隔の入力或は出力"));
}

// A run whose file has no [DRAW_STUD] gets the automatic round-bar layout with its
// dimensions, and the layout tables of an earlier manual reading cleared (end marks 1).
TEST_F(DraftingTest, StudMissingBlockResetsTheSettingsAndTheLayoutTables) {
  model();
  load("[DRAW_STUD]\n手動 スタッド_SM490 19 150 32 10 50 50 10 10\nG1 G2 左 J1 300_2 5_3 200 4\n"
       "C1 C4 X G2 50 3 100 2 120 9\n[END]\n");
  zoz_read_draw_stud(errors, warnings);
  ASSERT_EQ(errors, 0);
  const MainGirderModelArea& m = areas().main_girder_model_area;
  ASSERT_EQ(m.stud_start(1, 1, 1), 300);  // the earlier reading did fill the tables
  ASSERT_EQ(m.stud_end_end_mark(1, 2), 9);
  DrawStudArea& s = areas().draw_stud_area;
  s.pair_capacity = 7;

  load("[DRAW_COMMON]\n[END]\n");
  zoz_read_draw_stud(errors, warnings);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(std::string(s.material.view()), "SS400" + std::string(15, ' '));
  EXPECT_EQ(s.automatic, -1);
  EXPECT_EQ(s.pair_capacity, 100);
  EXPECT_EQ(s.kind, 2);
  EXPECT_EQ(s.dimensions, (std::array<std::int32_t, 8>{16, 600, 50, 200, 1000, 250, 100, 50}));
  for (int g = 1; g <= 3; ++g)
    for (int j = 1; j <= 4; ++j)
      for (int side = 1; side <= 2; ++side) {
        EXPECT_EQ(m.stud_start(g, j, side), 0);
        EXPECT_EQ(m.stud_start_mark(g, j, side), 0);
        EXPECT_EQ(m.stud_pair_count(g, j, side), 0);
        EXPECT_EQ(m.stud_end_mark(g, j, side), 0);
      }
  for (int e = 1; e <= 2; ++e)
    for (int space = 1; space <= 2; ++space) {
      EXPECT_EQ(m.stud_end_start(e, space), 0);
      EXPECT_EQ(m.stud_end_pair_count(e, space), 0);
      EXPECT_EQ(m.stud_end_end_mark(e, space), 1);
    }
  // The pair tables are there at the default capacity, empty.
  ASSERT_EQ(m.stud_spacing.extent(3), 100u);
  ASSERT_EQ(m.stud_end_count.extent(2), 100u);
  for (double v : m.stud_spacing) EXPECT_EQ(v, 0.0);
  for (std::int32_t v : m.stud_count) EXPECT_EQ(v, 0);
  for (std::int32_t v : m.stud_end_count) EXPECT_EQ(v, 0);
}

// An end-cross-beam row is refused when its girder name is unknown, though its pairs read,
// and when it has no pair at all; a row whose start does not read is dropped in silence.
TEST_F(DraftingTest, StudEndRowsWithoutAGirderOrAPairAreRefused) {
  model();
  struct Case {
    const char* row;
    int errors;
  };
  const Case cases[] = {
      {"C1 C1 X G9 50 3 100", 1},
      {"C4 C4 X G2 50", 1},
      {"C1 C1 X G2 abc 3 100", 0},
  };
  for (const Case& c : cases) {
    load(std::string("[DRAW_STUD]\n手動 スタッド 19 150 32 10 50 50 10 10\n") + c.row + "\n[END]\n");
    errors = 0;
    zoz_read_draw_stud(errors, warnings);
    EXPECT_EQ(errors, c.errors) << c.row;
    const MainGirderModelArea& m = areas().main_girder_model_area;
    for (int e = 1; e <= 2; ++e)
      for (int space = 1; space <= 2; ++space) {
        EXPECT_EQ(m.stud_end_pair_count(e, space), 0) << c.row;
        EXPECT_EQ(m.stud_end_end_mark(e, space), 1) << c.row;
      }
  }
}

TEST_F(DraftingTest, StudBoxGirderRowFillsTheSideItNames) {
  model();
  areas().main_girder_model_area.splice_count(3) = 1;
  areas().main_girder_model_area.splice_names(3, 1) = "J1";
  load("[DRAW_STUD]\n手動 スタッド 19 150 32 10 50 50 10 10\nG3 G3 左 J1 300_2 5_3 200 4\nG3 G3 R J1 70 5 200\n[END]\n");
  zoz_read_draw_stud(errors, warnings);
  const MainGirderModelArea& m = areas().main_girder_model_area;
  EXPECT_EQ(m.stud_start(3, 1, 1), 300);
  EXPECT_EQ(m.stud_start_mark(3, 1, 1), 2);
  EXPECT_EQ(m.stud_mark(3, 1, 1, 1), 3);
  EXPECT_EQ(m.stud_end_mark(3, 1, 1), 4);
  EXPECT_EQ(m.stud_start(3, 1, 2), 70);
  EXPECT_EQ(errors, 0);
}

// ---- [DRAW_WATER_DRIP] --------------------------------------------------------------------

TEST_F(DraftingTest, WaterDripModesRowsAndTheLimitOfTwo) {
  model();
  auto& m = areas().main_girder_model_area;
  m.drip_count.resize(3, 4);
  m.drip_type.resize(3, 4, 2);
  m.drip_value.resize(3, 4, 9, 2);
  load("[DRAW_WATER_DRIP] 403.\n手動 22 25A 30 SGP 9 60 SM490 PL\n"
       "G2 G1 C2 C2 TYPE1 1 2 3 4 5 6\n"
       "G1 G1 C2 C3 TYPE2 1 2 3 4 5 6 7 8 9\n"
       "G1 G1 C2 C2 TYPE2 9 9 9 9 9 9 9 9\n"
       "G1 G9 C1 C1 TYPE1 1 2 3 4 5 6\n"
       "自動3 22 25A 30 SGP 9 60 SM490 PL\nG3 G3 C1 C1 TYPE1 1 2 3 4 5 6\n[END]\n");
  zoz_read_draw_water_drip(errors, warnings);
  EXPECT_EQ(m.drip_mode, 3);
  EXPECT_EQ(m.drip_plate_data[0], 22);
  EXPECT_EQ(m.drip_plate_text[2].trimmed(), "SM490");
  EXPECT_EQ(m.drip_count(1, 2), 2);
  EXPECT_EQ(m.drip_count(2, 2), 1);
  EXPECT_EQ(m.drip_count(1, 3), 1);
  EXPECT_EQ(m.drip_count(3, 1), 0);  // after the automatic row nothing is read
  EXPECT_EQ(m.drip_value(1, 3, 9, 1), 9);
  EXPECT_EQ(m.drip_value(2, 2, 7, 1), 0);  // six numbers: DC1..DC3 are 0
  EXPECT_EQ(m.drip_type(1, 3, 1).trimmed(), "TYPE2");
  EXPECT_EQ(errors, 3);  // the third drip at (G1, C2); the unknown girder counts twice
  auto l = listing();
  EXPECT_THAT(l, ::testing::Contains("   同じ横桁参照位置の水切り最大設置個数を越えました．　MAX= 2"));
  EXPECT_THAT(l, ::testing::Contains(
                     "403.[DRAW_WATER_DRIP] 水切りデータ(TYPE1:LG2=0; TYPE2: DY=0) 主桁名入力エラー:  　G9 は存在しない！"));
}

TEST_F(DraftingTest, WaterDripModeKeys) {
  model();
  struct Case {
    const char* key;
    int mode;
  };
  for (const Case& c : {Case{"自動", 2}, Case{"自動1", 1}, Case{"自動7", 2}, Case{"自動6", 6}, Case{"手動", 0},
                        Case{"手順", 2}}) {
    load(std::string("[DRAW_WATER_DRIP]\n") + c.key + " 22 25A 30 SGP 9 60 SM490 PL\n[END]\n");
    zoz_read_draw_water_drip(errors, warnings);
    EXPECT_EQ(areas().main_girder_model_area.drip_mode, c.mode) << c.key;
  }
  load("[DRAW_WATER_DRIP]\n自動1 22 25A\n[END]\n");
  errors = 0;
  zoz_read_draw_water_drip(errors, warnings);
  EXPECT_EQ(areas().main_girder_model_area.drip_mode, 2);
  EXPECT_EQ(areas().main_girder_model_area.drip_plate_data[0], 23.5);
  EXPECT_EQ(errors, 1);
}

// ---- ribs and jack-up stiffeners ----------------------------------------------------------

class RibTest : public DraftingTest {
 protected:
  void SetUp() override {
    model();
    auto& r = areas().support_rib_area;
    r.material.resize(3, 4);
    r.values.resize(3, 4, 9);
    r.web_weld.resize(3, 4, 3);
    r.lflg_weld.resize(3, 4, 3);
    auto& j = areas().support_jack_area;
    j.stiffener_material.resize(3, 4);
    j.base_material.resize(3, 4);
    j.values.resize(3, 4, 19);
  }
};

TEST_F(RibTest, SupportRibLayoutsAndTheTwoBlocks) {
  load(R"([DRAW_SUPPORT_RIB] 406.
自動計算 YES
G2 G1 C2 C1 CASE2 SM490Y 100 -1 12 自動 300 20 すみ肉_8 完全 15
G1 G1 C4 C4 CASE1 SM400 100 500 12 500_200 30 40 部分_9 8
G3 G3 C1 C1 CASE1 SM400 100 500 12 自動 30 40 6 6
G3 G3 C2 C2 SM400 1 2 3 4 5
G3 G3 C3 C3 SM400 1 2 3 4 5 6 7
G1 G1 C3 C3 X 1 2 3 4 5
[END]
[2BD_RIB] 713.
G1 G1 C1 C1 SM400 9 9 9 9 9 9
[END]
)");
  zoz_read_draw_support_rib(errors, warnings);
  const SupportRibArea& r = areas().support_rib_area;
  EXPECT_EQ(r.values(2, 2, 4), -1);  // 自動 width in a CASE2 row
  EXPECT_EQ(r.values(2, 2, 7), 2);
  EXPECT_EQ(r.values(2, 2, 8), 15);
  EXPECT_EQ(r.web_weld(2, 2, 1), 8);
  EXPECT_EQ(r.web_weld(2, 2, 2), -1);
  EXPECT_EQ(r.lflg_weld(2, 2, 1), -1);
  EXPECT_EQ(r.lflg_weld(2, 2, 2), 0);
  EXPECT_EQ(r.material(1, 2).trimmed(), "SM490Y");
  EXPECT_EQ(r.values(1, 4, 4), 500);
  EXPECT_EQ(r.values(1, 4, 9), 200);
  EXPECT_EQ(r.values(1, 4, 8), 0);  // layout 2: no angle
  EXPECT_EQ(r.material(3, 1).trimmed(), "SM400");
  EXPECT_EQ(r.values(3, 1, 1), 0);  // CASE1 with 自動: refused
  EXPECT_EQ(r.values(3, 2, 7), 2);  // layout 5
  EXPECT_EQ(r.values(3, 2, 6), 0);
  EXPECT_EQ(r.lflg_weld(3, 2, 1), -1);
  EXPECT_EQ(r.web_weld(3, 3, 1), 7);  // layout 3 with a weld size
  // Defaults where no row reached; girder 2 has no point on C3.
  EXPECT_EQ(r.web_weld(2, 4, 1), 6);
  EXPECT_EQ(r.lflg_weld(2, 4, 3), -1);
  EXPECT_EQ(errors, 2);  // 自動 width in CASE1, and the one-character material "X"
  EXPECT_THAT(listing(), ::testing::Contains("    材質エラー"));

  zoz_read_2bd_rib(errors, warnings);
  EXPECT_EQ(r.values(1, 1, 1), 9);   // [2BD_RIB] overwrites the cell it reaches
  EXPECT_EQ(r.values(2, 2, 4), -1);  // and leaves the others
}

// Without their blocks the rib and jack-up readers leave every cell at its default, also
// the cells an earlier reading filled.
TEST_F(RibTest, MissingBlocksResetEveryCell) {
  auto& r = areas().support_rib_area;
  auto& j = areas().support_jack_area;
  r.material.fill(FixedText<20>("OLD"));
  r.values.fill(7.0);
  r.web_weld.fill(7);
  r.lflg_weld.fill(7);
  j.stiffener_material.fill(FixedText<20>("OLD"));
  j.base_material.fill(FixedText<20>("OLD"));
  j.values.fill(7.0);
  load("[DRAW_COMMON]\n[END]\n");
  zoz_read_draw_support_rib(errors, warnings);
  zoz_read_2bd_rib(errors, warnings);
  zoz_read_draw_support_jack(errors, warnings);
  EXPECT_EQ(errors, 0);
  const std::string sm400 = "SM400" + std::string(15, ' ');
  for (int g = 1; g <= 3; ++g)
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(std::string(r.material(g, p).view()), sm400);
      for (int v = 1; v <= 9; ++v) EXPECT_EQ(r.values(g, p, v), 0.0) << g << p << v;
      for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(r.web_weld(g, p, k), 6) << g << p << k;
        EXPECT_EQ(r.lflg_weld(g, p, k), -1) << g << p << k;
      }
      EXPECT_EQ(std::string(j.stiffener_material(g, p).view()), sm400);
      EXPECT_EQ(std::string(j.base_material(g, p).view()), sm400);
      for (int v = 1; v <= 19; ++v) EXPECT_EQ(j.values(g, p, v), 0.0) << g << p << v;
    }
}

TEST_F(RibTest, JackUpLayoutsSetSpacingsZeroAtTheGirderEnds) {
  load(R"([DRAW_SUPPORT_JACK] 407.
G1 G1 C1 C1 SM490 100 120 200 20 300 50 150 300 25 30 22 40 すみ肉_6 完全 7 SM400A
G2 G2 C2 C2 SM400 100 120 200 20 300 50 150 300 25 30
G3 G3 C4 C4 SM400 100 120 200 20 300 300 25 30
G1 G9 C1 C1 SM400 100 120 200 20 300 300 25 30
[END]
)");
  zoz_read_draw_support_jack(errors, warnings);
  const SupportJackArea& j = areas().support_jack_area;
  EXPECT_EQ(j.values(1, 1, 1), 0);  // first cross line: spacing left 0
  EXPECT_EQ(j.values(1, 1, 2), 120);
  EXPECT_EQ(j.values(1, 1, 13), 6);
  EXPECT_EQ(j.values(1, 1, 14), -1);
  EXPECT_EQ(j.values(1, 1, 15), 0);
  EXPECT_EQ(j.values(1, 1, 16), -1);
  EXPECT_EQ(j.values(1, 1, 19), 7);
  EXPECT_EQ(j.base_material(1, 1).trimmed(), "SM400A");
  EXPECT_EQ(j.values(2, 2, 13), 0);  // layout 6: WEB weld (0, -1, 0)
  EXPECT_EQ(j.values(2, 2, 14), -1);
  EXPECT_EQ(j.values(2, 2, 16), -1);
  EXPECT_EQ(j.values(3, 4, 2), 0);   // last cross line: spacing right 0
  EXPECT_EQ(j.values(3, 4, 6), 50);  // layout 7: DB 50, DH = H + 50 - B
  EXPECT_EQ(j.values(3, 4, 7), 150);
  EXPECT_EQ(j.values(3, 4, 8), 300);
  EXPECT_EQ(errors, 2);  // the unknown girder: once by the look-up, once by the reader
}

// ---- manholes and hand holes --------------------------------------------------------------

class OpeningTest : public DraftingTest {
 protected:
  void SetUp() override {
    model();
    auto& mh = areas().man_hole_area;
    mh.count.resize(3, 4);
    mh.texts.resize(3, 3, 4, 4);
    mh.offsets.resize(3, 2, 4, 4);
    mh.handle_count.resize(3, 4, 4);
    auto& hh = areas().hand_hole_area;
    hh.count.resize(3, 4);
    hh.texts.resize(3, 2, 4, 8);
    hh.offsets.resize(3, 2, 4, 8);
  }
};

// Without their blocks the water-drip, manhole and hand-hole readers bring back every
// setting and clear what an earlier reading stored.
TEST_F(OpeningTest, MissingBlocksResetDripsManholesAndHandHoles) {
  auto& m = areas().main_girder_model_area;
  m.drip_count.resize(3, 4);
  m.drip_type.resize(3, 4, 2);
  m.drip_value.resize(3, 4, 9, 2);
  m.drip_mode = 7;
  for (double& v : m.drip_plate_data) v = 7.0;
  for (auto& t : m.drip_plate_text) t = "OLD";
  m.drip_count.fill(7);
  m.drip_type.fill(FixedText<20>("OLD"));
  m.drip_value.fill(7.0);
  auto& mh = areas().man_hole_area;
  mh.automatic = 0;
  mh.count.fill(3);
  mh.texts.fill(FixedText<20>("OLD"));
  mh.handle_count.fill(7);
  auto& hh = areas().hand_hole_area;
  hh.mode = 0;
  hh.count.fill(3);
  hh.texts.fill(FixedText<20>("OLD"));
  for (HandHoleType* t : {&hh.type_a, &hh.type_b}) {
    t->bolt_count = 7;
    t->values.fill(7.0);
    t->cover_material = t->bolt_material = "OLD";
  }
  hh.detail = {7, 7, 7};

  load("[DRAW_COMMON]\n[END]\n");
  zoz_read_draw_water_drip(errors, warnings);
  zoz_read_draw_man_hole(errors, warnings);
  zoz_read_draw_hand_hole(errors, warnings);
  EXPECT_EQ(errors, 0);

  EXPECT_EQ(m.drip_mode, 2);
  const double plate[4] = {23.5, 20.0, 6.0, 50.0};
  const char* texts[4] = {"20A", "SGP", "SM400", "FB"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m.drip_plate_data[i], plate[i]) << i;
    EXPECT_EQ(m.drip_plate_text[i].trimmed(), texts[i]) << i;
  }
  for (std::int32_t v : m.drip_count) EXPECT_EQ(v, 0);
  for (const auto& t : m.drip_type) EXPECT_EQ(std::string(t.view()), "TYPE1" + std::string(15, ' '));
  for (double v : m.drip_value) EXPECT_EQ(v, 0.0);

  EXPECT_EQ(mh.automatic, 1);
  for (std::int32_t v : mh.count) EXPECT_EQ(v, 0);
  for (const auto& t : mh.texts) EXPECT_EQ(std::string(t.view()), std::string(20, ' '));
  for (std::int32_t v : mh.handle_count) EXPECT_EQ(v, 0);

  EXPECT_EQ(hh.mode, 1);
  for (std::int32_t v : hh.count) EXPECT_EQ(v, 0);
  for (const auto& t : hh.texts) EXPECT_EQ(std::string(t.view()), std::string(20, ' '));
  struct Type {
    const HandHoleType& got;
    std::vector<double> values;
    const char* name;
  };
  const Type types[] = {
      {hh.type_a, {19, 16, 9, 300, 340, 240, 150, 180}, "TYPE_H_A"},
      {hh.type_b, {19, 16, 9, 430, 250, 630, 270, 300, 120, 330, 150, 390, 210}, "TYPE_H_B"},
  };
  for (const Type& t : types) {
    EXPECT_EQ(t.got.bolt_count, 6) << t.name;
    for (std::size_t i = 0; i < t.values.size(); ++i) EXPECT_EQ(t.got.values[i], t.values[i]) << t.name << " " << i;
    EXPECT_EQ(t.got.cover_material.trimmed(), "SS400") << t.name;
    EXPECT_EQ(t.got.bolt_material.trimmed(), "SUS304") << t.name;
  }
  EXPECT_EQ(hh.detail, (std::array<double, 3>{20, 10, 10}));
}

TEST_F(OpeningTest, ManholesUpToFourPerPositionAndTheAutomaticRow) {
  std::string rows;
  for (int i = 0; i < 5; ++i) rows += "G1 G1 C2 C2 TYPE_A 中央 100 200 H1 3 10 20 30\n";
  load("[DRAW_MAN_HOLE] 408.\n自動計算 NO\n" + rows + "G2 G2 C1 C1 T P 1 2 H 5 1 2 3 4 5\n自動計算 YES\nG3 G3 C1 C1 T P 1 2 H 0\n[END]\n");
  zoz_read_draw_man_hole(errors, warnings);
  const ManHoleArea& mh = areas().man_hole_area;
  EXPECT_EQ(mh.automatic, 1);
  EXPECT_EQ(mh.count(1, 2), 4);
  EXPECT_EQ(mh.count(3, 1), 0);
  EXPECT_EQ(mh.spacing_bound, 5);
  EXPECT_EQ(mh.handle_spacing(1, 2, 3, 4), 30);
  EXPECT_EQ(mh.texts(1, 3, 2, 1).trimmed(), "H1");
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), ElementsAre(" ", " Unknown input in 408.[DRAW_MAN_HOLE] マンホール位置・タイプ(製図)",
                                     "   同じ横桁参照位置のマンホール最大設置個数を越えました．　MAX= 4",
                                     "    G1 G1 C2 C2 TYPE_A 中央 100 200 H1 3 10 20 30"));
}

TEST_F(OpeningTest, HandHoleModesTypesAndPlacementRows) {
  load(R"([DRAW_HAND_HOLE] 409.
G1 G1 J1 J2 TYPE_H_A U_FLG 100 200
TYPE_H_A 8 21 18 9 300.0 360 250 160 12.5 SUS316 SUS304
自動計算 NO
G1 G1 J1 J2 TYPE_H_A U_FLG 100 200
G2 G2 J2 C4 TYPE_H_B L_FLG -50 0
G1 G2 J1 J9 TYPE_H_A U_FLG 1 2
[END]
)");
  zoz_read_draw_hand_hole(errors, warnings);
  const HandHoleArea& hh = areas().hand_hole_area;
  EXPECT_EQ(hh.mode, 0);
  EXPECT_EQ(hh.count(1, 1), 1);  // the row before 自動計算 NO was skipped in silence
  EXPECT_EQ(hh.count(1, 2), 1);
  EXPECT_EQ(hh.count(2, 2), 1);
  EXPECT_EQ(hh.count(2, 3), 1);  // C4, the girder's last cross line, is the girder end
  EXPECT_EQ(hh.offsets(2, 1, 3, 1), -50);
  EXPECT_EQ(hh.type_a.bolt_count, 8);
  EXPECT_EQ(hh.type_a.values[4], 360);
  EXPECT_EQ(hh.type_a.cover_material.trimmed(), "SUS316");
  EXPECT_EQ(errors, 1);
  std::string first, second;
  zoz_hand_hole_types(first, second);
  EXPECT_EQ(second, "  TYPE_H_A 8 21 18 9 300 360 250 160 12.5 SUS316 SUS304");
  EXPECT_EQ(first, "  TYPE_H_B 6 19 16 9 430 250 630 270 300 120 330 150 390 210 SS400 SUS304");
}

TEST_F(OpeningTest, HandHoleAutomaticWordsGiveTheModes) {
  struct Case {
    const char* word;
    int mode;
  };
  for (const Case& c : {Case{"YES_左", 1}, Case{"YES_L", 1}, Case{"YES_右", 2}, Case{"YES_R", 2}, Case{"YES", 3},
                        Case{"no", 0}}) {
    load(std::string("[DRAW_HAND_HOLE]\n自動計算 ") + c.word + "\n[END]\n");
    zoz_read_draw_hand_hole(errors, warnings);
    EXPECT_EQ(areas().hand_hole_area.mode, c.mode) << c.word;
  }
}

TEST_F(OpeningTest, AutomaticHandHolesClearTheSplicePlateInStepsOf5) {
  load("TITLE\n");
  MainGirderModelArea& m = areas().main_girder_model_area;
  BoxRibArea& box = areas().box_rib_area;
  m.splice_count(3) = 5;
  areas().hand_hole_area.count.resize(3, 7);
  areas().hand_hole_area.texts.resize(3, 2, 7, 8);
  areas().hand_hole_area.offsets.resize(3, 2, 7, 8);
  box.splice_plate.resize(3, 5, 1, 5);
  const double plate5[] = {92.0, 93.4, 96.0, 100.0005, 100.002};
  for (int j = 1; j <= 5; ++j) {
    box.splice_plate(3, j, 1, 5) = plate5[j - 1];
    box.splice_plate(3, j, 1, 1) = 800;
  }
  box.flange_rib_count.resize(3, 5);
  box.flange_rib_spacing.resize(3, 5, 4, 2);
  box.flange_rib_count(3, 2) = 3;
  const double s[] = {400, 500, 500, 400};
  for (int i = 1; i <= 4; ++i) box.flange_rib_spacing(3, 2, i, 1) = s[i - 1];
  box.flange_rib_count(3, 3) = 1;
  box.flange_rib_spacing(3, 3, 1, 1) = 600;
  box.flange_rib_spacing(3, 3, 2, 1) = 900;
  areas().hand_hole_area.count(1, 1) = 3;  // a plate girder's rows are cleared
  areas().hand_hole_area.mode = 2;
  zoz_place_hand_holes();
  const HandHoleArea& hh = areas().hand_hole_area;
  const double want[] = {295, 295, 300, 300, 305};
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(hh.count(3, j), 1);
    EXPECT_EQ(hh.offsets(3, 1, j, 1), want[j - 1]) << j;
  }
  EXPECT_EQ(hh.count(3, 6), 0);  // none at the girder end
  EXPECT_EQ(hh.count(1, 1), 0);
  EXPECT_EQ(hh.offsets(3, 2, 1, 1), 400);           // no ribs: half of value 1
  EXPECT_EQ(hh.offsets(3, 2, 2, 1), 250 + 500 + 400);  // three ribs
  EXPECT_EQ(hh.offsets(3, 2, 3, 1), 900 - 200);       // one rib
  EXPECT_EQ(hh.texts(3, 1, 1, 1).trimmed(), "TYPE_H_A");
  EXPECT_EQ(hh.texts(3, 2, 1, 1).trimmed(), "U_FLG");
}

TEST_F(OpeningTest, AutomaticHandHolesOnTheSideWithTheFartherRibMoveBeyondIt) {
  load("TITLE\n");
  MainGirderModelArea& m = areas().main_girder_model_area;
  BoxRibArea& box = areas().box_rib_area;
  m.splice_count(3) = 1;
  box.splice_plate.resize(3, 1, 1, 5);
  box.splice_plate(3, 1, 1, 5) = 92.0;  // V = 295
  box.splice_station.resize(3, 1);
  box.splice_panel.resize(3, 1);
  box.panel_start_station.resize(3, 3);
  box.transverse_rib_count.resize(3, 3);
  box.transverse_rib_spacing.resize(3, 3, 3);
  box.splice_upper_flange_t.resize(3, 1, 2);
  box.splice_station(3, 1) = 10.0;
  box.splice_panel(3, 1) = 2;
  box.panel_start_station(3, 2) = 9.0;
  box.transverse_rib_count(3, 2) = 1;
  box.transverse_rib_spacing(3, 2, 1) = 0.4;
  box.transverse_rib_spacing(3, 2, 2) = 1.0;  // ribs 0.6 m before and 0.4 m after the splice
  box.splice_upper_flange_t(3, 1, 1) = box.splice_upper_flange_t(3, 1, 2) = 0.02;
  areas().hand_hole_area.mode = 3;
  zoz_place_hand_holes();
  // Equal flanges: the side whose rib is farther (side 1, 600 mm); 150 > 600 - 295 is false.
  EXPECT_NEAR(areas().hand_hole_area.offsets(3, 1, 1, 1), -295, 1e-9);
  box.transverse_rib_spacing(3, 2, 1) = 0.6;
  box.transverse_rib_spacing(3, 2, 2) = 1.0;  // 0.4 m before, 0.6 m after: side 2 at 600
  box.splice_upper_flange_t(3, 1, 2) = 0.03;  // thicker side 2: side 1 with its rib at 400
  zoz_place_hand_holes();
  EXPECT_NEAR(areas().hand_hole_area.offsets(3, 1, 1, 1), -(150 + 400), 1e-6);
}

// ---- lines left out, expansion holes, web notches -----------------------------------------

TEST_F(DraftingTest, LinesLeftOutByRowsOrFromTheAnalysisData) {
  model();
  CrossSectionLineArea& cs = areas().cross_section_line_area;
  cs.count = 4;
  cs.names.resize(4);
  const char* names[] = {"CL", "G1", "R1", "R2"};
  for (int i = 1; i <= 4; ++i) cs.names(i) = names[i - 1];
  cs.reference_line = 4;
  areas().unused_line_area.left_out.resize(4);
  load("[DRAW_LINE_NOUSED] 412.\n自動計算 NO\nCL\nZZ\n[END]\n");
  zoz_read_draw_line_noused(errors, warnings);
  EXPECT_EQ(areas().unused_line_area.automatic, 0);
  EXPECT_EQ(std::vector<int>(areas().unused_line_area.left_out.begin(), areas().unused_line_area.left_out.end()),
            (std::vector<int>{1, 0, 0, 0}));
  // Automatic: lines along loads are drawn, CL and the reference line too, girder lines never.
  {
    std::ofstream abd(native_path(areas().run_file_names_area.data_name + ".ABD"), std::ios::binary);
    abd << "[GRID_LOAD] 201\n P1 X R1 G1\n[END]\n";
  }
  load("[DRAW_LINE_NOUSED] 412.\n自動計算 YES\nR1\n[END]\n");
  zoz_read_draw_line_noused(errors, warnings);
  EXPECT_EQ(std::vector<int>(areas().unused_line_area.left_out.begin(), areas().unused_line_area.left_out.end()),
            (std::vector<int>{0, 1, 0, 0}));
  std::filesystem::remove(native_path(areas().run_file_names_area.data_name + ".ABD"));
  load("TITLE\n");
  zoz_read_draw_line_noused(errors, warnings);
  EXPECT_EQ(std::vector<int>(areas().unused_line_area.left_out.begin(), areas().unused_line_area.left_out.end()),
            (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(errors, 0);
}

TEST_F(DraftingTest, ExpansionKeysBySuffix) {
  load("[DRAW_EXPANSION] 421.\nDRAW_EXP_TYPE NO_X\nDRAW_EXP_LL 60\nDRAW_EXP_D 27\nDRAW_EXP_YES_CENTER 30\n"
       "draw_exp_n 3\nDRAW_EXP_QQ 1\nDRAW_EXP_BC 1.5\n[END]\n");
  zoz_read_draw_expansion(errors, warnings);
  const ExpansionHoleArea& x = areas().expansion_hole_area;
  EXPECT_EQ(x.automatic_word.trimmed(), "NO_STEEL_EXP");
  EXPECT_EQ(x.ll, 60);
  EXPECT_EQ(x.d, 27);
  EXPECT_EQ(x.yes_center, 0);
  EXPECT_EQ(x.n, 3);
  EXPECT_EQ(x.bc, 140);
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(listing()[1], "  Unknown input it [DRAW_EXPANSION] ");
  for (auto [text, want] : {std::pair<const char*, int>{"60", 60}, {"YES", 1}}) {
    load(std::string("[DRAW_EXPANSION]\nDRAW_EXP_YES_CENTER ") + text + "\n[END]\n");
    zoz_read_draw_expansion(errors, warnings);
    EXPECT_EQ(areas().expansion_hole_area.yes_center, want) << text;
  }
}

TEST_F(DraftingTest, EndWebNotchesByEndAndSideWords) {
  model();
  EndWebCutArea& w = areas().end_web_cut_area;
  for (auto* t : {&w.he, &w.h, &w.b, &w.r, &w.plate_width, &w.plate_thickness}) t->resize(3, 2, 2);
  w.plate_material.resize(3, 2, 2);
  load("[DRAW_END_WEB_CUT] 422.\nG1 G2 両 両 100\nG3 G3 始 右 -1 700 200 40 120 9 SM400\nG9 G1 両 両 1\n[END]\n");
  zoz_read_draw_end_web_cut(errors, warnings);
  for (int g = 1; g <= 2; ++g)
    for (int e = 1; e <= 2; ++e)
      for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(w.he(g, e, s), 100);
        EXPECT_EQ(w.h(g, e, s), 800);
        EXPECT_EQ(w.b(g, e, s), 120);
      }
  EXPECT_EQ(w.he(3, 1, 2), -1);
  EXPECT_EQ(w.plate_material(3, 1, 2).trimmed(), "SM400");
  EXPECT_EQ(w.he(3, 1, 1), -1e100);
  EXPECT_EQ(w.b(3, 2, 2), 150);
  EXPECT_EQ(errors, 2);
}

// ---- longitudinal rib scallops ------------------------------------------------------------

TEST_F(DraftingTest, RibScallopDefaultsAndRows) {
  model();
  MainGirderModelArea& m = areas().main_girder_model_area;
  m.section_range_count.resize(3);
  m.section_range.resize(3, 2, 2);
  m.section_range_count(3) = 2;
  m.section_range(3, 1, 1) = 1;
  m.section_range(3, 1, 2) = 2;
  m.section_range(3, 2, 1) = 3;
  m.section_range(3, 2, 2) = 4;
  m.girder_point_kind.resize(3, 4);
  m.girder_point_kind(3, 2) = 23;
  m.segment_count = 1;
  m.segment_first.resize(1);
  m.segment_last.resize(1);
  m.segment_first(1) = 1;
  m.segment_last(1) = 4;
  // The rib sizes as the [SEC_SIZE_L_RIB] reader stores them (work array 183).
  WorkArray& ribs = testing::allocate_work_array(box_table::long_rib_size, WorkElement::real, {3, 2, 2, 4});
  ribs.real(3, 1, 1, 1) = 200;  // upper flange: flat ribs 200 x 12
  ribs.real(3, 1, 1, 3) = 12;
  ribs.real(3, 2, 2, 2) = 260;  // lower flange: a U-rib in section 2
  RunControlArea& rc = areas().run_control_area;
  rc.box_rib_scallop_h = 300;
  LongitudinalRibScallopArea& s = areas().longitudinal_rib_scallop_area;
  s.type.resize(3, 4, 3, 2);
  for (auto* t : {&s.head_radius, &s.lower_radius, &s.cut_width, &s.dis}) t->resize(3, 4, 3, 2);
  load("[DRAW_L_RIB_SR] 423.\nG3 G3 C3 C4 ALL1 UFLG スリット 5 35C 30 板面\nG3 G3 C4 C4 0 F 溶接有 7 8 9\n"
       "自動 YES\nG3 G3 C1 C1 ALL0 UFLG X 1 1 1 1\n[END]\n");
  zoz_read_draw_l_rib_sr(errors);
  // Plain default: R 25 (R = 0), cut width 12 / 2 + 35 = 41, DIS = (300 - 25) - 200 = 75.
  EXPECT_EQ(s.type(3, 1, 2, 1).trimmed(), sj("溶接無"));
  EXPECT_EQ(s.head_radius(3, 1, 2, 1), 25);
  EXPECT_EQ(s.cut_width(3, 1, 2, 1), 41);
  EXPECT_EQ(s.dis(3, 1, 2, 1), 75);
  EXPECT_EQ(s.type(3, 1, 1, 2).trimmed(), sj("Uリブ"));  // U-ribs in one section: the whole flange
  EXPECT_EQ(s.type(3, 1, 1, 1).trimmed(), sj("スリット"));  // C1 begins the girder segment
  EXPECT_EQ(s.cut_width(3, 1, 1, 1), 1);
  EXPECT_EQ(s.type(3, 3, 2, 1).trimmed(), sj("スリット"));
  EXPECT_EQ(s.lower_radius(3, 3, 2, 1), -35);
  EXPECT_EQ(s.dis(3, 3, 2, 1), -2);
  EXPECT_EQ(s.type(3, 3, 1, 1).trimmed(), sj("溶接無"));  // ALL1 leaves position 1
  EXPECT_EQ(s.head_radius(3, 3, 1, 1), 25);
  EXPECT_EQ(s.type(3, 4, 1, 2).trimmed(), sj("溶接有"));
  EXPECT_EQ(s.lower_radius(3, 4, 1, 2), 8);
  EXPECT_EQ(s.cut_width(3, 4, 1, 2), 9);
  EXPECT_EQ(s.dis(3, 4, 1, 2), 0);  // no DIS word
  EXPECT_NE(s.type(3, 1, 1, 1).trimmed(), "X");  // after the automatic row nothing is read
  EXPECT_EQ(s.automatic, 1);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kavo::section

namespace kavo::section {
namespace {

// The dispatcher reads every drafting block in one pass; tables the driver has not made are
// left alone rather than written out of bounds.
TEST_F(DraftingTest, DispatcherReadsAllBlocksEvenWithoutAllocatedTables) {
  grid(2, 3);
  load("[DRAW_COMMON]\nNN_VS_35 説明 40\n[END]\n[DRAW_EXPANSION]\nDRAW_EXP_N 4\n[END]\n"
       "[DRAW_WATER_DRIP]\n手動 22 25A 30 SGP 9 60 SM490 PL\nG1 G2 C1 C3 TYPE1 1 2 3 4 5 6\n[END]\n"
       "[DRAW_SOLE_PL]\nG1 G1 C1 C1 C3 310 360 25 400 161 33 4 80 80\n[END]\n"
       "[DRAW_SUPPORT_RIB]\nG1 G1 C1 C1 SM400 1 2 3 4 5\n[END]\n[DRAW_MAN_HOLE]\n自動 NO\nG1 G1 C1 C1 T P 1 2 H 1 5\n[END]\n");
  zoz_read_draw_blocks(errors, warnings);
  EXPECT_EQ(areas().draw_common_area.vs_tension_flange_gap, 40);
  EXPECT_EQ(areas().expansion_hole_area.n, 4);
  EXPECT_EQ(areas().main_girder_model_area.drip_mode, 0);
  EXPECT_EQ(areas().man_hole_area.automatic, 0);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(warnings, 0);
}

}  // namespace
}  // namespace kavo::section
