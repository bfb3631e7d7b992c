// The solver's result files on small fixtures written here: every count, name and value lands
// where it belongs; files that end early or promise more than they hold are refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "kavo/cp932.hpp"
#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/results_files.hpp"
#include "results_fixture.hpp"

namespace kavo::section {
namespace {

using testing::ResultFixture;

class ResultFiles : public ::testing::Test {
 protected:
  void runtime(std::string script = "") {
    scope_.reset();
    rt_.reset();
    platform::HeadlessOptions o;
    o.program_name = "results-test";
    o.script_text = std::move(script);
    rt_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*rt_);
  }
  ResultFiles() { runtime(); }

  ResultsRead read_model(const ResultFixture& f, AnalysisModel& m, std::vector<unsigned char> z1d = {}) {
    ResultStream d("X.Z1D", z1d.empty() ? f.z1d() : std::move(z1d));
    ResultStream fs("X.Z1F", f.z1f());
    ResultStream r("X.Z1R", f.z1r());
    return read_analysis_model(d, fs, r, m, {});
  }
  int message_boxes() const {
    const auto t = rt_->transcript();
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](const std::string& l) { return l.rfind("message-box", 0) == 0; }));
  }
  std::string transcript_text() const {
    std::string all;
    for (const auto& l : rt_->transcript()) all += l + "\n";
    return all;
  }

  AreasGuard guard_;
  std::unique_ptr<platform::HeadlessRuntime> rt_;
  std::unique_ptr<platform::RuntimeScope> scope_;
};

TEST_F(ResultFiles, ModelRecordsLandWhereTheyBelong) {
  ResultFixture f;
  AnalysisModel m;
  ASSERT_EQ(read_model(f, m), ResultsRead::ok);
  EXPECT_EQ(m.title.trimmed(), "TEST MODEL");
  ASSERT_EQ(m.combination_count, 3);
  EXPECT_EQ(m.combination_names(2).trimmed(), ResultFixture::case_names()[1]);
  EXPECT_EQ(m.second_names(1).trimmed(), "SECOND");
  EXPECT_EQ(m.node_count, 8);
  EXPECT_EQ(m.member_count, 8);
  EXPECT_EQ(m.node_names(7).trimmed(), "G1-C1");
  EXPECT_EQ(m.member_names(8).trimmed(), "M8");
  EXPECT_EQ(m.member_section_numbers(2), 2);
  EXPECT_TRUE(m.section_turned_flags(2));
  EXPECT_FALSE(m.section_turned_flags(1));
  EXPECT_DOUBLE_EQ(m.section_constants(2, 4), 14.0);
  EXPECT_DOUBLE_EQ(m.material_values(1, 2), 0.3);
  EXPECT_EQ(m.after_composite_base, -1);
  EXPECT_EQ(m.bending_min_base, 3);
  EXPECT_EQ(m.before_composite_case, 1);
  EXPECT_EQ(m.span_count, 2);
  EXPECT_EQ(m.count4, 2);
  EXPECT_EQ(m.count3, 1);
  EXPECT_EQ(m.girder_count, 2);
  EXPECT_EQ(m.line_count, 3);
  EXPECT_EQ(m.further_counts[1], 12);
  EXPECT_EQ(m.girder_point_nodes(2, 3), 6);
  EXPECT_EQ(m.girder_point_ints(2, 1), 73);
  EXPECT_EQ(m.girder_member_table(2, 1), 3);
  EXPECT_EQ(m.cross_member_table(1, 3), 7);
  EXPECT_EQ(m.names4_list(2).trimmed(), "L2");
  EXPECT_EQ(m.cross_line_names(3).trimmed(), "C3");
  EXPECT_EQ(m.cross_line_ints(3), 33);
  EXPECT_DOUBLE_EQ(m.line_third_reals(2, 1, 3), 23.0);
  EXPECT_DOUBLE_EQ(m.girder_third_reals(2, 1, 1), 121.0);
  EXPECT_EQ(m.span_end_cross_lines(2, 1), 2);
  EXPECT_EQ(m.span_end_cross_lines(2, 2), 3);
  EXPECT_EQ(m.grid_scalar, 99);
  EXPECT_DOUBLE_EQ(m.cross_line_reals(3, 2), -3.0);
  EXPECT_EQ(m.short_list, (std::vector<std::int32_t>{5, 6}));
  EXPECT_TRUE(m.model_3d);
  EXPECT_EQ(m.cross_line_tail_ints(1), 41);
  EXPECT_DOUBLE_EQ(m.member_reals(4), 6.0);  // the tail's real replaces the first one
  EXPECT_EQ(m.kind_table[19], 219);
  EXPECT_EQ(m.version_date, 20110325);
  EXPECT_EQ(m.girder_type, 1);
  EXPECT_EQ(m.member_end_nodes(8, 2), 8);
  EXPECT_EQ(m.member_codes(8, 12), 95);
  EXPECT_DOUBLE_EQ(m.node_coordinates(8, 3), -2.0);
  EXPECT_EQ(m.node_ints2(5), 5);
  EXPECT_EQ(m.node_restraints(4, 3), 1);
  EXPECT_EQ(m.node_restraints(1, 3), 0);
  EXPECT_EQ(message_boxes(), 0);
}

TEST_F(ResultFiles, ModelKindAndPreCompositeData) {
  struct Case {
    std::int32_t written_type;
    std::int32_t expected_type;
    std::int32_t pre_members;
  };
  for (const Case c : {Case{1, 1, 0}, Case{2, 1, 0}, Case{4, 4, 0}, Case{3, 3, 2}}) {
    ResultFixture f;
    f.girder_type = c.written_type;
    AnalysisModel m;
    ASSERT_EQ(read_model(f, m), ResultsRead::ok) << c.written_type;
    EXPECT_EQ(m.girder_type, c.expected_type) << c.written_type;
    EXPECT_EQ(m.pre_member_count, c.pre_members) << c.written_type;
  }
  ResultFixture f;
  f.girder_type = 3;
  AnalysisModel m;
  ASSERT_EQ(read_model(f, m), ResultsRead::ok);
  EXPECT_EQ(m.pre_member_names(1).trimmed(), "M3");
  EXPECT_EQ(m.pre_member_sections(1), 2);
  EXPECT_EQ(m.pre_section_count, 2);
  EXPECT_EQ(m.pre_section_flags(2), 1);
  EXPECT_DOUBLE_EQ(m.pre_section_values(2, 3), 33.0);

  // More pre-composite members than the tables hold: the stop notice, and the solver is asked for.
  AnalysisModel small;
  ResultStream d("X.Z1D", f.z1d()), fs("X.Z1F", f.z1f()), r("X.Z1R", f.z1r());
  EXPECT_EQ(read_analysis_model(d, fs, r, small, ModelCapacities{1, 10}), ResultsRead::rerun_solver);
  EXPECT_NE(transcript_text().find(cp932_to_utf8("合成前データの部材数または断面数は制限値を超えました．"_sj)),
            std::string::npos);
}

TEST_F(ResultFiles, FilesWithoutTheVersionDateOrTheGrid) {
  ResultFixture f;
  f.with_tail = false;
  AnalysisModel m;
  // Without the tail the guarded records fail: the old-file question; "no" goes on.
  runtime("answer no\n");
  ASSERT_EQ(read_model(f, m), ResultsRead::ok);
  EXPECT_EQ(m.version_date, 20070118);
  EXPECT_EQ(m.girder_type, 1);
  EXPECT_EQ(m.member_end_nodes(1, 2), 2);  // .Z1F and .Z1R are still read
  EXPECT_EQ(message_boxes(), 1);

  runtime("answer yes\n");
  AnalysisModel again;
  EXPECT_EQ(read_model(f, again), ResultsRead::rerun_solver);

  ResultFixture flat;
  flat.grid = false;
  AnalysisModel g;
  g.girder_count = 5;  // the caller's counts stay
  g.line_count = 3;
  runtime();
  ASSERT_EQ(read_model(flat, g), ResultsRead::ok);
  EXPECT_EQ(g.girder_count, 5);
  EXPECT_EQ(g.span_count, 0);
  EXPECT_EQ(g.cross_line_tail_ints(3), 43);
}

TEST_F(ResultFiles, TruncatedOrOverpromisingModelFilesAreRefused) {
  ResultFixture f;
  const auto full = f.z1d();
  // Cut points inside the unguarded head and grid records: title, load-case names, node names,
  // member records, grid tables, the spans.
  for (std::size_t at : {std::size_t{100}, std::size_t{300}, std::size_t{400}, std::size_t{700}, std::size_t{900},
                         std::size_t{1300}}) {
    runtime();
    AnalysisModel m;
    EXPECT_EQ(read_model(f, m, testing::cut(full, at)), ResultsRead::refused) << at;
    EXPECT_EQ(message_boxes(), 1) << at;
  }
  // A node count far beyond what the file holds is refused before anything is allocated.
  auto huge = full;
  const std::size_t count_at = 256 + 4 * 9 + 4 + 3 * 20 + 4 + 20;  // node count
  huge[count_at] = 0xff, huge[count_at + 1] = 0xff, huge[count_at + 2] = 0xff, huge[count_at + 3] = 0x7f;
  runtime();
  AnalysisModel m;
  EXPECT_EQ(read_model(f, m, huge), ResultsRead::refused);
  EXPECT_EQ(m.node_names.size(), 0u);
  // So is a material count beyond the file (two reals each), after the member and section records.
  auto materials = full;
  const std::size_t materials_at = count_at + 8 + 16 * 20 + 16 * 4 + 8 * (8 + 4 + 4) + 4;
  ASSERT_EQ(materials[materials_at], 1);
  materials[materials_at] = 0xa0, materials[materials_at + 1] = 0x86, materials[materials_at + 2] = 0x01;  // 100000
  runtime();
  AnalysisModel t;
  EXPECT_EQ(read_model(f, t, materials), ResultsRead::refused);
  EXPECT_EQ(t.section_constants.size(), 8u);
  EXPECT_EQ(t.material_values.size(), 0u);
  // A negative load-case count.
  auto negative = full;
  negative[256 + 36] = 0xff, negative[256 + 37] = 0xff, negative[256 + 38] = 0xff, negative[256 + 39] = 0xff;
  runtime();
  AnalysisModel n;
  EXPECT_EQ(read_model(f, n, negative), ResultsRead::refused);

  // .Z1F / .Z1R whose counts disagree with the model, or that end early.
  for (int which = 0; which < 4; ++which) {
    runtime();
    AnalysisModel k;
    auto z1f = f.z1f(), z1r = f.z1r();
    if (which == 0) z1f[0] = 9;
    if (which == 1) z1f = testing::cut(z1f, z1f.size() - 1);
    if (which == 2) z1r[0] = 7;
    if (which == 3) z1r = testing::cut(z1r, 50);
    ResultStream d("X.Z1D", f.z1d()), fs("X.Z1F", z1f), r("X.Z1R", z1r);
    EXPECT_EQ(read_analysis_model(d, fs, r, k, {}), ResultsRead::refused) << which;
    EXPECT_EQ(message_boxes(), 1) << which;
  }
  // A member that names a node the model does not have.
  runtime();
  auto z1f = f.z1f();
  z1f[4] = 9;  // first end of member 1: node 9 of 8
  AnalysisModel k;
  ResultStream d("X.Z1D", f.z1d()), fs("X.Z1F", z1f), r("X.Z1R", f.z1r());
  EXPECT_EQ(read_analysis_model(d, fs, r, k, {}), ResultsRead::refused);
}

class LoadCaseResultsTest : public ResultFiles {
 protected:
  void SetUp() override {
    ASSERT_EQ(read_model(f_, m_), ResultsRead::ok);
    points_.first_cross_line.resize(2);
    points_.element_count.resize(2);
    points_.support_point_kind.resize(2, 3);
    for (int g = 1; g <= 2; ++g) {
      points_.first_cross_line(g) = 1;
      points_.element_count(g) = 2;
      for (int c = 1; c <= 3; ++c) points_.support_point_kind(g, c) = 1;
    }
  }
  ResultsRead read(LoadCaseResults& r, bool notice = true, std::vector<unsigned char> z3f = {},
                   std::vector<unsigned char> z3r = {}, std::vector<unsigned char> z3d = {}) {
    ResultStream a("X.Z3F", z3f.empty() ? f_.z3f() : z3f);
    ResultStream b("X.Z3R", z3r.empty() ? f_.z3r() : z3r);
    ResultStream c("X.Z3D", z3d.empty() ? f_.z3d() : z3d);
    return read_reactions(a, b, c, m_, points_, notice, 5, r);
  }
  ResultFixture f_;
  AnalysisModel m_;
  GirderPointTables points_;
};

TEST_F(LoadCaseResultsTest, ForcesReactionsAndDisplacements) {
  LoadCaseResults r;
  ASSERT_EQ(read(r), ResultsRead::ok);
  EXPECT_EQ(r.design_cases, (std::array<std::int32_t, 4>{2, 3, 1, 1}));
  ASSERT_EQ(r.girder_panel_forces.extent(3), 5u);  // the load-case capacity
  auto F = &ResultFixture::end_force;
  // Girder panel G2 between C1 and C2 is member 3; the first end negated, the second as read.
  EXPECT_DOUBLE_EQ(r.girder_panel_forces(2, 1, 2, 1), -F(3, 2, 1));
  EXPECT_DOUBLE_EQ(r.girder_panel_forces(2, 1, 2, 7), F(3, 2, 7));
  // Member 2 has a turned section: (t2, t3) -> (-t3, t2) before the sign of the first end.
  EXPECT_DOUBLE_EQ(r.girder_panel_forces(1, 2, 1, 2), F(2, 1, 3));
  EXPECT_DOUBLE_EQ(r.girder_panel_forces(1, 2, 1, 3), -F(2, 1, 2));
  EXPECT_DOUBLE_EQ(r.girder_panel_forces(1, 2, 1, 11), -F(2, 1, 12));
  EXPECT_DOUBLE_EQ(r.girder_panel_forces(1, 2, 1, 12), F(2, 1, 11));
  EXPECT_DOUBLE_EQ(r.cross_member_forces(1, 3, 3, 12), F(7, 3, 12));
  EXPECT_DOUBLE_EQ(r.cross_member_forces(1, 2, 1, 6), -F(6, 1, 6));
  // Node values: first node of each panel member, and the last member's second node.
  auto R = &ResultFixture::reaction;
  EXPECT_DOUBLE_EQ(r.girder_node_reactions(2, 1, 1, 1), R(4, 1, 1));
  EXPECT_DOUBLE_EQ(r.girder_node_reactions(2, 3, 3, 6), R(6, 3, 6));
  EXPECT_DOUBLE_EQ(r.girder_node_displacements(2, 2, 2, 3), 1000.0 * ResultFixture::displacement(5, 2, 3));
  // Bearing lines: C1-G2 on line 1, C2-G2 on line 2, A2-G2 on the last cross line, line 3.
  EXPECT_EQ(r.bearing_line_cross_lines(1), 1);
  EXPECT_EQ(r.bearing_line_cross_lines(2), 2);
  EXPECT_EQ(r.bearing_line_cross_lines(3), 3);
  EXPECT_DOUBLE_EQ(r.bearing_line_reaction_sums(3, 2, 4), R(6, 2, 4));
  // G1-C1 has no vertical restraint: the axial force of the post under it, with the two
  // bending cases exchanged, and the notice once.
  EXPECT_DOUBLE_EQ(r.girder_node_reactions(1, 1, 1, 3), F(8, 1, 1));
  EXPECT_DOUBLE_EQ(r.girder_node_reactions(1, 1, 2, 3), F(8, 3, 1));
  EXPECT_DOUBLE_EQ(r.girder_node_reactions(1, 1, 3, 3), F(8, 2, 1));
  EXPECT_DOUBLE_EQ(r.girder_node_reactions(1, 1, 1, 2), R(1, 1, 2));
  EXPECT_TRUE(r.notice_shown);
  EXPECT_EQ(message_boxes(), 1);
}

TEST_F(LoadCaseResultsTest, PostRuleOnlyInThreeDimensionalModelsWithoutRestraint) {
  for (int variant = 0; variant < 2; ++variant) {
    ResultFixture f;
    f.model_3d = variant == 1;
    f.support_restrained = variant == 1;
    AnalysisModel m;
    ResultStream d("X.Z1D", f.z1d()), fs("X.Z1F", f.z1f()), r1("X.Z1R", f.z1r());
    ASSERT_EQ(read_analysis_model(d, fs, r1, m, {}), ResultsRead::ok);
    LoadCaseResults r;
    ResultStream a("X.Z3F", f.z3f()), b("X.Z3R", f.z3r()), c("X.Z3D", f.z3d());
    ASSERT_EQ(read_reactions(a, b, c, m, points_, false, 3, r), ResultsRead::ok);
    EXPECT_DOUBLE_EQ(r.girder_node_reactions(1, 1, 1, 3), ResultFixture::reaction(1, 1, 3)) << variant;
    EXPECT_FALSE(r.notice_shown);
  }
}

TEST_F(LoadCaseResultsTest, DesignCasesOfSettlementCombinations) {
  AnalysisModel m = m_;
  m.combination_names(1) = "[B-L+死+沈最大]"_sj;
  m.combination_names(3) = "[B-L+ 活+沈最大]"_sj;
  EXPECT_TRUE(settlement_maximum_name(m.combination_names(1).view()));
  EXPECT_TRUE(settlement_maximum_name(m.combination_names(3).view()));
  EXPECT_FALSE(settlement_maximum_name("[B-L+死+沈最小]"_sj));
  // The later settlement combination wins.
  EXPECT_EQ(design_case_numbers(m)[0], 3);
  EXPECT_EQ(design_case_numbers(m)[1], 4);
  m = m_;
  m.bending_min_base = 1;
  EXPECT_EQ(design_case_numbers(m)[0], 3);
  EXPECT_EQ(design_case_numbers(m)[1], 3);
  m.bending_min_base = 3;
  m.combination_names(2) = "A活L荷重P1-最大"_sj;
  EXPECT_EQ(design_case_numbers(m)[0], 3);
  // The least base that names a minimum case, 2: its maximum case is 1 when that name begins
  // with "-", else the base itself.
  m = m_;
  m.bending_min_base = 2;
  m.combination_names(1) = "-活L荷重最大"_sj;
  EXPECT_EQ(design_case_numbers(m)[0], 1);
  EXPECT_EQ(design_case_numbers(m)[1], 2);
  m.combination_names(1) = "A活L荷重最大"_sj;
  EXPECT_EQ(design_case_numbers(m)[0], 2);
  EXPECT_EQ(design_case_numbers(m)[1], 2);
}

// Counts in a result file: none (0) is a count the stream holds, even at its end; a negative
// count or more items than bytes remain fail the stream.
TEST(ResultStreamCounts, ZeroHoldsNegativeAndTooManyFail) {
  struct Case {
    long long count;
    std::size_t item_bytes;
    bool holds;
  };
  const Case cases[] = {{0, 8, true}, {1, 8, true}, {2, 4, true}, {3, 4, false}, {-1, 4, false}};
  for (const Case& c : cases) {
    ResultStream s("X.Z1D", std::vector<unsigned char>(8, 0));
    EXPECT_EQ(s.holds(c.count, c.item_bytes), c.holds) << c.count << " x " << c.item_bytes;
    EXPECT_EQ(s.ok(), c.holds) << c.count << " x " << c.item_bytes;
  }
  ResultStream end("X.Z1D", {});
  EXPECT_TRUE(end.holds(0, 4));
  EXPECT_TRUE(end.ok());
}

TEST_F(LoadCaseResultsTest, BrokenResultFilesAreRefused) {
  auto z3f = f_.z3f();
  auto z3r = f_.z3r();
  struct Case {
    const char* what;
    std::vector<unsigned char> z3f, z3r, z3d;
  };
  auto with_int = [](std::vector<unsigned char> b, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<unsigned char>(v >> (8 * k));
    return b;
  };
  const std::vector<Case> cases = {
      {"z3f cut", testing::cut(z3f, z3f.size() - 8), {}, {}},
      {"z3f more members than the model", with_int(z3f, 0, 9), {}, {}},
      {"z3f member count beyond the file", with_int(z3f, 0, 0x7fffffff), {}, {}},
      {"z3f too few values", with_int(z3f, 8, 11), {}, {}},
      {"z3r cut", {}, testing::cut(z3r, 40), {}},
      {"z3r value count beyond the file", {}, with_int(z3r, 8, 100000), {}},
      {"z3d header only", {}, {}, testing::cut(f_.z3d(), 12)},
  };
  for (const auto& c : cases) {
    runtime();
    LoadCaseResults r;
    EXPECT_EQ(read(r, false, c.z3f, c.z3r, c.z3d), ResultsRead::refused) << c.what;
    EXPECT_EQ(message_boxes(), 1) << c.what;
  }
  // No load cases: nothing is read.
  AnalysisModel none = m_;
  none.combination_count = 0;
  LoadCaseResults r;
  ResultStream a("X.Z3F", {}), b("X.Z3R", {}), c("X.Z3D", {});
  EXPECT_EQ(read_reactions(a, b, c, none, points_, false, 0, r), ResultsRead::ok);
  EXPECT_EQ(r.girder_panel_forces.size(), 0u);
}

}  // namespace
}  // namespace kavo::section
