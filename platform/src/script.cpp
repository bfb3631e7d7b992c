// The line-based script language of the headless runtime (described in headless.hpp).
#include <charconv>
#include <set>
#include <string>

#include "kavo/platform/headless.hpp"

namespace kavo::platform {

namespace {

bool whole_number(const std::string& word) {
  int value = 0;
  const auto* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc{} && ptr == end && !word.empty();
}

// Splits a line into words; returns false with why set when a quote is not closed.
bool split_words(std::string_view text, ScriptLine& line, std::string& why) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    // "type" takes the rest of its line as one text unless that text is quoted.
    if (line.words.size() == 1 && line.words[0] == "type" && text[i] != '"') {
      std::size_t end = text.find_last_not_of(" \t");
      line.words.emplace_back(text.substr(i, end + 1 - i));
      line.quoted.push_back(false);
      return true;
    }
    std::string word;
    if (text[i] == '"') {
      ++i;
      bool closed = false;
      while (i < text.size()) {
        const char c = text[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < text.size()) {
          const char e = text[i++];
          word += e == 'n' ? '\n' : e;
        } else {
          word += c;
        }
      }
      if (!closed) {
        why = "a quoted text is not closed";
        return false;
      }
      line.quoted.push_back(true);
    } else {
      while (i < text.size() && text[i] != ' ' && text[i] != '\t') word += text[i++];
      line.quoted.push_back(false);
    }
    line.words.push_back(std::move(word));
  }
  return true;
}

std::string check_line(const ScriptLine& line) {
  const auto& w = line.words;
  const std::string& command = w[0];
  const auto n = w.size();
  if (command == "menu") {
    if (n == 3 && whole_number(w[1]) && whole_number(w[2])) return {};
    if (n == 2) return {};
    return "menu takes a menu and an item number, or an item text";
  }
  if (command == "mouse") {
    static const std::set<std::string> kinds{"left-down", "left-up", "left-double", "right-down",
                                             "right-up", "right-double", "move"};
    if ((n == 4 || (n == 6 && w[4] == "keys" && whole_number(w[5]))) && kinds.count(w[1]) &&
        whole_number(w[2]) && whole_number(w[3]))
      return {};
    return "mouse takes a kind (left-down, left-up, left-double, right-down, right-up, right-double, "
           "move), x, y and optionally keys <n>";
  }
  if (command == "close") return n == 1 ? std::string{} : "close takes nothing";
  if (command == "resize") {
    if (n == 4 && whole_number(w[1]) && whole_number(w[2]) && whole_number(w[3])) return {};
    return "resize takes a unit, rows and columns";
  }
  if (command == "answer") {
    static const std::set<std::string> answers{"ok", "cancel", "yes", "no", "1", "2", "6", "7"};
    if (n == 2 && answers.count(w[1])) return {};
    return "answer takes ok, cancel, yes, no, 1, 2, 6 or 7";
  }
  if (command == "dialog") {
    if (n == 2 && (w[1] == "esc" || w[1] == "enter")) return {};
    if (n == 3 && (w[1] == "press" || w[1] == "focus") && whole_number(w[2])) return {};
    if (n == 4 && w[1] == "spin" && whole_number(w[2]) && !line.quoted[3] &&
        (w[3] == "up" || w[3] == "down" || whole_number(w[3])))
      return {};
    if (n == 4 && w[1] == "select" && whole_number(w[2]) && (line.quoted[3] || whole_number(w[3]))) return {};
    if (n == 4 && w[1] == "text" && whole_number(w[2])) return {};
    if (n == 4 && w[1] == "check" && whole_number(w[2]) && (w[3] == "on" || w[3] == "off")) return {};
    return "dialog takes: select <control> <n|\"text\">, text <control> \"<text>\", spin <control> "
           "up|down|<n>, check <control> on|off, press <control>, focus <control>, enter, or esc";
  }
  if (command == "file") return n == 2 ? std::string{} : "file takes a path in quotes, or cancel";
  if (command == "type") return n <= 2 ? std::string{} : "type takes one text";
  return "unknown action '" + command + "'";
}

}  // namespace

std::vector<ScriptLine> parse_script(std::string_view text, std::string& error) {
  std::vector<ScriptLine> lines;
  error.clear();
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const auto first = raw.find_first_not_of(" \t");
    if (first == std::string_view::npos || raw[first] == '#') {
      if (end == text.size()) break;
      continue;
    }
    ScriptLine line;
    line.number = number;
    line.source = std::string(raw);
    std::string why;
    if (!split_words(raw, line, why) || !(why = check_line(line)).empty()) {
      error = "line " + std::to_string(number) + ": " + why + " (" + line.source + ")";
      return {};
    }
    if (line.words[0] == "type" && line.words.size() == 1) {
      line.words.emplace_back();
      line.quoted.push_back(false);
    }
    lines.push_back(std::move(line));
    if (end == text.size()) break;
  }
  return lines;
}

}  // namespace kavo::platform
