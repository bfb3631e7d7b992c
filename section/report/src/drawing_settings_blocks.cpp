// The drawing settings blocks [..._OUTPUT_CFG] of the drafting commands: one record list per
// block over the one drawing-settings area; one reader and one writer for all of them.
#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/report/run_inputs.hpp"
#include "kavo/section/report/settings_blocks.hpp"

namespace kavo::section {
namespace {

using V = DxfSettingsValues;
using Real = std::function<double&(V&)>;
using Text8 = FixedText<8> V::*;
using Text16 = FixedText<16> V::*;
struct Font {};
struct Flags {};
using Record = std::variant<Real, Text8, Text16, Font, Flags>;

Real r(double V::*m) {
  return [m](V& v) -> double& { return v.*m; };
}
// reserved_1..reserved_14: the settings area keeps them as 6 + 8 extra values.
Real reserved(int i) {
  return [i](V& v) -> double& {
    return i <= 6 ? v.extra_values_a[static_cast<std::size_t>(i - 1)] : v.extra_values_b[static_cast<std::size_t>(i - 7)];
  };
}

// Names of the block fields (left) as the drawing-settings area calls them (right).
const Real scale_main = r(&V::scale), scale_layout = r(&V::plan_scale), scale_detail1 = r(&V::detail1_scale),
           scale_detail2 = r(&V::detail2_scale), scale_detail3 = r(&V::detail3_scale),
           margin_left = r(&V::margin_left), margin_right = r(&V::margin_right), margin_bottom = r(&V::margin_bottom),
           margin_top = r(&V::margin_top), overall_view_side_margin = r(&V::overall_side_margin),
           text_size = r(&V::text_size), title_size = r(&V::title_size), subtitle_size = r(&V::subtitle_size),
           table_text_size = r(&V::table_text_size), note_size = r(&V::note_size),
           layout_text_size = r(&V::plan_text_size), leader_projection = r(&V::extension_overshoot),
           dim_line_spacing = r(&V::dimension_line_spacing), dim_text_gap = r(&V::dimension_text_gap),
           table_row_height = r(&V::table_row_height), table_bottom_margin_min = r(&V::table_bottom_margin),
           table_top_margin_min = r(&V::table_top_margin), table_side_margin_min = r(&V::table_side_margin),
           table_column_width_min = r(&V::table_column_width), table_spacing_min = r(&V::table_spacing),
           text_aspect_ratio = r(&V::aspect_ratio), arrow_length = r(&V::arrow_length),
           triangle_mark_size = r(&V::triangle_size), circle_mark_size = r(&V::circle_size),
           arrow_angle = r(&V::arrow_angle), table_length_factor = r(&V::table_length_factor),
           frame_line_width = r(&V::frame_line_weight), outline_width = r(&V::outline_weight),
           table_line_width = r(&V::table_line_weight), dim_line_width = r(&V::dimension_line_weight),
           centre_line_pattern = r(&V::centre_line_pattern), hidden_line_pattern = r(&V::hidden_line_pattern),
           max_rotation_angle = r(&V::max_rotation_angle), centre_line_width = r(&V::centre_line_weight),
           hidden_line_width = r(&V::hidden_line_weight), layout_line_width = r(&V::plan_line_weight),
           angle_reference_line = r(&V::angle_reference_line);
const Text8 paper_size = &V::paper_size, text_colour = &V::text_colour, title_colour = &V::title_colour,
            table_text_colour = &V::table_text_colour, subtitle_colour = &V::subtitle_colour,
            note_text_colour = &V::note_colour, splice_colour = &V::splice_colour,
            h_stiffener_colour = &V::horizontal_stiffener_colour, main_structure_colour = &V::main_structure_colour,
            v_stiffener_colour = &V::vertical_stiffener_colour, moment_colour = &V::moment_colour,
            shear_colour = &V::shear_colour, dim_terminator = &V::dimension_terminator,
            title_block_position = &V::title_block_position, lateral_colour = &V::lateral_colour,
            hanger_colour = &V::lifting_fitting_colour, dim_line_colour = &V::dimension_colour,
            frame_colour = &V::frame_colour, cross_beam_colour = &V::cross_member_colour,
            centre_line_colour = &V::centre_line_colour, hidden_line_colour = &V::hidden_line_colour,
            long_rib_colour = &V::longitudinal_rib_colour, trans_rib_colour = &V::transverse_rib_colour;
const Text16 cad_file_type = &V::cad_kind, dash_line_type = &V::line_type;
const Font font_name;
const Flags option_flags;

std::vector<Record> with_reserved(std::vector<Record> head, std::vector<Record> tail) {
  for (int i = 1; i <= 14; ++i) head.push_back(reserved(i));
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

const std::vector<Record>& moment_records() {
  static const std::vector<Record> v{
      scale_main, margin_left, margin_right, margin_bottom, margin_top, overall_view_side_margin, text_size,
      title_size, subtitle_size, table_text_size, note_size, leader_projection, dim_line_spacing, dim_text_gap,
      table_row_height, table_bottom_margin_min, table_top_margin_min, table_side_margin_min,
      table_column_width_min, table_spacing_min, text_aspect_ratio, arrow_length, triangle_mark_size,
      circle_mark_size, arrow_angle, table_length_factor, paper_size, cad_file_type, dash_line_type, font_name,
      text_colour, title_colour, table_text_colour, subtitle_colour, note_text_colour, splice_colour,
      h_stiffener_colour, main_structure_colour, v_stiffener_colour, moment_colour, shear_colour, frame_line_width,
      outline_width, table_line_width, dim_line_width, dim_terminator, option_flags};
  return v;
}

const std::vector<Record>& girder_records() {
  static const std::vector<Record> v{
      scale_main, scale_layout, scale_detail1, scale_detail2, scale_detail3, margin_left, margin_right,
      margin_bottom, margin_top, overall_view_side_margin, centre_line_pattern, hidden_line_pattern, text_size,
      title_size, subtitle_size, note_size, text_aspect_ratio, arrow_length, max_rotation_angle, leader_projection,
      dim_line_spacing, dim_text_gap, triangle_mark_size, circle_mark_size, arrow_angle, paper_size, cad_file_type,
      dash_line_type, font_name, title_block_position, text_colour, title_colour, subtitle_colour, note_text_colour,
      splice_colour, h_stiffener_colour, main_structure_colour, v_stiffener_colour, lateral_colour, hanger_colour,
      dim_line_colour, frame_colour, cross_beam_colour, centre_line_colour, hidden_line_colour, centre_line_width,
      hidden_line_width, outline_width, dim_line_width, layout_line_width, frame_line_width, dim_terminator,
      option_flags, angle_reference_line};
  return v;
}

const std::vector<Record>& sway_records() {
  static const std::vector<Record> v = with_reserved(
      {scale_main, scale_layout, scale_detail1, scale_detail2, scale_detail3, margin_left, margin_right,
       margin_bottom, margin_top},
      {overall_view_side_margin, centre_line_pattern, hidden_line_pattern, text_size, title_size, subtitle_size,
       table_text_size, note_size, text_aspect_ratio, arrow_length, leader_projection, dim_line_spacing,
       table_row_height, dim_text_gap, triangle_mark_size, circle_mark_size, arrow_angle, paper_size, cad_file_type,
       dash_line_type, font_name, title_block_position, text_colour, title_colour, table_text_colour,
       subtitle_colour, note_text_colour, splice_colour, h_stiffener_colour, main_structure_colour,
       v_stiffener_colour, lateral_colour, hanger_colour, dim_line_colour, frame_colour, cross_beam_colour,
       centre_line_colour, hidden_line_colour, centre_line_width, hidden_line_width, outline_width, dim_line_width,
       layout_line_width, frame_line_width, dim_terminator, option_flags});
  return v;
}

const std::vector<Record>& lateral_records() {
  static const std::vector<Record> v = with_reserved(
      {scale_main, scale_layout, scale_detail1, scale_detail2, scale_detail3, margin_left, margin_right,
       margin_bottom, margin_top},
      {overall_view_side_margin, centre_line_pattern, hidden_line_pattern, text_size, title_size, subtitle_size,
       table_text_size, note_size, text_aspect_ratio, arrow_length, leader_projection, dim_line_spacing,
       dim_text_gap, triangle_mark_size, circle_mark_size, arrow_angle, paper_size, cad_file_type, dash_line_type,
       font_name, title_block_position, text_colour, title_colour, subtitle_colour, note_text_colour, splice_colour,
       h_stiffener_colour, main_structure_colour, v_stiffener_colour, lateral_colour, hanger_colour,
       dim_line_colour, frame_colour, cross_beam_colour, centre_line_colour, hidden_line_colour, centre_line_width,
       hidden_line_width, outline_width, dim_line_width, layout_line_width, frame_line_width, dim_terminator,
       option_flags});
  return v;
}

const std::vector<Record>& diaphragm_records() {
  static const std::vector<Record> v{
      scale_main, scale_layout, scale_detail1, scale_detail2, scale_detail3, margin_left, margin_right,
      margin_bottom, margin_top, centre_line_pattern, hidden_line_pattern, text_size, title_size, subtitle_size,
      table_text_size, note_size, text_aspect_ratio, arrow_length, leader_projection, dim_line_spacing,
      table_row_height, dim_text_gap, triangle_mark_size, circle_mark_size, arrow_angle, paper_size, cad_file_type,
      dash_line_type, font_name, title_block_position, text_colour, title_colour, table_text_colour,
      subtitle_colour, note_text_colour, splice_colour, h_stiffener_colour, main_structure_colour,
      v_stiffener_colour, lateral_colour, hanger_colour, dim_line_colour, frame_colour, cross_beam_colour,
      table_text_colour, centre_line_colour, hidden_line_colour, centre_line_width, hidden_line_width,
      outline_width, dim_line_width, layout_line_width, frame_line_width, dim_terminator, option_flags};
  return v;
}

const std::vector<Record>& cross_rib_records() {
  static const std::vector<Record> v = with_reserved(
      {scale_main, scale_layout, scale_detail1, scale_detail2, scale_detail3, margin_left, margin_right,
       margin_bottom, margin_top},
      {overall_view_side_margin, centre_line_pattern, hidden_line_pattern, text_size, title_size, subtitle_size,
       table_text_size, note_size, layout_text_size, text_aspect_ratio, arrow_length, leader_projection,
       dim_line_spacing, table_row_height, dim_text_gap, triangle_mark_size, circle_mark_size, arrow_angle,
       paper_size, cad_file_type, dash_line_type, font_name, title_block_position, text_colour, title_colour,
       table_text_colour, subtitle_colour, note_text_colour, splice_colour, h_stiffener_colour,
       main_structure_colour, v_stiffener_colour, lateral_colour, hanger_colour, dim_line_colour, frame_colour,
       cross_beam_colour, centre_line_colour, hidden_line_colour, long_rib_colour, trans_rib_colour,
       centre_line_width, hidden_line_width, outline_width, dim_line_width, layout_line_width, frame_line_width,
       dim_terminator, option_flags});
  return v;
}

const std::vector<Record>& bracket_records() {
  static const std::vector<Record> v{
      scale_main, scale_layout, scale_detail1, scale_detail2, scale_detail3, margin_left, margin_right,
      margin_bottom, margin_top, overall_view_side_margin, centre_line_pattern, hidden_line_pattern, text_size,
      title_size, subtitle_size, table_text_size, note_size, text_aspect_ratio, arrow_length, leader_projection,
      dim_line_spacing, dim_text_gap, triangle_mark_size, circle_mark_size, arrow_angle, paper_size, cad_file_type,
      dash_line_type, font_name, title_block_position, text_colour, title_colour, table_text_colour,
      subtitle_colour, note_text_colour, splice_colour, h_stiffener_colour, main_structure_colour,
      v_stiffener_colour, lateral_colour, hanger_colour, dim_line_colour, frame_colour, cross_beam_colour,
      centre_line_colour, hidden_line_colour, centre_line_width, hidden_line_width, outline_width, dim_line_width,
      layout_line_width, frame_line_width, dim_terminator, option_flags};
  return v;
}

// ---- reading ----------------------------------------------------------------------------------

// Next line of the block (the work copy holds no empty or "!" lines; skip them all the same).
bool next_line(int unit, std::string& line) {
  while (io_ok(platform::rt().units().read_line(unit, line)))
    if (!trim(line).empty() && trim_left(line).front() != '!') return true;
  return false;
}

template <std::size_t N>
bool read_text(int unit, FixedText<N>& field) {
  std::string line, word;
  if (!next_line(unit, line)) return false;
  ListReader reader(line);
  reader.read(word);
  if (!reader.ok()) return false;
  field = word;
  return true;
}

bool read_record(int unit, const Record& rec, V& v) {
  std::string line;
  if (auto* real = std::get_if<Real>(&rec)) {
    if (!next_line(unit, line)) return false;
    double d = 0;
    if (!io_ok(list_read(line, d))) return false;
    (*real)(v) = d;
    return true;
  }
  if (auto* t8 = std::get_if<Text8>(&rec)) return read_text(unit, v.**t8);
  if (auto* t16 = std::get_if<Text16>(&rec)) return read_text(unit, v.**t16);
  if (std::holds_alternative<Font>(rec)) {
    // The whole line, so that a name with a blank ("MS 明朝") survives.
    if (!next_line(unit, line)) return false;
    std::string_view t = trim_left(line);
    v.font_name = t.substr(0, safe_cut_length(t, 16));
    return true;
  }
  int count = 0;
  DxfOptionFlags flags;
  while (count < 100) {
    if (!next_line(unit, line)) return false;
    ListReader reader(line);
    for (std::string tok; count < 100;) {
      tok.clear();
      reader.read(tok);
      if (!reader.ok()) break;
      std::size_t i = !tok.empty() && tok[0] == '.' ? 1 : 0;
      if (i >= tok.size()) return false;
      char c = tok[i];
      if (c != 'T' && c != 't' && c != 'F' && c != 'f') return false;
      flags(static_cast<std::size_t>(++count)) = c == 'T' || c == 't';
    }
  }
  v.option_flags = flags;
  return true;
}

void read_settings_block(std::string_view keyword, const std::vector<Record>& records) {
  auto& area = areas().dxf_settings_area;
  const int unit = report_input_unit();
  auto& units = platform::rt().units();
  units.rewind(unit);
  bool found = false;
  for (std::string line; io_ok(units.read_line(unit, line));)
    if (line.starts_with(keyword)) {
      found = true;
      break;
    }
  V& values = area;
  bool ok = found;
  for (const auto& rec : records) {
    if (!ok) break;
    ok = read_record(unit, rec, values);
  }
  // Nothing partial is kept: a missing block or a bad record restores the command's defaults.
  if (!ok) values = static_cast<const V&>(areas().dxf_settings_standard_copy);
}

// ---- writing ----------------------------------------------------------------------------------

std::string real_line(double d) {
  double a = std::fabs(d);
  if (a >= 0.1 && a < 1e15) {
    int before = static_cast<int>(std::floor(std::log10(a))) + 1;
    int decimals = std::max(15 - std::max(before, 0), 0);
    return " " + fmt_f(d, 19, decimals) + "     ";
  }
  return " " + fmt_e(d, 23, 15, 3);
}

std::vector<std::string> block_lines(std::string_view name, const std::vector<Record>& records) {
  V& v = areas().dxf_settings_area;
  std::vector<std::string> out{"[" + std::string(name) + "]"};
  for (const auto& rec : records) {
    if (auto* real = std::get_if<Real>(&rec)) {
      out.push_back(real_line((*real)(v)));
    } else if (auto* t8 = std::get_if<Text8>(&rec)) {
      // An all-blank field is written quoted, so its line is not dropped from the work copy.
      out.push_back((v.**t8).blank() ? " ''" : " " + (v.**t8).str());
    } else if (auto* t16 = std::get_if<Text16>(&rec)) {
      out.push_back((v.**t16).blank() ? " ''" : " " + (v.**t16).str());
    } else if (std::holds_alternative<Font>(rec)) {
      out.push_back(" " + v.font_name.str());
    } else {
      for (int line = 0; line < 4; ++line) {
        std::string l;
        for (int i = 1; i <= 25; ++i) l += v.option_flags(static_cast<std::size_t>(line * 25 + i)) ? " T" : " F";
        out.push_back(l);
      }
    }
  }
  out.push_back("[END " + std::string(name) + "]");
  return out;
}

SaveResult write_settings_block(std::string_view name, const std::vector<Record>& records) {
  // The control block [SEC_CONTROL] is carried over unchanged: its template writer belongs to
  // the data-file rewrite, which the sway and bracket writers would otherwise call here.
  return rewrite_data_file_block("[" + std::string(name), block_lines(name, records));
}

}  // namespace

void dwgcfg_read_moment() { read_settings_block("[MOMENT_OUTPUT_CFG", moment_records()); }
SaveResult dwgcfg_write_moment() { return write_settings_block("MOMENT_OUTPUT_CFG", moment_records()); }
void dwgcfg_read_girder() { read_settings_block("[GIRDER_OUTPUT_CFG", girder_records()); }
SaveResult dwgcfg_write_girder() { return write_settings_block("GIRDER_OUTPUT_CFG", girder_records()); }
void dwgcfg_read_sway() { read_settings_block("[SWAY_OUTPUT_CFG", sway_records()); }
SaveResult dwgcfg_write_sway() { return write_settings_block("SWAY_OUTPUT_CFG", sway_records()); }
void dwgcfg_read_lateral() { read_settings_block("[LATERAL_OUTPUT_CFG", lateral_records()); }
SaveResult dwgcfg_write_lateral() { return write_settings_block("LATERAL_OUTPUT_CFG", lateral_records()); }
void dwgcfg_read_diaphragm() { read_settings_block("[DIA_OUTPUT_CFG", diaphragm_records()); }
SaveResult dwgcfg_write_diaphragm() { return write_settings_block("DIA_OUTPUT_CFG", diaphragm_records()); }
void dwgcfg_read_cross_rib() { read_settings_block("[C_RIB_OUTPUT_CFG", cross_rib_records()); }
SaveResult dwgcfg_write_cross_rib() { return write_settings_block("C_RIB_OUTPUT_CFG", cross_rib_records()); }
void dwgcfg_read_bracket() { read_settings_block("[BRACKET_OUTPUT_CFG", bracket_records()); }
SaveResult dwgcfg_write_bracket() { return write_settings_block("BRACKET_OUTPUT_CFG", bracket_records()); }

}  // namespace kavo::section
