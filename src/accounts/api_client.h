// ApiClient: the client of the account back end, and the session with it. Every scene that talks to it has one.
//
//   const WebResponse response = co_await ApiClient::Get()->SendPostRequest(
//       ApiClient::Url("/users/deck/{}", deck.tid), ApiTool::ToJson(deck));
//
// Nothing here throws. A request ends with whoever awaits it, or with the client.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "accounts/api_records.h"
#include "accounts/url.h"
#include "accounts/user_data.h"
#include "accounts/web_request.h"
#include "base/event.h"
#include "engine/runtime/component.h"
#include "engine/runtime/turns.h"

namespace DravikEngine {

class Game;

class ApiClient : public Component {
 public:
  explicit ApiClient(bool is_server = false) : is_server(is_server) {}

  // The oldest one alive, or null.
  static ApiClient* Get();

  static std::string ServerURL();

  // The address of a path that begins with "/", with values put in as FormatUrl does.
  template <class... Values>
  static std::string Url(std::string_view path, const Values&... values) {
    const std::string filled = FormatUrl(path, values...);
    return filled.empty() ? filled : ServerURL() + filled;
  }

  // These send whatever the state of the session. Only addresses below ServerURL() get the access token. The match
  // server's client sends a few at a time, and the rest wait their turn; each one's time-out runs from when it goes.
  Task<WebResponse> SendGetRequest(std::string url);
  Task<WebResponse> SendPostRequest(std::string url, std::string json_data);
  Task<WebResponse> SendRequest(std::string url, std::string method, std::string json_data = "");
  Task<WebResponse> SendRequest(HttpRequest request);
  static std::string GetError(const WebResponse& response);

  bool IsBusy() const { return sending > 0; }
  // Of the request that ended last.
  const std::string& GetLastError() const { return last_error; }
  WebProblem GetLastProblem() const;

  // `user` is a user name or an e-mail address. Signing in and registering both sign out first.
  Task<LoginResponse> Login(std::string user, std::string password);
  Task<LoginResponse> RefreshLogin();
  Task<RegisterResponse> Register(std::string email, std::string user, std::string password);
  Task<RegisterResponse> Register(RegisterRequest request);
  void Logout();
  void LoadTokens();
  void SaveTokens() const;

  // Null on any failure. The first also makes its result the current record.
  Task<UserDataPtr> LoadUserData();
  Task<UserDataPtr> LoadUserData(std::string username);

  // A failure of either marks the access token as expired. So does a request of the session that the back end refuses
  // with 401, and then the refresh goes on the next frame.
  Task<bool> KeepOnline();
  Task<bool> Validate();
  Task<std::optional<std::string>> SendGetVersion();

  // For the match server: whether the back end says that a player's token is that very account's.
  Task<bool> ConfirmToken(std::string token, std::string user_id, std::string username);

  // The match server's reports of a multiplayer match. Their outcome is only logged. They let any other request go
  // before them, since a player may be waiting for that one.
  void CreateMatch(const Game& game);
  void EndMatch(const Game& game, int winner_id);

  // Whether the back end refused to renew the last session (its refresh token is unknown or revoked), which signed the
  // client out, and nobody has signed in since. Only a password can sign in again. Taking it forgets it.
  bool HasSessionEnded() const { return session_ended_; }
  bool TakeSessionEnd() { return std::exchange(session_ended_, false); }

  bool IsConnected() const { return logged_in && !expired; }
  bool IsLoggedIn() const { return logged_in; }
  bool IsExpired() const { return expired; }
  bool IsVersionValid() const { return ClientVersion() == api_version; }

  UserDataPtr UserData() const { return udata; }
  const std::string& UserID() const { return user_id; }
  const std::string& Username() const { return username; }
  const std::string& AccessToken() const { return access_token; }
  const std::string& RefreshToken() const { return refresh_token; }
  void SetUserID(std::string value) { user_id = std::move(value); }
  void SetUsername(std::string value) { username = std::move(value); }
  void SetAccessToken(std::string value) { access_token = std::move(value); }
  void SetRefreshToken(std::string value) { refresh_token = std::move(value); }
  const std::string& ServerVersion() const { return api_version; }
  static std::string ClientVersion();

  static std::int64_t GetTimestamp();
  // From the first date to the second; zero when either cannot be read.
  static TimeSpan CalculateTimeSpan(std::string_view serverTime, std::string_view remainsTime);

  // The match server's client keeps its tokens out of the key-value store.
  const bool is_server;

  Event<const RegisterResponse&> onRegister;
  Event<const LoginResponse&> onLogin;
  Event<const LoginResponse&> onRefresh;
  Event<> onLogout;
  // After the client has signed itself out because the back end refused to renew its session.
  Event<> onSessionEnded;

 protected:
  void OnCreate() override;
  void OnFrame() override { Refresh(); }

 private:
  class Sending;

  static constexpr float online_duration = 300;  // Seconds between keep-alives.
  // The match server's requests under way at once. The transport opens no more than six connections to a host and
  // queues the rest itself, where their time-outs would run already and where a player's confirmation could not pass
  // a report. The stand-in answers 48 at once.
  static constexpr int kServerRequestsAtOnce = 6;

  void Refresh();
  // Makes the request once it is its turn, so that it carries the access token of that moment.
  Task<WebResponse> Send(std::string url, std::string method, std::string json_data, Turns::Priority priority);
  // Makes the request with `make` once it has its turn, sends it, and passes the turn on.
  Task<WebResponse> InTurn(Turns::Priority priority, std::function<HttpRequest()> make);
  // For a request that has its turn.
  Task<WebResponse> Transfer(HttpRequest request);
  // Gives the reply's HTTP status too.
  Task<std::pair<LoginResponse, std::int64_t>> OpenSession(std::string url, std::string json_data);
  void AfterLogin(const LoginResponse& login_res);
  // The token is refused: the refresh goes on the next frame.
  void LoseAccess();
  void EndSession();
  Task<bool> CheckSession(std::string url);
  // Sends a match report again until the back end answers it.
  Task<WebResponse> SendReport(std::string url, std::string json);
  Task<> ReportStart(AddMatchRequest match);
  Task<> ReportEnd(CompleteMatchRequest result);

  static inline Ref<ApiClient> instance;

  std::string user_id;
  std::string username;
  std::string access_token;
  std::string refresh_token;
  std::string api_version;
  bool logged_in = false;
  bool expired = false;
  UserDataPtr udata;
  int sending = 0;
  std::string last_error;
  WebProblem last_problem;
  float refresh_timer = 0;
  float online_timer = 0;
  std::int64_t expiration_timestamp = 0;
  int logouts_ = 0;  // Tells a reply that the session which asked for it is over.
  bool session_ended_ = false;
  std::set<std::string> starts_under_way_;  // Ids of matches.
  Turns turns_{is_server ? kServerRequestsAtOnce : std::numeric_limits<int>::max()};
};

}  // namespace DravikEngine
