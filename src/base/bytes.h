// Bounded writing and reading of raw bytes. Numbers are little-endian. Passing a bound throws DataError.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace DravikEngine {

// Copies numbers and byte runs between memory and a flat buffer. The writer reserves room through
// Extend and fills what it returns; the reader moves a position forward through a view, and
// ReadBytes checks the bound before it moves. Both sides must use the same order and widths, since
// the bytes carry no types.
static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

class ByteWriter {
 public:
  explicit ByteWriter(std::size_t capacity = 128, std::size_t cap = std::numeric_limits<std::size_t>::max());

  void WriteBytes(ByteView bytes) {
    // memcpy must not get a null pointer, which an empty view may hold.
    if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
  }

  template <class Number>
  void WriteFixed(Number number) {
    std::memcpy(Extend(sizeof number), &number, sizeof number);
  }

  // Seven bits to a byte, so that small numbers take one.
  void WriteVarint(std::uint64_t number) {
    // The top bit says that more bytes follow: 300 becomes 0xAC, then 0x02.
    for (; number >= 0x80; number >>= 7) *Extend(1) = static_cast<std::uint8_t>(number | 0x80);
    *Extend(1) = static_cast<std::uint8_t>(number);
  }

  ByteView View() const { return {buffer_.data(), size_}; }
  Bytes ToBytes() const { return {buffer_.data(), buffer_.data() + size_}; }

 private:
  // Returns the start of the new room. The pointer holds only until the next call, since Grow may
  // move the buffer.
  std::uint8_t* Extend(std::size_t count) {
    if (count > buffer_.size() - size_) Grow(count);
    size_ += count;
    return buffer_.data() + size_ - count;
  }
  void Grow(std::size_t count);

  Bytes buffer_;
  // Bytes written so far; the size of `buffer_` is the room made, and is never smaller.
  std::size_t size_ = 0;
  std::size_t cap_;
};

// Does not own the bytes that it reads.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

  ByteView ReadBytes(std::size_t count) {
    Require(count);
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  template <class Number>
  Number ReadFixed() {
    Number number;
    std::memcpy(&number, ReadBytes(sizeof number).data(), sizeof number);
    return number;
  }

  std::uint64_t ReadVarint();

  // Throws unless that many bytes remain.
  void Require(std::uint64_t count) const;

  ByteView Whole() const { return bytes_; }
  ByteView Rest() const { return bytes_.subspan(position_); }

 private:
  ByteView bytes_;
  std::size_t position_ = 0;
};

}  // namespace DravikEngine
