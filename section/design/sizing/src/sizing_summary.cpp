// The end of every design run and recalculation: the checks only the summary makes, the block
// of every error and warning count in the check listing, and the offer to open the listing.
#include <algorithm>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_checks.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "sizing_checks_internal.hpp"

namespace kavo::section {

namespace {

SectionSizingOutcome not_built(const char* routine, const char* what) { return sizing_stage_not_built(routine, what); }

// A bolted position needs the field-splice re-check; a welded joint on either side does not.
bool any_splice_to_recheck() {
  const MainGirderModelArea& m = areas().main_girder_model_area;
  for (std::int32_t g = 1; g <= checks::girder_count(); ++g) {
    if (checks::exclusion_code(g) >= 1) continue;
    const std::int32_t n = checks::value_or(m.splice_count, std::int32_t{0}, g);
    for (std::int32_t j = 1; j <= n; ++j) {
      const std::int32_t a = checks::value_or(m.splice_joint_kind, std::int32_t{0}, g, j, 1);
      const std::int32_t b = checks::value_or(m.splice_joint_kind, std::int32_t{0}, g, j, 2);
      if (a != 2 && b != 2) return true;
    }
  }
  return false;
}

bool truth(std::int32_t v) { return (v & 1) != 0; }

bool composite_girders() {
  const DesignDriverArea& d = areas().design_driver_area;
  return d.girder_type_code == d.girder_type_codes[2];
}

// The re-checks this run needs whose routines are not built yet; the first one found, or ok.
SectionSizingOutcome missing_rechecks() {
  auto& a = areas();
  const RunControlArea& rc = a.run_control_area;
  if (!truth(rc.donot_design_splice) && any_splice_to_recheck())
    return not_built("splice_section_stresses", "field splice re-check");
  const std::int32_t scope = rc.analysis_mode;
  if (scope != -11 && scope != -12 && scope != -13 && a.girder_grid_area.box_girder)
    return not_built("rib_check_transverse_all", "transverse rib check of box girders");
  // Fatigue results are counted only where fatigue design data exist.
  if (a.design_counts_area.fatigue_check_count > 0) return not_built("rtf_write_fatigue_check", "fatigue check count");
  if (a.stringer_input_area.stringer_count > 0)
    return not_built("rtf_write_stringer_section_calc", "stringer section check count");
  if (a.stringer_input_area.bracket_side_state > 0)
    return not_built("bracket_write_section_check", "bracket section check count");
  return {};
}

// Two-axis stress places with k above 1.2; -1 when no place has a ratio.
std::int32_t two_axis_errors(std::int32_t unit) {
  const Array5<double>& k = areas().section_sizing_state_area.twoAxisStressRatios;
  std::int32_t errors = -1;
  for (std::int32_t g = 1; g <= checks::girder_count(); ++g) {
    for (std::int32_t c = 1; c <= areas().girder_grid_area.cross_line_count; ++c) {
      for (std::int32_t side = 1; side <= 2; ++side) {
        if (!k.in_bounds({g, c, side, 2, 4}) || k(g, c, side, 1, 1) <= 1e-6) continue;
        if (errors < 0) {
          checks::write_list(unit, " ");
          errors = 0;
        }
        const double first = std::max({k(g, c, side, 1, 1), k(g, c, side, 1, 2), k(g, c, side, 1, 3), k(g, c, side, 1, 4)});
        const double second = std::max({k(g, c, side, 2, 1), k(g, c, side, 2, 2), k(g, c, side, 2, 3), k(g, c, side, 2, 4)});
        if (first <= 1.2 && second <= 1.2) continue;
        const std::string ratio = left_adjust(fmt_f(std::max(first, second), 20, 2));
        const std::string side_text = (side == 1 ? " (左側):  k = "_sj : " (右側):  k = "_sj) + ratio;
        checks::write_line(unit, "  ニ軸応力 k>1.2 Error:   主桁 = "_sj + std::string(trim(checks::girder_name(g))) +
                                     "  横断 = "_sj + std::string(trim(checks::cross_line_name(c))) +
                                     std::string(trim_right(side_text)));
        ++errors;
      }
    }
  }
  return errors;
}

}  // namespace

SectionSizingOutcome sec_report_check_summary() {
  auto& a = areas();
  // Every count of the block must be complete: a run that needs a re-check that is not built
  // stops before anything is listed.
  if (SectionSizingOutcome o = missing_rechecks(); !o.ok()) return o;

  const std::int32_t unit = checks::listing_unit();
  const CheckCountArea& n = a.check_count_area;
  const std::int32_t fatigue_errors = 0, fatigue_finishing = 0, stringer_errors = 0, bracket_errors = 0;
  const std::int32_t two_axis = two_axis_errors(unit);
  const bool composite = composite_girders();
  std::int32_t superposition = 0, min_rebar = 0, crack_width = 0;
  if (composite) sec_check_composite_slab(superposition, min_rebar, crack_width);

  const auto count_line = [unit](const char* label_utf8, std::int32_t count) {
    checks::write_line(unit, fortran_format("(A24,I8)", utf8_to_cp932(label_utf8), count));
  };
  checks::write_list(unit, " ");
  count_line("応力     　  ERROR(s) = ", n.stressErrors);
  count_line("板厚,間隔　  ERROR(s) = ", n.plateErrors);
  count_line("継手     　  ERROR(s) = ", n.spliceErrors);
  count_line("疲労     　  ERROR(s) = ", fatigue_errors);
  count_line("応力       WARNING(s) = ", n.stressWarnings);
  count_line("板厚,間隔  WARNING(s) = ", n.plateWarnings);
  count_line("継手       WARNING(s) = ", n.spliceWarnings);
  count_line("疲労       仕上げ (s) = ", fatigue_finishing);
  if (two_axis >= 0) count_line("ニ軸応力     ERROR(s) = ", two_axis);
  if (a.stringer_input_area.stringer_count > 0) count_line("縦桁         ERROR(s) = ", stringer_errors);
  if (a.stringer_input_area.bracket_side_state > 0) count_line("ブラケット   ERROR(s) = ", bracket_errors);
  if (composite) {
    checks::write_line(unit, "合成桁(床版・鉄筋・ひび割れ照査):"_sj);
    count_line("  重ね合せ   ERROR(s) = ", superposition);
    count_line("  最小鉄筋量 ERROR(s) = ", min_rebar);
    count_line("  ひび割れ幅 ERROR(s) = ", crack_width);
  }

  // The finishing cases are listed but are no error.
  const std::int32_t total = n.stressErrors + n.plateErrors + n.spliceErrors + fatigue_errors + n.stressWarnings +
                             n.plateWarnings + n.spliceWarnings + std::max(two_axis, 0) + stringer_errors +
                             bracket_errors + superposition + min_rebar + crack_width;
  bool& ask = a.section_sizing_state_area.askOpenCheckListing;
  if (total < 1 || !ask) return {};

  const std::string caption = "計算結果にエラーがあります．　要注意!"_sj;
  const std::string text = "計算結果にエラーか警告かあります! \n詳細は　*.chk ファイルを参照してください!  \n*.chk ファイルを開きますか?"_sj;
  auto& rt = platform::rt();
  if (a.run_state_area.start_mode >= start_run) {
    // A batch start never waits: the question goes to the transcript and is not asked again.
    rt.note(caption + " " + text);
    ask = false;
    return {};
  }
  if (rt.message_box(text, caption, platform::MsgButtons::yes_no, platform::MsgIcon::information) != platform::answer_yes) {
    ask = false;
    return {};
  }
  checks::write_list(unit, " ");
  checks::write_list(unit, "N61:メモ帳(NOTEPAD.EXE)を終了してください！"_sj);
  checks::write_list(unit, "終了しないと継続できません！"_sj);
  // Every line is in the file before the viewer opens it; the listing stays open.
  show_check_listing(unit, a.run_file_names_area.check_listing_path, false);
  return {};
}

}  // namespace kavo::section
