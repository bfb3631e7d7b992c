// Naming, case codes, item lists and the .SEC block of the section summary.
#include <cmath>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/section/design/check_positions.hpp"

namespace kavo::section {

void sect_position_name(std::int32_t& case_no, std::int32_t& code, std::int32_t position,
                        std::string& name, bool composite_run) {
  code = case_no;
  if (composite_run) case_no = 1;
  if (position == 1) {
    name = "断面左端位置"_sj;
  } else if (position == 2) {
    name = "断面右端位置"_sj;
  } else if (position == 3) {
    name = case_no == 2 ? "最小CASE曲げ極点"_sj : "曲げ最大位置"_sj;
  }
}

std::string check_items_abbreviated(std::string_view items) {
  std::string s(trim_right(items));
  if (!s.empty()) s.pop_back();  // the final comma
  struct Pair {
    const std::string& from;
    const std::string& to;
  };
  const Pair table[] = {
      {"UFLG応力,上縁合成応力,LFLG応力,下縁合成応力,せん断応力"_sj, "上下FLG応力,上下縁合成応力,せん断応力"_sj},
      {"UFLG応力,上縁合成応力,LFLG応力,下縁合成応力"_sj, "上下FLG応力,上下縁合成応力"_sj},
      {"UFLG応力,LFLG応力,下縁合成応力,せん断応力"_sj, "上下FLG応力,下縁合成応力,せん断応力"_sj},
      {"UFLG応力,LFLG応力,下縁合成応力"_sj, "上下FLG応力,下縁合成応力"_sj},
      {"UFLG応力,上縁合成応力,LFLG応力,せん断応力"_sj, "上下FLG応力,上縁合成応力,せん断応力"_sj},
      {"UFLG応力,上縁合成応力,LFLG応力"_sj, "上下FLG応力,上縁合成応力"_sj},
      {"UFLG応力,上縁合成応力,下縁合成応力,せん断応力"_sj, "UFLG応力,上下縁合成応力,せん断応力"_sj},
      {"上縁合成応力,LFLG応力,下縁合成応力,せん断応力"_sj, "LFLG応力,上下縁合成応力,せん断応力"_sj},
      {"UFLG応力,上縁合成応力,下縁合成応力"_sj, "UFLG応力,上下縁合成応力"_sj},
      {"上縁合成応力,LFLG応力,下縁合成応力"_sj, "LFLG応力,上下縁合成応力"_sj},
      {"上縁合成応力,下縁合成応力,せん断応力"_sj, "上下縁合成応力,せん断応力"_sj},
      {"上縁合成応力,下縁合成応力"_sj, "上下縁合成応力"_sj},
  };
  for (const Pair& p : table)
    if (s == p.from) s = p.to;
  return s;
}

RowCaseCodes row_case_codes(std::int32_t& a, std::int32_t& b) {
  RowCaseCodes r;
  if (a == 0 && b == 0) return r;
  r.made = true;
  if (a == 0) {
    r.upper = b >= 100 ? b : 999;
    r.lower = b;
    a = b;
  } else if (a <= 99) {
    if (b == 0) {
      r.upper = a;
      r.lower = 998;
      b = a;
    } else {
      r.upper = a;
      r.lower = b <= 100 ? b : 998;
    }
  } else if (b == 0) {
    r.upper = a;
    r.lower = a;
    b = a;
  } else if (b <= 99) {
    r.upper = a == 100 ? 100 : 999;
    r.lower = b;
  } else {
    r.upper = a;
    r.lower = b;
  }
  return r;
}

std::string reason_without_fixed_word(std::string_view reason) {
  std::string s(reason);
  if (trimmed_length(s) <= 4) return s;
  auto drop = [&s](const std::string& word, std::size_t n) {
    if (s.compare(0, word.size(), word) == 0) s.erase(0, n);
  };
  drop("固定_"_sj, 5);
  drop("固定-"_sj, 5);
  drop("固定"_sj, 4);
  return s;
}

std::string hole_deduction_piece(std::string_view joint_name, int flange, double value,
                                 double limit, bool& failed) {
  failed = false;
  if (!(value >= 0.001)) return {};
  std::string v(trim(fmt_f(value, 20, 1)));
  std::string t(trim(fmt_f(limit, 20, 1)));
  if (!t.empty() && t.back() == '0') t.resize(t.size() >= 2 ? t.size() - 2 : 0);
  std::string piece(trim(joint_name));
  piece += flange == 1 ? "(UFLG):" : "(LFLG):";
  piece += v;
  failed = !(value <= limit);
  piece += failed ? ">" : "<";
  piece += t;
  return piece;
}

std::int32_t shown_mm(double metres) {
  return static_cast<std::int32_t>(std::trunc(metres * 1000.0 + double(0.1f)));
}

std::string plate_size_field(std::int32_t width_mm, std::int32_t start_mm, std::int32_t end_mm) {
  auto num = [](std::int32_t v) { return std::string(trim(fmt_i(v, 10))); };
  std::string s = num(width_mm) + "×"_sj + num(start_mm);
  if (end_mm != start_mm) s += "～"_sj + num(end_mm);
  s.resize(safe_cut_length(s, 11));
  return std::string(11 - s.size(), ' ') + s;
}

ThicknessMark thickness_mark(std::int32_t start_mm, std::int32_t start_required_mm,
                             std::int32_t end_mm, std::int32_t end_required_mm) {
  ThicknessMark m;
  if (start_mm < start_required_mm) {
    m.mark = '<';
    m.failed = true;
    m.shown_requirement = start_required_mm;
    return m;
  }
  m.shown_requirement = end_required_mm;
  if (end_mm < end_required_mm) {
    m.mark = '<';
    m.failed = true;
  }
  return m;
}

double resisting_moment_knm(double sigma_nmm2, double iy_m4, double edge_distance_m) {
  // N/mm2 x m4 / m = 1e6 N m = 1e3 kN m. A section without a lever arm resists nothing here.
  if (edge_distance_m == 0.0) return 0.0;
  return sigma_nmm2 * iy_m4 / edge_distance_m * 1000.0;
}

const std::string& sec_rule_line() {
  static const std::string line = [] {
    std::string s = "──────┬"_sj;
    for (int i = 0; i < 36; ++i) s += "─"_sj;
    return fit(s, 86);
  }();
  return line;
}

const std::string& sec_header_line() {
  static const std::string line = fit(
      "位置              My       Sz     UFLG(σ)     LFLG(σ)    WEB(τ)   合成応力  垂直補 "_sj, 86);
  return line;
}

std::vector<std::string> sec_block_lines(const SectionBlock& b, std::int32_t& error_count) {
  error_count = b.hole_errors;
  struct Marks {
    char m[5];
  };
  std::vector<Marks> marks;
  for (const SummaryRow& r : b.rows) {
    Marks k{{'<', '<', '<', '<', '<'}};
    // The allowables are compared as stored: a negative one marks every stress.
    if (std::fabs(r.upper_stress) > r.upper_allowable) k.m[0] = '>';
    if (std::fabs(r.lower_stress) > r.lower_allowable) k.m[1] = '>';
    if (std::fabs(r.web_shear) > r.web_shear_allowable) k.m[2] = '>';
    if (std::fabs(r.combined_upper) > 1.2 || std::fabs(r.combined_lower) > 1.2) k.m[3] = '>';
    if (std::fabs(r.stiffener_ratio) > 1.0) k.m[4] = '>';
    for (char c : k.m) error_count += c == '>';
    marks.push_back(k);
  }
  auto mark_of = [&error_count](const PlateLine& p) {
    ThicknessMark t = thickness_mark(p.start_mm, p.required_start_mm, p.end_mm, p.required_end_mm);
    error_count += t.failed;
    return t;
  };
  const ThicknessMark mu = mark_of(b.upper), mw = mark_of(b.web), ml = mark_of(b.lower);

  std::string girder(trim(b.girder_name));
  if (error_count > 0) girder += " *ERR=" + std::string(trim(fmt_i(error_count, 19))) + "*";
  const std::string plate_fmt_a = "(A12,A9,A11,A1,I2,1X,A11,A4,F9.3,1X,A6,A19)";
  const std::string plate_fmt_b = "(A12,A9,A11,A1,I2,1X,A11,A4,F9.6,1X,A6,A19)";
  auto one = [](char c) { return std::string(1, c); };
  // The texts are fixed-length fields: padded to their length, an A field takes their leading
  // bytes rather than right-aligning a short value.
  auto text = [](const std::string& t) { return fit(t, 256); };
  auto material = [](const std::string& t) { return fit(t, 20); };
  std::vector<std::string> out;
  out.push_back(sec_rule_line());
  out.push_back(fortran_format(plate_fmt_a, text(girder), "│1-UFLG "_sj,
                               plate_size_field(b.upper.width_mm, b.upper.start_mm, b.upper.end_mm),
                               one(mu.mark), mu.shown_requirement, material(b.upper.material), "zu ="_sj,
                               b.zu_m, "要因: "_sj, text(b.upper_reason)));
  out.push_back(fortran_format(plate_fmt_b, text(b.section_name), "│1-WEB  "_sj,
                               plate_size_field(b.web.width_mm, b.web.start_mm, b.web.start_mm),
                               one(mw.mark), mw.shown_requirement, material(b.web.material), "Iy ="_sj,
                               b.iy_m4, "孔引: "_sj, text(b.hole_text)));
  out.push_back(fortran_format(plate_fmt_a, "──────"_sj, "┘1-LFLG "_sj,
                               plate_size_field(b.lower.width_mm, b.lower.start_mm, b.lower.end_mm),
                               one(ml.mark), ml.shown_requirement, material(b.lower.material), "zl ="_sj,
                               b.zl_m, "要因: "_sj, text(b.lower_reason)));
  out.push_back(sec_header_line());
  for (std::size_t n = 0; n < b.rows.size(); ++n) {
    const SummaryRow& r = b.rows[n];
    const Marks& k = marks[n];
    const double combined = r.combined_upper >= r.combined_lower ? r.combined_upper : r.combined_lower;
    out.push_back(fortran_format("(A11,2F9.1,2(F7.1,A1,F5.1),F7.1,A1,F5.1,2(F5.2,A1,F4.1))",
                                 text(r.position_name), r.my, r.sz, r.upper_stress, one(k.m[0]),
                                 r.upper_allowable, r.lower_stress, one(k.m[1]), r.lower_allowable,
                                 r.web_shear, one(k.m[2]), r.web_shear_allowable, combined,
                                 one(k.m[3]), 1.2, r.stiffener_ratio, one(k.m[4]), 1.0));
  }
  return out;
}

void write_sec_block(const SectionBlock& block,
                     const std::function<void(const std::string&)>* put_line) {
  if (put_line == nullptr || !*put_line) return;
  std::int32_t errors = 0;
  for (const std::string& line : sec_block_lines(block, errors)) (*put_line)(line);
}

}  // namespace kavo::section
