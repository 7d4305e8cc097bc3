/*
 * Gathers window events into per-frame input and works out which behaviours are hovered. The event
 * filter feeds the pointer through Track, which updates position and buttons at once but collects
 * presses and releases in pending_, where wheel turns and keys join them. BeginFrame moves
 * pending_ to frame_ and refreshes the hover; a second call in the same frame would wipe what
 * frame_ holds. Hover and Pointer's tests share ItemsAt, a topmost-first walk of the item tree.
 */
#include "engine/view/input_tracker.h"

#include <QQuickWindow>
#include <algorithm>

#include "engine/view/behaviour.h"

namespace DravikEngine {
namespace {

bool IsHoverable(const QQuickItem& item) {
  const auto* behaviour = qobject_cast<const Behaviour*>(&item);
  return behaviour && (behaviour->hoverable || behaviour->collider);
}

bool Covers(const QQuickItem& item, QPointF point) { return item.contains(item.mapFromScene(point)); }

void CollectItemsAt(QQuickItem& item, QPointF point, std::vector<QQuickItem*>& found) {
  // A clipping item hides whatever sticks out of it; without clipping, children beyond its edge
  // must still be searched.
  if (!item.isVisible() || (item.clip() && !Covers(item, point))) return;
  QList<QQuickItem*> children = item.childItems();
  const auto lower = [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); };
  // A stable sort keeps siblings of equal z in their list order, and the reverse walk then meets
  // the last one first.
  if (!std::is_sorted(children.cbegin(), children.cend(), lower)) std::ranges::stable_sort(children, lower);
  for (auto child = children.crbegin(); child != children.crend(); ++child) CollectItemsAt(**child, point, found);
  if ((InputTracker::TakesPresses(item) || IsHoverable(item)) && Covers(item, point)) found.push_back(&item);
}

}  // namespace

// The root must already be in a window.
InputTracker::InputTracker(QQuickItem& root) : root_(root) { root.window()->installEventFilter(this); }

// A Text asks for presses only in case it holds a link, and the game's never do.
bool InputTracker::TakesPresses(const QQuickItem& item) {
  return item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText");
}

int InputTracker::KeyCode(Key key) {
  // In the order of the Key enumerators, which serve as indices.
  constexpr int kCodes[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Space,
                            Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,  Qt::Key_Down};
  return kCodes[static_cast<int>(key)];
}

std::vector<QQuickItem*> InputTracker::ItemsAt(QPointF point) const {
  std::vector<QQuickItem*> found;
  CollectItemsAt(root_, point, found);
  return found;
}

void InputTracker::BeginFrame() {
  frame_ = std::exchange(pending_, {});
  UpdateHover();
}

// Qt sends no hover events during a drag, nor when an item moves under a pointer at rest; the game needs both.
void InputTracker::UpdateHover() {
  std::vector<Ref<Behaviour>> now;
  const QQuickItem* cover = nullptr;
  for (QQuickItem* item : inside_ ? ItemsAt(position_) : std::vector<QQuickItem*>()) {
    // Once an item that takes presses is found, only its ancestors can still be hovered: a panel
    // stays hovered under its own button, a collider behind the panel does not.
    if (IsHoverable(*item) && (!cover || item->isAncestorOf(cover))) now.emplace_back(static_cast<Behaviour*>(item));
    if (!cover && TakesPresses(*item)) cover = item;
  }
  for (const Ref<Behaviour>& before : std::exchange(hovered_, now)) {
    if (before && std::ranges::find(now, before.get(), &Ref<Behaviour>::get) == now.end()) before->SetHovered(false);
  }
  for (const Ref<Behaviour>& behaviour : now) {
    if (behaviour) behaviour->SetHovered(true);
  }
}

void InputTracker::Track(QPointF position, Qt::MouseButtons held) {
  position_ = position;
  inside_ = true;
  // With Left held and Left and Right now reported, down is Right alone. A click that begins and
  // ends between two frames leaves its bit in both pressed and released.
  const Qt::MouseButtons down = held & ~held_;
  pending_.pressed |= down;
  pending_.released |= held_ & ~held;
  held_ = held;
  // A finger arrives and presses at once, and what it lands on must hear of the arrival first.
  if (down) UpdateHover();
}

bool InputTracker::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      Track(mouse->position(), mouse->buttons());
      break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
      const QEventPoint& finger = static_cast<QTouchEvent*>(event)->point(0);
      Track(finger.position(), finger.state() == QEventPoint::Released ? Qt::NoButton : Qt::LeftButton);
      break;
    }
    // Counts as a release, or the button would stay held.
    case QEvent::TouchCancel: Track(position_, Qt::NoButton); break;
    case QEvent::Leave: inside_ = false; break;
    case QEvent::Wheel:
      pending_.wheel += static_cast<float>(static_cast<QWheelEvent*>(event)->angleDelta().y()) /
                        static_cast<float>(QWheelEvent::DefaultDeltasPerStep);
      break;
    case QEvent::KeyPress:
      if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat()) {
        pending_.keys.push_back(key->key() == Qt::Key_Enter ? Qt::Key_Return : key->key());
      }
      break;
    default: break;
  }
  // The window still handles the event itself.
  return false;
}

}  // namespace DravikEngine
