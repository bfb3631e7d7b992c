// The report output dialog: file name, page numbering, title place, margins, chapter and
// section numbers, the chapters and girders to report. Dialog data beside the code.
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/report/output_dialog.hpp"
#include "kavo/section/report/report_driver.hpp"
#include "kavo/section/report/run_inputs.hpp"

namespace kavo::section {
namespace {

using platform::ControlKind;
using platform::DialogControl;

constexpr int id_file = 1261, id_first_page = 1262, id_chapter = 1263, id_page_place = 1265, id_title_place = 1292,
              id_style = 1289, id_units = 1290, id_execute = 1269, id_cancel = 1270;
constexpr int id_margins[4] = {1264, 1266, 1267, 1268};  // left, right, top, bottom

struct FlagBox {
  int flag, id;
  const char* label;
};
// Check box of each output flag.
const FlagBox flag_boxes[] = {
    {1, 1275, "目次"}, {2, 1276, "記号説明"}, {3, 1293, "基本条件(有効幅)"}, {4, 1279, "断面計算"},
    {5, 1280, "継手位置断面計算"}, {6, 1278, "格点位置断面計算"}, {7, 1281, "現場継手の計算"},
    {8, 1291, "補剛材の設計"}, {9, 1282, "リブの設計"}, {10, 1294, "疲労照査"}, {11, 1295, "たわみ計算"},
    {12, 1297, "剛度比較表(共通)＆不静定力比較(合成桁)"}, {14, 1299, "A:主桁・床版重ね合せ"},
    {15, 1332, "B:最小鉄筋量の照査"}, {16, 1333, "C:ひび割れ幅の照査"},
    {17, 1338, "ABCは断面計算に付属せず各自単独表で出力"}, {20, 1157, "水平力の計算"}, {21, 1158, "横桁の設計"},
    {22, 1159, "対傾構の設計"}, {23, 1160, "下横構の設計"}, {24, 1161, "支点上補剛材の設計"},
    {25, 1162, "ダイヤフラムの設計"}, {26, 1163, "縦桁の設計"}, {27, 1164, "ブラケットの設計"},
    {28, 1165, "下部工設計用反力"}, {29, 1166, "ニ軸応力の照査"}, {80, 1277, "簡易出力(箱桁・合成桁)"},
    {81, 1296, "最詳細出力(箱桁・合成桁)"}, {82, 1300, "カラー出力"}, {83, 1301, "再計算後出力"},
    {84, 1302, "別々ファイルに分割出力"}, {85, 1305, "中間補剛材位置断面力"},
    {86, 1330, "主桁毎出力(断面継手疲労出力)"}, {87, 1331, "許容応力詳細出力"}};
// Section-number boxes of flags 3..12 and 14..16, chapter-number boxes of flags 20..29.
const int section_boxes[] = {1339, 1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347, 1348, 0, 1349, 1350, 1351};
const int chapter_boxes[] = {1304, 1306, 1307, 1308, 1309, 1310, 1334, 1335, 1336, 1337};
int girder_box(int i) { return i == 1 ? 1303 : 1309 + i; }  // 1303, 1311..1319, 1320..1329

std::vector<std::string> cp(std::initializer_list<const char*> items) {
  std::vector<std::string> out;
  for (const char* s : items) out.push_back(utf8_to_cp932(s));
  return out;
}

}  // namespace

// Every caption is a label of its own and no two controls share a place, so that a window
// built from this data shows each field with its caption beside it.
platform::DialogTemplate rtf_output_dialog_template() {
  platform::DialogTemplate t;
  t.resource_id = 109;
  t.title = "ZOVO zozudir 計算結果の出力 ( ﾘｯﾁﾃｷｽﾄ形式(RTF)ﾌｧｲﾙを作成します．)"_sj;
  t.width = 498;
  t.height = 382;
  t.font_face = "ＭＳ Ｐゴシック"_sj;
  t.font_points = 9;
  auto add = [&t](int id, ControlKind kind, const std::string& text, int x, int y, int w, int h,
                  std::vector<std::string> items = {}) -> DialogControl& {
    t.controls.push_back({id, kind, text, std::move(items), x, y, w, h});
    return t.controls.back();
  };
  auto label = [&add](const std::string& text, int x, int y, int w) { add(0, ControlKind::label, text, x, y, w, 10); };
  auto group = [&add](const std::string& text, int x, int y, int w, int h) {
    add(0, ControlKind::group_box, text, x, y, w, h);
  };
  auto flag_text = [](int flag) {
    for (const auto& b : flag_boxes)
      if (b.flag == flag) return utf8_to_cp932(b.label);
    return std::string();
  };
  auto flag_id = [](int flag) {
    for (const auto& b : flag_boxes)
      if (b.flag == flag) return b.id;
    return 0;
  };
  auto check = [&](int flag, int x, int y, int w, int h = 10) { add(flag_id(flag), ControlKind::check_box, flag_text(flag), x, y, w, h); };

  label("ﾌｧｲﾙ名"_sj, 7, 7, 30);
  add(id_file, ControlKind::edit, "", 40, 5, 451, 12);

  group("基本設定"_sj, 7, 20, 484, 36);
  check(80, 12, 31, 115);
  check(81, 12, 42, 115);
  check(82, 132, 31, 110);
  check(83, 132, 42, 110);
  check(85, 247, 31, 110);
  check(87, 247, 42, 110);
  t.controls.back().enabled = false;  // shown, never offered
  group("", 362, 24, 124, 30);
  check(84, 367, 31, 115);
  check(86, 367, 42, 115);

  group("出力設定"_sj, 7, 60, 120, 176);
  label("ﾀｲﾄﾙ表示位置"_sj, 12, 74, 56);
  add(id_title_place, ControlKind::drop_list, "", 70, 72, 52, 80, cp({"表示無", "左上", "中上", "右上", "左下", "中下", "右下"}));
  label("Page番号位置"_sj, 12, 90, 56);
  add(id_page_place, ControlKind::drop_list, "", 70, 88, 52, 80, cp({"表示無", "左下", "中下", "右下", "左上", "中上", "右上"}));
  label("Page番号初期値"_sj, 12, 106, 56);
  add(id_first_page, ControlKind::edit, "", 70, 104, 40, 12);
  label("Page番号形式"_sj, 12, 122, 56);
  add(id_style, ControlKind::drop_list, "", 12, 134, 110, 60, cp({"章-Page号(例:3-1)", "-Page号-(例:-1-)", "Page号(例: 1)"}));
  label("単位系"_sj, 12, 152, 56);
  add(id_units, ControlKind::drop_list, "", 70, 150, 52, 30, cp({"SI"}));
  const char* margin_labels[4] = {"左側余白", "右側余白", "上側余白", "下側余白"};
  for (int i = 0; i < 4; ++i) {
    const int y = 168 + 16 * i;
    label(utf8_to_cp932(margin_labels[i]), 12, y + 2, 56);
    add(id_margins[i], ControlKind::edit, "", 70, y, 30, 12);
    label("[mm]", 102, y + 2, 20);
  }

  group("主桁出力"_sj, 131, 60, 175, 270);
  label("章番号"_sj, 136, 74, 30);
  add(id_chapter, ControlKind::edit, "", 168, 72, 30, 12);
  check(1, 136, 88, 130);
  check(2, 136, 99, 130);
  label("節番号"_sj, 270, 110, 30);
  for (int flag = 3; flag <= 11; ++flag) {
    const int y = 122 + 12 * (flag - 3);
    check(flag, 136, y, 130);
    add(section_boxes[flag - 3], ControlKind::edit, "", 270, y, 30, 11);
  }
  add(flag_id(12), ControlKind::check_box, "剛度比較表(共通)＆\n不静定力比較(合成桁)"_sj, 136, 230, 130, 18);
  add(section_boxes[9], ControlKind::edit, "", 270, 230, 30, 11);
  group("合成桁用"_sj, 134, 252, 168, 74);
  label("節番号"_sj, 270, 259, 28);
  for (int flag = 14; flag <= 16; ++flag) {
    const int y = 270 + 12 * (flag - 14);
    check(flag, 138, y, 128);
    add(section_boxes[flag - 3], ControlKind::edit, "", 270, y, 28, 11);
  }
  add(flag_id(17), ControlKind::check_box, "ABCは断面計算に付属\nせず各自単独表で出力"_sj, 138, 306, 150, 18);

  group("その他出力"_sj, 310, 60, 181, 150);
  label("章番号"_sj, 452, 72, 30);
  for (int flag = 20; flag <= 29; ++flag) {
    const int y = 84 + 12 * (flag - 20);
    check(flag, 315, y, 130);
    add(chapter_boxes[flag - 20], ControlKind::edit, "", 452, y, 30, 11);
  }

  group("出力主桁"_sj, 7, 334, 484, 30);
  for (int i = 1; i <= 20; ++i)
    add(girder_box(i), ControlKind::check_box, rtf_girder_label(i), 12 + 47 * ((i - 1) % 10), 343 + 10 * ((i - 1) / 10),
        45, 10);
  add(id_execute, ControlKind::button, "実   行"_sj, 380, 366, 50, 14);
  add(id_cancel, ControlKind::button, "キャンセル"_sj, 436, 366, 55, 14);
  return t;
}

namespace {

bool read_int(const platform::Dialog& d, int id, std::int32_t& v) {
  std::int32_t x = 0;
  if (!io_ok(list_read(d.text(id), x))) return false;
  v = x;
  return true;
}

void fill(platform::Dialog& d) {
  auto& ps = areas().report_page_settings_area;
  if (ps.option(80) && ps.option(81)) ps.option(80) = ps.option(81) = false;
  d.set_text(id_file, ps.report_path.trimmed());
  d.set_text(id_first_page, std::to_string(ps.first_page_number));
  d.set_text(id_chapter, std::to_string(ps.chapter_number));
  const std::int32_t margins[4] = {ps.margin_left_mm, ps.margin_right_mm, ps.margin_top_mm, ps.margin_bottom_mm};
  for (int i = 0; i < 4; ++i) d.set_text(id_margins[i], std::to_string(margins[i]));
  d.set_selection(id_page_place, ps.page_number_place);
  d.set_selection(id_title_place, ps.title_place);
  d.set_selection(id_style, ps.page_number_style);
  d.set_selection(id_units, ps.system_of_units);
  for (const auto& b : flag_boxes) d.set_checked(b.id, ps.option(b.flag));
  for (int i = 0; i < 14; ++i)
    if (section_boxes[i] != 0) d.set_text(section_boxes[i], std::to_string(ps.section_number(i + 1)));
  for (int i = 0; i < 10; ++i) d.set_text(chapter_boxes[i], std::to_string(ps.other_chapter(i + 1)));
  for (int i = 1; i <= 20; ++i) {
    d.set_checked(girder_box(i), ps.option(30 + i));
    d.set_enabled(girder_box(i), i <= report_main_girder_count());
  }
}

void execute(platform::Dialog& d) {
  auto& ps = areas().report_page_settings_area;
  ps.report_path = trim(d.text(id_file));
  read_int(d, id_first_page, ps.first_page_number);
  read_int(d, id_chapter, ps.chapter_number);
  std::int32_t* margins[4] = {&ps.margin_left_mm, &ps.margin_right_mm, &ps.margin_top_mm, &ps.margin_bottom_mm};
  for (int i = 0; i < 4; ++i) read_int(d, id_margins[i], *margins[i]);
  ps.running_number_start = 0;
  ps.page_number_place = d.selection(id_page_place);
  ps.title_place = d.selection(id_title_place);
  ps.page_number_style = d.selection(id_style);
  ps.system_of_units = 1;
  ps.report_options.fill(false);
  for (const auto& b : flag_boxes) ps.option(b.flag) = d.checked(b.id);
  for (int i = 1; i <= 20; ++i) ps.option(30 + i) = d.checked(girder_box(i));
  for (int i = 0; i < 14; ++i)
    if (section_boxes[i] != 0) read_int(d, section_boxes[i], ps.section_number(i + 1));
  for (int i = 0; i < 10; ++i) read_int(d, chapter_boxes[i], ps.other_chapter(i + 1));
  ps.dialog_executed = true;
}

}  // namespace

std::string rtf_girder_label(int g) {
  return g <= report_main_girder_count() ? std::string(trim_right(report_girder_name(g))) : std::string();
}

void rtf_run_output_dialog() {
  auto& ps = areas().report_page_settings_area;
  platform::rt().run_dialog(rtf_output_dialog_template(), [&ps](platform::Dialog& d, int control, platform::DialogEvent ev) {
    if (ev == platform::DialogEvent::init) fill(d);
    if (ev != platform::DialogEvent::clicked) return;
    if (control == id_cancel) {
      ps.dialog_executed = false;
      d.end(id_cancel);
    } else if (control == id_execute) {
      execute(d);
      d.end(id_execute);
    }
  });
}

}  // namespace kavo::section
