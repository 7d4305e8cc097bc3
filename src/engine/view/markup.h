// The game's markup: <b>, <i>, <color=#rrggbb> or <color=name>, and <size=pixels>.
#pragma once

#include <string>
#include <string_view>

namespace DravikEngine {

// Whatever is not one of those tags is escaped, so the result never loads a picture or holds a link.
std::string MarkupToHtml(std::string_view markup);

}  // namespace DravikEngine
