// Reads an asset's fields from JSON. A mistake is logged with its file and field, and the field keeps its default.
#pragma once

#include <memory>

#include "base/json.h"
#include "match/data/ability_data.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine {

// Read picks a way by the type of the target, and ReadMembers and ReadList hand each part back to
// Read with a longer path, so a message can point to an element such as effects[1]. The object
// holds nothing but the file's name, for those messages.
class AssetReader {
 public:
  using Members = std::vector<std::pair<std::string, JsonValue>>;

  explicit AssetReader(std::string file) : file_(std::move(file)) {}

  template <class T>
  void Read(const JsonValue& json, T& value, const std::string& field) const {
    // An explicit null counts as a missing key: the value stays as it is and nothing is logged.
    if (json.IsNull()) return;
    if constexpr (Record<T>) {
      json.IsObject() ? ReadMembers(json.Members(), value, field) : Report(field, "must be an object");
    } else if constexpr (kIsA<T, std::vector>) {
      json.IsArray() ? ReadList(json, value, field) : Report(field, "must be a list");
    } else {
      // Overload resolution decides here: the non-template readers win for colours, ranges and
      // parts, the pointer template for references, and the general one takes what is left.
      ReadValue(json, value, field);
    }
  }

  template <class T>
  void ReadMembers(const Members& members, T& record, const std::string& parent) const {
    for (const auto& member : members) {
      const std::string field = detail::JsonPath(parent, member.first);
      // The class key of a polymorphic object serves to choose its type, so it is accepted here
      // even if no field takes it.
      bool known = std::is_polymorphic_v<T> && member.first == "class";
      if constexpr (Record<T>) {
        ForEachField(record, [&](std::string_view key, auto& value) {
          if (key != member.first) return;
          known = true;
          Read(member.second, value, field);
        });
      }
      if (!known) Report(field, "is an unknown key");
    }
  }

  void Report(const std::string& field, std::string_view problem) const;
  void ReportUnknownClass(const std::string& parent, std::string_view name) const;

 private:
  template <class T>
  void ReadList(const JsonValue& json, std::vector<T>& list, const std::string& field) const {
    list.clear();
    for (const JsonValue& item : json.Items()) {
      const std::string element = fmt::format("{}[{}]", field, list.size());
      Read(item, list.emplace_back(), element);
    }
    // Done after the loop, so that the indices in messages match the file. Null references are raw
    // pointers and stay in their list.
    if constexpr (kIsA<T, std::unique_ptr>) std::erase(list, nullptr);
  }

  template <class T>
  void ReadValue(const JsonValue& json, T& value, const std::string& field) const {
    const std::optional<T> read = detail::JsonScalar<T>(json);
    read ? void(value = *read) : Report(field, "has a bad value");
  }

  // A reference. The empty text names nothing, on purpose.
  template <class T>
  void ReadValue(const JsonValue& json, const T*& asset, const std::string& field) const {
    const std::string id = json.ToText();
    if constexpr (std::is_same_v<T, StatusData>) {
      // A status is named by its StatusType and not by its id; text that is no such type is looked
      // up as None.
      asset = StatusData::Get(detail::JsonScalar<StatusType>(json).value_or(StatusType::None));
    } else {
      // The asset referred to must already be registered when this runs, or the reference becomes
      // null.
      asset = Registry<T>::Get(id);
    }
    if (!asset && !id.empty()) Report(field, fmt::format("refers to \"{}\", which does not exist", id));
  }

  void ReadValue(const JsonValue& json, Rgba& color, const std::string& field) const;
  void ReadValue(const JsonValue& json, FloatRange& range, const std::string& field) const;
  void ReadValue(const JsonValue& json, std::unique_ptr<ConditionData>& condition, const std::string& field) const;
  void ReadValue(const JsonValue& json, std::unique_ptr<FilterData>& filter, const std::string& field) const;
  void ReadValue(const JsonValue& json, std::unique_ptr<EffectData>& effect, const std::string& field) const;

  std::string file_;
};

}  // namespace DravikEngine
