/*
 * Grows the writer's buffer up to its cap, decodes varints and refuses reads past the end.
 */
#include "base/bytes.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/record.h"

namespace DravikEngine {

ByteWriter::ByteWriter(std::size_t capacity, std::size_t cap) : buffer_(std::min(capacity, cap)), cap_(cap) {}

void ByteWriter::Grow(std::size_t count) {
  // Subtracting cannot overflow, as `size_ + count` could.
  if (count > cap_ - size_) throw DataError(fmt::format("more than {} bytes to write", cap_));
  // Doubling keeps repeated growth cheap: with 120 of 128 bytes used, 20 more give 256.
  buffer_.resize(std::clamp(2 * buffer_.size(), size_ + count, cap_));
}

std::uint64_t ByteReader::ReadVarint() {
  std::uint64_t number = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    const std::uint64_t byte = ReadFixed<std::uint8_t>();
    // The lowest seven bits come first: 0xAC 0x02 gives 44 + 256 = 300.
    number |= (byte & 0x7F) << shift;
    if (byte < 0x80) return number;
  }
  throw DataError("a number does not end");
}

void ByteReader::Require(std::uint64_t count) const {
  if (count > Rest().size()) throw DataError(fmt::format("{} bytes wanted, {} left", count, Rest().size()));
}

}  // namespace DravikEngine
