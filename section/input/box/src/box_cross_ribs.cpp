// Transverse ribs of box-girder flanges: [SEC_CROSS_RIB] 324 and the completion of every
// panel's transverse-rib table.
#include <cmath>
#include <string>
#include <vector>

#include "comp_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/box_geometry.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

using namespace comp;
namespace bt = box_table;

namespace {

constexpr int rib_size_tables[4] = {177, 178, 179, 180};  // Bri, Tri, Bfi, Tfi (g, p, r, f)
constexpr std::size_t list_capacity = 100;

int input_unit() { return areas().work_file_unit_area.input_unit; }
int check_unit() { return areas().work_file_unit_area.check_listing_unit; }
long rib_capacity() {  // Rc + 1: sub-panels a panel's table holds
  const WorkArray& w = table(bt::cross_rib_position);
  return w.allocated && w.rank == 5 ? w.extent[2] : 0;
}

// The row's form after its nine leading fields and n, as the kinds of the block.
int row_kind(const std::string& line, std::int32_t n, std::vector<double>& list1, std::vector<double>& list2) {
  auto lead = [&](ListReader& r) {
    std::string w[5];
    double size[4];
    std::int32_t count = 0;
    r(w[0], w[1], w[2], w[3], w[4], size[0], size[1], size[2], size[3], count);
  };
  auto word_kind = [](const std::string& w, int base) {
    if (begins_with(w, "等"_sj)) return base + 2;
    if (begins_with(w, "基"_sj)) return base + 3;
    if (begins_with(w, "左"_sj) || begins_with(w, "L")) return base + 4;
    if (begins_with(w, "右"_sj) || begins_with(w, "R")) return base + 5;
    return -1;
  };
  list1.assign(static_cast<std::size_t>(n), 0.0);
  list2.assign(static_cast<std::size_t>(n), 0.0);
  {
    ListReader r(line);
    lead(r);
    for (double& v : list1) r(v);
    if (r.ok()) {
      ListReader r2(line);
      lead(r2);
      for (double& v : list1) r2(v);
      for (double& v : list2) r2(v);
      if (r2.ok()) return 11;
      std::string word;
      ListReader r3(line);
      lead(r3);
      for (double& v : list1) r3(v);
      r3(word);
      return r3.ok() ? word_kind(word, 10) : 10;
    }
  }
  std::string first;
  ListReader r(line);
  lead(r);
  r(first);
  if (!r.ok() || !begins_with(first, "等"_sj)) return 0;
  ListReader r2(line);
  std::string skip;
  lead(r2);
  r2(skip);
  for (double& v : list2) r2(v);
  if (r2.ok()) return 21;
  std::string second;
  ListReader r3(line);
  lead(r3);
  r3(skip, second);
  return r3.ok() ? word_kind(second, 20) : 20;
}

}  // namespace

void box_read_sec_cross_rib(std::int32_t& error_count, std::int32_t& warning_count) {
  const auto& a = areas();
  const auto& gr = a.girder_grid_area;
  const std::int32_t code = a.run_control_area.automatic_cross_rib;
  if (code == 2) return;  // sizes and layout both automatic
  BlockReader block(secblk::block_spec("[SEC_CROSS", "[sec_cross", " Unknown input in [SEC_CROSS_RIB] 324. 横リブの入力"_sj),
                    input_unit(), check_unit());
  if (!block.find()) return;
  const std::string title = "324.[SEC_CROSS_RIB]   横リブの入力"_sj;
  while (block.next()) {
    if (begins_with(block.line(), "自動"_sj)) continue;
    std::string n1, n2, c1, c2, flange;
    double size[4] = {};
    std::int32_t n = 0;
    if (block.read(n1, n2, c1, c2, flange, size[0], size[1], size[2], size[3], n) != IoStatus::ok) {
      block.report_unknown(error_count);
      continue;
    }
    // A count beyond the number lists or the panel's rib table is outside the format.
    const bool fits = n >= 0 && static_cast<std::size_t>(n) <= list_capacity && n + 1 <= rib_capacity();
    std::vector<double> list1, list2;
    const int kind = fits ? row_kind(block.line(), n, list1, list2) : 0;
    if (kind == 10 || kind == 20) continue;  // one web's spacings only: ignored
    std::array<std::int32_t, 4> range{};
    bool all = true;
    zoz_find_girder_pair({n1, n2, c1, c2}, title, error_count, check_unit(), all, range, gr.main_girder_count,
                         gr.main_girder_names, gr.cross_line_count, gr.cross_line_names);
    if (kind <= 0) {
      block.report_unknown(error_count);
      continue;
    }
    if (!all || range[0] < 1 || range[1] < 1 || range[2] < 1 || range[3] < 1) continue;
    secblk::order(range[0], range[1]);
    secblk::order(range[2], range[3]);
    if (range[2] == range[3] && range[3] < gr.cross_line_count) ++range[3];
    // Sizes of ribs 2 to n, when the row carries them.
    std::vector<std::array<double, 4>> rib_sizes(static_cast<std::size_t>(n), {size[0], size[1], size[2], size[3]});
    {
      ListReader r(block.line());
      std::string w[5];
      double s[4];
      std::int32_t count = 0;
      r(w[0], w[1], w[2], w[3], w[4], s[0], s[1], s[2], s[3], count);
      std::string word;
      const bool first_list = kind < 20;
      const bool second_list = kind == 11 || kind == 21;
      if (first_list)
        for (std::int32_t i = 0; i < n; ++i) r(s[0]);
      else
        r(word);
      if (second_list)
        for (std::int32_t i = 0; i < n; ++i) r(s[0]);
      else
        r(word);
      std::vector<std::array<double, 4>> more(static_cast<std::size_t>(std::max(0, n - 1)));
      for (auto& rib : more) r(rib[0], rib[1], rib[2], rib[3]);
      if (r.ok() && n >= 2)
        for (std::size_t i = 0; i < more.size(); ++i) rib_sizes[i + 1] = more[i];
    }
    std::int32_t f1 = 1, f2 = 1;
    if (starts_letter(flange, 'L')) f1 = f2 = 2;
    else if (!flange.empty() && flange[0] == 'F') f1 = 1, f2 = 2;
    bool clash = false;
    for (std::int32_t fl = f1; fl <= f2; ++fl)
      for (std::int32_t g = range[0]; g <= range[1]; ++g) {
        if (!box_girder(g)) continue;
        for (std::int32_t p = range[2]; p < range[3]; ++p) {
          if ((code == 0 || code == -1) && n > 0)
            for (std::int32_t r = 1; r <= n; ++r)
              for (int k = 0; k < 4; ++k)
                set_real(table(rib_size_tables[k]), rib_sizes[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k)],
                         g, p, r, fl);
          if (code == -1 || code == 1) {
            WorkArray& count = table(bt::cross_rib_count);
            if (has(count, g, p, fl)) count.integer(g, p, fl) = n;
            std::int32_t where = 0;
            std::vector<double> web[2];
            girder_cross_rib_projection(kind, n, g, p, fl, where, list1, list2, web[0], web[1]);
            if (where != 0) clash = true;
            // Projected lines give distances from the point: stored as sub-panel lengths.
            const bool projected[2] = {kind == 13 || kind == 23 || kind == 15 || kind == 25,
                                       kind == 13 || kind == 23 || kind == 14 || kind == 24};
            for (int w = 0; w < 2; ++w) {
              double previous = 0.0;
              for (std::int32_t r = 1; r <= n; ++r) {
                const double v = web[w][static_cast<std::size_t>(r - 1)];
                set_real(table(bt::cross_rib_position), projected[w] ? v - previous : v, g, p, r, fl, w + 1);
                previous = v;
              }
            }
          }
        }
      }
    if (clash) {
      ++warning_count;
      chk_write(check_unit(), " ");
      chk_list(check_unit(), std::string_view(" Warning: input in [SEC_CROSS_RIB] 324. 横リブの入力"_sj));
      chk_write(check_unit(), "     横リブとダイヤフラムと干渉するかもしれない"_sj);
      chk_write(check_unit(), "    " + std::string(block.row()));
    }
  }
}

void box_complete_cross_ribs() {
  auto& a = areas();
  const auto& m = a.main_girder_model_area;
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
    if (!box_girder(g)) continue;
    const std::int32_t first = secblk::first_point(g), last = secblk::last_point(g);
    for (std::int32_t p = std::max(1, first); p < last; ++p)
      for (std::int32_t fl = 1; fl <= 2; ++fl) {
        const WorkArray& count = table(bt::cross_rib_count);
        const std::int32_t t = has(count, g, p, fl) ? count.integers[count.offset(g, p, fl)] : 0;
        if (t < 0 || t + 1 > rib_capacity()) continue;
        double length[2], start[2], sum[2] = {0.0, 0.0};
        for (int w = 0; w < 2; ++w) {
          const std::int32_t line = 2 * fl - 1 + w;
          start[w] = secblk::get(m.web_point_station, 0.0, g, p, line);
          length[w] = secblk::get(m.web_point_station, 0.0, g, p + 1, line) - start[w];
          for (std::int32_t r = 1; r <= t; ++r) sum[w] += real_or(table(bt::cross_rib_position), 0.0, g, p, r, fl, w + 1);
          set_real(table(bt::cross_rib_position), length[w] - sum[w], g, p, t + 1, fl, w + 1);
        }
        double s[2] = {start[0], start[1]};
        for (std::int32_t r = 1; r <= t + 1; ++r) {
          for (int w = 0; w < 2; ++w) s[w] += real_or(table(bt::cross_rib_position), 0.0, g, p, r, fl, w + 1);
          std::int32_t gg = g, pp = p;
          double at = 0.0;
          girder_station_at(gg, pp, at, s[0], s[1]);
          set_real(table(bt::cross_rib_position), at - secblk::get(m.girder_station, 0.0, g, p), g, p, r, fl, 3);
        }
      }
  }
}

}  // namespace kavo::section
