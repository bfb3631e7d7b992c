// Box-girder dimensions: [SEC_BOX_OTHER] 333 with the effective flange widths (shear lag,
// Specifications for Highway Bridges, steel bridges: lambda from b / l with the equivalent
// span), [SEC_BOX_DIA_DZ] 334, [SEC_SIZE_L_RIB] 326 and the web-line plan distances.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "comp_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

using namespace comp;
namespace bt = box_table;

namespace {

int input_unit() { return areas().work_file_unit_area.input_unit; }
int check_unit() { return areas().work_file_unit_area.check_listing_unit; }
bool section_only_run() {
  const std::int32_t mode = areas().run_control_area.analysis_mode;
  return mode == -11 || mode == -12 || mode == -13;
}
double station(std::int32_t g, std::int32_t p) {
  return secblk::get(areas().main_girder_model_area.girder_station, 0.0, g, p);
}
template <class... I>
double value(int n, I... i) {
  return real_or(table(n), 0.0, i...);
}
template <class... I>
void store(int n, double v, I... i) {
  set_real(table(n), v, i...);
}

// Flange selector of blocks 333 and 334: "L..." lower, "F..." both, anything else upper.
void flanges(std::string_view word, std::int32_t& f1, std::int32_t& f2) {
  f1 = f2 = 1;
  if (!word.empty() && (word[0] == 'L' || word[0] == 'l')) f1 = f2 = 2;
  else if (!word.empty() && word[0] == 'F') f1 = 1, f2 = 2;
}

// Girder and cross-line ranges of a row through the look-up that reports missing names.
bool girder_pair(const std::array<std::string, 4>& names, std::string_view title, std::int32_t& error_count,
                 std::array<std::int32_t, 4>& r) {
  const auto& gr = areas().girder_grid_area;
  bool all = true;
  zoz_find_girder_pair(names, title, error_count, check_unit(), all, r, gr.main_girder_count, gr.main_girder_names,
                       gr.cross_line_count, gr.cross_line_names);
  if (!all || r[0] < 1 || r[1] < 1 || r[2] < 1 || r[3] < 1) return false;
  secblk::order(r[0], r[1]);
  secblk::order(r[2], r[3]);
  return true;
}

// Effective width (half of the flange between the webs) for a half-width b and span l.
double span_lambda(double b, double l) {
  const double r = l > 0.0 ? b / l : 1.0;
  if (r <= 0.05) return b;
  if (r < 0.3) return b * (1.1 - 2.0 * r);
  return 0.15 * l;
}
double support_lambda(double b, double l) {
  const double r = l > 0.0 ? b / l : 1.0;
  if (r <= 0.02) return b;
  if (r < 0.3) return b * (1.06 - 3.2 * r + 4.5 * r * r);
  return 0.15 * l;
}

}  // namespace

// A designed box girder: the girder kind of [SEC_LIMIT_VALUE] marks the girders not designed,
// virtual girders and stringers (1, 2, 3), whose box tables stay as the driver set them.
bool box_girder(std::int32_t g) {
  return secblk::is_box(g, secblk::box_code) && secblk::get(areas().main_girder_model_area.limit_value_mark, 0, g) < 1;
}

void box_read_sec_box_other(std::int32_t& error_count) {
  auto& a = areas();
  auto& box = a.box_girder_input_area;
  const double default_projection = a.run_control_area.box_projection_length_mm;
  box.box_dimensions_automatic = 1;
  BlockReader block(secblk::block_spec("[SEC_BOX_O", "[sec_box_o", " Unknown input in [SEC_BOX_OTHER] 333. 箱桁その他寸法"_sj),
                    input_unit(), check_unit());
  if (!block.find()) return;
  const std::string title = "[SEC_BOX_OTHER] 333.箱桁その他寸法"_sj;
  while (block.next()) {
    std::string f[13];
    if (block.read(f[0], f[1]) != IoStatus::ok) {
      block.report_unknown(error_count);
      continue;
    }
    if (begins_with(block.line(), "自動"_sj)) {
      if (starts_letter(f[1], 'N') || section_only_run()) {
        box.box_dimensions_automatic = 0;
        continue;
      }
      box.box_dimensions_automatic = 1;
      break;
    }
    int fields = 13;
    for (; fields >= 8; --fields) {
      ListReader r(block.line());
      for (int i = 0; i < fields; ++i) r(f[i]);
      if (r.ok()) break;
    }
    if (fields == 12) f[12] = "0.0";
    std::array<std::int32_t, 4> range{};
    if (fields < 8 || !girder_pair({f[0], f[1], f[2], f[3]}, title, error_count, range)) {
      block.report_unknown(error_count);
      continue;
    }
    // Value columns 6 to 13: given, or left as they are ("自..." or not in the row).
    double v[14] = {};
    bool given[14] = {}, bad = false;
    for (int j = 6; j <= 13; ++j) {
      const bool taken = j <= 8 || (j <= 11 && fields >= j) || (j >= 12 && fields >= 12);
      if (!taken || begins_with(f[j - 1], "自"_sj)) continue;
      if (list_read(f[j - 1], v[j]) != IoStatus::ok) bad = true;
      given[j] = true;
    }
    if (bad) {
      block.report_unknown(error_count);
      continue;
    }
    std::int32_t f1 = 1, f2 = 1;
    flanges(f[4], f1, f2);
    for (std::int32_t fl = f1; fl <= f2; ++fl)
      for (std::int32_t g = range[0]; g <= range[1]; ++g) {
        if (!box_girder(g)) continue;
        for (std::int32_t p = range[2]; p <= range[3]; ++p) {
          if (given[9]) store(bt::web_spacing, v[9], g, p, fl);
          if (given[8]) store(bt::cross_fall_diff, v[8] / 1000.0, g, p, 2 * fl - 1);
          store(bt::flange_projection, given[6] ? v[6] : default_projection, g, p, 2 * fl - 1);
          store(bt::flange_projection, given[7] ? v[7] : default_projection, g, p, 2 * fl);
          store(bt::left_web_distance, given[10] ? v[10] : value(bt::web_spacing, g, p, fl) * 0.5, g, p, fl);
          store(bt::cross_fall_diff, given[11] ? v[11] / 1000.0 : -value(bt::cross_fall_diff, g, p, 2 * fl - 1), g, p,
                2 * fl);
          if (given[12]) {
            const double width = std::fabs(v[12]) / 1000.0, x = given[13] ? v[13] : 0.0;
            if (std::fabs(x) <= 1e-6 || p == secblk::first_point(g)) {
              store(bt::effective_width, width, g, p, fl, 1);
            } else if (p == range[3]) {
              store(bt::effective_width, width, g, p, fl, 2);
              store(bt::effective_change_pos, x / 1000.0, g, p, fl);
            }
          } else if (section_only_run()) {
            store(bt::effective_width, value(bt::web_spacing, g, p, fl) * 0.0005, g, p, fl, 1);
          }
        }
      }
  }
}

void box_effective_widths_automatic() {
  const auto& a = areas();
  const auto& m = a.main_girder_model_area;
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
    if (!box_girder(g)) continue;
    const std::int32_t n = secblk::get(m.girder_span_count, 0, g);
    auto support = [&](std::int32_t j) { return secblk::get(m.girder_support_line, 0, g, j); };
    auto half = [&](std::int32_t p, std::int32_t fl) { return value(bt::web_spacing, g, p, fl) * 0.0005; };
    // Half-width at distance x from point s, between the two points around it.
    auto half_at = [&](std::int32_t s, std::int32_t last, double x, std::int32_t fl) {
      std::int32_t c = s;
      while (c < last && station(g, c + 1) - station(g, s) <= x) ++c;
      if (c >= last) return half(last, fl);
      const double d0 = station(g, c) - station(g, s), d1 = station(g, c + 1) - station(g, s);
      return d1 - d0 > 1e-10 ? half(c, fl) + (half(c + 1, fl) - half(c, fl)) * (x - d0) / (d1 - d0) : half(c, fl);
    };
    double previous = 0.0;
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::int32_t S = support(i), A = support(i + 1);
      if (S < 1 || A <= S) continue;
      const double L = station(g, A) - station(g, S);
      const double next = i < n ? station(g, support(i + 2)) - station(g, A) : 0.0;
      const double l = n == 1 ? L : (i == 1 || i == n) ? 0.8 * L : 0.6 * L;
      const double ll = 0.2 * (previous + L), lr = 0.2 * (L + next);
      for (std::int32_t fl = 1; fl <= 2; ++fl) {
        auto d = [&](std::int32_t c) { return station(g, c) - station(g, S); };
        std::int32_t c = S;
        if (i > 1) {  // left support zone
          std::int32_t end = S;
          while (end < A && d(end + 1) <= 0.2 * L) ++end;
          const double ls = support_lambda(half(S, fl), ll);
          const double lb = span_lambda(half_at(S, A, 0.2 * L, fl), l);
          for (std::int32_t z = S; z <= end; ++z)
            store(bt::effective_width, ls + (lb - ls) * d(z) / (0.2 * L), g, z, fl, 1);
          if (end < A && d(end + 1) > 0.2 * L) {
            store(bt::effective_width, lb, g, end, fl, 2);
            store(bt::effective_change_pos, 0.2 * L - d(end), g, end, fl);
          }
          c = end + 1;
        }
        std::int32_t middle_end = A;
        if (i < n) {
          middle_end = c - 1;
          for (std::int32_t z = c; z <= A && d(z) <= 0.8 * L; ++z) middle_end = z;
        }
        for (std::int32_t z = c; z <= middle_end; ++z)
          store(bt::effective_width, span_lambda(half(z, fl), l), g, z, fl, 1);
        if (i < n) {  // right support zone
          auto e = [&](std::int32_t z) { return station(g, A) - station(g, z); };
          const double ls = support_lambda(half(A, fl), lr);
          const double lb = span_lambda(half_at(S, A, 0.8 * L, fl), l);
          for (std::int32_t z = middle_end + 1; z <= A; ++z)
            store(bt::effective_width, ls + (lb - ls) * e(z) / (0.2 * L), g, z, fl, 1);
          if (middle_end >= S && e(middle_end) > 0.2 * L) {
            store(bt::effective_width, lb, g, middle_end, fl, 2);
            store(bt::effective_change_pos, e(middle_end) - 0.2 * L, g, middle_end, fl);
          }
        }
      }
      previous = L;
    }
  }
}

void box_effective_widths_complete() {
  const auto& a = areas();
  for (std::int32_t fl = 1; fl <= 2; ++fl)
    for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
      if (!box_girder(g)) continue;
      const std::int32_t first = secblk::first_point(g), last = secblk::last_point(g);
      auto at_point = [&](std::int32_t p) { return value(bt::effective_width, g, p, fl, 1); };
      auto beyond = [&](std::int32_t p) { return value(bt::effective_width, g, p, fl, 2); };
      auto change = [&](std::int32_t p) { return value(bt::effective_change_pos, g, p, fl); };
      struct Anchor {
        std::int32_t point = 0;  // the last point of the segment that ends at the anchor
        double position = 0.0, width = 0.0;
        std::int32_t source = 0;  // the point whose row gave it: the next search starts after it
      };
      // The anchor of a second width; a negative change position lies in the panel before.
      auto second_anchor = [&](std::int32_t p) {
        return Anchor{change(p) < 0.0 && p > first ? p - 1 : p, station(g, p) + change(p), beyond(p), p};
      };
      std::int32_t i0 = 0;
      for (std::int32_t p = first; p >= 1 && p <= last && i0 == 0; ++p)
        if (beyond(p) > 1e-6) i0 = p;
      if (i0 == 0) continue;
      std::int32_t j0 = 0;
      for (std::int32_t p = first; p < i0; ++p)
        if (at_point(p) > 1e-6) j0 = p;
      Anchor current;
      if (j0 > 0) {
        for (std::int32_t p = first; p <= j0; ++p)
          if (at_point(p) <= 1e-6) store(bt::effective_width, at_point(j0), g, p, fl, 1);
        current = {j0, station(g, j0), at_point(j0), j0};
      } else {
        const std::int32_t upto = change(i0) < 0.0 ? i0 - 1 : i0;
        for (std::int32_t p = first; p <= upto; ++p) store(bt::effective_width, beyond(i0), g, p, fl, 1);
        current = second_anchor(i0);
      }
      while (true) {
        // The next width at a point and the next second width are looked for apart, each over
        // all later points; the nearer wins and a tie keeps the width at the point. The search
        // goes on after the source point, so an anchor in the panel before its point (negative
        // change position) is not found again.
        Anchor next;
        bool found = false;
        for (std::int32_t p = current.source + 1; p <= last && !found; ++p)
          if (at_point(p) > 1e-6) {
            next = {p, station(g, p), at_point(p), p};
            found = true;
          }
        for (std::int32_t p = current.source + 1; p <= last; ++p)
          if (beyond(p) > 1e-6) {
            const Anchor s = second_anchor(p);
            if (!found || s.position < next.position) next = s;
            found = true;
            break;
          }
        if (!found) break;
        for (std::int32_t p = current.point + 1; p <= next.point; ++p) {
          const double span = next.position - current.position;
          const double w = std::fabs(span) > 1e-10
                               ? current.width + (next.width - current.width) * (station(g, p) - current.position) / span
                               : next.width;
          store(bt::effective_width, w, g, p, fl, 1);
        }
        current = next;
      }
      for (std::int32_t p = current.point + 1; p <= last; ++p) store(bt::effective_width, current.width, g, p, fl, 1);
    }
}

void box_read_sec_box_dia_dz(std::int32_t& error_count) {
  auto& box = areas().box_girder_input_area;
  box.diaphragm_cross_fall_automatic = 1;
  BlockReader block(
      secblk::block_spec("[SEC_BOX_D", "[sec_box_d", " Unknown input in 334.[SEC_BOX_DIA_DZ]  箱桁ダイヤフラムDZの入力"_sj),
      input_unit(), check_unit());
  if (!block.find()) return;
  const std::string title = "334.[SEC_BOX_DIA_DZ]   箱桁ダイヤフラムDZの入力"_sj;
  while (block.next()) {
    std::string f[7];
    if (block.read(f[0], f[1]) != IoStatus::ok) {
      block.report_unknown(error_count);
      continue;
    }
    if (begins_with(block.line(), "自動"_sj)) {
      if (starts_letter(f[1], 'N')) {
        box.diaphragm_cross_fall_automatic = 0;
        continue;
      }
      box.diaphragm_cross_fall_automatic = 1;
      break;
    }
    int fields = 7;
    if (block.read(f[0], f[1], f[2], f[3], f[4], f[5], f[6]) != IoStatus::ok) {
      fields = 6;
      if (block.read(f[0], f[1], f[2], f[3], f[4], f[5]) != IoStatus::ok) fields = 0;
    }
    std::array<std::int32_t, 4> range{};
    if (fields == 0 || !girder_pair({f[0], f[1], f[2], f[3]}, title, error_count, range)) {
      block.report_unknown(error_count);
      continue;
    }
    enum class Kind { none, perpendicular, number };
    Kind kind[2] = {Kind::none, Kind::none};
    double v[2] = {};
    bool bad = false;
    for (int i = 0; i < fields - 5; ++i) {
      const std::string& w = f[5 + i];
      if (begins_with(w, "自"_sj)) continue;
      if (begins_with(w, "直"_sj)) kind[i] = Kind::perpendicular;
      else if (list_read(w, v[i]) == IoStatus::ok) kind[i] = Kind::number;
      else bad = true;
    }
    if (bad) {
      block.report_unknown(error_count);
      continue;
    }
    std::int32_t f1 = 1, f2 = 1;
    flanges(f[4], f1, f2);
    for (std::int32_t fl = f1; fl <= f2; ++fl)
      for (std::int32_t g = range[0]; g <= range[1]; ++g) {
        if (!box_girder(g)) continue;
        for (std::int32_t p = range[2]; p <= range[3]; ++p) {
          const std::int32_t left = 2 * fl - 1, right = 2 * fl;
          if (kind[0] == Kind::number) store(bt::dia_cross_fall_diff, v[0] / 1000.0, g, p, left);
          if (kind[0] == Kind::perpendicular)
            store(bt::dia_cross_fall_diff, value(bt::cross_fall_diff, g, p, left), g, p, left);
          if (kind[1] == Kind::none)
            store(bt::dia_cross_fall_diff, -value(bt::dia_cross_fall_diff, g, p, left), g, p, right);
          if (kind[1] == Kind::number) store(bt::dia_cross_fall_diff, v[1] / 1000.0, g, p, right);
          if (kind[1] == Kind::perpendicular)
            store(bt::dia_cross_fall_diff, value(bt::cross_fall_diff, g, p, right), g, p, right);
        }
      }
  }
}

void box_read_sec_size_l_rib(std::int32_t& error_count) {
  const auto& a = areas();
  const auto& gr = a.girder_grid_area;
  const auto& m = a.main_girder_model_area;
  BlockSpec reader_spec;
  reader_spec.keyword = {"[SEC_SIZE_L", "[sec_size_l"};
  reader_spec.report.lead = {{" ", false}};
  reader_spec.report.title = {" Unknown input it [SEC_SIZE_L_RIB] 縦リブの寸法の入力(箱桁)"_sj, true};
  BlockReader block(reader_spec, input_unit(), check_unit());
  if (!block.find()) return;
  const std::string label = "[SEC_SIZE_L_RIB] 縦リブの寸法の入力(箱桁):  "_sj;
  bool lenient = false;
  while (block.next()) {
    if (begins_with(block.line(), "自動"_sj)) {
      if (a.design_driver_area.section_point_method > 0) break;
      lenient = true;
      continue;
    }
    std::string f[5], side;
    double bi = 0, hi = 0, ti = 0, ri = 0, distance = 0;
    const std::string line = block.line();
    auto reads = [&](auto&... values) { return list_read(line, f[0], f[1], f[2], f[3], f[4], values...) == IoStatus::ok; };
    bool ok = reads();
    if (ok) {
      if (reads(bi, hi, ti, ri, side, distance)) {
      } else if (side.clear(), distance = 0, reads(bi, hi, ti, ri)) {
      } else if (hi = 0, side.clear(), distance = 0, reads(bi, ti, ri, side, distance)) {
      } else if (side.clear(), distance = 0, reads(bi, ti, ri)) {
      } else if (ri = 0, side.clear(), distance = 0, reads(bi, ti, side, distance)) {
      } else if (side.clear(), distance = 0, reads(bi, ti)) {
      } else {
        ok = false;
      }
    }
    if (!ok) {
      if (!lenient) block.report_unknown(error_count);
      continue;
    }
    if (begins_with(side, "中"_sj) || begins_with(side, "c")) side = "CENTER";
    else if (begins_with(side, "左"_sj) || begins_with(side, "l")) side = "LEFT";
    else if (begins_with(side, "右"_sj) || begins_with(side, "r")) side = "RIGHT";
    const std::int32_t g1 = zoz_find_name_index(f[0], error_count, check_unit(), gr.main_girder_count,
                                                gr.main_girder_names, label + "主桁始名入力エラー   "_sj);
    const std::int32_t g2 = zoz_find_name_index(f[1], error_count, check_unit(), gr.main_girder_count,
                                                gr.main_girder_names, label + "主桁終名入力エラー   "_sj);
    if (g1 == 0 || g2 == 0) {
      if (!lenient) block.report_unknown(error_count);
      continue;
    }
    std::int32_t f1 = 1, f2 = 2;
    if (starts_letter(f[4], 'L') || begins_with(f[4], "下"_sj)) f1 = f2 = 2;
    else if (starts_letter(f[4], 'U') || begins_with(f[4], "上"_sj)) f1 = f2 = 1;
    for (std::int32_t g = g1; g <= g2; ++g) {
      if (!box_girder(g)) continue;
      if (!trim(side).empty()) {
        WorkArray& word = table(bt::long_rib_side_word);
        if (has(word, g)) word.set_text(side.substr(0, safe_cut_length(side, 6)), g);
        store(bt::long_rib_side_distance, distance, g);
      }
      // The girder's own section names.
      const std::int32_t count = secblk::get(m.section_count, 0, g);
      NameTable sections;
      sections.resize(std::max(0, count));
      for (std::int32_t s = 1; s <= count; ++s) sections(s) = secblk::get(m.section_names, FixedText<20>(), g, s);
      std::int32_t silent = -1;
      std::int32_t& counter = lenient ? silent : error_count;
      std::int32_t s1 = zoz_find_name_index(f[2], counter, check_unit(), count, sections, label + "断面始名入力エラー   "_sj);
      std::int32_t s2 = zoz_find_name_index(f[3], counter, check_unit(), count, sections, label + "断面終名入力エラー   "_sj);
      if (s1 == 0 || s2 == 0) {
        if (!lenient) block.report_unknown(error_count);
        break;
      }
      secblk::order(s1, s2);
      const double size[4] = {bi, hi, ti, ri};
      for (std::int32_t s = s1; s <= s2; ++s)
        for (std::int32_t fl = f1; fl <= f2; ++fl)
          for (int k = 0; k < 4; ++k) store(bt::long_rib_size, size[k], g, s, fl, k + 1);
    }
  }
}

void box_web_line_plan_distances() {
  auto& a = areas();
  auto& box = a.box_girder_input_area;
  const auto& m = a.main_girder_model_area;
  const auto& web = a.alignment_distance_tables.web_point;
  const std::int32_t ng = a.girder_grid_area.main_girder_count, nc = a.girder_grid_area.cross_line_count;
  if (!box.web_line_plan_distance.allocated()) {
    box.web_line_plan_distance.resize(std::max(0, ng), std::max(0, nc), 4);
    box.web_line_plan_distance_ratio.resize(std::max(0, ng), std::max(0, nc), 4);
    box.web_line_plan_distance_ratio.fill(1.0);
  }
  for (std::int32_t g = 1; g <= ng; ++g) {
    if (!box_girder(g)) continue;
    for (std::int32_t p = secblk::first_point(g); p >= 1 && p <= secblk::last_point(g); ++p) {
      const double x0 = secblk::get(m.girder_point_xyz, 0.0, g, p, 1), y0 = secblk::get(m.girder_point_xyz, 0.0, g, p, 2);
      for (std::int32_t k = 1; k <= 4; ++k) {
        const double xk = secblk::get(web, x0, g, p, k, 1), yk = secblk::get(web, y0, g, p, k, 2);
        const double distance = 1000.0 * std::hypot(xk - x0, yk - y0);
        secblk::put(box.web_line_plan_distance, distance, g, p, k);
        // Nominal dimension of 333: the left web distance, or the web spacing beyond it.
        const std::int32_t fl = k <= 2 ? 1 : 2;
        const double left = value(bt::left_web_distance, g, p, fl);
        const double nominal = k % 2 == 1 ? left : value(bt::web_spacing, g, p, fl) - left;
        // A nominal dimension of zero has no ratio: the true width is taken as nominal.
        secblk::put(box.web_line_plan_distance_ratio, std::fabs(nominal) > 1e-9 ? distance / nominal : 1.0, g, p, k);
      }
    }
  }
}

ReadOutcome zoz_check_rib_positions() {
  auto& a = areas();
  const auto& gr = a.girder_grid_area;
  if (gr.main_girder_count < 1) return ReadOutcome::go_on;
  const int chk = check_unit();
  std::int32_t faults = 0;
  auto int_at = [](int n, auto... i) {
    const WorkArray& w = table(n);
    return has(w, i...) ? w.integers[w.offset(i...)] : 0;
  };
  for (std::int32_t g = 1; g <= gr.main_girder_count; ++g)
    for (std::int32_t fl = 1; fl <= 2; ++fl) {
      const std::int32_t changes = int_at(bt::rib_change_count, g, fl);
      for (std::int32_t k = 1; k <= changes; ++k) {
        const std::int32_t p = int_at(bt::rib_change_cross_line, g, k, fl);
        const std::int32_t r = int_at(bt::rib_change_cross_rib, g, k, fl);
        const std::string girder(trim_right(gr.main_girder_names(g).view()));
        const std::string where = p >= 1 && p <= gr.cross_line_count
                                      ? std::string(trim_right(gr.cross_line_names(p).view()))
                                      : std::to_string(p);
        const std::string names = "    主桁,変化位置の横桁="_sj + girder + ",  " + where;
        if (p < secblk::first_point(g) || p >= secblk::last_point(g)) {
          ++faults;
          chk_list(chk, std::string_view(" Error in 325.縦リブ (或いは：324.横リブ)"_sj));
          chk_list(chk, std::string_view("    縦リブ変化位置の横桁名を入力エラー："_sj));
          chk_list(chk, std::string_view(names));
          continue;
        }
        const std::int32_t t = int_at(bt::cross_rib_count, g, p, fl);
        if (t < r) {
          ++faults;
          chk_list(chk, std::string_view(" Error in 325.縦リブ (或いは：324.横リブ)"_sj));
          chk_list(chk, std::string_view("    縦リブ変化位置の横リブ番号を入力エラー："_sj));
          chk_list(chk, std::string_view(names));
          chk_list(chk, std::string_view("    縦リブ変化位置の横リブ番号="_sj), r);
          chk_list(chk, std::string_view("    ＞　本横桁区間の横リブ本数="_sj), t);
        }
      }
    }
  if (faults == 0) return ReadOutcome::go_on;
  platform::rt().message_box("基本データの入力には： Error(325.縦リブ,324.横リブ) in Your Data,"_sj +
                                 "\nSee *.chk & Correct *.ZOZ, Then try again !  ",
                             "PRESS <ENTER> KEY TO Exit(Continue) ...", platform::MsgButtons::ok,
                             platform::MsgIcon::information);
  for (const std::string* line : {&" "_sj, &"プログラムは自動に終了します．"_sj, &" "_sj,
                                  &"N05:メモ帳(NOTEPAD.EXE)を終了してください！"_sj, &"終了しないと継続できません！"_sj})
    chk_list(chk, std::string_view(*line));
  show_check_listing(chk, a.run_file_names_area.check_listing_path, true);
  return ReadOutcome::stop_input_errors;
}

}  // namespace kavo::section
