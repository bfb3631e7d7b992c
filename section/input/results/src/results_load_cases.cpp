// Load-case results of the final analysis: member end forces (.Z3F), node reactions (.Z3R)
// and node displacements (.Z3D), turned into the section forces of girder panels and cross
// members, the reactions and displacements of girder points and the bearing-line sums.
#include <cmath>

#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/results_files.hpp"

namespace kavo::section {
namespace {

namespace pf = kavo::platform;

// Values per record of a result file: count x load cases records of `values` reals.
struct ResultHeader {
  std::int32_t count = 0;
  std::int32_t values = 0;
};

// Reads the header and every record into table(item, case, 1..used); refuses a file whose
// counts do not fit the model or the bytes it holds.
bool read_records(ResultStream& s, std::int32_t expected_count, std::int32_t cases, int used, Array3<double>& table,
                  std::string_view what) {
  ResultHeader h;
  h.count = s.integer();
  s.integer();  // the second count is not used
  h.values = s.integer();
  if (s.ok() && (h.count < 0 || h.count > expected_count || h.values < used)) s.fail();
  if (s.ok() && !s.holds(static_cast<long long>(h.count) * cases * h.values, 8)) s.fail();
  if (!s.ok()) {
    refuse_result_file(s, what);
    return false;
  }
  table.resize(expected_count, cases, used);
  for (std::int32_t item = 1; item <= h.count; ++item)
    for (std::int32_t k = 1; k <= cases; ++k)
      for (std::int32_t v = 1; v <= h.values; ++v) {
        const double x = s.real();
        if (v <= used) table(item, k, v) = x;
      }
  return true;
}

// End forces of a member in the section's axes: a turned section swaps the pairs 2-3 and
// 5-6 of each end by a quarter turn.
std::array<double, 12> member_forces(const Array3<double>& ends, const AnalysisModel& m, std::int32_t member,
                                     std::int32_t k) {
  std::array<double, 12> t{};
  for (int c = 0; c < 12; ++c) t[static_cast<std::size_t>(c)] = ends(member, k, c + 1);
  const std::int32_t sec = member <= static_cast<std::int32_t>(m.member_section_numbers.size())
                               ? m.member_section_numbers(member)
                               : 0;
  if (sec >= 1 && sec <= static_cast<std::int32_t>(m.section_turned_flags.size()) && m.section_turned_flags(sec)) {
    for (int a : {1, 4, 7, 10}) {  // zero-based index of t2, t5, t8, t11
      const double t2 = t[static_cast<std::size_t>(a)], t3 = t[static_cast<std::size_t>(a + 1)];
      t[static_cast<std::size_t>(a)] = -t3;
      t[static_cast<std::size_t>(a + 1)] = t2;
    }
  }
  return t;
}

bool begins(std::string_view text, std::string_view prefix) {
  return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool settlement_maximum_name(std::string_view name) {
  auto at = [&](std::size_t from, std::string_view key) { return name.size() >= from + key.size() && name.substr(from, key.size()) == key; };
  const std::string& dead = "死+沈最大]"_sj;
  const std::string& crowd = "集+沈最大]"_sj;
  const std::string& live = "活+沈最大]"_sj;
  return at(5, dead) || at(5, crowd) || at(5, live) || at(6, live) || at(6, crowd);
}

std::array<std::int32_t, 4> design_case_numbers(const AnalysisModel& m) {
  const std::int32_t n_cases = m.combination_count;
  std::int32_t max_case = n_cases, min_case = n_cases;
  const std::int32_t n = m.bending_min_base;
  if (n >= 2) {
    const bool minus = n - 1 <= n_cases && m.combination_names(n - 1).view().substr(0, 1) == "-";
    max_case = minus ? n - 1 : n;
    min_case = n;
  }
  for (std::int32_t i = 1; i <= n_cases; ++i)
    if (settlement_maximum_name(m.combination_names(i).view())) {
      max_case = i;
      min_case = i + 1;
    }
  return {max_case, min_case, std::max(m.before_composite_case, 0), m.after_composite_base + 2};
}

ResultsRead read_reactions(ResultStream& z3f, ResultStream& z3r, ResultStream& z3d, const AnalysisModel& m,
                           const GirderPointTables& points, bool run_notice, std::int32_t load_case_capacity,
                           LoadCaseResults& r) {
  const std::int32_t cases = m.combination_count;
  if (cases <= 0) return ResultsRead::ok;
  const std::int32_t G = m.girder_count, C = m.line_count, S = m.span_count;
  const std::int32_t L = std::max(load_case_capacity, cases);

  // 1. Design cases.
  r.design_cases = design_case_numbers(m);

  // 2. Member end forces.
  Array3<double> ends;
  if (!read_records(z3f, m.member_count, cases, 12, ends, "部材断面力"_sj)) return ResultsRead::refused;

  // 3, 4. Girder panels and cross members: the first end's section forces are the negated
  // end forces, the second end's the end forces.
  auto store = [&](Array4<double>& out, std::int32_t a, std::int32_t b, std::int32_t member) {
    for (std::int32_t k = 1; k <= cases; ++k) {
      const auto t = member_forces(ends, m, member, k);
      for (int c = 1; c <= 6; ++c) out(a, b, k, c) = -t[static_cast<std::size_t>(c - 1)];
      for (int c = 7; c <= 12; ++c) out(a, b, k, c) = t[static_cast<std::size_t>(c - 1)];
    }
  };
  r.girder_panel_forces.resize(std::max(G, 0), std::max(C - 1, 0), L, 12);
  for (std::int32_t g = 1; g <= G; ++g)
    for (std::int32_t c = 1; c <= C - 1; ++c)
      if (const std::int32_t mem = m.girder_member_table(g, c); mem > 0) store(r.girder_panel_forces, g, c, mem);
  r.cross_member_forces.resize(std::max(G - 1, 0), std::max(C, 0), L, 12);
  for (std::int32_t g = 1; g <= G - 1; ++g)
    for (std::int32_t c = 1; c <= C; ++c)
      if (const std::int32_t mem = m.cross_member_table(g, c); mem > 0) store(r.cross_member_forces, g, c, mem);

  // 5. Reactions and the bearing-line sums.
  Array3<double> nodes;
  if (!read_records(z3r, m.node_count, cases, 6, nodes, "反力"_sj)) return ResultsRead::refused;
  r.bearing_line_reaction_sums.resize(S + 1, L, 6);
  r.bearing_line_cross_lines.resize(S + 1);
  for (std::int32_t p = 1; p <= m.node_count; ++p) {
    if (m.node_restraints(p, 3) == 0) continue;
    const std::string_view node = m.node_names(p).view();
    for (std::int32_t c = 1; c <= C; ++c) {
      const bool belongs = begins(node, m.cross_line_names(c).trimmed()) || (begins(node, "A1") && c == 1) ||
                           (begins(node, "A2") && c == C);
      if (!belongs || S <= 0) continue;
      std::int32_t b = 0;
      for (std::int32_t s = 1; s <= S && b == 0; ++s) {
        if (c == m.span_end_cross_lines(s, 1)) b = s;
        else if (c == m.span_end_cross_lines(s, 2)) b = s + 1;
      }
      if (b == 0) continue;
      r.bearing_line_cross_lines(b) = c;
      for (std::int32_t k = 1; k <= cases; ++k)
        for (int v = 1; v <= 6; ++v) r.bearing_line_reaction_sums(b, k, v) += nodes(p, k, v);
    }
  }

  // 6. Girder node values: the first node of each panel member at its cross line, the second
  // node of the girder's last member at the cross line after it.
  auto fill_points = [&](Array4<double>& out, const Array3<double>& values, double factor) {
    out.resize(std::max(G, 0), std::max(C, 0), L, 6);
    for (std::int32_t g = 1; g <= G; ++g) {
      std::int32_t found = 0;
      const std::int32_t panels = g <= static_cast<std::int32_t>(points.element_count.size()) ? points.element_count(g) : 0;
      for (std::int32_t c = 1; c <= C - 1; ++c) {
        const std::int32_t mem = m.girder_member_table(g, c);
        if (mem <= 0) continue;
        ++found;
        auto put = [&](std::int32_t node, std::int32_t at) {
          if (node <= 0) return;
          for (std::int32_t k = 1; k <= cases; ++k)
            for (int v = 1; v <= 6; ++v) out(g, at, k, v) = values(node, k, v) * factor;
        };
        put(m.member_end_nodes(mem, 1), c);
        if (found == panels) put(m.member_end_nodes(mem, 2), c + 1);
      }
    }
  };
  fill_points(r.girder_node_reactions, nodes, 1.0);

  // 7, 8. Supports without a vertical restraint in a three-dimensional model: the axial force
  // of the vertical member standing there is the vertical reaction.
  if (m.model_3d && G >= 1 && C >= 1) {
    std::int32_t start = 0;
    if (G >= 2) start = m.cross_member_table(G - 1, C);
    else if (C >= 2) start = m.girder_member_table(1, C - 1);
    bool examined = false;
    const bool settlement = r.design_cases[0] != r.design_cases[1];
    for (std::int32_t g = 1; g <= G; ++g) {
      const std::int32_t first = g <= static_cast<std::int32_t>(points.first_cross_line.size()) ? points.first_cross_line(g) : 0;
      const std::int32_t panels = g <= static_cast<std::int32_t>(points.element_count.size()) ? points.element_count(g) : 0;
      for (std::int32_t c = std::max(first, 1); first >= 1 && c <= first + panels && c <= C; ++c) {
        const std::int32_t kind = points.support_point_kind.in_bounds({g, c}) ? points.support_point_kind(g, c) : 0;
        const std::int32_t node = m.girder_point_nodes(g, c);
        if ((kind != 1 && kind != 13) || node <= 0 || m.node_restraints(node, 3) != 0) continue;
        const Name20 support(std::string(m.girder_names(g).trimmed()) + "-" + std::string(m.cross_line_names(c).trimmed()));
        for (std::int32_t mem = std::max(start, 0) + 1; mem <= m.member_count; ++mem) {
          const std::int32_t n1 = m.member_end_nodes(mem, 1), n2 = m.member_end_nodes(mem, 2);
          if (n1 <= 0 || n2 <= 0) continue;
          const bool at1 = m.node_names(n1) == support, at2 = m.node_names(n2) == support;
          const bool vertical = std::fabs(m.node_coordinates(n1, 1) - m.node_coordinates(n2, 1)) <= 0.01 &&
                                std::fabs(m.node_coordinates(n1, 2) - m.node_coordinates(n2, 2)) <= 0.01;
          if ((!at1 && !at2) || (vertical && (at1 || at2))) examined = true;
          if (!at1 || !vertical) continue;
          for (std::int32_t k = 1; k <= cases; ++k) r.girder_node_reactions(g, c, k, 3) = ends(mem, k, 1);
          const std::int32_t a = r.design_cases[0], b = r.design_cases[1];
          if (settlement && a >= 1 && b >= 1 && a <= L && b <= L)
            std::swap(r.girder_node_reactions(g, c, a, 3), r.girder_node_reactions(g, c, b, 3));
        }
      }
    }
    if (examined && run_notice) {
      r.notice_shown = true;
      pf::rt().message_box("立体解析且つ桁支持位置にＺ方向境界条件を入力しない場合，\n"
                           "プログラム内部はその位置のその他鉛直部材を探し，その部材の軸力を反力としています．\n"
                           "707(鈑桁，727箱桁)の反力データを確認してください！\n"
                           "(支点上補剛材・ダイヤを設計しない場合，無視してください．)"_sj,
                           "Press <OK> TO Continue", pf::MsgButtons::ok, pf::MsgIcon::information);
      const int chk = areas().work_file_unit_area.check_listing_unit;
      chk_write(chk, " ");
      for (const std::string* line : {&"  立体解析且つ桁支持位置にＺ方向境界条件を入力しない場合，"_sj,
                                      &"  プログラム内部はその位置のその他鉛直部材を探し，その部材"_sj,
                                      &"の軸力を反力としています．"_sj,
                                      &"  707(鈑桁，727箱桁)の反力データを確認してください！"_sj,
                                      &" (支点上補剛材・ダイヤを設計しない場合，無視してください．)"_sj})
        chk_write(chk, *line);
    }
  }

  // 9. Displacements, in mm.
  Array3<double> disp;
  if (!read_records(z3d, m.node_count, cases, 6, disp, "変位"_sj)) return ResultsRead::refused;
  fill_points(r.girder_node_displacements, disp, 1000.0);
  return ResultsRead::ok;
}

ResultsRead drv_read_reactions(const AnalysisModel& model, const GirderPointTables& points, bool run_notice,
                               std::int32_t load_case_capacity, LoadCaseResults& results) {
  if (model.combination_count <= 0) return ResultsRead::ok;
  ResultStream z3f = ResultStream::from_unit(1017);
  ResultStream z3r = ResultStream::from_unit(1018);
  ResultStream z3d = ResultStream::from_unit(1016);
  const ResultsRead read = read_reactions(z3f, z3r, z3d, model, points, run_notice, load_case_capacity, results);
  if (read == ResultsRead::ok) areas().design_case_index_area.case_index = results.design_cases;
  return read;
}

}  // namespace kavo::section
