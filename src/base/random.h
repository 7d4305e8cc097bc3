// Pseudo-random numbers. Each thread has its own generator, seeded by the system. Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace DravikEngine::Random {

// Makes this thread's draws repeatable, for tests and benchmarks.
void Seed(std::uint64_t seed);

std::uint64_t Bits();

// min <= result < max; min when the range is empty. Inline, so that a range the compiler knows costs no division.
inline int Next(int min, int max) {
  if (max <= min) return min;
  // With 64 bits against a range of at most 32, the remainder's bias cannot be observed.
  const auto range = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % range));
}
inline int Next(int count) { return Next(0, count); }

// 0 <= result < 1.
double Value();
float Range(float min, float max);

// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
  return list[Next(static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Next(i + 1)]);
}

}  // namespace DravikEngine::Random
