/*
 * Runs the opening video as a chain of player events: the loading panel covers preparation,
 * readiness starts playback, and the end brings the panel back and asks for the version. Leaving
 * is separate: FadeToRun waits out the fade, then picks the scene.
 */
#include "startup/intro_vido_controller.h"

#include "accounts/authenticator.h"
#include "base/log.h"
#include "startup/check_version.h"

namespace DravikEngine {
namespace {

constexpr double kFadeSeconds = 1;

}  // namespace

void IntroVidoController::OnBegin() {
  _loadingPanle->SetActive(true);
  // Both events are subscribed before Prepare, so that even a player that is ready at once is
  // heard.
  player->onPrepared.Subscribe(*this, &IntroVidoController::prepareCompleted);
  player->onEnded.Subscribe(*this, &IntroVidoController::OnVideoEnded);
  player->Prepare();
}

void IntroVidoController::prepareCompleted() {
  _loadingPanle->SetActive(false);
  player->Play();
}

void IntroVidoController::OnVideoEnded() {
  _loadingPanle->SetActive(true);
  VideoRenderer->SetActive(false);
  Log::Info("StartNewScene");
  checkVersion->GetVersionFromServer();
}

Task<> IntroVidoController::FadeToRun() {
  set_leaving(true);
  co_await WaitSeconds(kFadeSeconds);
  IsLogined ? SceneNav::GoTo("Menu") : checkVersion->NextScene();
}

Task<> IntroVidoController::RefreshLogin() { set_IsLogined(co_await Authenticator::Get()->RefreshLogin()); }

}  // namespace DravikEngine
