// The headless runtime: programs run in-process with a script, as the program shells run them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <thread>

#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/units.hpp"
#include "test_support.hpp"

namespace kavo::platform {
namespace {

using testing_support::read_bytes;
using testing_support::TempFolder;

HeadlessOptions options_with(std::string script, bool strict = false) {
  HeadlessOptions o;
  o.program_name = "TESTPROG";
  o.script_text = std::move(script);
  o.strict = strict;
  return o;
}

RunOutcome run(HeadlessRuntime& runtime, std::function<bool()> build_menus, std::function<void()> main) {
  return run_headless(runtime, ProgramHooks{"TESTPROG", std::move(build_menus), std::move(main)});
}

bool has_line(const std::vector<std::string>& transcript, std::string_view needle) {
  for (const auto& line : transcript)
    if (line.find(needle) != std::string::npos) return true;
  return false;
}

std::string joined(const std::vector<std::string>& transcript) {
  std::string all;
  for (const auto& line : transcript) all += line + "\n";
  return all;
}

// A small menu bar: menu 1 with a flag item and a greyed item, menu 2 with a built-in action.
struct FlagMenus {
  std::atomic<bool> chosen{false};
  std::atomic<bool> on_window_thread{false};
  std::thread::id window_thread = std::this_thread::get_id();
  bool build() {
    rt().append_menu_item(1, MenuState::enabled, "&File", BuiltinAction::none);
    rt().append_menu_item(1, MenuState::enabled, "&Open", MenuCallback([this](bool&) {
                            on_window_thread = std::this_thread::get_id() == window_thread;
                            chosen = true;
                          }));
    rt().append_menu_item(1, MenuState::greyed, "&Save As", MenuCallback([this](bool&) { chosen = true; }));
    rt().append_menu_item(2, MenuState::enabled, "&Window", BuiltinAction::none);
    rt().append_menu_item(2, MenuState::enabled, "&StatusBar", BuiltinAction::status_bar);
    return true;
  }
};

TEST(HeadlessRun, MenuChoiceRunsOnTheWindowThreadAndIsSeenAfterTheNextMouseEvent) {
  for (const char* choice : {"menu 1 1", "menu \"Open\"", "menu \"&Open  \""}) {
    SCOPED_TRACE(choice);
    HeadlessRuntime runtime(options_with(std::string(choice) + "\nmouse left-up 10 20\n", true));
    FlagMenus menus;
    MouseResult result;
    bool seen = false;
    const auto outcome = run(
        runtime, [&] { return menus.build(); },
        [&] {
          EXPECT_NE(std::this_thread::get_id(), menus.window_thread) << "main runs on its own thread";
          result = rt().wait_mouse(0, 119);
          seen = menus.chosen;
        });
    EXPECT_EQ(outcome.code, 0) << outcome.reason;
    EXPECT_TRUE(seen);
    EXPECT_TRUE(menus.on_window_thread);
    EXPECT_EQ(result.event, unsigned(mouse_left_up));
    EXPECT_EQ(result.x, 10);
    EXPECT_EQ(result.y, 20);
    EXPECT_EQ(runtime.menu_item_count(1), 2);
    EXPECT_EQ(runtime.menu_item(1, 0).text, "&File");
    EXPECT_FALSE(runtime.menu_item(1, 2).enabled);
  }
}

TEST(HeadlessRun, ScriptEventsAreConsumedInOrderAcrossWaits) {
  // The choice between the two mouse events is seen after the second wait, never the first.
  HeadlessRuntime runtime(options_with("mouse move 1 1\nmenu 1 1\nmouse move 2 2\nmenu 2 1\nmouse move 3 3\n", true));
  FlagMenus menus;
  std::vector<bool> seen;
  std::vector<bool> status_bar;
  const auto outcome = run(
      runtime, [&] { return menus.build(); },
      [&] {
        for (int i = 0; i < 3; ++i) {
          const auto r = rt().wait_mouse(0, 119);
          EXPECT_EQ(r.x, i + 1);
          seen.push_back(menus.chosen);
          status_bar.push_back(runtime.status_bar_visible());
        }
      });
  EXPECT_EQ(outcome.code, 0) << outcome.reason;
  EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(status_bar, (std::vector<bool>{true, true, false}));
}

TEST(HeadlessRun, GreyedOrMissingMenuItemsAreScriptErrors) {
  for (bool strict : {false, true}) {
    for (const char* choice : {"menu 1 2", "menu 1 9", "menu \"Nothing\""}) {
      SCOPED_TRACE(std::string(choice) + (strict ? " strict" : ""));
      HeadlessRuntime runtime(options_with(std::string(choice) + "\nmouse move 0 0\n", strict));
      FlagMenus menus;
      const auto outcome = run(runtime, [&] { return menus.build(); }, [&] { rt().wait_mouse(0, 119); });
      EXPECT_FALSE(menus.chosen);
      if (strict) {
        EXPECT_EQ(outcome.code, exit_cancelled);
        EXPECT_NE(outcome.reason.find("line 1"), std::string::npos) << outcome.reason;
      } else {
        EXPECT_EQ(outcome.code, 0) << outcome.reason;
        EXPECT_TRUE(has_line(runtime.transcript(), "skipped script line"));
      }
    }
  }
}

TEST(HeadlessRun, MouseCallbacksRunBeforeTheWaitEndsAndOnlyMaskedEventsEndIt) {
  HeadlessRuntime runtime(options_with("mouse right-down 5 6\nmouse left-up 7 8\n", true));
  std::vector<std::string> calls;
  const auto outcome = run(runtime, nullptr, [&] {
    for (unsigned e : {unsigned(mouse_left_up), unsigned(mouse_right_down)}) {
      rt().register_mouse_callback(0, e, [&](int unit, unsigned event, unsigned keys, int x, int y) {
        calls.push_back(std::to_string(unit) + " " + std::to_string(event) + " " + std::to_string(keys) + " " +
                        std::to_string(x) + " " + std::to_string(y));
      });
    }
    const auto r = rt().wait_mouse(0, 119);  // 119 leaves out right-down
    calls.push_back("wait ended " + std::to_string(r.event));
  });
  EXPECT_EQ(outcome.code, 0) << outcome.reason;
  EXPECT_EQ(calls, (std::vector<std::string>{"0 8 2 5 6", "0 2 0 7 8", "wait ended 2"}));
}

TEST(HeadlessRun, MessageBoxAnswersFromTheScript) {
  struct Case {
    MsgButtons buttons;
    const char* answer;
    int expected;
  };
  const Case cases[] = {
      {MsgButtons::ok, "answer ok", answer_ok},        {MsgButtons::ok_cancel, "answer cancel", answer_cancel},
      {MsgButtons::ok_cancel, "answer 1", answer_ok},  {MsgButtons::yes_no, "answer yes", answer_yes},
      {MsgButtons::yes_no, "answer 7", answer_no},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    HeadlessRuntime runtime(options_with(c.answer, true));
    int answer = 0;
    // Asked from the main thread: the box is handed to the window thread and answered there.
    const auto outcome = run(runtime, nullptr, [&] {
      answer = rt().message_box("本当に終了しますか？"_sj, "確認"_sj, c.buttons, MsgIcon::question);
    });
    EXPECT_EQ(outcome.code, 0) << outcome.reason;
    EXPECT_EQ(answer, c.expected);
    EXPECT_TRUE(has_line(runtime.transcript(), "message-box \"確認\" \"本当に終了しますか？\""));
    EXPECT_TRUE(has_line(runtime.transcript(), "-> " + std::to_string(c.expected)));
  }
}

TEST(HeadlessRun, UnansweredMessageBoxesTakeTheirDefaultUnlessStrict) {
  struct Case {
    std::string script;
    MsgButtons buttons;
    int preset;
    int expected;
  };
  const Case cases[] = {
      {"", MsgButtons::ok_cancel, 0, answer_ok},
      {"", MsgButtons::yes_no, 0, answer_yes},
      {"", MsgButtons::yes_no, answer_no, answer_no},
      {"", MsgButtons::ok, answer_yes, answer_ok},  // a preset that does not fit is ignored
      {"mouse move 1 1", MsgButtons::ok_cancel, answer_cancel, answer_cancel},  // an event is no answer
      {"answer yes", MsgButtons::ok_cancel, 0, answer_ok},                      // a wrong answer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script + " preset " + std::to_string(c.preset));
    HeadlessRuntime runtime(options_with(c.script));
    RuntimeScope scope(runtime);
    EXPECT_EQ(rt().message_box("text", "caption", c.buttons, MsgIcon::stop, c.preset), c.expected);
    EXPECT_TRUE(has_line(runtime.transcript(), "-> " + std::to_string(c.expected)));
    EXPECT_EQ(runtime.unused_script_lines(), c.script.rfind("mouse", 0) == 0 ? 1 : 0);

    HeadlessRuntime strict(options_with(c.script, true));
    RuntimeScope strict_scope(strict);
    try {
      rt().message_box("text", "caption", c.buttons, MsgIcon::stop, c.preset);
      ADD_FAILURE() << "strict mode answered";
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.code, exit_cancelled);
      EXPECT_NE(e.reason.find(c.script.empty() || c.script[0] == 'm' ? "message box caption: text" : "line 1"),
                std::string::npos)
          << e.reason;
    }
  }
}

// A list of three types, OK and Cancel; the call-back keeps the chosen type as it changes.
struct TypeDialog {
  DialogTemplate t{129, "材料計算タイプの選択"_sj, 200, 90,
                   {{1309, ControlKind::drop_list, "", {"KAVO用"_sj, "標準"_sj, "材質20文字"_sj}, 10, 10, 120, 60},
                    {1310, ControlKind::button, "OK", {}, 10, 50, 40, 14},
                    {1311, ControlKind::button, "ｷｬﾝｾﾙ"_sj, {}, 60, 50, 40, 14},
                    {1312, ControlKind::check_box, "keep", {}, 10, 30, 40, 14},
                    {1313, ControlKind::edit, "", {}, 10, 70, 40, 14}}};
  int type = 2;
  bool wanted = true;
  std::vector<std::string> events;
  DialogCallback callback() {
    return [this](Dialog& d, int control, DialogEvent event) {
      events.push_back(std::to_string(control) + ":" + std::to_string(int(event)));
      if (event == DialogEvent::init) d.set_selection(1309, type);
      if (control == 1309 && event == DialogEvent::selection_changed) type = d.selection(1309);
      if (control == 1310) d.end(1);
      if (control == 1311) {
        wanted = false;
        d.end(2);
      }
      if (control == 1313 && event == DialogEvent::text_changed && d.text(1313) == "off") d.set_enabled(1310, false);
    };
  }
};

TEST(HeadlessRun, DialogWithADropListAndButtons) {
  struct Case {
    std::string script;
    int result;
    int type;
    bool wanted;
    int unused;
  };
  const Case cases[] = {
      {"dialog select 1309 3\ndialog press 1310\n", 1, 3, true, 0},
      {"dialog select 1309 \"KAVO用\"\ndialog check 1312 on\ndialog press 1311\n", 2, 1, false, 0},
      {"dialog esc\ndialog press 1310\n", 0, 2, true, 1},  // Esc ends it without a call-back
      {"", 0, 2, true, 0},                                  // unanswered: closed as with Esc
      {"answer ok\n", 0, 2, true, 1},                       // not a dialog answer
      {"dialog select 1309 2\ndialog press 9999\ndialog press 1310\n", 1, 2, true, 0},  // unknown control skipped
      {"dialog text 1313 \"off\"\ndialog press 1310\ndialog press 1311\n", 2, 2, false, 0},  // disabled OK
      {"dialog select 1309 4\ndialog press 1310\n", 1, 2, true, 0},  // no fourth entry
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessRuntime runtime(options_with(c.script));
    TypeDialog dialog;
    int result = -1;
    const auto outcome = run(runtime, nullptr, [&] { result = rt().run_dialog(dialog.t, dialog.callback()); });
    EXPECT_EQ(outcome.code, 0) << outcome.reason;
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog.type, c.type);
    EXPECT_EQ(dialog.wanted, c.wanted);
    EXPECT_EQ(runtime.unused_script_lines(), c.unused);
    EXPECT_EQ(dialog.events.front(), "0:" + std::to_string(int(DialogEvent::init)));
  }

  // The transcript shows the dialog, its values after set-up and at the end.
  HeadlessRuntime runtime(options_with(cases[0].script));
  TypeDialog dialog;
  run(runtime, nullptr, [&] { rt().run_dialog(dialog.t, dialog.callback()); });
  const auto t = joined(runtime.transcript());
  EXPECT_NE(t.find("dialog-open 129 \"材料計算タイプの選択\"\n"
                   "dialog-values 129 1309:select=2\"標準\" 1312:check=off 1313:text=\"\"\n"
                   "dialog-select 129 1309 3 \"材質20文字\"\n"
                   "dialog-press 129 1310 \"OK\"\n"
                   "dialog-end 129 -> 1 1309:select=3\"材質20文字\" 1312:check=off 1313:text=\"\"\n"),
            std::string::npos)
      << t;
}

TEST(HeadlessRun, StrictModeEndsEveryUnansweredWaitWithItsName) {
  struct Case {
    const char* name;
    std::function<void()> wait;
    const char* message;
  };
  TypeDialog dialog;
  const Case cases[] = {
      {"mouse", [] { rt().wait_mouse(3, 119); }, "mouse wait on window 3"},
      {"message box", [] { rt().message_box("Sure?", "Stop", MsgButtons::yes_no, MsgIcon::question); },
       "message box Stop: Sure?"},
      {"dialog", [&] { rt().run_dialog(dialog.t, dialog.callback()); }, "dialog 129 "},
      {"file dialog",
       [] {
         FileDialogRequest r;
         r.title = "Input Your Filename";
         rt().file_dialog(r);
       },
       "file dialog Input Your Filename"},
      {"typed line",
       [] {
         rt().open_text_window(7, "input");
         std::string line;
         rt().units().read_line(7, line);
       },
       "typed line for window 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRuntime runtime(options_with("", true));
    bool returned = false;
    const auto outcome = run(runtime, nullptr, [&] {
      c.wait();
      returned = true;
    });
    EXPECT_FALSE(returned);
    EXPECT_EQ(outcome.code, exit_cancelled);
    EXPECT_EQ(outcome.reason.rfind("strict mode: the script does not answer the ", 0), 0u) << outcome.reason;
    EXPECT_NE(outcome.reason.find(c.message), std::string::npos) << outcome.reason;
    EXPECT_TRUE(has_line(runtime.transcript(), "(strict mode)"));
  }
}

TEST(HeadlessRun, UnansweredMouseWaitBecomesACloseRequest) {
  struct Case {
    std::string script;
    bool has_handler;
    bool allow;
    int code;
    int handler_calls;
  };
  const Case cases[] = {
      {"", false, false, exit_ok, 0},
      {"", true, true, exit_ok, 1},
      {"", true, false, exit_cancelled, 1},
      // A refused close request from the script is dropped and the wait goes on.
      {"close\nmouse left-up 1 1\n", true, false, exit_ok, 1},
      {"close\n", true, true, exit_ok, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script + (c.allow ? " allow" : " refuse"));
    HeadlessRuntime runtime(options_with(c.script));
    int calls = 0;
    bool returned = false;
    const auto outcome = run(
        runtime,
        [&] {
          if (c.has_handler) rt().set_close_handler([&] {
            ++calls;
            return c.allow;
          });
          return true;
        },
        [&] {
          rt().wait_mouse(0, 119);
          returned = true;
        });
    EXPECT_EQ(outcome.code, c.code) << outcome.reason;
    EXPECT_EQ(calls, c.handler_calls);
    EXPECT_EQ(returned, c.script.find("mouse") != std::string::npos);
  }
}

TEST(HeadlessRun, CloseHandlerMayAskAndEndTheProgram) {
  // The handler asks a question on the window thread; its answer comes from the script.
  HeadlessRuntime runtime(options_with("close\nanswer cancel\nclose\nanswer ok\n", true));
  const auto outcome = run(
      runtime,
      [] {
        rt().set_close_handler([] {
          return rt().message_box("Are you sure that you want to exit the program", "PROG ", MsgButtons::ok_cancel,
                                  MsgIcon::information) == answer_ok;
        });
        return true;
      },
      [] {
        rt().wait_mouse(0, 119);
        ADD_FAILURE() << "the wait returned";
      });
  EXPECT_EQ(outcome.code, exit_ok) << outcome.reason;
  EXPECT_EQ(runtime.unused_script_lines(), 0);
}

TEST(HeadlessRun, ExitStatusOfTheRun) {
  struct Case {
    const char* name;
    std::function<void()> main;
    int code;
    std::string reason;
  };
  const Case cases[] = {
      {"returns", [] {}, exit_ok, ""},
      {"input errors", [] { exit_program(exit_input_errors, "see the .CHK listing"); }, exit_input_errors,
       "see the .CHK listing"},
      {"file error", [] { exit_program(exit_file_error, "cannot read A1.ZOZ"); }, exit_file_error,
       "cannot read A1.ZOZ"},
      {"exit 0 from deep inside", [] { exit_program(exit_ok); }, exit_ok, ""},
      {"fault", [] { throw std::runtime_error("index out of range"); }, exit_internal_fault,
       "internal error: index out of range"},
      // File Exit in a menu call-back: the exit thrown on the window thread ends the main wait.
      {"exit from a menu", [] { rt().wait_mouse(0, 119); }, exit_companion_failed, "from the menu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRuntime runtime(options_with("menu 1 1\nmouse move 0 0\n"));
    const auto outcome = run(
        runtime,
        [] {
          rt().append_menu_item(1, MenuState::enabled, "File", BuiltinAction::none);
          rt().append_menu_item(1, MenuState::enabled, "Exit",
                                MenuCallback([](bool&) { exit_program(exit_companion_failed, "from the menu"); }));
          return true;
        },
        c.main);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.reason, c.reason);
    const auto t = runtime.transcript();
    EXPECT_EQ(t.back(), "exit " + std::to_string(c.code) + (c.reason.empty() ? "" : " \"" + c.reason + "\""));
    // A program that never waited leaves the script's events unused, and the transcript says so.
    EXPECT_EQ(t[t.size() - 2] == "script lines not used: 2", c.code != exit_companion_failed);
  }
}

TEST(HeadlessRun, MenusThatCannotBeBuiltEndTheRunBeforeMain) {
  HeadlessRuntime runtime(options_with(""));
  bool ran = false;
  const auto outcome = run(runtime, [] { return false; }, [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(outcome.code, exit_cancelled);

  HeadlessRuntime bad_script(options_with("mouse left-up 1\n"));
  const auto refused = run(bad_script, nullptr, [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(refused.code, exit_cancelled);
  EXPECT_NE(refused.reason.find("line 1"), std::string::npos) << refused.reason;
}

TEST(HeadlessRun, UnitsAreClosedAtTheEnd) {
  TempFolder tmp;
  const std::string path = path_text(tmp.path() / "left_open.txt");
  HeadlessRuntime runtime(options_with(""));
  const auto outcome = run(runtime, nullptr, [&] {
    ASSERT_EQ(rt().units().open(1003, path, OpenMode::write), IoStatus::ok);
    rt().units().write_line(1003, "line one");
    exit_program(exit_input_errors, "stopped");
  });
  EXPECT_EQ(outcome.code, exit_input_errors);
  EXPECT_FALSE(runtime.units().is_open(1003));
  EXPECT_EQ(read_bytes(tmp.path() / "left_open.txt"), "line one\r\n");
}

TEST(HeadlessRun, TextWindowsFileDialogsTypedLinesAndViewers) {
  HeadlessRuntime runtime(options_with("file \"/data/橋 1/A1.zoz\"\nfile cancel\ntype 1.25 , 2.5\n"));
  std::vector<std::optional<std::string>> chosen;
  std::string typed;
  IoStatus second = IoStatus::ok;
  const auto outcome = run(runtime, nullptr, [&] {
    rt().open_text_window(0, "MAIN_Ver1"_sj);
    rt().units().write_line(0, " FILE_INPUT=A1.zoz   ");
    rt().set_status_text(std::string("どうぞ！"_sj) + std::string(500, ' ') + '\0');
    FileDialogRequest r;
    r.title = "Input Your Filename";
    r.filter = std::string("ZOZ (*.zoz)\0*.zoz\0\0", 19);
    r.initial_name = "*.zoz ";
    chosen.push_back(rt().file_dialog(r));
    r.save = true;
    chosen.push_back(rt().file_dialog(r));
    chosen.push_back(rt().file_dialog(r));  // unanswered: cancelled
    rt().units().read_line(0, typed);
    second = rt().units().read_line(0, typed);
    rt().open_viewer(Runtime::ViewerKind::check_listing, "/data/A1.CHK", true);
  });
  EXPECT_EQ(outcome.code, 0) << outcome.reason;
  ASSERT_EQ(chosen.size(), 3u);
  EXPECT_EQ(chosen[0], "/data/橋 1/A1.zoz"_sj);
  EXPECT_EQ(chosen[1], std::nullopt);
  EXPECT_EQ(chosen[2], std::nullopt);
  EXPECT_EQ(typed, "1.25 , 2.5");
  EXPECT_EQ(second, IoStatus::end_of_file);
  EXPECT_EQ(runtime.window_lines(0), (std::vector<std::string>{" FILE_INPUT=A1.zoz   "}));
  EXPECT_EQ(runtime.window_title(0), "MAIN_Ver1"_sj);
  EXPECT_EQ(runtime.status_text().substr(0, 8), "どうぞ！"_sj);
  EXPECT_EQ(runtime.status_text().size(), 508u) << "the status text ends at its NUL";
  const auto t = joined(runtime.transcript());
  EXPECT_NE(t.find("window-open 0 \"MAIN_Ver1\"\ntext 0 \" FILE_INPUT=A1.zoz\"\nstatus \"どうぞ！\"\n"
                   "file-dialog open \"Input Your Filename\" initial \"*.zoz\" filter \"ZOZ (*.zoz)|*.zoz\" 1 -> "
                   "\"/data/橋 1/A1.zoz\"\n"
                   "file-dialog save \"Input Your Filename\" initial \"*.zoz\" filter \"ZOZ (*.zoz)|*.zoz\" 1 -> "
                   "cancelled\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("typed 0 \"1.25 , 2.5\"\ntyped 0 end-of-file"), std::string::npos) << t;
  EXPECT_NE(t.find("viewer check-listing \"/data/A1.CHK\" with (none set) wait (not started: headless)"),
            std::string::npos)
      << t;
}

TEST(HeadlessRun, TranscriptFileHoldsEveryEventOnOneLine) {
  TempFolder tmp;
  auto options = options_with("menu \"Stop-Execute(終了)\"\nanswer no\nresize 0 30 80\nmouse left-double 3 4\n");
  options.arguments = {"A1.ZOZ", "RUN"};
  options.transcript_path = tmp.path() / "run.log";
  HeadlessRuntime runtime(options);
  const auto outcome = run(
      runtime,
      [] {
        rt().minimise_frame();
        rt().append_menu_item(2, MenuState::enabled, "終了"_sj, BuiltinAction::none);
        rt().append_menu_item(2, MenuState::enabled, "Stop-Execute(終了)"_sj, MenuCallback([](bool& checked) {
                                if (rt().message_box("Are you sure to stop ? ", "PROG", MsgButtons::yes_no,
                                                     MsgIcon::question) == answer_yes)
                                  checked = true;
                              }));
        rt().set_window_list_menu(2);
        return true;
      },
      [] {
        rt().set_menu_state(2, 0, MenuState::greyed);
        rt().set_menu_state(2, 0, MenuState::enabled);
        rt().set_menu_text(2, 0, "Stop    ");
        rt().set_running_message("選択した"_sj);
        rt().set_wait_message("wait");
        rt().toggle_status_bar();
        const auto r = rt().wait_mouse(0, 119);
        EXPECT_EQ(rt().window_size(0).text_rows, 30);
        EXPECT_EQ(r.key_state, 1u);
        rt().note("計算終了"_sj);
        exit_program(exit_input_errors, "入力エラー\nあり"_sj);
      });
  EXPECT_EQ(outcome.code, exit_input_errors);
  const std::string expected =
      "program \"TESTPROG\"\n"
      "argument 1 \"A1.ZOZ\"\n"
      "argument 2 \"RUN\"\n"
      "frame-minimise\n"
      "menu-append 2 0 enabled \"終了\"\n"
      "menu-append 2 1 enabled \"Stop-Execute(終了)\"\n"
      "window-list-menu 2\n"
      "menu-state 2 0 greyed\n"
      "menu-state 2 0 enabled\n"
      "menu-text 2 0 \"Stop    \"\n"
      "running-message \"選択した\"\n"
      "wait-message \"wait\"\n"
      "status-bar off\n"
      "mouse-wait 0 mask 119\n"
      "menu-choice 2 1 \"Stop-Execute(終了)\"\n"
      "message-box \"PROG\" \"Are you sure to stop ? \" yes-no question -> 7\n"
      "window-resize 0 30 80\n"
      "mouse left-double 3 4 keys 1 (ends the wait)\n"
      "note \"計算終了\"\n"
      "exit 1 \"入力エラー\\nあり\"\n";
  EXPECT_EQ(read_bytes(tmp.path() / "run.log"), expected);
  EXPECT_EQ(joined(runtime.transcript()), expected);
}

TEST(HeadlessRun, RunProgramReadsTheEnvironmentAndReportsTheReasonOnStandardError) {
  TempFolder tmp;
  const auto script = tmp.path() / "actions.txt";
  const auto transcript = tmp.path() / "out" / "transcript.txt";
  std::filesystem::create_directories(transcript.parent_path());
  { std::ofstream(script) << "answer yes\n"; }
  ::setenv("KAVO_SCRIPT", script.c_str(), 1);
  ::setenv("KAVO_TRANSCRIPT", transcript.c_str(), 1);
  ::setenv("KAVO_STRICT", "1", 1);
  ::setenv("KAVO_SVG_DIR", (tmp.path() / "svg").c_str(), 1);
  std::string argv0 = "prog", argv1 = "データ.zoz";
  char* argv[] = {argv0.data(), argv1.data(), nullptr};
  std::string argument;
  int first = 0;
  ProgramHooks hooks{"SECTIONPROG", nullptr, [&] {
                       argument = rt().argument(1).value_or("");
                       EXPECT_FALSE(rt().argument(2).has_value());
                       first = rt().message_box("go on?", "確認"_sj, MsgButtons::yes_no, MsgIcon::question);
                       rt().set_colour(0, rgb_hex(0x00FF00));
                       rt().move_to(0, 0, 0);
                       rt().line_to(0, 10, 10);
                       rt().message_box("and now?", "確認"_sj, MsgButtons::yes_no, MsgIcon::question);
                     }};
  ::testing::internal::CaptureStderr();
  const int code = run_program(hooks, 2, argv);
  const std::string err = ::testing::internal::GetCapturedStderr();
  ::unsetenv("KAVO_SCRIPT");
  ::unsetenv("KAVO_TRANSCRIPT");
  ::unsetenv("KAVO_STRICT");
  ::unsetenv("KAVO_SVG_DIR");
  EXPECT_EQ(code, exit_cancelled);
  EXPECT_EQ(argument, "データ.zoz"_sj);
  EXPECT_EQ(first, answer_yes);
  EXPECT_EQ(err, "SECTIONPROG: strict mode: the script does not answer the message box 確認: and now?\n");
  const std::string log = read_bytes(transcript);
  EXPECT_EQ(log.rfind("program \"SECTIONPROG\" strict\nargument 1 \"データ.zoz\"\n", 0), 0u) << log;
  EXPECT_NE(log.find("\nexit 2 \"strict mode"), std::string::npos) << log;
  const std::string svg = read_bytes(tmp.path() / "svg" / "SECTIONPROG_window0.svg");
  EXPECT_NE(svg.find("<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"10\" stroke=\"#00ff00\"/>"), std::string::npos) << svg;

  // A script file that cannot be read ends the run before it starts.
  ::setenv("KAVO_SCRIPT", (tmp.path() / "missing.txt").c_str(), 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(run_program(hooks, 1, argv), exit_file_error);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot read the script file"), std::string::npos);
  ::unsetenv("KAVO_SCRIPT");
}

TEST(HeadlessRun, SettingsRootIsOwnerOnly) {
  TempFolder tmp;
  const auto root = tmp.path() / "kavo root";
  ::setenv("KAVO_ROOT", root.c_str(), 1);
  HeadlessRuntime runtime(options_with(""));
  const std::string text = runtime.settings_root();
  ::unsetenv("KAVO_ROOT");
  EXPECT_EQ(text, path_text(root));
  ASSERT_TRUE(std::filesystem::is_directory(root));
  EXPECT_EQ(std::filesystem::status(root).permissions() &
                (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);

  const char* home = std::getenv("HOME");
  const std::string saved = home ? home : "";
  ::setenv("HOME", tmp.path().c_str(), 1);
  EXPECT_EQ(runtime.settings_root(), path_text(tmp.path() / ".config" / "KAVO"));
  ::setenv("HOME", saved.c_str(), 1);
  EXPECT_TRUE(std::filesystem::is_directory(tmp.path() / ".config" / "KAVO"));
}

}  // namespace
}  // namespace kavo::platform
