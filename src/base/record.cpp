/*
 * Turns the source text of an enumeration's list into names and numbers.
 */
#include "base/record.h"

#include <algorithm>

#include "base/text.h"

namespace DravikEngine::detail {

// Numbers as the compiler does: "A, B = 5, C" gives 0, 5 and 6. The names point into `list`, which
// must outlive them.
std::vector<Enumerator> ParseEnumerators(std::string_view list) {
  std::vector<Enumerator> all;
  for (int number = 0; !Text::IsBlank(list); ++number) {
    const std::string_view entry = list.substr(0, list.find(','));
    list.remove_prefix(std::min(entry.size() + 1, list.size()));
    const std::size_t equals = entry.find('=');
    if (equals != std::string_view::npos) number = Text::Parse(entry.substr(equals + 1)).value();
    all.push_back({Text::Trim(entry.substr(0, equals)), number});
  }
  return all;
}

}  // namespace DravikEngine::detail
