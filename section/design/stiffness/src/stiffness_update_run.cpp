// One pass of the grillage stiffness update: the whole-bridge comparison, the comparison dialog
// and what the user chose in it.
#include <algorithm>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_compare.hpp"
#include "kavo/section/design/stiffness_inputs.hpp"
#include "kavo/section/design/stiffness_update.hpp"

namespace kavo::section {

namespace pf = kavo::platform;

namespace {

constexpr std::int32_t yes = -1, no = 0;  // 32-bit logicals
constexpr std::int32_t iy_kind = 2, cross_beam_kind = 5;

// The list lives for one pass; no count outlives it.
void release_cross_beam_list() {
  auto& sc = areas().stiffness_compare_area;
  sc.cross_beam_list = Array1<std::int32_t>();
  sc.cross_beam_count = 0;
}

// Cross lines shown under the cross-beam kind: every line with the sway bracing, otherwise the
// lines that carry a cross beam in some bay.
void build_cross_beam_list(std::int32_t nG, std::int32_t nC) {
  auto& sc = areas().stiffness_compare_area;
  const auto& kind = areas().cross_member_model_area.cross_member_kind;
  release_cross_beam_list();
  if (nC < 1) return;
  sc.cross_beam_list.resize(nC);
  for (std::int32_t c = 1; c <= nC; ++c) {
    bool shown = sc.show_sway_bracing != no;
    for (std::int32_t j = 1; j <= nG - 1 && !shown; ++j) {
      const std::int32_t code = kind.in_bounds({j, c}) ? kind(j, c) : 0;
      shown = code != 0 && code <= 3;
    }
    if (shown && nG >= 2) sc.cross_beam_list(++sc.cross_beam_count) = c;
  }
}

void whole_bridge_summaries(std::int32_t nG) {
  auto& sc = areas().stiffness_compare_area;
  if (sc.cross_beam_count > 0) {
    sc.current_kind = cross_beam_kind;
    for (std::int32_t k = 1; k <= sc.cross_beam_count; ++k) {
      sc.current_cross_beam = k;
      grid_stiffness_compare_list(nullptr, 0);
    }
  }
  sc.current_kind = iy_kind;
  for (std::int32_t g = 1; g <= nG; ++g) {
    sc.current_girder = g;
    grid_stiffness_compare_list(nullptr, 0);
  }
}

void fill_dialog(pf::Dialog& d, const std::string& pass_number) {
  auto& a = areas();
  auto& sc = a.stiffness_compare_area;
  const auto& grid = a.girder_grid_area;
  const std::int32_t nG = grid.main_girder_count, nC = grid.cross_line_count;

  d.set_list(stiff_list, std::vector<std::string>(
                             static_cast<std::size_t>(std::max(nG, nC) + a.main_girder_model_area.span_count + 1)));
  grid_stiffness_compare_list(&d, 1);
  d.set_text(stiff_pass_number, "繰り返し回数="_sj + pass_number);
  d.set_text(stiff_summary, std::string(sc.interval_text.trimmed()) + std::string(sc.span_text.trimmed()) +
                                std::string(sc.cross_beam_text.trimmed()));

  std::vector<std::string> kinds;
  for (std::int32_t k = 1; k <= 5; ++k) kinds.push_back(stiffness_kind_name(k));
  d.set_list(stiff_kind_combo, kinds);
  d.set_range(stiff_kind_spin, 1, 5);
  d.set_position(stiff_kind_spin, sc.current_kind);
  d.set_text(stiff_kind_combo, stiffness_kind_name(sc.current_kind));

  if (sc.stage_count == 2) {
    d.set_list(stiff_stage_combo, {"合成前"_sj, "合成後"_sj});
    d.set_text(stiff_stage_combo, "合成前"_sj);
  } else {
    d.set_list(stiff_stage_combo, {"非合成"_sj});
    d.set_text(stiff_stage_combo, "非合成"_sj);
    d.set_enabled(stiff_stage_combo, false);
  }

  std::vector<std::string> girders;
  for (std::int32_t g = 1; g <= nG; ++g) girders.emplace_back(grid.main_girder_names(g).trimmed());
  d.set_list(stiff_name_combo, girders);
  d.set_range(stiff_item_spin, 1, nG);
  d.set_position(stiff_item_spin, sc.current_girder);
  if (sc.current_girder >= 1 && sc.current_girder <= nG)
    d.set_text(stiff_name_combo, girders[static_cast<std::size_t>(sc.current_girder - 1)]);

  d.set_text(stiff_actual_share, stiffness_share_text(sc.actual_share));
  d.set_text(stiff_assumed_share, stiffness_share_text(100.0 - sc.actual_share));

  d.set_checked(stiff_always_show, sc.always_show != no);
  d.set_checked(stiff_show_sway, sc.show_sway_bracing != no);
  d.set_checked(stiff_always_redesign, sc.always_redesign != no);
  d.set_checked(stiff_redesign_next, sc.redesign_next_time != no);
  // Cross beams that are not designed keep the stiffness the analysis assumed.
  const bool cross_design_off = a.run_control_area.donot_design_cross != 0;
  if (cross_design_off) sc.update_cross_beam_stiffness = no;
  d.set_enabled(stiff_keep_cross_beam, !cross_design_off);
  d.set_checked(stiff_keep_cross_beam, sc.update_cross_beam_stiffness == no);
}

// The events the comparison handler is registered for.
bool handled(int control, pf::DialogEvent event) {
  using E = pf::DialogEvent;
  switch (control) {
    case stiff_stage_combo:
    case stiff_name_combo:
    case stiff_kind_combo:
    case stiff_actual_share: return event == E::selection_changed || event == E::text_changed;
    case stiff_item_spin:
    case stiff_kind_spin: return event == E::position_changed;
    case stiff_ok_button:
    case stiff_exchange_button:
    case stiff_no_update_button:
    case stiff_always_show:
    case stiff_show_sway:
    case stiff_always_redesign:
    case stiff_redesign_next:
    case stiff_keep_cross_beam: return event == E::clicked;
    default: return false;
  }
}

void exchange(std::int32_t& request) {
  auto& a = areas();
  auto& w = a.work_array_area;
  const auto& grid = a.girder_grid_area;
  const auto& m = a.main_girder_model_area;
  a.stiffness_compare_area.redesign_next_time = yes;
  // Cross-beam constants of the analysis model: 48 A, 49 Iy, 50 Iz, 51 J; girder panels 43-46
  // assumed and 243-246 designed, each A, Iy, Iz, J.
  grid_section_rewrite(request, grid.main_girder_count, grid.cross_line_count, grid.main_girder_names,
                       grid.cross_line_names, m.first_cross_line, m.panel_count, m.cross_beam_actual_Iy, w(49), w(48),
                       w(50), w(51), w(43), w(44), w(45), w(46), w(243), w(244), w(245), w(246));
}

}  // namespace

void grid_stiffness_update(const FixedText<2048>& data_path, const FixedText<2048>& base_name,
                           const std::int32_t& girder_type, const std::int32_t& composite_code,
                           const std::int32_t& girder, const std::int32_t& reviza_mode) {
  auto& a = areas();
  auto& sc = a.stiffness_compare_area;
  std::int32_t& request = a.design_driver_area.recalc_request;
  const std::int32_t nG = a.girder_grid_area.main_girder_count, nC = a.girder_grid_area.cross_line_count;

  build_cross_beam_list(nG, nC);
  sc.current_cross_beam = sc.initial_cross_beam = 1;
  grid_span_steel_weights();
  const std::string pass_number = stiffness_pass_number(data_path.view(), base_name.view());
  const pf::DialogTemplate& dialog = stiffness_compare_dialog_template();

  sc.stage_count = girder_type == composite_code ? 2 : 1;
  sc.stage = 1;
  sc.max_interval_ratio = sc.max_span_ratio = sc.max_cross_beam_ratio = 1.0;
  whole_bridge_summaries(nG);
  sc.current_girder = girder >= 1 && girder <= nG ? girder : 1;
  sc.current_cross_beam = sc.initial_cross_beam;

  // A dialog closed from its title bar or with Esc reaches no button: it is a close, never the
  // request an earlier pass left.
  request = 0;
  pf::rt().run_dialog(dialog, [&](pf::Dialog& d, int control, pf::DialogEvent event) {
    if (event == pf::DialogEvent::init) {
      fill_dialog(d, pass_number);
      grid_stiffness_dialog_on_control(d, control, event);
      return;
    }
    if (handled(control, event)) grid_stiffness_dialog_on_control(d, control, event);
  });

  if (reviza_mode == 1) {
    const std::string written = ucg_write_stiffness_rows(request);
    if (request == 1) {
      pf::rt().message_box("RAVE dodured.ADUを終了して，RE-VIZAにて剛度更新用ファイル "_sj + written + "\n" +
                               "を用いて剛度を更新して再計算してください"_sj,
                           written + " 作成しました"_sj, pf::MsgButtons::ok, pf::MsgIcon::information);
      release_cross_beam_list();
      a.run_state_area.close_without_asking = true;
      pf::exit_program(pf::exit_ok, "the stiffness for RE-VIZA is written: the run ends");
    }
  } else if (request == 1) {
    exchange(request);
  }
  release_cross_beam_list();
}

}  // namespace kavo::section
