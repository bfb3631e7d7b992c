// The report output dialog: its data can be shown by a real window (captions are labels of
// their own, nothing overlaps), and its number boxes hold numbers, not captions.
#include <gtest/gtest.h>

#include <set>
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

// Every item box shows its own item's text: no two share one, and a sample reads as it should.
TEST(OutputDialog, EachItemBoxCarriesItsOwnCaption) {
  AreasGuard guard;
  const auto t = rtf_output_dialog_template();
  std::set<std::string> seen;
  int boxes = 0;
  for (const auto& c : t.controls) {
    if (c.kind != ControlKind::check_box || (c.id >= 1303 && c.id <= 1329 && c.id != 1305)) continue;  // girders
    ++boxes;
    EXPECT_FALSE(c.text.empty()) << c.id;
    EXPECT_TRUE(seen.insert(c.text).second) << c.id << " repeats " << cp932_to_utf8(c.text);
  }
  EXPECT_EQ(boxes, 34);
  const std::pair<int, const char*> samples[] = {{1275, "目次"},           {1293, "基本条件(有効幅)"},
                                                 {1300, "カラー出力"},     {1331, "許容応力詳細出力"},
                                                 {1157, "水平力の計算"},   {1166, "ニ軸応力の照査"},
                                                 {1333, "C:ひび割れ幅の照査"}};
  for (const auto& [id, text] : samples) EXPECT_EQ(cp932_to_utf8(find_control(t, id)->text), text) << id;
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

// Controls of one row share their top edge and those of one column their left edge, so that
// the window reads as a grid; a coordinate typed one unit off shows as a ragged edge.
TEST(OutputDialog, RowsAndColumnsLineUp) {
  AreasGuard guard;
  const auto t = rtf_output_dialog_template();
  const auto controls = [&t](std::initializer_list<int> ids) {
    std::vector<const DialogControl*> out;
    for (int id : ids) out.push_back(find_control(t, id));
    return out;
  };
  const auto labels = [&t](std::initializer_list<const char*> captions) {
    std::vector<const DialogControl*> out;
    for (const char* caption : captions) out.push_back(find_label(t, utf8_to_cp932(caption)));
    return out;
  };
  const struct {
    const char* what;
    bool row;  // else a column
    std::vector<const DialogControl*> members;
  } lines[] = {
      {"basic settings, upper row", true, controls({1277, 1300, 1305, 1302})},
      {"basic settings, lower row", true, controls({1296, 1301, 1331, 1330})},
      {"basic settings, column 1", false, controls({1277, 1296})},
      {"basic settings, column 2", false, controls({1300, 1301})},
      {"basic settings, column 3", false, controls({1305, 1331})},
      {"basic settings, column 4", false, controls({1302, 1330})},
      {"output settings captions", false,
       labels({"ﾀｲﾄﾙ表示位置", "Page番号位置", "Page番号初期値", "Page番号形式", "単位系", "左側余白", "右側余白",
               "上側余白", "下側余白"})},
      {"output settings boxes", false, controls({1292, 1265, 1262, 1290, 1264, 1266, 1267, 1268})},
      {"main girder items", false,
       controls({1275, 1276, 1293, 1279, 1280, 1278, 1281, 1291, 1282, 1294, 1295, 1297})},
      {"composite items", false, controls({1299, 1332, 1333, 1338})},
      {"section numbers", false,
       controls({1339, 1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347, 1348, 1349, 1350, 1351})},
      {"other items", false, controls({1157, 1158, 1159, 1160, 1161, 1162, 1163, 1164, 1165, 1166})},
      {"chapter numbers", false, controls({1304, 1306, 1307, 1308, 1309, 1310, 1334, 1335, 1336, 1337})},
      {"girders, upper row", true, controls({1303, 1311, 1312, 1313, 1314, 1315, 1316, 1317, 1318, 1319})},
      {"girders, lower row", true, controls({1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1328, 1329})},
      {"girders G1 and G11", false, controls({1303, 1320})},
      {"girders G10 and G20", false, controls({1319, 1329})},
      {"buttons", true, controls({1269, 1270})},
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line.what);
    ASSERT_GE(line.members.size(), 2u);
    for (const DialogControl* c : line.members) ASSERT_NE(c, nullptr);
    const DialogControl& first = *line.members.front();
    for (const DialogControl* c : line.members)
      EXPECT_EQ(line.row ? c->y : c->x, line.row ? first.y : first.x) << "control " << c->id << " " << c->x << "," << c->y;
  }
  // Each item's number box stands on the item's own row.
  const std::pair<int, int> item_boxes[] = {
      {1293, 1339}, {1279, 1340}, {1280, 1341}, {1278, 1342}, {1281, 1343}, {1291, 1344}, {1282, 1345},
      {1294, 1346}, {1295, 1347}, {1297, 1348}, {1299, 1349}, {1332, 1350}, {1333, 1351}, {1157, 1304},
      {1158, 1306}, {1159, 1307}, {1160, 1308}, {1161, 1309}, {1162, 1310}, {1163, 1334}, {1164, 1335},
      {1165, 1336}, {1166, 1337}};
  for (const auto& [item, box] : item_boxes)
    EXPECT_EQ(find_control(t, item)->y, find_control(t, box)->y) << item << " / " << box;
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
