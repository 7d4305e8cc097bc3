// The two binary forms of a record (record.h): its fields in order, without names.
//
//   wire    the game protocol: numbers at full width, texts as UTF-16, counts as 32 bits
//   object  snapshots and save files: numbers and counts as varints, texts as UTF-8
//
// A type that is more than its field list has `void Encode(Writer&) const` and `void Decode(Reader&)` instead.
// Everything here throws DataError, and checks a count against the bytes left before it allocates.
#pragma once

#include <string>
#include <utility>

#include "base/bytes.h"
#include "base/date.h"
#include "base/record.h"

namespace DravikEngine {

enum class BinaryForm { Wire, Object };

template <BinaryForm form>
class BinaryWriter : public ByteWriter {
 public:
  using ByteWriter::ByteWriter;

  template <class... Values>
  void Write(const Values&... values) {
    (WriteOne(values), ...);
  }

  void WriteCount(std::size_t count) { WriteOne(static_cast<std::uint32_t>(count)); }
  void WriteText(std::string_view text);

 private:
  template <class T>
  void WriteOne(const T& value) {
    if constexpr (requires { value.Encode(*this); }) {
      value.Encode(*this);
    } else if constexpr (Record<T>) {
      value.WithFields([this](const auto&... fields) { this->Write(fields...); });
    } else if constexpr (std::is_enum_v<T>) {
      WriteOne(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
      WriteNumber(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      WriteText(value);
    } else if constexpr (std::is_same_v<T, Bytes>) {
      WriteCount(value.size());
      WriteBytes(value);
    } else if constexpr (kIsA<T, std::vector>) {
      WriteCount(value.size());
      for (const auto& element : value) WriteOne(element);
    } else if constexpr (kIsA<T, std::optional>) {
      WriteOne(value.has_value());
      if (value) WriteOne(*value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
      WriteOne(value.time_since_epoch());
    } else {
      static_assert(kIsA<T, std::chrono::duration>, "this type has no binary form");
      WriteOne(value.count());
    }
  }

  template <class Number>
  void WriteNumber(Number number) {
    if constexpr (form == BinaryForm::Wire || std::is_floating_point_v<Number> || sizeof(Number) == 1) {
      WriteFixed(number);
    } else if constexpr (std::is_signed_v<Number>) {
      // The sign goes into the lowest bit, so that -1 is as short as 1.
      WriteVarint(static_cast<std::uint64_t>(number) << 1 ^ (number < 0 ? ~std::uint64_t{0} : 0));
    } else {
      WriteVarint(number);
    }
  }
};

template <BinaryForm form>
class BinaryReader : public ByteReader {
 public:
  using ByteReader::ByteReader;

  template <class T>
  T Read() {
    T value{};
    ReadOne(value);
    return value;
  }

  template <class... Values>
  void ReadInto(Values&... values) {
    (ReadOne(values), ...);
  }

  // The length of a list whose elements take at least a byte each.
  std::size_t ReadCount() {
    const auto count = ReadNumber<std::uint32_t>();
    Require(count);
    return count;
  }

  std::string ReadText();

 private:
  template <class T>
  void ReadOne(T& value) {
    if constexpr (requires { value.Decode(*this); }) {
      value.Decode(*this);
    } else if constexpr (Record<T>) {
      value.WithFields([this](auto&... fields) { this->ReadInto(fields...); });
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(ReadNumber<std::underlying_type_t<T>>());
    } else if constexpr (std::is_same_v<T, bool>) {
      value = ReadFixed<std::uint8_t>() != 0;
    } else if constexpr (std::is_arithmetic_v<T>) {
      value = ReadNumber<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = ReadText();
    } else if constexpr (std::is_same_v<T, Bytes>) {
      const ByteView bytes = ReadBytes(ReadCount());
      value.assign(bytes.begin(), bytes.end());
    } else if constexpr (kIsA<T, std::vector>) {
      // Grown as the elements arrive: one in memory can be far larger than the least it takes to send.
      value.clear();
      for (std::size_t left = ReadCount(); left > 0; --left) ReadOne(value.emplace_back());
    } else if constexpr (kIsA<T, std::optional>) {
      value.reset();
      if (Read<bool>()) value = Read<typename T::value_type>();
    } else if constexpr (std::is_same_v<T, DateTime>) {
      value = DateTime(Read<TimeSpan>());
    } else {
      static_assert(kIsA<T, std::chrono::duration>, "this type has no binary form");
      value = T(ReadNumber<typename T::rep>());
    }
  }

  template <class Number>
  Number ReadNumber() {
    if constexpr (form == BinaryForm::Wire || std::is_floating_point_v<Number> || sizeof(Number) == 1) {
      return ReadFixed<Number>();
    } else if constexpr (std::is_signed_v<Number>) {
      const std::uint64_t bits = ReadVarint();
      return Narrow<Number>(static_cast<std::int64_t>(bits >> 1) ^ -static_cast<std::int64_t>(bits & 1));
    } else {
      return Narrow<Number>(ReadVarint());
    }
  }

  template <class Number, class Wide>
  static Number Narrow(Wide number) {
    if (!std::in_range<Number>(number)) throw DataError("a number is out of range");
    return static_cast<Number>(number);
  }
};

using WireWriter = BinaryWriter<BinaryForm::Wire>;
using WireReader = BinaryReader<BinaryForm::Wire>;
using ObjectWriter = BinaryWriter<BinaryForm::Object>;
using ObjectReader = BinaryReader<BinaryForm::Object>;

template <>
void WireWriter::WriteText(std::string_view text);
template <>
std::string WireReader::ReadText();

template <>
inline void ObjectWriter::WriteText(std::string_view text) {
  WriteCount(text.size());
  WriteBytes(AsBytes(text));
}

template <>
inline std::string ObjectReader::ReadText() {
  return std::string(AsText(ReadBytes(ReadCount())));
}

// What a whole object says of itself. Raise the version when its fields change.
//   static constexpr ObjectType kObjectType{"UserData", 1};
struct ObjectType {
  std::string_view tag;
  int version;

  void Write(ObjectWriter& writer) const { writer.Write(tag, version); }
  void Expect(ObjectReader& reader) const;
};

template <class T>
Bytes WriteObject(const T& object) {
  ObjectWriter writer(4096);
  T::kObjectType.Write(writer);
  writer.Write(object);
  return writer.ToBytes();
}

// Fills a newly made object.
template <class T>
void ReadObject(ByteView bytes, T& object) {
  ObjectReader reader(bytes);
  T::kObjectType.Expect(reader);
  reader.ReadInto(object);
  if (!reader.Rest().empty()) throw DataError("bytes are left after the object");
}

}  // namespace DravikEngine
