/*
 * Converts wire texts between UTF-8 and UTF-16, and checks an object's tag and version before its
 * fields are read.
 */
#include "base/binary.h"

#include <fmt/core.h>

#include "base/text.h"

namespace DravikEngine {

template <>
void WireWriter::WriteText(std::string_view text) {
  const std::u16string units = Text::ToUtf16(text);
  // Counts UTF-16 units, not bytes: "abc" is sent as 3 and then 6 bytes.
  WriteCount(units.size());
  WriteBytes({reinterpret_cast<const std::uint8_t*>(units.data()), units.size() * sizeof(char16_t)});
}

template <>
std::string WireReader::ReadText() {
  const ByteView bytes = ReadBytes(ReadCount() * sizeof(char16_t));
  if (bytes.empty()) return {};
  std::u16string units(bytes.size() / sizeof(char16_t), u'\0');
  // Copied, since the bytes may not be aligned for char16_t.
  std::memcpy(units.data(), bytes.data(), bytes.size());
  return Text::ToUtf8(units);
}

void ObjectType::Expect(ObjectReader& reader) const {
  if (reader.ReadText() != tag) throw DataError(fmt::format("not a {}", tag));
  const int found = reader.Read<int>();
  if (found != version) throw DataError(fmt::format("{} of version {}, not {}", tag, found, version));
}

}  // namespace DravikEngine
