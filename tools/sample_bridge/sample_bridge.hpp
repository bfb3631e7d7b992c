#pragma once
// Generator of the sample section data files: a steel plate-girder bridge described by a few
// engineering numbers (spans, girders, deck, loads) is analysed as continuous beams under
// dead load and the B live load with the suite's own beam analysis, its plates are sized by
// the allowable-stress rules of the highway bridge design code, and the whole section data
// file of a standalone ("単独") run is written: control and option blocks, grid, coordinates,
// girder height, stiffeners, splices, plates and the six section-force blocks.
#include <functional>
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

// ---- shared by the example generators ----------------------------------------------------------

// Deck width between the outer faces of the barriers (m), and the transverse position of girder
// (or box centre line) g, 0-based, from the left deck edge (m).
double deck_width(const BridgeLayout& layout);
double girder_position(const BridgeLayout& layout, int g);
// Cross-line stations (m), bearing lines (0-based cross lines) and the station of a splice.
std::vector<double> stations(const BridgeLayout& layout);
std::vector<int> support_lines(const BridgeLayout& layout);
double splice_station(const BridgeLayout& layout, const SplicePoint& p);
// A design with its cross lines, names, bearing lines and splice stations set, no girders yet.
BridgeDesign bridge_grid(const BridgeLayout& layout);

// Allowable stresses of a plate (N/mm2) and the least web and flange thicknesses (mm).
double basic_allowable(const std::string& grade, int t);
double shear_allowable(const std::string& grade, int t);
int web_minimum(const BridgeLayout& layout, const std::string& grade);
int flange_minimum(int width, int tw, const std::string& grade);
// Least flange width of a plate girder: a sixth of the web depth in steps of 20 mm, 200 at least.
int least_flange_width(const BridgeLayout& layout);

// What one section between splices has to resist: the extremes over its cross lines and its
// end points (moments interpolated along the panel, shears the larger of the panel's ends).
struct Envelope {
  double moment_max = 0, moment_min = 0, shear_abs = 0;  // kN m, kN
};
std::vector<Envelope> section_envelopes(const BridgeLayout& layout, const BridgeDesign& d,
                                        const std::vector<ElementForces>& forces);

// Steps of plate sizing. A web that fails under bending and shear: one millimetre more web, or
// one more on both flanges to lower its bending stress, whichever relieves it more for the steel
// added (`web_of` gives the web utilisation of plates; `web` is that of `p`). A flange past 24 mm
// in SM400 goes over to SM490Y at its least thickness in that grade. True when a plate is past
// its largest thickness: 40 mm (flanges) or 25 mm (web).
SectionPlates relieve_web(const SectionPlates& p, double web, double web_depth_mm,
                          const std::function<double(const SectionPlates&)>& web_of);
void regrade_thick_flanges(SectionPlates& p);
bool past_thickness_limits(const SectionPlates& p);

// Flange widths constant along a girder: the pair of least plate volume, widths from `least` up
// to 600 mm searched in steps of 40 mm and then refined to 20 mm around the best pair. `size`
// sizes the sections for a pair and sums their volume; false when a section cannot be sized.
// Empty when no pair serves.
using SizeForWidths = std::function<bool(int upper, int lower, std::vector<SectionPlates>& plates, double& volume)>;
std::vector<SectionPlates> least_volume_plates(int least, const SizeForWidths& size);

// Blocks that the example data files share, written in the order of the file.
// Title, the two comment lines, the control, section-option, splice-option and limit blocks.
struct HeadBlocks {
  std::string_view description;  // first comment line, UTF-8
  std::string min_flange_thickness, min_flange_width, max_flange_width;
};
void write_head_blocks(Writer& w, const BridgeLayout& layout, const HeadBlocks& head);
// Standard values, girder height, other heights, stiffeners, cross-fall lines and splices; `web`
// names the web of the rows ("I桁", "両腹板").
void write_girder_blocks(Writer& w, const BridgeLayout& layout, const BridgeDesign& d, std::string_view web);
// Web and flange plates. Girders are merged into one row where neighbours have equal plates of
// the block (`per_plate`), or all into one row only where every section of every girder agrees.
void write_plate_blocks(Writer& w, const BridgeDesign& d, std::string_view web, bool per_plate);
// The deck-slab edge lines and the six section-force blocks.
void write_slab_and_force_blocks(Writer& w, const BridgeDesign& d);
// Common drafting conditions and the slab anchors.
void write_drafting_blocks(Writer& w);
// Sole plates: the bearing sizes (mm) at the abutments and over the piers.
struct SolePlate {
  std::string_view across, along, thickness, bearing_height;
};
void write_sole_plates(Writer& w, const BridgeDesign& d, const SolePlate& end, const SolePlate& pier);
// A line of the grid and its offset to the left of the direction of stationing (m).
struct GridLine {
  std::string name;
  double y = 0;
};
// Abutment and girder-end lines, the grid, the girder ranges, the grid coordinates and the
// material conditions; `lines` are the other lines of the grid, left to right.
void write_grid_blocks(Writer& w, const BridgeLayout& layout, const BridgeDesign& d,
                       const std::vector<GridLine>& girder_lines, const std::vector<GridLine>& lines);

// The sample bridge with `spans` spans (3 to kMaxSpans): end spans of 35 m and inner spans of
// 45 m repeated, four girders. Three spans give the sample of the repository; more give a
// longer bridge of the same design for measuring how a run grows with its length. Throws
// std::invalid_argument outside the range.
inline constexpr int kMaxSpans = 100;
BridgeLayout continuous_layout(int spans);

// The two bridges of the repository.
BridgeLayout three_span_layout();
BridgeLayout two_girder_fixture_layout();

// ---- composite plate girder (composite_bridge.cpp) ------------------------------------------------

// The deck slab acting with the girders, its bars and the constants of the creep, shrinkage and
// temperature effects (the defaults of the composite option block).
struct CompositeLayout {
  BridgeLayout bridge;
  double n = 7;                   // steel-to-concrete modulus ratio, permanent loads and temperature
  double sigma_ck_nmm2 = 30;      // design strength of the deck concrete
  double creep_phi1 = 2.0, creep_phi2 = 4.0;
  double shrink_eps = 0.0002;
  double temperature_c = 10;      // slab against girder, either way
  double alpha_per_c = 1.2e-5;
  double bar_mm = 22;             // distribution bars near the piers, top and bottom
  double bar_spacing_mm = 100;
  double bar_cover_mm = 60.5;     // slab face to bar centre: 40 mm cover of the 19 mm main bars + half of both
};

// A composite girder section (mm, mm2, mm4; heights from the bottom of the lower flange).
struct CompositeSection {
  double area = 0, centroid = 0, inertia = 0;
};
// The steel plates alone, with the slab of `effective_width_mm` at ratio `n` (n <= 0: no slab),
// and with the two bar layers of `bar_area_mm2` each (0: none).
CompositeSection composite_section(const CompositeLayout& c, const SectionPlates& p, double effective_width_mm,
                                   double n, double bar_area_mm2);
// Effective slab width of girder g (0-based) by the highway bridge design code: the flange and
// haunches plus, each side, the clear half-distance to the next girder (or the overhang) reduced
// for the equivalent span l_mm, by the support rule over the piers.
double effective_width_mm(const CompositeLayout& c, int g, int upper_flange_width_mm, double l_mm, bool at_support);

// Secondary (statically indeterminate) moment over the middle support of a two-span girder
// whose elements bend freely by the curvature kappa_per_mm (sagging positive) with stiffness
// ei_nmm2 (both per element): by compatibility with the unit-moment diagram of the pier
// moment, exact for piecewise constant values. kN m, sagging positive.
double pier_secondary_moment(const std::vector<double>& stations_m, int pier_line, const std::vector<double>& kappa_per_mm,
                             const std::vector<double>& ei_nmm2);

struct CompositeGirder {
  std::vector<double> effective_span_mm;     // per element, sagging state
  std::vector<double> effective_support_mm;  // per element, over the pier
  double secondary_knm[4] = {};              // pier moment: creep, shrinkage, temperature +, temperature -
};
struct CompositeDesign {
  BridgeDesign design;                 // plates and forces as the force blocks carry them
  std::vector<CompositeGirder> girders;
};

// Analysis (dead load before composite action on the steel girder, after it and the live load on
// the composite girder), secondary forces and plate sizing, repeated until the plates settle.
CompositeDesign design_composite_bridge(const CompositeLayout& layout);
// The section data file of a standalone composite run (cp932, CR LF).
std::string composite_data_file(const CompositeLayout& layout, const CompositeDesign& design);
// Rows of the assumed indeterminate forces as the file writes them, per girder and cross line:
// moment and shear of creep, shrinkage and the positive temperature difference (kN m, kN);
// the negative one is their negation.
std::string assumed_force_row(std::string_view girder, std::string_view cross_line, const double (&moment)[3][2],
                              const double (&shear)[3][2]);

// The composite example: two spans of 40 m, four girders.
CompositeLayout two_span_composite_layout();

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
