// What follows the pointer or another object: the aiming line, its marker, and the small helpers of templates.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {
class Game;
}

namespace DravikEngine::FX {

// The dotted line from the card that is acting to the pointer.
class MouseLineFX : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_TEMPLATE(Node, dot_template)
  DRAVIK_VALUE(float, dot_spacing, 0.2f)
  // For looks.
  DRAVIK_VALUE(int, dot_count, 0)
  DRAVIK_VALUE(bool, on_button, false)

  void RefreshLine();
  void RefreshRender();
  void AddDot();

  std::vector<Vec2> points;

 private:
  void OnFrame() override;
  // Null when no card is aiming.
  static const Node* FindStart(const Game& game);

  std::vector<Node*> dot_list;
};

// Shows `fx` under the pointer while a card that needs a target is dragged.
class AimTargetFX : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Node, fx)

 private:
  void OnFrame() override;
};

// Trails the pointer.
class MouseFX : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(float, speed, 20)

 private:
  void OnFrame() override { SetWorldPosition(Lerp(WorldPosition(), Pointer::WorldPosition(), speed * Time::Delta())); }
};

class HoverFX : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Node, fx)

  Q_INVOKABLE void PointerEnter() { hover = true; }
  Q_INVOKABLE void PointerExit() { hover = false; }

 private:
  void OnFrame() override { fx->SetActive(hover); }

  bool hover = false;
};

// Keeps the item that holds it on `target`, and ends it when that is gone.
class SnapFX : public Behaviour {
 public:
  Ref<Node> target;
  Vec2 offset;

 private:
  // After the frame, when the target has made its move.
  void OnAfterFrame() override;
};

// Turns what it holds upright, once: to the screen or to the board.
class FaceFX : public Behaviour {
  Q_OBJECT

 public:
  // The camera is orthographic, so the first two come to the same.
  enum FaceType { FaceCamera = 0, FaceCameraCenter = 5, FaceBoard = 10 };
  Q_ENUM(FaceType);

  DRAVIK_VALUE(FaceType, type, FaceCamera)

 private:
  void OnBegin() override;
};

}  // namespace DravikEngine::FX
