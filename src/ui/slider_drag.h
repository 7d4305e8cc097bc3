// A slider that also tells when it is taken and let go. In QML: SliderDragView {}.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

class SliderDrag : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Slider, slider)

  float value() const { return slider->Value(); }
  float minValue() const { return slider->Min(); }
  float maxValue() const { return slider->Max(); }
  void SetValue(float value) { slider->SetValue(value); }
  void SetMinValue(float min) { slider->SetRange(min, maxValue()); }
  void SetMaxValue(float max) { slider->SetRange(minValue(), max); }

  Event<> onStartDrag;
  Event<> onEndDrag;
  Event<> onValueChanged;

 private:
  void OnCreate() override {
    slider->onPress.Subscribe(*this, [this] { onStartDrag(); });
    slider->onRelease.Subscribe(*this, [this] { onEndDrag(); });
    slider->onValueChanged.Subscribe(*this, [this](float) { onValueChanged(); });
  }
};

}  // namespace DravikEngine::UI
