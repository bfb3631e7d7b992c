// The report command from the output dialog to the closing lines, on a small bridge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "kavo/cp932.hpp"
#include "kavo/section/report/report_catalogue.hpp"
#include "kavo/section/report/report_driver.hpp"
#include "kavo/section/report/rtf_lines.hpp"
#include "report_test_support.hpp"

namespace kavo::section {
namespace {
using test::sj;
using test::u8;

// One box girder over two cross lines with a biaxial check at C1, a cross-beam report part
// and a data file with its work copy.
struct Bridge {
  explicit Bridge(const std::string& script) : fx(script) {
    window = std::make_shared<test::LineCollector>();
    fx.runtime->units().unbind_sink(areas().report_unit_area.report_unit);
    fx.runtime->units().bind_sink(0, window);
    areas().run_file_names_area.data_name = path_text(fx.dir / "B1");
    areas().run_file_names_area.work_copy_path = path_text(fx.dir / "B1_計算結果" / "B1_KAVO_ZOZ.inn");
    std::filesystem::create_directories(fx.dir / "B1_計算結果");
    const std::string data = "TITLE: 表本図橋\r\n[SEC_CONTROL] 301.\r\n[END SEC_CONTROL]\r\n";
    test::write_file(fx.dir / "B1.ZOZ", sj(data));
    test::write_file(fx.dir / "B1_計算結果" / "B1_KAVO_ZOZ.inn", sj(data));
    fx.runtime->units().open(areas().work_file_unit_area.input_unit, areas().run_file_names_area.work_copy_path,
                             OpenMode::read);
    test::write_file(fx.dir / "B1_計算結果" / "B1_CBD_RTF.tmp",
                     sj("[横桁の計算]\r\n{\\*\\bkmkstart _CBD00001_2}{\\*\\bkmkend _CBD00001_2}\r\nx\r\n"
                        "{\\fs24 横桁の設計 本文}\\par\r\n[END 横桁]\r\n"));
    auto& d = areas().report_defaults_area;
    d.report_path = path_text(fx.dir / "B1_計算結果" / "B1_断面設計計算書_ZOZ.rtf");
    d.page_number_place = 3;
    d.title_place = 2;
    d.page_number_style = 1;
    d.option(82) = true;
    d.other_chapter(2) = 6;
    d.other_chapter(10) = 7;
    areas().report_unit_area.project_title = sj("TITLE: 表本図橋");
    auto& gg = areas().girder_grid_area;
    gg.main_girder_count = 1;
    gg.cross_line_count = 2;
    gg.main_girder_names.resize(1);
    gg.main_girder_names(1) = sj("G1{本}");
    gg.cross_line_names.resize(2);
    gg.cross_line_names(1) = sj("対傾構1");
    gg.cross_line_names(2) = "C2";
    auto& r = areas().biaxial_check_results_area;
    for (auto* a : {&r.tf, &r.bc, &r.tc, &r.sigma_y1, &r.sigma_y2, &r.bf, &r.bw}) a->resize(1, 2, 2), a->fill(10);
    for (auto* a : {&r.sigma_x1, &r.sigma_x2, &r.tau_xy}) a->resize(1, 2, 2, 2), a->fill(50);
    r.k.resize(1, 2, 2, 2, 4);
    r.k(1, 1, 1, 1, 1) = r.k(1, 1, 1, 2, 1) = 0.8;
    r.section_grade.resize(1, 1);
    r.section_grade(1, 1) = "SM400A";
    areas().main_girder_model_area.section_range_count.resize(1);
  }
  std::filesystem::path report() const { return fx.dir / "B1_計算結果" / "B1_断面設計計算書_ZOZ.rtf"; }
  test::ReportFixture fx;
  std::shared_ptr<test::LineCollector> window;
};

// The built services, with the cross-beam program stood in for by a counter and an exit code.
struct Services {
  explicit Services(int cross_code = 0) : services(default_report_services()) {
    services.launch_cross_program = [this, cross_code] {
      ++cross_starts;
      return cross_code;
    };
  }
  ReportServices services;
  int cross_starts = 0;
};

const char* script_ok =
    "dialog check 1275 on\n"   // contents
    "dialog check 1158 on\n"   // cross beams (from the cross-beam program's part)
    "dialog check 1166 on\n"   // two-axis stresses
    "dialog check 1294 on\n"   // fatigue: not built yet
    "dialog check 1303 on\n"   // girder 1
    "dialog press 1269\n";

TEST(ReportDriver, WritesTheBuiltChaptersAndNamesTheLeftOutOnes) {
  Bridge b(script_ok);
  Services s;
  EXPECT_EQ(rtf_write_calc_report(FixedText<20>{}, s.services), 0);
  EXPECT_EQ(s.cross_starts, 1);
  const std::string text = test::read_file(b.report());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(rtf_count_groups(text).delta, 0);
  const std::string decoded = u8(rtf_unescape(text));
  EXPECT_NE(decoded.find("HYPERLINK \\\\l \"_CBD00001_2\""), std::string::npos);
  EXPECT_NE(decoded.find("{\\fs24 横桁の設計 本文}\\par"), std::string::npos);
  EXPECT_NE(decoded.find("§7 {{\\*\\bkmkstart LINK_ニ軸応力度の照査}"), std::string::npos);
  EXPECT_NE(decoded.find("7-2 二軸応力照査結果"), std::string::npos);
  EXPECT_NE(decoded.find("このファイルの作成日"), std::string::npos);
  EXPECT_EQ(decoded.find("疲労照査"), std::string::npos);
  bool named = false;
  for (const auto& l : b.window->utf8()) named = named || l.find("疲労照査 : ") != std::string::npos;
  EXPECT_TRUE(named);
  // The settings were stored in the data file.
  EXPECT_NE(test::read_file(b.fx.dir / "B1.ZOZ").find("[ZOZ_OUTPUT_CFG]"), std::string::npos);
}

TEST(ReportDriver, CancelInTheDialogOrAtAHeldFileEndsWithStatusTwo) {
  {
    Bridge b("dialog press 1270\n");
    EXPECT_EQ(rtf_write_calc_report(FixedText<20>{}, default_report_services()), 2);
    EXPECT_FALSE(std::filesystem::exists(b.report()));
    EXPECT_EQ(test::read_file(b.fx.dir / "B1.ZOZ").find("[ZOZ_OUTPUT_CFG]"), std::string::npos);
  }
  {
    Bridge b(script_ok);
    std::filesystem::create_directories(b.report() / "held");
    b.fx.runtime->answers = {platform::answer_cancel};
    EXPECT_EQ(rtf_write_calc_report(FixedText<20>{}, default_report_services()), 2);
    EXPECT_EQ(b.fx.runtime->messages.size(), 1u);
  }
}

// The report settings cannot be stored (the data file went away during the run): the report is
// still written, nothing is created in the data file's place, and the run does not end as a
// success.
TEST(ReportDriver, SettingsThatCannotBeSavedEndWithAFileError) {
  Bridge b(script_ok);
  Services s;
  std::filesystem::remove(b.fx.dir / "B1.ZOZ");
  EXPECT_EQ(rtf_write_calc_report(FixedText<20>{}, s.services), platform::exit_file_error);
  EXPECT_FALSE(std::filesystem::exists(b.fx.dir / "B1.ZOZ"));
  EXPECT_FALSE(test::read_file(b.report()).empty());
  bool named = false;
  for (const auto& l : b.window->utf8()) named = named || l.find("出力選択をデータファイルに保存できませんでした") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST(ReportDriver, SplitReportOpensAFileForEachChapter) {
  std::string script = "dialog check 1302 on\n" + std::string(script_ok);
  Bridge split(script);
  Services s;
  EXPECT_EQ(rtf_write_calc_report(FixedText<20>{}, s.services), 0);
  const auto folder = split.fx.dir / "B1_計算結果";
  for (const char* word : {"_目次", "横桁の設計", "ニ軸応力度の照査"}) {
    const auto f = folder / (std::string("B1_断面設計計算書_ZOZ_") + word + ".rtf");
    ASSERT_TRUE(std::filesystem::exists(f)) << word;
    EXPECT_EQ(rtf_count_groups(test::read_file(f)).delta, 0) << word;
  }
}

std::string window_text(const Bridge& b) {
  std::string all;
  for (const auto& l : b.window->utf8()) all += l + "\n";
  return all;
}

// Step 8 of the preparation: the recalculation and the cross-beam program are either run or
// the report says why not; neither is ever skipped without a word.
TEST(ReportDriver, RecalculationAndCrossBeamProgramBeforeTheChapters) {
  struct Case {
    const char* name;
    bool recalculate_tick, cross_tick;
    int recalc;       // -1: no recalculation service (not built); else its status
    int cross_code;   // exit code of the cross-beam program; -99: no launcher
    int status;
    int recalc_calls, cross_starts;
    bool report_written;
    const char* window_says;  // "" for no notice
  };
  const Case cases[] = {
      {"nothing to prepare", false, false, -1, 0, 0, 0, 0, true, ""},
      {"cross chapters start the program", false, true, -1, 0, 0, 0, 1, true, ""},
      {"failed program is named", false, true, -1, -1, 4, 0, 1, true, "横桁プログラムが正常に終了しませんでした (終了コード -1)"},
      {"program exit code 3", false, true, -1, 3, 4, 0, 1, true, "(終了コード 3)"},
      {"no launcher", false, true, -1, -99, 5, 0, 0, false, "横桁プログラムの起動 (launch_cross_program) はまだ組み込まれていません"},
      {"recalculation not built", true, true, -1, 0, 5, 0, 0, false, "再計算後出力 (result_recalculate) はまだ組み込まれていません"},
      {"recalculation not built, no cross", true, false, -1, 0, 5, 0, 0, false, "再計算後出力 (result_recalculate)"},
      {"recalculation replaces the program", true, true, 0, 0, 0, 1, 0, true, ""},
      {"failed recalculation stops", true, false, 3, 0, 3, 1, 0, true, "再計算が終了しませんでした (終了コード 3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string script = "dialog check 1303 on\n";
    if (c.recalculate_tick) script += "dialog check 1301 on\n";
    if (c.cross_tick) script += "dialog check 1158 on\n";
    script += "dialog check 1166 on\ndialog press 1269\n";
    Bridge b(script);
    Services s(c.cross_code);
    if (c.cross_code == -99) s.services.launch_cross_program = nullptr;
    std::vector<std::int32_t> modes;
    if (c.recalc >= 0)
      s.services.recalculate = [&modes, &c](std::int32_t mode) {
        modes.push_back(mode);
        return c.recalc;
      };
    EXPECT_EQ(rtf_write_calc_report(FixedText<20>{}, s.services), c.status);
    EXPECT_EQ(static_cast<int>(modes.size()), c.recalc_calls);
    for (auto m : modes) EXPECT_EQ(m, 0);
    EXPECT_EQ(s.cross_starts, c.cross_starts);
    EXPECT_EQ(std::filesystem::exists(b.report()), c.report_written);
    const std::string window = window_text(b);
    if (*c.window_says) {
      EXPECT_NE(window.find(c.window_says), std::string::npos) << window;
    } else {
      EXPECT_EQ(window.find("終了コード"), std::string::npos) << window;
      EXPECT_EQ(window.find("組み込まれていません"), std::string::npos) << window;
    }
    if (c.report_written && c.status != 3) {
      // A written report is whole, its closing lines included, also from old cross results.
      const std::string text = u8(rtf_unescape(test::read_file(b.report())));
      EXPECT_EQ(rtf_count_groups(test::read_file(b.report())).delta, 0);
      EXPECT_NE(text.find("このファイルの作成日"), std::string::npos);
    }
    if (c.status == 5) {
      // Stopped before anything was touched: the settings were not stored either.
      EXPECT_EQ(test::read_file(b.fx.dir / "B1.ZOZ").find("[ZOZ_OUTPUT_CFG]"), std::string::npos);
    }
  }
}

// The cross-beam program writes the chapters of flags 20 to 25, the first and the last of them
// included; a report of only the later other chapters does not start it.
TEST(ReportDriver, OnlyCrossMemberChaptersStartTheCrossBeamProgram) {
  const struct {
    int box;
    const char* what;
    int cross_starts;
  } cases[] = {{1157, "horizontal forces (20)", 1}, {1158, "cross beams (21)", 1}, {1162, "diaphragms (25)", 1},
               {1163, "stringers (26)", 0},         {1165, "reactions (28)", 0},  {1166, "two-axis stresses (29)", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bridge b("dialog check 1303 on\ndialog check " + std::to_string(c.box) + " on\ndialog press 1269\n");
    Services s;
    EXPECT_EQ(rtf_write_calc_report(FixedText<20>{}, s.services), 0);
    EXPECT_EQ(s.cross_starts, c.cross_starts);
    EXPECT_TRUE(std::filesystem::exists(b.report()));
  }
}

TEST(ReportDriver, UnbuiltRecalculationIsAlsoWrittenToTheCheckListing) {
  Bridge b("dialog check 1301 on\ndialog press 1269\n");
  const auto listing = b.fx.dir / "B1.CHK";
  ASSERT_EQ(b.fx.runtime->units().open(1003, path_text(listing), OpenMode::write), IoStatus::ok);
  EXPECT_EQ(rtf_write_calc_report(FixedText<20>{}, default_report_services()), 5);
  b.fx.runtime->units().close(1003);
  EXPECT_NE(u8(test::read_file(listing)).find("再計算後出力 (result_recalculate) はまだ組み込まれていません"),
            std::string::npos);
}

TEST(ReportDriver, RegisteredRecalculationRunsBeforeOutputAndItsFailureEndsTheReport) {
  Bridge b("dialog check 1301 on\ndialog press 1269\n");
  std::vector<std::int32_t> modes;
  rtf_set_recalculation([&modes](std::int32_t mode) {
    modes.push_back(mode);
    return 1;
  });
  const int status = rtf_write_calc_report(FixedText<20>{}, default_report_services());
  rtf_set_recalculation({});
  EXPECT_EQ(status, 1);
  EXPECT_EQ(modes, std::vector<std::int32_t>{0});
  EXPECT_FALSE(default_report_services().recalculate) << "unregistered again";
}

// The catalogue: positions and titles as the output dialog numbers the chapters.
TEST(ReportCatalogue, OrderAndTitles) {
  EXPECT_EQ(report_chapter_order(),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
  const std::pair<int, const char*> plain[] = {
      {3, "断面計算基本条件"},       {4, "断面計算"},           {5, "継手位置断面計算"},
      {6, "格点位置断面計算"},       {7, "現場継手の計算"},     {8, "中間補剛材の設計"},
      {9, "縦リブ及び横リブの照査"}, {10, "疲労照査"},          {11, "たわみの照査"},
      {12, "剛度及び鋼重の照査"},    {14, "主桁作用と床版作用との重ね合せの照査"},
      {15, "最小鉄筋量の照査"},      {16, "ひび割れ幅の照査"},  {20, "水平力の計算"},
      {21, "横桁の設計"},            {22, "対傾構の設計"},      {23, "下横構の設計"},
      {24, "支点上補剛材の設計"},    {25, "ダイヤフラムの設計"}, {26, "縦桁の設計"},
      {27, "ブラケットの設計"},      {28, "下部工設計用反力"},  {29, "ニ軸応力度の照査"},
      {1, ""}, {2, ""}, {13, ""}, {17, ""}, {18, ""}, {19, ""}, {30, ""}};
  test::ReportFixture fx;
  for (auto [index, title] : plain) EXPECT_EQ(u8(report_chapter_title(index)), title) << index;
  areas().girder_grid_area.box_girder = true;
  EXPECT_EQ(u8(report_chapter_title(3)), "断面計算基本条件及び有効幅");
  EXPECT_EQ(u8(report_chapter_title(12)), "剛度及び鋼重の照査");
  areas().girder_grid_area.box_girder = false;
  areas().report_unit_area.girders_composite = true;
  EXPECT_EQ(u8(report_chapter_title(3)), "断面計算基本条件及び有効幅");
  EXPECT_EQ(u8(report_chapter_title(12)), "剛度・不静定力・鋼重の照査");
}

// Cross-member chapters follow their index order whatever order the cross-beam program wrote
// them in; the two-axis chapter comes after them, and the contents page lists all in that order.
TEST(ReportDriver, ChaptersFollowTheCatalogueOrder) {
  Bridge b("dialog check 1275 on\ndialog check 1157 on\ndialog check 1158 on\ndialog check 1159 on\n"
           "dialog check 1166 on\ndialog check 1303 on\ndialog press 1269\n");
  test::write_file(b.fx.dir / "B1_計算結果" / "B1_CBD_RTF.tmp",
                   sj("[対傾構の計算]\r\na\r\nb\r\n{対傾構 本文}\\par\r\n[END 対傾構]\r\n"
                      "[横桁の計算]\r\na\r\nb\r\n{横桁 本文}\\par\r\n[END 横桁]\r\n"
                      "[水平力の計算]\r\na\r\nb\r\n{水平力 本文}\\par\r\n[END 水平力]\r\n"));
  Services s;
  ASSERT_EQ(rtf_write_calc_report(FixedText<20>{}, s.services), 0);
  const std::string text = u8(rtf_unescape(test::read_file(b.report())));
  auto at = [&](const std::string& what, std::size_t from = 0) {
    const auto p = text.find(what, from);
    EXPECT_NE(p, std::string::npos) << what;
    return p;
  };
  // contents page
  const auto c20 = at("水平力の計算}}}}"), c21 = at("横桁の設計}}}}"), c22 = at("対傾構の設計}}}}"),
             c29 = at("LINK_ニ軸応力度の照査\"}}");
  EXPECT_LT(c20, c21);
  EXPECT_LT(c21, c22);
  EXPECT_LT(c22, c29);
  // body
  const auto b20 = at("{水平力 本文}"), b21 = at("{横桁 本文}"), b22 = at("{対傾構 本文}"),
             b29 = at("{\\*\\bkmkstart LINK_ニ軸応力度の照査}");
  EXPECT_LT(c29, b20);
  EXPECT_LT(b20, b21);
  EXPECT_LT(b21, b22);
  EXPECT_LT(b22, b29);
}

bool have_program(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(OutsideReader, WholeReportOfTheDriverRendersInLibreOffice) {
  if (!have_program("libreoffice") || !have_program("pdftotext")) GTEST_SKIP() << "libreoffice or pdftotext missing";
  Bridge b(script_ok);
  Services s;
  ASSERT_EQ(rtf_write_calc_report(FixedText<20>{}, s.services), 0);
  const auto out = b.fx.dir / "pdf";
  std::filesystem::create_directories(out);
  std::filesystem::copy_file(b.report(), out / "r.rtf");
  const std::string cmd = "cd '" + out.string() + "' && timeout 90 libreoffice -env:UserInstallation=file://" +
                          out.string() + "/profile --headless --convert-to pdf r.rtf >/dev/null 2>&1 && " +
                          "pdftotext -enc UTF-8 r.pdf r.txt";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string text = test::read_file(out / "r.txt");
  for (const char* word : {"表本図橋", "横桁の設計 本文", "ニ軸応力度の照査", "横桁換算応力度", "対傾構", "張出点",
                           "主桁腹板線上", "G1{本}左"})
    EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
}

}  // namespace
}  // namespace kavo::section
