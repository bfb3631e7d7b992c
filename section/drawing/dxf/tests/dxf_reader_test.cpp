// Whole drawing files as a reader sees them: written to disk through a drawing unit, then
// checked by a tag-level reading of our own (line ends, handles, owners and pointers, the
// handle seed) and by outside readers (ezdxf; GDAL's ogrinfo when present).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "kavo/cp932.hpp"
#include "kavo/section/areas.hpp"
#include "kavo/section/drawing/dxf/dxf_entities.hpp"
#include "kavo/section/drawing/dxf/dxf_file.hpp"
#include "kavo/section/drawing/dxf/dxf_primitives.hpp"
#include "kavo/section/drawing/dxf/dxf_settings.hpp"
#include "test_runtime.hpp"

namespace kavo::section {
namespace {

namespace fs = std::filesystem;

constexpr int unit = 3456;

// Japanese words of the drawings, among them words whose second byte is 0x5C (対傾構, 下横構,
// 表, ソ) or 0x5E (タ), and the NEC and JIS symbols ①, ～, ×.
const char* const japanese_texts[] = {"対傾構", "下横構", "表", "①", "～", "×", "主桁G1左端-P3", "横桁・対傾構", "ソールプレートタ"};

struct Sample {
  fs::path dxf, expected;
  int groups = 0;
};

// A small sheet drawn the way a drafting command draws: settings, head, entities of every
// kind, and the OBJECTS section with the groups of a two-block main-girder sheet.
Sample write_sample(const fs::path& dir, std::int32_t font_kind_name_choice, bool other_cad = false) {
  fs::create_directories(dir);
  const std::string base = "sample_font" + std::to_string(font_kind_name_choice) + (other_cad ? "_other" : "");
  Sample s{dir / (base + ".dxf"), dir / (base + ".txt")};
  auto& rt = platform::rt();
  EXPECT_EQ(rt.units().open(unit, path_text(s.dxf), OpenMode::write), IoStatus::ok);

  dxf_set_layer_names();
  dxf_set_default_settings();
  auto& settings = areas().dxf_settings_area;
  const char* fonts[] = {"big font", "MS 明朝", "MSゴシック"};
  settings.font_name = utf8_to_cp932(fonts[font_kind_name_choice]);
  if (other_cad) settings.cad_kind = "その他"_sj;  // texts placed by their start points only
  std::int32_t font_kind = -1;
  dxf_font_kind_from_name(settings.font_name.view(), font_kind);
  const std::int32_t mode = dxf_alignment_mode(settings.cad_kind.view());
  auto& state = areas().dxf_drawing_state_area;
  dxf_dim_end_mark_kind(settings.dimension_terminator.view(), state.dim_end_mark_kind);
  double w = 0, h = 0;
  EXPECT_TRUE(dxf_paper_size(settings.paper_size.view(), w, h));
  const double k = settings.scale;
  const double l = settings.margin_left * k, r = settings.margin_right * k, t = settings.margin_top * k,
               b = settings.margin_bottom * k;
  std::int32_t counter = 20000;

  dxf_write_header_tables(unit, font_kind, (w * k - l - r) / 2, (h * k - t - b) / 2, l, r, t, b, w * k, h * k);
  dxf_begin_entities(unit);

  state.current_layer = areas().dxf_layer_names_area.layer_str;
  state.current_lineweight = 37;  // not a standard weight: snapped before it is written
  std::int32_t colour = 0;
  dxf_color_from_name(settings.main_structure_colour.view(), colour);
  dxf_draw_rectangle(unit, counter, 0, 0, 4000, 2000, colour, 1);
  dxf_write_line(unit, counter, 2.5, 0, 1000, 0, 4000, 1000, 0, colour, 4);
  dxf_write_line(unit, counter, 1, 0, 500, 0, 4000, 500, 0, colour, 3);
  dxf_write_line(unit, counter, 1, 0, 300, 0, 4000, 300, 0, colour, 2);
  dxf_write_circle(unit, counter, 1000, 1000, 0, 220, colour);
  dxf_write_circle_styled(unit, counter, 2000, 1000, 0, 220, colour, 1.5, 4);
  double slot_length = 400, slot_diameter = 220;
  dxf_draw_slot_hole(unit, counter, 3000, 1000, slot_length, slot_diameter, 0.3, 1, colour, 1);
  dxf_draw_center_cross(unit, counter, 1, 3000, 1000, 0.3, 150, slot_length, colour, 4);
  dxf_write_arc(unit, counter, 500, 500, 0, 30, 120, 300, colour, 3);
  const double px[] = {0, 100, 200}, py[] = {0, 50, 0}, pz[] = {0, 0, 0};
  dxf_write_lwpolyline(unit, counter, 1, 3, px, py, pz, colour, 1);
  state.current_layer = areas().dxf_layer_names_area.layer_str_dim;
  state.current_lineweight = 13;
  dxf_draw_dim_end_mark(unit, 7, counter, 0, -200, 60, 15, 1, 1);
  dxf_draw_dim_end_mark_rotated(unit, 7, counter, 4000, 0.5, -200, 60, 15, 2, 1);

  state.current_layer = areas().dxf_layer_names_area.layer_str_txt;
  std::ofstream expected(s.expected);
  double y = 2500;
  for (const char* text : japanese_texts) {
    const std::string sj = utf8_to_cp932(text);
    dxf_write_text(unit, counter, 7, mode, 1.0, 70, 0, 0, y, 0, sj);
    dxf_write_text_right(unit, counter, 7, font_kind, 1, mode, 1.0, 70, 90, 3000, y, 0, sj);
    dxf_write_text_centered(unit, counter, 7, font_kind, mode, 1.0, 70, 180, 2000, y, 0, sj);
    expected << text << "\n";
    y += 100;
  }
  const std::string plate = dxf_plate_size_label(0.3, 0.3, 0.012, 0.016);
  dxf_write_text(unit, counter, 7, mode, 0.8, 70, 45, 0, y, 0, plate);
  expected << cp932_to_utf8(plate) << "\n";

  // Two blocks on the sheet: flange kind 2 of block 1, web kind 6 of block 2.
  auto& registry = areas().dxf_group_member_area;
  registry.allocate(2);
  state.current_layer = areas().dxf_layer_names_area.layer_str;
  auto grouped_line = [&](std::int32_t block, std::int32_t kind, double yy) {
    state.current_group_number = dxf_group_number(2, block, kind);
    dxf_write_line(unit, counter, 1, 0, yy, 0, 4000, yy, 0, colour, 1);
    if (kind <= 4) {
      auto& n = registry.flange_counts(block, kind);
      registry.flange_members(block, kind, ++n) = counter;
    } else {
      auto& n = registry.web_counts(block, kind - 4);
      registry.web_members(block, kind - 4, ++n) = counter;
    }
    state.current_group_number = 0;
  };
  grouped_line(1, 2, 3500);
  grouped_line(1, 2, 3600);
  grouped_line(2, 6, 3700);
  s.groups = 2;
  dxf_write_sheet_objects(unit, registry);
  registry.release();
  rt.units().close(unit);
  return s;
}

struct Tag {
  int code;
  std::string value;
};

std::vector<Tag> read_tags(const fs::path& file, bool& crlf_everywhere) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string bytes = ss.str();
  crlf_everywhere = !bytes.empty();
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t nl = bytes.find('\n', pos);
    if (nl == std::string::npos || nl == pos || bytes[nl - 1] != '\r') {
      crlf_everywhere = false;
      if (nl == std::string::npos) break;
    }
    lines.push_back(bytes.substr(pos, nl - pos - (nl > pos && bytes[nl - 1] == '\r' ? 1 : 0)));
    pos = nl + 1;
  }
  std::vector<Tag> tags;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) tags.push_back({std::stoi(lines[i]), lines[i + 1]});
  return tags;
}

bool is_hex(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

unsigned long long hex_value(const std::string& s) { return std::stoull(s, nullptr, 16); }

struct DxfReader : ::testing::Test {
  testing::TestRuntime runtime;
  platform::RuntimeScope scope{runtime};
  AreasGuard guard;
  // One folder per test and process: tests run in parallel and must not share files.
  fs::path dir = fs::path(KAVO_BINARY_DIR) / "section/drawing/dxf/test_samples" /
                 (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
  ~DxfReader() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

TEST_F(DxfReader, HandlesAreUniqueHexAndEveryReferenceResolves) {
  const Sample s = write_sample(dir, 2);
  bool crlf = false;
  const auto tags = read_tags(s.dxf, crlf);
  EXPECT_TRUE(crlf) << "every line ends with CR LF";
  ASSERT_FALSE(tags.empty());
  EXPECT_EQ(tags.back().value, "EOF");

  std::set<std::string> handles;
  std::string seed;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    const Tag& t = tags[i];
    if (t.code == 9 && t.value == "$HANDSEED") seed = tags[i + 1].value;
    const bool own = (t.code == 5 || t.code == 105) && !(i > 0 && tags[i - 1].value == "$HANDSEED");
    if (!own) continue;
    EXPECT_TRUE(is_hex(t.value)) << "handle '" << t.value << "'";
    EXPECT_TRUE(handles.insert(t.value).second) << "duplicate handle " << t.value;
  }
  ASSERT_TRUE(is_hex(seed));
  unsigned long long highest = 0;
  for (const auto& h : handles) highest = std::max(highest, hex_value(h));
  EXPECT_GT(hex_value(seed), highest);

  // Owners (330), soft and hard pointers (340, 350, 360) and the plot style (390) name
  // objects of the file; 330 "0" is the root's owner.
  for (const Tag& t : tags) {
    if (t.code != 330 && t.code != 340 && t.code != 350 && t.code != 360 && t.code != 390) continue;
    if (t.code == 330 && t.value == "0") continue;
    EXPECT_TRUE(handles.count(t.value)) << "code " << t.code << " points to missing handle '" << t.value << "'";
  }
}

// The same sample read by programs of other makers (labelled "outside" in CTest).
struct OutsideDxfReader : DxfReader {};

// Runs /usr/bin/python3 with an argument vector; returns the exit status and the output.
int run_python(const std::vector<std::string>& args, std::string& output) {
  int pipe_fd[2];
  if (pipe(pipe_fd) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipe_fd[1], 1);
    dup2(pipe_fd[1], 2);
    close(pipe_fd[0]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipe_fd[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(pipe_fd[0], buf, sizeof buf)) > 0) output.append(buf, static_cast<std::size_t>(n));
  close(pipe_fd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Debian's python3-ezdxf: the system interpreter, not a python3 found first on PATH.
constexpr const char* system_python = "/usr/bin/python3";

TEST_F(OutsideDxfReader, EzdxfAuditsCleanAndKeepsTheJapaneseTexts) {
  std::string probe;
  if (!fs::exists(system_python) || run_python({system_python, "-c", "import ezdxf"}, probe) != 0)
    GTEST_SKIP() << "python3-ezdxf is not installed (apt-get install python3-ezdxf)";
  const std::string script = std::string(KAVO_TEST_SOURCE_DIR) + "/tests/check_dxf.py";
  for (std::int32_t font : {0, 1, 2, 3}) {
    const Sample s = font < 3 ? write_sample(dir, font) : write_sample(dir, 2, true);
    std::string out;
    const int rc = run_python({system_python, script, s.dxf.string(), s.expected.string(), std::to_string(s.groups)},
                              out);
    EXPECT_EQ(rc, 0) << s.dxf << "\n" << out;
  }
}

TEST_F(OutsideDxfReader, OgrinfoReadsTheSheet) {
  const char* const ogrinfo = "/usr/bin/ogrinfo";
  if (!fs::exists(ogrinfo)) GTEST_SKIP() << "GDAL's ogrinfo is not installed (apt-get install gdal-bin)";
  const Sample s = write_sample(dir, 2);
  std::string out;
  const int rc = run_python({ogrinfo, "-ro", "-al", "-q", s.dxf.string()}, out);
  EXPECT_EQ(rc, 0) << out;
  EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
  EXPECT_EQ(out.find("Warning"), std::string::npos) << out;
  for (const char* text : japanese_texts) EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
}

}  // namespace
}  // namespace kavo::section
