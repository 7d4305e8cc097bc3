// Plays a sound when a button is clicked. The theme's buttons each have one.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

class ButtonAudio : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Button, button)
  DRAVIK_VALUE(std::string, click_audio)

  void OnClick();

 private:
  void OnBegin() override { button->onClick.Subscribe(*this, &ButtonAudio::OnClick); }
};

}  // namespace DravikEngine::UI
