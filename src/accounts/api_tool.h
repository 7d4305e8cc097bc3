// The account back end's JSON conventions. Reading never fails: what cannot be read keeps its default.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/text.h"

namespace DravikEngine {

struct ErrorResponse {
  static constexpr bool kAbsentWhenEmpty = true;

  std::string error;
  DRAVIK_FIELDS(error)
};

// How a bare array is read.
template <class T>
struct ListJson {
  std::vector<T> list;
  std::string error;
  DRAVIK_FIELDS(list, error)
};

namespace ApiTool {

using DravikEngine::ToJson;

// Gives a T; but for a record marked kAbsentWhenEmpty a std::optional<T>, which is empty when the text is.
template <class T>
auto JsonToObject(std::string_view json) {
  T record{};
  if (const auto parsed = JsonValue::TryParse(json)) ReadJson(*parsed, record, JsonReading::Lenient);
  if constexpr (requires { T::kAbsentWhenEmpty; }) {
    return json.empty() ? std::nullopt : std::optional<T>(std::move(record));
  } else {
    return record;
  }
}

template <class T>
std::vector<T> JsonToArray(std::string_view json) {
  return JsonToObject<ListJson<T>>("{ \"list\": " + std::string(json) + "}").list;
}

// For a caller that must tell a record from an error page: nothing unless the text is a JSON object.
template <class T>
std::optional<T> TryJsonToObject(std::string_view json) {
  const auto parsed = JsonValue::TryParse(json);
  if (!parsed || !parsed->IsObject()) return std::nullopt;
  T record{};
  ReadJson(*parsed, record, JsonReading::Lenient);
  return record;
}

inline int ParseInt(std::string_view text, int default_val = 0) { return Text::Parse(text).value_or(default_val); }

}  // namespace ApiTool

// Readers for a body that is one value, for whatever has it as `data`. They give 0 or false for any other body.
template <class Message>
class BodyReaders {
 public:
  std::uint64_t GetInt64() const { return Text::Parse<std::uint64_t>(Body()).value_or(0); }
  int GetInt() const { return ApiTool::ParseInt(Body()); }
  bool GetBool() const { return Text::ToLower(Text::Trim(Body())) == "true"; }

  template <class T>
  auto GetData() const {
    return ApiTool::JsonToObject<T>(Body());
  }

 private:
  const std::string& Body() const { return static_cast<const Message&>(*this).data; }
};

}  // namespace DravikEngine
