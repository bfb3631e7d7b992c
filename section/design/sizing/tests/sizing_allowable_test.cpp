// Allowable stresses of a plate-girder section at a girder point, and the report of a
// compressive allowable at or below zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_helpers.hpp"

namespace kavo::section {
namespace {

namespace mat = kavo::materials;

TEST(PanelValueMax, FirstPointAndNoClosingTakeThePanelAfterClosingThePanelBeforeElseTheLarger) {
  Array4<double> table(1, 6, 2, 4);
  Array1<std::int32_t> first(1);
  first(1) = 2;
  for (int p = 1; p <= 6; ++p) {
    table(1, p, 1, 3) = 10.0 * p;
    table(1, p, 2, 3) = 1000;  // the second layer is never read
  }
  table(1, 4, 1, 3) = 5;  // a small panel after point 4
  struct Case {
    int q, closing;
    double expected;
  };
  for (const Case& c : {Case{2, 5, 20}, Case{3, 0, 30}, Case{5, 5, 5}, Case{4, 5, 30}, Case{5, 6, 50}, Case{3, 6, 30}}) {
    double v = -1;
    sec_panel_value_max(1, table, v, 0, c.q, c.closing, 3, 1, 6, first);
    EXPECT_DOUBLE_EQ(v, c.expected) << c.q << " " << c.closing;
  }
}

class AllowableTest : public ::testing::Test {
 protected:
  AllowableTest() {
    platform::HeadlessOptions o;
    o.program_name = "allowable-test";
    runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
    path_ = path_text(folder_ / "RUN.CHK");
    areas().run_file_names_area.check_listing_path = path_;
    runtime_->units().open(1003, path_, OpenMode::write);
    runtime_->units().write_line(1003, " an earlier finding");
    auto& grid = areas().girder_grid_area;
    grid.main_girder_names.resize(1);
    grid.main_girder_names(1) = "G1";
    grid.cross_line_names.resize(6);
    grid.cross_line_names(3) = "C3";
    first_.resize(1);
    first_(1) = 1;
    distances_.resize(1, 6, 2, 4);
    set_distances(4.0);
    areas().run_control_area.compression_u_flg = "全強"_sj;
  }
  ~AllowableTest() override { runtime_->units().close_all(); }

  void set_distances(double l) {
    for (int p = 1; p <= 6; ++p)
      for (int k = 1; k <= 4; ++k) distances_(1, p, 1, k) = l;
  }
  struct Result {
    int status = -1;
    std::array<double, 4> l{};
    std::array<double, 2> tension{}, compression{}, web_tension{};
    double tau = 0, reference = 1e100;
  };
  Result run(int mode = 0, int report = 1, std::array<std::int32_t, 2> limit_t = {100, 100},
             std::array<std::int32_t, 2> limit_b = {1000, 1000}) {
    Result r;
    r.status = sec_allowable_compression_stress(1, 3, report, mode, 0, limit_t, limit_b, distances_, r.l, r.tension,
                                                r.compression, r.web_tension, r.tau, r.reference, 1, 6, first_, 0,
                                                grade_u, grade_l, grade_w, b_u, t_u, b_l, t_l, h_w, t_w);
    return r;
  }
  std::string listing() {
    runtime_->units().flush(1003);
    std::ifstream in(folder_ / "RUN.CHK", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return cp932_to_utf8(s.str());
  }
  int count(std::string_view what) {
    int n = 0;
    for (const std::string& line : runtime_->transcript()) n += line.find(what) != std::string::npos;
    return n;
  }
  static double lateral(std::string_view grade, double b, double t, double l, double h_w, double t_w) {
    double s = 0;
    mat::mat_allowable_bending_compression(grade, static_cast<int>(t * 1000 + 0.5), s, h_w * t_w * 1e6, b * t * 1e6,
                                           b * 1000, l * 1000);
    return s;
  }
  static double local(std::string_view grade, double b, double t, double t_w) {
    double s = 0, lo = 0, hi = 0;
    mat::mat_allowable_outstanding_plate(grade, t * 1000, s, (b - t_w) * 500, lo, hi);
    return s;
  }

  testing::TestFolder folder_{"kavo_allowable"};
  AreasGuard guard_;
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;
  std::string path_;
  Array1<std::int32_t> first_;
  Array4<double> distances_;
  std::string grade_u = "SM400", grade_l = "SM400", grade_w = "SM400";
  double b_u = 0.5, t_u = 0.010, b_l = 0.3, t_l = 0.030, h_w = 2.0, t_w = 0.009;
};

TEST_F(AllowableTest, UpperFlangeRuleBySettingLowerFlangeAlwaysTheSmallerRule) {
  // Upper: a wide thin flange whose outstanding half governs; lower: a long fixed-point
  // distance on a narrow flange so that lateral buckling governs.
  set_distances(6.0);
  const double lat_u = lateral("SM400", b_u, t_u, 6.0, h_w, t_w), loc_u = local("SM400", b_u, t_u, t_w);
  const double lat_l = lateral("SM400", b_l, t_l, 6.0, h_w, t_w), loc_l = local("SM400", b_l, t_l, t_w);
  ASSERT_LT(loc_u, lat_u);
  ASSERT_LT(lat_l, loc_l);
  double full = 0;
  mat::mat_allowable_bending_stress("SM400", 10, full);
  struct Case {
    const char* setting;
    double upper;
  };
  for (const Case& c : {Case{"全強", full}, Case{"曲げ", lat_u}, Case{"局部", loc_u}, Case{"LFLG", std::min(lat_u, loc_u)}}) {
    areas().run_control_area.compression_u_flg = utf8_to_cp932(c.setting);
    const Result r = run();
    EXPECT_DOUBLE_EQ(r.compression[0], c.upper) << c.setting;
    EXPECT_DOUBLE_EQ(r.compression[1], std::min(lat_l, loc_l)) << c.setting;
    EXPECT_EQ(r.status, sizing_go_on);
  }
  // Web and tension entries, and the four distances of the panel rule.
  const Result r = run();
  double tau = 0, sigma_t = 0, sigma_w = 0;
  mat::mat_allowable_shear("SM400", 9, tau);
  mat::mat_allowable_axial_tension("SM400", 10, sigma_t);
  mat::mat_allowable_axial_tension("SM400", 9, sigma_w);
  EXPECT_DOUBLE_EQ(r.tau, tau);
  EXPECT_DOUBLE_EQ(r.tension[0], sigma_t);
  EXPECT_EQ(r.web_tension, (std::array<double, 2>{sigma_w, sigma_w}));
  EXPECT_EQ(r.l, (std::array<double, 4>{6, 6, 6, 6}));
}

TEST_F(AllowableTest, ModeOneFormsTheReferenceFromBothRulesOfTheUpperFlangeOnly) {
  set_distances(6.0);
  const double lat_u = lateral("SM400", b_u, t_u, 6.0, h_w, t_w), loc_u = local("SM400", b_u, t_u, t_w);
  for (const char* setting : {"全強", "曲げ", "局部", "LFLG"}) {
    areas().run_control_area.compression_u_flg = utf8_to_cp932(setting);
    const Result r0 = run(0), r1 = run(1);
    EXPECT_DOUBLE_EQ(r1.reference, std::min(lat_u, loc_u)) << setting;
    EXPECT_DOUBLE_EQ(r0.reference, 1e100) << setting;  // mode 0 leaves it
    EXPECT_EQ(r1.compression, r0.compression) << setting;  // and mode 1 changes no allowable
  }
  EXPECT_DOUBLE_EQ(run(0).compression[0], std::min(lat_u, loc_u));  // "LFLG", the last setting
}

TEST_F(AllowableTest, ThicknessClassesTakeTheRoundedThickness) {
  // 40.495 mm is a 40 mm plate, 40.5 mm a 41 mm plate (the class above 40 mm).
  double upto40 = 0, over40 = 0;
  mat::mat_allowable_axial_tension("SM490Y", 40, upto40);
  mat::mat_allowable_axial_tension("SM490Y", 41, over40);
  ASSERT_GT(upto40, over40);
  grade_u = "SM490Y";
  t_u = 0.040495;
  EXPECT_DOUBLE_EQ(run().tension[0], upto40);
  t_u = 0.0405;
  EXPECT_DOUBLE_EQ(run().tension[0], over40);
}

TEST_F(AllowableTest, NonPositiveAllowableIsReportedOnlyWhenTheFlangeCannotGrow) {
  set_distances(200.0);  // far beyond the lateral-buckling table: allowable -1
  areas().run_control_area.compression_u_flg = "曲げ"_sj;
  areas().run_control_area.automatic_section = -1;
  runtime_->add_script("answer no\nanswer no\n");
  // Can still grow (limits above the plates): passed back, not reported.
  Result r = run(0, 1, {100, 100}, {1000, 1000});
  EXPECT_LE(r.compression[0], 0.0);
  EXPECT_EQ(count("message-box"), 0);
  // Report switch off: not reported either.
  r = run(0, 0, {10, 30}, {500, 300});
  EXPECT_EQ(count("message-box"), 0);
  // At both limits: 21.995 mm counts as 22 for the limit test.
  t_u = 0.021995;
  r = run(0, 1, {22, 100}, {500, 1000});
  EXPECT_EQ(r.status, sizing_go_on);
  EXPECT_EQ(count("message-box"), 1);
  EXPECT_EQ(count("viewer check-listing"), 1);
  EXPECT_EQ(areas().section_sizing_state_area.NegativeAllowableWarningCount, 1);
  const std::string text = listing();
  // Appended: the earlier finding survives, the message follows it.
  EXPECT_EQ(text.find(" an earlier finding"), 0u);
  EXPECT_NE(text.find(" Unknown error in 許容応力度(最小幅か固定点間距離入力エラー）"), std::string::npos);
  EXPECT_NE(text.find("\nこのエラー無視すると許容応力度<0となります．"), std::string::npos);
  EXPECT_NE(text.find("   主桁=G1  横桁=C3"), std::string::npos);
  EXPECT_NE(text.find("N04:メモ帳(NOTEPAD.EXE)を終了してください！"), std::string::npos);
  // Without automatic sizing it is reported whatever the limits.
  areas().run_control_area.automatic_section = 0;
  r = run(0, 1, {100, 100}, {1000, 1000});
  EXPECT_EQ(count("message-box"), 2);
  // The listing stays open for the rest of the run.
  EXPECT_TRUE(runtime_->units().is_open(1003));
}

TEST_F(AllowableTest, AtMostThreeMessagesAndYesStopsWithInputErrors) {
  set_distances(200.0);
  areas().run_control_area.compression_u_flg = "曲げ"_sj;
  areas().run_control_area.automatic_section = 0;
  runtime_->add_script("answer no\nanswer no\nanswer yes\nanswer yes\n");
  EXPECT_EQ(run().status, sizing_go_on);
  EXPECT_EQ(run().status, sizing_go_on);
  EXPECT_EQ(run().status, sizing_stop_input_errors);
  // The fourth non-positive allowable passes silently.
  const Result r = run();
  EXPECT_EQ(r.status, sizing_go_on);
  EXPECT_LE(r.compression[0], 0.0);
  EXPECT_EQ(count("message-box"), 3);
  EXPECT_EQ(areas().section_sizing_state_area.NegativeAllowableWarningCount, 3);
}

}  // namespace
}  // namespace kavo::section
