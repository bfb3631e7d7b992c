// The two-girder-name look-up of the girder codes and plate limits, which the drawing-block
// readers use as well.
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/name_lookup.hpp"

namespace kavo::section {

void zoz_lookup_girder_pair(const std::array<std::string, 2>& names, std::string_view title,
                            std::int32_t& error_count, int check_unit, bool& ok, std::array<std::int32_t, 2>& result,
                            std::int32_t girder_count, const NameTable& girder_names) {
  std::string label = std::string(trim_right(title)) + " 主桁名入力エラー"_sj;
  for (int i = 0; i < 2; ++i)
    result[i] = zoz_find_name_index(names[i], error_count, check_unit, girder_count, girder_names, label);
  if (result[0] == 0 || result[1] == 0) ok = false;
}

}  // namespace kavo::section
