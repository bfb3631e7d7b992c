// [GRID_COMMON] of the run's analysis input (.ABD): the girder type of the run and the name
// of the analysis file of the stage before composite action.
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/comp_blocks.hpp"

namespace kavo::section {

namespace {
constexpr int analysis_data_unit = 6666;
constexpr std::int32_t non_composite = 1, composite = 3, initial_results = 4;
}  // namespace

std::int32_t abd_girder_type_code(std::string_view w) {
  if (begins_with(w, "1") || begins_with(w, "非合成"_sj) || begins_with(w, "NO") || begins_with(w, "no"))
    return non_composite;
  if (begins_with(w, "2") || begins_with(w, "合成"_sj) || begins_with(w, "AF") || begins_with(w, "af"))
    return composite;
  if (begins_with(w, "初期"_sj) || begins_with(w, "in")) return initial_results;
  return non_composite;
}

void abd_read_grid_common() {
  auto& a = areas();
  auto& cp = a.companion_program_area;
  cp.before_composite_name = "NO_FILE_EXISTED";
  UnitTable& units = unit_table();
  units.close(analysis_data_unit);
  const std::string path = std::string(trim_right(a.run_file_names_area.input_base_path.view())) + ".ABD";
  if (units.open(analysis_data_unit, path, OpenMode::read) != IoStatus::ok) {
    units.close(analysis_data_unit);
    return;
  }
  std::string raw;
  bool found = false;
  while (read_line_buffer(analysis_data_unit, raw)) {
    const std::string_view line = trim_left(raw);
    if (begins_with(line, "[GRID_COMMON") || begins_with(line, "[grid_common")) {
      found = true;
      break;
    }
  }
  while (found && read_line_buffer(analysis_data_unit, raw)) {
    const std::string line(trim_left(raw));
    if (begins_with(line, "[E") || begins_with(line, "[e")) break;
    std::string key, description, value;
    if (list_read(line, key, description, value) != IoStatus::ok) break;
    if (begins_with(key, "FILENAME_BEFORE")) {
      // Cut before the last dot after the first character: the suffix of the file name.
      // ('.' is never the trail byte of a cp932 character.)
      std::string name(trim_right(value));
      for (std::size_t i = name.size(); i-- > 1;)
        if (name[i] == '.') {
          name.resize(i);
          break;
        }
      cp.before_composite_name = name;
    } else if (begins_with(line, "GIRDER_TYPE") || begins_with(line, "girder_type")) {
      cp.grid_girder_type = abd_girder_type_code(value);
    }
  }
  units.close(analysis_data_unit);
}

}  // namespace kavo::section
