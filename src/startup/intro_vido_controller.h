// The first scene: it plays the intro, has the version checked, and hands over to the login.
#pragma once

#include "engine/view/video_player.h"

namespace DravikEngine {

class CheckVersion;

class IntroVidoController : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(VideoPlayer, player)
  DRAVIK_LINK_AS(Node, VideoRenderer, videoRenderer)
  DRAVIK_LINK(CheckVersion, checkVersion)
  // When set, the menu follows in place of the login.
  DRAVIK_VALUE_AS(bool, IsLogined, false, isLogined)
  DRAVIK_LINK(Node, _loadingPanle)
  // For looks: the next scene is on its way.
  DRAVIK_VALUE(bool, leaving, false)

  Q_INVOKABLE void GoToNextScene() { Start(FadeToRun()); }
  Task<> RefreshLogin();

 private:
  void OnBegin() override;
  void prepareCompleted();
  void OnVideoEnded();
  Task<> FadeToRun();
};

}  // namespace DravikEngine
