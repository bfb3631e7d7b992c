#include "kavo/section/drawing/dxf/crossdwg_settings.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialog_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"

namespace kavo::section {
namespace {

using platform::ControlKind;
using platform::Dialog;
using platform::DialogEvent;
using Values = DxfSettingsValues;
using Entries = std::vector<std::string>;

constexpr int no_id = -1;  // static texts

// ---- entry lists -----------------------------------------------------------------------
Entries sj_list(std::initializer_list<const char*> utf8) {
  Entries e;
  for (auto s : utf8) e.push_back(utf8_to_cp932(s));
  return e;
}
const Entries& colour_list() {
  static const Entries e = sj_list({"白黒", "赤", "緑", "黄", "青", "水色", "ピンク", "黒白"});
  return e;
}
const Entries& weight_list() {
  static const Entries e = {"0.13", "0.18", "0.25", "0.35", "0.50", "0.70", "1.00", "1.40", "2.00"};
  return e;
}
const Entries& scale_list() {
  static const Entries e = {"5", "10", "15", "20", "25", "30", "40", "50", "75", "100", "150", "200", "300", "400", "500"};
  return e;
}
const Entries& plan_scale_list() {
  static const Entries e = {"50",  "100", "150", "200",  "250",  "300",  "400", "500",
                            "600", "700", "800", "900", "1000", "1200", "1500"};
  return e;
}
const Entries& pattern_list() {
  static const Entries e = {"1", "2", "5", "10", "15", "20", "25", "30", "50", "100"};
  return e;
}
const Entries& paper_list() {
  static const Entries e = {"A1", "A2", "A3", "A4"};
  return e;
}
const Entries& cad_list() {
  static const Entries e = sj_list({"AutoCad2000", "その他"});
  return e;
}
const Entries& terminator_list() {
  static const Entries e = sj_list({"矢印", "斜線"});
  return e;
}
const Entries& font_list() {
  static const Entries e = sj_list({"MSゴシック", "MS 明朝", "big font"});
  return e;
}
const Entries& corner_list() {
  static const Entries e = sj_list({"右下", "左下"});
  return e;
}

// ---- numeric boxes with their up-down buttons ----------------------------------------------
enum class Step { half, whole, relative };
struct NumericBox {
  int box, updown;
  double Values::*field;
  Step step;
  int minimum, maximum;  // relative: minimum and maximum before the shift by 9 x whole value
  int decimals;
};
constexpr NumericBox numeric_boxes[] = {
    {1110, 1111, &Values::text_size, Step::half, 1, 40, 1},
    {1120, 1121, &Values::title_size, Step::half, 1, 40, 1},
    {1169, 1170, &Values::subtitle_size, Step::half, 1, 40, 1},
    {1183, 1184, &Values::table_text_size, Step::half, 1, 40, 1},
    {1165, 1166, &Values::note_size, Step::half, 1, 40, 1},
    {1134, 1138, &Values::table_row_height, Step::half, 1, 40, 1},
    {1126, 1127, &Values::dimension_line_spacing, Step::half, 1, 40, 1},
    {1145, 1131, &Values::dimension_text_gap, Step::half, 1, 10, 1},
    {1265, 1114, &Values::margin_left, Step::whole, 20, 60, 1},
    {1117, 1285, &Values::margin_top, Step::whole, 20, 60, 1},
    {1266, 1286, &Values::margin_bottom, Step::whole, 20, 60, 1},
    {1267, 1287, &Values::margin_right, Step::whole, 20, 60, 1},
    {1147, 1130, &Values::overall_side_margin, Step::whole, 10, 60, 1},
    {1161, 1162, &Values::arrow_angle, Step::whole, 1, 90, 1},
    {1122, 1123, &Values::extension_overshoot, Step::whole, 1, 10, 1},
    {1151, 1136, &Values::triangle_size, Step::whole, 1, 10, 1},
    {1167, 1168, &Values::circle_size, Step::whole, 1, 10, 1},
    {1115, 1116, &Values::aspect_ratio, Step::relative, 1, 20, 1},
    {1118, 1119, &Values::arrow_length, Step::relative, 1, 60, 2},
};
// Order in which a run button reads the boxes.
constexpr int box_read_order[] = {1110, 1120, 1169, 1183, 1165, 1134, 1115, 1265, 1267, 1117,
                                  1266, 1118, 1161, 1122, 1126, 1147, 1145, 1151, 1167};

const NumericBox* box_of(int control) {
  for (const auto& b : numeric_boxes)
    if (b.box == control || b.updown == control) return &b;
  return nullptr;
}

double stored(const NumericBox& b) { return areas().dxf_settings_area.*b.field; }

// The relative buttons stand at the stored value itself, a step being 0.1.
int whole_part(double v) { return static_cast<int>(std::trunc(v)); }
int range_min(const NumericBox& b) {
  return b.step == Step::relative ? b.minimum - 9 * whole_part(stored(b)) : b.minimum;
}
int range_max(const NumericBox& b) {
  return b.step == Step::relative ? b.maximum - 9 * whole_part(stored(b)) : b.maximum;
}
long fill_position(const NumericBox& b) {
  const double v = stored(b);
  switch (b.step) {
    case Step::half:
      return static_cast<long>(std::trunc(2 * v + 0.5));
    case Step::whole:
      return static_cast<long>(std::trunc(v + 0.5));
    case Step::relative:
      return static_cast<long>(std::trunc(b.decimals == 2 ? v + 0.1 : v + 0.5));
  }
  return 0;
}
std::string box_text_for(const NumericBox& b, long p) {
  const double v = stored(b);
  switch (b.step) {
    case Step::half:
      return dxf_detail::decimal_text(static_cast<double>(p) * 0.5, 1);
    case Step::whole:
      return dxf_detail::decimal_text(static_cast<double>(p), 1);
    case Step::relative:
      return dxf_detail::decimal_text(v + (static_cast<double>(p) - v) * 0.1, b.decimals);
  }
  return {};
}
long position_for(const NumericBox& b, double x) {
  const double v = stored(b);
  switch (b.step) {
    case Step::half:
      return static_cast<long>(std::trunc(2 * x + 0.5));
    case Step::whole:
      return static_cast<long>(std::trunc(x + 0.5));
    case Step::relative:
      return std::lround(v + 10 * (x - v));
  }
  return 0;
}

// ---- lists -------------------------------------------------------------------------------
enum class Shown { integer, weight };
struct NumericList {
  int control;
  double Values::*field;
  Shown shown;
  const Entries& (*entries)();
};
const NumericList numeric_lists[] = {
    {1109, &Values::scale, Shown::integer, scale_list},
    {1193, &Values::plan_scale, Shown::integer, plan_scale_list},
    {1194, &Values::detail1_scale, Shown::integer, scale_list},
    {1195, &Values::detail2_scale, Shown::integer, scale_list},
    {1196, &Values::detail3_scale, Shown::integer, scale_list},
    {1144, &Values::centre_line_pattern, Shown::integer, pattern_list},
    {1157, &Values::hidden_line_pattern, Shown::integer, pattern_list},
    {1146, &Values::hidden_line_weight, Shown::weight, weight_list},
    {1142, &Values::centre_line_weight, Shown::weight, weight_list},
    {1199, &Values::frame_line_weight, Shown::weight, weight_list},
    {1148, &Values::outline_weight, Shown::weight, weight_list},
    {1149, &Values::dimension_line_weight, Shown::weight, weight_list},
    {1239, &Values::plan_line_weight, Shown::weight, weight_list},
};
constexpr int numeric_list_read_order[] = {1109, 1193, 1194, 1195, 1196, 1144, 1157,
                                           1142, 1146, 1148, 1149, 1239, 1199};
// The plan line weight takes a typed weight as well as an entry: its value is the combo's
// field, never the list's selection.
constexpr int editable_list = 1239;

// A text list is bound to a field of 8 or of 16 characters.
struct TextList {
  int control;
  FixedText<8> Values::*field8;
  FixedText<16> Values::*field16;
  const Entries& (*entries)();
  std::string shown() const {
    const auto& s = areas().dxf_settings_area;
    return std::string(trim(field8 ? (s.*field8).view() : (s.*field16).view()));
  }
  void store(std::string_view text) const {
    auto& s = areas().dxf_settings_area;
    if (field8)
      s.*field8 = text;
    else
      s.*field16 = text;
  }
};
const TextList text_lists[] = {
    {1112, &Values::paper_size, nullptr, paper_list},
    {1113, nullptr, &Values::cad_kind, cad_list},
    {1290, &Values::dimension_terminator, nullptr, terminator_list},
    {1159, nullptr, &Values::font_name, font_list},
    {1164, &Values::title_block_position, nullptr, corner_list},
    {1135, &Values::text_colour, nullptr, colour_list},
    {1143, &Values::centre_line_colour, nullptr, colour_list},
    {1237, &Values::hidden_line_colour, nullptr, colour_list},
    {1150, &Values::title_colour, nullptr, colour_list},
    {1163, &Values::table_text_colour, nullptr, colour_list},
    {1156, &Values::subtitle_colour, nullptr, colour_list},
    {1153, &Values::note_colour, nullptr, colour_list},
    {1140, &Values::splice_colour, nullptr, colour_list},
    {1139, &Values::horizontal_stiffener_colour, nullptr, colour_list},
    {1152, &Values::vertical_stiffener_colour, nullptr, colour_list},
    {1158, &Values::cross_member_colour, nullptr, colour_list},
    {1154, &Values::lateral_colour, nullptr, colour_list},
    {1202, &Values::frame_colour, nullptr, colour_list},
    {1182, &Values::dimension_colour, nullptr, colour_list},
    {1160, &Values::main_structure_colour, nullptr, colour_list},
    {1155, &Values::lifting_fitting_colour, nullptr, colour_list},
};
constexpr int text_list_read_order[] = {1112, 1113, 1159, 1135, 1150, 1156, 1163, 1153, 1140, 1139, 1152,
                                        1160, 1158, 1202, 1154, 1182, 1155, 1164, 1143, 1237, 1290};

const TextList& text_list(int control) {
  for (const auto& t : text_lists)
    if (t.control == control) return t;
  return text_lists[0];
}
const NumericList& numeric_list(int control) {
  for (const auto& l : numeric_lists)
    if (l.control == control) return l;
  return numeric_lists[0];
}

struct CheckBox {
  int control;
  std::size_t flag;
};
constexpr CheckBox check_boxes[] = {{1105, dxf_flag_draw_frame},
                                    {1106, dxf_flag_integer_lengths},
                                    {1124, dxf_flag_black_and_white},
                                    {1125, dxf_flag_delete_old_files},
                                    {1129, dxf_flag_draw_paper_frame}};

constexpr int disabled_controls[] = {1200, 1201, 1139, 1152, 1158, 1154, 1155, 1174, 1175};
constexpr int change_controls[] = {1110, 1115, 1117, 1118, 1120, 1122, 1126, 1134, 1145, 1147,
                                   1151, 1161, 1165, 1167, 1169, 1183, 1200, 1265, 1266, 1267,
                                   1111, 1114, 1116, 1119, 1121, 1123, 1127, 1130, 1131, 1136,
                                   1138, 1162, 1166, 1168, 1170, 1184, 1285, 1286, 1287};
constexpr int click_controls[] = {1102, 1103, 1104, 1204};

constexpr int button_run_each = 1103, button_cancel = 1102, button_standard = 1104, button_run_representative = 1204;

void store_on_run(Dialog& d, int button) {
  auto& s = areas().dxf_settings_area;
  std::int32_t error = 0;
  for (int id : box_read_order) {
    const NumericBox& b = *box_of(id);
    dxf_detail::read_real(error, d.text(b.box), s.*b.field);
  }
  for (int id : numeric_list_read_order) {
    const NumericList& l = numeric_list(id);
    const std::string text = id == editable_list ? std::string(d.text(id)) : dxf_detail::selected_entry(d, id, l.entries());
    dxf_detail::read_real(error, text, s.*l.field);
  }
  for (int id : text_list_read_order) {
    const TextList& t = text_list(id);
    t.store(dxf_detail::selected_entry(d, id, t.entries()));
  }
  if (error != 0) {
    platform::rt().message_box("不正な入力データが存在します"_sj, "注意"_sj, platform::MsgButtons::ok,
                               platform::MsgIcon::exclamation);
    return;
  }
  s.option_flags.clear();
  for (const auto& c : check_boxes) s.option_flags(c.flag) = d.checked(c.control);
  if (button == button_run_each)
    s.run_choice_each = true;
  else
    s.run_choice_representative = true;
  d.end(button);
}

template <std::size_t N>
bool listed(const int (&ids)[N], int control) {
  for (int id : ids)
    if (id == control) return true;
  return false;
}

// ---- the resource -------------------------------------------------------------------------
using dxf_detail::dialog_control;

platform::DialogTemplate build_template() {
  platform::DialogTemplate t;
  t.resource_id = crossdwg_settings_dialog_id;
  t.title = "ZOVO zozudir 横桁・対傾構図の出力 (DXFﾌｧｲﾙを作成します．)"_sj;
  t.width = 371;
  t.height = 417;
  t.font_face = "ＭＳ Ｐゴシック"_sj;
  t.font_points = 9;
  auto& c = t.controls;
  auto sj = [](const char* s) { return utf8_to_cp932(s); };
  c.push_back(dialog_control(no_id, ControlKind::label, sj("出力ファイルタイプ"), 7, 7, 60, 10));
  c.push_back(dialog_control(1113, ControlKind::drop_list, "", 7, 19, 70, 60, cad_list()));
  c.push_back(dialog_control(1101, ControlKind::edit, "", 85, 7, 279, 26));
  c.back().read_only = c.back().multi_line = true;  // the output name is shown, not typed
  c.push_back(dialog_control(no_id, ControlKind::group_box, sj("基本設定"), 7, 38, 357, 30));
  c.push_back(dialog_control(1104, ControlKind::button, sj("標準値を使用"), 12, 49, 60, 14));
  const std::pair<int, const char*> checks[] = {{1129, "用紙枠の作成"},
                                                {1105, "枠の作成"},
                                                {1106, "材料長さ整数"},
                                                {1124, "全て黒白"},
                                                {1125, "古いDXFファイルを削除"}};
  int x = 80;
  for (auto [id, label] : checks) {
    c.push_back(dialog_control(id, ControlKind::check_box, sj(label), x, 51, 56, 10));
    x += 57;
  }
  // Four columns below: scales and lines; paper and dimensions; fonts and texts; colours.
  struct Row {
    int id, updown;
    const char* label;
    const Entries* entries;
  };
  const std::vector<std::vector<Row>> columns = {
      {{1109, 0, "縮　　　　尺", &scale_list()},
       {1193, 0, "配置図縮尺", &plan_scale_list()},
       {1194, 0, "詳細1縮尺", &scale_list()},
       {1195, 0, "詳細2縮尺", &scale_list()},
       {1196, 0, "詳細3縮尺", &scale_list()},
       {1143, 0, "中心線色", &colour_list()},
       {1142, 0, "中心線太さ", &weight_list()},
       {1144, 0, "中心線寸法", &pattern_list()},
       {1237, 0, "隠　線　色", &colour_list()},
       {1146, 0, "隠線太さ", &weight_list()},
       {1157, 0, "隠線寸法", &pattern_list()},
       {1148, 0, "外形線太さ", &weight_list()},
       {1149, 0, "寸法線太さ", &weight_list()},
       {1239, 0, "配置図線太さ", &weight_list()}},
      {{1112, 0, "用紙サイズ", &paper_list()},
       {1265, 1114, "左側余白", nullptr},
       {1117, 1285, "上側余白", nullptr},
       {1266, 1286, "下側余白", nullptr},
       {1267, 1287, "右側余白", nullptr},
       {1147, 1130, "全体図両　　側の余白", nullptr},
       {1151, 1136, "△サイズ", nullptr},
       {1167, 1168, "○サイズ", nullptr},
       {1118, 1119, "矢印長さ", nullptr},
       {1161, 1162, "矢印角度", nullptr},
       {1122, 1123, "引出し線の突出寸法", nullptr},
       {1145, 1131, "寸法線と文字の間隔", nullptr},
       {1126, 1127, "寸法線と寸法線間隔", nullptr},
       {1290, 0, "寸法線　　端末記号", &terminator_list()}},
      {{1159, 0, "フォント名", &font_list()},
       {1115, 1116, "横縦比", nullptr},
       {1150, 0, "タイトル色", &colour_list()},
       {1120, 1121, "タイトルSize", nullptr},
       {1156, 0, "サブTitle色", &colour_list()},
       {1169, 1170, "SubTitleSize", nullptr},
       {1135, 0, "文字表示色", &colour_list()},
       {1110, 1111, "文字サイズ", nullptr},
       {1163, 0, "表文字色", &colour_list()},
       {1183, 1184, "表文字サイズ", nullptr},
       {1153, 0, "注記文字色", &colour_list()},
       {1165, 1166, "注記サイズ", nullptr},
       {1134, 1138, "表の行の高さ", nullptr},
       {1200, 1201, "NO USED", nullptr}},
      {{1160, 0, "主構造色", &colour_list()},
       {1140, 0, "継手表示色", &colour_list()},
       {1139, 0, "水平補剛材色", &colour_list()},
       {1152, 0, "垂直補剛材色", &colour_list()},
       {1158, 0, "横桁対傾構色", &colour_list()},
       {1154, 0, "横構表示色", &colour_list()},
       {1155, 0, "吊金具表示色", &colour_list()},
       {1174, 0, "縦リブ表示色", nullptr},
       {1175, 0, "横リブ表示色", nullptr},
       {1202, 0, "枠表示色", &colour_list()},
       {1182, 0, "寸法線表示色", &colour_list()},
       {1164, 0, "表題欄位置", &corner_list()},
       {1199, 0, "枠線太さ", &weight_list()},
       {1203, 0, "NO USED", nullptr}},
  };
  static const std::vector<int> empty_lists = {1174, 1175, 1203};
  for (std::size_t col = 0; col < columns.size(); ++col) {
    const int cx = 7 + static_cast<int>(col) * 90;
    int y = 74;
    for (const auto& r : columns[col]) {
      c.push_back(dialog_control(no_id, ControlKind::label, sj(r.label), cx, y + 2, 44, 10));
      const bool is_list = r.entries != nullptr ||
                           std::find(empty_lists.begin(), empty_lists.end(), r.id) != empty_lists.end();
      if (is_list) {
        const ControlKind kind = r.id == editable_list ? ControlKind::editable_combo : ControlKind::drop_list;
        c.push_back(dialog_control(r.id, kind, "", cx + 45, y, 40, 80, r.entries ? *r.entries : Entries{}));
        c.back().sorted = r.id == editable_list;
      } else {
        c.push_back(dialog_control(r.id, ControlKind::edit, "", cx + 45, y, 30, 12));
        c.push_back(dialog_control(r.updown, ControlKind::up_down, "", cx + 75, y, 10, 12));
      }
      y += 20;
    }
  }
  for (auto& control : c)
    if (listed(disabled_controls, control.id)) control.enabled = false;
  c.push_back(dialog_control(button_run_each, ControlKind::button, sj("実行\n(横桁・対傾構ごと)"), 7, 368, 110, 28));
  c.push_back(dialog_control(button_cancel, ControlKind::button, sj("キャンセル"), 122, 368, 70, 28));
  c.push_back(dialog_control(button_run_representative, ControlKind::button, sj("実行\n(代表横桁・対傾構+表出力)"), 197, 350,
                      167, 20));
  c.push_back(dialog_control(no_id, ControlKind::label,
                      sj("骨組線などを表で出力しますが，桁高・ボルト間隔などは代表横断線位置のものをしか出力しません．"
                         "これら横断線毎違う場合，最左側のボタンで出力して下さい．\n(端・支点横桁対傾構などはすべて出力)"),
                      197, 372, 167, 40));
  return t;
}

}  // namespace

const platform::DialogTemplate& crossdwg_settings_dialog_template() {
  static const platform::DialogTemplate t = build_template();
  return t;
}

void crossdwg_settings_fill(Dialog& d) {
  const auto& s = areas().dxf_settings_area;
  for (const auto& b : numeric_boxes) d.set_text(b.box, dxf_detail::decimal_text(stored(b), b.decimals));
  for (const auto& b : numeric_boxes) dxf_detail::set_updown(d, b.updown, fill_position(b), range_min(b), range_max(b));
  static constexpr int list_fill_order[] = {1109, 1193, 1194, 1195, 1196, 1144, 1157, 1146, 1142, 1199, 1148, 1149,
                                            1239, 1112, 1113, 1290, 1159, 1164, 1135, 1143, 1237, 1150, 1163,
                                            1156, 1153, 1140, 1139, 1152, 1158, 1154, 1202, 1182, 1160, 1155};
  for (int id : list_fill_order) {
    bool numeric = false;
    for (const auto& l : numeric_lists) {
      if (l.control != id) continue;
      numeric = true;
      const double v = s.*l.field;
      const std::string shown = l.shown == Shown::integer ? std::to_string(static_cast<long long>(std::trunc(v)))
                                                          : dxf_detail::decimal_text(v, 2);
      dxf_detail::fill_list(d, id, l.entries(), shown);
      if (id == editable_list) d.set_text(id, shown);
    }
    if (!numeric) {
      const TextList& t = text_list(id);
      dxf_detail::fill_list(d, id, t.entries(), t.shown());
    }
  }
  for (const auto& c : check_boxes) d.set_checked(c.control, s.option_flags(c.flag));
}

void crossdwg_settings_fill_standard(Dialog& d, std::int32_t mode) {
  if (mode <= 0) {
    static_cast<DxfSettingsValues&>(areas().dxf_settings_area) =
        static_cast<const DxfSettingsValues&>(areas().dxf_settings_standard_copy);
  }
  crossdwg_settings_fill(d);
}

void crossdwg_settings_callback(Dialog& d, int control, DialogEvent event) {
  // The runtime delivers every event; act only on those the dialog attaches. A change is typing
  // into a box or a move of an up-down button.
  const bool changed = event == DialogEvent::text_changed || event == DialogEvent::position_changed;
  const bool attached = (changed && listed(change_controls, control)) ||
                        (event == DialogEvent::selection_changed && control == 1290) ||
                        (event == DialogEvent::clicked && listed(click_controls, control));
  if (!attached) return;
  if (const NumericBox* b = box_of(control)) {
    if (control == b->updown) {
      const long p = dxf_detail::updown_position(d, b->updown, range_min(*b), range_max(*b));
      d.set_text(b->box, box_text_for(*b, p));
    } else {
      std::int32_t error = 0;
      double x = 0;
      dxf_detail::read_real(error, d.text(b->box), x);
      if (error == 0) dxf_detail::set_updown(d, b->updown, position_for(*b, x), range_min(*b), range_max(*b));
    }
    return;
  }
  switch (control) {
    case 1290: {
      const std::string t = dxf_detail::selected_entry(d, 1290, terminator_list());
      if (t == "斜線"_sj) d.set_text(1161, "45.0");
      if (t == "矢印"_sj) d.set_text(1161, "15.0");
      break;
    }
    case button_standard:
      crossdwg_settings_fill_standard(d, 0);
      break;
    case button_cancel:
      areas().dxf_settings_area.run_choice_each = false;
      areas().dxf_settings_area.run_choice_representative = false;
      d.end(button_cancel);
      break;
    case button_run_each:
    case button_run_representative:
      store_on_run(d, control);
      break;
    default:
      break;
  }
}

int crossdwg_run_output_dialog() {
  return platform::rt().run_dialog(crossdwg_settings_dialog_template(), [](Dialog& d, int control, DialogEvent e) {
    if (e == DialogEvent::init) {
      d.set_text(1101, trim_right(areas().dxf_settings_area.dxf_output_name_text.view()));
      crossdwg_settings_fill(d);
      return;
    }
    crossdwg_settings_callback(d, control, e);
  });
}

}  // namespace kavo::section
