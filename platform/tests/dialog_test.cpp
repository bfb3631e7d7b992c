// Dialog controls on the headless runtime: what each kind holds, what the script can do to it,
// what the caller reads after the dialog closed, and the layout check of dialog data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"

namespace kavo::platform {
namespace {

HeadlessOptions options_with(std::string script, bool strict = false) {
  HeadlessOptions o;
  o.program_name = "TESTPROG";
  o.script_text = std::move(script);
  o.strict = strict;
  return o;
}

std::string joined(const std::vector<std::string>& transcript) {
  std::string all;
  for (const auto& line : transcript) all += line + "\n";
  return all;
}

DialogControl control(int id, ControlKind kind, int x, int y, int w, int h, std::vector<std::string> items = {}) {
  DialogControl c;
  c.id = id;
  c.kind = kind;
  c.items = std::move(items);
  c.x = x, c.y = y, c.width = w, c.height = h;
  return c;
}

DialogControl label(std::string text, int x, int y, int w) {
  DialogControl c = control(0, ControlKind::label, x, y, w, 10);
  c.text = std::move(text);
  return c;
}

// A dialog with one control of each new kind: an editable sorted combo, a sorted list, an
// up-down button beside its box, a read-only multi-line box, a box disabled from the start,
// OK as the default button and Cancel.
struct Settings {
  DialogTemplate t;
  std::vector<std::string> events;
  Settings() {
    t.resource_id = 125;
    t.title = "設定"_sj;
    t.width = 200;
    t.height = 120;
    t.font_face = "ＭＳ Ｐゴシック"_sj;
    t.font_points = 9;
    auto& c = t.controls;
    c.push_back(label("太さ"_sj, 5, 7, 30));
    c.push_back(control(10, ControlKind::editable_combo, 40, 5, 50, 80, {"1.00", "0.25", "0.50"}));
    c.back().sorted = true;
    c.push_back(label("色"_sj, 5, 22, 30));
    c.push_back(control(11, ControlKind::drop_list, 40, 20, 50, 80, {"赤"_sj, "青"_sj, "黄"_sj}));
    c.back().sorted = true;
    c.push_back(label("余白"_sj, 5, 37, 30));
    c.push_back(control(12, ControlKind::edit, 40, 35, 30, 12));
    c.push_back(control(13, ControlKind::up_down, 70, 35, 10, 12));
    c.push_back(control(14, ControlKind::edit, 100, 5, 95, 26));
    c.back().read_only = c.back().multi_line = true;
    c.push_back(control(15, ControlKind::edit, 40, 50, 30, 12));
    c.back().enabled = false;
    c.push_back(control(20, ControlKind::button, 40, 100, 40, 14));
    c.back().text = "OK";
    c.back().default_button = true;
    c.push_back(control(21, ControlKind::button, 90, 100, 40, 14));
    c.back().text = "ｷｬﾝｾﾙ"_sj;
  }
  DialogCallback callback() {
    return [this](Dialog& d, int id, DialogEvent e) {
      events.push_back(std::to_string(id) + ":" + std::to_string(int(e)));
      if (e == DialogEvent::init) {
        d.set_text(10, "0.50");
        d.set_text(11, "青"_sj);
        d.set_range(13, 20, 60);
        d.set_position(13, 25);
        d.set_text(12, d.text(13));
        d.set_text(14, "C:/a.DXF\r\n*=横桁名"_sj);
      }
      if (id == 13 && e == DialogEvent::position_changed) d.set_text(12, d.text(13));
      if (id == 20 && e == DialogEvent::clicked) d.end(1);
      if (id == 21 && e == DialogEvent::clicked) d.end(2);
    };
  }
};

struct DialogRun {
  HeadlessRuntime runtime;
  RunOutcome outcome;
  int result = -1;
  DialogValues values;
  DialogRun(Settings& s, std::string script, bool strict = false) : runtime(options_with(std::move(script), strict)) {
    outcome = run_headless(runtime, ProgramHooks{"TESTPROG", nullptr, [&] {
                                                   result = rt().run_dialog(s.t, s.callback(), &values);
                                                 }});
  }
};

TEST(DialogValuesAfterClose, ComboKeepsWhatWasPickedOrTyped) {
  struct Case {
    const char* script;
    const char* text;  // read after the dialog closed
    int selection;     // in sorted order 0.25, 0.50, 1.00
  };
  const Case cases[] = {
      {"dialog press 20\n", "0.50", 2},                            // as filled
      {"dialog select 10 3\ndialog press 20\n", "1.00", 3},        // picked by number, sorted order
      {"dialog select 10 \"0.25\"\ndialog press 20\n", "0.25", 1},  // picked by text
      {"dialog text 10 \"0.35\"\ndialog press 20\n", "0.35", 0},    // typed, not an entry
      {"dialog text 10 \"1.00\"\ndialog esc\n", "1.00", 3},         // Esc keeps what was shown
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Settings s;
    DialogRun r(s, c.script, true);
    ASSERT_EQ(r.outcome.code, 0) << r.outcome.reason;
    EXPECT_EQ(r.values.text(10), c.text);
    EXPECT_EQ(r.values.selection(10), c.selection);
    EXPECT_EQ(r.values.controls.at(10).items, (std::vector<std::string>{"0.25", "0.50", "1.00"}));
  }
}

TEST(DialogValuesAfterClose, ListsUpDownsAndBoxes) {
  Settings s;
  DialogRun r(s, "dialog select 11 \"黄\"\ndialog spin 13 up\ndialog press 20\n", true);
  ASSERT_EQ(r.outcome.code, 0) << r.outcome.reason;
  EXPECT_EQ(r.result, 1);
  // sorted by cp932 bytes: 黄 (89A9) 青 (90C2) 赤 (90D4)
  EXPECT_EQ(r.values.controls.at(11).items, (std::vector<std::string>{"黄"_sj, "青"_sj, "赤"_sj}));
  EXPECT_EQ(r.values.selection(11), 1);
  EXPECT_EQ(r.values.text(11), "黄"_sj);
  EXPECT_EQ(r.values.position(13), 26);
  EXPECT_EQ(r.values.text(13), "26");
  EXPECT_EQ(r.values.text(12), "26");
  EXPECT_EQ(r.values.text(14), "C:/a.DXF\r\n*=横桁名"_sj);
  EXPECT_FALSE(r.values.enabled(15));
  EXPECT_TRUE(r.values.enabled(12));
  EXPECT_FALSE(r.values.has(0));  // labels hold nothing
  EXPECT_EQ(r.values.text(999), "");
}

TEST(DialogScript, UpDownStopsAtItsEndsAndRefusesPositionsOutsideIt) {
  struct Case {
    const char* script;
    int position;
    int moves;  // position_changed events
    bool refused;
  };
  const Case cases[] = {
      {"dialog spin 13 down\ndialog spin 13 down\n", 23, 2, false},
      {"dialog spin 13 60\ndialog spin 13 up\n", 60, 1, false},  // at the top a click does nothing
      {"dialog spin 13 20\ndialog spin 13 down\n", 20, 1, false},
      {"dialog spin 13 25\n", 25, 0, false},  // already there
      {"dialog spin 13 61\n", 25, 0, true},
      {"dialog spin 13 -3\n", 25, 0, true},
      {"dialog spin 12 up\n", 25, 0, true},  // an edit box is no up-down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    for (const bool strict : {false, true}) {
      Settings s;
      DialogRun r(s, std::string(c.script) + "dialog press 20\n", strict);
      if (c.refused && strict) {
        EXPECT_EQ(r.outcome.code, exit_cancelled);
        continue;
      }
      ASSERT_EQ(r.outcome.code, 0) << r.outcome.reason;
      EXPECT_EQ(r.values.position(13), c.position);
      EXPECT_EQ(r.values.text(12), std::to_string(c.position));
      int moves = 0;
      for (const auto& e : s.events) moves += e == "13:" + std::to_string(int(DialogEvent::position_changed));
      EXPECT_EQ(moves, c.moves);
    }
  }
}

TEST(DialogScript, ActionsTheControlDoesNotTakeAreRefused) {
  const char* scripts[] = {
      "dialog text 14 \"x\"\n",     // read-only box
      "dialog text 15 \"x\"\n",     // disabled from the start
      "dialog text 11 \"赤\"\n",    // a drop-down list takes no typing
      "dialog select 10 4\n",       // no fourth entry
      "dialog select 12 1\n",       // not a list
      "dialog focus 99\n",          // no such control
      "dialog check 20 on\n",       // a button is no check box
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    Settings strict_run;
    DialogRun strict(strict_run, std::string(script) + "dialog press 20\n", true);
    EXPECT_EQ(strict.outcome.code, exit_cancelled);
    Settings lenient_run;
    DialogRun lenient(lenient_run, std::string(script) + "dialog press 20\n");
    EXPECT_EQ(lenient.outcome.code, 0);
    EXPECT_EQ(lenient.result, 1);
    EXPECT_EQ(lenient.values.text(10), "0.50");  // nothing changed
    EXPECT_EQ(lenient.values.text(14), "C:/a.DXF\r\n*=横桁名"_sj);
    EXPECT_EQ(lenient.values.text(15), "");
    EXPECT_NE(joined(lenient.runtime.transcript()).find("skipped script line"), std::string::npos);
  }
}

TEST(DialogScript, EnterPressesTheDefaultButtonAndFocusMovesWithEvents) {
  Settings s;
  DialogRun r(s, "dialog focus 12\ndialog focus 10\ndialog focus 10\ndialog enter\n", true);
  ASSERT_EQ(r.outcome.code, 0) << r.outcome.reason;
  EXPECT_EQ(r.result, 1);
  const auto ev = [](int id, DialogEvent e) { return std::to_string(id) + ":" + std::to_string(int(e)); };
  EXPECT_EQ(s.events, (std::vector<std::string>{ev(0, DialogEvent::init), ev(12, DialogEvent::focus_gained),
                                                ev(12, DialogEvent::focus_lost), ev(10, DialogEvent::focus_gained),
                                                ev(20, DialogEvent::clicked)}));
  const std::string t = joined(r.runtime.transcript());
  EXPECT_NE(t.find("dialog-values 125 10:text=\"0.50\" 11:select=2\"青\" 12:text=\"25\" 13:position=25 "
                   "14:text=\"C:/a.DXF\\r\\n*=横桁名\" 15:text=\"\"\n"
                   "dialog-focus 125 12\ndialog-focus 125 10\ndialog-focus 125 10\n"
                   "dialog-enter 125 20 \"OK\"\ndialog-end 125 -> 1 "),
            std::string::npos)
      << t;

  // Without a default button Enter does nothing but is named in the transcript.
  Settings none;
  none.t.controls[none.t.controls.size() - 2].default_button = false;
  DialogRun lenient(none, "dialog enter\ndialog press 21\n");
  EXPECT_EQ(lenient.result, 2);
  EXPECT_NE(joined(lenient.runtime.transcript()).find("has no default button"), std::string::npos);
}

TEST(DialogScript, ProgramCallsFollowEachKindsRules) {
  Settings s;
  std::vector<std::string> seen;
  auto inner = s.callback();
  HeadlessRuntime runtime(options_with("dialog press 20\n", true));
  run_headless(runtime, ProgramHooks{"TESTPROG", nullptr, [&] {
                                       rt().run_dialog(s.t, [&](Dialog& d, int id, DialogEvent e) {
                                         inner(d, id, e);
                                         if (e != DialogEvent::init) return;
                                         d.set_text(11, "緑"_sj);  // no such entry: the choice stays
                                         seen.push_back(d.text(11));
                                         d.set_list(11, {"緑"_sj, "青"_sj});  // still holds 青, first once sorted
                                         seen.push_back(std::to_string(d.selection(11)) + d.text(11));
                                         d.set_list(11, {"緑"_sj});  // 青 is gone
                                         seen.push_back(std::to_string(d.selection(11)) + d.text(11));
                                         d.set_selection(10, 1);
                                         seen.push_back(d.text(10));
                                         d.set_selection(10, 0);
                                         seen.push_back("[" + d.text(10) + "]");
                                         d.set_text(13, " 99 ");  // clamped into 20..60
                                         seen.push_back(d.text(13));
                                         d.set_text(13, "4x");  // not a whole number: kept
                                         seen.push_back(std::to_string(d.position(13)));
                                         d.set_range(13, 0, 10);
                                         seen.push_back(std::to_string(d.position(13)));
                                         seen.push_back(std::to_string(d.item_count(10)) + d.item(10, 3) + "[" +
                                                        d.item(10, 4) + "]");
                                         seen.push_back(std::to_string(d.position(12)));  // not an up-down
                                         d.set_enabled(15, true);
                                         seen.push_back(d.enabled(15) ? "on" : "off");
                                       });
                                     }});
  EXPECT_EQ(seen, (std::vector<std::string>{"青"_sj, std::string("1") + "青"_sj, "0", "0.25", "[]", "60", "60", "10",
                                            "31.00[]", "0", "on"}));
}

// Asking for an entry outside a list, or of a control the dialog does not have, gives nothing;
// a list without a choice gets none from new entries, not even from an empty one.
TEST(DialogScript, QueriesOutsideAControlGiveNothing) {
  Settings s;
  std::vector<std::string> seen;
  auto inner = s.callback();
  HeadlessRuntime runtime(options_with("dialog press 20\n", true));
  run_headless(runtime, ProgramHooks{"TESTPROG", nullptr, [&] {
                                       rt().run_dialog(s.t, [&](Dialog& d, int id, DialogEvent e) {
                                         inner(d, id, e);
                                         if (e != DialogEvent::init) return;
                                         for (int index1 : {0, -1, 4}) seen.push_back("[" + d.item(10, index1) + "]");
                                         seen.push_back("[" + d.item(99, 1) + "]");  // no such control
                                         seen.push_back(std::to_string(d.position(99)) + d.text(99) +
                                                        std::to_string(d.selection(99) + d.item_count(99)));
                                         d.set_selection(11, 0);
                                         d.set_list(11, {"", "青"_sj});
                                         seen.push_back(std::to_string(d.selection(11)) + "[" + d.text(11) + "]");
                                       });
                                     }});
  EXPECT_EQ(seen, (std::vector<std::string>{"[]", "[]", "[]", "[]", "00", "0[]"}));
}

TEST(DialogScript, NewActionsParseAndBadFormsAreSyntaxErrors) {
  std::string error;
  const auto lines = parse_script("dialog spin 5 up\ndialog spin 5 -3\ndialog focus 7\ndialog enter\n", error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(lines.size(), 4u);
  for (const char* bad : {"dialog spin 5", "dialog spin 5 sideways", "dialog spin 5 \"up\"", "dialog focus",
                          "dialog enter 3", "dialog spin x up"}) {
    SCOPED_TRACE(bad);
    parse_script(bad, error);
    EXPECT_NE(error.find("dialog takes"), std::string::npos) << error;
  }
}

// One runtime driven through two dialogs, the script of the second added after the first.
TEST(DialogScript, LinesAddedLaterAnswerLaterWaits) {
  HeadlessRuntime runtime(options_with("dialog select 10 1\ndialog press 20\n", true));
  RuntimeScope scope(runtime);
  Settings first, second;
  DialogValues values;
  EXPECT_EQ(rt().run_dialog(first.t, first.callback(), &values), 1);
  EXPECT_EQ(values.text(10), "0.25");
  EXPECT_NE(runtime.add_script("dialog spin 13 up\n\"unclosed"), "");  // refused whole
  EXPECT_NE(runtime.add_script("dialog spin 13 up\ndialog spin 13 sideways\n").find("line 2"), std::string::npos);
  EXPECT_EQ(runtime.add_script("# second dialog\ndialog spin 13 up\ndialog press 21\n"), "");
  EXPECT_EQ(rt().run_dialog(second.t, second.callback(), &values), 2);
  EXPECT_EQ(values.position(13), 26);
  EXPECT_EQ(runtime.unused_script_lines(), 0);
}

// ---- layout check ---------------------------------------------------------------------------

TEST(DialogLayout, SoundDataHasNoFaults) {
  Settings s;
  DialogControl frame = control(0, ControlKind::group_box, 2, 2, 196, 64);
  frame.text = "基本設定"_sj;
  s.t.controls.push_back(frame);
  EXPECT_EQ(dialog_layout_faults(s.t), std::vector<std::string>{});
}

TEST(DialogLayout, EachFaultIsNamed) {
  struct Case {
    const char* what;
    std::function<void(DialogTemplate&)> change;
    const char* fault;
  };
  const Case cases[] = {
      {"two boxes on one place", [](DialogTemplate& t) { t.controls.push_back(control(30, ControlKind::edit, 45, 37, 20, 12)); },
       "edit 12 and edit 30 overlap"},
      {"a label over a list's field",
       [](DialogTemplate& t) { t.controls.push_back(label("x", 60, 25, 40)); }, "drop-down list 11 and label #"},
      {"a caption in an edit's text", [](DialogTemplate& t) { t.controls[5].text = "余白"_sj; },
       "edit 12 carries the text \"余白\""},
      {"a caption in a list's text", [](DialogTemplate& t) { t.controls[3].text = "色"_sj; },
       "drop-down list 11 carries the text"},
      {"entries on an edit box", [](DialogTemplate& t) { t.controls[5].items = {"1"}; }, "edit 12 has entries"},
      {"a group box cutting through a control",
       [](DialogTemplate& t) { t.controls.push_back(control(0, ControlKind::group_box, 35, 30, 40, 40)); },
       "overlap"},
      {"outside the dialog", [](DialogTemplate& t) { t.controls.push_back(control(31, ControlKind::button, 180, 110, 40, 14)); },
       "button 31 lies outside the dialog"},
      {"an id used twice", [](DialogTemplate& t) { t.controls.push_back(control(12, ControlKind::check_box, 100, 60, 40, 10)); },
       "id 12 is used twice"},
      {"two default buttons", [](DialogTemplate& t) { t.controls.back().default_button = true; }, "2 default buttons"},
      {"an addressable control without an id",
       [](DialogTemplate& t) { t.controls.push_back(control(0, ControlKind::edit, 100, 70, 40, 12)); },
       "has no id"},
      {"no size", [](DialogTemplate& t) { t.controls[5].width = 0; }, "edit 12 has no size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Settings s;
    c.change(s.t);
    const auto faults = dialog_layout_faults(s.t);
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_NE(all.find(c.fault), std::string::npos) << all;
    EXPECT_EQ(all.rfind("dialog 125: ", 0), 0u) << all;
  }
}

TEST(DialogLayout, DropDownsCountWithTheirClosedField) {
  DialogTemplate t;
  t.resource_id = 1;
  t.width = t.height = 100;
  t.controls = {control(1, ControlKind::drop_list, 0, 0, 50, 80), control(2, ControlKind::editable_combo, 0, 12, 50, 80),
                control(3, ControlKind::list_box, 0, 24, 50, 30), control(4, ControlKind::edit, 0, 54, 50, 12)};
  EXPECT_EQ(dialog_layout_faults(t), std::vector<std::string>{});
  t.controls[3].y = 40;  // inside the open list box
  EXPECT_EQ(dialog_layout_faults(t), (std::vector<std::string>{"dialog 1: list box 3 and edit 4 overlap"}));
}

// Controls that share an edge sit side by side, whichever is listed first; one unit more and
// they overlap.
TEST(DialogLayout, SharedEdgesAreNotOverlaps) {
  const struct {
    int x, y;  // of the second edit, the first being at (20, 20) and 20 x 12
    bool overlap;
  } cases[] = {{40, 20, false}, {0, 20, false}, {20, 32, false}, {20, 8, false},
               {39, 20, true},  {1, 20, true},  {20, 31, true},  {20, 9, true}};
  for (const auto& c : cases) {
    for (bool first_listed_first : {true, false}) {
      SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + (first_listed_first ? "" : " reversed"));
      DialogTemplate t;
      t.resource_id = 1;
      t.width = t.height = 100;
      DialogControl a = control(1, ControlKind::edit, 20, 20, 20, 12), b = control(2, ControlKind::edit, c.x, c.y, 20, 12);
      t.controls = first_listed_first ? std::vector<DialogControl>{a, b} : std::vector<DialogControl>{b, a};
      EXPECT_EQ(dialog_layout_faults(t).size(), c.overlap ? 1u : 0u);
    }
  }
}

// A control on its group box's frame lies inside it, on any of the four edges and whichever is
// listed first; one unit beyond an edge and it cuts through the frame.
TEST(DialogLayout, ControlsOnAGroupsEdgesLieInsideIt) {
  const struct {
    const char* where;
    int x, y;  // of a 20 x 12 edit; the group spans (10, 10) to (70, 50)
    bool inside;
  } cases[] = {{"left edge", 10, 20, true},  {"top edge", 30, 10, true},  {"right edge", 50, 20, true},
               {"bottom edge", 30, 38, true}, {"left of it", 9, 20, false}, {"above it", 30, 9, false},
               {"right of it", 51, 20, false}, {"below it", 30, 39, false}};
  for (const auto& c : cases) {
    for (bool group_first : {true, false}) {
      SCOPED_TRACE(std::string(c.where) + (group_first ? "" : ", group listed last"));
      DialogTemplate t;
      t.resource_id = 1;
      t.width = t.height = 100;
      const DialogControl group = control(0, ControlKind::group_box, 10, 10, 60, 40);
      const DialogControl box = control(2, ControlKind::edit, c.x, c.y, 20, 12);
      t.controls = group_first ? std::vector<DialogControl>{group, box} : std::vector<DialogControl>{box, group};
      const auto faults = dialog_layout_faults(t);
      if (c.inside) {
        EXPECT_EQ(faults, std::vector<std::string>{});
      } else {
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find("edit 2"), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find("overlap"), std::string::npos) << faults[0];
      }
    }
  }
}

}  // namespace
}  // namespace kavo::platform
