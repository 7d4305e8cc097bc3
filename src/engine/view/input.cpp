/*
 * Answers polls about the pointer and keys from the stage's InputTracker. Position and held
 * buttons are as the latest event left them, while presses, releases, wheel and keys are those the
 * tracker set aside at its last BeginFrame. The tests for what lies under the pointer search the
 * live item tree.
 */
#include "engine/view/input.h"

#include <algorithm>

#include "engine/view/behaviour.h"
#include "engine/view/input_tracker.h"
#include "engine/view/stage.h"

namespace DravikEngine {
namespace {

const InputTracker& Tracker() { return Stage::Get().Inputs(); }
Qt::MouseButton ToQt(MouseButton button) { return button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton; }

std::string_view LayerOf(const QQuickItem* item) {
  for (; item; item = item->parentItem()) {
    if (const auto* layer = qobject_cast<const Layer*>(item)) return layer->name;
  }
  return {};
}

template <class Predicate>
bool AnyUnderPointer(Predicate matches) {
  // ItemsAt also returns items that are merely hoverable; those do not count here.
  return std::ranges::any_of(Tracker().ItemsAt(Tracker().Position()), [&](const QQuickItem* item) {
    return InputTracker::TakesPresses(*item) && matches(item);
  });
}

}  // namespace

Vec2 Pointer::Position() { return FromQml<Vec2>(Stage::Get().Root().mapFromScene(Tracker().Position())); }
bool Pointer::IsHeld(MouseButton button) { return Tracker().Held().testFlag(ToQt(button)); }
bool Pointer::WasPressed(MouseButton button) { return Tracker().ThisFrame().pressed.testFlag(ToQt(button)); }
bool Pointer::WasReleased(MouseButton button) { return Tracker().ThisFrame().released.testFlag(ToQt(button)); }
float Pointer::Wheel() { return Tracker().ThisFrame().wheel; }

bool Pointer::IsOverUI() {
  // An item outside every Layer has an empty layer name and so counts as UI.
  return AnyUnderPointer([](const QQuickItem* item) { return LayerOf(item) != "World"; });
}

bool Pointer::IsOverLayer(std::string_view layer) {
  return AnyUnderPointer([&](const QQuickItem* item) { return LayerOf(item) == layer; });
}

bool Pointer::IsOver(const Node& node) {
  if (!node.IsActive()) return false;
  if (node.ContainsWorldPoint(WorldPosition())) return true;
  // Descendants may stick out of the node's rectangle, so a miss there still needs this search.
  return !node.Item().childItems().isEmpty() &&
         AnyUnderPointer([&](const QQuickItem* item) { return node.Item().isAncestorOf(item); });
}

bool Keyboard::WasPressed(Key key) {
  return std::ranges::count(Tracker().ThisFrame().keys, InputTracker::KeyCode(key)) > 0;
}

}  // namespace DravikEngine
