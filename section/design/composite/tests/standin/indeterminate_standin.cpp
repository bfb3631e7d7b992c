// A stand-in for the grillage analysis program in the tests of the indeterminate-force run.
//
//   indeterminate_standin <folder>/<name>_不静定力.ABD 不静定力
//
// It reads from the analysis input the girder and cross-line names ([GRID_GRID]), the girder
// points' coordinates ([GRID_COOR]), the cross lines that bound spans ([GRID_SPAN]; a girder's
// end points are always supports), the member constants of each case (the section-constant
// blocks) and the slab-force rows. Each girder is analysed alone as a continuous beam: the slab
// moment right of each row, up to the next row, is the primary moment M0 of the girder with its
// inner supports released, and the moments X at the inner supports restore the continuity of
// slope there (force method, flexibilities by Simpson's rule, exact for these linear and stepped
// integrands; E is left out of both sides):
//
//   sum_k X_k ∫ m_j m_k / Iy dx = -∫ m_j M0 / Iy dx      (m_j: unit moment at support j)
//
// The secondary moments and shears go to <folder>/<name>_不静定力_計算結果/<name>_不静定力.Z1D
// and .Z3F in the layout the section program reads. With KAVO_STANDIN_FAIL set it writes
// nothing and ends with status 1, like an analysis that stops on its input.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "indeterminate_result_files.hpp"
#include "kavo/cp932.hpp"

namespace {

namespace fs = std::filesystem;
using kavo::section::testing::IndeterminateResultModel;

std::vector<std::string> tokens(const std::string& line) {
  std::string t = line;
  for (char& c : t)
    if (c == ',' || c == '\t' || c == '\r') c = ' ';
  std::istringstream in(t);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool number(const std::string& text, double& v) {
  char* end = nullptr;
  v = std::strtod(text.c_str(), &end);
  return end != text.c_str() && *end == '\0';
}

struct SectionRow {
  int first = 0, last = 0;
  double iy = 0.0;
};
struct ForceRow {
  int cross_line = 0;
  double distance = 0.0, moment_right = 0.0;
};

struct Input {
  std::vector<std::string> girders, cross_lines;
  std::map<std::pair<int, int>, std::array<double, 3>> coordinates;  // (girder, cross line)
  std::vector<int> span_lines;
  std::map<int, std::map<int, std::vector<SectionRow>>> sections;  // case -> girder -> rows
  std::map<int, std::map<int, std::vector<ForceRow>>> forces;      // case -> girder -> rows
};

int index_of(const std::vector<std::string>& names, const std::string& name) {
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? 0 : static_cast<int>(it - names.begin()) + 1;
}

int case_of(const std::string& keyword, const char* const (&keys)[4]) {
  for (int c = 0; c < 4; ++c)
    if (keyword.rfind(keys[c], 0) == 0) return c + 1;
  return 0;
}

bool read_input(const fs::path& path, Input& in) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  static const char* const section_keys[4] = {"[GRID_CREEP_SECTION", "[GRID_SHRINK_SECTION", "[GRID_PLUS_TEMP_SECTION",
                                              "[GRID_MINUS_TEMP_SECTION"};
  static const char* const force_keys[4] = {"[GRID_SLAB_CREEP_FORCE", "[GRID_SLAB_SHRINK_FORCE",
                                            "[GRID_SLAB_PLUS_TEMP_FORCE", "[GRID_SLAB_MINUS_TEMP_FORCE"};
  std::string block, line;
  std::vector<std::string>* pending = nullptr;  // a name list still short of its count
  std::size_t wanted = 0;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> t = tokens(line);
    if (t.empty()) continue;
    if (t[0].rfind("[END", 0) == 0 || t[0].rfind("[end", 0) == 0) {
      block.clear();
      pending = nullptr;
      continue;
    }
    if (t[0][0] == '[') {
      block = t[0];
      continue;
    }
    if (t[0][0] == '!') continue;
    if (block.rfind("[GRID_GRID", 0) == 0) {
      std::size_t from = 0;
      if (t[0] == "GIRDER_N_NAME" || t[0] == "SWAY_N_NAME") {
        pending = t[0] == "GIRDER_N_NAME" ? &in.girders : &in.cross_lines;
        wanted = t.size() > 2 ? static_cast<std::size_t>(std::atoi(t[2].c_str())) : 0;
        from = 3;
      } else if (t[0] == "LINE_N_NAME") {
        pending = nullptr;
        continue;
      }
      for (std::size_t k = from; pending != nullptr && k < t.size() && pending->size() < wanted; ++k)
        pending->push_back(t[k]);
      if (pending != nullptr && pending->size() >= wanted) pending = nullptr;
    } else if (block.rfind("[GRID_COOR", 0) == 0 && t.size() >= 5) {
      std::array<double, 3> xyz{};
      const int g = index_of(in.girders, t[0]), k = index_of(in.cross_lines, t[1]);
      if (g > 0 && k > 0 && number(t[2], xyz[0]) && number(t[3], xyz[1]) && number(t[4], xyz[2]))
        in.coordinates[{g, k}] = xyz;
    } else if (block.rfind("[GRID_SPAN", 0) == 0 && t[0] != "SPAN_LENGTH") {
      for (const auto& name : t)
        if (const int k = index_of(in.cross_lines, name); k > 0) in.span_lines.push_back(k);
    } else if (const int c = case_of(block, section_keys); c > 0 && t.size() >= 7) {
      SectionRow r;
      double area = 0.0;
      const int g = index_of(in.girders, t[0]);
      r.first = index_of(in.cross_lines, t[1]);
      r.last = index_of(in.cross_lines, t[2]);
      if (g == 0 || r.first == 0 || r.last == 0 || !number(t[3], area) || !number(t[4], r.iy)) return false;
      in.sections[c][g].push_back(r);
    } else if (const int cf = case_of(block, force_keys); cf > 0) {
      ForceRow r;
      double negated_left = 0.0;
      const int g = index_of(in.girders, t[0]);
      r.cross_line = t.size() >= 5 ? index_of(in.cross_lines, t[1]) : 0;
      if (g == 0 || r.cross_line == 0 || !number(t[2], r.distance) || !number(t[3], negated_left) ||
          !number(t[4], r.moment_right))
        return false;
      in.forces[cf][g].push_back(r);
    }
  }
  return true;
}

// Solves a x = b by Gaussian elimination with partial pivoting; false when singular.
bool solve(std::vector<std::vector<double>> a, std::vector<double>& b) {
  const std::size_t n = b.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t p = i;
    for (std::size_t r = i + 1; r < n; ++r)
      if (std::fabs(a[r][i]) > std::fabs(a[p][i])) p = r;
    if (std::fabs(a[p][i]) < 1e-300) return false;
    std::swap(a[i], a[p]);
    std::swap(b[i], b[p]);
    for (std::size_t r = i + 1; r < n; ++r) {
      const double f = a[r][i] / a[i][i];
      for (std::size_t k = i; k < n; ++k) a[r][k] -= f * a[i][k];
      b[r] -= f * b[i];
    }
  }
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t k = i + 1; k < n; ++k) b[i] -= a[i][k] * b[k];
    b[i] /= a[i][i];
  }
  return true;
}

struct MemberResult {
  double moment_start = 0.0, moment_end = 0.0, shear = 0.0;
};

// Secondary moments of one girder and case at the ends of its members.
bool analyse(const Input& in, int g, int c, const std::vector<SectionRow>& members, std::vector<MemberResult>& out) {
  const std::size_t nm = members.size();
  std::vector<double> station(nm + 1, 0.0);
  std::vector<int> point(nm + 1, 0);
  point[0] = members[0].first;
  for (std::size_t i = 0; i < nm; ++i) {
    const auto a = in.coordinates.find({g, members[i].first}), b = in.coordinates.find({g, members[i].last});
    if (a == in.coordinates.end() || b == in.coordinates.end() || !(members[i].iy > 0.0)) return false;
    double s = 0.0;
    for (int k = 0; k < 3; ++k) s += (b->second[k] - a->second[k]) * (b->second[k] - a->second[k]);
    station[i + 1] = station[i] + std::sqrt(s);
    point[i + 1] = members[i].last;
  }
  std::vector<std::size_t> supports;  // point positions along the girder
  for (std::size_t i = 0; i <= nm; ++i)
    if (i == 0 || i == nm || std::count(in.span_lines.begin(), in.span_lines.end(), point[i]) > 0) supports.push_back(i);
  const std::size_t unknowns = supports.size() - 2;

  // Primary moment: the right moment of the last row at or before x.
  std::vector<std::pair<double, double>> steps;
  if (const auto byg = in.forces.find(c); byg != in.forces.end())
    if (const auto rows = byg->second.find(g); rows != byg->second.end())
      for (const ForceRow& r : rows->second) {
        const std::size_t i = static_cast<std::size_t>(std::find(point.begin(), point.end(), r.cross_line) - point.begin());
        if (i > nm) return false;
        steps.emplace_back(station[i] + r.distance, r.moment_right);
      }
  auto m0 = [&](double x) {
    double v = 0.0;
    for (const auto& s : steps)
      if (s.first <= x) v = s.second;
    return v;
  };
  auto unit = [&](std::size_t j, double x) {  // unit moment at inner support j (1-based)
    const double a = station[supports[j - 1]], b = station[supports[j]], e = station[supports[j + 1]];
    if (x <= a || x >= e) return 0.0;
    return x <= b ? (x - a) / (b - a) : (e - x) / (e - b);
  };
  std::vector<double> cuts(station);
  for (const auto& s : steps) cuts.push_back(s.first);
  std::sort(cuts.begin(), cuts.end());
  std::vector<std::vector<double>> flex(unknowns, std::vector<double>(unknowns, 0.0));
  std::vector<double> rhs(unknowns, 0.0);
  for (std::size_t q = 0; q + 1 < cuts.size(); ++q) {
    const double xa = cuts[q], xb = cuts[q + 1], xm = (xa + xb) / 2, h = xb - xa;
    if (!(h > 1e-12)) continue;
    std::size_t member = 0;
    while (member + 1 < nm && station[member + 1] <= xm) ++member;
    const double iy = members[member].iy, primary = m0(xm);
    for (std::size_t j = 1; j <= unknowns; ++j) {
      auto simpson = [&](auto f) { return h / 6 * (f(xa) + 4 * f(xm) + f(xb)) / iy; };
      rhs[j - 1] -= simpson([&](double x) { return unit(j, x) * primary; });
      for (std::size_t k = 1; k <= unknowns; ++k)
        flex[j - 1][k - 1] += simpson([&](double x) { return unit(j, x) * unit(k, x); });
    }
  }
  if (unknowns > 0 && !solve(flex, rhs)) return false;
  auto secondary = [&](double x) {
    double v = 0.0;
    for (std::size_t j = 1; j <= unknowns; ++j) v += rhs[j - 1] * unit(j, x);
    return v;
  };
  out.assign(nm, {});
  for (std::size_t i = 0; i < nm; ++i) {
    out[i].moment_start = secondary(station[i]);
    out[i].moment_end = secondary(station[i + 1]);
    out[i].shear = (out[i].moment_end - out[i].moment_start) / (station[i + 1] - station[i]);
  }
  return true;
}

void write_bytes(const fs::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::string(argv[2]) != "不静定力") {
    std::fprintf(stderr, "usage: %s <name>_不静定力.ABD 不静定力\n", argv[0]);
    return 2;
  }
  if (std::getenv("KAVO_STANDIN_FAIL") != nullptr) return 1;
  const fs::path abd = argv[1];
  Input in;
  if (!read_input(abd, in) || in.girders.empty() || in.cross_lines.empty() || in.sections.empty()) {
    std::fprintf(stderr, "indeterminate stand-in: the input cannot be analysed\n");
    return 1;
  }
  const std::int32_t G = static_cast<std::int32_t>(in.girders.size());
  const std::int32_t C = static_cast<std::int32_t>(in.cross_lines.size());
  IndeterminateResultModel model;
  model.girder_count = G;
  model.cross_line_count = C;
  model.type_axis_flags = {false};
  model.element_numbers.assign(static_cast<std::size_t>(G) * static_cast<std::size_t>(C - 1), 0);
  const bool negative_temperature = in.sections.count(4) > 0;
  const char* names[4] = {"クリープ_不静定力", "乾燥収縮_不静定力",
                          negative_temperature ? "温度差正_不静定力" : "温度差_不静定力", "温度差負_不静定力"};
  std::vector<int> cases;
  for (const auto& [c, rows] : in.sections) {
    cases.push_back(c);
    model.case_names.push_back(kavo::utf8_to_cp932(names[c - 1]));
  }
  // Elements: the members of case 1's rows, girder by girder.
  std::vector<std::vector<double>> values;  // per element: 12 values per case
  const auto& members_of = in.sections.begin()->second;
  for (const auto& [g, members] : members_of) {
    std::vector<std::vector<MemberResult>> by_case;
    for (int c : cases) {
      std::vector<MemberResult> r;
      const auto& rows = in.sections[c][g];
      if (rows.size() != members.size() || !analyse(in, g, c, rows, r)) {
        std::fprintf(stderr, "indeterminate stand-in: girder %d cannot be analysed\n", g);
        return 1;
      }
      by_case.push_back(r);
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
      model.element_types.push_back(1);
      const auto element = static_cast<std::int32_t>(model.element_types.size());
      if (members[i].first < C)
        model.element_numbers[static_cast<std::size_t>(g - 1) * static_cast<std::size_t>(C - 1) +
                              static_cast<std::size_t>(members[i].first - 1)] = element;
      std::vector<double> v;
      for (const auto& r : by_case) {
        double f[12] = {};
        f[2] = r[i].shear;             // value 3
        f[4] = r[i].moment_start;      // value 5
        f[8] = -r[i].shear;            // value 9
        f[10] = -r[i].moment_end;      // value 11
        v.insert(v.end(), f, f + 12);
      }
      values.push_back(v);
    }
  }
  std::vector<double> flat;
  for (const auto& v : values) flat.insert(flat.end(), v.begin(), v.end());
  const std::string stem = abd.stem().string();
  const fs::path folder = abd.parent_path() / (stem + "_計算結果");
  fs::create_directories(folder);
  write_bytes(folder / (stem + ".Z1D"), kavo::section::testing::indeterminate_z1d_bytes(model));
  write_bytes(folder / (stem + ".Z3F"),
              kavo::section::testing::indeterminate_z3f_bytes(static_cast<std::int32_t>(values.size()),
                                                              static_cast<std::int32_t>(cases.size()), 12, flat));
  return 0;
}
