// Sway bracing blocks 541-543 of the cross-member data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/input/cbd_sway.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

class CbdSwayTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0;
  CrossMemberModelArea& cm = areas().cross_member_model_area;
  CrossMemberControlArea& control = areas().cross_member_control_area;
  CbdAutoSwitchArea& sw = areas().cbd_auto_switch_area;
  static constexpr int ng = 4, nc = 5;  // bays 1..3

  void SetUp() override {
    InputTest::SetUp();
    grid(ng, nc);
    cm.cross_member_kind.resize(ng - 1, nc);
    cm.cross_member_kind.fill(4);
    cm.sway_chord_distance.resize(ng - 1, nc, 2, 2);
    cm.sway_chord_distance.fill(-1.0);
    cm.sway_upper_alignment.resize(ng - 1, nc, 2);
    cm.sway_upper_alignment.fill(-1);
    for (auto* t : {&cm.sway_zu_type, &cm.sway_zl_type}) t->resize(ng - 1, nc, 2);
    for (auto* t : {&cm.sway_sy, &cm.sway_diagonal_reference}) t->resize(ng - 1, nc, 2);
    cm.sway_sz.resize(ng - 1, nc, 2);
    cm.sway_member_shape.resize(ng - 1, nc, 3);
    cm.sway_member_material.resize(ng - 1, nc, 3);
    for (auto* t : {&cm.sway_member_h, &cm.sway_member_b, &cm.sway_member_t1, &cm.sway_member_t2, &cm.sway_member_v,
                    &cm.sway_member_weld_size})
      t->resize(ng - 1, nc, 3);
    cm.sway_member_weld_size.fill(-1.0);
    cm.sway_ct_diagonal_attach.resize(ng - 1, nc);
    cm.sway_ct_diagonal_attach.fill("-");
  }
  // (code, slot 1, slot 2) at a position of 542.
  std::vector<double> chord(int bay, int c, int s) {
    return {double(cm.sway_upper_alignment(bay, c, s)), cm.sway_chord_distance(bay, c, s, 1),
            cm.sway_chord_distance(bay, c, s, 2)};
  }
  std::vector<std::string> yz_texts(int bay, int c, int s) {
    return {utf(cm.sway_zu_type(bay, c, s).trimmed_str()), utf(cm.sway_zl_type(bay, c, s).trimmed_str()),
            utf(cm.sway_sy(bay, c, s).trimmed_str()), utf(cm.sway_diagonal_reference(bay, c, s).trimmed_str())};
  }
  std::vector<double> member(int bay, int c, int k) {
    return {cm.sway_member_h(bay, c, k),  cm.sway_member_b(bay, c, k), cm.sway_member_t1(bay, c, k),
            cm.sway_member_t2(bay, c, k), cm.sway_member_v(bay, c, k), cm.sway_member_weld_size(bay, c, k)};
  }
  std::string shape(int bay, int c, int k) { return utf(cm.sway_member_shape(bay, c, k).str()); }
};

// ---- 541 ------------------------------------------------------------------------------------

TEST_F(CbdSwayTest, CommonKeysPrefixAndExactMatches) {
  control.sway_weld_length_max = 1;  // a previous file's values never survive the call
  control.sway_weld_length_min = 2;
  load("[CBD_SWAY_COMMON] 541. 対傾構設計条件\n"
       "中間対傾構連結標準タイプ 内曲げ\n"
       "対傾構ボルト呼び径の初期値(M22(S10T)_F10T_F8T_20_24) M24(S10T)\n"
       "最大溶接脚長(mm) 300\n"
       "最小溶接脚長 90\n"
       "自動取得(YES_NO) YES\n"
       "未知のキー 12\n"
       "最大溶接脚長\n"
       "最大溶接脚長 300.5\n"
       "[END]\n");
  zoz_read_cbd_sway_common(data, chk, errors);
  EXPECT_EQ(utf(control.sway_connection_standard.trimmed_str()), "内曲げ");
  EXPECT_EQ(control.sway_bolt_default.trimmed_str(), "M24(S10T)");
  EXPECT_EQ(control.sway_weld_length_max, 450);  // the (mm) key is not the exact key
  EXPECT_EQ(control.sway_weld_length_min, 90);
  EXPECT_EQ(errors, 2);
  const std::string msg = " Unknown input in 541.[CBD_SWAY_COMMON] 対傾構設計条件";
  EXPECT_THAT(listing(), ElementsAre(msg, "    最大溶接脚長", "    ", msg, "    最大溶接脚長 300.5", "    "));
}

TEST_F(CbdSwayTest, CommonShortBoltKeyAndAbsentBlock) {
  load("[CBD_SWAY_COMMON] 541\nボルト呼び径の初期値 M20(F10T)\n最大溶接脚長 300\n[END]\n");
  zoz_read_cbd_sway_common(data, chk, errors);
  EXPECT_EQ(control.sway_bolt_default.trimmed_str(), "M20(F10T)");
  EXPECT_EQ(control.sway_weld_length_max, 300);
  EXPECT_EQ(utf(control.sway_connection_standard.trimmed_str()), "曲げ");

  load("[CBD_TYPE] 523\n[END]\n");
  zoz_read_cbd_sway_common(data, chk, errors);
  EXPECT_EQ(control.sway_weld_length_max, 450);
  EXPECT_EQ(control.sway_weld_length_min, 120);
  EXPECT_EQ(control.sway_bolt_default.trimmed_str(), "M20(F10T)");
  EXPECT_EQ(errors, 0);
}

// ---- 542 ------------------------------------------------------------------------------------

TEST(CbdSwayUpperWord, NumbersAndCodes) {
  struct Case {
    const char* word;
    bool ok;
    std::int32_t code;
    double value;
  } cases[] = {
      {"150", true, 0, 150},  {"-1200.5", true, 0, -1200.5}, {"UU80", true, 1, 80},   {"uu", true, 1, 0},
      {"LL", true, 2, 0},     {"ll-20", true, 2, -20},       {"UL35", true, 3, 35},   {"ul-50", true, 3, -50},
      {"UU1E101", true, 1, 1e101},
      {"XX", false, 9, 9},    {"Uu80", false, 9, 9},         {"UU8O", false, 9, 9},   {"LLx", false, 9, 9},
      {"", false, 9, 9},
  };
  for (const Case& c : cases) {
    double value = 9;
    std::int32_t code = 9;
    EXPECT_EQ(cbd_sway_upper_word(c.word, value, code), c.ok) << c.word;
    EXPECT_EQ(code, c.code) << c.word;  // a refused word leaves both untouched
    EXPECT_DOUBLE_EQ(value, c.value) << c.word;
  }
}

TEST_F(CbdSwayTest, FrameLineRowsWriteSwayPositionsOnly) {
  cm.cross_member_kind(1, 2) = 1;  // load-distribution cross beam
  cm.cross_member_kind(2, 3) = 2;  // intermediate-support cross beam
  cm.cross_member_kind(2, 1) = 3;  // end cross beam: written
  load("[CBD_SWAY_YZ] 542.対傾構骨組線配置   寸法値単位mm\n"
       "自動取得(YES_NO) NO\n"
       "C1 C3 G1 G3 両 UU 80 WEB BOLT B 0 WEB\n"
       "C5 C5 G4 G3 要素右 ul-50 270 BOLTX WEB G100 -35.5 ABCDEFGHIJKL\n"
       "C4 C4 G2 G2 左 150 2E200 WEB WEB B-100 10 BOLT\n"
       "[END]\n");
  zoz_read_cbd_sway_yz(data, chk, errors);
  EXPECT_EQ(sw.auto_sway_yz, 0);
  EXPECT_EQ(errors, 0);
  for (int c = 1; c <= 3; ++c)
    for (int bay = 1; bay <= 2; ++bay)
      for (int s = 1; s <= 2; ++s) {
        const bool cross_beam = (bay == 1 && c == 2) || (bay == 2 && c == 3);
        const std::vector<double> untouched{-1, -1, -1}, written{1, 0, 80};
        EXPECT_EQ(chord(bay, c, s), cross_beam ? untouched : written) << bay << " " << c << " " << s;
        if (!cross_beam) {
          EXPECT_THAT(yz_texts(bay, c, s), ElementsAre("WEB", "BOLT", "B", "WEB"));
        }
      }
  EXPECT_THAT(chord(3, 1, 1), ElementsAre(-1, -1, -1));  // bay 3 is outside G1-G3
  EXPECT_THAT(chord(3, 5, 2), ElementsAre(3, -50, 270));
  EXPECT_THAT(chord(3, 5, 1), ElementsAre(-1, -1, -1));
  EXPECT_THAT(yz_texts(3, 5, 2), ElementsAre("BOLT", "WEB", "G100", "ABCDEFGHIJ"));
  EXPECT_DOUBLE_EQ(cm.sway_sz(3, 5, 2), -35.5);
  // SZ_L above 1e100: the lower reference of intermediate sway bracing.
  EXPECT_THAT(chord(2, 4, 1), ElementsAre(0, 150, 270));
  EXPECT_THAT(chord(2, 4, 2), ElementsAre(-1, -1, -1));
}

TEST_F(CbdSwayTest, FrameLineHugeValuesTakeTheControlReferences) {
  control.upper_reference_sway = 200;
  control.lower_reference_sway = 300;
  load("[CBD_SWAY_YZ] 542\nC1 C1 G1 G2 両 1E101 2E200 WEB WEB G 0 WEB\nC2 C2 G1 G2 両 LL1E101 40 WEB WEB G 0 WEB\n[END]\n");
  zoz_read_cbd_sway_yz(data, chk, errors);
  EXPECT_THAT(chord(1, 1, 1), ElementsAre(0, 200, 300));
  EXPECT_THAT(chord(1, 1, 2), ElementsAre(0, 200, 300));
  EXPECT_THAT(chord(1, 2, 2), ElementsAre(2, 200, 40));
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdSwayTest, FrameLineRefusedRows) {
  cm.cross_member_kind(3, 5) = 1;
  load("[CBD_SWAY_YZ] 542\n"
       "C1 C1 G4 G4 両 UU 80 WEB BOLT B 0 WEB\n"    // last girder twice: no bay, silent
       "C1 C1 G1 G2 両 XX 80 WEB BOLT B 0 WEB\n"    // neither number nor code: refused whole
       "C1 C1 G1 G2 両 UU8O 80 WEB BOLT B 0 WEB\n"  // code with an unreadable distance
       "C5 C5 G3 G4 両 XX 80 WEB BOLT B 0 WEB\n"    // cross beam only: nothing applies, silent
       "C1 C9 G1 G2 両 UU 80 WEB BOLT B 0 WEB\n"    // unknown cross line
       "C1 C1 G1 G2 上 UU 80 WEB BOLT B 0 WEB\n"    // not a side word
       "C1 C1 G1 G2 両 UU 80 WEB BOLT B WEB\n"      // SZ missing
       "C1 C1 G1 G2\n"
       "[END]\n");
  zoz_read_cbd_sway_yz(data, chk, errors);
  for (int bay = 1; bay <= 3; ++bay)
    for (int s = 1; s <= 2; ++s) {
      EXPECT_THAT(chord(bay, 1, s), ElementsAre(-1, -1, -1));
      EXPECT_TRUE(cm.sway_zu_type(bay, 1, s).blank());
    }
  EXPECT_EQ(errors, 6);
  const std::vector<std::string> l = listing();
  ASSERT_EQ(l.size(), 18u);
  EXPECT_EQ(l[0], " Unknown input in 542 [CBD_SWAY_YZ] 対傾構骨組線配置");
  EXPECT_EQ(l[1], "    C1 C1 G1 G2 両 XX 80 WEB BOLT B 0 WEB");
  EXPECT_EQ(l[4], "    C1 C1 G1 G2 両 UU8O 80 WEB BOLT B 0 WEB");
  EXPECT_EQ(l[16], "    C1 C1 G1 G2");
}

TEST_F(CbdSwayTest, FrameLineSwitchYesEndsTheBlock) {
  sw.auto_sway_yz = 0;
  load("[cbd_sway_yz] 542\n自動取得(YES_NO) YES\nC1 C1 G1 G2 両 UU 80 WEB BOLT B 0 WEB\n[END]\n");
  zoz_read_cbd_sway_yz(data, chk, errors);
  EXPECT_EQ(sw.auto_sway_yz, 1);
  EXPECT_THAT(chord(1, 1, 1), ElementsAre(-1, -1, -1));
  EXPECT_EQ(errors, 0);
}

// ---- 543 ------------------------------------------------------------------------------------

TEST(CbdSwayShapeKind, Normalisation) {
  const std::pair<const char*, const char*> cases[] = {
      {"L", "CT形"},   {"山形", "山形"}, {"山", "山形"},     {"溝", "溝形"},     {"溝形鋼", "溝形"},
      {"CT", "CT形"},  {"PL山形", "PL山"}, {"PL溝", "PL溝"}, {"PLX", "PLCT"},    {"PL", "PLCT"},
      {"ＰＬ山", "CT形"},
  };
  for (const auto& [word, kind] : cases)
    EXPECT_EQ(cp932_to_utf8(cbd_sway_shape_kind(utf8_to_cp932(word))), kind) << word;
}

TEST_F(CbdSwayTest, SectionLayoutsOfTwelveToFourteenItems) {
  load("[CBD_SWAY_SECTION] 543.対傾構断面,材質   寸法値単位mm\n"
       "C1 C2 G1 G3 上下斜 山形 SS400 75 75 6 6 20\n"
       "C3 C3 G2 G2 斜 PL山形 SM490Y 90 80 9 8 25 6\n"
       "C4 C4 G3 G2 下 CT形 SS400 100 150 10 12 30 7 HB\n"
       "C5 C5 G1 G1 なし CT形 SS400 100 150 10 12 30 7 B\n"
       "C3 C3 G3 G4 上 溝 ABCDEFGHIJKLMNOPQRSTUV 150 75 6.5 10 0 5 H\n"
       "[END]\n");
  std::int32_t keep = 0;
  zoz_read_cbd_sway_section(keep, data, chk, errors);
  EXPECT_EQ(errors, 0);
  for (int c = 1; c <= 2; ++c)
    for (int bay = 1; bay <= 2; ++bay)
      for (int k = 1; k <= 3; ++k) {
        EXPECT_THAT(member(bay, c, k), ElementsAre(75, 75, 6, 6, 20, -1));  // no weld size in 12 items
        EXPECT_EQ(shape(bay, c, k), "山形");
        EXPECT_EQ(cm.sway_member_material(bay, c, k).trimmed_str(), "SS400");
      }
  EXPECT_THAT(member(3, 1, 1), ElementsAre(0, 0, 0, 0, 0, -1));
  // Only the diagonal of bay 2, with its weld size.
  EXPECT_THAT(member(2, 3, 3), ElementsAre(90, 80, 9, 8, 25, 6));
  EXPECT_EQ(shape(2, 3, 3), "PL山");
  EXPECT_THAT(member(2, 3, 1), ElementsAre(0, 0, 0, 0, 0, -1));
  EXPECT_EQ(cm.sway_ct_diagonal_attach(2, 3).trimmed_str(), "-");
  // Fourteen items: the attachment cut to two characters.
  EXPECT_THAT(member(2, 4, 2), ElementsAre(100, 150, 10, 12, 30, 7));
  EXPECT_EQ(shape(2, 4, 2), "CT形");
  EXPECT_EQ(cm.sway_ct_diagonal_attach(2, 4).trimmed_str(), "HB");
  // A member word naming none of the three still gives the attachment.
  EXPECT_EQ(cm.sway_ct_diagonal_attach(1, 5).trimmed_str(), "B");
  for (int k = 1; k <= 3; ++k) EXPECT_THAT(member(1, 5, k), ElementsAre(0, 0, 0, 0, 0, -1));
  EXPECT_EQ(cm.sway_member_material(3, 3, 1).trimmed_str(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(shape(3, 3, 1), "溝形");
  EXPECT_EQ(cm.sway_ct_diagonal_attach(3, 3).trimmed_str(), "H");
}

TEST_F(CbdSwayTest, SectionRefusedAndPassedRows) {
  load("[CBD_SWAY_SECTION] 543\n"
       "C1 C1 G4 G4 上下斜 山形 SS400 75 75 6 6 20\n"  // last girder twice: no bay
       "C1 C1 G1 G9 上下斜 山形 SS400 75 75 6 6 20\n"
       "C9 C1 G1 G2 上下斜 山形 SS400 75 75 6 6 20\n"
       "C1 C1 G1 G2 上下斜 山形 SS400 75 75 6 6\n"
       "C1 C1 G1 G2 上下斜 山形 SS400 75 X 6 6 20\n"
       "[END]\n");
  std::int32_t keep = 0;
  zoz_read_cbd_sway_section(keep, data, chk, errors);
  for (int bay = 1; bay <= 3; ++bay)
    for (int k = 1; k <= 3; ++k) EXPECT_THAT(member(bay, 1, k), ElementsAre(0, 0, 0, 0, 0, -1));
  EXPECT_EQ(errors, 4);
  const std::string msg = " Unknown input in 543 [CBD_SWAY_SECTION] 対傾構断面,材質";
  EXPECT_THAT(listing(), ElementsAre(msg, "    C1 C1 G1 G9 上下斜 山形 SS400 75 75 6 6 20", "    ", msg,
                                     "    C9 C1 G1 G2 上下斜 山形 SS400 75 75 6 6 20", "    ", msg,
                                     "    C1 C1 G1 G2 上下斜 山形 SS400 75 75 6 6", "    ", msg,
                                     "    C1 C1 G1 G2 上下斜 山形 SS400 75 X 6 6 20", "    "));
}

TEST_F(CbdSwayTest, SectionSwitchYesKeepsRowsOnlyWithTheKeepFlag) {
  const char* block = "[CBD_SWAY_SECTION] 543\n自動取得(YES_NO) YES\nC2 C2 G2 G3 斜 溝形 SS400 150 75 6.5 10 0\n[END]\n";
  std::int32_t keep = 0;
  sw.auto_sway_section = 0;
  load(block);
  zoz_read_cbd_sway_section(keep, data, chk, errors);
  EXPECT_EQ(sw.auto_sway_section, 1);
  EXPECT_DOUBLE_EQ(cm.sway_member_h(2, 2, 3), 0);

  keep = 1;
  sw.auto_sway_section = 0;
  load(block);
  zoz_read_cbd_sway_section(keep, data, chk, errors);
  EXPECT_EQ(sw.auto_sway_section, 1);
  EXPECT_THAT(member(2, 2, 3), ElementsAre(150, 75, 6.5, 10, 0, -1));
  EXPECT_EQ(errors, 0);
}

// The one description of the columns holds the widths the model keeps.
template <class T, std::size_t R>
std::int32_t kept_width(const Array<T, R>&) {
  return static_cast<std::int32_t>(T::width);
}

TEST_F(CbdSwayTest, FieldTablesKeepTheModelWidths) {
  EXPECT_EQ(std::size(cbd_sway_yz_fields), 12u);
  EXPECT_EQ(std::size(cbd_sway_section_fields), 14u);
  EXPECT_EQ(cbd_sway_yz_fields[7].kept, kept_width(cm.sway_zu_type));
  EXPECT_EQ(cbd_sway_yz_fields[8].kept, kept_width(cm.sway_zl_type));
  EXPECT_EQ(cbd_sway_yz_fields[9].kept, kept_width(cm.sway_sy));
  EXPECT_EQ(cbd_sway_yz_fields[11].kept, kept_width(cm.sway_diagonal_reference));
  EXPECT_EQ(cbd_sway_section_fields[6].kept, kept_width(cm.sway_member_material));
}

}  // namespace
}  // namespace kavo::section
