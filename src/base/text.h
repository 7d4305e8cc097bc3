// Helpers for text, which is UTF-8 everywhere but on the wire. Case and blanks mean their ASCII forms.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DravikEngine::Text {

// Malformed input becomes U+FFFD in both directions.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline std::string_view FromBool(bool value) { return value ? "True" : "False"; }

// Keeps empty pieces: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Percent-encodes all but letters, digits and "-._~": the result is one path segment or one query value.
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

// For a log: the values in every address's query, and its fragment, become "***", for any of them may be a token or
// a payment's code ("...login?token=***&redirect=***"). An address is whatever runs up to a blank, and its query
// what follows a "?" in it. A value ends at "&", "#" or a blank, so that no quote or bracket ends one early.
std::string WithoutQueryValues(std::string_view text);

// The whole text as a decimal number, blanks around it and a leading "+" allowed.
template <class Number = int>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace DravikEngine::Text
