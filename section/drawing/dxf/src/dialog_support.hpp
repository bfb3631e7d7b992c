#pragma once
// Helpers shared by the drawing dialogs: free-format reading of one real, the number forms
// of the numeric boxes, lists and up-down buttons. An up-down button is an up-down control
// or, in older dialog data, an edit control whose text is its position; both show the
// position as their text, and the range is enforced whenever the position is read or set.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kavo/platform/runtime.hpp"

namespace kavo::section::dxf_detail {

// Reads the first item of the text as a real (items separated by blanks or commas). An
// empty or all-blank text, or a first item that is not a number, sets error to -1 and leaves
// value; an empty first item (a leading comma) leaves value and the flag. Never resets error.
void read_real(std::int32_t& error, std::string_view text, double& value);

// Fixed point with the given decimals in 20 positions, blanks removed.
std::string decimal_text(double v, int decimals);

// Up-down buttons: sets the range (the minimum and maximum before the position) and the
// position within it; reads the position back, kept within the range.
void set_updown(platform::Dialog& d, int control, long position, int minimum, int maximum);
long updown_position(const platform::Dialog& d, int control, int minimum, int maximum);

// Text of the selected entry of a list whose entries are given (empty when none is selected).
std::string selected_entry(const platform::Dialog& d, int control, const std::vector<std::string>& entries);
// Fills a list with entries and selects the one equal to shown; keeps the old selection when
// none is equal.
void fill_list(platform::Dialog& d, int control, const std::vector<std::string>& entries, std::string_view shown);

// One control of a dialog resource: cp932 text and list entries, place and size in dialog units.
inline platform::DialogControl dialog_control(int id, platform::ControlKind kind, std::string text, int x, int y,
                                              int w, int h, std::vector<std::string> items = {}) {
  platform::DialogControl c;
  c.id = id;
  c.kind = kind;
  c.text = std::move(text);
  c.items = std::move(items);
  c.x = x;
  c.y = y;
  c.width = w;
  c.height = h;
  return c;
}

}  // namespace kavo::section::dxf_detail
