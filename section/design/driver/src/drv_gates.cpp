// The input check gates: after groups of block readers the run looks at the error and
// warning counters, tells the user, shows the check listing and ends or goes on.
#include <string>

#include "drv_internal.hpp"
#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/design/drv_driver.hpp"

namespace kavo::section {
namespace {

using drv::pf::MsgButtons;
using drv::pf::MsgIcon;

enum class Kind { stop, stop_or_warn, ask, splice_stop, exit_confirmation };

struct Gate {
  const char* code;  // "" for the exit confirmation
  Kind kind;
  bool explanation;  // the two lines of the N05 gates
};

Gate gate_of(GateCode c) {
  switch (c) {
    case GateCode::n04: return {"N04", Kind::stop, false};
    case GateCode::n05: return {"N05", Kind::stop_or_warn, true};
    case GateCode::n06: return {"N06", Kind::ask, false};
    case GateCode::n07_ask: return {"N07", Kind::ask, false};
    case GateCode::n07_splice: return {"N07", Kind::splice_stop, false};
    case GateCode::exit_confirmation: return {"", Kind::exit_confirmation, false};
  }
  return {"", Kind::stop, false};
}

std::string listing_path() {
  auto& names = areas().run_file_names_area;
  std::string p(trim_right(names.check_listing_path));
  if (p.empty()) p = drv::result_folder() + drv::data_name() + ".CHK";
  return p;
}

bool batch() { return areas().run_state_area.start_mode >= start_run; }

// A batch start has nobody to answer: the question is recorded and takes the answer that
// lets a check run go on (warnings) or ends it (errors).
int ask(std::string_view text, std::string_view caption, MsgButtons buttons, MsgIcon icon, int default_answer,
        int batch_answer) {
  auto& rt = drv::pf::rt();
  if (batch()) {
    rt.note(std::string(caption) + " " + std::string(text));
    return batch_answer;
  }
  return rt.message_box(text, caption, buttons, icon, default_answer);
}

void show_check_listing(const Gate& gate) {
  auto& rt = drv::pf::rt();
  auto& units = rt.units();
  const int unit = drv::check_listing_unit;
  if (units.is_open(unit)) {
    units.write_line(unit, "  ");
    if (gate.explanation) {
      units.write_line(unit, " Errorあり場合，プログラムは自動に終了します．"_sj);
      units.write_line(unit, "  ");
      units.write_line(unit, " Warningの項目は，入力値かシステム初期値を使用されます．"_sj);
      units.write_line(unit, "  ");
    }
    units.write_line(unit, " " + std::string(gate.code) + (gate.code[0] ? ":" : "") + "メモ帳(NOTEPAD.EXE)を終了してください！"_sj);
    units.write_line(unit, " 終了しないと継続できません！"_sj);
    if (gate.kind == Kind::stop) units.close(unit);
    else units.flush(unit);
  }
  rt.open_viewer(drv::pf::Runtime::ViewerKind::check_listing, listing_path(), true);
}

[[noreturn]] void end_run(int code, const Gate& gate) {
  drv::pf::rt().units().close(drv::check_listing_unit);
  const std::string where = gate.code[0] ? std::string(" at gate ") + gate.code : std::string();
  throw drv::DrvStop{code, code == 1 ? "input errors" + where + ", see the .CHK listing"
                                     : "the run was ended by the user" + where};
}

const std::string& error_text() {
  return "基本データの入力には： Error in Your Data,\nSee *.chk & Correct *.ZOZ, Then try again !  "_sj;
}
const std::string& warning_text() {
  return "基本データの入力には： Warning in Your Data,See *.chk & Correct *.ZOZ, Then try again !  \nこれらの警告を無視できる場合，<いいえ> で継続してもいいです．"_sj;
}
const std::string& yes_no_caption() { return "PRESS <YES> KEY TO Exit; <NO> KEY to continue ...No.2-12"_sj; }

}  // namespace

void drv_input_check_gate(GateCode code) {
  auto& d = areas().design_driver_area;
  const Gate gate = gate_of(code);
  const int yes = drv::pf::answer_yes, no = drv::pf::answer_no, ok = drv::pf::answer_ok;
  const bool warnings_asked = d.warning_prompt_enabled && !batch();
  switch (gate.kind) {
    case Kind::stop:
      if (d.input_error_count > 0) {
        ask(error_text(), "PRESS <ENTER> KEY TO Exit ...No.2-11", MsgButtons::ok, MsgIcon::information, 0, ok);
        show_check_listing(gate);
        end_run(1, gate);
      }
      return;
    case Kind::stop_or_warn:
      if (d.input_error_count > 0) {
        ask(error_text(), "PRESS <ENTER> KEY TO Exit(Continue) ...No.2-01", MsgButtons::ok, MsgIcon::information, 0, ok);
        show_check_listing(gate);
        end_run(1, gate);
      }
      if (d.input_warning_count > 0 && warnings_asked) {
        const int a = ask(warning_text(), yes_no_caption(), MsgButtons::yes_no, MsgIcon::information, yes, no);
        show_check_listing(gate);
        if (a == yes) end_run(2, gate);
        d.input_warning_count = 0;
      }
      return;
    case Kind::ask:
      if (d.input_error_count > 0) {
        const std::string text =
            "基本データの入力には： Error in Your Data,See *.chk & Correct *.ZOZ, Then try again !  \n但し，余分なデータと確認できる場合，<いいえ> で継続してもいいです．"_sj;
        const int a = ask(text, yes_no_caption(), MsgButtons::yes_no, MsgIcon::information, 0, yes);
        show_check_listing(gate);
        if (a == yes) end_run(1, gate);
        const int again = ask("本当に継続しますか？"_sj, "PRESS <YES> KEY TO continue; <NO> KEY to exit ...",
                              MsgButtons::yes_no, MsgIcon::information, 0, no);
        if (again == no) end_run(1, gate);
        d.input_error_count = 0;
        d.input_warning_count = 0;
      } else if (d.input_warning_count > 0 && warnings_asked) {
        const int a = ask(warning_text(), yes_no_caption(), MsgButtons::yes_no, MsgIcon::information, yes, no);
        show_check_listing(gate);
        if (a == yes) end_run(2, gate);
        d.input_error_count = 0;
        d.input_warning_count = 0;
      }
      return;
    case Kind::splice_stop:
      if (d.input_error_count > 0) {
        ask("基本データの入力には： Error in Your Data,See *.chk & Correct *.ZOZ, Then try again !"_sj,
            "PRESS <YES> KEY TO Exit. Error:継手データ"_sj, MsgButtons::ok, MsgIcon::stop, 0, ok);
        show_check_listing(gate);
        end_run(1, gate);
      }
      return;
    case Kind::exit_confirmation: {
      const int a = ask("本当に終了しますか?  \n\n[はい] = 終了；　[いいえ] = 継続"_sj,
                        "[はい] = 終了；　[いいえ] = 継続　(*.CHK に詳細の参照ができます)"_sj, MsgButtons::yes_no,
                        MsgIcon::information, no, no);
      if (a == yes) {
        show_check_listing(gate);
        end_run(2, gate);
      }
      return;
    }
  }
}

}  // namespace kavo::section
