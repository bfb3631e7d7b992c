// [SEC_H_GIRDER] 311: girder heights at the grid points, constant by range or following
// straight or quadratic flange lines between two cross beams; and the plausibility check of
// input lengths (every length of these blocks is in metres).
#include <array>
#include <cmath>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

using namespace secblk;

void zoz_check_range(double value, double lower, double upper, std::string_view row, int check_unit,
                     std::int32_t& counter, bool error_form, std::int32_t& result, std::string_view label) {
  if (lower <= value && value <= upper) {
    result = 0;
    return;
  }
  result = -1;
  ++counter;
  const auto bound = [](double v) { return std::string(trim(fmt_f(v, 20, 6))); };
  chk_write(check_unit, " ");
  chk_write(check_unit, std::string(error_form ? " Error: " : " Warning: ") +
                            "入力した値は通常の範囲を越えました．(注意：単位 m)  input it "_sj +
                            std::string(trim_right(label)));
  chk_write(check_unit, " ");
  chk_write(check_unit, "   通常の範囲 ( "_sj + bound(lower) + " ～ "_sj + bound(upper) + " )");
  chk_write(check_unit, "    " + std::string(trim_right(row)));
}

namespace {

constexpr double zero_length = 9.99e-7;
constexpr double break_marker = 1.0e-6;

void height_row_error(int check_unit, std::int32_t& errors, std::string_view message, std::string_view row) {
  ++errors;
  chk_write(check_unit, " ");
  chk_write(check_unit, " " + std::string(message));
  chk_write(check_unit, "    " + std::string(trim_right(row)));
}

// y(u) = a u^2 + b u, the zero-slope form or the symmetric apex form (apex at -x when x <= -0.001).
bool quadratic(std::int32_t type, double x, double rise, double length, double& a, double& b) {
  if (type == 3) {
    if (x <= -0.001) {
      a = 4.0 * x / (length * length);
      b = -a * length;
    } else {
      const double den = (length - 2.0 * x) * length;
      if (std::fabs(den) < 1e-12) return false;  // zero slope in the middle: no parabola through both ends
      a = rise / den;
      b = -2.0 * x * a;
    }
  } else {
    a = 0.0;
    b = rise / length;
  }
  return true;
}

}  // namespace

void zoz_fill_girder_heights(std::int32_t layout, std::string_view row, std::int32_t upper_type,
                             std::int32_t lower_type, int, int, int check_unit, std::int32_t& errors, std::int32_t&,
                             std::array<double, 10>& values, const std::array<std::int32_t, 4>& ix) {
  MainGirderModelArea& m = model();
  auto& h = m.girder_height;
  auto& flat = m.girder_height_flat;
  if (layout == 1) {
    double& dxl = values[1];
    double& dxr = values[2];
    if (std::fabs(dxl) > zero_length && std::fabs(dxr) < zero_length)
      dxr = break_marker;
    else if (std::fabs(dxr) > zero_length && std::fabs(dxl) < zero_length)
      dxl = break_marker;
    for (std::int32_t g = ix[0]; g <= ix[1]; ++g)
      for (std::int32_t c = ix[2]; c <= ix[3]; ++c) {
        put(h, values[0], g, c);
        put(flat, dxl, g, c, 1);
        put(flat, dxr, g, c, 2);
      }
    return;
  }
  if (layout != 2 && layout != 3) return;

  const double h1 = values[0], h2 = values[1], dxb = values[2], dxe = values[3], x_l = values[4];
  const double dz_l = values[5], x_u = values[6];
  const std::int32_t cs = ix[2], ce = ix[3];
  const auto z = [&](std::int32_t g, std::int32_t c) { return get(m.girder_point_xyz, 0.0, g, c, 3); };
  const auto t = [&](std::int32_t g, std::int32_t c) { return get(m.girder_other_heights, 0.0, g, c, 6); };
  const auto st = [&](std::int32_t g, std::int32_t c) { return get(m.girder_point_station, 0.0, g, c); };
  const std::string length_error = "311. [SEC_H_GIRDER] 桁高: 横桁,DXB,DXE,X_LFLGなど入力ERROR "_sj;

  for (std::int32_t g = ix[0]; g <= ix[1]; ++g) {
    if (cs < first_point(g) || ce > last_point(g) || ce == 1 || !inb(h, g, cs) || !inb(h, g, ce)) {
      height_row_error(check_unit, errors, "311. [SEC_H_GIRDER] 桁高: 横桁は範囲外の入力 "_sj, row);
      continue;
    }
    flat(g, cs, 2) = dxb;
    flat(g, ce, 1) = dxe;
    if (std::fabs(dxb) > zero_length && std::fabs(flat(g, cs, 1)) < zero_length) flat(g, cs, 1) = break_marker;
    if (std::fabs(dxe) > zero_length && std::fabs(flat(g, ce, 2)) < zero_length) flat(g, ce, 2) = break_marker;

    double d = 0.0, n = dz_l;
    if (layout == 2) {
      d = z(g, cs) - t(g, cs) - h1;
      n = z(g, ce) - t(g, ce) - h2 - d;
    }
    const double s0 = st(g, cs), s1 = st(g, ce);
    const double len = s1 - dxe - dxb - s0;
    double a = 0, b = 0;
    if (len <= 0 || !quadratic(lower_type, x_l, n, len, a, b)) {
      height_row_error(check_unit, errors, length_error, row);
      continue;
    }
    double au = 0, bu = 0;
    const double lt = s1 - s0;
    const double dzu = dz_l - h1 + h2;
    if (layout == 3 && !quadratic(upper_type, x_u, dzu, lt, au, bu)) {
      height_row_error(check_unit, errors, length_error, row);
      continue;
    }
    // Lower flange level at each grid point.
    const auto level = [&](std::int32_t c) {
      if (c == cs) return d;
      const double x = st(g, c) - s0;
      if (x <= dxb) return d;
      if (x >= dxb + len) return d + n;
      const double u = x - dxb;
      return a * u * u + b * u + d;
    };
    if (layout == 2) {
      for (std::int32_t c = cs; c <= ce; ++c) put(h, z(g, c) - t(g, c) - level(c), g, c);
    } else {
      for (std::int32_t c = cs + 1; c < ce; ++c) {
        const double x = st(g, c) - s0;
        put(h, h1 - level(c) + (au * x * x + bu * x), g, c);
      }
      h(g, cs) = h1;
      h(g, ce) = h2;
    }
  }
}

namespace {

// Type keys of 311, compared on the first 12 characters in all capitals or all small letters.
bool type_key(std::string_view line, std::string_view key) {
  return begins_with(line, key) || begins_with(line, ascii_lower(key));
}
bool any_type_key(std::string_view line) {
  for (auto k : {"T_U_FLG_TYPE", "T_L_FLG_TYPE", "Z_U_FLG_TYPE", "Z_L_FLG_TYPE"})
    if (type_key(line, k)) return true;
  return false;
}

}  // namespace

void zoz_read_girder_height(int input_unit, int second_unit, int check_unit, std::int32_t& errors,
                            std::int32_t& warnings, bool& upper_flange_in_height, bool& lower_flange_in_height) {
  MainGirderModelArea& m = model();
  const GirderGridArea& gr = grid();
  BlockSpec reader_spec = block_spec("[SEC_H_GIR", "[sec_h_gir", "  Unknown input it 311.[SEC_H_GIRDER] 桁高 "_sj);
  BlockReader block(reader_spec, input_unit, check_unit);
  const UnknownInputReport row_report{{{" ", false}}, {"  Unknown input it 311.[SEC_H_GIRDER] 桁高の入力 "_sj, false}, {}};

  std::int32_t upper_type = 1, lower_type = 1;
  const bool found = block.find();
  if (found) {
    while (block.next()) {
      const std::string& line = block.line();
      if (!any_type_key(line)) continue;
      std::string key, value;
      if (block.read(key, value) != IoStatus::ok) {
        block.report_unknown(errors);
        continue;
      }
      const bool excluded = value.size() >= 14 && value.compare(6, 8, "含まない"_sj) == 0;
      const bool straight = begins_with(value, "直"_sj);
      const bool quad = begins_with(value, "２"_sj) || begins_with(value, "2");
      if (type_key(line, "T_U_FLG_TYPE") && excluded) upper_flange_in_height = false;
      if (type_key(line, "T_L_FLG_TYPE") && excluded) lower_flange_in_height = false;
      std::int32_t* type = type_key(line, "Z_U_FLG_TYPE") ? &upper_type
                           : type_key(line, "Z_L_FLG_TYPE") ? &lower_type
                                                            : nullptr;
      if (type && straight) *type = 2;
      if (type && quad) *type = 3;
    }
  }

  m.girder_height_flat.fill(0.0);

  const std::int32_t mode = areas().run_control_area.analysis_mode;
  const bool section_only = mode == -11 || mode == -12 || mode == -13;
  if (found && block.find()) {
    while (block.next()) {
      const std::string& line = block.line();
      if (any_type_key(line)) continue;
      const auto unusable = [&] {
        ++errors;
        write_unknown_input(check_unit, row_report, block.row());
      };
      std::array<std::string, 4> names;
      if (block.read(names[0], names[1], names[2], names[3]) != IoStatus::ok) {
        unusable();
        continue;
      }
      std::array<std::int32_t, 4> ix{1, 1, 1, 2};
      if (!section_only) {
        bool ok = true;
        for (auto& n : names) n = cut256(n);
        zoz_find_girder_pair(names, "311.[SEC_H_GIRDER] 桁高"_sj, errors, check_unit, ok, ix, gr.main_girder_count,
                             gr.main_girder_names, gr.cross_line_count, gr.cross_line_names);
        if (!ok) {
          unusable();
          continue;
        }
      }
      std::array<double, 10> v{};
      const std::int32_t layout = lower_type == 1 ? 1 : (upper_type == 1 ? 2 : 3);
      auto& n = names;
      auto try_read = [&](int count) {
        v.fill(0.0);
        IoStatus st = IoStatus::ok;
        switch (count) {
          case 7: st = block.read(n[0], n[1], n[2], n[3], v[0], v[1], v[2], v[3], v[4], v[5], v[6]); break;
          case 6: st = block.read(n[0], n[1], n[2], n[3], v[0], v[1], v[2], v[3], v[4], v[5]); break;
          case 5: st = block.read(n[0], n[1], n[2], n[3], v[0], v[1], v[2], v[3], v[4]); break;
          case 4: st = block.read(n[0], n[1], n[2], n[3], v[0], v[1], v[2], v[3]); break;
          case 3: st = block.read(n[0], n[1], n[2], n[3], v[0], v[1], v[2]); break;
          case 2: st = block.read(n[0], n[1], n[2], n[3], v[0], v[1]); break;
          default: st = block.read(n[0], n[1], n[2], n[3], v[0]); break;
        }
        if (st != IoStatus::ok) v.fill(0.0);
        return st == IoStatus::ok;
      };
      bool read = false;
      if (layout == 1)
        read = try_read(3) || try_read(2) || try_read(1);
      else if (layout == 2)
        read = try_read(5) || try_read(4);
      else
        read = try_read(7) || try_read(6);
      if (!read) {
        unusable();
        continue;
      }
      std::int32_t result = 0;
      zoz_check_range(std::fabs(v[0]), 0.1, 10.0, block.row(), check_unit, errors, true, result, "311.SEC_H_GIRDER");
      if (layout >= 2 && (result & 1) == 0)
        zoz_check_range(std::fabs(v[1]), -1.0e-9, 10.0, block.row(), check_unit, errors, true, result,
                        "311.SEC_H_GIRDER");
      zoz_fill_girder_heights(layout, block.row(), upper_type, lower_type, input_unit, second_unit, check_unit, errors,
                              warnings, v, ix);
    }
  }

  // Every grid point of a girder needs a height.
  for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
    const std::int32_t c0 = first_point(g), last = last_point(g);
    if (c0 < 1) continue;
    put(m.girder_height_flat, 0.0, g, c0, 1);
    if (get(m.girder_height_flat, 0.0, g, c0, 2) <= 1.0001e-6) put(m.girder_height_flat, 0.0, g, c0, 2);
    for (std::int32_t c = c0; c <= last; ++c) {
      if (get(m.girder_height, 0.0, g, c) >= 0.1) continue;
      ++errors;
      // Every missing point carries its own message line; the blank line opens a girder.
      if (c == c0) chk_write(check_unit, " ");
      chk_write(check_unit, "    ERROR: 311. [SEC_H_GIRDER] 　以下の位置の桁高を入力してください．"_sj);
      const auto field = [](std::string_view name, int w) { return fmt_a(trim_right(name), w); };
      chk_write(check_unit, "             主桁 ="_sj + field(get(gr.main_girder_names, FixedText<20>(), g).view(), 11) +
                                "  横桁     ="_sj + field(get(gr.cross_line_names, FixedText<20>(), c).view(), 10));
    }
  }
}

}  // namespace kavo::section
