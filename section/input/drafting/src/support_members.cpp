// Support stiffening ribs ([DRAW_SUPPORT_RIB] 406 and [2BD_RIB]) and jack-up stiffeners
// ([DRAW_SUPPORT_JACK] 407), per main girder and girder point.
#include <algorithm>
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/materials/grade_names.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/drafting_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

namespace {

struct RibRow {
  std::array<std::string, 4> names;
  std::string material;
  std::array<double, 10> v{};  // index 1..9
  std::array<std::int32_t, 3> web{0, 0, 0};
  std::array<std::int32_t, 3> lflg{-1, 0, 0};
};

// The row layouts newest first; false when none reads or a width or radius does not read.
enum class RibRead { ok, unknown };

RibRead read_rib_row(const std::string& line, RibRow& row) {
  std::string casew, width, webw, lflgw;
  double spacing = 0, h = 0, t = 0, v5 = 0, v6 = 0, angle = 0;
  auto& n = row.names;
  int layout = 0;
  if (list_read(line, n[0], n[1], n[2], n[3], casew, row.material, spacing, h, t, width, v5, v6, webw, lflgw, angle) ==
      IoStatus::ok)
    layout = 1;
  else if (list_read(line, n[0], n[1], n[2], n[3], casew, row.material, spacing, h, t, width, v5, v6, webw, lflgw) ==
           IoStatus::ok) {
    layout = 2;
    angle = 0;
  }
  if (layout != 0) {
    row.v[1] = spacing;
    row.v[2] = h;
    row.v[3] = t;
    row.v[5] = v5;
    row.v[6] = v6;
    row.v[7] = (begins_with(casew, "CASE2") || begins_with(casew, "case2") || begins_with(casew, "FLG")) ? 2 : 0;
    row.v[8] = angle;
    row.v[9] = 0;
    row.web = {0, 0, 0};
    row.lflg = {0, 0, 0};
    zoz_parse_weld_word(webw, row.web[0], row.web[1], row.web[2]);
    zoz_parse_weld_word(lflgw, row.lflg[0], row.lflg[1], row.lflg[2]);
    std::string_view w = trim(width);
    std::size_t u = w.find('_');
    if (u != std::string_view::npos) {
      if (list_read(w.substr(u + 1), row.v[9]) != IoStatus::ok) return RibRead::unknown;
      w = w.substr(0, u);
    }
    if (w == "自動"_sj && row.v[7] > 1)
      row.v[4] = -1;
    else if (list_read(w, row.v[4]) != IoStatus::ok)
      return RibRead::unknown;
    return RibRead::ok;
  }
  double x[7] = {0, 0, 0, 0, 0, 0, 0};
  std::int32_t weld = 0;
  row.v = {};
  if (list_read(line, n[0], n[1], n[2], n[3], row.material, x[1], x[2], x[3], x[4], x[5], x[6], weld) == IoStatus::ok) {
    row.web = {weld, 0, 0};
  } else if (list_read(line, n[0], n[1], n[2], n[3], row.material, x[1], x[2], x[3], x[4], x[5], x[6]) ==
             IoStatus::ok) {
    row.web = {0, 0, 0};
  } else if (list_read(line, n[0], n[1], n[2], n[3], row.material, x[1], x[2], x[3], x[4], x[5]) == IoStatus::ok) {
    row.web = {0, 0, 0};
    x[6] = 0;
    row.v[7] = 2;
  } else {
    return RibRead::unknown;
  }
  for (int i = 1; i <= 6; ++i) row.v[i] = x[i];
  row.lflg = {-1, 0, 0};
  return RibRead::ok;
}

void read_ribs(const KeyForms& keyword, const std::string& title, const std::string& unknown_title,
               std::int32_t& errors) {
  SectionAreas& a = areas();
  SupportRibArea& rib = a.support_rib_area;
  const MainGirderModelArea& m = a.main_girder_model_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const int check = a.work_file_unit_area.check_listing_unit;
  const BlockSpec reader_spec{keyword, true, 0, {{{" ", false}}, {unknown_title, false}, {}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, check);
  if (!block.find()) return;
  while (block.next()) {
    if (begins_with(block.line(), "自動"_sj)) continue;
    RibRow row;
    if (read_rib_row(block.line(), row) != RibRead::ok) {
      block.report_unknown(errors);
      continue;
    }
    FixedText<256> normalised;
    materials::mat_normalize_grade_name(a.run_control_area.area_code, row.material, 9.0,
                                        materials::text_out(normalised));
    if (normalised.trimmed() == "材質エラー"_sj) {
      chk_write(check, "    材質エラー"_sj);
      block.report_unknown(errors);
      continue;
    }
    bool found = true;
    std::array<std::int32_t, 4> r{};
    zoz_find_girder_pair(row.names, title, errors, check, found, r, grid.main_girder_count, grid.main_girder_names,
                         grid.cross_line_count, grid.cross_line_names);
    if (!found) {
      block.report_unknown(errors);
      continue;
    }
    for (std::int32_t g = std::min(r[0], r[1]); g <= std::max(r[0], r[1]); ++g)
      for (std::int32_t k = std::min(r[2], r[3]); k <= std::max(r[2], r[3]); ++k) {
        if (!m.girder_point.in_bounds({g, k})) continue;
        const std::int32_t p = m.girder_point(g, k);
        if (p <= 0 || !rib.material.in_bounds({g, p})) continue;
        rib.material(g, p) = row.material;
        for (int i = 1; i <= 9; ++i) rib.values(g, p, i) = row.v[i];
        for (int i = 1; i <= 3; ++i) {
          rib.web_weld(g, p, i) = row.web[i - 1];
          rib.lflg_weld(g, p, i) = row.lflg[i - 1];
        }
      }
  }
}

}  // namespace

void zoz_read_draw_support_rib(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SupportRibArea& rib = areas().support_rib_area;
  rib.material.fill(FixedText<20>("SM400"));
  rib.values.fill(0.0);
  rib.web_weld.fill(6);
  rib.lflg_weld.fill(-1);
  read_ribs({"[DRAW_SUPPORT_R", "[draw_support_r"}, "406.[DRAW_SUPPORT_RIB] 支点補強リブ寸法・材質(製図)"_sj,
            " Unknown input in [DRAW_SUPPORT_RIB] 406.(713.733共用) 支点補強リブ寸法・材質(製図)"_sj, errors);
}

void zoz_read_2bd_rib(std::int32_t& errors, std::int32_t& /*warnings*/) {
  read_ribs({"[2BD_RIB]", "[2bd_rib]"}, "713.[2BD_RIB] 支点補強リブ寸法・材質(製図)"_sj,
            " Unknown input in [2BD_RIB] 406.(713.733共用) 支点補強リブ寸法・材質(製図)"_sj, errors);
}

void zoz_read_draw_support_jack(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SectionAreas& a = areas();
  SupportJackArea& jack = a.support_jack_area;
  const MainGirderModelArea& m = a.main_girder_model_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const int check = a.work_file_unit_area.check_listing_unit;
  jack.stiffener_material.fill(FixedText<20>("SM400"));
  jack.base_material.fill(FixedText<20>("SM400"));
  jack.values.fill(0.0);

  const std::string title = "407.[DRAW_SUPPORT_JACK] 支点ジャッキアップ補強寸法(製図)"_sj;
  const BlockSpec reader_spec{{"[DRAW_SUPPORT_J", "[draw_support_j"}, true, 0,
                       {{{" ", false}}, {" Unknown input in " + title, false}, {}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, check);
  if (!block.find()) return;
  while (block.next()) {
    const std::string& line = block.line();
    std::array<std::string, 4> names;
    std::string material, webw, lflgw, base_material = "SM400";
    std::array<double, 20> v{};  // index 1..19
    double fillet = 0;
    auto head = [&](ListReader& r) {
      for (auto& n : names) r.read(n);
      r.read(material);
    };
    auto values = [&](ListReader& r, int count) {
      for (int i = 1; i <= count; ++i) r.read(v[i]);
    };
    int layout = 0;
    for (int l = 1; l <= 6 && layout == 0; ++l) {
      v = {};
      fillet = 0;
      base_material = "SM400";
      ListReader r(line);
      head(r);
      values(r, l <= 4 ? 12 : l == 5 ? 11 : 10);
      if (l <= 3) r.read(webw).read(lflgw);
      if (l <= 2) r.read(fillet);
      if (l == 1) r.read(base_material);
      if (r.ok()) layout = l;
    }
    if (layout == 0) {
      v = {};
      ListReader r(line);
      head(r);
      values(r, 5);
      r.read(v[8]).read(v[9]).read(v[10]);
      if (r.ok()) {
        layout = 7;
        v[6] = 50;
        v[7] = v[5] + 50 - v[3];
      }
    }
    if (layout == 0) {
      block.report_unknown(errors);
      continue;
    }
    std::array<std::int32_t, 3> web{0, -1, 0}, lflg{-1, 0, 0};
    if (layout <= 3) {
      web = {0, 0, 0};
      lflg = {0, 0, 0};
      zoz_parse_weld_word(webw, web[0], web[1], web[2]);
      zoz_parse_weld_word(lflgw, lflg[0], lflg[1], lflg[2]);
    }
    for (int i = 0; i < 3; ++i) {
      v[13 + i] = web[i];
      v[16 + i] = lflg[i];
    }
    v[19] = fillet;
    bool found = true;
    std::array<std::int32_t, 4> r{};
    zoz_find_girder_pair(names, title, errors, check, found, r, grid.main_girder_count, grid.main_girder_names,
                         grid.cross_line_count, grid.cross_line_names);
    if (!found) {
      block.report_unknown(errors);
      continue;
    }
    for (std::int32_t g = std::min(r[0], r[1]); g <= std::max(r[0], r[1]); ++g)
      for (std::int32_t k = std::min(r[2], r[3]); k <= std::max(r[2], r[3]); ++k) {
        if (!m.girder_point.in_bounds({g, k})) continue;
        const std::int32_t p = m.girder_point(g, k);
        if (p <= 0 || !jack.values.in_bounds({g, p, 19})) continue;
        jack.stiffener_material(g, p) = material;
        for (int i = 1; i <= 19; ++i) jack.values(g, p, i) = v[i];
        const std::int32_t first = m.first_cross_line.in_bounds({g}) ? m.first_cross_line(g) : 0;
        const std::int32_t last = m.panel_count.in_bounds({g}) ? first + m.panel_count(g) : 0;
        if (k == first) jack.values(g, p, 1) = 0;
        if (k == last) jack.values(g, p, 2) = 0;
        jack.base_material(g, p) = base_material;
      }
  }
}

}  // namespace kavo::section
