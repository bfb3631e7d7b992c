// Writes the sample section data files: <examples>/three_span/THREE_SPAN.ZOZ and
// <examples>/fixtures/TWO_GIRDER.ZOZ, or with --spans N the sample bridge lengthened to N
// spans, and prints a summary of the designed girders.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "sample_bridge.hpp"

namespace sb = kavo::sample_bridge;

namespace {

void write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void summary(const sb::BridgeLayout& layout, const sb::BridgeDesign& d) {
  std::printf("%s: %d iterations\n", layout.file_stem.c_str(), d.iterations);
  for (std::size_t g = 0; g < d.girders.size(); ++g) {
    const sb::GirderDesign& gd = d.girders[g];
    std::printf("  %s  slab %.2f haunch %.2f pavement %.2f barriers %.2f  p1 %.2f p2 %.2f kN/m (live width %.3f m)\n",
                sb::girder_name(static_cast<int>(g)).c_str(), gd.loads.slab, gd.loads.haunch, gd.loads.pavement,
                gd.loads.barriers, gd.loads.p1, gd.loads.p2, gd.loads.live_width_m);
    double mmax = -1e30, mmin = 1e30, vmax = 0;
    for (const sb::ElementForces& f : gd.forces)
      for (int end = 0; end < 2; ++end) {
        mmax = std::max(mmax, f.moment[end][0]);
        mmin = std::min(mmin, f.moment[end][1]);
        vmax = std::max({vmax, std::fabs(f.shear[end][0]), std::fabs(f.shear[end][1])});
      }
    std::printf("    moment %.0f / %.0f kN m, shear %.0f kN; dead-load reactions", mmax, mmin, vmax);
    for (double r : gd.reactions_dead_kn) std::printf(" %.0f", r);
    std::printf(" kN; steel %.2f..%.2f kN/m\n", *std::min_element(gd.steel_kn_m.begin(), gd.steel_kn_m.end()),
                *std::max_element(gd.steel_kn_m.begin(), gd.steel_kn_m.end()));
    for (std::size_t s = 0; s < gd.sections.size(); ++s) {
      const sb::SectionPlates& p = gd.sections[s];
      std::printf("    SEC%-3zu U %dx%d %-6s  W %dx%d %-6s  L %dx%d %s\n", s + 1, p.upper_width, p.upper_thickness,
                  p.upper_grade.c_str(), static_cast<int>(layout.web_depth_mm), p.web_thickness, p.web_grade.c_str(),
                  p.lower_width, p.lower_thickness, p.lower_grade.c_str());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // kavo_sample_bridge <examples>: the two files of the repository.
  // kavo_sample_bridge --spans N <folder>: only the N-span bridge, as <folder>/<stem>.ZOZ.
  int spans = 0;
  if (argc == 3 && std::string_view(argv[1]) == "--box") {
    // kavo_sample_bridge --box <examples>: the box-girder example, <examples>/two_span_box/.
    try {
      const sb::BoxBridgeLayout box = sb::two_span_box_layout();
      const sb::BridgeDesign d = sb::design_box_bridge(box);
      write(std::filesystem::path(argv[2]) / "two_span_box" / (box.deck.file_stem + ".ZOZ"),
            sb::box_section_data_file(box, d));
      summary(box.deck, d);
    } catch (const std::exception& e) {
      std::cerr << "kavo_sample_bridge: " << e.what() << "\n";
      return 1;
    }
    return 0;
  }
  if (argc == 3 && std::string_view(argv[1]) == "--composite") {
    // kavo_sample_bridge --composite <examples>: the composite example only.
    try {
      const sb::CompositeLayout layout = sb::two_span_composite_layout();
      const sb::CompositeDesign d = sb::design_composite_bridge(layout);
      write(std::filesystem::path(argv[2]) / "two_span_composite" / (layout.bridge.file_stem + ".ZOZ"),
            sb::composite_data_file(layout, d));
      summary(layout.bridge, d.design);
      for (std::size_t g = 0; g < d.girders.size(); ++g)
        std::printf("  %s secondary pier moments: creep %.1f shrinkage %.1f temperature %.1f kN m\n",
                    sb::girder_name(static_cast<int>(g)).c_str(), d.girders[g].secondary_knm[0],
                    d.girders[g].secondary_knm[1], d.girders[g].secondary_knm[2]);
    } catch (const std::exception& e) {
      std::cerr << "kavo_sample_bridge: " << e.what() << "\n";
      return 1;
    }
    return 0;
  }
  if (argc == 4 && std::string_view(argv[1]) == "--spans") {
    const std::string_view text = argv[2];
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), spans);
    if (ec != std::errc() || end != text.data() + text.size() || spans < 3 || spans > sb::kMaxSpans) {
      std::cerr << "kavo_sample_bridge: --spans takes a whole number from 3 to " << sb::kMaxSpans << "\n";
      return 2;
    }
  } else if (argc != 2) {
    std::cerr << "usage: kavo_sample_bridge [--spans N | --composite | --box] <folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path root = argv[argc - 1];
    if (spans > 0) {
      const sb::BridgeLayout layout = sb::continuous_layout(spans);
      const sb::BridgeDesign d = sb::design_bridge(layout);
      write(root / (layout.file_stem + ".ZOZ"), sb::section_data_file(layout, d));
      summary(layout, d);
      return 0;
    }
    const sb::BridgeLayout three = sb::three_span_layout();
    const sb::BridgeDesign d3 = sb::design_bridge(three);
    write(root / "three_span" / (three.file_stem + ".ZOZ"), sb::section_data_file(three, d3));
    summary(three, d3);
    const sb::BridgeLayout two = sb::two_girder_fixture_layout();
    const sb::BridgeDesign d2 = sb::design_bridge(two);
    write(root / "fixtures" / (two.file_stem + ".ZOZ"), sb::section_data_file(two, d2));
    summary(two, d2);
  } catch (const std::exception& e) {
    std::cerr << "kavo_sample_bridge: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
