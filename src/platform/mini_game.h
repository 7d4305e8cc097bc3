// The facade of the tournament platform, Pellora. Every request returns at once, and reports through its `actions`.
#pragma once

#include "base/log.h"
#include "platform/account_requests.h"
#include "platform/tournament_requests.h"
#include "services/config_requests.h"

namespace Assets::Script::Services::API_Service::MiniGame {

// Pairs a request object with the caller's callbacks and sends it. Apart from SetScore, the
// requests go through Send, which runs SetConfig first so that the settings are in place. The two
// sign-in calls reach Send by way of SignIn, which adds a handler that passes the reply's token to
// ApiServices. SetScore takes these steps itself, because building its request already reads the
// settings. T is the type the reply is read as, and the caller must choose the one that belongs to
// the request.
class MiniGame {
 public:
  static ConfigPtr FindConfig() { return ApiServicesConfig::Load("MiniGameConfig"); }
  static void SetConfig() { ApiServices::FillEmptySlot(FindConfig()); }
  static std::string GetToken() { return ApiServices::GetToken(); }
  static void LogOut() { ApiServices::ClearToken(); }

  // These two store the reply's token after the caller's OnFinishedSuccess.
  static void LoginNoCaptcha(std::string email, std::string password,
                             HttpRequestAction<Auth::LoginNoCaptcha::LoginNoCaptchaData> actions) {
    SignIn(Auth::LoginNoCaptcha(email, password), std::move(actions));
  }

  static void RegisterNoCaptcha(std::string name, std::string email, std::string password,
                                std::string password_confirmation,
                                HttpRequestAction<Auth::RegisterNoCaptcha::RegisterNoCaptchaData> actions) {
    SignIn(Auth::RegisterNoCaptcha(name, email, password, password_confirmation), std::move(actions));
  }

  template <class T>
  static void GetMe(HttpRequestAction<T> actions) {
    Send(Profile::GetMe(), std::move(actions));
  }

  template <class T>
  static void GetWallet(HttpRequestAction<T> actions) {
    Send(Wallet::GetWallet(), std::move(actions));
  }

  template <class T>
  static void RunningTournamnets(HttpRequestAction<T> actions) {
    Send(Tournaments::RunningTournamnets(), std::move(actions));
  }

  template <class T>
  static void NewRunningTournaments(HttpRequestAction<T> actions) {
    Send(Tournaments::NewRunningTournaments(), std::move(actions));
  }

  template <class T>
  static void Activetournaments(HttpRequestAction<T> actions) {
    Send(JoinedTournaments::ActiveTournaments(), std::move(actions));
  }

  template <class T>
  static void GetLeaderBoards(int leaderBoardId, HttpRequestAction<T> actions) {
    // The id takes the tournament's place in the path, so 7 asks for
    // users/tournaments/7/leaderboards.
    Send(Tournaments::GetLeaderBoards(leaderBoardId), std::move(actions));
  }

  template <class T>
  static void Join(int TournamentId, HttpRequestAction<T> actions) {
    Send(Tournaments::Join(TournamentId), std::move(actions));
  }

  template <class T>
  static void GetLastScoreId(std::string tournament_id, HttpRequestAction<T> actions) {
    Send(JoinedTournaments::GetLastScoreId(tournament_id), std::move(actions));
  }

  // False, with nothing sent, when the score cannot be signed.
  template <class T>
  static bool SetScore(int tournamentId, int score, std::string_view UserId, std::string_view LastId,
                       HttpRequestAction<T> actions) {
    // This has to come before the request is built, since the constructor of
    // JoinedTournaments::SetScore computes the hash from the settings' Sign. Going through Send
    // would be too late: its argument is complete before SetConfig runs there.
    SetConfig();
    if (!JoinedTournaments::SetScore::CanSign()) return false;
    JoinedTournaments::SetScore(tournamentId, score, UserId, LastId).Send(std::move(actions));
    return true;
  }

  template <class T>
  static void getAllGamesWithSearch(HttpRequestAction<T> actions) {
    actions.OnFinishedSuccess.Subscribe([](const HttpRequest&, const T&) { Log::Info("getAllGamesWithSearch"); });
    Send(Front::GetAllGamesWithSearch(), std::move(actions));
  }

  template <class T>
  static void GetForceUpdate(HttpRequestAction<T> actions) {
    Send(CardGame::GetServerConfig(), std::move(actions));
  }

 private:
  // The request is a temporary of the calling method and is gone once that statement ends, whereas
  // the actions are moved on and serve the later reply.
  template <class T>
  static void Send(const IApiCommands& request, HttpRequestAction<T> actions) {
    SetConfig();
    request.Send(std::move(actions));
  }

  template <class T>
  static void SignIn(const IApiCommands& request, HttpRequestAction<T> actions) {
    // T must have a member access_token, so this fits the two session replies but not the
    // enveloped ones. Being subscribed last, it leaves the caller's own success handler running
    // before the token is accepted; code that such a handler starts must wait before it looks for
    // the new token.
    actions.OnFinishedSuccess.Subscribe(
        [](const HttpRequest&, const T& reply) { ApiServices::AcceptToken(reply.access_token); });
    Send(request, std::move(actions));
  }
};

}  // namespace Assets::Script::Services::API_Service::MiniGame
