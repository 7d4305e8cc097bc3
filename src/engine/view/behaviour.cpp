/*
 * Connects a QML item to the stage, the frame loop and the pointer. Creation either hands the item
 * to a collecting stage or lets it enter alone once complete, and visibility switches the
 * component on and off. A press runs from mousePressEvent to EndPress, with a routine beside it
 * that turns a long hold into a right click.
 */
#include "engine/view/behaviour.h"

#include "engine/view/stage.h"

namespace DravikEngine {
namespace {

constexpr double kLongPressSeconds = 0.5;
// A finger wanders this far, in design pixels, without meaning to drag.
constexpr float kLongPressSlack = 24;

}  // namespace

Behaviour::Behaviour() {
  connect(this, &Behaviour::colliderChanged, this,
          [this] { setAcceptedMouseButtons(collider ? Qt::LeftButton | Qt::RightButton : Qt::NoButton); });
}

Behaviour::~Behaviour() { EndLifetime(); }

void Behaviour::classBegin() {
  QQuickItem::classBegin();
  awaiting_entry_ = !Stage::Get().Collect(*this);
}

// One that a Repeater or Loader makes after its scene was loaded enters on its own.
void Behaviour::componentComplete() {
  QQuickItem::componentComplete();
  if (std::exchange(awaiting_entry_, false)) Stage::Get().Enter({this});
}

void Behaviour::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  // Qt reports effective visibility here, so hiding a parent deactivates this as well.
  if (change == ItemVisibleHasChanged) SetComponentActive(isVisible());
}

void Behaviour::SetHovered(bool now) {
  if (hovered == now) return;
  set_hovered(now);
  now ? OnPointerEnter() : OnPointerExit();
  Q_EMIT now ? pointerEntered() : pointerExited();
}

void Behaviour::mousePressEvent(QMouseEvent* event) {
  click_spent_ = false;
  // A right button starts no press; it counts only on release, as a click.
  if (event->button() != Qt::LeftButton || pressed) return;
  set_pressed(true);
  long_press_ = Start(WatchLongPress(Pointer::Position()));
  OnPointerDown();
  Q_EMIT pointerPressed();
}

void Behaviour::mouseReleaseEvent(QMouseEvent* event) {
  const bool left = event->button() == Qt::LeftButton;
  if (left) EndPress();
  // EndPress comes first, so OnPointerUp precedes the click. The click is skipped if a long press
  // has used it up.
  if (!click_spent_ && contains(event->position())) Click(left ? MouseButton::Left : MouseButton::Right);
}

// A list has begun to scroll, or this was hidden.
void Behaviour::mouseUngrabEvent() { EndPress(); }

void Behaviour::EndPress() {
  // Qt also takes the grab away after a normal release; this check keeps OnPointerUp to one call
  // for each press.
  if (!pressed) return;
  long_press_.Stop();
  set_pressed(false);
  OnPointerUp();
  Q_EMIT pointerReleased();
}

void Behaviour::Click(MouseButton button) {
  // OnPointerUp may have removed this just before.
  if (IsRemoved()) return;
  OnPointerClick(button);
  Q_EMIT button == MouseButton::Left ? pointerClicked() : pointerRightClicked();
}

Task<> Behaviour::WatchLongPress(Vec2 start) {
  for (const double end = Time::Now() + kLongPressSeconds; Time::Now() < end;) {
    co_await NextFrame();
    // Wandering ends only the watch; a release on the item still clicks.
    if (Distance(start, Pointer::Position()) > kLongPressSlack) co_return;
  }
  // Set first, so that the release to come does not click again.
  click_spent_ = true;
  Click(MouseButton::Right);
}

}  // namespace DravikEngine
