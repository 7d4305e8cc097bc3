// SerializedData: what follows the tag of a received message, decoded when a handler asks for it.
#pragma once

#include <any>

#include "net/network_tool.h"

namespace DravikEngine {

class SerializedData {
 public:
  // The reader lasts only as long as the message's handler runs; see PreRead.
  explicit SerializedData(WireReader& reader) : reader(&reader) {}

  template <Record T>
  explicit SerializedData(T record) : data(std::move(record)) {}

  // The record, decoded once. One that cannot be read throws DataError, which ends the handling of the message;
  // after PreRead it is logged instead, and gives null.
  template <class T>
  const T* Get() {
    if (!data.has_value() && reader) data = reader->Read<T>();
    if (!data.has_value()) {
      std::optional<T> record = NetworkTool::NetDeserialize<T>(bytes);
      if (!record) return nullptr;
      data = std::move(*record);
    }
    if (data.type() != typeid(T)) throw DataError("the message was decoded as another record");
    return std::any_cast<T>(&data);
  }

  std::string GetString() {
    const std::string* text = Get<std::string>();
    return text ? *text : "";
  }

  // Copies the unread rest, so that it can be decoded after the handler has returned.
  void PreRead() {
    if (!reader) return;
    bytes.assign(reader->Rest().begin(), reader->Rest().end());
    reader = nullptr;
  }

 private:
  WireReader* reader = nullptr;
  std::any data;
  Bytes bytes;
};

}  // namespace DravikEngine
