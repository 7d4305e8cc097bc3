// Behaviour: an item of a scene that has logic. It is active while it is visible in the item tree.
//
// Derive from it, write Q_OBJECT and the scene fields (fields.h), and it is a QML type of the same name. Its OnCreate
// runs when its whole scene or template is wired, parents before children, in the order declared.
#pragma once

#include <QQuickItem>

#include "base/event.h"
#include "engine/runtime/wait.h"
#include "engine/view/fields.h"
#include "engine/view/input.h"
#include "engine/view/widgets.h"

namespace DravikEngine {

class Behaviour : public QQuickItem, public Component, public Node {
  Q_OBJECT

 public:
  Behaviour();
  ~Behaviour() override;

  // Its rectangle takes presses, and hides what lies beneath from the pointer.
  DRAVIK_VALUE(bool, collider, false)
  // It hears the pointer enter and leave, and takes nothing away from what lies beneath.
  DRAVIK_VALUE(bool, hoverable, false)
  // For looks. Kept up to date for a collider and a hoverable, during drags too.
  DRAVIK_VALUE(bool, hovered, false)
  DRAVIK_VALUE(bool, pressed, false)

  // For wiring in QML: `onPointerPressed: card.OnMouseDownCard()`. Raised after the operations of the same meaning.
  Q_SIGNAL void pointerEntered();
  Q_SIGNAL void pointerExited();
  Q_SIGNAL void pointerPressed();
  Q_SIGNAL void pointerReleased();
  Q_SIGNAL void pointerClicked();
  Q_SIGNAL void pointerRightClicked();

  QQuickItem& Item() const final { return const_cast<Behaviour&>(*this); }
  Liveness Alive() const final { return Component::Alive(); }
  using Node::IsActive;
  void Remove() { Destroy(); }

 protected:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  // The left button, or a finger. OnPointerUp follows wherever the pointer is by then.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  // Pressed and released on it. A long press is a click of the right button.
  virtual void OnPointerClick(MouseButton button) {}

  void classBegin() override;
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  friend class InputTracker;
  friend class SceneField;
  friend class Stage;

  // The item tree owns it.
  void Dispose() final {}
  // See Stage::AddPersistent.
  using Component::KeepAcrossScenes;

  void SetHovered(bool now);
  void EndPress();
  void Click(MouseButton button);
  Task<> WatchLongPress(Vec2 start);

  std::vector<SceneField*> fields_;
  Routine long_press_;
  bool click_spent_ = false;
  bool awaiting_entry_ = false;
};

// Names the sorting layer of all that is below it, for Pointer::IsOverLayer. The layer "World" is the board.
class Layer : public QQuickItem {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::string, name)
};

}  // namespace DravikEngine
