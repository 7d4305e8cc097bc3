// Behaviours of a few lines each.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

// Colours a toggle's text by its state. In QML: ToggleTextView {}, which links as a Toggle.
class ToggleText : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(Color, on_color, 1, 0.92156863f, 0.015686275f, 1)
  DRAVIK_VALUE(Color, off_color)
  DRAVIK_LINK(Toggle, toggle)
  DRAVIK_LINK(Label, toggle_txt)

 private:
  void OnBegin() override { Refresh(); }
  void OnFrame() override;
  void Refresh();

  bool previous = false;
};

// In QML: ProgressBarView {}.
class ProgressBar : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(float, value, 0)
  DRAVIK_VALUE(float, value_max, 0)
  DRAVIK_LINK(Picture, fill)

 private:
  void OnFrame() override;
};

// Hides what it holds on the kinds of device that are not set.
class DeviceVisibility : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(bool, desktop, true)
  DRAVIK_VALUE(bool, mobile, true)

 private:
  void OnBegin() override;
};

// Moves and scales what it holds on a touch device.
class MobileResizeUI : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(Vec2, position_offset)
  DRAVIK_VALUE(float, size, 1)

 private:
  void OnBegin() override;
};

}  // namespace DravikEngine::UI
