// The backgammon server's facade. Every request returns at once, and reports through its `actions`.
#pragma once

#include "extra_apis/backgammon_requests.h"

namespace Assets::Script::Services::API_Service::backgammon {

class Backgammon {
 public:
  static ConfigPtr GetConfig() { return ApiServicesConfig::Load("BackgammonConfig"); }
  static std::string GetToken() { return ApiServices::GetToken(); }
  static void LogOut() { ApiServices::ClearToken(); }

  // Takes the pipeline's slot from whichever service holds it. Stores the token after the caller's OnFinishedSuccess.
  static void Login(std::string email, std::string password, HttpRequestAction<Users::Auth::Login::LoginData> actions);
  static void LoginAsGuest(HttpRequestAction<Users::Auth::Login::LoginData> actions) {
    Login("", "", std::move(actions));
  }

  template <class T>
  static void GetOwnProfile(HttpRequestAction<T> actions) {
    Users::Account::GetOwnProfile().Send(std::move(actions));
  }

  template <class T>
  static void UpdateProfile(TextPairs parameter, HttpRequestAction<T> actions) {
    Users::Account::UpdateProfile(parameter).Send(std::move(actions));
  }

  template <class T>
  static void GetOwnGames(HttpRequestAction<T> actions, int _page, int _limit) {
    Games::GetOwnGames(_page, _limit).Send(std::move(actions));
  }

  template <class T>
  static void ThirdParthyStartGame(std::string first_user_id, std::string second_user_id, std::string coin,
                                   std::string match_id, std::string apiKey, HttpRequestAction<T> actions) {
    Games::ThirdParthyStartGame(first_user_id, second_user_id, coin, match_id, apiKey).Send(std::move(actions));
  }
};

}  // namespace Assets::Script::Services::API_Service::backgammon
