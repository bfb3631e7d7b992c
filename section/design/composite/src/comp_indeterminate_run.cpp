// The indeterminate-force run of continuous composite girders: the analysis input of creep,
// drying shrinkage and temperature difference, the run of the analysis program on it and the
// iteration of the assumed redundant forces towards the computed ones.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/datafile/row_name_columns.hpp"
#include "kavo/section/design/comp_indeterminate.hpp"
#include "kavo/section/design/stiffness_update.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/shell/shell.hpp"

namespace kavo::section {

namespace {

namespace pf = kavo::platform;
namespace ct = composite_table;
using Status = IndeterminateRunStatus;

constexpr int write_unit = 6666, read_unit = 6667;
constexpr std::int32_t composite_type = 3, initial_results_type = 4;
constexpr std::size_t prefix_length = 2048;
// Section constants of the girder members: area, Iy, Iz, J (section state c + 2 for case c).
constexpr int member_constant_tables[4] = {243, 244, 245, 246};
// A section start closer than this to its piece's start lies on the piece boundary (m).
constexpr double boundary_offset = 1.01e-6;
constexpr double zero_moment = 0.001;

const char* const section_keywords[4] = {"GRID_CREEP_SECTION_n14", "GRID_SHRINK_SECTION_n21",
                                         "GRID_PLUS_TEMP_SECTION_n07", "GRID_MINUS_TEMP_SECTION_n07"};
const char* const force_keywords[4] = {"GRID_SLAB_CREEP_FORCE", "GRID_SLAB_SHRINK_FORCE", "GRID_SLAB_PLUS_TEMP_FORCE",
                                       "GRID_SLAB_MINUS_TEMP_FORCE"};
// Blocks of an earlier indeterminate-force input and every load, fatigue and combination block:
// the analysis of the indeterminate forces carries none of them.
const char* const dropped_blocks[] = {"[GRID_CREEP_S",     "[GRID_SHRINK_S",       "[GRID_PLUS_TEMP_S",
                                      "[GRID_MINUS_TEMP_S", "[GRID_SLAB_CREEP_F",   "[GRID_SLAB_SHRINK_F",
                                      "[GRID_SLAB_PLUS_TEMP_F", "[GRID_SLAB_MINUS_TEMP_F", "[GRID_LOAD",
                                      "[GRID_TINN",        "[LOAD",                "[FATIGUE",
                                      "[ABD_",             "[TRAIN",               "[DISPLACE",
                                      "[ARCH",             "[GRID_ROWN",           "[GRID_COMBI"};

int check_unit() { return areas().work_file_unit_area.check_listing_unit; }
void listing(const std::string& text) { chk_write(check_unit(), text); }

std::string base_path() { return std::string(trim_right(areas().run_file_names_area.input_base_path.view())); }
std::string run_name() { return std::string(trim_right(areas().run_file_names_area.input_name.view())); }
std::string result_folder() { return base_path() + "_計算結果"_sj; }
std::string output_path(std::string_view suffix) {
  return result_folder() + "\\" + run_name() + "_不静定力"_sj + std::string(suffix);
}

// Exactly the upper-case or the lower-case spelling of the prefix.
bool begins_either(std::string_view text, std::string_view upper) {
  return begins_with(text, upper) || begins_with(text, ascii_lower(upper));
}

const std::string& file_message_title() {
  return "Write Error: please close it and try again(CANCELの場合は不静定力計算しません）"_sj;
}

// Opens the output on the write unit; a file that cannot be written is offered again until the
// user cancels. False on cancel.
bool open_output(const std::string& path) {
  auto& units = unit_table();
  pf::make_folder(result_folder());
  for (;;) {
    units.close(write_unit);
    if (units.open(write_unit, path, OpenMode::write) == IoStatus::ok) return true;
    units.close(write_unit, true);
    const int answer = pf::rt().message_box(
        "INPUT File used for KAVO analysis = " + path + "\nis opened by other program! ", file_message_title(),
        pf::MsgButtons::ok_cancel, pf::MsgIcon::stop);
    if (answer != pf::answer_ok) return false;
  }
}

enum class InputOpen { ok, missing, cancelled };

// Opens an input on the read unit. A missing file cannot appear by retrying: it ends the run at
// once; only a file that exists and cannot be read (held by another program) is offered again.
InputOpen open_input(const std::string& path) {
  auto& units = unit_table();
  for (;;) {
    units.close(read_unit);
    if (!pf::file_exists(path)) return InputOpen::missing;
    if (units.open(read_unit, path, OpenMode::read) == IoStatus::ok) return InputOpen::ok;
    units.close(read_unit);
    const int answer = pf::rt().message_box(
        "INPUT File used for KAVO analysis = \n " + path + "\nis opened by other program! ", file_message_title(),
        pf::MsgButtons::ok_cancel, pf::MsgIcon::stop);
    if (answer != pf::answer_ok) return InputOpen::cancelled;
  }
}

template <class A, class... I>
double value_or_zero(const A& table, I... idx) {
  return table.in_bounds({static_cast<long>(idx)...}) ? table(idx...) : 0.0;
}
template <class A, class... I>
std::int32_t integer_or_zero(const A& table, I... idx) {
  return table.in_bounds({static_cast<long>(idx)...}) ? table(idx...) : 0;
}
double work_real(std::int32_t number, long g, long p, long c) {
  const WorkArray& w = areas().work_array_area(number);
  if (!w.allocated || w.element != WorkElement::real || w.rank != 3) return 0.0;
  const long idx[3] = {g, p, c};
  for (std::size_t k = 0; k < 3; ++k)
    if (idx[k] < w.lower[k] || idx[k] >= w.lower[k] + w.extent[k]) return 0.0;
  return w.reals[w.offset(g, p, c)];
}

std::string name_of(const Array1<FixedText<20>>& names, std::int32_t k) {
  return names.in_bounds({k}) ? std::string(trim_right(names(k).view())) : std::string();
}
std::int32_t column_pad(std::string_view name) {
  return std::max<std::int32_t>(1, 10 - static_cast<std::int32_t>(name.size()));
}

// ---- the analysis input ---------------------------------------------------------------------------

struct CopyResult {
  std::string line_extension = "NONE";
};

// Copies the run's .ABD from the read unit to the write unit: the title marked, the load and
// earlier indeterminate-force blocks left out, the girder type replaced. Lines of any length
// are copied whole.
CopyResult copy_analysis_input() {
  auto& units = unit_table();
  CopyResult result;
  bool first = true, skipping = false;
  std::string line;
  while (units.read_line(read_unit, line) == IoStatus::ok) {
    const std::string_view t = trim_left(line);
    if (skipping) {
      if (begins_with(t, "[END") || begins_with(t, "[end")) skipping = false;
      continue;
    }
    const bool first_line = first;
    first = false;
    if (first_line && begins_with(t, "TITLE:")) {
      units.write_line(write_unit, std::string(trim_right(line)) + "_不静定力の計算"_sj);
      continue;
    }
    if (std::any_of(std::begin(dropped_blocks), std::end(dropped_blocks),
                    [&](const char* key) { return begins_either(t, key); })) {
      skipping = true;
      continue;
    }
    if (begins_either(t, "GIRDER_TYPE")) {
      std::string key, label, value;
      if (list_read(t, key, label, value) == IoStatus::ok && begins_with(label, "主桁タイプ"_sj)) {
        units.write_line(write_unit,
                         "  GIRDER_TYPE         主桁タイプ(非合成_合成前_合成後_初期結果)          合成不静定力"_sj);
        continue;
      }
    }
    if (begins_either(t, "LINE_FILE_EXT_NAME")) {
      std::string key, label, value;
      if (list_read(t, key, label, value) == IoStatus::ok && begins_with(label, "線形FILE拡張子"_sj))
        result.line_extension = value;
    }
    units.write_line(write_unit, trim_right(line));
  }
  return result;
}

void write_section_blocks(std::int32_t case_count) {
  auto& a = areas();
  auto& units = unit_table();
  const auto& m = a.main_girder_model_area;
  for (std::int32_t c = 1; c <= case_count; ++c) {
    const std::string keyword = section_keywords[c - 1];
    units.write_line(write_unit, "[" + keyword + "]");
    units.write_line(
        write_unit,
        "! 主桁      横桁始    横桁終          面積AREA         剛度Iy           剛度Iz           ねじりJ  材料名(番号)"_sj);
    for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
      const std::int32_t first = integer_or_zero(m.first_cross_line, g), panels = integer_or_zero(m.panel_count, g);
      for (std::int32_t f = first; f <= first + panels - 1; ++f) {
        std::string text;
        std::int32_t gap = 1;
        row_girder_line_columns(g, f, f + 1, text, gap, prefix_length);
        std::string row = "  " + std::string(trim_right(text)) + std::string(static_cast<std::size_t>(std::max(gap, 0)), ' ');
        // A constant too wide for its field widens it instead of writing asterisks.
        for (int table : member_constant_tables) row += grid_section_value_field(work_real(table, g, f, c + 2));
        units.write_line(write_unit, trim_right(row));
      }
    }
    units.write_line(write_unit, "[END " + keyword + "]");
  }
}

// Slab forces of the composite section design: (moment, axial force) of case c.
struct SlabForces {
  const SectionResultArea& r = areas().section_result_area;
  std::pair<double, double> section_end(std::int32_t g, std::int32_t k, std::int32_t end, std::int32_t c) const {
    return {value_or_zero(r.PositionSecondaryForceTable, g, k, c, end, 1),
            value_or_zero(r.PositionSecondaryForceTable, g, k, c, end, 2)};
  }
  std::pair<double, double> point(std::int32_t g, std::int32_t p, std::int32_t c) const {
    return {value_or_zero(r.NodeSecondaryForceTable, g, p, c, 1), value_or_zero(r.NodeSecondaryForceTable, g, p, c, 2)};
  }
  std::pair<double, double> piece_end(std::int32_t g, std::int32_t f, std::int32_t j, std::int32_t c) const {
    return {value_or_zero(r.SubPanelSecondaryForceTable, g, f, 1, j, c, 1),
            value_or_zero(r.SubPanelSecondaryForceTable, g, f, 1, j, c, 2)};
  }
};

void write_force_rows(std::int32_t c) {
  auto& a = areas();
  const auto& m = a.main_girder_model_area;
  const auto& gr = a.girder_grid_area;
  const SlabForces slab;
  for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
    const std::int32_t p0 = integer_or_zero(m.first_cross_line, g);
    const std::int32_t pL = p0 + integer_or_zero(m.panel_count, g) - 1;
    const std::string girder = name_of(gr.main_girder_names, g);
    const std::string girder_column = girder + std::string(static_cast<std::size_t>(column_pad(girder)), ' ');
    const std::int32_t sections = integer_or_zero(m.section_count, g);
    SlabForceRow r;
    auto set_right = [&](std::pair<double, double> v) { r.moment_right = v.first, r.axial_right = v.second; };
    auto shift = [&] { r.moment_left = r.moment_right, r.axial_left = r.axial_right; };
    for (std::int32_t f = p0; f <= pL; ++f) {
      std::string point_name = name_of(gr.cross_line_names, f);
      std::string prefix = girder_column + point_name;
      std::int32_t pad = column_pad(point_name);
      const std::int32_t n = std::max(0, integer_or_zero(m.vstiff_count, g, f, 1)) + 1;
      std::vector<std::int32_t> boundary(static_cast<std::size_t>(n) + 1, 0);
      for (std::int32_t k = 2; k <= sections; ++k) {
        const std::int32_t s = integer_or_zero(m.section_vstiff_no, g, k, 1);
        if (integer_or_zero(m.section_cross_line, g, k, 1) == f && s >= 0 && s < n &&
            value_or_zero(m.section_offset, g, k, 1) > boundary_offset)
          boundary[static_cast<std::size_t>(s) + 1] = k;
      }
      for (std::int32_t j = 1; j <= n; ++j) {
        if (j == 1) {
          if (f == p0) {
            r.distance = r.moment_left = r.axial_left = 0.0;
            set_right(slab.section_end(g, 1, 1, c));
            comp_write_force_row(1, prefix, pad, r);
          } else {
            r.moment_right = r.moment_left, r.axial_right = r.axial_left;
            comp_write_force_row(0, prefix, pad, r);
          }
          shift();
        }
        const double length = value_or_zero(m.vstiff_spacing, g, f, j, 1);
        const std::int32_t k = boundary[static_cast<std::size_t>(j)];
        const double before = k != 0 ? value_or_zero(m.section_offset, g, k, 1) : length;
        r.distance += before / 2;
        double half_rest;
        if (k != 0) {
          set_right(slab.section_end(g, k - 1, 2, c));
          comp_write_force_row(0, prefix, pad, r);
          r.distance += before / 2;
          shift();
          set_right(slab.section_end(g, k, 1, c));
          comp_write_force_row(0, prefix, pad, r);
          shift();
          half_rest = (length - before) / 2;
          r.distance += half_rest;
        } else {
          half_rest = before / 2;
        }
        set_right(j == n ? slab.point(g, f + 1, c) : slab.piece_end(g, f, j, c));
        comp_write_force_row(0, prefix, pad, r);
        shift();
        if (f == pL && j == n) {
          r.distance = r.moment_right = r.axial_right = 0.0;
          point_name = name_of(gr.cross_line_names, f + 1);
          prefix = girder_column + point_name;
          pad = column_pad(point_name);
          comp_write_force_row(1, prefix, pad, r);
        } else if (j == n) {
          r.distance = 0.0;
        } else {
          r.distance += half_rest;
        }
      }
    }
  }
}

void write_force_blocks(std::int32_t case_count) {
  auto& units = unit_table();
  for (std::int32_t c = 1; c <= case_count; ++c) {
    const std::string keyword = force_keywords[c - 1];
    units.write_line(write_unit, "[" + keyword + "]");
    units.write_line(write_unit,
                     "! 主桁    横桁     横桁から距離   曲げM左   曲げM右   軸力P左   軸力P右"_sj);
    write_force_rows(c);
    units.write_line(write_unit, "[END " + keyword + "]");
  }
}

// ---- the outcome of a call ------------------------------------------------------------------------

Status give_up(Status status, const std::string& line) {
  areas().design_driver_area.recalc_request = 0;
  if (!line.empty()) listing(line);
  return status;
}

Status write_failed(const std::string& path) {
  return give_up(Status::file_error, " 不静定力計算: ファイルに書き込めません: "_sj + path);
}

// Closes the output; a write that failed on the way removes the incomplete file.
bool close_output() {
  auto& units = unit_table();
  const bool failed = units.failed(write_unit) != 0;
  if (failed) {
    units.close(write_unit, true);
    return false;
  }
  return units.close(write_unit) == IoStatus::ok;
}

bool usable(const WorkArray& w) { return w.allocated && w.element == WorkElement::real && w.rank == 4; }
bool same_shape(const WorkArray& a, const WorkArray& b) {
  return usable(a) && usable(b) && a.lower == b.lower && a.extent == b.extent;
}
double table_value(const WorkArray& w, long g, long p, long c, long side) {
  for (std::size_t k = 0; k < 4; ++k) {
    const long i = k == 0 ? g : k == 1 ? p : k == 2 ? c : side;
    if (i < w.lower[k] || i >= w.lower[k] + w.extent[k]) return 0.0;
  }
  return w.reals[w.offset(g, p, c, side)];
}

// The largest relative difference of the assumed from the computed forces over the main girders,
// left of every point but the first and right of every point but the last; computed values not
// above the minimum in magnitude do not count.
double largest_difference(std::int32_t case_count) {
  auto& a = areas();
  const auto& m = a.main_girder_model_area;
  const auto& settings = a.composite_girder_input_area;
  const WorkArray& assumed_m = a.work_array_area(ct::assumed_moment);
  const WorkArray& computed_m = a.work_array_area(ct::computed_moment);
  const WorkArray& assumed_s = a.work_array_area(ct::assumed_shear);
  const WorkArray& computed_s = a.work_array_area(ct::computed_shear);
  double e = 0.0;
  auto test = [&](const WorkArray& assumed, const WorkArray& computed, double minimum, std::int32_t g, std::int32_t p,
                  std::int32_t c, std::int32_t side) {
    const double x = table_value(computed, g, p, c, side);
    if (std::fabs(x) > minimum) e = std::max(e, std::fabs((table_value(assumed, g, p, c, side) - x) / x));
  };
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
    if (integer_or_zero(m.limit_value_mark, g) > 0) continue;  // girder lines and virtual girders
    const std::int32_t first = integer_or_zero(m.first_cross_line, g);
    const std::int32_t last = first + integer_or_zero(m.panel_count, g);
    for (std::int32_t p = first; p <= last; ++p)
      for (std::int32_t c = 1; c <= case_count; ++c)
        for (std::int32_t side = 1; side <= 2; ++side) {
          if ((side == 1 && p == first) || (side == 2 && p == last)) continue;
          test(assumed_m, computed_m, settings.moment_minimum, g, p, c, side);
          test(assumed_s, computed_s, settings.shear_minimum, g, p, c, side);
        }
  }
  return e;
}

void remove_old_results() {
  const std::string stem = output_path("") + "_計算結果\\"_sj + run_name() + "_不静定力"_sj;
  std::error_code ec;
  for (const char* suffix : {".Z1D", ".Z3F"}) std::filesystem::remove(native_path(stem + suffix), ec);
}

}  // namespace

std::string comp_force_row_text(std::string_view prefix, std::int32_t pad, const SlabForceRow& record) {
  const double largest = std::max({std::fabs(record.distance), std::fabs(record.moment_left),
                                   std::fabs(record.axial_left), std::fabs(record.moment_right),
                                   std::fabs(record.axial_right)});
  std::string row = "  " + std::string(trim_right(prefix)) + std::string(static_cast<std::size_t>(std::max(pad, 0)), ' ');
  const double forces[2] = {-record.moment_left, record.moment_right};
  if (largest < 9999900.0) {
    const int width = largest < 99999.0 ? 10 : largest < 999990.0 ? 11 : 12;
    row += " " + fmt_f(record.distance, 20, 8);
    for (double x : forces) row += " " + fmt_f(x, width, 3);
  } else {
    row += " " + fmt_e(record.distance, 20, 8);
    for (double x : forces) row += " " + fmt_e(x, 13, 6);
  }
  return std::string(trim_right(row));
}

void comp_write_force_row(std::int32_t always, std::string_view prefix, std::int32_t pad, const SlabForceRow& record) {
  if (always == 0 && std::fabs(record.moment_left) < zero_moment && std::fabs(record.moment_right) < zero_moment)
    return;
  unit_table().write_line(write_unit, comp_force_row_text(prefix, pad, record));
}

IndeterminateRunStatus comp_run_indeterminate_forces() {
  auto& a = areas();
  auto& units = unit_table();
  auto& word = a.design_driver_area.recalc_request;
  const std::int32_t case_count = a.design_counts_area.temperature_case_code == 4 ? 4 : 3;

  // 1. The analysis input.
  const std::string output = output_path(".ABD");
  if (!open_output(output)) return give_up(Status::cancelled, "");
  const std::string input = base_path() + ".ABD";
  switch (open_input(input)) {
    case InputOpen::ok: break;
    case InputOpen::missing:
      units.close(write_unit, true);
      return give_up(Status::file_error, " 不静定力計算: 解析データファイルが存在しません: "_sj + input);
    case InputOpen::cancelled: units.close(write_unit, true); return give_up(Status::cancelled, "");
  }
  const CopyResult copied = copy_analysis_input();
  units.close(read_unit);
  write_section_blocks(case_count);
  write_force_blocks(case_count);
  if (!close_output()) return write_failed(output);

  // 2. The alignment file beside it, complete before the analysis starts.
  const std::string ext(trim(copied.line_extension));
  if (ext.substr(0, 4) != "NONE" && ext.substr(0, 4) != "none") {
    const std::string copy = output_path("." + ext);
    if (!open_output(copy)) return give_up(Status::cancelled, "");
    std::string source = base_path() + "." + ext;
    const std::int32_t type = a.companion_program_area.grid_girder_type;
    if ((type == composite_type || type == initial_results_type) && !pf::file_exists(source)) {
      const auto& names = a.run_file_names_area;
      source = std::string(trim_right(names.input_drive.view())) + std::string(trim_right(names.input_folder.view())) +
               a.companion_program_area.before_composite_name.trimmed_str() + "." + ext;
    }
    switch (open_input(source)) {
      case InputOpen::ok: break;
      case InputOpen::missing:
        units.close(write_unit, true);
        return give_up(Status::file_error, " 不静定力計算: 線形ファイルが存在しません: "_sj + source);
      case InputOpen::cancelled: units.close(write_unit, true); return give_up(Status::cancelled, "");
    }
    std::string line;
    while (units.read_line(read_unit, line) == IoStatus::ok) units.write_line(write_unit, trim_right(line));
    units.close(read_unit);
    if (!close_output()) return write_failed(copy);
  }

  // 3. The analysis; results of an earlier call must not pass for this one's.
  remove_old_results();
  bool started = false;
  launch_redundant_force_analysis(started);
  if (!started)
    return give_up(Status::analysis_failed,
                   " 不静定力計算: 解析プログラムが実行されませんでした．不静定力は仮定値のままです．"_sj);
  bool ok = false;
  comp_read_indeterminate_results(ok);
  if (!ok)
    return give_up(Status::analysis_failed,
                   " 不静定力計算: 解析結果(.Z1D, .Z3F)を読めません．不静定力は仮定値のままです．"_sj);

  // 4. The convergence test; the assumed forces are replaced only by computed tables of their shape.
  WorkArray& assumed_m = a.work_array_area(ct::assumed_moment);
  WorkArray& assumed_s = a.work_array_area(ct::assumed_shear);
  const WorkArray& computed_m = a.work_array_area(ct::computed_moment);
  const WorkArray& computed_s = a.work_array_area(ct::computed_shear);
  if (!same_shape(assumed_m, computed_m) || !same_shape(assumed_s, computed_s))
    return give_up(Status::analysis_failed,
                   " 不静定力計算: 不静定力の計算値の表がないため，仮定値のままです．"_sj);
  const auto& settings = a.composite_girder_input_area;
  const double e = largest_difference(case_count);
  if (std::fabs(settings.tolerance_percent) * 0.01 > e) {
    word = 0;
    return Status::ok;
  }
  if (word > settings.iteration_limit + 100)
    return give_up(Status::not_converged,
                   " 不静定力計算: 繰返し回数の上限 "_sj + std::to_string(settings.iteration_limit) +
                       " 回で収束しません．最大相対差 = "_sj + std::string(trim_left(fmt_f(e * 100.0, 12, 3))) +
                       " %．不静定力は最後の仮定値のままです．"_sj);
  word = word < 101 ? 101 : word + 1;
  assumed_m.reals = computed_m.reals;
  assumed_s.reals = computed_s.reals;
  return Status::ok;
}

}  // namespace kavo::section
