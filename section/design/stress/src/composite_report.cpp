// Report paragraphs of the redundant and the statically determinate secondary forces (creep,
// drying shrinkage, temperature difference) of a composite check position, in the RTF of the
// section calculation report. The values come from the report form of the load-case forces;
// this file only formats them.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/io_status.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stress_composite_design.hpp"
#include "kavo/section/report/rtf_lines.hpp"

namespace kavo::section {
namespace {

// A fixed-point text of a 20-character field, left-adjusted and cut at its last non-blank.
std::string field_text(double value, int decimals) { return std::string(trim(fmt_f(value, 20, decimals))); }

const std::string& minus_sign() { return "{\\f11 -}"_sj; }
const std::string& plus_sign() { return "{\\f11 +}"_sj; }
const std::string& times_sign() { return "{\\f11 ×}"_sj; }

std::string minus_text(double value) { return minus_sign() + secondary_magnitude_text(value); }
std::string plus_text(double value) { return plus_sign() + secondary_magnitude_text(value); }

std::string constant_text(const FixedText<32>& text) { return std::string(trim_right(text.view())); }

bool starts_with(const FixedText<20>& text, std::string_view prefix) {
  return text.view().substr(0, prefix.size()) == prefix;
}

// The loading range of a secondary case: drying shrinkage, the positive and the negative
// temperature difference. Creep has none of its own.
const FixedText<20>* loading_range(std::int32_t load_case) {
  const auto& k = areas().design_counts_area;
  if (load_case == 6) return &k.shrink_region;
  if (load_case == 7) return &k.positive_temperature_region;
  if (load_case == 8) return &k.negative_temperature_region;
  return nullptr;
}

std::string temperature_label(std::int32_t load_case, std::int32_t last_case) {
  if (load_case == 8) return "(負)"_sj;
  return last_case == 7 ? std::string() : "(正)"_sj;
}

class Paragraph {
 public:
  explicit Paragraph(int unit) : unit_(unit) {}
  void put(const std::string& record) {
    if (!io_ok(rtf_put(unit_, record))) failed_ = true;
  }
  bool failed() const { return failed_; }

 private:
  int unit_;
  bool failed_ = false;
};

void concrete_area_lines(Paragraph& out, const SecondaryForceParagraph& v) {
  const std::string& label =
      v.full_width ? "コンクリート断面積(全幅を考慮)"_sj : "コンクリート断面積(有効幅を考慮)"_sj;
  out.put("　　"_sj + label + "\\tab {\\i A{\\sub c}}\\tab =\\tab  "_sj +
          secondary_magnitude_text(v.slab_thickness_mm * 0.1) + times_sign() + "(" +
          secondary_magnitude_text(v.width_left_mm * 0.1) + "+" + secondary_magnitude_text(v.width_right_mm * 0.1) +
          ")\\tab =\\tab " + secondary_magnitude_text(v.concrete_area_mm2 * 0.01) + "\\tab cm{\\super 2}\\par");
  out.put("\\pard\\tql\\tx900\\tql\\tx1100\\tqr\\tx2700\\tql\\tx2750\\tqr\\tx7100\\tqr\\tx8100\\tql\\tx8200");
}

std::string dead_load_prefix(const SecondaryForceParagraph& v) {
  return "　　死荷重曲げモーメント\\tab {\\i M{\\sub vd}}\\tab =\\tab "_sj + secondary_signed_text(v.dead_load_moment_knm);
}

void creep_lines(Paragraph& out, const SecondaryForceParagraph& v) {
  const auto& d = areas().design_driver_area;
  const std::string fai = constant_text(d.creep_factor_text_1);
  out.put("{" + dead_load_prefix(v) + "\\tab kN･m}\\par"_sj);
  concrete_area_lines(out, v);
  out.put("　　{\\i N{\\sub c}}\\tab =\\tab {\\i M{\\sub vd}}･{\\i A{\\sub c}}･{\\i d{\\sub vc}}/({\\i n}･{\\i I{\\sub v}})"_sj +
          "\\tab =\\tab " + secondary_signed_text(v.dead_load_moment_knm) + times_sign() + "10{\\super 2}");
  out.put(times_sign() + secondary_magnitude_text(v.concrete_area_mm2 * 0.01) + times_sign() +
          secondary_signed_text(v.slab_centroid_mm[1] * 0.1) + " / (" + constant_text(d.modular_ratio_text) +
          times_sign() + secondary_cm4_text(v.composite_inertia_m4) + ")\\tab =\\tab " +
          minus_text(v.concrete_force_n * 0.001) + "\\tab kN\\par");
  out.put("　　{\\i P{\\sub φ}}\\tab =\\tab {\\i N{\\sub c}}･2{\\f11 φ}{\\sub 1}/(2+{\\f11 φ}{\\sub 1})\\tab =\\tab "_sj +
          minus_text(v.concrete_force_n * 0.001) + times_sign() + "(2" + times_sign() + fai + ") / (2 + " + fai +
          ")\\tab =\\tab " + minus_text(v.axial_force_kn) + "\\tab kN\\par");
  out.put("　　{\\i M{\\sub φ}}\\tab =\\tab {\\i P{\\sub φ}}{\\f11 ×}{\\i d{\\sub vc}}\\tab =\\tab "_sj +
          minus_text(v.axial_force_kn) + times_sign() + secondary_metres_text(v.slab_centroid_mm[2] * 0.001) +
          "\\tab =\\tab " + secondary_magnitude_text(v.secondary_moment_knm) + "\\tab kN･m\\par"_sj);
  out.put("\\pard　　　　ここに，{\\i N{\\sub c}}：\\tab コンクリート軸力の合計\\par"_sj);
  out.put("　　　　　　　　{\\i P{\\sub φ}}, {\\i M{\\sub φ}}：\\tab クリープによる軸力と曲げモーメント\\par"_sj);
}

void shrinkage_lines(Paragraph& out, const SecondaryForceParagraph& v, bool after_dead_load) {
  const auto& d = areas().design_driver_area;
  if (after_dead_load) out.put("{" + dead_load_prefix(v) + "\\tab kN･m > 0, 乾燥収縮荷重作用範囲}\\par"_sj);
  concrete_area_lines(out, v);
  out.put("　　{\\i P}{\\sub 2}\\tab =\\tab {\\i E{\\sub s}} / {\\i n}{\\sub 2}･{\\f11 ε}{\\sub s}･{\\i A{\\sub c}}\\tab =\\tab "_sj +
          constant_text(d.steel_modulus_text_kn) + " / " + constant_text(d.creep_ratio_text_2) + times_sign() +
          constant_text(d.shrinkage_strain_text) + times_sign() + secondary_magnitude_text(v.concrete_area_mm2 * 0.01) +
          "\\tab =\\tab " + minus_text(v.axial_force_kn) + "\\tab kN\\par");
  out.put("　　{\\i M}{\\sub 2}\\tab =\\tab {\\i P}{\\sub 2}{\\f11 ×}{\\i d{\\sub vc}}\\tab =\\tab "_sj +
          minus_text(v.axial_force_kn) + times_sign() + secondary_metres_text(v.slab_centroid_mm[3] * 0.001) +
          "\\tab =\\tab " + secondary_magnitude_text(v.secondary_moment_knm) + "\\tab kN･m\\par"_sj);
  out.put("　　　　ここに，{\\i P}{\\sub 2}, {\\i M}{\\sub 2}：\\tab 乾燥収縮による軸力と曲げモーメント\\par"_sj);
}

void temperature_lines(Paragraph& out, const SecondaryForceParagraph& v, bool after_dead_load) {
  const auto& d = areas().design_driver_area;
  const auto& k = areas().design_counts_area;
  const bool negative_case = v.load_case == 8;
  const std::string label = temperature_label(v.load_case, v.last_secondary_case);
  const std::string axial = negative_case ? plus_text(v.axial_force_kn) : minus_text(v.axial_force_kn);
  const double t = negative_case ? k.temperature_difference_pair[1] : k.temperature_difference_pair[0];
  if (after_dead_load)
    out.put("{" + dead_load_prefix(v) + "\\tab kN･m > 0, 温度差"_sj + label + "荷重作用範囲}\\par"_sj);
  concrete_area_lines(out, v);
  out.put("　　{\\i P{\\sub t}}\\tab =\\tab {\\i E{\\sub s}} / {\\i n}･{\\f11 α}･{\\i t}･{\\i A{\\sub c}}\\tab =\\tab "_sj +
          constant_text(d.steel_modulus_text_kn) + " / " + constant_text(d.modular_ratio_text) + times_sign() +
          constant_text(d.thermal_expansion_text) + times_sign() + secondary_temperature_text(t, !negative_case) +
          times_sign() + secondary_magnitude_text(v.concrete_area_mm2 * 0.01) + "\\tab =\\tab " + axial +
          "\\tab kN\\par");
  out.put("　　{\\i M{\\sub t}}\\tab =\\tab {\\i P{\\sub t}}{\\f11 ×}{\\i d{\\sub vc}}\\tab =\\tab "_sj + axial +
          times_sign() + secondary_metres_text(v.slab_centroid_mm[4] * 0.001) + "\\tab =\\tab " +
          secondary_magnitude_text(v.secondary_moment_knm) + "\\tab kN･m\\par"_sj);
  out.put("　　　　ここに，{\\i P{\\sub t}}, {\\i M{\\sub t}}：\\tab 温度差による軸力と曲げモーメント\\par"_sj);
}

// The line of a case switched off at this position by its loading range: under the
// dead-load-sign rule (and always for creep) the dead-load moment line, under the
// near-support rule the line naming the range.
void exclusion_line(Paragraph& out, const SecondaryForceParagraph& v) {
  const FixedText<20>* range = loading_range(v.load_case);
  if (range == nullptr || starts_with(*range, "後"_sj)) {
    out.put(dead_load_prefix(v) + "\\tab kN･m <= 0, 静定断面力を考慮しない.\\par"_sj);
    return;
  }
  if (!starts_with(*range, "支"_sj)) return;
  if (v.load_case == 6)
    out.put("　　中間支点付近範囲のため，乾燥収縮による静定断面力を考慮しない.\\par"_sj);
  else
    out.put("　　中間支点付近範囲のため，温度差"_sj + temperature_label(v.load_case, v.last_secondary_case) +
            "による断面力を考慮しない.\\par"_sj);
}

}  // namespace

std::string secondary_magnitude_text(double value) { return field_text(std::fabs(value), 1); }

std::string secondary_signed_text(double value) {
  return value < 0.0 ? minus_sign() + secondary_magnitude_text(value) : secondary_magnitude_text(value);
}

// A second moment in m4 as whole cm4, rounded by adding 0.5 and cutting off. Held in 64 bits:
// a girder of 21.47 m4 or more would overflow a 32-bit count.
std::string secondary_cm4_text(double inertia_m4) {
  const double cm4 = std::floor(inertia_m4 * 1.0e8 + 0.5);
  if (!std::isfinite(cm4) || std::fabs(cm4) > 9.0e18) return field_text(cm4, 0);
  return std::string(trim(fmt_i(static_cast<std::int64_t>(cm4), 20)));
}

std::string secondary_metres_text(double value_m) {
  const std::string magnitude = field_text(std::fabs(value_m), 4);
  return value_m < 0.0 ? "(" + minus_sign() + magnitude + ")" : magnitude;
}

// A temperature difference with its sign in brackets; a whole number loses its ".0".
std::string secondary_temperature_text(double value, bool negative) {
  std::string field = fmt_f(std::fabs(value), 20, 1);
  if (field.substr(18, 2) == ".0") field.resize(18);
  return "(" + (negative ? minus_sign() : plus_sign()) + std::string(trim(field)) + ")";
}

int sect_write_secondary_force_paragraphs(int unit, const SecondaryForceParagraph& v) {
  if (v.load_case < 5 || v.load_case > 8 || v.load_case > v.last_secondary_case) return 0;
  Paragraph out(unit);
  out.put("\\pard\\tql\\tx3800\\tqr\\tx4300\\tqr\\tx5300\\tql\\tx5400\\tqr\\tx7100\\tqr\\tx8100\\tql\\tx8200");
  out.put("　　計算用不静定力は格点での不静定力仮定値より線形補間して求める．\\par"_sj);
  out.put("　　不静定曲げモーメント\\tab {\\i M{\\sub x}}\\tab =\\tab "_sj + secondary_signed_text(v.redundant_moment_knm) +
          "\\tab kN･m\\par"_sj);
  out.put("　　不静定せん断力\\tab {\\i S{\\sub x}}\\tab =\\tab "_sj + secondary_signed_text(v.redundant_shear_kn) +
          "\\tab kN\\par");
  if (!v.applied) {
    exclusion_line(out, v);
  } else if (v.load_case == 5) {
    creep_lines(out, v);
  } else {
    const FixedText<20>* range = loading_range(v.load_case);
    const bool after_dead_load = range != nullptr && starts_with(*range, "後"_sj);
    if (v.load_case == 6)
      shrinkage_lines(out, v, after_dead_load);
    else
      temperature_lines(out, v, after_dead_load);
  }
  return out.failed() ? 3 : 0;
}

}  // namespace kavo::section
