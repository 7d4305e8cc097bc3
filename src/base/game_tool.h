// Random ids and picks, and list copies that reuse their destination's storage.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/random.h"

namespace DravikEngine::GameTool {

inline constexpr std::string_view uid_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// At least `min` and fewer than `max` characters (`min` when the two are equal).
std::string GenerateRandomID(int min, int max);
int GenerateRandomInt();
std::uint64_t GenerateRandomUInt64();

// Copying a match copies hundreds of short lists, most of them empty or of the same length as before. A longer list
// of plain values that fits is copied in place, which costs less than std::vector's assignment, too large to inline.
template <class T>
void CloneList(const std::vector<T>& source, std::vector<T>& dest) {
  if (source.size() == dest.size() && source.size() <= 1) {
    if (!source.empty()) dest.front() = source.front();
  } else if (std::is_trivially_copyable_v<T> && source.size() <= dest.capacity()) {
    dest.resize(source.size());
    std::copy(source.begin(), source.end(), dest.begin());
  } else {
    dest = source;
  }
}

template <class T>
void CloneListRef(const std::vector<T*>& source, std::vector<T*>& dest) {
  dest = source;
}

template <class T>
void CloneListRefNull(const std::optional<std::vector<T*>>& source, std::optional<std::vector<T*>>& dest) {
  dest = source;
}

// Moves `x` random elements of `source` into `dest` and returns `dest`. When there is nothing to choose
// (`x` is not above 0, or covers the whole list) it returns `source` untouched.
template <class List>
List& PickXRandom(List& source, List& dest, int x) {
  if (x <= 0 || x >= std::ssize(source)) return source;
  dest.clear();
  for (; x > 0; --x) {
    const auto picked = source.begin() + Random::Next(static_cast<int>(source.size()));
    dest.push_back(*picked);
    source.erase(picked);
  }
  return dest;
}

// The game is made for phones, and behaves like one everywhere.
constexpr bool IsMobile() { return true; }

// Whether the renderer can draw the effects' shaders and particles. The window says so once it knows.
bool IsFxPipeline();
void SetFxPipeline(bool active);

}  // namespace DravikEngine::GameTool
