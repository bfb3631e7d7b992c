// [DRAW_STUD] 402: shear connectors (stud dowels, round-bar and flat-bar slab anchors) and
// their hand-made layout per girder, flange side and field joint, and per end cross beam.
#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/drafting_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

namespace {

constexpr int max_pairs = 500;

struct KindLimits {
  std::array<std::int32_t, 8> replacement;
  std::array<std::int32_t, 8> minimum;
};
// Index 0 stud dowel, 1 round-bar anchor, 2 flat-bar anchor. The eighth value of a round-bar
// anchor is always 0.
constexpr KindLimits kind_limits[3] = {
    {{19, 150, 32, 10, 50, 50, 0, 0}, {19, 80, 20, 10, 25, 25, 10, 10}},
    {{16, 600, 50, 200, 1000, 250, 100, 0}, {13, 480, 50, 0, 200, 100, 80, INT_MAX}},
    {{6, 600, 50, 200, 1000, 250, 100, 50}, {6, 480, 50, 0, 200, 100, 80, 50}},
};

BlockSpec stud_spec() {
  return {{"[DRAW_STUD", "[draw_stud"}, true, 0,
          {{{" ", false}}, {" Unknown input in [DRAW_STUD] 402.ずれ止め間隔の入力或は出力"_sj, false}, {}}};
}

// Number of (word, real) pairs that follow the first `words` words of a row, at most limit.
int count_pairs(const std::string& line, int words, int limit) {
  ListReader r(line);
  std::string w;
  for (int i = 0; i < words; ++i) r.read(w);
  if (!r.ok()) return 0;
  int k = 0;
  while (k < limit) {
    std::string c;
    double s = 0;
    r.read(c).read(s);
    if (!r.ok()) break;
    ++k;
  }
  return k;
}

struct LayoutRow {
  std::array<std::string, 4> words;
  std::string start;
  std::vector<std::string> counts;
  std::vector<double> spacings;
  std::int32_t end_mark = 0;
};

bool read_layout_row(const std::string& line, int capacity, LayoutRow& row) {
  ListReader r(line);
  for (auto& w : row.words) r.read(w);
  r.read(row.start);
  if (!r.ok()) return false;
  const int k = count_pairs(line, 5, capacity);
  ListReader again(line);
  std::string skip;
  for (int i = 0; i < 5; ++i) again.read(skip);
  row.counts.assign(k, "");
  row.spacings.assign(k, 0.0);
  for (int i = 0; i < k; ++i) again.read(row.counts[i]).read(row.spacings[i]);
  std::int32_t mark = 0;
  again.read(mark);
  row.end_mark = again.ok() ? mark : 0;
  return true;
}

// "D" or "D_m": the real or integer before the underscore and the integer after it.
bool split_number_mark(std::string_view text, double& value, std::int32_t* mark, std::int32_t mark_default) {
  std::string_view t = trim(text);
  std::size_t u = t.find('_');
  std::string head(t.substr(0, u));
  if (list_read(head, value) != IoStatus::ok) return false;
  if (mark == nullptr) return true;
  *mark = mark_default;
  if (u == std::string_view::npos) return true;
  std::int32_t m = 0;
  if (list_read(t.substr(u + 1), m) != IoStatus::ok) return false;
  *mark = m;
  return true;
}

bool split_count_mark(std::string_view text, std::int32_t& n, std::int32_t& m) {
  std::string_view t = trim(text);
  std::size_t u = t.find('_');
  if (list_read(t.substr(0, u), n) != IoStatus::ok) return false;
  m = 1;
  if (u == std::string_view::npos) return true;
  return list_read(t.substr(u + 1), m) == IoStatus::ok;
}

void apply_header(DrawStudArea& stud, const std::string& mode, const std::string& kind,
                  const std::array<std::int32_t, 8>& values) {
  if (begins_with(mode, "手動"_sj)) stud.automatic = 0;
  std::string_view k = trim_right(kind);
  auto material_after = [&](std::size_t underscore_byte, std::size_t min_length) {
    if (k.size() >= min_length && k.size() >= underscore_byte && k[underscore_byte - 1] == '_')
      stud.material = k.substr(underscore_byte);
  };
  if (begins_with(k, "スタッド"_sj)) {
    stud.kind = 1;
    stud.material = "SS400相当品"_sj;
    material_after(9, 13);
  } else if (begins_with(k, "スラブ止め_F"_sj)) {
    stud.kind = 3;
    stud.material = "SS400";
    material_after(14, 18);
  } else if (begins_with(k, "スラブ止め_R"_sj)) {
    stud.material = "SS400";
    material_after(14, 18);
  }
  const KindLimits& lim = kind_limits[stud.kind == 1 ? 0 : stud.kind == 3 ? 2 : 1];
  for (int i = 0; i < 8; ++i) stud.dimensions[i] = values[i] >= lim.minimum[i] ? values[i] : lim.replacement[i];
}

}  // namespace

void zoz_read_draw_stud(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const GirderGridArea& grid = a.girder_grid_area;
  DrawStudArea& stud = a.draw_stud_area;
  const int check = a.work_file_unit_area.check_listing_unit;

  m.stud_start.fill(0);
  m.stud_start_mark.fill(0);
  m.stud_pair_count.fill(0);
  m.stud_end_mark.fill(0);
  m.stud_end_start.fill(0);
  m.stud_end_pair_count.fill(0);
  m.stud_end_end_mark.fill(1);
  stud = DrawStudArea{};

  const std::int32_t ng = std::max(grid.main_girder_count, 0);
  const std::int32_t joints = std::max(m.joint_extent, 0);
  auto allocate = [&]() {
    const int cap = stud.pair_capacity;
    m.stud_spacing.resize(ng, joints, cap, 2);
    m.stud_count.resize(ng, joints, cap, 2);
    m.stud_mark.resize(ng, joints, cap, 2);
    const std::int32_t spaces = std::max(ng - 1, 0);
    m.stud_end_spacing.resize(spaces, cap, 2);
    m.stud_end_count.resize(spaces, cap, 2);
  };

  BlockReader block(stud_spec(), a.work_file_unit_area.input_unit, check);
  if (!block.find()) {
    allocate();
    return;
  }
  // First pass: the longest row sizes the pair tables.
  int longest = 0;
  std::string header_word;
  if (block.next() && block.read(header_word) == IoStatus::ok) {
    while (block.next()) longest = std::max(longest, count_pairs(block.line(), 4, max_pairs));
  }
  stud.pair_capacity = std::max(longest, 100);
  allocate();

  // Second pass.
  block.find();
  bool header_taken = false;
  while (block.next()) {
    const std::string& line = block.line();
    if (!header_taken) {
      std::string mode, kind;
      std::array<std::int32_t, 8> v{};
      bool ok = false;
      for (int n = 8; n >= 3 && !ok; --n) {
        std::array<std::int32_t, 8> t{};
        ListReader r(line);
        r.read(mode).read(kind);
        for (int i = 0; i < n; ++i) r.read(t[i]);
        if (r.ok()) {
          v = t;
          ok = true;
        }
      }
      if (!ok) {
        block.report_unknown(errors);
        continue;
      }
      header_taken = true;
      apply_header(stud, mode, kind, v);
      if (stud.automatic != 0) return;
      continue;
    }

    LayoutRow row;
    if (!read_layout_row(line, stud.pair_capacity, row)) {
      block.report_unknown(errors);
      continue;
    }
    const int k = static_cast<int>(row.counts.size());
    const std::int32_t nc = grid.cross_line_count;
    auto is_cross = [&](const std::string& w, std::int32_t c) {
      return c >= 1 && static_cast<std::size_t>(c) <= grid.cross_line_names.extent(1) &&
             grid.cross_line_names(c).trimmed() == trim_right(w);
    };
    const bool end1 = is_cross(row.words[0], 1) || is_cross(row.words[1], 1);
    const bool end2 = is_cross(row.words[0], nc) || is_cross(row.words[1], nc);
    if (end1 || end2) {
      std::int32_t silent = -1;
      const std::int32_t gi = zoz_find_name_index(row.words[3], silent, check, ng, grid.main_girder_names, "");
      double d = 0;
      if (gi == 0 || k == 0 || !split_number_mark(row.start, d, nullptr, 0)) {
        // A row with pairs whose start does not read is dropped in silence.
        if (gi == 0 || k == 0) block.report_unknown(errors);
        continue;
      }
      const std::int32_t space = std::max(gi - 1, 1);
      if (!m.stud_end_start.in_bounds({space, 2})) {
        block.report_unknown(errors);
        continue;
      }
      for (int e = 1; e <= 2; ++e) {
        if ((e == 1 && !end1) || (e == 2 && !end2)) continue;
        m.stud_end_start(space, e) = d;
        m.stud_end_pair_count(space, e) = k;
        m.stud_end_end_mark(space, e) = row.end_mark;
        for (int p = 1; p <= k; ++p) {
          std::int32_t n = 0;
          if (list_read(trim(row.counts[p - 1]), n) != IoStatus::ok) break;
          m.stud_end_count(space, p, e) = n;
          m.stud_end_spacing(space, p, e) = row.spacings[p - 1];
        }
      }
      continue;
    }

    bool ok = true;
    std::array<std::int32_t, 2> gs{0, 0};
    zoz_lookup_girder_pair({row.words[0], row.words[1]}, "[DRAW_STUD] ずれ止め(ジベル,スラブ止め)間隔(製図"_sj, errors,
                           check, ok, gs, ng, grid.main_girder_names);
    if (!ok || k == 0) {
      block.report_unknown(errors);
      continue;
    }
    const std::int32_t g1 = std::min(gs[0], gs[1]), g2 = std::max(gs[0], gs[1]);
    bool refused = false;
    for (std::int32_t g = g1; g <= g2 && !refused; ++g) {
      bool side[3] = {false, true, true};
      if (m.girder_section_code.in_bounds({g}) && m.girder_section_code(g) == 2) {
        const std::string& w = row.words[2];
        if (begins_with(w, "右"_sj) || begins_with(w, "R"))
          side[1] = false;
        else if (!(begins_with(w, "両"_sj) || begins_with(w, "C")))
          side[2] = false;
      }
      const std::int32_t n = m.splice_count.in_bounds({g}) ? m.splice_count(g) : 0;
      std::int32_t joint = 0;
      const std::int32_t last = m.first_cross_line.in_bounds({g}) ? m.first_cross_line(g) + m.panel_count(g) : 0;
      if (last >= 1 && is_cross(row.words[3], last)) {
        joint = n + 1;
      } else {
        for (std::int32_t j = 1; j <= n; ++j)
          if (m.splice_names(g, j).trimmed() == trim_right(row.words[3])) {
            joint = j;
            break;
          }
      }
      double d = 0;
      std::int32_t mb = 0;
      if (joint == 0 || !m.stud_start.in_bounds({g, joint, 2}) || !split_number_mark(row.start, d, &mb, 0)) {
        refused = true;
        break;
      }
      std::vector<std::int32_t> counts(k), marks(k);
      for (int p = 0; p < k && !refused; ++p) refused = !split_count_mark(row.counts[p], counts[p], marks[p]);
      if (refused) break;
      for (int s = 1; s <= 2; ++s) {
        if (!side[s]) continue;
        m.stud_start(g, joint, s) = d;
        m.stud_start_mark(g, joint, s) = mb;
        m.stud_pair_count(g, joint, s) = k;
        for (int p = 1; p <= k; ++p) {
          m.stud_count(g, joint, p, s) = counts[p - 1];
          m.stud_mark(g, joint, p, s) = marks[p - 1];
          m.stud_spacing(g, joint, p, s) = row.spacings[p - 1];
        }
        m.stud_end_mark(g, joint, s) = row.end_mark != 0 ? row.end_mark : marks[k - 1];
      }
    }
    if (refused) block.report_unknown(errors);
  }
}

}  // namespace kavo::section
