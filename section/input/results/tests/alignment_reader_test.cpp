// The road alignment: .LI9 and .LL2 files with Japanese section names in fixed columns, the
// length check against the grid, the web geometry of box girders, and block 305.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "kavo/cp932.hpp"
#include "kavo/section/input/alignment.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

// A cp932 line with texts placed at byte columns (1-based).
struct ColumnLine {
  std::string bytes = std::string(120, ' ');
  ColumnLine& at(std::size_t column, std::string_view utf8) {
    const std::string t = utf8_to_cp932(utf8);
    if (bytes.size() < column - 1 + t.size()) bytes.resize(column - 1 + t.size(), ' ');
    bytes.replace(column - 1, t.size(), t);
    return *this;
  }
  std::string str() const { return std::string(trim_right(bytes)); }
};

class Alignment : public testing::InputTest {
 protected:
  // Two girders and two lines over cross lines C1, C2 on sections 断面Ａ, 断面Ｂ; the grid
  // stations are 20 m per panel.
  void model(int sections = 2) {
    grid(2, 2, 2);
    auto& g = areas().girder_grid_area;
    g.alignment_cross_line_count = sections;
    g.alignment_cross_line_names.resize(sections);
    const char* names[] = {"断面Ａ", "断面Ｂ", "断面Ｃ", "断面Ｄ", "断面Ｅ", "断面Ｆ"};
    for (int s = 1; s <= sections; ++s) g.alignment_cross_line_names(s) = sj(names[s - 1]);
    auto& m = areas().main_girder_model_area;
    m.first_cross_line.resize(2);
    m.panel_count.resize(2);
    m.cross_line_map.resize(2);
    m.girder_point_station.resize(2, 2);
    m.line_coordinate.resize(2, sections, 3);
    for (int gi = 1; gi <= 2; ++gi) {
      m.first_cross_line(gi) = 1;
      m.panel_count(gi) = 1;
      m.girder_point_station(gi, 2) = 20.0;
    }
    m.cross_line_map(1) = 1;
    m.cross_line_map(2) = 2;
    for (int l = 1; l <= 2; ++l)
      for (int s = 1; s <= sections; ++s) m.line_coordinate(l, s, 1) = 20.0 * (s - 1), m.line_coordinate(l, s, 2) = 5.0 * l;
  }
  void file(const std::string& name, const std::string& cp932) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out << cp932;
  }
  void abd(const std::string& line_file_row) {
    file("BRIDGE.ABD", "[GRID_COMMON]\nGIRDER_TYPE 1\n" + line_file_row + "\n[END_GRID_COMMON]\n");
  }
  static std::string li9(double g2_b) {
    std::string s = "    3    3    2\n";
    s += "G1 G2\nL1\n";
    s += sj("断面Ａ 断面Ｂ\n");
    s += ColumnLine().at(1, "    1").at(6, "断面Ａ").str() + "\n";
    s += "G1 0 0 0 0 100.0\nG2 0 0 0 0 5.0\nL1 0 0 0 0 -12.0\n\n";
    s += sj("2断面Ｂ  (second)\n");
    s += "G1 0 0 0 0 120.0\n\nG2 0 0 0 0 " + std::to_string(g2_b) + "\nL1 0 0 0 0 -40.0\n";
    return s;
  }
  const AlignmentDistanceTables& t() { return areas().alignment_distance_tables; }
  MainGirderModelArea& m() { return areas().main_girder_model_area; }
};

TEST_F(Alignment, Li9WithJapaneseSectionNames) {
  load("T\n", "answer no\n");
  model();
  abd("LINE_FILE  ROAD.LI9  LI9");
  file("BRIDGE.LI9", li9(25.3));
  ASSERT_EQ(drv_read_alignment_file(), ReadOutcome::go_on);
  EXPECT_DOUBLE_EQ(t().girder_section_distance(1, 1), 100.0);
  EXPECT_DOUBLE_EQ(t().girder_section_distance(2, 2), 25.3);
  EXPECT_DOUBLE_EQ(t().line_section_distance(1, 1), 12.0);  // lines keep the magnitude
  EXPECT_DOUBLE_EQ(t().line_section_distance(1, 2), 40.0);
  EXPECT_DOUBLE_EQ(t().point_distance(1, 2), 20.0);
  EXPECT_DOUBLE_EQ(t().line_relative_distance(1, 2), 28.0);
  EXPECT_DOUBLE_EQ(t().line_plan_length(1, 2), 28.0);  // the positive alignment distance replaces the plan length
  // G2: 20.3 m along the alignment against 20 m of grid: one warning and the summary question;
  // "no" goes on and the alignment distance becomes the station.
  const auto l = listing();
  EXPECT_NE(std::find(l.begin(), l.end(), "  Warning: 線形上の長さと立体格子の部材長との差大きい．"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "      主桁 : G2,  C1～C2"), l.end());
  bool asked = false;
  for (const auto& line : transcript()) asked = asked || line.find("(最大差 = -0.300000m)") != std::string::npos;
  EXPECT_TRUE(asked);
  EXPECT_DOUBLE_EQ(m().girder_point_station(2, 2), 20.3);
  EXPECT_DOUBLE_EQ(m().girder_point_station(1, 2), 20.0);
}

TEST_F(Alignment, NegativeLengthsAndTheUsersEnd) {
  load("T\n", "answer yes\nanswer yes\n");
  model();
  abd("LINE_FILE  ROAD.LI9  LI9");
  file("BRIDGE.LI9", li9(1.0));  // G2 from 5.0 to 1.0: a negative length
  EXPECT_EQ(drv_read_alignment_file(), ReadOutcome::stop_cancelled);
  const auto l = listing();
  EXPECT_NE(std::find(l.begin(), l.end(), "  Warning: 線形上の長さにエラーあり(長さ<0)"), l.end());
}

TEST_F(Alignment, HeadersThatReadAndHeadersThatDoNot) {
  struct Case {
    const char* header;
    ReadOutcome outcome;
  };
  for (const Case& c : {Case{"3 3 2", ReadOutcome::go_on}, Case{"3 3 2SECTIONS", ReadOutcome::go_on},
                        Case{"    3    0    2", ReadOutcome::stop_file_error},
                        Case{"    3    3   -2", ReadOutcome::stop_file_error}, Case{"THREE", ReadOutcome::stop_file_error}}) {
    load("T\n", "answer no\n");
    model();
    abd("LINE_FILE  ROAD.LI9  LI9");
    std::string body = li9(25.3);
    body = std::string(c.header) + body.substr(body.find('\n'));
    file("BRIDGE.LI9", body);
    EXPECT_EQ(drv_read_alignment_file(), c.outcome) << c.header;
  }
  // A file that ends inside its groups.
  load("T\n");
  model();
  abd("LINE_FILE  ROAD.LI9  LI9");
  std::string body = li9(25.3);
  file("BRIDGE.LI9", body.substr(0, body.rfind("G2")));
  EXPECT_EQ(drv_read_alignment_file(), ReadOutcome::stop_file_error);
  const auto l = listing();
  EXPECT_NE(std::find(l.begin(), l.end(), "線形ファイルが存在しない or 無効な線形ファイル！！！"), l.end());
  // A row with four values: reported; "no" keeps what was read.
  load("T\n", "answer no\n");
  model();
  abd("LINE_FILE  ROAD.LI9  LI9");
  body = li9(25.3);
  body.replace(body.find("L1 0 0 0 0 -40.0"), 16, "L1 0 0 0 -40.0");
  file("BRIDGE.LI9", body);
  EXPECT_EQ(drv_read_alignment_file(), ReadOutcome::go_on);
  EXPECT_DOUBLE_EQ(t().girder_section_distance(2, 2), 25.3);
  EXPECT_DOUBLE_EQ(t().line_section_distance(1, 2), 0.0);
}

TEST_F(Alignment, Ll2ListingWithFixedColumns) {
  for (bool shifted : {false, true}) {
    load("T\n", "answer no\n");
    model();
    abd("LINE_FILE  ROAD.LL2  LL2");
    const std::size_t s = shifted ? 1 : 0;
    auto header = [&](const char* name) { return ColumnLine().at(80 + s, "横 断 面").at(96 + s, name).str(); };
    // Names stand right-aligned in their 12 columns, as the listing prints them (a line whose
    // columns 18-29 are blank is a separator line).
    auto row = [&](const char* name, const char* value) {
      return ColumnLine().at(28 + s - std::string(name).size(), name).at(98 + s, value).str();
    };
    std::string body;
    body += "LISTING OF THE ALIGNMENT PROGRAM\n";
    body += row("G1", "999.0") + "\n";  // before the first header: skipped
    body += (shifted ? ColumnLine().at(81, "横 断 面").at(97, "断面Ａ").str() : header("断面Ａ")) + "\n";
    body += ColumnLine().at(16 + s, "────────────").str() + "\n";
    body += ColumnLine().at(17 + s, "橋 軸 線").at(98 + s, "1.0").str() + "\n";
    body += row("G1", "100.0") + "\n" + row("G2", "5.0") + "\n" + row("L1", "-12.0") + "\n";
    body += header("断面Ｂ") + "\n";
    body += row("G1", "120.0") + "\n" + row("G2", "25.0") + "\n" + row("L1", "-40.0") + "\n";
    body += header("未知の断面") + "\n" + row("G1", "777.0") + "\n";
    // In the shifted file no line has the mark in columns 80-87.
    if (shifted) {
      std::string fixed;
      for (std::size_t p = 0; p < body.size();) {
        const std::size_t e = body.find('\n', p);
        fixed += body.substr(p, e - p) + "\n";
        p = e + 1;
      }
      body = fixed;
    }
    file("BRIDGE.LL2", body);
    ASSERT_EQ(drv_read_alignment_file(), ReadOutcome::go_on) << shifted;
    EXPECT_DOUBLE_EQ(t().girder_section_distance(1, 1), 100.0) << shifted;
    EXPECT_DOUBLE_EQ(t().girder_section_distance(2, 2), 25.0) << shifted;
    EXPECT_DOUBLE_EQ(t().line_section_distance(1, 2), 40.0) << shifted;
  }
}

TEST_F(Alignment, Ll2BarRowsTakeOverTheRest) {
  load("T\n", "answer no\n");
  model();
  abd("LINE_FILE  ROAD.LL2  LL2");
  std::string body;
  body += ColumnLine().at(80, "横 断 面").at(96, "断面Ａ").str() + "\n";
  body += ColumnLine().at(10, "│    │").at(18, "G1").at(96, "100.0").str() + "\n";
  body += ColumnLine().at(16, "G2").at(98, "5.0").str() + "\n";  // a plain row after a bar row: skipped
  body += ColumnLine().at(80, "横 断 面").at(96, "断面Ｂ").str() + "\n";
  body += ColumnLine().at(10, "│    │").at(18, "G1").at(96, "ABC").str() + "\n";
  file("BRIDGE.LL2", body);
  EXPECT_EQ(drv_read_alignment_file(), ReadOutcome::go_on);
  EXPECT_DOUBLE_EQ(t().girder_section_distance(1, 1), 100.0);
  EXPECT_DOUBLE_EQ(t().girder_section_distance(2, 1), 0.0);
  const auto l = listing();
  ASSERT_GE(l.size(), 1u);
  EXPECT_EQ(l[0].rfind("Error in file: ", 0), 0u);
}

// A listing prints its values right-aligned in their columns, with the neighbouring fields
// close by: a value that fills its columns to the last one, between a field that ends in the
// column before and one that starts in the column after, reads the same as a left-aligned one.
TEST_F(Alignment, Ll2ValuesRightAlignedInTheirColumns) {
  struct Case {
    bool bar;          // "│    │" rows: value in columns 96-105, else 98-107
    std::size_t shift;  // 1 when no line has the section mark in columns 80-87
  };
  for (const Case c : {Case{false, 0}, Case{false, 1}, Case{true, 0}, Case{true, 1}}) {
    load("T\n", "answer no\n");
    model();
    abd("LINE_FILE  ROAD.LL2  LL2");
    const std::size_t s = c.shift, first = (c.bar ? 96 : 98) + s;
    auto row = [&](const char* name, const char* value10) {
      ColumnLine l;
      if (c.bar) l.at(10 + s, "│    │").at(18 + s, name);
      else l.at(28 + s - std::string(name).size(), name);
      return l.at(first - 10, "   999.999").at(first, value10).at(first + 10, "-88888.888").str() + "\n";
    };
    std::string body = ColumnLine().at(80 + s, "横 断 面").at(96 + s, "断面Ａ").str() + "\n";
    body += row("G1", "   100.125") + row("G2", "1234.56789") + row("L1", "   -12.5  ");
    // The second section's name right-aligned in columns 96-115, ending in the last one.
    body += ColumnLine().at(80 + s, "横 断 面").at(110 + s, "断面Ｂ").at(116 + s, "9").str() + "\n";
    body += row("G1", "     120.0") + row("L1", "    -40.25");
    file("BRIDGE.LL2", body);
    const std::string what = std::string(c.bar ? "bar rows" : "plain rows") + (s ? ", shifted" : "");
    ASSERT_EQ(drv_read_alignment_file(), ReadOutcome::go_on) << what;
    for (const std::string& l : listing()) EXPECT_EQ(l.rfind("Error in file", 0), std::string::npos) << what;
    EXPECT_DOUBLE_EQ(t().girder_section_distance(1, 1), 100.125) << what;
    EXPECT_DOUBLE_EQ(t().girder_section_distance(2, 1), 1234.56789) << what;
    EXPECT_DOUBLE_EQ(t().line_section_distance(1, 1), 12.5) << what;
    EXPECT_DOUBLE_EQ(t().girder_section_distance(1, 2), 120.0) << what;
    EXPECT_DOUBLE_EQ(t().line_section_distance(1, 2), 40.25) << what;
  }
}

TEST_F(Alignment, WithoutAnAlignmentFile) {
  // No .ABD: the switch goes off and nothing is computed.
  load("T\n");
  model();
  areas().run_control_area.length_from_line_file_is_used = -1;
  EXPECT_EQ(drv_read_alignment_file(), ReadOutcome::go_on);
  EXPECT_EQ(areas().run_control_area.length_from_line_file_is_used, 0);
  EXPECT_EQ(t().line_plan_length.size(), 0u);
  // "NONE", and a kind no layout reads: the plan lengths along the lines, no length check.
  for (const char* row : {"LINE_FILE  ROAD  NONE", "LINE_FILE  ROAD  XYZ"}) {
    load("T\n");
    model();
    areas().run_control_area.length_from_line_file_is_used = -1;
    abd(row);
    m().girder_point_station(2, 2) = 99.0;
    EXPECT_EQ(drv_read_alignment_file(), ReadOutcome::go_on) << row;
    EXPECT_EQ(areas().run_control_area.length_from_line_file_is_used, 0);
    EXPECT_DOUBLE_EQ(t().line_plan_length(2, 2), 20.0);
    EXPECT_DOUBLE_EQ(t().line_relative_distance(2, 2), 20.0);
    EXPECT_DOUBLE_EQ(m().girder_point_station(2, 2), 99.0);
    EXPECT_EQ(transcript().end(), std::find_if(transcript().begin(), transcript().end(), [](const std::string& s) {
                return s.rfind("message-box", 0) == 0;
              }));
  }
}

TEST_F(Alignment, ParseAlignmentRecord) {
  struct Case {
    const char* text;
    std::int32_t number;
    const char* head;
    const char* rest;
  };
  for (const Case& c : {Case{"12AB", 12, "12", "AB"}, Case{"1234X", 1234, "1234", "X"}, Case{"12345", 1234, "1234", "5"},
                        Case{"AB", -1, "AB", ""}, Case{"7", 7, "7", ""}}) {
    std::string text = c.text, rest;
    std::int32_t number = 0;
    drv_parse_alignment_record(text, number, rest);
    EXPECT_EQ(number, c.number) << c.text;
    EXPECT_EQ(text, c.head) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

TEST_F(Alignment, BoxGirderWebGeometry) {
  load("T\n[SEC_BOX_WEB_NAME]\nG1 L1 L2\n[END]\n");
  model(6);
  // Sections along x: 0, 1, 3, 13, 23, 25.01; the girder runs over sections 3 and 4.
  const double xs[] = {0.0, 1.0, 3.0, 13.0, 23.0, 25.01};
  for (int s = 1; s <= 6; ++s)
    for (int l = 1; l <= 2; ++l) {
      m().line_coordinate(l, s, 1) = xs[s - 1];
      m().line_coordinate(l, s, 2) = l == 1 ? 1.0 : -1.0;
    }
  m().cross_line_map(1) = 3;
  m().cross_line_map(2) = 4;
  m().girder_point_xyz.resize(2, 2, 3);
  m().girder_point_xyz(1, 1, 1) = 3.0;
  m().girder_point_xyz(1, 2, 1) = 13.0;
  m().girder_point_station(1, 2) = 10.0;
  std::int32_t errors = 0;
  zoz_read_sec_box_web_name(errors);
  ASSERT_EQ(errors, 0);
  ASSERT_EQ(m().girder_section_code(1), 2);
  ASSERT_EQ(m().box_web_line(1, 2), 2);
  abd("LINE_FILE  ROAD  NONE");
  ASSERT_EQ(drv_read_alignment_file(), ReadOutcome::go_on);
  EXPECT_DOUBLE_EQ(t().web_end_offset(1, 1, 1), 2.0);  // 2.0 from section 2 to 3 is taken
  EXPECT_DOUBLE_EQ(t().web_end_offset(1, 4, 1), 2.0);
  EXPECT_DOUBLE_EQ(t().web_end_offset(1, 1, 2), 0.0);  // 10 m to section 5: too far for an end offset
  EXPECT_DOUBLE_EQ(t().web_point(1, 2, 2, 2), -1.0);
  EXPECT_DOUBLE_EQ(m().web_point_station(1, 2, 1), 10.0);
  // Webs square to a straight girder: cosine 0 at every point, the last one included.
  EXPECT_NEAR(t().web_direction_cosine(1, 1, 1), 0.0, 1e-12);
  EXPECT_NEAR(t().web_direction_cosine(1, 2, 2), 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(t().web_point(2, 1, 1, 1), 0.0);  // G2 is no box girder
}

// A straight box girder on the x axis with webs 2.4 m apart on a 2 % cross fall: the model's
// box points are the web lines' points, 1.2 m either side of the girder line, with and without
// an alignment file; the upper web lines lie 24 mm above and below the girder line's level.
TEST_F(Alignment, StraightBoxWebPointsLieHalfTheWebSpacingFromTheGirderLine) {
  for (const bool with_file : {true, false}) {
    SCOPED_TRACE(with_file ? "with .ABD" : "without .ABD");
    load("T\n[SEC_BOX_WEB_NAME]\nG1 L1 L2\n[END]\n");
    model(2);
    m().girder_point_xyz.resize(2, 2, 3);
    for (int k = 1; k <= 2; ++k) {
      const double x = 20.0 * (k - 1);
      m().girder_point_xyz(1, k, 1) = x;
      m().girder_point_xyz(1, k, 3) = 10.0;
      for (int l = 1; l <= 2; ++l) {
        m().line_coordinate(l, k, 1) = x;
        m().line_coordinate(l, k, 2) = l == 1 ? 1.2 : -1.2;
        m().line_coordinate(l, k, 3) = l == 1 ? 10.024 : 9.976;
      }
    }
    std::int32_t errors = 0;
    zoz_read_sec_box_web_name(errors);
    ASSERT_EQ(errors, 0);
    if (with_file) abd("LINE_FILE  ROAD  NONE");
    ASSERT_EQ(drv_read_alignment_file(), ReadOutcome::go_on);
    ASSERT_TRUE(m().box_web_point_xyz.in_bounds({1, 2, 3, 2}));
    for (int k = 1; k <= 2; ++k)
      for (int w = 1; w <= 2; ++w) {
        const double side = w == 1 ? 1.0 : -1.0;
        const double dx = m().box_web_point_xyz(1, k, 1, w) - m().girder_point_xyz(1, k, 1);
        const double dy = m().box_web_point_xyz(1, k, 2, w) - m().girder_point_xyz(1, k, 2);
        EXPECT_NEAR(dx, 0.0, 1e-12) << k << w;
        EXPECT_NEAR(dy, side * 1.2, 1e-12) << k << w;
        EXPECT_NEAR(std::hypot(dx, dy), 2.4 / 2, 1e-12) << k << w;
        EXPECT_NEAR(m().box_web_point_xyz(1, k, 3, w), 10.0 + side * 0.024, 1e-12) << k << w;
        EXPECT_NEAR(m().box_height_offset(1, k, w), -side * 0.024, 1e-12) << k << w;
      }
    EXPECT_DOUBLE_EQ(m().web_point_station(1, 2, 1), 20.0);
    EXPECT_DOUBLE_EQ(m().box_web_point_xyz(2, 1, 2, 1), 0.0);  // G2 is no box girder
  }
}

TEST_F(Alignment, BoxWebNameRows) {
  load("[SEC_BOX_WEB_NAME]\n"
       "G1 L1 L2\n"
       "G2 仮想主桁\n"
       "G9 L1 L2\n"
       "G2 L1\n"
       "G2 L1 L1\n"
       "G2 L1 L9 L1 L2\n"
       "[END]\n");
  grid(2, 2, 2);
  std::int32_t errors = 0;
  zoz_read_sec_box_web_name(errors);
  EXPECT_EQ(errors, 3);
  auto& w = m().box_web_line;
  EXPECT_EQ(w(1, 1), 1);
  EXPECT_EQ(w(1, 2), 2);
  EXPECT_EQ(w(1, 3), 1);  // one pair: the second repeats the first
  EXPECT_EQ(w(1, 4), 2);
  EXPECT_EQ(w(2, 2), 3);  // the unknown name: line count + 1; the second pair not looked up
  EXPECT_EQ(w(2, 4), 3);
  EXPECT_EQ(m().girder_section_code(2), 2);  // still a box girder
  EXPECT_TRUE(areas().girder_grid_area.box_girder);
  const auto l = listing();
  EXPECT_EQ(std::count(l.begin(), l.end(), " Unknown input in [SEC_BOX_WEB_NAME] 305. 主桁の左右腹板名"), 3);
  EXPECT_EQ(std::count(l.begin(), l.end(), "   2) *.LI9 ファイルを利用する場合左右腹板線の計算は必要です."), 3);
  EXPECT_NE(std::find(l.begin(), l.end(), "    G2 L1"), l.end());

  // Section-only runs: girder 1 on line 1 whatever the row says.
  load("[sec_box_web_name]\nG2 L2 L1\n[END]\n");
  grid(2, 2, 2);
  areas().run_control_area.analysis_mode = -12;
  errors = 0;
  zoz_read_sec_box_web_name(errors);
  EXPECT_EQ(m().box_web_line(1, 4), 1);
  EXPECT_EQ(m().box_web_line(2, 1), 0);
  EXPECT_EQ(m().girder_section_code(1), 2);
  EXPECT_TRUE(areas().girder_grid_area.box_girder);  // set again by this reading
  // No block: nothing is marked.
  load("T\n");
  grid(2, 2, 2);
  zoz_read_sec_box_web_name(errors);
  EXPECT_FALSE(areas().girder_grid_area.box_girder);
  EXPECT_EQ(m().box_web_line(1, 1), 0);
}

// A section-code table shorter than the girder count is grown: the codes it held stay.
TEST_F(Alignment, BoxWebNameGrowsTheSectionCodesKeepingThem) {
  load("T\n[SEC_BOX_WEB_NAME]\nG2 L1 L2\n[END]\n");
  grid(2, 2, 2);
  m().girder_section_code.resize(1);
  m().girder_section_code(1) = 1;  // an I girder
  std::int32_t errors = 0;
  zoz_read_sec_box_web_name(errors);
  EXPECT_EQ(errors, 0);
  ASSERT_EQ(m().girder_section_code.size(), 2u);
  EXPECT_EQ(m().girder_section_code(1), 1);
  EXPECT_EQ(m().girder_section_code(2), 2);
}

}  // namespace
}  // namespace kavo::section
