// [SEC_Z_HEIGHT] 312: the heights stacked between the alignment level and the top of the
// upper flange (curb, pavement, filler, slab, haunch) on girder lines and over box webs.
#include <array>
#include <cmath>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

using namespace secblk;

void zoz_find_z_height_names(const std::array<std::string, 4>& names, std::string_view label, std::int32_t& errors,
                             int check_unit, bool& ok, std::array<std::int32_t, 4>& ix, std::array<bool, 2>& is_girder) {
  const GirderGridArea& gr = grid();
  const std::string base(trim_right(label));
  const std::string web_label = base + " 主桁名(腹板名)入力エラー   "_sj;
  const std::string cross_label = base + " 横桁名入力エラー   "_sj;
  for (int i = 0; i < 2; ++i) {
    std::int32_t silent = -1;
    ix[i] = zoz_find_name_index(names[i], silent, check_unit, gr.main_girder_count, gr.main_girder_names, "");
    is_girder[i] = ix[i] >= 1;
    if (!is_girder[i]) ix[i] = zoz_find_name_index(names[i], errors, check_unit, gr.line_count, gr.line_names, web_label);
  }
  for (int i = 2; i < 4; ++i)
    ix[i] = zoz_find_name_index(names[i], errors, check_unit, gr.cross_line_count, gr.cross_line_names, cross_label);
  for (auto k : ix)
    if (k < 1) ok = false;
}

void zoz_read_z_height(int input_unit, int, int check_unit, std::int32_t& errors, std::int32_t& warnings,
                       std::int32_t box_girder_code) {
  MainGirderModelArea& m = model();
  const GirderGridArea& gr = grid();
  const std::int32_t ng = std::max<std::int32_t>(gr.main_girder_count, 0);
  const std::int32_t nl = std::max<std::int32_t>(gr.cross_line_count, 0);
  Array2<std::int32_t> centre_mark, web_mark;
  centre_mark.resize(ng, nl);
  web_mark.resize(ng, nl);

  const std::string label = "312.[SEC_Z_HEIGHT]"_sj + "\t" + "その他高さの入力"_sj;
  const std::string title = "  Unknown input it 312.[SEC_Z_HEIGHT]"_sj + "\t" + "その他高さの入力"_sj;
  BlockReader block(block_spec("[SEC_Z_HEI", "[sec_z_hei", title), input_unit, check_unit);

  struct Row {
    std::array<std::string, 4> names;
    double h[5] = {0, 0, 0, 0, 0};
  };
  const auto split = [&](Row& r) {
    auto& n = r.names;
    return block.read(n[0], n[1], n[2], n[3], r.h[0], r.h[1], r.h[2], r.h[3], r.h[4]) == IoStatus::ok;
  };
  const auto resolve = [&](Row& r, std::array<std::int32_t, 4>& ix, std::array<bool, 2>& is_girder) {
    bool ok = true;
    for (auto& n : r.names) n = cut256(n);
    is_girder = {false, false};
    zoz_find_z_height_names(r.names, label, errors, check_unit, ok, ix, is_girder);
    return ok;
  };

  // First pass: rows on the girder reference lines.
  if (block.find()) {
    while (block.next()) {
      Row r;
      if (!split(r)) {
        block.report_unknown(errors);
        continue;
      }
      for (double v : r.h) {
        std::int32_t result = 0;
        zoz_check_range(v, -10.0, 1.0, block.row(), check_unit, errors, true, result, "312.SEC_Z_HEIGHT");
        if (result & 1) break;
      }
      std::array<std::int32_t, 4> ix{};
      std::array<bool, 2> is_girder{};
      if (!resolve(r, ix, is_girder)) {
        block.report_unknown(errors);
        continue;
      }
      std::int32_t g1, g2;
      if (is_girder[0] && is_girder[1]) {
        g1 = std::min(ix[0], ix[1]);
        g2 = std::max(ix[0], ix[1]);
      } else if (is_girder[0] || is_girder[1]) {
        g1 = g2 = is_girder[0] ? ix[0] : ix[1];
      } else {
        continue;
      }
      const std::int32_t c1 = std::min(ix[2], ix[3]), c2 = std::max(ix[2], ix[3]);
      bool negative = false;
      for (double v : r.h)
        if (v < -1.0e-6) negative = true;
      if (negative) {
        ++warnings;
        chk_write(check_unit, " ");
        chk_write(check_unit, "  主桁上の高さ(地覆・舗装・詰材・床版・ハンチ)は通常>0で入力して下さい．"_sj);
        chk_write(check_unit, "  箱桁WEB上の高さは -9 -> 主桁上と同じ（地覆・舗装・詰材・床版） 入力OK．"_sj);
        chk_write(check_unit, "  箱桁WEB上の高さは -1 -> UFLGは水平(ハンチ)   入力OK．"_sj);
        chk_write(check_unit, "    " + std::string(block.row()));
      }
      const double sum = r.h[0] + r.h[1] + r.h[2] + r.h[3] + r.h[4];
      for (std::int32_t g = g1; g <= g2; ++g)
        for (std::int32_t c = c1; c <= c2; ++c) {
          if (!inb(m.girder_other_heights, g, c, 6)) continue;
          centre_mark(g, c) = -1;
          for (int k = 0; k < 5; ++k) m.girder_other_heights(g, c, k + 1) = r.h[k];
          m.girder_other_heights(g, c, 6) = sum;
          if (is_box(g, box_girder_code) && inb(m.box_web_other_heights, g, c, 6, 2))
            for (std::int32_t side = 1; side <= 2; ++side) {
              for (int k = 0; k < 5; ++k) m.box_web_other_heights(g, c, k + 1, side) = r.h[k];
              m.box_web_other_heights(g, c, 6, side) = sum;
            }
        }
    }
  }

  // Second pass: rows on grid lines, among them the webs of box girders.
  if (block.find()) {
    while (block.next()) {
      Row r;
      std::array<std::int32_t, 4> ix{};
      std::array<bool, 2> is_girder{};
      if (!split(r) || !resolve(r, ix, is_girder)) {
        block.report_unknown(errors);
        continue;
      }
      std::int32_t l1, l2;
      if (is_girder[0] && is_girder[1]) continue;
      if (is_girder[0] || is_girder[1]) {
        l1 = l2 = is_girder[0] ? ix[1] : ix[0];
      } else {
        l1 = std::min(ix[0], ix[1]);
        l2 = std::max(ix[0], ix[1]);
      }
      const std::int32_t c1 = std::min(ix[2], ix[3]), c2 = std::max(ix[2], ix[3]);
      const double sum = r.h[0] + r.h[1] + r.h[2] + r.h[3] + r.h[4];
      for (std::int32_t l = l1; l <= l2; ++l)
        for (std::int32_t c = c1; c <= c2; ++c) {
          if (!inb(m.line_other_heights, l, c, 6)) continue;
          for (int k = 0; k < 5; ++k) m.line_other_heights(l, c, k + 1) = r.h[k];
          m.line_other_heights(l, c, 6) = sum;
        }
      const std::int32_t ends[2] = {l1, l2};
      for (int e = 0; e < (l2 != l1 ? 2 : 1); ++e) {
        std::int32_t g = 0, side = 0;
        for (std::int32_t q = 1; q <= ng && g == 0; ++q) {
          if (!is_box(q, box_girder_code)) continue;
          if (get(m.box_web_line, 0, q, 1) == ends[e]) {
            g = q;
            side = 1;
          } else if (get(m.box_web_line, 0, q, 2) == ends[e]) {
            g = q;
            side = 2;
          }
        }
        if (g == 0) continue;
        for (std::int32_t c = c1; c <= c2; ++c) {
          if (!inb(m.box_web_other_heights, g, c, 6, side)) continue;
          auto& w = m.box_web_other_heights;
          w(g, c, 6, side) = 0.0;
          for (int k = 0; k < 4; ++k)
            if (r.h[k] >= -0.001) w(g, c, k + 1, side) = r.h[k];
          w(g, c, 5, side) = r.h[4];
          w(g, c, 6, side) = w(g, c, 1, side) + w(g, c, 2, side) + w(g, c, 3, side) + w(g, c, 4, side);
          if (r.h[4] >= -0.001) w(g, c, 6, side) += w(g, c, 5, side);
          web_mark(g, c) = -1;
        }
      }
    }
  }

  // Box girders: a horizontal upper flange where a web asks for it, or reference-line values
  // from the webs where only web rows were given.
  const auto level = [&](std::int32_t g, std::int32_t c) { return get(m.girder_point_xyz, 0.0, g, c, 3); };
  const auto web_xyz = [&](std::int32_t g, std::int32_t c, std::int32_t k, std::int32_t s) {
    return get(m.box_web_point_xyz, 0.0, g, c, k, s);
  };
  for (std::int32_t g = 1; g <= ng; ++g) {
    if (!is_box(g, box_girder_code)) continue;
    for (std::int32_t c = 1; c <= nl; ++c) {
      if (!inb(m.box_web_other_heights, g, c, 6, 2) || !inb(m.girder_other_heights, g, c, 6)) continue;
      auto& w = m.box_web_other_heights;
      auto& o = m.girder_other_heights;
      if (centre_mark(g, c) != 0) {
        if (w(g, c, 5, 1) < -0.001 || w(g, c, 5, 2) < -0.001) {
          const double f = level(g, c) - o(g, c, 6);
          for (std::int32_t s = 1; s <= 2; ++s) {
            const double haunch = web_xyz(g, c, 3, s) - w(g, c, 6, s) - f;
            w(g, c, 6, s) += haunch;
          }
        }
      } else if (web_mark(g, c) != 0) {
        const double x = get(m.girder_point_xyz, 0.0, g, c, 1), y = get(m.girder_point_xyz, 0.0, g, c, 2);
        const double dl = std::hypot(web_xyz(g, c, 1, 1) - x, web_xyz(g, c, 2, 1) - y);
        const double dr = std::hypot(web_xyz(g, c, 1, 2) - x, web_xyz(g, c, 2, 2) - y);
        if (std::fabs(dl - dr) <= 0.001 && dl + dr > 1.0e-6) {
          const double f = dl / (dl + dr);
          double sum4 = 0.0;
          for (std::int32_t k = 1; k <= 4; ++k) {
            o(g, c, k) = w(g, c, k, 1) + (w(g, c, k, 2) - w(g, c, k, 1)) * f;
            sum4 += o(g, c, k);
          }
          const double tl = web_xyz(g, c, 3, 1) - w(g, c, 6, 1);
          const double tr = web_xyz(g, c, 3, 2) - w(g, c, 6, 2);
          const double tc = tl + (tr - tl) * f;
          o(g, c, 6) = level(g, c) - tc;
          o(g, c, 5) = level(g, c) - tc - sum4;
        }
      }
      // Depth of the flange top over each web below that on the girder line, which the box
      // lines' level curves take.
      for (std::int32_t s = 1; s <= 2; ++s)
        if (inb(m.box_height_offset, g, c, s))
          m.box_height_offset(g, c, s) = (level(g, c) - o(g, c, 6)) - (web_xyz(g, c, 3, s) - w(g, c, 6, s));
    }
  }
}

}  // namespace kavo::section
