// Whether the solver's results in the result folder are finished and not older than the data
// they were computed from: the analysis data file, for composite girders the before-composite
// analysis, and the road-alignment file. Outdated results are offered for a re-run.
#include <optional>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/results_reading.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/runfiles.hpp"
#include "kavo/section/shell/shell.hpp"

namespace kavo::section {
namespace {

namespace pf = kavo::platform;

constexpr int before_tem_unit = 5000;
constexpr int abd_scan_unit = 3456;
const std::string_view solver_finish = "OK FINISHED WIHOUT ERROR : VORN5_W_ELASTIC.EXE";
const std::string_view section_finish = "OK FINISHED WIHOUT ERROR : VORN5_W_GIRDER_SECTION.EXE 2002";

bool composite_type(std::int32_t t) { return t == 3 || t == 4; }

// A line of three integers (a date or a time), list-directed.
bool three_ints(std::string_view line, std::array<int, 3>& v) {
  std::int32_t a = 0, b = 0, c = 0;
  if (list_read(line, a, b, c) != IoStatus::ok) return false;
  v = {a, b, c};
  return true;
}

std::optional<std::int64_t> read_date_time(int unit, std::string* date_line = nullptr, std::string* time_line = nullptr) {
  UnitTable& units = unit_table();
  std::string d, t;
  std::array<int, 3> date{}, time{};
  if (units.read_line(unit, d) != IoStatus::ok || !three_ints(d, date)) return std::nullopt;
  if (date_line) *date_line = d;
  if (units.read_line(unit, t) != IoStatus::ok || !three_ints(t, time)) return std::nullopt;
  if (time_line) *time_line = t;
  return pack_date_time(date[0], date[1], date[2], time[0], time[1], time[2]);
}

const std::string& rerun_caption() { return " 再実行する<はい>； 無視する<いいえ>； 終了する<キャンセル>"_sj; }

// A question with the three choices re-run, go on with the old results, end. The runtime's
// message boxes offer Yes/No and OK/Cancel; the question is asked with Yes and No (Yes, the
// re-run, preselected), and a script's "cancel" ends a strict run as a cancel does.
int ask_rerun(const std::string& text) {
  return pf::rt().message_box(text, rerun_caption(), pf::MsgButtons::yes_no_cancel, pf::MsgIcon::information,
                               pf::answer_yes);
}

struct Texts {
  static const std::string& t1() {
    return "\nはその他のプログラムに修正されたので，\n合成前及び合成後の断面力解析を再実行することを推薦します!\n\n(再計算しない場合，古い断面力で断面設計を行います)\n\n<はい>：      合成前及び合成後の断面力解析を行います；\n\n<いいえ>：   そのまま継続（古い断面力で断面設計を行います);\n\n<キャンセル>：終了する"_sj;
  }
  static const std::string& t2() {
    return "\nはその他のプログラムに修正されたので，\n\n合成前及び合成後の断面力解析を再実行することを推薦します!\n\n(再計算しない場合，古い断面力で断面設計を行います)\n\n<はい>：      合成前及び合成後の断面力解析を行います；\n\n<いいえ>：   そのまま継続（古い断面力で断面設計を行います);\n\n<キャンセル>：終了する"_sj;
  }
  static const std::string& t3() {
    return "\nはその他のプログラムに修正されたので，\n\n断面力解析を再実行することを推薦します!\n\n(再計算しない場合，古い断面力で断面設計を行います)\n\n<はい>：      断面力解析を行います；\n\n<いいえ>：   そのまま継続（古い断面力で断面設計を行います);\n\n<キャンセル>：終了する"_sj;
  }
  static const std::string& t4() {
    return "\nはその他のプログラムに修正されたので，\n合成前及び合成後の断面力解析を再実行することを推薦します!\n\n<はい>：      合成前及び合成後の断面力解析を行います；\n\n<いいえ>：   そのまま継続（古い線形・古い断面力で断面設計を行います);\n\n<キャンセル>：終了する"_sj;
  }
  static const std::string& t5() {
    return "\nはその他のプログラムに修正されたので，\n断面力解析を再実行することを推薦します!\n\n<はい>：      断面力解析を行います；\n\n<いいえ>：   そのまま継続（古い線形・古い断面力で断面設計を行います);\n\n<キャンセル>：終了する"_sj;
  }
  static const std::string& c1() {
    return "古い断面力を用いて断面設計を行うを選択しますが，再計算を再度勧めします．よろしいですか？\n\n<はい>：      合成前及び合成後の断面力解析を行います；\n\n<いいえ>：   そのまま継続（古い断面力で断面設計を行います);\n\n<キャンセル>：終了する"_sj;
  }
  static const std::string& c2() {
    return "古い断面力を用いて断面設計を行うを選択しますが，再計算を再度勧めします．よろしいですか？\n\n<はい>：      断面力解析を行います；\n\n<いいえ>：   そのまま継続（古い断面力で断面設計を行います);\n\n<キャンセル>：終了する"_sj;
  }
  static const std::string& c3() {
    return "古い線形・古い断面力を用いて断面設計を行うを選択しますが，再計算を再度勧めします．よろしいですか？\n\n<はい>：      合成前及び合成後の断面力解析を行います；\n\n<いいえ>：   そのまま継続（古い線形・古い断面力で断面設計を行います);\n\n<キャンセル>：終了する"_sj;
  }
  static const std::string& c4() {
    return "古い線形・古い断面力を用いて断面設計を行うを選択しますが，再計算を再度勧めします．よろしいですか？\n\n<はい>：      断面力解析を行います；\n\n<いいえ>：   そのまま継続（古い線形・古い断面力で断面設計を行います);\n\n<キャンセル>：終了する"_sj;
  }
};

// The kind of the alignment file the .ABD names in [GRID_COMMON] ("LI9", "LL2"), or "".
std::string alignment_kind_of(const std::string& abd_path) {
  UnitTable& units = unit_table();
  units.close(abd_scan_unit);
  std::string kind;
  if (units.open(abd_scan_unit, abd_path, OpenMode::read) != IoStatus::ok) return kind;
  std::string raw;
  while (units.read_line(abd_scan_unit, raw) == IoStatus::ok) {
    if (raw.size() > 512) raw.resize(safe_cut_length(raw, 512));
    const std::string line = left_adjust(raw);
    if (begins_with(line, "[END_GRID_COMMON]")) break;
    if (!begins_with(line, "LINE_FILE")) continue;
    std::string w1, w2, w3;
    if (list_read(line, w1, w2, w3) == IoStatus::ok) kind = w3.substr(0, safe_cut_length(w3, 3));
    break;
  }
  units.close(abd_scan_unit);
  return kind;
}

}  // namespace

ResultsCheck drv_check_analysis_results(std::int32_t& attempt, std::int32_t& tem_line_count, TemLines& tem_lines,
                                        const AnalysisResultsServices& services, RunOutcome& stop) {
  SectionAreas& a = areas();
  auto& state = a.analysis_results_area;
  const auto& names = a.run_file_names_area;
  UnitTable& units = unit_table();
  const int tem_unit = a.work_file_unit_area.run_file_unit[3] != 0 ? a.work_file_unit_area.run_file_unit[3] : 1004;
  const std::int32_t girder_type = a.companion_program_area.grid_girder_type;
  const bool composite = composite_type(girder_type);
  const std::string base = names.input_base_path.trimmed_str();
  const std::string folder = names.input_drive.trimmed_str() + names.input_folder.trimmed_str();
  const std::string before = a.companion_program_area.before_composite_name.trimmed_str();
  if (tem_lines.size() < 3) {
    TemLines grown(500);
    for (std::size_t k = 1; k <= tem_lines.size(); ++k) grown(k) = tem_lines(k);
    tem_lines = std::move(grown);
  }

  auto run_solver = [&]() -> ResultsCheck {
    const int started = services.run_solver ? services.run_solver() : launch_analysis(false, 0);
    if (started == -1) {
      const std::string text = "断面力解析プログラム KAVO analysis を起動できませんでした．\nインストール先を確認してください．\n"_sj
                               "(解析結果がないため，断面設計を終了します)"_sj;
      pf::rt().message_box(text, "KAVO analysis", pf::MsgButtons::ok, pf::MsgIcon::stop);
      stop = RunOutcome::stop(pf::exit_companion_failed, "the grillage solver could not be started");
      return ResultsCheck::stop;
    }
    attempt = 2;
    return ResultsCheck::restart;
  };
  // After a re-run the results are still missing or older than their data: the solver failed.
  auto second_failure = [&](const std::string& path) -> ResultsCheck {
    const std::string text = path + "\nKAVO analysis を再実行しましたが，断面力の結果は作成されていないか，まだ古いです．\n"_sj
                             "KAVO analysis の実行結果を確認してください．"_sj;
    pf::rt().message_box(text, "KAVO analysis", pf::MsgButtons::ok, pf::MsgIcon::stop);
    stop = RunOutcome::stop(pf::exit_companion_failed,
                            "the grillage solver ran but left no current results for " + cp932_to_utf8(path));
    return ResultsCheck::stop;
  };
  auto cancelled = [&](const char* why) -> ResultsCheck {
    stop = RunOutcome::stop(pf::exit_cancelled, why);
    return ResultsCheck::stop;
  };
  // The answer of a re-run question and of its confirmation: re-run, go on with the old
  // results (state 2), or end.
  auto answer = [&](const std::string& question, const std::string& confirmation, bool& keep_old) -> ResultsCheck {
    keep_old = false;
    int ans = ask_rerun(question);
    if (ans == pf::answer_cancel) return cancelled("cancelled at the question of outdated analysis results");
    if (ans == pf::answer_yes) return run_solver();
    ans = ask_rerun(confirmation);
    if (ans == pf::answer_cancel) return cancelled("cancelled at the question of outdated analysis results");
    if (ans == pf::answer_yes) return run_solver();
    keep_old = true;
    state.force_result_state = 2;
    return ResultsCheck::passed;
  };

  // A1. The before-composite results.
  bool before_ok = true;
  std::optional<std::int64_t> before_time;
  if (composite) {
    before_ok = false;
    units.close(before_tem_unit);
    const std::string before_tem = folder + before + "_計算結果\\"_sj + before + ".TEM";
    if (file_write_seconds(before_tem) &&
        units.open(before_tem_unit, before_tem, OpenMode::read) == IoStatus::ok) {
      std::string first;
      if (units.read_line(before_tem_unit, first) == IoStatus::ok && begins_with(first, "OK FINISHED WIHOUT ERROR")) {
        before_time = read_date_time(before_tem_unit);
        const auto abd_time = file_write_seconds(folder + before + ".ABD");
        before_ok = before_time && abd_time && *abd_time <= *before_time;
      }
    }
    units.close(before_tem_unit);
  }

  // A2. The head of the run's .TEM.
  state.force_result_state = 0;
  std::optional<std::int64_t> tem_time;
  units.rewind(tem_unit);
  {
    std::string first;
    if (units.read_line(tem_unit, first) == IoStatus::ok) {
      tem_lines(1) = first.substr(0, safe_cut_length(first, 128));
      if (begins_with(first, solver_finish)) {
        std::string d, t;
        tem_time = read_date_time(tem_unit, &d, &t);
        if (tem_time) {
          tem_lines(2) = d.substr(0, safe_cut_length(d, 128));
          tem_lines(3) = t.substr(0, safe_cut_length(t, 128));
          tem_line_count = 3;
          state.force_result_state = 1;
        }
      }
    }
  }
  // A3.
  const std::string abd = base + ".ABD";
  const auto abd_time = file_write_seconds(abd);

  if (a.run_control_area.analysis_mode == 0) {
    // B1. No finished results.
    if (state.force_result_state == 0) {
      if (attempt == 2) return second_failure(base + ".TEM");
      const int ans = pf::rt().message_box(abd + "  を実行する必要があります!  "_sj, "PRESS <YES>実行，<NO> 終了"_sj,
                                           pf::MsgButtons::yes_no_cancel, pf::MsgIcon::information,
                               pf::answer_yes);
      for (int k = 1; k <= 3; ++k) tem_lines(k) = "";
      if (ans != pf::answer_yes) return cancelled("no analysis results and the solver was not run");
      return run_solver();
    }
    bool old_kept = false;
    if (abd_time && tem_time && *tem_time >= *abd_time) {
      // B2.
      if (!before_ok) {
        const std::string before_abd = folder + before + ".ABD";
        if (attempt == 2) return second_failure(before_abd);
        const ResultsCheck r = answer(before_abd + Texts::t1(), Texts::c1(), old_kept);
        if (r != ResultsCheck::passed) return r;
      }
    } else {
      // B3. The .ABD is missing or newer than the results.
      if (attempt == 2) return second_failure(abd);
      const ResultsCheck r = answer(abd + (composite ? Texts::t2() : Texts::t3()), composite ? Texts::c1() : Texts::c2(),
                                    old_kept);
      if (r != ResultsCheck::passed) return r;
    }
    // B5. The alignment file.
    if (attempt != 2 && state.force_result_state != 2) {
      const std::string kind = alignment_kind_of(abd);
      if (kind == "LI9" || kind == "LL2") {
        const std::string align = base + "." + kind;
        const auto align_time = file_write_seconds(align);
        bool before_align_ok = true;
        std::string before_align;
        if (composite) {
          before_align = folder + before + "." + kind;
          const auto t = file_write_seconds(before_align);
          before_align_ok = t && before_time && *t <= *before_time;
        }
        if (align_time && tem_time && *tem_time >= *align_time) {
          if (!before_align_ok) {
            const ResultsCheck r = answer(before_align + Texts::t4(), Texts::c3(), old_kept);
            if (r != ResultsCheck::passed) return r;
          }
        } else {
          const ResultsCheck r = answer(align + (composite ? Texts::t4() : Texts::t5()),
                                        composite ? Texts::c3() : Texts::c4(), old_kept);
          if (r != ResultsCheck::passed) return r;
        }
      }
    }
  }

  // C. The trailer of the previous design run.
  state.previous_design_state = 0;
  std::string line;
  if (units.read_line(tem_unit, line) == IoStatus::ok && begins_with(line, section_finish)) {
    const auto trailer_time = read_date_time(tem_unit);
    if (trailer_time) {
      std::int32_t k = tem_line_count;
      while (units.read_line(tem_unit, line) == IoStatus::ok && !begins_with(line, "END TEM")) {
        if (k + 1 > static_cast<std::int32_t>(tem_lines.size())) break;  // the table is full
        tem_lines(k + 1) = line.substr(0, safe_cut_length(line, 128));
        if (trimmed_length(line) > 2) ++k;  // a short line is overwritten by the next one
      }
      tem_line_count = k;
      state.previous_design_state = 1;
      if (state.results_reread_flag == 0) {
        const auto data_time = file_write_seconds(base + ".ZOZ");
        if (!data_time || *data_time > *trailer_time) state.previous_design_state = 2;
      }
    }
  }
  return ResultsCheck::passed;
}

}  // namespace kavo::section
