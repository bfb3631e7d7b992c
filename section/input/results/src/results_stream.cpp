// Byte streams of the solver's result files: little-endian items read with bounds checks.
#include <cstring>

#include "kavo/cp932.hpp"
#include "kavo/platform/runtime.hpp"
#include "kavo/section/input/block_frame.hpp"
#include "kavo/section/input/results_files.hpp"

namespace kavo::section {

ResultStream::ResultStream(std::string path, std::vector<unsigned char> bytes)
    : path_(std::move(path)), bytes_(std::move(bytes)) {}

ResultStream ResultStream::from_unit(int unit) {
  UnitTable& units = unit_table();
  const std::string path = units.path(unit);
  std::vector<unsigned char> bytes;
  bool ok = false;
  if (!path.empty() && units.rewind(unit) == IoStatus::ok) {
    const long long size = platform::file_size(path);
    if (size >= 0) {
      bytes.resize(static_cast<std::size_t>(size));
      ok = size == 0 || units.read_bytes(unit, bytes.data(), bytes.size()) == IoStatus::ok;
      units.rewind(unit);
    }
  }
  ResultStream s(path.empty() ? "unit " + std::to_string(unit) : path, ok ? std::move(bytes) : std::vector<unsigned char>{});
  if (!ok) s.fail();
  return s;
}

bool ResultStream::take(std::size_t n) {
  if (!ok_ || n > remaining()) {
    ok_ = false;
    return false;
  }
  return true;
}

std::int32_t ResultStream::integer() {
  if (!take(4)) return 0;
  std::uint32_t u = 0;
  for (int k = 3; k >= 0; --k) u = (u << 8) | bytes_[pos_ + static_cast<std::size_t>(k)];
  pos_ += 4;
  return static_cast<std::int32_t>(u);
}

double ResultStream::real() {
  if (!take(8)) return 0.0;
  std::uint64_t u = 0;
  for (int k = 7; k >= 0; --k) u = (u << 8) | bytes_[pos_ + static_cast<std::size_t>(k)];
  pos_ += 8;
  double d;
  std::memcpy(&d, &u, sizeof d);
  return d;
}

bool ResultStream::logical() { return integer() != 0; }

Name20 ResultStream::name() { return Name20(text(20)); }

std::string ResultStream::text(std::size_t n) {
  if (!take(n)) return std::string(n, ' ');
  std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
  pos_ += n;
  // A name cut inside a double-byte character keeps only whole characters.
  s.resize(safe_cut_length(s, n));
  return s;
}

void ResultStream::skip(std::size_t n) {
  if (take(n)) pos_ += n;
}

bool ResultStream::holds(long long count, std::size_t item_bytes) {
  if (!ok_) return false;
  if (count < 0 || (item_bytes != 0 && static_cast<unsigned long long>(count) > remaining() / item_bytes)) {
    ok_ = false;
    return false;
  }
  return true;
}

void ResultSink::integer(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) bytes_.push_back(static_cast<unsigned char>(u >> (8 * k)));
}

void ResultSink::real(double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, sizeof u);
  for (int k = 0; k < 8; ++k) bytes_.push_back(static_cast<unsigned char>(u >> (8 * k)));
}

void ResultSink::name(const Name20& v) { text(v.view(), 20); }

void ResultSink::text(std::string_view v, std::size_t n) {
  std::string s = fit(v, n);
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void refuse_result_file(const ResultStream& stream, std::string_view what) {
  auto& rt = platform::rt();
  const std::string text = stream.path() + "\n" + "解析結果ファイルが途中で終わっているか，件数がファイルの大きさを超えています（"_sj +
                           std::string(what) + "）．\nKAVO analysisを再実行してください！"_sj;
  rt.note(text);
  rt.message_box(text, "KAVO analysis", platform::MsgButtons::ok, platform::MsgIcon::stop);
}

}  // namespace kavo::section
