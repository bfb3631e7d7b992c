// Splice tables and their defaults, the bolt code of a typed bolt name, and the splice
// condition blocks 341-344.
#include "kavo/section/input/splice_tables.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/neighbour_services.hpp"

namespace kavo::section {

// ---- bolt code ----------------------------------------------------------------------------

void bolt_diameter_from_name(std::string_view name, std::int32_t& code) {
  auto begins_any = [&](std::initializer_list<const std::string*> forms) {
    for (const std::string* f : forms)
      if (begins_with(name, *f)) return true;
    return false;
  };
  static const std::string m20 = "M20", m20s = "m20", m24 = "M24", m24s = "m24";
  std::int32_t d = 220;
  if (begins_any({&m20, &m20s, &"Ｍ２０"_sj, &"ｍ２０"_sj, &"Ｍ20"_sj, &"ｍ20"_sj})) d = 200;
  if (begins_any({&m24, &m24s, &"Ｍ２４"_sj, &"ｍ２４"_sj, &"Ｍ24"_sj, &"ｍ24"_sj})) d = 240;
  // The grade mark stands after a diameter of three to six bytes and an opening bracket:
  // only start positions 5 to 9 (bytes, from 1) are searched.
  auto mark_at = [&](std::initializer_list<std::string_view> forms) {
    for (std::size_t pos = 5; pos <= 9; ++pos)
      for (std::string_view f : forms)
        if (name.size() >= pos - 1 + f.size() && name.substr(pos - 1, f.size()) == f) return true;
    return false;
  };
  std::int32_t grade = 1;
  if (mark_at({"F8", "f8", "Ｆ8"_sj, "ｆ8"_sj, "Ｆ８"_sj, "ｆ８"_sj}))
    grade = 3;
  else if (mark_at({"F1", "f1", "Ｆ1"_sj, "ｆ1"_sj, "Ｆ１"_sj, "ｆ１"_sj}))
    grade = 2;
  code = d + grade;
}

namespace {

// ---- defaults -----------------------------------------------------------------------------

bool is_box(std::int32_t g) {
  const MainGirderModelArea& m = areas().main_girder_model_area;
  return m.girder_section_code.in_bounds({g}) && m.girder_section_code(g) == 2;
}

std::int32_t sections_of(std::int32_t g) {
  const MainGirderModelArea& m = areas().main_girder_model_area;
  if (!m.section_count.in_bounds({g})) return 0;
  return std::min<std::int32_t>(m.section_count(g), static_cast<std::int32_t>(m.section_names.extent(2)));
}

// The tables are the driver's; a run that reaches this reader without them gets tables of
// the model's size.
void make_tables() {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const std::int32_t ng = a.girder_grid_area.main_girder_count;
  std::int32_t ns = 0;
  for (std::int32_t g = 1; g <= ng; ++g) ns = std::max(ns, sections_of(g));
  const std::int32_t zones = std::max(m.max_longitudinal_rib_count, -1) + 1;
  auto fits = [&](auto& t, std::size_t slots) {
    return t.allocated() && static_cast<std::int32_t>(t.extent(1)) >= ng && static_cast<std::int32_t>(t.extent(2)) >= ns &&
           t.extent(4) >= slots;
  };
  if (!fits(m.splice_bolt, 5)) m.splice_bolt.resize(ng, ns, 6, 5);
  if (!fits(m.splice_spacing, 8)) m.splice_spacing.resize(ng, ns, 6, 8);
  if (!fits(a.box_rib_area.splice_plate, 5)) a.box_rib_area.splice_plate.resize(ng, ns, 6, 5);
  if (!m.flange_bolt_bd.allocated()) m.flange_bolt_bd.resize(ng, ns, 2);
  if (!m.rib_zone_bd.allocated()) m.rib_zone_bd.resize(ng, ns, 2, zones);
  if (!m.rib_zone_bc.allocated()) m.rib_zone_bc.resize(ng, ns, 2, zones, 2);
  if (!m.flange_edge.allocated()) m.flange_edge.resize(ng, ns, 2, 2);
}

void set_defaults(std::string_view flange_grade) {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  const SpliceConditionArea& o = a.splice_condition_area;
  const double gap = o.gap_between_members_mm;
  auto gap_base = [&] { return std::fabs(gap) >= 11 ? 110.0 : 100.0; };

  // Weathering steel ("W", also "...W-H") and a joint gap widen the flange bolt centre gap.
  double lc0 = 90;
  const std::string_view grade = trim_right(flange_grade);
  const std::size_t n = grade.size();
  if ((n >= 1 && grade[n - 1] == 'W') || (n >= 3 && grade[n - 3] == 'W')) lc0 = 100;
  if (gap >= 1 || gap < 0) lc0 = gap_base();

  std::int32_t code = 221;
  bolt_grade_code(code, o.initial_bolt_name.view());
  const std::int32_t listed = std::min<std::int32_t>(o.splice_name_count, static_cast<std::int32_t>(o.splice_name_list.extent(1)));
  const bool composite = a.run_control_area.girder_type == 3;
  const std::int32_t ng = a.girder_grid_area.main_girder_count;
  for (std::int32_t g = 1; g <= ng; ++g)
    for (std::int32_t s = 1; s <= sections_of(g); ++s) {
      double lc = lc0;
      if (listed > 0) {
        lc = 90;
        for (std::int32_t i = 1; i <= listed; ++i)
          if (o.splice_name_list(i) == m.section_names(g, s)) lc = gap_base();
      }
      for (int k = 1; k <= 6; ++k) {
        const bool web = k == 3 || k == 4;
        m.splice_bolt(g, s, k, 1) = code;
        m.splice_bolt(g, s, k, 2) = 2;
        m.splice_bolt(g, s, k, 3) = web ? 2 : 0;
        if (web) {
          for (int slot = 1; slot <= 4; ++slot) m.splice_spacing(g, s, k, slot) = 0;
        } else {
          const double v[] = {lc, 75, 75, 130, 0};
          for (int slot = 1; slot <= 5; ++slot) m.splice_spacing(g, s, k, slot) = v[slot - 1];
        }
      }
      for (int k = 1; k <= 2; ++k) {
        double& lc_flange = m.splice_spacing(g, s, k, 1);
        if (composite) lc_flange = 120;
        if (is_box(g) && o.dis_rib_flg_splice_mm >= 0) {
          if (lc_flange < 100) lc_flange = (gap >= 0 && gap < 1) ? 100 : std::fabs(gap) < 11 ? 110 : 120;
          if (o.dis_rib_flg_splice_mm >= 11) lc_flange += 20;
        }
        if (o.dis_splice_center_mm > 79.9) lc_flange = o.dis_splice_center_mm;
      }
      for (int k = 1; k <= 6; ++k) {
        Array4<double>& p = a.box_rib_area.splice_plate;
        p(g, s, k, 1) = 0;
        p(g, s, k, 3) = 0;
        p(g, s, k, 2) = 9;
        p(g, s, k, 4) = 9;
      }
    }
}

// ---- blocks 341-344 -----------------------------------------------------------------------

struct SpliceBlock {
  int number;
  KeyForms keyword;
  std::string title;          // " Unknown input it [SEC_...]   ..."
  std::string girder_label;   // "...: 主桁入力エラー"
  std::string section_label;  // "...:   断面名入力エラー"
};

std::vector<SpliceBlock> splice_blocks() {
  auto block = [](int number, std::string_view upper, std::string_view lower, const std::string& keyword,
                  const std::string& title) {
    return SpliceBlock{number, {upper, lower}, " Unknown input it " + keyword + "   " + title,
                       keyword + "   " + title + ": 主桁入力エラー"_sj, keyword + "   " + title + ":   断面名入力エラー"_sj};
  };
  return {block(341, "[SEC_BOLT", "[sec_bolt", "[SEC_BOLT_SPLICE]", "ボルトの呼び，本数など"_sj),
          block(342, "[SEC_PLAT", "[sec_plat", "[SEC_PLATE_SPLICE]", "連結板の幅，板厚"_sj),
          block(343, "[SEC_FLG_D", "[sec_flg_d", "[SEC_FLG_DIS_SPLICE]", "FLGボルト間隔"_sj),
          block(344, "[SEC_WEB_D", "[sec_web_d", "[SEC_WEB_DIS_SPLICE]", "WEBボルト間隔"_sj)};
}

// The parts a row's part token names, by the rules of each block.
std::array<int, 2> part_range(int block, std::string_view token, bool box) {
  auto b1 = [&](char c) { return !token.empty() && token[0] == c; };
  auto b2 = [&](std::string_view two) { return begins_with(token, two); };
  auto kanji = [&](const std::string& k) { return begins_with(token, k); };
  int part = block == 344 ? 3 : 1;
  int first = 0, last = 0;
  if (block == 344) {
    if (b1('R') || b1('r')) part = 4;
    if (kanji("右"_sj)) part = 4;
    if (kanji("両"_sj) || b1('W') || b1('w')) first = 3, last = 4;
  } else {
    const bool plates = block == 342 || block == 343;
    if (plates && (b1('L') || b1('l'))) part = 2;
    if (block == 341 && (b2("LF") || b2("lf"))) part = 2;
    if (kanji("下"_sj)) part = 2;
    if (block != 343) {
      if (b1('W') || b1('w')) part = 3;
      if (b2("LW") || b2("lw")) part = 3;
      if (b2("RW") || b2("rw")) part = 4;
      if (kanji("左"_sj)) part = 3;
      if (b1('I')) part = 3;
      if (kanji("右"_sj)) part = 4;
    }
    if (b2("UR") || b2("ur")) part = 5;
    if (b2("LR") || b2("lr")) part = 6;
    if (b1('F') || b1('f')) first = 1, last = 2;
    if (block != 343 && (kanji("両"_sj) || b1('W') || b1('w'))) first = 3, last = 4;
    if (b2("RI") || b2("ri")) first = 5, last = 6;
  }
  if (first == 0) first = last = part;
  if (!box) {
    const bool ribs = b2("RI") || b2("ri");
    if (block == 343) {
      if (ribs || last >= 3) first = 1, last = 2;
    } else if (ribs || last >= 4) {
      first = last = 3;
    }
  }
  return {first, last};
}

// A girder's section names as a name table for the look-up.
NameTable section_table(std::int32_t g) {
  const MainGirderModelArea& m = areas().main_girder_model_area;
  const std::int32_t n = sections_of(g);
  NameTable t(n);
  for (std::int32_t s = 1; s <= n; ++s) t(s) = m.section_names(g, s);
  return t;
}

class SpliceBlockReader {
 public:
  SpliceBlockReader(const SpliceBlock& b, std::int32_t& errors)
      : b_(b), errors_(errors), reader_(reader_spec(b), unit_of_input(), unit_of_check()) {}

  void run() {
    if (!reader_.find()) return;
    while (reader_.next()) {
      if (begins_with(reader_.line(), "自動"_sj)) continue;
      row();
    }
  }

 private:
  static int unit_of_input() { return areas().work_file_unit_area.input_unit; }
  static int unit_of_check() { return areas().work_file_unit_area.check_listing_unit; }
  static BlockSpec reader_spec(const SpliceBlock& b) {
    BlockSpec s;
    s.keyword = b.keyword;
    s.report.lead = {{" ", false}};
    s.report.title = {b.title, true};
    return s;
  }
  void reject() { reader_.report_unknown(errors_); }

  // Reads the five leading tokens and what follows; fills the values of the block.
  bool parse();
  // Stores the row's values for part k of section s of girder g; false rejects the row.
  bool store(std::int32_t g, std::int32_t s, int k);

  void row() {
    if (!parse()) {
      reject();
      return;
    }
    const GirderGridArea& grid = areas().girder_grid_area;
    const int chk = unit_of_check();
    const std::int32_t g1 = zoz_find_name_index(names_[0], errors_, chk, grid.main_girder_count, grid.main_girder_names, b_.girder_label);
    const std::int32_t g2 = zoz_find_name_index(names_[1], errors_, chk, grid.main_girder_count, grid.main_girder_names, b_.girder_label);
    if (g1 == 0 || g2 == 0) {
      reject();
      return;
    }
    for (std::int32_t g = g1; g <= g2; ++g) {
      const NameTable sections = section_table(g);
      const std::int32_t n = static_cast<std::int32_t>(sections.extent(1));
      const std::int32_t s1 = zoz_find_name_index(names_[2], errors_, chk, n, sections, b_.section_label);
      const std::int32_t s2 = zoz_find_name_index(names_[3], errors_, chk, n, sections, b_.section_label);
      if (s1 == 0 || s2 == 0) {
        reject();
        return;
      }
      const auto [k1, k2] = part_range(b_.number, names_[4], is_box(g));
      for (std::int32_t s = s1; s <= std::max(s1, s2); ++s)
        for (int k = k1; k <= k2; ++k)
          if (!store(g, s, k)) return;
    }
  }

  const SpliceBlock& b_;
  std::int32_t& errors_;
  BlockReader reader_;
  std::array<std::string, 5> names_;
  // 341
  std::string bolt_, hole_;
  std::int32_t count_ = 0;
  // 342, 343, 344
  std::array<double, 9> v_{};
  std::vector<double> list_;
  // BU01 and BL01 of block 344. A row whose share token cannot be read keeps the share of an
  // earlier row of this run; they start at 0 in every run, never left from a run before.
  double share_[2] = {0, 0};
};

// A whole-number token, the first T of 341.
bool token_int(std::string_view t, std::int32_t& v) { return list_read(t, v) == IoStatus::ok; }

// Share of the first web bolt row taken by the flange: "30%" is 0.3 (0..1), a number a width.
bool share_value(std::string_view token, double& value) {
  const std::string_view t = trim_right(token);
  double v = 0;
  if (t.size() >= 2 && t.back() == '%') {
    if (list_read(t.substr(0, t.size() - 1), v) != IoStatus::ok) return false;
    value = std::min(std::max(v, 0.0), 100.0) * 0.01;
    return true;
  }
  if (list_read(t, v) != IoStatus::ok) return false;
  value = std::max(v, 0.0);
  return true;
}

bool SpliceBlockReader::parse() {
  auto& n = names_;
  std::string line = reader_.line();
  // A token of more than 256 characters is cut to 256.
  auto cut = [](std::string& s) { s.resize(safe_cut_length(s, 256)); };
  auto read5 = [&](auto&... more) { return list_read(line, n[0], n[1], n[2], n[3], n[4], more...) == IoStatus::ok; };
  bool ok = false;
  switch (b_.number) {
    case 341:
      ok = read5(bolt_, count_, hole_);
      cut(bolt_);
      cut(hole_);
      break;
    case 342: {
      v_.fill(0);
      list_read(line, n[0], n[1], n[2], n[3], n[4], v_[0], v_[1], v_[2], v_[3], v_[4]);
      // A fixed width or length is given negative; a positive one (written back by an earlier
      // run) counts as computed. Also for the values of a row that stops early.
      for (int i = 2; i <= 4; ++i) v_[i] = v_[i] >= -20 ? 0 : std::fabs(v_[i]);
      ok = read5(v_[0], v_[1]);
      break;
    }
    case 343: {
      v_.fill(0);
      list_.clear();
      if (read5(v_[0], v_[1], v_[2], v_[3], v_[4], v_[5])) {
        ok = true;
        const std::int32_t r = areas().main_girder_model_area.max_longitudinal_rib_count;
        for (std::int32_t m = 3 * r; m >= 1; --m) {
          ListReader lr(line);
          std::string t;
          double x = 0;
          for (int i = 0; i < 5; ++i) lr.read(t);
          for (int i = 0; i < 6; ++i) lr.read(x);
          std::vector<double> e(static_cast<std::size_t>(m));
          for (auto& x2 : e) lr.read(x2);
          if (lr.ok()) {
            list_ = std::move(e);
            break;
          }
        }
      } else {
        v_.fill(0);
        ok = read5(v_[0], v_[1], v_[2], v_[3], v_[4]);
        v_[5] = 0;
      }
      break;
    }
    case 344: {
      std::string bu, bl;
      v_.fill(0);
      if (read5(v_[0], v_[1], v_[2], v_[3], v_[4], v_[5], v_[6], v_[7], v_[8], bu, bl)) {
        ok = true;
        // An unreadable share keeps the value of an earlier row of this run.
        share_value(bu, share_[0]);
        share_value(bl, share_[1]);
        break;
      }
      share_[0] = share_[1] = 0;
      ok = read5(v_[0], v_[1], v_[2], v_[3], v_[4], v_[5], v_[6], v_[7], v_[8]);
      if (!ok) {
        v_.fill(0);
        ok = read5(v_[0], v_[1], v_[2], v_[3], v_[4], v_[5]);
      }
      if (!ok) {
        v_.fill(0);
        ok = read5(v_[0], v_[1], v_[2], v_[3]);
      }
      break;
    }
  }
  for (auto& s : n) cut(s);
  return ok;
}

bool SpliceBlockReader::store(std::int32_t g, std::int32_t s, int k) {
  SectionAreas& a = areas();
  MainGirderModelArea& m = a.main_girder_model_area;
  Array4<double>& plate = a.box_rib_area.splice_plate;
  const bool web = k == 3 || k == 4;
  const bool box = is_box(g);
  switch (b_.number) {
    case 341: {
      std::int32_t code = 221;
      bolt_diameter_from_name(bolt_, code);
      m.splice_bolt(g, s, k, 1) = code;
      if (count_ >= 0) m.splice_bolt(g, s, k, 2) = count_;
      std::int32_t& slot3 = m.splice_bolt(g, s, k, 3);
      if (web) {
        if (begins_with(hole_, "溶接"_sj)) {
          slot3 = 0;
        } else {
          std::int32_t d = 0;
          if (!token_int(hole_, d)) {
            reject();
            return false;
          }
          if (d >= 0) slot3 = d;
        }
        return true;
      }
      // Hole-deduction patterns; a later match overrides an earlier one.
      const std::string_view t = hole_;
      auto starts = [&](std::string_view a1, const std::string& a2) { return begins_with(t, a1) || begins_with(t, a2); };
      if (starts("2", "２"_sj)) slot3 = 2;
      if (starts("4", "４"_sj)) slot3 = 4;
      if (starts("6", "６"_sj)) slot3 = 6;
      if (starts("24", "２４"_sj)) slot3 = 24;
      if (starts("46", "４６"_sj)) slot3 = 46;
      if (starts("68", "６８"_sj)) slot3 = 68;
      if (begins_with(t, "千"_sj)) {
        const bool inner = t.size() >= 7 && t.substr(5, 2) == "内"_sj;
        slot3 = inner && !(box && (k == 1 || k == 2)) ? -2 : -1;
      }
      if (begins_with(t, "標"_sj) || begins_with(t, "全"_sj)) slot3 = 0;
      if (begins_with(t, "-1")) slot3 = -1;
      if (begins_with(t, "-2")) slot3 = -2;
      if (begins_with(t, "0")) slot3 = 0;
      return true;
    }
    case 342: {
      const double to = v_[0], ti = v_[1], wo = v_[2], wi = v_[3], l = v_[4];
      if (web) {
        plate(g, s, k, 5) = l;
        plate(g, s, k, 2) = std::max(to, ti);
        plate(g, s, k, 1) = std::max(wo, wi);
      } else {
        if (to > 0) plate(g, s, k, 2) = to;
        if (ti > 0) plate(g, s, k, 4) = ti;
        plate(g, s, k, 5) = l * 0.5;
        plate(g, s, k, 1) = wo;
        plate(g, s, k, 3) = wi;
      }
      return true;
    }
    case 343: {
      const bool flange = k == 1 || k == 2;
      for (int slot = 1; slot <= 5; ++slot) {
        double x = v_[static_cast<std::size_t>(slot - 1)];
        if (slot == 4 && box && flange) x *= 2;
        if (v_[static_cast<std::size_t>(slot - 1)] > 0) m.splice_spacing(g, s, k, slot) = x;
      }
      if (!flange) return true;
      const double bd1 = v_[5];
      m.flange_bolt_bd(g, s, k) = bd1;
      if (!box) return true;
      const std::int32_t zones = static_cast<std::int32_t>(m.rib_zone_bd.extent(4));
      for (std::int32_t i = 1; i <= zones; ++i) {
        m.rib_zone_bd(g, s, k, i) = std::fabs(bd1);
        for (int side = 1; side <= 2; ++side) m.rib_zone_bc(g, s, k, i, side) = m.splice_spacing(g, s, k, 4) * 0.5;
      }
      m.flange_edge(g, s, k, 1) = m.splice_spacing(g, s, k, 5);
      m.flange_edge(g, s, k, 2) = m.splice_spacing(g, s, k, 5);
      const std::int32_t count = static_cast<std::int32_t>(list_.size());
      if (count <= 1) return true;
      const std::int32_t n = m.longitudinal_rib_count.in_bounds({g, s, k}) ? m.longitudinal_rib_count(g, s, k) : 0;
      if (n != count / 3 || n + 1 > zones) {
        ++errors_;
        const int chk = unit_of_check();
        chk_write(chk, " ");
        chk_write(chk, " 343の最後列の入力データは Bd1,Bc1R,Bd2,Bc2L,Bc2R,Bd3,Bc3L,Bc3R,"_sj + "･･･Bdn,BcnL,BcnR,Bdn+1,BeR"_sj +
                           "です. (個数3n+1, n=リブ本数="_sj + fmt_i(n, 3) + " )");
        chk_write(chk, " 現在入力したデータの個数 = "_sj + fmt_i(count + 1, 3) + " ≠ 必要個数 = "_sj + fmt_i(3 * n + 1, 3));
        write_unknown_input(chk, reader_.reader_spec().report, reader_.row());
        return false;
      }
      auto e = [&](std::int32_t i) { return list_[static_cast<std::size_t>(i - 1)]; };
      m.rib_zone_bc(g, s, k, 1, 2) = e(1);
      for (std::int32_t i = 2; i <= n; ++i) {
        m.rib_zone_bc(g, s, k, i, 1) = e(3 * i - 3);
        m.rib_zone_bc(g, s, k, i, 2) = e(3 * i - 2);
      }
      for (std::int32_t i = 2; i <= n + 1; ++i) m.rib_zone_bd(g, s, k, i) = e(3 * i - 4);
      if (n >= 1 && e(3 * n) > 0.000001) m.flange_edge(g, s, k, 2) = e(3 * n);
      return true;
    }
    case 344: {
      if (!web) return true;
      for (int slot = 1; slot <= 4; ++slot)
        if (v_[static_cast<std::size_t>(slot - 1)] > 0) m.splice_spacing(g, s, k, slot) = v_[static_cast<std::size_t>(slot - 1)];
      m.splice_spacing(g, s, k, 5) = 0;
      m.splice_spacing(g, s, k, 6) = v_[4];
      m.splice_spacing(g, s, k, 7) = v_[7];
      m.splice_spacing(g, s, k, 8) = v_[8];
      plate(g, s, k, 4) = v_[5];
      m.splice_spacing(g, s, k - 2, 7) = share_[0];
      m.splice_spacing(g, s, k - 2, 8) = share_[1];
      return true;
    }
  }
  return true;
}

}  // namespace

void zoz_read_splice_blocks(std::string_view flange_grade, std::int32_t& error_count, std::int32_t /*unused*/) {
  make_tables();
  set_defaults(flange_grade);
  if (areas().run_control_area.automatic_splice != 0) return;
  for (const SpliceBlock& b : splice_blocks()) SpliceBlockReader(b, error_count).run();
}

}  // namespace kavo::section
