// Section forces of a run without the suite's solver: the name set-up, the block or RE-VIZA
// source, and the span model derived from the forces.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "force_records.hpp"
#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/force_blocks.hpp"

namespace kavo::section {
namespace {
using force_detail::grow;

// Stop No.2-02: a standalone run whose blocks 291-296 / 501-504 are incomplete.
ReadOutcome incomplete_blocks_stop() {
  SectionAreas& a = areas();
  const int chk = a.work_file_unit_area.check_listing_unit;
  platform::rt().message_box(
      "KAVO_section単独の場合（KAVO analysis使用しない）を指定していましたが，　桁名，断面力値など(291～296，501～504のデータ)を入力不十分であります．! "_sj,
      "PRESS <ENTER> KEY TO Exit(Continue) ...No.2-02"_sj, platform::MsgButtons::ok, platform::MsgIcon::information);
  for (const std::string* line : {&" "_sj, &"KAVO_section単独の場合（KAVO analysis使用しない）を指定していましたが, "_sj,
                                  &"桁名，断面力値など(291～296，501～504のデータ)を入力不十分であります． "_sj, &" "_sj,
                                  &"N01:メモ帳(NOTEPAD.EXE)を終了してください！"_sj, &"終了しないと継続できません！"_sj})
    chk_list(chk, std::string_view(*line));
  show_check_listing(chk, a.run_file_names_area.check_listing_path, true);
  return ReadOutcome::stop_input_errors;
}

}  // namespace

void sf_strip_member_suffixes() {
  struct Suffix {
    const std::string& text;
    std::int32_t kind;  // 2 virtual cross beam, 1 sway bracing, 0 name only
  };
  const Suffix suffixes[] = {
      {"_仮想横桁"_sj, 2}, {"_仮想横"_sj, 2}, {"_仮想"_sj, 2}, {"_仮"_sj, 2}, {"_対傾構"_sj, 1},
      {"_対傾"_sj, 1},     {"_対"_sj, 1},     {"_横桁"_sj, 0}, {"_横"_sj, 0},
  };
  SectionAreas& a = areas();
  GirderGridArea& grid = a.girder_grid_area;
  MainGirderModelArea& m = a.main_girder_model_area;
  const std::int32_t ng = grid.main_girder_count;
  for (std::int32_t c = 1; c <= grid.cross_line_count && grid.cross_line_names.in_bounds({c}); ++c) {
    FixedText<20>& name = grid.cross_line_names(c);
    // Every test looks at the bytes before the length taken once here, so a cut name shows
    // blanks to the later tests: the first suffix that matches wins.
    const std::size_t n = name.trimmed().size();
    for (const Suffix& s : suffixes) {
      const std::size_t len = s.text.size();
      if (n <= len || name.view().substr(n - len, len) != s.text) continue;
      if (s.kind != 0) {
        for (std::int32_t g = 1; g <= ng; ++g)
          for (int side = 1; side <= 2; ++side)
            if (m.cross_member_kind.in_bounds({g, c, side})) m.cross_member_kind(g, c, side) = s.kind;
        for (std::int32_t p = 1; p <= ng - 1; ++p)
          if (m.cross_beam_panel.in_bounds({p, c})) m.cross_beam_panel(p, c) = 0;
      }
      name = name.view().substr(0, n - len);
    }
  }
}

ReadOutcome sf_read_block_forces(std::int32_t& error_count) {
  SectionAreas& a = areas();
  for (int c = 0; c < 4; ++c) a.main_girder_model_area.case_position[c] = c + 1;
  int data = a.work_file_unit_area.input_unit, chk = a.work_file_unit_area.check_listing_unit;
  for (int k = 1; k <= 6; ++k) zoz_read_section_force_rows(data, chk, error_count, k);
  if (error_count > 0) return incomplete_blocks_stop();
  return ReadOutcome::go_on;
}

ReadOutcome zoz_read_section_forces(const CrossMemberGridReaders& readers) {
  SectionAreas& a = areas();
  GirderGridArea& grid = a.girder_grid_area;
  MainGirderModelArea& m = a.main_girder_model_area;
  const std::int32_t source = a.run_control_area.analysis_mode;
  const int data = a.work_file_unit_area.input_unit, chk = a.work_file_unit_area.check_listing_unit;
  std::int32_t errors = 0;

  // 1. Names from [CBD_GRID].
  grid.main_girder_names.fill(FixedText<20>());
  grid.cross_line_names.fill(FixedText<20>());
  if (readers.grid) readers.grid(data, chk, errors, source);
  const std::int32_t ng = grid.main_girder_count;

  // 2.-3. Member kinds and the suffixes of the cross-beam names.
  std::int32_t nc = grid.cross_line_count;
  m.cross_line_map.resize(std::max(nc, 0));
  for (std::int32_t c = 1; c <= nc; ++c) m.cross_line_map(c) = c;
  m.cross_member_kind.resize(std::max(ng, 0), std::max(nc, 0), 2);
  grow(m.cross_beam_panel, {std::max(ng - 1, 0), std::max(nc, 0)});
  sf_strip_member_suffixes();
  if (source == 2) {
    grow(grid.alignment_cross_line_names, {nc});
    for (std::int32_t c = 1; c <= nc; ++c) grid.alignment_cross_line_names(c) = grid.cross_line_names(c);
    grid.alignment_cross_line_count = nc;
  }

  // 4. The alignment of a RE-VIZA run.
  bool complete = false;
  if (source == 1) {
    const ReadOutcome r = ucg_read_alignment_file(complete);
    if (r != ReadOutcome::go_on) return r;
  }

  // 5. Girder ranges and the line group; the blocks 504 and 503 unless the alignment gave all.
  nc = grid.cross_line_count;
  grow(m.first_cross_line, {ng});
  grow(m.panel_count, {ng});
  for (std::int32_t g = 1; g <= ng; ++g) {
    m.first_cross_line(g) = 1;
    m.panel_count(g) = nc - 1;
  }
  grid.line_group_count = 1;
  grow(grid.line_group_sizes, {1});
  grid.line_group_sizes(1) = grid.line_count;
  if (!complete) {
    errors = 0;
    if (ng >= 1 && !grid.main_girder_names(1).blank()) {
      if (readers.coordinates) readers.coordinates(data, chk, errors);
      if (readers.girder_range) readers.girder_range(data, chk, errors);
    }
  }

  // 6. The section-force blocks of a standalone run.
  if (source != 1) {
    const ReadOutcome r = sf_read_block_forces(errors);
    if (r != ReadOutcome::go_on) return r;
  }

  // 7.-8. Geometry.
  if (grid.line_count == 0) m.geometry_missing_flags[4] = -1;
  force_detail::copy_points_to_cross_beams();

  // 9.-11. RE-VIZA forces, the span model, stiffnesses and deflections.
  bool made_up = false;
  if (source == 1) {
    const ReadOutcome r = ucg_read_force_file(made_up);
    if (r != ReadOutcome::go_on) return r;
  }
  sf_build_span_model(made_up);
  ucg_read_stiffness_file();
  ucg_read_deflection_file();

  // 12. The text window's own font again.
  if (platform::has_runtime())
    platform::rt().select_font(a.run_state_area.text_window_unit, "'t'ＭＳ 明朝''h13'"_sj);
  return ReadOutcome::go_on;
}

// ---- span model ---------------------------------------------------------------------------

void sf_build_span_model(bool made_up_names) {
  SectionAreas& a = areas();
  GirderGridArea& grid = a.girder_grid_area;
  MainGirderModelArea& m = a.main_girder_model_area;
  const std::int32_t ng = grid.main_girder_count, nc = grid.cross_line_count, nl = grid.line_count;
  const Array4<double>& f = m.section_force;
  auto force = [&](std::int32_t g, std::int32_t e, int c, int k) {
    return f.in_bounds({g, e, c, k}) ? f(g, e, c, k) : 0.0;
  };

  // 1. Inner supports where the middle girder's minimum moment peaks. With one girder the
  //    middle girder would be girder 0; that girder itself is taken.
  const std::int32_t mid = std::max<std::int32_t>(ng / 2, 1);
  auto v = [&](std::int32_t e) { return force(mid, e, 2, 11); };
  std::vector<std::array<std::int32_t, 2>> spans{{1, 0}};
  std::int32_t c_counter = 0;
  if (made_up_names) grow(grid.cross_line_names, {nc});
  for (std::int32_t e = 2; e <= nc - 2; ++e) {
    if (v(e) > v(e - 1) && v(e) > v(e + 1)) {
      if (made_up_names) grid.cross_line_names(e + 1) = "P" + std::to_string(spans.size());
      spans.back()[1] = e + 1;
      spans.push_back({e + 1, 0});
    }
    if (made_up_names && grid.cross_line_names(e).blank()) grid.cross_line_names(e) = "C" + std::to_string(++c_counter);
  }
  spans.back()[1] = nc;
  const std::int32_t n = static_cast<std::int32_t>(spans.size());
  m.span_count = n;
  m.support_count = n + 1;
  m.support_line.resize(n, 2);
  for (std::int32_t s = 1; s <= n; ++s) {
    m.support_line(s, 1) = spans[static_cast<std::size_t>(s - 1)][0];
    m.support_line(s, 2) = spans[static_cast<std::size_t>(s - 1)][1];
  }

  // 2.-3. Every girder gets the same supports.
  grow(m.girder_span_count, {ng});
  grow(m.girder_support_line, {ng, n + 1});
  grow(m.support_number, {ng, nc});
  grow(m.support_mark, {ng, nc});
  m.support_number.fill(0);
  m.support_mark.fill(0);
  for (std::int32_t g = 1; g <= ng; ++g) {
    m.girder_span_count(g) = n;
    for (std::int32_t p = 1; p <= n; ++p) m.girder_support_line(g, p) = m.support_line(p, 1);
    m.girder_support_line(g, n + 1) = m.support_line(n, 2);
    for (std::int32_t p = 1; p <= n + 1; ++p) {
      const std::int32_t c = m.girder_support_line(g, p);
      if (!m.support_mark.in_bounds({g, c})) continue;
      m.support_mark(g, c) = 2;
      m.support_number(g, c) = p;
    }
  }

  // 4. Centre line: the last line named "CL...", else the middle one.
  DesignDriverArea& d = a.design_driver_area;
  d.centre_line_number = nl / 2;
  for (std::int32_t i = 1; i <= nl && grid.line_names.in_bounds({i}); ++i)
    if (begins_with(grid.line_names(i).view(), "CL")) {
      d.centre_line_number = i;
      d.cl_line_number = i;
    }

  // 5. Reactions from the shears beside each support.
  grow(m.support_reaction, {ng, n + 1, 4, 6});
  grow(m.support_update_1, {ng, n + 1});
  grow(m.support_update_2, {ng, n + 1});
  grow(m.support_update_3, {ng, n + 1});
  for (std::int32_t g = 1; g <= ng; ++g)
    for (std::int32_t p = 1; p <= n + 1; ++p) {
      const std::int32_t c = m.girder_support_line(g, p);
      const double a1 = std::fabs(force(g, c, 1, 3)), b1 = std::fabs(force(g, c, 2, 3));
      const double l1 = std::fabs(force(g, c - 1, 1, 9)), m1 = std::fabs(force(g, c - 1, 2, 9));
      const double r3 = std::fabs(force(g, c, 3, 3)), r4 = std::fabs(force(g, c, 4, 3));
      const double l3 = std::fabs(force(g, c - 1, 3, 9)), l4 = std::fabs(force(g, c - 1, 4, 9));
      double r[4];
      if (p == 1) {
        r[0] = std::max(a1, b1), r[1] = std::min(a1, b1), r[2] = r3, r[3] = r4;
      } else if (p == n + 1) {
        r[0] = std::max(l1, m1), r[1] = std::min(l1, m1), r[2] = l3, r[3] = l4;
      } else {
        r[0] = std::max(l1, m1) + std::max(a1, b1);
        r[1] = std::min(l1, m1) + std::min(a1, b1);
        r[2] = l3 + r3;
        r[3] = l4 + r4;
      }
      for (int cs = 1; cs <= 4; ++cs) m.support_reaction(g, p, cs, 3) = r[cs - 1];
    }
}

}  // namespace kavo::section
