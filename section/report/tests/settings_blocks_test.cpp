// The report settings block and the drawing settings blocks in the section data file.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "kavo/cp932.hpp"
#include "kavo/section/report/settings_blocks.hpp"
#include "report_test_support.hpp"

namespace kavo::section {
namespace {
using test::sj;

struct DataFile {
  explicit DataFile(test::ReportFixture& fx, const std::string& content) : fx(fx) {
    areas().run_file_names_area.data_name = path_text(fx.dir / "B1");
    areas().run_file_names_area.work_copy_path = path_text(fx.dir / "B1_計算結果" / "B1_KAVO_ZOZ.inn");
    std::filesystem::create_directories(fx.dir / "B1_計算結果");
    test::write_file(fx.dir / "B1.ZOZ", content);
    test::write_file(fx.dir / "B1_計算結果" / "B1_KAVO_ZOZ.inn", content);
    fx.runtime->units().open(areas().work_file_unit_area.input_unit, areas().run_file_names_area.work_copy_path,
                             OpenMode::read);
  }
  std::string data() const { return test::read_file(fx.dir / "B1.ZOZ"); }
  test::ReportFixture& fx;
};

TEST(ReportSettingsBlock, WrittenBlockReadsBackAndReplacesOldBlocks) {
  test::ReportFixture fx;
  DataFile file(fx, "TITLE: T\r\n[ZOZ_OUTPUT_CFG]\r\n 9\r\n[END ZOZ_OUTPUT_CFG]\r\n[SEC_CONTROL] 301.\r\n A 1\r\n"
                    "[END SEC_CONTROL]\r\n[ZOZ_OUTPUT_CFG]\r\n[END ZOZ_OUTPUT_CFG]\r\n[END_ALL]\r\n");
  auto& ps = areas().report_page_settings_area;
  ps.report_path = path_text(fx.dir / "B1_計算結果" / "R.rtf");
  ps.first_page_number = 7;
  ps.margin_bottom_mm = 15;
  ps.option(3) = ps.option(84) = ps.option(100) = true;
  ps.other_chapter(10) = 12;
  ps.section_number(14) = 3;
  ReportSettingsRecord written = ps;
  rtf_write_zoz_output_cfg();
  const std::string data = file.data();
  EXPECT_EQ(data.find("[ZOZ_OUTPUT_CFG]"), data.rfind("[ZOZ_OUTPUT_CFG]"));
  EXPECT_LT(data.find("[SEC_CONTROL] 301."), data.find("[ZOZ_OUTPUT_CFG]"));
  EXPECT_LT(data.find("[END ZOZ_OUTPUT_CFG]"), data.find("[END_ALL]"));
  static_cast<ReportSettingsRecord&>(ps) = ReportSettingsRecord{};
  rtf_read_zoz_output_cfg();
  // Separators come back as backslashes, which name the same file.
  EXPECT_EQ(native_path(ps.report_path.trimmed()), native_path(written.report_path.trimmed()));
  EXPECT_EQ(ps.first_page_number, 7);
  EXPECT_EQ(ps.margin_bottom_mm, 15);
  EXPECT_EQ(ps.report_options, written.report_options);
  EXPECT_EQ(ps.other_chapter_numbers, written.other_chapter_numbers);
  EXPECT_EQ(ps.section_numbers, written.section_numbers);
}

// The report settings block item by item in its stored order (the cross-beam and support-stiffener
// programs read the same block): eleven integers, the options, the path, the two number lists.
TEST(ReportSettingsBlock, ItemsStandInTheStoredOrder) {
  test::ReportFixture fx;
  DataFile file(fx, "TITLE: T\r\n[SEC_CONTROL] 301.\r\n[END SEC_CONTROL]\r\n");
  auto& ps = areas().report_page_settings_area;
  ps.report_path = "C:\\R\\B1.rtf";
  std::int32_t* const integers[] = {&ps.first_page_number, &ps.chapter_number,   &ps.running_number_start,
                                    &ps.page_number_place, &ps.title_place,      &ps.page_number_style,
                                    &ps.system_of_units,   &ps.margin_left_mm,   &ps.margin_right_mm,
                                    &ps.margin_top_mm,     &ps.margin_bottom_mm};
  for (std::size_t i = 0; i < std::size(integers); ++i) *integers[i] = static_cast<std::int32_t>(11 + i);
  ps.option(2) = ps.option(29) = ps.option(84) = ps.option(100) = true;
  for (int i = 1; i <= 20; ++i) ps.other_chapter(i) = 100 + i, ps.section_number(i) = 200 + i;
  rtf_write_zoz_output_cfg();

  std::istringstream data(file.data());
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(data, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("[ZOZ_OUTPUT_CFG")) inside = true;
    if (inside) lines.push_back(line);
    if (line.starts_with("[END ZOZ_OUTPUT_CFG")) break;
  }
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[0], "[ZOZ_OUTPUT_CFG]");
  for (std::size_t i = 0; i < std::size(integers); ++i)
    EXPECT_EQ(std::stoi(lines[1 + i]), static_cast<int>(11 + i)) << "item " << i + 2;
  std::size_t at = 12;
  std::string letters;
  while (letters.size() < 100 && at < lines.size())
    for (char c : lines[at++])
      if (c == 'T' || c == 'F') letters += c;
  ASSERT_EQ(letters.size(), 100u);
  std::string want(100, 'F');
  for (int i : {2, 29, 84, 100}) want[static_cast<std::size_t>(i - 1)] = 'T';
  EXPECT_EQ(letters, want);
  ASSERT_LT(at, lines.size());
  EXPECT_EQ(trim(lines[at++]), "C:\\R\\B1.rtf");
  auto numbers = [&](int base) {
    std::vector<int> got;
    while (got.size() < 20 && at < lines.size()) {
      std::istringstream in(lines[at++]);
      for (int v; in >> v;) got.push_back(v);
    }
    std::vector<int> expect;
    for (int i = 1; i <= 20; ++i) expect.push_back(base + i);
    EXPECT_EQ(got, expect) << base;
  };
  numbers(100);
  numbers(200);
  ASSERT_EQ(at + 1, lines.size());
  EXPECT_EQ(lines[at], "[END ZOZ_OUTPUT_CFG]");
}

TEST(ReportSettingsBlock, MissingOrBrokenBlockTakesTheDefaults) {
  test::ReportFixture fx;
  DataFile file(fx, "TITLE: T\r\n[ZOZ_OUTPUT_CFG]\r\n 1\r\n X\r\n");
  auto& d = areas().report_defaults_area;
  d.first_page_number = 4;
  d.option(5) = d.option(84) = d.option(21) = true;
  areas().report_unit_area.girders_composite = true;
  rtf_read_zoz_output_cfg();
  const auto& ps = areas().report_page_settings_area;
  EXPECT_EQ(ps.first_page_number, 4);
  EXPECT_FALSE(ps.option(5));
  EXPECT_FALSE(ps.option(84));
  EXPECT_TRUE(ps.option(86));
  EXPECT_TRUE(ps.option(29));
  EXPECT_TRUE(d.option(80));
}

TEST(DrawingSettingsBlocks, EveryBlockRoundTripsItsRecords) {
  using Pair = std::pair<SaveResult (*)(), void (*)()>;
  const Pair blocks[] = {{dwgcfg_write_moment, dwgcfg_read_moment},   {dwgcfg_write_girder, dwgcfg_read_girder},
                         {dwgcfg_write_sway, dwgcfg_read_sway},       {dwgcfg_write_lateral, dwgcfg_read_lateral},
                         {dwgcfg_write_diaphragm, dwgcfg_read_diaphragm},
                         {dwgcfg_write_cross_rib, dwgcfg_read_cross_rib}, {dwgcfg_write_bracket, dwgcfg_read_bracket}};
  for (const auto& [write, read] : blocks) {
    test::ReportFixture fx;
    DataFile file(fx, "TITLE: T\r\n[SEC_CONTROL] 301.\r\n[END SEC_CONTROL]\r\n");
    auto& s = areas().dxf_settings_area;
    s.scale = 250;
    s.plan_scale = 0.05;
    s.margin_left = 12.5;
    s.extra_values_b[7] = -3;
    s.angle_reference_line = 1000;
    s.paper_size = "A2";
    s.font_name = sj("MS 明朝");
    s.text_colour = sj("水色");
    s.table_text_colour = "";
    s.option_flags(80) = s.option_flags(100) = true;
    DxfSettingsValues before = s;
    ASSERT_TRUE(write());
    static_cast<DxfSettingsValues&>(s) = DxfSettingsValues{};
    read();
    EXPECT_EQ(s.scale, 250);
    EXPECT_EQ(s.font_name, before.font_name);
    EXPECT_EQ(s.option_flags.flags, before.option_flags.flags);
    EXPECT_EQ(s.margin_left, 12.5);
    EXPECT_EQ(s.paper_size, "A2");
  }
}

// Field by field, each block's records stand in the stored order: every field gets a value of
// its own, and the written block is read back line by line against the order of the block.
struct BlockOrder {
  const char* keyword;
  SaveResult (*write)();
  const char* fields;  // in stored order, blank-separated; reserved_1..14 as "reserved*14"
};

std::vector<std::string> field_list(const char* fields) {
  std::vector<std::string> out;
  std::istringstream in(fields);
  for (std::string f; in >> f;) {
    if (f == "reserved*14") {
      for (int i = 1; i <= 14; ++i) out.push_back("reserved_" + std::to_string(i));
    } else {
      out.push_back(f);
    }
  }
  return out;
}

TEST(DrawingSettingsBlocks, RecordsStandInTheStoredOrder) {
  const char* const nine = "scale_main scale_layout scale_detail1 scale_detail2 scale_detail3 margin_left margin_right "
                           "margin_bottom margin_top ";
  const std::string colours_sway =
      "title_block_position text_colour title_colour table_text_colour subtitle_colour note_text_colour "
      "splice_colour h_stiffener_colour main_structure_colour v_stiffener_colour lateral_colour hanger_colour "
      "dim_line_colour frame_colour cross_beam_colour ";
  const std::string widths = "centre_line_width hidden_line_width outline_width dim_line_width layout_line_width "
                             "frame_line_width dim_terminator option_flags";
  const std::string moment =
      "scale_main margin_left margin_right margin_bottom margin_top overall_view_side_margin text_size title_size "
      "subtitle_size table_text_size note_size leader_projection dim_line_spacing dim_text_gap table_row_height "
      "table_bottom_margin_min table_top_margin_min table_side_margin_min table_column_width_min table_spacing_min "
      "text_aspect_ratio arrow_length triangle_mark_size circle_mark_size arrow_angle table_length_factor paper_size "
      "cad_file_type dash_line_type font_name text_colour title_colour table_text_colour subtitle_colour "
      "note_text_colour splice_colour h_stiffener_colour main_structure_colour v_stiffener_colour moment_colour "
      "shear_colour frame_line_width outline_width table_line_width dim_line_width dim_terminator option_flags";
  const std::string girder =
      std::string(nine) +
      "overall_view_side_margin centre_line_pattern hidden_line_pattern text_size title_size subtitle_size "
      "note_size text_aspect_ratio arrow_length max_rotation_angle leader_projection dim_line_spacing dim_text_gap "
      "triangle_mark_size circle_mark_size arrow_angle paper_size cad_file_type dash_line_type font_name "
      "title_block_position text_colour title_colour subtitle_colour note_text_colour splice_colour "
      "h_stiffener_colour main_structure_colour v_stiffener_colour lateral_colour hanger_colour dim_line_colour "
      "frame_colour cross_beam_colour centre_line_colour hidden_line_colour " + widths + " angle_reference_line";
  const std::string sway =
      std::string(nine) +
      "reserved*14 overall_view_side_margin centre_line_pattern hidden_line_pattern text_size title_size "
      "subtitle_size table_text_size note_size text_aspect_ratio arrow_length leader_projection dim_line_spacing "
      "table_row_height dim_text_gap triangle_mark_size circle_mark_size arrow_angle paper_size cad_file_type "
      "dash_line_type font_name " + colours_sway + "centre_line_colour hidden_line_colour " + widths;
  const std::string lateral =
      std::string(nine) +
      "reserved*14 overall_view_side_margin centre_line_pattern hidden_line_pattern text_size title_size "
      "subtitle_size table_text_size note_size text_aspect_ratio arrow_length leader_projection dim_line_spacing "
      "dim_text_gap triangle_mark_size circle_mark_size arrow_angle paper_size cad_file_type dash_line_type "
      "font_name title_block_position text_colour title_colour subtitle_colour note_text_colour splice_colour "
      "h_stiffener_colour main_structure_colour v_stiffener_colour lateral_colour hanger_colour dim_line_colour "
      "frame_colour cross_beam_colour centre_line_colour hidden_line_colour " + widths;
  const std::string diaphragm =
      std::string(nine) +
      "centre_line_pattern hidden_line_pattern text_size title_size subtitle_size table_text_size note_size "
      "text_aspect_ratio arrow_length leader_projection dim_line_spacing table_row_height dim_text_gap "
      "triangle_mark_size circle_mark_size arrow_angle paper_size cad_file_type dash_line_type font_name " +
      colours_sway + "table_text_colour centre_line_colour hidden_line_colour " + widths;
  const std::string cross_rib =
      std::string(nine) +
      "reserved*14 overall_view_side_margin centre_line_pattern hidden_line_pattern text_size title_size "
      "subtitle_size table_text_size note_size layout_text_size text_aspect_ratio arrow_length leader_projection "
      "dim_line_spacing table_row_height dim_text_gap triangle_mark_size circle_mark_size arrow_angle paper_size "
      "cad_file_type dash_line_type font_name " + colours_sway +
      "centre_line_colour hidden_line_colour long_rib_colour trans_rib_colour " + widths;
  const std::string bracket =
      std::string(nine) +
      "overall_view_side_margin centre_line_pattern hidden_line_pattern text_size title_size subtitle_size "
      "table_text_size note_size text_aspect_ratio arrow_length leader_projection dim_line_spacing dim_text_gap "
      "triangle_mark_size circle_mark_size arrow_angle paper_size cad_file_type dash_line_type font_name " +
      colours_sway + "centre_line_colour hidden_line_colour " + widths;
  const BlockOrder blocks[] = {
      {"MOMENT_OUTPUT_CFG", dwgcfg_write_moment, moment.c_str()},
      {"GIRDER_OUTPUT_CFG", dwgcfg_write_girder, girder.c_str()},
      {"SWAY_OUTPUT_CFG", dwgcfg_write_sway, sway.c_str()},
      {"LATERAL_OUTPUT_CFG", dwgcfg_write_lateral, lateral.c_str()},
      {"DIA_OUTPUT_CFG", dwgcfg_write_diaphragm, diaphragm.c_str()},
      {"C_RIB_OUTPUT_CFG", dwgcfg_write_cross_rib, cross_rib.c_str()},
      {"BRACKET_OUTPUT_CFG", dwgcfg_write_bracket, bracket.c_str()},
  };
  const std::map<std::string, std::size_t> counts = {
      {"MOMENT_OUTPUT_CFG", 47}, {"GIRDER_OUTPUT_CFG", 54}, {"SWAY_OUTPUT_CFG", 69}, {"LATERAL_OUTPUT_CFG", 67},
      {"DIA_OUTPUT_CFG", 55},    {"C_RIB_OUTPUT_CFG", 72},  {"BRACKET_OUTPUT_CFG", 54}};

  using V = DxfSettingsValues;
  // Each field of the area by its name in the blocks.
  const std::map<std::string, double V::*> reals = {
      {"scale_main", &V::scale}, {"scale_layout", &V::plan_scale}, {"scale_detail1", &V::detail1_scale},
      {"scale_detail2", &V::detail2_scale}, {"scale_detail3", &V::detail3_scale}, {"margin_left", &V::margin_left},
      {"margin_right", &V::margin_right}, {"margin_bottom", &V::margin_bottom}, {"margin_top", &V::margin_top},
      {"overall_view_side_margin", &V::overall_side_margin}, {"text_size", &V::text_size},
      {"title_size", &V::title_size}, {"subtitle_size", &V::subtitle_size}, {"table_text_size", &V::table_text_size},
      {"note_size", &V::note_size}, {"layout_text_size", &V::plan_text_size},
      {"leader_projection", &V::extension_overshoot}, {"dim_line_spacing", &V::dimension_line_spacing},
      {"dim_text_gap", &V::dimension_text_gap}, {"table_row_height", &V::table_row_height},
      {"table_bottom_margin_min", &V::table_bottom_margin}, {"table_top_margin_min", &V::table_top_margin},
      {"table_side_margin_min", &V::table_side_margin}, {"table_column_width_min", &V::table_column_width},
      {"table_spacing_min", &V::table_spacing}, {"text_aspect_ratio", &V::aspect_ratio},
      {"arrow_length", &V::arrow_length}, {"triangle_mark_size", &V::triangle_size},
      {"circle_mark_size", &V::circle_size}, {"arrow_angle", &V::arrow_angle},
      {"table_length_factor", &V::table_length_factor}, {"frame_line_width", &V::frame_line_weight},
      {"outline_width", &V::outline_weight}, {"table_line_width", &V::table_line_weight},
      {"dim_line_width", &V::dimension_line_weight}, {"centre_line_pattern", &V::centre_line_pattern},
      {"hidden_line_pattern", &V::hidden_line_pattern}, {"max_rotation_angle", &V::max_rotation_angle},
      {"centre_line_width", &V::centre_line_weight}, {"hidden_line_width", &V::hidden_line_weight},
      {"layout_line_width", &V::plan_line_weight}, {"angle_reference_line", &V::angle_reference_line}};
  const std::map<std::string, FixedText<8> V::*> texts = {
      {"paper_size", &V::paper_size}, {"text_colour", &V::text_colour}, {"title_colour", &V::title_colour},
      {"table_text_colour", &V::table_text_colour}, {"subtitle_colour", &V::subtitle_colour},
      {"note_text_colour", &V::note_colour}, {"splice_colour", &V::splice_colour},
      {"h_stiffener_colour", &V::horizontal_stiffener_colour}, {"main_structure_colour", &V::main_structure_colour},
      {"v_stiffener_colour", &V::vertical_stiffener_colour}, {"moment_colour", &V::moment_colour},
      {"shear_colour", &V::shear_colour}, {"dim_terminator", &V::dimension_terminator},
      {"title_block_position", &V::title_block_position}, {"lateral_colour", &V::lateral_colour},
      {"hanger_colour", &V::lifting_fitting_colour}, {"dim_line_colour", &V::dimension_colour},
      {"frame_colour", &V::frame_colour}, {"cross_beam_colour", &V::cross_member_colour},
      {"centre_line_colour", &V::centre_line_colour}, {"hidden_line_colour", &V::hidden_line_colour},
      {"long_rib_colour", &V::longitudinal_rib_colour}, {"trans_rib_colour", &V::transverse_rib_colour}};
  const std::map<std::string, FixedText<16> V::*> long_texts = {
      {"cad_file_type", &V::cad_kind}, {"dash_line_type", &V::line_type}, {"font_name", &V::font_name}};

  for (const auto& block : blocks) {
    SCOPED_TRACE(block.keyword);
    const auto fields = field_list(block.fields);
    ASSERT_EQ(fields.size(), counts.at(block.keyword));
    test::ReportFixture fx;
    DataFile file(fx, "TITLE: T\r\n[SEC_CONTROL] 301.\r\n[END SEC_CONTROL]\r\n");
    auto& s = areas().dxf_settings_area;
    // A value of its own for every field the area has: 1.5, 2.5, ... and "W1", "W2", ...
    int k = 0;
    std::map<std::string, std::string> want;
    for (const auto& [name, m] : reals) {
      s.*m = ++k + 0.5;
      want[name] = std::to_string(k) + ".5";
    }
    for (int i = 1; i <= 14; ++i) {
      double& v = i <= 6 ? s.extra_values_a[static_cast<std::size_t>(i - 1)]
                         : s.extra_values_b[static_cast<std::size_t>(i - 7)];
      v = ++k + 0.5;
      want["reserved_" + std::to_string(i)] = std::to_string(k) + ".5";
    }
    for (const auto& [name, m] : texts) {
      s.*m = "W" + std::to_string(++k);
      want[name] = "W" + std::to_string(k);
    }
    for (const auto& [name, m] : long_texts) {
      s.*m = "L" + std::to_string(++k);
      want[name] = "L" + std::to_string(k);
    }
    s.option_flags(80) = s.option_flags(100) = true;
    ASSERT_TRUE(block.write());

    std::istringstream data(file.data());
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(data, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line == "[" + std::string(block.keyword) + "]") {
        inside = true;
        continue;
      }
      if (line == "[END " + std::string(block.keyword) + "]") break;
      if (inside) lines.push_back(line);
    }
    std::size_t at = 0;
    for (const auto& field : fields) {
      SCOPED_TRACE(field);
      ASSERT_LT(at, lines.size());
      if (field == "option_flags") {
        std::string letters;
        while (letters.size() < 100 && at < lines.size())
          for (char c : lines[at++])
            if (c == 'T' || c == 'F') letters += c;
        ASSERT_EQ(letters.size(), 100u);
        EXPECT_EQ(letters[79], 'T');
        EXPECT_EQ(letters[99], 'T');
        EXPECT_EQ(std::count(letters.begin(), letters.end(), 'T'), 2);
        continue;
      }
      const std::string value(trim(lines[at++]));
      ASSERT_TRUE(want.count(field));
      if (reals.count(field) || field.starts_with("reserved_"))
        EXPECT_DOUBLE_EQ(std::stod(value), std::stod(want[field])) << value;
      else
        EXPECT_EQ(value, want[field]);
    }
    EXPECT_EQ(at, lines.size()) << "records after the last one of the block";
  }
}

TEST(DrawingSettingsBlocks, BadRecordRestoresTheCommandDefaults) {
  test::ReportFixture fx;
  DataFile file(fx, "[LATERAL_OUTPUT_CFG]\r\n 30\r\n WORD\r\n[END LATERAL_OUTPUT_CFG]\r\n");
  auto& s = areas().dxf_settings_area;
  areas().dxf_settings_standard_copy.scale = 30;
  areas().dxf_settings_standard_copy.plan_scale = 300;
  s.scale = 1;
  s.plan_scale = 2;
  dwgcfg_read_lateral();
  EXPECT_EQ(s.scale, 30);
  EXPECT_EQ(s.plan_scale, 300);
}

}  // namespace
}  // namespace kavo::section
