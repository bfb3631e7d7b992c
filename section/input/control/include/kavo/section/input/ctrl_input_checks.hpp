#pragma once
// Checks of one value read from a block row: a YES/NO word, a steel grade name, a bolt name.
// A refused value adds one to the caller's counter and writes two lines to the check
// listing: the message followed by the block label, then the row after four blanks.
#include <cstdint>
#include <string_view>

namespace kavo::section {

// Y/y... -> -1, N/n... or "設置しない" -> 0; anything else leaves result and warns.
void zoz_check_yes_no(std::string_view value, std::string_view row, int check_unit, std::int32_t& counter,
                      std::int32_t& result, std::string_view label);

// 0 when the grade is accepted (or "0...", no grade given), -1 when refused (and reported).
void zoz_check_steel_grade(std::string_view value, std::string_view row, int check_unit, std::int32_t& counter,
                           std::int32_t& result, std::string_view label);

// 0 when the first nine characters name a known high-strength bolt, -1 when refused.
void zoz_check_bolt_name(std::string_view value, std::string_view row, int check_unit, std::int32_t& counter,
                         std::int32_t& result, std::string_view label);

// The two complaint lines every check writes.
void write_value_complaint(int check_unit, std::string_view message, std::string_view label, std::string_view row);

}  // namespace kavo::section
