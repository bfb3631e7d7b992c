// The one way the section program saves its data file: the pre-run backup, the numbered
// copies of earlier states, the old file, the rewrite through the block writers, and the
// rebuild of the input work copy.
#include "kavo/section/datafile/save_design_input.hpp"

#include <optional>
#include <string>

#include "kavo/atomic_save.hpp"
#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/datafile/keyword_registry.hpp"

namespace kavo::section {

// The input work copy of the run-file subsystem.
void zoz_make_work_copy(int input_unit, int work_unit);

namespace {

namespace pf = kavo::platform;

// A file another program holds open is asked about again at most this often, so that a
// script that keeps answering OK cannot hold a batch run for ever.
constexpr int retry_limit = 20;

UnitTable& units() { return pf::rt().units(); }

struct RunNames {
  std::string stem;    // folder and base name, no extension
  std::string base;    // base name alone
  std::string folder;  // the result folder, with its separator
  std::string data;    // the data file
  std::string work;    // the input work copy
  std::string copy(int i) const { return folder + base + fmt_i(i, 3, 3) + ".ZOZ"; }
  std::string pre_run() const { return folder + base + ".ZOZ_修正前"_sj; }
  std::string first_run() const { return folder + base + ".ZOZ_1回目COPY"_sj; }
  std::string old_file() const { return folder + base + "_ZOZ.BAK"; }
};

RunNames run_names() {
  const auto& n = areas().run_file_names_area;
  RunNames r;
  r.stem = n.input_base_path.trimmed_str();
  r.base = n.input_name.trimmed_str();
  r.folder = r.stem + "_計算結果\\"_sj;
  r.data = r.stem + ".ZOZ";
  r.work = std::string(trim_right(n.work_copy_path));
  if (r.work.empty()) r.work = r.folder + r.base + "_KAVO_ZOZ.inn";
  return r;
}

int input_unit() { return areas().work_file_unit_area.input_unit; }
int window_unit() { return areas().run_state_area.text_window_unit; }

// Whether the files open on units a and b hold the same lines, trailing blanks ignored. The
// line counts must agree as well: a file with lines added or removed at its end is a state of
// its own and keeps its numbered copy. A line that cannot be read counts as a difference.
bool same_lines(int a, int b) {
  for (std::string la, lb;;) {
    const IoStatus sa = units().read_line(a, la);
    const IoStatus sb = units().read_line(b, lb);
    if (sa == IoStatus::end_of_file && sb == IoStatus::end_of_file) return true;
    if (sa != IoStatus::ok || sb != IoStatus::ok || trim_right(la) != trim_right(lb)) return false;
  }
}

int message(std::string_view text, std::string_view title) {
  return pf::rt().message_box(text, title, pf::MsgButtons::ok_cancel, pf::MsgIcon::stop);
}
const std::string& held_title() { return "Write Error: please close it and try again"_sj; }
void message_m1(const RunNames& r) {
  message("INPUT File used for ZOVO zozudir = "_sj + "\n" + r.data + "\n" + "is opened by other program! ", held_title());
}
void message_m2(std::string_view file) {
  message("TEMP File used for ZOVO zozudir = "_sj + "\n " + std::string(file) + "\n" + "is opened by other program! ",
          held_title());
}
void message_m3(std::string_view file) {
  message("TEMP File used for KAVO analysis = "_sj + "\n " + std::string(file) + "\n" + "is opened by other program! ",
          held_title());
}

void window_line(std::string_view text) { units().write_line(window_unit(), list_write(text)); }

// A note step: the window cleared, the backup note from row 8 and the step text below it.
void note_step(std::string_view step) {
  auto& rt = pf::rt();
  const int unit = window_unit();
  rt.clear_window(unit);
  rt.set_text_position(unit, 8, 2);
  window_line("実行前ファイル [ *.ZOZ ] は [ *_計算結果\\*.ZOZ_修正前 ] にバックアップしていました．"_sj);
  if (!step.empty()) window_line(step);
}

// Closing the main window while the data file is written would leave it half done: closing
// asks first while this lasts.
class CloseGuard {
 public:
  CloseGuard() { areas().run_state_area.close_without_asking = false; }
  ~CloseGuard() { areas().run_state_area.close_without_asking = true; }
  CloseGuard(const CloseGuard&) = delete;
  CloseGuard& operator=(const CloseGuard&) = delete;
};

DataFileOutcome ended(int code, std::string reason) { return DataFileOutcome{true, code, std::move(reason)}; }

// A save that cannot be completed ends the run with a file error: a run that went on would
// report its results as saved. The user has been told by a message box; the reason goes to
// the window, the log and, through the run's end, standard error.
DataFileOutcome save_failed(const std::string& reason) {
  window_line(data_file_kept_text());
  pf::rt().note(reason);
  return ended(pf::exit_file_error, reason);
}

bool bracket_or_stringer_present() {
  const auto& a = areas();
  return a.command_flag_area.bracket_count > 0 || a.stringer_input_area.first_point.extent(1) > 0;
}

// The writer steps of a run type, in order, with their notes.
enum class NoteKind { none, line, note, status };
struct WriterStep {
  const char* name;
  std::function<void()> RewriteWriters::*writer;
  NoteKind kind = NoteKind::none;  // line: the next line of the window; note: a note step
  std::string text;
};

std::vector<WriterStep> writer_order(std::int32_t run_type, std::int32_t save_mode) {
  using W = RewriteWriters;
  std::vector<WriterStep> steps;
  if (run_type == -22 || run_type == -20) {
    steps.push_back({"write_stringer_bracket_blocks", &W::stringer_bracket_blocks, NoteKind::line,
                     " ブラケット設計用データ保存中"_sj});
  } else {
    steps.push_back({"zoz_write_girder_blocks", &W::girder_blocks, NoteKind::line, " 主桁設計用データ保存中"_sj});
    steps.push_back({"zoz_write_drafting_blocks", &W::drafting_blocks, NoteKind::status, "製図：データ保存中"_sj});
    if (run_type > -11 || run_type < -13) {
      const auto noted = [](bool on) { return on ? NoteKind::note : NoteKind::none; };
      steps.push_back({"zoz_write_cross_beam_blocks", &W::cross_beam_blocks, noted(save_mode > 0),
                       " 横桁・対傾構・下横構設計用データ保存中"_sj});
      if (save_mode == 0 || save_mode == 1)
        steps.push_back({"zoz_copy_fem_blocks", &W::fem_blocks, noted(save_mode == 1), " KAVO FEM or MODEL データ保存中"_sj});
      const bool members = bracket_or_stringer_present();
      if (members && (save_mode == 0 || save_mode == 1))
        steps.push_back({"write_stringer_bracket_blocks", &W::stringer_bracket_blocks, noted(save_mode == 1),
                         " 縦桁･ブラケット データ保存中"_sj});
      steps.push_back({"zoz_write_stiffener_dia_blocks", &W::stiffener_dia_blocks, noted(members && save_mode == 1),
                       " 支点上補剛材・ダイヤフラム データ保存中"_sj});
      if (save_mode == 0 || save_mode == 1) steps.push_back({"zoz_copy_output_blocks", &W::output_blocks, NoteKind::none, ""});
    }
  }
  steps.push_back({"zoz_copy_remaining_blocks", &W::remaining_blocks, save_mode > 0 ? NoteKind::note : NoteKind::none,
                   " KAVO その他データ保存中"_sj});
  return steps;
}

// Step C: the data file re-opened on the input unit and the work copy rebuilt from it.
DataFileOutcome rebuild_work_copy(const RunNames& r) {
  const int input = input_unit();
  units().close(input);
  if (units().open(input, r.data, OpenMode::read) != IoStatus::ok) {
    units().close(input);
    message_m1(r);
    return {};
  }
  for (int attempt = 1;; ++attempt) {
    units().close(rewrite_work_unit);
    if (units().open(rewrite_work_unit, r.work, OpenMode::write) == IoStatus::ok) break;
    const std::string name = "SYSTEM用 File = "_sj + r.work;
    const int answer = message(name.substr(0, safe_cut_length(name, 256)) + "\n" +
                                   "is opened by other program, Please close and try again  !",
                               "Write Error  （キャンセルの場合は終了します）"_sj);
    if (answer != pf::answer_ok || attempt >= retry_limit) {
      units().close(input);
      return ended(pf::exit_cancelled, "the input work copy is held by another program: " + r.work);
    }
  }
  zoz_make_work_copy(input, rewrite_work_unit);
  units().close(input);
  units().close(rewrite_work_unit);
  units().open(input, r.work, OpenMode::read);
  return {};
}

// Step A. A data file that does not exist (yet) has nothing to back up.
DataFileOutcome pre_run_backup(const RunNames& r) {
  units().close(rewrite_old_unit);
  units().close(rewrite_copy_unit);
  DataFileOutcome o;
  if (pf::file_exists(r.data)) {
    const SaveResult saved = save_copy(r.data, r.pre_run());
    if (!saved) {
      pf::rt().note(saved.reason);
      o = ended(pf::exit_file_error, "the backup before the run could not be made: " + saved.reason);
    }
  }
  units().rewind(input_unit());
  return o;
}

// Steps B9 to B13 with every writer present: the new file is written beside its target and
// put in its place only when it is complete and on the disk.
DataFileOutcome write_new_file(const RunNames& r, std::int32_t save_mode, const RewriteWriters& writers) {
  auto& a = areas();
  auto& rt = pf::rt();
  std::optional<AtomicSave> save;
  for (int attempt = 1;; ++attempt) {
    units().close(rewrite_new_unit);
    units().close(rewrite_old_unit);
    // A retry asks for the same file again: a Save As the user chose never falls back to
    // writing over the data file, which they meant to keep.
    const bool save_as = a.recent_file_area.save_as_pending;
    const std::string target = save_as ? a.recent_file_area.save_as_path.trimmed_str() : r.data;
    save.emplace(units(), rewrite_new_unit, target);
    if (save->opened()) {
      if (save_as) a.recent_file_area.save_as_pending = false;
      break;
    }
    rt.note(save->opened().reason);
    const int answer = message("INPUT File used for ZOVO zozudir = "_sj + "\n" + target + "\n" +
                                   "is opened by other program! ",
                               held_title());
    if (answer != pf::answer_ok || attempt >= retry_limit)
      return ended(pf::exit_cancelled, "the data file could not be written: " + save->opened().reason);
  }
  const std::string target = save->target();
  if (units().open(rewrite_old_unit, r.old_file(), OpenMode::read) != IoStatus::ok) {
    save->discard();
    message_m2(r.old_file());
    return save_failed("the old file cannot be read: " + r.old_file());
  }
  // The title line; an old file without one (or an empty one) gets the stem and "_自動設計".
  std::string first;
  const IoStatus first_read = units().read_line(rewrite_old_unit, first);
  const std::string_view title = trim(first);
  if (first_read == IoStatus::ok && !title.starts_with("["))
    units().write_line(rewrite_new_unit, title);
  else
    units().write_line(rewrite_new_unit, r.stem + "_自動設計"_sj);
  if (save_mode > 0) note_step("");

  a.keyword_registry_area.registry_count = 0;
  a.keyword_registry_area.registry_refused = false;
  for (const WriterStep& step : writer_order(a.run_control_area.analysis_mode, save_mode)) {
    if (step.kind == NoteKind::status) rt.set_status_text(step.text);
    if (step.kind == NoteKind::line) window_line(step.text);
    if (step.kind == NoteKind::note) note_step(step.text);
    (writers.*step.writer)();
  }

  rt.clear_window(window_unit());
  // Every copied block came from the old file: one that could not be read to its end would
  // leave blocks out of the new file.
  const int old_error = units().failed(rewrite_old_unit);
  units().close(rewrite_old_unit);
  if (a.keyword_registry_area.registry_refused) {
    save->discard();
    window_line(data_file_kept_text());
    return {};
  }
  if (old_error != 0) {
    save->discard();
    message(data_file_kept_text() + "\n" + r.old_file(), "Write Error");
    return save_failed("the old file could not be read to its end: " + r.old_file());
  }
  const SaveResult saved = save->commit();
  if (!saved) {
    message(data_file_kept_text() + "\n" + saved.reason, "Write Error");
    return save_failed(saved.reason);
  }
  if (target == r.data) a.run_state_area.data_file_rewritten = true;
  return {};
}

// Step B. Every backup is a byte-for-byte copy made through the atomic save, and each must be
// complete before the data file is touched: the old file is the source of every copied block.
DataFileOutcome rewrite_data_file(const RunNames& r, bool first_copy_only, std::int32_t save_mode,
                                  const RewriteWriters& writers) {
  auto& a = areas();
  const int input = input_unit();
  units().close(input);
  if (units().open(input, r.data, OpenMode::read) != IoStatus::ok) {
    units().close(input);
    message_m1(r);
    return save_failed("the data file cannot be read: " + r.data);
  }
  int i = 1;
  for (; i < 999; ++i)
    if (!pf::file_exists(r.copy(i))) break;
  if (i == 1) {
    const SaveResult saved = save_copy(r.data, r.first_run());
    if (!saved) {
      units().close(input);
      message_m2(r.first_run());
      return save_failed(saved.reason);
    }
  }
  // Copy i is kept when it records a state of its own; a dropped copy is never written (with
  // copies up to 999, an existing 999 then stays as it was).
  bool drop = i >= 2 && first_copy_only;
  if (i >= 2 && !drop) {
    units().close(rewrite_copy_unit);
    if (units().open(rewrite_copy_unit, r.copy(i - 1), OpenMode::read) != IoStatus::ok) {
      units().close(rewrite_copy_unit);
      units().close(input);
      message_m3(r.copy(i - 1));
      return save_failed("the newest numbered copy cannot be read: " + r.copy(i - 1));
    }
    units().rewind(input);
    drop = same_lines(input, rewrite_copy_unit) && !a.recent_file_area.save_as_pending;
    units().close(rewrite_copy_unit);
  }
  units().close(input);
  if (!drop) {
    const SaveResult saved = save_copy(r.data, r.copy(i));
    if (!saved) {
      message_m2(r.copy(i));
      return save_failed(saved.reason);
    }
  }

  // The old file: the source of every copied block.
  units().close(rewrite_new_unit);
  units().close(rewrite_old_unit);
  if (const SaveResult saved = save_copy(r.data, r.old_file()); !saved) {
    message_m2(r.old_file());
    return save_failed(saved.reason);
  }

  const std::vector<std::string> missing = missing_rewrite_writers(a.run_control_area.analysis_mode, save_mode, writers);
  if (!missing.empty()) {
    // Never a data file with blocks missing: the copies are made, the data file stays.
    pf::rt().clear_window(window_unit());
    std::string names;
    for (const auto& m : missing) names += (names.empty() ? "" : ", ") + m;
    const std::string text = "データファイルの書き直し処理 ("_sj + names +
                             ") はまだ組み込まれていません．データファイルは変更していません．"_sj;
    window_line(text);
    pf::rt().note(text);
  } else {
    DataFileOutcome o = write_new_file(r, save_mode, writers);
    if (o.end_program) return o;
  }
  return rebuild_work_copy(r);
}

}  // namespace

// The block writers of the main-girder, cross-member and stringer blocks and the copier of
// the remaining blocks are not built yet; each is entered here when it lands.
RewriteWriters built_rewrite_writers() { return RewriteWriters{}; }

std::vector<std::string> missing_rewrite_writers(std::int32_t run_type, std::int32_t save_mode,
                                                 const RewriteWriters& writers) {
  std::vector<std::string> missing;
  for (const WriterStep& step : writer_order(run_type, save_mode))
    if (!(writers.*step.writer)) missing.emplace_back(step.name);
  return missing;
}

DataFileOutcome zoz_save_design_input(bool& first_copy_only, bool& rewrite, std::int32_t& save_mode) {
  return zoz_save_design_input(first_copy_only, rewrite, save_mode, built_rewrite_writers());
}

DataFileOutcome zoz_save_design_input(bool& first_copy_only, bool& rewrite, std::int32_t& save_mode,
                                      const RewriteWriters& writers) {
  CloseGuard guard;
  const RunNames r = run_names();
  if (save_mode == -100) return rebuild_work_copy(r);
  if (!rewrite) return pre_run_backup(r);
  return rewrite_data_file(r, first_copy_only, save_mode, writers);
}

}  // namespace kavo::section
