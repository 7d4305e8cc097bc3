/*
 * Turns the assets' colour strings into float channels, and maps points between screen and world
 * by flipping y around the middle of the stage.
 */
#include "engine/view/geometry.h"

#include <charconv>
#include <cstdint>

#include "engine/view/screen.h"

namespace DravikEngine {

Color Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
  // The opaque alpha goes in last: "#3366cc" becomes 0x3366ccff, which gives 0.2, 0.4, 0.8 and 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) {
  const Vec2 offset = (screen - Screen::Size() / 2) / kPixelsPerUnit;
  return {offset.x, -offset.y};
}

Vec2 Camera::WorldToScreen(Vec2 world) { return Screen::Size() / 2 + Vec2{world.x, -world.y} * kPixelsPerUnit; }

}  // namespace DravikEngine
