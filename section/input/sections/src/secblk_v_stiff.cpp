// [SEC_V_STIFF] 313 and [SEC_S_STIFF] 314: intermediate vertical stiffeners of the web panels
// and the stiffeners at the cross lines; the panels are completed at virtual points so that
// every point of a girder ends a panel.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

using namespace secblk;

namespace {

bool virtual_point(std::int32_t g, std::int32_t k, std::int32_t entry) { return point_mark(g, k, entry) >= 2; }

// Stiffener rows of one reading: the girder tables, the slot count and the box code.
struct VStiff {
  MainGirderModelArea& m = model();
  const GirderGridArea& gr = grid();
  std::int32_t slots = 0;
  std::int32_t box = box_code;
  int chk = 0;

  double length(std::int32_t g, std::int32_t from, std::int32_t to, std::int32_t w) const {
    const bool b = is_box(g, box);
    return station(g, to, b ? w : 1, b) - station(g, from, b ? w : 1, b);
  }
  double& spacing(std::int32_t g, std::int32_t p, std::int32_t k, std::int32_t w) { return m.vstiff_spacing(g, p, k, w); }
  bool has_panel(std::int32_t g, std::int32_t p) const { return inb(m.vstiff_spacing, g, p, slots, 2); }
  bool has_line(std::int32_t g, std::int32_t k) const { return inb(m.vstiff_width, g, k, slots, 2); }
  void move_size(std::int32_t g, std::int32_t w, std::int32_t to_line, std::int32_t to_slot, std::int32_t from_line,
                 std::int32_t from_slot) {
    if (!has_line(g, to_line) || !has_line(g, from_line) || to_slot < 1 || to_slot > slots || from_slot < 1 ||
        from_slot > slots)
      return;
    m.vstiff_width(g, to_line, to_slot, w) = m.vstiff_width(g, from_line, from_slot, w);
    m.vstiff_thickness(g, to_line, to_slot, w) = m.vstiff_thickness(g, from_line, from_slot, w);
    m.vstiff_width(g, from_line, from_slot, w) = 0.0;
    m.vstiff_thickness(g, from_line, from_slot, w) = 0.0;
  }
  void clear_spacings(std::int32_t g, std::int32_t p, std::int32_t from, std::int32_t w) {
    for (std::int32_t k = std::max(from, 1); k <= slots; ++k) spacing(g, p, k, w) = 0.0;
  }

  // Cuts panel p of girder g on web w at point p + 1 (a virtual point).
  void cut(std::int32_t g, std::int32_t p, std::int32_t w) {
    if (!has_panel(g, p) || !has_panel(g, p + 1)) return;
    const std::int32_t n = m.vstiff_count(g, p, w);
    if (n < 0 || n + 2 > slots) return;
    double d = length(g, p, p + 1, w);
    for (std::int32_t k = 1; k <= n + 1; ++k) {
      d -= spacing(g, p, k, w);
      if (std::fabs(d) <= 0.001 && k <= n) {
        // Stiffener k stands on the virtual point.
        put(m.panel_point_kind, 3, g, p + 1, w);
        m.vstiff_count(g, p, w) = k - 1;
        spacing(g, p, k, w) += d;
        m.vstiff_count(g, p + 1, w) = n - k;
        for (std::int32_t j = 1; j <= n + 1 - k; ++j) {
          spacing(g, p + 1, j, w) = spacing(g, p, k + j, w);
          move_size(g, w, p + 2, j, p + 1, k + j);
        }
        clear_spacings(g, p, k + 1, w);
        clear_spacings(g, p + 1, n + 2 - k, w);
        return;
      }
      if (d < 0) {
        // The point lies inside spacing k: no stiffener stands on it.
        m.vstiff_count(g, p, w) = k - 1;
        spacing(g, p, k, w) += d;
        spacing(g, p + 1, 1, w) = -d;
        m.vstiff_count(g, p + 1, w) = n + 1 - k;
        for (std::int32_t j = 1; j <= n + 2 - k; ++j) move_size(g, w, p + 2, j, p + 1, k - 1 + j);
        for (std::int32_t j = 1; j <= n + 1 - k; ++j) spacing(g, p + 1, j + 1, w) = spacing(g, p, k + j, w);
        clear_spacings(g, p, k + 1, w);
        clear_spacings(g, p + 1, n + 3 - k, w);
        return;
      }
    }
  }

  // Panels without stiffeners get one spacing; panels over virtual points are cut there; the
  // spacings of every panel must add up to its length.
  void complete(std::int32_t& errors) {
    const std::int32_t nl = gr.cross_line_count;
    for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
      const std::int32_t first = first_point(g), last = last_point(g);
      if (first < 1) continue;
      const std::int32_t webs = is_box(g, box) ? 2 : 1;
      for (std::int32_t w = 1; w <= webs; ++w)
        for (std::int32_t c = first; c <= last - 1; ++c) {
          if (!has_panel(g, c) || m.vstiff_count(g, c, w) != 0) continue;
          std::int32_t q = c + 1;
          while (q <= nl - 1 && q < last && virtual_point(g, q, w)) ++q;
          spacing(g, c, 1, w) = length(g, c, q, w);
        }
    }
    for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
      const std::int32_t first = first_point(g), last = last_point(g);
      if (first < 1) continue;
      const std::int32_t webs = is_box(g, box) ? 2 : 1;
      const std::int32_t end = last - 2;
      for (std::int32_t w = 1; w <= webs; ++w) {
        for (std::int32_t c = first; c <= end; ++c) {
          while (c <= end && virtual_point(g, c + 1, w)) {
            std::int32_t nv = 0;
            while (c + 1 + nv <= nl - 1 && virtual_point(g, c + 1 + nv, w)) ++nv;
            for (std::int32_t p = c; p <= c + nv - 1; ++p) cut(g, p, w);
            c += nv;
          }
        }
      }
    }
    for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
      const std::int32_t first = first_point(g), last = last_point(g);
      if (first < 1) continue;
      const std::int32_t webs = is_box(g, box) ? 2 : 1;
      for (std::int32_t c = first; c <= last - 1; ++c)
        for (std::int32_t w = 1; w <= webs; ++w) {
          if (!has_panel(g, c)) continue;
          const double len = length(g, c, c + 1, w);
          double sum = 0.0;
          const std::int32_t n = m.vstiff_count(g, c, w);
          for (std::int32_t k = 1; k <= std::min(n + 1, slots); ++k) sum += spacing(g, c, k, w);
          if (std::fabs(len - sum) < 0.00101) continue;
          ++errors;
          chk_write(chk, " ");
          chk_write(chk,
                    "    ERROR: 垂直補剛材間隔合計＞格間長   313.[SEC_V_STIFF]　垂直補剛材本数入力してないかもしれない．"_sj);
          chk_write(chk, "             主桁 ="_sj + get(gr.main_girder_names, FixedText<20>(), g).str() +
                             "  横桁     ="_sj + get(gr.cross_line_names, FixedText<20>(), c).trimmed_str());
          chk_write(chk, "    合計長, 格間長 = "_sj + list_write(sum, len));
        }
    }
  }
};

// Fields 1 to 8 of a 313 or 314 row.
struct HeadFields {
  std::array<std::string, 4> names;
  std::string web;
  double w1 = 0, t1 = 0;
};

}  // namespace

void zoz_read_v_stiff(int input_unit, int, int check_unit, std::int32_t& errors, std::int32_t&,
                      std::int32_t box_girder_code, std::int32_t& support_stiffener_mode) {
  VStiff v;
  v.slots = v.m.vstiff_slots;
  v.box = box_girder_code;
  v.chk = check_unit;
  MainGirderModelArea& m = v.m;
  const GirderGridArea& gr = v.gr;
  const std::int32_t nl = gr.cross_line_count;
  support_stiffener_mode = 0;

  // Looks the names up and applies the web rules; false when the row is rejected.
  const auto resolve = [&](HeadFields& h, std::string_view label, std::array<std::int32_t, 4>& ix, WebWord& web) {
    bool ok = true;
    for (auto& n : h.names) n = cut256(n);
    zoz_find_girder_pair(h.names, label, errors, check_unit, ok, ix, gr.main_girder_count, gr.main_girder_names,
                         gr.cross_line_count, gr.cross_line_names);
    if (!ok) return false;
    order(ix[0], ix[1]);
    order(ix[2], ix[3]);
    web = web_word(h.web);
    if (web.side_word)
      for (std::int32_t g = ix[0]; g <= ix[1]; ++g)
        if (!is_box(g, box_girder_code)) {
          write_box_hint(check_unit);
          return false;
        }
    return true;
  };

  BlockReader b313(block_spec("[SEC_V_STI", "[sec_v_sti", " Unknown input it 313.[SEC_V_STIFF] 垂直補剛材 "_sj),
                   input_unit, check_unit);
  if (b313.find()) {
    while (b313.next()) {
      if (begins_with(b313.line(), "自動"_sj)) continue;
      HeadFields h;
      std::int32_t n = 0;
      std::string word;
      ListReader r(b313.line());
      r.read(h.names[0]).read(h.names[1]).read(h.names[2]).read(h.names[3]).read(h.web).read(h.w1).read(h.t1).read(n);
      if (!r.ok()) {
        b313.report_unknown(errors);
        continue;
      }
      {
        ListReader r2(b313.line());
        std::string skip;
        double skip_d = 0;
        std::int32_t skip_i = 0;
        r2.read(skip).read(skip).read(skip).read(skip).read(skip).read(skip_d).read(skip_d).read(skip_i).read(word);
        if (!r2.ok()) word.clear();
      }
      const bool equal_word = begins_with(word, "等"_sj) || begins_with(word, "C") || begins_with(word, "c");
      std::array<std::int32_t, 4> ix{};
      WebWord web;
      if (!resolve(h, "313.[SEC_V_STIFF] 垂直補剛材 "_sj, ix, web)) {
        b313.report_unknown(errors);
        continue;
      }
      if (ix[2] == ix[3] && ix[2] != nl) ix[3] = ix[2] + 1;
      if (n < 0 || n + 2 > v.slots) {  // a negative count, or more stiffeners than the tables hold
        // The tables are sized from the counts of this block, so only a count past the
        // sizing limit (or tables sized without this block) can get here: say which.
        if (n > 0) {
          chk_write(check_unit, " ");
          chk_write(check_unit, "    ERROR: 313.垂直補剛材本数が多すぎます．1格間の本数の上限 = "_sj +
                                    std::to_string(std::max(v.slots - 2, 0)));
        }
        b313.report_unknown(errors);
        continue;
      }

      // Explicit spacings (and, after them or the spacing word, the sizes of stiffeners 2..n).
      std::vector<double> spacings;
      bool rejected = false, stop_row = false;
      ListReader rest(b313.line());
      {
        std::string s;
        double d = 0;
        std::int32_t i = 0;
        rest.read(s).read(s).read(s).read(s).read(s).read(d).read(d).read(i);
        if (equal_word) rest.read(s);
      }
      if (!equal_word && n > 0) {
        spacings.resize(static_cast<std::size_t>(n));
        for (auto& s : spacings) rest.read(s);
        if (!rest.ok()) {
          b313.report_unknown(errors);
          continue;
        }
      }
      std::vector<std::array<double, 2>> sizes;  // stiffeners 2..n
      bool sizes_given = false, sizes_complete = false;
      {
        ListReader probe = rest;
        double first = 0;
        probe.read(first);
        sizes_given = probe.ok() && n >= 2;
        if (sizes_given) {
          sizes.resize(static_cast<std::size_t>(n - 1));
          for (auto& st : sizes) rest.read(st[0]).read(st[1]);
          sizes_complete = rest.ok();
        }
      }

      for (std::int32_t g = ix[0]; g <= ix[1] && !rejected && !stop_row; ++g) {
        if (virtual_point(g, ix[2], 1)) {
          chk_write(check_unit, " ");
          chk_write(check_unit, "    ERROR: 垂直補剛材間隔入力には仮想点を考慮しないでください．"_sj);
          chk_write(check_unit, "      仮想点位置："_sj + "      主桁="_sj +
                                    get(gr.main_girder_names, FixedText<20>(), g).str() + "      横桁="_sj +
                                    get(gr.cross_line_names, FixedText<20>(), ix[2]).trimmed_str());
          rejected = true;
          break;
        }
        for (std::int32_t c = ix[2]; c <= ix[3] - 1 && !rejected && !stop_row; ++c) {
          if (virtual_point(g, c, 1)) continue;
          if (!v.has_panel(g, c) || !v.has_line(g, c + 1)) continue;
          for (std::int32_t w = web.first; w <= web.last; ++w) {
            for (std::int32_t k = 1; k <= n + 1; ++k) {
              m.vstiff_width(g, c + 1, k, w) = h.w1;
              m.vstiff_thickness(g, c + 1, k, w) = h.t1;
            }
            if (c == first_point(g)) {
              m.vstiff_width(g, c, 1, w) = h.w1;
              m.vstiff_thickness(g, c, 1, w) = h.t1;
            }
            m.vstiff_count(g, c, w) = n;
          }
          // The panel runs to the next real point.
          std::int32_t next = c + 1;
          while (next < nl && virtual_point(g, next, 1)) ++next;
          if (equal_word) {
            for (std::int32_t w = web.first; w <= web.last; ++w) {
              const double len = v.length(g, c, next, w);
              for (std::int32_t k = 1; k <= v.slots; ++k) v.spacing(g, c, k, w) = k <= n + 1 ? len / (n + 1) : 0.0;
            }
          } else if (n > 0) {
            std::vector<double> rem;
            for (std::int32_t w = web.first; w <= web.last; ++w) {
              double sum = 0;
              for (std::int32_t k = 1; k <= n; ++k) {
                v.spacing(g, c, k, w) = spacings[static_cast<std::size_t>(k - 1)];
                sum += spacings[static_cast<std::size_t>(k - 1)];
              }
              const double left = v.length(g, c, next, w) - sum;
              v.spacing(g, c, n + 1, w) = left;
              v.clear_spacings(g, c, n + 2, w);
              rem.push_back(left);
            }
            bool short_panel = false;
            for (double x : rem)
              if (x <= 0) short_panel = true;
            if (short_panel) {
              chk_write(check_unit, " ");
              chk_write(check_unit, "    ERROR: 313.垂直補剛材間隔(総長＞横桁間隔) "_sj);
              std::string line;
              for (double x : rem) line += list_write(x);
              chk_write(check_unit, line);
              rejected = true;
              break;
            }
          } else {
            continue;
          }
          if (sizes_given) {
            if (!sizes_complete) {
              if (equal_word)
                stop_row = true;
              else
                rejected = true;
              break;
            }
            const std::int32_t w0 = web.first;
            for (std::int32_t k = 2; k <= n; ++k) {
              m.vstiff_width(g, c + 1, k, w0) = sizes[static_cast<std::size_t>(k - 2)][0];
              m.vstiff_thickness(g, c + 1, k, w0) = sizes[static_cast<std::size_t>(k - 2)][1];
            }
            if (n >= 1) {
              m.vstiff_width(g, c + 1, n + 1, w0) = m.vstiff_width(g, c + 1, n, w0);
              m.vstiff_thickness(g, c + 1, n + 1, w0) = m.vstiff_thickness(g, c + 1, n, w0);
            }
            if (web.first == 1 && web.last == 2)
              for (std::int32_t k = 2; k <= n + 1; ++k) {
                m.vstiff_width(g, c + 1, k, 2) = m.vstiff_width(g, c + 1, k, 1);
                m.vstiff_thickness(g, c + 1, k, 2) = m.vstiff_thickness(g, c + 1, k, 1);
              }
          }
        }
      }
      if (rejected) b313.report_unknown(errors);
    }
  }

  v.complete(errors);

  BlockReader b314(block_spec("[SEC_S_STI", "[sec_s_sti",
                              " Unknown input it 314.[SEC_S_STIFF] 支点上（格点上）垂直補剛材"_sj),
                   input_unit, check_unit);
  std::int32_t mode = 0;
  if (b314.find()) {
    while (b314.next()) {
      std::string f1, f2;
      if (b314.read(f1, f2) != IoStatus::ok) {
        b314.report_unknown(errors);
        continue;
      }
      if (begins_with(b314.line(), "自動"_sj)) {
        if (begins_with(f2, "N") || begins_with(f2, "n")) {
          mode = (begins_with(f2, "NO3") || begins_with(f2, "no3")) ? 102 : 101;
          continue;
        }
        support_stiffener_mode = 0;
        return;
      }
      HeadFields h;
      std::string grade;
      if (b314.read(h.names[0], h.names[1], h.names[2], h.names[3], h.web, h.w1, h.t1, grade) != IoStatus::ok) {
        b314.report_unknown(errors);
        continue;
      }
      std::array<std::int32_t, 4> ix{};
      WebWord web;
      if (!resolve(h, "314.[SEC_S_STIFF] 支点上（格点上）垂直補剛材 "_sj, ix, web)) {
        b314.report_unknown(errors);
        continue;
      }
      if (mode == 101) mode = 1;
      if (mode == 102) mode = 2;
      const FixedText<20> g20(std::string(head(trim_left(grade), 20)));
      for (std::int32_t g = ix[0]; g <= ix[1]; ++g) {
        const std::int32_t first = first_point(g), last = last_point(g);
        for (std::int32_t c = std::max(ix[2], first); c <= std::min(ix[3], last); ++c) {
          if (c < 1 || virtual_point(g, c, 1)) continue;
          for (std::int32_t w = web.first; w <= web.last; ++w) {
            const std::int32_t slot = c == first ? 1 : get(m.vstiff_count, 0, g, c - 1, w) + 1;
            if (!inb(m.vstiff_width, g, c, slot, w)) continue;
            m.vstiff_width(g, c, slot, w) = h.w1;
            m.vstiff_thickness(g, c, slot, w) = h.t1;
            m.vstiff_grade(g, c, slot, w) = g20;
          }
        }
      }
    }
  }
  if (mode > 100) mode = 0;
  support_stiffener_mode = mode;
}

}  // namespace kavo::section
