// Helpers around the encodings of base/binary.h, and for addresses. A failure is logged, and gives nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/binary.h"
#include "base/log.h"
#include "base/task.h"
#include "engine/io/digest.h"
#include "engine/io/transport_limits.h"

namespace DravikEngine::NetworkTool {

// Whole objects, in their object form.

template <class T>
Bytes Serialize(const T& object) try {
  return WriteObject(object);
} catch (const DataError& error) {
  Log::Error("Serialization error: {}", error.what());
  return {};
}

template <class T>
std::unique_ptr<T> Deserialize(ByteView bytes) try {
  auto object = std::make_unique<T>();
  ReadObject(bytes, *object);
  return object;
} catch (const DataError& error) {
  Log::Error("Deserialization error: {}", error.what());
  return nullptr;
}

template <class T>
std::string SerializeToString(const T& object) {
  return ToBase64(Serialize(object));
}

template <class T>
std::unique_ptr<T> DeserializeFromString(std::string_view text) {
  return Deserialize<T>(FromBase64(text).value_or(Bytes()));
}

// Records, in their wire form. No record is no bytes, and the other way round.

template <class T>
Bytes NetSerialize(const T& record, std::size_t size = 128) try {
  WireWriter writer(size, kMaxPayloadBytes);
  if constexpr (kIsA<T, std::optional>) {
    if (record) writer.Write(*record);
  } else {
    writer.Write(record);
  }
  return writer.ToBytes();
} catch (const DataError& error) {
  Log::Error("Serialization error: {}", error.what());
  return {};
}

template <class T>
std::optional<T> NetDeserialize(ByteView bytes) try {
  if (bytes.empty()) return std::nullopt;
  return WireReader(bytes).Read<T>();
} catch (const DataError& error) {
  Log::Error("Deserialization error: {}", error.what());
  return std::nullopt;
}

// Parts of a record that encodes itself, each as a writing and a reading form. Like the streams, these throw DataError.

template <class T>
void NetSerializeArray(WireWriter& writer, const std::vector<T>& list) {
  writer.Write(list);
}

template <class T>
void NetSerializeArray(WireReader& reader, std::vector<T>& list) {
  reader.ReadInto(list);
}

// An object as Base64 text, one byte to a character. Null stays null.
template <class T>
void SerializeObject(WireWriter& writer, const std::unique_ptr<T>& object) {
  const std::string text = object ? SerializeToString(*object) : "";
  writer.Write(Bytes(text.begin(), text.end()));
}

template <class T>
void SerializeObject(WireReader& reader, std::unique_ptr<T>& object) {
  const auto text = reader.Read<Bytes>();
  object = text.empty() ? nullptr : DeserializeFromString<T>(AsText(text));
}

// A count, then each key and its value. Both may be numbers, enumerations, texts or records; a value that is held by
// a std::unique_ptr goes through SerializeObject.
template <class Map>
void SerializeDictionary(WireWriter& writer, const Map& map) {
  writer.WriteCount(map.size());
  for (const auto& [key, value] : map) {
    writer.Write(key);
    if constexpr (kIsA<typename Map::mapped_type, std::unique_ptr>) {
      SerializeObject(writer, value);
    } else {
      writer.Write(value);
    }
  }
}

template <class Map>
void SerializeDictionary(WireReader& reader, Map& map) {
  map.clear();
  for (std::size_t left = reader.ReadCount(); left > 0; --left) {
    auto& value = map[reader.Read<typename Map::key_type>()];
    if constexpr (kIsA<typename Map::mapped_type, std::unique_ptr>) {
      SerializeObject(reader, value);
    } else {
      reader.ReadInto(value);
    }
  }
}

// Single values. Texts are UTF-8 here.

inline Bytes SerializeString(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string DeserializeString(ByteView bytes) { return std::string(AsText(bytes)); }
Bytes SerializeInt32(std::int32_t value);
std::int32_t DeserializeInt32(ByteView bytes);
Bytes SerializeUInt64(std::uint64_t value);
std::uint64_t DeserializeUInt64(ByteView bytes);

// The same on every machine.
std::uint16_t Hash16(std::string_view text);
std::uint32_t Hash32(std::string_view text);
std::uint64_t Hash64(std::string_view text);

// These three wait for the name look-up, and give "" when it finds nothing.
std::string ResolveDns(std::string_view host);
std::string HostToIP(std::string_view host);
std::string GetLocalIp();

// This machine's public address, as the service in the setting `online_ip_url` sees it.
Task<std::optional<std::string>> GetOnlineIp();

}  // namespace DravikEngine::NetworkTool
