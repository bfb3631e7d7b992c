// The cross-section line table from the loads of the grillage input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <vector>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/secblk_design.hpp"

namespace kavo::section {
namespace {

// Grid lines parallel to x at fixed plan offsets y (m), cross lines 6 m apart; the reference
// grid line at y = 0. Square spacings are the offset differences; skew angles are right
// angles; the gradient between girders is given per cross line.
class GridLoad : public ::testing::Test {
 protected:
  GridLoad() {
    dir_ = testing::unique_test_folder("kavo_gridload");
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    platform::HeadlessOptions o;
    o.program_name = "gridload-test";
    runtime_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*runtime_);
    areas().run_file_names_area.data_name = path_text(dir_ / "BRIDGE");
    geo.grid_line_point_xy = [this](std::int32_t line, std::int32_t cross, double& x, double& y) {
      if (line < 1 || line > static_cast<std::int32_t>(y_of.size())) return false;
      x = (cross - 1) * 6.0;
      y = y_of[line - 1] + (line == varying_line ? extra[cross - 1] : 0.0);
      return true;
    };
    geo.girder_perpendicular_spacing = [this](std::int32_t p, std::int32_t q, std::int32_t, bool& valid, double& s,
                                              double& angle) {
      s = std::fabs(y_of[p - 1] - y_of[q - 1]);
      valid = s >= 0.001;
      angle = std::numbers::pi / 2;
    };
    geo.girder_value_at_crossing = [this](std::int32_t a, std::int32_t b, std::int32_t i, double& v, bool& valid,
                                          double&) {
      crossings.push_back({a, b});
      v = gradient[i - 1];
      valid = true;
    };
    geo.girder_value_at_crossing_line = [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, double& v,
                                           bool& valid, double&) {
      v = 0;
      valid = false;
    };
    geo.grid_end_skew_angles = [](double& a, double& b, std::int32_t, std::int32_t, std::int32_t) {
      a = b = std::numbers::pi / 2;
    };
    geo.girder_span_at_point = [this](std::int32_t, std::int32_t& f, std::int32_t& l) {
      f = 1;
      l = girders;
    };
  }
  ~GridLoad() override {
    runtime_->units().close_all();
    scope_.reset();
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void grid(std::vector<std::string> lines, std::vector<double> ys, int nl, int reference) {
    GirderGridArea& gr = areas().girder_grid_area;
    gr.cross_line_count = nl;
    gr.main_girder_count = girders;
    gr.line_count = static_cast<std::int32_t>(lines.size());
    gr.line_names.resize(gr.line_count);
    for (std::size_t i = 0; i < lines.size(); ++i) gr.line_names(static_cast<std::int32_t>(i + 1)) = lines[i];
    y_of = ys;
    extra.assign(static_cast<std::size_t>(nl), 0.0);
    gradient.assign(static_cast<std::size_t>(nl), 0.0);
    m.reference_grid_line = reference;
    m.section_line_ends.resize(nl, 20, 2);
    m.section_line_heights.resize(nl, 20, 2);
    m.section_line_gradients.resize(nl, 20);
    m.section_line_pavement.resize(nl, 20);
    m.section_line_widths.resize(nl, 20);
    m.girder_other_heights.resize(girders, nl, 6);
    m.girder_other_heights.fill(0.075);
  }
  void abd(std::string_view utf8) { std::ofstream(dir_ / "BRIDGE.ABD", std::ios::binary) << utf8_to_cp932(utf8); }

  AreasGuard guard_;
  MainGirderModelArea& m = areas().main_girder_model_area;
  GridLoadGeometry geo;
  std::vector<double> y_of, extra, gradient;
  std::vector<std::pair<int, int>> crossings;
  int varying_line = 0, girders = 4;
  std::filesystem::path dir_;
  std::unique_ptr<platform::HeadlessRuntime> runtime_;
  std::unique_ptr<platform::RuntimeScope> scope_;
};

TEST_F(GridLoad, CurbsRailingsSidewalksAndCarriageways) {
  grid({"L1", "L2", "CL", "L4", "L5"}, {-5.0, -4.5, 0.0, 4.5, 5.0}, 3, 3);
  abd("[GRID_COMMON]\nGIRDER_TYPE 1\n[END]\n"
      "[GRID_LOAD]\n"
      "!  種類   荷重名   左線  右線  高さ1  高さ2\n"
      "LINE_S 左地覆 L1 L2 0.30 0.25\n"
      "LINE_L 壁高欄 L4 L5 0 10.3\n"
      "LINE_S 左地覆 L2 L1 0.5 0.5\n"
      "LINE_S 地覆 L1 L2 0.5 0.5\n"
      "SURFACE 左歩道 L9 L2 0.1 0.1\n"
      "SURFACE 歩道(左) L1 L2 0.1 0.1\n"
      "LIVE BL1 L2 CL CL L4\n"
      "LINE_S 中央分離帯 CL L4 0.2 0.2\n"
      "[END]\n");
  abd_read_grid_load(geo);
  for (int i = 1; i <= 3; ++i) {
    // Left curb: the line nearer the reference line first.
    EXPECT_EQ(m.section_line_ends(i, 1, 1), 2);
    EXPECT_EQ(m.section_line_ends(i, 1, 2), 1);
    EXPECT_DOUBLE_EQ(m.section_line_heights(i, 1, 1), 250.0);
    EXPECT_DOUBLE_EQ(m.section_line_heights(i, 1, 2), 300.0);
    EXPECT_DOUBLE_EQ(m.section_line_widths(i, 1), 500.0);
    // The railing took the right curb: (10.3 - 0.5) / 0.5 / 24.5 = 0.80 m of concrete.
    EXPECT_EQ(m.section_line_ends(i, 2, 1), 5);
    EXPECT_DOUBLE_EQ(m.section_line_heights(i, 2, 1), 800.0);
    // The first left sidewalk row named no grid line but took the kind.
    EXPECT_EQ(m.section_line_ends(i, 3, 1), 0);
    // Carriageways from the live load, heights 0.
    EXPECT_EQ(m.section_line_ends(i, 8, 1), 3);
    EXPECT_EQ(m.section_line_ends(i, 8, 2), 2);
    EXPECT_DOUBLE_EQ(m.section_line_widths(i, 8), 4500.0);
    EXPECT_EQ(m.section_line_ends(i, 9, 1), 4);
    EXPECT_DOUBLE_EQ(m.section_line_heights(i, 9, 1), 0.0);
    EXPECT_DOUBLE_EQ(m.section_line_pavement(i, 8), 75.0);
    EXPECT_EQ(m.section_line_ends(i, 7, 1), 3);
    EXPECT_DOUBLE_EQ(m.section_line_heights(i, 7, 2), 200.0);
  }
  // Four girders: the left carriageway between girders 1 and 2, the right one 4 and 3.
  ASSERT_GE(crossings.size(), 2u);
  EXPECT_EQ(crossings.front(), (std::pair<int, int>{1, 2}));
  EXPECT_EQ(crossings.back(), (std::pair<int, int>{4, 3}));
  EXPECT_EQ(m.centre_line_number, 3);
}

TEST_F(GridLoad, NewLayoutRowsNeedTheirCrossLineFields) {
  grid({"L1", "L2", "L3"}, {-5.0, -4.5, 0.0}, 2, 3);
  abd("[GRID_LOAD_NEW]\nLINE_S 左地覆 L1 L2 0.3 0.3\nLINE_S 左地覆 L1 L2 C1 C2 0.3 0.3\n"
      "LINE_S 右地覆 L1 L2 C1 C2 0.2 0.25\n[END]\n");
  abd_read_grid_load(geo);
  EXPECT_EQ(m.section_line_ends(1, 1, 1), 0);  // the six-field row took the kind
  EXPECT_DOUBLE_EQ(m.section_line_heights(2, 2, 1), 200.0);  // right kind: farther line first
  EXPECT_DOUBLE_EQ(m.section_line_heights(2, 2, 2), 250.0);
  EXPECT_EQ(m.section_line_ends(2, 2, 1), 1);
}

TEST_F(GridLoad, GradientsAndWidthsAreSmoothed) {
  girders = 2;
  grid({"L1", "L2", "L3", "L4"}, {-5.0, -4.0, 0.0, 3.0}, 4, 3);
  varying_line = 1;
  extra = {-0.498, -0.501, -0.502, -0.540};  // widths 1498, 1501, 1502, 1540 against L2 at -4.0
  gradient = {2.04, 2.00, 1.97, 2.01};
  abd("[GRID_LOAD]\nSURFACE 左歩道 L1 L2 0.1 0.1\nLIVE AL L3 L4\n[END]\n");
  abd_read_grid_load(geo);
  EXPECT_NEAR(m.section_line_widths(1, 3), 1501.0, 1e-9);
  EXPECT_NEAR(m.section_line_widths(2, 3), 1501.0, 1e-9);
  EXPECT_NEAR(m.section_line_widths(3, 3), 1501.0, 1e-9);
  EXPECT_NEAR(m.section_line_widths(4, 3), 1540.0, 1e-9);
  for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(m.section_line_gradients(i, 8), 2.0);
  EXPECT_DOUBLE_EQ(m.section_line_widths(1, 8), 3000.0);
  // Two girders: the left carriageway takes the gradient between girders 1 and 2.
  ASSERT_EQ(crossings.size(), 4u);
  for (const auto& c : crossings) EXPECT_EQ(c, (std::pair<int, int>{1, 2}));
}

// A row naming one grid line that does not exist loads nothing, whichever side it is on.
TEST_F(GridLoad, RowWithOneUnknownGridLineIsSkipped) {
  grid({"L1", "L2", "L3"}, {-5.0, -4.5, 0.0}, 2, 3);
  abd("[GRID_LOAD]\nLINE_S 左地覆 L9 L2 0.3 0.3\nLINE_S 右地覆 L1 L9 0.2 0.2\n[END]\n");
  abd_read_grid_load(geo);
  for (int i = 1; i <= 2; ++i)
    for (int kind = 1; kind <= 2; ++kind) {
      EXPECT_EQ(m.section_line_ends(i, kind, 1), 0) << i << kind;
      EXPECT_EQ(m.section_line_ends(i, kind, 2), 0) << i << kind;
      EXPECT_DOUBLE_EQ(m.section_line_heights(i, kind, 1), 0.0) << i << kind;
      EXPECT_DOUBLE_EQ(m.section_line_widths(i, kind), 0.0) << i << kind;
    }
}

TEST_F(GridLoad, ATableFromBlock316IsLeftAlone) {
  grid({"L1", "L2"}, {-5.0, 0.0}, 2, 2);
  m.section_lines_automatic = 0;
  m.section_line_widths(1, 1) = 1498;
  m.section_line_widths(2, 1) = 1500;
  abd("[GRID_LOAD]\nLINE_S 左地覆 L1 L2 0.3 0.3\n[END]\n");
  abd_read_grid_load(geo);
  EXPECT_EQ(m.section_line_ends(1, 1, 1), 0);
  EXPECT_DOUBLE_EQ(m.section_line_widths(1, 1), 1498.0);
  EXPECT_EQ(m.centre_line_number, 0);
}

TEST_F(GridLoad, CentreLineChoice) {
  struct Case {
    std::vector<std::string> names;
    std::int32_t force_file_cl, named, expected;
  };
  const Case cases[] = {{{"A", "B", "C", "D", "E", "F", "G"}, 0, 0, 3},
                        {{"A"}, 0, 0, 1},
                        {{"A", "cl  ", "CL"}, 0, 0, 2},
                        {{"A", "B", "C"}, 3, 0, 3},
                        {{"A", "CL"}, 0, 1, 1}};
  for (const auto& c : cases) {
    grid(c.names, std::vector<double>(c.names.size(), 0.0), 2, 1);
    areas().design_driver_area.cl_line_number = c.force_file_cl;
    m.centre_line_number = c.named;
    abd_read_grid_load(geo);  // no .ABD: smoothing and the centre line only
    EXPECT_EQ(m.centre_line_number, c.expected) << c.names.size();
  }
}

}  // namespace
}  // namespace kavo::section
