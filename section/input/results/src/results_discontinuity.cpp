// Block 307 [SEC_DEL_DISCONTINUS_POINT]: supports and points on a bearing line, discontinuity
// points excluded or added, breaks of the drawings in height or plan, and the reduction of
// the bending moment over intermediate supports.
#include <cmath>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/results_blocks.hpp"

namespace kavo::section {
namespace {

namespace pf = kavo::platform;

bool read_number(std::string_view field, double& v) {
  if (trim(field).empty()) return false;
  double x = 0.0;
  if (list_read(field, x) != IoStatus::ok) return false;
  // The whole field must be the number (a list-directed read stops at a blank or comma).
  std::string token;
  ListReader r(field);
  r(token);
  if (trim(token) != trim(field)) return false;
  v = x;
  return true;
}

// Splits at the first "_" that is neither the first nor the last character.
bool split_inner(std::string_view field, std::string_view& head, std::string_view& tail) {
  field = trim(field);
  if (field.size() < 3) return false;
  const std::size_t at = field.find('_', 1);
  if (at == std::string_view::npos || at + 1 >= field.size()) return false;
  head = field.substr(0, at);
  tail = field.substr(at + 1);
  return true;
}

}  // namespace

ReductionAmounts reduction_amounts(std::string_view field) {
  ReductionAmounts r;
  double a = 0.0, b = 0.0, c = 0.0;
  if (read_number(field, a)) {
    r.kind = 0;
    r.amounts = {std::fabs(a), 0.0, 0.0};
    return r;
  }
  std::string_view head, tail;
  if (!split_inner(field, head, tail)) return r;  // kind 1: no amounts
  std::string_view tail_head, tail_tail;
  const bool tail_number = read_number(tail, b);
  const bool tail_split = !tail_number && split_inner(tail, tail_head, tail_tail);
  if (!tail_number && !tail_split) return r;  // a tail that is neither: no amounts
  r.kind = 2;
  if (!read_number(head, a)) return r;
  if (tail_split && !(read_number(tail_head, b) && read_number(tail_tail, c))) return r;
  r.kind = 0;
  r.amounts = {std::fabs(a), std::fabs(b), std::fabs(c)};
  return r;
}

ReadOutcome zoz_read_sec_del_discontinuous_point(std::int32_t girder_count, std::int32_t cross_count,
                                                 const NameTable& girder_names, const NameTable& cross_names,
                                                 std::int32_t line_count, const NameTable& line_names,
                                                 std::int32_t& support_reduction_count,
                                                 Array3<double>& support_moment_reduction,
                                                 Array3<std::int32_t>& girder_discontinuity_flags,
                                                 Array3<std::int32_t>& line_discontinuity_flags,
                                                 Array2<std::int32_t>& support_point_kind) {
  const auto& units = areas().work_file_unit_area;
  const int chk = units.check_listing_unit;
  BlockSpec reader_spec;
  reader_spec.keyword = {"[SEC_DEL_DISC", "[sec_del_disc"};
  reader_spec.report.title = {" Unknown input in 307.[SEC_DEL_DISCONTINUS_POINT_POINT] 曲げ不連続点除外"_sj, false};
  BlockReader block(reader_spec, units.input_unit, chk);
  if (!block.find()) return ReadOutcome::go_on;

  const std::string& label = "307.[SEC_DEL_DISCONTINUS_POINT] 支点定義・不連続点及び支点モーメント低減"_sj;
  const std::string line_label = "ライン名"_sj + label;
  std::int32_t errors = 0;
  while (block.next()) {
    std::array<std::string, 6> f;
    std::array<double, 4> amounts{0.0, 0.0, 0.0, 0.0};
    int kind = 0;
    if (block.read(f[0], f[1], f[2], f[3], f[4], f[5]) == IoStatus::ok) {
      const std::string_view k = f[5];
      if (begins_with(k, "Z不連続点"_sj)) kind = 6;
      else if (begins_with(k, "XY不連続点"_sj)) kind = 7;
      else if (begins_with(k, "支点"_sj)) kind = 2;
      else if (begins_with(k, "支承"_sj)) kind = 3;
      else kind = 5;
      // The amount column of a support row is read as a five-field row's is, so that a support
      // row does not clear the reductions the editor shows beside it.
      if (kind == 2 || kind == 3) {
        const ReductionAmounts r = reduction_amounts(f[4]);
        if (r.kind == 0) amounts = {0.0, r.amounts[0], r.amounts[1], r.amounts[2]};
      }
    } else if (block.read(f[0], f[1], f[2], f[3], f[4]) == IoStatus::ok) {
      const ReductionAmounts r = reduction_amounts(f[4]);
      if (r.kind == 2) continue;  // a split amount with a part that is not a number
      if (r.kind == 0) {
        kind = 4;
        amounts = {0.0, r.amounts[0], r.amounts[1], r.amounts[2]};
      } else {
        kind = 1;
      }
    } else if (block.read(f[0], f[1], f[2], f[3]) == IoStatus::ok) {
      kind = 1;
    } else {
      block.report_unknown(errors);
      continue;
    }

    const std::array<std::string, 4> names{f[0], f[1], f[2], f[3]};
    std::array<std::int32_t, 4> at{0, 0, 0, 0};
    bool line_row = false;
    bool found = true;
    if (kind == 6 || kind == 7) {
      std::int32_t silent = -1;
      zoz_find_girder_pair(names, label, silent, chk, found, at, girder_count, girder_names, cross_count, cross_names);
      if (!found) {
        found = true;
        zoz_find_girder_pair(names, line_label, errors, chk, found, at, line_count, line_names, cross_count,
                             cross_names);
        line_row = found;
      }
    } else {
      zoz_find_girder_pair(names, label, errors, chk, found, at, girder_count, girder_names, cross_count, cross_names);
    }
    if (!found) {
      block.report_unknown(errors);
      continue;
    }
    const std::int32_t i1 = std::min(at[0], at[1]), i2 = std::max(at[0], at[1]);
    const std::int32_t j1 = std::min(at[2], at[3]), j2 = std::max(at[2], at[3]);
    for (std::int32_t i = i1; i <= i2; ++i)
      for (std::int32_t j = j1; j <= j2; ++j) {
        auto put_amounts = [&] {
          if (!support_moment_reduction.in_bounds({i, j, 4})) return;
          for (int c = 1; c <= 4; ++c) support_moment_reduction(i, j, c) = amounts[static_cast<std::size_t>(c - 1)];
          ++support_reduction_count;
        };
        auto put_kind = [&](std::int32_t v) {
          if (support_point_kind.in_bounds({i, j})) support_point_kind(i, j) = v;
        };
        auto put_flag = [&](int component) {
          Array3<std::int32_t>& t = line_row ? line_discontinuity_flags : girder_discontinuity_flags;
          if (t.in_bounds({i, j, component})) t(i, j, component) = 1;
        };
        switch (kind) {
          case 1: put_kind(-1); break;
          case 2: put_kind(2), put_amounts(); break;
          case 3: put_kind(1), put_amounts(); break;
          case 4: put_amounts(); break;
          case 5: put_kind(-5); break;
          case 6: put_flag(2); break;
          case 7: put_flag(1); break;
          default: break;
        }
      }
  }
  if (errors <= 0) return ReadOutcome::go_on;

  pf::rt().message_box("基本データの入力には： Error in Your Data,\nSee *.chk & Correct *.ZOZ, Then try again !"_sj,
                       "PRESS <ENTER> KEY TO Exit ...No.3-22", pf::MsgButtons::ok, pf::MsgIcon::information);
  chk_write(chk, " ");
  chk_write(chk, notepad_line(37));
  chk_write(chk, "終了しないと継続できません！"_sj);
  show_check_listing(chk, areas().run_file_names_area.check_listing_path, true);
  return ReadOutcome::stop_input_errors;
}

}  // namespace kavo::section
