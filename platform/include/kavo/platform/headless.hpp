#pragma once
// The headless backend of the window runtime: windows, menus, the status bar and drawings are
// kept in memory, user actions come from a script, and every event goes to a transcript.
//
// Environment (read by run_program):
//   KAVO_SCRIPT      script file of user actions (UTF-8); none: an empty script
//   KAVO_TRANSCRIPT  file that receives the transcript (UTF-8, one event a line); none: no file
//   KAVO_STRICT=1    strict mode: a wait that the script does not answer ends the run
//   KAVO_SVG_DIR     folder that receives <program>_window<unit>.svg of every drawn window at exit
//   KAVO_VIEWER_CHK, KAVO_VIEWER_DOC, KAVO_VIEWER_WEB
//                    the check-listing viewer, document viewer and web handler; a headless run
//                    records which one would open and starts nothing
//
// Script language. One action a line; blank lines and lines starting with '#' are skipped.
// Words are separated by blanks; a text with blanks is written in double quotes, in which \" is a
// quote, \\ a backslash and \n a line break. Texts are UTF-8 and reach the program as cp932.
//
//   Events, consumed only while the program waits for the mouse:
//     menu <menu> <item>              choose an item by number (item 1 is the first appended
//                                     after the title); the call-back runs on the window thread
//                                     and the wait goes on
//     menu "<text>"                   choose the first item, in menu order, whose text equals
//                                     <text> once '&' and trailing blanks are removed from both
//     mouse <kind> <x> <y> [keys <n>] a mouse event at pixel (x, y) of the waiting window; kinds
//                                     left-down left-up left-double right-down right-up
//                                     right-double move; keys defaults to the buttons held (1 left,
//                                     2 right): 1 for left-down and left-double, 2 for right-down
//                                     and right-double, 0 otherwise. Call-backs registered for
//                                     the kind run first; an event in the wait's mask ends it
//     close                           a close request of the frame window; the close handler
//                                     decides (refused: the wait goes on)
//     resize <unit> <rows> <columns>  the window's visible size changes; the wait goes on
//   Answers, each consumed by the wait it answers:
//     answer <ok|cancel|yes|no|1|2|6|7>      a message box
//     dialog select <control> <n|"text">     picks an entry of a list or editable combo (1-based,
//                                            or by entry text); call-back selection_changed
//     dialog text <control> "<text>"         types a text into an edit box (not read-only) or an
//                                            editable combo; call-back text_changed
//     dialog spin <control> <up|down|n>      one click on an up-down button (it stops at the
//                                            ends of its range), or a position within the range;
//                                            call-back position_changed when the position moves
//     dialog check <control> <on|off>        a check box or radio button; call-back clicked
//     dialog press <control>                 a push button; call-back clicked
//     dialog enter                           Enter: presses the default button
//     dialog focus <control>                 the control takes the input focus: call-back
//                                            focus_lost for the control that had it, then
//                                            focus_gained
//     dialog esc                             closes the dialog with 0, no call-back
//     file "<path>" | file cancel            the open or save file dialog
//     type "<text>" | type <rest of line>    a typed line for a text window's read_line
//
// Waits the script does not answer: an answer wait (message box, dialog, file dialog, typed
// line) whose next line is not its kind of answer, or any wait at the end of the script:
//   strict mode   the run ends with exit status 2 and a message naming the wait;
//   otherwise     a message box takes its default answer, a dialog closes as with Esc, a file
//                 dialog is cancelled, a read_line gets end of file, and a mouse wait becomes a
//                 close request of the frame (allowed: the run ends with 0; refused: status 2).
// A line that does not fit the wait it reaches (an answer at a mouse wait, an answer that the
// message box has no button for, an unknown or disabled control, a list entry that does not
// exist, a read-only edit box, an up-down position outside the range, Enter without a default
// button, a greyed or missing menu item) ends the run in strict mode and is recorded and skipped
// otherwise. Controls disabled by the template or by the program take no action.
//
// Transcript of a dialog: "dialog-open", "dialog-values" after the init call-back, one line per
// action ("dialog-select", "dialog-text", "dialog-spin", "dialog-check", "dialog-press",
// "dialog-enter", "dialog-focus", "dialog-esc") and "dialog-end" with the result and the values:
// <id>:text="…" (edit, combo), <id>:select=<n>"…" (list), <id>:position=<n> (up-down),
// <id>:check=on|off. The transcript notes script lines left unused at the end of the run.
//
// Threads: run_headless() runs the build-menus hook and then serves the window thread on its
// calling thread while the main hook runs on a second thread. Every script action, call-back,
// message box, dialog and file dialog runs on the window thread; a call from the main thread is
// handed over and waited for. A ProgramExit thrown on the window thread ends the main thread's
// wait with the same exit.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kavo/platform/runtime.hpp"

namespace kavo::platform {

// ---- script ----------------------------------------------------------------------------------
struct ScriptLine {
  int number = 0;                  // line number in the script file
  std::string source;              // the line as written (UTF-8)
  std::vector<std::string> words;  // after unquoting (UTF-8)
  std::vector<bool> quoted;        // per word: it was written in quotes
};
// Parses a script; a syntax error is reported as "line N: ..." in error and parsing stops.
std::vector<ScriptLine> parse_script(std::string_view text, std::string& error);

// ---- drawings ----------------------------------------------------------------------------------
// One entry of a window's display list. Coordinates are window pixels (y down) unless noted.
struct DisplayItem {
  enum class Kind { viewport, world, line, rectangle, text };
  Kind kind = Kind::line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // viewport: pixels; world: world units; text: anchor in x1, y1
  bool y_up = false;                      // world: y axis points up
  bool filled = false;                    // rectangle
  Rgb colour{};
  std::uint16_t pattern = 0xFFFF;  // line and outline rectangle
  bool invert = false;             // drawn in the inverting write mode
  int angle_tenths = 0;            // text, counter-clockwise
  double font_height_px = 16;      // text
  std::string font_face;           // text, cp932
  std::string text;                // text, cp932
};

// The drawing of a window as SVG (UTF-8): width x height pixels, the background colour, one
// clip group per viewport, the world windows as comments, invert-mode items white with
// mix-blend-mode difference. An inverting item drawn a second time over the same place cancels
// the first (when nothing was drawn in copy mode since), as the screen would show it.
std::string display_list_svg(const std::vector<DisplayItem>& items, int width_px, int height_px, Rgb background);

// ---- options -----------------------------------------------------------------------------------
struct HeadlessOptions {
  std::string program_name;             // for the transcript, messages and SVG file names
  std::vector<std::string> arguments;   // command-line arguments 1.., cp932
  std::string script_text;              // the script (UTF-8)
  std::string script_name = "script";   // for messages
  std::filesystem::path transcript_path;  // empty: the transcript is kept in memory only
  bool strict = false;
  std::filesystem::path svg_dir;  // empty: no SVG at exit
  std::string viewer_check_listing, viewer_document, viewer_web;  // commands, UTF-8; empty: none
  WindowConfig window{1280, 1024, 160, 64, 4};  // every window's full size
};
// Options from the environment (variables above) and argv; a script file that cannot be read
// gives an error text and no options.
std::optional<HeadlessOptions> headless_options_from_environment(std::string program_name, int argc, char** argv,
                                                                 std::string& error);

// ---- the backend -------------------------------------------------------------------------------
class HeadlessRuntime : public Runtime {
 public:
  explicit HeadlessRuntime(HeadlessOptions options);
  ~HeadlessRuntime() override;
  HeadlessRuntime(const HeadlessRuntime&) = delete;
  HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

  // Appends lines to the script (tests that drive one runtime through several waits); returns
  // the syntax error, "" when the lines parsed and were appended.
  std::string add_script(std::string_view text);

  // Syntax error of the script ("" when it parsed).
  const std::string& script_error() const { return script_error_; }
  const HeadlessOptions& options() const { return options_; }

  // ---- Runtime ----
  UnitTable& units() override { return units_; }

  void open_text_window(int unit, std::string_view title) override;
  bool window_open(int unit) const override;
  void set_text_position(int unit, int row, int column) override;
  void clear_window(int unit) override;
  void set_text_colour(int unit, Rgb colour) override;
  void set_background_colour(int unit, Rgb colour) override;
  void set_cursor_shape(int unit, int shape) override;
  WindowConfig window_config(int unit) const override;
  WindowSize window_size(int unit) const override;
  void maximise_window(int unit) override;
  void minimise_frame() override;
  void maximise_frame() override;
  std::string window_title(int unit) const override;
  void set_window_title(int unit, std::string_view title) override;

  void set_status_text(std::string_view text) override;
  void set_running_message(std::string_view text) override;
  void set_wait_message(std::string_view text) override;
  void toggle_status_bar() override;
  std::string status_text() const override;

  void set_viewport(int unit, double x1, double y1, double x2, double y2) override;
  void set_world_window(int unit, double x1, double y1, double x2, double y2, bool y_up) override;
  void set_colour(int unit, Rgb colour) override;
  void set_line_style(int unit, std::uint16_t pattern) override;
  void set_write_mode_invert(int unit, bool invert) override;
  void move_to(int unit, double x, double y) override;
  void line_to(int unit, double x, double y) override;
  void rectangle(int unit, bool filled, double x1, double y1, double x2, double y2) override;
  void clear_graphics(int unit) override;
  int load_fonts() override;
  bool select_font(int unit, std::string_view option) override;
  void set_text_angle(int unit, int tenths_of_degree) override;
  void graphic_text(int unit, std::string_view text) override;
  void pixel_to_world(int unit, int px, int py, double& x, double& y) const override;

  void append_menu_item(int menu, MenuState state, std::string_view text, MenuAction action) override;
  void set_menu_state(int menu, int item, MenuState state) override;
  void set_menu_text(int menu, int item, std::string_view text) override;
  void delete_menu_item(int menu, int item) override;
  void set_window_list_menu(int menu) override;
  int menu_item_count(int menu) const override;
  MenuItemInfo menu_item(int menu, int item) const override;

  void register_mouse_callback(int unit, unsigned event, MouseCallback callback) override;
  MouseResult wait_mouse(int unit, unsigned mask) override;
  void set_close_handler(std::function<bool()> handler) override;

  int message_box(std::string_view text, std::string_view caption, MsgButtons buttons, MsgIcon icon,
                  int default_answer = 0) override;
  using Runtime::run_dialog;
  int run_dialog(const DialogTemplate& dialog, const DialogCallback& callback, DialogValues* at_end) override;
  std::optional<std::string> file_dialog(const FileDialogRequest& request) override;
  void open_viewer(ViewerKind kind, std::string_view target, bool wait) override;

  std::optional<std::string> argument(int n) const override;
  std::string current_folder() const override;
  std::string settings_root() const override;
  int run_and_wait(std::string_view program, const std::vector<std::string>& args) override;
  LocalTime local_time() const override;
  void note(std::string_view text) override;

  // ---- what the backend shows (for tests and the SVG dump) ----
  std::vector<std::string> window_lines(int unit) const;  // text written since the last clear, cp932
  std::vector<DisplayItem> display_list(int unit) const;
  std::vector<int> windows() const;  // units of the windows that exist
  bool menu_enabled(int menu) const;  // the whole menu (its title)
  bool status_bar_visible() const;
  std::string running_message() const;
  std::string wait_message() const;
  std::string svg(int unit) const;
  std::vector<std::string> transcript() const;  // UTF-8 lines so far

  // ---- used by run_headless ----
  void record(std::string_view line_utf8);  // one transcript line
  void begin_serving();                     // the calling thread becomes the window thread
  void serve_until_main_done();             // window-thread loop; returns when main_finished() was called
  void main_finished();                     // from the main thread, when the main hook has ended
  void write_svg_files() const;             // KAVO_SVG_DIR at exit
  int unused_script_lines() const;

 private:
  struct Window;
  struct Menu;
  class HeadlessDialog;
  struct UnitWindowSink;

  // Runs f on the window thread (directly when already there or when no window thread serves).
  void on_window_thread(const std::function<void()>& f);
  Window& window(int unit);  // created on first use; caller holds state_mutex_
  const Window* find_window(int unit) const;
  void add_item(Window& w, DisplayItem item);
  void world_to_pixel(const Window& w, double x, double y, double& px, double& py) const;
  IoStatus read_typed_line(int unit, std::string& line);

  // Script cursor (window thread only).
  const ScriptLine* peek() const;
  void take();
  [[noreturn]] void fail_wait(const std::string& what);  // strict-mode end, message in cp932
  void script_mismatch(const ScriptLine& line, const std::string& why);  // strict: ends; else recorded
  bool run_close_request(bool from_script);
  void choose_menu(const ScriptLine& line);
  int message_box_on_window_thread(std::string_view text, std::string_view caption, MsgButtons buttons,
                                   MsgIcon icon, int default_answer);
  int dialog_on_window_thread(const DialogTemplate& dialog, const DialogCallback& callback, DialogValues* at_end);
  std::optional<std::string> file_dialog_on_window_thread(const FileDialogRequest& request);
  MouseResult wait_mouse_on_window_thread(int unit, unsigned mask);

  HeadlessOptions options_;
  std::string script_error_;
  std::vector<ScriptLine> script_;
  std::size_t next_line_ = 0;

  UnitTable units_;

  mutable std::mutex state_mutex_;
  std::map<int, std::unique_ptr<Window>> windows_;
  std::map<int, std::unique_ptr<Menu>> menus_;
  int window_list_menu_ = 0;
  std::string status_text_, running_message_, wait_message_;
  bool status_bar_visible_ = true;
  std::function<bool()> close_handler_;
  int fonts_loaded_ = 0;

  mutable std::mutex transcript_mutex_;
  std::vector<std::string> transcript_;
  std::ofstream transcript_file_;

  // Window-thread hand-over.
  std::mutex task_mutex_;
  std::condition_variable task_cv_;
  std::deque<std::function<void()>> tasks_;
  std::atomic<bool> serving_{false};
  std::atomic<bool> main_done_{false};
  std::thread::id window_thread_{};
};

// Runs a program on a headless runtime: the build-menus hook on this thread, the main hook on a
// second thread, this thread serving the window thread meanwhile. Closes every unit, records the
// exit, writes the SVG files and returns the exit status; writes nothing to standard error.
struct RunOutcome {
  int code = 0;
  std::string reason;  // cp932; empty when the main routine returned
};
RunOutcome run_headless(HeadlessRuntime& runtime, const ProgramHooks& hooks);

}  // namespace kavo::platform
