/*
 * Sends sign-in and registration requests and turns their outcomes into signals on
 * LoginHandler::Instance. Handlers are attached first, then Await starts a timer, then the request
 * goes out; Announce stops that timer. A sign-in counts as successful only after a second request,
 * GetUserMythars, has succeeded too.
 */
#include "startup/login_presenter.h"

#include "base/log.h"
#include "services/card_game_api_handler.h"
#include "startup/reply_patience.h"

namespace DravikEngine {

using API_Service::HttpRequestAction;
using API_Service::CardGame::CardGameApiHandler;

void LoginPresenter::Login() {
  HttpRequestAction<API_Service::KRV::Auth::Login::LoginData> actions;
  actions.OnFinishedSuccess.Subscribe(*this, [this](const HttpRequest&, const auto&) {
    GetUserMythars([this] {
      Log::Info("open game scene");
      Announce(&LoginHandler::loginSuccessfull);
    });
  });
  actions.OnNoReply(*this, [this](const HttpRequest&) {
    Announce(&LoginHandler::loginFailed);
    Log::Info("Error on Login");
  });
  actions.OnFinishedFail.Subscribe(*this, [this](const HttpRequest& request) {
    Log::Info("OnFinishedFail");
    Announce(&LoginHandler::loginFailed);
    Log::Info("{}", request.Response()->message);
  });
  // Must come before the request: an answer that arrived first would find no timer to stop, and a
  // later one would announce a failure after it.
  Await(&LoginHandler::loginFailed);
  CardGameApiHandler::Login(uiData->Username->GetText(), uiData->Password->GetText(), "", actions);
}

void LoginPresenter::Register() {
  const auto fail = [this](const HttpRequest&) { Announce(&LoginHandler::registerFail); };
  HttpRequestAction<API_Service::KRV::Auth::Register::RegisterData> actions;
  actions.OnFinishedSuccess.Subscribe(
      *this, [this](const HttpRequest&, const auto&) { Announce(&LoginHandler::registerSuccessfull); });
  actions.OnFinishedFail.Subscribe(*this, fail);
  actions.OnNoReply(*this, fail);
  Await(&LoginHandler::registerFail);
  CardGameApiHandler::Register(register_name, register_email, register_password, register_confirmation, "", actions);
}

void LoginPresenter::GetUserMythars(std::function<void()> OnDownloadFinish) {
  HttpRequestAction<API_Service::CardGame::UserMythars::UserMytharsData> actions;
  // Only success is handled here. If this request fails, the timer from Login is still running and
  // announces loginFailed.
  actions.OnFinishedSuccess.Subscribe(*this,
                                      [OnDownloadFinish](const HttpRequest&, const auto&) { OnDownloadFinish(); });
  CardGameApiHandler::UserMythars(actions);
}

void LoginPresenter::Await(Outcome failure) {
  // One timer serves both forms, so a new attempt ends the wait of the one before.
  patience_.Stop();
  // Emits directly, since Announce would stop the very routine that is running this.
  patience_ = Start(After(kReplyPatienceSeconds, [failure] { Q_EMIT (*LoginHandler::Instance.*failure)(); }));
}

void LoginPresenter::Announce(Outcome outcome) {
  patience_.Stop();
  Q_EMIT (*LoginHandler::Instance.*outcome)();
}

}  // namespace DravikEngine
