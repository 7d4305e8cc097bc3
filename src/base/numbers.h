// Small arithmetic that the rules and the screens share.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace DravikEngine {

// Halves go to the even neighbour: 0.5 is 0, 1.5 and 2.5 are 2. Saturates, and not-a-number is 0.
inline int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// `from` moved toward `to` by at most `step`.
inline float MoveTowards(float from, float to, float step) { return from + std::clamp(to - from, -step, step); }

// Never overshoots: `share` is clamped to 0..1.
inline float Lerp(float from, float to, float share) { return std::lerp(from, to, Clamp01(share)); }

}  // namespace DravikEngine
