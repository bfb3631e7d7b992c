// Longitudinal ribs of box-girder flanges: the change positions of [SEC_NUMBER_L_RIB] 325
// and the completion of the change tables (order, default layout, panel codes, spacings).
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "comp_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

using namespace comp;
namespace bt = box_table;

namespace {

int input_unit() { return areas().work_file_unit_area.input_unit; }
int check_unit() { return areas().work_file_unit_area.check_listing_unit; }
double station(std::int32_t g, std::int32_t p) {
  return secblk::get(areas().main_girder_model_area.girder_station, 0.0, g, p);
}
std::int32_t& int_cell(int n, std::int32_t& spare, auto... i) {
  WorkArray& w = table(n);
  return has(w, i...) ? w.integer(i...) : spare;
}
// Spacing capacity of a layout (R + 1) and change capacity (C + 1) of the tables.
long spacing_capacity() {
  const WorkArray& w = table(bt::rib_layout_spacing);
  return w.allocated && w.rank == 5 ? w.extent[2] : 0;
}
long change_capacity() {
  const WorkArray& w = table(bt::rib_change_cross_line);
  return w.allocated && w.rank == 3 ? w.extent[1] : 0;
}

// One side of a 325 row: a list of n spacings, or "等" (equal spacing).
bool read_side(ListReader& r, std::int32_t n, bool list, std::vector<double>& values) {
  values.assign(static_cast<std::size_t>(std::max(0, n)), -1.0);
  if (list) {
    for (double& v : values) r(v);
    return r.ok();
  }
  std::string word;
  r(word);
  return r.ok() && begins_with(word, "等"_sj);
}

struct Change {
  std::int32_t cross_line = 0, cross_rib = 0;
  std::array<std::int32_t, 2> count{};
  std::array<std::vector<double>, 2> spacing;
};

Change load_change(std::int32_t g, std::int32_t k, std::int32_t fl) {
  Change c;
  std::int32_t spare = 0;
  c.cross_line = int_cell(bt::rib_change_cross_line, spare, g, k, fl);
  c.cross_rib = int_cell(bt::rib_change_cross_rib, spare, g, k, fl);
  for (int s = 1; s <= 2; ++s) {
    c.count[static_cast<std::size_t>(s - 1)] = int_cell(bt::rib_layout_count, spare, g, k, fl, s);
    auto& v = c.spacing[static_cast<std::size_t>(s - 1)];
    v.resize(static_cast<std::size_t>(spacing_capacity()));
    for (long i = 1; i <= spacing_capacity(); ++i)
      v[static_cast<std::size_t>(i - 1)] = real_or(table(bt::rib_layout_spacing), 0.0, g, k, i, fl, s);
  }
  return c;
}

void store_change(std::int32_t g, std::int32_t k, std::int32_t fl, const Change& c) {
  std::int32_t spare = 0;
  int_cell(bt::rib_change_cross_line, spare, g, k, fl) = c.cross_line;
  int_cell(bt::rib_change_cross_rib, spare, g, k, fl) = c.cross_rib;
  for (int s = 1; s <= 2; ++s) {
    int_cell(bt::rib_layout_count, spare, g, k, fl, s) = c.count[static_cast<std::size_t>(s - 1)];
    const auto& v = c.spacing[static_cast<std::size_t>(s - 1)];
    for (long i = 1; i <= static_cast<long>(v.size()); ++i)
      set_real(table(bt::rib_layout_spacing), v[static_cast<std::size_t>(i - 1)], g, k, i, fl, s);
  }
}

}  // namespace

bool box_read_sec_number_l_rib(std::int32_t& error_count) {
  const auto& gr = areas().girder_grid_area;
  fill_integers(table(bt::rib_change_count), 0);
  BlockReader block(secblk::block_spec("[SEC_NUMBER_L", "[sec_number_l",
                                       " Unknown input in 325.[SEC_NUMBER_L_RIB] 縦リブの入力(箱桁)"_sj),
                    input_unit(), check_unit());
  if (!block.find()) return false;
  const std::string title = "325.[SEC_NUMBER_L_RIB] 縦リブの入力(箱桁)"_sj;
  bool usable = false;
  while (block.next()) {
    if (begins_with(block.line(), "自動"_sj)) continue;
    std::string g1, g2, cross, flange;
    std::int32_t r = 0, n1 = 0, n2 = 0;
    std::array<std::vector<double>, 2> sides;
    bool read = false;
    for (int form = 0; form < 4 && !read; ++form) {  // list-list, list-等, 等-list, 等-等
      ListReader reader(block.line());
      reader(g1, g2, cross, flange, r, n1, n2);
      // Counts beyond the spacing lists of the tables are outside the format.
      if (!reader.ok() || n1 < 0 || n2 < 0 || n1 > 100 || n2 > 100 || n1 + 1 > spacing_capacity() ||
          n2 + 1 > spacing_capacity())
        break;
      read = read_side(reader, n1, form < 2, sides[0]) && read_side(reader, n2, form % 2 == 0, sides[1]);
    }
    std::array<std::int32_t, 4> range{};
    bool all = true;
    if (read)
      zoz_find_girder_pair({g1, g2, cross, cross}, title, error_count, check_unit(), all, range,
                           gr.main_girder_count, gr.main_girder_names, gr.cross_line_count, gr.cross_line_names);
    if (!read || !all || range[0] < 1 || range[1] < 1 || range[2] < 1) {
      block.report_unknown(error_count);
      continue;
    }
    usable = true;
    for (auto& side : sides)
      for (double& v : side)
        if (v >= 0.0 && v < 5.0) v *= 1000.0;  // metres to millimetres
    secblk::order(range[0], range[1]);
    const std::int32_t c = range[2];
    std::int32_t f1 = 1, f2 = 1;
    if (starts_letter(flange, 'L')) f1 = f2 = 2;
    else if (!flange.empty() && flange[0] == 'F') f1 = 1, f2 = 2;
    bool marked = false, full = false;
    for (std::int32_t fl = f1; fl <= f2; ++fl)
      for (std::int32_t g = range[0]; g <= range[1]; ++g) {
        if (!box_girder(g)) continue;
        std::int32_t spare = 0;
        if (r > int_cell(bt::cross_rib_count, spare, g, c, fl) + 1) {
          marked = true;
          continue;
        }
        std::int32_t& count = int_cell(bt::rib_change_count, spare, g, fl);
        if (count + 1 > change_capacity()) {
          full = true;
          continue;
        }
        Change change;
        change.cross_line = c;
        change.cross_rib = r;
        change.count = {n1, n2};
        for (int s = 0; s < 2; ++s) {
          change.spacing[static_cast<std::size_t>(s)] = sides[static_cast<std::size_t>(s)];
          change.spacing[static_cast<std::size_t>(s)].resize(static_cast<std::size_t>(spacing_capacity()), 0.0);
        }
        store_change(g, ++count, fl, change);
      }
    // One report per row, however many girders and flanges failed; a transverse-rib number
    // beyond the panel's ribs carries its own line before the row.
    if (marked)
      block.report_unknown(error_count, {list_write(std::string_view("                 横リブ番号 ERROR"_sj))});
    else if (full)
      block.report_unknown(error_count);
  }
  return usable;
}

void box_complete_rib_changes(bool ordered, std::int32_t& warning_count) {
  const auto& a = areas();
  const auto& gr = a.girder_grid_area;
  const auto& rc = a.run_control_area;
  const int chk = check_unit();
  for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
    if (!box_girder(g)) continue;
    const std::int32_t first = secblk::first_point(g), last = secblk::last_point(g);
    for (std::int32_t fl = 1; fl <= 2; ++fl) {
      std::int32_t spare = 0;
      const std::int32_t changes = int_cell(bt::rib_change_count, spare, g, fl);
      // 1. Order by cross line, then transverse rib (an exchange sort).
      if (ordered) {
        for (std::int32_t i = 1; i < changes; ++i)
          for (std::int32_t j = i + 1; j <= changes; ++j) {
            Change ci = load_change(g, i, fl), cj = load_change(g, j, fl);
            const bool same = cj.cross_line == ci.cross_line && cj.cross_rib == ci.cross_rib;
            if (cj.cross_line < ci.cross_line || (cj.cross_line == ci.cross_line && cj.cross_rib <= ci.cross_rib)) {
              store_change(g, i, fl, cj);
              store_change(g, j, fl, ci);
            }
            if (same) {
              ++warning_count;
              chk_list(chk, std::string_view(" Warning in 325.[SEC_NUMBER_L_RIB] 縦リブの入力(箱桁)"_sj));
              chk_list(chk, std::string_view("    同じ位置に２回以上縦リブを入力しました"_sj));
              chk_list(chk, std::string_view("    主桁,横桁="_sj + std::string(trim_right(gr.main_girder_names(g).view())) +
                                             ",  " +
                                             std::string(trim_right(gr.cross_line_names(ci.cross_line).view()))));
            }
          }
      }
      // 2. A flange without changes: one layout from the last point along the whole girder.
      const std::int32_t tension = std::max(0, rc.l_rib_count_read[0]);
      const std::int32_t compression = std::max(0, rc.l_rib_count_read[1]);
      if (changes == 0) {
        int_cell(bt::rib_change_cross_line, spare, g, 1, fl) = last;
        int_cell(bt::rib_change_cross_rib, spare, g, 1, fl) = 0;
        int_cell(bt::rib_layout_count, spare, g, 1, fl, 1) = fl == 1 ? compression : tension;
        int_cell(bt::rib_layout_count, spare, g, 1, fl, 2) = fl == 1 ? tension : compression;
      }
      // 3. Panel codes: 10 k + side of the change that governs, -k where change k lies in the panel.
      std::int32_t q = first;
      for (std::int32_t k = 1; k <= changes && q <= last; ++k) {
        const std::int32_t c = int_cell(bt::rib_change_cross_line, spare, g, k, fl);
        const std::int32_t r = int_cell(bt::rib_change_cross_rib, spare, g, k, fl);
        for (std::int32_t p = q; p < c; ++p) int_cell(bt::panel_rib_code, spare, g, p, fl) = 10 * k + 1;
        int_cell(bt::panel_rib_code, spare, g, c, fl) = r != 0 ? -k : (c == last ? 10 * k + 1 : 10 * k + 2);
        q = c + 1;
      }
      for (std::int32_t p = q; p <= last; ++p)
        int_cell(bt::panel_rib_code, spare, g, p, fl) = changes == 0 ? 11 : 10 * changes + 2;
      // 4. Spacings fitted to the flange width at each change.
      for (std::int32_t k = 1; k <= changes; ++k) {
        const std::int32_t c = int_cell(bt::rib_change_cross_line, spare, g, k, fl);
        const std::int32_t r = int_cell(bt::rib_change_cross_rib, spare, g, k, fl);
        const std::int32_t ribs = int_cell(bt::cross_rib_count, spare, g, c, fl);
        const double w0 = real_or(table(bt::web_spacing), 0.0, g, c, fl);
        const double w1 = real_or(table(bt::web_spacing), w0, g, c + 1, fl);
        double width = w0;
        if (r == ribs + 1) {
          width = w1;
        } else if (r != 0) {
          const double panel = station(g, c + 1) - station(g, c);
          const double d = real_or(table(bt::cross_rib_position), 0.0, g, c, r, fl, 3);
          width = std::fabs(panel) > 1e-12 ? w0 + (w1 - w0) * d / panel : w0;
        }
        for (int s = 1; s <= 2; ++s) {
          const std::int32_t n = std::min<std::int32_t>(int_cell(bt::rib_layout_count, spare, g, k, fl, s),
                                                        static_cast<std::int32_t>(spacing_capacity()) - 1);
          if (n < 0) continue;
          WorkArray& sp = table(bt::rib_layout_spacing);
          if (real_or(sp, 0.0, g, k, 1, fl, s) >= 1e-6) {
            double sum = 0.0;
            for (long i = 1; i <= n; ++i) sum += real_or(sp, 0.0, g, k, i, fl, s);
            set_real(sp, width - sum, g, k, n + 1, fl, s);
          } else {
            for (long i = 1; i <= n + 1; ++i) set_real(sp, width / (n + 1), g, k, i, fl, s);
          }
        }
      }
    }
  }
}

}  // namespace kavo::section
