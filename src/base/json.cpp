/*
 * Helps the templates of json.h with number text, the dotted names of fields and the response to
 * values that do not fit.
 */
#include "base/json.h"

#include <fmt/core.h>

#include <cmath>

namespace DravikEngine::detail {

// JSON has no infinity or NaN. The float overload writes 0.1f as 0.1, without the digits a double
// would add.
std::string JsonNumber(float number) { return std::isfinite(number) ? fmt::format("{}", number) : "null"; }
std::string JsonNumber(double number) { return std::isfinite(number) ? fmt::format("{}", number) : "null"; }

std::string JsonPath(const std::string& parent, std::string_view key) {
  return parent.empty() ? std::string(key) : fmt::format("{}.{}", parent, key);
}

void JsonMismatch(JsonReading reading, const std::string& path) {
  if (reading == JsonReading::Lenient) return;
  throw DataError(path.empty() ? "the wrong kind of JSON value" : fmt::format("\"{}\" has a bad value", path));
}

}  // namespace DravikEngine::detail
