#include "kavo/section/input/section_blocks.hpp"

#include <stdexcept>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

namespace {

const BlockSpec& sec_group_spec() {
  static const BlockSpec reader_spec{
      {"[SEC_GROU", "[sec_grou"}, true, 0, {{{" ", false}}, {" Unknown input it 323.[SEC_GROUP] ", true}, {}}};
  return reader_spec;
}

void require(const std::function<void(std::int32_t&, std::int32_t&)>& f) {
  if (!f) throw std::logic_error("section block group: a block reader is missing");
}

}  // namespace

void zoz_read_sec_group(int input_unit, int check_unit, std::int32_t& errors) {
  const GirderGridArea& grid = areas().girder_grid_area;
  MainGirderModelArea& model = areas().main_girder_model_area;
  const std::int32_t ng = grid.main_girder_count;
  if (model.girder_group.extent(1) >= 1 && model.girder_group.extent(2) >= 1) model.girder_group.fill(0);
  model.groups_given = false;

  BlockReader block(sec_group_spec(), input_unit, check_unit);
  if (!block.find()) return;
  while (block.next()) {
    std::string a, b;
    if (block.read(a, b) != IoStatus::ok) {
      block.report_unknown(errors);
      continue;
    }
    std::int32_t silent = -1;
    std::int32_t ia = zoz_find_name_index(a, silent, check_unit, ng, grid.main_girder_names, "");
    std::int32_t ib = zoz_find_name_index(b, silent, check_unit, ng, grid.main_girder_names, "");
    if (ia == 0 || ib == 0 || !model.girder_group.in_bounds({ia, ib}) || !model.girder_group.in_bounds({ib, ia})) {
      block.report_unknown(errors);
      continue;
    }
    // The order of these steps is the order of the rows' effect; the table is not closed
    // transitively on purpose.
    auto& t = model.girder_group;
    t(ia, ib) = 1;
    for (std::int32_t k = 1; k <= ng; ++k)
      if (t(ia, k) == 1) t(k, ib) = 1;
    t(ib, ia) = 1;
    for (std::int32_t k = 1; k <= ng; ++k)
      if (t(ib, k) == 1) t(k, ia) = 1;
    model.groups_given = true;
  }
}

ReadOutcome zoz_read_section_blocks(std::string_view check_path, bool first_pass, std::int32_t automatic_v_stiff,
                                    int input_unit, int /*result_unit*/, int check_unit,
                                    const SectionBlockReaders& readers) {
  if (!readers.imagination_point) throw std::logic_error("section block group: a block reader is missing");
  require(readers.girder_height);
  require(readers.v_stiff);
  require(readers.h_stiff);
  require(readers.cross_section_lines);
  require(readers.splice_points);
  require(readers.section_points);
  require(readers.process_splice_points);

  std::int32_t errors = 0, warnings = 0;
  const GirderGridArea& grid = areas().girder_grid_area;
  MainGirderModelArea& model = areas().main_girder_model_area;
  const std::int32_t ng = grid.main_girder_count, nc = grid.cross_line_count;
  if (ng >= 1 && nc >= 1 && model.panel_point_kind.in_bounds({ng, nc, 2})) {
    for (std::int32_t k = 1; k <= nc; ++k) {
      const std::int32_t v = model.panel_point_kind(1, k, 1);
      for (std::int32_t g = 1; g <= ng; ++g) model.panel_point_kind(g, k, 1) = model.panel_point_kind(g, k, 2) = v;
    }
  }

  readers.imagination_point(1, errors, warnings);
  readers.girder_height(errors, warnings);
  readers.v_stiff(errors, warnings);
  // Odd codes (1, 3, -1, -3) lay out the horizontal stiffeners automatically.
  if (automatic_v_stiff % 2 == 0) readers.h_stiff(errors, warnings);
  readers.cross_section_lines(errors, warnings);
  readers.splice_points(errors, warnings);
  readers.section_points(errors, warnings);

  if (errors >= 1 || (warnings >= 1 && first_pass)) {
    StopTexts texts{"入力エラー！ Please correct *.zoz file and try again (Warningの場合継続)"_sj,
                    "PRESS <ENTER> KEY TO Exit(Continue) ...SEE *.CHK FILE", notepad_line(31)};
    if (stop_with_check_listing(errors, warnings, texts, check_unit, check_path, true) != ReadOutcome::go_on)
      return ReadOutcome::stop_input_errors;
  }

  readers.process_splice_points(errors, warnings);
  zoz_read_sec_group(input_unit, check_unit, errors);
  if (grid.box_girder) readers.imagination_point(2, errors, warnings);

  if (errors >= 1) {
    StopTexts texts{"入力エラー！ Please correct *.zoz file and try again"_sj, "PRESS <ENTER> KEY TO Exit ...SEE *.CHK FILE",
                    notepad_line(32)};
    return stop_with_check_listing(errors, warnings, texts, check_unit, check_path, false);
  }
  return ReadOutcome::go_on;
}

}  // namespace kavo::section
