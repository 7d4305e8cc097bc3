// Registering, signing in, and staying signed in.
#include "core/clock.h"
#include "core/email_confirmation.h"
#include "core/router.h"
#include "core/secrets.h"
#include "core/users.h"
#include "engine/io/application.h"

namespace DravikEngine::Services {
namespace {

// Creates accounts and exchanges a password, or an earlier refresh token, for a session. SignIn
// issues a new refresh token and Refresh extends the one it is given; both end in Session, which
// issues an access token linked to that refresh token and builds the reply. Register returns no
// tokens, so a new player still has to sign in.
std::int64_t RefreshSeconds(const Call& call) { return call.config.refresh_days * kSecondsPerDay; }

Json Session(Call& call, const User& user, const std::string& refresh_token) {
  // One statement records the visit and fetches the validation level, so each sign-in and each
  // refresh moves last_online, the time that the friends list shows.
  const Json row =
      call.db.Row("UPDATE users SET last_online = ? WHERE id = ? RETURNING validation_level", Now(), user.id);
  return {{"id", user.id},
          {"username", user.username},
          {"refresh_token", refresh_token},
          {"access_token", Users::IssueAccessToken(call.db, user.id, refresh_token, call.config.access_seconds)},
          {"permission_level", user.permission_level},
          {"validation_level", row.front()},
          {"duration", call.config.access_seconds},
          {"version", Application::Version()}};
}

Json Register(Call& call) {
  const User user =
      Users::Create(call.db, call.config, call.Text("username"), call.Text("email"), call.Text("password"));
  // Create takes no avatar, so it is added once the account and its id exist.
  call.db.Run("UPDATE users SET avatar = ? WHERE id = ?", call.Text("avatar"), user.id);
  AskToConfirmEmail(call, user.id);
  return {{"id", user.id}, {"username", user.username}, {"version", Application::Version()}};
}

Json SignIn(Call& call) {
  const std::string email = call.Text("email");
  // The e-mail address takes precedence, and the username counts only when the address is empty.
  const User user = Users::SignIn(call.db, email.empty() ? call.Text("username") : email, call.Text("password"));
  return Session(call, user, Users::IssueToken(call.db, user.id, Users::kRefreshToken, RefreshSeconds(call)));
}

// The refresh token is renewed and not replaced: the game's attempts may overlap, and a reply may be lost.
Json Refresh(Call& call) {
  const std::string token = call.Text("refresh_token");
  const auto user = Users::FindByToken(call.db, token, Users::kRefreshToken);
  if (!user) throw Refusal(kUnauthorized, "Please sign in again");
  // Tokens are found by their hash, so the plain token must be hashed here. The new end is a full
  // refresh period from now, so a player who returns within each period stays signed in.
  call.db.Run("UPDATE tokens SET expires = ? WHERE hash = ?", Now() + RefreshSeconds(call), Secrets::HashToken(token));
  return Session(call, *user, token);
}

// Serves both keep and validate. The check itself is the Access::Player on their routes: whoever
// gets this reply has been accepted as signed in.
Json Identify(Call& call) { return {{"id", call.user.id}, {"username", call.user.username}}; }

Json Confirm(Call& call) {
  ConfirmEmail(call.db, call.Param("code"));
  return call.Page("<!doctype html><title>Dravik</title><p>Your e-mail address is confirmed.");
}

const Endpoints sessions([](Router& router) {
  router.Post("/accounts/users/register", Access::Anyone, Register);
  router.Get("/accounts/users/email/confirm/:code", Access::Anyone, Confirm);
  router.Post("/accounts/auth", Access::Anyone, SignIn);
  router.Post("/accounts/auth/refresh", Access::Anyone, Refresh);
  router.Get("/accounts/auth/keep", Access::Player, Identify);
  router.Get("/accounts/auth/validate", Access::Player, Identify);
});

}  // namespace
}  // namespace DravikEngine::Services
