// [SEC_LIMIT_VALUE] 304: girders that are not designed, and the largest and smallest plate
// sizes and the lowest steel grade that the automatic section design may use; the check that
// every designed section has a material and plate sizes before the design starts.
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/materials/grades.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

using namespace secblk;

namespace {

BlockSpec limit_spec() {
  BlockSpec reader_spec = block_spec(
      "[SEC_LIMIT", "[sec_limit",
      " Unknown input in 304.[SEC_LIMIT_VALUE]   板幅，板厚，材質の制限値，仮想主桁・縦桁・自動設計を行わない桁　の指定"_sj);
  return reader_spec;
}

// 1 not designed, 2 virtual main girder, 3 stringer; 0 no code word.
std::int32_t girder_code_word(std::string_view word) {
  std::int32_t code = 0;
  if (begins_with(word, "設計しない"_sj)) code = 1;
  if (begins_with(word, "仮想主桁"_sj)) code = 2;
  if (begins_with(word, "縦桁"_sj)) code = 3;
  return code;
}

// MIN_MATERIAL as the limit tables hold it: "0" when no grade is set.
FixedText<20> least_grade_setting() {
  const FixedText<20>& g = areas().run_control_area.least_grade;
  return g.blank() ? FixedText<20>("0") : g;
}

bool fixed_plate(std::int32_t g, std::int32_t s, std::int32_t plate) {
  const auto& t = model().plate_decision_text;
  return inb(t, g, s, plate) && begins_with(t(g, s, plate).view(), "固定"_sj);
}

}  // namespace

void zoz_read_limit_value_short() {
  MainGirderModelArea& m = model();
  const GirderGridArea& gr = grid();
  BlockReader block(limit_spec(), input_unit(), check_unit());
  if (block.find()) {
    while (block.next()) {
      std::string name, word;
      if (block.read(name, word) != IoStatus::ok) continue;
      const std::int32_t code = girder_code_word(word);
      if (code == 0) continue;
      std::int32_t silent = -1;
      const std::int32_t g = zoz_find_name_index(name, silent, check_unit(), gr.main_girder_count,
                                                 gr.main_girder_names, "");
      if (g >= 1) put(m.limit_value_mark, code, g);
    }
  }
  // A girder without stiffness in the grillage is a virtual main girder.
  const auto& c = m.grid_section_constants;
  for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
    const std::int32_t first = first_point(g), last = last_point(g) - 1;
    bool virtual_girder = first < 1 || last < first;
    if (!virtual_girder && inb(c, g, first, 2) && inb(c, g, last, 2)) {
      virtual_girder = true;
      for (std::int32_t k = first; k <= last; ++k)
        if (c(g, k, 1) > 1.01e-6 || c(g, k, 2) > 1.01e-6) virtual_girder = false;
    }
    if (virtual_girder) put(m.limit_value_mark, 2, g);
  }
}

// The counts are added to, not reset: the errors of the plate blocks read before in the same
// stage must reach the input-check summary.
void zoz_read_limit_value(std::int32_t& errors, std::int32_t&) {
  MainGirderModelArea& m = model();
  const RunControlArea& rc = areas().run_control_area;
  const GirderGridArea& gr = grid();
  const FixedText<20> least = least_grade_setting();
  for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
    if (line_mark(g) > 0) continue;
    put(m.upper_flange_width_limit, double(rc.max_flg_width_mm), g, 1);
    put(m.lower_flange_width_limit, double(rc.max_flg_width_mm), g, 1);
    put(m.upper_flange_width_limit, double(rc.min_flg_width_mm), g, 2);
    put(m.lower_flange_width_limit, double(rc.min_flg_width_mm), g, 2);
    put(m.web_thickness_limit, double(rc.max_web_thickness_mm), g, 1);
    put(m.web_thickness_limit, double(rc.min_web_thickness_mm), g, 2);
    put(m.lowest_material, least, g);
  }

  BlockReader block(limit_spec(), input_unit(), check_unit());
  const std::string title = "304.[SEC_LIMIT_VALUE]   板幅，板厚，材質の制限値"_sj;
  if (block.find()) {
    while (block.next()) {
      std::array<std::string, 2> names;
      if (block.read(names[0], names[1]) != IoStatus::ok) {
        block.report_unknown(errors);
        continue;
      }
      if (girder_code_word(names[1]) != 0) continue;
      double v[6] = {0, 0, 0, 0, 0, 0};
      std::string material;
      if (block.read(names[0], names[1], v[0], v[1], v[2], v[3], v[4], v[5], material) != IoStatus::ok) {
        block.report_unknown(errors);
        continue;
      }
      bool ok = true;
      std::array<std::int32_t, 2> ix{};
      for (auto& n : names) n = cut256(n);
      zoz_lookup_girder_pair(names, title, errors, check_unit(), ok, ix, gr.main_girder_count, gr.main_girder_names);
      if (!ok) {
        block.report_unknown(errors);
        continue;
      }
      order(ix[0], ix[1]);
      for (std::int32_t g = ix[0]; g <= ix[1]; ++g) {
        if (line_mark(g) > 0 || !inb(m.web_thickness_limit, g, 2)) continue;
        if (v[0] > 1.0) m.upper_flange_width_limit(g, 1) = v[0];
        if (v[1] > 1.0) m.lower_flange_width_limit(g, 1) = v[1];
        if (v[2] > 1.0) m.web_thickness_limit(g, 1) = v[2];
        m.upper_flange_width_limit(g, 2) = v[3];
        m.lower_flange_width_limit(g, 2) = v[4];
        m.web_thickness_limit(g, 2) = v[5];
        put(m.lowest_material, FixedText<20>(material), g);
      }
    }
  }

  if (m.skip_web_positions) {
    for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
      if (line_mark(g) > 0) continue;
      const std::int32_t n = get(m.section_count, 0, g);
      for (std::int32_t s = 1; s <= n; ++s) zoz_limit_value_apply(g, s);
    }
  }
}

void zoz_limit_value_apply(std::int32_t g, std::int32_t s) {
  MainGirderModelArea& m = model();
  const RunControlArea& rc = areas().run_control_area;
  if (!inb(m.web_plate_thickness, g, s, 2, 2) || !inb(m.upper_flange_width, g, s, 2)) return;
  const auto both = [&](Array3<double>& t, double v) { t(g, s, 1) = t(g, s, 2) = v; };
  if (rc.min_flg_thickness_mm > 1) {
    const double t = rc.min_flg_thickness_mm / 1000.0;
    if (!fixed_plate(g, s, 1)) both(m.upper_flange_thickness, t);
    if (!fixed_plate(g, s, 2)) both(m.lower_flange_thickness, t);
  }
  const double min_web = get(m.web_thickness_limit, 0.0, g, 2);
  if (min_web > 1.0) {
    for (std::int32_t w = 1; w <= 2; ++w)
      if (!fixed_plate(g, s, 2 + w)) m.web_plate_thickness(g, s, w, 1) = m.web_plate_thickness(g, s, w, 2) = min_web / 1000.0;
  }
  const double min_upper = get(m.upper_flange_width_limit, 0.0, g, 2);
  const double min_lower = get(m.lower_flange_width_limit, 0.0, g, 2);
  if (min_upper > 1.0 && !fixed_plate(g, s, 1)) both(m.upper_flange_width, min_upper / 1000.0);
  if (min_lower > 1.0 && !fixed_plate(g, s, 2)) both(m.lower_flange_width, min_lower / 1000.0);
  const FixedText<20> least = get(m.lowest_material, FixedText<20>("0"), g);
  if (!(least == "0")) {
    if (!fixed_plate(g, s, 1)) m.upper_flange_material(g, s) = least;
    if (!fixed_plate(g, s, 2)) m.lower_flange_material(g, s) = least;
    if (!fixed_plate(g, s, 3)) m.web_material(g, s) = least;
  }
  // Whatever was fixed, no plate is left without a size or a grade.
  for (auto* t : {&m.upper_flange_thickness, &m.lower_flange_thickness})
    for (std::int32_t e = 1; e <= 2; ++e)
      if ((*t)(g, s, e) < 0.001) (*t)(g, s, e) = 0.009;
  for (std::int32_t w = 1; w <= 2; ++w)
    for (std::int32_t e = 1; e <= 2; ++e)
      if (m.web_plate_thickness(g, s, w, e) < 0.001) m.web_plate_thickness(g, s, w, e) = 0.009;
  for (auto* t : {&m.upper_flange_width, &m.lower_flange_width})
    for (std::int32_t e = 1; e <= 2; ++e)
      if ((*t)(g, s, e) < 0.001) (*t)(g, s, e) = 0.21;
  for (auto* t : {&m.upper_flange_material, &m.lower_flange_material, &m.web_material})
    if (inb(*t, g, s) && (*t)(g, s).view()[0] == ' ') (*t)(g, s) = "SM400";
}

void zoz_limit_value_apply_entry(std::int32_t girder, std::int32_t section) { zoz_limit_value_apply(girder, section); }

ReadOutcome zoz_check_summary(std::int32_t& errors, std::int32_t& warnings) {
  const MainGirderModelArea& m = model();
  const GirderGridArea& gr = grid();
  const int chk = check_unit();
  const auto finding = [&](std::int32_t g, std::int32_t s, std::string_view prompt) {
    ++errors;
    chk_write(chk, "    ERROR: "_sj + std::string(trim(prompt)) + "を入力してください．"_sj);
    const std::string gname = get(gr.main_girder_names, FixedText<20>(), g).str();
    const std::string sname = get(m.section_names, FixedText<20>(), g, s).str();
    chk_write(chk, std::string(trim_right("             主桁 ="_sj + gname + "  断面     ="_sj + sname)));
  };
  const auto known_grade = [](const FixedText<20>& grade) {
    if (grade.blank()) return false;
    std::string lower(20, ' ');
    int same = 0;
    materials::mat_compare_grade_classes(grade.view(), "NO", materials::text_out(lower), same);
    return same != 0;
  };
  const auto designed = [&](std::int32_t g) { return line_mark(g) <= 0 && get(m.section_count, 0, g) >= 1; };
  const std::string tab_prompt = "302.断面設計条件"_sj + "\t";

  for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
    if (!designed(g)) continue;
    for (std::int32_t s = 1; s <= m.section_count(g); ++s) {
      if (!known_grade(get(m.web_material, FixedText<20>(), g, s)))
        finding(g, s, tab_prompt + "304.幅厚材質の制限値 か 331.  [SEC_WEB_T_MAT] にウェブの材質"_sj);
      if (!known_grade(get(m.upper_flange_material, FixedText<20>(), g, s)))
        finding(g, s, tab_prompt + "304.幅厚材質の制限値 か 332.  [SEC_FLG_B_T_MAT] に上フランジの材質"_sj);
      if (!known_grade(get(m.lower_flange_material, FixedText<20>(), g, s)))
        finding(g, s, tab_prompt + "304.幅厚材質の制限値 か 332.  [SEC_FLG_B_T_MAT] に下フランジの材質"_sj);
    }
  }
  chk_write(chk, " ");

  for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
    if (!designed(g)) continue;
    const bool box = is_box(g, box_code);
    const std::string any_width = box ? "(幅任意OK)"_sj : "";
    for (std::int32_t s = 1; s <= m.section_count(g); ++s) {
      const auto pair_below = [&](const Array3<double>& t, double least) {
        return get(t, 0.0, g, s, 1) < least || get(t, 0.0, g, s, 2) < least;
      };
      bool thin_web = false;
      for (std::int32_t w = 1; w <= (box ? 2 : 1); ++w)
        for (std::int32_t e = 1; e <= 2; ++e)
          if (get(m.web_plate_thickness, 0.0, g, s, w, e) < 0.0001) thin_web = true;
      if (thin_web) finding(g, s, "302 or 304 or 331 にウェブの板厚"_sj);
      if (pair_below(m.upper_flange_thickness, 0.0001)) finding(g, s, "302 or 332 に上フランジの板厚"_sj + any_width);
      if (pair_below(m.lower_flange_thickness, 0.0001)) finding(g, s, "302 or 332 に下フランジの板厚"_sj + any_width);
      if (!box && pair_below(m.upper_flange_width, 0.01)) finding(g, s, "302 or 304 or 332 に上フランジの幅"_sj);
      if (!box && pair_below(m.lower_flange_width, 0.01)) finding(g, s, "302 or 304 or 332 に下フランジの幅"_sj);
    }
  }

  if (errors <= 0) return ReadOutcome::go_on;
  const StopTexts texts{"入力エラー！ Please correct *.zoz file and try again"_sj,
                        "PRESS <ENTER> KEY TO Exit ...SEE *.CHK FILE", notepad_line(38)};
  return stop_with_check_listing(errors, warnings, texts, chk, areas().run_file_names_area.check_listing_path, false);
}

}  // namespace kavo::section
