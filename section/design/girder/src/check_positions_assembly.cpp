// Positions of the section summary: where the plates, the combined stresses and the web shear
// of a section were decided, one slot per place and case, and the rows in listing order.
#include <cmath>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/design/check_positions.hpp"

namespace kavo::section {
namespace {

constexpr std::int32_t kSlots = 20;

struct Assembler {
  const PositionAssemblyInput& in;
  PositionAssembly out;
  std::int32_t cross_count = 0;

  std::int32_t after_case(std::int32_t c) const { return in.composite_run ? 1 : c; }

  // Enters an item at slot 1..3; returns the code (the case before the composite override).
  std::int32_t enter_section_slot(std::int32_t k, std::int32_t c, const std::string& item) {
    std::int32_t code = 0;
    std::string name;
    sect_position_name(c, code, k, name, in.composite_run);
    out.name[c][k] = name;
    out.ref[c][k] = 1;
    out.items[c][k] = std::string(trim_right(out.items[c][k])) + item;
    return code;
  }

  // Slot of cross line L for case c' among those already made, or 0.
  std::int32_t held_slot(std::int32_t line, std::int32_t c) const {
    std::int32_t found = 0;
    for (std::int32_t slot = 4; slot <= 3 + cross_count && slot <= kSlots; ++slot)
      if (out.ref[c][slot] == line) found = slot;
    return found;
  }

  // Enters an item at the cross line's slot; returns the slot (0 when it would exceed 20).
  std::int32_t enter_cross_line(std::int32_t line, std::int32_t c, const std::string& item,
                                bool counts, std::int32_t& code) {
    code = c;
    const std::int32_t cc = after_case(c);
    std::int32_t slot = held_slot(line, cc);
    if (slot == 0) {
      slot = 4 + cross_count;
      if (counts) ++cross_count;
    }
    if (slot > kSlots) return 0;
    out.name[cc][slot] = std::string(trim(in.line_name ? in.line_name(line) : std::string())) + "横桁位置"_sj;
    out.ref[cc][slot] = line;
    out.items[cc][slot] = std::string(trim_right(out.items[cc][slot])) + item;
    return slot;
  }

  // The shear case follows the larger moment magnitude when the two cases differ by more than
  // 1 kN m (moments negated from the table, as the rows show them).
  static std::int32_t case_by_moments(std::int32_t c, double col1, double col2) {
    const double m1 = -col1, m2 = -col2;
    if (std::fabs(m1 - m2) <= 1.0) return c;
    if (std::fabs(m2) < std::fabs(m1)) return 1;
    if (std::fabs(m2) > std::fabs(m1)) return 2;
    return c;
  }

  void section_slots() {
    for (std::int32_t k = 1; k <= 3; ++k) {
      for (std::int32_t f = 1; f <= 2; ++f) {
        if (in.deciding_position[f - 1] == -k) {
          const std::int32_t code =
              enter_section_slot(k, in.deciding_case[f - 1], f == 1 ? "UFLG応力,"_sj : "LFLG応力,"_sj);
          out.case_code[f][k] = code;
        }
        int entry = 0;
        const bool e1 = in.combined_position[f - 1][0] == -k;
        const bool e2 = in.box_girder && in.combined_position[f - 1][1] == -k;
        if (e1 && e2) {
          const double r1 = in.section_combined(k, f, in.combined_case[f - 1][0]);
          const double r2 = in.section_combined(k, f + 2, in.combined_case[f - 1][1]);
          entry = r2 > r1 ? 2 : 1;
        } else if (e1) {
          entry = 1;
        } else if (e2) {
          entry = 2;
        }
        if (entry != 0) {
          const std::int32_t code = enter_section_slot(k, in.combined_case[f - 1][entry - 1],
                                                       f == 1 ? "上縁合成応力,"_sj : "下縁合成応力,"_sj);
          if (out.case_code[f][k] == 0) out.case_code[f][k] = code + 100;
        }
      }
      std::int32_t c = 0;
      if (in.shear_position[0] == -k) {
        c = in.shear_case[0];
      } else if (in.box_girder && in.shear_position[1] == -k) {
        c = in.shear_case[1];
      } else {
        continue;
      }
      if (!in.composite_run && k <= 2) {
        c = case_by_moments(c, in.boundary_my[k - 1][0], in.boundary_my[k - 1][1]);
        if (c == 1 && out.ref[2][k] > 0) {
          c = 2;
        } else if (c == 2 && out.ref[1][k] > 0) {
          c = 1;
        }
      }
      const std::int32_t code = enter_section_slot(k, c, "せん断応力,"_sj);
      for (std::int32_t f = 1; f <= 2; ++f)
        if (out.case_code[f][k] == 0) out.case_code[f][k] = code + 200;
    }
  }

  void cross_lines() {
    std::int32_t code = 0;
    for (std::int32_t f = 1; f <= 2; ++f) {
      const std::int32_t line = in.deciding_position[f - 1];
      if (line > 0) {
        const std::int32_t slot = enter_cross_line(line, in.deciding_case[f - 1],
                                                   f == 1 ? "UFLG応力,"_sj : "LFLG応力,"_sj, true, code);
        if (slot != 0) out.case_code[f][slot] = code;
      }
      const std::int32_t l1 = in.combined_position[f - 1][0];
      const std::int32_t l2 = in.box_girder ? in.combined_position[f - 1][1] : 0;
      int entry = 0;
      if (!in.box_girder || l2 <= 0) {
        entry = l1 > 0 ? 1 : 0;
      } else if (l1 <= 0) {
        entry = 2;
      } else {
        const double r1 = in.point_combined(l1, f, in.combined_case[f - 1][0]);
        const double r2 = in.point_combined(l2, f + 2, in.combined_case[f - 1][1]);
        entry = r1 < r2 ? 2 : 1;
      }
      if (entry != 0) {
        const std::int32_t slot =
            enter_cross_line(in.combined_position[f - 1][entry - 1], in.combined_case[f - 1][entry - 1],
                             f == 1 ? "上縁合成応力,"_sj : "下縁合成応力,"_sj, true, code);
        if (slot != 0 && out.case_code[f][slot] == 0) out.case_code[f][slot] = code + 100;
      }
    }
    std::int32_t line = in.shear_position[0], c = in.shear_case[0];
    if (in.box_girder && line < 1) {
      line = in.shear_position[1];
      c = in.shear_case[1];
    }
    if (line < 1) return;
    if (in.point_my) {
      const std::array<double, 2> my = in.point_my(line);
      c = case_by_moments(c, my[0], my[1]);
    }
    // As at the section ends: a line that already has a row for the other case shows the
    // shear there. Only non-composite runs have rows of two cases.
    if (!in.composite_run) {
      if (c == 1 && held_slot(line, 2) > 0) {
        c = 2;
      } else if (c == 2 && held_slot(line, 1) > 0) {
        c = 1;
      }
    }
    const std::int32_t slot = enter_cross_line(line, c, "せん断応力,"_sj, false, code);
    if (slot == 0) return;
    for (std::int32_t f = 1; f <= 2; ++f)
      if (out.case_code[f][slot] == 0) out.case_code[f][slot] = code + 200;
  }

  void override_run_scope() {
    if (!in.run_scope_override) return;
    for (auto& row : out.ref)
      for (auto& v : row) v = 0;
    out.ref[1][1] = 1;
    if (!in.box_girder) out.ref[2][1] = 1;
  }

  void rows(bool decided) {
    std::int32_t order[kSlots];
    order[0] = 1;
    order[1] = 3;
    for (std::int32_t k = 4; k <= kSlots; ++k) order[k - 2] = k;
    order[kSlots - 1] = 2;
    for (std::int32_t k : order) {
      for (std::int32_t e = 1; e <= 2; ++e) {
        if (out.ref[e][k] == 0) continue;
        PositionAssembly::Row row;
        row.slot = k;
        row.case_no = e;
        if (decided) {
          const RowCaseCodes codes = row_case_codes(out.case_code[1][k], out.case_code[2][k]);
          if (!codes.made) {
            out.ref[e][k] = 0;
            continue;
          }
          row.upper_code = codes.upper;
          row.lower_code = codes.lower;
          row.items = check_items_abbreviated(out.items[e][k]);
        }
        row.position_name = out.name[e][k];
        out.rows.push_back(std::move(row));
      }
    }
  }
};

}  // namespace

PositionAssembly assemble_decided_positions(const PositionAssemblyInput& in) {
  Assembler a{in, {}};
  a.section_slots();
  a.cross_lines();
  a.override_run_scope();
  a.rows(true);
  return std::move(a.out);
}

PositionAssembly assemble_panel_point(const PositionAssemblyInput& in, std::int32_t line) {
  Assembler a{in, {}};
  const std::string name =
      std::string(trim(in.line_name ? in.line_name(line) : std::string())) + "格点位置"_sj;
  const std::int32_t cases = in.composite_run || in.box_girder ? 1 : 2;
  for (std::int32_t e = 1; e <= cases; ++e) {
    a.out.name[e][4] = name;
    a.out.ref[e][4] = line;
  }
  a.rows(false);
  return std::move(a.out);
}

}  // namespace kavo::section
