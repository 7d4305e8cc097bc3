/*
 * Takes a score through sign-in to the list of tournaments. SetScore records the score and starts
 * the coroutine HandOver, which waits, shows the overlay and then opens either the login form or
 * the list. A sign-in by form, or a first fetch of the profile, starts the hand-over again with
 * the same score. Steps that depend on a reply are wrapped by WhileShown, so they do nothing once
 * the overlay is hidden.
 */
#include "platform/minigame_controller.h"

#include "accounts/authenticator.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/io/key_value_store.h"
#include "platform/keyboard.h"
#include "platform/minigame_prefab_view.h"
#include "platform/tournaments_controller.h"
#include "services/api_services.h"

namespace DravikEngine {
namespace {

// After a sign-in by form, the new token is stored meanwhile.
constexpr double kHandOverDelaySeconds = 0.5;
constexpr int kPaymentRequired = 402;
constexpr std::string_view kSignInEnded = "Your Pellora sign-in has ended. Please sign in again.";

}  // namespace

void MinigameController::OnCreate() {
  // The first controller stays the Instance; a later one destroys itself before it subscribes to
  // anything.
  if (Instance) return Destroy();
  Instance = this;
  IsLogin = _minigamePrefabView->IsLogin();
  API_Service::ApiServices::onTokenRefused.Subscribe(*this, [this] {
    if (_isVisible) OfferSignInAgain();
  });
}

void MinigameController::OfferSignInAgain() {
  minigameTournament->SetActive(false);
  NotEnoughMoney->SetActive(false);
  minigameLogin->SetActive(true);
  _minigamePrefabView->loginMessage->SetText(std::string(kSignInEnded));
}

void MinigameController::SetScore(int score) {
  tournamentStatusDataController->set_CurrentScore(score);
  Log::Info("SetScore{}", score);
  KeyValueStore::SetInt("cuurentScore", score);
  Start(HandOver(score));
}

void MinigameController::ShowPanelForSetScore(int score) {
  if (_isVisible) return;
  SetScore(score);
  // HandOver shows the canvas only after its wait. Raising the flag now makes a second call during
  // that wait return at the check above.
  set__isVisible(true);
}

void MinigameController::ShowPanelForVictories() {
  const UserDataPtr user = Authenticator::Get() ? Authenticator::Get()->UserData() : nullptr;
  if (user) ShowPanelForSetScore(user->victories);
}

void MinigameController::SetScoreUI() { SetScore(Random::Next(1, 100)); }

void MinigameController::SetMinigameUI(bool show) {
  if (blocker) blocker->SetActive(show);
  minigameCanvas->SetActive(show);
  set__isVisible(show);
  // HandOver itself calls this with true, so showing must not reach StopRoutines, which would end
  // that very hand-over.
  if (show) return;
  StopRoutines();
  minigameLogin->SetActive(false);
  minigameTournament->SetActive(false);
  NotEnoughMoney->SetActive(false);
}

void MinigameController::SetInputField(QQuickItem* field) { OnScreenKeyBoard->SetInputField(field); }

void MinigameController::setText(const QString& text) { Log::Info("{}", text.toStdString()); }

JoinSetScoreHandler::JoinActions MinigameController::JoinCallbacks() {
  JoinSetScoreHandler::JoinActions callbacks;
  if (!Instance) return callbacks;
  callbacks.OnFinishedFail.Subscribe(*Instance, [](const HttpRequest& request) {
    // Other failures pass without a notice from here, and so does a 402 that arrives after the
    // overlay was hidden.
    if (request.Response()->status == kPaymentRequired && Instance->_isVisible) Instance->ShowNotEnoughMoney();
  });
  return callbacks;
}

Task<> MinigameController::HandOver(int score) {
  co_await WaitSeconds(kHandOverDelaySeconds);
  SetMinigameUI(true);
  IsLogin = _minigamePrefabView->IsLogin();
  Log::Info("SetScore {}", score);

  const auto start_again = WhileShown([this, score] { SetScore(score); });
  const auto show_form = WhileShown([this] { minigameLogin->SetActive(true); });
  // Set before the exit below, because the signed-out case is the one that needs it: the form's
  // success calls it to resume with this score.
  _minigamePrefabView->OnGetToken = [start_again] {
    Log::Info("OnGetToken");
    start_again();
  };
  if (!IsLogin) co_return show_form();

  // Here userId is tested just for being empty. With no stored id, GetMyProfile stores one and
  // start_again runs the hand-over anew; that second pass finds the id, fetches the profile again
  // and shows the list.
  if (userId.empty()) userId = KeyValueStore::GetString(kPlatformUserIdKey);
  if (userId.empty()) {
    Log::Info("userId is null. calling GetMyProfile");
    _minigamePrefabView->GetMyProfile(start_again, show_form);
  } else {
    _minigamePrefabView->GetMyProfile(WhileShown([this] { minigameTournament->Show(); }), show_form);
  }
}

std::function<void()> MinigameController::WhileShown(std::function<void()> step) {
  // The wrapped steps capture a bare this, so the reference is tested before the flag and before
  // the step runs.
  return [self = Ref(this), step] {
    if (self && self->_isVisible) step();
  };
}

}  // namespace DravikEngine
