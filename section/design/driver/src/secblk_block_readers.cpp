// The girder-block readers of the section block group, bound to the run's tables and units.
#include "kavo/section/areas.hpp"
#include "kavo/section/design/secblk_design.hpp"
#include "kavo/section/shell/shell.hpp"

namespace kavo::section {

namespace {
constexpr std::int32_t box_girder_section_code = 2;
}

SectionBlockReaders secblk_section_block_readers(SplicePointServices services) {
  SectionBlockReaders r;
  const auto units = [] { return areas().work_file_unit_area; };
  r.imagination_point = [](int mode, std::int32_t& errors, std::int32_t&) {
    zoz_read_sec_imagination_point(mode, errors);
  };
  r.girder_height = [units](std::int32_t& errors, std::int32_t& warnings) {
    MainGirderModelArea& m = areas().main_girder_model_area;
    const auto u = units();
    zoz_read_girder_height(u.input_unit, u.result_listing_unit, u.check_listing_unit, errors, warnings,
                           m.upper_flange_in_height, m.lower_flange_in_height);
  };
  r.v_stiff = [units](std::int32_t& errors, std::int32_t& warnings) {
    const auto u = units();
    zoz_read_v_stiff(u.input_unit, u.result_listing_unit, u.check_listing_unit, errors, warnings,
                     box_girder_section_code, areas().main_girder_model_area.support_stiffener_mode);
  };
  r.h_stiff = [units](std::int32_t& errors, std::int32_t& warnings) {
    // With AUTOMATIC_H_STIFF YES the horizontal stiffeners are designed, not read.
    if (areas().run_control_area.automatic_h_stiff != 0) return;
    const auto u = units();
    zoz_read_h_stiff(u.input_unit, u.result_listing_unit, u.check_listing_unit, errors, warnings,
                     box_girder_section_code);
  };
  r.cross_section_lines = [units](std::int32_t& errors, std::int32_t& warnings) {
    const auto u = units();
    zoz_read_cross_section_lines(u.input_unit, u.check_listing_unit, errors, warnings);
  };
  r.splice_points = [units, services](std::int32_t& errors, std::int32_t& warnings) {
    MainGirderModelArea& m = areas().main_girder_model_area;
    const auto u = units();
    zoz_read_splice_points(m.splice_auto_mode, m.splice_max_length, u.input_unit, u.result_listing_unit,
                           u.check_listing_unit, errors, warnings, box_girder_section_code, services);
  };
  r.section_points = [units, services](std::int32_t& errors, std::int32_t& warnings) {
    MainGirderModelArea& m = areas().main_girder_model_area;
    const auto u = units();
    zoz_read_section_points(m.section_auto_mode, m.section_max_length, m.section_points_state, u.input_unit,
                            u.result_listing_unit, u.check_listing_unit, errors, warnings, box_girder_section_code,
                            services);
  };
  r.process_splice_points = [](std::int32_t&, std::int32_t&) {
    std::int32_t code = box_girder_section_code;
    zoz_process_splice_points(areas().main_girder_model_area.section_points_state, code);
  };
  return r;
}

}  // namespace kavo::section
