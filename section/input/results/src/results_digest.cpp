// The result digest work file .ZTE: the writer and the reader of the one description.
#include "kavo/section/input/results_digest.hpp"

#include "kavo/section/input/block_frame.hpp"

namespace kavo::section {
namespace {

class ZteWriter {
 public:
  void integer(std::int32_t& v) { sink_.integer(v); }
  void real(double& v) { sink_.real(v); }
  void name(Name20& v) { sink_.name(v); }
  template <class A, class... E>
  void shape(A& a, E... extents) {
    std::size_t k = 1;
    (check_extent(a, k++, extents), ...);
  }
  void count(std::int32_t n, std::size_t) {
    if (n < 0) ok_ = false;
  }
  void range(std::int32_t first, std::int32_t count, std::int32_t upper) {
    if (count < 0 || (count > 0 && (first < 1 || first + count - 1 > upper))) ok_ = false;
  }
  bool ok() const { return ok_; }
  const std::vector<unsigned char>& bytes() const { return sink_.bytes(); }

 private:
  template <class A>
  void check_extent(const A& a, std::size_t dim, std::int32_t extent) {
    if (!a.allocated() || a.extent(dim) != static_cast<std::size_t>(extent)) ok_ = false;
  }
  ResultSink sink_;
  bool ok_ = true;
};

class ZteReader {
 public:
  explicit ZteReader(ResultStream& s) : s_(s) {}
  void integer(std::int32_t& v) { v = s_.integer(); }
  void real(double& v) { v = s_.real(); }
  void name(Name20& v) { v = s_.name(); }
  template <class A, class... E>
  void shape(A& a, E... extents) {
    a.resize(extents...);  // extents from the caller's counts; the file's own counts are checked first
  }
  void count(std::int32_t n, std::size_t bytes) { s_.holds(n, bytes); }
  void range(std::int32_t first, std::int32_t count, std::int32_t upper) {
    if (count < 0 || (count > 0 && (first < 1 || first + count - 1 > upper))) s_.fail();
  }
  bool ok() const { return s_.ok(); }

 private:
  ResultStream& s_;
};

}  // namespace

std::vector<unsigned char> zte_bytes(ZteDigest& d, const ZteCounts& counts, bool& ok) {
  ZteWriter w;
  ok = zte_transfer(w, d, counts);
  return w.bytes();
}

bool zte_from_bytes(std::vector<unsigned char> bytes, ZteDigest& d, const ZteCounts& counts) {
  ResultStream s("ZTE", std::move(bytes));
  ZteReader r(s);
  return zte_transfer(r, d, counts);
}

bool zte_write(int unit, ZteDigest& d, const ZteCounts& counts) {
  bool ok = false;
  const std::vector<unsigned char> bytes = zte_bytes(d, counts, ok);
  if (!ok) return false;
  UnitTable& units = unit_table();
  // The file is rewritten completely: reopened empty on the same unit and path.
  const std::string path = units.path(unit);
  if (path.empty() || units.open(unit, path, OpenMode::write, true) != IoStatus::ok) return false;
  const bool written = bytes.empty() || units.write_bytes(unit, bytes.data(), bytes.size()) == IoStatus::ok;
  const bool flushed = units.flush(unit) == IoStatus::ok;
  units.open(unit, path, OpenMode::readwrite, true);
  return written && flushed;
}

bool zte_read(int unit, ZteDigest& d, const ZteCounts& counts) {
  ResultStream s = ResultStream::from_unit(unit);
  ZteReader r(s);
  const bool ok = zte_transfer(r, d, counts);
  if (!ok) refuse_result_file(s, ".ZTE");
  return ok;
}

}  // namespace kavo::section
