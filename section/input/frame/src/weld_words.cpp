// Weld words of stiffener and rib rows into weld triples (w1, w2, w3):
// -1 in w1 full penetration, 0 metal touch or no size, -1 in w2 a fillet size, -1 in w3 the
// "間隔" form.
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/drafting_blocks.hpp"

namespace kavo::section {

namespace {
// Removes n leading bytes, as the fixed prefix lengths of the forms say.
void drop_prefix(std::string& word, std::size_t n) { word.erase(0, std::min(n, word.size())); }

bool read_int(std::string_view text, std::int32_t& v) {
  std::int32_t t = 0;
  if (list_read(text, t) != IoStatus::ok) return false;
  v = t;
  return true;
}
}  // namespace

void zoz_parse_weld_word(std::string& word, std::int32_t& w1, std::int32_t& w2, std::int32_t& w3) {
  if (begins_with(word, "完"_sj)) {
    w1 = -1;
    return;
  }
  if (begins_with(word, "メ"_sj)) {
    w1 = 0;
    return;
  }
  if (begins_with(word, "間"_sj)) {
    w1 = 0;
    drop_prefix(word, 5);
    if (trim(word).empty()) return;
    std::int32_t n = 0;
    if (read_int(word, n)) {
      w1 = n;
      w3 = -1;
    }
    return;
  }
  if (begins_with(word, "部"_sj)) {
    w1 = w2 = w3 = 6;
    drop_prefix(word, 5);
    std::string_view rest = trim_right(word);
    if (rest.empty()) return;
    int member = 0;
    std::size_t start = 0;
    while (start <= rest.size()) {
      std::size_t cut = rest.find('_', start);
      std::string_view part = rest.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
      std::int32_t v = 0;
      if (!read_int(part, v)) return;
      ++member;
      if (member == 1) w1 = w2 = w3 = v;
      if (member == 2) w2 = v;
      if (member == 3) w3 = v;
      if (cut == std::string_view::npos) break;
      start = cut + 1;
    }
    return;
  }
  w1 = 0;
  if (begins_with(word, "す"_sj)) {
    drop_prefix(word, 7);
    if (trim(word).empty()) return;
  }
  std::int32_t s = 0;
  if (read_int(word, s)) {
    w1 = s;
    w2 = -1;
  }
}

}  // namespace kavo::section
