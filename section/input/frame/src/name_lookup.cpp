#include "kavo/section/input/name_lookup.hpp"

#include "kavo/cp932.hpp"
#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {
namespace {

constexpr std::size_t lookup_line_length = 256;

void write_missing(int check_unit, std::string_view label, std::string_view name) {
  std::string line = std::string(trim_right(label)) + ":  　"_sj + std::string(trim_right(name)) + " は存在しない！"_sj;
  line.resize(safe_cut_length(line, lookup_line_length));
  chk_write(check_unit, line);
}

std::int32_t find_silent(std::string_view name, std::int32_t n, const NameTable& table) {
  std::string_view key = trim_right(name);
  for (std::int32_t i = 1; i <= n && i <= static_cast<std::int32_t>(table.extent(1)); ++i)
    if (table(i).trimmed() == key) return i;
  return 0;
}

bool same_name(std::string_view a, std::string_view b) { return trim_right(a) == trim_right(b); }

// Shared body of the two four-name look-ups.
void find_four(const std::array<std::string, 4>& names, std::string_view label, bool line_label,
               std::int32_t& error_count, int check_unit, bool& all_found, std::array<std::int32_t, 4>& result,
               std::int32_t girder_count, const NameTable& girder_names, std::int32_t cross_count,
               const NameTable& cross_names) {
  std::string base(label);
  std::string girder_prefix;
  const std::string& line_word = "ライン名"_sj;
  if (line_label && begins_with(base, line_word)) {
    base = base.substr(line_word.size());
    girder_prefix = std::string(trim_right(base)) + " ライン名入力エラー"_sj;
  } else {
    girder_prefix = std::string(trim_right(base)) + " 主桁名入力エラー"_sj;
  }
  std::string cross_prefix = std::string(trim_right(base));
  if (begins_with(base, "[SEC_WEB") || begins_with(base, "[SEC_FLG"))
    cross_prefix += " 断面名入力エラー"_sj;
  else if (begins_with(base, "[DRAW_ST") || begins_with(base, "[draw_st"))
    cross_prefix += " 継手名・終横桁入力エラー"_sj;
  else
    cross_prefix += " 横桁名入力エラー"_sj;

  auto one = [&](int i, std::int32_t n, const NameTable& table, const std::string& prefix) {
    result[i] = find_silent(names[i], n, table);
    if (result[i] == 0 && error_count != -1) {
      ++error_count;
      write_missing(check_unit, prefix, names[i]);
    }
  };
  one(0, girder_count, girder_names, girder_prefix);
  if (same_name(names[1], names[0]))
    result[1] = result[0];
  else
    one(1, girder_count, girder_names, girder_prefix);
  one(2, cross_count, cross_names, cross_prefix);
  if (same_name(names[3], names[2]))
    result[3] = result[2];
  else
    one(3, cross_count, cross_names, cross_prefix);
  for (auto r : result)
    if (r <= 0) all_found = false;
}

}  // namespace

std::int32_t zoz_find_name_index(std::string_view name, std::int32_t& error_count, int check_unit, std::int32_t n,
                                 const NameTable& table, std::string_view label) {
  std::int32_t k = find_silent(name, n, table);
  if (k == 0 && error_count != -1) {
    ++error_count;
    write_missing(check_unit, label, name);
  }
  return k;
}

void zoz_find_girder_pair(const std::array<std::string, 4>& names, std::string_view label,
                          std::int32_t& error_count, int check_unit, bool& all_found,
                          std::array<std::int32_t, 4>& result, std::int32_t girder_count,
                          const NameTable& girder_names, std::int32_t cross_count, const NameTable& cross_names) {
  find_four(names, label, true, error_count, check_unit, all_found, result, girder_count, girder_names, cross_count,
            cross_names);
}

void zoz_find_section_names(const std::array<std::string, 4>& names, std::string_view label,
                            std::int32_t& error_count, int check_unit, bool& all_found,
                            std::array<std::int32_t, 4>& result, std::int32_t girder_count,
                            const NameTable& girder_names, std::int32_t cross_count, const NameTable& cross_names) {
  find_four(names, label, false, error_count, check_unit, all_found, result, girder_count, girder_names, cross_count,
            cross_names);
}

}  // namespace kavo::section
