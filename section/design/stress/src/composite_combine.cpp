// Load-case sums of the stored stress components of a composite girder.
#include <cmath>

#include "composite_internal.hpp"
#include "kavo/section/design/stress_composite.hpp"

namespace kavo::section {

namespace composite {

Layout layout() {
  const auto& k = areas().design_counts_area;
  Layout l;
  l.temperature_code = k.temperature_case_code == 4 ? 4 : 3;
  l.set_size = l.temperature_code == 4 ? 8 : 7;
  l.component_count = k.stress_component_count;
  l.first_safety = k.first_extra_component;
  l.case_count = k.load_case_count;
  l.excluded_case = k.excluded_load_case;
  return l;
}

// Sum of case base (1..9) at one value of a record. shift moves every component but 3 into the
// reinforcement set; with_pre adds c3 (dead load before composite action, steel alone). The
// negative-temperature case subtracts c7 when there is one temperature component, in every
// kernel (the shear included), so that it differs from the positive case.
double case_sum(std::span<const double> record, int stride, int slot, int base, int shift, bool with_pre,
                const Layout& l) {
  auto c = [&](int k) {
    const int kk = k == 3 ? 3 : k + shift;
    return record[static_cast<std::size_t>((kk - 1) * stride + slot)];
  };
  if (base == 1) return with_pre ? c(3) : 0.0;
  double s = base <= 5 ? c(1) : c(2);
  if (with_pre) s += c(3);
  const int step = base <= 5 ? base - 1 : base - 5;  // 1 plain, 2 + creep and shrinkage, 3/4 + temperature
  if (step >= 2) {
    s += c(5);
    s += c(6);
  }
  if (step == 3) s += c(7);
  if (step == 4) {
    if (l.temperature_code == 4)
      s += c(8);
    else
      s -= c(7);
  }
  return s;
}

double safety_extreme(std::span<const double> record, int stride, int slot, const Layout& l) {
  double best = 0.0;
  for (int k = l.first_safety; k <= l.first_safety + 3; ++k) {
    const double v = record[static_cast<std::size_t>((k - 1) * stride + slot)];
    if (k == l.first_safety || std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

}  // namespace composite

namespace {

using composite::case_sum;
using composite::Layout;

// Case base and set shift of a code: codes 1..9 the first set, 12..19 cases 2..9 shifted.
bool split_code(int code, const Layout& l, int& base, int& shift) {
  if (code >= 1 && code <= 9) {
    base = code;
    shift = 0;
    return true;
  }
  if (code >= 12 && code <= 19) {
    base = code - 10;
    shift = l.set_size;
    return true;
  }
  return false;
}

void four_fibre_pair(std::int32_t code, std::span<const double> record, int first_fibre, bool safety, double& a,
                     double& b) {
  const Layout l = composite::layout();
  if (code == 10 && safety) {
    a = composite::safety_extreme(record, 4, first_fibre - 1, l);
    b = composite::safety_extreme(record, 4, first_fibre, l);
    return;
  }
  int base = 0, shift = 0;
  if (!split_code(code, l, base, shift)) return;
  a = case_sum(record, 4, first_fibre - 1, base, shift, true, l);
  b = case_sum(record, 4, first_fibre, base, shift, true, l);
}

}  // namespace

void sect_combine_flange_pair(std::int32_t code, std::span<const double> record, double& upper, double& lower) {
  four_fibre_pair(code, record, 1, true, upper, lower);
}

void sect_combine_record(std::int32_t code, std::span<const double> record, double& upper, double& lower) {
  four_fibre_pair(code, record, 3, false, upper, lower);
}

void sect_combine_web_edge(std::int32_t code, std::span<const double> record, double& upper) {
  double lower = 0.0;
  four_fibre_pair(code, record, 3, false, upper, lower);
}

void sect_combine_stress(std::int32_t point, std::int32_t code, std::span<const double> pair_record, double& value) {
  const Layout l = composite::layout();
  value = 0.0;
  if (code < 1 || code > 9 || point < 1 || point > 2) return;
  value = case_sum(pair_record, 2, point - 1, code, 0, true, l);
}

void sect_combine_slab_pair(std::int32_t code, std::span<const double> pair_record, double& upper, double& lower) {
  const Layout l = composite::layout();
  upper = 0.0;
  lower = 0.0;
  if (code == 10) {
    upper = composite::safety_extreme(pair_record, 2, 0, l);
    lower = composite::safety_extreme(pair_record, 2, 1, l);
    return;
  }
  if (code < 2 || code > 9) return;
  upper = case_sum(pair_record, 2, 0, code, 0, false, l);
  lower = case_sum(pair_record, 2, 1, code, 0, false, l);
}

void sect_combine_slab_pair_cracked(std::int32_t code, std::span<const double> pair_record, double& upper,
                                    double& lower) {
  const Layout l = composite::layout();
  upper = 0.0;
  lower = 0.0;
  if (code < 12 || code > 19) return;
  upper = case_sum(pair_record, 2, 0, code - 10, l.set_size, false, l);
  lower = case_sum(pair_record, 2, 1, code - 10, l.set_size, false, l);
}

void sect_safety_combination(double d1, double d2, double live, double e1, double e2, double e3, double e4,
                             double& result) {
  const double terms[6] = {2.0 * live, 1.3 * (d1 + d2), e1, e2, e3, e4};
  double positive = 0.0, negative = 0.0;
  for (double t : terms) {
    if (t > 0.0) positive += t;
    if (t < 0.0) negative += t;
  }
  result = std::fabs(positive) > std::fabs(negative) ? positive : negative;
}

}  // namespace kavo::section
