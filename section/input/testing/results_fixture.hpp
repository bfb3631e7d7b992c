#pragma once
// Small solver result files for the tests: a two-girder, three-cross-line grid of 8 nodes and
// 8 members (4 girder panels, 3 cross members and a vertical post under G1-C1), two spans,
// three load cases. The files are written here, item by item, as the solver lays them out.
#include <string>
#include <vector>

#include "kavo/cp932.hpp"
#include "kavo/section/input/results_files.hpp"

namespace kavo::section::testing {

struct ResultFixture {
  // Knobs of the model files.
  bool grid = true;
  bool with_tail = true;          // model kind and version date records
  std::int32_t girder_type = 1;   // written into the kind record
  std::int32_t version_date = 20110325;
  std::int32_t pre_members = 2;   // pre-composite members written when the type is composite
  bool model_3d = true;
  bool support_restrained = false;  // vertical restraint of G1-C1 (node 1)
  std::int32_t z3r_values = 7;      // values per reaction record (6 used)
  bool one_span = false;            // one span C1-C3 in place of C1-C2 and C2-C3

  static std::vector<std::string> case_names() {
    return {"前_[死荷重合計]"_sj, "-A活L荷重P1-最大"_sj, "A活L荷重P1-最小"_sj};
  }
  static double end_force(int member, int k, int c) { return 100.0 * member + 10.0 * k + c; }
  static double reaction(int node, int k, int c) { return 1000.0 * node + 10.0 * k + c; }
  static double displacement(int node, int k, int c) { return 0.001 * (node * 100 + k * 10 + c); }

  std::vector<unsigned char> z1d() const {
    ResultSink s;
    s.text("TEST MODEL"_sj, 256);
    for (int i = 0; i < 9; ++i) s.integer(0);
    const auto names = case_names();
    s.integer(static_cast<std::int32_t>(names.size()));
    for (const auto& n : names) s.name(Name20(n));
    s.integer(1);
    s.name(Name20("SECOND"));
    s.integer(8);  // nodes
    s.integer(8);  // members
    const char* node_names[] = {"N1", "C2-G1", "N3", "C1-G2", "C2-G2", "A2-G2", "G1-C1", "G1-C1B"};
    for (const char* n : node_names) s.name(Name20(n));
    for (int m = 1; m <= 8; ++m) s.name(Name20("M" + std::to_string(m)));
    for (int k = 1; k <= 8; ++k) s.integer(k);
    for (int k = 1; k <= 8; ++k) s.integer(10 + k);
    for (int m = 1; m <= 8; ++m) {
      s.real(0.5 * m);
      s.integer(m == 2 ? 2 : 1);  // member 2 has the turned section
      s.integer(0);
    }
    s.integer(2);  // sections
    s.integer(1);  // materials
    s.logical(false);
    for (int c = 1; c <= 4; ++c) s.real(1.0 + c);
    s.logical(true);
    for (int c = 1; c <= 4; ++c) s.real(10.0 + c);
    s.real(2.0e8);
    s.real(0.3);
    s.logical(grid);
    if (grid) {
      s.integer(-1);  // after-composite base: the fourth design case is 1
      s.integer(7);
      s.integer(-1);  // P < 0: the dead-load-before case follows
      s.integer(3);   // bending-minimum base
      s.integer(1);   // dead load before composite action
      s.integer(one_span ? 1 : 2);  // spans
      s.integer(2);   // count4
      s.integer(1);   // count3
      s.integer(2);   // girders
      s.integer(3);   // cross lines
      s.integer(11);
      s.integer(12);
      const int nodes[2][3] = {{1, 2, 3}, {4, 5, 6}};
      for (auto& row : nodes)
        for (int n : row) s.integer(n);
      for (int k = 0; k < 6; ++k) s.integer(70 + k);
      s.integer(1), s.integer(2), s.integer(3), s.integer(4);  // girder panels
      s.integer(5), s.integer(6), s.integer(7);                 // cross members
      s.name(Name20("L1")), s.name(Name20("L2"));
      s.name(Name20("T1"));
      s.name(Name20("G1")), s.name(Name20("G2"));
      s.name(Name20("C1")), s.name(Name20("C2")), s.name(Name20("C3"));
      for (int j = 1; j <= 3; ++j) s.integer(30 + j);
      for (int l = 1; l <= 2; ++l)
        for (int c = 1; c <= 3; ++c) s.real(l * 10 + c);
      for (int g = 1; g <= 2; ++g)
        for (int c = 1; c <= 3; ++c) s.real(100 + g * 10 + c);
      if (one_span) {
        s.real(45.0);
        s.integer(1), s.integer(3), s.integer(0), s.integer(0);
      } else {
        s.real(20.0), s.real(25.0);
        s.integer(1), s.integer(2), s.integer(2), s.integer(3), s.integer(0), s.integer(0);
      }
      s.integer(99);
      for (int j = 1; j <= 3; ++j) s.real(j), s.real(-j);
      s.integer(2), s.integer(5), s.integer(6);  // the short list
    }
    if (!with_tail) return s.bytes();
    s.name(Name20("SEC1")), s.name(Name20("SEC2")), s.name(Name20("MAT1"));
    s.logical(model_3d);
    for (int j = 1; j <= 3; ++j) s.integer(40 + j);
    for (int m = 1; m <= 8; ++m) s.real(1.5 * m);
    for (int k = 0; k < 20; ++k) s.integer(200 + k);
    s.integer(version_date);
    s.integer(1), s.integer(2), s.integer(3), s.integer(4), s.integer(5);
    s.integer(girder_type);
    if (girder_type == 3) {
      s.integer(0);
      s.integer(pre_members);
      for (int m = 1; m <= pre_members; ++m) s.name(Name20("M" + std::to_string(m == 1 ? 3 : 1)));
      for (int m = 1; m <= pre_members; ++m) s.integer(m == 1 ? 2 : 1);
      s.integer(2);
      s.integer(0);
      for (int c = 1; c <= 4; ++c) s.real(20.0 + c);
      s.integer(1);
      for (int c = 1; c <= 4; ++c) s.real(30.0 + c);
    }
    return s.bytes();
  }

  std::vector<unsigned char> z1f() const {
    ResultSink s;
    s.integer(8);
    const int ends[8][3] = {{1, 2, 0}, {2, 3, 0}, {4, 5, 0}, {5, 6, 0}, {1, 4, 0}, {2, 5, 0}, {3, 6, 0}, {7, 8, 0}};
    for (auto& e : ends)
      for (int n : e) s.integer(n);
    for (int k = 0; k < 8 * 12; ++k) s.integer(k);
    return s.bytes();
  }

  std::vector<unsigned char> z1r() const {
    ResultSink s;
    s.integer(8);
    const double xyz[8][3] = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 3, 0}, {10, 3, 0}, {20, 3, 0}, {0, 0, 0}, {0.005, 0, -2}};
    for (auto& p : xyz)
      for (double v : p) s.real(v);
    for (int k = 1; k <= 8; ++k) s.integer(k);
    for (int n = 1; n <= 8; ++n)
      for (int c = 1; c <= 6; ++c) {
        bool restrained = (n == 4 || n == 5 || n == 6) && c == 3;
        if (n == 1 && c == 3) restrained = support_restrained;
        s.integer(restrained ? 1 : 0);
      }
    return s.bytes();
  }

  std::vector<unsigned char> z3f() const {
    ResultSink s;
    s.integer(8), s.integer(0), s.integer(12);
    for (int m = 1; m <= 8; ++m)
      for (int k = 1; k <= 3; ++k)
        for (int c = 1; c <= 12; ++c) s.real(end_force(m, k, c));
    return s.bytes();
  }

  std::vector<unsigned char> node_file(double (*value)(int, int, int), int values) const {
    ResultSink s;
    s.integer(8), s.integer(0), s.integer(values);
    for (int n = 1; n <= 8; ++n)
      for (int k = 1; k <= 3; ++k)
        for (int c = 1; c <= values; ++c) s.real(c <= 6 ? value(n, k, c) : -1.0);
    return s.bytes();
  }
  std::vector<unsigned char> z3r() const { return node_file(&reaction, z3r_values); }
  std::vector<unsigned char> z3d() const { return node_file(&displacement, 6); }
};

inline std::vector<unsigned char> cut(std::vector<unsigned char> bytes, std::size_t n) {
  bytes.resize(std::min(n, bytes.size()));
  return bytes;
}

}  // namespace kavo::section::testing
