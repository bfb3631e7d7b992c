#pragma once
// Helpers of the composite-girder readers: bounded access to the driver's work arrays that
// hold the composite tables, name look-ups without messages, and the report form of blocks
// 335 to 340 (the message, the row after four blanks, a line of four blanks).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/section/areas.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "secblk_support.hpp"

namespace kavo::section::comp {

inline WorkArray& table(int number) { return areas().work_array_area(number); }

// True when the element exists: the array is allocated, has this rank and every index lies
// inside its extents.
template <class... I>
bool has(const WorkArray& w, I... idx) {
  const std::array<long, sizeof...(I)> i{static_cast<long>(idx)...};
  if (!w.allocated || w.rank != i.size()) return false;
  for (std::size_t k = 0; k < i.size(); ++k)
    if (i[k] < w.lower[k] || i[k] >= w.lower[k] + w.extent[k]) return false;
  return true;
}
template <class... I>
double real_or(const WorkArray& w, double fallback, I... idx) {
  return has(w, idx...) ? w.reals[w.offset(idx...)] : fallback;
}
template <class... I>
void set_real(WorkArray& w, double v, I... idx) {
  if (has(w, idx...)) w.real(idx...) = v;
}
inline void fill_reals(WorkArray& w, double v) {
  if (w.allocated) std::fill(w.reals.begin(), w.reals.end(), v);
}
inline void fill_integers(WorkArray& w, std::int32_t v) {
  if (w.allocated) std::fill(w.integers.begin(), w.integers.end(), v);
}

// Number 1..count of the first name of the table equal to name (trailing blanks ignored,
// exact bytes), 0 when none.
std::int32_t name_number(std::string_view name, std::int32_t count, const Array1<FixedText<20>>& names);

// The report of a rejected row of blocks 335 to 340: message, row, four blanks.
BlockSpec slab_block_spec(std::string_view upper, std::string_view lower, std::string message);

// A word that begins with an ASCII letter in either case.
inline bool starts_letter(std::string_view word, char upper) {
  return !word.empty() && (word[0] == upper || word[0] == static_cast<char>(upper - 'A' + 'a'));
}

}  // namespace kavo::section::comp
