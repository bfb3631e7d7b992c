// Results of the indeterminate-force analysis: the girder end moments and shears of every
// member under creep, drying shrinkage and the temperature differences.
#include <array>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/comp_indeterminate.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/results_files.hpp"

namespace kavo::section {

namespace {

constexpr int result_unit = 5559;
namespace ct = composite_table;

// The file on the result unit, read whole; a failed open gives a failed stream.
ResultStream open_stream(const std::string& path) {
  UnitTable& units = unit_table();
  units.close(result_unit);
  if (units.open(result_unit, path, OpenMode::read, true) != IoStatus::ok) {
    units.close(result_unit);
    ResultStream s;
    s.fail();
    return s;
  }
  ResultStream s = ResultStream::from_unit(result_unit);
  units.close(result_unit);
  return s;
}

void skip_integers(ResultStream& s, long long n) {
  if (s.holds(n, 4)) s.skip(static_cast<std::size_t>(n) * 4);
}

// Slot of a case name: 1 creep, 2 drying shrinkage, 3 positive (or the only) temperature
// difference, 4 negative temperature difference; 0 none.
int case_slot(std::string_view name) {
  const std::string_view n = trim_right(name);
  if (n == "クリープ_不静定力"_sj || n == "クリップ_不静定力"_sj) return 1;
  if (n == "乾燥収縮_不静定力"_sj) return 2;
  if (n == "温度差正_不静定力"_sj || n == "温度差_不静定力"_sj) return 3;
  if (n == "温度差負_不静定力"_sj) return 4;
  return 0;
}

}  // namespace

void comp_read_indeterminate_results(bool& ok) {
  ok = true;
  auto& a = areas();
  const auto& gr = a.girder_grid_area;
  const auto& m = a.main_girder_model_area;
  const std::int32_t ng = gr.main_girder_count, nc = gr.cross_line_count;
  const std::string folder = std::string(trim_right(a.run_file_names_area.input_base_path.view())) + "_計算結果\\"_sj +
                             std::string(trim_right(a.run_file_names_area.input_name.view())) + "_不静定力"_sj;
  const std::string stem = folder + "_計算結果\\"_sj + std::string(trim_right(a.run_file_names_area.input_name.view())) +
                           "_不静定力"_sj;
  // ---- .Z1D: case names, element types, axis flags, element numbers of the girder members.
  ResultStream z1d = open_stream(stem + ".Z1D");
  z1d.skip(256);
  skip_integers(z1d, 2 + 1 + 2 + 2 + 2);
  const std::int32_t case_count = z1d.integer();
  std::array<std::int32_t, 4> slot_case{};
  if (case_count >= 1 && z1d.holds(case_count, 20))
    for (std::int32_t h = 1; h <= case_count; ++h)
      if (const int slot = case_slot(z1d.text(20)); slot > 0) slot_case[static_cast<std::size_t>(slot - 1)] = h;
  const std::int32_t skipped_names = z1d.integer();
  if (z1d.holds(skipped_names, 20)) z1d.skip(static_cast<std::size_t>(std::max(0, skipped_names)) * 20);
  const std::int32_t na = z1d.integer(), nb = z1d.integer();
  if (z1d.holds(static_cast<long long>(na) + nb, 20)) z1d.skip(static_cast<std::size_t>(na + nb) * 20);
  skip_integers(z1d, static_cast<long long>(na) + nb);
  std::vector<std::int32_t> element_type;
  if (z1d.holds(nb, 16)) {
    element_type.resize(static_cast<std::size_t>(nb));
    for (std::int32_t v = 0; v < nb; ++v) {
      z1d.real();
      element_type[static_cast<std::size_t>(v)] = z1d.integer();
      z1d.integer();
    }
  }
  const std::int32_t type_count = z1d.integer(), nb2 = z1d.integer();
  std::vector<bool> axis_flag;
  if (z1d.holds(type_count, 36)) {
    axis_flag.resize(static_cast<std::size_t>(type_count));
    for (std::int32_t t = 0; t < type_count; ++t) {
      axis_flag[static_cast<std::size_t>(t)] = (z1d.integer() & 1) != 0;
      for (int k = 0; k < 4; ++k) z1d.real();
    }
  }
  if (z1d.holds(nb2, 16)) z1d.skip(static_cast<std::size_t>(std::max(0, nb2)) * 16);
  // Without its element table the file cannot place any force: a failure.
  const bool element_table = (z1d.integer() & 1) != 0;
  if (!element_table) z1d.fail();
  skip_integers(z1d, 2);
  const std::int32_t second_a = z1d.integer();
  z1d.integer();
  if (second_a < 0) z1d.integer();
  skip_integers(z1d, 1 + 6);
  skip_integers(z1d, 2LL * std::max(0, ng) * std::max(0, nc));
  std::vector<std::int32_t> element;  // (girder, member) by girder, then cross line 1 .. C - 1
  const long long members = static_cast<long long>(std::max(0, ng)) * std::max(0, nc - 1);
  if (z1d.holds(members, 4)) {
    element.resize(static_cast<std::size_t>(members));
    for (auto& e : element) e = z1d.integer();
  }
  if (!z1d.ok()) {
    ok = false;
    return;
  }
  // ---- .Z3F: end forces of every element and case.
  ResultStream z3f = open_stream(stem + ".Z3F");
  const std::int32_t elements = z3f.integer(), cases = z3f.integer(), values = z3f.integer();
  if (!z3f.ok() || elements < 0 || cases < 0 || values < 12 ||
      !z3f.holds(static_cast<long long>(elements) * cases * values, 8)) {
    ok = false;
    return;
  }
  std::vector<double> force(static_cast<std::size_t>(elements) * 4 * 12, 0.0);  // (element, slot, 1..12)
  auto at = [&](std::int32_t v, int slot, int k) -> double& {
    return force[(static_cast<std::size_t>(v - 1) * 4 + static_cast<std::size_t>(slot - 1)) * 12 +
                 static_cast<std::size_t>(k - 1)];
  };
  for (std::int32_t v = 1; v <= elements; ++v)
    for (std::int32_t h = 1; h <= cases; ++h) {
      int slot = 0;
      for (int s = 1; s <= 4 && slot == 0; ++s)
        if (slot_case[static_cast<std::size_t>(s - 1)] == h) slot = s;
      for (std::int32_t k = 1; k <= values; ++k) {
        const double x = z3f.real();
        if (slot > 0 && k <= 12) at(v, slot, k) = x;
      }
    }
  // ---- Every element number and type must be known before anything is stored.
  auto element_of = [&](std::int32_t g, std::int32_t f) {
    return element[static_cast<std::size_t>(g - 1) * static_cast<std::size_t>(nc - 1) + static_cast<std::size_t>(f - 1)];
  };
  auto first = [&](std::int32_t g) { return m.first_cross_line.in_bounds({g}) ? m.first_cross_line(g) : 0; };
  auto last = [&](std::int32_t g) { return m.panel_count.in_bounds({g}) ? first(g) + m.panel_count(g) : -1; };
  for (std::int32_t g = 1; g <= ng; ++g)
    for (std::int32_t f = std::max(1, first(g)); f < last(g) && f <= nc - 1; ++f) {
      const std::int32_t p = element_of(g, f);
      if (p <= 0) continue;
      if (p > elements || p > static_cast<std::int32_t>(element_type.size())) ok = false;
      else if (const std::int32_t t = element_type[static_cast<std::size_t>(p - 1)];
               t < 1 || t > static_cast<std::int32_t>(axis_flag.size()))
        ok = false;
    }
  if (!ok) return;
  WorkArray& moment = a.work_array_area(ct::computed_moment);
  WorkArray& shear = a.work_array_area(ct::computed_shear);
  const std::int32_t case_code = a.design_counts_area.temperature_case_code;
  auto put = [](WorkArray& w, double x, std::int32_t g, std::int32_t p, std::int32_t c, std::int32_t side) {
    if (w.allocated && w.rank == 4 && g <= w.extent[0] && p >= 1 && p <= w.extent[1] && c <= w.extent[2])
      w.real(g, p, c, side) = x;
  };
  for (std::int32_t g = 1; g <= ng; ++g)
    for (std::int32_t f = std::max(1, first(g)); f < last(g) && f <= nc - 1; ++f) {
      const std::int32_t p = element_of(g, f);
      if (p <= 0 || case_code < 1) continue;
      const bool flagged = axis_flag[static_cast<std::size_t>(element_type[static_cast<std::size_t>(p - 1)] - 1)];
      for (std::int32_t c = 1; c <= std::min(case_code, 4); ++c) {
        auto V = [&](int k) { return at(p, c, k); };
        put(moment, flagged ? -V(6) : V(5), g, f, c, 2);
        put(moment, flagged ? V(12) : -V(11), g, f + 1, c, 1);
        put(shear, flagged ? V(2) : V(3), g, f, c, 2);
        put(shear, flagged ? -V(8) : -V(9), g, f + 1, c, 1);
        // No force outside the girder's ends.
        if (f == first(g)) {
          put(moment, 0.0, g, f, c, 1);
          put(shear, 0.0, g, f, c, 1);
        }
        if (f == last(g) - 1) {
          put(moment, 0.0, g, f + 1, c, 2);
          put(shear, 0.0, g, f + 1, c, 2);
        }
      }
    }
}

}  // namespace kavo::section
