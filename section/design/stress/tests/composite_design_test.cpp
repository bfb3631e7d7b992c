// Composite design: the stresses of the load components against hand sums over the section
// states, and the report paragraphs of the secondary forces (numbers, signs, order of lines,
// and an outside RTF reader).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design_test_folder.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stress_composite_design.hpp"
#include "kavo/section/report/rtf_lines.hpp"
#include "kavo/units.hpp"

namespace kavo::section {
namespace {

// ---- stress components ---------------------------------------------------------------------------

// The steel section of G1 SEC4 (upper 440x29, lower 460x38, web 2300x12) with a slab 2.6 m wide,
// 240 mm thick on an 80 mm haunch; states worked by hand: state 2 with n = 7, state 4 with
// n_2 = 21 (φ2 = 4).
// Bars 35 mm inside the slab faces.
CompositeStateValues state(double area, double inertia, double steel_top, double steel_bottom, double slab_top,
                           double slab_bottom) {
  CompositeStateValues s;
  s.area_m2 = area;
  s.inertia_m4 = inertia;
  s.steel_top_m = steel_top;
  s.steel_bottom_m = steel_bottom;
  s.slab_top_m = slab_top;
  s.slab_bottom_m = slab_bottom;
  s.upper_bar_m = slab_top + 0.035;
  s.lower_bar_m = slab_bottom - 0.035;
  return s;
}
CompositeStateValues state_2() {
  return state(0.146982857, 0.129610358, -0.380587720, 1.986412280, -0.700587720, -0.460587720);
}
CompositeStateValues state_4() {
  return state(0.087554286, 0.095695612, -0.774668929, 1.592331071, -1.094668929, -0.854668929);
}

CompositeStressSettings settings_t3() {
  CompositeStressSettings k;
  k.component_sets = 7;
  k.e_steel_nmm2 = 200000.0;
  k.modular_ratio = 7.0;
  k.creep_ratio = 14.0;
  k.shrink_ratio = 21.0;
  k.creep_fai_1 = 2.0;
  k.shrink_eps = 0.0002;
  k.t_alpha = 1.2e-5;
  k.temperature_difference = {10.0, 10.0};
  return k;
}

constexpr double t_u = 0.029, t_l = 0.038, h_w = 2.3, t_w = 0.012;

TEST(CompositeComponentStresses, MaximumMomentOnTheCompositeStateMatchesHandSums) {
  CompositeLocationRecords r;
  r.resize(18);
  sect_composite_component_stresses(settings_t3(), 1, 1, {5000.0, 1171.0, 0.0, 0.0}, state_2(), t_u, t_l, h_w, t_w,
                                    r);
  EXPECT_NEAR(r.steel_at(1, 1), -14.68199, 1e-4);  // upper flange outer face
  EXPECT_NEAR(r.steel_at(1, 2), 76.63015, 1e-4);   // lower flange outer face
  EXPECT_NEAR(r.steel_at(1, 3), -13.56326, 1e-4);  // upper flange inner face
  EXPECT_NEAR(r.steel_at(1, 4), 75.16422, 1e-4);   // lower flange inner face
  EXPECT_NEAR(r.concrete_at(1, 1), -3.860955, 1e-5);
  EXPECT_NEAR(r.concrete_at(1, 2), -2.538310, 1e-5);
  EXPECT_NEAR(r.rebar_at(1, 1), -25.67649, 1e-4);  // bars are steel: no modular ratio
  EXPECT_NEAR(r.rebar_at(1, 2), -19.11837, 1e-4);
  EXPECT_NEAR(r.shear_at(1), 42.42754, 1e-4);
  // Nothing else of the records is touched.
  for (std::int32_t k = 2; k <= 18; ++k) EXPECT_EQ(r.steel_at(k, 1), 0.0) << k;
}

TEST(CompositeComponentStresses, ShrinkageAddsItsAxialForceMomentAndFreeStrain) {
  // P = -(E_s / n_2) 0.001 ε_s A_c with A_c = 240 x 2600 mm2; M_P = P d_vc(4).
  const double p = -1188.5714285714;
  const double d_vc = (state_4().slab_top_m + state_4().slab_bottom_m) / 2.0;
  CompositeLocationRecords r;
  r.resize(18);
  sect_composite_component_stresses(settings_t3(), 6, 1, {200.0, 30.0, p, p * d_vc}, state_4(), t_u, t_l, h_w, t_w,
                                    r);
  EXPECT_NEAR(r.steel_at(6, 1), -24.57220, 1e-4);
  EXPECT_NEAR(r.steel_at(6, 2), 9.02896, 1e-4);
  EXPECT_NEAR(r.steel_at(6, 3), -24.16052, 1e-4);
  EXPECT_NEAR(r.steel_at(6, 4), 8.48952, 1e-4);
  EXPECT_NEAR(r.concrete_at(6, 1), 0.518342, 1e-5);
  EXPECT_NEAR(r.concrete_at(6, 2), 0.680578, 1e-5);
}

TEST(CompositeComponentStresses, NegligibleAxialForceLeavesMomentAloneAndNoConcreteTerm) {
  // |N| <= 0.001: no axial part, no added moment, no free strain.
  for (double n : {0.001, -0.001, 0.0}) {
    CompositeLocationRecords r;
    r.resize(18);
    sect_composite_component_stresses(settings_t3(), 7, 1, {5000.0, 0.0, n, 999.0}, state_2(), t_u, t_l, h_w, t_w, r);
    EXPECT_NEAR(r.steel_at(7, 1), -14.68199, 1e-4) << n;
    EXPECT_NEAR(r.concrete_at(7, 1), -3.860955, 1e-5) << n;
    EXPECT_NEAR(r.rebar_at(7, 1), -25.67649, 1e-4) << n;
  }
}

TEST(CompositeComponentStresses, TemperatureCasesOnBothVariants) {
  const CompositeStressSettings k = settings_t3();
  const double free = 200000.0 / 7.0 * 1.2e-5 * 10.0;  // E_s / n α ΔT
  CompositeLocationRecords plain, r;
  plain.resize(20);
  r.resize(20);
  auto eight = k;
  eight.component_sets = 8;
  // Component 7 on the composite state: + E_s / n α ΔT1 in the slab; component 8 of a
  // two-temperature design: - E_s / n α ΔT2.
  sect_composite_component_stresses(eight, 7, 1, {5000.0, 0.0, 0.0, 0.0}, state_2(), t_u, t_l, h_w, t_w, plain);
  sect_composite_component_stresses(eight, 7, 1, {5000.0, 0.0, -2139.43, 0.0}, state_2(), t_u, t_l, h_w, t_w, r);
  const double axial = -2139.43 / state_2().area_m2 * 0.001;
  EXPECT_NEAR(r.concrete_at(7, 1), plain.concrete_at(7, 1) + axial / 7.0 + free, 1e-9);
  sect_composite_component_stresses(eight, 8, 1, {5000.0, 0.0, 2139.43, 0.0}, state_2(), t_u, t_l, h_w, t_w, r);
  EXPECT_NEAR(r.concrete_at(8, 2), plain.concrete_at(7, 2) - axial / 7.0 - free, 1e-9);
  // On the reinforcement variant the bars get + E_s α |ΔT| and the slab no free-strain term.
  sect_composite_component_stresses(eight, 7, 2, {5000.0, 0.0, -2139.43, 0.0}, state_2(), t_u, t_l, h_w, t_w, r);
  EXPECT_NEAR(r.rebar_at(15, 1), plain.rebar_at(7, 1) + axial + 200000.0 * 1.2e-5 * 10.0, 1e-9);
  EXPECT_NEAR(r.concrete_at(15, 1), plain.concrete_at(7, 1) + axial / 7.0, 1e-9);
  // With one temperature case (B = 7) component 8 is load component 1 on variant 2.
  CompositeLocationRecords t3;
  t3.resize(18);
  sect_composite_component_stresses(k, 1, 2, {5000.0, 1171.0, 0.0, 0.0}, state_2(), t_u, t_l, h_w, t_w, t3);
  EXPECT_NEAR(t3.steel_at(8, 1), -14.68199, 1e-4);
  EXPECT_EQ(t3.steel_at(1, 1), 0.0);
}

TEST(CompositeComponentStresses, CreepRelaxesTheSustainedSlabStressAndDeadLoadBeforeCompositionSkipsTheSlab) {
  const CompositeStressSettings k = settings_t3();
  CompositeLocationRecords r;
  r.resize(18);
  sect_composite_component_stresses(k, 4, 1, {1000.0, 0.0, 0.0, 0.0}, state_2(), t_u, t_l, h_w, t_w, r);
  CompositeLocationRecords without;
  without.resize(18);
  sect_composite_component_stresses(k, 5, 1, {100.0, 0.0, -500.0, 50.0}, state_2(), t_u, t_l, h_w, t_w, without);
  sect_composite_component_stresses(k, 5, 1, {100.0, 0.0, -500.0, 50.0}, state_2(), t_u, t_l, h_w, t_w, r);
  // -φ1 / (1 + φ1 / 2) = -1 times the sustained stress of component 4.
  EXPECT_NEAR(r.concrete_at(5, 1), without.concrete_at(5, 1) - r.concrete_at(4, 1), 1e-12);
  EXPECT_NEAR(r.concrete_at(5, 2), without.concrete_at(5, 2) - r.concrete_at(4, 2), 1e-12);
  // Creep divides by n_1 = 14: (M + ΔM) y / I + N / A, over 14.
  const auto s = state_2();
  const double expected = ((150.0) * s.slab_top_m / s.inertia_m4 * 0.001 - 500.0 / s.area_m2 * 0.001) / 14.0;
  EXPECT_NEAR(without.concrete_at(5, 1), expected, 1e-12);

  CompositeLocationRecords c3;
  c3.resize(18);
  c3.concrete_at(3, 1) = 77.0;
  c3.rebar_at(3, 2) = 88.0;
  sect_composite_component_stresses(k, 3, 1, {1000.0, 10.0, 0.0, 0.0}, state_2(), t_u, t_l, h_w, t_w, c3);
  EXPECT_EQ(c3.concrete_at(3, 1), 77.0);
  EXPECT_EQ(c3.rebar_at(3, 2), 88.0);
  EXPECT_NE(c3.steel_at(3, 1), 0.0);
}

TEST(CompositeComponentStresses, CurvedFlangeStressesReplaceTheOuterFacesOfBasicCasesOnly) {
  CompositeLocationRecords r;
  r.resize(18);
  sect_composite_component_stresses(settings_t3(), 2, 1, {5000.0, 0.0, 0.0, 0.0}, state_2(), t_u, t_l, h_w, t_w, r,
                                    std::array<double, 2>{-20.0, 80.0});
  EXPECT_EQ(r.steel_at(2, 1), -20.0);
  EXPECT_EQ(r.steel_at(2, 2), 80.0);
  EXPECT_NEAR(r.steel_at(2, 3), -13.56326, 1e-4);  // the inner faces keep M y / I
  sect_composite_component_stresses(settings_t3(), 6, 1, {5000.0, 0.0, 0.0, 0.0}, state_2(), t_u, t_l, h_w, t_w, r,
                                    std::array<double, 2>{-20.0, 80.0});
  EXPECT_NEAR(r.steel_at(6, 1), -14.68199, 1e-4);
}

TEST(CompositeComponentStresses, AWebWithoutAreaGivesNoShearInsteadOfInfinity) {
  CompositeLocationRecords r;
  r.resize(18);
  sect_composite_component_stresses(settings_t3(), 1, 1, {5000.0, 1171.0, 0.0, 0.0}, state_2(), t_u, t_l, 0.0, 0.0,
                                    r);
  EXPECT_EQ(r.shear_at(1), 0.0);
}

// ---- the nodes of a pass and the loop's entry ----------------------------------------------------

TEST(CompositeNodeRange, NodesAfterTheCheckPositionsOfASection) {
  AreasGuard guard;
  auto& m = areas().main_girder_model_area;
  m.first_cross_line.resize(2);
  m.section_cross_line.resize(2, 3, 2);
  struct Case {
    std::int32_t girder_first, section, start, end, first, last;
  };
  const Case cases[] = {
      {1, 1, 1, 4, 1, 4},   // the girder's first section starts at its first node
      {1, 2, 4, 7, 5, 7},   // a later section: its start node ended the section before
      {4, 1, 4, 6, 4, 6},   // a girder that starts on a later cross line
      {3, 1, 4, 6, 5, 6},   // a girder whose first node lies before the section's start
      {6, 2, 6, 6, 6, 6},   // a later section starting on the girder's first node, of one node
      {1, 2, 6, 6, 7, 6},   // a section of no length: nothing after its positions
  };
  for (const auto& c : cases) {
    m.first_cross_line(1) = c.girder_first;
    m.section_cross_line(1, c.section, 1) = c.start;
    m.section_cross_line(1, c.section, 2) = c.end;
    const CompositeNodeRange r = sect_composite_node_range(1, c.section);
    EXPECT_EQ(r.first, c.first) << c.section << " " << c.start << ".." << c.end;
    EXPECT_EQ(r.last, c.last) << c.section << " " << c.start << ".." << c.end;
  }
}

TEST(CompositeDesignLoop, ASectionTheGirderDoesNotHaveIsAnInternalFaultAndLeavesThePlates) {
  AreasGuard guard;
  auto& m = areas().main_girder_model_area;
  m.upper_flange_thickness.resize(1, 1, 4);
  m.upper_flange_thickness(1, 1, 1) = 0.022;
  EXPECT_EQ(sect_design_composite(1, true, true, 1, 1), 70);
  EXPECT_EQ(m.upper_flange_thickness(1, 1, 1), 0.022);
}

// ---- report paragraphs ---------------------------------------------------------------------------

class LineSink : public UnitSink {
 public:
  void write_line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

platform::HeadlessOptions quiet_options() {
  platform::HeadlessOptions o;
  o.program_name = "composite_design_tests";
  return o;
}

class SecondaryParagraphs : public ::testing::Test {
 protected:
  SecondaryParagraphs() : runtime_(quiet_options()), scope_(runtime_), sink_(std::make_shared<LineSink>()) {
    runtime_.units().bind_sink(unit, sink_);
    auto& d = areas().design_driver_area;
    d.modular_ratio_text = "7";
    d.creep_ratio_text_2 = "21";
    d.steel_modulus_text_kn = "2.0" + "{\\f11 ×}10{\\super 4}"_sj;
    d.shrinkage_strain_text = "20" + "{\\f11 ×}10{\\super -5}"_sj;
    d.thermal_expansion_text = "12" + "{\\f11 ×}10{\\super -6}"_sj;
    d.creep_factor_text_1 = "2";
  }
  // Everything written, back in cp932 and then UTF-8. The line layer may split a long record
  // between RTF tokens; RTF ignores line ends, so the pieces are joined.
  std::string all() const {
    std::string s;
    for (const auto& l : sink_->lines) s += cp932_to_utf8(rtf_unescape(l));
    return s;
  }
  // The records, written one after the other, make up the whole text.
  static void expect_in_order(const std::string& text, const std::vector<std::string>& pieces) {
    std::size_t at = 0;
    for (const auto& p : pieces) {
      const std::size_t found = text.find(p, at);
      ASSERT_NE(found, std::string::npos) << p << "\n in \n" << text.substr(at);
      at = found + p.size();
    }
  }
  static std::string joined(const std::vector<std::string>& records) {
    std::string s;
    for (const auto& r : records) s += r;
    return s;
  }
  static constexpr int unit = 61;
  AreasGuard guard_;
  platform::HeadlessRuntime runtime_;
  platform::RuntimeScope scope_;
  std::shared_ptr<LineSink> sink_;
};

SecondaryForceParagraph shrinkage_case() {
  SecondaryForceParagraph v;
  v.load_case = 6;
  v.last_secondary_case = 8;
  v.redundant_moment_knm = -123.4;
  v.redundant_shear_kn = 0.04;
  v.dead_load_moment_knm = 850.0;
  v.applied = true;
  v.slab_thickness_mm = 240.0;
  v.width_left_mm = 1300.0;
  v.width_right_mm = 1300.0;
  v.concrete_area_mm2 = 624000.0;
  v.slab_centroid_mm = {0.0, -580.5877, -780.0, -974.6689, -580.5877, 0.0};
  v.axial_force_kn = -1188.5714;
  v.secondary_moment_knm = 1158.4636;
  return v;
}

TEST_F(SecondaryParagraphs, ShrinkageUnderTheNearSupportRuleWritesRedundantForcesThenItsLines) {
  areas().design_counts_area.shrink_region = "支点付近除く"_sj;
  ASSERT_EQ(sect_write_secondary_force_paragraphs(unit, shrinkage_case()), 0);
  // No dead-load line outside the "後" rule.
  const std::vector<std::string> expected = {
      "\\pard\\tql\\tx3800\\tqr\\tx4300\\tqr\\tx5300\\tql\\tx5400\\tqr\\tx7100\\tqr\\tx8100\\tql\\tx8200",
      "　　計算用不静定力は格点での不静定力仮定値より線形補間して求める．\\par",
      "　　不静定曲げモーメント\\tab {\\i M{\\sub x}}\\tab =\\tab {\\f11 -}123.4\\tab kN･m\\par",
      "　　不静定せん断力\\tab {\\i S{\\sub x}}\\tab =\\tab 0.0\\tab kN\\par",
      "　　コンクリート断面積(有効幅を考慮)\\tab {\\i A{\\sub c}}\\tab =\\tab  24.0{\\f11 ×}(130.0+130.0)"
      "\\tab =\\tab 6240.0\\tab cm{\\super 2}\\par",
      "\\pard\\tql\\tx900\\tql\\tx1100\\tqr\\tx2700\\tql\\tx2750\\tqr\\tx7100\\tqr\\tx8100\\tql\\tx8200",
      "　　{\\i P}{\\sub 2}\\tab =\\tab {\\i E{\\sub s}} / {\\i n}{\\sub 2}･{\\f11 ε}{\\sub s}･{\\i A{\\sub c}}"
      "\\tab =\\tab 2.0{\\f11 ×}10{\\super 4} / 21{\\f11 ×}20{\\f11 ×}10{\\super -5}{\\f11 ×}6240.0"
      "\\tab =\\tab {\\f11 -}1188.6\\tab kN\\par",
      "　　{\\i M}{\\sub 2}\\tab =\\tab {\\i P}{\\sub 2}{\\f11 ×}{\\i d{\\sub vc}}\\tab =\\tab {\\f11 -}1188.6"
      "{\\f11 ×}({\\f11 -}0.9747)\\tab =\\tab 1158.5\\tab kN･m\\par",
      "　　　　ここに，{\\i P}{\\sub 2}, {\\i M}{\\sub 2}：\\tab 乾燥収縮による軸力と曲げモーメント\\par"};
  EXPECT_EQ(all(), joined(expected));
}

TEST_F(SecondaryParagraphs, ExcludedCasesWriteOnlyTheirExclusionLine) {
  auto v = shrinkage_case();
  v.applied = false;
  struct Case {
    std::int32_t load_case, last;
    const char* range;
    const char* line;  // "" none
  };
  const Case cases[] = {
      {5, 8, "全長", "　　死荷重曲げモーメント\\tab {\\i M{\\sub vd}}\\tab =\\tab 850.0\\tab kN･m <= 0, 静定断面力を考慮しない.\\par"},
      {6, 8, "後死", "　　死荷重曲げモーメント\\tab {\\i M{\\sub vd}}\\tab =\\tab 850.0\\tab kN･m <= 0, 静定断面力を考慮しない.\\par"},
      {6, 8, "支点付近除く", "　　中間支点付近範囲のため，乾燥収縮による静定断面力を考慮しない.\\par"},
      {7, 8, "支点付近除く", "　　中間支点付近範囲のため，温度差(正)による断面力を考慮しない.\\par"},
      {7, 7, "支点付近除く", "　　中間支点付近範囲のため，温度差による断面力を考慮しない.\\par"},
      {8, 8, "支点付近除く", "　　中間支点付近範囲のため，温度差(負)による断面力を考慮しない.\\par"},
  };
  for (const auto& c : cases) {
    sink_->lines.clear();
    auto& k = areas().design_counts_area;
    k.shrink_region = utf8_to_cp932(c.range);
    k.positive_temperature_region = utf8_to_cp932(c.range);
    k.negative_temperature_region = utf8_to_cp932(c.range);
    v.load_case = c.load_case;
    v.last_secondary_case = c.last;
    ASSERT_EQ(sect_write_secondary_force_paragraphs(unit, v), 0);
    const std::string text = all();
    const std::size_t after_shear = text.find("\\tab kN\\par") + 11;
    EXPECT_EQ(text.substr(after_shear), c.line) << c.load_case << " " << c.range;
  }
}

TEST_F(SecondaryParagraphs, CreepShowsItsDeadLoadLineConcreteForceAndCm4FromSixtyFourBits) {
  SecondaryForceParagraph v;
  v.load_case = 5;
  v.last_secondary_case = 7;
  v.dead_load_moment_knm = -0.1;  // shown with its sign though the case applies here
  v.applied = true;
  v.full_width = true;
  v.slab_thickness_mm = 240.0;
  v.width_left_mm = 1500.0;
  v.width_right_mm = 1450.0;
  v.concrete_area_mm2 = 708000.0;
  v.slab_centroid_mm = {0.0, -580.5877, -690.1234, 0.0, 0.0, 0.0};
  v.composite_inertia_m4 = 25.0;  // 2 500 000 000 cm4: beyond a 32-bit count
  v.concrete_force_n = 12345.6;
  v.axial_force_kn = -12.3456;
  v.secondary_moment_knm = 8.52;
  ASSERT_EQ(sect_write_secondary_force_paragraphs(unit, v), 0);
  expect_in_order(all(), {
      "{　　死荷重曲げモーメント\\tab {\\i M{\\sub vd}}\\tab =\\tab {\\f11 -}0.1\\tab kN･m}\\par",
      "　　コンクリート断面積(全幅を考慮)\\tab {\\i A{\\sub c}}\\tab =\\tab  24.0{\\f11 ×}(150.0+145.0)",
      "　　{\\i N{\\sub c}}\\tab =\\tab {\\i M{\\sub vd}}･{\\i A{\\sub c}}･{\\i d{\\sub vc}}/({\\i n}･{\\i I{\\sub v}})"
      "\\tab =\\tab {\\f11 -}0.1{\\f11 ×}10{\\super 2}"
      "{\\f11 ×}7080.0{\\f11 ×}{\\f11 -}58.1 / (7{\\f11 ×}2500000000)\\tab =\\tab {\\f11 -}12.3\\tab kN\\par",
      "　　{\\i P{\\sub φ}}\\tab =\\tab {\\i N{\\sub c}}･2{\\f11 φ}{\\sub 1}/(2+{\\f11 φ}{\\sub 1})\\tab =\\tab "
      "{\\f11 -}12.3{\\f11 ×}(2{\\f11 ×}2) / (2 + 2)\\tab =\\tab {\\f11 -}12.3\\tab kN\\par",
      "　　{\\i M{\\sub φ}}\\tab =\\tab {\\i P{\\sub φ}}{\\f11 ×}{\\i d{\\sub vc}}\\tab =\\tab {\\f11 -}12.3"
      "{\\f11 ×}({\\f11 -}0.6901)\\tab =\\tab 8.5\\tab kN･m\\par",
      "\\pard　　　　ここに，{\\i N{\\sub c}}：\\tab コンクリート軸力の合計\\par"
      "　　　　　　　　{\\i P{\\sub φ}}, {\\i M{\\sub φ}}：\\tab クリープによる軸力と曲げモーメント\\par"});
  EXPECT_TRUE(all().ends_with("クリープによる軸力と曲げモーメント\\par"));
}

TEST_F(SecondaryParagraphs, TemperatureCasesUnderTheDeadLoadRuleCarryTheirSignsAndLabels) {
  auto& k = areas().design_counts_area;
  k.positive_temperature_region = "後死"_sj;
  k.negative_temperature_region = "後死"_sj;
  k.temperature_difference_pair[0] = 10.0;
  k.temperature_difference_pair[1] = 7.5;
  auto v = shrinkage_case();
  v.load_case = 7;
  v.axial_force_kn = -2139.43;
  v.slab_centroid_mm[4] = 123.4;
  ASSERT_EQ(sect_write_secondary_force_paragraphs(unit, v), 0);
  expect_in_order(all(), {
      "{　　死荷重曲げモーメント\\tab {\\i M{\\sub vd}}\\tab =\\tab 850.0\\tab kN･m > 0, 温度差(正)荷重作用範囲}\\par",
      "{\\f11 ×}12{\\f11 ×}10{\\super -6}{\\f11 ×}({\\f11 -}10){\\f11 ×}6240.0\\tab =\\tab {\\f11 -}2139.4\\tab kN",
      "\\tab =\\tab {\\f11 -}2139.4{\\f11 ×}0.1234\\tab =\\tab",
      "温度差による軸力と曲げモーメント"});
  sink_->lines.clear();
  v.load_case = 8;
  v.axial_force_kn = 2139.43;
  ASSERT_EQ(sect_write_secondary_force_paragraphs(unit, v), 0);
  expect_in_order(all(), {"温度差(負)荷重作用範囲",
                          "({\\f11 +}7.5){\\f11 ×}6240.0\\tab =\\tab {\\f11 +}2139.4\\tab kN",
                          "\\tab =\\tab {\\f11 +}2139.4{\\f11 ×}0.1234"});
}

TEST(SecondaryNumberTexts, FormsOfTheNumbers) {
  EXPECT_EQ(secondary_signed_text(-123.4), "{\\f11 -}123.4");
  EXPECT_EQ(secondary_signed_text(0.04), "0.0");
  EXPECT_EQ(secondary_metres_text(-0.1234), "({\\f11 -}0.1234)");
  EXPECT_EQ(secondary_metres_text(0.1234), "0.1234");
  EXPECT_EQ(secondary_temperature_text(10.0, true), "({\\f11 -}10)");
  EXPECT_EQ(secondary_temperature_text(10.0, false), "({\\f11 +}10)");
  EXPECT_EQ(secondary_temperature_text(7.5, true), "({\\f11 -}7.5)");
  EXPECT_EQ(secondary_cm4_text(0.1296104), "12961040");
  EXPECT_EQ(secondary_cm4_text(21.47483648), "2147483648");  // one past the 32-bit range
  EXPECT_EQ(secondary_cm4_text(1.0e-8 * 2.5), "3");          // 2.5 rounds up
}

// ---- an outside reader -----------------------------------------------------------------------------

bool have_program(const char* name) {
  const std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

TEST(OutsideSecondaryParagraphs, LibreOfficeReadsTheNumbersOfEveryCase) {
  if (!have_program("libreoffice") || !have_program("pdftotext")) GTEST_SKIP() << "libreoffice or pdftotext missing";
  AreasGuard guard;
  platform::HeadlessRuntime runtime(quiet_options());
  platform::RuntimeScope scope(runtime);
  testing::TestFolder folder("composite_paragraphs");
  const std::filesystem::path dir = folder.path();
  const auto file = dir / "paragraphs.rtf";
  const int unit = 62;
  ASSERT_TRUE(io_ok(runtime.units().open(unit, file.string(), OpenMode::write)));
  auto& d = areas().design_driver_area;
  d.modular_ratio_text = "7";
  d.creep_ratio_text_2 = "21";
  d.steel_modulus_text_kn = "2.0" + "{\\f11 ×}10{\\super 4}"_sj;
  d.shrinkage_strain_text = "20" + "{\\f11 ×}10{\\super -5}"_sj;
  d.thermal_expansion_text = "12" + "{\\f11 ×}10{\\super -6}"_sj;
  d.creep_factor_text_1 = "2";
  rtf_put(unit, "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 IPAMincho;}{\\f11\\fnil\\fcharset128 IPAMincho;}}");
  auto v = shrinkage_case();
  for (std::int32_t c : {5, 6, 7, 8}) {
    v.load_case = c;
    v.composite_inertia_m4 = 25.0;
    v.concrete_force_n = 12345.6;
    ASSERT_EQ(sect_write_secondary_force_paragraphs(unit, v), 0);
  }
  rtf_put(unit, "}");
  runtime.units().close(unit);
  const auto out = dir / "pdf";
  std::filesystem::create_directories(out);
  const std::string cmd = "cd '" + out.string() + "' && timeout 90 libreoffice -env:UserInstallation=file://" +
                          out.string() + "/profile --headless --convert-to pdf --outdir '" + out.string() + "' '" +
                          file.string() + "' >/dev/null 2>&1 && pdftotext -enc UTF-8 '" +
                          (out / "paragraphs.pdf").string() + "' '" + (out / "paragraphs.txt").string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(out / "paragraphs.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  for (const char* word : {"123.4", "6240.0", "2500000000", "1188.6", "1158.5", "クリープによる軸力と曲げモーメント",
                           "乾燥収縮による軸力と曲げモーメント", "温度差による軸力と曲げモーメント", "0.9747"})
    EXPECT_NE(text.str().find(word), std::string::npos) << word << "\n" << text.str();
}

}  // namespace
}  // namespace kavo::section
