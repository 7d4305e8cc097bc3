// Asks the card services for their configuration, and lets the game go on unless it calls for an update.
#pragma once

#include "engine/view/behaviour.h"
#include "startup/force_update_data.h"
#include "startup/intro_vido_controller.h"
#include "startup/update_presenter.h"

namespace DravikEngine {

class CheckVersion : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK_AS(UpdatePresenter, UpdatePresenter, updatePresenter)
  DRAVIK_LINK(Node, _loadingPanle)
  DRAVIK_LINK(IntroVidoController, videoController)
  // No usable configuration has come. The loading panel then says so, and offers to try again.
  DRAVIK_VALUE(bool, failed, false)

  void GetVersionFromServer();
  void ShowUpdatePanel();
  void NextScene();
  Q_INVOKABLE void OpenUrlForDownload();
  void settext(const std::string& text);

  Q_SIGNAL void downloadFailed();

  std::optional<DravikEngine::ForceUpdateData> ForceUpdateData;

 private:
  void OnConfig(const API_Service::CardGame::GetServerConfig::ServerConfig& reply);

  Routine patience_;
};

}  // namespace DravikEngine
