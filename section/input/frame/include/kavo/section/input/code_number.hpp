#pragma once
// The leading number of a coded name ("12AB", "123G1"): the control-block reader, the
// section-force readers and the design run read coded cross-line and girder names with it.
#include <cstdint>
#include <string>

namespace kavo::section {

// A leading integer of up to four characters; text is cut in place to the characters read,
// rest receives what follows; -1 when there is none. Both texts keep their sizes.
void zoz_split_code_number(std::string& text, std::int32_t& number, std::string& rest);

}  // namespace kavo::section
