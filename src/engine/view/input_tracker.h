// Watches a window's input events for Pointer and Keyboard, and tells behaviours when they are hovered.
#pragma once

#include <QObject>
#include <QPointF>
#include <optional>
#include <vector>

#include "base/owner.h"
#include "engine/view/input.h"

class QQuickItem;

namespace DravikEngine {

class Behaviour;

class InputTracker : public QObject {
 public:
  struct Changes {
    Qt::MouseButtons pressed;
    Qt::MouseButtons released;
    float wheel = 0;
    std::vector<int> keys;
  };

  explicit InputTracker(QQuickItem& root);

  void BeginFrame();

  // In the window's coordinates.
  QPointF Position() const { return position_; }
  Qt::MouseButtons Held() const { return held_; }
  const Changes& ThisFrame() const { return frame_; }

  // What takes presses or is hoverable at that point of the window, the topmost first.
  std::vector<QQuickItem*> ItemsAt(QPointF point) const;
  static bool TakesPresses(const QQuickItem& item);
  static int KeyCode(Key key);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Track(QPointF position, Qt::MouseButtons held);
  void UpdateHover();

  QQuickItem& root_;
  QPointF position_;
  bool inside_ = false;
  Qt::MouseButtons held_;
  Changes pending_;
  Changes frame_;
  std::vector<Ref<Behaviour>> hovered_;
};

}  // namespace DravikEngine
