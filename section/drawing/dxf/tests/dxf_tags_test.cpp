// Number forms and line forms of the drawing-file line discipline.
#include <gtest/gtest.h>

#include <utility>

#include "kavo/section/drawing/dxf/dxf_tags.hpp"

namespace kavo::section {
namespace {

TEST(DxfNumberForms, FreeRealFixedAndExponentForms) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {
      {123.456, "   123.456000000000     "},
      {-5, "  -5.00000000000000     "},
      {579.5, "   579.500000000000     "},
      {0.1, "  0.100000000000000     "},
      {0.0999999999999999999, "  0.100000000000000     "},  // rounds into the fixed range
      {0.001, "  1.000000000000000E-003"},
      {0, "  0.000000000000000E+000"},
      {-2.5e20, " -2.500000000000000E+020"},
      {1e15, "  1.000000000000000E+015"},
      {999999999999999.0, "   999999999999999.     "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(dxf_free_real(c.v), c.text);
    EXPECT_EQ(dxf_free_real(c.v).size(), 24u);
  }
}

TEST(DxfNumberForms, CoordinateZAndIntegerTexts) {
  EXPECT_EQ(dxf_coordinate_text(123.456), "123.456000000000");
  EXPECT_EQ(dxf_coordinate_text(-5), "-5.00000000000000");
  EXPECT_EQ(dxf_coordinate_text(0.001), "1.000000000000000E-003");
  EXPECT_EQ(dxf_coordinate_text(0), "0.000000000000000E+000");
  EXPECT_EQ(dxf_z_text(0), "0.0");
  EXPECT_EQ(dxf_z_text(-1.25), "-1.3");
  EXPECT_EQ(dxf_z_text(12.5), "12.5");
  EXPECT_EQ(dxf_z_text(123.0), "****");
  EXPECT_EQ(dxf_free_int(20001), "       20001");
  EXPECT_EQ(dxf_free_int(-7), "          -7");
}

struct Collect : DxfLineSink {
  std::vector<std::string> lines;
  void line(std::string_view t) override { lines.emplace_back(t); }
};

TEST(DxfTagWriter, LineFormsAndHandleNormalisation) {
  Collect c;
  DxfTagWriter w(c);
  w.group(0, "SECTION", DxfForm::free);
  w.group(70, "0", DxfForm::free, DxfForm::free);
  w.handle(330, " 9985");
  const DxfFixedGroup fixed[] = {{3, 5, 1, "5F"}, {1, 3, 1, ""}, {1, 4, 0, ""}, {0, 350, 1, "63"}};
  w.fixed(fixed);
  const std::vector<std::string> want = {" 0", "SECTION", " 70", " 0", "330", "9985",
                                         "   5", "5F", " 3", " ", " 4", "", "350", "63"};
  EXPECT_EQ(c.lines, want);
}


// A fixed group whose code holds a handle or a pointer writes its value without the free line's
// blank (readers compare handles as written); every other code keeps the blank it is given.
TEST(DxfTagWriter, FixedGroupsTrimOnlyHandleCodes) {
  const std::pair<std::int16_t, bool> cases[] = {
      {5, true},    {105, true},  {320, true},  {330, true},  {340, true},  {350, true},   {360, true},
      {369, true},  {390, true},  {399, true},  {480, true},  {481, true},  {1005, true},  {4, false},
      {6, false},   {104, false}, {106, false}, {319, false}, {370, false}, {389, false},  {400, false},
      {479, false}, {482, false}, {1004, false}, {1006, false}};
  for (auto [code, handle] : cases) {
    Collect c;
    DxfTagWriter w(c);
    const DxfFixedGroup g[] = {{1, code, 1, "1A"}};
    w.fixed(g);
    ASSERT_EQ(c.lines.size(), 2u);
    EXPECT_EQ(c.lines[0], " " + std::to_string(code));
    EXPECT_EQ(c.lines[1], handle ? "1A" : " 1A") << code;
  }
}

}  // namespace
}  // namespace kavo::section
