// Labels of the load combinations that result lists, screens and report tables print beside
// a governing value.
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/design/results_reading.hpp"

namespace kavo::section {
namespace {

// Labels of codes -2 .. 10 per family: kind 0, kind 1, kinds -1 and -11, the long forms.
struct LabelRow {
  const std::string* short_form;
  const std::string* limit_state;
  const std::string* bare;
  const std::string* long_form;
};

const LabelRow& row_of(std::int32_t code) {
  static const std::array<LabelRow, 13> rows{{
      {&"(死+活min)"_sj, &"(L2)"_sj, &"死+活min"_sj, &"(死+活min)"_sj},                                  // -2
      {&"(死+活max)"_sj, &"(L1)"_sj, &"死+活max"_sj, &"(死+活max)"_sj},                                  // -1
      {&"(前死)"_sj, &"(L1)"_sj, &"前死"_sj, &"(前死)"_sj},                                              // 0
      {&"(前死)"_sj, &"(L1)"_sj, &"前死"_sj, &"(前死)"_sj},                                              // 1
      {&"(死+活max)"_sj, &"(L2max)"_sj, &"死+活max"_sj, &"(死+活max)"_sj},                               // 2
      {&"(死活maxク乾)"_sj, &"(L3max)"_sj, &"死活maxク乾"_sj, &"(死+活max+クリープ+乾燥)"_sj},           // 3
      {&"(死活maxク乾温正)"_sj, &"(L4max)"_sj, &"死活maxク乾温正"_sj, &"(死+活max+クリープ+乾燥+温正)"_sj},  // 4
      {&"(死活maxク乾温負)"_sj, &"(L5max)"_sj, &"死活maxク乾温負"_sj, &"(死+活max+クリープ+乾燥+温負)"_sj},  // 5
      {&"(死+活min)"_sj, &"(L2min)"_sj, &"死+活min"_sj, &"(死+活min)"_sj},                               // 6
      {&"(死活minク乾)"_sj, &"(L3min)"_sj, &"死活minク乾"_sj, &"(死+活min+クリープ+乾燥)"_sj},           // 7
      {&"(死活minク乾温正)"_sj, &"(L4min)"_sj, &"死活minク乾温正"_sj, &"(死+活min+クリープ+乾燥+温正)"_sj},  // 8
      {&"(死活minク乾温負)"_sj, &"(L5min)"_sj, &"死活minク乾温負"_sj, &"(死+活min+クリープ+乾燥+温負)"_sj},  // 9
      {&"(安全度)"_sj, &"(安全度)"_sj, &"安全度"_sj, &"(安全度)"_sj},                                    // 10
  }};
  if (code < -2 || code > 10) code = 0;
  return rows[static_cast<std::size_t>(code + 2)];
}

}  // namespace

std::string sect_load_case_name(std::int32_t kind, std::int32_t code, std::size_t length) {
  if (kind == -11 && code > 990) {
    if (code == 998) return fit("(同UFLG時)"_sj, length);
    if (code == 999) return fit("(同LFLG時)"_sj, length);
    return fit("", length);
  }
  std::string mark;
  if (code > 200) {
    code -= 200;
    mark = "τmax時"_sj;
    if (kind == -11) return fit("(τMax時)"_sj, length);
  }
  if (code > 100) {
    code -= 100;
    mark = "κmax時"_sj;
    if (kind == -11) return fit("(合成Max時)"_sj, length);
  }
  const LabelRow& row = row_of(code);
  const std::string* label = kind == 0 ? row.short_form : kind == 1 ? row.limit_state
                             : (kind == -1 || kind == -11) ? row.bare
                                                            : row.long_form;
  return fit(std::string(trim_right(*label)) + fit(mark, 32), length);
}

}  // namespace kavo::section
