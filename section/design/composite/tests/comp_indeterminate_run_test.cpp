// The indeterminate-force run: the analysis input it writes, and the iteration of the assumed
// forces against a stand-in analysis program that solves the continuous girder by the force
// method.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/comp_indeterminate.hpp"
#include "kavo/section/design/stiffness_update.hpp"
#include "kavo/section/input/comp_blocks.hpp"
#include "kavo/testing/file_limit.hpp"
#include "kavo/units.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section {
namespace {

namespace ct = composite_table;
namespace fs = std::filesystem;
using Status = IndeterminateRunStatus;

std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    out.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return out;
}
void write_file(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Sets an environment variable for the life of the object.
struct EnvSetting {
  std::string name;
  EnvSetting(std::string n, const char* value) : name(std::move(n)) { ::setenv(name.c_str(), value, 1); }
  ~EnvSetting() { ::unsetenv(name.c_str()); }
};

// Two spans of 20 m over cross lines C1 .. C5 (inner support C3), girder G1 of four 10 m members,
// and GIRDER_LONG1, a name of twelve characters, of one member C1 - C2. Member C2 - C3 of G1 has
// one stiffener 4 m from C2, and G1's section 2 starts 2 m past it; section 3 starts exactly on C4.
class IndeterminateRunTest : public ::testing::Test {
 protected:
  AreasGuard guard;
  std::unique_ptr<platform::HeadlessRuntime> runtime;
  std::unique_ptr<platform::RuntimeScope> scope;
  testing::TestFolder folder{"kavo_comp_indeterminate_run"};
  fs::path dir = folder.path();
  fs::path results = dir / "BR_計算結果";

  void start(const std::string& script = "") {
    if (runtime) runtime->units().close_all();
    scope.reset();
    platform::HeadlessOptions o;
    o.program_name = "indeterminate-test";
    o.script_text = script;
    o.strict = true;  // a message box the test does not expect fails the test
    runtime = std::make_unique<platform::HeadlessRuntime>(o);
    scope = std::make_unique<platform::RuntimeScope>(*runtime);
    runtime->units().open(1003, path_text(dir / "BR.CHK"), OpenMode::append);
  }

  void SetUp() override {
    start();
    fs::create_directories(results);
    auto& a = areas();
    auto& n = a.run_file_names_area;
    n.input_drive = "";
    n.input_folder = path_text(dir) + "/";
    n.input_name = "BR";
    n.input_base_path = path_text(dir / "BR");
    a.work_file_unit_area.check_listing_unit = 1003;
    a.companion_program_area.grid_girder_type = 3;
    a.companion_program_area.before_composite_name = "BR_合成前"_sj;
    a.companion_program_area.analysis_program_file = "VORN5_W_ELASTIC_Win32.EXE";
    install_analysis_program();
    a.design_counts_area.temperature_case_code = 3;

    auto& gr = a.girder_grid_area;
    gr.main_girder_count = 2;
    gr.cross_line_count = 5;
    gr.main_girder_names.resize(2);
    gr.main_girder_names(1) = "G1";
    gr.main_girder_names(2) = "GIRDER_LONG1";
    gr.cross_line_names.resize(5);
    for (int k = 1; k <= 5; ++k) gr.cross_line_names(k) = "C" + std::to_string(k);

    auto& m = a.main_girder_model_area;
    m.first_cross_line.resize(2);
    m.panel_count.resize(2);
    m.first_cross_line(1) = 1, m.panel_count(1) = 4;
    m.first_cross_line(2) = 1, m.panel_count(2) = 1;
    m.limit_value_mark.resize(2);
    m.vstiff_count.resize(2, 4, 2);
    m.vstiff_spacing.resize(2, 4, 3, 2);
    for (int g = 1; g <= 2; ++g)
      for (int p = 1; p <= 4; ++p) m.vstiff_spacing(g, p, 1, 1) = 10.0;
    m.vstiff_count(1, 2, 1) = 1;
    m.vstiff_spacing(1, 2, 1, 1) = 4.0;
    m.vstiff_spacing(1, 2, 2, 1) = 6.0;
    m.section_count.resize(2);
    m.section_count(1) = 3;
    m.section_count(2) = 1;
    m.section_cross_line.resize(2, 3, 2);
    m.section_vstiff_no.resize(2, 3, 2);
    m.section_offset.resize(2, 3, 2);
    m.section_cross_line(1, 1, 1) = 1;
    m.section_cross_line(1, 2, 1) = 2, m.section_vstiff_no(1, 2, 1) = 1, m.section_offset(1, 2, 1) = 2.0;
    m.section_cross_line(1, 3, 1) = 4, m.section_vstiff_no(1, 3, 1) = 0, m.section_offset(1, 3, 1) = 0.0;
    m.section_cross_line(2, 1, 1) = 1;

    // Member constants of the section states 3 .. 6 (cases 1 .. 4): A, Iy, Iz, J.
    const double constants[4] = {0.1, 0.05, 0.02, 0.001};
    for (int t = 0; t < 4; ++t) testing::allocate_work_array(243 + t, WorkElement::real, {2, 4, 7}, constants[t]);
    for (int table : {ct::assumed_moment, ct::computed_moment, ct::assumed_shear, ct::computed_shear})
      testing::allocate_work_array(table, WorkElement::real, {2, 5, 4, 2}, 0.0);

    auto& r = a.section_result_area;
    r.PositionSecondaryForceTable.resize(2, 5, 4, 4, 2);
    r.NodeSecondaryForceTable.resize(2, 5, 4, 2);
    r.SubPanelSecondaryForceTable.resize(2, 5, 2, 8, 4, 2);
  }
  void TearDown() override {
    if (runtime) runtime->units().close_all();
  }

  void install_analysis_program() {
    const fs::path programs = dir / "programs";
    fs::create_directories(programs);
    fs::copy_file(INDETERMINATE_STANDIN_PROGRAM, programs / "VORN5_W_ELASTIC_Win32.EXE",
                  fs::copy_options::overwrite_existing);
    fs::create_directories(dir / "settings");
    areas().install_path_area.install_path = path_text(dir / "settings");
    write_file(dir / "settings" / "KAVO_INSTALL_FILE.ini",
               "[KAVO_PATH]\r\nKAVO_ANALYSIS= " + path_text(programs) + "/\r\n");
  }

  // The same slab moment m (axial force 0) everywhere along G1, in every case.
  void uniform_slab_moment(double moment) {
    auto& r = areas().section_result_area;
    for (int c = 1; c <= 4; ++c) {
      for (int s = 1; s <= 3; ++s)
        for (int e = 1; e <= 2; ++e) r.PositionSecondaryForceTable(1, s, c, e, 1) = moment;
      for (int p = 1; p <= 5; ++p) {
        r.NodeSecondaryForceTable(1, p, c, 1) = moment;
        r.SubPanelSecondaryForceTable(1, p, 1, 1, c, 1) = moment;
      }
    }
  }

  // The run's .ABD: the grid the stand-in reads and blocks that the run copies or drops.
  std::string abd_text(const std::string& extra = "") {
    return "TITLE: 二径間合成桁\r\n"
           "[GRID_COMMON] 101\r\n"
           "  GIRDER_TYPE   主桁タイプ(非合成_合成前_合成後_初期結果)   合成後\r\n"
           "  LINE_FILE_EXT_NAME   線形FILE拡張子   NONE\r\n"
           "  FILENAME_BEFORE  合成前ファイル名  BR_合成前.ABD\r\n"
           "[END_GRID_COMMON]\r\n"
           "[GRID_GRID]  102. 入力必須\r\n"
           "  GIRDER_N_NAME  主桁本数_主桁名   2,     G1  GIRDER_LONG1\r\n"
           "  SWAY_N_NAME    横桁本数_横桁名   5,     C1  C2  C3  C4\r\n"
           "                                          C5\r\n"
           "[END_GRID_GRID]\r\n"
           "[GRID_COOR] 112\r\n"
           " G1 C1 0 0 0\r\n G1 C2 10 0 0\r\n G1 C3 20 0 0\r\n G1 C4 30 0 0\r\n G1 C5 40 0 0\r\n"
           " GIRDER_LONG1 C1 0 5 0\r\n GIRDER_LONG1 C2 10 5 0\r\n"
           "[END_GRID_COOR]\r\n"
           "[GRID_SPAN] 124\r\n C1, C3, C5,\r\n[END_GRID_SPAN]\r\n"
           "[GRID_SECTION] 121\r\n"
           "! 主桁      横桁始    横桁終          面積AREA         剛度Iy           剛度Iz           ねじりJ  材料名(番号)\r\n"
           "  G1        C1        C2            0.080000000      0.040000000      0.010000000      0.000500000  1\r\n"
           "  GIRDER_LONG1 C1     C2            0.080000000      0.040000000      0.010000000      0.000500000  1\r\n"
           "[END_GRID_SECTION]\r\n" +
           extra;
  }
  void write_abd(const std::string& extra = "") { write_file(dir / "BR.ABD", utf8_to_cp932(abd_text(extra))); }

  std::vector<std::string> output_lines() {
    return lines_of(read_bytes(results / "BR_不静定力.ABD"));
  }
  std::string listing() {
    runtime->units().close(1003);
    const std::string text = read_bytes(dir / "BR.CHK");
    runtime->units().open(1003, path_text(dir / "BR.CHK"), OpenMode::append);
    return text;
  }
  double computed_moment(int g, int p, int c, int side) {
    return areas().work_array_area(ct::computed_moment).real(g, p, c, side);
  }
  double assumed_moment(int g, int p, int c, int side) {
    return areas().work_array_area(ct::assumed_moment).real(g, p, c, side);
  }
  double assumed_shear(int g, int p, int c, int side) {
    return areas().work_array_area(ct::assumed_shear).real(g, p, c, side);
  }
  std::int32_t& word() { return areas().design_driver_area.recalc_request; }
};

// Lines of the block that opens with `opening`, without its opening and closing lines.
std::vector<std::string> block_rows(const std::vector<std::string>& lines, const std::string& opening) {
  std::vector<std::string> rows;
  bool inside = false;
  for (const auto& l : lines) {
    if (l == opening) {
      inside = true;
      continue;
    }
    if (inside && l.rfind("[END", 0) == 0) break;
    if (inside && l.rfind("!", 0) != 0) rows.push_back(l);
  }
  return rows;
}

TEST(ForceRowText, LayoutAndTheFormatSwitchOnTheLargestValue) {
  SlabForceRow r;
  r.distance = 5.0;
  r.moment_left = 100.0;
  r.moment_right = 200.0;
  // Two blanks, the trimmed prefix, the pad, then one blank before each field.
  EXPECT_EQ(comp_force_row_text("G1        C1      ", 8, r),
            "  G1        C1        " + std::string(" ") + "          5.00000000" + " " + "  -100.000" + " " +
                "   200.000");
  const struct {
    double distance, ml, pl, mr, pr;
    const char* moment_right_field;  // the last field as written
  } cases[] = {
      {0.0, 0.0, 0.0, 99998.9, 0.0, " 99998.900"},             // below 99999: 10 wide
      {0.0, 0.0, 0.0, 99999.0, 0.0, "  99999.000"},            // from 99999: 11 wide
      {0.0, 0.0, 0.0, 1.0, 999990.0, "       1.000"},           // the axial force decides: 12 wide
      {0.0, 0.0, 0.0, 9999899.0, 0.0, " 9999899.000"},          // still 12 wide
      {9999900.0, 0.0, 0.0, 1.5, 0.0, " 0.150000E+01"},        // from 9999900 the exponent form
  };
  for (const auto& c : cases) {
    SlabForceRow x{c.distance, c.ml, c.pl, c.mr, c.pr};
    const std::string text = comp_force_row_text("G1 C1", 1, x);
    const std::string tail = std::string(" ") + c.moment_right_field;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
  }
  SlabForceRow big{9999900.0, 0.0, 0.0, 1.5, 0.0};
  EXPECT_EQ(comp_force_row_text("G1 C1", 1, big),
            "  G1 C1" + std::string(8, ' ') + "0.99999000E+07" + " -0.000000E+00" + "  0.150000E+01");
}

TEST_F(IndeterminateRunTest, WrittenInputCopiesTheGridDropsTheLoadsAndAppendsTheCaseBlocks) {
  std::string long_row = "  LONG_ROW";
  while (long_row.size() < 3000) long_row += " 1.0";
  write_abd("[GRID_LOAD] 122\r\n P1 舗装 L1 L2\r\n[END_GRID_LOAD]\r\n"
            "[grid_load]\r\n p2\r\n[end]\r\n"
            "[Grid_Load]\r\n mixed case stays\r\n[END]\r\n"
            "GIRDER_TYPE\r\n"
            "TITLE: later\r\n" +
            long_row + "   \r\n"
            "[GRID_SLAB_CREEP_FORCE]\r\n G1 C1 0 0 5\r\n[END_GRID_SLAB_CREEP_FORCE]\r\n"
            "[FATIGUE] 201\r\n the file ends inside a dropped block\r\n");
  areas().work_array_area(246).real(2, 1, 3) = 123456.5;  // too wide for F15.9
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::ok);
  const auto lines = output_lines();
  ASSERT_GE(lines.size(), 30u);
  EXPECT_EQ(lines[0], utf8_to_cp932("TITLE: 二径間合成桁_不静定力の計算"));
  const std::string fixed_type =
      "  GIRDER_TYPE         主桁タイプ(非合成_合成前_合成後_初期結果)          合成不静定力"_sj;
  EXPECT_EQ(fixed_type.size(), 85u);
  EXPECT_EQ(lines[2], fixed_type);
  auto count = [&](const std::string& text) { return std::count(lines.begin(), lines.end(), text); };
  EXPECT_EQ(count(utf8_to_cp932(" P1 舗装 L1 L2")), 0);
  EXPECT_EQ(count("[END_GRID_LOAD]") + count("[grid_load]") + count(" p2") + count("[end]"), 0);
  EXPECT_EQ(count("[Grid_Load]"), 1);  // only the two exact spellings are dropped
  EXPECT_EQ(count(" mixed case stays"), 1);
  EXPECT_EQ(count("GIRDER_TYPE"), 1);   // one word: copied unchanged
  EXPECT_EQ(count("TITLE: later"), 1);  // not the first line: copied unchanged
  EXPECT_EQ(count(long_row), 1);        // copied whole, trailing blanks gone
  EXPECT_EQ(count(" G1 C1 0 0 5"), 0);  // the earlier run's block
  EXPECT_EQ(count(" the file ends inside a dropped block"), 0);
  // Three cases: creep, shrinkage, positive temperature; section blocks first, then forces.
  std::vector<std::string> openings;
  for (const auto& l : lines)
    if (l.rfind("[GRID_", 0) == 0 && (l.find("_SECTION_") != std::string::npos || l.find("_FORCE]") != std::string::npos))
      openings.push_back(l);
  EXPECT_EQ(openings, (std::vector<std::string>{"[GRID_CREEP_SECTION_n14]", "[GRID_SHRINK_SECTION_n21]",
                                                "[GRID_PLUS_TEMP_SECTION_n07]", "[GRID_SLAB_CREEP_FORCE]",
                                                "[GRID_SLAB_SHRINK_FORCE]", "[GRID_SLAB_PLUS_TEMP_FORCE]"}));
  EXPECT_EQ(count("[END GRID_PLUS_TEMP_SECTION_n07]"), 1);
  // Name columns: a two-character name takes 8 blanks, a name of ten or more exactly one.
  const auto sections = block_rows(lines, "[GRID_CREEP_SECTION_n14]");
  ASSERT_EQ(sections.size(), 5u);
  EXPECT_EQ(sections[0], "  G1        C1        C2          " + std::string("    0.100000000") + "      0.050000000" +
                             "      0.020000000" + "      0.001000000");
  EXPECT_EQ(sections[4].substr(0, 37), "  GIRDER_LONG1 C1        C2" + std::string(8 + 2, ' '));
  EXPECT_EQ(sections[4].substr(sections[4].size() - 18), "  123456.500000000");
  // The grid's own section constants are copied as they were.
  const std::string input = read_bytes(dir / "BR.ABD");
  const std::string output = read_bytes(results / "BR_不静定力.ABD");
  const auto before = grid_section_read_rows(input), after = grid_section_read_rows(output);
  ASSERT_EQ(before.size(), 2u);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].member, before[i].member);
    EXPECT_EQ(after[i].from, before[i].from);
    EXPECT_EQ(after[i].to, before[i].to);
    EXPECT_EQ(after[i].iy, before[i].iy);
    EXPECT_EQ(after[i].material, before[i].material);
  }

  // The project's reader of [GRID_COMMON] takes the written file as a composite model.
  auto& names = areas().run_file_names_area;
  names.input_base_path = path_text(results / "BR_不静定力");
  areas().companion_program_area.grid_girder_type = 1;
  abd_read_grid_common();
  EXPECT_EQ(areas().companion_program_area.grid_girder_type, 3);
  EXPECT_EQ(areas().companion_program_area.before_composite_name.trimmed_str(), "BR_合成前"_sj);
}

TEST_F(IndeterminateRunTest, SlabForceRowsFollowPiecesSectionStartsAndTheSkipRule) {
  write_abd();
  auto& r = areas().section_result_area;
  r.PositionSecondaryForceTable(1, 1, 1, 1, 1) = 100.0;  // G1 start
  r.NodeSecondaryForceTable(1, 2, 1, 1) = 200.0;         // C2
  r.SubPanelSecondaryForceTable(1, 2, 1, 1, 1, 1) = 300.0;  // 4 m past C2
  r.PositionSecondaryForceTable(1, 1, 1, 2, 1) = 310.0;  // end of section 1
  r.PositionSecondaryForceTable(1, 2, 1, 1, 1) = 320.0;  // start of section 2
  r.NodeSecondaryForceTable(1, 3, 1, 1) = 0.0;           // C3: no slab moment
  r.NodeSecondaryForceTable(1, 4, 1, 1) = 0.0004;        // C4: below 0.001
  r.NodeSecondaryForceTable(1, 5, 1, 1) = 500.0;         // C5
  r.PositionSecondaryForceTable(1, 3, 1, 1, 1) = 7.0;    // section 3 starts on C4: no row of its own
  r.NodeSecondaryForceTable(1, 2, 1, 2) = 1.0e6;         // an axial force widens the fields
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::ok);
  const auto rows = block_rows(output_lines(), "[GRID_SLAB_CREEP_FORCE]");
  struct Row {
    std::string girder, line;
    double d, left, right;
  };
  std::vector<Row> got;
  for (const auto& text : rows) {
    std::istringstream in(text);
    Row x;
    in >> x.girder >> x.line >> x.d >> x.left >> x.right;
    ASSERT_FALSE(in.fail()) << text;
    got.push_back(x);
  }
  const std::vector<Row> expected = {
      {"G1", "C1", 0.0, 0.0, 100.0},    // first row, always
      {"G1", "C1", 5.0, -100.0, 200.0},
      {"G1", "C2", 0.0, -200.0, 200.0},  // the member's start
      {"G1", "C2", 2.0, -200.0, 300.0},  // middle of the 4 m piece
      {"G1", "C2", 5.0, -300.0, 310.0},  // middle of the 2 m before section 2
      {"G1", "C2", 6.0, -310.0, 320.0},  // section 2's start
      {"G1", "C2", 8.0, -320.0, 0.0},    // middle of the 4 m after it
      // C3 and C4 and the middles next to them carry no moment: no rows.
      {"G1", "C4", 5.0, -0.0004, 500.0},
      {"G1", "C5", 0.0, -500.0, 0.0},    // last row, always
      {"GIRDER_LONG1", "C1", 0.0, 0.0, 0.0},  // a girder without slab moments: first and last rows
      {"GIRDER_LONG1", "C2", 0.0, 0.0, 0.0},
  };
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].girder, expected[i].girder) << i;
    EXPECT_EQ(got[i].line, expected[i].line) << i;
    EXPECT_DOUBLE_EQ(got[i].d, expected[i].d) << i;
    EXPECT_NEAR(got[i].left, expected[i].left, 0.0005) << i;
    EXPECT_DOUBLE_EQ(got[i].right, expected[i].right) << i;
  }
  EXPECT_EQ(rows[0], "  G1        C1         " + std::string("          0.00000000") + "     -0.000    100.000");
  // The rows next to C2, whose axial force is 1e6, take 12-wide fields.
  EXPECT_EQ(rows[1], "  G1        C1         " + std::string("          5.00000000") + "     -100.000      200.000");
}

// A section whose start lies within 1.01e-6 m of its piece's start (that value included) starts
// on the piece boundary: it adds no rows. Just past it the section's end and start rows appear.
TEST_F(IndeterminateRunTest, ASectionStartNotAboveTheToleranceAddsNoRows) {
  write_abd();
  uniform_slab_moment(1000.0);
  auto creep_rows = [&](double offset) {
    areas().main_girder_model_area.section_offset(1, 3, 1) = offset;
    comp_run_indeterminate_forces();
    return block_rows(output_lines(), "[GRID_SLAB_CREEP_FORCE]");
  };
  const auto on_boundary = creep_rows(0.0);
  ASSERT_FALSE(on_boundary.empty());
  EXPECT_EQ(creep_rows(1.01e-6), on_boundary);
  const auto past = creep_rows(2.0e-6);
  ASSERT_EQ(past.size(), on_boundary.size() + 2);
  const std::string c4 = "  G1        C4         ";
  std::vector<std::string> c4_rows;
  for (const auto& row : past)
    if (row.rfind(c4, 0) == 0) c4_rows.push_back(row.substr(c4.size(), 20));
  EXPECT_EQ(c4_rows, (std::vector<std::string>{"          0.00000000", "          0.00000100", "          0.00000200",
                                               "          5.00000100"}));
}

// Member constant tables that are not real tables of rank 3 are not read: their fields are zero.
TEST_F(IndeterminateRunTest, AMemberConstantTableOfAnotherKindOrRankWritesZeros) {
  write_abd();
  testing::allocate_work_array(243, WorkElement::integer, {2, 4, 7});
  testing::allocate_work_array(244, WorkElement::real, {2, 4, 7, 1}, 0.05);
  // The stand-in cannot analyse members without area; only the written input matters here.
  static_cast<void>(comp_run_indeterminate_forces());
  const auto sections = block_rows(output_lines(), "[GRID_CREEP_SECTION_n14]");
  ASSERT_EQ(sections.size(), 5u);
  EXPECT_EQ(sections[0], "  G1        C1        C2          " + std::string("    0.000000000") + "      0.000000000" +
                             "      0.020000000" + "      0.001000000");
}

// Force tables of three cases in a run of four: the fourth case is outside them and does not
// count; the three it holds are compared as usual.
TEST_F(IndeterminateRunTest, ForceTablesOfFewerCasesCompareTheCasesTheyHold) {
  write_abd();
  areas().design_counts_area.temperature_case_code = 4;
  for (int table : {ct::assumed_moment, ct::computed_moment, ct::assumed_shear, ct::computed_shear})
    testing::allocate_work_array(table, WorkElement::real, {2, 5, 3, 2}, 0.0);
  uniform_slab_moment(1000.0);
  word() = 0;
  ASSERT_EQ(comp_run_indeterminate_forces(), Status::ok);
  EXPECT_EQ(word(), 101);
  EXPECT_NEAR(assumed_moment(1, 3, 3, 2), -1500.0, 1e-3);
  ASSERT_EQ(comp_run_indeterminate_forces(), Status::ok);
  EXPECT_EQ(word(), 0);
  // A moved third case is still seen.
  auto& r = areas().section_result_area;
  for (int s = 1; s <= 3; ++s)
    for (int e = 1; e <= 2; ++e) r.PositionSecondaryForceTable(1, s, 3, e, 1) = 2000.0;
  for (int p = 1; p <= 5; ++p) {
    r.NodeSecondaryForceTable(1, p, 3, 1) = 2000.0;
    r.SubPanelSecondaryForceTable(1, p, 1, 1, 3, 1) = 2000.0;
  }
  ASSERT_EQ(comp_run_indeterminate_forces(), Status::ok);
  EXPECT_EQ(word(), 101);
  EXPECT_NEAR(assumed_moment(1, 3, 3, 1), -3000.0, 1e-3);
}

TEST_F(IndeterminateRunTest, TwoEqualSpansConvergeToOneAndAHalfTimesTheSlabMoment) {
  write_abd();
  const double m0 = 1000.0;
  uniform_slab_moment(m0);
  word() = 0;
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::ok);
  EXPECT_EQ(word(), 101);
  // Force method, uniform section: X = -(m0 L) / (2 L / 3) = -1.5 m0 at the inner support,
  // half of it at the mid-span cross lines, a constant shear of 1.5 m0 / 20 m in each span.
  for (int c = 1; c <= 3; ++c) {
    EXPECT_NEAR(computed_moment(1, 3, c, 1), -1.5 * m0, 1e-6 * m0) << c;
    EXPECT_NEAR(computed_moment(1, 3, c, 2), -1.5 * m0, 1e-6 * m0) << c;
    EXPECT_NEAR(computed_moment(1, 2, c, 2), -0.75 * m0, 1e-6 * m0) << c;
    EXPECT_NEAR(computed_moment(1, 1, c, 2), 0.0, 1e-6 * m0) << c;
    EXPECT_NEAR(assumed_moment(1, 3, c, 1), -1.5 * m0, 1e-6 * m0) << c;  // assumed := computed
    EXPECT_NEAR(assumed_shear(1, 2, c, 1), -75.0, 1e-6 * m0) << c;
    EXPECT_NEAR(assumed_shear(1, 4, c, 2), 75.0, 1e-6 * m0) << c;
  }
  EXPECT_DOUBLE_EQ(computed_moment(1, 3, 4, 1), 0.0);  // three cases only
  // The second pass computes the same forces: converged.
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::ok);
  EXPECT_EQ(word(), 0);
  EXPECT_NEAR(assumed_moment(1, 3, 1, 1), -1.5 * m0, 1e-6 * m0);
  EXPECT_EQ(listing(), "");
}

TEST_F(IndeterminateRunTest, FourCasesWithTheNegativeTemperatureDifference) {
  write_abd();
  areas().design_counts_area.temperature_case_code = 4;
  uniform_slab_moment(400.0);
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::ok);
  const auto lines = output_lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "[GRID_MINUS_TEMP_SECTION_n07]"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "[END GRID_SLAB_MINUS_TEMP_FORCE]"), 1);
  EXPECT_NEAR(computed_moment(1, 3, 4, 1), -600.0, 1e-6 * 400.0);
}

TEST_F(IndeterminateRunTest, TheLimitEndsTheIterationWithAListingLineAndAStatus) {
  write_abd();
  areas().composite_girder_input_area.iteration_limit = 20;
  std::vector<std::int32_t> words;
  Status last = Status::ok;
  for (int call = 1; call <= 22; ++call) {
    uniform_slab_moment(1000.0 + 100.0 * call);  // the computed forces move on every pass
    last = comp_run_indeterminate_forces();
    words.push_back(word());
    if (call < 22) {
      ASSERT_EQ(last, Status::ok) << call;
    }
  }
  std::vector<std::int32_t> expected;
  for (int w = 101; w <= 121; ++w) expected.push_back(w);
  expected.push_back(0);
  EXPECT_EQ(words, expected);
  EXPECT_EQ(last, Status::not_converged);
  // The assumed forces stay those of the last request (moment 3100), not the 22nd results.
  EXPECT_NEAR(assumed_moment(1, 3, 1, 1), -1.5 * 3100.0, 1e-3);
  EXPECT_NE(listing().find(" 不静定力計算: 繰返し回数の上限 20 回で収束しません"_sj), std::string::npos);
}

TEST_F(IndeterminateRunTest, MissingAnalysisFileEndsAtOnceWithoutAMessageBox) {
  word() = 103;
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::file_error);  // no BR.ABD
  EXPECT_EQ(word(), 0);
  EXPECT_NE(listing().find(" 不静定力計算: 解析データファイルが存在しません: "_sj), std::string::npos);
  EXPECT_FALSE(fs::exists(results / "BR_不静定力.ABD"));
  for (const auto& l : runtime->transcript()) EXPECT_EQ(l.find("message-box"), std::string::npos) << l;
}

TEST_F(IndeterminateRunTest, AlignmentFileIsCopiedFromTheRunOrTheBeforeCompositeFile) {
  const std::string with_extension = utf8_to_cp932(abd_text());
  auto write_with = [&](const std::string& ext) {
    std::string t = with_extension;
    const std::string none = "線形FILE拡張子   NONE"_sj;
    t.replace(t.find(none), none.size(), "線形FILE拡張子   "_sj + ext);
    write_file(dir / "BR.ABD", t);
  };
  uniform_slab_moment(100.0);
  write_with("LI9");
  write_file(dir / "BR_合成前.LI9", "before composite   \r\nsecond line\r\n");
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::ok);  // BR.LI9 missing: the before-composite file
  EXPECT_EQ(read_bytes(results / "BR_不静定力.LI9"), "before composite\r\nsecond line\r\n");
  write_file(dir / "BR.LI9", "own alignment  \r\n");
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::ok);
  EXPECT_EQ(read_bytes(results / "BR_不静定力.LI9"), "own alignment\r\n");
  // Neither source: an error, no retry.
  write_with("LL2");
  word() = 101;
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::file_error);
  EXPECT_EQ(word(), 0);
  EXPECT_NE(listing().find(" 不静定力計算: 線形ファイルが存在しません: "_sj), std::string::npos);
  EXPECT_FALSE(fs::exists(results / "BR_不静定力.LL2"));
}

// The alignment file of the before-composite run stands in for a missing one only in the
// composite and initial-result runs; any other run ends on the missing file.
TEST_F(IndeterminateRunTest, OnlyCompositeRunsFallBackToTheBeforeCompositeAlignment) {
  std::string text = utf8_to_cp932(abd_text());
  const std::string none = "線形FILE拡張子   NONE"_sj;
  text.replace(text.find(none), none.size(), "線形FILE拡張子   LI9"_sj);
  write_file(dir / "BR.ABD", text);
  write_file(dir / "BR_合成前.LI9", "before composite\r\n");
  uniform_slab_moment(100.0);
  const struct {
    std::int32_t type;
    Status status;
  } cases[] = {{3, Status::ok}, {4, Status::ok}, {1, Status::file_error}, {2, Status::file_error}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    fs::remove(results / "BR_不静定力.LI9");
    areas().companion_program_area.grid_girder_type = c.type;
    EXPECT_EQ(comp_run_indeterminate_forces(), c.status);
    EXPECT_EQ(fs::exists(results / "BR_不静定力.LI9"), c.status == Status::ok);
  }
}

// Every force left and right of the inner points takes part in the convergence test: a 5 %
// difference in one of them alone asks for another pass.
TEST_F(IndeterminateRunTest, ADifferenceOnEitherSideOfAPointAsksForAnotherPass) {
  write_abd();
  uniform_slab_moment(1000.0);
  const struct {
    int point, side;
  } cases[] = {{2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.point) + "/" + std::to_string(c.side));
    word() = 0;  // a first request starts from zero assumed forces, as the driver leaves them
    for (int table : {ct::assumed_moment, ct::assumed_shear})
      testing::allocate_work_array(table, WorkElement::real, {2, 5, 4, 2}, 0.0);
    ASSERT_EQ(comp_run_indeterminate_forces(), Status::ok);
    ASSERT_EQ(word(), 101);
    ASSERT_NE(assumed_moment(1, c.point, 1, c.side), 0.0);
    areas().work_array_area(ct::assumed_moment).real(1, c.point, 1, c.side) *= 1.05;
    ASSERT_EQ(comp_run_indeterminate_forces(), Status::ok);
    EXPECT_EQ(word(), 102);
  }
}

TEST_F(IndeterminateRunTest, FailedAnalysisKeepsTheAssumedForcesAndOldResultsDoNotCount) {
  write_abd();
  uniform_slab_moment(1000.0);
  ASSERT_EQ(comp_run_indeterminate_forces(), Status::ok);  // results on disk, assumed replaced
  ASSERT_EQ(word(), 101);
  uniform_slab_moment(2000.0);
  {
    EnvSetting fail("KAVO_STANDIN_FAIL", "1");
    EXPECT_EQ(comp_run_indeterminate_forces(), Status::analysis_failed);
  }
  EXPECT_EQ(word(), 0);
  EXPECT_NEAR(assumed_moment(1, 3, 1, 1), -1500.0, 1e-6);
  EXPECT_NE(listing().find(" 不静定力計算: 解析結果(.Z1D, .Z3F)を読めません"_sj), std::string::npos);

  // A program that cannot start at all.
  write_file(dir / "programs" / "VORN5_W_ELASTIC_Win32.EXE", "not a program");
  word() = 101;
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::analysis_failed);
  EXPECT_EQ(word(), 0);
  EXPECT_NE(listing().find(" 不静定力計算: 解析プログラムが実行されませんでした"_sj), std::string::npos);
}

TEST_F(IndeterminateRunTest, WithoutAComputedTableTheAssumedForcesAreKept) {
  write_abd();
  uniform_slab_moment(1000.0);
  testing::allocate_work_array(ct::assumed_moment, WorkElement::real, {2, 5, 4, 2}, 9.0);
  areas().work_array_area(ct::computed_moment) = WorkArray{};
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::analysis_failed);
  EXPECT_EQ(word(), 0);
  const WorkArray& assumed = areas().work_array_area(ct::assumed_moment);
  ASSERT_TRUE(assumed.allocated);
  EXPECT_DOUBLE_EQ(assumed_moment(1, 3, 1, 1), 9.0);
  EXPECT_NE(listing().find(" 不静定力計算: 不静定力の計算値の表がないため"_sj), std::string::npos);
}

TEST_F(IndeterminateRunTest, AHeldOutputIsOfferedAgainAndCancelGivesUp) {
  write_abd();
  fs::create_directories(results / "BR_不静定力.ABD");  // a folder in the file's place: never writable
  start("answer ok\nanswer cancel\n");
  word() = 102;
  EXPECT_EQ(comp_run_indeterminate_forces(), Status::cancelled);
  EXPECT_EQ(word(), 0);
  int boxes = 0;
  for (const auto& l : runtime->transcript())
    if (l.find("is opened by other program!") != std::string::npos) ++boxes;
  EXPECT_EQ(boxes, 2);
}

TEST_F(IndeterminateRunTest, AFailedWriteRemovesTheIncompleteInputAndRunsNothing) {
  write_abd();
  uniform_slab_moment(1000.0);
  word() = 101;
  std::string said;
  // A full disk, stood in for by a file-size limit in a child process.
  const int code = kavo::testing::run_with_file_limit(600, [&](std::string& text) {
    const Status status = comp_run_indeterminate_forces();
    text = std::to_string(word()) + "|" + listing();
    return static_cast<int>(status);
  }, said);
  EXPECT_EQ(code, static_cast<int>(Status::file_error));
  EXPECT_EQ(said.substr(0, 2), "0|");
  EXPECT_NE(said.find(" 不静定力計算: ファイルに書き込めません: "_sj), std::string::npos);
  EXPECT_FALSE(fs::exists(results / "BR_不静定力.ABD"));
  EXPECT_FALSE(fs::exists(results / "BR_不静定力_計算結果"));  // the analysis never ran
}

}  // namespace
}  // namespace kavo::section
