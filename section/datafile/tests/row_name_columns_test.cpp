// Name columns of grillage input rows.
#include <gtest/gtest.h>

#include <string>

#include "kavo/section/areas.hpp"
#include "kavo/section/datafile/row_name_columns.hpp"

namespace kavo::section {
namespace {

TEST(RowNameColumns, TenCharacterPitchAndOneBlankAfterLongNames) {
  struct Case {
    std::vector<std::string_view> names;
    std::string text;
    std::int32_t gap;
  };
  const Case cases[] = {
      {{"G1", "C1", "C2"}, "G1        C1        C2", 8},
      {{"GIRDER_0001", "A1", "P1"}, "GIRDER_0001 A1        P1", 8},
      {{"G1", "CROSS_LINE_12", "ABCDEFGHIJ"}, "G1        CROSS_LINE_12 ABCDEFGHIJ", 1},
      {{"G1", "123456789", "X"}, "G1        123456789 X", 9},
  };
  for (const Case& c : cases) {
    std::int32_t gap = -1;
    const std::string text = row_name_columns(c.names, gap, 60);
    ASSERT_EQ(text.size(), 60u);
    EXPECT_EQ(text.substr(0, c.text.size()), c.text);
    EXPECT_EQ(text.find_first_not_of(' ', c.text.size()), std::string::npos) << c.text;
    EXPECT_EQ(gap, c.gap) << c.text;
  }
  std::int32_t gap = 0;
  EXPECT_EQ(row_name_columns({"G1", "C1", "C2"}, gap, 12), "G1        C1");
}

TEST(RowNameColumns, GridNamesFromTheGirderGrid) {
  GirderGridArea& grid = areas().girder_grid_area;
  const GirderGridArea saved = grid;
  grid.main_girder_names.resize(2);
  grid.cross_line_names.resize(3);
  grid.main_girder_names(1) = "G1";
  grid.main_girder_names(2) = "G2";
  grid.cross_line_names(1) = "A1";
  grid.cross_line_names(2) = "C01";
  grid.cross_line_names(3) = "P1";
  std::string text;
  std::int32_t gap = 0;
  row_girder_line_columns(2, 1, 3, text, gap, 40);
  EXPECT_EQ(text, "G2        A1        P1" + std::string(18, ' '));
  EXPECT_EQ(gap, 8);
  // The last name stands as stored: its 20 characters fit within the text.
  row_line_girder_columns(2, 1, 2, text, gap, 60);
  EXPECT_EQ(text.substr(0, 22), "C01       G1        G2");
  EXPECT_EQ(gap, 8);
  grid = saved;
}

}  // namespace
}  // namespace kavo::section
