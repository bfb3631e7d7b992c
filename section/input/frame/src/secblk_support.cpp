#include "secblk_support.hpp"

#include <algorithm>

#include "kavo/cp932.hpp"
#include "kavo/section/input/secblk_readers.hpp"

namespace kavo::section {
namespace secblk {

WebWord web_word(std::string_view word) {
  const std::string_view w2 = head(word, 2);
  const char c = word.empty() ? ' ' : word[0];
  if (w2 == "右"_sj || c == 'R') return {2, 2, true};
  if (w2 == "両"_sj || c == 'C') return {1, 2, true};
  if (w2 == "左"_sj || c == 'L') return {1, 1, true};
  return {1, 1, false};
}

BlockSpec block_spec(std::string_view upper, std::string_view lower, std::string title) {
  BlockSpec reader_spec{{upper, lower}, true, 0, {}};
  reader_spec.report.title = {std::move(title), false};
  return reader_spec;
}

std::string cut256(std::string s) {
  if (s.size() > 256) s.resize(safe_cut_length(s, 256));
  return s;
}

void write_box_hint(int check_unit, std::string_view block_ref) {
  chk_write(check_unit, " ");
  chk_write(check_unit, " 箱桁ではない場合，I桁を入力してください"_sj);
  chk_write(check_unit, " 箱桁である場合，"_sj + std::string(block_ref) + "にて主桁の左右腹板名を入力してください"_sj);
}

bool v_stiff_row_count(std::string_view row, std::int32_t& count) {
  std::string name, web;
  double width = 0, thickness = 0;
  std::int32_t n = 0;
  if (begins_with(trim_left(row), "自動"_sj)) return false;
  if (list_read(row, name, name, name, name, web, width, thickness, n) != IoStatus::ok) return false;
  count = n;
  return true;
}

}  // namespace secblk

void secblk_allocate_tables() {
  using namespace secblk;
  MainGirderModelArea& m = model();
  const GirderGridArea& gr = grid();
  const auto ext = [](std::int32_t n) { return std::max<std::int32_t>(n, 0); };
  const std::int32_t ng = ext(gr.main_girder_count), nl = ext(gr.cross_line_count), nn = ext(gr.line_count);
  // The capacities are the driver's estimate from the two blocks (Kp, Ks), one store; the
  // stiffener slots come from the largest count of the [SEC_V_STIFF] rows (V).
  const DesignDriverArea& d = areas().design_driver_area;
  if (d.v_stiffener_bound > 0) m.vstiff_slots = d.v_stiffener_bound;
  const std::int32_t np = ext(nl - 1), slots = ext(m.vstiff_slots);
  const std::int32_t sc = ext(d.splice_point_capacity), ss = ext(d.section_point_capacity);

  m.panel_point_kind.resize(ng, nl, 2);
  m.flange_fixed_distance.resize(ng, nl, 2, 4);
  m.point_radius.resize(ng, nl);
  m.curved_girder_flag.resize(ng);
  m.upper_flange_width_limit.resize(ng, 2);
  m.lower_flange_width_limit.resize(ng, 2);
  m.web_thickness_limit.resize(ng, 2);
  m.lowest_material.resize(ng);
  m.girder_height.resize(ng, nl);
  m.girder_height_flat.resize(ng, nl, 2);
  m.girder_other_heights.resize(ng, nl, 6);
  m.box_web_other_heights.resize(ng, nl, 6, 2);
  m.line_other_heights.resize(nn, nl, 6);
  m.vstiff_count.resize(ng, np, 2);
  m.vstiff_spacing.resize(ng, np, slots, 2);
  m.vstiff_width.resize(ng, nl, slots, 2);
  m.vstiff_thickness.resize(ng, nl, slots, 2);
  m.vstiff_grade.resize(ng, nl, slots, 2);
  m.hstiff_width.resize(ng, np, slots, 2, 4);
  m.hstiff_thickness.resize(ng, np, slots, 2, 4);
  m.hstiff_position.resize(ng, np, slots, 2, 4);
  m.hstiff_grade.resize(ng, np, slots, 2, 4);
  m.hstiff_rows.resize(ng, np, slots, 2, 2);
  m.splice_count.resize(ng);
  m.splice_names.resize(ng, sc);
  m.splice_joint_kind.resize(ng, sc, 2);
  m.splice_cross_line.resize(ng, sc, 2);
  m.splice_vstiff_no.resize(ng, sc, 2);
  m.splice_offset.resize(ng, sc, 2);
  m.splice_station.resize(ng, sc, 2);
  m.section_count.resize(ng);
  m.section_names.resize(ng, ss);
  m.section_cross_line.resize(ng, ss, 2);
  m.section_vstiff_no.resize(ng, ss, 2);
  m.section_offset.resize(ng, ss, 2);
  m.section_station.resize(ng, ss, 2, 2);
  // Plates keep four slots: the section start and end, and the two intermediate check points
  // that the sizing fills (the driver's tables 207, 193-196 are these same fields).
  m.web_plate_thickness.resize(ng, ss, 2, 4);
  m.web_material.resize(ng, ss);
  m.web_position_code.resize(ng, 2);
  m.web_position_distance.resize(ng, 2);
  m.upper_flange_width.resize(ng, ss, 4);
  m.lower_flange_width.resize(ng, ss, 4);
  m.upper_flange_thickness.resize(ng, ss, 4);
  m.lower_flange_thickness.resize(ng, ss, 4);
  m.upper_flange_material.resize(ng, ss);
  m.lower_flange_material.resize(ng, ss);
  m.plate_decision_text.resize(ng, ss, 4);
  m.section_line_ends.resize(nl, 20, 2);
  m.section_line_heights.resize(nl, 20, 2);
  m.section_line_gradients.resize(nl, 20);
  m.section_line_pavement.resize(nl, 20);
  m.section_line_widths.resize(nl, 20);
}

}  // namespace kavo::section
