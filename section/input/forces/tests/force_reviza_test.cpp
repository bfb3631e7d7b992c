// Section forces without the solver: the RE-VIZA files, the alignment file of such a run, the
// member suffixes of the cross-beam names, the span model and the standalone set-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kavo/cp932.hpp"
#include "force_records.hpp"
#include "kavo/section/input/code_number.hpp"
#include "kavo/section/input/force_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::InputTest;

class RevizaTest : public InputTest {
 protected:
  MainGirderModelArea& m = areas().main_girder_model_area;
  GirderGridArea& grid_area = areas().girder_grid_area;
  void companion(std::string_view extension, std::string_view utf8) {
    std::ofstream out(dir_ / ("BRIDGE" + std::string(extension)), std::ios::binary);
    out << sj(utf8);
  }
  void companion_fixture(std::string_view fixture, std::string_view extension) {
    std::filesystem::copy_file(std::filesystem::path(KAVO_TEST_SOURCE_DIR) / "testing" / "fixtures" / std::string(fixture),
                               dir_ / ("BRIDGE" + std::string(extension)));
  }
  bool listing_has(std::string_view text) {
    for (const auto& l : listing())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(RevizaTest, ForceFileFillsBothEndsOfEveryElement) {
  load("");
  grid(2, 3);
  m.section_force.resize(2, 3, 4, 12);
  m.section_force(1, 1, 1, 1) = 99;  // N is not in a plane grillage file
  m.girder_coordinate.resize(2, 3, 3);
  m.girder_coordinate(2, 1, 2) = 7;  // the first point is the origin
  m.girder_coordinate(2, 2, 2) = 7;  // the others come from the alignment
  companion_fixture("force_two_girders.GRL", ".GRL");
  bool made_up = true;
  ASSERT_EQ(ucg_read_force_file(made_up), ReadOutcome::go_on);
  EXPECT_FALSE(made_up);
  // 10 20 30 -40 / 11 21 31 -41: dead loads, maximum, minimum at the start and the end.
  const double start[] = {-30, 40, -10, -20}, end[] = {-31, 41, -11, -21};
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(m.section_force(1, 1, c, 5), start[c - 1]);
    EXPECT_EQ(m.section_force(1, 1, c, 11), end[c - 1]);
  }
  // No dead load after composite action: R1 / R5 go to case 4, case 3 is 0.
  EXPECT_EQ(m.section_force(1, 1, 4, 3), -1.0);
  EXPECT_EQ(m.section_force(1, 1, 4, 9), -4.0);
  EXPECT_EQ(m.section_force(1, 1, 3, 3), 0.0);
  EXPECT_EQ(m.section_force(1, 1, 1, 9), -5.0);
  EXPECT_EQ(m.section_force(1, 2, 2, 4), -3.0);  // third component MJ
  EXPECT_EQ(m.section_force(2, 2, 1, 5), -8.0);
  EXPECT_EQ(m.section_force(1, 1, 1, 1), 99.0);
  EXPECT_EQ(m.girder_station(1, 2), 1.5);
  EXPECT_EQ(m.girder_station(2, 3), 5.0);
  EXPECT_EQ(grid_area.main_girder_names(1).trimmed(), "G1");
  EXPECT_EQ(m.girder_coordinate(2, 1, 2), 0.0);
  EXPECT_EQ(m.girder_coordinate(2, 2, 2), 7.0);
}

TEST_F(RevizaTest, ForceFileWithThreeExtraComponentsFillsAllSix) {
  load("");
  grid(1, 2);
  m.section_force.resize(1, 2, 4, 12);
  std::string rows;
  for (int c = 1; c <= 6; ++c)
    for (int v = 1; v <= 8; ++v) rows += std::to_string(10 * c + v) + (v == 8 ? "\n" : " ");
  companion(".GRL", " 3  0    1\n1\n1.0\n" + rows);
  bool made_up = true;
  ASSERT_EQ(ucg_read_force_file(made_up), ReadOutcome::go_on);
  // The fifth component is MZ (6), the last one of the table; the sixth is SY (2).
  EXPECT_EQ(m.section_force(1, 1, 1, 6), -53.0);
  EXPECT_EQ(m.section_force(1, 1, 1, 12), -57.0);
  EXPECT_EQ(m.section_force(1, 1, 3, 6), -51.0);
  EXPECT_EQ(m.section_force(1, 1, 4, 12), -56.0);
  EXPECT_EQ(m.section_force(1, 1, 2, 2), -64.0);
  EXPECT_EQ(m.section_force(1, 1, 4, 8), -66.0);
  EXPECT_FALSE(listing_has("*.GRL"));
}

TEST_F(RevizaTest, ForceFileMakesUpNamesWhenNoneAreGiven) {
  load("");
  grid(2, 3);
  grid_area.main_girder_names.fill(FixedText<20>());
  grid_area.cross_line_names(2) = "X";
  m.section_force.resize(2, 3, 4, 12);
  m.girder_coordinate.resize(2, 3, 3);
  m.girder_coordinate(2, 2, 2) = 7;  // left from before: every point lies on the axis now
  m.girder_coordinate(2, 2, 3) = 7;
  companion_fixture("force_two_girders.GRL", ".GRL");
  bool made_up = false;
  ASSERT_EQ(ucg_read_force_file(made_up), ReadOutcome::go_on);
  EXPECT_TRUE(made_up);
  EXPECT_EQ(grid_area.main_girder_names(2).trimmed(), "G2");
  EXPECT_EQ(grid_area.cross_line_names(1).trimmed(), "S1");
  EXPECT_TRUE(grid_area.cross_line_names(2).blank());
  EXPECT_EQ(grid_area.cross_line_names(3).trimmed(), "S2");
  EXPECT_EQ(m.girder_coordinate(2, 3, 1), 5.0);
  EXPECT_EQ(m.girder_coordinate(2, 2, 1), 2.5);
  EXPECT_EQ(m.girder_coordinate(2, 2, 2), 0.0);
  EXPECT_EQ(m.girder_coordinate(2, 2, 3), 0.0);
  EXPECT_EQ(m.girder_cross_beam_coordinate(2, 2, 1), 2.5);
  for (int f : m.geometry_missing_flags) EXPECT_EQ(f, -1);
}

// A file the tables cannot hold, or one that ends early, is refused with No.2-01 and a
// non-zero status; nothing past the tables is touched.
TEST_F(RevizaTest, ForceFileTooLargeOrTruncatedIsRefused) {
  struct Case {
    const char* fixture;
    int girders, cross_lines;
    const char* reason;
  } cases[] = {
      {"force_too_many.GRL", 21, 3, "*.GRLの主桁数 = 21 > 20"},
      {"force_truncated.GRL", 2, 3, "*.GRLが途中で終わっています (主桁 2, 要素 1)"},
      {"force_two_girders.GRL", 2, 2, "*.GRLの要素数 = 2 (主桁 1) > 1"},
      {"missing.GRL", 2, 3, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    std::filesystem::remove(dir_ / "BRIDGE.GRL");
    load("");
    grid(c.girders, c.cross_lines);
    m.section_force.resize(c.girders, c.cross_lines - 1, 4, 12);
    if (std::string(c.fixture) != "missing.GRL") companion_fixture(c.fixture, ".GRL");
    bool made_up = false;
    const ReadOutcome r = ucg_read_force_file(made_up);
    EXPECT_EQ(r, ReadOutcome::stop_file_error);
    EXPECT_NE(exit_status(r), 0);
    if (c.reason) {
      EXPECT_TRUE(listing_has(c.reason));
    }
    EXPECT_TRUE(listing_has("*.GRLファイルは有効な断面力ファイルではありません． "));
    EXPECT_TRUE(listing_has("N01:メモ帳(NOTEPAD.EXE)を終了してください！"));
    ASSERT_EQ(runtime().viewer_calls.size(), 1u);
    EXPECT_FALSE(runtime().viewer_calls[0].listing_open);
    bool box = false;
    for (const auto& l : transcript()) box = box || l.find("No.2-01") != std::string::npos;
    EXPECT_TRUE(box);
  }
}

TEST_F(RevizaTest, ForceFileWithMoreComponentsThanTheMapIsRefused) {
  load("");
  grid(1, 3);
  m.section_force.resize(1, 2, 4, 12);
  companion(".GRL", " 4  0    1\n1\n1.0\n" + std::string(7, '\n'));
  bool made_up = false;
  EXPECT_EQ(ucg_read_force_file(made_up), ReadOutcome::stop_file_error);
  EXPECT_TRUE(listing_has("*.GRLの追加成分数 = 4 (0～3)"));
}

TEST_F(RevizaTest, StiffnessFileRecordsAndDefaults) {
  load("");
  grid(6, 4);
  ucg_read_stiffness_file();
  EXPECT_EQ(m.assumed_stiffness(6, 4, 1), 0.001);
  EXPECT_EQ(m.assumed_stiffness(1, 1, 2), 1e-6);
  companion(".UCG",
            "* RE-VIZA stiffness\n"
            "MEMBER      305  306  0.012345   1234567    5    0    0    0\n"
            "   MEMBER      305  306       2.5       3.5    6    0    0    0\n"
            "MEMBER      905  906       9.0       9.0    5    0    0    0\n"  // cross line 9: skipped
            "MEMBER      101  102       7.0       7.0    0    0    0    0\n"  // girder 0: skipped
            "MEMBER      201100011234567890       4.5    2    0    0    0\n"  // fields that touch
            "MEMBER      102  103       x.0       7.0    2    0    0    0\n"  // bad field ends the reading
            "MEMBER      101  102       8.0       8.0    1    0    0    0\n");
  ucg_read_stiffness_file();
  EXPECT_DOUBLE_EQ(m.assumed_stiffness(5, 3, 1), 0.012345);
  EXPECT_DOUBLE_EQ(m.assumed_stiffness(5, 3, 2), 1.234567);  // six implied decimals
  EXPECT_EQ(m.assumed_stiffness(6, 2, 1), 2.5);               // (305 - 6) / 100 = 2
  EXPECT_DOUBLE_EQ(m.assumed_stiffness(2, 1, 1), 1234.56789);  // member 201, node 10001
  EXPECT_EQ(m.assumed_stiffness(2, 1, 2), 4.5);
  EXPECT_EQ(m.assumed_stiffness(1, 1, 1), 0.001);
}

TEST_F(RevizaTest, DeflectionFileReadsFixedColumns) {
  load("");
  grid(1, 3);
  ucg_read_deflection_file();
  EXPECT_FALSE(m.deflection.allocated());
  companion(".GDL", "heading\n   10  -25\n    5\n");
  ucg_read_deflection_file();
  EXPECT_EQ(m.deflection(1, 1, 1), -1.0);
  EXPECT_EQ(m.deflection(1, 1, 2), 2.5);
  EXPECT_EQ(m.deflection(1, 1, 3), 0.0);
  EXPECT_EQ(m.deflection(1, 2, 1), -0.5);
}

// ---- alignment file ------------------------------------------------------------------------

constexpr const char* li9_points =
    "    1S1\n"
    "G1 0.0 5.0 1.0\nG2 0.0 -2.0 1.0\n\nCL 0.0 1.5 1.0\n"
    "  2 C1\n"  // found by the two free-format tokens
    "G1 10.0 5.0 1.1\nG2 10.0 -2.0 1.1\nCL 10.0 1.5 1.1\n"
    "    3C2\nG1 20 5 1\nG2 20 -2 1\nXX 20 1 1\n"  // an unknown name is the line at its position
    "    4C3\nG1 30 5 1\nG2 30 -2 1\nCL 30 1 1\n"
    "    5C4\nG1 40 5 1\nG2 40 -2 1\nCL 40 1 1\n"
    "    6S2\nG1 50 5 1\nG2 50 -2 1\nCL 50 1 1\n";

TEST_F(RevizaTest, AlignmentFileAssignsLinesAndCrossLines) {
  load("");
  grid(2, 0);
  companion(".LI9", std::string("   -1    3    6\nG1 G2\nCL\nS1 C1 C2 C3\nC4,S2\n") + li9_points);
  bool complete = false;
  ASSERT_EQ(ucg_read_alignment_file(complete), ReadOutcome::go_on);
  EXPECT_TRUE(complete);
  EXPECT_EQ(grid_area.alignment_cross_line_count, 6);
  EXPECT_EQ(grid_area.line_count, 1);
  EXPECT_EQ(grid_area.line_names(1).trimmed(), "CL");
  // No cross beams were named: the file's lines 3..C-2.
  ASSERT_EQ(grid_area.cross_line_count, 2);
  EXPECT_EQ(grid_area.cross_line_names(1).trimmed(), "C2");
  EXPECT_EQ(m.cross_line_map(1), 3);
  EXPECT_EQ(m.cross_line_map(2), 4);
  EXPECT_EQ(m.girder_coordinate(1, 2, 1), 10.0);
  EXPECT_EQ(m.girder_coordinate(1, 2, 2), -5.0);  // factor -1
  EXPECT_EQ(m.girder_coordinate(2, 1, 2), 2.0);
  EXPECT_EQ(m.line_coordinate(1, 1, 2), -1.5);
  EXPECT_EQ(m.line_coordinate(1, 3, 1), 20.0);
  EXPECT_EQ(m.line_coordinate(1, 2, 3), 1.1);  // the levels as well
  EXPECT_EQ(m.girder_coordinate(2, 2, 3), 1.1);
  EXPECT_EQ(m.girder_coordinate(1, 6, 1), 50.0);  // the last cross line of the file
}

TEST_F(RevizaTest, AlignmentHeaderForms) {
  struct Case {
    const char* header;
    bool complete;
  } cases[] = {
      {"    1    3    6", true}, {"1 3 6", true}, {"1,3,6C", true}, {"1 3 X", false}, {"0 3 6", false},
      {"1 -3 6", false},
      {"    13        6", true},  // a number at the left of its five columns, as I5 reads it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    load("");
    grid(2, 6);
    for (int i = 1; i <= 6; ++i) grid_area.cross_line_names(i) = "";
    companion(".LI9", std::string(c.header) + "\nG1 G2 CL\nS1 C1 C2 C3 C4 S2\n" + li9_points);
    bool complete = !c.complete;
    EXPECT_EQ(ucg_read_alignment_file(complete), ReadOutcome::go_on);
    EXPECT_EQ(complete, c.complete);
  }
}

TEST_F(RevizaTest, AlignmentWithDuplicateNamesStops) {
  load("");
  grid(2, 2);
  companion(".LI9", "1 3 2\nG1 G1 CL\nS1 S1\n");
  bool complete = true;
  const ReadOutcome r = ucg_read_alignment_file(complete);
  EXPECT_EQ(r, ReadOutcome::stop_input_errors);
  EXPECT_FALSE(complete);
  EXPECT_TRUE(listing_has("ライン名 or 主桁名は重複:  G1"));
  EXPECT_TRUE(listing_has("横断線（横桁) 名は重複:  S1"));
  EXPECT_EQ(runtime().viewer_calls.size(), 1u);
}

TEST(SplitCodeTest, LeadingDigitsAndTheNameBehind) {
  const struct {
    const char* text;
    std::int32_t number;
    const char* rest;
  } cases[] = {{"12AB", 12, "AB"}, {"1234567", 1234, "567"}, {"7", 7, ""},
               {"X12", -1, "12"},  {"", -1, ""},             {"12 A", 12, ""}};
  for (const auto& c : cases) {
    std::int32_t n = 0;
    std::string text = fit(c.text, 256), rest(256, 'x');
    zoz_split_code_number(text, n, rest);
    EXPECT_EQ(n, c.number) << c.text;
    EXPECT_EQ(trim_right(rest), c.rest) << c.text;
    EXPECT_EQ(rest.size(), 256u);
  }
}

// ---- suffixes, span model, standalone set-up -------------------------------------------------

TEST_F(RevizaTest, MemberSuffixesMarkVirtualBeamsAndSwayBracing) {
  load("");
  grid(3, 6);
  const char* names[] = {"C3_仮想横桁", "S12_対傾構", "C4_横桁", "A_仮想横桁", "_仮想横桁", "X_仮想横桁_対"};
  for (int c = 1; c <= 6; ++c) grid_area.cross_line_names(c) = sj(names[c - 1]);
  m.cross_member_kind.resize(3, 6, 2);
  m.cross_beam_panel.resize(2, 6);
  m.cross_beam_panel.fill(5);
  sf_strip_member_suffixes();
  const char* want[] = {"C3", "S12", "C4", "A", "_仮想横桁", "X_仮想横桁"};
  const int kind[] = {2, 1, 0, 2, 0, 1};
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(utf(grid_area.cross_line_names(c).trimmed()), want[c - 1]);
    for (int g = 1; g <= 3; ++g)
      for (int s = 1; s <= 2; ++s) EXPECT_EQ(m.cross_member_kind(g, c, s), kind[c - 1]) << c;
    EXPECT_EQ(m.cross_beam_panel(1, c), kind[c - 1] ? 0 : 5);
  }
}

TEST_F(RevizaTest, SpanModelFromTheMiddleGirdersMinimumMoments) {
  load("");
  grid(4, 6, 3);
  grid_area.line_names(2) = "CL";
  m.section_force.resize(4, 6, 4, 12);
  const double v[] = {5, 8, 3, 4, 9};
  for (int e = 1; e <= 5; ++e) m.section_force(2, e, 2, 11) = v[e - 1];
  // Shears beside the inner support on line 3.
  m.section_force(1, 3, 1, 3) = 100;
  m.section_force(1, 3, 2, 3) = -30;
  m.section_force(1, 2, 1, 9) = -80;
  m.section_force(1, 2, 2, 9) = 20;
  m.section_force(1, 2, 3, 9) = -7;
  m.section_force(1, 3, 3, 3) = 2;
  for (int c = 1; c <= 6; ++c) grid_area.cross_line_names(c) = "";
  grid_area.cross_line_names(1) = "S1";
  grid_area.cross_line_names(6) = "S2";
  sf_build_span_model(true);
  EXPECT_EQ(m.span_count, 2);
  EXPECT_EQ(m.support_count, 3);
  EXPECT_THAT((std::vector<int>{m.support_line(1, 1), m.support_line(1, 2), m.support_line(2, 1), m.support_line(2, 2)}),
              ElementsAre(1, 3, 3, 6));
  EXPECT_EQ(m.girder_support_line(4, 3), 6);
  EXPECT_EQ(m.support_mark(3, 3), 2);
  EXPECT_EQ(m.support_number(3, 3), 2);
  EXPECT_EQ(m.support_number(3, 4), 0);
  std::vector<std::string> names;
  for (int c = 1; c <= 6; ++c) names.push_back(grid_area.cross_line_names(c).trimmed_str());
  EXPECT_THAT(names, ElementsAre("S1", "C1", "P1", "C2", "", "S2"));
  EXPECT_EQ(m.support_reaction(1, 2, 1, 3), 180.0);
  EXPECT_EQ(m.support_reaction(1, 2, 2, 3), 50.0);
  EXPECT_EQ(m.support_reaction(1, 2, 3, 3), 9.0);
  EXPECT_EQ(m.support_reaction(1, 1, 1, 3), 0.0);
  EXPECT_EQ(areas().design_driver_area.centre_line_number, 2);
  // A flat peak makes no support; without a CL line the centre is the middle line.
  m.section_force(2, 3, 2, 11) = 8;
  grid_area.line_names(2) = "L2";
  sf_build_span_model(false);
  EXPECT_EQ(m.span_count, 1);
  EXPECT_EQ(areas().design_driver_area.centre_line_number, 1);
}

// A standalone run: names from [CBD_GRID], forces from 291-296.
class StandaloneTest : public RevizaTest {
 protected:
  int coordinate_calls = 0;
  CrossMemberGridReaders readers() {
    CrossMemberGridReaders r;
    r.grid = [this](int, int, std::int32_t&, std::int32_t source) {
      EXPECT_EQ(source, 2);
      grid(2, 3);
      grid_area.cross_line_names(2) = sj("C2_仮想横桁");
    };
    r.coordinates = [this](int, int, std::int32_t&) { ++coordinate_calls; };
    r.girder_range = [this](int, int, std::int32_t&) { ++coordinate_calls; };
    return r;
  }
  void SetUp() override {
    areas().run_control_area.analysis_mode = 2;
    m.section_force.resize(2, 3, 4, 12);
  }
};

TEST_F(StandaloneTest, BlocksGiveTheForcesAndTheSpanModel) {
  load("[SEC_SF_MY]\nG1 C1 1 2 3 4 5 6 7 8\n[END]\n");
  EXPECT_EQ(zoz_read_section_forces(readers()), ReadOutcome::go_on);
  EXPECT_EQ(coordinate_calls, 2);
  EXPECT_EQ(m.section_force(1, 1, 1, 5), -1.0);
  EXPECT_EQ(grid_area.cross_line_names(2).trimmed(), "C2");
  EXPECT_EQ(grid_area.alignment_cross_line_names(2).trimmed(), "C2");
  EXPECT_EQ(m.cross_member_kind(1, 2, 1), 2);
  EXPECT_EQ(m.panel_count(2), 2);
  EXPECT_EQ(m.span_count, 1);
  EXPECT_EQ(m.assumed_stiffness(2, 3, 1), 0.001);
  EXPECT_EQ(m.case_position[3], 4);
  EXPECT_EQ(m.geometry_missing_flags[4], -1);
  EXPECT_TRUE(listing().empty());
}

TEST_F(StandaloneTest, RejectedRowStopsAfterAllSixBlocks) {
  load("[SEC_SF_MZ]\nG1 C9 1 2 3 4 5 6 7 8\n[END]\n[SEC_SF_SY]\nG2 C2 1 1 1 1 1 1 1 1\n[END]\n");
  const ReadOutcome r = zoz_read_section_forces(readers());
  EXPECT_EQ(r, ReadOutcome::stop_input_errors);
  EXPECT_EQ(exit_status(r), 1);
  EXPECT_EQ(m.section_force(2, 2, 1, 2), -1.0);  // [SEC_SF_SY] was read after the bad row
  const auto lines = listing();
  EXPECT_THAT(lines, Contains("    G1 C9 1 2 3 4 5 6 7 8"));
  EXPECT_THAT(lines, Contains(" 桁名，断面力値など(291～296，501～504のデータ)を入力不十分であります． "));
  EXPECT_THAT(lines, Contains(" 終了しないと継続できません！"));
  EXPECT_EQ(runtime().viewer_calls.size(), 1u);
}

TEST_F(StandaloneTest, OneLineGroupHoldsEveryLine) {
  load("");
  CrossMemberGridReaders r = readers();
  r.grid = [this](int, int, std::int32_t&, std::int32_t) { grid(2, 3, 4); };
  EXPECT_EQ(zoz_read_section_forces(r), ReadOutcome::go_on);
  EXPECT_EQ(grid_area.line_group_count, 1);
  EXPECT_EQ(grid_area.line_group_sizes(1), 4);
  EXPECT_EQ(m.geometry_missing_flags[4], 0) << "lines were given";
}

TEST_F(StandaloneTest, NoGirderNamesSkipsTheCoordinateBlocks) {
  load("");
  CrossMemberGridReaders r = readers();
  r.grid = [this](int, int, std::int32_t&, std::int32_t) {
    grid(2, 3);
    grid_area.main_girder_names.fill(FixedText<20>());
  };
  EXPECT_EQ(zoz_read_section_forces(r), ReadOutcome::go_on);
  EXPECT_EQ(coordinate_calls, 0);
  EXPECT_EQ(m.first_cross_line(1), 1);
  EXPECT_EQ(m.panel_count(1), 2);
}

}  // namespace
}  // namespace kavo::section
