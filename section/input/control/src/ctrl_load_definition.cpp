// [SEC_LOAD_DEF] 306: the design load cases of automatic section design (bending maximum and
// minimum, dead load before and after composite action) and further load combinations, each
// a sum of the solver's load cases with factors and sign filters; main load plus temperature
// takes the worse of the positive and negative temperature cases.
#include "kavo/section/input/ctrl_load_definition.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/listio.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/ctrl_option_rows.hpp"

namespace kavo::section {

namespace {

constexpr int z1d_unit = 1007;

BlockSpec load_def_spec() {
  return {{"[SEC_LOAD", "[sec_load"},
          true,
          0,
          {{}, {" Error: Unknown input it 306.[SEC_LOAD_DEF]  断面自動設計用荷重の定義，照査用荷重ケース "_sj, true}, {}}};
}

// The block ends at the next line that begins with "[" (whatever follows).
bool next_row(BlockReader& block) { return block.next() && !begins_with(block.line(), "["); }

// Design case 1..4 of a type word, or 0 for a combination. English words in capitals only.
int design_case_of(std::string_view type) {
  const std::string_view t = trim_right(type);
  if (t == "曲げ最大"_sj || t == "MMAX") return design_bending_max;
  if (t == "曲げ最小"_sj || t == "MMIN") return design_bending_min;
  if (t == "前死荷重"_sj || t == "BEFORE") return design_dead_before;
  if (t == "後死荷重"_sj || t == "AFTER") return design_dead_after;
  return 0;
}

bool continues_previous(std::string_view key) { return begins_with(key, "継続"_sj) || begins_with(key, "CONT"); }

ReadOutcome stop_procedure(int pass, int check_unit) {
  platform::rt().message_box("基本データの入力には： Error in Your Data,\nSee *.chk & Correct *.ZOZ, Then try again !  "_sj,
                             pass == 1 ? "PRESS <ENTER> KEY TO Exit ...No.2-01" : "PRESS <ENTER> KEY TO Exit ...No.2-02",
                             platform::MsgButtons::ok, platform::MsgIcon::information);
  chk_list(check_unit, std::string_view(" "));
  chk_list(check_unit, std::string_view(pass == 1 ? "N02:メモ帳(NOTEPAD.EXE)を終了してください！"_sj
                                                 : "N03:メモ帳(NOTEPAD.EXE)を終了してください！"_sj));
  chk_list(check_unit, std::string_view("終了しないと継続できません！"_sj));
  show_check_listing(check_unit, areas().run_file_names_area.check_listing_path, true);
  return ReadOutcome::stop_input_errors;
}

std::int32_t read_le32(const unsigned char* b) {
  const std::uint32_t u = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                          static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  std::int32_t v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

// ---- standard names of the solver's bending cases ----------------------------------------

const std::vector<std::string>& standard_names(int column) {
  static const std::array<std::vector<std::string>, 4> names = [] {
    const std::array<const char*, 8> bases{"(死+BL荷重)-", "(死+AL荷重)-", "(B-L荷重時)-", "(A-L荷重時)-",
                                           "死+雪+群集-",   "前後死+BL活-", "前後死+AL活-", "前後死+群集-"};
    std::array<std::vector<std::string>, 4> out;
    for (const char* b : bases) {
      out[0].push_back(utf8_to_cp932(std::string(b) + "最大"));
      out[1].push_back(utf8_to_cp932("-" + std::string(b) + "最大"));
      out[2].push_back(utf8_to_cp932(std::string(b) + "最小"));
      out[3].push_back(utf8_to_cp932("-" + std::string(b) + "最小"));
    }
    return out;
  }();
  return names[static_cast<std::size_t>(column)];
}

bool begins_with_any(std::string_view name, const std::vector<std::string>& list) {
  for (const auto& s : list)
    if (begins_with(name, s)) return true;
  return false;
}

// ---- evaluation ---------------------------------------------------------------------------

// One result table seen as (point s, load case L, component c): the points are every index
// ahead of the load-case index, flattened.
struct TableView {
  double* data = nullptr;
  std::size_t points = 0, cases = 0, components = 0;
  bool twelve = false;  // member-end tables 4 and 6
  double& at(std::size_t s, std::int32_t load_case, std::size_t c) const {
    return data[s + points * ((static_cast<std::size_t>(load_case) - 1) + cases * (c - 1))];
  }
};

template <class T, std::size_t R>
TableView view_of(Array<T, R>& a, bool twelve) {
  TableView v;
  v.data = a.data();
  v.points = 1;
  for (std::size_t d = 1; d + 2 <= R; ++d) v.points *= a.extent(d);
  v.cases = a.extent(R - 1);
  v.components = a.extent(R);
  v.twelve = twelve;
  if (a.size() == 0) v.points = 0;
  return v;
}

// Which sign counts as the positive side of component c.
bool reversed(const TableView& t, std::size_t c, bool design) {
  if (!t.twelve) return c == 3;
  return design ? true : (c == 1 || c == 7);
}

double filtered(double v, std::string_view q, bool rev) {
  if (begins_with(q, "活正"_sj)) return rev ? std::min(v, 0.0) : std::max(v, 0.0);
  if (begins_with(q, "活負"_sj)) return rev ? std::max(v, 0.0) : std::min(v, 0.0);
  return v;
}

void zero_slice(const TableView& t, std::int32_t d) {
  for (std::size_t c = 1; c <= t.components; ++c)
    for (std::size_t s = 0; s < t.points; ++s) t.at(s, d, c) = 0.0;
}

bool qualifies_as_dead_before(std::string_view name) {
  if (begins_with(name, "前_["_sj)) return false;
  for (const char* w : {"床版", "ハン", "型枠", "桁自", "鋼重", "桁端", "打ち"})
    if (begins_with(name, utf8_to_cp932(w))) return true;
  if (begins_with(name, "枠"_sj)) return true;
  return begins_with(name, "前_ "_sj) || begins_with(name, "RC  ");
}

void evaluate(std::int32_t n, std::int32_t base, Array1<FixedText<20>>& names, LoadResultTables& tables,
              const std::array<std::int32_t, 4>& solver_design_positions) {
  LoadDefinitionArea& ld = areas().load_definition_area;
  auto name_at = [&](std::int32_t k) -> std::string_view {
    return k >= 1 && static_cast<std::size_t>(k) <= names.size() ? names(k).trimmed() : std::string_view();
  };

  // Step 1: the dead load before composite action, added from the solver's dead-load stages.
  if (ld.design_case_index[2] != 0 || solver_design_positions[2] != 0) {
    ld.before_dead_present = true;
  } else {
    ld.before_dead_present = false;
    ld.design_case_index[2] = ld.design_case_count + n + 1;
    names(ld.design_case_index[2]) = "前死荷重(自動追加)"_sj;
    std::int32_t term = 0;
    for (std::int32_t k = 1; k <= n; ++k)
      if (qualifies_as_dead_before(names(k).view())) {
        ++term;
        ld.design_term_case(3, term) = k;
        ld.design_term_factor(3, term) = 1.0;
        ld.design_term_qualifier(3, term) = "";
      }
  }

  const std::array<TableView, 6> views{view_of(tables.table1, false), view_of(tables.table2, false),
                                       view_of(tables.table3, false), view_of(tables.table4, true),
                                       view_of(tables.table5, false), view_of(tables.table6, true)};

  // Step 2: design cases.
  for (int t = 1; t <= 4; ++t) {
    const std::int32_t d = ld.design_case_index[static_cast<std::size_t>(t - 1)];
    if (d == 0) continue;
    for (const TableView& v : views) zero_slice(v, d);
    for (std::int32_t j = 1; j <= n && ld.design_term_case(t, j) != 0; ++j) {
      const std::int32_t raw = ld.design_term_case(t, j);
      const std::int32_t k = std::abs(raw);
      const double f = ld.design_term_factor(t, j);
      std::string q(ld.design_term_qualifier(t, j).view().substr(0, 4));
      const double sign = f > 0 ? 1.0 : -1.0;
      std::int32_t pair = 0, main_raw = 0;
      if ((t == 1 || t == 2) && name_at(k) == "温度_正"_sj) {
        names(d) = t == 1 ? "曲げ最大(活荷+温度)"_sj : "曲げ最小(活荷+温度)"_sj;
        if (j < n) {
          const std::int32_t k2 = ld.design_term_case(t, j + 1);
          if (k2 >= 1 && name_at(k2) == "温度_負"_sj) pair = k2;
          else if (k2 >= 1) q = t == 1 ? "活負"_sj : "活正"_sj;
        }
        // The main load is the term ahead of the temperature; a temperature term in first
        // place has none and is not compared.
        if (pair != 0 && ld.main_load_comparison && j > 1) main_raw = ld.design_term_case(t, j - 1);
      }
      for (const TableView& v : views) {
        // Member-end tables take a negated term's values from its twin two places further.
        auto source = [&](std::int32_t case_raw) {
          const std::int32_t c = std::abs(case_raw);
          return (v.twelve && case_raw < 0) ? c + 2 : c;
        };
        const std::int32_t kk = source(raw);
        const std::int32_t k0 = main_raw != 0 ? source(main_raw) : 0;
        if (kk > static_cast<std::int32_t>(v.cases) || pair > static_cast<std::int32_t>(v.cases) ||
            k0 > static_cast<std::int32_t>(v.cases))
          continue;
        for (std::size_t c = 1; c <= v.components; ++c) {
          const bool rev = reversed(v, c, true);
          for (std::size_t s = 0; s < v.points; ++s) {
            const double scale = v.twelve ? f : sign;
            double x = scale * v.at(s, kk, c);
            if (pair != 0) {
              const double w = scale * v.at(s, pair, c);
              const bool larger = (t == 1) != rev;
              x = larger ? std::max(x, w) : std::min(x, w);
            }
            x = filtered(x, q, rev);
            double& r = v.at(s, d, c);
            r += x;
            if (k0 != 0) {
              const double main = v.at(s, k0, c);
              if (std::fabs(main) > std::fabs(r)) r = main;
            }
          }
        }
      }
      if (pair != 0) break;  // the temperature terms are the case's last terms
    }
  }

  // Step 3: combinations, in order, so that a term naming an earlier combination adds its
  // final values. Table 1 is not touched; tables 5 and 6 keep 0.
  for (std::int32_t k = 1; k <= ld.combination_count; ++k) {
    const std::int32_t d = base + k;
    for (std::size_t i = 1; i < views.size(); ++i) zero_slice(views[i], d);
    const std::int32_t terms = static_cast<std::int32_t>(ld.combination_term_case.extent(2));
    for (std::int32_t j = 1; j <= terms && ld.combination_term_case(k, j) != 0; ++j) {
      const std::int32_t e = ld.combination_term_case(k, j);
      const double f = ld.combination_term_factor(k, j);
      const std::string q(ld.combination_term_qualifier(k, j).view().substr(0, 4));
      for (std::size_t i = 1; i <= 3; ++i) {
        const TableView& v = views[i];
        if (e > static_cast<std::int32_t>(v.cases)) continue;
        for (std::size_t c = 1; c <= v.components; ++c) {
          const bool rev = reversed(v, c, false);
          for (std::size_t s = 0; s < v.points; ++s) v.at(s, d, c) += filtered(f * v.at(s, e, c), q, rev);
        }
      }
    }
  }
}

template <class T, std::size_t R>
bool table_fits(const Array<T, R>& a, std::size_t components, std::int32_t total) {
  return a.size() == 0 || (a.extent(R - 1) >= static_cast<std::size_t>(total) && a.extent(R) == components);
}

// The tables must hold every load case of the run with their component counts.
bool tables_fit(const LoadResultTables& t, std::int32_t total) {
  return table_fits(t.table1, 6, total) && table_fits(t.table2, 6, total) && table_fits(t.table3, 6, total) &&
         table_fits(t.table4, 12, total) && table_fits(t.table5, 6, total) && table_fits(t.table6, 12, total);
}

}  // namespace

ReadOutcome zoz_read_load_def_names(std::array<std::int32_t, 10>& header_counts) {
  SectionAreas& a = areas();
  LoadDefinitionArea& ld = a.load_definition_area;
  const int input_unit = a.work_file_unit_area.input_unit;
  const int check_unit = a.work_file_unit_area.check_listing_unit;
  UnitTable& units = unit_table();

  // The .Z1D header: a 256-byte title and ten 32-bit integers.
  unsigned char head[256 + 40];
  if (units.rewind(z1d_unit) != IoStatus::ok || units.read_bytes(z1d_unit, head, sizeof head) != IoStatus::ok)
    return ReadOutcome::stop_file_error;
  ld.analysis_title = std::string_view(reinterpret_cast<const char*>(head), 256);
  constexpr std::array<int, 10> argument_of{2, 1, 3, 6, 8, 7, 9, 4, 5, 10};
  for (std::size_t i = 0; i < 10; ++i)
    header_counts[static_cast<std::size_t>(argument_of[i] - 1)] = read_le32(head + 256 + 4 * i);
  const std::int32_t n = header_counts[9];
  if (n < 0 || n > load_case_name_capacity) return ReadOutcome::stop_file_error;

  ld.design_case_count = 0;
  ld.design_case_index = {0, 0, 0, 0};
  ld.combination_count = 0;

  std::int32_t errors = 0;
  std::vector<FixedText<20>> combinations;
  BlockReader block(load_def_spec(), input_unit, check_unit);
  if (block.find()) {
    while (next_row(block)) {
      std::string key;
      if (block.read(key) != IoStatus::ok) {
        block.report_unknown(errors);
        continue;
      }
      if (begins_with(key, "継続"_sj) || begins_with(key, "CONT") || begins_with(key, "YES_") ||
          begins_with(key, "主荷重と比較"_sj))
        continue;
      if (const int t = design_case_of(key); t != 0) {
        auto& index = ld.design_case_index[static_cast<std::size_t>(t - 1)];
        if (index == 0) index = n + ++ld.design_case_count;
        continue;
      }
      const FixedText<20> name(key);
      if (std::none_of(combinations.begin(), combinations.end(), [&](const FixedText<20>& c) { return c == name; }))
        combinations.push_back(name);
    }
  }
  ld.combination_count = static_cast<std::int32_t>(combinations.size());

  const std::int32_t added = ld.design_case_index[2] == 0 ? 1 : 0;
  const std::int32_t total = ld.combination_count + ld.design_case_count + n + added;
  // Every load case needs a name in the list of 4001.
  if (total > load_case_name_capacity) {
    ++errors;
    chk_list(check_unit, std::string_view(" Error: 306.[SEC_LOAD_DEF] 荷重ケースの総数が4001を超えています． "_sj),
             total);
  }
  if (errors > 0) return stop_procedure(1, check_unit);

  ld.design_term_case.resize(4, n);
  ld.design_term_factor.resize(4, n);
  ld.design_term_qualifier.resize(4, n);
  ld.design_term_case.fill(0);
  if (ld.combination_count >= 1) {
    ld.combination_term_case.resize(ld.combination_count, total);
    ld.combination_term_factor.resize(ld.combination_count, total);
    ld.combination_term_qualifier.resize(ld.combination_count, total);
    ld.combination_term_case.fill(0);
  } else {
    ld.combination_term_case.clear();
    ld.combination_term_factor.clear();
    ld.combination_term_qualifier.clear();
  }
  return ReadOutcome::go_on;
}

ReadOutcome zoz_read_load_def(std::int32_t m, std::int32_t p, std::int32_t q, std::int32_t capacity, std::int32_t n,
                              Array1<FixedText<20>>& load_case_names, std::int32_t g, LoadResultTables& tables,
                              const std::array<std::int32_t, 4>& solver_design_positions) {
  (void)m, (void)p, (void)q, (void)g;  // the shapes travel with the tables
  SectionAreas& a = areas();
  LoadDefinitionArea& ld = a.load_definition_area;
  const int input_unit = a.work_file_unit_area.input_unit;
  const int check_unit = a.work_file_unit_area.check_listing_unit;
  const std::int32_t first_pass_combinations = ld.combination_count;
  const std::int32_t base = n + ld.design_case_count + (ld.design_case_index[2] == 0 ? 1 : 0);
  const std::int32_t total = base + first_pass_combinations;
  const std::int32_t list_size =
      std::min<std::int32_t>(capacity, static_cast<std::int32_t>(load_case_names.size()));

  // A list or tables too small for the run's load cases would be written past their ends.
  if (total > list_size || !tables_fit(tables, total) || !ld.design_term_case.allocated() ||
      ld.design_term_case.extent(2) != static_cast<std::size_t>(n)) {
    chk_list(check_unit, std::string_view(" Error: 306.[SEC_LOAD_DEF] 荷重ケース数と結果表の大きさが合いません． "_sj),
             total);
    return stop_procedure(2, check_unit);
  }

  ld.main_load_comparison = true;
  if (ld.design_case_count + first_pass_combinations > 0) {
    std::vector<FixedText<20>> combinations;
    ld.combination_count = 0;
    FixedText<20> previous_type;
    std::int32_t term = 1;
    std::int32_t errors = 0;
    BlockReader block(load_def_spec(), input_unit, check_unit);
    if (block.find()) {
      while (next_row(block)) {
        std::string key, second, third;
        if (block.read(key, second) != IoStatus::ok) {
          block.report_unknown(errors);
          continue;
        }
        if (begins_with(key, "主荷重と比較"_sj)) {
          if (!second.empty() && (second[0] == 'N' || second[0] == 'n')) ld.main_load_comparison = false;
          continue;
        }
        if (block.read(key, second, third) != IoStatus::ok) {
          block.report_unknown(errors);
          continue;
        }
        if (begins_with(key, "YES_MAIN_LOAD")) {
          if (!third.empty() && (third[0] == 'N' || third[0] == 'n')) ld.main_load_comparison = false;
          continue;
        }
        const std::string rest(trim_left(text_after_fields(block.line(), 1)));
        std::size_t at = find_text(rest, "÷"_sj);
        if (at == std::string::npos) at = find_text(rest, "×"_sj);
        if (at == std::string::npos) {
          block.report_unknown(errors);
          continue;
        }
        const std::string load_name(trim_right(std::string_view(rest).substr(0, at)));
        std::string op;
        double factor = 0;
        if (list_read(std::string_view(rest).substr(at), op, factor) != IoStatus::ok) {
          block.report_unknown(errors);
          continue;
        }
        const FixedText<8> filter(std::string_view(op).substr(std::min<std::size_t>(2, op.size())));
        if (begins_with(op, "÷"_sj)) {
          if (std::fabs(factor) <= 1.0E-6) {
            block.report_unknown(errors);
            continue;
          }
          factor = 1.0 / factor;
        }
        if (std::fabs(factor) >= 1.0E16 || std::fabs(factor) <= 1.0E-16) {
          block.report_unknown(errors);
          continue;
        }
        std::int32_t j = 0;
        for (std::int32_t i = 1; i <= n && j == 0; ++i)
          if (load_case_names(i) == load_name) j = i;
        for (std::int32_t i = 1; i <= ld.combination_count && j == 0; ++i)
          if (load_case_names(base + i) == load_name) j = base + i;
        if (j == 0) {
          block.report_unknown(errors, {}, {"   荷重名存在していません!! "_sj});
          continue;
        }
        FixedText<20> type(key);
        if (continues_previous(key)) {
          type = previous_type;
          ++term;
        } else if (type == previous_type) {
          ++term;
        } else {
          previous_type = type;
          term = 1;
        }
        if (const int t = design_case_of(type.view()); t != 0) {
          // A design case holds at most n terms.
          if (term > n || ld.design_case_index[static_cast<std::size_t>(t - 1)] == 0) {
            block.report_unknown(errors, {}, {"   荷重項目数が多すぎます!! "_sj});
            continue;
          }
          std::int32_t stored = j;
          if ((t == 1 || t == 2) && j + 2 <= list_size) {
            const int column = t == 1 ? 0 : 2;
            if (begins_with_any(load_case_names(j).view(), standard_names(column)) &&
                begins_with_any(load_case_names(j + 2).view(), standard_names(column + 1)))
              stored = -j;
          }
          ld.design_term_case(t, term) = stored;
          ld.design_term_factor(t, term) = factor;
          ld.design_term_qualifier(t, term) = filter;
          static const std::array<const std::string*, 4> defined{&"曲げ最大(USER定義)"_sj, &"曲げ最小(USER定義)"_sj,
                                                                 &"前死荷重(USER定義)"_sj, &"後死荷重(USER定義)"_sj};
          load_case_names(ld.design_case_index[static_cast<std::size_t>(t - 1)]) = *defined[static_cast<std::size_t>(t - 1)];
          continue;
        }
        auto found = std::find_if(combinations.begin(), combinations.end(),
                                  [&](const FixedText<20>& c) { return c == type; });
        std::int32_t k = static_cast<std::int32_t>(found - combinations.begin()) + 1;
        // A combination the first pass did not count (a leading continuation row) or more
        // terms than load cases would pass the tables.
        if (found == combinations.end() && static_cast<std::int32_t>(combinations.size()) >= first_pass_combinations) {
          block.report_unknown(errors, {}, {"   荷重項目数が多すぎます!! "_sj});
          continue;
        }
        if (term > total) {
          block.report_unknown(errors, {}, {"   荷重項目数が多すぎます!! "_sj});
          continue;
        }
        if (found == combinations.end()) {
          combinations.push_back(type);
          ld.combination_count = static_cast<std::int32_t>(combinations.size());
          k = ld.combination_count;
        }
        ld.combination_term_case(k, term) = j;
        ld.combination_term_factor(k, term) = factor;
        ld.combination_term_qualifier(k, term) = filter;
        load_case_names(base + k) = type.trimmed_str() + "(組合)"_sj;
      }
    }
    if (errors > 0) return stop_procedure(2, check_unit);
  }
  evaluate(n, base, load_case_names, tables, solver_design_positions);
  return ReadOutcome::go_on;
}

}  // namespace kavo::section
