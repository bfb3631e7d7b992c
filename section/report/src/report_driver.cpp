// The calculation-report command: from the output selection to the closing lines.
#include <string>
#include <utility>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/report/report_catalogue.hpp"
#include "kavo/section/report/report_driver.hpp"
#include "kavo/section/report/report_file.hpp"
#include "kavo/section/report/report_sections.hpp"
#include "kavo/section/report/rtf_lines.hpp"
#include "kavo/section/report/rtf_text_format.hpp"
#include "kavo/section/report/run_inputs.hpp"
#include "kavo/section/report/settings_blocks.hpp"
#include "kavo/section/shell/shell.hpp"

namespace kavo::section {
namespace {

constexpr int report_channel = 8567;
// Exit status of a run that reached a stage which is not built yet, as the design driver ends.
constexpr int stage_not_built_status = 5;
// File 3 of the run: the check listing (.CHK), which keeps the reason beside the run's errors.
constexpr int check_listing_unit = 1003;

// A plain line in the run's text window and, when it is open, in the check listing, so that a
// report that stops or leaves results out never does so silently.
void report_notice(int window, const std::string& text) {
  auto& rt = platform::rt();
  rt.units().write_line(window, list_write(text));
  if (rt.units().is_open(check_listing_unit)) {
    rt.units().write_line(check_listing_unit, list_write(text));
    rt.units().flush(check_listing_unit);
  }
  rt.note(text);
}

struct Driver {
  const ReportServices& services;
  int unit = report_channel;
  std::string word = "NO";  // the chapter word of the open file; "NO" for a single file
  int heading_state = 1;
  int window = 0;

  ReportPageSettingsArea& ps() { return areas().report_page_settings_area; }
  bool split() const { return word != "NO"; }
  void progress(int percent, const std::string& text) { scr_show_progress(percent, text); }

  // Switches to the chapter file of `chapter_word` when the report is split; false when the
  // user gave up opening it.
  bool switch_file(const std::string& chapter_word, int chapter, bool keep_word) {
    if (!split() || word.starts_with(chapter_word)) return true;
    rtf_end_file(unit);
    if (!keep_word) word = chapter_word;
    bool cancelled = false;
    rtf_open_chapter_file(unit, ps().report_path.view(), chapter_word, cancelled, chapter, 0, 0);
    if (!cancelled) heading_state = 3;  // a chapter that opened its own file
    return !cancelled;
  }

  std::string first_word() {
    if (!ps().option(84)) return "NO";
    std::string w;
    if (ps().option(1)) w += "_目次"_sj;
    if (ps().option(2)) w += "_記号"_sj;
    if (ps().option(3)) w += "_基本条件"_sj;
    if (!w.empty()) return w;
    for (int c = 20; c <= 29; ++c)
      if (ps().option(c) && report_chapter_built(c)) return report_chapter_title(c);
    return "NO";
  }

  void confirmation_screen() {
    auto& r = platform::rt();
    auto line = [&](int row, const std::string& text, bool red = false) {
      r.set_text_position(window, row, 3);
      if (red) r.set_text_colour(window, platform::rgb_hex(0xFF0000));
      r.units().write_line(window, text);
      if (red) r.set_text_colour(window, platform::Rgb{});
    };
    const bool result_mode = areas().run_state_area.start_mode == start_result;
    if (areas().run_control_area.analysis_mode == 0) {
      line(3, "確認事項："_sj);
      line(5, "1) 剛度は収束していますか？"_sj);
      if (!result_mode) {
        auto ratio = [](double v) { return v < 1.0e-6 ? "仮定剛度値不明"_sj : std::string(trim(fmt_f(v, 20, 3))); };
        auto red = [](double v) { return v > double(1.05f) || v < double(0.95f); };
        line(6, "   現在の最大仮定剛度・実剛度比(主桁) (通常0.95～1.05) = "_sj + ratio(services.stiffness_ratio_girders),
             red(services.stiffness_ratio_girders));
        line(7, "   　　　　　　　　　　　　　　(横桁) (通常0.95～1.05) = "_sj + ratio(services.stiffness_ratio_cross_beams),
             red(services.stiffness_ratio_cross_beams));
      }
      line(8, "2) 鋼重は収束していますか？(KAVO analysis 122 に手動で修正してください.)"_sj);
      if (!result_mode) {
        const double a = services.steel_weight_approx, e = services.steel_weight_entered;
        std::string text = "   現在の全橋の概略鋼重 = "_sj + std::string(trim(fmt_f(a, 20, 3)));
        if (e > 0.001) {
          line(9, text + ";   入力鋼重 = "_sj + std::string(trim(fmt_f(e, 20, 3))));
          line(10, "   概略 / 入力 (通常0.90～1.00) = "_sj + std::string(trim(fmt_f(a / e, 10, 3))), a > e || a / e < 0.9);
        } else {
          line(9, text);
          line(10, "   概略 / 入力 (通常0.90～1.00) = 入力鋼重値不明"_sj, true);
        }
      }
      line(11, "3) UFLG幅とハンチ荷重に用いた幅と違いますか? (違う場合,ハンチ荷重・床版増厚荷重の修正が必要です．)"_sj);
      line(12, "4) 横桁の断面寸法及び配置は正しいですか？"_sj);
    }
    line(15, "計算結果出力中"_sj);
    line(17, ps().report_path.trimmed_str());
    if (split()) line(19, "(注意：　別々ファイルに分割出力)"_sj, true);
  }

  // Cross-member chapters 20..25 from the cross-beam program's report part.
  bool cross_member_chapters() {
    for (int c = 20; c <= 25; ++c) {
      if (!ps().option(c)) continue;
      std::int32_t first = 1, count = 0;
      rtf_merge_cross_report_section(unit, c, -1, first, count);
      if (count <= 0) continue;
      std::int32_t mode = 0;
      const std::string title = report_chapter_title(c);
      if (split() && word != title) {
        rtf_end_file(unit);
        bool cancelled = false;
        rtf_open_chapter_file(unit, ps().report_path.view(), title, cancelled, ps().other_chapter(c - 19), 0, 0);
        if (cancelled) return false;
        mode = 1;
      }
      if (heading_state == 1) {
        mode = 1;
        heading_state = 2;
      }
      rtf_merge_cross_report_section(unit, c, mode, first, count);
    }
    platform::rt().units().close(unit - 1);
    return true;
  }

  // Two-axis stresses (29): a chapter of its own with its own page numbering.
  bool two_axis_chapter() {
    const int c = 29;
    const std::string title = report_chapter_title(c);
    const std::int32_t number = ps().other_chapter(c - 19);
    if (!switch_file(title, number, false)) return false;
    if (!split()) {
      if (ps().page_number_place == 1 || ps().page_number_style != 1) {
        rtf_put(unit, "\\page");
      } else {
        const auto& ru = areas().report_unit_area;
        rtf_put(unit, "\\pard\\par");
        rtf_put(unit, "{\\sect }\\sectd");
        rtf_put(unit, "\\sectd\\pgnrestart\\pgnstarts1{\\" + ru.page_number_band.trimmed_str() + "\\pard\\" +
                          ru.page_number_align.trimmed_str() + "\\fs18 " + report_integer(number) +
                          " - {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}");
      }
    }
    const std::string text = report_integer(number), bookmark = "LINK_" + title;
    rtf_put(unit, "\\ql");
    rtf_put(unit, "{\\fs24\\f10\\cf1 §"_sj + text + " {{\\*\\bkmkstart " + bookmark + "}{\\*\\bkmkend " + bookmark +
                      "}" + title + "}}\\par\\par");
    progress(-1, title);
    rtf_put(unit, "\\pard");
    rtf_write_cross_beam_converted_stress(unit, text);
    return true;
  }

  void closing_lines(bool partial) {
    if (!partial) {
      const auto t = platform::rt().local_time();
      const std::string date =
          fortran_format("(1X,'このファイルの作成日： ',I4.4,'年',I2.2,'月',I2.2,'日',I2.2,'時',I2.2,'分',I2.2,'秒')"_sj,
                         t.year, t.month, t.day, t.hour, t.minute, t.second);
      rtf_put(unit, "\\par\\par{" + date + "}\\par");
      rtf_put(unit, "{ VORN5_W_GIRDER_SECTION_Win32.exe Version: " +
                        areas().program_version_area.program_version.trimmed_str() + "}\\par");
    }
    rtf_end_file(unit);
    platform::rt().units().close(unit);
    if (!partial) {
      progress(-1, "出力は完了しました．"_sj);
      platform::rt().message_box(ps().report_path.trimmed_str() + "\n\n" + "ファイルへの出力は完了しました．"_sj,
                                 "Press OK to continue", platform::MsgButtons::ok, platform::MsgIcon::none);
    }
    platform::rt().clear_window(window);
  }
};

}  // namespace

namespace {

// Set by the program before its threads start and only read after; it belongs to the program.
std::function<int(std::int32_t)>& registered_recalculation() {
  static std::function<int(std::int32_t)> recalculate;
  return recalculate;
}

}  // namespace

void rtf_set_recalculation(std::function<int(std::int32_t mode)> recalculate) {
  registered_recalculation() = std::move(recalculate);
}

ReportServices default_report_services() {
  ReportServices s;
  s.output_dialog = rtf_run_output_dialog;
  s.recalculate = registered_recalculation();
  // Mode -2: the cross-beam program writes its report part and ends (RESULT_TEMP).
  s.launch_cross_program = [] { return launch_cross_program(false, -2); };
  return s;
}

int rtf_write_calc_report(const FixedText<20>& case_label, const ReportServices& services) {
  (void)case_label;  // the load-case note goes to the section calculation chapters
  Driver d{services};
  d.window = areas().run_state_area.text_window_unit;
  areas().report_unit_area.report_unit = report_channel;
  rtf_read_zoz_output_cfg();
  auto& ps = d.ps();
  ps.dialog_executed = false;
  d.progress(-1, "出力選択"_sj);
  if (services.output_dialog) services.output_dialog();
  if (!ps.dialog_executed) return platform::exit_cancelled;
  bool cross = false;
  for (int c = 20; c <= 25; ++c) cross = cross || ps.option(c);
  // A report from results that cannot be brought up to date as asked would pass stale numbers
  // for current ones: stop before any file is touched.
  if (ps.option(83) && !services.recalculate) {
    report_notice(d.window, "再計算後出力 (result_recalculate) はまだ組み込まれていません．計算書の出力はここで終了します．"_sj);
    return stage_not_built_status;
  }
  if (!ps.option(83) && cross && !services.launch_cross_program) {
    report_notice(d.window, "横桁プログラムの起動 (launch_cross_program) はまだ組み込まれていません．計算書の出力はここで終了します．"_sj);
    return stage_not_built_status;
  }
  d.progress(-1, "出力選択保存中"_sj);

  d.word = d.first_word();
  d.progress(10, "出力選択保存中"_sj);
  bool cancelled = false;
  std::int32_t chapter = ps.chapter_number, section = 0;
  if (d.word != "NO" && !d.word.starts_with("_")) {
    for (int c = 20; c <= 29; ++c)
      if (report_chapter_title(c) == d.word) chapter = ps.other_chapter(c - 19);
  } else if (d.word != "NO") {
    section = 1;
  }
  rtf_open_chapter_file(-d.unit, ps.report_path.view(), d.word, cancelled, chapter, section, 0);
  if (cancelled) return platform::exit_cancelled;
  d.progress(50, "出力選択保存中"_sj);
  const SaveResult settings_saved = rtf_write_zoz_output_cfg();

  int status = platform::exit_ok;
  if (!settings_saved) {
    // The report itself is still sound; the run ends with the file error all the same.
    report_notice(d.window, "出力選択をデータファイルに保存できませんでした: "_sj + settings_saved.reason);
    status = platform::exit_file_error;
  }
  if (ps.option(83)) {
    d.progress(-1, "結果出力準備中"_sj);
    const int recalculated = services.recalculate(0);
    if (recalculated != platform::exit_ok) {
      report_notice(d.window, "再計算が終了しませんでした (終了コード "_sj + std::to_string(recalculated) +
                                  ")．計算書の出力はここで終了します．"_sj);
      rtf_end_file(d.unit);
      platform::rt().units().close(d.unit);
      return recalculated;
    }
  } else if (cross) {
    d.progress(-1, "結果出力準備中"_sj);
    const int code = services.launch_cross_program();
    if (code != 0) {
      // The cross-member chapters are copied from the report part the program left before.
      report_notice(d.window, "横桁プログラムが正常に終了しませんでした (終了コード "_sj + std::to_string(code) +
                                  ")．横桁関係の章は前回の計算結果から出力します．"_sj);
      status = platform::exit_companion_failed;
    }
  }
  d.progress(-1, "結果出力中"_sj);
  platform::rt().clear_window(d.window);
  d.confirmation_screen();

  // Chapters whose writers are not built yet are left out, each with a line in the window.
  for (int c : report_chapter_order())
    if (c >= 2 && ps.option(c)) report_leave_out_chapter(c, d.window);
  bool any = false;
  for (int c = 3; c <= 28; ++c) any = any || (ps.option(c) && report_chapter_built(c));
  if (ps.option(1) && any) rtf_write_contents_page(!d.split(), services.stringers, services.brackets);

  const int kind = areas().run_control_area.analysis_mode;
  const bool partial = kind == -11 || kind == -12 || kind == -13;
  if (!d.cross_member_chapters()) return platform::exit_cancelled;
  if (ps.option(29) && report_chapter_built(29) && !d.two_axis_chapter()) return platform::exit_cancelled;
  d.closing_lines(partial);
  return status;
}

int rtf_write_calc_report(std::int32_t& context1, const FixedText<20>& case_label, std::int32_t& context2,
                          std::int32_t& context3) {
  (void)context1, (void)context2, (void)context3;  // handed to the recalculation service
  return rtf_write_calc_report(case_label, default_report_services());
}

}  // namespace kavo::section
