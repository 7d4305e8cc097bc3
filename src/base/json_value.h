// JsonValue: any JSON value, read-only and cheap to copy. It keeps the JSON library out of other headers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DravikEngine {

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, Text, Array, Object };

  JsonValue() = default;

  // Throws DataError, which says where the text goes wrong and quotes none of it.
  static JsonValue Parse(std::string_view text);
  static std::optional<JsonValue> TryParse(std::string_view text);

  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsNumber() const { return kind() == Kind::Number; }
  bool IsText() const { return kind() == Kind::Text; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsObject() const { return kind() == Kind::Object; }

  // These convert where the meaning is plain: "7" is a number too, 1 is true, and 2.5 is the integer 2.
  std::optional<bool> AsBool() const;
  std::optional<std::int64_t> AsInteger() const;
  std::optional<double> AsNumber() const;

  // A text as it stands, null as "", anything else as JSON.
  std::string ToText() const;

  // In the order written; empty for another kind of value.
  std::vector<JsonValue> Items() const;
  std::vector<std::pair<std::string, JsonValue>> Members() const;

  // Null when there is no such member.
  JsonValue operator[](std::string_view key) const;

  // This value with `overlay` laid over it: objects are merged member by member, all else is replaced.
  JsonValue Merged(const JsonValue& overlay) const;

  // Compact, unless an indent is given.
  std::string Dump(int indent = -1) const;

  // A text as a JSON string, quotes included.
  static std::string Quote(std::string_view text);

  bool operator==(const JsonValue& other) const;

 private:
  explicit JsonValue(std::shared_ptr<const void> node) : node_(std::move(node)) {}
  const auto& Node() const;

  std::shared_ptr<const void> node_;  // Points into the document, and keeps it.
};

}  // namespace DravikEngine
