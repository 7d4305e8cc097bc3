// What players change about their own accounts, and the list of all players.
#include "core/email_confirmation.h"
#include "core/router.h"
#include "core/users.h"

namespace DravikEngine::Services {
namespace {

Json ListUsers(Call& call) {
  return call.db.Rows("SELECT username, avatar, permission_level, elo, matches, victories, defeats FROM users");
}

// An empty text leaves its field as it is.
Json EditLooks(Call& call) {
  call.RequireOwn(call.Param("user"));
  return call.db.Row(
      "UPDATE users SET avatar = coalesce(nullif(?, ''), avatar), cardback = coalesce(nullif(?, ''), cardback) "
      "WHERE id = ? RETURNING avatar, cardback",
      call.Text("avatar"), call.Text("cardback"), call.user.id);
}

Json EditEmail(Call& call) {
  const std::string email = call.Text("email");
  if (email == call.user.email) return Json::object();
  Users::CheckNewEmail(call.db, email);
  call.db.Run("UPDATE users SET email = ? WHERE id = ?", email, call.user.id);
  AskToConfirmEmail(call, call.user.id);
  return Json::object();
}

Json ResendConfirmation(Call& call) {
  if (call.db.Exists("SELECT 1 FROM users WHERE id = ? AND validation_level > 0", call.user.id)) {
    throw Refusal(kConflict, "Your e-mail address is confirmed already");
  }
  AskToConfirmEmail(call, call.user.id);
  return Json::object();
}

Json EditPassword(Call& call) {
  if (!Users::HasPassword(call.db, call.user.id, call.Text("password_previous"))) {
    throw Refusal(kForbidden, "That is not your current password");
  }
  Users::SetPassword(call.db, call.config, call.user.id, call.Text("password_new"));
  // Whoever else knew the old password is signed out at every service; the sign-in that changed it goes on.
  Users::SignOutEverywhere(call.db, call.user.id, call.Token());
  return Json::object();
}

const Endpoints profiles([](Router& router) {
  router.Get("/accounts/users", Access::Player, ListUsers);
  router.Post("/accounts/users/edit/:user", Access::Player, EditLooks);
  router.Post("/accounts/users/email/edit", Access::Player, EditEmail);
  router.Post("/accounts/users/email/resend", Access::Player, ResendConfirmation);
  router.Post("/accounts/users/password/edit", Access::Player, EditPassword);
});

}  // namespace
}  // namespace DravikEngine::Services
