// The steel box-girder example: two boxes under a reinforced-concrete deck slab (non-composite),
// analysed as continuous beams like the plate-girder sample and sized by the allowable-stress
// rules for box sections: stiffened compression flanges between the webs, two webs sharing the
// shear.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/materials/allowables.hpp"
#include "kavo/materials/proportions.hpp"
#include "sample_bridge.hpp"

namespace kavo::sample_bridge {

namespace m = kavo::materials;

namespace {

constexpr const char* kSm400 = "SM400";
constexpr const char* kSm490y = "SM490Y";

struct Utilisation {
  double upper = 0, lower = 0, web = 0;
  double web_edge = 0;  // bending stress at the web edges over its allowable
};

Utilisation check_box(const BoxBridgeLayout& layout, const SectionPlates& p, const Envelope& e) {
  const double h = layout.deck.web_depth_mm;
  const BoxProperties pr = box_properties(layout, p);
  const double mpos = std::max(e.moment_max, 0.0) * 1e6, mneg = std::max(-e.moment_min, 0.0) * 1e6;
  Utilisation u;
  // A flange in compression is a plate stiffened by the longitudinal ribs of a compressed
  // stretch, under uniform stress (f = 1); in tension it takes the basic allowable.
  auto compressed = [&](const std::string& grade, int t) {
    double s = basic_allowable(grade, t);
    m::mat_allowable_stiffened_plate(grade, t, s, layout.web_spacing_mm, layout.ribs_compression + 1, 1.0);
    return std::min(s, basic_allowable(grade, t));
  };
  const double su_c = mpos * pr.y_top_mm / pr.inertia_mm4, su_t = mneg * pr.y_top_mm / pr.inertia_mm4;
  const double sl_t = mpos * pr.y_bottom_mm / pr.inertia_mm4, sl_c = mneg * pr.y_bottom_mm / pr.inertia_mm4;
  const double au_c = compressed(p.upper_grade, p.upper_thickness), al_c = compressed(p.lower_grade, p.lower_thickness);
  u.upper = std::max(au_c > 0 ? su_c / au_c : 1e9, su_t / basic_allowable(p.upper_grade, p.upper_thickness));
  u.lower = std::max(al_c > 0 ? sl_c / al_c : 1e9, sl_t / basic_allowable(p.lower_grade, p.lower_thickness));
  // Webs: edge stress, shear shared by the two webs, their combination and panel buckling.
  const double edge = std::max(mpos, mneg) * std::max(pr.y_web_top_mm, pr.y_web_bottom_mm) / pr.inertia_mm4;
  const double tau = e.shear_abs * 1e3 / (2 * h * p.web_thickness);
  const double sa = basic_allowable(p.web_grade, p.web_thickness), ta = shear_allowable(p.web_grade, p.web_thickness);
  double buckling = 0;
  m::mat_web_panel_buckling_ratio(buckling, layout.deck.panel_m * 1000 / (layout.deck.vstiff_per_panel + 1), h,
                                  p.web_thickness, edge, tau, layout.deck.hstiff_rows);
  const double combined = std::pow(edge / sa, 2) + std::pow(tau / ta, 2);
  u.web = std::max({edge / sa, tau / ta, combined / 1.2, buckling});
  u.web_edge = edge / sa;
  return u;
}

// Plates of one section, thickened a millimetre (or a few far from the allowable) at a time,
// the most utilised plate first; a flange over 24 mm in SM400 goes over to SM490Y. False when
// a flange would pass 40 mm or a web 25 mm.
bool size_box_section(const BoxBridgeLayout& layout, const Envelope& e, SectionPlates& p) {
  for (int step = 0; step < 600; ++step) {
    const Utilisation u = check_box(layout, p, e);
    if (u.upper <= 1 && u.lower <= 1 && u.web <= 1) return true;
    auto step_of = [](double r, int t) { return r > 1.15 ? std::max(1, static_cast<int>((r - 1) * t / 3)) : 1; };
    if (u.upper >= u.lower && u.upper > 1)
      p.upper_thickness += step_of(u.upper, p.upper_thickness);
    else if (u.lower > 1)
      p.lower_thickness += step_of(u.lower, p.lower_thickness);
    else if (u.web_edge > 1 && p.web_grade == kSm400) {
      // The flanges carry the bending; the web edges follow them, so the web takes the
      // higher grade rather than thickness that barely lowers its stress.
      p.web_grade = kSm490y;
      p.web_thickness = std::max(p.web_thickness, web_minimum(layout.deck, kSm490y));
    } else if (u.web_edge > 1) {
      ++p.upper_thickness;
      ++p.lower_thickness;
    } else
      ++p.web_thickness;
    for (auto [grade, t] : {std::pair{&p.upper_grade, &p.upper_thickness}, std::pair{&p.lower_grade, &p.lower_thickness}})
      if (*grade == kSm400 && *t > 24) {
        *grade = kSm490y;
        *t = 12;
      }
    if (past_thickness_limits(p)) return false;
  }
  return false;
}

}  // namespace

BoxProperties box_properties(const BoxBridgeLayout& layout, const SectionPlates& p) {
  const double h = layout.deck.web_depth_mm;
  const double au = double(p.upper_width) * p.upper_thickness, al = double(p.lower_width) * p.lower_thickness;
  const double aw = 2 * h * p.web_thickness;
  const double zl = p.lower_thickness / 2.0, zw = p.lower_thickness + h / 2, zu = p.lower_thickness + h + p.upper_thickness / 2.0;
  const double a = au + al + aw;
  const double yc = (au * zu + al * zl + aw * zw) / a;
  const double i = p.upper_width * std::pow(p.upper_thickness, 3) / 12 + au * std::pow(zu - yc, 2) +
                   p.lower_width * std::pow(p.lower_thickness, 3) / 12 + al * std::pow(zl - yc, 2) +
                   2 * p.web_thickness * std::pow(h, 3) / 12 + aw * std::pow(zw - yc, 2);
  const double top = p.lower_thickness + h + p.upper_thickness;
  return {a, i, top - yc, yc, p.lower_thickness + h - yc, yc - p.lower_thickness};
}

double box_rib_area_mm2(const BoxBridgeLayout& layout) {
  // Upper flange ribbed for compression along the girder, lower flange on average halfway.
  return double(layout.rib_width_mm) * layout.rib_thickness_mm *
         (layout.ribs_compression + 0.5 * (layout.ribs_compression + layout.ribs_tension));
}

BoxBridgeLayout two_span_box_layout() {
  BoxBridgeLayout b;
  BridgeLayout& s = b.deck;
  s.file_stem = "TWO_SPAN_BOX";
  s.title = "2径間連続非合成箱桁橋 40+40m 2主箱桁 (見本データ)";
  s.spans_m = {40.0, 40.0};
  s.panel_m = 5.0;
  s.girder_count = 2;
  s.girder_spacing_m = 5.0;
  s.roadway_m = 9.0;
  s.web_depth_mm = 1800;
  s.vstiff_per_panel = 3;
  s.hstiff_rows = 1;
  // Blocks of 8.1 to 10 m, the one over the pier 8.75 m, each splice in the middle of a
  // stiffener interval and the pattern symmetric about the pier.
  s.splices = {{1, 2}, {3, 1}, {5, 1}, {7, 0}, {8, 3}, {10, 2}, {12, 2}, {14, 1}};
  // The haunch covers the upper flange of the box.
  s.haunch_kn_m = (b.web_spacing_mm + 2 * b.upper_projection_mm) / 1000 * s.haunch_height_m * s.concrete_kn_m3;
  s.cross_members_kn_m = 0;  // diaphragms are counted per box below
  return b;
}

BridgeDesign design_box_bridge(const BoxBridgeLayout& layout) {
  const BridgeLayout& s = layout.deck;
  BridgeDesign d = bridge_grid(s);
  const int nm = static_cast<int>(d.stations_m.size()) - 1;
  const int nsec = static_cast<int>(d.splice_stations_m.size()) + 1;
  auto section_of = [&](double xm) {
    int k = 0;
    for (double xs : d.splice_stations_m)
      if (xs < xm) ++k;
    return k;
  };
  const int bu = static_cast<int>(layout.web_spacing_mm + 2 * layout.upper_projection_mm);
  const int bl = static_cast<int>(layout.web_spacing_mm + 2 * layout.lower_projection_mm);

  d.girders.resize(s.girder_count);
  for (int g = 0; g < s.girder_count; ++g) {
    d.girders[g].loads = girder_loads(s, g);
    d.girders[g].sections.assign(nsec, SectionPlates{bu, 12, bl, 12, web_minimum(layout.deck, kSm400), kSm400, kSm400, kSm400});
  }
  for (d.iterations = 1; d.iterations <= 12; ++d.iterations) {
    bool changed = false;
    for (int g = 0; g < s.girder_count; ++g) {
      GirderDesign& gd = d.girders[g];
      std::vector<double> inertia(nm), pre(nm), post(nm);
      gd.steel_kn_m.assign(nm, 0.0);
      for (int e = 0; e < nm; ++e) {
        const SectionPlates& p = gd.sections[section_of((d.stations_m[e] + d.stations_m[e + 1]) / 2)];
        const BoxProperties pr = box_properties(layout, p);
        inertia[e] = pr.inertia_mm4 * 1e-12;
        gd.steel_kn_m[e] = (pr.area_mm2 + box_rib_area_mm2(layout)) * 1e-6 * s.steel_kn_m3 * s.steel_allowance +
                           layout.diaphragms_kn_m;
        pre[e] = gd.loads.slab + gd.loads.haunch + gd.steel_kn_m[e];
        post[e] = gd.loads.pavement + gd.loads.barriers;
      }
      GirderAnalysis ga = analyse_girder_line(s, d.stations_m, d.support_lines, d.cross_line_names, inertia, pre, post,
                                              gd.loads.p1, gd.loads.p2);
      gd.reactions_dead_kn = std::move(ga.reactions_dead_kn);
      gd.forces = std::move(ga.forces);

      const std::vector<Envelope> env = section_envelopes(s, d, gd.forces);
      std::vector<SectionPlates> plates = gd.sections;
      for (int k = 0; k < nsec; ++k) {
        // The first passes size from the least plates; later ones only thicken, so that the
        // passes settle even where a change of grade moves the steel weight back and forth.
        SectionPlates p = d.iterations > 3
                              ? gd.sections[k]
                              : SectionPlates{bu, 12, bl, 12, web_minimum(layout.deck, kSm400), kSm400, kSm400, kSm400};
        if (!size_box_section(layout, env[k], p))
          throw std::runtime_error("section " + std::to_string(k + 1) + " of box " + girder_name(g) + " cannot be sized");
        plates[k] = p;
      }
      if (plates != gd.sections) changed = true;
      gd.sections = plates;
    }
    if (!changed) return d;
  }
  throw std::runtime_error("box plate sizing does not settle");
}

std::string box_section_data_file(const BoxBridgeLayout& layout, const BridgeDesign& d) {
  const BridgeLayout& s = layout.deck;
  Writer w;
  const int ng = s.girder_count;
  const std::string gfirst = girder_name(0), glast = girder_name(ng - 1);
  const std::string& cfirst = d.cross_line_names.front();
  const std::string& clast = d.cross_line_names.back();
  const std::string web_word = "両腹板";
  auto web_line = [](int g, int side) { return girder_name(g) + (side == 0 ? "WL" : "WR"); };

  write_head_blocks(
      w, s,
      {"! 鋼箱桁（非合成）の断面計算用データ．断面力は単独入力（291～296）で，連続桁解析（死荷重，B活荷重）の結果です．", "12",
       std::to_string(static_cast<int>(layout.web_spacing_mm + 2 * layout.lower_projection_mm)),
       std::to_string(static_cast<int>(layout.web_spacing_mm + 2 * layout.upper_projection_mm))});

  // The two web lines of each box, named in the grid (501) and given by their points (504).
  w.add("[SEC_BOX_WEB_NAME] 305. 主桁の左右腹板名");
  w.add("!  主桁名    左腹板    右腹板");
  for (int g = 0; g < ng; ++g) w.add("  " + pad(girder_name(g), 10) + pad(web_line(g, 0), 10) + web_line(g, 1));
  w.add("[END_SEC_BOX_WEB_NAME]");
  w.add("");

  w.add("[SEC_OPTION_BOX] 308.箱桁の設計条件");
  w.add("! タイプ                            説明文                      入力データ");
  w.key("BOX_PROJECTION_LENGTH", "フランジの突出長(mm)", num(layout.upper_projection_mm, 0));
  w.add("[END SEC_OPTION_BOX]");
  w.add("");

  write_girder_blocks(w, s, d, web_word);

  // Longitudinal-rib sizes of every section; the rib counts and the transverse ribs are laid
  // out by the program from the moments and the vertical stiffeners.
  const int nsec = static_cast<int>(d.splice_stations_m.size()) + 1;
  auto section_name = [](int k) { return "SEC" + std::to_string(k + 1); };
  w.add("[SEC_SIZE_L_RIB] 326.縦リブの寸法の入力(箱桁)");
  w.add("! 主桁始  主桁終    断面始    断面終   [U][L]FLG             Bi       [Hi]         Ti        [Ri]   左･右･中心    距離");
  w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(section_name(0), 10) + pad(section_name(nsec - 1), 10) +
        pad("FLG", 12) + pad(std::to_string(layout.rib_width_mm), 9) + std::to_string(layout.rib_thickness_mm));
  w.add("[END_SEC_SIZE_L_RIB]");
  w.add("");

  // Plates: both boxes carry the same loads, so one row covers them when their plates agree.
  write_plate_blocks(w, d, web_word, false);

  // Box dimensions: projections, web spacing and the girder line midway between the webs; then
  // the switch row, which leaves these rows in force and has the effective widths computed from
  // the spans and the cross-fall differences (written 0 here) from the web-line levels, so that
  // the flanges follow the crossfall of the deck.
  w.add("[SEC_BOX_OTHER] 333.箱桁その他寸法");
  w.add("!  主桁始    主桁終    横桁始    横桁終  [U][L]FLG    左突出 右突出 左横断差 [WEB間隔] [中･左腹距] [右横断差] [有効幅]   [位置]");
  for (int f = 0; f < 2; ++f) {
    const std::string proj = num(f == 0 ? layout.upper_projection_mm : layout.lower_projection_mm, 0);
    w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(cfirst, 10) + pad(clast, 10) + pad(f == 0 ? "UFLG" : "LFLG", 13) +
          pad(proj, 7) + pad(proj, 7) + pad("0", 9) + pad(num(layout.web_spacing_mm, 0), 10) +
          pad(num(layout.web_spacing_mm / 2, 0), 12) + "0");
  }
  w.add("  自動計算(YES_NO)  YES");
  w.add("[END_SEC_BOX_OTHER]");
  w.add("");

  write_slab_and_force_blocks(w, d);
  write_drafting_blocks(w);

  w.add("[DRAW_END_LENGTH] 404.桁端寸法，垂直補剛材向き，水平補剛材向き");
  w.add("!  主桁始    主桁終    始端長(mm) 終端長(mm) 垂直補剛材 水平補剛材 始端～橋台(mm) 終端～橋台(mm)");
  {
    const std::string e = std::to_string(s.girder_end_mm), a = std::to_string(s.abutment_gap_mm);
    for (int g = 0; g < ng; ++g)
      w.add("  " + pad(girder_name(g), 10) + pad(girder_name(g), 10) + pad(e, 11) + pad(e, 11) +
            pad(g < ng / 2 ? "正" : "負", 11) + pad("同", 11) + pad(a, 15) + a);
  }
  w.add("[END_DRAW_END_LENGTH]");
  w.add("");

  write_sole_plates(w, d, {"620", "480", "40", "300"}, {"820", "620", "50", "350"});

  // Lines of the grid, left to right: deck edge, per box its left web, centre line and right
  // web, the crown line, deck edge.
  const double half_width = deck_width(s) / 2;
  std::vector<GridLine> lines{{"L1", half_width}, {"CL", 0.0}, {"R1", -half_width}};
  std::vector<GridLine> girder_lines;
  for (int g = 0; g < ng; ++g) {
    const double y = half_width - girder_position(s, g);
    girder_lines.push_back({girder_name(g), y});
    lines.push_back({web_line(g, 0), y + layout.web_spacing_mm / 2000});
    lines.push_back({web_line(g, 1), y - layout.web_spacing_mm / 2000});
  }
  std::stable_sort(lines.begin(), lines.end(), [](const GridLine& a, const GridLine& b) { return a.y > b.y; });
  write_grid_blocks(w, s, d, girder_lines, lines);
  return w.text();
}

}  // namespace kavo::sample_bridge
