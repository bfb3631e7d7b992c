// The [GRID_SECTION] rewrite of the analysis input, its copies and the solver start.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_update.hpp"
#include "stiffness_update_fixture.hpp"

namespace kavo::section::testing {
namespace {

// An analysis input with an old block: a girder row, a row of the sway-bracing line C2, the
// all-members rows, a comment, a blank line and a row of a member the grid does not name.
std::string analysis_input(const std::string& long_line) {
  return "TITLE: BRIDGE\r\n"
         "[GRID_COMMON]   101.\r\n"
         "GIRDER_TYPE  桁形式   非合成\r\n"
         "[END_GRID_COMMON]\r\n"
         "   [GRID_SECTION]  121.  old title   \r\n"
         "! old heading\r\n"
         "  G1        C1        C2    0.1 0.2 0.3 0.4 1\r\n"
         "  C2        G1        G2    0.1 0.2 0.3 0.4 1\r\n"
         "  +0  0  0  0.01 0.03 1e-9 0.01 STEEL\r\n"
         "  -0  0  0  1e-9 0.003 1e-9 1e-9 STEEL\r\n"
         "\r\n"
         "    PIER      C1   C3    1.5 2.5 3.5 4.5 2   \r\n"
         "  [END_GRID_SECTION]  \r\n"
         "[GRID_LOAD]  122.   \r\n" +
         long_line +
         "\r\n"
         "[END_GRID_LOAD]\r\n";
}

std::string sj(const char* utf8) { return utf8_to_cp932(utf8); }

double mix(double p, double actual, double assumed) { return p * actual / 100.0 + (100.0 - p) * assumed / 100.0; }

class GridSectionRewriteTest : public StiffnessUpdateTest {
 protected:
  std::string long_line_ = "LINE_S " + std::string(3000, 'x') + " 0.3";
};

TEST_F(GridSectionRewriteTest, MeansOfActualAndAssumedReadBackWithCopiesAndTheSolverStarted) {
  const std::string original = sj(analysis_input(long_line_).c_str());
  write(file("BRIDGE.ABD"), original);
  std::int32_t request = 1;
  rewrite(request);
  EXPECT_EQ(request, 1);

  const std::string out = read(file("BRIDGE.ABD"));
  const auto rows = grid_section_read_rows(out);
  ASSERT_EQ(rows.size(), 7u);
  // Girder rows first, panel by panel: p = 50 gives the means of designed and assumed.
  int r = 0;
  for (int g = 1; g <= 2; ++g)
    for (int k = 1; k <= 2; ++k, ++r) {
      EXPECT_EQ(rows[r].member, "G" + std::to_string(g));
      EXPECT_EQ(rows[r].from, "C" + std::to_string(k));
      EXPECT_EQ(rows[r].to, "C" + std::to_string(k + 1));
      const double got[4] = {rows[r].area, rows[r].iy, rows[r].iz, rows[r].torsion};
      for (int q = 0; q < 4; ++q)
        EXPECT_NEAR(got[q], (assumed_value(q, g, k, 1) + actual_value(q, g, k, 1)) / 2.0, 5.0e-10) << g << k << q;
      EXPECT_EQ(rows[r].material, "1");
    }
  // Cross beams on C1 (end cross beam) and C3; the sway bracing of C2 has no row. C1 takes the
  // designed Iy, C3 the assumed one (its designed value is below 1e-16).
  const struct {
    const char* line;
    int c;
    double iy;
  } cross[] = {{"C1", 1, 0.25}, {"C3", 3, cross_value(1, 3, 1)}};
  for (const auto& c : cross) {
    const auto& row = rows[r++];
    EXPECT_EQ(row.member, c.line);
    EXPECT_EQ(row.from, "G1");
    EXPECT_EQ(row.to, "G2");
    EXPECT_NEAR(row.area, cross_value(0, c.c, 1), 5.0e-10);
    EXPECT_NEAR(row.iy, c.iy, 5.0e-10);
    EXPECT_NEAR(row.iz, cross_value(2, c.c, 1), 5.0e-10);
    EXPECT_NEAR(row.torsion, cross_value(3, c.c, 1), 5.0e-10);
  }
  // The old row of a member the grid does not name stays after the new rows.
  EXPECT_EQ(rows[6].member, "PIER");
  EXPECT_EQ(rows[6].to, "C3");
  EXPECT_EQ(rows[6].iy, 2.5);

  // Lines outside the block pass through (trailing blanks only go), the long one whole; the
  // block's first and last lines lose their outer blanks as the rewrite says.
  const auto lines = lines_of(out);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "TITLE: BRIDGE");
  EXPECT_EQ(lines[2], sj("GIRDER_TYPE  桁形式   非合成"));
  EXPECT_EQ(lines[4], "   [GRID_SECTION]  121.  old title");
  EXPECT_EQ(lines[5].rfind("! ", 0), 0u);
  EXPECT_EQ(lines[6].rfind("! ", 0), 0u);
  EXPECT_EQ(lines[13], "PIER      C1   C3    1.5 2.5 3.5 4.5 2");
  EXPECT_EQ(lines[14], "[END_GRID_SECTION]");
  EXPECT_EQ(lines[15], "[GRID_LOAD]  122.");
  EXPECT_EQ(lines[16], long_line_);
  EXPECT_NE(out.find("\r\n"), std::string::npos);  // the file keeps its CR LF ends

  // The first copy, backup 001 and the temporary copy hold the input as it was, byte for byte.
  EXPECT_EQ(read(result("BRIDGE.ABD_COPY")), original);
  EXPECT_EQ(read(result("BRIDGE_001.ABD")), original);
  EXPECT_EQ(read(result("BRIDGE_ABD.BAK")), original);

  const auto starts = solver_starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0], (std::vector<std::string>{(dir_ / "BRIDGE.ABD").string(), "剛度更新後，断面力解析"}));
  EXPECT_TRUE(message_boxes().empty());
}

TEST_F(GridSectionRewriteTest, RowAndHeadingColumns) {
  write(file("BRIDGE.ABD"), "[GRID_SECTION]\r\n[END]\r\n");
  auto& a = areas();
  a.stiffness_compare_area.actual_share = 100.0;
  // Short names fill ten columns; a name of ten characters or more is followed by one blank.
  a.girder_grid_area.main_girder_names(2) = "GIRDER_TWO_LONG";
  auto& w = a.work_array_area;
  const double values[4] = {0.05, 0.012345678, 1.0e-9, -0.5};
  for (int q = 0; q < 4; ++q) {
    w(243 + q).real(1, 1, 1) = values[q];
    w(243 + q).real(2, 1, 1) = values[q];
  }
  std::int32_t request = 1;
  rewrite(request);
  const auto lines = lines_of(read(file("BRIDGE.ABD")));
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[1].size(), 110u);  // both headings as the analysis editor writes them
  EXPECT_EQ(lines[2].size(), 110u);
  const std::string numbers = std::string(6, ' ') + "0.050000000" + std::string(6, ' ') + "0.012345678" +
                              std::string(6, ' ') + "0.000000001" + std::string(5, ' ') + "-0.500000000" +
                              std::string(9, ' ') + "1";
  EXPECT_EQ(lines[3], "  G1        C1        C2        " + numbers);
  EXPECT_EQ(lines[5], "  GIRDER_TWO_LONG C1        C2        " + numbers);
  // Values of the columns end at 49, 66, 83 and 100, the material at 110.
  for (std::size_t end : {49u, 66u, 83u, 100u, 110u}) EXPECT_NE(lines[3][end - 1], ' ') << end;
  EXPECT_EQ(lines[3].size(), 110u);
}

TEST(GridSectionValueField, WideValuesWidenTheFieldInsteadOfAsterisks) {
  const struct {
    double value;
    const char* field;
  } cases[] = {
      {0.0, "      0.000000000"},       {99999.5, "  99999.500000000"},  {123456.123456789, "  123456.123456789"},
      {-10000.0, "  -10000.000000000"}, {-9999.25, "  -9999.250000000"}, {1.0e12, "  1000000000000.000000000"},
  };
  for (const auto& c : cases) {
    const std::string f = grid_section_value_field(c.value);
    EXPECT_EQ(f, c.field) << c.value;
    EXPECT_EQ(f.find('*'), std::string::npos);
    EXPECT_GE(f.size(), 17u);
  }
}

TEST_F(GridSectionRewriteTest, ValuesTooWideForTheFieldSurviveTheRoundTrip) {
  write(file("BRIDGE.ABD"), "[GRID_SECTION]\r\n[END_GRID_SECTION]\r\n");
  areas().stiffness_compare_area.actual_share = 100.0;
  auto& w = areas().work_array_area;
  w(243).real(1, 1, 1) = 123456.5;   // A
  w(244).real(1, 1, 1) = -98765.25;  // Iy
  w(245).real(1, 1, 1) = 2.5e9;      // Iz
  std::int32_t request = 1;
  rewrite(request);
  const std::string out = read(file("BRIDGE.ABD"));
  EXPECT_EQ(out.find('*'), std::string::npos);
  const auto rows = grid_section_read_rows(out);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].member, "G1");
  EXPECT_EQ(rows[0].area, 123456.5);
  EXPECT_EQ(rows[0].iy, -98765.25);
  EXPECT_EQ(rows[0].iz, 2.5e9);
  EXPECT_NEAR(rows[0].torsion, actual_value(3, 1, 1, 1), 5.0e-10);
  EXPECT_EQ(rows[0].material, "1");
}

TEST_F(GridSectionRewriteTest, SharesAndTheCrossBeamFlagChooseTheWrittenConstants) {
  const struct {
    double p;
    std::int32_t update_cross;
    double cross_iy;  // of C1
  } cases[] = {
      {100.0, -1, 0.25},
      {50.0, -1, 0.25},
      {37.5, 0, cross_value(1, 1, 1)},
  };
  for (const auto& c : cases) {
    write(file("BRIDGE.ABD"), "[GRID_SECTION]\r\n[END_GRID_SECTION]\r\n");
    areas().stiffness_compare_area.actual_share = c.p;
    areas().stiffness_compare_area.update_cross_beam_stiffness = c.update_cross;
    std::int32_t request = 1;
    rewrite(request);
    const auto rows = grid_section_read_rows(read(file("BRIDGE.ABD")));
    ASSERT_EQ(rows.size(), 6u) << c.p;
    EXPECT_NEAR(rows[1].iy, mix(c.p, actual_value(1, 1, 2, 1), assumed_value(1, 1, 2, 1)), 5.0e-10) << c.p;
    if (c.p == 100.0) {
      EXPECT_NEAR(rows[1].iy, actual_value(1, 1, 2, 1), 5.0e-10);
    }
    EXPECT_NEAR(rows[4].iy, c.cross_iy, 5.0e-10) << c.p;
  }
}

// The backups of successive updates: a numbered backup stays only when the input changed since
// the previous one (trailing blanks do not count; missing or added lines do).
TEST_F(GridSectionRewriteTest, NumberedBackupStaysOnlyWhenTheInputChanged) {
  const std::string block = "[GRID_SECTION]\r\n[END_GRID_SECTION]\r\n";
  const struct {
    const char* name;
    std::string previous;
    std::string input;
    bool kept;
  } cases[] = {
      {"same", "A\r\n" + block, "A\r\n" + block, false},
      {"trailing blanks", "A   \r\n" + block, "A\r\n" + block, false},
      {"LF against CR LF", "A\n[GRID_SECTION]\n[END_GRID_SECTION]\n", "A\r\n" + block, false},
      {"changed line", "B\r\n" + block, "A\r\n" + block, true},
      {"input longer", "A\r\n" + block, "A\r\n" + block + "X\r\n", true},
      {"input shorter", "A\r\n" + block + "X\r\n", "A\r\n" + block, true},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(dir_ / "BRIDGE_計算結果");
    write(result("BRIDGE_001.ABD"), c.previous);
    write(file("BRIDGE.ABD"), c.input);
    std::int32_t request = 1;
    rewrite(request);
    EXPECT_EQ(std::filesystem::exists(result("BRIDGE_002.ABD")), c.kept) << c.name;
    if (c.kept) {
      EXPECT_EQ(read(result("BRIDGE_002.ABD")), c.input) << c.name;
    }
    EXPECT_EQ(read(result("BRIDGE_001.ABD")), c.previous) << c.name;
    // The numbering had begun: the first copy is not made again.
    EXPECT_FALSE(std::filesystem::exists(result("BRIDGE.ABD_COPY"))) << c.name;
  }
}

TEST_F(GridSectionRewriteTest, SuccessiveUpdatesWithTheSameConstantsKeepTwoBackups) {
  write(file("BRIDGE.ABD"), sj(analysis_input(long_line_).c_str()));
  std::int32_t request = 1;
  rewrite(request);
  const std::string first = read(file("BRIDGE.ABD"));
  rewrite(request);
  EXPECT_EQ(read(file("BRIDGE.ABD")), first);  // the rewrite of a rewritten file changes nothing
  rewrite(request);
  EXPECT_TRUE(std::filesystem::exists(result("BRIDGE_001.ABD")));
  EXPECT_TRUE(std::filesystem::exists(result("BRIDGE_002.ABD")));
  EXPECT_FALSE(std::filesystem::exists(result("BRIDGE_003.ABD")));
  EXPECT_EQ(read(result("BRIDGE_002.ABD")), first);
  EXPECT_EQ(solver_starts().size(), 3u);
  EXPECT_EQ(stiffness_pass_number(areas().run_file_names_area.input_base_path.view(), "BRIDGE"), "003");
}

TEST_F(GridSectionRewriteTest, WithAllNumbersTakenTheLastIsWrittenAgain) {
  const std::string block = "[GRID_SECTION]\r\n[END_GRID_SECTION]\r\n";
  for (int n = 1; n <= 998; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "BRIDGE_%03d.ABD", n);
    write(result(name), "X\r\n" + block);
  }
  write(result("BRIDGE_999.ABD"), "Y\r\n");
  EXPECT_EQ(stiffness_pass_number(areas().run_file_names_area.input_base_path.view(), "BRIDGE"), "999");
  // Equal to 998: number 999 goes.
  write(file("BRIDGE.ABD"), "X\r\n" + block);
  std::int32_t request = 1;
  rewrite(request);
  EXPECT_FALSE(std::filesystem::exists(result("BRIDGE_999.ABD")));
  EXPECT_EQ(stiffness_pass_number(areas().run_file_names_area.input_base_path.view(), "BRIDGE"), "999");
  // Different from 998: 999 holds the input.
  write(file("BRIDGE.ABD"), "Z\r\n" + block);
  rewrite(request);
  EXPECT_EQ(read(result("BRIDGE_999.ABD")), "Z\r\n" + block);
}

TEST_F(GridSectionRewriteTest, CompositeGirderRewritesBothInputsWithTheirStages) {
  auto& companion = areas().companion_program_area;
  companion.grid_girder_type = 3;
  companion.before_composite_name = sj("BRIDGE_合成前");
  const std::string block = "[GRID_SECTION]\r\n[END_GRID_SECTION]\r\n";
  write(file("BRIDGE.ABD"), "AFTER\r\n" + block);
  write(file("BRIDGE_合成前.ABD"), "BEFORE\r\n" + block);
  std::int32_t request = 1;
  rewrite(request);
  EXPECT_EQ(request, 1);
  const auto after = grid_section_read_rows(read(file("BRIDGE.ABD")));
  const auto before = grid_section_read_rows(read(file("BRIDGE_合成前.ABD")));
  ASSERT_EQ(after.size(), 6u);
  ASSERT_EQ(before.size(), 6u);
  // The main input carries stage 2 (after composite action), the before-composite one stage 1.
  EXPECT_NEAR(after[0].iy, mix(50.0, actual_value(1, 1, 1, 2), assumed_value(1, 1, 1, 2)), 5.0e-10);
  EXPECT_NEAR(before[0].iy, mix(50.0, actual_value(1, 1, 1, 1), assumed_value(1, 1, 1, 1)), 5.0e-10);
  EXPECT_NEAR(after[4].iy, 0.5, 5.0e-10);  // C1's designed Iy of stage 2
  EXPECT_NEAR(before[4].iy, 0.25, 5.0e-10);
  EXPECT_NEAR(after[4].area, cross_value(0, 1, 2), 5.0e-10);
  // Each input has its own copies in the one result folder.
  EXPECT_EQ(read(result("BRIDGE_001.ABD")), "AFTER\r\n" + block);
  EXPECT_EQ(read(result("BRIDGE_合成前_001.ABD")), "BEFORE\r\n" + block);
  EXPECT_EQ(read(result("BRIDGE_合成前.ABD_COPY")), "BEFORE\r\n" + block);
  EXPECT_EQ(read(result("BRIDGE_合成前_ABD.BAK")), "BEFORE\r\n" + block);
  // One solver run per input after both rewrites, the before-composite input first.
  const auto starts = solver_starts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0], (std::vector<std::string>{file("BRIDGE_合成前.ABD").string(), "剛度更新後，合成前断面力解析"}));
  EXPECT_EQ(starts[1], (std::vector<std::string>{file("BRIDGE.ABD").string(), "剛度更新後，合成後断面力解析"}));
}

TEST_F(GridSectionRewriteTest, CompositeWithoutBeforeCompositeFileWritesNoPlaceholderFile) {
  auto& companion = areas().companion_program_area;
  companion.grid_girder_type = 3;
  companion.before_composite_name = "NO_FILE_EXISTED";
  write(file("BRIDGE.ABD"), "[GRID_SECTION]\r\n[END_GRID_SECTION]\r\n");
  std::int32_t request = 1;
  rewrite(request);
  EXPECT_EQ(request, 1);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find("NO_FILE_EXISTED"), std::string::npos) << entry.path();
  EXPECT_EQ(grid_section_read_rows(read(file("BRIDGE.ABD"))).size(), 6u);
  const auto starts = solver_starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0], (std::vector<std::string>{file("BRIDGE.ABD").string(), "剛度更新後，合成後断面力解析"}));
}

// A file without a complete block is left as it was; OK goes on to the solver, Cancel stops.
TEST_F(GridSectionRewriteTest, IncompleteBlockIsReportedAndTheFileKept) {
  const struct {
    const char* name;
    std::string input;
    const char* answer;
    std::int32_t request;
    std::size_t starts;
  } cases[] = {
      {"no block", "[GRID_COMMON]\r\n[END]\r\n", "ok", 1, 1},
      {"mixed-case keyword", "[Grid_Section]\r\n  G1 C1 C2 1 1 1 1 1\r\n[END]\r\n", "ok", 1, 1},
      {"ends inside the block", "[GRID_SECTION]\r\n  G1 C1 C2 1 1 1 1 1\r\n", "cancel", 0, 0},
      {"second block unclosed", "[GRID_SECTION]\r\n[END]\r\n[grid_section]\r\n", "cancel", 0, 0},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir_ / "record.txt");
    start_runtime(std::string("answer ") + c.answer + "\n");
    write(file("BRIDGE.ABD"), c.input);
    std::int32_t request = 1;
    rewrite(request);
    EXPECT_EQ(request, c.request) << c.name;
    EXPECT_EQ(read(file("BRIDGE.ABD")), c.input) << c.name;
    const auto boxes = message_boxes();
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_NE(boxes[0].find("Data Error: please correct it and try again(CANCELの場合は剛度更新しません）"),
              std::string::npos);
    EXPECT_NE(boxes[0].find("元データエラー：　[GRID_SECTION] から [END GRID_SECTION] までのデータが存在していません "),
              std::string::npos);
    EXPECT_EQ(solver_starts().size(), c.starts) << c.name;
  }
}

TEST_F(GridSectionRewriteTest, MissingInputAskedAgainThenGivenUp) {
  start_runtime("answer ok\nanswer cancel\n");
  std::int32_t request = 1;
  rewrite(request);
  EXPECT_EQ(request, 0);
  const auto boxes = message_boxes();
  ASSERT_EQ(boxes.size(), 2u);
  const std::string text =
      "INPUT File used for KAVO analysis = \\\\n " + file("BRIDGE.ABD").string() + "\\nis opened by other program! ";
  EXPECT_NE(boxes[0].find(text), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("Write Error: please close it and try again(CANCELの場合は剛度更新しません）"),
            std::string::npos);
  EXPECT_TRUE(solver_starts().empty());
  EXPECT_FALSE(std::filesystem::exists(file("BRIDGE.ABD")));
}

// A copy in the result folder that cannot be read or written (here a folder in its place) is
// named in message T; Cancel gives the update up with the input untouched.
TEST_F(GridSectionRewriteTest, UnusableCopyIsNamedAndCancelLeavesTheInput) {
  const std::string input = "[GRID_SECTION]\r\n[END_GRID_SECTION]\r\n";
  const struct {
    const char* blocked;     // made a folder
    const char* new_backup;  // stays after the cancel
  } cases[] = {
      {"BRIDGE_001.ABD", nullptr},           // the new numbered backup
      {"BRIDGE_ABD.BAK", "BRIDGE_001.ABD"},  // the temporary copy
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(dir_ / "BRIDGE_計算結果");
    std::filesystem::create_directories(result(c.blocked));
    write(file("BRIDGE.ABD"), input);
    start_runtime("answer cancel\n");
    std::int32_t request = 1;
    rewrite(request);
    EXPECT_EQ(request, 0) << c.blocked;
    EXPECT_EQ(read(file("BRIDGE.ABD")), input) << c.blocked;
    if (c.new_backup) {
      EXPECT_EQ(read(result(c.new_backup)), input) << c.blocked;
    }
    const auto boxes = message_boxes();
    ASSERT_EQ(boxes.size(), 1u) << c.blocked;
    const std::string text =
        "TEMP File used for KAVO analysis = \\\\n " + result(c.blocked).string() + "\\nis opened by other program! ";
    EXPECT_NE(boxes[0].find(text), std::string::npos) << boxes[0];
    EXPECT_TRUE(solver_starts().empty()) << c.blocked;
  }
}

TEST_F(GridSectionRewriteTest, ReadOnlyInputIsReportedAndLeftAlone) {
  const std::string input = "[GRID_SECTION]\r\n[END_GRID_SECTION]\r\n";
  write(file("BRIDGE.ABD"), input);
  std::filesystem::permissions(file("BRIDGE.ABD"),
                               std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  start_runtime("answer cancel\n");
  std::int32_t request = 1;
  rewrite(request);
  EXPECT_EQ(request, 0);
  EXPECT_EQ(read(file("BRIDGE.ABD")), input);
  const auto boxes = message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(" は読み取り専用ファイルとなっています! "), std::string::npos);
  EXPECT_NE(boxes[0].find("Write Error: Windowsで属性を修正して下さい．(CANCELの場合は剛度更新しません）"),
            std::string::npos);
  // The copies made before the check stay.
  EXPECT_EQ(read(result("BRIDGE_001.ABD")), input);
  EXPECT_TRUE(solver_starts().empty());
  std::filesystem::permissions(file("BRIDGE.ABD"), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace kavo::section::testing
