// The two input stages of a pass with the second group of work arrays between them.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "drv_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/section/design/drv_driver.hpp"
#include "kavo/section/design/drv_work_arrays.hpp"

namespace kavo::section {
namespace drv {
namespace {

WorkArray& wa(int number) { return areas().work_array_area(number); }

bool box_girder(int g) {
  const auto& code = areas().main_girder_model_area.girder_section_code;
  return g >= 1 && static_cast<std::size_t>(g) <= code.extent(1) && code(g) == 2;
}
std::int32_t first_line(int g) {
  const auto& t = areas().main_girder_model_area.first_cross_line;
  return static_cast<std::size_t>(g) <= t.extent(1) ? t(g) : 1;
}
std::int32_t panels(int g) {
  const auto& t = areas().main_girder_model_area.panel_count;
  return static_cast<std::size_t>(g) <= t.extent(1) ? t(g) : 0;
}

// The ".0" of a one-decimal text of 20 characters (characters 19 and 20) is cut.
std::string one_decimal(double v, bool cut_point_zero) {
  std::string s = fmt_f(v, 20, 1);
  if (cut_point_zero && s.substr(18, 2) == ".0") s = s.substr(0, 18);
  return std::string(trim(s));
}

void composite_texts() {
  auto& d = areas().design_driver_area;
  const auto& k = areas().design_counts_area;
  const double n = k.n_es_ec;
  d.modular_ratio = n;
  d.creep_modular_ratio_1 = n * (1.0 + 0.5 * k.creep_fai_1);
  d.creep_modular_ratio_2 = n * (1.0 + 0.5 * k.creep_fai_2);
  d.modular_ratio_text = one_decimal(d.modular_ratio, true);
  d.creep_ratio_text_1 = one_decimal(d.creep_modular_ratio_1, true);
  d.creep_ratio_text_2 = one_decimal(d.creep_modular_ratio_2, true);
  const std::string es = one_decimal(k.e_steel_nmm2 * 1.0e-5, false);
  d.steel_modulus_text = es + "{\\f11 ×}10{\\super 5}"_sj;
  d.steel_modulus_text_kn = es + "{\\f11 ×}10{\\super 4}"_sj;
  d.shrinkage_strain_text = one_decimal(k.shrink_eps * 1.0e5, true) + "{\\f11 ×}10{\\super -5}"_sj;
  d.thermal_expansion_text = one_decimal(k.t_alpha * 1.0e6, true) + "{\\f11 ×}10{\\super -6}"_sj;
  d.creep_factor_text_1 = one_decimal(k.creep_fai_1, true);
  d.creep_factor_text_2 = one_decimal(k.creep_fai_2, true);
}

// The section flags of table 209: a section point whose panels (without the last one of a
// range of several) carry a girder member with Iy above 99 before composition is marked.
void section_flags() {
  WorkArray& flags = wa(209);
  const auto& m = areas().main_girder_model_area;
  const auto& points = m.section_cross_line;  // table 155
  WorkArray& iy = wa(44);
  const auto& count = m.section_count;  // table 147
  if (!flags.allocated || !points.allocated() || !count.allocated()) return;
  for (int g = 1; g <= count_g() && count.in_bounds({g}); ++g) {
    if (design_status(g) > 0) continue;
    const std::int32_t sections = count(g);
    for (std::int32_t s = 1; s <= sections && s <= flags.extent[1] && points.in_bounds({g, s, 2}); ++s) {
      flags.integer(g, s) = 0;
      const std::int32_t f = points(g, s, 1);
      std::int32_t l = points(g, s, 2);
      if (s == sections) --l;
      for (std::int32_t m = f; m <= l; ++m) {
        if (m == l && l != f) continue;
        if (iy.allocated && m >= 1 && m <= iy.extent[1] && iy.real(g, m, 1) > 99.0) {
          flags.integer(g, s) = -1;
          break;
        }
      }
    }
  }
}

// Rib tables of a section-only box-girder run: one panel of girder 1 with the rib counts and
// spacings of the automatic longitudinal-rib setting of [SEC_CONTROL].
void section_only_rib_presets() {
  const auto& rc = areas().run_control_area;
  wa_fill(408, std::int32_t{0});
  wa_fill(409, std::int32_t{11});
  wa_fill(410, 411, std::int32_t{1});
  WorkArray& counts = wa(412);
  WorkArray& spacing = wa(413);
  WorkArray& widths = wa(168);
  if (!counts.allocated || counts.extent[0] < 1 || counts.extent[1] < 1) return;
  for (int flange = 1; flange <= 2; ++flange) {
    const std::int32_t n = rc.l_rib_count_used[static_cast<std::size_t>(flange - 1)];
    for (int end = 1; end <= 2; ++end) counts.integer(1, 1, flange, end) = n;
    if (!spacing.allocated) continue;
    const double entered = rc.l_rib_first_values[static_cast<std::size_t>(flange - 1)];
    const std::array<double, 100>& positions =
        flange == 1 ? rc.l_rib_tension_positions : rc.l_rib_compression_positions;
    const double width = widths.allocated && widths.extent[0] >= 1 && widths.extent[1] >= 1 ? widths.real(1, 1, flange) : 0.0;
    for (std::int32_t r = 1; r <= std::min<long>(n, spacing.extent[2]); ++r)
      for (int end = 1; end <= 2; ++end)
        spacing.real(1, 1, r, flange, end) =
            entered >= 1.0 ? positions[static_cast<std::size_t>(std::min(r, 100) - 1)] : width / (n + 1);
  }
}

}  // namespace

// ---- input stage A --------------------------------------------------------------------------------

void input_stage_a(RunContext& ctx) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& rc = a.run_control_area;
  auto& e = d.input_error_count;
  auto& w = d.input_warning_count;
  const std::int32_t mode = design_mode();
  progress(20);
  ctx.sv.zoz_read_sec_option_composite(e, w);
  ctx.sv.zoz_read_sec_box_web_name(e);
    drv_input_check_gate(GateCode::n04);
  // The section-block readers and the girder curves read the point stations as
  // girder_point_station: they are the stations of array 11, which the alignment file may
  // refine; both fields keep one set of values.
  auto& model = a.main_girder_model_area;
  model.girder_point_station = model.girder_station;
  ctx.sv.drv_read_alignment_file();
  model.girder_station = model.girder_point_station;
  if (box_names()) {
    rc.width_of_flg_is_fixed = -1;
    wa_allocate(160, 171);
    wa_fill(163, rc.box_projection_length_mm);
    wa_fill(166, 1.0);
    for (int n : {162, 164, 165, 168, 169, 170, 171}) wa_fill(n, 0.0);
  }
  ctx.sv.zoz_read_z_height(e, w);
  ctx.sv.zoz_read_sec_standard(e, w, ctx.standard);
  drv_input_check_gate(GateCode::n05);
  progress(30);
  wa_allocate(172, 176);
  auto& ends = a.main_girder_model_area.girder_end;
  for (std::size_t g = 1; g <= ends.extent(1); ++g) {
    ends(g, 1) = ends(g, 2) = 0.5;
    ends(g, 3) = ends(g, 4) = 0.2;
  }
  if (section_only(mode)) {
    wa_fill(155, std::int32_t{1});
    wa_fill(156, std::int32_t{0});
    const auto& station = a.main_girder_model_area.girder_station;
    const double half = station.extent(1) >= 1 && station.extent(2) >= 2 ? station(1, 2) / 2.0 : 0.0;
    WorkArray& s157 = wa(157);
    if (s157.allocated && s157.extent[0] >= 1 && s157.extent[1] >= 2)
      for (int side = 1; side <= 2; ++side) {
        s157.real(1, 1, side) = 0.0;
        s157.real(1, 2, side) = half;
      }
    wa_fill(153, half);
    wa_fill(151, std::int32_t{1});
    wa_fill(152, std::int32_t{0});
    if (mode == -13) wa_fill(150, std::string("J"));
    wa_fill(148, std::int32_t{mode == -11 ? 0 : 1});
    rc.donot_design_splice = mode == -13 ? 0 : -1;
  } else {
    ctx.sv.zoz_check_z_coordinates(e, w);
  }
  drv_input_check_gate(GateCode::n06);
  ctx.sv.girder_spline_geometry_a();
  e = 0;
  w = 0;
  ctx.sv.zoz_read_sec_radius(e, w);
  if (box_names()) {
    if (section_only(mode)) {
      d.cross_rib_bound = 1;
      d.long_rib_bound = std::max(rc.l_rib_count_used[0], rc.l_rib_count_used[1]);
      WorkArray& t24 = wa(24);
      const auto& station = a.main_girder_model_area.girder_station;
      if (t24.allocated && t24.extent[0] >= 1 && t24.extent[1] >= 2 && station.extent(2) >= 2)
        for (int p = 1; p <= 2; ++p) t24.real(1, p, 1) = t24.real(1, p, 2) = station(1, p);
    } else {
      ctx.sv.zoz_read_rib_counts();
    }
    wa_allocate(177, 182);
    wa_allocate(408, 408);
    d.cross_panel_bound = count_c() + 1;
    wa_allocate(409, 414);
    wa_fill(177, 180, 0.0);
    wa_fill(414, 0.0);
    wa_fill(413, 0.0);
    if (!section_only(mode)) {
      WorkArray& crossings = wa(414);
      for (int g = 1; g <= count_g(); ++g) {
        if (design_status(g) > 0 || !box_girder(g)) continue;
        for (std::int32_t c = first_line(g); c <= first_line(g) + panels(g); ++c)
          for (int side = 1; side <= 2; ++side)
            if (2 * c - 2 + side <= crossings.extent[1])
              crossings.real(g, 2 * c - 2 + side) = ctx.sv.girder_spline_line_cut(side, g, c);
      }
    }
  }
  ctx.sv.zoz_read_sec_h_girder();
  progress(40);
  ctx.sv.zoz_read_section_blocks();
  // The bounds of the section and splice tables from the designed main girders.
  std::int32_t ns = 0, np = 0;
  for (int g = 1; g <= count_g(); ++g) {
    if (design_status(g) > 0) continue;
    // The section counts are the readers' (the model's section_count), as the splice counts.
    const auto& sections = a.main_girder_model_area.section_count;
    if (static_cast<std::size_t>(g) <= sections.extent(1)) ns = std::max(ns, sections(g));
    const auto& splices = a.main_girder_model_area.splice_count;
    if (static_cast<std::size_t>(g) <= splices.extent(1)) np = std::max(np, splices(g));
  }
  d.section_point_bound = ns + 2;
  if (np == 0) rc.donot_design_splice = -1;
  d.splice_point_bound = np + 2;
  if (!box_names()) return;
  if (d.splice_point_method == 1) d.splice_point_method = 2;
  if (d.section_point_method == 1) d.section_point_method = 2;
  wa_allocate(183, 185);
  for (int g = 1; g <= count_g(); ++g) {
    if (design_status(g) > 0) continue;
    wa(185).set_text("CENTER", g);
    wa(184).real(g) = 0.0;
    for (long s = 1; s <= wa(183).extent[1]; ++s)
      for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 4; ++p) wa(183).real(g, s, side, p) = 0.0;
  }
  ctx.sv.zoz_read_box_girder_blocks(e, w);
  drv_input_check_gate(GateCode::n05);
}

// ---- second group of work arrays -------------------------------------------------------------------

void second_group(RunContext&) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& k = a.design_counts_area;
  wa_allocate(186, 189);
  wa_allocate(190, 192);
  wa_fill(190, 192, std::int32_t{0});
  wa_allocate(193, 242);
  drv_set_design_counts();
  wa_allocate(243, 257);
  wa_allocate(258, 298);
  wa_allocate(299, 299);
  wa_fill(299, 0.0);
  wa_allocate(300, 308);
  d.splice_rib_bound = d.long_rib_bound;
  wa_allocate(309, 329);
  if (composite_run() && d.recalc_request < 101) wa_fill(326, 329, 0.0);
  wa_allocate(330, 350);
  wa_fill(346, 0.0);
  wa_allocate(351, 383);
  allocate_unnumbered_result_tables();
  // Drafting input.
  wa_allocate(386, 392);
  k.water_drip_slot_count = 2;
  wa_allocate(393, 395);
  wa_allocate(396, 407);
  wa_fill(404, 0.0);
  wa_fill(407, std::string());
  wa_allocate(415, 434);
  k.manhole_slot_count = 4;
  wa_allocate(435, 438);
  k.hand_hole_slot_count = 8;
  wa_allocate(439, 455);
  wa_allocate(456, 456);
  wa_fill(456, std::int32_t{0});
  wa_allocate(457, 458);
  wa_fill(458, std::int32_t{0});
  wa_allocate(459, 459);
  wa_fill(459, std::int32_t{1});
  d.lateral_sheet_range_count = 0;
  wa_allocate(460, 461);
  wa_fill(461, std::int32_t{0});
  wa_allocate(462, 463);
  wa_fill(463, std::int32_t{0});
  wa_allocate(464, 464);
  d.lateral_material_range_count = 0;

  // Clearing stage.
  wa_fill(186, 0.0);
  wa_fill(187, std::string());
  // Box-web reference of the designed main girders, and the torsion flag.
  // Arrays 188/189 are the model's web_position_distance/_code, allocated with the reader
  // tables; the 331 rows read next override this preset per girder and web.
  int boxes = 0;
  auto& dist = a.main_girder_model_area.web_position_distance;
  auto& ref = a.main_girder_model_area.web_position_code;
  const auto& rc = a.run_control_area;
  for (int g = 1; g <= count_g(); ++g) {
    if (design_status(g) > 0) continue;
    const bool box = box_girder(g);
    boxes += box;
    for (int side = 1; side <= 2; ++side) {
      if (!dist.in_bounds({g, side}) || !ref.in_bounds({g, side})) continue;
      dist(g, side) = box ? rc.dis_center_t_web_to_edge_mm : 0.0;
      ref(g, side) = box ? rc.dis_center_type : FixedText<6>("CENTER");
    }
  }
  const char first = rc.no_consider_ixy.view()[0];
  d.ixy_neglected = first == 'Y' ? true : first == 'N' ? false : boxes != 1;
  wa_fill(193, 196, 0.0);
  wa_fill(197, 198, std::string());
  wa_fill(199, std::int32_t{0});
  wa_fill(200, 208, 0.0);
  wa_fill(209, std::int32_t{0});
  wa_fill(210, 224, 0.0);
  wa_fill(225, 226, std::int32_t{0});
  wa_fill(242, 0.0);
  wa_fill(251, 257, 0.0);
  wa_fill(263, 266, 0.0);
  wa_fill(268, 0.0);
  wa_fill(269, std::int32_t{0});
  wa_fill(270, 0.0);
  wa_fill(274, 1.0e100);
  wa_fill(275, 284, 0.0);
  wa_fill(290, 292, 0.0);
  wa_fill(294, 0.0);
  wa_fill(295, 296, std::int32_t{0});
  wa_fill(297, 298, 0.0);
  if (box_names()) {
    wa_fill(300, std::int32_t{0});
    wa_fill(301, 302, 0.0);
    wa_fill(303, std::int32_t{0});
    wa_fill(304, 307, 0.0);
  }
  wa_fill(314, 320, 0.0);
  wa_fill(336, 338, 0.0);
  wa_fill(340, 0.0);
  wa_fill(341, std::int32_t{0});
  wa_fill(342, 0.0);
  wa_fill(357, std::int32_t{0});
  wa_fill(358, 359, 0.0);
  wa_fill(360, 361, std::int32_t{0});
  wa_fill(363, 364, 0.0);
}

// ---- input stage B ---------------------------------------------------------------------------------

void input_stage_b(RunContext& ctx) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& rc = a.run_control_area;
  auto& e = d.input_error_count;
  auto& w = d.input_warning_count;
  const std::int32_t mode = design_mode();
  ctx.sv.zoz_read_limit_value(e, w);
  drv_input_check_gate(GateCode::n06);
  progress(50);
  d.automatic_section_entered = rc.automatic_section;
  d.automatic_splice_entered = rc.automatic_splice;
  if (d.analysis_result_state == 1 && d.analysis_result_end_state == 1 && mode == 0 && rc.reset_results == 2)
    rc.automatic_section = rc.automatic_splice = 0;
  ctx.sv.zoz_read_web_t_mat(e, w);
  ctx.sv.zoz_read_flange_b_t_mat(e, w);
  if (rc.reset_results > 0) ctx.sv.zoz_read_limit_value(e, w);
  ctx.sv.zoz_check_summary(e, w);
  section_flags();
  progress(60);
  ctx.sv.zoz_read_fatigue_blocks(e, w);
  ctx.sv.zoz_read_sec_fixed_distance(e, w);
  progress(70);
  if (section_only(mode)) {
    rc.automatic_h_stiff = 0;
    rc.automatic_v_stiff = -1;
    wa_fill(66, std::int32_t{0});
    const std::int32_t mark = rc.max_h_stiff_number == 2 ? 2 : rc.max_h_stiff_number > 0 ? 1 : 0;
    const auto& forces = a.main_girder_model_area.section_force;
    WorkArray& t66 = wa(66);
    if (mark > 0 && t66.size() > 0 && forces.extent(1) >= 1 && forces.extent(2) >= 1 && forces.extent(3) >= 2 &&
        forces.extent(4) >= 5) {
      if (forces(1, 1, 1, 5) < 0.0) t66.integer(1, 1, 1, 1, 1) = t66.integer(1, 1, 1, 2, 1) = mark;
      if (forces(1, 1, 2, 5) > 0.0) t66.integer(1, 1, 1, 1, 2) = t66.integer(1, 1, 1, 2, 2) = mark;
    }
    rc.donot_design_cross = rc.donot_design_sway = rc.donot_design_lateral = -1;
    rc.donot_design_support_stiff_or_dia = -1;
    d.section_group_value = 1;
    rc.yes_draw_z_dir_curve = rc.yes_draw_xy_dir_curve = 0;
    if (box_names()) {
      if (wa_allocated(164)) {
        if (wa_allocated(165)) wa(165).reals = wa(164).reals;
      } else if (wa_allocated(165)) {
        wa_release(165);
      }
    }
  } else {
    ctx.sv.girder_build_splines(0);
    ctx.sv.girder_spline_geometry_b();
    // [SEC_BOX_OTHER] left to the program: the webs' cross-fall differences from the level
    // curves just built, before anything reads them.
    if (box_names() && a.box_girder_input_area.box_dimensions_automatic == 1) ctx.sv.box_auto_cross_fall();
    if (box_names() && d.box_offset_marker == 1) ctx.sv.girder_point_offsets();
    ctx.sv.abd_read_grid_load();
    ctx.sv.zoz_read_draw_blocks(e, w);
  }
  drv_input_check_gate(GateCode::n07_ask);
  d.recalculation_marker = true;
  if (composite_run()) composite_texts();
  progress(80);
  ctx.sv.sect_girder_node_tables(e, w);
  if (box_names()) {
    if (section_only(mode)) section_only_rib_presets();
    else ctx.sv.zoz_check_rib_positions();
    ctx.sv.girder_rib_interpolation();
  }
  drv_check_material_consistency(ctx);
  progress(90);
  if (mode != -11 && mode != -12) ctx.sv.zoz_read_splice_blocks(e, w);
  if (!section_only(mode)) ctx.sv.zoz_read_sec_slab_composite(e, w);
  if (composite_run()) {
    ctx.sv.zoz_read_sec_slab_reinforcing_rows(e, w);
    ctx.sv.zoz_read_sec_slab_creep_etc_force(e, w);
    ctx.sv.zoz_read_sec_slab_and_girder(e, w);
    ctx.sv.zoz_read_sec_slab_min_reinforce(e, w);
    ctx.sv.zoz_read_sec_slab_crack_size(e, w);
  }
  drv_input_check_gate(GateCode::n07_splice);
  d.recalculation_marker = true;
  progress(100);
}

// ---- material and splice consistency ------------------------------------------------------------------

void drv_check_material_consistency(RunContext& ctx) {
  auto& a = areas();
  auto& d = a.design_driver_area;
  auto& rc = a.run_control_area;
  d.no_paint_material_entered = rc.no_paint_material_is_used_for_all;
  d.h_steel_entered = rc.h_steel_is_used_for_all;
  auto each_material = [&](const std::function<void(FixedText<20>&, FixedText<20>&, FixedText<20>&)>& f) {
    FixedText<20> minimum = rc.least_grade;
    f(minimum, rc.no_paint_material_is_used_for_all, rc.h_steel_is_used_for_all);
    rc.least_grade = minimum;
    auto text_cell = [&](WorkArray& t, auto... idx) {
      FixedText<20> m = t.text(idx...);
      f(m, rc.no_paint_material_is_used_for_all, rc.h_steel_is_used_for_all);
      t.set_text(m.view(), idx...);
    };
    WorkArray& limits = wa(143);
    for (int g = 1; g <= count_g(); ++g)
      if (design_status(g) <= 0 && limits.allocated) text_cell(limits, g);
    WorkArray& stiff = wa(62);
    WorkArray& counts = wa(58);
    for (int g = 1; g <= count_g(); ++g) {
      if (design_status(g) > 0 || !stiff.allocated) continue;
      for (int side = 1; side <= (box_girder(g) ? 2 : 1); ++side) {
        for (std::int32_t c = first_line(g); c <= first_line(g) + panels(g) && c <= stiff.extent[1]; ++c) {
          if (c < 1) continue;
          std::int32_t slots = 1;
          if (c > first_line(g) && counts.allocated && c - 1 <= counts.extent[1]) slots = counts.integer(g, c - 1, side) + 1;
          for (std::int32_t s = 1; s <= std::min<long>(slots, stiff.extent[2]); ++s) text_cell(stiff, g, c, s, side);
        }
      }
    }
    // The web and flange grades of every section slot (work arrays 187, 197, 198).
    auto& model = a.main_girder_model_area;
    for (int g = 1; g <= count_g(); ++g) {
      if (design_status(g) > 0) continue;
      for (long i = 1; i <= d.section_point_bound; ++i)
        for (Array2<FixedText<20>>* t : {&model.web_material, &model.upper_flange_material, &model.lower_flange_material})
          if (t->in_bounds({g, i})) f((*t)(g, i), rc.no_paint_material_is_used_for_all, rc.h_steel_is_used_for_all);
    }
  };
  each_material(ctx.sv.mat_resolve_auto_grade_flags);
  for (FixedText<20>* setting : {&rc.no_paint_material_is_used_for_all, &rc.h_steel_is_used_for_all})
    if (setting->view().starts_with("入力"_sj)) *setting = "NO";
  each_material(ctx.sv.mat_parse_grade_parts);

  const char weathering = rc.no_paint_material_is_used_for_all.view()[0];
  const double gap = a.splice_condition_area.gap_between_members_mm;
  std::string text;
  if (weathering == 'Y' && gap < 1.0e-8)
    text = "警告：耐候性鋼材を使用していますが（302, 331, 332など)"_sj +
           "\n303.[SEC_OPTION_SPLICE]に部材間の隙間(正の値)を入力していません．\n隙間を正の値に修正してから再実行してよろしいですか"_sj;
  else if (weathering == 'N' && gap >= 1.0e-8)
    text = "警告：303.[SEC_OPTION_SPLICE]に部材間の隙間を正の値で入力していますが"_sj +
           "\n耐候性鋼材を使用していません（302, 331, 332など)．\n隙間を負の値に修正してから再実行してよろしいですか"_sj;
  if (text.empty()) return;
  int answer = pf::answer_no;
  if (a.run_state_area.start_mode >= start_run)
    pf::rt().note(text);  // a batch run goes on; the warning stays in the transcript
  else
    answer = pf::rt().message_box(text, "PRESS <はい> 終了; <いいえ> 継続 ..."_sj, pf::MsgButtons::yes_no,
                                  pf::MsgIcon::information);
  if (answer == pf::answer_yes) drv_input_check_gate(GateCode::exit_confirmation);
}

}  // namespace drv
}  // namespace kavo::section
