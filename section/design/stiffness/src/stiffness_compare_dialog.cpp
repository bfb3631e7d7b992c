// Dialog 101, the stiffness comparison: its layout as data and the handler of its controls.
// The handler pages through girders, cross lines, kinds and stages, keeps the options and the
// actual share, and leaves the recalculation request code for the stiffness-update run.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_compare.hpp"
#include "stiffness_compare_data.hpp"

namespace kavo::section {
namespace {

using namespace stiffness_compare_detail;
namespace pf = kavo::platform;
using pf::ControlKind;

constexpr std::int32_t yes = -1, no = 0;  // 32-bit logicals
constexpr std::int32_t cross_beam_kind = 5;

pf::DialogControl control(int id, ControlKind kind, std::string text, int x, int y, int w, int h) {
  pf::DialogControl c;
  c.id = id;
  c.kind = kind;
  c.text = std::move(text);
  c.x = x;
  c.y = y;
  c.width = w;
  c.height = h;
  return c;
}

std::vector<std::string> share_items() {
  std::vector<std::string> items;
  for (int v = 100; v >= 10; v -= 10) items.push_back(std::to_string(v));
  return items;
}

pf::DialogTemplate build_template() {
  pf::DialogTemplate t;
  t.resource_id = 101;
  t.title = "剛度の比較"_sj;
  t.width = 452;
  t.height = 281;
  t.font_face = "FixedSys";  // fixed pitch, so that the listing's columns line up
  t.font_points = 9;
  auto add = [&](pf::DialogControl c) { t.controls.push_back(std::move(c)); };
  // The combos end where their spin buttons begin (one unit narrower than the resource gave
  // them, which let the two overlap), and the heading ends where the list begins.
  add(control(stiff_item_label, ControlKind::label, "主桁"_sj, 7, 7, 43, 12));
  add(control(stiff_name_combo, ControlKind::editable_combo, "", 50, 7, 82, 97));
  add(control(stiff_item_spin, ControlKind::up_down, "", 132, 6, 9, 12));
  add(control(stiff_no_update_button, ControlKind::button, "再計算(剛度更新無)"_sj, 149, 8, 87, 11));
  add(control(-1, ControlKind::group_box, "", 248, 3, 149, 32));
  add(control(stiff_exchange_button, ControlKind::button, "剛度入替え再計算"_sj, 251, 9, 143, 13));
  add(control(stiff_ok_button, ControlKind::button, "OK", 400, 7, 45, 27));
  add(control(-2, ControlKind::label, " 断面定数"_sj, 7, 24, 42, 12));
  auto kinds = control(stiff_kind_combo, ControlKind::editable_combo, "", 49, 24, 83, 69);
  for (std::int32_t k = 1; k <= 5; ++k) kinds.items.push_back(stiffness_kind_name(k));
  add(kinds);
  add(control(stiff_kind_spin, ControlKind::up_down, "", 132, 23, 8, 12));
  add(control(stiff_keep_cross_beam, ControlKind::check_box, "横桁剛度更新しない"_sj, 149, 24, 86, 11));
  add(control(-3, ControlKind::label, " 実割合(%)"_sj, 251, 22, 44, 11));
  auto actual = control(stiff_actual_share, ControlKind::editable_combo, "", 295, 22, 28, 69);
  actual.items = share_items();
  add(actual);
  auto assumed_label = control(-4, ControlKind::label, "仮割合(%)"_sj, 323, 22, 44, 11);
  assumed_label.enabled = false;
  add(assumed_label);
  auto assumed = control(stiff_assumed_share, ControlKind::editable_combo, "", 367, 22, 28, 69);
  assumed.items = share_items();
  assumed.enabled = false;
  add(assumed);
  add(control(stiff_stage_combo, ControlKind::drop_list, "", 7, 40, 75, 69));
  add(control(stiff_always_redesign, ControlKind::check_box, "常に横桁・対傾構・下横構再設計．"_sj, 98, 40, 137, 11));
  add(control(stiff_redesign_next, ControlKind::check_box, "次回横桁・対傾構・下横構再設計(自動CBD起動）"_sj, 248, 40,
              197, 11));
  add(control(stiff_pass_number, ControlKind::label, "繰り返し回数="_sj, 7, 54, 82, 12));
  add(control(stiff_show_sway, ControlKind::check_box, "横桁剛度表示に対傾構も表示する．"_sj, 97, 54, 137, 11));
  add(control(stiff_always_show, ControlKind::check_box, "断面設計を選択する場合，いつもこの表を表示"_sj, 248, 54,
              197, 11));
  add(control(stiff_heading, ControlKind::label, stiffness_heading(false), 7, 66, 438, 11));
  add(control(stiff_list, ControlKind::list_box, "", 7, 77, 438, 158));
  add(control(stiff_summary, ControlKind::label, "", 8, 238, 437, 17));
  add(control(1022, ControlKind::label,
              "注意：概略鋼重(kN/m)=[UFLG+LFLG+WEB+(RIB)]重量*1.5/長さ．最終は数量計算の鋼重を用いて照査して下さい．"_sj, 10,
              260, 408, 9));
  add(control(1023, ControlKind::label,
              "　　　 この概略鋼重を仮定鋼重とする場合，ユーザ責任で *.ABD ファイルの鋼重の入力値を修正して下さい．"_sj, 4,
              270, 408, 8));
  return t;
}

std::int32_t& request_code() { return areas().design_driver_area.recalc_request; }

// A share typed or picked into a combo: a number with 0 < v <= 100, else nothing.
bool read_share(const std::string& text, double& v) {
  double x = 0;
  if (list_read(text, x) != IoStatus::ok) return false;
  if (!(x > 0 && x <= 100)) return false;
  v = x;
  return true;
}

bool girder_kind(std::int32_t kind) { return kind >= 1 && kind <= 4; }

std::int32_t current_item(std::int32_t kind) {
  const auto& sc = areas().stiffness_compare_area;
  return kind == cross_beam_kind ? sc.current_cross_beam : sc.current_girder;
}

std::string item_name(std::int32_t kind) {
  const auto& sc = areas().stiffness_compare_area;
  if (kind == cross_beam_kind) return line_name(get(sc.cross_beam_list, 0, sc.current_cross_beam));
  return girder_name(sc.current_girder);
}

// Cross lines the listing pages through: all of them, or those with a cross beam in some bay.
void rebuild_cross_beam_list(bool with_sway) {
  auto& a = areas();
  auto& sc = a.stiffness_compare_area;
  const std::int32_t nc = std::max(a.girder_grid_area.cross_line_count, 0);
  std::vector<std::int32_t> lines;
  for (std::int32_t c = 1; c <= nc; ++c)
    if (with_sway || carries_cross_beam(c)) lines.push_back(c);
  sc.cross_beam_list.resize(std::max<std::size_t>(nc, 0));
  for (std::size_t i = 0; i < lines.size(); ++i) sc.cross_beam_list(static_cast<long>(i + 1)) = lines[i];
  sc.cross_beam_count = static_cast<std::int32_t>(lines.size());
}

std::vector<std::string> cross_beam_names() {
  const auto& sc = areas().stiffness_compare_area;
  std::vector<std::string> names;
  for (std::int32_t i = 1; i <= sc.cross_beam_count; ++i) names.push_back(line_name(get(sc.cross_beam_list, 0, i)));
  return names;
}

std::vector<std::string> girder_names() {
  std::vector<std::string> names;
  for (std::int32_t g = 1; g <= areas().girder_grid_area.main_girder_count; ++g) names.push_back(girder_name(g));
  return names;
}

// Puts the cross-beam list into 1012 and 1013 at the current position.
void show_cross_beams(pf::Dialog& d, std::string& name_text) {
  const auto& sc = areas().stiffness_compare_area;
  d.set_list(stiff_name_combo, cross_beam_names());
  d.set_range(stiff_item_spin, 1, std::max(sc.cross_beam_count, 1));
  d.set_position(stiff_item_spin, sc.current_cross_beam);
  name_text = item_name(cross_beam_kind);
  d.set_text(stiff_name_combo, name_text);
}

// The label, heading, names and item range follow the kind when it changes between the girder
// kinds and the cross-beam kind, whichever control changed it. Returns the item of the new kind.
std::int32_t switch_kind_family(pf::Dialog& d, std::int32_t from, std::int32_t to, std::string& name_text) {
  auto& a = areas();
  auto& sc = a.stiffness_compare_area;
  if (girder_kind(from) && to == cross_beam_kind) {
    d.set_text(stiff_item_label, "横桁"_sj);
    d.set_text(stiff_heading, stiffness_heading(true));
    if (sc.current_cross_beam == 0) sc.current_cross_beam = sc.initial_cross_beam;
    show_cross_beams(d, name_text);
  } else if (from == cross_beam_kind && girder_kind(to)) {
    d.set_text(stiff_item_label, "主桁"_sj);
    d.set_text(stiff_heading, stiffness_heading(false));
    if (sc.current_girder == 0) sc.current_girder = 1;
    d.set_list(stiff_name_combo, girder_names());
    d.set_range(stiff_item_spin, 1, std::max(a.girder_grid_area.main_girder_count, 1));
    d.set_position(stiff_item_spin, sc.current_girder);
    name_text = girder_name(sc.current_girder);
    d.set_text(stiff_name_combo, name_text);
  }
  return current_item(to);
}

// The item of kind whose name equals name, 0 when none does.
std::int32_t item_named(std::int32_t kind, const std::string& name) {
  const auto& a = areas();
  const auto& sc = a.stiffness_compare_area;
  if (kind == cross_beam_kind) {
    for (std::int32_t i = 1; i <= sc.cross_beam_count; ++i)
      if (line_name(get(sc.cross_beam_list, 0, i)) == name) return i;
    return 0;
  }
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g)
    if (girder_name(g) == name) return g;
  return 0;
}

bool valid_item(std::int32_t kind, std::int32_t item) {
  const auto& a = areas();
  const std::int32_t count =
      kind == cross_beam_kind ? a.stiffness_compare_area.cross_beam_count : a.girder_grid_area.main_girder_count;
  return item >= 1 && item <= count;
}

void set_item(std::int32_t kind, std::int32_t item) {
  auto& sc = areas().stiffness_compare_area;
  (kind == cross_beam_kind ? sc.current_cross_beam : sc.current_girder) = item;
}

std::string name20(std::string_view s) { return std::string(trim_right(s.substr(0, safe_cut_length(s, 20)))); }

}  // namespace

const std::string& stiffness_kind_name(std::int32_t kind) {
  static const std::string names[6] = {"", "面積  A "_sj, "剛度 Iy "_sj, "剛度 Iz "_sj, "ねじり J"_sj, "横桁剛度"_sj};
  return kind >= 1 && kind <= 5 ? names[kind] : names[0];
}

const std::string& stiffness_heading(bool cross_beam) {
  static const std::string girder =
      " 横桁区間　　　　　　区間距離　 仮断面定数　実断面定数　 実／仮定      概略鋼重　仮定鋼重　概略/仮定"_sj;
  static const std::string beam =
      " 主桁区間　　　　　　横桁長さ　 仮剛度定数　実剛度定数　 実／仮定      概略鋼重　仮定鋼重　概略/仮定"_sj;
  return cross_beam ? beam : girder;
}

std::string stiffness_share_text(double percent) {
  std::string s(trim_left(fmt_f(percent, 20, 1)));
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

const pf::DialogTemplate& stiffness_compare_dialog_template() {
  static const pf::DialogTemplate t = build_template();
  return t;
}

void grid_stiffness_dialog_on_control(pf::Dialog& d, int id, pf::DialogEvent event) {
  auto& a = areas();
  auto& sc = a.stiffness_compare_area;
  // Whatever closes the dialog without a button (its title bar, Esc) must not act on the
  // request of an earlier pass: the dialog starts from "close".
  if (event == pf::DialogEvent::init) {
    request_code() = 0;
    return;
  }

  std::string remembered = name20(item_name(sc.current_kind));
  std::string name_text = remembered;
  std::int32_t new_kind = sc.current_kind, new_item = current_item(sc.current_kind), new_stage = sc.stage;

  switch (id) {
    case stiff_ok_button:
      request_code() = 0;
      d.end(0);
      return;
    case stiff_exchange_button: {
      request_code() = 1;
      double v = 0;
      if (read_share(d.text(stiff_actual_share), v)) sc.actual_share = v;
      // An exchange with no designed share would rewrite the analysis input unchanged and run
      // the solver for nothing: refuse it here, where the share is read.
      if (!(sc.actual_share > 0)) {
        request_code() = 0;
        pf::rt().message_box("実割合(%)が 0 です．0 より大きく 100 以下の値を選んでから剛度入替え再計算して下さい．"_sj,
                             "剛度の比較"_sj, pf::MsgButtons::ok, pf::MsgIcon::exclamation);
        return;
      }
      d.end(1);
      return;
    }
    case stiff_no_update_button:
      request_code() = 2;
      d.end(2);
      return;
    case stiff_actual_share: {
      request_code() = 0;
      double v = 0;
      if (read_share(d.text(stiff_actual_share), v)) {
        sc.actual_share = v;
        d.set_text(stiff_assumed_share, stiffness_share_text(100.0 - v));
      }
      return;
    }
    default:
      break;
  }

  request_code() = 0;
  switch (id) {
    case stiff_always_show: sc.always_show = d.checked(id) ? yes : no; break;
    case stiff_always_redesign: sc.always_redesign = d.checked(id) ? yes : no; break;
    case stiff_redesign_next: sc.redesign_next_time = d.checked(id) ? yes : no; break;
    case stiff_keep_cross_beam: sc.update_cross_beam_stiffness = d.checked(id) ? no : yes; break;
    case stiff_show_sway:
      sc.show_sway_bracing = d.checked(id) ? yes : no;
      rebuild_cross_beam_list(sc.show_sway_bracing != no);
      sc.current_cross_beam = 1;
      if (sc.current_kind == cross_beam_kind) {
        show_cross_beams(d, name_text);
        new_item = 1;  // the entry at the old position may be gone from the new list
      }
      break;
    case stiff_stage_combo: {
      const std::string stage = std::string(trim_right(d.text(id)));
      if (stage == "非合成"_sj || stage == "合成前"_sj) new_stage = 1;
      else if (stage == "合成後"_sj) new_stage = 2;
      break;
    }
    case stiff_name_combo: name_text = name20(d.text(id)); break;
    case stiff_item_spin: new_item = d.position(id); break;
    case stiff_kind_spin:
    case stiff_kind_combo: {
      std::int32_t kind = new_kind;
      if (id == stiff_kind_spin) {
        kind = d.position(id);
      } else {
        const std::string text = std::string(d.text(id));
        const std::string_view typed = trim_right(std::string_view(text).substr(0, safe_cut_length(text, 8)));
        for (std::int32_t k = 1; k <= 5; ++k)
          if (trim_right(stiffness_kind_name(k)) == typed) kind = k;
      }
      if (kind >= 1 && kind <= 5) {
        if (kind != sc.current_kind) new_item = switch_kind_family(d, sc.current_kind, kind, name_text);
        new_kind = kind;
      }
      break;
    }
    default:
      break;
  }

  // Settle the selection.
  bool changed = false;
  if (new_kind != sc.current_kind) {
    sc.current_kind = new_kind;
    changed = true;
  }
  if (new_item != current_item(sc.current_kind) && valid_item(sc.current_kind, new_item)) {
    set_item(sc.current_kind, new_item);
    changed = true;
  }
  if (new_stage != sc.stage) {
    sc.stage = new_stage;
    changed = true;
  }
  if (!changed && name_text == remembered) return;
  if (name_text != remembered) {
    remembered = name_text;
    const std::int32_t found = item_named(sc.current_kind, name_text);
    if (found > 0) set_item(sc.current_kind, found);
  }
  if (current_item(sc.current_kind) == 0) return;

  if (id != stiff_kind_combo) d.set_text(stiff_kind_combo, stiffness_kind_name(sc.current_kind));
  d.set_position(stiff_kind_spin, sc.current_kind);
  if (id != stiff_name_combo) d.set_text(stiff_name_combo, item_name(sc.current_kind));
  d.set_position(stiff_item_spin, current_item(sc.current_kind));
  grid_stiffness_compare_list(&d, 1);
}

}  // namespace kavo::section
