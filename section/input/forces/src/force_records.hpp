#pragma once
// Record-level reading shared by the readers of the RE-VIZA files: free-format reads that go
// on into the next record when one runs out, fixed-column fields, and growing a table that
// the file needs larger while keeping what it holds.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "kavo/array.hpp"
#include "kavo/io_status.hpp"
#include "kavo/listio.hpp"
#include "kavo/section/input/block_frame.hpp"

namespace kavo::section::force_detail {

// Free-format reads over a text unit. Each read() starts on a fresh record, as one Fortran
// READ statement does, and takes further records while it needs more values.
class RecordStream {
 public:
  explicit RecordStream(int unit) : unit_(unit) {}

  // A read that starts on a record already in hand (read by the caller).
  void start_with(std::string_view record) {
    record_ = std::string(record);
    reader_ = std::make_unique<ListReader>(record_);
  }
  void start() { reader_.reset(); }

  template <class... T>
  IoStatus read(T&... items) {
    IoStatus s = IoStatus::ok;
    ((s = s == IoStatus::ok ? item(items) : s), ...);
    reader_.reset();
    return s;
  }
  // A read that continues the current read statement (the caller keeps calling item()).
  template <class T>
  IoStatus item(T& v) {
    for (;;) {
      if (!reader_) {
        if (!read_line_buffer(unit_, record_)) return IoStatus::end_of_file;
        reader_ = std::make_unique<ListReader>(record_);
      }
      reader_->read(v);
      if (reader_->ok()) return IoStatus::ok;
      if (reader_->status() != IoStatus::end_of_record) return reader_->status();
      reader_.reset();
    }
  }
  void finish() { reader_.reset(); }

 private:
  int unit_;
  std::string record_;
  std::unique_ptr<ListReader> reader_;
};

// Columns first..last (1-based) of a record, blank-padded when the record is shorter.
inline std::string_view columns(std::string_view record, std::size_t first, std::size_t last) {
  if (record.size() < first) return {};
  return record.substr(first - 1, std::min(record.size(), last) - (first - 1));
}

// An Iw field: blanks are ignored, an all-blank field is 0; anything else but a sign and
// digits fails.
bool fixed_int(std::string_view field, std::int32_t& value);
// An Fw.d field: blanks ignored; without a decimal point the last d digits are decimals.
bool fixed_real(std::string_view field, int decimals, double& value);

// Q(g, c, 1..3) = P(g, CrossLineMap(c), 1..3) for every cross beam c and girder g.
void copy_points_to_cross_beams();

// Grows a 1-based table to at least the given extents, keeping what it holds.
template <class T, std::size_t R>
void grow(Array<T, R>& a, std::array<long, R> need) {
  std::array<long, R> ext{};
  bool bigger = !a.allocated();
  for (std::size_t k = 0; k < R; ++k) {
    ext[k] = std::max<long>(need[k], a.allocated() ? static_cast<long>(a.extent(k + 1)) : 0);
    if (a.allocated() && static_cast<long>(a.extent(k + 1)) < ext[k]) bigger = true;
  }
  if (!bigger) return;
  Array<T, R> old = std::move(a);
  std::apply([&](auto... e) { a.resize(e...); }, ext);
  if (!old.allocated() || old.empty()) return;
  // Copy element by element through the 1-based indices of the old table.
  std::array<long, R> idx;
  idx.fill(1);
  for (;;) {
    std::apply([&](auto... i) { a(i...) = old(i...); }, idx);
    std::size_t k = 0;
    while (k < R) {
      if (idx[k] < static_cast<long>(old.extent(k + 1))) {
        ++idx[k];
        break;
      }
      idx[k] = 1;
      ++k;
    }
    if (k == R) break;
  }
}

}  // namespace kavo::section::force_detail
