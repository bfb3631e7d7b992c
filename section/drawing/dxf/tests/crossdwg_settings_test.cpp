// The cross-member drawing settings dialog on the headless runtime, driven by script lines:
// what it shows, how boxes and up-down buttons keep in step, what the buttons store.
#include <gtest/gtest.h>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/drawing/dxf/crossdwg_settings.hpp"
#include "kavo/section/drawing/dxf/crossdwg_sheet.hpp"
#include "kavo/section/drawing/dxf/dxf_settings.hpp"
#include "test_runtime.hpp"

namespace kavo::section {
namespace {

using platform::ControlKind;

struct SettingsDialog : ::testing::Test {
  testing::TestRuntime runtime;
  platform::RuntimeScope scope{runtime};
  AreasGuard guard;
  DxfSettingsArea& s = areas().dxf_settings_area;
  const platform::DialogValues& shown = runtime.last_values;

  // As the cross-beam drafting command prepares the dialog.
  SettingsDialog() {
    dxf_set_default_settings();
    static_cast<DxfSettingsValues&>(areas().dxf_settings_standard_copy) = s;
    s.run_choice_each = s.run_choice_representative = false;
    s.dxf_output_name_text = "C:/bridge/A_計算結果/A_横桁・対傾構_*.DXF  *=横桁名"_sj;
  }
  // Runs the dialog with the user's actions (script lines); strict: every wait is answered.
  int show(const std::string& user) {
    runtime.script(user);
    const int result = crossdwg_run_output_dialog();
    EXPECT_EQ(runtime.unused_script_lines(), 0) << user;
    return result;
  }
  // The value lines of the transcript: the dialog as filled, and as it closed.
  std::string filled() const { return runtime.transcript_lines("dialog-values 125").at(0); }
  // Why the strict runtime stopped the dialog on the user's actions; "" when it did not. An
  // action the dialog takes ends in a wait left unanswered, which gives another reason.
  std::string stop_reason(const std::string& user) {
    runtime.script(user);
    try {
      crossdwg_run_output_dialog();
    } catch (const platform::ProgramExit& e) {
      return e.reason;
    }
    return "";
  }
};

TEST_F(SettingsDialog, DataIsBuiltAsAWindowCanShowIt) {
  const auto& t = crossdwg_settings_dialog_template();
  EXPECT_EQ(platform::dialog_layout_faults(t), std::vector<std::string>{});
  EXPECT_EQ(platform::dialog_layout_faults(crossdwg_sheet_dialog_template()), std::vector<std::string>{});
  EXPECT_EQ(t.font_face, "ＭＳ Ｐゴシック"_sj);
  EXPECT_EQ(t.font_points, 9);
  auto find = [&t](int id) {
    for (const auto& c : t.controls)
      if (c.id == id) return c;
    ADD_FAILURE() << id;
    return platform::DialogControl{};
  };
  EXPECT_EQ(find(1239).kind, ControlKind::editable_combo);
  EXPECT_TRUE(find(1239).sorted);
  EXPECT_TRUE(find(1101).read_only && find(1101).multi_line);
  for (int id : {1111, 1114, 1116, 1119, 1201}) EXPECT_EQ(find(id).kind, ControlKind::up_down) << id;
  for (int id : {1200, 1201, 1139, 1152, 1158, 1154, 1155, 1174, 1175}) EXPECT_FALSE(find(id).enabled) << id;
  for (int id : {1109, 1110, 1135, 1239, 1103}) EXPECT_TRUE(find(id).enabled) << id;
}

TEST_F(SettingsDialog, ShowsTheSettingsInTheirForms) {
  s.arrow_length = 2;
  s.text_size = 3.5;
  s.margin_left = 25;
  s.paper_size = "A0";  // not offered: the paper list stays without a selection
  s.plan_line_weight = 0.3;  // not offered either: the editable list shows it anyway
  EXPECT_EQ(show("dialog esc\n"), 0);  // closed without a button
  EXPECT_EQ(runtime.last_template.resource_id, 125);
  EXPECT_EQ(shown.text(1101), "C:/bridge/A_計算結果/A_横桁・対傾構_*.DXF  *=横桁名"_sj);
  EXPECT_EQ(shown.text(1110), "3.5");
  EXPECT_EQ(shown.text(1265), "25.0");
  EXPECT_EQ(shown.text(1118), "2.00");
  EXPECT_EQ(shown.position(1111), 7);
  EXPECT_EQ(shown.position(1114), 25);
  EXPECT_EQ(shown.text(1109), "20");
  EXPECT_EQ(shown.text(1142), "0.13");
  EXPECT_EQ(shown.text(1199), "1.40");
  EXPECT_EQ(shown.text(1239), "0.30");
  EXPECT_EQ(shown.selection(1239), 0);
  EXPECT_EQ(shown.text(1159), "MSゴシック"_sj);
  EXPECT_EQ(shown.text(1202), "黄"_sj);
  EXPECT_EQ(shown.selection(1112), 0);
  EXPECT_TRUE(shown.checked(1105));
  EXPECT_FALSE(shown.checked(1124));
  EXPECT_TRUE(shown.checked(1129));
  EXPECT_FALSE(shown.enabled(1139));
  EXPECT_FALSE(shown.enabled(1200));
  EXPECT_TRUE(shown.enabled(1110));
  EXPECT_FALSE(s.run_choice_each || s.run_choice_representative);
  EXPECT_NE(filled().find(" 1239:text=\"0.30\""), std::string::npos) << filled();
}

TEST_F(SettingsDialog, RunButtonStoresWhatTheControlsShow) {
  s.text_size = 3.14;
  s.scale = 20.5;
  s.note_size = 4.5;
  s.option_flags(10) = true;
  s.line_type = "点線"_sj;
  EXPECT_EQ(show("dialog press 1103\n"), 1103);
  EXPECT_TRUE(s.run_choice_each);
  EXPECT_FALSE(s.run_choice_representative);
  EXPECT_DOUBLE_EQ(s.text_size, 3.1);
  EXPECT_DOUBLE_EQ(s.scale, 20);
  EXPECT_DOUBLE_EQ(s.note_size, 4.5);
  EXPECT_DOUBLE_EQ(s.plan_line_weight, 0.25);
  EXPECT_EQ(s.line_type, "点線"_sj);
  for (std::size_t n = 1; n <= 100; ++n) EXPECT_EQ(s.option_flags(n), n == 80 || n == 81 || n == 83 || n == 85) << n;
}

TEST_F(SettingsDialog, SecondRunButtonAndCheckBoxes) {
  EXPECT_EQ(show("dialog check 1124 on\ndialog check 1105 off\ndialog press 1204\n"), 1204);
  EXPECT_TRUE(s.run_choice_representative);
  EXPECT_FALSE(s.run_choice_each);
  EXPECT_TRUE(s.option_flags(82));
  EXPECT_FALSE(s.option_flags(80));
}

// The plan line weight is read from the combo's field, whether picked or typed.
TEST_F(SettingsDialog, PlanLineWeightTakesThePickedOrTypedWeight) {
  struct Case {
    const char* user;
    double weight;
    bool accepted;
  };
  const Case cases[] = {
      {"dialog select 1239 \"0.70\"\n", 0.70, true},
      {"dialog select 1239 9\n", 2.00, true},  // the last entry of the sorted list
      {"dialog text 1239 \"0.45\"\n", 0.45, true},
      {"dialog select 1239 \"1.00\"\ndialog text 1239 \" 0.3, 9\"\n", 0.3, true},  // typed over a pick
      {"dialog text 1239 \"\"\n", 0.25, false},
      {"dialog text 1239 \"abc\"\n", 0.25, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    s.plan_line_weight = 0.25;
    s.run_choice_each = false;
    runtime.messages.clear();
    const std::string user = std::string(c.user) + "dialog press 1103\n" + (c.accepted ? "" : "answer ok\ndialog press 1102\n");
    EXPECT_EQ(show(user), c.accepted ? 1103 : 1102);
    EXPECT_DOUBLE_EQ(s.plan_line_weight, c.weight);
    EXPECT_EQ(s.run_choice_each, c.accepted);
    EXPECT_EQ(runtime.messages.size(), c.accepted ? 0u : 1u);
  }
}

TEST_F(SettingsDialog, ScaleOutsideItsListIsAnInputErrorThatKeepsTheDialogOpen) {
  s.scale = 35;
  // The Cancel after the warning reaches the dialog only when it stayed open.
  EXPECT_EQ(show("dialog press 1103\nanswer ok\ndialog press 1102\n"), 1102);
  ASSERT_EQ(runtime.messages.size(), 1u);
  EXPECT_EQ(runtime.messages[0], "不正な入力データが存在します|注意"_sj);
  EXPECT_EQ(runtime.transcript_lines("message-box").at(0),
            "message-box \"注意\" \"不正な入力データが存在します\" ok exclamation -> 1");
  EXPECT_FALSE(s.run_choice_each || s.run_choice_representative);
  EXPECT_EQ(s.scale, 35);
}

TEST_F(SettingsDialog, BadTextKeepsTheGoodValuesAlreadyStored) {
  show("dialog text 1110 \"abc\"\n"
       "dialog text 1120 \"9.5\"\n"
       "dialog select 1109 \"50\"\n"
       "dialog press 1103\n"
       "answer ok\n"
       "dialog press 1102\n");
  EXPECT_EQ(runtime.messages.size(), 1u);
  EXPECT_DOUBLE_EQ(s.title_size, 9.5);
  EXPECT_DOUBLE_EQ(s.scale, 50);
  EXPECT_DOUBLE_EQ(s.text_size, 3.5);
  EXPECT_FALSE(s.run_choice_each);
}

TEST_F(SettingsDialog, BoxesAndUpDownButtonsKeepInStep) {
  struct Case {
    const char* user;
    int control;
    const char* text;  // of the control as the dialog closed
  };
  const Case cases[] = {
      {"dialog text 1110 \"3.5\"\n", 1111, "7"},
      {"dialog text 1110 \"3.5\"\ndialog spin 1111 up\n", 1110, "4.0"},
      {"dialog spin 1111 40\ndialog spin 1111 up\n", 1110, "20.0"},  // the button stops at 40
      {"dialog spin 1111 40\ndialog spin 1111 up\n", 1111, "40"},
      {"dialog spin 1111 10\ndialog text 1110 \"x\"\n", 1111, "10"},  // does not read: the button stays
      {"dialog text 1110 \"99\"\n", 1111, "40"},                      // typed beyond the range
      // aspect ratio 1.0: a relative button from -8 to 11, standing at 1
      {"", 1116, "1"},
      {"dialog spin 1116 up\n", 1115, "1.1"},
      {"dialog text 1115 \"1.5\"\n", 1116, "6"},
      {"dialog spin 1116 -8\n", 1115, "0.1"},
      {"dialog spin 1116 11\n", 1115, "2.0"},
      // arrow length 2.0: from -17 to 42, standing at 2; one click down shows 1.90
      {"", 1119, "2"},
      {"dialog spin 1119 down\n", 1118, "1.90"},
      {"dialog spin 1119 42\n", 1118, "6.00"},
      // margins count whole millimetres from 20 to 60
      {"dialog spin 1114 60\ndialog spin 1114 up\n", 1265, "60.0"},
      {"dialog text 1265 \"61\"\n", 1114, "60"},
      {"dialog select 1290 \"斜線\"\n", 1161, "45.0"},
      {"dialog select 1290 \"斜線\"\ndialog select 1290 \"矢印\"\n", 1161, "15.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    EXPECT_EQ(show(std::string(c.user) + "dialog press 1102\n"), 1102);
    EXPECT_EQ(shown.text(c.control), c.text);
    EXPECT_DOUBLE_EQ(s.text_size, 3.5);  // nothing stored without a run button
    EXPECT_DOUBLE_EQ(s.aspect_ratio, 1.0);
  }
  // The ends of the relative ranges: one step further is no position the button has.
  const std::pair<const char*, const char*> beyond[] = {
      {"dialog spin 1116 -9\n", "up-down 1116 runs from -8 to 11, not to -9"},
      {"dialog spin 1116 12\n", "up-down 1116 runs from -8 to 11, not to 12"},
      {"dialog spin 1119 43\n", "up-down 1119 runs from -17 to 42, not to 43"},
      {"dialog spin 1114 19\n", "up-down 1114 runs from 20 to 60, not to 19"},
  };
  for (auto [user, refused] : beyond) EXPECT_NE(stop_reason(user).find(refused), std::string::npos) << user;
}

TEST_F(SettingsDialog, StandardValuesRestoreEverythingAndCancelKeepsThem) {
  s.text_size = 5;
  s.scale = 40;
  s.plan_line_weight = 0.5;
  s.option_flags(82) = true;
  EXPECT_EQ(show("dialog text 1239 \"0.9\"\ndialog press 1104\ndialog press 1102\n"), 1102);
  EXPECT_NE(filled().find(" 1110:text=\"5.0\""), std::string::npos) << filled();
  EXPECT_NE(filled().find(" 1124:check=on"), std::string::npos) << filled();
  EXPECT_EQ(shown.text(1110), "3.5");
  EXPECT_EQ(shown.position(1111), 7);
  EXPECT_EQ(shown.text(1109), "20");
  EXPECT_EQ(shown.text(1239), "0.25");
  EXPECT_FALSE(shown.checked(1124));
  EXPECT_DOUBLE_EQ(s.text_size, 3.5);
  EXPECT_DOUBLE_EQ(s.scale, 20);
  EXPECT_DOUBLE_EQ(s.plan_line_weight, 0.25);
  EXPECT_FALSE(s.option_flags(82));
  EXPECT_FALSE(s.run_choice_each || s.run_choice_representative);
}

// Each up-down button reaches both ends of its range and no further, and moves its own box.
TEST_F(SettingsDialog, EveryUpDownButtonHasItsRangeAndItsBox) {
  struct Case {
    int updown, minimum, maximum, box;
    const char* at_maximum;  // the box's text with the button at its maximum
  };
  const Case cases[] = {
      {1111, 1, 40, 1110, "20.0"},  {1121, 1, 40, 1120, "20.0"},  {1170, 1, 40, 1169, "20.0"},
      {1184, 1, 40, 1183, "20.0"},  {1166, 1, 40, 1165, "20.0"},  {1138, 1, 40, 1134, "20.0"},
      {1127, 1, 40, 1126, "20.0"},  {1131, 1, 10, 1145, "5.0"},   {1114, 20, 60, 1265, "60.0"},
      {1285, 20, 60, 1117, "60.0"}, {1286, 20, 60, 1266, "60.0"}, {1287, 20, 60, 1267, "60.0"},
      {1130, 10, 60, 1147, "60.0"}, {1162, 1, 90, 1161, "90.0"},  {1123, 1, 10, 1122, "10.0"},
      {1136, 1, 10, 1151, "10.0"},  {1168, 1, 10, 1167, "10.0"},
      {1116, -8, 11, 1115, "2.0"},    // aspect ratio 1.0: 1 to 20 less 9
      {1119, -17, 42, 1118, "6.00"},  // arrow length 2.0: 1 to 60 less 18
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.updown);
    const std::string spin = "dialog spin " + std::to_string(c.updown) + " ";
    EXPECT_EQ(show(spin + std::to_string(c.minimum) + "\n" + spin + std::to_string(c.maximum) + "\ndialog press 1102\n"),
              1102);
    EXPECT_EQ(shown.text(c.box), c.at_maximum);
    const std::string range = "up-down " + std::to_string(c.updown) + " runs from " + std::to_string(c.minimum) +
                              " to " + std::to_string(c.maximum) + ", not to ";
    for (int beyond : {c.minimum - 1, c.maximum + 1}) {
      const std::string b = std::to_string(beyond);
      EXPECT_NE(stop_reason(spin + b + "\n").find(range + b), std::string::npos) << beyond;
    }
  }
}

// Only a mode of zero or less puts the standard values back before the fill.
TEST_F(SettingsDialog, StandardFillRestoresOnlyForModeZeroOrLess) {
  const std::pair<std::int32_t, const char*> cases[] = {{1, "5.0"}, {0, "3.5"}, {-1, "3.5"}};
  for (auto [mode, text] : cases) {
    SCOPED_TRACE(mode);
    s.text_size = 5;
    runtime.script("dialog esc\n");
    const auto fill = [mode](platform::Dialog& d, int, platform::DialogEvent e) {
      if (e == platform::DialogEvent::init) crossdwg_settings_fill_standard(d, mode);
    };
    runtime.run_dialog(crossdwg_settings_dialog_template(), fill, nullptr);
    EXPECT_EQ(runtime.unused_script_lines(), 0);
    EXPECT_EQ(shown.text(1110), text);
    EXPECT_DOUBLE_EQ(s.text_size, mode > 0 ? 5.0 : 3.5);
  }
}

TEST_F(SettingsDialog, EventsTheDialogDoesNotAttachChangeNothing) {
  // A pick in another list and focus moves raise events the dialog does not attach.
  EXPECT_EQ(show("dialog focus 1110\n"
                 "dialog select 1109 \"50\"\n"
                 "dialog focus 1111\n"
                 "dialog select 1135 \"赤\"\n"
                 "dialog esc\n"),
            0);
  EXPECT_EQ(shown.text(1110), "3.5");
  EXPECT_EQ(shown.text(1111), "7");
  EXPECT_EQ(shown.text(1161), "15.0");
  EXPECT_DOUBLE_EQ(s.scale, 20);  // taken only by a run button
  EXPECT_EQ(s.text_colour, "白黒"_sj);
  // Focus on an up-down button is no move of it: the typed 3.14 is not redone as its
  // position's 3.0.
  EXPECT_EQ(show("dialog text 1110 \"3.14\"\ndialog focus 1111\ndialog esc\n"), 0);
  EXPECT_EQ(shown.text(1110), "3.14");
  EXPECT_EQ(shown.text(1111), "6");
  // Disabled and read-only controls take no action at all.
  const std::pair<const char*, const char*> refusals[] = {
      {"dialog select 1139 1\n", "control 1139 of dialog 125 is disabled"},
      {"dialog spin 1201 up\n", "control 1201 of dialog 125 is disabled"},
      {"dialog text 1101 \"x\"\n", "edit field 1101 is read-only"},
  };
  for (auto [user, refused] : refusals) EXPECT_NE(stop_reason(user).find(refused), std::string::npos) << user;
}

}  // namespace
}  // namespace kavo::section
