// A whole number within a range, chosen with two buttons. In QML: NumberSelectorView {}.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

class NumberSelector : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(int, value, 0)
  DRAVIK_VALUE(int, value_min, 0)
  DRAVIK_VALUE(int, value_max, 0)
  DRAVIK_LINK(Label, select_text)
  DRAVIK_VALUE(bool, is_locked, false)

  Q_INVOKABLE void OnClickLeft() { Step(-1); }
  Q_INVOKABLE void OnClickRight() { Step(1); }

  // Clamped to the range; the minimum wins over a maximum below it.
  void SetValue(int wanted);
  void SetMin(int min) { set_value_min(min); }
  void SetMax(int max) { set_value_max(max); }
  void SetLocked(bool locked) { set_is_locked(locked); }

  // Only after the buttons, at the end of the range too.
  Event<> onChange;

 private:
  void OnBegin() override { SetValue(0); }
  void Step(int by);
};

}  // namespace DravikEngine::UI
