// [ZOZ_SHEET_GIRDER] 481 and [MBD_SHEET_GIRDER] 484: where the drawing sheets and the
// material-list ranges of each main girder end (a field splice, or the girder end).
#include <algorithm>
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/drafting_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

namespace {

struct SheetReader {
  KeyForms keyword;
  std::string unknown_title;
  std::string first_message;
  bool* automatic;
  Array1<std::int32_t>* count;
  Array2<std::int32_t>* range;
};

ReadOutcome read_sheet_block(const SheetReader& r, int input_unit, int check_unit, std::string_view check_path) {
  SectionAreas& a = areas();
  const MainGirderModelArea& m = a.main_girder_model_area;
  const GirderGridArea& grid = a.girder_grid_area;
  std::int32_t errors = 0;
  const BlockSpec reader_spec{r.keyword, true, 0,
                       {{}, {r.unknown_title, false}, {{"     主桁名か継手名入力エラー  OR  枚数 > 継手数+1"_sj, false}, {" ", true}}}};
  BlockReader block(reader_spec, input_unit, check_unit);
  if (block.find()) {
    while (block.next()) {
      std::string w1, w2;
      if (block.read(w1, w2) != IoStatus::ok) {
        block.report_unknown(errors);
        continue;
      }
      if (begins_with(block.line(), "自動"_sj)) {
        if (!(begins_with(w2, "N") || begins_with(w2, "n"))) {
          *r.automatic = true;
          return ReadOutcome::go_on;
        }
        *r.automatic = false;
        r.count->fill(0);
        r.range->fill(0);
        continue;
      }
      std::string g1, g2, name;
      if (block.read(g1, g2, name) != IoStatus::ok) {
        block.report_unknown(errors);
        continue;
      }
      std::int32_t silent = -1;
      const std::int32_t i1 = zoz_find_name_index(g1, silent, check_unit, grid.main_girder_count, grid.main_girder_names, "");
      const std::int32_t i2 = zoz_find_name_index(g2, silent, check_unit, grid.main_girder_count, grid.main_girder_names, "");
      if (i1 == 0 || i2 == 0) {
        block.report_unknown(errors);
        continue;
      }
      bool reported = false;
      for (std::int32_t g = std::min(i1, i2); g <= std::max(i1, i2) && !reported; ++g) {
        if (m.limit_value_mark.in_bounds({g}) && m.limit_value_mark(g) > 0) continue;
        const std::int32_t n = m.splice_count.in_bounds({g}) ? m.splice_count(g) : 0;
        // Each girder looks the splice up itself, so a girder without splices takes only
        // "終端" (its end) and never a splice number found for another girder.
        std::int32_t splice = 0;
        for (std::int32_t i = 1; i <= n; ++i)
          if (m.splice_names(g, i).trimmed() == trim_right(name)) {
            splice = i;
            break;
          }
        if (trim_right(name) == "終端"_sj) splice = n + 1;
        const std::int32_t next = (r.count->in_bounds({g}) ? (*r.count)(g) : 0) + 1;
        if (splice < 1 || next > n + 1 || !r.range->in_bounds({next, g})) {
          block.report_unknown(errors);
          reported = true;
          break;
        }
        (*r.count)(g) = next;
        (*r.range)(next, g) = splice;
      }
    }
  }
  if (errors < 1) return ReadOutcome::go_on;
  auto& rt = platform::rt();
  int answer = rt.message_box(r.first_message + "\nSee *.chk & Correct *.ZOZ, Then try again !\n\n[はい] = 終了；　[いいえ] = 無視して継続"_sj,
                              " ＜はい＞ 終了，＜いいえ＞無視"_sj, platform::MsgButtons::yes_no,
                              platform::MsgIcon::information);
  if (answer != platform::answer_yes) return ReadOutcome::go_on;
  answer = rt.message_box("本当に終了しますか?  \n\n[はい] = 終了；　[いいえ] = 継続"_sj,
                          "[はい] = 終了；　[いいえ] = 継続　(*.CHK に詳細の参照ができます)"_sj, platform::MsgButtons::yes_no,
                          platform::MsgIcon::information, platform::answer_no);
  if (answer != platform::answer_yes) return ReadOutcome::go_on;
  chk_list(check_unit, std::string_view(" "));
  chk_list(check_unit, std::string_view("メモ帳(NOTEPAD.EXE)を終了してください！"_sj));
  chk_list(check_unit, std::string_view("終了しないと継続できません！"_sj));
  show_check_listing(check_unit, check_path, true);
  return ReadOutcome::stop_input_errors;
}

}  // namespace

ReadOutcome zoz_read_zoz_sheet_girder(int input_unit, int check_unit, std::string_view check_path) {
  MainGirderModelArea& m = areas().main_girder_model_area;
  m.zoz_sheet_automatic = true;
  SheetReader r{{"[ZOZ_SHEET_GIRD", "[zoz_sheet_gird"},
                " Unknown input in 481.主桁図面範囲の指定 [ZOZ_SHEET_GIRDER]"_sj,
                "基本データの入力には：Error in 481 OF ZOZ"_sj,
                &m.zoz_sheet_automatic,
                &m.zoz_sheet_count,
                &m.zoz_sheet_range};
  return read_sheet_block(r, input_unit, check_unit, check_path);
}

ReadOutcome zoz_read_mbd_sheet_girder(int input_unit, int check_unit, std::string_view check_path) {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  m.mbd_sheet_automatic = true;
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
    if (!m.mbd_sheet_count.in_bounds({g})) continue;
    const std::int32_t n = m.splice_count.in_bounds({g}) ? m.splice_count(g) : 0;
    m.mbd_sheet_count(g) = n + 1;
    for (std::int32_t r = 1; r <= n + 1; ++r)
      if (m.mbd_sheet_range.in_bounds({r, g})) m.mbd_sheet_range(r, g) = r;
  }
  SheetReader r{{"[MBD_SHEET_GIRD", "[mbd_sheet_gird"},
                " Unknown input in 484.主桁材料範囲の指定 [MBD_SHEET_GIRDER]"_sj,
                "基本データの入力には：Error in 484 OF MBD"_sj,
                &m.mbd_sheet_automatic,
                &m.mbd_sheet_count,
                &m.mbd_sheet_range};
  return read_sheet_block(r, input_unit, check_unit, check_path);
}

}  // namespace kavo::section
