// Results of the indeterminate-force analysis, from small result files written here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "design_test_folder.hpp"
#include "indeterminate_result_files.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/comp_indeterminate.hpp"
#include "kavo/section/input/results_files.hpp"
#include "kavo/units.hpp"
#include "work_array_fixture.hpp"

namespace kavo::section {
namespace {

namespace ct = composite_table;
namespace fs = std::filesystem;


// Girder G1 of three members over cross lines 1..4 (elements 1..3); G2 of one member over
// cross lines 2..3 (element 4, of the flagged element type 2).
class IndeterminateResultsTest : public ::testing::Test {
 protected:
  AreasGuard guard;
  platform::HeadlessRuntime runtime{platform::HeadlessOptions{}};
  platform::RuntimeScope scope{runtime};
  // Own folder per test, removed with the fixture.
  testing::TestFolder folder{"kavo_comp_indeterminate"};
  fs::path dir = folder.path();
  std::vector<std::string> case_names = {"クリップ_不静定力", "乾燥収縮_不静定力", "温度差_不静定力", "ほか"};

  void SetUp() override {
    fs::create_directories(dir / "BR_計算結果" / "BR_不静定力_計算結果");
    auto& a = areas();
    a.run_file_names_area.input_base_path = path_text(dir / "BR");
    a.run_file_names_area.input_name = "BR";
    a.girder_grid_area.main_girder_count = 2;
    a.girder_grid_area.cross_line_count = 4;
    auto& m = a.main_girder_model_area;
    m.first_cross_line.resize(2);
    m.panel_count.resize(2);
    m.first_cross_line(1) = 1;
    m.panel_count(1) = 3;
    m.first_cross_line(2) = 2;
    m.panel_count(2) = 1;
    a.design_counts_area.temperature_case_code = 3;
    testing::allocate_work_array(ct::computed_moment, WorkElement::real, {2, 4, 4, 2}, 7.0);
    testing::allocate_work_array(ct::computed_shear, WorkElement::real, {2, 4, 4, 2}, 7.0);
  }
  void TearDown() override { runtime.units().close_all(); }
  void write(const std::string& suffix, const std::vector<unsigned char>& bytes) {
    std::ofstream(dir / "BR_計算結果" / "BR_不静定力_計算結果" / ("BR_不静定力" + suffix), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void write_z1d(bool element_table = true, std::int32_t element_of_g2 = 4) {
    testing::IndeterminateResultModel model;
    for (const auto& n : case_names) model.case_names.push_back(utf8_to_cp932(n));
    model.element_types = {1, 1, 1, 2};
    model.type_axis_flags = {false, true};
    model.element_table = element_table;
    model.girder_count = 2;
    model.cross_line_count = 4;
    model.element_numbers = {1, 2, 3, 0, element_of_g2, 0};
    write(".Z1D", testing::indeterminate_z1d_bytes(model));
  }
  // Value k of element v and file case h is 1000 v + 100 h + k.
  void write_z3f(std::int32_t values = 12) {
    std::vector<double> v;
    for (int e = 1; e <= 4; ++e)
      for (int h = 1; h <= 4; ++h)
        for (int k = 1; k <= values; ++k) v.push_back(1000.0 * e + 100.0 * h + k);
    write(".Z3F", testing::indeterminate_z3f_bytes(4, 4, values, v));
  }
  double moment(int g, int p, int c, int s) { return areas().work_array_area(ct::computed_moment).real(g, p, c, s); }
  double shear(int g, int p, int c, int s) { return areas().work_array_area(ct::computed_shear).real(g, p, c, s); }
};

TEST_F(IndeterminateResultsTest, EndForcesOfTheGirderMembersByCase) {
  write_z1d();
  write_z3f();
  bool ok = false;
  comp_read_indeterminate_results(ok);
  ASSERT_TRUE(ok);
  // Creep is file case 1 ("クリップ"), shrinkage case 2, the only temperature case 3.
  EXPECT_DOUBLE_EQ(moment(1, 1, 1, 2), 1105.0);
  EXPECT_DOUBLE_EQ(moment(1, 2, 1, 1), -1111.0);
  EXPECT_DOUBLE_EQ(shear(1, 2, 2, 2), 2203.0);
  EXPECT_DOUBLE_EQ(shear(1, 4, 3, 1), -3309.0);
  EXPECT_DOUBLE_EQ(moment(1, 1, 1, 1), 0.0);  // outside the girder's ends
  EXPECT_DOUBLE_EQ(moment(1, 4, 3, 2), 0.0);
  EXPECT_DOUBLE_EQ(moment(1, 2, 4, 1), 7.0);  // no fourth case is read
  // G2, one member of the flagged element type: -V6 and V12 as moments, V2 and -V8 as shears.
  EXPECT_DOUBLE_EQ(moment(2, 2, 1, 2), -4106.0);
  EXPECT_DOUBLE_EQ(moment(2, 3, 1, 1), 4112.0);
  EXPECT_DOUBLE_EQ(shear(2, 2, 2, 2), 4202.0);
  EXPECT_DOUBLE_EQ(shear(2, 3, 2, 1), -4208.0);
  EXPECT_DOUBLE_EQ(shear(2, 2, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(shear(2, 3, 1, 2), 0.0);
}

TEST_F(IndeterminateResultsTest, MissingOrInconsistentFilesFailWithoutStoring) {
  bool ok = true;
  comp_read_indeterminate_results(ok);  // no files
  EXPECT_FALSE(ok);
  write_z1d(false);
  write_z3f();
  comp_read_indeterminate_results(ok);  // no element table
  EXPECT_FALSE(ok);
  write_z1d(true, 9);
  comp_read_indeterminate_results(ok);  // an element number beyond the elements of .Z3F
  EXPECT_FALSE(ok);
  EXPECT_DOUBLE_EQ(moment(1, 1, 1, 2), 7.0);
  write_z1d();
  write_z3f(11);
  comp_read_indeterminate_results(ok);  // fewer than 12 values per element and case
  EXPECT_FALSE(ok);
  EXPECT_DOUBLE_EQ(moment(1, 1, 1, 2), 7.0);
}

}  // namespace
}  // namespace kavo::section
