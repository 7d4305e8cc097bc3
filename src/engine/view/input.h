// The pointer and the keys, for polling in OnFrame. A finger is the left button.
#pragma once

#include <string_view>

#include "engine/view/geometry.h"

namespace DravikEngine {

class Node;

enum class MouseButton { Left, Right };

namespace Pointer {

// In screen space: y counts from the top.
Vec2 Position();
inline Vec2 WorldPosition() { return Camera::ScreenToWorld(Position()); }

bool IsHeld(MouseButton button = MouseButton::Left);
// In the one frame after it happened.
bool WasPressed(MouseButton button = MouseButton::Left);
bool WasReleased(MouseButton button = MouseButton::Left);
// Notches turned since the last frame; away from the user is positive.
float Wheel();

// These three look at all that takes presses under the pointer, covered or not: controls, colliders, MouseAreas.
// Any that is not in the Layer "World".
bool IsOverUI();
// Any whose nearest Layer has that name.
bool IsOverLayer(std::string_view layer);
// The node's own rectangle, or any that is inside it.
bool IsOver(const Node& node);

}  // namespace Pointer

enum class Key { Escape, Return, Tab, Backspace, Space, Left, Right, Up, Down };

namespace Keyboard {

// In the one frame after it went down, whichever item has the focus.
bool WasPressed(Key key);

}  // namespace Keyboard

}  // namespace DravikEngine
