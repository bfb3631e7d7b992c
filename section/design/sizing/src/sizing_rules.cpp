// Step rules of automatic section sizing: plates change one millimetre at a time, flanges by
// their stress margins, with minimum thicknesses from the outstanding width and the input,
// stocked thicknesses, and a wider flange or a stronger grade where a thickness limit is hit.
#include "kavo/section/design/sizing_rules.hpp"

#include <algorithm>
#include <cmath>

#include "kavo/cp932.hpp"
#include "kavo/materials/plates.hpp"

namespace kavo::section {

namespace {

int whole_mm(double m) { return static_cast<int>(std::trunc(m * 1000 + 0.001)); }

bool begins(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void sec_add_axial_stress(std::int32_t same_time, std::int32_t index, double& value,
                          const std::array<double, 2>& pair, std::int32_t& which) {
  if ((same_time & 1) != 0) {
    value += pair[static_cast<std::size_t>(index - 1)];
    which = index;
    return;
  }
  const double a = pair[0], b = pair[1];
  if (value >= 0) {
    which = a <= b ? 2 : 1;
  } else {
    which = a <= b ? 1 : 2;
  }
  value += pair[static_cast<std::size_t>(which - 1)];
}

void sec_resolve_range_positions(std::int32_t mode, std::array<double, 2>& result, std::array<double, 2>& reference,
                                 double start_value, double end_value, const std::array<double, 2>& first_references,
                                 const std::array<double, 2>& second_references) {
  const std::array<double, 2> values{start_value, end_value};
  for (std::size_t i = 0; i < 2; ++i) {
    const double a = values[i], c1 = first_references[i], c2 = second_references[i];
    if ((mode & 1) != 0) {
      result[i] = a >= -0.001 ? c1 - a : a + c2;
    } else {
      const double r = a >= -0.001 ? a / c1 : -a / std::fabs(c2);
      result[i] = r < 1e-100 ? 1e100 : 1 / r;
    }
    reference[i] = a >= -0.001 ? c1 : c2;
  }
}

void plate_step_thickness_pair(std::int32_t& capped, double maximum_mm, std::array<double, 2>& thickness_m,
                               bool one_mm) {
  const int limit = static_cast<int>(std::trunc(maximum_mm + 0.001));
  std::array<int, 2> t{};
  for (std::size_t i = 0; i < 2; ++i) {
    thickness_m[i] += 0.001;
    t[i] = static_cast<int>(std::trunc(thickness_m[i] * 1000 + 0.001));
  }
  if (t[0] > limit && t[1] > limit) {
    thickness_m = {limit / 1000.0, limit / 1000.0};
    capped = -1;
    return;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    t[i] = std::min(t[i], limit);
    if (one_mm) {
      thickness_m[i] = std::min(thickness_m[i], limit / 1000.0);
    } else {
      materials::mat_round_to_standard_thickness(t[i]);
      thickness_m[i] = std::min(t[i], limit) / 1000.0;
    }
  }
}

void sec_flange_grade_step(std::int32_t& failure, FixedText<20>& grade, bool sm490_not_used,
                           std::array<double, 2>& width_pair_m, std::int32_t max_width_mm, double& new_width_m,
                           bool width_fixed, std::int32_t& result) {
  result = 0;
  const std::string_view g = grade.trimmed();
  const bool has_h = g.size() >= 2 && (g.substr(g.size() - 2) == "-H" || g.substr(g.size() - 2) == "-h");
  struct Step {
    const char* from;
    const char* to;
  };
  // SM490Y is tested before SM490; each name over its own length (JIS G 3106 / G 3114 grades).
  const Step ladder[] = {{"SS400", nullptr}, {"ss400", nullptr}, {"SM400", nullptr},   {"sm400", nullptr},
                         {"SMA400W", "SMA490W"}, {"sma400w", "SMA490W"}, {"SM490Y", "SM570"}, {"sm490y", "SM570"},
                         {"SM490", "SM490Y"}, {"sm490", "SM490Y"},   {"SM520", "SM570"},   {"sm520", "SM570"},
                         {"SMA490W", "SMA570W"}, {"sma490w", "SMA570W"}};
  for (const Step& s : ladder) {
    if (!begins(g, s.from)) continue;
    std::string next = s.to != nullptr ? s.to : (sm490_not_used ? "SM490Y" : "SM490");
    if (has_h) next += "-H";
    grade = next;
    return;
  }
  if (width_fixed) {
    result = 2;
    failure = -1;
    return;
  }
  const int b1 = whole_mm(width_pair_m[0]) + 10, b2 = whole_mm(width_pair_m[1]) + 10;
  if (b1 <= max_width_mm && b2 <= max_width_mm) {
    width_pair_m[0] += 0.01;
    width_pair_m[1] += 0.01;
    new_width_m = std::max(width_pair_m[0], width_pair_m[1]);
    result = 1;
  } else {
    failure = -1;
  }
}

void sec_flange_thickness_rule(bool width_fixed, bool both_flange_step, std::int32_t girder_type,
                               std::int32_t check_kind, std::int32_t& step_counter,
                               std::array<double, 2>& remembered_reserve, std::int32_t& failure,
                               std::array<FixedText<256>, 2>& rule_text, std::int32_t& restart,
                               double& new_upper_width_m, double& new_lower_width_m, bool sm490_not_used,
                               std::string_view thickness_over_change, const std::array<std::int32_t, 2>& max_thickness_mm,
                               const std::array<std::int32_t, 2>& max_width_mm, FixedText<20>& upper_grade,
                               FixedText<20>& lower_grade, FixedText<20>& web_grade, std::int32_t input_min_thickness_mm,
                               bool upper_may_change, bool lower_may_change, bool one_mm,
                               const std::array<double, 2>& margin, std::array<std::int32_t, 2>& continuation,
                               const std::array<double, 2>& /*web_thickness_m*/, std::array<double, 2>& upper_width_m,
                               std::array<double, 2>& lower_width_m, std::array<double, 2>& upper_thickness_m,
                               std::array<double, 2>& lower_thickness_m, const std::array<std::int32_t, 4>& minimum_mm) {
  restart = 0;
  // t[f][e]: flange f (0 upper, 1 lower), end e (0 start, 1 end), whole mm.
  std::array<std::array<int, 2>, 2> t{{{whole_mm(upper_thickness_m[0]), whole_mm(upper_thickness_m[1])},
                                       {whole_mm(lower_thickness_m[0]), whole_mm(lower_thickness_m[1])}}};
  const auto entry = t;
  const std::array<std::int32_t, 2> incoming = continuation;
  const std::array<bool, 2> may{upper_may_change, lower_may_change};
  std::array<bool, 2> guarded{false, false};
  for (std::size_t f = 0; f < 2; ++f)
    guarded[f] = step_counter >= 101 && margin[f] < 0 && std::fabs(remembered_reserve[f] + margin[f]) < 1e-6;

  auto grow = [&](std::size_t f) { t[f][0] += 1, t[f][1] += 1; };
  auto thin = [&](std::size_t f) {
    t[f][0] -= 1, t[f][1] -= 1;
    continuation[f] = -1;
    ++step_counter;
    remembered_reserve[f] = std::min(remembered_reserve[f], std::fabs(margin[f]));
  };
  auto free_flag = [&](std::size_t f) { return incoming[f] != 0 && incoming[f] != 1; };

  // 2. One step.
  if (both_flange_step) {
    if (margin[0] >= 0 || margin[1] >= 0) {
      grow(0), grow(1);
      continuation = {1, 1};
    } else {
      continuation = {0, 0};
    }
  } else if (margin[0] >= 0 && margin[1] >= 0) {
    step_counter = std::max(step_counter, 80);
    for (std::size_t f = 0; f < 2; ++f)
      if (may[f]) grow(f);
    if (may[0] && may[1]) continuation = margin[0] >= margin[1] ? std::array<std::int32_t, 2>{1, -1}
                                                                 : std::array<std::int32_t, 2>{-1, 1};
    else continuation = {may[0] ? 1 : 0, may[1] ? 1 : 0};
  } else if (margin[0] < 0 && margin[1] < 0) {
    for (std::size_t f = 0; f < 2; ++f) {
      if (free_flag(f) && may[f] && !guarded[f]) thin(f);
      else continuation[f] = 0;
    }
  } else {
    // One flange must grow, the other has reserve.
    const std::size_t up = margin[0] >= 0 ? 0 : 1, down = 1 - up;
    if (may[up]) {
      grow(up);
      continuation[up] = 1;
    } else {
      continuation[up] = 0;
    }
    const bool both_one = incoming[0] == 1 && incoming[1] == 1;
    if (may[down] && !guarded[down] && (free_flag(down) || both_one)) thin(down);
    else continuation[down] = 0;
  }

  // 3. Rule texts.
  const std::string& stress = "応力度"_sj;
  const std::string& combined = "合成応力度"_sj;
  for (std::size_t f = 0; f < 2; ++f) {
    if (!may[f]) continue;
    FixedText<256>& text = rule_text[f];
    const bool at_minimum = t[f][0] == minimum_mm[2 * f] || t[f][1] == minimum_mm[2 * f + 1];
    if (at_minimum) {
      if (text.blank()) text = check_kind == 1 ? stress : combined;
    } else if (begins(text.view(), "孔"_sj) || begins(text.view(), "板"_sj)) {
      // set by the hole and plate checks: kept
    } else if (check_kind == 1 && !begins(text.view(), "合"_sj)) {
      text = stress;
    } else if (continuation[f] != 0) {
      text = combined;
    }
  }

  // 4. Minimum thicknesses from the outstanding width; 5. the input minimum.
  const std::array<std::pair<std::size_t, std::size_t>, 4> order{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
  for (auto [f, e] : order) {
    if (!may[f]) continue;
    const int minimum = minimum_mm[2 * f + e];
    if (t[f][e] < minimum) {
      const int raise = minimum - t[f][e];
      t[f][e] = minimum;
      t[f][1 - e] += raise;  // the taper of the flange is kept
      rule_text[f] = girder_type != 0 ? "箱桁FLG最小板厚"_sj : "自由突出部の板厚"_sj;
    }
  }
  for (auto [f, e] : order) {
    if (!may[f]) continue;
    if (t[f][e] == input_min_thickness_mm) {
      rule_text[f] = margin[f] < -5 ? "入力最小板厚"_sj : stress;
    } else if (t[f][e] < input_min_thickness_mm) {
      const int raise = input_min_thickness_mm - t[f][e];
      t[f][e] = input_min_thickness_mm;
      t[f][1 - e] += raise;
      rule_text[f] = "入力最小板厚"_sj;
    }
  }

  // 6. Stocked thicknesses.
  if (!one_mm)
    for (auto [f, e] : order)
      if (may[f]) materials::mat_round_to_standard_thickness(t[f][e]);

  // 7. Unchanged flanges.
  for (std::size_t f = 0; f < 2; ++f)
    if (t[f] == entry[f]) continuation[f] = 0;

  // 8. Maximum thickness: widen or strengthen instead, then repeat the pass.
  bool over = false;
  const bool widen_rule = thickness_over_change.size() >= 6 && thickness_over_change.substr(0, 6) == "幅変化"_sj;
  for (std::size_t f = 0; f < 2; ++f) {
    if (t[f][0] <= max_thickness_mm[f] && t[f][1] <= max_thickness_mm[f]) continue;
    over = true;
    std::array<double, 2>& width = f == 0 ? upper_width_m : lower_width_m;
    double& new_width = f == 0 ? new_upper_width_m : new_lower_width_m;
    FixedText<20>& grade = f == 0 ? upper_grade : lower_grade;
    const int b1 = whole_mm(width[0]) + 10, b2 = whole_mm(width[1]) + 10;
    if (widen_rule && b1 <= max_width_mm[f] && b2 <= max_width_mm[f] && !width_fixed) {
      width[0] += 0.01;
      width[1] += 0.01;
      new_width = std::max(width[0], width[1]);
      restart = -1;
    } else {
      std::int32_t result = 0;
      sec_flange_grade_step(failure, grade, sm490_not_used, width, max_width_mm[f], new_width, width_fixed, result);
      if (result == 1) {
        restart = -1;
      } else if (result == 0) {
        (f == 0 ? lower_grade : upper_grade) = grade;
        web_grade = grade;
        restart = -1;
      }
    }
    continuation = {-1, -1};
  }

  // 9. With a new width or grade the pass is repeated with the thicknesses it had.
  if (over) return;
  upper_thickness_m = {t[0][0] / 1000.0, t[0][1] / 1000.0};
  lower_thickness_m = {t[1][0] / 1000.0, t[1][1] / 1000.0};
}

}  // namespace kavo::section
