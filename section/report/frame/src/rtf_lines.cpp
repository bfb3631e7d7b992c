#include "kavo/section/report/rtf_lines.hpp"

#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"

namespace kavo::section {
namespace {

constexpr char hex_digit[] = "0123456789abcdef";

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the token that starts at i of an escaped (ASCII) line.
std::size_t token_length(std::string_view s, std::size_t i) {
  const std::size_t n = s.size();
  if (s[i] == '{' || s[i] == '}') return 1;
  if (s[i] != '\\') {
    std::size_t j = i;
    while (j < n && s[j] != '\\' && s[j] != '{' && s[j] != '}') ++j;
    return j - i;
  }
  if (i + 1 >= n) return 1;
  char c = s[i + 1];
  if (c == '\'') {
    // \'xx, and the second byte of a double-byte character belongs to the same token.
    std::size_t len = std::min<std::size_t>(4, n - i);
    if (len == 4) {
      int hi = hex_value(s[i + 2]), lo = hex_value(s[i + 3]);
      if (hi >= 0 && lo >= 0 && is_lead_byte(static_cast<unsigned char>(hi * 16 + lo)) && i + 8 <= n &&
          s[i + 4] == '\\' && s[i + 5] == '\'')
        len = 8;
    }
    return len;
  }
  if (!is_letter(c)) return 2;  // control symbol
  std::size_t j = i + 1;
  while (j < n && is_letter(s[j])) ++j;
  if (j < n && s[j] == '-' && j + 1 < n && is_digit(s[j + 1])) ++j;
  while (j < n && is_digit(s[j])) ++j;
  if (j < n && s[j] == ' ') ++j;  // the delimiting blank belongs to the control word
  return j - i;
}

}  // namespace

std::string rtf_text(std::string_view t) {
  std::string out;
  out.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    if (is_lead_byte(c) && i + 1 < t.size()) {
      out += t[i];
      out += t[++i];
      continue;
    }
    if (c == '\\' || c == '{' || c == '}') out += '\\';
    out += t[i];
  }
  return out;
}

std::string rtf_escape(std::string_view t) {
  std::string out;
  out.reserve(t.size() * 2);
  auto put = [&out](unsigned char c) {
    out += "\\'";
    out += hex_digit[c >> 4];
    out += hex_digit[c & 15];
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    if (is_lead_byte(c) && i + 1 < t.size()) {
      // The trail byte may be 0x5C, 0x7B or 0x7D: it is escaped with its lead byte.
      put(c);
      put(static_cast<unsigned char>(t[++i]));
    } else if (c < 0x80) {
      out += t[i];
    } else {
      put(c);
    }
  }
  return out;
}

std::string rtf_unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == '\'' && hex_value(s[i + 2]) >= 0 &&
        hex_value(s[i + 3]) >= 0) {
      out += static_cast<char>(hex_value(s[i + 2]) * 16 + hex_value(s[i + 3]));
      i += 3;
    } else if (s[i] == '\\' && i + 1 < s.size()) {
      out += s[i];
      out += s[++i];  // keep \\ \{ \} and the first letter of a control word together
    } else {
      out += s[i];
    }
  }
  return out;
}

RtfGroupCount rtf_count_groups(std::string_view s) {
  RtfGroupCount r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (is_lead_byte(c)) {
      ++i;  // the trail byte may be 0x5C, 0x7B or 0x7D
      continue;
    }
    if (c == '\\') {
      if (i + 1 < s.size() && s[i + 1] == '\'') {
        i += 3;
      } else if (i + 1 < s.size()) {
        unsigned char n = static_cast<unsigned char>(s[i + 1]);
        if (!is_lead_byte(n)) ++i;  // \{ \} \\ and the first letter of a word
      }
      continue;
    }
    if (c == '{') ++r.delta;
    if (c == '}') {
      --r.delta;
      r.lowest = std::min(r.lowest, r.delta);
    }
  }
  return r;
}

std::vector<std::string> rtf_split_line(std::string_view s, std::size_t width) {
  std::vector<std::string> pieces;
  std::string cur;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t len = token_length(s, i);
    std::string_view tok = s.substr(i, len);
    // A plain text run may be split anywhere: line ends are ignored in RTF text.
    bool text = s[i] != '\\' && s[i] != '{' && s[i] != '}';
    if (text && cur.size() + len > width && len > 1) {
      std::size_t room = width > cur.size() ? width - cur.size() : 0;
      if (room == 0) {
        pieces.push_back(std::move(cur));
        cur.clear();
        room = width;
      }
      std::size_t take = std::min(room, len);
      cur.append(tok.substr(0, take));
      i += take;
      continue;
    }
    if (!cur.empty() && cur.size() + len > width) {
      // Never end a piece with the blank that delimits a control word: it stays inside the
      // token, and the line break falls before the next token.
      pieces.push_back(std::move(cur));
      cur.clear();
    }
    cur.append(tok);
    i += len;
  }
  if (!cur.empty() || pieces.empty()) pieces.push_back(std::move(cur));
  return pieces;
}

IoStatus rtf_put(int unit, std::string_view line) {
  auto& groups = areas().report_unit_area.open_groups[unit];
  groups += rtf_count_groups(line).delta;
  std::string escaped = rtf_escape(line);
  auto& units = platform::rt().units();
  IoStatus st = IoStatus::ok;
  for (const auto& piece : rtf_split_line(escaped)) {
    IoStatus s = units.write_line(unit, piece);
    if (!io_ok(s)) st = s;
  }
  return st;
}

int rtf_open_groups(int unit) {
  auto& g = areas().report_unit_area.open_groups;
  auto it = g.find(unit);
  return it == g.end() ? 0 : it->second;
}

void rtf_reset_groups(int unit) { areas().report_unit_area.open_groups[unit] = 0; }

int rtf_close_groups(int unit, int minimum) {
  int n = std::max(rtf_open_groups(unit), minimum);
  if (n > 0) rtf_put(unit, std::string(static_cast<std::size_t>(n), '}'));
  return n;
}

}  // namespace kavo::section
