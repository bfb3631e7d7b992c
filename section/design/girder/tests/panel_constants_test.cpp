// Mean section constants of the designed girders per grillage panel: closed forms for uniform,
// tapered and stepped sections in both modes, the state columns of composite runs, the rigid
// members the analysis assumed, and panels the means must not touch.
#include <gtest/gtest.h>

#include <gsl/gsl_errno.h>
#include <gsl/gsl_integration.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/panel_constants.hpp"

namespace kavo::section {
namespace {

void make_real(WorkArray& w, long g, long c, long k, double value) {
  w = WorkArray{};
  w.element = WorkElement::real;
  w.rank = 3;
  w.lower = {1, 1, 1};
  w.extent = {g, c, k};
  w.allocated = true;
  w.reals.assign(static_cast<std::size_t>(g * c * k), value);
}

// Girder 1 on points 1..4 at stations 0, 10, 20, 30 m, one stiffener at mid-panel; section 1
// from point 1 to station 15, section 2 from 15 to point 4. Girder 2 has the same sections and
// constants but is of kind 1 (not designed) unless a test changes it. Each constant X along the
// girders is given as a function f(x, state) of the station.
struct TwoSections {
  AreasGuard guard;
  MainGirderModelArea& m = areas().main_girder_model_area;
  SectionResultArea& r = areas().section_result_area;
  int K;

  explicit TwoSections(bool composite, const std::function<double(double, int, int)>& f) {
    auto& d = areas().design_driver_area;
    d.girder_type_code = composite ? d.girder_type_codes[2] : d.girder_type_codes[0];
    K = composite ? 6 : 2;
    areas().girder_grid_area.main_girder_count = 2;
    areas().girder_grid_area.cross_line_count = 4;
    m.first_cross_line.resize(2);
    m.panel_count.resize(2);
    m.limit_value_mark.resize(2);
    m.girder_section_code.resize(2);
    m.section_count.resize(2);
    m.girder_point_station.resize(2, 4);
    m.vstiff_count.resize(2, 3, 2);
    m.vstiff_spacing.resize(2, 3, 8, 2);
    m.section_cross_line.resize(2, 2, 2);
    m.section_station.resize(2, 2, 2, 2);
    m.limit_value_mark(2) = 1;  // the girder kind the [SEC_LIMIT_VALUE] reader sets
    for (int g = 1; g <= 2; ++g) {
      m.first_cross_line(g) = 1;
      m.panel_count(g) = 3;
      m.section_count(g) = 2;
      for (int k = 1; k <= 4; ++k) m.girder_point_station(g, k) = 10.0 * (k - 1);
      for (int p = 1; p <= 3; ++p) {
        m.vstiff_count(g, p, 1) = 1;
        m.vstiff_spacing(g, p, 1, 1) = m.vstiff_spacing(g, p, 2, 1) = 5.0;
      }
      m.section_cross_line(g, 1, 1) = 1;
      m.section_cross_line(g, 1, 2) = 2;
      m.section_cross_line(g, 2, 1) = 2;
      m.section_cross_line(g, 2, 2) = 4;
      m.section_station(g, 1, 1, 1) = 0.0;
      m.section_station(g, 1, 1, 2) = 15.0;
      m.section_station(g, 2, 1, 1) = 15.0;
      m.section_station(g, 2, 1, 2) = 30.0;
    }
    auto sets = {&r.SectionPointResultSet.area, &r.SectionPointResultSet.inertia,
                 &r.SectionPointResultSet.lateral_inertia, &r.SectionPointResultSet.torsion};
    auto points = {&r.GirderPointResultSet.area, &r.GirderPointResultSet.inertia,
                   &r.GirderPointResultSet.lateral_inertia, &r.GirderPointResultSet.torsion};
    auto stiff = {&r.SubPanelResultSet.area, &r.SubPanelResultSet.inertia, &r.SubPanelResultSet.lateral_inertia,
                  &r.SubPanelResultSet.torsion};
    int i = 0;
    for (auto* t : sets) {
      t->resize(2, 4, 4, K);
      for (int g = 1; g <= 2; ++g)
        for (int c = 1; c <= K; ++c) {
          (*t)(g, 1, 1, c) = f(0.0, c, 1) * (i + 1);
          (*t)(g, 1, 2, c) = f(15.0, c, 1) * (i + 1);
          (*t)(g, 2, 1, c) = f(15.0, c, 2) * (i + 1);
          (*t)(g, 2, 2, c) = f(30.0, c, 2) * (i + 1);
        }
      ++i;
    }
    i = 0;
    for (auto* t : points) {
      t->resize(2, 4, K);
      for (int c = 1; c <= K; ++c)
        for (int g = 1; g <= 2; ++g)
          for (int p = 1; p <= 4; ++p) (*t)(g, p, c) = f(10.0 * (p - 1), c, p <= 2 ? 1 : 2) * (i + 1);
      ++i;
    }
    i = 0;
    for (auto* t : stiff) {
      t->resize(2, 4, 2, 8, K);
      for (int c = 1; c <= K; ++c)
        for (int g = 1; g <= 2; ++g)
          for (int p = 1; p <= 3; ++p) (*t)(g, p, 1, 1, c) = f(10.0 * (p - 1) + 5.0, c, p == 1 ? 1 : 2) * (i + 1);
      ++i;
    }
    auto& w = areas().work_array_area;
    for (int n = 0; n < 4; ++n) {
      make_real(w(43 + n), 2, 3, 2, 7.0 + n);
      make_real(w(243 + n), 2, 3, composite ? 7 : 1, -1.0);
    }
  }
  double actual(int n, int g, int p, int c) { return areas().work_array_area(243 + n).real(g, p, c); }
  void run(bool strict) {
    areas().run_control_area.stiffness_is_calculated_more_strictly = strict ? -1 : 0;
    sect_panel_mean_constants();
  }
};

TEST(PanelMeanConstants, UniformTaperedAndSteppedGirdersInBothModes) {
  struct Case {
    const char* name;
    std::function<double(double, int, int)> f;
    double expected[3];
  };
  const Case cases[] = {
      {"uniform", [](double, int, int) { return 0.042; }, {0.042, 0.042, 0.042}},
      // Linear along the girder: the mean of a panel is the value at its middle.
      {"tapered", [](double x, int, int) { return 0.01 + 0.001 * x; }, {0.015, 0.025, 0.035}},
      // Section 2 twice section 1: panel 2 is half in each.
      {"stepped", [](double, int, int s) { return s == 1 ? 0.02 : 0.04; }, {0.02, 0.03, 0.04}},
  };
  for (const Case& c : cases)
    for (bool strict : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (strict ? " strict" : " plain"));
      TwoSections t(false, c.f);
      t.run(strict);
      for (int n = 0; n < 4; ++n)
        for (int p = 1; p <= 3; ++p) EXPECT_NEAR(t.actual(n, 1, p, 1), c.expected[p - 1] * (n + 1), 1e-12) << n << p;
      // The girder that is not designed keeps what the analysis assumed.
      for (int p = 1; p <= 3; ++p) EXPECT_EQ(t.actual(0, 2, p, 1), 7.0);
    }
}

// Only designed main girders (kind 0, or below) get the means of their sections; a girder the
// limit block names as not designed (1), virtual (2) or a stringer (3) keeps the constants the
// analysis assumed.
TEST(PanelMeanConstants, OnlyGirdersOfAKindBelowOneGetTheirMeans) {
  struct Case {
    std::int32_t kind;
    bool designed;
  };
  const Case cases[] = {{0, true}, {-1, true}, {1, false}, {2, false}, {3, false}};
  for (const Case& c : cases)
    for (bool strict : {false, true}) {
      SCOPED_TRACE("kind " + std::to_string(c.kind) + (strict ? " strict" : " plain"));
      TwoSections t(false, [](double x, int, int) { return 0.01 + 0.001 * x; });
      areas().main_girder_model_area.limit_value_mark(2) = c.kind;
      t.run(strict);
      for (int n = 0; n < 4; ++n)
        for (int p = 1; p <= 3; ++p) {
          // Linear along the girder: the panel mean is the value at mid-panel.
          const double mean = (0.01 + 0.001 * (10.0 * p - 5.0)) * (n + 1);
          EXPECT_NEAR(t.actual(n, 1, p, 1), mean, 1e-12) << n << p;
          EXPECT_NEAR(t.actual(n, 2, p, 1), c.designed ? mean : 7.0 + n, 1e-12) << n << p;
        }
    }
}

TEST(PanelMeanConstants, CompositeStatesFollowTheStateColumns) {
  // State c has its own value c times the station rate.
  auto f = [](double x, int c, int) { return c * (0.01 + 0.001 * x); };
  for (bool each : {false, true}) {
    for (bool strict : {false, true}) {
      SCOPED_TRACE(std::string(each ? "each state" : "default") + (strict ? " strict" : " plain"));
      TwoSections t(true, f);
      if (each) areas().design_counts_area.e_type_for_creep_etc = FixedText<20>("それぞれ"_sj);
      t.run(strict);
      for (int p = 1; p <= 3; ++p) {
        const double mid = 0.01 + 0.001 * (10.0 * p - 5.0);
        for (int k = 1; k <= 6; ++k) {
          const int column = k <= 2 || each ? k : 2;
          EXPECT_NEAR(t.actual(1, 1, p, k), 2 * column * mid, 1e-12) << "panel " << p << " state " << k;
        }
        EXPECT_EQ(t.actual(1, 1, p, 7), -1.0);  // not written here
        EXPECT_EQ(t.actual(1, 2, p, 2), 8.0);   // girder not designed: assumed after composite action
        EXPECT_EQ(t.actual(1, 2, p, 3), -1.0);
      }
    }
  }
}

TEST(PanelMeanConstants, AssumedRigidMembersAreKept) {
  for (bool composite : {false, true})
    for (bool strict : {false, true}) {
      SCOPED_TRACE(std::string(composite ? "composite" : "plain") + (strict ? " strict" : ""));
      TwoSections t(composite, [](double, int, int) { return 0.03; });
      auto& a = areas().work_array_area(44);
      a.real(1, 2, 1) = 150.0;
      a.real(1, 3, 1) = 99.0;
      a.real(1, 1, 2) = 120.0;
      t.run(strict);
      EXPECT_EQ(t.actual(1, 1, 2, 1), 150.0);
      EXPECT_NEAR(t.actual(1, 1, 3, 1), 0.06, 1e-12);
      EXPECT_NEAR(t.actual(0, 1, 2, 1), 0.03, 1e-12);  // only that constant
      if (composite) {
        EXPECT_EQ(t.actual(1, 1, 1, 2), 120.0);
        EXPECT_NEAR(t.actual(1, 1, 1, 3), 0.06, 1e-12);  // states beyond 2 are not overridden
      }
    }
}

TEST(PanelMeanConstants, StricterModeWithoutSpacingsKeepsTheSectionWalk) {
  TwoSections t(false, [](double x, int, int) { return 0.01 + 0.001 * x; });
  auto& m = areas().main_girder_model_area;
  m.vstiff_count(1, 2, 1) = 0;
  m.vstiff_spacing(1, 2, 1, 1) = m.vstiff_spacing(1, 2, 2, 1) = 0.0;
  t.run(true);
  EXPECT_NEAR(t.actual(0, 1, 2, 1), 0.025, 1e-12);
  EXPECT_FALSE(std::isnan(t.actual(3, 1, 2, 1)));
}

// The stricter mode is the mean of the piecewise-linear constant through the section ends, the
// girder points and the stiffeners, jumping at the section boundary (15 m, inside panel 2). GSL's
// adaptive quadrature of that function over each panel, divided by the panel length, is the
// outside check; a curved constant makes the plain mode (points only) miss it.
TEST(PanelMeanConstants, StricterModeIsTheQuadratureOfThePiecewiseLinearConstant) {
  gsl_set_error_handler_off();
  // State c, section s: a parabola, section 2 heavier.
  const auto f = [](double x, int c, int s) { return c * ((s == 1 ? 0.02 : 0.035) + 1e-4 * (x - 12.0) * (x - 12.0)); };
  struct Knots {
    std::vector<std::pair<double, double>> before, after;  // section 1 up to 15 m, section 2 from 15 m
    double at(double x) const {
      const auto& k = x < 15.0 ? before : after;
      for (std::size_t i = 1; i < k.size(); ++i)
        if (x <= k[i].first) {
          const double t = (x - k[i - 1].first) / (k[i].first - k[i - 1].first);
          return k[i - 1].second + t * (k[i].second - k[i - 1].second);
        }
      return k.back().second;
    }
  };
  const auto integrand = [](double x, void* knots) { return static_cast<const Knots*>(knots)->at(x); };
  for (bool composite : {false, true}) {
    SCOPED_TRACE(composite ? "composite, each state its own column" : "plain girder");
    TwoSections t(composite, f);
    if (composite) areas().design_counts_area.e_type_for_creep_etc = FixedText<20>("それぞれ"_sj);
    t.run(false);
    double plain[4][4][7] = {};
    for (int n = 0; n < 4; ++n)
      for (int p = 1; p <= 3; ++p)
        for (int k = 1; k <= (composite ? 6 : 1); ++k) plain[n][p][k] = t.actual(n, 1, p, k);
    t.run(true);
    gsl_integration_workspace* ws = gsl_integration_workspace_alloc(1000);
    double largest_plain_miss = 0.0;
    for (int n = 0; n < 4; ++n)
      for (int k = 1; k <= (composite ? 6 : 1); ++k) {
        const auto v = [&](double x, int s) { return f(x, k, s) * (n + 1); };
        Knots knots{{{0, v(0, 1)}, {5, v(5, 1)}, {10, v(10, 1)}, {15, v(15, 1)}},
                    {{15, v(15, 2)}, {20, v(20, 2)}, {25, v(25, 2)}, {30, v(30, 2)}}};
        gsl_function fn{+integrand, &knots};
        for (int p = 1; p <= 3; ++p) {
          double integral = 0.0, error = 0.0;
          const double a = 10.0 * (p - 1), b = a + 10.0;
          ASSERT_EQ(gsl_integration_qag(&fn, a, b, 1e-13, 1e-11, 1000, GSL_INTEG_GAUSS21, ws, &integral, &error),
                    GSL_SUCCESS);
          const double mean = integral / (b - a);
          EXPECT_NEAR(t.actual(n, 1, p, k), mean, 1e-9 * std::fabs(mean)) << "constant " << n << " panel " << p
                                                                           << " state " << k;
          largest_plain_miss = std::max(largest_plain_miss, std::fabs(plain[n][p][k] - mean) / mean);
        }
      }
    gsl_integration_workspace_free(ws);
    EXPECT_GT(largest_plain_miss, 1e-3) << "the fixture does not tell the two modes apart";
  }
}

}  // namespace
}  // namespace kavo::section
