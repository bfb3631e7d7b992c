// The splice-point block written when minimal data is made: its method line follows the
// method word of the old block, one case per word form.
#include <gtest/gtest.h>

#include <fstream>

#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/section_blocks.hpp"
#include "test_support.hpp"

namespace kavo::section {
namespace {

using testing::InputTest;

class DefaultSpliceBlockTest : public InputTest {
 protected:
  void SetUp() override {
    grid(2, 3);
    MainGirderModelArea& m = areas().main_girder_model_area;
    m.girder_section_code.resize(2);
    m.limit_value_mark.resize(2);
  }
  std::vector<std::string> data_lines() {
    std::ifstream in(native_path(data_path_), std::ios::binary);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(utf(l));
    }
    return lines;
  }
};

TEST_F(DefaultSpliceBlockTest, MethodLineForEachMethodWord) {
  const std::string key = " INPUT_METHOD_SPLICE(横桁垂直補_継手長_自動_VS_自動_継手長)     ";
  struct Case {
    const char* word;  // nullptr: no method row
    const char* written;
  };
  // Only a word of none of the known forms (code 1) keeps the stiffener-based method; the
  // automatic forms, the splice-length forms and a missing row write the automatic length.
  const Case cases[] = {
      {"横桁垂直補", "自動_VS"}, {"Auto", "自動_VS"},       {"X", "自動_VS"},
      {"AUTO", "自動_継手長"},   {"AUTO_VS", "自動_継手長"}, {"auto_vs", "自動_継手長"},
      {"au", "自動_継手長"},     {"自動", "自動_継手長"},    {"自動_VS", "自動_継手長"},
      {"自動_vs", "自動_継手長"}, {"継手長", "自動_継手長"},  {"SPAN", "自動_継手長"},
      {"sp", "自動_継手長"},     {nullptr, "自動_継手長"},
  };
  for (const Case& c : cases) {
    const std::string label = c.word ? c.word : "(no row)";
    std::string text = "TITLE\n[SEC_SPLICE_POINT] 321\n  MAX_LENGTH_SPLICE  14.0\n";
    if (c.word) text += std::string("  INPUT_METHOD_SPLICE  ") + c.word + "\n";
    text += "[END_SEC_SPLICE_POINT]\n";
    load(text, "dialog press 1164\n");
    ASSERT_EQ(zoz_check_design_blocks(), ReadOutcome::go_on) << label;
    int method_lines = 0;
    for (const std::string& l : data_lines()) {
      if (l.rfind(" INPUT_METHOD_SPLICE", 0) != 0) continue;
      ++method_lines;
      EXPECT_EQ(l, key + c.written) << label;
    }
    EXPECT_EQ(method_lines, 1) << label;
  }
}

}  // namespace
}  // namespace kavo::section
