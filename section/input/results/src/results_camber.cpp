// [CAMBER] 259 and the load classes of the deflection sums written for the camber tables.
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/input/results_blocks.hpp"

namespace kavo::section {
namespace {

constexpr std::size_t camber_line_length = 1028;

const std::vector<const std::string*>& class_keys(int c) {
  static const std::vector<const std::string*> k1{&"桁自重"_sj, &"鋼重"_sj, &"前_桁自"_sj, &"前_鋼重"_sj};
  static const std::vector<const std::string*> k2{&"前_添加"_sj, &"前_添架"_sj, &"前_検査"_sj, &"前_集中"_sj,
                                                  &"前_打ち"_sj, &"前_桁端"_sj, &"前_格点"_sj};
  static const std::vector<const std::string*> k3{&"前_型枠"_sj, &"前_枠荷"_sj};
  static const std::vector<const std::string*> k4{&"前_床版"_sj, &"前_車道床"_sj, &"前_ハンチ"_sj, &"床版"_sj,
                                                  &"車道床版"_sj, &"ハンチ"_sj, &"打ち"_sj};
  static const std::vector<const std::string*> k5{&"添加"_sj, &"添架"_sj, &"検査"_sj, &"集中"_sj, &"桁端"_sj,
                                                  &"格点"_sj, &"照明"_sj, &"ガス"_sj, &"水道"_sj, &"電"_sj};
  static const std::vector<const std::string*> k6{&"型枠"_sj, &"枠荷"_sj};
  static const std::vector<const std::string*> k7{&"地覆"_sj, &"高欄"_sj, &"中央"_sj, &"縁石"_sj, &"遮音壁"_sj, &"防護柵"_sj};
  static const std::vector<const std::string*> k8{&"舗装"_sj, &"歩道床版"_sj, &"マウント"_sj, &"マウンド"_sj,
                                                  &"中詰"_sj, &"間詰"_sj, &"調整"_sj};
  static const std::vector<const std::string*> none;
  switch (c) {
    case 1: return k1;
    case 2: return k2;
    case 3: return k3;
    case 4: return k4;
    case 5: return k5;
    case 6: return k6;
    case 7: return k7;
    case 8: return k8;
    default: return none;
  }
}

bool leading(std::string_view name, std::string_view text) { return begins_with(name, text); }

}  // namespace

void drv_match_load_name(std::string_view name, std::string_view key, std::string_view exclusion, bool& match) {
  if (match) return;
  match = false;
  const std::string_view n = trim_right(name), k = trim_right(key), e = trim_right(exclusion);
  if (k.size() > n.size() || n.empty()) return;
  // Searched character by character, so a trail byte never starts a match.
  if (!e.empty() && find_text(n, e) != std::string::npos) return;
  if (find_text(n, k) != std::string::npos) match = true;
}

bool load_class_by_name(int c, std::string_view name, bool has_b_live, bool has_a_live) {
  const std::string& exclusion = "除外荷重ありません"_sj;
  if (c >= 1 && c <= 8) {
    bool match = false;
    for (const std::string* key : class_keys(c)) {
      if (c == 4 && *key == "床版"_sj && find_text(trim_right(name), "歩道床版"_sj) != std::string::npos) continue;
      drv_match_load_name(name, *key, exclusion, match);
      if (match) return true;
    }
    return false;
  }
  switch (c) {
    case 9: return leading(name, "前_[死荷重合計]"_sj);
    case 10: return leading(name, "[死荷重合計]"_sj);
    case 11: return leading(name, "[雪荷重]"_sj);
    case 12:
      return has_b_live && (leading(name, "群集荷重-最大"_sj) || leading(name, "B活L荷重P1-最大"_sj) ||
                            leading(name, "B活L荷重P2-最大"_sj));
    case 13:
      return has_b_live && (leading(name, "群集荷重-最小"_sj) || leading(name, "B活L荷重P1-最小"_sj) ||
                            leading(name, "B活L荷重P2-最小"_sj));
    case 14:
      return has_a_live && (leading(name, "群集荷重-最大"_sj) || leading(name, "A活L荷重P1-最大"_sj) ||
                            leading(name, "A活L荷重P2-最大"_sj));
    case 15:
      return has_a_live && (leading(name, "群集荷重-最小"_sj) || leading(name, "A活L荷重P1-最小"_sj) ||
                            leading(name, "A活L荷重P2-最小"_sj));
    default: return false;
  }
}

std::array<bool, 2> live_load_flags(const Array1<FixedText<20>>& names, std::int32_t count) {
  bool b = false, a = false;
  for (std::int32_t k = 1; k <= count && k <= static_cast<std::int32_t>(names.size()); ++k) {
    const std::string_view n = names(k).view();
    b = b || leading(n, "B活L荷重P1-最大"_sj) || leading(n, "B活L荷重P2-最大"_sj);
    a = a || leading(n, "A活L荷重P1-最大"_sj) || leading(n, "A活L荷重P2-最大"_sj);
  }
  if (!a) b = true;
  return {b, a};
}

Array3<double> deflection_class_sums(const Array4<double>& displacements, std::int32_t girders, std::int32_t cross_lines,
                                     const Array1<FixedText<20>>& names, std::int32_t count,
                                     const CamberClasses& camber) {
  Array3<double> sums(std::max(girders, 0), std::max(cross_lines, 0), 15);
  const auto [has_b, has_a] = live_load_flags(names, count);
  // Class membership does not depend on the point: decided once per load case.
  Array2<bool> member(15, std::max(count, 0));
  for (int c = 1; c <= 15; ++c)
    for (std::int32_t k = 1; k <= count; ++k)
      member(c, k) = (c <= 9 && camber.count >= 1)
                         ? k <= static_cast<std::int32_t>(camber.index.size()) && camber.index(k) == c
                         : load_class_by_name(c, names(k).view(), has_b, has_a);
  for (std::int32_t g = 1; g <= girders; ++g)
    for (std::int32_t j = 1; j <= cross_lines; ++j)
      for (int c = 1; c <= 15; ++c) {
        double sum = 0.0;
        for (std::int32_t k = 1; k <= count; ++k)
          if (member(c, k) && displacements.in_bounds({g, j, k, 3})) sum += displacements(g, j, k, 3);
        sums(g, j, c) = sum;
      }
  return sums;
}

void zoz_read_camber(int input_unit, std::int32_t combination_count, const Array1<FixedText<20>>& combination_names,
                     bool non_composite, CamberClasses& cc) {
  UnitTable& units = unit_table();
  if (units.rewind(input_unit) != IoStatus::ok) return;
  std::string raw;
  bool found = false;
  while (units.read_line(input_unit, raw) == IoStatus::ok) {
    const std::string_view line = trim_left(raw);
    if (begins_with(line, "[CAMBER") || begins_with(line, "[camber")) {
      found = true;
      break;
    }
  }
  if (!found) return;
  if (static_cast<std::int32_t>(cc.index.size()) < combination_count) {
    Array1<std::int32_t> grown(std::max(combination_count, 0));
    for (std::size_t k = 1; k <= cc.index.size(); ++k) grown(k) = cc.index(k);
    cc.index = std::move(grown);
  }
  while (units.read_line(input_unit, raw) == IoStatus::ok) {
    if (raw.size() > camber_line_length) raw.resize(safe_cut_length(raw, camber_line_length));
    const std::string line = left_adjust(raw);
    if (begins_with(line, "[E") || begins_with(line, "[e")) break;
    if (begins_with(line, "!")) continue;
    FixedText<20> load, klass;
    if (list_read(line, load, klass) != IoStatus::ok) continue;
    if (klass.view().substr(0, 2) == "? " || begins_with(load.view(), "[死荷重合計]"_sj)) continue;
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= combination_count && k == 0; ++i)
      if (combination_names(i) == load) k = i;
    if (k == 0) continue;
    std::int32_t found_class = 0;
    for (std::int32_t i = 1; i <= cc.count && found_class == 0; ++i)
      if (cc.names[static_cast<std::size_t>(i - 1)] == klass) found_class = i;
    if (found_class == 0) {
      if (cc.count < 8 || (cc.count == 8 && non_composite)) {
        ++cc.count;
        cc.names[static_cast<std::size_t>(cc.count - 1)] = klass;
        found_class = cc.count;
      } else {
        continue;
      }
    }
    cc.index(k) = found_class;
  }
  if (cc.count < 1) return;
  const std::string_view lead = cc.names[0].view().substr(0, 2);
  for (std::int32_t i = 2; i <= cc.count; ++i)
    if (cc.names[static_cast<std::size_t>(i - 1)].view().substr(0, 2) != lead) return;
  for (std::int32_t a = 1; a < cc.count; ++a)
    for (std::int32_t b = a + 1; b <= cc.count; ++b) {
      auto& na = cc.names[static_cast<std::size_t>(a - 1)];
      auto& nb = cc.names[static_cast<std::size_t>(b - 1)];
      if (!(nb.view() < na.view())) continue;
      std::swap(na, nb);
      for (std::size_t k = 1; k <= cc.index.size(); ++k) {
        if (cc.index(k) == a) cc.index(k) = b;
        else if (cc.index(k) == b) cc.index(k) = a;
      }
    }
}

}  // namespace kavo::section
