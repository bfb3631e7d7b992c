// Name-pair and side look-ups of the cross-member rows, and the range rule of the connection
// rows built on them.
#include "kavo/section/input/cbd_lookups.hpp"

#include <utility>

#include "kavo/cp932.hpp"
#include "kavo/section/input/cbd_blocks.hpp"

namespace kavo::section {
namespace {

void ascending(std::int32_t a, std::int32_t b, std::int32_t& first, std::int32_t& last) {
  if (a > b) std::swap(a, b);
  first = a;
  last = b;
}

}  // namespace

void cbd_find_cross_beam_pair(std::string_view word1, std::string_view word2, std::int32_t& first,
                              std::int32_t& last) {
  ascending(cbd_find_cross_line(word1), cbd_find_cross_line(word2), first, last);
}

void cbd_find_main_girder_pair(std::string_view word1, std::string_view word2, std::int32_t& first,
                               std::int32_t& last) {
  ascending(cbd_find_girder(word1), cbd_find_girder(word2), first, last);
}

void cbd_parse_element_side(std::string_view word, std::int32_t& first, std::int32_t& last) {
  first = last = 0;
  if (begins_with(word, "要素左"_sj) || begins_with(word, "左"_sj)) {
    first = last = 1;
  } else if (begins_with(word, "要素右"_sj) || begins_with(word, "右"_sj)) {
    first = last = 2;
  } else if (begins_with(word, "要素両"_sj) || begins_with(word, "両"_sj)) {
    first = 1;
    last = 2;
  }
}

void cbd_parse_upper_lower(std::string_view word, std::int32_t& first, std::int32_t& last) {
  first = last = 0;
  // The two-character forms first, so that 上下 reads as both flanges and not as the upper.
  if (begins_with(word, "上下"_sj) || begins_with(word, "下上"_sj)) {
    first = 1;
    last = 2;
  } else if (begins_with(word, "上"_sj)) {
    first = last = 1;
  } else if (begins_with(word, "下"_sj)) {
    first = last = 2;
  }
}

CbdRangeResult cbd_connection_range(std::string_view cross_from, std::string_view cross_to,
                                    std::string_view girder_from, std::string_view girder_to,
                                    std::string_view side_word, CbdConnectionRange& range) {
  range = CbdConnectionRange{};
  CbdMemberRange members;
  bool no_bay = false;
  const bool names = cbd_member_range(cross_from, cross_to, girder_from, girder_to, members, no_bay);
  if (names && no_bay) return CbdRangeResult::no_bay;
  std::int32_t s1 = 0, s2 = 0;
  cbd_parse_element_side(side_word, s1, s2);
  if (!names || s1 <= 0) return CbdRangeResult::refused;
  range = CbdConnectionRange{members.c1, members.c2, members.bay_first, members.bay_last, s1, s2};
  return CbdRangeResult::accepted;
}

}  // namespace kavo::section
