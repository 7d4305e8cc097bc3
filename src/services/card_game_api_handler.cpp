/*
 * Turns each service call into a request object and hands it to Send with the caller's callbacks.
 * Login and Register first add a hook of their own, which puts the reply's token into the state
 * that later requests draw on.
 */
#include "services/card_game_api_handler.h"

namespace Assets::Script::Services::API_Service::CardGame {

std::string CardGameApiHandler::GetToken() {
  SetConfig();
  return ApiServices::GetToken();
}

void CardGameApiHandler::LogOut() {
  SetConfig();
  // Clears the token in memory and in the store; Last_login and Key stay.
  ApiServices::ClearToken();
}

void CardGameApiHandler::GetVersion(HttpRequestAction<GetServerConfig::ServerConfig> actions) {
  Send(GetServerConfig(), std::move(actions));
}

void CardGameApiHandler::AdminReport(HttpRequestAction<CardGame::AdminReport::AdminReportResponse> actions) {
  Send(CardGame::AdminReport(), std::move(actions));
}

void CardGameApiHandler::Login(std::string email, std::string password, std::string wallet_address,
                               HttpRequestAction<KRV::Auth::Login::LoginData> actions) {
  // This event comes before OnFinishedSuccess, so the caller's handler for that one finds the
  // token already stored.
  actions.OnBeforeFinishedSuccess.Subscribe(KRV::Auth::Login::StoreSession);
  Send(KRV::Auth::Login(email, password, wallet_address), std::move(actions));
}

void CardGameApiHandler::Register(std::string name, std::string email, std::string password,
                                  std::string passwordConfirmation, std::string wallet_address,
                                  HttpRequestAction<KRV::Auth::Register::RegisterData> actions) {
  // The token is kept as after Login, so later requests can carry it without a separate sign-in.
  actions.OnBeforeFinishedSuccess.Subscribe(KRV::Auth::Register::StoreSession);
  Send(KRV::Auth::Register(name, email, password, passwordConfirmation, wallet_address), std::move(actions));
}

}  // namespace Assets::Script::Services::API_Service::CardGame
