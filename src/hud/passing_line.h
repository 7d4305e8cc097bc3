// A line that its owner sets again in every frame for as long as it should show. Hide waits a moment, so that the
// owner may hide all its lines and then set some without a flicker.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

class PassingLine : public Behaviour {
  Q_OBJECT

 public:
  void Hide() {
    if (timer > kLingerSeconds) SetActive(false);
  }

 protected:
  void OnBegin() override { SetActive(false); }
  void OnFrame() override { timer += Time::Delta(); }

  void Renew() {
    SetActive(true);
    timer = 0;
  }

  float timer = 0;

 private:
  static constexpr float kLingerSeconds = 0.05f;
};

}  // namespace DravikEngine::UI
