// The whole reading of the analysis results on the small model: the check passes, the model
// and load-case results are read, blocks 307 and 259 applied, and the .ZTE read back through
// the same description holds what was written.
#include "results_fixture.hpp"
#include "kavo/section/design/results_reading.hpp"
#include "kavo/section/input/results_digest.hpp"
#include "results_run_fixture.hpp"

namespace kavo::section {
namespace {

class ResultsReading : public testing::RunFixture {
 protected:
  void prepare(const testing::ResultFixture& f, const std::string& zoz, std::string script = "") {
    write(file("BRIDGE.ZOZ"), zoz);
    write(file("BRIDGE.ABD"), "[GRID_COMMON]\n[END_GRID_COMMON]\n");
    const std::int64_t t0 = now_seconds() - 1000;
    write(result("BRIDGE.TEM"), solver_head(t0));
    set_time(file("BRIDGE.ABD"), t0 - 10);
    write_bytes(result("BRIDGE.Z1D"), f.z1d());
    write_bytes(result("BRIDGE.Z1F"), f.z1f());
    write_bytes(result("BRIDGE.Z1R"), f.z1r());
    write_bytes(result("BRIDGE.Z3F"), f.z3f());
    write_bytes(result("BRIDGE.Z3R"), f.z3r());
    write_bytes(result("BRIDGE.Z3D"), f.z3d());
    choose("BRIDGE");
    start(std::move(script));
    ASSERT_TRUE(zoz_setup_file_names().go_on);
  }
  RunOutcome read(AnalysisResultsRead& keep, AnalysisResultsServices services = {}) {
    services.run_notice = false;
    if (!services.run_solver) services.run_solver = [this] { ++solver_runs; return 0; };
    return drv_read_analysis_results(names4, model_3d, girders, cross_lines, count3, count4, spans, tem_count, tem,
                                     services, &keep);
  }
  std::array<Name20, 4> names4;
  bool model_3d = false;
  std::int32_t girders = 0, cross_lines = 0, count3 = 0, count4 = 0, spans = 0, tem_count = 0;
  TemLines tem{500};
  int solver_runs = 0;
};

TEST_F(ResultsReading, DigestOfTheSmallModel) {
  testing::ResultFixture f;
  prepare(f, "MY BRIDGE\n[CAMBER]\n前_[死荷重合計] 前死\n[END_CAMBER]\n");
  AnalysisResultsRead r;
  const RunOutcome out = read(r);
  ASSERT_TRUE(out.go_on) << out.reason;
  EXPECT_EQ(areas().analysis_results_area.run_title.trimmed(), "MY BRIDGE");
  EXPECT_EQ(girders, 2);
  EXPECT_EQ(cross_lines, 3);
  EXPECT_EQ(count3, 1);
  EXPECT_EQ(count4, 2);
  EXPECT_EQ(spans, 2);
  EXPECT_TRUE(model_3d);
  EXPECT_EQ(tem_count, 3);
  const auto names = testing::ResultFixture::case_names();
  EXPECT_EQ(names4[0].trimmed(), names[1]);
  EXPECT_EQ(names4[1].trimmed(), names[2]);
  EXPECT_EQ(names4[2].trimmed(), names[0]);
  EXPECT_EQ(names4[3].trimmed(), names[0]);
  EXPECT_EQ(areas().design_case_index_area.case_index, (std::array<std::int32_t, 4>{2, 3, 1, 1}));
  // Girder geometry from the elements: stations add up the element lengths of the tail.
  EXPECT_EQ(r.points.first_cross_line(2), 1);
  EXPECT_EQ(r.points.element_count(2), 2);
  EXPECT_DOUBLE_EQ(r.station(1, 3), 1.5 + 3.0);
  EXPECT_DOUBLE_EQ(r.coords(2, 3, 2), 3.0);
  for (int g = 1; g <= 2; ++g)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(r.points.support_point_kind(g, c), 1);
  EXPECT_EQ(r.camber.count, 1);
  EXPECT_DOUBLE_EQ(r.deflection_sums(2, 2, 1), 1000.0 * testing::ResultFixture::displacement(5, 1, 3));
  EXPECT_DOUBLE_EQ(r.deflection_sums(2, 2, 9), 0.0);  // the camber table replaces classes 1-9

  // The .ZTE on unit 1021, read back through the same description.
  ZteDigest back;
  ASSERT_TRUE(zte_read(1021, back, ZteCounts{2, 3, 1, 2, 2}));
  bool ok = false;
  EXPECT_EQ(zte_bytes(back, ZteCounts{2, 3, 1, 2, 2}, ok), zte_bytes(r.digest, ZteCounts{2, 3, 1, 2, 2}, ok));
  EXPECT_EQ(back.version_date, 20110325);
  EXPECT_EQ(back.girder_names(2).trimmed(), "G2");
  EXPECT_EQ(back.line_names(1).trimmed(), "L1");
  auto F = &testing::ResultFixture::end_force;
  EXPECT_DOUBLE_EQ(back.girder_forces(2, 1, 1, 7), F(3, 2, 7));   // design case 1 is load case 2
  EXPECT_DOUBLE_EQ(back.girder_forces(2, 1, 2, 1), -F(3, 3, 1));  // design case 2 is load case 3
  EXPECT_DOUBLE_EQ(back.girder_section_values(1, 2, 2), 13.0);    // member 2: section 2 turned, 2 and 3 exchanged
  EXPECT_DOUBLE_EQ(back.girder_section_values(1, 1, 2), 3.0);
  EXPECT_EQ(back.cross_member(1, 2), 6);
  EXPECT_EQ(back.support_line_count(1), 3);
  EXPECT_EQ(back.max_support_intervals, 2);
  EXPECT_EQ(back.bearing_cross_line(3, 1), 3);
  EXPECT_EQ(back.combination_count, 3);
  EXPECT_EQ(back.base_numbers, (std::array<std::int32_t, 5>{-1, 7, 1, 3, 1}));
  EXPECT_EQ(back.camber_names[0].trimmed(), "前死"_sj);
  EXPECT_EQ(back.camber_index(1), 1);
  EXPECT_EQ(back.kind_table[0], 200);
  EXPECT_EQ(solver_runs, 0);
}

TEST_F(ResultsReading, LoadCasesOfBlock306AreEvaluatedAfterTheSolversOwn) {
  testing::ResultFixture f;
  // Solver cases: 1 前_[死荷重合計], 2 -A活L荷重P1-最大, 3 A活L荷重P1-最小.
  prepare(f, "T\n[SEC_LOAD_DEF] 306.\n"
             "MMAX A活L荷重P1-最小 × 2.0\n"
             "照査1 前_[死荷重合計] × 1.0\n"
             "照査1 A活L荷重P1-最小 × 0.5\n"
             "[END]\n");
  AnalysisResultsRead r;
  const RunOutcome out = read(r, drv_analysis_results_services());
  ASSERT_TRUE(out.go_on) << out.reason;
  // n 3, one design case (4), the unused slot of the added dead load (5), the combination (6).
  EXPECT_EQ(areas().load_definition_area.load_case_total, 6);
  EXPECT_EQ(r.model.combination_count, 6);
  EXPECT_EQ(r.model.combination_names(4).trimmed(), "曲げ最大(USER定義)"_sj);
  EXPECT_EQ(r.model.combination_names(6).trimmed(), "照査1(組合)"_sj);
  EXPECT_EQ(areas().analysis_results_area.combination_count, 6);
  // The bending maximum is the block's case; the others stay the solver's.
  EXPECT_EQ(names4[0].trimmed(), "曲げ最大(USER定義)"_sj);
  EXPECT_EQ(names4[1].trimmed(), testing::ResultFixture::case_names()[2]);
  EXPECT_EQ(names4[2].trimmed(), testing::ResultFixture::case_names()[0]);
  auto F = &testing::ResultFixture::end_force;
  // Girder panel 1 of G2 is member 3; the first end holds the negated end forces.
  EXPECT_DOUBLE_EQ(r.results.girder_panel_forces(2, 1, 4, 7), 2.0 * F(3, 3, 7));
  EXPECT_DOUBLE_EQ(r.results.girder_panel_forces(2, 1, 4, 1), -2.0 * F(3, 3, 1));
  EXPECT_DOUBLE_EQ(r.results.girder_panel_forces(2, 1, 6, 7), F(3, 1, 7) + 0.5 * F(3, 3, 7));
  // A combination is not evaluated into the displacements.
  EXPECT_DOUBLE_EQ(r.results.girder_node_displacements(2, 2, 6, 1), 0.0);
  ZteDigest back;
  ASSERT_TRUE(zte_read(1021, back, ZteCounts{2, 3, 1, 2, 2}));
  EXPECT_DOUBLE_EQ(back.girder_forces(2, 1, 1, 7), 2.0 * F(3, 3, 7));  // design case 1 is load case 4
  EXPECT_EQ(back.combination_count, 6);
  EXPECT_EQ(back.combination_names(6).trimmed(), "照査1(組合)"_sj);
}

TEST_F(ResultsReading, AnUnknownLoadNameInBlock306EndsTheReadingWithTheListing) {
  testing::ResultFixture f;
  prepare(f, "T\n[SEC_LOAD_DEF] 306.\n照査1 存在しない荷重 × 1.0\n[END]\n");
  AnalysisResultsRead r;
  const RunOutcome out = read(r, drv_analysis_results_services());
  EXPECT_FALSE(out.go_on);
  EXPECT_EQ(out.exit_status, 1);
  const std::string listing = cp932_to_utf8(RunFixture::read(result("BRIDGE.CHK")));
  EXPECT_NE(listing.find("荷重名存在していません!!"), std::string::npos) << listing;
  EXPECT_NE(listing.find("N03:メモ帳(NOTEPAD.EXE)を終了してください！"), std::string::npos) << listing;
}

TEST_F(ResultsReading, CompositeModelWritesThePreCompositeSections) {
  testing::ResultFixture f;
  f.girder_type = 3;
  prepare(f, "T\n[SEC_CONTROL]\n[END]\n");
  AnalysisResultsRead r;
  ASSERT_TRUE(read(r).go_on);
  EXPECT_EQ(areas().companion_program_area.grid_girder_type, 3);
  ZteDigest back;
  ASSERT_TRUE(zte_read(1021, back, ZteCounts{2, 3, 1, 2, 2}));
  // Element 1 ("M1") is the second pre-composite member, on section 1; element 3 ("M3") the
  // first, on section 2 whose flag exchanges values 2 and 3.
  EXPECT_DOUBLE_EQ(back.composite_girder_values(1, 1, 2), 22.0);
  EXPECT_DOUBLE_EQ(back.composite_girder_values(2, 1, 2), 33.0);
  EXPECT_DOUBLE_EQ(back.composite_girder_values(2, 1, 3), 32.0);
  EXPECT_DOUBLE_EQ(back.composite_girder_values(1, 2, 1), 0.0);  // "M2" is not in the list
}

TEST_F(ResultsReading, TooManyDiscontinuityPointsStopWithTheListing) {
  testing::ResultFixture f;
  f.one_span = true;
  prepare(f, "T\n[SEC_DEL_DISCONTINUS_POINT]\nG1 G1 C2 C2 0 支点\n[END]\n");
  AnalysisResultsRead r;
  const RunOutcome out = read(r);
  EXPECT_FALSE(out.go_on);
  EXPECT_EQ(out.exit_status, 1);
  const std::string chk = cp932_to_utf8(RunFixture::read(result("BRIDGE.CHK")));
  EXPECT_NE(chk.find(" 主桁G1での曲げモーメント不連続点数 = "), std::string::npos) << chk;
  EXPECT_EQ(chk.find("主桁G2"), std::string::npos);
  EXPECT_NE(chk.find("N36:メモ帳(NOTEPAD.EXE)を終了してください！"), std::string::npos);
  EXPECT_EQ(count_in_transcript("No.3-21"), 1);
}

TEST_F(ResultsReading, BrokenOrOldModelFiles) {
  testing::ResultFixture f;
  prepare(f, "T\n[SEC_CONTROL]\n[END]\n");
  write_bytes(result("BRIDGE.Z3F"), testing::cut(f.z3f(), 100));
  rt_->units().open(1017, rt_->units().path(1017), OpenMode::readwrite, true);
  AnalysisResultsRead r;
  RunOutcome out = read(r);
  EXPECT_FALSE(out.go_on);
  EXPECT_EQ(out.exit_status, 3);

  // Model files without their tail: the old-file question; after one solver run that changes
  // nothing the run ends instead of asking for ever.
  testing::ResultFixture old;
  old.with_tail = false;
  prepare(old, "T\n[SEC_CONTROL]\n[END]\n", "answer yes\nanswer yes\n");
  out = read(r);
  EXPECT_FALSE(out.go_on);
  EXPECT_EQ(out.exit_status, 4);
  EXPECT_EQ(solver_runs, 1);
}

}  // namespace
}  // namespace kavo::section
