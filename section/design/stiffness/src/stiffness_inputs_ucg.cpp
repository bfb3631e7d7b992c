// The stiffness of the designed main girders handed back to RE-VIZA as MEMBER rows of its .UCG
// file. RE-VIZA owns every other line of that file: they are carried over as they stand.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "kavo/atomic_save.hpp"
#include "kavo/cp932.hpp"
#include "kavo/edit_format.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/design/stiffness_inputs.hpp"
#include "kavo/units.hpp"
#include "stiffness_inputs_ucg_rows.hpp"

namespace kavo::section {
namespace {

namespace pf = platform;

bool work_real_inside(const WorkArray& w, long g, long k, long c) {
  if (!w.allocated || w.element != WorkElement::real || w.rank != 3) return false;
  const long idx[3] = {g, k, c};
  for (int d = 0; d < 3; ++d)
    if (idx[d] < w.lower[d] || idx[d] >= w.lower[d] + w.extent[d]) return false;
  return true;
}
double work_real(int number, long g, long k, long c) {
  WorkArray& w = areas().work_array_area(number);
  return work_real_inside(w, g, k, c) ? w.real(g, k, c) : 0.0;
}

// Work arrays of the stage-1 constants: assumed Iy 44, J 46; designed Iy 244, J 246.
constexpr int assumed_iy = 44, assumed_j = 46, actual_iy = 244, actual_j = 246;

std::vector<std::string> new_member_rows() {
  const auto& a = areas();
  const auto& m = a.main_girder_model_area;
  const double p = a.stiffness_compare_area.actual_share;
  std::vector<std::string> rows;
  for (std::int32_t g = 1; g <= a.girder_grid_area.main_girder_count; ++g) {
    if (!m.first_cross_line.in_bounds({g}) || !m.panel_count.in_bounds({g})) continue;
    const std::int32_t first = m.first_cross_line(g);
    for (std::int32_t k = first; k <= first + m.panel_count(g) - 1; ++k) {
      // Each share is divided by 100 before the two are added, as RE-VIZA's own exchange does.
      const double iy = work_real(actual_iy, g, k, 1) * p / 100.0 + work_real(assumed_iy, g, k, 1) * (100.0 - p) / 100.0;
      const double j = work_real(actual_j, g, k, 1) * p / 100.0 + work_real(assumed_j, g, k, 1) * (100.0 - p) / 100.0;
      rows.push_back(ucg_member_row(100 * k + g, 100 * (k + 1) + g, iy, j, g));
    }
  }
  return rows;
}

std::string_view without_trailing_blanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The message box of a file that cannot be read or replaced: true to try again.
bool try_again(const std::string& file) {
  if (!pf::has_runtime()) return false;
  const std::string text = std::string("TEMP File used for KAVO analysis = \\n ") + file + "\n" +
                           "is opened by other program! ";
  return pf::rt().message_box(text, "Write Error: please close it and try again(CANCELの場合は剛度更新しません）"_sj,
                              pf::MsgButtons::ok_cancel, pf::MsgIcon::stop) == pf::answer_ok;
}

bool file_exists(const std::string& cp932_path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(native_path(cp932_path), ec);
}

}  // namespace

std::string ucg_member_row(std::int64_t from, std::int64_t to, double iy, double j, std::int32_t g) {
  return "MEMBER    " + fmt_i(from, 5) + fmt_i(to, 5) + ucg_fixed_field(iy) + ucg_fixed_field(j) + fmt_i(g, 5) +
         fmt_i(0, 5) + fmt_i(0, 5) + fmt_i(0, 5);
}

std::string ucg_fixed_field(double v) {
  // A value too large for six decimals gives up decimals, not columns: RE-VIZA reads fixed
  // columns, and a wider field would shift every field after it.
  for (int d = 6; d >= 0; --d) {
    std::string s = fmt_f(v, 10, d);
    if (s.find('*') == std::string::npos) return s;
  }
  return fmt_f(v, 10, 6);  // asterisks: a value no F10 field holds is refused by any reader
}

bool ucg_read_member_girder(std::string_view line, std::int32_t& girder) {
  // Columns of the MEMBER layout after the leading blanks; blanks inside a field are ignored
  // and a field past the end of the line reads as 0.
  std::size_t lead = line.find_first_not_of(' ');
  if (lead == std::string_view::npos) return false;
  line.remove_prefix(lead);
  const auto field = [&](std::size_t from, std::size_t width) {
    std::string f;
    for (std::size_t c = from; c < from + width && c < line.size(); ++c)
      if (line[c] != ' ') f += line[c];
    return f;
  };
  const auto integer = [](const std::string& f, long long& v) {
    if (f.empty()) return v = 0, true;
    std::size_t i = (f[0] == '+' || f[0] == '-') ? 1 : 0;
    if (i == f.size()) return false;
    for (std::size_t c = i; c < f.size(); ++c)
      if (f[c] < '0' || f[c] > '9') return false;
    v = std::stoll(f);
    return true;
  };
  const auto real = [](std::string f) {
    if (f.empty()) return true;
    for (char& c : f)
      if (c == 'D' || c == 'd') c = 'E';
    char* end = nullptr;
    std::strtod(f.c_str(), &end);
    return end == f.c_str() + f.size();
  };
  long long n1 = 0, n2 = 0, g = 0, z = 0;
  if (!integer(field(10, 5), n1) || !integer(field(15, 5), n2) || !real(field(20, 10)) || !real(field(30, 10)) ||
      !integer(field(40, 5), g))
    return false;
  for (std::size_t c = 45; c < 60; c += 5)
    if (!integer(field(c, 5), z)) return false;
  if (g > 2147483647LL || g < -2147483647LL) return false;
  girder = static_cast<std::int32_t>(g);
  return true;
}

std::string ucg_merge_member_rows(std::string_view old_bytes, const std::vector<std::string>& rows) {
  std::vector<std::string> lines, ends;
  split_lines(old_bytes, lines, ends);
  std::string eol = "\r\n";
  if (!ends.empty() && !ends.front().empty()) eol = ends.front();

  std::vector<std::pair<std::string, std::string>> out;
  bool placed = false;
  const auto place_rows = [&] {
    for (const std::string& r : rows) out.emplace_back(r, eol);
    placed = true;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t lead = line.find_first_not_of(' ');
    const bool member = lead != std::string_view::npos && line.substr(lead, 6) == "MEMBER";
    if (member) {
      if (!placed) place_rows();
      std::int32_t g = 0;
      // A main-girder row gives way to the new rows; a row that does not read as a MEMBER
      // row is RE-VIZA's business and stays.
      if (ucg_read_member_girder(line, g) && g >= 1) continue;
    }
    out.emplace_back(std::string(without_trailing_blanks(line)), ends[i]);
  }
  if (!placed) place_rows();

  std::string bytes;
  for (std::size_t i = 0; i < out.size(); ++i) {
    bytes += out[i].first;
    bytes += (out[i].second.empty() && i + 1 < out.size()) ? eol : out[i].second;
  }
  return bytes;
}

std::string ucg_write_stiffness_rows(std::int32_t& request_code) {
  const std::string path = areas().run_file_names_area.input_base_path.trimmed_str();
  const std::string reviza = path + ".UCG";
  const bool merge = request_code == 1 && file_exists(reviza);
  const std::string target = merge ? reviza : path + "_UC_GRID_剛度更新用.UCG"_sj;
  const std::vector<std::string> rows = new_member_rows();

  // The old RE-VIZA file is read whole and replaced in one atomic save, so that a failure
  // leaves it as it was; the save's own temporary file stands for the work copy.
  for (;;) {
    std::string bytes;
    bool ready = true;
    if (merge) {
      std::string old, reason;
      ready = read_whole_file(target, old, reason);
      if (ready) bytes = ucg_merge_member_rows(old, rows);
    } else {
      for (const std::string& r : rows) bytes += r + "\r\n";
    }
    if (ready && save_bytes(target, bytes)) return target;
    if (!try_again(target)) {
      request_code = 0;
      return {};
    }
  }
}

}  // namespace kavo::section
