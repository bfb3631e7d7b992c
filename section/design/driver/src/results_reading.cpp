// The reading of the solver's results for a design run, after the check: the model, block
// 307, the load-case results, the discontinuity check, the design cases, [CAMBER], the
// deflection sums and the result digest .ZTE that the design run reads back.
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/results_reading.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/results_blocks.hpp"
#include "kavo/section/shell/shell.hpp"

namespace kavo::section {
namespace {

namespace pf = kavo::platform;

const std::string& progress_text() { return "既存する解析結果を読み込む中"_sj; }
void progress(std::int32_t percent) { scr_show_progress(percent, progress_text()); }

// The four section constants of a section, 2 and 3 exchanged when it is turned.
std::array<double, 4> section_values(const AnalysisModel& m, std::int32_t member) {
  std::array<double, 4> v{0, 0, 0, 0};
  if (member <= 0 || member > m.member_count) return v;
  const std::int32_t s = m.member_section_numbers(member);
  if (s < 1 || s > m.section_count) return v;
  for (int c = 1; c <= 4; ++c) v[static_cast<std::size_t>(c - 1)] = m.section_constants(s, c);
  if (m.section_turned_flags(s)) std::swap(v[1], v[2]);
  return v;
}

// The pre-composite section of an element, found by the element's name.
std::array<double, 4> pre_composite_values(const AnalysisModel& m, std::int32_t member) {
  std::array<double, 4> v{0, 0, 0, 0};
  if (member <= 0 || member > m.member_count) return v;
  const Name20& name = m.member_names(member);
  const std::int32_t n = static_cast<std::int32_t>(m.pre_member_names.size());
  std::int32_t k = 0;
  if (member <= n && m.pre_member_names(member) == name) k = member;
  for (std::int32_t i = 1; i <= n && k == 0; ++i)
    if (m.pre_member_names(i) == name) k = i;
  if (k == 0 || k > static_cast<std::int32_t>(m.pre_member_sections.size())) return v;
  const std::int32_t s = m.pre_member_sections(k);
  if (s < 1 || s > static_cast<std::int32_t>(m.pre_section_flags.size())) return v;
  for (int c = 1; c <= 4; ++c) v[static_cast<std::size_t>(c - 1)] = m.pre_section_values(s, c);
  if (m.pre_section_flags(s) != 0) std::swap(v[1], v[2]);
  return v;
}

// Stops the run on too many discontinuity points, after the check listing has been shown.
RunOutcome discontinuity_stop() {
  const int chk = areas().work_file_unit_area.check_listing_unit;
  chk_write(chk, " 307. [SEC_DEL_DISCONTINUS_POINT]　を用いて，不要な曲げモーメント不連続点を除外して下さい!"_sj);
  pf::rt().message_box("基本データの入力には： Error in Your Data,\nSee *.chk & Correct *.ZOZ, Then try again !  "_sj,
                       "PRESS <ENTER> KEY TO Exit ...No.3-21", pf::MsgButtons::ok, pf::MsgIcon::information);
  chk_write(chk, " ");
  chk_write(chk, notepad_line(36));
  chk_write(chk, "終了しないと継続できません！"_sj);
  show_check_listing(chk, areas().run_file_names_area.check_listing_path, true);
  return RunOutcome::stop(pf::exit_input_errors, "too many bending-moment discontinuity points (see the .CHK listing)");
}

}  // namespace

ZteDigest build_result_digest(const AnalysisResultsRead& r, const std::array<Name20, 4>& names4,
                              std::int32_t girder_type) {
  const AnalysisModel& m = r.model;
  const std::int32_t G = m.girder_count, L = m.line_count, M3 = m.count3, M4 = m.count4, S = m.span_count;
  const std::int32_t I = std::max(L - 1, 0), P = std::max(G - 1, 0);
  ZteDigest d;
  d.version_date = m.version_date;
  d.kind_codes = m.kind_codes;
  d.girder_type = girder_type;
  d.girder_names = m.girder_names;
  d.cross_line_names = m.cross_line_names;
  d.list3_names = m.names3_list;
  d.line_names = m.names4_list;
  d.names4 = names4;
  d.first_cross_line = r.points.first_cross_line;
  d.element_count = r.points.element_count;
  d.cross_line_ints = m.cross_line_ints;
  d.further_counts = m.further_counts;
  d.centre_scalar = m.grid_scalar;
  d.station = r.station;
  d.coords = r.coords;
  d.support_point_kind = r.points.support_point_kind;
  d.support_reduction_count = r.support_reduction_count;
  d.support_moment_reduction = r.support_moment_reduction;
  d.girder_discontinuity_flags = r.girder_discontinuity_flags;
  d.line_discontinuity_flags = r.line_discontinuity_flags;

  auto present = [&](int k) { return r.case_index[static_cast<std::size_t>(k - 1)] > 0; };
  auto lc = [&](int k) { return r.case_index[static_cast<std::size_t>(k - 1)]; };
  const auto& res = r.results;
  const std::int32_t cases = res.girder_panel_forces.allocated() ? static_cast<std::int32_t>(res.girder_panel_forces.extent(3)) : 0;
  auto case_ok = [&](int k) { return present(k) && lc(k) <= cases; };
  d.girder_forces.resize(G, I, 4, 12);
  for (int k = 1; k <= 4; ++k)
    if (case_ok(k))
      for (std::int32_t g = 1; g <= G; ++g)
        for (std::int32_t j = 1; j <= I; ++j)
          for (int c = 1; c <= 12; ++c) d.girder_forces(g, j, k, c) = res.girder_panel_forces(g, j, lc(k), c);
  d.girder_section_values.resize(G, I, 4);
  d.composite_girder_values.resize(G, I, 4);
  for (std::int32_t g = 1; g <= G; ++g)
    for (std::int32_t j = 1; j <= I; ++j) {
      const std::int32_t e = m.girder_member_table(g, j);
      const auto v = section_values(m, e), w = pre_composite_values(m, e);
      for (int c = 1; c <= 4; ++c) {
        d.girder_section_values(g, j, c) = v[static_cast<std::size_t>(c - 1)];
        d.composite_girder_values(g, j, c) = w[static_cast<std::size_t>(c - 1)];
      }
    }
  d.cross_member.resize(P, L);
  d.cross_forces.resize(P, L, 4, 12);
  d.cross_section_values.resize(P, L, 4);
  d.composite_cross_values.resize(P, L, 4);
  for (std::int32_t p = 1; p <= P; ++p)
    for (std::int32_t j = 1; j <= L; ++j) {
      const std::int32_t e = m.cross_member_table(p, j);
      d.cross_member(p, j) = e;
      if (e <= 0) continue;
      for (int k = 1; k <= 4; ++k)
        if (case_ok(k))
          for (int c = 1; c <= 12; ++c) d.cross_forces(p, j, k, c) = res.cross_member_forces(p, j, lc(k), c);
      const auto v = section_values(m, e), w = pre_composite_values(m, e);
      for (int c = 1; c <= 4; ++c) {
        d.cross_section_values(p, j, c) = v[static_cast<std::size_t>(c - 1)];
        d.composite_cross_values(p, j, c) = w[static_cast<std::size_t>(c - 1)];
      }
    }
  d.kind_table = m.kind_table;
  d.cross_line_tail_ints = m.cross_line_tail_ints;
  if (d.cross_line_tail_ints.size() != static_cast<std::size_t>(L)) d.cross_line_tail_ints.resize(L);
  d.girder_list3 = m.girder_third_reals;
  if (!d.girder_list3.allocated()) d.girder_list3.resize(G, M3, 3);
  d.line_list3 = m.line_third_reals;
  if (!d.line_list3.allocated()) d.line_list3.resize(M4, M3, 3);
  d.span_lines.resize(S, 2);
  for (std::int32_t s = 1; s <= S; ++s)
    for (int c = 1; c <= 2; ++c) d.span_lines(s, c) = m.span_end_cross_lines(s, c);
  // Records 32, 33: the cross lines of each girder with a support or bearing-line point.
  d.support_line_count.resize(G);
  d.support_lines.resize(G, L);
  d.max_support_intervals = 0;
  for (std::int32_t g = 1; g <= G; ++g) {
    std::int32_t n = 0;
    for (std::int32_t j = 1; j <= L; ++j)
      if (r.points.support_point_kind(g, j) > 0) d.support_lines(g, ++n) = j;
    d.support_line_count(g) = n;
    d.max_support_intervals = std::max(d.max_support_intervals, n - 1);
  }
  d.support_reactions.resize(G, L, 4, 6);
  for (int k = 1; k <= 4; ++k)
    if (case_ok(k))
      for (std::int32_t g = 1; g <= G; ++g)
        for (std::int32_t mm = 1; mm <= d.support_line_count(g); ++mm)
          for (int c = 1; c <= 6; ++c)
            d.support_reactions(g, mm, k, c) = res.girder_node_reactions(g, d.support_lines(g, mm), lc(k), c);
  d.bearing_cross_line.resize(S + 1, 4);
  d.bearing_sums.resize(S + 1, 4, 6);
  for (int k = 1; k <= 4; ++k)
    if (case_ok(k))
      for (std::int32_t b = 1; b <= S + 1; ++b) {
        const std::int32_t c = res.bearing_line_cross_lines.in_bounds({b}) ? res.bearing_line_cross_lines(b) : 0;
        d.bearing_cross_line(b, k) = c;
        if (c > 0)
          for (int v = 1; v <= 6; ++v) d.bearing_sums(b, k, v) = res.bearing_line_reaction_sums(b, lc(k), v);
      }
  d.deflection_sums = r.deflection_sums;
  if (!d.deflection_sums.allocated()) d.deflection_sums.resize(G, L, 15);
  d.combination_count = m.combination_count;
  d.base_numbers = {m.after_composite_base, m.further_base, m.case_number_p, m.bending_min_base, m.before_composite_case};
  d.combination_names = m.combination_names;
  d.camber_count = r.camber.count;
  d.camber_names = r.camber.names;
  d.camber_index.resize(m.combination_count);
  for (std::int32_t k = 1; k <= m.combination_count; ++k)
    d.camber_index(k) = r.camber.index.in_bounds({k}) ? r.camber.index(k) : 0;
  return d;
}

RunOutcome drv_read_analysis_results(std::array<Name20, 4>& names4, bool& model_3d, std::int32_t& girder_count,
                                     std::int32_t& line_count, std::int32_t& count3, std::int32_t& count4,
                                     std::int32_t& span_count, std::int32_t& tem_line_count, TemLines& tem_lines,
                                     const AnalysisResultsServices& services, AnalysisResultsRead* keep) {
  SectionAreas& a = areas();
  auto& state = a.analysis_results_area;
  UnitTable& units = unit_table();
  const int chk = a.work_file_unit_area.check_listing_unit;
  const int input = a.work_file_unit_area.input_unit;

  model_3d = true;
  auto& bar = a.screen_button_bar_area;
  for (int k : {1, 2, 3, 5}) bar.button_flag(static_cast<std::size_t>(k)) = false;
  bar.button_flag(4) = true;
  const std::array<const std::string*, 5> labels{&"断面設計"_sj, &"モデル図"_sj, &" 変形図"_sj, &"断面力図"_sj, &" 変位図"_sj};
  for (std::size_t k = 0; k < labels.size(); ++k) bar.button_label[k] = *labels[k];
  for (int k : {7, 9, 11, 13, 14}) bar.button_label[static_cast<std::size_t>(k - 1)] = "";

  std::int32_t attempt = 1;
  int model_reruns = 0;
  for (;;) {
    RunOutcome stop;
    const ResultsCheck check = drv_check_analysis_results(attempt, tem_line_count, tem_lines, services, stop);
    if (check == ResultsCheck::stop) return stop;
    if (check == ResultsCheck::restart) continue;

    AnalysisResultsRead local;
    AnalysisResultsRead& r = keep != nullptr ? *keep : local;
    r = AnalysisResultsRead{};

    // 1. Fatigue version and the load-definition counts.
    if (services.check_fatigue_version) {
      std::int32_t flag = 1;
      services.check_fatigue_version(flag);
      if (flag == 2) services.check_fatigue_version(flag);
    }
    LoadDefinitionCounts load_def;
    if (services.read_load_def_names)
      if (RunOutcome o = services.read_load_def_names(load_def); !o.go_on) return o;
    progress(5);

    // 2. The run title: the first line of the work copy.
    if (units.rewind(input) == IoStatus::ok) {
      std::string first;
      if (units.read_line(input, first) == IoStatus::ok) {
        first = left_adjust(first.substr(0, safe_cut_length(first, 256)));
        state.run_title = begins_with(first, "[") ? std::string("NO TITLE") : first;
      }
    }

    // 4. The model.
    girder_count = line_count = count4 = 0;
    AnalysisModel& m = r.model;
    const ResultsRead model_read = drv_read_analysis_model(m, ModelCapacities{});
    if (model_read == ResultsRead::refused)
      return RunOutcome::stop(pf::exit_file_error, "the model files of the analysis results are broken");
    progress(15);
    if (model_read == ResultsRead::rerun_solver) {
      // One re-run for out-of-date model files; files still out of date after it end the run
      // (a default answer would otherwise start the solver again and again).
      if (++model_reruns > 1) {
        pf::rt().message_box("KAVO analysis を再実行しましたが，中間ファイルはまだ古いです．\nKAVO analysis の実行結果を確認してください．"_sj,
                             "KAVO analysis", pf::MsgButtons::ok, pf::MsgIcon::stop);
        return RunOutcome::stop(pf::exit_companion_failed, "the model files are still out of date after a solver run");
      }
      const int started = services.run_solver ? services.run_solver() : launch_analysis(false, 0);
      if (started == -1) {
        pf::rt().message_box("断面力解析プログラム KAVO analysis を起動できませんでした．\nインストール先を確認してください．"_sj,
                             "KAVO analysis", pf::MsgButtons::ok, pf::MsgIcon::stop);
        return RunOutcome::stop(pf::exit_companion_failed, "the grillage solver could not be started");
      }
      continue;
    }
    girder_count = m.girder_count;
    line_count = m.line_count;
    count3 = m.count3;
    count4 = m.count4;
    span_count = m.span_count;
    model_3d = m.model_3d;
    if (m.kind_read) a.companion_program_area.grid_girder_type = m.girder_type;
    state.combination_count = m.combination_count;
    state.combination_names = m.combination_names;
    state.pre_composite_dead_case_number = m.before_composite_case;
    state.model_version_date = m.version_date;
    load_def.total_load_count = m.combination_count + load_def.further_load_counts[0] +
                                load_def.further_load_counts[1] + (load_def.explicit_cases[2] == 0 ? 1 : 0);
    const std::int32_t G = m.girder_count, L = m.line_count, S = m.span_count;

    // 4a. Girder geometry from the elements.
    r.points.first_cross_line.resize(G);
    r.points.element_count.resize(G);
    r.station.resize(G, L);
    r.coords.resize(G, L, 3);
    for (std::int32_t g = 1; g <= G; ++g)
      for (std::int32_t j = 1; j <= L - 1; ++j) {
        const std::int32_t e = m.girder_member_table(g, j);
        if (e <= 0) continue;
        if (r.points.element_count(g) == 0) r.points.first_cross_line(g) = j;
        r.station(g, j + 1) = r.station(g, j) + m.member_reals(e);
        ++r.points.element_count(g);
        for (int end = 1; end <= 2; ++end) {
          const std::int32_t node = m.member_end_nodes(e, end);
          if (node >= 1)
            for (int c = 1; c <= 3; ++c) r.coords(g, j + end - 1, c) = m.node_coordinates(node, c);
        }
      }

    // 5. Supports: both ends of every span, then block 307.
    r.points.support_point_kind.resize(G, L);
    r.support_moment_reduction.resize(G, L, 4);
    r.girder_discontinuity_flags.resize(G, L, 2);
    r.line_discontinuity_flags.resize(m.count4, L, 2);
    for (std::int32_t s = 1; s <= S; ++s)
      for (std::int32_t g = 1; g <= G; ++g)
        for (int end = 1; end <= 2; ++end) {
          const std::int32_t c = m.span_end_cross_lines(s, end);
          if (c >= 1 && c <= L) r.points.support_point_kind(g, c) = 1;
        }
    if (zoz_read_sec_del_discontinuous_point(G, L, m.girder_names, m.cross_line_names, m.count4, m.names4_list,
                                             r.support_reduction_count, r.support_moment_reduction,
                                             r.girder_discontinuity_flags, r.line_discontinuity_flags,
                                             r.points.support_point_kind) != ReadOutcome::go_on)
      return RunOutcome::stop(pf::exit_input_errors, "errors in block 307 (see the .CHK listing)");

    // 6. The load-case results.
    const ResultsRead reactions =
        drv_read_reactions(m, r.points, services.run_notice, load_def.total_load_count, r.results);
    if (reactions == ResultsRead::refused)
      return RunOutcome::stop(pf::exit_file_error, "the load-case result files are broken");
    progress(25);

    // 7. At most span count - 1 discontinuity points between the two ends of each girder.
    bool failed = false;
    for (std::int32_t g = 1; g <= G; ++g) {
      std::int32_t n = 0;
      const std::int32_t first = r.points.first_cross_line(g), last = first + r.points.element_count(g);
      for (std::int32_t c = std::max(first, 1); first >= 1 && c <= last && c <= L; ++c)
        if (r.points.support_point_kind(g, c) > 0) ++n;
      const std::int32_t d = n - 2;
      if (d > S - 1) {
        failed = true;
        chk_write(chk, list_write(" 主桁"_sj + m.girder_names(g).trimmed_str() + "での曲げモーメント不連続点数 = "_sj, d,
                                  std::string_view(" >   支間数-1="), S - 1, std::string_view(" ")));
      }
    }
    if (failed) return discontinuity_stop();

    // 8. The design cases; a settlement combination keeps its own results.
    r.case_index = r.results.design_cases;
    auto& idx = r.case_index;
    if (idx[1] > 3)
      for (int k = 1; k <= 2; ++k) {
        const std::int32_t i = idx[static_cast<std::size_t>(k - 1)];
        if (i >= 1 && i <= m.combination_count) {
          const std::string_view name = m.combination_names(i).view();
          auto at = [&](std::size_t from, const std::string& key) { return name.substr(from, key.size()) == key; };
          if (at(5, "死+沈最大]"_sj) || at(5, "活+沈最大]"_sj) || at(5, "集+沈最大]"_sj) || at(6, "活+沈最大]"_sj) ||
              at(6, "集+沈最大]"_sj))
            break;
        }
        auto& reactions_table = r.results.girder_node_reactions;
        if (i >= 3 && reactions_table.allocated() && static_cast<std::size_t>(i) <= reactions_table.extent(3))
          for (std::int32_t g = 1; g <= G; ++g)
            for (std::int32_t c = 1; c <= L; ++c)
              for (int v = 1; v <= 6; ++v) reactions_table(g, c, k, v) = reactions_table(g, c, i, v);
      }

    // 9, 10. Block 306 and the explicit design cases.
    if (services.read_load_def) {
      if (RunOutcome o = services.read_load_def(load_def, m, r.results); !o.go_on) return o;
      state.combination_count = m.combination_count;
      state.combination_names = m.combination_names;
    }
    progress(40);
    for (int k : {1, 2, 4})
      if (load_def.explicit_cases[static_cast<std::size_t>(k - 1)] > 0)
        idx[static_cast<std::size_t>(k - 1)] = load_def.explicit_cases[static_cast<std::size_t>(k - 1)];
    if (load_def.explicit_cases[2] > 0 && (idx[2] == 0 || load_def.flag)) idx[2] = load_def.explicit_cases[2];
    for (int k = 0; k < 4; ++k) {
      const std::int32_t i = idx[static_cast<std::size_t>(k)];
      names4[static_cast<std::size_t>(k)] = i >= 1 && i <= m.combination_count ? m.combination_names(i) : Name20("NONE");
      if (i > m.combination_count) idx[static_cast<std::size_t>(k)] = 0;  // no results to write for it
    }
    progress(55);

    // 12-14. Camber classes and the deflection sums.
    r.camber.index.resize(m.combination_count);
    zoz_read_camber(input, m.combination_count, m.combination_names, a.companion_program_area.grid_girder_type == 1,
                    r.camber);
    state.camber_count = r.camber.count;
    state.camber_names.resize(9);
    for (std::size_t k = 0; k < 9; ++k) state.camber_names(k + 1) = r.camber.names[k];
    state.camber_index = r.camber.index;
    progress(65);
    r.deflection_sums = deflection_class_sums(r.results.girder_node_displacements, G, L, m.combination_names,
                                              m.combination_count, r.camber);
    progress(85);

    // 11, 14. The digest.
    r.digest = build_result_digest(r, names4, a.companion_program_area.grid_girder_type);
    const ZteCounts counts{G, L, m.count3, m.count4, S};
    const int zte_unit = a.work_file_unit_area.run_file_unit[20] != 0 ? a.work_file_unit_area.run_file_unit[20] : 1021;
    if (!zte_write(zte_unit, r.digest, counts)) {
      const std::string path = units.path(zte_unit);
      pf::rt().message_box(path + "\nis opened by other program, Please close and try again  !",
                           "Write Error  （終了しますので，ファイルを閉じて再計算してください．）"_sj, pf::MsgButtons::ok,
                           pf::MsgIcon::stop);
      return RunOutcome::stop(pf::exit_file_error, "the result digest could not be written: " + cp932_to_utf8(path));
    }

    // 15, 16.
    auto& rt = pf::rt();
    rt.set_menu_state(a.screen_state_area.design_results_menu, 0, pf::MenuState::enabled);
    rt.select_font(a.run_state_area.text_window_unit, "'t'ＭＳ 明朝"_sj + "''h13" + "'");
    progress(99);
    return RunOutcome::ok();
  }
}

}  // namespace kavo::section
