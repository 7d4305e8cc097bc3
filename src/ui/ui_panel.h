// UIPanel: the base of every screen and dialog. It fades in and out as a whole, and starts hidden.
// An override of any of its operations calls this class's too.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

class UIPanel : public Behaviour {
  Q_OBJECT

 public:
  // Opacity gained or lost in a second.
  DRAVIK_VALUE(float, display_speed, 4)

  // Hides the handle class of the same name: in a panel, that one is DravikEngine::Toggle.
  Q_INVOKABLE virtual void Toggle(bool instant = false);
  Q_INVOKABLE virtual void Show(bool instant = false);
  Q_INVOKABLE virtual void Hide(bool instant = false);
  // Acts only on a change.
  void SetVisible(bool visi);

  // What was last asked for, however far the fade has come.
  bool IsVisible() const { return visible; }
  bool IsFullyVisible() const;
  float GetAlpha() const { return Alpha(); }

  Event<> onShow;
  Event<> onHide;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  // When it has faded out.
  virtual void AfterHide() { SetActive(false); }

 private:
  bool visible = false;
};

}  // namespace DravikEngine::UI
