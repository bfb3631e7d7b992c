// The atomic save of user files and the sticky write errors of the unit table it relies on.
#include "kavo/atomic_save.hpp"
#include "kavo/testing/file_limit.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "kavo/cp932.hpp"

namespace kavo {
namespace {

namespace fs = std::filesystem;

using kavo::testing::run_with_file_limit;

class AtomicSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "kavo_save_XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  std::string at(std::string_view name) const { return path_text(dir_) + "/" + std::string(name); }
  std::string bytes_of(std::string_view name) const {
    std::ifstream in(native_path(at(name)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void put_bytes(std::string_view name, std::string_view bytes) const {
    std::ofstream out(native_path(at(name)), std::ios::binary);
    out << bytes;
  }
  std::set<std::string> files() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

const std::string kOld = "TITLE old\r\n[SEC_CONTROL] 301.\r\n A 1\r\n[END]\r\n";

TEST_F(AtomicSaveTest, CommitReplacesTheFileAndKeepsItsRights) {
  put_bytes("D.ZOZ", kOld);
  fs::permissions(native_path(at("D.ZOZ")), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A leftover of another save under the name this process would take first.
  const std::string squatter = "D.ZOZ.new." + std::to_string(::getpid());
  put_bytes(squatter, "someone else's");
  UnitTable units;
  {
    AtomicSave save(units, 6666, at("D.ZOZ"));
    ASSERT_TRUE(save.opened()) << save.opened().reason;
    EXPECT_NE(save.temp_path(), at(squatter));
    units.write_line(6666, "TITLE new");
    units.write_line(6666, "表"_sj);
    EXPECT_EQ(bytes_of("D.ZOZ"), kOld) << "nothing reaches the file before the commit";
    const SaveResult r = save.commit();
    EXPECT_TRUE(r) << r.reason;
  }
  EXPECT_EQ(bytes_of("D.ZOZ"), "TITLE new\r\n"_sj + "表"_sj + "\r\n");
  EXPECT_EQ(fs::status(native_path(at("D.ZOZ"))).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(files(), (std::set<std::string>{"D.ZOZ", squatter}));
  EXPECT_EQ(bytes_of(squatter), "someone else's");
}

TEST_F(AtomicSaveTest, UncommittedOrBrokenSavesLeaveTheOldFile) {
  struct Case {
    const char* what;
    std::function<void(UnitTable&, AtomicSave&)> act;
  };
  const Case cases[] = {
      {"ended without commit", [](UnitTable& u, AtomicSave&) { u.write_line(6666, "half"); }},
      {"a writer closed the unit", [](UnitTable& u, AtomicSave& s) {
         u.write_line(6666, "half");
         u.close(6666);
         EXPECT_FALSE(s.commit());
       }},
      {"a writer put another file on the unit", [this](UnitTable& u, AtomicSave& s) {
         u.open(6666, at("other.txt"), OpenMode::write);
         u.write_line(6666, "other");
         EXPECT_FALSE(s.commit());
         EXPECT_TRUE(u.is_open(6666)) << "a unit that is not the save's own is left alone";
         u.close(6666);
       }},
  };
  for (const Case& c : cases) {
    put_bytes("D.ZOZ", kOld);
    UnitTable units;
    {
      AtomicSave save(units, 6666, at("D.ZOZ"));
      ASSERT_TRUE(save.opened());
      c.act(units, save);
    }
    EXPECT_EQ(bytes_of("D.ZOZ"), kOld) << c.what;
    std::error_code ec;
    fs::remove(native_path(at("other.txt")), ec);
    EXPECT_EQ(files(), std::set<std::string>{"D.ZOZ"}) << c.what << ": no temporary file is left";
  }
}

TEST_F(AtomicSaveTest, WriteErrorAfterSomeLinesKeepsTheOldFile) {
  // The file system refuses to grow the new file after n lines: a full disk, met early, late,
  // or exactly at the end of the content.
  const std::string line = std::string(60, 'x') + "表"_sj + std::string(36, 'y');  // 98 bytes + CR LF
  const std::size_t line_bytes = line.size() + 2;
  constexpr int total_lines = 300;
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{40}, std::size_t{total_lines - 1}}) {
    put_bytes("D.ZOZ", kOld);
    std::string said;
    const int code = run_with_file_limit(
        n * line_bytes,
        [&](std::string& out) {
          UnitTable units;
          AtomicSave save(units, 6666, at("D.ZOZ"));
          if (!save.opened()) {
            out = save.opened().reason;
            return 4;
          }
          for (int i = 0; i < total_lines; ++i) units.write_line(6666, line);  // results ignored, as a careless writer
          const SaveResult r = save.commit();
          out = r.reason;
          return r ? 0 : 3;
        },
        said);
    EXPECT_EQ(code, 3) << "limit of " << n << " lines";
    EXPECT_NE(said.find("could not be written"), std::string::npos) << said;
    EXPECT_NE(said.find(std::strerror(EFBIG)), std::string::npos) << said;
    EXPECT_EQ(bytes_of("D.ZOZ"), kOld);
    EXPECT_EQ(files(), std::set<std::string>{"D.ZOZ"});
  }
}

TEST_F(AtomicSaveTest, CopiesAreByteExact) {
  // A 3000-byte line with double-byte text, LF and CR LF ends, trailing blanks, a NUL byte,
  // and a last line without its end: nothing of it may change.
  std::string long_line;
  while (long_line.size() < 2990) long_line += "主桁断面"_sj + " 1234.5 ";
  long_line.resize(2990);
  long_line += std::string(8, 'Z') + "  ";
  const std::string content = "TITLE "_sj + "三径間"_sj + "   \r\n" + long_line + "\n" + std::string("a\0b", 3) +
                              "\r\n\r\n" + "最後"_sj;
  ASSERT_EQ(long_line.size(), 3000u);
  put_bytes("D.ZOZ", content);
  put_bytes("D_ZOZ.BAK", "an older backup\r\n");
  const SaveResult r = save_copy(at("D.ZOZ"), at("D_ZOZ.BAK"));
  ASSERT_TRUE(r) << r.reason;
  EXPECT_EQ(bytes_of("D_ZOZ.BAK"), content);
  // And back again, as a restore would.
  ASSERT_TRUE(save_copy(at("D_ZOZ.BAK"), at("D2.ZOZ")));
  EXPECT_EQ(bytes_of("D2.ZOZ"), content);
}

TEST_F(AtomicSaveTest, RefusedSavesSayWhyAndCreateNothing) {
  put_bytes("D.ZOZ", kOld);
  put_bytes("RO.ZOZ", kOld);
  fs::permissions(native_path(at("RO.ZOZ")), fs::perms::owner_read | fs::perms::group_read);
  fs::create_directory(native_path(at("FOLDER.ZOZ")));
  struct Case {
    std::function<SaveResult()> save;
    std::string reason_part;
  };
  const Case cases[] = {
      {[&] { return save_copy(at("MISSING.ZOZ"), at("D.ZOZ")); }, "cannot be read: " + at("MISSING.ZOZ")},
      {[&] { return save_bytes(at("NO_FOLDER/D.ZOZ"), "x"); }, "cannot be made: " + at("NO_FOLDER/D.ZOZ")},
      {[&] { return save_bytes(at("RO.ZOZ"), "x"); }, "read-only: " + at("RO.ZOZ")},
      {[&] { return save_bytes(at("FOLDER.ZOZ"), "x"); }, "folder"},
      {[&] { return save_bytes("   ", "x"); }, "no file name"},
  };
  for (const Case& c : cases) {
    const SaveResult r = c.save();
    EXPECT_FALSE(r) << c.reason_part;
    EXPECT_NE(r.reason.find(c.reason_part), std::string::npos) << r.reason;
  }
  EXPECT_EQ(bytes_of("D.ZOZ"), kOld);
  EXPECT_EQ(bytes_of("RO.ZOZ"), kOld);
  EXPECT_EQ(files(), (std::set<std::string>{"D.ZOZ", "RO.ZOZ", "FOLDER.ZOZ"}));
}

TEST_F(AtomicSaveTest, ALinkStaysALinkAndItsFileIsReplaced) {
  fs::create_directory(dir_ / "real");
  put_bytes("real/D.ZOZ", kOld);
  fs::create_symlink(dir_ / "real" / "D.ZOZ", dir_ / "D.ZOZ");
  ASSERT_TRUE(save_bytes(at("D.ZOZ"), "new\r\n"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "D.ZOZ"));
  EXPECT_EQ(bytes_of("real/D.ZOZ"), "new\r\n");
  EXPECT_EQ(files(), (std::set<std::string>{"D.ZOZ", "real"}));
}

TEST(UnitErrors, AWriteErrorIsStickyUntilClose) {
  UnitTable units;
  ASSERT_EQ(units.open(7, "/dev/full", OpenMode::write), IoStatus::ok);
  // Buffered writes may look fine at first; the flush meets the full disk.
  for (int i = 0; i < 10; ++i) units.write_line(7, "line");
  EXPECT_EQ(units.flush(7), IoStatus::error);
  EXPECT_EQ(units.failed(7), ENOSPC);
  EXPECT_EQ(units.write_line(7, "after"), IoStatus::error) << "nothing more is written after a failure";
  EXPECT_EQ(units.rewind(7), IoStatus::ok);
  EXPECT_EQ(units.failed(7), ENOSPC) << "a rewind does not forget it";
  EXPECT_EQ(units.sync(7), IoStatus::error);
  EXPECT_EQ(units.close(7), IoStatus::error);
  EXPECT_EQ(units.failed(7), 0);

  // A writer that never looks at a result: the error still reaches close.
  ASSERT_EQ(units.open(7, "/dev/full", OpenMode::write), IoStatus::ok);
  units.write_line(7, "one line, held in the buffer");
  EXPECT_EQ(units.failed(7), 0);
  EXPECT_EQ(units.close(7), IoStatus::error);
}

// Lines and their own ends, so a kept line goes back byte for byte: an empty first line, CR LF
// and LF mixed, an empty line between, a last line without an end.
TEST(SplitLines, LinesKeepTheirOwnEnds) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines, ends;
  } cases[] = {
      {"", {}, {}},
      {"\nA\r\n", {"", "A"}, {"\n", "\r\n"}},
      {"\r\nA", {"", "A"}, {"\r\n", ""}},
      {"A\r\n\nB\rC\n", {"A", "", "B\rC"}, {"\r\n", "\n", "\n"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines, ends;
    split_lines(c.bytes, lines, ends);
    EXPECT_EQ(lines, c.lines) << c.bytes;
    EXPECT_EQ(ends, c.ends) << c.bytes;
  }
}

}  // namespace
}  // namespace kavo
