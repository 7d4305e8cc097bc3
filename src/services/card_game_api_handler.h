// The card services' facade. Every operation returns at once, and reports through its `actions`.
#pragma once

#include "services/auth_requests.h"
#include "services/config_requests.h"
#include "services/mythar_requests.h"

namespace Assets::Script::Services::API_Service::CardGame {

class CardGameApiHandler {
 public:
  static ConfigPtr GetConfig() { return ApiServicesConfig::Load("CardGameConfig"); }
  static void SetConfig() { ApiServices::FillEmptySlot(GetConfig()); }
  static std::string GetToken();
  static void LogOut();

  static void GetVersion(HttpRequestAction<GetServerConfig::ServerConfig> actions);
  static void AdminReport(HttpRequestAction<CardGame::AdminReport::AdminReportResponse> actions);

  // These two store the reply's token after the caller's OnBeforeFinishedSuccess, and so before its OnFinishedSuccess.
  static void Login(std::string email, std::string password, std::string wallet_address,
                    HttpRequestAction<KRV::Auth::Login::LoginData> actions);
  static void Register(std::string name, std::string email, std::string password, std::string passwordConfirmation,
                       std::string wallet_address, HttpRequestAction<KRV::Auth::Register::RegisterData> actions);

  template <class T>
  static void UserMythars(HttpRequestAction<T> actions) {
    Send(CardGame::UserMythars(), std::move(actions));
  }

  template <class T>
  static void Mythars(int currentpage, HttpRequestAction<T> actions) {
    Send(mythars(currentpage), std::move(actions));
  }

 private:
  template <class T>
  static void Send(const IApiCommands& request, HttpRequestAction<T> actions) {
    SetConfig();
    request.Send(std::move(actions));
  }
};

}  // namespace Assets::Script::Services::API_Service::CardGame
