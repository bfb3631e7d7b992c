// [DRAW_L_RIB_SR] 423: cut-outs of transverse ribs and diaphragms where the longitudinal ribs
// of box-girder flanges pass, over defaults from the rib data.
#include <algorithm>
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/box_blocks.hpp"
#include "kavo/section/input/drafting_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/neighbour_services.hpp"

namespace kavo::section {

namespace {

void set_cell(LongitudinalRibScallopArea& s, std::int32_t g, std::int32_t k, std::int32_t i, int f,
              std::string_view type, double head, double lower, double cut, double dis) {
  if (!s.type.in_bounds({g, k, i, f})) return;
  s.type(g, k, i, f) = type;
  s.head_radius(g, k, i, f) = head;
  s.lower_radius(g, k, i, f) = lower;
  s.cut_width(g, k, i, f) = cut;
  s.dis(g, k, i, f) = dis;
}

void scallop_defaults() {
  SectionAreas& a = areas();
  LongitudinalRibScallopArea& s = a.longitudinal_rib_scallop_area;
  const MainGirderModelArea& m = a.main_girder_model_area;
  const RunControlArea& rc = a.run_control_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const double r = rc.box_rib_scallop_r < 0.1 ? 25 : rc.box_rib_scallop_r;
  const double slit = rc.box_rib_scallop_s;
  const double h = rc.box_rib_scallop_h;
  const std::int32_t positions = static_cast<std::int32_t>(s.type.extent(3));
  for (std::int32_t g = 1; g <= grid.main_girder_count; ++g) {
    const std::int32_t sections = m.section_range_count.in_bounds({g}) ? m.section_range_count(g) : 0;
    // The rib sizes of [SEC_SIZE_L_RIB] (work array 183), mm.
    const WorkArray& sizes = a.work_array_area(box_table::long_rib_size);
    auto rib = [&](std::int32_t sec, int f, int item) {
      if (!sizes.allocated || sizes.rank != 4 || sec > sizes.extent[1]) return 0.0;
      return sizes.reals.at(sizes.offset(g, sec, f, item));
    };
    for (int f = 1; f <= 2; ++f) {
      bool u_rib = false;
      double tmax = 0;
      for (std::int32_t sec = 1; sec <= sections; ++sec) {
        u_rib = u_rib || rib(sec, f, 2) > 0.1;
        tmax = std::max(tmax, rib(sec, f, 3));
      }
      const double cut = slit >= 0.1 ? slit * 0.5 : tmax * 0.5 + 35;
      for (std::int32_t k = 1; k <= grid.cross_line_count; ++k) {
        double d = 0;
        if (h > 0.001) {
          double height = 0;
          for (std::int32_t sec = 1; sec <= sections; ++sec)
            if (m.section_range(g, sec, 1) <= k && k <= m.section_range(g, sec, 2)) {
              height = rib(sec, f, 2) > 0.001 ? rib(sec, f, 2) : rib(sec, f, 1);
              break;
            }
          d = (h - r) - height;
          if (d < 5 - r) d = 0;
        }
        const bool support_kind = m.girder_point_kind.in_bounds({g, k}) &&
                                  (m.girder_point_kind(g, k) == 2 || m.girder_point_kind(g, k) == 23);
        const bool slit_first = girder_segment_end_kind(k) != 0 || (f == 2 && support_kind);
        for (std::int32_t i = 1; i <= positions; ++i) {
          if (u_rib)
            set_cell(s, g, k, i, f, "Uリブ"_sj, 20, -15, 20, 0);
          else if (i == 1 && slit_first)
            set_cell(s, g, k, i, f, "スリット"_sj, 1, -15, 1, 0);
          else
            set_cell(s, g, k, i, f, "溶接無"_sj, r, 0, cut, d);
        }
      }
    }
  }
}

}  // namespace

void zoz_read_draw_l_rib_sr(std::int32_t& errors) {
  SectionAreas& a = areas();
  LongitudinalRibScallopArea& s = a.longitudinal_rib_scallop_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const int check = a.work_file_unit_area.check_listing_unit;
  scallop_defaults();
  s.automatic = 1;
  const std::string title = "423.[DRAW_L_RIB_SR] 箱桁縦リブスカーラップ"_sj;
  const BlockSpec reader_spec{
      {"[DRAW_L_RIB_SR", "[draw_l_rib_sr"}, true, 0,
      {{{" ", false}}, {" Unknown input in [DRAW_L_RIB_SR] 423.箱桁縦リブスカーラップ   DISは溶接無タイプのみ有効"_sj, false}, {}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, check);
  if (!block.find()) return;
  const std::int32_t bound = static_cast<std::int32_t>(s.type.extent(3)) - 1;
  while (block.next()) {
    std::string w1, w2;
    if (block.read(w1, w2) != IoStatus::ok) {
      block.report_unknown(errors);
      continue;
    }
    if (begins_with(block.line(), "自動"_sj)) {
      if (begins_with(w2, "N") || begins_with(w2, "n")) {
        s.automatic = 0;
        continue;
      }
      s.automatic = 1;
      return;
    }
    std::array<std::string, 4> names;
    std::string rib_word, flange_word, type, lower_word, dis_word;
    double head = 0, cut = 0;
    bool ok = block.read(names[0], names[1], names[2], names[3], rib_word, flange_word, type, head, lower_word, cut,
                         dis_word) == IoStatus::ok;
    if (!ok) {
      dis_word.clear();
      ok = block.read(names[0], names[1], names[2], names[3], rib_word, flange_word, type, head, lower_word, cut) ==
           IoStatus::ok;
    }
    if (!ok) {
      block.report_unknown(errors);
      continue;
    }
    double dis = 0;
    std::string_view dw = trim(dis_word);
    if (begins_with(dw, "板厚"_sj))
      dis = -1;
    else if (begins_with(dw, "板面"_sj))
      dis = -2;
    else if (begins_with(dw, "溶接"_sj))
      dis = -3;
    else if (begins_with(dw, "反溶"_sj))
      dis = -4;
    else if (!dw.empty() && list_read(dw, dis) != IoStatus::ok)
      dis = 0;
    double lower = 0;
    std::string lw(trim(lower_word));
    double sign = 1;
    if (lw.size() > 1 && (lw.back() == 'C' || lw.back() == 'c')) {
      lw.pop_back();
      sign = -1;
    }
    if (list_read(lw, lower) != IoStatus::ok) lower = 0;
    lower *= sign;

    bool found = true;
    std::array<std::int32_t, 4> r{};
    zoz_find_girder_pair(names, title, errors, check, found, r, grid.main_girder_count, grid.main_girder_names,
                         grid.cross_line_count, grid.cross_line_names);
    if (!found || *std::min_element(r.begin(), r.end()) < 1) {
      block.report_unknown(errors);
      continue;
    }
    bool flange[3] = {false, false, false};
    if (begins_with(flange_word, "L") || begins_with(flange_word, "l"))
      flange[2] = true;
    else if (begins_with(flange_word, "F") || begins_with(flange_word, "f"))
      flange[1] = flange[2] = true;
    else
      flange[1] = true;
    std::int32_t first = 0, last = -1;
    std::string_view rw = trim(rib_word);
    std::int32_t number = 0;
    if (rw == "ALL0") {
      first = 1;
      last = bound + 1;
    } else if (rw == "ALL1") {
      first = 2;
      last = bound + 1;
    } else if (list_read(rw, number) == IoStatus::ok) {
      first = last = number + 1;
    }
    for (std::int32_t g = std::min(r[0], r[1]); g <= std::max(r[0], r[1]); ++g)
      for (std::int32_t k = std::min(r[2], r[3]); k <= std::max(r[2], r[3]); ++k)
        for (std::int32_t i = first; i <= last; ++i)
          for (int f = 1; f <= 2; ++f)
            if (flange[f]) set_cell(s, g, k, i, f, type, head, lower, cut, dis);
  }
}

}  // namespace kavo::section
