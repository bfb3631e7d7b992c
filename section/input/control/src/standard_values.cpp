// [SEC_STANDARD] 310: standard and judgement values of the bolted splice design.
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/section_blocks.hpp"

namespace kavo::section {

void zoz_read_sec_standard(int input_unit, int check_unit, std::int32_t& errors, std::int32_t& /*warnings*/,
                           materials::StandardValuesArea& standard) {
  const BlockSpec reader_spec{{"[SEC_STANDARD", "[sec_standard"}, true, 0,
                       {{{"    ", false}},
                        {" Unknown input in 310.[SEC_STANDARD]　標準値及び判定値の設定"_sj, false},
                        {}}};
  BlockReader block(reader_spec, input_unit, check_unit);
  if (!block.find()) return;
  bool l_pair = false, v_pair = false;
  std::string key;
  // The values are whole millimetres; a value with a decimal point refuses the row.
  auto read_ints = [&](auto&... v) { return block.read(key, v...) == IoStatus::ok; };
  while (block.next()) {
    if (block.read(key) != IoStatus::ok) {
      block.report_unknown(errors);
      continue;
    }
    const std::string& line = block.line();
    bool ok = true;
    if (matches(line, {"DISTANCE_SPLICE_to_V", "distance_splice_to_v"})) {
      std::int32_t a = 0;
      ok = read_ints(a);
      if (ok) standard.DISTANCE_SPLICE_to_V_STIFF = a;
    } else if (matches(line, {"BOLT_DIS_CENTER_L_MIN1", "bolt_dis_center_l_min1"}) ||
               matches(line, {"BOLT_DIS_CENTER_V_MIN1", "bolt_dis_center_v_min1"})) {
      const bool l = matches(line, {"BOLT_DIS_CENTER_L_MIN1", "bolt_dis_center_l_min1"});
      auto& pair = l ? standard.BOLT_DIS_CENTER_L_MIN1 : standard.BOLT_DIS_CENTER_V_MIN1;
      std::int32_t w = 0, e = 0;
      if (read_ints(w, e)) {
        pair = {static_cast<double>(w), static_cast<double>(e)};
        (l ? l_pair : v_pair) = true;
      } else if (read_ints(w)) {
        pair[0] = w;
      } else {
        ok = false;
      }
    } else if (matches(line, {"BOLT_DIS_CENTER_L_MIN2", "bolt_dis_center_l_min2"}) ||
               matches(line, {"BOLT_DIS_CENTER_V_MIN2", "bolt_dis_center_v_min2"})) {
      const bool l = matches(line, {"BOLT_DIS_CENTER_L_MIN2", "bolt_dis_center_l_min2"});
      if (!(l ? l_pair : v_pair)) {
        std::int32_t e = 0;
        ok = read_ints(e);
        if (ok) (l ? standard.BOLT_DIS_CENTER_L_MIN1 : standard.BOLT_DIS_CENTER_V_MIN1)[1] = e;
      }
    } else if (matches(line, {"BOLT_DIM_TCB", "bolt_dim_tcb"}) || matches(line, {"BOLT_DIM_HTB", "bolt_dim_htb"})) {
      auto& t = matches(line, {"BOLT_DIM_TCB", "bolt_dim_tcb"}) ? standard.BOLT_DIM_TCB : standard.BOLT_DIM_HTB;
      std::int32_t a = 0, b = 0, c = 0;
      ok = read_ints(a, b, c);
      if (ok) t = {static_cast<double>(a), static_cast<double>(b), static_cast<double>(c)};
    } else if (matches(line, {"BOLT_DIS_MAX_VALUE", "bolt_dis_max_value"})) {
      std::int32_t a = 0, b = 0, c = 0, d = 0;
      ok = read_ints(a, b, c, d);
      if (ok) standard.BOLT_DIS_MAX_VALUE = {a, b, c, d};
    } else if (matches(line, {"BOLT_MAX_COLUM", "bolt_max_colum"})) {
      std::int32_t a = 0, b = 0;
      ok = read_ints(a, b);
      if (ok) standard.BOLT_MAX_COLUM = {a, b};
    }
    // Any other row is passed over in silence.
    if (!ok) block.report_unknown(errors);
  }
}

}  // namespace kavo::section
