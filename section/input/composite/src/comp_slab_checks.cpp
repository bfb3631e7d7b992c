// Deck-slab check blocks of composite girders: [SEC_SLAB_AND_GIRDER] 338 (superposition of
// girder action and slab action), [SEC_SLAB_MIN_REINFORCE] 339 (minimum reinforcement) and
// [SEC_SLAB_CRACK_SIZE] 340 (crack width). Rows give check values per girder and position:
// a section end or middle, or a cross line.
#include <algorithm>
#include <string>
#include <vector>

#include "comp_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/input/comp_blocks.hpp"

namespace kavo::section {

using namespace comp;
namespace ct = composite_table;

namespace {

int input_unit() { return areas().work_file_unit_area.input_unit; }
int check_unit() { return areas().work_file_unit_area.check_listing_unit; }

// Where a value row belongs: girder and section, and a section position 1..3 or a cross line.
struct Position {
  std::int32_t girder = 0, section = 0, section_position = 0, cross_line = 0;
  bool found() const { return girder > 0 && section > 0 && (section_position > 0 || cross_line > 0); }
};

Position locate(std::string_view girder, std::string_view section, std::string_view position) {
  const auto& a = areas();
  const auto& gr = a.girder_grid_area;
  const auto& m = a.main_girder_model_area;
  Position p;
  p.girder = name_number(girder, gr.main_girder_count, gr.main_girder_names);
  const std::int32_t sections = secblk::get(m.section_count, 0, p.girder);
  if (p.girder > 0 && sections >= 1) {
    const std::string_view wanted = trim_right(section);
    for (std::int32_t s = 1; s <= sections; ++s)
      if (secblk::inb(m.section_names, p.girder, s) && trim_right(m.section_names(p.girder, s).view()) == wanted &&
          !wanted.empty()) {
        p.section = s;
        break;
      }
  }
  p.cross_line = name_number(position, gr.cross_line_count, gr.cross_line_names);
  // Compared on their 6 bytes; a later match wins.
  if (begins_with(position, "断面左"_sj)) p.section_position = 1;
  if (begins_with(position, "断面右"_sj)) p.section_position = 2;
  if (begins_with(position, "断面中"_sj)) p.section_position = 3;
  return p;
}

// Stores values[0..n) at the row's position into the section table (with the position
// index) or the cross-line table; extra holds the indices that follow (target, if any).
// False when the position lies outside the tables.
template <class... X>
bool store(const Position& p, int by_section, int by_cross_line, const double* values, int first_value,
           int last_value, X... extra) {
  WorkArray& t = p.section_position > 0 ? table(by_section) : table(by_cross_line);
  auto at = [&](int v) {
    return p.section_position > 0 ? has(t, p.girder, p.section, p.section_position, extra..., v)
                                  : has(t, p.girder, p.cross_line, extra..., v);
  };
  if (!at(first_value) || !at(last_value)) return false;
  for (int v = first_value; v <= last_value; ++v) {
    if (p.section_position > 0)
      t.real(p.girder, p.section, p.section_position, extra..., v) = values[v - 1];
    else
      t.real(p.girder, p.cross_line, extra..., v) = values[v - 1];
  }
  return true;
}

bool crack_method_jh() { return starts_letter(areas().design_counts_area.crack_method.view(), 'J'); }

}  // namespace

void zoz_read_sec_slab_and_girder(std::int32_t& error_count, std::int32_t&) {
  auto& a = areas();
  auto& c = a.composite_girder_input_area;
  const auto& k = a.design_counts_area;
  c.slab_girder_mode = 10;
  c.slab_girder_auto_line = "  自動計算 YES      0    0    0      0    0    0   断面優先"_sj;
  c.slab_action_stress.fill(0.0);
  fill_reals(table(ct::slab_girder_by_section), 0.0);
  fill_reals(table(ct::slab_girder_by_cross_line), 0.0);
  BlockReader block(slab_block_spec("[SEC_SLAB_AND_GIRDER", "[sec_slab_and_girder",
                                    " Unknown input in 338.[SEC_SLAB_AND_GIRDER]合成桁重ね合せ照査(主桁作用と床版作用)"_sj),
                    input_unit(), check_unit());
  if (!block.find()) return;
  // Values a row gives (1-based) by the check method and load combinations of block 309.
  std::vector<int> wanted;
  const std::string_view cases = k.slab_girder_cases.view();
  if (starts_letter(k.slab_girder_method.view(), 'J'))
    wanted = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  else if (begins_with(cases, "死"_sj))
    wanted = {1, 2, 7, 8};
  else if (begins_with(cases, "ク"_sj))
    wanted = {1, 2, 3, 7, 8};
  else if (begins_with(cases, "主"_sj))
    wanted = {1, 2, 3, 4, 5, 7, 8};
  else
    wanted = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  static const std::string* const targets[4] = {&"床版上面(合"_sj, &"下側鉄筋(合"_sj, &"上側鉄筋(鋼"_sj,
                                                &"下側鉄筋(鋼"_sj};
  while (block.next()) {
    std::string w1, w2;
    if (block.read(w1, w2) != IoStatus::ok) {
      block.report_unknown(error_count);
      continue;
    }
    if (begins_with(block.line(), "自動"_sj)) {
      c.slab_girder_auto_line = block.line();
      std::string ninth = "断面優先"_sj;
      double s[6] = {};
      if (block.read(w1, w2, s[0], s[1], s[2], s[3], s[4], s[5]) == IoStatus::ok) {
        std::copy(s, s + 6, c.slab_action_stress.begin());
        std::string x[7];
        if (block.read(w1, w2, x[0], x[1], x[2], x[3], x[4], x[5], x[6]) == IoStatus::ok) ninth = x[6];
      }
      const bool section_first = trim_right(ninth) == "断面優先"_sj;
      if (begins_with(w2, "NO床"_sj) || begins_with(w2, "no床"_sj)) {
        c.slab_girder_mode = section_first ? 20 : 21;
      } else if (starts_letter(w2, 'N')) {
        c.slab_girder_mode = 0;
      } else {
        c.slab_girder_mode = section_first ? 10 : 11;
        break;
      }
      continue;
    }
    std::string position, target;
    double v[12] = {};
    // A reader over the row's numbers in the order the settings give.
    ListReader r(block.line());
    r(w1, w2, position, target);
    for (int i : wanted) r(v[i - 1]);
    if (!r.ok()) {
      std::fill(v, v + 12, 0.0);
      if (block.read(w1, w2, position, target, v[0]) != IoStatus::ok) {
        block.report_unknown(error_count);
        continue;
      }
    }
    const Position p = locate(w1, w2, position);
    int t = 0;
    for (int i = 0; i < 4; ++i)
      if (begins_with(target, *targets[i])) t = i + 1;
    const int last = c.slab_girder_mode < 20 ? 11 : 1;
    if (!p.found() || t == 0 ||
        !store(p, ct::slab_girder_by_section, ct::slab_girder_by_cross_line, v, 1, last, t)) {
      block.report_unknown(error_count);
      continue;
    }
  }
}

void zoz_read_sec_slab_min_reinforce(std::int32_t& error_count, std::int32_t&) {
  auto& c = areas().composite_girder_input_area;
  c.min_rebar_flag = 1;
  c.min_rebar_auto_line = "  自動計算 YES"_sj;
  fill_reals(table(ct::min_rebar_by_section), 0.0);
  fill_reals(table(ct::min_rebar_by_cross_line), 0.0);
  BlockReader block(slab_block_spec("[SEC_SLAB_MIN_REINFO", "[sec_slab_min_reinfo",
                                    " Unknown input in 339.合成桁最小鉄筋量の照査[SEC_SLAB_MIN_REINFORCE]"_sj),
                    input_unit(), check_unit());
  if (!block.find()) return;
  while (block.next()) {
    std::string w1, w2;
    if (block.read(w1, w2) != IoStatus::ok) {
      block.report_unknown(error_count);
      continue;
    }
    if (begins_with(block.line(), "自動"_sj)) {
      c.min_rebar_auto_line = block.line();
      if (starts_letter(w2, 'N')) {
        c.min_rebar_flag = 0;
        continue;
      }
      c.min_rebar_flag = 1;
      break;
    }
    std::string position, state;
    double v[10] = {};
    if (block.read(w1, w2, position, v[0], v[1], v[2], v[3], v[4], state, v[6], v[7], v[8], v[9]) != IoStatus::ok) {
      std::fill(v, v + 10, 0.0);
      if (block.read(w1, w2, position, v[0], v[1], v[2], v[3], v[4], state, v[6], v[7]) != IoStatus::ok) {
        block.report_unknown(error_count);
        continue;
      }
    }
    // Stress state of the slab: middle of a span, near a support, tension, otherwise compression.
    v[5] = begins_with(state, "中"_sj) ? 2e100 : begins_with(state, "支"_sj) ? -2e100 : begins_with(state, "引"_sj) ? 1.0 : -1.0;
    const Position p = locate(w1, w2, position);
    if (!p.found() || !store(p, ct::min_rebar_by_section, ct::min_rebar_by_cross_line, v, 1, 10))
      block.report_unknown(error_count);
  }
}

void zoz_read_sec_slab_crack_size(std::int32_t& error_count, std::int32_t&) {
  auto& c = areas().composite_girder_input_area;
  c.crack_width_flag = 1;
  c.crack_width_auto_line = "  自動計算 YES"_sj;
  fill_reals(table(ct::crack_width_by_section), 0.0);
  fill_reals(table(ct::crack_width_by_cross_line), 0.0);
  BlockReader block(slab_block_spec("[SEC_SLAB_CRACK_S", "[sec_slab_crack_s",
                                    " Unknown input in 340.合成桁ひび割れ幅の照査[SEC_SLAB_CRACK_SIZE]"_sj),
                    input_unit(), check_unit());
  if (!block.find()) return;
  const int count = crack_method_jh() ? 11 : 7;
  while (block.next()) {
    std::string w1, w2;
    if (block.read(w1, w2) != IoStatus::ok) {
      block.report_unknown(error_count);
      continue;
    }
    if (begins_with(block.line(), "自動"_sj)) {
      c.crack_width_auto_line = block.line();
      if (starts_letter(w2, 'N')) {
        c.crack_width_flag = w2.size() >= 4 && w2.compare(2, 2, "幅"_sj) == 0 ? 2 : 0;
        continue;
      }
      c.crack_width_flag = 1;
      break;
    }
    std::string position;
    double v[11] = {};
    ListReader r(block.line());
    r(w1, w2, position);
    for (int i = 0; i < count; ++i) r(v[i]);
    const Position p = locate(w1, w2, position);
    if (!r.ok() || !p.found() || !store(p, ct::crack_width_by_section, ct::crack_width_by_cross_line, v, 1, 11))
      block.report_unknown(error_count);
  }
}

}  // namespace kavo::section
