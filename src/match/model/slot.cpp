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

// On a board of one row only the column is drawn.
Slot Slot::GetRandom(int pid) {
  const int x = Random::Next(x_min, x_max + 1);
  const int y = y_min < y_max ? Random::Next(y_min, y_max + 1) : y_min;
  return {x, y, GetP(pid)};
}

Slot Slot::GetRandom() {
  Slot slot = GetRandom(0);
  slot.p = Random::Next(2);
  return slot;
}

}  // namespace DravikEngine
