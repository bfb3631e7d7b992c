// Flange thickness steps where two sections of a girder meet. Butt-welded flanges of
// different thickness are kept within the steps the design settings allow (half the thicker
// plate, a largest and a smallest step, no step of 7 mm); after the automatic sizing the
// thinner plate is thickened until every rule holds, and the post-design checks list the
// junctions that still break one.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/materials/plates.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_checks.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "sizing_checks_internal.hpp"

namespace kavo::section {

// ---- shared check-listing pieces ------------------------------------------------------------

namespace checks {

std::string girder_name(std::int32_t g) {
  return value_or(areas().girder_grid_area.main_girder_names, FixedText<20>(), g).str();
}
std::string section_name(std::int32_t g, std::int32_t s) {
  return value_or(areas().main_girder_model_area.section_names, FixedText<20>(), g, s).str();
}
std::string cross_line_name(std::int32_t k) {
  return value_or(areas().girder_grid_area.cross_line_names, FixedText<20>(), k).str();
}

void write_line(std::int32_t unit, std::string_view text) { chk_write(unit, text); }
void write_list(std::int32_t unit, std::string_view text) { chk_list(unit, text); }

std::string place_line(std::string_view girder, std::string_view label12, std::string_view name) {
  return fortran_format("(A19,A11,A12,A10)", "             主桁 ="_sj, trim(girder), label12, trim(name));
}

}  // namespace checks

namespace {

enum class StepRule { half, largest, smallest, seven };

// One step rule at one junction; see sizing_checks.hpp for the arguments.
void step_rule(StepRule rule, std::int32_t limit_mm, bool check_mode, std::int32_t unit, std::int32_t& girder_tally,
               std::int32_t& plate_errors, std::string_view girder_name, std::string_view section_name,
               std::string_view next_section_name, bool one_mm, std::int32_t flange, std::int32_t section,
               std::int32_t& result, const std::array<std::int32_t, 2>& ta, const std::array<std::int32_t, 2>& tb,
               std::array<double, 2>& pb, std::array<double, 2>& pa) {
  result = 0;
  const std::size_t f = flange == 1 ? 0 : 1;
  const std::int32_t d = ta[f], e = tb[f];
  if (d == e) return;
  const std::int32_t diff = std::abs(d - e), thick = std::max(d, e), thin = std::min(d, e);
  bool violated = false;
  std::int32_t n = thin;
  switch (rule) {
    case StepRule::half:
      violated = thick / 2 < diff;
      n = (thick + 1) / 2;
      if (!one_mm) materials::mat_round_to_standard_thickness(n);
      break;
    case StepRule::largest:
      violated = limit_mm < diff;
      n = thick - limit_mm;
      break;
    case StepRule::smallest:
      violated = diff < limit_mm;  // diff > 0 here
      n = thick;
      break;
    case StepRule::seven:
      violated = diff == 7;
      n = thin + 1;
      break;
  }
  if (!violated) return;

  if (check_mode) {
    ++girder_tally;
    ++plate_errors;
    const std::string plate = (flange == 1 ? "  板厚 Error: 上フランジの板厚差は"_sj : "  板厚 Error: 下フランジの板厚差は"_sj);
    std::string message;
    switch (rule) {
      case StepRule::half: message = plate + "1/2以上です."_sj; break;
      case StepRule::seven: message = plate + " 7mmです."_sj; break;
      case StepRule::largest:
      case StepRule::smallest: {
        const std::string limit(trim(fmt_i(limit_mm, 20)));
        const std::string tail = (rule == StepRule::largest ? "> " : "< ") + limit + "mm です."_sj;
        message = plate + " " + FixedText<20>(tail).str();
        break;
      }
    }
    checks::write_line(unit, trim_right(message));
    checks::write_line(unit, fortran_format("(A19,A11,A12,A10,5X,A12,A10)", "             主桁 ="_sj,
                                            trim(girder_name), "  断面     ="_sj, trim(section_name),
                                            "  と断面   ="_sj, trim(next_section_name)));
    return;
  }

  // Both ends of the thinner plate move by the same whole number of millimetres.
  if (d < e) {
    pa[1] = n / 1000.0;
    pa[0] = rule == StepRule::seven ? pa[0] + 0.001 : (checks::step_mm(pa[0]) + n - d) / 1000.0;
    result = section;
  } else {
    pb[0] = n / 1000.0;
    pb[1] = rule == StepRule::seven ? pb[1] + 0.001 : (checks::step_mm(pb[1]) + n - e) / 1000.0;
    result = section + 1;
  }
}

}  // namespace

void sec_check_thickness_step_half(bool check_mode, std::int32_t unit, std::int32_t& girder_tally,
                                   std::int32_t& plate_errors, std::string_view girder_name,
                                   std::string_view section_name, std::string_view next_section_name, bool one_mm,
                                   std::int32_t flange, std::int32_t section, std::int32_t& result,
                                   const std::array<std::int32_t, 2>& ta, const std::array<std::int32_t, 2>& tb,
                                   std::array<double, 2>& pb, std::array<double, 2>& pa) {
  step_rule(StepRule::half, 0, check_mode, unit, girder_tally, plate_errors, girder_name, section_name,
            next_section_name, one_mm, flange, section, result, ta, tb, pb, pa);
}

void sec_check_thickness_step_max(std::int32_t limit_mm, bool check_mode, std::int32_t unit,
                                  std::int32_t& girder_tally, std::int32_t& plate_errors,
                                  std::string_view girder_name, std::string_view section_name,
                                  std::string_view next_section_name, bool one_mm, std::int32_t flange,
                                  std::int32_t section, std::int32_t& result, const std::array<std::int32_t, 2>& ta,
                                  const std::array<std::int32_t, 2>& tb, std::array<double, 2>& pb,
                                  std::array<double, 2>& pa) {
  step_rule(StepRule::largest, limit_mm, check_mode, unit, girder_tally, plate_errors, girder_name, section_name,
            next_section_name, one_mm, flange, section, result, ta, tb, pb, pa);
}

void sec_check_thickness_step_min(std::int32_t limit_mm, bool check_mode, std::int32_t unit,
                                  std::int32_t& girder_tally, std::int32_t& plate_errors,
                                  std::string_view girder_name, std::string_view section_name,
                                  std::string_view next_section_name, bool one_mm, std::int32_t flange,
                                  std::int32_t section, std::int32_t& result, const std::array<std::int32_t, 2>& ta,
                                  const std::array<std::int32_t, 2>& tb, std::array<double, 2>& pb,
                                  std::array<double, 2>& pa) {
  step_rule(StepRule::smallest, limit_mm, check_mode, unit, girder_tally, plate_errors, girder_name, section_name,
            next_section_name, one_mm, flange, section, result, ta, tb, pb, pa);
}

void sec_check_thickness_step_7mm(bool check_mode, std::int32_t unit, std::int32_t& girder_tally,
                                  std::int32_t& plate_errors, std::string_view girder_name,
                                  std::string_view section_name, std::string_view next_section_name, bool one_mm,
                                  std::int32_t flange, std::int32_t section, std::int32_t& result,
                                  const std::array<std::int32_t, 2>& ta, const std::array<std::int32_t, 2>& tb,
                                  std::array<double, 2>& pb, std::array<double, 2>& pa) {
  step_rule(StepRule::seven, 0, check_mode, unit, girder_tally, plate_errors, girder_name, section_name,
            next_section_name, one_mm, flange, section, result, ta, tb, pb, pa);
}

std::int32_t sec_fold_smallest_thickness_step() {
  RunControlArea& rc = areas().run_control_area;
  std::int32_t& least = rc.thick_different_least_mm;
  if ((rc.thick_different_large_than_2mm & 1) != 0 && least <= 2) least = 2;
  if ((rc.thick_different_large_than_3mm & 1) != 0 && least <= 3) least = 3;
  return least;
}

namespace {

constexpr std::int32_t change_limit = 10000;

bool fixed_plate(std::int32_t g, std::int32_t s, std::int32_t plate) {
  const auto& t = areas().main_girder_model_area.plate_decision_text;
  return t.in_bounds({g, s, plate}) && begins_with(t(g, s, plate).view(), "固定"_sj);
}

// RigidZoneSectionTable (g, s), -1 for a rigid-zone section: the driver's section flags, which
// have no named field yet.
constexpr std::int32_t rigid_zone_section_table = 209;

bool rigid_zone(std::int32_t g, std::int32_t s) {
  WorkArray& flags = areas().work_array_area(rigid_zone_section_table);
  if (!flags.allocated || g < 1 || s < 1 || g > flags.extent[0] || s > flags.extent[1]) return false;
  return (flags.integer(g, s) & 1) != 0;
}

bool holds_slots(const Array3<double>& table, std::int32_t g, std::int32_t s) {
  return table.in_bounds({g, s, 1}) && table.in_bounds({g, s, 2});
}

// The junction values of flange f between sections n and n + 1, or false when the tables do not
// hold them.
struct Junction {
  std::array<std::int32_t, 2> ta{}, tb{};
  std::array<double, 2> pa{}, pb{};
};
bool junction_values(std::int32_t g, std::int32_t n, std::int32_t f, Junction& j) {
  const MainGirderModelArea& m = areas().main_girder_model_area;
  const Array3<double>& up = m.upper_flange_thickness;
  const Array3<double>& lo = m.lower_flange_thickness;
  if (!holds_slots(up, g, n) || !holds_slots(up, g, n + 1) || !holds_slots(lo, g, n) || !holds_slots(lo, g, n + 1))
    return false;
  j.ta = {checks::step_mm(up(g, n, 2)), checks::step_mm(lo(g, n, 2))};
  j.tb = {checks::step_mm(up(g, n + 1, 1)), checks::step_mm(lo(g, n + 1, 1))};
  const Array3<double>& t = f == 1 ? up : lo;
  j.pa = {t(g, n, 1), t(g, n, 2)};
  j.pb = {t(g, n + 1, 1), t(g, n + 1, 2)};
  return true;
}

void store_junction(std::int32_t g, std::int32_t n, std::int32_t f, const Junction& j) {
  MainGirderModelArea& m = areas().main_girder_model_area;
  Array3<double>& t = f == 1 ? m.upper_flange_thickness : m.lower_flange_thickness;
  t(g, n, 1) = j.pa[0];
  t(g, n, 2) = j.pa[1];
  t(g, n + 1, 1) = j.pb[0];
  t(g, n + 1, 2) = j.pb[1];
}

// Adjusts the first junction of flange f that breaks a rule; the section changed, or 0 when
// every junction holds.
struct Change {
  std::int32_t girder = 0, section = 0;
};
Change adjust_first_junction(std::int32_t girder_selection, std::int32_t f) {
  const RunControlArea& rc = areas().run_control_area;
  const bool one_mm = (rc.thick_1mm_size_no_market_size & 1) != 0;
  for (std::int32_t g = 1; g <= checks::girder_count(); ++g) {
    if (checks::exclusion_code(g) >= 1 || (girder_selection > 0 && g != girder_selection)) continue;
    const std::int32_t sections = checks::section_count(g);
    for (std::int32_t n = 1; n <= sections - 1; ++n) {
      if (rigid_zone(g, n) || rigid_zone(g, n + 1) || fixed_plate(g, n, f) || fixed_plate(g, n + 1, f)) continue;
      Junction j;
      if (!junction_values(g, n, f, j)) continue;
      // Adjust mode neither writes nor counts, so the names and tallies are not needed.
      std::int32_t tally = 0, errors = 0, result = 0;
      const std::string_view no_name;
      const auto applied = [&](std::int32_t r) {
        store_junction(g, n, f, j);
        result = r;
        return r != 0;
      };
      std::int32_t r = 0;
      if ((rc.thick_different_less_than_half & 1) != 0) {
        sec_check_thickness_step_half(false, 0, tally, errors, no_name, no_name, no_name, one_mm, f, n, r, j.ta, j.tb,
                                      j.pb, j.pa);
        if (applied(r)) return {g, result};
      }
      if (rc.thick_different_limit_mm > 0) {
        sec_check_thickness_step_max(rc.thick_different_limit_mm, false, 0, tally, errors, no_name, no_name, no_name,
                                     one_mm, f, n, r, j.ta, j.tb, j.pb, j.pa);
        if (applied(r)) return {g, result};
      }
      if (rc.thick_different_least_mm > 0) {
        sec_check_thickness_step_min(rc.thick_different_least_mm, false, 0, tally, errors, no_name, no_name, no_name,
                                     one_mm, f, n, r, j.ta, j.tb, j.pb, j.pa);
        if (applied(r)) return {g, result};
      }
      if ((rc.thick_different_not_7mm & 1) != 0) {
        sec_check_thickness_step_7mm(false, 0, tally, errors, no_name, no_name, no_name, one_mm, f, n, r, j.ta, j.tb,
                                     j.pb, j.pa);
        if (applied(r)) return {g, result};
      }
    }
  }
  return {};
}

// Restores the run-wide switches however the walk ends.
class RecheckScope {
 public:
  RecheckScope()
      : automatic_(areas().run_control_area.automatic_section),
        recheck_(areas().section_sizing_state_area.ThicknessRecheckSwitch) {}
  ~RecheckScope() {
    areas().run_control_area.automatic_section = automatic_;
    areas().section_sizing_state_area.ThicknessRecheckSwitch = recheck_;
  }
  RecheckScope(const RecheckScope&) = delete;
  RecheckScope& operator=(const RecheckScope&) = delete;

 private:
  std::int32_t automatic_;
  bool recheck_;
};

SectionSizingOutcome not_settling(std::int32_t g, std::int32_t s) {
  const std::string girder(trim(checks::girder_name(g))), section(trim(checks::section_name(g, s)));
  const std::int32_t unit = checks::listing_unit();
  checks::write_list(unit, " ");
  checks::write_list(unit, "Unknown error あり，収束できません!"_sj);
  checks::write_line(unit, checks::place_line(girder, "  断面     ="_sj, section));
  const std::string text = "Unknown error あり，収束できません!\n入力データに不適切値があるかもしれません．"_sj;
  const std::string caption = "単位系，材質などにチェックしてください！"_sj;
  auto& rt = platform::rt();
  if (areas().run_state_area.start_mode >= start_run)
    rt.note(caption + " " + text);  // a batch start has nobody to answer
  else
    rt.message_box(text, caption, platform::MsgButtons::ok, platform::MsgIcon::stop);
  return {1, "flange thickness steps do not settle after " + std::to_string(change_limit) +
                 " changes: girder " + cp932_to_utf8(girder) + ", section " + cp932_to_utf8(section)};
}

}  // namespace

SectionSizingOutcome sec_check_thickness_steps(std::int32_t girder_selection, bool& changed) {
  return sec_check_thickness_steps(girder_selection, changed, sec_auto_size_sections);
}

SectionSizingOutcome sec_check_thickness_steps(std::int32_t girder_selection, bool& changed,
                                               const SectionResizer& resize) {
  auto& a = areas();
  sec_fold_smallest_thickness_step();
  changed = false;
  const RecheckScope restore;
  std::int32_t changes = 0;

  // Lower flanges first; then the upper flanges, re-sized with AUTOMATIC_SECTION off.
  for (std::int32_t f : {2, 1}) {
    if (f == 1) a.section_sizing_state_area.ThicknessRecheckSwitch = true;
    for (;;) {
      if (f == 1) a.run_control_area.automatic_section = 0;
      const Change c = adjust_first_junction(girder_selection, f);
      if (c.section == 0) break;
      if (++changes > change_limit) return not_settling(c.girder, c.section);
      // Only the upper flange may follow a lower-flange change; a fixed flange never does.
      const bool upper = f == 2 && !fixed_plate(c.girder, c.section, 1);
      const bool lower = false;
      auto& texts = a.main_girder_model_area.plate_decision_text;
      if (!fixed_plate(c.girder, c.section, f) && texts.in_bounds({c.girder, c.section, f}))
        texts(c.girder, c.section, f) = "板厚差"_sj;
      a.section_sizing_state_area.flangeRuleCarryValues[0] = -1.0;
      a.section_sizing_state_area.flangeRuleCarryValues[1] = -1.0;
      changed = true;
      SectionSizingOutcome o = resize(0, upper, lower, c.girder, c.section);
      if (!o.ok()) return o;
    }
  }
  return {};
}

void sec_check_flange_end_min_thickness(std::int32_t unit, std::int32_t& girder_tally, std::int32_t& plate_errors,
                                        std::string_view girder_name, std::string_view section_name,
                                        std::array<double, 2>& upper_pair, std::array<double, 2>& lower_pair,
                                        const std::array<std::int32_t, 4>& minimum_mm) {
  const std::array<std::int32_t, 2> up{checks::step_mm(upper_pair[0]), checks::step_mm(upper_pair[1])};
  const std::array<std::int32_t, 2> lo{checks::step_mm(lower_pair[0]), checks::step_mm(lower_pair[1])};
  const auto finding = [&](std::string_view message, std::int32_t minimum, std::int32_t thickness) {
    ++girder_tally;
    ++plate_errors;
    checks::write_line(unit, fortran_format("(A,I8)", message, minimum));
    checks::write_line(unit, fortran_format("(A19,A11,A12,A10,5X,A12,I10)", "             主桁 ="_sj,
                                            trim(girder_name), "  断面     ="_sj, trim(section_name),
                                            "  入力値="_sj, thickness));
  };
  for (std::size_t i = 0; i < 2; ++i) {
    // A flange of one thickness is listed at its first end only.
    if (up[i] < minimum_mm[i] && !(i == 1 && up[0] == up[1]))
      finding(i == 0 ? "  板厚 Error: 上フランジ左端最小板厚："_sj : "  板厚 Error: 上フランジ右端最小板厚："_sj,
              minimum_mm[i], up[i]);
    if (lo[i] < minimum_mm[2 + i] && !(i == 1 && lo[0] == lo[1]))
      finding(i == 0 ? "  板厚 Error: 下フランジ左端最小板厚："_sj : "  板厚 Error: 下フランジ右端最小板厚："_sj,
              minimum_mm[2 + i], lo[i]);
  }
  upper_pair = {up[0] / 1000.0, up[1] / 1000.0};
  lower_pair = {lo[0] / 1000.0, lo[1] / 1000.0};
}

}  // namespace kavo::section
