// [DRAW_WATER_DRIP] 403: the water drips of the main girders (mode row, drip rows).
#include <algorithm>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/drafting_blocks.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

void zoz_read_draw_water_drip(std::int32_t& errors, std::int32_t& /*warnings*/) {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const GirderGridArea& grid = a.girder_grid_area;
  const int check = a.work_file_unit_area.check_listing_unit;

  m.drip_mode = 2;
  const double plate[4] = {23.5, 20.0, 6.0, 50.0};
  std::copy(plate, plate + 4, m.drip_plate_data);
  m.drip_plate_text[0] = "20A";
  m.drip_plate_text[1] = "SGP";
  m.drip_plate_text[2] = "SM400";
  m.drip_plate_text[3] = "FB";
  m.drip_count.fill(0);
  m.drip_type.fill(FixedText<20>("TYPE1"));
  m.drip_value.fill(0.0);

  const std::string label = "403.[DRAW_WATER_DRIP] 水切りデータ(TYPE1:LG2=0; TYPE2: DY=0)"_sj;
  const BlockSpec reader_spec{{"[DRAW_WATE", "[draw_wate"}, true, 0,
                       {{{" ", false}}, {" Unknown input in " + label, false}, {}}};
  BlockReader block(reader_spec, a.work_file_unit_area.input_unit, check);
  if (!block.find()) return;
  while (block.next()) {
    std::string key;
    if (block.read(key) != IoStatus::ok) {
      block.report_unknown(errors);
      continue;
    }
    if (begins_with(key, "自"_sj) || begins_with(key, "手"_sj)) {
      double d = 0, len = 0, t = 0, w = 0;
      std::string pipe, pipe_mat, plate_mat, kind;
      if (block.read(key, d, pipe, len, pipe_mat, t, w, plate_mat, kind) != IoStatus::ok) {
        block.report_unknown(errors);
        continue;
      }
      if (begins_with(key, "手動"_sj)) {
        m.drip_mode = 0;
      } else {
        const char c = key.size() >= 5 ? key[4] : ' ';
        m.drip_mode = (c == '1' || c == '3' || c == '4' || c == '5' || c == '6') ? c - '0' : 2;
      }
      m.drip_plate_data[0] = d;
      m.drip_plate_data[1] = len;
      m.drip_plate_data[2] = t;
      m.drip_plate_data[3] = w;
      m.drip_plate_text[0] = pipe;
      m.drip_plate_text[1] = pipe_mat;
      m.drip_plate_text[2] = plate_mat;
      m.drip_plate_text[3] = kind;
      if (m.drip_mode >= 1) return;
      continue;
    }
    std::array<std::string, 4> names;
    std::string type;
    double v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    bool read = block.read(names[0], names[1], names[2], names[3], type, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                           v[7], v[8]) == IoStatus::ok;
    if (!read) {
      std::fill(v, v + 9, 0.0);
      read = block.read(names[0], names[1], names[2], names[3], type, v[0], v[1], v[2], v[3], v[4], v[5], v[6]) ==
             IoStatus::ok;
      v[7] = v[8] = 0;
    }
    if (!read) {
      std::fill(v, v + 9, 0.0);
      read = block.read(names[0], names[1], names[2], names[3], type, v[0], v[1], v[2], v[3], v[4], v[5]) ==
             IoStatus::ok;
      v[6] = v[7] = v[8] = 0;
    }
    if (!read) {
      block.report_unknown(errors);
      continue;
    }
    bool found = true;
    std::array<std::int32_t, 4> r{};
    zoz_find_girder_pair(names, label, errors, check, found, r, grid.main_girder_count, grid.main_girder_names,
                         grid.cross_line_count, grid.cross_line_names);
    if (!found) {
      block.report_unknown(errors);
      continue;
    }
    bool over = false;
    for (std::int32_t g = std::min(r[0], r[1]); g <= std::max(r[0], r[1]); ++g)
      for (std::int32_t c = std::min(r[2], r[3]); c <= std::max(r[2], r[3]); ++c) {
        if (!m.drip_count.in_bounds({g, c})) continue;
        if (m.drip_count(g, c) >= m.drip_limit) {
          over = true;
          continue;
        }
        const std::int32_t n = ++m.drip_count(g, c);
        m.drip_type(g, c, n) = type;
        for (int k = 1; k <= 9; ++k) m.drip_value(g, c, k, n) = v[k - 1];
      }
    if (over)
      block.report_unknown(errors, {"   同じ横桁参照位置の水切り最大設置個数を越えました．　MAX="_sj + fmt_i(m.drip_limit, 2)});
  }
}

}  // namespace kavo::section
