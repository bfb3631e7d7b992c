// [2BD_COMMON] 701: scallop rules and lower-flange welds of the support stiffeners.
#include "kavo/section/input/cbd_common.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"

namespace kavo::section {

namespace {

using Kind = TwoBdCommonField::Kind;

constexpr std::array<TwoBdCommonField, 6> fields{{
    {Kind::weld, "支点補強リブとLFLG", "支点補強リブとLFLG溶接タイプ(完全溶込み_部分溶込み_すみ肉)", nullptr,
     &DrawCommonArea::support_rib_weld},
    {Kind::weld, "支点垂直補剛材とLFLG溶接タ", "支点垂直補剛材とLFLG溶接タイプ(完全溶込み_部分溶込み_すみ肉)", nullptr,
     &DrawCommonArea::support_stiffener_weld},
    {Kind::scallop, "横桁ウェブスカ", "横桁ウェブスカーラップタイプ(15C_16_15C)_(35R_16_40R)",
     &DrawCommonArea::vs_r_cross, nullptr},
    {Kind::scallop, "支点垂直補剛材上側スカ", "支点垂直補剛材上側スカーラップタイプ(15C_16_15C)_(35R_16_40R)",
     &DrawCommonArea::vs_r_up_support, nullptr},
    {Kind::scallop, "支点垂直補剛材下側スカ", "支点垂直補剛材下側スカーラップタイプ(15C_16_15C)_(35R_16_40R)",
     &DrawCommonArea::vs_r_bottom_support, nullptr},
    {Kind::scallop, "支点補強リブスカ", "支点補強リブスカーラップタイプ(15C_16_15C)_(35R_16_40R)",
     &DrawCommonArea::vs_r_rib_support, nullptr},
}};

// Drops a final R or C of a word longer than one character; the sign it stands for, 0 when
// the word has neither.
int drop_shape_letter(std::string& word) {
  if (word.size() > 1 && word.back() == 'R') {
    word.pop_back();
    return 1;
  }
  if (word.size() > 1 && word.back() == 'C') {
    word.pop_back();
    return -1;
  }
  return 0;
}

// False when the value cannot be taken. A size without R or C is refused: taken as written it
// would store no scallop at all, and which shape was meant cannot be told.
bool read_scallop_row(std::string_view line, std::string_view value, ScallopTriple& rule) {
  std::string first(trim_right(value));
  const int sign = drop_shape_letter(first);
  if (sign == 0) return false;

  std::int32_t limit = 0, second_size = 0;
  std::string key, word2, third;
  std::int32_t read_limit = 0;
  if (list_read(line, key, word2, read_limit, third) == IoStatus::ok) {
    limit = read_limit;
    third = std::string(trim_right(third));
    drop_shape_letter(third);  // the sign comes from the first size alone
    if (list_read(third, second_size) != IoStatus::ok) return false;
  }
  std::int32_t first_size = 0;
  if (list_read(first, first_size) != IoStatus::ok) return false;
  // Thick plates never get a smaller scallop than thin ones.
  second_size = std::max(first_size, second_size);

  if (first_size > 0) rule.r1 = sign * first_size;
  if (limit > 0) rule.t = limit;
  if (second_size > 0) rule.r2 = sign * second_size;
  return true;
}

// False for a word that names no weld type.
bool read_weld_row(std::string_view value, FixedText<10>& weld) {
  if (begins_with(value, "す"_sj)) {
    weld = "すみ肉    "_sj;
  } else if (begins_with(value, "部"_sj)) {
    weld = "部分溶込み"_sj;
  } else if (begins_with(value, "完"_sj)) {
    // Stated here, full penetration wins over a fillet or partial weld of [DRAW_COMMON].
    weld = "完全溶込み"_sj;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::span<const TwoBdCommonField> two_bd_common_fields() { return fields; }

void zoz_read_2bd_common(int& input_unit, int& check_unit, std::int32_t& error_count) {
  DrawCommonArea& d = areas().draw_common_area;
  BlockReader reader(cbd_block_spec("[2BD_COMMON", "[2bd_common",
                                    " Unknown input in 701 [2CBD_COMMON] 支点上補剛材設計条件"_sj),
                     input_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const std::string& line = reader.line();
    std::string key, value;
    if (!cbd_split_or_report(reader, key, value, error_count)) continue;
    const TwoBdCommonField* field = nullptr;
    for (const TwoBdCommonField& f : fields)
      if (begins_with(key, utf8_to_cp932(f.key_prefix_utf8))) {
        field = &f;
        break;
      }
    if (field == nullptr) continue;  // a condition of the support-stiffener program only

    bool ok = false;
    if (field->kind == Kind::weld) {
      ok = read_weld_row(trim_right(value), d.*(field->weld));
    } else {
      // Work on a copy so that a refused row changes nothing.
      ScallopTriple rule = d.*(field->scallop);
      ok = read_scallop_row(line, value, rule);
      if (ok) d.*(field->scallop) = rule;
    }
    if (!ok) reader.report_unknown(error_count);
  }
}

}  // namespace kavo::section
