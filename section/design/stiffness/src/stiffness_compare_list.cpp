// The stiffness comparison listing: per girder interval and span, or per cross-beam panel, the
// constant the grillage analysis assumed beside the one of the designed section, their ratio
// and the approximate against the assumed steel weight, in fixed columns for the dialog's
// fixed-pitch list. It also keeps the largest deviations of the whole bridge up to date.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_compare.hpp"
#include "stiffness_compare_data.hpp"

namespace kavo::section {
namespace {

using namespace stiffness_compare_detail;

constexpr std::size_t row_bytes = 256;
// Below these the assumed value counts as missing and no ratio is formed.
constexpr double girder_ratio_floor = 1e-12;
constexpr double cross_beam_ratio_floor = 1e-16;
constexpr double weight_ratio_floor = 0.001;
// A designed cross-beam stiffness this small means the cross beam was not designed.
constexpr double undesigned_ratio = 1e-6;

std::string trimmed(std::string_view s) { return std::string(trim_right(s)); }
std::string left_trimmed(std::string_view s) { return std::string(trim_left(s)); }

// Blank-padded or cut to exactly width bytes, never through a double-byte character.
std::string fit(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, safe_cut_length(s, width)));
  out.resize(width, ' ');
  return out;
}

std::string label(const std::string& a, const std::string& b, std::size_t width) {
  return fit(a + "～"_sj + b, width);
}

// Common row: blank, label (2-21), length F8.4 (22-29), assumed and actual F12.6 (30-41,
// 42-53), ratio or a text (54-65), "  #  " (66-70); returned without trailing blanks.
std::string common_row(const std::string& label20, double length, double assumed, double actual,
                       const std::string& ratio) {
  std::string row = " " + label20 + fmt_f(length, 8, 4) + fmt_f(assumed, 12, 6) + fmt_f(actual, 12, 6) +
                    fit(ratio, 12) + "  #  ";
  return trimmed(row);
}

// Approximate and assumed weight, and their ratio when the assumed weight is not negligible.
std::string weight_columns(double approx, double assumed) {
  std::string s = fmt_f(approx, 10, 3) + fmt_f(assumed, 10, 3);
  if (assumed > weight_ratio_floor) s += fmt_f(approx / assumed, 10, 3);
  return s;
}

const std::string& bridge_caption() {
  static const std::string s = "    (全橋の概略鋼重の計算結果)"_sj;
  return s;
}

std::string ratio_text(double r) { return left_trimmed(fmt_f(r, 14, 6)); }

// Items of list 1000 to be written: position -> text.
using Rows = std::map<std::int32_t, std::string>;

std::int32_t list_length() {
  const auto& a = areas();
  return std::max(a.girder_grid_area.main_girder_count, a.girder_grid_area.cross_line_count) +
         a.main_girder_model_area.span_count + 1;
}

void blank_from(Rows& rows, std::int32_t first_item) {
  for (std::int32_t i = std::max(first_item, 1); i <= list_length(); ++i) rows[i] = " ";
}

void girder_rows(std::int32_t kind, Rows& rows) {
  auto& a = areas();
  auto& sc = a.stiffness_compare_area;
  const auto& m = a.main_girder_model_area;
  const std::int32_t g = sc.current_girder, s = sc.stage;
  const std::int32_t nc = a.girder_grid_area.cross_line_count;
  if (g < 1 || g > a.girder_grid_area.main_girder_count) return;
  const std::int32_t first = get(m.first_cross_line, 0, g), n = get(m.panel_count, 0, g);
  const std::string gname = girder_name(g);

  // Girder means of the steel weights over its spans (0 for a girder without spans).
  const std::int32_t spans = get(m.girder_span_count, 0, g);
  double total = 0, assumed_sum = 0, approx_sum = 0;
  for (std::int32_t k = 1; k <= spans; ++k) {
    const double len = get(m.span_length, 0.0, g, k);
    total += len;
    assumed_sum += get(m.span_assumed_steel_weight, 0.0, g, k) * len;
    approx_sum += get(m.span_approx_steel_weight, 0.0, g, k) * len;
  }
  const double girder_assumed = total > 0 ? assumed_sum / total : 0.0;
  const double girder_approx = total > 0 ? approx_sum / total : 0.0;

  auto station = [&](std::int32_t p) { return get(m.girder_point_station, 0.0, g, p); };
  auto assumed_at = [&](std::int32_t p) { return wa_real3(assumed_girder_base + kind, g, p, s); };
  auto actual_at = [&](std::int32_t p) { return wa_real3(actual_girder_base + kind, g, p, s); };

  // Interval rows.
  for (std::int32_t p = first; p <= first + n - 1; ++p) {
    const double len = station(p + 1) - station(p), assumed = assumed_at(p), actual = actual_at(p);
    std::string ratio = "      -";
    if (std::fabs(assumed) <= girder_ratio_floor) {
      sc.max_interval_ratio = 0.0;
    } else {
      const double r = actual / assumed;
      ratio = fmt_f(r, 12, 6);
      if (kind == 2 && std::fabs(r - 1) > std::fabs(sc.max_interval_ratio - 1)) {
        sc.max_interval_ratio = r;
        sc.interval_text = "最大剛度Iy比 = "_sj + ratio_text(r) + "(部材"_sj + gname + ":" + line_name(p) + "～"_sj +
                           line_name(p + 1) + ")";
      }
    }
    std::string row = common_row(label(line_name(p), line_name(p + 1), 20), len, assumed, actual, ratio);
    if (p == first && n >= 2) row += weight_columns(a.main_girder_model_area.bridge_mean_approx_steel_weight,
                                                   a.main_girder_model_area.bridge_mean_assumed_steel_weight);
    if (p == first + 1) row += bridge_caption();
    if (p == first + 2 && n >= 4) row += weight_columns(girder_approx, girder_assumed);
    if (p == first + 3) row += "    ( "_sj + gname + " の概略鋼重の計算結果)"_sj;
    rows[p] = row;
  }

  // Intervals of the grid that the girder does not reach.
  for (std::int32_t j = 1; j <= nc - 1; ++j)
    if (j < first || j >= first + n) rows[j] = " " + label(line_name(j), line_name(j + 1), 20) + " 部材無し"_sj;

  // Span rows: a span closes at a support point (positive point kind) past the first interval.
  double span_len = 0, span_assumed = 0, span_actual = 0;
  std::int32_t start = first, span = 0;
  for (std::int32_t p = first; p <= first + n - 1; ++p) {
    const double len = station(p + 1) - station(p);
    span_len += len;
    span_assumed += assumed_at(p) * len;
    span_actual += actual_at(p) * len;
    if (p == first || get(m.girder_point_kind, 0, g, p + 1) <= 0) continue;
    ++span;
    // A span of no length has no mean; it shows zeros instead of a division by zero.
    const double mean_assumed = span_len > 0 ? span_assumed / span_len : 0.0;
    const double mean_actual = span_len > 0 ? span_actual / span_len : 0.0;
    std::string ratio = "      -";
    if (std::fabs(mean_assumed) > girder_ratio_floor) {
      const double r = mean_actual / mean_assumed;
      ratio = fmt_f(r, 12, 6);
      if (kind == 2 && std::fabs(r - 1) > std::fabs(sc.max_span_ratio - 1)) {
        sc.max_span_ratio = r;
        sc.span_text = "  " + ratio_text(r) + "(径間"_sj + gname + ":" + line_name(start) + "～"_sj +
                       line_name(p + 1) + ")";
      }
    }
    std::string row = common_row(label(line_name(start), line_name(p + 1), 20), span_len, mean_assumed, mean_actual,
                                 ratio);
    // More spans closing than the girder's span table holds: no weights to show.
    if (span <= spans)
      row += weight_columns(get(m.span_approx_steel_weight, 0.0, g, span),
                            get(m.span_assumed_steel_weight, 0.0, g, span));
    rows[first + n + span] = row;
    span_len = span_assumed = span_actual = 0;
    start = p + 1;
  }

  const std::string rule(117, '-');
  rows[first + n] = rule;
  rows[first + n + span + 1] = rule;
  blank_from(rows, first + n + span + 2);
}

void cross_beam_rows(Rows& rows) {
  auto& a = areas();
  auto& sc = a.stiffness_compare_area;
  const auto& m = a.main_girder_model_area;
  const auto& cm = a.cross_member_model_area;
  const std::int32_t ng = a.girder_grid_area.main_girder_count, nc = a.girder_grid_area.cross_line_count;
  const std::int32_t c = get(sc.cross_beam_list, 0, sc.current_cross_beam), s = sc.stage;
  if (c < 1 || c > nc) {  // an empty cross-beam list: nothing of an earlier cross line stays
    blank_from(rows, 1);
    return;
  }
  const std::string cname = line_name(c);
  const std::string not_cross_beam = " は横桁ではありません．"_sj;

  if (!carries_cross_beam(c)) {
    rows[1] = " " + cname + not_cross_beam;
    blank_from(rows, 2);
    return;
  }
  for (std::int32_t j = 1; j <= ng - 1; ++j) {
    const double dx = get(cm.cbd_girder_point_coord, 0.0, j + 1, c, 1) - get(cm.cbd_girder_point_coord, 0.0, j, c, 1);
    const double dy = get(cm.cbd_girder_point_coord, 0.0, j + 1, c, 2) - get(cm.cbd_girder_point_coord, 0.0, j, c, 2);
    const double length = std::sqrt(dx * dx + dy * dy);
    const double assumed = wa_real3(assumed_cross_beam_iy, j, c, s);
    const double actual = get(m.cross_beam_actual_Iy, 0.0, j, c, s);
    const std::int32_t code = member_kind(j, c);

    // Every bay competes for the maximum, whatever its member; ties replace.
    if (std::fabs(assumed) < cross_beam_ratio_floor) {
      sc.max_cross_beam_ratio = 0.0;
    } else {
      const double r = actual / assumed;
      if (std::fabs(r - 1) >= std::fabs(sc.max_cross_beam_ratio - 1)) {
        sc.max_cross_beam_ratio = r;
        sc.cross_beam_text = std::fabs(r) <= undesigned_ratio
                                 ? "   横桁最大剛度比 = 横桁未設計"_sj
                                 : "   横桁最大剛度比 = "_sj + ratio_text(r) + "(" + cname + ")";
      }
    }
    const bool shown = is_cross_beam(code) && std::fabs(assumed) >= cross_beam_ratio_floor;
    const std::string ratio = shown ? fmt_f(actual / assumed, 12, 6) : "    剛度無視"_sj;
    std::string row;
    if (is_cross_beam(code)) {
      row = common_row(label(girder_name(j), girder_name(j + 1), 20), length, assumed, actual, ratio);
    } else {
      // Blank and label fill columns 1-30; the remark ends at column 53 like the constants.
      row = trimmed(" " + label(girder_name(j), girder_name(j + 1), 29) + not_cross_beam + fit(ratio, 12) + "  #  ");
    }
    if (j == 1) row += weight_columns(m.bridge_mean_approx_steel_weight, m.bridge_mean_assumed_steel_weight);
    if (j == 2) row += bridge_caption();
    rows[j] = row;
  }
  blank_from(rows, ng);
}

}  // namespace

void grid_stiffness_compare_list(platform::Dialog* dialog, std::int32_t fill) {
  const auto& sc = areas().stiffness_compare_area;
  Rows rows;
  if (sc.current_kind >= 1 && sc.current_kind <= 4) {
    girder_rows(sc.current_kind, rows);
  } else if (sc.current_kind == 5) {
    cross_beam_rows(rows);
  }
  if (fill != 1 || dialog == nullptr || rows.empty()) return;

  // The list keeps the items this pass does not write; it grows when a girder closes more
  // spans than the driver made room for.
  std::vector<std::string> items(static_cast<std::size_t>(dialog->item_count(stiff_list)));
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = dialog->item(stiff_list, static_cast<int>(i + 1));
  for (const auto& [position, text] : rows) {
    if (position < 1) continue;
    if (static_cast<std::size_t>(position) > items.size()) items.resize(static_cast<std::size_t>(position));
    std::string row = text.size() > row_bytes ? text.substr(0, safe_cut_length(text, row_bytes)) : text;
    items[static_cast<std::size_t>(position - 1)] = row;
  }
  dialog->set_list(stiff_list, items);
}

}  // namespace kavo::section
