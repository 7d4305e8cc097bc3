// The black cover over a change of scene. In QML: BlackPanelView {}, last in the scene.
#pragma once

#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class BlackPanel : public UIPanel, public Singleton<BlackPanel> {
  Q_OBJECT

 private:
  void OnCreate() override {
    UIPanel::OnCreate();
    BecomeInstance();
  }
};

}  // namespace DravikEngine::UI
