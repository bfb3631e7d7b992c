// Labels of load combinations: the families, the stress-time marks and the codes outside the table.
#include <gtest/gtest.h>

#include "kavo/cp932.hpp"
#include "kavo/section/design/results_reading.hpp"

namespace kavo::section {
namespace {

TEST(LoadCaseLabels, FamiliesAndMarks) {
  struct Case {
    int kind, code;
    const char* label;
  };
  const Case cases[] = {
      {0, 103, "(死活maxク乾)κmax時"},   // the mark follows the label directly
      {0, 305, "(死活maxク乾温負)κmax時"},  // the composite mark replaces the shear mark
      {0, 206, "(死+活min)τmax時"},
      {-11, 203, "(τMax時)"},
      {-11, 105, "(合成Max時)"},
      {-11, 995, ""},
      {-11, 998, "(同UFLG時)"},
      {-11, 999, "(同LFLG時)"},
      {-1, 999, "前死κmax時"},  // 998 and 999 are marks of kind -11 only
      {1, 0, "(L1)"},
      {1, 1, "(L1)"},
      {1, 11, "(L1)"},
      {1, 9, "(L5min)"},
      {2, -2, "(死+活min)"},
      {7, 4, "(死+活max+クリープ+乾燥+温正)"},
      {-1, 10, "安全度"},
      {0, -3, "(前死)"},
  };
  for (const Case& c : cases) {
    const std::string got = sect_load_case_name(c.kind, c.code);
    EXPECT_EQ(got.size(), 64u);
    EXPECT_EQ(cp932_to_utf8(trim_right(got)), c.label) << c.kind << " " << c.code;
  }
}

}  // namespace
}  // namespace kavo::section
