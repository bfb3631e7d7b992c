// The result digest work file: one description for writer and reader, so a digest read back
// is the digest written, record groups appear exactly when their conditions hold, and a file
// that ends early or holds a count that does not fit is refused.
#include <gtest/gtest.h>

#include "kavo/platform/headless.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/input/results_digest.hpp"

namespace kavo::section {
namespace {

constexpr ZteCounts counts{2, 3, 1, 2, 2};

// A digest of two girders and three cross lines; girder 2 starts at cross line 2 with one
// element (a girder with a gap in front of it).
ZteDigest sample(bool composite, bool reductions, bool none_case) {
  ZteDigest d;
  const ZteCounts& n = counts;
  int v = 0;
  auto next = [&v] { return 0.5 + ++v; };
  auto fill = [&](auto& a, auto... ext) {
    a.resize(ext...);
    for (std::size_t k = 0; k < a.size(); ++k) a.data()[k] = static_cast<std::remove_reference_t<decltype(a.data()[0])>>(next());
  };
  d.version_date = 20110325;
  d.girder_type = composite ? 3 : 1;
  auto names = [](Array1<Name20>& t, int count, const char* stem) {
    t.resize(count);
    for (int i = 1; i <= count; ++i) t(i) = stem + std::to_string(i);
  };
  names(d.girder_names, n.girders, "G");
  names(d.cross_line_names, n.cross_lines, "C");
  names(d.list3_names, n.list3, "T");
  names(d.line_names, n.lines, "L");
  d.names4 = {Name20("CASE-MAX"), Name20(none_case ? "NONE" : "CASE-MIN"), Name20("PRE-DEAD"), Name20("POST-DEAD")};
  d.first_cross_line.resize(2);
  d.element_count.resize(2);
  d.first_cross_line(1) = 1, d.element_count(1) = 2;
  d.first_cross_line(2) = 2, d.element_count(2) = 1;
  fill(d.cross_line_ints, 3);
  d.further_counts = {7, 8};
  d.centre_scalar = 4;
  fill(d.station, 2, 3);
  fill(d.coords, 2, 3, 3);
  fill(d.support_point_kind, 2, 3);
  d.support_reduction_count = reductions ? 2 : 0;
  fill(d.support_moment_reduction, 2, 3, 4);
  if (!reductions) d.support_moment_reduction.fill(0.0);
  fill(d.girder_discontinuity_flags, 2, 3, 2);
  fill(d.line_discontinuity_flags, 2, 3, 2);
  fill(d.girder_forces, 2, 2, 4, 12);
  fill(d.girder_section_values, 2, 2, 4);
  for (int c = 1; c <= 4; ++c) d.girder_section_values(2, 1, c) = 0.0;  // the gap
  d.cross_member.resize(1, 3);
  d.cross_member(1, 1) = 5, d.cross_member(1, 3) = 7;
  fill(d.cross_forces, 1, 3, 4, 12);
  fill(d.cross_section_values, 1, 3, 4);
  for (int k = 1; k <= 4; ++k)
    for (int c = 1; c <= 12; ++c) d.cross_forces(1, 2, k, c) = 0.0;
  for (int c = 1; c <= 4; ++c) d.cross_section_values(1, 2, c) = 0.0;
  for (std::size_t k = 0; k < d.kind_table.size(); ++k) d.kind_table[k] = static_cast<std::int32_t>(100 + k);
  fill(d.cross_line_tail_ints, 3);
  fill(d.girder_list3, 2, 1, 3);
  fill(d.line_list3, 2, 1, 3);
  d.span_lines.resize(2, 2);
  d.span_lines(1, 1) = 1, d.span_lines(1, 2) = 2, d.span_lines(2, 1) = 2, d.span_lines(2, 2) = 3;
  d.max_support_intervals = 2;
  d.support_line_count.resize(2);
  d.support_lines.resize(2, 3);
  d.support_line_count(1) = 3, d.support_lines(1, 1) = 1, d.support_lines(1, 2) = 2, d.support_lines(1, 3) = 3;
  d.support_line_count(2) = 2, d.support_lines(2, 1) = 2, d.support_lines(2, 2) = 3;
  fill(d.support_reactions, 2, 3, 4, 6);
  for (int k = 1; k <= 4; ++k)
    for (int c = 1; c <= 6; ++c) d.support_reactions(2, 3, k, c) = 0.0;
  d.bearing_cross_line.resize(3, 4);
  for (int k = 1; k <= 4; ++k) d.bearing_cross_line(1, k) = 1, d.bearing_cross_line(3, k) = 3;
  fill(d.bearing_sums, 3, 4, 6);
  for (int k = 1; k <= 4; ++k)
    for (int c = 1; c <= 6; ++c) d.bearing_sums(2, k, c) = 0.0;
  fill(d.deflection_sums, 2, 3, 15);
  fill(d.composite_girder_values, 2, 2, 4);
  fill(d.composite_cross_values, 1, 3, 4);
  if (!composite) d.composite_girder_values.fill(0.0), d.composite_cross_values.fill(0.0);
  else {
    for (int c = 1; c <= 4; ++c) d.composite_girder_values(2, 1, c) = 0.0, d.composite_cross_values(1, 2, c) = 0.0;
  }
  if (none_case) {
    for (int g = 1; g <= 2; ++g)
      for (int j = 1; j <= 2; ++j)
        for (int c = 1; c <= 12; ++c) d.girder_forces(g, j, 2, c) = 0.0;
    for (int j = 1; j <= 3; ++j)
      for (int c = 1; c <= 12; ++c) d.cross_forces(1, j, 2, c) = 0.0;
    for (int g = 1; g <= 2; ++g)
      for (int m = 1; m <= 3; ++m)
        for (int c = 1; c <= 6; ++c) d.support_reactions(g, m, 2, c) = 0.0;
    for (int b = 1; b <= 3; ++b) {
      d.bearing_cross_line(b, 2) = 0;
      for (int c = 1; c <= 6; ++c) d.bearing_sums(b, 2, c) = 0.0;
    }
  }
  d.combination_count = 3;
  d.base_numbers = {1, 7, 3, 3, 1};
  names(d.combination_names, 3, "LC");
  d.camber_count = 2;
  d.camber_names[0] = "A", d.camber_names[1] = "B";
  d.camber_index.resize(3);
  d.camber_index(1) = 2, d.camber_index(3) = 1;
  return d;
}

class Digest : public ::testing::Test {
 protected:
  Digest() {
    platform::HeadlessOptions o;
    o.program_name = "digest-test";
    rt_ = std::make_unique<platform::HeadlessRuntime>(o);
    scope_ = std::make_unique<platform::RuntimeScope>(*rt_);
  }
  AreasGuard guard_;
  std::unique_ptr<platform::HeadlessRuntime> rt_;
  std::unique_ptr<platform::RuntimeScope> scope_;
};

std::vector<unsigned char> bytes_of(ZteDigest d) {
  bool ok = false;
  auto b = zte_bytes(d, counts, ok);
  EXPECT_TRUE(ok);
  return b;
}

TEST_F(Digest, RoundTripOfEveryRecordGroup) {
  for (bool composite : {false, true})
    for (bool reductions : {false, true})
      for (bool none_case : {false, true}) {
        ZteDigest written = sample(composite, reductions, none_case);
        const auto bytes = bytes_of(written);
        ZteDigest read;
        ASSERT_TRUE(zte_from_bytes(bytes, read, counts)) << composite << reductions << none_case;
        // Written again, the digest read back gives the same bytes: every item came back.
        EXPECT_EQ(bytes_of(read), bytes);
        EXPECT_EQ(read.girder_names(2).trimmed(), "G2");
        EXPECT_EQ(read.names4[1].trimmed(), none_case ? "NONE" : "CASE-MIN");
        EXPECT_EQ(read.girder_section_values(2, 2, 4), written.girder_section_values(2, 2, 4));
        EXPECT_EQ(read.support_lines(2, 2), 3);
        EXPECT_EQ(read.support_reactions(1, 3, 4, 6), written.support_reactions(1, 3, 4, 6));
        EXPECT_EQ(read.deflection_sums(2, 3, 15), written.deflection_sums(2, 3, 15));
        EXPECT_EQ(read.camber_index(1), 2);
        if (composite) {
          EXPECT_EQ(read.composite_cross_values(1, 3, 2), written.composite_cross_values(1, 3, 2));
        } else {
          EXPECT_EQ(read.composite_cross_values.size(), 0u);
        }
      }
}

TEST_F(Digest, RecordGroupsFollowTheirConditions) {
  const std::size_t base = bytes_of(sample(false, false, false)).size();
  // Record 19: G x L x 4 reals when reductions were given.
  EXPECT_EQ(bytes_of(sample(false, true, false)).size(), base + 2 * 3 * 4 * 8);
  // Records 38, 39: four reals per girder element (2 + 1) and per cross-beam element (2).
  EXPECT_EQ(bytes_of(sample(true, false, false)).size(), base + (3 + 2) * 4 * 8);
  // A design case "NONE": no records 22 (2 x 2 x 12), 25 (2 x 12), 34 (5 x 6), 35 (3 ints + 2 x 6).
  EXPECT_EQ(bytes_of(sample(false, false, true)).size(),
            base - (2 * 2 * 12 + 2 * 12 + 5 * 6) * 8 - (3 * 4 + 2 * 6 * 8));
}

TEST_F(Digest, TruncatedOrInconsistentFilesAreRefused) {
  ZteDigest d = sample(true, true, false);
  const auto bytes = bytes_of(d);
  for (std::size_t cut : {std::size_t{3}, std::size_t{40}, bytes.size() / 2, bytes.size() - 1}) {
    ZteDigest read;
    EXPECT_FALSE(zte_from_bytes(std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<long>(cut)), read,
                                counts))
        << cut;
  }
  // The load-case count of record 40 beyond what the file holds: refused before the names are
  // allocated.
  ZteDigest huge = sample(false, false, false);
  auto b = bytes_of(huge);
  const std::size_t at = b.size() - (4 + 5 * 4 + 3 * 20 + 4 + 9 * 20 + 3 * 4);
  b[at] = 0xff, b[at + 1] = 0xff, b[at + 2] = 0xff, b[at + 3] = 0x0f;
  ZteDigest read;
  EXPECT_FALSE(zte_from_bytes(b, read, counts));
  EXPECT_EQ(read.combination_names.size(), 0u);
  // A girder whose elements run past the last cross line.
  ZteDigest wrong = sample(false, false, false);
  wrong.element_count(2) = 2;
  bool ok = true;
  zte_bytes(wrong, counts, ok);
  EXPECT_FALSE(ok);
  // A writer's table of the wrong shape is not written.
  ZteDigest shape = sample(false, false, false);
  shape.station.resize(3, 3);
  zte_bytes(shape, counts, ok);
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace kavo::section
