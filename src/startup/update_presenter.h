// The panel that offers an update, or demands one. In QML: UpdatePresenterView {}.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {

struct UpdateData {
  std::string CurrentVersion;
  std::string ServerVersion;
  bool forceupdate = false;
  std::string Description;
};

class UpdatePresenter : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Node, _updatePanel)
  DRAVIK_LINK(Label, _currentVersion)
  DRAVIK_LINK(Label, _serverVersion)
  DRAVIK_LINK(Button, _updateButton)
  DRAVIK_LINK(Button, _skipButton)
  DRAVIK_LINK(Label, _description)
  DRAVIK_LINK_AS(Node, UpdateGroup, updateGroup)
  DRAVIK_LINK_AS(Node, ForceUpdateGroup, forceUpdateGroup)

  void Setup(UpdateData data);
  void show() { _updatePanel->SetActive(true); }
  // Starts the game afresh, from the intro.
  Q_INVOKABLE void Retry();

 private:
  UpdateData _data;
};

}  // namespace DravikEngine
