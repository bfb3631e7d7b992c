#include "kavo/units.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"

namespace kavo {
namespace {

namespace fs = std::filesystem;

class Units : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "kavo_units_XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
  }
  void TearDown() override {
    units_.close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The path as a program holds it: cp932 text.
  std::string at(std::string_view name) const { return path_text(dir_) + "/" + std::string(name); }
  std::string bytes_of(std::string_view name) const {
    std::ifstream in(native_path(at(name)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void put_bytes(std::string_view name, std::string_view bytes) const {
    std::ofstream out(native_path(at(name)), std::ios::binary);
    out << bytes;
  }
  std::vector<std::string> all_lines(int unit) {
    std::vector<std::string> lines;
    std::string line;
    while (units_.read_line(unit, line) == IoStatus::ok) lines.push_back(line);
    return lines;
  }

  fs::path dir_;
  UnitTable units_;
};

TEST_F(Units, WritesCrLfAndReadsLinesBack) {
  ASSERT_EQ(units_.open(1003, at("a.CHK"), OpenMode::write), IoStatus::ok);
  EXPECT_TRUE(units_.is_open(1003));
  EXPECT_EQ(units_.path(1003), at("a.CHK"));
  EXPECT_EQ(units_.write_line(1003, "ab"), IoStatus::ok);
  EXPECT_EQ(units_.write_text(1003, "主"_sj), IoStatus::ok);
  EXPECT_EQ(units_.write_line(1003, "桁"_sj), IoStatus::ok);
  EXPECT_EQ(units_.write_line(1003, ""), IoStatus::ok);
  EXPECT_EQ(units_.close(1003), IoStatus::ok);
  EXPECT_FALSE(units_.is_open(1003));
  EXPECT_EQ(units_.path(1003), "");
  EXPECT_EQ(bytes_of("a.CHK"), "ab\r\n" + "主桁"_sj + "\r\n\r\n");

  ASSERT_EQ(units_.open(1003, at("a.CHK"), OpenMode::read), IoStatus::ok);
  std::string line = "junk";
  EXPECT_EQ(units_.read_line(1003, line), IoStatus::ok);
  EXPECT_EQ(line, "ab");
  EXPECT_EQ(units_.read_line(1003, line), IoStatus::ok);
  EXPECT_EQ(line, "主桁"_sj);
  EXPECT_EQ(units_.read_line(1003, line), IoStatus::ok);
  EXPECT_EQ(line, "");
  EXPECT_EQ(units_.read_line(1003, line), IoStatus::end_of_file);
  EXPECT_EQ(units_.read_line(1003, line), IoStatus::end_of_file);  // and stays there
  EXPECT_EQ(units_.write_line(1003, "x"), IoStatus::error);         // opened for reading

  // Rewind, then the same lines again.
  EXPECT_EQ(units_.rewind(1003), IoStatus::ok);
  EXPECT_EQ(all_lines(1003), (std::vector<std::string>{"ab", "主桁"_sj, ""}));
}

TEST_F(Units, ReadsLfCrLfAndALastLineWithoutEnd) {
  put_bytes("mixed.ZOZ", "one\r\ntwo\n\nthree");
  ASSERT_EQ(units_.open(5, at("mixed.ZOZ"), OpenMode::read), IoStatus::ok);
  EXPECT_EQ(all_lines(5), (std::vector<std::string>{"one", "two", "", "three"}));

  put_bytes("empty.ZOZ", "");
  ASSERT_EQ(units_.open(5, at("empty.ZOZ"), OpenMode::read), IoStatus::ok);
  std::string line;
  EXPECT_EQ(units_.read_line(5, line), IoStatus::end_of_file);

  // A trail byte 0x5C or 0x0A-like bytes never end a line: 表 = 95 5C.
  put_bytes("kanji.ZOZ", "表\\\r\n"_sj);
  ASSERT_EQ(units_.open(5, at("kanji.ZOZ"), OpenMode::read), IoStatus::ok);
  EXPECT_EQ(all_lines(5), (std::vector<std::string>{"表\\"_sj}));
}

TEST_F(Units, LfLineEndWhenAsked) {
  ASSERT_EQ(units_.open(7, at("lf.txt"), OpenMode::write, false, LineEnd::lf), IoStatus::ok);
  units_.write_line(7, "a");
  units_.write_line(7, "b");
  units_.close(7);
  EXPECT_EQ(bytes_of("lf.txt"), "a\nb\n");
}

TEST_F(Units, CloseWithAndWithoutDeletion) {
  ASSERT_EQ(units_.open(1001, at("work.tmp"), OpenMode::write), IoStatus::ok);
  units_.write_line(1001, "scratch");
  EXPECT_EQ(units_.close(1001, true), IoStatus::ok);
  EXPECT_FALSE(fs::exists(native_path(at("work.tmp"))));

  ASSERT_EQ(units_.open(1001, at("keep.tmp"), OpenMode::write), IoStatus::ok);
  units_.close(1001);
  EXPECT_TRUE(fs::exists(native_path(at("keep.tmp"))));

  EXPECT_EQ(units_.close(4242), IoStatus::ok);  // not open: ignored
  units_.close(4242, true);
}

TEST_F(Units, ReopeningAUnitClosesTheFirstFile) {
  ASSERT_EQ(units_.open(9, at("first.txt"), OpenMode::write), IoStatus::ok);
  units_.write_line(9, "first");
  ASSERT_EQ(units_.open(9, at("second.txt"), OpenMode::write), IoStatus::ok);
  units_.write_line(9, "second");
  // The first file was closed, so its buffered line reached the disk.
  EXPECT_EQ(bytes_of("first.txt"), "first\r\n");
  EXPECT_EQ(units_.path(9), at("second.txt"));
  units_.close_all();
  EXPECT_EQ(bytes_of("second.txt"), "second\r\n");
  EXPECT_FALSE(units_.is_open(9));

  // A failed open leaves the unit closed, not on the old file.
  ASSERT_EQ(units_.open(9, at("second.txt"), OpenMode::read), IoStatus::ok);
  EXPECT_EQ(units_.open(9, at("missing.txt"), OpenMode::read), IoStatus::error);
  EXPECT_FALSE(units_.is_open(9));
  std::string line;
  EXPECT_EQ(units_.read_line(9, line), IoStatus::error);
  EXPECT_EQ(units_.open(9, "   ", OpenMode::write), IoStatus::error);
}

TEST_F(Units, ReadWriteAndAppend) {
  // readwrite on a missing file makes an empty one; on an existing one it keeps the content.
  ASSERT_EQ(units_.open(3, at("rw.txt"), OpenMode::readwrite, false, LineEnd::lf), IoStatus::ok);
  std::string line;
  EXPECT_EQ(units_.read_line(3, line), IoStatus::end_of_file);
  units_.write_line(3, "1");
  units_.write_line(3, "2");
  units_.rewind(3);
  EXPECT_EQ(units_.read_line(3, line), IoStatus::ok);
  EXPECT_EQ(line, "1");
  units_.write_line(3, "X");  // overwrites the second line after a read
  units_.rewind(3);
  EXPECT_EQ(all_lines(3), (std::vector<std::string>{"1", "X"}));
  units_.close(3);

  ASSERT_EQ(units_.open(3, at("rw.txt"), OpenMode::append, false, LineEnd::lf), IoStatus::ok);
  units_.write_line(3, "3");
  units_.close(3);
  EXPECT_EQ(bytes_of("rw.txt"), "1\nX\n3\n");

  ASSERT_EQ(units_.open(3, at("rw.txt"), OpenMode::readwrite), IoStatus::ok);
  EXPECT_EQ(units_.read_line(3, line), IoStatus::ok);
  EXPECT_EQ(line, "1");
}

// A listing reopened for reading and writing and written again from its start ends at its last
// written line: the longer listing of an earlier run leaves no stale lines behind. Binary files
// keep what lies beyond (their records are placed, not streamed).
TEST_F(Units, RewrittenFormattedFileEndsAtItsLastWrittenLine) {
  put_bytes("run.CHK", "old 1\r\nold 2\r\nold 3\r\nold 4\r\n");
  ASSERT_EQ(units_.open(3, at("run.CHK"), OpenMode::readwrite), IoStatus::ok);
  units_.write_line(3, "new 1");
  EXPECT_EQ(units_.close(3), IoStatus::ok);
  EXPECT_EQ(bytes_of("run.CHK"), "new 1\r\n");

  // The same at a rewind after writing: what is read next is only what was written.
  put_bytes("run.CHK", "old 1\r\nold 2\r\nold 3\r\n");
  ASSERT_EQ(units_.open(3, at("run.CHK"), OpenMode::readwrite), IoStatus::ok);
  units_.write_line(3, "new 1");
  units_.rewind(3);
  EXPECT_EQ(all_lines(3), (std::vector<std::string>{"new 1"}));
  units_.close(3);

  // Only read: nothing is cut.
  ASSERT_EQ(units_.open(3, at("run.CHK"), OpenMode::readwrite), IoStatus::ok);
  std::string line;
  units_.read_line(3, line);
  units_.close(3);
  EXPECT_EQ(bytes_of("run.CHK"), "new 1\r\n");

  put_bytes("run.bin", std::string(16, 'A'));
  ASSERT_EQ(units_.open(4, at("run.bin"), OpenMode::readwrite, true), IoStatus::ok);
  units_.write_bytes(4, "B", 1);
  units_.close(4);
  EXPECT_EQ(bytes_of("run.bin").size(), 16u);
}

TEST_F(Units, BinaryRecordsWithoutMarkers) {
  ASSERT_EQ(units_.open(20, at("full.ZZS"), OpenMode::write, true), IoStatus::ok);
  const std::int32_t values[3] = {1, -2, 300000};
  EXPECT_EQ(units_.write_bytes(20, values, sizeof values), IoStatus::ok);
  EXPECT_EQ(units_.write_bytes(20, "AB", 2), IoStatus::ok);
  units_.close(20);
  EXPECT_EQ(fs::file_size(native_path(at("full.ZZS"))), sizeof values + 2);

  ASSERT_EQ(units_.open(20, at("full.ZZS"), OpenMode::read, true), IoStatus::ok);
  std::int32_t back[3] = {};
  EXPECT_EQ(units_.read_bytes(20, back, sizeof back), IoStatus::ok);
  EXPECT_EQ(back[2], 300000);
  char four[4] = {};
  EXPECT_EQ(units_.read_bytes(20, four, 4), IoStatus::end_of_file);  // only 2 left ...
  char two[2] = {};
  EXPECT_EQ(units_.read_bytes(20, two, 2), IoStatus::ok);  // ... and they are still there
  EXPECT_EQ(std::string(two, 2), "AB");
  EXPECT_EQ(units_.read_bytes(20, two, 1), IoStatus::end_of_file);
  units_.rewind(20);
  EXPECT_EQ(units_.read_bytes(20, back, sizeof back), IoStatus::ok);
  EXPECT_EQ(back[1], -2);
}

TEST_F(Units, JapaneseNamesAndBackslashes) {
  // 表 ends in the byte 0x5C: only the real backslashes separate.
  const std::string folder = "計算結果表"_sj;
  fs::create_directory(dir_ / "計算結果表");
  std::string text = path_text(dir_) + "\\" + folder + "\\" + "断面表.txt  "_sj;
  ASSERT_EQ(units_.open(11, text, OpenMode::write), IoStatus::ok);
  units_.write_line(11, "ok");
  units_.close(11);
  EXPECT_TRUE(fs::exists(dir_ / "計算結果表" / "断面表.txt"));

  EXPECT_EQ(native_path("a\\b/c.txt"), fs::path("a/b/c.txt"));
  EXPECT_EQ(native_path("表\\x  "_sj), fs::path("表/x"));
  EXPECT_EQ(path_text(fs::path("表") / "ソ.txt"), "表/ソ.txt"_sj);
  EXPECT_EQ(path_text(native_path("C:\\KAVO\\設定"_sj)), "C:/KAVO/設定"_sj);
}

class RecordingSink : public UnitSink {
 public:
  void write_line(std::string_view text) override { lines.emplace_back(text); }
  IoStatus read_line(std::string& line) override {
    if (typed.empty()) return IoStatus::end_of_file;
    line = typed.front();
    typed.erase(typed.begin());
    return IoStatus::ok;
  }
  std::vector<std::string> lines, typed;
};

TEST_F(Units, SinksTakeLinesInsteadOfFiles) {
  auto sink = std::make_shared<RecordingSink>();
  sink->typed = {"12.5"};
  units_.bind_sink(6, sink);
  EXPECT_TRUE(units_.has_sink(6));
  EXPECT_FALSE(units_.is_open(6));
  EXPECT_EQ(units_.write_line(6, " FILE_INPUT="), IoStatus::ok);
  units_.write_text(6, "断面"_sj);
  units_.write_line(6, "計算中"_sj);
  units_.write_text(6, "unfinished");
  std::string line;
  EXPECT_EQ(units_.read_line(6, line), IoStatus::ok);
  EXPECT_EQ(line, "12.5");
  EXPECT_EQ(units_.read_line(6, line), IoStatus::end_of_file);
  units_.unbind_sink(6);
  EXPECT_FALSE(units_.has_sink(6));
  EXPECT_EQ(sink->lines, (std::vector<std::string>{" FILE_INPUT=", "断面計算中"_sj, "unfinished"}));
  EXPECT_EQ(units_.write_line(6, "no unit"), IoStatus::error);  // neither sink nor file now
}

}  // namespace
}  // namespace kavo
