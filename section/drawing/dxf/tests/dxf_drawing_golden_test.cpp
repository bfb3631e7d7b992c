// A whole small drawing, byte for byte: the head and the OBJECTS section against the format's
// own tables (transcribed here, not taken from our output), a stored golden file of the whole,
// and a check of every owner and dictionary pointer over the written lines. Outside readers
// accept wrong owners and dangling dictionary entries, so the pointers are checked here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/drawing/dxf/dxf_entities.hpp"
#include "kavo/section/drawing/dxf/dxf_file.hpp"
#include "kavo/section/drawing/dxf/dxf_tags.hpp"
#include "test_runtime.hpp"

namespace kavo::section {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr int unit = 3456;

std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Lines of a file whose every line must end with CR LF.
Lines split_crlf(const std::string& bytes, bool& crlf) {
  Lines out;
  crlf = true;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t nl = bytes.find('\n', pos);
    if (nl == std::string::npos) {
      crlf = false;
      out.push_back(bytes.substr(pos));
      break;
    }
    if (nl == pos || bytes[nl - 1] != '\r') crlf = false;
    out.push_back(bytes.substr(pos, nl - pos - (nl > pos && bytes[nl - 1] == '\r' ? 1 : 0)));
    pos = nl + 1;
  }
  return out;
}

struct SmallDrawing : ::testing::Test {
  testing::TestRuntime runtime;
  platform::RuntimeScope scope{runtime};
  AreasGuard guard;
  fs::path dir = fs::temp_directory_path() /
                 ("kavo-dxf-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
  SmallDrawing() { fs::create_directories(dir); }
  ~SmallDrawing() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Head for a 420 x 297 sheet at 1:10 with margins 25, one entity of each kind, and the fixed
  // OBJECTS section; or, with groups, the sheet objects of a two-block main-girder sheet.
  fs::path write(bool groups = false) {
    const fs::path file = dir / (groups ? "grouped.dxf" : "small.dxf");
    EXPECT_EQ(runtime.units().open(unit, path_text(file), OpenMode::write), IoStatus::ok);
    auto& state = areas().dxf_drawing_state_area;
    state.current_layer = "D-STR";
    state.current_lineweight = 35;
    std::int32_t counter = 20000;
    dxf_write_header_tables(unit, dxf_font_gothic, 1850, 1235, 250, 250, 250, 250, 4200, 2970);
    dxf_begin_entities(unit);
    dxf_write_line(unit, counter, 2, 0, 0, 0, 1000, 500, 0, 1, 4);
    dxf_write_circle(unit, counter, 100, 200, 0, 22, 3);
    dxf_write_circle_styled(unit, counter, 300, 200, 0, 24.5, 3, 1.5, 3);
    dxf_write_arc(unit, counter, 500, 200, 0, 0, 90, 50, 2, 2);
    const double px[] = {0, 100, 200}, py[] = {0, 50, 0}, pz[] = {0, 0, 0};
    dxf_write_lwpolyline(unit, counter, 1, 3, px, py, pz, 7, 1);
    state.current_layer = "D-STR-TXT";
    dxf_write_text(unit, counter, 7, 2, 0.8, 35, 0, 10, 20, 0, "主桁G1"_sj);
    dxf_write_text_right(unit, counter, 7, dxf_font_gothic, 1, 2, 1.0, 35, 90, 400, 20, 0, "1200");
    dxf_write_text_centered(unit, counter, 7, dxf_font_gothic, 2, 1.0, 35, 0, 600, 20, 0, "SM400A");
    if (groups) {
      auto& registry = areas().dxf_group_member_area;
      registry.allocate(2);
      state.current_layer = "D-STR";
      auto grouped = [&](std::int32_t block, std::int32_t kind, double y) {
        state.current_group_number = dxf_group_number(2, block, kind);
        dxf_write_line(unit, counter, 1, 0, y, 0, 4000, y, 0, 1, 1);
        auto& n = kind <= 4 ? registry.flange_counts(block, kind) : registry.web_counts(block, kind - 4);
        (kind <= 4 ? registry.flange_members(block, kind, ++n) : registry.web_members(block, kind - 4, ++n)) = counter;
        state.current_group_number = 0;
      };
      grouped(1, 2, 3500);
      grouped(1, 2, 3600);
      grouped(2, 6, 3700);
      dxf_write_sheet_objects(unit, registry);
      registry.release();
    } else {
      dxf_write_objects_eof(unit);
    }
    runtime.units().close(unit);
    return file;
  }
};

// ---- the format's tables ---------------------------------------------------------------------

// The head as (group code, value) pairs, blanks aside: line forms are the golden file's business.
using Pairs = std::vector<std::pair<int, std::string>>;

Pairs format_head(const std::string& ext_min_x, const std::string& ext_min_y, const std::string& ext_max_x,
                  const std::string& ext_max_y, const std::string& lim_x, const std::string& lim_y,
                  const std::string& centre_x, const std::string& centre_y, const std::string& height) {
  Pairs p = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$HANDSEED"}, {5, "1155B"},
             {9, "$EXTMIN"}, {10, ext_min_x}, {20, ext_min_y}, {30, "0.0"}, {9, "$EXTMAX"}, {10, ext_max_x},
             {20, ext_max_y}, {30, "0.0"}, {9, "$LIMMIN"}, {10, "0.0"}, {20, "0.0"}, {9, "$LIMMAX"},
             {10, lim_x}, {20, lim_y}, {9, "$LIMCHECK"}, {70, "0"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "TABLES"}};
  auto add = [&](Pairs more) { p.insert(p.end(), more.begin(), more.end()); };
  auto table = [&](const std::string& name, const std::string& handle, const std::string& count) {
    add({{0, "TABLE"}, {2, name}, {5, handle}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, count}});
  };
  auto record = [&](const std::string& type, const std::string& handle, const std::string& owner,
                    const std::string& cls) {
    add({{0, type}, {5, handle}, {330, owner}, {100, "AcDbSymbolTableRecord"}, {100, cls}});
  };
  table("VPORT", "8", "2");
  record("VPORT", "1155A", "8", "AcDbViewportTableRecord");
  add({{2, "*Active"}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}, {12, centre_x},
       {22, centre_y}, {13, "0.0"}, {23, "0.0"}, {14, "10.0"}, {24, "10.0"}, {15, "10.0"}, {25, "10.0"},
       {16, "0.0"}, {26, "0.0"}, {36, "1.0"}, {17, "0.0"}, {27, "0.0"}, {37, "0.0"}, {40, height},
       {41, "1.750"}, {42, "50.0"}, {43, "0.0"}, {44, "0.0"}, {50, "0.0"}, {51, "0"}, {71, "0"}, {72, "0"},
       {73, "1"}, {74, "3"}, {75, "0"}, {76, "0"}, {77, "0"}, {78, "0"}, {281, "0"}, {65, "1"}, {110, "0.0"},
       {120, "0.0"}, {130, "0.0"}, {111, "1.0"}, {121, "0.0"}, {131, "0.0"}, {112, "0.0"}, {122, "1.0"},
       {132, "0.0"}, {79, "0"}, {146, "0.0"}, {0, "ENDTAB"}});
  table("LTYPE", "5", "2");
  struct Lt {
    const char *name, *handle, *description, *count, *length;
    Lines dashes;
  };
  const Lt ltypes[] = {
      {"ByBlock", "14", "", "0", "0.0", {}},
      {"ByLayer", "15", "", "0", "0.0", {}},
      {"Continuous", "16", "Solid line", "0", "0.0", {}},
      {"ACAD_ISO07W100", "73", "ISO dot . . . . . . . . . . . . . . . . . . . .", "2", "3.0", {"0.0", "-3.0"}},
      {"ACAD_ISO02W100", "74", "ISO dash __ __ __ __ __ __ __ __ __ __ __ __ __", "2", "15.0", {"12.0", "-3.0"}},
      {"CENTER2", "75", "Center (.5x) ___ _ ___ _ ___ _ ___ _ ___ _ ___", "4", "28.57499999999999",
       {"19.05", "-3.174999999999999", "3.174999999999999", "-3.174999999999999"}},
  };
  for (const auto& l : ltypes) {
    record("LTYPE", l.handle, "5", "AcDbLinetypeTableRecord");
    add({{2, l.name}, {70, "0"}, {3, l.description}, {72, "65"}, {73, l.count}, {40, l.length}});
    for (const auto& d : l.dashes) add({{49, d}, {74, "0"}});
  }
  add({{0, "ENDTAB"}});
  table("LAYER", "2", "2");
  const char* const layers[][3] = {
      {"0", "10", "7"},           {"D-TTL", "84", "2"},       {"D-TTL-FRAM", "85", "2"},  {"D-TTL-LINE", "89", "7"},
      {"D-TTL-TXT", "90", "7"},   {"D-TTL-BAN", "91", "7"},   {"D-STR", "92", "1"},       {"D-STR-STR3", "93", "1"},
      {"D-STR-STR4", "94", "7"},  {"D-STR-DIM", "95", "7"},   {"D-STR-TXT", "96", "7"},   {"D-STR-HTXT", "97", "7"},
      {"D-BGD", "98", "7"},       {"D-BGD-HICN", "99", "1"},  {"D-BGD-LWCN", "100", "7"}, {"D-BGD-CDST", "101", "7"},
      {"D-BGD-ETRL", "102", "7"}, {"D-BGD-RSTR", "103", "7"}, {"D-BGD-EXST", "104", "7"}, {"D-BGD-BRG", "105", "7"},
      {"D-BGD-BNDR", "106", "7"}, {"D-BGD-EXPL", "107", "7"}, {"D-BGD-BNDF", "108", "7"}, {"D-BGD-DIM", "109", "7"},
      {"D-BGD-TXT", "110", "7"},  {"D-BGD-HTXT", "111", "7"}, {"D-BMK", "112", "2"},      {"D-BMK-SRVR", "113", "3"},
      {"D-BMK-ROW", "114", "2"},  {"D-BMK-HTXT", "115", "7"}, {"D-DCR-HCH1", "116", "7"}, {"D-DCR-HCH2", "117", "2"},
      {"D-DCR-MRK1", "118", "7"}, {"D-OTRS", "119", "7"},
  };
  for (const auto& l : layers) {
    record("LAYER", l[1], "2", "AcDbLayerTableRecord");
    add({{2, l[0]}, {70, "0"}, {62, l[2]}, {6, "Continuous"}, {370, "-3"}, {390, "F"}});
  }
  add({{0, "ENDTAB"}});
  table("STYLE", "3", "1");
  record("STYLE", "11", "3", "AcDbTextStyleTableRecord");
  add({{2, "Standard"}, {70, "0"}, {40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, "0"}, {42, "2.5"}, {3, "MS Gothic.ttf"},
       {4, ""}, {1001, "ACAD"}, {1000, "MS Gothic"}, {1071, "32817"}, {0, "ENDTAB"}});
  table("VIEW", "6", "0");
  add({{0, "ENDTAB"}});
  table("UCS", "7", "0");
  add({{0, "ENDTAB"}});
  table("APPID", "9", "1");
  record("APPID", "12", "9", "AcDbRegAppTableRecord");
  add({{2, "ACAD"}, {70, "0"}, {0, "ENDTAB"}});
  table("DIMSTYLE", "A", "1");
  add({{100, "AcDbDimStyleTable"}, {71, "0"}, {0, "DIMSTYLE"}, {105, "27"}, {330, "A"}, {100, "AcDbSymbolTableRecord"},
       {100, "AcDbDimStyleTableRecord"}, {2, "ISO-25"}, {70, "0"}, {41, "2.5"}, {42, "0.625"}, {43, "3.75"},
       {44, "1.25"}, {73, "0"}, {74, "0"}, {77, "1"}, {78, "8"}, {140, "2.5"}, {141, "2.5"},
       {143, "0.03937007874016"}, {147, "0.625"}, {171, "3"}, {172, "1"}, {271, "2"}, {272, "2"}, {274, "3"},
       {278, "44"}, {283, "0"}, {284, "8"}, {340, "11"}, {0, "ENDTAB"}});
  table("BLOCK_RECORD", "1", "0");
  record("BLOCK_RECORD", "9985", "1", "AcDbBlockTableRecord");
  add({{2, "*Model_Space"}, {340, "22"}});
  record("BLOCK_RECORD", "50", "1", "AcDbBlockTableRecord");
  add({{2, "*Paper_Space"}, {340, "51"}, {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}});
  auto block = [&](const char* name, const char* begin, const char* end, const char* owner, bool paper) {
    add({{0, "BLOCK"}, {5, begin}, {330, owner}, {100, "AcDbEntity"}});
    if (paper) add({{67, "1"}});
    add({{8, "0"}, {100, "AcDbBlockBegin"}, {2, name}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {3, name},
         {1, ""}, {0, "ENDBLK"}, {5, end}, {330, owner}, {100, "AcDbEntity"}});
    if (paper) add({{67, "1"}});
    add({{8, "0"}, {100, "AcDbBlockEnd"}});
  };
  block("*Model_Space", "20", "21", "9985", false);
  block("*Paper_Space", "52", "53", "50", true);
  add({{0, "ENDSEC"}});
  return p;
}

// The OBJECTS section and the end of the file, line for line as the format gives them ("␣" of a
// free line written as its blank).
const std::pair<const char*, const char*> format_objects[] = {
    {" 0", "ENDSEC"}, {"0", "SECTION"}, {" 2", "OBJECTS"},
    {" 0", "DICTIONARY"}, {" 5", "C"}, {"330", "0"},
    {"100", "AcDbDictionary"}, {" 281", " 1"}, {" 3", "ACAD_GROUP"},
    {"350", "D"}, {" 3", "ACAD_LAYOUT"}, {"350", "1A"},
    {" 3", "ACAD_MLINESTYLE"}, {"350", "17"}, {" 3", "ACAD_PLOTSETTINGS"},
    {"350", "19"}, {" 3", "ACAD_PLOTSTYLENAME"}, {"350", "E"},
    {"3", "AcDbVariableDictionary"}, {"350", "5E"}, {" 0", "DICTIONARY"},
    {" 5", " D"}, {" 102", "{ACAD_REACTORS"}, {"330", "C"},
    {" 102", "}"}, {"330", "C"}, {" 100", "AcDbDictionary"},
    {" 281", "1"}, {"0", "DICTIONARY"}, {" 5", "1A"},
    {" 102", "{ACAD_REACTORS"}, {"330", "C"}, {" 102", "}"},
    {"330", "C"}, {" 100", "AcDbDictionary"}, {" 281", " 1"},
    {" 3", " Model"}, {"350", "22"}, {" 0", "DICTIONARY"},
    {" 5", "17"}, {"102", "{ACAD_REACTORS"}, {"330", "C"},
    {"102", "}"}, {"330", "C"}, {"100", "AcDbDictionary"},
    {"281", " 1"}, {" 3", "Standard"}, {"350", "18"},
    {" 0", "DICTIONARY"}, {" 5", "19"}, {"102", "{ACAD_REACTORS"},
    {"330", "C"}, {"102", "}"}, {"330", "C"},
    {"100", "AcDbDictionary"}, {"281", " 1"}, {" 0", "ACDBDICTIONARYWDFLT"},
    {" 5", "E"}, {"102", "{ACAD_REACTORS"}, {"330", "C"},
    {"102", "}"}, {"330", "C"}, {"100", "AcDbDictionary"},
    {"281", " 1"}, {" 3", "Normal"}, {"350", "F"},
    {"100", "AcDbDictionaryWithDefault"}, {"340", "F"}, {" 0", "DICTIONARY"},
    {" 5", "5E"}, {"102", "{ACAD_REACTORS"}, {"330", "C"},
    {"102", "}"}, {"330", "C"}, {"100", "AcDbDictionary"},
    {"281", " 1"}, {" 3", "DIMASSOC"}, {"350", "5F"},
    {" 3", "HIDETEXT"}, {"350", " 63"}, {" 0", "LAYOUT"},
    {" 5", " 22"}, {" 102", "{ACAD_REACTORS"}, {"330", " 1A"},
    {" 102", "}"}, {"330", " 1A"}, {" 100", "AcDbPlotSettings"},
    {" 1", " "}, {" 2", "none_device"}, {" 4", "ANSI_A_(8.50_x_11.00_Inches)"},
    {" 6", " "}, {" 40", " 6.349999904632567"}, {" 41", " 19.04999923706053"},
    {" 42", " 6.350006103515625"}, {" 43", " 19.04998779296875"}, {" 44", " 215.8999938964842"},
    {" 45", " 279.3999938964843"}, {" 46", " 0.0"}, {" 47", " 0.0"},
    {" 48", " 0.0"}, {" 49", " 0.0"}, {" 140", " 0.0"},
    {" 141", " 0.0"}, {" 142", " 1.0"}, {" 143", " 78.436453180766"},
    {" 70", " 11952"}, {" 72", " 0"}, {" 73", " 1"},
    {" 74", " 0"}, {" 7", " "}, {" 75", " 0"},
    {" 147", " 0.0127491741332998"}, {" 148", " 0.0"}, {" 149", " 0.0"},
    {" 100", "AcDbLayout"}, {" 1", "Model"}, {" 70", " 1"},
    {" 71", " 0"}, {" 10", " 0.0"}, {" 20", " 0.0"},
    {" 11", " 12.0"}, {" 21", " 9.0"}, {" 12", " 0.0"},
    {" 22", " 0.0"}, {" 32", " 0.0"}, {" 14", " 0.0"},
    {" 24", " 0.0"}, {" 34", " 0.0"}, {" 15", " 0.0"},
    {" 25", " 0.0"}, {" 35", " 0.0"}, {" 146", " 0.0"},
    {" 13", " 0.0"}, {" 23", " 0.0"}, {" 33", " 0.0"},
    {" 16", " 1.0"}, {" 26", " 0.0"}, {" 36", " 0.0"},
    {" 17", " 0.0"}, {" 27", " 1.0"}, {" 37", " 0.0"},
    {" 76", " 0"}, {"330", " 9985"}, {" 0", "LAYOUT"},
    {" 5", " 51"}, {" 102", "{ACAD_REACTORS"}, {"330", " 1A"},
    {" 102", "}"}, {"330", " 1A"}, {" 100", "AcDbPlotSettings"},
    {" 1", " "}, {" 2", "none_device"}, {" 4", "Letter_(8.50_x_11.00_Inches)"},
    {" 6", " "}, {" 40", " 6.349999904632567"}, {" 41", " 6.349999904632567"},
    {" 42", " 6.350006103515625"}, {" 43", " 6.350006103515625"}, {" 44", " 215.8999938964842"},
    {" 45", " 279.3999938964843"}, {" 46", " 0.0"}, {" 47", " 0.0"},
    {" 48", " 0.0"}, {" 49", " 0.0"}, {" 140", " 0.0"},
    {" 141", " 0.0"}, {" 142", " 1.0"}, {" 143", " 1.0"},
    {" 70", " 688"}, {" 72", " 1"}, {" 73", " 1"},
    {" 74", " 5"}, {" 7", " "}, {" 75", " 16"},
    {" 147", " 1.0"}, {" 148", " 0.0"}, {" 149", " 0.0"},
    {" 100", "AcDbLayout"}, {" 1", "\xB2\xBC\xBE\xD6" "1"}, {" 70", " 1"},
    {" 71", " 1"}, {" 10", " -6.350006103515625"}, {" 20", " -6.349999904632567"},
    {" 11", " 273.0499877929687"}, {" 21", " 209.5499939918517"}, {" 12", " 0.0"},
    {" 22", " 0.0"}, {" 32", " 0.0"}, {" 14", " 26.66999878883355"},
    {" 24", " 20.31999878883354"}, {" 34", " 0.0"}, {" 15", " 240.0299890995024"},
    {" 25", " 182.8799890995024"}, {" 35", " 0.0"}, {" 146", " 0.0"},
    {" 13", " 0.0"}, {" 23", " 0.0"}, {" 33", " 0.0"},
    {" 16", " 1.0"}, {" 26", " 0.0"}, {" 36", " 0.0"},
    {" 17", " 0.0"}, {" 27", " 1.0"}, {" 37", " 0.0"},
    {" 76", " 0"}, {"330", " 50"}, {" 331", " 7A"},
    {" 0", "MLINESTYLE"}, {" 5", " 18"}, {" 102", "{ACAD_REACTORS"},
    {"330", " 17"}, {" 102", "}"}, {"330", " 17"},
    {" 100", "AcDbMlineStyle"}, {" 2", "STANDARD"}, {" 70", " 0"},
    {" 3", " "}, {" 62", " 256"}, {" 51", " 90.0"},
    {" 52", " 90.0"}, {" 71", " 2"}, {" 49", " 0.5"},
    {" 62", " 256"}, {" 6", "BYLAYER"}, {" 49", " -0.5"},
    {" 62", " 256"}, {" 6", "BYLAYER"}, {" 0", "ACDBPLACEHOLDER"},
    {" 5", "F"}, {"102", "{ACAD_REACTORS"}, {"330", "E"},
    {" 102", "}"}, {"330", "E"}, {" 0", "DICTIONARYVAR"},
    {"   5", " 5F"}, {" 102", "{ACAD_REACTORS"}, {"330", " 5E"},
    {" 102", "}"}, {"330", " 5E"}, {" 100", "DictionaryVariables"},
    {" 280", " 0"}, {" 1", " 2"}, {" 0", "DICTIONARYVAR"},
    {" 5", " 63"}, {" 102", "{ACAD_REACTORS"}, {"330", " 5E"},
    {" 102", "}"}, {"330", " 5E"}, {" 100", "DictionaryVariables"},
    {" 280", " 0"}, {" 1", " 1"}, {" 0", "ENDSEC"},
    {" 0", "EOF"},
};

// Where our files depart from those tables, each on purpose:
// - $DWGCODEPAGE ANSI_932 follows $ACADVER, or readers take the texts as a Western code page;
// - $HANDSEED lies above every handle of the file (entity handles are the counter's decimal
//   digits read as hexadecimal, 20001 > 1155B), as readers require;
// - the tables' entry counts are their record counts (VPORT 1, LTYPE 6, LAYER 34, BLOCK_RECORD 2);
// - handle values are written without a leading blank;
// - the layout dictionary lists the paper layout too and names its entries exactly as the
//   layouts are named, and the paper layout names no last active viewport (there is no 7A).
Pairs as_we_write(Pairs p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i].second == "$ACADVER") {
      p.insert(p.begin() + static_cast<long>(i) + 2, {{9, "$DWGCODEPAGE"}, {3, "ANSI_932"}});
    } else if (p[i].second == "$HANDSEED") {
      p[i + 1].second = std::string(dxf_handle_seed);
    } else if (p[i].first == 0 && p[i].second == "TABLE") {
      const std::map<std::string, std::string> counts = {{"VPORT", "1"}, {"LTYPE", "6"}, {"LAYER", "34"},
                                                        {"BLOCK_RECORD", "2"}};
      const auto c = counts.find(p[i + 1].second);
      if (c != counts.end()) p[i + 5].second = c->second;
    }
  }
  return p;
}

Lines objects_as_we_write() {
  Lines out;
  const std::set<std::string> handle_codes = {" 5", "   5", "330", "340", "350"};
  for (const auto& [code, value] : format_objects) {
    const std::string c = code, v = value;
    if (c == " 331") continue;
    out.push_back(c);
    out.push_back(handle_codes.count(c) ? std::string(trim(v)) : v == " Model" ? "Model" : v);
    if (c == "350" && v == "22")
      for (const char* l : {" 3", "\xB2\xBC\xBE\xD6" "1", "350", "51"}) out.push_back(l);
  }
  return out;
}

Pairs trimmed_pairs(const Lines& lines, std::size_t from, std::size_t to) {
  Pairs p;
  for (std::size_t i = from; i + 1 < to; i += 2) p.push_back({std::stoi(lines[i]), std::string(trim(lines[i + 1]))});
  return p;
}

TEST_F(SmallDrawing, HeadAndObjectsAreTheFormatsTables) {
  bool crlf = false;
  const Lines l = split_crlf(read_bytes(write()), crlf);
  EXPECT_TRUE(crlf);
  const auto entities = std::find(l.begin(), l.end(), "ENTITIES");
  ASSERT_NE(entities, l.end());
  const std::size_t head_end = static_cast<std::size_t>(entities - l.begin()) - 3;
  const Pairs want = as_we_write(format_head("250.000000000000", "250.000000000000", "3950.00000000000",
                                             "2720.00000000000", "4200.00000000000", "2970.00000000000",
                                             "1850.00000000000", "1235.00000000000", "2470.00000000000"));
  const Pairs got = trimmed_pairs(l, 0, head_end + 1);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i], want[i]) << "pair " << i;
    if (got[i] != want[i]) break;
  }
  EXPECT_EQ(Lines(entities - 1, entities + 1), (Lines{"2", "ENTITIES"}));
  EXPECT_EQ(Lines(entities - 3, entities - 1), (Lines{"0", "SECTION"}));

  const auto objects = std::find(l.begin(), l.end(), "OBJECTS");
  ASSERT_NE(objects, l.end());
  EXPECT_EQ(Lines(objects - 5, l.end()), objects_as_we_write());
}

// The whole file, byte for byte. Regenerate on purpose only: KAVO_WRITE_GOLDEN=1.
TEST_F(SmallDrawing, WholeFileIsTheGolden) {
  const std::string written = read_bytes(write());
  const fs::path golden = fs::path(KAVO_TEST_SOURCE_DIR) / "tests" / "golden" / "small_drawing.dxf";
  if (const char* w = std::getenv("KAVO_WRITE_GOLDEN"); w && std::string(w) == "1") {
    fs::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << written;
  }
  const std::string want = read_bytes(golden);
  ASSERT_FALSE(want.empty()) << golden;
  EXPECT_EQ(written, want) << "regenerate only on purpose";
}

// ---- owners and pointers ---------------------------------------------------------------------

struct Object {
  std::string section, type, handle, owner;
  Lines reactors;
  std::vector<std::pair<int, std::string>> groups;  // every group of the object, values trimmed
  std::string value(int code) const {
    for (const auto& g : groups)
      if (g.first == code) return g.second;
    return {};
  }
};

std::vector<Object> objects_of(const Lines& lines) {
  std::vector<Object> out;
  std::string section;
  bool in_reactors = false;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const int code = std::stoi(lines[i]);
    const std::string value(trim(lines[i + 1]));
    if (code == 0) {
      in_reactors = false;
      if (value == "SECTION") {
        section = std::string(trim(lines[i + 3]));
        continue;
      }
      if (value == "ENDSEC" || value == "ENDTAB" || value == "EOF") continue;
      out.push_back({section, value, {}, {}, {}, {}});
      continue;
    }
    if (out.empty() || section == "HEADER") continue;
    Object& o = out.back();
    o.groups.push_back({code, value});
    if ((code == 5 || code == 105) && o.handle.empty()) o.handle = value;
    if (code == 102) in_reactors = value == "{ACAD_REACTORS";
    if (code == 330 && in_reactors) o.reactors.push_back(value);
    if (code == 330 && !in_reactors && o.owner.empty()) o.owner = value;
  }
  return out;
}

// Every problem of ownership and reference found in a file's lines.
Lines pointer_problems(const Lines& lines) {
  Lines problems;
  const auto objects = objects_of(lines);
  std::map<std::string, const Object*> by_handle;
  for (const auto& o : objects)
    if (!by_handle.emplace(o.handle, &o).second) problems.push_back("duplicate handle " + o.handle);
  auto find = [&](const std::string& h) -> const Object* {
    auto it = by_handle.find(h);
    return it == by_handle.end() ? nullptr : it->second;
  };
  auto lists = [](const Object& holder, int code, const std::string& h) {
    for (const auto& g : holder.groups)
      if (g.first == code && g.second == h) return true;
    return false;
  };
  std::map<std::string, std::string> block_record_of;  // block name -> block record handle
  std::set<std::string> layer_names, ltype_names;
  std::string table, model_space, block_name;
  for (const auto& o : objects) {
    if (o.type == "BLOCK_RECORD") block_record_of[o.value(2)] = o.handle;
    if (o.type == "LAYER") layer_names.insert(o.value(2));
    if (o.type == "LTYPE") ltype_names.insert(o.value(2));
  }
  model_space = block_record_of["*Model_Space"];
  bool root_seen = false;
  for (const auto& o : objects) {
    const std::string what = o.type + " " + o.handle;
    if (o.section == "TABLES") {
      if (o.type == "TABLE") {
        table = o.handle;
        if (o.owner != "0") problems.push_back(what + ": table owner " + o.owner);
      } else if (o.owner != table) {
        problems.push_back(what + ": owner " + o.owner + " is not its table " + table);
      }
      if (o.type == "BLOCK_RECORD") {
        const Object* layout = find(o.value(340));
        if (!layout || layout->type != "LAYOUT") {
          problems.push_back(what + ": layout " + o.value(340) + " missing");
        } else {
          // the layout's block record is its last 330
          std::string back;
          for (const auto& g : layout->groups)
            if (g.first == 330) back = g.second;
          if (back != o.handle) problems.push_back(what + ": layout " + layout->handle + " names " + back);
        }
      }
      if (o.type == "LAYER" && (!find(o.value(390)) || find(o.value(390))->type != "ACDBPLACEHOLDER"))
        problems.push_back(what + ": plot style " + o.value(390));
      if (o.type == "DIMSTYLE" && (!find(o.value(340)) || find(o.value(340))->type != "STYLE"))
        problems.push_back(what + ": text style " + o.value(340));
    } else if (o.section == "BLOCKS") {
      if (o.type == "BLOCK") block_name = o.value(2);
      if (o.owner != block_record_of[block_name])
        problems.push_back(what + ": owner " + o.owner + " is not the record of " + block_name);
    } else if (o.section == "ENTITIES") {
      if (o.owner != model_space) problems.push_back(what + ": owner " + o.owner + " is not model space");
      if (!layer_names.count(o.value(8))) problems.push_back(what + ": layer " + o.value(8));
      if (!o.value(6).empty() && !ltype_names.count(o.value(6))) problems.push_back(what + ": line type " + o.value(6));
      for (const auto& r : o.reactors) {
        const Object* g = find(r);
        if (!g || g->type != "GROUP" || !lists(*g, 340, o.handle))
          problems.push_back(what + ": reactor " + r + " is no group that holds it");
      }
    } else if (o.section == "OBJECTS") {
      if (!root_seen) {
        root_seen = true;
        if (o.type != "DICTIONARY" || o.owner != "0") problems.push_back(what + ": first object is not the root");
      } else {
        const Object* owner = find(o.owner);
        if (!owner) {
          problems.push_back(what + ": owner " + o.owner + " missing");
        } else if (!lists(*owner, 350, o.handle) && !lists(*owner, 360, o.handle)) {
          problems.push_back(what + ": owner " + o.owner + " does not list it");
        }
        for (const auto& r : o.reactors)
          if (r != o.owner) problems.push_back(what + ": reactor " + r + " is not its owner " + o.owner);
      }
      for (const auto& g : o.groups) {
        if (g.first != 350 && g.first != 360) continue;
        const Object* entry = find(g.second);
        if (!entry) problems.push_back(what + ": entry " + g.second + " missing");
        else if (entry->owner != o.handle) problems.push_back(what + ": entry " + g.second + " owned by " + entry->owner);
      }
      if (o.type == "GROUP")
        for (const auto& g : o.groups) {
          if (g.first != 340) continue;
          const Object* member = find(g.second);
          if (!member || std::find(member->reactors.begin(), member->reactors.end(), o.handle) == member->reactors.end())
            problems.push_back(what + ": member " + g.second + " does not name the group");
        }
    }
  }
  return problems;
}

TEST_F(SmallDrawing, EveryOwnerAndDictionaryEntryPointsRight) {
  for (bool groups : {false, true}) {
    SCOPED_TRACE(groups ? "with groups" : "fixed objects");
    bool crlf = false;
    const Lines l = split_crlf(read_bytes(write(groups)), crlf);
    EXPECT_EQ(pointer_problems(l), Lines{});
    EXPECT_EQ(objects_of(l).size(), groups ? 85u : 80u);
  }
}

// The check itself finds each kind of wrong pointer, so a clean result above means something.
TEST_F(SmallDrawing, PointerCheckFindsWrongOwnersAndEntries) {
  bool crlf = false;
  const Lines clean = split_crlf(read_bytes(write(true)), crlf);
  // (line that introduces the value, which occurrence, new value, the problem reported)
  struct Case {
    const char* after_code;
    const char* value;
    std::string replacement, problem;
  };
  const Case cases[] = {
      {"330", "9985", "50", "BLOCK 20: owner 50 is not the record of *Model_Space"},
      {"350", "1A", "19", "DICTIONARY 1A: owner C does not list it"},
      {"350", "F", "5F", "ACDBDICTIONARYWDFLT E: entry 5F owned by 5E"},
      {"350", "18", "7A", "DICTIONARY 17: entry 7A missing"},
      {"340", "22", "51", "BLOCK_RECORD 9985: layout 51 names 50"},
      {"330", "DDD2", "DDD3", "reactor DDD3 is no group"},
      {"390", "F", "E", "LAYER 10: plot style E"},
      {"330", "17", "C", "MLINESTYLE 18: reactor C is not its owner 17"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    Lines l = clean;
    auto it = l.begin();
    for (; it + 1 < l.end(); it += 2)
      if (std::string(trim(*it)) == c.after_code && std::string(trim(*(it + 1))) == c.value) break;
    ASSERT_TRUE(it + 1 < l.end());
    *(it + 1) = c.replacement;
    bool found = false;
    for (const auto& p : pointer_problems(l)) found = found || p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << ::testing::PrintToString(pointer_problems(l));
  }
}

// ---- texts -----------------------------------------------------------------------------------

struct TextWriters : testing::DrawingFixtureBase, ::testing::Test {
  AreasGuard guard;
  std::int32_t counter = 100;
  TextWriters() { areas().dxf_drawing_state_area.current_layer = "  D-STR-TXT  "; }
};

// The insertion-point writer: coordinate texts for height and width factor, the text trimmed on
// both sides, no alignment group, and no change to the lineweight.
TEST_F(TextWriters, InsertionPointTextGolden) {
  areas().dxf_drawing_state_area.current_lineweight = 37;
  dxf_write_text(unit, counter, 5, 2, 0.8, 2.5, 269, -12.5, 0.001, 1, "  対傾構 \r\nA "_sj);
  const Lines want = {"0",   "TEXT",           "5",  "101", "330", "9985", "100", "AcDbEntity", "8", "D-STR-TXT",
                      "62",  "           5",   "100", "AcDbText",
                      "10",  "-12.5000000000000", "20", "1.000000000000000E-003", "30", "1.0",
                      "40",  "2.50000000000000", "50", "270", "1", "対傾構   A"_sj,
                      "41",  "0.800000000000000", "100", "AcDbText"};
  EXPECT_EQ(lines(), want);
  EXPECT_EQ(counter, 101);
  EXPECT_EQ(areas().dxf_drawing_state_area.current_lineweight, 37);
}

// Each alignment: the group 72 value, the start point and the given point, and the text line's
// form, for both output types (2 AutoCAD, ±1 another CAD program: start point only).
TEST_F(TextWriters, AlignmentsAndOutputTypes) {
  struct Case {
    const char* name;
    int writer;  // 0 insertion point, 1 right, 2 centred
    std::int32_t mode, rotation;
    const char* text;
    double start_x, start_y;
    const char* text_line;
    const char* justification;  // nullptr: no alignment groups
  };
  const double wh = 1.0 * 2.0;
  const Case cases[] = {
      {"right, AutoCAD", 1, 2, 0, "1200", 100 - 10 * wh * 0.75, 50, "      1200", "2"},
      {"right, other CAD", 1, 1, 0, "1200", 100 - 10 * wh * 0.75, 50, "       1200", nullptr},
      {"right, mode -1", 1, -1, 0, "1200", 100 - 10 * wh * 0.75, 50, "       1200", nullptr},
      {"right, mode 0 aligns", 1, 0, 0, "1200", 100 - 10 * wh * 0.75, 50, "      1200", "2"},
      {"right, upright", 1, 2, 90, "1200", 100, 50 - double(0.85f) * wh * 0.75 * 10, "      1200", "2"},
      {"right, 180 is not upright", 1, 2, 180, "1200", 100 - 10 * wh * 0.75, 50, "      1200", "2"},
      {"right, long text", 1, 2, 0, "ABCDEFGHIJKL ", 100 - wh * 0.75 * 12, 50, "ABCDEFGHIJKL", "2"},
      {"centred, AutoCAD", 2, 2, 0, " SM400A ", 100 - 0.5 * (6 + 0.5) * wh * 0.75, 50, "SM400A", "1"},
      {"centred, other CAD", 2, 1, 0, "SM400A", 100 - 0.5 * (6 + 0.5) * wh * 0.75, 50, " SM400A", nullptr},
      {"centred, upright", 2, 2, 90, "AB", 100, 50 - 0.5 * (2 + 1.5) * wh * 0.75, "AB", "1"},
      {"centred, -90 is not upright", 2, 2, -90, "AB", 100 - 0.5 * (2 + 1.5) * wh * 0.75, 50, "AB", "1"},
      {"insertion point, any mode", 0, 1, 0, " AB ", 100, 50, "AB", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines().clear();
    const std::string text = c.text;
    if (c.writer == 0) dxf_write_text(unit, counter, 7, c.mode, 1.0, 2.0, c.rotation, 100, 50, 0, text);
    if (c.writer == 1)
      dxf_write_text_right(unit, counter, 7, dxf_font_gothic, 1, c.mode, 1.0, 2.0, c.rotation, 100, 50, 0, text);
    if (c.writer == 2)
      dxf_write_text_centered(unit, counter, 7, dxf_font_gothic, c.mode, 1.0, 2.0, c.rotation, 100, 50, 0, text);
    const Lines& l = lines();
    ASSERT_GE(l.size(), 28u);
    EXPECT_EQ(l[15], dxf_coordinate_text(c.start_x));
    EXPECT_EQ(l[17], dxf_coordinate_text(c.start_y));
    EXPECT_EQ(l[20], "40");
    EXPECT_EQ(l[24], "1");
    EXPECT_EQ(l[25], c.text_line);
    EXPECT_EQ(l[26], "41");
    if (c.writer != 0) {
      EXPECT_EQ(l[21], "   2.00000000000000     ");  // height as a free real
      EXPECT_EQ(l[27], "   1.00000000000000     ");
    }
    if (c.justification) {
      ASSERT_EQ(l.size(), 38u);
      EXPECT_EQ(Lines(l.begin() + 28, l.end()),
                (Lines{"72", c.justification, "11", dxf_coordinate_text(100), "21", dxf_coordinate_text(50), "31",
                       "0.0", "100", "AcDbText"}));
    } else {
      EXPECT_EQ(Lines(l.begin() + 28, l.end()), (Lines{"100", "AcDbText"}));
    }
  }
}

// The rotation in group 50 is the same rule for all three writers.
TEST_F(TextWriters, RotationRuleInEveryWriter) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"}, {-361, "0"}, {719, "0"}, {-89, "-90"}, {-271, "-270"}, {271, "270"}, {88, "          88"},
      {-180, "        -180"}};
  for (auto [rotation, want] : cases)
    for (int writer = 0; writer < 3; ++writer) {
      lines().clear();
      if (writer == 0) dxf_write_text(unit, counter, 7, 2, 1.0, 2.0, rotation, 0, 0, 0, "A");
      if (writer == 1) dxf_write_text_right(unit, counter, 7, 2, 1, 2, 1.0, 2.0, rotation, 0, 0, 0, "A");
      if (writer == 2) dxf_write_text_centered(unit, counter, 7, 2, 2, 1.0, 2.0, rotation, 0, 0, 0, "A");
      ASSERT_GE(lines().size(), 24u);
      EXPECT_EQ(lines()[22], "50");
      EXPECT_EQ(lines()[23], want) << rotation << " writer " << writer;
    }
}

}  // namespace
}  // namespace kavo::section
