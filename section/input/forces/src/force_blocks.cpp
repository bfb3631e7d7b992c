// Section-force blocks 291-296 and splice-force blocks 391-396: readers and the writers of
// the rewrite.
#include "kavo/section/input/force_blocks.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {
namespace {

constexpr std::array<ForceKind, 6> section_kinds{{
    {"[SEC_SF_MY", "[sec_sf_my", 5},
    {"[SEC_SF_SZ", "[sec_sf_sz", 3},
    {"[SEC_SF_MJ", "[sec_sf_mj", 4},
    {"[SEC_SF_N", "[sec_sf_n", 1},
    {"[SEC_SF_MZ", "[sec_sf_mz", 6},
    {"[SEC_SF_SY", "[sec_sf_sy", 2},
}};
constexpr std::array<ForceKind, 6> splice_kinds{{
    {"[SPL_SF_MY", "[spl_sf_my", 5},
    {"[SPL_SF_SZ", "[spl_sf_sz", 3},
    {"[SPL_SF_MJ", "[spl_sf_mj", 4},
    {"[SPL_SF_N", "[spl_sf_n", 1},
    {"[SPL_SF_MZ", "[spl_sf_mz", 6},
    {"[SPL_SF_SY", "[spl_sf_sy", 2},
}};

bool kind_ok(int k) { return k >= 1 && k <= 6; }

// " Unknown input in 29k [SEC_SF_..]" padded to 42 characters, written list-directed; then
// the row after four blanks and a line of four blanks.
BlockSpec force_block_spec(std::string_view block_digits, int k, const ForceKind& kind) {
  BlockSpec reader_spec;
  reader_spec.keyword = {kind.upper, kind.lower};
  // The keyword is shown with its closing bracket, as the block heading reads.
  std::string title = std::string(" Unknown input in ") + std::string(block_digits) + std::to_string(k) + " " +
                      fit(std::string(kind.upper) + "]", 20);
  reader_spec.report.lead = {};
  reader_spec.report.title = {fit(title, 42), true};
  reader_spec.report.tail = {{"    ", false}};
  return reader_spec;
}

// The name column of a written row: the name without trailing blanks, then blanks to 10
// bytes, at least one.
std::string name_column(std::string_view name) {
  std::string s(trim_right(name));
  s.append(s.size() < 10 ? 10 - s.size() : 1, ' ');
  return s;
}

std::string row_text(std::string_view name1, std::string_view name2, const double* v, int written, int all) {
  double largest = 0;
  for (int i = 0; i < all; ++i) largest = std::max(largest, std::fabs(v[i]));
  std::string s = "  " + name_column(name1) + name_column(name2);
  for (int i = 0; i < written; ++i) s += " " + force_field(v[i], largest);
  return std::string(trim_right(s));
}

bool section_only(std::int32_t source) { return source == -11 || source == -12 || source == -13; }

}  // namespace

const ForceKind& section_force_kind(int k) { return section_kinds.at(static_cast<std::size_t>(k - 1)); }
const ForceKind& splice_force_kind(int k) { return splice_kinds.at(static_cast<std::size_t>(k - 1)); }

std::string force_field(double value, double largest_magnitude) {
  if (largest_magnitude < 99999.0) return fmt_f(value, 10, 3);
  if (largest_magnitude < 999990.0) return fmt_f(value, 11, 3);
  if (largest_magnitude < 9999900.0) return fmt_f(value, 12, 3);
  return fmt_d(value, 13, 6);
}

// ---- 291-296 ------------------------------------------------------------------------------

namespace {
// "291 [SEC_SF_MY]": the block as the warnings name it.
std::string block_label(std::string_view digits, int k, const ForceKind& kind) {
  return std::string(digits) + std::to_string(k) + " " + std::string(kind.upper) + "]";
}
}  // namespace

void zoz_read_section_force_rows(int& data_unit, int& check_unit, std::int32_t& error_count, int& k) {
  std::int32_t warnings = 0;
  zoz_read_section_force_rows(data_unit, check_unit, error_count, warnings, k);
}

void zoz_read_section_force_rows(int& data_unit, int& check_unit, std::int32_t& error_count,
                                 std::int32_t& warning_count, int& k) {
  if (!kind_ok(k)) return;
  const ForceKind& kind = section_force_kind(k);
  BlockReader reader(force_block_spec("29", k, kind), data_unit, check_unit);
  if (!reader.find()) return;

  SectionAreas& a = areas();
  const GirderGridArea& grid = a.girder_grid_area;
  Array4<double>& f = a.main_girder_model_area.section_force;
  const bool one_element = section_only(a.run_control_area.analysis_mode);
  const int s = kind.component;

  while (reader.next()) {
    std::string girder, cross;
    std::array<double, 8> v{};
    std::int32_t g = 0, m = 0;
    bool ok = false;
    if (one_element) {
      if (reader.read(girder, cross, v[0], v[1], v[2], v[3]) == IoStatus::ok) {
        ok = true;
      } else {
        v.fill(0.0);
        ok = reader.read(girder, cross) == IoStatus::ok;
      }
      for (int c = 0; c < 4; ++c) v[4 + c] = v[c];
      g = 1;
      m = 1;
    } else {
      ok = reader.read(girder, cross, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]) == IoStatus::ok;
      if (ok) {
        std::int32_t silent = -1;
        g = zoz_find_name_index(girder, silent, check_unit, grid.main_girder_count, grid.main_girder_names, "");
        // The last cross line starts no element.
        m = zoz_find_name_index(cross, silent, check_unit, grid.cross_line_count - 1, grid.cross_line_names, "");
        ok = g > 0 && m > 0;
      }
    }
    // A table that does not hold the element is a fault of the set-up; the row cannot be kept.
    if (ok && !f.in_bounds({g, m, 4, s + 6})) ok = false;
    if (!ok) {
      reader.report_unknown(error_count);
      continue;
    }
    // Two names and eight values (a section-only run takes the first four, so four is a whole
    // row there as well); anything else means a value split in two or a stray one.
    const int values = count_fields(reader.row()) - 2;
    if (values > 8 || (one_element ? values != 4 && values != 8 : values != 8))
      warn_extra_values(check_unit, warning_count, block_label("29", k, kind), reader.row());
    for (int c = 1; c <= 4; ++c) {
      f(g, m, c, s) = 0.0 - v[static_cast<std::size_t>(c - 1)];
      f(g, m, c, s + 6) = 0.0 - v[static_cast<std::size_t>(c + 3)];
    }
  }
}

void zoz_write_force_templates(int& k) {
  if (!kind_ok(k)) return;
  static const std::array<std::pair<std::string, std::string>, 6> lines{{
      {"[SEC_SF_MY]  291.断面力面内 MY (kN･m)"_sj, "[END_SEC_SF_MY] 291.断面力面内 MY (kN･m)"_sj},
      {"[SEC_SF_SZ]  292.断面力面内 SZ (kN)"_sj, "[END_SEC_SF_SZ] 292.断面力面内 SZ (kN)"_sj},
      {"[SEC_SF_MJ]  293.断面力捩り MJ (kN･m)"_sj, "[END_SEC_SF_MJ] 293.断面力捩り MJ (kN･m)"_sj},
      {"[SEC_SF_N]   294.断面力軸力 N  (kN)"_sj, "[END_SEC_SF_N]  294.断面力軸力 N  (kN)"_sj},
      {"[SEC_SF_MZ]  295.断面力面外 MZ (kN･m)"_sj, "[END_SEC_SF_MZ] 295.断面力面外 MZ (kN･m)"_sj},
      {"[SEC_SF_SY]  296.断面力面外 SY (kN)"_sj, "[END_SEC_SF_SY] 296.断面力面外 SY (kN)"_sj},
  }};
  UnitTable& units = unit_table();
  const auto& [head, end] = lines[static_cast<std::size_t>(k - 1)];
  units.write_line(new_data_file_unit, head);
  units.write_line(new_data_file_unit,
                   "! 主桁名    横桁始       始端最大   始端最小   始端前死   始端後死     終端最大  終端最小  終端前死   終端後死"_sj);

  const SectionAreas& a = areas();
  const GirderGridArea& grid = a.girder_grid_area;
  const MainGirderModelArea& model = a.main_girder_model_area;
  const Array4<double>& f = model.section_force;
  const int s = section_force_kind(k).component;
  const int written = section_only(a.run_control_area.analysis_mode) ? 4 : 8;
  for (std::int32_t g = 1; g <= grid.main_girder_count; ++g) {
    if (!model.first_cross_line.in_bounds({g}) || !model.panel_count.in_bounds({g})) continue;
    const std::int32_t first = model.first_cross_line(g);
    for (std::int32_t m = first; m <= first + model.panel_count(g) - 1; ++m) {
      if (!f.in_bounds({g, m, 4, s + 6}) || !grid.cross_line_names.in_bounds({m})) continue;
      double v[8];
      for (int c = 1; c <= 4; ++c) {
        v[c - 1] = 0.0 - f(g, m, c, s);
        v[c + 3] = 0.0 - f(g, m, c, s + 6);
      }
      units.write_line(new_data_file_unit,
                       row_text(grid.main_girder_names(g).view(), grid.cross_line_names(m).view(), v, written, 8));
    }
  }
  units.write_line(new_data_file_unit, end);
  units.write_line(new_data_file_unit, "");
}

// ---- 391-396 ------------------------------------------------------------------------------

void zoz_read_splice_forces(int& data_unit, int& check_unit, std::int32_t& error_count, int& report_switch,
                            int& k) {
  std::int32_t warnings = 0;
  zoz_read_splice_forces(data_unit, check_unit, error_count, warnings, report_switch, k);
}

void zoz_read_splice_forces(int& data_unit, int& check_unit, std::int32_t& error_count, std::int32_t& warning_count,
                            int& report_switch, int& k) {
  if (!kind_ok(k)) return;
  MainGirderModelArea& model = areas().main_girder_model_area;
  std::int32_t& flag = model.splice_force_auto[k - 1];
  flag = 1;
  const ForceKind& kind = splice_force_kind(k);
  BlockReader reader(force_block_spec("39", k, kind), data_unit, check_unit);
  if (!reader.find()) return;

  const GirderGridArea& grid = areas().girder_grid_area;
  Array4<double>& table = model.splice_force;
  auto reject = [&] {
    if (report_switch == 1) reader.report_unknown(error_count);
  };
  bool stored = false;  // the last data row was stored
  while (reader.next()) {
    std::string name1, name2;
    if (reader.read(name1, name2) != IoStatus::ok) {
      if (!stored) reject();
      continue;
    }
    if (begins_with(reader.line(), "自動"_sj)) {
      if (begins_with(name2, "N") || begins_with(name2, "n")) {
        flag = 0;
        continue;
      }
      flag = 1;
      return;
    }
    std::array<double, 4> v{};
    if (reader.read(name1, name2, v[0], v[1], v[2], v[3]) != IoStatus::ok) {
      stored = false;
      reject();
      continue;
    }
    std::int32_t silent = -1;
    const std::int32_t g =
        zoz_find_name_index(name1, silent, check_unit, grid.main_girder_count, grid.main_girder_names, "");
    std::int32_t s = 0;
    if (g > 0 && model.section_count.in_bounds({g})) {
      const std::int32_t n = std::min<std::int32_t>(model.section_count(g),
                                                    static_cast<std::int32_t>(model.section_names.extent(2)));
      for (std::int32_t i = 1; i <= n && s == 0; ++i)
        if (model.section_names(g, i) == trim_right(name2)) s = i;
    }
    if (g == 0 || s == 0 || !table.in_bounds({g, s, 4, kind.component})) {
      stored = false;
      reject();
      continue;
    }
    if (count_fields(reader.row()) > 6)
      warn_extra_values(check_unit, warning_count, block_label("39", k, kind), reader.row());
    for (int c = 1; c <= 4; ++c) table(g, s, c, kind.component) = 0.0 - v[static_cast<std::size_t>(c - 1)];
    stored = true;
  }
}

void zoz_copy_block(std::string_view upper, std::string_view lower, int source_unit) {
  UnitTable& units = unit_table();
  if (units.rewind(source_unit) != IoStatus::ok) return;
  const std::string_view up = trim_right(upper), low = trim_right(lower);
  std::string line;
  bool found = false;
  while (!found) {
    if (units.read_line(source_unit, line) != IoStatus::ok) return;
    const std::string_view probe = trim_left(line);
    found = begins_with(probe, up) || begins_with(probe, low);
  }
  units.write_line(new_data_file_unit, trim_right(line));
  const std::string keyword(trim_right(trim_left(line).substr(0, trim_left(line).find(' '))));
  bool ended = false;
  while (units.read_line(source_unit, line) == IoStatus::ok) {
    const std::string_view probe = trim_left(line);
    // Without its end line the copy stops before the next block: copying that block too
    // would put a stale copy ahead of the one the rewrite writes, and readers take the first.
    if (begins_with(probe, "[") && !begins_with(probe, "[E") && !begins_with(probe, "[e")) break;
    units.write_line(new_data_file_unit, trim_right(line));
    if (begins_with(probe, "[E") || begins_with(probe, "[e")) {
      ended = true;
      break;
    }
  }
  units.write_line(new_data_file_unit, "");
  if (!ended) {
    const int check = areas().work_file_unit_area.check_listing_unit;
    if (units.is_open(check)) {
      chk_write(check, " ");
      chk_write(check, " Warning: ブロック "_sj + keyword +
                           " に END の行がありません．写しは次のブロックの前（またはファイルの終わり）で終えました．"_sj);
    }
  }
}

void zoz_write_splice_force_blocks(int& k) {
  if (!kind_ok(k)) return;
  const SectionAreas& a = areas();
  const MainGirderModelArea& model = a.main_girder_model_area;
  const ForceKind& kind = splice_force_kind(k);
  if (model.splice_force_auto[k - 1] == 0) {
    zoz_copy_block(kind.upper, kind.lower, old_data_file_unit);
    return;
  }
  static const std::array<std::pair<std::string, std::string>, 6> lines{{
      {"[SPL_SF_MY]  391.継手部面内 MY (kN･m)"_sj, "[END_SPL_SF_MY]  391.継手部面内 MY (kN･m)"_sj},
      {"[SPL_SF_SZ]  392.継手部面内 SZ (kN)"_sj, "[END_SPL_SF_SZ]  392.継手部面内 SZ (kN)"_sj},
      {"[SPL_SF_MJ]  393.継手部捩り MJ (kN･m)"_sj, "[END_SPL_SF_MJ]  393.継手部捩り MJ (kN･m)"_sj},
      {"[SPL_SF_N]   394.継手部軸力 N  (kN)"_sj, "[END_SPL_SF_N]   394.継手部軸力 N  (kN)"_sj},
      {"[SPL_SF_MZ]  395.継手部面外 MZ (kN･m)"_sj, "[END_SPL_SF_MZ]  395.継手部面外 MZ (kN･m)"_sj},
      {"[SPL_SF_SY]  396.継手部面外 SY (kN)"_sj, "[END_SPL_SF_SY]  396.継手部面外 SY (kN)"_sj},
  }};
  UnitTable& units = unit_table();
  const auto& [head, end] = lines[static_cast<std::size_t>(k - 1)];
  units.write_line(new_data_file_unit, head);
  units.write_line(new_data_file_unit, "! 主桁名    断面名       最大     最小       前死       後死"_sj);
  const GirderGridArea& grid = a.girder_grid_area;
  const Array4<double>& table = model.splice_force;
  for (std::int32_t g = 1; g <= grid.main_girder_count; ++g) {
    if (!model.section_count.in_bounds({g})) continue;
    for (std::int32_t s = 1; s <= model.section_count(g); ++s) {
      if (!table.in_bounds({g, s, 4, kind.component}) || !model.section_names.in_bounds({g, s})) continue;
      double v[4];
      for (int c = 1; c <= 4; ++c) v[c - 1] = 0.0 - table(g, s, c, kind.component);
      units.write_line(new_data_file_unit,
                       row_text(grid.main_girder_names(g).view(), model.section_names(g, s).view(), v, 4, 4));
    }
  }
  units.write_line(new_data_file_unit, end);
  units.write_line(new_data_file_unit, "");
}

}  // namespace kavo::section
