// Flange fixed-point distances: the spans between the points where a flange is held
// laterally (the allowable compressive stress of a flange depends on them), and the
// overrides of [SEC_FIXED_DISTANCE] 327.
#include <array>
#include <cmath>
#include <string>

#include "kavo/cp932.hpp"
#include "kavo/section/input/name_lookup.hpp"
#include "kavo/section/input/secblk_readers.hpp"
#include "secblk_support.hpp"

namespace kavo::section {

using namespace secblk;

namespace {

bool section_only(std::int32_t mode) { return mode == -11 || mode == -12 || mode == -13; }

// One row of 327: four names, the side word and one, two or four values.
struct FixedRow {
  std::array<std::string, 4> names;
  std::string side;
  double v[4] = {0, 0, 0, 0};
  bool curved_given = false;
};

bool parse_fixed_row(const BlockReader& block, FixedRow& r) {
  auto& n = r.names;
  if (block.read(n[0], n[1], n[2], n[3], r.side, r.v[0], r.v[1], r.v[2], r.v[3]) == IoStatus::ok) {
    r.curved_given = true;
    return true;
  }
  r.curved_given = false;
  if (block.read(n[0], n[1], n[2], n[3], r.side, r.v[0], r.v[1]) == IoStatus::ok) return true;
  if (block.read(n[0], n[1], n[2], n[3], r.side, r.v[0]) == IoStatus::ok) {
    r.v[1] = r.v[0];
    return true;
  }
  return false;
}

bool automatic_row(const BlockReader& block) { return begins_with(block.line(), "自動"_sj); }

}  // namespace

void zoz_read_sec_fixed_distance(std::int32_t& errors) {
  MainGirderModelArea& m = model();
  RunControlArea& rc = areas().run_control_area;
  const GirderGridArea& gr = grid();
  auto& fd = m.flange_fixed_distance;

  if (section_only(rc.analysis_mode)) {
    for (std::int32_t p = 1; p <= 2; ++p)
      for (std::int32_t side = 1; side <= 2; ++side) {
        put(fd, rc.fixed_distance_upper_m, 1, p, side, 1);
        put(fd, rc.fixed_distance_upper_m, 1, p, side, 3);
        put(fd, rc.fixed_distance_lower_m, 1, p, side, 2);
        put(fd, rc.fixed_distance_lower_m, 1, p, side, 4);
      }
    return;
  }

  // Automatic distances from the fixed points (real panel points) along each girder.
  for (std::int32_t g = 1; g <= gr.main_girder_count; ++g) {
    const std::int32_t first = first_point(g), last = last_point(g);
    if (first < 1 || last < first) continue;
    const bool box = is_box(g, box_code);
    auto fixed = [&](std::int32_t k) { return point_mark(g, k, 1) < 2; };
    for (std::int32_t p = first; p <= last; ++p) {
      std::int32_t next = last;
      for (std::int32_t q = p + 1; q <= last; ++q)
        if (fixed(q)) {
          next = q;
          break;
        }
      std::int32_t prev = first;
      for (std::int32_t q = (p == last ? p - 1 : p); q >= first; --q)
        if (fixed(q)) {
          prev = q;
          break;
        }
      for (std::int32_t side = 1; side <= 2; ++side) {
        const std::int32_t w = box ? side : 1;
        double d;
        if (p == first)
          d = station(g, next, w, box);
        else if (p == last)
          d = station(g, p, w, box) - station(g, prev, w, box);
        else
          d = station(g, next, w, box) - station(g, prev, w, box);
        for (std::int32_t e = 1; e <= 4; ++e) put(fd, d, g, p, side, e);
      }
    }
  }

  BlockReader block(block_spec("[SEC_FIXED", "[sec_fixed",
                               " Unknown input in 327.[SEC_FIXED_DISTANCE] FLG固定点距離の入力或は出力"_sj),
                    input_unit(), check_unit());
  if (!block.find()) return;
  // A factor in value 1 or 2 of any row switches the whole block on.
  while (block.next()) {
    if (automatic_row(block)) continue;
    FixedRow r;
    if (!parse_fixed_row(block, r)) continue;
    const auto factor = [](double v) { return v > -1.0 && v < 0.50001; };
    if (factor(r.v[0]) || factor(r.v[1])) {
      rc.automatic_fixed_distance = 0;
      break;
    }
  }
  if (rc.automatic_fixed_distance > 0) return;

  Array4<std::int32_t> scaled;  // entries a factor has already scaled
  scaled.resize(fd.extent(1), fd.extent(2), fd.extent(3), fd.extent(4));
  const std::string title = "327.[SEC_FIXED_DISTANCE] FLG固定点距離の入力或は出力"_sj;
  block.find();
  while (block.next()) {
    if (automatic_row(block)) continue;
    FixedRow r;
    if (!parse_fixed_row(block, r)) {
      block.report_unknown(errors);
      continue;
    }
    bool ok = true;
    std::array<std::int32_t, 4> ix{};
    for (auto& n : r.names) n = cut256(n);
    zoz_find_girder_pair(r.names, title, errors, check_unit(), ok, ix, gr.main_girder_count, gr.main_girder_names,
                         gr.cross_line_count, gr.cross_line_names);
    if (!ok) {
      block.report_unknown(errors);
      continue;
    }
    order(ix[0], ix[1]);
    order(ix[2], ix[3]);
    if (ix[2] == ix[3]) ix[3] = ix[2] + 1;
    std::int32_t s1 = 1, s2 = 1;
    if (begins_with(r.side, "右"_sj) || begins_with(r.side, "R")) s1 = s2 = 2;
    if (begins_with(r.side, "両"_sj)) s2 = 2;

    for (std::int32_t side = s1; side <= s2; ++side)
      for (std::int32_t g = ix[0]; g <= ix[1]; ++g)
        for (std::int32_t p = ix[2]; p < ix[3]; ++p) {
          if (!inb(fd, g, p, side, 4)) continue;
          auto apply = [&](std::int32_t e, double v) {
            if (v > 0.50001) {
              fd(g, p, side, e) = v;
            } else if (v > -1.0 && scaled(g, p, side, e) < 1) {
              fd(g, p, side, e) *= std::fabs(v);
              scaled(g, p, side, e) = 2;
            }
          };
          apply(2, r.v[1]);
          apply(1, r.v[0]);
          if (r.curved_given) {
            apply(4, r.v[3]);
            apply(3, r.v[2]);
          } else {
            fd(g, p, side, 4) = fd(g, p, side, 2);
            fd(g, p, side, 3) = fd(g, p, side, 1);
          }
        }
  }
}

}  // namespace kavo::section
