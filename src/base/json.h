// The JSON form of a record (record.h): one key for each field, named like it.
//
// Writing is compact, in declaration order, with every field present and enumerations as numbers.
// Reading ignores keys that the record lacks; a field whose key is absent or null keeps its value.
#pragma once

#include <string>
#include <utility>

#include "base/date.h"
#include "base/json_value.h"
#include "base/record.h"

namespace DravikEngine {

// What reading does with a value that does not fit its field.
enum class JsonReading {
  Lenient,  // Leaves the field as it is: the account back end's convention.
  Strict,   // Throws DataError, naming the field: the other web services, and settings.
};

namespace detail {

std::string JsonNumber(float number);
std::string JsonNumber(double number);

template <class T>
void AppendJson(std::string& out, const T& value) {
  if constexpr (Record<T>) {
    out += '{';
    ForEachField(value, [&]<class Field>(std::string_view key, const Field& field) {
      if constexpr (!std::is_same_v<Field, TimeSpan>) {
        if (out.back() != '{') out += ',';
        out.append("\"").append(key).append("\":");
        AppendJson(out, field);
      }
    });
    out += '}';
  } else if constexpr (kIsA<T, std::vector>) {
    out += '[';
    for (const auto& element : value) {
      if (out.back() != '[') out += ',';
      AppendJson(out, element);
    }
    out += ']';
  } else if constexpr (kIsA<T, std::optional>) {
    value ? AppendJson(out, *value) : void(out += "null");
  } else if constexpr (std::is_same_v<T, JsonValue>) {
    out += value.Dump();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    out += JsonValue::Quote(FormatDate(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    out += std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_integral_v<T>) {
    out += std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    out += JsonNumber(value);
  } else {
    out += JsonValue::Quote(value);
  }
}

template <class T>
std::optional<T> JsonScalar(const JsonValue& json) {
  if constexpr (std::is_same_v<T, bool>) {
    return json.AsBool();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.IsArray() && !json.IsObject()) return json.ToText();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return ParseDate(json.ToText());
  } else if constexpr (std::is_enum_v<T>) {
    if (const auto number = JsonScalar<int>(json)) return static_cast<T>(*number);
    if constexpr (NamedEnum<T>) return ParseEnum<T>(json.ToText());
  } else if constexpr (std::is_integral_v<T>) {
    if (const auto number = json.AsInteger(); number && std::in_range<T>(*number)) return static_cast<T>(*number);
  } else {
    static_assert(std::is_floating_point_v<T>, "this type has no JSON form");
    if (const auto number = json.AsNumber()) return static_cast<T>(*number);
  }
  return std::nullopt;
}

std::string JsonPath(const std::string& parent, std::string_view key);
void JsonMismatch(JsonReading reading, const std::string& path);

}  // namespace detail

template <class T>
std::string ToJson(const T& value) {
  std::string out;
  detail::AppendJson(out, value);
  return out;
}

// `path` is what an error calls this value.
template <class T>
void ReadJson(const JsonValue& json, T& value, JsonReading reading, const std::string& path = "") {
  if (json.IsNull()) return;
  if constexpr (std::is_same_v<T, JsonValue>) {
    value = json;
  } else if constexpr (Record<T>) {
    if (!json.IsObject()) return detail::JsonMismatch(reading, path);
    ForEachField(value, [&]<class Field>(std::string_view key, Field& field) {
      if constexpr (!std::is_same_v<Field, TimeSpan>) ReadJson(json[key], field, reading, detail::JsonPath(path, key));
    });
  } else if constexpr (kIsA<T, std::vector>) {
    if (!json.IsArray()) return detail::JsonMismatch(reading, path);
    value.clear();
    for (const JsonValue& item : json.Items()) ReadJson(item, value.emplace_back(), reading, path);
  } else if constexpr (kIsA<T, std::optional>) {
    value = typename T::value_type{};
    ReadJson(json, *value, reading, path);
  } else if (auto scalar = detail::JsonScalar<T>(json)) {
    value = std::move(*scalar);
  } else {
    detail::JsonMismatch(reading, path);
  }
}

// A new T read from a text. Throws DataError when the text is not JSON, however leniently it is read.
template <class T>
T FromJson(std::string_view text, JsonReading reading) {
  T value{};
  ReadJson(JsonValue::Parse(text), value, reading);
  return value;
}

}  // namespace DravikEngine
