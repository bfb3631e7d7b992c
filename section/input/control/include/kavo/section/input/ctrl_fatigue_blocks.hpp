#pragma once
// Fatigue input of a design run: the check positions (19 built in, user positions named
// "USER_..." in [SEC_CLASS_FATIGUE] 351), the attachment positions of 352-354 and the classes
// of 351 over the default classes. Tables live in FatigueInputArea.
#include <cstdint>
#include <string>
#include <string_view>

namespace kavo::section {

// Pre-pass over block 351: collects the distinct user position names (the driver has set the
// user position count to 0 before).
void zoz_read_class_blocks();

// Registers the position word of one row when it begins "USER_"; the list grows by 100 slots
// when the count passes its capacity.
void fatigue_register_user_position(std::string_view word, std::int32_t& capacity);

// 1..19 for a built-in position (by wording or three-digit code), -i for user position i,
// 0 for no position. Left-adjusts the word in place.
std::int32_t fatigue_position_number(std::string& word);

// Blocks 352 (every run), then with the fatigue switch on the default classes, 353, 354 and
// 351. Adds to errors; the second argument is not used.
void zoz_read_fatigue_blocks(std::int32_t& errors, std::int32_t unused);

// The design driver's set-up of the fatigue tables for the counts of GirderGridArea and the
// position count (the class tables only when the fatigue switch is on).
void fatigue_create_tables();

}  // namespace kavo::section
