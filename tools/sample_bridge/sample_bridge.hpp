#pragma once
// Generator of the sample section data files: a steel plate-girder bridge described by a few
// engineering numbers (spans, girders, deck, loads) is analysed as continuous beams under
// dead load and the B live load with the suite's own beam analysis, its plates are sized by
// the allowable-stress rules of the highway bridge design code, and the whole section data
// file of a standalone ("単独") run is written: control and option blocks, grid, coordinates,
// girder height, stiffeners, splices, plates and the six section-force blocks.
#include <string>
#include <string_view>
#include <vector>

namespace kavo::sample_bridge {

// A field splice placed as the input method 1 of the splice block writes it: the middle of
// the interval after vertical stiffener `stiffener` of the panel that starts at cross line
// `cross_line` (0-based).
struct SplicePoint {
  int cross_line = 0;
  int stiffener = 0;
};

struct BridgeLayout {
  std::string file_stem;               // file name without ".ZOZ"
  std::string title;                   // UTF-8, first line of the data file
  std::vector<double> spans_m;         // span lengths between bearing lines
  double panel_m = 5.0;                // cross-beam spacing; every span is a multiple of it
  int girder_count = 4;
  double girder_spacing_m = 2.6;
  double roadway_m = 9.0;              // carriageway between the curbs
  double barrier_width_m = 0.5;        // curb and wall railing on each side
  double web_depth_mm = 2300;          // constant web depth (flanges outside the height)
  int vstiff_per_panel = 3;            // intermediate vertical stiffeners per panel
  int hstiff_rows = 1;                 // horizontal stiffener rows assumed in the web ratio
  std::vector<SplicePoint> splices;    // in order along the girder
  int girder_end_mm = 400;             // girder end beyond the bearing line
  int abutment_gap_mm = 150;           // girder end to the abutment face

  // Dead loads (highway bridge design code, unit weights of materials).
  double slab_thickness_m = 0.24;
  double concrete_kn_m3 = 24.5;
  double haunch_kn_m = 1.2;            // per girder
  double haunch_height_m = 0.08;
  double pavement_m = 0.075;
  double asphalt_kn_m3 = 22.5;
  double barrier_kn_m = 4.9;           // curb, wall railing and handrail of one side
  double steel_kn_m3 = 77.0;
  double steel_allowance = 1.15;       // stiffeners, splices and welds over the plates
  double cross_members_kn_m = 0.5;     // cross beams and bracing, per girder

  // B live load: p1 10 kN/m2 (moment; the shear factor 1.2 is the analysis's), loading
  // length 10 m; p2 3.5 kN/m2 up to 80 m; full intensity on 5.5 m, half on the rest.
  double p1_kn_m2 = 10.0;
  double p2_kn_m2 = 3.5;
  double main_load_width_m = 5.5;

  double elastic_modulus_kn_m2 = 2.0e8;
};

// Plates of one girder section; widths and thicknesses in mm, grades as written.
struct SectionPlates {
  int upper_width = 0, upper_thickness = 0;
  int lower_width = 0, lower_thickness = 0;
  int web_thickness = 0;
  std::string upper_grade, lower_grade, web_grade;
  bool operator==(const SectionPlates&) const = default;
};

// Section forces of one element (panel) of a girder: values at the element start and end
// for the four cases of the force blocks (dead + live maximum, dead + live minimum, dead load
// before and after composite action). Moments in kN m, sagging positive; shears in kN,
// positive where the moment rises along the girder.
struct ElementForces {
  double moment[2][4] = {};  // [start, end][max, min, pre-dead, post-dead]
  double shear[2][4] = {};
};

// Per-girder line loads of the transverse distribution (kN/m).
struct GirderLoads {
  double slab = 0, haunch = 0, pavement = 0, barriers = 0;
  double p1 = 0, p2 = 0;  // live-load line intensities for p1 (moment) and p2
  double live_width_m = 0;
};

struct GirderDesign {
  GirderLoads loads;
  std::vector<SectionPlates> sections;    // between splices, start to end
  std::vector<double> steel_kn_m;         // per element
  std::vector<ElementForces> forces;      // per element
  std::vector<double> reactions_dead_kn;  // per support, pre + post dead load
};

struct BridgeDesign {
  std::vector<double> stations_m;          // cross lines
  std::vector<std::string> cross_line_names;
  std::vector<int> support_lines;          // 0-based cross lines of the bearings
  std::vector<double> splice_stations_m;
  std::vector<GirderDesign> girders;
  int iterations = 0;
};

// Cross-line and girder names of the data file.
std::vector<std::string> cross_line_names(const BridgeLayout& layout);
std::string girder_name(int g);  // 0-based: "G1" ...

// The lever-rule share of girder g (0-based) for a unit load at transverse position t (m
// from the left deck edge).
double lever_share(const BridgeLayout& layout, int g, double t);

// Line loads of girder g from the deck loads and the B live load.
GirderLoads girder_loads(const BridgeLayout& layout, int g);

// Analysis and plate sizing, repeated until the plates no longer change. Throws
// std::runtime_error when the analysis fails or a section cannot be sized.
BridgeDesign design_bridge(const BridgeLayout& layout);

// The section data file as cp932 bytes with CR LF line ends.
std::string section_data_file(const BridgeLayout& layout, const BridgeDesign& design);

// One row of a force block as the rewrite writes it (two blanks, names in ten-byte columns,
// eight values in a field form chosen from the largest magnitude).
std::string force_row(std::string_view girder, std::string_view cross_line, const double (&values)[8]);

// Continuous-beam analysis of one girder line on its bearing lines (0-based cross lines): the
// dead load before and after composite action per element (kN/m) and the B live load (p1, p2
// line intensities, kN/m) over influence lines with impact. Forces rounded as the file holds them.
struct GirderAnalysis {
  std::vector<ElementForces> forces;      // per element
  std::vector<double> reactions_dead_kn;  // per support, pre + post dead load
};
GirderAnalysis analyse_girder_line(const BridgeLayout& layout, const std::vector<double>& stations_m,
                                   const std::vector<int>& support_lines, const std::vector<std::string>& names,
                                   const std::vector<double>& inertia_m4, const std::vector<double>& pre_dead_kn_m,
                                   const std::vector<double>& post_dead_kn_m, double p1_kn_m, double p2_kn_m);

// Writing a data file: a UTF-8 text padded to `width` cp932 bytes (at least one blank), a number
// with `decimals` decimals and no blanks, and the lines of a file, written as cp932 with CR LF.
std::string pad(std::string_view utf8, std::size_t width);
std::string num(double v, int decimals);
struct Writer {
  std::vector<std::string> lines;  // UTF-8
  void add(std::string s) { lines.push_back(std::move(s)); }
  // A key row of an option block: key, note and value in the columns of the other rows.
  void key(std::string_view k, std::string_view note, std::string_view value);
  std::string text() const;
};

// The sample bridge with `spans` spans (3 to kMaxSpans): end spans of 35 m and inner spans of
// 45 m repeated, four girders. Three spans give the sample of the repository; more give a
// longer bridge of the same design for measuring how a run grows with its length. Throws
// std::invalid_argument outside the range.
inline constexpr int kMaxSpans = 100;
BridgeLayout continuous_layout(int spans);

// The two bridges of the repository.
BridgeLayout three_span_layout();
BridgeLayout two_girder_fixture_layout();

// ---- the steel box-girder example (box_bridge.cpp) ----

// Two-span continuous box girders: the deck, loads, cross lines and splices of `deck` (one
// girder per box, its line the box centre), the box cross-section and its ribs.
struct BoxBridgeLayout {
  BridgeLayout deck;
  double web_spacing_mm = 2000;      // between the two webs, at both flanges
  double upper_projection_mm = 120;  // flange beyond each web
  double lower_projection_mm = 50;
  int ribs_compression = 5;          // longitudinal ribs of a compressed flange
  int ribs_tension = 2;              // and of a flange in tension
  int rib_width_mm = 200, rib_thickness_mm = 16;
  double diaphragms_kn_m = 1.0;      // diaphragms, cross beams and bracing, per box
};

// Section of a box of plates only (ribs left out, on the safe side for stresses), mm.
struct BoxProperties {
  double area_mm2, inertia_mm4;
  double y_top_mm, y_bottom_mm;          // outer fibres from the neutral axis
  double y_web_top_mm, y_web_bottom_mm;  // web edges
};
BoxProperties box_properties(const BoxBridgeLayout& layout, const SectionPlates& plates);
// Cross-section area of the longitudinal ribs of one box, averaged along the girder (mm2).
double box_rib_area_mm2(const BoxBridgeLayout& layout);

BoxBridgeLayout two_span_box_layout();
// Analysis and plate sizing of every box, repeated until the plates settle; throws
// std::runtime_error when a section cannot be sized or the plates do not settle.
BridgeDesign design_box_bridge(const BoxBridgeLayout& layout);
// The section data file of the box bridge, cp932 with CR LF line ends.
std::string box_section_data_file(const BoxBridgeLayout& layout, const BridgeDesign& design);

}  // namespace kavo::sample_bridge
