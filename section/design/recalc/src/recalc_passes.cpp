// The passes of the section calculation: every section of every designed girder sized or
// checked, the post-design steps, and a second, checking pass over the unified sections of
// grouped girders.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "drv_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/materials/grades.hpp"
#include "kavo/materials/text.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/design/drv_services.hpp"
#include "kavo/section/design/recalc.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/screen/progress.hpp"
#include "recalc_internal.hpp"

namespace kavo::section {

using namespace recalc;

namespace {

namespace pf = kavo::platform;

// A girder sized again after a widened flange widens it further each time, up to its largest
// width; the bound only ends a run whose limits never stop it.
constexpr int girder_repeat_limit = 10000;
// Non-converged sections shown in a message box per pass; later ones are only counted.
constexpr int nonconvergence_message_limit = 3;

bool on(std::int32_t logical) { return (logical & 1) != 0; }

// The check listing restarts each pass after the lines the run wrote before its first section
// calculation (the input checks), so that a pass replaces the checks of the one before it and
// never the findings of the input.
void restart_check_listing() {
  SectionAreas& a = areas();
  UnitTable& units = pf::rt().units();
  const int unit = a.work_file_unit_area.check_listing_unit;
  if (!units.is_open(unit)) return;
  const std::string path = units.path(unit);
  units.flush(unit);
  units.close(unit);
  std::error_code ec;
  const std::filesystem::path native = std::filesystem::u8path(cp932_to_utf8(path));
  const auto size = std::filesystem::file_size(native, ec);
  const auto keep = static_cast<std::uintmax_t>(a.section_sizing_state_area.check_listing_input_bytes);
  if (!ec && size > keep) std::filesystem::resize_file(native, keep, ec);
  units.open(unit, path, OpenMode::append);
}

// Marks the end of the input checks in the listing at the run's first calculation.
void mark_check_listing_input_end() {
  SectionAreas& a = areas();
  UnitTable& units = pf::rt().units();
  const int unit = a.work_file_unit_area.check_listing_unit;
  a.section_sizing_state_area.check_listing_input_bytes = 0;
  if (!units.is_open(unit)) return;
  units.flush(unit);
  std::error_code ec;
  const auto size = std::filesystem::file_size(std::filesystem::u8path(cp932_to_utf8(units.path(unit))), ec);
  if (!ec) a.section_sizing_state_area.check_listing_input_bytes = static_cast<std::int64_t>(size);
}

void clear_check_counts() {
  CheckCountArea& c = areas().check_count_area;
  c.stressErrors = c.stressWarnings = c.spliceErrors = c.spliceWarnings = c.plateErrors = c.plateWarnings = 0;
  c.girderSpliceErrorTally.fill(0);
  c.girderSpliceWarningTally.fill(0);
  c.spliceErrorTally.fill(0);
  c.girderPlateErrorTally.fill(0);
}

void clear_horizontal_stiffener_rows(std::int32_t g) {
  MainGirderModelArea& m = areas().main_girder_model_area;
  Array5<std::int32_t>& rows = m.hstiff_rows;
  const auto extent = [&rows](std::size_t d) { return static_cast<long>(rows.extent(d)); };
  if (!rows.allocated() || g > extent(1)) return;
  for (long p = 1; p <= extent(2); ++p)
    for (long k = 1; k <= extent(3); ++k)
      for (long w = 1; w <= std::min<long>(web_count(g), extent(4)); ++w)
        for (long e = 1; e <= extent(5); ++e) rows(g, p, k, w, e) = 0;
}

void show_nonconvergence(std::int32_t g, std::int32_t s) {
  const SectionAreas& a = areas();
  const std::string text = "上限材質(最大幅)を使用しても収束できません! 最大板厚，幅の制限を修正してください!"_sj +
                           "  主桁 = "_sj + std::string(get(a.girder_grid_area.main_girder_names, FixedText<20>{}, g).trimmed()) +
                           ";  断面 = "_sj +
                           std::string(get(a.main_girder_model_area.section_names, FixedText<20>{}, g, s).trimmed()) + " ";
  pf::rt().message_box(text, "注意! (最大３回まで警告します)"_sj, pf::MsgButtons::ok, pf::MsgIcon::stop);
}

// The widened width of a flange becomes the width of that flange in every section of the girder.
void widen_girder(std::int32_t g, double upper_m, double lower_m) {
  MainGirderModelArea& m = areas().main_girder_model_area;
  for (std::int32_t s = 1; s <= section_count(g); ++s)
    for (std::int32_t slot = 1; slot <= 2; ++slot) {
      if (upper_m > 0.0 && inb(m.upper_flange_width, g, s, slot)) m.upper_flange_width(g, s, slot) = upper_m;
      if (lower_m > 0.0 && inb(m.lower_flange_width, g, s, slot)) m.lower_flange_width(g, s, slot) = lower_m;
    }
}

// The thicknesses and grades of a girder's plates before its first sizing. A girder sized
// again after a widening starts every section from them: the plates sized for the narrower
// flange would otherwise stay, so that a section sized before the widening came out otherwise
// than its mirror sized after it (a symmetric bridge with unequal plates).
class GirderPlates {
 public:
  explicit GirderPlates(std::int32_t g) : g_(g) {
    visit([this](double& t) { thickness_.push_back(t); }, [this](FixedText<20>& x) { grade_.push_back(x); });
  }
  void restore() {
    std::size_t i = 0, j = 0;
    visit([&](double& t) { t = thickness_[i++]; }, [&](FixedText<20>& x) { x = grade_[j++]; });
  }

 private:
  template <class T, class G>
  void visit(T&& thickness, G&& grade) {
    MainGirderModelArea& m = areas().main_girder_model_area;
    for (std::int32_t s = 1; s <= section_count(g_); ++s) {
      if (!inb(m.upper_flange_thickness, g_, s, 2) || !inb(m.lower_flange_thickness, g_, s, 2)) continue;
      for (std::int32_t e = 1; e <= 2; ++e) {
        thickness(m.upper_flange_thickness(g_, s, e));
        thickness(m.lower_flange_thickness(g_, s, e));
        for (std::int32_t w = 1; w <= web_count(g_); ++w)
          if (inb(m.web_plate_thickness, g_, s, w, e)) thickness(m.web_plate_thickness(g_, s, w, e));
      }
      for (Array2<FixedText<20>>* x : {&m.upper_flange_material, &m.lower_flange_material, &m.web_material})
        if (inb(*x, g_, s)) grade((*x)(g_, s));
    }
  }
  std::int32_t g_;
  std::vector<double> thickness_;
  std::vector<FixedText<20>> grade_;
};

struct Pass {
  std::int32_t mode;
  RecalcDisplay& display;
  const RecalcServices& services;
  std::int32_t total_sections = 0;
  std::int32_t shown = 0;
  std::string progress_text;

  // One girder, sized again from its first section while a widened flange is to be given to
  // the whole girder.
  RecalcOutcome girder(std::int32_t g, std::int32_t earlier_sections) {
    SectionAreas& a = areas();
    SectionSizingStateArea& st = a.section_sizing_state_area;
    MainGirderModelArea& m = a.main_girder_model_area;
    const RunControlArea& rc = a.run_control_area;
    GirderPlates first_plates(g);
    for (int repeat = 1;; ++repeat) {
      if (repeat > girder_repeat_limit) {
        const std::string name(get(a.girder_grid_area.main_girder_names, FixedText<20>{}, g).trimmed());
        return {1, "the flange widening of girder " + cp932_to_utf8(name) + " does not come to an end"};
      }
      st.flangeRuleCarryValues[0] = st.flangeRuleCarryValues[1] = -1.0;
      if (on(rc.automatic_h_stiff)) clear_horizontal_stiffener_rows(g);
      for (std::int32_t s = 1; s <= section_count(g); ++s) {
        const std::int32_t running = earlier_sections + s;
        if (running > shown) {
          scr_show_progress(total_sections > 0 ? running * 100 / total_sections : 0, progress_text);
          shown = running;
        }
        st.DesignFailedFlag = false;
        if (on(rc.automatic_section))
          for (std::int32_t t = 1; t <= 4; ++t)
            if (inb(m.plate_decision_text, g, s, t) && !m.plate_decision_text(g, s, t).view().starts_with("固定"_sj))
              m.plate_decision_text(g, s, t) = "入力最小板厚"_sj;
        const SectionSizingOutcome sized = services.size_section(mode, g, s);
        if (!sized.ok()) return {sized.status, sized.reason};
        if (st.DesignFailedFlag) {
          ++st.nonconvergence_warning_count;
          if (st.nonconvergence_warning_count <= nonconvergence_message_limit && st.design_run_active)
            show_nonconvergence(g, s);
        }
        if ((st.flangeRuleCarryValues[0] > 0.0 || st.flangeRuleCarryValues[1] > 0.0) && !st.DesignFailedFlag &&
            on(rc.same_in_a_girder_when_width_changed))
          break;
      }
      const bool widened = st.flangeRuleCarryValues[0] > 0.0 || st.flangeRuleCarryValues[1] > 0.0;
      if (!(widened && !st.DesignFailedFlag && on(rc.same_in_a_girder_when_width_changed))) return {};
      first_plates.restore();
      widen_girder(g, st.flangeRuleCarryValues[0], st.flangeRuleCarryValues[1]);
    }
  }

  RecalcOutcome run(bool second) {
    SectionAreas& a = areas();
    progress_text = second ? "断面再計算中"_sj : "断面計算中"_sj;
    restart_check_listing();
    clear_check_counts();
    a.section_sizing_state_area.nonconvergence_warning_count = 0;
    std::int32_t earlier = 0;
    for (std::int32_t g = 1; g <= girder_count(); ++g) {
      if (!designed(g)) continue;
      const RecalcOutcome o = girder(g, earlier);
      if (!o.ok()) return o;
      earlier += section_count(g);
    }
    return {};
  }
};

}  // namespace

void recalc_unify_grouped_girders() {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const std::int32_t ng = girder_count();
  const auto lower_class = [](const FixedText<20>& x, const FixedText<20>& y) {
    FixedText<20> lower;
    int same = 0;
    materials::mat_compare_grade_classes(x.view(), y.view(), materials::text_out(lower), same);
    return lower;
  };
  for (std::int32_t i = 1; i <= ng; ++i) {
    if (!designed(i)) continue;
    for (std::int32_t j = 1; j <= ng; ++j) {
      if (j == i || !designed(j) || get(m.girder_group, 0, i, j) == 0) continue;
      if (section_count(i) != section_count(j)) continue;
      const std::int32_t webs = std::min(web_count(i), web_count(j));
      for (std::int32_t s = 1; s <= section_count(i); ++s) {
        if (!inb(m.upper_flange_width, i, s, 2) || !inb(m.upper_flange_width, j, s, 2)) continue;
        // The plate pairs (start and end) of one girder's section s.
        const auto pairs = [&](std::int32_t g) {
          std::vector<double*> p;
          for (std::int32_t e = 1; e <= 2; ++e) p.push_back(&m.upper_flange_width(g, s, e));
          for (std::int32_t e = 1; e <= 2; ++e) p.push_back(&m.lower_flange_width(g, s, e));
          for (std::int32_t e = 1; e <= 2; ++e) p.push_back(&m.upper_flange_thickness(g, s, e));
          for (std::int32_t e = 1; e <= 2; ++e) p.push_back(&m.lower_flange_thickness(g, s, e));
          for (std::int32_t w = 1; w <= webs; ++w)
            for (std::int32_t e = 1; e <= 2; ++e) p.push_back(&m.web_plate_thickness(g, s, w, e));
          return p;
        };
        const std::vector<double*> pi = pairs(i), pj = pairs(j);
        const bool same_grades = m.upper_flange_material(i, s) == m.upper_flange_material(j, s) &&
                                 m.lower_flange_material(i, s) == m.lower_flange_material(j, s) &&
                                 m.web_material(i, s) == m.web_material(j, s);
        if (same_grades) {
          // Each pair goes to the girder whose start value is the larger (girder j's on a tie).
          for (std::size_t q = 0; q + 1 < pi.size(); q += 2) {
            const bool i_takes = *pi[q] <= *pj[q];
            const std::vector<double*>& to = i_takes ? pi : pj;
            const std::vector<double*>& from = i_takes ? pj : pi;
            *to[q] = *from[q];
            *to[q + 1] = *from[q + 1];
          }
          continue;
        }
        // The girder with the lower strength class of upper flange takes the other's plates,
        // when its lower flange and web are of the lower classes too.
        const FixedText<20> upper = lower_class(m.upper_flange_material(i, s), m.upper_flange_material(j, s));
        const std::int32_t receiver = upper == m.upper_flange_material(i, s) ? i : j;
        const std::int32_t giver = receiver == i ? j : i;
        const FixedText<20> lower = lower_class(m.lower_flange_material(i, s), m.lower_flange_material(j, s));
        const FixedText<20> web = lower_class(m.web_material(i, s), m.web_material(j, s));
        if (!(lower == m.lower_flange_material(receiver, s)) || !(web == m.web_material(receiver, s))) continue;
        const std::vector<double*>& to = receiver == i ? pi : pj;
        const std::vector<double*>& from = receiver == i ? pj : pi;
        for (std::size_t q = 0; q < to.size(); ++q) *to[q] = *from[q];
        m.upper_flange_material(receiver, s) = m.upper_flange_material(giver, s);
        m.lower_flange_material(receiver, s) = m.lower_flange_material(giver, s);
        m.web_material(receiver, s) = m.web_material(giver, s);
      }
    }
  }
}

RecalcOutcome result_recalculate(std::int32_t mode, RecalcDisplay& display, const RecalcServices& services) {
  SectionAreas& a = areas();
  RunControlArea& rc = a.run_control_area;
  SectionSizingStateArea& st = a.section_sizing_state_area;
  const std::int32_t automatic_section_saved = rc.automatic_section;
  st.ThicknessRecheckSwitch = false;
  if (mode == 1) mark_check_listing_input_end();

  recalc_normalise_positions();
  recalc_boundary_forces();
  recalc_decision_points();
  if (RecalcOutcome o = recalc_splice_forces(mode); !o.ok()) return o;

  Pass pass{mode, display, services, 0, 0, {}};
  for (std::int32_t g = 1; g <= girder_count(); ++g)
    if (designed(g)) pass.total_sections += section_count(g);

  std::int32_t section_at_second = 0, splice_at_second = 0;
  for (bool second = false;; second = true) {
    pass.shown = 0;
    if (RecalcOutcome o = pass.run(second); !o.ok()) {
      rc.automatic_section = second ? section_at_second : automatic_section_saved;
      if (second) rc.automatic_splice = splice_at_second;
      return o;
    }
    rc.automatic_section = automatic_section_saved;
    if (RecalcOutcome o = services.post_design_driver(0, 1, display); !o.ok()) return o;
    if (a.design_driver_area.recalc_request >= 100 || st.nonconvergence_warning_count > 0 ||
        !a.main_girder_model_area.groups_given)
      return {};
    if (second) {
      rc.automatic_section = section_at_second;
      rc.automatic_splice = splice_at_second;
      return {};
    }
    section_at_second = rc.automatic_section;
    splice_at_second = rc.automatic_splice;
    rc.automatic_section = 0;
    st.askOpenCheckListing = true;
    a.command_flag_area.redesign_cross_members_next = true;
    recalc_unify_grouped_girders();
  }
}

RecalcServices recalc_built_services() {
  RecalcServices s;
  s.size_section = [](std::int32_t run_code, std::int32_t g, std::int32_t sct) {
    return sec_auto_size_sections(run_code, true, true, g, sct);
  };
  s.post_design_driver = [](std::int32_t, std::int32_t, RecalcDisplay&) -> RecalcOutcome {
    recalc_list_sections(areas().work_file_unit_area.check_listing_unit);
    drv_stage_not_built("post_design_driver", "設計後処理 (post-design: 継手・板厚差・補剛材・データ更新)");
  };
  return s;
}

RecalcOutcome result_recalculate(std::int32_t mode, RecalcDisplay& display) {
  return result_recalculate(mode, display, recalc_built_services());
}

int result_recalculate_for_report(std::int32_t mode) {
  RecalcDisplay display;
  try {
    return result_recalculate(mode, display).status;
  } catch (const drv::DrvStop& stop) {
    return stop.code;
  }
}

}  // namespace kavo::section
