/*
 * Walks the markup once, from left to right, handing what stands between two brackets to
 * Translate. What that refuses is escaped one character at a time, so a broken tag shows up as
 * written.
 */
#include "engine/view/markup.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/text.h"

namespace DravikEngine {
namespace {

constexpr int kLargestSize = 200;

// Checks the characters, not whether the colour exists: a quote in the value would end the
// attribute it is placed in.
bool IsColor(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); });
}

// `tag` is what stands between the brackets.
std::optional<std::string> Translate(std::string_view tag) {
  if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") return "<" + std::string(tag) + ">";
  if (tag == "/color") return "</font>";
  if (tag == "/size") return "</span>";
  // Without a '=', find gives npos, the sum wraps to 0 and value is the whole tag.
  const std::string_view value = tag.substr(tag.find('=') + 1);
  if (tag.starts_with("color=") && IsColor(value)) {
    // Qt would read the alpha of "#rrggbbaa" as red.
    return "<font color=\"" + std::string(value.starts_with('#') ? value.substr(0, 7) : value) + "\">";
  }
  if (const auto size = Text::Parse(value); size && tag.starts_with("size=")) {
    return "<span style=\"font-size:" + std::to_string(std::clamp(*size, 1, kLargestSize)) + "px\">";
  }
  return std::nullopt;
}

}  // namespace

std::string MarkupToHtml(std::string_view markup) {
  std::string html;
  for (std::size_t i = 0; i < markup.size(); ++i) {
    // Stopping at either bracket lets a lone '<' be escaped without swallowing the tag that
    // follows it.
    const std::size_t end = markup[i] == '<' ? markup.find_first_of("<>", i + 1) : markup.npos;
    if (end != markup.npos && markup[end] == '>') {
      if (const auto tag = Translate(markup.substr(i + 1, end - i - 1))) {
        html += *tag;
        i = end;
        continue;
      }
    }
    switch (markup[i]) {
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '&': html += "&amp;"; break;
      case '\n': html += "<br>"; break;
      default: html += markup[i];
    }
  }
  return html;
}

}  // namespace DravikEngine
