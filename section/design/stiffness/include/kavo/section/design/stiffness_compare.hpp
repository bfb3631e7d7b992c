#pragma once
// The stiffness comparison of the grillage stiffness update: the listing of assumed against
// designed section constants and steel weights, and the comparison dialog (resource 101) with
// its control handler. Selection, options and the running maxima live in StiffnessCompareArea.
#include <cstdint>

#include "kavo/platform/runtime.hpp"

namespace kavo::section {

// Controls of the comparison dialog that the stiffness-update run fills and reads.
enum StiffnessDialogControl : int {
  stiff_list = 1000,          // the listing
  stiff_name_combo = 1012,    // girder names or cross-line names
  stiff_item_spin = 1013,     // position of the current item
  stiff_kind_combo = 1014,    // the five kind names
  stiff_kind_spin = 1015,     // kind 1..5
  stiff_ok_button = 1016,     // request code 0
  stiff_exchange_button = 1017,  // request code 1
  stiff_stage_combo = 1018,   // "非合成", or "合成前" / "合成後"
  stiff_no_update_button = 1019,  // request code 2
  stiff_actual_share = 1020,  // actual share p in percent
  stiff_summary = 1021,       // the three summary texts
  stiff_pass_number = 1024,   // "繰り返し回数=" and the pass number
  stiff_assumed_share = 1025,  // 100 - p, shown only
  stiff_always_show = 1157,
  stiff_show_sway = 1158,
  stiff_always_redesign = 1159,
  stiff_redesign_next = 1160,
  stiff_keep_cross_beam = 1161,  // ticked: the cross-beam stiffness is not updated
  stiff_item_label = 1245,    // "主桁" or "横桁"
  stiff_heading = 1246,       // column heading of the listing
};

// Dialog 101 as data: layout, texts and list entries (cp932).
const platform::DialogTemplate& stiffness_compare_dialog_template();

// The 8-byte name of kind 1..5 ("面積  A " .. "横桁剛度"), cp932; empty outside 1..5.
const std::string& stiffness_kind_name(std::int32_t kind);

// The column heading of control 1246 for the current kind (girder kinds or cross-beam kind).
const std::string& stiffness_heading(bool cross_beam_kind);

// A share in percent as the dialog shows it: one decimal, ".0" dropped, no leading blanks
// ("60", "37.5").
std::string stiffness_share_text(double percent);

// Builds the comparison rows of the current kind, item and stage; updates the three running
// maxima and their summary texts. With fill 1 the rows become the items of list 1000 of
// dialog (which must then be given); any other fill computes only (dialog may be null).
void grid_stiffness_compare_list(platform::Dialog* dialog, std::int32_t fill);

// Control handler of dialog 101: settles the selection, options, share and the recalculation
// request code (0 close, 1 exchange and recalculate, 2 recalculate without update), and closes
// the dialog on 1016, 1017 and 1019.
void grid_stiffness_dialog_on_control(platform::Dialog& dialog, int control, platform::DialogEvent event);

}  // namespace kavo::section
