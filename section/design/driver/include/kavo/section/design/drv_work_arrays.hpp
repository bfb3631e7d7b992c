#pragma once
// The work arrays of the main-girder model: one table gives, for every allocation number
// 1 to 464, the element type, the extents in terms of the sizing counts, the condition under
// which a run allocates it and whether its step renews it. The driver's stages allocate
// ranges of numbers from the table, fill them with their start values and release them all.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kavo/section/areas/work_array_area.hpp"

namespace kavo::section {

// A sizing count or fixed number that gives one extent. C0 is the extent of a dimension that
// runs from 0 to C; the others run from 1.
enum class ExtentSymbol : std::uint8_t {
  fixed, G, Gm1, C, Cm1, C0, T, M, Sp, Sp1, V, Rb, Fu, Ft, B, Q, Ks, Kp, Pl, Rc1, Rl1, Rl3,
  Ns, Ns1, Np, Np1, K, S, L, C1, Kw, Km, Kh, GmCm, C2
};
struct Extent {
  ExtentSymbol symbol = ExtentSymbol::fixed;
  std::int16_t value = 0;  // for fixed
};

enum class AllocCondition : std::uint8_t {
  always,
  fatigue,         // fatigue results exist (fatigue_check_count > 0)
  fatigue_user,    // and at least one user fatigue class
  composite,       // girder_type_code is the composite code
  composite_iter,  // composite, and recalc_request below 101
  not_composite,
  box,             // box-girder web names were given
};

struct WorkArraySpec {
  std::int16_t first = 0, last = 0;  // allocation numbers with this description
  WorkElement element = WorkElement::real;
  std::int16_t text_length = 0;
  AllocCondition condition = AllocCondition::always;
  bool renew = false;       // released and allocated again at every step
  std::int16_t storage = 0;  // another number whose storage this step allocates (0: its own)
  std::uint8_t rank = 0;
  Extent dims[WorkArray::max_rank] = {};
};

// The whole table, in allocation-number order.
const std::vector<WorkArraySpec>& work_array_table();
const WorkArraySpec* work_array_spec(int number);

// Extents of an array from the counts as they stand (negative counts give 0).
std::vector<long> work_array_extents(int number);

// Allocation steps for numbers first..last in order, each under its condition: an array
// that is allocated is kept (a renewed one is released first). A size above 2^31-1 bytes is
// refused: the run stops with a message and exit status 1.
void wa_allocate(int first, int last);
bool wa_allocated(int number);
std::size_t wa_size(int number);  // elements; 0 when not allocated
void wa_release(int number);
// Every element of an allocated array (nothing for one that is not allocated).
using WorkValue = std::variant<double, std::int32_t, std::string>;
void wa_fill(int number, const WorkValue& value);
void wa_fill(int first, int last, const WorkValue& value);

// Release of every work array of the three models (drv_release_work_arrays).
void drv_release_work_arrays();

// The result tables of the section calculation that have no work-array number
// (section_result_tables.hpp), allocated from the run's counts beside the numbered ones; kept
// when already allocated with the same extents, like the numbered arrays of a further pass.
void allocate_unnumbered_result_tables();

}  // namespace kavo::section
