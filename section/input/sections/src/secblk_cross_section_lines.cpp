// [SEC_NAME_H_SWAY] 316: the transverse make-up of the deck at every cross line (curbs,
// sidewalks, kerbs, median, carriageways between two grid lines) when it is not taken from
// the analysis loads, and the centre line and cross lines of the general drawing.
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

using namespace secblk;

namespace {

// SectionLineKind from the first four bytes of the type word; 0 none.
std::int32_t line_kind(std::string_view word) {
  static const std::array<const char*, 9> prefixes{"左地", "右地", "左歩", "右歩", "左縁", "右縁", "中央", "左車", "右車"};
  for (std::size_t i = 0; i < prefixes.size(); ++i)
    if (begins_with(word, utf8_to_cp932(prefixes[i]))) return static_cast<std::int32_t>(i) + 1;
  return 0;
}

}  // namespace

void zoz_read_cross_section_lines(int input_unit, int check_unit, std::int32_t& errors, std::int32_t&) {
  MainGirderModelArea& m = model();
  const GirderGridArea& gr = grid();
  const std::int32_t nl = gr.cross_line_count;
  m.section_lines_automatic = 1;
  m.section_line_ends.fill(0);
  m.section_line_heights.fill(0.0);
  m.section_line_gradients.fill(0.0);
  m.section_line_pavement.fill(0.0);
  m.section_line_widths.fill(0.0);
  m.centre_line_number = 0;
  m.drawing_cross_line_count = 0;
  for (auto& k : m.drawing_cross_lines) k = 0;

  BlockSpec reader_spec = block_spec(
      "[SEC_NAME_H", "[sec_name_h",
      " Unknown input in [SEC_NAME_H_SWAY] 316. 各ライン名・高・勾配・舗装高の入力（横断の定義）  寸法単位mm,勾配%"_sj);
  reader_spec.report.lead = {{"    ", false}};
  BlockReader block(reader_spec, input_unit, check_unit);
  if (!block.find()) return;
  const std::vector<std::string> hint{"    ライン名ではないかも，高さ,勾配データ個数（各２個）足りないかも"_sj};
  std::int32_t silent = -1;
  const auto find_line = [&](const std::string& name) {
    return zoz_find_name_index(name, silent, check_unit, gr.line_count, gr.line_names, "");
  };
  const auto find_cross = [&](const std::string& name) {
    return zoz_find_name_index(name, silent, check_unit, gr.cross_line_count, gr.cross_line_names, "");
  };

  while (block.next()) {
    const std::string& line = block.line();
    if (begins_with(line, "なし"_sj)) continue;
    std::string f1, f2;
    if (block.read(f1, f2) != IoStatus::ok) {
      block.report_unknown(errors, hint);
      continue;
    }
    if (begins_with(line, "自動"_sj)) {
      m.section_lines_automatic = (begins_with(f2, "N") || begins_with(f2, "n")) ? 0 : 1;
      continue;
    }
    if (begins_with(f1, "中心"_sj)) {
      const std::int32_t centre = find_line(cut256(f2));
      if (centre >= 1) m.centre_line_number = centre;
      std::array<std::string, 6> cross;
      std::int32_t n = 0;
      for (std::int32_t k = 6; k >= 1 && n == 0; --k) {
        ListReader r(line);
        std::string skip;
        r.read(skip).read(skip);
        for (std::int32_t i = 0; i < k; ++i) r.read(cross[static_cast<std::size_t>(i)]);
        if (r.ok()) n = k;
      }
      if (n == 0) continue;
      if (m.centre_line_number > 0 && trim_right(cross[0]) == trim_right(f2)) continue;
      for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t c = find_cross(cut256(cross[static_cast<std::size_t>(i)]));
        if (c < 1) continue;
        bool seen = false;
        for (std::int32_t j = 0; j < m.drawing_cross_line_count; ++j)
          if (m.drawing_cross_lines[j] == c) seen = true;
        if (seen || m.drawing_cross_line_count >= 20) continue;
        m.drawing_cross_lines[m.drawing_cross_line_count++] = c;
      }
      continue;
    }
    if (m.section_lines_automatic == 1) continue;

    std::string type, left, right, first, last;
    double hl = 0, hr = 0, gradient = 0, pavement = 0, width = 0;
    bool all_lines = false;
    if (block.read(type, left, right, hl, hr, gradient) == IoStatus::ok) {
      all_lines = true;
      pavement = width = 0;
    } else if (block.read(type, left, right, first, last, hl, hr, gradient, pavement, width) == IoStatus::ok) {
    } else if (block.read(type, left, right, first, last, hl, hr, gradient, pavement) == IoStatus::ok) {
      width = 0;
    } else {
      block.report_unknown(errors, hint);
      continue;
    }
    std::int32_t c1 = 1, c2 = nl;
    if (!all_lines) {
      c1 = find_cross(cut256(first));
      c2 = find_cross(cut256(last));
      if (c1 < 1 || c1 > nl) c1 = 1;
      if (c2 < 1 || c2 > nl) c2 = nl;
    }
    const std::int32_t l1 = find_line(cut256(left)), l2 = find_line(cut256(right)), kind = line_kind(type);
    if (l1 == 0 || l2 == 0 || kind == 0) {
      block.report_unknown(errors, hint);
      continue;
    }
    for (std::int32_t c = c1; c <= c2; ++c) {
      if (!inb(m.section_line_ends, c, kind, 2) || !inb(m.section_line_widths, c, kind)) continue;
      m.section_line_ends(c, kind, 1) = l1;
      m.section_line_ends(c, kind, 2) = l2;
      m.section_line_heights(c, kind, 1) = hl;
      m.section_line_heights(c, kind, 2) = hr;
      m.section_line_gradients(c, kind) = gradient;
      m.section_line_pavement(c, kind) = pavement;
      m.section_line_widths(c, kind) = width;
    }
  }
}

}  // namespace kavo::section
