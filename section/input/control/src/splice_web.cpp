// Bolted web splice: layout of the bolt rows, the bolt lines each of the first three rows at
// the governing edge needs, and the thickness of the two splice plates (double shear; the
// web moment carried by the plates in proportion to their moment of inertia).
#include "kavo/section/input/splice_web.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/fixed_text.hpp"
#include "kavo/listio.hpp"
#include "kavo/materials/plates.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {

// ---- bolt tables of the joint design ------------------------------------------------------

namespace {
int bolt_size(std::string_view name) {
  if (begins_with(name, "M20") || begins_with(name, "m20")) return 20;
  if (begins_with(name, "M24") || begins_with(name, "m24")) return 24;
  return 22;
}
}  // namespace

void bolt_min_pitch(std::string_view bolt_name, std::int32_t& standard_pitch, std::int32_t& min_pitch) {
  const int d = bolt_size(bolt_name);
  standard_pitch = d == 20 ? 65 : d == 24 ? 85 : 75;
  min_pitch = d == 20 ? 60 : d == 24 ? 72 : 66;
}

void bolt_edge_distance(std::string_view bolt_name, std::int32_t& edge, std::int32_t& min_edge) {
  const int d = bolt_size(bolt_name);
  edge = d == 20 ? 35 : d == 24 ? 45 : 40;
  min_edge = d == 20 ? 28 : d == 24 ? 37 : 32;
}

void bolt_max_pitch_cross(std::string_view bolt_name, std::int32_t& max_pitch, std::int32_t thickness_mm,
                          std::int32_t row, const materials::StandardValuesArea& standard) {
  const bool web = row == 3 || row == 4;
  const int factor = standard.BOLT_DIS_MAX_VALUE[web ? 2 : 0];
  int cap = standard.BOLT_DIS_MAX_VALUE[web ? 3 : 1];
  if (cap < 2) {
    const int d = bolt_size(bolt_name);
    cap = d == 20 ? 130 : d == 24 ? 170 : 150;
  }
  max_pitch = std::min(factor * thickness_mm, cap);
}

namespace {

bool truth(std::int32_t v) { return (v & 1) != 0; }

// Columns of the web row of the spacing table.
constexpr int du1 = 1, du12 = 2, dl12 = 3, dl1 = 4, middle_pitch = 5, dc = 6, du23 = 7, dl23 = 8;

std::string bolt_name_of(std::int32_t code) { return fit("M" + std::to_string(code), 20); }

materials::BoltSettings bolt_settings() {
  const SectionAreas& a = areas();
  materials::BoltSettings s;
  s.SPECIFICATIONS = a.run_control_area.specifications.view();
  s.CONTACT_SURFACE_WITH_JINNKU = a.splice_condition_area.contact_surface_with_jinnku.view();
  s.T_U_FLG_TYPE = a.main_girder_model_area.upper_flange_in_height;
  s.T_L_FLG_TYPE = a.main_girder_model_area.lower_flange_in_height;
  return s;
}

// Thicker plates than this are no splice plate: the sizing gives up and reports.
constexpr int plate_thickness_limit_mm = 1000;

struct Tables {
  Array2<std::int32_t>& bolts;
  Array2<double>& plates;
  Array2<double>& spacing;
};

// One web splice design: the state of the search across its rounds and states.
class WebSplice {
 public:
  WebSplice(int web, Tables t, Array3<double>& share, const materials::StandardValuesArea& standard)
      : i_(web), k_(web + 2), t_(t), share_(share), standard_(standard), w_(areas().splice_work_area) {
    const SectionAreas& a = areas();
    automatic_ = truth(a.run_control_area.automatic_splice);
    axial_ = !truth(a.run_control_area.axial_force_is_not_considered);
    composite_ = a.run_control_area.girder_type == 3;
    upper_in_ = a.main_girder_model_area.upper_flange_in_height;
    lower_in_ = a.main_girder_model_area.lower_flange_in_height;
    const SpliceConditionArea& o = a.splice_condition_area;
    w12_ = o.web_bolt_1_2_distance_mm;
    w23_ = o.web_bolt_2_3_distance_mm;
    share_setting_ = o.web_bolt_force_by_flg;
    full_strength_ = o.splice_full_strength_multiple;
    upper_limit_ = o.type_web_allowable_stress == "上限値"_sj;
    one_mm_steps_ = truth(a.run_control_area.thick_1mm_size_no_market_size);
    settings_ = bolt_settings();
  }

  WebSpliceStatus run();

 private:
  struct Layout {
    double d12t, d23t, d12b, d23b, pitch;
    std::int32_t n;
  };
  struct Evaluation {
    double f[3] = {0, 0, 0}, r[3] = {0, 0, 0}, shear = 0;
    std::int32_t b[3] = {0, 0, 0};
    double z[8] = {}, sigma[8] = {};
    bool pass = false;
  };
  struct StateResult {
    std::int32_t lines = 0;
    double rmax = 0;
    int side = 1, load_case = 1;
    double av = 0;
  };

  double& sp(int c) { return t_.spacing(k_, c); }
  double depth() const { return w_.web_height(i_, b_) + tfu_ + tfl_; }
  void set_up_state(int s);
  Evaluation evaluate(const Layout& l, int s);
  void design_state(int s, StateResult& r);
  void pitch_search(double av, double& p_try, std::int32_t& n) const;
  // Plate sizing of the splice plates: the estimate before the rounds of state 1 and the
  // final sizing and stress check of the chosen state.
  void plate_estimate();
  WebSpliceStatus plate_final(int s);
  void save_flanges();
  void restore_flanges();

  int i_, k_;
  Tables t_;
  Array3<double>& share_;
  const materials::StandardValuesArea& standard_;
  SpliceWorkArea& w_;
  materials::BoltSettings settings_;
  bool automatic_ = true, axial_ = false, composite_ = false, upper_in_ = true, lower_in_ = true;
  double w12_ = 0, w23_ = 0, share_setting_ = 0, full_strength_ = 0.75;
  bool upper_limit_ = true, one_mm_steps_ = true;

  std::string name_;
  std::int32_t p_std_ = 75, p_3d_ = 66, edge_ = 40;
  double bolt_value_ = 0;  // two shear planes, kN
  double t_p_ = 0;         // plate thickness for the largest pitch (mm)
  double best_spacing_ = 1e100;
  int attempts_ = 0;
  std::int32_t n_ref_ = 0;  // reference bolt count of the rounds; negative: two zones only
  double last_p_try_ = 170;

  // Per state: side, case, depths, stresses.
  int b_ = 1, c_ = 1;
  double tfu_ = 0, tfl_ = 0, y_ = 0, sig_wt_ = 0, sig_wb_ = 0;
  double av_[3] = {0, 0, 0};
  int side_[3] = {1, 1, 1}, case_[3] = {1, 1, 1};

  Array3<double> saved_edge_, saved_allow_;
  Array2<std::int32_t> entry_bolts_;
  Array2<double> entry_plates_, entry_spacing_;
};

void WebSplice::save_flanges() {
  saved_edge_ = w_.edge_stress;
  saved_allow_ = w_.allowable_stress;
}

void WebSplice::restore_flanges() {
  for (int r = 1; r <= 2; ++r)
    for (int b = 1; b <= 2; ++b)
      for (int c = 1; c <= 4; ++c) {
        w_.edge_stress(r, b, c) = saved_edge_(r, b, c);
        w_.allowable_stress(r, b, c) = saved_allow_(r, b, c);
      }
}

// Steps of a state up to the web edge stresses: side and case, the composite substitution,
// allowables, edge stresses, depth, the zero-stress line and the 75 % rule.
void WebSplice::set_up_state(int s) {
  auto one = [](std::int32_t v) { return v < 1 ? 1 : std::min(v, 2); };
  int b = one(w_.governing_side(s));
  const int c = one(w_.governing_case(s));
  if (std::fabs(w_.web_thickness(i_, 1) - w_.web_thickness(i_, 2)) > 0.001)
    b = w_.web_thickness(i_, 2) < w_.web_thickness(i_, 1) ? 2 : 1;
  b_ = b;
  c_ = c;
  side_[s] = b;
  case_[s] = c;

  if (composite_) {
    restore_flanges();
    const int to = s == 1 ? 2 : 1, from = s == 1 ? 1 : 2;
    for (int side = 1; side <= 2; ++side)
      for (int cs = 1; cs <= 2; ++cs) {
        w_.edge_stress(to, side, cs) = w_.edge_stress(from, side, cs + 2);
        w_.allowable_stress(to, side, cs) = w_.allowable_stress(from, side, cs + 2);
      }
  }

  double a_top = w_.allowable_stress(1, b, c), a_bot = w_.allowable_stress(2, b, c);
  if (upper_limit_) a_top = a_bot = std::max(a_top, a_bot);
  w_.allowable_stress(k_, s, 1) = a_top;
  w_.allowable_stress(k_, s, 2) = a_bot;

  double top = 0, bot = 0, axial = 0;
  if (!w_.is_box_girder) {
    top = w_.edge_stress(1, b, c) - w_.edge_stress_deduction(1, b, c);
    bot = w_.edge_stress(2, b, c) - w_.edge_stress_deduction(2, b, c);
    if (axial_) {
      if (s == 1) {
        axial = top - w_.bending_edge_stress(1, b, c);
        bot = w_.bending_edge_stress(2, b, c) + axial;
      } else {
        axial = bot - w_.bending_edge_stress(2, b, c);
        top = w_.bending_edge_stress(1, b, c) + axial;
      }
    }
  } else {
    top = w_.box_edge_stress(2 * i_ - 1, b, c);
    bot = w_.box_edge_stress(2 * i_, b, c);
    if (axial_) {
      const double governing = s == 1 ? top : bot;
      const double other = w_.box_edge_stress(s == 1 ? 2 * i_ - 1 : 2 * i_, b, 3 - c);
      const double n1 = w_.box_edge_stress(5, b, 1), n2 = w_.box_edge_stress(5, b, 2);
      axial = governing > other ? std::max(n1, n2) : std::min(n1, n2);
    }
  }
  if (composite_) axial += w_.composite_axial_stress(b, s, c + 2 * s - 2);
  w_.edge_stress(k_, s, 1) = top;
  w_.edge_stress(k_, s, 2) = bot;
  w_.web_axial_stress(i_, s) = axial;

  tfu_ = w_.flange_thickness(1, b);
  tfl_ = w_.flange_thickness(2, b);
  const double d = depth();
  double av = 1000 * d - sp(du1) - sp(dl1);
  if (!upper_in_) av -= 1000 * tfu_;
  if (!lower_in_) av -= 1000 * tfl_;
  av_[s] = av;

  // Zero-stress line, measured down from the girder's upper edge. No line exists for a
  // lower-edge stress of 0 (it is the lower edge) or equal edge stresses (none: far away).
  double y = 0;
  if (bot == 0) {
    y = d;
  } else {
    const double r = top / bot;
    if (r > 0 && std::fabs(std::fabs(r) - 1) < 1e-12)
      y = 1e16;
    else
      y = r > 0 ? d * std::fabs(r) / (std::fabs(r) - 1) : d * std::fabs(r) / (std::fabs(r) + 1);
  }
  if (std::fabs(y) <= 1e-16) y = y >= 0 ? 1e-16 : -1e-16;
  y_ = y;
  double wt = top * (y - tfu_) / y;
  double wb = (d - y) == 0 ? 0 : bot * ((d - y) - tfl_) / (d - y);

  // The web splice carries at least SPLICE_075 of the allowable at the governing edge.
  const double allow = s == 1 ? a_top : a_bot;
  const double f = full_strength_ * allow;
  double& gov = s == 1 ? wt : wb;
  double& oth = s == 1 ? wb : wt;
  double scale = 1;
  if (std::fabs(gov) < f && std::fabs(gov) > 0) {
    scale = f / std::fabs(gov);
    oth *= scale;
    gov = gov >= 0 ? f : -f;
  }
  sig_wt_ = wt;
  sig_wb_ = wb;
  w_.web_top_stress(i_, s) = wt;
  w_.web_bottom_stress(i_, s) = wb;
  w_.stress_scale(s) = scale;
  w_.web_top_level(i_, s) = d - tfu_;
  w_.lower_flange_level(i_, s) = tfl_;
}

WebSplice::Evaluation WebSplice::evaluate(const Layout& in, int s) {
  Evaluation e;
  const double d = depth(), y = y_;
  const double tw = w_.web_thickness(i_, b_);
  double d12t = in.d12t / 1000, d23t = in.d23t / 1000, d12b = in.d12b / 1000, d23b = in.d23b / 1000;
  const double pitch = in.pitch / 1000;
  std::int32_t given = 0;
  for (double* x : {&d12t, &d23t, &d12b, &d23b}) {
    if (*x > 1e-6) {
      ++given;
    } else {
      *x = pitch;
    }
  }
  const bool two_zones = n_ref_ < 0;
  double zt1 = (d - tfu_) - d12t / 2 - sp(du1) / 1000 + (upper_in_ ? tfu_ : 0);
  double zb1 = tfl_ + d12b / 2 + sp(dl1) / 1000 - (lower_in_ ? tfl_ : 0);
  double zt2, zt3, zb2, zb3;
  if (!two_zones) {
    zt2 = zt1 - (d12t + d23t) / 2;
    zt3 = zt2 - (d23t + pitch) / 2;
    zb2 = zb1 + (d12b + d23b) / 2;
    zb3 = zb2 + (pitch + d23b) / 2;
  } else {
    zt2 = zt1 - d12t / 2;
    zb2 = zb1 + d12b / 2;
    zt3 = zt2;
    zb3 = zb2;
  }
  auto sig_top = [&](double z) { return (y - tfu_) == 0 ? 0 : sig_wt_ * (z + y - d) / (y - tfu_); };
  auto sig_bot = [&](double z) { return ((d - y) - tfl_) == 0 ? 0 : sig_wb_ * ((d - y) - z) / ((d - y) - tfl_); };

  // Share widths of the flanges (mm).
  double wt = 0, wb = 0;
  if (automatic_) {
    const double f = share_setting_;
    if (f > 1) {
      wt = wb = f;
    } else if (f > 1e-6) {
      wt = f * (sp(du1) - (upper_in_ ? 1000 * tfu_ : 0));
      wb = f * (sp(dl1) - (lower_in_ ? 1000 * tfl_ : 0));
    }
    t_.spacing(i_, 7) = wt;
    t_.spacing(i_, 8) = wb;
  } else {
    wt = t_.spacing(i_, 7);
    wb = t_.spacing(i_, 8);
  }
  double zs, ht, ss, zs2, hb, ss2;
  if (wt > 1e-6) {
    zs = std::max(zt1 + d12t / 2, (d - tfu_) - wt / 1000);
    ht = (d - tfu_) - zs;
    ss = sig_wt_ + (sig_top(zt1) - sig_wt_) * ht / ((d - tfu_) - zt1);
  } else {
    ht = 0, zs = d - tfu_, ss = sig_wt_;
  }
  if (wb > 1e-6) {
    zs2 = std::min(zb1 - d12b / 2, tfl_ + wb / 1000);
    hb = zs2 - tfl_;
    ss2 = sig_wb_ + (sig_bot(zb1) - sig_wb_) * hb / (zb1 - tfl_);
  } else {
    hb = 0, zs2 = tfl_, ss2 = sig_wb_;
  }
  share_(i_, s, 1) = std::fabs(ht * 500 * tw * (sig_wt_ + ss));
  share_(i_, s, 2) = std::fabs(hb * 500 * tw * (sig_wb_ + ss2));
  share_(i_, s, 3) = std::fabs(ht) * tw;
  share_(i_, s, 4) = std::fabs(hb) * tw;

  auto zone = [&](double z1, double s1, double z2, double s2) { return std::fabs((z1 - z2) * 500 * tw * (s1 + s2)); };
  if (s == 1) {
    e.f[0] = zone(zs, ss, zt1, sig_top(zt1));
    e.f[1] = zone(zt1, sig_top(zt1), zt2, sig_top(zt2));
    e.f[2] = zone(zt2, sig_top(zt2), zt3, sig_top(zt3));
  } else {
    e.f[0] = zone(zs2, ss2, zb1, sig_bot(zb1));
    e.f[1] = zone(zb1, sig_bot(zb1), zb2, sig_bot(zb2));
    e.f[2] = zone(zb2, sig_bot(zb2), zb3, sig_bot(zb3));
  }
  if (two_zones) e.f[1] = e.f[2] = 0;
  const double zs_[8] = {zs, zt1, zt2, zt3, zb3, zb2, zb1, zs2};
  for (int q = 0; q < 8; ++q) {
    e.z[q] = zs_[q];
    e.sigma[q] = q < 4 ? (q == 0 ? ss : sig_top(zs_[q])) : (q == 7 ? ss2 : sig_bot(zs_[q]));
  }

  const std::int32_t rows = in.n + 1 + given;
  e.shear = std::fabs(w_.web_shear_stress(b_, i_)) * 1000 * tw * w_.web_height(i_, b_) / std::max(rows, 1);
  for (int j = 0; j < 3; ++j) {
    e.r[j] = std::sqrt(e.f[j] * e.f[j] + e.shear * e.shear);
    if (bolt_value_ <= 0) {
      e.b[j] = 999999;
      continue;
    }
    const double q = e.r[j] / bolt_value_;
    const double whole = std::trunc(q);
    e.b[j] = static_cast<std::int32_t>(whole) + (q == whole ? 0 : 1);
  }
  e.b[0] = std::max(e.b[0], 2);
  if (std::fabs(w23_) > p_3d_)
    e.pass = e.b[2] <= e.b[0] && e.b[2] <= e.b[1];
  else
    e.pass = std::max(e.b[1], e.b[2]) <= e.b[0];
  return e;
}

void WebSplice::pitch_search(double av, double& p_try, std::int32_t& n) const {
  std::int32_t p_max = 0;
  bolt_max_pitch_cross(name_, p_max, static_cast<std::int32_t>(t_p_ + 0.01), k_, standard_);
  p_max = std::max(p_max, 1);  // a zero factor would never let the count settle
  for (p_try = 170;; p_try -= 5) {
    n = std::max<std::int32_t>(static_cast<std::int32_t>(av / p_try), 1);
    while (av / n > p_max) ++n;
    if (av / n >= p_std_ || !(p_try - 5 > p_std_)) break;
  }
}

void WebSplice::design_state(int s, StateResult& result) {
  const double av = av_[s];
  std::int32_t p_max = 0;
  bolt_max_pitch_cross(name_, p_max, static_cast<std::int32_t>(t_p_ + 0.01), k_, standard_);
  p_max = std::max(p_max, 1);
  const double a12 = std::fabs(w12_), a23 = std::fabs(w23_);
  const double d23_fixed = a23 > p_3d_ ? a23 : 0;
  n_ref_ = 0;
  Evaluation last;
  double d = 0;
  std::int32_t count = 0;
  for (int round = automatic_ ? 1 : 2;; ++round) {
    if (round == 1) {
      const double d12 = a12 > p_3d_ ? a12 : p_std_;
      const double rem = av - 2 * d12 - 2 * d23_fixed;
      if (rem < p_std_) {
        n_ref_ = -1;
        continue;
      }
      for (double offset = 0;;) {
        const double p_try = std::min(170 - offset, rem);
        std::int32_t n = static_cast<std::int32_t>(rem / p_try);
        if (n < 1) n = 1;
        while (rem / n > p_max) ++n;
        t_.spacing(k_, middle_pitch) = rem / n;
        t_.bolts(k_, 3) = n;
        last = evaluate({d12, d23_fixed, d12, d23_fixed, rem / n, n}, s);
        if (last.pass) {
          n_ref_ = last.b[0];
          break;
        }
        offset += 5;
        if (!(p_try - 5 - p_std_ > offset)) {
          n_ref_ = std::max(last.b[1], last.b[2]);
          break;
        }
      }
      continue;
    }
    if (round == 2) {
      if (automatic_) {
        std::int32_t n = 1;
        pitch_search(av, last_p_try_, n);
        t_.bolts(k_, 3) = n;
        t_.plates(k_, 2) = t_p_;
      }
      auto stored = [&] {
        const std::int32_t n = std::max(t_.bolts(k_, 3), 1);
        return Layout{sp(du12), sp(du23), sp(dl12), sp(dl23), sp(middle_pitch), n};
      };
      t_.spacing(k_, middle_pitch) = (av - sp(du12) - sp(dl12) - sp(du23) - sp(dl23)) / std::max(t_.bolts(k_, 3), 1);
      last = evaluate(stored(), s);
      count = last.b[0];
      while (automatic_ && !last.pass) {
        const std::int32_t n = std::max(t_.bolts(k_, 3), 1);
        t_.bolts(k_, 3) = n + 1;
        t_.spacing(k_, middle_pitch) = sp(middle_pitch) * n / (n + 1);
        if (!(sp(middle_pitch) > p_std_ + 5)) {
          count = std::max(last.b[1], last.b[2]);
          break;
        }
        last = evaluate(stored(), s);
        count = last.b[0];
      }
    } else {
      d = round == 3 ? std::min(best_spacing_, last_p_try_) : d - 5;
      while (av - 2 * d < p_std_) {
        d -= 5;
        if (d < p_std_) break;
      }
      const double d12 = a12 > p_3d_ ? a12 : d;
      const double rem = av - 2 * d12 - 2 * d23_fixed;
      std::int32_t n = static_cast<std::int32_t>(rem / last_p_try_);
      double pitch = rem;
      if (n <= 0) {
        n = 1;
      } else {
        while (rem / n > p_max) ++n;
        pitch = rem / n;
      }
      sp(du12) = sp(dl12) = d12;
      sp(du23) = sp(dl23) = d23_fixed;
      sp(middle_pitch) = pitch;
      t_.bolts(k_, 3) = n;
      last = evaluate({d12, d23_fixed, d12, d23_fixed, pitch, n}, s);
      count = last.b[0];
    }
    // Result of the round.
    result.rmax = std::max({last.r[0], last.r[1], last.r[2]});
    result.lines = automatic_ ? count : t_.bolts(k_, 2);
    const bool settled = automatic_ && count == n_ref_;
    if (!automatic_ || n_ref_ < 0 || round >= 50) break;
    if (settled) {
      if (round == 2 && best_spacing_ < 1e50) continue;
      break;
    }
  }
  // Forces per bolt and the zone levels of the last evaluation.
  const double nl = result.lines > 0 ? result.lines : 0;
  const double per[7] = {last.f[0], last.f[1], last.f[2], last.shear, last.r[0], last.r[1], last.r[2]};
  for (int q = 0; q < 7; ++q) w_.bolt_force(i_, s, q + 1) = nl > 0 ? per[q] / nl : 0;
  for (int q = 0; q < 8; ++q) {
    w_.zone_level(i_, s, q + 1) = last.z[q];
    w_.zone_stress(i_, s, q + 1) = last.sigma[q];
  }
}

// Moments of inertia of the web and of the plate per unit thickness about the neutral axis,
// and the thickness that gives the two plates the web's moment of inertia.
void WebSplice::plate_estimate() {
  const int b = side_[1], v = composite_ ? case_[1] : 1;
  const double hw = w_.web_height(i_, b), tw = w_.web_thickness(i_, b);
  const double e = hw / 2 - w_.na_edge_distance(2, b, i_, v);
  const double iw = hw * hw * hw * tw / 12 + hw * tw * e * e;
  const double hp = (2.0 * edge_ + av_[1]) / 1000;
  const double ip = hp * hp * hp / 12 + hp * e * e;
  if (automatic_) {
    const double t = ip > 0 ? std::trunc(500 * iw / ip + 0.99999) : 9;
    t_p_ = std::max(t, 9.0);
  } else {
    t_p_ = t_.plates(k_, 2);
  }
  w_.web_height_used(i_) = hw;
  w_.web_thickness_used(i_) = tw;
  w_.web_offset(i_) = e;
  w_.web_inertia(i_) = iw;
  w_.plate_height_m(i_) = hp;
  w_.plate_inertia_total(i_) = ip;
}

WebSpliceStatus WebSplice::plate_final(int s) {
  const int b = side_[s], c = case_[s];
  const int v = composite_ ? c + 2 * s - 2 : 1;
  const double hw = w_.web_height(i_, b), tw = w_.web_thickness(i_, b);
  const double tfl = w_.flange_thickness(2, b);
  const double e = hw / 2 - w_.na_edge_distance(2, b, i_, v);
  const double iw = hw * hw * hw * tw / 12 + hw * tw * e * e;
  const double hp = (2.0 * edge_ + av_[s]) / 1000;
  const double ep = (hw - hp) / 2 - e - (sp(dl1) - edge_ - (lower_in_ ? 1000 * tfl : 0)) / 1000;
  const double ip = hp * hp * hp / 12 + hp * ep * ep;
  double t = t_p_;
  if (automatic_ && ip > 0) t = std::max(t, std::trunc(500 * iw / ip + 0.99999));
  w_.web_height_used(i_) = hw;
  w_.web_thickness_used(i_) = tw;
  w_.web_offset(i_) = e;
  w_.web_inertia(i_) = iw;
  w_.plate_height_m(i_) = hp;
  w_.plate_offset(i_) = ep;
  w_.plate_inertia_unit(i_) = ip;
  w_.plate_thickness_mm(i_) = t;
  auto stocked = [](double thickness) {
    int whole = static_cast<int>(std::trunc(thickness + 1e-7));
    materials::mat_round_to_standard_thickness(whole);
    return static_cast<double>(whole);
  };
  if (automatic_ && !one_mm_steps_) t = stocked(t);

  const double allowable = std::max(w_.allowable_stress(2, b, c), w_.allowable_stress(1, b, c));
  w_.plate_allowable(i_) = allowable;
  if (automatic_ && !(allowable > 0)) {
    // No thickness can bring the plate stress within a zero or negative allowable.
    const int chk = areas().work_file_unit_area.check_listing_unit;
    chk_write(chk, " ");
    chk_write(chk, " WEB連結板の許容応力度が0以下のため板厚を決められません: 許容応力度 ="_sj + fmt_f(allowable, 10, 2) +
                       " N/mm2, WEB"_sj + std::to_string(i_));
    return WebSpliceStatus::plate_not_sized;
  }
  const double sigma_e = s == 1 ? w_.web_top_stress(i_, s) : w_.web_bottom_stress(i_, s);
  const double ye = w_.na_edge_distance(s == 1 ? 1 : 2, b, i_, v);
  const double axial = w_.web_axial_stress(i_, s);
  const double sigma_ns = w_.stress_scale(s) * axial;
  const double m = ye == 0 ? 0 : (sigma_e - sigma_ns) * iw / ye;
  for (;;) {
    const double ipp = 2 * t * ip / 1000;
    const double sigma_np = (hp * t) == 0 ? 0 : sigma_ns * hw * tw / (hp * t) * 500;
    double y1, y2;
    if (std::fabs(ep) <= 1e-6) {
      y1 = s == 1 ? -hp / 2 : hp / 2;
      y2 = -y1;
    } else {
      y1 = ep > 0 ? ep + hp / 2 : ep - hp / 2;
      y2 = ep >= 0 ? ep - hp / 2 : ep + hp / 2;
    }
    double sigma = (ipp == 0 ? 0 : y1 * m / ipp) + sigma_np, fibre = y1;
    if (std::fabs(axial) > 1e-6) {
      const double sigma2 = (ipp == 0 ? 0 : y2 * m / ipp) + sigma_np;
      if (std::fabs(sigma2) > std::fabs(sigma)) sigma = sigma2, fibre = y2;
    }
    w_.plate_stress(i_) = sigma;
    w_.plate_fibre(i_) = fibre;
    const double height_mm = hp * 1000;
    if (automatic_ || height_mm >= t_.plates(k_, 1)) t_.plates(k_, 1) = height_mm;
    if (automatic_) t_.plates(k_, 2) = t;
    w_.plate_thickness_mm(i_) = t;
    if (automatic_ && std::fabs(sigma) > allowable) {
      if (t >= plate_thickness_limit_mm) {
        const int chk = areas().work_file_unit_area.check_listing_unit;
        chk_write(chk, " ");
        chk_write(chk, " WEB連結板の板厚が"_sj + std::to_string(plate_thickness_limit_mm) +
                           "mmを超えても応力度が許容値に入りません: WEB"_sj + std::to_string(i_));
        return WebSpliceStatus::plate_not_sized;
      }
      t += 1;
      if (!one_mm_steps_) {
        w_.plate_inertia_total(i_) = ipp;
        t = stocked(t);
      }
      continue;
    }
    w_.plate_inertia_total(i_) = ipp;
    return WebSpliceStatus::ok;
  }
}

WebSpliceStatus WebSplice::run() {
  entry_bolts_ = t_.bolts;
  entry_plates_ = t_.plates;
  entry_spacing_ = t_.spacing;
  save_flanges();
  name_ = bolt_name_of(t_.bolts(k_, 1));
  std::int32_t min_edge = 0;
  bolt_min_pitch(name_, p_std_, p_3d_);
  bolt_edge_distance(name_, edge_, min_edge);
  FixedText<20> designation;
  materials::mat_bolt_name_and_value(t_.bolts(k_, 1), materials::text_out(designation), bolt_value_,
                                     w_.is_box_girder ? 1 : 0, k_, settings_);
  bolt_value_ *= 2;  // two splice plates: two shear planes
  if (!automatic_) t_p_ = t_.plates(k_, 2);

  StateResult res[3];
  int chosen = 1;
  for (;;) {
    for (int s = 1; s <= 2; ++s) {
      set_up_state(s);
      if (s == 1) plate_estimate();
      res[s].side = b_;
      res[s].load_case = c_;
      const bool dropped = s == 1 ? std::fabs(sig_wb_) > 2 * std::fabs(sig_wt_) : std::fabs(sig_wt_) > 2 * std::fabs(sig_wb_);
      if (dropped) {
        res[s].rmax = 0;
        if (automatic_) {
          res[s].lines = 0;
          if (s == 1)
            entry_spacing_(k_, du12) = 1e100;
          else
            sp(du12) = 1e100;
        } else {
          res[s].lines = t_.bolts(k_, 2);
        }
        continue;
      }
      design_state(s, res[s]);
      if (s == 1) {
        entry_bolts_ = t_.bolts;
        entry_plates_ = t_.plates;
        entry_spacing_ = t_.spacing;
        if (automatic_) sp(du12) = sp(dl12) = sp(du23) = sp(dl23) = 0;
      }
    }
    // The state that needs more bolt lines governs; on a tie the larger resultant.
    auto spacing_of = [](double du12v, double pitch) { return du12v < 0.001 ? pitch : du12v; };
    const double d1 = spacing_of(entry_spacing_(k_, du12), entry_spacing_(k_, middle_pitch));
    const double d2 = spacing_of(sp(du12), sp(middle_pitch));
    const double dmin = std::min(d1, d2);
    chosen = res[1].lines > res[2].lines ? 1 : res[1].lines < res[2].lines ? 2 : (res[2].rmax > res[1].rmax ? 2 : 1);
    const double d_win = chosen == 1 ? d1 : d2;
    if (automatic_ && d_win - dmin > 0.001 && attempts_ + 1 < 50) {
      ++attempts_;
      sp(du12) = sp(dl12) = sp(du23) = sp(dl23) = 0;
      best_spacing_ = dmin;
      continue;
    }
    break;
  }
  if (chosen == 1) {
    t_.bolts = entry_bolts_;
    t_.plates = entry_plates_;
    t_.spacing = entry_spacing_;
  }
  t_.bolts(k_, 2) = res[chosen].lines;
  w_.governing_side(k_) = res[chosen].side;
  w_.governing_case(k_) = chosen;
  t_.spacing(i_ + 4, 7) = share_(i_, chosen, 1);
  t_.spacing(i_ + 4, 8) = share_(i_, chosen, 2);
  // The plate sizing reads the flange allowables as the substitution of state 2 left them.
  const WebSpliceStatus status = plate_final(chosen);
  if (composite_) restore_flanges();
  return status;
}

}  // namespace

WebSpliceStatus splice_fit_bolt_pattern(int i, Array2<std::int32_t>& bolt_count_table,
                                        Array2<double>& plate_size_table, Array2<double>& spacing_table,
                                        Array3<double>& flange_share_table,
                                        const materials::StandardValuesArea& standard) {
  WebSplice splice(i, {bolt_count_table, plate_size_table, spacing_table}, flange_share_table, standard);
  return splice.run();
}

WebSpliceStatus splice_layout_bolts(int i, Array2<std::int32_t>& bolt_count_table, Array2<double>& plate_size_table,
                                    Array2<double>& spacing_table, Array3<double>& flange_share_table,
                                    const materials::StandardValuesArea& standard) {
  SectionAreas& a = areas();
  SpliceWorkArea& w = a.splice_work_area;
  const bool automatic = truth(a.run_control_area.automatic_splice);
  const SpliceConditionArea& o = a.splice_condition_area;
  const int k = i + 2;
  auto& sp = spacing_table;
  auto& ps = plate_size_table;
  const std::int32_t code = bolt_count_table(k, 1);

  // 1. Distances of the first bolt rows from the flanges: base, flange thickness when the
  //    girder height includes it, and the tightening clearance of the bolt, up to 5 mm.
  double tu = std::max(w.flange_thickness(1, 1), w.flange_thickness(1, 2));
  double tl = std::max(w.flange_thickness(2, 1), w.flange_thickness(2, 2));
  w.flange_clearance[0] = ps(1, 4);
  w.flange_clearance[1] = ps(2, 4);
  materials::mat_bolt_tightening_clearance(tu, tl, w.flange_clearance[0], w.flange_clearance[1], code, 0, standard,
                                           bolt_settings());
  // 2.-3. Bolt name, edge distance, standard and least pitch.
  const std::string name = bolt_name_of(code);
  std::int32_t edge = 0, min_edge = 0, p_std = 0, p_3d = 0;
  bolt_edge_distance(name, edge, min_edge);
  bolt_min_pitch(name, p_std, p_3d);
  // 4.-5. First-row distances and the set special spacings.
  if (automatic) {
    sp(k, du1) = w.flange_clearance[0];
    sp(k, dl1) = w.flange_clearance[1];
    sp(k, du12) = sp(k, dl12) = sp(k, du23) = sp(k, dl23) = 0;
  }
  if (std::fabs(o.web_bolt_1_2_distance_mm) > p_3d) sp(k, du12) = sp(k, dl12) = std::fabs(o.web_bolt_1_2_distance_mm);
  if (std::fabs(o.web_bolt_2_3_distance_mm) > p_3d) sp(k, du23) = sp(k, dl23) = std::fabs(o.web_bolt_2_3_distance_mm);
  // 6. Arrangement and plates.
  const WebSpliceStatus status =
      splice_fit_bolt_pattern(i, bolt_count_table, plate_size_table, spacing_table, flange_share_table, standard);
  // 7. Centre gap of the two bolt groups across the joint.
  if (sp(k, dc) < 79.9 || automatic) {
    double g = std::fabs(o.web_bolt_splice_center_mm);
    if (!(g > 79.9)) {
      g = std::min(sp(1, 1), sp(2, 1));
      if (g < 79.9) g = std::max(sp(1, 1), sp(2, 1));
      if (g < 79.9) g = 90;
    }
    sp(k, dc) = g;
  }
  // 8. Line pitch within the standard and least pitch, else the flanges' common one.
  double& dx = ps(k, 4);
  if (dx < p_3d || dx > p_std) {
    const double f1 = sp(1, 2), f2 = sp(2, 2);
    dx = (std::fabs(f1 - f2) <= 1e-6 && f1 >= p_3d && f1 <= p_std) ? f1 : p_std;
  }
  // 9. Bolt group depth and plate length.
  const std::int32_t lines = bolt_count_table(k, 2);
  const double length = 2.0 * edge + sp(k, dc) + 2.0 * (lines - 1) * dx;
  if (automatic) {
    ps(k, 3) = ps(k, 1) - 2.0 * edge;
    ps(k, 5) = length;
  } else {
    ps(k, 3) = sp(k, du12) + sp(k, dl12) + sp(k, du23) + sp(k, dl23) + bolt_count_table(k, 3) * sp(k, middle_pitch);
    if (ps(k, 5) < 20) ps(k, 5) = length;
  }
  return status;
}

}  // namespace kavo::section
