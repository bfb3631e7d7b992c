#pragma once
// The window runtime the numerical programs run on: text windows on unit numbers, a status
// bar, vector graphics, menus with call-backs, mouse waits, message boxes, modal dialogs,
// file dialogs and the portability routines. One interface; the headless backend is the one
// built now (headless.hpp), a GUI backend can stand behind the same calls later.
//
// Threads: run_program() calls the build-menus hook on the window thread, then runs the main
// hook on a second thread. Menu, mouse, dialog and close call-backs run on the window thread
// and only set flags; the main routine polls them after each mouse wait.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kavo/units.hpp"

namespace kavo::platform {

// ---- exit ---------------------------------------------------------------------------------
// Exit status, the same in every program.
enum ExitCode : int {
  exit_ok = 0,             // the run did what was asked (warnings allowed)
  exit_input_errors = 1,   // the input has errors (see the .CHK listing)
  exit_cancelled = 2,      // cancelled by the user or by a script answer
  exit_file_error = 3,     // a file could not be read or written
  exit_companion_failed = 4,  // a companion program is missing or failed
  exit_internal_fault = 70,   // an exception that no routine caught: a fault of the program itself
};

// Thrown by exit_program() to unwind the main routine's thread; run_program() catches it,
// closes every unit and returns the code. Only program shells and the runtime end a run.
struct ProgramExit {
  int code;
  std::string reason;
};
[[noreturn]] void exit_program(int code, std::string_view reason = {});

// ---- plain types --------------------------------------------------------------------------
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
constexpr Rgb rgb_hex(std::uint32_t v) { return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)}; }

enum class MsgButtons { ok, ok_cancel, yes_no, yes_no_cancel };
enum class MsgIcon { none, stop, question, information, exclamation };
enum MsgAnswer : int { answer_ok = 1, answer_cancel = 2, answer_yes = 6, answer_no = 7 };

// Mouse event bits; the main loop waits with mask 119 (all but right_down).
enum MouseEvent : unsigned {
  mouse_left_down = 1,
  mouse_left_up = 2,
  mouse_left_dblclick = 4,
  mouse_right_down = 8,
  mouse_right_up = 16,
  mouse_right_dblclick = 32,
  mouse_move = 64,
};
struct MouseResult {
  unsigned event = 0;      // one MouseEvent bit; 0 when the wait ended without an event
  unsigned key_state = 0;  // buttons and modifier keys held
  int x = 0, y = 0;        // pixel position in the window
};
using MouseCallback = std::function<void(int unit, unsigned event, unsigned key_state, int x, int y)>;

// Size of a child window as the runtime reports it.
struct WindowConfig {
  int pixels_x = 0, pixels_y = 0;       // full (virtual) size in pixels
  int text_columns = 0, text_rows = 0;  // full size in text cells
  int font_count = 0;
};
struct WindowSize {
  int text_rows = 0, text_columns = 0;  // current visible size
};

// ---- menus --------------------------------------------------------------------------------
enum class BuiltinAction { none, print, cascade, tile, status_bar };
using MenuCallback = std::function<void(bool& checked)>;
using MenuAction = std::variant<BuiltinAction, MenuCallback>;
enum class MenuState { enabled, greyed, checked, unchecked };

struct MenuItemInfo {
  std::string text;  // cp932; empty for a separator
  bool enabled = true;
  bool checked = false;
};

// ---- dialogs ------------------------------------------------------------------------------
// Dialogs are data beside the code that uses them; every backend builds from this.
enum class ControlKind {
  label,           // static text
  edit,            // edit box; see read_only and multi_line
  button,          // push button
  check_box,
  radio,
  drop_list,       // drop-down list: the user picks an entry and cannot type
  list_box,        // list that is always open
  group_box,       // titled frame round other controls
  editable_combo,  // drop-down list whose field also takes a typed text
  up_down,         // up-down (spin) button: a whole-number position within a range
};

// A control as the template gives it. A caption beside an edit box, list or up-down button is
// a label control of its own: the text of those controls is their content, never a caption.
struct DialogControl {
  int id = 0;  // 0 or below: a static control nobody addresses
  ControlKind kind = ControlKind::label;
  std::string text;                // cp932: caption of a label, button, box or frame
  std::vector<std::string> items;  // list entries, cp932
  int x = 0, y = 0, width = 0, height = 0;  // dialog units; a drop-down's height includes its open list
  bool enabled = true;          // false: disabled from the start
  bool sorted = false;          // lists and combos: entries kept in the byte order of their cp932 text
  bool read_only = false;       // edit: shown, not typed into
  bool multi_line = false;      // edit: wraps and keeps line breaks
  bool default_button = false;  // button pressed by Enter
};
struct DialogTemplate {
  int resource_id = 0;
  std::string title;  // cp932
  int width = 0, height = 0;
  std::vector<DialogControl> controls;
  std::string font_face{};  // cp932; empty: the backend's dialog font
  int font_points = 0;      // 0: the backend's size
};

// Height of a drop-down list or editable combo while it is closed, in dialog units; the
// layout check and the backends place it with this height.
constexpr int closed_combo_height = 12;

// Faults of a dialog's data that a real window would show wrongly: two controls that overlap
// (a group box may only hold controls wholly inside it), a control outside the dialog, a
// caption in the text of a control that shows a value, entries on a control that has none,
// ids used twice, more than one default button. One line (UTF-8) per fault; empty when sound.
std::vector<std::string> dialog_layout_faults(const DialogTemplate& dialog);

// What each kind of control holds, through Dialog below and in DialogValues:
//   edit                 text: its content
//   drop_list, list_box  selection: the chosen entry (1-based, 0 none); text: that entry's text,
//                        "" when none is chosen; set_text chooses the entry equal to the text and
//                        keeps the selection when no entry is equal
//   editable_combo       text: the field, whether an entry was picked into it or it was typed;
//                        selection: the first entry equal to the field, 0 when none; set_text
//                        sets the field; set_selection(n) puts entry n into the field (0 clears it)
//   up_down              position within its range (0 to 100 until set_range); text: the
//                        position in decimal; set_text takes a whole number, kept within range
//   check_box, radio     checked
// set_list replaces the entries (sorted when the control is) and keeps the chosen entry when
// the new entries still hold its text. Calls naming a control the dialog lacks do nothing.
enum class DialogEvent {
  clicked,            // button, check box, radio button
  selection_changed,  // an entry picked in a list or combo
  text_changed,       // typed into an edit box or combo
  init,               // control 0, once, before the dialog is shown
  position_changed,   // up-down button moved
  focus_gained,
  focus_lost,
};
class Dialog {
 public:
  virtual ~Dialog() = default;
  virtual void set_text(int control, std::string_view text) = 0;
  virtual std::string text(int control) const = 0;
  virtual void set_checked(int control, bool on) = 0;
  virtual bool checked(int control) const = 0;
  virtual void set_selection(int control, int index1) = 0;  // 1-based; 0 none
  virtual int selection(int control) const = 0;
  virtual void set_list(int control, const std::vector<std::string>& items) = 0;
  virtual int item_count(int control) const = 0;
  virtual std::string item(int control, int index1) const = 0;  // "" outside the list
  virtual void set_range(int control, int minimum, int maximum) = 0;  // up_down; others ignore it
  virtual void set_position(int control, int position) = 0;          // up_down, kept within range
  virtual int position(int control) const = 0;                        // up_down; 0 for others
  virtual void set_enabled(int control, bool on) = 0;
  virtual bool enabled(int control) const = 0;
  virtual void end(int result) = 0;  // closes the dialog; run_dialog returns result
};
using DialogCallback = std::function<void(Dialog& dialog, int control, DialogEvent event)>;

// The controls of a dialog as they stood when it closed (by a button or by Esc), for the
// caller of run_dialog: a list's or combo's choice stays readable after the window is gone.
struct ControlValue {
  ControlKind kind = ControlKind::label;
  std::string text;  // as Dialog::text returns it
  bool checked = false;
  int selection = 0;
  int position = 0;
  bool enabled = true;
  std::vector<std::string> items;
};
struct DialogValues {
  std::map<int, ControlValue> controls;
  bool has(int control) const { return controls.count(control) != 0; }
  std::string text(int control) const { return has(control) ? controls.at(control).text : std::string(); }
  bool checked(int control) const { return has(control) && controls.at(control).checked; }
  int selection(int control) const { return has(control) ? controls.at(control).selection : 0; }
  int position(int control) const { return has(control) ? controls.at(control).position : 0; }
  bool enabled(int control) const { return has(control) && controls.at(control).enabled; }
};

// ---- file dialogs -------------------------------------------------------------------------
struct FileDialogRequest {
  bool save = false;
  std::string title;        // cp932
  std::string filter;       // "name|pattern|...||" already turned into a NUL-separated list
  int filter_index = 1;
  std::string initial_name;  // cp932 path text
};

// ---- the runtime --------------------------------------------------------------------------
class Runtime {
 public:
  virtual ~Runtime() = default;

  // Every file and window unit of the program.
  virtual UnitTable& units() = 0;

  // Text windows. A window opened on a unit takes the unit's write_line and read_line.
  virtual void open_text_window(int unit, std::string_view title) = 0;
  virtual bool window_open(int unit) const = 0;
  virtual void set_text_position(int unit, int row, int column) = 0;
  virtual void clear_window(int unit) = 0;
  virtual void set_text_colour(int unit, Rgb colour) = 0;
  virtual void set_background_colour(int unit, Rgb colour) = 0;
  virtual void set_cursor_shape(int unit, int shape) = 0;
  virtual WindowConfig window_config(int unit) const = 0;
  virtual WindowSize window_size(int unit) const = 0;
  virtual void maximise_window(int unit) = 0;  // unit 0 also maximises the frame
  virtual void minimise_frame() = 0;
  virtual void maximise_frame() = 0;
  virtual std::string window_title(int unit) const = 0;
  virtual void set_window_title(int unit, std::string_view title) = 0;

  // Status bar of the frame window.
  virtual void set_status_text(std::string_view text) = 0;        // shown at once
  virtual void set_running_message(std::string_view text) = 0;    // while the program runs
  virtual void set_wait_message(std::string_view text) = 0;       // during a mouse wait
  virtual void toggle_status_bar() = 0;
  virtual std::string status_text() const = 0;

  // Graphics on a window's drawing surface.
  virtual void set_viewport(int unit, double x1, double y1, double x2, double y2) = 0;  // pixels
  virtual void set_world_window(int unit, double x1, double y1, double x2, double y2, bool y_up) = 0;
  virtual void set_colour(int unit, Rgb colour) = 0;
  virtual void set_line_style(int unit, std::uint16_t pattern) = 0;  // 0xFFFF solid, 0xAAAA dashed
  virtual void set_write_mode_invert(int unit, bool invert) = 0;     // false: copy
  virtual void move_to(int unit, double x, double y) = 0;
  virtual void line_to(int unit, double x, double y) = 0;
  virtual void rectangle(int unit, bool filled, double x1, double y1, double x2, double y2) = 0;
  virtual void clear_graphics(int unit) = 0;
  virtual int load_fonts() = 0;  // number of fonts known
  virtual bool select_font(int unit, std::string_view option) = 0;  // "n1" or "'t'face''hNN'"
  virtual void set_text_angle(int unit, int tenths_of_degree) = 0;
  virtual void graphic_text(int unit, std::string_view text) = 0;  // at the current point, top left
  virtual void pixel_to_world(int unit, int px, int py, double& x, double& y) const = 0;

  // Menus. Item 0 of a menu is its title on the bar; items count from 1 in append order.
  virtual void append_menu_item(int menu, MenuState state, std::string_view text, MenuAction action) = 0;
  virtual void set_menu_state(int menu, int item, MenuState state) = 0;  // item 0: whole menu
  virtual void set_menu_text(int menu, int item, std::string_view text) = 0;
  virtual void delete_menu_item(int menu, int item) = 0;
  virtual void set_window_list_menu(int menu) = 0;
  virtual int menu_item_count(int menu) const = 0;  // items after the title
  virtual MenuItemInfo menu_item(int menu, int item) const = 0;

  // Mouse.
  virtual void register_mouse_callback(int unit, unsigned event, MouseCallback callback) = 0;
  virtual MouseResult wait_mouse(int unit, unsigned mask) = 0;

  // Frame window close request: the handler answers whether the frame may close.
  virtual void set_close_handler(std::function<bool()> handler) = 0;

  // Message box: answers 1 OK, 2 Cancel, 6 Yes, 7 No. default_answer is the preselected one.
  virtual int message_box(std::string_view text, std::string_view caption, MsgButtons buttons, MsgIcon icon,
                          int default_answer = 0) = 0;

  // Modal dialog; returns the value given to Dialog::end, or 0 when closed with Esc. at_end,
  // when given, receives the controls' values as the dialog closed.
  virtual int run_dialog(const DialogTemplate& dialog, const DialogCallback& callback, DialogValues* at_end) = 0;
  int run_dialog(const DialogTemplate& dialog, const DialogCallback& callback) {
    return run_dialog(dialog, callback, nullptr);
  }

  // Common open and save dialogs; nullopt when cancelled.
  virtual std::optional<std::string> file_dialog(const FileDialogRequest& request) = 0;

  // Opening a listing in the check-listing viewer, a document or a web address with the
  // configured viewer; waits for the viewer to close when wait is true.
  enum class ViewerKind { check_listing, document, web };
  virtual void open_viewer(ViewerKind kind, std::string_view target, bool wait) = 0;

  // Portability.
  virtual std::optional<std::string> argument(int n) const = 0;  // 1-based; nullopt when absent
  virtual std::string current_folder() const = 0;                 // cp932, with no trailing separator
  virtual std::string settings_root() const = 0;  // $KAVO_ROOT or ~/.config/KAVO (cp932 text)
  // Runs program with the argument vector (never through a shell) and waits; exit code, or
  // -1 when it cannot start.
  virtual int run_and_wait(std::string_view program, const std::vector<std::string>& args) = 0;

  // Local date and time.
  struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  };
  virtual LocalTime local_time() const = 0;

  // A line for the transcript (headless) or the log; cp932.
  virtual void note(std::string_view text) = 0;
};

// The runtime of the running program (set by run_program or a test's RuntimeScope).
Runtime& rt();
bool has_runtime();

class RuntimeScope {
 public:
  explicit RuntimeScope(Runtime& r);
  ~RuntimeScope();
  RuntimeScope(const RuntimeScope&) = delete;
  RuntimeScope& operator=(const RuntimeScope&) = delete;

 private:
  Runtime* previous_;
};

// ---- portability helpers that need no window ---------------------------------------------
struct SplitPath {
  std::string drive;      // "" on POSIX
  std::string folder;     // with its trailing separator
  std::string name;       // without extension
  std::string extension;  // with its point, cut to 4 bytes
};
SplitPath split_path(std::string_view path);  // cp932 text; '/' and '\' both separate
bool file_exists(std::string_view path);
long long file_size(std::string_view path);  // -1 when absent
bool make_folder(std::string_view path);     // owner-only rights; true when it exists afterwards
bool delete_file(std::string_view path);

// ---- program entry ------------------------------------------------------------------------
struct ProgramHooks {
  std::string name;                   // program name, for the transcript and messages
  std::function<bool()> build_menus;  // on the window thread, before the frame exists
  std::function<void()> main;         // on the second thread
};

// Chooses the backend from the environment (KAVO_SCRIPT, KAVO_TRANSCRIPT, KAVO_STRICT; see
// headless.hpp), runs the program and returns its exit status.
int run_program(const ProgramHooks& hooks, int argc, char** argv);

}  // namespace kavo::platform
