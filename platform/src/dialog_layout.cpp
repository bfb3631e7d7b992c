// The check of dialog data that every dialog's test runs: a template that passes can be built
// by any backend without controls hiding one another or captions showing up as content.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"

namespace kavo::platform {

namespace {

struct Frame {
  int x1, y1, x2, y2;  // half-open: [x1, x2) x [y1, y2)
};

bool shows_value(ControlKind k) {
  return k == ControlKind::edit || k == ControlKind::drop_list || k == ControlKind::list_box ||
         k == ControlKind::editable_combo || k == ControlKind::up_down;
}

bool has_entries(ControlKind k) {
  return k == ControlKind::drop_list || k == ControlKind::list_box || k == ControlKind::editable_combo;
}

// The place a control takes on the closed dialog: a drop-down shows only its field.
Frame frame_of(const DialogControl& c) {
  int h = c.height;
  if (c.kind == ControlKind::drop_list || c.kind == ControlKind::editable_combo) h = std::min(h, closed_combo_height);
  return {c.x, c.y, c.x + c.width, c.y + h};
}

bool overlap(const Frame& a, const Frame& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

bool inside(const Frame& inner, const Frame& outer) {
  return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 && inner.y2 <= outer.y2;
}

const char* kind_word(ControlKind k) {
  switch (k) {
    case ControlKind::label: return "label";
    case ControlKind::edit: return "edit";
    case ControlKind::button: return "button";
    case ControlKind::check_box: return "check box";
    case ControlKind::radio: return "radio button";
    case ControlKind::drop_list: return "drop-down list";
    case ControlKind::list_box: return "list box";
    case ControlKind::group_box: return "group box";
    case ControlKind::editable_combo: return "editable combo";
    case ControlKind::up_down: return "up-down";
  }
  return "control";
}

// "edit 1261" or "label 3 \"ﾌｧｲﾙ名\"" (static controls by their place in the template and text).
std::string name_of(const DialogControl& c, std::size_t index) {
  std::string out = kind_word(c.kind);
  if (c.id > 0) return out + " " + std::to_string(c.id);
  out += " #" + std::to_string(index + 1);
  if (!c.text.empty()) out += " \"" + cp932_to_utf8(c.text) + "\"";
  return out;
}

}  // namespace

std::vector<std::string> dialog_layout_faults(const DialogTemplate& t) {
  std::vector<std::string> faults;
  const std::string dialog = "dialog " + std::to_string(t.resource_id) + ": ";
  const auto& cs = t.controls;
  std::map<int, std::size_t> seen;
  int defaults = 0;
  for (std::size_t i = 0; i < cs.size(); ++i) {
    const auto& c = cs[i];
    const std::string name = name_of(c, i);
    if (c.id > 0) {
      auto [it, fresh] = seen.emplace(c.id, i);
      if (!fresh) faults.push_back(dialog + "id " + std::to_string(c.id) + " is used twice");
    } else if (c.kind != ControlKind::label && c.kind != ControlKind::group_box) {
      faults.push_back(dialog + name + " has no id to address it by");
    }
    const Frame f = frame_of(c);
    if (c.width <= 0 || c.height <= 0) faults.push_back(dialog + name + " has no size");
    if (f.x1 < 0 || f.y1 < 0 || f.x2 > t.width || f.y2 > t.height)
      faults.push_back(dialog + name + " lies outside the dialog");
    if (shows_value(c.kind) && !c.text.empty())
      faults.push_back(dialog + name + " carries the text \"" + cp932_to_utf8(c.text) +
                       "\", which would show as its content: give the caption a label of its own");
    if (!c.items.empty() && !has_entries(c.kind)) faults.push_back(dialog + name + " has entries but is no list");
    if (c.sorted && !has_entries(c.kind)) faults.push_back(dialog + name + " is sorted but is no list");
    if ((c.read_only || c.multi_line) && c.kind != ControlKind::edit)
      faults.push_back(dialog + name + " is read-only or multi-line but is no edit box");
    if (c.default_button) {
      if (c.kind != ControlKind::button) faults.push_back(dialog + name + " is a default button but is no button");
      ++defaults;
    }
  }
  if (defaults > 1) faults.push_back(dialog + std::to_string(defaults) + " default buttons");
  for (std::size_t i = 0; i < cs.size(); ++i) {
    for (std::size_t j = i + 1; j < cs.size(); ++j) {
      const Frame a = frame_of(cs[i]), b = frame_of(cs[j]);
      if (!overlap(a, b)) continue;
      // A group box frames what lies wholly inside it; group boxes nest.
      const bool ga = cs[i].kind == ControlKind::group_box, gb = cs[j].kind == ControlKind::group_box;
      if ((ga && inside(b, a)) || (gb && inside(a, b))) continue;
      faults.push_back(dialog + name_of(cs[i], i) + " and " + name_of(cs[j], j) + " overlap");
    }
  }
  return faults;
}

}  // namespace kavo::platform
