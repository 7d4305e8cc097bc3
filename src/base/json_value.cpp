/*
 * Wraps nlohmann's ordered_json for reading. Parse puts a document behind a shared pointer, and
 * Items, Members and operator[] hand out values that point into it without copying. Reading goes
 * through Node, which answers null for an empty value, so lookups can be chained without checks.
 * Merged changes a copy, so a shared document stays as it was.
 */
#include "base/json_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/record.h"
#include "base/text.h"

namespace DravikEngine {
namespace {

using Json = nlohmann::ordered_json;

// Copying and printing a document recurse, so an endlessly nested one would overflow the stack.
constexpr int kDeepestNesting = 100;

// Brackets inside strings do not count, and a backslash there skips the next character, so that an
// escaped quote does not end the string. A hundred levels pass; the scan stops at the 101st.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted && c == '\\') ++i;
    if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > kDeepestNesting;
}

// Bytes that are not valid UTF-8 print as the replacement character; by default the library would
// throw.
std::string Print(const Json& json, int indent) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

const auto& JsonValue::Node() const {
  static const Json null;
  return node_ ? *static_cast<const Json*>(node_.get()) : null;
}

JsonValue JsonValue::Parse(std::string_view text) {
  if (IsTooDeep(text)) throw DataError("JSON nested too deeply");
  try {
    return JsonValue(std::make_shared<Json>(Json::parse(text)));
  } catch (const Json::parse_error& error) {
    const std::string_view before = text.substr(0, error.byte > 0 ? error.byte - 1 : 0);
    throw DataError(fmt::format("malformed JSON in line {}", std::count(before.begin(), before.end(), '\n') + 1));
  } catch (const Json::exception&) {
    throw DataError("a JSON number is out of range");
  }
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

JsonValue::Kind JsonValue::kind() const {
  const Json& node = Node();
  if (node.is_boolean()) return Kind::Bool;
  if (node.is_number()) return Kind::Number;
  if (node.is_string()) return Kind::Text;
  if (node.is_array()) return Kind::Array;
  return node.is_object() ? Kind::Object : Kind::Null;
}

std::optional<bool> JsonValue::AsBool() const {
  if (IsNumber()) return AsNumber() != 0.0;
  const std::string word = Text::ToLower(ToText());
  if (word == "true" || word == "false") return word == "true";
  return std::nullopt;
}

std::optional<std::int64_t> JsonValue::AsInteger() const {
  if (!IsNumber() && !IsText()) return std::nullopt;
  // Tried before the double, which is exact only to 53 bits: 9007199254740993 would come back as
  // 9007199254740992.
  if (const auto exact = Text::Parse<std::int64_t>(ToText())) return exact;
  const std::optional<double> number = AsNumber();
  // Casting a double beyond the 64-bit range is undefined, so such a number gives nothing. The
  // cast drops the fraction: -2.5 becomes -2.
  if (!number || std::abs(*number) >= 0x1p63) return std::nullopt;
  return static_cast<std::int64_t>(*number);
}

std::optional<double> JsonValue::AsNumber() const {
  if (IsNumber()) return Node().get<double>();
  const auto number = IsText() ? Text::Parse<double>(ToText()) : std::nullopt;
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string JsonValue::ToText() const { return IsText() ? Node().get<std::string>() : IsNull() ? "" : Dump(); }

std::vector<JsonValue> JsonValue::Items() const {
  std::vector<JsonValue> items;
  if (!IsArray()) return items;
  // Shares ownership of the whole document but points at one item, so keeping a single item keeps
  // it all in memory.
  for (const Json& item : Node()) items.push_back(JsonValue({node_, &item}));
  return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
  std::vector<std::pair<std::string, JsonValue>> members;
  if (!IsObject()) return members;
  for (const auto& [key, value] : Node().get_ref<const Json::object_t&>()) {
    members.emplace_back(key, JsonValue({node_, &value}));
  }
  return members;
}

JsonValue JsonValue::operator[](std::string_view key) const {
  const auto found = Node().find(std::string(key));
  return found == Node().end() ? JsonValue() : JsonValue({node_, &*found});
}

JsonValue JsonValue::Merged(const JsonValue& overlay) const {
  if (!IsObject() || !overlay.IsObject()) return overlay;
  auto merged = std::make_shared<Json>(Node());
  // {"a":1,"b":{"c":2}} under {"b":{"d":3}} gives {"a":1,"b":{"c":2,"d":3}}. A key that only the
  // overlay has meets null here and is taken whole.
  for (const auto& [key, value] : overlay.Members()) (*merged)[key] = (*this)[key].Merged(value).Node();
  return JsonValue(std::move(merged));
}

std::string JsonValue::Dump(int indent) const { return Print(Node(), indent); }

std::string JsonValue::Quote(std::string_view text) { return Print(Json(text), -1); }

bool JsonValue::operator==(const JsonValue& other) const { return Node() == other.Node(); }

}  // namespace DravikEngine
