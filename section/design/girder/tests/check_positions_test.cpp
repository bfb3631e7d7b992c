// Section summary rules: position names, row case codes, item lists, resisting moments and the
// .SEC block, with the sample's G1 SEC4 end row as the worked case.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/design/check_positions.hpp"

namespace kavo::section {
namespace {

// cp932 through glibc's own converter, independent of the project's table.
std::string glibc_cp932(const std::string& utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string in = utf8, out(utf8.size() * 2 + 4, '\0');
  char* ip = in.data();
  char* op = out.data();
  std::size_t il = in.size(), ol = out.size();
  EXPECT_NE(iconv(cd, &ip, &il, &op, &ol), static_cast<std::size_t>(-1));
  iconv_close(cd);
  out.resize(out.size() - ol);
  return out;
}

TEST(CheckPositions, PositionNamesByCaseAndRunKind) {
  struct Case {
    std::int32_t case_no, position;
    bool composite;
    const char* name;  // UTF-8; "" = untouched
    std::int32_t case_after;
  };
  const Case cases[] = {
      {1, 1, false, "断面左端位置", 1},   {2, 2, false, "断面右端位置", 2},
      {1, 3, false, "曲げ最大位置", 1},   {2, 3, false, "最小CASE曲げ極点", 2},
      {7, 3, true, "曲げ最大位置", 1},    {2, 0, false, "", 2},
      {1, 4, false, "", 1},              {2, -1, true, "", 1},
  };
  for (const Case& c : cases) {
    std::int32_t k = c.case_no, code = -5;
    std::string name = "keep";
    sect_position_name(k, code, c.position, name, c.composite);
    EXPECT_EQ(code, c.case_no);
    EXPECT_EQ(k, c.case_after);
    EXPECT_EQ(name, *c.name ? glibc_cp932(c.name) : std::string("keep")) << c.position;
  }
}

TEST(CheckPositions, RowCaseCodesFollowTheTableAndCarryOver) {
  struct Case {
    std::int32_t a, b;
    bool made;
    std::int32_t upper, lower, a_after, b_after;
  };
  const Case cases[] = {
      {0, 0, false, 0, 0, 0, 0},         {0, 2, true, 999, 2, 2, 2},
      {0, 101, true, 101, 101, 101, 101}, {1, 0, true, 1, 998, 1, 1},
      {1, 2, true, 1, 2, 1, 2},           {1, 100, true, 1, 100, 1, 100},
      {1, 201, true, 1, 998, 1, 201},     {100, 2, true, 100, 2, 100, 2},
      {201, 2, true, 999, 2, 201, 2},     {102, 0, true, 102, 102, 102, 102},
      {201, 101, true, 201, 101, 201, 101},
  };
  for (const Case& c : cases) {
    std::int32_t a = c.a, b = c.b;
    const RowCaseCodes r = row_case_codes(a, b);
    EXPECT_EQ(r.made, c.made) << c.a << "," << c.b;
    if (c.made) {
      EXPECT_EQ(r.upper, c.upper) << c.a << "," << c.b;
      EXPECT_EQ(r.lower, c.lower) << c.a << "," << c.b;
    }
    EXPECT_EQ(a, c.a_after);
    EXPECT_EQ(b, c.b_after);
  }
  // Only the lower flange at a slot with both cases: the case-2 candidate sees a = b.
  std::int32_t a = 0, b = 2;
  EXPECT_EQ(row_case_codes(a, b).upper, 999);
  const RowCaseCodes second = row_case_codes(a, b);
  EXPECT_EQ(second.upper, 2);
  EXPECT_EQ(second.lower, 2);
}

TEST(CheckPositions, ItemListsAreShortenedOnlyWhenWhole) {
  struct Case {
    const char *in, *out;
  };
  const Case cases[] = {
      {"UFLG応力,上縁合成応力,LFLG応力,下縁合成応力,せん断応力,   ", "上下FLG応力,上下縁合成応力,せん断応力"},
      {"UFLG応力,LFLG応力,下縁合成応力,", "上下FLG応力,下縁合成応力"},
      {"上縁合成応力,下縁合成応力,", "上下縁合成応力"},
      {"上縁合成応力,LFLG応力,下縁合成応力,せん断応力,", "LFLG応力,上下縁合成応力,せん断応力"},
      {"UFLG応力,LFLG応力,", "UFLG応力,LFLG応力"},
      {"せん断応力,", "せん断応力"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check_items_abbreviated(glibc_cp932(c.in)), glibc_cp932(c.out)) << c.in;
}

TEST(CheckPositions, ReasonLosesLeadingFixedWords) {
  struct Case {
    const char *in, *out;
  };
  const Case cases[] = {
      {"固定_全強", "全強"}, {"固定-全強", "全強"}, {"固定全強", "全強"},
      {"固定", "固定"},      {"固定_固定-板厚", "板厚"}, {"応力", "応力"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(reason_without_fixed_word(glibc_cp932(c.in)), glibc_cp932(c.out)) << c.in;
}

TEST(CheckPositions, HoleDeductionPieces) {
  bool failed = true;
  EXPECT_EQ(hole_deduction_piece("J3   ", 1, 85.34, 120.0, failed), "J3(UFLG):85.3<120");
  EXPECT_FALSE(failed);
  EXPECT_EQ(hole_deduction_piece("J3", 2, 121.0, 120.5, failed), "J3(LFLG):121.0>120.5");
  EXPECT_TRUE(failed);
  EXPECT_EQ(hole_deduction_piece("J3", 2, 120.0, 120.0, failed), "J3(LFLG):120.0<120");
  EXPECT_FALSE(failed);
  EXPECT_EQ(hole_deduction_piece("J3", 1, 0.0004, 120.0, failed), "");
  EXPECT_FALSE(failed);
}

TEST(CheckPositions, ThicknessShownAndMarked) {
  EXPECT_EQ(shown_mm(0.01199999), 12);
  EXPECT_EQ(shown_mm(0.029), 29);
  EXPECT_EQ(shown_mm(0.0118), 11);  // the allowance is 0.1 mm, no more
  EXPECT_EQ(plate_size_field(400, 12, 14), glibc_cp932("400×12～14"));
  EXPECT_EQ(plate_size_field(440, 29, 29), glibc_cp932("    440×29"));
  EXPECT_EQ(plate_size_field(2300, 12, 12), glibc_cp932("   2300×12"));

  ThicknessMark m = thickness_mark(12, 12, 14, 13);
  EXPECT_EQ(m.mark, '>');
  EXPECT_FALSE(m.failed);
  EXPECT_EQ(m.shown_requirement, 13);
  m = thickness_mark(12, 11, 12, 13);  // end too thin
  EXPECT_EQ(m.mark, '<');
  EXPECT_TRUE(m.failed);
  EXPECT_EQ(m.shown_requirement, 13);
  m = thickness_mark(10, 11, 14, 13);  // start too thin: its requirement is the one shown
  EXPECT_TRUE(m.failed);
  EXPECT_EQ(m.shown_requirement, 11);
}

// G1 SEC4: Iy = 0.0528234 m4, upper edge 1.275388 m, lower edge 1.091612 m, allowable 210.
TEST(CheckPositions, ResistingMomentOfTheSampleSection) {
  const double iy = 0.0528234, zu = 1.275388, zl = 1.091612;
  EXPECT_NEAR(resisting_moment_knm(-210.0, iy, zu), -8697.678, 0.01);
  EXPECT_NEAR(resisting_moment_knm(210.0, iy, zl), 10161.957, 0.01);
  // Under M = -7969 kN m the upper flange stress is 192.41 N/mm2: the moment that gives the
  // allowable scales with it.
  EXPECT_NEAR(resisting_moment_knm(192.41, iy, zu), 7969.0, 1.0);
  EXPECT_EQ(resisting_moment_knm(210.0, iy, 0.0), 0.0);
}

SectionBlock sample_block() {
  SectionBlock b;
  b.girder_name = "G1";
  b.section_name = "SEC4";
  b.upper = {440, 29, 29, 27, 28, "SM490Y"};
  b.web = {2300, 12, 12, 11, 11, "SM400"};
  b.lower = {460, 38, 38, 36, 37, "SM490Y"};
  b.zu_m = 1.275388;
  b.zl_m = 1.091612;
  b.iy_m4 = 0.0528234;
  b.upper_reason = glibc_cp932("全強");
  b.lower_reason = glibc_cp932("応力");
  SummaryRow r;
  r.position_name = glibc_cp932("断面右端位置");
  r.my = 7969.0;
  r.sz = 1171.0;
  r.upper_stress = 192.41;
  r.upper_allowable = 210.0;
  r.lower_stress = -164.68;
  r.lower_allowable = 210.0;
  r.web_shear = 42.43;
  r.web_shear_allowable = 120.0;
  r.combined_upper = 0.9267;
  r.combined_lower = 0.81;
  r.stiffener_ratio = 0.5;
  b.rows.push_back(r);
  return b;
}

TEST(CheckPositions, SecRuleAndHeaderAre86BytesOfCp932) {
  std::string rule = "──────┬";
  for (int i = 0; i < 36; ++i) rule += "─";
  EXPECT_EQ(sec_rule_line(), glibc_cp932(rule));
  EXPECT_EQ(sec_rule_line().size(), 86u);
  EXPECT_EQ(sec_header_line(),
            glibc_cp932("位置              My       Sz     UFLG(σ)     LFLG(σ)    WEB(τ)   合成応力  垂直補 "));
  EXPECT_EQ(sec_header_line().size(), 86u);
}

TEST(CheckPositions, SampleBlockWithoutFailures) {
  std::int32_t errors = -1;
  const std::vector<std::string> lines = sec_block_lines(sample_block(), errors);
  EXPECT_EQ(errors, 0);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], glibc_cp932("G1          │1-UFLG     440×29>28 SM490Y     zu =    1.275 要因: 全強               "));
  EXPECT_EQ(lines[2], glibc_cp932("SEC4        │1-WEB     2300×12>11 SM400      Iy = 0.052823 孔引:                    "));
  EXPECT_EQ(lines[3], glibc_cp932("──────┘1-LFLG     460×38>37 SM490Y     zl =    1.092 要因: 応力               "));
  // The 12-byte name is cut to 11 bytes: its last character gives way to a blank.
  EXPECT_EQ(lines[5], glibc_cp932("断面右端位    7969.0   1171.0  192.4<210.0 -164.7<210.0   42.4<120.0 0.93< 1.2 0.50< 1.0"));
}

TEST(CheckPositions, FailuresCountIntoTheGirderField) {
  SectionBlock b = sample_block();
  b.rows[0].upper_stress = -215.0;     // magnitude over 210
  b.rows[0].combined_lower = 1.25;     // the larger ratio is printed
  b.web.start_mm = 10;                 // thinner than 11
  std::int32_t errors = 0;
  const std::vector<std::string> lines = sec_block_lines(b, errors);
  EXPECT_EQ(errors, 3);
  EXPECT_EQ(lines[1].substr(0, 12), "G1 *ERR=3*  ");
  EXPECT_EQ(lines[2].substr(12 + 9, 11 + 1 + 2), glibc_cp932("   2300×10<11"));
  EXPECT_NE(lines[5].find(" -215.0>210.0"), std::string::npos);
  EXPECT_NE(lines[5].find(" 1.25> 1.2"), std::string::npos);
  // A longer girder name with errors is cut to its field.
  b.girder_name = "GIRDER-01";
  EXPECT_EQ(sec_block_lines(b, errors)[1].substr(0, 12), "GIRDER-01 *E");
}

TEST(CheckPositions, BlockIsWrittenOnlyToAnOpenListing) {
  std::vector<std::string> got;
  const std::function<void(const std::string&)> sink = [&got](const std::string& l) { got.push_back(l); };
  write_sec_block(sample_block(), nullptr);
  const std::function<void(const std::string&)> closed;
  write_sec_block(sample_block(), &closed);
  EXPECT_TRUE(got.empty());
  write_sec_block(sample_block(), &sink);
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got.front(), sec_rule_line());
  EXPECT_EQ(got[4], sec_header_line());
}

}  // namespace
}  // namespace kavo::section

namespace kavo::section {
namespace {

// The sample's G1 SEC4 at both ends, allowables 210 (compression) and 210 (tension).
ResistingMomentInput sample_resisting() {
  ResistingMomentInput in;
  for (int i = 0; i < 2; ++i) {
    in.a1[i] = 200.0;
    in.a2[i] = 210.0;
    in.a3[i] = 210.0;
    in.a4[i] = 190.0;
    in.end_iy_m4[i] = 0.0528234;
    in.end_edge_m[i][0] = 1.275388;
    in.end_edge_m[i][1] = 1.091612;
  }
  return in;
}

TEST(CheckPositions, ResistingMomentTableSignsAndDecidingPoint) {
  ResistingMomentInput in = sample_resisting();
  in.deciding_position[0] = -1;  // upper flange decided at the start, case 1
  in.deciding_case[0] = 1;
  in.deciding_position[1] = -3;  // lower flange at the bending-extreme point, case 2
  in.deciding_case[1] = 2;
  in.deciding_point = [](std::int32_t f, std::int32_t c) {
    EXPECT_EQ(f, 2);
    EXPECT_EQ(c, 2);
    return ResistingMomentInput::PointValues{180.0, 0.05, 1.0, 12.5};
  };
  const ResistingMomentTable t = resisting_moment_table(in);
  EXPECT_NEAR(t[1][1][1], -8697.678, 0.01);                              // upper, maximum: -A3
  EXPECT_NEAR(t[1][1][2], 200.0 * 0.0528234 / 1.275388 * 1000, 1e-6);    // upper, minimum: +A1
  EXPECT_NEAR(t[2][2][1], 10161.957, 0.01);                              // lower, maximum: +A2
  EXPECT_NEAR(t[2][2][2], -190.0 * 0.0528234 / 1.091612 * 1000, 1e-6);   // lower, minimum: -A4
  // Decided at the start: item 3 repeats item 1 and the distance is 0.
  EXPECT_EQ(t[3][1][1], t[1][1][1]);
  EXPECT_EQ(t[4][1][1], 0.0);
  // Decided inside the section in case 2 (compression in the lower flange): -180 x 0.05 / 1.
  EXPECT_NEAR(t[3][2][2], -9000.0, 1e-9);
  EXPECT_EQ(t[4][2][2], 12.5);
  EXPECT_EQ(t[3][2][1], t[1][2][1]);  // the other case is not the deciding one

  in.composite_run = true;
  const ResistingMomentTable z = resisting_moment_table(in);
  for (int i = 1; i <= 3; ++i)
    for (int f = 1; f <= 2; ++f)
      for (int c = 1; c <= 2; ++c) EXPECT_EQ(z[i][f][c], 0.0);
}

}  // namespace
}  // namespace kavo::section
