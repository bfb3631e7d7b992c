// The girder-arrangement sheet: automatic layout on a small model of evenly spaced girders,
// the preview drawn into a recorded graphics window, and the placement dialog.
#include <gtest/gtest.h>

#include <cfloat>
#include <iterator>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/drawing/dxf/crossdwg_sheet.hpp"
#include "kavo/section/drawing/dxf/dxf_settings.hpp"
#include "test_runtime.hpp"

namespace kavo::section {
namespace {


std::string one_decimal_text(double v) { return std::string(trim(fmt_f(v, 20, 1))); }

// Girders in a straight row, bay widths given per cross line (m), every bay with a member.
struct RowModel : CrossdwgLayoutModel {
  std::int32_t ng = 3, nl = 2;
  std::vector<std::vector<double>> bays;  // per cross line, NG - 1 widths
  double along = 30, across = 10, angle = 0.1;
  double height = 1.0, flange_upper = 0.4, flange_lower = 0.5, girder_end = 0.3;
  double member_mm = 0;  // 0: the bay width
  std::int32_t first_girder_type = 1;
  std::vector<std::int32_t> types;          // per girder when given; else first_girder_type, then 1
  std::vector<std::int32_t> first_members;  // per cross line when given; else girder 1

  RowModel(std::int32_t girders, std::int32_t lines, double bay) : ng(girders), nl(lines) {
    bays.assign(lines, std::vector<double>(girders - 1, bay));
  }
  std::int32_t girder_count() const override { return ng; }
  std::int32_t cross_line_count() const override { return nl; }
  void plan_orientation(double& a, double& ex, double& ey) override {
    a = angle;
    ex = along;
    ey = across;
  }
  void end_difference_range(std::int32_t, std::int32_t, std::int32_t, double& largest, double& smallest) override {
    largest = smallest = 0;
  }
  double max_depth_in_range(std::int32_t, std::int32_t, std::int32_t) override { return height; }
  bool member_length(std::int32_t bay, std::int32_t line, double& mm) override {
    mm = member_mm > 0 ? member_mm : 1000 * bays[line - 1][bay - 1];
    return true;
  }
  bool girder_pair(std::int32_t, std::int32_t bay, std::int32_t& g1, std::int32_t& g2) override {
    g1 = bay;
    g2 = bay + 1;
    return true;
  }
  std::int32_t member_type(std::int32_t, std::int32_t) const override { return 1; }
  double plan_distance(std::int32_t line, std::int32_t g1, std::int32_t g2) const override {
    double d = 0;
    for (std::int32_t g = std::min(g1, g2); g < std::max(g1, g2); ++g) d += bays[line - 1][g - 1];
    return d;
  }
  std::int32_t count_bay_members(std::int32_t) override { return ng - 1; }
  void member_extent(std::int32_t line, std::int32_t& first, std::int32_t& last) override {
    first = first_members.empty() ? 1 : first_members.at(line - 1);
    last = ng;
  }
  std::int32_t girder_type(std::int32_t g) const override {
    if (!types.empty()) return types.at(g - 1);  // throws on a girder that does not exist
    return g == 1 ? first_girder_type : 1;
  }
  double max_upper_flange_width() const override { return flange_upper; }
  double max_lower_flange_width() const override { return flange_lower; }
  double max_girder_end() const override { return girder_end; }
  double max_girder_height() const override { return height; }
};

struct Layout : ::testing::Test {
  testing::TestRuntime runtime;
  platform::RuntimeScope scope{runtime};
  AreasGuard guard;
  Array1<std::int32_t> parts;
  double band1 = 0, band2 = 0, across = 0, along = 0, angle = 0;
  void run(RowModel& m) { crossdwg_layout_girder_sheet(m, parts, band1, band2, across, along, angle); }
  const DxfSettingsArea& s() { return areas().dxf_settings_area; }
};

TEST(CrossdwgScales, PlanAndDetailScaleRules) {
  const std::pair<double, double> plans[] = {{30000, 150},  {50000, 200},  {95000, 400},  {270000, 1000},
                                             {280000, 1200}, {336000, 1250}, {100, 50},     {126000, 500}};
  for (auto [extent, scale] : plans) EXPECT_EQ(crossdwg_plan_scale(extent), scale) << extent;
  const std::pair<double, double> details[] = {{3.75, 5}, {5, 5},   {7.5, 10}, {14.9, 10}, {15, 15},
                                               {20, 20},  {34, 20}, {35, 30},  {50, 50}};
  for (auto [x, d] : details) EXPECT_EQ(crossdwg_detail_scale(x), d) << x;
}

TEST_F(Layout, WidthScaleFollowsTheWidestCrossLine) {
  struct Case {
    double bay;
    double scale;
  };
  // one bay per cross line; the room at the default margins is 690 mm
  const Case cases[] = {{10, 15}, {13, 20}, {17, 25}, {690.0 * 15 / 1000, 20}};
  for (const auto& c : cases) {
    RowModel m(2, 2, c.bay);
    run(m);
    EXPECT_EQ(s().scale, c.scale) << c.bay;
    EXPECT_EQ(parts(1), 1);
  }
}

TEST_F(Layout, WideCrossLineIsDividedIntoParts) {
  RowModel m(3, 3, 9);  // 18 m: too wide even at 1:25
  m.bays[0] = {5, 5};   // the narrow first line stays whole
  run(m);
  EXPECT_EQ(parts(1), 1);
  EXPECT_EQ(parts(2), 2);  // the lowest-numbered of the widest lines is divided first
  EXPECT_EQ(parts(3), 2);
  EXPECT_EQ(s().scale, 15);  // each part is 9 m: fits at 1:15
}

TEST_F(Layout, DivisionEndsWhenItCannotNarrow) {
  RowModel m(2, 1, 18);  // one bay of 18 m
  m.member_mm = 1500;    // short members: no second division
  run(m);
  EXPECT_EQ(parts(1), 1);
  EXPECT_EQ(s().scale, 25);
}

TEST_F(Layout, LongMembersDivideTheHighestNumberedWidestLine) {
  RowModel m(5, 2, 6);  // 24 m per line; members 6 m long over girders 1 m high
  run(m);
  // First division: both lines 24 m, first line divided to 12 m (1:20 fits), then line 2.
  // Then, as 6000 / 1000 > 2, the second division starts again at the final scale and
  // takes the highest-numbered widest line first.
  EXPECT_EQ(s().scale, 20);
  EXPECT_EQ(parts(1), 2);
  EXPECT_EQ(parts(2), 2);
}

TEST_F(Layout, LongMembersOnAnyCrossLineStartTheSecondDivision) {
  // Two girders, one bay per line: the 18 m bay cannot be narrowed by the first division
  // (1:25, whole); its 18 m members, over girders 1 m high, call for the second, which halves
  // that line alone. The 1 m line has members of 1 m only.
  struct Case {
    double first_line, second_line;
    std::int32_t parts1, parts2;
  };
  const Case cases[] = {{1, 18, 1, 2}, {18, 1, 2, 1}};
  for (const auto& c : cases) {
    RowModel m(2, 2, 1);
    m.bays = {{c.first_line}, {c.second_line}};
    run(m);
    EXPECT_EQ(s().scale, 25) << c.first_line;
    EXPECT_EQ(parts(1), c.parts1) << c.first_line;
    EXPECT_EQ(parts(2), c.parts2) << c.first_line;
  }
}

TEST_F(Layout, TallGirdersTakeTheVerticalScale) {
  // With the defaults, 10 m across and 1:150 for the plan, the height left for the girder
  // views is about 169 mm: a 3 m girder fits at 1:20 (150 mm), a 4 m one at 1:25 (160 mm).
  const std::pair<double, double> cases[] = {{1, 15}, {3, 20}, {4, 25}};
  for (auto [height, scale] : cases) {
    RowModel m(2, 2, 10);
    m.height = height;
    m.member_mm = 1500;  // short members: no second division
    run(m);
    EXPECT_EQ(s().scale, scale) << height;
    EXPECT_EQ(parts(1), 1) << height;
  }
}

TEST_F(Layout, BoxGirderRaisesTheMainScaleOnly) {
  RowModel m(2, 2, 10);
  m.first_girder_type = 2;
  run(m);
  EXPECT_EQ(s().scale, 20);         // 1:15 + 5
  EXPECT_EQ(s().detail1_scale, 5);  // from 15
  EXPECT_EQ(s().detail2_scale, 10);
  const auto& v = areas().sheet_layout_area;
  EXPECT_DOUBLE_EQ(v.view_width(1), 10000.0 / 15);  // views at the scale before the increase
}

TEST_F(Layout, BoxScaleFollowsTheFirstMemberGirderOfCrossLineOne) {
  struct Case {
    std::int32_t lines;
    std::vector<std::int32_t> types, first_members;
    double scale;
  };
  // three girders, bays of 5 m: 1:15 before any increase
  const Case cases[] = {
      {1, {2, 1, 1}, {1}, 20},     // a single cross line counts too
      {2, {1, 2, 1}, {2, 1}, 20},  // line 1 begins at the box girder 2
      {2, {1, 2, 1}, {1, 2}, 15},  // only line 2 begins at a box girder
      {2, {2, 1, 1}, {2, 1}, 15},  // girder 1 is a box, but line 1's members begin at girder 2
      {1, {2, 2, 2}, {0}, 15},     // no member on line 1: no girder to ask
  };
  for (const auto& c : cases) {
    RowModel m(3, c.lines, 5);
    m.types = c.types;
    m.first_members = c.first_members;
    run(m);
    EXPECT_EQ(s().scale, c.scale) << c.lines << " lines, line 1 from girder " << c.first_members[0];
  }
}

TEST_F(Layout, ViewTableAndResetState) {
  auto& st = areas().dxf_settings_area;
  st.margin_left = 40;  // reset to the defaults first
  st.run_choice_each = true;
  areas().sheet_outline_area.members_type4_up = true;
  areas().sheet_outline_area.members_type1_to_3 = true;
  areas().sheet_layout_area.view_name(20) = "old";
  RowModel m(2, 2, 10);
  run(m);
  EXPECT_EQ(st.margin_left, 25);
  EXPECT_DOUBLE_EQ(band1, 5 + 2 + 1 + 3 * 6.5 + 4 * 3.5 + 8 * 0.5);
  EXPECT_DOUBLE_EQ(band2, 5 * 3.5 + 2 + 6 * 0.5);
  EXPECT_EQ(along, 30);
  EXPECT_EQ(across, 10);
  EXPECT_EQ(angle, 0.1);
  EXPECT_EQ(st.plan_scale, 150);
  const auto& v = areas().sheet_layout_area;
  const double Ph = 10000.0 / 150, T3 = 3 * 0.5 + 4 * 3.5, Q = 3 * 6.5 + 1 + 10 * 0.5 + 5 * 3.5;
  const double Y4 = 25 + 10 + Ph + band1 + band2;
  const double hBL = 1000 * 0.5 / 15, hH = 1000 * 1.0 / 15, hBU = 1000 * 0.4 / 15;
  const double Y3 = Y4 + 35 + hBL + T3, Y2 = Y3 + 20 + hH + Q, Y1 = Y2 + 35 + hBU + T3;
  const char* names[] = {"上フランジ", "ウェブ", "下フランジ", "配置図", "注記", "Title", "Detail1", "Detail2"};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(v.view_name(k), utf8_to_cp932(names[k - 1])) << k;
  EXPECT_TRUE(v.view_name(9).blank());
  EXPECT_TRUE(v.view_name(20).blank());
  EXPECT_DOUBLE_EQ(v.view_x(1), 75);
  EXPECT_NEAR(v.view_y(1), Y1, 1e-9);
  EXPECT_NEAR(v.view_y(2), Y2, 1e-9);
  EXPECT_NEAR(v.view_y(3), Y3, 1e-9);
  EXPECT_NEAR(v.view_y(4), Y4, 1e-9);
  EXPECT_NEAR(v.view_height(2), hH + 10 + Q, 1e-9);
  EXPECT_DOUBLE_EQ(v.view_width(4), 30000.0 / 150);
  EXPECT_DOUBLE_EQ(v.view_x(5), 695);
  EXPECT_DOUBLE_EQ(v.view_y(5), 119.4);
  EXPECT_DOUBLE_EQ(v.view_height(5), 21.5);
  EXPECT_DOUBLE_EQ(v.view_y(6), 562);
  EXPECT_DOUBLE_EQ(v.view_x(8), 75 + 60 + 200 + 140);
  EXPECT_EQ(v.view_count, 10);
  EXPECT_EQ(v.preview_zoom, 0.85);
  EXPECT_EQ(v.preview_factor, 1.0);
  EXPECT_EQ(v.view_x_initial(3), v.view_x(3));
  EXPECT_EQ(v.view_y_initial(8), v.view_y(8));
  EXPECT_TRUE(v.use_automatic_for_rest);
  EXPECT_TRUE(v.first_sheet_pending);
  EXPECT_FALSE(areas().sheet_outline_area.members_type4_up);
  EXPECT_FALSE(areas().sheet_outline_area.members_type1_to_3);
  EXPECT_TRUE(st.run_choice_each);  // the run choices are not settings defaults
}

TEST_F(Layout, NoCrossLinesGiveTheSmallestWidthScale) {
  RowModel m(2, 0, 10);
  run(m);
  EXPECT_EQ(s().scale, 15);
  EXPECT_EQ(parts.size(), 0u);
}

// ---- preview and placement dialog ----------------------------------------------------------

struct Sheet : Layout {
  static constexpr int window = 7;
  Sheet() {
    RowModel m(2, 2, 10);
    run(m);
    areas().sheet_layout_area.current_view = 1;
  }
  // Runs the placement dialog with the user's actions (script lines of the headless runtime).
  int show(const std::string& user) {
    runtime.script(user);
    const int result = crossdwg_run_sheet_dialog(window);
    EXPECT_EQ(runtime.unused_script_lines(), 0) << user;
    return result;
  }
  const platform::DialogValues& shown() const { return runtime.last_values; }
  std::vector<testing::GraphicsOp> ops(const std::string& kind) {
    std::vector<testing::GraphicsOp> out;
    for (const auto& g : runtime.graphics)
      if (g.op == kind) out.push_back(g);
    return out;
  }
};

TEST_F(Sheet, PreviewDrawsPaperMarginsAndViewBoxes) {
  auto& v = areas().sheet_layout_area;
  v.preview_caption_1 = "A_横桁・対傾構_*.DXF"_sj;
  v.view_dx(2) = 10;
  EXPECT_TRUE(crossdwg_preview_sheet_layout(window));
  const auto rects = ops("rect");
  ASSERT_EQ(rects.size(), 2u + 8u);
  // A1 paper with its origin at (-0.25 W, 0.1 H)
  EXPECT_DOUBLE_EQ(rects[0].x1, -210);
  EXPECT_DOUBLE_EQ(rects[0].y1, 59.7);
  EXPECT_DOUBLE_EQ(rects[0].x2, 630);
  EXPECT_DOUBLE_EQ(rects[0].y2, 656.7);
  EXPECT_DOUBLE_EQ(rects[1].x1, -185);  // margins
  EXPECT_DOUBLE_EQ(rects[1].y2, 631.7);
  // view 2's box moved by its pending offset; boxes hang down from their corners
  EXPECT_DOUBLE_EQ(rects[3].x1, -210 + 10 + v.view_x(2));
  EXPECT_DOUBLE_EQ(rects[3].y2, rects[3].y1 - v.view_height(2));
  std::vector<std::string> texts;
  for (const auto& t : ops("text")) texts.push_back(t.text);
  EXPECT_EQ(texts[0], "(0.0,0.0)");
  EXPECT_EQ(texts[1], "(840.0,597.0)");
  EXPECT_EQ(texts[2], "A_横桁・対傾構_*.DXF"_sj);
  EXPECT_EQ(texts[4], "図1_上フランジ"_sj);
  EXPECT_EQ(texts[11], "図8_Detail2"_sj);
  // the current view is red, the others black; boxes are dashed
  const auto colours = ops("colour");
  EXPECT_EQ(colours[1].colour, (platform::Rgb{255, 0, 0}));
  EXPECT_EQ(colours[2].colour, (platform::Rgb{0, 0, 0}));
  EXPECT_EQ(ops("style").back().pattern, 0xAAAA);
  const auto world = ops("world");
  ASSERT_EQ(world.size(), 1u);
  EXPECT_NEAR((world[0].x1 + world[0].x2) / 2, 420, 1e-9);  // centred on 0.5 W
  EXPECT_NEAR((world[0].y1 + world[0].y2) / 2, 0.6 * 597, 1e-9);  // and on 0.6 H
}

TEST_F(Sheet, PreviewDrawsTheOutlineTablesOfTheSheet) {
  auto& o = areas().sheet_outline_area;
  o.cross_line_count = 1;
  o.girder_count = 2;
  o.girder_lines_single.resize(1, 2, 1);
  o.girder_lines_double.resize(2, 2, 1);
  o.flange_outlines.resize(2, 1, 1);
  o.girder_lines_single(1, 1, 1) = {0, 0, 0, 100};
  o.flange_outlines(2, 1, 1).x = {0, 10, 10, 0};
  o.flange_outlines(2, 1, 1).y = {0, 0, 5, 5};
  auto& v = areas().sheet_layout_area;
  v.view_dx(3) = 7;
  crossdwg_preview_sheet_layout(window);
  auto lines = ops("line");
  // two single girder lines, then the flange quadrilaterals (four sides each): the upper
  // one of view 1, the lower one of view 3
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_DOUBLE_EQ(lines[0].y1, 59.7 + 100);
  EXPECT_DOUBLE_EQ(lines[6].x1, -210 + 7 + 10);
  runtime.graphics.clear();
  o.box_girder = true;
  o.view_vertical_adjust(1) = 3;
  crossdwg_preview_sheet_layout(window);
  EXPECT_EQ(ops("line").size(), 2u * 2 + 8);  // the double girder lines instead
  const auto rects = ops("rect");
  EXPECT_DOUBLE_EQ(rects[2].x1, -210 + v.view_x(1) - 0.15 * v.view_width(1));
  EXPECT_DOUBLE_EQ(rects[2].x2 - rects[2].x1, 1.1 * v.view_width(1));
  EXPECT_DOUBLE_EQ(rects[2].y1, 59.7 + v.view_y(1) + 3);
}

TEST_F(Sheet, FlangeTablesGoToTheUpperAndLowerFlangeViews) {
  auto& o = areas().sheet_outline_area;
  o.cross_line_count = 1;
  o.girder_count = 2;
  o.flange_outlines.resize(2, 1, 1);
  o.flange_outlines(1, 1, 1).x = {1, 2, 2, 1};
  o.flange_outlines(1, 1, 1).y = {0, 0, 1, 1};
  o.flange_outlines(2, 1, 1).x = {5, 6, 6, 5};
  o.flange_outlines(2, 1, 1).y = {0, 0, 2, 2};
  o.flange_lines.resize(2, 1, 1);
  o.flange_lines(1, 1, 1) = {1, 0.5, 2, 0.5};
  o.flange_lines(2, 1, 1) = {5, 1, 6, 1};
  auto& v = areas().sheet_layout_area;
  // each view its own offset, so a table drawn in the wrong view shows
  v.view_dx(1) = 3;
  v.view_dy(1) = 4;
  v.view_dx(2) = 50;
  v.view_dy(2) = 60;
  v.view_dx(3) = 7;
  v.view_dy(3) = 8;
  crossdwg_preview_sheet_layout(window);
  const double OX = -210, OY = 59.7;
  struct Point {
    double x, y;
  };
  // the upper quadrilateral in view 1, the lower in view 3, then the upper line in view 1
  // and the lower in view 3: each a move to its start, then its sides
  const Point moves[] = {{OX + 3 + 1, OY + 4 + 0}, {OX + 7 + 5, OY + 8 + 0}, {OX + 3 + 1, OY + 4 + 0.5},
                         {OX + 7 + 5, OY + 8 + 1}};
  const Point lines[] = {{OX + 3 + 2, OY + 4 + 0}, {OX + 3 + 2, OY + 4 + 1}, {OX + 3 + 1, OY + 4 + 1},
                         {OX + 3 + 1, OY + 4 + 0}, {OX + 7 + 6, OY + 8 + 0}, {OX + 7 + 6, OY + 8 + 2},
                         {OX + 7 + 5, OY + 8 + 2}, {OX + 7 + 5, OY + 8 + 0}, {OX + 3 + 2, OY + 4 + 0.5},
                         {OX + 7 + 6, OY + 8 + 1}};
  // texts are placed by moves too: a stroke's start is a move followed by a line
  std::vector<testing::GraphicsOp> drawn_moves;
  const auto& g = runtime.graphics;
  for (std::size_t i = 0; i + 1 < g.size(); ++i)
    if (g[i].op == "move" && g[i + 1].op == "line") drawn_moves.push_back(g[i]);
  const auto drawn_lines = ops("line");
  ASSERT_EQ(drawn_moves.size(), std::size(moves));
  ASSERT_EQ(drawn_lines.size(), std::size(lines));
  for (std::size_t i = 0; i < std::size(moves); ++i) {
    EXPECT_NEAR(drawn_moves[i].x1, moves[i].x, 1e-9) << "move " << i;
    EXPECT_NEAR(drawn_moves[i].y1, moves[i].y, 1e-9) << "move " << i;
  }
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    EXPECT_NEAR(drawn_lines[i].x1, lines[i].x, 1e-9) << "line " << i;
    EXPECT_NEAR(drawn_lines[i].y1, lines[i].y, 1e-9) << "line " << i;
  }
}

TEST_F(Sheet, UnknownPaperSizeIsAnErrorNotAGuess) {
  areas().dxf_settings_area.paper_size = "B4";
  EXPECT_FALSE(crossdwg_preview_sheet_layout(window));
  EXPECT_TRUE(runtime.graphics.empty());
}

TEST_F(Sheet, DialogShowsPositionsAndRanges) {
  areas().sheet_layout_area.view_x(1) = 75;
  EXPECT_EQ(show("dialog esc\n"), 0);
  EXPECT_EQ(shown().text(1248), "75.0");
  EXPECT_EQ(shown().text(1250), "7");
  EXPECT_FALSE(shown().enabled(1284));  // view 10 does not exist
  EXPECT_TRUE(shown().enabled(1248));
  EXPECT_TRUE(shown().checked(1157));
  EXPECT_EQ(shown().text(1288), "一括出力"_sj);

  // Positions beyond the A1 sheet are shown at the ends of the buttons' ranges:
  // -84 to 168 tens of millimetres across, -59 to 118 up.
  auto& v = areas().sheet_layout_area;
  v.view_x(2) = 1750;
  v.view_y(2) = 1250;
  v.view_x(3) = -900;
  v.view_y(3) = -700;
  EXPECT_EQ(show("dialog esc\n"), 0);
  const std::pair<int, const char*> ends[] = {{1253, "168"}, {1255, "118"}, {1257, "-84"}, {1259, "-59"}};
  for (auto [updown, text] : ends) EXPECT_EQ(shown().text(updown), text) << updown;

  show("dialog text 1250 \"999\"\n"    // x buttons stop at 2 x 84
       "dialog text 1251 \"-999\"\n"   // y buttons stop at -59
       "dialog check 1157 off\n"
       "dialog press 1289\n");
  EXPECT_EQ(shown().text(1248), "1680.0");
  EXPECT_EQ(shown().text(1249), "-590.0");
  EXPECT_EQ(shown().text(1288), "この図面を出力します"_sj);
  EXPECT_EQ(shown().text(1289), "この図面を出力しません"_sj);
  EXPECT_FALSE(areas().sheet_layout_area.use_automatic_for_rest);
}

TEST_F(Sheet, MovingViewsAndConfirmingTheSheet) {
  auto& v = areas().sheet_layout_area;
  const double x3 = v.view_x(3), y2 = v.view_y(2), x1 = v.view_x(1);
  const double shift = v.preview_shift_x;
  // The x box of view 3, the y up-down of view 2, the x up-down of view 1, then a text that
  // is not a number in the x box of view 1 (nothing moves), a shift of the preview, output.
  EXPECT_EQ(show("dialog text 1256 \"1234.5\"\n"
                 "dialog text 1255 \"57\"\n"
                 "dialog text 1250 \"-3\"\n"
                 "dialog text 1248 \"abc\"\n"
                 "dialog press 1104\n"
                 "dialog press 1288\n"),
            1288);
  EXPECT_EQ(shown().text(1257), "123");
  EXPECT_EQ(shown().text(1256), "1234.5");
  EXPECT_EQ(shown().text(1254), "570.0");
  EXPECT_EQ(v.current_view, 1);
  EXPECT_DOUBLE_EQ(v.view_dx(1), -30 - x1);
  EXPECT_DOUBLE_EQ(v.preview_shift_x, shift + 84);
  EXPECT_TRUE(areas().dxf_settings_area.run_choice_each);
  EXPECT_DOUBLE_EQ(v.view_x(3), 1234.5);
  EXPECT_DOUBLE_EQ(v.view_y(2), 570);
  EXPECT_DOUBLE_EQ(v.view_dx(3), 1234.5 - x3);  // offsets stay for the next sheet
  EXPECT_DOUBLE_EQ(v.view_dy(2), 570 - y2);
  EXPECT_FALSE(runtime.graphics.empty());
}

TEST_F(Sheet, TypingIntoABoxMakesItsViewTheCurrentOne) {
  auto& v = areas().sheet_layout_area;
  show("dialog text 1256 \"1234.5\"\ndialog press 1289\n");
  EXPECT_EQ(v.current_view, 3);
  show("dialog text 1255 \"57\"\ndialog press 1289\n");
  EXPECT_EQ(v.current_view, 2);
}

TEST_F(Sheet, NoOutputLeavesPositionsAndResetRestoresTheLayout) {
  auto& v = areas().sheet_layout_area;
  const double x3 = v.view_x(3);
  show("dialog text 1256 \"500\"\ndialog press 1289\n");
  EXPECT_FALSE(areas().dxf_settings_area.run_choice_each);
  EXPECT_DOUBLE_EQ(v.view_x(3), x3);

  v.view_x(3) = 999;  // a sheet whose table the driver replaced
  v.preview_zoom = 2;
  show("dialog press 1106\ndialog press 1289\n");
  EXPECT_EQ(shown().text(1256), one_decimal_text(x3));
  EXPECT_DOUBLE_EQ(v.view_x(3), x3);
  EXPECT_EQ(v.view_dx(3), 0);
  EXPECT_EQ(v.preview_zoom, 0.85);
  EXPECT_EQ(v.preview_shift_x, 0);
}

}  // namespace
}  // namespace kavo::section
