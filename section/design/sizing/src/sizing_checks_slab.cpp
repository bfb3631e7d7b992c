// Deck-slab checks of composite girders at the end of a run: the superposition of slab and
// girder action, the minimum reinforcement and the crack width, each against its limit, at
// both section ends, the bending maximum and every girder point between them. The values are
// the slab results of the composite design or of blocks 338 to 340; nothing is recomputed.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/sizing_checks.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "sizing_checks_internal.hpp"

namespace kavo::section {

namespace {

// A value of a slab result table; none where the table is absent or does not hold the index.
template <class... I>
std::optional<double> slab_value(std::int32_t number, I... idx) {
  WorkArray& w = areas().work_array_area(number);
  const std::array<long, sizeof...(I)> i{static_cast<long>(idx)...};
  if (!w.allocated || w.rank != i.size()) return std::nullopt;
  for (std::size_t k = 0; k < i.size(); ++k)
    if (i[k] < w.lower[k] || i[k] >= w.lower[k] + w.extent[k]) return std::nullopt;
  return w.real(idx...);
}

// Where a place's values stand: a section position (1 left, 2 right, 3 bending maximum) or a
// girder point.
struct Place {
  std::string text;
  std::int32_t position = 0;  // 0: girder point
  std::int32_t point = 0;
};

// Value v of a place in the section table or the point table; loc 0 for the tables without
// locations.
std::optional<double> place_value(std::int32_t section_table, std::int32_t point_table, std::int32_t g,
                                  std::int32_t s, const Place& p, std::int32_t loc, std::int32_t v) {
  if (loc > 0)
    return p.position > 0 ? slab_value(section_table, g, s, p.position, loc, v)
                          : slab_value(point_table, g, p.point, loc, v);
  return p.position > 0 ? slab_value(section_table, g, s, p.position, v) : slab_value(point_table, g, p.point, v);
}

std::vector<Place> section_places(std::int32_t g, std::int32_t s) {
  const MainGirderModelArea& m = areas().main_girder_model_area;
  const std::int32_t a = checks::value_or(m.section_cross_line, std::int32_t{0}, g, s, 1);
  const std::int32_t b = checks::value_or(m.section_cross_line, std::int32_t{0}, g, s, 2);
  const std::int32_t last = checks::value_or(m.first_cross_line, std::int32_t{0}, g) +
                            checks::value_or(m.panel_count, std::int32_t{0}, g);
  const std::int32_t b_inner = b == last ? b - 1 : b;
  const std::int32_t n = std::max(0, b_inner - a);
  const std::int32_t peak = checks::value_or(areas().section_result_area.CheckPointNodeTable, std::int32_t{0}, g, s, 1);
  const std::int32_t k = peak <= 0 ? -1 : (a <= peak && peak <= b + 1 ? peak - a + 1 : 0);
  const std::int32_t count = n + 2 + (k >= 0 ? 1 : 0);

  std::vector<Place> places;
  places.push_back({"断面左側"_sj, 1, 0});
  for (std::int32_t p = 2; p < count; ++p) {
    if ((k == 0 && p == 2) || (k >= 1 && p == k + 1)) {
      places.push_back({"断面中(曲げ最大)"_sj, 3, 0});
      continue;
    }
    const std::int32_t point = (k <= 0 || p <= k) ? a + p - 1 : a + p - 2;
    places.push_back({checks::cross_line_name(point), 0, point});
  }
  places.push_back({"断面右側"_sj, 2, 0});
  return places;
}

bool first_is_j(const FixedText<20>& setting) {
  const char c = setting.view().front();
  return c == 'J' || c == 'j';
}

const char* const location_texts[4] = {"床版上面(合成断面)", "下側鉄筋(合成断面)", "上側鉄筋(鋼桁鉄筋断面)",
                                       "下側鉄筋(鋼桁鉄筋断面)"};

}  // namespace

void sec_check_composite_slab(std::int32_t& superposition_count, std::int32_t& min_rebar_count,
                              std::int32_t& crack_width_count) {
  namespace t = composite_table;
  const DesignCountsArea& k = areas().design_counts_area;
  const bool second_layout = first_is_j(k.slab_girder_method);
  const bool all_cases = begins_with(k.slab_girder_cases.view(), "全"_sj);
  const bool crack_j = first_is_j(k.crack_method);
  const std::int32_t unit = checks::listing_unit();
  const auto line = [unit](std::string_view text) { checks::write_line(unit, text); };

  for (std::int32_t g = 1; g <= checks::girder_count(); ++g) {
    if (checks::exclusion_code(g) >= 1) continue;
    const std::string girder(trim(checks::girder_name(g)));
    for (std::int32_t s = 1; s <= checks::section_count(g); ++s) {
      const std::string section(trim(checks::section_name(g, s)));
      for (const Place& p : section_places(g, s)) {
        const std::string where = girder + ", " + section + ", " + std::string(trim(p.text));
        const auto value = [&](std::int32_t st, std::int32_t pt, std::int32_t loc, std::int32_t v) {
          return place_value(st, pt, g, s, p, loc, v);
        };

        // Superposition of slab action and girder action.
        for (std::int32_t loc = 1; loc <= 4; ++loc) {
          const auto marker = value(t::slab_girder_by_section, t::slab_girder_by_cross_line, loc, 12);
          if (!marker || *marker < -1e100) continue;
          const std::int32_t first = second_layout ? 8 : 7;
          double v[4];
          for (std::int32_t i = 0; i < 4; ++i)
            v[i] = value(t::slab_girder_by_section, t::slab_girder_by_cross_line, loc, first + i).value_or(0.0);
          const bool fails_main = std::fabs(v[0]) > std::fabs(v[1]);
          const bool fails_temperature = (second_layout || all_cases) && std::fabs(v[2]) > std::fabs(v[3]);
          if (fails_main || fails_temperature) line(" ");
          if (fails_main)
            line(fortran_format("(A,F8.1,A,F8.1)", "     床版＋主荷重   = "_sj, v[0], " >  許容応力値    = "_sj, v[1]));
          if (fails_temperature)
            line(fortran_format("(A,F8.1,A,F8.1)", "     床版＋主＋温   = "_sj, v[2], " >  許容応力値    = "_sj, v[3]));
          if (fails_main || fails_temperature) {
            ++superposition_count;
            line("  合成桁重ね合せの照査 Error: "_sj + where + ", " + utf8_to_cp932(location_texts[loc - 1]));
          }
        }

        // Minimum reinforcement.
        {
          const auto v = [&](std::int32_t i) {
            return value(t::min_rebar_by_section, t::min_rebar_by_cross_line, 0, i).value_or(0.0);
          };
          const bool fails_ratio = std::fabs(v(8)) > std::fabs(v(7));
          const bool fails_perimeter = v(6) > 0 && std::fabs(v(10)) > std::fabs(v(9));
          if (fails_ratio || fails_perimeter) line(" ");
          if (fails_ratio)
            line(fortran_format("(A,F8.3,A,F8.3)", "     実鉄筋比(%)    = "_sj, v(7), " <  許容最小値(%) = "_sj, v(8)));
          if (fails_perimeter)
            line(fortran_format("(A,F8.4,A,F8.4)", "     実周長率       = "_sj, v(9), " <  許容周長率    = "_sj, v(10)));
          if (fails_ratio || fails_perimeter) {
            ++min_rebar_count;
            line("  合成桁最小鉄筋量の照査 Error: "_sj + where);
          }
        }

        // Crack width, where it is checked.
        {
          const auto v = [&](std::int32_t i) {
            return value(t::crack_width_by_section, t::crack_width_by_cross_line, 0, i).value_or(0.0);
          };
          if (v(4) > 0) {
            const double w = v(crack_j ? 10 : 6), wa = v(crack_j ? 11 : 7);
            if (std::fabs(w) > std::fabs(wa)) {
              line(" ");
              line(fortran_format("(A,F8.3,A,F8.3)", "     ひび割れ幅(mm) = "_sj, w, " >  許容値(mm)    = "_sj, wa));
              ++crack_width_count;
              line("  合成桁ひび割れ幅の照査 Error: "_sj + where);
            }
          }
        }
      }
    }
  }
}

}  // namespace kavo::section
