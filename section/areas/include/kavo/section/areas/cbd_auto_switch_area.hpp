#pragma once
// Automatic switches of the cross-member blocks: 1 = the cross-member preparation works the
// block's values out itself, 0 = the block's rows are used. Set from the block's
// "自動取得(YES_NO)" line; the preparation presets them before its reading passes.
#include <cstdint>

namespace kavo::section {

struct CbdAutoSwitchArea {
  std::int32_t auto_grid = 1;          // [CBD_GRID] 501
  std::int32_t auto_girder_range = 1;  // [CBD_GIRDER_RANGE] 503
  std::int32_t auto_coor = 1;          // [CBD_COOR] 504
  std::int32_t auto_model = 1;         // [CBD_MODEL] 505
  std::int32_t auto_wind_end = 1;      // [CBD_WIND_END] 506
  std::int32_t auto_grid_force = 1;    // [CBD_GRID_FORCE] 507
  std::int32_t auto_girder_h = 1;        // [CBD_GIRDER_H] 511
  std::int32_t auto_girder_section = 1;  // [CBD_GIRDER_SECTION] 512
  std::int32_t auto_girder_v_stiff = 1;  // [CBD_GIRDER_V_STIFF] 513
  // [CBD_GIRDER_S_STIFF] 514: -1 NO-WELD, 0 NO, 1 YES, 2 RESET, 3 YES314.
  std::int32_t auto_girder_s_stiff = 1;
  std::int32_t auto_girder_h_stiff = 1;  // [CBD_GIRDER_H_STIFF] 515
  std::int32_t auto_end_length = 1;      // [CBD_END_LENGTH] 516
  std::int32_t auto_affix = 1;           // [CBD_AFFIX] 517
  std::int32_t auto_type = 1;            // [CBD_TYPE] 523
  std::int32_t auto_cross_section = 1;   // [CBD_CROSS_SECTION] 533
  std::int32_t auto_cross_v_stiff = 1;   // [CBD_CROSS_V_STIFF] 534
  std::int32_t auto_cross_h_stiff = 1;   // [CBD_CROSS_H_STIFF] 535
  std::int32_t auto_sway_yz = 1;         // [CBD_SWAY_YZ] 542
  std::int32_t auto_sway_section = 1;    // [CBD_SWAY_SECTION] 543
  std::int32_t auto_type_splice = 1;     // [CBD_TYPE_SPLICE] 551
  std::int32_t auto_f_type_splice = 1;   // [CBD_F_TYPE_SPLICE] 552
  std::int32_t auto_f_shape_splice = 1;  // [CBD_F_SHAPE_SPLICE] 553
  std::int32_t auto_f_bolt_splice = 1;   // [CBD_F_BOLT_SPLICE] 554
  // [CBD_F_BOLT_DIS] 555: 2 (NO-Lfe) is taken as 0 everywhere.
  std::int32_t auto_f_bolt_dis = 1;
  std::int32_t auto_member_position = 1;  // [CBD_MEMBER_POSITION] 566
};

}  // namespace kavo::section
