// Element model and section properties of the box section against hand calculations and a
// direct polygon integration.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "box_section_fixtures.hpp"
#include "kavo/section/report/box_section_kernel.hpp"

namespace kavo::section::test {
namespace {

double sq(double x) { return x * x; }
double cube(double x) { return x * x * x; }

TEST(BoxSectionProperties, SymmetricBoxMatchesFourRectangles) {
  BoxSectionResults r;
  ASSERT_EQ(compute(plain_box(), r), 0) << r.message;
  const double a = 4 * 20000.0 + 2 * 18000.0;
  const double iy = 4 * (20000 * sq(760) + 1000 * cube(20) / 12) + 2 * (12 * cube(1500) / 12);
  const double iz = 2 * (20 * cube(2000) / 12) + 2 * (18000 * sq(1000) + 1500 * cube(12) / 12);
  EXPECT_NEAR(r.area_mm2, a, 1e-6);
  EXPECT_NEAR(r.area_gross_mm2, a, 1e-6);
  EXPECT_NEAR(r.delta_y_mm, 0, 1e-9);
  EXPECT_NEAR(r.delta_z_mm, 0, 1e-9);
  EXPECT_NEAR(r.iy_mm4 / iy, 1, 1e-12);
  EXPECT_NEAR(r.iz_mm4 / iz, 1, 1e-12);
  EXPECT_NEAR(r.iyz_mm4, 0, 1e-3);
}

// Thicker upper flange: the centroid moves up by the first moment of the flanges.
TEST(BoxSectionProperties, UnsymmetricFlangesShiftTheCentroid) {
  BoxSectionMakeUp m = plain_box();
  m.upper.thickness_mm = 30;
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r), 0) << r.message;
  const double au = 60000, zu = -765, al = 40000, zl = 760, aw = 36000;
  const double a = au + al + aw;
  const double dz = (au * zu + al * zl) / a;
  const double iy = au * sq(zu) + al * sq(zl) + 2 * 1000 * cube(30) / 12 + 2 * 1000 * cube(20) / 12 +
                    2 * 12 * cube(1500) / 12 - a * sq(dz);
  EXPECT_NEAR(r.area_mm2, a, 1e-6);
  EXPECT_NEAR(r.delta_z_mm, dz, 1e-9);
  EXPECT_NEAR(r.delta_z_gross_mm, dz, 1e-9);
  EXPECT_NEAR(dz, -113.97058823529, 1e-9);
  EXPECT_NEAR(r.iy_mm4 / iy, 1, 1e-12);
}

// Two flat ribs on the lower flange add their area and their inertia about the new centroid.
TEST(BoxSectionProperties, LongitudinalRibsAddAreaAndInertia) {
  BoxSectionMakeUp m = plain_box();
  set_ribs(m.lower, {500, 1000, 500}, {200, 16, 0, 0});
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r), 0) << r.message;
  const double ar = 200 * 16, zr = (1500 - 200) / 2.0;   // rib stands on the inner face at 750
  const double a = 116000 + 2 * ar;
  const double dz = (2 * ar * zr) / a;
  const double iy0 = 4 * (20000 * sq(760) + 1000 * cube(20) / 12) + 2 * (12 * cube(1500) / 12);
  const double iy = iy0 + 2 * (ar * sq(zr) + cube(200) * 16 / 12) - a * sq(dz);
  const double iz0 = 2 * (20 * cube(2000) / 12) + 2 * (18000 * sq(1000) + 1500 * cube(12) / 12);
  const double iz = iz0 + 2 * (ar * sq(500) + cube(16) * 200 / 12);
  EXPECT_NEAR(r.area_mm2, a, 1e-6);
  EXPECT_NEAR(r.delta_z_mm, dz, 1e-9);
  EXPECT_NEAR(r.iy_mm4 / iy, 1, 1e-12);
  EXPECT_NEAR(r.iz_mm4 / iz, 1, 1e-12);
  // Two points per rib after the 20 plate points: root on the flange face, tip 200 mm above.
  ASSERT_EQ(r.check_point_count, 24);
  EXPECT_NEAR(r.z_mm(21), 770 - dz, 1e-9);   // lower flange outer face at the root (L_l = 770)
  EXPECT_NEAR(r.z_mm(22), 770 - dz - 200, 1e-9);
  EXPECT_NEAR(r.y_mm(21), 500, 1e-9);
  EXPECT_NEAR(r.y_mm(23), -500, 1e-9);
}

// The effective width cuts the flange inside each web; a rib exactly at e counts, one exactly
// at s - e does not; Iz and delta_y stay those of the gross section.
TEST(BoxSectionProperties, EffectiveWidthAndRibsAtItsBounds) {
  BoxSectionMakeUp m = plain_box();
  m.upper.effective_width_mm = 400;
  set_ribs(m.upper, {400, 1200, 400}, {150, 10, 0, 0});
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r), 0) << r.message;
  const double ar = 1500, zr = -750 + 75.0;
  const double a_eff = 2 * 400 * 20 + 40000 + 36000 + ar;   // the rib at d = 400 only
  const double a_gross = 116000 + 2 * ar;
  EXPECT_NEAR(r.area_mm2, a_eff, 1e-6);
  EXPECT_NEAR(r.area_gross_mm2, a_gross, 1e-6);
  const double dz_eff = (16000 * -760.0 + 40000 * 760.0 + ar * zr) / a_eff;
  EXPECT_NEAR(r.delta_z_mm, dz_eff, 1e-9);
  // The rib at y = 600 (d = 400) is effective, the rib at y = -600 (d = 1600 = s - e) is not.
  EXPECT_NEAR(r.delta_y_mm, 0, 1e-9);   // gross: both ribs
}

// The one rule of every element's own second moments: Izo = p cos^2 a + q sin^2 a,
// Iyo = p sin^2 a + q cos^2 a, Iyzo = s q tan a / cos a (hand values for p = 1200, q = 400).
TEST(BoxSectionProperties, PlateElementRuleAtSeveralAngles) {
  struct Case {
    double alpha;
    int s;
    double izo, iyo, iyzo;
  };
  const std::vector<Case> cases{
      {0, 1, 1200, 400, 0},
      {30, 1, 1000, 600, 800.0 / 3},                     // tan 30 / cos 30 = 2/3
      {-60, -1, 600, 1000, 1385.6406460551018},          // -400 x (-sqrt 3) / 0.5
      {45, 1, 800, 800, 565.68542494923802},             // 400 sqrt 2
  };
  for (const Case& c : cases) {
    const PlateElement e = box_plate_element(350, 12, -34, 1200, 400, c.alpha, c.s);
    EXPECT_EQ(e.a, 350) << c.alpha;
    EXPECT_EQ(e.y, 12) << c.alpha;
    EXPECT_EQ(e.z, -34) << c.alpha;
    EXPECT_NEAR(e.izo, c.izo, 1e-9) << c.alpha;
    EXPECT_NEAR(e.iyo, c.iyo, 1e-9) << c.alpha;
    EXPECT_NEAR(e.iyzo, c.iyzo, 1e-9) << c.alpha;
  }
}

// The own inertias of the rib kinds: flat h^3 t / 12 and t^3 h / 12, bulb (after the
// replacement) h^3 t / 14 and t^3 h / 1.8, U-rib webs h^3 t / 14.6 and t^3 h / 12 (1.8 and 14.6
// as single-precision constants). Two ribs or one U rib on the lower flange of the plain box.
TEST(BoxSectionProperties, OwnInertiaOfEachRibKind) {
  struct Case {
    const char* name;
    std::vector<double> spacings;
    std::array<double, 4> dims;
    double h, t, kp, kq;
    std::vector<double> y;   // rib positions after the replacement
  };
  const double f18 = 1.7999999523162842, f146 = 14.600000381469727;
  const std::vector<Case> cases{
      {"flat", {500, 1000, 500}, {200, 16, 0, 0}, 200, 16, 12, 12, {500, -500}},
      {"bulb", {500, 1000, 500}, {200, 16, 30, 0}, 230 * 1.04, 16 * 1.06, 14, f18, {500, -500}},
      {"U", {1000, 1000}, {200, 8, 10, 320}, 250, 0.5 * 520 * 8 / (1.2 * 250), f146, 12, {156, -156}},
  };
  const double iy0 = 4 * (20000 * sq(760) + 1000 * cube(20) / 12) + 2 * (12 * cube(1500) / 12);
  const double iz0 = 2 * (20 * cube(2000) / 12) + 2 * (18000 * sq(1000) + 1500 * cube(12) / 12);
  for (const Case& c : cases) {
    BoxSectionMakeUp m = plain_box();
    set_ribs(m.lower, c.spacings, c.dims);
    BoxSectionResults r;
    ASSERT_EQ(compute(m, r), 0) << c.name << r.message;
    const double ar = c.h * c.t, zr = (1500 - c.h) / 2, a = 116000 + 2 * ar, dz = 2 * ar * zr / a;
    const double iy = iy0 + 2 * (ar * sq(zr) + cube(c.h) * c.t / c.kp) - a * sq(dz);
    double iz = iz0;
    for (double y : c.y) iz += ar * sq(y) + cube(c.t) * c.h / c.kq;
    EXPECT_NEAR(r.area_mm2, a, 1e-6) << c.name;
    EXPECT_NEAR(r.iy_mm4 / iy, 1, 1e-13) << c.name;
    EXPECT_NEAR(r.iz_mm4 / iz, 1, 1e-13) << c.name;
  }
}

// Bulb plates and U ribs become flat ribs; the caller's make-up is not touched.
TEST(BoxSectionProperties, RibReplacement) {
  BoxFlangeMakeUp bulb;
  set_ribs(bulb, {1000, 1000}, {200, 10, 30, 0});
  const BoxRibs b = box_replace_ribs(bulb);
  EXPECT_EQ(b.kind, rib_bulb);
  EXPECT_EQ(b.count, 1);
  EXPECT_DOUBLE_EQ(b.height_mm, 230 * 1.04);
  EXPECT_DOUBLE_EQ(b.thickness_mm, 10 * 1.06);

  BoxFlangeMakeUp u;
  set_ribs(u, {500, 500, 500, 500}, {200, 8, 10, 320});
  const BoxRibs ur = box_replace_ribs(u);
  EXPECT_EQ(ur.kind, rib_u);
  ASSERT_EQ(ur.count, 6);
  const std::vector<double> expected{500 - 156, 312, 500 - 312, 312, 500 - 312, 312, 500 - 156};
  double sum = 0;
  for (int i = 1; i <= 7; ++i) {
    EXPECT_DOUBLE_EQ(ur.spacings_mm(i), expected[static_cast<std::size_t>(i - 1)]) << i;
    sum += ur.spacings_mm(i);
  }
  EXPECT_DOUBLE_EQ(sum, 2000);   // the ribs still span the web spacing
  EXPECT_DOUBLE_EQ(ur.height_mm, 250);
  EXPECT_DOUBLE_EQ(ur.thickness_mm, 0.5 * (200 + 320) * 8 / (1.2 * 1.25 * 200));

  // A U rib without thickness has no plate: thickness 0, no division by it later.
  BoxFlangeMakeUp thin = u;
  thin.rib_dims_mm[1] = 0;
  EXPECT_EQ(box_replace_ribs(thin).thickness_mm, 0);

  BoxSectionMakeUp m = plain_box();
  m.upper = u;
  m.upper.thickness_mm = 20, m.upper.effective_width_mm = 1000, m.upper.web_spacing_mm = 2000;
  m.upper.apex_to_left_web_mm = 1000, m.upper.grade = "SM400";
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r), 0) << r.message;
  EXPECT_EQ(r.check_point_count, 20 + 2 * 6);
  EXPECT_EQ(m.upper.rib_count, 3);
  EXPECT_EQ(m.upper.rib_spacings_mm(1), 500);
}

// ---- direct polygon integration ---------------------------------------------------------------

struct Pt {
  double y, z;
};
struct Moments {
  double a = 0, sy = 0, sz = 0, iyy = 0, izz = 0, iyz = 0;   // about the origin
  void add(const std::vector<Pt>& p) {
    Moments m;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const Pt& u = p[i];
      const Pt& v = p[(i + 1) % p.size()];
      const double c = u.y * v.z - v.y * u.z;
      m.a += c / 2;
      m.sy += (u.y + v.y) * c / 6;
      m.sz += (u.z + v.z) * c / 6;
      m.iyy += (u.y * u.y + u.y * v.y + v.y * v.y) * c / 12;
      m.izz += (u.z * u.z + u.z * v.z + v.z * v.z) * c / 12;
      m.iyz += (u.y * v.z + 2 * u.y * u.z + 2 * v.y * v.z + v.y * u.z) * c / 24;
    }
    const double s = m.a < 0 ? -1 : 1;
    a += s * m.a, sy += s * m.sy, sz += s * m.sz, iyy += s * m.iyy, izz += s * m.izz, iyz += s * m.iyz;
  }
};

// A straight plate strip of thickness t (perpendicular) between two mid-line points.
std::vector<Pt> strip(Pt p0, Pt p1, double t) {
  const double dy = p1.y - p0.y, dz = p1.z - p0.z, l = std::hypot(dy, dz);
  const double ny = -dz / l * t / 2, nz = dy / l * t / 2;
  return {{p0.y - ny, p0.z - nz}, {p1.y - ny, p1.z - nz}, {p1.y + ny, p1.z + nz}, {p0.y + ny, p0.z + nz}};
}

// One-way cross-fall of the upper flange and webs leaning inwards towards the lower flange.
TEST(BoxSectionProperties, SlopedFlangeAndLeaningWebsAgreeWithPolygonIntegration) {
  BoxSectionMakeUp m = plain_box();
  m.upper.level_left_mm = 20;    // drops 20 mm to the left web
  m.upper.level_right_mm = -20;  // rises 20 mm to the right web
  m.lower.web_spacing_mm = 1900;
  m.lower.apex_to_left_web_mm = 950;
  m.lower.effective_width_mm = 950;
  m.upper.outstand_left_mm = 200;
  m.lower.outstand_right_mm = 150;
  m.lower.rib_spacings_mm(1) = 1900;
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r), 0) << r.message;

  const double zu = -760, zl = 760, t = 20, tw = 12;
  Moments s;
  s.add(strip({0, zu}, {1200, zu + 1200 * 20.0 / 1000}, t));    // upper left half with its outstand
  s.add(strip({0, zu}, {-1000, zu - 20}, t));                    // upper right half
  s.add(strip({0, zl}, {950, zl}, t));
  s.add(strip({0, zl}, {-1100, zl}, t));
  // Webs from the upper flange's inner face at the web to the lower flange's inner face.
  auto web = [&](double ytop, double ztop, double ybot, double zbot) {
    const double w = tw / std::cos(std::atan((ytop - ybot) / (zbot - ztop)));
    s.add({{ytop - w / 2, ztop}, {ytop + w / 2, ztop}, {ybot + w / 2, zbot}, {ybot - w / 2, zbot}});
  };
  web(1000, -750 + 20, 950, 750);
  web(-1000, -750 - 20, -950, 750);
  const double dy = s.sy / s.a, dz = s.sz / s.a;
  const double iy = s.izz - s.a * dz * dz, iz = s.iyy - s.a * dy * dy, iyz = s.iyz - s.a * dy * dz;

  EXPECT_NEAR(r.area_gross_mm2 / s.a, 1, 2e-4);
  EXPECT_NEAR(r.delta_y_mm, dy, 0.2);
  EXPECT_NEAR(r.delta_z_gross_mm, dz, 0.2);
  EXPECT_NEAR(r.iy_gross_mm4 / iy, 1, 1e-3);
  EXPECT_NEAR(r.iz_mm4 / iz, 1, 1e-3);
  EXPECT_NEAR((r.iyz_mm4 - iyz) / std::sqrt(iy * iz), 0, 1e-3);
  EXPECT_NEAR(r.iyz_mm4 / iyz, 1, 0.01);   // the unsymmetric outstands and the cross-fall
}

// With the apex midway between the webs and the effective width half the web spacing, the
// effective set is the gross one, cross-falls and ribs included.
TEST(BoxSectionProperties, EffectiveSetEqualsGrossAtHalfTheSpacing) {
  BoxSectionMakeUp m = plain_box();
  m.upper.level_left_mm = 40, m.upper.level_right_mm = -25;
  m.lower.level_left_mm = 15, m.lower.level_right_mm = 30;
  m.upper.outstand_left_mm = 250, m.lower.outstand_right_mm = 120;
  set_ribs(m.upper, {600, 800, 600}, {150, 12, 0, 0});
  set_ribs(m.lower, {500, 1000, 500}, {200, 16, 0, 0});
  BoxSectionResults r;
  ASSERT_EQ(compute(m, r), 0) << r.message;
  EXPECT_NEAR(r.area_mm2, r.area_gross_mm2, 1e-6);
  EXPECT_NEAR(r.delta_z_mm, r.delta_z_gross_mm, 1e-9);
  EXPECT_NEAR(r.iy_mm4 / r.iy_gross_mm4, 1, 1e-13);
  EXPECT_GT(std::fabs(r.delta_z_gross_mm), 1);
}

// A set without area gives no centroid or inertia (not a division by zero); the caller refuses
// the section on its area.
TEST(BoxSectionProperties, SetWithoutAreaGivesNoProperties) {
  BoxElementSets sets;
  sets.gross.push_back(box_plate_element(1000, 10, 20, 5e5, 2e5, 0, 1));
  const BoxProperties p = box_section_properties(sets);
  EXPECT_EQ(p.area, 0);
  EXPECT_EQ(p.area_gross, 1000);
  for (double v : {p.delta_y, p.delta_z, p.delta_z_gross, p.iy, p.iy_gross, p.iz, p.iyz}) EXPECT_EQ(v, 0);

  BoxSectionMakeUp m = plain_box();
  m.upper.effective_width_mm = m.lower.effective_width_mm = -2000;   // flanges cancel the webs
  BoxSectionResults r;
  EXPECT_EQ(compute(m, r), 1);
  EXPECT_FALSE(r.message.empty());
}

}  // namespace
}  // namespace kavo::section::test
