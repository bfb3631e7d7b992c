// The weathering and "-H" settings settled from the entered materials, the materials rewritten
// to agree, and the splice-gap warning.
#include "drv_internal.hpp"
#include "drv_test_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/design/drv_work_arrays.hpp"

namespace kavo::section {
namespace {

using testing::DriverTest;

class Materials : public DriverTest {
 protected:
  // One designed plate girder with one section and a web of the given grade.
  void prepare(const std::string& web, const char* weathering_utf8, double gap_mm, const std::string& script = "") {
    open_run("TITLE: x\r\n", start_data_file, script);
    auto& a = areas();
    a.girder_grid_area.main_girder_count = 1;
    a.girder_grid_area.cross_line_count = 3;
    a.design_driver_area.v_stiffener_bound = 8;
    a.design_driver_area.section_point_bound = 1;
    wa_allocate(1, 130);
    wa_allocate(139, 159);
    wa_allocate(186, 198);
    auto& m = a.main_girder_model_area;
    m.first_cross_line(1) = 1;
    m.panel_count(1) = 2;
    a.work_array_area(143).set_text("SM400", 1);
    m.web_material(1, 1) = web;
    m.upper_flange_material(1, 1) = "SM490Y";
    m.lower_flange_material(1, 1) = "SM400";
    a.run_control_area.least_grade = "SM400";
    a.run_control_area.no_paint_material_is_used_for_all = sj(weathering_utf8);
    a.run_control_area.h_steel_is_used_for_all = sj("入力");
    a.splice_condition_area.gap_between_members_mm = gap_mm;
  }
  void check() {
    drv::RunContext ctx{services};
    drv::drv_check_material_consistency(ctx);
  }
  bool warned() const {
    for (const auto& l : transcript())
      if (l.find("message-box") != std::string::npos && l.find("耐候性鋼材") != std::string::npos) return true;
    return false;
  }
  DrvServices services = built_services();
};

TEST_F(Materials, AnEnteredWeatheringGradeSettlesTheSettingAndTheOtherPlates) {
  prepare("SMA490W", "入力", 10.0);
  check();
  auto& rc = areas().run_control_area;
  EXPECT_EQ(rc.no_paint_material_is_used_for_all, "YES");
  EXPECT_EQ(rc.h_steel_is_used_for_all, "NO") << "no -H grade entered";
  EXPECT_EQ(areas().design_driver_area.no_paint_material_entered, sj("入力")) << "the entered value is kept";
  EXPECT_EQ(trim_right(areas().main_girder_model_area.lower_flange_material(1, 1).view()), "SMA400W") << "the lower flange follows";
  EXPECT_FALSE(warned());
}

TEST_F(Materials, NoWeatheringGradeMakesTheSettingNoAndAGapIsAskedAbout) {
  prepare("SM490Y", "入力", 10.0, "answer no\n");
  check();
  EXPECT_EQ(areas().run_control_area.no_paint_material_is_used_for_all.view(), "NO" + std::string(18, ' '));
  EXPECT_TRUE(warned()) << "painted steel with a gap between members";
}

TEST_F(Materials, WeatheringWithoutAGapWarnsAndYesLeadsToTheExitConfirmation) {
  prepare("SM490Y", "YES", 0.000000005, "answer yes\nanswer yes\n");
  try {
    check();
    FAIL() << "the run went on";
  } catch (const drv::DrvStop& stop) {
    EXPECT_EQ(stop.code, 2);
  }
  EXPECT_TRUE(warned());
}

TEST_F(Materials, IndividualSettingNeverWarns) {
  prepare("SM490Y", "個別", 0.0);
  check();
  EXPECT_FALSE(warned());
}

}  // namespace
}  // namespace kavo::section
