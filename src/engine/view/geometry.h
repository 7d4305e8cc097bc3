// Points, colours and the camera. The game is flat, and there are three spaces:
//
//   screen  design pixels from the stage's top left corner, y down. The stage is 1920 wide and 1080 to 1200 high.
//   local   design pixels from the centre of a node's parent, y up.
//   world   units of 100 design pixels from the stage's centre, y up. The board lies in it.
#pragma once

#include <cmath>
#include <string_view>

#include "base/numbers.h"

namespace DravikEngine {

struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::hypot(x, y); }
  // Zero for a vector too short to have a direction.
  Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2(); }

  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator-() const { return {-x, -y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  bool operator==(const Vec2&) const = default;
};

inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float share) { return from + (to - from) * Clamp01(share); }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  return distance <= step ? to : Lerp(from, to, step / distance);
}

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // The assets' form: "#rrggbb" or "#rrggbbaa". Anything else is white.
  static Color FromHex(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

// The camera is orthographic and looks straight at the board, so the ray through a screen point is no more than the
// world point at which it meets the board.
namespace Camera {

constexpr float kPixelsPerUnit = 100;

Vec2 ScreenToWorld(Vec2 screen);
Vec2 WorldToScreen(Vec2 world);

}  // namespace Camera

}  // namespace DravikEngine
