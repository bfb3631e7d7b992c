// The headless window runtime: state in memory, user actions from a script, a transcript.
#include "kavo/platform/headless.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "display_list.hpp"
#include "kavo/cp932.hpp"
#include "process.hpp"

namespace kavo::platform {

namespace {

// Texts handed to the menu, status and message services may end with a NUL.
std::string_view before_nul(std::string_view text) { return text.substr(0, text.find('\0')); }

// A UTF-8 text as a quoted transcript field on one line.
std::string field_utf8(std::string_view utf8) {
  std::string out = "\"";
  for (char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
      out += buffer;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// A cp932 text as a quoted transcript field.
std::string field(std::string_view cp932) { return field_utf8(cp932_to_utf8(cp932)); }

std::string quoted_trimmed(std::string_view cp932) { return field(trim_right(before_nul(cp932))); }

DisplayItem marker(DisplayItem::Kind kind, double x1, double y1, double x2, double y2, bool y_up = false) {
  DisplayItem item;
  item.kind = kind;
  item.x1 = x1, item.y1 = y1, item.x2 = x2, item.y2 = y2;
  item.y_up = y_up;
  return item;
}

DisplayItem drawn(DisplayItem::Kind kind) {
  DisplayItem item;
  item.kind = kind;
  return item;
}

const char* state_word(MenuState s) {
  switch (s) {
    case MenuState::enabled: return "enabled";
    case MenuState::greyed: return "greyed";
    case MenuState::checked: return "checked";
    case MenuState::unchecked: return "unchecked";
  }
  return "?";
}

const char* buttons_word(MsgButtons b) {
  switch (b) {
    case MsgButtons::ok: return "ok";
    case MsgButtons::ok_cancel: return "ok-cancel";
    case MsgButtons::yes_no: return "yes-no";
    case MsgButtons::yes_no_cancel: return "yes-no-cancel";
  }
  return "?";
}

const char* icon_word(MsgIcon i) {
  switch (i) {
    case MsgIcon::none: return "none";
    case MsgIcon::stop: return "stop";
    case MsgIcon::question: return "question";
    case MsgIcon::information: return "information";
    case MsgIcon::exclamation: return "exclamation";
  }
  return "?";
}

const char* mouse_word(unsigned event) {
  switch (event) {
    case mouse_left_down: return "left-down";
    case mouse_left_up: return "left-up";
    case mouse_left_dblclick: return "left-double";
    case mouse_right_down: return "right-down";
    case mouse_right_up: return "right-up";
    case mouse_right_dblclick: return "right-double";
    case mouse_move: return "move";
  }
  return "none";
}

unsigned mouse_event_of(const std::string& kind) {
  for (unsigned e = 1; e <= mouse_move; e <<= 1)
    if (kind == mouse_word(e)) return e;
  return 0;
}

unsigned default_keys(unsigned event) {
  if (event == mouse_left_down || event == mouse_left_dblclick) return 1;
  if (event == mouse_right_down || event == mouse_right_dblclick) return 2;
  return 0;
}

int to_int(const std::string& word) {
  int v = 0;
  std::from_chars(word.data(), word.data() + word.size(), v);
  return v;
}

// Menu texts compared as a person reads them: without '&' accelerators and trailing blanks.
std::string menu_key(std::string_view cp932) {
  std::string out;
  for (std::size_t i = 0; i < cp932.size(); ++i) {
    const auto c = static_cast<unsigned char>(cp932[i]);
    if (is_lead_byte(c) && i + 1 < cp932.size()) {
      out += cp932[i];
      out += cp932[++i];
    } else if (cp932[i] != '&') {
      out += cp932[i];
    }
  }
  return std::string(trim_right(out));
}

std::filesystem::path home_folder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return "/tmp";
}

}  // namespace

// ---- inner types ----------------------------------------------------------------------------

struct HeadlessRuntime::Window {
  int unit = 0;
  bool open = false;
  std::string title;
  std::vector<std::string> lines;
  int row = 0, column = 0;
  Rgb text_colour{0, 0, 0}, background{255, 255, 255};
  int cursor_shape = 0;
  WindowSize size;
  // graphics state
  double vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  double wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
  bool y_up = false;
  Rgb colour{0, 0, 0};
  std::uint16_t pattern = 0xFFFF;
  bool invert = false;
  double cx = 0, cy = 0;
  int angle_tenths = 0;
  double font_height_px = 16;
  std::string font_face = "monospace";
  std::vector<DisplayItem> items;
  std::vector<std::pair<unsigned, MouseCallback>> mouse_callbacks;
};

struct HeadlessRuntime::Menu {
  struct Entry {
    std::string text;
    bool enabled = true;
    bool checked = false;
    MenuAction action;
  };
  Entry title;
  std::vector<Entry> items;
};

struct HeadlessRuntime::UnitWindowSink : UnitSink {
  HeadlessRuntime* runtime;
  int unit;
  UnitWindowSink(HeadlessRuntime* r, int u) : runtime(r), unit(u) {}
  void write_line(std::string_view text) override {
    {
      std::lock_guard lock(runtime->state_mutex_);
      runtime->window(unit).lines.emplace_back(text);
    }
    runtime->record("text " + std::to_string(unit) + " " + quoted_trimmed(text));
  }
  IoStatus read_line(std::string& line) override { return runtime->read_typed_line(unit, line); }
};

class HeadlessRuntime::HeadlessDialog : public Dialog {
 public:
  struct Control {
    const DialogControl* source = nullptr;
    std::string text;  // edit and combo field, captions
    bool checked = false;
    int selection = 0;  // lists
    std::vector<std::string> items;
    bool enabled = true;
    int position = 0, minimum = 0, maximum = 100;  // up-down
    ControlKind kind() const { return source->kind; }
    bool is_list() const { return kind() == ControlKind::drop_list || kind() == ControlKind::list_box; }
    int low() const { return std::min(minimum, maximum); }
    int high() const { return std::max(minimum, maximum); }
    int index_of(std::string_view wanted) const {
      for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == wanted) return int(i) + 1;
      return 0;
    }
    void put_items(std::vector<std::string> entries) {
      // Byte order of the cp932 text, the order a sorted list shows on any backend.
      if (source->sorted) std::stable_sort(entries.begin(), entries.end());
      items = std::move(entries);
    }
  };
  explicit HeadlessDialog(const DialogTemplate& t) {
    for (const auto& c : t.controls) {
      if (c.id <= 0) continue;  // static controls take no values
      Control& s = controls_[c.id];
      s.source = &c;
      s.enabled = c.enabled;
      if (c.kind != ControlKind::editable_combo && c.kind != ControlKind::up_down) s.text = c.text;
      s.put_items(c.items);
    }
  }
  Control* find(int id) {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
  }
  const Control* find(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
  }
  void set_text(int control, std::string_view text) override {
    auto* c = find(control);
    if (c == nullptr) return;
    if (c->is_list()) {
      if (const int i = c->index_of(text); i != 0) c->selection = i;
    } else if (c->kind() == ControlKind::up_down) {
      const std::string_view t = trim(text);
      long v = 0;
      const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
      if (ec == std::errc{} && ptr == t.data() + t.size() && !t.empty())
        c->position = int(std::clamp<long>(v, c->low(), c->high()));
    } else {
      c->text = std::string(text);
    }
  }
  std::string text(int control) const override {
    const auto* c = find(control);
    if (c == nullptr) return {};
    if (c->is_list()) return c->selection >= 1 ? c->items[c->selection - 1] : std::string();
    if (c->kind() == ControlKind::up_down) return std::to_string(c->position);
    return c->text;
  }
  void set_checked(int control, bool on) override {
    if (auto* c = find(control)) c->checked = on;
  }
  bool checked(int control) const override {
    const auto* c = find(control);
    return c != nullptr && c->checked;
  }
  void set_selection(int control, int index1) override {
    auto* c = find(control);
    if (c == nullptr) return;
    const bool valid = index1 >= 1 && index1 <= int(c->items.size());
    if (c->kind() == ControlKind::editable_combo)
      c->text = valid ? c->items[index1 - 1] : std::string();
    else
      c->selection = valid ? index1 : 0;
  }
  int selection(int control) const override {
    const auto* c = find(control);
    if (c == nullptr) return 0;
    if (c->kind() == ControlKind::editable_combo) return c->index_of(c->text);
    return c->selection;
  }
  void set_list(int control, const std::vector<std::string>& items) override {
    auto* c = find(control);
    if (c == nullptr) return;
    const std::string chosen = c->is_list() ? text(control) : std::string();
    const bool had_choice = c->is_list() && c->selection >= 1;
    c->put_items(items);
    if (c->is_list()) c->selection = had_choice ? c->index_of(chosen) : 0;
  }
  int item_count(int control) const override {
    const auto* c = find(control);
    return c == nullptr ? 0 : int(c->items.size());
  }
  std::string item(int control, int index1) const override {
    const auto* c = find(control);
    if (c == nullptr || index1 < 1 || index1 > int(c->items.size())) return {};
    return c->items[index1 - 1];
  }
  void set_range(int control, int minimum, int maximum) override {
    auto* c = find(control);
    if (c == nullptr || c->kind() != ControlKind::up_down) return;
    c->minimum = minimum;
    c->maximum = maximum;
    c->position = std::clamp(c->position, c->low(), c->high());
  }
  void set_position(int control, int position) override {
    auto* c = find(control);
    if (c != nullptr && c->kind() == ControlKind::up_down) c->position = std::clamp(position, c->low(), c->high());
  }
  int position(int control) const override {
    const auto* c = find(control);
    return c != nullptr && c->kind() == ControlKind::up_down ? c->position : 0;
  }
  void set_enabled(int control, bool on) override {
    if (auto* c = find(control)) c->enabled = on;
  }
  bool enabled(int control) const override {
    const auto* c = find(control);
    return c != nullptr && c->enabled;
  }
  void end(int result) override {
    if (!ended_) {
      ended_ = true;
      result_ = result;
    }
  }
  bool ended() const { return ended_; }
  int result() const { return result_; }
  int focus = 0;  // control that has the input focus; 0 none

  int default_button() const {
    for (const auto& [id, c] : controls_)
      if (c.source->default_button) return id;
    return 0;
  }

  // The values a person would see, for the transcript.
  std::string values() const {
    std::string out;
    for (const auto& [id, c] : controls_) {
      const std::string head = " " + std::to_string(id);
      switch (c.kind()) {
        case ControlKind::edit:
        case ControlKind::editable_combo: out += head + ":text=" + field(c.text); break;
        case ControlKind::check_box:
        case ControlKind::radio: out += head + ":check=" + (c.checked ? "on" : "off"); break;
        case ControlKind::drop_list:
        case ControlKind::list_box:
          out += head + ":select=" + std::to_string(c.selection);
          if (c.selection >= 1) out += field(c.items[c.selection - 1]);
          break;
        case ControlKind::up_down: out += head + ":position=" + std::to_string(c.position); break;
        default: break;
      }
    }
    return out;
  }

  DialogValues snapshot() const {
    DialogValues v;
    for (const auto& [id, c] : controls_)
      v.controls[id] = ControlValue{c.kind(), text(id), c.checked, selection(id), c.position, c.enabled, c.items};
    return v;
  }

 private:
  std::map<int, Control> controls_;
  bool ended_ = false;
  int result_ = 0;
};

// ---- construction -----------------------------------------------------------------------------

HeadlessRuntime::HeadlessRuntime(HeadlessOptions options) : options_(std::move(options)) {
  script_ = parse_script(options_.script_text, script_error_);
  if (!script_error_.empty()) script_error_ = options_.script_name + ": " + script_error_;
  if (!options_.transcript_path.empty()) {
    transcript_file_.open(options_.transcript_path, std::ios::binary | std::ios::trunc);
  }
}

HeadlessRuntime::~HeadlessRuntime() = default;

std::string HeadlessRuntime::add_script(std::string_view text) {
  std::string error;
  auto lines = parse_script(text, error);
  if (!error.empty()) return options_.script_name + ": " + error;
  on_window_thread([&] {
    // Line numbers go on from the script already held, so messages point at one text.
    const int base = script_.empty() ? 0 : script_.back().number;
    for (auto& line : lines) {
      line.number += base;
      script_.push_back(std::move(line));
    }
  });
  return {};
}

void HeadlessRuntime::record(std::string_view line_utf8) {
  std::lock_guard lock(transcript_mutex_);
  transcript_.emplace_back(line_utf8);
  if (transcript_file_.is_open()) {
    transcript_file_ << line_utf8 << '\n';
    transcript_file_.flush();
  }
}

std::vector<std::string> HeadlessRuntime::transcript() const {
  std::lock_guard lock(transcript_mutex_);
  return transcript_;
}

// ---- window thread --------------------------------------------------------------------------------

void HeadlessRuntime::begin_serving() {
  window_thread_ = std::this_thread::get_id();
  main_done_ = false;
  serving_ = true;
}

void HeadlessRuntime::serve_until_main_done() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(task_mutex_);
      task_cv_.wait(lock, [&] { return !tasks_.empty() || main_done_.load(); });
      if (tasks_.empty()) break;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
  serving_ = false;
}

void HeadlessRuntime::main_finished() {
  {
    std::lock_guard lock(task_mutex_);
    main_done_ = true;
  }
  task_cv_.notify_all();
}

void HeadlessRuntime::on_window_thread(const std::function<void()>& f) {
  if (!serving_.load() || std::this_thread::get_id() == window_thread_) {
    f();
    return;
  }
  // The caller waits until the task is done, so the task may refer to its frame; the task holds
  // nothing that the window thread would release after signalling.
  struct Pending {
    bool done = false;
    std::exception_ptr error;
  } pending;
  Pending* const slot = &pending;
  {
    std::lock_guard lock(task_mutex_);
    tasks_.push_back([this, &f, slot] {
      std::exception_ptr error;
      try {
        f();
      } catch (...) {
        error = std::current_exception();
      }
      {
        std::lock_guard inner(task_mutex_);
        slot->error = std::move(error);
        slot->done = true;
      }
      task_cv_.notify_all();
    });
  }
  task_cv_.notify_all();
  std::unique_lock lock(task_mutex_);
  task_cv_.wait(lock, [&] { return pending.done; });
  lock.unlock();
  if (pending.error) std::rethrow_exception(pending.error);
}

// ---- script cursor ----------------------------------------------------------------------------------

const ScriptLine* HeadlessRuntime::peek() const {
  return next_line_ < script_.size() ? &script_[next_line_] : nullptr;
}

void HeadlessRuntime::take() { ++next_line_; }

int HeadlessRuntime::unused_script_lines() const { return int(script_.size() - next_line_); }

void HeadlessRuntime::fail_wait(const std::string& what) {
  record("unanswered " + cp932_to_utf8(what) + " (strict mode)");
  throw ProgramExit{exit_cancelled, "strict mode: the script does not answer the " + what};
}

void HeadlessRuntime::script_mismatch(const ScriptLine& line, const std::string& why) {
  const std::string message = options_.script_name + " line " + std::to_string(line.number) + ": " + why + " (" +
                              line.source + ")";
  if (options_.strict) {
    record("script error: " + message);
    throw ProgramExit{exit_cancelled, utf8_to_cp932(message)};
  }
  record("skipped script line: " + message);
}

// ---- windows --------------------------------------------------------------------------------------------

HeadlessRuntime::Window& HeadlessRuntime::window(int unit) {
  auto& slot = windows_[unit];
  if (!slot) {
    slot = std::make_unique<Window>();
    slot->unit = unit;
    const auto& c = options_.window;
    slot->size = WindowSize{c.text_rows, c.text_columns};
    slot->vx2 = slot->wx2 = c.pixels_x;
    slot->vy2 = slot->wy2 = c.pixels_y;
  }
  return *slot;
}

const HeadlessRuntime::Window* HeadlessRuntime::find_window(int unit) const {
  auto it = windows_.find(unit);
  return it == windows_.end() ? nullptr : it->second.get();
}

void HeadlessRuntime::open_text_window(int unit, std::string_view title) {
  {
    std::lock_guard lock(state_mutex_);
    auto& w = window(unit);
    w.open = true;
    w.title = std::string(title);
  }
  units_.bind_sink(unit, std::make_shared<UnitWindowSink>(this, unit));
  record("window-open " + std::to_string(unit) + " " + quoted_trimmed(title));
}

bool HeadlessRuntime::window_open(int unit) const {
  std::lock_guard lock(state_mutex_);
  const auto* w = find_window(unit);
  return w != nullptr && w->open;
}

void HeadlessRuntime::set_text_position(int unit, int row, int column) {
  std::lock_guard lock(state_mutex_);
  auto& w = window(unit);
  w.row = row;
  w.column = column;
}

void HeadlessRuntime::clear_window(int unit) {
  {
    std::lock_guard lock(state_mutex_);
    auto& w = window(unit);
    w.lines.clear();
    w.items.clear();
    w.items.push_back(marker(DisplayItem::Kind::viewport, w.vx1, w.vy1, w.vx2, w.vy2));
    w.items.push_back(marker(DisplayItem::Kind::world, w.wx1, w.wy1, w.wx2, w.wy2, w.y_up));
  }
  record("window-clear " + std::to_string(unit));
}

void HeadlessRuntime::set_text_colour(int unit, Rgb colour) {
  std::lock_guard lock(state_mutex_);
  window(unit).text_colour = colour;
}

void HeadlessRuntime::set_background_colour(int unit, Rgb colour) {
  std::lock_guard lock(state_mutex_);
  window(unit).background = colour;
}

void HeadlessRuntime::set_cursor_shape(int unit, int shape) {
  std::lock_guard lock(state_mutex_);
  window(unit).cursor_shape = shape;
}

WindowConfig HeadlessRuntime::window_config(int) const { return options_.window; }

WindowSize HeadlessRuntime::window_size(int unit) const {
  std::lock_guard lock(state_mutex_);
  if (const auto* w = find_window(unit)) return w->size;
  return WindowSize{options_.window.text_rows, options_.window.text_columns};
}

void HeadlessRuntime::maximise_window(int unit) {
  {
    std::lock_guard lock(state_mutex_);
    window(unit).size = WindowSize{options_.window.text_rows, options_.window.text_columns};
  }
  record("window-maximise " + std::to_string(unit));
  if (unit == 0) maximise_frame();
}

void HeadlessRuntime::minimise_frame() { record("frame-minimise"); }
void HeadlessRuntime::maximise_frame() { record("frame-maximise"); }

std::string HeadlessRuntime::window_title(int unit) const {
  std::lock_guard lock(state_mutex_);
  const auto* w = find_window(unit);
  return w ? w->title : std::string();
}

void HeadlessRuntime::set_window_title(int unit, std::string_view title) {
  {
    std::lock_guard lock(state_mutex_);
    window(unit).title = std::string(title);
  }
  record("window-title " + std::to_string(unit) + " " + quoted_trimmed(title));
}

std::vector<std::string> HeadlessRuntime::window_lines(int unit) const {
  std::lock_guard lock(state_mutex_);
  const auto* w = find_window(unit);
  return w ? w->lines : std::vector<std::string>{};
}

std::vector<int> HeadlessRuntime::windows() const {
  std::lock_guard lock(state_mutex_);
  std::vector<int> units;
  for (const auto& [unit, w] : windows_) units.push_back(unit);
  return units;
}

IoStatus HeadlessRuntime::read_typed_line(int unit, std::string& line) {
  IoStatus status = IoStatus::end_of_file;
  on_window_thread([&] {
    const ScriptLine* next = peek();
    if (next == nullptr || next->words[0] != "type") {
      if (options_.strict) fail_wait("typed line for window " + std::to_string(unit));
      record("typed " + std::to_string(unit) + " end-of-file (no typed line in the script)");
      return;
    }
    take();
    line = utf8_to_cp932(next->words[1]);
    status = IoStatus::ok;
    record("typed " + std::to_string(unit) + " " + field(line));
  });
  return status;
}

// ---- status bar --------------------------------------------------------------------------------------

void HeadlessRuntime::set_status_text(std::string_view text) {
  text = before_nul(text);
  {
    std::lock_guard lock(state_mutex_);
    status_text_ = std::string(text);
  }
  record("status " + quoted_trimmed(text));
}

void HeadlessRuntime::set_running_message(std::string_view text) {
  text = before_nul(text);
  {
    std::lock_guard lock(state_mutex_);
    running_message_ = std::string(text);
  }
  record("running-message " + quoted_trimmed(text));
}

void HeadlessRuntime::set_wait_message(std::string_view text) {
  text = before_nul(text);
  {
    std::lock_guard lock(state_mutex_);
    wait_message_ = std::string(text);
  }
  record("wait-message " + quoted_trimmed(text));
}

void HeadlessRuntime::toggle_status_bar() {
  bool visible = false;
  {
    std::lock_guard lock(state_mutex_);
    status_bar_visible_ = !status_bar_visible_;
    visible = status_bar_visible_;
  }
  record(std::string("status-bar ") + (visible ? "on" : "off"));
}

std::string HeadlessRuntime::status_text() const {
  std::lock_guard lock(state_mutex_);
  return status_text_;
}

bool HeadlessRuntime::status_bar_visible() const {
  std::lock_guard lock(state_mutex_);
  return status_bar_visible_;
}

std::string HeadlessRuntime::running_message() const {
  std::lock_guard lock(state_mutex_);
  return running_message_;
}

std::string HeadlessRuntime::wait_message() const {
  std::lock_guard lock(state_mutex_);
  return wait_message_;
}

// ---- graphics -------------------------------------------------------------------------------------------

void HeadlessRuntime::world_to_pixel(const Window& w, double x, double y, double& px, double& py) const {
  const double wx = w.wx2 - w.wx1, wy = w.wy2 - w.wy1;
  const double fx = wx != 0 ? (x - w.wx1) / wx : 0;
  const double fy = wy != 0 ? (y - w.wy1) / wy : 0;
  px = w.vx1 + fx * (w.vx2 - w.vx1);
  py = w.y_up ? w.vy2 - fy * (w.vy2 - w.vy1) : w.vy1 + fy * (w.vy2 - w.vy1);
}

void HeadlessRuntime::pixel_to_world(int unit, int px, int py, double& x, double& y) const {
  std::lock_guard lock(state_mutex_);
  Window fallback;
  const Window* found = find_window(unit);
  if (found == nullptr) {
    fallback.vx2 = fallback.wx2 = options_.window.pixels_x;
    fallback.vy2 = fallback.wy2 = options_.window.pixels_y;
    found = &fallback;
  }
  const Window& w = *found;
  const double vw = w.vx2 - w.vx1, vh = w.vy2 - w.vy1;
  const double fx = vw != 0 ? (px - w.vx1) / vw : 0;
  const double fy = vh != 0 ? (py - w.vy1) / vh : 0;
  x = w.wx1 + fx * (w.wx2 - w.wx1);
  y = w.y_up ? w.wy2 - fy * (w.wy2 - w.wy1) : w.wy1 + fy * (w.wy2 - w.wy1);
}

void HeadlessRuntime::add_item(Window& w, DisplayItem item) { detail::add_drawn(w.items, std::move(item)); }

void HeadlessRuntime::set_viewport(int unit, double x1, double y1, double x2, double y2) {
  std::lock_guard lock(state_mutex_);
  auto& w = window(unit);
  w.vx1 = x1, w.vy1 = y1, w.vx2 = x2, w.vy2 = y2;
  add_item(w, marker(DisplayItem::Kind::viewport, x1, y1, x2, y2));
}

void HeadlessRuntime::set_world_window(int unit, double x1, double y1, double x2, double y2, bool y_up) {
  std::lock_guard lock(state_mutex_);
  auto& w = window(unit);
  w.wx1 = x1, w.wy1 = y1, w.wx2 = x2, w.wy2 = y2, w.y_up = y_up;
  add_item(w, marker(DisplayItem::Kind::world, x1, y1, x2, y2, y_up));
}

void HeadlessRuntime::set_colour(int unit, Rgb colour) {
  std::lock_guard lock(state_mutex_);
  window(unit).colour = colour;
}

void HeadlessRuntime::set_line_style(int unit, std::uint16_t pattern) {
  std::lock_guard lock(state_mutex_);
  window(unit).pattern = pattern;
}

void HeadlessRuntime::set_write_mode_invert(int unit, bool invert) {
  std::lock_guard lock(state_mutex_);
  window(unit).invert = invert;
}

void HeadlessRuntime::move_to(int unit, double x, double y) {
  std::lock_guard lock(state_mutex_);
  auto& w = window(unit);
  w.cx = x, w.cy = y;
}

void HeadlessRuntime::line_to(int unit, double x, double y) {
  std::lock_guard lock(state_mutex_);
  auto& w = window(unit);
  DisplayItem item = drawn(DisplayItem::Kind::line);
  world_to_pixel(w, w.cx, w.cy, item.x1, item.y1);
  world_to_pixel(w, x, y, item.x2, item.y2);
  item.colour = w.colour, item.pattern = w.pattern, item.invert = w.invert;
  add_item(w, std::move(item));
  w.cx = x, w.cy = y;
}

void HeadlessRuntime::rectangle(int unit, bool filled, double x1, double y1, double x2, double y2) {
  std::lock_guard lock(state_mutex_);
  auto& w = window(unit);
  DisplayItem item = drawn(DisplayItem::Kind::rectangle);
  world_to_pixel(w, x1, y1, item.x1, item.y1);
  world_to_pixel(w, x2, y2, item.x2, item.y2);
  item.filled = filled;
  item.colour = w.colour, item.pattern = w.pattern, item.invert = w.invert;
  add_item(w, std::move(item));
}

void HeadlessRuntime::clear_graphics(int unit) {
  {
    std::lock_guard lock(state_mutex_);
    auto& w = window(unit);
    w.items.clear();
    w.items.push_back(marker(DisplayItem::Kind::viewport, w.vx1, w.vy1, w.vx2, w.vy2));
    w.items.push_back(marker(DisplayItem::Kind::world, w.wx1, w.wy1, w.wx2, w.wy2, w.y_up));
  }
  record("graphics-clear " + std::to_string(unit));
}

int HeadlessRuntime::load_fonts() {
  std::lock_guard lock(state_mutex_);
  fonts_loaded_ = options_.window.font_count;
  return fonts_loaded_;
}

bool HeadlessRuntime::select_font(int unit, std::string_view option) {
  option = trim(before_nul(option));
  std::string face;
  double height = 0;
  if (option.size() >= 2 && (option[0] == 'n' || option[0] == 'N')) {
    // "n<k>": font k of the loaded list, at the text cell height.
    int k = 0;
    const auto [ptr, ec] = std::from_chars(option.data() + 1, option.data() + option.size(), k);
    if (ec != std::errc{} || ptr != option.data() + option.size() || k < 1 || k > options_.window.font_count)
      return false;
    face = "monospace";
    height = double(options_.window.pixels_y) / options_.window.text_rows;
  } else if (option.substr(0, 3) == "'t'") {
    // "'t'" face "''h" height "'": a face by name at a height in pixels.
    const std::size_t face_end = option.find('\'', 3);
    if (face_end == std::string_view::npos || option.substr(face_end, 3) != "''h") return false;
    face = std::string(option.substr(3, face_end - 3));
    const std::size_t h_start = face_end + 3;
    const std::size_t h_end = option.find('\'', h_start);
    if (h_end == std::string_view::npos) return false;
    const std::string_view digits = trim(option.substr(h_start, h_end - h_start));
    int h = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), h);
    if (ec != std::errc{} || ptr != digits.data() + digits.size() || h <= 0) return false;
    height = h;
  } else {
    return false;
  }
  std::lock_guard lock(state_mutex_);
  auto& w = window(unit);
  w.font_face = face;
  w.font_height_px = height;
  return true;
}

void HeadlessRuntime::set_text_angle(int unit, int tenths_of_degree) {
  std::lock_guard lock(state_mutex_);
  window(unit).angle_tenths = tenths_of_degree;
}

void HeadlessRuntime::graphic_text(int unit, std::string_view text) {
  std::lock_guard lock(state_mutex_);
  auto& w = window(unit);
  DisplayItem item = drawn(DisplayItem::Kind::text);
  world_to_pixel(w, w.cx, w.cy, item.x1, item.y1);
  item.x2 = item.x1, item.y2 = item.y1;
  item.colour = w.colour, item.invert = w.invert;
  item.angle_tenths = w.angle_tenths;
  item.font_height_px = w.font_height_px;
  item.font_face = w.font_face;
  item.text = std::string(text);
  add_item(w, std::move(item));
}

std::vector<DisplayItem> HeadlessRuntime::display_list(int unit) const {
  std::lock_guard lock(state_mutex_);
  const auto* w = find_window(unit);
  return w ? w->items : std::vector<DisplayItem>{};
}

std::string HeadlessRuntime::svg(int unit) const {
  Rgb background{255, 255, 255};
  std::vector<DisplayItem> items;
  {
    std::lock_guard lock(state_mutex_);
    if (const auto* w = find_window(unit)) {
      background = w->background;
      items = w->items;
    }
  }
  return display_list_svg(items, options_.window.pixels_x, options_.window.pixels_y, background);
}

void HeadlessRuntime::write_svg_files() const {
  if (options_.svg_dir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(options_.svg_dir, ec);
  for (int unit : windows()) {
    bool drawn = false;
    for (const auto& item : display_list(unit))
      drawn = drawn || (item.kind != DisplayItem::Kind::viewport && item.kind != DisplayItem::Kind::world);
    if (!drawn) continue;
    const auto name = options_.program_name + "_window" + std::to_string(unit) + ".svg";
    std::ofstream out(options_.svg_dir / name, std::ios::binary | std::ios::trunc);
    out << svg(unit);
  }
}

// ---- menus ------------------------------------------------------------------------------------------------

void HeadlessRuntime::append_menu_item(int menu, MenuState state, std::string_view text, MenuAction action) {
  text = before_nul(text);
  int item = 0;
  {
    std::lock_guard lock(state_mutex_);
    auto& slot = menus_[menu];
    Menu::Entry entry{std::string(text), state != MenuState::greyed, state == MenuState::checked,
                      std::move(action)};
    if (!slot) {
      slot = std::make_unique<Menu>();
      slot->title = std::move(entry);
    } else {
      slot->items.push_back(std::move(entry));
      item = int(slot->items.size());
    }
  }
  record("menu-append " + std::to_string(menu) + " " + std::to_string(item) + " " + state_word(state) + " " +
         field(text));
}

void HeadlessRuntime::set_menu_state(int menu, int item, MenuState state) {
  {
    std::lock_guard lock(state_mutex_);
    auto it = menus_.find(menu);
    if (it == menus_.end() || item < 0 || item > int(it->second->items.size())) return;
    auto& entry = item == 0 ? it->second->title : it->second->items[item - 1];
    switch (state) {
      case MenuState::enabled: entry.enabled = true; break;
      case MenuState::greyed: entry.enabled = false; break;
      case MenuState::checked: entry.checked = true; break;
      case MenuState::unchecked: entry.checked = false; break;
    }
  }
  record("menu-state " + std::to_string(menu) + " " + std::to_string(item) + " " + state_word(state));
}

void HeadlessRuntime::set_menu_text(int menu, int item, std::string_view text) {
  text = before_nul(text);
  {
    std::lock_guard lock(state_mutex_);
    auto it = menus_.find(menu);
    if (it == menus_.end() || item < 0 || item > int(it->second->items.size())) return;
    (item == 0 ? it->second->title : it->second->items[item - 1]).text = std::string(text);
  }
  record("menu-text " + std::to_string(menu) + " " + std::to_string(item) + " " + field(text));
}

void HeadlessRuntime::delete_menu_item(int menu, int item) {
  {
    std::lock_guard lock(state_mutex_);
    auto it = menus_.find(menu);
    if (it == menus_.end() || item < 1 || item > int(it->second->items.size())) return;
    it->second->items.erase(it->second->items.begin() + (item - 1));
  }
  record("menu-delete " + std::to_string(menu) + " " + std::to_string(item));
}

void HeadlessRuntime::set_window_list_menu(int menu) {
  {
    std::lock_guard lock(state_mutex_);
    window_list_menu_ = menu;
  }
  record("window-list-menu " + std::to_string(menu));
}

int HeadlessRuntime::menu_item_count(int menu) const {
  std::lock_guard lock(state_mutex_);
  auto it = menus_.find(menu);
  return it == menus_.end() ? 0 : int(it->second->items.size());
}

MenuItemInfo HeadlessRuntime::menu_item(int menu, int item) const {
  std::lock_guard lock(state_mutex_);
  auto it = menus_.find(menu);
  if (it == menus_.end() || item < 0 || item > int(it->second->items.size())) return MenuItemInfo{{}, false, false};
  const auto& entry = item == 0 ? it->second->title : it->second->items[item - 1];
  return MenuItemInfo{entry.text, entry.enabled, entry.checked};
}

bool HeadlessRuntime::menu_enabled(int menu) const {
  std::lock_guard lock(state_mutex_);
  auto it = menus_.find(menu);
  return it != menus_.end() && it->second->title.enabled;
}

void HeadlessRuntime::choose_menu(const ScriptLine& line) {
  int menu = 0, item = 0;
  std::string text;
  MenuAction action;
  bool checked = false;
  std::string refusal;
  {
    std::lock_guard lock(state_mutex_);
    if (line.words.size() == 3) {
      menu = to_int(line.words[1]);
      item = to_int(line.words[2]);
      auto it = menus_.find(menu);
      if (it == menus_.end() || item < 1 || item > int(it->second->items.size())) {
        refusal = "there is no menu item " + std::to_string(menu) + " " + std::to_string(item);
      }
    } else {
      const std::string wanted = menu_key(utf8_to_cp932(line.words[1]));
      for (const auto& [m, entries] : menus_) {
        for (std::size_t i = 0; i < entries->items.size() && item == 0; ++i) {
          if (!entries->items[i].text.empty() && menu_key(entries->items[i].text) == wanted) {
            menu = m;
            item = int(i) + 1;
          }
        }
        if (item != 0) break;
      }
      if (item == 0) refusal = "no menu item has the text \"" + line.words[1] + "\"";
    }
    if (refusal.empty()) {
      const auto& m = *menus_.at(menu);
      const auto& entry = m.items[item - 1];
      text = entry.text;
      if (!m.title.enabled || !entry.enabled) refusal = "menu item " + std::to_string(menu) + " " +
                                                        std::to_string(item) + " is greyed";
      if (entry.text.empty()) refusal = "menu item " + std::to_string(menu) + " " + std::to_string(item) +
                                        " is a separator";
      action = entry.action;
      checked = entry.checked;
    }
  }
  if (!refusal.empty()) {
    script_mismatch(line, refusal);
    return;
  }
  record("menu-choice " + std::to_string(menu) + " " + std::to_string(item) + " " + field(text));
  if (const auto* builtin = std::get_if<BuiltinAction>(&action)) {
    switch (*builtin) {
      case BuiltinAction::none: break;
      case BuiltinAction::print: record("print-window"); break;
      case BuiltinAction::cascade: record("cascade-windows"); break;
      case BuiltinAction::tile: record("tile-windows"); break;
      case BuiltinAction::status_bar: toggle_status_bar(); break;
    }
    return;
  }
  const auto& callback = std::get<MenuCallback>(action);
  if (!callback) return;
  const bool before = checked;
  callback(checked);
  if (checked != before) set_menu_state(menu, item, checked ? MenuState::checked : MenuState::unchecked);
}

// ---- mouse and close ------------------------------------------------------------------------------------------

void HeadlessRuntime::register_mouse_callback(int unit, unsigned event, MouseCallback callback) {
  std::lock_guard lock(state_mutex_);
  auto& callbacks = window(unit).mouse_callbacks;
  for (auto& [e, cb] : callbacks) {
    if (e == event) {
      cb = std::move(callback);
      return;
    }
  }
  callbacks.emplace_back(event, std::move(callback));
}

void HeadlessRuntime::set_close_handler(std::function<bool()> handler) {
  std::lock_guard lock(state_mutex_);
  close_handler_ = std::move(handler);
}

bool HeadlessRuntime::run_close_request(bool from_script) {
  std::function<bool()> handler;
  {
    std::lock_guard lock(state_mutex_);
    handler = close_handler_;
  }
  record(from_script ? "close-request" : "close-request (the script has ended)");
  const bool allowed = handler ? handler() : true;
  record(std::string("close-request ") + (allowed ? "allowed" : "refused"));
  return allowed;
}

MouseResult HeadlessRuntime::wait_mouse(int unit, unsigned mask) {
  MouseResult result;
  on_window_thread([&] { result = wait_mouse_on_window_thread(unit, mask); });
  return result;
}

MouseResult HeadlessRuntime::wait_mouse_on_window_thread(int unit, unsigned mask) {
  record("mouse-wait " + std::to_string(unit) + " mask " + std::to_string(mask));
  for (;;) {
    const ScriptLine* line = peek();
    if (line == nullptr) {
      if (options_.strict) fail_wait("mouse wait on window " + std::to_string(unit));
      if (run_close_request(false)) throw ProgramExit{exit_ok, "the frame window was closed"};
      throw ProgramExit{exit_cancelled,
                        "the script ended at a mouse wait on window " + std::to_string(unit) +
                            " and the close request was refused"};
    }
    const std::string& command = line->words[0];
    take();
    if (command == "menu") {
      choose_menu(*line);
    } else if (command == "close") {
      if (run_close_request(true)) throw ProgramExit{exit_ok, "the frame window was closed"};
    } else if (command == "resize") {
      const int target = to_int(line->words[1]);
      const WindowSize size{to_int(line->words[2]), to_int(line->words[3])};
      {
        std::lock_guard lock(state_mutex_);
        window(target).size = size;
      }
      record("window-resize " + line->words[1] + " " + line->words[2] + " " + line->words[3]);
    } else if (command == "mouse") {
      const unsigned event = mouse_event_of(line->words[1]);
      const int x = to_int(line->words[2]), y = to_int(line->words[3]);
      const unsigned keys = line->words.size() == 6 ? unsigned(to_int(line->words[5])) : default_keys(event);
      const bool ends = (event & mask) != 0;
      record("mouse " + line->words[1] + " " + line->words[2] + " " + line->words[3] + " keys " +
             std::to_string(keys) + (ends ? " (ends the wait)" : ""));
      std::vector<MouseCallback> callbacks;
      {
        std::lock_guard lock(state_mutex_);
        for (const auto& [e, cb] : window(unit).mouse_callbacks)
          if ((e & event) != 0 && cb) callbacks.push_back(cb);
      }
      for (const auto& cb : callbacks) cb(unit, event, keys, x, y);
      if (ends) return MouseResult{event, keys, x, y};
    } else {
      script_mismatch(*line, "an answer (" + command + ") where the mouse wait on window " + std::to_string(unit) +
                                 " expects an event");
    }
  }
}

// ---- message box, dialogs, file dialogs ---------------------------------------------------------------------

int HeadlessRuntime::message_box(std::string_view text, std::string_view caption, MsgButtons buttons, MsgIcon icon,
                                 int default_answer) {
  int answer = 0;
  on_window_thread([&] { answer = message_box_on_window_thread(text, caption, buttons, icon, default_answer); });
  return answer;
}

int HeadlessRuntime::message_box_on_window_thread(std::string_view text, std::string_view caption,
                                                  MsgButtons buttons, MsgIcon icon, int default_answer) {
  text = before_nul(text);
  caption = before_nul(caption);
  std::vector<int> valid;
  switch (buttons) {
    case MsgButtons::ok: valid = {answer_ok}; break;
    case MsgButtons::ok_cancel: valid = {answer_ok, answer_cancel}; break;
    case MsgButtons::yes_no: valid = {answer_yes, answer_no}; break;
    case MsgButtons::yes_no_cancel: valid = {answer_yes, answer_no, answer_cancel}; break;
  }
  auto fits = [&](int a) { return std::find(valid.begin(), valid.end(), a) != valid.end(); };
  const int preset = fits(default_answer) ? default_answer : valid.front();
  const std::string head = "message-box " + field(caption) + " " + field(text) + " " + buttons_word(buttons) +
                           " " + icon_word(icon);

  const ScriptLine* line = peek();
  if (line != nullptr && line->words[0] == "answer") {
    take();
    const std::string& word = line->words[1];
    const int given = word == "ok" ? 1 : word == "cancel" ? 2 : word == "yes" ? 6 : word == "no" ? 7 : to_int(word);
    if (fits(given)) {
      record(head + " -> " + std::to_string(given));
      return given;
    }
    script_mismatch(*line, "the answer " + word + " does not fit a message box with buttons " +
                               buttons_word(buttons));
  } else if (options_.strict) {
    record(head);
    fail_wait("message box " + std::string(caption) + ": " + std::string(text));
  }
  record(head + " -> " + std::to_string(preset) + " (default)");
  return preset;
}

int HeadlessRuntime::run_dialog(const DialogTemplate& dialog, const DialogCallback& callback, DialogValues* at_end) {
  int result = 0;
  on_window_thread([&] { result = dialog_on_window_thread(dialog, callback, at_end); });
  return result;
}

int HeadlessRuntime::dialog_on_window_thread(const DialogTemplate& t, const DialogCallback& callback,
                                             DialogValues* at_end) {
  HeadlessDialog d(t);
  const std::string id = std::to_string(t.resource_id);
  record("dialog-open " + id + " " + field(t.title));
  // A template a real window could not show (overlapping or clipped controls, a caption inside
  // an edit field) is a program fault: strict runs, i.e. the tests, stop on it.
  for (const std::string& fault : dialog_layout_faults(t)) {
    record("dialog-layout " + id + " " + fault);
    if (options_.strict) throw ProgramExit{exit_internal_fault, utf8_to_cp932(fault)};
  }
  auto fire = [&](int control, DialogEvent event) {
    if (callback && !d.ended()) callback(d, control, event);
  };
  fire(0, DialogEvent::init);
  record("dialog-values " + id + d.values());
  while (!d.ended()) {
    const ScriptLine* line = peek();
    if (line == nullptr || line->words[0] != "dialog") {
      if (options_.strict) fail_wait("dialog " + id + " " + t.title);
      record("dialog-esc " + id + " (no answer in the script)");
      d.end(0);
      break;
    }
    take();
    const std::string& action = line->words[1];
    if (action == "esc") {
      record("dialog-esc " + id);
      d.end(0);
      break;
    }
    int control = 0;
    if (action == "enter") {
      control = d.default_button();
      if (control == 0) {
        script_mismatch(*line, "dialog " + id + " has no default button");
        continue;
      }
    } else {
      control = to_int(line->words[2]);
    }
    const std::string name = std::to_string(control);
    auto* c = d.find(control);
    if (c == nullptr) {
      script_mismatch(*line, "dialog " + id + " has no control " + name);
      continue;
    }
    if (!c->enabled) {
      script_mismatch(*line, "control " + name + " of dialog " + id + " is disabled");
      continue;
    }
    const ControlKind kind = c->kind();
    if (action == "select") {
      if (!c->is_list() && kind != ControlKind::editable_combo) {
        script_mismatch(*line, "control " + name + " is not a list");
        continue;
      }
      const int index = line->quoted[3] ? c->index_of(utf8_to_cp932(line->words[3])) : to_int(line->words[3]);
      if (index < 1 || index > int(c->items.size())) {
        script_mismatch(*line, "list " + name + " has no entry " + line->words[3]);
        continue;
      }
      d.set_selection(control, index);
      record("dialog-select " + id + " " + name + " " + std::to_string(index) + " " + field(c->items[index - 1]));
      fire(control, DialogEvent::selection_changed);
    } else if (action == "text") {
      if (kind != ControlKind::edit && kind != ControlKind::editable_combo) {
        script_mismatch(*line, "control " + name + " is not an edit field");
        continue;
      }
      if (c->source->read_only) {
        script_mismatch(*line, "edit field " + name + " is read-only");
        continue;
      }
      c->text = utf8_to_cp932(line->words[3]);
      record("dialog-text " + id + " " + name + " " + field(c->text));
      fire(control, DialogEvent::text_changed);
    } else if (action == "spin") {
      if (kind != ControlKind::up_down) {
        script_mismatch(*line, "control " + name + " is not an up-down button");
        continue;
      }
      const std::string& how = line->words[3];
      int wanted = how == "up" ? c->position + 1 : how == "down" ? c->position - 1 : to_int(how);
      if (how == "up" || how == "down") {
        wanted = std::clamp(wanted, c->low(), c->high());  // a click at an end does nothing
      } else if (wanted < c->low() || wanted > c->high()) {
        script_mismatch(*line, "up-down " + name + " runs from " + std::to_string(c->low()) + " to " +
                                   std::to_string(c->high()) + ", not to " + how);
        continue;
      }
      const bool moves = wanted != c->position;
      c->position = wanted;
      record("dialog-spin " + id + " " + name + " " + how + " -> " + std::to_string(wanted) +
             (moves ? "" : " (unchanged)"));
      if (moves) fire(control, DialogEvent::position_changed);
    } else if (action == "check") {
      if (kind != ControlKind::check_box && kind != ControlKind::radio) {
        script_mismatch(*line, "control " + name + " is not a check box or radio button");
        continue;
      }
      c->checked = line->words[3] == "on";
      record("dialog-check " + id + " " + name + " " + line->words[3]);
      fire(control, DialogEvent::clicked);
    } else if (action == "focus") {
      record("dialog-focus " + id + " " + name);
      if (d.focus == control) continue;
      const int previous = d.focus;
      d.focus = control;
      if (previous != 0) fire(previous, DialogEvent::focus_lost);
      fire(control, DialogEvent::focus_gained);
    } else {  // press, enter
      if (kind != ControlKind::button) {
        script_mismatch(*line, "control " + name + " is not a push button");
        continue;
      }
      record("dialog-" + action + " " + id + " " + name + " " + field(c->text));
      fire(control, DialogEvent::clicked);
    }
  }
  record("dialog-end " + id + " -> " + std::to_string(d.result()) + d.values());
  if (at_end != nullptr) *at_end = d.snapshot();
  return d.result();
}

std::optional<std::string> HeadlessRuntime::file_dialog(const FileDialogRequest& request) {
  std::optional<std::string> result;
  on_window_thread([&] { result = file_dialog_on_window_thread(request); });
  return result;
}

std::optional<std::string> HeadlessRuntime::file_dialog_on_window_thread(const FileDialogRequest& request) {
  std::string filter = request.filter;
  while (!filter.empty() && filter.back() == '\0') filter.pop_back();
  std::replace(filter.begin(), filter.end(), '\0', '|');
  const std::string head = std::string("file-dialog ") + (request.save ? "save " : "open ") + field(request.title) +
                           " initial " + quoted_trimmed(request.initial_name) + " filter " + field(filter) + " " +
                           std::to_string(request.filter_index);
  const ScriptLine* line = peek();
  if (line == nullptr || line->words[0] != "file") {
    if (options_.strict) {
      record(head);
      fail_wait("file dialog " + request.title);
    }
    record(head + " -> cancelled (no answer in the script)");
    return std::nullopt;
  }
  take();
  if (!line->quoted[1] && line->words[1] == "cancel") {
    record(head + " -> cancelled");
    return std::nullopt;
  }
  std::string path = utf8_to_cp932(line->words[1]);
  record(head + " -> " + field(path));
  return path;
}

void HeadlessRuntime::open_viewer(ViewerKind kind, std::string_view target, bool wait) {
  const char* kind_word = kind == ViewerKind::check_listing ? "check-listing"
                          : kind == ViewerKind::document    ? "document"
                                                            : "web";
  const std::string& viewer = kind == ViewerKind::check_listing ? options_.viewer_check_listing
                              : kind == ViewerKind::document    ? options_.viewer_document
                                                                : options_.viewer_web;
  record(std::string("viewer ") + kind_word + " " + quoted_trimmed(target) + " with " +
         (viewer.empty() ? std::string("(none set)") : field_utf8(viewer)) + (wait ? " wait" : "") +
         " (not started: headless)");
}

// ---- portability --------------------------------------------------------------------------------------------

std::optional<std::string> HeadlessRuntime::argument(int n) const {
  if (n < 1 || n > int(options_.arguments.size())) return std::nullopt;
  return options_.arguments[n - 1];
}

std::string HeadlessRuntime::current_folder() const {
  std::error_code ec;
  std::string text = path_text(std::filesystem::current_path(ec));
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string HeadlessRuntime::settings_root() const {
  std::filesystem::path root;
  if (const char* env = std::getenv("KAVO_ROOT"); env != nullptr && *env != '\0') {
    root = env;
  } else {
    root = home_folder() / ".config" / "KAVO";
  }
  std::string text = path_text(root);
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  make_folder(text);
  return text;
}

int HeadlessRuntime::run_and_wait(std::string_view program, const std::vector<std::string>& args) {
  const std::filesystem::path native = native_path(trim_right(program));
  std::vector<std::string> native_args;
  native_args.reserve(args.size());
  std::string line = "run-and-wait " + field_utf8(native.string());
  for (const auto& a : args) {
    native_args.push_back(cp932_to_utf8(a));
    line += " " + field(a);
  }
  const int code = detail::spawn_and_wait(native, native_args);
  record(line + " -> " + std::to_string(code));
  return code;
}

Runtime::LocalTime HeadlessRuntime::local_time() const {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&now, &t);
  return LocalTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

void HeadlessRuntime::note(std::string_view text) { record("note " + field(text)); }

// ---- options and running --------------------------------------------------------------------------------------

std::optional<HeadlessOptions> headless_options_from_environment(std::string program_name, int argc, char** argv,
                                                                 std::string& error) {
  HeadlessOptions options;
  options.program_name = std::move(program_name);
  for (int i = 1; i < argc; ++i) options.arguments.push_back(utf8_to_cp932(argv[i]));
  auto env = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  };
  if (const std::string script = env("KAVO_SCRIPT"); !script.empty()) {
    std::ifstream in(script, std::ios::binary);
    if (!in) {
      error = "cannot read the script file " + script;
      return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    options.script_text = text.str();
    options.script_name = script;
  }
  if (const std::string transcript = env("KAVO_TRANSCRIPT"); !transcript.empty()) {
    std::ofstream probe(transcript, std::ios::binary | std::ios::trunc);
    if (!probe) {
      error = "cannot write the transcript file " + transcript;
      return std::nullopt;
    }
    options.transcript_path = transcript;
  }
  const std::string strict = env("KAVO_STRICT");
  options.strict = !strict.empty() && strict != "0";
  options.svg_dir = env("KAVO_SVG_DIR");
  options.viewer_check_listing = env("KAVO_VIEWER_CHK");
  options.viewer_document = env("KAVO_VIEWER_DOC");
  options.viewer_web = env("KAVO_VIEWER_WEB");
  return options;
}

RunOutcome run_headless(HeadlessRuntime& runtime, const ProgramHooks& hooks) {
  RuntimeScope scope(runtime);
  const auto& options = runtime.options();
  runtime.record("program " + field(utf8_to_cp932(hooks.name)) + (options.strict ? " strict" : ""));
  for (std::size_t i = 0; i < options.arguments.size(); ++i)
    runtime.record("argument " + std::to_string(i + 1) + " " + field(options.arguments[i]));

  RunOutcome outcome;
  auto capture = [&outcome](auto&& body) {
    try {
      body();
    } catch (const ProgramExit& e) {
      outcome = RunOutcome{e.code, e.reason};
    } catch (const std::exception& e) {
      outcome = RunOutcome{exit_internal_fault, "internal error: " + utf8_to_cp932(e.what())};
    } catch (...) {
      outcome = RunOutcome{exit_internal_fault, "internal error"};
    }
  };

  if (!runtime.script_error().empty()) {
    outcome = RunOutcome{exit_cancelled, utf8_to_cp932(runtime.script_error())};
  } else {
    runtime.begin_serving();
    bool menus_built = false;
    capture([&] {
      menus_built = !hooks.build_menus || hooks.build_menus();
      if (!menus_built) outcome = RunOutcome{exit_cancelled, "the program's menus could not be built"};
    });
    if (menus_built) {
      std::thread main_thread([&] {
        capture([&] {
          if (hooks.main) hooks.main();
        });
        runtime.main_finished();
      });
      runtime.serve_until_main_done();
      main_thread.join();
    } else {
      runtime.main_finished();
      runtime.serve_until_main_done();
    }
  }

  runtime.units().close_all();
  if (const int unused = runtime.unused_script_lines(); unused > 0)
    runtime.record("script lines not used: " + std::to_string(unused));
  runtime.record("exit " + std::to_string(outcome.code) + (outcome.reason.empty() ? "" : " " + field(outcome.reason)));
  runtime.write_svg_files();
  return outcome;
}

}  // namespace kavo::platform
