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

double deck_width(const BridgeLayout& s) { return s.roadway_m + 2 * s.barrier_width_m; }

// Transverse position of box g's centre line from the left deck edge (m).
double box_position(const BridgeLayout& s, int g) {
  return (deck_width(s) - (s.girder_count - 1) * s.girder_spacing_m) / 2 + g * s.girder_spacing_m;
}

double basic_allowable(const std::string& grade, int t) {
  double s = 0;
  m::mat_allowable_bending_stress(grade, t, s);
  return s;
}

double shear_allowable(const std::string& grade, int t) {
  double s = 0;
  m::mat_allowable_shear(grade, t, s);
  return s;
}

int web_minimum(const BoxBridgeLayout& layout, const std::string& grade) {
  int t = 9;
  double sigma = 0, limit = 0;
  m::mat_web_depth_ratio_limit(0, t, grade, layout.deck.web_depth_mm / 1000, 0, sigma, layout.deck.hstiff_rows,
                               limit);
  return std::max(t, 9);
}

struct Envelope {
  double moment_max = 0, moment_min = 0, shear_abs = 0;  // kN m, kN
};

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
      p.web_thickness = std::max(p.web_thickness, web_minimum(layout, kSm490y));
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
    if (p.upper_thickness > 40 || p.lower_thickness > 40 || p.web_thickness > 25) return false;
  }
  return false;
}

std::vector<double> box_stations(const BridgeLayout& s) {
  std::vector<double> x{0.0};
  for (double span : s.spans_m)
    for (int i = 0, n = static_cast<int>(std::lround(span / s.panel_m)); i < n; ++i) x.push_back(x.back() + s.panel_m);
  return x;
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
  BridgeDesign d;
  d.stations_m = box_stations(s);
  d.cross_line_names = cross_line_names(s);
  d.support_lines = {0};
  for (double span : s.spans_m) d.support_lines.push_back(d.support_lines.back() + static_cast<int>(std::lround(span / s.panel_m)));
  const double a = s.panel_m / (s.vstiff_per_panel + 1);
  for (const SplicePoint& p : s.splices) d.splice_stations_m.push_back(p.cross_line * s.panel_m + (p.stiffener + 0.5) * a);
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
    d.girders[g].sections.assign(nsec, SectionPlates{bu, 12, bl, 12, web_minimum(layout, kSm400), kSm400, kSm400, kSm400});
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

      // Envelope at the cross lines, then per section over its cross lines and its end points
      // (moments interpolated in the panel, the larger shear of the panel's ends).
      const int nn = nm + 1;
      std::vector<double> mmax(nn, -1e30), mmin(nn, 1e30), vabs(nn, 0.0);
      for (int e = 0; e < nm; ++e)
        for (int end = 0; end < 2; ++end) {
          const ElementForces& f = gd.forces[e];
          mmax[e + end] = std::max(mmax[e + end], f.moment[end][0]);
          mmin[e + end] = std::min(mmin[e + end], f.moment[end][1]);
          vabs[e + end] = std::max({vabs[e + end], std::fabs(f.shear[end][0]), std::fabs(f.shear[end][1])});
        }
      std::vector<SectionPlates> plates = gd.sections;
      for (int k = 0; k < nsec; ++k) {
        const double x0 = k == 0 ? 0.0 : d.splice_stations_m[k - 1];
        const double x1 = k == nsec - 1 ? d.stations_m.back() : d.splice_stations_m[k];
        Envelope env;
        for (double xs : {x0, x1 - 1e-9}) {
          const int e = std::min(static_cast<int>(xs / s.panel_m), nm - 1);
          const double r = (xs - d.stations_m[e]) / s.panel_m;
          env.moment_max = std::max(env.moment_max, mmax[e] + r * (mmax[e + 1] - mmax[e]));
          env.moment_min = std::min(env.moment_min, mmin[e] + r * (mmin[e + 1] - mmin[e]));
          env.shear_abs = std::max({env.shear_abs, vabs[e], vabs[e + 1]});
        }
        for (int n = 0; n < nn; ++n)
          if (d.stations_m[n] >= x0 && d.stations_m[n] <= x1) {
            env.moment_max = std::max(env.moment_max, mmax[n]);
            env.moment_min = std::min(env.moment_min, mmin[n]);
            env.shear_abs = std::max(env.shear_abs, vabs[n]);
          }
        // The first passes size from the least plates; later ones only thicken, so that the
        // passes settle even where a change of grade moves the steel weight back and forth.
        SectionPlates p = d.iterations > 3
                              ? gd.sections[k]
                              : SectionPlates{bu, 12, bl, 12, web_minimum(layout, kSm400), kSm400, kSm400, kSm400};
        if (!size_box_section(layout, env, p))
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
  const int nc = static_cast<int>(d.stations_m.size());
  const std::vector<std::string>& cl = d.cross_line_names;
  const std::string gfirst = girder_name(0), glast = girder_name(ng - 1);
  const std::string& cfirst = cl.front();
  const std::string& clast = cl.back();
  const std::string web_word = "両腹板";
  auto web_line = [](int g, int side) { return girder_name(g) + (side == 0 ? "WL" : "WR"); };

  w.add("TITLE:" + s.title);
  w.add("! 鋼箱桁（非合成）の断面計算用データ．断面力は単独入力（291～296）で，連続桁解析（死荷重，B活荷重）の結果です．");
  w.add("! このファイルは tools/sample_bridge の生成プログラムが書きます．手で直さずに生成プログラムを直してください．");
  w.add("");

  w.add("[SEC_CONTROL] 301     入力必要");
  w.add("! タイプ                            説明文                      入力データ");
  w.key("SPECIFICATIONS", "設計基準", "H14");
  w.key("KAVO_analysis_used", "断面力の算出方法", "単独");
  w.key("GIRDER_TYPE", "主桁形式", "非合成");
  w.key("RESET_RESULTS", "前回結果の消去", "NO");
  w.key("AUTOMATIC_SECTION", "断面自動計算", "YES");
  w.key("AUTOMATIC_SPLICE", "継手自動計算(341-344に影響)", "YES");
  w.key("AUTOMATIC_H_STIFF", "水平補剛材自動計算", "YES");
  w.key("AUTOMATIC_V_STIFF", "垂直補剛材自動計算(寸法)", "YES_1");
  w.key("MAX_H_STIFF_NUMBER", "水平補剛材段数", "1段のみ");
  w.key("AUTOMATIC_FIXED_DISTANCE", "フランジ固定点距離の自動計算", "YES");
  w.key("AUTOMATIC_RADIUS", "曲率半径の自動計算", "YES");
  w.key("AXIAL_FORCE_IS_NOT_CONSIDERED", "軸力を考慮しない", "YES");
  w.key("MZ_IS_NOT_CONSIDERED", "面外曲げを考慮しない", "YES");
  w.key("SY_FORCE_IS_NOT_CONSIDERED", "面外せん断を考慮しない", "YES");
  w.key("DONOT_DESIGN_CROSS", "横桁の設計をしない", "NO");
  w.key("DONOT_DESIGN_SWAY", "対傾構の設計をしない", "NO");
  w.key("DONOT_DESIGN_LATERAL", "下横構の設計をしない", "NO");
  w.key("DONOT_DESIGN_SUPPORT_STIFF_OR_DIA", "支点補剛材の設計をしない", "NO");
  w.key("DONOT_DESIGN_SPLICE", "継手の計算をしない", "NO");
  w.key("AREA_CODE", "使用地域", "一般");
  w.add("[END SEC_CONTROL]   入力行数制限なし");
  w.add("");

  const std::string flange_min = std::to_string(static_cast<int>(layout.web_spacing_mm + 2 * layout.lower_projection_mm));
  const std::string flange_max = std::to_string(static_cast<int>(layout.web_spacing_mm + 2 * layout.upper_projection_mm));
  w.add("[SEC_OPTION_SECTION] 302.断面設計条件");
  w.add("! タイプ                            説明文                      入力データ");
  w.key("SIGMA_ROOM", "応力度の余裕値(N_mm2)", "0.0");
  w.key("COMPRESSION_U_FLG", "上フランジ許容圧縮応力度", "全強");
  w.key("MIN_MATERIAL", "最低材質", kSm400);
  w.key("MIN_WEB_THICKNESS", "腹板最小板厚(mm)", "9");
  w.key("MAX_WEB_THICKNESS", "腹板最大板厚(mm)", "25");
  w.key("MIN_FLG_THICKNESS", "フランジ最小板厚(mm)", "12");
  w.key("MAX_FLG_THICKNESS", "フランジ最大板厚(mm)", "40");
  w.key("MIN_FLG_WIDTH", "フランジ最小幅(mm)", flange_min);
  w.key("MAX_FLG_WIDTH", "フランジ最大幅(mm)", flange_max);
  w.key("THICK_1mm_SIZE_NO_MARKET_SIZE", "板厚1mmピッチ", "YES");
  w.key("SAME_IN_A_GIRDER_WHEN_WIDTH_CHANGED", "幅変化時に桁内同一幅", "YES");
  w.key("NO_PAINT_MATERIAL_IS_USED_FOR_ALL", "耐候性鋼材の使用", "NO");
  w.key("H_STELL_IS_USED_FOR_ALL", "降伏点一定鋼の使用", "NO");
  w.key("DISPLACEMENT_LIVE_INPUT", "活荷重たわみの許容値", "自動");
  w.add("[END SEC_OPTION_SECTION]");
  w.add("");

  w.add("[SEC_OPTION_SPLICE] 303.継手設計条件");
  w.add("! タイプ                            説明文                      入力データ");
  w.key("CREVICE_BETWEEN_SECTIONS", "部材間の隙間(mm)", "0");
  w.key("TYPE_5mm_SPLICE", "添接板の縁端控え(mm)", "5");
  w.key("YES_PURE_AREA_TIMES_11", "純断面積の1.1倍", "YES");
  w.key("TENSION_AREA_SPLICE_PLATE", "引張側添接板の必要断面積", "半面積");
  w.key("COMPRESSION_AREA_SPLICE_PLATE", "圧縮側添接板の必要断面積", "半面積");
  w.key("TYPE_TENSION_AREA_SPLICE", "引張フランジの断面積", "元断面積");
  w.key("TYPE_FLG_ALLOWABLE_STRESS_SPLICE", "フランジ継手の許容応力度", "上限値_上限値");
  w.key("TYPE_WEB_ALLOWABLE_STRESS_SPLICE", "腹板継手の許容応力度", "上限値");
  w.key("TYPE_BOLT_NAME", "使用ボルト", "M22(S10T)");
  w.key("SPLICE_075", "全強の倍率", "0.75");
  w.key("CONTACT_SURFACE_WITH_JINNKU", "摩擦接合面の処理", "無機ジング");
  w.add("[END SEC_OPTION_SPLICE]");
  w.add("");

  w.add("[SEC_LIMIT_VALUE] 304.板幅，板厚，材質の制限値");
  w.add("!  主桁始    主桁終   UFLG最大幅  LFLG最大幅   WEB最大厚  UFLG最小幅  LFLG最小幅   WEB最小厚   最低材質");
  w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(flange_max, 12) + pad(flange_max, 12) + pad("25", 12) +
        pad(flange_min, 12) + pad(flange_min, 12) + pad("9", 12) + kSm400);
  w.add("[END_SEC_LIMIT_VALUE] 入力行数制限なし( 最大値 0 時, [SEC_OPTION]の指定値を用いる)");
  w.add("");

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

  w.add("[SEC_STANDARD]310. 標準値及び判定値の設定");
  w.add("! タイプ                            入力データ");
  w.add("  " + pad("DISTANCE_SPLICE_to_V_STIFF", 34) + "20");
  w.add("  " + pad("BOLT_DIS_CENTER_L_MIN1", 34) + "90  85");
  w.add("  " + pad("BOLT_DIS_CENTER_V_MIN1", 34) + "130  120");
  w.add("  " + pad("BOLT_DIM_TCB", 34) + "72  82  86");
  w.add("  " + pad("BOLT_DIM_HTB", 34) + "62  69  79");
  w.add("  " + pad("BOLT_DIS_MAX_VALUE", 34) + "12  0  12  0");
  w.add("  " + pad("BOLT_MAX_COLUM", 34) + "8  12");
  w.add("[END SEC_STANDARD]");
  w.add("");

  w.add("[SEC_H_GIRDER]   入力必須");
  w.add("! フランジ厚タイプ                  ﾃﾞｰﾀ");
  w.add("! フランジ厚タイプ　桁高に含む／桁高に含まない");
  w.add("  T_U_FLG_TYPE      桁高に含まない");
  w.add("  T_L_FLG_TYPE      桁高に含まない");
  w.add("! フランジＺタイプ  線形(入力)／直線／２次");
  w.add("  Z_U_FLG_TYPE      線形(入力)");
  w.add("  Z_L_FLG_TYPE      線形(入力)");
  w.add("!  主桁始    主桁終    横桁始    横桁終      桁高(m)");
  w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(cfirst, 10) + pad(clast, 10) + "  " + num(s.web_depth_mm / 1000, 3));
  w.add("[END_SEC_H_GIRDER]  入力行数制限なし. (X_LFLG, X_UFLG=接線勾配０点と横桁始との距離(直線の場合=0))");
  w.add("");

  w.add("[SEC_Z_HEIGHT] 312.その他高さ");
  w.add("!  主桁始    主桁終    横桁始    横桁終     地覆(m)  舗装(m)  詰材(m)  床版(m)  ハンチ(m)");
  w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(cfirst, 10) + pad(clast, 10) + "  " + pad(num(0.0, 3), 9) +
        pad(num(s.pavement_m, 3), 9) + pad(num(0.0, 3), 9) + pad(num(s.slab_thickness_m, 3), 9) +
        num(s.haunch_height_m, 3));
  w.add("[END_SEC_Z_HEIGHT]");
  w.add("");

  w.add("[SEC_V_STIFF] 313 入力任意  垂直補剛材の配置本数，寸法及びVS間隔：　等間隔or空白 -> n+1 等分割");
  w.add("!  主桁始    主桁終    横桁始    横桁終   I左右両   幅(mm)  板厚(mm)  本数   間隔");
  {
    // Intermediate stiffeners: width at least h/30 + 50 mm, thickness at least width/13.
    const int bvs = static_cast<int>(std::ceil((s.web_depth_mm / 30 + 50) / 10.0)) * 10;
    const int tvs = static_cast<int>(std::ceil(bvs / 13.0));
    w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(cfirst, 10) + pad(clast, 10) + pad(web_word, 9) +
          pad(std::to_string(bvs), 8) + pad(std::to_string(tvs), 10) + pad(std::to_string(s.vstiff_per_panel), 7) +
          "等間隔");
  }
  w.add("[END_SEC_V_STIFF] 箱桁の場合, 左右腹板入力");
  w.add("");

  w.add("[SEC_S_STIFF] 314 入力任意  支点上（格点上）垂直補剛材");
  w.add("!  主桁始    主桁終    横桁始    横桁終   I左右両   幅(mm)  板厚(mm)  材質");
  w.add("  自動取得(YES_NO)  NO");
  {
    // Stiffeners of the webs at the diaphragms, heavier ones over the bearings.
    const int bvs = static_cast<int>(std::ceil((s.web_depth_mm / 30 + 50) / 10.0)) * 10 + 40;
    const int tvs = static_cast<int>(std::ceil(bvs / 13.0));
    w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(cfirst, 10) + pad(clast, 10) + pad(web_word, 9) +
          pad(std::to_string(bvs), 8) + pad(std::to_string(tvs), 10) + kSm400);
    for (int sp : d.support_lines)
      w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(cl[sp], 10) + pad(cl[sp], 10) + pad(web_word, 9) + pad("240", 8) +
            pad("22", 10) + kSm490y);
  }
  w.add("[END_SEC_S_STIFF]");
  w.add("");

  w.add("[SEC_NAME_H_SWAY] 316. 各ライン名・高・勾配・舗装高の入力（横断の定義）  寸法単位mm,勾配%");
  w.add("  自動計算(YES_NO)  YES");
  {
    std::string row = "  中心線    CL";
    for (int sp : d.support_lines) row += "  " + cl[sp];
    w.add(row);
  }
  w.add("[END_SEC_NAME_H_SWAY]");
  w.add("");

  w.add("[SEC_SPLICE_POINT] 321 入力任意  間隔=C or CENTERは補剛材間か横桁間の中心，値の場合，間隔=入力値");
  w.add("!     TYPE                                                   入力値");
  w.add("  MAX_LENGTH_SPLICE                   " + fmt_f(12.0, 35, 6));
  w.add("  INPUT_METHOD_SPLICE(横桁垂直補_継手長_自動_VS_自動_継手長)     横桁垂直補");
  w.add("!  継手名    I左右両   主桁始    主桁終    横桁始   補剛材番号  間隔");
  for (std::size_t j = 0; j < s.splices.size(); ++j)
    w.add("  " + pad("J" + std::to_string(j + 1), 10) + pad(web_word, 10) + pad(gfirst, 10) + pad(glast, 10) +
          pad(cl[s.splices[j].cross_line], 10) + pad(std::to_string(s.splices[j].stiffener), 12) + "CENTER");
  w.add("[END_SEC_SPLICE_POINT] 箱桁の場合, 左右腹板入力");
  w.add("");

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
  const bool same = std::all_of(d.girders.begin(), d.girders.end(),
                                [&](const GirderDesign& gd) { return gd.sections == d.girders.front().sections; });
  std::vector<std::pair<int, int>> ranges;
  if (same) ranges.push_back({0, ng - 1});
  else
    for (int g = 0; g < ng; ++g) ranges.push_back({g, g});
  auto runs = [&](const GirderDesign& gd, auto key) {
    std::vector<std::pair<int, int>> r;
    for (int k = 0; k < nsec; ++k) {
      if (!r.empty() && key(gd.sections[r.back().first]) == key(gd.sections[k])) r.back().second = k;
      else r.push_back({k, k});
    }
    return r;
  };
  w.add("[SEC_WEB_T_MAT] 331.WEBの厚及び材質の入力（鈑桁，箱桁）");
  w.add("!  主桁始    主桁終    横桁始    横桁終   I左右両      材質   板厚Twb [板厚Twe] [内･外･中心(箱)] [距離(箱)]");
  for (auto [g0, g1] : ranges) {
    auto web = [](const SectionPlates& p) { return std::make_pair(p.web_grade, p.web_thickness); };
    for (auto [k0, k1] : runs(d.girders[g0], web)) {
      const SectionPlates& p = d.girders[g0].sections[k0];
      w.add("  " + pad(girder_name(g0), 10) + pad(girder_name(g1), 10) + pad(section_name(k0), 10) +
            pad(section_name(k1), 10) + pad(web_word, 12) + pad(p.web_grade, 8) + pad(std::to_string(p.web_thickness), 8) +
            std::to_string(p.web_thickness));
    }
  }
  w.add("[END_SEC_WEB_T_MAT]");
  w.add("");

  w.add("[SEC_FLG_B_T_MAT] 332.上下フランジの幅，板厚，材質（鈑桁，箱桁）");
  w.add("!  主桁始    主桁終    横桁始    横桁終  [U][L]FLG     材質     幅Bfb   板厚Tfb  決定要因   [幅Bfe]  [板厚Tfe]");
  for (int side = 0; side < 2; ++side) {
    auto flange = [side](const SectionPlates& p) {
      return side == 0 ? std::make_tuple(p.upper_grade, p.upper_width, p.upper_thickness)
                       : std::make_tuple(p.lower_grade, p.lower_width, p.lower_thickness);
    };
    for (auto [g0, g1] : ranges)
      for (auto [k0, k1] : runs(d.girders[g0], flange)) {
        auto [grade, width, thickness] = flange(d.girders[g0].sections[k0]);
        w.add("  " + pad(girder_name(g0), 10) + pad(girder_name(g1), 10) + pad(section_name(k0), 10) +
              pad(section_name(k1), 10) + pad(side == 0 ? "U" : "L", 12) + pad(grade, 9) + pad(std::to_string(width), 8) +
              pad(std::to_string(thickness), 9) + "手動");
      }
  }
  w.add("[END_SEC_FLG_B_T_MAT]");
  w.add("");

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

  w.add("[SEC_SLAB_COMPOSITE] 335.合成桁床版有効幅・全幅・高さ，ハンチ高さ 単位mm");
  w.add("!  自動計算  YES_NO  床版左端ライン  床版右端ライン  箱桁ハンチ内幅");
  w.add("  自動計算  YES     L1              R1              自動");
  w.add("[END_SEC_SLAB_COMPOSITE]");
  w.add("");

  struct Kind {
    const char* head;
    const char* end;
    int quantity;  // 0 moment MY, 1 shear SZ, -1 none (straight girder, in-plane loads only)
  };
  const Kind kinds[] = {
      {"[SEC_SF_MY]  291.断面力面内 MY (kN･m)", "[END_SEC_SF_MY] 291.断面力面内 MY (kN･m)", 0},
      {"[SEC_SF_SZ]  292.断面力面内 SZ (kN)", "[END_SEC_SF_SZ] 292.断面力面内 SZ (kN)", 1},
      {"[SEC_SF_MJ]  293.断面力捩り MJ (kN･m)", "[END_SEC_SF_MJ] 293.断面力捩り MJ (kN･m)", -1},
      {"[SEC_SF_N]   294.断面力軸力 N  (kN)", "[END_SEC_SF_N]  294.断面力軸力 N  (kN)", -1},
      {"[SEC_SF_MZ]  295.断面力面外 MZ (kN･m)", "[END_SEC_SF_MZ] 295.断面力面外 MZ (kN･m)", -1},
      {"[SEC_SF_SY]  296.断面力面外 SY (kN)", "[END_SEC_SF_SY] 296.断面力面外 SY (kN)", -1},
  };
  for (const Kind& k : kinds) {
    w.add(k.head);
    w.add("! 主桁名    横桁始       始端最大   始端最小   始端前死   始端後死     終端最大  終端最小  終端前死   終端後死");
    for (int g = 0; g < ng; ++g)
      for (int e = 0; e + 1 < nc; ++e) {
        double v[8] = {};
        if (k.quantity >= 0) {
          const ElementForces& f = d.girders[g].forces[e];
          for (int end = 0; end < 2; ++end)
            for (int c = 0; c < 4; ++c) v[4 * end + c] = k.quantity == 0 ? f.moment[end][c] : f.shear[end][c];
        }
        w.add(cp932_to_utf8(force_row(girder_name(g), cl[e], v)));
      }
    w.add(k.end);
    w.add("");
  }

  w.add("[DRAW_COMMON] 401.製図の共通条件");
  w.add("! タイプ                            説明文                      入力データ");
  w.key("H_STIFF_TYPE_DIS", "水平補剛材の位置(面_芯)", "面  35  20  10  10");
  w.key("R_V_STIFF", "標準スカラップ", "35  16  40");
  w.key("CUT_45_V_STIFF", "垂直補剛材の隅切り", "15  0  15  0");
  w.key("NN_VS_35", "垂直補剛材と引張フランジの隙間", "35");
  w.key("T_VXK_WELD_TYPE", "開先形状の板厚(V_X_K)", "13  22  19");
  w.key("VS_LFLG_WELD_SUPPORT", "支点上補剛材の下フランジ溶接", "完全溶込み");
  w.key("VS_R_UP", "格点上補剛材の上端", "15C  16  15C");
  w.key("VS_R_BOTTOM", "格点上補剛材の下端", "35R  16  40R");
  w.add("[END DRAW_COMMON]");
  w.add("");

  w.add("[DRAW_STUD] 402.ずれ止め間隔の入力或は出力");
  w.add("!  配置      種類            d(mm)  L(mm)  H(mm)  始端(mm)  間隔(mm)  継手(mm)  溶接長(mm)");
  w.add("  自動      スラブ止め_R    16     600    50     200       1000      250       100");
  w.add("[END DRAW_STUD]");
  w.add("");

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

  w.add("[DRAW_SOLE_PL] 405.ソールプレート寸法");
  w.add("!  主桁始    主桁終    横桁始    横桁終   セット方向  直角幅  橋軸幅  厚さ  支承高  ﾎﾞｽ径  BOLT径  本数  "
        "セット直角縁端  セット橋軸縁端  高力ボルト径  高力本数  高力直角縁端  高力橋軸縁端");
  for (std::size_t i = 0; i < d.support_lines.size(); ++i) {
    const bool end = i == 0 || i + 1 == d.support_lines.size();
    const std::string& line = cl[d.support_lines[i]];
    w.add("  " + pad(gfirst, 10) + pad(glast, 10) + pad(line, 10) + pad(line, 10) + pad(line, 12) +
          pad(end ? "620" : "820", 8) + pad(end ? "480" : "620", 8) + pad(end ? "40" : "50", 6) +
          pad(end ? "300" : "350", 8) + pad("161", 7) + pad("33", 8) + pad("4", 6) + pad("80", 16) + pad("80", 16) +
          pad("M22(S10T)", 14) + pad("4", 10) + pad("40", 14) + "40");
  }
  w.add("[END DRAW_SOLE_PL]");
  w.add("");

  // Lines of the grid, left to right: deck edge, per box its left web, centre line and right
  // web, the crown line, deck edge. Y is to the left of the direction of stationing.
  const double half_width = deck_width(s) / 2;
  struct Line {
    std::string name;
    double y;
  };
  std::vector<Line> lines{{"L1", half_width}, {"CL", 0.0}, {"R1", -half_width}};
  std::vector<Line> girder_lines;
  for (int g = 0; g < ng; ++g) {
    const double y = half_width - box_position(s, g);
    girder_lines.push_back({girder_name(g), y});
    lines.push_back({web_line(g, 0), y + layout.web_spacing_mm / 2000});
    lines.push_back({web_line(g, 1), y - layout.web_spacing_mm / 2000});
  }
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.y > b.y; });
  auto z_at = [](double x, double y) { return 25.0 + 0.005 * x - 0.02 * std::fabs(y); };

  w.add("[DRAW_LINE_END] 413.橋台・桁端横断線の名称及び交点座標");
  w.add("!  横断線    主桁(ライン)       X(m)        Y(m)        Z(m)");
  w.add("  自動取得(YES_NO)  NO");
  {
    const double length = d.stations_m.back();
    const double end = s.girder_end_mm / 1000.0, gap = s.abutment_gap_mm / 1000.0;
    const std::pair<const char*, double> ends[] = {{"A1", -(end + gap)}, {"GE1", -end}, {"GE2", length + end},
                                                   {"A2", length + end + gap}};
    for (const auto& [name, x] : ends) {
      auto point = [&](const Line& l) {
        w.add("  " + pad(name, 10) + pad(l.name, 10) + fmt_f(x, 10, 3) + "  " + fmt_f(l.y, 10, 3) + "  " +
              fmt_f(z_at(x, l.y), 10, 3));
      };
      for (const Line& l : girder_lines) point(l);
      for (const Line& l : lines) point(l);
    }
  }
  w.add("[END_DRAW_LINE_END]");
  w.add("");

  w.add("[CBD_GRID] 501.主桁,横桁(対傾構),ライン");
  {
    std::string row = "  主桁      " + std::to_string(ng);
    for (const Line& l : girder_lines) row += "  " + l.name;
    w.add(row);
    std::string lr = "  ライン    " + std::to_string(lines.size());
    for (const Line& l : lines) lr += "  " + l.name;
    w.add(lr);
    std::string cross = "  横桁      " + std::to_string(nc);
    for (int k = 0; k < nc; ++k) cross += "  " + cl[k];
    w.add(cross);
  }
  w.add("[END CBD_GRID]");
  w.add("");

  w.add("[CBD_GIRDER_RANGE] 503.主桁有効範囲");
  w.add("!  主桁      横桁始    横桁終");
  for (int g = 0; g < ng; ++g) w.add("  " + pad(girder_name(g), 10) + pad(cfirst, 10) + clast);
  w.add("[END CBD_GIRDER_RANGE]");
  w.add("");

  w.add("[CBD_COOR] 504.格子座標, 単位m");
  w.add("!  点名      横桁        X(m)        Y(m)        Z(m)");
  {
    auto point = [&](const Line& l, int k) {
      const double x = d.stations_m[k];
      w.add("  " + pad(l.name, 10) + pad(cl[k], 10) + fmt_f(x, 10, 3) + "  " + fmt_f(l.y, 10, 3) + "  " +
            fmt_f(z_at(x, l.y), 10, 3));
    };
    for (const Line& l : girder_lines)
      for (int k = 0; k < nc; ++k) point(l, k);
    for (const Line& l : lines)
      for (int k = 0; k < nc; ++k) point(l, k);
  }
  w.add("[END CBD_COOR]");
  w.add("");

  w.add("[MBD_CONTROL] 801.材料計算の条件");
  w.add("! タイプ                            データ");
  w.add("  " + pad("主桁FLG材料寸法に縦断", 34) + "YES");
  w.add("  " + pad("主桁WEB材料寸法に縦断", 34) + "YES");
  w.add("  " + pad("材料寸法に長さ", 34) + "切り上げ");
  w.add("  " + pad("ボルト長さの丸め", 34) + "切り上げ");
  w.add("[END MBD_CONTROL]");
  w.add("");
  return w.text();
}

}  // namespace kavo::sample_bridge
