// The sized sections in the check listing: one line per section with its plates and the
// stresses of both flanges at their governing places. The steps after the section design,
// which list the sections in the run's own tables, are not built yet; until they are, a run
// that stops there still leaves its sizes where the engineer looks first.
#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/design/recalc.hpp"
#include "kavo/section/design/stress_composite.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "recalc_internal.hpp"

namespace kavo::section {

using namespace recalc;

namespace {

std::string name10(std::string_view name) {
  std::string s(trim_right(name));
  if (s.size() < 10) s.resize(10, ' ');
  return s;
}

// Width x thickness in mm and the grade.
std::string plate(double width_m, double thickness_m, const FixedText<20>& grade) {
  return fmt_i(std::lround(width_m * 1000.0), 5) + "x" + fmt_i(std::lround(thickness_m * 1000.0), 3) + " " +
         name10(grade.view());
}

bool composite_girder(std::int32_t g) { return areas().run_control_area.girder_type == 3 && !box_girder(g); }

// A composite girder's result tables hold stress components per fibre, and its governing set is
// a load case: the listed stress is that case's sum, on the reinforcement set where the case
// cracks the slab, as the plate design took it.
void composite_flange_stress(std::int32_t g, std::int32_t s, std::int32_t flange, RecalcFlangeCheck& c) {
  const SectionResultArea& r = areas().section_result_area;
  const DesignCountsArea& n = areas().design_counts_area;
  const std::int32_t components = n.stress_component_count;
  if (c.set > n.load_case_count || components < 1) return;
  const std::int32_t position = -c.place;
  std::vector<double> steel(static_cast<std::size_t>(components) * 4, 0.0);
  std::vector<double> concrete(static_cast<std::size_t>(components) * 2, 0.0);
  for (std::int32_t k = 1; k <= components; ++k) {
    for (std::int32_t i = 1; i <= 4; ++i)
      steel[fibre_index(k, i)] = c.place < 0 ? get(r.PositionSteelStressTable, 0.0, g, s, position, i, k)
                                             : get(r.NodeSteelStressTable, 0.0, g, c.place, i, k);
    for (std::int32_t i = 1; i <= 2; ++i)
      concrete[pair_index(k, i)] = c.place < 0 ? get(r.PositionConcreteStressTable, 0.0, g, s, position, i, k)
                                               : get(r.NodeConcreteStressTable, 0.0, g, c.place, i, k);
  }
  std::int32_t code = c.set;
  if (c.set >= 2 && c.set <= 9) {
    double top = 0.0, bottom = 0.0;
    sect_combine_slab_pair(c.set, concrete, top, bottom);
    if (top > n.slab_tension_zero_nmm2 || bottom > n.slab_tension_zero_nmm2) code = c.set + 10;
  }
  double upper = 0.0, lower = 0.0;
  sect_combine_flange_pair(code, steel, upper, lower);
  c.sigma_nmm2 = flange == 1 ? upper : lower;
  c.allowable_nmm2 = c.place < 0 ? get(r.PositionCaseAllowableTable, 0.0, g, s, position, flange, c.set)
                                 : get(r.NodeCaseAllowableTable, 0.0, g, c.place, flange, c.set);
  c.found = true;
}

}  // namespace

RecalcFlangeCheck recalc_governing_flange_stress(std::int32_t g, std::int32_t s, std::int32_t flange) {
  const SectionResultArea& r = areas().section_result_area;
  RecalcFlangeCheck c;
  c.place = get(r.FlangeGoverningPlaceTable, 0, g, s, flange);
  c.set = get(r.FlangeGoverningSetTable, 0, g, s, flange);
  if (composite_girder(g)) {
    if (c.set >= 1 && c.place != 0) composite_flange_stress(g, s, flange, c);
    return c;
  }
  if (c.set < 1 || c.set > 2 || c.place == 0) return c;
  if (c.place < 0) {
    const std::int32_t position = -c.place;
    c.sigma_nmm2 = get(r.PositionSteelStressTable, 0.0, g, s, position, flange, c.set);
    c.allowable_nmm2 = get(r.PositionCaseAllowableTable, 0.0, g, s, position, flange, c.set);
  } else {
    c.sigma_nmm2 = get(r.NodeSteelStressTable, 0.0, g, c.place, flange, c.set);
    c.allowable_nmm2 = get(r.NodeCaseAllowableTable, 0.0, g, c.place, flange, c.set);
  }
  c.found = true;
  return c;
}

void recalc_list_sections(int unit) {
  const SectionAreas& a = areas();
  const MainGirderModelArea& m = a.main_girder_model_area;
  if (!platform::rt().units().is_open(unit)) return;
  chk_write(unit, " ");
  chk_write(unit, " 断面計算の結果: 主桁, 断面, 上フランジ, 下フランジ, 腹板 (幅x厚 mm, 材質), "
                  "決定位置の応力度 / 許容応力度 (N/mm2)"_sj);
  for (std::int32_t g = 1; g <= girder_count(); ++g) {
    if (!designed(g)) continue;
    const FixedText<20> girder = get(a.girder_grid_area.main_girder_names, FixedText<20>{}, g);
    for (std::int32_t s = 1; s <= section_count(g); ++s) {
      if (!inb(m.upper_flange_width, g, s, 1) || !inb(m.web_plate_thickness, g, s, 1, 1)) continue;
      std::string line = "  " + name10(girder.view()) + name10(get(m.section_names, FixedText<20>{}, g, s).view());
      line += " U" + plate(m.upper_flange_width(g, s, 1), m.upper_flange_thickness(g, s, 1), m.upper_flange_material(g, s));
      line += " L" + plate(m.lower_flange_width(g, s, 1), m.lower_flange_thickness(g, s, 1), m.lower_flange_material(g, s));
      line += " W" + plate(get(m.section_web_height, 0.0, g, s, 1, 1), m.web_plate_thickness(g, s, 1, 1), m.web_material(g, s));
      for (std::int32_t f = 1; f <= 2; ++f) {
        const RecalcFlangeCheck c = recalc_governing_flange_stress(g, s, f);
        line += f == 1 ? " SU" : " SL";
        line += c.found ? fmt_f(c.sigma_nmm2, 9, 1) + " /" + fmt_f(c.allowable_nmm2, 7, 1) : std::string("        - /      -");
      }
      chk_write(unit, line);
    }
  }
  platform::rt().units().flush(unit);
}

}  // namespace kavo::section
