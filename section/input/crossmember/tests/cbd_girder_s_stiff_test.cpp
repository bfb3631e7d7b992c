// Main-girder stiffeners at the panel points, [CBD_GIRDER_S_STIFF] 514.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kavo/section/input/cbd_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

class CbdGirderSStiffTest : public InputTest {
 protected:
  int data = 1001, chk = 1003;
  std::int32_t errors = 0, grade_mode = 1, keep_rows = 0;
  MainGirderModelArea& mg = areas().main_girder_model_area;
  CrossMemberModelArea& cm = areas().cross_member_model_area;
  CbdAutoSwitchArea& sw = areas().cbd_auto_switch_area;

  // Two girders (girder 2 a box girder) on four cross lines, both starting at C1; room for
  // four intermediate stiffeners per panel and the panel-point stiffener after them.
  void SetUp() override {
    InputTest::SetUp();
    const int ng = 2, nc = 4, slots = 5;
    grid(ng, nc);
    mg.girder_section_code.resize(ng);
    mg.girder_section_code(1) = 1;
    mg.girder_section_code(2) = 2;
    cm.cbd_girder_first_point.resize(ng);
    cm.cbd_girder_first_point.fill(1);
    cm.cbd_girder_v_stiff_count.resize(ng, nc - 1, 2);
    cm.cbd_girder_v_stiff_width.resize(ng, nc, slots, 2);
    cm.cbd_girder_v_stiff_thickness.resize(ng, nc, slots, 2);
    cm.cbd_girder_stiff_material.resize(ng, nc, slots, 2);
    mg.girder_stiff_web_weld.resize(ng, nc, slots, 2, 3);
    mg.girder_stiff_lflg_weld.resize(ng, nc, slots, 2, 3);
    mg.girder_stiff_web_weld.fill(7);
    for (auto* t : {&cm.cbd_girder_s_stiff_row_spacing, &cm.cbd_girder_s_stiff_b1, &cm.cbd_girder_s_stiff_b2,
                    &cm.cbd_girder_s_stiff_w, &cm.cbd_girder_s_stiff_d})
      t->resize(ng, nc, 2);
    cm.cbd_girder_s_stiff_rows.resize(ng, nc, 2);
    cm.cbd_girder_s_stiff_fix_type.resize(ng, nc, 2);
  }
  void read() { zoz_read_cbd_girder_s_stiff(grade_mode, keep_rows, data, chk, errors); }
  std::string material(int g, int j, int p, int s) { return utf(cm.cbd_girder_stiff_material(g, j, p, s).trimmed_str()); }
  std::string fix(int g, int j, int s) { return utf(cm.cbd_girder_s_stiff_fix_type(g, j, s).trimmed_str()); }
};

TEST_F(CbdGirderSStiffTest, RowFormsSlotsSidesAndRefusedRows) {
  cm.cbd_girder_v_stiff_count(1, 1, 1) = 4;  // I-section girder: side 1 counts
  cm.cbd_girder_v_stiff_count(1, 1, 2) = 1;
  cm.cbd_girder_v_stiff_count(2, 1, 2) = 2;
  cm.cbd_girder_v_stiff_count(2, 2, 2) = 1;
  load("[CBD_GIRDER_S_STIFF] 514.(=714)主桁垂直補剛材(格点上) 寸法値単位mm\n"
       "自動計算(YES_YES314_NO_RESET_NO-WELD) NO-WELD\n"
       "G1 G1 C2 C1 I桁左側 200 12 SM400\n"
       "G2 G2 C2 C2 右腹板 180 11 SM490Y 完 6\n"
       "G2 G2 C3 C3 両側 170 10 SM400 完 完 2 90 TYPEABCD 1 2 3 4\n"
       "G2 G2 C4 C4 右腹板 160 10 SM400 完 完 3 80 TYP2\n"
       "G1 G1 C3 C3 左 150 9 X\n"
       "G1 G9 C1 C1 I桁左側 150 9 SM400\n"
       "G1 G1 C4 C4\n"
       "[END]\n");
  read();
  EXPECT_EQ(sw.auto_girder_s_stiff, -1);
  // Form 1 on the I-section girder: both sides; slot 1 at its first point, slot 5 after the
  // four intermediate stiffeners of panel 1 (the count of side 1 serves both sides).
  for (int s = 1; s <= 2; ++s) {
    EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(1, 1, 1, s), 200);
    EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_thickness(1, 2, 5, s), 12);
    EXPECT_EQ(material(1, 2, 5, s), "SM400");
    EXPECT_EQ(mg.girder_stiff_web_weld(1, 2, 5, s, 1), 7);  // form 1 stores no welds
  }
  // Form 2 on the box girder, right web only, after the two stiffeners of its panel 1.
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(2, 2, 3, 2), 180);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(2, 2, 1, 1), 0);
  EXPECT_THAT((std::vector<int>{mg.girder_stiff_web_weld(2, 2, 3, 2, 1), mg.girder_stiff_lflg_weld(2, 2, 3, 2, 1),
                                mg.girder_stiff_lflg_weld(2, 2, 3, 2, 2)}),
              ElementsAre(-1, 6, -1));
  EXPECT_EQ(cm.cbd_girder_s_stiff_rows(2, 2, 2), 0);
  // Form 5 with "両…": each side its own slot, the attachment type (6 characters) on both.
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(2, 3, 1, 1), 170);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(2, 3, 2, 2), 170);
  EXPECT_EQ(fix(2, 3, 1), "TYPEAB");
  EXPECT_EQ(fix(2, 3, 2), "TYPEAB");
  EXPECT_EQ(cm.cbd_girder_s_stiff_rows(2, 3, 1), 2);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_s_stiff_row_spacing(2, 3, 2), 90);
  EXPECT_THAT((std::vector<double>{cm.cbd_girder_s_stiff_b1(2, 3, 1), cm.cbd_girder_s_stiff_b2(2, 3, 1),
                                   cm.cbd_girder_s_stiff_w(2, 3, 2), cm.cbd_girder_s_stiff_d(2, 3, 2)}),
              ElementsAre(1, 2, 3, 4));
  // Form 4 with "右…": the attachment type on side 2 only, no B1..D.
  EXPECT_EQ(fix(2, 4, 2), "TYP2");
  EXPECT_EQ(fix(2, 4, 1), "");
  EXPECT_EQ(cm.cbd_girder_s_stiff_rows(2, 4, 2), 3);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_s_stiff_b1(2, 4, 2), 0);
  // Refused: a bad material (reported twice over), an unknown girder, a short row.
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(1, 3, 1, 1), 0);
  EXPECT_EQ(errors, 3);
  const std::string msg = " Unknown input in 514 [CBD_GIRDER_S_STIFF]  格点上主桁垂直補剛材";
  EXPECT_THAT(listing(), ElementsAre("    材質エラー", msg, "    G1 G1 C3 C3 左 150 9 X", "    ", msg,
                                     "    G1 G9 C1 C1 I桁左側 150 9 SM400", "    ", msg, "    G1 G1 C4 C4", "    "));
}

TEST_F(CbdGirderSStiffTest, SwitchWordsAndKeepRowsFlag) {
  struct Case {
    const char* word;
    std::int32_t keep, value;
    bool rows_read;
  };
  for (const Case& c : {Case{"RESET", 0, 2, false}, Case{"RESET", 1, 2, true}, Case{"YES314", 0, 3, false},
                        Case{"YES", 0, 1, false}, Case{"yes", 1, 1, true}, Case{"no", 0, 0, true},
                        Case{"no-weld", 0, -1, true}}) {
    cm.cbd_girder_v_stiff_width.fill(0);
    keep_rows = c.keep;
    load(std::string("[CBD_GIRDER_S_STIFF] 514\n自動計算(YES_YES314_NO_RESET_NO-WELD) ") + c.word +
         "\nG1 G1 C1 C1 I桁左側 200 12 SM400\n[END]\n");
    read();
    EXPECT_EQ(sw.auto_girder_s_stiff, c.value) << c.word;
    EXPECT_EQ(cm.cbd_girder_v_stiff_width(1, 1, 1, 1), c.rows_read ? 200.0 : 0.0) << c.word << c.keep;
  }
  EXPECT_EQ(errors, 0);
}

TEST_F(CbdGirderSStiffTest, SlotBeyondTheTablesIsRefused) {
  cm.cbd_girder_v_stiff_count(1, 1, 1) = 5;  // the point's slot would be 6 of 5
  load("[CBD_GIRDER_S_STIFF] 514\nG1 G1 C1 C2 I桁左側 200 12 SM400\n[END]\n");
  read();
  EXPECT_EQ(errors, 1);
  EXPECT_DOUBLE_EQ(cm.cbd_girder_v_stiff_width(1, 1, 1, 1), 0);  // nothing of the row stored
}

}  // namespace
}  // namespace kavo::section
