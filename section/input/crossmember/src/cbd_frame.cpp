// The frame the cross-member readers share on top of BlockReader.
#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"

#include <algorithm>
#include <utility>

namespace kavo::section {

BlockSpec cbd_block_spec(std::string_view upper, std::string_view lower, std::string_view message,
                         bool list_directed) {
  BlockSpec reader_spec;
  reader_spec.keyword = KeyForms{upper, lower};
  reader_spec.left_adjust_keyword = true;
  reader_spec.report.lead.clear();
  reader_spec.report.title = ListingLine{std::string(message), list_directed};
  reader_spec.report.tail = {ListingLine{"    ", false}};
  return reader_spec;
}

bool cbd_is_switch_line(std::string_view key_word) { return begins_with(key_word, "自動"_sj); }

std::int32_t cbd_switch_value(std::string_view word) {
  return (!word.empty() && (word[0] == 'N' || word[0] == 'n')) ? 0 : 1;
}

bool cbd_split_two_words(std::string_view row, std::string& word1, std::string& word2) {
  return list_read(row, word1, word2) == IoStatus::ok;
}

bool cbd_split_or_report(const BlockReader& reader, std::string& word1, std::string& word2,
                         std::int32_t& error_count) {
  if (cbd_split_two_words(reader.line(), word1, word2)) return true;
  reader.report_unknown(error_count);
  return false;
}

CbdRowLead cbd_row_lead(BlockReader& reader, std::int32_t& sw, bool keep_rows, std::int32_t& error_count,
                        std::int32_t (*switch_of)(std::string_view)) {
  std::string w1, w2;
  if (!cbd_split_or_report(reader, w1, w2, error_count)) return CbdRowLead::handled;
  if (!cbd_is_switch_line(w1)) return CbdRowLead::data;
  sw = switch_of(w2);
  return (sw == 1 && !keep_rows) ? CbdRowLead::ends : CbdRowLead::handled;
}

namespace {
std::int32_t find_in(std::string_view name, std::int32_t n, const NameTable& table) {
  std::int32_t silent = -1;
  const std::int32_t limit = std::min<std::int32_t>(n, static_cast<std::int32_t>(table.size()));
  return zoz_find_name_index(name, silent, 0, limit, table, "");
}
}  // namespace

std::int32_t cbd_find_girder(std::string_view name) {
  const GirderGridArea& grid = areas().girder_grid_area;
  return find_in(name, grid.main_girder_count, grid.main_girder_names);
}

std::int32_t cbd_find_cross_line(std::string_view name) {
  const GirderGridArea& grid = areas().girder_grid_area;
  return find_in(name, grid.cross_line_count, grid.cross_line_names);
}

bool cbd_find_range(std::string_view girder_from, std::string_view girder_to, std::string_view cross_from,
                    std::string_view cross_to, CbdRange& range) {
  range.g1 = cbd_find_girder(girder_from);
  range.g2 = cbd_find_girder(girder_to);
  range.c1 = cbd_find_cross_line(cross_from);
  range.c2 = cbd_find_cross_line(cross_to);
  if (range.g1 > range.g2) std::swap(range.g1, range.g2);
  if (range.c1 > range.c2) std::swap(range.c1, range.c2);
  return range.g1 > 0 && range.c1 > 0;
}

void cbd_side_from_word(std::string_view word, std::int32_t& s1, std::int32_t& s2, std::int32_t& code) {
  const bool i_word = !word.empty() && word[0] == 'I';
  if (i_word || begins_with(word, "左"_sj)) s1 = s2 = code = 1;
  if (begins_with(word, "I桁右"_sj) || begins_with(word, "右"_sj)) s1 = s2 = code = 2;
  if (begins_with(word, "I桁両"_sj) || begins_with(word, "両"_sj)) {
    s1 = 1;
    s2 = 2;
    code = 3;
  }
  if (i_word) {
    s1 = 1;
    s2 = 2;
  }
}

bool cbd_is_box_girder(std::int32_t girder) {
  const auto& code = areas().main_girder_model_area.girder_section_code;
  return code.in_bounds({girder}) && code(girder) == 2;
}

}  // namespace kavo::section
