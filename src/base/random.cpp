/*
 * Draws all numbers from one xoshiro256** generator per thread, so no locks are needed; Value and
 * Range scale the raw bits that Bits returns.
 */
#include "base/random.h"

#include <array>
#include <bit>
#include <random>

namespace DravikEngine::Random {
namespace {

// xoshiro256**: quick enough for the search's inner loops, and the same on every platform.
class Generator {
 public:
  Generator() {
    std::random_device device;
    // The device gives 32 bits a call, so each word takes two.
    for (std::uint64_t& word : state_) word = std::uint64_t{device()} << 32 | device();
  }

  // SplitMix64 spreads one number over the whole state.
  void Seed(std::uint64_t seed) {
    // The words are a reversible mix of four different counter values, so they cannot all be zero,
    // a state the generator would never leave.
    for (std::uint64_t& word : state_) {
      word = seed += 0x9E3779B97F4A7C15;
      word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
      word = (word ^ word >> 27) * 0x94D049BB133111EB;
      word ^= word >> 31;
    }
  }

  std::uint64_t Next() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 45);
    return result;
  }

 private:
  std::array<std::uint64_t, 4> state_;
};

thread_local Generator generator;

}  // namespace

void Seed(std::uint64_t seed) { generator.Seed(seed); }

std::uint64_t Bits() { return generator.Next(); }

// The top 53 bits fill a double exactly, so the largest result is 1 - 2^-53 and never rounds up to
// 1.
double Value() { return static_cast<double>(Bits() >> 11) * 0x1p-53; }

float Range(float min, float max) { return static_cast<float>(min + (max - min) * Value()); }

}  // namespace DravikEngine::Random
