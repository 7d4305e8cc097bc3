// ApiClient's session: signing in and out, staying signed in, and user records.
#include <limits>

#include "accounts/api_client.h"
#include "base/log.h"
#include "engine/io/key_value_store.h"
#include "engine/runtime/loop.h"

namespace DravikEngine {
namespace {

constexpr std::string_view kAccessTokenKey = "dravik_access_token";
constexpr std::string_view kRefreshTokenKey = "dravik_refresh_token";

constexpr std::int64_t kExpiryMargin = 10;  // Seconds before its end at which a token is given up.
constexpr float kRefreshInterval = 5;
// Makes the next frame's upkeep send the refresh, whatever the time since the last.
constexpr float kRefreshNow = std::numeric_limits<float>::infinity();

// What the back end answers a refresh token that it does not know, or has revoked. Nothing renews that session.
bool EndsTheSession(std::int64_t status) { return status == 401 || status == 403; }

constexpr const char* kUnreadableReply = "The server's reply could not be read";
constexpr const char* kSignedOut = "Signed out before the reply came";

template <class Reply>
void MarkFailed(Reply& reply, std::string error) {
  reply.success = false;
  reply.error = std::move(error);
}

// Anything between us and the back end may answer 200 with a page of its own.
template <class Reply>
Reply ReadReply(const WebResponse& response) {
  // A body that is no JSON object leaves `read` empty, so a 200 with such a page becomes a
  // failure; a refused request keeps the error it came with.
  const std::optional<Reply> read = ApiTool::TryJsonToObject<Reply>(response.data);
  Reply reply = read.value_or(Reply());
  reply.success = response.success;
  reply.error = response.error;
  if (response.success && !read) MarkFailed(reply, kUnreadableReply);
  return reply;
}

UserDataPtr ReadUser(const WebResponse& response) {
  auto user = ApiTool::TryJsonToObject<UserData>(response.data);
  // Reading is lenient, so an object with none of the expected fields still gives a record full of
  // defaults. Asking for an id or a name turns it away.
  if (!response.success || !user || (user->id.empty() && user->username.empty())) return nullptr;
  user->deck_accessLeft = ApiClient::CalculateTimeSpan(user->server_time, user->deck_access);
  user->leaderboard_accessLeft = ApiClient::CalculateTimeSpan(user->server_time, user->leaderboard_access);
  return std::make_shared<UserData>(std::move(*user));
}

}  // namespace

void ApiClient::LoadTokens() {
  if (is_server || !user_id.empty()) return;
  access_token = KeyValueStore::GetString(kAccessTokenKey);
  refresh_token = KeyValueStore::GetString(kRefreshTokenKey);
}

void ApiClient::SaveTokens() const {
  if (is_server) return;
  KeyValueStore::SetString(kAccessTokenKey, access_token);
  KeyValueStore::SetString(kRefreshTokenKey, refresh_token);
}

// Drops the old session before asking, so a failed sign-in leaves nobody signed in. A `user` with
// an '@' goes out as the email, otherwise as the user name.
Task<LoginResponse> ApiClient::Login(std::string user, std::string password) {
  Logout();
  LoginRequest request{.password = std::move(password)};
  (user.find('@') != std::string::npos ? request.email : request.username) = std::move(user);

  const std::string url = Url("/auth");
  Log::Info("url={}", url);
  const LoginResponse reply = (co_await OpenSession(url, ApiTool::ToJson(request))).first;
  onLogin(reply);
  co_return reply;
}

// A refusal ends a session that is still the one that asked: the one signed in, or at a start the stored one of an
// earlier run. Without a refresh token there is nothing to end.
Task<LoginResponse> ApiClient::RefreshLogin() {
  const bool renewing = logged_in || !refresh_token.empty();
  // A Logout() or Login() during the wait raises `logouts_`; a late refusal must not end the
  // session that came after.
  const int logouts = logouts_;
  const auto [reply, status] =
      co_await OpenSession(Url("/auth/refresh"), ApiTool::ToJson(AutoLoginRequest{refresh_token}));
  if (renewing && logouts == logouts_ && EndsTheSession(status)) EndSession();
  onRefresh(reply);
  co_return reply;
}

// Login() calls Logout() before this reads the count, so only a later sign-out voids the reply;
// without the check, a late success would sign the user in again. The status goes back beside the
// reply because RefreshLogin() must tell a refusal from an outage.
Task<std::pair<LoginResponse, std::int64_t>> ApiClient::OpenSession(std::string url, std::string json_data) {
  const int logouts = logouts_;
  const WebResponse response = co_await SendPostRequest(std::move(url), std::move(json_data));
  auto reply = ReadReply<LoginResponse>(response);
  if (reply.success && reply.access_token.empty()) MarkFailed(reply, kUnreadableReply);
  if (reply.success && logouts != logouts_) MarkFailed(reply, kSignedOut);
  AfterLogin(reply);
  co_return std::pair{reply, response.status};
}

// A failed reply changes only `last_error`. The tokens stay, so Refresh() can try again with the
// same refresh token.
void ApiClient::AfterLogin(const LoginResponse& login_res) {
  last_error = login_res.error;
  if (!login_res.success) return;
  user_id = login_res.id;
  username = login_res.username;
  access_token = login_res.access_token;
  refresh_token = login_res.refresh_token;
  api_version = login_res.version;
  // With a duration of 3600 at second 1000 this is 4600, and Refresh() takes the token as expired
  // from 4591 on.
  expiration_timestamp = GetTimestamp() + login_res.duration;
  logged_in = true;
  expired = false;
  refresh_timer = 0;
  online_timer = 0;
  session_ended_ = false;
  SaveTokens();
}

// Gives the access token up before its time; the next Refresh() of a logged-in client then renews
// it.
void ApiClient::LoseAccess() {
  expired = true;
  refresh_timer = kRefreshNow;
}

void ApiClient::EndSession() {
  Log::Info("The back end refused to renew the session, which is over");
  // Clears the stored tokens too, so the next start does not offer the refused one again. The flag
  // stays up after this, until AfterLogin() lowers it.
  Logout();
  session_ended_ = true;
  onSessionEnded();
}

Task<RegisterResponse> ApiClient::Register(std::string email, std::string user, std::string password) {
  return Register({std::move(email), std::move(user), std::move(password), ""});
}

Task<RegisterResponse> ApiClient::Register(RegisterRequest request) {
  Logout();
  const auto reply =
      ReadReply<RegisterResponse>(co_await SendPostRequest(Url("/users/register"), ApiTool::ToJson(request)));
  last_error = reply.error;
  onRegister(reply);
  co_return reply;
}

// Raising `logouts_` tells the requests under way that compare it that their session is gone.
// Saving must follow the clearing: it overwrites the stored tokens with empty ones.
void ApiClient::Logout() {
  ++logouts_;
  logged_in = false;
  for (std::string* text : {&user_id, &username, &access_token, &refresh_token, &api_version, &last_error})
    text->clear();
  last_problem = {};
  onLogout();
  SaveTokens();
}

// Adds a frame's time to its timers, so it belongs in a call once a frame. `refresh_timer` also
// runs while the token is good, so after a long session the first renewal need not wait.
void ApiClient::Refresh() {
  if (!logged_in) return;
  expired = expired || GetTimestamp() > expiration_timestamp - kExpiryMargin;

  refresh_timer += Time::Delta();
  if (expired && refresh_timer > kRefreshInterval) {
    refresh_timer = 0;
    Start(RefreshLogin());
  }

  online_timer += Time::Delta();
  if (!expired && online_timer > online_duration) {
    online_timer = 0;
    Start(KeepOnline());
  }
}

Task<bool> ApiClient::KeepOnline() { return CheckSession(Url("/auth/keep")); }

Task<bool> ApiClient::Validate() { return CheckSession(Url("/auth/validate")); }

// A failure of whatever kind, an outage included, marks the token expired, which makes Refresh()
// try to renew it. A reply from before a Logout() leaves the mark alone.
Task<bool> ApiClient::CheckSession(std::string url) {
  if (!IsConnected()) co_return false;
  const int logouts = logouts_;
  const bool success = (co_await SendGetRequest(std::move(url))).success;
  if (logouts == logouts_) expired = !success;
  co_return success;
}

// The parameters hide the members of the same names, so the token is held against the caller's
// claim, not this client's session. Empty claims are refused first: an unreadable body gives a
// ValidateResponse of empty strings, which would equal them.
Task<bool> ApiClient::ConfirmToken(std::string token, std::string user_id, std::string username) {
  if (token.empty() || user_id.empty() || username.empty()) co_return false;
  const WebResponse response =
      co_await SendRequest(WebRequest::Create(Url("/auth/validate"), WebRequest::METHOD_GET, "", token));
  const auto account = response.GetData<ValidateResponse>();
  co_return response.success&& account.id == user_id&& account.username == username;
}

Task<std::optional<std::string>> ApiClient::SendGetVersion() {
  const WebResponse response = co_await SendGetRequest(Url("/version"));
  if (!response.success) co_return std::nullopt;
  const auto reply = ApiTool::TryJsonToObject<VersionResponse>(response.data);
  if (!reply) {
    last_error = kUnreadableReply;
    co_return std::nullopt;
  }
  co_return api_version = reply->version;
}

Task<UserDataPtr> ApiClient::LoadUserData() {
  const int logouts = logouts_;
  const UserDataPtr loaded = co_await LoadUserData(username);
  // After a Logout() the record is a former user's, and `udata` stays as it is. Otherwise even a
  // failed load replaces it, with null.
  if (logouts != logouts_) co_return nullptr;
  co_return udata = loaded;
}

Task<UserDataPtr> ApiClient::LoadUserData(std::string username) {
  if (!IsConnected()) co_return nullptr;
  const WebResponse response = co_await SendGetRequest(Url("/users/{}", username));
  const UserDataPtr user = ReadUser(response);
  if (!user) {
    if (response.success) last_error = kUnreadableReply;
    Log::Info("LoadUserData retun null.");
  }
  co_return user;
}

std::int64_t ApiClient::GetTimestamp() { return UnixSeconds(Time::Utc()); }

TimeSpan ApiClient::CalculateTimeSpan(std::string_view serverTime, std::string_view remainsTime) {
  const auto now = ParseDate(serverTime);
  const auto end = ParseDate(remainsTime);
  // From 10:00 to 12:30 gives two and a half hours. An end already past gives a negative span, and
  // an unreadable date gives zero.
  return now && end ? *end - *now : TimeSpan::zero();
}

}  // namespace DravikEngine
