// [SEC_IMAGINATION_POINT] 329: virtual points of the main girders, and the transverse ribs and
// diaphragms of box girders at their points.
#include <array>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

using namespace secblk;

void zoz_read_sec_imagination_point(std::int32_t mode, std::int32_t& errors) {
  MainGirderModelArea& m = model();
  const GirderGridArea& gr = grid();
  const std::int32_t ng = std::max<std::int32_t>(gr.main_girder_count, 0);
  const std::int32_t nl = std::max<std::int32_t>(gr.cross_line_count, 0);

  if (mode == 2) {
    // Rebuilt at every call for the current grid.
    if (!m.box_rib_class.allocated() || m.box_rib_class.extent(1) != static_cast<std::size_t>(ng) ||
        m.box_rib_class.extent(2) != static_cast<std::size_t>(nl))
      m.box_rib_class.resize(ng, nl);
    m.box_rib_class.fill(-1);
    for (std::int32_t g = 1; g <= ng; ++g) {
      if (!is_box(g, box_code)) continue;
      for (std::int32_t j = 1; j <= nl; ++j) {
        const std::int32_t k1 = point_mark(g, j, 1), k2 = point_mark(g, j, 2);
        if (k1 == 0 || k1 == 1) m.box_rib_class(g, j) = 0;
        if (k1 == 3 && k2 == 3) m.box_rib_class(g, j) = 1;
      }
    }
  }

  BlockReader block(block_spec("[SEC_IMAGI", "[sec_imagi", " Unknown input in 329.[SEC_IMAGINATION_POINT] 仮想点の指定"_sj),
                    input_unit(), check_unit());
  if (!block.find()) return;
  const std::string title = "329.[SEC_IMAGINATION_POINT] 仮想点の指定"_sj;
  while (block.next()) {
    std::array<std::string, 4> names;
    std::string flag = "NO";
    if (block.read(names[0], names[1], names[2], names[3], flag) != IoStatus::ok) {
      flag = "NO";
      if (block.read(names[0], names[1], names[2], names[3]) != IoStatus::ok) {
        block.report_unknown(errors);
        continue;
      }
    }
    const char f = flag.empty() ? ' ' : flag[0];
    const bool yes_no = f == 'Y' || f == 'y' || f == 'N' || f == 'n';
    if ((mode == 1) != yes_no) continue;

    bool ok = true;
    std::array<std::int32_t, 4> r{};
    for (auto& n : names) n = cut256(n);
    zoz_find_girder_pair(names, title, errors, check_unit(), ok, r, gr.main_girder_count, gr.main_girder_names,
                         gr.cross_line_count, gr.cross_line_names);
    if (!ok) {
      block.report_unknown(errors);
      continue;
    }
    order(r[0], r[1]);
    order(r[2], r[3]);

    std::int32_t mark = 0, rib = -2;
    if (mode == 1) {
      mark = trim_right(flag) == "NO" ? 2 : 3;
    } else {
      static const std::array<std::pair<const char*, std::int32_t>, 5> ribs{{{"上下横リブあり", 1},
                                                                              {"上横リブあり", 2},
                                                                              {"下横リブあり", 3},
                                                                              {"中間ダイヤあり", 0},
                                                                              {"横リブダイヤなし", -1}}};
      for (const auto& [text, value] : ribs) {
        if (begins_with(flag, utf8_to_cp932(text))) {
          rib = value;
          break;
        }
      }
      if (rib == -2) continue;
      if (rib >= 1) mark = 3;
      if (!m.box_rib_class.allocated()) continue;
    }
    for (std::int32_t g = r[0]; g <= r[1]; ++g) {
      for (std::int32_t j = r[2]; j <= r[3]; ++j) {
        if (mark != 0) {
          put(m.panel_point_kind, mark, g, j, 1);
          put(m.panel_point_kind, mark, g, j, 2);
        }
        if (mode == 2) put(m.box_rib_class, rib, g, j);
      }
    }
  }
}

}  // namespace kavo::section
