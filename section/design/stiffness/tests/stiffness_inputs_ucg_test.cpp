// The RE-VIZA stiffness file: the MEMBER row layout, which file is written, the merge that puts
// the new rows in place of the main-girder rows and keeps RE-VIZA's own lines, and the cancel.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_inputs.hpp"
#include "kavo/units.hpp"
#include "stiffness_inputs_ucg_rows.hpp"

namespace kavo::section {
namespace {

namespace fs = std::filesystem;

class AnsweringRuntime : public platform::HeadlessRuntime {
 public:
  AnsweringRuntime() : platform::HeadlessRuntime(options()) {}
  int message_box(std::string_view text, std::string_view caption, platform::MsgButtons, platform::MsgIcon,
                  int) override {
    texts.emplace_back(text);
    captions.emplace_back(caption);
    if (before_answer) before_answer();
    if (answers.empty()) return platform::answer_cancel;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<int> answers;
  std::vector<std::string> texts, captions;
  std::function<void()> before_answer;

 private:
  static platform::HeadlessOptions options() {
    platform::HeadlessOptions o;
    o.program_name = "stiffness_inputs_tests";
    return o;
  }
};

void make_real(WorkArray& w, long g, long c, long k) {
  w = WorkArray{};
  w.element = WorkElement::real;
  w.rank = 3;
  w.lower = {1, 1, 1};
  w.extent = {g, c, k};
  w.allocated = true;
  w.reals.assign(static_cast<std::size_t>(g * c * k), 0.0);
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Girder 1 on cross lines 3..5 (two panels), girder 2 on 1..3, girder 3 without panels.
// Designed Iy of girder g, panel k is 0.01 g + 0.001 k, assumed 0.02 g; J a tenth of each.
struct UcgRun {
  AreasGuard guard;
  testing::TestFolder dir{"ucg"};
  AnsweringRuntime runtime;
  platform::RuntimeScope scope{runtime};
  fs::path base = dir / "BRIDGE";

  UcgRun() {
    auto& a = areas();
    a.run_file_names_area.input_base_path = base.string();
    a.girder_grid_area.main_girder_count = 3;
    a.girder_grid_area.cross_line_count = 6;
    auto& m = a.main_girder_model_area;
    m.first_cross_line.resize(3);
    m.panel_count.resize(3);
    m.first_cross_line(1) = 3, m.panel_count(1) = 2;
    m.first_cross_line(2) = 1, m.panel_count(2) = 2;
    m.first_cross_line(3) = 1, m.panel_count(3) = 0;
    auto& w = a.work_array_area;
    make_real(w(44), 3, 5, 2);
    make_real(w(46), 3, 5, 2);
    make_real(w(244), 3, 5, 1);
    make_real(w(246), 3, 5, 1);
    for (int g = 1; g <= 3; ++g)
      for (int k = 1; k <= 5; ++k) {
        w(244).real(g, k, 1) = 0.01 * g + 0.001 * k;
        w(246).real(g, k, 1) = (0.01 * g + 0.001 * k) / 10;
        w(44).real(g, k, 1) = 0.02 * g;
        w(46).real(g, k, 1) = 0.002 * g;
        w(44).real(g, k, 2) = 9.0;  // after composite action: never written
      }
    a.stiffness_compare_area.actual_share = 100.0;
  }
  fs::path ucg() const { return dir / "BRIDGE.UCG"; }
  fs::path update_file() const { return native_path(base.string() + "_UC_GRID_剛度更新用.UCG"_sj); }
};

std::string row(int from, int to, const char* iy, const char* j, int g) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "MEMBER    %5d%5d%10s%10s%5d    0    0    0", from, to, iy, j, g);
  return buf;
}

TEST(ReVizaStiffnessRows, WorkedMemberRow) {
  const std::string r = ucg_member_row(301, 401, 0.052823, 0.000050, 1);
  EXPECT_EQ(r, std::string("MEMBER    ") + "  301" + "  401" + "  0.052823" + "  0.000050" + "    1" + "    0" +
                   "    0" + "    0");
  EXPECT_EQ(r.size(), 60u);
}

TEST(ReVizaStiffnessRows, ValuesKeepTheirTenColumns) {
  const struct {
    double v;
    const char* text;
  } cases[] = {{0.052823, "  0.052823"}, {-0.5, " -0.500000"},   {999.9999994, "999.999999"},
               {1234.5678901, "1234.56789"}, {-100.25, "-100.25000"}, {123456789.4, "123456789."},
               {1.0e12, "**********"}};
  for (const auto& c : cases) EXPECT_EQ(ucg_fixed_field(c.v), c.text) << c.v;
}

TEST(ReVizaStiffnessRows, GirderFieldOfOldRows) {
  const struct {
    const char* line;
    bool reads;
    int girder;
  } cases[] = {{"MEMBER      301  401  0.052823  0.000050    2    0    0    0", true, 2},
               {"   MEMBER      301  401  0.052823  0.000050    0    0    0    0", true, 0},
               {"MEMBER      301  401  0.05 823  0.000050    1", true, 1},   // blanks inside a field
               {"MEMBER      301  401  0.052823", true, 0},                  // fields past the end read 0
               {"MEMBER      301-4011  0.052823  0.000050    2", true, 2},   // a sign opens the next field
               {"MEMBER      301  4A1  0.052823  0.000050    1", false, 0},  // letters in a number
               {"", false, 0},
               {"      ", false, 0},                                      // blanks alone: no row
               {"MEMBER      301  401  0.0x2823  0.000050    1", false, 0}};
  for (const auto& c : cases) {
    std::int32_t g = -99;
    EXPECT_EQ(ucg_read_member_girder(c.line, g), c.reads) << c.line;
    if (c.reads) {
      EXPECT_EQ(g, c.girder) << c.line;
    }
  }
}

TEST(ReVizaStiffnessFile, FreshFileHoldsOnlyTheNewRows) {
  for (int request : {1, 0, 2}) {
    UcgRun run;
    const std::string old = "RE-VIZA  OWN LINE\r\nMEMBER      101  201  1.000000  1.000000    1    0    0    0\r\n";
    if (request != 1) put(run.ucg(), old);  // present but not to be merged
    std::int32_t code = request;
    const std::string written = ucg_write_stiffness_rows(code);
    EXPECT_EQ(code, request);
    EXPECT_EQ(native_path(written), run.update_file());
    EXPECT_EQ(slurp(run.update_file()), row(301, 401, "0.013000", "0.001300", 1) + "\r\n" +
                                            row(401, 501, "0.014000", "0.001400", 1) + "\r\n" +
                                            row(102, 202, "0.021000", "0.002100", 2) + "\r\n" +
                                            row(202, 302, "0.022000", "0.002200", 2) + "\r\n")
        << request;
    if (request != 1) {
      EXPECT_EQ(slurp(run.ucg()), old);
    }
    EXPECT_TRUE(run.runtime.texts.empty());
  }
}

TEST(ReVizaStiffnessFile, ShareMixesDesignedAndAssumedValues) {
  const struct {
    double p;
    const char* iy;
    const char* j;
  } cases[] = {{0.0, "0.020000", "0.002000"}, {50.0, "0.016500", "0.001650"}, {100.0, "0.013000", "0.001300"}};
  for (const auto& c : cases) {
    UcgRun run;
    areas().stiffness_compare_area.actual_share = c.p;
    std::int32_t code = 2;
    ucg_write_stiffness_rows(code);
    const std::string text = slurp(run.update_file());
    EXPECT_EQ(text.substr(0, 60), row(301, 401, c.iy, c.j, 1)) << c.p;
  }
}

TEST(ReVizaStiffnessFile, MergePutsNewRowsWhereTheFirstMemberRowStood) {
  UcgRun run;
  const std::string long_line(3000, 'X');
  put(run.ucg(), std::string("UCG FILE    \r\n") +
                     "   NODE     1   0.000   0.000\r\n" +                                        // RE-VIZA's columns
                     "GIRDER          1    5  3.500000    1    0    0    0   \r\n" +
                     "MEMBER      101  201  0.010000  0.001000    1    0    0    0\r\n" +
                     "  MEMBER      901  902  0.500000  0.100000    0    0    0    0  \r\n" +
                     "MEMBER      102  202  0.010000  0.001000    2    0    0    0\r\n" +
                     "MEMBER      ABC  202  0.010000  0.001000    3    0    0    0\r\n" +
                     "MEMBER      103  203  0.010000  0.001000    3    0    0    0\r\n" + long_line + "\r\n" +
                     "END");
  std::int32_t code = 1;
  const std::string written = ucg_write_stiffness_rows(code);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(native_path(written), run.ucg());
  EXPECT_EQ(slurp(run.ucg()), std::string("UCG FILE\r\n") + "   NODE     1   0.000   0.000\r\n" +
                                  "GIRDER          1    5  3.500000    1    0    0    0\r\n" +
                                  row(301, 401, "0.013000", "0.001300", 1) + "\r\n" +
                                  row(401, 501, "0.014000", "0.001400", 1) + "\r\n" +
                                  row(102, 202, "0.021000", "0.002100", 2) + "\r\n" +
                                  row(202, 302, "0.022000", "0.002200", 2) + "\r\n" +
                                  "  MEMBER      901  902  0.500000  0.100000    0    0    0    0\r\n" +
                                  "MEMBER      ABC  202  0.010000  0.001000    3    0    0    0\r\n" + long_line +
                                  "\r\n" + "END");
  EXPECT_FALSE(fs::exists(run.update_file()));
  // Nothing but the RE-VIZA file is left in the folder: no work copy, no temporary file.
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(run.dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(ReVizaStiffnessFile, MergeWithoutMemberRowsAppendsThem) {
  UcgRun run;
  areas().main_girder_model_area.panel_count(2) = 0;
  put(run.ucg(), "HEAD\nGIRDER          1    5  3.500000    1\nLAST LINE   ");
  std::int32_t code = 1;
  ucg_write_stiffness_rows(code);
  EXPECT_EQ(slurp(run.ucg()), "HEAD\nGIRDER          1    5  3.500000    1\nLAST LINE\n" +
                                  row(301, 401, "0.013000", "0.001300", 1) + "\n" +
                                  row(401, 501, "0.014000", "0.001400", 1) + "\n");
}

TEST(ReVizaStiffnessFile, CancelLeavesEverythingAndClearsTheRequest) {
  UcgRun run;
  fs::create_directories(run.update_file());  // a target that cannot be replaced
  std::int32_t code = 2;
  EXPECT_EQ(ucg_write_stiffness_rows(code), "");
  EXPECT_EQ(code, 0);
  ASSERT_EQ(run.runtime.texts.size(), 1u);
  EXPECT_EQ(run.runtime.captions[0], "Write Error: please close it and try again(CANCELの場合は剛度更新しません）"_sj);
  EXPECT_EQ(run.runtime.texts[0], "TEMP File used for KAVO analysis = \\n " + run.base.string() +
                                      "_UC_GRID_剛度更新用.UCG"_sj + "\nis opened by other program! ");
  EXPECT_TRUE(fs::is_directory(run.update_file()));
}

TEST(ReVizaStiffnessFile, OkTriesAgainOnceTheFileIsFree) {
  UcgRun run;
  fs::create_directories(run.update_file());
  run.runtime.answers = {platform::answer_ok};
  run.runtime.before_answer = [&] { fs::remove_all(run.update_file()); };
  std::int32_t code = 2;
  EXPECT_EQ(native_path(ucg_write_stiffness_rows(code)), run.update_file());
  EXPECT_EQ(code, 2);
  EXPECT_EQ(run.runtime.texts.size(), 1u);
  EXPECT_EQ(slurp(run.update_file()).substr(0, 60), row(301, 401, "0.013000", "0.001300", 1));
}

}  // namespace
}  // namespace kavo::section
