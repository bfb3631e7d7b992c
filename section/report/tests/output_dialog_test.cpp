// The report output dialog: its data can be shown by a real window (captions are labels of
// their own, nothing overlaps), and its number boxes hold numbers, not captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/report/output_dialog.hpp"
#include "kavo/section/report/report_driver.hpp"
#include "report_test_support.hpp"

namespace kavo::section {
namespace {

using platform::ControlKind;
using platform::DialogControl;

const DialogControl* find_control(const platform::DialogTemplate& t, int id) {
  for (const auto& c : t.controls)
    if (c.id == id) return &c;
  return nullptr;
}

const DialogControl* find_label(const platform::DialogTemplate& t, const std::string& text) {
  for (const auto& c : t.controls)
    if (c.kind == ControlKind::label && c.text == text) return &c;
  return nullptr;
}

TEST(OutputDialog, DataIsBuiltAsAWindowCanShowIt) {
  AreasGuard guard;
  const auto t = rtf_output_dialog_template();
  EXPECT_EQ(platform::dialog_layout_faults(t), std::vector<std::string>{});
  EXPECT_EQ(t.font_face, "ＭＳ Ｐゴシック"_sj);
  EXPECT_EQ(t.font_points, 9);
  EXPECT_FALSE(find_control(t, 1331)->enabled);  // shown, never offered
}

// Each box or list has its caption as a label beside it on its row, or just above it.
TEST(OutputDialog, CaptionsStandBesideTheirFields) {
  AreasGuard guard;
  const auto t = rtf_output_dialog_template();
  const std::pair<const char*, int> captions[] = {
      {"ﾌｧｲﾙ名", 1261},   {"ﾀｲﾄﾙ表示位置", 1292}, {"Page番号位置", 1265}, {"Page番号初期値", 1262},
      {"Page番号形式", 1289}, {"単位系", 1290},       {"左側余白", 1264},     {"右側余白", 1266},
      {"上側余白", 1267},     {"下側余白", 1268},     {"章番号", 1263}};
  for (const auto& [caption, id] : captions) {
    SCOPED_TRACE(caption);
    const DialogControl* label = find_label(t, utf8_to_cp932(caption));
    const DialogControl* field = find_control(t, id);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(field, nullptr);
    const bool beside = label->x + label->width <= field->x && label->y >= field->y && label->y < field->y + 12 &&
                        field->x - (label->x + label->width) <= 8;
    const bool above = label->x == field->x && field->y - (label->y + label->height) >= 0 &&
                       field->y - (label->y + label->height) <= 4;
    EXPECT_TRUE(beside || above) << label->x << "," << label->y << " vs " << field->x << "," << field->y;
  }
}

TEST(OutputDialog, NumberBoxesHoldTheirNumbersAndReadBack) {
  test::ReportFixture f("dialog text 1262 \"5\"\n"
                        "dialog text 1264 \"30\"\n"
                        "dialog check 1331 on\n"  // disabled: refused, the flag stays
                        "dialog press 1269\n");
  auto& ps = areas().report_page_settings_area;
  ps.first_page_number = 1;
  ps.chapter_number = 3;
  ps.margin_left_mm = 20;
  ps.margin_top_mm = 15;
  ps.section_number(2) = 4;
  ps.other_chapter(1) = 6;
  ps.option(87) = false;
  rtf_run_output_dialog();
  EXPECT_TRUE(ps.dialog_executed);
  EXPECT_EQ(ps.first_page_number, 5);
  EXPECT_EQ(ps.margin_left_mm, 30);
  EXPECT_EQ(ps.chapter_number, 3);
  EXPECT_EQ(ps.margin_top_mm, 15);
  EXPECT_EQ(ps.section_number(2), 4);
  EXPECT_EQ(ps.other_chapter(1), 6);
  EXPECT_FALSE(ps.option(87));
  std::string values;
  for (const auto& line : f.runtime->transcript())
    if (line.rfind("dialog-values 109", 0) == 0) values = line;
  // The boxes show the numbers alone; no caption is left in them.
  for (const char* shown : {" 1262:text=\"1\"", " 1263:text=\"3\"", " 1264:text=\"20\"", " 1267:text=\"15\"",
                            " 1340:text=\"4\"", " 1304:text=\"6\""})
    EXPECT_NE(values.find(shown), std::string::npos) << shown << "\n" << values;
  EXPECT_EQ(values.find("番号"), std::string::npos) << values;
  EXPECT_EQ(values.find("余白"), std::string::npos) << values;
}

}  // namespace
}  // namespace kavo::section
