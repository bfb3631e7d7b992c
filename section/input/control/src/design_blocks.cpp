// The check of the blocks automatic design needs ([SEC_H_GIRDER] 311, [SEC_V_STIFF] 313,
// [SEC_SPLICE_POINT] 321), the minimal-data dialog and the rewrite with default blocks.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "kavo/atomic_save.hpp"
#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/neighbour_services.hpp"
#include "kavo/section/input/section_blocks.hpp"

namespace kavo::section {

namespace {

constexpr int data_unit = 6666;
constexpr int backup_unit = 6667;
constexpr int new_work_unit = 1000;

bool section_only_mode(std::int32_t mode) { return mode == -11 || mode == -12 || mode == -13; }

// Positions the input unit after the first line that begins (in column 1) with a form.
bool find_in_column_1(int unit, const KeyForms& key) {
  if (unit_table().rewind(unit) != IoStatus::ok) return false;
  std::string line;
  while (read_line_buffer(unit, line))
    if (matches(line, key)) return true;
  return false;
}

std::string left_trimmed(std::string_view s) { return std::string(trim(s)); }

std::string fixed_left(double v, int decimals) { return left_trimmed(fmt_f(v, 30, decimals)); }


}  // namespace

platform::DialogTemplate minimal_data_dialog_template() {
  using platform::ControlKind;
  platform::DialogTemplate t;
  t.resource_id = 124;
  t.title = "最小限のデータを自動作成しますか"_sj;
  t.width = 320;
  t.height = 200;
  auto label = [&t](std::string text, int x, int y, int w) {
    t.controls.push_back({0, ControlKind::label, std::move(text), {}, x, y, w, 10});
  };
  // Combo boxes that offer entries and take typed values.
  auto combo = [&t](int id, std::vector<std::string> items, int y) {
    t.controls.push_back({id, ControlKind::editable_combo, "", std::move(items), 110, y, 60, 80});
  };
  label("自動設計に必要なデータは入力していません．継続方法を選択してください．"_sj, 8, 6, 300);
  label("１．終了した後各BLOCKのデータを入力してから計算します．"_sj, 8, 18, 300);
  label("２．とりあえず以上のデータを入力して継続します．後で各BLOCKのデータを確認します．"_sj, 8, 30, 300);
  label("BLOCK名"_sj, 180, 44, 120);
  std::vector<std::string> lengths, heights, counts;
  for (int i = 6; i <= 16; ++i) lengths.push_back(std::to_string(i));
  for (int i = 10; i <= 30; ++i) heights.push_back(fixed_left(i / 10.0, 1));
  for (int i = 1; i <= 6; ++i) counts.push_back(std::to_string(i));
  const int y0 = 56;
  label("最大継手長"_sj, 8, y0, 100);
  combo(idc_max_length, lengths, y0);
  label("321,322 ( 0 = 溶接継手)"_sj, 180, y0, 130);
  label("標準桁高"_sj, 8, y0 + 16, 100);
  combo(idc_girder_height, heights, y0 + 16);
  label("311", 180, y0 + 16, 130);
  label("垂直補剛材本数"_sj, 8, y0 + 32, 100);
  combo(idc_v_stiff_count, counts, y0 + 32);
  label("313", 180, y0 + 32, 130);
  label("最大板厚"_sj, 8, y0 + 48, 100);
  combo(idc_max_thickness, {"40", "42", "45", "48", "50", "60", "70", "80", "90", "100"}, y0 + 48);
  label("302,304 ( 0 の場合は331,332を使用)"_sj, 180, y0 + 48, 130);
  label("最低材質"_sj, 8, y0 + 64, 100);
  combo(idc_least_grade,
        {"SM400", "SM490Y", "SM570", "SM400-H", "SM490Y-H", "SM570-H", "SMA400W", "SMA490W", "SMA570W", "SMA400W-H",
         "SMA490W-H", "SMA570W-H", "SS400", "SM490", "SS400-H", "SM490-H", "SM520", "SM520-H"},
        y0 + 64);
  label("302,304 ( 0 の場合は331,332を使用)"_sj, 180, y0 + 64, 130);
  label("応力度の余裕値"_sj, 8, y0 + 80, 100);
  combo(idc_stress_margin, {"0.00", "1.00", "2.00", "5.00", "10.00"}, y0 + 80);
  label("302", 180, y0 + 80, 130);
  t.controls.push_back({idc_continue, ControlKind::button, "継　続"_sj, {}, 60, 176, 60, 14});
  t.controls.push_back({idc_finish, ControlKind::button, "終　了"_sj, {}, 190, 176, 60, 14});
  return t;
}

void zoz_minimal_data_dialog_event(platform::Dialog& dialog, int control) {
  MinimalDataArea& md = areas().minimal_data_area;
  if (control == idc_continue) {
    md.continue_flag = true;
    MinimalDataArea::DialogValues& v = md.dialog;
    // A text that does not read leaves its value.
    list_read(dialog.text(idc_max_length), v.max_length_m);
    list_read(dialog.text(idc_girder_height), v.girder_height_m);
    list_read(dialog.text(idc_v_stiff_count), v.v_stiff_count);
    if (v.v_stiff_count > 6) v.v_stiff_count = 6;
    list_read(dialog.text(idc_max_thickness), v.max_flange_thickness_mm);
    list_read(dialog.text(idc_least_grade), v.least_grade);
    list_read(dialog.text(idc_stress_margin), v.stress_margin);
    dialog.end(1);
  } else if (control == idc_finish) {
    dialog.end(2);
  }
}

void zoz_minimal_data_dialog(bool s, bool h, bool v, double& max_length, std::int32_t& max_flange_thickness,
                             FixedText<20>& least_grade, double& stress_margin, bool section_only) {
  MinimalDataArea& md = areas().minimal_data_area;
  md.continue_flag = false;
  md.dialog = {max_length, md.standard_girder_height_m, md.v_stiff_count, max_flange_thickness, least_grade,
               stress_margin};
  const MinimalDataArea::DialogValues& values = md.dialog;
  auto callback = [&](platform::Dialog& d, int control, platform::DialogEvent event) {
    if (event == platform::DialogEvent::init) {
      d.set_text(idc_max_length, fixed_left(values.max_length_m, 6));
      d.set_text(idc_girder_height, fixed_left(values.girder_height_m, 3));
      d.set_text(idc_v_stiff_count, std::to_string(values.v_stiff_count));
      d.set_text(idc_max_thickness, std::to_string(values.max_flange_thickness_mm));
      d.set_text(idc_least_grade, values.least_grade.trimmed_str());
      d.set_text(idc_stress_margin, fixed_left(values.stress_margin, 3));
      d.set_enabled(idc_max_length, !s);
      d.set_enabled(idc_girder_height, !h);
      d.set_enabled(idc_v_stiff_count, !v);
      d.set_enabled(idc_max_thickness, !section_only);
      d.set_enabled(idc_least_grade, !section_only);
      d.set_enabled(idc_stress_margin, !section_only);
    } else if (event == platform::DialogEvent::clicked) {
      zoz_minimal_data_dialog_event(d, control);
    }
  };
  platform::rt().run_dialog(minimal_data_dialog_template(), callback);
  max_length = values.max_length_m;
  md.standard_girder_height_m = values.girder_height_m;
  md.v_stiff_count = values.v_stiff_count;
  max_flange_thickness = values.max_flange_thickness_mm;
  least_grade = values.least_grade.view();
  stress_margin = values.stress_margin;
}

ReadOutcome zoz_check_design_blocks() {
  SectionAreas& a = areas();
  MinimalDataArea& md = a.minimal_data_area;
  RunControlArea& rc = a.run_control_area;
  const int in = a.work_file_unit_area.input_unit;
  const bool section_only = section_only_mode(rc.analysis_mode);
  bool s = section_only, h = false, v = section_only;
  std::int32_t method = 0;
  md.max_length_m = 12.0;
  md.standard_girder_height_m = 2.0;
  md.v_stiff_count = section_only ? 0 : 3;

  std::string line;
  if (find_in_column_1(in, {"[SEC_H_GIR", "[sec_h_gir"})) {
    static const KeyForms flange_rows[] = {{"T_U_FLG_TYPE", "t_u_flg_type"},
                                           {"T_L_FLG_TYPE", "t_l_flg_type"},
                                           {"Z_U_FLG_TYPE", "z_u_flg_type"},
                                           {"Z_L_FLG_TYPE", "z_l_flg_type"}};
    while (read_line_buffer(in, line)) {
      std::string row = left_trimmed(line);
      bool flange_row = false;
      for (const auto& k : flange_rows) flange_row = flange_row || matches(row, k);
      if (flange_row) continue;
      if (!begins_with(row, "[")) {
        std::string n1, n2, n3, n4;
        double height = 0;
        if (list_read(row, n1, n2, n3, n4, height) == IoStatus::ok) h = true;
      }
      break;
    }
  }
  if (find_in_column_1(in, {"[SEC_V_STI", "[sec_v_sti"}) && read_line_buffer(in, line) && !begins_with(line, "["))
    v = true;
  if (find_in_column_1(in, {"[SEC_SPLIC", "[sec_splic"})) {
    while (read_line_buffer(in, line)) {
      std::string row = left_trimmed(line);
      if (begins_with(row, "[")) break;
      std::string key;
      if (begins_with(row, "MAX_LENGTH")) {
        if (list_read(row, key, md.max_length_m) != IoStatus::ok) break;
      } else if (begins_with(row, "INPUT_METH")) {
        std::string word;
        if (list_read(row, key, word) != IoStatus::ok) break;
        if (begins_with(word, "AU"))
          method = 3;
        else if (begins_with(word, "継"_sj) || begins_with(word, "SP") || begins_with(word, "sp"))
          method = 2;
        else if (begins_with(word, "自"_sj) || begins_with(word, "au"))
          method = 3;
        else
          method = 1;
        std::string_view first7 = std::string_view(word).substr(0, 7);
        if (first7 == "自動_VS"_sj || first7 == "自動_vs"_sj || first7 == "auto_vs" || first7 == "AUTO_VS") method = 4;
      } else {
        s = true;
        break;
      }
    }
  }
  if (s && h && v) return ReadOutcome::go_on;

  zoz_minimal_data_dialog(s, h, v, md.max_length_m, rc.max_flange_thickness_mm, rc.least_grade, rc.stress_margin,
                          section_only);
  if (!md.continue_flag) return ReadOutcome::stop_cancelled;
  return zoz_add_default_blocks(s, h, v, method);
}

namespace {

std::vector<std::string> default_girder_height_block() {
  const SectionAreas& a = areas();
  const GirderGridArea& grid = a.girder_grid_area;
  const MainGirderModelArea& model = a.main_girder_model_area;
  const std::string& in = "  T_U_FLG_TYPE      桁高に含む"_sj;
  std::vector<std::string> b;
  b.push_back("[SEC_H_GIRDER]   入力必須"_sj);
  b.push_back("! フランジ厚タイプ                  ﾃﾞｰﾀ"_sj);
  b.push_back("! フランジ厚タイプ　桁高に含む／桁高に含まない"_sj);
  b.push_back(model.upper_flange_in_height ? in : "  T_U_FLG_TYPE      桁高に含まない"_sj);
  b.push_back(model.lower_flange_in_height ? "  T_L_FLG_TYPE      桁高に含む"_sj : "  T_L_FLG_TYPE      桁高に含まない"_sj);
  b.push_back("! フランジＺタイプ  線形(入力)／直線／２次"_sj);
  b.push_back("  Z_U_FLG_TYPE      線形(入力)"_sj);
  b.push_back("  Z_L_FLG_TYPE      線形(入力)"_sj);
  std::string cols(trim_right(row_girder_pair_line_columns(1, grid.main_girder_count, 1, grid.cross_line_count)));
  b.push_back("  " + cols + "   " + fixed_left(a.minimal_data_area.standard_girder_height_m, 3));
  b.push_back("[END_SEC_H_GIRDER]  入力行数制限なし. (X_LFLG, X_UFLG=接線勾配０点と横桁始との距離(直線の場合=0))"_sj);
  return b;
}

std::vector<std::string> default_v_stiff_block() {
  const SectionAreas& a = areas();
  const GirderGridArea& grid = a.girder_grid_area;
  const MainGirderModelArea& model = a.main_girder_model_area;
  std::vector<std::string> b;
  b.push_back("[SEC_V_STIFF] 313 入力任意  垂直補剛材の配置本数，寸法及びVS間隔：　等間隔or空白 -> n+1 等分割"_sj);
  for (std::int32_t g = 1; g <= grid.main_girder_count; ++g) {
    if (model.limit_value_mark.in_bounds({g}) && model.limit_value_mark(g) > 0) continue;
    const bool box = model.girder_section_code.in_bounds({g}) && model.girder_section_code(g) == 2;
    std::string cols(trim_right(row_girder_pair_line_columns(g, g, 1, grid.cross_line_count)));
    b.push_back("  " + cols + (box ? "   両腹板  100  10  "_sj : "   I桁     100  10  "_sj) +
                std::to_string(a.minimal_data_area.v_stiff_count) + "   等間隔"_sj);
  }
  b.push_back("[END_SEC_V_STIFF] 箱桁の場合, 左右腹板入力"_sj);
  return b;
}

std::vector<std::string> default_splice_block(std::int32_t method) {
  std::vector<std::string> b;
  b.push_back("[SEC_SPLICE_POINT] 321 入力任意  間隔=C or CENTERは補剛材間か横桁間の中心，値の場合，間隔=入力値"_sj);
  b.push_back("!     TYPE                                                   入力値"_sj);
  b.push_back(" MAX_LENGTH_SPLICE                   " + fmt_f(areas().minimal_data_area.max_length_m, 35, 6));
  b.push_back(method == 1 ? " INPUT_METHOD_SPLICE(横桁垂直補_継手長_自動_VS_自動_継手長)     自動_VS"_sj
                          : " INPUT_METHOD_SPLICE(横桁垂直補_継手長_自動_VS_自動_継手長)     自動_継手長"_sj);
  b.push_back("[END_SEC_SPLICE_POINT] 箱桁の場合, 左右腹板入力"_sj);
  return b;
}

void write_error_box(std::string text) {
  platform::rt().message_box(text, "Write Error: please close it and try again", platform::MsgButtons::ok_cancel,
                             platform::MsgIcon::stop);
}

// Lines are copied whole: a row the program wrote longer than any reader buffer (gap rows of
// 2048 bytes) must come back as it was.
std::string kept_line(std::string_view line) { return std::string(trim_right(line)); }

}  // namespace

ReadOutcome zoz_add_default_blocks(bool s, bool h, bool v, std::int32_t splice_method) {
  SectionAreas& a = areas();
  UnitTable& units = unit_table();
  const std::string base(a.run_file_names_area.input_base_path.trimmed());
  const std::string name(a.run_file_names_area.input_name.trimmed());
  const std::string data_path = base + ".ZOZ";
  const std::string backup_path = base + "_計算結果/"_sj + name + "_ZOZ.BAK";
  const int in = a.work_file_unit_area.input_unit;

  units.close(data_unit);
  units.close(backup_unit);
  std::string bytes;
  std::string reason;
  if (!read_whole_file(data_path, bytes, reason)) {
    write_error_box("INPUT File used for ZOVO zozudir = \\n" + base + ".ZOZ\nis opened by other program! \n" + reason);
    return ReadOutcome::go_on;
  }
  // The backup holds exactly the bytes read, complete before the data file is touched.
  if (const SaveResult copied = save_bytes(backup_path, bytes); !copied) {
    write_error_box("TEMP File used for ZOVO zozudir = \\n " + backup_path + "\nis opened by other program! \n" +
                    copied.reason);
    return ReadOutcome::go_on;
  }
  std::vector<std::string> lines;
  std::vector<std::string> ends;
  split_lines(bytes, lines, ends);
  for (auto& line : lines) line = kept_line(line);

  // The new text replaces the data file only when it is complete: a failure leaves the data
  // file as it was, and the run goes on without the added blocks.
  AtomicSave save(units, data_unit, data_path);
  if (!save.opened()) {
    write_error_box("INPUT File used for ZOVO zozudir = \\n" + base + ".ZOZ\nis opened by other program! \n" +
                    save.opened().reason);
    return ReadOutcome::go_on;
  }
  struct Drop {
    KeyForms key;
    bool keep;
  };
  const Drop drops[] = {{{"[SEC_H_GIR", "[sec_h_gir"}, h}, {{"[SEC_V_STI", "[sec_v_sti"}, v}, {{"[SEC_SPLIC", "[sec_splic"}, s}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bool dropped = false;
    for (const auto& d : drops) {
      if (!d.keep && matches(lines[i], d.key)) {
        // Drop the block up to and including its end line.
        while (++i < lines.size() && !begins_with(trim_left(lines[i]), "[")) {
        }
        dropped = true;
        break;
      }
    }
    if (!dropped) units.write_line(data_unit, lines[i]);
  }
  auto append = [&](const std::vector<std::string>& block) {
    for (const auto& l : block) units.write_line(data_unit, l);
    units.write_line(data_unit, "");
  };
  if (!h) append(default_girder_height_block());
  if (!v) append(default_v_stiff_block());
  if (!s) append(default_splice_block(splice_method));
  if (const SaveResult saved = save.commit(); !saved) {
    write_error_box("INPUT File used for ZOVO zozudir = \\n" + base + ".ZOZ\nis opened by other program! \n" +
                    saved.reason);
    return ReadOutcome::go_on;
  }
  areas().run_state_area.data_file_rewritten = true;

  units.close(in);
  if (units.open(in, data_path, OpenMode::read) != IoStatus::ok) {
    write_error_box("INPUT File used for ZOVO zozudir = \\n" + base + ".ZOZ\nis opened by other program! ");
    return ReadOutcome::go_on;
  }
  const std::string& work_path = a.run_file_names_area.work_copy_path;
  units.close(new_work_unit);
  while (units.open(new_work_unit, work_path, OpenMode::write) != IoStatus::ok) {
    int answer = platform::rt().message_box(
        "SYSTEM用 File = "_sj + work_path + "\nis opened by other program, Please close and try again  !",
        "Write Error  （キャンセルの場合は終了します）"_sj, platform::MsgButtons::ok_cancel, platform::MsgIcon::stop);
    if (answer != platform::answer_ok) {
      units.close(in);
      return ReadOutcome::stop_file_error;
    }
  }
  zoz_make_work_copy(in, new_work_unit);
  units.close(in);
  units.close(new_work_unit);
  units.open(in, work_path, OpenMode::read);
  return ReadOutcome::go_on;
}

}  // namespace kavo::section
