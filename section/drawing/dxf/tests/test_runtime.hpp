#pragma once
// The runtime of the DXF tests: the headless runtime itself, strict, driven by script lines a
// test adds before each wait; it also keeps the graphics calls as a list of operations and
// the text and caption of each message box, and the values of the last dialog as it closed.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kavo/platform/headless.hpp"

namespace kavo::section::testing {

// Collects the lines a unit writes.
class LineCollector : public UnitSink {
 public:
  void write_line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

struct GraphicsOp {
  GraphicsOp(std::string o, double a = 0, double b = 0, double c = 0, double d = 0)
      : op(std::move(o)), x1(a), y1(b), x2(c), y2(d) {}
  std::string op;  // "clear", "colour", "style", "world", "move", "line", "rect", "text"
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  platform::Rgb colour{};
  std::uint16_t pattern = 0;
  std::string text;
};

inline platform::HeadlessOptions test_runtime_options() {
  platform::HeadlessOptions o;
  o.program_name = "DXFTEST";
  o.script_name = "test script";
  o.strict = true;  // an action the dialog does not take, or a wait left unanswered, fails the test
  return o;
}

class TestRuntime : public platform::HeadlessRuntime {
 public:
  TestRuntime() : platform::HeadlessRuntime(test_runtime_options()) {}

  // Script lines (UTF-8) for the waits that follow; a syntax error fails at once.
  void script(std::string_view text) {
    const std::string error = add_script(text);
    if (!error.empty()) throw std::invalid_argument(error);
  }

  std::vector<std::string> messages;  // text and caption of each message box
  std::vector<GraphicsOp> graphics;
  platform::DialogTemplate last_template;
  platform::DialogValues last_values;  // the controls as the last dialog closed
  int window_rows = 40, window_columns = 100;

  platform::WindowSize window_size(int) const override { return {window_rows, window_columns}; }
  // A fixed clock: outputs that carry the date compare byte for byte.
  LocalTime local_time() const override { return {2024, 3, 7, 12, 0, 0}; }
  void set_world_window(int unit, double x1, double y1, double x2, double y2, bool y_up) override {
    graphics.emplace_back("world", x1, y1, x2, y2);
    HeadlessRuntime::set_world_window(unit, x1, y1, x2, y2, y_up);
  }
  void set_colour(int unit, platform::Rgb c) override {
    GraphicsOp op("colour");
    op.colour = c;
    graphics.push_back(op);
    HeadlessRuntime::set_colour(unit, c);
  }
  void set_line_style(int unit, std::uint16_t pattern) override {
    GraphicsOp op("style");
    op.pattern = pattern;
    graphics.push_back(op);
    HeadlessRuntime::set_line_style(unit, pattern);
  }
  void move_to(int unit, double x, double y) override {
    graphics.emplace_back("move", x, y);
    HeadlessRuntime::move_to(unit, x, y);
  }
  void line_to(int unit, double x, double y) override {
    graphics.emplace_back("line", x, y);
    HeadlessRuntime::line_to(unit, x, y);
  }
  void rectangle(int unit, bool filled, double x1, double y1, double x2, double y2) override {
    graphics.emplace_back("rect", x1, y1, x2, y2);
    HeadlessRuntime::rectangle(unit, filled, x1, y1, x2, y2);
  }
  void clear_graphics(int unit) override {
    graphics.emplace_back("clear");
    HeadlessRuntime::clear_graphics(unit);
  }
  void graphic_text(int unit, std::string_view text) override {
    GraphicsOp op("text");
    op.text = std::string(text);
    graphics.push_back(op);
    HeadlessRuntime::graphic_text(unit, text);
  }
  int message_box(std::string_view text, std::string_view caption, platform::MsgButtons buttons,
                  platform::MsgIcon icon, int default_answer) override {
    messages.push_back(std::string(text) + "|" + std::string(caption));
    return HeadlessRuntime::message_box(text, caption, buttons, icon, default_answer);
  }
  using HeadlessRuntime::run_dialog;
  int run_dialog(const platform::DialogTemplate& t, const platform::DialogCallback& callback,
                 platform::DialogValues* at_end) override {
    last_template = t;
    last_values = {};
    const int result = HeadlessRuntime::run_dialog(t, callback, &last_values);
    if (at_end != nullptr) *at_end = last_values;
    return result;
  }
  // The transcript lines that begin with prefix.
  std::vector<std::string> transcript_lines(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& line : transcript())
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }
};

// A test runtime in scope with a collector bound to the drawing unit 3456.
struct DrawingFixtureBase {
  static constexpr int unit = 3456;
  TestRuntime runtime;
  platform::RuntimeScope scope{runtime};
  std::shared_ptr<LineCollector> collector = std::make_shared<LineCollector>();
  DrawingFixtureBase() { runtime.units().bind_sink(unit, collector); }
  std::vector<std::string>& lines() { return collector->lines; }
};

}  // namespace kavo::section::testing
