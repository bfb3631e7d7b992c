// [SEC_H_STIFF] 315: horizontal stiffeners of the web sub-panels between the vertical
// stiffeners, with their sizes, steel grades and positions.
#include <array>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/input/ctrl_input_checks.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

using namespace secblk;

namespace {

constexpr std::size_t h_stiff_line_width = 4096;

// The parts of a row: sizes (and grades) before "位置"/"右側", positions after "位置".
struct RowParts {
  std::string size_part;
  std::string position_part;
  bool has_position = false;
};

RowParts cut_row(const std::string& row) {
  const std::string pos_word = "位置"_sj, right_word = "右側"_sj;
  const auto last_of = [&](const std::string& word) -> std::size_t {
    if (row.size() < 4) return std::string::npos;
    const std::size_t p = row.rfind(word, row.size() - 4);
    return (p == 0) ? std::string::npos : p;
  };
  const std::size_t a = last_of(pos_word), b = last_of(right_word);
  RowParts parts;
  const std::size_t cut = std::min(a, b);
  parts.size_part = cut == std::string::npos ? row : row.substr(0, cut);
  if (a != std::string::npos) {
    parts.has_position = true;
    const std::size_t end = (b != std::string::npos && b > a) ? b : row.size();
    parts.position_part = row.substr(a + 4, end - (a + 4));
  }
  return parts;
}

// Rows of the block as the frame gives them, in lines of 4096 characters.
bool next_wide_row(int unit, std::string& line) {
  std::string raw;
  if (unit_table().read_line(unit, raw) != IoStatus::ok) return false;
  if (raw.size() > h_stiff_line_width) raw.resize(h_stiff_line_width);
  line = std::string(trim_left(raw));
  return !(begins_with(line, "[E") || begins_with(line, "[e"));
}

// Reads numbers one by one; ok() is false once one is missing.
struct Numbers {
  ListReader r;
  explicit Numbers(std::string_view text, int skip = 0) : r(text) {
    std::string s;
    for (int i = 0; i < skip; ++i) r.read(s);
  }
  bool more() const {
    ListReader probe = r;
    double d = 0;
    probe.read(d);
    return probe.ok();
  }
};

}  // namespace

void zoz_read_h_stiff(int input_unit, int, int check_unit, std::int32_t& errors, std::int32_t&,
                      std::int32_t box_girder_code) {
  MainGirderModelArea& m = model();
  const GirderGridArea& gr = grid();
  const std::int32_t nl = gr.cross_line_count, slots = m.vstiff_slots;
  const bool with_grades = areas().run_control_area.automatic_h_stiff_all_sections == 0;  // "NO-ALL"
  BlockSpec reader_spec = block_spec("[SEC_H_STI", "[sec_h_sti", " Unknown input it 315.[SEC_H_STIFF] 水平補剛材 "_sj);
  BlockReader block(reader_spec, input_unit, check_unit);

  if (block.find()) {
    std::string row;
    bool first_row = true;
    while (next_wide_row(input_unit, row)) {
      if (begins_with(row, "自動"_sj)) continue;
      const bool marker = first_row && begins_with(row, "NEW_VERSION_");
      first_row = false;
      if (marker) continue;
      const std::string trimmed(trim_right(row));
      const auto reject = [&](const std::vector<std::string>& lines = {}) {
        for (const auto& l : lines) chk_write(check_unit, l);
        ++errors;
        write_unknown_input(check_unit, reader_spec.report, trimmed);
      };
      const std::vector<std::string> count_lines{" ", "315.[SEC_H_STIFF] 水平補剛材本数 > 垂直補剛材数 + 1 "_sj,
                                                 "              仮想横桁ある場合，仮想横桁を考慮する必要がある"_sj};
      const RowParts parts = cut_row(row);
      std::array<std::string, 4> names;
      std::string web_text, tier_text, count_text[2];
      if (list_read(row, names[0], names[1], names[2], names[3], web_text, tier_text, count_text[0], count_text[1]) !=
          IoStatus::ok) {
        reject();
        continue;
      }
      const std::int32_t tier = begins_with(trim_left(tier_text), "2") ? 2 : 1;
      bool ok = true;
      std::array<std::int32_t, 4> ix{};
      for (auto& n : names) n = cut256(n);
      zoz_find_girder_pair(names, "315.[SEC_H_STIFF] 水平補剛材 "_sj, errors, check_unit, ok, ix,
                           gr.main_girder_count, gr.main_girder_names, gr.cross_line_count, gr.cross_line_names);
      if (!ok) {
        reject();
        continue;
      }
      order(ix[0], ix[1]);
      order(ix[2], ix[3]);
      if (ix[2] == ix[3] && ix[2] != nl) ix[3] = ix[2] + 1;
      const WebWord web = web_word(web_text);
      bool box_fault = false;
      if (web.side_word)
        for (std::int32_t g = ix[0]; g <= ix[1] && !box_fault; ++g)
          if (!is_box(g, box_girder_code)) box_fault = true;
      if (box_fault) {
        write_box_hint(check_unit);
        reject();
        continue;
      }

      bool rejected = false;
      std::vector<std::string> reject_lines;
      for (std::int32_t w = web.first; w <= web.last && !rejected; ++w) {
        for (int f = 0; f < 2 && !rejected; ++f) {
          const std::string& field = count_text[f];
          const char c0 = field.empty() ? ' ' : field[0];
          const bool from_right = c0 == 'R' || c0 == 'r';
          if (!from_right && c0 == '0') continue;
          std::int32_t n = 0;
          if (list_read(head(field.substr(std::min<std::size_t>(1, field.size())), 19), n) != IoStatus::ok) {
            rejected = true;
            break;
          }
          if (n < 1) continue;
          const auto sub_count = [&](std::int32_t g, std::int32_t c) { return get(m.vstiff_count, 0, g, c, w) + 1; };
          if (from_right) {
            for (std::int32_t g = ix[0]; g <= ix[1] && !rejected; ++g)
              for (std::int32_t c = ix[2]; c <= ix[3] - 1; ++c)
                if (n > sub_count(g, c)) {
                  rejected = true;
                  reject_lines = count_lines;
                  break;
                }
            if (rejected) break;
          }
          for (std::int32_t g = ix[0]; g <= ix[1] && !rejected; ++g) {
            for (std::int32_t c = ix[2]; c <= ix[3] - 1 && !rejected; ++c) {
              const std::int32_t msub = sub_count(g, c);
              if (!from_right && n > msub) {
                rejected = true;
                reject_lines = count_lines;
                break;
              }
              if (msub > slots || !inb(m.hstiff_rows, g, c, msub, w, 2)) {
                rejected = true;
                break;
              }
              const std::int32_t lo = from_right ? msub - n + 1 : 1, hi = from_right ? msub : n;
              // Sizes: one pair for every sub-panel, or a pair per sub-panel.
              Numbers sizes(parts.size_part, 8);
              double wt[2] = {0, 0};
              sizes.r.read(wt[0]).read(wt[1]);
              if (!sizes.r.ok()) {
                rejected = true;
                break;
              }
              const bool per_sub = sizes.more();
              std::vector<std::array<double, 2>> list(static_cast<std::size_t>(msub), {wt[0], wt[1]});
              if (per_sub) {
                for (std::int32_t k = 2; k <= msub; ++k)
                  sizes.r.read(list[static_cast<std::size_t>(k - 1)][0]).read(list[static_cast<std::size_t>(k - 1)][1]);
                if (!sizes.r.ok()) {
                  rejected = true;
                  break;
                }
              }
              for (std::int32_t k = 1; k <= msub; ++k) {
                m.hstiff_width(g, c, k, w, 1) = list[static_cast<std::size_t>(k - 1)][0];
                m.hstiff_thickness(g, c, k, w, 1) = list[static_cast<std::size_t>(k - 1)][1];
              }
              if (with_grades) {
                std::string g1;
                sizes.r.read(g1);
                if (!sizes.r.ok() && per_sub) {
                  rejected = true;
                  break;
                }
                if (sizes.r.ok()) {
                  for (std::int32_t k = 1; k <= msub; ++k) m.hstiff_grade(g, c, k, w, tier) = g1;
                  std::vector<std::string> more;
                  std::string gk;
                  while (static_cast<std::int32_t>(more.size()) < msub - 1 && sizes.r.read(gk).ok()) more.push_back(gk);
                  if (!more.empty()) {
                    if (per_sub && static_cast<std::int32_t>(more.size()) < msub - 1) {
                      rejected = true;
                      break;
                    }
                    for (std::size_t i = 0; i < more.size(); ++i)
                      m.hstiff_grade(g, c, static_cast<std::int32_t>(i) + 2, w, tier) = more[i];
                  }
                }
                for (std::int32_t k = 1; k <= msub; ++k) {
                  std::int32_t result = 0;
                  zoz_check_steel_grade(m.hstiff_grade(g, c, k, w, tier).view(), trimmed, check_unit, errors, result,
                                        "315.[SEC_H_STIFF]");
                }
              }
              for (std::int32_t k = lo; k <= hi; ++k) {
                std::int32_t& rows = m.hstiff_rows(g, c, k, w, f + 1);
                rows = tier == 2 ? 2 : std::max(rows, 1);
              }
              if (parts.has_position) {
                Numbers pos(parts.position_part);
                double p[2] = {0, 0};
                pos.r.read(p[0]).read(p[1]);
                if (!pos.r.ok()) {
                  rejected = true;
                  break;
                }
                std::vector<std::array<double, 2>> pl(static_cast<std::size_t>(msub), {p[0], p[1]});
                if (pos.more()) {
                  for (std::int32_t k = 2; k <= msub; ++k)
                    pos.r.read(pl[static_cast<std::size_t>(k - 1)][0]).read(pl[static_cast<std::size_t>(k - 1)][1]);
                  if (!pos.r.ok()) {
                    rejected = true;
                    break;
                  }
                }
                for (std::int32_t k = 1; k <= msub; ++k) {
                  m.hstiff_position(g, c, k, w, 2 * tier - 1) = pl[static_cast<std::size_t>(k - 1)][0];
                  m.hstiff_position(g, c, k, w, 2 * tier) = pl[static_cast<std::size_t>(k - 1)][1];
                }
              }
            }
          }
        }
      }
      if (rejected) reject(reject_lines);
    }
  }

  // Every component of a sub-panel carries the sizes of component 1 and the tier-2 grade.
  for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
    const std::int32_t webs = is_box(g, box_girder_code) ? 2 : 1;
    for (std::int32_t c = 1; c <= nl - 1; ++c)
      for (std::int32_t w = 1; w <= webs; ++w) {
        const std::int32_t n = get(m.vstiff_count, 0, g, c, w);
        for (std::int32_t k = 1; k <= n + 1; ++k) {
          if (!inb(m.hstiff_width, g, c, k, w, 4)) continue;
          for (std::int32_t e = 2; e <= 4; ++e) {
            m.hstiff_width(g, c, k, w, e) = m.hstiff_width(g, c, k, w, 1);
            m.hstiff_thickness(g, c, k, w, e) = m.hstiff_thickness(g, c, k, w, 1);
          }
          m.hstiff_grade(g, c, k, w, 3) = m.hstiff_grade(g, c, k, w, 2);
          m.hstiff_grade(g, c, k, w, 4) = m.hstiff_grade(g, c, k, w, 2);
        }
      }
  }
}

}  // namespace kavo::section
