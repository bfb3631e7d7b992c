// Whole runs of the section program on the headless runtime, each bounded by a time-out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/shell/design_stages.hpp"
#include "shell_test_support.hpp"

namespace kavo::section {
namespace {

struct ProgramRun {
  int status = -1;
  std::string err;
  std::vector<std::string> transcript;
  bool has(const std::string& text) const {
    for (const auto& line : transcript)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

// The small data file below names no girder: the design driver ends its run as an input error.
constexpr int exit_no_girder = 1;

class EndToEnd : public testing::ShellTest {
 protected:
  std::filesystem::path root() const { return dir() / "root"; }

  ProgramRun run_program(const std::vector<std::string>& args, const std::string& script = "", bool strict = true) {
    write_file(dir() / "script.txt", script);
    std::string command = "cd '" + dir().string() + "' && KAVO_ROOT='" + root().string() + "' KAVO_SCRIPT='" +
                          (dir() / "script.txt").string() + "' KAVO_TRANSCRIPT='" +
                          (dir() / "transcript.txt").string() + "' KAVO_STRICT=" + (strict ? "1" : "0") +
                          " KAVO_UPDATE_SERVER= KAVO_SVG_DIR='" + dir().string() + "' timeout 60 '" + SHELL_PROGRAM + "'";
    for (const auto& a : args) command += " '" + a + "'";
    command += " >'" + (dir() / "out.txt").string() + "' 2>'" + (dir() / "err.txt").string() + "'";
    const int raw = std::system(command.c_str());
    ProgramRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = read_file(dir() / "err.txt");
    r.transcript = read_lines(dir() / "transcript.txt");
    EXPECT_NE(r.status, 124) << "the run did not end within the time-out";
    return r;
  }
  std::filesystem::path data_file() {
    const auto p = dir() / "bridge" / "BRIDGE.ZOZ";
    // A standalone section calculation: it needs no solver results, so the run goes straight
    // to its own stages.
    write_file(p, "[SEC_CONTROL]\r\n  KAVO_analysis_used  解析の種類  "_sj + "単独"_sj + "\r\n[END]\r\n[END_ALL]\r\n");
    return p;
  }
  std::vector<std::string> recent_list() {
    return read_lines(root() / "KAVO_SETTING" / "FILE_Provious_VORN5_W_GIRDER_SECTION.INI");
  }
};

TEST_F(EndToEnd, CommandLineFileRunsTheDesignDriver) {
  const auto data = data_file();
  const ProgramRun r = run_program({data.string(), "CHECK"});
  EXPECT_EQ(r.status, exit_no_girder);
  EXPECT_NE(r.err.find("no main girder to design"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);  // one line

  EXPECT_TRUE(r.has("menu-append 1 0 enabled \"Version確認中 \"")) << "menus built";
  EXPECT_TRUE(r.has("menu-append 10 1"));
  EXPECT_TRUE(r.has("note \"settings folder " + (root() / "KAVO_SETTING").string()));
  EXPECT_TRUE(r.has("FILE_INPUT=" + data.string()));
  EXPECT_TRUE(r.has("note \"start mode 4\""));
  // The run files are set up and the data file is backed up before the design run starts.
  EXPECT_TRUE(std::filesystem::exists(data.parent_path() / std::filesystem::u8path("BRIDGE_計算結果") /
                                      std::filesystem::u8path("BRIDGE.ZOZ_修正前")));

  const auto perms = std::filesystem::status(root() / "KAVO_SETTING").permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
  EXPECT_EQ(recent_list(), (std::vector<std::string>{"           1", data.string()}));
  EXPECT_TRUE(std::filesystem::exists(root() / "KAVO_SETTING" / "KAVO_INSTALL_FILE.ini"));
}

// The section lines the run lists before its stop: "G1 SEC1 U 440x 23 SM400 L ... W ... SU σ / σa
// SL σ / σa". Every section of the sample's four girders is there, its plates within the limits
// of the sample's [SEC_OPTION_SECTION] (flanges 400-600 x 10-40 mm, webs 9-25 mm), and both
// flanges within the allowables the sample's generator sized them for: at most the basic
// allowable of the grade (140 SM400, 210 SM490Y up to 40 mm) and never above the one the run found.
void check_sized_sections(const std::vector<std::string>& listing) {
  int sections = 0;
  for (const std::string& line : listing) {
    std::istringstream in(line);
    std::vector<std::string> t;
    for (std::string w; in >> w;) t.push_back(w);
    if (t.size() != 22 || t[2] != "U" || t[14] != "SU") continue;
    ++sections;
    const std::string where = t[0] + " " + t[1];
    const auto mm = [](const std::string& w) { return std::stoi(w); };
    for (int f : {3, 7}) {
      EXPECT_GE(mm(t[f]), 400) << where;
      EXPECT_LE(mm(t[f]), 600) << where;
      EXPECT_GE(mm(t[f + 1]), 10) << where;
      EXPECT_LE(mm(t[f + 1]), 40) << where;
    }
    EXPECT_EQ(t[11], "2300x") << where;
    EXPECT_GE(mm(t[12]), 9) << where;
    EXPECT_LE(mm(t[12]), 25) << where;
    for (int f : {0, 1}) {
      const std::string& grade = t[f == 0 ? 5 : 9];
      const double basic = grade == "SM400" ? 140.0 : grade == "SM490Y" ? 210.0 : 0.0;
      const double sigma = std::stod(t[15 + 4 * f]), allowable = std::stod(t[17 + 4 * f]);
      EXPECT_GT(basic, 0.0) << where << " grade " << grade;
      EXPECT_GT(allowable, 0.0) << where;
      EXPECT_LE(allowable, basic + 0.05) << where;
      EXPECT_LE(std::fabs(sigma), allowable + 0.05) << where;
      EXPECT_GT(std::fabs(sigma), 0.5 * allowable) << where << ": sized, not left oversized";
    }
  }
  EXPECT_EQ(sections, 44);
}

// The sample bridge and broken copies of it, each run headless as a check run. The copies
// break blocks whose readers run before the first stage that is not built; each ends with
// the input-error status and the check-listing line of the reader that found the fault.
TEST_F(EndToEnd, SampleBridgeAndItsBrokenCopiesInACheckRun) {
  const std::filesystem::path sample = std::filesystem::path(KAVO_SOURCE_DIR) / "examples/three_span/THREE_SPAN.ZOZ";
  const std::string text = read_file(sample);
  ASSERT_FALSE(text.empty());
  const auto bridge = dir() / "bridge";
  const auto listing = bridge / std::filesystem::u8path("BRIDGE_計算結果") / "BRIDGE.CHK";

  // The sample itself: every block is read and checked without an input error.
  write_file(bridge / "BRIDGE.ZOZ", text);
  ProgramRun r = run_program({(bridge / "BRIDGE.ZOZ").string(), "CHECK"}, "", false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(bridge / std::filesystem::u8path("BRIDGE_計算結果") /
                                      std::filesystem::u8path("BRIDGE.ZOZ_修正前")));
  EXPECT_EQ(read_file(listing).find("Error"), std::string::npos) << read_file(listing);
  EXPECT_EQ(read_file(listing).find("Warning"), std::string::npos) << read_file(listing);
  // A design run of it sizes every section and stops at the first stage that is not built, the
  // steps after the section design, with the sized sections in the check listing.
  ProgramRun design = run_program({(bridge / "BRIDGE.ZOZ").string(), "RUN"}, "", false);
  EXPECT_EQ(design.status, stages::exit_stage_not_built) << design.err;
  EXPECT_NE(design.err.find("not built"), std::string::npos) << design.err;
  EXPECT_NE(design.err.find("post_design_driver"), std::string::npos) << design.err;
  check_sized_sections(read_lines(listing));

  struct Broken {
    const char* name;
    const char* find;     // text of the sample to replace
    const char* replace;  // its replacement
    const char* line;     // the check-listing line (a row report adds the echoed row after "\r\n")
    const char* notepad;  // the closing instruction of the reader that stopped the run
  };
  const Broken cases[] = {
      {"wrong grade", "最低材質                    SM400", "最低材質                    SM999",
       " Error: 正しい材質名を入力して下さい． input it 302.[SEC_OPTION_SECTION]", "N01"},
      {"wrong bolt name", "使用ボルト                  M22(S10T)", "使用ボルト                  M99(X10T)",
       " Error: 正しいボルト名を入力して下さい． input it 303.[SEC_OPTION_SPLICE]", "N01"},
      {"value that does not read", "全強の倍率                  0.75", "全強の倍率                  ABC",
       "  Unknown input it 303.[SEC_OPTION_SPLICE]", "N01"},
      {"row with too few values", "  AREA_CODE                         使用地域                    一般",
       "  AREA_CODE 一般", "  Error: Unknown input it 301.[SEC_CONTROL] ", "N01"},
      // Unknown girder names: the name look-up writes its own line, headed by the block's label
      // in the web-plate block and by the bare label in the splice-point block.
      {"unknown girder in the web plates", "  G2        G3        SEC1      SEC11     I桁",
       "  G9        G3        SEC1      SEC11     I桁",
       "331.[SEC_WEB_T_MAT]   WEB厚,材質:  主桁名入力エラー:  　G9 は存在しない！", "N38"},
      {"unknown girder in the splice points", "  J1        I桁       G1        G4",
       "  J1        I桁       G1        G8", " 主桁名入力エラー:  　G8 は存在しない！", "N31"},
      // A section-force row needs a girder, a cross line and eight values.
      {"force row with too few values",
       "  G1        C01          2952.820   1280.626   1062.852    494.374   4577.580   1789.425   1599.503    743.123",
       "  G1        C01          2952.820   1280.626   1062.852    494.374   4577.580",
       "  Unknown input in 291 [SEC_SF_MY]         \r\n"
       "    G1        C01          2952.820   1280.626   1062.852    494.374   4577.580",
       "N01"},
      // Without its end line a force block runs on into the next one: only an "[E" line ends
      // it, so the next block's keyword line is read as a row of this one and rejected.
      {"force block without its end line", "[END_SEC_SF_SZ] 292.断面力面内 SZ (kN)\r\n", "",
       "  Unknown input in 292 [SEC_SF_SZ]         \r\n    [SEC_SF_MJ]  293.断面力捩り MJ (kN･m)", "N01"},
  };
  for (const Broken& c : cases) {
    std::string broken = text;
    const std::string find = utf8_to_cp932(c.find);
    const auto at = broken.find(find);
    ASSERT_NE(at, std::string::npos) << c.name;
    broken.replace(at, find.size(), utf8_to_cp932(c.replace));
    std::filesystem::remove_all(bridge);
    write_file(bridge / "BRIDGE.ZOZ", broken);
    r = run_program({(bridge / "BRIDGE.ZOZ").string(), "CHECK"}, "", false);
    EXPECT_EQ(r.status, 1) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find("input check stop"), std::string::npos) << c.name << ": " << r.err;
    const std::string chk = read_file(listing);
    EXPECT_NE(chk.find(utf8_to_cp932(c.line) + "\r\n"), std::string::npos) << c.name << "\n" << cp932_to_utf8(chk);
    EXPECT_NE(chk.find(std::string(" ") + c.notepad + utf8_to_cp932(":メモ帳(NOTEPAD.EXE)を終了してください！\r\n")),
              std::string::npos)
        << c.name << "\n" << cp932_to_utf8(chk);
    EXPECT_TRUE(r.has("viewer")) << c.name << ": the listing is shown";
  }

  // A missing block that automatic design needs (here the vertical stiffeners) is no listing
  // error: the run offers to add minimal data, and "終　了" ends it as cancelled, before any
  // listing is shown, so that the engineer can enter the block first.
  std::string no_stiffeners = text;
  const std::string stiffener_row =
      utf8_to_cp932("  G1        G4        A1        A2        I桁      130     10        3      等間隔\r\n");
  const auto row_at = no_stiffeners.find(stiffener_row);
  ASSERT_NE(row_at, std::string::npos);
  no_stiffeners.erase(row_at, stiffener_row.size());
  std::filesystem::remove_all(bridge);
  write_file(bridge / "BRIDGE.ZOZ", no_stiffeners);
  r = run_program({(bridge / "BRIDGE.ZOZ").string(), "CHECK"}, "dialog press 1165\n", false);
  EXPECT_EQ(r.status, platform::exit_cancelled) << r.err;
  EXPECT_NE(r.err.find("zoz_check_design_blocks"), std::string::npos) << r.err;
  EXPECT_TRUE(r.has("dialog-open 124 \"最小限のデータを自動作成しますか\""));
  EXPECT_TRUE(r.has("dialog-press 124 1165"));
  EXPECT_FALSE(r.has("viewer"));
  EXPECT_EQ(read_file(listing).find("Error"), std::string::npos) << cp932_to_utf8(read_file(listing));
}

// Data files that would be read wrong end at the run set-up, in every batch mode, with the
// input-error status, a listing line and a standard-error line naming the cause; none of
// them reaches the solver, the backup of the data file or a block reader.
TEST_F(EndToEnd, MalformedCopiesOfTheSampleAreRefusedBeforeAnyBlockIsRead) {
  const std::string text = read_file(std::filesystem::path(KAVO_SOURCE_DIR) / "examples/three_span/THREE_SPAN.ZOZ");
  ASSERT_FALSE(text.empty());
  const auto bridge = dir() / "bridge";
  const auto folder = bridge / std::filesystem::u8path("BRIDGE_計算結果");
  auto replaced = [&](std::string from, const std::string& find, const std::string& by) {
    for (std::size_t at = 0; (at = from.find(find, at)) != std::string::npos; at += by.size()) from.replace(at, find.size(), by);
    return from;
  };
  const std::string first_line = text.substr(0, text.find("\r\n") + 2);
  const std::size_t line3 = text.find("\r\n", first_line.size()) + 2;  // start of the third line
  struct Case {
    const char* name;
    std::string bytes;
    const char* listing;  // UTF-8, part of the check-listing line
    const char* err;      // part of the standard-error line
  };
  const Case cases[] = {
      {"empty file", "", "入力ファイルが空です．", "the data file is empty"},
      {"title and comments only", first_line + "! no block here\r\n", "ブロック（[SEC_CONTROL] など）がありません",
       "holds no block"},
      {"CR-only line ends", replaced(text, "\r\n", "\r"), "改行コードが CR だけです", "CR-only line ends (line 1)"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + cp932_to_utf8(text), "UTF-8（BOM付き）", "byte-order mark"},
      {"UTF-8 without a byte-order mark", cp932_to_utf8(text), "UTF-8 です", "UTF-8 text, not cp932"},
      {"invalid cp932 pair", text.substr(0, line3) + "! \x82\x20\r\n" + text.substr(line3), "でない文字コード",
       "not valid cp932 text (line 3)"},
      {"NUL byte", text.substr(0, line3) + std::string("TITLE\0\r\n", 8) + text.substr(line3), "NUL",
       "NUL byte (line 3)"},
      {"file cut inside a double-byte character", text + utf8_to_cp932("主").substr(0, 1), "途中で切れています",
       "inside a double-byte character"},
  };
  for (const Case& c : cases) {
    for (const char* mode : {"RUN", "CHECK", "RESULT"}) {
      std::filesystem::remove_all(bridge);
      write_file(bridge / "BRIDGE.ZOZ", c.bytes);
      const ProgramRun r = run_program({(bridge / "BRIDGE.ZOZ").string(), mode}, "", false);
      EXPECT_EQ(r.status, 1) << c.name << " " << mode << ": " << r.err;
      EXPECT_NE(r.err.find("data file refused: "), std::string::npos) << c.name << " " << mode << ": " << r.err;
      EXPECT_NE(r.err.find(c.err), std::string::npos) << c.name << " " << mode << ": " << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << " " << mode;
      const std::string chk = read_file(folder / "BRIDGE.CHK");
      EXPECT_NE(chk.find(" Error: "), std::string::npos) << c.name << " " << mode;
      EXPECT_NE(chk.find(utf8_to_cp932(c.listing)), std::string::npos) << c.name << " " << mode << "\n" << cp932_to_utf8(chk);
      EXPECT_TRUE(r.has("viewer")) << c.name << " " << mode << ": the listing is shown";
      EXPECT_FALSE(r.has("run-and-wait")) << c.name << " " << mode << ": no solver start";
      EXPECT_FALSE(std::filesystem::exists(folder / std::filesystem::u8path("BRIDGE.ZOZ_修正前"))) << c.name << " " << mode;
      // The data file itself is left as it was.
      EXPECT_EQ(read_file(bridge / "BRIDGE.ZOZ"), c.bytes) << c.name << " " << mode;
    }
  }
}

// Broken copies whose faults used to pass without a word: a row longer than any buffer, a
// decimal comma in a force row, a block given twice. Each is read whole or named in the
// check listing of a check run.
TEST_F(EndToEnd, LongRowsDecimalCommasAndDuplicateBlocksOfTheSampleAreNamed) {
  const std::string text = read_file(std::filesystem::path(KAVO_SOURCE_DIR) / "examples/three_span/THREE_SPAN.ZOZ");
  ASSERT_FALSE(text.empty());
  const auto bridge = dir() / "bridge";
  const auto listing = bridge / std::filesystem::u8path("BRIDGE_計算結果") / "BRIDGE.CHK";
  const std::string gap_row = utf8_to_cp932("  CREVICE_BETWEEN_SECTIONS          部材間の隙間(mm)            0");
  // The gap row with joint names up to 2048 bytes, as the rewrite may write it.
  std::string gap_2048 = gap_row;
  for (int j = 1; gap_2048.size() + 6 <= 2048; ++j) gap_2048 += " J" + std::to_string(1000 + j);
  gap_2048.resize(2048, ' ');
  gap_2048.back() = 'Z';
  ASSERT_EQ(gap_2048.size(), 2048u);
  // A row whose value lies past column 2048: read whole, it is checked like any other.
  const std::string bolt_row = utf8_to_cp932("  TYPE_BOLT_NAME                    使用ボルト                  M22(S10T)");
  auto far_bolt = [&](const char* name) {
    return "  TYPE_BOLT_NAME" + std::string(2100, ' ') + utf8_to_cp932("使用ボルト ") + name;
  };
  const std::string force_row = "  G1        C01          2952.820   1280.626";
  const std::string splice_head = "[SEC_OPTION_SPLICE]";
  const std::size_t splice_at = text.find(splice_head);
  const std::size_t splice_end = text.find("\r\n", text.find("[END SEC_OPTION_SPLICE]")) + 2;
  const std::string splice_block = text.substr(splice_at, splice_end - splice_at);
  const std::size_t splice_line = std::count(text.begin(), text.begin() + static_cast<long>(splice_at), '\n') + 1;
  // A second copy after the last block, with a bolt name that would be an error if it were read.
  const std::string last_end = "[END MBD_CONTROL]\r\n";
  const std::size_t last_end_at = text.find(last_end);
  ASSERT_NE(last_end_at, std::string::npos);
  const std::size_t copy_line =
      std::count(text.begin(), text.begin() + static_cast<long>(last_end_at + last_end.size()), '\n') + 1;
  std::string second_copy = splice_block;
  second_copy.replace(second_copy.find("M22(S10T)"), 9, "M99(X10T)");

  struct Case {
    const char* name;
    std::string find, replace;
    int status;
    std::vector<std::string> lines;  // check-listing lines (cp932), each followed by CR LF
  };
  const Case cases[] = {
      {"2048-byte gap row", gap_row, gap_2048, 0, {}},
      {"bolt name past column 2048", bolt_row, far_bolt("M22(S10T)"), 0, {}},
      {"wrong bolt name past column 2048", bolt_row, far_bolt("M99(X10T)"), 1,
       {utf8_to_cp932(" Error: 正しいボルト名を入力して下さい． input it 303.[SEC_OPTION_SPLICE]")}},
      {"decimal comma in a force row", force_row, "  G1        C01          2952,820   1280.626", 0,
       {utf8_to_cp932(" Warning: 1行の値の数が多すぎます（余分な値は読みません）． input in 291 [SEC_SF_MY]"),
        utf8_to_cp932(" 小数点にカンマを使っていませんか？ 1,5 は 1 と 5 の二つの値になり，後の値がずれます．"),
        "    G1        C01          2952,820   1280.626   1062.852    494.374   4577.580   1789.425   1599.503    743.123"}},
      // The copy appended at the end stays unread (its wrong bolt name raises nothing), but the
      // listing names it.
      {"block given twice", last_end, last_end + second_copy, 0,
       {utf8_to_cp932(" Warning: 同じブロックが2つあります．後のブロックは読まれません： [SEC_OPTION_SPLICE]  ") +
        std::to_string(copy_line) + utf8_to_cp932("行目（最初のブロックは ") + std::to_string(splice_line) +
        utf8_to_cp932("行目）")}},
  };
  for (const Case& c : cases) {
    std::string broken = text;
    const auto at = broken.find(c.find);
    ASSERT_NE(at, std::string::npos) << c.name;
    broken.replace(at, c.find.size(), c.replace);
    std::filesystem::remove_all(bridge);
    write_file(bridge / "BRIDGE.ZOZ", broken);
    const ProgramRun r = run_program({(bridge / "BRIDGE.ZOZ").string(), "CHECK"}, "", false);
    EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err;
    const std::string chk = read_file(listing);
    std::string want;
    for (const auto& l : c.lines) want += l + "\r\n";
    if (want.empty()) {
      EXPECT_EQ(chk.find("Error"), std::string::npos) << c.name << "\n" << cp932_to_utf8(chk);
      EXPECT_EQ(chk.find("Warning"), std::string::npos) << c.name << "\n" << cp932_to_utf8(chk);
    } else {
      EXPECT_NE(chk.find(want), std::string::npos) << c.name << "\n" << cp932_to_utf8(chk);
    }
  }
}

TEST_F(EndToEnd, BatchModesWithAMissingFileEndWithAFileError) {
  for (const char* mode : {"CHECK", "RUN", "RESULT"}) {
    const ProgramRun r = run_program({(dir() / "absent" / "NONE.ZOZ").string(), mode});
    EXPECT_EQ(r.status, 3) << mode;
    EXPECT_NE(r.err.find("data file cannot be read"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
  }
  // A folder in place of the data file cannot be read either.
  std::filesystem::create_directories(dir() / "FOLDER.ZOZ");
  EXPECT_EQ(run_program({(dir() / "FOLDER.ZOZ").string(), "RUN"}).status, 3);
}

TEST_F(EndToEnd, BatchModeRefusesAFileThatIsNoDataFile) {
  write_file(dir() / "notes.txt", "x");
  const ProgramRun r = run_program({(dir() / "notes.txt").string(), "RUN"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("refused"), std::string::npos);
  EXPECT_FALSE(r.has("message-box"));
}

TEST_F(EndToEnd, MarkerFileNamesTheRunAndIsDeleted) {
  const auto data = data_file();
  const auto marker = root() / "KAVO_SETTING" / "VORN5_W_GIRDER_SECTION_AUTO_EXECUTE_FILE";
  write_file(marker, data.string() + "\r\n");
  // A marker-file start is not a batch start: the driver's box is shown and answered.
  const ProgramRun r = run_program({}, "answer ok\n");
  EXPECT_EQ(r.status, exit_no_girder) << r.err;
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_TRUE(r.has("note \"data file from the marker file (deleted): " + data.string()));
  EXPECT_TRUE(r.has("note \"start mode 2\""));
  EXPECT_EQ(recent_list().at(1), data.string());
}

TEST_F(EndToEnd, InteractiveOpenThenRun) {
  const auto data = data_file();
  const ProgramRun r =
      run_program({}, "menu 1 1\nfile \"" + data.string() + "\"\nmouse left-up 10 10\nanswer ok\n");
  EXPECT_EQ(r.status, exit_no_girder) << r.err;
  EXPECT_TRUE(r.has("note \"start mode 0\""));
  EXPECT_TRUE(r.has("file-dialog open \"Input Your Filename\""));
  EXPECT_TRUE(r.has("設計する主桁はありません")) << "the driver ran and told the user why it stops";
  EXPECT_EQ(recent_list().at(1), data.string());
}

TEST_F(EndToEnd, InteractiveRecentFileAndSettingRequests) {
  const auto data = data_file();
  write_file(root() / "KAVO_SETTING" / "FILE_Provious_VORN5_W_GIRDER_SECTION.INI",
             " 2\r\n" + data.string() + "\r\n/gone/OLD.ZOZ\r\n");
  write_file(root() / "KAVO_SETTING" / "KAVO_INSTALL_FILE.ini", "KAVO_FEM= /opt/fem/\r\n");
  // The standard folders are written by the main loop after the wait, then the recent file runs.
  const ProgramRun r = run_program({}, "menu 4 1\nmouse move 5 5\nmenu 1 6\nmouse left-up 10 10\nanswer ok\n");
  EXPECT_EQ(r.status, exit_no_girder) << r.err;
  const auto ini = read_lines(root() / "KAVO_SETTING" / "KAVO_INSTALL_FILE.ini");
  ASSERT_EQ(ini.size(), 6u);
  EXPECT_EQ(ini[2], "KAVO_FEM=      " + dir().string() + "/");
  EXPECT_EQ(recent_list(), (std::vector<std::string>{"           2", data.string(), "/gone/OLD.ZOZ"}));
}

TEST_F(EndToEnd, ClosingTheFrameWhileWaitingEndsWithZeroAfterTheGreeting) {
  const ProgramRun r = run_program({}, "close\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.has("close-request allowed"));
  // The greeting: between 6 and 20 copies of its text on the main window.
  const std::string svg = read_file(dir() / "VORN5_W_GIRDER_SECTION_Win32_window0.svg");
  int copies = 0;
  for (std::size_t at = svg.find("Welcome to KAVO"); at != std::string::npos; at = svg.find("Welcome to KAVO", at + 1))
    ++copies;
  EXPECT_GE(copies, 6);
  EXPECT_LE(copies, 20);
}

TEST_F(EndToEnd, UnansweredWaitEndsAStrictRunInsteadOfHanging) {
  const ProgramRun r = run_program({});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.has("mouse-wait 0 mask 119"));
}

}  // namespace
}  // namespace kavo::section
