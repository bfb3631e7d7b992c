// Section-force blocks 291-296 and splice-force blocks 391-396: reading, the rejected-row
// report, the writer's field forms and the round trip through the rewrite.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "kavo/cp932.hpp"
#include "kavo/section/input/force_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using ::testing::ElementsAre;
using testing::InputTest;

class ForceBlockTest : public InputTest {
 protected:
  MainGirderModelArea& m = areas().main_girder_model_area;
  void SetUp() override {
    grid(2, 3);
    m.section_force.resize(2, 3, 4, 12);
  }
  std::int32_t read(int k) {
    int data = 1001, chk = 1003;
    std::int32_t errors = 0;
    zoz_read_section_force_rows(data, chk, errors, k);
    return errors;
  }
  // Runs a writer with unit 6666 on a file and returns its lines (UTF-8, CR LF removed).
  template <class F>
  std::vector<std::string> written(F writer) {
    const std::string path = path_text(dir_ / "NEW.ZOZ");
    UnitTable& u = runtime().units();
    EXPECT_EQ(u.open(new_data_file_unit, path, OpenMode::write), IoStatus::ok);
    writer();
    u.close(new_data_file_unit);
    std::ifstream in(native_path(path), std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(utf(line));
    }
    return lines;
  }
  static std::string title(std::string_view block) {
    // One blank of the free-format record, then the 42-character text.
    std::string t = " Unknown input in " + std::string(block);
    return " " + t + std::string(42 - t.size(), ' ');
  }
};

TEST_F(ForceBlockTest, RowsAreStoredNegatedAndBadRowsListed) {
  load(
      "[SEC_SF_MY]  291.断面力面内 MY (kN･m)\n"
      "! 主桁名 横桁始\n"
      "G1 C1 1.5 -2 3 4 5 6 7 8\n"
      "G2,C2,1.0D+03 0 0 0 0 0 0 -0 99\n"  // a ninth number is not read but named; D exponent
      "G1 C3 1 2 3 4 5 6 7 8\n"            // the last cross line starts no element
      "G1 C1 1 2 3 4 5 6 7\n"              // seven numbers
      "G9 C1 1 2 3 4 5 6 7 8\n"
      "'G1' 'C2' 1 1 1 1 1 1 1 X\n"
      "[END_SEC_SF_MY]\n"
      "[SEC_SF_MY]\nG1 C1 9 9 9 9 9 9 9 9\n[END]\n");
  EXPECT_EQ(read(1), 4);
  const double start[] = {-1.5, 2, -3, -4}, end[] = {-5, -6, -7, -8};
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(m.section_force(1, 1, c, 5), start[c - 1]);
    EXPECT_EQ(m.section_force(1, 1, c, 11), end[c - 1]);
    EXPECT_EQ(m.section_force(1, 1, c, 3), 0.0);  // other components untouched
  }
  EXPECT_EQ(m.section_force(2, 2, 1, 5), -1000.0);
  EXPECT_FALSE(std::signbit(m.section_force(2, 2, 4, 11)));  // -0 read is stored as +0
  EXPECT_FALSE(std::signbit(m.section_force(2, 2, 2, 5)));
  EXPECT_THAT(listing(), ElementsAre(" ", " Warning: 1行の値の数が多すぎます（余分な値は読みません）． input in 291 [SEC_SF_MY]",
                                     "    G2,C2,1.0D+03 0 0 0 0 0 0 -0 99",
                                     title("291 [SEC_SF_MY]"), "    G1 C3 1 2 3 4 5 6 7 8", "    ",
                                     title("291 [SEC_SF_MY]"), "    G1 C1 1 2 3 4 5 6 7", "    ",
                                     title("291 [SEC_SF_MY]"), "    G9 C1 1 2 3 4 5 6 7 8", "    ",
                                     title("291 [SEC_SF_MY]"), "    'G1' 'C2' 1 1 1 1 1 1 1 X", "    "));
}

TEST_F(ForceBlockTest, KeywordCaseAndKindBounds) {
  load("[sec_sf_mz] 295.\nG1 C1 1 2 3 4 5 6 7 8\nbad\n[end]\n[Sec_Sf_Sy] 296.\nG1 C1 1 2 3 4 5 6 7 8\n[END]\n");
  EXPECT_EQ(read(5), 1);
  EXPECT_EQ(m.section_force(1, 1, 1, 6), -1.0);
  // Reported under the upper-case prefix.
  EXPECT_EQ(listing().front(), title("295 [SEC_SF_MZ]"));
  EXPECT_EQ(read(6), 0);  // mixed case is not found
  EXPECT_EQ(m.section_force(1, 1, 1, 2), 0.0);
  EXPECT_EQ(read(7), 0);
  EXPECT_EQ(read(0), 0);
}

TEST_F(ForceBlockTest, SectionOnlyModeTakesFourValuesForBothEnds) {
  areas().run_control_area.analysis_mode = -12;
  load("[SEC_SF_SZ]\nG 左\nX Y 10 20 30 40 50\n[END]\n");
  m.section_force(1, 1, 1, 3) = 77;
  EXPECT_EQ(read(2), 0);
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(m.section_force(1, 1, c, 3), -10.0 * c);  // the second row overwrites the zeros
    EXPECT_EQ(m.section_force(1, 1, c, 9), -10.0 * c);
  }
  load("[SEC_SF_SZ]\nG\n[END]\n");
  EXPECT_EQ(read(2), 1);
}

// A decimal comma splits one value in two and shifts every value after it: the row is still
// read (the Part's rule), but a warning names it, with the hint when the comma sits between
// digits. Whole rows of both layouts get no warning.
TEST_F(ForceBlockTest, RowsWithMoreValuesThanTheRecordAreNamedInAWarning) {
  const std::string head = " Warning: 1行の値の数が多すぎます（余分な値は読みません）． input in 291 [SEC_SF_MY]";
  const std::string hint = " 小数点にカンマを使っていませんか？ 1,5 は 1 と 5 の二つの値になり，後の値がずれます．";
  struct Case {
    std::int32_t mode;  // analysis mode: -12 a section-only run
    const char* row;
    std::vector<std::string> listing;
    double first_end_value;  // as stored (negated)
  };
  const Case cases[] = {
      {0, "G1 C1 1,5 2 3 4 5 6 7 8", {" ", head, hint, "    G1 C1 1,5 2 3 4 5 6 7 8"}, -4.0},
      {0, "G1 C1 -12,25 2 3 4 5 6 7 8", {" ", head, hint, "    G1 C1 -12,25 2 3 4 5 6 7 8"}, -4.0},
      {0, "G1 C1 1 2 3 4 5 6 7 8 9", {" ", head, "    G1 C1 1 2 3 4 5 6 7 8 9"}, -5.0},
      {0, "G1,C1,1,2,3,4,5,6,7,8", {}, -5.0},
      {0, "G1 C1 8*1.5", {}, -1.5},
      {-12, "G1 C1 1 2 3 4", {}, -1.0},
      {-12, "G1 C1 1 2 3 4 5 6 7 8", {}, -1.0},
      {-12, "G1 C1 1,5 2 3 4", {" ", head, hint, "    G1 C1 1,5 2 3 4"}, -1.0},
  };
  for (const Case& c : cases) {
    areas().run_control_area.analysis_mode = c.mode;
    load(std::string("[SEC_SF_MY]\n") + c.row + "\n[END]\n");
    int data = 1001, chk = 1003, k = 1;
    std::int32_t errors = 0, warnings = 0;
    zoz_read_section_force_rows(data, chk, errors, warnings, k);
    EXPECT_EQ(errors, 0) << c.row;
    EXPECT_EQ(warnings, c.listing.empty() ? 0 : 1) << c.row;
    EXPECT_EQ(listing(), c.listing) << c.row;
    EXPECT_EQ(m.section_force(1, 1, 1, 11), c.first_end_value) << c.row;
  }
}

// The field form follows the largest magnitude of the row.
TEST(ForceFieldTest, FormChangesAtItsBoundaries) {
  const struct {
    double value, largest;
    std::string text;
  } table[] = {
      {1234.5, 1234.5, "  1234.500"},
      {99998.9, 99998.9, " 99998.900"},
      {99999, 99999, "  99999.000"},
      {-12, 99999, "    -12.000"},
      {999989.9, 999989.9, " 999989.900"},
      {999990, 999990, "  999990.000"},
      {9999899, 9999899, " 9999899.000"},
      {9999900, 9999900, " 0.999990D+07"},
      {-12345678.9, 12345678.9, "-0.123457D+08"},
      {0.0, 9999900, " 0.000000D+00"},
      {0.0, 0.0, "     0.000"},
  };
  for (const auto& c : table) EXPECT_EQ(force_field(c.value, c.largest), c.text) << c.value << " " << c.largest;
}

TEST_F(ForceBlockTest, WriterRowsHaveFixedColumns) {
  load("");
  m.first_cross_line.resize(2);
  m.panel_count.resize(2);
  m.first_cross_line(1) = 1;
  m.panel_count(1) = 1;
  m.first_cross_line(2) = 2;
  m.panel_count(2) = 0;  // no panels: no row
  areas().girder_grid_area.cross_line_names(1) = "C01";
  const double v[] = {1234.5, -12, 850.25, 310, 1100, -8.5, 800, 300.125};
  for (int c = 1; c <= 4; ++c) {
    m.section_force(1, 1, c, 5) = -v[c - 1];
    m.section_force(1, 1, c, 11) = -v[c + 3];
  }
  int k = 1;
  const auto lines = written([&] { zoz_write_force_templates(k); });
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "[SEC_SF_MY]  291.断面力面内 MY (kN･m)");
  EXPECT_EQ(sj(lines[1]).size(), 110u);
  EXPECT_EQ(lines[2],
            "  G1        C01          1234.500    -12.000    850.250    310.000   1100.000     -8.500    800.000    300.125");
  EXPECT_EQ(lines[2].size(), 110u);
  EXPECT_EQ(lines[3], "[END_SEC_SF_MY] 291.断面力面内 MY (kN･m)");
  EXPECT_EQ(lines[4], "");
  int none = 7;
  EXPECT_TRUE(written([&] { zoz_write_force_templates(none); }).empty());
}

TEST_F(ForceBlockTest, WriterNameColumnsCountBytes) {
  load("");
  auto& g = areas().girder_grid_area;
  g.main_girder_names(1) = sj("主桁主桁主");  // ten bytes: one blank follows
  g.cross_line_names(1) = "";             // an all-blank name gives ten blanks
  m.first_cross_line.resize(1);
  m.panel_count.resize(1);
  g.main_girder_count = 1;
  m.first_cross_line(1) = 1;
  m.panel_count(1) = 1;
  areas().run_control_area.analysis_mode = -11;  // four values only
  int k = 4;
  const auto lines = written([&] { zoz_write_force_templates(k); });
  EXPECT_EQ(lines[0], "[SEC_SF_N]   294.断面力軸力 N  (kN)");
  EXPECT_EQ(lines[2], "  主桁主桁主                 0.000      0.000      0.000      0.000");
  EXPECT_EQ(lines[3], "[END_SEC_SF_N]  294.断面力軸力 N  (kN)");
}

// Writing and reading back restores the table to the precision written, across the field
// boundaries and for a negative zero in the table.
TEST_F(ForceBlockTest, WrittenBlockReadsBack) {
  const double rows[][8] = {
      {99999, 1, 2, 3, 4, 5, 6, 7},
      {-99998.9, 0.125, -0.0, 0, 1, 2, 3, 4},
      {999990, -999989.5, 1, 2, 3, 4, 5, 6},
      {-9999900, 12345678.9, 0.5, 0, 0, 0, 0, 0},
  };
  grid(4, 2);
  m.section_force.resize(4, 2, 4, 12);
  m.first_cross_line.resize(4);
  m.panel_count.resize(4);
  for (int g = 1; g <= 4; ++g) {
    m.first_cross_line(g) = 1;
    m.panel_count(g) = 1;
    for (int c = 1; c <= 4; ++c) {
      m.section_force(g, 1, c, 5) = 0.0 - rows[g - 1][c - 1];
      m.section_force(g, 1, c, 11) = 0.0 - rows[g - 1][c + 3];
    }
  }
  m.section_force(2, 1, 3, 5) = -0.0;
  load("");
  int k = 1;
  std::string text;
  for (const auto& l : written([&] { zoz_write_force_templates(k); })) text += l + "\n";
  EXPECT_EQ(text.find("-0.000"), std::string::npos);
  const Array4<double> before = m.section_force;
  m.section_force.fill(42);
  load(text);
  EXPECT_EQ(read(1), 0);
  for (int g = 1; g <= 4; ++g)
    for (int c = 1; c <= 4; ++c)
      for (int s : {5, 11}) {
        const double want = before(g, 1, c, s);
        const double tol = g == 4 ? std::fabs(want) * 5e-6 + 1e-9 : 0.0005;
        EXPECT_NEAR(m.section_force(g, 1, c, s), want, tol) << g << " " << c << " " << s;
      }
  EXPECT_FALSE(std::signbit(m.section_force(2, 1, 3, 5)));
}

// ---- splice-force blocks ----------------------------------------------------------------

class SpliceForceTest : public InputTest {
 protected:
  MainGirderModelArea& m = areas().main_girder_model_area;
  void SetUp() override {
    grid(2, 3);
    m.section_count.resize(2);
    m.section_names.resize(2, 3);
    m.section_count(1) = 2;
    m.section_count(2) = 1;
    m.section_names(1, 1) = "S1";
    m.section_names(1, 2) = "S2";
    m.section_names(2, 1) = "T1";
    m.splice_force.resize(2, 4, 4, 6);
  }
  std::int32_t read(int k, int report) {
    int data = 1001, chk = 1003;
    std::int32_t errors = 0;
    zoz_read_splice_forces(data, chk, errors, report, k);
    return errors;
  }
};

TEST_F(SpliceForceTest, AutomaticRowDecidesWhetherTheBlockCounts) {
  load("[SPL_SF_MY]  391.\n自動 NO\nG1 S2 10 -20 30 40\nonly\nG2 S2 1 1 1 1\n自動NO\n[END]\n");
  EXPECT_EQ(read(1, 1), 2);
  EXPECT_EQ(m.splice_force_auto[0], 0);
  EXPECT_EQ(m.splice_force(1, 2, 1, 5), -10.0);
  EXPECT_EQ(m.splice_force(1, 2, 2, 5), 20.0);
  std::string t = " Unknown input in 391 [SPL_SF_MY]";
  t += std::string(42 - t.size(), ' ');
  // The one-token line after a stored row is skipped; after a rejected row it is listed.
  EXPECT_THAT(listing(), ElementsAre(" " + t, "    G2 S2 1 1 1 1", "    ", " " + t, "    自動NO", "    "));

  load("[SPL_SF_SZ]\nG1 S1 1 2 3 4\n自動 YES\nG2 T1 5 6 7 8\n[END]\n");
  EXPECT_EQ(read(2, 1), 0);
  EXPECT_EQ(m.splice_force_auto[1], 1);
  EXPECT_EQ(m.splice_force(1, 1, 1, 3), -1.0);
  EXPECT_EQ(m.splice_force(2, 1, 1, 3), 0.0);  // after the automatic row nothing is read
}

TEST_F(SpliceForceTest, ReportSwitchZeroSkipsSilently) {
  load("[SPL_SF_N]\nG1 S9 1 2 3 4\nG2 T1 1 2 3 4\n[END]\n");
  m.splice_force_auto[3] = 0;
  EXPECT_EQ(read(4, 0), 0);
  EXPECT_TRUE(listing().empty());
  EXPECT_EQ(m.splice_force_auto[3], 1);  // no automatic row: derived
  EXPECT_EQ(m.splice_force(2, 1, 4, 1), -4.0);
  load("[SPL_SF_N]\nG1 S9 1 2 3 4\n[END]\n");
  EXPECT_EQ(read(4, 1), 1);
}

TEST_F(SpliceForceTest, StoredRowWithAFifthValueIsNamedInAWarning) {
  load("[SPL_SF_MY]\n自動 NO\nG1 S1 1,5 2 3 4\nG1 S2 1 2 3 4\n[END]\n");
  int data = 1001, chk = 1003, report = 1, k = 1;
  std::int32_t errors = 0, warnings = 0;
  zoz_read_splice_forces(data, chk, errors, warnings, report, k);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(m.splice_force(1, 1, 4, 5), -3.0);  // shifted: the warning is the user's cue
  EXPECT_THAT(listing(), ElementsAre(" ", " Warning: 1行の値の数が多すぎます（余分な値は読みません）． input in 391 [SPL_SF_MY]",
                                     " 小数点にカンマを使っていませんか？ 1,5 は 1 と 5 の二つの値になり，後の値がずれます．",
                                     "    G1 S1 1,5 2 3 4"));
}

// A copied block whose end line is missing ends before the next block's keyword line (or at
// the end of the file) instead of swallowing the blocks after it, and the listing says so.
TEST_F(SpliceForceTest, CopyOfABlockWithoutItsEndLineStopsAtTheNextBlock) {
  struct Case {
    const char* old_file;
    const char* copied;  // the new file's lines (CR LF), the empty line after the block included
    bool noted;
  };
  const Case cases[] = {
      {"[SPL_SF_MJ] 393.\n自動 NO\nG1 S1 1 2 3 4\n[SPL_SF_MZ] 395.\nG1 S1 1 1 1 1\n[END]\n",
       "[SPL_SF_MJ] 393.\r\n自動 NO\r\nG1 S1 1 2 3 4\r\n\r\n", true},
      {"[SPL_SF_MJ] 393.\nG1 S1 1 2 3 4\n", "[SPL_SF_MJ] 393.\r\nG1 S1 1 2 3 4\r\n\r\n", true},
      {"[SPL_SF_MJ] 393.\nG1 S1 1 2 3 4\n  [end]\n[SPL_SF_MZ]\n[END]\n",
       "[SPL_SF_MJ] 393.\r\nG1 S1 1 2 3 4\r\n  [end]\r\n\r\n", false},
  };
  for (const Case& c : cases) {
    load(c.old_file);
    areas().work_file_unit_area.check_listing_unit = 1003;
    UnitTable& u = runtime().units();
    ASSERT_EQ(u.open(old_data_file_unit, data_path_, OpenMode::read), IoStatus::ok);
    const std::string path = path_text(dir_ / "NEW.ZOZ");
    ASSERT_EQ(u.open(new_data_file_unit, path, OpenMode::write), IoStatus::ok);
    zoz_copy_block("[SPL_SF_MJ", "[spl_sf_mj", old_data_file_unit);
    u.close(new_data_file_unit);
    std::ifstream in(native_path(path), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(utf(ss.str()), c.copied) << c.old_file;
    if (c.noted)
      EXPECT_THAT(listing(), ElementsAre(" ", " Warning: ブロック [SPL_SF_MJ] に END の行がありません．"
                                              "写しは次のブロックの前（またはファイルの終わり）で終えました．"))
          << c.old_file;
    else
      EXPECT_TRUE(listing().empty()) << c.old_file;
  }
}

TEST_F(SpliceForceTest, RewriteCopiesEnteredBlocksAndWritesDerivedOnes) {
  const std::string old_block =
      "[SPL_SF_MJ]  393.継手部捩り MJ (kN･m)\n! 主桁名 断面名 最大\n自動 NO\n  G1 S1 1 2 3 4\n[END_SPL_SF_MJ]\n";
  load("TITLE: X\n" + old_block + "[SPL_SF_MZ]\nG1 S1 1 1 1 1\n[END]\n");
  // The old data file with its comments is on unit 6667.
  UnitTable& u = runtime().units();
  ASSERT_EQ(u.open(old_data_file_unit, data_path_, OpenMode::read), IoStatus::ok);
  EXPECT_EQ(read(3, 1), 0);
  EXPECT_EQ(read(5, 1), 0);
  m.splice_force(1, 1, 1, 6) = 123456.5;  // derived by the run
  const std::string path = path_text(dir_ / "NEW.ZOZ");
  ASSERT_EQ(u.open(new_data_file_unit, path, OpenMode::write), IoStatus::ok);
  int k = 3;
  zoz_write_splice_force_blocks(k);
  k = 5;
  zoz_write_splice_force_blocks(k);
  u.close(new_data_file_unit);
  std::ifstream in(native_path(path), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = utf(ss.str());
  std::string want = old_block + "\n";
  for (std::size_t p = 0; (p = want.find('\n', p)) != std::string::npos; p += 2) want.replace(p, 1, "\r\n");
  ASSERT_EQ(text.substr(0, want.size()), want);
  EXPECT_EQ(text.substr(want.size()),
            "[SPL_SF_MZ]  395.継手部面外 MZ (kN･m)\r\n"
            "! 主桁名    断面名       最大     最小       前死       後死\r\n"
            "  G1        S1         -123456.500       1.000       1.000       1.000\r\n"
            "  G1        S2              0.000      0.000      0.000      0.000\r\n"
            "  G2        T1              0.000      0.000      0.000      0.000\r\n"
            "[END_SPL_SF_MZ]  395.継手部面外 MZ (kN･m)\r\n\r\n");
}

}  // namespace
}  // namespace kavo::section
