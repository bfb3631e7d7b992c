// Last blocks of the main-girder group of the cross-member data: horizontal stiffeners 515,
// girder end lengths 516 and attached objects 517.
#include <algorithm>
#include <utility>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/cbd_blocks.hpp"

namespace kavo::section {

void zoz_read_cbd_girder_h_stiff(int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(cbd_block_spec("[CBD_GIRDER_H_S", "[cbd_girder_h_s",
                                    " Unknown input in 515 [CBD_GIRDER_H_STIFF]  主桁水平補剛材"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  std::int32_t s1 = 0, s2 = 0, side_code = 0;
  while (reader.next()) {
    const CbdRowLead lead = cbd_row_lead(reader, a.cbd_auto_switch_area.auto_girder_h_stiff, false, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    std::string w[5];
    // count(position, part), size(position, width / thickness), extra values 1..8
    std::int32_t count[2][2] = {};
    double size[2][2] = {}, extra[8] = {};
    ListReader in(reader.line());
    in(w[0], w[1], w[2], w[3], w[4], count[0][0], count[0][1], size[0][0], size[0][1], count[1][0], count[1][1],
       size[1][0], size[1][1]);
    if (!in.ok()) {
      reader.report_unknown(error_count);
      continue;
    }
    for (double& v : extra) in.read(v);
    const bool long_form = in.ok();
    CbdRange r;
    const bool names = cbd_find_range(w[0], w[1], w[2], w[3], r);
    cbd_side_from_word(w[4], s1, s2, side_code);
    if (!names || s1 == 0 || !m.cbd_girder_h_stiff_count.in_bounds({r.g2, r.c2, s2, 2, 2}) ||
        !m.cbd_girder_h_stiff_size.in_bounds({r.g2, r.c2, s2, 2, 2}) ||
        (long_form && !m.cbd_girder_h_stiff_extra.in_bounds({r.g2, r.c2, s2, 2, 4}))) {
      reader.report_unknown(error_count);
      continue;
    }
    // Trailing value k goes to (position, slot): start 1, 2, end 1, 2, start 3, 4, end 3, 4.
    constexpr int extra_position[8] = {1, 1, 2, 2, 1, 1, 2, 2}, extra_slot[8] = {1, 2, 1, 2, 3, 4, 3, 4};
    for (std::int32_t g = r.g1; g <= r.g2; ++g)
      for (std::int32_t c = r.c1; c <= r.c2; ++c)
        for (std::int32_t s = s1; s <= s2; ++s) {
          for (int pos = 1; pos <= 2; ++pos)
            for (int k = 1; k <= 2; ++k) {
              m.cbd_girder_h_stiff_count(g, c, s, pos, k) = count[pos - 1][k - 1];
              m.cbd_girder_h_stiff_size(g, c, s, pos, k) = size[pos - 1][k - 1];
            }
          if (long_form)
            for (int k = 0; k < 8; ++k) m.cbd_girder_h_stiff_extra(g, c, s, extra_position[k], extra_slot[k]) = extra[k];
        }
  }
}

void zoz_read_cbd_end_length(int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(cbd_block_spec("[CBD_END_L", "[cbd_end_l", " Unknown input in [CBD_END_LENGTH] 516.桁端寸法"_sj),
                     data_unit, check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    const CbdRowLead lead = cbd_row_lead(reader, a.cbd_auto_switch_area.auto_end_length, false, error_count);
    if (lead == CbdRowLead::ends) return;
    if (lead != CbdRowLead::data) continue;
    std::string w1, w2;
    double start = 0, end = 0;
    std::int32_t g1 = 0, g2 = 0;
    if (reader.read(w1, w2, start, end) == IoStatus::ok) {
      g1 = cbd_find_girder(w1);
      g2 = cbd_find_girder(w2);
      if (g1 > g2) std::swap(g1, g2);
    }
    if (g1 == 0 || !m.cbd_girder_end_length.in_bounds({g2, 2})) {
      reader.report_unknown(error_count);
      continue;
    }
    for (std::int32_t g = g1; g <= g2; ++g) {
      m.cbd_girder_end_length(g, 1) = start;
      m.cbd_girder_end_length(g, 2) = end;
    }
  }
}

void zoz_read_cbd_affix(int& data_unit, int& check_unit, std::int32_t& error_count) {
  SectionAreas& a = areas();
  CrossMemberModelArea& m = a.cross_member_model_area;
  BlockReader reader(cbd_block_spec("[CBD_AFFIX", "[cbd_affix", " Unknown input in [CBD_AFFIX] 517.添架物"_sj), data_unit,
                     check_unit);
  if (!reader.find()) return;
  while (reader.next()) {
    std::string w1, w2, w3;
    if (!cbd_split_two_words(reader.line(), w1, w2)) {
      reader.report_unknown(error_count);
      continue;
    }
    if (cbd_is_switch_line(w1)) {
      a.cbd_auto_switch_area.auto_affix = cbd_switch_value(w2);
      continue;
    }
    double dx = 0, dy = 0, b = 0, h = 0;
    std::string name1, shape1, name2, shape2;
    const bool long_form = reader.read(w1, w2, w3, dx, dy, b, h, name1, shape1, name2, shape2) == IoStatus::ok;
    if (!long_form && reader.read(w1, w2, w3, dx, dy, b, h, name1, shape1) != IoStatus::ok) {
      reader.report_unknown(error_count);
      continue;
    }
    const std::int32_t g = cbd_find_girder(w1);
    std::int32_t c1 = cbd_find_cross_line(w2), c2 = cbd_find_cross_line(w3);
    if (c1 > c2) std::swap(c1, c2);
    const bool room = m.cbd_affix_count.in_bounds({g, c2}) && m.cbd_affix_dx.in_bounds({g, c2, 3}) &&
                      m.cbd_affix_dy.in_bounds({g, c2, 3}) && m.cbd_affix_b.in_bounds({g, c2, 3}) &&
                      m.cbd_affix_h.in_bounds({g, c2, 3}) && m.cbd_affix_name1.in_bounds({g, c2, 3}) &&
                      m.cbd_affix_shape1.in_bounds({g, c2, 3}) &&
                      (!long_form || (m.cbd_affix_name2.in_bounds({g, c2, 3}) && m.cbd_affix_shape2.in_bounds({g, c2, 3})));
    if (g == 0 || c1 == 0 || !room) {
      reader.report_unknown(error_count);
      continue;
    }
    for (std::int32_t c = c1; c <= c2; ++c) {
      // Three slots per place: a fourth object overwrites the third.
      const std::int32_t k = std::clamp(m.cbd_affix_count(g, c) + 1, 1, 3);
      m.cbd_affix_count(g, c) = k;
      m.cbd_affix_dx(g, c, k) = dx;
      m.cbd_affix_dy(g, c, k) = dy;
      m.cbd_affix_b(g, c, k) = b;
      m.cbd_affix_h(g, c, k) = h;
      m.cbd_affix_name1(g, c, k) = name1;
      m.cbd_affix_shape1(g, c, k) = shape1;
      if (long_form) {
        m.cbd_affix_name2(g, c, k) = name2;
        m.cbd_affix_shape2(g, c, k) = shape2;
      }
    }
  }
}

}  // namespace kavo::section
