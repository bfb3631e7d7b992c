// Control blocks of the cross-member data: [CBD_CONTROL_MAIN] 521, [CBD_CONTROL_SUB] 522 and
// the cross-beam design conditions [CBD_CROSS_COMMON] 531.
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"

namespace kavo::section {

namespace {

constexpr std::int32_t logical_true = -1;
constexpr std::int32_t control_line_limit = 200;

// Y/N values look at the first character only; any other leaves the field as it is.
void set_yes_no(std::string_view word, std::int32_t& field) {
  if (word.empty()) return;
  if (word[0] == 'Y' || word[0] == 'y') field = logical_true;
  if (word[0] == 'N' || word[0] == 'n') field = 0;
}

bool yes_word(std::string_view word) { return !word.empty() && (word[0] == 'Y' || word[0] == 'y'); }
bool no_word(std::string_view word) { return !word.empty() && (word[0] == 'N' || word[0] == 'n'); }

// Pair from the whole line, else one integer from the value word into both; false when neither reads.
bool read_setback(std::string_view line, const std::string& value, std::array<std::int32_t, 2>& setback) {
  if (yes_word(value)) {
    setback = {5, 5};
    return true;
  }
  if (no_word(value)) {
    setback = {0, 0};
    return true;
  }
  std::string key;
  std::int32_t upper = 0, lower = 0;
  if (list_read(line, key, upper, lower) == IoStatus::ok) {
    setback = {upper, lower};
    return true;
  }
  std::int32_t both = 0;
  if (list_read(value, both) != IoStatus::ok) return false;
  setback = {both, both};
  return true;
}

// A plate / box dimension reference pair; negative values leave their field unchanged.
bool read_reference(std::string_view line, const std::string& value, std::int32_t& plate, std::int32_t& box) {
  std::string key;
  std::int32_t first = 0, second = 0;
  if (list_read(line, key, first, second) == IoStatus::ok) {
    if (first >= 0) plate = first;
    if (second >= 0) box = second;
    return true;
  }
  if (list_read(value, first) != IoStatus::ok) return false;
  if (first >= 0) plate = first;
  return true;
}

template <std::size_t N>
bool read_ints(std::string_view line, std::array<std::int32_t, N>& field) {
  std::string key;
  std::array<std::int32_t, N> v{};
  ListReader in(line);
  in.read(key);
  for (auto& x : v) in.read(x);
  if (!in.ok()) return false;
  field = v;
  return true;
}

template <std::size_t N>
bool read_reals(std::string_view line, std::array<double, N>& field) {
  std::string key;
  std::array<double, N> v{};
  ListReader in(line);
  in.read(key);
  for (auto& x : v) in.read(x);
  if (!in.ok()) return false;
  field = v;
  return true;
}

bool read_int(const std::string& value, std::int32_t& field) { return list_read(value, field) == IoStatus::ok; }

// Interprets one split line of 521; false when its value does not read.
bool control_main_line(std::string_view line, const std::string& key, const std::string& value) {
  SectionAreas& a = areas();
  CrossMemberControlArea& c = a.cross_member_control_area;
  auto k = [&](const std::string& text) { return begins_with(key, text); };
  if (k("設計水平震度"_sj)) return list_read(value, c.design_seismic_coefficient) == IoStatus::ok;
  if (k("全死荷重反力"_sj)) {
    double r = 0;
    if (list_read(value, r) != IoStatus::ok) return false;
    c.total_dead_load_reaction = r;
    if (r < 0) c.reaction_line_index = c.control_line_count;
    return true;
  }
  if (k("横桁横断線中心タイプ"_sj)) return c.cross_center_line_type = value, true;
  if (k("横桁仕口腹板厚タイプ"_sj)) return c.cross_end_web_thickness_type = value, true;
  if (k("使用地域"_sj)) {
    std::int32_t code = 1;
    if (begins_with(value, "東北"_sj)) code = 2;
    else if (begins_with(value, "北海道25"_sj)) code = 3;
    else if (begins_with(value, "北海道35"_sj)) code = 4;
    else if (begins_with(value, "北海道36"_sj)) code = 5;
    c.region_code = code;
    return true;
  }
  if (k("板厚1mmピッチを使用"_sj)) return set_yes_no(value, c.thickness_step_1mm), true;
  if (k("全部材に耐候性鋼材を使用"_sj)) return c.weathering_steel_all = value, true;
  if (k("耐候性鋼材で形鋼を使用"_sj)) return set_yes_no(value, c.weathering_rolled_shapes), true;
  if (k("鋼板の板厚７ＭＭ以下"_sj)) return set_yes_no(value, c.integer_thickness_below_7mm), true;
  if (k("母材SM400の場合_連結板"_sj)) return set_yes_no(value, c.splice_ss400_for_sm400), true;
  if (k("上側寸法基準_中間横桁"_sj))
    return read_reference(line, value, c.upper_reference_cross_plate, c.upper_reference_cross_box);
  if (k("上側寸法基準_中間対傾構"_sj)) return read_int(value, c.upper_reference_sway);
  if (k("下側寸法基準_中間横桁"_sj))
    return read_reference(line, value, c.lower_reference_cross_plate, c.lower_reference_cross_box);
  if (k("下側寸法基準_中間対傾構"_sj)) return read_int(value, c.lower_reference_sway);
  if (k("下側寸法基準_下横構"_sj)) return read_int(value, c.lower_reference_lateral);
  if (k("端対傾構上弦材基本形状"_sj)) return c.end_sway_upper_chord_shape = value, true;
  if (k("中間対傾構上弦材基本形状"_sj)) return c.sway_upper_chord_shape = value, true;
  if (k("対傾構下弦材基本形状"_sj)) return c.sway_lower_chord_shape = value, true;
  if (k("対傾構斜材基本形状"_sj)) return c.sway_diagonal_shape = value, true;
  if (k("下横構部材基本形状"_sj)) return c.lateral_member_shape = value, true;
  if (k("主桁-横桁対傾構フランジ縁最小間隔"_sj)) return read_int(value, c.min_gap_girder_cross_flange);
  if (k("対傾構-対傾構最小間隔"_sj)) return read_int(value, c.min_gap_sway_sway);
  if (k("主桁-下横構最小間隔"_sj)) return read_int(value, c.min_gap_girder_lateral);
  if (k("横桁-下横構最小間隔"_sj)) return read_int(value, c.min_gap_cross_lateral);
  if (k("下横構-下横構最小間隔"_sj)) return read_int(value, c.min_gap_lateral_lateral);
  if (k("スカーラップ先端-横構最小間隔"_sj)) return read_int(value, c.min_gap_scallop_lateral);
  if (k("水平補剛材位置スカーラップ寸法"_sj)) return read_ints(line, c.scallop_h_stiffener);
  if (k("下横構一般部スカーラップ寸法"_sj)) return read_ints(line, c.scallop_lateral_general);
  if (k("下横構支点上スカーラップ寸法"_sj)) return read_ints(line, c.scallop_lateral_support);
  if (k("横桁フランジ連結スカーラップ"_sj) || k("横桁対傾構フランジ連結スカーラップ"_sj))
    return read_ints(line, c.scallop_flange_connection);
  if (k("フランジ切欠部寸法"_sj) || k("ウェブ切欠部寸法"_sj)) {
    std::string key_word, slope;
    std::int32_t df = 0, dr = 0;
    if (list_read(line, key_word, slope, df, dr) != IoStatus::ok) return false;
    c.web_notch_slope = yes_word(slope) ? 1 : 0;
    c.web_notch_df = df;
    c.web_notch_dr = dr;
    return true;
  }
  if (k("中間横桁連結標準タイプ"_sj)) return c.cross_connection_standard = value, true;
  if (k("横桁仕口継手の部材間隙間"_sj)) return read_int(value, c.cross_joint_member_gap);
  if (k("横桁仕口添接板5mm控え"_sj)) return read_setback(line, value, c.cross_splice_setback);
  if (k("ボルト孔径とボルト呼び径の差"_sj)) {
    std::int32_t d = 0;
    if (!read_int(value, d)) return false;
    c.cross_bolt_hole_allowance = c.sway_bolt_hole_allowance = d;
    a.lateral_design_condition_area.lateral_bolt_hole_allowance = d;
    return true;
  }
  if (k("中間対傾構連結標準タイプ"_sj)) return c.sway_connection_standard = value, true;
  if (k("下横構配置タイプ"_sj)) return c.lateral_arrangement_type = value, true;
  return true;  // other keys of the block (or none): passed over silently
}

}  // namespace

void zoz_read_cbd_control(int& data_unit, int& check_unit, std::int32_t& error_count) {
  CrossMemberControlArea& c = areas().cross_member_control_area;
  c.control_line_count = 0;
  c.reaction_line_index = 0;
  const BlockSpec reader_spec = cbd_block_spec("[CBD_CONTROL_M", "[cbd_control_m",
                                        " Unknown input in 521 [CBD_CONTROL]  CONTROL(横桁対傾構下横構)"_sj);
  BlockReader reader(reader_spec, data_unit, check_unit);
  if (!reader.find()) return;
  // Own line loop: the rewrite needs each line as read, before left adjustment.
  std::string raw;
  while (read_line_buffer(data_unit, raw)) {
    const std::string line(trim_left(raw));
    if (begins_with(line, "[E") || begins_with(line, "[e")) return;
    if (c.control_line_count >= control_line_limit) return;
    ++c.control_line_count;
    c.control_block_lines[static_cast<std::size_t>(c.control_line_count - 1)] = raw;
    std::string key, value;
    if (!cbd_split_two_words(line, key, value) || !control_main_line(line, key, value)) {
      ++error_count;
      write_unknown_input(check_unit, reader_spec.report, trim_right(line));
    }
  }
}

void zoz_read_cbd_control_sub(int& data_unit, int& check_unit, std::int32_t& error_count) {
  CrossMemberControlArea& c = areas().cross_member_control_area;
  c.flange_connection_width_reference = "横桁WEB直角"_sj;
  BlockReader reader(cbd_block_spec("[CBD_CONTROL_S", "[cbd_control_s",
                                    " Unknown input in 522 [CBD_CONTROL_SUB]  CONTROL(横桁対傾構下横構)"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    std::string key, value;
    if (!cbd_split_or_report(reader, key, value, error_count)) continue;
    auto k = [&](const std::string& text) { return begins_with(key, text); };
    bool ok = true;
    if (k("FLG連結部幅寸法"_sj)) {
      if (begins_with(value, "主桁WEB平行"_sj)) c.flange_connection_width_reference = value;
    } else if (k("横桁対傾構入込タイプ"_sj)) {
      c.insertion_type = value;
    } else if (k("垂直補剛材向きタイプ"_sj)) {
      c.v_stiffener_orientation = value;
    } else if (k("水平補剛材向きタイプ"_sj)) {
      c.h_stiffener_orientation = value;
    } else if (k("下横構-ガセット連結タイプ"_sj)) {
      c.lateral_gusset_connection = value;
    } else if (k("下横構ガセット主桁ウェブ連結タイプ"_sj)) {
      c.lateral_gusset_web_connection = value;
    } else if (k("端対傾構上弦材骨組線基準"_sj)) {
      c.end_sway_chord_frame_line = value;
    } else if (k("横桁対傾構フランジ縁向き"_sj)) {
      c.cross_flange_edge_orientation = value;
    } else if (k("ホール形状"_sj)) {
      ok = read_reals(reader.line(), c.web_opening_shape);
    } else if (k("ホール補強"_sj)) {
      ok = read_reals(reader.line(), c.web_opening_reinforcement);
    }
    if (!ok) reader.report_unknown(error_count);
  }
}

void zoz_read_cbd_cross_common(int& data_unit, int& check_unit, std::int32_t& error_count) {
  CrossMemberControlArea& c = areas().cross_member_control_area;
  c.splice_gradient_limit = 3.0;
  c.cross_h_stiffener_reference = "桁高"_sj;
  BlockReader reader(cbd_block_spec("[CBD_CROSS_C", "[cbd_cross_c",
                                    " Unknown input in 531 [CBD_CROSS_COMMON] 横桁設計条件"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    std::string key, value;
    if (!cbd_split_or_report(reader, key, value, error_count)) continue;
    auto k = [&](const std::string& text) { return begins_with(key, text); };
    // Stage 1: each of these keys ends the line (but for the hole allowance).
    bool ok = true, done = true;
    if (k("横桁水平補剛材位置"_sj)) {
      if (begins_with(value, "腹"_sj)) c.cross_h_stiffener_reference = "腹板高"_sj;
    } else if (k("中間横桁連結形式基準"_sj)) {
      c.cross_connection_standard = value;
    } else if (k("横桁ボルト呼び径の初期値"_sj) || k("ボルト呼び径の初期値"_sj)) {
      c.cross_bolt_default = value;
    } else if (k("横桁仕口継手の部材間隙間"_sj)) {
      ok = read_int(value, c.cross_joint_member_gap);
    } else if (k("横桁仕口添接板5mm控え"_sj)) {
      ok = read_setback(reader.line(), value, c.cross_splice_setback);
    } else if (k("ボルト孔径とボルト呼び径の差"_sj) || k("横桁ボルト孔径とボルト呼び径の差"_sj)) {
      ok = read_int(value, c.cross_bolt_hole_allowance);
      done = !ok;
    } else {
      done = false;
    }
    if (!ok) reader.report_unknown(error_count);
    if (done) continue;
    // Stage 2: numeric limits; a value that is not a number passes silently.
    double v = 0;
    if (list_read(value, v) != IoStatus::ok) continue;
    const auto whole = [](double x) { return static_cast<std::int32_t>(x); };  // toward zero
    if (k("仕口添接板勾配"_sj)) c.splice_gradient_limit = v;
    else if (k("ウェブの最小板厚"_sj)) c.cross_web_t_min = whole(v);
    else if (k("ウェブの最大板厚"_sj)) c.cross_web_t_max = whole(v);
    else if (k("フランジの最小幅"_sj)) c.cross_flange_b_min = whole(v);
    else if (k("フランジの最大幅"_sj)) c.cross_flange_b_max = whole(v);
    else if (k("フランジの最小板厚"_sj)) c.cross_flange_t_min = whole(v);
    else if (k("フランジの最大板厚"_sj)) c.cross_flange_t_max = whole(v);
    else if (k("ボルトFLG幅方向最小"_sj)) c.cross_bolt_min_width_pitch = v;
    else if (k("ボルトFLG幅方向中心"_sj)) c.cross_bolt_width_center_gap = v;
    else if (k("ボルトFLG長手方向"_sj)) c.cross_bolt_length_center_gap = v;
  }
}

}  // namespace kavo::section
