// Value checks shared by the control, option and member block readers.
#include "kavo/section/input/ctrl_input_checks.hpp"

#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

void write_value_complaint(int check_unit, std::string_view message, std::string_view label, std::string_view row) {
  chk_write(check_unit, std::string(message) + std::string(trim_right(label)));
  chk_write(check_unit, "    " + std::string(trim_right(row)));
}

void zoz_check_yes_no(std::string_view value, std::string_view row, int check_unit, std::int32_t& counter,
                      std::int32_t& result, std::string_view label) {
  const char c = value.empty() ? ' ' : value[0];
  if (c == 'Y' || c == 'y') {
    result = -1;
  } else if (c == 'N' || c == 'n') {
    result = 0;
  } else if (begins_with(value, "設置しない"_sj)) {
    result = 0;
  } else {
    ++counter;
    write_value_complaint(check_unit, " Warning: YES or NO (or 他適切な入力) を入力して下さい． input it "_sj, label, row);
  }
}

void zoz_check_steel_grade(std::string_view value, std::string_view row, int check_unit, std::int32_t& counter,
                           std::int32_t& result, std::string_view label) {
  if (!value.empty() && value[0] == '0') {
    result = 0;
    return;
  }
  // Capital or small forms only; a quality letter or other suffix behind the name passes
  // (SM400A, SM490YB, SM570Q).
  static constexpr std::array<std::string_view, 18> grades{
      "SS400", "SM400", "ss400", "sm400", "SMA400W", "sma400w", "SM490", "sm490", "SM490Y",
      "sm490y", "SM520", "sm520", "SMA490W", "sma490w", "SM570", "sm570", "SMA570W", "sma570w"};
  result = -1;
  for (std::string_view g : grades)
    if (begins_with(value, g)) {
      result = 0;
      return;
    }
  ++counter;
  write_value_complaint(check_unit, " Error: 正しい材質名を入力して下さい． input it "_sj, label, row);
}

void zoz_check_bolt_name(std::string_view value, std::string_view row, int check_unit, std::int32_t& counter,
                         std::int32_t& result, std::string_view label) {
  static constexpr std::array<std::string_view, 9> bolts{"M22(S10T)", "M22(F10T)", "M22(F8T) ",
                                                         "M20(S10T)", "M20(F10T)", "M20(F8T) ",
                                                         "M24(S10T)", "M24(F10T)", "M24(F8T) "};
  // The first nine characters, blank-padded: "M22(F8T)" needs a blank in the ninth place.
  std::string head(value.substr(0, 9));
  head.resize(9, ' ');
  result = -1;
  for (std::string_view b : bolts)
    if (head == b) {
      result = 0;
      return;
    }
  ++counter;
  write_value_complaint(check_unit, " Error: 正しいボルト名を入力して下さい． input it "_sj, label, row);
}

}  // namespace kavo::section
