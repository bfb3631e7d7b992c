// Allowable stresses of a welded I-section (stringers and bracket girders).
#include <cmath>
#include <string>

#include "kavo/section/input/ctrl_i_section.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using testing::InputTest;

class CtrlISectionTest : public InputTest {
 protected:
  struct Result {
    ReadOutcome out;
    std::array<double, 2> tension{}, compression{}, web_tension{};
    double shear = 0;
  };
  // SM400 flanges 300 x 20 (upper) and b_l x t_l, web 600 x 9, fixed points 3 m apart.
  Result run(std::int32_t mode, const std::string& condition, double b_l = 0.3, double t_l = 0.02,
             std::array<double, 2> lengths = {3.0, 3.0}, const char* web = "SM400", double t_w = 0.009,
             double b_u = 0.3) {
    Result r;
    r.out = zoz_allowable_flange_stress_2(1003, check_path_, mode, sj(condition), lengths, r.tension, r.compression,
                                          r.web_tension, "SM400", "SM400", web, r.shear, b_u, 0.02, b_l, t_l, 0.6, t_w);
    return r;
  }
};

TEST_F(CtrlISectionTest, FullStrengthUpperFlangeAndBucklingOfTheLowerFlange) {
  load("TITLE\n");
  const Result r = run(1, "全強");
  EXPECT_EQ(r.out, ReadOutcome::go_on);
  EXPECT_DOUBLE_EQ(r.tension[0], 140);
  EXPECT_DOUBLE_EQ(r.compression[0], 140);  // the basic value, no buckling reduction
  // Lower flange: l / b = 10, Aw / Ac = 0.9: 140 - 2.4 (10 - 4.5); the outstanding half
  // (145.5 mm over 20 mm) is within b / t = 12.8 and keeps 140.
  EXPECT_NEAR(r.compression[1], 140 - 2.4 * 5.5, 1e-9);
  EXPECT_DOUBLE_EQ(r.shear, 80);
  EXPECT_DOUBLE_EQ(r.web_tension[0], 140);
  EXPECT_DOUBLE_EQ(r.web_tension[1], 140);
  EXPECT_TRUE(listing().empty());
}

TEST_F(CtrlISectionTest, ModeTwoTakesTheBasicValueForBothFlanges) {
  load("TITLE\n");
  const Result r = run(2, "局部", 0.6, 0.012, {20.0, 20.0});
  EXPECT_EQ(r.out, ReadOutcome::go_on);
  EXPECT_DOUBLE_EQ(r.compression[0], 140);
  EXPECT_DOUBLE_EQ(r.compression[1], 140);
}

TEST_F(CtrlISectionTest, LocalConditionReplacesTheLateralValueOfTheUpperFlange) {
  load("TITLE\n");
  const Result r = run(1, "局部");
  EXPECT_DOUBLE_EQ(r.compression[0], 140);  // outstanding-plate value, larger than the lateral one
  EXPECT_NEAR(r.compression[1], 126.8, 1e-9);
  // A wide thin lower flange: 23000 (t / b')^2 with b' = (600 - 9) / 2.
  const Result w = run(1, "LFLG", 0.6, 0.012, {1.0, 1.0});
  EXPECT_NEAR(w.compression[1], 23000 * std::pow(12 / 295.5, 2), 1e-9);
  EXPECT_NEAR(w.compression[0], 140, 1e-9);  // LFLG: the smaller of both rules (c = 3.3 here)
}

TEST_F(CtrlISectionTest, WebThicknessClassesOfShearAndTension) {
  load("TITLE\n");
  // 40.6 mm: shear class 40 (thin plate), tension class 41 (thick plate), SM490Y.
  const Result r = run(1, "全強", 0.3, 0.02, {3.0, 3.0}, "SM490Y", 0.0406);
  EXPECT_DOUBLE_EQ(r.shear, 120);
  EXPECT_DOUBLE_EQ(r.web_tension[0], 195);
}

TEST_F(CtrlISectionTest, NonPositiveAllowableStopsNamingTheUpperFlangeFirst) {
  load("TITLE\n");
  unit_table().write_line(1003, "an earlier line");
  const Result r = run(1, "LFLG", 0.31, 0.02, {10.0, 12.0}, "SM400", 0.009, 0.3);
  EXPECT_EQ(r.out, ReadOutcome::stop_input_errors);
  EXPECT_EQ(exit_status(r.out), 1);
  ASSERT_EQ(runtime().viewer_calls.size(), 1u);
  EXPECT_FALSE(runtime().viewer_calls[0].listing_open);
  const auto l = listing();
  ASSERT_EQ(l.size(), 9u);  // started anew: the earlier line is gone
  EXPECT_EQ(l[0], " Unknown error in 許容応力度(最小幅か固定点間距離入力エラー）");
  EXPECT_EQ(l[1], " このエラー無視すると許容応力度<0となります．予想外の結果になる可能性があります．");
  EXPECT_NE(l[2].find("フランジ幅(mm)  =   300.0"), std::string::npos) << l[2];
  EXPECT_NE(l[3].find("固定点間距離(m) =   10.0"), std::string::npos) << l[3];
  EXPECT_EQ(l[5], "   302か304にFLGの最小幅や最小板厚を修正して下さい．");
  EXPECT_EQ(l[7], " N04:メモ帳(NOTEPAD.EXE)を終了してください！");
}

}  // namespace
}  // namespace kavo::section
