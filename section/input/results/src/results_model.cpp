// The analysed model at the head of the solver's result files: .Z1D (titles, load cases,
// nodes, members, sections, the girder grid, the model kind and the pre-composite data),
// .Z1F (member connectivity) and .Z1R (node coordinates and restraints).
#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/input/results_files.hpp"

namespace kavo::section {
namespace {

namespace pf = kavo::platform;

constexpr std::size_t int_bytes = 4, real_bytes = 8, name_bytes = 20;

// The question when a record of the tail cannot be read: the files may come from an older
// solver. true: the user wants the solver run again.
bool ask_model_files_old() {
  const std::string text = "KAVO analysis の中間ファイルは古いかもしれない．\n"
                           "ZOVO zozudirを終了して, KAVO analysisを実行することを勧めます！\n"
                           "(継続する場合，部分の結果は正しくない可能性があります) 終了して，再計算しますか?"_sj;
  return pf::rt().message_box(text, "KAVO analysis", pf::MsgButtons::yes_no, pf::MsgIcon::information,
                              pf::answer_yes) == pf::answer_yes;
}

void names(ResultStream& s, Array1<Name20>& out, std::int32_t n) {
  if (!s.holds(n, name_bytes)) return;
  out.resize(n);
  for (std::int32_t i = 1; i <= n; ++i) out(i) = s.name();
}

void ints(ResultStream& s, Array1<std::int32_t>& out, std::int32_t n) {
  if (!s.holds(n, int_bytes)) return;
  out.resize(n);
  for (std::int32_t i = 1; i <= n; ++i) out(i) = s.integer();
}

// Rows of the grid tables: rows x cols integers, rows outer.
void int_table(ResultStream& s, Array2<std::int32_t>& out, std::int32_t rows, std::int32_t cols) {
  rows = std::max(rows, 0);
  cols = std::max(cols, 0);
  if (!s.holds(static_cast<long long>(rows) * cols, int_bytes)) return;
  out.resize(rows, cols);
  for (std::int32_t i = 1; i <= rows; ++i)
    for (std::int32_t j = 1; j <= cols; ++j) out(i, j) = s.integer();
}

// The model's grid records (steps 21 to 33 of the .Z1D); false when a record is missing.
bool read_grid(ResultStream& s, AnalysisModel& m) {
  m.after_composite_base = s.integer();
  m.further_base = s.integer();
  std::int32_t p = s.integer();
  m.bending_min_base = s.integer();
  if (p < 0) {
    p = -p;
    m.before_composite_case = s.integer();
  } else {
    m.before_composite_case = p;
  }
  m.case_number_p = p;
  m.span_count = s.integer();
  m.count4 = s.integer();
  m.count3 = s.integer();
  m.girder_count = s.integer();
  m.line_count = s.integer();
  m.further_counts = {s.integer(), s.integer()};
  if (!s.ok()) return false;
  const std::int32_t G = m.girder_count, L = m.line_count, S = m.span_count;
  if (G < 0 || L < 0 || S < 0 || m.count3 < 0 || m.count4 < 0) {
    s.fail();
    return false;
  }
  int_table(s, m.girder_point_nodes, G, L);
  int_table(s, m.girder_point_ints, G, L);
  int_table(s, m.girder_member_table, G, L - 1);
  int_table(s, m.cross_member_table, G - 1, L);
  names(s, m.names4_list, m.count4);
  names(s, m.names3_list, m.count3);
  names(s, m.girder_names, G);
  names(s, m.cross_line_names, L);
  ints(s, m.cross_line_ints, L);
  if (!s.holds(static_cast<long long>(m.count4) * m.count3 * 3 + static_cast<long long>(G) * m.count3 * 3, real_bytes))
    return false;
  m.line_third_reals.resize(m.count4, m.count3, 3);
  for (std::int32_t i = 1; i <= m.count4; ++i)
    for (std::int32_t k = 1; k <= m.count3; ++k)
      for (int c = 1; c <= 3; ++c) m.line_third_reals(i, k, c) = s.real();
  m.girder_third_reals.resize(G, m.count3, 3);
  for (std::int32_t g = 1; g <= G; ++g)
    for (std::int32_t k = 1; k <= m.count3; ++k)
      for (int c = 1; c <= 3; ++c) m.girder_third_reals(g, k, c) = s.real();
  m.span_reals.resize(0);
  m.span_end_cross_lines.resize(0, 2);
  if (S > 0) {
    if (!s.holds(S, real_bytes)) return false;
    m.span_reals.resize(S);
    for (std::int32_t k = 1; k <= S; ++k) m.span_reals(k) = s.real();
    int_table(s, m.span_end_cross_lines, S + 1, 2);
  }
  m.grid_scalar = s.integer();
  if (!s.holds(static_cast<long long>(L) * 2, real_bytes)) return false;
  m.cross_line_reals.resize(L, 2);
  for (std::int32_t j = 1; j <= L; ++j)
    for (int c = 1; c <= 2; ++c) m.cross_line_reals(j, c) = s.real();
  return s.ok();
}

}  // namespace

ResultsRead read_analysis_model(ResultStream& z1d, ResultStream& z1f, ResultStream& z1r, AnalysisModel& m,
                                const ModelCapacities& capacities) {
  ResultStream& s = z1d;
  m.title = s.text(256);
  s.skip(4 * (2 + 1 + 2 + 2 + 2));
  m.combination_count = s.integer();
  if (m.combination_count < 0) s.fail();
  if (m.combination_count > 0) names(s, m.combination_names, m.combination_count);
  else m.combination_names.resize(0);
  const std::int32_t second = s.integer();
  if (second > 0) names(s, m.second_names, second);
  else m.second_names.resize(0);
  m.node_count = s.integer();
  m.member_count = s.integer();
  if (m.node_count < 0 || m.member_count < 0) s.fail();
  const std::int32_t N = m.node_count, M = m.member_count;
  names(s, m.node_names, N);
  names(s, m.member_names, M);
  ints(s, m.node_ints, N);
  ints(s, m.member_ints, M);
  if (s.holds(M, real_bytes + 2 * int_bytes)) {
    m.member_reals.resize(M);
    m.member_section_numbers.resize(M);
    m.member_ints2.resize(M);
    for (std::int32_t k = 1; k <= M; ++k) {
      m.member_reals(k) = s.real();
      m.member_section_numbers(k) = s.integer();
      m.member_ints2(k) = s.integer();
    }
  }
  m.section_count = s.integer();
  m.material_count = s.integer();
  const std::int32_t S = m.section_count, T = m.material_count;
  if (s.holds(S, int_bytes + 4 * real_bytes)) {
    m.section_turned_flags.resize(S);
    m.section_constants.resize(S, 4);
    for (std::int32_t k = 1; k <= S; ++k) {
      m.section_turned_flags(k) = s.logical();
      for (int c = 1; c <= 4; ++c) m.section_constants(k, c) = s.real();
    }
  }
  if (s.holds(T, 2 * real_bytes)) {
    m.material_values.resize(T, 2);
    for (std::int32_t k = 1; k <= T; ++k)
      for (int c = 1; c <= 2; ++c) m.material_values(k, c) = s.real();
  }
  m.grid_flag = s.logical();
  if (!s.ok()) {
    refuse_result_file(s, "モデル"_sj);
    return ResultsRead::refused;
  }
  if (m.grid_flag && !read_grid(s, m)) {
    refuse_result_file(s, "格子モデル"_sj);
    return ResultsRead::refused;
  }

  // The common tail. Guarded records: a failure there asks whether the files are old.
  bool question_asked = false;
  auto guard_failed = [&]() -> bool {
    if (s.ok()) return false;
    if (!question_asked) {
      question_asked = true;
      if (ask_model_files_old()) return true;
    }
    return false;
  };
  bool tail_broken = false;
  auto guarded = [&](auto&& body) -> ResultsRead {
    if (tail_broken) return ResultsRead::ok;
    body();
    if (!s.ok()) {
      tail_broken = true;
      return guard_failed() ? ResultsRead::rerun_solver : ResultsRead::ok;
    }
    return ResultsRead::ok;
  };
  if (m.grid_flag) {
    if (guarded([&] {
          std::int32_t n = s.integer();
          if (n < 0) n = 0;
          if (!s.holds(n, int_bytes)) return;
          m.short_list.assign(static_cast<std::size_t>(n), 0);
          for (auto& v : m.short_list) v = s.integer();
        }) == ResultsRead::rerun_solver)
      return ResultsRead::rerun_solver;
  }
  if (guarded([&] {
        if (!s.holds(static_cast<long long>(S) + T, name_bytes)) return;
        s.skip(name_bytes * static_cast<std::size_t>(S + T));
      }) == ResultsRead::rerun_solver)
    return ResultsRead::rerun_solver;
  if (guarded([&] { m.model_3d = s.logical(); }) == ResultsRead::rerun_solver) return ResultsRead::rerun_solver;
  if (!tail_broken) {
    ints(s, m.cross_line_tail_ints, m.line_count);
    if (s.holds(M, real_bytes))
      for (std::int32_t k = 1; k <= M; ++k) m.member_reals(k) = s.real();
    if (!s.ok()) {
      refuse_result_file(s, "モデル"_sj);
      return ResultsRead::refused;
    }
  }
  m.kind_table.fill(0);
  if (!tail_broken) {
    for (int row = 0; row < 5 && s.ok(); ++row) {
      if (!s.holds(4, int_bytes)) break;
      for (int c = 0; c < 4; ++c) m.kind_table[static_cast<std::size_t>(row * 4 + c)] = s.integer();
    }
    if (!s.ok()) {
      tail_broken = true;
      if (guard_failed()) return ResultsRead::rerun_solver;
    }
  }
  m.version_date = 20070118;
  bool rest_of_z1d = !tail_broken;
  if (rest_of_z1d) {
    if (s.holds(1, int_bytes)) {
      m.version_date = s.integer();
    } else {
      rest_of_z1d = false;  // written before the version date existed: the rest is skipped
    }
  }
  if (rest_of_z1d) {
    if (guarded([&] {
          if (!s.holds(6, int_bytes)) return;
          for (auto& code : m.kind_codes) code = s.integer();
          m.girder_type = s.integer();
        }) == ResultsRead::rerun_solver)
      return ResultsRead::rerun_solver;
    if (!tail_broken) {
      m.kind_read = true;
      const auto& codes = m.kind_codes;
      bool pre_composite = m.girder_type == codes[2];
      if (!pre_composite && m.girder_type != codes[3]) {
        m.girder_type = codes[0];
        pre_composite = m.girder_type == codes[2];
        if (m.girder_type == codes[4]) {
          if (guarded([&] {
                if (!s.holds(3LL * S * 4, real_bytes)) return;
                s.skip(3 * static_cast<std::size_t>(S) * 4 * real_bytes);
              }) == ResultsRead::rerun_solver)
            return ResultsRead::rerun_solver;
        }
      }
      if (pre_composite) {
        s.integer();
        m.pre_member_count = s.integer();
        if (s.ok() && m.pre_member_count > capacities.pre_members) {
          pf::rt().message_box("合成前データの部材数または断面数は制限値を超えました．"_sj,
                               "合成前のデータを修正し，KAVO analysis の最実行を勧めます！"_sj, pf::MsgButtons::ok,
                               pf::MsgIcon::information);
          return ResultsRead::rerun_solver;
        }
        if (guarded([&] {
              const std::int32_t n = m.pre_member_count;
              if (!s.holds(n, name_bytes + int_bytes)) return;
              names(s, m.pre_member_names, n);
              ints(s, m.pre_member_sections, n);
              m.pre_section_count = s.integer();
              if (!s.ok()) return;
              if (m.pre_section_count > capacities.pre_sections) return;
              const std::int32_t ns = m.pre_section_count;
              if (!s.holds(ns, int_bytes + 4 * real_bytes)) return;
              m.pre_section_flags.resize(ns);
              m.pre_section_values.resize(ns, 4);
              for (std::int32_t k = 1; k <= ns; ++k) {
                m.pre_section_flags(k) = s.integer();
                for (int c = 1; c <= 4; ++c) m.pre_section_values(k, c) = s.real();
              }
            }) == ResultsRead::rerun_solver)
          return ResultsRead::rerun_solver;
        if (s.ok() && m.pre_section_count > capacities.pre_sections) {
          pf::rt().message_box("合成前データの部材数または断面数は制限値を超えました．"_sj,
                               "合成前のデータを修正し，KAVO analysis の最実行を勧めます！"_sj, pf::MsgButtons::ok,
                               pf::MsgIcon::information);
          return ResultsRead::rerun_solver;
        }
      }
    }
  }

  // .Z1F: connectivity; its member count must be the model's.
  {
    ResultStream& f = z1f;
    const std::int32_t mf = f.integer();
    if (f.ok() && mf != M) f.fail();
    if (f.holds(M, 15 * int_bytes)) {
      m.member_end_nodes.resize(M, 3);
      m.member_codes.resize(M, 12);
      for (std::int32_t k = 1; k <= M; ++k)
        for (int c = 1; c <= 3; ++c) m.member_end_nodes(k, c) = f.integer();
      for (std::int32_t k = 1; k <= M; ++k)
        for (int c = 1; c <= 12; ++c) m.member_codes(k, c) = f.integer();
    }
    if (!f.ok()) {
      refuse_result_file(f, "部材"_sj);
      return ResultsRead::refused;
    }
  }
  // .Z1R: coordinates, one integer per node and six restraint codes per node.
  {
    ResultStream& r = z1r;
    const std::int32_t nr = r.integer();
    if (r.ok() && nr != N) r.fail();
    if (r.holds(N, 3 * real_bytes + 7 * int_bytes)) {
      m.node_coordinates.resize(N, 3);
      m.node_ints2.resize(N);
      m.node_restraints.resize(N, 6);
      for (std::int32_t k = 1; k <= N; ++k)
        for (int c = 1; c <= 3; ++c) m.node_coordinates(k, c) = r.real();
      for (std::int32_t k = 1; k <= N; ++k) m.node_ints2(k) = r.integer();
      for (std::int32_t k = 1; k <= N; ++k)
        for (int c = 1; c <= 6; ++c) m.node_restraints(k, c) = r.integer();
    }
    if (!r.ok()) {
      refuse_result_file(r, "節点"_sj);
      return ResultsRead::refused;
    }
  }
  // Member and node numbers that the tables refer to must exist.
  auto bad_ref = [](std::int32_t v, std::int32_t n) { return v < 0 || v > n; };
  bool refs_ok = true;
  for (std::size_t k = 0; k < m.member_end_nodes.size() && refs_ok; ++k)
    if (bad_ref(m.member_end_nodes.data()[k], N)) refs_ok = false;
  for (std::size_t k = 0; k < m.girder_point_nodes.size() && refs_ok; ++k)
    if (bad_ref(m.girder_point_nodes.data()[k], N)) refs_ok = false;
  for (std::size_t k = 0; k < m.girder_member_table.size() && refs_ok; ++k)
    if (bad_ref(m.girder_member_table.data()[k], M)) refs_ok = false;
  for (std::size_t k = 0; k < m.cross_member_table.size() && refs_ok; ++k)
    if (bad_ref(m.cross_member_table.data()[k], M)) refs_ok = false;
  for (std::size_t k = 0; k < m.member_section_numbers.size() && refs_ok; ++k)
    if (bad_ref(m.member_section_numbers.data()[k], S)) refs_ok = false;
  if (!refs_ok) {
    ResultStream where = z1d;
    where.fail();
    refuse_result_file(where, "部材・節点番号"_sj);
    return ResultsRead::refused;
  }
  return ResultsRead::ok;
}

ResultsRead drv_read_analysis_model(AnalysisModel& model, const ModelCapacities& capacities) {
  ResultStream z1d = ResultStream::from_unit(1007);
  ResultStream z1f = ResultStream::from_unit(1008);
  ResultStream z1r = ResultStream::from_unit(1009);
  return read_analysis_model(z1d, z1f, z1r, model, capacities);
}

}  // namespace kavo::section
