#pragma once
// The one line-discipline layer of every RTF file the section program writes. Callers hand
// records of cp932 RTF source; this layer
//  - writes every byte above 0x7F as a \'xx escape (a double-byte character as one pair of
//    escapes), so the file is plain ASCII and reads the same in readers that do not track
//    double-byte characters (a trail byte 0x5C, 0x7B or 0x7D is never seen as \, { or });
//  - splits a record that would run past the line width only between RTF tokens, never
//    inside a control word, a control symbol or a double-byte character;
//  - counts the groups it opens and closes per unit, so a file can be closed balanced.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/io_status.hpp"

namespace kavo::section {

// Longest line the layer writes before it splits a record between tokens.
inline constexpr std::size_t rtf_line_width = 200;

// A user text (title, girder or cross-line name) made safe as RTF text: \, { and } at
// character starts become \\, \{ and \}; trail bytes of double-byte characters stay as they are.
std::string rtf_text(std::string_view cp932);

// Every non-ASCII byte, and both bytes of a double-byte character, as \'xx (lower-case hex);
// other ASCII bytes unchanged.
std::string rtf_escape(std::string_view cp932);
// The reverse of rtf_escape for \'xx escapes (other control words are left alone).
std::string rtf_unescape(std::string_view rtf);

// Change of group depth over a piece of RTF source (raw cp932 or escaped), and the lowest
// depth reached inside it relative to its start. Control symbols \{ \} \\ and \'xx and the
// trail bytes of double-byte characters are not counted.
struct RtfGroupCount {
  int delta = 0;
  int lowest = 0;
};
RtfGroupCount rtf_count_groups(std::string_view rtf);

// Splits an escaped line into pieces of at most width bytes at token boundaries (a token
// longer than width stays whole).
std::vector<std::string> rtf_split_line(std::string_view escaped, std::size_t width = rtf_line_width);

// Writes one record of RTF source to a report unit (through the runtime's unit table).
IoStatus rtf_put(int unit, std::string_view cp932_rtf);
// Groups still open on the unit's file.
int rtf_open_groups(int unit);
// Forgets the unit's count (a fresh file starts at 0).
void rtf_reset_groups(int unit);
// Writes as many "}" as the unit's file has open groups (at least `minimum`), so the file ends
// balanced; returns the number written.
int rtf_close_groups(int unit, int minimum = 0);

}  // namespace kavo::section
