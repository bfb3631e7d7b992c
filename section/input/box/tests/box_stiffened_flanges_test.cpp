// Sub-panels of box flanges between transverse ribs, and the rib design of a stiffened flange.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/testing/test_folder.hpp"
#include "kavo/units.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/box_stiffened_flanges.hpp"
#include "box_girder_fixture.hpp"
#include "comp_fixture.hpp"

namespace kavo::section {
namespace {

namespace bt = box_table;
using testing::allocate;
using testing::wa;

constexpr int height_table = 177;

// One straight box girder over points 1..4, 10 m apart, web lines at y = +1 and -1 with the
// girder's stations, room for three transverse ribs a panel on both flanges.
class StiffenedFlangeTest : public ::testing::Test {
 protected:
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  void SetUp() override {
    testing::straight_box_girder({.point_tables = true});
    testing::allocate_transverse_ribs(4, 4, 2);
    areas().run_control_area.automatic_cross_rib = -1;
    // Panel 1: real, virtual, real ribs at 2, 5 and 8 m; panel 2: virtual at 3, real at 6;
    // panel 3: one virtual rib at 5.
    panel(1, {{2.0, 300.0}, {5.0, 0.0}, {8.0, 300.0}});
    panel(2, {{3.0, 0.0}, {6.0, 300.0}});
    panel(3, {{5.0, 0.0}});
  }
  // Ribs of panel p on both flanges as (distance from p in m, height in mm).
  void panel(std::int32_t p, std::vector<std::pair<double, double>> ribs) { testing::transverse_ribs(p, std::move(ribs)); }
  // Point 2 without a cross member, with the given virtual-point kind.
  void open_point_2(std::int32_t kind) {
    m.cross_member_kind(1, 2, 1) = 2;
    m.box_rib_class(1, 2) = kind;
  }
};

TEST_F(StiffenedFlangeTest, ForwardWalkMergesVirtualRibsAndOpenPoints) {
  struct Case {
    std::int32_t point_2_kind;  // -2: cross member at point 2
    std::int32_t automatic, p, r, f;
    double length;
    std::int32_t end_point, end_rib;
  };
  const Case cases[] = {
      {-2, -1, 1, 1, 1, 2.0, 1, 1},  // a real rib ends the first sub-panel
      {-2, -1, 1, 2, 1, 6.0, 1, 3},  // through the virtual rib at 5 m
      {-2, 1, 1, 2, 1, 3.0, 1, 2},   // automatic ribs: every rib stiffens
      {-2, -1, 1, 4, 1, 2.0, 1, 4},  // a cross member at point 2 bounds it
      {-1, -1, 1, 4, 1, 8.0, 2, 2},  // an open point: on to the real rib of panel 2
      {2, -1, 1, 4, 1, 2.0, 1, 4},   // "upper rib only" bounds the upper flange
      {2, -1, 1, 4, 2, 8.0, 2, 2},   // but not the lower one
      {3, -1, 1, 4, 1, 8.0, 2, 2},   // "lower rib only": the reverse
      {3, -1, 1, 4, 2, 2.0, 1, 4},
      {-2, -1, 3, 1, 1, 10.0, 3, 2},  // all ribs virtual: point to point, never past the end
  };
  for (const Case& c : cases) {
    if (c.point_2_kind != -2) open_point_2(c.point_2_kind);
    else {
      m.cross_member_kind(1, 2, 1) = 0;
      m.box_rib_class(1, 2) = -1;
    }
    areas().run_control_area.automatic_cross_rib = c.automatic;
    std::int32_t g = 1, p = c.p, r = c.r, f = c.f, end_point = 0, end_rib = 0;
    SubPanel rec{};
    girder_subpanel_forward(g, p, r, f, rec, end_point, end_rib);
    const std::string where = "from " + std::to_string(c.p) + "/" + std::to_string(c.r) + " flange " +
                              std::to_string(c.f) + " kind " + std::to_string(c.point_2_kind);
    for (double v : rec) EXPECT_NEAR(v, c.length, 1e-12) << where;
    EXPECT_EQ(end_point, c.end_point) << where;
    EXPECT_EQ(end_rib, c.end_rib) << where;
  }
}

TEST_F(StiffenedFlangeTest, BackwardWalkStopsAtTheFirstRealRibOrBoundingPoint) {
  struct Case {
    bool open;
    std::int32_t p;
    double length;
    std::int32_t start_point, start_rib;
  };
  for (const Case& c : {Case{false, 2, 2.0, 1, 3}, Case{false, 3, 4.0, 2, 2}, Case{false, 1, 0.0, 1, 0},
                        Case{false, 4, 10.0, 3, 0}}) {
    std::int32_t g = 1, p = c.p, f = 1, start_point = -1, start_rib = -1;
    SubPanel rec{1, 1, 1};
    girder_subpanel_backward(g, p, f, rec, start_point, start_rib);
    EXPECT_NEAR(rec[2], c.length, 1e-12) << c.p;
    EXPECT_EQ(start_point, c.start_point) << c.p;
    EXPECT_EQ(start_rib, c.start_rib) << c.p;
  }
  // Panel 2 all virtual and point 2 open: from point 3 back to the real rib at 8 m of panel 1.
  panel(2, {{3.0, 0.0}, {6.0, 0.0}});
  open_point_2(-1);
  std::int32_t g = 1, p = 3, f = 2, start_point = 0, start_rib = 0;
  SubPanel rec{};
  girder_subpanel_backward(g, p, f, rec, start_point, start_rib);
  EXPECT_NEAR(rec[0], 12.0, 1e-12);
  EXPECT_NEAR(rec[2], 12.0, 1e-12);
  EXPECT_EQ(start_point, 1);
  EXPECT_EQ(start_rib, 3);
}

TEST_F(StiffenedFlangeTest, ValueRangeReachesBothWaysFromTheSubPanel) {
  struct Case {
    bool open;
    std::int32_t p, r;
    double length, start, end;
  };
  for (const Case& c : {Case{false, 1, 3, 6.0, 2.0, 8.0}, Case{false, 1, 2, 6.0, 2.0, 8.0},
                        Case{false, 2, 1, 6.0, 0.0, 6.0}, Case{true, 2, 1, 8.0, -2.0, 6.0},
                        Case{true, 2, 2, 8.0, -2.0, 6.0}}) {
    if (c.open) open_point_2(-1);
    std::int32_t g = 1, p = c.p, r = c.r, f = 1;
    SubPanel rec{};
    double start = 99, end = 99;
    girder_subpanel_value_range(g, p, r, f, rec, start, end);
    EXPECT_NEAR(rec[2], c.length, 1e-12) << c.p << "/" << c.r;
    EXPECT_NEAR(start, c.start, 1e-12) << c.p << "/" << c.r;
    EXPECT_NEAR(end, c.end, 1e-12) << c.p << "/" << c.r;
  }
}

// The governing sub-panel at a position: merged through virtual ribs, the larger neighbour on a
// real rib or on a bounding point, the last sub-panel of the last panel at the girder's end.
TEST_F(StiffenedFlangeTest, StiffenerValuesTakeTheGoverningSubPanelAtAPosition) {
  struct Case {
    bool open;  // point 2 without a cross member
    std::int32_t p;
    double s, length;
    std::int32_t start_point, start_rib, end_point, end_rib;
  };
  const Case cases[] = {
      {false, 1, 3.0, 6.0, 1, 1, 1, 3},   // between a real and a virtual rib
      {false, 1, 7.0, 6.0, 1, 1, 1, 3},   // the same sub-panel from the other side of the virtual rib
      {false, 1, 2.0, 6.0, 1, 1, 1, 3},   // on a real rib: 6 m after it against 2 m before
      {false, 1, 0.5, 2.0, 1, 0, 1, 1},
      {false, 2, 0.0, 6.0, 2, 0, 2, 2},   // on a bounding point: 6 m after against 2 m before
      {true, 2, 0.0, 8.0, 1, 3, 2, 2},    // an open point joins both sides
      {false, 4, 0.0, 10.0, 3, 0, 3, 2},  // the last point: the last panel's virtual-rib stretch
  };
  for (const Case& c : cases) {
    m.cross_member_kind(1, 2, 1) = c.open ? 2 : 0;
    for (std::int32_t f = 1; f <= 2; ++f) {
      std::int32_t ff = f, g = 1, p = c.p, compressed = 9, start_rib = -1, end_rib = -1, start_point = -1, end_point = -1;
      double s = c.s;
      SubPanel rec{};
      girder_subpanel_stiffener_values(ff, g, p, s, rec, compressed, start_rib, end_rib, start_point, end_point);
      const std::string where = std::to_string(c.p) + " + " + std::to_string(c.s) + " flange " + std::to_string(f);
      for (double v : rec) EXPECT_NEAR(v, c.length, 1e-12) << where;
      EXPECT_EQ(start_point, c.start_point) << where;
      EXPECT_EQ(start_rib, c.start_rib) << where;
      EXPECT_EQ(end_point, c.end_point) << where;
      EXPECT_EQ(end_rib, c.end_rib) << where;
      EXPECT_EQ(compressed, 0) << where;  // no moments yet
    }
  }
}

// Compression of a sub-panel from the moments at its two ends (the force tables' sign: negative
// compresses the upper flange), the lower flange never within the end zone.
TEST_F(StiffenedFlangeTest, StiffenerValuesTellACompressedFlangeByTheMomentsAtItsEnds) {
  auto& coeffs = areas().girder_line_spline_area.girder_moment_coeffs;
  coeffs.resize(1, 3, 4, 2, 4);
  m.section_force.resize(1, 3, 2, 12);
  auto at = [&](std::int32_t p, double s, std::int32_t f, double zone) {
    areas().run_control_area.no_compression_at_lflg_end_girder = zone;
    std::int32_t ff = f, g = 1, pp = p, compressed = 9, a = 0, b = 0, c = 0, d = 0;
    SubPanel rec{};
    girder_subpanel_stiffener_values(ff, g, pp, s, rec, compressed, a, b, c, d);
    return compressed;
  };
  // Moment case 2 of point 2 runs 50 - 20 s: +50 at point 2, -70 at its real rib at 6 m.
  coeffs(1, 2, 2, 1, 1) = 50.0;
  coeffs(1, 2, 2, 1, 2) = -20.0;
  EXPECT_EQ(at(2, 1.0, 1, 5.0), -1);  // -70 at the end rib
  EXPECT_EQ(at(2, 1.0, 2, 5.0), -1);  // +50 at the start, 16 m from the start of the girder
  EXPECT_EQ(at(1, 1.0, 2, 5.0), 0);   // point 1: no moments
  // Near the girder's start the lower flange is taken as not compressed, unless the zone is off.
  coeffs(1, 1, 1, 1, 1) = 30.0;
  EXPECT_EQ(at(1, 1.0, 2, 5.0), 0);
  EXPECT_EQ(at(1, 1.0, 2, -1.0), -1);
  EXPECT_EQ(at(1, 1.0, 1, 5.0), 0);
  // Values within +-1 count as no moment.
  coeffs(1, 1, 1, 1, 1) = 0.9;
  EXPECT_EQ(at(1, 1.0, 2, -1.0), 0);
  // The girder's end takes the far end of the last member.
  EXPECT_EQ(at(4, 0.0, 1, 5.0), 0);
  m.section_force(1, 3, 1, 11) = -20.0;
  EXPECT_EQ(at(4, 0.0, 1, 5.0), -1);
}

TEST_F(StiffenedFlangeTest, PositionAmongTheSubPanelsOfAWebLine) {
  struct Case {
    std::int32_t p;  // negative: a field splice
    double t, to_end, from_start;
    std::int32_t point;
  };
  m.splice_cross_line.resize(1, 1, 2);
  m.splice_station.resize(1, 1, 2);
  m.splice_cross_line(1, 1, 1) = m.splice_cross_line(1, 1, 2) = 2;
  m.splice_station(1, 1, 1) = m.splice_station(1, 1, 2) = 14.5;
  // Panel 1 sub-panels 2, 3, 3, 2 m; panel 2: 3, 3, 4 m.
  for (const Case& c : {Case{1, 3.0, 2.0, 1.0, 1}, Case{1, 2.0, 0.0, 2.0, 1}, Case{1, 9.5, 0.5, 1.5, 1},
                        Case{1, 0.0, 2.0, 0.0, 1}, Case{1, 12.0, 0.0, 10.0, 1}, Case{-1, 99.0, 1.5, 1.5, 2},
                        Case{2, 8.0, 2.0, 2.0, 2}, Case{2, 11.0, 0.0, 10.0, 2}})
    for (std::int32_t w = 1; w <= 2; ++w) {
      std::int32_t g = 1, p = c.p, f = 1, ww = w;
      double t = c.t, to_end = -1, from_start = -1;
      girder_subpanel_position(g, p, f, ww, t, to_end, from_start);
      EXPECT_NEAR(to_end, c.to_end, 1e-12) << c.p << " " << c.t;
      EXPECT_NEAR(from_start, c.from_start, 1e-12) << c.p << " " << c.t;
      EXPECT_EQ(p, c.point) << c.p << " " << c.t;
    }
}

// Section 1 of the girder from station `from` on point 1 to 15 m on point 2.
void one_section(MainGirderModelArea& m, double from) {
  m.section_cross_line.resize(1, 1, 2);
  m.section_station.resize(1, 1, 2, 2);
  m.section_cross_line(1, 1, 1) = 1;
  m.section_cross_line(1, 1, 2) = 2;
  for (int w = 1; w <= 2; ++w) {
    m.section_station(1, 1, w, 1) = from;
    m.section_station(1, 1, w, 2) = 15.0;
  }
}

// b = 2000, t = 20 mm, three flat ribs (n = 4), a = 5 m, SM400 (l = 12.8, k = 28, t0 = 17.86):
// a 200 x 20 rib has I_l = 5.333e7, delta = 0.1, gamma_l = 36.67, alpha0 = 3.486 >= alpha = 2.5,
// but needs gamma = 98.5 with the transverse rib of 325 mm; 10 mm steps reach 290 x 23 (the
// thickness h / 12.8 = 22.66 rounded up).
struct Design {
  double f = 1.0;
  std::int32_t g = 1, s = 1, flange = 1, length = 5;
  SubPanel rec{5.0, 5.0, 5.0};
  std::int32_t start_rib = 1, start_point = 1, end_rib = 3, end_point = 1;
  double b = 2000, alt = 0, t = 20;
  std::int32_t ribs = 3;
  void run() { box_flange_rib_design(f, g, s, flange, "SM400", length, rec, start_rib, start_point, end_rib, end_point, b, alt, t, ribs); }
};

TEST_F(StiffenedFlangeTest, RibDesignOfTheWorkedFlange) {
  auto& rc = areas().run_control_area;
  for (bool automatic_cross : {true, false}) {
    for (double from : {0.0, 3.0}) {
      SCOPED_TRACE(std::to_string(automatic_cross) + " from " + std::to_string(from));
      one_section(m, from);
      for (int n = 177; n <= 180; ++n) for (double& v : wa(n).reals) v = 0.0;
      panel(1, {{2.0, 0.0}, {5.0, 0.0}, {8.0, 0.0}});
      wa(bt::long_rib_size).real(1, 1, 1, 1) = 200;
      wa(bt::long_rib_size).real(1, 1, 1, 3) = 20;
      rc.l_rib_dimensions_automatic = 1;
      rc.automatic_cross_rib = automatic_cross ? 1 : -1;
      Design d;
      d.run();
      // Without a transverse rib (input height 0) the ribs follow the unstiffened rule and
      // grow to 600 x 47.
      EXPECT_EQ(wa(bt::long_rib_size).real(1, 1, 1, 1), automatic_cross ? 290 : 600);
      EXPECT_EQ(wa(bt::long_rib_size).real(1, 1, 1, 3), automatic_cross ? 23 : 47);
      // The designed transverse rib goes to the ribs inside the section only.
      const double start_br = wa(height_table).real(1, 1, 1, 1), end_br = wa(height_table).real(1, 1, 3, 1);
      EXPECT_EQ(end_br, automatic_cross ? 325.0 : 0.0);
      EXPECT_EQ(start_br, automatic_cross && from < 2.0 ? 325.0 : 0.0);
      EXPECT_EQ(wa(178).real(1, 1, 3, 1), automatic_cross ? 9.0 : 0.0);
      EXPECT_EQ(wa(height_table).real(1, 1, 2, 1), 0.0);  // a rib between them is not the caller's
    }
  }
}

TEST_F(StiffenedFlangeTest, RibDesignWithoutAutomaticSizingChangesNothing) {
  one_section(m, 0.0);
  auto& rc = areas().run_control_area;
  rc.l_rib_dimensions_automatic = 0;
  rc.automatic_cross_rib = -1;
  wa(bt::long_rib_size).real(1, 1, 1, 1) = 140;
  wa(bt::long_rib_size).real(1, 1, 1, 3) = 14;
  Design d;
  d.run();
  EXPECT_EQ(wa(bt::long_rib_size).real(1, 1, 1, 1), 140);
  EXPECT_EQ(wa(bt::long_rib_size).real(1, 1, 1, 3), 14);
  EXPECT_EQ(wa(height_table).real(1, 1, 1, 1), 300);
}

TEST_F(StiffenedFlangeTest, LeastTransverseRibSizesInsideTheSection) {
  one_section(m, 3.0);
  wa(bt::long_rib_size).real(1, 1, 2, 1) = 180;  // lower flange ribs: least height 180 + 25 + 100
  for (int r = 1; r <= 3; ++r) {
    wa(height_table).real(1, 1, r, 2) = r == 3 ? 400 : 100;
    wa(178).real(1, 1, r, 2) = 12;
    wa(179).real(1, 1, r, 2) = 150;
    wa(180).real(1, 1, r, 2) = 8;
  }
  std::int32_t g = 1, s = 1, f = 2, start_rib = 1, start_point = 1, end_rib = 3, end_point = 1;
  box_transverse_rib_min_sizes(g, s, f, start_rib, start_point, end_rib, end_point);
  // Rib 1 at 2 m lies before the section's start at 3 m: kept.
  EXPECT_EQ(wa(height_table).real(1, 1, 1, 2), 100);
  EXPECT_EQ(wa(179).real(1, 1, 1, 2), 150);
  // Rib 3 at 8 m: each size raised to its least value, larger ones kept.
  EXPECT_EQ(wa(height_table).real(1, 1, 3, 2), 400);
  EXPECT_EQ(wa(178).real(1, 1, 3, 2), 12);
  EXPECT_EQ(wa(179).real(1, 1, 3, 2), 200);
  EXPECT_EQ(wa(180).real(1, 1, 3, 2), 10);
  start_rib = 2;
  box_transverse_rib_min_sizes(g, s, f, start_rib, start_point, end_rib, end_point);
  EXPECT_EQ(wa(height_table).real(1, 1, 2, 2), 305);
}

// A transverse rib whose least sizes leave it without web and flange never gains stiffness, so
// the automatic height loop must stop after its 1000 steps of 10 mm, say so once in the check
// listing and go on with the flange as one without a stiff transverse rib. The default least
// sizes reach the worked rib without a line.
TEST_F(StiffenedFlangeTest, TransverseRibHeightLoopStopsAfterAThousandSteps) {
  struct Case {
    std::array<std::int32_t, 4> least;
    double height, thickness;
    int warnings;
  };
  const Case cases[] = {{{0, 0, 0, 0}, 325.0 + 1000 * 10.0, 0.0, 1}, {{250, 9, 200, 10}, 325.0, 9.0, 0}};
  const std::string warning = utf8_to_cp932(
      " Warning: 横リブ高を1000回増しても必要剛度に達しない  主桁1  断面1  フランジ1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warnings);
    kavo::testing::TestFolder dir("kavo_box_rib_cap");
    platform::HeadlessOptions o;
    o.program_name = "box-rib-test";
    platform::HeadlessRuntime runtime(o);
    platform::RuntimeScope scope(runtime);
    const std::string check_path = path_text(dir / "RIB.CHK");
    ASSERT_EQ(runtime.units().open(1003, check_path, OpenMode::write), IoStatus::ok);
    areas().work_file_unit_area.check_listing_unit = 1003;
    one_section(m, 0.0);
    for (int n = 177; n <= 180; ++n) for (double& v : wa(n).reals) v = 0.0;
    auto& rc = areas().run_control_area;
    rc.l_rib_dimensions_automatic = 0;  // the longitudinal ribs stay 200 x 20: one pass
    rc.automatic_cross_rib = 1;
    rc.box_min_c_rib = c.least;
    wa(bt::long_rib_size).real(1, 1, 1, 1) = 200;
    wa(bt::long_rib_size).real(1, 1, 1, 3) = 20;
    Design d;
    d.run();
    runtime.units().close(1003);
    std::ifstream in(dir / "RIB.CHK", std::ios::binary);
    int seen = 0, lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line == warning) ++seen;
    }
    EXPECT_EQ(seen, c.warnings);
    EXPECT_EQ(lines, c.warnings) << "nothing else is listed";
    EXPECT_EQ(wa(height_table).real(1, 1, 3, 1), c.height);
    EXPECT_EQ(wa(178).real(1, 1, 3, 1), c.thickness);
    EXPECT_EQ(wa(bt::long_rib_size).real(1, 1, 1, 1), 200);
  }
}

// Compression flag of the sub-panel at s past point p on flange f, with the lower flange's end
// zone; moment case 1 of each panel is a constant set by the caller.
class SubPanelCompressionTest : public StiffenedFlangeTest {
 protected:
  Array5<double>& coeffs = areas().girder_line_spline_area.girder_moment_coeffs;
  void SetUp() override {
    StiffenedFlangeTest::SetUp();
    coeffs.resize(1, 3, 4, 2, 4);
    m.section_force.resize(1, 3, 2, 12);
  }
  std::int32_t compressed(std::int32_t p, double s, std::int32_t f, double zone) {
    areas().run_control_area.no_compression_at_lflg_end_girder = zone;
    std::int32_t ff = f, g = 1, pp = p, flag = 9, a = 0, b = 0, c = 0, d = 0;
    SubPanel rec{};
    girder_subpanel_stiffener_values(ff, g, pp, s, rec, flag, a, b, c, d);
    return flag;
  }
};

// A moment counts only beyond 1 kN m: exactly 1 is none, 1.05 compresses the flange its sign
// points to (0..6 m of panel 2, the moment the same at both ends).
TEST_F(SubPanelCompressionTest, MomentsCountBeyondOneKilonewtonMetre) {
  struct Case {
    std::int32_t f;
    double moment;
    std::int32_t flag;
  };
  for (const Case& c : {Case{1, -1.0, 0}, Case{1, -1.05, -1}, Case{1, 1.05, 0}, Case{2, 1.0, 0},
                        Case{2, 1.05, -1}, Case{2, -1.05, 0}}) {
    coeffs(1, 2, 1, 1, 1) = c.moment;
    EXPECT_EQ(compressed(2, 1.0, c.f, -1.0), c.flag) << c.f << " " << c.moment;
  }
}

// The end zone of 5 m is judged at the sub-panel's farther rib: 2..8 m of panel 1 lies at 8 m,
// clear of the girder's start; 20..30 m (panel 3) at 30 m, within the zone at its end.
TEST_F(SubPanelCompressionTest, LowerFlangeEndZoneTakesTheFartherRib) {
  coeffs(1, 1, 1, 1, 1) = 30.0;
  coeffs(1, 3, 1, 1, 1) = 30.0;
  EXPECT_EQ(compressed(1, 3.0, 2, 5.0), -1);
  EXPECT_EQ(compressed(1, 1.0, 2, 5.0), 0);  // 0..2 m: within
  EXPECT_EQ(compressed(3, 4.0, 2, 5.0), 0);
  EXPECT_EQ(compressed(3, 4.0, 2, -1.0), -1);
  EXPECT_EQ(compressed(3, 4.0, 1, 5.0), 0);  // positive moments leave the upper flange alone
}

// Within 1e-6 m of a rib or a point the position lies on it and the longer neighbour governs.
// Panel 3 gets a real rib at 1 m, so the 4 m behind point 3 (6..10 m of panel 2) outgrow the
// 1 m after it.
TEST_F(StiffenedFlangeTest, PositionsWithinAMicrometreLieOnTheRibOrPoint) {
  panel(3, {{1.0, 300.0}});
  struct Case {
    std::int32_t p;
    double s, length;
    std::int32_t start_point, start_rib, end_point, end_rib;
  };
  const Case cases[] = {
      {1, 2.0 - 5e-7, 6.0, 1, 1, 1, 3},  // on the real rib at 2 m
      {1, 2.0 - 5e-6, 2.0, 1, 0, 1, 1},  // before it
      {3, 5e-7, 4.0, 2, 2, 3, 0},        // on point 3: the sub-panel behind it
      {3, -5e-7, 4.0, 2, 2, 3, 0},
      {3, 5e-6, 1.0, 3, 0, 3, 1},        // past it
      // Right at the tolerance past a real rib (2.0 + 1e-6 - 1e-6 == 2.0 in doubles): still on the
      // rib, so the longer neighbour governs whichever side the rounding falls.
      {1, 2.0 + 1e-6, 6.0, 1, 1, 1, 3},
      {2, 6.0 + 1e-6, 6.0, 2, 0, 2, 2},
  };
  for (const Case& c : cases) {
    std::int32_t f = 1, g = 1, p = c.p, flag = 9, start_rib = -1, end_rib = -1, start_point = -1, end_point = -1;
    double s = c.s;
    SubPanel rec{};
    girder_subpanel_stiffener_values(f, g, p, s, rec, flag, start_rib, end_rib, start_point, end_point);
    const std::string where = std::to_string(c.p) + " + " + std::to_string(c.s);
    for (double v : rec) EXPECT_NEAR(v, c.length, 1e-9) << where;
    EXPECT_EQ(start_point, c.start_point) << where;
    EXPECT_EQ(start_rib, c.start_rib) << where;
    EXPECT_EQ(end_point, c.end_point) << where;
    EXPECT_EQ(end_rib, c.end_rib) << where;
  }
}

// On a real rib of a curved girder: with all three lengths in force the larger web-line length
// decides, otherwise the girder-line length. One real rib at 4.9 m of panel 1; before it
// 4.6 / 5.3 / 4.9 m (web line 1, web line 2, girder line), after it 5.0 / 5.2 / 5.1 m.
TEST_F(StiffenedFlangeTest, LargestWebLineLengthGovernsWhenAllThreeLengthsCount) {
  panel(1, {{4.9, 300.0}});
  auto& pos = wa(bt::cross_rib_position);
  for (std::int32_t f = 1; f <= 2; ++f) {
    pos.real(1, 1, 1, f, 1) = 4.6;
    pos.real(1, 1, 1, f, 2) = 5.3;
    pos.real(1, 1, 2, f, 1) = 5.0;
    pos.real(1, 1, 2, f, 2) = 5.2;
  }
  struct Case {
    std::int32_t option;
    SubPanel length;
    std::int32_t start_rib, end_rib;
  };
  for (const Case& c : {Case{1, {4.6, 5.3, 4.9}, 0, 1}, Case{-1, {5.0, 5.2, 5.1}, 1, 2}})
    for (std::int32_t f = 1; f <= 2; ++f) {
      areas().run_control_area.a_max_instead_of_a_in_center = c.option;
      std::int32_t ff = f, g = 1, p = 1, flag = 9, start_rib = -1, end_rib = -1, start_point = -1, end_point = -1;
      double s = 4.9;
      SubPanel rec{};
      girder_subpanel_stiffener_values(ff, g, p, s, rec, flag, start_rib, end_rib, start_point, end_point);
      const std::string where = "option " + std::to_string(c.option) + " flange " + std::to_string(f);
      for (std::size_t i = 0; i < rec.size(); ++i) EXPECT_NEAR(rec[i], c.length[i], 1e-12) << where << " " << i;
      EXPECT_EQ(start_point, 1) << where;
      EXPECT_EQ(end_point, 1) << where;
      EXPECT_EQ(start_rib, c.start_rib) << where;
      EXPECT_EQ(end_rib, c.end_rib) << where;
    }
}

}  // namespace
}  // namespace kavo::section
