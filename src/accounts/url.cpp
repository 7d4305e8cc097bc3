/*
 * Builds addresses from patterns and tests whether one address lies below another.
 */
#include "accounts/url.h"

#include <cassert>

#include "base/text.h"

namespace DravikEngine {

std::string detail::FillUrl(std::string_view pattern, const std::vector<std::string>& values) {
  constexpr std::string_view kPlace = "{}";
  std::string url;
  // Values go into `url`, never back into `pattern`, so a "{}" inside a value is not filled in
  // turn.
  for (const std::string& value : values) {
    const std::size_t place = pattern.find(kPlace);
    assert(place != std::string_view::npos);
    url += pattern.substr(0, place);
    pattern.remove_prefix(place + kPlace.size());

    const bool in_path = url.find('?') == std::string::npos;
    if (in_path && (value.empty() || value == "." || value == "..")) return "";
    url += Text::EscapeUrl(value);
  }
  return url += pattern;
}

// With the base "/api/", both "/api/x" and "/api?x" pass, but "/apix" does not.
bool IsUnderUrl(std::string_view url, std::string_view base) {
  if (base.ends_with('/')) base.remove_suffix(1);
  if (!url.starts_with(base)) return false;
  url.remove_prefix(base.size());
  return url.empty() || url.starts_with('/') || url.starts_with('?');
}

}  // namespace DravikEngine
