// Slot: a position on the board, or, as (0, 0, p), player p himself.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>

#include "base/record.h"

namespace DravikEngine {

// A position without its side.
struct SlotXY {
  int x = 0;
  int y = 0;
  DRAVIK_FIELDS(x, y)
};

struct Slot {
  static constexpr int x_min = 1;
  static constexpr int x_max = 5;
  static constexpr int y_min = 1;
  static constexpr int y_max = 1;
  static constexpr bool ignore_p = false;  // Whether both seats share one set of slots.
  static constexpr int MaxP = ignore_p ? 0 : 1;
  static constexpr int kPerSide = (x_max - x_min + 1) * (y_max - y_min + 1);

  // Also seat 0's player slot.
  static const Slot None;

  int x = 0;
  int y = 0;
  int p = 0;  // The side.
  DRAVIK_FIELDS(x, y, p)

  constexpr Slot() = default;
  constexpr explicit Slot(int pid) : p(pid) {}
  constexpr Slot(int x, int y, int pid) : x(x), y(y), p(pid) {}
  constexpr Slot(SlotXY slot, int pid) : Slot(slot.x, slot.y, pid) {}

  static constexpr Slot Get(int x, int y, int p) { return {x, y, p}; }
  static constexpr int GetP(int pid) { return ignore_p ? 0 : pid; }

  // By side, then row, then column. A side that no match can have has no slots.
  static std::span<const Slot> GetAll();
  static std::span<const Slot> GetAll(int pid);

  static Slot GetRandom();
  static Slot GetRandom(int pid);

  bool IsPlayerSlot() const { return x == 0 && y == 0; }
  // Any side passes; Game::IsBoardSlot knows which ones there are.
  bool IsValid() const { return x >= x_min && x <= x_max && y >= y_min && y <= y_max && p >= 0; }

  bool IsInRangeX(Slot other, int range) const { return Gap(x, other.x) <= range; }
  bool IsInRangeY(Slot other, int range) const { return Gap(y, other.y) <= range; }
  bool IsInRangeP(Slot other, int range) const { return Gap(p, other.p) <= range; }
  bool IsInDistanceStraight(Slot other, int dist) const {
    return Gap(x, other.x) + Gap(y, other.y) + Gap(p, other.p) <= dist;
  }
  // A diagonal step counts as one.
  bool IsInDistance(Slot other, int dist) const {
    return IsInRangeX(other, dist) && IsInRangeY(other, dist) && IsInRangeP(other, dist);
  }

  // Without a branch for each coordinate: the board's queries compare a slot with every card on it, and which
  // coordinate differs is as good as random.
  constexpr bool operator==(const Slot& other) const { return ((x ^ other.x) | (y ^ other.y) | (p ^ other.p)) == 0; }
  std::size_t GetHashCode() const { return (static_cast<std::size_t>(p) * 31 + y) * 31 + x; }

 private:
  // Wide, since a slot may hold whatever numbers a peer sent.
  static std::int64_t Gap(std::int64_t a, std::int64_t b) { return std::abs(a - b); }
};

inline constexpr Slot Slot::None;

// The most seats that a match may have. The rules are written for two.
inline constexpr int kMaxSeats = 8;

}  // namespace DravikEngine
