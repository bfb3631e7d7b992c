// Bending stiffness of the designed cross beams: the I-section value checked by hand, which
// bays are written, and the conversion of box-girder bridges to the grillage member length.
#include <gtest/gtest.h>

#include <cmath>

#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_inputs.hpp"

namespace kavo::section {
namespace {

constexpr double untouched = -7.0;

// Strong-axis second moment of a welded I section (m), taken about the top fibre and moved to
// the centroid: an independent form of the parallel-axis sum.
double hand_i(double b1, double t1, double b2, double t2, double hw, double tw) {
  struct Part {
    double a, y, i0;
  };
  const Part parts[3] = {{b1 * t1, t1 / 2, b1 * t1 * t1 * t1 / 12},
                         {tw * hw, t1 + hw / 2, tw * hw * hw * hw / 12},
                         {b2 * t2, t1 + hw + t2 / 2, b2 * t2 * t2 * t2 / 12}};
  double a = 0, s = 0, i_top = 0;
  for (const Part& p : parts) {
    a += p.a;
    s += p.a * p.y;
    i_top += p.i0 + p.a * p.y * p.y;
  }
  return i_top - s * s / a;
}

// nG girders on nC cross lines, 1.8 m high, a cross beam 300x20 / 400x25 flanges and a 12 mm
// web in every bay, set 150 mm and 270 mm into the girder height at both ends. Girders stand
// 6 m apart along x; a box girder has its webs 1.5 m either side of its line.
struct Bridge {
  AreasGuard guard;
  CrossMemberModelArea& c = areas().cross_member_model_area;
  MainGirderModelArea& m = areas().main_girder_model_area;
  int nG, nC;

  Bridge(int girders, int lines) : nG(girders), nC(lines) {
    areas().girder_grid_area.main_girder_count = nG;
    areas().girder_grid_area.cross_line_count = nC;
    m.limit_value_mark.resize(nG);
    m.girder_section_code.resize(nG);
    m.girder_point_xyz.resize(nG, nC, 3);
    m.box_web_point_xyz.resize(nG, nC, 3, 4);
    m.cross_beam_actual_Iy.resize(nG - 1, nC, 2);
    m.cross_beam_actual_Iy.fill(untouched);
    c.cbd_girder_height.resize(nG, nC);
    c.cross_member_kind.resize(nG - 1, nC);
    c.cross_flange_width.resize(nG - 1, nC, 2);
    c.cross_flange_thickness.resize(nG - 1, nC, 2);
    c.cross_web_thickness.resize(nG - 1, nC);
    c.cross_z_offset.resize(nG - 1, nC, 2, 2);
    for (int j = 1; j <= nC; ++j) {
      for (int g = 1; g <= nG; ++g) {
        c.cbd_girder_height(g, j) = 1.8;
        m.girder_point_xyz(g, j, 1) = 6.0 * (g - 1);
        m.girder_point_xyz(g, j, 2) = 10.0 * (j - 1);
        for (int line = 1; line <= 4; ++line) {
          m.box_web_point_xyz(g, j, 1, line) = 6.0 * (g - 1) + (line % 2 == 1 ? -1.5 : 1.5);
          m.box_web_point_xyz(g, j, 2, line) = 10.0 * (j - 1);
        }
      }
      for (int k = 1; k < nG; ++k) {
        c.cross_member_kind(k, j) = 1;
        c.cross_flange_width(k, j, 1) = 300;
        c.cross_flange_thickness(k, j, 1) = 20;
        c.cross_flange_width(k, j, 2) = 400;
        c.cross_flange_thickness(k, j, 2) = 25;
        c.cross_web_thickness(k, j) = 12;
        for (int e = 1; e <= 2; ++e) {
          c.cross_z_offset(k, j, e, 1) = 150;
          c.cross_z_offset(k, j, e, 2) = 270;
        }
      }
    }
  }
  void box(int g) { m.girder_section_code(g) = 2; }
  double at(int k, int j, int col = 1) const { return m.cross_beam_actual_Iy(k, j, col); }
};

// 1.8 - 0.15 - 0.27 = 1.38 m between the offsets, less both flanges.
const double plain_i = hand_i(0.3, 0.02, 0.4, 0.025, 1.38 - 0.045, 0.012);

TEST(CrossBeamStiffness, PlainSectionMatchesHandValueInBothColumns) {
  Bridge b(3, 2);
  b.c.cross_member_kind(1, 2) = 2;
  b.c.cross_member_kind(2, 2) = 3;
  sect_i_section_values();
  for (int k = 1; k <= 2; ++k)
    for (int j = 1; j <= 2; ++j) {
      EXPECT_NEAR(b.at(k, j, 1), plain_i, 1e-12) << k << "," << j;
      EXPECT_EQ(b.at(k, j, 1), b.at(k, j, 2));
    }
  // By hand: centroid 0.7729 m below the top, I = 0.0095244 m4.
  EXPECT_NEAR(b.at(1, 1), 0.0095244, 1e-7);
}

TEST(CrossBeamStiffness, WebHeightIsTheMeanOfBothEnds) {
  Bridge b(2, 1);
  b.c.cbd_girder_height(2, 1) = 2.2;  // the far end 0.4 m deeper
  sect_i_section_values();
  EXPECT_NEAR(b.at(1, 1), hand_i(0.3, 0.02, 0.4, 0.025, 1.58 - 0.045, 0.012), 1e-12);
}

TEST(CrossBeamStiffness, BaysWithoutADesignedCrossBeamAreLeftAlone) {
  struct Case {
    int kind, mark;
    bool written;
  };
  const Case cases[] = {{0, 0, false}, {4, 0, false}, {5, 0, false}, {6, 0, false},
                        {1, 1, false}, {3, 2, false}, {2, 0, true},  {3, 0, true}};
  for (const Case& cs : cases) {
    Bridge b(2, 1);
    b.c.cross_member_kind(1, 1) = cs.kind;
    b.m.limit_value_mark(1) = cs.mark;
    sect_i_section_values();
    if (cs.written) EXPECT_NEAR(b.at(1, 1), plain_i, 1e-12) << cs.kind;
    else EXPECT_EQ(b.at(1, 1), untouched) << cs.kind << " mark " << cs.mark;
    EXPECT_EQ(b.at(1, 1, 1), b.at(1, 1, 2));
  }
}

TEST(CrossBeamStiffness, OnlyTheFirstGirderOfTheBayDecides) {
  Bridge b(2, 1);
  b.m.limit_value_mark(2) = 1;
  sect_i_section_values();
  EXPECT_NEAR(b.at(1, 1), plain_i, 1e-12);
}

TEST(CrossBeamStiffness, BoxBridgeConversionToTheMemberLength) {
  // Two box girders 6 m apart with 3 m clear between their facing webs: Lc / Lw = 2.
  struct Case {
    bool box_bridge;
    int setting;
    double factor;
  };
  const Case cases[] = {{true, 3, 8.0}, {true, 1, 2.0}, {true, 0, 1.0}, {true, 2, 1.0}, {false, 3, 1.0}};
  for (const Case& cs : cases) {
    Bridge b(2, 2);
    b.box(1);
    b.box(2);
    b.c.box_bridge_flag = cs.box_bridge;
    areas().design_driver_area.cross_stiffness_modify = cs.setting;
    sect_i_section_values();
    EXPECT_NEAR(b.at(1, 2), plain_i * cs.factor, 1e-12) << cs.setting;
    EXPECT_EQ(b.at(1, 2, 1), b.at(1, 2, 2));
  }
}

TEST(CrossBeamStiffness, BoxBridgeWithoutTheKeyConvertsCubically) {
  Bridge b(2, 1);
  b.box(1);
  b.box(2);
  b.c.box_bridge_flag = true;
  sect_i_section_values();
  EXPECT_NEAR(b.at(1, 1), plain_i * 8.0, 1e-12);
}

TEST(CrossBeamStiffness, NoBoxGirderOnOneSideGivesRatioOne) {
  Bridge b(3, 1);
  b.box(1);  // girders 2 and 3 are I girders: no box after bay 1 or bay 2
  b.c.box_bridge_flag = true;
  sect_i_section_values();
  EXPECT_NEAR(b.at(1, 1), plain_i, 1e-12);
  EXPECT_NEAR(b.at(2, 1), plain_i, 1e-12);
}

TEST(CrossBeamStiffness, BoxGirdersFurtherAwayAreTheOnesSearched) {
  // Boxes 1 and 3 around two bays with an I girder between: both bays use Lc = 12, and the
  // clear distance between box 1's right webs and box 3's left webs is 9.
  Bridge b(3, 1);
  b.box(1);
  b.box(3);
  b.c.box_bridge_flag = true;
  areas().design_driver_area.cross_stiffness_modify = 1;
  sect_i_section_values();
  EXPECT_NEAR(b.at(1, 1), plain_i * 12.0 / 9.0, 1e-12);
  EXPECT_NEAR(b.at(2, 1), plain_i * 12.0 / 9.0, 1e-12);
}

TEST(CrossBeamStiffness, CoincidingBoxLinesKeepThePlainValue) {
  Bridge b(2, 1);
  b.box(1);
  b.box(2);
  b.c.box_bridge_flag = true;
  for (int line = 1; line <= 4; ++line)
    for (int g = 1; g <= 2; ++g) b.m.box_web_point_xyz(g, 1, 1, line) = 3.0;
  sect_i_section_values();
  EXPECT_TRUE(std::isfinite(b.at(1, 1)));
  EXPECT_NEAR(b.at(1, 1), plain_i, 1e-12);
}

TEST(CrossBeamStiffness, NoWebOrNoPlatesLeavesTheEntryUnwritten) {
  {
    Bridge b(2, 1);
    b.c.cross_z_offset(1, 1, 1, 1) = b.c.cross_z_offset(1, 1, 2, 1) = 1000;  // 0.38 m left
    b.c.cross_z_offset(1, 1, 1, 2) = b.c.cross_z_offset(1, 1, 2, 2) = 800;   // 0 left
    sect_i_section_values();
    EXPECT_EQ(b.at(1, 1), untouched);
  }
  {
    Bridge b(2, 1);
    b.c.cross_flange_width(1, 1, 1) = b.c.cross_flange_width(1, 1, 2) = 0;
    b.c.cross_flange_thickness(1, 1, 1) = b.c.cross_flange_thickness(1, 1, 2) = 0;
    b.c.cross_web_thickness(1, 1) = 0;
    sect_i_section_values();
    EXPECT_EQ(b.at(1, 1), untouched);
  }
}

TEST(CrossBeamStiffness, MemberLengthsOfTheBoxPair) {
  Bridge b(3, 1);
  std::int32_t k = 1, j = 1;
  double Lc = 0, Lw = 0;
  sect_box_cross_beam_lengths(k, j, Lc, Lw);  // no box girder at all
  EXPECT_EQ(Lc, 1.0);
  EXPECT_EQ(Lw, 1.0);
  b.box(1);
  b.box(2);
  // Skew the second girder in plan: 6 m across and 8 m along, so Lc = 10.
  b.m.girder_point_xyz(2, 1, 2) = 8.0;
  for (int line = 1; line <= 4; ++line) b.m.box_web_point_xyz(2, 1, 2, line) = 8.0;
  // Lower webs 0.5 m further apart than the upper ones: the mean counts both.
  b.m.box_web_point_xyz(1, 1, 1, 4) = 1.0;
  sect_box_cross_beam_lengths(k, j, Lc, Lw);
  EXPECT_NEAR(Lc, 10.0, 1e-12);
  EXPECT_NEAR(Lw, (std::hypot(3.0, 8.0) + std::hypot(3.5, 8.0)) / 2, 1e-12);
  k = 2;  // no box girder after bay 2
  sect_box_cross_beam_lengths(k, j, Lc, Lw);
  EXPECT_EQ(Lc, 1.0);
  EXPECT_EQ(Lw, 1.0);
}

TEST(CrossBeamStiffness, ModelWithoutTheTableGetsOne) {
  Bridge b(2, 3);
  b.m.cross_beam_actual_Iy.clear();
  sect_i_section_values();
  ASSERT_TRUE(b.m.cross_beam_actual_Iy.in_bounds({1, 3, 2}));
  EXPECT_NEAR(b.at(1, 3, 2), plain_i, 1e-12);
}

}  // namespace
}  // namespace kavo::section
