#include "match/model/slot.h"

#include <array>

#include "base/random.h"

namespace DravikEngine {
namespace {

// Made by the compiler, so every thread may read it.
constexpr auto all_slots = [] {
  std::array<Slot, Slot::kPerSide * kMaxSeats> slots;
  auto next = slots.begin();
  for (int p = 0; p < kMaxSeats; ++p) {
    for (int y = Slot::y_min; y <= Slot::y_max; ++y) {
      for (int x = Slot::x_min; x <= Slot::x_max; ++x) *next++ = Slot(x, y, p);
    }
  }
  return slots;
}();

}  // namespace

std::span<const Slot> Slot::GetAll() { return std::span(all_slots).first(kPerSide * (MaxP + 1)); }

std::span<const Slot> Slot::GetAll(int pid) {
  if (pid < 0 || pid >= kMaxSeats) return {};
  return std::span(all_slots).subspan(kPerSide * GetP(pid), kPerSide);
}

Slot Slot::GetRandom(int pid) { return {Random::Next(x_min, x_max + 1), Random::Next(y_min, y_max + 1), GetP(pid)}; }

Slot Slot::GetRandom() {
  Slot slot = GetRandom(0);
  slot.p = Random::Next(2);
  return slot;
}

}  // namespace DravikEngine
