// The one way to put a value into an address.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace DravikEngine {

namespace detail {
std::string FillUrl(std::string_view pattern, const std::vector<std::string>& values);
}

// Each "{}" becomes its value, escaped as one path segment or, after a "?", as one query value. A segment that would
// lead elsewhere ("", "." or "..") makes the result "", and a request for that fails without being sent.
template <class... Values>
std::string FormatUrl(std::string_view pattern, const Values&... values) {
  return detail::FillUrl(pattern, {fmt::to_string(values)...});
}

// Whether `url` is `base` or lies below it. A longer host name, port or last segment does not count.
bool IsUnderUrl(std::string_view url, std::string_view base);

}  // namespace DravikEngine
