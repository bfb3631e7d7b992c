// The input work copy of the section data file: the normalised text every block reader reads.
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/runfiles.hpp"

namespace kavo::section {

namespace {
constexpr std::size_t work_record_length = 4096;
}

void zoz_make_work_copy(int input_unit, int work_unit) {
  UnitTable& units = unit_table();
  const std::string& full_blank = "　"_sj;
  const std::string& full_comma = "，"_sj;
  const std::string& ideo_comma = "、"_sj;
  bool any_record = false;
  std::string rec;
  while (units.read_line(input_unit, rec) == IoStatus::ok) {
    any_record = true;
    // A record whose 4096th character is not a blank is dropped; longer ones are cut.
    if (rec.size() >= work_record_length) {
      if (rec[work_record_length - 1] != ' ' && rec[work_record_length - 1] != '\t') continue;
      rec.resize(work_record_length - 1);
    }
    std::string_view as_read = rec;
    std::size_t lead = as_read.find_first_not_of(' ');
    bool comment = lead != std::string_view::npos && as_read[lead] == '!';
    bool content = false;
    // Separators become blanks at character starts only, so a trail byte is never mistaken
    // for the first byte of a separator; "/" becomes "_" for list-directed reading.
    for (std::size_t p = 0; p < rec.size();) {
      unsigned char c = static_cast<unsigned char>(rec[p]);
      if (c != ' ') content = true;
      if (is_lead_byte(c) && p + 1 < rec.size()) {
        std::string_view two(rec.data() + p, 2);
        if (two == full_blank || two == full_comma || two == ideo_comma) rec[p] = rec[p + 1] = ' ';
        p += 2;
        continue;
      }
      if (c == '\t') rec[p] = ' ';
      if (c == '/') rec[p] = '_';
      ++p;
    }
    if (begins_with(rec, "[END_ALL]")) break;
    if (comment || !content) continue;
    units.write_line(work_unit, trim_right(rec));
  }
  if (!any_record) units.write_line(work_unit, " ");
  units.close(work_unit);
}

}  // namespace kavo::section
