// Fatigue input: check positions, attachment positions (352 [SEC_Z_SWAY], 353 [SEC_Z_LATERAL],
// 354 [SEC_Z_HANGING_FATIGUE]) and fatigue classes (351 [SEC_CLASS_FATIGUE]) of the welded
// details at main-girder panel points and cross-beam members. The class letters and their
// default assignment follow the fatigue design recommendations for steel road bridges.
#include "kavo/section/input/ctrl_fatigue_blocks.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

namespace {

struct BuiltinPosition {
  const char* code;
  const char* wording1;  // as seen at the main girder
  const char* wording2;  // as seen from the cross beam, or nullptr
};

constexpr std::array<BuiltinPosition, 19> builtin_positions{{
    {"111", "仮設用吊金具", "横桁UFLGと主桁"},
    {"112", "上フランジとスタッド", nullptr},
    {"121", "上フランジと主桁腹板", "横桁UFLGと横桁WEB"},
    {"122", "上フランジと垂直補剛材", "横桁UFLGと横桁VS"},
    {"123", "上主桁腹板と垂直補剛材", "横桁WEB上と横桁VS"},
    {"124", "上吊金具", nullptr},
    {"131", "上水平補剛材", "横桁上側水平補剛材"},
    {"132", "上フランジ(横桁)", nullptr},
    {"133", "上横構のガセット", nullptr},
    {"231", "下水平補剛材", "横桁下側水平補剛材"},
    {"232", "下フランジ(横桁)", nullptr},
    {"233", "下横構のガセット", nullptr},
    {"221", "下フランジと主桁腹板", "横桁LFLGと主桁WEB"},
    {"222", "下フランジと垂直補剛材", "横桁LFLGと横桁VS"},
    {"223", "下主桁腹板と垂直補剛材", "横桁WEB下と横桁VS"},
    {"224", "下吊金具", nullptr},
    {"211", "ソールプレート", "横桁LFLGと主桁"},
    {"101", "上フランジと横桁", nullptr},
    {"201", "下フランジと横桁", nullptr},
}};

// Default classes per position: panel point class and its four finishing columns (box girder
// first where they differ), cross-beam class and its first two finishing columns.
struct DefaultClasses {
  std::array<const char*, 5> panel;      // class, 仕上げ0, 等級1, 等級2, 等級3
  std::array<const char*, 5> panel_box;  // the same for a box girder
  std::array<const char*, 3> cross;      // class, 仕上げ0, 等級1
};

constexpr std::array<DefaultClasses, 19> default_classes{{
    {{"G(50)", "F(65)", "E(80)", "0", "0"}, {"G(50)", "F(65)", "E(80)", "0", "0"}, {"E(80)", "D(100)", "0"}},
    {{"E(80)", "0", "0", "0", "0"}, {"E(80)", "0", "0", "0", "0"}, {"0", "0", "0"}},
    {{"D(100)", "0", "0", "0", "0"}, {"D(100)", "0", "0", "0", "0"}, {"D(100)", "0", "0"}},
    {{"E(80)", "D(100)", "0", "0", "0"}, {"E(80)", "D(100)", "0", "0", "0"}, {"E(80)", "D(100)", "0"}},
    {{"E(80)", "D(100)", "0", "0", "0"}, {"E(80)", "D(100)", "0", "0", "0"}, {"E(80)", "D(100)", "0"}},
    {{"E(80)", "D(100)", "0", "0", "0"}, {"E(80)", "D(100)", "0", "0", "0"}, {"0", "0", "0"}},
    {{"G(50)", "F(65)", "E(80)", "0", "0"}, {"G(50)", "F(65)", "E(80)", "0", "0"}, {"G(50)", "F(65)", "E(80)"}},
    {{"G(50)", "F(65)", "E(80)", "0", "0"}, {"G(50)", "F(65)", "E(80)", "0", "0"}, {"0", "0", "0"}},
    {{"0", "0", "E(80)", "0", "0"}, {"0", "0", "E(80)", "0", "0"}, {"0", "0", "0"}},
    {{"G(50)", "F(65)", "E(80)", "0", "0"}, {"G(50)", "F(65)", "E(80)", "0", "0"}, {"G(50)", "F(65)", "E(80)"}},
    {{"G(50)", "F(65)", "E(80)", "0", "0"}, {"G(50)", "F(65)", "E(80)", "0", "0"}, {"0", "0", "0"}},
    {{"G(50)", "F(65)", "E(80)", "0", "0"}, {"0", "0", "E(80)", "0", "0"}, {"0", "0", "0"}},
    {{"D(100)", "0", "0", "0", "0"}, {"D(100)", "0", "0", "0", "0"}, {"D(100)", "0", "0"}},
    {{"E(80)", "D(100)", "0", "0", "0"}, {"E(80)", "D(100)", "0", "0", "0"}, {"E(80)", "D(100)", "0"}},
    {{"E(80)", "D(100)", "0", "0", "0"}, {"E(80)", "D(100)", "0", "0", "0"}, {"E(80)", "D(100)", "0"}},
    {{"E(80)", "D(100)", "0", "0", "0"}, {"E(80)", "D(100)", "0", "0", "0"}, {"0", "0", "0"}},
    {{"G(50)", "D(100)", "0", "0", "0"}, {"G(50)", "D(100)", "0", "0", "0"}, {"E(80)", "D(100)", "0"}},
    {{"0", "0", "F(65)", "E(80)", "D(100)"}, {"H(40)", "G(50)", "F(65)", "E(80)", "D(100)"}, {"0", "0", "0"}},
    {{"0", "0", "F(65)", "E(80)", "D(100)"}, {"0", "0", "F(65)", "E(80)", "D(100)"}, {"0", "0", "0"}},
}};

const std::string& user_prefix() {
  static const std::string p = "USER_";
  return p;
}

std::int32_t count_of(std::int32_t n) { return n > 0 ? n : 0; }

// ---- table set-up ---------------------------------------------------------------------------

template <class T, std::size_t R, class... E>
void ensure(Array<T, R>& a, E... extents) {
  const std::array<std::size_t, R> want{static_cast<std::size_t>(extents)...};
  bool same = a.allocated();
  for (std::size_t d = 0; same && d < R; ++d) same = a.extent(d + 1) == want[d];
  if (!same) a.resize(extents...);
}

// ---- the side word --------------------------------------------------------------------------

// Blocks 352-354: an I-girder word gives both webs.
void side_range_352(std::string_view w, int& s1, int& s2) {
  if (begins_with(w, "右"_sj) || begins_with(w, "R") || begins_with(w, "I桁右"_sj)) s1 = s2 = 2;
  else s1 = s2 = 1;
  if (begins_with(w, "両"_sj) || begins_with(w, "I桁両"_sj)) s1 = 1, s2 = 2;
  if (begins_with(w, "I")) s1 = 1, s2 = 2;
}

// Block 351 has no I-girder rule.
void side_range_351(std::string_view w, int& s1, int& s2) {
  if (begins_with(w, "右"_sj) || begins_with(w, "R")) s1 = s2 = 2;
  else if (begins_with(w, "両"_sj)) s1 = 1, s2 = 2;
  else s1 = s2 = 1;
}

UnknownInputReport unknown_report(const std::string& title) { return {{{" ", false}}, {title, false}, {}}; }

double girder_height_mm(std::int32_t g, std::int32_t c) {
  const auto& h = areas().main_girder_model_area.girder_height;
  // The girder heights of [SEC_H_GIRDER] are held in metres; the fatigue dimensions are mm.
  if (!h.allocated() || !h.in_bounds({g, c})) return 0.0;
  return h(g, c) * 1000.0;
}

// ---- 352-354 ----------------------------------------------------------------------------------

enum class DetailBlock { sway, lateral, hanger };

void read_detail_block(DetailBlock kind, std::int32_t& errors) {
  SectionAreas& a = areas();
  FatigueInputArea& f = a.fatigue_input_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const WorkFileUnitArea& u = a.work_file_unit_area;
  KeyForms keyword;
  std::string label, title;
  switch (kind) {
    case DetailBlock::sway:
      keyword = {"[SEC_Z_SW", "[sec_z_sw"};
      label = "352.[SEC_Z_SWAY]  横桁配置寸法(疲労)"_sj;
      title = " Unknown input in 352.[SEC_Z_SWAY] 横桁配置寸法(疲労) "_sj;
      break;
    case DetailBlock::lateral:
      keyword = {"[SEC_Z_LA", "[sec_z_la"};
      label = "353.[SEC_Z_LATERAL_FATIGUE] 横構配置寸法(疲労)"_sj;
      title = " Unknown input in 353.[SEC_Z_LATERAL_FATIGUE] 横構配置寸法(疲労)"_sj;
      break;
    case DetailBlock::hanger:
      keyword = {"[SEC_Z_HA", "[sec_z_ha"};
      label = "354.[SEC_Z_HANGING_FATIGUE]吊金具配置寸法(疲労)"_sj;
      title = " Unknown input in 354.[SEC_Z_HANGING_FATIGUE] 吊金具配置寸法(疲労)"_sj;
      break;
  }
  BlockReader block({keyword, true, 0, unknown_report(title)}, u.input_unit, u.check_listing_unit);
  if (!block.find()) return;
  while (block.next()) {
    std::array<std::string, 4> names;
    std::string side, lsway_word;
    std::array<double, 4> v{};  // 352/354: U, L; 353: LZ_L, TG_L, LZ_U, TG_U
    double lsway = 0;
    bool ok = false;
    if (kind == DetailBlock::lateral) {
      ok = block.read(names[0], names[1], names[2], names[3], side, lsway_word, v[0], v[1], v[2], v[3]) ==
           IoStatus::ok;
      if (!ok) {
        v = {};
        ok = block.read(names[0], names[1], names[2], names[3], side, lsway_word, v[0], v[1]) == IoStatus::ok;
      }
      if (ok) {
        if (!lsway_word.empty() && (lsway_word[0] == 'C' || lsway_word[0] == 'c')) lsway = 1.0E200;
        else ok = list_read(lsway_word, lsway) == IoStatus::ok;
      }
    } else {
      ok = block.read(names[0], names[1], names[2], names[3], side, v[0], v[1]) == IoStatus::ok;
    }
    if (!ok) {
      block.report_unknown(errors);
      continue;
    }
    bool found = true;
    std::array<std::int32_t, 4> r{};
    zoz_find_girder_pair(names, label, errors, u.check_listing_unit, found, r, grid.main_girder_count,
                         grid.main_girder_names, grid.cross_line_count, grid.cross_line_names);
    if (r[0] > r[1]) std::swap(r[0], r[1]);
    if (r[2] > r[3]) std::swap(r[2], r[3]);
    if (!found) {
      block.report_unknown(errors);
      continue;
    }
    int s1 = 1, s2 = 1;
    side_range_352(side, s1, s2);
    if (kind == DetailBlock::sway) {
      for (int s = s1; s <= s2; ++s)
        for (std::int32_t g = r[0]; g <= r[1]; ++g)
          for (std::int32_t c = r[2]; c <= r[3]; ++c) {
            const double h = girder_height_mm(g, c);
            double up = v[0], lo = v[1];
            // -200 or less: minus the cross beam's height, the other distance gives the rest;
            // between 0 and 1: a fraction of the girder height.
            if (up <= -200 && lo > 0) up = up + h - lo;
            if (lo <= -200 && up > 0) lo = lo + h - up;
            if (up > 0 && up < 1) up *= h;
            if (lo > 0 && lo < 1) lo *= h;
            f.SwayFlangeGap(g, c, s, 1) = up;
            f.SwayFlangeGap(g, c, s, 2) = lo;
          }
    } else if (kind == DetailBlock::lateral) {
      for (std::int32_t c = r[2]; c <= r[3]; ++c) {
        for (std::int32_t g = r[0]; g <= r[1]; ++g)
          f.LateralGussetCount(g, c) = std::min(f.LateralGussetCount(g, c) + 1, 2);
        for (int s = s1; s <= s2; ++s)
          for (std::int32_t g = r[0]; g <= r[1]; ++g) {
            const std::int32_t k = f.LateralGussetCount(g, c);
            if (v[0] > 0.001) f.LateralGussetGap(g, c, s, 2, k) = v[0];
            if (v[2] > 0.001) f.LateralGussetGap(g, c, s, 1, k) = v[2];
            f.LateralSwayLength(g, c, s, k) = lsway;
            f.LateralGussetThickness(g, c, s, 2, k) = v[1];
            f.LateralGussetThickness(g, c, s, 1, k) = v[3];
          }
      }
    } else {
      for (int s = s1; s <= s2; ++s)
        for (std::int32_t g = r[0]; g <= r[1]; ++g)
          for (std::int32_t c = r[2]; c <= r[3]; ++c) {
            if (v[0] > 0.001) f.HangerGap(g, c, s, 1) = v[0];
            if (v[1] > 0.001) f.HangerGap(g, c, s, 2) = v[1];
          }
    }
  }
}

// ---- default classes ---------------------------------------------------------------------------

void set_default_classes() {
  SectionAreas& a = areas();
  FatigueInputArea& f = a.fatigue_input_area;
  DesignCountsArea& k = areas().design_counts_area;
  const std::int32_t ng = count_of(a.girder_grid_area.main_girder_count);
  const std::int32_t nc = count_of(a.girder_grid_area.cross_line_count);
  const std::int32_t np = k.fatigue_class_count;
  const auto& section_code = a.main_girder_model_area.girder_section_code;
  for (std::int32_t g = 1; g <= ng; ++g) {
    const bool box = section_code.allocated() && section_code.in_bounds({g}) && section_code(g) == 2;
    for (std::int32_t c = 1; c <= nc; ++c)
      for (int s = 1; s <= 2; ++s) {
        for (std::int32_t p = 1; p <= 19; ++p) {
          const auto& d = default_classes[static_cast<std::size_t>(p - 1)];
          const auto& panel = box ? d.panel_box : d.panel;
          f.PanelPointClass(g, c, s, p) = panel[0];
          for (int j = 1; j <= 4; ++j) f.PanelPointFinishClass(g, c, s, p, j) = panel[static_cast<std::size_t>(j)];
          if (g <= ng - 1) {
            f.CrossBeamClass(g, c, s, p) = d.cross[0];
            f.CrossBeamFinishClass(g, c, s, p, 1) = d.cross[1];
            f.CrossBeamFinishClass(g, c, s, p, 2) = d.cross[2];
            f.CrossBeamFinishClass(g, c, s, p, 3) = "0";
            f.CrossBeamFinishClass(g, c, s, p, 4) = "0";
          }
        }
        for (std::int32_t p = 20; p <= np; ++p) {
          f.PanelPointClass(g, c, s, p) = "0";
          for (int j = 1; j <= 4; ++j) f.PanelPointFinishClass(g, c, s, p, j) = "0";
          if (g <= ng - 1) {
            f.CrossBeamClass(g, c, s, p) = "0";
            for (int j = 1; j <= 4; ++j) f.CrossBeamFinishClass(g, c, s, p, j) = "0";
          }
        }
      }
  }
  if (k.fatigue_user_class_count > 0) {
    f.PanelPointUserDistance.fill(fatigue_not_given);
    f.CrossBeamUserDistance.fill(fatigue_not_given);
  }
}

// ---- 351 ---------------------------------------------------------------------------------------

FixedText<20> class_word(std::string_view w) {
  if (begins_with(w, "なし"_sj)) return FixedText<20>("0");
  return FixedText<20>(w);
}

void read_class_block(std::int32_t& errors) {
  SectionAreas& a = areas();
  FatigueInputArea& f = a.fatigue_input_area;
  DesignCountsArea& k = areas().design_counts_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const WorkFileUnitArea& u = a.work_file_unit_area;
  const std::string label = "351.[SEC_CLASS_FATIGUE] 疲労等級の入力"_sj;
  BlockReader block({{"[SEC_CLAS", "[sec_clas"}, true, 0,
                     unknown_report(" Unknown input in 351.[SEC_CLASS_FATIGUE] 疲労等級の入力"_sj)},
                    u.input_unit, u.check_listing_unit);
  if (!block.find()) return;
  while (block.next()) {
    std::array<std::string, 4> names;
    std::string side, position, cls;
    if (block.read(names[0], names[1], names[2], names[3], side, position, cls) != IoStatus::ok) {
      block.report_unknown(errors);
      continue;
    }
    bool panel_row = true, found = true;
    std::array<std::int32_t, 4> r{};
    std::int32_t silent = -1;
    zoz_find_girder_pair(names, label, silent, u.check_listing_unit, found, r, grid.main_girder_count,
                         grid.main_girder_names, grid.cross_line_count, grid.cross_line_names);
    if (!found) {
      // A cross-beam row names the cross beams first.
      panel_row = false;
      found = true;
      const std::array<std::string, 4> swapped{names[2], names[3], names[0], names[1]};
      zoz_find_section_names(swapped, label, errors, u.check_listing_unit, found, r, grid.main_girder_count,
                             grid.main_girder_names, grid.cross_line_count, grid.cross_line_names);
      if (!found) {
        block.report_unknown(errors);
        continue;
      }
    }
    if (r[0] > r[1]) std::swap(r[0], r[1]);
    if (r[2] > r[3]) std::swap(r[2], r[3]);
    int s1 = 1, s2 = 1;
    side_range_351(side, s1, s2);
    auto& cls_table = panel_row ? f.PanelPointClass : f.CrossBeamClass;
    auto& finish_table = panel_row ? f.PanelPointFinishClass : f.CrossBeamFinishClass;
    auto& distance_table = panel_row ? f.PanelPointUserDistance : f.CrossBeamUserDistance;
    bool unknown = false;
    for (int s = s1; s <= s2 && !unknown; ++s) {
      std::string word = position;
      const std::int32_t p = fatigue_position_number(word);
      if (p == 0 || -p > k.fatigue_user_class_count) {
        unknown = true;
      } else if (p > 0) {
        for (std::int32_t g = r[0]; g <= r[1]; ++g)
          for (std::int32_t c = r[2]; c <= r[3]; ++c) cls_table(g, c, s, p) = class_word(cls);
      } else {
        std::string w1, w2, w3, w4, x[7];
        double y = 0;
        std::array<std::string, 4> finish{"0", "0", "0", "0"};
        if (block.read(x[0], x[1], x[2], x[3], x[4], x[5], x[6], y, w1, w2, w3, w4) == IoStatus::ok)
          finish = {w1, w2, w3, w4};
        else if (block.read(x[0], x[1], x[2], x[3], x[4], x[5], x[6], y, w1, w2, w3) == IoStatus::ok)
          finish = {w1, w2, w3, "0"};
        else if (block.read(x[0], x[1], x[2], x[3], x[4], x[5], x[6], y, w1, w2) == IoStatus::ok)
          finish = {w1, w2, "0", "0"};
        else if (block.read(x[0], x[1], x[2], x[3], x[4], x[5], x[6], y, w1) == IoStatus::ok)
          finish = {w1, "0", "0", "0"};
        else if (block.read(x[0], x[1], x[2], x[3], x[4], x[5], x[6], y) != IoStatus::ok)
          unknown = true;
        if (unknown) break;
        const std::int32_t i = -p;
        for (std::int32_t g = r[0]; g <= r[1]; ++g)
          for (std::int32_t c = r[2]; c <= r[3]; ++c) {
            cls_table(g, c, s, 19 + i) = class_word(cls);
            for (int j = 1; j <= 4; ++j)
              finish_table(g, c, s, 19 + i, j) = class_word(finish[static_cast<std::size_t>(j - 1)]);
            distance_table(g, c, s, i) = y;
          }
      }
    }
    if (unknown) block.report_unknown(errors);
  }
}

}  // namespace

void fatigue_register_user_position(std::string_view word, std::int32_t& capacity) {
  FatigueInputArea& f = areas().fatigue_input_area;
  DesignCountsArea& k = areas().design_counts_area;
  std::string w(trim_left(word));
  w.resize(std::min<std::size_t>(w.size(), 72));
  if (!begins_with(w, user_prefix())) return;
  const FixedText<20> name(std::string_view(w).substr(user_prefix().size()));
  for (std::int32_t i = 1; i <= k.fatigue_user_class_count; ++i)
    if (f.user_position_names[static_cast<std::size_t>(i - 1)].view() == name.view()) return;
  ++k.fatigue_user_class_count;
  if (k.fatigue_user_class_count > capacity) capacity += 100;
  // The list always has its capacity in slots; new slots are blank.
  if (f.user_position_names.size() < static_cast<std::size_t>(capacity))
    f.user_position_names.resize(static_cast<std::size_t>(capacity));
  f.user_position_names[static_cast<std::size_t>(k.fatigue_user_class_count - 1)] = name;
}

void zoz_read_class_blocks() {
  SectionAreas& a = areas();
  FatigueInputArea& f = a.fatigue_input_area;
  f.user_position_names.assign(1, FixedText<20>());
  std::int32_t capacity = 1;
  BlockReader block({{"[SEC_CLAS", "[sec_clas"}, true, 0, {}}, a.work_file_unit_area.input_unit,
                    a.work_file_unit_area.check_listing_unit);
  if (!block.find()) return;
  while (block.next()) {
    std::string w[6];
    if (block.read(w[0], w[1], w[2], w[3], w[4], w[5]) != IoStatus::ok) continue;
    fatigue_register_user_position(w[5], capacity);
  }
}

std::int32_t fatigue_position_number(std::string& word) {
  word = std::string(trim_left(word));
  // "横桁LFLGと主桁WEB" (position 13) begins with "横桁LFLGと主桁" (position 17): the longest
  // matching wording decides, so that every wording names its own position.
  std::int32_t result = 0;
  std::size_t matched = 0;
  for (std::size_t i = 0; i < builtin_positions.size(); ++i) {
    const BuiltinPosition& p = builtin_positions[i];
    std::size_t length = 0;
    for (const char* wording : {p.wording1, p.wording2}) {
      if (wording == nullptr) continue;
      const std::string w = utf8_to_cp932(wording);
      if (begins_with(word, w)) length = std::max(length, w.size());
    }
    if (word.size() >= 3 && word.compare(0, 3, p.code) == 0) length = std::max<std::size_t>(length, 3);
    if (length > 0 && length >= matched) {
      result = static_cast<std::int32_t>(i + 1);
      matched = length;
    }
  }
  if (result != 0 || !begins_with(word, user_prefix())) return result;
  const FixedText<20> name(std::string_view(word).substr(user_prefix().size()));
  const FatigueInputArea& f = areas().fatigue_input_area;
  const DesignCountsArea& k = areas().design_counts_area;
  for (std::int32_t i = 1; i <= k.fatigue_user_class_count && static_cast<std::size_t>(i) <= f.user_position_names.size(); ++i)
    if (f.user_position_names[static_cast<std::size_t>(i - 1)].view() == name.view()) return -i;
  return 0;
}

void fatigue_create_tables() {
  SectionAreas& a = areas();
  FatigueInputArea& f = a.fatigue_input_area;
  DesignCountsArea& k = areas().design_counts_area;
  const std::int32_t ng = count_of(a.girder_grid_area.main_girder_count);
  const std::int32_t nc = count_of(a.girder_grid_area.cross_line_count);
  if (k.fatigue_check_count > 0) {
    k.fatigue_class_count = k.fatigue_builtin_class_count + k.fatigue_user_class_count;
    const std::int32_t np = k.fatigue_class_count;
    ensure(f.PanelPointClass, ng, nc, 2, np);
    ensure(f.CrossBeamClass, ng, nc, 2, np);
    ensure(f.PanelPointFinishClass, ng, nc, 2, np, 4);
    ensure(f.CrossBeamFinishClass, ng, nc, 2, np, 4);
    if (k.fatigue_user_class_count > 0) {
      ensure(f.PanelPointUserDistance, ng, nc, 2, k.fatigue_user_class_count);
      ensure(f.CrossBeamUserDistance, ng, nc, 2, k.fatigue_user_class_count);
    }
  }
  ensure(f.SwayFlangeGap, ng, nc, 2, 2);
  ensure(f.LateralSwayLength, ng, nc, 2, 2);
  ensure(f.LateralGussetThickness, ng, nc, 2, 2, 2);
  ensure(f.LateralGussetGap, ng, nc, 2, 2, 2);
  ensure(f.HangerGap, ng, nc, 2, 2);
  ensure(f.LateralGussetCount, ng, nc);
}

void zoz_read_fatigue_blocks(std::int32_t& errors, std::int32_t /*unused*/) {
  FatigueInputArea& f = areas().fatigue_input_area;
  DesignCountsArea& k = areas().design_counts_area;
  // The tables must match this run's counts before anything is stored in them.
  fatigue_create_tables();
  f.SwayFlangeGap.fill(fatigue_not_given);
  read_detail_block(DetailBlock::sway, errors);
  f.HangerGap.fill(fatigue_not_given);
  f.LateralGussetGap.fill(fatigue_not_given);
  f.LateralSwayLength.fill(0.0);
  f.LateralGussetThickness.fill(0.0);
  f.LateralGussetCount.fill(0);
  if (k.fatigue_check_count <= 0) return;
  set_default_classes();
  read_detail_block(DetailBlock::lateral, errors);
  read_detail_block(DetailBlock::hanger, errors);
  read_class_block(errors);
}

}  // namespace kavo::section
