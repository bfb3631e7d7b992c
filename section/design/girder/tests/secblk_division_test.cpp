// The girder division after the splice and section points, and the girder-block readers
// bound for the section block group, run on a small data file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/secblk_design.hpp"
#include "kavo/section/input/runfiles.hpp"

namespace kavo::section {
namespace {

class Division : public ::testing::Test {
 protected:
  Division() {
    dir_ = testing::unique_test_folder("kavo_secblk");
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~Division() override {
    if (runtime_) runtime_->units().close_all();
    scope_.reset();
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // ng girders over nl cross lines, 6 m apart, with the tables of the readers allocated.
  void model(int ng, int nl, int capacity = 6) {
    GirderGridArea& gr = areas().girder_grid_area;
    gr.main_girder_count = ng;
    gr.cross_line_count = nl;
    gr.main_girder_names.resize(ng);
    gr.cross_line_names.resize(nl);
    for (int g = 1; g <= ng; ++g) gr.main_girder_names(g) = "G" + std::to_string(g);
    for (int k = 1; k <= nl; ++k) gr.cross_line_names(k) = "C" + std::to_string(k);
    m.first_cross_line.resize(ng);
    m.panel_count.resize(ng);
    m.girder_section_code.resize(ng);
    m.limit_value_mark.resize(ng);
    areas().design_driver_area.splice_point_capacity = capacity;
    areas().design_driver_area.section_point_capacity = capacity;
    secblk_allocate_tables();
    m.girder_point_station.resize(ng, nl);
    m.web_point_station.resize(ng, nl, 4);
    for (int g = 1; g <= ng; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = nl - 1;
      for (int k = 1; k <= nl; ++k) {
        m.girder_point_station(g, k) = m.web_point_station(g, k, 1) = m.web_point_station(g, k, 2) = (k - 1) * 6.0;
        for (int w = 1; w <= 2; ++w)
          if (k < nl) {
            m.vstiff_count(g, k, w) = 2;
            for (int s = 1; s <= 3; ++s) m.vstiff_spacing(g, k, s, w) = 2.0;
          }
      }
    }
  }
  void splice(int g, int k, const char* name, int p, int s, double d, int w = 1) {
    m.splice_names(g, k) = name;
    m.splice_cross_line(g, k, w) = p;
    m.splice_vstiff_no(g, k, w) = s;
    m.splice_offset(g, k, w) = d;
    m.splice_joint_kind(g, k, w) = k;
  }
  void load(std::string_view zoz_utf8, std::string_view script = "") {
    platform::HeadlessOptions o;
    o.program_name = "secblk-test";
    o.script_text = std::string(script);
    o.viewer_check_listing = "NOTEPAD.EXE";
    runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
    const auto zoz = dir_ / "BRIDGE.ZOZ";
    std::ofstream(zoz, std::ios::binary) << utf8_to_cp932(zoz_utf8);
    check_path_ = path_text(dir_ / "BRIDGE.CHK");
    UnitTable& u = runtime_->units();
    ASSERT_EQ(u.open(1001, path_text(zoz), OpenMode::read), IoStatus::ok);
    ASSERT_EQ(u.open(1000, path_text(dir_ / "BRIDGE.inn"), OpenMode::write), IoStatus::ok);
    zoz_make_work_copy(1001, 1000);
    u.close(1001);
    ASSERT_EQ(u.open(1001, path_text(dir_ / "BRIDGE.inn"), OpenMode::read), IoStatus::ok);
    ASSERT_EQ(u.open(1003, check_path_, OpenMode::write), IoStatus::ok);
    areas().run_file_names_area.check_listing_path = check_path_;
  }

  AreasGuard guard_;
  MainGirderModelArea& m = areas().main_girder_model_area;
  std::filesystem::path dir_;
  std::string check_path_;
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;
  std::int32_t state = 0, code = 2;
};

TEST_F(Division, SplicesAreOrderedAndMakeTheSections) {
  model(2, 4);
  m.splice_count(1) = 3;
  splice(1, 1, "J3", 3, 1, 0.5);  // 12 + 2 + 0.5
  splice(1, 2, "J1", 1, 2, 1.0);  // 5
  splice(1, 3, "J2", 2, 0, 1e-9);  // 6 + 1e-9
  zoz_process_splice_points(state, code);
  EXPECT_EQ(m.splice_names(1, 1), "J1");
  EXPECT_EQ(m.splice_names(1, 3), "J3");
  EXPECT_DOUBLE_EQ(m.splice_station(1, 1, 1), 5.0);
  EXPECT_DOUBLE_EQ(m.splice_station(1, 2, 1), 6.0 + 1e-9);
  EXPECT_DOUBLE_EQ(m.splice_station(1, 3, 1), 14.5);
  EXPECT_EQ(m.splice_joint_kind(1, 1, 1), 2);  // the joint kind moves with its splice
  ASSERT_EQ(m.section_count(1), 4);
  const char* names[] = {"SEC1", "SEC2", "SEC3", "SEC4"};
  const double starts[] = {0.0, 5.0, 6.0 + 1e-9, 14.5}, ends[] = {5.0, 6.0 + 1e-9, 14.5, 18.0};
  const int start_lines[] = {1, 1, 2, 3}, end_lines[] = {1, 2, 3, 4};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(m.section_names(1, k), names[k - 1]);
    EXPECT_DOUBLE_EQ(m.section_station(1, k, 1, 1), starts[k - 1]) << k;
    EXPECT_DOUBLE_EQ(m.section_station(1, k, 1, 2), ends[k - 1]) << k;
    EXPECT_EQ(m.section_cross_line(1, k, 1), start_lines[k - 1]) << k;
    EXPECT_EQ(m.section_cross_line(1, k, 2), end_lines[k - 1]) << k;
  }
  // No splices: one section over the whole girder.
  EXPECT_EQ(m.section_count(2), 1);
  EXPECT_EQ(m.section_names(2, 1), "SEC1");
  EXPECT_DOUBLE_EQ(m.section_station(2, 1, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(m.section_station(2, 1, 1, 2), 18.0);
  EXPECT_EQ(m.section_cross_line(2, 1, 2), 4);
}

TEST_F(Division, BoxGirdersGetStationsOnEachWeb) {
  model(1, 3);
  m.girder_section_code(1) = 2;
  for (int k = 1; k <= 3; ++k) m.web_point_station(1, k, 2) = (k - 1) * 6.5;
  m.vstiff_spacing(1, 1, 3, 2) = 2.5;
  m.vstiff_spacing(1, 2, 3, 2) = 2.5;
  m.splice_count(1) = 1;
  splice(1, 1, "J1", 2, 1, 0.5, 1);
  splice(1, 1, "J1", 2, 1, 0.5, 2);
  zoz_process_splice_points(state, code);
  EXPECT_DOUBLE_EQ(m.splice_station(1, 1, 1), 8.5);
  EXPECT_DOUBLE_EQ(m.splice_station(1, 1, 2), 9.0);
  EXPECT_DOUBLE_EQ(m.section_station(1, 2, 2, 1), 9.0);
  EXPECT_DOUBLE_EQ(m.section_station(1, 2, 2, 2), 13.0);
  EXPECT_DOUBLE_EQ(m.section_station(1, 2, 1, 2), 12.0);
}

TEST_F(Division, SectionPointsAreOrderedKeepingTheirNames) {
  model(1, 4);
  state = 1;
  m.section_count(1) = 2;
  m.section_names(1, 1) = "B";  // ends at the girder end
  m.section_cross_line(1, 1, 1) = 4;
  m.section_offset(1, 1, 1) = 1e-6;
  m.section_names(1, 2) = "A";  // ends at 8 m
  m.section_cross_line(1, 2, 1) = 2;
  m.section_vstiff_no(1, 2, 1) = 1;
  zoz_process_splice_points(state, code);
  EXPECT_EQ(m.section_names(1, 1), "A");
  EXPECT_DOUBLE_EQ(m.section_station(1, 1, 1, 2), 8.0);
  EXPECT_EQ(m.section_cross_line(1, 2, 1), 2);
  EXPECT_EQ(m.section_vstiff_no(1, 2, 1), 1);
  EXPECT_DOUBLE_EQ(m.section_station(1, 2, 1, 1), 8.0);
  EXPECT_DOUBLE_EQ(m.section_station(1, 2, 1, 2), 18.0);
}

TEST_F(Division, AGirderWithoutSectionPointsTakesItsSectionsFromItsSplices) {
  model(2, 4);
  state = 1;
  m.section_count(1) = 1;
  m.section_names(1, 1) = "A";
  m.section_cross_line(1, 1, 1) = 4;
  m.splice_count(2) = 1;
  splice(2, 1, "J1", 2, 0, 1e-9);
  zoz_process_splice_points(state, code);
  EXPECT_EQ(m.section_count(1), 1);
  EXPECT_EQ(m.section_names(1, 1), "A");
  ASSERT_EQ(m.section_count(2), 2);
  EXPECT_EQ(m.section_names(2, 2), "SEC2");
  EXPECT_DOUBLE_EQ(m.section_station(2, 2, 1, 1), 6.0 + 1e-9);
  EXPECT_DOUBLE_EQ(m.section_station(2, 2, 1, 2), 18.0);
}

TEST_F(Division, TheBoundReadersFillTheGirderTablesThroughTheGroupReader) {
  model(1, 4);
  m.vstiff_count.fill(0);
  m.vstiff_spacing.fill(0.0);
  load("[SEC_IMAGINATION_POINT]\nG1 G1 C3 C3 NO\n[END]\n"
       "[SEC_H_GIRDER]\nG1 G1 C1 C4 2.0\n[END]\n"
       "[SEC_V_STIFF]\nG1 G1 C1 C4 I 200 10 2 等間隔\n[END]\n"
       "[SEC_SPLICE_POINT]\nJ1 I G1 G1 C2 1 CENTER\n[END]\n");
  SplicePointServices services;
  services.show_progress = [](std::string_view) {};
  const ReadOutcome out = zoz_read_section_blocks(check_path_, false, 1, 1001, 1002, 1003,
                                                  secblk_section_block_readers(services));
  EXPECT_EQ(out, ReadOutcome::go_on);
  EXPECT_EQ(m.panel_point_kind(1, 3, 1), 2);
  EXPECT_DOUBLE_EQ(m.girder_height(1, 4), 2.0);
  // The panel C2-C4 over the virtual point C3 was cut there: 4, 4, 4 m became 4, 2 | 2, 4.
  EXPECT_EQ(m.vstiff_count(1, 2, 1), 1);
  EXPECT_DOUBLE_EQ(m.vstiff_spacing(1, 2, 2, 1), 2.0);
  EXPECT_EQ(m.vstiff_count(1, 3, 1), 1);
  EXPECT_DOUBLE_EQ(m.vstiff_spacing(1, 3, 2, 1), 4.0);
  ASSERT_EQ(m.splice_count(1), 1);
  EXPECT_DOUBLE_EQ(m.splice_offset(1, 1, 1), 1.0);
  EXPECT_DOUBLE_EQ(m.splice_station(1, 1, 1), 11.0);  // 6 + 4 + half of 2
  ASSERT_EQ(m.section_count(1), 2);
  EXPECT_DOUBLE_EQ(m.section_station(1, 2, 1, 2), 18.0);
}

TEST_F(Division, AGroupWithErrorsStopsTheRun) {
  model(1, 3);
  load("[SEC_V_STIFF]\nG1 G1 C1 C3 I 200 10 2 等間隔\n[END]\n", "answer ok\n");
  SplicePointServices services;
  services.show_progress = [](std::string_view) {};
  const ReadOutcome out = zoz_read_section_blocks(check_path_, false, 1, 1001, 1002, 1003,
                                                  secblk_section_block_readers(services));
  EXPECT_EQ(out, ReadOutcome::stop_input_errors);  // no girder heights
  EXPECT_EQ(exit_status(out), 1);
  EXPECT_EQ(m.section_count(1), 0);  // the division did not run
}

}  // namespace
}  // namespace kavo::section
